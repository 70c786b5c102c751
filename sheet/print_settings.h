// Print settings: the project title, the page numbers and the remark lines. The print-settings window
// (TForm7) edits them; the sheets, the page elements and the data files read them.
#pragma once

#include <string>
#include <vector>

// The project title; kNoTitle means none.
extern std::string PrintTitle;
// Decimal text of the number of the first page.
extern std::string StartPageText;
// 0 none; 10, 11, 12 top left, centre, right; 20, 21, 22 bottom left, centre, right.
extern int PageNumberPosition;
// Remark lines to print, 0..15.
extern int RemarkLineCount;
// Start-page text as it was when the sheet window's "印刷の設定" opened the settings.
extern std::string SavedStartPageText;
// 1 while the print asked for includes the fire appendix.
extern int PrintWithFireAppendix;

inline constexpr const char* kNoTitle = "件名を入力";
inline constexpr int kMaxRemarkLines = 15;

// Position codes.
inline bool IsTopPosition(int position) { return position == 10 || position == 11 || position == 12; }
inline bool IsBottomPosition(int position) { return position >= 20; }

// What the print-settings window's own controls hold (style box, its enabled state, the remarks switch,
// the remark lines, the title field). Before the window exists these read as the window's defaults.
int PageNumberStyle();                 // item of the style box: 0 plain, 1 between hyphens
bool PageNumberControlsEnabled();      // style box enabled (page numbers on)
bool RemarksSwitchOn();                // the "備考欄" switch
std::string RemarkLine(int index);     // line index of the remarks field; "" when missing
std::string TitleFieldText();          // the title field
// Number of remark lines to print from the window: 0 with the switch off, else 1 + the index of the
// last non-empty line among lines 0..14.
int CountRemarkLines();
// The first page's number: StartPageText as a decimal, 1 when it is empty or not a number.
int StartPageNumber();
