// The first block of the vertical sheet, "《設計仕様・荷重》": the design conditions in the left column
// (deck, concrete, connector capacity, spans, support, crack-control bars, fire-protection bars or the
// connection to the beams) and the loads in the right column, closed by a rule across the frame.
// Nothing is judged here.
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

// Draws the block from LineCursor 2 below OriginY, on the device and in the output state the sheet
// frame set up; leaves LineCursor at the closing rule.
void DrawDesignConditionsAndLoads();
// The rule under the column of loads, before their sum, in the right column of either sheet's
// design-conditions block; the line cursor ends 1 mm lower than it was.
void DrawLoadSumRule();
