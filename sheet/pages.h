// Page elements of a printed sheet: room checks and page breaks of the vertical sheet, page numbers at
// the top or bottom, the remarks block, and the layout flags the print command computes before
// printing. All of it draws on paper only (SheetOutputMode 2).
#pragma once

#include <string>

// Number of the printed page being drawn, from 1; 0 while drawing on screen.
extern int PageCounter;
// The number drawn at the top or the bottom of the current page.
extern int TopPageNumber;
extern int BottomPageNumber;
// Where that number is drawn, device px.
extern int PageNumberX;
extern int PageNumberY;
// y of the page head, device px.
extern int PageHeaderTop;
// 0 at the start of the vertical sheet, 1 once a new page has been begun.
extern int PageBreakDone;

// Layout flags (0/1), set to 1 by PreparePrintLayoutFlags where their condition holds; cleared by the
// calculate command.
extern int PrintLayoutStuds;         // headed studs
extern int PrintLayoutShoring;       // temporary shoring
extern int PrintLayoutThickSlab;     // concrete above 100 mm
extern int PrintLayoutHeavyLoad;     // superimposed load above 9800 N/m2
extern int PrintLayoutFireAppendix;  // printing with the fire appendix
// 1 when the vertical sheet drew one of its rebar recommendations.
extern int RebarAdviceDrawn;
// 0 until the remarks have been printed on the current sheet.
extern int RemarksDrawn;

// y of the first line after a page break: trunc(6.35 mm) (150 px at 600 dpi).
inline constexpr double kFirstLineAfterBreakMm = 6.35;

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
// The bottom page number of the current page.
void DrawPageNumberFooter();

// The number of the current page (start page + PageCounter - 1) as text in the chosen style.
std::string PageNumberText();
// x of a page-number text of byte length len for a position code.
int PageNumberXFor(int position, int len);
// Draws the top page number of the current page (positions 10-12) at mm(4); sets TopPageNumber,
// PageNumberX, PageNumberY and PageHeaderTop. setSize: switch to 10 points first.
void DrawTopPageNumber(bool setSize);
