// Typesetting of the formula lines of the horizontal sheet's calculation blocks, on top of the shared
// formula rows (sheet/formula.h) and verdicts (sheet/verdict.h).
//
// A formula line starts a LinePitch below the last line at the column its block uses (15 or 20 mm);
// the pen position after its first text becomes CurX, CurY and the line's baseline BaselineY. Later
// pieces continue at CurX on the baseline (formula::Piece), so that a superscript, a subscript or a
// raised text never shifts the pieces after it. A fraction is built by hand: the numerator half a
// pitch (whole mm) above the baseline, the denominator a pitch below the numerator, and the line goes
// on at the end of the numerator or at the end of the denominator, as each formula has it.
//
// Nothing is drawn over what stands before it: where a fixed position would put a text, a bar or a
// verdict mark over another with the fonts in use, it moves just after the measured end (the advance)
// of what it follows, and every other position stays as it is.
#pragma once

#include <string>

namespace hsheet {

// Text at (x, y), passed through LineText on its way to the canvas as every piece of a line is.
void Put(int x, int y, const std::string& text);
// The next line (LineCursor += LinePitch), then Put at column xMm.
void NewLineAt(double xMm, const std::string& text);

// A formula line: the next line (LineCursor += LinePitch), the text at column xMm, then CurX, CurY
// and BaselineY take the pen position.
void StartLine(double xMm, const std::string& text);
// A piece at (x, BaselineY); CurX moves to its end.
void PieceAt(int x, const std::string& text);

// The numbers of a formula whose symbols end the current line: on screen on the next line under the
// first "＝" (at AlignX), on paper after the symbols, or as on screen where the numbers and the
// comparison that follows them would reach the judge column.
void NumbersAfterSymbols(const std::string& numbers, const std::string& comparison);

// Where a hand-built fraction left things: its bar ran from left to right (over the numerator with its
// exponent and over the denominator with its exponent, whichever reaches further), and afterDenominator
// is the pen's x after the denominator (and after the denominator's exponent, where it has one).
struct FractionEnds {
  int left = 0;
  int right = 0;
  int afterDenominator = 0;
};

// How a denominator is placed under its bar.
struct DenominatorPlace {
  bool centred = false;
  // Centred denominators stand floor(k mm) left of the middle of the bar, k being the byte length of
  // the denominator plus this adjustment.
  int adjust = 0;
};

// A fraction at CurX on the baseline: the numerator, its exponent (size 6) when numeratorExponent is
// not empty, the denominator at the numerator's x or centred (on the numerator's extent), its exponent
// when given, then the bar (BaselineY + |font height × FractionBarFactor|) over both; where a descender
// of the numerator reaches into the bar's line there, the bar stands one pixel below the descender.
// FractionLeftX/FractionRightX hold the bar; what follows "after the numerator" goes on at its right end.
FractionEnds Fraction(const std::string& numerator, const std::string& denominator,
                      const std::string& numeratorExponent = "", DenominatorPlace place = {},
                      const std::string& denominatorExponent = "");

// Where the vinculum of a root stands relative to the end of the sign, in mm.
struct RootShape {
  double barBefore;  // the vinculum starts this far before the sign's end (never before the sign)
  double barDrop;    // and runs this far below the line's y
  double barAfter;   // to this far after the sign's end, or on to the end of the radicand
};
// Where a root sign stands: its x and the pen's x after it.
struct RootSign {
  int x = 0;
  int end = 0;
};
// The sign (RootSignText) at the pen, 0.4 mm (screen) or 0.2 mm (paper) above the baseline. AlignX
// takes its x; CurX the x after it.
RootSign DrawRootSign();
// The vinculum of the root whose radicand ends at radicandEnd, as the shape says.
void DrawVinculum(const RootSign& sign, const RootShape& shape, int radicandEnd);
// x + the advance of the text as far as its first "＝": where a radicand drawn at x with what follows
// it in the same text ends.
int RadicandEnd(int x, const std::string& text);
// A root at the pen: the sign, the radicand right after it (the text may go on past the radicand with
// "＝" and its value) and the vinculum over the radicand. Returns the x at the end of the sign.
int Root(const std::string& radicand, const RootShape& shape);

// The text at column xMm of the current line, or a blank after the pen when the line already reaches
// that far.
void DrawAtOrAfterPen(double xMm, const std::string& text);

// LineCursor := trunc(k × LinePitch + LineCursor): the next line k pitches below the last one.
void SkipPitches(double k);

// The verdict of a check whose comparison text ends the current line: the horizontal sheet's judge
// column, CheckFailed, the flag set on a failure, and the mark on the baseline, at the judge column or,
// when the comparison reaches past it, at the next whole millimetre after its end.
void Verdict(bool failed, int& flag);

}  // namespace hsheet
