#include "horizontal/sheet_flags.h"

void ClearHorizontalSheetFlags() {
  InPlaneShearNG = 0;
  PlugWeldShearNG = 0;
  ConnectionSpacingNG = 0;
  JointShearXNG = 0;
  JointShearYNG = 0;
  InterfaceShearNG = 0;
  StudSpacingNG = 0;
  SlabShearXNG = 0;
  SlabShearYNG = 0;
}
