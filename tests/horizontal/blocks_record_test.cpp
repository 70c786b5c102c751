// The blocks tests build the record of a floor design without a main window (hblocks::DesignOf).
// Here the same designs are entered into the real main window as a user enters them, one after
// another in the one window, and the record the calculate command takes of it must be the fixture's,
// field by field: the values the window fills in by itself (stud length, strength, creep offer)
// included, and the range warning shown exactly when the fixture expects it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/design_reading.h"
#include "app/main_window.h"
#include "engine/shared_state.h"
#include "engine/shown_design.h"
#include "platform/application.h"
#include "platform/text.h"
#include "tests/horizontal/blocks_fixture.h"
#include "tests/program_windows.h"
#include "tests/support/design_record.h"
#include "tests/support/unscripted_boxes.h"

namespace {

using hblocks::Connection;
using hblocks::FloorCase;

void Check(TCheckBox* box, bool on) { box->SetChecked(on); }

// Enters the case into the main window as a user would and takes the window's record (ShownDesign).
void EnterInMainWindow(const FloorCase& c) {
  kztest::EnsureProgramWindows();
  TForm1* f = Form1;
  ScriptedUi ui;
  // The range notice may come from several of the handlers below; every text is checked at the end.
  std::optional<kztest::AllowUnscriptedBoxes> notices;
  if (c.range_warning) notices.emplace();

  // Deck, plate and coating.
  (c.deck == 75 ? f->RadioButton3 : f->RadioButton1)->SetChecked(true);
  f->ComboBox4->SetItemIndex(c.plate_index);
  f->ComboBox4Change(nullptr);
  f->ComboBox7->SetItemIndex(c.coating_index);
  f->ComboBox7Change(nullptr);
  f->Edit99->SetText("127");

  // Three spans of 3000 mm without shoring, the loads of an office.
  f->SpeedButton1->SetDown(true);
  f->SpeedButton1Click(nullptr);
  f->RadioButton5->SetChecked(true);
  f->Edit1->SetText("3000");
  f->Edit2->SetText("3000");
  f->Edit7->SetText("0");
  f->Edit4->SetText("2900");
  f->Edit5->SetText("1000");
  f->Edit6->SetText("0");
  f->RadioButton7->SetChecked(true);
  f->RadioButton12->SetChecked(true);

  // Concrete.
  TSpeedButton* concrete = c.concrete == 1 ? f->SpeedButton5 : c.concrete == 2 ? f->SpeedButton6 : f->SpeedButton4;
  concrete->SetDown(true);
  if (concrete == f->SpeedButton4) f->SpeedButton4Click(nullptr);
  if (concrete == f->SpeedButton5) f->SpeedButton5Click(nullptr);
  if (concrete == f->SpeedButton6) f->SpeedButton6Click(nullptr);
  f->RadioButton18->SetChecked(true);
  f->Edit3->SetText(IntToStr(c.thickness));
  f->ComboBox1->SetItemIndex(c.fc_index);
  f->ComboBox1Change(nullptr);

  // The horizontal-load block.
  Check(f->CheckBox1, true);
  f->ComboBox5->SetItemIndex(static_cast<int>(c.connection));
  f->ComboBox5Change(nullptr);
  Check(f->CheckBox3, c.shear_value);
  f->Edit10->SetText(c.span_x);
  f->Edit11->SetText(c.pitch_x);
  f->Edit12->SetText(c.span_y);
  f->Edit13->SetText(c.pitch_y);
  f->Edit9->SetText(c.seismic_live);
  f->MaskEdit1->SetText(c.ci);
  f->MaskEdit4->SetText(c.slab_shear);
  f->Edit14->SetText(c.frames_x);
  f->Edit19->SetText(c.frames_y);
  f->Edit15->SetText(c.outer_x);
  f->Edit17->SetText(c.outer_y);
  f->Edit16->SetText(c.shear_pitch_x);
  f->Edit18->SetText(c.shear_pitch_y);
  if (c.connection == Connection::HeadedStud) {
    TComboBox* diameter = c.deck == 50 ? f->ComboBox6 : f->ComboBox3;
    diameter->SetItemIndex(c.diameter_index);
    if (c.deck == 50)
      f->ComboBox6Change(nullptr);
    else
      f->ComboBox3Change(nullptr);
    Check(f->CheckBox2, c.two_rows);
    (c.through_deck ? f->RadioButton16 : f->RadioButton17)->SetChecked(true);
  }

  for (const std::string& text : ui->MessageTexts()) {
    EXPECT_TRUE(c.range_warning) << text;
    EXPECT_EQ(text, "注意！　コンクリートの設定が適用範囲外ですが、計算は可能です。");
  }
  if (c.range_warning) {
    EXPECT_FALSE(ui->MessageTexts().empty());
  }
  ASSERT_EQ(DeckHeight, c.deck);
  TakeShownDesign();
}

// The values the window fills in by itself are worked out by hand. Stud lengths: the 50-mm deck offers
// 80 (90 for 22 mm) up to min(t + 20, 125), the 75-mm deck 110 up to min(t + 45, 150), and the longest
// standard length in range is taken (80, 100, 120; 130 instead of 120 above 16 mm): t 100 gives 120 for
// 16 mm and 100 for 19 and 22 mm, t 130 on the 75-mm deck 120. Strengths, qs = 0.5 A √(Fc Ec) / 1000
// with Ec = 33500 (γ/24)² (Fc/60)^(1/3), α = 1 (the 50-mm deck through the deck: 0.85/√nd × 2.8 ×
// (L/50 − 1) is above 1; on the flange 1): 19 mm normal Fc 21, 95.65; 16 mm, 67.849; 22 mm lightweight 1
// (γ 19, Ec 14796.3), 105.94; 16 mm lightweight 2 of Fc 18 (γ 17, Ec 11251.9), 45.251; plug welds 7.35
// (1.2) and 11.03 (1.6), shot pins 3.30 (1.0). No creep check is offered (2900 + 1000 + 30 × 23 at most).
TEST(HorizontalBlocksRecord, TheFixturesRecordIsTheOneTheMainWindowGives) {
  struct Case {
    const char* name;
    void (*change)(FloorCase&);
    kztest::FilledIn filled;
  } cases[] = {
      {"defaults", [](FloorCase&) {}, {"Z12", "127", "焼抜き栓溶接", "7.35", nullptr, "300", "300", false, true}},
      {"headed studs of 19 mm, two rows through the deck",
       [](FloorCase& c) { c.connection = Connection::HeadedStud; c.diameter_index = 2; c.two_rows = true; },
       {"Z12", "127", "頭付きスタッド", "95.65", "100", "300", "300", false, true}},
      {"headed studs on the 75-mm deck, 130 mm, on the flange",
       [](FloorCase& c) { c.deck = 75; c.thickness = 130; c.connection = Connection::HeadedStud; c.through_deck = false; },
       {"Z12", "127", "頭付きスタッド", "67.84", "120", "300", "300", false, true}},
      {"headed studs of 22 mm, lightweight 1",
       [](FloorCase& c) { c.connection = Connection::HeadedStud; c.diameter_index = 3; c.concrete = 1; },
       {"Z12", "127", "頭付きスタッド", "105.94", "100", "300", "300", false, true}},
      {"lightweight 2 of Fc 18 with studs",
       [](FloorCase& c) { c.concrete = 2; c.fc_index = 0; c.connection = Connection::HeadedStud; c.range_warning = true; },
       {"Z12", "127", "頭付きスタッド", "45.25", "120", "300", "300", false, true}},
      {"shot pins, 1.0-mm plate, shear-value method",
       [](FloorCase& c) { c.plate_index = 0; c.connection = Connection::ShotPin; c.shear_value = true; },
       {"Z27", "127", "打込み鋲", "3.30", nullptr, "300", "300", false, true}},
      {"plug welds, 1.6 mm, Ci 1.000, Q 2000",
       [](FloorCase& c) { c.plate_index = 2; c.ci = "1.000"; c.slab_shear = "  2000"; },
       {"Z12", "127", "焼抜き栓溶接", "11.03", nullptr, "300", "300", false, true}},
      {"back to the defaults", [](FloorCase&) {}, {"Z12", "127", "焼抜き栓溶接", "7.35", nullptr, "300", "300", false, true}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FloorCase c;
    k.change(c);
    ASSERT_NO_FATAL_FAILURE(EnterInMainWindow(c));
    const TShownDesign window = ShownDesign;
    EXPECT_EQ(kztest::FilledInDifferences(window, k.filled), std::vector<std::string>{});
    TShownDesign built = hblocks::DesignOf(c);
    // Without headed studs the stud settings are hidden, read by nothing, and hold what the last stud
    // design left in the window.
    if (!built.HeadedStuds()) {
      built.StudLengthText = window.StudLengthText;
      built.StudDiameterText = window.StudDiameterText;
      built.StudDiameterIndex = window.StudDiameterIndex;
      built.TwoStudsPerPlace = window.TwoStudsPerPlace;
      built.StudsThroughDeck = window.StudsThroughDeck;
      built.StudsWeldedToFlange = window.StudsWeldedToFlange;
    }
    EXPECT_EQ(kztest::RecordDifferences(window, built), std::vector<std::string>{});
  }
}

}  // namespace
