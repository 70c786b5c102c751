#include "vertical/design_negative.h"

#include <cmath>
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

void DrawDesignVerdict(bool failed, int y) { DrawCheckVerdict(failed, DesignStageNG, y, kVerticalJudgeColumn); }

// "×" at the bar end and 10³ over 10³.
void TimesThousand() {
  Piece("×");
  TrackPen();
  BaselineY = CurY;
  PowerOfTenFraction("3", "3");
}

// "＝σ ≦ c√Fc＝limit N/mm²" at the bar end, the root drawn by hand (sign, radicand and vinculum), and
// the verdict. Stress and limit are rounded alike: five figures when within 0.1 N/mm² of each other.
void RootLimitResult(const std::string& coefficient, double stress, double limit) {
  const bool nearLimit = std::fabs(limit * 1000 - stress * 1000) < 100;
  const auto figures = nearLimit ? RoundSig5 : RoundSig4;
  const bool failed = !(stress <= limit);

  DrawTextAt(FractionRightX, BaselineY, "＝" + FloatToStr(figures(stress)) + ComparisonText(failed) + coefficient);
  CurX = PenX();
  DrawTextAt(CurX, BaselineY - MmToPx(OnScreen() ? 0.4 : 0.2), RootSignText);
  AlignX = PenX();
  const int radicandX = RadicandX(AlignX - MmToPx(1.5));
  const int barEnd = RootBarEnd(AlignX + MmToPx(OnScreen() ? 3.5 : 2.3), radicandX, FcSymbolText);
  DrawTextAt(radicandX, BaselineY, FcSymbolText + "＝" + FloatToStr(figures(limit)) + " " + StressUnitText);
  Sup("2", 6);
  DrawLine(AlignX - MmToPx(OnScreen() ? 2.5 : 1.7), BaselineY, barEnd, BaselineY);
  DrawDesignVerdict(failed, BaselineY);
}

// The moment row of Me or Mc: "<label> 1/k ·L W_<load>·L<span>² = 1/k × W × L² = M N·m".
void MomentRow(const std::string& label, const std::string& numerator, const std::string& denominator,
               bool leftSubscript, const std::string& load, const std::string& span, const std::string& loadText,
               const std::string& spanText, const std::string& moment) {
  LineCursor += Pitch();
  StartFormulaRow(label);
  StackedFraction(numerator, denominator);
  if (leftSubscript) DrawSubscriptText("L", BaseFontSize);
  Piece("Ｗ");
  Sub(load);
  Piece("･" + span);
  Sup("2", 7);
  Piece("＝");
  DenominatorFirstFraction(numerator, denominator);
  Piece("×" + loadText + "×" + spanText);
  Sup("2", 7);
  Piece("＝" + moment + " " + MomentUnitText + "･m");
}

// The stress row: "M / eZt = M / eZt × 10³/10³" followed by the root limit.
void StressRow(const std::string& symbol, const std::string& moment, const std::string& coefficient, double stress,
               double limit) {
  LineCursor += Pitch();
  StartFormulaRow(" ");
  DesignSymbolFraction(symbol, "", "", " eＺt");
  Piece("＝");
  ValueFraction(" " + moment + " ", " " + FloatToStr(CompositeEZt) + " ");
  TimesThousand();
  RootLimitResult(coefficient, stress, limit);
}

}  // namespace

void DrawDesignStageNegativeMoment() {
  NewLineAt(10, "2)負曲げモーメント");
  LineCursor += Pitch() / 2;

  // With shoring the whole load W_TL rests on the continuous slab; without, only W_LL.
  const bool shoring = Form1->RadioButton6->Checked();
  const std::string moment = FloatToStr(RoundSigWide(NegativeMoment));
  MomentRow(" Ｍe ＝", "  1", " 12 ", shoring, shoring ? "TL" : "LL", "Ｌd", FloatToStr(RoundSig(NegativeMomentLoad)),
            FloatToStr(DesignSpan / 100), moment);
  LineCursor += Pitch();
  StressRow("  Ｍe  ", moment, NegMomentCoefText, NegativeMomentStress, LimitConcreteTension);

  if (CantileverSpan > 0) DrawCantileverMomentDesign();
}

void DrawCantileverMomentDesign() {
  LineCursor += 2 * Pitch();
  DrawAt(10, "2A)はね出し部曲げモーメント");
  LineCursor += Pitch() / 2;

  const std::string moment = FloatToStr(RoundSigWide(CantileverDesignMoment));
  MomentRow(" Ｍc ＝", " 1", " 2 ", true, "TL", "Ｌc", FloatToStr(RoundSig(SlabSelfWeight + SuperimposedLoad)),
            FloatToStr(CantileverSpan / 100), moment);
  LineCursor += Pitch();
  StressRow("  Ｍc  ", moment, "0.12", CantileverDesignStress, LimitCantileverTension);

  // Mc against the inner span's Me, one and a half pitches below the stress row, by pixel offset.
  TrackPen();
  CurY += MmToPx(Pitch() * 1.5);
  const bool exceeds = CantileverMomentExceedsMe == 1;
  std::string note;
  if (exceeds) {
    note = "※ Ｍc>Ｍe [支持縁の負曲げモーメントが内側スパンの負曲げモーメントより大]";
  } else {
    for (int i = 0; i < 31; ++i) note += "　";
    note += " ※ Ｍc≦Ｍe   ";
    for (int i = 0; i < 3; ++i) note += "　";
  }
  DrawTextAt(ColumnX(15), CurY, note);
  DrawDesignVerdict(exceeds, CurY);
  LineCursor += Pitch();
}
