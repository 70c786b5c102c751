// The right column of loads that both sheets' design-conditions blocks share: where it stands, how a
// load value is padded and shifted, and the rule before the sum.
#pragma once

#include <string>

// x of the right column in mm: 115 on screen, 100 on paper.
extern int RightColumnX;
// Extra right shift in mm of a short load value: 2 for a one-character number, 1 for two, else 0.
extern int ShortNumberShift;

// A load value as the sheet lists it: the number padded on the left with blanks to width characters
// (code page 932 bytes), then " N/㎡".
std::string PaddedLoadText(const std::string& number, int width);
// ShortNumberShift for a formatted number.
int ShortNumberShiftFor(const std::string& number);

// The rule under the column of loads, before their sum, in the right column of either sheet's
// design-conditions block, 68 mm long or on to reachX where the sum drawn under it ends further right;
// the line cursor ends 1 mm lower than it was.
void DrawLoadSumRule(int reachX = 0);
