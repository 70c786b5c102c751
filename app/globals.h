// Values of the input screen shared with the rest of the program. The deck height, the plate-thickness
// code and the steel's Young's modulus are in engine/shared_state.h; the data-file identity is in
// datafile/file_identity.h.
#pragma once

#include <string>

// Folder of the executable with its trailing separator, and the support-file folder beside it
// (ExeDir + "load_data/"). Set once at start-up.
extern std::string ExeDir;
extern std::string LoadDataDir;

// 1 once the user (or the stud-length rule itself) has set the stud length or diameter; the deck and
// unit-weight buttons and a change of the concrete thickness clear it.
extern int StudSetByUser;

// The live load of the chosen building use as the table gives it (decimal text).
extern std::string TableLiveLoadText;
