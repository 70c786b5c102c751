// What the user waits for on the sheets, each beside the floor of the same drawing (bench/lean_replay.h:
// the recorded calls on one painter, every text drawn once):
//  - the calculate command from the click to the drawn sheet images: input checks, busy popup, engine,
//    and both sheets (vertical and horizontal) on the result window's images (showing the window is
//    not counted), with a new span each time so that the figures change, or a new random design each
//    time; the floor is the lean replay
//    of the same sheets on one painter per image. The first run also checks that the floor draws
//    exactly the program's pixels where the sheets lie;
//  - the print command's work to the closed PDF at 600 dpi (the dialog left out), from its fire check,
//    for a one-page design, a two-page design, the fire appendix and the horizontal sheet; the floor is the lean replay of the
//    printed pages on a PDF printer of the same settings (writing the file included), the PDF on tmpfs
//    and, once, on the temporary folder's disk (where the program's sync of the file waits for it).
// Reported time: the path itself. Calculate -> images: counter "floor_ms" the floor's median, "ratio" the
// path's median / the floor's median, and "sum_ratio" path / floor summed over the run (which holds the
// first calculation's one-time work; that has its own entry in bench/process_bench.cpp). Print: counter
// "floor_ms" the floor, "ratio" path / floor, both summed over the iterations of one run. Counter
// "fire_check_ms" is the fire check's own time. A last entry sets the fire check alone against the
// engine's calculation of the same design.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "app/main_window.h"
#include "app/startup.h"
#include "bench/lean_replay.h"
#include "bench/median.h"
#include "bench/program_windows.h"
#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "fire/fire_check.h"
#include "horizontal/horizontal_sheet.h"
#include "platform/application.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "sheet/calculation_view.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "sheet/result_window.h"
#include "vertical/vertical_sheet.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

void RunEngine() {
  TakeShownDesign();
  PrepareCalcInput();
  CalcCompositeSection();
  CalcVerticalChecks();
}

bool TypeInto(TEdit* edit, const std::string& text) {
  if (!edit->UserFocus()) return false;
  edit->SelectAll();
  return edit->UserType(text) && edit->Text() == text;
}

bool Choose(TComboBox* box, int index) { return box->ItemIndex() == index || box->UserSelect(index); }

// Shoring, three spans, a 1-m cantilever and the creep check, fire bars, printed with a title and page
// numbers at the foot: the vertical sheet takes two pages and the tall screen image.
bool EnterTwoPageDesign() {
  TForm1* f = Form1;
  f->Show();
  bool ok = f->RadioButton1->UserClick() && Choose(f->ComboBox4, 2) && Choose(f->ComboBox7, 1) &&
            f->SpeedButton1->UserClick() && f->RadioButton6->UserClick() && f->SpeedButton4->UserClick() &&
            f->RadioButton18->UserClick();
  if (ok && f->CheckBox1->Checked()) ok = f->CheckBox1->UserClick();
  ok = ok && TypeInto(f->Edit3, "130") && Choose(f->ComboBox1, 1) && f->CheckBox1->UserClick() &&
       Choose(f->ComboBox5, 0) && TypeInto(f->Edit1, "4000") && TypeInto(f->Edit2, "4000") &&
       TypeInto(f->Edit7, "1000") && Choose(f->ComboBox2, 7) && TypeInto(f->Edit4, "7500") &&
       TypeInto(f->Edit5, "2000") && TypeInto(f->Edit6, "0") && f->RadioButton7->UserClick() &&
       f->RadioButton13->UserClick();
  if (ok && f->BitBtn10->Caption() != "耐火補強筋-有 ") ok = f->BitBtn10->UserClick();
  ok = ok && f->GroupBox8->Enabled() && f->RadioButton14->UserClick();
  PrintTitle = "第三倉庫棟 増築";
  PageNumberPosition = 21;
  return ok;
}

enum class Design { kStartUp, kTwoPage };

bool Enter(Design d) { return d == Design::kStartUp || EnterTwoPageDesign(); }

// One sheet the calculate command draws, recorded as its screen image receives it, and the floor's
// image of it.
struct ScreenSheet {
  TImage* image;
  std::vector<CanvasRecord> records;
  QImage lean;
};

// The part of an image the sheet covers: its background fill, within the image.
QRect SheetArea(const ScreenSheet& sheet, const QImage& image) {
  for (const CanvasRecord& r : sheet.records)
    if (r.kind == CanvasRecord::FillRect) return QRect(r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1) & image.rect();
  return image.rect();
}

// How the design changes between calculations: its span lengthened by 10 mm each time, or a new random
// design each time (spans, slab thickness and the three loads drawn afresh from a fixed seed), as a
// user trying one design after another.
enum class Change { kGrowing, kRandom };

void NewDesign(Change change, int run, int span, std::mt19937& random) {
  if (change == Change::kGrowing) {
    Form1->Edit1->SetText(IntToStr(span + 10 * (run % 50)));
    return;
  }
  const auto pick = [&random](int low, int high, int step) {
    return low + step * std::uniform_int_distribution<int>(0, (high - low) / step)(random);
  };
  const int first = pick(1500, 4500, 10);
  Form1->Edit1->SetText(IntToStr(first));
  if (StrToInt(Form1->Edit2->Text()) > 0) Form1->Edit2->SetText(IntToStr(pick(1000, first, 10)));
  Form1->Edit3->SetText(IntToStr(pick(90, 200, 5)));
  const int live = pick(1000, 9000, 100);
  Form1->Edit4->SetText(IntToStr(live));
  Form1->Edit5->SetText(IntToStr(pick(0, std::min(3000, 20000 - live), 50)));
  Form1->Edit6->SetText(IntToStr(pick(0, 1500, 50)));
}

void CalculateToImages(benchmark::State& state, Design design, Change change = Change::kGrowing) {
  ProgramWindows windows;
  ScriptedUi ui;
  if (!Enter(design)) {
    state.SkipWithError("the design could not be entered");
    return;
  }
  Form1->CheckBox1->SetChecked(true);  // both sheets, as at start-up
  std::vector<double> floor, path;
  double fire = 0;
  bool checked = false;
  ScreenSheet vertical{Form3->Image1, {}, {}};
  ScreenSheet horizontal{Form3->Image3, {}, {}};
  LeanReplay lean(96);
  // A new design for every calculation, so that the figures on the sheet are new each time as they are
  // for a user who changes the design; the labels and units stay.
  const int span = StrToInt(Form1->Edit1->Text());
  std::mt19937 random(27);
  int run = 0;
  for (auto _ : state) {
    NewDesign(change, ++run, span, random);
    // The typed design painted on the main window, as it is long before the user clicks.
    Application->ProcessMessages();
    const auto t0 = Clock::now();
    if (!Form1->CheckInputs()) state.SkipWithError("the inputs were refused");
    {
      BusyPopup popup(Form1, "　計算中 ・・・");
      DrawCalculationSheets(RunEngine);
    }
    const auto t1 = Clock::now();
    RunFireCheck();
    fire += Seconds(t1, Clock::now());

    vertical.records = RecordScreenSheet(&TForm3::VerticalSheetTarget, &DrawVerticalSheet);
    horizontal.records = RecordScreenSheet(&TForm3::HorizontalSheetTarget, &DrawHorizontalSheet);
    for (ScreenSheet* sheet : {&vertical, &horizontal}) {
      const QImage& shown = *sheet->image->Bitmap();
      if (sheet->lean.size() != shown.size()) {
        sheet->lean = QImage(shown.size(), QImage::Format_RGB32);
        sheet->lean.fill(Qt::white);
      }
    }
    const auto t2 = Clock::now();
    for (ScreenSheet* sheet : {&vertical, &horizontal}) {
      QPainter p(&sheet->lean);
      lean.Play(p, sheet->records);
    }
    const auto t3 = Clock::now();
    if (!checked) {
      checked = true;
      for (ScreenSheet* sheet : {&vertical, &horizontal}) {
        const QImage& shown = *sheet->image->Bitmap();
        const QRect area = SheetArea(*sheet, shown);
        if (sheet->lean.copy(area) != shown.copy(area)) state.SkipWithError("the floor did not draw the program's pixels");
      }
    }

    state.SetIterationTime(Seconds(t0, t1));
    path.push_back(Seconds(t0, t1));
    floor.push_back(Seconds(t2, t3));
  }
  const double path_sum = std::accumulate(path.begin(), path.end(), 0.0);
  const double floor_sum = std::accumulate(floor.begin(), floor.end(), 0.0);
  state.counters["floor_ms"] = Median(floor) * 1000;
  state.counters["ratio"] = Median(floor) > 0 ? Median(path) / Median(floor) : 0;
  state.counters["sum_ratio"] = floor_sum > 0 ? path_sum / floor_sum : 0;
  state.counters["fire_check_ms"] = benchmark::Counter(fire * 1000, benchmark::Counter::kAvgIterations);
}

void BM_CalculateToSheetImages(benchmark::State& state) { CalculateToImages(state, Design::kStartUp); }
void BM_CalculateToSheetImagesTall(benchmark::State& state) { CalculateToImages(state, Design::kTwoPage); }
void BM_CalculateToSheetImagesRandom(benchmark::State& state) {
  CalculateToImages(state, Design::kStartUp, Change::kRandom);
}
void BM_CalculateToSheetImagesTallRandom(benchmark::State& state) {
  CalculateToImages(state, Design::kTwoPage, Change::kRandom);
}
BENCHMARK(BM_CalculateToSheetImages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_CalculateToSheetImagesTall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_CalculateToSheetImagesRandom)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_CalculateToSheetImagesTallRandom)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// The PDF printer of the floor: the settings the print command's printer has.
void SetUpFloorPrinter(QPrinter& printer, const QString& file) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setResolution(600);
  printer.setDocName(QString::fromStdString(Printer()->Title()));
  printer.setOutputFileName(file);
}

// Where the PDF goes: a folder on tmpfs, where the sync that makes sure the file reached the disk
// costs nothing (the program's own work), or the temporary folder's disk, where the sync waits for it.
enum class Folder { kTmpfs, kDisk };

enum class Sheet { kVertical, kHorizontal };

void PrintToPdf600(benchmark::State& state, Design design, bool fireAppendix, int expectedPages, Folder folder,
                   Sheet sheet = Sheet::kVertical) {
  ProgramWindows windows;
  ScriptedUi ui;
  if (!Enter(design)) {
    state.SkipWithError("the design could not be entered");
    return;
  }
  if (fireAppendix || sheet == Sheet::kHorizontal) Form1->CheckBox1->SetChecked(true);
  PrintWithFireAppendix = fireAppendix ? 1 : 0;
  QTemporaryDir out(folder == Folder::kTmpfs ? "/dev/shm/kz_bench_print-XXXXXX" : QDir::tempPath() + "/kz_bench_print-XXXXXX");
  const std::string pdf = out.filePath("sheet.pdf").toStdString();
  TPrinter* printer = Printer();
  QPrinter floor_printer(QPrinter::HighResolution);
  SetUpFloorPrinter(floor_printer, out.filePath("floor.pdf"));
  const int span = StrToInt(Form1->Edit1->Text());
  int run = 0;
  double floor = 0;
  double path = 0;
  double fire = 0;
  for (auto _ : state) {
    // A new span each time, as in the calculate benchmark: new figures on the paper.
    Form1->Edit1->SetText(IntToStr(span + 10 * (++run % 50)));
    RunEngine();
    if (sheet == Sheet::kHorizontal) SetVerticalSheetTexts();  // as after the calculation shown first
    printer->SetResolution(600);
    printer->SetPdfOutput(pdf);
    const auto t0 = Clock::now();
    RunFireCheck();
    fire += Seconds(t0, Clock::now());
    PageCounter = 1;
    PreparePrintLayoutFlags();
    SheetOutputMode = 2;
    if (sheet == Sheet::kVertical)
      DrawVerticalSheet(Form3->VerticalSheetTarget());
    else
      DrawHorizontalSheet(Form3->HorizontalSheetTarget());
    SheetOutputMode = 0;
    const auto t1 = Clock::now();
    if (printer->PageNumber() != expectedPages) state.SkipWithError("the sheet did not take the expected pages");

    std::vector<std::vector<CanvasRecord>> pages;
    for (const auto& page : printer->Pages()) pages.push_back(page->records);
    const auto t2 = Clock::now();
    {
      QPainter p(&floor_printer);
      LeanReplay lean(600);
      for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) floor_printer.newPage();
        lean.Play(p, pages[i]);
      }
    }
    const auto t3 = Clock::now();

    state.SetIterationTime(Seconds(t0, t1));
    path += Seconds(t0, t1);
    floor += Seconds(t2, t3);
  }
  state.counters["floor_ms"] = benchmark::Counter(floor * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = floor > 0 ? path / floor : 0;
  state.counters["fire_check_ms"] = benchmark::Counter(fire * 1000, benchmark::Counter::kAvgIterations);
  state.SetLabel(folder == Folder::kTmpfs ? "tmpfs" : "disk");
}

void BM_PrintOnePageToPdf600(benchmark::State& state) { PrintToPdf600(state, Design::kStartUp, false, 1, Folder::kTmpfs); }
void BM_PrintTwoPagesToPdf600(benchmark::State& state) { PrintToPdf600(state, Design::kTwoPage, false, 2, Folder::kTmpfs); }
void BM_PrintWithFireAppendixToPdf600(benchmark::State& state) {
  PrintToPdf600(state, Design::kStartUp, true, 1, Folder::kTmpfs);
}
void BM_PrintHorizontalToPdf600(benchmark::State& state) {
  PrintToPdf600(state, Design::kStartUp, false, 1, Folder::kTmpfs, Sheet::kHorizontal);
}
void BM_PrintOnePageToPdf600OnDisk(benchmark::State& state) { PrintToPdf600(state, Design::kStartUp, false, 1, Folder::kDisk); }
BENCHMARK(BM_PrintOnePageToPdf600)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PrintTwoPagesToPdf600)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PrintWithFireAppendixToPdf600)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PrintHorizontalToPdf600)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PrintOnePageToPdf600OnDisk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The fire check alone on a design with the horizontal-load check on, against the engine's calculation
// of the same design; counter "engine_ms" the calculation, "ratio" check / calculation.
void BM_FireCheckAfterCalculation(benchmark::State& state) {
  ProgramWindows windows;
  ScriptedUi ui;
  Form1->CheckBox1->SetChecked(true);
  double engine = 0;
  double fire = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    RunEngine();
    const auto t1 = Clock::now();
    RunFireCheck();
    const auto t2 = Clock::now();
    state.SetIterationTime(Seconds(t1, t2));
    engine += Seconds(t0, t1);
    fire += Seconds(t1, t2);
  }
  state.counters["engine_ms"] = benchmark::Counter(engine * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = engine > 0 ? fire / engine : 0;
}
BENCHMARK(BM_FireCheckAfterCalculation)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
