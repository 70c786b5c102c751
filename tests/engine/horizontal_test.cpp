// Horizontal-load values worked by hand: the rigid-floor method with headed studs, plug welds and
// shot pins, the method from a given slab shear with each connection, and the rounding rules of counts
// and capacities.
#include <gtest/gtest.h>

#include "engine/rounding.h"
#include "engine_fixture.h"

namespace {

using EngineHorizontal = EngineTest;

TEST_F(EngineHorizontal, RigidFloorWithHeadedStuds) {
  RunCalculation(StartScreenConditions());
  // W = RoundUpSig(2547 + 800 + 1000 = 4347) = 4350.
  EXPECT_EQ(SeismicFloorWeight, 4350);
  // Qdx = 10⁻³ × 0.5 × 0.5 × 4350 × 7500 = 8156.25; Qdy = … × 8000 = 8700; the larger is Y.
  EXPECT_EQ(DesignShearX, 8156.25);
  EXPECT_EQ(DesignShearY, 8700);
  EXPECT_EQ(DesignShear, 8700);
  // Q = 10⁻⁶ × 0.5 × 0.5 × 4350 × 7500 × 8000 = 65250 N; τx = 65250 / 600000 = 0.10875 → 0.11,
  // τy = 65250 / 640000 = 0.10195 → 0.10 (two figures below 100).
  EXPECT_EQ(InPlaneShearForce, 65250);
  EXPECT_DOUBLE_EQ(InPlaneShearStressX, 0.11);
  EXPECT_DOUBLE_EQ(InPlaneShearStressY, 0.1);
  // Fc 21: Fs = 21 / 10 = 2.1. Studs: 2.1 × 600000 / (67.84 × 1000) = 18.573 → 19;
  // 2.1 × 640000 / 67840 = 19.811 → 20. Gx = 7500 / 19 = 394.74 → 394.7, Gy = 8000 / 20 = 400.
  EXPECT_DOUBLE_EQ(ConcreteUltimateShear, 2.1);
  EXPECT_NEAR(StudCountRawX, 18.5731, 1e-4);
  EXPECT_NEAR(StudCountRawY, 19.8113, 1e-4);
  EXPECT_EQ(StudCountX, 19);
  EXPECT_EQ(StudCountY, 20);
  EXPECT_DOUBLE_EQ(MaxConnectorSpacingX, 394.7);
  EXPECT_EQ(MaxConnectorSpacingY, 400);
  // Shear flow of one stud over the pitch: 1000 × 67.84 / 300 = 226.13 → RoundSigWide(22.613) × 10 = 230.
  EXPECT_DOUBLE_EQ(StudShearFlowX, 230);
  EXPECT_DOUBLE_EQ(StudShearFlowY, 230);
}

TEST_F(EngineHorizontal, TwoStudsPerPlaceHalveTheRequiredCount) {
  TCalcConditions c = StartScreenConditions();
  c.TwoStudsPerPlace = true;
  RunCalculation(c);
  // 18.573 / 2 = 9.287 → 10 places; 19.811 / 2 = 9.906 → 10. Gx = 750, Gy = 800.
  EXPECT_NEAR(StudCountRawX, 9.2866, 1e-4);
  EXPECT_EQ(StudCountX, 10);
  EXPECT_EQ(StudCountY, 10);
  EXPECT_EQ(MaxConnectorSpacingX, 750);
  EXPECT_EQ(MaxConnectorSpacingY, 800);
}

TEST_F(EngineHorizontal, Fc24TakesTheUltimateShearFormula) {
  TCalcConditions c = StartScreenConditions();
  c.FcIndex = 2;
  c.Fc = 24;
  RunCalculation(c);
  // Fs = (0.24 + 0.49) × 3 = 2.19; 2.19 × 600000 / 67840 = 19.369 → 20; Gx = 7500 / 20 = 375.
  EXPECT_DOUBLE_EQ(ConcreteUltimateShear, 2.19);
  EXPECT_EQ(StudCountX, 20);
  EXPECT_EQ(MaxConnectorSpacingX, 375);
}

TEST_F(EngineHorizontal, EqualDesignShearsTakeTheYValue) {
  TCalcConditions c = StartScreenConditions();
  c.GirderSpanY = 7500;
  RunCalculation(c);
  EXPECT_EQ(DesignShearX, DesignShearY);
  EXPECT_EQ(DesignShear, 8156.25);
}

TEST_F(EngineHorizontal, RigidFloorWithPlugWelds) {
  // 50-mm deck (Zw 523), plate 1.2, span 2.5 m, S' = 63.5 (80 mm), normal γ 23, Fc 21, q 7.35 kN.
  TCalcConditions c = StartScreenConditions();
  c.ConnectionType = 0;
  c.ConnectorStrength = 7.35;
  RunCalculation(c);
  // q1 = 523 × 16100 × 1.2 / (2.5 × 600) = 6736.24 → RoundSigWide(673.624) × 10 = 6740.
  EXPECT_EQ(PlugWeldQ1, 6740);
  // q2' = √(23³ × 21) × 63.5 × 0.551 = 505.48 × 63.5 × 0.551 = 17685.9 → 1769 × 10 = 17690.
  EXPECT_EQ(PlugWeldQ2, 17690);
  // q2'' = √(6000 / (1.2 × 540)) × 1470 = 3.0429 × 1470 = 4473.1 → 447 × 10 = 4470.
  EXPECT_EQ(PlugWeldQ3, 4470);
  EXPECT_EQ(PlugWeldCapacity, 6740 + 17690 + 4470);
  // Gx = 7500 × 7.35 × 1000 / 65250 = 844.8 → 845; Gy = 8000 × 7350 / 65250 = 901.1 → 901.
  EXPECT_EQ(MaxConnectorSpacingX, 845);
  EXPECT_EQ(MaxConnectorSpacingY, 901);
}

TEST_F(EngineHorizontal, RigidFloorWithPlugWeldsOnThe75MmDeckInLightweightConcrete) {
  // 75-mm deck (Zw 540), plate 1.6, lightweight class 1 (γ 19), Fc 24.
  DeckHeight = 75;
  PlateThicknessCode = 16;
  TCalcConditions c = StartScreenConditions();
  c.ConnectionType = 0;
  c.ConnectorStrength = 7.35;
  c.NormalConcrete = false;
  c.LightConcrete1 = true;
  c.FcIndex = 2;
  c.Fc = 24;
  RunCalculation(c);
  // W = RoundUpSig(⌈(8 + 3.63) × 190 + 170.542⌉ + 800 + 1000) = RoundUpSig(2381 + 1800) = 4190.
  EXPECT_EQ(SeismicFloorWeight, 4190);
  // q1 = 540 × 16100 × 1.6 / 1500 = 9273.6 → 9270; q2' = √(19³ × 24) × 63.5 × 0.551 = 14195.9 → 14200;
  // q2'' = √(6000 / (1.6 × 540)) × 1470 = 3873.8 → 3870.
  EXPECT_EQ(PlugWeldQ1, 9270);
  EXPECT_EQ(PlugWeldQ2, 14200);
  EXPECT_EQ(PlugWeldQ3, 3870);
  EXPECT_EQ(PlugWeldCapacity, 27340);
}

TEST_F(EngineHorizontal, RigidFloorWithShotPinsLeavesThePlugWeldAndStudValues) {
  RigidFloorCheck.PlugWeldCapacity = -1;
  RigidFloorCheck.StudCountX = -1;
  TCalcConditions c = StartScreenConditions();
  c.ConnectionType = 2;
  c.ConnectorStrength = 6.0;
  RunCalculation(c);
  // Gx = 7500 × 6 × 1000 / 65250 = 689.66 → 690; Gy = 8000 × 6000 / 65250 = 735.6 → 736.
  EXPECT_EQ(MaxConnectorSpacingX, 690);
  EXPECT_EQ(MaxConnectorSpacingY, 736);
  EXPECT_EQ(PlugWeldCapacity, -1);
  EXPECT_EQ(StudCountX, -1);
}

TEST_F(EngineHorizontal, RequiredStudsAreRoundedUpToWholeStuds) {
  // Set the inputs of the count directly: Fs = 2.1 (Fc 21), Ac = 80 × 1000 = 80000 mm².
  struct Case {
    double q;
    int count;
    double spacing;  // RoundSig4(1000 / count): 500, and 333.33… → 333.3
  };
  // 2.1 × 80000 / (84 × 1000) = 2.0 exactly → 2; with q = 83.99 the count is 2.00024 → 3.
  for (const Case& k : {Case{84, 2, 500}, Case{83.99, 3, 333.3}}) {
    ResetEngineState();
    PrepareCalcInputFrom(StartScreenConditions());
    CalcCompositeSection();
    GirderSpanX = 1000;
    ShearAreaX = 80 * 1000;
    ConnectorStrength = k.q;
    CalcDiaphragmRigid();
    EXPECT_EQ(StudCountX, k.count) << k.q;
    EXPECT_DOUBLE_EQ(MaxConnectorSpacingX, k.spacing);
  }
}

TEST_F(EngineHorizontal, ShearValueMethodWithHeadedStuds) {
  RunCalculation(ShearValueConditions());
  // Spacing in m: 67.84 / (80 × 21 / 10) = 67.84 / 168 = 0.40381; the same in both directions.
  EXPECT_DOUBLE_EQ(MaxConnectorSpacingX, 67.84 / 168);
  EXPECT_EQ(MaxConnectorSpacingY, MaxConnectorSpacingX);
  // Qix = trunc(2.1 × 1/3 × 80 × 35000 / 1000) = trunc(1960.0) = 1960; Qiy = trunc(1254.4) = 1254.
  EXPECT_EQ(InterfaceCapacityX, 1960);
  EXPECT_EQ(InterfaceCapacityY, 1254);
}

TEST_F(EngineHorizontal, ShearValueMethodWithTwoStudsPerPlaceDoublesTheStrength) {
  // Fc 18, 100 mm: 67.84 × 2 / (100 × 1.8) = 0.75378 m; Qix = trunc(1.8 / 3 × 100 × 35) = 2100;
  // Qiy = trunc(1.8 / 3 × 100 × 22.4) = 1344.
  TCalcConditions c = ShearValueConditions();
  c.TwoStudsPerPlace = true;
  c.FcIndex = 0;
  c.Fc = 18;
  c.ConcreteThicknessMm = 100;
  RunCalculation(c);
  EXPECT_DOUBLE_EQ(MaxConnectorSpacingX, 67.84 * 2 / 180);
  EXPECT_EQ(InterfaceCapacityX, 2100);
  EXPECT_EQ(InterfaceCapacityY, 1344);
}

TEST_F(EngineHorizontal, ShearValueMethodWithPlugWeldsAndShotPins) {
  struct Case {
    const char* what;
    int connection;
    double q;
    bool normal;
    int px, py;
    double joint_x, joint_y, interface_y;
  };
  const Case cases[] = {
      // Plug welds, normal concrete (Sa = 63.5): Qcy = trunc(7.35 / 0.3 × 22.4) = trunc(548.8) = 548;
      // Qi = trunc(2.1 / 3 × 0.6 × 63.5 × 22.4) = trunc(597.41) = 597; Qcx = trunc(7350 / 300 × 35) = 857.
      {"plug weld", 0, 7.35, true, 300, 300, 857, 548, 597},
      // Shot pins, lightweight class 2 (Sa = min(82.6, 80) = 80): Qcy = trunc(6 / 0.2 × 22.4) = 672;
      // Qi = trunc(0.7 × 0.6 × 80 × 22.4) = trunc(752.64) = 752; Qcx = trunc(6000 / 250 × 35) = 840.
      {"shot pin", 2, 6.0, false, 250, 200, 840, 672, 752},
  };
  for (const Case& k : cases) {
    ResetEngineState();
    ShearValueCheck.InterfaceCapacityX = -1;  // a stud value: stays
    TCalcConditions c = ShearValueConditions();
    c.ConnectionType = k.connection;
    c.ConnectorStrength = k.q;
    c.NormalConcrete = k.normal;
    c.ShearJointSpacingX = k.px;
    c.ShearJointSpacingY = k.py;
    RunCalculation(c);
    EXPECT_EQ(JointCapacityX, k.joint_x) << k.what;
    EXPECT_EQ(JointCapacityY, k.joint_y) << k.what;
    EXPECT_EQ(InterfaceCapacityY, k.interface_y) << k.what;
    EXPECT_EQ(InterfaceCapacityX, -1) << k.what;
  }
}

TEST_F(EngineHorizontal, CapacitiesAreTruncatedToWholeKilonewtons) {
  // Qcx = q × 1000 / Px × Ltx / 1000 = 5.397 × 1000 / 300 × 3000 / 1000 = 53.97 → 53.
  PrepareCalcInputFrom(ShearValueConditions());
  CalcCompositeSection();
  CalcConditions.ConnectionType = 0;
  ConnectorStrength = 5.397;
  JointSpacingX = 300;
  OuterFrameDistanceX = 3000;
  CalcDiaphragmByShear();
  EXPECT_EQ(JointCapacityX, 53);
}

TEST_F(EngineHorizontal, EachMethodKeepsTheValuesOfTheOther) {
  RunCalculation(StartScreenConditions());
  const TRigidFloorCheck rigid = RigidFloorCheck;
  RunCalculation(ShearValueConditions());
  // The shear-value method writes only its spacing into the shared spacing values.
  TRigidFloorCheck expected = rigid;
  expected.MaxConnectorSpacingX = MaxConnectorSpacingX;
  expected.MaxConnectorSpacingY = MaxConnectorSpacingY;
  EXPECT_EQ(RigidFloorCheck, expected);
  const TShearValueCheck by_shear = ShearValueCheck;

  // Horizontal check off: nothing horizontal changes.
  TCalcConditions off = StartScreenConditions();
  off.HorizontalCheck = false;
  off.Limits.HorizontalCheck = false;
  RunCalculation(off);
  EXPECT_EQ(RigidFloorCheck, expected);
  EXPECT_EQ(ShearValueCheck, by_shear);
}

}  // namespace
