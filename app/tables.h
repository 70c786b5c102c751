// Engineering tables of the input screen: live loads by building use, deck unit weights by coating,
// and the strength of one plug weld or shot pin.
#pragma once

#include <string>

#include "engine/design_conventions.h"

class TForm1;

// The building use whose live load is typed by hand ("その他（数値入力）").
inline constexpr int kOtherBuildingUse = 7;
// The coating row whose deck weight is typed by hand ("他[めっき]"), as a coating code.
inline constexpr int kOtherCoating = 7;
// The full coating list; with the 1.0-mm plate its first row ("めっき無し") is taken out.
inline constexpr int kFullCoatingRows = 8;
inline constexpr const char* kUncoatedRow = "めっき無し";

// Above this total load (N/m²) the creep check is offered.
inline constexpr double kCreepLoadThreshold = 9800;

// Live load and seismic live load (N/m², decimal text) of building uses 0..6.
struct BuildingUseLoads {
  const char* live_load;
  const char* seismic_live_load;
};
BuildingUseLoads BuildingUseLoadsFor(int row);

// Coating code of a row of the coating list: the row itself with the full list, one more without
// the first row.
int CoatingCode(int row, int row_count);

// Unit weight of the deck in N/m² by rib height (50, 75), plate code (10, 12, 16) and coating code
// 0..6; 0 where the table has no value (the uncoated 1.0-mm plate).
int DeckUnitWeightFor(int deck_height, int plate_code, int coating_code);

// Short-term strength of one plug weld (connection 0) or shot pin (2) in kN as the strength field
// takes it ("7.35"); empty for headed studs, whose strength is computed.
std::string ConnectionStrengthText(int connection, int plate_code);

// Puts the strength of the chosen connection into the strength field: the table value for plug welds
// and shot pins, the computed stud strength for headed studs.
void RefreshConnectionStrength(TForm1& form);
