// Nothing on the horizontal sheet drawn over anything: over a table of designs (both check modes, the
// three connections, values long enough to reach the next column or the judge column, page numbers at
// the top and the foot), the whole sheet, closing block, maker line and page numbers included, is drawn
// on screen and printed at 600 dpi, and every screen image and printed page is checked with the ink
// checker of tests/support/ink_layout.h.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"
#include "sheet/result_window.h"
#include "tests/horizontal/hframe_fixture.h"
#include "tests/sheet/window_fixture.h"
#include "tests/support/ink_layout.h"

namespace {

using namespace hframe;

struct InkCase {
  const char* name;
  Design design;
  int pageNumbers = 0;  // position code
};

void PrintTo(const InkCase& c, std::ostream* os) { *os << c.name; }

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
  cases.push_back({"studs_rigid_floor_lightweight", studs, 11});
  // Plug welds: √(γ³·Fc) and 1470√(10·b/d·t); a large floor load gives long design shears
  // (Qdy into the Qd column, the comparison with Qd into the judge column).
  Design weld;
  weld.lx = "25000";
  weld.ly = "25000";
  weld.seismic = "9999";
  weld.ci = "0.999";
  cases.push_back({"plug_welds_rigid_floor_large_shears", weld, 21});
  // The heaviest seismic live load: a seismic weight of seven figures under the loads' sum rule.
  Design heavy;
  heavy.seismic = "99999";
  cases.push_back({"plug_welds_rigid_floor_heavy_seismic_load", heavy, 0});
  // Shot pins: a numeric spacing fraction whose denominator is the wider.
  Design pins = weld;
  pins.connection = kShotPin;
  pins.plate = 2;
  cases.push_back({"shot_pins_rigid_floor_large_shears", pins, 22});
  // The shear-value method with a large slab shear: long comparisons with the frame reactions.
  Design weldShear;
  weldShear.shear_value = true;
  weldShear.q = "987654";
  weldShear.nx = "2";
  weldShear.ny = "2";
  weldShear.ltx = "50000";
  weldShear.lty = "50000";
  cases.push_back({"plug_welds_shear_value_large_reactions", weldShear, 12});
  Design pinsShear = weldShear;
  pinsShear.connection = kShotPin;
  cases.push_back({"shot_pins_shear_value_large_reactions", pinsShear, 20});
  Design studsShear = weldShear;
  studsShear.connection = kHeadedStud;
  studsShear.two_rows = true;
  studsShear.sx = "150";
  studsShear.sy = "150";
  cases.push_back({"studs_shear_value_large_reactions", studsShear, 0});
  return cases;
}

class HorizontalInkLayout : public testing::TestWithParam<InkCase> {
 protected:
  static void SetUpTestSuite() { EnsureWindows(); }
  void TearDown() override { ResetPrintSettings(); }
};

TEST_P(HorizontalInkLayout, NothingDrawnOverAnythingOnScreenAndOnPaper) {
  const InkCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(c.design));
  ResetPrintSettings();
  PageNumberPosition = c.pageNumbers;

  const std::vector<CanvasRecord> screen = DrawOnScreen();
  std::vector<kztest::InkFault> faults = kztest::CheckInkLayout(
      kztest::ScreenImageSurface("screen", screen, Form3->Image3->Width(), Form3->Image3->Height()));

  QTemporaryDir dir;
  const Printed printed = Print(dir);
  ASSERT_FALSE(printed.pages.empty());
  for (size_t p = 0; p < printed.pages.size(); ++p)
    for (const kztest::InkFault& f : kztest::CheckInkLayout(kztest::PrintedPageSurface(
             "page " + std::to_string(p + 1), printed.pages[p], 600, Printer()->PageWidth(), Printer()->PageHeight(),
             kztest::PageNumberTexts())))
      faults.push_back(f);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults\n" << kztest::Describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Designs, HorizontalInkLayout, testing::ValuesIn(Designs()),
                         [](const testing::TestParamInfo<InkCase>& info) { return std::string(info.param.name); });

}  // namespace
