#include "app/startup.h"

#include <cstdlib>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <iterator>
#include <exception>
#include <memory>
#include <string>

#include "app/form1.h"
#include "app/form4.h"
#include "app/introduce.h"
#include "app/taika.h"
#include "datafile/form6.h"
#include "fire/form10.h"
#include "fire/form_tk.h"
#include "horizontal/form9.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/os.h"
#include "sheet/form3.h"
#include "sheet/form7.h"

namespace {

// A refusal before any window exists. On a display nobody can see (the offscreen and minimal
// platforms) a box could never be answered, so the text goes to the error stream only there.
void ShowStartRefusal(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  const QString platform = QGuiApplication::platformName();
  if (platform == "offscreen" || platform == "minimal") return;
  ShowMessage(text);
}

// Work that the first calculation would otherwise do while the user waits for it: the result window's
// native window, styles and first painting, the busy popup's, and the sheet's font faces with the
// glyphs a sheet draws at its sizes. Done in short steps at idle once the main window has painted,
// so that neither the main window nor the user's first click waits for it.
class WarmUp : public QObject {
 public:
  explicit WarmUp(QWidget* mainWindow) : QObject(mainWindow), main_window_(mainWindow) {
    setObjectName("StartupWarmUp");
    mainWindow->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == main_window_ && event->type() == QEvent::Paint && !started_) {
      started_ = true;
      main_window_->removeEventFilter(this);
      // After this paint has reached the screen.
      QTimer::singleShot(kDelayMs, this, [this] { Step(0); });
    }
    return false;
  }

 private:
  static constexpr int kDelayMs = 100;

  void Step(int step) {
    bool more = true;
    Application->Dispatch([&] { more = RunStep(step); });
    if (more) QTimer::singleShot(0, this, [this, step] { Step(step + 1); });
    else deleteLater();
  }

  // One step of the warm-up; false after the last.
  bool RunStep(int step) {
    if (Form3 == nullptr) return false;
    if (step == 0) {
      (void)Form3->Widget()->winId();
      (void)Form3->Widget()->grab();
      return true;
    }
    if (step == 1) {
      auto* popup = MakeForm<TForm5>(Form1);
      (void)popup->Widget()->grab();
      popup->Release();
      return true;
    }
    // The sheet's face at its sizes, plain and bold, on an image like the sheet's.
    static constexpr int kSizes[] = {7, 8, 9, 10, 11};
    const int index = step - 2;
    if (index >= static_cast<int>(std::size(kSizes)) * 2) return false;
    QImage image(600, 40, QImage::Format_RGB32);
    auto canvas = MakeImageCanvas(&image);
    canvas->Font().Assign(Form3->Font().AsTFont());
    canvas->Font().SetSize(kSizes[index / 2]);
    canvas->Font().SetBold(index % 2 == 1);
    for (const char* text : kSheetCharacters) canvas->TextOut(0, 0, text);
    return true;
  }

  // The characters of the sheets' labels, units and figures.
  static constexpr const char* kSheetCharacters[] = {
      "0123456789.,-+=()[]{}/:;%*'\"<>!?#&^_~|@$ ",
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
      "０１２３４５６７８９ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ（）［］＝＋－×÷･・，．：／＜＞≦≧≒√στδκφ∑",
      "【】《》「」『』□■○●△▲◇◆※→←↑↓～…　、。",
      "デッキプレート合成スラブ構造計算書鉛直荷重時水平耐火設計条件断面性能諸元施工時正負曲げモーメント",
      "たわみずれ止めせん断力ひび割れ防止筋判定可不単純梁連はね出し部コンクリート普通軽量種厚さ強度",
      "仕上げ積載固定長期短期許容応力度変形増大係数有効幅中立軸位置次重算備考物件名株式会社入値上記載通",
      "りの数字を用いて行っています全てはに対する照査検討結果適用範囲外注意ページ鉄筋溶接スタッド鋲",
  };

  QWidget* main_window_;
  bool started_ = false;
};

}  // namespace

void WarmUpAfterMainWindowShows() {
  if (Form1 == nullptr || Form1->Widget() == nullptr) return;
  new WarmUp(Form1->Widget());
}

void CreateProgramWindows() {
  Application->SetTitle("KZ check");
  Application->SetHelpFile("");
  Application->SetShowMainForm(false);
  Application->CreateForm(Form1);
  Application->CreateForm(Taika1);
  Application->CreateForm(Taika2);
  Application->CreateForm(Introduce);
  Application->CreateForm(Form3);
  Application->CreateForm(Form4);
  Application->CreateForm(FormTK);
  Application->CreateForm(Form6);
  Application->CreateForm(Form7);
  Application->CreateForm(Form9);
  Application->CreateForm(Form10);
}

void DestroyProgramWindows() {
  delete Form10;
  Form10 = nullptr;
  delete Form9;
  Form9 = nullptr;
  delete Form7;
  Form7 = nullptr;
  delete Form6;
  Form6 = nullptr;
  delete FormTK;
  FormTK = nullptr;
  delete Form4;
  Form4 = nullptr;
  delete Form3;
  Form3 = nullptr;
  delete Introduce;
  Introduce = nullptr;
  delete Taika2;
  Taika2 = nullptr;
  delete Taika1;
  Taika1 = nullptr;
  if (Application->MainForm() == Form1) Application->SetMainForm(nullptr);
  delete Form1;
  Form1 = nullptr;
}

namespace {

QtMessageHandler g_qt_default_handler = nullptr;

// Qt ends the process with abort() on a fatal error, such as a display it cannot connect to; say why
// and end with the program's error exit code instead of a crash with no word of explanation.
void ReportFatalQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "KZ check: 起動できませんでした: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (g_qt_default_handler != nullptr) {
    g_qt_default_handler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
  }
}

}  // namespace

int RunKzCheck(int argc, char** argv) {
  g_qt_default_handler = qInstallMessageHandler(ReportFatalQtMessages);
  QApplication qt_application(argc, argv);
  InstallFontSubstitutions();
  InitApplication();

  const std::unique_ptr<InstanceGuard> guard = AcquireInstanceGuard("KZ check");
  if (guard->state() == InstanceGuard::State::Failed) {
    ShowStartRefusal("ミューテックスの取得に失敗しました。");
    return 1;
  }
  if (guard->state() == InstanceGuard::State::AlreadyRunning) {
    ShowStartRefusal("既に起動しています。");
    return 1;
  }

  CreateProgramWindows();
  WarmUpAfterMainWindowShows();
  try {
    Application->Run();
  } catch (const std::exception& e) {
    Application->HandleException(e);
  }
  DestroyProgramWindows();
  return 0;
}
