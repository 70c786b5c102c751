// What the result window and the calculate command's drawing need from above the sheet folder, wired
// at start-up (app/startup.cpp): the sheets to draw, the fire check to run, and the main window to show
// and hide. sheet/ includes nothing of a sheet folder nor of the main window; until start-up wires
// these (and in tests that make no main window) an empty hook is skipped.
#pragma once

#include <functional>

class TForm;
struct SheetTarget;

// The entries of the sheet folders, as the result window's commands and the calculate command call them.
struct TSheetEntries {
  // The vertical-load sheet: on the target's screen image with SheetOutputMode 1, on the printer as
  // one document with SheetOutputMode 2.
  void (*drawVerticalSheet)(const SheetTarget& target) = nullptr;
  // The horizontal-load sheet, drawn after the vertical one while the horizontal-load check is on: on
  // the target's screen image with SheetOutputMode 1, on the printer as one document (a second page
  // when the remarks do not fit on the first) with SheetOutputMode 2.
  void (*drawHorizontalSheet)(const SheetTarget& target) = nullptr;
  // The fire-resistance certificate check: judges the design for every certificate and writes the
  // marks into its result panel. The print command runs it before every print.
  void (*runFireCheck)() = nullptr;
  // Shows the fire check's result panel modally.
  void (*showFirePanel)() = nullptr;
  // The fire appendix of the printed vertical sheet, drawn by the closing block in place of the
  // judgement box after the fire check has run.
  void (*drawFireAppendix)() = nullptr;
};
extern TSheetEntries SheetEntries;

// The main window as the windows below it see it.
struct TMainWindowLink {
  // Hidden while the result window is up, shown again when it closes; owner of the busy popup.
  TForm* window = nullptr;
  // Takes the record of the design (engine/shown_design.h) from the main window afresh: the print
  // command and the fire check's command read the design as the window shows it when they run.
  std::function<void()> takeDesign;
  // The design changed since the last load or save (print settings, confirmed frame reactions).
  std::function<void()> markModified;
};
extern TMainWindowLink MainWindowLink;

// The result window (Form3), or nullptr before it is made: what the windows beside it in sheet/ (the
// print settings) need of it, a form to disable, enable and focus, without its whole header.
TForm* ResultWindow();
