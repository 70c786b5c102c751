// Section properties of the composite slab and the slab self-weights, worked by hand for each deck,
// a slab whose compression zone reaches into the ribs, and a slab thicker than 100 mm.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using EngineSection = EngineTest;

void PrepareAndSection(const TCalcConditions& c) {
  PrepareCalcInputFrom(c);
  CalcCompositeSection();
}

TEST_F(EngineSection, StartScreenSection) {
  // 50-mm deck, 1.2-mm plate, 80 mm: t = 8 cm, As = 0.3 × 15.36 = 4.608 cm², d = 8 + 2.52 = 10.52 cm.
  PrepareAndSection(StartScreenConditions());
  // x = (√((15·4.608)² + 60·15·4.608·10.52) − 69.12) / 30 = (√48406.1 − 69.12) / 30 = 5.0298 cm < t.
  EXPECT_NEAR(NeutralAxisSlab(15), 5.0298, 5e-4);
  // Ic = 30·x³/3 = 1272.5; In = (1272.5 + 15·(4.608·(10.52 − 5.0298)² + 0.3·66.3)) × 100 / 30
  //    = (1272.5 + 2382.1) × 3.333 = 12182 → 12200 (three figures).
  EXPECT_EQ(CompositeIn, 12200);
  // Zt = In / ((5 + 8 − 5.0298) × 15) = 12182 / 119.55 = 101.9 → 102; Zc = 12182 / 5.0298 = 2422 → 2420.
  EXPECT_EQ(CompositeZt, 102);
  EXPECT_EQ(CompositeZc, 2420);
  // Sn = 4.608 × 15 × 100 × (10.52 − 5.0298) / 30 = 1265 → 1260.
  EXPECT_EQ(CompositeSn, 1260);
  // Uncracked, n = 15 (rib 10 cm at the bottom, 5 − 0.12 = 4.88 cm high): xf = 6.318, EZt = IF·100/(xf·30).
  EXPECT_EQ(RibBottomWidth, 10);
  EXPECT_DOUBLE_EQ(RibConcreteHeight, 4.88);
  EXPECT_EQ(CompositeEZt, 2770);
  // n = 45: x = 6.988 < t; In45 = 23000, Sn45 = 4.608 × 4500 × (10.52 − 6.988) / 30 = 2441 → 2440.
  EXPECT_EQ(CompositeIn45, 23000);
  EXPECT_EQ(CompositeSn45, 2440);
  // Headed studs: the creep modulus is the short-term one.
  EXPECT_EQ(CompositeZtCreep, CompositeZt);
  EXPECT_EQ(ModularRatio, 45);
  // (8 + 2.33) × 23 × 10 + 170.542 = 2546.44 → 2547, the same for both (80 mm ≤ 100 mm).
  EXPECT_EQ(SlabSelfWeightConstruction, 2547);
  EXPECT_EQ(SlabSelfWeight, 2547);
}

TEST_F(EngineSection, SelfWeightIsRoundedUpToWholeNewtons) {
  // Automatic bar φ6-150 on 80 mm: deck weight 127 + 29.028 = 156.028;
  // (8 + 2.33) × 23 × 10 + 156.028 = 2531.928 → 2532.
  TCalcConditions c = StartScreenConditions();
  c.CrackRebarChoice = 9;
  PrepareAndSection(c);
  EXPECT_DOUBLE_EQ(DeckUnitWeight, 156.028);
  EXPECT_EQ(SlabSelfWeight, 2532);
}

TEST_F(EngineSection, CompressionZoneReachingIntoTheRibs) {
  // 50 mm: t = 5, d = 7.52. n = 15: x = 4.017 < 5 (in the slab). n = 45: nAs = 207.36,
  // (√(207.36² + 60·207.36·7.52) − 207.36) / 30 = 5.406 > 5, so the rib formula: b = 207.36 + 60,
  // x = (√(267.36² + 18·(12·25 + 2·207.36·7.52)) − 267.36) / 18 = 5.409.
  TCalcConditions c = StartScreenConditions();
  c.ConcreteThicknessMm = 50;
  PrepareAndSection(c);
  EXPECT_GT(NeutralAxisSlab(45), 5.0);
  EXPECT_NEAR(NeutralAxisInRib(45), 5.4087, 5e-4);
  // Ic = 30·125/12 + 30·5·(5.4087 − 2.5)² + 18·0.4087³/3 = 312.5 + 1269.0 + 0.41 = 1581.9;
  // In45 = (1581.9 + 45·(4.608·2.1113² + 19.89)) × 100/30 = (1581.9 + 1819.4) × 3.333 = 11338 → 11300.
  EXPECT_EQ(CompositeIn45, 11300);
  EXPECT_EQ(CompositeSn45, 1460);
  EXPECT_EQ(CompositeIn, 5980);
  EXPECT_EQ(CompositeZt, 66.7);
  EXPECT_EQ(CompositeZc, 1490);
  EXPECT_EQ(CompositeSn, 807);
  EXPECT_EQ(CompositeEZt, 1690);
  // (5 + 2.33) × 230 + 170.542 = 1856.44 → 1857.
  EXPECT_EQ(SlabSelfWeight, 1857);
}

TEST_F(EngineSection, DeckOf75MmWithPlugWeldsKeepsTheCreepModulus) {
  // 75-mm deck, 1.6-mm plate (row 5: As 22.30, depth 3.84, I 216), 60 mm, plug welds. Rib 11 cm wide
  // at the bottom, 7.5 − 0.16 = 7.34 cm high. n = 15 in the slab (x = 5.431 < 6), n = 45 in the rib.
  DeckHeight = 75;
  PlateThicknessCode = 16;
  TCalcConditions c = StartScreenConditions();
  c.ConnectionType = 0;
  c.ConcreteThicknessMm = 60;
  c.Limits.ThicknessIndex = 2;
  PrepareAndSection(c);
  EXPECT_EQ(RibBottomWidth, 11);
  EXPECT_DOUBLE_EQ(RibConcreteHeight, 7.34);
  EXPECT_EQ(CompositeIn, 15100);
  EXPECT_EQ(CompositeZt, 125);
  EXPECT_EQ(CompositeZc, 2780);
  EXPECT_EQ(CompositeSn, 1470);
  EXPECT_EQ(CompositeEZt, 3160);
  EXPECT_EQ(CompositeIn45, 29100);
  EXPECT_EQ(CompositeSn45, 2600);
  // Not headed studs: Zt(n = 45) = In45 / ((7.5 + 6 − 7.251) × 45) = 29131 / 281.2 = 103.6 → 104.
  EXPECT_EQ(CompositeZtCreep, 104);
  // (6 + 3.63) × 230 + 127 + 43.542 = 2385.44 → 2386.
  EXPECT_EQ(SlabSelfWeight, 2386);
}

TEST_F(EngineSection, SlabAbove100MmUsesTenCentimetresInTheSectionAndTheFullWeightInConstruction) {
  // 150 mm with the automatic bar (D10-@150, 127 + 73.223 = 200.223 N/m²):
  // construction (15 + 2.33) × 230 + 200.223 = 4186.12 → 4187; design (10 + 2.33) × 230 + 200.223 =
  // 3036.12 → 3037.
  TCalcConditions c = StartScreenConditions();
  c.ConcreteThicknessMm = 150;
  c.CrackRebarChoice = 9;
  PrepareAndSection(c);
  EXPECT_EQ(SlabSelfWeightConstruction, 4187);
  EXPECT_EQ(SlabSelfWeight, 3037);
  EXPECT_EQ(CompositeIn, 17900);
  // The same section as a 100-mm slab.
  TCompositeSection thick = CompositeSection;
  c.ConcreteThicknessMm = 100;
  PrepareAndSection(c);
  EXPECT_EQ(CompositeSection.CompositeIn, thick.CompositeIn);
  EXPECT_EQ(CompositeSection.CompositeEZt, thick.CompositeEZt);
  EXPECT_EQ(SlabSelfWeightConstruction, SlabSelfWeight);
}

}  // namespace
