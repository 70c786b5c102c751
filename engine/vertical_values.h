// Section properties of the composite slab and the values of the vertical-load check: the second and
// third steps of a calculation (after PrepareCalcInput).
//
// The section model is a strip 30 cm wide: a concrete slab 30 cm wide and t = CompositeThickness / 10
// thick above the ribs, one trapezoidal rib of concrete 18 cm wide at the top and RibBottomWidth at the
// bottom, RibConcreteHeight high, and the deck steel As = 0.3 × DeckSteelArea at depth
// d = t + DeckCentroidDepth with its own inertia 0.3 × DeckInertia. Section values are stored per metre
// of width, rounded to three significant figures.
//
// Values that a calculation does not reach keep those of the previous calculation: the cantilever
// values without a cantilever, the creep values outside the creep case, ShoringReaction without shoring.
#pragma once

// ---- Composite section (n = 15 short-term, n = 45 creep) -------------------------------------------

struct TCompositeSection {
  int ModularRatio = 0;                    // the n in use: 15, then 45
  double RibBottomWidth = 0;               // cm: 10 (50-mm deck), 11 (75-mm deck)
  double RibConcreteHeight = 0;            // cm: rib height less the plate thickness
  double CompositeEZt = 0;                 // cm³/m, uncracked modulus at the top edge (negative moment), n = 15
  double CompositeInUncracked = 0;         // cm⁴/m, uncracked inertia, n = 15
  double CompositeIn = 0;                  // cm⁴/m, cracked inertia, n = 15
  double CompositeZt = 0;                  // cm³/m, modulus for the deck-bottom steel stress, n = 15
  double CompositeZc = 0;                  // cm³/m, modulus at the concrete top, n = 15
  double CompositeSn = 0;                  // cm³/m, first moment of the deck steel, n = 15
  double CompositeIn45 = 0;                // cm⁴/m, cracked inertia, n = 45
  double CompositeZtCreep = 0;             // cm³/m, as CompositeZt with n = 45 (= CompositeZt with headed studs)
  double CompositeSn45 = 0;                // cm³/m, as CompositeSn with n = 45
  double SlabSelfWeightConstruction = 0;   // N/m², full concrete thickness, whole N/m² rounded up
  double SlabSelfWeight = 0;               // N/m², W_DL, composite thickness, whole N/m² rounded up
  bool operator==(const TCompositeSection&) const = default;
};
extern TCompositeSection CompositeSection;
inline int& ModularRatio = CompositeSection.ModularRatio;
inline double& RibBottomWidth = CompositeSection.RibBottomWidth;
inline double& RibConcreteHeight = CompositeSection.RibConcreteHeight;
inline double& CompositeEZt = CompositeSection.CompositeEZt;
inline double& CompositeInUncracked = CompositeSection.CompositeInUncracked;
inline double& CompositeIn = CompositeSection.CompositeIn;
inline double& CompositeZt = CompositeSection.CompositeZt;
inline double& CompositeZc = CompositeSection.CompositeZc;
inline double& CompositeSn = CompositeSection.CompositeSn;
inline double& CompositeIn45 = CompositeSection.CompositeIn45;
inline double& CompositeZtCreep = CompositeSection.CompositeZtCreep;
inline double& CompositeSn45 = CompositeSection.CompositeSn45;
inline double& SlabSelfWeightConstruction = CompositeSection.SlabSelfWeightConstruction;
inline double& SlabSelfWeight = CompositeSection.SlabSelfWeight;

// ---- Load coefficients by support type --------------------------------------------------------------

struct TLoadCoefficients {
  double CoefConstructionMoment = 0;      // 0.1 three-span, 0.125 two-span and simple
  double CoefConstructionDeflection = 0;  // 1/145 three-span, 1/185 two-span, 5/384 simple
  double CoefDeadLoadMoment = 0;          // 0.08 three-span, 0.0703125 two-span, 0.125 simple
  double CoefDesignMoment = 0;            // 0.125
  double CoefLiveLoadMoment = 0;          // 0.125
  double CoefNegativeMoment = 0;          // 1/12
  double CoefInterfaceShear = 0;          // 0.5
  double CoefShoringReaction = 0;         // 0.625
  double CoefDesignDeflection = 0;        // 5/384
  bool operator==(const TLoadCoefficients&) const = default;
};
extern TLoadCoefficients LoadCoefficients;
inline double& CoefConstructionMoment = LoadCoefficients.CoefConstructionMoment;
inline double& CoefConstructionDeflection = LoadCoefficients.CoefConstructionDeflection;
inline double& CoefDeadLoadMoment = LoadCoefficients.CoefDeadLoadMoment;
inline double& CoefDesignMoment = LoadCoefficients.CoefDesignMoment;
inline double& CoefLiveLoadMoment = LoadCoefficients.CoefLiveLoadMoment;
inline double& CoefNegativeMoment = LoadCoefficients.CoefNegativeMoment;
inline double& CoefInterfaceShear = LoadCoefficients.CoefInterfaceShear;
inline double& CoefShoringReaction = LoadCoefficients.CoefShoringReaction;
inline double& CoefDesignDeflection = LoadCoefficients.CoefDesignDeflection;

// ---- Vertical-check values --------------------------------------------------------------------------

struct TVerticalCheck {
  // Construction stage on the bare deck (with shoring on the half span)
  double ConstructionMoment = 0;                // kN·m/m
  double ConstructionStress = 0;                // N/mm²
  double ConstructionDeflection = 0;            // mm
  // Construction-stage cantilever (only with a cantilever)
  double CantileverConstructionMoment = 0;      // kN·m/m, not rounded
  double CantileverConstructionStress = 0;      // kN·m per cm³ (× 1000 gives N/mm²), not rounded
  double CantileverConstructionDeflection = 0;  // mm
  // Design stage, positive moment
  double DesignMoment = 0;                      // N·m/m
  double DesignCompStress = 0;                  // N/mm²
  int CreepCheckOn = 0;                         // 1 when the creep check is offered and chosen
  double DesignTensionModulus = 0;              // cm³/m: CompositeZtCreep in the creep case, else CompositeZt
  double DesignTensionStress = 0;               // N/mm², not rounded
  // Creep case (superimposed load above 9800 N/m² with the creep check chosen)
  double CreepDeadMoment = 0;                   // kN·m/m
  double CreepLiveMoment = 0;                   // kN·m/m
  double CreepDeadStress = 0;                   // kN·m per cm³
  double CreepLiveStress = 0;                   // kN·m per cm³
  double CreepBottomStress = 0;                 // N/mm²
  // Design stage, negative moment
  double NegativeMomentLoad = 0;                // N/m²
  double NegativeMoment = 0;                    // N·m/m, not rounded
  double NegativeMomentStress = 0;              // N/mm²
  // Design-stage cantilever (only with a cantilever)
  double CantileverDesignMoment = 0;            // N·m/m
  double CantileverDesignStress = 0;            // N/mm²
  int CantileverMomentExceedsMe = 0;            // 1 when the cantilever moment exceeds the negative moment
  // Shear flow at the connectors
  double InterfaceShearForce = 0;               // N/m, Q_L
  double ShoringReaction = 0;                   // N/m, V (only with shoring)
  double InterfaceShearFlow = 0;                // N/mm per m
  // Deflections and crack-control bar
  double DesignDeflection = 0;                  // mm
  double CantileverDesignDeflection = 0;        // mm
  bool operator==(const TVerticalCheck&) const = default;
};
extern TVerticalCheck VerticalCheck;
inline double& ConstructionMoment = VerticalCheck.ConstructionMoment;
inline double& ConstructionStress = VerticalCheck.ConstructionStress;
inline double& ConstructionDeflection = VerticalCheck.ConstructionDeflection;
inline double& CantileverConstructionMoment = VerticalCheck.CantileverConstructionMoment;
inline double& CantileverConstructionStress = VerticalCheck.CantileverConstructionStress;
inline double& CantileverConstructionDeflection = VerticalCheck.CantileverConstructionDeflection;
inline double& DesignMoment = VerticalCheck.DesignMoment;
inline double& DesignCompStress = VerticalCheck.DesignCompStress;
inline int& CreepCheckOn = VerticalCheck.CreepCheckOn;
inline double& DesignTensionModulus = VerticalCheck.DesignTensionModulus;
inline double& DesignTensionStress = VerticalCheck.DesignTensionStress;
inline double& CreepDeadMoment = VerticalCheck.CreepDeadMoment;
inline double& CreepLiveMoment = VerticalCheck.CreepLiveMoment;
inline double& CreepDeadStress = VerticalCheck.CreepDeadStress;
inline double& CreepLiveStress = VerticalCheck.CreepLiveStress;
inline double& CreepBottomStress = VerticalCheck.CreepBottomStress;
inline double& NegativeMomentLoad = VerticalCheck.NegativeMomentLoad;
inline double& NegativeMoment = VerticalCheck.NegativeMoment;
inline double& NegativeMomentStress = VerticalCheck.NegativeMomentStress;
inline double& CantileverDesignMoment = VerticalCheck.CantileverDesignMoment;
inline double& CantileverDesignStress = VerticalCheck.CantileverDesignStress;
inline int& CantileverMomentExceedsMe = VerticalCheck.CantileverMomentExceedsMe;
inline double& InterfaceShearForce = VerticalCheck.InterfaceShearForce;
inline double& ShoringReaction = VerticalCheck.ShoringReaction;
inline double& InterfaceShearFlow = VerticalCheck.InterfaceShearFlow;
inline double& DesignDeflection = VerticalCheck.DesignDeflection;
inline double& CantileverDesignDeflection = VerticalCheck.CantileverDesignDeflection;
// CrackRebarRatio (recomputed and rounded by CalcVerticalChecks) lives with the bar in calc_input.h.

// ---- Steps and section helpers ----------------------------------------------------------------------

// Second step: section properties and the two slab self-weights.
void CalcCompositeSection();
// Third step: every value of the vertical-load check, then the horizontal-load values when the
// horizontal check is on (CalcDiaphragmByShear in the shear-value method, else CalcDiaphragmRigid).
void CalcVerticalChecks();

// Cracked neutral-axis depth x (cm from the slab top) with the compression zone in the slab above the ribs.
double NeutralAxisSlab(int n);
// Cracked neutral-axis depth with the compression zone reaching into the ribs.
double NeutralAxisInRib(int n);
// Neutral-axis depth of the uncracked section; first sets RibBottomWidth and RibConcreteHeight.
double NeutralAxisFull(int n);
// Inertia of the uncracked section about depth x, cm⁴ per 30-cm strip.
double InertiaFull(int n, double x);
