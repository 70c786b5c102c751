// Strength of one headed-stud connection: concrete modulus, base strength, rib reduction factor and
// the text for the strength field, for both decks, one and two studs per rib, through the deck and on
// the flange.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using EngineStud = EngineTest;

TStudConditions Stud(int fc, bool normal, bool light1, bool exact, int diameter_index, int diameter, int length,
                     bool two, bool flange) {
  TStudConditions c;
  c.ConnectionType = 1;
  c.NormalConcrete = normal;
  c.LightConcrete1 = light1;
  c.ExactUnitWeight = exact;
  c.Fc = fc;
  c.DiameterIndex = diameter_index;
  c.Diameter = diameter;
  c.Length = length;
  c.TwoStudsPerRib = two;
  c.WeldedToFlange = flange;
  return c;
}

TEST_F(EngineStud, Deck50Fc21Stud16ThroughTheDeck) {
  // γ 23: Ec = 33500 × (23/24)² × (21/60)^(1/3) = 33500 × 0.91840 × 0.70473 = 21682.07;
  // qs1 = 0.5 × 201.1 × √(21 × 21682.07) / 1000 = 100.55 × 674.78 / 1000 = 67.849;
  // α = 0.85 × (140/50) × (80/50 − 1) = 0.85 × 2.8 × 0.6 = 1.428 > 1 → 1.0.
  const std::string text = CalcStudStrengthFrom(Stud(21, true, false, true, 1, 16, 80, false, false));
  EXPECT_EQ(StudRibWidth, 140);
  EXPECT_EQ(StudRibHeight, 50);
  EXPECT_EQ(StudUnitWeight, 23);
  EXPECT_EQ(StudDiameter, 16);
  EXPECT_EQ(StudLength, 80);
  EXPECT_EQ(StudArea, 201.1);
  EXPECT_NEAR(StudConcreteEc, 21682.07, 0.005);
  EXPECT_DOUBLE_EQ(StudBaseStrength, 67.849);
  EXPECT_EQ(StudRibFactor, 1.0);
  EXPECT_DOUBLE_EQ(StudReducedStrength, 67.849);
  EXPECT_DOUBLE_EQ(ConnectorStrength, 67.849);
  EXPECT_EQ(ConcreteFc, 21);
  // Below 100 kN an underscore fills the first digit place of the field.
  EXPECT_EQ(text, "_67.849");
}

TEST_F(EngineStud, StrengthsByDeckConcreteAndPlacement) {
  struct Case {
    const char* what;
    int deck;
    TStudConditions c;
    double ec, base, alpha, strength;
    const char* text;
  };
  const Case cases[] = {
      // Ec = 33500 × 0.91840 × 0.4^(1/3) = 22668.95; qs1 = 0.5 × 283.5 × √(24 × 22668.95) / 1000 = 104.55;
      // α = 0.85 × (145/75) × (110/75 − 1) = 0.76689; 0.76689 × 104.55 = 80.178.
      {"75 Fc24 19 through", 75, Stud(24, true, false, true, 2, 19, 110, false, false), 22668.95, 104.55, 0.766889,
       80.178, "_80.178"},
      // Two studs per rib: α = 0.76689 / √2 = 0.54227; × 104.55 = 56.695.
      {"75 Fc24 19 two", 75, Stud(24, true, false, true, 2, 19, 110, true, false), 22668.95, 104.55, 0.542272,
       56.695, "_56.695"},
      // 75 mm on the 50-mm deck: one stud gives 0.85 × 2.8 × 0.5 = 1.19 (capped), two studs divide it by √2
      // before the cap: 0.84146; 0.84146 × 67.849 = 57.092.
      {"50 Fc21 16 two short", 50, Stud(21, true, false, true, 1, 16, 75, true, false), 21682.07, 67.849, 0.841457,
       57.092, "_57.092"},
      // On the flange α is 1.0 although the formula gives 0.767: 104.55 ≥ 100, no underscore.
      {"75 Fc24 19 flange", 75, Stud(24, true, false, true, 2, 19, 110, false, true), 22668.95, 104.55, 1.0, 104.55,
       "104.55"},
      // Lightweight class 2 exact (γ 17), Fc 18, 13 mm: Ec = 33500 × (17/24)² × 0.3^(1/3) = 11251.94;
      // qs1 = 0.5 × 132.7 × √(18 × 11251.94) / 1000 = 29.860.
      {"50 Fc18 13 light 2", 50, Stud(18, false, false, true, 0, 13, 80, false, true), 11251.94, 29.86, 1.0, 29.86,
       "_29.86"},
      // Normal approximate (γ 24), 22 mm: Ec = 33500 × 0.70473 = 23608.45; qs1 = 0.5 × 380.1 × 704.11 / 1000 =
      // 133.82; α = 0.85 / √2 × 2.8 × 1.6 = 2.69 → 1.0.
      {"50 Fc21 22 approximate", 50, Stud(21, true, false, false, 3, 22, 130, true, false), 23608.45, 133.82, 1.0,
       133.82, "133.82"},
      // Lightweight class 1 approximate (γ 20), 75-mm deck, 16 mm 100 mm long, two studs through the deck:
      // Ec = 33500 × (20/24)² × 0.70473 = 16394.76; qs1 = 0.5 × 201.1 × √(21 × 16394.76) / 1000 = 58.999;
      // α = 0.85 / √2 × (145/75) × (100/75 − 1) = 0.38734; 0.38734 × 58.999 = 22.853.
      {"75 Fc21 16 light 1", 75, Stud(21, false, true, false, 1, 16, 100, true, false), 16394.76, 58.999, 0.387337,
       22.853, "_22.853"},
  };
  for (const Case& k : cases) {
    ResetEngineState();
    DeckHeight = k.deck;
    const std::string text = CalcStudStrengthFrom(k.c);
    EXPECT_NEAR(StudConcreteEc, k.ec, 0.005) << k.what;
    EXPECT_DOUBLE_EQ(StudBaseStrength, k.base) << k.what;
    EXPECT_NEAR(StudRibFactor, k.alpha, 1e-6) << k.what;
    EXPECT_DOUBLE_EQ(StudReducedStrength, k.strength) << k.what;
    EXPECT_EQ(text, k.text) << k.what;
  }
}

TEST_F(EngineStud, StudShorterThanTheRibGetsNoStrength) {
  // 40 mm through the 50-mm deck: α = 0.85 × 2.8 × (40/50 − 1) = −0.476, held at 0.
  const std::string text = CalcStudStrengthFrom(Stud(21, true, false, true, 1, 16, 40, false, false));
  EXPECT_EQ(StudRibFactor, 0.0);
  EXPECT_EQ(StudReducedStrength, 0.0);
  EXPECT_EQ(ConnectorStrength, 0.0);
  EXPECT_EQ(text, "_0");
}

TEST_F(EngineStud, OtherConnectionsRefreshTheStudValuesButNotTheConnectorStrength) {
  ConnectorStrength = 7.35;
  TStudConditions c = Stud(21, true, false, true, 1, 16, 80, false, false);
  c.ConnectionType = 0;
  CalcStudStrengthFrom(c);
  EXPECT_DOUBLE_EQ(StudReducedStrength, 67.849);
  EXPECT_EQ(ConnectorStrength, 7.35);
}

TEST_F(EngineStud, UnknownDiameterIndexKeepsTheShankArea) {
  CalcStudStrengthFrom(Stud(21, true, false, true, 2, 19, 80, false, true));
  EXPECT_EQ(StudArea, 283.5);
  CalcStudStrengthFrom(Stud(21, true, false, true, -1, 19, 80, false, true));
  EXPECT_EQ(StudArea, 283.5);
  CalcStudStrengthFrom(Stud(21, true, false, true, 0, 13, 80, false, true));
  EXPECT_EQ(StudArea, 132.7);
}

}  // namespace
