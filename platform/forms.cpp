// Top-level windows: geometry model, show/hide/close, modal loop, focus within the window.
#include "platform/forms.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMoveEvent>
#include <QResizeEvent>
#include <algorithm>
#include <stdexcept>

#include "platform/application.h"
#include "platform/qt_bridge.h"
#include "platform/screen.h"

// ShowModal pushes its nested QEventLoop here before waiting and pops the same loop once the wait
// is over.
void PushLayerLoop(QEventLoop* loop);  // application.cpp
void PopLayerLoop(QEventLoop* loop);

namespace {

// Forms shown modally, innermost last.
std::vector<TForm*>& ModalStack() {
  // A function-local static, so the stack exists on first use. ShowModal pushes the form and
  // erases it when it returns, and ~TForm also erases it, so a deleted form is never left on the
  // stack.
  static std::vector<TForm*> stack;
  return stack;
}

// Raises a window above the others (the offscreen platform has no stacking to change).
void Raise(QWidget* w) {
  // The platform name is read once, on the first call. Under "offscreen" nothing is raised or
  // activated.
  static const bool stacking = QGuiApplication::platformName() != QStringLiteral("offscreen");
  if (!stacking) return;
  w->raise();
  w->activateWindow();
}

// Frame model of a captioned window: borders and caption.
constexpr int kFrameWidth = 16;
// With the default 300x200 client area, a captioned form is 316x239 outside. FrameHeight adds
// kMenuBarHeight when a menu is set, and bsNone uses 0 for both.
constexpr int kFrameHeight = 39;

}  // namespace

// Input to `form` is blocked while another form is shown modally (unless `form` is that one).
bool ModalBlocks(const TForm* form) {
  // Only the innermost modal form is left unblocked, and with no modal form nothing is blocked.
  // With the stack [A, B], A and every unrelated form are blocked and B is not.
  const auto& stack = ModalStack();
  return !stack.empty() && stack.back() != form;
}

// ---------------------------------------------------------------------------------------------------
// FormWidget

FormWidget::FormWidget(TForm* form) : QWidget(nullptr, Qt::Window), form_(form) {
  // The controls' parent inside the window. resizeEvent and ApplyGeometry place it below the menu
  // bar, so children use client coordinates.
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
}

// The bar becomes a child of the window. Reapplying the form's geometry moves the client area down
// by the bar height.
void FormWidget::SetMenuBar(QWidget* bar) {
  menu_bar_ = bar;
  bar->setParent(this);
  bar->show();
  if (form_ != nullptr) form_->ApplyGeometry();
}

// The bar area is the fixed kMenuBarHeight whenever a bar widget is set, whatever the widget's own
// size.
int FormWidget::MenuBarHeight() const { return menu_bar_ != nullptr ? kMenuBarHeight : 0; }

void FormWidget::closeEvent(QCloseEvent* e) {
  // Ignoring the event keeps Qt from closing the window on its own. HandleCloseRequest checks the
  // close box and modal blocking, then Close decides what happens.
  e->ignore();  // the form decides, and hides itself
  if (form_ == nullptr) return;
  TForm* f = form_;
  Application->Dispatch([&] { f->HandleCloseRequest(); });
}

void FormWidget::keyPressEvent(QKeyEvent* e) {
  if (form_ == nullptr) return;
  // Only Tab, Return and Escape are acted on here. Every other key is dropped at the window level.
  std::uint16_t vk = VkFromQtKey(e->key());
  TForm* f = form_;
  const TShiftState shift = ShiftFromQt(e->modifiers());
  Application->Dispatch([&] {
    // Shift+Tab moves backward. Return clicks the Default button and Escape the Cancel button, if
    // one is showing and enabled.
    if (vk == VK_TAB)
      f->FocusNext(!(shift & ssShift));
    else if (vk == VK_RETURN)
      f->ClickDefaultButton(false);
    else if (vk == VK_ESCAPE)
      f->ClickDefaultButton(true);
  });
}

void FormWidget::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Only activation changes are forwarded. The state is read now, at event time, and passed to
  // HandleActivation.
  if (e->type() == QEvent::ActivationChange && form_ != nullptr) {
    TForm* f = form_;
    const bool active = isActiveWindow();
    Application->Dispatch([&] { f->HandleActivation(active); });
  }
}

void FormWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The Qt widget holds the bar and the client area only, not the modelled frame. The client gets
  // what is left below the bar, at least 0: a 15 px high window with a bar has a client height of
  // 0.
  const int mh = MenuBarHeight();
  if (menu_bar_ != nullptr) menu_bar_->setGeometry(0, 0, width(), mh);
  client_->setGeometry(0, mh, width(), std::max(0, height() - mh));
  // ApplyGeometry sets `applying` while it resizes, so only size changes made from outside (the
  // user or the window manager) on a visible window are written back. Without the check, the
  // form's own resizes would write back and realign twice.
  if (!applying && form_ != nullptr && isVisible()) {
    // The user resized the window.
    form_->client_width_ = width();
    form_->client_height_ = std::max(0, height() - mh);
    form_->RealignChildren();
  }
}

// Like resizeEvent: only moves made from outside on a visible window update left_ and top_.
void FormWidget::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (!applying && form_ != nullptr && isVisible()) {
    form_->left_ = x();
    form_->top_ = y();
  }
}

// ---------------------------------------------------------------------------------------------------
// TForm

TForm::TForm(const std::string& name, TForm* owner) : TControl(name), owner_(owner) {
  // The window exists before Attach, so widget_ is the window itself and client_ is its inner
  // widget.
  window_ = new FormWidget(this);
  client_ = window_->client();
  Attach(window_);
  left_ = 0;
  top_ = 0;
  visible_ = false;
  // Registering with the owner makes the owner's destructor delete this form.
  if (owner_ != nullptr) owner_->owned_.push_back(this);
  // The default border style's flags and size are pushed to the new hidden window.
  ApplyWindowFlags();
  ApplyGeometry();
}

TForm::~TForm() {
  // Reset first, so every TFormPointer to this form reads null for the whole of destruction, while
  // owned forms and controls are being deleted too.
  life_.reset();
  destroying_ = true;
  auto& stack = ModalStack();
  // Removing the form from the modal stack keeps ModalBlocks from comparing other forms against a
  // deleted one.
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
  // Owned forms are deleted newest first. Clearing each one's owner_ first keeps its destructor
  // from erasing it from owned_ while this loop walks that list.
  for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) {
    (*it)->owner_ = nullptr;
    delete *it;
  }
  owned_.clear();
  if (owner_ != nullptr) {
    // Leaving the owner's list keeps the owner from deleting this form a second time.
    auto& list = owner_->owned_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  delete menu_;
  menu_ = nullptr;
  // Controls in reverse order of creation: children before their parents.
  while (!controls_.empty()) {
    // Each control is popped and its form_ cleared before it is deleted, so it is already off the
    // list and points to no form while its destructor runs.
    TControl* c = controls_.back();
    controls_.pop_back();
    c->form_ = nullptr;
    delete c;
  }
  // The application no longer points to a deleted main form.
  if (Application->MainForm() == this) Application->SetMainForm(nullptr);
  window_->Detach();
  delete window_;
  window_ = nullptr;
  // widget_ pointed to the window just deleted.
  widget_ = nullptr;
}

// Controls are appended in creation order. That order decides the tab order, the first control
// focused on show and the search for the default button.
void TForm::RegisterControl(TControl* c) { controls_.push_back(c); }

// Removing a control also clears the active and focused control when either lies inside the
// removed control, so neither points into a removed subtree.
void TForm::ForgetControl(TControl* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  if (active_control_ != nullptr && c->ContainsControl(active_control_)) active_control_ = nullptr;
  if (focused_control_ != nullptr && c->ContainsControl(focused_control_)) focused_control_ = nullptr;
}

void TForm::DoCreate() {
  // OnCreate fires at most once, whether it is reached through MakeForm, SetVisible or ShowModal.
  if (created_) return;
  created_ = true;
  Fire(OnCreate);
}

void TForm::SetCaption(const std::string& c) {
  caption_ = c;
  window_->setWindowTitle(QStr(c));
}

int TForm::FrameWidth() const { return border_style_ == TBorderStyle::bsNone ? 0 : kFrameWidth; }

// The menu counts here whenever menu_ is set. FormWidget::MenuBarHeight instead counts the bar
// widget.
int TForm::FrameHeight() const {
  const int menu = menu_ != nullptr ? kMenuBarHeight : 0;
  return (border_style_ == TBorderStyle::bsNone ? 0 : kFrameHeight) + menu;
}

void TForm::SetBounds(int left, int top, int width, int height) {
  // The policy is dropped only when the position actually changes. SetBounds(0, 0, w, h) on a form
  // still at 0,0 keeps a pending poScreenCenter.
  if (left != left_ || top != top_) position_pending_ = false;  // placed by code: the policy yields
  left_ = left;
  top_ = top;
  // The outer size is turned into a client size. On a captioned form without a menu, SetBounds(10,
  // 10, 416, 339) gives a 400x300 client area, and a width below the frame gives 0.
  const int cw = std::max(0, width - FrameWidth());
  const int ch = std::max(0, height - FrameHeight());
  // Children are realigned only when the client size changes; a move alone does not realign them.
  const bool resized = cw != client_width_ || ch != client_height_;
  client_width_ = cw;
  client_height_ = ch;
  ApplyGeometry();
  if (resized) RealignChildren();
}

void TForm::SetClientWidth(int w) { SetClientSize(w, client_height_); }
void TForm::SetClientHeight(int h) { SetClientSize(client_width_, h); }

void TForm::SetClientSize(int w, int h) {
  const bool resized = w != client_width_ || h != client_height_;
  client_width_ = std::max(0, w);
  client_height_ = std::max(0, h);
  ApplyGeometry();
  if (resized) RealignChildren();
}

// The Qt window gets the client size plus the bar height, never the modelled frame. window_ is
// null once the destructor has run.
void TForm::ApplyGeometry() {
  if (window_ == nullptr) return;
  window_->applying = true;
  const int mh = window_->MenuBarHeight();
  const int w = client_width_;
  const int h = client_height_ + mh;
  // Only bsSizeable stays resizable. Its limits are reset first, so a size fixed by an earlier
  // border style no longer clamps the resize.
  if (border_style_ == TBorderStyle::bsSizeable) {
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_->resize(w, h);
  } else {
    window_->setFixedSize(w, h);
  }
  window_->move(left_, top_);
  if (window_->menuBar() != nullptr) window_->menuBar()->setGeometry(0, 0, w, mh);
  client_->setGeometry(0, mh, w, client_height_);
  window_->applying = false;
}

void TForm::SetBorderStyle(TBorderStyle s) {
  border_style_ = s;
  ApplyWindowFlags();
  ApplyGeometry();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  border_icons_ = icons;
  ApplyWindowFlags();
}

bool TForm::HasCloseBox() const {
  return border_style_ != TBorderStyle::bsNone && (border_icons_ & biSystemMenu) != 0;
}

void TForm::SetFormStyle(TFormStyle s) {
  form_style_ = s;
  ApplyWindowFlags();
}

// Flags are built from scratch on each call. A borderless window gets no caption buttons, and
// maximize is offered only on bsSizeable.
void TForm::ApplyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window;
  if (border_style_ == TBorderStyle::bsNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (border_icons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border_icons_ & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
    if ((border_icons_ & biMaximize) && border_style_ == TBorderStyle::bsSizeable)
      flags |= Qt::WindowMaximizeButtonHint;
    if (border_icons_ & biHelp) flags |= Qt::WindowContextHelpButtonHint;
  }
  if (form_style_ == TFormStyle::fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  // Qt hides a visible window when its flags change, so a window that was shown is shown again.
  const bool shown = window_->isVisible();
  window_->setWindowFlags(flags);
  if (shown) window_->show();
}

void TForm::SetPosition(TPosition p) {
  position_ = p;
  // The policy is pending only before the first show. Changing Position later does not move a
  // window that has already been shown.
  position_pending_ = p != TPosition::poDesigned && !shown_once_;
}

// Example: a main form at 100,100 sized 816x639 and this form at 316x239 give left 100 +
// (816-316)/2 = 350 and top 100 + (639-239)/2 = 300.
void TForm::PlaceByPolicy() {
  TForm* main = Application->MainForm();
  if (position_ == TPosition::poMainFormCenter && main != nullptr && main != this) {
    // A main window not shown yet is centred on where its own policy will put it, so that a window
    // shown during start-up sits on the main window that follows it.
    if (main->position_pending_) {
      // For the main form itself the first branch is skipped (main == this), so this call places
      // it by screen or keeps it designed, and the recursion stops there.
      main->PlaceByPolicy();
      main->ApplyGeometry();
    }
    left_ = main->Left() + (main->Width() - Width()) / 2;
    top_ = main->Top() + (main->Height() - Height()) / 2;
  } else if (position_ != TPosition::poDesigned) {
    // Used for poScreenCenter, and for poMainFormCenter with no main form or on the main form
    // itself. Integer division rounds toward zero, and a window larger than the screen gets a
    // negative coordinate.
    left_ = (Screen->Width() - Width()) / 2;
    top_ = (Screen->Height() - Height()) / 2;
  }
}

void TForm::SetVisible(bool v) {
  // OnShow and OnHide fire only on a real change of state.
  if (v == visible_) return;
  if (!v) {
    visible_ = false;
    window_->hide();
    Fire(OnHide);
    return;
  }
  // The order is OnCreate, placement, OnShow, then geometry and the Qt show. OnShow therefore sees
  // the placed coordinates and can resize or hide the form before the window appears.
  if (!created_) DoCreate();
  visible_ = true;
  if (position_pending_) PlaceByPolicy();
  position_pending_ = false;
  shown_once_ = true;
  Fire(OnShow);
  if (!visible_) return;  // hidden again by its OnShow
  ApplyGeometry();
  // Only on a show with no active control. Later shows keep the earlier choice, and OnEnter is not
  // fired here.
  if (active_control_ == nullptr) {
    // The first control that can take the focus, in creation order.
    for (TControl* c : controls_)
      if (c->CanFocus()) {
        active_control_ = focused_control_ = c;
        c->EnterFocus();
        break;
      }
  }
  window_->show();
  Raise(window_);
  if (active_control_ != nullptr && active_control_->CanFocus())
    active_control_->Widget()->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm::SetEnabled(bool e) {
  enabled_ = e;
  window_->setEnabled(e);
}

// Also raises a form that was already visible, where SetVisible returns early.
void TForm::Show() {
  SetVisible(true);
  BringToFront();
}

void TForm::Hide() { SetVisible(false); }

bool TForm::CloseQuery() {
  bool can_close = true;
  if (OnCloseQuery) {
    // The handler is copied, so one that reassigns OnCloseQuery still runs to its end.
    auto handler = OnCloseQuery;
    handler(this, can_close);
  }
  return can_close;
}

void TForm::Close() {
  // A modal form is only given mrCancel here. ShowModal's loop then runs OnCloseQuery and OnClose.
  if (modal_) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  const bool is_main = Application->MainForm() == this;
  // The default is caFree for the main form and caHide for the others; OnClose may change it.
  TCloseAction action = is_main ? TCloseAction::caFree : TCloseAction::caHide;
  if (OnClose) {
    auto handler = OnClose;
    handler(this, action);
  }
  if (action == TCloseAction::caNone) return;
  // For the main form, every action except caNone ends the application, caHide and caMinimize
  // included.
  if (is_main) {
    Application->Terminate();
  } else if (action == TCloseAction::caHide) {
    Hide();
  } else if (action == TCloseAction::caMinimize) {
    window_->showMinimized();
  } else {
    // caFree hides the form now; Release deletes it after the current event.
    Hide();
    Release();
  }
}

bool TForm::HandleCloseRequest() {
  // Returns false when there is no close box or a modal form blocks this one, so nothing closes
  // then.
  if (!HasCloseBox() || ModalBlocks(this)) return false;
  Close();
  return true;
}

bool TForm::UserClose() {
  if (!visible_ || !HasCloseBox() || ModalBlocks(this)) return false;
  Application->Dispatch([&] { Close(); });
  return true;
}

void TForm::SetModalResult(TModalResult r) {
  modal_result_ = r;
  // The loop is quit only for a modal form, a set result and a running loop. Under a script there
  // is no loop, and the result is read after the action.
  if (modal_ && r != mrNone && modal_loop_ != nullptr) static_cast<QEventLoop*>(modal_loop_)->quit();
}

int TForm::ShowModal() {
  if (visible_ || modal_) throw std::logic_error("Cannot make a visible window modal (" + name_ + ")");
  if (!created_) DoCreate();
  modal_ = true;
  modal_result_ = mrNone;
  // The form is pushed before Show, so every other form is already blocked while OnShow runs.
  ModalStack().push_back(this);
  window_->setWindowModality(Qt::ApplicationModal);

  // Runs OnCloseQuery and OnClose once a result is set; a refusal clears the result.
  const auto close_modal = [this] {
    // caNone, from a refusal in OnCloseQuery or set by OnClose, clears the result so the wait goes
    // on. caHide and caMinimize just end it. An exception from a handler also clears the result
    // and goes to HandleException, so the form stays open.
    try {
      TCloseAction action = TCloseAction::caNone;
      if (CloseQuery()) {
        action = TCloseAction::caHide;
        if (OnClose) {
          auto handler = OnClose;
          handler(this, action);
        }
      }
      if (action == TCloseAction::caNone)
        modal_result_ = mrNone;
      else if (action == TCloseAction::caFree)
        Release();
    } catch (const std::exception& e) {
      modal_result_ = mrNone;
      Application->HandleException(e);
    }
  };

  Show();
  UiScript& script = Application->Script();
  if (script.active) {
    script.modalForms.push_back(name_);
    // At most one queued action runs. If it sets no result, the form counts as closed with
    // mrCancel. A refusal in close_modal then makes ShowModal return mrNone, since there is no
    // loop to go on waiting.
    if (modal_result_ == mrNone && !script.modalActions.empty()) {
      auto action = std::move(script.modalActions.front());
      script.modalActions.pop_front();
      Application->Dispatch([&] { action(*this); });
    }
    if (modal_result_ == mrNone) modal_result_ = mrCancel;  // closed as by Escape
    close_modal();
  } else {
    TApplication::NestedLoopGuard guard;
    QEventLoop loop;
    modal_loop_ = &loop;
    PushLayerLoop(&loop);
    // Each pass waits while there is no result. Termination forces mrCancel. A refused close
    // clears the result and waits again, except after Terminate, which always ends the wait.
    for (;;) {
      if (modal_result_ == mrNone && !Application->Terminated()) loop.exec();
      if (Application->Terminated()) modal_result_ = mrCancel;
      if (modal_result_ == mrNone) continue;
      close_modal();
      if (modal_result_ != mrNone || Application->Terminated()) break;
    }
    PopLayerLoop(&loop);
    modal_loop_ = nullptr;
  }
  // The form leaves the stack and modal_ is cleared before hiding, so OnHide sees a form that is
  // no longer modal.
  auto& stack = ModalStack();
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
  modal_ = false;
  SetVisible(false);
  window_->setWindowModality(Qt::NonModal);  // only after hiding: Qt keeps shown modal windows in a list
  return modal_result_;
}

void TForm::Release() {
  if (releasing_) return;
  releasing_ = true;
  // The QPointer reads null once the FormWidget is deleted, which ~TForm does, for example through
  // the owner. Then the queued call skips the delete. releasing_ keeps a second Release from
  // queueing a second delete.
  QPointer<FormWidget> w = window_;
  TForm* self = this;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [w, self] {
        if (w.isNull()) return;  // already deleted with its owner
        // OnDestroy fires only on this path, just before the delete.
        if (self->OnDestroy) Application->Dispatch([&] { self->OnDestroy(self); });
        delete self;
      },
      Qt::QueuedConnection);
}

void TForm::BringToFront() {
  if (!visible_) return;
  Raise(window_);
}

void TForm::SetFocus() {
  if (!visible_ || !enabled_) return;
  BringToFront();
  if (active_control_ != nullptr && active_control_->CanFocus())
    active_control_->Widget()->setFocus(Qt::OtherFocusReason);
}

bool TForm::Active() const { return window_->isActiveWindow(); }

void TForm::SetActiveControl(TControl* c) {
  // With no control given or a hidden form, the control is only recorded: no OnExit, no OnEnter.
  if (c == nullptr || !visible_) {
    active_control_ = c;
    focused_control_ = c;
    return;
  }
  FocusControl(c);
}

bool TForm::FocusControl(TControl* c) {
  if (c == nullptr) return false;
  if (!visible_) {
    active_control_ = focused_control_ = c;
    return true;
  }
  // Refocusing the control that is already active sets the widget focus again without firing
  // OnExit or OnEnter.
  if (c == active_control_) {
    focused_control_ = c;
    if (c->Widget() != nullptr && c->CanFocus()) c->Widget()->setFocus(Qt::OtherFocusReason);
    return true;
  }
  // The target is set before OnExit runs, so a handler can see where the focus is going and can
  // change it.
  focused_control_ = c;
  TControl* old = active_control_;
  if (old != nullptr) {
    old->LeaveFocus();
    if (old->OnExit) {
      auto handler = old->OnExit;
      Application->Dispatch([&] { handler(old); });
    }
    // A handler moved the focus elsewhere (a validator keeping it): that move wins.
    if (focused_control_ != c) return false;
  }
  active_control_ = c;
  if (c->Widget() != nullptr && c->CanFocus()) c->Widget()->setFocus(Qt::OtherFocusReason);
  c->EnterFocus();
  if (c->OnEnter) {
    auto handler = c->OnEnter;
    Application->Dispatch([&] { handler(c); });
  }
  // False when OnEnter moved the focus away again.
  return focused_control_ == c && active_control_ == c;
}

void TForm::FocusNext(bool forward) {
  std::vector<TControl*> stops;
  for (TControl* c : controls_)
    if (c->CanFocus()) stops.push_back(c);
  if (stops.empty()) return;
  // Tab stops are the focusable controls in creation order, with wrap-around. With 3 stops,
  // forward from index 2 gives (2+1)%3 = 0, and backward from 0 gives (0+3-1)%3 = 2. With no
  // active stop, forward picks the first and backward the last.
  auto it = std::find(stops.begin(), stops.end(), active_control_);
  size_t i;
  if (it == stops.end())
    i = forward ? 0 : stops.size() - 1;
  else if (forward)
    i = (static_cast<size_t>(it - stops.begin()) + 1) % stops.size();
  else
    i = (static_cast<size_t>(it - stops.begin()) + stops.size() - 1) % stops.size();
  FocusControl(stops[i]);
}

bool TForm::ClickDefaultButton(bool cancel) {
  // The first matching button in creation order that is showing and enabled is clicked. False when
  // there is none, which lets the grid leave Escape unhandled.
  for (TControl* c : controls_) {
    auto* b = dynamic_cast<TButton*>(c);
    if (b == nullptr || !(cancel ? b->Cancel() : b->Default())) continue;
    if (!b->Showing() || !b->IsEffectivelyEnabled()) continue;
    Application->Dispatch([&] { b->ClickAction(); });
    return true;
  }
  return false;
}

bool TForm::UserFormKey(std::uint16_t key, TShiftState shift) {
  if (!visible_ || !enabled_ || ModalBlocks(this)) return false;
  // With a focusable active control, the whole key goes to that control, Tab, Return and Escape
  // included. Only without one does the form handle them, and it reports true even for keys it
  // ignores.
  if (active_control_ != nullptr && active_control_->CanFocus()) return active_control_->UserKeyDown(key, shift);
  Application->Dispatch([&] {
    if (key == VK_TAB)
      FocusNext(!(shift & ssShift));
    else if (key == VK_RETURN)
      ClickDefaultButton(false);
    else if (key == VK_ESCAPE)
      ClickDefaultButton(true);
  });
  return true;
}

void TForm::HandleActivation(bool active) {
  if (active) {
    // The active control gets its focus back before OnActivate fires.
    if (active_control_ != nullptr && active_control_->CanFocus())
      active_control_->Widget()->setFocus(Qt::ActiveWindowFocusReason);
    Fire(OnActivate);
  } else {
    Fire(OnDeactivate);
  }
}

void TForm::SetMenu(TMainMenu* m) {
  // The client size is kept, so Height() grows by kMenuBarHeight through FrameHeight.
  menu_ = m;
  ApplyGeometry();
}
