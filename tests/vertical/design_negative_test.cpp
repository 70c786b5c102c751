// The design stage's negative moment and the cantilever block: the rows and fractions, the hand-set
// root of the limits, the near-limit figures, shoring, and the cantilever's two verdicts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <string>
#include <vector>

#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "sheet/closing.h"
#include "tests/vertical/calculation_part_fixture.h"

namespace {

using vsheet::Px;
using vsheet::RecordedSheet;
using vsheet::SlabCase;
using vsheet::Find;
using vsheet::Row;
using vsheet::TextRun;

std::string Spaces(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "　";
  return s;
}

// Three spans of 3000 mm without shoring: Me = 3² × 3900 / 12 = 2925 N·m; σ = 2925 / 3670 = 0.797
// ≦ 0.62√21 = 2.841 N/mm².
TEST(VerticalDesignNegative, MomentAndStressRowsOnBothDevices) {
  struct Case {
    int mode;
    int title, moment, stress;  // cursors relative to the start
    double root_raise, vinculum_left, vinculum_right;
  } cases[] = {{1, 6, 15, 27, 0.4, 2.5, 3.5}, {2, 4, 10, 18, 0.2, 1.7, 2.3}};
  vsheet::EnterAndCalculate(SlabCase{});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    RecordedSheet sheet(c.mode);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::NegativeMoment);
    const int start = LineCursor;
    DrawDesignStageNegativeMoment();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const auto lines = vsheet::LinesFrom(sheet, first);
    const int pitch = c.mode == 1 ? 6 : 4;
    const int h = Px(pitch / 2);

    EXPECT_EQ(texts[0].text, "2)負曲げモーメント");
    EXPECT_EQ(texts[0].x1, ColumnX(10));
    EXPECT_EQ(texts[0].y1, Row(start + c.title));

    // Me = 1/12 W_LL･Ld² = 1/12 × 3900 × 3² = 2925 N･m
    EXPECT_EQ(TextRun(texts, 1, 14), (std::vector<std::string>{" Ｍe ＝", "  1", " 12 ", "Ｗ", "LL", "･Ｌd", "2", "＝",
                                                               " 12 ", "  1", "×3900×3", "2", "＝2925 N･m", " "}));
    const int base = Row(start + c.moment);
    const CanvasRecord& label = texts[1];
    EXPECT_EQ(label.x1, ColumnX(15));
    EXPECT_EQ(label.y1, base);
    // Stacked: 1 over 12 from the label's end, the bar as long as the 12.
    EXPECT_EQ(texts[2].x1, label.x2);
    EXPECT_EQ(texts[2].y1, base - h);
    EXPECT_EQ(texts[3].x1, label.x2);
    EXPECT_EQ(texts[3].y1, base + h);
    EXPECT_TRUE(vsheet::HasLine(lines, label.x2, texts[3].x2, vsheet::BarY(base)));
    EXPECT_EQ(texts[4].x1, texts[3].x2);
    EXPECT_EQ(texts[4].y1, base);
    // Drawn from the bottom up: 12, then 1 a pitch above it.
    const CanvasRecord& twelve = texts[9];
    EXPECT_EQ(twelve.x1, texts[8].x2);
    EXPECT_EQ(twelve.y1, base + h);
    EXPECT_EQ(texts[10].x1, twelve.x1);
    EXPECT_EQ(texts[10].y1, base + h - Px(pitch));
    EXPECT_TRUE(vsheet::HasLine(lines, twelve.x1, twelve.x2, vsheet::BarY(base)));
    EXPECT_EQ(texts[11].x1, twelve.x2);
    EXPECT_EQ(texts[13].y1, base);

    // σ = Me / eZt = 2925 / 3670 × 10³/10³ = 0.797 ≦ 0.62√Fc＝2.841 N/mm²
    const size_t s = 14;
    EXPECT_EQ(TextRun(texts, s, 20),
              (std::vector<std::string>{" ", "  Ｍe  ", " eＺt", "＝", " 2925 ", " 3670 ", "×", " 10", "3", " ", " 10",
                                        "3", " ", "＝0.797 ≦ 0.62", "√", "Fc＝2.841 N/mm", "2", kVerdictOk}));
    const int sbase = Row(start + c.stress);
    EXPECT_EQ(texts[s].y1, sbase);
    EXPECT_EQ(texts[s + 2].y1, texts[s + 1].y1 + Px(pitch));
    EXPECT_TRUE(vsheet::HasLine(lines, texts[s + 1].x1, texts[s + 1].x2, vsheet::BarY(sbase)));
    const CanvasRecord& result = texts[s + 13];
    EXPECT_EQ(result.x1, texts[s + 12].x2);
    EXPECT_EQ(result.y1, sbase);
    const CanvasRecord& root = texts[s + 14];
    EXPECT_EQ(root.x1, result.x2);
    EXPECT_EQ(root.y1, sbase - Px(c.root_raise));
    // The radicand starts where the sign ends (tucked 1.5 mm under it, it would run into the sign's
    // stroke); the vinculum runs over it on the baseline, from under the sign to past "Fc".
    EXPECT_EQ(texts[s + 15].x1, root.x2);
    EXPECT_EQ(texts[s + 15].y1, sbase);
    EXPECT_EQ(texts[s + 16].fontSize, 6);
    const int radicandEnd = root.x2 + SheetCanvas->TextWidth("Fc");
    EXPECT_TRUE(vsheet::HasLine(lines, root.x2 - Px(c.vinculum_left),
                                std::max(root.x2 + Px(c.vinculum_right), radicandEnd), sbase));
    EXPECT_EQ(AlignX, root.x2);
    EXPECT_EQ(texts[s + 17].x1, ColumnX(c.mode == 1 ? 170 : 160));
    EXPECT_EQ(texts[s + 17].y1, sbase);

    EXPECT_EQ(texts.size(), s + 18);  // no cantilever block
    EXPECT_EQ(LineCursor, start + c.stress);
    EXPECT_EQ(DesignStageNG, 0);
  }
}

// With shoring the continuous slab carries W_TL = 3018 + 3900 (printed 6920), with the left subscript.
TEST(VerticalDesignNegative, ShoringShowsTheTotalLoad) {
  SlabCase slab;
  slab.shoring = true;
  vsheet::EnterAndCalculate(slab);
  RecordedSheet sheet(1);
  const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::NegativeMoment);
  DrawDesignStageNegativeMoment();
  const auto texts = vsheet::TextsFrom(sheet, first);
  // Me = 3² × 6918 / 12 = 5188.5, printed 5189 (RoundSigWide)
  EXPECT_EQ(TextRun(texts, 1, 14), (std::vector<std::string>{" Ｍe ＝", "  1", " 12 ", "L", "Ｗ", "TL", "･Ｌd", "2", "＝",
                                                             " 12 ", "  1", "×6920×3", "2", "＝5189 N･m"}));
  const CanvasRecord& left = texts[4];
  EXPECT_EQ(left.x1, texts[3].x2);
  EXPECT_EQ(left.y1, texts[1].y1 + Px(1.1));
  EXPECT_EQ(left.fontSize, 7);
  EXPECT_EQ(texts[5].x1, left.x2);
  EXPECT_EQ(texts[5].y1, texts[1].y1);
}

// Stress and limit share their figures: five when within 0.1 N/mm² of each other, else four; the
// verdict compares them unrounded. 0.62√21 = 2.84119….
TEST(VerticalDesignNegative, NearLimitFiguresAndVerdict) {
  struct Case {
    double offset;  // σ − limit
    int mode;
    const char* result;
    const char* limit;
    bool fails;
  } cases[] = {
      {0, 1, "＝2.8412 ≦ 0.62", "Fc＝2.8412 N/mm", false},
      {-0.05, 2, "＝2.7912 ≦ 0.62", "Fc＝2.8412 N/mm", false},
      {-0.12, 1, "＝2.721 ≦ 0.62", "Fc＝2.841 N/mm", false},
      {0.0001, 1, "＝2.8413 ＞ 0.62", "Fc＝2.8412 N/mm", true},
      {0.2, 2, "＝3.041 ＞ 0.62", "Fc＝2.841 N/mm", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    vsheet::EnterAndCalculate(SlabCase{});
    NegativeMomentStress = LimitConcreteTension + c.offset;
    RecordedSheet sheet(c.mode);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::NegativeMoment);
    DrawDesignStageNegativeMoment();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const size_t r = Find(texts, c.result);
    EXPECT_EQ(texts[r + 2].text, c.limit);
    const CanvasRecord& mark = texts[r + 4];
    EXPECT_EQ(mark.text, c.fails ? kVerdictNg : kVerdictOk);
    EXPECT_EQ(mark.color, c.fails && c.mode == 1 ? clRed : TextColor);
    EXPECT_EQ(DesignStageNG, c.fails ? 1 : 0);
    EXPECT_EQ(CheckFailed, c.fails ? 1 : 0);
  }
}

// The cantilever block: Mc = Lc² × W_TL / 2 against 0.12√Fc = 0.5499 N/mm² and against Me.
//   400 mm on 3000 mm: Mc = 0.16 × 6918 / 2 = 553.44 (553), σ = 0.1508; Me = 2925: both pass.
//   700 mm on 2000 mm: Mc = 1694.91 (1695), σ = 0.46183 passes, within 0.1 of the limit (five
//   figures); Me = 4 × 3900 / 12 = 1300 < Mc fails.
//   1000 mm on 3000 mm: Mc = 3459, σ = 0.9425 fails; Mc > Me = 2925 fails too.
TEST(VerticalDesignNegative, CantileverStressAndMomentAgainstTheSpan) {
  struct Case {
    int span;
    int cantilever;
    int mode;
    const char* moment;
    const char* stress;
    const char* limit;
    bool stress_fails;
    bool exceeds;
  } cases[] = {
      {3000, 400, 1, "＝553 N･m", "＝0.1508 ≦ 0.12", "Fc＝0.5499 N/mm", false, false},
      {2000, 700, 2, "＝1695 N･m", "＝0.46183 ≦ 0.12", "Fc＝0.54991 N/mm", false, true},
      {3000, 1000, 1, "＝3459 N･m", "＝0.9425 ＞ 0.12", "Fc＝0.5499 N/mm", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    SlabCase slab;
    slab.design_span = c.span;
    slab.construction_span = c.span;
    slab.cantilever = c.cantilever;
    vsheet::EnterAndCalculate(slab);
    RecordedSheet sheet(c.mode);
    const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::NegativeMoment);
    const int start = LineCursor;
    DrawDesignStageNegativeMoment();
    const auto texts = vsheet::TextsFrom(sheet, first);
    const int pitch = c.mode == 1 ? 6 : 4;
    const int stress_cursor = start + (c.mode == 1 ? 27 : 18);

    const size_t title = Find(texts, "2A)はね出し部曲げモーメント");
    EXPECT_EQ(texts[title].x1, ColumnX(10));
    EXPECT_EQ(texts[title].y1, Row(stress_cursor + 2 * pitch));
    // The left subscript L always stands before W here.
    const std::string lc = c.cantilever == 400 ? "0.4" : c.cantilever == 700 ? "0.7" : "1";
    EXPECT_EQ(TextRun(texts, title + 1, 14),
              (std::vector<std::string>{" Ｍc ＝", " 1", " 2 ", "L", "Ｗ", "TL", "･Ｌc", "2", "＝", " 2 ", " 1",
                                        "×6920×" + lc, "2", c.moment}));
    EXPECT_EQ(texts[title + 1].y1, Row(stress_cursor + 2 * pitch + pitch / 2 + pitch));

    const size_t s = Find(texts, c.stress);
    EXPECT_EQ(texts[s].y1, Row(stress_cursor + 2 * pitch + pitch / 2 + 3 * pitch));
    EXPECT_EQ(texts[s + 1].text, "√");
    EXPECT_EQ(texts[s + 2].text, c.limit);
    const CanvasRecord& stress_mark = texts[s + 4];
    EXPECT_EQ(stress_mark.text, c.stress_fails ? kVerdictNg : kVerdictOk);

    // The note on Mc against Me, one and a half pitches (in px) below the stress row.
    const CanvasRecord& note = texts[s + 5];
    const std::string note_text = c.exceeds ? "※ Ｍc>Ｍe [支持縁の負曲げモーメントが内側スパンの負曲げモーメントより大]"
                                            : Spaces(31) + " ※ Ｍc≦Ｍe   " + Spaces(3);
    EXPECT_EQ(note.text, note_text);
    EXPECT_EQ(note.x1, ColumnX(15));
    EXPECT_EQ(note.y1, texts[s].y1 + Px(pitch * 1.5));
    const CanvasRecord& note_mark = texts[s + 6];
    EXPECT_EQ(note_mark.text, c.exceeds ? kVerdictNg : kVerdictOk);
    EXPECT_EQ(note_mark.x1, vsheet::AfterShown(note, ColumnX(c.mode == 1 ? 170 : 160)));
    EXPECT_EQ(note_mark.y1, note.y1);
    EXPECT_EQ(note_mark.color, c.exceeds && c.mode == 1 ? clRed : TextColor);
    EXPECT_EQ(texts.size(), s + 7);

    EXPECT_EQ(LineCursor, stress_cursor + 6 * pitch + pitch / 2);
    EXPECT_EQ(DesignStageNG, c.stress_fails || c.exceeds ? 1 : 0);
    EXPECT_EQ(CheckFailed, c.exceeds ? 1 : 0);
  }
}

// Without a cantilever the cantilever values of an earlier calculation are not looked at.
TEST(VerticalDesignNegative, NoCantileverBlockWithoutACantilever) {
  SlabCase slab;
  slab.cantilever = 1000;
  vsheet::EnterAndCalculate(slab);
  ASSERT_EQ(CantileverMomentExceedsMe, 1);
  vsheet::EnterAndCalculate(SlabCase{});
  ASSERT_EQ(CantileverSpan, 0);
  RecordedSheet sheet(1);
  const size_t first = vsheet::DrawUpTo(sheet, vsheet::Section::NegativeMoment);
  DrawDesignStageNegativeMoment();
  const auto texts = vsheet::TextsFrom(sheet, first);
  EXPECT_FALSE(vsheet::HasStarting(texts, "2A)"));
  EXPECT_FALSE(vsheet::HasStarting(texts, "※"));
  EXPECT_EQ(DesignStageNG, 0);
}

}  // namespace
