// Values of the vertical-load check, worked by hand: each support type, each deck, shoring, cantilever,
// the creep case, and the values that keep those of an earlier calculation.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using EngineVertical = EngineTest;

TEST_F(EngineVertical, StartScreenValues) {
  RunCalculation(StartScreenConditions());
  // Three spans. Wc = 2547 + 1470 = 4017; M = 2.5² × 4017 × 0.1 / 1000 = 2.5106 → RoundSig(2510.6) = 2510.
  EXPECT_EQ(ConstructionMoment, 2.51);
  // σ = 2.51 / 26.3 × 1000 = 95.437 → 95.44.
  EXPECT_EQ(ConstructionStress, 95.44);
  // δ = 2.5⁴ × 1.0 × (1/145) × 4017 / 2.05 / 66.3 = 7.9620 → RoundSig(79620) / 10⁴.
  EXPECT_EQ(ConstructionDeflection, 7.962);
  // M = 2.5² × (2547 + 3900) × 0.125 = 5036.7 → 5037; σc = 5037 / 2420 = 2.0814 → 2.081.
  EXPECT_EQ(DesignMoment, 5037);
  EXPECT_EQ(DesignCompStress, 2.081);
  EXPECT_EQ(CreepCheckOn, 0);  // the creep group is disabled at 3900 N/m²
  EXPECT_EQ(DesignTensionModulus, 102);
  EXPECT_DOUBLE_EQ(DesignTensionStress, 5037.0 / 102);
  // Me = 2.5² × 3900 / 12 = 2031.25; σ = 2031.25 / 2770.
  EXPECT_EQ(NegativeMomentLoad, 3900);
  EXPECT_EQ(NegativeMoment, 2031.25);
  EXPECT_DOUBLE_EQ(NegativeMomentStress, 2031.25 / 2770);
  // Q_L = 0.5 × 3900 × 2.5 = 4875; flow = 4875 × 1260 / 12200 / 10 = 50.34836 → 50.3484.
  EXPECT_EQ(InterfaceShearForce, 4875);
  EXPECT_DOUBLE_EQ(InterfaceShearFlow, 50.3484);
  // δ = 2.5⁴ × 5/384 × 1.5 × 3900 / (2.05 × 12200 / 15) = 1.78457 → RoundSig(17845.7) = 17850.
  EXPECT_DOUBLE_EQ(DesignDeflection, 1.785);
  // φ6-100: 0.28 / 10 / 80 × 1000 = 0.35.
  EXPECT_DOUBLE_EQ(CrackRebarRatio, 0.35);
  EXPECT_EQ(ConstructionSpan, 250);
}

TEST_F(EngineVertical, LoadCoefficientsAndConstructionStageBySupport) {
  struct Case {
    const char* support;
    bool two, simple;
    double moment_coef, defl_coef, dead_coef;
    double moment, stress, deflection;
  };
  const Case cases[] = {
      // M = 6.25 × 4017 × 0.1 / 1000 = 2.51; δ = 39.0625 × 4017 / 145 / 135.915 = 7.962.
      {"three", false, false, 0.1, 1.0 / 145, 0.08, 2.51, 95.44, 7.962},
      // M = 6.25 × 4017 × 0.125 / 1000 = 3.138 → 3.14; σ = 3.14 / 26.3 × 1000 = 119.39 → 119.4;
      // δ = 39.0625 × 4017 / 185 / 135.915 = 6.2406 → 6.241.
      {"two", true, false, 0.125, 1.0 / 185, 0.0703125, 3.14, 119.4, 6.241},
      // δ = 39.0625 × 5/384 × 4017 / 135.915 = 15.032 → RoundSig(150320) = 150300.
      {"simple", false, true, 0.125, 5.0 / 384, 0.125, 3.14, 119.4, 15.03},
  };
  for (const Case& k : cases) {
    ResetEngineState();
    TCalcConditions c = StartScreenConditions();
    c.TwoSpan = k.two;
    c.SimpleSpan = k.simple;
    RunCalculation(c);
    EXPECT_EQ(CoefConstructionMoment, k.moment_coef) << k.support;
    EXPECT_EQ(CoefConstructionDeflection, k.defl_coef) << k.support;
    EXPECT_EQ(CoefDeadLoadMoment, k.dead_coef) << k.support;
    EXPECT_EQ(LoadCoefficients, (TLoadCoefficients{k.moment_coef, k.defl_coef, k.dead_coef, 0.125, 0.125, 1.0 / 12,
                                                   0.5, 0.625, 5.0 / 384}))
        << k.support;
    EXPECT_DOUBLE_EQ(ConstructionMoment, k.moment) << k.support;
    EXPECT_DOUBLE_EQ(ConstructionStress, k.stress) << k.support;
    EXPECT_DOUBLE_EQ(ConstructionDeflection, k.deflection) << k.support;
  }
}

TEST_F(EngineVertical, Deck75ConstructionStageWithItsDeflectionFactor) {
  // Row 4 (I 163, Z 36.3, ribs 3.63). Wc = ⌈(8 + 3.63) × 230 + 170.542⌉ + 1470 = 2846 + 1470 = 4316.
  // M = 6.25 × 4316 × 0.1 / 1000 = 2.6975 → RoundSig(2697.5) = 2700; σ = 2.7 / 36.3 × 1000 = 74.38;
  // δ = 39.0625 × 1.2 × 4316 / 145 / 2.05 / 163 = 4.1755 → 4.176.
  DeckHeight = 75;
  RunCalculation(StartScreenConditions());
  EXPECT_EQ(SlabSelfWeightConstruction, 2846);
  EXPECT_DOUBLE_EQ(ConstructionMoment, 2.7);
  EXPECT_DOUBLE_EQ(ConstructionStress, 74.38);
  EXPECT_DOUBLE_EQ(ConstructionDeflection, 4.176);
}

TEST_F(EngineVertical, ShoringUsesTheHalfSpanAndLeavesTheEnteredSpanAlone) {
  // Construction span 3000 mm with shoring: the deck spans 150 cm. M = 1.5² × 4017 × 0.1 / 1000 =
  // 0.9038 → RoundSig(903.8) = 900; σ = 0.9 / 26.3 × 1000 = 34.22; δ = 1.5⁴ × 4017 / 145 / 135.915 =
  // 1.0319 → 1.032; limit 150 × 10 / 180 = 8.333 mm.
  TCalcConditions c = StartScreenConditions();
  c.ConstructionSpanMm = 3000;
  c.NoShoring = false;
  c.Shoring = true;
  RunCalculation(c);
  EXPECT_EQ(ConstructionSpan, 300);
  EXPECT_DOUBLE_EQ(ConstructionMoment, 0.9);
  EXPECT_DOUBLE_EQ(ConstructionStress, 34.22);
  EXPECT_DOUBLE_EQ(ConstructionDeflection, 1.032);
  EXPECT_DOUBLE_EQ(LimitDeflConstruction, 1500.0 / 180);
  // The slab's own weight acts on the composite slab: 3900 + 2547 = 6447; Me = 6.25 × 6447 / 12.
  EXPECT_EQ(NegativeMomentLoad, 6447);
  EXPECT_DOUBLE_EQ(NegativeMoment, 3357.8125);
  // V = 0.625 × 2547 × 2.5 = 3979.7 → 3980; flow = 3980 / 2 × 2440 / 23000 / 10 + 4875 × 1260 / 12200 / 10
  //   = 21.1113 + 50.3484 = 71.4597.
  EXPECT_EQ(ShoringReaction, 3980);
  EXPECT_DOUBLE_EQ(InterfaceShearFlow, 71.4597);
  // δ = 39.0625 × 5/384 × 1.5 × 6447 / 1667.33 = 2.9500 → 2.95.
  EXPECT_DOUBLE_EQ(DesignDeflection, 2.95);

  // Without shoring the limit is that of the whole span, and ShoringReaction keeps its value.
  c.NoShoring = true;
  c.Shoring = false;
  RunCalculation(c);
  EXPECT_DOUBLE_EQ(LimitDeflConstruction, 3000.0 / 180);
  EXPECT_EQ(ShoringReaction, 3980);
}

TEST_F(EngineVertical, CantileverValues) {
  // Cantilever 1000 mm: Lc = 1 m. Construction: M = 1 × 4017 / 1000 × 0.5 = 2.0085 kN·m;
  // δ = 1 × 4017 × 1.0 / 2.05 / 66.3 / 8 = 3.6944 → RoundSig(36944) = 36940 → 3.694.
  TCalcConditions c = StartScreenConditions();
  c.CantileverSpanMm = 1000;
  RunCalculation(c);
  EXPECT_DOUBLE_EQ(CantileverConstructionMoment, 2.0085);
  EXPECT_DOUBLE_EQ(CantileverConstructionStress, 2.0085 / 26.3);
  EXPECT_DOUBLE_EQ(CantileverConstructionDeflection, 3.694);
  // Design: Mc = 1 × (2547 + 3900) / 2 = 3223.5 > Me = 2031.25; δ = 6447 × 1.5 / 1667.33 / 8 = 0.72504 → 0.725.
  EXPECT_DOUBLE_EQ(CantileverDesignMoment, 3223.5);
  EXPECT_DOUBLE_EQ(CantileverDesignStress, 3223.5 / 2770);
  EXPECT_EQ(CantileverMomentExceedsMe, 1);
  EXPECT_DOUBLE_EQ(CantileverDesignDeflection, 0.725);
  EXPECT_DOUBLE_EQ(LimitDeflCantileverConstruction, 1000.0 / 180);
  EXPECT_DOUBLE_EQ(LimitDeflCantileverDesign, 4);
}

TEST_F(EngineVertical, Deck75CantileverUsesItsCantileverFactor) {
  // 75-mm deck, 1500 mm: Wc = 4316; M = 2.25 × 4316 / 1000 × 0.5 = 4.8555;
  // δ = 1.5⁴ × 4316 × 1.2 / 2.05 / 163 / 8 = 9.8078 → 9.808.
  DeckHeight = 75;
  TCalcConditions c = StartScreenConditions();
  c.CantileverSpanMm = 1500;
  RunCalculation(c);
  EXPECT_DOUBLE_EQ(CantileverConstructionMoment, 4.8555);
  EXPECT_DOUBLE_EQ(CantileverConstructionDeflection, 9.808);
}

TEST_F(EngineVertical, WithoutCantileverTheCantileverValuesKeepThoseOfTheLastCalculation) {
  TCalcConditions c = StartScreenConditions();
  c.CantileverSpanMm = 1000;
  RunCalculation(c);
  const TVerticalCheck with_cantilever = VerticalCheck;
  c.CantileverSpanMm = 0;
  c.LiveLoad = 1000;  // changes the design values, so a stale cantilever value would show
  RunCalculation(c);
  EXPECT_EQ(CantileverConstructionMoment, with_cantilever.CantileverConstructionMoment);
  EXPECT_EQ(CantileverConstructionStress, with_cantilever.CantileverConstructionStress);
  EXPECT_EQ(CantileverConstructionDeflection, with_cantilever.CantileverConstructionDeflection);
  EXPECT_EQ(CantileverDesignMoment, with_cantilever.CantileverDesignMoment);
  EXPECT_EQ(CantileverDesignStress, with_cantilever.CantileverDesignStress);
  EXPECT_EQ(CantileverMomentExceedsMe, 1);
  EXPECT_EQ(CantileverDesignDeflection, with_cantilever.CantileverDesignDeflection);
  EXPECT_NE(DesignMoment, with_cantilever.DesignMoment);
}

TEST_F(EngineVertical, CreepCaseWithPlugWeldsUsesTheCreepModulusAndTheDeckBottom) {
  // Two spans, 9000 + 1000 = 10000 N/m² > 9800, creep check offered and chosen, plug welds
  // (Zt 102, Zt(n = 45) 84.9, Zte 26.7).
  TCalcConditions c = StartScreenConditions();
  c.TwoSpan = true;
  c.LiveLoad = 9000;
  c.CreepOffered = true;
  c.CreepChosen = true;
  c.ConnectionType = 0;
  RunCalculation(c);
  EXPECT_EQ(CreepCheckOn, 1);
  // M = 6.25 × (2547 + 10000) × 0.125 = 9802.3 → 9802; σt = 9802 / 84.9.
  EXPECT_EQ(DesignMoment, 9802);
  EXPECT_EQ(DesignTensionModulus, 84.9);
  EXPECT_DOUBLE_EQ(DesignTensionStress, 9802 / 84.9);
  // Dead: 6.25 × 2547 / 1000 × 0.0703125 = 1.11929 → 1.119; live: 6.25 × 10000 / 1000 × 0.125 = 7.8125 → 7.813.
  EXPECT_DOUBLE_EQ(CreepDeadMoment, 1.119);
  EXPECT_DOUBLE_EQ(CreepLiveMoment, 7.813);
  // 1.119 / 26.7 = 0.041910 → 0.04191; 7.813 / 84.9 = 0.092026 → 0.09203; 1000 × 0.13394 = 133.94 → 133.9.
  EXPECT_DOUBLE_EQ(CreepDeadStress, 0.04191);
  EXPECT_DOUBLE_EQ(CreepLiveStress, 0.09203);
  EXPECT_DOUBLE_EQ(CreepBottomStress, 133.9);
}

TEST_F(EngineVertical, CreepCaseWithStudsChangesNothingInTheTensionStress) {
  TCalcConditions c = StartScreenConditions();
  c.LiveLoad = 9000;
  c.CreepOffered = true;
  c.CreepChosen = true;
  RunCalculation(c);
  EXPECT_EQ(CreepCheckOn, 1);
  EXPECT_EQ(DesignTensionModulus, CompositeZt);
  EXPECT_DOUBLE_EQ(DesignTensionStress, 9802 / 102.0);
  // 7.813 / 102 = 0.076598 → 0.0766.
  EXPECT_DOUBLE_EQ(CreepLiveStress, 0.0766);
}

TEST_F(EngineVertical, NotACreepCase) {
  struct Case {
    const char* what;
    int live;
    bool offered, chosen;
    int creep_on;
  };
  const Case cases[] = {
      {"exactly 9800", 8800, true, true, 1},    // the check is on but 9800 is not above 9800
      {"creep not chosen", 9000, true, false, 0},
      {"group disabled", 9000, false, true, 0},
  };
  for (const Case& k : cases) {
    ResetEngineState();
    VerticalCheck.CreepBottomStress = -1;  // stays: no creep values are written
    TCalcConditions c = StartScreenConditions();
    c.ConnectionType = 0;
    c.LiveLoad = k.live;
    c.CreepOffered = k.offered;
    c.CreepChosen = k.chosen;
    RunCalculation(c);
    EXPECT_EQ(CreepCheckOn, k.creep_on) << k.what;
    EXPECT_EQ(DesignTensionModulus, CompositeZt) << k.what;
    EXPECT_EQ(CreepBottomStress, -1) << k.what;
  }
}

}  // namespace
