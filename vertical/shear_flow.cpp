#include "vertical/shear_flow.h"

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
#include "sheet/pages.h"
#include "sheet/verdict.h"
#include "vertical/vertical_sheet.h"

using namespace formula;

namespace {

// The modular ratio 3n of the n = 45 section: a small "3" at the pen, 0.8 mm below the line y.
void SmallThree(int lineY) {
  InlineDyMm = 0.8;
  SetFontSize(8);
  DrawTextAt(PenX(), lineY + MmToPx(InlineDyMm), "3");
  SetFontSize(BaseFontSize);
}

// cS3n over cI3n, the "3" set small below each line; the bar as long as the wider of the two.
void ThreeNFraction() {
  FractionLeftX = CurX;
  const int numeratorY = BaselineY - MmToPx(HalfPitch());
  DrawTextAt(FractionLeftX, numeratorY, " cＳ");
  SmallThree(numeratorY);
  DrawTextAt(PenX(), numeratorY, "n ");
  FractionRightX = PenX();
  const int denominatorY = numeratorY + MmToPx(Pitch());
  DrawTextAt(FractionLeftX, denominatorY, "  cＩ");
  SmallThree(denominatorY);
  DrawTextAt(PenX(), denominatorY, "n ");
  WidenBarTo(PenX());
  EndFraction();
}

// "S/I × 10³/10⁴" of a section: the value fraction of its two properties and the powers of ten.
void SectionFactor(double firstMoment, double inertia) {
  ValueFraction(" " + FloatToStr(firstMoment) + " ", " " + FloatToStr(inertia) + " ");
  Piece("×");
  PowerOfTenFraction("3", "4");
}

// Q_L = ½ W_LL·Ld = ½ × W × Ld = Q N
void DrawInterfaceShearRow() {
  LineCursor += HalfPitch();
  LineCursor += Pitch();
  StartFormulaRow(" ");
  Piece("Ｑ");
  Sub("L");
  Piece("＝");
  DenominatorFirstFraction(" 1", " 2 ");
  Piece("Ｗ");
  Sub("LL");
  Piece("･Ｌd");
  Piece("＝");
  DenominatorFirstFraction(" 1", " 2 ");
  Piece("×" + FloatToStr(RoundSig(SuperimposedLoad)) + "×" + FloatToStr(DesignSpan / 100));
  Piece("＝" + FloatToStr(RoundSigWide(InterfaceShearForce)) + " " + ForceUnitText);
}

// τ = Q_L·cSn/cIn; returns the value text.
std::string DrawUnshoredShearFlowRow() {
  LineCursor += Pitch();
  StartFormulaRow(" Ｑ");
  Sub("L");
  SymbolFraction(" cＳn ", "  cＩn");
  Piece("＝" + FloatToStr(RoundSigWide(InterfaceShearForce)) + "×");
  SectionFactor(CompositeSn, CompositeIn);
  return "＝" + FloatToStr(InterfaceShearFlow);
}

// V = ⅝ W_DL·Ld, Q_w = ½ V; then τ = Q_w·cS3n/cI3n + Q_L·cSn/cIn; returns the value text.
std::string DrawShoredShearFlowRows() {
  const std::string halfReaction = FloatToStr(RoundSig4(ShoringReaction / 2));
  LineCursor += HalfPitch();
  LineCursor += HalfPitch();
  StartFormulaRow("支保工の反力 Ｖ＝");
  SymbolFraction(" 5 ", " 8 ");
  Piece("Ｗ");
  Sub("DL");
  Piece("･Ｌd＝");
  SymbolFraction(" 5 ", " 8 ");
  Piece("×" + FloatToStr(RoundSig(SlabSelfWeight)) + "×" + FloatToStr(DesignSpan / 100) + "＝" +
        FloatToStr(RoundSig4(ShoringReaction)) + ForceUnitText + " ,");
  // Q_w starts a formula of its own on the same row.
  DrawTextAtPen(" Ｑw＝");
  BaselineY = CurY;
  SymbolFraction(" 1 ", " 2");
  Piece("Ｖ＝" + halfReaction + ForceUnitText);

  LineCursor += Pitch();

  LineCursor += Pitch();
  StartFormulaRow(" Ｑ");
  Sub("w");
  Piece("･");
  ThreeNFraction();
  Piece(" + Ｑ");
  Sub("L");
  Piece("･");
  ValueFraction(" cＳn ", " cＩn ");
  Piece("＝" + halfReaction + "×");
  SectionFactor(CompositeSn45, CompositeIn45);
  Piece(" +" + FloatToStr(RoundSigWide(InterfaceShearForce)) + "×");
  SectionFactor(CompositeSn, CompositeIn);
  return "＝" + FloatToStr(RoundSig5(InterfaceShearFlow));
}

}  // namespace

void DrawShearFlowAtConnectors() {
  if (OnPaper()) EnsurePageRoom("ずれ止め");
  LineCursor += HalfPitch();
  SetFontSize(BaseFontSize);
  if (Form1->HeadedStudsChosen())
    LineCursor += HalfPitch();
  else
    DrawShearConnectorCheck();
}

void DrawShearConnectorCheck() {
  LineCursor += Pitch();
  DrawAt(10, "3)ずれ止めのせん断力");
  DrawInterfaceShearRow();
  LineCursor += Pitch();

  const bool shoring = !Form1->RadioButton5->Checked();
  const std::string value = shoring ? DrawShoredShearFlowRows() : DrawUnshoredShearFlowRow();

  const bool failed = !(InterfaceShearFlow <= ConnectorAllowableShear);
  const std::string text = value + ComparisonText(failed, " ≦τa", " ＞τa") + "=" + FloatToStr(ConnectorAllowableShear) + " " +
                           ForceUnitText + "/mm/m";
  SetJudgeColumn(kVerticalJudgeColumn);
  RecordCheck(failed, DesignStageNG);
  // On paper a text that would pass the frame's right edge takes a row of its own as well.
  const bool passesFrame = OnPaper() && FractionRightX + ShownWidth(text) > PaperFrameRight();
  if ((shoring && OnScreen()) || passesFrame) {
    // The long shored formula leaves no room: value and limit on a row of their own.
    LineCursor = static_cast<int>(std::trunc(LineCursor + 1.5 * Pitch()));
    DrawTextAt(ColumnX(JudgeColumn - 65), LineY(), text);
    DrawCheckMark(LineY());
  } else {
    DrawTextAt(FractionRightX, BaselineY, text);
    if (PenX() < ColumnX(JudgeColumn)) {
      DrawCheckMark(BaselineY);
      LineCursor += Pitch();
    } else {
      LineCursor += Pitch();
      DrawCheckMark(LineY());
    }
  }
}
