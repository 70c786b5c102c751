// Nothing of the horizontal sheet's design data and calculation is drawn over anything: over a table of
// designs (both check modes, the three connections, values long enough to reach the next column or the
// judge column), each drawn on screen and printed at 600 dpi, no glyph of one text covers a glyph of
// another, no bar runs through a text, every fraction bar covers its numerator and denominator and
// every vinculum its radicand, and on paper no text passes the 187-mm frame. The closing block and
// the page's foot, drawn by the frame the sheets share, are left to the frame's own checks.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "tests/horizontal/hframe_fixture.h"
#include "tests/horizontal/ink_check.h"

namespace {

using namespace hframe;

// The records up to the closing block.
std::vector<CanvasRecord> BeforeClosing(const std::vector<CanvasRecord>& records) {
  std::vector<CanvasRecord> out;
  for (const CanvasRecord& r : records) {
    if (r.kind == CanvasRecord::Text && r.text == "《 判　　定 》") break;
    out.push_back(r);
  }
  return out;
}

std::string Lines(const std::vector<std::string>& findings) {
  std::string s;
  for (const std::string& f : findings) s += "  " + f + "\n";
  return s;
}

struct InkCase {
  const char* name;
  Design design;
};

std::vector<InkCase> Designs() {
  std::vector<InkCase> cases;
  // Headed studs in the rigid-floor method: (γ/24), (Fc/60) and √(Fc·Ec); lightweight concrete
  // makes the allowable-shear line of the printed design data the longest, and a thick slab the
  // concrete line that the right column follows on screen.
  Design studs;
  studs.connection = kHeadedStud;
  studs.concrete = 1;
  studs.thickness = "150";
  studs.fc = 2;
  studs.lx = "24000";
  studs.ly = "15200";
  studs.px = "250";
  studs.py = "250";
  cases.push_back({"studs, rigid floor, lightweight", studs});
  // Plug welds: √(γ³·Fc) and 1470√(10·b/d·t); a large floor load gives long design shears
  // (Qdy into the Qd column, the comparison with Qd into the judge column).
  Design weld;
  weld.lx = "25000";
  weld.ly = "25000";
  weld.seismic = "9999";
  weld.ci = "0.999";
  cases.push_back({"plug welds, rigid floor, large shears", weld});
  // Shot pins: a numeric spacing fraction whose denominator is the wider.
  Design pins = weld;
  pins.connection = kShotPin;
  pins.plate = 2;
  cases.push_back({"shot pins, rigid floor, large shears", pins});
  // The shear-value method with a large slab shear: long comparisons with the frame reactions.
  Design weldShear;
  weldShear.shear_value = true;
  weldShear.q = "987654";
  weldShear.nx = "2";
  weldShear.ny = "2";
  weldShear.ltx = "50000";
  weldShear.lty = "50000";
  cases.push_back({"plug welds, shear value, large reactions", weldShear});
  Design pinsShear = weldShear;
  pinsShear.connection = kShotPin;
  cases.push_back({"shot pins, shear value, large reactions", pinsShear});
  Design studsShear = weldShear;
  studsShear.connection = kHeadedStud;
  studsShear.two_rows = true;
  studsShear.sx = "150";
  studsShear.sy = "150";
  cases.push_back({"studs, shear value, large reactions", studsShear});
  return cases;
}

TEST(HorizontalInkLayout, NothingDrawnOverAnythingOnScreenAndOnPaper) {
  EnsureWindows();
  for (const InkCase& c : Designs()) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(c.design));

    const inkcheck::Page screen{BeforeClosing(DrawOnScreen()), 72, 96, 6, -1};
    const auto onScreen = inkcheck::Findings(screen);
    EXPECT_TRUE(onScreen.empty()) << "on screen:\n" << Lines(onScreen);

    QTemporaryDir dir;
    const Printed printed = Print(dir);
    ASSERT_FALSE(printed.pages.empty());
    const inkcheck::Page paper{BeforeClosing(printed.pages[0]), 600, 600, 4, Px(187, 600)};
    const auto onPaper = inkcheck::Findings(paper);
    EXPECT_TRUE(onPaper.empty()) << "on paper:\n" << Lines(onPaper);
  }
}

}  // namespace
