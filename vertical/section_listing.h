// The second block of the vertical sheet, "《断面性能》": the section properties of the deck and of the
// composite slab, in rows of up to three entries, with the creep variants when the creep check applies.
// Nothing is judged here.
#pragma once

// true when the design stage is checked for creep: superimposed load above 9800 N/m² with the creep
// check chosen.
bool CreepCaseApplies();

// Draws the listing below the closing rule of the design-conditions block; leaves LineCursor at the last row.
void DrawSectionPropertiesListing();
