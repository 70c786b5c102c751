// The verdict of one check on a sheet: the comparison sign in the check's text, the judge column, the
// check's failure recorded in CheckFailed and in the sheet's flag for the closing block, and the mark
// "【 O.K.】" or "【不 可】" at the judge column, red and bold on screen when the check failed (on paper
// only the mark tells).
//
// A check line is drawn in this order: the formula and its comparison text in the normal colour
// (ComparisonText), then the mark (DrawCheckVerdict, or SetJudgeColumn, RecordCheck and DrawCheckMark
// where the line's placement has to know the judge column before the mark is drawn).
#pragma once

#include <string>

// The judge column on screen: 170 mm on the vertical sheet, 175 mm on the horizontal sheet; 160 mm on
// paper for both.
inline constexpr int kVerticalJudgeColumn = 170;
inline constexpr int kHorizontalJudgeColumn = 175;
inline constexpr int kPaperJudgeColumn = 160;

// The comparison of a value with its limit as the check's text shows it: passSign while the check
// holds, failSign when it failed (" ≦ " and " ＞ " unless the check names others, such as " ≧ " and
// " ＜ " for a minimum).
inline std::string ComparisonText(bool failed, const std::string& passSign = " ≦ ",
                                  const std::string& failSign = " ＞ ") {
  return failed ? failSign : passSign;
}

// JudgeColumn := screenColumn on screen, kPaperJudgeColumn on paper.
void SetJudgeColumn(int screenColumn);
// CheckFailed := 1 for a failed check, else 0; a failure also sets the sheet's flag to 1 (a flag is
// never cleared here: the sheet clears its flags when it starts).
void RecordCheck(bool failed, int& sheetFlag);
// The mark of the check recorded last at (OriginX + JudgeColumn mm, y), between BeginNgHighlight and
// EndNgHighlight of CheckFailed.
void DrawCheckMark(int y);
// All three for a mark whose place does not depend on the judge column: SetJudgeColumn(screenColumn),
// RecordCheck(failed, sheetFlag), DrawCheckMark(y).
void DrawCheckVerdict(bool failed, int& sheetFlag, int y, int screenColumn);
