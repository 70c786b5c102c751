#include "horizontal/block_typesetting.h"

#include <cmath>

#include "sheet/formula.h"
#include "sheet/output.h"
#include "sheet/sheet_frame.h"
#include "sheet/verdict.h"

namespace hsheet {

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

void NumbersAfterSymbols(const std::string& numbers) {
  if (OnScreen()) {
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
  FractionLeftX = CurX;
  DrawTextAt(FractionLeftX, numeratorY, numerator);
  if (!numeratorExponent.empty()) DrawSuperscriptText(numeratorExponent, 6, BaseFontSize);
  FractionRightX = formula::PenX();
  DrawFractionBar();

  int x = FractionLeftX;
  if (place.centred) {
    const int k = ByteLength(denominator) + place.adjust;
    x = static_cast<int>(std::trunc((FractionLeftX + FractionRightX) * 0.5 - std::floor(k * PixelsPerMm)));
  }
  DrawTextAt(x, numeratorY + MmToPx(LinePitch), denominator);
  if (!denominatorExponent.empty()) DrawSuperscriptText(denominatorExponent, 6, BaseFontSize);
  FractionEnds ends;
  ends.left = FractionLeftX;
  ends.right = FractionRightX;
  ends.afterDenominator = formula::PenX();
  return ends;
}

int Root(const std::string& radicand, const RootShape& shape) {
  CurX = formula::PenX();
  AlignX = CurX;
  DrawTextAt(CurX, BaselineY - MmToPx(OnScreen() ? 0.4 : 0.2), RootSignText);
  CurX = formula::PenX();
  DrawTextAt(CurX - MmToPx(shape.back), BaselineY, radicand);
  const int y = BaselineY + MmToPx(shape.barDrop);
  DrawLine(CurX - MmToPx(shape.barBefore), y, CurX + MmToPx(shape.barAfter), y);
  return CurX;
}

void SkipPitches(double k) { LineCursor = static_cast<int>(std::trunc(k * LinePitch + LineCursor)); }

void Verdict(bool failed, int& flag) { DrawCheckVerdict(failed, flag, BaselineY, kHorizontalJudgeColumn); }

}  // namespace hsheet
