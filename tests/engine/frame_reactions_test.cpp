// Default frame reactions of the shear-value method: the engine's own reactions follow Q and the
// frame counts at every calculation; reactions the user confirmed or loaded are kept.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using EngineFrameReactions = EngineTest;

TEST_F(EngineFrameReactions, DefaultsAreAnEqualShareOfQ) {
  // Q = 1568 kN over 6 X frames and 4 Y frames: Ry = RoundSig4(261.33) = 261.3, Rx = 392.0.
  PrepareCalcInputFrom(ShearValueConditions());
  EXPECT_DOUBLE_EQ(FrameReactionY, 261.3);
  EXPECT_EQ(FrameReactionX, 392.0);
  EXPECT_EQ(StiffnessRatioSumX, 6);
  EXPECT_EQ(StiffnessRatioSumY, 4);
  EXPECT_EQ(FrameReactionsSet, 1);
  EXPECT_EQ(ConfirmedReactionY, FrameReactionY);
  EXPECT_EQ(ConfirmedReactionX, FrameReactionX);
}

TEST_F(EngineFrameReactions, EngineDefaultsFollowLaterChangesOfQAndTheFrameCounts) {
  PrepareCalcInputFrom(ShearValueConditions());
  TCalcConditions c = ShearValueConditions();
  c.SlabTransferShear = 1200;
  PrepareCalcInputFrom(c);
  EXPECT_EQ(FrameReactionY, 200);  // 1200 / 6
  EXPECT_EQ(FrameReactionX, 300);  // 1200 / 4
  c.FrameCountX = 5;
  PrepareCalcInputFrom(c);
  EXPECT_EQ(FrameReactionY, 240);  // 1200 / 5
  EXPECT_EQ(StiffnessRatioSumX, 5);
}

TEST_F(EngineFrameReactions, RigidFloorMethodLeavesTheReactionsAlone) {
  PrepareCalcInputFrom(StartScreenConditions());
  EXPECT_EQ(FrameReactionsSet, 0);
  EXPECT_EQ(FrameReactionState, TFrameReactionState{});
}

TEST_F(EngineFrameReactions, ConfirmedReactionsAreKept) {
  PrepareCalcInputFrom(ShearValueConditions());
  // The stiffness-ratio window confirms its own reactions for 6 × 4 frames.
  FrameReactionY = 300;
  FrameReactionX = 450;
  ReactionFrameCountX = 6;
  ReactionFrameCountY = 4;
  MarkFrameReactionsConfirmed();
  TCalcConditions c = ShearValueConditions();
  c.SlabTransferShear = 1000;
  PrepareCalcInputFrom(c);
  EXPECT_EQ(FrameReactionY, 300);
  EXPECT_EQ(FrameReactionX, 450);
}

TEST_F(EngineFrameReactions, ReactionsConfirmedBeforeAnyCalculationKeepTheirUnchangedDirection) {
  // Confirmed without the reaction button: FrameReactionsSet is still 0, the counts are recorded.
  FrameReactionY = 300;
  FrameReactionX = 450;
  ReactionFrameCountX = 6;
  ReactionFrameCountY = 4;
  MarkFrameReactionsConfirmed();
  TCalcConditions c = ShearValueConditions();
  c.FrameCountY = 5;  // only the Y count changed since
  PrepareCalcInputFrom(c);
  EXPECT_EQ(FrameReactionY, 300);                    // X frames unchanged: kept
  EXPECT_DOUBLE_EQ(FrameReactionX, 1568.0 / 5);      // 313.6 from the new Y count
  EXPECT_EQ(FrameReactionsSet, 1);
  EXPECT_EQ(ConfirmedReactionX, FrameReactionX);
  // Partly the user's: later calculations keep both.
  c.SlabTransferShear = 1000;
  PrepareCalcInputFrom(c);
  EXPECT_EQ(FrameReactionY, 300);
  EXPECT_DOUBLE_EQ(FrameReactionX, 313.6);
}

TEST_F(EngineFrameReactions, FileWithReactionsNotSetGetsFreshDefaultsWhateverItsFrameCounts) {
  // A data file applied with its reactions not marked as set records its frame counts; the engine must
  // still supply both reactions rather than keep whatever was in force before.
  FrameReactionY = 999;
  FrameReactionX = 999;
  ReactionFrameCountX = 6;
  ReactionFrameCountY = 4;
  FrameReactionsSet = 0;
  MarkFrameReactionsDefault();
  PrepareCalcInputFrom(ShearValueConditions());
  EXPECT_DOUBLE_EQ(FrameReactionY, 261.3);
  EXPECT_EQ(FrameReactionX, 392);
}

}  // namespace
