// The strength blocks: the ultimate shear strength of one headed stud, and the allowable horizontal
// shear of the slab with plug welds judged against the design shear Qd.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/calc_input.h"
#include "engine/horizontal_values.h"
#include "engine/shared_state.h"
#include "engine/stud_strength.h"
#include "horizontal/blocks.h"
#include "horizontal/sheet_flags.h"
#include "platform/text.h"
#include "sheet/output.h"
#include "tests/horizontal/blocks_fixture.h"
#include "tests/support/ink_layout.h"
#include "sheet/sheet_frame.h"

namespace {

using hblocks::Connection;
using hblocks::FloorCase;
using hblocks::Px;
using hblocks::RecordedBlock;
using hblocks::Row;
using hblocks::TextRun;
using Strings = std::vector<std::string>;

std::string F(double v) { return FloatToStr(v); }

bool Screen() { return SheetOutputMode == 1; }

// A small text after a record: superscripts 1 mm right and 0.8 mm up on screen, 0.28 mm up on paper;
// subscripts on the line's own y, 1.1 mm (screen) or 1.0 mm (paper) down.
void ExpectSup(const CanvasRecord& base, int baseline, const CanvasRecord& sup, const std::string& text, int size) {
  EXPECT_EQ(sup.text, text);
  EXPECT_EQ(sup.fontSize, size);
  EXPECT_EQ(sup.x1, base.x2 + Px(Screen() ? 1.0 : 0.0));
  EXPECT_EQ(sup.y1, baseline - Px(Screen() ? 0.8 : 0.28));
}
void ExpectSub(const CanvasRecord& base, int row, const CanvasRecord& sub, const std::string& text) {
  EXPECT_EQ(sub.text, text);
  EXPECT_EQ(sub.fontSize, 7);
  EXPECT_EQ(sub.x1, base.x2);
  EXPECT_EQ(sub.y1, row + Px(Screen() ? 1.1 : 1.0));
}

// The root sign raised r mm above the row, its radicand right after the sign's end, and the vinculum
// from b mm before the sign's end (never before its middle) to e mm after it, or on to the radicand's
// end where that reaches further, c mm below the row.
struct RootShape {
  double b, c, e;
};
void ExpectRoot(const RecordedBlock& sheet, const CanvasRecord& before, const CanvasRecord& sign, const CanvasRecord& radicand,
                int row, RootShape s, int radicandEnd) {
  EXPECT_EQ(sign.text, RootSignText);
  EXPECT_EQ(sign.x1, before.x2);
  EXPECT_EQ(sign.y1, row - Px(Screen() ? 0.4 : 0.2));
  EXPECT_EQ(radicand.x1, sign.x2);
  EXPECT_EQ(radicand.y1, row);
  const int y = row + Px(s.c);
  const int from = std::max(sign.x2 - Px(s.b), (sign.x1 + sign.x2) / 2);
  EXPECT_TRUE(hblocks::HasLine(sheet.Lines(), from, std::max(sign.x2 + Px(s.e), radicandEnd), y))
      << "vinculum at " << y << " from " << from;
}

// Where a text drawn at x ends in the base font.
int EndOf(RecordedBlock& sheet, int x, const std::string& text) {
  SetFontSize(BaseFontSize);
  return x + sheet.Canvas().TextWidth(text);
}

std::string AlphaText() { return StudRibFactor == 1 ? "1.0" : FormatFloat("0.####", StudRibFactor); }

// 16-mm studs welded through the deck, normal concrete Fc 21: sca = 201.1 mm², α = 1.
TEST(HorizontalStudStrength, LinesOnBothDevices) {
  FloorCase floor;
  floor.connection = Connection::HeadedStud;
  hblocks::EnterAndCalculate(floor);
  ASSERT_EQ(StudArea, 201.1);
  ASSERT_EQ(StudRibFactor, 1);
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    RecordedBlock sheet(mode);
    const int start = LineCursor;
    DrawStudStrength();
    const auto texts = sheet.Texts();
    const int p = mode == 1 ? 6 : 4;
    const int half = Px(p / 2);

    // sca = 201.1 mm²,  Ec = 3.35x10⁴ x (γ/24)² x (Fc/60)^(1/3) = Ec x10⁴ N/mm²
    const std::string ec = FormatFloat("0.####", StudConcreteEc * 1e-4);
    EXPECT_EQ(ec, "2.1682");
    EXPECT_EQ(TextRun(texts, 0, 22),
              (Strings{" 軸部断面積 sc", "a", " ＝" + FormatFloat("####0.###", StudArea) + " mm", "2", ",  Ｅc＝3.35x10", "4",
                       " x ", "(", "γ", "24", ")", "2", " x ", "(", "Fc", "60", ")", "1/3", "＝" + ec + " x10", "4",
                       " N/mm", "2"}));
    const int row1 = Row(start + p);
    EXPECT_EQ(texts[0].x1, ColumnX(15));
    EXPECT_EQ(texts[0].y1, row1);
    EXPECT_EQ(texts[1].fontSize, 13);
    EXPECT_EQ(texts[1].x1, texts[0].x2);
    EXPECT_EQ(texts[1].y1, row1 - Px(mode == 1 ? 1.5 : 1.0));
    // Every main piece of the line stands on the line's y.
    for (size_t i : {2u, 4u, 6u, 7u, 12u, 13u, 18u, 20u}) {
      EXPECT_EQ(texts[i].y1, row1) << texts[i].text;
      EXPECT_EQ(texts[i].x1, texts[i - 1].x2) << texts[i].text;
    }
    for (size_t i : {3u, 5u, 11u, 17u, 19u, 21u}) ExpectSup(texts[i - 1], row1, texts[i], texts[i].text, 7);
    // (γ/24) and (Fc/60): parentheses at 14 pt, the bar at 0.47 of a pitch and the closing
    // parenthesis after the wider of numerator and denominator.
    for (size_t n : {8u, 14u}) {
      EXPECT_EQ(texts[n - 1].fontSize, 14);
      EXPECT_EQ(texts[n + 2].fontSize, 14);
      EXPECT_EQ(texts[n].fontSize, 10);
      EXPECT_EQ(texts[n].y1, row1 - half);
      EXPECT_EQ(texts[n + 1].x1, texts[n].x1);
      EXPECT_EQ(texts[n + 1].y1, row1 - half + Px(p));
      const int end = std::max(texts[n].x2, texts[n + 1].x2);
      EXPECT_EQ(texts[n + 2].x1, end);
      EXPECT_TRUE(hblocks::HasLine(sheet.Lines(), texts[n].x1, end, row1 + Px(p * 0.47)));
    }

    // qs1 = 0.5･sca√(Fc・Ec) = qs1 kN, half a pitch further down on paper.
    const int row2 = Row(start + p + (mode == 1 ? 0 : p / 2) + p);
    EXPECT_EQ(TextRun(texts, 22, 6),
              (Strings{" ｑ", "S1", "＝0.5･sc", "a", RootSignText, "Fc・Ec＝" + F(StudBaseStrength) + " kN"}));
    EXPECT_EQ(texts[22].y1, row2);
    ExpectSub(texts[22], row2, texts[23], "S1");
    EXPECT_EQ(texts[24].x1, texts[23].x2);
    EXPECT_EQ(texts[24].y1, row2);
    EXPECT_EQ(texts[25].fontSize, 13);
    ExpectRoot(sheet, texts[25], texts[26], texts[27], row2, mode == 1 ? RootShape{2.5, 0, 9.5} : RootShape{1, 0.1, 8.5},
               EndOf(sheet, texts[27].x1, "Fc・Ec"));

    // nd = 1,  bd = 140mm,  Hd = 50mm → α = 1.0
    EXPECT_EQ(TextRun(texts, 28, 8),
              (Strings{" ｎ", "d", "＝1,  ｂ", " d", "＝" + F(StudRibWidth) + "mm,  Ｈ", "d", "＝" + F(StudRibHeight) + "mm",
                       " → α＝1.0"}));
    EXPECT_EQ(texts[32].text, "＝140mm,  Ｈ");
    const int cursor3 = start + p + (mode == 1 ? 0 : p / 2) + 2 * p;
    EXPECT_EQ(texts[28].y1, Row(cursor3));
    ExpectSub(texts[28], Row(cursor3), texts[29], "d");
    ExpectSub(texts[30], Row(cursor3), texts[31], " d");
    EXPECT_EQ(texts[35].x1, texts[34].x2);
    EXPECT_EQ(texts[35].y1, Row(cursor3));

    // q = α・qs1 = 1.0 x qs1 = q kN
    EXPECT_EQ(TextRun(texts, 36, 4),
              (Strings{"スタッドの終局せん断耐力(１本当たり) ｑ＝", "α・ｑ", "S1",
                       "＝1.0x" + F(StudBaseStrength) + "＝" + F(ConnectorStrength) + " kN"}));
    EXPECT_EQ(texts[36].y1, Row(cursor3 + p));
    EXPECT_EQ(texts.size(), 40u);
    EXPECT_EQ(LineCursor, cursor3 + p);
    // The block judges nothing and hands the sheet back through the pen.
    EXPECT_EQ(JudgeColumn, 0);
    EXPECT_EQ(SectionEndCursor, -1);
    EXPECT_EQ(SheetCanvas->PenPos().x, texts[39].x2);
    EXPECT_EQ(SheetCanvas->Font().Size(), BaseFontSize);
  }
}

// The α line and the last line follow the stud's placement, two studs per rib, and the rib factor.
TEST(HorizontalStudStrength, PlacementRowsAndFactor) {
  struct Case {
    const char* name;
    bool two_rows;
    bool through_deck;
    double alpha;  // 0: as the engine left it
    const char* alpha_text;
  } cases[] = {
      {"through, one", false, true, 0, "1.0"},
      {"through, two", true, true, 0, nullptr},
      {"flange", false, false, 0, nullptr},
      {"0.85", false, true, 0.85, "0.85"},
      {"0.84999", false, true, 0.84999, "0.85"},
      {"0.61234", false, true, 0.61234, "0.6123"},
  };
  for (const Case& c : cases) {
    FloorCase floor;
    floor.connection = Connection::HeadedStud;
    floor.two_rows = c.two_rows;
    floor.through_deck = c.through_deck;
    hblocks::EnterAndCalculate(floor);
    if (c.alpha != 0) StudRibFactor = c.alpha;
    for (int mode : {1, 2}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(mode));
      RecordedBlock sheet(mode);
      const int start = LineCursor;
      DrawStudStrength();
      const Strings texts = sheet.TextStrings();
      const Strings last(texts.end() - 4, texts.end());
      if (c.through_deck) {
        ASSERT_EQ(texts.size(), 40u);
        EXPECT_EQ(texts[30], c.two_rows ? "＝2,  ｂ" : "＝1,  ｂ");
        EXPECT_EQ(texts[35], " → α＝" + AlphaText());
        if (c.alpha_text != nullptr) {
          EXPECT_EQ(AlphaText(), c.alpha_text);
        }
        EXPECT_EQ(last, (Strings{"スタッドの終局せん断耐力(１本当たり) ｑ＝", "α・ｑ", "S1",
                                 "＝" + AlphaText() + "x" + F(StudBaseStrength) + "＝" + F(ConnectorStrength) + " kN"}));
      } else {
        // No α line: the strength line follows the qs1 line.
        ASSERT_EQ(texts.size(), 32u);
        EXPECT_EQ(last, (Strings{"スタッドの終局せん断耐力(１本当たり) ｑ＝", "ｑ", "S1",
                                 "＝" + F(StudBaseStrength) + " → " + F(ConnectorStrength) + " kN"}));
        const int p = LinePitch;
        EXPECT_EQ(sheet.Texts()[28].y1, Row(start + p + (mode == 1 ? 0 : p / 2) + 2 * p));
        EXPECT_EQ(LineCursor, start + p + (mode == 1 ? 0 : p / 2) + 2 * p);
      }
    }
  }
}

// Every value of the block for other designs, worked out from the inputs: sca by the diameter (13: 132.7,
// 16: 201.1, 19: 283.5 mm²), Ec = 33500 × (γ/24)² × (Fc/60)^(1/3), qs1 = 0.5 × sca × √(Fc × Ec) to five
// figures, α = 0.85 × (bd/hd) × (L/hd − 1) capped at 1.0, and q = α × qs1 as the strength field's mask
// keeps it (two decimals, cut). A 75-mm deck with 19-mm studs, and lightweight class 2 concrete of Fc 18
// (outside the range of application, drawn all the same).
TEST(HorizontalStudStrength, ValuesOfOtherDesigns) {
  struct Case {
    int deck;
    int concrete;
    int fc_index;
    int diameter_index;
    const char* area;
    const char* ec;    // × 10⁴
    const char* qs1;
    const char* rib;   // bd, hd
    const char* height;
    const char* q;
  } cases[] = {
      // Normal γ 23, Fc 24: Ec = 33500 × (23/24)² × 0.4^(1/3) = 22669; qs1 = 0.5 × 283.5 × √(24 × 22669)
      // = 104.55 kN; L 130 in a 145 × 75 rib: α = 0.85 × 1.933 × 0.733 = 1.205 → 1.0; q = 104.55.
      {75, 0, 2, 2, "283.5", "2.2669", "104.55", "145", "75", "104.55"},
      // Lightweight 2 γ 17, Fc 18: Ec = 33500 × (17/24)² × 0.3^(1/3) = 11252; qs1 = 0.5 × 201.1 ×
      // √(18 × 11252) = 45.251 kN; L 120 in 140 × 50: α = 3.33 → 1.0; q = 45.25.
      {50, 2, 0, 1, "201.1", "1.1252", "45.251", "140", "50", "45.25"},
      // Lightweight 1 γ 19, Fc 21: Ec = 33500 × (19/24)² × 0.35^(1/3) = 14796; qs1 = 0.5 × 132.7 ×
      // √(21 × 14796) = 36.985 kN; α 1.0; q = 36.98.
      {50, 1, 1, 0, "132.7", "1.4796", "36.985", "140", "50", "36.98"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.deck) + " " + std::to_string(c.concrete));
    FloorCase floor;
    floor.connection = Connection::HeadedStud;
    floor.deck = c.deck;
    floor.concrete = c.concrete;
    floor.fc_index = c.fc_index;
    floor.diameter_index = c.diameter_index;
    floor.range_warning = c.concrete == 2 && c.fc_index == 0;
    hblocks::EnterAndCalculate(floor);
    RecordedBlock sheet(2);
    DrawStudStrength();
    const Strings texts = sheet.TextStrings();
    ASSERT_GE(texts.size(), 36u);
    EXPECT_EQ(texts[2], std::string(" ＝") + c.area + " mm");
    EXPECT_EQ(texts[18], std::string("＝") + c.ec + " x10");
    EXPECT_EQ(texts[27], std::string("Fc・Ec＝") + c.qs1 + " kN");
    EXPECT_EQ(texts[32], std::string("＝") + c.rib + "mm,  Ｈ");
    EXPECT_EQ(texts[34], std::string("＝") + c.height + "mm");
    EXPECT_EQ(texts[35], " → α＝1.0");
    EXPECT_EQ(texts.back(), std::string("＝1.0x") + c.qs1 + "＝" + c.q + " kN");
  }
  // Hand check of the 75-mm deck's rib: bd = 145, Hd = 75.
  FloorCase deep;
  deep.connection = Connection::HeadedStud;
  deep.deck = 75;
  hblocks::EnterAndCalculate(deep);
  RecordedBlock sheet(1);
  DrawStudStrength();
  EXPECT_EQ(sheet.TextStrings()[32], "＝145mm,  Ｈ");
  EXPECT_EQ(sheet.TextStrings()[34], "＝75mm");
}

// Plug welds with the start-up values: Qdx = ½ × 0.2 × 4820 × 7.5 = 3615 N/m, Qdy = 3856 N/m = Qd;
// q1 + q2' + q2'' far above it.
TEST(HorizontalPlugWeldCapacity, LinesOnBothDevices) {
  hblocks::EnterAndCalculate(FloorCase{});
  ASSERT_EQ(DesignShearX, 3615);
  ASSERT_EQ(DesignShear, 3856);
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    RecordedBlock sheet(mode);
    const int start = LineCursor;
    DrawPlugWeldCapacity();
    const auto texts = sheet.Texts();
    const auto lines = sheet.Lines();
    const int p = mode == 1 ? 6 : 4;
    const int half = Px(p / 2);

    const int c1 = start + p;
    EXPECT_EQ(TextRun(texts, 0, 7),
              (Strings{"Ｘ方向 Ｑdx＝Ｃi･Ｗ", "F", "･Ｌx/2＝" + F(DesignShearX) + " N/m", "Ｙ方向 Ｑdy＝Ｃi･Ｗ", "F",
                       "･Ｌy/2＝" + F(DesignShearY) + " N/m", "  Ｑd＝max〔Ｑdx, Ｑdy〕＝" + F(DesignShear) + " N/m"}));
    EXPECT_EQ(texts[0].x1, ColumnX(15));
    EXPECT_EQ(texts[0].y1, Row(c1));
    ExpectSub(texts[0], Row(c1), texts[1], "F");
    EXPECT_EQ(texts[2].x1, texts[1].x2);
    EXPECT_EQ(texts[2].y1, Row(c1));
    EXPECT_EQ(texts[3].y1, Row(c1 + p));
    EXPECT_EQ(texts[6].x1, ColumnX(95));
    EXPECT_EQ(texts[6].y1, Row(c1 + p));

    // Zw, t, S' and q1 = 161･Zw･t･100 / b･Ld, 1.3 pitches below a small gap.
    const int c2 = c1 + p + (mode == 1 ? p / 2 : 2 * p / 3);
    const int c3 = static_cast<int>(std::trunc(c2 + p * 1.3));
    const std::string t = F(PlateThicknessCode / 10.0);
    EXPECT_EQ(t, "1.2");
    EXPECT_EQ(TextRun(texts, 7, 7),
              (Strings{"   Ｚw＝" + F(PlugWeldZw) + ", d＝540, t＝" + t + ", ｂ＝600, S'＝" + F(PlugWeldConcreteDepth), "ｑ", "1",
                       "＝", " 161･Ｚw･ｔ･100 ", "       b･Ｌd", "＝" + F(PlugWeldQ1) + " N/m"}));
    const int r3 = Row(c3);
    EXPECT_EQ(texts[7].y1, r3);
    EXPECT_EQ(texts[8].x1, ColumnX(mode == 1 ? 110 : 90));
    EXPECT_EQ(texts[8].y1, r3);
    ExpectSub(texts[8], r3, texts[9], "1");
    EXPECT_EQ(texts[10].x1, texts[9].x2);
    EXPECT_EQ(texts[10].y1, r3);
    EXPECT_EQ(texts[11].x1, texts[10].x2);
    EXPECT_EQ(texts[11].y1, r3 - half);
    EXPECT_EQ(texts[12].x1, texts[11].x1);
    EXPECT_EQ(texts[12].y1, r3 - half + Px(p));
    EXPECT_TRUE(hblocks::HasLine(
        lines, texts[11].x1, texts[11].x2,
        r3 + static_cast<int>(std::trunc(std::fabs(texts[11].fontHeight * FractionBarFactor)))));
    EXPECT_EQ(texts[13].x1, texts[11].x2);
    EXPECT_EQ(texts[13].y1, r3);

    // q2' = 0.551･S'･√γ³･Fc and q2'' = 1470√(10･b/d･t).
    const int c4 = c3 + (mode == 1 ? p / 2 : 2 * p / 3) + p;
    const int r4 = Row(c4);
    EXPECT_EQ(TextRun(texts, 14, 12),
              (Strings{"   ｑ", "2", "'＝0.551･Ｓ'･", RootSignText, "γ", "3", "･Ｆc＝" + F(PlugWeldQ2) + " N/m", "ｑ", "2",
                       "''＝1470", RootSignText, "10･ｂ/ｄ･ｔ＝ " + F(PlugWeldQ3) + " N/m"}));
    EXPECT_EQ(texts[14].y1, r4);
    ExpectSub(texts[14], r4, texts[15], "2");
    // √(γ³･Fc): the vinculum over γ, its exponent and "･Ｆc".
    ExpectRoot(sheet, texts[16], texts[17], texts[18], r4, mode == 1 ? RootShape{2.5, 0, 9.5} : RootShape{1, -0.05, 8.5},
               EndOf(sheet, texts[20].x1, "･Ｆc"));
    EXPECT_EQ(texts[19].fontSize, 6);
    EXPECT_EQ(texts[19].x1, std::max(texts[17].x2 + Px(mode == 1 ? 1.0 : 1.3), texts[18].x2));
    // Raised (on paper a little lowered), and under the vinculum: on screen, where its raised place
    // puts its ink on the bar, it comes down to just clear below the bar.
    const int raised = r4 - Px(mode == 1 ? 0.6 : -0.3);
    const double exponentTop = kztest::TextInk(texts[19], mode == 1 ? 96 : 600).front().top;
    const int vinculum = r4 + Px(mode == 1 ? 0 : -0.05);
    EXPECT_GT(exponentTop, vinculum + 1);
    if (mode == 1) {
      EXPECT_GT(texts[19].y1, raised);
      EXPECT_LE(exponentTop, vinculum + 3);
    } else {
      EXPECT_EQ(texts[19].y1, raised);
    }
    EXPECT_EQ(texts[20].x1, texts[19].x2);
    EXPECT_EQ(texts[20].y1, r4);
    EXPECT_EQ(texts[20].fontSize, 10);
    EXPECT_EQ(texts[21].x1, ColumnX(mode == 1 ? 100 : 80));
    EXPECT_EQ(texts[21].y1, r4);
    ExpectRoot(sheet, texts[23], texts[24], texts[25], r4, mode == 1 ? RootShape{2.5, 0, 16.5} : RootShape{1, 0.05, 13},
               EndOf(sheet, texts[25].x1, "10･ｂ/ｄ･ｔ"));

    // q1 + q2' + q2'' ≧ Qd
    const int r5 = Row(c4 + p);
    EXPECT_EQ(TextRun(texts, 26, 9),
              (Strings{"合成スラブの許容水平せん断耐力  ｑ", "1", "+ｑ", "2", "'+ｑ", "2", "''＝" + F(PlugWeldCapacity) + " N/m",
                       " ≧Ｑd＝" + F(DesignShear) + "N/m", kVerdictOk}));
    EXPECT_EQ(PlugWeldCapacity, PlugWeldQ1 + PlugWeldQ2 + PlugWeldQ3);
    EXPECT_EQ(texts[26].y1, r5);
    EXPECT_EQ(texts[33].x1, texts[32].x2);
    EXPECT_EQ(texts[33].y1, r5);
    EXPECT_EQ(texts[34].x1, ColumnX(mode == 1 ? 175 : 160));
    EXPECT_EQ(texts[34].y1, r5);
    EXPECT_EQ(texts.size(), 35u);
    EXPECT_EQ(LineCursor, c4 + p);
    EXPECT_EQ(JudgeColumn, mode == 1 ? 175 : 160);
    EXPECT_EQ(SectionEndCursor, -1);
    EXPECT_EQ(PlugWeldShearNG, 0);
    EXPECT_EQ(SheetCanvas->Font().Size(), BaseFontSize);
  }
}

// A capacity equal to Qd passes; below it fails with " ＜Ｑd＝", red and bold on screen only.
TEST(HorizontalPlugWeldCapacity, Verdicts) {
  struct Case {
    int mode;
    double below;  // Qd − capacity
  } cases[] = {{1, 0}, {2, 0}, {1, 0.5}, {2, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.below));
    hblocks::EnterAndCalculate(FloorCase{});
    PlugWeldCapacity = DesignShear - c.below;
    RecordedBlock sheet(c.mode);
    DrawPlugWeldCapacity();
    const auto texts = sheet.Texts();
    const bool fails = c.below > 0;
    const size_t r = texts.size() - 2;
    EXPECT_EQ(texts[r - 1].text, "''＝" + F(PlugWeldCapacity) + " N/m");
    EXPECT_EQ(texts[r].text, (fails ? " ＜Ｑd＝" : " ≧Ｑd＝") + F(DesignShear) + "N/m");
    EXPECT_EQ(texts[r + 1].text, fails ? kVerdictNg : kVerdictOk);
    EXPECT_EQ(texts[r + 1].color, fails && c.mode == 1 ? clRed : TextColor);
    EXPECT_EQ(texts[r + 1].bold, fails && c.mode == 1);
    EXPECT_EQ(texts[r].color, TextColor);
    EXPECT_EQ(PlugWeldShearNG, fails ? 1 : 0);
    EXPECT_EQ(CheckFailed, fails ? 1 : 0);
    EXPECT_EQ(SheetCanvas->Font().Color(), TextColor);
    EXPECT_FALSE(SheetCanvas->Font().Bold());
  }
}

// Long beams and Ci 1.0: Qdy = ½ × 1.0 × 4820 × 12 = 28920 N/m is above the capacity of a 1.0-mm
// plate's welds; the thickness is printed "t＝1".
TEST(HorizontalPlugWeldCapacity, LongBeamsOnAThinPlateFail) {
  FloorCase floor;
  floor.plate_index = 0;
  floor.ci = "1.000";
  floor.span_y = "12000";
  hblocks::EnterAndCalculate(floor);
  ASSERT_EQ(PlateThicknessCode, 10);
  ASSERT_EQ(DesignShearY, 28920);
  ASSERT_LT(PlugWeldCapacity, DesignShear);
  for (int mode : {1, 2}) {
    RecordedBlock sheet(mode);
    DrawPlugWeldCapacity();
    const Strings texts = sheet.TextStrings();
    EXPECT_EQ(texts[7], "   Ｚw＝" + F(PlugWeldZw) + ", d＝540, t＝1, ｂ＝600, S'＝" + F(PlugWeldConcreteDepth));
    EXPECT_EQ(texts[6], "  Ｑd＝max〔Ｑdx, Ｑdy〕＝28920 N/m");
    EXPECT_EQ(texts[texts.size() - 2], " ＜Ｑd＝28920N/m");
    EXPECT_EQ(texts.back(), kVerdictNg);
    EXPECT_EQ(PlugWeldShearNG, 1);
  }
}

}  // namespace
