#include "sheet/closing.h"

#include <algorithm>
#include <cstdlib>

#include "engine/calc_input.h"
#include "engine/shown_design.h"
#include "platform/os.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "sheet/window_wiring.h"

TVerticalJudgement VerticalJudgement;
THorizontalJudgement HorizontalJudgement;

namespace {
void SetFontColor(TColor c) { SheetCanvas->Font().SetColor(c); }

// The box "《 判　　定 》" JudgeColumn mm wide and 8.5 mm high at the origin, its heading in the font in
// force; then the base size and colour again.
void DrawJudgementBox() {
  SheetCanvas->Rectangle(OriginX, OriginY, OriginX + MmToPx(JudgeColumn), OriginY + MmToPx(8.5));
  LineText = kJudgementHeading;
  DrawLineText(OriginX + MmToPx(3), OriginY + MmToPx(1));
  SetFontSize(BaseFontSize);
  SetFontColor(TextColor);
}

// The data file's name and the maker with the date, at y; the maker line at 129 mm, or ending at the
// right edge of the 174-mm frame where it would pass it.
void DrawFileAndMakerLine(int y) {
  DateText = ShortDateText();
  LineText = ShownDesign.FileName;
  DrawLineText(OriginX, y);
  LineText = MakerLine();
  const int frameEnd = OriginX + MmToPx(174) - ShownWidth(LineText);
  DrawLineText(std::min(OriginX + MmToPx(129), frameEnd), y);
}

// The note above the judgement box at y, or higher where its text would reach the box's top edge.
void DrawNoteAboveBox(int x, int y) {
  LineText = kSignificantFiguresNote;
  const int lowest = OriginY - std::abs(SheetCanvas->Font().Height()) - 1;
  DrawLineText(x, std::min(y, lowest));
}

// The message in LineText at (x, y), or after the box's heading where the heading reaches x.
void DrawMessageAfterHeading(int x, int y) { DrawLineText(XAfterShown(x, y), y); }

// Origin of the printed vertical closing block: on the first page at a fixed height for the position
// of the page numbers, or 30 mm below the line at y where the block follows the sheet's last line (a
// second page); 12 mm higher with the fire appendix, and 8 mm below that.
int PrintedClosingOrigin(bool followsLine, int y) {
  int origin;
  if (followsLine)
    origin = y + MmToPx(30);
  else if (PageCounter == 1 && IsTopPosition(PageNumberPosition))
    origin = MmToPx(268);
  else if (PageCounter == 1 && IsBottomPosition(PageNumberPosition))
    origin = MmToPx(261);
  else
    origin = MmToPx(265);
  if (PrintWithFireAppendix > 0) origin -= MmToPx(12);
  return origin + MmToPx(8);
}

// Whether the fire appendix's end drawn from OriginY, the appendix taking the room its longest list of
// certificates takes, ends above the printed page's end (the bottom page number's row). The font of
// the file line is in force.
bool FireAppendixEndFits() {
  const int fileLineY = OriginY + MmToPx(1) + MmToPx(kFireAppendixRoomMm) + MmToPx(4.5);
  return fileLineY + std::abs(SheetCanvas->Font().Height()) <= PrintedPageEndY();
}

// The vertical sheet printed with the fire appendix: a caution line, the note, a rule, the appendix,
// a second rule and the file line.
void DrawFireAppendixEnd() {
  // The caution line keeps 3.4 mm below the top of the last formula and of any line drawn after it
  // (the advice on the bars, the notes of a cantilever): moved down 3 mm, or further as the lines of
  // this page take it. The formula counts for the further move on the first page only: after a page
  // break it may stand on the page left, and on a following page the block follows the last line.
  const bool lineOnPage = LastShownEnd.known && LastShownEnd.canvas == SheetCanvas;
  int lastY = LastFormulaY;
  if (lineOnPage) lastY = std::max(lastY, LastShownEnd.top);
  int lastOnPage = PageCounter == 1 ? LastFormulaY : 0;
  if (lineOnPage) lastOnPage = std::max(lastOnPage, LastShownEnd.top);
  const int cautionY = OriginY - MmToPx(6.5);
  if (cautionY < lastY + MmToPx(3.4)) {
    OriginY += std::max(MmToPx(3), lastOnPage + MmToPx(3.4) - cautionY);
    // Moved so far that the end no longer fits on the page: it begins a new page, placed there as on
    // a second page below the new page's first line.
    if (!FireAppendixEndFits()) {
      StartNewPrintPage();
      SetFontSize(9);
      OriginY = PrintedClosingOrigin(true, OriginY);
    }
  }
  LineText = kFireCaution;
  DrawLineText(OriginX + MmToPx(10), OriginY - MmToPx(6.5));
  SetFontSize(8);
  LineText = kSignificantFiguresNote;
  DrawLineText(OriginX + MmToPx(41), OriginY - MmToPx(3.1));
  DrawLine(OriginX, OriginY, OriginX + MmToPx(174), OriginY);
  SheetEntries.drawFireAppendix();
  TrackPen();
  SetFontSize(9);
  DrawLine(OriginX, CurY + MmToPx(4), OriginX + MmToPx(174), CurY + MmToPx(4));
  DrawFileAndMakerLine(CurY + MmToPx(4.5));
}

void DrawVerticalClosing() {
  TrackPen();
  if (OnScreen()) {
    OriginY = CurY + MmToPx(16);
    JudgeColumn = 180;
    SetFontColor(kScreenHeadingColor);
    OriginX += 15;
  } else {
    SheetCanvas->Pen().SetWidth(PenWidthFor(4));
    OriginY = PrintedClosingOrigin(PageCounter == 2, CurY);
    JudgeColumn = 174;
  }

  const bool fireAppendix = OnPaper() && PrintWithFireAppendix > 0;
  SetFontSize(8);
  LineText = kSignificantFiguresNote;
  if (!fireAppendix) {
    if (OnScreen())
      DrawNoteAboveBox(OriginX + MmToPx(208 - JudgeColumn), OriginY - MmToPx(3.8));
    else
      DrawNoteAboveBox(OriginX + MmToPx(215 - JudgeColumn), OriginY - MmToPx(CantileverSpan > 0 ? 4.1 : 3.25));
  }
  SetFontSize(9);

  if (fireAppendix) {
    DrawFireAppendixEnd();
    return;
  }
  SheetCanvas->Pen().SetWidth(PenWidthFor(4));
  if (OnScreen()) {
    OriginX = MmToPx(4);
    JudgeColumn = 190;
  } else {
    OriginX = MmToPx(13);
    JudgeColumn = 174;
  }
  DrawJudgementBox();
  LineText = VerticalClosingMessage(ConstructionStageNG, DesignStageNG, CrackRebarNG);
  DrawMessageAfterHeading(OriginX + MmToPx(OnScreen() ? 35 : 45), OriginY + MmToPx(2.5));
}

void DrawHorizontalClosing() {
  TrackPen();
  const bool headedStuds = ShownDesign.HeadedStuds();
  if (OnScreen()) {
    // Below the connection figure with plug welds and shot pins.
    OriginY = headedStuds ? CurY + MmToPx(16) : BaselineY + MmToPx(74.8);
    JudgeColumn = 190;
    SetFontColor(kScreenHeadingColor);
    OriginX += 15;
  } else {
    SheetCanvas->Pen().SetWidth(PenWidthFor(4));
    OriginY = MmToPx(263);
    JudgeColumn = 174;
  }
  SetFontSize(8);
  if (OnScreen())
    DrawNoteAboveBox(OriginX + MmToPx(208 - JudgeColumn), OriginY - MmToPx(3.8));
  else
    DrawNoteAboveBox(OriginX + MmToPx(215 - JudgeColumn), OriginY - MmToPx(4.1));
  OriginX = MmToPx(OnScreen() ? 4 : 13);
  DrawJudgementBox();

  const bool shearValueMethod = ShownDesign.ShearValueMode;
  if (!shearValueMethod)
    LineText = HorizontalClosingMessage(false, headedStuds, PlugWeldShearNG, InPlaneShearNG, ConnectionSpacingNG);
  else if (headedStuds)
    LineText = HorizontalClosingMessage(true, true, StudSpacingNG, SlabShearXNG, SlabShearYNG);
  else
    LineText = HorizontalClosingMessage(true, false, JointShearXNG, JointShearYNG, InterfaceShearNG);
  DrawMessageAfterHeading(OriginX + MmToPx(OnScreen() ? 24 : 40), OriginY + MmToPx(2.5));
}
}  // namespace

void DrawClosingBlock(int kind) {
  if (kind == 1)
    DrawVerticalClosing();
  else
    DrawHorizontalClosing();
  if (OnPaper() && PrintWithFireAppendix == 0) {
    SetFontSize(9);
    DrawFileAndMakerLine(OriginY + MmToPx(9.5));
    TrackPen();
  }
}
