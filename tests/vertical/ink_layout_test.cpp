// Nothing on a sheet drawn over anything: a fixed table of designs that together reach every layout of
// the sheets (both decks, the three connections, shoring, cantilevers, the creep check, failing checks,
// the fire appendix on both decks, titles, page numbers at the top and the foot, the longest remark
// lines), each drawn on screen as the calculate command draws it and printed as the print commands
// print it; every screen image and every printed page is checked with the ink checker of
// tests/support/ink_layout.h.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "fire/fire_check.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "sheet/calculation_view.h"
#include "sheet/closing.h"
#include "sheet/form3.h"
#include "sheet/form7.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "horizontal/horizontal_sheet.h"
#include "vertical/vertical_sheet.h"
#include "tests/sheet/window_fixture.h"
#include "tests/support/ink_layout.h"
#include "tests/vertical/slab_case_fixture.h"

namespace {

using vsheet::Connection;
using vsheet::SlabCase;
using vsheet::Support;

// How a design is printed.
struct PrintSetting {
  bool fireAppendix = false;
  int pageNumbers = 0;  // position code
  bool hyphens = false;
  std::string title;    // empty: none
  std::vector<std::string> remarks;
};

struct InkCase {
  const char* name;
  SlabCase slab;
  PrintSetting print;
  bool shearValueMode = false;  // horizontal sheet: the shear-value method
};

// The design's name in test reports.
void PrintTo(const InkCase& c, std::ostream* os) { *os << c.name; }

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

QString SnapshotDir() { return qEnvironmentVariable("KZ_INK_SNAPSHOT_DIR"); }

void ApplyPrintSetting(const PrintSetting& p) {
  ResetPrintSettings();
  if (!p.title.empty()) {
    PrintTitle = p.title;
    Form7->Edit1->SetText(p.title);
  }
  PageNumberPosition = p.pageNumbers;
  if (p.pageNumbers != 0) Form7->ComboBox1->SetEnabled(true);
  Form7->ComboBox1->SetItemIndex(p.hyphens ? 1 : 0);
  if (!p.remarks.empty()) {
    Form7->CheckBox1->SetChecked(true);
    Form7->RichEdit1->Lines().Assign(p.remarks);
  }
  PrintWithFireAppendix = p.fireAppendix ? 1 : 0;
}

// Prints one sheet as the print command does (fire check, layout flags, the sheet on paper) and checks
// every page; the pages are saved as a PDF for a look when asked.
std::vector<kztest::InkFault> PrintAndCheck(const std::string& name, bool horizontal) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("sheet.pdf");
  Printer()->SetResolution(600);
  Printer()->SetPdfOutput(pdf.toStdString());
  PageCounter = 1;  // as the sheet window leaves it when it shows
  RunFireCheck();
  PreparePrintLayoutFlags();
  SheetOutputMode = 2;
  if (horizontal)
    DrawHorizontalSheet(Form3->HorizontalSheetTarget());
  else
    DrawVerticalSheet(Form3->VerticalSheetTarget());
  SheetOutputMode = 0;
  std::vector<kztest::InkFault> faults;
  const auto& pages = Printer()->Pages();
  for (size_t p = 0; p < pages.size(); ++p) {
    const kztest::InkSurface surface =
        kztest::PrintedPageSurface(name + ", page " + std::to_string(p + 1), pages[p]->records, 600,
                                   Printer()->PageWidth(), Printer()->PageHeight(), kztest::PageNumberTexts());
    for (const kztest::InkFault& f : kztest::CheckInkLayout(surface)) faults.push_back(f);
  }
  if (!SnapshotDir().isEmpty()) {
    QDir().mkpath(SnapshotDir());
    const QString target = QDir(SnapshotDir()).filePath(QString::fromStdString(name) + ".pdf");
    QFile::remove(target);
    QFile::copy(pdf, target);
  }
  return faults;
}

std::vector<kztest::InkFault> ScreenAndCheck(const std::string& name, bool horizontal) {
  TImage* image = horizontal ? Form3->Image3 : Form3->Image1;
  const std::vector<CanvasRecord> records =
      horizontal ? RecordScreenSheet(&TForm3::HorizontalSheetTarget, &DrawHorizontalSheet)
                 : RecordScreenSheet(&TForm3::VerticalSheetTarget, &DrawVerticalSheet);
  if (!SnapshotDir().isEmpty()) {
    QDir().mkpath(SnapshotDir());
    image->Bitmap()->copy(0, 0, image->Width(), image->Height())
        .save(QDir(SnapshotDir()).filePath(QString::fromStdString(name) + ".png"));
  }
  return kztest::CheckInkLayout(kztest::ScreenImageSurface(name, records, image->Width(), image->Height()));
}

// Texts the frame shared by both sheets draws on them: page numbers (the given texts), the closing
// note, the judgement box with its heading and message, the maker line.
bool AboutTheSharedFrame(const kztest::InkFault& f) {
  if (f.message.find("_print_h, page ") != std::string::npos)
    for (const std::string& n : kztest::PageNumberTexts())
      if (f.message.find("\"" + n + "\" at") != std::string::npos) return true;
  for (const char* text : {"ＺＥＬＭＯ建材株式会社", kSignificantFiguresNote, kJudgementHeading, "box ("})
    if (f.message.find(text) != std::string::npos) return true;
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b)
      for (int c = 0; c < 2; ++c)
        for (bool studs : {false, true})
          for (bool shearValue : {false, true})
            if (f.message.find(HorizontalClosingMessage(shearValue, studs, a, b, c)) != std::string::npos) return true;
  return false;
}

// The horizontal sheet's own blocks are typeset by their own code: of its faults only those of the
// shared frame count here.
std::vector<kztest::InkFault> SharedFrameFaults(std::vector<kztest::InkFault> faults) {
  std::erase_if(faults, [](const kztest::InkFault& f) { return !AboutTheSharedFrame(f); });
  return faults;
}

class SheetInk : public testing::TestWithParam<InkCase> {
 protected:
  static void SetUpTestSuite() { EnsureSheetWindows(); }
  void TearDown() override {
    ResetPrintSettings();
    Form1->CheckBox3->SetChecked(false);
  }
};

TEST_P(SheetInk, NothingIsDrawnOverAnything) {
  const InkCase& c = GetParam();
  ScriptedUi ui;
  ASSERT_NO_FATAL_FAILURE(vsheet::EnterInMainWindowAndCalculate(c.slab));
  Form1->CheckBox3->SetChecked(c.shearValueMode);
  DrawCalculationSheets(nullptr);
  std::vector<kztest::InkFault> faults = ScreenAndCheck(std::string(c.name) + "_screen", false);
  if (c.slab.horizontal)
    for (const auto& f : SharedFrameFaults(ScreenAndCheck(std::string(c.name) + "_screen_h", true)))
      faults.push_back(f);
  ApplyPrintSetting(c.print);
  for (const auto& f : PrintAndCheck(std::string(c.name) + "_print", false)) faults.push_back(f);
  if (c.slab.horizontal && !c.print.fireAppendix)
    for (const auto& f : SharedFrameFaults(PrintAndCheck(std::string(c.name) + "_print_h", true)))
      faults.push_back(f);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults\n" << kztest::Describe(faults);
}

SlabCase Slab(int deck, Connection connection, bool horizontal = true) {
  SlabCase s;
  s.deck = deck;
  s.connection = connection;
  s.horizontal = horizontal;
  return s;
}

std::vector<InkCase> Cases() {
  std::vector<InkCase> cases;
  const std::string longRemark = Repeat("備", 56);
  {
    InkCase c{"plug_weld_50", Slab(50, Connection::PlugWeld), {}};
    cases.push_back(c);
  }
  {
    InkCase c{"studs_75_two_span", Slab(75, Connection::HeadedStud), {}};
    c.slab.support = Support::TwoSpan;
    c.print.pageNumbers = 22;
    c.print.hyphens = true;
    cases.push_back(c);
  }
  {
    InkCase c{"shot_pin_simple_shoring", Slab(50, Connection::ShotPin), {}};
    c.slab.support = Support::Simple;
    c.slab.shoring = true;
    c.print.pageNumbers = 11;
    c.print.title = "第三倉庫棟 増築";
    cases.push_back(c);
  }
  {
    InkCase c{"shoring_cantilever_creep", Slab(50, Connection::PlugWeld), {}};
    c.slab.shoring = true;
    c.slab.cantilever = 1000;
    c.slab.creep = true;
    c.slab.live = "7500";
    c.slab.finish = "2500";
    c.slab.thickness = 130;
    c.print.pageNumbers = 21;
    c.print.remarks = {longRemark, "二行目"};
    cases.push_back(c);
  }
  {
    InkCase c{"failing_long_values", Slab(50, Connection::ShotPin), {}};
    c.slab.plate_index = 0;
    c.slab.design_span = 4555;
    c.slab.construction_span = 4555;
    c.slab.live = "8800";
    c.slab.finish = "1555";
    c.slab.rebar_button = 10;
    c.print.remarks = {longRemark};
    cases.push_back(c);
  }
  {
    InkCase c{"fire_50", Slab(50, Connection::PlugWeld, false), {}};
    c.print.fireAppendix = true;
    c.print.pageNumbers = 20;
    cases.push_back(c);
  }
  {
    InkCase c{"fire_75_bars", Slab(75, Connection::HeadedStud, false), {}};
    c.slab.fire = true;
    c.print.fireAppendix = true;
    c.print.pageNumbers = 12;
    c.print.title = "第三倉庫棟 増築";
    c.print.remarks = {longRemark};
    cases.push_back(c);
  }
  {
    InkCase c{"fire_cantilever_shoring", Slab(75, Connection::ShotPin, false), {}};
    c.slab.cantilever = 900;
    c.slab.shoring = true;
    c.print.fireAppendix = true;
    c.print.pageNumbers = 22;
    cases.push_back(c);
  }
  {
    InkCase c{"shear_value_studs", Slab(75, Connection::HeadedStud), {}};
    c.shearValueMode = true;
    c.print.pageNumbers = 21;
    c.print.hyphens = true;
    cases.push_back(c);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Designs, SheetInk, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<InkCase>& info) { return std::string(info.param.name); });

}  // namespace
