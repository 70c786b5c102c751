// The print-settings window: confirming, cancelling, the page-number controls, the remarks switch, and
// the start number the two ways into it hand over.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"
#include "sheet/result_window.h"
#include "tests/sheet/window_fixture.h"
#include "tests/support/unscripted_boxes.h"

namespace {

// Each test starts with the sheet windows created, the print settings reset and the design
// unmodified. Teardown hides the settings window and re-enables the sheet window, which showing
// the settings disables, so a test that stops before Confirm or Cancel leaves nothing disabled
// behind.
class SheetPrintSettings : public testing::Test {
 protected:
  void SetUp() override {
    EnsureSheetWindows();
    ResetPrintSettings();
    // The tests check that only a confirmation sets Modified, so it has to start false.
    Form1->SetModified(false);
  }
  void TearDown() override {
    Form7->Hide();
    Form3->SetEnabled(true);
    Form3->Hide();
  }
  // Opens the window the way the sheet window's "印刷の設定" does.
  void Open() {
    // Saving Edit2's text before showing is what lets Cancel put the start number back, as
    // CancelRestoresTitleAndStartNumber checks.
    SavedStartPageText = Form7->Edit2->Text();
    Form7->Show();
  }
  // BitBtn2 confirms and BitBtn1 cancels; callers assert the bool that UserClick returns.
  bool Confirm() { return Form7->BitBtn2->UserClick(); }
  bool Cancel() { return Form7->BitBtn1->UserClick(); }
};

TEST_F(SheetPrintSettings, TitleConfirmsAsTypedOrAsNoTitle) {
  ScriptedUi ui;
  struct Case {
    const char* typed;
    std::string title;
  } cases[] = {{"", kNoTitle}, {"件名を入力", kNoTitle}, {"第二庁舎新築工事", "第二庁舎新築工事"}};
  for (const auto& c : cases) {
    Open();
    Form7->Edit1->SetText(c.typed);
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(PrintTitle, c.title) << '"' << c.typed << '"';
    EXPECT_FALSE(Form7->Visible());
    EXPECT_TRUE(Form3->Enabled());
    // The flag is reset once per test, so only the first case shows that confirming sets it.
    EXPECT_TRUE(Form1->Modified);
  }
}

TEST_F(SheetPrintSettings, ShowingDisablesTheSheetWindowAndFillsTheFields) {
  PrintTitle = "倉庫棟";
  Open();
  EXPECT_FALSE(Form3->Enabled());
  EXPECT_EQ(Form7->Edit1->Text(), "倉庫棟");
  EXPECT_EQ(Form7->ActiveControl(), Form7->Edit1);
  ASSERT_TRUE(Cancel());
  EXPECT_TRUE(Form3->Enabled());
  EXPECT_FALSE(Form1->Modified);  // cancelling does not mark the design modified
}

// After a reset the title field holds the placeholder, and a click empties it; a click on a real
// title leaves it alone.
TEST_F(SheetPrintSettings, ClickingThePlaceholderTitleEmptiesIt) {
  Open();
  ASSERT_TRUE(Form7->Edit1->UserClick());
  EXPECT_EQ(Form7->Edit1->Text(), "");
  Form7->Edit1->SetText("倉庫棟");
  ASSERT_TRUE(Form7->Edit1->UserClick());
  EXPECT_EQ(Form7->Edit1->Text(), "倉庫棟");
}

TEST_F(SheetPrintSettings, PositionButtonsSetThePositionAtOnceAndTheNumberControls) {
  Open();
  ASSERT_TRUE(Form7->RadioButton6->UserClick());  // 下-中
  // 下-中 is stored as 21 at the moment of the click; 上-中 gives 11 in the next test.
  EXPECT_EQ(PageNumberPosition, 21);
  EXPECT_TRUE(Form7->ComboBox1->Enabled());
  EXPECT_TRUE(Form7->Edit2->Enabled());
  EXPECT_TRUE(Form7->UpDown2->Enabled());
  // The chosen position is drawn in RGB(0, 128, 255) and the others in RGB(42, 48, 88).
  EXPECT_EQ(Form7->RadioButton6->Font().Color(), RGBColor(0, 128, 255));
  EXPECT_EQ(Form7->RadioButton1->Font().Color(), RGBColor(42, 48, 88));
  // The window's own note: cancelling does not undo a new position.
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(PageNumberPosition, 21);
  EXPECT_TRUE(Form7->RadioButton6->Checked());
}

// 無し works differently from the other positions: it only disables the number controls. The
// position stays as it was until a confirmation stores 0, and Cancel restores the earlier button
// along with its enabled controls.
TEST_F(SheetPrintSettings, NoNumbersConfirmsAsZeroAndCancelsBackToTheEarlierPosition) {
  ScriptedUi ui;
  Open();
  ASSERT_TRUE(Form7->RadioButton3->UserClick());  // 上-中
  ASSERT_TRUE(Confirm());
  ASSERT_EQ(PageNumberPosition, 11);

  Open();
  ASSERT_TRUE(Form7->RadioButton1->UserClick());  // 無し: nothing changes until confirmed
  EXPECT_EQ(PageNumberPosition, 11);
  EXPECT_FALSE(Form7->ComboBox1->Enabled());
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(PageNumberPosition, 11);
  EXPECT_TRUE(Form7->RadioButton3->Checked());
  EXPECT_TRUE(Form7->ComboBox1->Enabled());
  EXPECT_TRUE(Form7->Edit2->Enabled());

  Open();
  ASSERT_TRUE(Form7->RadioButton1->UserClick());
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(PageNumberPosition, 0);
}

// The first pass confirms title "事務所棟" and start "3". Open then saves "3", so a cancel after
// typing "書きかけ" and "40" returns both the globals and the fields to the confirmed values.
TEST_F(SheetPrintSettings, CancelRestoresTitleAndStartNumber) {
  ScriptedUi ui;
  Open();
  ASSERT_TRUE(Form7->RadioButton2->UserClick());
  Form7->Edit2->SetText("3");
  Form7->Edit1->SetText("事務所棟");
  ASSERT_TRUE(Confirm());
  ASSERT_EQ(StartPageText, "3");

  Open();
  Form7->Edit1->SetText("書きかけ");
  Form7->Edit2->SetText("40");
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(PrintTitle, "事務所棟");
  EXPECT_EQ(StartPageText, "3");
  EXPECT_EQ(Form7->Edit1->Text(), "事務所棟");
  EXPECT_EQ(Form7->Edit2->Text(), "3");
}

TEST_F(SheetPrintSettings, StartNumberTakesDigitsOnly) {
  Open();
  ASSERT_TRUE(Form7->RadioButton4->UserClick());
  Form7->Edit2->SetText("");
  // Non-digits are dropped as they are typed, so "1a-2.b" leaves "12". Backspace still gets
  // through.
  ASSERT_TRUE(Form7->Edit2->UserType("1a-2.b"));
  EXPECT_EQ(Form7->Edit2->Text(), "12");
  ASSERT_TRUE(Form7->Edit2->UserKey(u'\b'));
  EXPECT_EQ(Form7->Edit2->Text(), "1");
}

TEST_F(SheetPrintSettings, UnusableStartNumberIsRefusedOnConfirmation) {
  ScriptedUi ui;
  Open();
  ASSERT_TRUE(Form7->RadioButton4->UserClick());
  // Each of these lies outside 1 to 9999: empty, too small and too large. Each one raises the
  // refusal box, keeps the window open and leaves the reset value "1" in place.
  for (const char* bad : {"", "0", "10000"}) {
    Form7->Edit2->SetText(bad);
    kztest::ExpectOkBox(*ui, kStartPageRefusal);
    ASSERT_TRUE(Confirm());
    EXPECT_TRUE(Form7->Visible()) << '"' << bad << '"';
    EXPECT_EQ(StartPageText, "1");
    EXPECT_FALSE(Form1->Modified);
  }
  EXPECT_EQ(ui->messages.size(), 3u);
  EXPECT_EQ(ui->messages.back().text, kStartPageRefusal);
  // Without page numbers the start number is not used and not checked.
  ASSERT_TRUE(Form7->RadioButton1->UserClick());
  ASSERT_TRUE(Confirm());
  EXPECT_FALSE(Form7->Visible());
  EXPECT_EQ(ui->messages.size(), 3u);
}

TEST_F(SheetPrintSettings, RemarksSwitchLaysOutTheWindowAndCountsLines) {
  ScriptedUi ui;
  Open();
  // Remarks are counted up to the last non-empty line, so these six lines give 2.
  Form7->RichEdit1->Lines().Assign({"", "二行目", "", "", "", ""});
  ASSERT_TRUE(Form7->CheckBox1->UserClick());
  // With remarks on, the client height is 375 and the buttons move below the rich edit. Turning
  // remarks off takes away 400 - 244 = 156, leaving 219.
  EXPECT_EQ(Form7->ClientHeight(), 375);
  EXPECT_TRUE(Form7->RichEdit1->Visible());
  EXPECT_EQ(Form7->BitBtn2->Top(), 338);
  EXPECT_EQ(Form7->Label3->Top(), 352);
  EXPECT_EQ(Form7->ActiveControl(), Form7->RichEdit1);
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(RemarkLineCount, 2);

  Open();
  ASSERT_TRUE(Form7->CheckBox1->UserClick());
  EXPECT_EQ(Form7->ClientHeight(), 375 - (400 - 244));
  EXPECT_FALSE(Form7->RichEdit1->Visible());
  EXPECT_EQ(Form7->BitBtn1->Top(), 181);
  ASSERT_TRUE(Cancel());
  // The switch stays off even after Cancel, so the count is 0, while all six lines are kept.
  EXPECT_EQ(RemarkLineCount, 0);  // switched off: nothing to print, lines kept
  EXPECT_EQ(Form7->RichEdit1->Lines().Count(), 6);
}

TEST_F(SheetPrintSettings, FifteenLinesAtMost) {
  std::vector<std::string> lines(20, "");
  lines[14] = "十五行目";
  lines[17] = "十八行目";
  Form7->RichEdit1->Lines().Assign(lines);
  Form7->CheckBox1->SetChecked(true);
  EXPECT_EQ(CountRemarkLines(), 15);
  lines[14] = "";
  Form7->RichEdit1->Lines().Assign(lines);
  EXPECT_EQ(CountRemarkLines(), 0);
}

// The toolbar's "印刷の設定" remembers the start number the settings had; the menu's "印刷設定" opens
// them with whatever was remembered before.
TEST_F(SheetPrintSettings, ToolbarSettingsRememberTheStartNumberAndTheMenuDoesNot) {
  ScriptedUi ui;
  Form7->RadioButton2->SetChecked(true);  // a top number: the number controls are on
  ASSERT_TRUE(Form7->Edit2->Enabled());
  Form7->Edit2->SetText("7");
  // The remembered "3" differs from the field's "7", so each way into the window shows which value
  // it used.
  SavedStartPageText = "3";

  Form3->Show();
  // The menu item N4 opens the window with the remembered "3" copied into the field and leaves the
  // remembered value as it is.
  ASSERT_TRUE(Form3->N4->UserClick());
  EXPECT_TRUE(Form7->Visible());
  EXPECT_FALSE(Form3->Enabled());
  EXPECT_EQ(SavedStartPageText, "3");
  EXPECT_EQ(Form7->Edit2->Text(), "3");
  ASSERT_TRUE(Form7->BitBtn1->UserClick());

  Form7->Edit2->SetText("7");
  // SpeedButton1, the toolbar button, first stores the field's "7" as the remembered value and
  // then opens the window.
  ASSERT_TRUE(Form3->SpeedButton1->UserClick());
  EXPECT_TRUE(Form7->Visible());
  EXPECT_EQ(SavedStartPageText, "7");
  EXPECT_EQ(Form7->Edit2->Text(), "7");
  ASSERT_TRUE(Form7->BitBtn1->UserClick());
  EXPECT_TRUE(Form3->Enabled());
}

}  // namespace

namespace {

// The first page's number as printing reads it: what the window accepts, else 1 (a data file can hold
// anything, and the page arithmetic must not overflow).
TEST(SheetStartPageNumber, OnlyWhatTheWindowAcceptsElseOne) {
  // StartPageText is shared state, so it is put back afterwards.
  const std::string saved = StartPageText;
  const struct {
    const char* text;
    int number;
  } cases[] = {{"7", 7}, {" 12 ", 12}, {"1", 1}, {"9999", 9999}, {"", 1}, {"abc", 1},
               {"0", 1}, {"-5", 1}, {"10000", 1}, {"2147483647", 1}, {"99999999999", 1}};
  // Surrounding spaces are accepted. Text that is not a number, falls outside 1 to 9999 or is too
  // big for int gives 1.
  for (const auto& c : cases) {
    StartPageText = c.text;
    EXPECT_EQ(StartPageNumber(), c.number) << '"' << c.text << '"';
  }
  StartPageText = saved;
}

}  // namespace
