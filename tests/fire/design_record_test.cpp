// The fire tests build the record of a design without a main window (firetest::DesignOf). Here the
// same designs are entered into the real main window as a user enters them, one after another in the
// one window, and the record the calculate command takes of it must be the fixture's, field by field:
// the values the window fills in by itself (deck weight, strength, creep offer) included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/design_reading.h"
#include "app/main_window.h"
#include "engine/shared_state.h"
#include "engine/shown_design.h"
#include "platform/application.h"
#include "platform/text.h"
#include "tests/fire/fire_fixture.h"
#include "tests/program_windows.h"
#include "tests/support/design_record.h"

namespace {

using namespace firetest;

// Enters the design into the main window as a user would (message boxes answered as by Escape) and
// takes the window's record (ShownDesign).
void EnterInMainWindow(const Design& d) {
  kztest::EnsureProgramWindows();
  ScriptedUi script;
  TForm1* f = Form1;
  // A length left unreadable by an earlier case would stop the stud handlers below.
  f->Edit8->SetText(d.stud_length);
  (d.deck == 75 ? f->RadioButton3 : f->RadioButton1)->SetChecked(true);
  f->ComboBox4->SetItemIndex(d.plate_index);
  f->ComboBox4Change(nullptr);

  TSpeedButton* support = d.simple ? f->SpeedButton3 : f->SpeedButton1;
  support->SetDown(true);
  if (d.simple)
    f->SpeedButton3Click(nullptr);
  else
    f->SpeedButton1Click(nullptr);
  (d.shoring ? f->RadioButton6 : f->RadioButton5)->SetChecked(true);

  TSpeedButton* concrete = d.concrete == Light1 ? f->SpeedButton5 : d.concrete == Light2 ? f->SpeedButton6 : f->SpeedButton4;
  concrete->SetDown(true);
  if (d.concrete == Normal) f->SpeedButton4Click(nullptr);
  if (d.concrete == Light1) f->SpeedButton5Click(nullptr);
  if (d.concrete == Light2) f->SpeedButton6Click(nullptr);
  f->Edit3->SetText(IntToStr(d.thickness));
  f->ComboBox1->SetItemIndex(d.fc_index);
  f->ComboBox1Change(nullptr);

  f->Edit1->SetText(IntToStr(d.span));
  f->Edit2->SetText(IntToStr(d.span));
  f->Edit7->SetText("0");
  f->Edit4->SetText(d.live);
  f->Edit5->SetText(d.finish);

  TRadioButton* rebar[] = {f->RadioButton9, f->RadioButton10, f->RadioButton11, f->RadioButton12, f->RadioButton13};
  rebar[d.rebar_button - 9]->SetChecked(true);
  f->BitBtn10->SetCaption(d.fire ? kFireOn : kFireOff);

  f->CheckBox1->SetChecked(d.horizontal);
  f->ComboBox5->SetItemIndex(d.connection);
  f->ComboBox5Change(nullptr);
  TComboBox* diameter = d.deck == 75 ? f->ComboBox3 : f->ComboBox6;
  diameter->SetItemIndex(d.diameter_index);
  if (d.deck == 75)
    f->ComboBox3Change(nullptr);
  else
    f->ComboBox6Change(nullptr);
  f->Edit8->SetText(d.stud_length);
  f->Edit11->SetText(d.pitch_x);
  f->Edit13->SetText(d.pitch_y);

  ASSERT_EQ(DeckHeight, d.deck);
  TakeShownDesign();
}

// The values the window fills in by itself are worked out by hand: the deck weight of Z12 from the
// weight table (50 mm: 1.0 107, 1.2 127; 75 mm, 1.2: 138), the strength of a 16-mm stud welded to the
// flange, qs = 0.5 × 201.1 × √(Fc Ec) / 1000 with Ec = 33500 (γ/24)² (Fc/60)^(1/3) (normal concrete
// of Fc 21: 67.849; lightweight class 2 of Fc 24, γ 17: Ec 12384.4, 54.818) and 7.35 for a plug weld on
// plate 1.2; no creep check offered (the heaviest total is 6000 + 1000 + 20 × 17 = 7340 N/m²), "有り"
// chosen from the start.
TEST(FireDesignRecord, TheFixturesRecordIsTheOneTheMainWindowGives) {
  struct Case {
    const char* name;
    void (*change)(Design&);
    kztest::FilledIn filled;
  } cases[] = {
      {"defaults", [](Design&) {}, {"Z12", "127", "頭付きスタッド", "67.84", "100", "300", "300", false, true}},
      {"75-mm deck, 95 mm, 110-mm studs",
       [](Design& d) { d.deck = 75; d.thickness = 95; d.span = 3500; d.stud_length = "110"; d.rebar_button = 12; },
       {"Z12", "138", "頭付きスタッド", "67.84", "110", "300", "300", false, true}},
      {"1.0-mm plate, simple span on shoring, fire bars",
       [](Design& d) { d.plate_index = 0; d.simple = true; d.shoring = true; d.fire = true; },
       {"Z12", "107", "頭付きスタッド", "67.84", "100", "300", "300", false, true}},
      {"lightweight 2, Fc 24, 120 mm, heavy load",
       [](Design& d) { d.concrete = Light2; d.fc_index = 2; d.thickness = 120; d.live = "6000"; },
       {"Z12", "127", "頭付きスタッド", "54.81", "100", "300", "300", false, true}},
      {"plug welds, pitches 600 / 200",
       [](Design& d) { d.connection = PlugWeld; d.pitch_x = "600"; d.pitch_y = "200"; },
       {"Z12", "127", "焼抜き栓溶接", "7.35", nullptr, "600", "200", false, true}},
      {"no horizontal check", [](Design& d) { d.horizontal = false; },
       {"Z12", "127", "頭付きスタッド", "67.84", "100", "300", "300", false, true}},
      {"back to the defaults", [](Design&) {}, {"Z12", "127", "頭付きスタッド", "67.84", "100", "300", "300", false, true}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Design d;
    k.change(d);
    ASSERT_NO_FATAL_FAILURE(EnterInMainWindow(d));
    const TShownDesign window = ShownDesign;
    EXPECT_EQ(kztest::FilledInDifferences(window, k.filled), std::vector<std::string>{});
    EXPECT_EQ(kztest::RecordDifferences(window, DesignOf(d)), std::vector<std::string>{});
  }
}

}  // namespace
