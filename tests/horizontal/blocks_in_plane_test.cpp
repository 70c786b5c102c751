// The rigid-floor in-plane shear block: the floor's shear Q, the shear areas and the stresses τx, τy
// against Fs, on both devices, and the verdicts with their flag.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/calc_input.h"
#include "engine/horizontal_values.h"
#include "horizontal/blocks.h"
#include "horizontal/sheet_flags.h"
#include "platform/text.h"
#include "sheet/output.h"
#include "tests/horizontal/blocks_fixture.h"

namespace {

using hblocks::BarY;
using hblocks::Connection;
using hblocks::FloorCase;
using hblocks::Px;
using hblocks::RecordedBlock;
using hblocks::Row;
using hblocks::TextRun;
using Strings = std::vector<std::string>;

std::string F(double v) { return FloatToStr(v); }


// Plug welds with the start-up values: W = 4820 N/m², Q = ½ × 0.2 × 4820 × 7.5 × 8 = 28920 N,
// τx = 28920 / 750000 and τy = 28920 / 800000, both far below Fs = 1.05 N/mm².
TEST(HorizontalInPlaneShear, RowsOnBothDevices) {
  hblocks::EnterAndCalculate(FloorCase{});
  ASSERT_EQ(InPlaneShearForce, 28920);
  ASSERT_EQ(ShearAreaX, 750000);
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    RecordedBlock sheet(mode);
    const int start = LineCursor;
    DrawInPlaneShearCheck();
    const auto texts = sheet.Texts();
    const auto lines = sheet.Lines();
    const int p = mode == 1 ? 6 : 4;
    const int half = Px(p / 2);
    const int title_gap = mode == 1 ? p / 3 : p / 2;
    const int area_gap = mode == 1 ? p / 2 : 2 * p / 3;

    EXPECT_EQ(texts[0].text, "2)面内せん断力");
    EXPECT_EQ(texts[0].x1, ColumnX(10));
    EXPECT_EQ(texts[0].y1, Row(start + p));

    // Q = 1/2･Ci･W_F･Lx･Ly = 1/2 × Ci × W × Lx[m] × Ly[m] = Q[kN]
    const std::string q_numbers = "×" + F(StoreyShearCoef) + "×" + F(SeismicFloorWeight) + "×" + F(GirderSpanX / 1000.0) +
                                  "×" + F(GirderSpanY / 1000.0) + "＝" + F(InPlaneShearForce / 1000) + " kN";
    EXPECT_EQ(q_numbers, "×0.2×4820×7.5×8＝28.92 kN");
    EXPECT_EQ(TextRun(texts, 1, 9), (Strings{" Ｑ＝", " 1 ", " 2 ", "･Ｃi･Ｗ", "F", "･Ｌx･Ｌy＝ ", " 1 ", " 2 ", q_numbers}));
    const int q_row = Row(start + p + title_gap + p);
    EXPECT_EQ(texts[1].x1, ColumnX(15));
    EXPECT_EQ(texts[1].y1, q_row);
    for (size_t n : {2u, 7u}) {
      EXPECT_EQ(texts[n].x1, texts[n - 1].x2);
      EXPECT_EQ(texts[n].y1, q_row - half);
      EXPECT_EQ(texts[n + 1].x1, texts[n].x1);
      EXPECT_EQ(texts[n + 1].y1, q_row - half + Px(p));
      EXPECT_TRUE(hblocks::HasLine(lines, texts[n].x1, texts[n].x2, BarY(q_row, texts[n])));
      // Continued after the denominator, on the baseline.
      EXPECT_EQ(texts[n + 2].x1, texts[n + 1].x2);
      EXPECT_EQ(texts[n + 2].y1, q_row);
    }
    EXPECT_EQ(texts[5].fontSize, 7);
    EXPECT_EQ(texts[5].y1, q_row + Px(mode == 1 ? 1.1 : 1.0));
    EXPECT_EQ(texts[6].x1, texts[5].x2);
    EXPECT_EQ(texts[6].y1, q_row);

    // Ac(x) = S･Lx and Ac(y) = S･Ly in mm², one line each.
    const int area_cursor = start + p + title_gap + p + title_gap + p;
    EXPECT_EQ(TextRun(texts, 10, 4),
              (Strings{" Ａc(x)＝Ｓ･Ｌx＝" + F(CompositeThickness) + "×" + F(GirderSpanX) + "＝" + F(ShearAreaX) + " mm", "2",
                       " Ａc(y)＝Ｓ･Ｌy＝" + F(CompositeThickness) + "×" + F(GirderSpanY) + "＝" + F(ShearAreaY) + " mm",
                       "2"}));
    EXPECT_EQ(texts[10].text, " Ａc(x)＝Ｓ･Ｌx＝100×7500＝750000 mm");
    EXPECT_EQ(texts[10].y1, Row(area_cursor));
    EXPECT_EQ(texts[11].fontSize, 6);
    EXPECT_EQ(texts[12].y1, Row(area_cursor + p));

    // τx = Q/Ac(x) = Q[N]/Ac(x) = τx ≦ Fs, and τy one empty line further down.
    const int tx_cursor = area_cursor + p + area_gap + p;
    for (int direction = 0; direction < 2; ++direction) {
      SCOPED_TRACE(direction);
      const size_t t = 14 + 10 * static_cast<size_t>(direction);
      const std::string axis = direction == 0 ? "x" : "y";
      const double area = direction == 0 ? ShearAreaX : ShearAreaY;
      const double stress = direction == 0 ? InPlaneShearStressX : InPlaneShearStressY;
      EXPECT_EQ(TextRun(texts, t, 10),
                (Strings{" τ" + axis + "＝", "  Ｑ  ", "Ａc(" + axis + ")", "＝", "  " + F(InPlaneShearForce) + "  ",
                         " " + F(area), "＝" + F(stress), " ≦Ｆs＝" + F(LimitInPlaneShear) + "N/mm", "2", kVerdictOk}));
      const int row = Row(tx_cursor + 2 * p * direction);
      EXPECT_EQ(texts[t].x1, ColumnX(15));
      EXPECT_EQ(texts[t].y1, row);
      // The symbols: numerator half a pitch up, denominator a pitch below it, "＝" after the denominator.
      EXPECT_EQ(texts[t + 1].y1, row - half);
      EXPECT_EQ(texts[t + 2].x1, texts[t + 1].x1);
      EXPECT_EQ(texts[t + 2].y1, row - half + Px(p));
      EXPECT_EQ(texts[t + 3].x1, texts[t + 2].x2);
      EXPECT_EQ(texts[t + 3].y1, row);
      // The numbers: the result continues at the end of the numerator.
      EXPECT_EQ(texts[t + 4].x1, texts[t + 3].x2);
      EXPECT_EQ(texts[t + 5].x1, texts[t + 4].x1);
      EXPECT_TRUE(hblocks::HasLine(lines, texts[t + 4].x1, texts[t + 4].x2, BarY(row, texts[t + 4])));
      EXPECT_EQ(texts[t + 6].x1, texts[t + 4].x2);
      EXPECT_EQ(texts[t + 6].y1, row);
      EXPECT_EQ(texts[t + 7].x1, texts[t + 6].x2);
      EXPECT_EQ(texts[t + 7].y1, row);
      EXPECT_EQ(texts[t + 9].x1, ColumnX(mode == 1 ? 175 : 160));
      EXPECT_EQ(texts[t + 9].y1, row);
    }
    // The connection block follows one pitch below the τy line on screen, 1.5 pitches on paper.
    EXPECT_EQ(texts[34].text, "3)スラブと梁の接合(焼抜き栓溶接 接合間隔の検討)");
    EXPECT_EQ(texts[34].y1, Row(tx_cursor + 2 * p + (mode == 1 ? p : p * 3 / 2) + p));
    EXPECT_EQ(JudgeColumn, mode == 1 ? 175 : 160);
    EXPECT_EQ(InPlaneShearNG, 0);
  }
}

// With headed studs and shot pins the block is the first of the calculation part; a 101-mm slab is
// checked with its 100-mm composite thickness; the deck's coating changes nothing here.
TEST(HorizontalInPlaneShear, TitleAndThicknessByDesign) {
  struct Case {
    Connection connection;
    int thickness;
    int coating_index;
    const char* title;
  } cases[] = {
      {Connection::HeadedStud, 100, 1, "1)面内せん断力"},
      {Connection::ShotPin, 101, 1, "1)面内せん断力"},
      {Connection::PlugWeld, 101, 1, "2)面内せん断力"},
      {Connection::PlugWeld, 100, 7, "2)面内せん断力"},  // "他[めっき]"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + std::to_string(c.thickness) + " " + std::to_string(c.coating_index));
    FloorCase floor;
    floor.connection = c.connection;
    floor.thickness = c.thickness;
    floor.coating_index = c.coating_index;
    hblocks::EnterAndCalculate(floor);
    ASSERT_EQ(ConcreteThickness, c.thickness);
    ASSERT_EQ(CompositeThickness, 100);
    RecordedBlock sheet(1);
    DrawInPlaneShearCheck();
    const auto texts = sheet.Texts();
    EXPECT_EQ(texts[0].text, c.title);
    EXPECT_EQ(texts[10].text, " Ａc(x)＝Ｓ･Ｌx＝100×7500＝750000 mm");
    EXPECT_EQ(texts[9].text, "×0.2×" + F(SeismicFloorWeight) + "×7.5×8＝" + F(InPlaneShearForce / 1000) + " kN");
  }
}

// τ equal to Fs passes; a larger τ fails with " ＞Ｆs＝", sets the flag, and a later passing line does
// not clear it. Only the mark is highlighted, and only on screen.
TEST(HorizontalInPlaneShear, StressVerdicts) {
  struct Case {
    int mode;
    double tx_over;  // τx − Fs
    double ty_over;
    bool x_fails;
    bool y_fails;
  } cases[] = {
      {1, 0, 0, false, false},
      {2, 0, 0, false, false},
      {1, 0.001, -0.5, true, false},
      {2, 0.001, -0.5, true, false},
      {1, -0.5, 0.25, false, true},
      {1, 0.25, 0.25, true, true},
  };
  hblocks::EnterAndCalculate(FloorCase{});
  const double fs = LimitInPlaneShear;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.tx_over) + " " + std::to_string(c.ty_over));
    InPlaneShearStressX = fs + c.tx_over;
    InPlaneShearStressY = fs + c.ty_over;
    RecordedBlock sheet(c.mode);
    DrawInPlaneShearCheck();
    const auto texts = sheet.Texts();
    const bool fails[] = {c.x_fails, c.y_fails};
    const double stresses[] = {InPlaneShearStressX, InPlaneShearStressY};
    size_t from = 0;
    for (int d = 0; d < 2; ++d) {
      const size_t r = sheet.Find("＝" + F(stresses[d]), from);
      from = r + 1;
      EXPECT_EQ(texts[r + 1].text, (fails[d] ? " ＞Ｆs＝" : " ≦Ｆs＝") + F(fs) + "N/mm");
      const CanvasRecord& mark = texts[r + 3];
      EXPECT_EQ(mark.text, fails[d] ? kVerdictNg : kVerdictOk);
      const bool red = fails[d] && c.mode == 1;
      EXPECT_EQ(mark.color, red ? clRed : TextColor);
      EXPECT_EQ(mark.bold, red);
      EXPECT_EQ(texts[r].color, TextColor);
      EXPECT_FALSE(texts[r + 1].bold);
      EXPECT_EQ(mark.x1, ColumnX(c.mode == 1 ? 175 : 160));
    }
    EXPECT_EQ(InPlaneShearNG, c.x_fails || c.y_fails ? 1 : 0);
    // The font is back to normal after a red mark.
    EXPECT_EQ(sheet.Canvas().Font().Color(), TextColor);
    EXPECT_FALSE(sheet.Canvas().Font().Bold());
  }
}

// A floor 50 m long across the deck with Ci 1.0: τx = ½ × 1.0 × W × 50 m / 100 mm exceeds Fs = 1.05,
// τy stays below it.
TEST(HorizontalInPlaneShear, LongFloorFailsAcrossTheDeck) {
  FloorCase floor;
  floor.ci = "1.000";
  floor.span_y = "50000";
  floor.connection = Connection::ShotPin;
  hblocks::EnterAndCalculate(floor);
  ASSERT_GT(InPlaneShearStressX, LimitInPlaneShear);
  ASSERT_LE(InPlaneShearStressY, LimitInPlaneShear);
  // Hand check: W = 4820 N/m², Q = 0.5 × 4820 × 7.5 × 50 = 903750 N, τx = 903750 / 750000 = 1.205,
  // kept with two figures: 1.2.
  EXPECT_EQ(InPlaneShearForce, 903750);
  EXPECT_DOUBLE_EQ(InPlaneShearStressX, 1.2);
  for (int mode : {1, 2}) {
    RecordedBlock sheet(mode);
    DrawInPlaneShearCheck();
    const auto verdicts = sheet.Verdicts();
    ASSERT_GE(verdicts.size(), 2u);
    EXPECT_EQ(verdicts[0].text, kVerdictNg);
    EXPECT_EQ(verdicts[1].text, kVerdictOk);
    EXPECT_TRUE(sheet.Has(" ＞Ｆs＝1.05N/mm"));
    EXPECT_TRUE(sheet.Has("＝1.2"));
    EXPECT_EQ(InPlaneShearNG, 1);
  }
}

}  // namespace
