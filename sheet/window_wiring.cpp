/*
 * Holds both hook tables and the error raised by an empty hook. Each Unwired passes all of its
 * table's slots, so start-up can name the empty ones.
 */
#include "sheet/window_wiring.h"

TSheetEntries SheetEntries;
TMainWindowLink MainWindowLink;

UnwiredHook::UnwiredHook(const std::string& name) : std::logic_error("内部エラー: 結線されていません (" + name + ")") {}

std::vector<std::string> TSheetEntries::Unwired() const {
  return UnwiredSlots(drawVerticalSheet, drawHorizontalSheet, runFireCheck, showFirePanel, drawFireAppendix);
}

std::vector<std::string> TMainWindowLink::Unwired() const { return UnwiredSlots(window, takeDesign, markModified); }
