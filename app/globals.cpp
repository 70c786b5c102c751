/*
 * Start values of the two globals: 0 and empty text.
 */
#include "app/globals.h"

int StudSetByUser = 0;
std::string TableLiveLoadText;
