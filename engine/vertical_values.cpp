#include "engine/vertical_values.h"

#include <cmath>

#include "engine/calc_input.h"
#include "engine/horizontal_values.h"
#include "engine/rounding.h"
#include "engine/shared_state.h"

TCompositeSection CompositeSection;
TLoadCoefficients LoadCoefficients;
TVerticalCheck VerticalCheck;

namespace {

// Section notation (cm): t slab thickness above the ribs, As steel area of one 30-cm strip, d depth
// of the deck centroid below the slab top.
double SlabT() { return CompositeThickness / 10.0; }
double StripSteelArea() { return 0.3 * DeckSteelArea; }
double SteelDepth() { return SlabT() + DeckCentroidDepth; }

double Square(double v) { return v * v; }
double Fourth(double v) { return v * v * v * v; }

// Cracked section for modular ratio n: neutral axis, inertia of the compression zone and the
// inertia per metre of width (unrounded).
struct CrackedSection {
  double x;
  double In;
};

CrackedSection Cracked(int n) {
  const double t = SlabT();
  const double as = StripSteelArea();
  const double d = SteelDepth();
  double x = NeutralAxisSlab(n);
  double ic;
  if (t < x) {
    // The compression zone reaches into the ribs (18 cm wide at the top).
    x = NeutralAxisInRib(n);
    ic = 30 * t * t * t / 12 + 30 * t * Square(x - t / 2) + 18 * (x - t) * (x - t) * (x - t) / 3;
  } else {
    ic = 30 * x * x * x / 3;
  }
  const double in = (ic + n * (as * Square(d - x) + 0.3 * DeckInertia)) * 100 / 30;
  return {x, in};
}

// Whole N/m² rounded up: (thickness in cm + rib concrete) × γ × 10 + deck weight.
double SelfWeight(int thickness_mm) {
  return std::ceil((thickness_mm / 10.0 + RibConcreteThickness) * ConcreteUnitWeight * 10 + DeckUnitWeight);
}

void SetLoadCoefficients(const TCalcConditions& c) {
  CoefConstructionMoment = (c.TwoSpan || c.SimpleSpan) ? 0.125 : 0.1;
  // Simple span is tested before two-span here, two-span before simple span for the dead-load moment.
  CoefConstructionDeflection = c.SimpleSpan ? 5.0 / 384.0 : c.TwoSpan ? 1.0 / 185.0 : 1.0 / 145.0;
  CoefDeadLoadMoment = c.TwoSpan ? 0.0703125 : c.SimpleSpan ? 0.125 : 0.08;
  CoefDesignMoment = 0.125;
  CoefLiveLoadMoment = 0.125;
  CoefNegativeMoment = 1.0 / 12.0;
  CoefInterfaceShear = 0.5;
  CoefShoringReaction = 0.625;
  CoefDesignDeflection = 5.0 / 384.0;
}

}  // namespace

double NeutralAxisSlab(int n) {
  const double nas = n * StripSteelArea();
  return (std::sqrt(nas * nas + 60 * nas * SteelDepth()) - nas) / 30;
}

double NeutralAxisInRib(int n) {
  const double t = SlabT();
  const double nas = n * StripSteelArea();
  const double b = nas + 12 * t;
  return (std::sqrt(b * b + 18 * (12 * t * t + 2 * nas * SteelDepth())) - b) / 18;
}

double NeutralAxisFull(int n) {
  RibBottomWidth = DeckHeight == 50 ? 10 : 11;
  // The rib's concrete height is the rib height less the plate thickness (code / 100 in cm).
  RibConcreteHeight = (DeckHeight == 50 ? 5.0 : 7.5) - PlateThicknessCode / 100.0;
  const double t = SlabT();
  const double g = RibBottomWidth;
  const double h = RibConcreteHeight;
  const double nas = n * StripSteelArea();
  return (15 * t * t + (t + h / 2) * h * g + h * (18 - g) / 2 * (t + h / 3) + nas * SteelDepth()) /
         (30 * t + h * (g + 18) / 2 + nas);
}

double InertiaFull(int n, double x) {
  const double t = SlabT();
  const double g = RibBottomWidth;
  const double h = RibConcreteHeight;
  const double as = StripSteelArea();
  const double d = SteelDepth();
  return 30 * t * t * t / 12 + 30 * t * Square(x - t / 2) + g * h * h * h / 12 + g * h * Square(t + h / 2 - x) +
         (18 - g) * h * h * h / 36 + (18 - g) * h / 2 * Square(t + h / 3 - x) +
         n * (as * Square(d - x) + 0.3 * DeckInertia);
}

void CalcCompositeSection() {
  const double t = SlabT();
  const double hd = DeckHeight / 10.0;
  const double as = StripSteelArea();
  const double d = SteelDepth();

  // Uncracked section, n = 15 (negative moment).
  ModularRatio = 15;
  const double xf = NeutralAxisFull(15);
  const double inertia_full = InertiaFull(15, xf);
  CompositeEZt = inertia_full * 100 / (xf * 30);
  CompositeInUncracked = inertia_full * 100 / 30;

  // Cracked section, n = 15.
  const CrackedSection s15 = Cracked(15);
  CompositeIn = s15.In;
  CompositeZt = s15.In / ((hd + t - s15.x) * 15);
  CompositeZc = s15.In / s15.x;
  CompositeSn = as * 15 * 100 * (d - s15.x) / 30;

  // Cracked section, n = 45 (creep).
  ModularRatio = 45;
  const CrackedSection s45 = Cracked(45);
  CompositeIn45 = s45.In;
  CompositeZtCreep = s45.In / ((hd + t - s45.x) * 45);
  CompositeSn45 = as * 4500 * (d - s45.x) / 30;

  for (double* v : {&CompositeEZt, &CompositeInUncracked, &CompositeZt, &CompositeIn, &CompositeZc,
                    &CompositeSn, &CompositeIn45, &CompositeZtCreep, &CompositeSn45}) {
    *v = RoundSig3(*v);
  }
  // Headed studs take the deck-bottom stress with the short-term section in the creep case too.
  if (CalcConditions.ConnectionType == 1) CompositeZtCreep = CompositeZt;

  SlabSelfWeightConstruction = SelfWeight(ConcreteThickness);
  SlabSelfWeight = SelfWeight(CompositeThickness);
}

void CalcVerticalChecks() {
  const TCalcConditions& c = CalcConditions;
  const double e = SteelYoungModulus;
  const double ld = DesignSpan / 100;
  const double lc = CantileverSpan / 100;
  const double wc = SlabSelfWeightConstruction + ConstructionLoad;

  SetLoadCoefficients(c);

  // Construction stage on the bare deck. With shoring the deck spans half the construction span; the
  // entered span itself is left as it is.
  {
    const double span = c.Shoring ? ConstructionSpan / 2 : ConstructionSpan;
    const double lw = span / 100;
    const double moment = lw * lw * wc * CoefConstructionMoment / 1000;
    ConstructionMoment = RoundSig(moment * 1000) / 1000;
    ConstructionStress = RoundSig4(ConstructionMoment / DeckModulus * 1000);
    const double v = Fourth(lw) * DeflectionCoefC * CoefConstructionDeflection * wc / 100 * 100 / e / DeckInertia;
    ConstructionDeflection = RoundSig(v * 1e4) / 1e4;
    if (c.Shoring) LimitDeflConstruction = span * 10 / 180;
  }

  // Construction-stage cantilever.
  if (CantileverSpan > 0) {
    CantileverConstructionMoment = lc * lc * wc / 1000 * 0.5;
    CantileverConstructionStress = CantileverConstructionMoment / DeckModulus;
    const double v = Fourth(lc) * wc * DeflectionCoefCw / 100 * 100 / e / DeckInertia / 8;
    CantileverConstructionDeflection = RoundSig(v * 1e4) / 1e4;
  }

  // Design stage, positive moment, with the creep case (a load of exactly 9800 is not one).
  DesignMoment = RoundSigWide(ld * ld * (SlabSelfWeight + SuperimposedLoad) * 0.125);
  DesignCompStress = RoundSig4(DesignMoment / CompositeZc);
  CreepCheckOn = (c.CreepOffered && c.CreepChosen) ? 1 : 0;
  const bool creep = SuperimposedLoad > 9800 && CreepCheckOn == 1;
  DesignTensionModulus = creep ? CompositeZtCreep : CompositeZt;
  if (creep) {
    const double dead = ld * ld * SlabSelfWeight / 1000 * CoefDeadLoadMoment;
    const double live = ld * ld * SuperimposedLoad / 1000 * 0.125;
    CreepDeadMoment = RoundSig4(dead * 1e4) / 1e4;
    CreepLiveMoment = RoundSig4(live * 1e4) / 1e4;
    CreepDeadStress = RoundSig4(CreepDeadMoment / DeckModulusBottom * 1e4) / 1e4;
    CreepLiveStress = RoundSig4(CreepLiveMoment / DesignTensionModulus * 1e4) / 1e4;
    CreepBottomStress = RoundSig4(1000 * (CreepDeadStress + CreepLiveStress) * 1e4) / 1e4;
  }
  DesignTensionStress = DesignMoment / DesignTensionModulus;

  // Negative moment over the supports (with shoring the slab's own weight acts on the composite slab).
  NegativeMomentLoad = SuperimposedLoad + (c.Shoring ? SlabSelfWeight : 0.0);
  NegativeMoment = ld * ld * NegativeMomentLoad / 12;
  NegativeMomentStress = NegativeMoment / CompositeEZt;

  // Design-stage cantilever.
  if (CantileverSpan > 0) {
    CantileverDesignMoment = lc * lc * (SlabSelfWeight + SuperimposedLoad) / 2;
    CantileverDesignStress = CantileverDesignMoment / CompositeEZt;
    CantileverMomentExceedsMe = CantileverDesignMoment > NegativeMoment ? 1 : 0;
  }

  // Shear flow at the connectors.
  const double shear_force = 0.5 * SuperimposedLoad * ld;
  InterfaceShearForce = RoundSigWide(shear_force * 100) / 100;
  double flow;
  if (c.NoShoring) {
    flow = InterfaceShearForce * CompositeSn / CompositeIn / 10;
  } else {
    const double reaction = 0.625 * SlabSelfWeight * ld;
    ShoringReaction = RoundSig4(reaction * 1e4) / 1e4;
    flow = ShoringReaction / 2 * CompositeSn45 / CompositeIn45 / 10 + InterfaceShearForce * CompositeSn / CompositeIn / 10;
  }
  InterfaceShearFlow = RoundSigWide(flow * 1e4) / 1e4;

  // Deflections of the composite slab (long-term factor 1.5 on n = 15).
  {
    const double load = c.NoShoring ? SuperimposedLoad : SlabSelfWeight + SuperimposedLoad;
    const double v = Fourth(ld) * 5 / 384 * 1.5 * load / (e * CompositeIn / 15);
    DesignDeflection = RoundSig(v * 1e4) / 1e4;
  }
  if (CantileverSpan > 0) {
    const double v = Fourth(lc) * (SlabSelfWeight + SuperimposedLoad) * 1.5 / (e * CompositeIn / 15) / 8;
    CantileverDesignDeflection = RoundSig4(v * 1e4) / 1e4;
  }

  const double ratio = CrackRebarArea / CrackRebarPitch / ConcreteThickness * 1000;
  CrackRebarRatio = RoundSig4(ratio * 1e4) / 1e4;

  if (c.HorizontalCheck) {
    if (c.ShearValueMode) {
      CalcDiaphragmByShear();
    } else {
      CalcDiaphragmRigid();
    }
  }
}
