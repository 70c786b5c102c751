// Typesetting of the formula lines of the horizontal sheet's calculation blocks, on top of the shared
// formula rows (sheet/formula.h) and verdicts (sheet/verdict.h).
//
// A formula line starts a LinePitch below the last line at the column its block uses (15 or 20 mm);
// the pen position after its first text becomes CurX, CurY and the line's baseline BaselineY. Later
// pieces continue at CurX on the baseline (formula::Piece), so that a superscript, a subscript or a
// raised text never shifts the pieces after it. A fraction is built by hand: the numerator half a
// pitch (whole mm) above the baseline, the denominator a pitch below the numerator, and the line goes
// on at the end of the numerator or at the end of the denominator, as each formula has it.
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
// first "＝" (at AlignX), on paper after the symbols.
void NumbersAfterSymbols(const std::string& numbers);

// Where a hand-built fraction left things: its bar ran from left to right (the end of the numerator
// or of the numerator's exponent), and afterDenominator is the pen's x after the denominator (and
// after the denominator's exponent, where it has one).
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
// not empty, the bar (BaselineY + |font height × FractionBarFactor|), then the denominator at the
// numerator's x or centred, and its exponent when given. FractionLeftX/FractionRightX hold the bar.
FractionEnds Fraction(const std::string& numerator, const std::string& denominator,
                      const std::string& numeratorExponent = "", DenominatorPlace place = {},
                      const std::string& denominatorExponent = "");

// Where the radicand and the vinculum of a root stand relative to the end of the sign, in mm.
struct RootShape {
  double back;       // the radicand is drawn this far back into the sign
  double barBefore;  // the vinculum starts this far before the sign's end
  double barDrop;    // and runs this far below the line's y
  double barAfter;   // to this far after the sign's end
};
// A root at the pen: the sign (RootSignText) 0.4 mm (screen) or 0.2 mm (paper) above the baseline,
// then the radicand and the vinculum as the shape says. AlignX takes the x of the sign; returns the x
// at the end of the sign (also left in CurX).
int Root(const std::string& radicand, const RootShape& shape);

// LineCursor := trunc(k × LinePitch + LineCursor): the next line k pitches below the last one.
void SkipPitches(double k);

// The verdict of a check whose comparison text ends the current line: the horizontal sheet's judge
// column, CheckFailed, the flag set on a failure, and the mark on the baseline.
void Verdict(bool failed, int& flag);

}  // namespace hsheet
