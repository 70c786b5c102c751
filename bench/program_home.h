// Folders for a program run by the benchmarks: a data folder holding the marker an earlier start left
// (so that no first-start notice shows) and, for a program in a process of its own, a private runtime
// folder; all removed again when the object goes.
#pragma once

#include <QTemporaryDir>
#include <string>
#include <sys/stat.h>

#include "platform/os.h"

// Puts the marker of an earlier start into the program's folder under the data folder `data_home`.
inline void WriteEarlierStartMarker(const std::string& data_home) {
  const std::string folder = data_home + "/Zelmo_DeckPlate";
  ForceDirectories(folder);
  WriteMarkerValue(folder + "/kzcheck_type10.dat", 301);
}

class ProgramHome {
 public:
  ProgramHome() : data_(dir_.path().toStdString() + "/data"), runtime_(dir_.path().toStdString() + "/run") {
    WriteEarlierStartMarker(data_);
    ForceDirectories(runtime_);
    ::chmod(runtime_.c_str(), 0700);
  }
  // For XDG_DATA_HOME and XDG_RUNTIME_DIR.
  const std::string& Data() const { return data_; }
  const std::string& Runtime() const { return runtime_; }

 private:
  QTemporaryDir dir_;
  std::string data_;
  std::string runtime_;
};
