// The result window's print commands with the fire check: every print runs the check first; a print
// with the appendix carries the verdicts on paper, read back from the PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "fire/fire_check.h"
#include "fire/fire_panel.h"
#include "platform/printer.h"
#include "sheet/calculation_view.h"
#include "sheet/output.h"
#include "sheet/print_settings.h"
#include "sheet/result_window.h"
#include "tests/fire/certificate_rules.h"
#include "tests/fire/fire_fixture.h"
#include "tests/support/tools.h"

namespace {

using namespace firetest;

// The printed text, line by line as laid out on the page, without blanks.
std::string PdfText(const std::string& pdf) {
  return kztest::WithoutBlanks(kztest::PdfLayoutText(pdf));
}

// True when the printed text holds `expected` (blanks left out the same way).
bool Printed(const std::string& text, const std::string& expected) {
  return text.find(kztest::WithoutBlanks(expected)) != std::string::npos;
}

// The folder for copies to look at (KZ_FIRE_SNAPSHOT_DIR), made when missing, or "" for none.
QString SnapshotDir() {
  const QString dir = qEnvironmentVariable("KZ_FIRE_SNAPSHOT_DIR");
  if (!dir.isEmpty()) QDir().mkpath(dir);
  return dir;
}

class FirePrint : public testing::Test {
 protected:
  void SetUp() override {
    EnsureFireWindows();
    TPrintDialog::ClearQueuedAnswers();
    PrintWithFireAppendix = 0;
    pdf_ = dir_.filePath("kz.pdf").toStdString();
  }
  void TearDown() override {
    TPrintDialog::ClearQueuedAnswers();
    PrintWithFireAppendix = 0;
    Form3->Hide();
  }
  // The design calculated and the result window shown, as after the calculate command.
  void Calculate(const Design& d) {
    EnterAndCalculate(d);
    ShowCalculationSheets();
  }
  // Clears what an earlier check left, so that a print that skipped the check would show.
  static void ForgetVerdicts() {
    for (int& s : FireResults.CertStates) s = -1;
    FireResults.StudAdvice = 99;
    FormTK->Label23->SetCaption("");
    FormTK->Label6->SetCaption("");
  }
  QTemporaryDir dir_;
  std::string pdf_;
};

TEST_F(FirePrint, WithTheAppendixTheVerdictsArePrinted) {
  KZ_REQUIRE_TOOL("pdftotext");
  Calculate(Design{});
  ForgetVerdicts();
  TPrintDialog::QueuePrintToPdf(pdf_, 600);
  ScriptedUi ui;
  QTest::mouseClick(Form3->SpeedButton7->Widget(), Qt::LeftButton);  // "印刷(耐火付)"
  EXPECT_TRUE(ui->messages.empty()) << (ui->messages.empty() ? "" : ui->messages[0].text);
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(pdf_)));
  EXPECT_EQ(PrintWithFireAppendix, 1);
  const std::string text = PdfText(pdf_);
  for (const char* expected :
       {"《 耐火認定適応の可否 》", "適合[○]", "不適[×]", "FP060FL-A001 [ ○ ]　　FP120FL-A002 [ × ]",
        "FP060FL-B101 [ ○ ]　　FP060FL-B102 [ × ]　　FP060FL-B103 [ ○ ]", "FP120FL-B112 [ ○ ]　　FP120FL-B111 [ ○ ]",
        "耐火認定の適否については、弊社カタログ・設計マニュアル等で必ず詳細のご確認をお願いします。",
        "ＺＥＬＭＯ建材株式会社"})
    EXPECT_TRUE(Printed(text, expected)) << expected;
  // The appendix takes the place of the judgement box.
  EXPECT_FALSE(Printed(text, "《 判　　定 》"));
  EXPECT_EQ(FireResults.CertStates[0], 2);
  EXPECT_EQ(FormTK->Label23->Caption(), "連続支持 ：FP060FL-A001 [ ○ ]");
  if (!SnapshotDir().isEmpty()) {
    const QString copy = QDir(SnapshotDir()).filePath("fire_print.pdf");
    QFile::remove(copy);
    QFile::copy(QString::fromStdString(pdf_), copy);
  }
}

// Every association certificate row at its span and one centimetre beyond it, printed with the
// appendix: the marks on paper are the ones the certificates' rules give (the continuous-support
// certificates without fire reinforcement, the simple-support ones with it).
TEST_F(FirePrint, TheAppendixMarksEveryCertificateRowOnBothSidesOfItsSpan) {
  KZ_REQUIRE_TOOL("pdftotext");
  for (const CertificateTable& table : kCertificates) {
    for (const CertificateRow& row : table.rows) {
      for (int beyond : {0, 10}) {
        Design d = AtTheLimitsOf(table, row);
        d.span += beyond;
        d.fire = d.simple;  // the simple-support certificates are the ones with fire reinforcement
        SCOPED_TRACE(RowName(table, row) + (beyond != 0 ? " 1 cm longer" : " at its span"));
        Calculate(d);
        TPrintDialog::QueuePrintToPdf(pdf_, 600);
        ScriptedUi ui;
        ASSERT_TRUE(Form3->N2->UserClick());  // the menu's "印刷(耐火付)"
        const std::string text = PdfText(pdf_);
        const std::array<bool, 4> marks = CertifiedByTheRules(d);
        auto mark = [&](int i) { return std::string(marks[static_cast<size_t>(i)] ? " ○ " : " × "); };
        const std::string expected = d.simple ? "FP060FL-A003 [" + mark(2) + "]　　FP120FL-A004 [" + mark(3) + "]"
                                              : "FP060FL-A001 [" + mark(0) + "]　　FP120FL-A002 [" + mark(1) + "]";
        EXPECT_TRUE(Printed(text, expected)) << expected;
        Form3->Hide();
      }
    }
  }
}

// A note other than the legend reaches the paper too: 75-mm deck with reinforcement, continuous
// support, where the simple-support certificates print ×.
TEST_F(FirePrint, TheNoteAndTheOtherSupportPrinted) {
  KZ_REQUIRE_TOOL("pdftotext");
  Design d;
  d.deck = 75;
  d.thickness = 90;
  d.span = 3500;
  d.rebar_button = 10;  // φ6-150 conflicts with the 1-hour row "C 1 360 90 100"
  d.diameter_index = 2;
  d.stud_length = "110";
  d.pitch_y = "200";
  Calculate(d);
  TPrintDialog::QueuePrintToPdf(pdf_, 600);
  ScriptedUi ui;
  ASSERT_TRUE(Form3->N2->UserClick());  // the menu's "印刷(耐火付)"
  const std::string text = PdfText(pdf_);
  EXPECT_TRUE(Printed(text, "溶接金網は耐火内容を確認して下さい")) << text;
  EXPECT_TRUE(Printed(text, "FP060FL-A001 [ × ]　　FP120FL-A002 [ × ]"));
}

// A print without the appendix still runs the check (the panel shows the verdicts of the printed
// design) and prints the judgement box; the menu's print repeats the last command's choice.
TEST_F(FirePrint, WithoutTheAppendixTheCheckStillRuns) {
  KZ_REQUIRE_TOOL("pdftotext");
  Calculate(Design{});
  ForgetVerdicts();
  TPrintDialog::QueuePrintToPdf(pdf_, 600);
  ScriptedUi ui;
  QTest::mouseClick(Form3->SpeedButton2->Widget(), Qt::LeftButton);  // "印刷"
  EXPECT_TRUE(ui->messages.empty());
  EXPECT_EQ(FireResults.CertStates[0], 2);
  EXPECT_EQ(FireResults.CertStates[1], 0);
  EXPECT_EQ(FireResults.StudAdvice, 0);
  EXPECT_EQ(FormTK->Label23->Caption(), "連続支持 ：FP060FL-A001 [ ○ ]");
  EXPECT_EQ(FormTK->Label6->Caption(), "   適合[○]  不適[×]");
  const std::string text = PdfText(pdf_);
  EXPECT_TRUE(Printed(text, "《 判　　定 》"));
  EXPECT_FALSE(Printed(text, "耐火認定適応の可否"));

  // A cancelled dialog still leaves the check done.
  ForgetVerdicts();
  TPrintDialog::QueueCancel();
  ASSERT_TRUE(Form3->N1->UserClick());
  EXPECT_EQ(FireResults.CertStates[0], 2);
}

// Fields that the check cannot read never stop a print: the horizontal check switched off after the
// calculation (its block hidden) and a stud length that is not a number.
TEST_F(FirePrint, UnreadableFieldsNeverStopAPrint) {
  KZ_REQUIRE_TOOL("pdftotext");
  Calculate(Design{});
  // The main window changed while the result window is up.
  WindowDesign().StudLengthText = "abc";
  kztest::UseConnection(WindowDesign(), WindowDesign().ConnectionIndex, false);
  TPrintDialog::QueuePrintToPdf(pdf_, 600);
  PrintWithFireAppendix = 1;  // as left by an earlier "印刷(耐火付)"
  ScriptedUi ui;
  ASSERT_TRUE(Form3->N1->UserClick());
  EXPECT_TRUE(ui->messages.empty()) << (ui->messages.empty() ? "" : ui->messages[0].text);
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(pdf_)));
  EXPECT_EQ(FireResults.StudAdvice, -1);
  EXPECT_EQ(FireResults.CertStates[8], 0);   // B103 needs the studs
  EXPECT_EQ(FireResults.CertStates[14], 0);  // B112 too
  EXPECT_EQ(FormTK->Label6->Caption(), "要確認→鉄骨梁の場合、スタッド使用");
  const std::string text = PdfText(pdf_);
  EXPECT_TRUE(Printed(text, "《 耐火認定適応の可否 》"));
  EXPECT_TRUE(Printed(text, "FP060FL-B101 [ × ]　　FP060FL-B102 [ × ]　　FP060FL-B103 [ × ]"));
}

// The maker's certificates of the appendix for the design's deck and reinforcement, line by line as the
// appendix sets them out, with the marks the rules give. With reinforcement the 75-mm deck's first line
// begins with the association's two certificates; the 50-mm deck prints none of the maker's.
std::vector<std::string> MakerLinesByTheRules(const MakerDesign& m) {
  auto line = [&](std::initializer_list<int> states) {
    std::string text;
    for (int state : states)
      for (const MakerCertificate& c : kMakerCertificates)
        if (c.state == state) text += (text.empty() ? "" : "　　") + MarkedByTheRule(c, m);
    return text;
  };
  if (m.d.fire) return m.d.deck == 75 ? std::vector<std::string>{line({20, 21}), line({16, 17, 18, 19})}
                                      : std::vector<std::string>{};
  return m.d.deck == 75 ? std::vector<std::string>{line({5, 7, 9}), line({10, 11, 12, 13})}
                        : std::vector<std::string>{line({4, 6, 8}), line({14, 15})};
}

// Every maker certificate at each of its limits and just beyond them, printed with the appendix: the
// marks on paper are the ones the certificates' rules give. The sheet window is shown once, as after
// the calculate command; each design is then entered and printed from it. The prints are read back
// as one document, each design's part starting at its appendix's heading.
class FireMakerPrint : public FirePrint {};

TEST_F(FireMakerPrint, TheAppendixMarksEveryCertificateOnBothSidesOfEachLimit) {
  KZ_REQUIRE_TOOL("pdftotext");
  KZ_REQUIRE_TOOL("pdfunite");
  const std::vector<MakerDesign> designs = EveryMakerCertificateAtItsLimits();
  Calculate(designs.front().d);
  QStringList pdfs;
  for (size_t i = 0; i < designs.size(); ++i) {
    SCOPED_TRACE(designs[i].name);
    EnterAndCalculate(designs[i].d);
    SetLoadAndFc(designs[i]);
    pdfs << dir_.filePath(QString("maker%1.pdf").arg(i));
    TPrintDialog::QueuePrintToPdf(pdfs.back().toStdString(), 600);
    ScriptedUi ui;
    ASSERT_TRUE(Form3->N2->UserClick());  // the menu's "印刷(耐火付)"
  }
  QProcess unite;
  unite.start("pdfunite", QStringList(pdfs) << QString::fromStdString(pdf_));
  ASSERT_TRUE(unite.waitForFinished(60000));
  ASSERT_EQ(unite.exitCode(), 0) << unite.readAllStandardError().toStdString();
  const std::string text = PdfText(pdf_);
  const std::string heading = kztest::WithoutBlanks("《 耐火認定適応の可否 》");
  std::vector<std::string> parts;
  for (size_t at = text.find(heading); at != std::string::npos;) {
    const size_t next = text.find(heading, at + heading.size());
    parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  ASSERT_EQ(parts.size(), designs.size());
  for (size_t i = 0; i < designs.size(); ++i) {
    SCOPED_TRACE(designs[i].name);
    for (const std::string& expected : MakerLinesByTheRules(designs[i]))
      EXPECT_TRUE(Printed(parts[i], expected)) << expected;
  }
  Form3->Hide();
}

}  // namespace
