// Windows made ready before they are first shown, and work that waits for a window's first paint.
//
// What a window's first show would otherwise do while the user waits (its native window, its styles,
// fonts and glyphs, its surface on the display) can be done earlier, at a moment nobody waits for:
//
//   HandleNeeded(Form3);            // the native window
//   PaintOffScreen(Form3);          // drawn once where nobody sees it
//   PrepareWindowSurface(Form3);    // its surface on the display made and touched
//
// None of these shows a window or changes what is on the screen. The work that waits for a paint runs
// on the event loop, each piece through Application->Dispatch, and ends with the window it watches.
#pragma once

#include <functional>
#include <memory>
#include <string>

class TForm;

// The window's native window, made now as its first show would make it.
void HandleNeeded(TForm* form);
// The whole window drawn once off the screen, so that its styles, fonts and glyphs are loaded.
void PaintOffScreen(TForm* form);
// Each part of the window drawn on its own off the screen, hidden ones too (the first show may reveal
// some), so that the window's size at this moment clips nothing.
void PaintPartsOffScreen(TForm* form);
// The window's surface on the display made at the window's size and its memory touched once (filled
// with the window's colour; nothing is shown or flushed), so that the first paint draws into it
// instead of into new memory.
void PrepareWindowSurface(TForm* form);

// Work in short steps at idle once `form` has first painted.
struct TStepsAfterFirstPaint {
  // The name the work carries while it runs (a child object of the form's window of that name).
  std::string name;
  // From the first paint to the first step, so that the paint has reached the screen.
  int delayMs = 0;
  // While it answers true no step runs; it is asked again after holdBackMs.
  std::function<bool()> holdBack;
  int holdBackMs = 0;
  // Step n, n from 0, one each turn of the event loop; false after the last.
  std::function<bool(int step)> step;
};
void RunStepsAfterFirstPaint(TForm* form, TStepsAfterFirstPaint steps);

// Runs `work` once: `delayMs` after `form` has first painted, or, should input or a close request
// reach any window of the program before that, at once, before the input is handled.
void RunOnceAfterFirstPaintOrInput(TForm* form, const std::string& name, int delayMs, std::function<void()> work);

// Work done while a splash window waits, for as long as the object lives: once `splash` has painted
// (its window exposed), at the next turn of the event loop, `first` runs, then `step` at each turn of
// the loop until it returns false or fewer than `marginMs` of the `waitMs` counted from the object's
// making are left. Each step runs through Application->Dispatch; `first` runs as it is.
class TSplashWork {
 public:
  TSplashWork(TForm* splash, std::function<void()> first, std::function<bool()> step, int waitMs, int marginMs);
  ~TSplashWork();
  TSplashWork(const TSplashWork&) = delete;
  TSplashWork& operator=(const TSplashWork&) = delete;

 private:
  class Watcher;
  std::unique_ptr<Watcher> watcher_;
};
