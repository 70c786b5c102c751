#include "vertical/deflection_rebar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/form1.h"
#include "engine/calc_input.h"
#include "engine/rounding.h"
#include "engine/shared_state.h"
#include "engine/vertical_values.h"
#include "platform/text.h"
#include "sheet/closing.h"
#include "sheet/formula.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/verdict.h"
#include "vertical/vertical_sheet.h"

using namespace formula;

namespace {

bool HeadedStuds() { return Form1->HeadedStudsChosen(); }
bool Shoring() { return Form1->RadioButton6->Checked(); }

// "δ" with a small κ set under it, "＝", and the row's baseline from the pen after it.
void StartCreepDeflectionRow(const std::string& symbol) {
  LineCursor += Pitch();
  DrawAt(15, symbol);
  DrawLoweredText("κ", 6, BaseFontSize);
  DrawTextAt(CurX, LineY(), "＝");
  TrackPen();
  FractionLeftX = CurX;
  BaselineY = CurY;
}

// The numerator of a symbol fraction whose pieces lie on the numerator's row: text at the pen.
void NumeratorPiece(const std::string& text) {
  DrawTextAt(CurX, CurY, text);
  CurX = PenX();
}

// The numbers of the deflection, drawn from the bottom up: the denominator, then the numerator a pitch
// higher at the same x; the bar reaches the end of the longer of the two.
template <typename Denominator>
void DeflectionNumbers(const Denominator& drawDenominator, const std::string& numerator) {
  const int denominatorY = BaselineY + MmToPx(HalfPitch());
  CurX = FractionLeftX;
  CurY = denominatorY;
  drawDenominator(denominatorY);
  FractionRightX = PenX();
  DrawTextAt(FractionLeftX, denominatorY - MmToPx(Pitch()), numerator);
  Sup("4", 7);
  FractionRightX = std::max(FractionRightX, PenX());
  DrawFractionBar();
}

// "× 10⁹/10⁴", the result with its limit L/250, and the verdict: beside the result on the line of the
// last denominator when the result ends left of 160 mm, else at the judge column of the next line.
void DeflectionResult(double deflection, double limit, const std::string& spanSymbol) {
  DrawTextAt(FractionRightX, BaselineY, "×");
  TrackPen();
  BaselineY = CurY;
  PowerOfTenFraction("9", "4");

  const bool failed = !(deflection <= limit);
  const std::string value = deflection < 0.001 ? "≒ 0" : "＝" + FloatToStr(deflection);
  DrawTextAt(FractionRightX, BaselineY, value + ComparisonText(failed) + spanSymbol + "/" + LimitText250 + "=" +
                                            FormatFloat("##0.###", limit) + " mm      ");
  SetJudgeColumn(kVerticalJudgeColumn);
  RecordCheck(failed, DesignStageNG);
  // Beside the result when it ends left of 160 mm (on both devices), else on the next line.
  CurX = PenX();
  if (CurX < ColumnX(160)) {
    DrawCheckMark(CurY);
  } else {
    LineCursor += Pitch();
    DrawCheckMark(LineY());
  }
}

// δκ = κ×5·W·Ld⁴ / (384·sE·cIn/n) = numbers × 10⁹/10⁴ = δ ≦ Ld/250
void DrawDesignDeflection() {
  if (OnPaper()) EnsurePageRoom("たわみ");
  NewLineAt(10, HeadedStuds() ? "3)たわみ(変形増大係数κ=1.5)" : "4)たわみ(変形増大係数κ=1.5)");
  LineCursor += HalfPitch();

  // With shoring the slab's own weight comes onto the composite section too.
  const bool shoring = Shoring();
  StartCreepDeflectionRow("δ");
  CurY = BaselineY - MmToPx(HalfPitch());
  DrawTextAt(FractionLeftX, CurY, " κ×5･");
  CurX = PenX();
  if (shoring) DrawSubscriptText("L", BaseFontSize);
  NumeratorPiece("Ｗ");
  DrawSubscriptText(shoring ? "TL" : "LL", BaseFontSize);
  NumeratorPiece("･Ｌd");
  Sup("4", 7);
  NumeratorPiece(" ");
  FractionRightX = PenX();
  WidenBarTo(FractionLeftX + SheetCanvas->TextWidth(" 384･sＥ･cＩn/ｎ "));
  DrawFractionBar();
  DrawTextAt(FractionLeftX, BaselineY + MmToPx(HalfPitch()), " 384･sＥ･cＩn/ｎ ");

  DrawTextAt(FractionRightX, BaselineY, "＝");
  FractionLeftX = PenX();
  const double load = shoring ? SlabSelfWeight + SuperimposedLoad : SuperimposedLoad;
  DeflectionNumbers(
      [](int y) {
        DrawTextAt(FractionLeftX, y, " 384×" + FloatToStr(RoundSig4(SteelYoungModulus)) + "×10");
        Sup(ModulusExponentText, 6);
        DrawTextAt(CurX, CurY, "×" + FloatToStr(CompositeIn) + "/15 ");
      },
      "        1.5×5×" + FloatToStr(RoundSig(load)) + "×" + FloatToStr(DesignSpan / 100));
  DeflectionResult(DesignDeflection, LimitDeflDesign, "Ｌd");
}

// Pt = at / (s·S) · 100 = a / (s × t) × 100 = ratio ≧ 0.2 %
void DrawCrackRebar() {
  if (OnPaper()) EnsurePageRoom("ひび割れ防止筋");
  LineCursor += OnScreen() ? HalfPitch() : static_cast<int>(std::trunc(Pitch() * 3 / 4));

  std::string bars;
  if (CrackRebarArea == 0.71 && CrackRebarPitch == 20)
    bars = " [D10-@200 使用(аt=71m㎡)]";
  else if (CrackRebarArea == 0.71 && CrackRebarPitch == 15)
    bars = " [D10-@150 使用(аt=71m㎡)]";
  else if (CrackRebarArea == 0.28 && CrackRebarPitch == 15)
    bars = " [6φ-150x150 使用(аt=28m㎡)]";
  else
    bars = " [6φ-100x100 使用(аt=28m㎡)]";
  NewLineAt(10, (HeadedStuds() ? "4)ひび割れ防止筋" : "5)ひび割れ防止筋") + bars);
  LineCursor += HalfPitch();

  LineCursor += Pitch();
  StartFormulaRow(" Ｐt＝");
  const std::string spacing = IntToStr(CrackRebarPitch * 10);
  const int denominatorY = BaselineY + MmToPx(HalfPitch());
  FractionLeftX = CurX;
  DrawTextAt(FractionLeftX, denominatorY, spacing + "･Ｓ ");
  FractionRightX = PenX();
  LastFormulaY = SheetCanvas->PenPos().y;
  DrawTextAt(FractionLeftX, denominatorY - MmToPx(Pitch()), "  аt ");
  WidenBarTo(PenX());
  DrawFractionBar();

  DrawTextAt(FractionRightX, BaselineY, "･100＝");
  CurX = PenX();
  ValueFraction(" " + FloatToStr(CrackRebarArea * 100) + " ",
                " " + spacing + "×" + IntToStr(ConcreteThickness) + " ");

  const bool failed = !(CrackRebarRatio >= LimitCrackRebarRatio);
  DrawTextAt(FractionRightX, BaselineY,
             "×100＝" + FloatToStr(CrackRebarRatio) + ComparisonText(failed, " ≧ ", " ＜ ") + MinRebarRatioText + "％");
  DrawCheckVerdict(failed, CrackRebarNG, BaselineY, kVerticalJudgeColumn);
}

// At most one recommendation on the bars: a heavy load with φ6 bars, a slab above 125 mm, or a slab
// above 100 mm with φ6 bars.
void DrawRebarAdvice() {
  if (OnScreen()) RebarAdviceDrawn = 0;
  const char* advice = nullptr;
  if (SuperimposedLoad > 9800 && CrackRebarArea == 0.28)
    advice = "積載荷重が大きいため、鉄筋配筋を推奨します。";
  else if (ConcreteThickness > 125)
    advice = "コンクリート厚が大きいため、鉄筋の二段配筋を推奨します。";
  else if (ConcreteThickness > 100 && CrackRebarArea == 0.28)
    advice = "ひび割れの恐れがありますので、鉄筋配筋を推奨します。";
  if (advice == nullptr) return;
  LineCursor = static_cast<int>(std::trunc(LineCursor + Pitch() * 1.5));
  DrawAt(15, advice);
  RebarAdviceDrawn = 1;
}

void DrawCantileverNotes() {
  if (OnPaper()) EnsurePageRoom("注意");
  SetFontSize(9);
  LineCursor = static_cast<int>(std::trunc(LineCursor + Pitch() * 2.5));
  DrawAt(13, "注意");
  DrawAt(22, "1)はね出し側の梁はＴ型のＲＣ片持ち梁として、別途充分な補強鉄筋を配筋して下さい。");
  LineCursor = static_cast<int>(std::trunc(LineCursor + Pitch() * 1.0));
  DrawAt(22, "2)集中荷重となる壁等が配置される場合は、必ず受け梁を設けて下さい。");
  SetFontSize(BaseFontSize);
}

}  // namespace

void DrawDeflectionsAndCrackRebar() {
  DrawDesignDeflection();
  if (CantileverSpan > 0) {
    if (OnPaper()) EnsurePageRoom("はね出したわみ");
    DrawCantileverCreepDeflection();
  }
  DrawCrackRebar();
  DrawRebarAdvice();
  if (CantileverSpan > 0) DrawCantileverNotes();
}

// δcκ = κ×L W_TL·Lc⁴ / (8×sE·cIn/n) = numbers × 10⁹/10⁴ = δ ≦ Lc/250
void DrawCantileverCreepDeflection() {
  if (OnPaper()) LineCursor += Pitch();
  NewLineAt(10, HeadedStuds() ? "3A)はね出し部たわみ(変形増大係数κ=1.5)" : "4A)はね出し部たわみ(変形増大係数κ=1.5)");
  LineCursor += HalfPitch();

  StartCreepDeflectionRow("δｃ");
  CurY = BaselineY - MmToPx(HalfPitch());
  DrawTextAt(FractionLeftX, CurY, " κ×");
  CurX = PenX();
  DrawSubscriptText("L", BaseFontSize);
  NumeratorPiece("Ｗ");
  DrawSubscriptText("TL", BaseFontSize);
  NumeratorPiece("･Ｌc");
  Sup("4", 7);
  NumeratorPiece(" ");
  FractionRightX = PenX();
  WidenBarTo(FractionLeftX + SheetCanvas->TextWidth(" 8×sＥ･cＩn/ｎ "));
  DrawFractionBar();
  DrawTextAt(FractionLeftX, BaselineY + MmToPx(HalfPitch()), " 8×sＥ･cＩn/ｎ ");

  DrawTextAt(FractionRightX, BaselineY, "＝");
  FractionLeftX = PenX();
  DeflectionNumbers(
      [](int y) {
        DrawTextAt(FractionLeftX, y, " 8×" + FloatToStr(RoundSig4(SteelYoungModulus)) + "×10");
        // The exponent set by hand, a little raised on screen.
        TrackPen();
        SetFontSize(7);
        InlineDyMm = OnScreen() ? 1.0 : 0.0;
        DrawTextAt(CurX, CurY - MmToPx(InlineDyMm), ModulusExponentText);
        CurX = PenX();
        SetFontSize(BaseFontSize);
        DrawTextAt(CurX, CurY, "×" + FloatToStr(CompositeIn) + "/15 ");
      },
      "        1.5×" + FloatToStr(RoundSig(SlabSelfWeight + SuperimposedLoad)) + "×" +
          FloatToStr(CantileverSpan / 100));
  DeflectionResult(CantileverDesignDeflection, LimitDeflCantileverDesign, "Ｌc");
}
