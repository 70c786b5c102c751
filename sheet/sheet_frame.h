// The frame every calculation sheet is drawn in: the target a sheet is handed, the set-up of the
// output device, the texts both sheets show, the sheet title, the head of a printed page with its
// project-title box, the remarks page and the end of a printed document.
//
// Where the shared sheet machinery lives:
//   sheet/output.h        output state (device, layout cursor, fraction cells), millimetre rule, text
//                         output, subscripts and superscripts, fractions, the failure highlight
//   sheet/formula.h       formula rows: label, pieces at the pen, symbol, value and power-of-ten fractions
//   sheet/verdict.h       the verdict of a check: comparison sign, judge column, flag, highlighted mark
//   sheet/sheet_frame.h   this file: target, device set-up, shared texts, page head, remarks page, end
//   sheet/pages.h         page state, page-room checks and breaks, page numbers, remarks blocks
//   sheet/closing.h       the judgement flags of both sheets and the closing judgement block
//   sheet/print_settings.h  title, page numbers and remarks as the print settings hold them
//   sheet/window_wiring.h the entry of each sheet and the main window, as start-up wires them for the
//                         result window and the calculate command
//   sheet/result_window.h the result window (it sits above the sheets and hands each one its target)
// A sheet folder (vertical/, horizontal/, fire/) includes these headers and never sheet/result_window.h;
// the sheet/ headers include nothing of a sheet folder.
//
// How a sheet is written: its entry (declared and defined in its own folder) takes the
// SheetTarget, clears its judgement flags, calls SetUpSheetDevice and draws its head: on screen
// DrawScreenSheetTitle, on paper DrawPrintedPageHead(true) and DrawPrintedSheetTitle. Each section is a
// routine of its own file that draws at the output state's LineCursor with the helpers of formula.h,
// judges each check with ComparisonText and DrawCheckVerdict (its flag from closing.h), and leaves
// LineCursor on its last row. The sheet ends with DrawClosingBlock of its kind and, on paper, its page
// numbers, BeginRemarksPage when the remarks need a page of their own, and EndPrintedSheet.
#pragma once

#include <string>

class TCanvas;
class TFont;

// ---- What a sheet is drawn on -------------------------------------------------------------------

// On screen (SheetOutputMode 1) the sheet image's canvas, filled with the sheet background down to the
// image's height; on paper (SheetOutputMode 2) the printer, whatever the target holds. The canvas font
// is the sheet window's font on both.
struct SheetTarget {
  TCanvas* screenCanvas = nullptr;
  int screenHeight = 0;
  const TFont* font = nullptr;
};

// Screen: DotsPerInch 72, the image filled with the background from (0, 0) to (900, screenHeight),
// SheetCanvas the image's canvas, TextColor white, BaseFontSize 9. Paper: DotsPerInch the printer's
// resolution, the print document begun, SheetCanvas the printer's canvas, TextColor black, BaseFontSize
// 10, PageWidthPx and PageHeightPx the printer's page, texts and boxes without a background. Both: PixelsPerMm, the canvas font the target's
// font in TextColor.
void SetUpSheetDevice(const SheetTarget& target);

// ---- Texts both sheets show -------------------------------------------------------------------------

// Set by the vertical sheet when it starts (SetVerticalSheetTexts and SetSheetConstantTexts); the
// horizontal sheet is always drawn after it and shows them as they were set. ConcreteKindText and
// ConcreteClassText are set by each sheet with SetConcreteKindTexts.
struct TSharedSheetTexts {
  std::string ForceUnitText;      // "N"
  std::string FcText;             // ConcreteFc as a decimal
  std::string StressUnitText;     // "N/mm" (a superscript 2 follows where drawn)
  std::string RootSignText;       // "√"
  std::string ConcreteKindText;   // "普通" or "軽量"
  std::string ConcreteClassText;  // "  ", "１種 " or "２種 "
};
extern TSharedSheetTexts SharedSheetTexts;
inline std::string& ForceUnitText = SharedSheetTexts.ForceUnitText;
inline std::string& FcText = SharedSheetTexts.FcText;
inline std::string& StressUnitText = SharedSheetTexts.StressUnitText;
inline std::string& RootSignText = SharedSheetTexts.RootSignText;
inline std::string& ConcreteKindText = SharedSheetTexts.ConcreteKindText;
inline std::string& ConcreteClassText = SharedSheetTexts.ConcreteClassText;

// ConcreteKindText and ConcreteClassText from the concrete of the design record (ShownDesign, as the
// main window's concrete buttons showed it): "普通" and two blanks; "軽量" and "１種 " for lightweight
// class 1 (SpeedButton5), else "軽量" and "２種 " for class 2 (SpeedButton6).
void SetConcreteKindTexts();
// The coating after the deck's model text: " (" + the chosen coating + ")", empty for "他[めっき]".
std::string CoatingSuffix();
// "ＫＺデッキ合成スラブ構造計算 " + loadCase + "   ［ デッキプレート：KZ20 -<rib height> -<plate code>" +
// coatingSuffix + " ］"; loadCase is "－鉛直荷重時－" or "－水平荷重時－".
std::string SheetTitle(const std::string& loadCase, const std::string& coatingSuffix);

// ---- Head of a sheet -----------------------------------------------------------------------------------

// Top and bottom of the frame around the design-conditions block, device px.
struct TSpecFrame {
  int SpecFrameTop = 0;
  int SpecFrameBottom = 0;
};
extern TSpecFrame SpecFrame;
inline int& SpecFrameTop = SpecFrame.SpecFrameTop;
inline int& SpecFrameBottom = SpecFrame.SpecFrameBottom;

// Screen: OriginX := 4 mm, OriginY := 8 mm, the title at (OriginX, 2.5 mm) in the font in force.
void DrawScreenSheetTitle(const std::string& title);
// The head of a printed page: the top page number when one is wanted at the top (PageNumberPosition
// 1..19), PageHeaderTop 4 mm with it and 2 mm without; pen width 3 units; OriginX := 13 mm; with a
// project title a box 174 x 6 mm (pen 6 units) 5 mm below PageHeaderTop holding "物件名： " + the title
// (its top kept in FractionLongY), without one PageHeaderTop := trunc(-5 mm). setNumberSize: the number
// in 10 points (the first page); otherwise in the size in force.
void DrawPrintedPageHead(bool setNumberSize);
// The sheet title of a printed first page: font size 11, OriginY := PageHeaderTop + 17 mm, the title
// at (13 mm, OriginY - 4.5 mm).
void DrawPrintedSheetTitle(const std::string& title);

// ---- End of a printed sheet -------------------------------------------------------------------------

// A page of its own for the remarks: a new printer page, PageCounter + 1, the page head as on the first
// page (DrawPrintedPageHead(setNumberSize)) and OriginY := PageHeaderTop + 17 mm.
void BeginRemarksPage(bool setNumberSize);
// The last step of a printed sheet: font size BaseFontSize, the print document ended, PageCounter := 1
// (the value every printed sheet starts from).
void EndPrintedSheet();
