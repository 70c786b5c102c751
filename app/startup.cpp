#include "app/startup.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/fire_figure_windows.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/overview_window.h"
#include "app/screen_snapshot.h"
#include "datafile/file_window.h"
#include "fire/certificate_table.h"
#include "fire/fire_appendix.h"
#include "fire/fire_check.h"
#include "fire/fire_panel.h"
#include "horizontal/horizontal_sheet.h"
#include "horizontal/stiffness_window.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/first_paint.h"
#include "platform/fonts.h"
#include "platform/os.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "sheet/print_settings_window.h"
#include "sheet/result_window.h"
#include "sheet/window_wiring.h"
#include "vertical/vertical_sheet.h"

namespace {

// A message before any window exists. On a display nobody can see (the offscreen and minimal
// platforms) a box could never be answered, so the text goes to the error stream only there.
void ShowStartNotice(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  if (DisplayIsSeen()) ShowMessage(text);
}

// A face of the sheet: its size and weight.
struct Face {
  int size;
  bool bold;
};

// Every size plain and bold, those a sheet draws most first (the plain faces of its body text,
// figures and notes, then its bold marks), so that what a first sheet surely draws is ready
// soonest; the rest follow.
std::vector<Face> FacesInOrder() {
  std::vector<Face> faces;
  for (const int size : {10, 9, 8, 7, 6}) faces.push_back({size, false});
  faces.push_back({10, true});
  for (const int size : SheetWarmUpSizes()) {
    for (const bool bold : {false, true}) {
      const bool listed = std::any_of(faces.begin(), faces.end(),
                                      [&](const Face& f) { return f.size == size && f.bold == bold; });
      if (!listed) faces.push_back({size, bold});
    }
  }
  return faces;
}

// A text cut into pieces of `count` characters (UTF-8).
std::vector<std::string> CharacterPieces(const std::string& text, int count) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    for (int n = 0; n < count && end < text.size(); ++n) {
      ++end;
      while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end;
  }
  return pieces;
}

// One step of the warm-up after the main window's first paint; false after the last.
bool WarmUpStep(int step) {
  if (Form3 == nullptr) return false;
  if (step == 0) {
    // The result window's native window, styles and first painting, and its surface on the display
    // at its size, so that the first show paints into it instead of into new memory.
    HandleNeeded(Form3);
    PaintOffScreen(Form3);
    PrepareWindowSurface(Form3);
    return true;
  }
  if (step == 1) {
    auto* popup = MakeForm<TForm5>(Form1);
    PaintOffScreen(popup);
    popup->Release();
    // The code page conversion the sheets lay figures out with, loaded on its first use.
    (void)Cp932Length("計算");
    return true;
  }
  // The sheet images' bitmaps (the horizontal one is made when first drawn on), made and their
  // memory touched before the first sheet is drawn, one a step.
  if (step == 2) {
    Form3->PrepareSheetBitmap(Form3->Image1);
    return true;
  }
  if (step == 3) {
    Form3->PrepareSheetBitmap(Form3->Image3);
    return true;
  }
  // The sheet's glyphs, where the splash's second left them.
  return WarmUpSheetGlyphs();
}

}  // namespace

const std::vector<int>& SheetWarmUpSizes() {
  static const std::vector<int> sizes = {6, 7, 8, 9, 10, 11, 13, 14};
  return sizes;
}

const std::string& SheetWarmUpCharacters() {
  // Printable ASCII and every other character of the sheets' labels, units, marks and messages (the
  // end-to-end sheet tests check that it holds what they draw).
  static const std::string characters =
      " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNO"
      "PQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
      "×÷αγδκστφа…※←↑→↓∑√≒≦≧①②③④⑤■□▲△◆◇○●　、。〃《》"
      "「」『』【】〔〕あいうえおかがきくけげごさしじすずせそぞたちっつてでとなにねのは"
      "ばひびへまみめもよらりるれわをんァアイウェエオカキクグコゴシジスセタチッデトドニ"
      "ネパピフブプペボマムメモャュラリルレロン・ー㎡一上下不中了二交仕他付令以件会伝位"
      "作使例係保個値側備元充入全共内再出分切列判別刷剛割力加効半単印厚参及反受可右号各"
      "合同名向否含告呼和囲図固国圧地型基場増壁変外大奨始字存定容対小局層山工左幅平年序"
      "度建弊式引張強当形径必応性恐意成我戻所手打抜持指接推支数敷文断方施明時普曲更書替"
      "最有期本材条板果柱査栓株梁棄検業構様欄次止正段比水法注準溝溶火無焼照片物状献現用"
      "画界番直短破確示社程種積立端第等筋算範築純細終結続網編縁縦縮置考耐能自荷行表補要"
      "見規角計討記設許該詳認諸象負超距軸軽載込迄述追途通造連過達適部配重量金針釣鉄鉛鋲"
      "長閉開間防階隔集離震面順頭題願骨！％（）＋，－．／０１２３４５６７８９：＜＝＞Ａ"
      "ＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［］ｂｃｄｍｎｑｔｘｙ～･ｽﾊ"
      "ﾌﾗﾝﾞﾟ";
  return characters;
}

// Work that the first calculation would otherwise do while the user waits for it: the result window's
// native window, styles, surface and first painting, the busy popup's, the code page conversion, the
// sheet images' bitmaps, and the sheet's font faces with the glyphs a sheet draws at its sizes (begun in
// the splash's second). Done in short steps at idle once the main window has painted (50 ms after, so
// that the paint has reached the screen), so that neither the main window nor the user's first click
// waits for it; while a command runs (the hourglass up) or before the windows below the main window
// are made, the steps wait, as one would only lengthen it.
void WarmUpAfterMainWindowShows() {
  if (Form1 == nullptr) return;
  TStepsAfterFirstPaint steps;
  steps.name = "StartupWarmUp";
  steps.delayMs = 50;
  steps.holdBack = [] {
    return (Screen != nullptr && Screen->Cursor() == crHourGlass) || (Form1 != nullptr && Form3 == nullptr);
  };
  steps.holdBackMs = 50;
  steps.step = &WarmUpStep;
  RunStepsAfterFirstPaint(Form1, std::move(steps));
}

bool WarmUpSheetGlyphs() {
  // The sheet's face (the windows' own) at its sizes, plain and bold: the glyphs of its characters as
  // the sheet images draw them (at every quarter-pixel position), a few short pieces a step.
  static const std::vector<std::string> pieces = CharacterPieces(SheetWarmUpCharacters(), 24);
  static const std::vector<Face> faces = FacesInOrder();
  constexpr size_t kPiecesPerStep = 2;
  const size_t stepsPerFont = (pieces.size() + kPiecesPerStep - 1) / kPiecesPerStep;
  static size_t done = 0;  // steps, by the splash's second and the warm-up together
  const size_t index = done;
  const size_t font = index / stepsPerFont;
  if (font >= faces.size()) return false;
  TFont face;
  face.SetSize(faces[font].size);
  face.SetBold(faces[font].bold);
  const size_t first = (index % stepsPerFont) * kPiecesPerStep;
  for (size_t i = first; i < pieces.size() && i < first + kPiecesPerStep; ++i) PrepareImageGlyphs(pieces[i], face);
  ++done;
  return true;
}

void WireSheetEntries() {
  SheetEntries.drawVerticalSheet = &DrawVerticalSheet;
  SheetEntries.drawHorizontalSheet = &DrawHorizontalSheet;
  SheetEntries.runFireCheck = &RunFireCheck;
  SheetEntries.showFirePanel = &ShowFirePanel;
  SheetEntries.drawFireAppendix = &DrawFireSuitabilitySummary;
}

void CreateMainWindow() {
  Application->SetTitle("KZ check");
  Application->SetHelpFile("");
  Application->SetShowMainForm(false);
  WireSheetEntries();
  Application->CreateForm(Form1);
  // The windows below the main window reach it only through these links.
  MainWindowLink.window = Form1;
  MainWindowLink.markModified = [] { Form1->SetModified(true); };
  MainWindowLink.takeDesign = &TakeShownDesign;
  StiffnessWindowLink.frameCountXText = [] { return Form1->Edit14->Text(); };
  StiffnessWindowLink.frameCountYText = [] { return Form1->Edit19->Text(); };
  StiffnessWindowLink.transferShearText = [] { return Form1->MaskEdit4->Text(); };
  StiffnessWindowLink.chooseShearValueMethod = [] {
    if (!Form1->CheckBox3->Checked()) Form1->CheckBox3->SetChecked(true);
  };
  // A hook left empty here is a fault of this function: said now, before any window can call it.
  const std::vector<std::string> unwired = UnwiredHooks();
  if (!unwired.empty()) {
    std::string names;
    for (const std::string& name : unwired) names += (names.empty() ? "" : ", ") + name;
    throw UnwiredHook(names);
  }
}

std::vector<std::string> UnwiredHooks() {
  std::vector<std::string> names = SheetEntries.Unwired();
  for (const std::string& name : MainWindowLink.Unwired()) names.push_back(name);
  for (const std::string& name : StiffnessWindowLink.Unwired()) names.push_back(name);
  return names;
}

void EnsureProgramWindows() {
  if (Form1 == nullptr || Taika1 != nullptr) return;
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
  // The main window's first show recorded the screen to start a new design from before these existed.
  if (Form1->StartUpScreen) Form1->StartUpScreen->TakeWindowsMadeLater();
}

void CreateProgramWindows() {
  CreateMainWindow();
  EnsureProgramWindows();
}

void CreateProgramWindowsAfterFirstPaint() {
  if (Form1 == nullptr) return;
  // Once the main window's paint has reached the screen: made at once, they would keep the paint
  // waiting in the connection to the display, and then share the processor with the display taking
  // it in. Should anything reach the program before that (a click, a key, a close request), they are
  // made first.
  constexpr int kDelayMs = 30;
  RunOnceAfterFirstPaintOrInput(Form1, "StartupWindowsAfterFirstPaint", kDelayMs, [] { EnsureProgramWindows(); });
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
  MainWindowLink = TMainWindowLink();
  StiffnessWindowLink = TStiffnessWindowLink();
  delete Form1;
  Form1 = nullptr;
}

void PrepareProcess() {
  // Past a file-size limit (ulimit -f) a write must fail like one on a full disk, which the save and
  // print commands report, instead of the signal ending the program with the user's edits.
  std::signal(SIGXFSZ, SIG_IGN);
}

std::vector<MissingFont> MissingJapaneseFonts() {
  // The families the windows and sheets are drawn with, and the package of each.
  static const MissingFont kNeeded[] = {
      {"IPAGothic", "fonts-ipafont-gothic"},
      {"IPAPGothic", "fonts-ipafont-gothic"},
      {"IPAMincho", "fonts-ipafont-mincho"},
      {"IPAPMincho", "fonts-ipafont-mincho"},
  };
  std::vector<MissingFont> missing;
  for (const MissingFont& font : kNeeded)
    if (!FontFamilyInstalled(font.family)) missing.push_back(font);
  return missing;
}

std::string MissingFontsMessage(const std::vector<MissingFont>& missing) {
  std::string families;
  std::vector<std::string> packages;
  for (const MissingFont& font : missing) {
    families += (families.empty() ? "" : ", ") + font.family;
    if (std::find(packages.begin(), packages.end(), font.package) == packages.end()) packages.push_back(font.package);
  }
  std::string list;
  for (const std::string& p : packages) list += (list.empty() ? "" : " ") + p;
  // The same in English: without the fonts the Japanese lines show as empty boxes.
  return "日本語フォントがありません: " + families + "\n" +
         "画面と計算書の日本語が表示されません。次のパッケージを導入してください: " + list + "\n" +
         "Japanese fonts not installed: " + families + "\n" +
         "Japanese text shows as empty boxes. Install: sudo apt install " + list + "\n" +
         "(The program goes on: inputs, calculation and files work as usual.)";
}

int RunKzCheck(int argc, char** argv) {
  PrepareProcess();
  // A display the toolkit cannot connect to, say: the reason, and the program's error exit code.
  ExitOnFatalToolkitError("KZ check: 起動できませんでした: ", 1);
  EarlyFontConfiguration font_configuration;
  const TToolkitApplication toolkit(argc, argv);
  font_configuration.Join();
  // After the toolkit has taken its own options out.
  TakeCommandLine(argc, argv);
  InstallFontSubstitutions();
  InitApplication();
  Application->SetTitle("KZ check");

  const std::unique_ptr<InstanceGuard> guard = AcquireInstanceGuard("KZ check");
  if (guard->state() == InstanceGuard::State::AlreadyRunning) {
    ShowStartNotice("既に起動しています。");
    return 1;
  }
  if (guard->state() == InstanceGuard::State::Unguarded) {
    std::fprintf(stderr,
                 "KZ check: 二重起動の確認なしで起動します（ロックを置ける本人専用のフォルダがありません）。\n"
                 "KZ check: starting without the single-instance check (no private folder for its lock).\n");
  }

  // Said before any window, and the program goes on: it still works, only its Japanese texts are not
  // readable until the fonts are installed.
  const std::vector<MissingFont> missing_fonts = MissingJapaneseFonts();
  if (!missing_fonts.empty()) ShowStartNotice(MissingFontsMessage(missing_fonts));

  CreateMainWindow();
  CreateProgramWindowsAfterFirstPaint();
  WarmUpAfterMainWindowShows();
  try {
    Application->Run();
  } catch (const std::exception& e) {
    Application->HandleException(e);
  }
  DestroyProgramWindows();
  return 0;
}
