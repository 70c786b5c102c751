// Plug welds and shot pins against the shear that one frame transfers: the allowable shear of the
// joints along the outer frame of each direction, Qc = (q/P)·Lt, and the allowable shear of the
// slab's interface across the deck, Qi = (1/3)·(Fc/10)·0.6·Sa·Lty, which carries the Y reaction. The
// reactions are compared as computed and printed as whole kN; a capacity equal to the reaction passes.
#include <cmath>
#include <string>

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

// " ≧Ｑx＝Q kN" or " ＜Ｑx＝Q kN".
std::string ReactionComparison(double capacity, const char* reaction, double value) {
  return ComparisonText(!(capacity >= value), " ≧", " ＜") + reaction + "＝" + FormatFloat("#####0", value) + "kN";
}

// The comparison at the pen, and the verdict.
void DrawReactionVerdict(double capacity, const char* reaction, double value, int& flag) {
  formula::Piece(ReactionComparison(capacity, reaction, value));
  Verdict(!(capacity >= value), flag);
}

// One direction's joints: the heading, "接合部許容せん断耐力" and Qc = (q/P)･Lt = … ≧ Q.
void DrawJointDirection(const char* heading, const char* beam, const char* pitchSymbol, const char* distanceSymbol,
                        int pitch, int distance, double capacity, const char* reaction, double value, int& flag) {
  formula::DrawAt(10, std::string(heading) + (OnScreen() ? "" : beam));
  SkipPitches(1.2);
  formula::DrawAt(15, "接合部許容せん断耐力");
  StartLine(20, std::string("Ｑc＝(ｑ/") + pitchSymbol + ")・" + distanceSymbol + " ＝ (" + FloatToStr(ConnectorStrength) +
                    "/" + Metres(pitch) + ")×" + Metres(distance) + " ＝ " + FloatToStr(capacity) + "kN");
  DrawReactionVerdict(capacity, reaction, value, flag);
}

}  // namespace

void DrawJointShearCheck() {
  LineCursor += LinePitch;
  DrawJointDirection("1)デッキプレート長手方向", "[Gx梁]", "Px", "Ltx", JointSpacingX, OuterFrameDistanceX, JointCapacityX,
                     "Ｑx", FrameReactionX, JointShearXNG);
  SkipPitches(1.5);
  DrawJointDirection("2)デッキプレート直交方向", "[Gy梁]", "Py", "Lty", JointSpacingY, OuterFrameDistanceY, JointCapacityY,
                     "Ｑy", FrameReactionY, JointShearYNG);

  // The interface: the symbols, then the numbers under the first "＝" on screen, after the symbols on
  // paper.
  SkipPitches(1.5);
  formula::DrawAt(15, "界面の許容せん断耐力");
  StartLine(20, "Ｑi");
  AlignX = CurX;
  formula::Piece("＝(1/3)・(Fc/10)・0.6・Sa・Lty ");
  const std::string numbers = "＝ (1/3)×(" + FloatToStr(ConcreteFc) + "/10)×0.6×" + FloatToStr(InterfaceThickness) + "×" +
                              Metres(OuterFrameDistanceY) + " ＝ " + FloatToStr(InterfaceCapacityY) + "kN";
  NumbersAfterSymbols(numbers, ReactionComparison(InterfaceCapacityY, "Ｑy", FrameReactionY));
  DrawReactionVerdict(InterfaceCapacityY, "Ｑy", FrameReactionY, InterfaceShearNG);
  SectionEndCursor = static_cast<int>(std::trunc(0.5 * LinePitch + LineCursor));
}
