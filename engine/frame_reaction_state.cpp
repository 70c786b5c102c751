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
