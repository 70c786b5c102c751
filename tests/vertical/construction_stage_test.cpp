// The construction stage: formula rows, fractions, the stress and deflection verdicts with their
// flag, shoring on the half span, the support types and the cantilever sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "platform/text.h"
#include "tests/vertical/slab_case_fixture.h"
#include "vertical/construction_stage.h"

namespace {

using vsheet::Px;
using vsheet::RecordedSheet;
using vsheet::SlabCase;
using vsheet::Support;

int Row(int cursor) { return OriginY + Px(cursor); }

// Text records only, in drawing order.
std::vector<CanvasRecord> TextRecords(const RecordedSheet& sheet) {
  std::vector<CanvasRecord> out;
  for (const CanvasRecord& r : sheet.Records())
    if (r.kind == CanvasRecord::Text) out.push_back(r);
  return out;
}

// Index of the first text record equal to text at or after from.
size_t Find(const std::vector<CanvasRecord>& texts, const std::string& text, size_t from = 0) {
  for (size_t i = from; i < texts.size(); ++i)
    if (texts[i].text == text) return i;
  ADD_FAILURE() << "no text \"" << text << "\"";
  return texts.size() - 1;
}

std::vector<std::string> TextsBetween(const std::vector<CanvasRecord>& texts, size_t first, size_t count) {
  std::vector<std::string> out;
  for (size_t i = first; i < first + count && i < texts.size(); ++i) out.push_back(texts[i].text);
  return out;
}

// Fraction bars: lines drawn at or below the baseline, from left to right.
std::vector<CanvasRecord> BarsOn(const RecordedSheet& sheet, int baseline_y) {
  std::vector<CanvasRecord> out;
  for (const CanvasRecord& r : sheet.Lines())
    if (r.y1 == r.y2 && r.y1 >= baseline_y && r.y1 <= baseline_y + Px(2)) out.push_back(r);
  return out;
}

void DrawStage(RecordedSheet& sheet) {
  sheet.BeginCalculationPart();
  DrawConstructionStage();
}

// Three spans of 3000 mm, W = 3018 N/m² (printed 3020) + 1470 N/m²: M = 0.1 × 3² × 4488 = 4039 N·m,
// kept as 4.04 kN·m; σ = 4.04 / 26.3 × 10³ = 153.6 N/mm² ≦ 235.
TEST(VerticalConstructionStage, MomentAndStressRowsOnScreen) {
  vsheet::EnterAndCalculate(SlabCase{});
  ASSERT_DOUBLE_EQ(ConstructionStress, 153.6);
  RecordedSheet sheet(1);
  DrawStage(sheet);
  const auto texts = TextRecords(sheet);

  const CanvasRecord& heading = sheet.Text("***** 施　工　時 *****");
  EXPECT_EQ(heading.x1, ColumnX(70));
  EXPECT_EQ(heading.y1, Row(5));  // trunc(3 + 6 / 2.5)
  EXPECT_EQ(heading.color, kScreenHeadingColor);
  EXPECT_EQ(sheet.Text("1)正負曲げモーメント").y1, Row(11));
  EXPECT_EQ(sheet.Text("1)正負曲げモーメント").color, clWhite);
  EXPECT_FALSE(sheet.HasTextStarting("支保工使用"));

  // Mmax = 1/10 wW_TL･Lw² = 1/10 (3020+1470)×3² = 4040 N･m
  const size_t m = Find(texts, " Ｍmax ＝");
  EXPECT_EQ(TextsBetween(texts, m, 14),
            (std::vector<std::string>{" Ｍmax ＝", " 1 ", "10", "wＷ", "TL", "･Ｌw", "2", "＝", " 1 ", "10",
                                      "(3020+1470)×3", "2", "＝4040 N･m", " "}));
  const int base = Row(20);
  const CanvasRecord& label = texts[m];
  EXPECT_EQ(label.x1, ColumnX(15));
  EXPECT_EQ(label.y1, base);
  const CanvasRecord& one = texts[m + 1];
  const CanvasRecord& ten = texts[m + 2];
  EXPECT_EQ(one.x1, label.x2);
  EXPECT_EQ(one.y1, base - Px(3));
  EXPECT_EQ(ten.x1, label.x2);
  EXPECT_EQ(ten.y1, one.y1 + Px(6 * 0.9));  // set tighter on screen
  const int barEnd = std::max(one.x2, ten.x2);  // the bar covers the wider of " 1 " and "10"
  EXPECT_EQ(texts[m + 3].x1, barEnd);           // the row goes on at the bar's end
  EXPECT_EQ(texts[m + 3].y1, base);
  EXPECT_EQ(texts[m + 4].y1, base + Px(1.1));  // subscript
  EXPECT_EQ(texts[m + 4].fontSize, 7);
  EXPECT_EQ(texts[m + 5].x1, texts[m + 4].x2);
  EXPECT_EQ(texts[m + 6].x1, texts[m + 5].x2 + Px(1.0));  // superscript
  EXPECT_EQ(texts[m + 6].y1, base - Px(0.8));
  EXPECT_EQ(texts[m + 7].x1, texts[m + 6].x2);
  EXPECT_EQ(texts[m + 7].y1, base);
  const auto bars = BarsOn(sheet, base);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].x1, label.x2);
  EXPECT_EQ(bars[0].x2, barEnd);
  EXPECT_EQ(bars[0].y1, base + 5);  // trunc(|-13 px| × 0.4)

  // σ = Mmax / sZe = 4040 / 26.3 × 10³/10³ = 153.6 ≦ F=235 N/mm²
  const size_t s = m + 13;
  EXPECT_EQ(TextsBetween(texts, s, 18),
            (std::vector<std::string>{" ", " Ｍmax ", "   sＺe ", "＝", " 4040 ", " 26.3 ", "×", " 10", "3", " ",
                                      " 10", "3", " ", "＝153.6 ≦ F=235 N/mm", "2", "【 O.K.】", "2)たわみ",
                                      "δmax＝Ｃ"}));
  const int stress_base = Row(32);
  EXPECT_EQ(texts[s + 2].y1, texts[s + 1].y1 + Px(6));  // an untightened symbol fraction
  // Equal lengths: the numerator is the long text, the denominator not indented.
  EXPECT_EQ(texts[s + 4].y1, stress_base - Px(3));
  EXPECT_EQ(texts[s + 5].y1, stress_base + Px(3));
  EXPECT_EQ(texts[s + 5].x1, texts[s + 4].x1);
  EXPECT_EQ(texts[s + 7].y1, stress_base - Px(3));  // " 10" over " 10"
  EXPECT_EQ(texts[s + 10].y1, stress_base + Px(3));
  EXPECT_EQ(texts[s + 10].x1, texts[s + 7].x1);
  EXPECT_EQ(texts[s + 13].x1, texts[s + 9].x2);  // result at the bar end of the powers of ten
  EXPECT_EQ(texts[s + 13].y1, stress_base);
  const CanvasRecord& mark = texts[s + 15];
  EXPECT_EQ(mark.x1, ColumnX(170));
  EXPECT_EQ(mark.y1, stress_base);
  EXPECT_EQ(mark.color, clWhite);
  EXPECT_FALSE(mark.bold);
  EXPECT_EQ(JudgeColumn, 170);
  EXPECT_EQ(texts[s + 16].y1, Row(41));
}

TEST(VerticalConstructionStage, StressAtTheStrengthPassesAndAboveItFails) {
  struct Case {
    int coating_index;  // 0: no coating, so the 1.2-mm plate is 205 N/mm²
    double stress;
    int mode;
    const char* result;
    bool failed;
  } cases[] = {
      {1, 235, 1, "＝235 ≦ F=235 N/mm", false},
      {1, 235.1, 1, "＝235.1 ＞ F=235 N/mm", true},
      {1, 235.1, 2, "＝235.1 ＞ F=235 N/mm", true},
      {0, 205, 2, "＝205 ≦ F=205 N/mm", false},
      {0, 205.1, 1, "＝205.1 ＞ F=205 N/mm", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result + std::string(c.mode == 1 ? " screen" : " paper"));
    SlabCase slab;
    slab.construction_span = 2000;  // the deflection passes
    slab.coating_index = c.coating_index;
    vsheet::EnterAndCalculate(slab);
    ConstructionStress = c.stress;
    RecordedSheet sheet(c.mode);
    DrawStage(sheet);
    const auto texts = TextRecords(sheet);
    const size_t r = Find(texts, c.result);
    const CanvasRecord& mark = texts[r + 2];
    EXPECT_EQ(mark.text, c.failed ? kVerdictNg : kVerdictOk);
    EXPECT_EQ(mark.x1, ColumnX(c.mode == 1 ? 170 : 160));
    EXPECT_EQ(mark.y1, texts[r].y1);
    EXPECT_EQ(ConstructionStageNG, c.failed ? 1 : 0);
    // Only the mark is highlighted, and only on screen.
    const bool red = c.failed && c.mode == 1;
    EXPECT_EQ(mark.color, red ? clRed : TextColor);
    EXPECT_EQ(mark.bold, red);
    EXPECT_EQ(texts[r].color, TextColor);
    EXPECT_EQ(texts[r + 3].color, TextColor);
    EXPECT_FALSE(texts[r + 3].bold);
  }
}

// Lw/180 is 16.667 mm for 3000 mm and 22.222 mm for 4000 mm.
TEST(VerticalConstructionStage, DeflectionLimitsAndVerdictOnScreen) {
  struct Case {
    int span;
    double deflection;  // < 0: exactly the span limit
    const char* value;
    const char* limits;
    bool failed;
  } cases[] = {
      {3000, -1, "＝ 16.6666666666667", " ≦ Ｌw/180=16.667, 20 mm", false},
      {3000, 18.45, "＝ 18.45", " ＞ Ｌw/180=16.667 mm", true},
      {3000, 20.5, "＝ 20.5", " ＞ Ｌw/180=16.667, 20 mm", true},
      {4000, 20, "＝ 20", " ≦ Ｌw/180=22.222, 20 mm", false},
      {4000, 21, "＝ 21", " ＞ 20 mm", true},
      {3000, 0.0004, " ≒ 0", " ≦ Ｌw/180=16.667, 20 mm", false},
      {3000, 0.001, "＝ 0.001", " ≦ Ｌw/180=16.667, 20 mm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + c.limits);
    SlabCase slab;
    slab.construction_span = c.span;
    vsheet::EnterAndCalculate(slab);
    ConstructionStress = 100;
    ConstructionDeflection = c.deflection < 0 ? LimitDeflConstruction : c.deflection;
    RecordedSheet sheet(1);
    DrawStage(sheet);
    const auto texts = TextRecords(sheet);
    const size_t v = Find(texts, c.value);
    // The value at the end of the powers of ten on the row, the limits one row down at the same x,
    // the mark a row below that.
    EXPECT_EQ(texts[v].y1, Row(47));
    EXPECT_EQ(texts[v].x1, texts[v - 4].x2);  // the bar's end: the trailing blank of " 10⁹ "
    EXPECT_EQ(texts[v + 1].text, c.limits);
    EXPECT_EQ(texts[v + 1].x1, texts[v].x1);
    EXPECT_EQ(texts[v + 1].y1, Row(53));
    EXPECT_EQ(texts[v + 2].text, c.failed ? kVerdictNg : kVerdictOk);
    EXPECT_EQ(texts[v + 2].y1, Row(53) + Px(6));
    EXPECT_EQ(ConstructionStageNG, c.failed ? 1 : 0);
    EXPECT_EQ(LineCursor, 53);
  }
}

TEST(VerticalConstructionStage, PaperMarkBesideTheDeflectionOrOnTheNextRow) {
  vsheet::EnterAndCalculate(SlabCase{});
  ConstructionStress = 100;
  for (bool long_text : {false, true}) {
    SCOPED_TRACE(long_text);
    ConstructionDeflection = long_text ? 1.23456789012345 : 12.5;
    if (long_text) DeckInertia = 66.3000000000123;
    RecordedSheet sheet(2);
    DrawStage(sheet);
    const auto texts = TextRecords(sheet);
    const size_t v = Find(texts, long_text ? "＝ 1.23456789012345 ≦ Ｌw/180=16.667, 20 mm"
                                           : "＝ 12.5 ≦ Ｌw/180=16.667, 20 mm");
    const int base = Row(31);
    EXPECT_EQ(texts[v].y1, base);
    const CanvasRecord& mark = texts[v + 1];
    EXPECT_EQ(mark.x1, ColumnX(160));
    if (!long_text) {
      ASSERT_LT(texts[v].x2, ColumnX(160));
      EXPECT_EQ(mark.y1, base + Px(2));
      EXPECT_EQ(LineCursor, 31);
    } else {
      ASSERT_GE(texts[v].x2, ColumnX(160));
      EXPECT_EQ(mark.y1, Row(35));
      EXPECT_EQ(LineCursor, 35);
    }
  }
}

// With shoring the deck is a two-span beam of half the span: 3000 mm is checked as 1.5 m with the limit
// 150 cm / 180 = 8.333 mm (δ = 1.5⁴ × 4488 / 145 / 2.05 / 66.3 = 1.153 mm); the entered span stays 300 cm.
TEST(VerticalConstructionStage, ShoringChecksTheHalfSpan) {
  SlabCase slab;
  slab.shoring = true;
  vsheet::EnterAndCalculate(slab);
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    RecordedSheet sheet(mode);
    DrawStage(sheet);
    const CanvasRecord& note = sheet.Text("支保工使用のため，スパンが1/2の2連梁として計算します。");
    EXPECT_EQ(note.x1, ColumnX(15));
    EXPECT_EQ(note.y1, Row(mode == 1 ? 14 : 9));  // trunc(5 + 9), trunc(3 + 6)
    EXPECT_TRUE(sheet.HasText("(3020+1470)×1.5"));
    EXPECT_TRUE(sheet.HasTextStarting(" 1×4490×1.5"));
    if (mode == 1) {
      EXPECT_TRUE(sheet.HasText("＝ 1.153"));
      EXPECT_TRUE(sheet.HasText(" ≦ Ｌw/180=8.333, 20 mm"));
    } else {
      EXPECT_TRUE(sheet.HasText("＝ 1.153 ≦ Ｌw/180=8.333, 20 mm"));
    }
    EXPECT_EQ(ConstructionSpan, 300);
  }
}

TEST(VerticalConstructionStage, SupportTypeSetsDenominatorsAndFactors) {
  struct Case {
    int deck;
    Support support;
    const char* moment_denominator;
    const char* numerator;
    const char* denominator;
    const char* factor;
  } cases[] = {
      {50, Support::ThreeSpan, "10", " wＷ", " 145sＥ･sＩ", " 1×"},
      {50, Support::TwoSpan, " 8", " wＷ", " 185sＥ･sＩ", " 1×"},
      {50, Support::Simple, " 8", " 5wＷ", " 384sＥ･sＩ", " 1×5×"},
      {75, Support::TwoSpan, " 8", " wＷ", " 185sＥ･sＩ", " 1.2×"},
      {75, Support::Simple, " 8", " 5wＷ", " 384sＥ･sＩ", " 1×5×"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.denominator);
    SlabCase slab;
    slab.deck = c.deck;
    slab.support = c.support;
    vsheet::EnterAndCalculate(slab);
    RecordedSheet sheet(1);
    DrawStage(sheet);
    const auto texts = TextRecords(sheet);
    const size_t m = Find(texts, " Ｍmax ＝");
    EXPECT_EQ(texts[m + 2].text, c.moment_denominator);
    EXPECT_EQ(texts[m + 9].text, c.moment_denominator);
    const size_t d = Find(texts, "δmax＝Ｃ");
    EXPECT_EQ(texts[d + 1].text, c.numerator);
    EXPECT_EQ(texts[d + 5].text, c.denominator);
    EXPECT_EQ(texts[d + 7].text.rfind(std::string(" ") + DeflectionDenomText + "×2.05×10", 0), 0u);
    EXPECT_EQ(texts[d + 10].text.rfind(c.factor, 0), 0u) << texts[d + 10].text;
  }
}

// The deflection formula and the centred numbers for the 3000-mm three-span case. Measured: " 1×40×3"
// (RoundSig(44.88) = 40; 9 bytes + 1) and " 145×2.05×10×66.3 " (21 + 1): the numerator is indented
// (22 - 10) / 2 = 6 mm. Drawn: " 1×4490×3" (RoundSig(4488)) over " 145×2.05×10⁵×66.3 ".
TEST(VerticalConstructionStage, DeflectionFractionsOnScreen) {
  vsheet::EnterAndCalculate(SlabCase{});
  RecordedSheet sheet(1);
  DrawStage(sheet);
  const auto texts = TextRecords(sheet);
  const size_t d = Find(texts, "δmax＝Ｃ");
  const int base = Row(47);
  EXPECT_EQ(TextsBetween(texts, d, 16),
            (std::vector<std::string>{"δmax＝Ｃ", " wＷ", "TL", "･Ｌw", "4", " 145sＥ･sＩ", "＝", " 145×2.05×10", "5",
                                      "×66.3 ", " 1×4490×3", "4", "×", " 10", "9", " "}));
  EXPECT_EQ(FractionNumText, " 1×40×3");
  EXPECT_EQ(FractionDenText, " 145×2.05×10×66.3 ");

  const CanvasRecord& label = texts[d];
  const CanvasRecord& numerator = texts[d + 1];
  EXPECT_EQ(numerator.x1, label.x2);
  EXPECT_EQ(numerator.y1, base - Px(3));
  EXPECT_EQ(texts[d + 2].y1, numerator.y1 + Px(1.1));  // TL under the numerator's Ｗ
  const CanvasRecord& four = texts[d + 4];
  EXPECT_EQ(four.fontSize, 7);
  EXPECT_EQ(four.x1, texts[d + 3].x2 + Px(1.0));
  EXPECT_EQ(four.y1, numerator.y1 - Px(1.0));
  EXPECT_EQ(texts[d + 5].x1, label.x2);
  EXPECT_EQ(texts[d + 5].y1, base + Px(3));

  const int left = texts[d + 6].x2;  // after "＝"
  const CanvasRecord& den = texts[d + 7];
  EXPECT_EQ(den.x1, left);
  EXPECT_EQ(den.y1, base + Px(3));
  EXPECT_EQ(texts[d + 8].fontSize, 6);
  EXPECT_EQ(texts[d + 9].x1, texts[d + 8].x2);
  EXPECT_EQ(texts[d + 9].y1, den.y1);
  const CanvasRecord& num = texts[d + 10];
  EXPECT_EQ(num.x1, left + Px(6));
  EXPECT_EQ(num.y1, den.y1 - Px(6));
  const int right = std::max(texts[d + 9].x2, texts[d + 11].x2);
  EXPECT_EQ(texts[d + 12].x1, right);  // "×" at the bar's end
  bool bar_found = false;
  for (const CanvasRecord& bar : BarsOn(sheet, base))
    if (bar.x1 == left && bar.x2 == right) bar_found = true;
  EXPECT_TRUE(bar_found);
}

// A cantilever of 1000 mm (the main span 2500 mm, so that every check passes): Mc = 1² × 4488 / 2 = 2244 N·m, printed 2240; σ = 2.244 / 26.3 × 10³ = 85.32;
// δ = 4488 × 1.0 / 2.05 / 66.3 / 8 = 4.128 mm ≦ 100 cm / 180 = 5.556 mm.
TEST(VerticalConstructionStage, CantileverSectionsFollowTheMainChecks) {
  SlabCase slab;
  slab.cantilever = 1000;
  slab.construction_span = 2500;
  vsheet::EnterAndCalculate(slab);
  ASSERT_DOUBLE_EQ(CantileverConstructionDeflection, 4.128);
  RecordedSheet sheet(1);
  DrawStage(sheet);
  const auto texts = TextRecords(sheet);

  const CanvasRecord& title_1a = sheet.Text("1A)はね出し部曲げモーメント");
  EXPECT_EQ(title_1a.x1, ColumnX(10));
  EXPECT_EQ(title_1a.y1, Row(44));
  const size_t m = Find(texts, " Ｍc_max ＝");
  EXPECT_EQ(texts[m].y1, Row(53));
  EXPECT_EQ(TextsBetween(texts, m, 13),
            (std::vector<std::string>{" Ｍc_max ＝", " 1 ", " 2", "wＷ", "TL", "･Ｌc", " 2", "＝", " 1 ", " 2",
                                      "(3018+1470)×1", "2", "＝2240 N･m"}));
  const size_t s = Find(texts, " Ｍ_Cmax ");
  EXPECT_EQ(TextsBetween(texts, s, 15),
            (std::vector<std::string>{" Ｍ_Cmax ", "   sＺe ", "＝", " 2240 ", " 26.3 ", "×", " 10", "3", " ", " 10",
                                      "3", " ", "＝85.32 ≦ F=235 N/mm", "2", "【 O.K.】"}));
  EXPECT_EQ(texts[s + 14].y1, Row(65));
  EXPECT_EQ(sheet.Text("2)たわみ").y1, Row(77));

  EXPECT_EQ(sheet.Text("2A)はね出し部たわみ").y1, Row(101));
  const size_t d = Find(texts, "δmax＝Ｃ", Find(texts, "2A)はね出し部たわみ"));
  EXPECT_EQ(texts[d].y1, Row(110));  // trunc(101 + 1.5 × 6)
  EXPECT_EQ(TextsBetween(texts, d, 20),
            (std::vector<std::string>{"δmax＝Ｃ", " wＷ", "TL", "･Ｌc", "4", " 8･sＥ･sＩ", "＝", " 8×2.05×10", "5",
                                      "×66.3 ", " 1×4488×1", "4", "×", " 10", "9", " ", " 10", "4", " ", "＝ 4.128"}));
  EXPECT_EQ(FractionNumText, " 1×44.88×1");
  EXPECT_EQ(FractionDenText, " 8×2.05×10×66.3 ");
  // The hand-set exponent of the modulus: size 7, 1 mm up, directly at the pen.
  EXPECT_EQ(texts[d + 8].fontSize, 7);
  EXPECT_EQ(texts[d + 8].x1, texts[d + 7].x2);
  EXPECT_EQ(texts[d + 8].y1, texts[d + 7].y1 - Px(1.0));
  // The limits start after the value text, one row down.
  const CanvasRecord& value = texts[d + 19];
  EXPECT_EQ(texts[d + 20].text, " ≦ Ｌc/180=5.556, 20 mm");
  EXPECT_EQ(texts[d + 20].x1, value.x2);
  EXPECT_EQ(texts[d + 20].y1, Row(116));
  EXPECT_EQ(texts[d + 21].text, kVerdictOk);
  EXPECT_EQ(texts[d + 21].y1, Row(116) + Px(6));
  EXPECT_EQ(LineCursor, 122);
  EXPECT_EQ(ConstructionStageNG, 0);
}

// A cantilever of 800 mm on paper: each of its checks fails on its own and sets the stage's flag.
TEST(VerticalConstructionStage, CantileverChecksPassAndFailOnTheirOwn) {
  struct Case {
    double stress;  // kN·m per cm³
    double deflection;
    const char* stress_text;
    const char* deflection_text;
    bool stress_failed;
    bool deflection_failed;
  } cases[] = {
      // 235.04 prints and compares as 235.0; 235.06 as 235.1.
      {0.23504, 4.444, "＝235 ≦ F=235 N/mm", "＝ 4.444 ≦ Ｌc/180=4.444, 20 mm", false, false},
      {0.23506, 1.5, "＝235.1 ＞ F=235 N/mm", "＝ 1.5 ≦ Ｌc/180=4.444, 20 mm", true, false},
      {0.1, 4.445, "＝100 ≦ F=235 N/mm", "＝ 4.445 ＞ Ｌc/180=4.444 mm", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stress_text);
    SlabCase slab;
    slab.cantilever = 800;
    slab.construction_span = 2000;
    vsheet::EnterAndCalculate(slab);
    CantileverConstructionStress = c.stress;
    CantileverConstructionDeflection = c.deflection;
    RecordedSheet sheet(2);
    DrawStage(sheet);
    const auto texts = TextRecords(sheet);
    EXPECT_EQ(texts[Find(texts, c.stress_text) + 2].text, c.stress_failed ? kVerdictNg : kVerdictOk);
    EXPECT_EQ(texts[Find(texts, c.deflection_text) + 1].text, c.deflection_failed ? kVerdictNg : kVerdictOk);
    EXPECT_EQ(sheet.Verdicts().size(), 4u);
    EXPECT_EQ(ConstructionStageNG, c.stress_failed || c.deflection_failed ? 1 : 0);
  }
}

TEST(VerticalConstructionStage, PaperCantileverDeflectionKeepsTheExponentOnTheRow) {
  SlabCase slab;
  slab.cantilever = 1000;
  vsheet::EnterAndCalculate(slab);
  RecordedSheet sheet(2);
  DrawStage(sheet);
  const auto texts = TextRecords(sheet);
  const size_t d = Find(texts, " 8×2.05×10");
  EXPECT_EQ(texts[d + 1].text, "5");
  EXPECT_EQ(texts[d + 1].y1, texts[d].y1);
  EXPECT_TRUE(sheet.HasText("＝ 4.128 ≦ Ｌc/180=5.556, 20 mm"));
}

TEST(VerticalConstructionStage, NoCantileverNoCantileverSections) {
  vsheet::EnterAndCalculate(SlabCase{});
  CantileverConstructionStress = 1;  // a stale value of an earlier calculation
  RecordedSheet sheet(1);
  DrawStage(sheet);
  EXPECT_FALSE(sheet.HasText("1A)はね出し部曲げモーメント"));
  EXPECT_FALSE(sheet.HasText("2A)はね出し部たわみ"));
  EXPECT_EQ(sheet.Verdicts().size(), 2u);
}

}  // namespace
