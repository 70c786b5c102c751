// The application object: message loop, idle and hint events, exception display, message boxes.
#include "platform/application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/forms.h"
#include "platform/qt_bridge.h"

namespace {

// A function-local static, so the instance exists on first use. That lets Application below point
// to it regardless of the order in which files are initialised.
TApplication& TheApplication() {
  static TApplication instance;
  return instance;
}

// Event loops run by the layer, innermost last; Terminate() quits them all.
std::vector<QEventLoop*>& LayerLoops() {
  // Every loop pushed here is quit by Terminate, so nested modal loops end together with the main
  // one.
  static std::vector<QEventLoop*> loops;
  return loops;
}

// Escape answer of a box with the given buttons.
int EscapeAnswer(int flags) {
  // Yes/No boxes escape to No and OK boxes to OK; OK/Cancel, Yes/No/Cancel and any other set
  // escape to Cancel. The same answer is used for unscripted boxes in scripted mode.
  switch (flags & MB_BUTTONMASK) {
    case MB_YESNO: return IDNO;
    case MB_OK: return IDOK;
    default: return IDCANCEL;
  }
}

}  // namespace

// Layer loops for modal windows (forms.cpp).
void PushLayerLoop(QEventLoop* loop) { LayerLoops().push_back(loop); }
// Removes every entry of loop wherever it sits in the list, not only the last one.
void PopLayerLoop(QEventLoop* loop) {
  auto& loops = LayerLoops();
  loops.erase(std::remove(loops.begin(), loops.end(), loop), loops.end());
}

TApplication* Application = &TheApplication();

namespace {

// The toolkit's own texts (the buttons and labels of the file and print dialogs, the standard buttons
// of message boxes) in Japanese, whatever the user's locale: the program speaks Japanese throughout.
void LoadToolkitTranslations() {
  // Created once, with the application as parent. If neither folder holds the file, the translator
  // stays uninstalled, and later calls still return early.
  static QTranslator* translator = nullptr;
  if (translator != nullptr) return;
  translator = new QTranslator(QCoreApplication::instance());
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (translator->load(QStringLiteral("qtbase_ja"), folder) ||
      translator->load(QStringLiteral("qtbase_ja"), QStringLiteral("/usr/share/qt6/translations"))) {
    QCoreApplication::installTranslator(translator);
  }
}

}  // namespace

TApplication* InitApplication() {
  // The QApplication must already exist. Closing the last window does not quit, so only Terminate
  // ends Run's loop.
  if (QCoreApplication::instance() == nullptr)
    throw std::logic_error("InitApplication: the QApplication must be created first");
  QApplication::setQuitOnLastWindowClosed(false);
  LoadToolkitTranslations();
  return Application;
}

std::vector<std::string> UiScript::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& m : messages) texts.push_back(m.text);
  return texts;
}

void UiScript::Clear() {
  if (onUnused) {
    // Taken out first: the hook may fail a test, and the queues must be empty whatever it does.
    const std::deque<BoxAnswer> boxes = std::move(messageAnswers);
    const std::deque<std::optional<std::string>> files = std::move(fileAnswers);
    for (const auto& a : boxes) onUnused("answer " + std::to_string(a.answer) + " for message box [" + a.box + "]");
    for (const auto& f : files) onUnused("file dialog answer " + (f ? "\"" + *f + "\"" : std::string("(cancel)")));
  }
  // Whether or not the hook ran, every answer, record and counter is emptied.
  messageAnswers.clear();
  messages.clear();
  unansweredMessages = 0;
  fileAnswers.clear();
  fileDialogs.clear();
  unansweredFileDialogs = 0;
  modalActions.clear();
  modalForms.clear();
  openedUrls.clear();
}

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  if (QCoreApplication::instance() != nullptr) QCoreApplication::setApplicationName(QStr(title));
}

// The first form adopted becomes the main form that Run shows.
void TApplication::AdoptCreatedForm(TForm* form) {
  if (main_form_ == nullptr) main_form_ = form;
  form->DoCreate();
}

// Counts nested loops through the global Application, so AboutToBlock and IdleCheck can tell them
// apart from Run's own loop.
TApplication::NestedLoopGuard::NestedLoopGuard() { ++Application->nesting_; }
TApplication::NestedLoopGuard::~NestedLoopGuard() { --Application->nesting_; }

void TApplication::Run() {
  if (QCoreApplication::instance() == nullptr) throw std::logic_error("Run: no QApplication");
  InitApplication();
  // A Terminate before Run makes it return at once, and ClearTerminated is needed before a later
  // Run.
  if (terminated_) return;
  running_ = true;
  // Showing the main form goes through Dispatch, so an exception there is shown rather than thrown
  // out of Run.
  if (show_main_form_ && main_form_ != nullptr) Dispatch([&] { main_form_->Show(); });

  // The idle moment is when the main loop is about to wait for events. The handler itself runs from
  // a queued call, so that it never runs inside the dispatcher, and only in Run's own loop: nested
  // loops (ProcessMessages, modal windows and boxes) never see it.
  auto* dispatcher = QAbstractEventDispatcher::instance();
  QMetaObject::Connection conn;
  if (dispatcher != nullptr)
    conn = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { AboutToBlock(); });
  QEventLoop loop;
  LayerLoops().push_back(&loop);
  // One level above the current one, because exec enters a new loop level; IdleCheck compares
  // against this.
  run_loop_level_ = QThread::currentThread()->loopLevel() + 1;
  while (!terminated_) loop.exec();
  // Flags are reset, so a later Run starts without a pending idle call or a skipped wait.
  PopLayerLoop(&loop);
  if (dispatcher != nullptr) QObject::disconnect(conn);
  running_ = false;
  idle_posted_ = false;
  skip_block_ = false;
}

void TApplication::AboutToBlock() {
  // The cycle runs like this: a wait posts one IdleCheck; if the handler reports done, skip_block_
  // swallows the very next wait, which that call itself caused. Without this, each idle call would
  // trigger another one forever.
  if (skip_block_) {  // the wait right after our own idle call
    skip_block_ = false;
    return;
  }
  // A wait inside a nested loop is no idle moment of the main loop.
  if (idle_posted_ || !OnIdle || !running_ || nesting_ != 0) return;
  idle_posted_ = true;
  QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { IdleCheck(); }, Qt::QueuedConnection);
}

void TApplication::IdleCheck() {
  idle_posted_ = false;
  if (nesting_ != 0 || !OnIdle || !running_ || terminated_) return;
  // Idle calls only happen in Run's own loop level, never in a deeper one.
  if (QThread::currentThread()->loopLevel() != run_loop_level_) return;
  // done starts true, and the handler sets it to false to ask for another idle call without
  // waiting for events first.
  bool done = true;
  Dispatch([&] {
    auto handler = OnIdle;  // the handler may clear OnIdle while it runs
    handler(this, done);
  });
  if (!done && OnIdle) {
    idle_posted_ = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { IdleCheck(); }, Qt::QueuedConnection);
  } else {
    skip_block_ = true;
  }
}

void TApplication::Terminate() {
  terminated_ = true;
  // Every layer loop, modal ones included, is quit; Run's loop then sees terminated_ and stops.
  for (QEventLoop* loop : LayerLoops()) loop->quit();
}

void TApplication::ClearTerminated() { terminated_ = false; }

void TApplication::ProcessMessages() {
  // Treated as a nested loop, so no idle call fires while pending events are processed.
  NestedLoopGuard guard;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::SetHint(const std::string& hint) {
  // OnHint fires only when the hint text actually changes.
  if (hint == hint_) return;
  hint_ = hint;
  if (OnHint) Dispatch([&] { OnHint(this); });
}

std::string TApplication::ExeName() const {
  if (QCoreApplication::instance() == nullptr) return "";
  return StdStr(QCoreApplication::applicationFilePath());
}

std::string TApplication::ExeDir() const {
  // A test override comes first; without it and without an application, the result is empty.
  std::string dir = exe_dir_for_testing_;
  if (dir.empty()) {
    if (QCoreApplication::instance() == nullptr) return "";
    dir = StdStr(QCoreApplication::applicationDirPath());
  }
  // Ensures a trailing slash, so "bin" becomes "bin/" and callers can append file names.
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

void TApplication::Dispatch(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    HandleException(e);
  } catch (...) {
    // Non-standard exceptions are reported as "unknown error".
    HandleException(std::runtime_error("unknown error"));
  }
}

void TApplication::HandleException(const std::exception& e) {
  try {
    // An OnException handler takes over the display entirely; without one, an error box with the
    // title is shown.
    if (OnException) {
      OnException(this, e);
      return;
    }
    MessageBox(e.what(), title_, MB_OK | MB_ICONERROR);
  } catch (...) {
    // The display itself must never let an error escape into the event loop.
  }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
  // An empty caption falls back to the application title, both for matching scripted answers and
  // for display.
  const std::string shown_caption = caption.empty() ? title_ : caption;
  if (script_.active) {
    int result;
    auto& answers = script_.messageAnswers;
    // The first scripted answer whose non-empty key equals the caption or appears in the text is
    // used, and it is consumed once.
    const auto named = std::find_if(answers.begin(), answers.end(), [&](const UiScript::BoxAnswer& a) {
      return !a.box.empty() && (a.box == shown_caption || text.find(a.box) != std::string::npos);
    });
    if (named != answers.end()) {
      result = named->answer;
      answers.erase(named);
    } else {
      // With no match, the escape answer is returned and the box is counted and reported as
      // unanswered. Every box is recorded either way.
      result = EscapeAnswer(flags);
      ++script_.unansweredMessages;
      if (script_.onUnscripted) script_.onUnscripted("message box [" + shown_caption + "] " + text);
    }
    script_.messages.push_back({text, shown_caption, flags, result});
    return result;
  }

  QMessageBox box;
  // Messages quote file names and other outside text: never interpret them as markup or links.
  box.setTextFormat(Qt::PlainText);
  box.setText(QStr(text));
  box.setWindowTitle(QStr(shown_caption));
  switch (flags & MB_ICONMASK) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  // Maps each Qt button to the ID returned and its Japanese label. The first choice becomes the
  // default button.
  struct Choice {
    QMessageBox::StandardButton button;
    int id;
    const char* label;
  };
  std::vector<Choice> choices;
  switch (flags & MB_BUTTONMASK) {
    case MB_YESNOCANCEL:
      choices = {{QMessageBox::Yes, IDYES, "はい(&Y)"}, {QMessageBox::No, IDNO, "いいえ(&N)"},
                 {QMessageBox::Cancel, IDCANCEL, "キャンセル"}};
      break;
    case MB_YESNO: choices = {{QMessageBox::Yes, IDYES, "はい(&Y)"}, {QMessageBox::No, IDNO, "いいえ(&N)"}}; break;
    case MB_OKCANCEL: choices = {{QMessageBox::Ok, IDOK, "OK"}, {QMessageBox::Cancel, IDCANCEL, "キャンセル"}}; break;
    default: choices = {{QMessageBox::Ok, IDOK, "OK"}}; break;
  }
  QMessageBox::StandardButtons buttons;
  for (const auto& c : choices) buttons |= c.button;
  box.setStandardButtons(buttons);
  // These labels replace whatever text the loaded translation gives the standard buttons.
  for (const auto& c : choices) box.button(c.button)->setText(QString::fromUtf8(c.label));
  box.setDefaultButton(choices.front().button);
  const int escape = EscapeAnswer(flags);
  for (const auto& c : choices)
    if (c.id == escape) box.setEscapeButton(c.button);
  int answer;
  {
    // Counted as nested, so the box's own loop never triggers idle calls.
    NestedLoopGuard guard;
    answer = box.exec();
  }
  for (const auto& c : choices)
    if (answer == c.button) return c.id;
  // An answer that matches no choice returns the escape ID.
  return escape;
}

void TApplication::ShowMessage(const std::string& text) { MessageBox(text, title_, MB_OK); }

void ShowMessage(const std::string& text) { Application->ShowMessage(text); }

int MessageBox(const std::string& text, const std::string& caption, int flags) {
  return Application->MessageBox(text, caption, flags);
}

ScriptedUi::ScriptedUi() : script_(&Application->Script()) {
  // Cleared before activation, so answers left from an earlier script are not used.
  script_->Clear();
  script_->active = true;
}

ScriptedUi::~ScriptedUi() {
  // Deactivated first, then cleared; Clear reports any answers left unused through onUnused.
  script_->active = false;
  script_->Clear();
}


TToolkitApplication::TToolkitApplication(int& argc, char** argv)
    : application_(std::make_unique<QApplication>(argc, argv)) {}

TToolkitApplication::~TToolkitApplication() = default;

namespace {

QtMessageHandler g_toolkit_default_handler = nullptr;
std::string g_fatal_prefix;
int g_fatal_exit_code = 1;

// A fatal message writes the prefix and message to stderr, flushes, and exits with the set code
// through _Exit, without running destructors or exit handlers. Other messages go to the earlier
// handler, or are formatted to stderr.
void ExitOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s%s\n", g_fatal_prefix.c_str(), message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(g_fatal_exit_code);
  }
  if (g_toolkit_default_handler != nullptr) {
    g_toolkit_default_handler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
  }
}

}  // namespace

void ExitOnFatalToolkitError(const std::string& prefix, int exitCode) {
  g_fatal_prefix = prefix;
  g_fatal_exit_code = exitCode;
  const QtMessageHandler previous = qInstallMessageHandler(ExitOnFatalMessage);
  // A second install would return this handler as previous, so the earlier real handler is kept
  // and forwarding never calls itself.
  if (previous != ExitOnFatalMessage) g_toolkit_default_handler = previous;
}

bool DisplayIsSeen() {
  const QString platform = QGuiApplication::platformName();
  // The offscreen and minimal platforms show nothing on a display.
  return platform != "offscreen" && platform != "minimal";
}
