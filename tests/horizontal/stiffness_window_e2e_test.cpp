// A design in the shear-value mode from start to end: ratios typed into the stiffness-ratio window,
// reactions worked out and confirmed (or discarded), calculated, saved and loaded again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/data_commands.h"
#include "engine/calc_input.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "sheet/result_window.h"
#include "tests/horizontal/stiffness_window_fixture.h"
#include "tests/support/tools.h"
#include "tests/support/unscripted_boxes.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Cells = std::vector<std::string>;

// The text of a PDF without its blanks (also ideographic ones), which the layout puts between pieces.
std::string PrintedText(const std::string& pdf) { return kztest::WithoutBlanks(kztest::PdfLayoutText(pdf)); }

int Occurrences(const std::string& text, const std::string& piece) {
  int n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

class StiffnessEndToEnd : public form9_test::StiffnessWindowTest {
 protected:
  // Three X frames of ratios 1.0, 1.5, 2.0 and two Y frames of 1.0 under Q = 900 kN, entered as a
  // user does: Ry = 900 × 2.0 / 4.5 = 400, Rx = 900 / 2 = 450. Without the window the engine would
  // take Q / 3 = 300 and Q / 2 = 450.
  void EnterDesign() {
    TypeInto(Form1->Edit14, "3");
    TypeInto(Form1->Edit19, "2");
    ASSERT_TRUE(Form1->MaskEdit4->UserFocus());
    ASSERT_TRUE(Form1->MaskEdit4->UserType("900"));
    ASSERT_EQ(StrToFloat(Form1->MaskEdit4->Text()), 900);
  }

  void ConfirmRatios() {
    OpenWindow();
    TypeCell(2, 1, "1.5");
    TypeCell(3, 1, "2.0");
    Click(Form9->bl_Button1);
    ASSERT_EQ(Form9->MaskEdit1->EditText(), "___400");
    ASSERT_EQ(Form9->MaskEdit2->EditText(), "___450");
    Click(Form9->Button1);
    ASSERT_TRUE(Form1->Visible());
  }

  // The calculate command, then the sheet window closed again.
  void Calculate() {
    Ui().Clear();
    ASSERT_TRUE(Form1->BitBtn1->UserClick());
    ASSERT_TRUE(Form3->Visible()) << testing::PrintToString(Ui().MessageTexts());
    ASSERT_TRUE(Form3->UserClose());
    ASSERT_TRUE(Form1->Visible());
  }

  // The calculate command, the horizontal sheet brought up and printed into a PDF, the sheet window
  // closed again; the printed text without blanks.
  std::string CalculateAndPrint() {
    Ui().Clear();
    const std::string pdf = TempPath("sheet" + std::to_string(++prints_) + ".pdf");
    EXPECT_TRUE(Form1->BitBtn1->UserClick());
    EXPECT_TRUE(Form3->Visible()) << testing::PrintToString(Ui().MessageTexts());
    if (Form3->Image1->Visible()) {
      EXPECT_TRUE(Form3->SpeedButton6->UserClick());
    }
    EXPECT_TRUE(Form3->Image3->Visible());
    TPrintDialog::QueuePrintToPdf(pdf, 600);
    EXPECT_TRUE(Form3->SpeedButton2->UserClick());
    TPrintDialog::ClearQueuedAnswers();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(pdf)));
    if (const char* dir = std::getenv("KZ_SCREENSHOT_DIR"))
      QFile::copy(QString::fromStdString(pdf), QString("%1/form9_sheet%2.pdf").arg(dir).arg(prints_));
    EXPECT_TRUE(Form3->UserClose());
    EXPECT_TRUE(Form1->Visible());
    return PrintedText(pdf);
  }

  int prints_ = 0;

  void Save(const std::string& path) {
    Ui().fileAnswers.push_back(path);
    ASSERT_TRUE(Form1->BitBtn8->UserClick());
    ASSERT_FALSE(Form1->Modified);
  }

  void Load(const std::string& path) {
    if (Form1->Modified) Ui().Answer(kUnsavedChangesQuestion, IDNO);
    Ui().fileAnswers.push_back(path);
    ASSERT_TRUE(Form1->BitBtn7->UserClick());
  }
};

TEST_F(StiffnessEndToEnd, ConfirmedReactionsAreJudgedByTheNextCalculation) {
  EnterDesign();
  ConfirmRatios();
  Calculate();
  EXPECT_EQ(FrameCountX, 3);
  EXPECT_EQ(SlabTransferShear, 900);
  EXPECT_EQ(FrameReactionY, 400);
  EXPECT_EQ(FrameReactionX, 450);

  // A later computation that is discarded leaves the confirmed reactions in force.
  OpenWindow();
  TypeCell(1, 1, "4");
  Click(Form9->bl_Button1);
  ASSERT_EQ(Form9->MaskEdit1->EditText(), "___480");  // 900 × 4 / 7.5
  Click(Form9->Button2);
  Calculate();
  EXPECT_EQ(FrameReactionY, 400);
  EXPECT_EQ(FrameReactionX, 450);
  OpenWindow();
  EXPECT_EQ(Row(1, 3), (Cells{"1.0", "1.5", "2.0"}));
  EXPECT_EQ(Form9->MaskEdit1->EditText(), "___400");
}

TEST_F(StiffnessEndToEnd, PrintedSheetShowsAndJudgesTheConfirmedReactionsAgainAfterReloading) {
  EnterDesign();
  ConfirmRatios();
  const std::string first = CalculateAndPrint();
  ASSERT_FALSE(first.empty()) << "pdftotext read nothing";
  // The design-data block and the checks show Qx = Rx = 450 and Qy = Ry = 400, not the engine's
  // Q / Nx = 300.
  EXPECT_EQ(Occurrences(first, "最大せん断力[デッキ長手方向]Ｑx＝450kN[デッキ幅方向]Ｑy＝400kN"), 1);
  EXPECT_GE(Occurrences(first, "Ｑy＝400kN"), 2) << first;
  EXPECT_GE(Occurrences(first, "Ｑx＝450kN"), 2) << first;
  EXPECT_EQ(Occurrences(first, "Ｑy＝300kN"), 0);
  const int ok = Occurrences(first, "【O.K.】");
  const int ng = Occurrences(first, "【不可】");
  EXPECT_GT(ok + ng, 0);

  const std::string file = TempPath("paper.kd10");
  Save(file);
  // Other reactions confirmed, then the file loaded again.
  OpenWindow();
  TypeCell(1, 1, "3");
  Click(Form9->bl_Button1);
  Click(Form9->Button1);
  const std::string other = CalculateAndPrint();
  EXPECT_EQ(Occurrences(other, "Ｑy＝400kN"), 0);
  Load(file);
  const std::string again = CalculateAndPrint();
  EXPECT_EQ(Occurrences(again, "最大せん断力[デッキ長手方向]Ｑx＝450kN[デッキ幅方向]Ｑy＝400kN"), 1);
  EXPECT_EQ(Occurrences(again, "Ｑy＝400kN"), Occurrences(first, "Ｑy＝400kN"));
  EXPECT_EQ(Occurrences(again, "Ｑx＝450kN"), Occurrences(first, "Ｑx＝450kN"));
  EXPECT_EQ(Occurrences(again, "【O.K.】"), ok);
  EXPECT_EQ(Occurrences(again, "【不可】"), ng);
}

TEST_F(StiffnessEndToEnd, DiscardedWindowLeavesTheEngineItsDefaults) {
  EnterDesign();
  OpenWindow();
  TypeCell(3, 1, "2.0");
  Click(Form9->bl_Button1);
  Click(Form9->Button2);
  Calculate();
  EXPECT_DOUBLE_EQ(FrameReactionY, 300);  // Q / 3
  EXPECT_DOUBLE_EQ(FrameReactionX, 450);  // Q / 2
  // The engine's own reactions follow a new Q.
  Form1->MaskEdit4->SetText("  1200");
  Calculate();
  EXPECT_DOUBLE_EQ(FrameReactionY, 400);
  EXPECT_DOUBLE_EQ(FrameReactionX, 600);
}

TEST_F(StiffnessEndToEnd, SavedAndLoadedReactionsAreInForceAndInTheWindow) {
  EnterDesign();
  ConfirmRatios();
  Calculate();
  const std::string file = TempPath("shear.kd10");
  Save(file);

  // Other reactions confirmed afterwards, and other frame counts.
  OpenWindow();
  TypeCell(1, 1, "3");
  Click(Form9->bl_Button1);
  Click(Form9->Button1);
  TypeInto(Form1->Edit14, "5");
  ASSERT_NE(FrameReactionY, 400);

  Load(file);
  EXPECT_THAT(Ui().MessageTexts(), testing::Not(testing::Contains(testing::HasSubstr("エラー"))));
  EXPECT_EQ(Form1->Edit14->Text(), "3");
  EXPECT_EQ(FrameReactionY, 400);
  EXPECT_EQ(FrameReactionX, 450);
  EXPECT_EQ(FrameReactionsSet, 1);
  EXPECT_EQ(ReactionFrameCountX, 3);
  EXPECT_EQ(ReactionFrameCountY, 2);
  EXPECT_EQ(Form9->MaskEdit1->EditText(), "___400");
  EXPECT_EQ(Form9->MaskEdit2->EditText(), "___450");
  EXPECT_EQ(StiffnessRatioX[3], 2.0);

  // No reminder: counts and Q are those the reactions were loaded with.
  Calculate();
  EXPECT_THAT(Ui().MessageTexts(), IsEmpty());
  EXPECT_EQ(FrameReactionY, 400);
  EXPECT_EQ(FrameReactionX, 450);
  OpenWindow();
  EXPECT_EQ(Row(1, 4), (Cells{"1.0", "1.5", "2.0", ""}));
  EXPECT_EQ(Form9->MaskEdit1->EditText(), "___400");
  EXPECT_EQ(Form9->MaskEdit2->EditText(), "___450");
}

TEST_F(StiffnessEndToEnd, FileWithReactionsNotSetStillFillsTheWindowFields) {
  EnterDesign();
  ConfirmRatios();
  const std::string file = TempPath("unset.kd10");
  Save(file);
  QFile f(QString::fromStdString(file));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray bytes = f.readAll();
  f.close();
  bytes.replace("\r\n221:400\r\n", "\r\n221:333\r\n");
  bytes.replace("\r\n223:1\r\n", "\r\n223:0\r\n");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  f.close();

  Load(file);
  EXPECT_EQ(Form9->MaskEdit1->EditText(), "___333");
  EXPECT_EQ(FrameReactionsSet, 0);
  // The engine works the reactions out again.
  Calculate();
  EXPECT_DOUBLE_EQ(FrameReactionY, 300);
}

TEST_F(StiffnessEndToEnd, OlderLayoutFillsTheWindowToo) {
  // The positional layout with the shear-value data: 5 and 3 frames, Q 2000, Ry 410, Rx 655.
  Load(std::string(KZ_TEST_SOURCE_DIR) + "/datafile/fixtures/remarks430.kdt");
  EXPECT_EQ(Form9->MaskEdit1->EditText(), "___410");
  EXPECT_EQ(Form9->MaskEdit2->EditText(), "___655");
  EXPECT_EQ(ReactionTransferShear, 2000);
  OpenWindow();
  EXPECT_EQ(Row(0, 6), (Cells{"1", "2", "3", "4", "5", ""}));
  EXPECT_EQ(Row(1, 6), (Cells{"2.0", "1.0", "3.0", "1.0", "1.0", ""}));
  EXPECT_EQ(Row(2, 4), (Cells{"1.0", "4.0", "1.0", ""}));
  EXPECT_EQ(Form9->Label5->Caption(), "2000");
  EXPECT_TRUE(Form9->GroupBox1->Visible());
  EXPECT_EQ(Form9->MaskEdit1->EditText(), "___410");
}

TEST_F(StiffnessEndToEnd, FailingLoadPutsTheWindowBack) {
  // The messages are what this test checks, from the log of shown boxes.
  kztest::AllowUnscriptedBoxes boxes;
  EnterDesign();
  ConfirmRatios();
  const std::string file = TempPath("first.kd10");
  Save(file);
  OpenWindow();
  TypeCell(1, 1, "3");
  Click(Form9->bl_Button1);
  Click(Form9->Button1);
  const std::string ry = Form9->MaskEdit1->EditText();
  const std::string rx = Form9->MaskEdit2->EditText();
  ASSERT_NE(ry, "___400");
  const TFrameReactionState reactions = FrameReactionState;

  // The applier fails once it has written Ry into the window.
  TNotifyEvent own = Form9->MaskEdit1->OnChange;
  Form9->MaskEdit1->OnChange = [](TObject*) { throw std::runtime_error("reaction field failed"); };
  Load(file);
  Form9->MaskEdit1->OnChange = own;

  EXPECT_THAT(Ui().MessageTexts(), testing::Contains("reaction field failed"));
  EXPECT_EQ(Form9->MaskEdit1->EditText(), ry);
  EXPECT_EQ(Form9->MaskEdit2->EditText(), rx);
  EXPECT_TRUE(FrameReactionState == reactions);
  EXPECT_EQ(Form1->Edit14->Text(), "3");
}

}  // namespace
