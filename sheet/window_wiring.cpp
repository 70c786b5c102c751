#include "sheet/window_wiring.h"

TSheetEntries SheetEntries;
TMainWindowLink MainWindowLink;
