// The last sections of the vertical sheet's calculation part: the design deflection of the composite
// slab with the creep factor κ = 1.5 against Ld/250, the same for the cantilever against Lc/250, the
// crack-control bar ratio against 0.2 %, at most one recommendation on the bars, and the two notes of
// a cantilever. A failed deflection sets DesignStageNG, a short bar ratio CrackRebarNG.
//
// The sections are numbered after the shear-flow section, which headed studs do not have: 3), 3A)
// and 4) with headed studs, 4), 4A) and 5) with plug welds or shot pins.
#pragma once

// Design deflection, cantilever deflection (with a cantilever), crack-control bars, recommendation
// and cantilever notes, with the page-room checks of a printed sheet before each.
void DrawDeflectionsAndCrackRebar();
// "3A)/4A)はね出し部たわみ": the cantilever's deflection; called only with a cantilever.
void DrawCantileverCreepDeflection();
