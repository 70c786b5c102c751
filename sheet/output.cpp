#include "sheet/output.h"

#include <cmath>

#include "platform/text.h"

TSheetOutput SheetOutput;
TSheetCursor SheetCursor;
TFractionCells FractionCells;

namespace {
// Draws a small text relative to the pen, in mm offsets, and leaves CurX at the pen after it.
void DrawOffsetSmallText(const std::string& text, int size, int restoreSize, double dxMm, double downMm) {
  TrackPen();
  SetFontSize(size);
  DrawTextAt(CurX + MmToPx(dxMm), CurY + MmToPx(downMm), text);
  CurX = SheetCanvas->PenPos().x;
  SetFontSize(restoreSize);
}
}  // namespace

int MmToPx(double mm) { return static_cast<int>(std::trunc(mm * PixelsPerMm)); }
int ColumnX(double xMm) { return OriginX + MmToPx(xMm); }
int LineY() { return OriginY + MmToPx(LineCursor); }
int PenWidthFor(int n) { return static_cast<int>(std::trunc(DotsPerInch / 600.0 * n)); }
int ByteLength(const std::string& text) { return Cp932Length(text); }

void SetFontSize(int points) { SheetCanvas->Font().SetSize(points); }

void DrawTextAt(int x, int y, const std::string& text) { SheetCanvas->TextOut(x, y, text); }

void DrawLineText(int x, int y) { SheetCanvas->TextOut(x, y, LineText); }

void DrawTextAtPen(const std::string& text) {
  TrackPen();
  SheetCanvas->TextOut(CurX, CurY, text);
  TrackPen();
}

void TrackPen() {
  const TPoint p = SheetCanvas->PenPos();
  CurX = p.x;
  CurY = p.y;
}

void DrawLine(int x1, int y1, int x2, int y2) {
  SheetCanvas->MoveTo(x1, y1);
  SheetCanvas->LineTo(x2, y2);
}

void DrawVerdict(bool failed, int y) { DrawTextAt(ColumnX(JudgeColumn), y, failed ? kVerdictNg : kVerdictOk); }

void DrawSubscriptText(const std::string& text, int restoreSize) {
  SetFontSize(7);
  DrawTextAt(CurX, CurY + MmToPx(OnScreen() ? 1.1 : 1.0), text);
  CurX = SheetCanvas->PenPos().x;
  SetFontSize(restoreSize);
}

void DrawSuperscriptText(const std::string& text, int size, int restoreSize) {
  if (OnScreen())
    DrawOffsetSmallText(text, size, restoreSize, 1.0, -0.8);
  else
    DrawOffsetSmallText(text, size, restoreSize, 0.0, -0.28);
}

void DrawLoweredText(const std::string& text, int size, int restoreSize) {
  DrawOffsetSmallText(text, size, restoreSize, -1.0, 2.0);
}

void DrawRaisedText(const std::string& text, int size, int restoreSize) {
  DrawOffsetSmallText(text, size, restoreSize, 0.0, OnScreen() ? -1.5 : -1.0);
}

void PrepareFraction(const std::string& numerator, const std::string& denominator) {
  FractionNumText = numerator;
  FractionDenText = denominator;
  const int a = ByteLength(numerator);
  const int b = ByteLength(denominator);
  const int o = MmToPx(LinePitch / 2);
  if (a >= b) {
    FractionLongText = numerator;
    FractionShortText = denominator;
    FractionLengthDiff = a - b;
    FractionLongY = BaselineY - o;
    FractionShortY = BaselineY + o;
  } else {
    FractionLongText = denominator;
    FractionShortText = numerator;
    FractionLengthDiff = b - a;
    FractionLongY = BaselineY + o;
    FractionShortY = BaselineY - o;
  }
}

int FractionShortX() { return FractionLeftX + MmToPx(FractionLengthDiff); }

void DrawFractionBar() {
  const int y = BaselineY + static_cast<int>(std::trunc(std::fabs(SheetCanvas->Font().Height() * FractionBarFactor)));
  DrawLine(FractionLeftX, y, FractionRightX, y);
}

void BeginNgHighlight(int isNg) {
  if (!OnScreen() || isNg == 0) return;
  SheetCanvas->Font().SetColor(clRed);
  SheetCanvas->Font().SetBold(true);
}

void EndNgHighlight(int isNg) {
  if (!OnScreen() || isNg == 0) return;
  SheetCanvas->Font().SetColor(TextColor);
  SheetCanvas->Font().SetBold(false);
}
