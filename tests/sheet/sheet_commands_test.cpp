// The calculate command's drawing half and the print command end to end: images, window swap, busy
// popup and cursor, the print state a calculation starts from, a PDF read back as text, and a failing
// print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <stdexcept>

#include "engine/calc_input.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "sheet/calculation_view.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "sheet/result_window.h"
#include "tests/sheet/window_fixture.h"
#include "tests/support/tools.h"
#include "tests/support/unscripted_boxes.h"

namespace {

int VisibleBusyPopups() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->findChild<QWidget*>("Form5") != nullptr) ++n;
  for (QWidget* w : QApplication::allWidgets())
    if (w->objectName() == "Form5" && w->isVisible()) ++n;
  return n;
}

// Folder for copies of the drawn sheets to look at (KZ_SHEET_SNAPSHOT_DIR), or "" for none.
QString SnapshotDir() { return qEnvironmentVariable("KZ_SHEET_SNAPSHOT_DIR"); }


class SheetCommands : public testing::Test {
 protected:
  void SetUp() override {
    EnsureSheetWindows();
    ResetPrintSettings();
    TPrintDialog::ClearQueuedAnswers();
    ScriptedUi ui;
    Form1->Edit7->SetText("0");
    Form1->CheckBox1->SetChecked(false);
  }
  void TearDown() override {
    TPrintDialog::ClearQueuedAnswers();
    Form3->Hide();
    Form1->Hide();
    ScriptedUi ui;
    Form1->Edit7->SetText("0");
  }
};

TEST_F(SheetCommands, CalculationDrawsTheSheetAndSwapsTheWindows) {
  struct Case {
    const char* cantilever;
    int height;
  } cases[] = {{"0", 1150}, {"1", 1530}};
  for (const auto& c : cases) {
    {
      ScriptedUi ui;
      Form1->Edit7->SetText(c.cantilever);
    }
    Form1->Show();
    Form3->ShowHorizontalView();  // left over from an earlier calculation with the horizontal check
    int popupsDuringEngine = -1;
    ShowCalculationSheets([&] {
      popupsDuringEngine = VisibleBusyPopups();
      RunEngineOnMainWindow();
    });
    QApplication::processEvents();
    SCOPED_TRACE(c.cantilever);
    ASSERT_FALSE(Form1->CheckBox1->Checked());
    EXPECT_EQ(popupsDuringEngine, 1);
    EXPECT_EQ(VisibleBusyPopups(), 0);
    EXPECT_EQ(Form3->Image1->Height(), c.height);
    EXPECT_EQ(Form3->Image3->Height(), c.height);
    EXPECT_EQ(SheetOutputMode, 0);
    EXPECT_EQ(PageCounter, 1);  // the window's show sets it
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(Form3->Visible());
    EXPECT_EQ(Form3->Caption(), "KZ check [ 計算結果の表示 ]");
    EXPECT_TRUE(Form3->Image1->Visible());  // back on the vertical sheet: the horizontal check is off
    EXPECT_EQ(Form3->SpeedButton6->Caption(), "表示切替[水平荷重の検討]");
    // The image holds the drawn sheet: its top-left is the sheet background, the title left light pixels.
    const QImage* image = Form3->Image1->Bitmap();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelColor(1, 1), QColor(42, 48, 88));
    int light = 0;
    for (int x = 11; x < 300; ++x)
      for (int y = 5; y < 20; ++y) light += image->pixelColor(x, y).lightness() > 160;
    EXPECT_GT(light, 50);
    if (!SnapshotDir().isEmpty())
      image->copy(0, 0, Form3->Image1->Width(), Form3->Image1->Height())
          .save(QDir(SnapshotDir()).filePath(QString("screen_%1.png").arg(c.height)));
    Form3->Hide();
  }
}

// Each command shows one popup with its own caption, owned by its window, and hides it when done;
// the hidden popup serves the next command of the same window, a command within a command has a
// popup of its own, and a popup kept for a window that has gone is not used again.
TEST_F(SheetCommands, BusyPopupShowsEachCommandsCaptionWhileItRuns) {
  TForm5* calculation = nullptr;
  for (const char* caption : {"　計算中 ・・・", "　印刷中 ・・・", "　計算中 ・・・"}) {
    BusyPopup popup(Form1, caption);
    EXPECT_EQ(VisibleBusyPopups(), 1) << caption;
    EXPECT_EQ(popup.Form()->Owner(), Form1);
    EXPECT_EQ(popup.Form()->Panel1->Caption(), caption);
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    if (calculation == nullptr) calculation = popup.Form();
    EXPECT_EQ(popup.Form(), calculation) << "the popup of the last command is shown again";
  }
  EXPECT_EQ(VisibleBusyPopups(), 0);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  {
    BusyPopup print(Form3, "　印刷中 ・・・");
    EXPECT_EQ(print.Form()->Owner(), Form3) << "another window's command has a popup of its own";
    BusyPopup inner(Form3, "　計算中 ・・・");
    EXPECT_NE(inner.Form(), print.Form());
    EXPECT_EQ(VisibleBusyPopups(), 2);
  }
  EXPECT_EQ(VisibleBusyPopups(), 0);
  auto* owner = new TForm("PopupOwner");
  { BusyPopup popup(owner, "　計算中 ・・・"); }
  delete owner;  // the popup kept for it goes with it
  {
    BusyPopup popup(Form1, "　計算中 ・・・");
    EXPECT_EQ(popup.Form()->Owner(), Form1);
    EXPECT_EQ(VisibleBusyPopups(), 1);
  }
  QApplication::processEvents();
  EXPECT_EQ(VisibleBusyPopups(), 0);
}

TEST_F(SheetCommands, WithTheHorizontalCheckTheViewIsKept) {
  {
    ScriptedUi ui;
    Form1->CheckBox1->SetChecked(true);
  }
  Form3->ShowHorizontalView();
  ShowCalculationSheets(RunEngineOnMainWindow);
  EXPECT_TRUE(Form3->Image3->Visible());
  EXPECT_FALSE(Form3->Image1->Visible());
  ScriptedUi ui;
  Form1->CheckBox1->SetChecked(false);
}

TEST_F(SheetCommands, AnEngineErrorLeavesNothingBusy) {
  Form1->Show();
  EXPECT_THROW(ShowCalculationSheets([] { throw std::runtime_error("engine failed"); }), std::runtime_error);
  QApplication::processEvents();
  EXPECT_EQ(VisibleBusyPopups(), 0);
  EXPECT_EQ(SheetOutputMode, 0);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_FALSE(Form3->Visible());
}

TEST_F(SheetCommands, PrintWritesTheSheetToPaper) {
  KZ_REQUIRE_TOOL("pdftotext");
  ShowCalculationSheets(RunEngineOnMainWindow);
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("kz.pdf").toStdString();
  PrintTitle = "第二倉庫棟";
  PageNumberPosition = 21;
  StartPageText = "4";
  Form7->ComboBox1->SetItemIndex(1);
  Form7->RichEdit1->Lines().Assign({"杭基礎は別途計算による。"});
  Form7->CheckBox1->SetChecked(true);
  TPrintDialog::QueuePrintToPdf(pdf, 600);
  ScriptedUi ui;
  ASSERT_TRUE(Form3->SpeedButton2->UserClick());
  EXPECT_TRUE(ui->messages.empty()) << (ui->messages.empty() ? "" : ui->messages[0].text);
  EXPECT_EQ(SheetOutputMode, 0);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(PageCounter, 1);
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(pdf)));
  const std::string text = kztest::PdfLayoutText(pdf);
  for (const char* expected : {"ＫＺデッキ合成スラブ構造計算", "物件名： 第二倉庫棟", "《設計仕様・荷重》", "計", "全てクリアしています。",
                               "杭基礎は別途計算による。", "-4-", "ＺＥＬＭＯ建材株式会社"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  if (!SnapshotDir().isEmpty()) {
    const QString copy = QDir(SnapshotDir()).filePath("print.pdf");
    QFile::remove(copy);
    QFile::copy(QString::fromStdString(pdf), copy);
  }
}

TEST_F(SheetCommands, AFailingPrintIsAbortedAndReported) {
  ShowCalculationSheets(RunEngineOnMainWindow);
  TPrintDialog::QueuePrintToPdf("/nonexistent-folder/for/kz.pdf", 600);
  ScriptedUi ui;
  kztest::ExpectOkBox(*ui, "/nonexistent-folder/for/kz.pdf");  // the error names the file
  ASSERT_TRUE(Form3->SpeedButton2->UserClick());
  EXPECT_EQ(ui->messages.size(), 1u);  // the error, shown once
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_EQ(SheetOutputMode, 0);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  QApplication::processEvents();
  EXPECT_EQ(VisibleBusyPopups(), 0);
}

// The calculation draws the screen sheet from a clean print state, whatever an earlier print left.
TEST_F(SheetCommands, CalculationClearsWhatAnEarlierPrintLeft) {
  ScriptedUi ui;
  Form1->Edit7->SetText("0");
  PageCounter = 3;
  PrintLayoutStuds = PrintLayoutShoring = PrintLayoutThickSlab = PrintLayoutHeavyLoad = 1;
  PrintLayoutFireAppendix = 1;
  RemarkLineCount = 4;
  RemarksDrawn = 1;
  int modeWhileEngineRuns = -1;
  DrawCalculationSheets([&] {
    modeWhileEngineRuns = SheetOutputMode;
    RunEngineOnMainWindow();
  });
  EXPECT_EQ(modeWhileEngineRuns, 0);
  EXPECT_EQ(SheetOutputMode, 0);
  EXPECT_EQ(PageCounter, 0);
  EXPECT_EQ(PrintLayoutStuds, 0);
  EXPECT_EQ(PrintLayoutShoring, 0);
  EXPECT_EQ(PrintLayoutThickSlab, 0);
  EXPECT_EQ(PrintLayoutHeavyLoad, 0);
  EXPECT_EQ(PrintLayoutFireAppendix, 0);
  EXPECT_EQ(RemarkLineCount, 0);
  EXPECT_EQ(RemarksDrawn, 0);
  EXPECT_EQ(Form3->Image1->Height(), 1150);
}

}  // namespace
