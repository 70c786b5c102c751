// The maker's certificates: each fire-resistance scheme's spans, thicknesses, concrete, connection, mesh and
// permissible load, judged on designs entered in the main window; where the load decides, the formula
// load is set to a value beside the permissible load worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "engine/shown_design.h"
#include "fire/fire_check.h"
#include "fire/fire_panel.h"
#include "tests/fire/certificate_rules.h"
#include "tests/fire/fire_fixture.h"
#include "tests/support/unscripted_boxes.h"

namespace {

using namespace firetest;

constexpr double kEngineLoad = std::numeric_limits<double>::quiet_NaN();

struct MakerCase {
  const char* name;
  std::function<void(Design&)> change;
  double w3;  // formula load to set (N/m²), or kEngineLoad to keep the engine's
  std::vector<std::pair<int, int>> states;  // (state, expected 0 or 2)
};

TLabel* RowOf(int state) {
  const std::map<int, TLabel*> rows = {
      {4, FormTK->Label2},   {6, FormTK->Label3},   {8, FormTK->Label8},   {5, FormTK->Label54},
      {7, FormTK->Label55},  {9, FormTK->Label57},  {10, FormTK->Label48}, {11, FormTK->Label49},
      {12, FormTK->Label51}, {13, FormTK->Label52}, {14, FormTK->Label16}, {15, FormTK->Label22},
      {16, FormTK->Label73}, {17, FormTK->Label74}, {18, FormTK->Label77}, {19, FormTK->Label75},
      {20, FormTK->Label88}, {21, FormTK->Label89}};
  return rows.at(state);
}

void RunCases(const std::vector<MakerCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    c.change(d);
    EnterAndCalculate(d);
    if (!std::isnan(c.w3)) SetSlabLoad(c.w3);
    RunFireCheck();
    for (const auto& [state, expected] : c.states) {
      SCOPED_TRACE(state);
      EXPECT_EQ(FireResults.CertStates[state], expected);
      const std::string row = RowOf(state)->Caption();
      EXPECT_NE(row.find(expected == 2 ? "[ ○ ]" : "[ × ]"), std::string::npos) << row;
    }
  }
}

// 75-mm deck, normal concrete 100 mm, 300 cm, studs 19 mm × 110 mm at pitches 300/200, D10 bars.
void Deck75Studs(Design& d) {
  d.deck = 75;
  d.span = 3000;
  d.thickness = 100;
  d.diameter_index = 2;
  d.stud_length = "110";
  d.pitch_y = "200";
  d.rebar_button = 12;
}

// Fire-resistance scheme ②: load w2 = live + finishing (+ the concrete above 100 mm).
TEST(FireMaker, FireSpec2WithoutReinforcement) {
  RunCases({
      // 50-mm deck, 80 mm, 250 cm, studs 16 × 100, Py 300; w2 = 3000 + 1000 = 4000.
      // B101: 250 ≤ 270, 80 ≥ 80, studs 100 ≥ 80, 4000 ≤ 5400 ○; B102: 4000 > 3500 ×;
      // B103: studs 16, 100 ≥ 80, 4000 ≤ 7000 ○. The 75-mm certificates are not for this deck.
      {"50-mm deck", [](Design&) {}, kEngineLoad, {{4, 2}, {6, 0}, {8, 2}, {5, 0}, {7, 0}, {9, 0}}},
      // w2 = 2000 + 1000 = 3000 ≤ 3500: B102 too.
      {"50-mm deck, 3000 N/m²", [](Design& d) { d.live = "2000"; }, kEngineLoad, {{4, 2}, {6, 2}, {8, 2}}},
      // 280 cm: only B102 (≤ 300) keeps its span.
      {"50-mm deck, 280 cm", [](Design& d) { d.span = 2800; d.live = "2000"; }, kEngineLoad, {{4, 0}, {6, 2}, {8, 0}}},
      // Lightweight concrete or a pitch across the deck above 300 mm: the whole fire-resistance scheme fails.
      {"lightweight", [](Design& d) { d.concrete = Light1; }, kEngineLoad, {{4, 0}, {6, 0}, {8, 0}}},
      {"Py 310", [](Design& d) { d.pitch_y = "310"; }, kEngineLoad, {{4, 0}, {6, 0}, {8, 0}}},
      // Plug welds admit B101 but not B103 (studs only); 13-mm studs miss B103.
      {"plug welds", [](Design& d) { d.connection = PlugWeld; d.pitch_y = "200"; }, kEngineLoad, {{4, 2}, {8, 0}}},
      {"13-mm studs", [](Design& d) { d.diameter_index = 0; }, kEngineLoad, {{4, 2}, {8, 0}}},
      // 120 mm of concrete: w2 = 4000 + 1000 + (weight of the 20 mm above 100 mm, 20 × 23 = 460) = 5460
      // > 5400 fails B101; B103 allows 7000.
      {"50-mm deck, 120 mm", [](Design& d) { d.thickness = 120; d.live = "4000"; }, kEngineLoad, {{4, 0}, {8, 2}}},
      // 75-mm deck, plug welds, 90 mm, 250 cm, φ6-100, w2 = 4000: B104 (≤ 300, 90 ≥ 80, ≤ 5400) ○;
      // B105 studs only ×; B106 (≤ 250, t 90 ≥ 90, not φ6-150, ≤ 6000) ○.
      {"75-mm deck, plug welds",
       [](Design& d) { d.deck = 75; d.thickness = 90; d.connection = PlugWeld; d.pitch_y = "200"; }, kEngineLoad,
       {{5, 2}, {7, 0}, {9, 2}, {4, 0}, {6, 0}, {8, 0}}},
      {"75-mm deck, plug welds, φ6-150",
       [](Design& d) { d.deck = 75; d.thickness = 90; d.connection = PlugWeld; d.pitch_y = "200"; d.rebar_button = 10; },
       kEngineLoad, {{5, 2}, {9, 0}}},
      {"75-mm deck, shot pins", [](Design& d) { d.deck = 75; d.thickness = 90; d.connection = ShotPin; d.pitch_y = "200"; },
       kEngineLoad, {{5, 0}, {7, 0}, {9, 0}}},
      // Studs 16 × 100 on the 75-mm deck, w2 = 2000 + 1000 = 3000: B104 and B106 need 105 mm;
      // B105 (80 ≤ 90 ≤ 100, studs 16, 3000 ≤ 3500) ○.
      {"75-mm deck, studs 100 long",
       [](Design& d) { d.deck = 75; d.thickness = 90; d.live = "2000"; }, kEngineLoad, {{5, 0}, {7, 2}, {9, 0}}},
      {"75-mm deck, studs 110 long",
       [](Design& d) { d.deck = 75; d.thickness = 90; d.live = "2000"; d.stud_length = "110"; }, kEngineLoad,
       {{5, 2}, {7, 2}, {9, 2}}},
      // 110 mm of concrete is beyond B105's 100 mm.
      {"75-mm deck, 110 mm",
       [](Design& d) { d.deck = 75; d.thickness = 110; d.live = "2000"; d.stud_length = "110"; }, kEngineLoad,
       {{5, 2}, {7, 0}, {9, 2}}},
  });
}

TEST(FireMaker, FireSpec3On75AndFireSpec5On50) {
  RunCases({
      // ③, normal, 300 cm: P = 131600 / 3.0² = 14622.2.
      {"B107/B108 at 14000", Deck75Studs, 14000, {{10, 2}, {11, 2}, {12, 0}, {13, 0}, {14, 0}, {15, 0}}},
      {"B107/B108 at 14700", Deck75Studs, 14700, {{10, 0}, {11, 0}}},
      {"B107/B108 with φ6-150", [](Design& d) { Deck75Studs(d); d.rebar_button = 10; }, 14000, {{10, 0}, {11, 0}}},
      {"B107/B108 with Py 310", [](Design& d) { Deck75Studs(d); d.pitch_y = "310"; }, 14000, {{10, 0}, {11, 0}}},
      {"B107/B108 with studs 105 long", [](Design& d) { Deck75Studs(d); d.stud_length = "105"; }, 14000, {{10, 0}, {11, 0}}},
      {"B107/B108 with 13-mm studs", [](Design& d) { Deck75Studs(d); d.diameter_index = 0; }, 14000, {{10, 0}, {11, 0}}},
      {"B107/B108 simple support", [](Design& d) { Deck75Studs(d); d.simple = true; }, 14000, {{10, 2}, {11, 0}}},
      // 330 cm: P = 131600 / 3.3² = 131600 / 10.89 = 12084.5; beyond 320 only the continuous B108.
      {"B107/B108 at 330 cm", [](Design& d) { Deck75Studs(d); d.span = 3300; }, 12000, {{10, 0}, {11, 2}}},
      {"B108 beyond 360 cm", [](Design& d) { Deck75Studs(d); d.span = 3610; }, 5000, {{10, 0}, {11, 0}}},
      // ③, lightweight, 300 cm: P = 125500 / 9 = 13944.4; no mesh or pitch rule here.
      {"B109/B110 at 13900", [](Design& d) { Deck75Studs(d); d.concrete = Light1; }, 13900,
       {{12, 2}, {13, 2}, {10, 0}, {11, 0}}},
      {"B109/B110 at 14000", [](Design& d) { Deck75Studs(d); d.concrete = Light1; }, 14000, {{12, 0}, {13, 0}}},
      {"B109/B110 with φ6-150 and Py 310",
       [](Design& d) { Deck75Studs(d); d.concrete = Light2; d.rebar_button = 10; d.pitch_y = "310"; }, 13900,
       {{12, 2}, {13, 2}}},
      // 350 cm: P = 125500 / 12.25 = 10244.9; beyond 320 only the continuous B110.
      {"B109/B110 at 350 cm", [](Design& d) { Deck75Studs(d); d.concrete = Light1; d.span = 3500; }, 10000,
       {{12, 0}, {13, 2}}},
      // ⑤, 50-mm deck, studs 16 × 100, 80 mm, 250 cm: P = 98490 / 2.5² = 15758.4.
      {"B112/B111 at 15000", [](Design&) {}, 15000, {{14, 2}, {15, 2}, {10, 0}, {11, 0}, {12, 0}, {13, 0}}},
      {"B112/B111 at 15800", [](Design&) {}, 15800, {{14, 0}, {15, 0}}},
      {"B112/B111 simple support", [](Design& d) { d.simple = true; }, 15000, {{14, 2}, {15, 0}}},
      // 320 cm: P = 98490 / 10.24 = 9618.2; beyond 300 only the continuous B111, beyond 340 neither.
      {"B112/B111 at 320 cm", [](Design& d) { d.span = 3200; }, 9000, {{14, 0}, {15, 2}}},
      {"B111 beyond 340 cm", [](Design& d) { d.span = 3500; }, 5000, {{14, 0}, {15, 0}}},
      {"B112/B111 with 13-mm studs", [](Design& d) { d.diameter_index = 0; }, 15000, {{14, 0}, {15, 0}}},
      {"B112/B111 lightweight", [](Design& d) { d.concrete = Light1; }, 15000, {{14, 0}, {15, 0}}},
      {"B112/B111 with plug welds", [](Design& d) { d.connection = PlugWeld; d.pitch_y = "200"; }, 15000,
       {{14, 0}, {15, 0}}},
  });
}

// Fire-resistance scheme ④: with fire-protection reinforcement, 75-mm deck.
TEST(FireMaker, FireSpec4WithReinforcement) {
  const auto rebar = [](Design& d) {
    Deck75Studs(d);
    d.fire = true;
    d.thickness = 90;
  };
  RunCases({
      // Normal: 16400 for both; B117 continuous up to 360 cm, B118 either support up to 320 cm.
      {"normal, 350 cm", [&](Design& d) { rebar(d); d.span = 3500; }, 16000, {{16, 2}, {17, 0}, {18, 0}, {19, 0}}},
      {"normal, 300 cm simple, at the limit", [&](Design& d) { rebar(d); d.simple = true; d.span = 3000; }, 16400,
       {{16, 0}, {17, 2}}},
      {"normal, 300 cm, over the limit", [&](Design& d) { rebar(d); d.span = 3000; }, 16401, {{16, 0}, {17, 0}}},
      {"normal, 85 mm", [&](Design& d) { rebar(d); d.thickness = 85; d.span = 3000; }, 16000, {{16, 0}, {17, 0}}},
      // Lightweight, continuous, up to 300 cm: 22760.
      {"lightweight, 300 cm, 22760", [&](Design& d) { rebar(d); d.concrete = Light1; d.span = 3000; }, 22760,
       {{18, 2}, {19, 0}, {16, 0}, {17, 0}}},
      {"lightweight, 300 cm, 22761", [&](Design& d) { rebar(d); d.concrete = Light1; d.span = 3000; }, 22761, {{18, 0}}},
      // Above 300 cm: P = 204800 / 3.2² = 20000; less than 1 N/m² over still passes.
      {"lightweight, 320 cm, 20000.9", [&](Design& d) { rebar(d); d.concrete = Light1; d.span = 3200; }, 20000.9,
       {{18, 2}}},
      {"lightweight, 320 cm, 20001", [&](Design& d) { rebar(d); d.concrete = Light1; d.span = 3200; }, 20001, {{18, 0}}},
      // B120: 15800 with either support up to 320 cm; B119 is for continuous support only.
      {"lightweight, simple, 15800", [&](Design& d) { rebar(d); d.concrete = Light2; d.simple = true; d.span = 3200; },
       15800, {{19, 2}, {18, 0}}},
      {"lightweight, simple, 15801", [&](Design& d) { rebar(d); d.concrete = Light2; d.simple = true; d.span = 3200; },
       15801, {{19, 0}}},
      {"lightweight, 80 mm", [&](Design& d) { rebar(d); d.concrete = Light1; d.thickness = 80; d.span = 3000; }, 15000,
       {{18, 0}, {19, 0}}},
      {"φ6-150", [&](Design& d) { rebar(d); d.rebar_button = 10; d.span = 3000; }, 16000, {{16, 0}, {17, 0}}},
      {"Py 310", [&](Design& d) { rebar(d); d.pitch_y = "310"; d.span = 3000; }, 16000, {{16, 0}, {17, 0}}},
      {"studs 105 long", [&](Design& d) { rebar(d); d.stud_length = "105"; d.span = 3000; }, 16000, {{16, 0}, {17, 0}}},
      {"50-mm deck", [](Design& d) { d.fire = true; d.thickness = 90; }, 10000, {{16, 0}, {17, 0}, {18, 0}, {19, 0}}},
  });
}

// Fire-resistance scheme ③R: with fire-protection reinforcement, 75-mm deck, simple support, 320 to 360 cm.
TEST(FireMaker, FireSpec3RWithReinforcement) {
  const auto rebar = [](Design& d) {
    Deck75Studs(d);
    d.fire = true;
    d.simple = true;
    d.span = 3400;
  };
  RunCases({
      // 340 cm: normal P = 131600 / 3.4² = 131600 / 11.56 = 11384.1.
      {"normal at 11000", rebar, 11000, {{20, 2}, {21, 0}}},
      {"normal at 11400", rebar, 11400, {{20, 0}}},
      // Continuous support fails even though span and load fit.
      {"continuous", [&](Design& d) { rebar(d); d.simple = false; }, 11000, {{20, 0}, {21, 0}}},
      {"310 cm", [&](Design& d) { rebar(d); d.span = 3100; }, 11000, {{20, 0}}},
      // 360 cm: P = 131600 / 12.96 = 10154.3; 361 cm is beyond.
      {"360 cm", [&](Design& d) { rebar(d); d.span = 3600; }, 10000, {{20, 2}}},
      {"361 cm", [&](Design& d) { rebar(d); d.span = 3610; }, 9000, {{20, 0}}},
      // Lightweight: P = 125500 / 11.56 = 10856.4.
      {"lightweight at 10800", [&](Design& d) { rebar(d); d.concrete = Light1; }, 10800, {{21, 2}, {20, 0}}},
      {"lightweight at 10900", [&](Design& d) { rebar(d); d.concrete = Light1; }, 10900, {{21, 0}}},
      {"φ6-150", [&](Design& d) { rebar(d); d.rebar_button = 10; }, 11000, {{20, 0}}},
      {"13-mm studs", [&](Design& d) { rebar(d); d.diameter_index = 0; }, 11000, {{20, 0}}},
  });
}

// The permissible load of the formula certificates for the design in hand, as the check keeps it.
TEST(FireMaker, PermissibleLoads) {
  struct Case {
    const char* name;
    std::function<void(Design&)> change;
    double load;
  } cases[] = {
      // ③ normal: 22850 below 240 cm, then 131600 / L².
      {"75 normal 239 cm", [](Design& d) { Deck75Studs(d); d.span = 2390; }, 22850},
      {"75 normal 240 cm", [](Design& d) { Deck75Studs(d); d.span = 2400; }, 131600 / 5.76},  // 22847.2
      // ③ lightweight: 125500 / 2.3² = 125500 / 5.29 = 23724.0, capped at 21790 below 240 cm.
      {"75 lightweight 230 cm", [](Design& d) { Deck75Studs(d); d.concrete = Light1; d.span = 2300; }, 21790},
      {"75 lightweight 240 cm", [](Design& d) { Deck75Studs(d); d.concrete = Light1; d.span = 2400; }, 125500 / 5.76},
      // ⑤: 17520 up to 237 cm, then 98490 / L² (238 cm: 98490 / 5.6644 = 17387.5).
      {"50 at 237 cm", [](Design& d) { d.span = 2370; }, 17520},
      {"50 at 238 cm", [](Design& d) { d.span = 2380; }, 98490 / 5.6644},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    c.change(d);
    EnterAndCalculate(d);
    CheckFireSpec3And5();
    EXPECT_NEAR(FireResults.PermissibleLoad, c.load, 1e-6);
  }
  EXPECT_NEAR(131600 / 5.76, 22847.2, 0.05);
  EXPECT_NEAR(98490 / 5.6644, 17387.5, 0.05);
}

// The reference line under the panel: the permissible load of the case in hand for a heavy slab on
// studs on the 75-mm deck without fire-protection reinforcement.
TEST(FireMaker, ReferenceLine) {
  struct Case {
    const char* name;
    std::function<void(Design&)> change;
    const char* span;
    const char* load;
  } cases[] = {
      {"300 cm", [](Design&) {}, "参考/ 3ｍ", "14622.2"},
      {"240 cm", [](Design& d) { d.span = 2400; }, "参考/ 2.4ｍ", "22847.2"},
      {"239 cm", [](Design& d) { d.span = 2390; }, "参考/ 2.39ｍ", "22850"},
      {"lightweight 230 cm", [](Design& d) { d.concrete = Light1; d.span = 2300; }, "参考/ 2.3ｍ", "21790"},
      {"continuous 330 cm", [](Design& d) { d.span = 3300; }, "参考/ 3.3ｍ", "12084.5"},
      {"simple 320 cm", [](Design& d) { d.simple = true; d.span = 3200; }, "参考/ 3.2ｍ", "12851.6"},
      {"simple 330 cm", [](Design& d) { d.simple = true; d.span = 3300; }, "", ""},
      {"continuous 370 cm", [](Design& d) { d.span = 3700; }, "", ""},
      {"light load", [](Design& d) { d.live = "1000"; d.finish = "500"; }, "", ""},
      {"plug welds", [](Design& d) { d.connection = PlugWeld; }, "", ""},
      {"fire-protection reinforcement", [](Design& d) { d.fire = true; }, "", ""},
      {"50-mm deck", [](Design& d) { d.deck = 50; d.thickness = 80; d.stud_length = "100"; }, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    Deck75Studs(d);
    d.live = "5000";
    c.change(d);
    EnterAndCalculate(d);
    RunFireCheck();
    if (std::string(c.name) != "light load") {
      EXPECT_GT(SlabLoad(), 7999);
    } else {
      EXPECT_LE(SlabLoad(), 7999);
    }
    EXPECT_EQ(FormTK->Label7->Caption(), c.span);
    EXPECT_EQ(FormTK->Label12->Caption(), c.load);
  }
}

// A field that a rule needs and that is hidden or does not hold a whole number fails that rule; the
// check itself goes through. (The calculate command refuses such fields, but they can be edited
// before the sheet's fire check or print.)
TEST(FireMaker, UnreadableFieldsFailTheirRules) {
  struct Case {
    const char* name;
    std::function<void(Design&)> change;
    const char* stud_length_after;  // typed after the calculation, or nullptr
    std::vector<std::pair<int, int>> states;
  } cases[] = {
      // Studs on the 50-mm deck: B101/B102 with studs, B103 and the ⑤ certificates read the length.
      {"empty stud length", [](Design&) {}, "", {{4, 0}, {6, 0}, {8, 0}, {14, 0}, {15, 0}}},
      {"stud length not a number", [](Design&) {}, "1O0", {{4, 0}, {8, 0}, {14, 0}}},
      // Plug welds need no stud length: B101 holds whatever the hidden length field says.
      {"plug welds ignore the stud length", [](Design& d) { d.connection = PlugWeld; d.pitch_y = "200"; }, "x",
       {{4, 2}, {8, 0}}},
      // Without the horizontal check the connection and its pitches are not known: nothing that needs
      // them applies.
      {"horizontal check off", [](Design& d) { d.horizontal = false; }, nullptr,
       {{4, 0}, {6, 0}, {8, 0}, {14, 0}, {15, 0}}},
      // The same design with every field readable.
      {"readable", [](Design&) {}, nullptr, {{4, 2}, {6, 2}, {8, 2}, {14, 2}, {15, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    d.live = "2000";
    c.change(d);
    EnterAndCalculate(d);
    SetSlabLoad(9000);
    ScriptedUi ui;
    if (c.stud_length_after != nullptr) ShownDesign.StudLengthText = c.stud_length_after;
    EXPECT_NO_THROW(RunFireCheck());
    EXPECT_TRUE(ui->messages.empty());
    for (const auto& [state, expected] : c.states) {
      SCOPED_TRACE(state);
      EXPECT_EQ(FireResults.CertStates[state], expected);
    }
  }
}

// Every maker certificate at each of its limits and just beyond them, judged on the panel against the
// marks its rule gives: each design is judged for every certificate the check runs for it, not only
// for the one whose limit it moves.
TEST(FireMaker, EveryCertificateJudgedOnBothSidesOfEachLimit) {
  for (const MakerCertificate& c : kMakerCertificates) {
    SCOPED_TRACE(c.number);
    // The designs beside a limit keep every other condition of their certificate.
    ASSERT_TRUE(MakerCertifiedByTheRules(c, InsideEveryLimitOf(c)));
  }
  const std::vector<MakerDesign> designs = EveryMakerCertificateAtItsLimits();
  for (const MakerDesign& m : designs) {
    SCOPED_TRACE(m.name);
    EnterAndCalculate(m.d);
    SetLoadAndFc(m);
    RunFireCheck();
    for (const MakerCertificate& c : kMakerCertificates) {
      if (c.reinforced != m.d.fire) continue;  // the check runs the other group only for the other designs
      EXPECT_EQ(RowOf(c.state)->Caption(), c.support_text + MarkedByTheRule(c, m));
    }
  }
}

}  // namespace
