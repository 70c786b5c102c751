// The main window: the design conditions after start-up, the window heights, the close prompt and
// the notice link.
#include <functional>

#include "app/data_commands.h"
#include "app/main_window.h"
#include "app/option_look.h"
#include "datafile/data_format.h"
#include "datafile/text_file.h"
#include "engine/calc_input.h"
#include "engine/frame_reaction_state.h"
#include "engine/input_data.h"
#include "engine/shared_state.h"
#include "mainwindow_fixture.h"

namespace {

using kztest::ProgramTest;

// Counts how many radio buttons in the list are checked; the tests expect 1, meaning exactly one
// choice in the group. An empty list gives 0.
int CountChecked(std::initializer_list<TRadioButton*> group) {
  int n = 0;
  for (auto* b : group) n += b->Checked() ? 1 : 0;
  return n;
}

// Same count for speed buttons, going by Down() instead of Checked().
int CountDown(std::initializer_list<TSpeedButton*> group) {
  int n = 0;
  for (auto* b : group) n += b->Down() ? 1 : 0;
  return n;
}

using MainWindowStartup = ProgramTest;

// StartAsUsual writes the first-start marker first, so no notice is shown. The last check, an
// empty message list, relies on that.
TEST_F(MainWindowStartup, ConditionsAfterStartUpWithoutAnyUserAction) {
  StartAsUsual();
  // Start has already asserted that Form1 exists, so the reference points at the window built
  // during start-up.
  TForm1& f = *Form1;

  // 50-mm deck, plate 1.2, coating Z12 with 127 N/m².
  EXPECT_TRUE(f.RadioButton1->Checked());
  EXPECT_EQ(DeckHeight, 50);
  EXPECT_EQ(f.ComboBox4->Text(), "1.2");
  EXPECT_EQ(PlateThicknessCode, 12);
  EXPECT_EQ(f.ComboBox7->Items().Count(), 8);
  EXPECT_EQ(f.ComboBox7->Text(), "Z12");
  EXPECT_EQ(f.Edit99->Text(), "127");
  // Three-span support without shoring, spans 2500/2500 mm, no cantilever.
  EXPECT_TRUE(f.SpeedButton1->Down());
  EXPECT_TRUE(f.RadioButton5->Checked());
  EXPECT_EQ(f.Edit1->Text(), "2500");
  EXPECT_EQ(f.Edit2->Text(), "2500");
  EXPECT_EQ(f.Edit7->Text(), "0");
  // Normal concrete 80 mm of Fc 21, exact unit weights.
  EXPECT_TRUE(f.SpeedButton4->Down());
  EXPECT_EQ(f.Edit3->Text(), "80");
  EXPECT_EQ(f.ComboBox1->Text(), "21");
  EXPECT_TRUE(f.RadioButton18->Checked());
  EXPECT_EQ(UnitWeightMode, 0);
  // Office use 2900 N/m², seismic 800, finishing 1000, construction 1470 and 0 other.
  EXPECT_EQ(f.ComboBox2->Text(), "事務室");
  EXPECT_EQ(f.Edit4->Text(), "2900");
  EXPECT_TRUE(f.Edit4->ReadOnly());
  EXPECT_FALSE(f.UpDown4->Enabled());
  EXPECT_EQ(f.Edit9->Text(), "800");
  EXPECT_EQ(f.Edit5->Text(), "1000");
  EXPECT_TRUE(f.RadioButton7->Checked());
  EXPECT_EQ(f.Edit6->Text(), "0");
  // TotalLoad is a double field, so it is compared with EXPECT_DOUBLE_EQ rather than as text.
  EXPECT_DOUBLE_EQ(f.TotalLoad, 3900);
  // Creep group disabled together with its buttons.
  EXPECT_FALSE(f.GroupBox8->Enabled());
  EXPECT_FALSE(f.RadioButton14->Enabled());
  EXPECT_FALSE(f.RadioButton15->Enabled());
  // Crack-control reinforcement φ6-100x100 (with its chosen look), no fire-protection reinforcement.
  EXPECT_TRUE(f.RadioButton11->Checked());
  EXPECT_EQ(f.RadioButton11->Font().Color(), look::kChosen);
  EXPECT_TRUE(f.RadioButton11->Font().Bold());
  EXPECT_EQ(f.BitBtn10->Caption(), "耐火補強筋-無 ");
  // Horizontal check on in the rigid-floor mode, headed studs of 16 mm, length 100 mm, pitches 300, Ci.
  EXPECT_TRUE(f.CheckBox1->Checked());
  EXPECT_FALSE(f.CheckBox3->Checked());
  EXPECT_EQ(f.CheckBox1->Caption(), "水平荷重の検討<鉄骨梁> [ 床を剛床と仮定]");
  EXPECT_EQ(f.ComboBox5->Text(), "頭付きスタッド");
  EXPECT_TRUE(f.ComboBox6->Visible());
  EXPECT_FALSE(f.ComboBox3->Visible());
  EXPECT_EQ(f.ComboBox6->Text(), "16");
  EXPECT_EQ(f.Edit8->Text(), "100");
  EXPECT_EQ(f.Edit11->Text(), "300");
  EXPECT_EQ(f.Edit13->Text(), "300");
  EXPECT_FALSE(f.Edit13->ReadOnly());
  EXPECT_EQ(f.Edit16->Text(), "300");
  EXPECT_EQ(f.Edit18->Text(), "300");
  EXPECT_EQ(f.MaskEdit1->Text(), "0.500");
  // StudCheckState 0 is the value found straight after start-up, before any stud checking has been
  // asked for.
  EXPECT_EQ(f.StudCheckState, 0);
  // The blocks shown: rigid-floor groups and the stud panel; the shear-value groups hidden.
  EXPECT_TRUE(f.Panel8->Visible());
  EXPECT_EQ(f.Panel8->Height(), 181);
  EXPECT_TRUE(f.Panel9->Visible());
  for (TControl* c : std::initializer_list<TControl*>{f.Label26, f.GroupBox12, f.GroupBox14, f.GroupBox15, f.GroupBox16})
    EXPECT_TRUE(c->Visible()) << c->Name();
  for (TControl* c : std::initializer_list<TControl*>{f.GroupBox10, f.GroupBox17, f.GroupBox18, f.Label4, f.Label14})
    EXPECT_FALSE(c->Visible()) << c->Name();
  // The window: 631 px high, client 789 wide, not modified.
  EXPECT_EQ(f.Height(), 631);
  EXPECT_EQ(f.ClientWidth(), 789);
  EXPECT_EQ(f.ClientHeight(), 592);
  EXPECT_FALSE(f.Modified);
  // Loading must be false once the first idle moment has been handled. The start-up fill of the
  // fields is finished by then, and Modified stays false.
  EXPECT_FALSE(f.Loading);

  // Exactly one option of every group is chosen.
  EXPECT_EQ(CountChecked({f.RadioButton1, f.RadioButton3}), 1);
  EXPECT_EQ(CountDown({f.SpeedButton1, f.SpeedButton2, f.SpeedButton3}), 1);
  EXPECT_EQ(CountChecked({f.RadioButton5, f.RadioButton6}), 1);
  EXPECT_EQ(CountDown({f.SpeedButton4, f.SpeedButton5, f.SpeedButton6}), 1);
  EXPECT_EQ(CountChecked({f.RadioButton18, f.RadioButton19}), 1);
  EXPECT_EQ(CountChecked({f.RadioButton7, f.RadioButton8}), 1);
  EXPECT_EQ(CountChecked({f.RadioButton9, f.RadioButton10, f.RadioButton11, f.RadioButton12, f.RadioButton13}), 1);
  EXPECT_EQ(CountChecked({f.RadioButton14, f.RadioButton15}), 1);
  EXPECT_EQ(CountChecked({f.RadioButton16, f.RadioButton17}), 1);

  // Start values of the shared globals.
  EXPECT_DOUBLE_EQ(UnitWeightNormal, 23.0);
  EXPECT_DOUBLE_EQ(UnitWeightLight1, 19.0);
  EXPECT_DOUBLE_EQ(UnitWeightLight2, 17.0);
  EXPECT_DOUBLE_EQ(StiffnessRatioMaxX, 1.0);
  EXPECT_DOUBLE_EQ(StiffnessRatioMaxY, 1.0);
  EXPECT_DOUBLE_EQ(StiffnessRatioSumX, 0);
  EXPECT_DOUBLE_EQ(StiffnessRatioSumY, 0);
  EXPECT_EQ(FrameReactionsSet, 0);
  // Any message box shown during start-up would be recorded in the script. None is expected with
  // the marker already present.
  EXPECT_TRUE(Application->Script().messages.empty());
}

TEST_F(MainWindowStartup, InputFieldsLookAndSpinnerRanges) {
  StartAsUsual();
  TForm1& f = *Form1;
  // One row per spinner: its Associate edit and the Min, Max and Increment it must carry.
  struct Spin {
    TUpDown* spinner;
    TEdit* edit;
    int min, max, increment;
  };
  const Spin spins[] = {
      {f.UpDown1, f.Edit1, 500, 50000, 5},    {f.UpDown2, f.Edit2, 500, 50000, 5},
      {f.UpDown7, f.Edit7, 0, 1500, 50},      {f.UpDown3, f.Edit3, 1, 600, 5},
      {f.UpDown4, f.Edit4, 0, 90000, 5},      {f.UpDown5, f.Edit5, 0, 90000, 50},
      {f.UpDown6, f.Edit6, 0, 90000, 50},     {f.UpDown10, f.Edit10, 500, 50000, 50},
      {f.UpDown11, f.Edit11, 50, 600, 10},    {f.UpDown12, f.Edit12, 500, 50000, 50},
      {f.UpDown13, f.Edit13, 50, 600, 10},    {f.UpDown9, f.Edit9, 0, 99999, 50},
      {f.UpDown14, f.Edit14, 2, 11, 1},       {f.UpDown19, f.Edit19, 2, 11, 1},
      {f.UpDown15, f.Edit15, 500, 50000, 50}, {f.UpDown17, f.Edit17, 500, 50000, 50},
      {f.UpDown16, f.Edit16, 50, 600, 10},    {f.UpDown18, f.Edit18, 50, 600, 10},
  };
  for (const Spin& s : spins) {
    // SCOPED_TRACE names the failing spinner, because the loop's checks are otherwise identical.
    SCOPED_TRACE(s.spinner->Name());
    EXPECT_EQ(s.spinner->Associate(), s.edit);
    EXPECT_EQ(s.spinner->Min(), s.min);
    EXPECT_EQ(s.spinner->Max(), s.max);
    EXPECT_EQ(s.spinner->Increment(), s.increment);
  }
  // A spin step writes plain digits (no thousands separator) and clamps at the maximum.
  ASSERT_TRUE(f.UpDown10->UserSpin(true));
  EXPECT_EQ(f.Edit10->Text(), "7550");
  f.Edit10->SetText("49990");
  // From 49990, a step of 50 would reach 50040. It clamps to the Max of 50000 instead.
  ASSERT_TRUE(f.UpDown10->UserSpin(true));
  EXPECT_EQ(f.Edit10->Text(), "50000");

  // These input fields share the navy look with white bold text. ComboBox2 and ComboBox5 are
  // included even though they are combo boxes.
  for (TControl* c : std::initializer_list<TControl*>{f.Edit1, f.Edit3, f.Edit99, f.ComboBox2, f.ComboBox5,
                                                      f.MaskEdit1, f.MaskEdit2, f.Edit8}) {
    SCOPED_TRACE(c->Name());
    EXPECT_EQ(c->Color(), look::kNavy);
    EXPECT_EQ(c->Font().Color(), clWhite);
    EXPECT_TRUE(c->Font().Bold());
  }
  EXPECT_EQ(f.Color(), look::kWindow);
  EXPECT_EQ(f.Font().Name(), "ＭＳ ゴシック");
  EXPECT_EQ(f.DeckHeadingLabel->Font().Color(), look::kHeading);
  EXPECT_TRUE(f.Label38->Font().Underline());
  EXPECT_EQ(f.SpeedButton1->GroupIndex(), 1);
  EXPECT_EQ(f.SpeedButton6->GroupIndex(), 1);
  // The leading spaces belong to the masked text and are compared as they stand.
  EXPECT_EQ(f.MaskEdit4->Text(), "  1568");
  EXPECT_EQ(f.Edit14->Text(), "6");
  EXPECT_EQ(f.Edit19->Text(), "4");
  EXPECT_EQ(f.Edit15->Text(), "35000");
  EXPECT_EQ(f.Edit17->Text(), "22400");
  EXPECT_EQ(f.Edit12->Text(), "8000");
}

// ---------------------------------------------------------------------------------------------------
// Heights of the window.

using MainWindowHeight = ProgramTest;

// The rows run in order and each acts on the state the previous row left. Reordering them changes
// what CheckBox1->UserClick toggles to.
TEST_F(MainWindowHeight, FollowsTheHorizontalCheckAndTheConnectionAlsoOnEveryShow) {
  StartAsUsual();
  TForm1& f = *Form1;
  ASSERT_EQ(f.Height(), 631);
  // block_height is only read when block_shown is true. -1 marks rows where Panel8 is hidden.
  struct Row {
    const char* what;
    std::function<void()> act;
    int height;
    bool block_shown;
    int block_height;
  };
  const Row rows[] = {
      {"horizontal check off", [&] { ASSERT_TRUE(f.CheckBox1->UserClick()); }, 448, false, -1},
      {"horizontal check on with headed studs", [&] { ASSERT_TRUE(f.CheckBox1->UserClick()); }, 631, true, 181},
      {"plug weld", [&] { ASSERT_TRUE(f.ComboBox5->UserSelect(0)); }, 578, true, 126},
      {"horizontal check off with plug weld", [&] { ASSERT_TRUE(f.CheckBox1->UserClick()); }, 448, false, -1},
      {"horizontal check on with plug weld", [&] { ASSERT_TRUE(f.CheckBox1->UserClick()); }, 578, true, 126},
      {"shot pin", [&] { ASSERT_TRUE(f.ComboBox5->UserSelect(2)); }, 578, true, 126},
      {"headed studs again", [&] { ASSERT_TRUE(f.ComboBox5->UserSelect(1)); }, 631, true, 181},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.act();
    EXPECT_EQ(f.Height(), row.height);
    EXPECT_EQ(f.Panel8->Visible(), row.block_shown);
    if (row.block_shown) {
      EXPECT_EQ(f.Panel8->Height(), row.block_height);
      // Panel9 goes with the taller 181 block, which only headed studs give. With 126 it must be
      // hidden.
      EXPECT_EQ(f.Panel9->Visible(), row.block_height == 181);
    }
    // Showing the window again keeps the user's choices and applies the same height.
    f.Hide();
    f.Show();
    EXPECT_EQ(f.Height(), row.height);
    EXPECT_EQ(f.CheckBox1->Checked(), row.block_shown);
  }
}

// ---------------------------------------------------------------------------------------------------
// Closing.

using MainWindowClose = ProgramTest;

TEST_F(MainWindowClose, PromptOnUnsavedChangesAndItsThreeAnswers) {
  StartAsUsual();
  TForm1& f = *Form1;
  const std::string current = TempPath("current.kd10");
  const std::string older = TempPath("older.kdt");
  const std::string chosen = TempPath("chosen.kd10");

  // The data file in place before closing: none, one written in the current layout, or one with
  // other text in the older extension.
  enum class File { None, Current, Older };
  struct Row {
    const char* what;
    bool modify;
    File file;
    int answer;                              // message box answer
    // The outer empty value means no save dialog is expected. An inner empty value means the
    // dialog is cancelled; an inner path means the user picks that name.
    std::optional<std::optional<std::string>> dialog;  // save dialog answer, when one is expected
    bool closed;
  };
  // Order matters. The No row must come before the row that saves to chosen, because that file
  // stays in the temporary folder and the No row checks it is absent.
  const Row rows[] = {
      {"no changes: closes without asking", false, File::None, 0, std::nullopt, true},
      {"Cancel keeps the window", true, File::None, IDCANCEL, std::nullopt, false},
      {"No closes without saving", true, File::None, IDNO, std::nullopt, true},
      {"Yes without a file asks for a name; cancelled keeps the window", true, File::None, IDYES,
       std::optional<std::string>(std::nullopt), false},
      {"Yes without a file saves under the name given", true, File::None, IDYES, std::optional<std::string>(chosen),
       true},
      {"Yes with a current file overwrites it", true, File::Current, IDYES, std::nullopt, true},
      {"Yes with an older layout asks for a name", true, File::Older, IDYES, std::optional<std::string>(std::nullopt),
       false},
  };
  // Alternates between the exit button and the close box from row to row, so both paths are tested
  // against the prompt rules.
  bool use_close_box = false;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A row that closed leaves Terminated set. Without clearing it, the next row would read as
    // closed whatever happened.
    Application->ClearTerminated();
    Application->Script().Clear();
    // Cleared so that a path set by an earlier row, including chosen after a save, does not decide
    // this row's branch.
    DataFilePath.clear();
    if (row.file == File::Current) {
      CInputData data;
      std::vector<std::string> lines;
      // The current-layout file comes from WriteInputData on default data, so the program accepts
      // it as its own and overwrites it.
      WriteInputData(data, lines);
      WriteDataFileText(current, lines);
      DataFilePath = current;
    } else if (row.file == File::Older) {
      kztest::WriteFileBytes(older, "old layout\r\n");
      DataFilePath = older;
    }
    const std::string before = row.file == File::Current ? kztest::ReadFileBytes(current) : std::string();
    // Rows that kept the window open leave Modified true. Resetting it lets the unmodified row
    // test the no-prompt path.
    f.SetModified(false);
    if (row.modify) {
      ASSERT_TRUE(f.Edit6->UserType("5"));
      ASSERT_TRUE(f.Modified);
    }
    // Only rows that expect the prompt script an answer. The unansweredMessages check below
    // catches a box shown without one.
    if (row.answer != 0) Application->Script().Answer(kUnsavedChangesQuestion, row.answer);
    if (row.dialog) Application->Script().fileAnswers.push_back(*row.dialog);

    // The exit button and the close box both go through the prompt.
    if (use_close_box) {
      ASSERT_TRUE(f.UserClose());
    } else {
      ASSERT_TRUE(f.BitBtn2->UserClick());
    }
    use_close_box = !use_close_box;

    const auto& shown = Application->Script().messages;
    if (row.modify) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].text, "データが編集されています。\n閉じる前に保存しますか？");
      EXPECT_EQ(shown[0].caption, "確認");
      EXPECT_EQ(shown[0].flags, MB_YESNOCANCEL | MB_ICONQUESTION);
    } else {
      EXPECT_TRUE(shown.empty());
    }
    EXPECT_EQ(Application->Script().fileDialogs.size(), row.dialog ? 1u : 0u);
    EXPECT_EQ(Application->Terminated(), row.closed) << "closing the main window ends the program";
    EXPECT_EQ(Application->Script().unansweredMessages, 0);
    // A save must clear Modified before the window closes. A cancelled save must leave it set, as
    // the next check requires.
    if (row.closed && row.answer == IDYES) {
      EXPECT_FALSE(f.Modified) << "saved before closing";
    }
    if (!row.closed && row.modify) {
      EXPECT_TRUE(f.Modified);
    }
    if (row.file == File::Current) {
      // The content is compared with the bytes read before the close, so an unchanged file counts
      // as not overwritten.
      EXPECT_NE(kztest::ReadFileBytes(current), before) << "the current file was rewritten";
    }
    if (row.dialog && *row.dialog) {
      EXPECT_TRUE(FileExists(chosen));
    }
    if (row.answer == IDNO) {
      EXPECT_FALSE(FileExists(chosen));
    }
  }
}

// Label38 is the underlined link. Clicking it opens Form8 as the only modal window, while the main
// window stays visible and unmodified.
TEST_F(MainWindowClose, LinkShowsTheNoticeAgain) {
  StartAsUsual();
  Application->Script().Clear();
  ASSERT_TRUE(Form1->Label38->UserClick());
  ASSERT_EQ(Application->Script().modalForms.size(), 1u);
  EXPECT_EQ(Application->Script().modalForms[0], "Form8");
  EXPECT_TRUE(Form1->Visible());
  EXPECT_FALSE(Form1->Modified);
}

}  // namespace
