/*
 * Builds and runs the help window: the constructor lays out a scroll box holding one image, wires
 * the close, wheel and show events, and takes the start page. PaintPage reads a picture from
 * load_data and, only when the read succeeds, takes its scroll range, height, caption and picture
 * and marks it unpainted. PaintHeldPage then draws the held picture onto the image once, at once
 * if the window is visible, or from OnShow when it next shows. HelpJustOpened is shared with the
 * main window's HELP button, and this file clears it when the window closes.
 */
#include "app/help_window.h"

#include <exception>
#include <utility>

#include "app/globals.h"
#include "app/main_window.h"
#include "platform/metafile.h"
#include "platform/screen.h"

TForm4* Form4 = nullptr;
int HelpJustOpened = 0;

namespace {
constexpr TColor kPageBackground = 5779498;  // RGB (42, 48, 88)
constexpr int kPageWidth = 437;
}  // namespace

TForm4::TForm4() : TForm("Form4") {
  SetCaption("選択項目のヘルプ表示");
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(TPosition::poDesigned);
  SetClientSize(445, 1002);
  SetLeft(7);
  SetTop(5);
  SetColor(kPageBackground);

  ScrollBox1 = new TScrollBox(this, "ScrollBox1");
  ScrollBox1->SetAlign(TAlign::alClient);
  ScrollBox1->SetColor(kPageBackground);
  ScrollBox1->HorzScrollBar().SetVisible(false);
  ScrollBox1->VertScrollBar().SetSmooth(true);
  ScrollBox1->VertScrollBar().SetTracking(true);
  Image1 = new TImage(ScrollBox1, "Image1");
  Image1->SetBounds(0, 0, 428, 1200);

  OnCloseQuery = [this](TObject* s, bool& can_close) { FormCloseQuery(s, can_close); };
  ScrollBox1->OnMouseWheel = [this](TObject* s, TShiftState sh, int d, TPoint p, bool& h) {
    ScrollBox1MouseWheel(s, sh, d, p, h);
  };
  OnShow = [this](TObject*) { PaintHeldPage(); };

  // The check uses the height from SetClientSize(445, 1002) plus the frame. A window whose bottom
  // would pass the screen's bottom moves to the top-left corner instead.
  if (Top() + Height() > Screen->Height()) {
    SetLeft(0);
    SetTop(0);
  }
  ScrollBox1->VertScrollBar().SetRange(265);
  SetHeight(303);
  // The start page; without its file the window stays empty.
  PaintPage("KZ_tag0.emf", "", 265, 303, 229);
}

bool TForm4::PaintPage(const std::string& file, const std::string& caption, int scrollRange, int windowHeight,
                       int figureHeight) {
  TMetafile page;
  try {
    page = TMetafile::LoadFromFileIfChanged(LoadDataDir + file);
  } catch (const std::exception&) {
    return false;
  }
  page.SetWidth(kPageWidth);
  page.SetHeight(figureHeight);

  ScrollBox1->VertScrollBar().SetRange(scrollRange);
  SetHeight(windowHeight);
  // Another page starts at its top (its heading); the same page painted again keeps the place the
  // user scrolled to.
  if (file != page_file_) ScrollBox1->VertScrollBar().SetPosition(0);
  if (!caption.empty()) SetCaption(caption);
  page_ = std::move(page);
  page_file_ = file;
  // Clearing the flag lets PaintHeldPage draw the new picture, because it returns at once while
  // the flag is set. A hidden window draws it from OnShow.
  page_painted_ = false;
  if (Visible()) PaintHeldPage();
  return true;
}

void TForm4::PaintHeldPage() {
  if (page_painted_) return;
  page_painted_ = true;
  TCanvas* canvas = Image1->Canvas();
  canvas->Font().SetSize(9);
  canvas->Brush().SetColor(kPageBackground);
  canvas->Brush().SetStyle(TBrushStyle::Solid);
  canvas->FillRect(TRect{0, 0, 450, HelpImageHeight});
  canvas->Draw(0, 0, page_.Snapshot());
  Image1->Invalidate();
}

void TForm4::FormCloseQuery(TObject* /*Sender*/, bool& /*CanClose*/) {
  // Closing with the window's own close icon resets the main window's HELP caption and the focus
  // flag, as BitBtn6Click does. CanClose is left as it is, so the close goes ahead.
  if (Form1 != nullptr) Form1->BitBtn6->SetCaption("HELP ON");
  HelpJustOpened = 0;
}

void TForm4::ScrollBox1MouseWheel(TObject*, TShiftState, int WheelDelta, TPoint, bool& Handled) {
  // The delta is subtracted from the position. A forward turn with a delta of 120 moves the view
  // 120 px toward the top. Setting Handled keeps the scroll box's own wheel scrolling from also
  // running.
  ScrollBox1->VertScrollBar().SetPosition(ScrollBox1->VertScrollBar().Position() - WheelDelta);
  Handled = true;
}
