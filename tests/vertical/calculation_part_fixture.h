// The design-stage sections of the vertical sheet are drawn after the construction stage, in the
// sheet's order; these helpers draw a case up to the section under test on the recording canvas of
// the slab-case fixture and look up what the section drew.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/output.h"
#include "sheet/pages.h"
#include "tests/vertical/slab_case_fixture.h"
#include "vertical/construction_stage.h"
#include "vertical/deflection_rebar.h"
#include "vertical/design_negative.h"
#include "vertical/design_positive.h"
#include "vertical/shear_flow.h"

namespace vsheet {

enum class Section { PositiveMoment, NegativeMoment, ShearFlow, Deflections };

// Draws the calculation part from its heading up to, not including, `section` (the page never
// breaks: the recorder's page is made tall). Returns the number of records drawn so far, so that
// the records of the section start there; LineCursor is where the section starts.
inline size_t DrawUpTo(vsheet::RecordedSheet& sheet, Section section) {
  sheet.BeginCalculationPart();
  PageHeightPx = 1000000;
  PrintLayoutStuds = 0;
  PrintLayoutShoring = 0;
  DrawConstructionStage();
  if (section > Section::PositiveMoment) DrawDesignStagePositiveMoment();
  if (section > Section::NegativeMoment) DrawDesignStageNegativeMoment();
  if (section > Section::ShearFlow) DrawShearFlowAtConnectors();
  return sheet.Records().size();
}

// The text records from index `first` on, in drawing order.
inline std::vector<CanvasRecord> TextsFrom(const vsheet::RecordedSheet& sheet, size_t first) {
  std::vector<CanvasRecord> out;
  const auto& records = sheet.Records();
  for (size_t i = first; i < records.size(); ++i)
    if (records[i].kind == CanvasRecord::Text) out.push_back(records[i]);
  return out;
}

// The line records (fraction bars, the root's vinculum) from index `first` on.
inline std::vector<CanvasRecord> LinesFrom(const vsheet::RecordedSheet& sheet, size_t first) {
  std::vector<CanvasRecord> out;
  const auto& records = sheet.Records();
  for (size_t i = first; i < records.size(); ++i)
    if (records[i].kind == CanvasRecord::Line) out.push_back(records[i]);
  return out;
}

// Index of the first text equal to `text` at or after `from`; fails the test when there is none.
inline size_t Find(const std::vector<CanvasRecord>& texts, const std::string& text, size_t from = 0) {
  for (size_t i = from; i < texts.size(); ++i)
    if (texts[i].text == text) return i;
  ADD_FAILURE() << "no text \"" << text << "\"";
  return texts.empty() ? 0 : texts.size() - 1;
}

inline bool Has(const std::vector<CanvasRecord>& texts, const std::string& text) {
  for (const CanvasRecord& r : texts)
    if (r.text == text) return true;
  return false;
}

inline bool HasStarting(const std::vector<CanvasRecord>& texts, const std::string& prefix) {
  for (const CanvasRecord& r : texts)
    if (r.text.rfind(prefix, 0) == 0) return true;
  return false;
}

// The texts of `count` records from `first`.
inline std::vector<std::string> TextRun(const std::vector<CanvasRecord>& texts, size_t first, size_t count) {
  std::vector<std::string> out;
  for (size_t i = first; i < first + count && i < texts.size(); ++i) out.push_back(texts[i].text);
  return out;
}

// The y of the line whose cursor is `cursor`.
inline int Row(int cursor) { return OriginY + MmToPx(cursor); }

// The LineCursor whose line lies at y (fails the test when there is none).
inline int CursorOf(int y) {
  for (int cursor = -50; cursor < 2000; ++cursor)
    if (Row(cursor) == y) return cursor;
  ADD_FAILURE() << "no line at y " << y;
  return -1;
}

// Whether a horizontal line runs from x1 to x2 at y.
inline bool HasLine(const std::vector<CanvasRecord>& lines, int x1, int x2, int y) {
  for (const CanvasRecord& r : lines)
    if (r.x1 == x1 && r.x2 == x2 && r.y1 == y && r.y2 == y) return true;
  return false;
}

// y of a fraction bar on baseline `baseline` at the calculation part's size 10: |font height| × 0.4
// on screen (13 px), × 0.5 on paper (83 px at 600 dpi).
inline int BarY(int baseline) { return baseline + (SheetOutputMode == 1 ? 5 : 41); }

}  // namespace vsheet
