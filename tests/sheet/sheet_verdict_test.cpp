// The verdict of a check as both sheets draw it: judge column by sheet and device, the failure kept
// in CheckFailed and in the sheet's flag, and only a failed mark highlighted, on screen only.
#include <gtest/gtest.h>

#include "sheet/output.h"
#include "sheet/verdict.h"
#include "tests/sheet/sheet_fixture.h"

namespace {

// Mode 1 draws the judge column at 170 mm on the vertical sheet and at 175 mm on the horizontal
// one. Mode 2 uses 160 mm for both. The mark's x is OriginX plus the column in pixels, for example
// 40 + MmToPx(170), and its y is the row that was passed in.
TEST(SheetVerdict, JudgeColumnFollowsSheetAndDevice) {
  struct Case {
    int mode;
    int screenColumn;
    int column;
  } cases[] = {{1, kVerticalJudgeColumn, 170}, {1, kHorizontalJudgeColumn, 175},
               {2, kVerticalJudgeColumn, 160}, {2, kHorizontalJudgeColumn, 160}};
  for (const auto& c : cases) {
    RecordingSheet sheet(c.mode, 600);
    OriginX = 40;
    int flag = 0;
    DrawCheckVerdict(false, flag, 500, c.screenColumn);
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " screen column " << c.screenColumn);
    EXPECT_EQ(JudgeColumn, c.column);
    ASSERT_EQ(sheet.recorder->records.size(), 1u);
    EXPECT_EQ(sheet.Last().text, "【 O.K.】");
    EXPECT_EQ(sheet.Last().x1, 40 + MmToPx(c.column));
    EXPECT_EQ(sheet.Last().y1, 500);
  }
}

// CheckFailed only reflects the most recent check, while the sheet's flag sticks at 1 once any
// check has failed.
TEST(SheetVerdict, AFailureSetsTheFlagAndALaterPassNeverClearsIt) {
  RecordingSheet sheet(1, 72);
  int flag = 0;
  DrawCheckVerdict(true, flag, 100, kVerticalJudgeColumn);
  EXPECT_EQ(CheckFailed, 1);
  EXPECT_EQ(flag, 1);
  DrawCheckVerdict(false, flag, 120, kVerticalJudgeColumn);
  EXPECT_EQ(CheckFailed, 0);
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(sheet.recorder->records.size(), 2u);
  EXPECT_EQ(sheet.recorder->records[0].text, "【不 可】");
  EXPECT_EQ(sheet.recorder->records[1].text, "【 O.K.】");
}

// Only mode 1 with a failure draws the mark red and bold. The comparison before the mark and the
// text after it keep the normal colour and weight, so the highlight does not spill onto later
// text.
TEST(SheetVerdict, OnlyAFailedMarkOnScreenIsRedAndBold) {
  struct Case {
    int mode;
    bool failed;
    bool highlighted;
  } cases[] = {{1, true, true}, {1, false, false}, {2, true, false}, {2, false, false}};
  for (const auto& c : cases) {
    RecordingSheet sheet(c.mode, 600);
    int flag = 0;
    // ComparisonText gives " ＞ " for a failure and " ≦ " for a pass.
    DrawTextAt(0, 0, ComparisonText(c.failed));
    DrawCheckVerdict(c.failed, flag, 0, kHorizontalJudgeColumn);
    DrawTextAt(0, 50, "next");
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " failed " << c.failed);
    const auto& records = sheet.recorder->records;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].text, c.failed ? " ＞ " : " ≦ ");
    EXPECT_EQ(records[0].color, TextColor) << "the comparison keeps the normal colour";
    EXPECT_EQ(records[1].color, c.highlighted ? clRed : TextColor);
    EXPECT_EQ(records[1].bold, c.highlighted);
    EXPECT_EQ(records[2].color, TextColor);
    EXPECT_FALSE(records[2].bold);
  }
}

}  // namespace
