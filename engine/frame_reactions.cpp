#include "engine/frame_reactions.h"

#include "engine/calc_input.h"
#include "engine/rounding.h"

void ApplyDefaultFrameReactions() {
  if (FrameReactionsSet != 0 && FrameReactionsByEngine == 0) return;  // the user's reactions stay
  // With all stiffness ratios 1.0 each frame takes an equal share: Ry = Q / Nx, Rx = Q / Ny. A direction
  // whose frame count is the one recorded with reactions the user confirmed keeps its reaction, unless
  // the reactions in force are the engine's own.
  const bool recompute = FrameReactionsByEngine != 0;
  const bool from_x_frames = recompute || FrameCountX != ReactionFrameCountX;
  const bool from_y_frames = recompute || FrameCountY != ReactionFrameCountY;
  if (from_x_frames) {
    StiffnessRatioSumX = FrameCountX;
    FrameReactionY = RoundSig4(SlabTransferShear / StiffnessRatioSumX);
  }
  if (from_y_frames) {
    StiffnessRatioSumY = FrameCountY;
    FrameReactionX = RoundSig4(SlabTransferShear / StiffnessRatioSumY);
  }
  FrameReactionsSet = 1;
  // Only reactions that are wholly the engine's follow Q and the frame counts in later calculations.
  FrameReactionsByEngine = (from_x_frames && from_y_frames) ? 1 : 0;
  ConfirmedReactionY = FrameReactionY;
  ConfirmedReactionX = FrameReactionX;
}
