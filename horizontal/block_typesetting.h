// Typesetting of the formula lines of the horizontal sheet's calculation blocks.
//
// A formula line starts with a text a LinePitch below the last line; its pen position becomes CurX,
// CurY and the line's baseline BaselineY. Later pieces continue at the pen on the baseline, so that a
// superscript, a subscript or a raised text never shifts the pieces after it. A fraction is built by
// hand: the numerator half a pitch (whole mm) above the baseline, the denominator a pitch below the
// numerator, and the line goes on either at the end of the numerator or at the end of the denominator.
#pragma once

#include <string>

namespace hsheet {

bool OnScreen();
// x of the canvas pen.
int PenX();

// A text at column xMm of the current line, through LineText.
void DrawAt(double xMm, const std::string& text);
// Next line (LineCursor += LinePitch), then the text at column xMm.
void NewLineAt(double xMm, const std::string& text);
// A formula line: NewLineAt, then CurX, CurY and BaselineY take the pen position.
void StartLine(double xMm, const std::string& text);
// A piece at (x, BaselineY); CurX and CurY take the pen position after it.
void PieceAt(int x, const std::string& text);
// A piece at the pen's x on the baseline.
void Piece(const std::string& text);
// A subscript at the pen: CurX and CurY take the pen position first.
void Sub(const std::string& text);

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
// at the end of the sign.
int Root(const std::string& radicand, const RootShape& shape);

// The verdict of a check whose comparison text has just been drawn: JudgeColumn 175 on screen and 160
// on paper, CheckFailed, the flag set to 1 on a failure (never cleared), and the mark at CurY,
// highlighted on screen when it fails.
void Verdict(bool failed, int& flag);

}  // namespace hsheet
