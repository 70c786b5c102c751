/*
 * The one design record that commands fill; it starts with the struct's defaults.
 */
#include "engine/shown_design.h"

TShownDesign ShownDesign;
