// Shared values that the main window sets and the engine, the sheets and the data files read. They are
// declared here once, so that every module uses the same objects.
#pragma once

#include <string>

// Rib height of the deck in mm: 50 (KZ20-50) or 75 (KZ20-75). Set by the deck buttons; 50 at start.
extern int DeckHeight;
// Plate thickness × 10: 10, 12 or 16. Set by the plate-thickness box; 12 at start.
extern int PlateThicknessCode;
// Young's modulus of the deck steel in 10⁵ N/mm²: 2.05, set at start and never changed.
extern double SteelYoungModulus;

// Folder of the executable with its trailing separator, and the support-file folder beside it
// (ExeDir + "load_data/"). Set once at start-up.
extern std::string ExeDir;
extern std::string LoadDataDir;
