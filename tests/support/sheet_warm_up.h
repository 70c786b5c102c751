// Whether the warm-up after start-up prepared what the screen sheets now drawn show: each text's size
// among the warm-up's sizes and each of its characters among the warm-up's characters. Otherwise the
// first calculation after start-up loads that font or makes those glyphs while the user waits.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/startup.h"
#include "horizontal/horizontal_sheet.h"
#include "platform/canvas.h"
#include "sheet/calculation_view.h"
#include "sheet/pages.h"
#include "sheet/result_window.h"
#include "vertical/vertical_sheet.h"

namespace kztest {

// The characters of a UTF-8 text, one per entry.
inline std::vector<std::string> Utf8Characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    out.push_back(text.substr(i, end - i));
    i = end;
  }
  return out;
}

// The screen sheets as the calculate command draws them (the horizontal one when its check is on),
// recorded after a calculation; the images are then drawn again, which leaves the sheets' state as the
// calculation did.
inline std::vector<CanvasRecord> RecordScreenSheets() {
  std::vector<CanvasRecord> records;
  const int pageCounter = PageCounter;  // set by the sheet window when it showed
  auto record = [&](SheetTarget (TForm3::*target)(TCanvas*), void (*draw)(const SheetTarget&)) {
    const std::vector<CanvasRecord> sheet = RecordScreenSheet(target, draw);
    records.insert(records.end(), sheet.begin(), sheet.end());
  };
  record(&TForm3::VerticalSheetTarget, &DrawVerticalSheet);
  if (Form1->CheckBox1->Checked()) record(&TForm3::HorizontalSheetTarget, &DrawHorizontalSheet);
  // The sheets' state (their canvas among it) as the calculation left it: drawn again on the images.
  DrawCalculationSheets(nullptr);
  PageCounter = pageCounter;
  return records;
}

// What the screen sheets show that the warm-up left out, as "size N" and "size N: characters" lines;
// empty when it prepared all of it.
inline std::vector<std::string> NotWarmedUp() {
  const std::set<int> sizes(SheetWarmUpSizes().begin(), SheetWarmUpSizes().end());
  std::set<std::string> characters;
  for (const std::string& c : Utf8Characters(SheetWarmUpCharacters())) characters.insert(c);
  std::map<int, std::set<std::string>> missing;
  std::set<int> missingSizes;
  for (const CanvasRecord& r : RecordScreenSheets()) {
    if (r.kind != CanvasRecord::Text && r.kind != CanvasRecord::DrawTextCentred) continue;
    if (r.fontName != Form3->Font().AsTFont().Name()) continue;  // only the sheet's own face is warmed
    if (sizes.count(r.fontSize) == 0) missingSizes.insert(r.fontSize);
    for (const std::string& c : Utf8Characters(r.text))
      if (characters.count(c) == 0) missing[r.fontSize].insert(c);
  }
  std::vector<std::string> out;
  for (int size : missingSizes) out.push_back("size " + std::to_string(size));
  for (const auto& [size, set] : missing) {
    std::string line = "size " + std::to_string(size) + ": ";
    for (const std::string& c : set) line += c;
    out.push_back(line);
  }
  return out;
}

}  // namespace kztest
