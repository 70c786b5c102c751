// A file carries the design, all of it and nothing else, driven as a user drives the program: clicks
// and typing on the main window's controls, and the file commands with the file chosen in their
// dialogs. Reactions that went stale before a save are still refused after the load in a new program;
// what a file does not hold is what a fresh start has, whatever an earlier load left; a value that
// its control cannot hold as written refuses the file, while what the older layouts give a meaning
// keeps it; and the HELP button still says whether the help window is open after a load.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/help_window.h"
#include "datafile/data_format.h"
#include "datafile/text_file.h"
#include "engine/frame_reaction_state.h"
#include "engine/shared_state.h"
#include "horizontal/stiffness_window.h"
#include "platform/text.h"
#include "sheet/print_settings_window.h"
#include "sheet/result_window.h"
#include "tests/datafile/apply_fixture.h"
#include "tests/datafile/fixture_files.h"
#include "tests/support/real_input.h"
#include "tests/support/sheet_warm_up.h"
#include "tests/support/unscripted_boxes.h"

namespace {

namespace real = kztest::real;
using datafile_test::FixturePath;
using datafile_test::ScreenText;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kFramesChanged = "「構面数変更」のため、反力値の再設定が必要です。";
constexpr const char* kShearChanged = "「水平せん断力Ｑ変更」のため、反力値の再設定が必要です。";

class FileCarriesDesign : public datafile_test::ApplyTest {
 protected:
  // "データ保存  " with `name` chosen in the save dialog.
  std::string Save(const std::string& name) {
    Ui().Clear();
    Ui().fileAnswers.push_back(Path(name));
    EXPECT_TRUE(real::Click(Form1->BitBtn8));
    EXPECT_TRUE(Ui().fileAnswers.empty());
    return Path(name);
  }

  // "データ読込  " with `path` chosen in the open dialog (unsaved changes not saved); the messages the
  // load showed.
  std::vector<std::string> Load(const std::string& path) {
    kztest::AllowUnscriptedBoxes boxes;
    Ui().Clear();
    if (Form1->Modified) Ui().Answer(kUnsavedChangesQuestion, IDNO);
    Ui().fileAnswers.push_back(path);
    EXPECT_TRUE(real::Click(Form1->BitBtn7));
    EXPECT_TRUE(Ui().fileAnswers.empty());
    return LoadMessages();
  }

  // "計    算   ": the messages it showed, and whether the result window came up (then closed again).
  std::vector<std::string> Calculate(bool* sheets_shown = nullptr) {
    kztest::AllowUnscriptedBoxes boxes;
    Ui().Clear();
    EXPECT_TRUE(real::Click(Form1->BitBtn1));
    const bool shown = Form3->Visible();
    if (sheets_shown != nullptr) *sheets_shown = shown;
    if (shown && !keep_sheets_) {
      Form3->Hide();
      Form1->Show();
    }
    return Ui().MessageTexts();
  }

  // The texts of the screen sheets (the result window is up), one drawing call each.
  static std::vector<std::string> SheetTexts() {
    std::vector<std::string> texts;
    for (const CanvasRecord& r : kztest::RecordScreenSheets())
      if (!r.text.empty()) texts.push_back(r.text);
    return texts;
  }

  // Reactions worked out and confirmed in the stiffness-ratio window for the frames and Q shown now.
  static void ConfirmReactions() {
    ASSERT_TRUE(real::Click(Form1->BitBtn9));
    ASSERT_TRUE(Form9->Visible());
    ASSERT_TRUE(real::Click(Form9->bl_Button1));
    ASSERT_TRUE(real::Click(Form9->Button1));
    ASSERT_TRUE(Form1->Visible());
  }

  bool keep_sheets_ = false;
};

// Reactions confirmed for 6 x 4 frames and Q = 1568 kN, then a frame count or Q changed: 計算 refuses,
// and goes on refusing after the design was saved and loaded again in a new program, until the
// reactions are confirmed for the floor as it is. The file keeps what the reactions were confirmed for
// in a line of its own and stays 157 lines long.
TEST_F(FileCarriesDesign, StaleReactionsStayRefusedAfterASaveAndALoadInANewProgram) {
  struct Case {
    const char* what;
    TEdit* (*field)();
    const char* typed;
    const char* refusal;
    const char* sheet_line;  // the shear the sheet prints once the reactions are confirmed again
  } cases[] = {
      // 1568 / 5 = 313.6 and 1568 / 4 = 392.
      {"Nx 6 -> 5", [] { return static_cast<TEdit*>(Form1->Edit14); }, "5", kFramesChanged,
       "[デッキ長手方向] Ｑx＝392 kN   [デッキ幅方向] Ｑy＝314 kN"},
      // 1568 / 6 = 261.33 and 1568 / 3 = 522.67.
      {"Ny 4 -> 3", [] { return static_cast<TEdit*>(Form1->Edit19); }, "3", kFramesChanged,
       "[デッキ長手方向] Ｑx＝523 kN   [デッキ幅方向] Ｑy＝261 kN"},
      // 2000 / 6 = 333.33 and 2000 / 4 = 500.
      {"Q 1568 -> 2000", [] { return static_cast<TEdit*>(Form1->MaskEdit4); }, "2000", kShearChanged,
       "[デッキ長手方向] Ｑx＝500 kN   [デッキ幅方向] Ｑy＝333 kN"},
  };
  int n = 0;
  for (const Case& c : cases) {
    FreshStart();
    ASSERT_TRUE(real::Click(Form1->CheckBox3));
    ConfirmReactions();
    ASSERT_TRUE(real::Type(c.field(), c.typed));
    EXPECT_THAT(Calculate(), ElementsAre(c.refusal)) << c.what;

    const std::string file = Save("stale" + std::to_string(++n) + ".kd10");
    const std::vector<std::string> lines = ReadDataFileText(file);
    ASSERT_EQ(lines.size(), 157u) << c.what;
    EXPECT_EQ(lines[123], "224:6,4,1568") << c.what;

    FreshStart();
    EXPECT_THAT(Load(file), IsEmpty()) << c.what;
    bool sheets = true;
    EXPECT_THAT(Calculate(&sheets), ElementsAre(c.refusal)) << c.what;
    EXPECT_FALSE(sheets) << c.what;

    ConfirmReactions();
    keep_sheets_ = true;
    EXPECT_THAT(Calculate(&sheets), IsEmpty()) << c.what;
    ASSERT_TRUE(sheets) << c.what;
    EXPECT_THAT(SheetTexts(), testing::Contains(c.sheet_line)) << c.what;
    keep_sheets_ = false;
    Form3->Hide();
    Form1->Show();
  }
}

// A file of the current layout written before the reactions kept their frames and Q (that line
// empty) reads the reactions as belonging to the file's own frame counts and Q: nothing to refuse.
TEST_F(FileCarriesDesign, ReactionsWithoutTheirFramesBelongToTheFilesFrames) {
  ASSERT_TRUE(real::Click(Form1->CheckBox3));
  ConfirmReactions();
  ASSERT_TRUE(real::Type(Form1->Edit14, "5"));
  std::vector<std::string> lines = ReadDataFileText(Save("older_writer.kd10"));
  ASSERT_EQ(lines[123], "224:6,4,1568");
  lines[123] = "224:";
  WriteDataFileText(Path("older_writer.kd10"), lines);

  FreshStart();
  EXPECT_THAT(Load(Path("older_writer.kd10")), IsEmpty());
  bool sheets = false;
  EXPECT_THAT(Calculate(&sheets), IsEmpty());
  EXPECT_TRUE(sheets);
}

// The start-up design saved; a file of an older layout with a 75-mm deck and 19-mm studs loaded; the
// start-up design loaded again and the 75-mm deck chosen: the sheet is the one the same clicks give
// without the load in between (16-mm studs 120 mm long, 67.84 kN each), not one with the older file's
// diameter left in the other deck's list.
TEST_F(FileCarriesDesign, WhatAFileDoesNotHoldIsAFreshStartsWhateverWasLoadedBefore) {
  const std::string s0 = Save("s0.kd10");
  auto choose_75_and_calculate = [this] {
    kztest::AllowUnscriptedBoxes boxes;
    EXPECT_TRUE(real::Click(Form1->RadioButton3));
    keep_sheets_ = true;
    bool sheets = false;
    EXPECT_THAT(Calculate(&sheets), IsEmpty());
    EXPECT_TRUE(sheets);
    std::vector<std::string> texts = SheetTexts();
    keep_sheets_ = false;
    Form3->Hide();
    Form1->Show();
    return texts;
  };
  constexpr const char* kStudLine = "１本当たり耐力ｑ= 67.84 kN,  スタッド呼び径φ= 16 mm,  スタッド長さＬ= 120 mm";

  for (const bool older_file_between : {false, true}) {
    FreshStart();
    if (older_file_between) {
      Load(FixturePath("remarks430.kdt"));
      ASSERT_EQ(Form1->ComboBox3->Text(), "19");
    }
    EXPECT_THAT(Load(s0), IsEmpty());
    EXPECT_THAT(choose_75_and_calculate(), testing::Contains(kStudLine)) << older_file_between;
    EXPECT_EQ(Form1->ComboBox3->Text(), "16") << older_file_between;
  }
}

// 22-mm studs on the 50-mm deck with 65 mm of concrete while the horizontal-load check is off: 計算
// goes on (the studs are not in use), and it still does after the design was saved and loaded again.
TEST_F(FileCarriesDesign, StudsPutAwayWithTheCheckOffAreNotJudgedAfterALoad) {
  {
    kztest::AllowUnscriptedBoxes boxes;
    ASSERT_TRUE(real::Choose(Form1->ComboBox6, 3));
    ASSERT_TRUE(real::Click(Form1->CheckBox1));
    ASSERT_TRUE(real::Type(Form1->Edit3, "65"));
  }
  ASSERT_FALSE(Form1->CheckBox1->Checked());
  bool sheets = false;
  EXPECT_THAT(Calculate(&sheets), IsEmpty());
  EXPECT_TRUE(sheets);

  const std::string file = Save("studs_put_away.kd10");
  FreshStart();
  EXPECT_THAT(Load(file), IsEmpty());
  EXPECT_EQ(Form1->Edit3->Text(), "65");
  EXPECT_EQ(Form1->ComboBox6->Text(), "22");
  EXPECT_THAT(Calculate(&sheets), IsEmpty());
  EXPECT_TRUE(sheets);
}

// A value its control cannot hold as written refuses the whole file: one message, nothing applied,
// the caption and the current file as they were.
TEST_F(FileCarriesDesign, ValuesTheirControlsCannotHoldRefuseTheFile) {
  Load(FixturePath("tagged_type10.kd10"));
  const std::string screen = ScreenText();
  const std::string caption = Form1->Caption();
  const std::string current = DataFilePath;

  // The positional file with a "DATA_END" line in front of its first value: every value one line on.
  std::vector<std::string> shifted = ReadDataFileText(FixturePath("plain.kd10"));
  shifted.insert(shifted.begin(), "DATA_END");
  WriteDataFileText(Path("shifted.kd10"), shifted);
  // The tagged file with "DATA_END" in the middle.
  std::vector<std::string> cut = ReadDataFileText(FixturePath("default.kd10"));
  cut.insert(cut.begin() + 60, "DATA_END");
  WriteDataFileText(Path("cut.kd10"), cut);

  struct Case {
    const char* what;
    std::string file;
  } cases[] = {
      {"deck line 31ｱｲ", PositionalFile("kana.kd10", "plain.kd10", {{0, "31ｱｲ"}})},
      {"DATA_END before the first value", Path("shifted.kd10")},
      {"DATA_END before the last value", Path("cut.kd10")},
      {"stiffness ratio 0", TaggedFile("r0.kd10", "default.kd10", {{199, "0"}})},
      {"stiffness ratio -1", TaggedFile("r1.kd10", "default.kd10", {{199, "-1"}})},
      {"Y stiffness ratio 0", TaggedFile("ry.kd10", "default.kd10", {{215, "0"}})},
      {"frames 2147483647", TaggedFile("nx.kd10", "default.kd10", {{193, "2147483647"}})},
      {"frames 99", TaggedFile("ny.kd10", "default.kd10", {{194, "99"}})},
      {"two rows 0x10", TaggedFile("hex.kd10", "default.kd10", {{160, "0x10"}})},
      {"span $10", TaggedFile("hex2.kd10", "default.kd10", {{106, "$10"}})},
      {"span with a blank inside", TaggedFile("blank.kd10", "default.kd10", {{106, "25 00"}})},
      {"coating 42", TaggedFile("coat.kd10", "default.kd10", {{102, "42"}})},
      {"uncoated plate 1.0", TaggedFile("coat0.kd10", "default.kd10", {{101, "10"}, {102, "0"}})},
      {"shoring 7", TaggedFile("shore.kd10", "default.kd10", {{104, "7"}})},
      {"support 7", TaggedFile("support.kd10", "default.kd10", {{105, "7"}})},
      {"concrete 9", TaggedFile("kind.kd10", "default.kd10", {{109, "9"}})},
      {"Fc -1", TaggedFile("fc.kd10", "default.kd10", {{110, "-1"}})},
      {"construction load 9", TaggedFile("cl.kd10", "default.kd10", {{112, "9"}})},
      {"building use 12", TaggedFile("use.kd10", "default.kd10", {{114, "12"}})},
      {"creep 16", TaggedFile("creep.kd10", "default.kd10", {{117, "16"}})},
      {"crack bars 42", TaggedFile("crack.kd10", "default.kd10", {{118, "42"}})},
      {"unit weight 0", TaggedFile("uw.kd10", "default.kd10", {{119, "0"}})},
      {"fire bars X", TaggedFile("fire.kd10", "default.kd10", {{124, "X"}})},
      {"horizontal check 2", TaggedFile("hc.kd10", "default.kd10", {{151, "2"}})},
      {"connection 5", TaggedFile("conn.kd10", "default.kd10", {{152, "5"}})},
      {"stud diameter 9", TaggedFile("dia.kd10", "default.kd10", {{161, "9"}})},
      {"stud placement 2", TaggedFile("place.kd10", "default.kd10", {{163, "2"}})},
      {"shear-value mode 3", TaggedFile("mode.kd10", "default.kd10", {{191, "3"}})},
      {"reactions set 2", TaggedFile("set.kd10", "default.kd10", {{223, "2"}})},
      {"reactions' frames cut short", TaggedFile("basis.kd10", "default.kd10", {{224, "6,4"}})},
      {"reactions' frames 12", TaggedFile("basis12.kd10", "default.kd10", {{224, "12,4,1568"}})},
      {"page number place 99", TaggedFile("page.kd10", "default.kd10", {{232, "99"}})},
      {"page number style 2", TaggedFile("style.kd10", "default.kd10", {{233, "2"}})},
      {"remarks switch 2", TaggedFile("remarks.kd10", "default.kd10", {{241, "2"}})},
      {"older layout, support 7", PositionalFile("support.dat", "plain.dat", {{2, "7"}})},
      {"older layout, support abc", PositionalFile("abc.dat", "plain.dat", {{2, "abc"}})},
      {"older layout, span 1.5", PositionalFile("span.dat", "plain.dat", {{4, "1.5"}})},
      {"older layout, concrete 9", PositionalFile("kind.dat", "plain.dat", {{6, "9"}})},
      {"older layout, crack bars 8", PositionalFile("crack.dat", "plain.dat", {{15, "8"}})},
      {"older layout, construction load 2000", PositionalFile("cl.dat", "plain.dat", {{9, "2000"}})},
      {"older layout, frames 12", PositionalFile("nx.kdt", "remarks430.kdt", {{55, "12"}})},
      {"older layout, stiffness ratio 0", PositionalFile("r0.kdt", "remarks430.kdt", {{61, "0"}})},
      {"older layout, stiffness ratio x", PositionalFile("rx.kdt", "remarks430.kdt", {{62, "x"}})},
      {"older layout, coating 7", PositionalFile("coat.kdt", "remarks430.kdt", {{85, "7"}})},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(Load(c.file), ElementsAre(kUnreadableDataFile)) << c.what;
    EXPECT_EQ(ScreenText(), screen) << c.what;
    EXPECT_EQ(Form1->Caption(), caption) << c.what;
    EXPECT_EQ(DataFilePath, current) << c.what;
  }
}

// What the layouts give a meaning keeps it: an older file that ends early takes the defaults of the
// lines it lacks, a deck code that names no deck changes nothing (the start's deck, whatever the
// screen showed), a design span of 0 is filled by the span coupling, an empty line of an older file
// takes its default, and a ratio that is not a whole number in the layout with shear-value data
// reads as 1. A value its field takes as typed loads as it stands.
TEST_F(FileCarriesDesign, WhatTheLayoutsGiveAMeaningLoads) {
  {
    kztest::AllowUnscriptedBoxes boxes;
    ASSERT_TRUE(real::Click(Form1->RadioButton3));
    ASSERT_TRUE(real::Choose(Form1->ComboBox4, 2));
  }
  // Lines 0 to 21 only, the horizontal check off (line 19): deck 3 = 75 mm, plate 1.2.
  const std::vector<std::string> head = {"3",    "6",    "2",   "3000", "2700", "0",   "5",  "2",
                                         "100",  "1960", "0",   "3",    "2900", "800", "14", "12",
                                         "23",   "19",   "17",  "0",    "短いファイル", "21"};
  WriteDataFileText(Path("short.dat"), head);
  EXPECT_THAT(Load(Path("short.dat")), IsEmpty());
  EXPECT_EQ(DataFileVersion, 9);
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.2");
  EXPECT_TRUE(Form1->RadioButton6->Checked());
  EXPECT_TRUE(Form1->SpeedButton2->Down());
  EXPECT_EQ(Form1->Edit1->Text(), "3000");
  EXPECT_EQ(Form1->Edit2->Text(), "2700");
  EXPECT_TRUE(Form1->SpeedButton5->Down());
  EXPECT_EQ(Form1->ComboBox1->Text(), "24");
  EXPECT_EQ(Form1->Edit3->Text(), "100");
  EXPECT_TRUE(Form1->RadioButton8->Checked());
  EXPECT_EQ(Form1->ComboBox2->ItemIndex(), 3);
  EXPECT_EQ(Form1->Edit4->Text(), "2900");
  EXPECT_EQ(Form1->Edit5->Text(), "800");
  EXPECT_TRUE(Form1->RadioButton12->Checked());
  EXPECT_FALSE(Form1->CheckBox1->Checked());
  EXPECT_EQ(Form7->Edit1->Text(), "短いファイル");
  EXPECT_TRUE(Form7->RadioButton6->Checked());  // page numbers bottom centre
  EXPECT_EQ(Form7->ComboBox1->ItemIndex(), 0);  // the missing page-number line: plain numbers
  EXPECT_EQ(Form7->Edit2->Text(), "1");         // from page 1

  // A deck code naming no deck and no plate: the rib by the code's size (from 20: 75 mm), the plate
  // not the screen's 1.6 but the start's 1.2, and the weight of that deck (75 mm, 1.2, Z12: 138).
  {
    kztest::AllowUnscriptedBoxes boxes;
    ASSERT_TRUE(real::Choose(Form1->ComboBox4, 2));
  }
  EXPECT_THAT(Load(TaggedFile("deck99.kd10", "default.kd10", {{101, "99"}, {103, "138"}})), IsEmpty());
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.2");
  EXPECT_EQ(PlateThicknessCode, 12);
  EXPECT_EQ(Form1->Edit99->Text(), "138");

  // Design span 0 with a construction span of 3000: the coupling makes both 3000.
  EXPECT_THAT(Load(TaggedFile("span0.kd10", "default.kd10", {{106, "0"}, {107, "3000"}})), IsEmpty());
  EXPECT_EQ(Form1->Edit1->Text(), "3000");
  EXPECT_EQ(Form1->Edit2->Text(), "3000");

  // A frame count of 0, which the field takes when typed (計算 refuses it), as the file holds it.
  EXPECT_THAT(Load(TaggedFile("nx0.kd10", "default.kd10", {{193, "0"}})), IsEmpty());
  EXPECT_EQ(Form1->Edit14->Text(), "0");

  // An empty shoring line, and ratios of 1.5 and 2 in the layout with shear-value data.
  EXPECT_THAT(Load(PositionalFile("ratios.kdt", "remarks430.kdt", {{1, ""}, {61, "1.5"}, {62, "2"}})),
              testing::Not(testing::Contains(kUnreadableDataFile)));
  EXPECT_TRUE(Form1->RadioButton5->Checked());
  EXPECT_EQ(StiffnessRatioX[1], 1.0);
  EXPECT_EQ(StiffnessRatioX[2], 2.0);
}

// HELP shown, then files loaded (one of an older layout, which starts from the start-up screen): the
// help window stays open and its button still offers to close it; the next press closes it.
TEST_F(FileCarriesDesign, HelpButtonFollowsTheHelpWindowThroughALoad) {
  ASSERT_TRUE(real::Click(Form1->BitBtn6));
  ASSERT_TRUE(Form4->Visible());
  ASSERT_EQ(Form1->BitBtn6->Caption(), "HELP OFF");
  for (const char* file : {"remarks.kdt", "tagged_type10.kd10", "plain.kd10"}) {
    Load(FixturePath(file));
    EXPECT_TRUE(Form4->Visible()) << file;
    EXPECT_EQ(Form1->BitBtn6->Caption(), "HELP OFF") << file;
  }
  ASSERT_TRUE(real::Click(Form1->BitBtn6));
  EXPECT_FALSE(Form4->Visible());
  EXPECT_EQ(Form1->BitBtn6->Caption(), "HELP ON");
}

// Without the horizontal-load check the result window offers the fire check and the fire print on
// the vertical sheet (the view switch stays off), and the fire check shows its panel.
TEST_F(FileCarriesDesign, FireCheckWithoutTheHorizontalCheck) {
  {
    kztest::AllowUnscriptedBoxes boxes;
    ASSERT_TRUE(real::Click(Form1->CheckBox1));
  }
  ASSERT_FALSE(Form1->CheckBox1->Checked());
  keep_sheets_ = true;
  bool sheets = false;
  EXPECT_THAT(Calculate(&sheets), IsEmpty());
  ASSERT_TRUE(sheets);
  EXPECT_FALSE(Form3->SpeedButton6->Enabled());
  EXPECT_TRUE(Form3->SpeedButton4->Enabled());
  EXPECT_TRUE(Form3->SpeedButton7->Enabled());
  EXPECT_TRUE(Form3->N2->Enabled());

  Ui().modalActions.push_back([](TForm& form) { form.SetModalResult(mrOk); });
  ASSERT_TRUE(real::Click(Form3->SpeedButton4));
  EXPECT_EQ(Ui().modalForms, std::vector<std::string>{"FormTK"});
  Form3->Hide();
  Form1->Show();
}

}  // namespace
