// Values of the input screen shared with the rest of the program. The deck height, the plate-thickness
// code, the steel's Young's modulus and the executable's and support files' folders are in
// engine/shared_state.h; the data-file identity is in datafile/file_identity.h.
#pragma once

#include <string>

#include "engine/shared_state.h"

// 1 once the user (or the stud-length rule itself) has set the stud length or diameter; the deck and
// unit-weight buttons and a change of the concrete thickness clear it.
extern int StudSetByUser;

// The live load of the chosen building use as the table gives it (decimal text).
extern std::string TableLiveLoadText;
