// Calculation inputs and design limits on converted screen conditions: units, loads, unit weights,
// deck section row, crack-control bar and deck weight, limits, horizontal inputs and default reactions.
#include <cmath>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using EngineInputs = EngineTest;

// Converts the start-screen conditions once and checks every derived engine input against a hand
// value, so any change to StartScreenConditions in the fixture shifts these expectations.
TEST_F(EngineInputs, StartScreenGivesTheEngineUnitsAndLimits) {
  PrepareCalcInputFrom(StartScreenConditions());
  // Spans: mm × 0.1 = cm.
  EXPECT_EQ(ConstructionSpan, 250);
  EXPECT_EQ(DesignSpan, 250);
  EXPECT_EQ(CantileverSpan, 0);
  EXPECT_EQ(ConcreteFc, 21);
  EXPECT_EQ(ConcreteThickness, 80);
  EXPECT_EQ(CompositeThickness, 80);
  // 2900 live + 1000 finishing; 1470 construction load with no other load.
  EXPECT_EQ(SuperimposedLoad, 3900);
  EXPECT_EQ(ConstructionLoad, 1470);
  EXPECT_EQ(ConcreteUnitWeight, 23);
  EXPECT_EQ(UnitWeightMode, 0);
  // 50-mm deck, 1.2-mm plate: row 1 of the section table.
  EXPECT_EQ(DeckSectionRow, (TDeckSectionRow{2.33, 15.36, 2.52, 66.3, 26.3, 26.7}));
  // φ6-100 chosen by hand: 127 + RoundSig5(4354.1526) / 100 = 127 + 43.542.
  EXPECT_EQ(CrackRebarManual, 1);
  EXPECT_EQ(CrackRebarArea, 0.28);
  EXPECT_EQ(CrackRebarPitch, 10);
  EXPECT_DOUBLE_EQ(DeckUnitWeight, 170.542);
  // Limits: F = 235 (Z12 coating), deflections L/180 and L/250 in mm, Fc/3, 0.62√Fc, 0.12√Fc.
  EXPECT_EQ(DeckSteelF, 235);
  // The allowable deck tension is F / 1.5: 235 / 1.5 = 156.67 here, and 205 / 1.5 = 136.67 for the
  // uncoated case tested further down.
  EXPECT_DOUBLE_EQ(LimitDeckTension, 235 / 1.5);
  // The 2500 mm span gives 2500 / 180 = 13.89 mm during construction and 2500 / 250 = 10 mm in
  // design, while the absolute cap stays at 20 mm.
  EXPECT_DOUBLE_EQ(LimitDeflConstruction, 2500.0 / 180);
  EXPECT_EQ(LimitDeflCantileverConstruction, 0);
  EXPECT_EQ(LimitDeflAbsolute, 20.0);
  EXPECT_EQ(LimitDeflDesign, 10);
  EXPECT_EQ(LimitDeflCantileverDesign, 0);
  // With Fc 21 the compression limit is 21 / 3 = 7, the tension limit is 0.62 × 4.583 = 2.841 and
  // the cantilever limit is 0.12 × 4.583 = 0.550.
  EXPECT_EQ(LimitConcreteComp, 7);
  EXPECT_DOUBLE_EQ(LimitConcreteTension, 0.62 * std::sqrt(21.0));
  EXPECT_DOUBLE_EQ(LimitCantileverTension, 0.12 * std::sqrt(21.0));
  EXPECT_EQ(LimitCrackRebarRatio, 0.2);
  // Rigid floor, normal Fc 21: min((0.21 + 0.49) × 1.5, 21 × 1.5 / 30) = 1.05.
  EXPECT_DOUBLE_EQ(LimitInPlaneShear, 1.05);
  EXPECT_EQ(JointSpacingX, 300);
  EXPECT_EQ(LimitSpacingY, 300);
  EXPECT_EQ(GirderSpanX, 7500);
  EXPECT_EQ(StoreyShearCoef, 0.5);
  EXPECT_EQ(SeismicLiveLoad, 800);
  // Each shear area is the slab thickness times the girder span in that direction: 80 × 7500 =
  // 600000 mm² and 80 × 8000 = 640000 mm².
  EXPECT_EQ(ShearAreaX, 80 * 7500);
  EXPECT_EQ(ShearAreaY, 80 * 8000);
  EXPECT_EQ(ConnectorStrength, 67.84);
  // The conditions are kept unchanged as given, and the comparison relies on TCalcConditions
  // having operator==.
  EXPECT_EQ(CalcConditions, StartScreenConditions());
}

// The base construction load is 1470 or 1960, and the other load is added to it: 1470 + 500 = 1970
// and 1960 + 350 = 2310.
TEST_F(EngineInputs, ConstructionLoadIs1470Or1960PlusTheOtherLoad) {
  struct Case {
    bool load1470;
    int other;
    double expected;
  };
  for (const Case& k : {Case{true, 0, 1470}, Case{false, 0, 1960}, Case{true, 500, 1970}, Case{false, 350, 2310}}) {
    // The conditions are rebuilt for each case, so only the two construction-load fields differ
    // between runs.
    TCalcConditions c = StartScreenConditions();
    c.ConstructionLoad1470 = k.load1470;
    c.OtherConstructionLoad = k.other;
    PrepareCalcInputFrom(c);
    EXPECT_EQ(ConstructionLoad, k.expected) << k.load1470 << " " << k.other;
  }
}

// The two flags pick the concrete, and neither flag means lightweight class 2. The exact method
// uses 23, 19 or 17 with mode 0. The approximate method adds 1 to the weight of the concrete in
// use and sets mode 1, 2 or 3. The other two stored weights stay at their base values.
TEST_F(EngineInputs, UnitWeightByConcreteAndMethodChangesOnlyTheConcreteInUse) {
  struct Case {
    bool normal, light1, exact;
    double weight;
    int mode;
    double normal_w, light1_w, light2_w;
  };
  const Case cases[] = {
      {true, false, true, 23, 0, 23, 19, 17},   {true, false, false, 24, 1, 24, 19, 17},
      {false, true, true, 19, 0, 23, 19, 17},   {false, true, false, 20, 2, 23, 20, 17},
      {false, false, true, 17, 0, 23, 19, 17},  {false, false, false, 18, 3, 23, 19, 18},
  };
  for (const Case& k : cases) {
    // The state is reset before each case, so the stored per-concrete weights start clean and not
    // from the case before.
    ResetEngineState();
    TCalcConditions c = StartScreenConditions();
    c.NormalConcrete = k.normal;
    c.LightConcrete1 = k.light1;
    c.ExactUnitWeight = k.exact;
    PrepareCalcInputFrom(c);
    EXPECT_EQ(ConcreteUnitWeight, k.weight);
    EXPECT_EQ(UnitWeightMode, k.mode);
    EXPECT_EQ(UnitWeightNormal, k.normal_w);
    EXPECT_EQ(UnitWeightLight1, k.light1_w);
    EXPECT_EQ(UnitWeightLight2, k.light2_w);
  }
}

TEST_F(EngineInputs, EmptyCantileverGivesNoCantileverAndZeroLimits) {
  TCalcConditions c = StartScreenConditions();
  c.CantileverSpanMm = 0;  // what an empty or non-numeric field converts to
  PrepareCalcInputFrom(c);
  // A zero cantilever is expected to give zero for both of its deflection limits, not a division
  // of zero by 180 or 250.
  EXPECT_EQ(CantileverSpan, 0);
  EXPECT_EQ(LimitDeflCantileverConstruction, 0);
  EXPECT_EQ(LimitDeflCantileverDesign, 0);
  c.CantileverSpanMm = 900;  // 90 cm: 900 / 180 = 5 mm and 900 / 250 = 3.6 mm
  PrepareCalcInputFrom(c);
  EXPECT_DOUBLE_EQ(LimitDeflCantileverConstruction, 5);
  EXPECT_DOUBLE_EQ(LimitDeflCantileverDesign, 3.6);
}

TEST_F(EngineInputs, ThickSlabCarriesTheConcreteAbove100MmAsLoad) {
  // 150 mm normal concrete, exact: 3900 + RoundSig(50 × 23) = 3900 + 1150; the automatic bar is
  // D10-@150 whatever the ratio (Pt = 0.71 / 15 / 150 × 1000 = 0.3156), weight 73.22298666… → 73.223.
  TCalcConditions c = StartScreenConditions();
  c.ConcreteThicknessMm = 150;
  // Choice 9 is the automatic bar: the ladder test below expects CrackRebarManual 0 for it.
  c.CrackRebarChoice = 9;
  PrepareCalcInputFrom(c);
  // The composite thickness stops at 100 mm, so the remaining 150 − 100 = 50 mm of concrete is
  // added to the superimposed load.
  EXPECT_EQ(CompositeThickness, 100);
  EXPECT_EQ(SuperimposedLoad, 5050);
  EXPECT_EQ(CrackRebarArea, 0.71);
  EXPECT_EQ(CrackRebarPitch, 15);
  EXPECT_DOUBLE_EQ(CrackRebarRatio, 0.71 / 15 / 150 * 1000);
  EXPECT_DOUBLE_EQ(DeckUnitWeight, 127 + 73.223);

  // Approximate method: 24 kN/m³, RoundSig(50 × 24) = 1200 more, and the deck weight stays as entered.
  c.ExactUnitWeight = false;
  PrepareCalcInputFrom(c);
  EXPECT_EQ(SuperimposedLoad, 5100);
  // Under the approximate method no bar weight is added, and the deck weight is the entered 127.
  EXPECT_EQ(DeckUnitWeight, 127);
}

// Each case varies the thickness, the live load and the fire-bar caption. The ladder steps up
// while area / pitch / thickness × 1000 stays under the 0.2 limit, and a live load above 9800 N/m²
// skips the ladder entirely.
TEST_F(EngineInputs, AutomaticCrackBarClimbsTheLadderUntilTheRatioReachesTheLimit) {
  struct Case {
    const char* what;
    int thickness;
    int live;
    bool fire;
    double area;
    int pitch;
    double weight;  // RoundSig5(w × 100) / 100 added to the entered 127 N/m²
  };
  const Case cases[] = {
      // 0.28 / 15 / 80 × 1000 = 0.2333 ≥ 0.2: φ6-150 stays; 29.027684 → 29.028.
      {"80 mm", 80, 2900, false, 0.28, 15, 29.028},
      // 0.28 / 15 / 93 × 1000 = 0.2007: still φ6-150.
      {"93 mm", 93, 2900, false, 0.28, 15, 29.028},
      // 0.28 / 15 / 94 × 1000 = 0.1986 < 0.2: next step φ6-100 (0.2979); 43.541526 → 43.542.
      {"94 mm", 94, 2900, false, 0.28, 10, 43.542},
      // With fire bars the ladder starts at φ6-100; (43.541526 + 32.525389…) × 100 = 7606.69… → 76.067.
      {"fire", 80, 2900, true, 0.28, 10, 76.067},
      // Exactly 9800 N/m² is not above 9800: the ladder applies.
      {"9800", 80, 8800, false, 0.28, 15, 29.028},
      // Above 9800 N/m²: D10-@150 at once.
      {"9801", 80, 8801, false, 0.71, 15, 73.223},
  };
  for (const Case& k : cases) {
    ResetEngineState();
    TCalcConditions c = StartScreenConditions();
    c.ConcreteThicknessMm = k.thickness;
    c.LiveLoad = k.live;
    c.CrackRebarChoice = 9;
    // Exactly one of the two captions is set in every case; the case where neither is matched is
    // tested separately below.
    c.FireRebarWithout = !k.fire;
    c.FireRebarWith = k.fire;
    PrepareCalcInputFrom(c);
    EXPECT_EQ(CrackRebarManual, 0) << k.what;
    EXPECT_EQ(CrackRebarArea, k.area) << k.what;
    EXPECT_EQ(CrackRebarPitch, k.pitch) << k.what;
    // The expected ratio is rebuilt from the case: for example 0.28 / 10 / 94 × 1000 = 0.2979.
    EXPECT_DOUBLE_EQ(CrackRebarRatio, k.area / k.pitch / k.thickness * 1000) << k.what;
    EXPECT_DOUBLE_EQ(DeckUnitWeight, 127 + k.weight) << k.what;
  }
}

// Choices 10 to 13 map to fixed bars: area 0.28 at pitch 15 and 10, then area 0.71 at pitch 20 and
// 15. The pitches are in cm.
TEST_F(EngineInputs, CrackBarChosenByHandKeepsTheEarlierRatio) {
  struct Case {
    int choice;
    double area;
    int pitch;
    double weight;
  };
  // Weights: 29.027684, 43.541526, 54.91724, 73.22298666… kept to RoundSig5(w × 100) / 100.
  const Case cases[] = {{10, 0.28, 15, 29.028}, {11, 0.28, 10, 43.542}, {12, 0.71, 20, 54.917}, {13, 0.71, 15, 73.223}};
  for (const Case& k : cases) {
    ResetEngineState();
    // The sentinel 0.777 shows that converting with a manual bar does not touch the ratio.
    CrackRebarRatio = 0.777;
    TCalcConditions c = StartScreenConditions();
    c.CrackRebarChoice = k.choice;
    PrepareCalcInputFrom(c);
    EXPECT_EQ(CrackRebarManual, 1);
    EXPECT_EQ(CrackRebarArea, k.area);
    EXPECT_EQ(CrackRebarPitch, k.pitch);
    EXPECT_EQ(CrackRebarRatio, 0.777);  // the vertical step writes it
    EXPECT_DOUBLE_EQ(DeckUnitWeight, 127 + k.weight);
  }
}

TEST_F(EngineInputs, FireButtonCaptionWithoutTheTrailingBlankAddsNoFireWeight) {
  // Neither caption matches: the ladder is the one with fire bars (the "without" caption was not
  // matched), but no fire-bar weight is added (the "with" caption was not matched either).
  TCalcConditions c = StartScreenConditions();
  c.CrackRebarChoice = 9;
  c.FireRebarWithout = false;
  c.FireRebarWith = false;
  PrepareCalcInputFrom(c);
  // Pitch 10 means the ladder started at φ6-100, even though 80 mm would keep φ6-150 (ratio
  // 0.2333) on the ladder without fire bars.
  EXPECT_EQ(CrackRebarPitch, 10);
  // Only the φ6-100 bar weight of 43.542 is added, compared with 76.067 when the fire bars are
  // counted.
  EXPECT_DOUBLE_EQ(DeckUnitWeight, 127 + 43.542);
}

TEST_F(EngineInputs, DeckSteelStrengthIs205OnlyForTheUncoated12MmPlate) {
  struct Case {
    int thickness_index, coating;
    double f;
  };
  // Only thickness index 1 with coating 0 gives 205. Coatings 1 and 7, and thickness indices 0 and
  // 2, all give 235.
  for (const Case& k : {Case{1, 0, 205}, Case{1, 1, 235}, Case{0, 1, 235}, Case{2, 0, 235}, Case{1, 7, 235}}) {
    TCalcConditions c = StartScreenConditions();
    c.Limits.ThicknessIndex = k.thickness_index;
    c.Limits.Coating = k.coating;
    PrepareCalcInputFrom(c);
    EXPECT_EQ(DeckSteelF, k.f) << k.thickness_index << "/" << k.coating;
    EXPECT_DOUBLE_EQ(LimitDeckTension, k.f / 1.5);
  }
}

// The limit is min((Fc / 100 + 0.49) × 1.5, Fc × 1.5 / 30), multiplied by 0.9 when the concrete is
// not normal. For Fc 18 the two terms are 1.005 and 0.9, so the limit is 0.9, or 0.81 for
// lightweight concrete.
TEST_F(EngineInputs, InPlaneShearLimitByStrengthAndConcrete) {
  struct Case {
    int fc;
    bool normal;
    double limit;
  };
  const Case cases[] = {
      {21, false, 0.945},  // min(1.05, 1.05) × 0.9
      {24, true, 1.095},   // min((0.24 + 0.49) × 1.5 = 1.095, 24 × 1.5 / 30 = 1.2)
      {18, true, 0.9},     // min(1.005, 0.9)
      {18, false, 0.81},   // 0.9 × 0.9
  };
  for (const Case& k : cases) {
    TCalcConditions c = StartScreenConditions();
    c.Fc = k.fc;
    c.Limits.NormalConcrete = k.normal;
    PrepareCalcInputFrom(c);
    EXPECT_DOUBLE_EQ(LimitInPlaneShear, k.limit) << k.fc << " " << k.normal;
  }
}

TEST_F(EngineInputs, HorizontalLimitsAndInputsKeepTheirValuesWhileTheCheckIsOff) {
  // This first conversion, with the check on, gives the baseline that the horizontal inputs are
  // compared against after the check is turned off.
  PrepareCalcInputFrom(StartScreenConditions());
  const THorizontalInput before = HorizontalInput;
  TCalcConditions c = StartScreenConditions();
  c.HorizontalCheck = false;
  c.Limits.HorizontalCheck = false;
  c.Fc = 24;
  c.GirderSpanX = 0;
  c.ConnectorStrength = 0;
  PrepareCalcInputFrom(c);
  // With the check off, Fc 24 would give 1.095, yet the limit stays at the earlier 1.05. Likewise,
  // the zero girder span and the zero strength do not reach HorizontalInput.
  EXPECT_DOUBLE_EQ(LimitInPlaneShear, 1.05);
  EXPECT_EQ(LimitSpacingX, 300);
  EXPECT_EQ(HorizontalInput, before);
}

// On the 75-mm deck both factors are 1.2, except that a simple span lowers C to 1.0. On the 50-mm
// deck both factors are always 1.0.
TEST_F(EngineInputs, DeflectionFactorsOfThe75MmDeck) {
  struct Case {
    int deck;
    bool two, simple;
    double c, cw;
  };
  const Case cases[] = {
      {50, false, false, 1.0, 1.0}, {50, false, true, 1.0, 1.0}, {75, false, false, 1.2, 1.2},
      {75, true, false, 1.2, 1.2},  {75, false, true, 1.0, 1.2},
  };
  for (const Case& k : cases) {
    // DeckHeight lives outside TCalcConditions, so it is set directly before each conversion;
    // TearDown resets it.
    DeckHeight = k.deck;
    TCalcConditions c = StartScreenConditions();
    c.TwoSpan = k.two;
    c.SimpleSpan = k.simple;
    PrepareCalcInputFrom(c);
    EXPECT_EQ(DeflectionCoefC, k.c);
    EXPECT_EQ(DeflectionCoefCw, k.cw);
  }
}

// Row indices 0 to 2 are the 50-mm deck with plate codes 10, 12 and 16, and indices 3 to 5 are the
// 75-mm deck. Each row is checked through the index function and again through the conversion.
TEST_F(EngineInputs, DeckSectionRowByDeckAndPlate) {
  struct Case {
    int deck, plate, row;
    TDeckSectionRow values;
  };
  const Case cases[] = {
      {50, 10, 0, {2.33, 12.83, 2.51, 55.7, 22.2, 22.2}}, {50, 12, 1, {2.33, 15.36, 2.52, 66.3, 26.3, 26.7}},
      {50, 16, 2, {2.33, 20.46, 2.53, 87.1, 34.4, 35.3}}, {75, 10, 3, {3.63, 13.93, 3.80, 137, 30.0, 30.0}},
      {75, 12, 4, {3.63, 16.71, 3.81, 163, 36.3, 36.3}},  {75, 16, 5, {3.63, 22.30, 3.84, 216, 52.7, 52.7}},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(DeckSectionRowIndex(k.deck, k.plate), k.row);
    DeckHeight = k.deck;
    PlateThicknessCode = k.plate;
    PrepareCalcInputFrom(StartScreenConditions());
    EXPECT_EQ(DeckSectionRow, k.values) << k.deck << "/" << k.plate;
  }
}

TEST_F(EngineInputs, AllowableShearOfPlugWeldsAndShotPinsAndNotOfStuds) {
  // Rows follow the plate codes 10, 12 and 16; columns follow FcIndex 0 to 2, that is Fc 18, 21
  // and 24.
  const double table[3][3] = {{134, 144, 154}, {160, 173, 185}, {214, 231, 247}};
  const int plates[3] = {10, 12, 16};
  for (int p = 0; p < 3; ++p) {
    for (int f = 0; f < 3; ++f) {
      PlateThicknessCode = plates[p];
      TCalcConditions c = StartScreenConditions();
      // The connection alternates with the parity of p + f, so plug welds and shot pins are both
      // expected to read the same table.
      c.ConnectionType = (p + f) % 2 == 0 ? 0 : 2;
      c.FcIndex = f;
      c.Fc = 18 + 3 * f;
      PrepareCalcInputFrom(c);
      EXPECT_EQ(ConnectorAllowableShear, table[p][f]) << plates[p] << " " << f;
    }
  }
  // Headed studs leave the earlier value (the last one above: plate 16, Fc 24).
  PrepareCalcInputFrom(StartScreenConditions());
  // Type 1 (headed studs) leaves 247, the value from the last loop case.
  EXPECT_EQ(ConnectorAllowableShear, 247);
}

// Zw is 523 for the 50-mm deck and 540 for the 75-mm deck. D is always 540, and the span is the
// construction span in metres.
TEST_F(EngineInputs, PlugWeldConstantsAndConcreteDepth) {
  struct Case {
    int deck, thickness;
    double zw, depth;
  };
  // 62 mm stays 62; from 63 mm (an integer test) the depth is 63.5.
  for (const Case& k : {Case{50, 62, 523, 62}, Case{50, 63, 523, 63.5}, Case{75, 80, 540, 63.5}}) {
    DeckHeight = k.deck;
    TCalcConditions c = StartScreenConditions();
    c.ConnectionType = 0;
    c.ConcreteThicknessMm = k.thickness;
    PrepareCalcInputFrom(c);
    EXPECT_EQ(PlugWeldZw, k.zw);
    EXPECT_EQ(PlugWeldD, 540);
    EXPECT_EQ(PlugWeldSpan, 2.5);  // 250 cm / 100 = 2.5 m
    EXPECT_EQ(PlugWeldConcreteDepth, k.depth);
  }
  // Other connections keep the plug-weld constants.
  DeckHeight = 50;
  PrepareCalcInputFrom(StartScreenConditions());
  // The last loop case left Zw at 540. A recomputation on the 50-mm deck would give 523, so 540
  // shows that headed studs leave the constants as they were.
  EXPECT_EQ(PlugWeldZw, 540);
}

// In the shear-value method the joint spacings come from the shear fields (450 and 350), while the
// spacing limits still come from Limits (250 and 200).
TEST_F(EngineInputs, ShearValueMethodInputsReplaceThePitchesButNotTheirLimits) {
  TCalcConditions c = ShearValueConditions();
  c.Limits.JointSpacingX = 250;
  c.Limits.JointSpacingY = 200;
  c.ShearJointSpacingX = 450;
  c.ShearJointSpacingY = 350;
  PrepareCalcInputFrom(c);
  EXPECT_EQ(JointSpacingX, 450);
  EXPECT_EQ(JointSpacingY, 350);
  EXPECT_EQ(LimitSpacingX, 250);
  EXPECT_EQ(LimitSpacingY, 200);
  EXPECT_EQ(SlabTransferShear, 1568);
  EXPECT_EQ(FrameCountX, 6);
  EXPECT_EQ(OuterFrameDistanceY, 22400);
  EXPECT_EQ(InterfaceThickness, 63.5);  // normal concrete, 80 mm
  EXPECT_EQ(GirderSpanX, 0);            // the rigid-floor inputs are not taken
}

TEST_F(EngineInputs, InterfaceThicknessIsTheSmallerOfTheTableValueAndTheSlab) {
  struct Case {
    bool normal;
    int thickness;
    double expected;
  };
  // The table value is 63.5 for normal concrete and 82.6 for lightweight, capped by the slab
  // thickness: lightweight 80 mm gives 80, normal 60 mm gives 60, and both 100-mm cases keep the
  // table value.
  for (const Case& k : {Case{false, 80, 80}, Case{false, 100, 82.6}, Case{true, 60, 60}, Case{true, 100, 63.5}}) {
    TCalcConditions c = ShearValueConditions();
    c.NormalConcrete = k.normal;
    c.ConcreteThicknessMm = k.thickness;
    PrepareCalcInputFrom(c);
    EXPECT_EQ(InterfaceThickness, k.expected) << k.normal << " " << k.thickness;
  }
}

}  // namespace
