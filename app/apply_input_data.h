// Applying a data file: a record read from a file goes into the main window's controls, the
// print-settings window and its values, the frame stiffness ratios and the frame reactions.
//
// The appliers set each control as a user would and run the main window's own handlers, so that every
// dependent control follows (live loads, deck weight, connection panel, stud lengths and strength, the
// creep group, the window height). While they run, TForm1::Loading holds back the concrete-range notice;
// it is shown at most once, after everything has been applied.
//
// A value from the file that would choose a list row or a button is taken only when it names one (the
// reader refuses a file with any other); the frame counts that the reactions belong to, which index
// the stiffness ratios, are kept within 1..11.
#pragma once

#include "engine/input_data.h"

class TForm1;
class TObject;

// Applies `data` (any layout) to the screen. Called by the load command after the file was read and
// DataFileVersion, PlateThicknessCode and DeckHeight were taken from the record. An error in any step,
// also one that a handler raised while a field was being filled, ends the apply with that error
// raised once; TForm1::Loading is false again either way.
void ApplyInputData(TForm1& form, CInputData data);

// The tagged layout (DataVersion 5). Run by ApplyInputData between the two horizontal-check switches.
void SetInputDataTagged(TForm1& form, TObject* Sender, CInputData data);

// Page numbers and (empty) remarks of the unmarked layouts 9 and 10.
void SetPrintSettingsLegacy(TForm1& form, CInputData data);
