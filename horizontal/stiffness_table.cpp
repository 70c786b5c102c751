/*
 * Holds the grid's cell texts in a fixed 12×3 array and converts between those texts and frame
 * ratios. Fill writes ratios with RatioCellText so that Read parses each back to the same double.
 * ShareOfDirection turns the ratios read into a frame reaction, which ReactionFieldText formats.
 */
#include "horizontal/stiffness_table.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace {

// True only when the text parses to exactly the same double; a text that fails to parse counts as
// a mismatch.
bool ReadsBackAs(const std::string& text, double value) {
  try {
    return StrToFloat(text) == value;
  } catch (const EConvertError&) {
    return false;
  }
}

}  // namespace

TStiffnessTable::TStiffnessTable() = default;

std::string TStiffnessTable::Cell(int col, int row) const {
  if (col < 0 || col >= kColumns || row < 0 || row >= kRows) return "";
  return cells_[col][row];
}

void TStiffnessTable::SetCell(int col, int row, const std::string& text) {
  if (col < 0 || col >= kColumns || row < 0 || row >= kRows) return;
  cells_[col][row] = text;
}

void TStiffnessTable::FillHeadings(int nx, int ny) {
  SetCell(0, 0, "構面");
  SetCell(0, kRowX, " Ｘ ");
  SetCell(0, kRowY, " Ｙ ");
  const int n = std::max(nx, ny);
  for (int c = 1; c <= n && c < kColumns; ++c) SetCell(c, 0, IntToStr(c));
}

void TStiffnessTable::Fill(int nx, int ny, const FrameRatioArray& ratioX, const FrameRatioArray& ratioY) {
  const int n = std::max(nx, ny);
  // Every column up to 11 is written, so cells left by a larger earlier fill are blanked. Example:
  // nx 3 and ny 5 give numbers 1..5, X ratios in 1..3 and Y ratios in 1..5.
  for (int c = 1; c < kColumns; ++c) {
    SetCell(c, 0, c <= n ? IntToStr(c) : "");
    SetCell(c, kRowX, c <= nx ? RatioCellText(ratioX[static_cast<size_t>(c)]) : "");
    SetCell(c, kRowY, c <= ny ? RatioCellText(ratioY[static_cast<size_t>(c)]) : "");
  }
}

TStiffnessTable::Reading TStiffnessTable::Read(int row, int count) const {
  Reading reading;
  // Frames that are not read keep 1.0, and count is capped at kMaxFrames.
  reading.ratios.fill(1.0);
  const int last = std::min(count, kMaxFrames);
  for (int c = 1; c <= last; ++c) {
    double r = 0;
    try {
      r = StrToFloat(Cell(c, row));
    } catch (const EConvertError&) {
      reading.failedColumn = c;
      return reading;
    }
    // A frame without stiffness, or a negative one, has no share of the shear to take.
    if (!std::isfinite(r) || r <= 0) {
      reading.failedColumn = c;
      return reading;
    }
    reading.ratios[static_cast<size_t>(c)] = r;
  }
  return reading;
}

std::string RatioCellText(double ratio) {
  std::string exact = FloatToStr(ratio);
  // FloatToStr may round, so when its text does not read back exactly, 17 significant digits are
  // used, which always round-trip a double.
  if (!ReadsBackAs(exact, ratio)) exact = Format("%.17g", ratio);
  // One decimal writes every digit before the point: a huge ratio (1E308) would fill the cell with
  // hundreds of them, so it is taken only while it is no longer than the exact text and its decimal.
  const std::string one_decimal = FormatFloat("###.0", ratio);
  if (one_decimal.size() <= exact.size() + 2 && ReadsBackAs(one_decimal, ratio)) return one_decimal;
  return exact;
}

std::string ReactionFieldText(double reaction, bool padded) {
  std::string text = FormatFloat("#####0", reaction);
  // Example: 12.5 becomes "13" and then "____13"; a number of six or more digits is left unpadded.
  if (padded && text.size() < 6) text.insert(0, 6 - text.size(), '_');
  return text;
}

TDirectionShare ShareOfDirection(const FrameRatioArray& ratios, int count, double q) {
  TDirectionShare share;
  const int last = std::min(count, kMaxFrames);
  for (int i = 1; i <= last; ++i) {
    const double r = ratios[static_cast<size_t>(i)];
    share.sum += r;
    if (share.max < r) share.max = r;
  }
  // Example: ratios 1, 2, 1 and q 40 give a sum of 4, 10 per unit of ratio and a reaction of 10 ×
  // 2 = 20.
  share.shearPerRatio = q / share.sum;
  share.reaction = share.shearPerRatio * share.max;
  share.suspect = share.shearPerRatio >= q;
  return share;
}
