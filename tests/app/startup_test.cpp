// Start-up: the first-start marker and notice, the order of the start, the caption and hint line, the
// command line, the screen rule and the single-instance guard of the real program.
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPointer>
#include <QProcessEnvironment>
#include <QThread>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "app/fire_figure_windows.h"
#include "app/globals.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/notice_window.h"
#include "app/overview_window.h"
#include "app/screen_snapshot.h"
#include "app/startup.h"
#include "datafile/data_format.h"
#include "datafile/file_window.h"
#include "datafile/text_file.h"
#include "engine/input_data.h"
#include "engine/shared_state.h"
#include "fire/certificate_table.h"
#include "fire/fire_panel.h"
#include "horizontal/stiffness_window.h"
#include "mainwindow_fixture.h"
#include "platform/screen.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"
#include "sheet/result_window.h"
#include "sheet/window_wiring.h"
#include "tests/support/driven_clock.h"
#include "tests/support/permissions.h"

namespace {

using kztest::LittleEndian;
using kztest::ProgramTest;
using kztest::ReadFileBytes;

int NoticesShown() {
  int count = 0;
  for (const std::string& name : Application->Script().modalForms) count += name == "Form8" ? 1 : 0;
  return count;
}

bool TopLevelWidgetNamed(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name) return true;
  return false;
}

// Runs the event loop until the program's first-idle work has run, then returns.
void RunToTheFirstIdle() {
  auto installed = Application->OnIdle;
  Application->OnIdle = [installed](TObject* sender, bool& done) {
    auto handler = installed;
    handler(sender, done);
    Application->Terminate();
  };
  Application->Run();
}

// True while the idle-time warm-up after the main window's first paint is still at work.
bool WarmingUp() { return Form1->Widget()->findChild<QObject*>("StartupWarmUp") != nullptr; }

// Calls `seen` when an event of `type` reaches the object it watches, before the object handles it.
class EventProbe : public QObject {
 public:
  EventProbe(QObject* parent, QEvent::Type type, std::function<void()> seen)
      : QObject(parent), type_(type), seen_(std::move(seen)) {}
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == type_) seen_();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> seen_;
};

void WriteDefaultDataFile(const std::string& path) {
  CInputData data;
  std::vector<std::string> lines;
  WriteInputData(data, lines);
  WriteDataFileText(path, lines);
}

// ---------------------------------------------------------------------------------------------------
// First-start marker.

using StartupMarker = ProgramTest;

TEST_F(StartupMarker, NoticeWhileFolderOrFileMissingAndFileAlwaysEndsHolding301) {
  enum class State { NoFolder, FolderOnly, EmptyFile, OtherValue, ShortFile, Holds301 };
  struct Row {
    const char* what;
    State state;
    bool notice;
  };
  const Row rows[] = {
      {"no folder", State::NoFolder, true},        {"folder without file", State::FolderOnly, true},
      {"empty file", State::EmptyFile, false},     {"file holding 7", State::OtherValue, false},
      {"file of two bytes", State::ShortFile, false}, {"file holding 301", State::Holds301, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    QDir(QString::fromStdString(MarkerFolder())).removeRecursively();
    switch (row.state) {
      case State::NoFolder: break;
      case State::FolderOnly: ForceDirectories(MarkerFolder()); break;
      case State::EmptyFile: WriteMarker(""); break;
      case State::OtherValue: WriteMarker(LittleEndian(7)); break;
      case State::ShortFile: WriteMarker(std::string("\x2d\x01", 2)); break;
      case State::Holds301: WriteMarker301(); break;
    }
    Application->Script().Clear();
    Start();
    EXPECT_EQ(NoticesShown(), row.notice ? 1 : 0);
    EXPECT_EQ(ReadFileBytes(MarkerPath()), LittleEndian(301));
    EXPECT_TRUE(Form1->Visible());
    EXPECT_TRUE(Application->Script().messages.empty());
    DestroyProgramWindows();
  }
}

TEST_F(StartupMarker, DeletingTheFileBringsTheNoticeBackOnce) {
  Start();
  EXPECT_EQ(NoticesShown(), 1);
  DestroyProgramWindows();

  Application->Script().Clear();
  Start();
  EXPECT_EQ(NoticesShown(), 0) << "the second start finds the marker";
  DestroyProgramWindows();

  ASSERT_TRUE(DeleteFile(MarkerPath()));
  Application->Script().Clear();
  Start();
  EXPECT_EQ(NoticesShown(), 1);
  EXPECT_EQ(ReadFileBytes(MarkerPath()), LittleEndian(301));
}

TEST_F(StartupMarker, UnwritableDataFolderDoesNotStopStartUp) {
  // The data folder lies under a plain file, so it can never be created.
  kztest::WriteFileBytes(TempPath("blocker"), "x");
  kztest::ScopedEnv data_home("XDG_DATA_HOME", TempPath("blocker") + "/data");
  Start();
  EXPECT_EQ(NoticesShown(), 1);
  EXPECT_FALSE(FileExists(TempPath("blocker") + "/data/Zelmo_DeckPlate/kzcheck_type10.dat"));
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(Form1->Caption(), "KZ check ver.1.0 [データ読込無し]");
  EXPECT_TRUE(Application->Script().messages.empty()) << "no error reached the user";
}

TEST_F(StartupMarker, NoDataFolderAtAllStillStarts) {
  kztest::ScopedEnv data_home("XDG_DATA_HOME", std::nullopt);
  kztest::ScopedEnv home("HOME", "");
  Start();
  EXPECT_EQ(NoticesShown(), 1) << "without a marker the start counts as a first start";
  EXPECT_TRUE(Form1->Visible());
  EXPECT_TRUE(Application->Script().messages.empty());
}

TEST_F(StartupMarker, NoticeHasNoCloseBoxAndItsButtonClosesAndFreesIt) {
  QPointer<QWidget> notice_widget;
  std::string caption;
  bool close_box = true;
  Application->Script().modalActions.push_back([&](TForm& form) {
    notice_widget = form.Widget();
    caption = form.Caption();
    close_box = form.HasCloseBox();
    auto* notice = dynamic_cast<TForm8*>(&form);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->BitBtn1->Caption(), "確　認");
    EXPECT_EQ(notice->Memo1->Lines().Strings(0), "KZ check はデッキ合成スラブ用構造計算ソフトです。");
    notice->BitBtn1->UserClick();
  });
  Start();
  EXPECT_EQ(NoticesShown(), 1);
  EXPECT_EQ(caption, "ご確認下さい");
  EXPECT_FALSE(close_box);
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(notice_widget.isNull()) << "the notice frees itself when closed";
}

TEST_F(StartupMarker, NoticeIsCentredOnTheMainWindowAtTheFirstStartAndFromTheLink) {
  struct Place {
    int centre_x, centre_y, window_x, window_y;
  };
  std::vector<Place> notices;
  const auto note = [&](TForm& form) {
    notices.push_back({form.Left() + form.Width() / 2, form.Top() + form.Height() / 2, form.Widget()->x(),
                       form.Widget()->y()});
    EXPECT_EQ(form.Widget()->pos(), QPoint(form.Left(), form.Top())) << "the window is where the form says";
    form.Close();
  };
  Application->Script().modalActions.push_back(note);
  Start();
  ASSERT_TRUE(Form1->Visible());
  Application->Script().modalActions.push_back(note);
  ASSERT_TRUE(Form1->Label38->UserClick());
  ASSERT_EQ(notices.size(), 2u);
  const int main_x = Form1->Left() + Form1->Width() / 2;
  const int main_y = Form1->Top() + Form1->Height() / 2;
  ASSERT_GT(Form1->Left(), 0) << "the main window is centred on the screen";
  for (const Place& p : notices) {
    EXPECT_NEAR(p.centre_x, main_x, 1);
    EXPECT_NEAR(p.centre_y, main_y, 1);
  }
}

// ---------------------------------------------------------------------------------------------------
// Order of the start, caption, hint line.

using StartupSequence = ProgramTest;

TEST_F(StartupSequence, WindowsAreMadeHiddenAndTheMainWindowShowsAtTheFirstIdleMoment) {
  WriteMarker301();
  CreateProgramWindows();
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(Application->MainForm(), Form1);
  EXPECT_EQ(Application->Title(), "KZ check");
  for (TForm* form : std::initializer_list<TForm*>{Form1, Form3, Form6, Form7, Form9}) {
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->Visible()) << form->Name();
  }
  EXPECT_EQ(Form1->FirstShowDone, 0);
  EXPECT_EQ(Screen->Cursor(), crDefault) << "the hourglass ends with the splash";

  // The start-up work set the shared values.
  EXPECT_EQ(ExeDir, Application->ExeDir());
  EXPECT_EQ(LoadDataDir, Application->ExeDir() + "load_data/");
  EXPECT_EQ(PrintTitle, "件名を入力");
  EXPECT_EQ(StartPageText, "1");
  EXPECT_EQ(PageNumberPosition, 0);
  EXPECT_EQ(TableLiveLoadText, "2900");
  EXPECT_DOUBLE_EQ(SteelYoungModulus, 2.05);
  EXPECT_EQ(DataFileVersion, -1);

  auto installed = Application->OnIdle;
  int idle_runs = 0;
  Application->OnIdle = [installed, &idle_runs](TObject* sender, bool& done) {
    ++idle_runs;
    auto handler = installed;
    handler(sender, done);
    EXPECT_FALSE(static_cast<bool>(Application->OnIdle)) << "the first-idle work runs once";
    Application->Terminate();
  };
  Application->Run();
  EXPECT_EQ(idle_runs, 1);
  EXPECT_FALSE(TopLevelWidgetNamed("AboutBox")) << "the splash lives only during the start-up work";
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(Form1->FirstShowDone, 1);
  EXPECT_EQ(Form1->ActiveControl(), Form1->BitBtn1) << "the calculate button has the focus";
  EXPECT_FALSE(Form1->Modified);
  EXPECT_TRUE(Application->Script().messages.empty());
}

// The real start makes the main window alone and the windows below it once its first paint is done:
// every one of them, and the screen the main window recorded at its first show (a new design starts
// from it) holds the print-settings and stiffness-ratio windows as they were made.
TEST_F(StartupSequence, OtherWindowsAreMadeOnceTheMainWindowHasPainted) {
  WriteMarker301();
  CreateMainWindow();
  CreateProgramWindowsAfterFirstPaint();
  const auto others = [] {
    return std::vector<TForm*>{Taika1, Taika2, Introduce, Form3, Form4, FormTK, Form6, Form7, Form9, Form10};
  };
  for (TForm* form : others()) EXPECT_EQ(form, nullptr) << "made only after the main window's first paint";

  RunToTheFirstIdle();
  ASSERT_TRUE(Form1->Visible());
  QElapsedTimer limit;
  limit.start();
  while (Form10 == nullptr && limit.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  for (TForm* form : others()) {
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->Visible()) << form->Name();
  }
  EXPECT_EQ(Form1->ActiveControl(), Form1->BitBtn1);
  EXPECT_FALSE(Form1->Modified);
  EXPECT_TRUE(Application->Script().messages.empty());

  ASSERT_TRUE(Form1->StartUpScreen);
  const std::string title = Form7->Edit1->Text();
  const std::string reaction = Form9->MaskEdit1->Text();
  Form7->Edit1->SetText("変更した件名");
  Form9->MaskEdit1->SetText("123");
  Form1->StartUpScreen->Restore();
  EXPECT_EQ(Form7->Edit1->Text(), title);
  EXPECT_EQ(Form9->MaskEdit1->Text(), reaction);
}

// Input that reaches the program before the main window's first paint (a key, a click, a close
// request) finds every window made before any command runs.
TEST_F(StartupSequence, InputBeforeTheFirstPaintFindsEveryWindow) {
  WriteMarker301();
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::MouseButtonPress, QEvent::Close}) {
    CreateMainWindow();
    CreateProgramWindowsAfterFirstPaint();
    ASSERT_EQ(Form10, nullptr);
    bool seen_with_windows = false;
    Form1->BitBtn2->Widget()->installEventFilter(new EventProbe(Form1->BitBtn2->Widget(), type, [&] {
      seen_with_windows = Form10 != nullptr && Form3 != nullptr && Form9 != nullptr;
    }));
    if (type == QEvent::KeyPress) {
      QTest::keyPress(Form1->BitBtn2->Widget(), Qt::Key_Shift);
    } else if (type == QEvent::MouseButtonPress) {
      QTest::mousePress(Form1->BitBtn2->Widget(), Qt::LeftButton);
    } else {
      QCloseEvent close;
      QCoreApplication::sendEvent(Form1->BitBtn2->Widget(), &close);
    }
    EXPECT_TRUE(seen_with_windows) << type;
    DestroyProgramWindows();
  }
}

// Once the main window has painted, the result window, the busy popup, the sheet images and the sheet's
// fonts are made ready at idle: nothing shows, nothing on the screen changes, and the popup made for it is gone.
TEST_F(StartupSequence, ResultWindowIsMadeReadyAfterTheMainWindowPaints) {
  WriteMarker301();
  CreateProgramWindows();
  WarmUpAfterMainWindowShows();
  QWidget* result = Form3->Widget();
  EXPECT_FALSE(result->testAttribute(Qt::WA_WState_Created)) << "nothing is prepared before the main window shows";
  EXPECT_EQ(Form3->Image3->Bitmap(), nullptr) << "the horizontal sheet's bitmap is made when first needed";

  RunToTheFirstIdle();
  ASSERT_TRUE(Form1->Visible());
  QElapsedTimer limit;
  limit.start();
  while (WarmingUp() && limit.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ASSERT_FALSE(WarmingUp()) << "the warm-up ends";

  EXPECT_TRUE(result->testAttribute(Qt::WA_WState_Created)) << "the result window's native window exists";
  for (TImage* image : {Form3->Image1, Form3->Image3}) {
    ASSERT_NE(image->Bitmap(), nullptr) << image->Name() << ": the sheet's bitmap is made";
    // Room for the sheets of most designs, which run some 40 px beyond the designed 565 x 1550.
    EXPECT_GE(image->Bitmap()->width(), 610) << image->Name();
    EXPECT_GE(image->Bitmap()->height(), 1600) << image->Name();
  }
  EXPECT_FALSE(Form3->Visible());
  EXPECT_FALSE(result->isVisible());
  EXPECT_FALSE(TopLevelWidgetNamed("Form5")) << "the popup made for the warm-up is gone";
  EXPECT_TRUE(Form1->Visible());
  EXPECT_FALSE(Form1->Modified);
  EXPECT_EQ(Form1->Caption(), "KZ check ver.1.0 [データ読込無し]");
  EXPECT_TRUE(Application->Script().messages.empty());
}

// While a command runs (the hourglass up) the warm-up waits, as a step would only lengthen the
// command, and goes on once it is done.
TEST_F(StartupSequence, WarmUpWaitsWhileACommandRuns) {
  WriteMarker301();
  CreateProgramWindows();
  WarmUpAfterMainWindowShows();
  RunToTheFirstIdle();
  ASSERT_TRUE(Form1->Visible());
  ASSERT_TRUE(WarmingUp());
  ASSERT_EQ(Form3->Image3->Bitmap(), nullptr);
  Screen->SetCursor(crHourGlass);
  QElapsedTimer held;
  held.start();
  while (held.elapsed() < 400) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(WarmingUp());
  EXPECT_EQ(Form3->Image3->Bitmap(), nullptr) << "no step while the hourglass is up";
  Screen->SetCursor(crDefault);
  QElapsedTimer limit;
  limit.start();
  while (WarmingUp() && limit.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_FALSE(WarmingUp()) << "the warm-up ends once the command is done";
  EXPECT_NE(Form3->Image3->Bitmap(), nullptr);
}

// A calculation made before the warm-up has come to the sheet images keeps its sheet on them when
// the warm-up then makes their bitmaps with room.
TEST_F(StartupSequence, ASheetDrawnBeforeTheWarmUpEndsStaysOnItsImage) {
  WriteMarker301();
  CreateProgramWindows();
  WarmUpAfterMainWindowShows();
  RunToTheFirstIdle();
  ASSERT_TRUE(WarmingUp());
  ASSERT_EQ(Form3->Image3->Bitmap(), nullptr) << "the warm-up has not come to the sheet images yet";
  ASSERT_TRUE(Form1->CheckBox1->Checked()) << "both sheets are drawn";
  ASSERT_TRUE(Form1->BitBtn1->UserClick());
  ASSERT_TRUE(Form3->Visible());
  const auto shown = [](TImage* image) { return image->Bitmap()->copy(0, 0, image->Width(), image->Height()); };
  const QImage vertical = shown(Form3->Image1);
  const QImage horizontal = shown(Form3->Image3);
  QElapsedTimer limit;
  limit.start();
  while (WarmingUp() && limit.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ASSERT_FALSE(WarmingUp());
  EXPECT_GE(Form3->Image1->Bitmap()->height(), 1600) << "the bitmap was made again with room";
  EXPECT_EQ(shown(Form3->Image1), vertical);
  EXPECT_EQ(shown(Form3->Image3), horizontal);
}

// Start-up wires every hook the windows below the main window call, and the list of hooks knows each
// one: emptied, it is the one named.
TEST_F(StartupSequence, StartUpWiresEveryHookTheWindowsCall) {
  WriteMarker301();
  CreateProgramWindows();
  EXPECT_EQ(UnwiredHooks(), std::vector<std::string>{});
  const std::pair<const char*, std::function<void()>> hooks[] = {
      {"SheetEntries.drawVerticalSheet", [] { SheetEntries.drawVerticalSheet = nullptr; }},
      {"SheetEntries.drawHorizontalSheet", [] { SheetEntries.drawHorizontalSheet = nullptr; }},
      {"SheetEntries.runFireCheck", [] { SheetEntries.runFireCheck = nullptr; }},
      {"SheetEntries.showFirePanel", [] { SheetEntries.showFirePanel = nullptr; }},
      {"SheetEntries.drawFireAppendix", [] { SheetEntries.drawFireAppendix = nullptr; }},
      {"MainWindowLink.window", [] { MainWindowLink.window = nullptr; }},
      {"MainWindowLink.takeDesign", [] { MainWindowLink.takeDesign = nullptr; }},
      {"MainWindowLink.markModified", [] { MainWindowLink.markModified = nullptr; }},
      {"StiffnessWindowLink.frameCountXText", [] { StiffnessWindowLink.frameCountXText = nullptr; }},
      {"StiffnessWindowLink.frameCountYText", [] { StiffnessWindowLink.frameCountYText = nullptr; }},
      {"StiffnessWindowLink.transferShearText", [] { StiffnessWindowLink.transferShearText = nullptr; }},
      {"StiffnessWindowLink.chooseShearValueMethod", [] { StiffnessWindowLink.chooseShearValueMethod = nullptr; }},
  };
  for (const auto& [name, empty] : hooks) {
    const TSheetEntries entries = SheetEntries;
    const TMainWindowLink mainWindow = MainWindowLink;
    const TStiffnessWindowLink stiffness = StiffnessWindowLink;
    empty();
    EXPECT_EQ(UnwiredHooks(), std::vector<std::string>{name});
    SheetEntries = entries;
    MainWindowLink = mainWindow;
    StiffnessWindowLink = stiffness;
  }
}

// A command that reaches a hook left empty stops there with an error that names the hook, instead of
// going on without it: the fire check's button without the design to take, the result window's close
// button without the main window to show, the stiffness window's cancel without the switch to turn on.
TEST_F(StartupSequence, ACommandThroughAnEmptyHookIsAnErrorNamingIt) {
  WriteMarker301();
  struct Case {
    const char* hook;
    std::function<void()> empty;
    std::function<void()> open;     // the window the command is in
    std::function<bool()> command;  // a user's click
  };
  const auto resultWindow = [] {
    ASSERT_TRUE(Form1->CheckBox1->Checked()) << "the fire check's button needs the horizontal check";
    ASSERT_TRUE(Form1->BitBtn1->UserClick());
    ASSERT_TRUE(Form3->Visible());
  };
  const Case cases[] = {
      {"MainWindowLink.takeDesign", [] { MainWindowLink.takeDesign = nullptr; }, resultWindow,
       [] { return Form3->SpeedButton4->UserClick(); }},
      {"MainWindowLink.window", [] { MainWindowLink.window = nullptr; }, resultWindow,
       [] { return Form3->SpeedButton3->UserClick(); }},
      {"StiffnessWindowLink.chooseShearValueMethod", [] { StiffnessWindowLink.chooseShearValueMethod = nullptr; },
       [] {
         ASSERT_TRUE(Form1->CheckBox3->UserClick());
         ASSERT_TRUE(Form1->BitBtn9->UserClick());
         ASSERT_TRUE(Form9->Visible());
       },
       [] { return Form9->Button2->UserClick(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hook);
    Application->ClearTerminated();
    CreateProgramWindows();
    RunToTheFirstIdle();
    ASSERT_TRUE(Form1->Visible());
    c.open();
    Application->Script().Clear();
    c.empty();
    Application->Script().Answer(c.hook, IDOK);
    EXPECT_TRUE(c.command());
    EXPECT_EQ(Application->Script().MessageTexts(),
              std::vector<std::string>{std::string("内部エラー: 結線されていません (") + c.hook + ")"});
    EXPECT_EQ(Application->Script().modalForms, std::vector<std::string>{}) << "the fire panel is not shown";
    DestroyProgramWindows();
  }
}

TEST_F(StartupSequence, SplashHoldsOneSecondWithTheHourglassWhileMessagesAreHandled) {
  kztest::DrivenClock clock;
  kztest::ScopedClock drivenTime(&clock);
  unsigned held_with_splash = 0;
  unsigned held_without_splash = 0;
  bool hourglass = true;
  clock.onWait = [&](unsigned ms) {
    const QWidget* splash = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "AboutBox") splash = w;
    (splash != nullptr && splash->isVisible() ? held_with_splash : held_without_splash) += ms;
    // The hourglass goes on once the splash has painted.
    QElapsedTimer limit;
    limit.start();
    while (Screen->Cursor() != crHourGlass && limit.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    hourglass = hourglass && Screen->Cursor() == crHourGlass && splash != nullptr &&
                splash->cursor().shape() == Qt::WaitCursor;
  };
  WriteMarker301();
  const std::uint64_t before = TickCountMs();
  CreateProgramWindows();
  EXPECT_EQ(held_with_splash, 1000u) << "the splash stays up for one second";
  EXPECT_EQ(held_without_splash, 0u);
  EXPECT_TRUE(hourglass);
  EXPECT_EQ(TickCountMs() - before, 1000u) << "the start-up work waits for the splash only";
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->objectName() == "AboutBox" && w->isVisible()) << "the splash goes when the work is done";
}

// The splash's second is not lost: the splash shows before the main window's controls are made; while
// it is up they are made and given their first state, the main window is drawn once off the screen and
// its native window made, so that it paints at once when it shows; nothing more shows meanwhile.
TEST_F(StartupSequence, MainWindowIsMadeReadyToPaintWhileTheSplashWaits) {
  kztest::DrivenClock clock;
  kztest::ScopedClock drivenTime(&clock);
  bool prepared = false;
  bool shown_early = false;
  bool controls_before_splash = true;
  bool controls_made = false;
  bool state_set = false;
  clock.onWait = [&](unsigned) {
    QWidget* main = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Form1") main = w;
    if (main == nullptr) return;
    controls_before_splash = main->findChild<QWidget*>("Edit4") != nullptr;
    QElapsedTimer limit;
    limit.start();
    while (!main->testAttribute(Qt::WA_WState_Created) && limit.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    prepared = main->testAttribute(Qt::WA_WState_Created);
    controls_made = main->findChild<QWidget*>("Edit4") != nullptr;
    shown_early = main->isVisible();
    // Its first state too: the headed-stud connection chosen, the caption set.
    state_set = Form1->ComboBox5->ItemIndex() == 1 && Form1->Caption() == "KZ check ver.1.0 [データ読込無し]";
  };
  WriteMarker301();
  CreateProgramWindows();
  EXPECT_FALSE(controls_before_splash) << "the splash does not wait for the main window's controls";
  EXPECT_TRUE(prepared) << "the main window is made ready during the splash's wait";
  EXPECT_TRUE(controls_made);
  EXPECT_TRUE(state_set);
  EXPECT_FALSE(shown_early);
  EXPECT_FALSE(Form1->Visible()) << "it shows at the first idle moment, as before";
}

TEST_F(StartupSequence, CaptionShowsTheFileAndTheModifiedMark) {
  StartAsUsual();
  EXPECT_EQ(Form1->Caption(), "KZ check ver.1.0 [データ読込無し]");

  ASSERT_TRUE(Form1->Edit5->UserType("0"));
  EXPECT_TRUE(Form1->Modified);
  EXPECT_EQ(Form1->Caption(), "KZ check ver.1.0 [データ読込無し(更新)]");

  Form1->SetModified(false);
  EXPECT_EQ(Form1->Caption(), "KZ check ver.1.0 [データ読込無し]");
  DataFilePath = "/home/user/slab.kd10";
  Form1->SetModified(true);
  EXPECT_EQ(Form1->Caption(), "KZ check ver.1.0 [/home/user/slab.kd10(更新)]");
  // A name in code page 932 bytes (copied from a Windows machine) shows as the Japanese it is.
  DataFilePath = "/home/user/\x8F\xB0\x94\xC5.kd10";
  Form1->SetModified(false);
  EXPECT_EQ(Form1->Caption(), "KZ check ver.1.0 [/home/user/床版.kd10]");
}

TEST_F(StartupSequence, StatusBarShowsTheLongPartOfTheHint) {
  StartAsUsual();
  EXPECT_EQ(Form1->StaticText1->Hint(), "KZ check ver.1.0");
  struct Row {
    TControl* control;
    const char* line;
  };
  const Row rows[] = {
      {Form1->Edit5, "積載荷重に含まれない床仕上げや天井等の固定荷重"},
      {Form1->BitBtn1, "左記条件で計算を行い、結果を表示します。"},  // no "|": the whole hint
      {Form1->ComboBox1, "使用するコンクリートの強度を選択します。"},
      {Form1->Panel11, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.control->Name());
    row.control->UserHover();
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), row.line);
  }
}

TEST_F(StartupSequence, WindowTooWideForTheScreenMovesToTheRightEdge) {
  Screen->SetSize(700, 768);
  StartAsUsual();
  EXPECT_EQ(Form1->Left(), 700 - Form1->Width() - 5);
  EXPECT_EQ(Form1->Top(), 5);
  DestroyProgramWindows();

  Screen->SetSize(1280, 1024);
  Start();
  EXPECT_GE(Form1->Left(), 0);
  EXPECT_LE(Form1->Left() + Form1->Width(), 1280);
  EXPECT_GT(Form1->Top(), 5) << "a window that fits is not moved to the edge";
}

// ---------------------------------------------------------------------------------------------------
// Command line.

using StartupCommandLine = ProgramTest;

TEST_F(StartupCommandLine, LoadsTheLastFileNamedAndClosesWithTheCloseOption) {
  const std::string first = TempPath("first.kd10");
  const std::string second = TempPath("second.kd10");
  WriteDefaultDataFile(first);
  WriteDefaultDataFile(second);
  const std::string missing = TempPath("missing.kd10");

  struct Row {
    const char* what;
    std::vector<std::string> args;
    std::string loaded;  // "" = nothing loaded
    bool closed;
  };
  const Row rows[] = {
      {"file then /C", {first, "/C"}, first, true},
      {"/c then file", {"/c", first}, first, true},
      {"two files", {first, second}, second, false},
      {"another option alone", {"/X"}, "", false},
      {"a file that does not exist", {missing}, "", false},
      {"the last name wins even when it does not exist", {first, missing}, "", false},
      {"no arguments", {}, "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Application->Script().Clear();
    ResetDataFileIdentity();
    DataFileVersion = -1;
    StartAsUsual(row.args);
    EXPECT_EQ(DataFilePath, row.loaded);
    EXPECT_EQ(closed_at_first_idle_, row.closed);
    EXPECT_TRUE(Form1->Visible()) << "the window is shown before the file is loaded";
    EXPECT_FALSE(Form1->Modified);
    if (!row.loaded.empty()) {
      EXPECT_NE(DataFileVersion, -1) << "the file was read";
      EXPECT_EQ(Form1->Caption(), "KZ check ver.1.0 [" + row.loaded + "]");
    } else {
      EXPECT_EQ(DataFileVersion, -1);
      EXPECT_EQ(Form1->Caption(), "KZ check ver.1.0 [データ読込無し]");
    }
    EXPECT_TRUE(Application->Script().messages.empty()) << "no message, also for a missing file";
    DestroyProgramWindows();
  }
}

// A named file that exists but cannot be read: its error is shown once, the design is not marked
// modified, and "/C" still closes the program. Many arguments are taken in one pass.
TEST_F(StartupCommandLine, AnUnreadableFileIsReportedAndTheStartGoesOn) {
  const std::string unreadable = TempPath("locked.kd10");
  WriteDefaultDataFile(unreadable);
  ASSERT_EQ(chmod(unreadable.c_str(), 0), 0);
  kztest::WithoutPermissionOverride restricted;
  const std::string good = TempPath("good.kd10");
  WriteDefaultDataFile(good);
  std::vector<std::string> many(10000, "/X");
  many.push_back(good);
  struct Row {
    const char* what;
    std::vector<std::string> args;
    bool closed;
    size_t messages;
    std::string loaded;
  } rows[] = {
      {"unreadable file", {unreadable}, false, 1, ""},
      {"unreadable file with /C", {unreadable, "/C"}, true, 1, ""},
      {"ten thousand options, then a file", many, false, 0, good},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Application->Script().Clear();
    if (row.messages != 0) kztest::ExpectOkBox(Application->Script(), "locked.kd10");
    ResetDataFileIdentity();
    DataFileVersion = -1;
    StartAsUsual(row.args);
    EXPECT_EQ(closed_at_first_idle_, row.closed);
    EXPECT_EQ(Application->Script().messages.size(), row.messages);
    EXPECT_FALSE(Form1->Modified);
    EXPECT_EQ(DataFilePath, row.loaded);
    EXPECT_EQ(Form1->Caption(),
              "KZ check ver.1.0 [" + (row.loaded.empty() ? std::string("データ読込無し") : row.loaded) + "]");
    DestroyProgramWindows();
  }
}

// ---------------------------------------------------------------------------------------------------
// The single-instance guard of the real program.

std::string ProgramPath() {
  // The test programs are built in <build>/tests, the program in <build>.
  const QString exe = QCoreApplication::applicationDirPath() + "/../kzcheck";
  return QFileInfo(exe).canonicalFilePath().toStdString();
}

// A display that cannot be reached ends the start with a word of explanation and exit code 1, not
// with a crash.
TEST(StartupDisplay, ADisplayThatCannotBeReachedIsReportedNotACrash) {
  const std::string program = ProgramPath();
  ASSERT_FALSE(program.empty()) << "the program kzcheck must be built beside the tests";
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", tmp.path());
  env.remove("XDG_DATA_HOME");
  env.insert("XDG_RUNTIME_DIR", tmp.path());
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("DISPLAY", ":987");  // no X server there
  QProcess start;
  start.setProcessEnvironment(env);
  start.start(QString::fromStdString(program), {});
  ASSERT_TRUE(start.waitForFinished(30000));
  EXPECT_EQ(start.exitStatus(), QProcess::NormalExit) << "no abort";
  EXPECT_EQ(start.exitCode(), 1);
  EXPECT_NE(start.readAllStandardError().toStdString().find("起動できませんでした"), std::string::npos);
}

TEST(StartupGuard, SecondStartIsRefusedAndTheFirstRunsOn) {
  const std::string program = ProgramPath();
  ASSERT_FALSE(program.empty()) << "the program kzcheck must be built beside the tests";
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString home = tmp.path() + "/home";
  const QString runtime = tmp.path() + "/run";
  QDir().mkpath(runtime);
  // An empty home, except for the marker of an earlier start, so that the first instance reaches its
  // main window instead of waiting on the notice.
  QDir().mkpath(home + "/.local/share/Zelmo_DeckPlate");
  kztest::WriteFileBytes((home + "/.local/share/Zelmo_DeckPlate/kzcheck_type10.dat").toStdString(), LittleEndian(301));

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home);
  env.remove("XDG_DATA_HOME");
  env.insert("XDG_RUNTIME_DIR", runtime);
  env.insert("QT_QPA_PLATFORM", "offscreen");

  QProcess first;
  first.setProcessEnvironment(env);
  first.start(QString::fromStdString(program), {});
  ASSERT_TRUE(first.waitForStarted(10000));
  // The first instance is up once its lock is held: a guard of our own on the same folder is refused.
  const auto first_holds_the_lock = [&runtime] {
    kztest::ScopedEnv same_folder("XDG_RUNTIME_DIR", runtime.toStdString());
    return AcquireInstanceGuard("KZ check")->state() == InstanceGuard::State::AlreadyRunning;
  };
  QDeadlineTimer deadline(30000);
  while (!first_holds_the_lock() && !deadline.hasExpired() && !first.waitForFinished(20)) {
  }
  ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();
  ASSERT_TRUE(first_holds_the_lock()) << "the first instance took no lock";

  QProcess second;
  second.setProcessEnvironment(env);
  second.start(QString::fromStdString(program), {});
  ASSERT_TRUE(second.waitForFinished(30000)) << "the second start must end by itself";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 1);
  EXPECT_NE(second.readAllStandardError().toStdString().find("既に起動しています。"), std::string::npos);

  EXPECT_EQ(first.state(), QProcess::Running) << "the first instance is not disturbed";
  EXPECT_TRUE(first_holds_the_lock());
  first.terminate();
  if (!first.waitForFinished(10000)) {
    first.kill();
    first.waitForFinished(5000);
  }
}

}  // namespace
