#include "vertical/design_positive.h"

#include <cmath>
#include <string>

#include "engine/shown_design.h"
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

// The creep case: a superimposed load above 9800 N/m² with the creep check chosen.
bool CreepCase() { return SuperimposedLoad > 9800 && CreepCheckOn == 1; }

// The comparison text at the bar end, the superscript 2 of N/mm², and the verdict on the baseline.
void DesignVerdict(const std::string& comparison, bool failed) {
  DrawTextAt(FractionRightX, BaselineY, comparison);
  Sup("2", 6);
  DrawCheckVerdict(failed, DesignStageNG, BaselineY, kVerticalJudgeColumn);
}

// "×" at the bar end and 10³ over 10³.
void TimesThousand() {
  Piece("×");
  TrackPen();
  BaselineY = CurY;
  PowerOfTenFraction("3", "3");
}

// A moment row's second symbol: the load W with a left subscript L, drawn small just below the
// baseline at the bar end of the fraction before it.
void LeftSubscriptL() {
  SetFontSize(7);
  DrawTextAt(FractionRightX, BaselineY + MmToPx(OnScreen() ? 1.3 : 1.0), "L");
  CurX = PenX();
  SetFontSize(BaseFontSize);
}

// The tensile stress of the deck with four figures, or five when it lies within 1 N/mm² of F/1.5.
std::string TensionStressText() {
  const double stress = DesignTensionStress;
  const bool nearLimit = std::fabs(LimitDeckTension * 100 - stress * 100) < 100;
  return FloatToStr(nearLimit ? RoundSig5(stress) : RoundSig4(stress));
}

void DrawHeading() {
  TFont& font = SheetCanvas->Font();
  if (OnScreen()) font.SetColor(kScreenHeadingColor);
  LineCursor += Pitch() / 2;
  SetFontSize(BaseFontSize);
  LineCursor = static_cast<int>(std::trunc(Pitch() * 1.5 + LineCursor));
  DrawAt(70, "***** 設　計　時 *****");
  font.SetColor(TextColor);

  LineCursor = static_cast<int>(std::trunc(Pitch() * 0.5 + LineCursor));
  DrawAt(10, "1)正曲げモーメント");
  LineCursor += OnScreen() ? Pitch() / 4 : Pitch() / 2;

  if (ConcreteThickness > 100) {
    NewLineAt(15, "合成スラブとしての認定範囲は１００mm迄です。超過分を積載荷重として計算します。");
    LineCursor += Pitch() / 2;
  }
}

// M_TL = 1/8 ·L W_TL·Ld² = 1/8 × W × Ld² = M N·m
void DrawMomentLine(const std::string& moment) {
  LineCursor += Pitch();
  StartFormulaRow(" Ｍ");
  Sub("TL");
  Piece("＝");
  DesignSymbolFraction(" 1 ", "", "", " 8", TightDrop());
  LeftSubscriptL();
  Piece("Ｗ");
  Sub("TL");
  Piece("･Ｌd");
  Sup("2", 7);
  Piece("＝");
  DesignSymbolFraction(" 1 ", "", "", " 8", TightDrop());
  Piece("×" + FloatToStr(RoundSig(SlabSelfWeight + SuperimposedLoad)) + "×" + FloatToStr(DesignSpan / 100));
  Sup("2", 7);
  Piece("＝" + moment + " " + MomentUnitText + "･m");
  LineCursor += Pitch();
}

// 圧縮σ = M_TL / cZc = M / Zc × 10³/10³ = σc ≦ Fc/3.0=7 N/mm²
void DrawCompressionLine(const std::string& moment) {
  LineCursor += Pitch();
  StartFormulaRow(" 圧縮σ＝");
  DesignSymbolFraction(" Ｍ", "TL", "", " cＺc");
  Piece("＝");
  ValueFraction(" " + moment + " ", " " + FloatToStr(CompositeZc) + " ");
  TimesThousand();
  const bool failed = !(DesignCompStress <= LimitConcreteComp);
  DesignVerdict("＝" + FloatToStr(DesignCompStress) + ComparisonText(failed, " ≦ Ｆc/", " ＞ Ｆc/") + CompressionDivisorText +
                    "=" + FcThirdText + " " + StressUnitText,
                failed);
  LineCursor += Pitch();
}

// 引張σ = M_TL / cZt = M / Zt × 10³/10³ = σt ≦ F/1.5=156.67 N/mm²; in the creep case the modulus of
// n = 45 (n = 15 with headed studs), named under the bar.
void DrawTensionLine(const std::string& moment, bool creep) {
  LineCursor += Pitch();
  StartFormulaRow(" 引張σ＝");
  if (creep)
    DesignSymbolFraction("    Ｍ", "TL", "", ShownDesign.HeadedStuds() ? " cＺt(n=15)" : " cＺt(n=45) ", 1.0,
                         SymbolBar::ToDenominatorEnd);
  else
    DesignSymbolFraction(" Ｍ", "TL", "", " cＺt", 1.0, SymbolBar::AfterDenominator);
  Piece("＝");
  ValueFraction(" " + moment + " ", " " + FloatToStr(DesignTensionModulus) + " ", 0.5);
  TimesThousand();
  const bool failed = !(DesignTensionStress <= LimitDeckTension);
  DesignVerdict("＝" + TensionStressText() + ComparisonText(failed) + TensionLimitLabel + " " + StressUnitText2,
                failed);
  LineCursor += Pitch();
}

// The creep case: the dead and live load moments and the stress at the deck's bottom edge,
// σ = M_DL / Zte + M_LL / cZt ≦ 185 N/mm².
void DrawCreepBlock() {
  const std::string deadMoment = FloatToStr(RoundSig4(CreepDeadMoment * 1000));
  const std::string liveMoment = FloatToStr(RoundSig4(CreepLiveMoment * 1000));
  const std::string creepModulus = ShownDesign.HeadedStuds() ? " cＺt(n=15)" : " cＺt(n=45) ";

  NewLineAt(15, "デッキプレート下縁の最大応力度");
  LineCursor += Pitch() / 2;

  // M_DL = k W_DL·Ld² = M N·m, the coefficient of the support type drawn from the bottom up;
  // M_LL = 1/8 W_LL·Ld² = M N·m on the same line.
  LineCursor += Pitch();
  StartFormulaRow(" Ｍ");
  Sub("DL");
  Piece("＝");
  DenominatorFirstFraction(CreepDeadCoefNumText, CreepDeadCoefDenText);
  Piece("Ｗ");
  Sub("DL");
  Piece("･Ｌd");
  Sup("2", 7);
  Piece("＝" + deadMoment + " " + MomentUnitText + "･m");
  DrawAt(90, " Ｍ");
  TrackPen();
  BaselineY = CurY;
  Sub("LL");
  Piece("＝");
  DesignSymbolFraction(" 1 ", "", "", " 8");
  Piece("Ｗ");
  Sub("LL");
  Piece("･Ｌd");
  Sup("2", 7);
  Piece("＝" + liveMoment + " " + MomentUnitText + "･m");
  LineCursor += Pitch();

  LineCursor += Pitch();
  StartFormulaRow(" ");
  DesignSymbolFraction(" Ｍ", "DL", "", " Ｚte");
  Piece("＋");
  DesignSymbolFraction("     Ｍ", "LL", " ", creepModulus, 1.0, SymbolBar::ToDenominatorEnd);
  Piece("＝");
  ValueFraction(" " + deadMoment + " ", " " + FloatToStr(DeckModulusBottom) + " ");
  TimesThousand();
  Piece("＋");
  ValueFraction(" " + liveMoment + " ", " " + FloatToStr(DesignTensionModulus) + " ");
  TimesThousand();
  const bool failed = !(CreepBottomStress <= 185);
  DesignVerdict("＝" + FloatToStr(RoundSig4(CreepBottomStress)) + ComparisonText(failed) + "185 " + StressUnitText2,
                failed);
  LineCursor += Pitch();
}

}  // namespace

void DrawDesignStagePositiveMoment() {
  DrawHeading();
  const std::string moment = FloatToStr(DesignMoment);
  const bool creep = CreepCase();
  DrawMomentLine(moment);
  DrawCompressionLine(moment);
  DrawTensionLine(moment, creep);
  if (creep) DrawCreepBlock();
}
