// The program as a user starts it, in a process of its own for every run: the start-up to the main
// window shown, and the calculate command run first after start-up against later runs of it.
//
// The benchmark program starts itself with "--kz-program": that process runs the program's own entry
// (RunKzCheck) on the offscreen platform, with a watcher hooked into the application object that notes
// when the main window first paints, lets the program sit idle for a moment as a user reading the
// screen would, then clicks 計算 and waits until the result window has painted, closes it, lengthens
// the span (new figures on the next sheet) and does so again. It writes its figures to its standard output and ends.
//
// Reported: BM_StartupWholeProcess the time from starting the process to the main window's first paint,
// less the splash box's fixed one-second wait; BM_FirstCalculation the first calculate command after
// start-up, counter "later_ms" the median of the later ones, "ratio" first / later.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/startup.h"
#include "bench/median.h"
#include "bench/program_home.h"
#include "platform/application.h"
#include "platform/os.h"
#include "platform/text.h"
#include "sheet/result_window.h"

int RunProgramForBenchmark(int argc, char** argv);

namespace {

constexpr double kSplashWaitMs = 1000;
constexpr int kCalculations = 6;
constexpr int kIdleBeforeClickMs = 400;

double MonotonicMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool IsMainWindow(QObject* o) {
  auto* w = qobject_cast<QWidget*>(o);
  return w != nullptr && w->isWindow() && Form1 != nullptr && w->windowTitle().startsWith("KZ check ver.");
}

// Watches the program from inside its process.
class Watcher : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (shown_ms_ == 0 && e->type() == QEvent::Paint && IsMainWindow(o)) {
      shown_ms_ = MonotonicMs();
      QTimer::singleShot(kIdleBeforeClickMs, this, [this] { Calculate(); });
    }
    if (waiting_for_sheet_ && e->type() == QEvent::Paint && Form3 != nullptr && Form3->Visible()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w != nullptr && w->window()->windowTitle().contains("計算結果")) waiting_for_sheet_ = false;
    }
    return false;
  }

 private:
  void Calculate() {
    waiting_for_sheet_ = true;
    const double t0 = MonotonicMs();
    if (!Form1->BitBtn1->UserClick()) Fail("the calculate button did not take the click");
    QElapsedTimer limit;
    limit.start();
    while (waiting_for_sheet_ && limit.elapsed() < 5000) Application->ProcessMessages();
    if (waiting_for_sheet_) Fail("the result window did not paint");
    runs_.push_back(MonotonicMs() - t0);
    Form3->SpeedButton3->UserClick();
    // The next calculation with a longer span, as a user trying the design again: new figures.
    Form1->Edit1->SetText(IntToStr(StrToInt(Form1->Edit1->Text()) + 10));
    if (static_cast<int>(runs_.size()) < kCalculations) {
      QTimer::singleShot(50, this, [this] { Calculate(); });
      return;
    }
    std::printf("shown_ms=%.3f", shown_ms_);
    for (double r : runs_) std::printf(" calc_ms=%.3f", r);
    std::printf("\n");
    std::fflush(stdout);
    std::_Exit(0);
  }
  [[noreturn]] static void Fail(const char* why) {
    std::printf("error=%s\n", why);
    std::fflush(stdout);
    std::_Exit(2);
  }

  double shown_ms_ = 0;
  bool waiting_for_sheet_ = false;
  std::vector<double> runs_;
};

void InstallWatcher() { QCoreApplication::instance()->installEventFilter(new Watcher); }

struct Run {
  double startup_ms = 0;
  std::vector<double> calc_ms;
  std::string error;
};

Run RunProgramOnce() {
  Run run;
  const ProgramHome home;
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_DATA_HOME", QString::fromStdString(home.Data()));
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(home.Runtime()));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const double start = MonotonicMs();
  p.start(QCoreApplication::applicationFilePath(), {"--kz-program"});
  if (!p.waitForFinished(60000)) {
    p.kill();
    run.error = "the program did not finish";
    return run;
  }
  const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  for (const QString& field : out.split(' ', Qt::SkipEmptyParts)) {
    const QString key = field.section('=', 0, 0), value = field.section('=', 1);
    if (key == "shown_ms") run.startup_ms = value.toDouble() - start - kSplashWaitMs;
    if (key == "calc_ms") run.calc_ms.push_back(value.toDouble());
    if (key == "error") run.error = value.toStdString();
  }
  if (run.error.empty() && run.calc_ms.size() != static_cast<size_t>(kCalculations)) run.error = "no figures: " + out.toStdString();
  return run;
}

void BM_StartupWholeProcess(benchmark::State& state) {
  for (auto _ : state) {
    const Run run = RunProgramOnce();
    if (!run.error.empty()) {
      state.SkipWithError(run.error.c_str());
      return;
    }
    state.SetIterationTime(std::max(0.0, run.startup_ms) / 1e3);
  }
}
BENCHMARK(BM_StartupWholeProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FirstCalculation(benchmark::State& state) {
  double first = 0;
  double later = 0;
  for (auto _ : state) {
    const Run run = RunProgramOnce();
    if (!run.error.empty()) {
      state.SkipWithError(run.error.c_str());
      return;
    }
    state.SetIterationTime(run.calc_ms[0] / 1e3);
    first += run.calc_ms[0];
    later += Median(std::vector<double>(run.calc_ms.begin() + 1, run.calc_ms.end()));
  }
  state.counters["later_ms"] = benchmark::Counter(later, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = later > 0 ? first / later : 0;
}
BENCHMARK(BM_FirstCalculation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The program's entry with the watcher hooked in as the application object is made.
int RunProgramForBenchmark(int argc, char** argv) {
  qAddPreRoutine(InstallWatcher);
  return RunKzCheck(argc, argv);
}
