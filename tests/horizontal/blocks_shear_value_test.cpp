// The checks against the shear that each frame transfers: the joint and interface capacities of plug
// welds and shot pins, and the stud spacing and slab capacities of headed studs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/calc_input.h"
#include "engine/frame_reactions.h"
#include "engine/horizontal_values.h"
#include "horizontal/blocks.h"
#include "horizontal/sheet_flags.h"
#include "platform/text.h"
#include "sheet/output.h"
#include "tests/horizontal/blocks_fixture.h"

namespace {

using hblocks::Connection;
using hblocks::FloorCase;
using hblocks::RecordedBlock;
using hblocks::Row;
using hblocks::TextRun;
using Strings = std::vector<std::string>;

// FloatToStr prints the shortest text of a value, so expected lines are built from the same
// globals the drawer reads. The asserted figures are 7.35, 0.3, 35 and 857.
std::string F(double v) { return FloatToStr(v); }
// The mask "#####0" prints a reaction with no decimals, as the verdict lines do. For example,
// 100.4 reads "100" and 1568 / 6 = 261.33 reads "261".
std::string Whole(double v) { return FormatFloat("#####0", v); }
// Cuts toward zero to an int, as the drawer's cursor arithmetic does: 1.2 × 6 + 6 = 13.2 gives 13.
int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

// Uses the fixture's default floor with only the connection chosen and the shear-value method
// switched on. Tests change further fields on the returned copy before entering it.
FloorCase ShearValueCase(Connection connection) {
  FloorCase floor;
  floor.connection = connection;
  floor.shear_value = true;
  return floor;
}

// Plug welds with the start-up values: q = 7.35 kN, Px 300 mm, Py 200 mm, Ltx 35 m, Lty 22.4 m,
// Q = 1568 kN over 6 and 4 frames: Qx = 1568 / 4 = 392 kN, Qy = 1568 / 6 = 261.3 kN;
// Qc(x) = 7.35 / 0.3 × 35 = 857.5, kept as 857 kN.
TEST(HorizontalJointShear, LinesOnBothDevices) {
  // Each connection is entered and calculated once, then the same calculated state is drawn on
  // both devices.
  for (Connection connection : {Connection::PlugWeld, Connection::ShotPin}) {
    hblocks::EnterAndCalculate(ShearValueCase(connection));
    // The hand-worked figures in the comment above belong to plug welds only. For shot pins the
    // lines are checked against whatever the engine computed.
    if (connection == Connection::PlugWeld) {
      ASSERT_EQ(ConnectorStrength, 7.35);
      ASSERT_EQ(JointCapacityX, 857);
      // Qx = 1568 kN / 4 frames = 392 kN, exactly.
      ASSERT_EQ(FrameReactionX, 392);
    }
    for (int mode : {1, 2}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(connection)) + " " + std::to_string(mode));
      // The block's drawing is read back through sheet. Mode 1 is the screen and mode 2 is paper,
      // as the pitch chosen below shows.
      RecordedBlock sheet(mode);
      const bool screen = mode == 1;
      // Taken before drawing because DrawJointShearCheck advances LineCursor. Every row below is
      // measured from this start.
      const int start = LineCursor;
      DrawJointShearCheck();
      const auto texts = sheet.Texts();
      // The line pitch is 6 on screen and 4 on paper.
      const int p = screen ? 6 : 4;
      const std::string q = F(ConnectorStrength);
      // Lty serves both the Qc(y) line and the Qi line, so it is formatted once.
      const std::string lty = F(OuterFrameDistanceY / 1000.0);

      EXPECT_EQ(TextRun(texts, 0, 5),
                (Strings{screen ? "1)デッキプレート長手方向" : "1)デッキプレート長手方向[Gx梁]", "接合部許容せん断耐力",
                         "Ｑc＝(ｑ/Px)・Ltx ＝ (" + q + "/" + F(JointSpacingX / 1000.0) + ")×" + F(OuterFrameDistanceX / 1000.0) +
                             " ＝ " + F(JointCapacityX) + "kN",
                         " ≧Ｑx＝" + Whole(FrameReactionX) + "kN", kVerdictOk}));
      // With start 0 on screen, title = 6 and c1 = trunc(7.2 + 6) = 13. On paper, title = 4 and c1
      // = trunc(4.8 + 4) = 8.
      const int title = start + p;
      const int c1 = Trunc(1.2 * p + title);
      EXPECT_EQ(texts[0].x1, ColumnX(10));
      EXPECT_EQ(texts[0].y1, Row(title));
      EXPECT_EQ(texts[1].x1, ColumnX(15));
      EXPECT_EQ(texts[1].y1, Row(c1));
      EXPECT_EQ(texts[2].x1, ColumnX(20));
      EXPECT_EQ(texts[2].y1, Row(c1 + p));
      // The comparison follows the expression directly on the same row. Only the verdict jumps to
      // the judge column.
      EXPECT_EQ(texts[3].x1, texts[2].x2);
      EXPECT_EQ(texts[3].y1, Row(c1 + p));
      // The judge column is 175 on screen and 160 on paper.
      EXPECT_EQ(texts[4].x1, ColumnX(screen ? 175 : 160));
      EXPECT_EQ(texts[4].y1, Row(c1 + p));

      // On screen with c1 = 13: c2 = trunc(9 + 13 + 6) = 28, then c3 = trunc(7.2 + 28) = 35.
      const int c2 = Trunc(1.5 * p + c1 + p);
      const int c3 = Trunc(1.2 * p + c2);
      EXPECT_EQ(TextRun(texts, 5, 5),
                (Strings{screen ? "2)デッキプレート直交方向" : "2)デッキプレート直交方向[Gy梁]", "接合部許容せん断耐力",
                         "Ｑc＝(ｑ/Py)・Lty ＝ (" + q + "/" + F(JointSpacingY / 1000.0) + ")×" + lty + " ＝ " +
                             F(JointCapacityY) + "kN",
                         " ≧Ｑy＝" + Whole(FrameReactionY) + "kN", kVerdictOk}));
      EXPECT_EQ(texts[5].y1, Row(c2));
      EXPECT_EQ(texts[6].y1, Row(c3));
      EXPECT_EQ(texts[7].y1, Row(c3 + p));

      // Qi = (1/3)・(Fc/10)・0.6・Sa・Lty: the numbers under the first "＝" on screen; on paper too here,
      // since on the symbols' line the comparison would reach past the judge column and its mark past
      // the frame. Judged against Qy, the mark at the judge column.
      const int c4 = Trunc(1.5 * p + c3 + p);
      EXPECT_EQ(TextRun(texts, 10, 6),
                (Strings{"界面の許容せん断耐力", "Ｑi", "＝(1/3)・(Fc/10)・0.6・Sa・Lty ",
                         "＝ (1/3)×(" + F(ConcreteFc) + "/10)×0.6×" + F(InterfaceThickness) + "×" + lty + " ＝ " +
                             F(InterfaceCapacityY) + "kN",
                         " ≧Ｑy＝" + Whole(FrameReactionY) + "kN", kVerdictOk}));
      EXPECT_EQ(texts[10].x1, ColumnX(15));
      EXPECT_EQ(texts[10].y1, Row(c4));
      EXPECT_EQ(texts[11].x1, ColumnX(20));
      EXPECT_EQ(texts[11].y1, Row(c4 + p));
      EXPECT_EQ(texts[12].x1, texts[11].x2);
      const int numbers = c4 + 2 * p;
      // This is the reason the numbers get their own row. The symbols' end plus the widths of the
      // numbers and the comparison would pass the judge column.
      EXPECT_GT(texts[12].x2 + texts[13].x2 - texts[13].x1 + texts[14].x2 - texts[14].x1, ColumnX(screen ? 175 : 160));
      EXPECT_EQ(texts[13].x1, texts[11].x2);
      EXPECT_EQ(texts[13].y1, Row(numbers));
      EXPECT_EQ(texts[14].x1, texts[13].x2);
      EXPECT_EQ(texts[15].y1, Row(numbers));
      EXPECT_EQ(texts[15].x1, ColumnX(screen ? 175 : 160));
      // The drawer leaves AlignX at the end of the "Ｑi" label, the column where the "＝" lines
      // start.
      EXPECT_EQ(AlignX, texts[11].x2);
      EXPECT_EQ(texts.size(), 16u);
      // The cursor ends on the numbers row, and the section end lies half a pitch lower. On screen
      // with numbers n, that is trunc(3 + n).
      EXPECT_EQ(LineCursor, numbers);
      EXPECT_EQ(SectionEndCursor, Trunc(0.5 * p + numbers));
      // With the start-up values, all three checks pass.
      EXPECT_EQ(JointShearXNG + JointShearYNG + InterfaceShearNG, 0);
    }
  }
}

// A capacity equal to the reaction passes. The reaction is compared as computed and printed whole:
// 100 kN against 100.4 kN fails and reads " ＜Ｑx＝100kN". Qi is judged against Qy only.
TEST(HorizontalJointShear, Verdicts) {
  // jx and jy are the joint capacities, qx and qy the frame reactions, and qi the interface
  // capacity. The three flags give the expected failures.
  struct Case {
    int mode;
    double jx, qx, jy, qy, qi;
    bool x_fails, y_fails, i_fails;
    const char* x_text;
  } cases[] = {
      {1, 100, 100, 200, 200, 200, false, false, false, " ≧Ｑx＝100kN"},
      {2, 100, 100.4, 500, 200, 500, true, false, false, " ＜Ｑx＝100kN"},
      {1, 100, 100.4, 500, 200, 500, true, false, false, " ＜Ｑx＝100kN"},
      // A large Qx does not touch Qi, which only Qy judges.
      {1, 900, 800, 100, 120.5, 120.5, false, true, false, " ≧Ｑx＝800kN"},
      {2, 900, 800, 300, 299.5, 299, false, false, true, " ≧Ｑx＝800kN"},
      {1, 10, 11, 10, 11, 10, true, true, true, " ＜Ｑx＝11kN"},
  };
  // Calculated once. Each case then overwrites the globals directly, so only the drawer's
  // comparisons decide the texts and flags.
  hblocks::EnterAndCalculate(ShearValueCase(Connection::PlugWeld));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.x_text + " " + std::to_string(c.qy));
    JointCapacityX = c.jx;
    FrameReactionX = c.qx;
    JointCapacityY = c.jy;
    FrameReactionY = c.qy;
    InterfaceCapacityY = c.qi;
    RecordedBlock sheet(c.mode);
    DrawJointShearCheck();
    const auto texts = sheet.Texts();
    // The comparison texts sit at indices 3, 8 and 14, each just before its verdict mark.
    EXPECT_EQ(texts[3].text, c.x_text);
    const std::string y_tail = Whole(c.qy) + "kN";
    EXPECT_EQ(texts[8].text, (c.y_fails ? " ＜Ｑy＝" : " ≧Ｑy＝") + y_tail);
    // Qi is compared with Qy. In the case with Qi 299 against Qy 299.5 it fails, while the joint
    // check of 300 against 299.5 passes.
    EXPECT_EQ(texts[14].text, (c.i_fails ? " ＜Ｑy＝" : " ≧Ｑy＝") + y_tail);
    const bool fails[] = {c.x_fails, c.y_fails, c.i_fails};
    const size_t marks[] = {4, 9, 15};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(texts[marks[i]].text, fails[i] ? kVerdictNg : kVerdictOk);
      // Red marks a failing verdict on screen only. On paper a failure keeps the text colour.
      EXPECT_EQ(texts[marks[i]].color, fails[i] && c.mode == 1 ? clRed : TextColor);
      // The comparison text keeps the ordinary colour even when it reads "＜".
      EXPECT_EQ(texts[marks[i] - 1].color, TextColor);
    }
    // These flags must read exactly 0 or 1 after every draw, even after an earlier case set them.
    // So each draw sets each flag both ways.
    EXPECT_EQ(JointShearXNG, c.x_fails ? 1 : 0);
    EXPECT_EQ(JointShearYNG, c.y_fails ? 1 : 0);
    EXPECT_EQ(InterfaceShearNG, c.i_fails ? 1 : 0);
  }
}

// Shot pins (q = 4 kN on a 1.2-mm plate) with Q = 2000 kN: Qx = 500 kN is above Qc(x) = 4 / 0.3 × 35
// = 466 kN, Qy = 333.3 kN below Qc(y) = 4 / 0.2 × 22.4 = 448 kN and below Qi.
TEST(HorizontalJointShear, ShotPinsUnderALargeShear) {
  FloorCase floor = ShearValueCase(Connection::ShotPin);
  floor.slab_shear = "  2000";
  hblocks::EnterAndCalculate(floor);
  ASSERT_EQ(ConnectorStrength, 4);
  // 4 / 0.3 × 35 = 466.67 is kept cut to 466, as 857.5 is kept as 857 for plug welds.
  ASSERT_EQ(JointCapacityX, 466);
  ASSERT_EQ(JointCapacityY, 448);
  // Qx = 2000 / 4 = 500 kN, above the 466 kN capacity.
  ASSERT_EQ(FrameReactionX, 500);
  for (int mode : {1, 2}) {
    RecordedBlock sheet(mode);
    DrawJointShearCheck();
    const Strings texts = sheet.TextStrings();
    EXPECT_EQ(texts[2], "Ｑc＝(ｑ/Px)・Ltx ＝ (4/0.3)×35 ＝ 466kN");
    EXPECT_EQ(texts[3], " ＜Ｑx＝500kN");
    EXPECT_EQ(texts[4], kVerdictNg);
    EXPECT_EQ(texts[7], "Ｑc＝(ｑ/Py)・Lty ＝ (4/0.2)×22.4 ＝ 448kN");
    EXPECT_EQ(texts[8], " ≧Ｑy＝" + Whole(FrameReactionY) + "kN");
    EXPECT_EQ(texts[9], kVerdictOk);
    EXPECT_EQ(texts[15], kVerdictOk);
    EXPECT_EQ(JointShearXNG, 1);
    EXPECT_EQ(JointShearYNG, 0);
    EXPECT_EQ(InterfaceShearNG, 0);
  }
}

// Headed studs with the start-up values: q = 67.84 kN, S = 100 mm, Fc 21: the admissible spacing is
// 67.84 / (100 × 21 / 10) = 0.323 m, above Px = 0.3 m and Py = 0.2 m; Qix = (1/3) × 2.1 × 100 × 35
// = 2450 kN against Qx = 392 kN.
TEST(HorizontalStudSpacing, LinesOnBothDevices) {
  // Two studs per place make the spacing line print q twice ("ｑ・2"). Both layouts are drawn on
  // both devices.
  for (bool two_rows : {false, true}) {
    FloorCase floor = ShearValueCase(Connection::HeadedStud);
    floor.two_rows = two_rows;
    hblocks::EnterAndCalculate(floor);
    // The hand-worked 0.323 m and 2450 kN are for one row. With two rows, the expected line is
    // built from whatever the engine computed.
    if (!two_rows) {
      // The mask "0.##0" keeps three decimals: 67.84 / 210 = 0.32305 prints "0.323".
      ASSERT_EQ(FormatFloat("0.##0", MaxConnectorSpacingX), "0.323");
      ASSERT_EQ(InterfaceCapacityX, 2450);
    }
    for (int mode : {1, 2}) {
      SCOPED_TRACE(std::to_string(two_rows) + " " + std::to_string(mode));
      RecordedBlock sheet(mode);
      const bool screen = mode == 1;
      const int start = LineCursor;
      DrawStudSpacingCheck();
      const auto texts = sheet.Texts();
      const int p = screen ? 6 : 4;
      const std::string q = F(ConnectorStrength);
      // S and Fc print as integers in the spacing line. The slab lines below print them with F.
      const std::string s = IntToStr(CompositeThickness);
      const std::string fc = IntToStr(ConcreteFc);
      const std::string ga = FormatFloat("0.##0", MaxConnectorSpacingX);

      // On screen with start s, c0 = s + 9 and c1 = trunc(7.2 + s + 9). On paper, c0 = s + 6.
      const int c0 = Trunc(1.5 * p + start);
      const int c1 = Trunc(1.2 * p + c0);
      EXPECT_EQ(TextRun(texts, 0, 5),
                (Strings{"1)接合間隔の確認",
                         "デッキプレート長手方向 Px=" + F(JointSpacingX / 1000.0) + " m   デッキプレート直交方向 Py=" +
                             F(JointSpacingY / 1000.0) + " m",
                         two_rows ? "ｑ・2/(S・Fc/10) ＝ " + q + "×2/(" + s + "×" + fc + "/10) ＝" + ga + " m"
                                  : "ｑ/(S・Fc/10) ＝ " + q + "/(" + s + "×" + fc + "/10) ＝" + ga + " m",
                         " ≧ Px, Py", kVerdictOk}));
      // The start-up pitches of 300 and 200 mm are printed in metres.
      EXPECT_EQ(texts[1].text, "デッキプレート長手方向 Px=0.3 m   デッキプレート直交方向 Py=0.2 m");
      EXPECT_EQ(texts[0].x1, ColumnX(10));
      EXPECT_EQ(texts[0].y1, Row(c0));
      EXPECT_EQ(texts[1].x1, ColumnX(15));
      EXPECT_EQ(texts[1].y1, Row(c1));
      EXPECT_EQ(texts[2].x1, ColumnX(20));
      EXPECT_EQ(texts[2].y1, Row(c1 + p));
      EXPECT_EQ(texts[3].x1, texts[2].x2);
      EXPECT_EQ(texts[4].x1, ColumnX(screen ? 175 : 160));
      EXPECT_EQ(texts[4].y1, Row(c1 + p));

      const int c2 = Trunc(1.5 * p + c1 + p);
      const int c3 = Trunc(1.2 * p + c2);
      EXPECT_EQ(texts[5].text, "2)コンクリートスラブ許容せん断耐力");
      EXPECT_EQ(texts[5].y1, Row(c2));
      // The X direction occupies texts 6–11 and the Y direction texts 12–17, six texts each.
      for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        const bool x = d == 0;
        const size_t t = 6 + 6 * static_cast<size_t>(d);
        // The Y heading sits 1.5 pitches below the X numbers row. That row is a pitch lower on
        // screen, hence the extra p there.
        const int heading = x ? c3 : Trunc(1.5 * p + c3 + p + (screen ? p : 0));
        const int label = heading + p;
        // On screen the numbers take their own row under the symbols. On paper they follow the
        // symbols on the label row.
        const int numbers = screen ? label + p : label;
        EXPECT_EQ(TextRun(texts, t, 6),
                  (Strings{std::string(x ? "デッキプレート長手方向" : "デッキプレート直交方向") + (screen ? "" : x ? "[Gx梁]" : "[Gy梁]"),
                           x ? "Ｑix" : "Ｑiy", x ? "＝(1/3)・(Fc/10)・S・Ltx" : "＝(1/3)・(Fc/10)・S・Lty",
                           "＝(1/3)×(" + F(ConcreteFc) + "/10)×" + F(CompositeThickness) + "×" +
                               F((x ? OuterFrameDistanceX : OuterFrameDistanceY) / 1000.0) + " ＝" +
                               F(x ? InterfaceCapacityX : InterfaceCapacityY) + " kN",
                           (x ? " ≧Ｑx＝" : " ≧Ｑy＝") + Whole(x ? FrameReactionX : FrameReactionY) + " kN", kVerdictOk}));
        EXPECT_EQ(texts[t].x1, ColumnX(15));
        EXPECT_EQ(texts[t].y1, Row(heading));
        EXPECT_EQ(texts[t + 1].x1, ColumnX(20));
        EXPECT_EQ(texts[t + 1].y1, Row(label));
        EXPECT_EQ(texts[t + 2].x1, texts[t + 1].x2);
        // The numbers start under the symbols on screen, and after the symbols on paper.
        EXPECT_EQ(texts[t + 3].x1, screen ? texts[t + 1].x2 : texts[t + 2].x2);
        EXPECT_EQ(texts[t + 3].y1, Row(numbers));
        EXPECT_EQ(texts[t + 4].x1, texts[t + 3].x2);
        EXPECT_EQ(texts[t + 5].y1, Row(numbers));
      }
      EXPECT_EQ(texts.size(), 18u);
      // The section end lies half a pitch below wherever the cursor finished.
      EXPECT_EQ(SectionEndCursor, Trunc(0.5 * p + LineCursor));
      EXPECT_EQ(StudSpacingNG + SlabShearXNG + SlabShearYNG, 0);
    }
  }
}

// The spacing verdict names the direction or directions whose pitch exceeds the one admissible
// spacing; a pitch equal to it passes. The comparison is made in metres.
TEST(HorizontalStudSpacing, SpacingVerdicts) {
  struct Case {
    int mode;
    int px, py;  // mm, against an admissible spacing of 0.25 m
    const char* text;
    bool fails;
  } cases[] = {
      {1, 250, 250, " ≧ Px, Py", false},
      {2, 250, 250, " ≧ Px, Py", false},
      {1, 260, 250, " ＜ Px＝0.26m", true},
      {2, 250, 260, " ＜ Py＝0.26m", true},
      {1, 260, 300, " ＜ Px, Py", true},
  };
  // The spacing limit set in each case replaces the computed 0.323 m, without recalculating.
  hblocks::EnterAndCalculate(ShearValueCase(Connection::HeadedStud));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::to_string(c.mode));
    JointSpacingX = c.px;
    JointSpacingY = c.py;
    // 0.25 m prints as "0.250" under the three-decimal mask, as the first check of each case
    // expects.
    MaxConnectorSpacingX = 0.25;
    RecordedBlock sheet(c.mode);
    DrawStudSpacingCheck();
    const auto texts = sheet.Texts();
    EXPECT_TRUE(texts[2].text.ends_with(" ＝0.250 m")) << texts[2].text;
    // A single exceeding direction is named with its pitch in metres (260 mm reads "0.26m"). When
    // both exceed, no value is given.
    EXPECT_EQ(texts[3].text, c.text);
    EXPECT_EQ(texts[4].text, c.fails ? kVerdictNg : kVerdictOk);
    // As in the joint check, failure is red on screen only.
    EXPECT_EQ(texts[4].color, c.fails && c.mode == 1 ? clRed : TextColor);
    EXPECT_EQ(StudSpacingNG, c.fails ? 1 : 0);
  }
}

// Qix equal to Qx passes; the reaction printed whole, compared as computed; the X and Y slab checks
// set their own flags.
TEST(HorizontalStudSpacing, SlabShearVerdicts) {
  // ix and iy are the slab capacities and qx and qy the reactions. The X and Y failures are judged
  // separately.
  struct Case {
    int mode;
    double ix, qx, iy, qy;
    bool x_fails, y_fails;
  } cases[] = {
      {1, 2450, 2450, 1568, 1568, false, false},
      {2, 100, 100.4, 1568, 1000, true, false},
      {1, 2450, 392, 1000, 1000.2, false, true},
      {2, 10, 20, 10, 20, true, true},
  };
  // The recalculated spacing limit and the default pitches keep the spacing check passing, so
  // StudSpacingNG must stay 0 throughout.
  hblocks::EnterAndCalculate(ShearValueCase(Connection::HeadedStud));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.qx) + " " + std::to_string(c.qy));
    InterfaceCapacityX = c.ix;
    FrameReactionX = c.qx;
    InterfaceCapacityY = c.iy;
    FrameReactionY = c.qy;
    RecordedBlock sheet(c.mode);
    DrawStudSpacingCheck();
    const auto texts = sheet.Texts();
    EXPECT_EQ(texts[10].text, (c.x_fails ? " ＜Ｑx＝" : " ≧Ｑx＝") + Whole(c.qx) + " kN");
    EXPECT_EQ(texts[11].text, c.x_fails ? kVerdictNg : kVerdictOk);
    EXPECT_EQ(texts[16].text, (c.y_fails ? " ＜Ｑy＝" : " ≧Ｑy＝") + Whole(c.qy) + " kN");
    EXPECT_EQ(texts[17].text, c.y_fails ? kVerdictNg : kVerdictOk);
    // A failing verdict is bold on screen only.
    EXPECT_EQ(texts[17].bold, c.y_fails && c.mode == 1);
    EXPECT_EQ(SlabShearXNG, c.x_fails ? 1 : 0);
    EXPECT_EQ(SlabShearYNG, c.y_fails ? 1 : 0);
    EXPECT_EQ(StudSpacingNG, 0);
  }
}

// Studs at 400 mm along the deck with Q = 9600 kN: the pitch 0.4 m exceeds 0.323 m, Qx = 2400 kN
// passes Qix = 2450 kN, Qy = 1600 kN fails Qiy = (1/3) × 2.1 × 100 × 22.4 = 1568 kN.
TEST(HorizontalStudSpacing, WidePitchAndLargeShearFail) {
  FloorCase floor = ShearValueCase(Connection::HeadedStud);
  floor.shear_pitch_x = "400";
  floor.slab_shear = "  9600";
  hblocks::EnterAndCalculate(floor);
  // Q = 9600 kN over 4 and 6 frames gives Qx = 2400 kN and Qy = 1600 kN.
  ASSERT_EQ(FrameReactionX, 2400);
  ASSERT_EQ(FrameReactionY, 1600);
  ASSERT_EQ(InterfaceCapacityY, 1568);
  for (int mode : {1, 2}) {
    RecordedBlock sheet(mode);
    DrawStudSpacingCheck();
    const Strings texts = sheet.TextStrings();
    // Only X exceeds the limit: 0.4 m > 0.323 m. Py = 0.2 m stays within it, so the verdict names
    // Px alone.
    EXPECT_EQ(texts[3], " ＜ Px＝0.4m");
    EXPECT_EQ(texts[10], " ≧Ｑx＝2400 kN");
    EXPECT_EQ(texts[16], " ＜Ｑy＝1600 kN");
    const auto verdicts = sheet.Verdicts();
    // The three verdict marks come in drawing order: spacing, slab X, slab Y.
    ASSERT_EQ(verdicts.size(), 3u);
    EXPECT_EQ(verdicts[0].text, kVerdictNg);
    EXPECT_EQ(verdicts[1].text, kVerdictOk);
    EXPECT_EQ(verdicts[2].text, kVerdictNg);
    EXPECT_EQ(StudSpacingNG, 1);
    EXPECT_EQ(SlabShearXNG, 0);
    EXPECT_EQ(SlabShearYNG, 1);
  }
}

}  // namespace
