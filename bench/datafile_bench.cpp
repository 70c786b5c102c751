// Saving one design to a data file and reading it back, with the in-memory part alone beside it so
// that the share of the disk work shows as a ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "bench/program_windows.h"
#include "datafile/data_format.h"
#include "datafile/file_identity.h"
#include "datafile/file_window.h"
#include "datafile/text_file.h"
#include "engine/input_data.h"
#include "platform/application.h"

namespace {

CInputData BusyRecord() {
  CInputData d;
  d.DeckType = 32;
  d.PrintTitle = "第２工区　屋上スラブ";
  d.PrintRemarks = 1;
  for (int r = 0; r < CInputData::kRemarkCount; ++r) d.Remarks[r] = "備考の行 " + std::to_string(r) + " ｶﾅ";
  for (int k = 1; k < CInputData::kStiffnessCount; ++k) d.StiffnessRatioX[k] = 1.0 + k / 7.0;
  return d;
}

void BM_DataFileSaveAndReadBack(benchmark::State& state) {
  const CInputData record = BusyRecord();
  const std::string path = (std::filesystem::temp_directory_path() / "kz_bench.kd10").string();
  std::vector<std::string> lines;
  for (auto _ : state) {
    WriteInputData(record, lines);
    WriteDataFileText(path, lines);
    CInputData read;
    benchmark::DoNotOptimize(ReadInputData(read, ReadDataFileText(path), path));
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_DataFileSaveAndReadBack)->Unit(benchmark::kMicrosecond);

void BM_DataFileFormatInMemory(benchmark::State& state) {
  const CInputData record = BusyRecord();
  std::vector<std::string> lines;
  for (auto _ : state) {
    WriteInputData(record, lines);
    CInputData read;
    benchmark::DoNotOptimize(ReadInputData(read, lines, "/bench/design.kd10"));
  }
}
BENCHMARK(BM_DataFileFormatInMemory)->Unit(benchmark::kMicrosecond);

// The commands as the user runs them, with every window the program's start-up makes (the help and
// figure windows hidden, as after start-up): the screen saved to the current file, then that file loaded
// back onto the screen; beside them the floor of the same work: the screen's record formatted, written
// (new file, sync, rename), read and parsed. Reported time: the commands (wall clock); counter
// "floor_us" the floor, "ratio" commands / floor. On tmpfs (/dev/shm) the sync costs nothing and the
// figure is the program's own work; on the temporary folder's disk the sync's latency is added to both.
void SaveAndLoadCommands(benchmark::State& state, const std::string& folder) {
  ProgramWindows windows;
  ScriptedUi ui;
  Form1->Show();
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/kz_bench_commands.kd10";
  const std::string floor_path = folder + "/kz_bench_floor.kd10";
  CInputData record;
  Form1->GetInputData(record);
  std::vector<std::string> lines;
  double commands = 0;
  double floor = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    Form1->SaveData(path);
    Form1->LoadData();
    const auto t1 = std::chrono::steady_clock::now();
    WriteInputData(record, lines);
    WriteDataFileText(floor_path, lines);
    CInputData read;
    benchmark::DoNotOptimize(ReadInputData(read, ReadDataFileText(floor_path), floor_path));
    const auto t2 = std::chrono::steady_clock::now();
    const double c = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(c);
    commands += c;
    floor += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["floor_us"] = benchmark::Counter(floor * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = floor > 0 ? commands / floor : 0;
  state.SetLabel(folder);
  benchmark::DoNotOptimize(DataFileVersion);
  std::filesystem::remove(path);
  std::filesystem::remove(floor_path);
}

void BM_SaveAndLoadCommandsTmpfs(benchmark::State& state) { SaveAndLoadCommands(state, "/dev/shm/kz_bench_datafile"); }
void BM_SaveAndLoadCommandsDisk(benchmark::State& state) {
  SaveAndLoadCommands(state, (std::filesystem::temp_directory_path() / "kz_bench_datafile").string());
}
BENCHMARK(BM_SaveAndLoadCommandsTmpfs)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_SaveAndLoadCommandsDisk)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
