// The real program (build/kzcheck) as a user runs it, on an X server of its own (Xvfb), each figure
// beside its floor measured the same way in the same run, program and floor taking turns:
//
// BM_RealStartupPainted   From starting the process to the main window painted, less the splash box's
//                         fixed one-second wait; floor: Qt's smallest window (one QWidget) started and
//                         painted. Counters floor_ms (median) and ratio (median / floor median).
// BM_RealClickPainted     A real click (XTest) on 計算 to the result window painted: the first click
//                         after start-up and later ones, each with a longer span (new figures); floor:
//                         a click that shows an image of the result window's size, prepared
//                         beforehand, in a new window. Time: the later clicks' median; counters
//                         first_ms, floor_first_ms, floor_ms (later), ratio and first_ratio.
//
// Every run starts the program afresh with an empty data folder holding the first-start marker (no
// notice) and a private runtime folder, on a session message bus of the benchmark's own, as a desktop
// session has one (counter session_bus: 1 when it could be started). Without a bus, the toolkit's
// accessibility support tries to launch one at the first text a program shows, forking the whole
// process: a cost of a bare X server that a user at a desktop does not meet. The timing is done by bench/x/x_watch.cpp, which says how a
// paint is observed. Run on the benchmark cores, e.g.
//   taskset -c 6,7 build/bench/kzcheck_bench --benchmark_filter=Real
// KZ_REAL_PROGRAM=path/to/kzcheck times another build of the program (an older one, say) instead;
// KZ_BENCH_NO_SESSION_BUS=1 runs on the bare X server, with no session bus.
#include <benchmark/benchmark.h>

#if defined(KZ_X_WATCH) && defined(KZ_FLOOR_WINDOW) && defined(KZ_PROGRAM)


#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/median.h"
#include "bench/program_home.h"
#include "platform/os.h"

namespace {

constexpr double kSplashWaitMs = 1000;
constexpr int kClicks = 6;
// The main window's 計算 button and its design-span field, in the window's coordinates.
constexpr const char* kCalculatePoint = "733,23";
constexpr const char* kSpanFieldPoint = "333,163";
// The result window's size, for the floor's image.
constexpr const char* kResultWidth = "589";
constexpr const char* kResultHeight = "699";

// An X server of its own for the length of one benchmark.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-br", "-nolisten", "tcp",
             "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char number[32] = {};
    const ssize_t n = read(fds[0], number, sizeof number - 1);
    close(fds[0]);
    if (n > 0) name_ = ":" + std::string(number, strcspn(number, "\n"));
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// A session message bus for the length of one benchmark; address() is empty when none could be
// started.
class SessionBus {
 public:
  SessionBus() {
    const char* bare = std::getenv("KZ_BENCH_NO_SESSION_BUS");
    if (bare != nullptr && *bare != '\0') return;
    FILE* out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
    if (out == nullptr) return;
    char line[512];
    std::string address, pid;
    if (std::fgets(line, sizeof line, out) != nullptr) address.assign(line, strcspn(line, "\n"));
    if (std::fgets(line, sizeof line, out) != nullptr) pid.assign(line, strcspn(line, "\n"));
    pclose(out);
    pid_ = std::atoi(pid.c_str());
    if (pid_ > 0 && !address.empty()) address_ = address;
  }
  ~SessionBus() {
    if (pid_ > 0) kill(pid_, SIGTERM);
  }
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;
  const std::string& address() const { return address_; }

 private:
  pid_t pid_ = -1;
  std::string address_;
};

struct Figures {
  double painted_ms = 0;
  std::vector<double> click_ms;
  std::string error;
};

// Runs the watcher over one program start, in a fresh data folder; parses what it prints.
Figures Watch(const std::string& display, const std::string& bus, const std::vector<std::string>& arguments) {
  Figures figures;
  const ProgramHome home;
  std::string command = "DISPLAY=" + display + " QT_QPA_PLATFORM=xcb XDG_DATA_HOME='" + home.Data() +
                        "' XDG_RUNTIME_DIR='" + home.Runtime() + "' ";
  if (!bus.empty()) command += "DBUS_SESSION_BUS_ADDRESS='" + bus + "' ";
  command += "'" + std::string(KZ_X_WATCH) + "'";
  for (const std::string& a : arguments) command += " '" + a + "'";
  command += " 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) {
    figures.error = "the watcher did not start";
    return figures;
  }
  std::string line;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, out) != nullptr) line += buffer;
  pclose(out);
  const size_t error_at = line.find("error=");
  if (error_at != std::string::npos) {
    figures.error = line.substr(error_at + 6);
    while (!figures.error.empty() && figures.error.back() == '\n') figures.error.pop_back();
    line.erase(error_at);
  }
  size_t at = 0;
  while (at < line.size()) {
    const size_t end = line.find_first_of(" \n", at);
    const std::string field = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? line.size() : end + 1;
    const size_t eq = field.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = field.substr(0, eq), value = field.substr(eq + 1);
    if (key == "painted_ms") figures.painted_ms = std::atof(value.c_str());
    if (key == "click_ms") figures.click_ms.push_back(std::atof(value.c_str()));
  }
  if (figures.error.empty() && figures.painted_ms <= 0) figures.error = "no figures: " + line;
  return figures;
}

// The program timed: this build's, or the one KZ_REAL_PROGRAM names.
std::string Program() {
  const char* other = std::getenv("KZ_REAL_PROGRAM");
  return other != nullptr && *other != '\0' ? std::string(other) : std::string(KZ_PROGRAM);
}

// A run whose program could not reach the display, or ended early, is run once more.
Figures WatchRetried(const std::string& display, const std::string& bus, const std::vector<std::string>& arguments) {
  Figures figures = Watch(display, bus, arguments);
  if (!figures.error.empty()) figures = Watch(display, bus, arguments);
  return figures;
}

void BM_RealStartupPainted(benchmark::State& state) {
  const VirtualDisplay display;
  if (display.name().empty()) {
    state.SkipWithError("no virtual display (Xvfb)");
    return;
  }
  const SessionBus bus;
  std::vector<double> program, floor;
  // The first start after a build fills the caches; not counted.
  (void)Watch(display.name(), bus.address(), {"--main", "KZ check ver.", "--", Program()});
  (void)Watch(display.name(), bus.address(), {"--main", "Floor window", "--", KZ_FLOOR_WINDOW});
  for (auto _ : state) {
    const Figures p = WatchRetried(display.name(), bus.address(), {"--main", "KZ check ver.", "--", Program()});
    const Figures f = WatchRetried(display.name(), bus.address(), {"--main", "Floor window", "--", KZ_FLOOR_WINDOW});
    if (!p.error.empty() || !f.error.empty()) {
      state.SkipWithError((p.error + " " + f.error).c_str());
      return;
    }
    program.push_back(p.painted_ms - kSplashWaitMs);
    floor.push_back(f.painted_ms);
    state.SetIterationTime(std::max(0.0, program.back()) / 1e3);
  }
  state.counters["median_ms"] = Median(program);
  state.counters["floor_ms"] = Median(floor);
  state.counters["ratio"] = Median(program) / Median(floor);
  state.counters["session_bus"] = bus.address().empty() ? 0 : 1;
}
BENCHMARK(BM_RealStartupPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_RealClickPainted(benchmark::State& state) {
  const VirtualDisplay display;
  if (display.name().empty()) {
    state.SkipWithError("no virtual display (Xvfb)");
    return;
  }
  const SessionBus bus;
  const std::string clicks = std::to_string(kClicks);
  std::vector<double> first, later, floor_first, floor_later;
  for (auto _ : state) {
    const Figures p = WatchRetried(display.name(), bus.address(), {"--main", "KZ check ver.", "--click", kCalculatePoint, "--result",
                                             "計算結果", "--clicks", clicks, "--edit", kSpanFieldPoint, "--value",
                                             "2500", "--step", "10", "--", Program()});
    const Figures f = WatchRetried(display.name(), bus.address(), {"--main", "Floor window", "--click", "100,50", "--result",
                                             "Floor result", "--clicks", clicks, "--", KZ_FLOOR_WINDOW, "--image",
                                             kResultWidth, kResultHeight});
    if (!p.error.empty() || !f.error.empty() || p.click_ms.size() != static_cast<size_t>(kClicks) ||
        f.click_ms.size() != static_cast<size_t>(kClicks)) {
      state.SkipWithError(("clicks not all timed: " + p.error + " " + f.error).c_str());
      return;
    }
    first.push_back(p.click_ms[0]);
    floor_first.push_back(f.click_ms[0]);
    for (size_t i = 1; i < p.click_ms.size(); ++i) later.push_back(p.click_ms[i]);
    for (size_t i = 1; i < f.click_ms.size(); ++i) floor_later.push_back(f.click_ms[i]);
    state.SetIterationTime(Median(std::vector<double>(p.click_ms.begin() + 1, p.click_ms.end())) / 1e3);
  }
  state.counters["median_ms"] = Median(later);
  state.counters["floor_ms"] = Median(floor_later);
  state.counters["ratio"] = Median(later) / Median(floor_later);
  state.counters["first_ms"] = Median(first);
  state.counters["floor_first_ms"] = Median(floor_first);
  state.counters["first_ratio"] = Median(first) / Median(floor_first);
  state.counters["session_bus"] = bus.address().empty() ? 0 : 1;
}
BENCHMARK(BM_RealClickPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

#endif
