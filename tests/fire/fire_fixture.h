// The windows the fire tests need, made once in the program's creation order without a main window,
// and the record of a design as the main window would show it, calculated by the engine.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/main_window.h"
#include "app/startup.h"
#include "engine/calc_input.h"
#include "engine/input_defaults.h"
#include "engine/shared_state.h"
#include "engine/shown_design.h"
#include "engine/vertical_values.h"
#include "fire/certificate_table.h"
#include "fire/fire_check.h"
#include "fire/fire_panel.h"
#include "platform/application.h"
#include "platform/text.h"
#include "sheet/print_settings_window.h"
#include "sheet/result_window.h"
#include "sheet/window_wiring.h"
#include "tests/support/design_record.h"
#include "tests/support/test_wiring.h"

namespace firetest {

inline constexpr const char* kFireOn = "耐火補強筋-有 ";
inline constexpr const char* kFireOff = "耐火補強筋-無 ";

enum Connection { PlugWeld = 0, HeadedStud = 1, ShotPin = 2 };
enum Concrete { Normal = 0, Light1 = 1, Light2 = 2 };

// A design as the main window would hold it. The defaults are the slab most cases start from: 50-mm deck of
// 1.2 mm on three spans, normal concrete 80 mm Fc 21, design span 2500 mm, live 3000 + finishing 1000
// N/m², φ6-100 mesh, the horizontal check on with headed studs of 16 mm × 100 mm at pitches 300/300,
// no fire-protection reinforcement.
struct Design {
  int deck = 50;
  int plate_index = 1;  // 0, 1, 2: 1.0, 1.2, 1.6 mm
  bool simple = false;
  bool shoring = false;
  Concrete concrete = Normal;
  int thickness = 80;
  int fc_index = 1;  // 18, 21, 24
  int span = 2500;   // mm
  std::string live = "3000";
  std::string finish = "1000";
  int rebar_button = 11;  // RadioButton9..13: auto, φ6-150, φ6-100, D10-200, D10-150
  bool fire = false;
  bool horizontal = true;
  Connection connection = HeadedStud;
  int diameter_index = 1;  // 13, 16, 19, 22
  std::string stud_length = "100";
  std::string pitch_x = "300";
  std::string pitch_y = "300";
};

// The design the main window would show: the record the result window's print and fire-check
// commands take (through MainWindowLink.takeDesign) when they run. A test may change it after the
// calculation, as a user changes the main window while the result window is up.
inline TShownDesign& WindowDesign() {
  static TShownDesign design;
  return design;
}

// The windows of the fire check and of the result window, made once in the program's creation order
// and wired without a main window (kept, as the windows are, to the end of the test program): the
// commands take WindowDesign().
inline void EnsureFireWindows() {
  static bool made = false;
  if (made) return;
  made = true;
  static QTemporaryDir dataHome;
  setenv("XDG_DATA_HOME", dataHome.path().toUtf8().constData(), 1);
  InitApplication();
  ScriptedUi script;
  static auto* const wiring = new kztest::WindowsWithoutMainWindow();
  wiring->takeDesign = [] { ShownDesign = WindowDesign(); };
  Application->CreateForm(Form3);
  Application->CreateForm(FormTK);
  Application->CreateForm(Form7);
  Application->CreateForm(Form10);
}

// The record of the design as the main window would show it once the design is entered (with the
// values the window fills in by itself: the deck weight of the Z12 coating, the connection strength,
// the creep offer; the main window's start-up values elsewhere), built without a main window.
inline TShownDesign DesignOf(const Design& d) {
  TShownDesign shown;
  kztest::UseDeckAndPlate(shown, d.deck, d.plate_index);
  kztest::UseCoatingRow(shown, PlateThicknessCode == 10 ? 0 : 1);
  shown.DeckWeightText = kztest::TableDeckWeight(shown);

  shown.ThreeSpan = !d.simple;
  shown.SimpleSpan = d.simple;
  shown.NoShoring = !d.shoring;
  shown.Shoring = d.shoring;

  kztest::UseConcrete(shown, d.concrete);
  shown.ExactUnitWeight = true;
  shown.ThicknessText = IntToStr(d.thickness);
  kztest::UseFc(shown, d.fc_index);

  shown.DesignSpanText = IntToStr(d.span);
  shown.ConstructionSpanText = IntToStr(d.span);
  shown.CantileverText = "0";
  shown.BuildingUseIndex = 2;  // the office use the window starts with; the live load typed over it
  shown.LiveLoadText = d.live;
  shown.FinishLoadText = d.finish;
  shown.OtherConstructionLoadText = "0";
  shown.ConstructionLoad1470 = true;

  shown.CrackRebarChoice = d.rebar_button;
  shown.FireBars = d.fire;

  // The horizontal-load block in the rigid-floor method, studs welded to the beam flange.
  kztest::UseConnection(shown, d.connection, d.horizontal);
  kztest::UseStudDiameter(shown, d.diameter_index);
  shown.StudLengthText = d.stud_length;
  shown.StudsWeldedToFlange = true;
  shown.JointSpacingXText = d.pitch_x;
  shown.JointSpacingYText = d.pitch_y;
  const TJointPitches pitches = DefaultJointPitches(d.connection);
  shown.ShearJointSpacingXText = pitches.along;
  shown.ShearJointSpacingYText = pitches.across;
  kztest::UseStartUpHorizontalBlock(shown);
  kztest::FillConnectionStrength(shown);
  // "有り" is chosen from the start, in a group offered only above the creep load.
  shown.CreepChosen = true;
  OfferCreepCheck(shown);
  return shown;
}

// Makes the design the one the main window would show and the design of the command (ShownDesign),
// with its deck and plate in force, and runs the engine.
inline void EnterAndCalculate(const Design& d) {
  EnsureFireWindows();
  WindowDesign() = DesignOf(d);
  ShownDesign = WindowDesign();
  // ctest runs each suite in a process of its own: no suite of these tests makes a main window.
  EXPECT_EQ(Form1, nullptr) << "the fire tests run without a main window";
  PrepareCalcInput();
  CalcCompositeSection();
  CalcVerticalChecks();
}

// The load of the formula certificates as the engine left it.
inline double SlabLoad() { return SlabSelfWeight + SuperimposedLoad; }
// Makes the formula load exactly w (N/m²) by adjusting the superimposed load.
inline void SetSlabLoad(double w) { SuperimposedLoad = w - SlabSelfWeight; }

}  // namespace firetest
