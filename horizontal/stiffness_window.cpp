/*
 * Runs the stiffness-ratio window: a grid with one ratio per frame in each direction, the slab
 * shear Q read from the main window, and two reaction fields. The reaction button reads and checks
 * Q and both grid rows before it stores anything. It then writes sums, maxima, shear per ratio and
 * one reaction per direction into shared globals and switches to the result view. Confirm rereads
 * the ratios and the typed reactions and stores them as the confirmed values. Discard restores the
 * confirmed ratios and the reaction state saved when the window was shown.
 */
#include "horizontal/stiffness_window.h"

#include <algorithm>
#include <string>

#include "engine/design_conventions.h"
#include "platform/application.h"
#include "platform/text.h"
#include "sheet/window_wiring.h"

TForm9* Form9 = nullptr;

namespace {

constexpr TColor kWindowColor = RGBColor(42, 48, 88);
constexpr TColor kCellColor = RGBColor(64, 72, 134);
constexpr TColor kHeadingCellColor = RGBColor(28, 32, 60);
constexpr TColor kGridLineColor = RGBColor(120, 130, 190);

constexpr const char* kRatioErrorX = "構面X 入力値エラーです。正しく設定して下さい。";
constexpr const char* kRatioErrorY = "構面Y 入力値エラーです。正しく設定して下さい。";
constexpr const char* kReactionUnreadable = "正しく入力して下さい。";
constexpr const char* kReactionZero = "反力を再設定して下さい。";
constexpr const char* kReactionReset = "111111.11";
constexpr const char* kReactionHint = "該当階の水平せん断力|該当階の構面せん断力を設定。";

// A positioned caption under parent. It is used for the numbered input steps, which ShowResultView
// hides once results exist.
TStaticText* MakeStep(TControl* parent, const std::string& name, const std::string& caption, int left, int top) {
  auto* t = new TStaticText(parent, name);
  t->SetCaption(caption);
  t->SetLeft(left);
  t->SetTop(top);
  return t;
}

// The mask and a length limit of six hold a reaction to six characters. Initial texts are padded
// with leading blanks to that width, as in "   261". Each field's hint reuses the same two-part
// text.
TMaskEdit* MakeReactionField(TControl* parent, const std::string& name, const std::string& text, int top) {
  auto* e = new TMaskEdit(parent, name);
  e->SetBounds(150, top, 72, 22);
  e->SetEditMask("######;1;_");
  e->SetMaxLength(6);
  e->SetUnsigned(true);  // a reaction is a positive force: no sign
  e->SetImeEnabled(false);
  e->SetColor(clWhite);
  e->Font().SetColor(clBlack);
  e->SetText(text);
  e->SetHint(kReactionHint);
  return e;
}

// Only EConvertError is turned into false, and any other exception passes to the caller. value is
// assigned only when StrToFloat returns, so on failure the caller's variable keeps its old
// content.
bool IsNumber(const std::string& text, double& value) {
  try {
    value = StrToFloat(text);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

// The slab shear Q as the main window's field shows it; false without a number there.
bool ReadShownTransferShear(double& q) { return IsNumber(StiffnessWindowLink.transferShearText(), q); }

}  // namespace

// The window reads the main window's fields only through these slots, so they must be wired before
// any handler below runs.
TStiffnessWindowLink StiffnessWindowLink;

// Lists the names of whichever of the four slots are still empty, as reported by UnwiredSlots.
std::vector<std::string> TStiffnessWindowLink::Unwired() const {
  return UnwiredSlots(frameCountXText, frameCountYText, transferShearText, chooseShearValueMethod);
}

// Builds every control at a fixed position and wires the events. Values from the main window are
// not read here; FormCreate and FormShow fill them in.
TForm9::TForm9() : TForm("Form9") {
  SetCaption("水平剛性比");
  SetBorderStyle(TBorderStyle::bsDialog);
  SetBorderIcons(biHelp);
  SetPosition(TPosition::poScreenCenter);
  SetWidth(599);
  SetHeight(375);
  SetColor(kWindowColor);
  Font().SetName("ＭＳ Ｐゴシック");
  Font().SetHeight(-12);
  Font().SetColor(clWhite);
  SetShowHint(true);

  // Q sits right-aligned in the blanks before "kN", a blank clear of the words on its left and of
  // "kN" on its right. Blanks are narrow in some fonts: on screen they are then drawn as wider
  // (en) spaces, as many as the widest Q (six digits) needs; the caption stays as it is.
  const std::string words = "設定スラブ伝達水平せん断力";
  const std::string blanks(10, ' ');
  Label4 = MakeLabel(this, "Label4", words, 16, 16);
  const auto width_of = [this](const std::string& text) {
    Label4->SetCaption(text);
    return Label4->Width();
  };
  // Label4 itself measures the widths: each width_of call replaces its caption and reads back its
  // width. gap is the width of one blank.
  const int words_width = width_of(words);
  const int gap = width_of(words + " ") - words_width;
  const int widest = width_of("999999");
  const int unit_width = width_of("kN");
  // This must be the last width_of call. It leaves words, ten blanks and "kN" as Label4's caption,
  // and unit_left is where "kN" starts within it.
  int unit_left = width_of(words + blanks + "kN") - unit_width;
  // Example: words_width 160, gap 3, widest 36 and unit_left 190 leave 30 pixels, which is less
  // than 36 + 2×3 = 42. En spaces are then appended until the blank run is at least 42 wide, and
  // "kN" is drawn after them.
  if (unit_left - words_width < widest + 2 * gap) {
    const std::string enSpace = "\u2002";
    std::string wide = words;
    while (Label4->TextWidth(wide) - words_width < widest + 2 * gap) wide += enSpace;
    unit_left = Label4->TextWidth(wide);
    Label4->SetShownText(wide + "kN");
  }
  // "1568" only stands in until FormShow replaces it with the main window's Q, or with an empty
  // text.
  Label5 = MakeLabel(this, "Label5", "1568", 0, 16);
  Label5->SetAutoSize(false);
  Label5->SetAlignment(TAlignment::taRightJustify);
  // Label5 starts one gap after the words and ends one gap before "kN". Because it is
  // right-justified, Q ends just before the unit, whichever branch above set unit_left.
  Label5->SetBounds(Label4->Left() + words_width + gap, 16, unit_left - words_width - 2 * gap, Label4->Height());
  bl_Button1 = new TButton(this, "bl_Button1");
  bl_Button1->SetBounds(462, 8, 110, 28);
  bl_Button1->SetCaption("反 力 計 算");
  bl_Button1->SetHint("各構面の水平剛性比よりRx・Rｙを算出します。");
  bl_Button1->Font().SetColor(clBlack);

  bl_StringGrid = new TStringGrid(this, "bl_StringGrid");
  bl_StringGrid->SetColCount(12);
  bl_StringGrid->SetRowCount(3);
  bl_StringGrid->SetFixedCols(1);
  bl_StringGrid->SetFixedRows(1);
  bl_StringGrid->SetDefaultColWidth(45);
  bl_StringGrid->SetColWidths(1, 46);
  bl_StringGrid->SetDefaultRowHeight(20);
  bl_StringGrid->Font().SetName("メイリオ");
  bl_StringGrid->Font().SetHeight(-13);
  bl_StringGrid->Font().SetColor(clWhite);
  // Editing and column sizing are added to the grid's default options, not set in place of them.
  bl_StringGrid->SetOptions(bl_StringGrid->Options() | goEditing | goColSizing);
  bl_StringGrid->SetColor(kCellColor);
  bl_StringGrid->SetFixedColor(kHeadingCellColor);
  bl_StringGrid->SetGridLineColor(kGridLineColor);
  bl_StringGrid->SetHint("それぞれの合成比を設定して下さい。");
  // Room for the twelve columns with their lines.
  bl_StringGrid->SetBounds(14, 42, 45 + 46 + 10 * 45 + 12, 3 * 20 + 3);

  Label8 = MakeLabel(this, "Label8",
                     "□上記反力(Rx,Ry)を最外端構面に適用し、同値を最大せん断力(Qx,Qy)とみなし検討を行います。", 16,
                     114);
  Label9 = MakeLabel(this, "Label9", "　内側構面のせん断力の方が大きい場合は、上のRxまたはRyの数値を変更して下さい。",
                     16, 132);

  GroupBox1 = new TGroupBox(this, "GroupBox1");
  GroupBox1->SetCaption("１構面当たり反力(kN)");
  GroupBox1->SetBounds(14, 158, 250, 104);
  Label6 = MakeLabel(GroupBox1, "Label6", "Ｘ構面より算出", 14, 32);
  Label2 = MakeLabel(GroupBox1, "Label2", "Ｒy", 116, 32);
  MaskEdit1 = MakeReactionField(GroupBox1, "MaskEdit1", "   261", 28);
  Label7 = MakeLabel(GroupBox1, "Label7", "Ｙ構面より算出", 14, 68);
  Label3 = MakeLabel(GroupBox1, "Label3", "Ｒx", 116, 68);
  MaskEdit2 = MakeReactionField(GroupBox1, "MaskEdit2", "   392", 64);

  Label10 = MakeLabel(this, "Label10", "下図は数値も含め参考例です", 282, 158);
  Image1 = new TImage(this, "Image1");
  Image1->SetBounds(282, 176, 290, 110);

  // The steps share their place with Label8 and Label9 (16,114 and below). Only one set is visible
  // at a time: FormCreate hides the notes, and ShowResultView hides the steps.
  StaticText7 = MakeStep(this, "StaticText7", "設定順序", 16, 114);
  StaticText1 = MakeStep(this, "StaticText1", "1.「各構面の水平剛性比」を設定。", 30, 136);
  StaticText2 = MakeStep(this, "StaticText2", "2.右上「反力計算」ボタンをクリック。", 30, 156);
  StaticText3 = MakeStep(this, "StaticText3", "3.計算結果の適用のため、「確定」をクリック。", 30, 176);
  StaticText4 = MakeStep(this, "StaticText4", "・XY各構面において、水平剛性が最小となる構面の", 30, 206);
  StaticText5 = MakeStep(this, "StaticText5", "値を「1.0（基準値)」として入力します。", 42, 224);
  StaticText6 = MakeStep(this, "StaticText6", "・XY「構面数」設定はメイン画面で行います。", 30, 244);

  Button1 = new TButton(this, "Button1");
  Button1->SetBounds(364, 298, 100, 30);
  Button1->SetCaption("確　定");
  Button1->SetHint("設定されたRｘ・Rｙの値で検討を行います。");
  Button1->Font().SetColor(clBlack);
  Button2 = new TButton(this, "Button2");
  Button2->SetBounds(472, 298, 100, 30);
  Button2->SetCaption("破棄終了");
  Button2->SetHint("入力値を破棄し、メイン画面へ戻ります。");
  Button2->Font().SetColor(clBlack);

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  bl_Button1->OnClick = [this](TObject* s) { bl_Button1Click(s); };
  MaskEdit1->OnExit = [this](TObject* s) { MaskEdit1Exit(s); };
  MaskEdit2->OnExit = [this](TObject* s) { MaskEdit2Exit(s); };
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  Button2->OnClick = [this](TObject* s) { Button2Click(s); };
  bl_StringGrid->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState st) {
    bl_StringGridDrawCell(s, c, r, rect, st);
  };
  bl_StringGrid->OnSelectCell = [this](TObject* s, int c, int r, bool& can) { bl_StringGridSelectCell(s, c, r, can); };
}

// ----- frame counts and the grid as a table ----------------------------------------------------------

int TForm9::FrameCountX() {
  // An empty or non-integer text counts as 1, and the result is held to 1..kMaxFrames. For
  // example, "" gives 1, and a count above kMaxFrames gives kMaxFrames.
  return std::clamp(StrToIntDef(Trim(StiffnessWindowLink.frameCountXText()), 1), 1, kMaxFrames);
}

int TForm9::FrameCountY() {
  return std::clamp(StrToIntDef(Trim(StiffnessWindowLink.frameCountYText()), 1), 1, kMaxFrames);
}

// Copies every cell of the kColumns × kRows block out of the grid, so TStiffnessTable can fill or
// read the whole table. LoadTable writes it back.
TStiffnessTable TForm9::Table() const {
  TStiffnessTable table;
  for (int c = 0; c < TStiffnessTable::kColumns; ++c)
    for (int r = 0; r < TStiffnessTable::kRows; ++r) table.SetCell(c, r, bl_StringGrid->Cells(c, r));
  return table;
}

void TForm9::LoadTable(const TStiffnessTable& table) {
  for (int c = 0; c < TStiffnessTable::kColumns; ++c)
    for (int r = 0; r < TStiffnessTable::kRows; ++r) bl_StringGrid->SetCells(c, r, table.Cell(c, r));
}

// ----- creation and showing ----------------------------------------------------------------------------

void TForm9::FormCreate(TObject* /*Sender*/) {
  // Headings follow the main window's frame counts at creation time, and the grid is set back to
  // its three rows.
  TStiffnessTable table = Table();
  table.FillHeadings(FrameCountX(), FrameCountY());
  LoadTable(table);
  bl_StringGrid->SetRowCount(3);
  ResetFrameRatios();
  ConfirmedReactionX = 0;
  ConfirmedReactionY = 0;
  // Only the result parts are hidden, so a new window opens on the numbered steps.
  for (TControl* c : {static_cast<TControl*>(Image1), static_cast<TControl*>(Label8),
                      static_cast<TControl*>(Label9), static_cast<TControl*>(Label10),
                      static_cast<TControl*>(GroupBox1)}) {
    c->Hide();
  }
  DrawExample();
  // Saved here as well as in FormShow, so that opened_state_ holds a defined state from creation
  // on.
  opened_state_ = FrameReactionState;
}

void TForm9::FormShow(TObject* /*Sender*/) {
  // What discarding puts back: the reactions as they are in force now.
  opened_state_ = FrameReactionState;

  // The grid is refilled on every show from the current ratio globals and the current frame
  // counts, so counts changed in the main window take effect here.
  const int nx = FrameCountX();
  const int ny = FrameCountY();
  TStiffnessTable table = Table();
  table.Fill(nx, ny, StiffnessRatioX, StiffnessRatioY);
  LoadTable(table);

  // An empty or unreadable Q is left blank here; the reaction button reports it.
  double q = 0;
  Label5->SetCaption(ReadShownTransferShear(q) ? FloatToStr(q) : "");

  // Until reactions have been computed or confirmed (FrameReactionsSet == 1), the group stays
  // hidden and the steps stay visible.
  if (FrameReactionsSet != 1) {
    GroupBox1->Hide();
    return;
  }
  ShowResultView();
  // The fields are crosswise: MaskEdit1 sits beside "Ｒy" and holds the Y reaction, and MaskEdit2
  // holds the X reaction. Both show the confirmed values, not the last computed ones.
  MaskEdit1->SetText(ReactionFieldText(ConfirmedReactionY));
  MaskEdit2->SetText(ReactionFieldText(ConfirmedReactionX));
}

void TForm9::ShowResultView() {
  for (TControl* c : {static_cast<TControl*>(GroupBox1), static_cast<TControl*>(Image1),
                      static_cast<TControl*>(Label8), static_cast<TControl*>(Label9),
                      static_cast<TControl*>(Label10)}) {
    c->Show();
  }
  for (TControl* c : {static_cast<TControl*>(StaticText1), static_cast<TControl*>(StaticText2),
                      static_cast<TControl*>(StaticText3), static_cast<TControl*>(StaticText4),
                      static_cast<TControl*>(StaticText5), static_cast<TControl*>(StaticText6),
                      static_cast<TControl*>(StaticText7)}) {
    c->Hide();
  }
}

// ----- reading the inputs ------------------------------------------------------------------------------

bool TForm9::ReadRatios(int row, int count, FrameRatioArray& ratios) {
  // On failure the grid cursor goes to the failing column of that row, focus moves there when the
  // grid can take it, and ratios is left untouched.
  const TStiffnessTable::Reading reading = Table().Read(row, count);
  if (!reading.ok()) {
    ShowMessage(row == TStiffnessTable::kRowX ? kRatioErrorX : kRatioErrorY);
    bl_StringGrid->SetCol(reading.failedColumn);
    bl_StringGrid->SetRow(row);
    if (bl_StringGrid->CanFocus()) bl_StringGrid->SetFocus();
    return false;
  }
  ratios = reading.ratios;
  return true;
}

// Unreadable text and exactly zero are refused with different messages. Any other number read from
// the field is accepted here.
bool TForm9::ReadTransferShear(double& q) {
  if (!ReadShownTransferShear(q)) {
    ShowMessage(kShearMissingMessage);
    return false;
  }
  if (q == 0) {
    ShowMessage(kShearZeroMessage);
    return false;
  }
  return true;
}

// ----- reaction computation ----------------------------------------------------------------------------

void TForm9::bl_Button1Click(TObject* /*Sender*/) { ComputeReactions(); }

bool TForm9::ComputeReactions() {
  // Everything is read and checked before anything is stored: a refused input leaves the reactions,
  // the ratios and the fields as they were.
  const int nx = FrameCountX();
  const int ny = FrameCountY();
  double q = 0;
  if (!ReadTransferShear(q)) return false;
  FrameRatioArray ratio_x{}, ratio_y{};
  if (!ReadRatios(TStiffnessTable::kRowX, nx, ratio_x)) return false;
  if (!ReadRatios(TStiffnessTable::kRowY, ny, ratio_y)) return false;

  // Each direction's share is worked out before any global is written, so a refusal above leaves
  // the ratios and reactions as they were.
  const TDirectionShare x = ShareOfDirection(ratio_x, nx, q);
  const TDirectionShare y = ShareOfDirection(ratio_y, ny, q);
  for (int i = 1; i <= nx; ++i) StiffnessRatioX[static_cast<size_t>(i)] = ratio_x[static_cast<size_t>(i)];
  for (int j = 1; j <= ny; ++j) StiffnessRatioY[static_cast<size_t>(j)] = ratio_y[static_cast<size_t>(j)];
  StiffnessRatioSumX = x.sum;
  StiffnessRatioMaxX = x.max;
  StiffnessRatioSumY = y.sum;
  StiffnessRatioMaxY = y.max;
  SlabTransferShear = q;
  ShearPerRatioX = x.shearPerRatio;
  ShearPerRatioY = y.shearPerRatio;
  // The X frames give the Y reaction and the Y frames give the X reaction. This matches the
  // example picture, where Ry = 900 × 2.0 / 4.5 is taken from the X frames.
  FrameReactionY = x.reaction;
  FrameReactionX = y.reaction;

  // A suspect direction still stores its values. Only the message and the flag passed to
  // ReactionFieldText differ.
  if (x.suspect) ShowMessage(kRatioErrorX);
  MaskEdit1->SetText(ReactionFieldText(FrameReactionY, !x.suspect));
  if (y.suspect) ShowMessage(kRatioErrorY);
  MaskEdit2->SetText(ReactionFieldText(FrameReactionX, !y.suspect));

  ShowResultView();
  // Set last, after all stores. The next FormShow then opens on the result view, unless
  // Button2Click restores the earlier flag.
  FrameReactionsSet = 1;
  return true;
}

// ----- typed reactions ---------------------------------------------------------------------------------

void TForm9::CheckReactionField(TMaskEdit* edit) {
  // An unreadable text is only reported and left in the field. A text that reads as zero ("0",
  // ".", "0." and so on) is reported and replaced with kReactionReset.
  double value = 0;
  if (!IsNumber(edit->Text(), value)) {
    ShowMessage(kReactionUnreadable);
    return;
  }
  const std::string text = Trim(edit->Text());
  if (text == "." || text == ".0" || text == "0." || value == 0) {
    ShowMessage(kReactionZero);
    edit->SetText(kReactionReset);
  }
}

void TForm9::MaskEdit1Exit(TObject* /*Sender*/) { CheckReactionField(MaskEdit1); }

void TForm9::MaskEdit2Exit(TObject* /*Sender*/) { CheckReactionField(MaskEdit2); }

// ----- confirm and discard -----------------------------------------------------------------------------

void TForm9::Button1Click(TObject* /*Sender*/) {
  // Reactions never worked out in this window (the group still hidden) are worked out first, so
  // that hidden or stale field texts never become the reactions in force.
  if (!GroupBox1->Visible() && !ComputeReactions()) return;

  // The ratios are reread even right after ComputeReactions, because the grid may have been edited
  // since the reaction button was pressed.
  const int nx = FrameCountX();
  const int ny = FrameCountY();
  FrameRatioArray ratio_x{}, ratio_y{};
  if (!ReadRatios(TStiffnessTable::kRowX, nx, ratio_x)) return;
  if (!ReadRatios(TStiffnessTable::kRowY, ny, ratio_y)) return;
  double ry = 0, rx = 0;
  // Each field is paired with its target: MaskEdit1 goes to ry and MaskEdit2 to rx. The first
  // field that fails takes the focus, and nothing is stored.
  for (auto [edit, value] : {std::pair{MaskEdit1, &ry}, std::pair{MaskEdit2, &rx}}) {
    if (!IsNumber(edit->Text(), *value)) {
      ShowMessage(kReactionUnreadable);
      edit->SetFocus();
      return;
    }
    // A frame taking no shear would pass every check.
    if (*value <= 0) {
      ShowMessage(kReactionZero);
      edit->SetFocus();
      return;
    }
  }

  // Only after every check has passed are the counts, ratios and reactions written, each to both
  // the working and the confirmed globals.
  ReactionFrameCountX = nx;
  ReactionFrameCountY = ny;
  for (int i = 1; i <= nx; ++i) {
    StiffnessRatioX[static_cast<size_t>(i)] = ConfirmedStiffnessRatioX[static_cast<size_t>(i)] =
        ratio_x[static_cast<size_t>(i)];
  }
  for (int j = 1; j <= ny; ++j) {
    StiffnessRatioY[static_cast<size_t>(j)] = ConfirmedStiffnessRatioY[static_cast<size_t>(j)] =
        ratio_y[static_cast<size_t>(j)];
  }
  FrameReactionY = ConfirmedReactionY = ry;
  FrameReactionX = ConfirmedReactionX = rx;
  double q = 0;
  // Q is read again from the main window, and an unreadable field stores 0.
  ReactionTransferShear = ReadShownTransferShear(q) ? q : 0;
  MarkFrameReactionsConfirmed();

  // The main window is shown and its hook run before the design is marked changed and this window
  // hides.
  ReturnToMainWindow();
  MainWindowLink.markModified();
  Hide();
}

void TForm9::Button2Click(TObject* /*Sender*/) {
  const int nx = FrameCountX();
  const int ny = FrameCountY();
  // Only the first nx and ny entries are restored from the confirmed ratios, matching the counts
  // now in force.
  for (int i = 1; i <= nx; ++i) StiffnessRatioX[static_cast<size_t>(i)] = ConfirmedStiffnessRatioX[static_cast<size_t>(i)];
  for (int j = 1; j <= ny; ++j) StiffnessRatioY[static_cast<size_t>(j)] = ConfirmedStiffnessRatioY[static_cast<size_t>(j)];
  // The reactions in force go back to what they were when the window was opened: reactions worked
  // out here and then discarded must not stay marked as set.
  FrameReactionsSet = opened_state_.FrameReactionsSet;
  FrameReactionsByEngine = opened_state_.FrameReactionsByEngine;
  FrameReactionY = opened_state_.FrameReactionY;
  FrameReactionX = opened_state_.FrameReactionX;

  ReturnToMainWindow();
  Hide();
}

// Shows the main window, then calls its hook to choose the shear-value method. Both confirm and
// discard end here.
void TForm9::ReturnToMainWindow() {
  MainWindowLink.window->Show();
  StiffnessWindowLink.chooseShearValueMethod();
}

// ----- grid --------------------------------------------------------------------------------------------

void TForm9::bl_StringGridDrawCell(TObject* /*Sender*/, int ACol, int ARow, TRect Rect, TGridDrawState /*State*/) {
  // Nothing is drawn without a canvas. Otherwise the cell is cleared with the current brush and
  // its text is always drawn in white.
  TCanvas* canvas = bl_StringGrid->Canvas();
  if (canvas == nullptr) return;
  canvas->FillRect(Rect);
  canvas->Font().SetColor(clWhite);
  // The text as the system's code page holds it, centred on one line.
  canvas->DrawTextCentred(Rect, Cp932ToUtf8(Utf8ToCp932(bl_StringGrid->Cells(ACol, ARow))));
}

void TForm9::bl_StringGridSelectCell(TObject* /*Sender*/, int /*ACol*/, int /*ARow*/, bool& CanSelect) {
  // Every cell selection is accepted.
  CanSelect = true;
}

// ----- example picture ---------------------------------------------------------------------------------

void TForm9::DrawExample() {
  // A worked example on a plan: three X frames with ratios 1.0, 1.5 and 2.0 and two Y frames of 1.0
  // under Q = 900 kN. The outermost frame takes the largest share: Ry = 900 × 2.0 / 4.5 = 400 kN from
  // the X frames, Rx = 900 × 1.0 / 2.0 = 450 kN from the Y frames.
  TCanvas* c = Image1->Canvas();
  // Everything is drawn to fit the image's own size: a white field with a border, then the plan
  // and the worked numbers.
  const int w = Image1->Width();
  const int h = Image1->Height();
  c->Brush().SetStyle(TBrushStyle::Solid);
  c->Brush().SetColor(clWhite);
  c->FillRect(TRect{0, 0, w, h});
  c->Pen().SetColor(RGBColor(42, 48, 88));
  c->Pen().SetWidth(1);
  c->Brush().SetStyle(TBrushStyle::Clear);
  c->Rectangle(0, 0, w, h);

  c->Font().SetName("ＭＳ Ｐゴシック");
  c->Font().SetHeight(-10);
  c->Font().SetColor(RGBColor(42, 48, 88));

  // The plan: X frames upright, Y frames across.
  const int left = 26, right = 136, top = 22, bottom = 70;
  // The X frames stand at 26, 81 and 136, where (26 + 136) / 2 = 81. The third, with ratio 2.0, is
  // drawn red as the outermost frame that sets Ry.
  const int xs[3] = {left, (left + right) / 2, right};
  const char* const x_ratios[3] = {"1.0", "1.5", "2.0"};
  c->Pen().SetWidth(1);
  for (int i = 0; i < 3; ++i) {
    c->Pen().SetColor(i == 2 ? RGBColor(200, 0, 0) : RGBColor(42, 48, 88));
    c->MoveTo(xs[i], top);
    c->LineTo(xs[i], bottom);
    c->TextOut(xs[i] - 7, 4, "X" + IntToStr(i + 1));
    c->TextOut(xs[i] - 8, bottom + 4, x_ratios[i]);
  }
  const int ys[2] = {top, bottom};
  for (int j = 0; j < 2; ++j) {
    // The second Y frame is drawn blue, the same colour as the Rx line of the numbers.
    c->Pen().SetColor(j == 1 ? RGBColor(0, 90, 200) : RGBColor(42, 48, 88));
    c->MoveTo(left, ys[j]);
    c->LineTo(right, ys[j]);
    c->TextOut(4, ys[j] - 6, "Y" + IntToStr(j + 1));
  }
  c->TextOut(right + 4, top - 6, "1.0");
  c->TextOut(right + 4, bottom - 6, "1.0");

  // The worked numbers.
  const int tx = 162;
  c->Font().SetColor(RGBColor(42, 48, 88));
  c->TextOut(tx, 8, "Ｑ＝900kN");
  c->TextOut(tx, 26, "Ｘ構面 比の和 4.5");
  c->Font().SetColor(RGBColor(200, 0, 0));
  c->TextOut(tx, 40, "Ry＝900×2.0/4.5＝400");
  c->Font().SetColor(RGBColor(42, 48, 88));
  c->TextOut(tx, 60, "Ｙ構面 比の和 2.0");
  c->Font().SetColor(RGBColor(0, 90, 200));
  c->TextOut(tx, 74, "Rx＝900×1.0/2.0＝450");
  c->Font().SetColor(RGBColor(42, 48, 88));
  c->TextOut(4, h - 14, "比の値：各構面の水平剛性比");
  // Forces a repaint, so the picture drawn to the canvas appears.
  Image1->Invalidate();
}
