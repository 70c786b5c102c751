/*
 * Typesets formula rows piece by piece on the shared sheet canvas. StartFormulaRow fixes BaselineY
 * from the pen after the label, and each later call draws at CurX and moves CurX to where its text
 * or bar ends. Every fraction routine sets FractionLeftX from CurX, draws both texts, sets
 * FractionRightX to one text's end and widens it to the other's, then EndFraction draws the bar
 * and continues the row at its right end. Vertical offsets come from LinePitch through MmToPx, and
 * each offset is truncated on its own.
 */
#include "sheet/formula.h"

namespace formula {

int Pitch() { return LinePitch; }
// Integer half: a pitch of 6 gives 3, and a pitch of 5 gives 2.
int HalfPitch() { return LinePitch / 2; }
int PenX() { return SheetCanvas->PenPos().x; }

void DrawAt(double xMm, const std::string& text) { DrawTextAt(ColumnX(xMm), LineY(), text); }

void NewLineAt(double xMm, const std::string& text) {
  LineCursor += Pitch();
  DrawAt(xMm, text);
}

void StartFormulaRow(const std::string& label) {
  DrawAt(15, label);
  TrackPen();
  BaselineY = CurY;
}

void Piece(const std::string& text) {
  DrawTextAt(CurX, BaselineY, text);
  CurX = PenX();
}

void Sub(const std::string& text) {
  // CurY is reset first so the subscript hangs below the baseline, not below wherever a fraction
  // last left CurY.
  CurY = BaselineY;
  DrawSubscriptText(text, BaseFontSize);
}

void Sup(const std::string& text, int size) { DrawSuperscriptText(text, size, BaseFontSize); }

void WidenBarTo(int x) {
  // The bar end only ever grows, so each fraction assigns FractionRightX before it widens it.
  if (x > FractionRightX) FractionRightX = x;
}

void EndFraction() {
  DrawFractionBar();
  CurX = FractionRightX;
}

void SymbolFraction(const std::string& numerator, const std::string& denominator, double drop) {
  FractionLeftX = CurX;
  const int numeratorY = BaselineY - MmToPx(HalfPitch());
  DrawTextAt(FractionLeftX, numeratorY, numerator);
  FractionRightX = PenX();
  // With pitch 6 at 72 dpi, the numerator sits trunc(3 × 2.83) = 8 px above the baseline. With
  // drop 0.9, the denominator sits trunc(5.4 × 2.83) = 15 px below the numerator, which is 7 px
  // under the baseline.
  DrawTextAt(FractionLeftX, numeratorY + MmToPx(Pitch() * drop), denominator);
  WidenBarTo(PenX());
  EndFraction();
}

double TightDrop() { return OnScreen() ? 0.9 : 1.0; }

void DesignSymbolFraction(const std::string& numerator, const std::string& numeratorSub,
                          const std::string& numeratorTail, const std::string& denominator, double drop,
                          SymbolBar bar) {
  FractionLeftX = CurX;
  CurY = BaselineY - MmToPx(HalfPitch());
  DrawTextAt(CurX, CurY, numerator);
  CurX = PenX();
  if (!numeratorSub.empty()) DrawSubscriptText(numeratorSub, BaseFontSize);
  if (!numeratorTail.empty()) {
    DrawTextAt(CurX, CurY, numeratorTail);
    CurX = PenX();
  }
  FractionRightX = CurX;
  // The bar is widened by the denominator's width before any bar is drawn, so a BeforeDenominator
  // bar already covers a wider denominator.
  WidenBarTo(FractionLeftX + SheetCanvas->TextWidth(denominator));
  const int denominatorY = CurY + MmToPx(Pitch() * drop);
  if (bar == SymbolBar::BeforeDenominator) DrawFractionBar();
  DrawTextAt(FractionLeftX, denominatorY, denominator);
  if (bar == SymbolBar::ToDenominatorEnd) WidenBarTo(PenX());
  if (bar != SymbolBar::BeforeDenominator) DrawFractionBar();
  CurX = FractionRightX;
  CurY = BaselineY;
}

void ValueFraction(const std::string& numerator, const std::string& denominator, double indentFactor) {
  FractionLeftX = CurX;
  PrepareFraction(numerator, denominator);
  DrawTextAt(FractionLeftX, FractionLongY, FractionLongText);
  FractionRightX = PenX();
  // For example, "12.5" (4 bytes) over "3" (1 byte) differ by 3, so with indentFactor 1 the "3"
  // starts trunc(3 mm) = 8 px further right at 72 dpi.
  DrawTextAt(FractionLeftX + MmToPx(FractionLengthDiff * indentFactor), FractionShortY, FractionShortText);
  WidenBarTo(PenX());
  EndFraction();
}

void PowerOfTenFraction(const std::string& numeratorExponent, const std::string& denominatorExponent) {
  FractionLeftX = CurX;
  const int offset = MmToPx(HalfPitch());
  DrawTextAt(FractionLeftX, BaselineY - offset, " 10");
  Sup(numeratorExponent, 6);
  DrawTextAt(CurX, CurY, " ");
  FractionRightX = PenX();
  DrawTextAt(FractionLeftX, BaselineY + offset, " 10");
  Sup(denominatorExponent, 6);
  DrawTextAt(CurX, CurY, " ");
  EndFraction();
}

void DenominatorFirstFraction(const std::string& numerator, const std::string& denominator) {
  FractionLeftX = CurX;
  const int denominatorY = BaselineY + MmToPx(HalfPitch());
  DrawTextAt(FractionLeftX, denominatorY, denominator);
  FractionRightX = PenX();
  // The full pitch is truncated in one step, so with pitch 6 at 72 dpi the numerator lands 17 − 8
  // = 9 px above the baseline, one pixel higher than in StackedFraction.
  DrawTextAt(FractionLeftX, denominatorY - MmToPx(Pitch()), numerator);
  WidenBarTo(PenX());
  EndFraction();
}

void StackedFraction(const std::string& numerator, const std::string& denominator) {
  FractionLeftX = CurX;
  const int offset = MmToPx(HalfPitch());
  DrawTextAt(FractionLeftX, BaselineY - offset, numerator);
  const int numeratorEnd = PenX();
  DrawTextAt(FractionLeftX, BaselineY + offset, denominator);
  FractionRightX = PenX();
  WidenBarTo(numeratorEnd);
  EndFraction();
  CurY = BaselineY;
}

int RadicandX(int x) { return x < PenX() ? PenX() : x; }

int RootBarEnd(int barEndX, int radicandX, const std::string& radicand) {
  // ShownWidth ignores trailing blanks, so a radicand that ends in spaces does not lengthen the
  // bar.
  const int radicandEnd = radicandX + ShownWidth(radicand);
  return radicandEnd > barEndX ? radicandEnd : barEndX;
}

}  // namespace formula
