// The nine failure flags of the horizontal-load sheet (0 or 1). The check blocks set a flag when
// their check fails and never clear it; the sheet clears them all when it starts, so that they hold
// the result of the last drawing, which the closing block reads to choose its summary message.
//
// The flags themselves are declared with the closing block (sheet/closing.h), which reads both
// sheets' flags:
//   rigid-floor method:                 PlugWeldShearNG, InPlaneShearNG, ConnectionSpacingNG
//   shear-value method, headed studs:   StudSpacingNG, SlabShearXNG, SlabShearYNG
//   shear-value method, welds and pins: JointShearXNG, JointShearYNG, InterfaceShearNG
#pragma once

#include "sheet/closing.h"

// Sets all nine flags of the horizontal sheet to 0.
void ClearHorizontalSheetFlags();
