#include "sheet/result_window.h"

#include <algorithm>
#include <utility>

#include "engine/shown_design.h"
#include "platform/application.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"
#include "sheet/window_wiring.h"

TForm3* Form3 = nullptr;

TForm* ResultWindow() { return Form3; }

namespace {
constexpr TColor kWindowColor = RGBColor(231, 234, 238);
constexpr TColor kWindowTextColor = RGBColor(42, 48, 88);
constexpr TColor kToolBarColor = RGBColor(0, 64, 128);
const char* const kGothic = "ＭＳ ゴシック";
const char* const kPGothic = "ＭＳ Ｐゴシック";
const char* const kSwitchToHorizontal = "表示切替[水平荷重の検討]";
const char* const kSwitchToVertical = "表示切替[鉛直荷重の検討]";
constexpr int kSheetImageWidth = 565;
constexpr int kSheetImageHeight = 1550;

// A side of a sheet image's bitmap that must hold `needed` pixels and has `now`: kept when it does,
// otherwise grown with room to spare.
int GrownSheetSide(int needed, int now) { return needed <= now ? now : needed + needed / 8; }

TScrollBox* MakeSheetBox(TForm* form, const std::string& name) {
  auto* box = new TScrollBox(form, name);
  box->SetAlign(TAlign::alClient);
  box->SetColor(kScreenSheetBackground);
  box->VertScrollBar().SetTracking(true);
  box->HorzScrollBar().SetTracking(true);
  return box;
}

TImage* MakeSheetImage(TScrollBox* box, const std::string& name) {
  auto* image = new TImage(box, name);
  image->SetBounds(0, 0, kSheetImageWidth, kSheetImageHeight);
  box->HorzScrollBar().SetRange(kSheetImageWidth);
  box->VertScrollBar().SetRange(kSheetImageHeight);
  return image;
}
}  // namespace

// ---- Busy popup ------------------------------------------------------------------------------------

TForm5::TForm5(TForm* owner) : TForm("Form5", owner) {
  SetBorderStyle(TBorderStyle::bsNone);
  SetFormStyle(TFormStyle::fsStayOnTop);
  SetPosition(TPosition::poScreenCenter);
  SetClientSize(192, 73);
  SetCursor(crHourGlass);
  Panel1 = new TPanel(this, "Panel1");
  Panel1->SetAlign(TAlign::alClient);
  Panel1->SetBevelInner(TBevelCut::bvLowered);
  Panel1->SetBevelWidth(2);
  Panel1->SetColor(kWindowColor);
  Panel1->Font().SetName(kPGothic);
  Panel1->Font().SetHeight(-16);
  Panel1->Font().SetBold(true);
  Panel1->Font().SetColor(kWindowTextColor);
  Panel1->SetCaption("　計算中 ・・・");
}

namespace {

// The popup of the last command, hidden, kept for the next command of the same owner: making,
// showing for the first time and deleting a window on every command costs more than showing one
// again. It goes with its owner.
TFormPointer<TForm5> g_kept_popup;  // null once the form has gone with its owner

TForm5* TakeKeptPopup(TForm* owner) {
  TForm5* kept = std::exchange(g_kept_popup, TFormPointer<TForm5>()).Get();
  if (kept == nullptr) return nullptr;
  if (kept->Owner() == owner) return kept;
  kept->Release();
  return nullptr;
}

}  // namespace

BusyPopup::BusyPopup(TForm* owner, const std::string& caption) {
  Screen->SetCursor(crHourGlass);
  form_ = owner != nullptr ? TakeKeptPopup(owner) : nullptr;
  if (form_ == nullptr) form_ = MakeForm<TForm5>(owner);
  form_->Panel1->SetCaption(caption);
  form_->Show();
  Application->ProcessMessages();
}

BusyPopup::~BusyPopup() {
  Screen->SetCursor(crDefault);
  form_->Hide();
  // A popup without an owner, or one while another is kept (a command within a command), is not kept.
  const bool keep = form_->Owner() != nullptr && g_kept_popup.Get() == nullptr;
  if (keep) {
    g_kept_popup = TFormPointer<TForm5>(form_);
  } else {
    form_->Release();
  }
}

// ---- Sheet window ----------------------------------------------------------------------------------

bool FitToScreenHeight(int screenWidth, int screenHeight, int width, WindowPlace& place) {
  if (screenHeight >= place.top + place.height + 35) return false;
  place.top = 5;
  place.height = screenHeight - 5 - 35;
  place.left = (screenWidth - width) / 2;
  return true;
}

TSpeedButton* TForm3::MakeToolButton(const std::string& name, const std::string& caption, const std::string& hint,
                                     const char* fontName, int width) {
  auto* b = new TSpeedButton(ToolBar1, name);
  b->SetCaption(caption);
  b->SetHint(hint);
  b->SetFlat(true);
  b->SetWidth(width);
  b->SetHeight(25);
  b->Font().SetName(fontName);
  b->Font().SetHeight(-13);
  b->Font().SetColor(clWhite);
  return b;
}

// The print dialog is the window's own and not a control: it goes with the window.
TForm3::~TForm3() { delete PrintDialog1; }

TForm3::TForm3() : TForm("Form3") {
  SetCaption("KZ check");
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetPosition(TPosition::poScreenCenter);
  SetColor(kWindowColor);
  Font().SetName(kPGothic);
  Font().SetHeight(-12);
  Font().SetColor(kWindowTextColor);

  MainMenu1 = new TMainMenu(this, "MainMenu1");
  FileMenu1 = new TMenuItem(MainMenu1, "FileMenu1", "ファイル(&F)");
  N1 = new TMenuItem(FileMenu1, "N1", "計算書の印刷");
  N2 = new TMenuItem(FileMenu1, "N2", "印刷(耐火付)");
  N5 = new TMenuItem(FileMenu1, "N5", "終　了");
  N3 = new TMenuItem(MainMenu1, "N3", "表示切替");
  N4 = new TMenuItem(MainMenu1, "N4", "印刷設定");
  SetClientSize(589, 679);

  ToolBar1 = new TToolBar(this, "ToolBar1");
  ToolBar1->SetAlign(TAlign::alTop);
  ToolBar1->SetHeight(25);
  ToolBar1->SetColor(kToolBarColor);
  SpeedButton2 = MakeToolButton("SpeedButton2", "印刷", "計算書プリント-A4/縦-", kPGothic, 52);
  SpeedButton7 = MakeToolButton("SpeedButton7", "印刷(耐火付)", "耐火適応の可否プリント-A4/縦-", kPGothic, 96);
  SpeedButton3 = MakeToolButton("SpeedButton3", "閉じる", "条件入力へ戻る", kPGothic, 60);
  SpeedButton6 = MakeToolButton("SpeedButton6", kSwitchToHorizontal, "表示切り替え", kGothic, 176);
  SpeedButton6->Font().SetBold(true);
  SpeedButton1 = MakeToolButton("SpeedButton1", "印刷の設定", "ページ番号・物件名・備考欄追加", kPGothic, 84);
  ToolSpacer1 = MakeToolButton("ToolSpacer1", "", "", kPGothic, 1);
  ToolSpacer1->SetEnabled(false);
  ToolSpacer1->SetVisible(false);
  SpeedButton4 = MakeToolButton("SpeedButton4", "耐火チェック", "耐火内容適応の可否", kPGothic, 96);
  SpeedButton4->SetAnchors(akTop | akRight);
  SpeedButton4->SetLeft(ClientWidth() - SpeedButton4->Width());

  ScrollBox1 = MakeSheetBox(this, "ScrollBox1");
  Image1 = MakeSheetImage(ScrollBox1, "Image1");
  ScrollBox2 = MakeSheetBox(this, "ScrollBox2");
  ScrollBox2->SetVisible(false);
  Image3 = MakeSheetImage(ScrollBox2, "Image3");
  PrintDialog1 = new TPrintDialog();

  WindowPlace place{Left(), (Screen->Height() - Height()) / 2, Height()};
  if (FitToScreenHeight(Screen->Width(), Screen->Height(), Width(), place))
    SetBounds(place.left, place.top, Width(), place.height);
  // The vertical sheet's bitmap (a few megabytes) is made when first needed, at the image's size as
  // made here, with this font.
  Image1->SetCanvasSetup([](TCanvas& canvas) {
    canvas.Font().SetColor(RGBColor(187, 221, 255));
    canvas.Font().SetSize(11);
  });

  N1->OnClick = [this](TObject* s) { N1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
  N2->OnClick = [this](TObject* s) { N2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  N5->OnClick = [this](TObject* s) { N5Click(s); };
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  N3->OnClick = [this](TObject* s) { N3Click(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  N4->OnClick = [this](TObject* s) { N4Click(s); };
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
  ScrollBox1->OnMouseWheel = [this](TObject* s, TShiftState sh, int d, TPoint p, bool& h) {
    ScrollBox1MouseWheel(s, sh, d, p, h);
  };
  ScrollBox2->OnMouseWheel = [this](TObject* s, TShiftState sh, int d, TPoint p, bool& h) {
    ScrollBox2MouseWheel(s, sh, d, p, h);
  };
}

void TForm3::SetSheetHeight(int height) {
  Image1->FixFirstBitmapSize();  // the vertical sheet's bitmap takes the size the image has before the first sheet
  Image1->SetHeight(height);
  Image3->SetHeight(height);
  ScrollBox1->VertScrollBar().SetRange(height);
  ScrollBox2->VertScrollBar().SetRange(height);
}

void TForm3::SizeSheetImage(TImage* image, TScrollBox* box, int width, int height) {
  width = std::max(width, kSheetImageWidth);
  const int firstWidth = image->FirstBitmapWidth();
  const int firstHeight = image->FirstBitmapHeight();
  image->SetBounds(0, 0, width, height);
  // The bitmap only grows, and by more than asked: one design after another may want a wider and
  // then a taller image, or a few pixels more each time, and a bitmap made (and filled) at each new
  // size would be made again on nearly every calculation. The control shows only its own part.
  // A bitmap not made yet is made once, at the size it would have grown to from its first size (white
  // where that holds the sheet, as a first canvas access makes it).
  if (!image->HasBitmap() && width <= firstWidth && height <= firstHeight)
    image->RemakeBitmap(clWhite, firstWidth, firstHeight);
  else if (!image->HasBitmap())
    image->RemakeBitmap(kScreenSheetBackground, GrownSheetSide(width, firstWidth), GrownSheetSide(height, firstHeight));
  else if (image->BitmapWidth() < width || image->BitmapHeight() < height)
    image->RemakeBitmap(kScreenSheetBackground, GrownSheetSide(width, image->BitmapWidth()),
                        GrownSheetSide(height, image->BitmapHeight()));
  box->HorzScrollBar().SetRange(width);
  box->VertScrollBar().SetRange(height);
}

void TForm3::PrepareSheetBitmap(TImage* image) {
  // The designed size and the room a bitmap grows by (sheets run up to some 40 px wider and higher).
  const int width = kSheetImageWidth + kSheetImageWidth / 8;
  const int height = kSheetImageHeight + kSheetImageHeight / 8;
  if (image->HasBitmap() && image->BitmapWidth() >= width && image->BitmapHeight() >= height) return;
  // A sheet already drawn on the bitmap stays on it.
  image->RemakeBitmapKeepingPicture(kScreenSheetBackground, width, height);
}

void TForm3::SizeVerticalSheetImage(int width, int height) { SizeSheetImage(Image1, ScrollBox1, width, height); }

void TForm3::SizeHorizontalSheetImage(int width, int height) { SizeSheetImage(Image3, ScrollBox2, width, height); }

SheetTarget TForm3::VerticalSheetTarget(TCanvas* screenCanvas) {
  return {screenCanvas != nullptr ? screenCanvas : Image1->Canvas(), Image1->Height(), &Font().AsTFont()};
}

SheetTarget TForm3::HorizontalSheetTarget(TCanvas* screenCanvas) {
  return {screenCanvas != nullptr ? screenCanvas : Image3->Canvas(), Image3->Height(), &Font().AsTFont()};
}

void TForm3::N1Click(TObject*) {
  // The fire appendix and the fire panel show the verdicts of the design as it is printed.
  MainWindowLink.takeDesign();
  SheetEntries.runFireCheck();
  PreparePrintLayoutFlags();
  PrintDialog1->SetOptions(0);
  if (!PrintDialog1->Execute()) return;
  BusyPopup popup(this, "　印刷中 ・・・");
  SheetOutputMode = 2;
  try {
    if (Image1->Visible())
      SheetEntries.drawVerticalSheet(VerticalSheetTarget());
    else
      SheetEntries.drawHorizontalSheet(HorizontalSheetTarget());
    SheetOutputMode = 0;
  } catch (...) {
    // Leave no half-printed job behind and the output state idle; the error is shown by the caller.
    Printer()->Abort();
    SheetOutputMode = 0;
    throw;
  }
}

void TForm3::SpeedButton2Click(TObject* Sender) {
  PrintWithFireAppendix = 0;
  N1Click(Sender);
}

void TForm3::SpeedButton7Click(TObject* Sender) {
  PrintWithFireAppendix = 1;
  N1Click(Sender);
}

void TForm3::N2Click(TObject* Sender) {
  PrintWithFireAppendix = 1;
  N1Click(Sender);
}

void TForm3::SpeedButton3Click(TObject* Sender) {
  PrintWithFireAppendix = 0;
  N5Click(Sender);
}

// The print settings belong to the sheets on display: they do not outlive the window. Settings not
// confirmed are dropped, as with their own cancel button.
void TForm3::CloseOpenPrintSettings() {
  if (Form7 == nullptr || !Form7->Visible()) return;
  Form7->SetModalResult(mrCancel);
  Form7->BitBtn1Click(nullptr);
}

void TForm3::N5Click(TObject*) {
  CloseOpenPrintSettings();
  Hide();
  MainWindowLink.window->Show();
  PrintWithFireAppendix = 0;
}

void TForm3::ShowVerticalView() {
  Image3->SetVisible(false);
  ScrollBox2->SetVisible(false);
  Image1->SetVisible(true);
  ScrollBox1->SetVisible(true);
  // The fire check and the fire print belong to the vertical sheet.
  SpeedButton4->SetEnabled(true);
  SpeedButton7->SetEnabled(true);
  N2->SetEnabled(true);
  SpeedButton6->SetCaption(kSwitchToHorizontal);
}

void TForm3::ShowHorizontalView() {
  Image1->SetVisible(false);
  ScrollBox1->SetVisible(false);
  Image3->SetVisible(true);
  ScrollBox2->SetVisible(true);
  SpeedButton4->SetEnabled(false);
  SpeedButton7->SetEnabled(false);
  N2->SetEnabled(false);
  SpeedButton6->SetCaption(kSwitchToVertical);
}

void TForm3::SpeedButton6Click(TObject*) {
  if (Image1->Visible()) {
    ShowHorizontalView();
    N2->SetEnabled(false);
    Form7->Label7->SetCaption("[水平荷重時計算に追加印刷します]");
  } else {
    ShowVerticalView();
    N2->SetEnabled(true);
    Form7->Label7->SetCaption("[鉛直荷重時計算に追加印刷します]");
  }
}

void TForm3::N3Click(TObject*) {
  if (!SpeedButton6->Enabled()) return;
  if (Image1->Visible())
    ShowHorizontalView();
  else
    ShowVerticalView();
}

void TForm3::SpeedButton1Click(TObject*) {
  SavedStartPageText = Form7->Edit2->Text();
  Form7->Show();
}

void TForm3::N4Click(TObject*) { Form7->Show(); }

void TForm3::SpeedButton4Click(TObject*) {
  MainWindowLink.takeDesign();
  SheetEntries.runFireCheck();
  SheetEntries.showFirePanel();
}

void TForm3::FormShow(TObject*) {
  const bool horizontal = ShownDesign.HorizontalCheck;
  SpeedButton6->SetEnabled(horizontal);
  // The fire commands while the vertical sheet is the one on display, with or without the
  // horizontal-load check (the view switch needs it).
  const bool fire = Image1->Visible();
  SpeedButton4->SetEnabled(fire);
  SpeedButton7->SetEnabled(fire);
  N2->SetEnabled(fire);
  // A new showing starts at the top of each sheet, wherever the last one was left.
  for (TScrollBox* box : {ScrollBox1, ScrollBox2}) {
    box->VertScrollBar().SetPosition(0);
    box->HorzScrollBar().SetPosition(0);
  }
  SetFocus();
  PageCounter = 1;
}

void TForm3::FormCloseQuery(TObject*, bool& CanClose) {
  CloseOpenPrintSettings();
  MainWindowLink.window->Show();
  CanClose = true;
}

void TForm3::ScrollBox1MouseWheel(TObject*, TShiftState, int WheelDelta, TPoint, bool& Handled) {
  ScrollBox1->VertScrollBar().SetPosition(ScrollBox1->VertScrollBar().Position() - WheelDelta);
  Handled = true;
}

void TForm3::ScrollBox2MouseWheel(TObject*, TShiftState, int WheelDelta, TPoint, bool& Handled) {
  ScrollBox2->VertScrollBar().SetPosition(ScrollBox2->VertScrollBar().Position() - WheelDelta);
  Handled = true;
}
