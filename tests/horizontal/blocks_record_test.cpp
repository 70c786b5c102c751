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

TEST(HorizontalBlocksRecord, TheFixturesRecordIsTheOneTheMainWindowGives) {
  struct Case {
    const char* name;
    void (*change)(FloorCase&);
  } cases[] = {
      {"defaults", [](FloorCase&) {}},
      {"headed studs of 19 mm, two rows through the deck",
       [](FloorCase& c) { c.connection = Connection::HeadedStud; c.diameter_index = 2; c.two_rows = true; }},
      {"headed studs on the 75-mm deck, 130 mm, on the flange",
       [](FloorCase& c) { c.deck = 75; c.thickness = 130; c.connection = Connection::HeadedStud; c.through_deck = false; }},
      {"headed studs of 22 mm, lightweight 1",
       [](FloorCase& c) { c.connection = Connection::HeadedStud; c.diameter_index = 3; c.concrete = 1; }},
      {"lightweight 2 of Fc 18 with studs",
       [](FloorCase& c) { c.concrete = 2; c.fc_index = 0; c.connection = Connection::HeadedStud; c.range_warning = true; }},
      {"shot pins, 1.0-mm plate, shear-value method",
       [](FloorCase& c) { c.plate_index = 0; c.connection = Connection::ShotPin; c.shear_value = true; }},
      {"plug welds, 1.6 mm, Ci 1.000, Q 2000",
       [](FloorCase& c) { c.plate_index = 2; c.ci = "1.000"; c.slab_shear = "  2000"; }},
      {"back to the defaults", [](FloorCase&) {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FloorCase c;
    k.change(c);
    ASSERT_NO_FATAL_FAILURE(EnterInMainWindow(c));
    const TShownDesign window = ShownDesign;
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
