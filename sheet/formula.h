// Typesetting of the formula rows of a sheet's calculation part.
//
// A row starts with a label at 15 mm; the pen position after it becomes CurX/CurY and its y the row's
// baseline (BaselineY). Every later piece continues where the previous one ended (CurX), on the
// baseline, unless a fraction places it above or below. A fraction keeps its bar between FractionLeftX
// and FractionRightX and hands the bar end on as the start of the next piece.
//
// Positions are millimetres turned into device pixels by truncation (MmToPx), the vertical offsets of
// numerators and denominators half a line pitch (in whole mm) from the baseline.
#pragma once

#include <string>

#include "sheet/output.h"

namespace formula {

// LinePitch, and its half in whole millimetres (3 on screen, 2 on paper).
int Pitch();
int HalfPitch();
// x of the canvas pen.
int PenX();

// A text at column xMm of the current line.
void DrawAt(double xMm, const std::string& text);
// Next line (LineCursor += LinePitch), then the text at column xMm.
void NewLineAt(double xMm, const std::string& text);

// The label of a formula row at 15 mm on the current line; the baseline and CurX/CurY follow from it.
void StartFormulaRow(const std::string& label);
// A text at (CurX, BaselineY); CurX moves to its end.
void Piece(const std::string& text);
// Subscript at CurX on the baseline.
void Sub(const std::string& text);
// Superscript of the given size after the pen.
void Sup(const std::string& text, int size);
// The bar from FractionLeftX to FractionRightX; the row goes on at the bar end.
void EndFraction();
// FractionRightX := x where x lies further right: a bar covers the whole of the wider of its numerator
// and denominator, whichever the layout measures it by, and the row goes on after it.
void WidenBarTo(int x);

// Symbols over symbols: the numerator half a pitch above the baseline, the denominator drop × pitch
// below the numerator, then the bar as long as the numerator, or the denominator where that is wider.
void SymbolFraction(const std::string& numerator, const std::string& denominator, double drop = 1.0);
// The drop of symbol fractions that are set a little tighter on screen (0.9 of a pitch; 1 on paper).
double TightDrop();

// When the bar of a design-stage symbol fraction is drawn; it covers the wider of numerator and
// denominator in every case.
enum class SymbolBar {
  BeforeDenominator,  // drawn before the denominator
  AfterDenominator,   // drawn after the denominator
  ToDenominatorEnd,   // drawn after the denominator (the layout measures this bar by the denominator)
};
// The design-stage symbol fraction: the numerator, then (on the numerator's row, at the pen) the
// subscript numeratorSub and the text numeratorTail when given, the denominator at the numerator's x,
// drop × pitch below it. The row goes on at the bar end on the baseline.
void DesignSymbolFraction(const std::string& numerator, const std::string& numeratorSub,
                          const std::string& numeratorTail, const std::string& denominator, double drop = 1.0,
                          SymbolBar bar = SymbolBar::BeforeDenominator);

// Numbers over numbers (PrepareFraction): the longer text at the fraction's left, the shorter indented
// by indentFactor mm per byte of length difference; the bar as long as the longer text, or to the end of
// the shorter one where that reaches further.
void ValueFraction(const std::string& numerator, const std::string& denominator, double indentFactor = 1.0);

// " 10" with an exponent over " 10" with an exponent, each followed by a blank; the bar as long as the
// numerator. Leaves CurY on the denominator's line.
void PowerOfTenFraction(const std::string& numeratorExponent, const std::string& denominatorExponent);

// Drawn from the bottom up: the denominator half a pitch below the baseline, the numerator a pitch
// above it at the same x; the bar as long as the wider of the two.
void DenominatorFirstFraction(const std::string& numerator, const std::string& denominator);

// Numerator half a pitch above, denominator half a pitch below the baseline, both from CurX; the bar
// as long as the wider of the two. The row goes on at the bar end on the baseline.
void StackedFraction(const std::string& numerator, const std::string& denominator);

// A hand-set root: the sign is drawn, the pen stands after it. RadicandX: the layout's place x for the
// radicand, but never left of the sign's end (the pen): tucked under the sign, the radicand runs into
// the sign's stroke in the sheet fonts. RootBarEnd: the vinculum's end, barEndX or the end of the
// radicand (drawn at radicandX in the current font) where that reaches further.
int RadicandX(int x);
int RootBarEnd(int barEndX, int radicandX, const std::string& radicand);

}  // namespace formula
