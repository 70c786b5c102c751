// Placement of the closing block relative to the pen and the page, on both devices and for both
// sheets, and the message chosen from the horizontal sheet's mode and connection.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/shown_design.h"
#include "engine/calc_input.h"
#include "platform/os.h"
#include "sheet/closing.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "tests/sheet/paper_fixture.h"
#include "tests/sheet/sheet_fixture.h"
#include "tests/sheet/window_fixture.h"

namespace {

const CanvasRecord* Find(const std::vector<CanvasRecord>& records, CanvasRecord::Kind kind,
                         const std::string& text = {}) {
  for (const auto& r : records)
    if (r.kind == kind && (text.empty() || r.text.rfind(text, 0) == 0)) return &r;
  return nullptr;
}

class SheetClosingBlock : public testing::Test {
 protected:
  void SetUp() override {
    EnsureDrawingWindows();
    ResetPrintSettings();
    ConstructionStageNG = DesignStageNG = CrackRebarNG = 0;
    PlugWeldShearNG = InPlaneShearNG = ConnectionSpacingNG = 0;
    StudSpacingNG = SlabShearXNG = SlabShearYNG = 0;
    JointShearXNG = JointShearYNG = InterfaceShearNG = 0;
    CantileverSpan = 0;
    LastFormulaY = 0;
    ShownDesign = TShownDesign();
    ShownDesign.ConnectionIndex = 1;
    ShownDesign.FileName = "床版.kd10";
  }
  void TearDown() override {
    PrintWithFireAppendix = 0;
    PageNumberPosition = 0;
    CantileverSpan = 0;
    ShownDesign = TShownDesign();
  }
  static void SetConnection(int index, bool shearValueMethod) {
    ShownDesign.ConnectionIndex = index;
    ShownDesign.ShearValueMode = shearValueMethod;
  }
};

TEST_F(SheetClosingBlock, VerticalOnScreenFollowsThePen) {
  RecordingSheet screen(1, 72);
  BaseFontSize = 10;
  OriginX = 0;
  SheetCanvas->TextOut(40, 700, "最後の行");
  DesignStageNG = 1;
  DrawClosingBlock(1);
  const auto& r = screen.recorder->records;
  const CanvasRecord* box = Find(r, CanvasRecord::Rectangle);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->x1, 11);            // 4 mm
  EXPECT_EQ(box->y1, 700 + 45);      // 16 mm below the pen
  EXPECT_EQ(box->x2 - box->x1, 538);  // 190 mm
  const CanvasRecord* note = Find(r, CanvasRecord::Text, kSignificantFiguresNote);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->x1, 15 + 79);  // 28 mm right of the shifted origin
  EXPECT_EQ(note->color, RGBColor(187, 221, 255));
  const CanvasRecord* heading = Find(r, CanvasRecord::Text, kJudgementHeading);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->fontSize, 9);
  const CanvasRecord* message = Find(r, CanvasRecord::Text, VerticalClosingMessage(0, 1, 0));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->x1, 11 + 99);  // 35 mm
  EXPECT_EQ(message->fontSize, 10);
  EXPECT_EQ(message->color, clWhite);
  EXPECT_EQ(Find(r, CanvasRecord::Text, "床版.kd10"), nullptr);
}

TEST_F(SheetClosingBlock, VerticalOnItsSecondPrintedPageFollowsThePen) {
  PaperSheet paper(600);
  PageCounter = 2;
  SheetCanvas->TextOut(MmToPx(13), 3000, "最後の行");
  CantileverSpan = 150;
  DrawClosingBlock(1);
  const auto& r = paper.PageRecords(0);
  const CanvasRecord* box = Find(r, CanvasRecord::Rectangle);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->y1, 3000 + MmToPx(30) + MmToPx(8));
  const CanvasRecord* note = Find(r, CanvasRecord::Text, kSignificantFiguresNote);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->y1, box->y1 - MmToPx(4.1));  // with a cantilever
  const CanvasRecord* file = Find(r, CanvasRecord::Text, "床版.kd10");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->y1, box->y1 + MmToPx(9.5));
}

TEST_F(SheetClosingBlock, FireAppendixKeepsClearOfTheLastFormula) {
  // Moved down once the caution would come within 3.4 mm of the top of the last formula, or of a line
  // drawn after it (the advice on the bars): 3 mm, or to 3.4 mm below that line where 3 mm is too
  // little (shift -1); on its page while its end fits there.
  struct Case {
    int lastFormulaMm;
    int adviceMm;  // 0: none
    int shift;
  } cases[] = {{200, 0, 0}, {251, 0, 0}, {252, 0, 3}, {200, 251, 0}, {200, 252, 3}, {200, 254, 3},
               {200, 255, -1}, {200, 258, -1}, {258, 0, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lastFormulaMm << " " << c.adviceMm);
    PaperSheet paper(600);
    PrintWithFireAppendix = 1;
    SheetCanvas->TextOut(MmToPx(13), MmToPx(c.lastFormulaMm), "最後の式");
    LastFormulaY = MmToPx(c.lastFormulaMm);
    if (c.adviceMm > 0) DrawTextAt(MmToPx(28), MmToPx(c.adviceMm), "鉄筋の二段配筋を推奨します。");
    DrawClosingBlock(1);
    EXPECT_EQ(paper.Pages(), 1);
    const auto& r = paper.PageRecords(0);
    const int lastTop = MmToPx(std::max(c.lastFormulaMm, c.adviceMm));
    const int originY = c.shift >= 0 ? MmToPx(265) - MmToPx(12) + MmToPx(8) + MmToPx(c.shift)
                                     : lastTop + MmToPx(3.4) + MmToPx(6.5);
    const CanvasRecord* caution = Find(r, CanvasRecord::Text, kFireCaution);
    ASSERT_NE(caution, nullptr);
    EXPECT_EQ(caution->y1, originY - MmToPx(6.5)) << c.lastFormulaMm;
    EXPECT_GE(caution->y1, lastTop + MmToPx(3.4));
    const CanvasRecord* rule = Find(r, CanvasRecord::Line);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->y1, originY);
    EXPECT_EQ(rule->x2 - rule->x1, MmToPx(174));
    EXPECT_EQ(Find(r, CanvasRecord::Rectangle), nullptr);
    PrintWithFireAppendix = 0;
  }
}

TEST_F(SheetClosingBlock, FireAppendixEndBeginsANewPageOnlyWhereItNoLongerFits) {
  // The page numbers at the foot: the advice at 251 mm moves the end down but leaves it above the
  // number's row with the appendix's room; at 252 mm the end would reach into that row, so the caution,
  // note, rule, appendix and file line go to a new page, where they stand as on a second page, below
  // its first line, and the page left gets its number.
  for (const int adviceMm : {251, 252}) {
    SCOPED_TRACE(adviceMm);
    PaperSheet paper(600);
    PrintWithFireAppendix = 1;
    PageNumberPosition = 21;
    LastFormulaY = MmToPx(240);
    DrawTextAt(MmToPx(28), MmToPx(adviceMm), "鉄筋の二段配筋を推奨します。");
    DrawClosingBlock(1);
    const bool breaks = adviceMm == 252;
    ASSERT_EQ(paper.Pages(), breaks ? 2 : 1);
    const auto& r = paper.PageRecords(breaks ? 1 : 0);
    const int originY = breaks ? MmToPx(kFirstLineAfterBreakMm) + MmToPx(30) - MmToPx(12) + MmToPx(8)
                               : MmToPx(adviceMm) + MmToPx(3.4) + MmToPx(6.5);
    const CanvasRecord* caution = Find(r, CanvasRecord::Text, kFireCaution);
    ASSERT_NE(caution, nullptr);
    EXPECT_EQ(caution->y1, originY - MmToPx(6.5));
    EXPECT_EQ(caution->fontSize, 9);
    const CanvasRecord* note = Find(r, CanvasRecord::Text, kSignificantFiguresNote);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->y1, originY - MmToPx(3.1));
    const CanvasRecord* rule = Find(r, CanvasRecord::Line);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->y1, originY);
    const CanvasRecord* file = Find(r, CanvasRecord::Text, "床版.kd10");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->fontSize, 9);
    EXPECT_LE(file->y1 + file->textHeight, PrintedPageEndY());
    if (breaks) {
      EXPECT_EQ(Find(paper.PageRecords(0), CanvasRecord::Text, kFireCaution), nullptr);
      const std::vector<CanvasRecord> number = paper.TextsOnPage(0, "1");
      ASSERT_EQ(number.size(), 1u);
      EXPECT_EQ(number[0].y1, PrintedPageEndY());
      EXPECT_EQ(PageCounter, 2);
    }
    PageNumberPosition = 0;
    PrintWithFireAppendix = 0;
  }
}

TEST_F(SheetClosingBlock, FireAppendixOnAFollowingPageIsNotPushedByTheFormulaOfThePageLeft) {
  // The last formula stood low on the first page and the sheet went on to a second: there the block
  // follows the last line, moved 3 mm as the formula's height asks, and not down to below it.
  PaperSheet paper(600);
  PrintWithFireAppendix = 1;
  LastFormulaY = MmToPx(255);
  PageCounter = 2;
  DrawTextAt(MmToPx(13), MmToPx(60), "最後の行");
  DrawClosingBlock(1);
  ASSERT_EQ(paper.Pages(), 1);
  const int originY = MmToPx(60) + MmToPx(30) - MmToPx(12) + MmToPx(8) + MmToPx(3);
  const CanvasRecord* caution = Find(paper.PageRecords(0), CanvasRecord::Text, kFireCaution);
  ASSERT_NE(caution, nullptr);
  EXPECT_EQ(caution->y1, originY - MmToPx(6.5));
  PrintWithFireAppendix = 0;
}

TEST_F(SheetClosingBlock, HorizontalOnScreenSitsBelowTheFigureWithWeldsOrPins) {
  struct Case {
    int connection;
    int expectedTop;
  } cases[] = {{1, 800 + 45}, {0, 600 + 212}, {2, 600 + 212}};  // 16 mm below the pen / 74.8 mm below the baseline
  for (const auto& c : cases) {
    SetConnection(c.connection, false);
    RecordingSheet screen(1, 72);
    OriginX = 0;
    BaselineY = 600;
    SheetCanvas->TextOut(40, 800, "最後の行");
    DrawClosingBlock(2);
    const auto& r = screen.recorder->records;
    const CanvasRecord* box = Find(r, CanvasRecord::Rectangle);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->y1, c.expectedTop) << c.connection;
    EXPECT_EQ(box->x2 - box->x1, 538);
    const CanvasRecord* note = Find(r, CanvasRecord::Text, kSignificantFiguresNote);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->x1, 15 + 51);  // 18 mm
    const CanvasRecord* heading = Find(r, CanvasRecord::Text, kJudgementHeading);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->fontSize, 8);
  }
}

TEST_F(SheetClosingBlock, HorizontalMessageFollowsModeAndConnection) {
  struct Case {
    int connection;
    bool shearValue;
    std::string message;
  } cases[] = {
      {1, false, HorizontalClosingMessage(false, true, 0, 1, 0)},  // rigid floor: in-plane shear
      {1, true, HorizontalClosingMessage(true, true, 0, 1, 0)},    // studs: slab shear X
      {0, true, HorizontalClosingMessage(true, false, 0, 0, 1)},   // welds: interface shear
  };
  for (const auto& c : cases) {
    SetConnection(c.connection, c.shearValue);
    InPlaneShearNG = SlabShearXNG = InterfaceShearNG = 1;
    PaperSheet paper(600);
    DrawClosingBlock(2);
    const auto& r = paper.PageRecords(0);
    const CanvasRecord* message = Find(r, CanvasRecord::Text, c.message);
    ASSERT_NE(message, nullptr) << c.message;
    EXPECT_EQ(message->x1, MmToPx(13) + MmToPx(40));
    EXPECT_EQ(message->y1, MmToPx(263) + MmToPx(2.5));
    const CanvasRecord* file = Find(r, CanvasRecord::Text, "床版.kd10");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->y1, MmToPx(263) + MmToPx(9.5));
  }
}

TEST_F(SheetClosingBlock, HorizontalPrintWithTheFireAppendixHasNoFileLine) {
  PaperSheet paper(600);
  PrintWithFireAppendix = 1;
  DrawClosingBlock(2);
  EXPECT_NE(Find(paper.PageRecords(0), CanvasRecord::Rectangle), nullptr);
  EXPECT_EQ(Find(paper.PageRecords(0), CanvasRecord::Text, "床版.kd10"), nullptr);
  EXPECT_EQ(Find(paper.PageRecords(0), CanvasRecord::Text, "ＺＥＬＭＯ"), nullptr);
  PrintWithFireAppendix = 0;
}

TEST_F(SheetClosingBlock, MakerLineCarriesTheDateWithoutAFile) {
  ShownDesign.FileName.clear();
  PaperSheet paper(600);
  DrawClosingBlock(1);
  const auto& r = paper.PageRecords(0);
  const CanvasRecord* maker = Find(r, CanvasRecord::Text, "ＺＥＬＭＯ建材株式会社 [");
  ASSERT_NE(maker, nullptr);
  EXPECT_EQ(maker->text, "ＺＥＬＭＯ建材株式会社 [" + TodayOnTheSheet() + "]");
  // Nothing else stands on the maker's line: no file name, not even a stale one.
  for (const CanvasRecord& rec : r) {
    if (rec.kind == CanvasRecord::Text && &rec != maker && rec.y1 == maker->y1) {
      EXPECT_EQ(rec.text, "") << "a text beside the maker line";
    }
  }
}

// First printed page: the block stands at 265, 268 (top number) or 261 mm (bottom number) from the top
// of the page, 12 mm higher with the fire appendix, and 8 mm lower in every case.
TEST_F(SheetClosingBlock, FirstPrintedPageFollowsPositionAndFireAppendix) {
  ShownDesign.FileName = "事務所.kd10";
  struct Case {
    int position;
    int fire;
    double cantilever;
    double topMm;
  } cases[] = {
      {0, 0, 0, 265},   {11, 0, 0, 268},   {22, 0, 300, 261},
      {0, 1, 0, 265},   {10, 1, 0, 268},   {21, 1, 0, 261},
  };
  for (const auto& c : cases) {
    PaperSheet paper(600);
    PageNumberPosition = c.position;
    PrintWithFireAppendix = c.fire;
    CantileverSpan = c.cantilever;
    SheetCanvas->TextOut(MmToPx(13), MmToPx(150), "最後の行");
    DrawClosingBlock(1);
    const auto& r = paper.PageRecords(0);
    const int originY = MmToPx(c.topMm) - (c.fire ? MmToPx(12) : 0) + MmToPx(8);
    SCOPED_TRACE(testing::Message() << "position " << c.position << " fire " << c.fire);
    const CanvasRecord* note = Find(r, CanvasRecord::Text, kSignificantFiguresNote);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->fontSize, 8);
    if (c.fire == 0) {
      const CanvasRecord* box = Find(r, CanvasRecord::Rectangle);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->y1, originY);
      EXPECT_EQ(box->x1, MmToPx(13));
      EXPECT_EQ(note->x1, MmToPx(13) + MmToPx(41));
      EXPECT_EQ(note->y1, originY - MmToPx(c.cantilever > 0 ? 4.1 : 3.25));
      const CanvasRecord* heading = Find(r, CanvasRecord::Text, kJudgementHeading);
      ASSERT_NE(heading, nullptr);
      EXPECT_EQ(heading->x1, MmToPx(13) + MmToPx(3));
      EXPECT_EQ(heading->y1, originY + MmToPx(1));
      EXPECT_EQ(heading->fontSize, 9);
      const CanvasRecord* message = Find(r, CanvasRecord::Text, std::string(24, ' ') + "全てクリアしています。");
      ASSERT_NE(message, nullptr);
      EXPECT_EQ(message->y1, originY + MmToPx(2.5));
      EXPECT_EQ(message->fontSize, 10);
      const CanvasRecord* file = Find(r, CanvasRecord::Text, "事務所.kd10");
      ASSERT_NE(file, nullptr);
      EXPECT_EQ(file->x1, MmToPx(13));
      EXPECT_EQ(file->y1, originY + MmToPx(9.5));
      EXPECT_EQ(file->fontSize, 9);
    } else {
      EXPECT_EQ(Find(r, CanvasRecord::Rectangle), nullptr);
      const CanvasRecord* caution = Find(r, CanvasRecord::Text, kFireCaution);
      ASSERT_NE(caution, nullptr);
      EXPECT_EQ(caution->y1, originY - MmToPx(6.5));
      EXPECT_EQ(caution->fontSize, 9);
      EXPECT_EQ(note->x1, MmToPx(13) + MmToPx(41));
      EXPECT_EQ(note->y1, originY - MmToPx(3.1));
      const CanvasRecord* rule = Find(r, CanvasRecord::Line);
      ASSERT_NE(rule, nullptr);
      EXPECT_EQ(rule->y1, originY);
      EXPECT_EQ(rule->x1, MmToPx(13));
      EXPECT_EQ(rule->penWidth, 4);
    }
  }
}

}  // namespace
