// Start-up to the main window shown: the windows made in their order, the start-up work of the main
// window and the first idle moment that shows it. The splash box waits a fixed second during the
// start-up work; that second is taken off the measured time (the wait processes window messages, so
// work done inside it, such as painting the splash, is not counted).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>

#include "app/main_window.h"
#include "app/startup.h"
#include "bench/program_home.h"
#include "platform/application.h"
#include "platform/os.h"
#include "platform/screen.h"

namespace {

constexpr double kSplashWaitSeconds = 1.0;

void BM_StartupToMainWindowShown(benchmark::State& state) {
  QTemporaryDir data_home;
  setenv("XDG_DATA_HOME", data_home.path().toUtf8().constData(), 1);
  // The marker of an earlier start: no notice.
  WriteEarlierStartMarker(data_home.path().toStdString());
  InitApplication();
  Screen->SetSize(1280, 1024);
  SetCommandLineForTesting({});

  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    CreateProgramWindows();
    auto installed = Application->OnIdle;
    Application->OnIdle = [installed](TObject* sender, bool& done) {
      auto handler = installed;
      handler(sender, done);
      Application->Terminate();
    };
    Application->ClearTerminated();
    Application->Run();
    const auto end = std::chrono::steady_clock::now();
    if (Form1 == nullptr || !Form1->Visible()) state.SkipWithError("the main window was not shown");
    const double seconds = std::chrono::duration<double>(end - begin).count() - kSplashWaitSeconds;
    state.SetIterationTime(seconds > 0 ? seconds : 0);

    DestroyProgramWindows();
    Application->OnIdle = nullptr;
    Application->OnHint = nullptr;
    Application->ClearTerminated();
  }
  Screen->ResetSize();
  unsetenv("XDG_DATA_HOME");
}
BENCHMARK(BM_StartupToMainWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
