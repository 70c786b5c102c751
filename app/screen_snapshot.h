// The input screen as it stands: every control of the main window and of the print-settings window,
// and the shared values that the input handlers write. A load that fails part-way through applying a
// file puts all of it back, so the screen shows the design it showed before the load; and every load
// starts from the screen as the program started, so that what a file does not hold is as a fresh
// start has it. The HELP button is left out: it follows the help window, which a load never opens or
// closes.
#pragma once

#include <memory>

class TForm1;

class TScreenSnapshot {
 public:
  // Records the main window `form`, the print-settings window (when it exists) and the shared values.
  explicit TScreenSnapshot(TForm1& form);
  ~TScreenSnapshot();
  TScreenSnapshot(const TScreenSnapshot&) = delete;
  TScreenSnapshot& operator=(const TScreenSnapshot&) = delete;

  // Records the print-settings and stiffness-ratio windows, and the values their making sets, when
  // they were made after this snapshot (start-up makes them once the main window has painted).
  void TakeWindowsMadeLater();

  // Puts everything back as it was recorded. No handler runs while the controls are restored.
  void Restore();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
