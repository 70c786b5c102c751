// The hooks the windows below the main window call (sheet/window_wiring.h and the stiffness-ratio
// window's link) wired for tests that make those windows without a main window. Start-up wires them to
// the main window; here every one is wired as well, so that a hook a window calls and a test did not
// expect is the same loud error as in the program:
//   - the sheets and the fire check as start-up wires them;
//   - the main window: a bare hidden form of its own, shown and hidden as the main window would be;
//   - the design the result window's commands take: `takeDesign`, by default the record stays as the
//     test set it;
//   - a changed design: counted in `modifiedMarks`;
//   - the main window's fields the stiffness window reads: the texts below (six X and four Y frames,
//     no slab shear); choosing the shear-value method is counted in `shearValueMethodChosen`.
// What was wired before comes back when the object goes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/startup.h"
#include "horizontal/stiffness_window.h"
#include "platform/forms.h"
#include "sheet/window_wiring.h"

namespace kztest {

class WindowsWithoutMainWindow {
 public:
  WindowsWithoutMainWindow()
      : sheet_entries_(SheetEntries), main_window_link_(MainWindowLink), stiffness_link_(StiffnessWindowLink),
        main_window_(std::make_unique<TForm>("MainWindowStandIn")) {
    WireSheetEntries();
    MainWindowLink.window = main_window_.get();
    MainWindowLink.takeDesign = [this] { takeDesign(); };
    MainWindowLink.markModified = [this] { ++modifiedMarks; };
    StiffnessWindowLink.frameCountXText = [this] { return frameCountX; };
    StiffnessWindowLink.frameCountYText = [this] { return frameCountY; };
    StiffnessWindowLink.transferShearText = [this] { return transferShear; };
    StiffnessWindowLink.chooseShearValueMethod = [this] { ++shearValueMethodChosen; };
  }
  ~WindowsWithoutMainWindow() {
    SheetEntries = sheet_entries_;
    MainWindowLink = main_window_link_;
    StiffnessWindowLink = stiffness_link_;
  }
  WindowsWithoutMainWindow(const WindowsWithoutMainWindow&) = delete;
  WindowsWithoutMainWindow& operator=(const WindowsWithoutMainWindow&) = delete;

  // The form in the main window's place.
  TForm& MainWindow() { return *main_window_; }

  std::function<void()> takeDesign = [] {};
  int modifiedMarks = 0;
  std::string frameCountX = "6";
  std::string frameCountY = "4";
  std::string transferShear;
  int shearValueMethodChosen = 0;

 private:
  TSheetEntries sheet_entries_;
  TMainWindowLink main_window_link_;
  TStiffnessWindowLink stiffness_link_;
  std::unique_ptr<TForm> main_window_;
};

}  // namespace kztest
