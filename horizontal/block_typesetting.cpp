#include "horizontal/block_typesetting.h"

#include <algorithm>
#include <cmath>

#include "sheet/formula.h"
#include "sheet/output.h"
#include "sheet/sheet_frame.h"
#include "sheet/verdict.h"

namespace hsheet {

namespace {
int MarkColumnX(int x);
}  // namespace

void Put(int x, int y, const std::string& text) {
  LineText = text;
  DrawLineText(x, y);
}

void NewLineAt(double xMm, const std::string& text) {
  LineCursor += LinePitch;
  Put(ColumnX(xMm), LineY(), text);
}

void StartLine(double xMm, const std::string& text) {
  formula::NewLineAt(xMm, text);
  TrackPen();
  BaselineY = CurY;
}

void NumbersAfterSymbols(const std::string& numbers, const std::string& comparison) {
  // On paper a comparison so long that its verdict mark, set after it, would pass the frame wraps the
  // numbers onto the next line as on screen.
  const int mark = std::max(SheetCanvas->TextWidth(kVerdictOk), SheetCanvas->TextWidth(kVerdictNg));
  const int column = MarkColumnX(formula::PenX() + SheetCanvas->TextWidth(numbers + comparison));
  const bool wraps = !OnScreen() && column > ColumnX(kPaperJudgeColumn) && column + mark > OriginX + MmToPx(174);
  if (OnScreen() || wraps) {
    LineCursor += LinePitch;
    BaselineY = LineY();
    PieceAt(AlignX, numbers);
  } else {
    formula::Piece(numbers);
  }
}

void PieceAt(int x, const std::string& text) {
  CurX = x;
  formula::Piece(text);
}

FractionEnds Fraction(const std::string& numerator, const std::string& denominator,
                      const std::string& numeratorExponent, DenominatorPlace place,
                      const std::string& denominatorExponent) {
  const int numeratorY = BaselineY - MmToPx(formula::HalfPitch());
  const int left = CurX;
  DrawTextAt(left, numeratorY, numerator);
  if (!numeratorExponent.empty()) DrawSuperscriptText(numeratorExponent, 6, BaseFontSize);
  const int numeratorEnd = formula::PenX();

  int x = left;
  if (place.centred) {
    const int k = ByteLength(denominator) + place.adjust;
    x = static_cast<int>(std::trunc((left + numeratorEnd) * 0.5 - std::floor(k * PixelsPerMm)));
  }
  DrawTextAt(x, numeratorY + MmToPx(LinePitch), denominator);
  if (!denominatorExponent.empty()) DrawSuperscriptText(denominatorExponent, 6, BaseFontSize);
  FractionEnds ends;
  ends.afterDenominator = formula::PenX();
  // The bar covers the numerator and the denominator, whichever is the wider.
  FractionLeftX = std::min(left, x);
  FractionRightX = std::max(numeratorEnd, ends.afterDenominator);
  // The bar stands below the numerator's ink: a descender ("y", "(", "ｑ") that reaches into the bar's
  // line at its fixed place pushes it down to one pixel clear of the descender.
  const int fixedY = BaselineY + static_cast<int>(std::trunc(std::fabs(SheetCanvas->Font().Height() * FractionBarFactor)));
  const int halfPen = (SheetCanvas->Pen().Width() + 1) / 2;
  const TRect ink = SheetCanvas->TextInk(numerator);
  const bool reaches = ink.Bottom > ink.Top && numeratorY + ink.Bottom > fixedY - halfPen;
  const int barY = reaches ? numeratorY + ink.Bottom + halfPen + 1 : fixedY;
  DrawLine(FractionLeftX, barY, FractionRightX, barY);
  ends.left = FractionLeftX;
  ends.right = FractionRightX;
  return ends;
}

RootSign DrawRootSign() {
  RootSign sign;
  CurX = formula::PenX();
  AlignX = CurX;
  sign.x = CurX;
  DrawTextAt(CurX, BaselineY - MmToPx(OnScreen() ? 0.4 : 0.2), RootSignText);
  CurX = formula::PenX();
  sign.end = CurX;
  return sign;
}

void DrawVinculum(const RootSign& sign, const RootShape& shape, int radicandEnd) {
  const int y = BaselineY + MmToPx(shape.barDrop);
  // Never back over what stands before the sign: at the earliest from the middle of the sign.
  const int from = std::max(sign.end - MmToPx(shape.barBefore), (sign.x + sign.end) / 2);
  DrawLine(from, y, std::max(sign.end + MmToPx(shape.barAfter), radicandEnd), y);
}

int RadicandEnd(int x, const std::string& text) {
  const size_t equals = text.find("＝");
  return x + SheetCanvas->TextWidth(equals == std::string::npos ? text : text.substr(0, equals));
}

int Root(const std::string& radicand, const RootShape& shape) {
  const RootSign sign = DrawRootSign();
  DrawTextAt(sign.end, BaselineY, radicand);
  DrawVinculum(sign, shape, RadicandEnd(sign.end, radicand));
  CurX = sign.end;
  return sign.end;
}

void DrawAtOrAfterPen(double xMm, const std::string& text) {
  Put(std::max(ColumnX(xMm), formula::PenX() + SheetCanvas->TextWidth(" ")), LineY(), text);
}

void SkipPitches(double k) { LineCursor = static_cast<int>(std::trunc(k * LinePitch + LineCursor)); }

namespace {

// The judge column in whole mm for a comparison that ends at x: the column of the device, or the next
// whole millimetre after x when the comparison reaches past it.
int MarkColumn(int x) {
  const int column = OnScreen() ? kHorizontalJudgeColumn : kPaperJudgeColumn;
  if (x <= ColumnX(column)) return column;
  return static_cast<int>(std::ceil((x - OriginX) / PixelsPerMm));
}

int MarkColumnX(int x) { return ColumnX(MarkColumn(x)); }

}  // namespace

void Verdict(bool failed, int& flag) {
  SetJudgeColumn(kHorizontalJudgeColumn);
  RecordCheck(failed, flag);
  const int column = JudgeColumn;
  JudgeColumn = MarkColumn(formula::PenX());
  DrawCheckMark(BaselineY);
  JudgeColumn = column;
}

}  // namespace hsheet
