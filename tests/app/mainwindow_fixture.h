// Starts the program's windows inside the test process as the program does (the windows made the one
// way tests make them, tests/program_windows.h, then the message loop up to the first idle moment),
// with a private per-user data folder, a known screen size and scripted message boxes, dialogs and
// modal windows.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/startup.h"
#include "datafile/file_identity.h"
#include "engine/frame_reactions.h"
#include "platform/application.h"
#include "platform/os.h"
#include "platform/screen.h"
#include "tests/program_windows.h"
#include "tests/support/unscripted_boxes.h"

namespace kztest {

// Sets an environment variable for the life of the object and puts the old value back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string LittleEndian(std::int32_t v) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
  return bytes;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    data_home_ = tmp_.path().toStdString() + "/data";
    ForceDirectories(data_home_);
    data_home_env_.emplace("XDG_DATA_HOME", data_home_);
    InitApplication();
    Screen->SetSize(1280, 1024);
    SetCommandLineForTesting({});
    ResetDataFileIdentity();
    DataFileVersion = -1;
    // A program starts with no frame reactions confirmed; an earlier test's must not remind this one.
    FrameReactionState = TFrameReactionState();
    Application->ClearTerminated();
  }

  void TearDown() override {
    DeleteProgramWindows();
    Application->OnIdle = nullptr;
    Application->OnHint = nullptr;
    Application->ClearTerminated();
    Application->SetHint("");
    SetCommandLineForTesting({});
    ResetDataFileIdentity();
    Screen->ResetSize();
    Screen->SetCursor(crDefault);
    data_home_env_.reset();
  }

  std::string TempPath(const std::string& name) const { return tmp_.path().toStdString() + "/" + name; }
  std::string MarkerFolder() const { return data_home_ + "/Zelmo_DeckPlate"; }
  std::string MarkerPath() const { return MarkerFolder() + "/kzcheck_type10.dat"; }

  // A marker as an earlier start leaves it.
  void WriteMarker(const std::string& bytes) {
    ForceDirectories(MarkerFolder());
    WriteFileBytes(MarkerPath(), bytes);
  }
  void WriteMarker301() { WriteMarker(LittleEndian(301)); }

  // Creates the windows (the start-up work runs) and runs the message loop until the first idle
  // moment has been handled. closed_at_first_idle_ tells whether the main window closed itself then
  // (closing the main window ends the program).
  void Start(const std::vector<std::string>& args = {}) {
    std::vector<std::string> command_line = {"kzcheck"};
    command_line.insert(command_line.end(), args.begin(), args.end());
    SetCommandLineForTesting(command_line);
    MakeProgramWindows();
    ASSERT_NE(Form1, nullptr);
    ASSERT_TRUE(static_cast<bool>(Application->OnIdle)) << "the start-up work installs the idle handler";
    auto installed = Application->OnIdle;
    closed_at_first_idle_ = false;
    Application->OnIdle = [installed, this](TObject* sender, bool& done) {
      auto handler = installed;
      handler(sender, done);
      closed_at_first_idle_ = Application->Terminated();
      Application->Terminate();
    };
    Application->ClearTerminated();
    Application->Run();
    Application->ClearTerminated();
  }

  // Starts with the first-start marker already in place (no notice).
  void StartAsUsual(const std::vector<std::string>& args = {}) {
    WriteMarker301();
    Start(args);
  }

  QTemporaryDir tmp_;
  std::string data_home_;
  std::optional<ScopedEnv> data_home_env_;
  ScriptedUi script_;
  bool closed_at_first_idle_ = false;
};

}  // namespace kztest
