#include "horizontal/block_typesetting.h"

#include <cmath>

#include "sheet/output.h"
#include "vertical/vertical_sheet.h"

namespace hsheet {

bool OnScreen() { return SheetOutputMode == 1; }
int PenX() { return SheetCanvas->PenPos().x; }

void DrawAt(double xMm, const std::string& text) {
  LineText = text;
  DrawLineText(ColumnX(xMm), LineY());
}

void NewLineAt(double xMm, const std::string& text) {
  LineCursor += LinePitch;
  DrawAt(xMm, text);
}

void StartLine(double xMm, const std::string& text) {
  NewLineAt(xMm, text);
  TrackPen();
  BaselineY = CurY;
}

void PieceAt(int x, const std::string& text) {
  LineText = text;
  DrawLineText(x, BaselineY);
  TrackPen();
}

void Piece(const std::string& text) { PieceAt(PenX(), text); }

void Sub(const std::string& text) {
  TrackPen();
  DrawSubscriptText(text, BaseFontSize);
}

FractionEnds Fraction(const std::string& numerator, const std::string& denominator,
                      const std::string& numeratorExponent, DenominatorPlace place,
                      const std::string& denominatorExponent) {
  FractionEnds ends;
  const int numeratorY = BaselineY - MmToPx(LinePitch / 2);
  FractionLeftX = CurX;
  LineText = numerator;
  DrawLineText(FractionLeftX, numeratorY);
  if (!numeratorExponent.empty()) DrawSuperscriptText(numeratorExponent, 6, BaseFontSize);
  FractionRightX = PenX();
  DrawFractionBar();

  int x = FractionLeftX;
  if (place.centred) {
    const int k = ByteLength(denominator) + place.adjust;
    x = static_cast<int>(std::trunc((FractionLeftX + FractionRightX) * 0.5 - std::floor(k * PixelsPerMm)));
  }
  LineText = denominator;
  DrawLineText(x, numeratorY + MmToPx(LinePitch));
  if (!denominatorExponent.empty()) DrawSuperscriptText(denominatorExponent, 6, BaseFontSize);
  ends.left = FractionLeftX;
  ends.right = FractionRightX;
  ends.afterDenominator = PenX();
  return ends;
}

int Root(const std::string& radicand, const RootShape& shape) {
  CurX = PenX();
  AlignX = CurX;
  LineText = RootSignText;
  DrawLineText(CurX, BaselineY - MmToPx(OnScreen() ? 0.4 : 0.2));
  CurX = PenX();
  LineText = radicand;
  DrawLineText(CurX - MmToPx(shape.back), BaselineY);
  const int y = BaselineY + MmToPx(shape.barDrop);
  DrawLine(CurX - MmToPx(shape.barBefore), y, CurX + MmToPx(shape.barAfter), y);
  return CurX;
}

void Verdict(bool failed, int& flag) {
  JudgeColumn = OnScreen() ? 175 : 160;
  CheckFailed = failed ? 1 : 0;
  if (failed) flag = 1;
  BeginNgHighlight(CheckFailed);
  DrawVerdict(failed, CurY);
  EndNgHighlight(CheckFailed);
}

}  // namespace hsheet
