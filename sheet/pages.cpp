/*
 * Manages the printed pages of a sheet. Before a block is drawn, EnsurePageRoom compares the whole
 * millimetres left below the pen with PageRoomNeeded for that block's key, and calls
 * StartNewPrintPage when they fall short. StartNewPrintPage finishes the page with a bottom number
 * where the position asks for one, advances the printer and PageCounter, resets the origin and
 * line cursor, and draws a top number where asked. The room figures read the flags and
 * RemarkLineCount that PreparePrintLayoutFlags sets.
 */
#include "sheet/pages.h"

#include <algorithm>
#include <cmath>

#include "engine/calc_input.h"
#include "engine/shown_design.h"
#include "engine/vertical_values.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "sheet/output.h"
#include "sheet/print_settings.h"

TPageState PageState;
TPrintLayoutFlags PrintLayoutFlags;

namespace {
constexpr int kPageNumberPoints = 10;

bool TitleFieldSet() { return TitleFieldText() != kNoTitle; }

// Room the crack-control block needs: a seven-digit code of the flags that shape the page (9 for a
// set flag, 1 for a clear one) picks the cases that push the block to a new page.
int CrackRebarRoom() {
  const int flags[] = {RebarAdviceDrawn, CreepCheckOn,         PrintLayoutHeavyLoad, PrintLayoutThickSlab,
                       PrintLayoutShoring, PrintLayoutStuds, PrintLayoutFireAppendix};
  int code = 0;
  // The first flag becomes the most significant digit. When all flags are clear the code is
  // 1111111, which falls to the default of 15 mm.
  for (int f : flags) code = code * 10 + (f == 1 ? 9 : 1);
  switch (code) {
    case 1999919:
    case 9999919: return 99;
    case 1991911:
    case 1991919:
    // A need of 99 mm means a page break unless at least 109 mm remain, because EnsurePageRoom
    // adds 10.
    case 9999911: return TitleFieldSet() ? 99 : 15;
    case 9991919: return TitleFieldSet() || PageNumberControlsEnabled() ? 99 : 15;
    default: return 15;
  }
}

int BottomPageNumberY() {
  // Places the number 8 mm (10 × 0.8) above the page foot, rounded up: at 600 dpi with
  // PageHeightPx 6800, 6800 − 188.98 = 6611.02, which rounds up to 6612.
  return static_cast<int>(std::trunc(std::ceil(PageHeightPx - kPageNumberPoints * PixelsPerMm * 0.8)));
}
}  // namespace

std::string PageNumberText() {
  // With a start number of 3, the second page gives 4, shown as "4" in style 0 and "-4-" in any
  // other style.
  const int number = StartPageNumber() + PageCounter - 1;
  const std::string digits = IntToStr(number);
  return PageNumberStyle() == 0 ? digits : "-" + digits + "-";
}

int PageNumberXFor(int position, int len) {
  switch (position) {
    case 10:
    case 20: return MmToPx(5);
    case 11:
    // Centres the number by counting each byte of the text as 1 mm of width.
    case 21: return static_cast<int>(std::trunc((PageWidthPx - len * PixelsPerMm) * 0.5));
    default: return static_cast<int>(std::trunc(PageWidthPx - len * PixelsPerMm - 12 * PixelsPerMm));
  }
}

void DrawTopPageNumber(bool setSize) {
  if (setSize) SetFontSize(kPageNumberPoints);
  TopPageNumber = StartPageNumber() + PageCounter - 1;
  LineText = PageNumberText();
  PageNumberY = PageHeaderTop = MmToPx(4);
  PageNumberX = PageNumberXFor(PageNumberPosition, ByteLength(LineText));
  DrawLineText(PageNumberX, PageNumberY);
}

int PageRoomNeeded(const std::string& key) {
  if (key == "ずれ止め") return PrintLayoutShoring == 1 ? 31 : 22;
  // The deflection's formula and verdict take 14 mm past the 10 mm kept free; with the page number at
  // the foot they would reach into its row, so its band is kept free as well.
  if (key == "たわみ")
    return 14 + (IsBottomPosition(PageNumberPosition)
                     ? static_cast<int>(std::ceil((PageHeightPx - BottomPageNumberY()) / PixelsPerMm))
                     : 0);
  if (key == "はね出したわみ") return PrintLayoutStuds == 0 && IsBottomPosition(PageNumberPosition) ? 25 : 14;
  if (key == "ひび割れ防止筋") return CrackRebarRoom();
  if (key == "注意") return 50;
  if (key == "備考1ページ") return 4 * RemarkLineCount + 5 + (PrintLayoutFireAppendix == 1 ? kFireAppendixRoomMm : 0);
  // Unknown keys need no room beyond the 10 mm margin.
  return 0;
}

void EnsurePageRoom(const std::string& key) {
  const int room = static_cast<int>(std::trunc((PageHeightPx - SheetCanvas->PenPos().y) / PixelsPerMm));
  if (key == "ずれ止め" && PrintLayoutStuds == 1) return;
  const int need = PageRoomNeeded(key);
  if (key == "備考1ページ") {
    // This key never breaks the page: the remarks are drawn only when 5 mm are to spare, and
    // otherwise RemarksDrawn is set to 0.
    RemarksDrawn = room < need + 5 ? 0 : DrawRemarksIfRoom();
    return;
  }
  // For example, a need of 22 mm with 31 mm left breaks the page (31 < 32), while 32 mm left does
  // not.
  if (room < need + 10) StartNewPrintPage();
}

void StartNewPrintPage() {
  // The footer is drawn before NewPage so that it lands on the finished page.
  if (IsBottomPosition(PageNumberPosition)) DrawPageNumberFooter();
  Printer()->NewPage();
  // Shown-end positions belong to the old page; forgetting them stops XAfterShown from pushing
  // texts on the new page.
  ForgetShownEnd();
  // The counter is advanced before the top number is drawn, so that number shows the new page.
  PageCounter += 1;
  OriginY = MmToPx(kFirstLineAfterBreakMm);
  LineCursor = 0;
  PageBreakDone = 1;
  if (IsTopPosition(PageNumberPosition)) DrawTopPageNumber(true);
  // DrawTopPageNumber left the font at 10 pt, so the base size is restored here.
  SetFontSize(BaseFontSize);
}

void DrawPageNumberFooter() {
  SetFontSize(kPageNumberPoints);
  BottomPageNumber = StartPageNumber() + PageCounter - 1;
  LineText = PageNumberText();
  PageNumberX = PageNumberXFor(PageNumberPosition, ByteLength(LineText));
  PageNumberY = BottomPageNumberY();
  DrawLineText(PageNumberX, PageNumberY);
}

int PrintedPageEndY() { return IsBottomPosition(PageNumberPosition) ? BottomPageNumberY() : PageHeightPx; }

void PreparePrintLayoutFlags() {
  // Flags are only ever set to 1 here, never cleared.
  if (ShownDesign.HeadedStuds()) PrintLayoutStuds = 1;
  if (ShownDesign.Shoring) PrintLayoutShoring = 1;
  // A thickness text that is not a number reads as 0 and sets nothing.
  if (StrToIntDef(ShownDesign.ThicknessText, 0) > 100) PrintLayoutThickSlab = 1;
  if (SuperimposedLoad > 9800) PrintLayoutHeavyLoad = 1;
  if (PrintWithFireAppendix == 1) PrintLayoutFireAppendix = 1;
  RemarkLineCount = CountRemarkLines();
}

int DrawRemarksIfRoom() {
  const int need = 4 * RemarkLineCount + 5;
  CurY = static_cast<int>(std::trunc(SheetCanvas->PenPos().y + 10 * PixelsPerMm));
  const int limit = MmToPx(PrintLayoutFireAppendix == 1 ? 240 : 254);
  // Gives up unless the limit (240 mm with the appendix, else 254 mm) lies below CurY plus the
  // needed mm. On success the limit is returned in pixels.
  if (!(limit > CurY + need * PixelsPerMm)) return 0;
  SetFontSize(kPageNumberPoints);
  const std::string rule(40, '-');
  LineText = "     " + rule + " 《 備   考 》 " + rule;
  DrawLineText(OriginX, CurY + MmToPx(3.5));
  LineCursor = 1;
  for (int i = 0; i < std::min(RemarkLineCount, kMaxRemarkLines); ++i) {
    LineText = RemarkLine(i);
    LineCursor += LinePitch;
    // Each line sits LinePitch mm further down; the first line is 1 + LinePitch mm plus 3.5 mm
    // below CurY.
    DrawRemarkLine(OriginX + MmToPx(7), static_cast<int>(std::trunc(LineCursor * PixelsPerMm + CurY + MmToPx(3.5))),
                   LineText);
  }
  RemarksDrawn = 1;
  return limit;
}

void DrawRemarksBlock() {
  SetFontSize(kPageNumberPoints);
  LineText = "《 備   考 》";
  DrawLineText(OriginX, OriginY - MmToPx(3.5));
  LineText = std::string(100, '-');
  DrawLineText(OriginX, OriginY);
  LineCursor = 1;
  for (int i = 0; i < std::min(RemarkLineCount, kMaxRemarkLines); ++i) {
    LineText = RemarkLine(i);
    LineCursor += LinePitch;
    DrawRemarkLine(OriginX, static_cast<int>(std::trunc(LineCursor * PixelsPerMm + OriginY)), LineText);
  }
}

void DrawRemarkLine(int x, int y, const std::string& line) {
  constexpr int kSmallestRemarkPoints = 4;
  int size = kPageNumberPoints;
  SetFontSize(size);
  while (size > kSmallestRemarkPoints && x + ShownWidth(line) > PaperFrameRight()) SetFontSize(--size);
  DrawTextAt(x, y, line);
  SetFontSize(kPageNumberPoints);
}
