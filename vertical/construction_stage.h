// The construction stage of the vertical sheet, "***** 施　工　時 *****": the bare deck under wet
// concrete and the construction load, with its bending stress against F and its deflection against
// Lw/180 and 20 mm, and for a cantilever the same two checks of the cantilever. Every failed check
// sets ConstructionStageNG.
//
// With temporary shoring the deck is checked as a two-span beam over half the construction span; the
// half span is local to the drawing, ConstructionSpan itself stays as entered.
#pragma once

// The whole stage, from the line after the "《 計　　算 》" heading; calls the cantilever sections when
// there is a cantilever. Leaves LineCursor on its last row.
void DrawConstructionStage();
// 1A) the cantilever's bending moment and stress; starts from the LineCursor given.
void DrawCantileverMomentConstruction();
// 2A) the cantilever's deflection; starts from the LineCursor given.
void DrawCantileverDeflectionConstruction();
