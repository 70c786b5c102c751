// The drawing half of the calculate command: with the busy popup up, the engine step handed in runs,
// the sheets are drawn on the result window's images, and the result window takes the main window's
// place.
#pragma once

#include <functional>
#include <vector>

#include "platform/canvas.h"
#include "sheet/sheet_frame.h"

class TForm3;

// Busy popup "　計算中 ・・・" (owned by the main window) and hourglass; runEngine (when given); sheet
// images 1150 px high, 1530 px with a cantilever; the output state for the screen; the vertical sheet,
// then the horizontal sheet when the horizontal-load check is on; the view reset to the vertical sheet unless the horizontal-load check is on; the caption; the main
// window hidden and the result window shown; the popup released. An error from the engine or the
// drawing ends the command with the popup, the cursor and the output mode restored, and propagates.
void ShowCalculationSheets(const std::function<void()>& runEngine = {});

// The drawing part alone, without the popup and the window swap: runEngine, the image heights, the
// output state for the screen, the vertical sheet on the result window's first image and, with the
// horizontal-load check on, the horizontal sheet on its second image, the output mode back
// to idle (also when an error propagates).
void DrawCalculationSheets(const std::function<void()>& runEngine);

// One screen sheet as DrawCalculationSheets draws it on its image (the same output state, the same
// target but for the canvas), drawn on a recording instead; the output mode back to idle.
std::vector<CanvasRecord> RecordScreenSheet(SheetTarget (TForm3::*target)(TCanvas*), void (*draw)(const SheetTarget&));
