// "スラブと梁の接合": whether the connections between the slab and the beams are close enough to pass
// the in-plane shear into the beams. Headed studs: the number of studs that carries the ultimate shear
// of the concrete section, N = Fs·Ac/q, and the spacing G = L/N. Plug welds and shot pins: the
// spacing at which the connections carry the floor's shear, G = L·q/Q. The spacing G is judged against
// the pitch entered; a spacing equal to the pitch passes.
#include <cmath>
#include <string>

#include "engine/shown_design.h"
#include "engine/calc_input.h"
#include "engine/horizontal_values.h"
#include "engine/rounding.h"
#include "horizontal/block_typesetting.h"
#include "horizontal/blocks.h"
#include "horizontal/sheet_flags.h"
#include "platform/text.h"
#include "sheet/formula.h"
#include "sheet/output.h"
#include "sheet/verdict.h"

using namespace hsheet;

namespace {

struct Direction {
  const char* axis;  // "x" or "y"
  const char* label;  // "Ｘ" or "Ｙ"
  int span;
  int area;
  double rawCount;
  int count;
  double spacing;
  int pitch;
};

// Gx ≧ Px mm and its verdict, at the pen.
void DrawSpacingVerdict(const Direction& d) {
  const bool failed = !(d.spacing >= d.pitch);
  formula::Piece(ComparisonText(failed, " ≧P", " ＜P") + d.axis + "＝" + FloatToStr(d.pitch) + "mm");
  Verdict(failed, ConnectionSpacingNG);
}

// Plug welds and shot pins: Gx = Lx･q/Q = Lx × q × 10³ / (Q × 10³) = Gx on one line.
void DrawWeldSpacing(const Direction& d) {
  StartLine(15, std::string(" ") + d.label + "方向間隔[G" + d.axis + "]  ");
  const FractionEnds symbols = Fraction(std::string("   Ｌ") + d.axis + "･ｑ   ", "     Ｑ");
  PieceAt(symbols.right, "＝");
  const FractionEnds numbers =
      Fraction(" " + FloatToStr(d.span) + "×" + FloatToStr(ConnectorStrength) + "×10", " " + FloatToStr(InPlaneShearForce / 1000) + "×10",
               "3", DenominatorPlace{true, 0}, "3");
  PieceAt(numbers.right, "＝" + FloatToStr(d.spacing));
  DrawSpacingVerdict(d);
}

// Headed studs: Nx = Fs･Ac(x) / q = … → N本, then on a line of its own Gx = Lx/Nx = Gx.
void DrawStudSpacing(const Direction& d, bool twoPerPlace) {
  StartLine(15, std::string(" ") + d.label + "方向 必要本数 [N" + d.axis + "]  ");
  const FractionEnds symbols = Fraction(std::string("Fs･Ac(") + d.axis + ")", twoPerPlace ? "   2･ｑ  " : "    ｑ  ");
  PieceAt(symbols.right, "＝");
  const std::string q = FloatToStr(ConnectorStrength) + "×10";
  // The denominator of studs sits a little further left on screen than on paper.
  const FractionEnds numbers = Fraction("  " + FloatToStr(ConcreteUltimateShear) + "×" + FloatToStr(d.area) + "  ",
                                        twoPerPlace ? "2×" + q : q, "", DenominatorPlace{true, OnScreen() ? 2 : -1}, "3");
  PieceAt(numbers.right, "＝" + FloatToStr(RoundSig4(d.rawCount)) + (twoPerPlace ? " → 2×" : " → ") + IntToStr(d.count) + "本");

  if (OnScreen())
    LineCursor += LinePitch;
  else
    LineCursor = static_cast<int>(std::trunc(LinePitch * 1.2 + LineCursor));
  formula::NewLineAt(15, std::string(" 　　    　間隔 [G") + d.axis + "]  ");
  TrackPen();
  CurX += MmToPx(15);
  BaselineY = CurY;
  const FractionEnds symbolsG = Fraction(std::string("Ｌ") + d.axis, std::string("Ｎ") + d.axis);
  PieceAt(symbolsG.right, "＝");
  const FractionEnds numbersG = Fraction(FloatToStr(d.span), IntToStr(d.count), "", DenominatorPlace{true, 0});
  PieceAt(numbersG.right, "＝" + FloatToStr(d.spacing));
  DrawSpacingVerdict(d);
}

const char* Title(int connection) {
  switch (connection) {
    case 0:
      return "3)スラブと梁の接合(焼抜き栓溶接 接合間隔の検討)";
    case 1:
      return "2)スラブと梁の接合(頭付きスタッド 接合間隔の検討)";
    default:
      return "2)スラブと梁の接合(打込み鋲 接合間隔の検討)";
  }
}

}  // namespace

void DrawSlabBeamConnectionCheck() {
  const int connection = ShownDesign.ConnectionIndex;
  const bool studs = connection == 1;
  formula::NewLineAt(10, Title(connection));
  if (studs) {
    // The ultimate shear strength of the concrete, with the Fc 24 form for the highest strength.
    StartLine(15, "コンクリートの終局せん断強度 Fs ＝");
    formula::Piece((ShownDesign.FcIndex == 2 ? "(0.49+Fc/100.0)×3＝" : "Fc/10＝") + FloatToStr(ConcreteUltimateShear) +
          "N/mm");
    formula::Sup("2", 6);
  }
  LineCursor += OnScreen() ? LinePitch / 3 : 2 * LinePitch / 3;

  const Direction directions[] = {
      {"x", "Ｘ", GirderSpanX, ShearAreaX, StudCountRawX, StudCountX, MaxConnectorSpacingX, LimitSpacingX},
      {"y", "Ｙ", GirderSpanY, ShearAreaY, StudCountRawY, StudCountY, MaxConnectorSpacingY, LimitSpacingY},
  };
  const bool twoPerPlace = ShownDesign.TwoStudsPerPlace;
  for (const Direction& d : directions) {
    if (&d != &directions[0]) LineCursor += LinePitch;
    if (studs)
      DrawStudSpacing(d, twoPerPlace);
    else
      DrawWeldSpacing(d);
  }
  SectionEndCursor = static_cast<int>(std::trunc(LinePitch * 0.5 + LineCursor));
}
