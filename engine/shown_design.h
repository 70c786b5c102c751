// The design as the main window shows it, read once per command.
//
// The calculate command takes this record from the main window (app/design_reading.h) before anything
// else runs, and the result window's print and fire-check commands take it again (the main window is
// hidden while the result window is up, so they find what the calculation found); the engine's screen
// boundary, both sheets, the shared sheet code and the fire check read the record and never the window.
// A text is kept as typed where a sheet prints it or a reader converts it; a choice is kept as the
// named answer every reader takes it for. Tests fill the record directly.
//
// A save takes the same reading: FileRecordOf (engine/file_record.h) works the file's record
// (CInputData) out of this one, so the file and the calculation see the window alike.
//
// A new design condition touches, in this order:
//   1. its control: app/main_window.h (member), app/main_window.cpp (made, start value, hint), its
//      handlers (app/groups.cpp, app/tables.cpp or app/stud_length.cpp) and its help hook
//      (app/help_hooks.cpp); the refusals of the calculate command (app/validation.cpp);
//   2. this record (a field below) and its reading, ShownDesignOf (app/design_reading.cpp);
//   3. what reads it: the engine's boundary (engine/screen_boundary.cpp, into engine/calc_input.h),
//      the sheets that print it (vertical/, horizontal/), the fire check (fire/fire_conditions.h);
//   4. the file: a field of CInputData with its default (engine/input_data.h, .cpp: SetDefaults,
//      Assign), FileRecordOf (engine/file_record.cpp), a tag of the writer and the reader and the
//      values the reader refuses (datafile/data_format.cpp), the appliers (app/apply_input_data.cpp),
//      and, when the older layouts hold it, their positional reading;
//   5. the tests' record builders and comparisons (tests/support/design_record.h,
//      tests/datafile/record_compare.h) and the table of saved designs that must come back unchanged
//      (tests/datafile/loaded_design_test.cpp).
#pragma once

#include <string>

#include "engine/design_conventions.h"

struct TShownDesign {
  // Deck and plate.
  bool Deck50 = true;                // "KZ20-50" checked (RadioButton1)
  bool Deck75 = false;               // "KZ20-75" checked (RadioButton3)
  int PlateIndex = 0;                // plate thickness item (ComboBox4)
  int CoatingIndex = 0;              // coating item (ComboBox7)
  bool CoatingListFromBare = true;   // the coating list starts at "めっき無し" (8 items, not 7)
  std::string CoatingText;           // the coating as shown
  std::string DeckWeightText;        // deck unit weight in N/m² (Edit99)

  // Support and shoring.
  bool ThreeSpan = true;             // "３連梁" down (SpeedButton1)
  bool TwoSpan = false;              // "２連梁" down (SpeedButton2)
  bool SimpleSpan = false;           // "単純梁" down (SpeedButton3)
  bool NoShoring = true;             // RadioButton5
  bool Shoring = false;              // RadioButton6

  // Concrete.
  bool NormalConcrete = true;        // SpeedButton4
  bool LightConcrete1 = false;       // SpeedButton5
  bool LightConcrete2 = false;       // SpeedButton6
  bool ExactUnitWeight = true;       // RadioButton18
  std::string FcText = "21";         // ComboBox1
  int FcIndex = 0;
  std::string ThicknessText;         // slab thickness in mm (Edit3)

  // Spans (mm) and loads (N/m²), as typed; the building use (ComboBox2 item) that fills the live load.
  std::string DesignSpanText;        // Edit1
  std::string ConstructionSpanText;  // Edit2
  std::string CantileverText;        // Edit7
  int BuildingUseIndex = 0;
  std::string LiveLoadText;          // Edit4
  std::string FinishLoadText;        // Edit5
  std::string OtherConstructionLoadText;  // Edit6
  bool ConstructionLoad1470 = true;  // RadioButton7

  // Crack-control bars: 9..12 for the first of RadioButton9..12 checked, else 13 (D10-@150).
  int CrackRebarChoice = 13;
  // The fire-protection reinforcement toggle reads "耐火補強筋-有 " (BitBtn10).
  bool FireBars = false;
  // The creep check offered (GroupBox8 enabled) and chosen (RadioButton14).
  bool CreepOffered = false;
  bool CreepChosen = false;

  // Connection to the steel beams and the horizontal-load block.
  int ConnectionIndex = kPlugWeld;   // ComboBox5 item
  std::string ConnectionText;        // ComboBox5 as shown
  bool ConnectionOnShow = false;     // the connection box is on show within its window
  bool HorizontalCheck = false;      // the horizontal-load check is on (CheckBox1)
  bool ShearValueMode = false;       // the shear-value method (CheckBox3)
  bool TwoStudsPerPlace = false;     // CheckBox2
  bool StudsWeldedToFlange = false;  // RadioButton17
  bool StudsThroughDeck = false;     // RadioButton16: deck ribs across the beam, laid on over it
  // The stud diameter box of the deck in use (ComboBox6 on the 50-mm deck, ComboBox3 on the 75-mm).
  std::string StudDiameterText;
  int StudDiameterIndex = 0;
  bool StudDiameterOnShow = false;
  std::string StudLengthText;        // Edit8
  bool StudLengthOnShow = false;
  std::string JointSpacingXText;     // Edit11
  std::string JointSpacingYText;     // Edit13
  std::string GirderSpanXText;       // Edit10
  std::string GirderSpanYText;       // Edit12
  std::string StoreyShearCoefText;   // MaskEdit1
  std::string SeismicLiveLoadText;   // Edit9
  std::string ConnectorStrengthText; // MaskEdit2
  std::string SlabTransferShearText; // MaskEdit4
  std::string FrameCountXText;       // Edit14
  std::string FrameCountYText;       // Edit19
  std::string OuterFrameDistanceXText;  // Edit15
  std::string OuterFrameDistanceYText;  // Edit17
  std::string ShearJointSpacingXText;   // Edit16
  std::string ShearJointSpacingYText;   // Edit18

  // The data file the design came from, as the closing block of the sheets names it.
  std::string FileName;

  bool HeadedStuds() const { return ConnectionIndex == kHeadedStud; }
  bool PlugWelds() const { return ConnectionIndex == kPlugWeld; }
};

// The record of the last command that took it.
extern TShownDesign ShownDesign;
