// The sheet tests build the record of a design case without a main window (vsheet::DesignOf). Here
// the same cases are entered into the real main window as a user enters them, one after another in
// the one window, and the record the calculate command takes of it must be the fixture's, field by
// field: the values the window fills in by itself (stud length, pitches, strength, deck weight,
// coating list) included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/shown_design.h"
#include "tests/support/design_record.h"
#include "tests/vertical/slab_case_fixture.h"

namespace {

using vsheet::Connection;
using vsheet::SlabCase;
using vsheet::Support;

// The values the window fills in by itself are worked out by hand: the coating as its list shows it
// (the 1.0-mm list starts at Z12, so its row 2 is Y18), the strength of a plug weld (1.0: 6.00, 1.2:
// 7.35, 1.6: 11.03), of a shot pin (1.6: 5.30) and of a 16-mm stud welded to the flange in normal
// concrete of Fc 21 (0.5 × 201.1 × √(21 × 21682.1) / 1000 = 67.849), the stud length offered for t 100
// on the 50-mm deck (80..120: 120) and t 130 on the 75-mm deck (105..150: 120), and the pitches the
// connection starts with before any file was read (studs 300 / 300, plug welds and shot pins
// 600 / 200). The creep check is set by the case itself.
TEST(VerticalCaseRecord, TheFixturesRecordIsTheOneTheMainWindowGives) {
  struct Case {
    const char* name;
    void (*change)(SlabCase&);
    kztest::FilledIn filled;
  } cases[] = {
      {"defaults", [](SlabCase&) {}, {"Z12", "127", "焼抜き栓溶接", "7.35", nullptr, "600", "200", false, false}},
      {"75-mm deck of 1.6 mm, two spans on shoring",
       [](SlabCase& c) { c.deck = 75; c.plate_index = 2; c.support = Support::TwoSpan; c.shoring = true; },
       {"Z12", "127", "焼抜き栓溶接", "11.03", nullptr, "600", "200", false, false}},
      {"1.0-mm plate, coating row 2, simple span",
       [](SlabCase& c) { c.plate_index = 0; c.coating_index = 2; c.support = Support::Simple; },
       {"Y18[高耐食]", "127", "焼抜き栓溶接", "6.00", nullptr, "600", "200", false, false}},
      {"uncoated 1.2-mm plate", [](SlabCase& c) { c.coating_index = 0; c.deck_weight = "126"; },
       {"めっき無し", "126", "焼抜き栓溶接", "7.35", nullptr, "600", "200", false, false}},
      {"lightweight 2, Fc 24, approximate unit weight, 1960",
       [](SlabCase& c) { c.concrete = 2; c.fc_index = 2; c.approximate_unit_weight = true; c.construction_1960 = true; },
       {"Z12", "127", "焼抜き栓溶接", "7.35", nullptr, "600", "200", false, false}},
      {"headed studs with the horizontal check, 50-mm deck",
       [](SlabCase& c) { c.connection = Connection::HeadedStud; c.horizontal = true; },
       {"Z12", "127", "頭付きスタッド", "67.84", "120", "300", "300", false, false}},
      {"headed studs with the horizontal check, 75-mm deck, 130 mm",
       [](SlabCase& c) { c.deck = 75; c.thickness = 130; c.connection = Connection::HeadedStud; c.horizontal = true; },
       {"Z12", "127", "頭付きスタッド", "67.84", "120", "300", "300", false, false}},
      {"shot pins with the horizontal check, 1.6 mm",
       [](SlabCase& c) { c.plate_index = 2; c.connection = Connection::ShotPin; c.horizontal = true; },
       {"Z12", "127", "打込み鋲", "5.30", nullptr, "600", "200", false, false}},
      {"plug welds with the horizontal check, fire bars, cantilever",
       [](SlabCase& c) { c.horizontal = true; c.fire = true; c.cantilever = 900; c.rebar_button = 9; },
       {"Z12", "127", "焼抜き栓溶接", "7.35", nullptr, "600", "200", false, false}},
      {"creep, headed studs without the horizontal check",
       [](SlabCase& c) { c.creep = true; c.live = "7500"; c.finish = "2500"; c.connection = Connection::HeadedStud; },
       {"Z12", "127", "頭付きスタッド", "67.84", "120", "300", "300", true, true}},
      {"back to the defaults", [](SlabCase&) {}, {"Z12", "127", "焼抜き栓溶接", "7.35", nullptr, "600", "200", false, false}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SlabCase c;
    k.change(c);
    ASSERT_NO_FATAL_FAILURE(vsheet::EnterInMainWindowAndCalculate(c));
    const TShownDesign window = ShownDesign;
    EXPECT_EQ(kztest::FilledInDifferences(window, k.filled), std::vector<std::string>{});
    TShownDesign built = vsheet::DesignOf(c);
    // Without headed studs the stud length is hidden, read by nothing, and holds what the last stud
    // design left in the window.
    if (!built.HeadedStuds()) built.StudLengthText = window.StudLengthText;
    EXPECT_EQ(kztest::RecordDifferences(window, built), std::vector<std::string>{});
  }
}

}  // namespace
