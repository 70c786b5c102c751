// Frame-reaction state of the shear-value method, owned by the stiffness-ratio window: the stiffness
// ratio of every frame, and the reaction that one frame takes in each direction. The window, the
// engine's defaults, the data-file loader, the design-condition record and the input checks share it.
//
// FrameReactionY is the reaction of one frame worked out from the X frames (the sheet's Qy) and
// FrameReactionX the one from the Y frames (the sheet's Qx).
//
// Who puts reactions in force, and what later calculations do with them:
//   - the engine, in a calculation of the shear-value method, while FrameReactionsSet is 0 or the
//     reactions in force are its own defaults (FrameReactionsByEngine 1): Q / Nx and Q / Ny, rounded to
//     four figures. A direction whose frame count equals the count recorded with the user's reactions
//     (ReactionFrameCountX/Y) keeps its reaction unless the reactions are the engine's own.
//     FrameReactionsSet becomes 1, and FrameReactionsByEngine 1 when both directions were worked out,
//     so that the next calculation works them out again from the Q and frame counts of the moment;
//   - the stiffness-ratio window's confirm button, and the data-file loader with reactions marked as set:
//     the user's reactions, which later calculations keep. These writers MUST call
//     MarkFrameReactionsConfirmed(), or the next calculation replaces engine-made reactions;
//   - the data-file loader with reactions not marked as set: it sets FrameReactionsSet to 0 and calls
//     MarkFrameReactionsDefault(), so that the next calculation supplies the defaults for both
//     directions whatever the recorded frame counts say.
#pragma once

#include <array>

// Elements 1..11 carry the ratio of frame i in each direction (element 0 carries no frame).
using FrameRatioArray = std::array<double, 12>;

// The most frames a direction can have (the grid's columns 1..11).
inline constexpr int kMaxFrames = 11;

// The ratios in use.
extern FrameRatioArray StiffnessRatioX;
extern FrameRatioArray StiffnessRatioY;
// The ratios as last confirmed in the stiffness-ratio window.
extern FrameRatioArray ConfirmedStiffnessRatioX;
extern FrameRatioArray ConfirmedStiffnessRatioY;

// Every ratio back to 1.0, as when the window is created.
void ResetFrameRatios();

struct TFrameReactionState {
  double StiffnessRatioSumX = 0;    // sum of the X frames' stiffness ratios
  double StiffnessRatioSumY = 0;
  double StiffnessRatioMaxX = 1.0;  // largest X ratio, at least 1.0
  double StiffnessRatioMaxY = 1.0;
  double SlabTransferShear = 0;     // Q, kN
  double ShearPerRatioX = 0;        // Q / StiffnessRatioSumX
  double ShearPerRatioY = 0;        // Q / StiffnessRatioSumY
  double FrameReactionY = 0;        // Ry, kN, from the X frames (the sheet's Qy)
  double FrameReactionX = 0;        // Rx, kN, from the Y frames (the sheet's Qx)
  double ConfirmedReactionX = 0;    // the reactions as last confirmed
  double ConfirmedReactionY = 0;
  // The frame counts and Q (kN) when the reactions were last confirmed (0: never); a file keeps them
  // with the reactions, and a file without them gives its own frame counts and Q.
  int ReactionFrameCountX = 0;
  int ReactionFrameCountY = 0;
  double ReactionTransferShear = 0;
  int FrameReactionsSet = 0;        // 1 once the reactions hold values
  int FrameReactionsByEngine = 0;   // 1 while the reactions in force are (to be) the engine's defaults
  bool operator==(const TFrameReactionState&) const = default;
};
extern TFrameReactionState FrameReactionState;
inline double& StiffnessRatioSumX = FrameReactionState.StiffnessRatioSumX;
inline double& StiffnessRatioSumY = FrameReactionState.StiffnessRatioSumY;
inline double& StiffnessRatioMaxX = FrameReactionState.StiffnessRatioMaxX;
inline double& StiffnessRatioMaxY = FrameReactionState.StiffnessRatioMaxY;
inline double& SlabTransferShear = FrameReactionState.SlabTransferShear;
inline double& ShearPerRatioX = FrameReactionState.ShearPerRatioX;
inline double& ShearPerRatioY = FrameReactionState.ShearPerRatioY;
inline double& FrameReactionY = FrameReactionState.FrameReactionY;
inline double& FrameReactionX = FrameReactionState.FrameReactionX;
inline double& ConfirmedReactionX = FrameReactionState.ConfirmedReactionX;
inline double& ConfirmedReactionY = FrameReactionState.ConfirmedReactionY;
inline int& ReactionFrameCountX = FrameReactionState.ReactionFrameCountX;
inline int& ReactionFrameCountY = FrameReactionState.ReactionFrameCountY;
inline double& ReactionTransferShear = FrameReactionState.ReactionTransferShear;
inline int& FrameReactionsSet = FrameReactionState.FrameReactionsSet;
inline int& FrameReactionsByEngine = FrameReactionState.FrameReactionsByEngine;

// The reactions in force are the user's (confirmed in the stiffness-ratio window, or loaded as set):
// later calculations leave them alone.
void MarkFrameReactionsConfirmed();
// The reactions are to be the engine's defaults: every calculation of the shear-value method works
// them out again from Q and the frame counts.
void MarkFrameReactionsDefault();

// Whether the user's reactions in force were set for other frame counts or another slab shear Q (kN)
// than these, and which of the two changed (the frame counts named first when both did). Reactions
// that are the engine's defaults, or none at all, are never stale.
enum class ReactionStaleness { kCurrent, kFrameCountsChanged, kShearChanged };
ReactionStaleness FrameReactionsStale(int frame_count_x, int frame_count_y, double slab_transfer_shear);
