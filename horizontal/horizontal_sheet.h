// The horizontal-load calculation sheet ("－水平荷重時－"): device set-up, the sheet's judgement flags,
// the head with the framed design-conditions block, the connector line, the calculation part with
// the strength and check blocks the method and connection call for, the connection note, the
// figures, the note on stud strengths, the remarks, the closing block and the page numbers.
//
// It computes nothing: every number comes from the engine's results of the last calculation. It is
// drawn after the vertical sheet, whose sheet texts (Fc, the unit texts, the root sign) it shows.
//
// The figures are read from load_data at every drawing; a figure that is missing or cannot be read is
// left out and everything around it, its labels included, is drawn where it stands.
//
#pragma once

#include "sheet/sheet_frame.h"

// Drawn after the vertical one while the horizontal-load check is on: on the target's screen image
// with SheetOutputMode 1, on the printer as one document (a second page when the remarks do not fit
// on the first) with SheetOutputMode 2.
void DrawHorizontalSheet(const SheetTarget& target);
