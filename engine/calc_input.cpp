/*
 * Turns one TCalcConditions record into the shared working values of the calculation.
 * PrepareCalcInputFrom stores the record, converts spans from mm to cm, totals the loads and picks
 * the concrete unit weight. It then sets the design limits, reads the deck section properties and
 * chooses the crack-control bar. When the horizontal check is on, it finally takes the horizontal
 * inputs. Each step reads values set by an earlier one, so the order matters.
 */
#include "engine/calc_input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/design_conventions.h"
#include "engine/frame_reactions.h"
#include "engine/rounding.h"
#include "engine/shared_state.h"

// Each row has six columns, picked by DeckSectionRowIndex: columns 0 to 2 serve a deck height
// other than 75, and columns 3 to 5 serve 75. Within each group the order is plate code other, 12,
// 16.
const TDeckSectionTable DeckSectionTable = {
    {2.33, 2.33, 2.33, 3.63, 3.63, 3.63},        // RibConcreteThickness
    {12.83, 15.36, 20.46, 13.93, 16.71, 22.30},  // DeckSteelArea
    {2.51, 2.52, 2.53, 3.80, 3.81, 3.84},        // DeckCentroidDepth
    {55.7, 66.3, 87.1, 137, 163, 216},           // DeckInertia
    {22.2, 26.3, 34.4, 30.0, 36.3, 52.7},        // DeckModulus
    {22.2, 26.7, 35.3, 30.0, 36.3, 52.7},        // DeckModulusBottom
};

TDeckSectionRow DeckSectionRow;
TCalcInput CalcInput;
THorizontalInput HorizontalInput;
TDesignLimits DesignLimits;
TCalcConditions CalcConditions;

namespace {

// An unknown code falls to row 0, the same as the 1.0 plate.
int PlateRow(int plate_thickness_code) {
  if (plate_thickness_code == 12) return 1;
  if (plate_thickness_code == 16) return 2;
  return 0;
}

// Reinforcement ratio Pt in % of a bar of `area` cm² at `pitch` cm in a slab `thickness` mm thick.
double BarRatio(double area, int pitch, int thickness) { return area / pitch / thickness * 1000; }

struct Bar {
  double area;
  int pitch;
};

void SetBar(const Bar& bar) {
  CrackRebarArea = bar.area;
  CrackRebarPitch = bar.pitch;
}

// The crack-control bar, by hand or from the reinforcement ratio.
void ChooseCrackRebar(const TCalcConditions& c) {
  // Choice 9 means the automatic choice; choices 10 to 12 name a bar, and any other value gives
  // D10-@150.
  if (c.CrackRebarChoice != 9) {
    CrackRebarManual = 1;
    switch (c.CrackRebarChoice) {
      case 10: SetBar({0.28, 15}); break;  // φ6-150
      case 11: SetBar({0.28, 10}); break;  // φ6-100
      case 12: SetBar({0.71, 20}); break;  // D10-@200
      default: SetBar({0.71, 15}); break;  // D10-@150
    }
    return;
  }
  CrackRebarManual = 0;
  // A slab over 100 mm, or a superimposed load over 9800, skips the ladder and takes D10-@150.
  if (ConcreteThickness > 100 || SuperimposedLoad > 9800) {
    SetBar({0.71, 15});
    CrackRebarRatio = BarRatio(CrackRebarArea, CrackRebarPitch, ConcreteThickness);
    return;
  }
  // Climb the ladder while the ratio stays below the limit; the last step is taken whatever its ratio.
  static constexpr Bar kPlain[] = {{0.28, 15}, {0.28, 10}, {0.71, 20}, {0.71, 15}};
  static constexpr Bar kWithFireRebar[] = {{0.28, 10}, {0.71, 20}, {0.71, 15}};
  // For a 100 mm slab on the four-step ladder, φ6-150 gives 0.28/15/100*1000 ≈ 0.187 %, which is
  // below 0.2. φ6-100 then gives 0.28 %, so the ladder stops there.
  const Bar* ladder = c.FireRebarWithout ? kPlain : kWithFireRebar;
  const int steps = c.FireRebarWithout ? 4 : 3;
  for (int i = 0; i < steps; ++i) {
    SetBar(ladder[i]);
    CrackRebarRatio = BarRatio(CrackRebarArea, CrackRebarPitch, ConcreteThickness);
    if (CrackRebarRatio >= LimitCrackRebarRatio) break;
  }
}

// Slab thickness × span in mm², held within the int range for spans no check would accept.
int ShearArea(int thickness, int span) {
  // The product is formed in long long, so a span large enough to overflow int is clamped instead
  // of wrapping.
  const long long area = static_cast<long long>(thickness) * span;
  return static_cast<int>(std::clamp<long long>(area, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void TakeHorizontalInputs(const TCalcConditions& c) {
  // Spans, storey shear coefficient, seismic live load and shear areas are taken only outside
  // shear-value mode.
  if (!c.ShearValueMode) {
    GirderSpanX = c.GirderSpanX;
    GirderSpanY = c.GirderSpanY;
    StoreyShearCoef = c.StoreyShearCoef;
    SeismicLiveLoad = c.SeismicLiveLoad;
    ShearAreaX = ShearArea(CompositeThickness, GirderSpanX);
    ShearAreaY = ShearArea(CompositeThickness, GirderSpanY);
  }
  ConnectorStrength = c.ConnectorStrength;
  if (c.ConnectionType == kPlugWeld) {
    // Depends on DeckHeight, which comes from shared state rather than from `c`.
    PlugWeldZw = DeckHeight == 50 ? 523 : 540;
    PlugWeldD = 540;
    // DesignSpan is in cm, so a 3000 mm span (300 cm) gives 3.
    PlugWeldSpan = DesignSpan / 100;
    // A thickness of exactly 63 already yields 63.5, not 63.
    PlugWeldConcreteDepth = CompositeThickness >= 63 ? 63.5 : CompositeThickness;
  }
  if (c.ShearValueMode) {
    // For a lightweight slab with a composite thickness of 80, this gives min(82.6, 80) = 80.
    InterfaceThickness = std::min(c.NormalConcrete ? 63.5 : 82.6, static_cast<double>(CompositeThickness));
    SlabTransferShear = c.SlabTransferShear;
    FrameCountX = c.FrameCountX;
    FrameCountY = c.FrameCountY;
    OuterFrameDistanceX = c.OuterFrameDistanceX;
    OuterFrameDistanceY = c.OuterFrameDistanceY;
    // The pitches of the shear-value method replace the rigid-floor ones; the limits keep those.
    JointSpacingX = c.ShearJointSpacingX;
    JointSpacingY = c.ShearJointSpacingY;
    // Called after the frame counts, distances and pitches have been stored.
    ApplyDefaultFrameReactions();
  }
}

}  // namespace

// For example, deck height 75 with plate code 16 gives 3 + 2 = 5.
int DeckSectionRowIndex(int deck_height, int plate_thickness_code) {
  return (deck_height == 75 ? 3 : 0) + PlateRow(plate_thickness_code);
}

double ConnectorAllowableShearFor(int plate_thickness_code, int fc_index) {
  static constexpr double kTable[3][3] = {
      {134, 144, 154},  // plate 1.0
      {160, 173, 185},  // plate 1.2
      {214, 231, 247},  // plate 1.6
  };
  // The Fc index is clamped to 0..2, so an index of 5 reads the last column.
  return kTable[PlateRow(plate_thickness_code)][std::clamp(fc_index, 0, 2)];
}

double CrackRebarWeight(double area, int pitch) {
  // Exact comparisons against the same literals ChooseCrackRebar stores; any other pair gets the
  // D10-@150 weight.
  if (area == 0.28 && pitch == 15) return 29.027684;
  if (area == 0.28 && pitch == 10) return 43.541526;
  if (area == 0.71 && pitch == 20) return 54.91724;
  return 73.22298666666667;
}

void SetDesignLimitsFrom(const TLimitConditions& c) {
  // 205 only for ThicknessIndex 1 with Coating 0; then LimitDeckTension is 205/1.5 ≈ 136.7,
  // otherwise 235/1.5 ≈ 156.7.
  DeckSteelF = (c.ThicknessIndex == 1 && c.Coating == 0) ? 205 : 235;
  LimitDeckTension = DeckSteelF / 1.5;
  // Spans are in cm, so multiplying by 10 gives a limit in mm: a 180 cm span gives 10.
  LimitDeflConstruction = ConstructionSpan * 10 / 180;
  LimitDeflCantileverConstruction = CantileverSpan * 10 / 180;
  LimitDeflAbsolute = 20.0;
  LimitConcreteComp = ConcreteFc / 3.0;
  LimitConcreteTension = 0.62 * std::sqrt(static_cast<double>(ConcreteFc));
  LimitCantileverTension = 0.12 * std::sqrt(static_cast<double>(ConcreteFc));
  LimitDeflDesign = DesignSpan * 10 / 250;
  LimitDeflCantileverDesign = CantileverSpan * 10 / 250;
  LimitCrackRebarRatio = 0.2;
  if (c.HorizontalCheck) {
    // With Fc 24 the two terms are 1.095 and 1.2, so the limit is 1.095; for non-normal concrete
    // it becomes about 0.986.
    LimitInPlaneShear = std::min((ConcreteFc / 100.0 + 0.49) * 1.5, ConcreteFc * 1.5 / 30);
    if (!c.NormalConcrete) LimitInPlaneShear *= 0.9;
    // TakeHorizontalInputs may later replace JointSpacingX/Y, but LimitSpacingX/Y keep these
    // values.
    JointSpacingX = c.JointSpacingX;
    JointSpacingY = c.JointSpacingY;
    LimitSpacingX = JointSpacingX;
    LimitSpacingY = JointSpacingY;
  }
}

void PrepareCalcInputFrom(const TCalcConditions& c) {
  CalcConditions = c;

  ConstructionLoad = 0;
  DeflectionCoefC = 1.0;
  DeflectionCoefCw = 1.0;
  ConstructionSpan = c.ConstructionSpanMm * 0.1;
  DesignSpan = c.DesignSpanMm * 0.1;
  CantileverSpan = c.CantileverSpanMm * 0.1;
  ConcreteFc = c.Fc;
  ConcreteThickness = c.ConcreteThicknessMm;
  LiveLoad = c.LiveLoad;
  FinishLoad = c.FinishLoad;
  SuperimposedLoad = LiveLoad + FinishLoad;
  // Adds 490 unless ConstructionLoad1470 is set; with no other load that gives 1960.
  ConstructionLoad = 1470.0 + c.OtherConstructionLoad + (c.ConstructionLoad1470 ? 0 : 490);
  // A 150 mm slab is checked as a 100 mm composite slab.
  CompositeThickness = std::min(ConcreteThickness, 100);

  // Unit weight of the concrete in use: 23 / 19 / 17 kN/m³, one more in the approximate method.
  const double exact = c.NormalConcrete ? 23.0 : c.LightConcrete1 ? 19.0 : 17.0;
  // One unit above the exact value makes UnitWeightMode nonzero, so mode 0 means exactly the exact
  // method. For example, approximate light concrete 1 gives 20 and mode 2.
  ConcreteUnitWeight = exact + (c.ExactUnitWeight ? 0.0 : 1.0);
  UnitWeightMode = 0;
  if (c.NormalConcrete) {
    if (ConcreteUnitWeight > 23) UnitWeightMode = 1;
    UnitWeightNormal = ConcreteUnitWeight;
  } else if (c.LightConcrete1) {
    if (ConcreteUnitWeight > 19) UnitWeightMode = 2;
    UnitWeightLight1 = ConcreteUnitWeight;
  } else {
    if (ConcreteUnitWeight > 17) UnitWeightMode = 3;
    UnitWeightLight2 = ConcreteUnitWeight;
  }

  SetDesignLimitsFrom(c.Limits);

  // For headed studs, ConnectorAllowableShear is left as it already was.
  if (c.ConnectionType != kHeadedStud) {
    ConnectorAllowableShear = ConnectorAllowableShearFor(PlateThicknessCode, c.FcIndex);
  }
  // C is 1.2 only for a continuous 75 deck; Cw is 1.2 for any 75 deck.
  DeflectionCoefC = (DeckHeight == 75 && !c.SimpleSpan) ? 1.2 : 1.0;
  if (DeckHeight == 75) DeflectionCoefCw = 1.2;
  // The concrete above 100 mm is carried as load on the 100-mm composite slab.
  if (ConcreteThickness > 100) SuperimposedLoad += RoundSig((ConcreteThickness - 100) * ConcreteUnitWeight);

  // DeckHeight and PlateThicknessCode come from shared state and must be set before this call.
  const int row = DeckSectionRowIndex(DeckHeight, PlateThicknessCode);
  RibConcreteThickness = DeckSectionTable.RibConcreteThickness[row];
  DeckSteelArea = DeckSectionTable.DeckSteelArea[row];
  DeckCentroidDepth = DeckSectionTable.DeckCentroidDepth[row];
  DeckInertia = DeckSectionTable.DeckInertia[row];
  DeckModulus = DeckSectionTable.DeckModulus[row];
  DeckModulusBottom = DeckSectionTable.DeckModulusBottom[row];

  DeckUnitWeight = c.DeckWeightEntered;
  // Needs LimitCrackRebarRatio and the thickness and load totals set above.
  ChooseCrackRebar(c);
  // In the exact method the deck weight carries the bars (and the fire-protection bars).
  double bar_weight = CrackRebarWeight(CrackRebarArea, CrackRebarPitch);
  if (c.FireRebarWith) bar_weight += kFireRebarWeight;
  // The bar weight is added only in mode 0, after RoundSig5 is applied to the weight scaled by
  // 100.
  if (UnitWeightMode == 0) DeckUnitWeight = DeckUnitWeight + RoundSig5(bar_weight * 100) / 100;

  // Runs last because it reads CompositeThickness, DeckHeight and DesignSpan, all set above.
  if (c.HorizontalCheck) TakeHorizontalInputs(c);
}
