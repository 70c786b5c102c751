// Headed studs against the shear that one frame transfers: the admissible stud spacing
// q/(S·Fc/10) against the pitches of both directions, and the allowable shear of the concrete slab
// along each outer frame, Qi = (1/3)·(Fc/10)·S·Lt, against the frame's reaction. The reactions are
// compared as computed and printed as whole kN; a capacity equal to the reaction passes.
#include <cmath>
#include <string>

#include "engine/shown_design.h"
#include "engine/calc_input.h"
#include "engine/frame_reactions.h"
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

std::string Metres(int mm) { return FloatToStr(mm / 1000.0); }

// The one admissible spacing against both pitches, in metres; only the directions that exceed it
// are named.
void DrawSpacingVerdict() {
  const double a = JointSpacingX / 1000.0;
  const double b = JointSpacingY / 1000.0;
  const double g = MaxConnectorSpacingX;
  const bool xFails = a > g;
  const bool yFails = b > g;
  std::string text = " ≧ Px, Py";
  if (xFails && yFails)
    text = " ＜ Px, Py";
  else if (xFails)
    text = " ＜ Px＝" + FloatToStr(a) + "m";
  else if (yFails)
    text = " ＜ Py＝" + FloatToStr(b) + "m";
  formula::Piece(text);
  Verdict(xFails || yFails, StudSpacingNG);
}

// One direction of the slab: the heading, Qi = (1/3)･(Fc/10)･S･Lt with its numbers under the first
// "＝" on screen or after the symbols on paper, and the verdict against the reaction.
void DrawSlabDirection(const char* heading, const char* beam, const char* label, const char* distanceSymbol, int distance,
                       double capacity, const char* reaction, double value, int& flag) {
  formula::DrawAt(15, std::string(heading) + (OnScreen() ? "" : beam));
  StartLine(20, label);
  AlignX = CurX;
  formula::Piece(std::string("＝(1/3)・(Fc/10)・S・") + distanceSymbol);
  const std::string numbers = "＝(1/3)×(" + FloatToStr(ConcreteFc) + "/10)×" + FloatToStr(CompositeThickness) + "×" +
                              Metres(distance) + " ＝" + FloatToStr(capacity) + " kN";
  const bool failed = !(capacity >= value);
  const std::string comparison = ComparisonText(failed, " ≧", " ＜") + reaction + "＝" + FormatFloat("#####0", value) + " kN";
  NumbersAfterSymbols(numbers, comparison);
  formula::Piece(comparison);
  Verdict(failed, flag);
}

}  // namespace

void DrawStudSpacingCheck() {
  SkipPitches(1.5);
  formula::DrawAt(10, "1)接合間隔の確認");
  SkipPitches(1.2);
  formula::DrawAt(15, "デッキプレート長手方向 Px=" + Metres(JointSpacingX) + " m   デッキプレート直交方向 Py=" +
                 Metres(JointSpacingY) + " m");
  // With two studs per place the engine has already doubled q in the spacing; only the formula shows it.
  const std::string q = FloatToStr(ConnectorStrength);
  const std::string slab = IntToStr(CompositeThickness) + "×" + IntToStr(ConcreteFc) + "/10) ＝" +
                           FormatFloat("0.##0", MaxConnectorSpacingX) + " m";
  StartLine(20, ShownDesign.TwoStudsPerPlace ? "ｑ・2/(S・Fc/10) ＝ " + q + "×2/(" + slab : "ｑ/(S・Fc/10) ＝ " + q + "/(" + slab);
  DrawSpacingVerdict();

  SkipPitches(1.5);
  formula::DrawAt(10, "2)コンクリートスラブ許容せん断耐力");
  SkipPitches(1.2);
  DrawSlabDirection("デッキプレート長手方向", "[Gx梁]", "Ｑix", "Ltx", OuterFrameDistanceX, InterfaceCapacityX, "Ｑx",
                    FrameReactionX, SlabShearXNG);
  SkipPitches(1.5);
  DrawSlabDirection("デッキプレート直交方向", "[Gy梁]", "Ｑiy", "Lty", OuterFrameDistanceY, InterfaceCapacityY, "Ｑy",
                    FrameReactionY, SlabShearYNG);
  SectionEndCursor = static_cast<int>(std::trunc(0.5 * LinePitch + LineCursor));
}
