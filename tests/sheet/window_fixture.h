// The windows the sheet tests need, made once per test program: the program's windows, with the main
// window's start-up defaults, and a calculation of the main window's design, for the tests of the
// commands through the windows; or only the windows a sheet is drawn into, and a calculation of a design
// record built without a main window (the start-up design or a variation of it), for the drawing tests.
#pragma once

#include "app/main_window.h"
#include "app/startup.h"
#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "platform/application.h"
#include "sheet/output.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"
#include "sheet/result_window.h"
#include "tests/program_windows.h"
#include "tests/support/test_wiring.h"
#include "tests/vertical/slab_case_fixture.h"

inline void EnsureSheetWindows() {
  static bool made = false;
  if (made) return;
  made = true;
  kztest::EnsureProgramWindows();
  // As after the first calculation: showing the main window again leaves its switches alone.
  Form1->FirstShowDone = 1;
}

// The windows the drawing-only tests draw into, made once: the sheet window and the print settings,
// wired without a main window (kept, as the windows are, to the end of the test program).
inline void EnsureDrawingWindows() {
  if (Form3 == nullptr) {
    InitApplication();
    static const auto* const wiring = new kztest::WindowsWithoutMainWindow();
    (void)wiring;
    ScriptedUi quiet;
    Application->CreateForm(Form3);
    Application->CreateForm(Form7);
  }
  // ctest runs each suite in a process of its own: no drawing-only suite makes a main window.
  EXPECT_EQ(Form1, nullptr) << "the sheet is drawn without a main window";
}

// The design the main window starts with: 50-mm deck of 1.2 mm, coated, three spans without shoring,
// 2500/2500 mm, normal concrete 80 mm Fc 21, 2900 + 1000 N/m², D10-@250, headed studs.
inline vsheet::SlabCase StartUpCase() {
  vsheet::SlabCase c;
  c.thickness = 80;
  c.design_span = 2500;
  c.construction_span = 2500;
  c.rebar_button = 11;
  c.connection = vsheet::Connection::HeadedStud;
  return c;
}

// Makes the case the design of the command (ShownDesign), with its deck and plate in force, and runs
// the engine on it. The main window starts with the creep choice on "有り" whether or not it is offered.
inline void RunEngineOn(const vsheet::SlabCase& c) {
  ShownDesign = vsheet::DesignOf(c);
  ShownDesign.CreepChosen = true;
  PrepareCalcInput();
  CalcCompositeSection();
  CalcVerticalChecks();
}

// Runs the engine on the design of the main window.
inline void RunEngineOnMainWindow() {
  TakeShownDesign();
  PrepareCalcInput();
  CalcCompositeSection();
  CalcVerticalChecks();
}

// Puts the print settings back to their start: no title, no page numbers, start page 1, plain
// numbers, remarks off and empty.
inline void ResetPrintSettings() {
  PrintTitle = kNoTitle;
  StartPageText = "1";
  PageNumberPosition = 0;
  RemarkLineCount = 0;
  SavedStartPageText.clear();
  PrintWithFireAppendix = 0;
  Form7->Edit1->SetText(kNoTitle);
  Form7->RadioButton1->SetChecked(true);
  Form7->UpdatePageNumberControls();
  Form7->ComboBox1->SetItemIndex(0);
  Form7->Edit2->SetText("1");
  Form7->RichEdit1->Lines().Clear();
  Form7->CheckBox1->SetChecked(false);
}
