// The stiffness-ratio table without its window: the texts of the grid's cells, reading the ratios back
// from them, and turning ratios and the slab shear Q into the reaction of one frame per direction.
//
// The grid has 12 columns and 3 rows: column 0 names the rows ("構面", " Ｘ ", " Ｙ "), row 0 holds the
// frame numbers, row 1 the ratios of the X frames and row 2 those of the Y frames.
#pragma once

#include <optional>
#include <string>

#include "engine/frame_reaction_state.h"

class TStiffnessTable {
 public:
  static constexpr int kColumns = 12;
  static constexpr int kRows = 3;
  static constexpr int kRowX = 1;
  static constexpr int kRowY = 2;

  TStiffnessTable();

  // "" outside the table, as a grid reads a cell it does not have.
  std::string Cell(int col, int row) const;
  // Ignored outside the table.
  void SetCell(int col, int row, const std::string& text);

  // The row names and the frame numbers of columns 1..max(nx, ny), as the window first shows them.
  void FillHeadings(int nx, int ny);
  // The frame numbers of columns 1..11 (blank above max(nx, ny)) and the ratios of frames 1..nx and
  // 1..ny (blank in the columns above).
  void Fill(int nx, int ny, const FrameRatioArray& ratioX, const FrameRatioArray& ratioY);

  // The ratios of frames 1..count of a row. A cell that is not a positive finite number stops the
  // reading: `failedColumn` names it and no ratio is given.
  struct Reading {
    FrameRatioArray ratios{};
    int failedColumn = 0;  // 0 when every cell read
    bool ok() const { return failedColumn == 0; }
  };
  Reading Read(int row, int count) const;

 private:
  std::string cells_[kColumns][kRows];
};

// A ratio as the grid shows it: one decimal without a leading zero (".5", "1.0", "12.3") when that text
// reads back to the same value and is not much longer than the general number text, else the general
// text ("1.25", "1E308"), so that showing a ratio and reading it back never changes it and a huge
// ratio takes a few characters, not hundreds.
std::string RatioCellText(double ratio);

// A reaction as its six-position field shows it: the whole number (rounded half away from zero) with
// "_" in front up to six characters; `padded` false leaves the number as it is.
std::string ReactionFieldText(double reaction, bool padded = true);

// Shares of one direction: the sum of the ratios of frames 1..count, the largest ratio (at least 1.0),
// Q per unit of ratio, and the reaction of the outermost frame, which is taken to carry the largest
// share. `suspect` is true when Q per unit of ratio is not below Q itself (ratios summing to 1 or less).
struct TDirectionShare {
  double sum = 0;
  double max = 1.0;
  double shearPerRatio = 0;
  double reaction = 0;
  bool suspect = false;
};
TDirectionShare ShareOfDirection(const FrameRatioArray& ratios, int count, double q);
