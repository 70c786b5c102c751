/*
 * Builds the record of a floor design as the main window would show it, runs the engine on it, and
 * sets up a recording canvas for the sheet's calculation blocks. DesignOf fills the record.
 * EnterAndCalculate makes it ShownDesign and runs the engine steps, so it must come before any
 * drawing: those steps fill the values the blocks print. Each RecordedBlock points the global
 * output state at its own recorder and clears the horizontal flags, and its destructor resets the
 * mode and canvas. The query helpers pick records out by kind or text, in drawing order.
 */
#include "tests/horizontal/blocks_fixture.h"

#include <algorithm>
#include <cmath>

#include "app/main_window.h"
#include "engine/calc_input.h"
#include "engine/input_defaults.h"
#include "engine/shared_state.h"
#include "engine/vertical_values.h"
#include "horizontal/sheet_flags.h"
#include "platform/text.h"
#include "sheet/output.h"
#include "tests/support/design_record.h"
#include "vertical/vertical_sheet.h"

namespace hblocks {

TShownDesign DesignOf(const FloorCase& c) {
  TShownDesign d;

  // Deck, plate and coating, with the deck weight of a Z12 1.2-mm deck.
  kztest::UseDeckAndPlate(d, c.deck, c.plate_index);
  kztest::UseCoatingRow(d, c.coating_index);
  d.DeckWeightText = "127";

  // Three spans of 3000 mm without shoring, the loads of an office.
  d.ThreeSpan = true;
  d.NoShoring = true;
  d.DesignSpanText = "3000";
  d.ConstructionSpanText = "3000";
  d.CantileverText = "0";
  d.BuildingUseIndex = 2;
  d.LiveLoadText = "2900";
  d.FinishLoadText = "1000";
  d.OtherConstructionLoadText = "0";
  d.ConstructionLoad1470 = true;
  d.CrackRebarChoice = 12;

  // Concrete.
  kztest::UseConcrete(d, c.concrete);
  d.ExactUnitWeight = true;
  d.ThicknessText = IntToStr(c.thickness);
  kztest::UseFc(d, c.fc_index);

  // The horizontal-load block.
  kztest::UseConnection(d, static_cast<int>(c.connection), true);
  d.ShearValueMode = c.shear_value;
  d.GirderSpanXText = c.span_x;
  d.JointSpacingXText = c.pitch_x;
  d.GirderSpanYText = c.span_y;
  d.JointSpacingYText = c.pitch_y;
  d.SeismicLiveLoadText = c.seismic_live;
  d.StoreyShearCoefText = kztest::MaskedFieldText("#.###;1;_", c.ci);
  d.SlabTransferShearText = kztest::MaskedFieldText("######;1;_", c.slab_shear);
  d.FrameCountXText = c.frames_x;
  d.FrameCountYText = c.frames_y;
  d.OuterFrameDistanceXText = c.outer_x;
  d.OuterFrameDistanceYText = c.outer_y;
  d.ShearJointSpacingXText = c.shear_pitch_x;
  d.ShearJointSpacingYText = c.shear_pitch_y;
  // Every connection gets these stud values; only headed studs replace them below with the case's
  // diameter, rows, deck placement and offered length.
  kztest::UseStudDiameter(d, 1);
  d.StudLengthText = "100";
  d.StudsWeldedToFlange = true;
  if (d.HeadedStuds()) {
    kztest::UseStudDiameter(d, c.diameter_index);
    d.TwoStudsPerPlace = c.two_rows;
    d.StudsThroughDeck = c.through_deck;
    d.StudsWeldedToFlange = !c.through_deck;
    kztest::TakeOfferedStudLength(d);
  }
  // Set after all the connection and stud fields, so the strength matches the final choices, as
  // the window fills it once the case is entered.
  kztest::FillConnectionStrength(d);
  // "有り" is chosen from the start, in a group offered only above the creep load.
  d.CreepChosen = true;
  // Called after CreepChosen is set, so the offer sees the choice already made.
  OfferCreepCheck(d);
  return d;
}

void EnterAndCalculate(const FloorCase& c) {
  const TShownDesign d = DesignOf(c);
  // The main window warns of concrete outside the range of application as the case is entered.
  EXPECT_EQ(ConcreteOutsideRange(d, StrToInt(d.FcText)), c.range_warning);
  ShownDesign = d;
  // ShownDesign is assigned first because PrepareCalcInput takes no argument and works from that
  // global; the later steps build on its results in this order.
  PrepareCalcInput();
  CalcCompositeSection();
  CalcVerticalChecks();
  SetVerticalSheetTexts();
}

RecordedBlock::RecordedBlock(int mode) : mode_(mode) {
  const bool screen = mode == 1;
  // The screen records text at 96 ppi on a 72-dpi canvas; paper is 600 for both.
  canvas_ = MakeRecorderCanvas(screen ? 72 : 600, screen ? 96 : 600, &recorder_);
  SheetOutputMode = mode;
  SheetCanvas = canvas_.get();
  DotsPerInch = screen ? 72 : 600;
  // About 2.83 px per mm on screen and 23.62 on paper; Px and Row depend on it.
  PixelsPerMm = DotsPerInch / 25.4;
  TextColor = screen ? clWhite : clBlack;
  BaseFontSize = 10;
  OriginX = screen ? 0 : MmToPx(13);
  OriginY = screen ? 300 : 3000;
  // A pitch of 6 mm on screen and 4 mm on paper, the p the tests use. The cursor starts one pitch
  // down.
  LinePitch = screen ? 6 : 4;
  LineCursor = screen ? 6 : 4;
  FractionBarFactor = screen ? 0.45 : 0.48;
  CheckFailed = 0;
  JudgeColumn = 0;
  SectionEndCursor = -1;
  // Font and pen are set on the new canvas, so each block begins from the same base state.
  canvas_->Font().SetSize(BaseFontSize);
  canvas_->Font().SetColor(TextColor);
  canvas_->Pen().SetWidth(PenWidthFor(6));
  ClearHorizontalSheetFlags();
}

RecordedBlock::~RecordedBlock() {
  // ctest runs each suite in a process of its own: no suite of these tests makes a main window.
  EXPECT_EQ(Form1, nullptr) << "the sheet tests draw without a main window";
  SheetOutputMode = 0;
  SheetCanvas = nullptr;
}

std::vector<CanvasRecord> RecordedBlock::Texts() const {
  std::vector<CanvasRecord> out;
  for (const CanvasRecord& r : recorder_->records)
    if (r.kind == CanvasRecord::Text) out.push_back(r);
  return out;
}

std::vector<CanvasRecord> RecordedBlock::Lines() const {
  std::vector<CanvasRecord> out;
  for (const CanvasRecord& r : recorder_->records)
    if (r.kind == CanvasRecord::Line) out.push_back(r);
  return out;
}

std::vector<std::string> RecordedBlock::TextStrings() const {
  std::vector<std::string> out;
  for (const CanvasRecord& r : Texts()) out.push_back(r.text);
  return out;
}

size_t RecordedBlock::Find(const std::string& text, size_t from) const {
  const auto texts = Texts();
  for (size_t i = from; i < texts.size(); ++i)
    if (texts[i].text == text) return i;
  ADD_FAILURE() << "no text \"" << text << "\"";
  // With no match the test is marked failed, and the last index (0 when there are no texts) comes
  // back so the caller can go on.
  return texts.empty() ? 0 : texts.size() - 1;
}

bool RecordedBlock::Has(const std::string& text) const {
  const auto texts = Texts();
  return std::any_of(texts.begin(), texts.end(), [&](const CanvasRecord& r) { return r.text == text; });
}

std::vector<CanvasRecord> RecordedBlock::Verdicts() const {
  std::vector<CanvasRecord> out;
  for (const CanvasRecord& r : Texts())
    if (r.text == kVerdictOk || r.text == kVerdictNg) out.push_back(r);
  return out;
}

int Px(double mm) { return MmToPx(mm); }

// The cursor is in millimetres below OriginY: on screen, cursor 6 gives 300 + Px(6).
int Row(int cursor) { return OriginY + MmToPx(cursor); }

bool HasLine(const std::vector<CanvasRecord>& lines, int x1, int x2, int y) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const CanvasRecord& r) { return r.x1 == x1 && r.x2 == x2 && r.y1 == y && r.y2 == y; });
}

std::vector<std::string> TextRun(const std::vector<CanvasRecord>& texts, size_t first, size_t count) {
  std::vector<std::string> out;
  // Stops at the end of texts, so a short run yields fewer strings and the comparison fails rather
  // than reading past the end.
  for (size_t i = first; i < first + count && i < texts.size(); ++i) out.push_back(texts[i].text);
  return out;
}

int BarY(int baseline, const CanvasRecord& r) {
  // fabs gives the same offset for a negative fontHeight: −13 × 0.45 = −5.85, so the offset is 5
  // and the bar is at baseline + 5.
  return baseline + static_cast<int>(std::trunc(std::fabs(r.fontHeight * FractionBarFactor)));
}

}  // namespace hblocks
