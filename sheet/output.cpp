/*
 * Implements the unit conversions and drawing helpers shared by every sheet part, all acting on
 * the global SheetCanvas and cursor cells. Each text output goes through TextOutKeepingEnd, which
 * records in LastShownEnd where the visible text stops, which character ends it, and on which
 * canvas. XAfterShown and DrawLoweredText read that record to keep the texts that follow clear of
 * it.
 */
#include "sheet/output.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/text.h"

TSheetOutput SheetOutput;
TSheetCursor SheetCursor;
TFractionCells FractionCells;
TShownEnd LastShownEnd;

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

// Truncates toward zero: 5 mm at 72 dpi is 14.17, giving 14 px, and −0.8 mm is −2.27, giving −2.
int MmToPx(double mm) { return static_cast<int>(std::trunc(mm * PixelsPerMm)); }
int ColumnX(double xMm) { return OriginX + MmToPx(xMm); }
int LineY() { return OriginY + MmToPx(LineCursor); }
// At 72 dpi, 72/600 × 3 = 0.36 truncates to 0; at 600 dpi, weight 3 gives 3.
int PenWidthFor(int n) { return static_cast<int>(std::trunc(DotsPerInch / 600.0 * n)); }
int ByteLength(const std::string& text) { return Cp932Length(text); }

void SetFontSize(int points) { SheetCanvas->Font().SetSize(points); }

size_t ShownLength(const std::string& text) {
  static constexpr std::string_view kFullWidthBlank = "　";
  std::string_view shown = text;
  for (;;) {
    if (!shown.empty() && shown.back() == ' ') {
      shown.remove_suffix(1);
    } else if (shown.ends_with(kFullWidthBlank)) {
      shown.remove_suffix(kFullWidthBlank.size());
    } else {
      return shown.size();
    }
  }
}

std::string WithoutTrailingBlanks(std::string text) {
  text.resize(ShownLength(text));
  return text;
}

namespace {

// Draws a text and keeps where it shows its end.
void TextOutKeepingEnd(int x, int y, const std::string& text) {
  SheetCanvas->TextOut(x, y, text);
  const size_t shown = ShownLength(text);
  // An all-blank text leaves the previous record untouched.
  if (shown == 0) return;
  // When nothing was stripped, the pen after TextOut already marks the end; otherwise the width of
  // the shown prefix is measured from x.
  LastShownEnd.x = shown == text.size() ? SheetCanvas->PenPos().x : x + SheetCanvas->TextWidth(text.substr(0, shown));
  LastShownEnd.top = y;
  LastShownEnd.known = true;
  LastShownEnd.canvas = SheetCanvas;
  size_t start = shown - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  LastShownEnd.lastCharacter.assign(text, start, shown - start);
}
}  // namespace

int ShownWidth(const std::string& text) { return SheetCanvas->TextWidth(WithoutTrailingBlanks(text)); }

void ForgetShownEnd() { LastShownEnd = TShownEnd(); }

int XAfterShown(int x, int y) {
  if (!LastShownEnd.known || LastShownEnd.canvas != SheetCanvas) return x;
  const int rowHeight = std::abs(SheetCanvas->Font().Height());
  // Two texts count as the same row when their tops differ by less than 3/4 of the font height.
  // With a 12 px font, tops 8 px apart qualify (32 < 36), but tops 9 px apart do not.
  if (std::abs(LastShownEnd.top - y) * 4 >= rowHeight * 3) return x;
  const int after = LastShownEnd.x + MmToPx(kFollowGapMm);
  return after > x ? after : x;
}

// Each term is truncated separately, so at 72 dpi the result is 36 + 493 = 529 px.
int PaperFrameRight() { return MmToPx(13) + MmToPx(174); }

void DrawTextAt(int x, int y, const std::string& text) { TextOutKeepingEnd(x, y, text); }

void DrawLineText(int x, int y) { TextOutKeepingEnd(x, y, LineText); }

void DrawTextAtPen(const std::string& text) {
  TrackPen();
  TextOutKeepingEnd(CurX, CurY, text);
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

void DrawVerdict(bool failed, int y) {
  DrawTextAt(XAfterShown(ColumnX(JudgeColumn), y), y, failed ? kVerdictNg : kVerdictOk);
}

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
  // Under the end of the symbol before it, or just right of that symbol's last character where the
  // two would meet.
  double dxMm = -1.0;
  TrackPen();
  if (LastShownEnd.known && LastShownEnd.canvas == SheetCanvas && LastShownEnd.top == CurY &&
      !LastShownEnd.lastCharacter.empty()) {
    const std::string& last = LastShownEnd.lastCharacter;
    const TRect before = SheetCanvas->TextInk(last);
    // Finds the left edge of the last character's cell: the recorded end minus that character's
    // width, measured before the font changes to size.
    const int lastX = LastShownEnd.x - SheetCanvas->TextWidth(last);
    SetFontSize(size);
    const TRect lowered = SheetCanvas->TextInk(text);
    const int x = CurX + MmToPx(dxMm);
    const int y = CurY + MmToPx(2.0);
    // Tests for overlap of the ink boxes: the lowered text's ink starts left of the previous
    // character's ink right edge, and its top lies above that character's ink bottom.
    const bool meet = x + lowered.Left < lastX + before.Right && y + lowered.Top < CurY + before.Bottom;
    // The shift is converted back to mm because DrawOffsetSmallText takes mm. It aims the lowered
    // ink one pixel right of the previous character's ink.
    if (meet) dxMm = (lastX + before.Right + 1 - lowered.Left - CurX) / PixelsPerMm;
  }
  DrawOffsetSmallText(text, size, restoreSize, dxMm, 2.0);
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
  // fabs makes the offset positive whatever the sign of the font height: a height of −12 with
  // factor 0.45 gives 5.4, so the bar sits 5 px below the baseline.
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
