// The one way tests make the program's windows: as the program's start-up makes them
// (CreateProgramWindows: the main window with its start-up work, then the sheet window, the file window
// and the print settings), with the per-user data folder, where start-up keeps its first-start marker,
// in a temporary folder of the test's own.
//
// Tests that need fresh windows make them in SetUp with MakeProgramWindows and delete them in TearDown
// with DeleteProgramWindows; tests that may share one set across the test program call
// EnsureProgramWindows, which makes them once and keeps them. Tests of the whole start-up (the notice,
// the command line, the idle moment) go through tests/app/mainwindow_fixture.h, which starts the
// program itself.
#pragma once

#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/main_window.h"
#include "app/startup.h"
#include "platform/application.h"
#include "platform/os.h"

namespace kztest {

// Points the per-user data folder (XDG_DATA_HOME) at dataHome and leaves a first-start marker there
// as an earlier start leaves it, so that start-up shows no terms-of-use notice.
inline void UseDataHome(const std::string& dataHome) {
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  const std::string folder = dataHome + "/Zelmo_DeckPlate";
  ForceDirectories(folder);
  std::ofstream marker(folder + "/kzcheck_type10.dat", std::ios::binary | std::ios::trunc);
  const std::uint32_t value = 301;
  for (int i = 0; i < 4; ++i) marker.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Makes the program's windows; the per-user data folder is the caller's (UseDataHome). Whatever the
// start-up work shows goes to the script when one is active.
inline void MakeProgramWindows() {
  InitApplication();
  CreateProgramWindows();
}

// Deletes the windows, the last made first.
inline void DeleteProgramWindows() { DestroyProgramWindows(); }

// The windows shared by the tests of one test program: made on the first call, with a private data
// folder, and kept until the program ends.
inline void EnsureProgramWindows() {
  static bool made = false;
  if (made) return;
  made = true;
  static QTemporaryDir dataHome;
  UseDataHome(dataHome.path().toStdString());
  InitApplication();
  if (Application->Script().active) {
    MakeProgramWindows();
    return;
  }
  ScriptedUi script;
  MakeProgramWindows();
}

}  // namespace kztest
