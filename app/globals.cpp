#include "app/globals.h"

std::string ExeDir;
std::string LoadDataDir;
int StudSetByUser = 0;
std::string TableLiveLoadText;
