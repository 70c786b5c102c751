// End to end: designs entered in the main window as a user enters them, calculated with 計算, printed
// through the sheet window's print command to a PDF, and the PDF read back as text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "app/form1.h"
#include "app/tables.h"
#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "sheet/form3.h"
#include "tests/sheet/window_fixture.h"

namespace {

std::string PdfText(const std::string& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  if (!p.waitForFinished(60000)) return {};
  return p.readAllStandardOutput().toStdString();
}

void TypeInto(TEdit* edit, const std::string& text) {
  ASSERT_TRUE(edit->UserFocus());
  edit->SelectAll();
  ASSERT_TRUE(edit->UserType(text));
}

TEST(VerticalEndToEndProbe, Dump) {
  EnsureSheetWindows();
  ResetPrintSettings();
  ScriptedUi ui;
  Form1->Show();
  ASSERT_TRUE(Form1->CheckBox1->UserClick());
  ASSERT_TRUE(Form1->ComboBox5->UserSelect(0));
  ASSERT_NO_FATAL_FAILURE(TypeInto(Form1->Edit1, "3000"));
  ASSERT_TRUE(Form1->BitBtn1->UserClick());
  for (auto& m : ui->messages) ADD_FAILURE() << m.text;
  ASSERT_TRUE(Form3->Visible());
  TPrintDialog::QueuePrintToPdf("/tmp/e2e_probe.pdf", 600);
  ASSERT_TRUE(Form3->SpeedButton2->UserClick());
  std::ofstream("/tmp/e2e_probe.txt") << PdfText("/tmp/e2e_probe.pdf");
  Form3->Image1->Bitmap()->save("/tmp/e2e_probe.png");
}

}  // namespace
