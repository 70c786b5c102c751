// Calculation inputs and design limits: the first step of a calculation.
//
// PrepareCalcInput reads the design conditions from the record of the design as the main window
// showed it (ShownDesign, engine/shown_design.h), never from the window, turns them into the engine's
// input values in the engine's units, sets the design limits, takes the deck's section constants from
// DeckSectionTable, chooses the crack-control bar, completes the deck weight and, with the
// horizontal-load check on, takes the horizontal-load inputs and the default frame reactions.
//
// Units: spans in cm, lengths of the horizontal check in mm, loads in N/m², unit weights in kN/m³,
// stresses in N/mm², forces of one connection in kN.
//
// Every value lives in a group below and is also reachable by its own name (a reference into the
// group), so `CompositeThickness` and `CalcInput.CompositeThickness` are the same object. Values that a
// calculation does not reach keep those of the previous calculation: ConnectorAllowableShear while
// headed studs are chosen, the horizontal-load inputs while the horizontal check is off, the
// rigid-floor inputs in the shear-value method and the reverse, the plug-weld constants with other
// connections.
#pragma once

#include <string>

struct TShownDesign;

// ---- Deck section constants ------------------------------------------------------------------------

// Section values of the deck per metre of width, one array per quantity, indexed by the row:
//   0..2  KZ20-50 with plates 1.0, 1.2, 1.6 mm
//   3..5  KZ20-75 with plates 1.0, 1.2, 1.6 mm
struct TDeckSectionTable {
  double RibConcreteThickness[6];  // cm, concrete in the ribs spread over the width
  double DeckSteelArea[6];         // cm²/m
  double DeckCentroidDepth[6];     // cm, deck centroid below the top of the ribs
  double DeckInertia[6];           // cm⁴/m
  double DeckModulus[6];           // cm³/m, construction stage
  double DeckModulusBottom[6];     // cm³/m, bottom edge
};
extern const TDeckSectionTable DeckSectionTable;

// Row of DeckSectionTable: 3 for the 75-mm deck (else 0), plus 1 for plate code 12, 2 for 16.
int DeckSectionRowIndex(int deck_height, int plate_thickness_code);

// The row in use, copied by PrepareCalcInput.
struct TDeckSectionRow {
  double RibConcreteThickness = 0;
  double DeckSteelArea = 0;
  double DeckCentroidDepth = 0;
  double DeckInertia = 0;
  double DeckModulus = 0;
  double DeckModulusBottom = 0;
  bool operator==(const TDeckSectionRow&) const = default;
};
extern TDeckSectionRow DeckSectionRow;
inline double& RibConcreteThickness = DeckSectionRow.RibConcreteThickness;
inline double& DeckSteelArea = DeckSectionRow.DeckSteelArea;
inline double& DeckCentroidDepth = DeckSectionRow.DeckCentroidDepth;
inline double& DeckInertia = DeckSectionRow.DeckInertia;
inline double& DeckModulus = DeckSectionRow.DeckModulus;
inline double& DeckModulusBottom = DeckSectionRow.DeckModulusBottom;

// ---- Vertical-load inputs --------------------------------------------------------------------------

struct TCalcInput {
  double ConstructionLoad = 0;         // N/m²: 1470 or 1960 plus the other construction load
  double DeflectionCoefC = 1.0;        // construction-stage deflection factor C (1.2 for the 75-mm deck on 2-3 spans)
  double DeflectionCoefCw = 1.0;       // the same for the cantilever (1.2 for the 75-mm deck)
  double ConstructionSpan = 0;         // cm, as entered (never halved)
  double DesignSpan = 0;               // cm
  double CantileverSpan = 0;           // cm, 0 = no cantilever
  int ConcreteFc = 0;                  // N/mm²: 18, 21 or 24
  int ConcreteThickness = 0;           // mm above the deck ribs
  double LiveLoad = 0;                 // N/m²
  double FinishLoad = 0;               // N/m²
  double SuperimposedLoad = 0;         // N/m²: live + finishing + the concrete above 100 mm
  int CompositeThickness = 0;          // mm: min(ConcreteThickness, 100)
  double ConcreteUnitWeight = 0;       // kN/m³ of the concrete in use
  int UnitWeightMode = 0;              // 0 exact; 1, 2, 3 approximate for normal, light 1, light 2
  double UnitWeightNormal = 23.0;      // kN/m³
  double UnitWeightLight1 = 19.0;      // kN/m³
  double UnitWeightLight2 = 17.0;      // kN/m³
  double ConnectorAllowableShear = 0;  // N/mm per m, plug welds and shot pins only
  double DeckUnitWeight = 0;           // N/m²: entered deck weight (+ bar weight in the exact method)
  int CrackRebarManual = 0;            // 1 chosen by hand, 0 automatic
  double CrackRebarArea = 0;           // cm² (0.28 or 0.71)
  int CrackRebarPitch = 0;             // cm (10, 15 or 20)
  double CrackRebarRatio = 0;          // %
  bool operator==(const TCalcInput&) const = default;
};
extern TCalcInput CalcInput;
inline double& ConstructionLoad = CalcInput.ConstructionLoad;
inline double& DeflectionCoefC = CalcInput.DeflectionCoefC;
inline double& DeflectionCoefCw = CalcInput.DeflectionCoefCw;
inline double& ConstructionSpan = CalcInput.ConstructionSpan;
inline double& DesignSpan = CalcInput.DesignSpan;
inline double& CantileverSpan = CalcInput.CantileverSpan;
inline int& ConcreteFc = CalcInput.ConcreteFc;
inline int& ConcreteThickness = CalcInput.ConcreteThickness;
inline double& LiveLoad = CalcInput.LiveLoad;
inline double& FinishLoad = CalcInput.FinishLoad;
inline double& SuperimposedLoad = CalcInput.SuperimposedLoad;
inline int& CompositeThickness = CalcInput.CompositeThickness;
inline double& ConcreteUnitWeight = CalcInput.ConcreteUnitWeight;
inline int& UnitWeightMode = CalcInput.UnitWeightMode;
inline double& UnitWeightNormal = CalcInput.UnitWeightNormal;
inline double& UnitWeightLight1 = CalcInput.UnitWeightLight1;
inline double& UnitWeightLight2 = CalcInput.UnitWeightLight2;
inline double& ConnectorAllowableShear = CalcInput.ConnectorAllowableShear;
inline double& DeckUnitWeight = CalcInput.DeckUnitWeight;
inline int& CrackRebarManual = CalcInput.CrackRebarManual;
inline double& CrackRebarArea = CalcInput.CrackRebarArea;
inline int& CrackRebarPitch = CalcInput.CrackRebarPitch;
inline double& CrackRebarRatio = CalcInput.CrackRebarRatio;

// ---- Horizontal-load inputs (taken only while the horizontal check is on) --------------------------

struct THorizontalInput {
  // Rigid-floor method
  int GirderSpanX = 0;              // Lx, mm
  int GirderSpanY = 0;              // Ly, mm
  double StoreyShearCoef = 0;       // Ci
  int SeismicLiveLoad = 0;          // N/m²
  int ShearAreaX = 0;               // mm²: CompositeThickness × Lx
  int ShearAreaY = 0;               // mm²: CompositeThickness × Ly
  // Both methods: strength of one connection, read back from the strength field (kN)
  double ConnectorStrength = 0;
  // Burn-through plug welds
  double PlugWeldZw = 0;             // 523 on the 50-mm deck, 540 on the 75-mm deck
  double PlugWeldD = 0;              // 540
  double PlugWeldSpan = 0;           // m: DesignSpan / 100
  double PlugWeldConcreteDepth = 0;  // mm: CompositeThickness, 63.5 from 63 mm on
  // Shear-value method
  double InterfaceThickness = 0;     // mm: min(63.5 normal / 82.6 lightweight, CompositeThickness)
  int FrameCountX = 0;               // Nx
  int FrameCountY = 0;               // Ny
  int OuterFrameDistanceX = 0;       // Ltx, mm
  int OuterFrameDistanceY = 0;       // Lty, mm
  // Connection pitches (mm): the rigid-floor pitches, replaced by those of the shear-value method
  int JointSpacingX = 0;
  int JointSpacingY = 0;
  bool operator==(const THorizontalInput&) const = default;
};
extern THorizontalInput HorizontalInput;
inline int& GirderSpanX = HorizontalInput.GirderSpanX;
inline int& GirderSpanY = HorizontalInput.GirderSpanY;
inline double& StoreyShearCoef = HorizontalInput.StoreyShearCoef;
inline int& SeismicLiveLoad = HorizontalInput.SeismicLiveLoad;
inline int& ShearAreaX = HorizontalInput.ShearAreaX;
inline int& ShearAreaY = HorizontalInput.ShearAreaY;
inline double& ConnectorStrength = HorizontalInput.ConnectorStrength;
inline double& PlugWeldZw = HorizontalInput.PlugWeldZw;
inline double& PlugWeldD = HorizontalInput.PlugWeldD;
inline double& PlugWeldSpan = HorizontalInput.PlugWeldSpan;
inline double& PlugWeldConcreteDepth = HorizontalInput.PlugWeldConcreteDepth;
inline double& InterfaceThickness = HorizontalInput.InterfaceThickness;
inline int& FrameCountX = HorizontalInput.FrameCountX;
inline int& FrameCountY = HorizontalInput.FrameCountY;
inline int& OuterFrameDistanceX = HorizontalInput.OuterFrameDistanceX;
inline int& OuterFrameDistanceY = HorizontalInput.OuterFrameDistanceY;
inline int& JointSpacingX = HorizontalInput.JointSpacingX;
inline int& JointSpacingY = HorizontalInput.JointSpacingY;

// ---- Design limits ----------------------------------------------------------------------------------

struct TDesignLimits {
  double DeckSteelF = 0;                       // N/mm²: 205 for a 1.2-mm plate without coating, else 235
  double LimitDeckTension = 0;                 // N/mm²: F / 1.5
  double LimitDeflConstruction = 0;            // mm: span / 180 (the half span with shoring)
  double LimitDeflCantileverConstruction = 0;  // mm: cantilever / 180
  double LimitDeflAbsolute = 0;                // mm: 20
  double LimitConcreteComp = 0;                // N/mm²: Fc / 3
  double LimitConcreteTension = 0;             // N/mm²: 0.62 √Fc
  double LimitCantileverTension = 0;           // N/mm²: 0.12 √Fc
  double LimitDeflDesign = 0;                  // mm: span / 250
  double LimitDeflCantileverDesign = 0;        // mm: cantilever / 250
  double LimitCrackRebarRatio = 0;             // %: 0.2
  double LimitInPlaneShear = 0;                // N/mm², horizontal check only
  int LimitSpacingX = 0;                       // mm, the rigid-floor pitches, horizontal check only
  int LimitSpacingY = 0;
  bool operator==(const TDesignLimits&) const = default;
};
extern TDesignLimits DesignLimits;
inline double& DeckSteelF = DesignLimits.DeckSteelF;
inline double& LimitDeckTension = DesignLimits.LimitDeckTension;
inline double& LimitDeflConstruction = DesignLimits.LimitDeflConstruction;
inline double& LimitDeflCantileverConstruction = DesignLimits.LimitDeflCantileverConstruction;
inline double& LimitDeflAbsolute = DesignLimits.LimitDeflAbsolute;
inline double& LimitConcreteComp = DesignLimits.LimitConcreteComp;
inline double& LimitConcreteTension = DesignLimits.LimitConcreteTension;
inline double& LimitCantileverTension = DesignLimits.LimitCantileverTension;
inline double& LimitDeflDesign = DesignLimits.LimitDeflDesign;
inline double& LimitDeflCantileverDesign = DesignLimits.LimitDeflCantileverDesign;
inline double& LimitCrackRebarRatio = DesignLimits.LimitCrackRebarRatio;
inline double& LimitInPlaneShear = DesignLimits.LimitInPlaneShear;
inline int& LimitSpacingX = DesignLimits.LimitSpacingX;
inline int& LimitSpacingY = DesignLimits.LimitSpacingY;

// ---- The design record as a calculation reads it --------------------------------------------------
//
// Each field's comment names the main window's control the record took it from.

// What SetDesignLimits reads of the design record.
struct TLimitConditions {
  int ThicknessIndex = 1;        // plate 0, 1, 2 = 1.0, 1.2, 1.6 mm (from ComboBox4)
  int Coating = 1;               // coating code 0..7 (from ComboBox7, rows counted as the data file does)
  bool HorizontalCheck = false;  // CheckBox1
  bool NormalConcrete = true;    // SpeedButton4 down
  int JointSpacingX = 0;         // Edit11, mm (horizontal check only)
  int JointSpacingY = 0;         // Edit13, mm (horizontal check only)
  bool operator==(const TLimitConditions&) const = default;
};

// The design conditions of the record, converted, as one calculation reads them. Values that the
// calculation does not read in the case in hand (the horizontal inputs with the check off, the
// shear-value inputs in the rigid-floor method and so on) stay at their defaults here.
struct TCalcConditions {
  int ConstructionSpanMm = 0;          // Edit2
  int DesignSpanMm = 0;                // Edit1
  int CantileverSpanMm = 0;            // Edit7, 0 when empty or not a number
  int FcIndex = 0;                     // ComboBox1 item index (2 = Fc 24)
  int Fc = 0;                          // ComboBox1 item text
  int ConcreteThicknessMm = 0;         // Edit3
  int LiveLoad = 0;                    // Edit4, 0 when not a number
  int FinishLoad = 0;                  // Edit5, 0 when not a number
  int OtherConstructionLoad = 0;       // Edit6, 0 when not a number
  bool ConstructionLoad1470 = true;    // RadioButton7
  bool NormalConcrete = true;          // SpeedButton4 down
  bool LightConcrete1 = false;         // SpeedButton5 down
  bool ExactUnitWeight = true;         // RadioButton18
  TLimitConditions Limits;
  int ConnectionType = 1;              // ComboBox5: 0 plug weld, 1 headed stud, 2 shot pin
  bool TwoSpan = false;                // SpeedButton2 down
  bool SimpleSpan = false;             // SpeedButton3 down
  bool NoShoring = true;               // RadioButton5
  bool Shoring = false;                // RadioButton6
  double DeckWeightEntered = 0;        // Edit99
  int CrackRebarChoice = 11;           // 9 automatic, 10..13 the button checked (13 when none of 9..12)
  bool FireRebarWithout = true;        // caption of BitBtn10 is "耐火補強筋-無 "
  bool FireRebarWith = false;          // caption of BitBtn10 is "耐火補強筋-有 "
  bool CreepOffered = false;           // GroupBox8 enabled
  bool CreepChosen = false;            // RadioButton14
  bool HorizontalCheck = false;        // CheckBox1
  bool ShearValueMode = false;         // CheckBox3
  bool TwoStudsPerPlace = false;       // CheckBox2
  // Horizontal check, rigid-floor method
  int GirderSpanX = 0;                 // Edit10
  int GirderSpanY = 0;                 // Edit12
  double StoreyShearCoef = 0;          // MaskEdit1
  int SeismicLiveLoad = 0;             // Edit9
  // Horizontal check, both methods
  double ConnectorStrength = 0;        // MaskEdit2
  // Horizontal check, shear-value method
  double SlabTransferShear = 0;        // MaskEdit4
  int FrameCountX = 0;                 // Edit14
  int FrameCountY = 0;                 // Edit19
  int OuterFrameDistanceX = 0;         // Edit15
  int OuterFrameDistanceY = 0;         // Edit17
  int ShearJointSpacingX = 0;          // Edit16
  int ShearJointSpacingY = 0;          // Edit18
  bool operator==(const TCalcConditions&) const = default;
};

// The conditions of the last calculation; CalcCompositeSection and CalcVerticalChecks read the
// design's switches from here, so that only the first step reads the record.
extern TCalcConditions CalcConditions;

// Reads the design as the main window showed it. Conversions that the calculation needs strictly
// (spans, concrete thickness and strength, the deck weight, every number of the horizontal check in
// use) raise EConvertError; the cantilever span and the live, finishing and other construction loads
// fall back to 0.
TLimitConditions ReadLimitConditions(const TShownDesign& design);
TCalcConditions ReadCalcConditions(const TShownDesign& design);

// ---- Steps ----------------------------------------------------------------------------------------

// First step of a calculation: ReadCalcConditions of the command's record ShownDesign, then
// PrepareCalcInputFrom.
void PrepareCalcInput();
// The same work on conditions already read (stores them in CalcConditions first).
void PrepareCalcInputFrom(const TCalcConditions& conditions);

// The allowable values; run by PrepareCalcInput after the spans, ConcreteFc and the unit weight.
void SetDesignLimits();
void SetDesignLimitsFrom(const TLimitConditions& conditions);

// ---- Tables ---------------------------------------------------------------------------------------

// Allowable shear of plug welds and shot pins, N/mm per m, by plate code (10, 12, 16) and the index of
// the concrete strength (0, 1, 2 = Fc 18, 21, 24).
double ConnectorAllowableShearFor(int plate_thickness_code, int fc_index);

// Weight of the crack-control bars in N/m² by area (cm²) and pitch (cm): 0.28/15, 0.28/10, 0.71/20,
// and the 0.71/15 weight for every other pair.
double CrackRebarWeight(double area, int pitch);
// Added to the bar weight with fire-protection reinforcement.
constexpr double kFireRebarWeight = 32.52538916666666;
