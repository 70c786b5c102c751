/*
 * Draws the horizontal-load sheet on screen or on paper as a fixed sequence of steps: the head
 * with the framed design-conditions box, the connector line, the calculation heading, the strength
 * and check blocks chosen by the method and connection, the connection note, the figures and the
 * stud note, then the remarks, the closing block and, on paper, the page number and a remarks
 * page. The steps talk only through the sheet globals (LineCursor, LinePitch, OriginX/OriginY,
 * CurY, BaselineY, the font). Each step leaves them as the next one expects: for example, the head
 * sets SpecFrameBottom, which the calculation heading turns into OriginY. The order in
 * DrawHorizontalSheet therefore has to stay as it is.
 */
#include "horizontal/horizontal_sheet.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/calc_input.h"
#include "engine/design_conventions.h"
#include "engine/shared_state.h"
#include "engine/shown_design.h"
#include "horizontal/block_typesetting.h"
#include "horizontal/blocks.h"
#include "horizontal/design_conditions.h"
#include "horizontal/sheet_flags.h"
#include "platform/metafile.h"
#include "platform/text.h"
#include "sheet/closing.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"
#include "sheet/sheet_frame.h"

namespace {

// Remark lines looked at for the first page, and printed on a page of their own.
constexpr int kFirstPageRemarkLines = 19;
constexpr int kRemarkPageLines = 20;

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

using hsheet::NewLineAt;
using hsheet::Put;

void SetFontColor(TColor c) { SheetCanvas->Font().SetColor(c); }

// Long-term strength of one plug weld or shot pin in kN, shown beside its short-term strength.
double LongTermConnectorStrength(int connectionType, int plateThicknessCode) {
  // Only kShotPin takes the shot-pin column; every other connection type gets the plug-weld
  // values. Code 10 gives 4 (or 2.2), code 12 gives 4.9 (or 2.66), and any other code falls to the
  // largest value, 7.35 (or 3.53).
  const bool shotPin = connectionType == kShotPin;
  switch (plateThicknessCode) {
    case 10: return shotPin ? 2.2 : 4;
    case 12: return shotPin ? 2.66 : 4.9;
    default: return shotPin ? 3.53 : 7.35;
  }
}

// Height of the design-conditions frame below its top in device px: each part truncated on its own on
// screen.
int SpecFrameHeightPx(bool shearValueMethod, int connectionType, int concreteThickness) {
  const bool thick = concreteThickness > 100;
  if (OnScreen()) {
    int h = 0;
    if (shearValueMethod) {
      // On screen, each part goes through MmToPx on its own. A rigid-floor stud design with 120 mm
      // concrete is MmToPx(55) + MmToPx(4.5) + MmToPx(4.5), which can differ by a pixel from
      // MmToPx(64).
      h = MmToPx(45);
      if (connectionType == kHeadedStud) h += MmToPx(5);
    } else {
      h = MmToPx(55);
      if (connectionType == kPlugWeld || connectionType == kHeadedStud) h += MmToPx(4.5);
    }
    if (thick) h += MmToPx(4.5);
    return h;
  }
  // On paper the shear-value frame is 40 mm whatever the connection or the thickness. Thicker
  // concrete adds 5 mm only in the rigid-floor method.
  if (shearValueMethod) return MmToPx(40);
  if (connectionType != kShotPin) return MmToPx(thick ? 50 : 45);
  return MmToPx(thick ? 45 : 40);
}

// ---- Head ---------------------------------------------------------------------------------------------

void DrawScreenHead(const std::string& title) {
  SheetCanvas->Brush().SetStyle(TBrushStyle::Clear);
  SheetCanvas->Pen().SetWidth(1);
  SheetCanvas->Pen().SetColor(TextColor);
  LineText = title;
  DrawScreenSheetTitle(title);
  SheetCanvas->Pen().SetWidth(PenWidthFor(1));
  // The frame height must be known before the rectangle is drawn, and the calculation heading
  // later starts at SpecFrameBottom.
  SpecFrameBottom = OriginY + SpecFrameHeightPx(ShownDesign.ShearValueMode, ShownDesign.ConnectionIndex, ConcreteThickness);
  SheetCanvas->Rectangle(OriginX, OriginY, OriginX + MmToPx(190), SpecFrameBottom);
  // The pitch and origin for the design conditions are set after the frame, so the rectangle still
  // uses the earlier OriginX.
  LinePitch = 5;
  SetFontColor(kScreenHeadingColor);
  OriginX = 15;
}

void DrawPaperHead(const std::string& title) {
  DrawPrintedPageHead(true);
  LineText = title;
  DrawPrintedSheetTitle(title);
  SheetCanvas->Pen().SetWidth(PenWidthFor(6));
  SpecFrameBottom = OriginY + SpecFrameHeightPx(ShownDesign.ShearValueMode, ShownDesign.ConnectionIndex, ConcreteThickness);
  SheetCanvas->Rectangle(OriginX, OriginY, OriginX + MmToPx(174), SpecFrameBottom);
  LinePitch = 4;
}

// ---- Design conditions and connector line -------------------------------------------------------

void DrawDesignConditions() {
  LineCursor = 2;
  SetFontSize(BaseFontSize);
  // The heading uses the head's colour (kScreenHeadingColor on screen); the specs below it return
  // to TextColor.
  Put(ColumnX(3), OriginY + MmToPx(2), "《設計仕様・荷重》");
  SetFontColor(TextColor);
  if (ShownDesign.ShearValueMode)
    DrawShearValueSpecs();
  else
    DrawRigidFloorSpecs();
  // The rigid-floor specs set SectionEndCursor to the left column's last line, so the taller or
  // shorter right column does not move the connector line.
  LineCursor = SectionEndCursor;
}

std::string StudDiameterText() {
  return ShownDesign.StudDiameterText;
}

void DrawConnectorLine() {
  // WorkText is shared sheet state; headed studs append "-２列" when two stand at each place.
  WorkText = ShownDesign.ConnectionText;
  const std::string head = "□シャーコネクタ [ ";
  if (ShownDesign.ConnectionIndex == kHeadedStud) {
    if (ShownDesign.TwoStudsPerPlace) WorkText += "-２列";
    std::string line = head + WorkText + " ]";
    if (ShownDesign.StudsThroughDeck) line += " (梁に対しデッキ溝が直交、梁上を連続敷設)";
    NewLineAt(7, line);
    NewLineAt(15, "１本当たり耐力ｑ= " + FloatToStr(ConnectorStrength) + " kN,  スタッド呼び径φ= " +
                      StudDiameterText() + " mm,  スタッド長さＬ= " + IntToStr(StrToInt(ShownDesign.StudLengthText)) +
                      " mm");
    return;
  }
  // Plug welds and shot pins get a single line that shows the short-term strength with the
  // long-term one from the table above.
  NewLineAt(7, head + WorkText + " ]  １カ所当たり短期耐力 ｑ＝ " + FloatToStr(ConnectorStrength) + " kN  (長期：" +
                   FloatToStr(LongTermConnectorStrength(ShownDesign.ConnectionIndex, PlateThicknessCode)) + " kN)");
}

// ---- Calculation part ---------------------------------------------------------------------------------

void DrawCalculationHeading() {
  if (!OnPaper()) {
    SetFontColor(kScreenHeadingColor);
    LinePitch = 6;
    BaseFontSize = 10;
    SetFontSize(10);
  } else {
    LinePitch = 4;
  }
  // OriginY moves to the frame's bottom, and the heading stands half a pitch below it.
  LineCursor = 0;
  OriginY = SpecFrameBottom;
  LineCursor = LinePitch / 2;
  Put(ColumnX(3), LineY(), "《 計　　算 》");
  // The screen origin goes to 0 only after the heading has been placed at column 3 with the old
  // origin.
  if (!OnPaper()) OriginX = 0;
  // A second half pitch: with LinePitch 6 the cursor reaches 6, with 4 it reaches 4.
  LineCursor = Trunc(LineCursor + LinePitch / 2.0);
  SetFontSize(BaseFontSize);
  SetFontColor(TextColor);
}

void DrawStrengthBlock() {
  if (ShownDesign.ConnectionIndex == kHeadedStud) {
    // Lightweight class 2 concrete of Fc 18 lies outside the range the stud formula was set up for.
    WorkText = ShownDesign.LightConcrete2 && ShownDesign.FcIndex == 0 ? "[適用範囲外(参考)]" : "";
    NewLineAt(10, "○頭付きスタッドのせん断耐力" + WorkText);
    LineCursor += OnPaper() ? LinePitch / 3 : LinePitch / 4;
    DrawStudStrength();
  } else if (ShownDesign.ConnectionIndex == kPlugWeld && !ShownDesign.ShearValueMode) {
    NewLineAt(10, "1)焼抜き栓溶接 水平せん断耐力");
    LineCursor += OnPaper() ? LinePitch * 2 / 3 : LinePitch / 2;
    DrawPlugWeldCapacity();
  }
}

void DrawCheckBlocks() {
  TrackPen();
  if (!ShownDesign.ShearValueMode)
    DrawInPlaneShearCheck();
  else if (ShownDesign.ConnectionIndex == kHeadedStud)
    DrawStudSpacingCheck();
  else
    DrawJointShearCheck();
  // The next block starts one pitch below the line the check block left in SectionEndCursor.
  LineCursor = SectionEndCursor + LinePitch;
}

void DrawConnectionNote() {
  if (ShownDesign.ConnectionIndex == kHeadedStud) return;
  const std::string first = ShownDesign.ConnectionIndex == kPlugWeld ? "焼抜き栓溶接の場合、" : "打込み鋲の場合、";
  const std::string second = "Ｙ方向大梁[Gy]上の最小接合個数(本数)及び位置は、以下の通りです。";
  if (OnPaper()) {
    NewLineAt(15, first + second);
  } else {
    NewLineAt(15, first);
    NewLineAt(15, second);
  }
}

// ---- Figures --------------------------------------------------------------------------------------------

// Draws a figure of load_data at (x, y), at its own size or at the size given in device pixels. A
// figure that is missing or cannot be read is left out; the sheet around it is drawn all the same.
void DrawFigure(const std::string& file, int x, int y, int width = -1, int height = -1) {
  TMetafile figure;
  try {
    figure = TMetafile::LoadFromFileIfChanged(LoadDataDir + file);
  } catch (const EMetafileError&) {
    return;
  }
  // A negative size keeps the figure's own width or height; zero would set it to zero.
  if (width >= 0) figure.SetWidth(width);
  if (height >= 0) figure.SetHeight(height);
  SheetCanvas->Draw(x, y, figure.Snapshot());
}

// A size given in pixels at 600 dots per inch, on the printer's scale.
int PrinterScale(int pixelsAt600) { return Trunc(DotsPerInch / 600.0 * pixelsAt600); }

void DrawScreenConnectionFigure() {
  const int x = ColumnX(30);
  // The figure's top stands at BaselineY, 12 mm below the pen, so the labels below are placed
  // relative to the same point.
  DrawFigure("fig-pw-disp.emf", x, BaselineY);
  AlignX = x;
  Put(AlignX + MmToPx(1), BaselineY - MmToPx(3), "KZ20-50");
  Put(AlignX + MmToPx(1), BaselineY + MmToPx(33), "KZ20-75");
  for (double dy : {17.0, 53.8})
    for (double dx : {28.8, 74.8}) Put(AlignX + MmToPx(dx), BaselineY + MmToPx(dy), "600");
  // The two location labels are set at 8 points through BaseFontSize; both are put back to 10 for
  // the rest of the sheet.
  BaseFontSize = 8;
  SetFontSize(8);
  const std::string label = ShownDesign.ConnectionIndex == kPlugWeld ? "焼抜き栓溶接の接合位置" : "打込み鋲の接合位置";
  Put(AlignX + MmToPx(64), BaselineY - MmToPx(0.4), label);
  Put(AlignX + MmToPx(64), BaselineY + MmToPx(36.4), label);
  BaseFontSize = 10;
  SetFontSize(10);
}

void DrawPaperFigures() {
  // The beam figure stands at 5 mm and the connector figure beside it at 90 mm, both 10 mm below
  // CurY. Headed studs get no connector figure.
  const int y = CurY + MmToPx(10);
  if (ShownDesign.ShearValueMode)
    DrawFigure("fig_beam_Dirct.wmf", ColumnX(5), y, PrinterScale(1772), PrinterScale(1327));
  else
    DrawFigure("fig-beam.wmf", ColumnX(5), y, PrinterScale(1765), PrinterScale(1430));
  if (ShownDesign.ConnectionIndex == kShotPin)
    DrawFigure("fig-fas.wmf", ColumnX(90), y, PrinterScale(1499), PrinterScale(1159));
  else if (ShownDesign.ConnectionIndex == kPlugWeld)
    DrawFigure("fig-pw.wmf", ColumnX(90), y, PrinterScale(1527), PrinterScale(1159));
}

void DrawFigures() {
  // BaselineY is shared with DrawStudNote, which places its lines from it.
  CurY = SheetCanvas->PenPos().y;
  BaselineY = CurY + MmToPx(12);
  if (OnPaper())
    DrawPaperFigures();
  else if (ShownDesign.ConnectionIndex != kHeadedStud)
    DrawScreenConnectionFigure();
}

// ---- Note on stud strengths ---------------------------------------------------------------------------

const std::vector<std::string>& StudNoteLines() {
  static const std::vector<std::string> screen = {
      "※頭付きスタッドの許容耐力について",
      "　現段階において我が国では、頭付きスタッドの短期許容耐力について、明確に定めた文献等は見あたりません。",
      "　当プログラムでは、各種合成構造設計指針の第１編「合成ばり構造設計指針」に定められたスタッドの終局耐力",
      "　を基準にしています。更にスタッドの接合間隔(必要本数)の算定においては、デッキプレート規準を参考に、「スラ",
      "　ブコンクリートの終局せん断強度と釣り合う」程度のスタッド本数としています。",
      "　スラブコンクリートは、デッキプレート山上の平板部状コンクリート断面を対象とし、その強度を建築基準法施行",
      "　令97条・平成12年告示1450号によって定められたコンクリートのせん断強度としています。",
  };
  // On paper the note stands beside the beam figure, in shorter lines.
  static const std::vector<std::string> paper = {
      "※頭付きスタッドの許容耐力について",
      "　現段階において我が国では、頭付きスタッドの短期許容耐力について、",
      "　明確に定めた文献等は見あたりません。",
      "　当プログラムでは、各種合成構造設計指針の第１編「合成ばり構造設",
      "　計指針」に定められたスタッドの終局耐力を基準にしています。",
      "　更にスタッドの接合間隔(必要本数)の算定においては、デッキプレート",
      "　規準を参考に、「スラブコンクリートの終局せん断強度と釣り合う」程度",
      "　のスタッド本数としています。",
      "　スラブコンクリートは、デッキプレート山上平板部状コンクリート断面を",
      "　対象とし、その強度を建築基準法施行令97条・平成12年告示1450号",
      "　によって定められたコンクリートのせん断強度としています。",
  };
  return OnPaper() ? paper : screen;
}

void DrawStudNote() {
  if (ShownDesign.ConnectionIndex != kHeadedStud) return;
  // The note is two points smaller than the current font; this size stays until a later
  // SetFontSize.
  SetFontSize(SheetCanvas->Font().Size() - 2);
  const int x = OnPaper() ? ColumnX(85) : ColumnX(12);
  // On paper the note stands at 85 mm beside the beam figure, which begins 2 mm above BaselineY.
  const int y0 = OnPaper() ? BaselineY + MmToPx(5) : BaselineY;
  const int pitch = MmToPx(OnPaper() ? 4 : 5);
  const auto& lines = StudNoteLines();
  for (size_t k = 0; k < lines.size(); ++k) Put(x, y0 + static_cast<int>(k) * pitch, lines[k]);
}

// ---- Remarks and pages --------------------------------------------------------------------------------

bool RemarksWanted() { return RemarksSwitchOn() && !Form7->RichEdit1->Lines().Text().empty(); }

// The remarks below the figures when they fit above 254 mm.
void DrawRemarksOnFirstPage() {
  int n = 0;
  // n is one past the last non-empty line, so blank lines in between are printed; with no text, n
  // stays 0 and nothing is drawn.
  for (int i = 0; i < kFirstPageRemarkLines; ++i)
    if (!RemarkLine(i).empty()) n = i + 1;
  // The space needed in millimetres is 4n + 5; three lines need 17 mm.
  const int need = Trunc(4 * n + 5);
  CurY = SheetCanvas->PenPos().y;
  // The skip clears the stud note (9 mm) or the figures (67 mm), plus 3 mm in the rigid-floor
  // method.
  CurY = Trunc(CurY + (ShownDesign.ConnectionIndex == kHeadedStud ? 9 : 67) * PixelsPerMm);
  if (!ShownDesign.ShearValueMode) CurY = Trunc(CurY + 3 * PixelsPerMm);
  // When the remarks would reach 254 mm, RemarksDrawn stays 0 and DrawPrintedTail may give them a
  // page of their own.
  if (!(n > 0 && 254 * PixelsPerMm > CurY + need * PixelsPerMm)) return;
  SetFontSize(10);
  const std::string rule(40, '-');
  Put(OriginX, CurY + MmToPx(3.5), "     " + rule + " 《 備   考 》 " + rule);
  LineCursor = 1;
  for (int i = 0; i < n; ++i) {
    LineCursor += LinePitch;
    DrawRemarkLine(OriginX + MmToPx(7), Trunc(LineCursor * PixelsPerMm + CurY + MmToPx(3.5)), RemarkLine(i));
  }
  // This flag keeps DrawPrintedTail from printing the remarks a second time.
  RemarksDrawn = 1;
}

// The bottom number of the first page stands a font size (10 points read as millimetres) above the
// bottom of the printable area.
void DrawFirstPageBottomNumber() {
  // With a start number of 5 on the first page (PageCounter 1), the number printed is 5.
  BottomPageNumber = StartPageNumber() + PageCounter - 1;
  LineText = PageNumberText();
  PageNumberY = Trunc(PageHeightPx - SheetCanvas->Font().Size() * PixelsPerMm);
  PageNumberX = PageNumberXFor(PageNumberPosition, ByteLength(LineText));
  DrawLineText(PageNumberX, PageNumberY);
}

// Remarks that did not fit on the first page: a page of their own with the first 20 lines.
void DrawRemarksPage() {
  BeginRemarksPage(false);
  SetFontSize(10);
  Put(OriginX, OriginY - MmToPx(3.5), "《 備   考 》");
  // All 20 lines are drawn, empty ones included, so the page layout does not depend on the text.
  Put(OriginX, OriginY, std::string(100, '-'));
  LineCursor = 1;
  for (int i = 0; i < kRemarkPageLines; ++i) {
    LineCursor += LinePitch;
    DrawRemarkLine(OriginX, Trunc(LineCursor * PixelsPerMm + OriginY), RemarkLine(i));
  }
  RemarksDrawn = 1;
  if (IsBottomPosition(PageNumberPosition)) DrawPageNumberFooter();
}

void DrawPrintedTail() {
  if (IsBottomPosition(PageNumberPosition)) DrawFirstPageBottomNumber();
  // The first page's bottom number is drawn before the remarks page begins, and that page is added
  // only while still on the first page.
  if (RemarksDrawn == 0 && RemarksWanted() && PageCounter == 1) DrawRemarksPage();
  EndPrintedSheet();
}

}  // namespace

void DrawHorizontalSheet(const SheetTarget& target) {
  // The bar factor is set before any block draws a fraction.
  FractionBarFactor = OnPaper() ? 0.48 : 0.45;
  SetUpSheetDevice(target);
  // The blocks only ever set failure flags, so all of them are cleared here for each sheet.
  ClearHorizontalSheetFlags();
  // The remarks helpers read this flag to decide whether the remarks page is still needed.
  RemarksDrawn = 0;
  SetConcreteKindTexts();

  const std::string title = SheetTitle("－水平荷重時－", CoatingSuffix());
  if (OnPaper())
    DrawPaperHead(title);
  else
    DrawScreenHead(title);

  DrawDesignConditions();
  DrawConnectorLine();
  DrawCalculationHeading();
  DrawStrengthBlock();
  DrawCheckBlocks();
  DrawConnectionNote();
  DrawFigures();
  DrawStudNote();
  // The remarks measure from the pen, so they must follow the figures and the stud note.
  if (OnPaper() && RemarksWanted()) DrawRemarksOnFirstPage();
  DrawClosingBlock(2);
  // This restores 10 points after the smaller stud note or the remarks.
  SetFontSize(10);
  if (OnPaper()) DrawPrintedTail();
}
