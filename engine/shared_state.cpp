/*
 * Defines the shared values, starting with a 50-mm deck and 1.2-mm plate.
 */
#include "engine/shared_state.h"

int DeckHeight = 50;
int PlateThicknessCode = 12;
double SteelYoungModulus = 2.05;
std::string ExeDir;
std::string LoadDataDir;
