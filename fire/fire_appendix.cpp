/*
 * Builds and draws the fire appendix. FireAppendixLines picks certificate numbers by whether fire
 * bars are shown and by deck height, and pairs each number with an index into
 * FireResults.CertStates. Each pair becomes "number [mark]", and the entries of a line are joined
 * by two ideographic spaces. DrawFireSuitabilitySummary writes the heading and note, reruns the
 * maker checks, and then draws one certificate line every 4 mm.
 */
#include "fire/fire_appendix.h"

#include <utility>

#include "engine/shared_state.h"
#include "engine/shown_design.h"
#include "fire/fire_check.h"
#include "sheet/output.h"

namespace {

// Two ideographic spaces between the certificates of a line.
const char* const kJoint = "　　";

// state is an index into FireResults.CertStates: 0 to 3 are the association certificates, 4 and
// above the maker ones.
struct Certificate {
  const char* number;
  int state;
};

std::string CertificateText(const Certificate& c) {
  // Indices below 4 must also pass the mesh-conflict and stud tests of AssociationApplies, while
  // maker indices need only state 2.
  const bool applies = c.state < 4 ? AssociationApplies(c.state) : MakerApplies(c.state);
  return std::string(c.number) + " [" + FireMark(applies) + "]";
}

std::string JoinLine(std::initializer_list<Certificate> certificates) {
  std::string line;
  for (const Certificate& c : certificates) {
    // The separator goes only between entries, so a line never starts or ends with it.
    if (!line.empty()) line += kJoint;
    line += CertificateText(c);
  }
  return line;
}

}  // namespace

std::vector<std::string> FireAppendixLines() {
  const bool deck75 = DeckHeight == 75;
  if (ShownDesign.FireBars) {
    if (!deck75) return {JoinLine({{"FP060FL-A003", 2}, {"FP120FL-A004", 3}})};
    return {JoinLine({{"FP060FL-A003", 2}, {"FP120FL-A004", 3}, {"FP120FL-B113", 20}, {"FP120FL-B114", 21}}),
            JoinLine({{"FP120FL-B117", 16}, {"FP120FL-B118", 17}, {"FP120FL-B119", 18}, {"FP120FL-B120", 19}})};
  }
  // Without fire bars, the first line always uses indices 0 and 1; the 75-mm deck adds indices 5,
  // 7 and 9 to 13, and the 50-mm deck adds 4, 6, 8, 14 and 15.
  std::vector<std::string> lines = {JoinLine({{"FP060FL-A001", 0}, {"FP120FL-A002", 1}})};
  if (deck75) {
    lines.push_back(JoinLine({{"FP060FL-B104", 5}, {"FP060FL-B105", 7}, {"FP120FL-B106", 9}}));
    lines.push_back(JoinLine({{"FP120FL-B107", 10}, {"FP120FL-B108", 11}, {"FP120FL-B109", 12}, {"FP120FL-B110", 13}}));
  } else {
    lines.push_back(JoinLine({{"FP060FL-B101", 4}, {"FP060FL-B102", 6}, {"FP060FL-B103", 8}}));
    lines.push_back(JoinLine({{"FP120FL-B112", 14}, {"FP120FL-B111", 15}}));
  }
  return lines;
}

void DrawFireSuitabilitySummary() {
  TrackPen();
  SetFontSize(BaseFontSize);
  LineText = kFireAppendixHeading;
  DrawLineText(OriginX + MmToPx(3), CurY + MmToPx(1));
  SetFontSize(8);
  LineText = FireAppendixNote();
  DrawLineText(OriginX + MmToPx(50), CurY + MmToPx(1));
  SetFontSize(BaseFontSize);
  TrackPen();
  LineCursor = 0;
  LinePitch = 4;

  // The maker certificates are judged again for the design in hand; the association's verdicts and
  // ③R are those of the check that the print command has just run.
  if (ShownDesign.FireBars) {
    CheckFireSpec4();
  } else {
    CheckFireSpec2();
    CheckFireSpec3And5();
  }
  // Built only after the checks above, so the marks reflect the states they have just set.
  for (const std::string& line : FireAppendixLines()) {
    LineCursor += LinePitch;
    LineText = line;
    DrawLineText(OriginX + MmToPx(20), CurY + MmToPx(LineCursor));
  }
}
