// Shared set-up of the engine tests: a clean engine state and the design conditions of the screen as
// the program starts (50-mm deck, 1.2-mm plate with Z12, 127 N/m², three spans without shoring,
// 2500/2500 mm, normal concrete 80 mm Fc 21 exact, 2900 + 1000 N/m², 1470 N/m², φ6-100, no fire bars,
// rigid-floor check with 16-mm headed studs 100 mm long on the flange, pitches 300 mm, Ci 0.5).
#pragma once

#include <gtest/gtest.h>

#include "engine/calc_input.h"
#include "engine/frame_reactions.h"
#include "engine/horizontal_values.h"
#include "engine/shared_state.h"
#include "engine/stud_strength.h"
#include "engine/vertical_values.h"

inline void ResetEngineState() {
  DeckHeight = 50;
  PlateThicknessCode = 12;
  SteelYoungModulus = 2.05;
  DeckSectionRow = {};
  CalcInput = {};
  HorizontalInput = {};
  DesignLimits = {};
  CalcConditions = {};
  CompositeSection = {};
  LoadCoefficients = {};
  VerticalCheck = {};
  StudCheck = {};
  RigidFloorCheck = {};
  ShearValueCheck = {};
  FrameReactionState = {};
}

inline TCalcConditions StartScreenConditions() {
  TCalcConditions c;
  c.ConstructionSpanMm = 2500;
  c.DesignSpanMm = 2500;
  c.CantileverSpanMm = 0;
  c.FcIndex = 1;
  c.Fc = 21;
  c.ConcreteThicknessMm = 80;
  c.LiveLoad = 2900;
  c.FinishLoad = 1000;
  c.OtherConstructionLoad = 0;
  c.ConstructionLoad1470 = true;
  c.NormalConcrete = true;
  c.LightConcrete1 = false;
  c.ExactUnitWeight = true;
  c.Limits = {1, 1, true, true, 300, 300};
  c.ConnectionType = 1;
  c.TwoSpan = false;
  c.SimpleSpan = false;
  c.NoShoring = true;
  c.Shoring = false;
  c.DeckWeightEntered = 127;
  c.CrackRebarChoice = 11;
  c.FireRebarWithout = true;
  c.FireRebarWith = false;
  c.CreepOffered = false;
  c.CreepChosen = true;
  c.HorizontalCheck = true;
  c.ShearValueMode = false;
  c.TwoStudsPerPlace = false;
  c.GirderSpanX = 7500;
  c.GirderSpanY = 8000;
  c.StoreyShearCoef = 0.5;
  c.SeismicLiveLoad = 800;
  c.ConnectorStrength = 67.84;  // the strength field shows "_67.84" of 67.849
  return c;
}

// The start screen switched to the shear-value method: Q = 1568 kN, 6 × 4 frames, Ltx 35000 mm,
// Lty 22400 mm, pitches 300 mm. The rigid-floor fields are not read in this method.
inline TCalcConditions ShearValueConditions() {
  TCalcConditions c = StartScreenConditions();
  c.ShearValueMode = true;
  c.GirderSpanX = 0;
  c.GirderSpanY = 0;
  c.StoreyShearCoef = 0;
  c.SeismicLiveLoad = 0;
  c.SlabTransferShear = 1568;
  c.FrameCountX = 6;
  c.FrameCountY = 4;
  c.OuterFrameDistanceX = 35000;
  c.OuterFrameDistanceY = 22400;
  c.ShearJointSpacingX = 300;
  c.ShearJointSpacingY = 300;
  return c;
}

// The three steps of a calculation on converted conditions.
inline void RunCalculation(const TCalcConditions& c) {
  PrepareCalcInputFrom(c);
  CalcCompositeSection();
  CalcVerticalChecks();
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEngineState(); }
  void TearDown() override { ResetEngineState(); }
};
