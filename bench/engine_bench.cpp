// One full calculation on the start screen (reading the main window's controls, section properties,
// vertical and horizontal values), beside the same work on conditions already converted, so that the
// share of reading the screen shows as a ratio.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/main_window.h"
#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "platform/application.h"

namespace {

// The main window as the program starts it, made once (start-up includes the one-second splash).
TForm1* StartScreen() {
  static TForm1* form = [] {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("kz_engine_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    InitApplication();
    static ScriptedUi ui;  // the first-start notice and any box answer at once
    Application->CreateForm(Form1);
    Form1->Show();
    return Form1;
  }();
  return form;
}

void BM_EngineCalculationFromScreen(benchmark::State& state) {
  StartScreen();
  for (auto _ : state) {
    TakeShownDesign();
    PrepareCalcInput();
    CalcCompositeSection();
    CalcVerticalChecks();
    benchmark::DoNotOptimize(InterfaceShearFlow);
  }
}
BENCHMARK(BM_EngineCalculationFromScreen);

void BM_EngineCalculationFromConvertedConditions(benchmark::State& state) {
  StartScreen();
  const TCalcConditions conditions = ReadCalcConditions(ShownDesignOf(*Form1));
  for (auto _ : state) {
    PrepareCalcInputFrom(conditions);
    CalcCompositeSection();
    CalcVerticalChecks();
    benchmark::DoNotOptimize(InterfaceShearFlow);
  }
}
BENCHMARK(BM_EngineCalculationFromConvertedConditions);

void BM_EngineReadScreenOnly(benchmark::State& state) {
  StartScreen();
  for (auto _ : state) {
    TCalcConditions c = ReadCalcConditions(ShownDesignOf(*Form1));
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_EngineReadScreenOnly);

}  // namespace
