#include "vertical/design_loads.h"

#include <algorithm>
#include <cmath>

#include "engine/shown_design.h"
#include "engine/calc_input.h"
#include "engine/rounding.h"
#include "engine/vertical_values.h"
#include "platform/text.h"
#include "sheet/load_column.h"
#include "sheet/output.h"
#include "vertical/vertical_sheet.h"

namespace {

void NextLine() { LineCursor += LinePitch; }

// Left column texts start 7 mm right of the block's origin.
constexpr double kLeftColumnMm = 7;

std::string ConnectionText() { return "□鉄骨梁との接合  " + ShownDesign.ConnectionText; }

// Crack-control bars as the left column names them, with their weight in the exact unit-weight method.
struct CrackRebarTexts {
  const char* bar;
  const char* weight;
};

CrackRebarTexts CrackRebarTextsFor(double area, int pitch) {
  if (area == 0.71 && pitch == 20) return {" D10-@200", "(55.0N/㎡)"};
  if (area == 0.71 && pitch == 15) return {" D10-@150", "(73.3N/㎡)"};
  if (area == 0.28 && pitch == 15) return {" 6φ-150x150", "(29.1N/㎡)"};
  return {" 6φ-100x100", "(43.6N/㎡)"};
}

std::string SpanTypeText() {
  if (ShownDesign.TwoSpan) return "２連梁";
  if (ShownDesign.SimpleSpan) return "単純梁";
  return "３連梁";
}

// A load value of the live, finishing or superimposed load: a short number moves right by
// ShortNumberShift so that its last digit stays near those of the longer ones.
void DrawShiftedLoadValue(double value, double x_mm) {
  const std::string number = FormatFloat("##,##0", value);
  ShortNumberShift = ShortNumberShiftFor(number);
  DrawTextAt(ColumnX(x_mm + ShortNumberShift), LineY(), PaddedLoadText(number, 6));
}

// The two rows of a slab thicker than 100 mm end in "/㎡)" and are not shifted by ShortNumberShift.
std::string BracketedLoadText(const std::string& number) {
  const int n = ByteLength(number);
  return std::string(std::max(0, 6 - n), ' ') + number + " " + "N" + "/㎡)";
}

}  // namespace

void DrawDesignConditionsAndLoads() {
  TFont& font = SheetCanvas->Font();

  // Heading.
  LineCursor = 2;
  SetFontSize(BaseFontSize);
  font.SetColor(OnScreen() ? kScreenHeadingColor : TextColor);
  DrawTextAt(ColumnX(3), LineY(), "《設計仕様・荷重》");
  font.SetColor(TextColor);

  // ---- Left column ----
  NextLine();
  DrawTextAt(ColumnX(kLeftColumnMm), LineY(), "□デッキプレート");
  AlignX = SheetCanvas->PenPos().x;
  DrawTextAt(AlignX, LineY(), Format("基準強度 Ｆ=%.0fN/mm", DeckSteelF));
  DrawSuperscriptText("2", 6, BaseFontSize);

  NextLine();
  DrawTextAt(AlignX, LineY(), "単位重量 " + ShownDesign.DeckWeightText + "N/㎡");

  NextLine();
  DrawTextAt(ColumnX(kLeftColumnMm), LineY(),
             "□コンクリート  " + ConcreteKindText + ConcreteClassText + " Ｆc=" + FcText + StressUnitText);
  DrawSuperscriptText("2", 6, BaseFontSize);
  DrawTextAt(CurX, LineY(),
             "  γ=" + FloatToStr(RoundSig4(ConcreteUnitWeight)) + "  " + "S=" + IntToStr(ConcreteThickness) + "mm");

  // Plug welds and shot pins carry a fixed allowable shear; headed studs are checked on the other sheet.
  if (!ShownDesign.HeadedStuds()) {
    NextLine();
    DrawTextAt(ColumnX(kLeftColumnMm), LineY(),
               "□ずれ止めの許容せん断耐力 τa＝" + FloatToStr(ConnectorAllowableShear) + ForceUnitText + PerMmText +
                   "/m");
  }

  NextLine();
  const std::string design_span = FloatToStr(DesignSpan / 100);
  const std::string construction_span = FloatToStr(ConstructionSpan / 100);
  if (OnScreen()) {
    DrawTextAt(ColumnX(kLeftColumnMm), LineY(),
               "□スパン 設計時 (Ｌd) = " + design_span + "m、" + "施工時 (Ｌw) = " + construction_span + "m");
  } else {
    DrawTextAt(ColumnX(kLeftColumnMm), LineY(),
               "□スパン   設計時 (Ｌd) = " + design_span + "m、   " + "施工時 (Ｌw) = " + construction_span + "m");
  }

  if (CantileverSpan > 0) {
    NextLine();
    DrawTextAt(ColumnX(kLeftColumnMm), LineY(), "   はね出し部(Ｌc) = " + FloatToStr(CantileverSpan / 100) + "m ");
  }

  NextLine();
  DrawTextAt(ColumnX(kLeftColumnMm), LineY(),
             "□" + SpanTypeText() + (ShownDesign.Shoring ? "、支保工使用" : "、支保工無し"));

  NextLine();
  {
    const CrackRebarTexts bars = CrackRebarTextsFor(CrackRebarArea, CrackRebarPitch);
    // With the approximate unit weights the bars are not added to the deck weight, so no weight is shown.
    DrawTextAt(ColumnX(kLeftColumnMm), LineY(),
               std::string("□ひび割れ防止筋") + bars.bar + (UnitWeightMode == 0 ? bars.weight : ""));
  }

  // The sixth line: fire-protection bars, else the connection to the beams, else empty.
  NextLine();
  const int sixth_cursor = LineCursor;
  const int sixth_y = LineY();
  int left_end = LineCursor;
  if (ShownDesign.FireBars) {
    DrawTextAt(ColumnX(kLeftColumnMm), sixth_y, "□耐火補強筋  D13@300(32.6N/㎡)");
  } else if (ShownDesign.HorizontalCheck) {
    DrawTextAt(ColumnX(kLeftColumnMm), sixth_y, ConnectionText());
  }

  // ---- Right column: loads in N/㎡ ----
  LineCursor = 2;
  RightColumnX = OnScreen() ? 115 : 100;
  const double value_x = RightColumnX + 43;
  const bool thick_slab = ConcreteThickness > 100;

  NextLine();
  DrawTextAt(ColumnX(RightColumnX), LineY(), "□積載荷重");
  DrawShiftedLoadValue(LiveLoad, value_x);

  NextLine();
  DrawTextAt(ColumnX(RightColumnX), LineY(), "   仕上げ荷重");
  DrawShiftedLoadValue(FinishLoad, value_x);

  if (thick_slab) {
    // The concrete above 100 mm is carried as a superimposed load; its number is set by its length.
    NextLine();
    DrawTextAt(ColumnX(RightColumnX), LineY(), "          （超過分");
    const std::string number = FormatFloat("##,##0", RoundSig(SlabSelfWeightConstruction - SlabSelfWeight));
    const double x = value_x + (4 - ByteLength(number)) * (OnScreen() ? 0.6 : 0.7);
    DrawTextAt(ColumnX(x), LineY(), BracketedLoadText(number));
  }

  NextLine();
  DrawTextAt(ColumnX(RightColumnX + 20), LineY(), "Ｗ");
  TrackPen();
  DrawSubscriptText("LL", BaseFontSize);
  DrawTextAt(CurX, CurY, "    ＝ ");
  DrawShiftedLoadValue(SuperimposedLoad, value_x);

  NextLine();
  DrawTextAt(ColumnX(RightColumnX), LineY(), "□合成スラブ自重Ｗ");
  TrackPen();
  DrawSubscriptText("DL", BaseFontSize);
  DrawTextAt(ColumnX(value_x), LineY(), PaddedLoadText(FormatFloat("##,##0", RoundUpSig(SlabSelfWeight)), 6));

  if (thick_slab) {
    NextLine();
    DrawTextAt(ColumnX(RightColumnX), LineY(), "     〃  （施工時用");
    DrawTextAt(ColumnX(value_x), LineY(),
               BracketedLoadText(FormatFloat("##,##0", RoundSig(SlabSelfWeightConstruction))));
  }

  DrawLoadSumRule();

  // Total load W_TL, with a small "L" set 1 mm low before it.
  NextLine();
  SetFontSize(7);
  DrawTextAt(ColumnX(RightColumnX + 20), LineY() + MmToPx(1), "L");
  TrackPen();
  CurY -= MmToPx(1);
  SetFontSize(BaseFontSize);
  DrawTextAt(CurX, CurY, "Ｗ");
  CurX = SheetCanvas->PenPos().x;
  DrawSubscriptText("TL", BaseFontSize);
  DrawTextAt(CurX, CurY, "   ＝ ");
  DrawTextAt(ColumnX(RightColumnX + 42), LineY(),
             PaddedLoadText(FormatFloat("###,##0", RoundUpSig(SlabSelfWeight + SuperimposedLoad)), 7));

  LineCursor = static_cast<int>(std::trunc(LineCursor + LinePitch * 1.3));
  DrawTextAt(ColumnX(RightColumnX), LineY(), ShownDesign.OtherConstructionLoadText == "0" ? "□作業荷重  " : "□施工時荷重  ");
  DrawTextAt(ColumnX(value_x), LineY(), PaddedLoadText(FormatFloat("##,##0", ConstructionLoad), 6));

  // With the fire-protection bars on the sixth line the connection goes to the right column when that
  // column has ended above the sixth line, else to the left column below the fire-protection bars.
  if (ShownDesign.FireBars && ShownDesign.HorizontalCheck) {
    NextLine();
    if (LineY() < sixth_y) {
      DrawTextAt(ColumnX(RightColumnX), sixth_y, ConnectionText());
    } else {
      LineCursor = sixth_cursor;
      DrawTextAt(ColumnX(kLeftColumnMm), sixth_y + MmToPx(LinePitch), ConnectionText());
      left_end += LinePitch;
    }
  }
  LineCursor = std::max(LineCursor, left_end);

  // Closing rule across the frame.
  const bool extra_room = ShownDesign.FireBars && ShownDesign.HorizontalCheck && ShownDesign.HeadedStuds() && thick_slab;
  LineCursor = static_cast<int>(std::trunc(LineCursor + LinePitch * (extra_room ? 1.8 : 1.3)));
  DrawLine(ColumnX(5), LineY(), ColumnX(RightColumnX + 69), LineY());
}
