// The application object: first idle, the catch-all around events, hints, scripted boxes and dialogs.
#include <QCoreApplication>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <stdexcept>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/os.h"
#include "tests/platform/ui_fixture.h"
#include "tests/support/unscripted_boxes.h"

namespace {

class UiApplication : public UiTest {
 protected:
  void TearDown() override {
    Application->OnIdle = nullptr;
    Application->OnHint = nullptr;
    Application->ClearTerminated();
    UiTest::TearDown();
  }
};

// A safety net so that a broken idle never hangs the test program; it dies with `context`.
void TerminateLater(int ms, QObject* context) {
  QTimer::singleShot(ms, context, [] { Application->Terminate(); });
}

TEST_F(UiApplication, FirstIdleRunsOnceAfterRunStartsAndNeverInsideProcessMessages) {
  int calls = 0;
  int depth_seen = -1;
  Application->OnIdle = [&](TObject*, bool&) {
    ++calls;
    depth_seen = Application->NestingDepth();
    Application->OnIdle = nullptr;  // once
    QTimer::singleShot(20, &timers, [] { Application->Terminate(); });
  };
  // Before the loop: pending events, ProcessMessages and WaitMs do not reach the idle handler.
  QTimer::singleShot(0, &timers, [] {});
  Application->ProcessMessages();
  WaitMs(30);
  EXPECT_EQ(calls, 0);
  TerminateLater(5000, &timers);
  Application->Run();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(depth_seen, 0);
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(UiApplication, IdleDoesNotRunInsideAModalLoopStartedBeforeRun) {
  // The start-up notice is modal and shown before the message loop runs.
  PlainForm notice("Form8");
  auto* ok = new TBitBtn(&notice, "BitBtn1");
  ok->SetModalResult(mrOk);
  int calls = 0;
  Application->OnIdle = [&](TObject*, bool&) {
    ++calls;
    Application->OnIdle = nullptr;
    Application->Terminate();
  };
  script->active = false;  // a real modal loop, closed from inside it once the notice is up
  WhenReady([&] { return notice.Visible() && Application->NestingDepth() > 0; }, [&] { ok->UserClick(); });
  TerminateLater(5000, &timers);
  EXPECT_EQ(notice.ShowModal(), mrOk);
  EXPECT_EQ(calls, 0);
  Application->Run();
  EXPECT_EQ(calls, 1);
}

// Counts the events delivered, apart from queued calls (the layer's own idle call is one).
class EventCounter : public QObject {
 public:
  int events = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::MetaCall) ++events;
    return false;
  }
};

TEST_F(UiApplication, AnIdleHandlerThatStaysRunsAgainOnlyAfterNewEvents) {
  EventCounter counter;
  int calls = 0;
  int events_at_last_call = -1;
  int calls_without_event = 0;
  Application->OnIdle = [&](TObject*, bool&) {
    ++calls;
    if (counter.events == events_at_last_call) ++calls_without_event;
    events_at_last_call = counter.events;
  };
  QCoreApplication::instance()->installEventFilter(&counter);
  QTimer::singleShot(30, &timers, [] {});
  QTimer::singleShot(120, &timers, [] { Application->Terminate(); });
  Application->Run();
  QCoreApplication::instance()->removeEventFilter(&counter);
  EXPECT_GE(calls, 2);  // the first idle, and again after the 30-ms event
  // No spinning: a loop that ran the handler without waiting would call it many thousands of times
  // here with nothing in between. (A window system wakes the loop with work of its own that this
  // count cannot see, so a real X server shows some.)
  EXPECT_LT(calls_without_event, 100);
}

TEST_F(UiApplication, AnExceptionInAUserEventIsShownAndTheProgramGoesOn) {
  Application->SetTitle("KZ check");
  PlainForm form("Form1");
  auto* button = new TBitBtn(&form, "BitBtn1");
  int clicks = 0;
  button->OnClick = [&](TObject*) {
    ++clicks;
    throw std::runtime_error("'abc' is not a valid integer value");
  };
  form.Show();
  for (int i = 0; i < 2; ++i) kztest::ExpectOkBox(*script, "'abc' is not a valid integer value");
  EXPECT_TRUE(button->UserClick());
  EXPECT_TRUE(button->UserClick());
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(script->messages.size(), 2u);
  EXPECT_EQ(script->messages[0].text, "'abc' is not a valid integer value");
  EXPECT_EQ(script->messages[0].caption, "KZ check");
  EXPECT_EQ(script->messages[0].flags & MB_ICONMASK, MB_ICONERROR);
}

// Setters differ: an error in OnChange raised by SetText is shown at once and SetText returns; an error
// in OnClick raised by SetChecked reaches the code that set it (so a caller can stop with nothing
// applied). The error of an exit handler run inside SetFocus is shown, and SetFocus returns.
TEST_F(UiApplication, ErrorsOfHandlersRunBySettersAndFocusMoves) {
  PlainForm form("Form1");
  auto* edit = new TEdit(&form, "Edit8");
  auto* other = new TEdit(&form, "Edit9");
  auto* box = new TCheckBox(&form, "CheckBox1");
  const auto fail = [](TObject*) { throw std::runtime_error("boom"); };
  edit->OnChange = fail;
  edit->OnExit = fail;
  box->OnClick = fail;
  for (int i = 0; i < 3; ++i) kztest::ExpectOkBox(*script, "boom");
  EXPECT_NO_THROW(edit->SetText("60"));
  EXPECT_EQ(edit->Text(), "60");
  EXPECT_EQ(script->MessageTexts(), std::vector<std::string>{"boom"});
  EXPECT_THROW(box->SetChecked(true), std::runtime_error);
  form.Show();
  edit->SetFocus();
  EXPECT_NO_THROW(other->SetFocus());
  EXPECT_TRUE(other->Focused());
  EXPECT_EQ(script->messages.size(), 2u);
  // A handler that calls another handler directly lets the error travel to the outermost dispatch.
  bool after = false;
  auto* button = new TBitBtn(&form, "BitBtn7");
  button->OnClick = [&](TObject*) {
    box->OnClick(box);
    after = true;
  };
  button->UserClick();
  EXPECT_FALSE(after);
  EXPECT_EQ(script->messages.size(), 3u);
}

TEST_F(UiApplication, MessageBoxesTakeTheAnswersThatNameThemAndAreLogged) {
  Application->SetTitle("KZ check");
  std::vector<std::string> unscripted;
  std::vector<std::string> unused;
  struct RestoreHooks {
    std::function<void(const std::string&)> savedUnscripted = Application->Script().onUnscripted;
    std::function<void(const std::string&)> savedUnused = Application->Script().onUnused;
    ~RestoreHooks() {
      Application->Script().onUnscripted = savedUnscripted;
      Application->Script().onUnused = savedUnused;
    }
  } restore;
  script->onUnscripted = [&](const std::string& what) { unscripted.push_back(what); };
  script->onUnused = [&](const std::string& what) { unused.push_back(what); };
  const std::string text = "データが編集されています。\n閉じる前に保存しますか？";
  // Named by a piece of the text, by the caption, and one answer for a box that never comes.
  script->Answer("閉じる前に保存", IDNO);
  script->Answer("保存先がありません", IDOK);
  script->Answer("確認", IDYES);
  EXPECT_EQ(MessageBox(text, "確認", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  // A box that no queued answer names answers like Escape, and says so, even with answers queued.
  ShowMessage("既に起動しています。");
  EXPECT_EQ(MessageBox(text, "確認", MB_YESNOCANCEL | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(MessageBox(text, "確認", MB_YESNOCANCEL), IDCANCEL);
  EXPECT_EQ(MessageBox(text, "確認", MB_YESNO), IDNO);
  // An answer with no name names no box.
  script->Answer("", IDYES);
  EXPECT_EQ(MessageBox(text, "確認", MB_YESNO), IDNO);
  ASSERT_EQ(script->messages.size(), 6u);
  EXPECT_EQ(script->messages[0].caption, "確認");
  EXPECT_EQ(script->messages[0].text, text);
  EXPECT_EQ(script->messages[0].result, IDNO);
  EXPECT_EQ(script->messages[1].text, "既に起動しています。");
  EXPECT_EQ(script->messages[1].caption, "KZ check");  // a plain box shows the title
  EXPECT_EQ(script->messages[1].result, IDOK);
  EXPECT_EQ(script->messages[2].result, IDYES);
  EXPECT_EQ(script->unansweredMessages, 4);
  EXPECT_EQ(unscripted, (std::vector<std::string>{"message box [KZ check] 既に起動しています。",
                                                  "message box [確認] " + text, "message box [確認] " + text,
                                                  "message box [確認] " + text}));
  // The answers no box took are reported when the script is cleared, file dialog answers too.
  script->fileAnswers.push_back(std::string("/tmp/x.kd10"));
  EXPECT_TRUE(unused.empty());
  script->Clear();
  EXPECT_EQ(unused, (std::vector<std::string>{"answer 1 for message box [保存先がありません]",
                                              "answer 6 for message box []", "file dialog answer \"/tmp/x.kd10\""}));
  EXPECT_TRUE(script->messageAnswers.empty());
  EXPECT_TRUE(script->fileAnswers.empty());
}

// A message quotes outside text (file names, paths): it is shown as written, never read as markup, so
// nothing in a file name can turn into a link or change how the box looks.
TEST_F(UiApplication, ARealMessageBoxShowsItsTextAsPlainText) {
  script->active = false;
  const std::string text = "<a href=\"https://evil.example/\">x.kd10</a><b>太字</b>";
  Qt::TextFormat format = Qt::RichText;
  QString shown;
  QTimer::singleShot(0, &timers, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      format = box->textFormat();
      shown = box->text();
      box->close();
    }
  });
  MessageBox(text, "確認", MB_OK);
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(shown.toStdString(), text);
}

TEST_F(UiApplication, FileDialogsTakeScriptedNamesOrCancelAndLogTheirSettings) {
  TSaveDialog save("SaveDialog1");
  save.SetFilter("データファイル(*.kd10)|*.kd10");
  save.SetDefaultExt("Data.kd10");
  save.SetInitialDir("/home/user/data");
  save.SetFileName("KZ240501-101500.kd10");
  save.SetOptions(ofOverwritePrompt | ofHideReadOnly);
  save.SetTitle("名前を付けて保存");
  save.SetFilterIndex(2);
  script->fileAnswers = {std::string("/tmp/a.kd10"), std::nullopt};
  EXPECT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName(), "/tmp/a.kd10");
  EXPECT_FALSE(save.Execute());
  EXPECT_EQ(save.FileName(), "/tmp/a.kd10");  // a cancel leaves the name alone
  TOpenDialog open("OpenDialog1");
  {
    kztest::AllowUnscriptedBoxes escape;
    EXPECT_FALSE(open.Execute());  // nothing scripted: cancel
  }
  ASSERT_EQ(script->fileDialogs.size(), 3u);
  const ShownFileDialog& first = script->fileDialogs[0];
  EXPECT_TRUE(first.save);
  EXPECT_EQ(first.filter, "データファイル(*.kd10)|*.kd10");
  EXPECT_EQ(first.initialDir, "/home/user/data");
  EXPECT_EQ(first.fileName, "KZ240501-101500.kd10");
  EXPECT_TRUE(first.accepted);
  EXPECT_EQ(first.options, ofOverwritePrompt | ofHideReadOnly);
  EXPECT_EQ(first.title, "名前を付けて保存");
  EXPECT_EQ(first.filterIndex, 2);
  EXPECT_EQ(script->fileDialogs[2].options, ofHideReadOnly | ofEnableSizing);
  EXPECT_FALSE(script->fileDialogs[1].accepted);
  EXPECT_FALSE(script->fileDialogs[2].save);
  EXPECT_EQ(script->unansweredFileDialogs, 1);
}

TEST_F(UiApplication, HintTakesTheLongPartAndFiresOnlyOnChange) {
  PlainForm form("Form1");
  auto* edit = new TEdit(&form, "Edit3");
  auto* label = new TLabel(&form, "Label3");
  auto* bare = new TPanel(&form, "Panel1");
  edit->SetHint("コンクリート厚|コンクリート厚さを入力して下さい。");
  label->SetHint("単位");
  std::vector<std::string> shown;
  Application->OnHint = [&](TObject*) { shown.push_back(Application->Hint()); };
  form.Show();
  edit->UserHover();
  edit->UserHover();
  label->UserHover();
  bare->UserHover();
  EXPECT_EQ(shown, (std::vector<std::string>{"コンクリート厚さを入力して下さい。", "単位", ""}));
  EXPECT_EQ(edit->Widget()->toolTip().toStdString(), "コンクリート厚");
}

TEST_F(UiApplication, ExeDirEndsWithASeparator) {
  const std::string dir = Application->ExeDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_EQ(ExtractFilePath(Application->ExeName()), dir);
}

}  // namespace
