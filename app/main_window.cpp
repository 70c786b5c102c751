// The main window: its controls and layout, and its life from creation to closing.
#include "app/main_window.h"

#include <functional>
#include <utility>

#include "app/about_box.h"
#include "app/data_commands.h"
#include "app/globals.h"
#include "app/notice_window.h"
#include "app/option_look.h"
#include "app/screen_snapshot.h"
#include "app/startup.h"
#include "datafile/file_identity.h"
#include "engine/calc_input.h"
#include "engine/design_conventions.h"
#include "engine/frame_reaction_state.h"
#include "engine/input_defaults.h"
#include "engine/shared_state.h"
#include "horizontal/stiffness_window.h"
#include "platform/application.h"
#include "platform/first_paint.h"
#include "platform/os.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "sheet/print_settings.h"

// Points at the main window while it exists. The destructor clears it, and other windows such as
// the help window check it for null before using it.
TForm1* Form1 = nullptr;

namespace {

// Height of the single-line inputs (edits, mask edits, combo boxes). The option controls use
// kOptionHeight, 2 px shorter.
constexpr int kFieldHeight = 21;
constexpr int kOptionHeight = 19;

// Number fields and lists: navy background, white bold text, no input method.
template <class Field>
void SetInputLook(Field* c) {
  c->SetColor(look::kNavy);
  c->Font().SetColor(clWhite);
  c->Font().SetBold(true);
  c->SetImeEnabled(false);
}

// Group headings: set the font before the caption, so that the label sizes itself to it.
void SetHeadingFont(TControl* c) {
  // In VCL a negative font height gives the character height in pixels without the internal
  // leading, so -13 is a 13 px glyph.
  c->Font().SetName("ＭＳ Ｐ明朝");
  c->Font().SetHeight(-13);
  c->Font().SetBold(true);
  c->Font().SetColor(look::kHeading);
}

TLabel* MakeHeading(TControl* parent, const std::string& name, const std::string& caption, int left = 8,
                    int top = 5) {
  auto* label = new TLabel(parent, name);
  SetHeadingFont(label);
  label->SetCaption(caption);
  label->SetLeft(left);
  label->SetTop(top);
  return label;
}

TPanel* MakeGroupPanel(TControl* parent, const std::string& name, int left, int top, int width, int height) {
  auto* panel = new TPanel(parent, name);
  panel->SetBounds(left, top, width, height);
  // Each input group is a raised panel on the lowered Panel1, in the window colour.
  panel->SetBevelOuter(TBevelCut::bvRaised);
  panel->SetColor(look::kWindow);
  return panel;
}

TGroupBox* MakeGroupBox(TControl* parent, const std::string& name, const std::string& caption, int left, int top,
                        int width, int height) {
  auto* box = new TGroupBox(parent, name);
  box->SetCaption(caption);
  box->SetBounds(left, top, width, height);
  return box;
}

TEdit* MakeEdit(TControl* parent, const std::string& name, const std::string& text, int left, int top, int width) {
  auto* edit = new TEdit(parent, name);
  edit->SetBounds(left, top, width, kFieldHeight);
  SetInputLook(edit);
  edit->SetText(text);
  return edit;
}

// A number field with its spinner; the field's width includes the spinner.
TUpDown* MakeSpinner(TControl* parent, const std::string& name, TEdit* edit, int min, int max, int increment) {
  auto* spin = new TUpDown(parent, name);
  spin->SetMin(min);
  spin->SetMax(max);
  spin->SetIncrement(increment);
  // Associating a spinner with its field can rewrite the field's text from the spinner's position.
  // The text is saved before and written back after, so a field such as Edit1 keeps its start
  // value of 2500 and not a value taken from the spinner.
  const std::string text = edit->Text();
  spin->SetAssociate(edit);
  edit->SetText(text);
  return spin;
}

TMaskEdit* MakeMaskEdit(TControl* parent, const std::string& name, const std::string& mask, const std::string& text,
                        int left, int top, int width) {
  auto* edit = new TMaskEdit(parent, name);
  edit->SetBounds(left, top, width, kFieldHeight);
  SetInputLook(edit);
  edit->SetEditMask(mask);
  // Strengths, coefficients and forces: never negative.
  edit->SetUnsigned(true);
  edit->SetText(text);
  return edit;
}

TComboBox* MakeCombo(TControl* parent, const std::string& name, const std::vector<std::string>& items, int index,
                     int left, int top, int width) {
  auto* box = new TComboBox(parent, name);
  box->SetBounds(left, top, width, kFieldHeight);
  SetInputLook(box);
  box->Items().Assign(items);
  // The index is set after the rows are assigned, so it selects among the new rows. An index set
  // before would refer to an empty list.
  box->SetItemIndex(index);
  return box;
}

TRadioButton* MakeRadio(TControl* parent, const std::string& name, const std::string& caption, int left, int top,
                        int width, bool checked) {
  auto* radio = new TRadioButton(parent, name);
  radio->SetBounds(left, top, width, kOptionHeight);
  radio->SetCaption(caption);
  radio->SetChecked(checked);
  // The option's look is set from its start state. It needs setting again whenever the checked
  // state changes.
  look::SetOptionLook(radio, checked);
  return radio;
}

TSpeedButton* MakeSpeedButton(TControl* parent, const std::string& name, const std::string& caption, int left,
                              int top, bool down) {
  auto* button = new TSpeedButton(parent, name);
  button->SetBounds(left, top, 62, 24);
  button->SetCaption(caption);
  // Speed buttons with the same group index under the same parent act as one exclusive set.
  // SpeedButton1–3 in Panel3 and SpeedButton4–6 in Panel4 therefore form two separate sets, each
  // with one button down.
  button->SetGroupIndex(1);
  button->SetDown(down);
  look::SetOptionLook(button, down);
  return button;
}

TBitBtn* MakeCommand(TControl* parent, const std::string& name, const std::string& caption, int top) {
  auto* button = new TBitBtn(parent, name);
  // All commands sit in one column at x 683, right of Panel1, which ends at 7 + 669 = 676. The
  // tops given at creation are 8, 44 | 88, 124, 160 | 204, 240, 276, 312, where the larger 44 px
  // steps separate the groups.
  button->SetBounds(683, top, 100, 30);
  button->SetCaption(caption);
  return button;
}

}  // namespace

TForm1::TForm1() : TForm("Form1") {
  // Only the frame is set here. The controls are built later by BuildContent, which FormCreate
  // runs while the splash is up, so OnCreate is the only handler bound at construction.
  BuildWindow();
  OnCreate = [this](TObject* s) { FormCreate(s); };
}

void TForm1::BuildContent() {
  // The order is controls, then start values, then handlers. Later steps depend on earlier ones:
  // the values need the controls, and the handlers find those values already in place.
  BuildControls();

  // Values set on construction, before the start-up work.
  ComboBox1->SetItemIndex(1);
  ComboBox2->SetItemIndex(2);
  // ComboBox5 is left at index 0 here. SetStartState later selects index 1 and runs its change
  // handler by hand.
  ComboBox5->SetItemIndex(0);
  ComboBox7->SetItemIndex(1);
  Edit4->SetReadOnly(true);
  UpDown4->SetEnabled(false);
  BitBtn4->SetEnabled(true);
  // The total is the live load plus the finish load, 2900 + 1000 = 3900 with the start texts. A
  // text that is not a whole number counts as 0 through StrToIntDef.
  TotalLoad = static_cast<double>(StrToIntDef(Edit4->Text(), 0)) + StrToIntDef(Edit5->Text(), 0);
  Modified = false;
  Loading = false;

  BindWindowHandlers();
  BindGroupHandlers();
  BindInputTableHandlers();
  // BindHelpHooks must come after BindWindowHandlers. Follow and Precede wrap whatever handler the
  // event already holds, such as the BitBtn9 handler bound there. An assignment made after the
  // hooks would drop the help page step.
  BindHelpHooks();
}

TForm1::~TForm1() {
  // The global is cleared only while it still points at this window, so destroying another
  // instance leaves it alone.
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildWindow() {
  // Designed near the top left, placed in the screen centre on its first show.
  SetBounds(120, 60, 789 + 16, 592 + 39);
  SetClientSize(789, 592);
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetPosition(TPosition::poScreenCenter);
  SetColor(look::kWindow);
  Font().SetName("ＭＳ ゴシック");
  Font().SetHeight(-12);
  Font().SetColor(look::kNavy);
  SetShowHint(true);
}

void TForm1::BuildControls() {
  // ----- upper block --------------------------------------------------------------------------------
  Panel1 = new TPanel(this, "Panel1");
  Panel1->SetBounds(7, 8, 669, 345);
  Panel1->SetBevelOuter(TBevelCut::bvLowered);
  Panel1->SetColor(look::kWindow);

  // Deck.
  Panel2 = MakeGroupPanel(Panel1, "Panel2", 4, 4, 212, 150);
  DeckHeadingLabel = MakeHeading(Panel2, "DeckHeadingLabel", "◆デッキ種類");
  RadioButton1 = MakeRadio(Panel2, "RadioButton1", "KZ20-50", 14, 28, 92, true);
  RadioButton3 = MakeRadio(Panel2, "RadioButton3", "KZ20-75", 110, 28, 92, false);
  PlateLabel = MakeLabel(Panel2, "PlateLabel", "板厚", 14, 61);
  ComboBox4 = MakeCombo(Panel2, "ComboBox4", PlateRows(), 1, 84, 57, 60);
  PlateUnitLabel = MakeLabel(Panel2, "PlateUnitLabel", "mm", 150, 61);
  CoatingLabel = MakeLabel(Panel2, "CoatingLabel", "表面処理", 14, 91);
  ComboBox7 = MakeCombo(Panel2, "ComboBox7", FullCoatingRows(), 1, 84, 87, 118);
  DeckWeightLabel = MakeLabel(Panel2, "DeckWeightLabel", "デッキ重量", 14, 121);
  Edit99 = MakeEdit(Panel2, "Edit99", "127", 84, 117, 60);
  Edit99->SetAlignment(TAlignment::taCenter);
  DeckWeightUnitLabel = MakeLabel(Panel2, "DeckWeightUnitLabel", "N/㎡", 150, 121);

  // Concrete.
  Panel4 = MakeGroupPanel(Panel1, "Panel4", 4, 158, 212, 183);
  ConcreteHeadingLabel = MakeHeading(Panel4, "ConcreteHeadingLabel", "◆コンクリート");
  SpeedButton4 = MakeSpeedButton(Panel4, "SpeedButton4", "普　　 通", 10, 27, true);
  SpeedButton5 = MakeSpeedButton(Panel4, "SpeedButton5", "軽量１種", 74, 27, false);
  SpeedButton6 = MakeSpeedButton(Panel4, "SpeedButton6", "軽量２種", 138, 27, false);
  ThicknessLabel = MakeLabel(Panel4, "ThicknessLabel", "コンクリート厚･強度", 14, 62);
  Edit3 = MakeEdit(Panel4, "Edit3", "80", 14, 80, 72);
  UpDown3 = MakeSpinner(Panel4, "UpDown3", Edit3, 1, 600, 5);
  Label4 = MakeLabel(Panel4, "Label4", "mm", 90, 84);
  ComboBox1 = MakeCombo(Panel4, "ComboBox1", FcRows(), 1, 112, 80, 48);
  FcUnitLabel = MakeLabel(Panel4, "FcUnitLabel", "N/m㎡", 164, 84);
  UnitWeightGroupBox = MakeGroupBox(Panel4, "UnitWeightGroupBox", "単位重量", 10, 114, 192, 46);
  RadioButton18 = MakeRadio(UnitWeightGroupBox, "RadioButton18", "精算", 12, 19, 80, true);
  RadioButton19 = MakeRadio(UnitWeightGroupBox, "RadioButton19", "略算", 100, 19, 80, false);

  // Support.
  Panel3 = MakeGroupPanel(Panel1, "Panel3", 220, 4, 212, 110);
  SupportHeadingLabel = MakeHeading(Panel3, "SupportHeadingLabel", "◆デッキ支持");
  SpeedButton1 = MakeSpeedButton(Panel3, "SpeedButton1", "３連梁", 10, 27, true);
  SpeedButton2 = MakeSpeedButton(Panel3, "SpeedButton2", "２連梁", 74, 27, false);
  SpeedButton3 = MakeSpeedButton(Panel3, "SpeedButton3", "単純梁", 138, 27, false);
  ShoringGroupBox = MakeGroupBox(Panel3, "ShoringGroupBox", "支保工", 10, 58, 192, 44);
  RadioButton5 = MakeRadio(ShoringGroupBox, "RadioButton5", "無し", 12, 18, 80, true);
  RadioButton6 = MakeRadio(ShoringGroupBox, "RadioButton6", "有り", 100, 18, 80, false);

  // Spans.
  Panel6 = MakeGroupPanel(Panel1, "Panel6", 220, 118, 212, 110);
  SpanHeadingLabel = MakeHeading(Panel6, "SpanHeadingLabel", "◆ス パ ン");
  Label3 = MakeLabel(Panel6, "Label3", "設計時", 14, 31);
  Edit1 = MakeEdit(Panel6, "Edit1", "2500", 70, 27, 86);
  UpDown1 = MakeSpinner(Panel6, "UpDown1", Edit1, 500, 50000, 5);
  Label13 = MakeLabel(Panel6, "Label13", "施工時", 14, 57);
  Edit2 = MakeEdit(Panel6, "Edit2", "2500", 70, 53, 86);
  UpDown2 = MakeSpinner(Panel6, "UpDown2", Edit2, 500, 50000, 5);
  Label17 = MakeLabel(Panel6, "Label17", "はね", 14, 78);
  Label19 = MakeLabel(Panel6, "Label19", "出し", 14, 91);
  Edit7 = MakeEdit(Panel6, "Edit7", "0", 70, 81, 86);
  UpDown7 = MakeSpinner(Panel6, "UpDown7", Edit7, 0, 1500, 50);
  SpanUnitLabel = MakeLabel(Panel6, "SpanUnitLabel", "mm", 164, 57);

  // Crack-control reinforcement.
  Panel7 = MakeGroupPanel(Panel1, "Panel7", 220, 232, 212, 109);
  RebarHeadingLabel = MakeHeading(Panel7, "RebarHeadingLabel", "◆ひび割れ防止筋");
  RadioButton9 = MakeRadio(Panel7, "RadioButton9", "自動選択", 14, 30, 96, false);
  RadioButton10 = MakeRadio(Panel7, "RadioButton10", "φ6-150x150", 14, 54, 96, false);
  RadioButton11 = MakeRadio(Panel7, "RadioButton11", "φ6-100x100", 14, 78, 96, false);
  RadioButton12 = MakeRadio(Panel7, "RadioButton12", "D10-@200", 116, 54, 90, false);
  RadioButton13 = MakeRadio(Panel7, "RadioButton13", "D10-@150", 116, 78, 90, false);

  // Loads.
  Panel5 = MakeGroupPanel(Panel1, "Panel5", 436, 4, 229, 337);
  LoadHeadingLabel = MakeHeading(Panel5, "LoadHeadingLabel", "◆荷　  重");
  GroupBox5 = MakeGroupBox(Panel5, "GroupBox5", "積載荷重[建物用途]", 8, 24, 213, 76);
  ComboBox2 = MakeCombo(GroupBox5, "ComboBox2",
                        {"住宅居室、病室", "教室", "事務室", "店舗／売場", "劇場、集会場[その他]", "倉庫業を営む倉庫 等",
                         "自動車車庫、同通路", "その他（数値入力）"},
                        2, 8, 20, 196);
  Edit4 = MakeEdit(GroupBox5, "Edit4", "2900", 8, 47, 96);
  UpDown4 = MakeSpinner(GroupBox5, "UpDown4", Edit4, 0, 90000, 5);
  MakeLabel(GroupBox5, "LiveLoadUnitLabel", "N/㎡", 110, 51);
  Label14 = MakeLabel(GroupBox5, "Label14", "mm", 160, 51);
  FinishLoadLabel = MakeLabel(Panel5, "FinishLoadLabel", "仕上荷重[ﾓﾙﾀﾙ・天井]", 12, 108);
  Edit5 = MakeEdit(Panel5, "Edit5", "1000", 16, 126, 96);
  UpDown5 = MakeSpinner(Panel5, "UpDown5", Edit5, 0, 90000, 50);
  MakeLabel(Panel5, "FinishLoadUnitLabel", "N/㎡", 118, 130);
  ConstructionLoadGroupBox =
      MakeGroupBox(Panel5, "ConstructionLoadGroupBox", "施工時／作業荷重[N/㎡]", 8, 156, 213, 46);
  RadioButton7 = MakeRadio(ConstructionLoadGroupBox, "RadioButton7", "1470N/㎡", 12, 19, 92, true);
  RadioButton8 = MakeRadio(ConstructionLoadGroupBox, "RadioButton8", "1960N/㎡", 110, 19, 92, false);
  OtherLoadLabel = MakeLabel(Panel5, "OtherLoadLabel", "施工時/その他荷重", 12, 210);
  Edit6 = MakeEdit(Panel5, "Edit6", "0", 16, 228, 96);
  UpDown6 = MakeSpinner(Panel5, "UpDown6", Edit6, 0, 90000, 50);
  MakeLabel(Panel5, "OtherLoadUnitLabel", "N/㎡", 118, 232);
  GroupBox8 = MakeGroupBox(Panel5, "GroupBox8", "クリープの検討", 8, 260, 213, 46);
  RadioButton14 = MakeRadio(GroupBox8, "RadioButton14", "有り", 12, 19, 80, true);
  RadioButton15 = MakeRadio(GroupBox8, "RadioButton15", "無し", 110, 19, 80, false);
  // Creep checking starts disabled. The group and both of its options are disabled, with 有り
  // checked.
  GroupBox8->SetEnabled(false);
  RadioButton14->SetEnabled(false);
  RadioButton15->SetEnabled(false);

  // ----- switches -----------------------------------------------------------------------------------
  Panel11 = new TPanel(this, "Panel11");
  Panel11->SetBounds(7, 355, 669, 25);
  Panel11->SetBevelOuter(TBevelCut::bvNone);
  Panel11->SetColor(look::kWindow);
  CheckBox1 = new TCheckBox(Panel11, "CheckBox1");
  CheckBox1->SetBounds(4, 3, 300, kOptionHeight);
  CheckBox1->SetCaption("水平荷重の検討<鉄骨梁> [ 床を剛床と仮定]");
  CheckBox3 = new TCheckBox(Panel11, "CheckBox3");
  CheckBox3->SetBounds(310, 3, 170, kOptionHeight);
  CheckBox3->SetCaption("水平せん断力値より検討");
  Label38 = MakeLabel(Panel11, "Label38", "本プログラムのご利用について", 490, 6);
  Label38->Font().SetUnderline(true);
  Label38->SetCursor(crHandPoint);

  // ----- horizontal-load block ----------------------------------------------------------------------
  Panel8 = new TPanel(this, "Panel8");
  Panel8->SetBounds(7, 382, 777, 181);
  Panel8->SetBevelOuter(TBevelCut::bvLowered);
  Panel8->SetColor(look::kWindow);
  // The horizontal-load block starts hidden. FormShow later turns CheckBox1 on, running its click
  // handler.
  Panel8->SetVisible(false);

  Panel10 = new TPanel(Panel8, "Panel10");
  Panel10->SetBounds(1, 1, 775, 124);
  Panel10->SetBevelOuter(TBevelCut::bvNone);
  Panel10->SetColor(look::kWindow);

  ConnectionGroupBox =
      MakeGroupBox(Panel10, "ConnectionGroupBox", " 鉄骨梁との接合・耐力(１カ所当たり[kN])", 4, 2, 252, 54);
  ComboBox5 = MakeCombo(ConnectionGroupBox, "ComboBox5", ConnectionRows(), 1, 8, 22, 132);
  // The text is padded to the mask's width. The hint describes this field as a displayed value
  // that is not meant for typing.
  MaskEdit2 = MakeMaskEdit(ConnectionGroupBox, "MaskEdit2", kStrengthFieldMask, "  7.35", 148, 22, 64);
  StrengthUnitLabel = MakeLabel(ConnectionGroupBox, "StrengthUnitLabel", "kN", 218, 26);

  // Rigid-floor mode: girder spans and pitches, seismic live load, Ci.
  GroupBox12 = MakeGroupBox(Panel10, "GroupBox12", "地震時積載荷重[N/㎡]", 4, 62, 144, 56);
  Edit9 = MakeEdit(GroupBox12, "Edit9", "800", 8, 24, 90);
  UpDown9 = MakeSpinner(GroupBox12, "UpDown9", Edit9, 0, 99999, 50);
  GroupBox16 = MakeGroupBox(Panel10, "GroupBox16", "層せん断力係数:Ci", 152, 62, 104, 56);
  // In a VCL edit mask, ";1" keeps the literal characters, here the point, in the text, and "_" is
  // shown for blank positions. "#.###" allows one digit, a point and three digits, as in "0.500".
  MaskEdit1 = MakeMaskEdit(GroupBox16, "MaskEdit1", "#.###;1;_", "0.500", 8, 24, 60);
  Label26 = MakeHeading(Panel10, "Label26", "◆大梁スパン/接合間隔", 266, 4);
  GroupBox14 = MakeGroupBox(Panel10, "GroupBox14", "デッキ長さ方向-Ｘ[mm]", 262, 22, 252, 96);
  SpanXLabel = MakeLabel(GroupBox14, "SpanXLabel", "スパン Ｌx", 12, 30);
  Edit10 = MakeEdit(GroupBox14, "Edit10", "7500", 130, 26, 100);
  UpDown10 = MakeSpinner(GroupBox14, "UpDown10", Edit10, 500, 50000, 50);
  PitchXLabel = MakeLabel(GroupBox14, "PitchXLabel", "接合間隔 Px", 12, 62);
  Edit11 = MakeEdit(GroupBox14, "Edit11", "300", 130, 58, 100);
  UpDown11 = MakeSpinner(GroupBox14, "UpDown11", Edit11, 50, 600, 10);
  GroupBox15 = MakeGroupBox(Panel10, "GroupBox15", "デッキ幅方向-Ｙ[mm]", 518, 22, 252, 96);
  SpanYLabel = MakeLabel(GroupBox15, "SpanYLabel", "スパン Ｌy", 12, 30);
  Edit12 = MakeEdit(GroupBox15, "Edit12", "8000", 130, 26, 100);
  UpDown12 = MakeSpinner(GroupBox15, "UpDown12", Edit12, 500, 50000, 50);
  PitchYLabel = MakeLabel(GroupBox15, "PitchYLabel", "接合間隔 Py", 12, 62);
  Edit13 = MakeEdit(GroupBox15, "Edit13", "300", 130, 58, 100);
  UpDown13 = MakeSpinner(GroupBox15, "UpDown13", Edit13, 50, 600, 10);

  // Shear-value method: the slab shear Q, frames, outer distances and pitches.
  GroupBox10 = MakeGroupBox(Panel10, "GroupBox10", "スラブ伝達水平せん断力[kN]", 4, 62, 252, 56);
  // Six digit places. The start text "  1568" is padded with leading spaces to fill them.
  MaskEdit4 = MakeMaskEdit(GroupBox10, "MaskEdit4", "######;1;_", "  1568", 8, 24, 70);
  BitBtn9 = new TBitBtn(GroupBox10, "BitBtn9");
  BitBtn9->SetBounds(86, 19, 158, 30);
  BitBtn9->SetCaption("構面の水平剛性比を設定 ");
  // GroupBox10 covers the area of GroupBox12 and GroupBox16 (4–256 × 62–118). GroupBox17 and
  // GroupBox18 cover GroupBox14 and GroupBox15. The shear-value groups start hidden, so the
  // rigid-floor set is what shows.
  GroupBox10->SetVisible(false);
  GroupBox17 = MakeGroupBox(Panel10, "GroupBox17", "デッキ長手方向-Ｘ[mm]", 262, 2, 252, 116);
  Label42 = MakeLabel(GroupBox17, "Label42", "構面数          Nx", 10, 26);
  Edit14 = MakeEdit(GroupBox17, "Edit14", "6", 150, 22, 94);
  UpDown14 = MakeSpinner(GroupBox17, "UpDown14", Edit14, 2, 11, 1);
  FrameDistanceXLabel = MakeLabel(GroupBox17, "FrameDistanceXLabel", "外端構面距離 Ltx", 10, 56);
  Edit15 = MakeEdit(GroupBox17, "Edit15", "35000", 150, 52, 94);
  UpDown15 = MakeSpinner(GroupBox17, "UpDown15", Edit15, 500, 50000, 50);
  ShearPitchXLabel = MakeLabel(GroupBox17, "ShearPitchXLabel", "接合間隔           Px", 10, 86);
  Edit16 = MakeEdit(GroupBox17, "Edit16", "300", 150, 82, 94);
  UpDown16 = MakeSpinner(GroupBox17, "UpDown16", Edit16, 50, 600, 10);
  GroupBox17->SetVisible(false);
  GroupBox18 = MakeGroupBox(Panel10, "GroupBox18", "デッキ幅方向-Ｙ[mm]", 518, 2, 252, 116);
  Label43 = MakeLabel(GroupBox18, "Label43", "構面数          Ny", 10, 26);
  Edit19 = MakeEdit(GroupBox18, "Edit19", "4", 150, 22, 94);
  UpDown19 = MakeSpinner(GroupBox18, "UpDown19", Edit19, 2, 11, 1);
  FrameDistanceYLabel = MakeLabel(GroupBox18, "FrameDistanceYLabel", "外端構面距離 Lty", 10, 56);
  Edit17 = MakeEdit(GroupBox18, "Edit17", "22400", 150, 52, 94);
  UpDown17 = MakeSpinner(GroupBox18, "UpDown17", Edit17, 500, 50000, 50);
  ShearPitchYLabel = MakeLabel(GroupBox18, "ShearPitchYLabel", "[デッキ溝]接合間隔 Py", 10, 86);
  Edit18 = MakeEdit(GroupBox18, "Edit18", "200", 150, 82, 94);
  UpDown18 = MakeSpinner(GroupBox18, "UpDown18", Edit18, 50, 600, 10);
  GroupBox18->SetVisible(false);

  // Stud settings.
  Panel9 = new TPanel(Panel8, "Panel9");
  Panel9->SetBounds(1, 125, 775, 55);
  Panel9->SetBevelOuter(TBevelCut::bvNone);
  Panel9->SetColor(look::kWindow);
  Panel9->SetAlignment(TAlignment::taLeftJustify);
  Panel9->SetCaption("◆頭付きスタッド設定");
  DiameterLabel = MakeLabel(Panel9, "DiameterLabel", "呼び径", 150, 20);
  ComboBox6 = MakeCombo(Panel9, "ComboBox6", StudDiameterRows(), 1, 196, 16, 52);
  // ComboBox3 and ComboBox6 share the same bounds, rows and start index. Whichever is visible and
  // on top is the one the user sees.
  ComboBox3 = MakeCombo(Panel9, "ComboBox3", StudDiameterRows(), 1, 196, 16, 52);
  StudLengthLabel = MakeLabel(Panel9, "StudLengthLabel", "長さ", 258, 20);
  Edit8 = MakeEdit(Panel9, "Edit8", "100", 290, 16, 70);
  UpDown8 = MakeSpinner(Panel9, "UpDown8", Edit8, 80, 300, 10);
  MakeLabel(Panel9, "StudLengthUnitLabel", "mm", 364, 20);
  CheckBox2 = new TCheckBox(Panel9, "CheckBox2");
  CheckBox2->SetBounds(392, 18, 84, kOptionHeight);
  CheckBox2->SetCaption("2列配置");
  StudPlacementGroupBox = MakeGroupBox(Panel9, "StudPlacementGroupBox", "", 482, 2, 288, 50);
  RadioButton16 = MakeRadio(StudPlacementGroupBox, "RadioButton16", "梁とデッキ溝が直交、梁上でデッキが連続", 8, 8, 276,
                            false);
  RadioButton17 = MakeRadio(StudPlacementGroupBox, "RadioButton17", "その他(梁フランジに直に溶接)", 8, 28, 276, true);
  RadioButton16->SetEnabled(false);
  RadioButton17->SetEnabled(false);
  // The panel's caption is its heading; its controls keep the window's font.
  for (TControl* c : Panel9->Children()) c->SetParentFont(false);
  SetHeadingFont(Panel9);

  // ----- command column -----------------------------------------------------------------------------
  BitBtn1 = MakeCommand(this, "BitBtn1", "計    算   ", 8);
  // The fire windows treat the reinforcing bars as used whenever this button's caption differs
  // from the off text held by the help hooks. The caption set here therefore decides the first
  // fire figure.
  BitBtn10 = MakeCommand(this, "BitBtn10", kFireRebarOffCaption, 44);
  BitBtn7 = MakeCommand(this, "BitBtn7", "データ読込  ", 88);
  BitBtn8 = MakeCommand(this, "BitBtn8", "データ保存  ", 124);
  BitBtn2 = MakeCommand(this, "BitBtn2", "終　 了   ", 160);
  BitBtn6 = MakeCommand(this, "BitBtn6", "HELP ON", 204);
  BitBtn3 = MakeCommand(this, "BitBtn3", "耐火-２時間  ", 240);
  BitBtn4 = MakeCommand(this, "BitBtn4", "耐火-１時間  ", 276);
  BitBtn5 = MakeCommand(this, "BitBtn5", "   概　 　要", 312);
  StaticText1 = new TStaticText(this, "StaticText1");
  StaticText1->Font().SetName("Times New Roman");
  StaticText1->Font().SetHeight(-15);
  StaticText1->Font().SetBold(true);
  StaticText1->Font().SetColor(look::kHeading);
  StaticText1->SetCaption("KZcheck");
  StaticText1->SetLeft(700);
  StaticText1->SetTop(352);
  StaticText1->SetHint("ＫＺ check ver 1.0");
  // The status bar receives the long part of each hint through ApplicationHint.
  StatusBar1 = new TStatusBar(this, "StatusBar1");

  // ----- hints of the form --------------------------------------------------------------------------
  CheckBox1->SetHint("大梁が鉄骨造の場合、追加条件を設定します。耐火チェックを行う場合は、下記項目の設定が必要です。");
  CheckBox3->SetHint("剛床と仮定できない場合、設計せん断力値を設定し検討する方法です。");
  SpeedButton1->SetHint(
      "デッキ長さ方向４点で支持梁|デッキが長さ方向で３区間の梁にのる場合に選択します。４連梁の場合は、２連梁・３連梁の両方で"
      "チェックして下さい。");
  SpeedButton2->SetHint("デッキ中央と両端の３点を梁で支持|デッキが長さ方向で２区間の梁にのる場合に選択します。");
  SpeedButton3->SetHint(
      "デッキ両端部のみ梁で支持|デッキの長さ方向の両端のみに梁がある場合に選択します。単純梁の場合は、たわみが大きくなります。");
  RadioButton5->SetHint(
      "施工時のサポート無し|スパンがKZ20-50で250cm、KZ20-75で300cmを超える場合はたわみが大きくなります。");
  RadioButton6->SetHint("施工時にサポート追加|支保工を使用する場合、KZ20-50で３ｍ、KZ20-75で３.４ｍを最大と考えて下さい。");
  SpeedButton4->SetHint("使用するコンクリートの種類");
  SpeedButton5->SetHint("使用するコンクリートの種類");
  SpeedButton6->SetHint("使用するコンクリートの種類");
  RadioButton18->SetHint("γ値をC=23, LC1=19, LC2=17で計算");
  RadioButton19->SetHint("γ値をC=24, LC1=20, LC2=18で計算");
  ComboBox1->SetHint("コンクリート強度|使用するコンクリートの強度を選択します。");
  GroupBox5->SetHint("積載荷重|荷重の入力値はすべて、下１桁はまるめた値で計算されます。");
  ComboBox2->SetHint("法定積載荷重です|該当するものがない場合は、「その他（数値入力）を選択して、右欄に入力します。");
  Edit4->SetHint("左欄の用途を設定して下さい");
  RadioButton7->SetHint("施工時荷重");
  RadioButton8->SetHint("施工時荷重");
  RadioButton14->SetHint("積載荷重が大の時の計算方法を設定します");
  RadioButton15->SetHint("積載荷重が大の時の計算方法を設定します");
  Edit5->SetHint("仕上げ荷重|積載荷重に含まれない床仕上げや天井等の固定荷重");
  Edit6->SetHint("施工時のその他の荷重|等分布荷重です。集中荷重は別途の計算が必要です。");
  Edit7->SetHint("はね出しの有無| はね出し部がある場合は、そのスパンを入力して下さい。");
  Edit1->SetHint("小梁間スパン|設計時のスパンを入力します。Ｓ造は梁芯間距離です。");
  Edit2->SetHint(
      "小梁間スパン| 梁フランジの内側の距離を入力します。Ｓ造の場合、設計時と同様梁芯間で計算した方がベターです。");
  RadioButton9->SetHint("ひび割れ防止筋|鉄筋比から自動的に決定します。");
  RadioButton10->SetHint("ひび割れ防止筋指定|φ6-@150 [重量29.1N/㎡]");
  RadioButton11->SetHint("ひび割れ防止筋指定|ひび割れ防止筋としてφ6-@100 [重量43.6N/㎡]");
  RadioButton12->SetHint("ひび割れ防止筋指定|ひび割れ防止筋としてD10-@200 [重量55.0N/㎡]");
  RadioButton13->SetHint("ひび割れ防止筋指定|ひび割れ防止筋としてD10-@150 [重量73.3N/㎡]");
  ComboBox7->SetHint("KZデッキの表面処理材料を指定して下さい。");
  Edit99->SetHint("選択デッキの重量です");
  ComboBox4->SetHint("デッキの板厚を選択して下さい。");
  RadioButton1->SetHint(
      "デッキ高さ50mm|スパンが２.５ｍ程度の時、選んで下さい。 スパンが３ｍ以上になれば７５のデッキが適当です。");
  RadioButton3->SetHint(
      "デッキ高さ75mm|スパンが3.0ｍ程度の時、選んで下さい。 スパンが２.５ｍ程度であれば５０のデッキが適当です。");
  BitBtn1->SetHint("左記条件で計算を行い、結果を表示します。");
  BitBtn2->SetHint("KZ check を終了します");
  BitBtn3->SetHint("床の耐火認定|選択されたデッキプレートの２時間耐火の認定内容を表示します。");
  BitBtn4->SetHint("床の耐火認定|選択されたデッキプレートの１時間耐火の認定内容を表示します。");
  BitBtn5->SetHint(
      "KZ_Check Type10 について|プログラムで使用される評価方法、制限値や記号についての説明を表示します。");
  BitBtn6->SetHint("詳細ヘルプ|より詳細なヘルプ画面を表示します。");
  BitBtn7->SetHint("保存済みデータを読込みます。");
  BitBtn8->SetHint("設定条件を保存します。");
  BitBtn9->SetHint("水平剛性がほぼ同じであれば不要です|水平剛性が構面で異なる場合に設定します。");
  BitBtn10->SetHint("耐火補強筋無し|耐火補強筋の使用を切替えます");
  ComboBox5->SetHint(
      "梁との接合方法|デッキプレートと梁の接合方法を設定して下さい。焼抜き栓溶接・頭付スタッド・打込み鋲から選択。");
  MaskEdit2->SetHint("接合箇所当たりの短期耐力|長期耐力を1.5倍した短期の値を表示しています。（入力不可）");
  Edit10->SetHint(
      "デッキ長さ方向の大梁間隔|XY方向は ボタン「Help ON」をクリックして表示されるHelp画面で確認して下さい。");
  Edit11->SetHint("デッキ長さ方向の接合間隔|デッキ強辺方向大梁上の間隔を設定します。600ｍｍ以下。");
  Edit12->SetHint(
      "XY方向は ボタン「Help ON」をクリックして表示されるHelp画面で確認して下さい|デッキ山谷方向の大梁間隔");
  Edit13->SetHint("接合間隔200固定|「焼抜き栓溶接・打込み鋲」の場合は、デッキ谷部での接合となり200固定です。");
  GroupBox12->SetHint("地震時積載荷重|荷重の入力値はすべて、下１桁はまるめた値で計算されます。");
  Edit9->SetHint(
      "地震時積載荷重|上荷重欄の建物用途による初期値を設定しています。「9999」と表示される場合は、仮設定値です。");
  MaskEdit1->SetHint("地震層せん断力係数|建築基準法施行令第88条参照。");
  MaskEdit4->SetHint("該当階の水平せん断力|該当階の構面せん断力を設定。");
  Label42->SetHint("外力に抵抗できるように構成された平面的な骨組数");
  Label43->SetHint("外力に抵抗できるように構成された平面的な骨組数");
  Edit14->SetHint(
      "[2～11] ＸＹ方向は Helpボタンで図示確認できます|外力に抵抗できるように構成された平面的な骨組数[2～11] ");
  Edit19->SetHint("[2～11] 外力に抵抗できるように構成された平面的な骨組数|XY方向は「Help ON」で確認して下さい");
  Edit15->SetHint("デッキ長さ方向の最外端大梁間隔|ＸＹ方向は 「Helpボタン」クリックで図示確認できます");
  Edit17->SetHint("ＸＹ方向は 「Helpボタン」クリックで図示確認できます|デッキ幅方向（溝に直交する方向）の最外端大梁間隔");
  Edit16->SetHint("600ｍｍ以下、デッキ強辺方向大梁上の間隔を設定します。|XY方向は「Help ON」で確認して下さい。");
  Edit18->SetHint(
      "XY方向は「Help ON」で確認して下さい|200固定です.「焼抜き栓溶接・打込み鋲」の場合は、デッキ谷部での接合になり200mmです。");
  CheckBox2->SetHint("スタッドを大梁フランジ上の同一溝部に２本配置します。");
  RadioButton16->SetHint("大梁にデッキプレートの上から溶接します。");
  RadioButton17->SetHint("フランジ上の溶接する位置でデッキプレートが切断されている場合、またはデッキ溝が梁と平行な場合。");
  ComboBox3->SetHint("呼び径を選択|呼び径を選択して下さい。");
  ComboBox6->SetHint("呼び径を選択|呼び径を選択して下さい。");
  Edit8->SetHint("スタッド長さを選択|長さを選択して下さい。");
}

void TForm1::BindWindowHandlers() {
  OnShow = [this](TObject* s) { FormShow(s); };
  OnCloseQuery = [this](TObject* s, bool& can_close) { FormCloseQuery(s, can_close); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn7->OnClick = [this](TObject* s) { BitBtn7Click(s); };
  BitBtn8->OnClick = [this](TObject* s) { BitBtn8Click(s); };
  Label38->OnClick = [this](TObject* s) { Label38Click(s); };
  // BitBtn9's click is bound here. BindHelpHooks later puts the help page 8 step in front of it
  // with Precede.
  BitBtn9->OnClick = [this](TObject* s) { BitBtn9Click(s); };
}

// ---------------------------------------------------------------------------------------------------
// Start-up work.

namespace {

// Stored in the marker file once the first start has been handled. A missing, empty or different
// value is rewritten.
constexpr std::int32_t kMarkerValue = 301;

// The first-start marker: the notice is shown while the marker folder or file is missing; afterwards
// the file holds 301. A folder that cannot be had or written, or something else than a file of ours at
// the marker's name (a symbolic link, which is never followed), only means the notice shows again next
// time.
void CheckFirstStartMarker(TForm1* owner) {
  const std::string folder = UserDataFolder();
  const std::string file = folder.empty() ? std::string() : JoinPath(folder, "kzcheck_type10.dat");
  // The notice shows when there is no user folder, the folder is missing, or the marker file is
  // missing or is not a plain file. ShowModal blocks until the user closes the notice.
  if (folder.empty() || !DirectoryExists(folder) || !OwnFileExists(file)) {
    auto* notice = MakeForm<TForm8>(owner);
    notice->ShowModal();
    // Without a user folder nothing can be created, and the notice will show on every start.
    if (folder.empty()) return;
    if (!DirectoryExists(folder)) ForceDirectories(folder);
    if (!OwnFileExists(file)) CreateEmptyFile(file);
  }
  const long long size = FileSize(file);
  // A negative size ends the check. This covers a folder or file that could not be created, which
  // leaves the notice to show next time.
  if (size < 0) return;
  if (size == 0) {
    WriteMarkerValue(file, kMarkerValue);
    return;
  }
  const std::optional<std::int32_t> stored = ReadMarkerValue(file);
  // An empty read result compares unequal to 301, so an unreadable or different value is
  // rewritten. A file already holding 301 is left untouched.
  if (stored != kMarkerValue) WriteMarkerValue(file, kMarkerValue);
}

}  // namespace

void TForm1::FormCreate(TObject* /*Sender*/) {
  // The idle handler runs once the message loop first goes idle, after start-up. It clears itself
  // and then handles the command line.
  Application->OnIdle = [this](TObject* s, bool& done) { ApplicationIdle(s, done); };
  // Zero lets FormShow do its one-time switch setup on the first show.
  FirstShowDone = 0;
  DataFileVersion = -1;
  ExeDir = Application->ExeDir();
  LoadDataDir = ExeDir + "load_data/";

  // The marker check runs before the splash, so a first-start notice is closed before the splash
  // appears.
  CheckFirstStartMarker(this);

  auto* splash = MakeForm<TAboutBox>(this);
  splash->Show();
  // While the splash is up, from its first paint on: the hourglass, then the main window's controls
  // and its first state; all of it before the main window shows.
  bool prepared = false;
  // The flag makes prepare run once, whether it runs from the splash work or from the fallback
  // call after the wait. It captures local variables by reference, so it is used only inside
  // FormCreate.
  const auto prepare = [&] {
    if (prepared) return;
    prepared = true;
    Screen->SetCursor(crHourGlass);
    splash->ShowBusyCursor();
    BuildContent();
    SetStartState();
  };
  {
    // Once the splash has painted (it paints as its window is exposed): the controls and their first
    // state, then the window (still hidden) drawn once off the screen, so that its fonts, glyphs and
    // style pieces are loaded when it shows. The rest of the second goes to the sheet's glyphs, in
    // short steps (a few milliseconds each) of which none starts in the wait's last kMarginMs, so that
    // the main window shows when the second is over. Nothing changes on the screen.
    constexpr int kSplashMs = 1000;
    constexpr int kMarginMs = 50;
    const TSplashWork preparation(
        splash,
        [&] {
          // The controls and first state are built through the application's dispatch. The window
          // is then drawn once off the screen, gets its handle, and has its surface prepared, all
          // while still hidden.
          Application->Dispatch(prepare);
          PaintPartsOffScreen(this);
          HandleNeeded(this);
          PrepareWindowSurface(this);
        },
        &WarmUpSheetGlyphs, kSplashMs, kMarginMs);
    // The wait lasts the full splash second. Enclosing the preparation object in this block ends
    // its life when the wait is over and before the fallback runs.
    WaitMs(kSplashMs);
  }
  // Where the splash could not be painted within its second (or the wait does not wait).
  prepare();

  // The splash goes only after prepare has run one way or the other. The busy cursor is then
  // returned to default.
  splash->Hide();
  splash->Release();
  Screen->SetCursor(crDefault);
}

void TForm1::SetStartState() {
  // Keep the window on the screen.
  if (Left() + Width() > Screen->Width()) {
    SetLeft(Screen->Width() - Width() - 5);
    SetTop(5);
  }

  DeckHeight = 50;
  PlateThicknessCode = 12;
  // The live-load text is stored in plain integer form. Unlike the StrToIntDef used in
  // BuildContent, StrToInt raises on text that is not a number.
  TableLiveLoadText = IntToStr(StrToInt(Edit4->Text()));
  PrintTitle = "件名を入力";
  StartPageText = "1";
  PageNumberPosition = 0;

  Label4->Hide();
  Label14->Hide();

  // Mode 0 uses 23, 19 and 17, the values RadioButton18's hint gives for the exact (精算) choice.
  UnitWeightNormal = 23.0;
  UnitWeightLight1 = 19.0;
  UnitWeightLight2 = 17.0;
  UnitWeightMode = 0;
  StudCheckState = 0;
  StudSetByUser = 0;
  SteelYoungModulus = 2.05;
  StiffnessRatioMaxX = 1.0;
  StiffnessRatioSumX = 0;
  StiffnessRatioMaxY = 1.0;
  StiffnessRatioSumY = 0;
  FrameReactionsSet = 0;

  // The Y pitches start locked, with read-only fields and disabled spinners. Their hints describe
  // a fixed 200 mm pitch for some connection types.
  Edit13->SetReadOnly(true);
  Edit18->SetReadOnly(true);
  UpDown13->SetEnabled(false);
  UpDown18->SetEnabled(false);

  RadioButton11->SetChecked(true);

  ComboBox5->SetItemIndex(1);
  // The change handler is run directly so that the state derived from the connection type follows
  // index 1. Selecting an index from code does not fire OnChange in VCL.
  ComboBox5Change(ComboBox5);

  // The hint handler is bound here, after StatusBar1 exists, because ApplicationHint writes into
  // it.
  Application->OnHint = [this](TObject* s) { ApplicationHint(s); };

  StaticText1->SetHint(Application->Title() + " ver." + GetExeVersionString());
  SetModified(false);
  UpdateCaption();
}

namespace {

// "/C" and the like. Native paths begin with "/" too: an argument is an option only when it has no
// further separator and names no existing file.
bool IsCommandLineOption(const std::string& arg) {
  // "/C" is an option: it has 2 characters, starts with '/' and has no further separator.
  // "/home/a.dat" is a path because of its second '/'. "/x" counts as a file when a file of that
  // name exists.
  return arg.size() >= 2 && arg[0] == '/' && arg.find_first_of("/\\", 1) == std::string::npos && !FileExists(arg);
}

}  // namespace

void TForm1::ApplicationIdle(TObject* /*Sender*/, bool& /*Done*/) {
  // Clearing the handler first makes the command line run only once, even if loading lets the loop
  // go idle again.
  Application->OnIdle = nullptr;

  std::string file_name;
  bool close_after_load = false;
  // The last argument that is not an option is the file. For "a.dat /c b.dat", b.dat is loaded and
  // the program then closes.
  for (int i = 1; i <= ParamCount(); ++i) {
    const std::string arg = ParamStr(i);
    if (IsCommandLineOption(arg)) {
      const std::string option = arg.substr(1);
      // Only C, in either case, is recognised. Any other option is skipped without notice.
      if (option == "C" || option == "c") close_after_load = true;
    } else {
      file_name = arg;
    }
  }

  if (!file_name.empty() && FileExists(file_name)) {
    // The file's reading and its settings need every window.
    EnsureProgramWindows();
    if (!Visible()) Show();
    DataFilePath = file_name;
    // A file that cannot be read is reported, and the start goes on as without it: the caption shows
    // an unmodified design and "/C" still closes the program.
    Application->Dispatch([this] { LoadData(); });
    SetModified(false);  // the loaded design, or the start-up one as it was: nothing the user changed
    if (close_after_load) {
      // Modified was just cleared, so FormCloseQuery lets the close through without asking.
      Close();
      return;
    }
  }
  if (!Visible()) Show();
  SetModified(false);
}

void TForm1::ApplicationHint(TObject* /*Sender*/) { StatusBar1->SetSimpleText(Application->Hint()); }

void TForm1::UpdateCaption() {
  std::string caption = Application->Title() + " ver." + GetExeVersionString() + " [";
  // The caption reads as "title ver.version [path]", with (更新) after the path while there are
  // unsaved changes. Without a file the path is replaced by データ読込無し.
  caption += DataFilePath.empty() ? std::string("データ読込無し") : DisplayPath(DataFilePath);
  if (Modified) caption += "(更新)";
  caption += "]";
  SetCaption(caption);
}

void TForm1::SetModified(bool value) {
  // Every change of Modified is meant to pass through here, so the caption's (更新) mark stays in
  // step with it.
  Modified = value;
  UpdateCaption();
}

void TForm1::ApplyWindowHeight() {
  // The window is 448 px high without the horizontal check. 631 is the designed 592 client height
  // plus the 39 px frame, so the whole block including the stud row shows. 578 is 53 px less,
  // which hides most of the 55 px stud panel.
  if (!CheckBox1->Checked()) {
    SetHeight(448);
  } else {
    SetHeight(ComboBox5->ItemIndex() == kHeadedStud ? 631 : 578);
  }
}

void TForm1::FormShow(TObject* /*Sender*/) {
  if (FirstShowDone == 0) {
    // Horizontal-load check on, in the rigid-floor mode; each switch's handler runs once.
    if (!CheckBox1->Checked()) {
      CheckBox1->SetChecked(true);
    } else {
      CheckBox1Click(CheckBox1);
    }
    if (CheckBox3->Checked()) {
      CheckBox3->SetChecked(false);
    } else {
      CheckBox3Click(CheckBox3);
    }
    FirstShowDone = 1;
    // The snapshot is taken once, after the first-show switches, so it holds the rigid-floor start
    // state.
    StartUpScreen = std::make_shared<TScreenSnapshot>(*this);
  }
  // Every show, including a return from the stiffness-ratio window, recomputes the height and puts
  // the focus on 計算.
  ApplyWindowHeight();
  BitBtn1->SetFocus();
  BringToFront();
}

void TForm1::BitBtn2Click(TObject* /*Sender*/) { Close(); }

void TForm1::FormCloseQuery(TObject* /*Sender*/, bool& CanClose) {
  // A design without unsaved changes closes without a question.
  if (!Modified) return;
  const int answer = MessageBox(kUnsavedChangesQuestion, kUnsavedChangesCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDCANCEL) {
    CanClose = false;
    return;
  }
  // No keeps CanClose as it is, so the window closes without saving.
  if (answer != IDYES) return;
  // The current file is overwritten only when it is of today's layout; otherwise the name is asked
  // for. A cancelled or failed save keeps the window open (the design stays modified).
  if (!SaveBeforeClose(*this) || Modified) CanClose = false;
}

// The stiffness-ratio window takes the place of the main window until one of its buttons leads back.
void TForm1::BitBtn9Click(TObject* /*Sender*/) {
  // Without the stiffness-ratio window the button does nothing, and the main window stays shown.
  if (Form9 == nullptr) return;
  Form9->Show();
  // The main window is hidden only after Form9 is shown, so one of the two windows is always on
  // the screen.
  Hide();
}

void TForm1::Label38Click(TObject* /*Sender*/) {
  // This opens the same notice as the first-start check, modal and owned by the main window.
  auto* notice = MakeForm<TForm8>(this);
  notice->ShowModal();
}
