// Control base: ownership, own visible/enabled flags, fonts and colours, alignment, focus, the routing
// of real Qt input into the same handlers the user simulation calls, and string lists.
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/qt_bridge.h"

// This is defined in screen.cpp and maps a TCursor to a Qt cursor shape.
Qt::CursorShape CursorShapeOf(TCursor c);  // screen.cpp

// ---------------------------------------------------------------------------------------------------
// Key and modifier translation.

TShiftState ShiftFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  // Meta and other modifiers are dropped; held mouse buttons join the set next to Shift, Alt and
  // Ctrl.
  TShiftState s = 0;
  if (mods & Qt::ShiftModifier) s |= ssShift;
  if (mods & Qt::AltModifier) s |= ssAlt;
  if (mods & Qt::ControlModifier) s |= ssCtrl;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

std::uint16_t VkFromQtKey(int key) {
  // Digits and letters map to their upper-case character codes, and function keys count up from
  // 0x70: F1 is 0x70 and F3 is 0x72.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<std::uint16_t>('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::uint16_t>('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<std::uint16_t>(0x70 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Minus: return 0xBD;
    case Qt::Key_Period: return 0xBE;
    case Qt::Key_Slash: return 0xBF;
    default: return 0xFF;  // a key without a code of its own: never 0, which means "discarded"
  }
}

// Characters map to the same codes VkFromQtKey gives their keys, so simulated and real typing
// agree. 'q' and 'Q' both give 'Q'.
std::uint16_t VkForChar(char16_t ch) {
  if (ch >= u'0' && ch <= u'9') return static_cast<std::uint16_t>(ch);
  if (ch >= u'a' && ch <= u'z') return static_cast<std::uint16_t>(ch - u'a' + 'A');
  if (ch >= u'A' && ch <= u'Z') return static_cast<std::uint16_t>(ch);
  switch (ch) {
    case 8: return VK_BACK;
    case 9: return VK_TAB;
    case 13: return VK_RETURN;
    case 27: return VK_ESCAPE;
    case u' ': return VK_SPACE;
    case u',': return 0xBC;
    case u'-': return 0xBD;
    case u'.': return 0xBE;
    case u'/': return 0xBF;
    default: return 0xFF;
  }
}

// ---------------------------------------------------------------------------------------------------
// Fonts.

void TControlFont::SetName(const std::string& name) {
  font_.SetName(name);
  Changed();
}

void TControlFont::SetSize(int points) {
  font_.SetSize(points);
  // Points become pixels at 96 per 72: 12 pt gives 16 px.
  pixel_height_ = MulDiv(points, 96, 72);
  Changed();
}

// The pixel height is reported negated, so a 16 px font gives -16.
int TControlFont::Height() const { return -pixel_height_; }

void TControlFont::SetHeight(int pixels) {
  // Either sign is taken as the same height: 16 and -16 both give 16 px and 12 pt.
  pixel_height_ = pixels < 0 ? -pixels : pixels;
  font_.SetSize(MulDiv(pixel_height_, 72, 96));
  Changed();
}

void TControlFont::SetColor(TColor c) {
  font_.SetColor(c);
  Changed();
}

void TControlFont::SetBold(bool b) {
  font_.SetBold(b);
  Changed();
}

void TControlFont::SetUnderline(bool u) {
  font_.SetUnderline(u);
  Changed();
}

void TControlFont::Assign(const TFont& f) {
  font_.Assign(f);
  // The copy is set to 96 pixels per inch, and the pixel height is recomputed from its point size.
  font_.SetPixelsPerInch(96);
  pixel_height_ = MulDiv(f.Size(), 96, 72);
  Changed();
}

void TControlFont::Changed() {
  // A font changed directly is no longer inherited. The change goes to the owner and to each child
  // still inheriting, and ApplyParentFont carries it further down.
  if (owner_ == nullptr) return;
  owner_->parent_font_ = false;
  owner_->ApplyFont();
  for (TControl* child : owner_->children_)
    if (child->parent_font_) child->ApplyParentFont(font_);
}

// ---------------------------------------------------------------------------------------------------
// TControl.

TControl::TControl(TControl* parent, const std::string& name) : name_(name), parent_(parent) {
  // Each control but a form needs a parent. It starts with its parent's form and a copy of its
  // parent's font, and is registered with both.
  if (parent == nullptr) throw std::invalid_argument("control " + name + " needs a parent");
  form_ = parent->ParentForm();
  font_.owner_ = this;
  font_.font_ = parent->font_.font_;
  font_.pixel_height_ = parent->font_.pixel_height_;
  parent->children_.push_back(this);
  if (form_ != nullptr) form_->RegisterControl(this);
}

// This parentless constructor is used by forms, which have no parent font or form to inherit.
TControl::TControl(const std::string& name) : name_(name) { font_.owner_ = this; }

TControl::~TControl() {
  // The bridge is detached before anything else is torn down.
  if (bridge_) bridge_->Detach();
  // Children are orphaned, not deleted.
  for (TControl* child : children_) child->parent_ = nullptr;
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  if (form_ != nullptr && form_ != this) form_->ForgetControl(this);
  // Only a widget under a parent is deleted here. The filter comes off first, so the deletion's
  // own events do not reach this half-destroyed control.
  if (widget_ != nullptr && parent_ != nullptr) {
    QPointer<QWidget> w = widget_;
    if (bridge_) w->removeEventFilter(bridge_.get());
    delete w.data();
  }
  widget_ = nullptr;
}

TForm* TControl::Owner() const { return form_; }

TForm* TControl::ParentForm() const {
  // A form is its own form; any other control returns the form it took at construction.
  if (auto* self = dynamic_cast<const TForm*>(this)) return const_cast<TForm*>(self);
  return form_;
}

void TControl::Attach(QWidget* widget) {
  widget_ = widget;
  palette_given_ = false;
  widget->setObjectName(QStr(name_));
  // A widget only joins a parent's client widget and gets a bridge when the control has a parent.
  // Focus comes by Tab only, so clicks reach focus through the bridge and FocusControl. Mouse
  // tracking sends moves without a button held.
  if (parent_ != nullptr) {
    widget->setParent(parent_->ClientWidget());
    bridge_ = std::make_unique<ControlBridge>(this);
    bridge_->Watch(widget);
    widget->setMouseTracking(true);
    widget->setFocusPolicy(Focusable() ? Qt::TabFocus : Qt::NoFocus);
    widget->setGeometry(left_, top_, width_, height_);
    widget->setVisible(visible_);
  }
  // palette_given_ was reset above, so even a widget in the same colours gets its palette.
  ApplyFont();
}

bool TControl::Showing() const {
  // A control shows only if it and each ancestor are visible.
  if (!visible_) return false;
  return parent_ == nullptr ? true : parent_->Showing();
}

bool TControl::IsEffectivelyEnabled() const {
  if (!enabled_) return false;
  return parent_ == nullptr ? true : parent_->IsEffectivelyEnabled();
}

bool ModalBlocks(const TForm* form);  // forms.cpp

// Every real and simulated input is gated on this check: the control needs a form, must be showing
// and enabled up its chain, and must not be under a modal window.
bool TControl::Deliverable() const {
  TForm* f = ParentForm();
  if (f == nullptr) return false;
  return Showing() && IsEffectivelyEnabled() && !ModalBlocks(f);
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  if (widget_ != nullptr) widget_->setVisible(v);
  // Hiding this control or one holding the active control clears the form's active control.
  if (!v && form_ != nullptr && ContainsControl(form_->ActiveControl())) form_->SetActiveControl(nullptr);
  // Aligned children and tool bar children change their parent's layout, so the parent lays out
  // again.
  if (parent_ != nullptr && align_ != TAlign::alNone) parent_->RealignChildren();
  if (parent_ != nullptr && dynamic_cast<TToolBar*>(parent_) != nullptr) parent_->RealignChildren();
}

void TControl::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  if (widget_ != nullptr) widget_->setEnabled(e);
  if (!e && form_ != nullptr && ContainsControl(form_->ActiveControl())) form_->SetActiveControl(nullptr);
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  // The tooltip holds the short hint only while show_hint_ is set; otherwise it is cleared.
  if (widget_ != nullptr) widget_->setToolTip(show_hint_ ? QStr(GetShortHint(hint)) : QString());
}

void TControl::SetShowHint(bool s) {
  show_hint_ = s;
  SetHint(hint_);
  // The setting goes down to every descendant.
  for (TControl* child : children_) child->SetShowHint(s);
}

// Negative sizes become 0. Geometry goes to the widget only under a parent, and children are
// re-laid out only when the size changed. Anchor gaps are not touched, so layout keeps the gaps
// SetBounds recorded.
void TControl::PlaceWidget(int left, int top, int width, int height) {
  const bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  if (widget_ != nullptr && parent_ != nullptr) widget_->setGeometry(left_, top_, width_, height_);
  if (resized) RealignChildren();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  PlaceWidget(left, top, width, height);
  // The parent's own layout pass is not re-entered while it runs.
  if (parent_ != nullptr && !parent_->aligning_ &&
      (align_ != TAlign::alNone || dynamic_cast<TToolBar*>(parent_) != nullptr))
    parent_->RealignChildren();
  if (parent_ != nullptr) {
    // The gaps are recorded after any re-layout. For example, ClientWidth 300 with left 200 and
    // width 50 gives a right gap of 50.
    anchor_right_gap_ = parent_->ClientWidth() - (left_ + width_);
    anchor_bottom_gap_ = parent_->ClientHeight() - (top_ + height_);
  }
}

void TControl::SetAlign(TAlign a) {
  align_ = a;
  if (parent_ != nullptr) parent_->RealignChildren();
}

void TControl::RealignChildren() {
  if (aligning_) return;
  aligning_ = true;
  // Each pass takes strips off the align rectangle: top, bottom, left, right, then client. For
  // example, 300x200 with an alTop of 25 places it at 0,0,300,25. An alLeft of 50 then gets
  // 0,25,50,175, and alClient gets 50,25,250,175. Order within a pass decides stacking, and client
  // children share the leftover space.
  TRect r = AlignRect();
  const auto place = [](TControl* c, int l, int t, int w, int h) { c->PlaceWidget(l, t, w, h); };
  for (TAlign pass : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    for (TControl* c : children_) {
      if (!c->visible_ || c->align_ != pass) continue;
      const int w = r.Right - r.Left;
      const int h = r.Bottom - r.Top;
      switch (pass) {
        case TAlign::alTop:
          place(c, r.Left, r.Top, w, c->height_);
          r.Top += c->height_;
          break;
        case TAlign::alBottom:
          place(c, r.Left, r.Bottom - c->height_, w, c->height_);
          r.Bottom -= c->height_;
          break;
        case TAlign::alLeft:
          place(c, r.Left, r.Top, c->width_, h);
          r.Left += c->width_;
          break;
        case TAlign::alRight:
          place(c, r.Right - c->width_, r.Top, c->width_, h);
          r.Right -= c->width_;
          break;
        default:
          place(c, r.Left, r.Top, w, h);
          break;
      }
    }
  }
  // Right/bottom anchors keep their distance to the parent's edges.
  for (TControl* c : children_) {
    // Anchors act only on unaligned children, and a negative gap leaves that side alone.
    if (c->align_ != TAlign::alNone) continue;
    int l = c->left_, t = c->top_, w = c->width_, h = c->height_;
    // A child anchored both left and right stretches; one anchored right only moves. With
    // ClientWidth 400, gap 50 and left 200, the first gets width 150; the second with width 50
    // moves to left 300.
    if ((c->anchors_ & akRight) && c->anchor_right_gap_ >= 0) {
      if (c->anchors_ & akLeft)
        w = ClientWidth() - c->anchor_right_gap_ - l;
      else
        l = ClientWidth() - c->anchor_right_gap_ - w;
    }
    if ((c->anchors_ & akBottom) && c->anchor_bottom_gap_ >= 0) {
      if (c->anchors_ & akTop)
        h = ClientHeight() - c->anchor_bottom_gap_ - t;
      else
        t = ClientHeight() - c->anchor_bottom_gap_ - h;
    }
    // A child is placed only when something changed, which avoids needless resizes further down.
    if (l != c->left_ || t != c->top_ || w != c->width_ || h != c->height_) c->PlaceWidget(l, t, w, h);
  }
  aligning_ = false;
}

void TControl::SetParentFont(bool p) {
  parent_font_ = p;
  // Turning inheritance on copies the parent's current font at once.
  if (p && parent_ != nullptr) ApplyParentFont(parent_->font_.font_);
}

void TControl::ApplyParentFont(const TFont& f) {
  font_.font_ = f;
  // The pixel height comes from the parent; without one it is recomputed from the points.
  font_.pixel_height_ = parent_ != nullptr ? parent_->font_.pixel_height_ : MulDiv(f.Size(), 96, 72);
  ApplyFont();
  for (TControl* child : children_)
    if (child->parent_font_) child->ApplyParentFont(font_.font_);
}

void TControl::ApplyFont() {
  if (widget_ == nullptr) return;
  QFont f(QStr(font_.Name()));
  // The font is sized in pixels, at least 1, so it does not depend on screen DPI.
  f.setPixelSize(std::max(1, font_.pixel_height_));
  f.setBold(font_.Bold());
  f.setUnderline(font_.Underline());
  // Setting a font or palette the widget already holds as its own costs a resolve, a propagation to
  // every child and a repaint, and a load sets the look of every option again.
  if (!widget_->testAttribute(Qt::WA_SetFont) || widget_->font() != f) widget_->setFont(f);
  ApplyPalette();
}

void TControl::ApplyPalette() {
  if (widget_ == nullptr) return;
  // Giving a widget a palette resolves it against its parent's and repaints it, and a load of a design
  // sets the look of every option again: the same colours are not given twice.
  if (palette_given_ && given_text_ == font_.Color() && given_background_set_ == color_set_ &&
      (!color_set_ || given_background_ == color_)) {
    // Even when no new palette is needed, a set background keeps auto-fill on.
    if (color_set_) widget_->setAutoFillBackground(true);
    return;
  }
  palette_given_ = true;
  given_text_ = font_.Color();
  given_background_set_ = color_set_;
  given_background_ = color_;
  // The start is the application palette for this widget class, not the widget's current palette.
  QPalette p = QApplication::palette(widget_);
  // The font colour is the text of an enabled control; a disabled one keeps the toolkit's greyed text,
  // so that it looks disabled whatever colour its font has.
  const QColor text = QCol(font_.Color());
  for (auto group : {QPalette::Active, QPalette::Inactive})
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(group, role, text);
  if (color_set_) {
    const QColor bg = QCol(color_);
    // A background colour set without a group applies to all groups, disabled included.
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, bg);
    widget_->setAutoFillBackground(true);
  }
  widget_->setPalette(p);
}

void TControl::SetColor(TColor c) {
  color_ = c;
  color_set_ = true;
  ApplyPalette();
}

void TControl::SetCursor(TCursor c) {
  cursor_ = c;
  // Memos give their viewport here, and crDefault unsets the cursor so it is inherited. With no
  // widget yet, the value is only stored.
  QWidget* w = CursorWidget();
  if (w == nullptr) return;
  if (c == crDefault)
    w->unsetCursor();
  else
    w->setCursor(QCursor(CursorShapeOf(c)));
}

bool TControl::ContainsControl(const TControl* c) const {
  // The parent chain of c is walked, so this is true for the control itself and any descendant,
  // and false for null.
  for (const TControl* p = c; p != nullptr; p = p->parent_)
    if (p == this) return true;
  return false;
}

// ----- focus ---------------------------------------------------------------------------------------

class EInvalidOperation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void TControl::SetFocus() {
  TForm* f = ParentForm();
  if (f == nullptr) return;
  // A form not showing only records the control as active, without the focus checks.
  if (!f->Showing()) {  // remembered; focused when the window is next shown
    f->SetActiveControl(this);
    return;
  }
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window (" + name_ + ")");
  f->FocusControl(this);
}

bool TControl::Focused() const {
  TForm* f = ParentForm();
  // A form itself is never Focused; the control must be both the form's active and focused
  // control.
  return f != nullptr && f != this && f->Showing() && f->ActiveControl() == this && f->FocusedControl() == this;
}

bool TControl::CanFocus() const {
  TForm* f = ParentForm();
  return Focusable() && f != nullptr && Showing() && IsEffectivelyEnabled();
}

bool TControl::TakeFocusForPress() {
  // The result tells whether this control has focus afterwards.
  if (Focused()) return true;
  return form_->FocusControl(this);
}

void TControl::HandleQtFocusIn(int reason) {
  (void)reason;
  TForm* f = form_;
  if (f == nullptr || f->destroying_ || !f->Showing()) return;
  TControl* active = f->ActiveControl();
  if (active == this) return;
  // Qt moved its focus on its own (window activation, a hidden widget): the window's active control
  // stays what the layer says.
  if (active != nullptr && active->widget_ != nullptr && active->CanFocus()) {
    active->widget_->setFocus(Qt::OtherFocusReason);
  } else if (active == nullptr && CanFocus()) {
    f->active_control_ = this;
    f->focused_control_ = this;
  }
}

// ----- events --------------------------------------------------------------------------------------

void TControl::Fire(const TNotifyEvent& ev) {
  // Empty events are skipped, and the handler runs inside Application->Dispatch.
  if (!ev) return;
  auto handler = ev;  // the handler may replace the event while it runs
  Application->Dispatch([&] { handler(this); });
}

void TControl::FireChange(const TNotifyEvent& ev) { Fire(ev); }

void TControl::HandleKeyDown(std::uint16_t& key, TShiftState shift) {
  if (OnKeyDown) {
    auto handler = OnKeyDown;
    Application->Dispatch([&] { handler(this, key, shift); });
  }
  // A key that OnKeyDown zeroed, or one without a form, goes no further.
  if (key == 0 || form_ == nullptr) return;
  // Tab without Ctrl or Alt moves focus, backwards with Shift, and is always consumed.
  if (key == VK_TAB && !(shift & (ssCtrl | ssAlt))) {
    form_->FocusNext(!(shift & ssShift));
    key = 0;
  } else if (key == VK_RETURN && dynamic_cast<TCustomMemo*>(this) == nullptr) {
    if (form_->ClickDefaultButton(false)) key = 0;
  } else if (key == VK_ESCAPE) {
    if (form_->ClickDefaultButton(true)) key = 0;
  }
}

bool TControl::HandleChar(char16_t ch) {
  char16_t key = ch;
  // The base version always reports the character handled; a change the handler makes to key is
  // discarded.
  if (OnKeyPress) {
    auto handler = OnKeyPress;
    Application->Dispatch([&] { handler(this, key); });
  }
  return true;
}

void TControl::HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) {
  // Only a left press can start a click.
  press_pending_ = button == TMouseButton::mbLeft;
  if (OnMouseDown) {
    auto handler = OnMouseDown;
    Application->Dispatch([&] { handler(this, button, shift, x, y); });
  }
}

void TControl::CancelPress() {
  press_pending_ = false;
  // A Qt button also loses its drawn pressed state.
  if (auto* b = qobject_cast<QAbstractButton*>(widget_)) b->setDown(false);
}

void TControl::HandleMouseUp(int x, int y, TMouseButton button, TShiftState shift) {
  // A click needs a pending left press and a release inside the control. On an 80x25 control, a
  // release at (80, 10) gives no click. OnClick fires before OnMouseUp.
  const bool click = press_pending_ && button == TMouseButton::mbLeft && x >= 0 && y >= 0 && x < Width() &&
                     y < Height();
  press_pending_ = false;
  if (click) Fire(OnClick);
  if (OnMouseUp) {
    auto handler = OnMouseUp;
    Application->Dispatch([&] { handler(this, button, shift, x, y); });
  }
}

// ----- user simulation -----------------------------------------------------------------------------

bool TControl::UserMouseDown(int x, int y, TMouseButton button, TShiftState shift) {
  if (!Deliverable()) return false;
  Application->Dispatch([&] { HandleMouseDown(x, y, button, shift); });
  return true;
}

bool TControl::UserMouseUp(int x, int y, TMouseButton button, TShiftState shift) {
  if (!Deliverable()) return false;
  Application->Dispatch([&] { HandleMouseUp(x, y, button, shift); });
  return true;
}

bool TControl::UserClick() {
  if (!Deliverable()) return false;
  // The press lands at the centre, clamped inside; a zero-width control gives x 0.
  const int x = std::max(0, std::min(Width() - 1, Width() / 2));
  const int y = std::max(0, std::min(Height() - 1, Height() / 2));
  Application->Dispatch([&] { HandleMouseDown(x, y, TMouseButton::mbLeft, ssLeft); });
  // The result tells whether the press was taken. The release is sent only if the control is still
  // deliverable after the press handlers ran.
  const bool took = press_pending_;
  if (Deliverable()) Application->Dispatch([&] { HandleMouseUp(x, y, TMouseButton::mbLeft, 0); });
  return took;
}

bool TControl::UserFocus() {
  // An unfocusable control fails; one already focused succeeds without a dispatch.
  if (!Deliverable() || !Focusable()) return false;
  if (Focused()) return true;
  bool ok = false;
  Application->Dispatch([&] { ok = form_->FocusControl(this); });
  return ok;
}

void TControl::UserHover(int x, int y) {
  if (!Showing()) return;
  // Hovering sets the application hint even when no OnMouseMove is set.
  Application->SetHint(GetLongHint(hint_));
  UserMouseMove(x, y);
}

void TControl::UserMouseMove(int x, int y, TShiftState shift) {
  if (!Showing() || !OnMouseMove) return;
  auto handler = OnMouseMove;
  Application->Dispatch([&] { handler(this, shift, x, y); });
}

bool TControl::UserKeyDown(std::uint16_t key, TShiftState shift) {
  if (!Deliverable()) return false;
  // Keys need focus, so focus is taken first when missing.
  if (!Focused() && !UserFocus()) return false;
  Application->Dispatch([&] {
    std::uint16_t k = key;
    HandleKeyDown(k, shift);
    if (k == 0) return;
    char16_t ch = 0;
    // Keys with a character of their own also send that character unless the key was consumed.
    // Letters and other keys send only the key down.
    switch (k) {
      case VK_BACK: ch = 8; break;
      case VK_RETURN: ch = 13; break;
      case VK_ESCAPE: ch = 27; break;
      case VK_SPACE: ch = u' '; break;
      default: break;
    }
    if (ch != 0) HandleChar(ch);
  });
  return true;
}

bool TControl::UserKey(char16_t ch) {
  if (!Deliverable()) return false;
  if (!Focused() && !UserFocus()) return false;
  Application->Dispatch([&] {
    std::uint16_t k = VkForChar(ch);
    // Upper-case letters come with Shift, so 'a' sends 'A' unshifted and 'A' sends 'A' shifted.
    // The character follows only if the key down was not consumed.
    const TShiftState shift = (ch >= u'A' && ch <= u'Z') ? TShiftState{ssShift} : TShiftState{0};
    HandleKeyDown(k, shift);
    if (k != 0) HandleChar(ch);
  });
  return true;
}

bool TControl::UserType(const std::string& utf8) {
  const QString text = QStr(utf8);
  // UTF-16 units are sent one by one. Typing stops at the first refused unit, and the units before
  // it stay delivered.
  for (QChar c : text)
    if (!UserKey(c.unicode())) return false;
  return true;
}

// ---------------------------------------------------------------------------------------------------
// String lists.

std::string TStrings::Strings(int i) const {
  // Reading out of range gives an empty string, while writing out of range throws.
  if (i < 0 || i >= Count()) return "";
  return items_[static_cast<size_t>(i)];
}

void TStrings::SetStrings(int i, const std::string& s) {
  if (i < 0 || i >= Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
  items_[static_cast<size_t>(i)] = s;
  Changed(Op::Put, i);
}

int TStrings::Add(const std::string& s) {
  items_.push_back(s);
  Changed(Op::Insert, Count() - 1);
  return Count() - 1;
}

void TStrings::Insert(int i, const std::string& s) {
  // An index equal to Count() is allowed and appends.
  if (i < 0 || i > Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
  items_.insert(items_.begin() + i, s);
  Changed(Op::Insert, i);
}

void TStrings::Delete(int i) {
  if (i < 0 || i >= Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
  items_.erase(items_.begin() + i);
  Changed(Op::Delete, i);
}

void TStrings::Clear() {
  items_.clear();
  Changed(Op::Reset, -1);
}

int TStrings::IndexOf(const std::string& s) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)] == s) return i;
  return -1;
}

std::string TStrings::Text() const {
  std::string out;
  for (const auto& line : items_) {
    out += line;
    // Each line ends with CR LF, trailing one included, so an empty list gives "".
    out += "\r\n";
  }
  return out;
}

namespace {
std::vector<std::string> SplitAtBreaks(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // CR, LF and CR LF each end a line. Text after the last break is kept only if non-empty.
    // "a\r\nb\n\nc" gives a, b, "", c, and "a\n" gives only a.
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}
}  // namespace

void TStrings::SetText(const std::string& text) { Assign(SplitAtBreaks(text)); }

void TStrings::Assign(const std::vector<std::string>& lines) {
  items_ = lines;
  Changed(Op::Reset, -1);
}

// ---------------------------------------------------------------------------------------------------
// Qt bridge.

void ControlBridge::Watch(QObject* obj) { obj->installEventFilter(this); }

namespace {
TMouseButton ButtonOf(Qt::MouseButton b) {
  // Any button other than right or middle counts as left.
  switch (b) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return TMouseButton::mbLeft;
  }
}
}  // namespace

bool ControlBridge::eventFilter(QObject* watched, QEvent* event) {
  TControl* c = control_;
  // Returning true keeps the event from Qt. A control without a widget lets everything through.
  if (c == nullptr || c->Widget() == nullptr) return false;
  QWidget* w = c->Widget();
  // Handlers may destroy the control, the bridge or the watched object. gone() is checked after
  // each dispatch, and true is then returned so Qt touches nothing destroyed.
  QPointer<ControlBridge> self(this);
  QPointer<QObject> target(watched);
  const auto gone = [&] { return self.isNull() || control_ == nullptr || target.isNull(); };
  const auto local = [&](const QPointF& p) {
    QPoint pt = p.toPoint();
    // Positions on a watched child, such as a viewport or scroll content, are mapped into the
    // control widget's coordinates.
    if (watched != w && watched->isWidgetType()) pt = static_cast<QWidget*>(watched)->mapTo(w, pt);
    return pt;
  };

  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // A disabled control (or one on a disabled parent or window) takes no press at all.
      if (!c->Deliverable()) return true;
      auto* me = static_cast<QMouseEvent*>(event);
      const QPoint p = local(me->position());
      Application->Dispatch([&] {
        c->HandleMouseDown(p.x(), p.y(), ButtonOf(me->button()), ShiftFromQt(me->modifiers(), me->buttons()));
      });
      if (gone()) return true;
      // Double clicks count as presses. Qt sees the press only when the control lets Qt handle the
      // mouse and is focused after the handler ran.
      return !(c->QtHandlesMouse() && c->Focused());
    }
    case QEvent::MouseButtonRelease: {
      if (!c->Deliverable()) {
        c->CancelPress();  // disabled while the button was down: the press ends without a click
        return true;
      }
      auto* me = static_cast<QMouseEvent*>(event);
      const QPoint p = local(me->position());
      // This is read before the handler, which may move focus.
      const bool qt_too = c->QtHandlesMouse() && c->Focused();
      Application->Dispatch([&] {
        c->HandleMouseUp(p.x(), p.y(), ButtonOf(me->button()), ShiftFromQt(me->modifiers(), me->buttons()));
      });
      if (gone()) return true;
      return !qt_too;
    }
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(event);
      const QPoint p = local(me->position());
      Application->SetHint(GetLongHint(c->Hint()));
      // The hint updates even for an undeliverable control. Qt normally still sees the move.
      if (c->OnMouseMove && c->Deliverable()) {
        auto handler = c->OnMouseMove;
        Application->Dispatch([&] { handler(c, ShiftFromQt(me->modifiers(), me->buttons()), p.x(), p.y()); });
      }
      return gone();
    }
    case QEvent::Enter:
      Application->SetHint(GetLongHint(c->Hint()));
      return false;
    case QEvent::Leave:
      // Only leaving the control's own widget clears the hint, not leaving a watched child.
      if (watched == w) Application->SetHint("");
      return false;
    case QEvent::KeyPress:
      if (!c->Deliverable()) return true;
      return KeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
      // Releases are swallowed only when key presses would be.
      return !c->Deliverable();
    case QEvent::InputMethod: {
      if (!c->Deliverable()) return true;
      // Text committed by the input method is typed character by character through the same path as
      // keys; the composition shown meanwhile stays Qt's.
      auto* im = static_cast<QInputMethodEvent*>(event);
      // Only edits take committed text this way; other controls leave it to Qt.
      if (im->commitString().isEmpty() || !im->preeditString().isEmpty() || dynamic_cast<TEdit*>(c) == nullptr)
        return false;
      const QString text = im->commitString();
      for (QChar ch : text) {
        Application->Dispatch([&] { c->HandleChar(ch.unicode()); });
        if (gone()) return true;
      }
      return true;
    }
    case QEvent::FocusIn:
      c->HandleQtFocusIn(static_cast<QFocusEvent*>(event)->reason());
      return false;
    case QEvent::Wheel: {
      if (!c->Deliverable()) return true;
      // The scroll box's wheel goes only to its handler and is always swallowed. A wheel with no
      // vertical delta calls nothing.
      if (dynamic_cast<TScrollBox*>(c) != nullptr) {
        auto* we = static_cast<QWheelEvent*>(event);
        const QPoint p = local(we->position());
        const int delta = we->angleDelta().y();
        if (delta != 0)
          Application->Dispatch([&] { c->HandleWheel(delta, ShiftFromQt(we->modifiers()), p.x(), p.y()); });
        return true;
      }
      // An unfocused combo box gets no wheel, so rolling over it does not change its selection.
      if (dynamic_cast<TComboBox*>(c) != nullptr) return !c->Focused();
      return false;
    }
    default:
      return false;
  }
}

bool ControlBridge::KeyPress(QKeyEvent* e) {
  TControl* c = control_;
  QPointer<ControlBridge> self(this);
  std::uint16_t vk = VkFromQtKey(e->key());
  const TShiftState shift = ShiftFromQt(e->modifiers());
  // A key zeroed by the handlers, or one whose control is gone, is kept from Qt.
  Application->Dispatch([&] { c->HandleKeyDown(vk, shift); });
  if (self.isNull() || control_ == nullptr) return true;
  if (vk == 0) return true;
  const QString text = e->text();
  // Keys without text, such as arrows or function keys, go on to Qt's default handling.
  if (text.isEmpty()) return false;
  bool all = true;
  for (QChar ch : text) {
    bool handled = true;
    // Each character passes through HandleChar. If any returns false, Qt also handles the whole
    // event; if all are handled, Qt sees nothing, so a memo's Enter inserts only one break.
    Application->Dispatch([&] { handled = c->HandleChar(ch.unicode()); });
    if (self.isNull() || control_ == nullptr) return true;
    if (!handled) all = false;
  }
  return all;
}
