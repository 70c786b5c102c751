// The program's windows made as its start-up makes them, the main window shown, under scripted message
// boxes and dialogs, in a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/data_commands.h"
#include "app/main_window.h"
#include "datafile/file_identity.h"
#include "datafile/file_window.h"
#include "engine/frame_reaction_state.h"
#include "platform/application.h"
#include "tests/program_windows.h"
#include "tests/support/unscripted_boxes.h"

namespace datafile_test {

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kz_datafile_" + std::to_string(::getpid()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "home");
    kztest::UseDataHome((dir_ / "home").string());

    programApplier_ = ::SetInputData;
    InitApplication();
    ui_ = std::make_unique<ScriptedUi>();
    ResetDataFileIdentity();
    ResetFrameRatios();
    FrameReactionState = TFrameReactionState();

    kztest::MakeProgramWindows();
    Form1->Show();
    (*ui_)->Clear();
  }

  void TearDown() override {
    ::SetInputData = programApplier_;
    kztest::DeleteProgramWindows();
    ui_.reset();
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    std::filesystem::remove_all(dir_);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  UiScript& Ui() { return **ui_; }
  // A box the test expects, named by its caption or a piece of its text; it takes OK.
  void ExpectBox(const std::string& box) { kztest::ExpectOkBox(Ui(), box); }

  std::filesystem::path dir_;
  // The program's own applier; a test may put another in its place for its duration.
  std::function<void(CInputData)> programApplier_;
  std::unique_ptr<ScriptedUi> ui_;
};

}  // namespace datafile_test
