#include "horizontal/design_conditions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/shown_design.h"
#include "engine/calc_input.h"
#include "engine/design_conventions.h"
#include "engine/frame_reactions.h"
#include "engine/horizontal_values.h"
#include "engine/rounding.h"
#include "engine/vertical_values.h"
#include "horizontal/block_typesetting.h"
#include "platform/text.h"
#include "sheet/load_column.h"
#include "sheet/output.h"
#include "sheet/sheet_frame.h"

namespace {

using hsheet::NewLineAt;
using hsheet::Put;

// The same line, x mm right of the origin.
void SameLineAt(double xMm, const std::string& text) { Put(ColumnX(xMm), LineY(), text); }

// Continues at the pen's x on the y the line was started at (CurY).
void Continue(const std::string& text) {
  CurX = SheetCanvas->PenPos().x;
  Put(CurX, CurY, text);
}

std::string PadLeft(const std::string& text, int width) {
  return std::string(std::max(0, width - ByteLength(text)), ' ') + text;
}

std::string PerSquareMetre() { return " " + ForceUnitText + "/㎡"; }

// Where the concrete line ended, and a blank: the right column's first line, a millimetre lower,
// starts there at the earliest.
int ConcreteLineEnd = 0;

// "□コンクリート  普通   Ｆc=21N/mm²  γ=23" followed by the block's thickness part.
void DrawConcreteLine(const std::string& thicknessPart) {
  NewLineAt(7, "□コンクリート  " + ConcreteKindText + ConcreteClassText + " Ｆc=" + FcText + StressUnitText);
  TrackPen();
  DrawSuperscriptText("2", 6, BaseFontSize);
  Continue("  γ=" + FloatToStr(RoundSig4(ConcreteUnitWeight)) + thicknessPart);
  ConcreteLineEnd = SheetCanvas->PenPos().x + SheetCanvas->TextWidth(" ");
}

// A pitch of the rigid-floor block: whole millimetres right-aligned in four characters.
std::string PitchText(int mm) { return PadLeft(FormatFloat("###0", mm), 4); }

// A load of the right column at RightColumnX + 43 mm; a short number moves right by ShortNumberShift
// so that its last digits stand near those of the longer ones.
void DrawLoadValue(double value, bool shift) {
  const std::string number = FormatFloat("##,##0", value);
  ShortNumberShift = ShortNumberShiftFor(number);
  SameLineAt(RightColumnX + (shift ? ShortNumberShift : 0) + 43, PadLeft(number, 6) + PerSquareMetre());
}

void DrawRigidFloorLoads() {
  LineCursor = 3;
  RightColumnX = OnScreen() ? 115 : 100;

  LineCursor += LinePitch;
  Put(std::max(ColumnX(RightColumnX), ConcreteLineEnd), LineY(), "□地震時積載荷重");
  DrawLoadValue(RoundSig(SeismicLiveLoad), true);
  NewLineAt(RightColumnX, "   仕上げ荷重");
  DrawLoadValue(FinishLoad, true);
  if (ConcreteThickness > 100) {
    // Concrete above the 100 mm of the composite section counts as load. This row keeps its own
    // fine alignment: 0.6 mm (screen) or 0.7 mm (paper) further right for every missing digit.
    NewLineAt(RightColumnX, "          （超過分");
    const std::string number = FormatFloat("##,##0", RoundSig(SlabSelfWeightConstruction - SlabSelfWeight));
    const double x = (4 - ByteLength(number)) * (OnScreen() ? 0.6 : 0.7) + RightColumnX + 43;
    SameLineAt(x, PadLeft(number, 6) + " " + ForceUnitText + "/㎡)");
  }
  NewLineAt(RightColumnX, "□合成スラブ自重Ｗ");
  TrackPen();
  DrawSubscriptText("DL", BaseFontSize);
  DrawLoadValue(RoundUpSig(SlabSelfWeight), false);

  // The rule covers the sum under it: a sum of seven figures reaches past its usual end.
  SetFontSize(BaseFontSize);
  const std::string sum = PadLeft(FormatFloat("###,##0", SeismicFloorWeight), 7) + PerSquareMetre();
  DrawLoadSumRule(ColumnX(RightColumnX + 42) + ShownWidth(sum));

  NewLineAt(RightColumnX + 20, "Ｗ");
  TrackPen();
  DrawSubscriptText("F", BaseFontSize);
  Continue("   ＝ ");
  SameLineAt(RightColumnX + 42, sum);
}

}  // namespace

void DrawRigidFloorSpecs() {
  const double pitchColumn = OnScreen() ? 39.4 : 34;
  DrawConcreteLine("  S=" + IntToStr(ConcreteThickness) + "mm");
  if (ConcreteThickness > 100) NewLineAt(34, "(合成スラブコンクリート厚：100mm)");

  NewLineAt(7, "□デッキ長さ方向 柱スパン(Ｌx)   = " + FloatToStr(GirderSpanX) + " mm");
  NewLineAt(pitchColumn, "接合間隔(Px)   = " + PitchText(JointSpacingX) + " mm");
  if (ShownDesign.PlugWelds()) NewLineAt(pitchColumn, "小梁スパン(Ld) = " + FloatToStr(DesignSpan * 10) + " mm");
  NewLineAt(7, "□デッキ幅方向　 柱スパン(Ｌy)   = " + FloatToStr(GirderSpanY) + " mm");
  NewLineAt(pitchColumn, "接合間隔(Py)   = " + PitchText(JointSpacingY) + " mm");
  NewLineAt(7, "□層せん断力係数  Ｃi＝" + FloatToStr(StoreyShearCoef));

  // Allowable in-plane shear; lightweight concrete takes 0.9 of both limits.
  const std::string light = ShownDesign.NormalConcrete ? "" : "0.9×";
  const std::string limits = "【" + light + "1.5×(Fc/30)" + "】かつ【" + light + "1.5×(0.49+(Fc/100))" +
                             "】以下 → Ｆs= " + FloatToStr(LimitInPlaneShear) + " N/mm";
  if (OnScreen()) {
    NewLineAt(7, "□面内せん断力の許容値");
    NewLineAt(12, "Ｆs：" + limits);
    DrawSuperscriptText("2", 6, BaseFontSize);
  } else {
    // One line on paper; a line too long for the frame (lightweight concrete) is set a point smaller,
    // as often as it takes to end inside the frame.
    const std::string line = "□面内せん断力の許容値Ｆs：" + limits;
    const int frameRight = OriginX + MmToPx(174);
    int size = BaseFontSize;
    auto end = [&](int points) {
      SetFontSize(points);
      const int text = SheetCanvas->TextWidth(line);
      SetFontSize(6);
      const int square = SheetCanvas->TextWidth("2");
      return ColumnX(7) + text + square;
    };
    while (size > 6 && end(size) > frameRight) --size;
    SetFontSize(size);
    NewLineAt(7, line);
    DrawSuperscriptText("2", 6, size);
    SetFontSize(BaseFontSize);
  }

  // The right column does not move the point where the sheet goes on.
  SectionEndCursor = LineCursor;
  DrawRigidFloorLoads();
}

void DrawShearValueSpecs() {
  std::string thickness;
  if (ShownDesign.HeadedStuds()) {
    thickness = "  S=" + IntToStr(ConcreteThickness) + "mm";
    if (ConcreteThickness > 100) thickness += " (合成スラブコンクリート厚：100mm)";
  } else {
    thickness = "  Sa=" + FloatToStr(InterfaceThickness) + "mm (S=" + IntToStr(ConcreteThickness) + "mm)";
  }
  DrawConcreteLine(thickness);

  NewLineAt(7, "□デッキ長手方向 構面数(Nx) = " + IntToStr(FrameCountX) + ",  外端構面距離(Ltx) = " +
                   FloatToStr(OuterFrameDistanceX / 1000.0) + " m" + ",  接合間隔(Px) = " +
                   FloatToStr(JointSpacingX) + " mm");
  NewLineAt(7, "□デッキ幅方向 　構面数(Ny) = " + IntToStr(FrameCountY) + ",  外端構面距離(Lty) = " +
                   FloatToStr(OuterFrameDistanceY / 1000.0) + " m" + ",  接合間隔(Py) = " +
                   FloatToStr(JointSpacingY) + " mm");

  LineCursor = static_cast<int>(std::trunc(LinePitch * 1.5 + LineCursor));
  SameLineAt(7, "□スラブ伝達水平せん断力[kN] = " + FloatToStr(SlabTransferShear) + " kN");
  NewLineAt(15, "最大せん断力 ");
  CurY = LineY();
  Continue("[デッキ長手方向] Ｑx＝" + FormatFloat("#####0", FrameReactionX) + " kN" + "   [デッキ幅方向] Ｑy＝" +
           FormatFloat("#####0", FrameReactionY) + " kN");
  SectionEndCursor = static_cast<int>(std::trunc(LinePitch * 0.5 + LineCursor));
}
