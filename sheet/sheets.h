// The entry of each calculation sheet, as the result window's print command and the calculate command
// call it. Each sheet is defined in its own folder and draws on the target it is handed (screen or
// paper by SheetOutputMode); these declarations let the window's code call a sheet without including
// any header of the sheet folders, which build on sheet/ and never the other way round.
#pragma once

#include "sheet/sheet_frame.h"

// The vertical-load sheet (vertical/vertical_sheet.cpp): on the target's screen image with
// SheetOutputMode 1, on the printer as one document with SheetOutputMode 2.
void DrawVerticalSheet(const SheetTarget& target);

// The fire-resistance certificate check (fire/): judges the design on the screen for every certificate
// and writes the marks into its result panel. The print command runs it before every print.
void RunFireCheck();
// Shows the fire check's result panel modally.
void ShowFirePanel();
// The fire appendix of the printed vertical sheet (fire/), drawn by the closing block in place of the
// judgement box after the fire check has run.
void DrawFireSuitabilitySummary();

// The horizontal-load sheet (horizontal/horizontal_sheet.cpp), drawn after the vertical one while the
// horizontal-load check is on: on the target's screen image with SheetOutputMode 1, on the printer as
// one document (a second page when the remarks do not fit on the first) with SheetOutputMode 2.
void DrawHorizontalSheet(const SheetTarget& target);
