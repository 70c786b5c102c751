// The result window: enabling on show, the view switch from the toolbar and the menu, closing, the
// print commands' fire-appendix flag, the wheel and the placement rule.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <functional>
#include <vector>

#include "engine/shown_design.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"
#include "sheet/result_window.h"
#include "tests/sheet/window_fixture.h"

namespace {

class SheetWindow : public testing::Test {
 protected:
  // Each test starts on the vertical view with the horizontal check off, no queued dialog answers,
  // and the fire menu item enabled.
  void SetUp() override {
    EnsureSheetWindows();
    ResetPrintSettings();
    TPrintDialog::ClearQueuedAnswers();
    SetHorizontalCheck(false);
    Form3->ShowVerticalView();
    Form3->N2->SetEnabled(true);
  }
  void TearDown() override {
    TPrintDialog::ClearQueuedAnswers();
    Form3->Hide();
    SetHorizontalCheck(false);
  }
  // Only the record changes; the window reads it when it is next shown, so the tests set it before
  // Show().
  static void SetHorizontalCheck(bool on) {
    ShownDesign.HorizontalCheck = on;
  }
  // The view switch, then the fire check and the two fire prints (toolbar and menu).
  static std::vector<bool> Commands() {
    return {Form3->SpeedButton6->Enabled(), Form3->SpeedButton4->Enabled(), Form3->SpeedButton7->Enabled(),
            Form3->N2->Enabled()};
  }
};

// The view switch needs the horizontal-load check; the fire check and the fire prints are offered on
// the vertical sheet with the check on or off.
TEST_F(SheetWindow, ShowingEnablesTheViewSwitchOnlyWithTheHorizontalCheckAndTheFireCommandsAlways) {
  // The sequence off, on, off shows that each Show recomputes the switch in both directions.
  // PageCounter is set to 0 beforehand to show that showing the window resets it to 1.
  for (bool on : {false, true, false}) {
    SetHorizontalCheck(on);
    PageCounter = 0;
    Form3->Show();
    EXPECT_EQ(Commands(), (std::vector<bool>{on, true, true, true})) << on;
    EXPECT_EQ(PageCounter, 1);
    Form3->Hide();
  }
}

TEST_F(SheetWindow, ToolbarSwitchChangesViewFireCommandsAndRemarksNote) {
  SetHorizontalCheck(true);
  Form3->Show();
  // The first click moves to the horizontal sheet. The fire commands are disabled there, the
  // caption names the other view, and the remarks note in Form7 follows.
  ASSERT_TRUE(Form3->SpeedButton6->UserClick());
  EXPECT_FALSE(Form3->Image1->Visible());
  EXPECT_FALSE(Form3->ScrollBox1->Visible());
  EXPECT_TRUE(Form3->Image3->Visible());
  EXPECT_TRUE(Form3->ScrollBox2->Visible());
  EXPECT_FALSE(Form3->SpeedButton4->Enabled());
  EXPECT_FALSE(Form3->SpeedButton7->Enabled());
  EXPECT_FALSE(Form3->N2->Enabled());
  EXPECT_EQ(Form3->SpeedButton6->Caption(), "表示切替[鉛直荷重の検討]");
  EXPECT_EQ(Form7->Label7->Caption(), "[水平荷重時計算に追加印刷します]");

  // A second click restores every control, caption and note.
  ASSERT_TRUE(Form3->SpeedButton6->UserClick());
  EXPECT_TRUE(Form3->Image1->Visible());
  EXPECT_FALSE(Form3->ScrollBox2->Visible());
  EXPECT_TRUE(Form3->SpeedButton4->Enabled());
  EXPECT_TRUE(Form3->SpeedButton7->Enabled());
  EXPECT_TRUE(Form3->N2->Enabled());
  EXPECT_EQ(Form3->SpeedButton6->Caption(), "表示切替[水平荷重の検討]");
  EXPECT_EQ(Form7->Label7->Caption(), "[鉛直荷重時計算に追加印刷します]");
}

// The fire commands belong to the vertical sheet: whichever way the view changes, and also when the
// window opens again on the horizontal sheet, they are offered only while the vertical sheet shows.
TEST_F(SheetWindow, FireCommandsOnlyWhileTheVerticalSheetShows) {
  auto fire_commands = [] {
    return std::vector<bool>{Form3->SpeedButton4->Enabled(), Form3->SpeedButton7->Enabled(), Form3->N2->Enabled()};
  };
  const std::vector<bool> on{true, true, true};
  const std::vector<bool> off{false, false, false};
  SetHorizontalCheck(true);
  Form3->Show();
  EXPECT_EQ(fire_commands(), on);

  // The menu's switch (which leaves the remarks note alone).
  ASSERT_TRUE(Form3->N3->UserClick());
  EXPECT_TRUE(Form3->Image3->Visible());
  EXPECT_EQ(fire_commands(), off);
  EXPECT_EQ(Form7->Label7->Caption(), "[鉛直荷重時計算に追加印刷します]");
  ASSERT_TRUE(Form3->N3->UserClick());
  EXPECT_TRUE(Form3->Image1->Visible());
  EXPECT_EQ(fire_commands(), on);

  // Closed on the horizontal sheet and opened again on it.
  ASSERT_TRUE(Form3->SpeedButton6->UserClick());
  ASSERT_TRUE(Form3->SpeedButton3->UserClick());
  Form3->Show();
  EXPECT_TRUE(Form3->Image3->Visible());
  EXPECT_EQ(fire_commands(), off);
  EXPECT_TRUE(Form3->SpeedButton6->Enabled());
  ASSERT_TRUE(Form3->SpeedButton6->UserClick());
  EXPECT_EQ(fire_commands(), on);
}

// The print settings do not outlive the result window: closing it closes them, as their cancel does.
TEST_F(SheetWindow, ClosingTheWindowClosesThePrintSettings) {
  // Both ways to close are checked. In each, Form7 is first opened and its title edited without
  // being confirmed, so PrintTitle must keep its old value.
  struct Case {
    const char* what;
    std::function<void()> close;
  } cases[] = {
      {"close box", [] { ASSERT_TRUE(Form3->UserClose()); }},
      {"終　了", [] { Form3->N5Click(nullptr); }},
  };
  for (const Case& c : cases) {
    PrintTitle = "件名を入力";
    Form1->Hide();
    Form3->Show();
    ASSERT_TRUE(Form3->SpeedButton1->UserClick());
    ASSERT_TRUE(Form7->Visible());
    Form7->Edit1->SetText("まだ設定していない件名");
    c.close();
    EXPECT_FALSE(Form3->Visible()) << c.what;
    EXPECT_FALSE(Form7->Visible()) << c.what;
    EXPECT_TRUE(Form1->Visible()) << c.what;
    EXPECT_EQ(PrintTitle, "件名を入力") << c.what;
    // The window is left enabled after closing, even though Form7 was open when it closed.
    EXPECT_TRUE(Form3->Enabled()) << c.what;
  }
}

TEST_F(SheetWindow, MenuSwitchDoesNothingWithoutTheHorizontalCheck) {
  Form3->Show();
  ASSERT_FALSE(Form3->SpeedButton6->Enabled());
  // The handler is called directly, bypassing the disabled button, so the check must happen in the
  // handler itself: the view does not change.
  Form3->N3Click(nullptr);
  EXPECT_TRUE(Form3->Image1->Visible());
  EXPECT_FALSE(Form3->Image3->Visible());
}

// Real mouse clicks on the toolbar: a disabled command does nothing at all.
TEST_F(SheetWindow, DisabledToolbarCommandsIgnoreRealClicks) {
  // A real mouse press at (5, 5) goes through Qt, so a disabled widget receives nothing, unlike
  // UserClick.
  const auto click = [](TControl* c) { QTest::mouseClick(c->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); };
  Form3->Show();
  ASSERT_FALSE(Form3->SpeedButton6->Enabled());
  click(Form3->SpeedButton6);
  EXPECT_TRUE(Form3->Image1->Visible()) << "without the horizontal check the view stays on the vertical sheet";
  EXPECT_FALSE(Form3->ScrollBox2->Visible());
  EXPECT_EQ(Form3->SpeedButton6->Caption(), "表示切替[水平荷重の検討]");
  Form3->Hide();

  SetHorizontalCheck(true);
  Form3->Show();
  click(Form3->SpeedButton6);
  ASSERT_TRUE(Form3->Image3->Visible());
  ASSERT_FALSE(Form3->SpeedButton7->Enabled());
  EXPECT_FALSE(Form3->SpeedButton7->Widget()->isEnabled()) << "drawn disabled";
  // A cancel is queued in advance, so any dialog that opened would be answered without printing.
  // The plain print then uses that cancel, raising the count by exactly one.
  const int shown = TPrintDialog::ExecuteCount();
  PrintWithFireAppendix = 0;
  TPrintDialog::QueueCancel();
  click(Form3->SpeedButton7);
  click(Form3->SpeedButton4);
  EXPECT_EQ(TPrintDialog::ExecuteCount(), shown) << "the fire print opens no print dialog";
  EXPECT_EQ(PrintWithFireAppendix, 0);
  click(Form3->SpeedButton2);  // the plain print stays available
  EXPECT_EQ(TPrintDialog::ExecuteCount(), shown + 1);
  click(Form3->SpeedButton6);
  EXPECT_TRUE(Form3->Image1->Visible());
  EXPECT_TRUE(Form3->SpeedButton7->Enabled());
}

// Three ways out: the close box, SpeedButton3, and menu item N5. Each hides the window, the first
// two show the main window again, and the last two clear the fire-appendix choice.
TEST_F(SheetWindow, EveryWayOutShowsTheMainWindow) {
  Form1->Hide();
  Form3->Show();
  ASSERT_TRUE(Form3->UserClose());
  EXPECT_FALSE(Form3->Visible());
  EXPECT_TRUE(Form1->Visible());

  PrintWithFireAppendix = 1;
  Form1->Hide();
  Form3->Show();
  ASSERT_TRUE(Form3->SpeedButton3->UserClick());
  EXPECT_FALSE(Form3->Visible());
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(PrintWithFireAppendix, 0);

  PrintWithFireAppendix = 1;
  Form3->Show();
  ASSERT_TRUE(Form3->N5->UserClick());
  EXPECT_FALSE(Form3->Visible());
  EXPECT_EQ(PrintWithFireAppendix, 0);
  Form1->Hide();
}

// The fire button sets the choice to 1 and the menu's plain print keeps it; the plain button sets
// it to 0 and the menu keeps that. Four dialogs open, each cancelled, and then the fire menu item
// N2 sets the choice back to 1.
TEST_F(SheetWindow, MenuPrintKeepsTheLastChoiceOfFireAppendix) {
  SetHorizontalCheck(true);
  Form3->Show();
  const int shown = TPrintDialog::ExecuteCount();
  struct Step {
    TControl* button;  // null: the menu's "計算書の印刷"
    int appendix;
  } steps[] = {{Form3->SpeedButton7, 1}, {nullptr, 1}, {Form3->SpeedButton2, 0}, {nullptr, 0}};
  for (const auto& s : steps) {
    TPrintDialog::QueueCancel();
    if (s.button != nullptr)
      ASSERT_TRUE(s.button->UserClick());
    else
      ASSERT_TRUE(Form3->N1->UserClick());
    EXPECT_EQ(PrintWithFireAppendix, s.appendix);
  }
  EXPECT_EQ(TPrintDialog::ExecuteCount(), shown + 4);
  TPrintDialog::QueueCancel();
  ASSERT_TRUE(Form3->N2->UserClick());
  EXPECT_EQ(PrintWithFireAppendix, 1);
}

// Even when cancelled, the print still computes the layout flags: the fire-appendix layout flag is
// taken from the choice, and one remark line with the box checked gives RemarkLineCount 1.
TEST_F(SheetWindow, CancelledPrintComputesTheLayoutFlagsAndPrintsNothing) {
  PrintLayoutFireAppendix = 0;
  PrintWithFireAppendix = 1;
  Form7->RichEdit1->Lines().Assign({"備考"});
  Form7->CheckBox1->SetChecked(true);
  TPrintDialog::QueueCancel();
  ASSERT_FALSE(Printer()->Printing());
  // A print starts a new set of pages; the set of before is the proof that none was started.
  const RecorderDevice* firstPageBefore = Printer()->Pages().empty() ? nullptr : Printer()->Pages().front().get();
  const int pagesBefore = Printer()->PageNumber();
  const int dialogsBefore = TPrintDialog::ExecuteCount();
  Form3->N1Click(nullptr);
  EXPECT_EQ(PrintLayoutFireAppendix, 1);
  EXPECT_EQ(RemarkLineCount, 1);
  EXPECT_EQ(TPrintDialog::ExecuteCount(), dialogsBefore + 1);
  EXPECT_EQ(TPrintDialog::QueuedAnswers(), 0) << "the cancel was the dialog's answer";
  EXPECT_EQ(Printer()->PageNumber(), pagesBefore);
  EXPECT_EQ(Printer()->Pages().empty() ? nullptr : Printer()->Pages().front().get(), firstPageBefore);
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_EQ(SheetOutputMode, 0);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  // The global outlives the test, so it is reset here.
  PrintLayoutFireAppendix = 0;
}

// Each wheel step scrolls by the size of its delta, with −120 moving down: 0 → 120 → 240, and then
// +120 goes back to 120.
TEST_F(SheetWindow, WheelScrollsByTheDeltaInPixels) {
  Form3->Show();
  Form3->ScrollBox1->VertScrollBar().SetPosition(0);
  ASSERT_TRUE(Form3->ScrollBox1->UserWheel(-120));
  ASSERT_TRUE(Form3->ScrollBox1->UserWheel(-120));
  EXPECT_EQ(Form3->ScrollBox1->VertScrollBar().Position(), 240);
  ASSERT_TRUE(Form3->ScrollBox1->UserWheel(120));
  EXPECT_EQ(Form3->ScrollBox1->VertScrollBar().Position(), 120);
}

TEST(SheetWindowPlacement, ShrinksAWindowThatReachesTheBottomOfTheScreen) {
  // 6 + 740 + 35 = 781 is more than 768. The window moves to top 5 with height 728 (5 + 728 + 35 =
  // 768) and is centred horizontally: (1024 − 605) / 2 = 209.
  WindowPlace tooLow{100, 6, 740};  // 6 + 740 + 35 > 768
  EXPECT_TRUE(FitToScreenHeight(1024, 768, 605, tooLow));
  EXPECT_EQ(tooLow.top, 5);
  EXPECT_EQ(tooLow.height, 728);
  EXPECT_EQ(tooLow.left, (1024 - 605) / 2);

  // A window that reaches exactly 768 counts as fitting: nothing changes, the left edge included,
  // and the call returns false.
  WindowPlace fits{100, 6, 727};  // 6 + 727 + 35 = 768
  EXPECT_FALSE(FitToScreenHeight(1024, 768, 605, fits));
  EXPECT_EQ(fits.top, 6);
  EXPECT_EQ(fits.height, 727);
  EXPECT_EQ(fits.left, 100);
}

TEST(SheetWindowPlacement, ConstructionFitsTheWindowToASmallScreen) {
  EnsureSheetWindows();
  Screen->SetSize(1024, 768);
  // The constructor applies the same rule on a 1024 × 768 screen. On a 1920 × 1200 screen it keeps
  // a client area of 589 × 679. ResetSize restores the screen for the tests that follow.
  auto* small = new TForm3();
  EXPECT_EQ(small->Top(), 5);
  EXPECT_EQ(small->Height(), 728);
  EXPECT_EQ(small->Left(), (1024 - small->Width()) / 2);
  delete small;
  Screen->SetSize(1920, 1200);
  auto* large = new TForm3();
  EXPECT_EQ(large->ClientHeight(), 679);
  EXPECT_EQ(large->ClientWidth(), 589);
  delete large;
  Screen->ResetSize();
}

}  // namespace
