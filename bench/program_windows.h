// The program's windows as its start-up makes them (every one, in their order), with a first-start
// marker already in place so that no notice shows; deleted again when the object goes.
#pragma once

#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "app/main_window.h"
#include "app/startup.h"
#include "bench/program_home.h"
#include "platform/application.h"
#include "platform/os.h"
#include "sheet/print_settings.h"

class ProgramWindows {
 public:
  ProgramWindows() {
    setenv("XDG_DATA_HOME", data_home_.path().toUtf8().constData(), 1);
    WriteEarlierStartMarker(data_home_.path().toStdString());
    InitApplication();
    CreateProgramWindows();
    Form1->FirstShowDone = 1;
  }
  ~ProgramWindows() {
    DestroyProgramWindows();
    Application->OnIdle = nullptr;
    Application->OnHint = nullptr;
    PrintWithFireAppendix = 0;
    PrintTitle = "件名を入力";
    PageNumberPosition = 0;
    unsetenv("XDG_DATA_HOME");
  }
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

 private:
  QTemporaryDir data_home_;
};
