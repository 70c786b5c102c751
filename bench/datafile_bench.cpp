// Saving one design to a data file and reading it back, with the in-memory part alone beside it so
// that the share of the disk work shows as a ratio.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/input_data.h"
#include "datafile/data_format.h"
#include "datafile/file_identity.h"
#include "datafile/form6.h"
#include "datafile/text_file.h"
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

// The main window as after start-up (made here unless another benchmark already made it) and the
// file window beside it.
bool StartScreen() {
  static const bool ready = [] {
    if (Form1 == nullptr) {
      const std::string home = (std::filesystem::temp_directory_path() / "kz_bench_datafile_home").string();
      std::filesystem::create_directories(home);
      ::setenv("XDG_DATA_HOME", home.c_str(), 1);
      InitApplication();
      static ScriptedUi ui;  // the first-start notice closes at once
      Application->CreateForm(Form1);
      Form1->Show();
    }
    if (Form6 == nullptr) Form6 = MakeForm<TForm6>();
    return Form1 != nullptr;
  }();
  return ready;
}

// The commands as the user runs them: the screen saved to the current file, then that file loaded.
void BM_DataFileSaveAndLoadCommands(benchmark::State& state) {
  if (!StartScreen()) {
    state.SkipWithError("no main window");
    return;
  }
  const std::string path = (std::filesystem::temp_directory_path() / "kz_bench_commands.kd10").string();
  for (auto _ : state) {
    Form1->SaveData(path);
    Form1->LoadData();
  }
  benchmark::DoNotOptimize(DataFileVersion);
  std::filesystem::remove(path);
}
BENCHMARK(BM_DataFileSaveAndLoadCommands)->Unit(benchmark::kMicrosecond);

}  // namespace
