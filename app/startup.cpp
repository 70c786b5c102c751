#include "app/startup.h"

#include <cstdlib>

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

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
  try {
    Application->Run();
  } catch (const std::exception& e) {
    Application->HandleException(e);
  }
  DestroyProgramWindows();
  return 0;
}
