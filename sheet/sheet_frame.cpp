/*
 * Sets up the screen or printer as the sheet's device and draws the frame parts that both sheets
 * share: the title, the printed page head, the remarks page and the end of a print.
 * SetUpSheetDevice must run first. The other routines draw on the SheetCanvas it chooses, and
 * millimetres become pixels through the PixelsPerMm it sets. On paper it begins the print document
 * that EndPrintedSheet ends. DrawPrintedPageHead leaves PageHeaderTop, and the later titles and
 * OriginY are placed from it.
 */
#include "sheet/sheet_frame.h"

#include "app/form1.h"
#include "engine/design_conventions.h"
#include "engine/shared_state.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"

TSharedSheetTexts SharedSheetTexts;
TSpecFrame SpecFrame;

void SetUpSheetDevice(const SheetTarget& target) {
  if (!OnPaper()) {
    DotsPerInch = 72;
    TCanvas* canvas = target.screenCanvas;
    canvas->Brush().SetStyle(TBrushStyle::Solid);
    canvas->Brush().SetColor(kScreenSheetBackground);
    // The fill covers a fixed 900 px width and the target's height, which wipes what an earlier
    // draw left in that area before the sheet is drawn again.
    canvas->FillRect(TRect{0, 0, 900, target.screenHeight});
    SheetCanvas = canvas;
    TextColor = clWhite;
    BaseFontSize = 9;
  } else {
    TPrinter* printer = Printer();
    DotsPerInch = printer->DotsPerInch();
    printer->BeginDoc();
    SheetCanvas = printer->Canvas();
    // Texts and boxes without a background: on white paper a white text cell shows nothing and would
    // only cut what it covers (a root sign, a subscript's neighbour).
    SheetCanvas->Brush().SetStyle(TBrushStyle::Clear);
    SheetCanvas->Brush().SetColor(clWhite);
    TextColor = clBlack;
    BaseFontSize = 10;
    PageWidthPx = printer->PageWidth();
    PageHeightPx = printer->PageHeight();
  }
  // Derived only after DotsPerInch is chosen: 72 / 25.4 gives about 2.83 px per mm on screen, and
  // a 600-dpi printer gives about 23.6.
  PixelsPerMm = DotsPerInch / 25.4;
  ForgetShownEnd();
  SheetCanvas->Font().Assign(*target.font);
  // The colour is set after Assign, so TextColor rather than the window font's own colour stays in
  // force.
  SheetCanvas->Font().SetColor(TextColor);
}

void SetConcreteKindTexts() {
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
}

std::string CoatingSuffix() {
  const std::string coating = Form1->ComboBox7->Text();
  // A chosen coating "X" gives " (X)".
  return coating == kOtherCoatingText ? std::string() : " (" + coating + ")";
}

std::string SheetTitle(const std::string& loadCase, const std::string& coatingSuffix) {
  return "ＫＺデッキ合成スラブ構造計算 " + loadCase + "   ［ デッキプレート：" + std::string("KZ20 -") +
         IntToStr(DeckHeight) + " -" + IntToStr(PlateThicknessCode) + coatingSuffix + " ］";
}

void DrawScreenSheetTitle(const std::string& title) {
  OriginX = MmToPx(4);
  OriginY = MmToPx(8);
  DrawTextAt(OriginX, MmToPx(2.5), title);
}

void DrawPrintedPageHead(bool setNumberSize) {
  if (setNumberSize) SetFontSize(10);
  if (TopNumberWanted(PageNumberPosition))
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
    // This replaces the 2 mm or top-number value. A later title at PageHeaderTop + 17 mm then sits
    // at 12 mm, taking up the room the box would have used.
    PageHeaderTop = MmToPx(-5);
  }
}

void DrawPrintedSheetTitle(const std::string& title) {
  SetFontSize(11);
  OriginY = MmToPx(17) + PageHeaderTop;
  DrawTextAt(MmToPx(13), OriginY - MmToPx(4.5), title);
}

void BeginRemarksPage(bool setNumberSize) {
  Printer()->NewPage();
  ForgetShownEnd();
  // The count is raised before the head is drawn, since the head may draw the top page number for
  // this page.
  PageCounter += 1;
  DrawPrintedPageHead(setNumberSize);
  OriginY = MmToPx(17) + PageHeaderTop;
}

void EndPrintedSheet() {
  SetFontSize(BaseFontSize);
  Printer()->EndDoc();
  PageCounter = 1;
}
