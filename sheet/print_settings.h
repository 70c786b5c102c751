// Print settings: the project title, the page numbers and the remark lines. The print-settings window
// (TForm7) edits them; the sheets, the page elements and the data files read them.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kNoTitle = "件名を入力";

struct TPrintSettings {
  // The project title; kNoTitle means none.
  std::string PrintTitle = kNoTitle;
  // Decimal text of the number of the first page.
  std::string StartPageText = "1";
  // 0 none; 10, 11, 12 top left, centre, right; 20, 21, 22 bottom left, centre, right.
  int PageNumberPosition = 0;
  // Remark lines to print, 0..15.
  int RemarkLineCount = 0;
  // Start-page text as it was when the sheet window's "印刷の設定" opened the settings.
  std::string SavedStartPageText;
  // 1 while the print asked for includes the fire appendix.
  int PrintWithFireAppendix = 0;
};
extern TPrintSettings PrintSettings;
inline std::string& PrintTitle = PrintSettings.PrintTitle;
inline std::string& StartPageText = PrintSettings.StartPageText;
inline int& PageNumberPosition = PrintSettings.PageNumberPosition;
inline int& RemarkLineCount = PrintSettings.RemarkLineCount;
inline std::string& SavedStartPageText = PrintSettings.SavedStartPageText;
inline int& PrintWithFireAppendix = PrintSettings.PrintWithFireAppendix;

inline constexpr int kMaxRemarkLines = 15;

// Position codes.
inline bool IsTopPosition(int position) { return position == 10 || position == 11 || position == 12; }
inline bool IsBottomPosition(int position) { return position >= 20; }
// The sheet heads' test for a number at the top of the page: any code from 1 to 19 (of which only 10,
// 11 and 12 occur).
inline bool TopNumberWanted(int position) { return position != 0 && position < 20; }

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
