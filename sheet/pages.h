// Page elements of a printed sheet: room checks and page breaks of the vertical sheet, page numbers at
// the top or bottom, the remarks block, and the layout flags the print command computes before
// printing. All of it draws on paper only (SheetOutputMode 2).
#pragma once

#include <string>

struct TPageState {
  // Number of the printed page being drawn, from 1; 0 while drawing on screen.
  int PageCounter = 0;
  // The number drawn at the top or the bottom of the current page.
  int TopPageNumber = 0;
  int BottomPageNumber = 0;
  // Where that number is drawn, device px.
  int PageNumberX = 0;
  int PageNumberY = 0;
  // y of the page head, device px.
  int PageHeaderTop = 0;
  // 0 at the start of the vertical sheet, 1 once a new page has been begun.
  int PageBreakDone = 0;
  // 1 when the vertical sheet drew one of its rebar recommendations.
  int RebarAdviceDrawn = 0;
  // 0 until the remarks have been printed on the current sheet.
  int RemarksDrawn = 0;
};
extern TPageState PageState;
inline int& PageCounter = PageState.PageCounter;
inline int& TopPageNumber = PageState.TopPageNumber;
inline int& BottomPageNumber = PageState.BottomPageNumber;
inline int& PageNumberX = PageState.PageNumberX;
inline int& PageNumberY = PageState.PageNumberY;
inline int& PageHeaderTop = PageState.PageHeaderTop;
inline int& PageBreakDone = PageState.PageBreakDone;
inline int& RebarAdviceDrawn = PageState.RebarAdviceDrawn;
inline int& RemarksDrawn = PageState.RemarksDrawn;

// Layout flags (0/1), set to 1 by PreparePrintLayoutFlags where their condition holds; cleared by the
// calculate command.
struct TPrintLayoutFlags {
  int PrintLayoutStuds = 0;         // headed studs
  int PrintLayoutShoring = 0;       // temporary shoring
  int PrintLayoutThickSlab = 0;     // concrete above 100 mm
  int PrintLayoutHeavyLoad = 0;     // superimposed load above 9800 N/m2
  int PrintLayoutFireAppendix = 0;  // printing with the fire appendix
};
extern TPrintLayoutFlags PrintLayoutFlags;
inline int& PrintLayoutStuds = PrintLayoutFlags.PrintLayoutStuds;
inline int& PrintLayoutShoring = PrintLayoutFlags.PrintLayoutShoring;
inline int& PrintLayoutThickSlab = PrintLayoutFlags.PrintLayoutThickSlab;
inline int& PrintLayoutHeavyLoad = PrintLayoutFlags.PrintLayoutHeavyLoad;
inline int& PrintLayoutFireAppendix = PrintLayoutFlags.PrintLayoutFireAppendix;

// y of the first line after a page break: trunc(6.35 mm) (150 px at 600 dpi).
inline constexpr double kFirstLineAfterBreakMm = 6.35;

// Room in whole mm the fire appendix takes below its rule: up to three certificate lines of 4 mm.
inline constexpr int kFireAppendixRoomMm = 12;

// Room in whole mm the vertical sheet needs before the block named by key (0 for an unknown key).
int PageRoomNeeded(const std::string& key);
// Breaks the page when the block named by key does not fit; for "備考1ページ" draws the remarks below
// the last block when they fit (never breaks the page).
void EnsurePageRoom(const std::string& key);
// Bottom number of the page being left (bottom positions), new page, top number of the new page.
void StartNewPrintPage();
// Sets the layout flags that hold and counts the remark lines.
void PreparePrintLayoutFlags();
// Remarks below the pen when they fit above the page's limit: returns that limit in px, else 0.
int DrawRemarksIfRoom();
// Remarks at the current origin.
void DrawRemarksBlock();
// One remark line at (x, y) in 10 points, or in the largest smaller size (down to 4 points) in which it
// ends inside the printed frame: a longer line keeps its one row, so the room worked out for the
// remarks and everything placed below them stay as they are. The size returns to 10 points.
void DrawRemarkLine(int x, int y, const std::string& line);
// The bottom page number of the current page.
void DrawPageNumberFooter();
// y, device px, where what a printed page carries must end: the top of the bottom page number's row
// when the numbers stand at the foot, else the end of the page.
int PrintedPageEndY();

// The number of the current page (start page + PageCounter - 1) as text in the chosen style.
std::string PageNumberText();
// x of a page-number text of byte length len for a position code.
int PageNumberXFor(int position, int len);
// Draws the top page number of the current page (positions 10-12) at mm(4); sets TopPageNumber,
// PageNumberX, PageNumberY and PageHeaderTop. setSize: switch to 10 points first.
void DrawTopPageNumber(bool setSize);
