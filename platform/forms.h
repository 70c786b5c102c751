// Top-level windows.
//
// A form is made with its name (the Qt objectName) and an optional owner form, which deletes it when
// it is deleted itself. Derived forms build their controls in their constructor and bind events there;
// OnCreate runs once right after construction, through Application->CreateForm or MakeForm<T>():
//     Application->CreateForm(Form1);            // windows made at start-up, in order
//     auto* about = MakeForm<TAboutBox>(Form1);   // windows made when needed
//
// Geometry: Left/Top/Width/Height are the outer window (frame and caption included); ClientWidth /
// ClientHeight the inside. The frame is modelled from the border style (a captioned window is 16 px
// wider and 39 px higher than its client area, a menu bar adds 20 px; a borderless window has none), so
// the outer sizes are the same with and without a real window manager.
// Position policy: poScreenCenter / poMainFormCenter place the window on its first show unless code
// has set Left or Top since the policy was chosen; poDesigned keeps Left/Top.
//
// Show(): shows the window and raises OnShow (every show). Close(): OnCloseQuery (may refuse), then
// OnClose with the action (caHide by default, caFree releases the form later); closing the main form
// ends Application->Run(). ShowModal(): runs until ModalResult is set (a button with a ModalResult sets
// it before its OnClick; Close() sets mrCancel) and returns it; under a UiScript it runs the next
// scripted modal action instead of waiting.
// Visible() is the form's own flag (true while shown), whatever its owner does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"

enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;
enum class TPosition { poDesigned, poScreenCenter, poMainFormCenter };
enum class TFormStyle { fsNormal, fsStayOnTop };

class FormWidget;
class TMainMenu;

class TForm : public TControl {
 public:
  explicit TForm(const std::string& name, TForm* owner = nullptr);
  ~TForm() override;

  TForm* Owner() const override { return owner_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);

  // Outer geometry (screen coordinates) and client size.
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return client_width_ + FrameWidth(); }
  int Height() const override { return client_height_ + FrameHeight(); }
  void SetBounds(int left, int top, int width, int height) override;
  int ClientWidth() const override { return client_width_; }
  int ClientHeight() const override { return client_height_; }
  void SetClientWidth(int w);
  void SetClientHeight(int h);
  void SetClientSize(int w, int h);
  // Frame and caption sizes of the border style (and the menu bar).
  int FrameWidth() const;
  int FrameHeight() const;

  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle s);
  TBorderIcons BorderIcons() const { return border_icons_; }
  void SetBorderIcons(TBorderIcons icons);
  // A close box exists with a system menu on a captioned window.
  bool HasCloseBox() const;
  TFormStyle FormStyle() const { return form_style_; }
  void SetFormStyle(TFormStyle s);
  bool StayOnTop() const { return form_style_ == TFormStyle::fsStayOnTop; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition p);

  // Shown state (own flag) and enabling.
  void SetVisible(bool v) override;
  void SetEnabled(bool e) override;
  bool Showing() const override { return visible_; }
  bool IsEffectivelyEnabled() const override { return enabled_; }

  void Show();
  void Hide();
  void Close();
  int ShowModal();
  bool Modal() const { return modal_; }
  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult r);
  // Deletes the form once the current event has been handled.
  void Release();
  void BringToFront();
  // Activates the window and focuses its ActiveControl.
  void SetFocus() override;
  bool Active() const;

  // The focused control, or the last one focused while the window was inactive or hidden.
  TControl* ActiveControl() const { return active_control_; }
  void SetActiveControl(TControl* c);
  // The control the window's focus is moving to (equals ActiveControl outside a focus change).
  TControl* FocusedControl() const { return focused_control_; }

  TMainMenu* Menu() const { return menu_; }
  // Expires when the form is deleted (see TFormPointer).
  std::weak_ptr<void> LifeToken() const { return life_; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnDestroy;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  // The user closes the window with its close box (nothing when it has none).
  bool UserClose();
  // The user presses a key with the window active (Return: default button, Escape: cancel button,
  // Tab/Shift+Tab: next/previous control, otherwise to the focused control).
  bool UserFormKey(std::uint16_t key, TShiftState shift = 0);

  // Layer internals.
  QWidget* ClientWidget() const override { return client_; }
  void DoCreate();
  bool Created() const { return created_; }
  void SetMenu(TMainMenu* m);
  // Moves the focus to `c` as SetFocus does; returns true when `c` holds it afterwards.
  bool FocusControl(TControl* c);
  void ForgetControl(TControl* c);
  void RegisterControl(TControl* c);
  bool HandleCloseRequest();
  void HandleActivation(bool active);
  void FocusNext(bool forward);
  void ApplyGeometry();
  void ApplyWindowFlags();
  bool ClickDefaultButton(bool cancel);

 private:
  bool CloseQuery();
  void PlaceByPolicy();

  TForm* owner_;
  std::vector<TForm*> owned_;
  std::vector<TControl*> controls_;  // every control on this form, in creation order
  FormWidget* window_ = nullptr;
  QWidget* client_ = nullptr;
  TMainMenu* menu_ = nullptr;
  std::string caption_;
  int client_width_ = 300;
  int client_height_ = 200;
  TBorderStyle border_style_ = TBorderStyle::bsSizeable;
  TBorderIcons border_icons_ = biSystemMenu | biMinimize | biMaximize;
  TFormStyle form_style_ = TFormStyle::fsNormal;
  TPosition position_ = TPosition::poDesigned;
  bool position_pending_ = false;
  bool created_ = false;
  bool modal_ = false;
  bool releasing_ = false;
  bool destroying_ = false;
  bool shown_once_ = false;
  TModalResult modal_result_ = mrNone;
  TControl* active_control_ = nullptr;
  TControl* focused_control_ = nullptr;
  void* modal_loop_ = nullptr;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  friend class TControl;
  friend class FormWidget;
};

// Constructs a form with the given constructor arguments and runs its OnCreate.
template <class T, class... Args>
T* MakeForm(Args&&... args) {
  T* form = new T(std::forward<Args>(args)...);
  form->DoCreate();
  return form;
}

// A pointer to a form that reads null once the form has been deleted (with its owner, say).
template <class T>
class TFormPointer {
 public:
  TFormPointer() = default;
  explicit TFormPointer(T* form) : form_(form), life_(form != nullptr ? form->LifeToken() : std::weak_ptr<void>()) {}
  T* Get() const { return life_.expired() ? nullptr : form_; }

 private:
  T* form_ = nullptr;
  std::weak_ptr<void> life_;
};
