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
#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "engine/shown_design.h"
#include "fire/fire_check.h"
#include "horizontal/horizontal_sheet.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "sheet/calculation_view.h"
#include "sheet/closing.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"
#include "sheet/result_window.h"
#include "tests/sheet/window_fixture.h"
#include "tests/support/ink_layout.h"
#include "tests/support/unscripted_boxes.h"
#include "tests/vertical/slab_case_fixture.h"
#include "vertical/vertical_sheet.h"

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
    for (const auto& f : ScreenAndCheck(std::string(c.name) + "_screen_h", true))
      faults.push_back(f);
  ApplyPrintSetting(c.print);
  for (const auto& f : PrintAndCheck(std::string(c.name) + "_print", false)) faults.push_back(f);
  if (c.slab.horizontal && !c.print.fireAppendix)
    for (const auto& f : PrintAndCheck(std::string(c.name) + "_print_h", true))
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
    // A thick slab whose advice on the bars ends low on the first page, with the appendix's three
    // certificate lines and the page number at the foot.
    InkCase c{"fire_advice_low_on_the_page", Slab(75, Connection::PlugWeld), {}};
    c.slab.plate_index = 2;
    c.slab.concrete = 2;
    c.slab.design_span = 2440;
    c.slab.construction_span = 2380;
    c.slab.thickness = 195;
    c.slab.live = "7000";
    c.slab.finish = "1250";
    c.slab.other_construction = "600";
    c.slab.fire = true;
    c.slab.creep = true;
    c.slab.rebar_button = 13;
    c.print.fireAppendix = true;
    c.print.pageNumbers = 22;
    c.print.title = Repeat("棟", 14);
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

// ---- Random designs -------------------------------------------------------------------------------

// A whole number from low to high in steps.
int Pick(std::mt19937& random, int low, int high, int step = 1) {
  return low + step * std::uniform_int_distribution<int>(0, std::max(0, (high - low) / step))(random);
}

// A value within the range the spinner of the field allows.
std::string PickIn(std::mt19937& random, const TUpDown* range, int step = 1) {
  return IntToStr(Pick(random, range->Min(), range->Max(), step));
}

// A remark line of up to 70 characters, full width or mixed with half-width figures.
std::string RandomRemark(std::mt19937& random) {
  static const char* const kPieces[] = {"備", "考", "床", "梁", "（", "）", "Ａ", "1", "5", "m", "・", "-", "　"};
  std::string line;
  const int length = Pick(random, 1, 70);
  for (int i = 0; i < length; ++i) line += kPieces[Pick(random, 0, static_cast<int>(std::size(kPieces)) - 1)];
  return line;
}

// A design drawn at random: the deck, plate, support, shoring, concrete, connection and the fire and
// creep choices, spans and loads in the ranges users type (a cantilever now and then), the horizontal
// check in either method with its data anywhere in its spinners' ranges, and a print setting with or
// without the fire appendix, page numbers, a title and remark lines up to past the length the frame holds.
struct RandomCase {
  SlabCase slab;
  PrintSetting print;
  bool shearValueMode = false;
  bool twoRows = false;
  std::vector<std::pair<TEdit*, std::string>> horizontalFields;
  std::string ci, shear;
};

RandomCase RandomDesign(std::mt19937& random) {
  RandomCase c;
  SlabCase& s = c.slab;
  s.deck = Pick(random, 0, 1) ? 75 : 50;
  s.plate_index = Pick(random, 0, 2);
  s.support = static_cast<Support>(Pick(random, 0, 2));
  s.shoring = Pick(random, 0, 3) == 0;
  s.concrete = Pick(random, 0, 2);
  s.fc_index = Pick(random, 0, 2);
  s.approximate_unit_weight = Pick(random, 0, 1) == 1;
  // Spans, thickness and loads as the sheet benchmark draws them.
  s.design_span = Pick(random, 1500, 4500, 10);
  s.construction_span = Pick(random, 1000, s.design_span, 10);
  s.thickness = Pick(random, 90, 200, 5);
  const int live = Pick(random, 1000, 9000, 100);
  s.live = IntToStr(live);
  s.finish = IntToStr(Pick(random, 0, std::min(3000, 20000 - live), 50));
  s.other_construction = IntToStr(Pick(random, 0, 1500, 50));
  s.cantilever = Pick(random, 0, 2) == 0 ? Pick(random, 300, 2000, 50) : 0;
  s.connection = static_cast<Connection>(Pick(random, 0, 2));
  s.horizontal = Pick(random, 0, 4) != 0;
  s.fire = Pick(random, 0, 1) == 1;
  s.creep = Pick(random, 0, 3) == 0;
  s.rebar_button = Pick(random, 9, 13);

  TForm1* f = Form1;
  c.shearValueMode = Pick(random, 0, 2) == 0;
  c.twoRows = Pick(random, 0, 1) == 1;
  if (c.shearValueMode) {
    c.horizontalFields = {{f->Edit14, PickIn(random, f->UpDown14)}, {f->Edit15, PickIn(random, f->UpDown15, 100)},
                          {f->Edit16, PickIn(random, f->UpDown16, 10)}, {f->Edit19, PickIn(random, f->UpDown19)},
                          {f->Edit17, PickIn(random, f->UpDown17, 100)}, {f->Edit18, PickIn(random, f->UpDown18, 10)}};
    c.shear = Format("%6d", Pick(random, 1, 999999));
  } else {
    c.horizontalFields = {{f->Edit9, PickIn(random, f->UpDown9, 10)}, {f->Edit10, PickIn(random, f->UpDown10, 100)},
                          {f->Edit11, PickIn(random, f->UpDown11, 10)}, {f->Edit12, PickIn(random, f->UpDown12, 100)},
                          {f->Edit13, PickIn(random, f->UpDown13, 10)}};
    c.ci = FormatFloat("0.000", Pick(random, 50, 999) / 1000.0);
  }

  PrintSetting& p = c.print;
  p.fireAppendix = Pick(random, 0, 2) == 0;
  static const int kPositions[] = {0, 11, 12, 20, 21, 22};
  p.pageNumbers = kPositions[Pick(random, 0, 5)];
  p.hyphens = Pick(random, 0, 1) == 1;
  if (Pick(random, 0, 2) == 0) p.title = Repeat("棟", Pick(random, 1, 30));
  const int remarks = Pick(random, 0, 3);
  for (int i = 0; i < remarks; ++i) p.remarks.push_back(RandomRemark(random));
  return c;
}

// Enters the random design and runs the calculate command's checks and engine; false when the checks
// refuse it (a stud connection on too thin a slab, ...).
bool EnterRandomDesign(const RandomCase& c) {
  vsheet::EnterInMainWindowAndCalculate(c.slab);
  if (testing::Test::HasFatalFailure()) return false;
  TForm1* f = Form1;
  f->CheckBox3->SetChecked(c.shearValueMode);
  f->CheckBox2->SetChecked(c.twoRows);
  for (const auto& [edit, text] : c.horizontalFields) edit->SetText(text);
  if (c.shearValueMode)
    f->MaskEdit4->SetText(c.shear);
  else
    f->MaskEdit1->SetText(c.ci);
  if (!f->CheckInputs()) return false;
  RunEngineOnMainWindow();
  SetVerticalSheetTexts();
  return true;
}

// The number of random designs: KZ_INK_SWEEP_COUNT, or a few for the normal run.
int SweepCount() {
  const int asked = qEnvironmentVariableIntValue("KZ_INK_SWEEP_COUNT");
  return asked > 0 ? asked : 6;
}

// A fault with its figures left out: the kind of a fault, for the sweep's summary.
std::string FaultKind(const kztest::InkFault& f) {
  std::string message = f.message.substr(f.message.find(": ") + 2);
  std::string kind = f.kind + ": ";
  bool inNumber = false;
  for (const char ch : message) {
    const bool digit = (ch >= '0' && ch <= '9') || ch == '.';
    if (digit && !inNumber) kind += '#';
    if (!digit) kind += ch;
    inNumber = digit;
  }
  return kind;
}

class SheetInkSweep : public SheetInk {};

TEST_F(SheetInkSweep, NothingIsDrawnOverAnythingInRandomDesigns) {
  // A random design may be warned about (the concrete's strength range) or refused: the boxes take
  // their Escape answer, and a refused design is drawn again.
  ScriptedUi ui;
  kztest::AllowUnscriptedBoxes boxes;
  std::mt19937 random(26);
  std::vector<kztest::InkFault> faults;
  int drawn = 0, refused = 0;
  while (drawn < SweepCount()) {
    const RandomCase c = RandomDesign(random);
    const std::string name = "random_" + std::to_string(drawn + 1);
    SCOPED_TRACE(name);
    if (!EnterRandomDesign(c)) {
      ASSERT_LT(++refused, 10 * SweepCount()) << "the random designs are refused";
      continue;
    }
    ++drawn;
    DrawCalculationSheets(nullptr);
    for (const auto& f : ScreenAndCheck(name + "_screen", false)) faults.push_back(f);
    // The horizontal sheet as the program shows and prints it: when the check stayed on (the main
    // window turns it off for some designs).
    const bool horizontal = ShownDesign.HorizontalCheck;
    if (horizontal)
      for (const auto& f : ScreenAndCheck(name + "_screen_h", true)) faults.push_back(f);
    ApplyPrintSetting(c.print);
    for (const auto& f : PrintAndCheck(name + "_print", false)) faults.push_back(f);
    if (horizontal && !c.print.fireAppendix)
      for (const auto& f : PrintAndCheck(name + "_print_h", true)) faults.push_back(f);
    ResetPrintSettings();
  }
  std::map<std::string, int> kinds;
  for (const auto& f : faults) ++kinds[FaultKind(f)];
  std::string summary;
  for (const auto& [kind, count] : kinds) summary += std::to_string(count) + " × " + kind + "\n";
  EXPECT_TRUE(faults.empty()) << drawn << " designs (" << refused << " refused), " << faults.size() << " faults of "
                              << kinds.size() << " kinds\n"
                              << summary << "first faults:\n"
                              << kztest::Describe(std::vector<kztest::InkFault>(
                                     faults.begin(), faults.begin() + std::min<size_t>(faults.size(), 40)));
}

}  // namespace
