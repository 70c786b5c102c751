// The shear flow at plug welds and shot pins: the rows without and with shoring, the verdict against
// τa and where its mark goes, headed studs leaving the section out, and the printed page's room check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "sheet/closing.h"
#include "sheet/print_settings.h"
#include "tests/sheet/paper_fixture.h"
#include "tests/vertical/calculation_part_fixture.h"

namespace {

using vsheet::Connection;
using vsheet::Px;
using vsheet::RecordedSheet;
using vsheet::SlabCase;
using vsheet::Find;
using vsheet::Row;
using vsheet::TextRun;

// Three spans of 3000 mm with plug welds, no shoring: Q_L = 3900 × 3 / 2 = 5850 N;
// τ = 5850 × 1590 / 17900 / 10 = 51.9637 ≦ τa = 173 N/mm/m.
TEST(VerticalShearFlow, UnshoredRowsOnBothDevices) {
  vsheet::EnterAndCalculate(SlabCase{});
  ASSERT_EQ(ConnectorAllowableShear, 173);
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    RecordedSheet sheet(mode);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::ShearFlow);
    const int start = LineCursor;
    DrawShearFlowAtConnectors();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const auto lines = vsheet::LinesFrom(sheet, first);
    const int p = mode == 1 ? 6 : 4;
    const int h = Px(p / 2);

    EXPECT_EQ(texts[0].text, "3)ずれ止めのせん断力");
    EXPECT_EQ(texts[0].x1, ColumnX(10));
    EXPECT_EQ(texts[0].y1, Row(start + p / 2 + p));

    // Q_L = 1/2 W_LL･Ld = 1/2 × 3900 × 3 = 5850 N, the halves drawn from the bottom up.
    EXPECT_EQ(TextRun(texts, 1, 14), (std::vector<std::string>{" ", "Ｑ", "L", "＝", " 2 ", " 1", "Ｗ", "LL", "･Ｌd", "＝",
                                                               " 2 ", " 1", "×3900×3", "＝5850 N"}));
    const int qbase = Row(start + 2 * p + 2 * (p / 2));
    EXPECT_EQ(texts[1].y1, qbase);
    const CanvasRecord& two = texts[5];
    EXPECT_EQ(two.x1, texts[4].x2);
    EXPECT_EQ(two.y1, qbase + h);
    EXPECT_EQ(texts[6].x1, two.x1);
    EXPECT_EQ(texts[6].y1, qbase + h - Px(p));
    EXPECT_TRUE(vsheet::HasLine(lines, two.x1, two.x2, vsheet::BarY(qbase)));
    EXPECT_EQ(texts[7].x1, two.x2);

    // τ = Q_L･cSn/cIn = 5850 × 1590 / 17900 × 10³/10⁴ = 51.9637 ≦τa=173 N/mm/m, an empty row below Q_L.
    const size_t t = 15;
    EXPECT_EQ(TextRun(texts, t, 17),
              (std::vector<std::string>{" Ｑ", "L", " cＳn ", "  cＩn", "＝5850×", " 17900 ", " 1590 ", "×", " 10", "3",
                                        " ", " 10", "4", " ", "＝51.9637 ≦τa=173 N/mm/m", kVerdictOk}));
    const int tbase = Row(start + 5 * p);
    EXPECT_EQ(texts[t].y1, tbase);
    EXPECT_EQ(texts[t].x1, ColumnX(15));
    EXPECT_EQ(texts[t + 2].y1, tbase - h);
    EXPECT_EQ(texts[t + 3].y1, texts[t + 2].y1 + Px(p));
    // The shorter numerator is indented by one byte of difference.
    EXPECT_EQ(texts[t + 6].x1, texts[t + 5].x1 + Px(1));
    EXPECT_EQ(texts[t + 6].y1, tbase - h);
    const CanvasRecord& result = texts[t + 14];
    EXPECT_EQ(result.x1, texts[t + 13].x2);
    EXPECT_EQ(result.y1, tbase);
    ASSERT_LT(result.x2, ColumnX(mode == 1 ? 170 : 160));
    EXPECT_EQ(texts[t + 15].x1, ColumnX(mode == 1 ? 170 : 160));
    EXPECT_EQ(texts[t + 15].y1, tbase);
    EXPECT_EQ(LineCursor, start + 6 * p);
    EXPECT_EQ(DesignStageNG, 0);
  }
}

// τ equal to τa passes; the verdict compares the stored value, highlighted in red on screen only.
TEST(VerticalShearFlow, VerdictAgainstTheAllowableShear) {
  struct Case {
    double flow;
    int mode;
    const char* text;
    bool fails;
  } cases[] = {
      {173, 1, "＝173 ≦τa=173 N/mm/m", false},
      {173.0001, 1, "＝173.0001 ＞τa=173 N/mm/m", true},
      {173.0001, 2, "＝173.0001 ＞τa=173 N/mm/m", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    vsheet::EnterAndCalculate(SlabCase{});
    InterfaceShearFlow = c.flow;
    RecordedSheet sheet(c.mode);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::ShearFlow);
    DrawShearFlowAtConnectors();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const size_t r = Find(texts, c.text);
    const CanvasRecord& mark = texts[r + 1];
    EXPECT_EQ(mark.text, c.fails ? kVerdictNg : kVerdictOk);
    EXPECT_EQ(mark.color, c.fails && c.mode == 1 ? clRed : TextColor);
    EXPECT_EQ(mark.bold, c.fails && c.mode == 1);
    EXPECT_EQ(texts[r].color, TextColor);
    EXPECT_EQ(DesignStageNG, c.fails ? 1 : 0);
    EXPECT_EQ(CheckFailed, c.fails ? 1 : 0);
  }
}

// With shoring: V = 5/8 × 3018 × 3 = 5658.75, kept as 5659 N; Q_w = V/2 = 2829.5, printed 2830;
// τ = 2829.5 × 3160 / 34200 / 10 + 5850 × 1590 / 17900 / 10 = 78.1076, printed with five figures.
TEST(VerticalShearFlow, ShoredRowsOnScreen) {
  SlabCase slab;
  slab.shoring = true;
  vsheet::EnterAndCalculate(slab);
  RecordedSheet sheet(1);
  const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::ShearFlow);
  const int start = LineCursor;
  DrawShearFlowAtConnectors();
  const auto texts = vsheet::TextsFrom(sheet, first);
  const auto lines = vsheet::LinesFrom(sheet, first);

  const size_t v = Find(texts, "支保工の反力 Ｖ＝");
  EXPECT_EQ(TextRun(texts, v, 13),
            (std::vector<std::string>{"支保工の反力 Ｖ＝", " 5 ", " 8 ", "Ｗ", "DL", "･Ｌd＝", " 5 ", " 8 ",
                                      "×3020×3＝5659N ,", " Ｑw＝", " 1 ", " 2", "Ｖ＝2830N"}));
  const int vbase = Row(start + 30);
  EXPECT_EQ(texts[v].x1, ColumnX(15));
  EXPECT_EQ(texts[v].y1, vbase);
  // Q_w starts where the reaction's text ends, on the same row.
  EXPECT_EQ(texts[v + 9].x1, texts[v + 8].x2);
  EXPECT_EQ(texts[v + 9].y1, vbase);
  EXPECT_EQ(texts[v + 10].x1, texts[v + 9].x2);

  const size_t t = v + 13;
  EXPECT_EQ(TextRun(texts, t, 34),
            (std::vector<std::string>{" Ｑ", "w", "･", " cＳ", "3", "n ", "  cＩ", "3", "n ", " + Ｑ", "L", "･", " cＳn ",
                                      " cＩn ", "＝2830×", " 34200 ", " 3160 ", "×", " 10", "3", " ", " 10", "4", " ",
                                      " +5850×", " 17900 ", " 1590 ", "×", " 10", "3", " ", " 10", "4", " "}));
  const int tbase = Row(start + 42);
  EXPECT_EQ(texts[t].y1, tbase);
  // cS3n over cI3n with the 3 set small, 0.8 mm low; the bar ends after the numerator.
  const CanvasRecord& s = texts[t + 3];
  EXPECT_EQ(s.y1, tbase - Px(3));
  EXPECT_EQ(texts[t + 4].x1, s.x2);
  EXPECT_EQ(texts[t + 4].y1, s.y1 + Px(0.8));
  EXPECT_EQ(texts[t + 4].fontSize, 8);
  EXPECT_EQ(texts[t + 5].x1, texts[t + 4].x2);
  EXPECT_EQ(texts[t + 5].y1, s.y1);
  EXPECT_EQ(texts[t + 5].fontSize, 10);
  EXPECT_EQ(texts[t + 6].x1, s.x1);
  EXPECT_EQ(texts[t + 6].y1, s.y1 + Px(6));
  EXPECT_EQ(texts[t + 7].y1, texts[t + 6].y1 + Px(0.8));
  EXPECT_TRUE(vsheet::HasLine(lines, s.x1, texts[t + 5].x2, vsheet::BarY(tbase)));
  // The symbols of equal length: numerator above, neither indented.
  EXPECT_EQ(texts[t + 12].x1, texts[t + 13].x1);
  EXPECT_EQ(texts[t + 12].y1, tbase - Px(3));

  // On screen the result has a row of its own, 1.5 pitches down, from 105 mm; the mark beside it.
  const CanvasRecord& result = texts[t + 34];
  EXPECT_EQ(result.text, "＝78.108 ≦τa=173 N/mm/m");
  EXPECT_EQ(result.x1, ColumnX(105));
  EXPECT_EQ(result.y1, Row(start + 51));
  EXPECT_EQ(texts[t + 35].text, kVerdictOk);
  EXPECT_EQ(texts[t + 35].x1, vsheet::AfterShown(result, ColumnX(170)));
  EXPECT_EQ(texts[t + 35].y1, result.y1);
  EXPECT_EQ(LineCursor, start + 51);
}

// On paper the result follows the last fraction; the mark stays beside it while the text ends left
// of the judge column, else it moves to the next row.
TEST(VerticalShearFlow, PaperMarkBesideOrBelowTheResult) {
  struct Case {
    bool shoring;
    double flow;
    const char* text;
    bool beside;
    bool ownRow;  // it would pass the frame at the row's end: a row of its own, 1.5 pitches down, from 95 mm
  } cases[] = {
      {false, 51.9637, "＝51.9637 ≦τa=173 N/mm/m", true, false},
      {false, 51.9637000000001, "＝51.9637000000001 ≦τa=173 N/mm/m", false, false},
      {true, 78.1076, "＝78.108 ≦τa=173 N/mm/m", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SlabCase slab;
    slab.shoring = c.shoring;
    vsheet::EnterAndCalculate(slab);
    InterfaceShearFlow = c.flow;
    CompositeIn = 17900.0000000001;  // a longer row
    RecordedSheet sheet(2);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::ShearFlow);
    const int start = LineCursor;
    DrawShearFlowAtConnectors();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const size_t r = Find(texts, c.text);
    const int row_cursor = start + (c.shoring ? 28 : 20);
    const CanvasRecord& mark = texts[r + 1];
    if (c.ownRow) {
      EXPECT_EQ(texts[r].y1, Row(row_cursor + 6));
      EXPECT_EQ(texts[r].x1, ColumnX(95));
      EXPECT_GT(texts[r - 1].x2 + (texts[r].x2 - texts[r].x1), ColumnX(174)) << "at the row's end it would pass the frame";
      EXPECT_EQ(mark.x1, vsheet::AfterShown(texts[r], ColumnX(160)));
      EXPECT_EQ(mark.y1, texts[r].y1);
      EXPECT_EQ(LineCursor, row_cursor + 6);
      continue;
    }
    EXPECT_EQ(texts[r].y1, Row(row_cursor));
    EXPECT_EQ(texts[r].x1, texts[r - 1].x2);  // at the end of the last 10⁴
    EXPECT_EQ(mark.x1, ColumnX(160));
    if (c.beside) {
      ASSERT_LT(texts[r].x2, ColumnX(160));
      EXPECT_EQ(mark.y1, texts[r].y1);
    } else {
      ASSERT_GE(texts[r].x2, ColumnX(160));
      EXPECT_EQ(mark.y1, Row(row_cursor + 4));
    }
    EXPECT_EQ(LineCursor, row_cursor + 4);
  }
}

// Headed studs have no shear-flow section: the sheet only moves on by a pitch, and a printed sheet
// asks for no room. Welds ask for 22 mm, 31 mm with shoring, and the page breaks below that + 10.
TEST(VerticalShearFlow, HeadedStudsAndThePrintedPageRoom) {
  struct Case {
    Connection connection;
    bool shoring;
    int room;  // mm left on the page
    bool breaks;
  } cases[] = {
      {Connection::HeadedStud, false, 5, false},
      {Connection::PlugWeld, false, 32, false},
      {Connection::ShotPin, false, 31, true},
      {Connection::PlugWeld, true, 41, false},
      {Connection::PlugWeld, true, 40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.connection)) + (c.shoring ? " shored " : " ") +
                 std::to_string(c.room));
    SlabCase slab;
    slab.connection = c.connection;
    slab.shoring = c.shoring;
    vsheet::EnterAndCalculate(slab);
    PaperSheet paper(600);
    PrintLayoutStuds = c.connection == Connection::HeadedStud ? 1 : 0;
    PrintLayoutShoring = c.shoring ? 1 : 0;
    PageNumberPosition = 0;
    FractionBarFactor = 0.5;
    LineCursor = 10;
    paper.LeaveRoom(c.room);
    const size_t before = paper.PageRecords(0).size();
    DrawShearFlowAtConnectors();
    if (c.connection == Connection::HeadedStud) {
      EXPECT_EQ(paper.Pages(), 1);
      EXPECT_EQ(paper.PageRecords(0).size(), before);
      EXPECT_EQ(LineCursor, 14);
      continue;
    }
    EXPECT_EQ(paper.Pages(), c.breaks ? 2 : 1);
    const auto titles = paper.TextsOnPage(c.breaks ? 1 : 0, "3)ずれ止めのせん断力");
    ASSERT_EQ(titles.size(), 1u);
    // After a break the section starts at the top of the new page.
    EXPECT_EQ(titles[0].y1, c.breaks ? MmToPx(6.35) + MmToPx(6) : MmToPx(20) + MmToPx(16));
  }
}

// With shoring the shear flow is printed with five figures, but the verdict reads the stored value:
// 173.0004 prints as 173 and still fails against τa = 173; 172.99996 prints as 173 and passes.
// Without shoring the stored figures are printed as they are.
TEST(VerticalShearFlow, ShoredShearFlowPrintsFiveFiguresAndJudgesTheStoredValue) {
  struct Case {
    bool shoring;
    double flow;
    int mode;
    const char* text;
    bool fails;
  } cases[] = {
      {true, 173.0004, 1, "＝173 ＞τa=173 N/mm/m", true},
      {true, 173.0004, 2, "＝173 ＞τa=173 N/mm/m", true},
      {true, 172.99996, 1, "＝173 ≦τa=173 N/mm/m", false},
      {true, 172.99996, 2, "＝173 ≦τa=173 N/mm/m", false},
      {false, 173.0004, 1, "＝173.0004 ＞τa=173 N/mm/m", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.mode == 1 ? " screen" : " paper"));
    SlabCase slab;
    slab.shoring = c.shoring;
    vsheet::EnterAndCalculate(slab);
    ASSERT_EQ(ConnectorAllowableShear, 173);
    InterfaceShearFlow = c.flow;
    RecordedSheet sheet(c.mode);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::ShearFlow);
    DesignStageNG = 0;
    DrawShearFlowAtConnectors();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const size_t r = Find(texts, c.text);
    const CanvasRecord& mark = texts[r + 1];
    EXPECT_EQ(mark.text, c.fails ? kVerdictNg : kVerdictOk);
    EXPECT_EQ(mark.x1, ColumnX(c.mode == 1 ? 170 : 160));
    if (c.shoring && c.mode == 1) {
      // A row of its own from 105 mm, the mark beside it.
      EXPECT_EQ(texts[r].x1, ColumnX(105));
      EXPECT_EQ(mark.y1, texts[r].y1);
    }
    EXPECT_EQ(mark.color, c.fails && c.mode == 1 ? clRed : TextColor);
    EXPECT_EQ(DesignStageNG, c.fails ? 1 : 0);
    EXPECT_EQ(CheckFailed, c.fails ? 1 : 0);
  }
}

}  // namespace
