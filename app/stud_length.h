// Stud lengths of headed studs on the main window (the ranges, the lengths offered and the standard
// lengths are the engine's, engine/input_defaults.h).
#pragma once

#include "engine/input_defaults.h"

class TForm1;
// The refusal of concrete too thin for the studs that the stud length found last (TForm1::StudCheckState),
// with the focus on the thickness; nothing when it fits. Told after a load, which judges in silence.
void ShowThinConcreteRefusal(TForm1& form);
