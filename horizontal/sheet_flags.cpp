/*
 * Resets the horizontal sheet's judgement flags by assigning a value-initialised record.
 */
#include "horizontal/sheet_flags.h"

void ClearHorizontalSheetFlags() { HorizontalJudgement = THorizontalJudgement{}; }
