#include "vertical/vertical_sheet.h"

#include <cstdio>

#include "app/form1.h"
#include "engine/calc_input.h"
#include "engine/shared_state.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "sheet/closing.h"
#include "sheet/form3.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "vertical/construction_stage.h"
#include "vertical/deflection_rebar.h"
#include "vertical/design_negative.h"
#include "vertical/design_positive.h"
#include "vertical/section_listing.h"
#include "vertical/shear_flow.h"
#include "vertical/design_loads.h"

std::string ForceUnitText;
std::string MomentUnitText;
std::string PerMmText;
std::string FcText;
std::string FcThirdText;
std::string NegMomentCoefText;
std::string StressUnitText;
std::string StressUnitText2;
double SheetSteelModulus = 2.05;
std::string ModulusExponentText;
std::string DeflectionCoefCText;
std::string ConstructionMomentDenomText;
std::string DeflectionDenomText;
std::string CreepDeadCoefNumText;
std::string CreepDeadCoefDenText;
std::string ConcreteKindText;
std::string ConcreteClassText;
std::string CoatingText;

std::string SteelStrengthLabel;
std::string TensionLimitLabel;
std::string LimitText180;
std::string LimitText20;
std::string CompressionDivisorText;
std::string RootSignText;
std::string FcSymbolText;
std::string LimitText250;
std::string MinRebarRatioText;

int SpecFrameTop = 0;
int SpecFrameBottom = 0;

namespace {
constexpr const char* kOtherCoating = "他[めっき]";

// printf-style formatting of one number with a constant format.
std::string FormatNumber(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

bool Printing() { return SheetOutputMode == 2; }
bool TopNumberWanted() { return PageNumberPosition != 0 && PageNumberPosition < 20; }

// Device, colours and fonts for the screen image or the printer.
void SetUpDevice(TForm3& form, TCanvas* screenCanvas) {
  if (!Printing()) {
    DotsPerInch = 72;
    TCanvas* canvas = screenCanvas != nullptr ? screenCanvas : form.Image1->Canvas();
    canvas->Brush().SetStyle(TBrushStyle::Solid);
    canvas->Brush().SetColor(kScreenSheetBackground);
    canvas->FillRect(TRect{0, 0, 900, form.Image1->Height()});
    SheetCanvas = canvas;
    TextColor = clWhite;
    BaseFontSize = 9;
  } else {
    TPrinter* printer = Printer();
    DotsPerInch = printer->DotsPerInch();
    printer->BeginDoc();
    SheetCanvas = printer->Canvas();
    SheetCanvas->Brush().SetStyle(TBrushStyle::Solid);
    SheetCanvas->Brush().SetColor(clWhite);
    TextColor = clBlack;
    BaseFontSize = 10;
    PageWidthPx = printer->PageWidth();
    PageHeightPx = printer->PageHeight();
  }
  PixelsPerMm = DotsPerInch / 25.4;
  SheetCanvas->Font().Assign(form.Font().AsTFont());
  SheetCanvas->Font().SetColor(TextColor);
  PageBreakDone = 0;
}

// Top page number (when one is wanted at the top) and the project title box of a printed page head.
// setNumberSize: the number in 10 points (the first page); the remarks page keeps the size in force.
void DrawPrintedPageHead(bool setNumberSize) {
  if (setNumberSize) SetFontSize(10);
  if (TopNumberWanted())
    DrawTopPageNumber(false);
  else
    PageHeaderTop = MmToPx(2);
  SheetCanvas->Pen().SetWidth(PenWidthFor(3));
  OriginX = MmToPx(13);
  if (PrintTitle != kNoTitle) {
    SetFontSize(10);
    FractionLongY = MmToPx(5) + PageHeaderTop;  // top of the title box
    SheetCanvas->Pen().SetWidth(PenWidthFor(6));
    SheetCanvas->Rectangle(OriginX, FractionLongY, OriginX + MmToPx(174), FractionLongY + MmToPx(6));
    LineText = "物件名： " + PrintTitle;
    DrawLineText(MmToPx(15), FractionLongY + MmToPx(1.3));
  } else {
    PageHeaderTop = MmToPx(-5);
  }
}

void DrawScreenHeading(const std::string& title) {
  OriginX = MmToPx(4);
  OriginY = MmToPx(8);
  DrawTextAt(OriginX, MmToPx(2.5), title);
  SheetCanvas->Brush().SetStyle(TBrushStyle::Clear);
  SheetCanvas->Pen().SetWidth(0);
  SheetCanvas->Pen().SetColor(TextColor);
  LinePitch = 5;
  SheetCanvas->Font().SetColor(kScreenHeadingColor);
  OriginX = 15;
}

void DrawPaperHeading(const std::string& title) {
  DrawPrintedPageHead(true);
  SetFontSize(11);
  OriginY = MmToPx(17) + PageHeaderTop;
  SpecFrameTop = OriginY;
  DrawTextAt(MmToPx(13), OriginY - MmToPx(4.5), title);
  SheetCanvas->Pen().SetColor(clBlack);
  SheetCanvas->Pen().SetWidth(PenWidthFor(6));
  LinePitch = 4;
}

// The frame around the design-conditions block, from its top to 6 mm below the last text.
void DrawDesignBlockFrame() {
  if (!Printing()) {
    OriginX = MmToPx(4);
    OriginY = MmToPx(8);
    SheetCanvas->Brush().SetStyle(TBrushStyle::Clear);
    SheetCanvas->Pen().SetWidth(0);
    SheetCanvas->Pen().SetColor(TextColor);
    SpecFrameBottom = SheetCanvas->PenPos().y + MmToPx(6);
    SheetCanvas->Rectangle(OriginX, OriginY, OriginX + MmToPx(190), SpecFrameBottom);
    LinePitch = 5;
    SheetCanvas->Font().SetColor(kScreenHeadingColor);
    OriginX = 15;
    return;
  }
  PageHeaderTop = TopNumberWanted() ? MmToPx(4) : MmToPx(2);
  if (TopNumberWanted()) PageNumberY = PageHeaderTop;
  SetFontSize(11);
  SheetCanvas->Pen().SetWidth(PenWidthFor(6));
  SpecFrameBottom = SheetCanvas->PenPos().y + MmToPx(6);
  const int right = OriginX + MmToPx(174);
  SheetCanvas->MoveTo(OriginX, SpecFrameBottom);
  SheetCanvas->LineTo(OriginX, SpecFrameTop);
  SheetCanvas->LineTo(right, SpecFrameTop);
  SheetCanvas->LineTo(right, SpecFrameBottom);
  SheetCanvas->LineTo(OriginX, SpecFrameBottom);
  LinePitch = 4;
}

void DrawCalculationHeading() {
  if (!Printing()) {
    LinePitch = 6;
    BaseFontSize = 10;
    SetFontSize(10);
    SheetCanvas->Font().SetColor(kScreenHeadingColor);
  }
  OriginY = SpecFrameBottom;
  LineCursor = LinePitch / 2;
  DrawTextAt(ColumnX(3), LineY(), "《 計　　算 》");
  if (!Printing()) OriginX = 0;
}

// Remarks, closing block, bottom numbers and the end of the printed document.
void DrawTail() {
  if (Printing() && RemarkLineCount > 0 && PageBreakDone == 0 && CantileverSpan == 0) {
    EnsurePageRoom("備考1ページ");
    if (RemarksDrawn == 0) OriginY += MmToPx(8);
  }
  DrawClosingBlock(1);
  if (!Printing()) return;
  if (IsBottomPosition(PageNumberPosition) && PageCounter == 1) DrawPageNumberFooter();
  if (PageCounter == 1 && RemarkLineCount > 0 && RemarksDrawn == 0) {
    // The remarks did not fit below the sheet: a page of their own, headed like the first page.
    Printer()->NewPage();
    PageCounter += 1;
    DrawPrintedPageHead(false);
    OriginY = MmToPx(17) + PageHeaderTop;
    DrawRemarksBlock();
    RemarksDrawn = 1;
  }
  if (PageCounter == 2 && RemarkLineCount > 0 && RemarksDrawn == 0) {
    CurY = SheetCanvas->PenPos().y;
    OriginY = CurY + MmToPx(25);
    DrawRemarksBlock();
  }
  if (IsBottomPosition(PageNumberPosition)) DrawPageNumberFooter();
  SetFontSize(BaseFontSize);
  Printer()->EndDoc();
  PageCounter = 1;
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
  const bool threeSpan = Form1->SpeedButton1->Down();
  const bool twoSpan = Form1->SpeedButton2->Down();
  const bool simpleSpan = Form1->SpeedButton3->Down();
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
  if (DeckHeight == 75) DeflectionCoefCText = "(C=1.2)";
  if (simpleSpan) DeflectionCoefCText = "(C=1.0)";
  ConstructionMomentDenomText = threeSpan ? "10" : " 8";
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
  if (Form1->SpeedButton5->Down()) {
    ConcreteKindText = "軽量";
    ConcreteClassText = "１種 ";
  } else if (Form1->SpeedButton6->Down()) {
    ConcreteKindText = "軽量";
    ConcreteClassText = "２種 ";
  } else {
    ConcreteKindText = "普通";
    ConcreteClassText = "  ";
  }
  SetSheetConstantTexts();
  const std::string coating = Form1->ComboBox7->Text();
  CoatingText = coating == kOtherCoating ? std::string() : " (" + coating + ")";
}

std::string VerticalSheetTitle() {
  return "ＫＺデッキ合成スラブ構造計算 －鉛直荷重時－   ［ デッキプレート：" + std::string("KZ20 -") + IntToStr(DeckHeight) +
         " -" + IntToStr(PlateThicknessCode) + CoatingText + " ］";
}

void DrawVerticalSheet(TForm3& form, TCanvas* screenCanvas) {
  ConstructionStageNG = 0;
  DesignStageNG = 0;
  CrackRebarNG = 0;
  RemarksDrawn = 0;
  form.FractionBarFactor = Printing() ? 0.48 : 0.45;
  SetVerticalSheetTexts();
  SetUpDevice(form, screenCanvas);

  const std::string title = VerticalSheetTitle();
  if (Printing())
    DrawPaperHeading(title);
  else
    DrawScreenHeading(title);

  LineCursor = 2;
  SetFontSize(BaseFontSize);
  DrawDesignSpecificationAndLoads();
  DrawSectionPropertiesListing();
  DrawDesignBlockFrame();
  DrawCalculationHeading();

  DrawConstructionStage();
  DrawDesignStagePositiveMoment();
  DrawDesignStageNegativeMoment();
  DrawShearFlowAtConnectors();
  DrawDeflectionsAndCrackRebar();
  DrawTail();
}
