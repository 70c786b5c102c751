// Buttons, check and radio boxes, speed buttons, labels, group boxes, panels, shapes, status bar.
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <qdrawutil.h>

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/qt_bridge.h"

namespace {
// Point test in the control's own coordinates, with the right and bottom edges excluded: for a
// button of width 75, x = 74 is inside and x = 75 is not.
bool Inside(const TControl* c, int x, int y) { return x >= 0 && y >= 0 && x < c->Width() && y < c->Height(); }
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Push-button kinds

TButtonControl::TButtonControl(TControl* parent, const std::string& name) : TControl(parent, name) {}

void TButtonControl::SetCaption(const std::string& c) { caption_ = c; }

void TButtonControl::HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) {
  // Cleared on every press, so a right-button press, or a left press that could not take the
  // focus, leaves no click waiting for the mouse-up.
  press_pending_ = false;
  if (button == TMouseButton::mbLeft) {
    // The press takes the focus first; when the leaving control's OnExit keeps it, the press is lost.
    if (!TakeFocusForPress()) return;
    press_pending_ = true;
    // Shows the pressed look only; HandleMouseUp always releases it, even when the click is
    // cancelled.
    if (auto* b = qobject_cast<QAbstractButton*>(widget_)) b->setDown(true);
  }
  if (OnMouseDown) {
    // The handler is copied before the call, so it may reassign OnMouseDown while it runs without
    // destroying the function being executed.
    auto handler = OnMouseDown;
    Application->Dispatch([&] { handler(this, button, shift, x, y); });
  }
}

// A click needs a left press armed by HandleMouseDown on this control and a release inside it;
// dragging off and releasing outside cancels it. OnMouseUp also runs only when a press was armed.
void TButtonControl::HandleMouseUp(int x, int y, TMouseButton button, TShiftState shift) {
  const bool was = press_pending_;
  press_pending_ = false;
  if (auto* b = qobject_cast<QAbstractButton*>(widget_)) b->setDown(false);
  if (!was) return;
  // ClickAction is dispatched on its own, so an exception in it is shown and swallowed, and
  // OnMouseUp still runs afterwards.
  if (button == TMouseButton::mbLeft && Inside(this, x, y)) Application->Dispatch([&] { ClickAction(); });
  if (OnMouseUp) {
    auto handler = OnMouseUp;
    Application->Dispatch([&] { handler(this, button, shift, x, y); });
  }
}

void TButtonControl::HandleKeyDown(std::uint16_t& key, TShiftState shift) {
  // Return clicks only a TButton, not check or radio boxes. OnKeyDown runs first and can set key
  // to 0 to stop the click.
  if (key == VK_RETURN && dynamic_cast<TButton*>(this) != nullptr) {
    // Return on a focused push button clicks that button.
    if (OnKeyDown) {
      auto handler = OnKeyDown;
      Application->Dispatch([&] { handler(this, key, shift); });
    }
    if (key == 0) return;
    Application->Dispatch([&] { ClickAction(); });
    // Zeroing the key marks it as used, so it is not handled again further on.
    key = 0;
    return;
  }
  // Space is checked after the base handling, so a base handler that zeroes the key prevents the
  // click; Ctrl+Space and Alt+Space never click.
  TControl::HandleKeyDown(key, shift);
  if (key == VK_SPACE && (shift & (ssCtrl | ssAlt)) == 0) {
    Application->Dispatch([&] { ClickAction(); });
    key = 0;
  }
}

bool TButtonControl::UserClick() { return TControl::UserClick(); }

TButton::TButton(TControl* parent, const std::string& name) : TButtonControl(parent, name) {
  width_ = 75;
  height_ = 25;
  auto* b = new QPushButton;
  // Turning off auto-default stops the widget from becoming the default button when it gets focus;
  // only SetDefault makes a button the default.
  b->setAutoDefault(false);
  Attach(b);
}

void TButton::SetCaption(const std::string& c) {
  caption_ = c;
  static_cast<QPushButton*>(widget_)->setText(QStr(c));
}

void TButton::SetDefault(bool d) {
  default_ = d;
  static_cast<QPushButton*>(widget_)->setDefault(d);
}

// The form's ModalResult is set before OnClick fires, so the handler sees the button's result and
// can still overwrite it.
void TButton::ClickAction() {
  // The form takes the button's result before the handler runs (also on a form shown non-modally).
  if (form_ != nullptr) form_->SetModalResult(modal_result_);
  Fire(OnClick);
}

TCheckBox::TCheckBox(TControl* parent, const std::string& name) : TButtonControl(parent, name) {
  width_ = 97;
  height_ = 17;
  Attach(new QCheckBox);
}

void TCheckBox::SetCaption(const std::string& c) {
  caption_ = c;
  static_cast<QCheckBox*>(widget_)->setText(QStr(c));
}

void TCheckBox::ShowState() {
  // Blocking signals keeps the widget's own toggle signals quiet while its display is brought in
  // line with checked_.
  QSignalBlocker block(widget_);
  static_cast<QCheckBox*>(widget_)->setChecked(checked_);
}

void TCheckBox::SetChecked(bool c) {
  // Setting the state it already has does nothing, so OnClick runs only on a real change.
  if (c == checked_) return;
  checked_ = c;
  ShowState();
  if (OnClick) {
    auto handler = OnClick;  // not dispatched: an error reaches the code that set the state
    handler(this);
  }
}

void TCheckBox::ClickAction() {
  // A click toggles the state and fires OnClick through Fire, not through SetChecked, so the code
  // path differs from a programmatic change.
  checked_ = !checked_;
  ShowState();
  Fire(OnClick);
}

TRadioButton::TRadioButton(TControl* parent, const std::string& name) : TButtonControl(parent, name) {
  width_ = 113;
  height_ = 17;
  auto* r = new QRadioButton;
  r->setAutoExclusive(false);  // groups are the layer's: radio buttons of the same parent
  Attach(r);
}

void TRadioButton::SetCaption(const std::string& c) {
  caption_ = c;
  static_cast<QRadioButton*>(widget_)->setText(QStr(c));
}

void TRadioButton::ShowState() {
  QSignalBlocker block(widget_);
  static_cast<QRadioButton*>(widget_)->setChecked(checked_);
}

// Siblings are unchecked directly, with no OnClick for them; only radio buttons under the same
// parent count as one group.
void TRadioButton::UncheckSiblings() {
  if (parent_ == nullptr) return;
  for (TControl* sibling : parent_->Children()) {
    auto* r = dynamic_cast<TRadioButton*>(sibling);
    if (r != nullptr && r != this && r->checked_) {
      r->checked_ = false;
      r->ShowState();
    }
  }
}

void TRadioButton::SetChecked(bool c) {
  if (c == checked_) return;
  checked_ = c;
  ShowState();
  // Unchecking fires no OnClick and checks no other button, so the group can be left with none
  // checked.
  if (!c) return;
  UncheckSiblings();
  if (OnClick) {
    auto handler = OnClick;  // not dispatched: an error reaches the code that set the state
    handler(this);
  }
}

void TRadioButton::ClickAction() {
  if (!checked_) {
    checked_ = true;
    ShowState();
    UncheckSiblings();
  }
  Fire(OnClick);  // also when it was already checked
}

// ---------------------------------------------------------------------------------------------------
// Speed buttons

TSpeedButton::TSpeedButton(TControl* parent, const std::string& name) : TControl(parent, name) {
  width_ = 23;
  height_ = 22;
  auto* b = new QToolButton;
  b->setCheckable(true);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Attach(b);
}

void TSpeedButton::SetCaption(const std::string& c) {
  caption_ = c;
  static_cast<QToolButton*>(widget_)->setText(QStr(c));
}

void TSpeedButton::ShowState() {
  QSignalBlocker block(widget_);
  static_cast<QToolButton*>(widget_)->setChecked(down_);
}

void TSpeedButton::SetFlat(bool f) {
  flat_ = f;
  static_cast<QToolButton*>(widget_)->setAutoRaise(f);
}

// Group 0 buttons can never stay down, so moving a down button to group 0 releases it.
void TSpeedButton::SetGroupIndex(int g) {
  group_index_ = g;
  if (g == 0 && down_) {
    down_ = false;
    ShowState();
  }
}

void TSpeedButton::SetDown(bool d) {
  // In group 0, SetDown(true) becomes false and does nothing. If the button is down and AllowAllUp
  // is off, SetDown(false) is refused. Example: in group 1 with AllowAllUp off, only pressing
  // another button of group 1 releases this one, through the sibling loop below. SetDown never
  // fires OnClick.
  if (group_index_ == 0) d = false;
  if (d == down_) return;
  if (down_ && !allow_all_up_) return;  // a group always keeps one button down
  down_ = d;
  ShowState();
  if (!d || parent_ == nullptr) return;
  for (TControl* sibling : parent_->Children()) {
    auto* s = dynamic_cast<TSpeedButton*>(sibling);
    if (s != nullptr && s != this && s->group_index_ == group_index_ && s->down_) {
      s->down_ = false;
      s->ShowState();
    }
  }
}

void TSpeedButton::HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) {
  // Never takes the focus, so the focused control keeps it and runs no OnExit.
  press_pending_ = button == TMouseButton::mbLeft;
  if (OnMouseDown) {
    auto handler = OnMouseDown;
    Application->Dispatch([&] { handler(this, button, shift, x, y); });
  }
}

void TSpeedButton::HandleMouseUp(int x, int y, TMouseButton button, TShiftState shift) {
  const bool was = press_pending_;
  press_pending_ = false;
  // A click on a down button keeps it down unless AllowAllUp is set, in which case it goes up. A
  // group 0 button only fires OnClick.
  if (was && button == TMouseButton::mbLeft && Inside(this, x, y)) {
    if (group_index_ != 0) {
      if (!down_)
        SetDown(true);
      else if (allow_all_up_)
        SetDown(false);
    }
    // ShowState runs on both branches, so the checkable widget shows down_ again, whatever its own
    // click handling did to its checked state.
    ShowState();
    Fire(OnClick);  // also when it was already down
  } else {
    ShowState();
  }
  if (OnMouseUp) {
    auto handler = OnMouseUp;
    Application->Dispatch([&] { handler(this, button, shift, x, y); });
  }
}

// ---------------------------------------------------------------------------------------------------
// Labels

TLabel::TLabel(TControl* parent, const std::string& name) : TControl(parent, name) {
  width_ = 40;
  height_ = 13;
  auto* l = new QLabel;
  l->setTextFormat(Qt::PlainText);
  Attach(l);
}

// Does nothing unless AutoSize is set. With word wrap the width is kept and the height fits that
// width, using the size hint's height when heightForWidth gives 0 or less. Without word wrap both
// sides come from the size hint.
void TLabel::Fit() {
  auto* l = static_cast<QLabel*>(widget_);
  if (!auto_size_) return;
  l->setWordWrap(word_wrap_);
  const QSize hint = l->sizeHint();
  if (word_wrap_)
    PlaceWidget(left_, top_, width_, l->heightForWidth(width_) > 0 ? l->heightForWidth(width_) : hint.height());
  else
    PlaceWidget(left_, top_, hint.width(), hint.height());
}

TLabel* MakeLabel(TControl* parent, const std::string& name, const std::string& caption, int left, int top) {
  auto* label = new TLabel(parent, name);
  // The caption is set first, which runs Fit while the label is still at its default position;
  // SetLeft and SetTop then move it.
  label->SetCaption(caption);
  label->SetLeft(left);
  label->SetTop(top);
  return label;
}

void TLabel::SetCaption(const std::string& c) {
  caption_ = c;
  static_cast<QLabel*>(widget_)->setText(QStr(c));
  Fit();
}

int TLabel::TextWidth(const std::string& text) const {
  // Width in pixels that the text would take in the label's current font.
  return QFontMetrics(widget_->font()).horizontalAdvance(QStr(text));
}

// Changes only what is displayed: caption_ keeps its own text, and the label is fitted again to
// the shown text.
void TLabel::SetShownText(const std::string& text) {
  static_cast<QLabel*>(widget_)->setText(QStr(text));
  Fit();
}

void TLabel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Qt::Alignment qa = Qt::AlignLeft;
  if (a == TAlignment::taCenter) qa = Qt::AlignHCenter;
  if (a == TAlignment::taRightJustify) qa = Qt::AlignRight;
  // Vertical alignment is always top, whichever horizontal alignment is chosen.
  static_cast<QLabel*>(widget_)->setAlignment(qa | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool a) {
  auto_size_ = a;
  Fit();
}

void TLabel::SetWordWrap(bool w) {
  word_wrap_ = w;
  static_cast<QLabel*>(widget_)->setWordWrap(w);
  Fit();
}

void TLabel::SetTransparent(bool t) {
  transparent_ = t;
  // The background is filled only when the label is not transparent and a colour has been set.
  widget_->setAutoFillBackground(!t && color_set_);
}

void TLabel::HandleMouseUp(int x, int y, TMouseButton button, TShiftState shift) {
  TControl::HandleMouseUp(x, y, button, shift);
}

TStaticText::TStaticText(TControl* parent, const std::string& name) : TLabel(parent, name) {
  // The only difference from TLabel: it starts out not transparent.
  transparent_ = false;
}

// ---------------------------------------------------------------------------------------------------
// Containers with a caption

TGroupBox::TGroupBox(TControl* parent, const std::string& name) : TControl(parent, name) {
  width_ = 185;
  height_ = 105;
  Attach(new QGroupBox);
}

void TGroupBox::SetCaption(const std::string& c) {
  caption_ = c;
  static_cast<QGroupBox*>(widget_)->setTitle(QStr(c));
}

TRect TGroupBox::AlignRect() const {
  // The area that aligned children fill: a 2-pixel margin on the left, right and bottom, and a top
  // below the caption. Example: font Height() of -11 gives a top of 14, so a 185x105 box yields
  // {2, 14, 183, 103}. The max calls keep the area from inverting on very small boxes.
  const int caption = std::max(1, -font_.Height() + 3);
  return TRect{2, caption, std::max(2, Width() - 2), std::max(caption, Height() - 2)};
}

namespace {
class PanelWidget : public QFrame {
 public:
  explicit PanelWidget(TPanel* panel) : panel_(panel) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRect r = rect();
    const int bw = panel_->BevelWidth();
    // The outer bevel is drawn first, then the inner one; each shrinks the text area by
    // BevelWidth, and bvNone neither draws nor shrinks. Example: a 185x41 panel with two raised
    // bevels of width 1 centres its caption in 181x37.
    const auto bevel = [&](TBevelCut cut) {
      if (cut == TBevelCut::bvNone) return;
      qDrawShadePanel(&p, r, palette(), cut == TBevelCut::bvLowered, bw);
      r.adjust(bw, bw, -bw, -bw);
    };
    bevel(panel_->BevelOuter());
    bevel(panel_->BevelInner());
    p.setPen(palette().color(QPalette::WindowText));
    Qt::Alignment a = Qt::AlignVCenter;
    switch (panel_->Alignment()) {
      case TAlignment::taLeftJustify: a |= Qt::AlignLeft; break;
      case TAlignment::taRightJustify: a |= Qt::AlignRight; break;
      // taCenter and any other value centre the caption horizontally.
      default: a |= Qt::AlignHCenter; break;
    }
    p.drawText(r, static_cast<int>(a), QStr(panel_->Caption()));
  }

 private:
  TPanel* panel_;
};

class ShapeWidgetImpl : public QWidget {
 public:
  explicit ShapeWidgetImpl(TShape* shape) : shape_(shape) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(QCol(shape_->PenColor()));
    pen.setWidth(std::max(1, shape_->PenWidth()));
    // A pen width of 0 draws no outline at all, while the pen width used elsewhere is at least 1.
    p.setPen(shape_->PenWidth() == 0 ? QPen(Qt::NoPen) : pen);
    if (shape_->BrushClear())
      p.setBrush(Qt::NoBrush);
    else
      p.setBrush(QCol(shape_->BrushColor()));
    // Insetting by half the pen width keeps the stroke inside the widget, and the extra -1 keeps
    // the right and bottom edges inside as well. Example: a 65x65 widget with pen 1 gets a 64x64
    // rectangle.
    const int inset = shape_->PenWidth() / 2;
    QRect r = rect().adjusted(inset, inset, -inset - 1, -inset - 1);
    if (shape_->Shape() == TShapeType::stSquare || shape_->Shape() == TShapeType::stCircle) {
      // Squares and circles use the largest square that fits, centred in the rectangle.
      const int side = std::min(r.width(), r.height());
      r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    switch (shape_->Shape()) {
      case TShapeType::stEllipse:
      case TShapeType::stCircle: p.drawEllipse(r); break;
      case TShapeType::stRoundRect: p.drawRoundedRect(r, r.width() / 4.0, r.height() / 4.0); break;
      default: p.drawRect(r); break;
    }
  }

 private:
  TShape* shape_;
};
}  // namespace

TPanel::TPanel(TControl* parent, const std::string& name) : TControl(parent, name) {
  width_ = 185;
  height_ = 41;
  Attach(new PanelWidget(this));
}

// Only schedules a repaint; every panel setter calls it, so the paint event reads the new values.
void TPanel::Refresh() { widget_->update(); }

void TPanel::SetCaption(const std::string& c) {
  caption_ = c;
  Refresh();
}

void TPanel::SetBevelInner(TBevelCut b) {
  bevel_inner_ = b;
  Refresh();
}

void TPanel::SetBevelOuter(TBevelCut b) {
  bevel_outer_ = b;
  Refresh();
}

void TPanel::SetBevelWidth(int w) {
  bevel_width_ = w;
  Refresh();
}

void TPanel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Refresh();
}

TShape::TShape(TControl* parent, const std::string& name) : TControl(parent, name) {
  width_ = 65;
  height_ = 65;
  Attach(new ShapeWidgetImpl(this));
}

void TShape::SetShape(TShapeType s) {
  shape_ = s;
  widget_->update();
}

void TShape::SetBrushColor(TColor c) {
  brush_color_ = c;
  widget_->update();
}

void TShape::SetBrushClear(bool c) {
  brush_clear_ = c;
  widget_->update();
}

void TShape::SetPenColor(TColor c) {
  pen_color_ = c;
  widget_->update();
}

void TShape::SetPenWidth(int w) {
  pen_width_ = w;
  widget_->update();
}

TStatusBar::TStatusBar(TControl* parent, const std::string& name) : TControl(parent, name) {
  height_ = 19;
  auto* l = new QLabel;
  l->setTextFormat(Qt::PlainText);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  Attach(l);
  // The status bar docks at the bottom of its parent, with a default height of 19.
  SetAlign(TAlign::alBottom);
}

void TStatusBar::SetSimpleText(const std::string& t) {
  simple_text_ = t;
  // Shown as plain text, with the label's text format set in the constructor.
  static_cast<QLabel*>(widget_)->setText(QStr(t));
}
