// Shear strength of one headed-stud connection.
//
// The main window's CalcStudStrength (app/design_reading.h) runs this whenever an input the strength
// depends on changes (not only on the calculate command), on the record of the design as the window
// shows it at that moment (engine/shown_design.h), never on the window itself. It stores the stud values
// below and, with headed studs chosen, the strength as ConnectorStrength and as the text of the main
// window's strength field MaskEdit2, which the calculation reads back through the design record. With
// another connection it refreshes the stud values only.
#pragma once

#include <string>

struct TShownDesign;

struct TStudCheck {
  double StudRibWidth = 0;         // bd, mm: 140 (50-mm deck), 145 (75-mm deck)
  double StudRibHeight = 0;        // hd, mm: 50 or 75
  double StudUnitWeight = 0;       // γ, kN/m³
  double StudDiameter = 0;         // mm, nominal
  double StudLength = 0;           // mm
  double StudArea = 0;             // mm², shank area by diameter 13/16/19/22: 132.7, 201.1, 283.5, 380.1
  double StudConcreteEc = 0;       // Ec, N/mm²
  double StudBaseStrength = 0;     // qs1, kN
  double StudRibFactor = 0;        // α, between 0 and 1
  double StudReducedStrength = 0;  // α × qs1, kN
  bool operator==(const TStudCheck&) const = default;
};
extern TStudCheck StudCheck;
inline double& StudRibWidth = StudCheck.StudRibWidth;
inline double& StudRibHeight = StudCheck.StudRibHeight;
inline double& StudUnitWeight = StudCheck.StudUnitWeight;
inline double& StudDiameter = StudCheck.StudDiameter;
inline double& StudLength = StudCheck.StudLength;
inline double& StudArea = StudCheck.StudArea;
inline double& StudConcreteEc = StudCheck.StudConcreteEc;
inline double& StudBaseStrength = StudCheck.StudBaseStrength;
inline double& StudRibFactor = StudCheck.StudRibFactor;
inline double& StudReducedStrength = StudCheck.StudReducedStrength;
// ConcreteFc (also refreshed here) and ConnectorStrength live in calc_input.h.

// What CalcStudStrength reads of the design record; each field's comment names the main window's
// control the record took it from.
struct TStudConditions {
  int ConnectionType = 1;          // ComboBox5
  bool NormalConcrete = true;      // SpeedButton4 down
  bool LightConcrete1 = false;     // SpeedButton5 down
  bool ExactUnitWeight = true;     // RadioButton18
  int Fc = 0;                      // ComboBox1 item text
  int DiameterIndex = 1;           // index of ComboBox6 (50-mm deck) or ComboBox3 (75-mm deck)
  int Diameter = 0;                // item text of that box
  int Length = 0;                  // Edit8
  bool TwoStudsPerRib = false;     // CheckBox2
  bool WeldedToFlange = true;      // RadioButton17
  bool operator==(const TStudConditions&) const = default;
};

// Reads the design as the main window showed it; the stud length and the texts of the strength and
// diameter boxes are converted strictly (EConvertError).
TStudConditions ReadStudConditions(const TShownDesign& design);

// The stud values from conditions already read. Returns the text for the strength field: the decimal
// text of the strength, with "_" in front below 100 kN (it fills the first digit place of the field).
// Writes ConnectorStrength only with headed studs.
std::string CalcStudStrengthFrom(const TStudConditions& conditions);

