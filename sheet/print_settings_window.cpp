/*
 * Builds the print-settings window and moves its controls' values into and out of the shared print
 * settings. The constructor lays out every control and wires the handlers. Each position button
 * maps to a code through PositionButtons, and UpdatePageNumberControls writes that code to
 * PageNumberPosition as soon as the button is clicked, while the title and start number wait for
 * the settings button. Either button ends in FinishButton, which confirms or restores the settings
 * through ApplyPrintSettings, re-enables the window ResultWindow returns (disabled by FormShow)
 * and hides this one. The remarks switch moves the bottom row and resizes the window between two
 * fixed layouts.
 */
#include "sheet/print_settings_window.h"

#include "platform/application.h"
#include "platform/text.h"
#include "sheet/print_settings.h"
#include "sheet/window_wiring.h"

// Null until the window is made; the readers in print_settings.cpp return the window's defaults
// while it is null.
TForm7* Form7 = nullptr;

namespace {
constexpr TColor kChosenColor = RGBColor(0, 128, 255);
constexpr TColor kNotChosenColor = RGBColor(42, 48, 88);
constexpr TColor kWindowColor = RGBColor(231, 234, 238);
// The window is designed 400 px high (375 inside) with the remarks field and 156 px lower without it.
constexpr int kClientHeightWithRemarks = 375;
// 375 - (400 - 244) = 375 - 156 = 219 px inside when the remarks field is hidden.
constexpr int kClientHeightWithoutRemarks = kClientHeightWithRemarks - (400 - 244);

// Every position button starts bold in the not-chosen colour; UpdatePageNumberControls recolours
// whichever one is checked.
TRadioButton* MakePositionButton(TControl* parent, const std::string& name, const std::string& caption, int left,
                                 int top, const std::string& hint) {
  auto* b = new TRadioButton(parent, name);
  b->SetCaption(caption);
  b->SetBounds(left, top, 64, 20);
  b->SetHint(hint);
  b->Font().SetBold(true);
  b->Font().SetColor(kNotChosenColor);
  return b;
}
}  // namespace

TForm7::TForm7() : TForm("Form7") {
  SetCaption("印刷用設定");
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(0);
  SetPosition(TPosition::poScreenCenter);
  SetClientSize(526, kClientHeightWithRemarks);
  SetColor(kWindowColor);

  Label1 = MakeLabel(this, "Label1", "物件名", 16, 14);
  Edit1 = new TEdit(this, "Edit1");
  Edit1->SetBounds(72, 10, 436, 22);
  Edit1->SetMaxLength(65);
  Edit1->SetText(kNoTitle);
  Edit1->SetHint("計算書の表題を記述します");
  Label4 = MakeLabel(this, "Label4", " [文字数は全角半角共に６５以下]", 72, 36);

  GroupBox4 = new TGroupBox(this, "GroupBox4");
  GroupBox4->SetCaption("ページ番号表示/位置");
  GroupBox4->SetBounds(16, 58, 290, 74);
  RadioButton1 = MakePositionButton(GroupBox4, "RadioButton1", "無し", 10, 22, "ページ番号の記述無し");
  RadioButton2 = MakePositionButton(GroupBox4, "RadioButton2", "上-左", 80, 22, "ページ番号位置");
  RadioButton3 = MakePositionButton(GroupBox4, "RadioButton3", "上-中", 148, 22, "ページ番号位置");
  RadioButton4 = MakePositionButton(GroupBox4, "RadioButton4", "上-右", 216, 22, "ページ番号位置");
  RadioButton5 = MakePositionButton(GroupBox4, "RadioButton5", "下-左", 80, 46, "ページ番号位置");
  RadioButton6 = MakePositionButton(GroupBox4, "RadioButton6", "下-中", 148, 46, "ページ番号位置");
  RadioButton7 = MakePositionButton(GroupBox4, "RadioButton7", "下-右", 216, 46, "ページ番号位置");
  RadioButton1->SetChecked(true);
  RadioButton1->Font().SetColor(kChosenColor);

  GroupBox1 = new TGroupBox(this, "GroupBox1");
  GroupBox1->SetCaption("表示内容");
  GroupBox1->SetBounds(316, 58, 192, 74);
  Label5 = MakeLabel(GroupBox1, "Label5", "番号書式", 10, 24);
  Label6 = MakeLabel(GroupBox1, "Label6", "開始番号", 10, 48);
  ComboBox1 = new TComboBox(GroupBox1, "ComboBox1");
  ComboBox1->SetBounds(70, 20, 112, 22);
  ComboBox1->Items().Add("1,2,3･･･");
  ComboBox1->Items().Add("-1-,-2-,-3-･･･");
  ComboBox1->SetItemIndex(0);
  Edit2 = new TEdit(GroupBox1, "Edit2");
  Edit2->SetBounds(70, 44, 64, 22);
  Edit2->SetText("1");
  Edit2->SetHint("開始ページ番号を設定します");
  UpDown2 = new TUpDown(GroupBox1, "UpDown2");
  UpDown2->SetMin(1);
  UpDown2->SetMax(9999);
  UpDown2->SetAssociate(Edit2);
  // The number controls start disabled to match "無し" being checked: with no position there is no
  // style or start number to set.
  SetNumberControlsEnabled(false);

  CheckBox1 = new TCheckBox(this, "CheckBox1");
  CheckBox1->SetCaption("備考欄");
  CheckBox1->SetBounds(16, 142, 80, 20);
  Label7 = MakeLabel(this, "Label7", "[鉛直荷重時計算に追加印刷します]", 104, 145);
  Shape7 = new TShape(this, "Shape7");
  Shape7->SetBounds(16, 164, 494, 166);
  Shape7->SetBrushClear(true);
  Shape7->SetPenColor(kNotChosenColor);
  RichEdit1 = new TRichEdit(this, "RichEdit1");
  RichEdit1->SetBounds(20, 168, 486, 158);
  RichEdit1->SetHint("一行は全角50字程度　15行迄。超えた分は印刷・保存されません。");

  // The two notes at the left and the buttons at the right share the bottom rows.
  Label2 = MakeLabel(this, "Label2", "物件名欄が「件名を入力」表示であれば、物件名不要と判断します。", 10, 337);
  Label3 = MakeLabel(this, "Label3", "ページ表示位置のキャンセルは無効です。", 10, 352);
  BitBtn2 = new TBitBtn(this, "BitBtn2");
  BitBtn2->SetCaption("    設　定");
  BitBtn2->SetHint("設定終了");
  BitBtn2->SetModalResult(mrOk);
  BitBtn2->SetBounds(362, 338, 76, 28);
  BitBtn1 = new TBitBtn(this, "BitBtn1");
  BitBtn1->SetCaption(" キャンセル");
  BitBtn1->SetHint("設定を破棄します");
  BitBtn1->SetModalResult(mrCancel);
  BitBtn1->SetBounds(442, 338, 76, 28);

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  // RadioButton1 is not in PositionButtons, so it gets the same handler on the next line.
  for (const auto& p : PositionButtons()) p.button->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  Edit1->OnClick = [this](TObject* s) { Edit1Click(s); };
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  Edit2->OnKeyPress = [this](TObject* s, char16_t& k) { Edit2KeyPress(s, k); };
}

// "無し" has no entry, so a PageNumberPosition found here by no code (such as 0) is shown as "無し" by
// ApplyPrintSettings' cancel branch.
std::vector<TForm7::PositionButton> TForm7::PositionButtons() const {
  return {{RadioButton2, 10}, {RadioButton3, 11}, {RadioButton4, 12},
          {RadioButton5, 20}, {RadioButton6, 21}, {RadioButton7, 22}};
}

void TForm7::SetNumberControlsEnabled(bool enabled) {
  ComboBox1->SetEnabled(enabled);
  Edit2->SetEnabled(enabled);
  UpDown2->SetEnabled(enabled);
}

void TForm7::FormCreate(TObject*) {
  CheckBox1->SetChecked(false);
  CheckBox1Click(nullptr);
}

// The text saved when "印刷の設定" opened the settings is put back into the start-number field only
// while the number controls are enabled.
void TForm7::FormShow(TObject*) {
  if (TForm* sheets = ResultWindow()) sheets->SetEnabled(false);
  Edit1->SetText(PrintTitle);
  if (Edit2->Enabled()) Edit2->SetText(SavedStartPageText);
  Edit1->SetFocus();
}

void TForm7::UpdatePageNumberControls() {
  if (RadioButton1->Checked()) {
    RadioButton1->Font().SetColor(kChosenColor);
    SetNumberControlsEnabled(false);
  } else {
    RadioButton1->Font().SetColor(kNotChosenColor);
    SetNumberControlsEnabled(true);
  }
  // The code is stored at the click, not at confirmation: checking "下-中" sets PageNumberPosition
  // to 21 at once. Checking "無し" leaves it as it was until ApplyPrintSettings sets 0 on OK.
  for (const auto& p : PositionButtons()) {
    if (p.button->Checked()) {
      p.button->Font().SetColor(kChosenColor);
      PageNumberPosition = p.code;
    } else {
      p.button->Font().SetColor(kNotChosenColor);
    }
  }
}

void TForm7::RadioButton1Click(TObject*) { UpdatePageNumberControls(); }

// Every character must be a digit before StrToIntDef runs, so signs, inner spaces and letters
// fail; "0" fails UpDown2's minimum of 1 and "10000" its maximum of 9999.
bool TForm7::StartNumberAcceptable() const {
  const std::string text = Trim(Edit2->Text());
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  const int n = StrToIntDef(text, 0);
  return n >= UpDown2->Min() && n <= UpDown2->Max();
}

// OK stores an empty title as kNoTitle and, when the number controls are off ("無し" chosen), clears
// the position to 0. Cancel rebuilds the controls from the stored settings instead. Either way
// RemarkLineCount is counted again from the window.
void TForm7::ApplyPrintSettings() {
  if (ModalResult() == mrOk) {
    const std::string title = Edit1->Text();
    PrintTitle = title.empty() || title == kNoTitle ? std::string(kNoTitle) : title;
    if (ComboBox1->Enabled())
      StartPageText = Edit2->Text();
    else
      PageNumberPosition = 0;
  } else {
    Edit1->SetText(PrintTitle);
    SetNumberControlsEnabled(true);
    Edit2->SetText(StartPageText);
    TRadioButton* chosen = nullptr;
    for (const auto& p : PositionButtons())
      if (p.code == PageNumberPosition) chosen = p.button;
    if (chosen != nullptr) {
      chosen->SetChecked(true);
    } else {
      RadioButton1->SetChecked(true);
      SetNumberControlsEnabled(false);
    }
  }
  RemarkLineCount = CountRemarkLines();
}

// ApplyPrintSettings must run before the modal result is reset, because it reads that result to
// choose between confirming and restoring.
void TForm7::FinishButton(bool modified) {
  ApplyPrintSettings();
  SetModalResult(mrNone);
  if (TForm* sheets = ResultWindow()) sheets->SetEnabled(true);
  Hide();
  // Only the settings button passes true, so cancelling never marks the main window's data as
  // modified.
  if (modified) MainWindowLink.markModified();
  if (TForm* sheets = ResultWindow()) sheets->SetFocus();
}

void TForm7::BitBtn2Click(TObject*) {
  // A start number the page numbers cannot use is refused here, so printing always has one.
  if (ComboBox1->Enabled() && !StartNumberAcceptable()) {
    // Clearing the modal result keeps the window open, so the start number can be corrected.
    SetModalResult(mrNone);
    ShowMessage(kStartPageRefusal);
    Edit2->SetFocus();
    return;
  }
  FinishButton(true);
}

void TForm7::BitBtn1Click(TObject*) { FinishButton(false); }

void TForm7::Edit1Click(TObject*) {
  // Clears the placeholder title so typing replaces it; an empty title is stored as kNoTitle again
  // on OK.
  if (Edit1->Text() == kNoTitle) Edit1->SetText("");
}

void TForm7::CheckBox1Click(TObject*) {
  const bool on = CheckBox1->Checked();
  // With the remarks on, the notes sit at 337 and 352 and the buttons at 338; with them off, at
  // 180, 195 and 181, just under the page-number groups.
  Label2->SetTop(on ? 337 : 180);
  Label3->SetTop(on ? 352 : 195);
  BitBtn1->SetTop(on ? 338 : 181);
  BitBtn2->SetTop(on ? 338 : 181);
  SetClientHeight(on ? kClientHeightWithRemarks : kClientHeightWithoutRemarks);
  RichEdit1->SetVisible(on);
  Shape7->SetVisible(on);
  Label7->SetVisible(on);
  if (on) RichEdit1->SetFocus();
}

void TForm7::Edit2KeyPress(TObject*, char16_t& Key) {
  // Only digits and backspace (8) get through; setting Key to 0 drops the key, and the settings
  // button still checks the whole text.
  if (!((Key >= u'0' && Key <= u'9') || Key == 8)) Key = 0;
}
