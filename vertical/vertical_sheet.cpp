/*
 * Draws the vertical-load sheet on screen or on paper. DrawVerticalSheet resets the judgement and
 * remarks state, fills the sheet texts, sets up the device and draws the title, then calls each
 * block in a fixed order; each block continues from the LineCursor and OriginY the one before
 * left. The design-conditions frame is drawn only after the section listing, because its bottom is
 * taken from the pen position. The calculation heading then moves OriginY to that bottom and
 * restarts LineCursor. DrawTail adds the remarks, the closing block and the page numbers, and ends
 * the printed document.
 */
#include "vertical/vertical_sheet.h"

#include <cstdio>

#include "engine/shown_design.h"
#include "engine/calc_input.h"
#include "engine/shared_state.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "sheet/closing.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "vertical/construction_stage.h"
#include "vertical/deflection_rebar.h"
#include "vertical/design_loads.h"
#include "vertical/design_negative.h"
#include "vertical/design_positive.h"
#include "vertical/section_listing.h"
#include "vertical/shear_flow.h"

TVerticalSheetTexts VerticalSheetTexts;
TSheetConstantTexts SheetConstantTexts;

namespace {
// printf-style formatting of one number with a constant format.
std::string FormatNumber(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

void DrawScreenHeading(const std::string& title) {
  DrawScreenSheetTitle(title);
  SheetCanvas->Brush().SetStyle(TBrushStyle::Clear);
  SheetCanvas->Pen().SetWidth(0);
  SheetCanvas->Pen().SetColor(TextColor);
  LinePitch = 5;
  SheetCanvas->Font().SetColor(kScreenHeadingColor);
  OriginX = 15;
}

void DrawPaperHeading(const std::string& title) {
  DrawPrintedPageHead(true);
  DrawPrintedSheetTitle(title);
  // The top of the design-conditions frame sits right under the printed title;
  // DrawDesignBlockFrame later draws up to this height.
  SpecFrameTop = OriginY;
  SheetCanvas->Pen().SetColor(clBlack);
  SheetCanvas->Pen().SetWidth(PenWidthFor(6));
  LinePitch = 4;
}

// The frame around the design-conditions block, from its top to 6 mm below the last text.
void DrawDesignBlockFrame() {
  if (!OnPaper()) {
    OriginX = MmToPx(4);
    OriginY = MmToPx(8);
    SheetCanvas->Brush().SetStyle(TBrushStyle::Clear);
    SheetCanvas->Pen().SetWidth(0);
    SheetCanvas->Pen().SetColor(TextColor);
    // The bottom is 6 mm below the pen, so this must run after the listing's last text has been
    // drawn.
    SpecFrameBottom = SheetCanvas->PenPos().y + MmToPx(6);
    SheetCanvas->Rectangle(OriginX, OriginY, OriginX + MmToPx(190), SpecFrameBottom);
    LinePitch = 5;
    SheetCanvas->Font().SetColor(kScreenHeadingColor);
    OriginX = 15;
    return;
  }
  // The header starts 4 mm down when page numbers go at the top, otherwise 2 mm.
  PageHeaderTop = TopNumberWanted(PageNumberPosition) ? MmToPx(4) : MmToPx(2);
  if (TopNumberWanted(PageNumberPosition)) PageNumberY = PageHeaderTop;
  SetFontSize(11);
  SheetCanvas->Pen().SetWidth(PenWidthFor(6));
  SpecFrameBottom = SheetCanvas->PenPos().y + MmToPx(6);
  // The printed frame is 174 mm wide. It is drawn as one closed path: up the left side, across the
  // top, down the right side and back along the bottom.
  const int right = OriginX + MmToPx(174);
  SheetCanvas->MoveTo(OriginX, SpecFrameBottom);
  SheetCanvas->LineTo(OriginX, SpecFrameTop);
  SheetCanvas->LineTo(right, SpecFrameTop);
  SheetCanvas->LineTo(right, SpecFrameBottom);
  SheetCanvas->LineTo(OriginX, SpecFrameBottom);
  LinePitch = 4;
}

void DrawCalculationHeading() {
  if (!OnPaper()) {
    LinePitch = 6;
    BaseFontSize = 10;
    SetFontSize(10);
    SheetCanvas->Font().SetColor(kScreenHeadingColor);
  }
  OriginY = SpecFrameBottom;
  // Half a pitch below the frame: 4 / 2 = 2 on paper, 6 / 2 = 3 on screen.
  LineCursor = LinePitch / 2;
  DrawTextAt(ColumnX(3), LineY(), "《 計　　算 》");
  if (!OnPaper()) OriginX = 0;
}

// Remarks, closing block, bottom numbers and the end of the printed document.
void DrawTail() {
  // The remarks page-room check runs only on paper with remarks, before any page break and with no
  // cantilever span. Undrawn remarks push the origin 8 mm lower.
  if (OnPaper() && RemarkLineCount > 0 && PageBreakDone == 0 && CantileverSpan == 0) {
    EnsurePageRoom("備考1ページ");
    if (RemarksDrawn == 0) OriginY += MmToPx(8);
  }
  DrawClosingBlock(1);
  // The screen image ends with the closing block; the page numbers and remarks pages below are for
  // paper only.
  if (!OnPaper()) return;
  if (IsBottomPosition(PageNumberPosition) && PageCounter == 1) DrawPageNumberFooter();
  if (PageCounter == 1 && RemarkLineCount > 0 && RemarksDrawn == 0) {
    // The remarks did not fit below the sheet: a page of their own, headed like the first page.
    BeginRemarksPage(false);
    DrawRemarksBlock();
    RemarksDrawn = 1;
  }
  if (PageCounter == 2 && RemarkLineCount > 0 && RemarksDrawn == 0) {
    // On the second page the remarks start 25 mm below the pen's last position.
    CurY = SheetCanvas->PenPos().y;
    OriginY = CurY + MmToPx(25);
    DrawRemarksBlock();
  }
  if (IsBottomPosition(PageNumberPosition)) DrawPageNumberFooter();
  EndPrintedSheet();
}
}  // namespace

void SetSheetConstantTexts() {
  SteelStrengthLabel = FormatNumber("F=%.0f", DeckSteelF);
  TensionLimitLabel = FormatNumber("F/1.5=%.2f", LimitDeckTension);
  LimitText180 = "180";
  LimitText20 = "20";
  CompressionDivisorText = "3.0";
  RootSignText = "√";
  FcSymbolText = "Fc";
  LimitText250 = "250";
  MinRebarRatioText = "0.2";
}

void SetVerticalSheetTexts() {
  const bool threeSpan = ShownDesign.ThreeSpan;
  const bool twoSpan = ShownDesign.TwoSpan;
  const bool simpleSpan = ShownDesign.SimpleSpan;
  ForceUnitText = "N";
  MomentUnitText = "N";
  PerMmText = "/mm";
  FcText = IntToStr(ConcreteFc);
  FcThirdText = FloatToStr(LimitConcreteComp);
  NegMomentCoefText = "0.62";
  StressUnitText = "N/mm";
  StressUnitText2 = "N/mm";
  SheetSteelModulus = 2.05;
  ModulusExponentText = "5";
  DeflectionCoefCText = "(C=1.0)";
  // A DeckHeight of 75 gives "(C=1.2)", but a simple span resets it to "(C=1.0)"; for example, 75
  // with two spans keeps "(C=1.2)".
  if (DeckHeight == 75) DeflectionCoefCText = "(C=1.2)";
  if (simpleSpan) DeflectionCoefCText = "(C=1.0)";
  ConstructionMomentDenomText = threeSpan ? "10" : " 8";
  // The deflection denominator is 384 for a simple span, 185 for two spans, and 145 otherwise.
  DeflectionDenomText = simpleSpan ? "384" : twoSpan ? "185" : "145";
  if (twoSpan) {
    CreepDeadCoefNumText = "   9";
    CreepDeadCoefDenText = " 128 ";
  } else if (simpleSpan) {
    CreepDeadCoefNumText = " 1";
    CreepDeadCoefDenText = " 8 ";
  } else {
    CreepDeadCoefNumText = "   8  ";
    CreepDeadCoefDenText = " 100 ";
  }
  SetConcreteKindTexts();
  SetSheetConstantTexts();
  CoatingText = CoatingSuffix();
}

std::string VerticalSheetTitle() { return SheetTitle("－鉛直荷重時－", CoatingText); }

void DrawVerticalSheet(const SheetTarget& target) {
  // The judgement and the remarks flag start fresh on every draw, so an NG from a previous drawing
  // does not carry over.
  VerticalJudgement = TVerticalJudgement();
  RemarksDrawn = 0;
  FractionBarFactor = OnPaper() ? 0.48 : 0.45;
  SetVerticalSheetTexts();
  SetUpSheetDevice(target);
  PageBreakDone = 0;

  const std::string title = VerticalSheetTitle();
  if (OnPaper())
    DrawPaperHeading(title);
  else
    DrawScreenHeading(title);

  LineCursor = 2;
  SetFontSize(BaseFontSize);
  DrawDesignConditionsAndLoads();
  DrawSectionPropertiesListing();
  // The frame must come after the listing, and the calculation heading after the frame, since each
  // reads the position the one before left.
  DrawDesignBlockFrame();
  DrawCalculationHeading();

  // The sections are drawn in sheet order; each one appends below the LineCursor left by the one
  // before.
  DrawConstructionStage();
  DrawDesignStagePositiveMoment();
  DrawDesignStageNegativeMoment();
  DrawShearFlowAtConnectors();
  DrawDeflectionsAndCrackRebar();
  DrawTail();
}
