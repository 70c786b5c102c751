// The framed block "《設計仕様・荷重》" at the top of the horizontal sheet: the design data of the
// horizontal check as the engine took and rounded them. The rigid-floor block lists the concrete,
// spans and pitches, storey shear coefficient and allowable in-plane shear in its left column and the
// seismic loads with the floor weight W_F in its right one; the shear-value block lists the concrete,
// the frames with their outer distances and pitches, and the slab shear with the largest frame shears.
// Nothing is judged here.
#pragma once

// SectionEndCursor, from which the sheet goes on after each block, is declared with the blocks.
#include "horizontal/blocks.h"

// Both draw from LineCursor 2 (the heading's line) with the font at BaseFontSize in TextColor and the
// origin and line pitch of the sheet's head (5 mm on screen, 4 mm on paper).
// Rigid-floor method; SectionEndCursor := the last line of the left column.
void DrawRigidFloorSpecs();
// Shear-value method; SectionEndCursor := half a pitch below the frame-shear line.
void DrawShearValueSpecs();
