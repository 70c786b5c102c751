// Start-up of the program: the single-instance guard, the windows in their order, the message loop.
#pragma once

#include <string>
#include <vector>

// Runs the program and returns its exit code: 1 when another instance runs, otherwise 0 once the main
// window has closed. With no private folder for the single-instance lock the program runs without it;
// with the Japanese fonts missing it says which, and which packages bring them, and goes on.
int RunKzCheck(int argc, char** argv);

// What the process needs before anything else: a write past a file-size limit fails with an error
// (EFBIG) that the save and print commands report, instead of a signal that ends the program.
void PrepareProcess();

// Japanese font families the windows and sheets are drawn with that are not installed, each with the
// Debian package that brings it; and the message that says so (in Japanese and in English, since the
// Japanese lines cannot be read without them).
struct MissingFont {
  std::string family;
  std::string package;
};
std::vector<MissingFont> MissingJapaneseFonts();
std::string MissingFontsMessage(const std::vector<MissingFont>& missing);

// Sets the application's title and help file and creates the program's windows in their start-up
// order, the main window first (hidden; it shows itself at the first idle moment), and links the
// windows below the main window to it. The application object must exist.
void CreateProgramWindows();

// The start-up in two parts: the main window alone (hidden) with the links to it; then the other
// windows in their order, once (nothing when they exist or there is no main window; a screen the main
// window recorded at its first show records them too).
void CreateMainWindow();
void EnsureProgramWindows();

// Makes the other windows (EnsureProgramWindows) once the main window's first paint has reached the
// screen (a few tens of milliseconds after it), or before any input or close request reaches the
// program, whichever comes first.
void CreateProgramWindowsAfterFirstPaint();

// Once the main window has painted, prepares at idle, in short steps, what the first calculation
// would otherwise prepare while the user waits: the result window, the busy popup and the sheet's
// fonts. Needs the windows of CreateProgramWindows.
void WarmUpAfterMainWindowShows();

// One step of that warm-up's work on the sheet's glyphs, where the last step left it; false once all
// are made. Needs no window: the splash's second starts it.
bool WarmUpSheetGlyphs();

// What that warm-up draws once with the sheet's face on an image like the sheet's: these sizes, each
// plain and bold, with these characters (UTF-8), so that the first sheet finds its fonts loaded and
// its glyphs made.
const std::vector<int>& SheetWarmUpSizes();
const std::string& SheetWarmUpCharacters();

// Points the result window and the calculate command at the sheets and the fire check they call
// (sheet/window_wiring.h). CreateProgramWindows does it first.
void WireSheetEntries();

// The hooks of sheet/window_wiring.h and of the stiffness-ratio window left empty, by name. The main
// window's creation (CreateMainWindow) wires them all and raises UnwiredHook when one is left.
std::vector<std::string> UnwiredHooks();

// Deletes the windows made by CreateProgramWindows, the last made first.
void DestroyProgramWindows();
