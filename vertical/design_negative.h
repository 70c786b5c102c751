// The second block of the design stage: the negative bending moment over the supports, with the
// tensile stress at the top of the uncracked composite section against 0.62√Fc, and, with a
// cantilever, the cantilever's moment at the support against 0.12√Fc and against the inner span's
// negative moment (Mc ≦ Me). Every failed check sets DesignStageNG.
//
// A stress and its limit are printed with five significant figures when they lie within 0.1 N/mm² of
// each other, else with four; the verdict compares the unrounded values, and equality passes.
#pragma once

// "2)負曲げモーメント" from the line where the positive moment ended, then the cantilever block when
// there is a cantilever. Leaves LineCursor on the stress line (or where the cantilever block ends).
void DrawDesignStageNegativeMoment();
// "2A)はね出し部曲げモーメント": starts 2 pitches below the LineCursor it is given, ends one pitch below
// its note line's row.
void DrawCantileverMomentDesign();
