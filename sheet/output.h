// Output state shared by every part of the calculation sheets, and the small typesetting helpers.
//
// Both sheets are drawn by the same code on two devices: the sheet window's images at 72 dpi, or the
// printer at its own resolution. Every position is worked out in millimetres and turned into device
// pixels at the moment of drawing by truncation toward zero: a column x mm right of the block is
// OriginX + trunc(x * PixelsPerMm), the current line is OriginY + trunc(LineCursor * PixelsPerMm).
// Offsets from a pen position are truncated on their own before they are added.
//
// Texts are UTF-8 inside the program; where the layout counts lengths it counts code page 932 bytes
// (a full-width character is two), through Cp932Length.
#pragma once

#include <string>

#include "platform/canvas.h"

// ---- Output device -------------------------------------------------------------------------------

struct TSheetOutput {
  // 0 idle, 1 screen, 2 printer. Set only by the commands that draw (calculate: 1, print: 2) and put
  // back to 0 when they end.
  int SheetOutputMode = 0;
  // Where the sheet is drawn: the canvas of the vertical or horizontal sheet image, or the printer's.
  TCanvas* SheetCanvas = nullptr;
  // 72 on screen; the printer's vertical resolution on paper.
  int DotsPerInch = 72;
  // DotsPerInch / 25.4.
  double PixelsPerMm = 72 / 25.4;
  // Colour of normal text: white on the dark screen background, black on paper.
  TColor TextColor = clWhite;
  // Normal text size in points: 9 on screen (10 from the calculation part of the vertical sheet), 10 on
  // paper.
  int BaseFontSize = 9;
  // Printer page size in device pixels (printable area), set when a sheet starts printing.
  int PageWidthPx = 0;
  int PageHeightPx = 0;
};
extern TSheetOutput SheetOutput;
inline int& SheetOutputMode = SheetOutput.SheetOutputMode;
inline TCanvas*& SheetCanvas = SheetOutput.SheetCanvas;
inline int& DotsPerInch = SheetOutput.DotsPerInch;
inline double& PixelsPerMm = SheetOutput.PixelsPerMm;
inline TColor& TextColor = SheetOutput.TextColor;
inline int& BaseFontSize = SheetOutput.BaseFontSize;
inline int& PageWidthPx = SheetOutput.PageWidthPx;
inline int& PageHeightPx = SheetOutput.PageHeightPx;

// The one test of the device a sheet is being drawn on.
inline bool OnScreen() { return SheetOutputMode == 1; }
inline bool OnPaper() { return SheetOutputMode == 2; }

// ---- Layout cursor --------------------------------------------------------------------------------

struct TSheetCursor {
  // Left and top reference of the current text block, device pixels.
  int OriginX = 0;
  int OriginY = 0;
  // Distance of the current line below OriginY, whole millimetres.
  int LineCursor = 0;
  // Distance between lines, millimetres: 5 (screen heading part), 6 (screen calculation part), 4 (paper).
  int LinePitch = 5;
  // Distance right of OriginX, in mm, at which a verdict is drawn; the closing block uses it as its
  // width.
  int JudgeColumn = 170;
  // 1 while the check being drawn has failed, else 0.
  int CheckFailed = 0;
  // The text or piece of text being drawn.
  std::string LineText;
  // Running pen position for inline typesetting (normally the pen after the last text output).
  int CurX = 0;
  int CurY = 0;
  // y of the main line of a formula (numerators above it, denominators below).
  int BaselineY = 0;
  // x remembered after a label so that continuation lines start under it.
  int AlignX = 0;
  // Scratch texts for formatted values and limits within one line.
  std::string WorkText;
  std::string WorkText2;
  // Per-device shift and raise of a hand-placed small text, in mm (set by the vertical sheet where used).
  double InlineDxMm = 0;
  double InlineDyMm = 0;
  // The pen y that the vertical sheet records at its last formula; the closing block keeps clear of it
  // when it prints the fire appendix. A field of the sheet window (TForm3::LastFormulaY refers to this
  // cell) that lives here so that it exists before the window does.
  int LastFormulaY = 0;
};
extern TSheetCursor SheetCursor;
inline int& OriginX = SheetCursor.OriginX;
inline int& OriginY = SheetCursor.OriginY;
inline int& LineCursor = SheetCursor.LineCursor;
inline int& LinePitch = SheetCursor.LinePitch;
inline int& JudgeColumn = SheetCursor.JudgeColumn;
inline int& CheckFailed = SheetCursor.CheckFailed;
inline std::string& LineText = SheetCursor.LineText;
inline int& CurX = SheetCursor.CurX;
inline int& CurY = SheetCursor.CurY;
inline int& BaselineY = SheetCursor.BaselineY;
inline int& AlignX = SheetCursor.AlignX;
inline std::string& WorkText = SheetCursor.WorkText;
inline std::string& WorkText2 = SheetCursor.WorkText2;
inline double& InlineDxMm = SheetCursor.InlineDxMm;
inline double& InlineDyMm = SheetCursor.InlineDyMm;
inline int& LastFormulaY = SheetCursor.LastFormulaY;

// ---- Fraction cells -------------------------------------------------------------------------------

struct TFractionCells {
  // In: numerator and denominator handed to PrepareFraction.
  std::string FractionNumText;
  std::string FractionDenText;
  // Out of PrepareFraction: the longer and the shorter text by byte length (numerator wins a tie) ...
  std::string FractionLongText;
  std::string FractionShortText;
  // ... the y at which each is drawn ...
  int FractionLongY = 0;
  int FractionShortY = 0;
  // ... and the difference of their byte lengths.
  double FractionLengthDiff = 0;
  // Kept by the caller: where the bar starts and ends (the following text continues at the right end).
  int FractionLeftX = 0;
  int FractionRightX = 0;
  // The bar is drawn at BaselineY + trunc(|font height px * FractionBarFactor|). A field of the sheet
  // window (TForm3::FractionBarFactor refers to this cell) so that it exists before the window does.
  // The sheets set 0.45 on screen and 0.48 on paper, 0.4 and 0.5 in the calculation part of the
  // vertical sheet.
  double FractionBarFactor = 0.45;
};
extern TFractionCells FractionCells;
inline std::string& FractionNumText = FractionCells.FractionNumText;
inline std::string& FractionDenText = FractionCells.FractionDenText;
inline std::string& FractionLongText = FractionCells.FractionLongText;
inline std::string& FractionShortText = FractionCells.FractionShortText;
inline int& FractionLongY = FractionCells.FractionLongY;
inline int& FractionShortY = FractionCells.FractionShortY;
inline double& FractionLengthDiff = FractionCells.FractionLengthDiff;
inline int& FractionLeftX = FractionCells.FractionLeftX;
inline int& FractionRightX = FractionCells.FractionRightX;
inline double& FractionBarFactor = FractionCells.FractionBarFactor;

// ---- Fixed texts ------------------------------------------------------------------------------------

inline constexpr const char* kVerdictOk = "【 O.K.】";
inline constexpr const char* kVerdictNg = "【不 可】";
// Colour of headings and of the closing block on screen.
inline constexpr TColor kScreenHeadingColor = RGBColor(187, 221, 255);
// Background of the screen sheets.
inline constexpr TColor kScreenSheetBackground = RGBColor(42, 48, 88);

// ---- Unit rules ---------------------------------------------------------------------------------

// trunc(mm * PixelsPerMm): a length or offset in device pixels (negative offsets truncate toward zero).
int MmToPx(double mm);
// OriginX + trunc(xMm * PixelsPerMm): a column of the current block.
int ColumnX(double xMm);
// OriginY + trunc(LineCursor * PixelsPerMm): the y of the current line.
int LineY();
// Pen width for a line of weight n (1, 3, 4 or 6): trunc(DotsPerInch / 600 * n); 0 on screen, which
// the canvas draws one pixel wide.
int PenWidthFor(int n);
// Byte length of a text in code page 932 (full-width 2).
int ByteLength(const std::string& text);

// ---- Drawing on SheetCanvas ---------------------------------------------------------------------

// Where the text drawn last ends as it shows (its x plus the width of the text without its trailing
// blanks) and the top of its cell; DrawTextAt keeps it. A text that must follow it on the same row
// starts after it (XAfterShown), so that nothing is drawn over it.
struct TShownEnd {
  int x = 0;
  int top = 0;
  bool known = false;
  std::string lastCharacter;  // the last character that shows
  const TCanvas* canvas = nullptr;  // the canvas it was drawn on
};
extern TShownEnd LastShownEnd;
// Forgets the text drawn last (a sheet or a printed page begins).
void ForgetShownEnd();
// Gap left between a text and what follows it where a fixed position would run into it, mm.
inline constexpr double kFollowGapMm = 1.0;
// A text without the blanks it ends with (half and full width), which show nothing.
std::string WithoutTrailingBlanks(std::string text);
// The length in bytes of that part of a text.
size_t ShownLength(const std::string& text);
// Width of a text in the current font without its trailing blanks (half and full width).
int ShownWidth(const std::string& text);
// x, or kFollowGapMm after the shown end of the text drawn last when that text stands on the row of y
// (its top within 3/4 of the current font's height of y) and reaches past x - kFollowGapMm.
int XAfterShown(int x, int y);
// Right edge of the frame a printed sheet is drawn in: OriginX + 174 mm of the first page's block
// origin, 187 mm from the left of the printable area.
int PaperFrameRight();

// Font size of SheetCanvas in points.
void SetFontSize(int points);
// Draws text with its cell's top-left at (x, y); the pen ends at the end of the text.
void DrawTextAt(int x, int y, const std::string& text);
// Draws LineText at (x, y).
void DrawLineText(int x, int y);
// Continues the line: reads the pen into CurX, CurY, draws text there, then reads the pen again.
void DrawTextAtPen(const std::string& text);
// CurX, CurY := the pen position of SheetCanvas.
void TrackPen();
// A straight line on SheetCanvas with the current pen (the pen ends at (x2, y2)).
void DrawLine(int x1, int y1, int x2, int y2);
// The verdict mark at (OriginX + JudgeColumn mm, y): "【 O.K.】" or "【不 可】"; after the comparison it
// judges (XAfterShown) when that reaches the judge column on the same row.
void DrawVerdict(bool failed, int y);

// Small size 7 text at (CurX, CurY + trunc(d mm)), d 1.1 on screen and 1.0 on paper; CurX := pen x;
// font size := restoreSize. Uses CurX, CurY as the caller left them.
void DrawSubscriptText(const std::string& text, int restoreSize);
// CurX, CurY := pen; text in size at (CurX + trunc(dx), CurY - trunc(dy)) with dx 1.0, dy 0.8 mm on
// screen, dx 0, dy 0.28 mm on paper; CurX := pen x; font size := restoreSize.
void DrawSuperscriptText(const std::string& text, int size, int restoreSize);
// As DrawSuperscriptText, dx -1.0 mm and 2.0 mm below CurY on both devices; where its ink would meet
// the last character of the text before it, just right of that character's ink instead.
void DrawLoweredText(const std::string& text, int size, int restoreSize);
// As DrawSuperscriptText, dx 0 and raised 1.5 mm on screen, 1.0 mm on paper.
void DrawRaisedText(const std::string& text, int size, int restoreSize);

// Fills the out cells from numerator and denominator (also stored in FractionNumText/DenText):
// numerator half a line pitch above BaselineY, denominator half a pitch below; the longer text by
// byte length goes to FractionLongText. Draws nothing.
void PrepareFraction(const std::string& numerator, const std::string& denominator);
// x at which the shorter text of a fraction starts: FractionLeftX + trunc(FractionLengthDiff mm).
int FractionShortX();
// The bar from FractionLeftX to FractionRightX at BaselineY + trunc(|font height * FractionBarFactor|).
void DrawFractionBar();

// Screen only and only when isNg is non-zero: font red and bold. On paper nothing changes.
void BeginNgHighlight(int isNg);
// Screen only and only when isNg is non-zero: font back to TextColor, bold removed.
void EndNgHighlight(int isNg);
