// The sheet's two heavy paths, each against replaying its own recorded drawing calls onto the same
// device (the cost of the device alone):
//  - the calculate command from the click to the drawn image: input checks, busy popup, engine, and
//    the vertical sheet on the result window's image (showing the window is not counted);
//  - printing the vertical sheet to a PDF file at 600 dpi;
//  - the horizontal sheet drawn on the result window's second image, and printed to a PDF at 600 dpi.
// Reported time: the path itself; counter "replay_ms" the replay, "ratio" path / replay.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/form1.h"
#include "app/startup.h"
#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "platform/application.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "sheet/calculation_view.h"
#include "sheet/form3.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/sheets.h"
#include "vertical/vertical_sheet.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The program's windows for one benchmark, with a first-start marker already in place.
class ProgramWindows {
 public:
  ProgramWindows() {
    setenv("XDG_DATA_HOME", data_home_.path().toUtf8().constData(), 1);
    const std::string folder = data_home_.path().toStdString() + "/Zelmo_DeckPlate";
    ForceDirectories(folder);
    WriteMarkerValue(folder + "/kzcheck_type10.dat", 301);
    InitApplication();
    CreateProgramWindows();
    Form1->FirstShowDone = 1;
  }
  ~ProgramWindows() {
    DestroyProgramWindows();
    Application->OnIdle = nullptr;
    Application->OnHint = nullptr;
    unsetenv("XDG_DATA_HOME");
  }

 private:
  QTemporaryDir data_home_;
};

void RunEngine() {
  PrepareCalcInput();
  CalcCompositeSection();
  CalcVerticalChecks();
}

void BM_SheetCalculateToImage(benchmark::State& state) {
  ProgramWindows windows;
  ScriptedUi ui;
  double replay = 0;
  double path = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    if (!Form1->CheckInputs()) state.SkipWithError("the inputs were refused");
    {
      BusyPopup popup(Form1, "　計算中 ・・・");
      DrawCalculationSheets(RunEngine);
    }
    const auto t1 = Clock::now();

    // The same drawing recorded, then replayed onto the image's own device.
    RecorderDevice* recorder = nullptr;
    auto canvas = MakeRecorderCanvas(72, 96, &recorder);
    SheetOutputMode = 1;
    DrawVerticalSheet(Form3->VerticalSheetTarget(canvas.get()));
    SheetOutputMode = 0;
    CanvasDevice& image = Form3->Image1->Canvas()->Device();
    const auto t2 = Clock::now();
    recorder->ReplayOnto(image);
    const auto t3 = Clock::now();

    state.SetIterationTime(Seconds(t0, t1));
    path += Seconds(t0, t1);
    replay += Seconds(t2, t3);
  }
  state.counters["replay_ms"] = benchmark::Counter(replay * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = replay > 0 ? path / replay : 0;
}
BENCHMARK(BM_SheetCalculateToImage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SheetPrintToPdf600(benchmark::State& state) {
  ProgramWindows windows;
  ScriptedUi ui;
  RunEngine();
  QTemporaryDir out;
  const std::string pdf = out.filePath("sheet.pdf").toStdString();
  TPrinter* printer = Printer();
  double replay = 0;
  double path = 0;
  for (auto _ : state) {
    printer->SetResolution(600);
    printer->SetPdfOutput(pdf);
    const auto t0 = Clock::now();
    PageCounter = 1;
    PreparePrintLayoutFlags();
    SheetOutputMode = 2;
    DrawVerticalSheet(Form3->VerticalSheetTarget());
    SheetOutputMode = 0;
    const auto t1 = Clock::now();

    // The pages just printed, replayed onto the printer as a new document of the same file.
    std::vector<std::vector<CanvasRecord>> pages;
    for (const auto& page : printer->Pages()) pages.push_back(page->records);
    const auto t2 = Clock::now();
    printer->BeginDoc();
    for (size_t i = 0; i < pages.size(); ++i) {
      if (i > 0) printer->NewPage();
      RecorderDevice copy(600, 600);
      copy.records = pages[i];
      copy.ReplayOnto(printer->Canvas()->Device());
    }
    printer->EndDoc();
    const auto t3 = Clock::now();

    state.SetIterationTime(Seconds(t0, t1));
    path += Seconds(t0, t1);
    replay += Seconds(t2, t3);
  }
  state.counters["replay_ms"] = benchmark::Counter(replay * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = replay > 0 ? path / replay : 0;
}
BENCHMARK(BM_SheetPrintToPdf600)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The horizontal sheet of the start-up design (horizontal check on, headed studs, rigid floor) drawn on
// the image it is shown on.
void BM_HorizontalSheetOnScreen(benchmark::State& state) {
  ProgramWindows windows;
  ScriptedUi ui;
  RunEngine();
  SetVerticalSheetTexts();
  double replay = 0;
  double path = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    SheetOutputMode = 1;
    DrawHorizontalSheet(Form3->HorizontalSheetTarget());
    SheetOutputMode = 0;
    const auto t1 = Clock::now();

    RecorderDevice* recorder = nullptr;
    auto canvas = MakeRecorderCanvas(72, 96, &recorder);
    SheetOutputMode = 1;
    DrawHorizontalSheet(Form3->HorizontalSheetTarget(canvas.get()));
    SheetOutputMode = 0;
    CanvasDevice& image = Form3->Image3->Canvas()->Device();
    const auto t2 = Clock::now();
    recorder->ReplayOnto(image);
    const auto t3 = Clock::now();

    state.SetIterationTime(Seconds(t0, t1));
    path += Seconds(t0, t1);
    replay += Seconds(t2, t3);
  }
  state.counters["replay_ms"] = benchmark::Counter(replay * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = replay > 0 ? path / replay : 0;
}
BENCHMARK(BM_HorizontalSheetOnScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_HorizontalSheetPrintToPdf600(benchmark::State& state) {
  ProgramWindows windows;
  ScriptedUi ui;
  RunEngine();
  SetVerticalSheetTexts();
  QTemporaryDir out;
  const std::string pdf = out.filePath("horizontal.pdf").toStdString();
  TPrinter* printer = Printer();
  double replay = 0;
  double path = 0;
  for (auto _ : state) {
    printer->SetResolution(600);
    printer->SetPdfOutput(pdf);
    const auto t0 = Clock::now();
    PageCounter = 1;
    PreparePrintLayoutFlags();
    SheetOutputMode = 2;
    DrawHorizontalSheet(Form3->HorizontalSheetTarget());
    SheetOutputMode = 0;
    const auto t1 = Clock::now();

    std::vector<std::vector<CanvasRecord>> pages;
    for (const auto& page : printer->Pages()) pages.push_back(page->records);
    const auto t2 = Clock::now();
    printer->BeginDoc();
    for (size_t i = 0; i < pages.size(); ++i) {
      if (i > 0) printer->NewPage();
      RecorderDevice copy(600, 600);
      copy.records = pages[i];
      copy.ReplayOnto(printer->Canvas()->Device());
    }
    printer->EndDoc();
    const auto t3 = Clock::now();

    state.SetIterationTime(Seconds(t0, t1));
    path += Seconds(t0, t1);
    replay += Seconds(t2, t3);
  }
  state.counters["replay_ms"] = benchmark::Counter(replay * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = replay > 0 ? path / replay : 0;
}
BENCHMARK(BM_HorizontalSheetPrintToPdf600)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
