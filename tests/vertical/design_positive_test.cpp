// The design stage's heading and positive moment: the rows and their fractions on both devices, the
// verdicts against Fc/3, F/1.5 and 185 N/mm² with their display roundings, and the creep case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "sheet/closing.h"
#include "tests/vertical/calculation_part_fixture.h"

namespace {

using vsheet::RecordedSheet;
using vsheet::SlabCase;
using vsheet::Support;
using vsheet::Find;
using vsheet::Row;
using vsheet::TextRun;

// Three spans of 3000 mm, 100 mm of normal concrete Fc 21, W_DL 3018 + W_LL 3900 N/m² (printed 6920):
// M = 3² × 6918 / 8 = 7783 N·m; σc = 7783 / 3170 = 2.455 ≦ 7; σt = 7783 / 127 = 61.28 ≦ 156.67.
TEST(VerticalDesignPositive, RowsOnScreenAndPaper) {
  struct Case {
    int mode;
    int heading, title, moment, compression, tension, end;  // cursors relative to the start
    int drop;                                               // of the 1/8 fractions, px
    double left_l;                                          // mm below the baseline
  } cases[] = {
      {1, 12, 15, 22, 34, 46, 52, 0, 1.3},
      {2, 8, 10, 16, 24, 32, 36, 0, 1.0},
  };
  vsheet::EnterAndCalculate(SlabCase{});
  ASSERT_EQ(DesignMoment, 7783);
  for (Case& c : cases) {
    SCOPED_TRACE(c.mode);
    RecordedSheet sheet(c.mode);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::PositiveMoment);
    const int start = LineCursor;
    DrawDesignStagePositiveMoment();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const auto lines = vsheet::LinesFrom(sheet, first);
    const int pitch = c.mode == 1 ? 6 : 4;
    c.drop = vsheet::Px(pitch * (c.mode == 1 ? 0.9 : 1.0));

    ASSERT_EQ(texts[0].text, "***** 設　計　時 *****");
    EXPECT_EQ(texts[0].x1, ColumnX(70));
    EXPECT_EQ(texts[0].y1, Row(start + c.heading));
    EXPECT_EQ(texts[0].color, c.mode == 1 ? kScreenHeadingColor : clBlack);
    EXPECT_EQ(texts[1].text, "1)正曲げモーメント");
    EXPECT_EQ(texts[1].x1, ColumnX(10));
    EXPECT_EQ(texts[1].y1, Row(start + c.title));
    EXPECT_EQ(texts[1].color, TextColor);

    // M_TL = 1/8 ·L W_TL･Ld² = 1/8 × 6920 × 3² = 7783 N･m
    const size_t m = 2;
    EXPECT_EQ(TextRun(texts, m, 16), (std::vector<std::string>{" Ｍ", "TL", "＝", " 1 ", " 8", "L", "Ｗ", "TL", "･Ｌd", "2",
                                                            "＝", " 1 ", " 8", "×6920×3", "2", "＝7783 N･m"}));
    const int base = Row(start + c.moment);
    EXPECT_EQ(texts[m].x1, ColumnX(15));
    EXPECT_EQ(texts[m].y1, base);
    const CanvasRecord& one = texts[m + 3];
    EXPECT_EQ(one.x1, texts[m + 2].x2);
    EXPECT_EQ(one.y1, base - vsheet::Px(pitch / 2));
    EXPECT_EQ(texts[m + 4].x1, one.x1);
    EXPECT_EQ(texts[m + 4].y1, one.y1 + c.drop);
    EXPECT_TRUE(vsheet::HasLine(lines, one.x1, one.x2, vsheet::BarY(base)));
    // The left subscript of W stands at the bar's end, a little below the baseline.
    const CanvasRecord& left_l = texts[m + 5];
    EXPECT_EQ(left_l.x1, one.x2);
    EXPECT_EQ(left_l.y1, base + vsheet::Px(c.left_l));
    EXPECT_EQ(left_l.fontSize, 7);
    EXPECT_EQ(texts[m + 6].x1, left_l.x2);
    EXPECT_EQ(texts[m + 6].y1, base);
    EXPECT_EQ(texts[m + 6].fontSize, 10);
    EXPECT_EQ(texts[m + 13].x1, texts[m + 11].x2);
    EXPECT_EQ(texts[m + 15].y1, base);
    EXPECT_EQ(texts[m + 15].x1, texts[m + 14].x2);

    // 圧縮σ = M_TL / cZc = 7783 / 3170 × 10³/10³ = 2.455 ≦ Fc/3.0=7 N/mm²
    const size_t s = Find(texts, " 圧縮σ＝");
    EXPECT_EQ(TextRun(texts, s, 17),
              (std::vector<std::string>{" 圧縮σ＝", " Ｍ", "TL", " cＺc", "＝", " 7783 ", " 3170 ", "×", " 10", "3", " ",
                                        " 10", "3", " ", "＝2.455 ≦ Ｆc/3.0=7 N/mm", "2", kVerdictOk}));
    const int sbase = Row(start + c.compression);
    EXPECT_EQ(texts[s].y1, sbase);
    EXPECT_EQ(texts[s + 3].x1, texts[s + 1].x1);
    EXPECT_EQ(texts[s + 3].y1, texts[s + 1].y1 + vsheet::Px(pitch));
    // The bar under " Ｍ" reaches the end of its subscript, or of " cＺc" where that is wider.
    const int barEnd = std::max(texts[s + 2].x2, texts[s + 3].x2);
    EXPECT_TRUE(vsheet::HasLine(lines, texts[s].x2, barEnd, vsheet::BarY(sbase)));
    EXPECT_EQ(texts[s + 4].x1, barEnd);
    EXPECT_EQ(texts[s + 14].x1, texts[s + 10].x2);  // at the end of 10³
    EXPECT_EQ(texts[s + 14].y1, sbase);
    EXPECT_EQ(texts[s + 16].x1, ColumnX(c.mode == 1 ? 170 : 160));
    EXPECT_EQ(texts[s + 16].y1, sbase);

    // 引張σ: the shorter number indented by half the difference of the lengths.
    const size_t t = Find(texts, " 引張σ＝");
    EXPECT_EQ(TextRun(texts, t, 17),
              (std::vector<std::string>{" 引張σ＝", " Ｍ", "TL", " cＺt", "＝", " 7783 ", " 127 ", "×", " 10", "3", " ",
                                        " 10", "3", " ", "＝61.28 ≦ F/1.5=156.67 N/mm", "2", kVerdictOk}));
    EXPECT_EQ(texts[t].y1, Row(start + c.tension));
    EXPECT_EQ(texts[t + 6].x1, texts[t + 5].x1 + vsheet::Px(0.5));
    EXPECT_TRUE(vsheet::HasLine(lines, texts[t].x2, texts[t + 2].x2, vsheet::BarY(texts[t].y1)));

    EXPECT_EQ(LineCursor, start + c.end);
    EXPECT_EQ(DesignStageNG, 0);
    EXPECT_EQ(JudgeColumn, c.mode == 1 ? 170 : 160);
  }
}

// Each verdict compares the engine's value with its limit unrounded; only the printed figures are
// rounded. Fc 21 gives Fc/3 = 7; F = 235 gives F/1.5 = 156.666….
TEST(VerticalDesignPositive, VerdictsAgainstTheUnroundedLimits) {
  struct Case {
    double compression;
    double tension;
    int mode;
    const char* compression_text;
    const char* tension_text;
    bool compression_fails;
    bool tension_fails;
  } cases[] = {
      {7, 156.2412, 1, "＝7 ≦ Ｆc/3.0=7 N/mm", "＝156.24 ≦ F/1.5=156.67 N/mm", false, false},
      {7.001, 150.1234, 1, "＝7.001 ＞ Ｆc/3.0=7 N/mm", "＝150.1 ≦ F/1.5=156.67 N/mm", true, false},
      {6.999, 156.67, 1, "＝6.999 ≦ Ｆc/3.0=7 N/mm", "＝156.67 ＞ F/1.5=156.67 N/mm", false, true},
      // Exactly on the deck's limit 235 / 1.5 passes.
      {6.999, 235.0 / 1.5, 1, "＝6.999 ≦ Ｆc/3.0=7 N/mm", "＝156.67 ≦ F/1.5=156.67 N/mm", false, false},
      {7.001, 157.9, 2, "＝7.001 ＞ Ｆc/3.0=7 N/mm", "＝157.9 ＞ F/1.5=156.67 N/mm", true, true},
      {2.455, 155.6667, 2, "＝2.455 ≦ Ｆc/3.0=7 N/mm", "＝155.67 ≦ F/1.5=156.67 N/mm", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.compression_text) + " / " + c.tension_text);
    vsheet::EnterAndCalculate(SlabCase{});
    DesignCompStress = c.compression;
    DesignTensionStress = c.tension;
    RecordedSheet sheet(c.mode);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::PositiveMoment);
    DrawDesignStagePositiveMoment();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const bool red_allowed = c.mode == 1;
    for (auto [text, fails] : {std::pair{c.compression_text, c.compression_fails}, {c.tension_text, c.tension_fails}}) {
      const size_t r = Find(texts, text);
      const CanvasRecord& mark = texts[r + 2];
      EXPECT_EQ(mark.text, fails ? kVerdictNg : kVerdictOk) << text;
      EXPECT_EQ(mark.color, fails && red_allowed ? clRed : TextColor) << text;
      EXPECT_EQ(mark.bold, fails && red_allowed) << text;
      EXPECT_EQ(texts[r].color, TextColor);
    }
    EXPECT_EQ(DesignStageNG, c.compression_fails || c.tension_fails ? 1 : 0);
    EXPECT_EQ(CheckFailed, c.tension_fails ? 1 : 0);
    EXPECT_EQ(SheetCanvas->Font().Color(), TextColor);
    EXPECT_FALSE(SheetCanvas->Font().Bold());
  }
}

// A failure earlier on the sheet stays flagged when every check here passes.
TEST(VerticalDesignPositive, PassingBlockKeepsAnEarlierFailure) {
  vsheet::EnterAndCalculate(SlabCase{});
  RecordedSheet sheet(1);
  vsheet::DrawUpTo(sheet, vsheet::Section::PositiveMoment);
  DesignStageNG = 1;
  DrawDesignStagePositiveMoment();
  EXPECT_EQ(CheckFailed, 0);
  EXPECT_EQ(DesignStageNG, 1);
}

// W_LL = 8900 + 1000 = 9900 N/m² with the creep check, W_TL = 12918 N/m²: M = 12918 × 3² / 8 = 14533
// N·m; M_DL = 0.08 × 3018 × 3² = 2173 N·m (three spans), M_LL = 9900 × 3² / 8 = 11140 N·m;
// σ = 2.173 / 26.7 + 11.14 / 108 → 184.5 ≦ 185 with plug welds (cZt of n = 45 is 108).
TEST(VerticalDesignPositive, CreepCaseAddsTheBottomEdgeOfTheDeck) {
  SlabCase slab;
  slab.live = "8900";
  slab.creep = true;
  vsheet::EnterAndCalculate(slab);
  ASSERT_EQ(SuperimposedLoad, 9900);
  ASSERT_EQ(CreepCheckOn, 1);
  struct Case {
    int mode;
    int title, moments, stress, end;  // cursors relative to the start of the block
  } cases[] = {{1, 58, 67, 79, 85}, {2, 40, 46, 54, 58}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    RecordedSheet sheet(c.mode);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::PositiveMoment);
    const int start = LineCursor;
    DrawDesignStagePositiveMoment();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const auto lines = vsheet::LinesFrom(sheet, first);
    const int pitch = c.mode == 1 ? 6 : 4;
    const int h = vsheet::Px(pitch / 2);

    // The tension row names the n = 45 modulus; its bar reaches the end of that longer name.
    const size_t t = Find(texts, " 引張σ＝");
    EXPECT_EQ(TextRun(texts, t, 7), (std::vector<std::string>{" 引張σ＝", "    Ｍ", "TL", " cＺt(n=45) ", "＝", " 14533 ",
                                                           " 108 "}));
    const CanvasRecord& modulus = texts[t + 3];
    EXPECT_TRUE(vsheet::HasLine(lines, texts[t].x2, modulus.x2, vsheet::BarY(texts[t].y1)));
    EXPECT_EQ(texts[t + 4].x1, modulus.x2);
    // " 108 " is two bytes shorter than " 14533 ": indented by half of 2 mm.
    EXPECT_EQ(texts[t + 6].x1, texts[t + 5].x1 + vsheet::Px(1.0));
    // 14533 / 108 = 134.56…, far below the limit: four figures.
    EXPECT_TRUE(vsheet::HasStarting(texts, "＝134.6 ≦ F/1.5=156.67 N/mm"));

    const size_t title = Find(texts, "デッキプレート下縁の最大応力度");
    EXPECT_EQ(texts[title].x1, ColumnX(15));
    EXPECT_EQ(texts[title].y1, Row(start + c.title));

    // M_DL with the three-span coefficient drawn from the bottom up; M_LL on the same line at 90 mm.
    const size_t d = title + 1;
    EXPECT_EQ(TextRun(texts, d, 24),
              (std::vector<std::string>{" Ｍ", "DL", "＝", " 100 ", "   8  ", "Ｗ", "DL", "･Ｌd", "2", "＝2173 N･m", " Ｍ",
                                        "LL", "＝", " 1 ", " 8", "Ｗ", "LL", "･Ｌd", "2", "＝11140 N･m", " ", " Ｍ", "DL",
                                        " Ｚte"}));
    const int base = Row(start + c.moments);
    EXPECT_EQ(texts[d].y1, base);
    EXPECT_EQ(texts[d + 3].y1, base + h);
    EXPECT_EQ(texts[d + 4].y1, base + h - vsheet::Px(pitch));
    EXPECT_EQ(texts[d + 4].x1, texts[d + 3].x1);
    EXPECT_TRUE(vsheet::HasLine(lines, texts[d + 3].x1, texts[d + 3].x2, vsheet::BarY(base)));
    EXPECT_EQ(texts[d + 5].x1, texts[d + 3].x2);
    EXPECT_EQ(texts[d + 10].x1, ColumnX(90));
    EXPECT_EQ(texts[d + 10].y1, base);
    EXPECT_EQ(texts[d + 14].y1, texts[d + 13].y1 + vsheet::Px(pitch));  // 1/8 at a full pitch

    // σ = M_DL / Zte + M_LL / cZt = 2173 / 26.7 × 10³/10³ + 11140 / 108 × 10³/10³ = 184.5 ≦ 185 N/mm²
    const size_t s = d + 20;
    EXPECT_EQ(texts[s].y1, Row(start + c.stress));
    EXPECT_EQ(TextRun(texts, s + 4, 28),
              (std::vector<std::string>{"＋", "     Ｍ", "LL", " ", " cＺt(n=45) ", "＝", " 2173 ", " 26.7 ", "×", " 10",
                                        "3", " ", " 10", "3", " ", "＋", " 11140 ", " 108 ", "×", " 10", "3", " ", " 10",
                                        "3", " ", "＝184.5 ≦ 185 N/mm", "2", kVerdictOk}));
    // The second bar runs from the numerator's start to the end of the longer denominator.
    EXPECT_TRUE(vsheet::HasLine(lines, texts[s + 5].x1, texts[s + 8].x2, vsheet::BarY(texts[s].y1)));
    EXPECT_EQ(texts[s + 9].x1, texts[s + 8].x2);
    EXPECT_EQ(texts[s + 31].y1, texts[s].y1);
    EXPECT_EQ(texts[s + 31].x1, vsheet::AfterShown(texts[s + 30], ColumnX(c.mode == 1 ? 170 : 160)));
    EXPECT_EQ(LineCursor, start + c.end);
    EXPECT_EQ(DesignStageNG, 0);
  }
}

// The bottom-edge stress is printed with four figures and judged as it is: 185.04 prints as 185 and
// still fails.
TEST(VerticalDesignPositive, BottomEdgeStressAtAndAbove185) {
  SlabCase slab;
  slab.live = "8900";
  slab.creep = true;
  for (auto [stress, text, fails] : {std::tuple{185.0, "＝185 ≦ 185 N/mm", false},
                                     std::tuple{185.04, "＝185 ＞ 185 N/mm", true}}) {
    SCOPED_TRACE(text);
    vsheet::EnterAndCalculate(slab);
    CreepBottomStress = stress;
    RecordedSheet sheet(2);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::PositiveMoment);
    DrawDesignStagePositiveMoment();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const size_t r = Find(texts, text);
    EXPECT_EQ(texts[r + 2].text, fails ? kVerdictNg : kVerdictOk);
    EXPECT_EQ(DesignStageNG, fails ? 1 : 0);
  }
}

// The modulus of the creep case follows the connection, and the dead-load coefficient the support.
TEST(VerticalDesignPositive, CreepTextsFollowConnectionAndSupport) {
  struct Case {
    vsheet::Connection connection;
    Support support;
    const char* modulus;
    const char* coefficient_numerator;
    const char* coefficient_denominator;
  } cases[] = {
      {vsheet::Connection::HeadedStud, Support::ThreeSpan, " cＺt(n=15)", "   8  ", " 100 "},
      {vsheet::Connection::ShotPin, Support::TwoSpan, " cＺt(n=45) ", "   9", " 128 "},
      {vsheet::Connection::PlugWeld, Support::Simple, " cＺt(n=45) ", " 1", " 8 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modulus + std::string(c.coefficient_numerator));
    SlabCase slab;
    slab.live = "8900";
    slab.creep = true;
    slab.connection = c.connection;
    slab.support = c.support;
    vsheet::EnterAndCalculate(slab);
    RecordedSheet sheet(1);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::PositiveMoment);
    DrawDesignStagePositiveMoment();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const size_t t = Find(texts, " 引張σ＝");
    EXPECT_EQ(texts[t + 3].text, c.modulus);
    const size_t d = Find(texts, "デッキプレート下縁の最大応力度") + 1;
    EXPECT_EQ(texts[d + 3].text, c.coefficient_denominator);
    EXPECT_EQ(texts[d + 4].text, c.coefficient_numerator);
    EXPECT_EQ(texts[d + 28].text, c.modulus);
  }
}

// Exactly 9800 N/m² is not the creep case even with the creep check chosen; above 100 mm of concrete
// a note says that the excess is carried as load.
TEST(VerticalDesignPositive, CreepThresholdAndThickSlabNote) {
  const std::string note = "合成スラブとしての認定範囲は１００mm迄です。超過分を積載荷重として計算します。";
  struct Case {
    int thickness;
    const char* live;
    bool note;
    bool creep;
  } cases[] = {{100, "8800", false, false}, {101, "2900", true, false}, {100, "8801", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.thickness) + " " + c.live);
    SlabCase slab;
    slab.thickness = c.thickness;
    slab.live = c.live;
    slab.creep = true;
    vsheet::EnterAndCalculate(slab);
    RecordedSheet sheet(1);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::PositiveMoment);
    const int start = LineCursor;
    DrawDesignStagePositiveMoment();
    const auto texts = vsheet::TextsFrom(sheet, first);
    EXPECT_EQ(vsheet::Has(texts, note), c.note);
    EXPECT_EQ(vsheet::Has(texts, "デッキプレート下縁の最大応力度"), c.creep);
    EXPECT_EQ(texts[Find(texts, " 引張σ＝") + 1].text, c.creep ? "    Ｍ" : " Ｍ");
    // The note takes a line and a half pitch: the moment row moves down 9 mm.
    const int moment_row = Row(start + (c.note ? 31 : 22));
    EXPECT_EQ(texts[Find(texts, " Ｍ")].y1, moment_row);
    if (c.note) {
      EXPECT_EQ(texts[Find(texts, note)].x1, ColumnX(15));
      EXPECT_EQ(texts[Find(texts, note)].y1, Row(start + 22));
    }
  }
}
}  // namespace
