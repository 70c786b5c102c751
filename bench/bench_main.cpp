// Benchmark entry point: the benchmarks run inside one QApplication on the offscreen platform; with
// "--kz-program" the process is the program itself instead (bench/process_bench.cpp).
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>

#include "platform/fonts.h"

int RunProgramForBenchmark(int argc, char** argv);

int main(int argc, char** argv) {
  // The program itself, as bench/process_bench.cpp starts it.
  if (argc > 1 && std::strcmp(argv[1], "--kz-program") == 0) return RunProgramForBenchmark(1, argv);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
