/*
 * Turns a SlabCase into input for the vertical sheet calculation in one of two ways: by filling a
 * TShownDesign directly, or by driving the main window's controls and handlers and then reading
 * the window back. Both paths end in the same calculation chain, run in the same order.
 * RecordedSheet points the global sheet canvas at a recording canvas for screen output (mode 1) or
 * print output, and clears the NG counters. Its Begin methods set the shared layout globals for
 * each part of the sheet, and its lookups search the recorded text and line draws.
 */
#include "tests/vertical/slab_case_fixture.h"

#include <algorithm>

#include "app/design_reading.h"
#include "app/main_window.h"
#include "platform/text.h"
#include "tests/program_windows.h"
#include "tests/support/design_record.h"

namespace vsheet {

// Builds the design without any window, so the sheet tests can run while Form1 stays null, which
// the RecordedSheet destructor checks.
TShownDesign DesignOf(const SlabCase& c) {
  TShownDesign d;

  // Deck and plate.
  kztest::UseDeckAndPlate(d, c.deck, c.plate_index);
  kztest::UseCoatingRow(d, c.coating_index);
  d.DeckWeightText = c.deck_weight;

  // Support and shoring.
  d.ThreeSpan = c.support == Support::ThreeSpan;
  d.TwoSpan = c.support == Support::TwoSpan;
  d.SimpleSpan = c.support == Support::Simple;
  d.NoShoring = !c.shoring;
  d.Shoring = c.shoring;

  // Concrete.
  kztest::UseConcrete(d, c.concrete);
  // The exact and approximate unit-weight choices are stored as one flag and its inverse.
  d.ExactUnitWeight = !c.approximate_unit_weight;
  d.ThicknessText = IntToStr(c.thickness);
  kztest::UseFc(d, c.fc_index);

  // Spans and loads.
  d.DesignSpanText = IntToStr(c.design_span);
  d.ConstructionSpanText = IntToStr(c.construction_span);
  d.CantileverText = IntToStr(c.cantilever);
  d.BuildingUseIndex = 2;  // the office use the window starts with; the live load typed over it
  d.LiveLoadText = c.live;
  d.FinishLoadText = c.finish;
  d.OtherConstructionLoadText = c.other_construction;
  // A case without the 1960 construction load gets the 1470 one.
  d.ConstructionLoad1470 = !c.construction_1960;

  // Crack-control bars, fire-protection bars.
  d.CrackRebarChoice = c.rebar_button;
  d.FireBars = c.fire;

  // The connection with the main window's start-up values of the horizontal block (rigid-floor
  // method, 16-mm studs on the beam flange) and the pitches and strength the connection brings.
  kztest::UseConnection(d, static_cast<int>(c.connection), c.horizontal);
  kztest::UseStudDiameter(d, 1);
  d.StudLengthText = "100";
  d.StudsWeldedToFlange = true;
  // Only headed studs take the offered length, which overwrites the "100" typed above.
  if (d.HeadedStuds()) kztest::TakeOfferedStudLength(d);
  const TJointPitches pitches = DefaultJointPitches(d.ConnectionIndex);
  // The joint and shear spacings get the same pitch texts, both taken from the connection index.
  d.JointSpacingXText = d.ShearJointSpacingXText = pitches.along;
  d.JointSpacingYText = d.ShearJointSpacingYText = pitches.across;
  kztest::UseStartUpHorizontalBlock(d);
  kztest::FillConnectionStrength(d);

  // The creep check as the case has it (offered and chosen, or neither).
  d.CreepOffered = c.creep;
  d.CreepChosen = c.creep;
  return d;
}

// ShownDesign is assigned first because PrepareCalcInput works from it; the steps that follow run
// in the same order as in the window path.
void EnterAndCalculate(const SlabCase& c) {
  ShownDesign = DesignOf(c);
  PrepareCalcInput();
  CalcCompositeSection();
  CalcVerticalChecks();
  SetVerticalSheetTexts();
}

// After setting each control, this calls that control's Change or Click handler itself, passing a
// null sender.
void EnterInMainWindowAndCalculate(const SlabCase& c) {
  kztest::EnsureProgramWindows();
  TForm1* f = Form1;

  // Deck and plate.
  (c.deck == 75 ? f->RadioButton3 : f->RadioButton1)->SetChecked(true);
  f->ComboBox4->SetItemIndex(c.plate_index);
  f->ComboBox4Change(nullptr);
  f->ComboBox7->SetItemIndex(c.coating_index);
  f->ComboBox7Change(nullptr);
  f->Edit99->SetText(c.deck_weight);

  // Support and shoring.
  TSpeedButton* support = c.support == Support::TwoSpan  ? f->SpeedButton2
                          : c.support == Support::Simple ? f->SpeedButton3
                                                         : f->SpeedButton1;
  support->SetDown(true);
  // Only the handler of the button that was pressed is run.
  if (support == f->SpeedButton1) f->SpeedButton1Click(nullptr);
  if (support == f->SpeedButton2) f->SpeedButton2Click(nullptr);
  if (support == f->SpeedButton3) f->SpeedButton3Click(nullptr);
  (c.shoring ? f->RadioButton6 : f->RadioButton5)->SetChecked(true);

  // Concrete.
  TSpeedButton* concrete = c.concrete == 1 ? f->SpeedButton5 : c.concrete == 2 ? f->SpeedButton6 : f->SpeedButton4;
  concrete->SetDown(true);
  if (concrete == f->SpeedButton4) f->SpeedButton4Click(nullptr);
  if (concrete == f->SpeedButton5) f->SpeedButton5Click(nullptr);
  if (concrete == f->SpeedButton6) f->SpeedButton6Click(nullptr);
  (c.approximate_unit_weight ? f->RadioButton19 : f->RadioButton18)->SetChecked(true);
  f->Edit3->SetText(IntToStr(c.thickness));
  f->ComboBox1->SetItemIndex(c.fc_index);
  f->ComboBox1Change(nullptr);

  // Spans and loads.
  f->Edit1->SetText(IntToStr(c.design_span));
  f->Edit2->SetText(IntToStr(c.construction_span));
  f->Edit7->SetText(IntToStr(c.cantilever));
  f->Edit4->SetText(c.live);
  f->Edit5->SetText(c.finish);
  f->Edit6->SetText(c.other_construction);
  (c.construction_1960 ? f->RadioButton8 : f->RadioButton7)->SetChecked(true);

  // Crack-control bars, fire-protection bars, connection.
  TRadioButton* rebar[] = {f->RadioButton9, f->RadioButton10, f->RadioButton11, f->RadioButton12,
                           f->RadioButton13};
  // rebar_button holds a button number from 9 to 13, so 9 maps to array index 0 and 13 to index 4.
  rebar[c.rebar_button - 9]->SetChecked(true);
  // The fire-bar choice is carried by the caption of BitBtn10, not by a check state.
  f->BitBtn10->SetCaption(c.fire ? kFireOn : kFireOff);
  f->ComboBox5->SetItemIndex(static_cast<int>(c.connection));
  f->ComboBox5Change(nullptr);
  f->CheckBox1->SetChecked(c.horizontal);
  // Last, since the load and connection handlers reset the creep choice.
  f->GroupBox8->SetEnabled(c.creep);
  (c.creep ? f->RadioButton14 : f->RadioButton15)->SetChecked(true);

  // The window is read back with TakeShownDesign only after the deck check passes.
  ASSERT_EQ(DeckHeight, c.deck);
  TakeShownDesign();
  PrepareCalcInput();
  CalcCompositeSection();
  CalcVerticalChecks();
  SetVerticalSheetTexts();
}

// Mode 1 sets the screen values, and any other mode sets the print values at 600; clearing the NG
// counters keeps results from an earlier sheet from carrying over.
RecordedSheet::RecordedSheet(int mode) : mode_(mode) {
  const bool screen = mode == 1;
  canvas_ = MakeRecorderCanvas(screen ? 72 : 600, screen ? 96 : 600, &recorder_);
  SheetOutputMode = mode;
  SheetCanvas = canvas_.get();
  ForgetShownEnd();
  DotsPerInch = screen ? 72 : 600;
  // For example, 72 dpi gives about 2.83 pixels per mm, and 600 dpi about 23.6.
  PixelsPerMm = DotsPerInch / 25.4;
  TextColor = screen ? clWhite : clBlack;
  ConstructionStageNG = 0;
  DesignStageNG = 0;
  CrackRebarNG = 0;
  CheckFailed = 0;
}

// Clears the globals that point at canvas_, which is destroyed along with this object.
RecordedSheet::~RecordedSheet() {
  // ctest runs each suite in a process of its own: no suite of these tests makes a main window.
  EXPECT_EQ(Form1, nullptr) << "the sheet tests draw without a main window";
  SheetOutputMode = 0;
  SheetCanvas = nullptr;
}

void RecordedSheet::BeginDesignConditionsBlock() {
  const bool screen = mode_ == 1;
  BaseFontSize = screen ? 9 : 10;
  // On screen the X origin is a fixed 15 pixels; in print it is 13 mm converted to pixels.
  OriginX = screen ? 15 : MmToPx(13);
  OriginY = MmToPx(screen ? 8 : 12);
  LinePitch = screen ? 5 : 4;
  LineCursor = 2;
  FractionBarFactor = screen ? 0.45 : 0.48;
  canvas_->Font().SetSize(BaseFontSize);
  canvas_->Font().SetColor(screen ? kScreenHeadingColor : TextColor);
  canvas_->Pen().SetWidth(screen ? 0 : PenWidthFor(6));
}

void RecordedSheet::BeginCalculationPart() {
  const bool screen = mode_ == 1;
  BaseFontSize = 10;
  OriginX = screen ? 0 : MmToPx(13);
  OriginY = screen ? 300 : 3000;
  LinePitch = screen ? 6 : 4;
  // The cursor starts at half the pitch: 3 on screen, and 2 in print.
  LineCursor = LinePitch / 2;
  FractionBarFactor = screen ? 0.45 : 0.48;
  canvas_->Font().SetSize(screen ? 10 : 11);
  canvas_->Font().SetColor(screen ? kScreenHeadingColor : TextColor);
  canvas_->Pen().SetWidth(screen ? 0 : PenWidthFor(6));
}

// Returns the first record that matches. With no match it adds a test failure and returns a static
// empty record, so callers can still read its fields.
const CanvasRecord& RecordedSheet::Text(const std::string& text) const {
  for (const CanvasRecord& r : recorder_->records)
    if (r.kind == CanvasRecord::Text && r.text == text) return r;
  ADD_FAILURE() << "no text \"" << text << "\"";
  static const CanvasRecord none;
  return none;
}

const CanvasRecord& RecordedSheet::TextStarting(const std::string& prefix) const {
  for (const CanvasRecord& r : recorder_->records)
    if (r.kind == CanvasRecord::Text && r.text.rfind(prefix, 0) == 0) return r;
  ADD_FAILURE() << "no text starting \"" << prefix << "\"";
  static const CanvasRecord none;
  return none;
}

bool RecordedSheet::HasText(const std::string& text) const {
  const auto& rs = recorder_->records;
  return std::any_of(rs.begin(), rs.end(), [&](const CanvasRecord& r) { return r.kind == CanvasRecord::Text && r.text == text; });
}

bool RecordedSheet::HasTextStarting(const std::string& prefix) const {
  const auto& rs = recorder_->records;
  return std::any_of(rs.begin(), rs.end(),
                     [&](const CanvasRecord& r) { return r.kind == CanvasRecord::Text && r.text.rfind(prefix, 0) == 0; });
}

// When the text is not found, it returns rs.size(), an index one past the last record.
size_t RecordedSheet::IndexOf(const std::string& text) const {
  const auto& rs = recorder_->records;
  for (size_t i = 0; i < rs.size(); ++i)
    if (rs[i].kind == CanvasRecord::Text && rs[i].text == text) return i;
  ADD_FAILURE() << "no text \"" << text << "\"";
  return rs.size();
}

std::vector<CanvasRecord> RecordedSheet::Lines() const {
  std::vector<CanvasRecord> out;
  for (const CanvasRecord& r : recorder_->records)
    if (r.kind == CanvasRecord::Line) out.push_back(r);
  return out;
}

// Keeps the OK and NG verdict texts in the order they were drawn.
std::vector<CanvasRecord> RecordedSheet::Verdicts() const {
  std::vector<CanvasRecord> out;
  for (const CanvasRecord& r : recorder_->records)
    if (r.kind == CanvasRecord::Text && (r.text == kVerdictOk || r.text == kVerdictNg)) out.push_back(r);
  return out;
}

int Px(double mm) { return MmToPx(mm); }

// Sets the shared canvas font to the size the earlier text was drawn at, so ShownWidth measures it
// as drawn, then restores the size. It returns x, or a point 1 mm past that text's end, whichever
// is larger, which keeps the two from overlapping.
int AfterShown(const CanvasRecord& before, int x) {
  const int size = SheetCanvas->Font().Size();
  SheetCanvas->Font().SetSize(before.fontSize);
  const int end = before.x1 + ShownWidth(before.text);
  SheetCanvas->Font().SetSize(size);
  return std::max(x, end + MmToPx(1));
}

}  // namespace vsheet
