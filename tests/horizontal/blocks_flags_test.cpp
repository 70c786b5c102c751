// Clearing the failure flags of the horizontal sheet when it starts.
#include <gtest/gtest.h>

#include "horizontal/sheet_flags.h"

namespace {

TEST(HorizontalSheetFlags, ClearingResetsAllNine) {
  int* flags[] = {&InPlaneShearNG, &PlugWeldShearNG, &ConnectionSpacingNG, &StudSpacingNG, &SlabShearXNG,
                  &SlabShearYNG,   &JointShearXNG,   &JointShearYNG,       &InterfaceShearNG};
  for (int* flag : flags) *flag = 1;
  ConstructionStageNG = DesignStageNG = CrackRebarNG = 1;
  ClearHorizontalSheetFlags();
  for (int* flag : flags) EXPECT_EQ(*flag, 0);
  // The vertical sheet's flags are its own.
  EXPECT_EQ(ConstructionStageNG + DesignStageNG + CrackRebarNG, 3);
  ConstructionStageNG = DesignStageNG = CrackRebarNG = 0;
}

}  // namespace
