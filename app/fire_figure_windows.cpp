/*
 * Sets up the two fire figure viewers as one scroll box over a tall image, and fills them with a
 * metafile figure on demand. ShowFigure loads the figure from LoadDataDir before it changes
 * anything. It then records the height in the shared FigureHeight, sizes the scroll range, paints
 * and shows the window. TTaika1 and TTaika2 differ only in caption, image height and the screen
 * corner they move to when shown.
 */
#include "app/fire_figure_windows.h"

#include <exception>

#include "app/globals.h"
#include "platform/metafile.h"
#include "platform/screen.h"

// Null until the windows are created.
TTaika1* Taika1 = nullptr;
TTaika2* Taika2 = nullptr;
// Stays 0 until the first ShowFigure that loads its file.
int FigureHeight = 0;

namespace {
constexpr TColor kFigureBackground = 5779498;  // RGB (42, 48, 88)
constexpr int kFigureWidth = 438;
}  // namespace

TFireFigureForm::TFireFigureForm(const std::string& name, const std::string& caption, int imageHeight)
    : TForm(name) {
  SetCaption(caption);
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(biSystemMenu);
  SetClientSize(454, 539);

  // The scroll box is owned by the window and the image by the scroll box.
  ScrollBox1 = new TScrollBox(this, "ScrollBox1");
  ScrollBox1->SetAlign(TAlign::alClient);
  ScrollBox1->SetColor(kFigureBackground);
  Image1 = new TImage(ScrollBox1, "Image1");
  // As tall as the tallest figure of the window.
  Image1->SetBounds(0, 0, 437, imageHeight);

  // The wheel is sent to ScrollBox1MouseWheel, so scrolling works wherever the pointer is over the
  // picture.
  ScrollBox1->OnMouseWheel = [this](TObject* s, TShiftState sh, int d, TPoint p, bool& h) {
    ScrollBox1MouseWheel(s, sh, d, p, h);
  };
}

bool TFireFigureForm::ShowFigure(const std::string& file, int height, std::string& error) {
  TMetafile figure;
  try {
    // Loading comes first, so a missing or damaged file returns before any state or paint changes.
    // The path is LoadDataDir and file joined as they are.
    figure = TMetafile::LoadFromFile(LoadDataDir + file);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  FigureHeight = height;
  SetHeight(500);
  // The scroll range equals the figure's height, so the bottom of the figure can be reached.
  ScrollBox1->VertScrollBar().SetRange(FigureHeight);
  TCanvas* canvas = Image1->Canvas();
  canvas->Font().SetSize(9);
  canvas->Brush().SetColor(kFigureBackground);
  canvas->Brush().SetStyle(TBrushStyle::Solid);
  // Fills the figure's area with the background before drawing, so the figure is painted on the
  // window's own colour.
  canvas->FillRect(TRect{0, 0, kFigureWidth, FigureHeight});
  figure.SetWidth(kFigureWidth);
  figure.SetHeight(FigureHeight);
  canvas->Draw(0, 0, figure.Snapshot());
  Image1->Invalidate();
  ScrollBox1->VertScrollBar().SetPosition(0);
  Show();
  SetFocus();
  return true;
}

void TFireFigureForm::ScrollBox1MouseWheel(TObject*, TShiftState, int WheelDelta, TPoint, bool& Handled) {
  // WheelDelta is subtracted: a forward notch of 120 moves the view 120 px toward the top. Handled
  // stops the default wheel handling.
  ScrollBox1->VertScrollBar().SetPosition(ScrollBox1->VertScrollBar().Position() - WheelDelta);
  Handled = true;
}

// 2097 is the image height of this window.
TTaika1::TTaika1() : TFireFigureForm("Taika1", "KZ check [ １時間耐火 ]", 2097) {
  OnShow = [this](TObject* s) { FormShow(s); };
}

// Lower left corner of the screen.
void TTaika1::FormShow(TObject*) {
  // Keeps a 50 px gap above the screen's bottom edge.
  SetTop(Screen->Height() - Height() - 50);
  SetLeft(5);
}

TTaika2::TTaika2() : TFireFigureForm("Taika2", "KZ check [ ２時間耐火 ]", 3636) {
  OnShow = [this](TObject* s) { FormShow(s); };
}

// Lower right corner of the screen.
void TTaika2::FormShow(TObject*) {
  SetTop(Screen->Height() - Height() - 50);
  // Keeps a 5 px gap from the screen's right edge.
  SetLeft(Screen->Width() - Width() - 5);
}
