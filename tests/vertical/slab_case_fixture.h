// Shared set-up of the tests of the vertical sheet's first blocks: the record of a design case as the
// main window shows it, built without a main window, the engine run on it, the sheet texts set, and
// the output state pointed at a recording canvas for the screen (72 dpi, fonts at 96 ppi) or a 600-dpi
// printer, as the sheet frame leaves it before the design-conditions block or before the construction
// stage.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/calc_input.h"
#include "engine/shared_state.h"
#include "engine/shown_design.h"
#include "engine/vertical_values.h"
#include "platform/canvas.h"
#include "sheet/closing.h"
#include "sheet/output.h"
#include "vertical/vertical_sheet.h"

namespace vsheet {

inline constexpr const char* kFireOn = "耐火補強筋-有 ";
inline constexpr const char* kFireOff = "耐火補強筋-無 ";

enum class Support { ThreeSpan, TwoSpan, Simple };
enum class Connection { PlugWeld = 0, HeadedStud = 1, ShotPin = 2 };

// A design case as the main window would hold it. Defaults: 50-mm deck of 1.2 mm, three spans without
// shoring, 3000/3000 mm, normal concrete 100 mm Fc 21 with the exact unit weight, 2900 + 1000 N/m²,
// 1470 N/m², D10-@200, no fire-protection bars, no horizontal check, plug welds.
struct SlabCase {
  int deck = 50;
  int plate_index = 1;  // 0, 1, 2: 1.0, 1.2, 1.6 mm
  int coating_index = 1;  // 0 "めっき無し" on the 1.2-mm plate, 1 a coated deck
  Support support = Support::ThreeSpan;
  bool shoring = false;
  int concrete = 0;  // 0 normal, 1 lightweight 1, 2 lightweight 2
  int thickness = 100;
  int fc_index = 1;
  bool approximate_unit_weight = false;
  int design_span = 3000;
  int construction_span = 3000;
  int cantilever = 0;
  std::string live = "2900";
  std::string finish = "1000";
  std::string other_construction = "0";
  bool construction_1960 = false;
  Connection connection = Connection::PlugWeld;
  bool horizontal = false;
  bool fire = false;
  bool creep = false;  // creep check offered and chosen
  int rebar_button = 12;  // RadioButton9..13
  std::string deck_weight = "127";
};

// The record of the case as the main window would show it once the case is entered (with the values
// the window fills in by itself), built without a main window.
TShownDesign DesignOf(const SlabCase& c);

// Makes the case the design of the command (ShownDesign), puts its deck and plate in force and runs the
// engine's three steps and the sheet texts.
void EnterAndCalculate(const SlabCase& c);

// For the tests that go on through the program's windows (the sheet window's print command takes the
// design from the main window): enters the case into the main window (made once with the program's
// other windows) as a user would, takes the record and runs the same steps.
void EnterInMainWindowAndCalculate(const SlabCase& c);

// A recording canvas with the output state the sheet frame leaves.
class RecordedSheet {
 public:
  // mode 1 screen, 2 paper (600 dpi).
  explicit RecordedSheet(int mode);
  ~RecordedSheet();

  // The state before the design-conditions block: the block inside the frame.
  void BeginDesignConditionsBlock();
  // The state after the "《 計　　算 》" heading.
  void BeginCalculationPart();

  const std::vector<CanvasRecord>& Records() const { return recorder_->records; }
  // The first text record equal to text (fails the test when there is none).
  const CanvasRecord& Text(const std::string& text) const;
  // The first text record that starts with prefix.
  const CanvasRecord& TextStarting(const std::string& prefix) const;
  bool HasText(const std::string& text) const;
  bool HasTextStarting(const std::string& prefix) const;
  // Index of a record in drawing order (of the first equal text).
  size_t IndexOf(const std::string& text) const;
  // The record drawn n calls after the record at index.
  const CanvasRecord& After(size_t index, size_t n = 1) const { return recorder_->records.at(index + n); }
  std::vector<CanvasRecord> Lines() const;
  // Verdict marks in drawing order.
  std::vector<CanvasRecord> Verdicts() const;

 private:
  int mode_;
  std::unique_ptr<TCanvas> canvas_;
  RecorderDevice* recorder_ = nullptr;
};

// px of a millimetre length on the current device.
int Px(double mm);

// Where a text that must follow `before` on its row starts: at x, or 1 mm after where `before` shows
// its last character (measured on the current sheet canvas in before's size) when that reaches further.
int AfterShown(const CanvasRecord& before, int x);

}  // namespace vsheet
