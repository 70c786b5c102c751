// "○頭付きスタッドのせん断耐力": the ultimate shear strength of one headed stud,
// qs1 = 0.5·sca·√(Fc·Ec) with Ec = 3.35×10⁴·(γ/24)²·(Fc/60)^⅓, reduced by the rib factor α when the
// stud is welded through a deck whose grooves cross the beam. Nothing is judged here.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/shown_design.h"
#include "engine/calc_input.h"
#include "engine/stud_strength.h"
#include "horizontal/block_typesetting.h"
#include "horizontal/blocks.h"
#include "platform/text.h"
#include "sheet/formula.h"
#include "sheet/output.h"
#include "sheet/sheet_frame.h"

using namespace hsheet;

namespace {

void Sup(const std::string& text) { DrawSuperscriptText(text, 7, BaseFontSize); }
void Raised(const std::string& text) { DrawRaisedText(text, 13, BaseFontSize); }

// A text at a font size of its own, then the base size again.
void DrawSized(int x, int y, int size, const std::string& text) {
  SetFontSize(size);
  DrawTextAt(x, y, text);
  SetFontSize(BaseFontSize);
}

// (N/D) with 14-point parentheses; the bar 0.47 of a pitch below the baseline, the denominator under
// the numerator; the bar and the closing parenthesis after the wider of the two.
void ParenthesisedFraction(const std::string& numerator, const std::string& denominator) {
  TrackPen();
  BaselineY = CurY;
  DrawSized(CurX, BaselineY, 14, "(");
  CurX = formula::PenX();
  const int numeratorY = CurY - MmToPx(formula::HalfPitch());
  DrawTextAt(CurX, numeratorY, numerator);
  const int numeratorEnd = formula::PenX();
  DrawTextAt(CurX, numeratorY + MmToPx(LinePitch), denominator);
  FractionLeftX = CurX;
  FractionRightX = std::max(numeratorEnd, formula::PenX());
  const int barY = BaselineY + MmToPx(LinePitch * 0.47);
  DrawLine(FractionLeftX, barY, FractionRightX, barY);
  DrawSized(FractionRightX, BaselineY, 14, ")");
}

std::string RibFactorText() { return StudRibFactor == 1 ? "1.0" : FormatFloat("0.####", StudRibFactor); }

}  // namespace

void DrawStudStrength() {
  // sca = A mm²,  Ec = 3.35x10⁴ x (γ/24)² x (Fc/60)^1/3 = E x10⁴ N/mm²
  StartLine(15, " 軸部断面積 sc");
  Raised("a");
  formula::Piece(" ＝" + FormatFloat("####0.###", StudArea) + " mm");
  Sup("2");
  formula::Piece(",  Ｅc＝3.35x10");
  Sup("4");
  formula::Piece(" x ");
  ParenthesisedFraction("γ", "24");
  Sup("2");
  formula::Piece(" x ");
  ParenthesisedFraction("Fc", "60");
  Sup("1/3");
  formula::Piece("＝" + FormatFloat("0.####", StudConcreteEc * 1e-4) + " x10");
  Sup("4");
  formula::Piece(" N/mm");
  Sup("2");

  // qs1 = 0.5･sca√(Fc・Ec) = qs1 kN
  if (!OnScreen()) LineCursor = static_cast<int>(std::trunc(LinePitch * 0.5 + LineCursor));
  StartLine(15, " ｑ");
  formula::Sub("S1");
  formula::Piece("＝0.5･sc");
  Raised("a");
  Root("Fc・Ec＝" + FloatToStr(StudBaseStrength) + " kN", OnScreen() ? RootShape{2.5, 0, 9.5} : RootShape{1, 0.1, 8.5});

  const bool throughDeck = ShownDesign.StudsThroughDeck;
  if (throughDeck) {
    // nd = 1 (2 with two studs per rib),  bd,  Hd → α
    StartLine(15, " ｎ");
    formula::Sub("d");
    formula::Piece(ShownDesign.TwoStudsPerPlace ? "＝2,  ｂ" : "＝1,  ｂ");
    formula::Sub(" d");
    formula::Piece("＝" + FloatToStr(StudRibWidth) + "mm,  Ｈ");
    formula::Sub("d");
    formula::Piece("＝" + FloatToStr(StudRibHeight) + "mm");
    formula::Piece(" → α＝" + RibFactorText());
  }

  StartLine(15, "スタッドの終局せん断耐力(１本当たり) ｑ＝");
  formula::Piece(throughDeck ? "α・ｑ" : "ｑ");
  formula::Sub("S1");
  if (throughDeck)
    formula::Piece("＝" + RibFactorText() + "x" + FloatToStr(StudBaseStrength) + "＝" + FloatToStr(ConnectorStrength) + " kN");
  else
    formula::Piece("＝" + FloatToStr(StudBaseStrength) + " → " + FloatToStr(ConnectorStrength) + " kN");
}
