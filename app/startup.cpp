#include "app/startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/form1.h"
#include "datafile/form6.h"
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
  Application->CreateForm(Form3);
  Application->CreateForm(Form6);
  Application->CreateForm(Form7);
  Application->CreateForm(Form9);
}

void DestroyProgramWindows() {
  delete Form9;
  Form9 = nullptr;
  delete Form7;
  Form7 = nullptr;
  delete Form6;
  Form6 = nullptr;
  delete Form3;
  Form3 = nullptr;
  if (Application->MainForm() == Form1) Application->SetMainForm(nullptr);
  delete Form1;
  Form1 = nullptr;
}

int RunKzCheck(int argc, char** argv) {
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
