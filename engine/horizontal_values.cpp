#include "engine/horizontal_values.h"

#include <cmath>
#include <limits>

#include "engine/calc_input.h"
#include "engine/design_conventions.h"
#include "engine/rounding.h"
#include "engine/shared_state.h"
#include "engine/vertical_values.h"

TRigidFloorCheck RigidFloorCheck;
TShearValueCheck ShearValueCheck;

namespace {

// Plate thickness in mm (1.0, 1.2, 1.6).
double PlateThickness() { return PlateThicknessCode / 10.0; }

double RoundToTens(double v) { return RoundSigWide(v / 10) * 10; }

// A required count rounded up to whole connections (a count that is not a finite positive number,
// which only a zero strength can give, is held within the int range).
int WholeCount(double raw) {
  const double up = std::ceil(raw);
  if (!(up > 0)) return 0;
  if (up >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(up);
}

}  // namespace

void CalcDiaphragmRigid() {
  const TCalcConditions& c = CalcConditions;
  const double ci = StoreyShearCoef;
  const double lx = GirderSpanX;
  const double ly = GirderSpanY;
  const double q = ConnectorStrength;

  // Seismic shear of the floor per metre of beam in each direction; the larger governs (Y when equal).
  SeismicFloorWeight = RoundUpSig(SlabSelfWeightConstruction + SeismicLiveLoad + FinishLoad);
  const double w = SeismicFloorWeight;
  const double shear_x = 1e-3 * 0.5 * ci * w * lx;
  const double shear_y = 1e-3 * 0.5 * ci * w * ly;
  DesignShearX = RoundSigWide(shear_x * 1000) / 1000;
  DesignShear = DesignShearX;
  DesignShearY = RoundSigWide(shear_y * 1000) / 1000;
  if (DesignShearY >= DesignShearX) DesignShear = DesignShearY;

  if (c.ConnectionType == kPlugWeld) {
    // Allowable horizontal shear of the slab with burn-through plug welds, each share in whole tens.
    PlugWeldQ1 = RoundToTens(PlugWeldZw * 16100 * PlateThickness() / (PlugWeldSpan * 600));
    PlugWeldQ2 = RoundToTens(std::sqrt(ConcreteUnitWeight * ConcreteUnitWeight * ConcreteUnitWeight * ConcreteFc) *
                             PlugWeldConcreteDepth * 0.551);
    PlugWeldQ3 = RoundToTens(std::sqrt(6000 / (PlateThickness() * PlugWeldD)) * 1470);
    PlugWeldCapacity = PlugWeldQ1 + PlugWeldQ2 + PlugWeldQ3;
  } else if (c.ConnectionType == kHeadedStud) {
    StudShearFlowX = RoundToTens(1000 * q / JointSpacingX);
    StudShearFlowY = RoundToTens(1000 * q / JointSpacingY);
  }

  const double force = 1e-6 * 0.5 * ci * w * lx * ly;
  InPlaneShearForce = RoundSigWide(force * 1000) / 1000;
  InPlaneShearStressX = RoundSigWide(InPlaneShearForce / ShearAreaX);
  InPlaneShearStressY = RoundSigWide(InPlaneShearForce / ShearAreaY);
  ConcreteUltimateShear = c.FcIndex == 2 ? (ConcreteFc / 100.0 + 0.49) * 3 : ConcreteFc / 10.0;

  if (c.ConnectionType != kHeadedStud) {
    // Plug welds and shot pins: the largest spacing at which the connections carry Q.
    MaxConnectorSpacingX = RoundSigWide(lx * q * 1000 / InPlaneShearForce);
    MaxConnectorSpacingY = RoundSigWide(ly * q * 1000 / InPlaneShearForce);
    return;
  }

  // Headed studs: enough studs (or places of two studs) to carry the ultimate shear of the concrete.
  const double per_place = c.TwoStudsPerPlace ? 2 : 1;
  StudCountRawX = ConcreteUltimateShear * ShearAreaX / (q * 1000 * per_place);
  StudCountRawY = ConcreteUltimateShear * ShearAreaY / (q * 1000 * per_place);
  StudCountX = WholeCount(StudCountRawX);
  StudCountY = WholeCount(StudCountRawY);
  MaxConnectorSpacingX = RoundSig4(lx / StudCountX);
  MaxConnectorSpacingY = RoundSig4(ly / StudCountY);
}

void CalcDiaphragmByShear() {
  const TCalcConditions& c = CalcConditions;
  const double q = ConnectorStrength;
  const double ltx = OuterFrameDistanceX;
  const double lty = OuterFrameDistanceY;
  const double t = CompositeThickness;
  const double fc = ConcreteFc;
  const double third = 1.0 / 3.0;

  if (c.ConnectionType == kHeadedStud) {
    // Admissible stud spacing in m (q in kN against Fc/10 N/mm² over the slab thickness in mm).
    const double per_place = c.TwoStudsPerPlace ? 2 : 1;
    MaxConnectorSpacingX = q * per_place / (t * fc / 10);
    MaxConnectorSpacingY = MaxConnectorSpacingX;
    InterfaceCapacityX = std::trunc(fc / 10 * third * t * ltx / 1000);
    InterfaceCapacityY = std::trunc(fc / 10 * third * t * lty / 1000);
    return;
  }

  JointCapacityY = std::trunc(q / (JointSpacingY / 1000.0) * lty / 1000);
  InterfaceCapacityY = std::trunc(fc / 10 * third * 0.6 * InterfaceThickness * lty / 1000);
  JointCapacityX = std::trunc(q * 1000 / JointSpacingX * ltx / 1000);
}
