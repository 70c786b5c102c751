/*
 * Formats and places the right-hand load column. Values are blank-padded to a byte width and given
 * the force unit, short numbers get a small extra shift, and a rule is drawn before the sum.
 */
#include "sheet/load_column.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/text.h"
#include "sheet/output.h"
#include "sheet/sheet_frame.h"

int RightColumnX = 115;
int ShortNumberShift = 0;

std::string PaddedLoadText(const std::string& number, int width) {
  const int n = ByteLength(number);
  // Padding is max(0, width − n): "2.5" at width 6 gets three blanks, and a longer number is kept
  // whole.
  return std::string(std::max(0, width - n), ' ') + number + " " + ForceUnitText + "/㎡";
}

int ShortNumberShiftFor(const std::string& number) {
  const int n = ByteLength(number);
  return n == 1 ? 2 : n == 2 ? 1 : 0;
}

void DrawLoadSumRule(int reachX) {
  if (OnScreen()) {
    SheetCanvas->Pen().SetWidth(1);
    LineCursor += 5;
    DrawLine(ColumnX(RightColumnX), LineY(), std::max(ColumnX(RightColumnX + 68), reachX), LineY());
    LineCursor -= 4;
  } else {
    SheetCanvas->Pen().SetWidth(PenWidthFor(3));
    LineCursor += 4;
    DrawLine(ColumnX(RightColumnX), LineY(), std::max(ColumnX(RightColumnX + 68), reachX), LineY());
    LineCursor -= 3;
  }
}
