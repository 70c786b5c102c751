// The windows the sheet tests need, made once per test program (the program's windows, with the main
// window's start-up defaults), and a calculation of the main window's design.
#pragma once

#include "app/form1.h"
#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "platform/application.h"
#include "sheet/form3.h"
#include "sheet/form7.h"
#include "sheet/output.h"
#include "sheet/print_settings.h"
#include "tests/program_windows.h"

inline void EnsureSheetWindows() {
  static bool made = false;
  if (made) return;
  made = true;
  kztest::EnsureProgramWindows();
  // As after the first calculation: showing the main window again leaves its switches alone.
  Form1->FirstShowDone = 1;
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
