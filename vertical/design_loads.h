// The first block of the vertical sheet, "《設計仕様・荷重》": the design conditions in the left column
// (deck, concrete, connector capacity, spans, support, crack-control bars, fire-protection bars or the
// connection to the beams) and the loads in the right column, closed by a rule across the frame.
// Nothing is judged here.
#pragma once

// Draws the block from LineCursor 2 below OriginY, on the device and in the output state the sheet
// frame set up; leaves LineCursor at the closing rule.
void DrawDesignConditionsAndLoads();
