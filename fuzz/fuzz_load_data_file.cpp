// Fuzzing the whole load of a data file as the program does it: bytes on disk, the reader, the applier
// that writes the values into the main window's controls and runs their handlers, and then the
// calculate command's checks and the engine on whatever was applied. A file is outside input: any
// bytes must end in a loaded design or in one message, never in a crash, an out-of-range index or an
// overflow (the sanitizers watch), and a refused file leaves the current file as it was.
#include <unistd.h>

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/main_window.h"
#include "app/startup.h"
#include "datafile/file_identity.h"
#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "platform/application.h"
#include "platform/os.h"

namespace {

std::string g_folder;
// Both live until the process ends: the fuzzer exits without tearing the windows down.
ScriptedUi* g_script = nullptr;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  char pattern[] = "/tmp/kz_fuzz_load_XXXXXX";
  const char* folder = mkdtemp(pattern);
  if (folder == nullptr) std::abort();
  g_folder = folder;
  // A private data folder with the first-start marker, so that no notice is shown.
  setenv("XDG_DATA_HOME", g_folder.c_str(), 1);
  ForceDirectories(g_folder + "/Zelmo_DeckPlate");
  WriteMarkerValue(g_folder + "/Zelmo_DeckPlate/kzcheck_type10.dat", 301);
  new QApplication(*argc, *argv);
  InitApplication();
  g_script = new ScriptedUi;  // every box answered, none blocks
  CreateProgramWindows();
  Form1->Show();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bool legacyName = size > 0 && (data[0] & 1) != 0;
  const std::string path = g_folder + (legacyName ? "/fuzz.kdt" : "/fuzz.kd10");
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (size > 1) out.write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
  }
  (*g_script)->Clear();
  ResetDataFileIdentity();
  DataFilePath = path;
  Application->Dispatch([] { Form1->LoadData(); });
  // Either the file is the current one now, or the identity went back to none.
  Check(DataFilePath == path || DataFilePath.empty());

  // The calculate command's own checks refuse what the engine must not see; what they let through the
  // engine computes (the sanitizers catch any overflow or bad index on the way).
  Application->Dispatch([] {
    if (Form1->CheckInputs()) {
      TakeShownDesign();
      PrepareCalcInput();
      CalcCompositeSection();
      CalcVerticalChecks();
    }
  });
  return 0;
}
