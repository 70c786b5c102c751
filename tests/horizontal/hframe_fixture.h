// Shared set-up of the tests of the horizontal sheet's frame, its design-conditions blocks and its end to
// end runs: a design of the horizontal-load check entered in the main window as a user enters it, the
// engine run on it, and the whole horizontal sheet drawn onto a recorder (screen) or printed at 600 dpi
// into a PDF whose pages the program's printer keeps as recordings.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "engine/design_conventions.h"  // kPlugWeld, kHeadedStud, kShotPin
#include "platform/canvas.h"

namespace hframe {


// A design of the horizontal check. Defaults: the start-up design (50-mm deck of 1.2 mm with Z12,
// normal concrete 100 mm Fc 21, 3000 mm spans) with plug welds in the rigid-floor method, the spans,
// pitches and seismic data of the start-up screen.
struct Design {
  int deck = 50;
  int plate = 1;                  // item of the plate box: 0 1.0, 1 1.2, 2 1.6 mm
  std::string coating = "Z12";    // text of the coating item
  std::string deck_weight;        // N/m², typed when the coating is "他[めっき]"
  int concrete = 0;               // 0 normal, 1 lightweight class 1, 2 lightweight class 2
  std::string thickness = "100";  // mm above the ribs
  int fc = 1;                     // item of the Fc box: 0 18, 1 21, 2 24
  std::string design_span = "3000";
  int connection = kPlugWeld;
  bool shear_value = false;       // CheckBox3: the check from a given slab shear
  // Rigid-floor data. Py: with plug welds and shot pins the program fixes it at 200 mm; "" leaves it.
  std::string lx = "7500", px = "300", ly = "8000", py = "", seismic = "800", ci = "0.500";
  // Shear-value data.
  std::string q = "  1568", nx = "6", ltx = "35000", sx = "300", ny = "4", lty = "22400", sy = "200";
  // Headed studs.
  bool two_rows = false;
  bool through_deck = true;       // RadioButton16: welded through the deck across the beam
  std::string stud_length;        // "" keeps the length the program chose
};

// Makes the program's windows once per test program (main window, sheet window, print settings).
void EnsureWindows();
// Enters the design as a user does (clicks, items, typing); fails the test on any message shown.
void Enter(const Design& d);
// The calculate command's checks and engine, and the sheet texts the vertical sheet sets for both
// sheets; fails the test when the checks refuse the design.
void Calculate();
// Enter and Calculate.
void EnterAndCalculate(const Design& d);

// The whole horizontal sheet drawn on screen onto a recorder (72 dpi, fonts at 96 ppi).
std::vector<CanvasRecord> DrawOnScreen();

// The whole horizontal sheet printed at 600 dpi into a PDF in a temporary folder; the pages as the
// printer recorded them.
struct Printed {
  std::string pdf;
  std::vector<std::vector<CanvasRecord>> pages;
};
Printed Print(const QTemporaryDir& dir);

// Records of a kind; texts in drawing order; the first text record equal to (or starting with) text.
std::vector<CanvasRecord> OfKind(const std::vector<CanvasRecord>& records, CanvasRecord::Kind kind);
std::vector<std::string> Texts(const std::vector<CanvasRecord>& records);
const CanvasRecord* FindText(const std::vector<CanvasRecord>& records, const std::string& text);
const CanvasRecord* FindTextStarting(const std::vector<CanvasRecord>& records, const std::string& prefix);
// Number of text records equal to text.
int CountText(const std::vector<CanvasRecord>& records, const std::string& text);

// trunc(mm * dpi / 25.4).
int Px(double mm, int dpi);

}  // namespace hframe
