// Engineering tables of the input screen: live loads by building use (the deck unit weights, the
// coating rows and the connection strengths are the engine's, engine/input_defaults.h).
#pragma once

#include <string>

#include "engine/design_conventions.h"
#include "engine/input_defaults.h"

class TForm1;

// The building use whose live load is typed by hand ("その他（数値入力）").
inline constexpr int kOtherBuildingUse = 7;
// Live load and seismic live load (N/m², decimal text) of building uses 0..6.
struct BuildingUseLoads {
  const char* live_load;
  const char* seismic_live_load;
};
BuildingUseLoads BuildingUseLoadsFor(int row);

// Puts the strength of the chosen connection into the strength field: the table value for plug welds
// and shot pins, the computed stud strength for headed studs.
void RefreshConnectionStrength(TForm1& form);
