// The design stage of the vertical sheet, "***** 設　計　時 *****", and its first block, the positive
// bending moment of the composite slab: the moment of the total load, the compressive stress at the
// top of the concrete against Fc/3, the tensile stress of the deck against F/1.5 and, when the
// superimposed load is above 9800 N/m² with the creep check chosen, the stress at the deck's bottom
// edge against 185 N/mm². Every failed check sets DesignStageNG.
//
// The verdicts compare the engine's values with their limits as they are; the roundings made for the
// printed figures never change a verdict, and a value equal to its limit passes.
#pragma once

// The heading and the block, from the line where the construction stage ended. Leaves LineCursor one
// pitch below its last line.
void DrawDesignStagePositiveMoment();
