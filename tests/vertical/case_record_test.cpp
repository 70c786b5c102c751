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

TEST(VerticalCaseRecord, TheFixturesRecordIsTheOneTheMainWindowGives) {
  struct Case {
    const char* name;
    void (*change)(SlabCase&);
  } cases[] = {
      {"defaults", [](SlabCase&) {}},
      {"75-mm deck of 1.6 mm, two spans on shoring",
       [](SlabCase& c) { c.deck = 75; c.plate_index = 2; c.support = Support::TwoSpan; c.shoring = true; }},
      {"1.0-mm plate, coating row 2, simple span",
       [](SlabCase& c) { c.plate_index = 0; c.coating_index = 2; c.support = Support::Simple; }},
      {"uncoated 1.2-mm plate", [](SlabCase& c) { c.coating_index = 0; c.deck_weight = "126"; }},
      {"lightweight 2, Fc 24, approximate unit weight, 1960",
       [](SlabCase& c) { c.concrete = 2; c.fc_index = 2; c.approximate_unit_weight = true; c.construction_1960 = true; }},
      {"headed studs with the horizontal check, 50-mm deck",
       [](SlabCase& c) { c.connection = Connection::HeadedStud; c.horizontal = true; }},
      {"headed studs with the horizontal check, 75-mm deck, 130 mm",
       [](SlabCase& c) { c.deck = 75; c.thickness = 130; c.connection = Connection::HeadedStud; c.horizontal = true; }},
      {"shot pins with the horizontal check, 1.6 mm",
       [](SlabCase& c) { c.plate_index = 2; c.connection = Connection::ShotPin; c.horizontal = true; }},
      {"plug welds with the horizontal check, fire bars, cantilever",
       [](SlabCase& c) { c.horizontal = true; c.fire = true; c.cantilever = 900; c.rebar_button = 9; }},
      {"creep, headed studs without the horizontal check",
       [](SlabCase& c) { c.creep = true; c.live = "7500"; c.finish = "2500"; c.connection = Connection::HeadedStud; }},
      {"back to the defaults", [](SlabCase&) {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SlabCase c;
    k.change(c);
    ASSERT_NO_FATAL_FAILURE(vsheet::EnterInMainWindowAndCalculate(c));
    const TShownDesign window = ShownDesign;
    TShownDesign built = vsheet::DesignOf(c);
    // Without headed studs the stud length is hidden, read by nothing, and holds what the last stud
    // design left in the window.
    if (!built.HeadedStuds()) built.StudLengthText = window.StudLengthText;
    EXPECT_EQ(kztest::RecordDifferences(window, built), std::vector<std::string>{});
  }
}

}  // namespace
