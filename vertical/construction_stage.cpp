#include "vertical/construction_stage.h"

#include <cmath>
#include <functional>
#include <string>

#include "app/form1.h"
#include "engine/calc_input.h"
#include "engine/rounding.h"
#include "engine/vertical_values.h"
#include "platform/text.h"
#include "sheet/closing.h"
#include "sheet/formula.h"
#include "sheet/output.h"
#include "sheet/verdict.h"
#include "vertical/vertical_sheet.h"

using namespace formula;

namespace {

// The deflection formula: numerator " <prefix>Ｗ" with the subscript TL, "･<span>" and a hand-set
// exponent 4; the denominator text below. The bar ends after the 4, or the denominator where wider.
void DeflectionFormulaFraction(const std::string& prefix, const std::string& span_symbol,
                               const std::string& denominator) {
  InlineDxMm = OnScreen() ? 1.0 : 0.0;
  FractionLeftX = CurX;
  const int numerator_y = BaselineY - MmToPx(HalfPitch());
  DrawTextAt(FractionLeftX, numerator_y, " " + prefix + "Ｗ");
  CurX = PenX();
  CurY = numerator_y;
  DrawSubscriptText("TL", BaseFontSize);
  DrawTextAt(CurX, numerator_y, "･" + span_symbol);
  SetFontSize(7);
  DrawTextAt(PenX() + MmToPx(InlineDxMm), numerator_y - MmToPx(1.0), "4");
  SetFontSize(BaseFontSize);
  FractionRightX = PenX();
  DrawTextAt(FractionLeftX, BaselineY + MmToPx(HalfPitch()), denominator);
  WidenBarTo(PenX());
  EndFraction();
}

// Numbers over numbers, the shorter one centred by the byte lengths of the measuring texts (which may
// differ from the drawn ones). Each drawer starts at the (x, y) it is given and leaves the pen at its end.
using PieceDrawer = std::function<void(int x, int y)>;

void CentredValueFraction(const std::string& measure_numerator, const std::string& measure_denominator,
                          const PieceDrawer& draw_numerator, const PieceDrawer& draw_denominator) {
  FractionNumText = measure_numerator;
  FractionDenText = measure_denominator;
  const int ln = ByteLength(FractionNumText) + 1;
  const int ld = ByteLength(FractionDenText) + 1;
  const int numerator_indent = ln >= ld ? 0 : (ld - ln) / 2;
  const int denominator_indent = ln >= ld ? (ln - ld) / 2 : 0;

  FractionLeftX = CurX;
  const int denominator_y = BaselineY + MmToPx(HalfPitch());
  draw_denominator(FractionLeftX + MmToPx(denominator_indent), denominator_y);
  FractionRightX = PenX();
  draw_numerator(FractionLeftX + MmToPx(numerator_indent), denominator_y - MmToPx(Pitch()));
  if (PenX() > FractionRightX) FractionRightX = PenX();
  EndFraction();
}

// ---- Verdicts -------------------------------------------------------------------------------------

void DrawStageVerdict(bool failed, int y) { DrawCheckVerdict(failed, ConstructionStageNG, y, kVerticalJudgeColumn); }

// "＝ <stress> ≦ F=235 N/mm²" (" ＞ " on a failure) at the end of a stress row, and the verdict.
void StressResult(double stress) {
  const bool failed = !(stress <= DeckSteelF);
  Piece("＝" + FloatToStr(stress) + ComparisonText(failed) + SteelStrengthLabel + " " + StressUnitText);
  Sup("2", 6);
  DrawStageVerdict(failed, BaselineY);
}

// The deflection's value, its limits span/180 and 20 mm, and the verdict. span_symbol is "Ｌw" or
// "Ｌc". On screen the limits go on the next row and the mark one row lower; the limit row starts
// under the bar end, or after the value text when limit_after_value is set. On paper value and limits
// form one text and the mark goes beside it when it fits before the judge column.
void DeflectionResult(double deflection, double span_limit, const std::string& span_symbol,
                      bool limit_after_value) {
  const std::string value_text = deflection < 0.001 ? " ≒ 0" : "＝ " + FloatToStr(deflection);
  const std::string span_limit_text = span_symbol + "/" + LimitText180 + "=" + FormatFloat("##0.###", span_limit);
  const bool over_span = deflection > span_limit;
  const bool over_absolute = deflection > LimitDeflAbsolute;
  std::string limit_text;
  if (!over_span && over_absolute) {
    limit_text = " ＞ " + LimitText20 + " mm";
  } else if (over_span && !over_absolute) {
    limit_text = " ＞ " + span_limit_text + " mm";
  } else if (over_span) {
    limit_text = " ＞ " + span_limit_text + ", " + LimitText20 + " mm";
  } else {
    limit_text = " ≦ " + span_limit_text + ", " + LimitText20 + " mm";
  }
  const bool failed = over_span || over_absolute;

  SetJudgeColumn(kVerticalJudgeColumn);
  if (OnScreen()) {
    DrawTextAt(FractionRightX, BaselineY, value_text);
    const int limit_x = limit_after_value ? PenX() : FractionRightX;
    LineCursor += Pitch();
    DrawTextAt(limit_x, LineY(), limit_text);
    DrawStageVerdict(failed, LineY() + MmToPx(Pitch()));
  } else {
    DrawTextAt(FractionRightX, BaselineY, value_text + limit_text);
    if (PenX() < ColumnX(JudgeColumn)) {
      // Beside the text, on the line of the last denominator.
      DrawStageVerdict(failed, BaselineY + MmToPx(HalfPitch()));
    } else {
      LineCursor += Pitch();
      DrawStageVerdict(failed, LineY());
    }
  }
}

// The steel's Young's modulus as the deflection denominators print it (2.05, followed by ×10⁵).
std::string ModulusText() { return FloatToStr(SheetSteelModulus); }

}  // namespace

void DrawConstructionStage() {
  TFont& font = SheetCanvas->Font();

  // Heading, in the font the calculation heading left.
  LineCursor = static_cast<int>(std::trunc(LineCursor + Pitch() / 2.5));
  DrawAt(70, "***** 施　工　時 *****");
  SetFontSize(BaseFontSize);
  font.SetColor(TextColor);

  // With shoring the deck spans half the construction span, as a two-span beam.
  const bool shoring = Form1->RadioButton6->Checked();
  const double span = shoring ? ConstructionSpan / 2 : ConstructionSpan;
  const std::string span_m = FloatToStr(span / 100);
  if (shoring) {
    LineCursor = static_cast<int>(std::trunc(LineCursor + 1.5 * Pitch()));
    DrawAt(15, "支保工使用のため，スパンが1/2の2連梁として計算します。");
  }

  LineCursor += Pitch();
  DrawAt(10, "1)正負曲げモーメント");
  LineCursor += HalfPitch();

  // Mmax = 1/k wW_TL･Lw² = 1/k (W + Wc)×Lw² = M N･m
  LineCursor += Pitch();
  StartFormulaRow(" Ｍmax ＝");
  FractionBarFactor = OnScreen() ? 0.4 : 0.5;
  const std::string moment_nm = FloatToStr(RoundSig(ConstructionMoment * 1000));
  SymbolFraction(" 1 ", ConstructionMomentDenomText, TightDrop());
  Piece("wＷ");
  Sub("TL");
  Piece("･Ｌw");
  Sup("2", 7);
  Piece("＝");
  SymbolFraction(" 1 ", ConstructionMomentDenomText, TightDrop());
  Piece("(" + FloatToStr(RoundSig(SlabSelfWeightConstruction)) + "+" + FloatToStr(ConstructionLoad) + ")×" + span_m);
  Sup("2", 7);
  Piece("＝" + moment_nm + " " + MomentUnitText + "･m");

  LineCursor += Pitch();

  // σ = Mmax / sZe = M / Z × 10³/10³ = σ ≦ F
  LineCursor += Pitch();
  StartFormulaRow(" ");
  SymbolFraction(" Ｍmax ", "   sＺe ");
  Piece("＝");
  ValueFraction(" " + moment_nm + " ", " " + FloatToStr(DeckModulus) + " ");
  Piece("×");
  PowerOfTenFraction("3", "3");
  StressResult(ConstructionStress);

  if (CantileverSpan > 0) {
    DrawCantileverMomentConstruction();
    LineCursor += HalfPitch();
    SetFontSize(BaseFontSize);
  }

  LineCursor += HalfPitch();
  LineCursor += Pitch();
  DrawAt(10, "2)たわみ");

  // δmax = C･w W_TL･Lw⁴ / (k sE･sI) = numbers × 10⁹/10⁴
  LineCursor += Pitch();
  StartFormulaRow("δmax＝Ｃ");
  const bool simple_span = Form1->SpeedButton3->Down();
  WorkText = simple_span ? "5w" : "w";
  WorkText2 = FloatToStr(DeflectionCoefC) + (simple_span ? "×5×" : "×");
  DeflectionFormulaFraction(WorkText, "Ｌw", " " + DeflectionDenomText + "sＥ･sＩ");
  Piece("＝");
  const double load = SlabSelfWeightConstruction + ConstructionLoad;
  CentredValueFraction(
      " " + WorkText2 + FloatToStr(RoundSig(load / 100)) + "×" + span_m,
      " " + DeflectionDenomText + "×" + ModulusText() + "×10×" + FloatToStr(DeckInertia) + " ",
      [&](int x, int y) {
        DrawTextAt(x, y, " " + WorkText2 + FloatToStr(RoundSig(load)) + "×" + span_m);
        Sup("4", 7);
      },
      [](int x, int y) {
        DrawTextAt(x, y, " " + DeflectionDenomText + "×" + ModulusText() + "×10");
        Sup(ModulusExponentText, 6);
        DrawTextAt(CurX, CurY, "×" + FloatToStr(DeckInertia) + " ");
      });
  Piece("×");
  PowerOfTenFraction("9", "4");
  DeflectionResult(ConstructionDeflection, LimitDeflConstruction, "Ｌw", false);

  if (CantileverSpan > 0) {
    LineCursor += HalfPitch();
    DrawCantileverDeflectionConstruction();
    LineCursor += Pitch();
  }
}

void DrawCantileverMomentConstruction() {
  LineCursor += 2 * Pitch();
  DrawAt(10, "1A)はね出し部曲げモーメント");

  // Mc_max = 1/2 wW_TL･Lc² = 1/2 (W + Wc)×Lc² = M N･m (the slab weight unrounded here)
  LineCursor += HalfPitch();
  LineCursor += Pitch();
  StartFormulaRow(" Ｍc_max ＝");
  FractionBarFactor = OnScreen() ? 0.4 : 0.5;
  const std::string moment_nm = FloatToStr(RoundSig(CantileverConstructionMoment * 1000));
  SymbolFraction(" 1 ", " 2", TightDrop());
  Piece("wＷ");
  Sub("TL");
  Piece("･Ｌc");
  Sup(" 2", 7);
  Piece("＝");
  SymbolFraction(" 1 ", " 2", TightDrop());
  Piece("(" + FloatToStr(SlabSelfWeightConstruction) + "+" + FloatToStr(ConstructionLoad) + ")×" +
        FloatToStr(CantileverSpan / 100));
  Sup("2", 7);
  Piece("＝" + moment_nm + " " + MomentUnitText + "･m");

  LineCursor += Pitch();
  LineCursor += Pitch();
  StartFormulaRow(" ");
  SymbolFraction(" Ｍ_Cmax ", "   sＺe ");
  Piece("＝");
  ValueFraction(" " + moment_nm + " ", " " + FloatToStr(DeckModulus) + " ");
  Piece("×");
  PowerOfTenFraction("3", "3");
  // The stress is judged with the four figures it is printed with.
  StressResult(RoundSig4(CantileverConstructionStress * 1000));
}

void DrawCantileverDeflectionConstruction() {
  LineCursor += HalfPitch();
  LineCursor += Pitch();
  DrawAt(10, "2A)はね出し部たわみ");

  LineCursor = static_cast<int>(std::trunc(LineCursor + 1.5 * Pitch()));
  StartFormulaRow("δmax＝Ｃ");
  WorkText = "w";
  WorkText2 = FloatToStr(DeflectionCoefCw) + "×";
  DeflectionFormulaFraction(WorkText, "Ｌc", " 8･sＥ･sＩ");
  Piece("＝");
  // Neither load is rounded here.
  const double load = SlabSelfWeightConstruction + ConstructionLoad;
  const std::string span_m = FloatToStr(CantileverSpan / 100);
  InlineDyMm = OnScreen() ? 1.0 : 0.0;
  CentredValueFraction(
      " " + WorkText2 + FloatToStr(load / 100) + "×" + span_m,
      " 8×" + ModulusText() + "×10×" + FloatToStr(DeckInertia) + " ",
      [&](int x, int y) {
        DrawTextAt(x, y, " " + WorkText2 + FloatToStr(load) + "×" + span_m);
        Sup("4", 7);
      },
      [](int x, int y) {
        DrawTextAt(x, y, " 8×" + ModulusText() + "×10");
        SetFontSize(7);
        DrawTextAt(PenX(), y - MmToPx(InlineDyMm), ModulusExponentText);
        SetFontSize(BaseFontSize);
        DrawTextAt(PenX(), y, "×" + FloatToStr(DeckInertia) + " ");
      });
  Piece("×");
  PowerOfTenFraction("9", "4");
  DeflectionResult(CantileverConstructionDeflection, LimitDeflCantileverConstruction, "Ｌc", true);
}
