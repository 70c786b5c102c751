/*
 * Keeps the stiffness ratios in use and the confirmed ones, all starting at 1.0, plus the
 * frame-reaction state, and tells whether the user's reactions no longer match the current frame
 * counts and shear.
 */
#include "engine/frame_reaction_state.h"

namespace {
FrameRatioArray AllOnes() {
  FrameRatioArray a;
  a.fill(1.0);
  return a;
}
}  // namespace

FrameRatioArray StiffnessRatioX = AllOnes();
FrameRatioArray StiffnessRatioY = AllOnes();
FrameRatioArray ConfirmedStiffnessRatioX = AllOnes();
FrameRatioArray ConfirmedStiffnessRatioY = AllOnes();

void ResetFrameRatios() {
  StiffnessRatioX = AllOnes();
  StiffnessRatioY = AllOnes();
  ConfirmedStiffnessRatioX = AllOnes();
  ConfirmedStiffnessRatioY = AllOnes();
}

TFrameReactionState FrameReactionState;

void MarkFrameReactionsConfirmed() { FrameReactionsByEngine = 0; }

void MarkFrameReactionsDefault() { FrameReactionsByEngine = 1; }

// Engine defaults, or reactions with no recorded X count, are never stale. Counts are compared
// before shear, and a recorded shear of 0 or less skips the shear test: recorded 3/4, called with
// 3/5, gives kFrameCountsChanged.
ReactionStaleness FrameReactionsStale(int frame_count_x, int frame_count_y, double slab_transfer_shear) {
  if (FrameReactionsByEngine != 0 || ReactionFrameCountX == 0) return ReactionStaleness::kCurrent;
  if (frame_count_x != ReactionFrameCountX || frame_count_y != ReactionFrameCountY)
    return ReactionStaleness::kFrameCountsChanged;
  if (ReactionTransferShear > 0 && slab_transfer_shear != ReactionTransferShear)
    return ReactionStaleness::kShearChanged;
  return ReactionStaleness::kCurrent;
}
