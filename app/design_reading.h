// How a command reads the main window: the whole design as the window shows it, into one record
// (engine/shown_design.h) that the engine, the sheets and the fire check read. The calculate command
// takes it once, before the engine runs, and the result window's print and fire-check commands once
// each, through the link start-up gives them; nothing below app/ reads the window itself.
//
// And the two routines that read the window while it is being edited: the stud strength, written back
// into the window's strength field, and the notice for a concrete setting outside the range of
// application.
#pragma once

#include "engine/shown_design.h"

class TForm1;

// The design as `form` shows it now.
TShownDesign ShownDesignOf(const TForm1& form);

// ShownDesign = ShownDesignOf(*Form1): the record the sheets and the fire check read.
void TakeShownDesign();

// Reads the window, computes the stud values (CalcStudStrengthFrom) and, with headed studs, writes the
// strength field MaskEdit2.
void CalcStudStrength();

// Shows "注意！　コンクリートの設定が適用範囲外ですが、計算は可能です。" for lightweight class 2
// concrete of Fc 18 with headed studs while the horizontal check is on (ConcreteFc as last stored).
// Does nothing while a data file is being applied.
void WarnConcreteRange();
