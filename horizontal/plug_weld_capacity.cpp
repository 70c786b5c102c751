// "1)焼抜き栓溶接 水平せん断耐力": the allowable horizontal shear of the composite slab with
// burn-through plug welds, the sum of the weld share q1, the concrete share q2' and the deck share
// q2'', judged against the larger design shear Qd = max(Ci·W_F·Lx/2, Ci·W_F·Ly/2). A capacity equal
// to Qd passes.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/calc_input.h"
#include "engine/horizontal_values.h"
#include "engine/shared_state.h"
#include "horizontal/block_typesetting.h"
#include "horizontal/blocks.h"
#include "horizontal/sheet_flags.h"
#include "platform/text.h"
#include "sheet/formula.h"
#include "sheet/output.h"
#include "sheet/verdict.h"

using namespace hsheet;

namespace {

int SmallGap() { return OnScreen() ? LinePitch / 2 : LinePitch * 2 / 3; }

}  // namespace

void DrawPlugWeldCapacity() {
  const bool screen = OnScreen();

  // Design shears of the two directions and the larger one.
  StartLine(15, "Ｘ方向 Ｑdx＝Ｃi･Ｗ");
  formula::Sub("F");
  formula::Piece("･Ｌx/2＝" + FloatToStr(DesignShearX) + " N/m");
  StartLine(15, "Ｙ方向 Ｑdy＝Ｃi･Ｗ");
  formula::Sub("F");
  formula::Piece("･Ｌy/2＝" + FloatToStr(DesignShearY) + " N/m");
  DrawAtOrAfterPen(95, "  Ｑd＝max〔Ｑdx, Ｑdy〕＝" + FloatToStr(DesignShear) + " N/m");
  LineCursor += SmallGap();

  // The weld constants and q1 = 161･Zw･t･100 / b･Ld.
  LineCursor = static_cast<int>(std::trunc(LineCursor + LinePitch * 1.3));
  formula::DrawAt(15, "   Ｚw＝" + FloatToStr(PlugWeldZw) + ", d＝540, t＝" + FloatToStr(PlateThicknessCode / 10.0) +
                 ", ｂ＝600, S'＝" + FloatToStr(PlugWeldConcreteDepth));
  TrackPen();
  BaselineY = CurY;
  DrawAtOrAfterPen(screen ? 110 : 90, "ｑ");
  TrackPen();
  formula::Sub("1");
  formula::Piece("＝");
  const FractionEnds q1 = Fraction(" 161･Ｚw･ｔ･100 ", "       b･Ｌd");
  PieceAt(q1.right, "＝" + FloatToStr(PlugWeldQ1) + " N/m");
  LineCursor += SmallGap();

  // q2' = 0.551･S'･√γ³･Fc and q2'' = 1470√(10･b/d･t).
  StartLine(15, "   ｑ");
  formula::Sub("2");
  formula::Piece("'＝0.551･Ｓ'･");
  // √(γ³･Fc): γ right after the sign, its exponent where it is set for the sign or after γ, whichever
  // is further, and the vinculum on over "･Ｆc".
  const RootSign sign = DrawRootSign();
  DrawTextAt(sign.end, BaselineY, "γ");
  const int gammaEnd = formula::PenX();
  SetFontSize(6);
  // The exponent stays under the vinculum: where its raised place would put its ink on the bar, it
  // comes down to one pixel clear below the bar.
  const RootShape shape = screen ? RootShape{2.5, 0, 9.5} : RootShape{1, -0.05, 8.5};
  const int barY = BaselineY + MmToPx(shape.barDrop);
  const TRect exponentInk = SheetCanvas->TextInk("3");
  const int exponentY = std::max(BaselineY - MmToPx(screen ? 0.6 : -0.3),
                                 barY + (SheetCanvas->Pen().Width() + 1) / 2 + 2 - exponentInk.Top);
  DrawTextAt(std::max(sign.end + MmToPx(screen ? 1.0 : 1.3), gammaEnd), exponentY, "3");
  SetFontSize(BaseFontSize);
  CurX = formula::PenX();
  const std::string tail = "･Ｆc＝" + FloatToStr(PlugWeldQ2) + " N/m";
  DrawVinculum(sign, shape, RadicandEnd(CurX, tail));
  formula::Piece(tail);
  DrawAtOrAfterPen(screen ? 100 : 80, "ｑ");
  TrackPen();
  formula::Sub("2");
  formula::Piece("''＝1470");
  Root("10･ｂ/ｄ･ｔ＝ " + FloatToStr(PlugWeldQ3) + " N/m", screen ? RootShape{2.5, 0, 16.5} : RootShape{1, 0.05, 13});

  // q1 + q2' + q2'' ≧ Qd
  StartLine(15, "合成スラブの許容水平せん断耐力  ｑ");
  formula::Sub("1");
  formula::Piece("+ｑ");
  formula::Sub("2");
  formula::Piece("'+ｑ");
  formula::Sub("2");
  formula::Piece("''＝" + FloatToStr(PlugWeldCapacity) + " N/m");
  const bool failed = !(PlugWeldCapacity >= DesignShear);
  formula::Piece(ComparisonText(failed, " ≧Ｑd＝", " ＜Ｑd＝") + FloatToStr(DesignShear) + "N/m");
  Verdict(failed, PlugWeldShearNG);
}
