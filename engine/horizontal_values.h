// Horizontal-load values: the last step of a calculation with the horizontal check on. CalcVerticalChecks
// calls CalcDiaphragmRigid for the rigid-floor method and CalcDiaphragmByShear for the method from a
// given slab shear. Values of the other method or of another connection type keep those of an earlier
// calculation; the horizontal sheet reads only the values of the method and connection shown.
#pragma once

// ---- Rigid-floor method -----------------------------------------------------------------------------

struct TRigidFloorCheck {
  double SeismicFloorWeight = 0;     // W, N/m²
  double DesignShearX = 0;           // N/m
  double DesignShearY = 0;           // N/m
  double DesignShear = 0;            // N/m, the larger (Y when equal)
  double PlugWeldQ1 = 0;             // N/m, plug welds only, whole tens
  double PlugWeldQ2 = 0;             // N/m
  double PlugWeldQ3 = 0;             // N/m
  double PlugWeldCapacity = 0;       // N/m, q1 + q2' + q2''
  double StudShearFlowX = 0;         // N/m, headed studs only
  double StudShearFlowY = 0;         // N/m
  double InPlaneShearForce = 0;      // Q, N
  double InPlaneShearStressX = 0;    // N/mm²
  double InPlaneShearStressY = 0;    // N/mm²
  double ConcreteUltimateShear = 0;  // Fs, N/mm²
  // Admissible connection spacing. The rigid-floor method gives mm; the shear-value method writes the
  // same two values for headed studs, in m.
  double MaxConnectorSpacingX = 0;
  double MaxConnectorSpacingY = 0;
  double StudCountRawX = 0;          // required studs before rounding up (headed studs)
  double StudCountRawY = 0;
  int StudCountX = 0;                // required studs, whole
  int StudCountY = 0;
  bool operator==(const TRigidFloorCheck&) const = default;
};
extern TRigidFloorCheck RigidFloorCheck;
inline double& SeismicFloorWeight = RigidFloorCheck.SeismicFloorWeight;
inline double& DesignShearX = RigidFloorCheck.DesignShearX;
inline double& DesignShearY = RigidFloorCheck.DesignShearY;
inline double& DesignShear = RigidFloorCheck.DesignShear;
inline double& PlugWeldQ1 = RigidFloorCheck.PlugWeldQ1;
inline double& PlugWeldQ2 = RigidFloorCheck.PlugWeldQ2;
inline double& PlugWeldQ3 = RigidFloorCheck.PlugWeldQ3;
inline double& PlugWeldCapacity = RigidFloorCheck.PlugWeldCapacity;
inline double& StudShearFlowX = RigidFloorCheck.StudShearFlowX;
inline double& StudShearFlowY = RigidFloorCheck.StudShearFlowY;
inline double& InPlaneShearForce = RigidFloorCheck.InPlaneShearForce;
inline double& InPlaneShearStressX = RigidFloorCheck.InPlaneShearStressX;
inline double& InPlaneShearStressY = RigidFloorCheck.InPlaneShearStressY;
inline double& ConcreteUltimateShear = RigidFloorCheck.ConcreteUltimateShear;
inline double& MaxConnectorSpacingX = RigidFloorCheck.MaxConnectorSpacingX;
inline double& MaxConnectorSpacingY = RigidFloorCheck.MaxConnectorSpacingY;
inline double& StudCountRawX = RigidFloorCheck.StudCountRawX;
inline double& StudCountRawY = RigidFloorCheck.StudCountRawY;
inline int& StudCountX = RigidFloorCheck.StudCountX;
inline int& StudCountY = RigidFloorCheck.StudCountY;

// ---- Shear-value method (capacities in whole kN, truncated) -----------------------------------------

struct TShearValueCheck {
  double InterfaceCapacityX = 0;  // kN, headed studs
  double InterfaceCapacityY = 0;  // kN, headed studs; plug welds and shot pins (the slab interface)
  double JointCapacityX = 0;      // kN, plug welds and shot pins
  double JointCapacityY = 0;      // kN, plug welds and shot pins
  bool operator==(const TShearValueCheck&) const = default;
};
extern TShearValueCheck ShearValueCheck;
inline double& InterfaceCapacityX = ShearValueCheck.InterfaceCapacityX;
inline double& InterfaceCapacityY = ShearValueCheck.InterfaceCapacityY;
inline double& JointCapacityX = ShearValueCheck.JointCapacityX;
inline double& JointCapacityY = ShearValueCheck.JointCapacityY;

void CalcDiaphragmRigid();
void CalcDiaphragmByShear();
