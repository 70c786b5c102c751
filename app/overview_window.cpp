#include "app/overview_window.h"

#include <cstdlib>
#include <string>

#include "platform/os.h"
#include "platform/screen.h"

TIntroduce* Introduce = nullptr;

namespace {
constexpr TColor kTextBackground = 15657703;  // RGB (231, 234, 238)
constexpr TColor kTextColour = RGBColor(0, 0, 128);
// The two link lines follow each other, the answer line first.
constexpr int kLinkLinePitch = 15;
// How far from a link line's located position the mouse still counts as on it.
constexpr int kLinkTolerance = 6;

bool Near(int y, int lineY) { return std::abs(y - lineY) <= kLinkTolerance; }
}  // namespace

TIntroduce::TIntroduce() : TForm("Introduce") {
  SetCaption("概　　要　[ KZ check について ]");
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(biSystemMenu);
  SetLeft(192);
  SetTop(107);
  SetClientSize(567, 699);
  SetPosition(TPosition::poScreenCenter);

  RichEdit1 = new TRichEdit(this, "RichEdit1");
  RichEdit1->SetAlign(TAlign::alClient);
  RichEdit1->SetReadOnly(true);
  RichEdit1->SetWordWrap(false);
  RichEdit1->SetColor(kTextBackground);
  RichEdit1->Font().SetName("ＭＳ ゴシック");
  RichEdit1->Font().SetHeight(-12);
  RichEdit1->Font().SetColor(kTextColour);

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  RichEdit1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    RichEdit1MouseDown(s, b, sh, x, y);
  };
  RichEdit1->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { RichEdit1MouseMove(s, sh, x, y); };
  RichEdit1->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    RichEdit1MouseUp(s, b, sh, x, y);
  };
}

// Fit a screen too low for the window: 5 px from the top, 30 px free at the bottom, centred across.
void TIntroduce::FormCreate(TObject*) {
  if (Top() + Height() > Screen->Height()) {
    SetTop(5);
    SetHeight(Screen->Height() - Top() - 30);
    SetLeft((Screen->Width() - Width()) / 2);
  }
}

void TIntroduce::FormShow(TObject*) {
  RichEdit1->SetCursor(crArrow);
  RichEdit1->ScrollToLine(RichEdit1->CaretLine());
}

// The press has moved the caret onto the line under the mouse: a link line is recognised by its
// address, and both link lines are located from it.
void TIntroduce::RichEdit1MouseDown(TObject*, TMouseButton, TShiftState, int, int Y) {
  const std::string line = RichEdit1->CaretLineText();
  if (line.find(kAnswerPageUrl) != std::string::npos) {
    AnswerLinkY = Y;
    IndexLinkY = Y + kLinkLinePitch;
    pressed_link_ = Link::Answer;
    RichEdit1->SetCursor(crHandPoint);
  } else if (line.find(kIndexPageUrl) != std::string::npos) {
    IndexLinkY = Y;
    AnswerLinkY = Y - kLinkLinePitch;
    pressed_link_ = Link::Index;
    RichEdit1->SetCursor(crHandPoint);
  } else {
    pressed_link_ = Link::None;
    RichEdit1->SetCursor(crArrow);
  }
}

void TIntroduce::RichEdit1MouseMove(TObject*, TShiftState, int, int Y) {
  RichEdit1->SetFocus();
  RichEdit1->SetCursor(Near(Y, AnswerLinkY) || Near(Y, IndexLinkY) ? crHandPoint : crArrow);
}

// A page opens only when press and release fall on the same link line; a press elsewhere, or a
// release that has moved to the other line or away, opens nothing. A failed open is not reported.
void TIntroduce::RichEdit1MouseUp(TObject*, TMouseButton, TShiftState, int, int Y) {
  const Link pressed = pressed_link_;
  pressed_link_ = Link::None;
  if (Near(Y, AnswerLinkY)) {
    if (pressed == Link::Answer) OpenUrl(kAnswerPageUrl);
  } else if (Near(Y, IndexLinkY)) {
    if (pressed == Link::Index) OpenUrl(kIndexPageUrl);
  }
}
