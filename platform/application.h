// The application object: title, main form, message loop, idle and hint events, exception display and
// message boxes.
//
//   InitApplication();                 // once, after the QApplication exists (tests: the test main makes it)
//   Application->SetTitle("KZ check");
//   Application->CreateForm(Form1);    // constructs TForm1, runs its OnCreate; the first becomes MainForm
//   Application->Run();                // until the main form closes or Terminate()
//
// Events: every event that the layer raises (clicks, key presses, focus exits, idle, hint, window
// events) goes through Dispatch(), which catches any exception and shows it with HandleException; the
// program goes on. A handler called directly by another handler is not wrapped, so its error travels up
// to the outermost dispatched handler.
//
// Idle: OnIdle runs at the first idle moment after Run() has started (never inside ProcessMessages nor
// inside a modal loop), and again at later idle moments for as long as it is set; a handler that wants
// to run once clears OnIdle itself. `Done` set to false asks for another call at once.
//
// Hint: SetHint(text) stores the text and fires OnHint when it changed. The layer sets it to the long
// part of the hint of the control under the mouse ("" over a control without a hint).
//
// Message boxes are modal. Under a script (see UiScript / ScriptedUi below) they do not block: each box
// takes the first scripted answer that names it and is logged with its text and caption. Nothing in product code knows
// whether a script is active.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object.h"

class QApplication;
class TForm;

// MessageBox flags (buttons | icon) and results.
constexpr int MB_OK = 0x00;
constexpr int MB_OKCANCEL = 0x01;
constexpr int MB_YESNOCANCEL = 0x03;
constexpr int MB_YESNO = 0x04;
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONSTOP = MB_ICONERROR;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int MB_BUTTONMASK = 0x0F;
constexpr int MB_ICONMASK = 0xF0;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// One message box as shown.
struct ShownMessage {
  std::string text;
  std::string caption;
  int flags = 0;
  int result = 0;
};

// One file dialog as shown (the settings it was opened with and what it returned).
struct ShownFileDialog {
  bool save = false;  // TSaveDialog or TOpenDialog
  std::string filter;
  std::string defaultExt;
  std::string initialDir;
  std::string fileName;  // proposed name when it opened
  bool accepted = false;
  std::string chosen;    // FileName after an accepted dialog
  unsigned options = 0;  // the dialog's Options (ofOverwritePrompt ...)
  int filterIndex = 1;
  std::string title;
};

// Answers given in advance to modal boxes, dialogs and modal forms, and the log of what was shown.
// Active only while `active` is true; then nothing of it blocks.
struct UiScript {
  bool active = false;

  // Message boxes: answers (IDYES, IDNO, IDCANCEL, IDOK), each for the box it names. A box takes the
  // first queued answer whose `box` is its caption or a piece of its text; a box no answer names
  // answers like its Escape key (IDCANCEL, IDNO for a Yes/No box, IDOK for an OK box) and counts as
  // unanswered. An answer with an empty name names no box.
  struct BoxAnswer {
    std::string box;
    int answer = 0;
  };
  std::deque<BoxAnswer> messageAnswers;
  // Queues `answer` for the box named `box`.
  void Answer(const std::string& box, int answer) { messageAnswers.push_back({box, answer}); }
  std::vector<ShownMessage> messages;
  int unansweredMessages = 0;

  // File dialogs: a file name (accept) or std::nullopt (cancel). Empty queue: cancel, counted.
  std::deque<std::optional<std::string>> fileAnswers;
  std::vector<ShownFileDialog> fileDialogs;
  int unansweredFileDialogs = 0;

  // Modal forms: an action run while the form is up (click its button, set fields ...). When the
  // action leaves ModalResult at mrNone, or the queue is empty, the form is closed as by Escape (mrCancel).
  std::deque<std::function<void(TForm& form)>> modalActions;
  std::vector<std::string> modalForms;  // objectName of each form shown modally

  // Web pages: each address OpenUrl accepted, in order; no browser is started.
  std::vector<std::string> openedUrls;

  // Called with a description of each message box or file dialog that found its queue empty, as it
  // is shown (before its Escape answer is given). Kept by Clear(). Tests use it to fail on a box they
  // did not expect.
  std::function<void(const std::string& what)> onUnscripted;
  // Called by Clear() with a description of each queued answer (message box or file dialog) that no
  // box took. Kept by Clear(). Tests use it to fail when a box they answered never came.
  std::function<void(const std::string& what)> onUnused;

  // Texts of the shown message boxes, in order.
  std::vector<std::string> MessageTexts() const;
  void Clear();  // reports unused answers, empties queues and logs, keeps `active` and the hooks
};

class TApplication : public TObject {
 public:
  TApplication();
  ~TApplication() override;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  const std::string& HelpFile() const { return help_file_; }
  void SetHelpFile(const std::string& file) { help_file_ = file; }

  // The first form made through CreateForm; closing it ends Run().
  TForm* MainForm() const { return main_form_; }
  void SetMainForm(TForm* form) { main_form_ = form; }
  // When false (the default here) Run() does not show the main form itself.
  bool ShowMainForm() const { return show_main_form_; }
  void SetShowMainForm(bool show) { show_main_form_ = show; }

  // Constructs T (default constructor), stores it in `ref`, makes it MainForm when none is set yet,
  // then runs its OnCreate (once). The form is not shown.
  template <class T>
  T* CreateForm(T*& ref) {
    ref = new T();
    AdoptCreatedForm(ref);
    return ref;
  }

  // Runs the message loop until the main form closes or Terminate() is called.
  void Run();
  bool Running() const { return running_; }
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Lets Run() be called again after Terminate (tests that run several loops in one process).
  void ClearTerminated();
  // Handles the pending events once (no idle handling) and returns.
  void ProcessMessages();

  // Hint of the control under the mouse (long part).
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  TNotifyEvent OnHint;
  // Done = true (default): wait for the next event before calling again.
  std::function<void(TObject* Sender, bool& Done)> OnIdle;

  // Path of the running executable; its folder with a trailing "/".
  std::string ExeName() const;
  std::string ExeDir() const;
  // Replaces the folder ExeDir() gives (tests that bring their own support files); "" goes back to
  // the executable's real folder.
  void SetExeDirForTesting(const std::string& dir) { exe_dir_for_testing_ = dir; }

  // Runs fn; an exception that escapes it is shown by HandleException and swallowed.
  void Dispatch(const std::function<void()>& fn);
  // Default exception display: a message box with the error text, caption = Title, error icon.
  void HandleException(const std::exception& e);
  std::function<void(TObject* Sender, const std::exception& e)> OnException;  // replaces the display

  // Message boxes. MessageBox returns IDOK / IDCANCEL / IDYES / IDNO; Escape or the close box gives
  // IDCANCEL (IDNO for a Yes/No box). An empty caption shows the application title.
  int MessageBox(const std::string& text, const std::string& caption, int flags);
  void ShowMessage(const std::string& text);

  // Test scripting of modal boxes, dialogs and modal forms.
  UiScript& Script() { return script_; }

  // Depth of nested loops run by the layer (ProcessMessages, modal forms, message boxes); 0 in Run().
  int NestingDepth() const { return nesting_; }

  // Internal: used by the layer.
  void AdoptCreatedForm(TForm* form);
  struct NestedLoopGuard {
    NestedLoopGuard();
    ~NestedLoopGuard();
  };
  void IdleCheck();
  void AboutToBlock();

 private:
  std::string title_;
  std::string help_file_;
  std::string hint_;
  std::string exe_dir_for_testing_;
  TForm* main_form_ = nullptr;
  bool show_main_form_ = false;
  bool running_ = false;
  bool terminated_ = false;
  int nesting_ = 0;
  UiScript script_;
  int run_loop_level_ = 0;
  bool idle_posted_ = false;
  bool skip_block_ = false;
};

// The application object; made by InitApplication (the layer also makes it on first use).
extern TApplication* Application;
// Makes the application object if it does not exist yet (a QApplication must exist) and returns it.
TApplication* InitApplication();

// Free functions as the program's handlers use them.
void ShowMessage(const std::string& text);
int MessageBox(const std::string& text, const std::string& caption, int flags);

// RAII helper for tests: activates the script (cleared) on construction, deactivates and clears it on
// destruction.
class ScriptedUi {
 public:
  ScriptedUi();
  ~ScriptedUi();
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;
  UiScript& operator*() { return *script_; }
  UiScript* operator->() { return script_; }

 private:
  UiScript* script_;
};

// The toolkit's own application object, made once at the start of the program, before InitApplication,
// and kept for the whole run. It takes the toolkit's options out of argc and argv; argc must outlive it.
class TToolkitApplication {
 public:
  TToolkitApplication(int& argc, char** argv);
  ~TToolkitApplication();
  TToolkitApplication(const TToolkitApplication&) = delete;
  TToolkitApplication& operator=(const TToolkitApplication&) = delete;

 private:
  std::unique_ptr<QApplication> application_;
};

// A fatal error of the toolkit (a display it cannot connect to, say), which would end the process with
// an abort and no word of explanation, writes `prefix` and the toolkit's message to the error stream
// and ends the process with `exitCode`. Other toolkit messages go where they went. Installed before the
// toolkit's application object is made.
void ExitOnFatalToolkitError(const std::string& prefix, int exitCode);

// Whether the windows are shown where someone can see them: false on the offscreen and minimal
// platforms (tests, runs without a display), where a message box could never be answered.
bool DisplayIsSeen();
