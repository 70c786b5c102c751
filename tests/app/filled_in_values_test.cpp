// What the main window fills in by itself follows every input it depends on, in whatever order the
// user gives them, also while the horizontal-load check is off and the horizontal block is put away:
// the deck weight, the strength of one connection, the stud length offered and the creep check
// offered. Each row is a sequence of real clicks, list choices and typing, in an order other than the
// top-to-bottom one, against a value worked out by hand from the window's tables and rules.
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/text.h"
#include "tables_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/unscripted_boxes.h"

namespace kztest {
namespace {

struct Step {
  const char* what;
  std::function<bool()> act;
};

Step ClickOn(const char* what, TControl* (*control)()) {
  return {what, [control] { return real::Click(control()); }};
}
Step ChooseIn(const char* what, TComboBox* (*box)(), int index) {
  return {what, [box, index] { return real::Choose(box(), index); }};
}
Step TypeIn(const char* what, TControl* (*field)(), const char* text) {
  return {what, [field, text] { return real::Type(field(), text); }};
}

// Gestures on the main window's controls.
const Step kDeck75 = ClickOn("75-mm deck", []() -> TControl* { return Form1->RadioButton3; });
const Step kCheckOff = ClickOn("horizontal check off", []() -> TControl* { return Form1->CheckBox1; });
const Step kCheckOn = ClickOn("horizontal check on", []() -> TControl* { return Form1->CheckBox1; });
const Step kLight1 = ClickOn("lightweight class 1", []() -> TControl* { return Form1->SpeedButton5; });
const Step kLight2 = ClickOn("lightweight class 2", []() -> TControl* { return Form1->SpeedButton6; });
const Step kNormal = ClickOn("normal concrete", []() -> TControl* { return Form1->SpeedButton4; });
const Step kApproximate = ClickOn("approximate unit weights", []() -> TControl* { return Form1->RadioButton19; });
const Step kTwoRows = ClickOn("two studs per rib", []() -> TControl* { return Form1->CheckBox2; });
const Step kThroughDeck = ClickOn("welded through the deck", []() -> TControl* { return Form1->RadioButton16; });
Step Plate(int item) { return ChooseIn("plate", [] { return Form1->ComboBox4; }, item); }
Step Coating(int row) { return ChooseIn("coating", [] { return Form1->ComboBox7; }, row); }
Step Connection(int item) { return ChooseIn("connection", [] { return Form1->ComboBox5; }, item); }
Step Fc(int item) { return ChooseIn("Fc", [] { return Form1->ComboBox1; }, item); }
Step Use(int row) { return ChooseIn("building use", [] { return Form1->ComboBox2; }, row); }
Step Diameter50(int item) { return ChooseIn("stud diameter, 50-mm deck", [] { return Form1->ComboBox6; }, item); }
Step Diameter75(int item) { return ChooseIn("stud diameter, 75-mm deck", [] { return Form1->ComboBox3; }, item); }
Step Thickness(const char* mm) { return TypeIn("thickness", []() -> TControl* { return Form1->Edit3; }, mm); }
Step Finishing(const char* n) { return TypeIn("finishing load", []() -> TControl* { return Form1->Edit5; }, n); }
Step Weight(const char* n) { return TypeIn("deck weight", []() -> TControl* { return Form1->Edit99; }, n); }

struct Row {
  const char* what;
  std::vector<Step> steps;
  std::string expected;
};

class FilledInValues : public InputScreenTest {
 protected:
  // Runs each row on a program just started (50-mm deck, plate 1.2, Z12, normal concrete 80 mm of
  // Fc 21 in the exact method, office use, headed studs of 16 mm, 100 mm long, welded to the flange,
  // the horizontal check on in the rigid-floor mode) and compares `shown()` with the row's value.
  // Typing a thickness digit by digit passes through values the stud check refuses at once; those
  // boxes pass.
  void RunRows(const std::vector<Row>& rows, const std::function<std::string()>& shown) {
    for (const Row& row : rows) {
      TearDown();
      SetUp();
      AllowUnscriptedBoxes passing_values;
      for (const Step& step : row.steps) ASSERT_TRUE(step.act()) << row.what << ": " << step.what;
      EXPECT_EQ(shown(), row.expected) << row.what;
    }
  }
};

// Deck weights (N/m²) by deck, plate and coating: the coating chosen first.
TEST_F(FilledInValues, DeckWeight) {
  const std::vector<Row> rows = {
      {"Z27, then plate 1.6, then the 75-mm deck", {Coating(2), Plate(2), kDeck75}, "188"},
      // The 1.0-mm list starts at Z12: its row 5 is K35.
      {"plate 1.0, K35, then the 75-mm deck", {Plate(0), Coating(5), kDeck75}, "120"},
      {"75-mm deck, Y18, then plate 1.0 (Y18 stays chosen)", {kDeck75, Coating(3), Plate(0)}, "117"},
      {"check off, 75-mm deck, plate 1.6, K27", {kCheckOff, kDeck75, Plate(2), Coating(5)}, "188"},
      // "他[めっき]" asks for the weight again whenever the plate changes.
      {"他[めっき] typed 150, then plate 1.6", {Coating(7), Weight("150"), Plate(2)}, ""},
  };
  RunRows(rows, [] { return Form1->Edit99->Text(); });
}

// The strength of one connection (kN, as the masked field shows it: two places, cut). Plug welds and
// shot pins take the table's short-term value for the plate; headed studs the computed strength:
// Ec = 33500 (γ/24)² (Fc/60)^(1/3), qs = 0.5 × 201.1 × √(Fc Ec) / 1000 for a 16-mm stud (to 5 figures),
// times α = 0.85/√nd × (bd/hd) × (L/hd − 1), at most 1, and 1 for a stud welded to the flange.
TEST_F(FilledInValues, ConnectionStrength) {
  const std::vector<Row> rows = {
      // γ 19: Ec = 33500 × (19/24)² × (21/60)^(1/3) = 14796.3, qs = 0.5 × 201.1 × √(21 × 14796.3) / 1000 = 56.049.
      {"headed studs, then lightweight class 1", {kLight1}, "56.04"},
      {"lightweight class 1 with plug welds, then headed studs", {Connection(0), kLight1, Connection(1)}, "56.04"},
      {"check off, lightweight class 1, check on", {kCheckOff, kLight1, kCheckOn}, "56.04"},
      {"check off, lightweight class 1 (the field put away)", {kCheckOff, kLight1}, "56.04"},
      // γ 20: Ec = 16394.8, qs = 58.999.
      {"lightweight class 1, then approximate", {kLight1, kApproximate}, "58.99"},
      // γ 24, Fc 24: Ec = 33500 × (24/60)^(1/3) = 24683.0, qs = 0.5 × 201.1 × √(24 × 24683.0) / 1000 = 77.390.
      {"approximate, then Fc 24", {kApproximate, Fc(2)}, "77.39"},
      // Lightweight class 2 left again for normal concrete: γ 23, qs = 67.849.
      {"lightweight class 2, then normal again", {kLight2, kNormal}, "67.84"},
      {"plug welds, check off, plate 1.0", {Connection(0), kCheckOff, Plate(0)}, "6.00"},
      {"shot pins, check off, plate 1.6, check on", {Connection(2), kCheckOff, Plate(2), kCheckOn}, "5.30"},
      {"plate 1.6, then shot pins", {Plate(2), Connection(2)}, "5.30"},
      {"plate 1.0, 75-mm deck, then plug welds", {Plate(0), kDeck75, Connection(0)}, "6.00"},
      // 75-mm deck: bd 145, hd 75, the length offered 120: α = 0.85/√2 × 1.9333 × 0.6 = 0.69721,
      // q = 0.69721 × 67.849 = 47.305.
      {"two rows, through the deck, then the 75-mm deck", {kTwoRows, kThroughDeck, kDeck75}, "47.30"},
      {"two rows, through the deck, check off, 75-mm deck",
       {kTwoRows, kThroughDeck, kCheckOff, kDeck75},
       "47.30"},
  };
  RunRows(rows, [] { return Trim(Form1->MaskEdit2->Text()); });
}

// The stud length offered (mm) and the range the spinner allows: on the 50-mm deck 80..min(t + 20, 125)
// (90 for 22 mm), on the 75-mm deck 105..min(t + 45, 150) offering 110, 120, ...; the longest of the
// standard lengths 80, 100, 120 (130 instead of 120 above 16 mm) in range is taken.
TEST_F(FilledInValues, StudLengthOffered) {
  const std::vector<Row> rows = {
      // 75 mm, 19 mm, t 100: 105..145, offered 110..140, standard 130.
      {"thickness 100, 75-mm deck, then 19 mm", {Thickness("100"), kDeck75, Diameter75(2)}, "130 105..145"},
      // The 75-mm deck has its own diameter list (16 mm): 105..125, standard 120.
      {"19 mm on the 50-mm deck, then the 75-mm deck", {Diameter50(2), kDeck75}, "120 105..125"},
      // 105..125: of the lengths offered, 110 and 120, none is standard (80, 100, 130), and for
      // 60 < t < 85 the 75-mm deck proposes 110.
      {"75-mm deck, 19 mm, then thickness 80", {kDeck75, Diameter75(2), Thickness("80")}, "110 105..125"},
      // 16 mm, t 100: 105..145, standard 120; the panel is put away while it follows.
      {"check off, 75-mm deck, thickness 100", {kCheckOff, kDeck75, Thickness("100")}, "120 105..145"},
      {"check off, 75-mm deck, thickness 100, check on",
       {kCheckOff, kDeck75, Thickness("100"), kCheckOn},
       "120 105..145"},
      // 16 mm, t 120 on the 75-mm deck: 105..150, standard 120.
      {"plug welds, thickness 120, 75-mm deck, then headed studs",
       {Connection(0), Thickness("120"), kDeck75, Connection(1)},
       "120 105..150"},
      // 50 mm, 19 mm, t 120: 80..125, standards 80 and 100 in range (130 is not).
      {"thickness 120, then 19 mm", {Thickness("120"), Diameter50(2)}, "100 80..125"},
  };
  RunRows(rows, [] {
    return Form1->Edit8->Text() + " " + IntToStr(Form1->UpDown8->Min()) + ".." + IntToStr(Form1->UpDown8->Max());
  });
}

// The creep check is offered above 9800 N/m² of live, finishing and concrete load over 100 mm: warehouse
// use 3900 + finishing 4000 + 100 mm × 23 kN/m³ = 10200. Offered afresh it is "有り", with headed studs
// "無し"; with lightweight class 2 in the approximate method (18 kN/m³) the total is 9700, not offered.
TEST_F(FilledInValues, CreepCheckOffered) {
  const std::vector<Row> rows = {
      {"thickness 200, finishing 4000, then warehouse use", {Thickness("200"), Finishing("4000"), Use(5)}, "無し"},
      {"plug welds, then warehouse use, thickness 200, finishing 4000",
       {Connection(0), Use(5), Thickness("200"), Finishing("4000")},
       "有り"},
      {"warehouse use, thickness 200, finishing 4000, then lightweight class 2 approximate",
       {Use(5), Thickness("200"), Finishing("4000"), kLight2, kApproximate},
       "not offered"},
      {"lightweight class 2 approximate first, then back to normal",
       {kLight2, kApproximate, Use(5), Thickness("200"), Finishing("4000"), kNormal},
       "無し"},
      {"check off, finishing 4000, thickness 200, warehouse use",
       {kCheckOff, Finishing("4000"), Thickness("200"), Use(5)},
       "無し"},
  };
  RunRows(rows, [] {
    if (!Form1->GroupBox8->Enabled()) return std::string("not offered");
    return std::string(Form1->RadioButton14->Checked() ? "有り" : "") + (Form1->RadioButton15->Checked() ? "無し" : "");
  });
}

}  // namespace
}  // namespace kztest
