/*
 * Each verdict runs in the order column, record, mark. DrawCheckMark reads the CheckFailed that
 * RecordCheck left, so each mark shows the check recorded last.
 */
#include "sheet/verdict.h"

#include "sheet/output.h"

void SetJudgeColumn(int screenColumn) { JudgeColumn = OnScreen() ? screenColumn : kPaperJudgeColumn; }

void RecordCheck(bool failed, int& sheetFlag) {
  CheckFailed = failed ? 1 : 0;
  if (failed) sheetFlag = 1;
}

void DrawCheckMark(int y) {
  BeginNgHighlight(CheckFailed);
  DrawVerdict(CheckFailed != 0, y);
  EndNgHighlight(CheckFailed);
}

void DrawCheckVerdict(bool failed, int& sheetFlag, int y, int screenColumn) {
  SetJudgeColumn(screenColumn);
  RecordCheck(failed, sheetFlag);
  DrawCheckMark(y);
}
