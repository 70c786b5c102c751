// Shared set-up of the tests of the horizontal sheet's calculation blocks: the record of a floor design
// as the main window shows it, built without a main window, the engine run on it, and the output state
// pointed at a recording canvas for the screen (72 dpi, fonts at 96 ppi) or a 600-dpi printer, as the
// sheet frame leaves it after the "《 計　　算 》" heading.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/shown_design.h"
#include "horizontal/blocks.h"
#include "platform/canvas.h"
#include "sheet/output.h"

namespace hblocks {

enum class Connection { PlugWeld = 0, HeadedStud = 1, ShotPin = 2 };

// A design with the horizontal-load check on. Defaults: 50-mm deck of 1.2 mm with the coating Z12,
// normal concrete 100 mm Fc 21 (exact unit weight), three spans of 3000 mm without shoring, the main
// window's start-up values of the horizontal block (Lx 7500 / Px 300, Ly 8000 / Py 300, 800 N/m²,
// Q 1568 kN over 6 / 4 frames, Ltx 35000, Lty 22400, pitches 300 / 200), Ci 0.2, plug welds.
struct FloorCase {
  int deck = 50;
  int plate_index = 1;    // 0, 1, 2: 1.0, 1.2, 1.6 mm
  int coating_index = 1;  // item of the coating box (7 is "他[めっき]")
  int concrete = 0;       // 0 normal, 1 lightweight class 1, 2 lightweight class 2
  int thickness = 100;
  int fc_index = 1;       // 0, 1, 2: Fc 18, 21, 24
  Connection connection = Connection::PlugWeld;
  bool shear_value = false;  // the check from a given slab shear (CheckBox3)
  // Rigid-floor method.
  std::string span_x = "7500";
  std::string pitch_x = "300";
  std::string span_y = "8000";
  std::string pitch_y = "300";
  std::string seismic_live = "800";
  std::string ci = "0.200";
  // Shear-value method.
  std::string slab_shear = "  1568";
  std::string frames_x = "6";
  std::string frames_y = "4";
  std::string outer_x = "35000";
  std::string outer_y = "22400";
  std::string shear_pitch_x = "300";
  std::string shear_pitch_y = "200";
  // Headed studs.
  int diameter_index = 1;  // 13, 16, 19, 22 mm
  bool two_rows = false;
  bool through_deck = true;  // welded through the deck across the beam (RadioButton16)
  // Lightweight class 2 concrete of Fc 18 with studs: the main window warns that the concrete is
  // outside the range of application while the case is entered.
  bool range_warning = false;
};

// The record of the case as the main window would show it once the case is entered (with the values
// the window fills in by itself: the stud length offered, the connection strength), built without a
// main window.
TShownDesign DesignOf(const FloorCase& c);

// Makes the case the design of the command (ShownDesign), with its deck and plate in force, and runs
// the engine's steps and the sheet texts. Checks that the main window would warn of the concrete
// range exactly when the case says so.
void EnterAndCalculate(const FloorCase& c);

// A recording canvas with the output state of the calculation part of the horizontal sheet, and the
// nine failure flags cleared.
class RecordedBlock {
 public:
  // mode 1 screen, 2 paper (600 dpi).
  explicit RecordedBlock(int mode);
  ~RecordedBlock();
  RecordedBlock(const RecordedBlock&) = delete;
  RecordedBlock& operator=(const RecordedBlock&) = delete;

  bool Screen() const { return mode_ == 1; }
  const std::vector<CanvasRecord>& Records() const { return recorder_->records; }
  // Text and line records in drawing order.
  std::vector<CanvasRecord> Texts() const;
  std::vector<CanvasRecord> Lines() const;
  std::vector<std::string> TextStrings() const;
  // Index among Texts() of the first text equal to text at or after from; fails the test when none.
  size_t Find(const std::string& text, size_t from = 0) const;
  bool Has(const std::string& text) const;
  // Verdict marks in drawing order.
  std::vector<CanvasRecord> Verdicts() const;
  TCanvas& Canvas() { return *canvas_; }

 private:
  int mode_;
  std::unique_ptr<TCanvas> canvas_;
  RecorderDevice* recorder_ = nullptr;
};

// px of a millimetre length on the current device (truncated).
int Px(double mm);
// y of the line whose cursor is `cursor`.
int Row(int cursor);
// Whether a horizontal line runs from x1 to x2 at y.
bool HasLine(const std::vector<CanvasRecord>& lines, int x1, int x2, int y);
// The texts of `count` records from `first`.
std::vector<std::string> TextRun(const std::vector<CanvasRecord>& texts, size_t first, size_t count);
// y of a fraction bar drawn on the baseline with the font of record r.
int BarY(int baseline, const CanvasRecord& r);

}  // namespace hblocks
