// The stiffness-ratio table without its window: shares of the slab shear, the texts of ratios and
// reactions, and reading the ratios back from the cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "horizontal/stiffness_table.h"
#include "platform/text.h"

namespace {

FrameRatioArray Ratios(const std::vector<double>& values) {
  FrameRatioArray a;
  a.fill(1.0);
  for (size_t i = 0; i < values.size(); ++i) a[i + 1] = values[i];
  return a;
}

TEST(StiffnessShares, ReactionOfTheOutermostFrameFromTheRatios) {
  struct Case {
    const char* what;
    std::vector<double> ratios;
    double q;
    double sum, max, reaction;
    bool suspect;
  };
  const Case cases[] = {
      // Equal frames: an equal share, Q / n.
      {"six equal X frames", {1, 1, 1, 1, 1, 1}, 1568, 6, 1.0, 1568.0 / 6, false},
      {"four equal Y frames", {1, 1, 1, 1}, 1568, 4, 1.0, 392, false},
      // 900 / 4.5 × 2.0
      {"ratios 1.0, 1.5, 2.0", {1.0, 1.5, 2.0}, 900, 4.5, 2.0, 400, false},
      // The largest ratio counts as at least 1.0; a sum of 0.9 makes Q / sum exceed Q.
      {"ratios below 1.0", {0.5, 0.4}, 900, 0.9, 1.0, 1000, true},
      {"ratios summing to exactly 1", {0.5, 0.5}, 900, 1.0, 1.0, 900, true},
      {"eleven frames", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}, 1300, 13, 3.0, 300, false},
  };
  for (const Case& c : cases) {
    const TDirectionShare s = ShareOfDirection(Ratios(c.ratios), static_cast<int>(c.ratios.size()), c.q);
    EXPECT_DOUBLE_EQ(s.sum, c.sum) << c.what;
    EXPECT_DOUBLE_EQ(s.max, c.max) << c.what;
    EXPECT_DOUBLE_EQ(s.shearPerRatio, c.q / c.sum) << c.what;
    EXPECT_DOUBLE_EQ(s.reaction, c.reaction) << c.what;
    EXPECT_EQ(s.suspect, c.suspect) << c.what;
  }
}

TEST(StiffnessShares, OnlyTheFramesCountedTakePart) {
  // Ratios of frames beyond the count (left over from more frames) change nothing.
  const TDirectionShare s = ShareOfDirection(Ratios({1.0, 1.0, 5.0, 9.0}), 2, 1000);
  EXPECT_DOUBLE_EQ(s.sum, 2.0);
  EXPECT_DOUBLE_EQ(s.reaction, 500);
}

TEST(StiffnessTexts, ReactionFieldTexts) {
  struct Case {
    double value;
    bool padded;
    const char* text;
  };
  const Case cases[] = {
      {1568.0 / 6, true, "___261"}, {392, true, "___392"},  {400, true, "___400"},
      {0.5, true, "_____1"},        {261.5, true, "___262"}, {123456, true, "123456"},
      {1234567, true, "1234567"},   {1742.2, false, "1742"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReactionFieldText(c.value, c.padded), c.text) << c.value;
}

TEST(StiffnessTexts, RatioTextsReadBackToTheSameRatio) {
  struct Case {
    double ratio;
    const char* text;
  };
  const Case cases[] = {
      {1.0, "1.0"}, {0.5, ".5"}, {2, "2.0"}, {12.3, "12.3"}, {100, "100.0"},
      // One decimal would change these ratios: they keep every figure.
      {1.25, "1.25"}, {0.75, "0.75"}, {2.125, "2.125"},
      // Huge ratios take the general text, not one digit for every power of ten.
      {1e308, "1E308"}, {1e15, "1E15"}, {1e6, "1000000.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RatioCellText(c.ratio), c.text) << c.ratio;
    EXPECT_EQ(StrToFloat(RatioCellText(c.ratio)), c.ratio) << c.ratio;
  }
  for (double r : {10.0 / 7.0, 1.0 / 3.0, 0.1 + 0.2, 123456.789})
    EXPECT_EQ(StrToFloat(RatioCellText(r)), r) << r;
}

TEST(StiffnessTable, HeadingsAndFill) {
  TStiffnessTable t;
  t.FillHeadings(6, 4);
  EXPECT_EQ(t.Cell(0, 0), "構面");
  EXPECT_EQ(t.Cell(0, 1), " Ｘ ");
  EXPECT_EQ(t.Cell(0, 2), " Ｙ ");
  EXPECT_EQ(t.Cell(6, 0), "6");
  EXPECT_EQ(t.Cell(7, 0), "");

  // Leftovers from earlier frame counts are blanked.
  for (int c = 1; c < TStiffnessTable::kColumns; ++c) t.SetCell(c, 1, "9");
  t.Fill(3, 5, Ratios({1.0, 0.5, 1.25}), Ratios({2, 1, 1, 1, 3}));
  const std::vector<std::string> row0 = {"1", "2", "3", "4", "5", "", "", "", "", "", ""};
  const std::vector<std::string> row1 = {"1.0", ".5", "1.25", "", "", "", "", "", "", "", ""};
  const std::vector<std::string> row2 = {"2.0", "1.0", "1.0", "1.0", "3.0", "", "", "", "", "", ""};
  for (int c = 1; c <= 11; ++c) {
    EXPECT_EQ(t.Cell(c, 0), row0[static_cast<size_t>(c - 1)]) << c;
    EXPECT_EQ(t.Cell(c, 1), row1[static_cast<size_t>(c - 1)]) << c;
    EXPECT_EQ(t.Cell(c, 2), row2[static_cast<size_t>(c - 1)]) << c;
  }
  // Outside the table: empty, and writes are ignored.
  t.SetCell(12, 1, "5");
  EXPECT_EQ(t.Cell(12, 1), "");
  EXPECT_EQ(t.Cell(-1, 0), "");
}

TEST(StiffnessTable, ReadingStopsAtTheFirstCellThatIsNoPositiveRatio) {
  struct Case {
    const char* cell;
    bool ok;
  };
  const Case cases[] = {
      {"1.5", true}, {" 2 ", true}, {".5", true}, {"1e1", true},
      {"", false},   {" ", false},  {"0", false}, {"0.0", false}, {"-1", false}, {"abc", false}, {"1,5", false},
  };
  for (const Case& c : cases) {
    TStiffnessTable t;
    t.SetCell(1, 1, "1.0");
    t.SetCell(2, 1, c.cell);
    t.SetCell(3, 1, "2.0");
    const TStiffnessTable::Reading r = t.Read(1, 3);
    EXPECT_EQ(r.ok(), c.ok) << '"' << c.cell << '"';
    if (c.ok) {
      EXPECT_EQ(r.ratios[2], StrToFloat(c.cell));
      EXPECT_EQ(r.ratios[3], 2.0);
    } else {
      EXPECT_EQ(r.failedColumn, 2) << '"' << c.cell << '"';
    }
  }
}

TEST(StiffnessTable, OnlyTheCountedColumnsAreRead) {
  TStiffnessTable t;
  for (int c = 1; c <= 11; ++c) t.SetCell(c, 2, IntToStr(c));
  t.SetCell(4, 2, "not read");
  const TStiffnessTable::Reading three = t.Read(2, 3);
  ASSERT_TRUE(three.ok());
  EXPECT_EQ(three.ratios[3], 3.0);
  EXPECT_EQ(three.ratios[4], 1.0);
  // A count above the grid's eleven frames reads eleven and no more.
  t.SetCell(4, 2, "4");
  const TStiffnessTable::Reading many = t.Read(2, 12);
  ASSERT_TRUE(many.ok());
  EXPECT_EQ(many.ratios[11], 11.0);
}

}  // namespace
