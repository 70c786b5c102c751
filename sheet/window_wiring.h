// What the result window and the calculate command's drawing need from above the sheet folder, wired
// at start-up (app/startup.cpp): the sheets to draw, the fire check to run, and the main window to show
// and hide. sheet/ includes nothing of a sheet folder nor of the main window.
//
// Every hook is a TWiringSlot: start-up checks that it left none empty, and a call through an empty one
// is an error naming the hook, never a silent skip. Tests that make windows without a main window wire
// the hooks themselves (tests/support/test_wiring.h).
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class TForm;
struct SheetTarget;

// A call through a hook that was never wired.
class UnwiredHook : public std::logic_error {
 public:
  explicit UnwiredHook(const std::string& name);
};

// A hook that start-up wires: a function pointer, a std::function or a form pointer, with the name it
// is known by ("SheetEntries.drawVerticalSheet").
template <class Fn>
class TWiringSlot {
 public:
  explicit TWiringSlot(const char* name) : name_(name) {}
  TWiringSlot& operator=(Fn fn) {
    fn_ = std::move(fn);
    return *this;
  }
  const char* Name() const { return name_; }
  bool Wired() const { return static_cast<bool>(fn_); }
  // What is wired; UnwiredHook when nothing is.
  const Fn& Get() const {
    if (!Wired()) throw UnwiredHook(name_);
    return fn_;
  }
  template <class... Args>
  decltype(auto) operator()(Args&&... args) const {
    return Get()(std::forward<Args>(args)...);
  }
  Fn operator->() const
    requires std::is_pointer_v<Fn>
  {
    return Get();
  }

 private:
  const char* name_;
  Fn fn_{};
};

// The names of those of `hooks` left empty.
template <class... Hooks>
std::vector<std::string> UnwiredSlots(const Hooks&... hooks) {
  std::vector<std::string> names;
  ((hooks.Wired() ? void() : names.push_back(hooks.Name())), ...);
  return names;
}

// The entries of the sheet folders, as the result window's commands and the calculate command call them.
struct TSheetEntries {
  // The vertical-load sheet: on the target's screen image with SheetOutputMode 1, on the printer as
  // one document with SheetOutputMode 2.
  TWiringSlot<void (*)(const SheetTarget& target)> drawVerticalSheet{"SheetEntries.drawVerticalSheet"};
  // The horizontal-load sheet, drawn after the vertical one while the horizontal-load check is on: on
  // the target's screen image with SheetOutputMode 1, on the printer as one document (a second page
  // when the remarks do not fit on the first) with SheetOutputMode 2.
  TWiringSlot<void (*)(const SheetTarget& target)> drawHorizontalSheet{"SheetEntries.drawHorizontalSheet"};
  // The fire-resistance certificate check: judges the design for every certificate and writes the
  // marks into its result panel. The print command runs it before every print.
  TWiringSlot<void (*)()> runFireCheck{"SheetEntries.runFireCheck"};
  // Shows the fire check's result panel modally.
  TWiringSlot<void (*)()> showFirePanel{"SheetEntries.showFirePanel"};
  // The fire appendix of the printed vertical sheet (DrawFireSuitabilitySummary, fire/fire_appendix.h),
  // drawn by the closing block in place of the judgement box after the fire check has run.
  TWiringSlot<void (*)()> drawFireAppendix{"SheetEntries.drawFireAppendix"};

  // The names of the hooks left empty.
  std::vector<std::string> Unwired() const;
};
extern TSheetEntries SheetEntries;

// The main window as the windows below it see it.
struct TMainWindowLink {
  // Hidden while the result window is up, shown again when it closes; owner of the busy popup.
  TWiringSlot<TForm*> window{"MainWindowLink.window"};
  // Takes the record of the design (engine/shown_design.h) from the main window afresh: the print
  // command and the fire check's command read the design as the window shows it when they run.
  TWiringSlot<std::function<void()>> takeDesign{"MainWindowLink.takeDesign"};
  // The design changed since the last load or save (print settings, confirmed frame reactions).
  TWiringSlot<std::function<void()>> markModified{"MainWindowLink.markModified"};

  // The names of the hooks left empty.
  std::vector<std::string> Unwired() const;
};
extern TMainWindowLink MainWindowLink;

// The result window (Form3), or nullptr before it is made: what the windows beside it in sheet/ (the
// print settings) need of it, a form to disable, enable and focus, without its whole header.
TForm* ResultWindow();
