// "面内せん断力": the floor as a rigid diaphragm. The seismic shear of the floor Q = ½·Ci·W_F·Lx·Ly
// is carried by the slab section above the deck ribs, Ac = S·L in each direction; each shear stress
// τ = Q/Ac is judged against the allowable in-plane shear Fs. The connection of the slab to the
// beams follows in the same call.
#include <cmath>
#include <string>

#include "engine/shown_design.h"
#include "engine/calc_input.h"
#include "engine/horizontal_values.h"
#include "horizontal/block_typesetting.h"
#include "horizontal/blocks.h"
#include "horizontal/sheet_flags.h"
#include "platform/text.h"
#include "sheet/formula.h"
#include "sheet/output.h"
#include "sheet/verdict.h"

using namespace hsheet;

namespace {

// The small gap after the title and after the Q line.
int TitleGap() { return OnScreen() ? LinePitch / 3 : LinePitch / 2; }

// Q = 1/2･Ci･W_F･Lx･Ly = 1/2 × Ci × W_F × Lx × Ly = Q kN (spans in m).
void DrawShearForceLine() {
  StartLine(15, " Ｑ＝");
  FractionEnds half = Fraction(" 1 ", " 2 ");
  PieceAt(half.afterDenominator, "･Ｃi･Ｗ");
  formula::Sub("F");
  formula::Piece("･Ｌx･Ｌy＝ ");
  half = Fraction(" 1 ", " 2 ");
  PieceAt(half.afterDenominator, "×" + FloatToStr(StoreyShearCoef) + "×" + FloatToStr(SeismicFloorWeight) + "×" +
                                     FloatToStr(GirderSpanX / 1000.0) + "×" + FloatToStr(GirderSpanY / 1000.0) + "＝" +
                                     FloatToStr(InPlaneShearForce / 1000) + " kN");
}

// Ac(x) = S･Lx = S × Lx = Ac mm²
void DrawAreaLine(const char* axis, int span, int area) {
  StartLine(15, std::string(" Ａc(") + axis + ")＝Ｓ･Ｌ" + axis + "＝" + FloatToStr(CompositeThickness) + "×" +
                    FloatToStr(span) + "＝" + FloatToStr(area) + " mm");
  formula::Sup("2", 6);
}

// τx = Q/Ac(x) = Q/Ac = τ ≦ Fs N/mm² and its verdict; the stress equal to Fs passes.
void DrawStressLine(const char* axis, int area, double stress) {
  StartLine(15, std::string(" τ") + axis + "＝");
  const FractionEnds symbols = Fraction("  Ｑ  ", std::string("Ａc(") + axis + ")");
  PieceAt(symbols.afterDenominator, "＝");
  const FractionEnds numbers = Fraction("  " + FloatToStr(InPlaneShearForce) + "  ", " " + FloatToStr(area));
  PieceAt(numbers.right, "＝" + FloatToStr(stress));
  const bool failed = !(stress <= LimitInPlaneShear);
  formula::Piece(ComparisonText(failed, " ≦Ｆs＝", " ＞Ｆs＝") + FloatToStr(LimitInPlaneShear) + "N/mm");
  formula::Sup("2", 6);
  Verdict(failed, InPlaneShearNG);
}

}  // namespace

void DrawInPlaneShearCheck() {
  // With plug welds the weld capacity is section 1 of the calculation part.
  formula::NewLineAt(10, ShownDesign.PlugWelds() ? "2)面内せん断力" : "1)面内せん断力");
  LineCursor += TitleGap();
  DrawShearForceLine();
  LineCursor += TitleGap();

  DrawAreaLine("x", GirderSpanX, ShearAreaX);
  DrawAreaLine("y", GirderSpanY, ShearAreaY);
  LineCursor += OnScreen() ? LinePitch / 2 : 2 * LinePitch / 3;

  DrawStressLine("x", ShearAreaX, InPlaneShearStressX);
  LineCursor += LinePitch;
  DrawStressLine("y", ShearAreaY, InPlaneShearStressY);
  if (OnScreen())
    LineCursor += LinePitch;
  else
    LineCursor = static_cast<int>(std::trunc(LinePitch * 1.5 + LineCursor));

  DrawSlabBeamConnectionCheck();
}
