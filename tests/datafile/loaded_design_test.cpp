// A loaded file is the design the sheets are drawn from, whatever the screen showed before: what the
// older layouts do not hold, the chosen look of the option groups, values a field cannot show, the
// connection rules of plug welds and shot pins, the thin-concrete refusal during a load, and designs
// that come back from a save unchanged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/tables.h"
#include "datafile/data_format.h"
#include "datafile/text_file.h"
#include "engine/frame_reaction_state.h"
#include "engine/shared_state.h"
#include "horizontal/stiffness_window.h"
#include "platform/text.h"
#include "sheet/result_window.h"
#include "tests/datafile/apply_fixture.h"
#include "tests/datafile/fixture_files.h"
#include "tests/datafile/record_compare.h"
#include "tests/support/real_input.h"
#include "tests/support/sheet_warm_up.h"
#include "tests/support/unscripted_boxes.h"

namespace {

using datafile_test::FixturePath;
using datafile_test::FromScreen;
using datafile_test::ScreenText;
using datafile_test::ShownScreenText;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kThinConcrete = "[水平荷重時]頭付きスタッド使用の場合、コンクリート厚さは60mm以上必要です。";

// The older layouts, each with a fixture.
constexpr const char* kOlderLayouts[] = {"remarks430.kdt", "remarks.kdt", "plain.dat", "plain.kd10"};

// A design each older layout holds that 計算 draws sheets for.
constexpr const char* kCalculableOlderFiles[] = {"remarks430.kdt", "remarks.kdt", "calculable.dat",
                                                 "calculable.kd10"};

// What a screen sheet shows, one drawing call a line.
std::string SheetText(const std::vector<CanvasRecord>& records) {
  std::ostringstream out;
  for (const CanvasRecord& r : records) {
    out << r.kind << ' ' << r.x1 << ',' << r.y1 << ',' << r.x2 << ',' << r.y2 << " [" << r.text << "] "
        << r.fontName << ' ' << r.fontSize << (r.bold ? 'b' : '-') << ' ' << r.color << '\n';
  }
  return out.str();
}

// The stiffness-ratio window and the reaction state it owns.
std::string StiffnessText() {
  std::ostringstream out;
  out << "Ry[" << Form9->MaskEdit1->EditText() << "] Rx[" << Form9->MaskEdit2->EditText() << "]";
  // The user's reactions, with the frame counts and Q they belong to; otherwise the engine's to work out.
  if (FrameReactionsSet == 1 && FrameReactionsByEngine == 0) {
    out << " user's " << FrameReactionY << '/' << FrameReactionX << " for " << ReactionFrameCountX << 'x'
        << ReactionFrameCountY << " Q " << ReactionTransferShear;
  } else {
    out << " engine's";
  }
  for (int i = 1; i <= kMaxFrames; ++i) out << ' ' << StiffnessRatioX[i] << '/' << StiffnessRatioY[i];
  return out.str();
}

// The lines of `now` that `before` does not have, and the other way round ("-" before, "+" now); the
// first line (the main window's caption, which names the file) left out.
std::vector<std::string> LineChanges(const std::string& before, const std::string& now) {
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
      if (!first) out.push_back(line);
      first = false;
    }
    return out;
  };
  const std::vector<std::string> a = lines(before), b = lines(now);
  std::vector<std::string> changes;
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "", y = i < b.size() ? b[i] : "";
    if (x != y) changes.push_back("-" + x.substr(0, 160) + "\n+" + y.substr(0, 160));
  }
  return changes;
}

class LoadedDesign : public datafile_test::ApplyTest {
 protected:
  // Every option of the screen away from its start-up choice, through the controls.
  void SwitchEverythingAway() {
    kztest::AllowUnscriptedBoxes boxes;
    using T = TControl;
    auto click = [](T* c) { ASSERT_TRUE(c->UserClick()) << c->Name(); };
    auto choose = [](TComboBox* box, int index) { ASSERT_TRUE(box->UserSelect(index)) << box->Name(); };
    click(Form1->RadioButton3);
    choose(Form1->ComboBox4, 0);
    choose(Form1->ComboBox7, 5);
    Form1->Edit99->SetText("131");
    click(Form1->RadioButton6);
    click(Form1->SpeedButton3);
    click(Form1->SpeedButton6);
    choose(Form1->ComboBox1, 2);
    Form1->Edit3->SetText("120");
    click(Form1->RadioButton8);
    choose(Form1->ComboBox2, 5);
    click(Form1->RadioButton13);
    click(Form1->RadioButton19);
    click(Form1->BitBtn10);
    choose(Form1->ComboBox5, 0);
    Form1->MaskEdit1->SetText("0.900");
    Form1->Edit10->SetText("9100");
    click(Form1->CheckBox3);
    Form1->Edit14->SetText("9");
    Form1->Edit19->SetText("3");
    Form1->MaskEdit4->SetText("  3000");
    click(Form1->BitBtn9);
    click(Form9->Button1);
    Form7->Edit1->SetText("前の物件");
    Form7->RadioButton7->SetChecked(true);
    Form7->CheckBox1->SetChecked(true);
    Form7->RichEdit1->Lines().Add("前の備考");
  }

  // "計    算   " on the loaded design: what it showed, then the screen sheets as drawn when it drew
  // them; back to the main window.
  std::string CalculatedSheets() {
    kztest::AllowUnscriptedBoxes boxes;
    Ui().Clear();
    EXPECT_TRUE(Form1->BitBtn1->UserClick());
    std::string text = testing::PrintToString(Ui().MessageTexts()) + "\n";
    if (Form3->Visible()) text += SheetText(kztest::RecordScreenSheets());
    Form3->Hide();
    Form1->Show();
    return text;
  }

  // A click on "データ読込  " and `path` in the open dialog, with whatever boxes the load shows; returns
  // their texts.
  std::vector<std::string> LoadShowingAnyBoxes(const std::string& path) {
    kztest::AllowUnscriptedBoxes boxes;
    Ui().Clear();
    if (Form1->Modified) Ui().Answer(kUnsavedChangesQuestion, IDNO);
    Ui().fileAnswers.push_back(path);
    EXPECT_TRUE(kztest::real::Click(Form1->BitBtn7));
    EXPECT_TRUE(Ui().fileAnswers.empty());
    return LoadMessages();
  }

  // A click on "データ保存  " and `name` in the save dialog.
  std::string Save(const std::string& name) {
    Ui().Clear();
    Ui().fileAnswers.push_back(Path(name));
    EXPECT_TRUE(kztest::real::Click(Form1->BitBtn8));
    EXPECT_TRUE(Ui().fileAnswers.empty());
    EXPECT_FALSE(Form1->Modified);
    return Path(name);
  }
};

// The same older file gives the same sheets after a fresh start and after a screen with every option
// switched away: what the layout does not hold is the start's, never the screen's.
TEST_F(LoadedDesign, EveryOlderLayoutGivesTheSheetsOfAFreshStart) {
  for (const char* fixture : kCalculableOlderFiles) {
    FreshStart();
    const std::vector<std::string> fresh_boxes = LoadShowingAnyBoxes(FixturePath(fixture));
    const std::string fresh_screen = ScreenText();
    const std::string fresh_stiffness = StiffnessText();
    const std::string fresh_sheets = CalculatedSheets();
    // 計算 drew the sheets: no message, the vertical sheet and, with the horizontal check on, the
    // horizontal one.
    EXPECT_EQ(fresh_sheets.substr(0, 3), "{}\n") << fixture << ": " << fresh_sheets.substr(0, 300);
    EXPECT_NE(fresh_sheets.find("－鉛直荷重時－"), std::string::npos) << fixture;
    EXPECT_EQ(fresh_sheets.find("－水平荷重時－") != std::string::npos, Form1->CheckBox1->Checked()) << fixture;

    FreshStart();
    SwitchEverythingAway();
    const std::vector<std::string> boxes = LoadShowingAnyBoxes(FixturePath(fixture));
    EXPECT_EQ(boxes, fresh_boxes) << fixture;
    EXPECT_THAT(LineChanges(fresh_screen, ScreenText()), IsEmpty()) << fixture;
    EXPECT_EQ(StiffnessText(), fresh_stiffness) << fixture;
    EXPECT_THAT(LineChanges("\n" + fresh_sheets, "\n" + CalculatedSheets()), IsEmpty()) << fixture;
  }
}

// Both horizontal modes with each connection, with the horizontal-load check on and off, loaded from
// every layout and set up through the window's own controls: saved and loaded again, every control of
// the main window and the print settings holds what it held (hidden ones included, and as it shows it
// where it is on show), and so do the stiffness-ratio window and the record of the design. With the
// check off the plate and the concrete are changed after it, so that the strength field has to follow
// them while it is put away (a plug weld on plate 1.0 is 6.00 kN, never the 7.35 of plate 1.2).
TEST_F(LoadedDesign, DesignsComeBackFromASaveUnchanged) {
  namespace real = kztest::real;
  struct Design {
    const char* what;
    bool shear_value;
    int connection;
  } designs[] = {{"rigid floor, plug weld", false, 0}, {"rigid floor, studs", false, 1},
                 {"rigid floor, shot pins", false, 2}, {"shear value, plug weld", true, 0},
                 {"shear value, studs", true, 1},      {"shear value, shot pins", true, 2}};
  std::vector<std::string> layouts(std::begin(kOlderLayouts), std::end(kOlderLayouts));
  layouts.push_back("tagged_type10.kd10");
  int n = 0;
  for (const std::string& layout : layouts) {
    for (const Design& d : designs) {
      for (const bool check_on : {true, false}) {
        const std::string what = layout + ", " + d.what + (check_on ? "" : ", check off");
        LoadShowingAnyBoxes(FixturePath(layout));
        {
          kztest::AllowUnscriptedBoxes boxes;
          if (!Form1->CheckBox1->Checked()) {
            ASSERT_TRUE(real::Click(Form1->CheckBox1)) << what;
          }
          ASSERT_TRUE(real::Choose(Form1->ComboBox5, d.connection)) << what;
          if (Form1->CheckBox3->Checked() != d.shear_value) {
            ASSERT_TRUE(real::Click(Form1->CheckBox3)) << what;
          }
          if (d.shear_value) {
            // Reactions of the user's: worked out from ratios 2, 1, 1 ... and confirmed.
            ASSERT_TRUE(real::Click(Form1->BitBtn9)) << what;
            Form9->bl_StringGrid->SetCells(1, 1, "2");
            ASSERT_TRUE(real::Click(Form9->bl_Button1)) << what;
            ASSERT_TRUE(real::Click(Form9->Button1)) << what;
          }
          if (!check_on) {
            ASSERT_TRUE(real::Click(Form1->CheckBox1)) << what;
            ASSERT_FALSE(Form1->CheckBox1->Checked()) << what;
            ASSERT_TRUE(real::Choose(Form1->ComboBox4, Form1->ComboBox4->ItemIndex() == 0 ? 1 : 0)) << what;
            ASSERT_TRUE(real::Click(Form1->SpeedButton4->Down() ? Form1->SpeedButton5 : Form1->SpeedButton4)) << what;
          }
        }
        // The thickness field's hint is set as the mouse comes over it (and by a press on a concrete
        // button): it is read with the mouse over the field.
        kztest::real::Hover(Form1->Edit3);
        const std::string screen = ShownScreenText();
        const std::string stiffness = StiffnessText();
        const CInputData record = FromScreen();

        const std::string saved = Save("roundtrip" + std::to_string(++n) + ".kd10");
        LoadShowingAnyBoxes(saved);
        kztest::real::Hover(Form1->Edit3);
        EXPECT_THAT(LineChanges(screen, ShownScreenText()), IsEmpty()) << what;
        EXPECT_EQ(StiffnessText(), stiffness) << what;
        EXPECT_THAT(datafile_test::Differences(FromScreen(), record, datafile_test::Fields::kSaved), IsEmpty())
            << what;
      }
    }
  }
}

// An older file with plug welds and Py 540 is the design the window makes: Py 200 and the table's
// strength, and it stays so through a save.
TEST_F(LoadedDesign, PlugWeldFromAnOlderFileKeepsTheFixedPitchAndTheTablesStrength) {
  // Layout 1: connection on line 25, strength on 26, Py on 32.
  for (const char* connection : {"0", "2"}) {
    const std::string path = PositionalFile(std::string("py540_") + connection + ".kdt", "remarks.kdt",
                                            {{19, "1"}, {25, connection}, {26, "99.99"}, {32, "540"}});
    LoadShowingAnyBoxes(path);
    EXPECT_EQ(Form1->Edit13->Text(), "200") << connection;
    // Old code 2: plate 1.6 mm, whose plug weld takes 11.03 kN and shot pin 5.30 kN.
    EXPECT_EQ(Trim(Form1->MaskEdit2->Text()), std::string(connection) == "0" ? "11.03" : "5.30");
    const CInputData loaded = FromScreen();
    EXPECT_EQ(loaded.JointSpacingY, 200);

    LoadShowingAnyBoxes(Save(std::string("py540_") + connection + ".kd10"));
    EXPECT_THAT(datafile_test::Differences(FromScreen(), loaded, datafile_test::Fields::kSaved), IsEmpty());
  }
}

// A value its field cannot show as written refuses the whole file: one message, nothing applied, the
// current file unchanged.
TEST_F(LoadedDesign, ValuesAFieldCannotShowRefuseTheFile) {
  Open(FixturePath("tagged_type10.kd10"));
  const std::string current = DataFilePath;
  const std::string screen = ScreenText();
  struct Case {
    const char* what;
    std::function<std::string()> file;
  } cases[] = {
      {"seismic coefficient -0.5", [&] { return TaggedFile("ci.kd10", "default.kd10", {{154, "-0.5"}}); }},
      {"deck weight -100000", [&] { return TaggedFile("weight.kd10", "default.kd10", {{103, "-100000"}}); }},
      {"thickness -80", [&] { return TaggedFile("t.kd10", "default.kd10", {{111, "-80"}}); }},
      {"slab shear of 7 digits", [&] { return TaggedFile("q.kd10", "default.kd10", {{192, "1000000"}}); }},
      {"older layout, span -2000",
       [&] { return PositionalFile("span.kdt", "remarks430.kdt", {{3, "-2000"}}); }},
  };
  for (const Case& c : cases) {
    Ui().Clear();
    Open(c.file(), {kUnreadableDataFile});
    EXPECT_THAT(LoadMessages(), ElementsAre(kUnreadableDataFile)) << c.what;
    EXPECT_THAT(LineChanges(screen, ScreenText()), IsEmpty()) << c.what;
    EXPECT_EQ(DataFilePath, current) << c.what;
  }
}

// A coating code at the top of the integer range in a file of the older layout with shear-value data
// (stored one lower than the record holds it) is refused without an overflow.
TEST_F(LoadedDesign, LargestCoatingCodeIsRefusedWithoutOverflow) {
  CInputData data;
  std::vector<std::string> lines = ReadDataFileText(FixturePath("remarks430.kdt"));
  lines.resize(std::max<size_t>(lines.size(), 87));
  lines[85] = "2147483647";
  EXPECT_THROW(ReadInputData(data, lines, "big.kdt"), EDataFileContentError);
  EXPECT_THAT(LoadShowingAnyBoxes(PositionalFile("big.kdt", "remarks430.kdt", {{85, "2147483647"}})),
              ElementsAre(kUnreadableDataFile));
  EXPECT_EQ(DataFileVersion, -1);
}

// After any load, each option group shows the chosen look on the option in force, and only there.
TEST_F(LoadedDesign, ChosenLookMarksTheOptionsInForce) {
  auto misplaced_looks = [] {
    std::vector<std::string> wrong;
    std::function<void(const TControl*)> walk = [&](const TControl* parent) {
      for (const TControl* c : parent->Children()) {
        bool in_force = false;
        bool option = false;
        if (auto* rb = dynamic_cast<const TRadioButton*>(c)) option = true, in_force = rb->Checked();
        if (auto* sb = dynamic_cast<const TSpeedButton*>(c)) option = true, in_force = sb->Down();
        if (option && c->Font().Bold() != in_force) wrong.push_back(c->Name());
        walk(c);
      }
    };
    walk(Form1);
    return wrong;
  };
  ASSERT_THAT(misplaced_looks(), IsEmpty());
  for (const char* fixture : {"remarks.kdt", "plain.dat", "plain.kd10", "remarks430.kdt", "tagged_type10.kd10"}) {
    // Three spans and normal concrete chosen on the screen, the file's support and concrete differ.
    {
      kztest::AllowUnscriptedBoxes boxes;
      ASSERT_TRUE(Form1->SpeedButton1->UserClick());
      ASSERT_TRUE(Form1->SpeedButton4->UserClick());
    }
    const std::string name = std::string("look_") + fixture;
    LoadShowingAnyBoxes(std::string(fixture) == "tagged_type10.kd10"
                            ? TaggedFile(name, fixture, {{105, "3"}, {109, "5"}})
                            : PositionalFile(name, fixture, {{2, "3"}, {6, "5"}}));
    EXPECT_THAT(misplaced_looks(), IsEmpty()) << fixture;
  }
}

// The thin-concrete refusal during a load speaks of the file's own deck and thickness, once.
TEST_F(LoadedDesign, ThinConcreteRefusalOncePerLoadAndOnlyForTheFile) {
  // 55 mm of concrete on the 50-mm deck with headed studs.
  const std::string thin = TaggedFile("thin.kd10", "default.kd10", {{101, "11"}, {111, "55"}, {152, "1"}});
  EXPECT_THAT(LoadShowingAnyBoxes(thin), ElementsAre(kThinConcrete));
  EXPECT_EQ(Form1->StudCheckState, 1);

  // Then 100 mm on the 75-mm deck: nothing to refuse.
  const std::string good = TaggedFile("good.kd10", "default.kd10", {{101, "31"}, {111, "100"}, {152, "1"}});
  EXPECT_THAT(LoadShowingAnyBoxes(good), IsEmpty());
  EXPECT_EQ(Form1->StudCheckState, 0);

  // The same for an older layout with studs and the horizontal check on.
  const std::string older = PositionalFile("thin.kdt", "remarks.kdt", {{8, "55"}, {19, "1"}, {25, "1"}});
  EXPECT_THAT(LoadShowingAnyBoxes(older), ElementsAre(kThinConcrete, datafile_test::kConcreteRangeNotice));
  EXPECT_THAT(LoadShowingAnyBoxes(good), IsEmpty());
}

}  // namespace
