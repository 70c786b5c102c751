// Deflections with the creep factor, the crack-control bars with their recommendation, and the
// cantilever's deflection and notes: rows, verdicts, section numbers and the printed page's room checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "sheet/closing.h"
#include "sheet/pages.h"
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

const char* const kDeflectionTitle = "4)たわみ(変形増大係数κ=1.5)";

// Three spans of 3000 mm without shoring, W_LL = 3900 N/m², cIn = 17900 cm⁴/m:
// δ = 1.5 × 5 × 3900 × 3⁴ / (384 × 2.05 × 17900/15) → 2.522 mm ≦ 3000/250 = 12 mm.
TEST(VerticalDeflectionRebar, DesignDeflectionRowOnScreen) {
  vsheet::EnterAndCalculate(SlabCase{});
  ASSERT_DOUBLE_EQ(DesignDeflection, 2.522);
  RecordedSheet sheet(1);
  const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::Deflections);
  const int start = LineCursor;
  DrawDeflectionsAndCrackRebar();
  const auto texts = vsheet::TextsFrom(sheet, first);
  const auto lines = vsheet::LinesFrom(sheet, first);
  const int h = Px(3);

  EXPECT_EQ(texts[0].text, kDeflectionTitle);
  EXPECT_EQ(texts[0].x1, ColumnX(10));
  EXPECT_EQ(texts[0].y1, Row(start + 6));
  EXPECT_EQ(TextRun(texts, 1, 25),
            (std::vector<std::string>{"δ", "κ", "＝", " κ×5･", "Ｗ", "LL", "･Ｌd", "4", " ", " 384･sＥ･cＩn/ｎ ", "＝",
                                      " 384×2.05×10", "5", "×17900/15 ", "        1.5×5×3900×3", "4", "×", " 10", "9", " ",
                                      " 10", "4", " ", "＝2.522 ≦ Ｌd/250=12 mm      ", kVerdictOk}));
  const int base = Row(start + 15);
  const CanvasRecord& delta = texts[1];
  EXPECT_EQ(delta.x1, ColumnX(15));
  EXPECT_EQ(delta.y1, base);
  // κ set small under δ, a millimetre back.
  const CanvasRecord& kappa = texts[2];
  EXPECT_EQ(kappa.x1, delta.x2 - Px(1.0));
  EXPECT_EQ(kappa.y1, base + Px(2.0));
  EXPECT_EQ(kappa.fontSize, 6);
  EXPECT_EQ(texts[3].x1, kappa.x2);
  EXPECT_EQ(texts[3].y1, base);

  // The symbols: numerator pieces half a pitch up, the bar after the numerator, the denominator below.
  const int left = texts[3].x2;
  EXPECT_EQ(texts[4].x1, left);
  EXPECT_EQ(texts[4].y1, base - h);
  EXPECT_EQ(texts[6].x1, texts[5].x2);
  EXPECT_EQ(texts[6].y1, base - h + Px(1.1));
  EXPECT_EQ(texts[8].x1, texts[7].x2 + Px(1.0));
  EXPECT_EQ(texts[8].y1, base - h - Px(0.8));
  EXPECT_EQ(texts[8].fontSize, 7);
  EXPECT_EQ(texts[9].y1, base - h);
  EXPECT_TRUE(vsheet::HasLine(lines, left, texts[9].x2, vsheet::BarY(base)));
  EXPECT_EQ(texts[10].x1, left);
  EXPECT_EQ(texts[10].y1, base + h);

  // The numbers, denominator first; the numerator a pitch above it; the bar over the longer.
  EXPECT_EQ(texts[11].x1, texts[9].x2);
  const int nleft = texts[11].x2;
  const CanvasRecord& den = texts[12];
  EXPECT_EQ(den.x1, nleft);
  EXPECT_EQ(den.y1, base + h);
  EXPECT_EQ(texts[13].fontSize, 6);
  EXPECT_EQ(texts[14].x1, texts[13].x2);
  EXPECT_EQ(texts[14].y1, base + h);
  EXPECT_EQ(texts[15].x1, nleft);
  EXPECT_EQ(texts[15].y1, base + h - Px(6));
  const int right = std::max(texts[14].x2, texts[16].x2);
  EXPECT_TRUE(vsheet::HasLine(lines, nleft, right, vsheet::BarY(base)));
  EXPECT_EQ(texts[17].x1, right);
  EXPECT_EQ(texts[17].y1, base);

  // The result at the end of 10⁹/10⁴ runs past 160 mm: the mark goes to the next line.
  const CanvasRecord& result = texts[24];
  EXPECT_EQ(result.x1, texts[20].x2);
  EXPECT_EQ(result.y1, base);
  ASSERT_GE(result.x2, ColumnX(160));
  EXPECT_EQ(texts[25].x1, ColumnX(170));
  EXPECT_EQ(texts[25].y1, Row(start + 21));
  EXPECT_EQ(DesignStageNG, 0);
}

// The verdict on Ld/250 (printed with up to three decimals), and where its mark goes: beside the
// result on the line of the last denominator when the result ends left of 160 mm.
TEST(VerticalDeflectionRebar, DesignDeflectionVerdicts) {
  struct Case {
    int span;
    double deflection;  // < 0: exactly the limit
    int mode;
    const char* result;
    bool fails;
  } cases[] = {
      {3000, -1, 1, "＝12 ≦ Ｌd/250=12 mm      ", false},
      {3000, 0.0009, 1, "≒ 0 ≦ Ｌd/250=12 mm      ", false},
      {3000, 12.0001, 1, "＝12.0001 ＞ Ｌd/250=12 mm      ", true},
      {3333, -1, 2, "＝13.332 ≦ Ｌd/250=13.332 mm      ", false},
      {3333, 13.5, 2, "＝13.5 ＞ Ｌd/250=13.332 mm      ", true},
      {2900, 3.21987654321, 2, "＝3.21987654321 ≦ Ｌd/250=11.6 mm      ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    SlabCase slab;
    slab.design_span = c.span;
    slab.construction_span = 2000;
    vsheet::EnterAndCalculate(slab);
    DesignDeflection = c.deflection < 0 ? LimitDeflDesign : c.deflection;
    RecordedSheet sheet(c.mode);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::Deflections);
    const int start = LineCursor;
    DrawDeflectionsAndCrackRebar();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const size_t r = Find(texts, c.result);
    const CanvasRecord& mark = texts[r + 1];
    EXPECT_EQ(mark.text, c.fails ? kVerdictNg : kVerdictOk);
    EXPECT_EQ(mark.x1, ColumnX(c.mode == 1 ? 170 : 160));
    const int p = c.mode == 1 ? 6 : 4;
    const int row = start + 2 * p + p / 2;
    if (texts[r].x2 < ColumnX(160)) {
      EXPECT_EQ(mark.y1, Row(row) + Px(p / 2));
    } else {
      EXPECT_EQ(mark.y1, Row(row + p));
    }
    EXPECT_EQ(mark.color, c.fails && c.mode == 1 ? clRed : TextColor);
    EXPECT_EQ(DesignStageNG, c.fails ? 1 : 0);
  }
}

// Both placements of the mark occur on paper: the engine's 2.522 mm keeps the mark beside the result,
// on the line of the last denominator; a long figure moves it a line down, and the bars follow it.
TEST(VerticalDeflectionRebar, PaperMarkBesideOrBelow) {
  for (auto [deflection, text] : {std::pair{2.522, "＝2.522 ≦ Ｌd/250=12 mm      "},
                                  std::pair{2.52212345678912, "＝2.52212345678912 ≦ Ｌd/250=12 mm      "}}) {
    SCOPED_TRACE(text);
    vsheet::EnterAndCalculate(SlabCase{});
    DesignDeflection = deflection;
    RecordedSheet sheet(2);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::Deflections);
    const int start = LineCursor;
    DrawDeflectionsAndCrackRebar();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const size_t r = Find(texts, text);
    const int row = start + 10;
    EXPECT_EQ(texts[r].y1, Row(row));
    const CanvasRecord& mark = texts[r + 1];
    EXPECT_EQ(mark.x1, ColumnX(160));
    const bool beside = deflection == 2.522;
    if (beside) {
      ASSERT_LT(texts[r].x2, ColumnX(160));
      EXPECT_EQ(mark.y1, Row(row) + Px(2));
    } else {
      ASSERT_GE(texts[r].x2, ColumnX(160));
      EXPECT_EQ(mark.y1, Row(row + 4));
    }
    // The bars: 3 mm, their title a pitch on, half a pitch and a pitch to the ratio.
    EXPECT_EQ(texts[Find(texts, " Ｐt＝")].y1, Row(row + (beside ? 0 : 4) + 3 + 4 + 2 + 4));
  }
}

// With shoring the slab's weight is on the composite section too: W_TL with its left subscript, and
// the numbers use 3018 + 3900 (printed 6920).
TEST(VerticalDeflectionRebar, ShoringPutsTheTotalLoadOnTheSlab) {
  SlabCase slab;
  slab.shoring = true;
  vsheet::EnterAndCalculate(slab);
  RecordedSheet sheet(1);
  const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::Deflections);
  DrawDeflectionsAndCrackRebar();
  const auto texts = vsheet::TextsFrom(sheet, first);
  const size_t d = Find(texts, "δ");
  EXPECT_EQ(TextRun(texts, d + 3, 6), (std::vector<std::string>{" κ×5･", "L", "Ｗ", "TL", "･Ｌd", "4"}));
  EXPECT_EQ(texts[d + 4].x1, texts[d + 3].x2);
  EXPECT_EQ(texts[d + 4].fontSize, 7);
  EXPECT_EQ(texts[d + 5].x1, texts[d + 4].x2);
  EXPECT_TRUE(vsheet::Has(texts, "        1.5×5×6920×3"));
}

// The titles are numbered after the shear-flow section, which headed studs do not have.
TEST(VerticalDeflectionRebar, SectionNumbersFollowTheConnection) {
  struct Case {
    Connection connection;
    const char* deflection;
    const char* cantilever;
    const char* bars;
  } cases[] = {
      {Connection::HeadedStud, "3)たわみ(変形増大係数κ=1.5)", "3A)はね出し部たわみ(変形増大係数κ=1.5)", "4)ひび割れ防止筋"},
      {Connection::PlugWeld, "4)たわみ(変形増大係数κ=1.5)", "4A)はね出し部たわみ(変形増大係数κ=1.5)", "5)ひび割れ防止筋"},
      {Connection::ShotPin, "4)たわみ(変形増大係数κ=1.5)", "4A)はね出し部たわみ(変形増大係数κ=1.5)", "5)ひび割れ防止筋"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deflection);
    SlabCase slab;
    slab.connection = c.connection;
    slab.cantilever = 500;
    vsheet::EnterAndCalculate(slab);
    RecordedSheet sheet(1);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::Deflections);
    DrawDeflectionsAndCrackRebar();
    const auto texts = vsheet::TextsFrom(sheet, first);
    EXPECT_EQ(texts[0].text, c.deflection);
    EXPECT_TRUE(vsheet::Has(texts, c.cantilever));
    EXPECT_TRUE(vsheet::HasStarting(texts, std::string(c.bars) + " [D10-@200"));
  }
}

// A cantilever of 1000 mm: δc = 1.5 × 6918 × 1⁴ / (8 × 2.05 × 17900/15) → 0.5302 mm ≦ 1000/250 = 4 mm;
// the modulus' exponent is set by hand, raised 1 mm on screen and not at all on paper.
TEST(VerticalDeflectionRebar, CantileverDeflection) {
  struct Case {
    int mode;
    double deflection;  // < 0: the engine's
    const char* result;
    bool fails;
  } cases[] = {
      {1, -1, "＝0.5302 ≦ Ｌc/250=4 mm      ", false},
      {2, -1, "＝0.5302 ≦ Ｌc/250=4 mm      ", false},
      {2, 4.0001, "＝4.0001 ＞ Ｌc/250=4 mm      ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result + std::to_string(c.mode));
    SlabCase slab;
    slab.cantilever = 1000;
    vsheet::EnterAndCalculate(slab);
    ASSERT_DOUBLE_EQ(CantileverDesignDeflection, 0.5302);
    if (c.deflection >= 0) CantileverDesignDeflection = c.deflection;
    DesignDeflection = 1.0;  // the span's own verdict passes
    RecordedSheet sheet(c.mode);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::Deflections);
    const int start = LineCursor;
    DesignStageNG = 0;  // the cantilever's stress check above fails at 1000 mm; judge this section alone
    DrawDeflectionsAndCrackRebar();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const int p = c.mode == 1 ? 6 : 4;

    const size_t title = Find(texts, "4A)はね出し部たわみ(変形増大係数κ=1.5)");
    // After the span's verdict (beside its result or a row lower); on paper a pitch more.
    const int span_row = start + 2 * p + p / 2;
    const bool span_mark_below = texts[Find(texts, "＝1 ≦ Ｌd/250=12 mm      ")].x2 >= ColumnX(160);
    const int title_cursor = span_row + (span_mark_below ? p : 0) + (c.mode == 2 ? p : 0) + p;
    EXPECT_EQ(texts[title].x1, ColumnX(10));
    EXPECT_EQ(texts[title].y1, Row(title_cursor));
    EXPECT_EQ(TextRun(texts, title + 1, 25),
              (std::vector<std::string>{"δｃ", "κ", "＝", " κ×", "L", "Ｗ", "TL", "･Ｌc", "4", " ", " 8×sＥ･cＩn/ｎ ", "＝",
                                        " 8×2.05×10", "5", "×17900/15 ", "        1.5×6920×1", "4", "×", " 10", "9", " ",
                                        " 10", "4", " ", c.result}));
    const CanvasRecord& row = texts[title + 1];
    EXPECT_EQ(row.y1, Row(title_cursor + p / 2 + p));
    const CanvasRecord& den = texts[title + 13];
    const CanvasRecord& exponent = texts[title + 14];
    EXPECT_EQ(den.y1, row.y1 + Px(p / 2));
    EXPECT_EQ(exponent.x1, den.x2);
    EXPECT_EQ(exponent.y1, den.y1 - Px(c.mode == 1 ? 1.0 : 0.0));
    EXPECT_EQ(exponent.fontSize, 7);
    EXPECT_EQ(texts[title + 15].x1, exponent.x2);
    EXPECT_EQ(texts[title + 15].y1, den.y1);
    EXPECT_EQ(texts[title + 26].text, c.fails ? kVerdictNg : kVerdictOk);
    EXPECT_EQ(DesignStageNG, c.fails ? 1 : 0);
  }
}

// Pt = at / (s·S) · 100 = a / (s × t) × 100 against 0.2 %; a short ratio sets only CrackRebarNG.
TEST(VerticalDeflectionRebar, CrackRebarRatio) {
  struct Case {
    int button;
    int thickness;
    const char* title;
    const char* spacing;
    const char* numerator;
    const char* denominator;
    const char* result;
    bool fails;
  } cases[] = {
      {12, 100, "5)ひび割れ防止筋 [D10-@200 使用(аt=71m㎡)]", "200･Ｓ ", " 71 ", " 200×100 ", "×100＝0.355 ≧ 0.2％", false},
      {12, 120, "5)ひび割れ防止筋 [D10-@200 使用(аt=71m㎡)]", "200･Ｓ ", " 71 ", " 200×120 ", "×100＝0.2958 ≧ 0.2％", false},
      {13, 100, "5)ひび割れ防止筋 [D10-@150 使用(аt=71m㎡)]", "150･Ｓ ", " 71 ", " 150×100 ", "×100＝0.4733 ≧ 0.2％", false},
      {10, 100, "5)ひび割れ防止筋 [6φ-150x150 使用(аt=28m㎡)]", "150･Ｓ ", " 28 ", " 150×100 ", "×100＝0.1867 ＜ 0.2％", true},
      {11, 100, "5)ひび割れ防止筋 [6φ-100x100 使用(аt=28m㎡)]", "100･Ｓ ", " 28 ", " 100×100 ", "×100＝0.28 ≧ 0.2％", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + std::to_string(c.thickness));
    SlabCase slab;
    slab.rebar_button = c.button;
    slab.thickness = c.thickness;
    vsheet::EnterAndCalculate(slab);
    DesignDeflection = 1.0;
    RecordedSheet sheet(1);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::Deflections);
    const int start = LineCursor;
    DrawDeflectionsAndCrackRebar();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const size_t t = Find(texts, c.title);
    // The span's verdict went a line down (its result is long on screen): the bars' title follows
    // half a pitch and a pitch later, the ratio half a pitch and a pitch after that.
    EXPECT_EQ(texts[t].x1, ColumnX(10));
    EXPECT_EQ(texts[t].y1, Row(start + 30));
    EXPECT_EQ(TextRun(texts, t + 1, 8), (std::vector<std::string>{" Ｐt＝", c.spacing, "  аt ", "･100＝", c.denominator,
                                                                  c.numerator, c.result,
                                                                  c.fails ? kVerdictNg : kVerdictOk}));
    const int base = Row(start + 39);
    const CanvasRecord& label = texts[t + 1];
    EXPECT_EQ(label.y1, base);
    EXPECT_EQ(texts[t + 2].x1, label.x2);
    EXPECT_EQ(texts[t + 2].y1, base + Px(3));
    EXPECT_EQ(LastFormulaY, base + Px(3));
    EXPECT_EQ(texts[t + 3].x1, label.x2);
    EXPECT_EQ(texts[t + 3].y1, base + Px(3) - Px(6));
    EXPECT_EQ(texts[t + 4].x1, texts[t + 2].x2);
    // The bar area over spacing × thickness, the shorter text indented by the byte difference in mm
    // (" 200×100 " is 10 bytes, the "×" counting two; " 71 " is 4).
    EXPECT_EQ(texts[t + 5].x1, texts[t + 4].x2);
    EXPECT_EQ(texts[t + 5].y1, base + Px(3));
    EXPECT_EQ(texts[t + 6].x1, texts[t + 4].x2 + Px(6));
    EXPECT_EQ(texts[t + 6].y1, base - Px(3));
    EXPECT_EQ(texts[t + 7].x1, texts[t + 5].x2);
    EXPECT_EQ(texts[t + 8].x1, ColumnX(170));
    EXPECT_EQ(texts[t + 8].y1, base);
    EXPECT_EQ(texts[t + 8].color, c.fails ? clRed : TextColor);
    EXPECT_EQ(CrackRebarNG, c.fails ? 1 : 0);
    EXPECT_EQ(DesignStageNG, 0);
  }
}

TEST(VerticalDeflectionRebar, RatioEqualToTheMinimumPasses) {
  SlabCase slab;
  slab.rebar_button = 10;
  vsheet::EnterAndCalculate(slab);
  CrackRebarRatio = LimitCrackRebarRatio;
  RecordedSheet sheet(2);
  const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::Deflections);
  DrawDeflectionsAndCrackRebar();
  const auto texts = vsheet::TextsFrom(sheet, first);
  const size_t r = Find(texts, "×100＝0.2 ≧ 0.2％");
  EXPECT_EQ(texts[r + 1].text, kVerdictOk);
  EXPECT_EQ(texts[r + 1].x1, ColumnX(160));
  EXPECT_EQ(CrackRebarNG, 0);
}

// At most one recommendation, the first that holds: a heavy load with φ6 bars, a slab above 125 mm,
// a slab above 100 mm with φ6 bars. A screen drawing clears the mark of an earlier one; paper keeps it.
TEST(VerticalDeflectionRebar, OneRecommendationAtMost) {
  struct Case {
    const char* live;
    int thickness;
    int button;
    int mode;
    const char* advice;  // nullptr: none
  } cases[] = {
      {"8800", 100, 11, 1, nullptr},
      {"8801", 100, 11, 1, "積載荷重が大きいため、鉄筋配筋を推奨します。"},
      {"8801", 130, 12, 2, "コンクリート厚が大きいため、鉄筋の二段配筋を推奨します。"},
      {"2900", 126, 11, 1, "コンクリート厚が大きいため、鉄筋の二段配筋を推奨します。"},
      {"2900", 101, 10, 2, "ひび割れの恐れがありますので、鉄筋配筋を推奨します。"},
      {"2900", 101, 13, 1, nullptr},
      {"2900", 100, 11, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.live) + " " + std::to_string(c.thickness) + " " + std::to_string(c.button) + " " +
                 std::to_string(c.mode));
    SlabCase slab;
    slab.live = c.live;
    slab.thickness = c.thickness;
    slab.rebar_button = c.button;
    vsheet::EnterAndCalculate(slab);
    DesignDeflection = 1.0;
    RecordedSheet sheet(c.mode);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::Deflections);
    RebarAdviceDrawn = 1;  // left by an earlier drawing
    DrawDeflectionsAndCrackRebar();
    const auto texts = vsheet::TextsFrom(sheet, first);
    size_t mark = texts.size();  // the bars' verdict, the last on the sheet
    for (size_t i = 0; i < texts.size(); ++i)
      if (texts[i].text == kVerdictOk || texts[i].text == kVerdictNg) mark = i;
    ASSERT_LT(mark, texts.size());
    const int bars_cursor = vsheet::CursorOf(texts[mark].y1);
    const int p = c.mode == 1 ? 6 : 4;
    if (c.advice == nullptr) {
      EXPECT_EQ(mark, texts.size() - 1);
      EXPECT_EQ(LineCursor, bars_cursor);
      EXPECT_EQ(RebarAdviceDrawn, c.mode == 1 ? 0 : 1);
    } else {
      ASSERT_EQ(mark + 2, texts.size());
      const CanvasRecord& advice = texts[mark + 1];
      EXPECT_EQ(advice.text, c.advice);
      EXPECT_EQ(advice.x1, ColumnX(15));
      EXPECT_EQ(LineCursor, bars_cursor + static_cast<int>(p * 1.5));
      EXPECT_EQ(advice.y1, Row(LineCursor));
      EXPECT_EQ(RebarAdviceDrawn, 1);
    }
  }
}

// A cantilever adds two notes in 9 points after the bars; without one there are none.
TEST(VerticalDeflectionRebar, CantileverNotes) {
  for (int cantilever : {0, 500}) {
    for (int mode : {1, 2}) {
      SCOPED_TRACE(std::to_string(cantilever) + " " + std::to_string(mode));
      SlabCase slab;
      slab.cantilever = cantilever;
      vsheet::EnterAndCalculate(slab);
      RecordedSheet sheet(mode);
      const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::Deflections);
      DrawDeflectionsAndCrackRebar();
      const auto texts = vsheet::TextsFrom(sheet, first);
      EXPECT_EQ(vsheet::HasStarting(texts, "4A)"), cantilever > 0);
      EXPECT_EQ(vsheet::Has(texts, "注意"), cantilever > 0);
      if (cantilever == 0) continue;
      const int p = mode == 1 ? 6 : 4;
      const size_t n = Find(texts, "注意");
      const CanvasRecord& bars_mark = texts[n - 1];
      ASSERT_TRUE(bars_mark.text == kVerdictOk || bars_mark.text == kVerdictNg);
      EXPECT_EQ(TextRun(texts, n, 3),
                (std::vector<std::string>{"注意", "1)はね出し側の梁はＴ型のＲＣ片持ち梁として、別途充分な補強鉄筋を配筋して下さい。",
                                          "2)集中荷重となる壁等が配置される場合は、必ず受け梁を設けて下さい。"}));
      EXPECT_EQ(texts[n].x1, ColumnX(13));
      const int notes_cursor = vsheet::CursorOf(bars_mark.y1) + static_cast<int>(p * 2.5);
      EXPECT_EQ(texts[n].y1, Row(notes_cursor));
      EXPECT_EQ(texts[n + 1].x1, ColumnX(22));
      EXPECT_EQ(texts[n + 1].y1, texts[n].y1);
      EXPECT_EQ(texts[n + 2].x1, ColumnX(22));
      EXPECT_EQ(texts[n + 2].y1, Row(notes_cursor + p));
      EXPECT_EQ(LineCursor, notes_cursor + p);
      for (size_t i = n; i < n + 3; ++i) EXPECT_EQ(texts[i].fontSize, 9);
      EXPECT_EQ(SheetCanvas->Font().Size(), BaseFontSize);
    }
  }
}

// A printed sheet asks for room before the deflection (14 mm) and before the bars (15 mm here): with
// 23 mm left the deflection starts a new page; with 24 mm it stays and the bars go over.
TEST(VerticalDeflectionRebar, PrintedPageBreaksBeforeTheBlocks) {
  for (int room : {23, 24}) {
    SCOPED_TRACE(room);
    vsheet::EnterAndCalculate(SlabCase{});
    PaperSheet paper(600);
    PrintLayoutStuds = 0;
    PrintLayoutShoring = 0;
    PrintLayoutThickSlab = 0;
    PrintLayoutHeavyLoad = 0;
    PrintLayoutFireAppendix = 0;
    RebarAdviceDrawn = 0;
    PageNumberPosition = 0;
    FractionBarFactor = 0.5;
    // The block would start `room` mm above the bottom of the page.
    OriginY = PageHeightPx - static_cast<int>(std::ceil(room * PixelsPerMm));
    LineCursor = 0;
    SheetCanvas->MoveTo(OriginX, OriginY);
    DrawDeflectionsAndCrackRebar();
    ASSERT_EQ(paper.Pages(), 2);
    EXPECT_EQ(paper.TextsOnPage(room == 23 ? 1 : 0, kDeflectionTitle).size(), 1u);
    const auto bars = paper.TextsOnPage(1, "5)ひび割れ防止筋 [D10-@200 使用(аt=71m㎡)]");
    ASSERT_EQ(bars.size(), 1u);
    if (room == 24) {
      EXPECT_EQ(bars[0].y1, MmToPx(6.35) + MmToPx(3 + 4));
    }
  }
}

}  // namespace
