// Controls of the window layer, on Qt Widgets.
//
// A control is made on a parent (a form or a container control: panel, group box, scroll box, tool
// bar, page) with its name, which becomes the Qt object's objectName:
//     Edit3 = new TEdit(Panel4, "Edit3");
// The form that holds a control owns it and deletes it. Properties are methods (Text()/SetText());
// events are public std::function members named as the handlers know them (OnClick, OnChange, ...).
//
// Which setter fires which handler (code changes):
//   TEdit/TMaskEdit::SetText      OnChange, synchronously, only when the text differs
//   TRadioButton::SetChecked(true) OnClick when it was unchecked (siblings on the same parent unchecked
//                                  silently); nothing when it was already checked
//   TCheckBox::SetChecked          OnClick when the state changes
//   everything else (ItemIndex, Items edits, Down, Min/Max, Caption, Hint, Enabled, Visible, ...) nothing
// An exception from OnChange fired by SetText is shown at once and SetText returns normally; one from
// OnClick fired by SetChecked travels to the caller.
//
// Visible() and Enabled() are each control's own flags; Showing() and IsEffectivelyEnabled() include
// the parents and the window.
//
// Focus (per form): SetFocus() moves the focus synchronously; the control that loses it gets OnExit
// (then the new one OnEnter) before SetFocus returns, but only for moves between controls of the same
// form. A handler that moves the focus again from inside OnExit wins; the first move stops there. On a
// hidden form, SetFocus only makes the control the form's ActiveControl (it gets the focus when the
// form is next shown). Activation changes (message boxes, other windows) fire no OnExit.
//
// User simulation: the User* methods do what a user's mouse or keyboard does, through the same code
// as the real Qt input events (the real events are routed into them). Each returns false when the
// input could not reach the control (hidden, disabled, window not shown, or the focus did not arrive).
//   Button1->UserClick();          focus first (the leaving control's OnExit runs); when the focus did
//                                  not arrive, nothing else happens; else OnMouseDown, action, OnClick
//   Edit3->UserType("120");        focus (as by Tab) when needed, then per character: OnKeyDown,
//                                  OnKeyPress (may discard), edit, OnChange
//   Edit3->UserKey(u'\b');         one character (backspace = 8)
//   Edit3->UserKeyDown(VK_DELETE); a non-character key
//   ComboBox5->UserSelect(1);      focus, OnDropDown, then OnClick and OnChange when the index changes
//   UpDown3->UserSpin(true);       up arrow: buddy text + Increment, clamped, buddy OnChange, OnClick
//   Label38->UserClick();          labels and speed buttons never take the focus
//   Edit3->UserFocus();            focus arrives as by the Tab key (OnExit of the previous control)
//   Edit1->UserHover();            the mouse moves over it: Application hint, OnMouseMove
//   ScrollBox1->UserWheel(-120);   one wheel notch towards the user
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/screen.h"

class QWidget;
class QImage;
class QLineEdit;
class QEvent;
class TForm;
class TCanvas;
class ControlBridge;

// ---------------------------------------------------------------------------------------------------
// Font of a window or control (sizes at the screen's 96 ppi). Setting any part of it detaches the
// control from its parent's font (ParentFont := false) and updates the widget.
class TControl;
class TControlFont {
 public:
  const std::string& Name() const { return font_.Name(); }
  void SetName(const std::string& name);
  int Size() const { return font_.Size(); }  // points
  void SetSize(int points);
  // Negative pixel height (em height) at 96 ppi; SetHeight(-12) sets a 12-px font (9 pt).
  int Height() const;
  void SetHeight(int pixels);
  TColor Color() const { return font_.Color(); }
  void SetColor(TColor c);
  bool Bold() const { return font_.Bold(); }
  void SetBold(bool b);
  bool Underline() const { return font_.Underline(); }
  void SetUnderline(bool u);
  // Copies name, size, colour and style.
  void Assign(const TFont& f);
  void Assign(const TControlFont& f) { Assign(f.font_); }
  // As a canvas font (for Canvas->Font().Assign(Form3->Font().AsTFont())).
  const TFont& AsTFont() const { return font_; }

 private:
  friend class TControl;
  void Changed();
  TFont font_;
  TControl* owner_ = nullptr;
  int pixel_height_ = 12;  // kept exactly when set in pixels
};

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchorFlag : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// ---------------------------------------------------------------------------------------------------
class TControl : public TObject {
 public:
  ~TControl() override;

  const std::string& Name() const { return name_; }
  TControl* Parent() const { return parent_; }
  // The form that holds this control (for a form: the form that owns it, may be null).
  virtual TForm* Owner() const;
  // The form this control is on (for a form: the form itself).
  TForm* ParentForm() const;
  QWidget* Widget() const { return widget_; }
  // Where children are placed (a scroll box's content, a form's client area).
  virtual QWidget* ClientWidget() const { return widget_; }

  // Own flags.
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool e);
  // Effective state: own flag, every parent's, and the window's (shown / enabled).
  virtual bool Showing() const;
  virtual bool IsEffectivelyEnabled() const;

  // "short|long": the short part is the tooltip, the long part goes to Application->Hint.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool s);

  // Position relative to the parent's client area; size (a form's are outer, see TForm).
  virtual int Left() const { return left_; }
  virtual int Top() const { return top_; }
  virtual int Width() const { return width_; }
  virtual int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
  void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
  void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
  void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
  virtual void SetBounds(int left, int top, int width, int height);
  virtual int ClientWidth() const { return Width(); }
  virtual int ClientHeight() const { return Height(); }
  TAlign Align() const { return align_; }
  void SetAlign(TAlign a);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors a) { anchors_ = a; }

  TControlFont& Font() { return font_; }
  const TControlFont& Font() const { return font_; }
  bool ParentFont() const { return parent_font_; }
  void SetParentFont(bool p);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);
  int Tag() const { return tag_; }
  void SetTag(int t) { tag_ = t; }

  // Focus.
  virtual void SetFocus();
  bool Focused() const;
  // Focusable kind, own flags and parents visible and enabled, window shown and enabled.
  virtual bool CanFocus() const;
  // Kinds that can hold the focus at all (edits, buttons, boxes); labels and speed buttons cannot.
  virtual bool Focusable() const { return false; }

  // Events common to all controls (each kind raises those that apply to it).
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // User simulation (see the top of this file).
  virtual bool UserClick();
  bool UserFocus();
  void UserHover(int x = 1, int y = 1);
  virtual bool UserMouseDown(int x, int y, TMouseButton button = TMouseButton::mbLeft, TShiftState shift = 0);
  virtual bool UserMouseUp(int x, int y, TMouseButton button = TMouseButton::mbLeft, TShiftState shift = 0);
  void UserMouseMove(int x, int y, TShiftState shift = 0);
  bool UserKeyDown(std::uint16_t key, TShiftState shift = 0);
  bool UserKey(char16_t ch);
  bool UserType(const std::string& utf8);

  // Layer internals (used by the Qt bridge and by forms).
  // The widget whose mouse cursor Cursor sets (a scrolling text shows its own over its viewport).
  virtual QWidget* CursorWidget() const { return widget_; }
  virtual void ApplyFont();
  void ApplyParentFont(const TFont& f);
  void ApplyPalette();
  virtual void RealignChildren();
  const std::vector<TControl*>& Children() const { return children_; }
  bool ContainsControl(const TControl* c) const;
  virtual void HandleKeyDown(std::uint16_t& key, TShiftState shift);
  // Returns true when the layer handled the character (Qt must not edit on its own).
  virtual bool HandleChar(char16_t ch);
  virtual void HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift);
  virtual void HandleMouseUp(int x, int y, TMouseButton button, TShiftState shift);
  virtual void HandleWheel(int delta, TShiftState shift, int x, int y) { (void)delta, (void)shift, (void)x, (void)y; }
  // Focus arrived through Qt (Tab, click handled by Qt): bring the model along.
  void HandleQtFocusIn(int reason);
  virtual void EnterFocus() {}
  virtual void LeaveFocus() {}
  bool PressPending() const { return press_pending_; }
  // Ends a press without a click (the control stopped taking input while the button was down).
  void CancelPress();
  // True when Qt's own handling of a press must follow ours (caret placement, opening a list).
  virtual bool QtHandlesMouse() const { return false; }
  // The control can receive input now: shown, enabled, and not behind a modal window.
  bool Deliverable() const;
  // Positions the widget without asking the parent to realign.
  void PlaceWidget(int left, int top, int width, int height);
  // Area the aligned children share (client coordinates).
  virtual TRect AlignRect() const { return TRect{0, 0, ClientWidth(), ClientHeight()}; }

 protected:
  // A control on `parent`; derived constructors make their widget and call Attach.
  TControl(TControl* parent, const std::string& name);
  // A form (no parent).
  explicit TControl(const std::string& name);
  void Attach(QWidget* widget);
  // Focus-first rule of button-type controls; true when this control holds the focus afterwards.
  bool TakeFocusForPress();
  virtual bool TakesFocusOnPress() const { return false; }
  // Runs a handler through Application->Dispatch when set.
  void Fire(const TNotifyEvent& ev);
  void FireChange(const TNotifyEvent& ev);

  std::string name_;
  TControl* parent_ = nullptr;
  TForm* form_ = nullptr;
  QWidget* widget_ = nullptr;
  std::unique_ptr<ControlBridge> bridge_;
  std::vector<TControl*> children_;
  bool visible_ = true;
  bool enabled_ = true;
  bool show_hint_ = true;
  bool parent_font_ = true;
  bool press_pending_ = false;
  std::string hint_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = TAlign::alNone;
  TAnchors anchors_ = akLeft | akTop;
  int anchor_right_gap_ = -1, anchor_bottom_gap_ = -1;
  TControlFont font_;
  TColor color_ = RGBColor(240, 240, 240);
  bool color_set_ = false;
  // The colours the widget's palette was last given (text; background when set), so that the same
  // palette is not given again.
  bool palette_given_ = false;
  TColor given_text_ = 0;
  TColor given_background_ = 0;
  bool given_background_set_ = false;
  TCursor cursor_ = crDefault;
  int tag_ = 0;
  bool aligning_ = false;

  friend class TForm;
  friend class TControlFont;
};

// ---------------------------------------------------------------------------------------------------
// String lists: Items of a combo box, Lines of a memo or rich edit.
class TStrings {
 public:
  virtual ~TStrings() = default;
  int Count() const { return static_cast<int>(items_.size()); }
  // "" when i is out of range.
  std::string Strings(int i) const;
  std::string operator[](int i) const { return Strings(i); }
  // These raise std::out_of_range for a bad index.
  void SetStrings(int i, const std::string& s);
  int Add(const std::string& s);
  void Insert(int i, const std::string& s);
  void Delete(int i);
  void Clear();
  int IndexOf(const std::string& s) const;
  // Every line followed by CR LF; SetText splits at CR, LF or CR LF (no phantom last line).
  std::string Text() const;
  void SetText(const std::string& text);
  const std::vector<std::string>& List() const { return items_; }
  void Assign(const std::vector<std::string>& lines);

 protected:
  enum class Op { Put, Insert, Delete, Reset };
  virtual void Changed(Op op, int index) { (void)op, (void)index; }
  std::vector<std::string> items_;
};

// ---------------------------------------------------------------------------------------------------
class TEdit : public TControl {
 public:
  TEdit(TControl* parent, const std::string& name);
  virtual std::string Text() const { return text_; }
  virtual void SetText(const std::string& text);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool r);
  // Maximum length in characters; 0 = none.
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int n) { max_length_ = n; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  // Caret and selection in characters.
  int SelStart() const { return sel_start_; }
  void SetSelStart(int pos);
  int SelLength() const { return sel_length_; }
  void SetSelLength(int len);
  void SelectAll();
  // Input method (Japanese conversion) on or off for this edit; text it commits passes OnKeyPress
  // character by character like typed keys.
  bool ImeEnabled() const { return ime_enabled_; }
  void SetImeEnabled(bool on);
  bool Focusable() const override { return true; }

  TNotifyEvent OnChange;

  // Layer internals.
  void HandleKeyDown(std::uint16_t& key, TShiftState shift) override;
  bool HandleChar(char16_t ch) override;
  void HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) override;
  void HandleMouseUp(int x, int y, TMouseButton button, TShiftState shift) override;
  // A change that Qt made itself (context-menu paste, undo): take it into the model.
  virtual void TakeWidgetText();
  class TUpDown* Spinner() const { return spinner_; }
  void SetSpinner(class TUpDown* s) { spinner_ = s; }
  bool QtHandlesMouse() const override { return true; }
  void EnterFocus() override;

 protected:
  QLineEdit* LineEdit() const;
  void ShowText();
  virtual void InsertChar(char16_t ch);
  virtual void Backspace();
  virtual void DeleteForward();
  void SetTextFired(const std::string& text);  // stores, shows and fires OnChange when different

  std::string text_;
  bool read_only_ = false;
  int max_length_ = 0;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  int sel_start_ = 0;
  int sel_length_ = 0;
  class TUpDown* spinner_ = nullptr;
  bool mouse_entering_ = false;
  char16_t pending_high_ = 0;
  bool ime_enabled_ = true;
};

// Masked edit (masks of '#' digit positions and literals, e.g. "###.##;1;_"). EditText holds exactly
// one character per mask position, blanks shown as the blank character; Text() is EditText with the
// blanks as spaces. SetText: "_" counts as a blank; an exact fit is taken as is; otherwise each part of
// the text between the mask's literals fills its segment: a part before a literal is right-aligned in
// front of it, the last part is placed from the left; surplus characters are dropped.
class TMaskEdit : public TEdit {
 public:
  TMaskEdit(TControl* parent, const std::string& name);
  const std::string& EditMask() const { return mask_source_; }
  void SetEditMask(const std::string& mask);
  std::string EditText() const;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void TakeWidgetText() override;
  // An unsigned field: its '#' positions take digits and blanks only, not the signs a '#' otherwise
  // allows, whether the text is typed, pasted or set.
  bool Unsigned() const { return unsigned_; }
  void SetUnsigned(bool on);

 protected:
  void InsertChar(char16_t ch) override;
  void Backspace() override;
  void DeleteForward() override;

 private:
  struct Slot {
    bool literal = false;
    char32_t ch = 0;      // literal character, or the mask character ('#', '0', '9')
  };
  std::u32string Fit(const std::u32string& text) const;
  bool Accepts(const Slot& slot, char32_t c) const;
  void StoreEdit(const std::u32string& edit);
  int NextInputSlot(int from) const;
  int PrevInputSlot(int from) const;
  void BlankSelectedSlots(std::u32string& edit, int start, int len) const;
  std::string mask_source_;
  std::vector<Slot> slots_;
  bool keep_literals_ = true;
  char32_t blank_ = U'_';
  bool unsigned_ = false;
  std::u32string edit_;  // one character per slot, blanks as blank_
};

// Up-down spinner bound to an edit. The edit shows the position as plain decimal (no grouping).
// An arrow click takes the edit's current text as the position, adds or subtracts Increment, clamps
// to Min..Max, writes the text (edit OnChange), then raises OnClick(Sender, btNext/btPrev).
// Min/Max/Increment setters change neither the edit nor fire anything. A disabled spinner does nothing.
class TUpDown : public TControl {
 public:
  TUpDown(TControl* parent, const std::string& name);
  int Min() const { return min_; }
  void SetMin(int v) { min_ = v; }
  int Max() const { return max_; }
  void SetMax(int v) { max_ = v; }
  int Increment() const { return increment_; }
  void SetIncrement(int v) { increment_ = v; }
  // The buddy's number when it holds one, else the last position written.
  int Position() const;
  // Clamps and writes the buddy's text (OnChange of the edit when it differs).
  void SetPosition(int v);
  TEdit* Associate() const { return associate_; }
  // Binds the edit; the spinner moves to the edit's right edge, the edit narrows by its width.
  void SetAssociate(TEdit* edit);
  bool Thousands() const { return false; }
  bool Wrap() const { return false; }

  // Shadows TControl::OnClick: spinners report which arrow.
  TUDClickEvent OnClick;

  bool UserSpin(bool up);
  bool UserClick() override { return UserSpin(true); }

  // One arrow step (no input checks beyond the spinner being enabled).
  void Spin(bool up);
  void HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) override;

 private:
  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
  int position_ = 0;
  TEdit* associate_ = nullptr;
};

class TComboItems : public TStrings {
 public:
  explicit TComboItems(class TComboBox* box) : box_(box) {}

 protected:
  void Changed(Op op, int index) override;

 private:
  class TComboBox* box_;
};

// Drop-down list (no typing). ItemIndex and Items changes fire nothing; deleting or inserting a row
// keeps the same item selected. A user's choice raises OnClick then OnChange (when the index changed).
class TComboBox : public TControl {
 public:
  TComboBox(TControl* parent, const std::string& name);
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int i);
  // Text of the selected item ("" when none).
  std::string Text() const;
  int DropDownCount() const { return drop_down_count_; }
  void SetDropDownCount(int n) { drop_down_count_ = n; }
  // Input method (Japanese conversion) on or off while the list has the focus.
  void SetImeEnabled(bool on);
  bool Focusable() const override { return true; }

  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;

  bool UserSelect(int index);
  bool UserDropDown();
  bool UserClick() override { return UserDropDown(); }

  // Layer internals.
  void SyncItems(int op, int index);
  void HandleKeyDown(std::uint16_t& key, TShiftState shift) override;
  void HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) override;
  void UserChose(int index);
  void FireDropDown();
  bool QtHandlesMouse() const override { return true; }

 private:
  void ShowIndex();
  TComboItems items_{this};
  int item_index_ = -1;
  int drop_down_count_ = 8;
};

// Base of the push-button kinds (TButton, TBitBtn, TCheckBox, TRadioButton): focus on press first.
class TButtonControl : public TControl {
 public:
  const std::string& Caption() const { return caption_; }
  virtual void SetCaption(const std::string& c);
  bool Focusable() const override { return true; }
  void HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) override;
  void HandleMouseUp(int x, int y, TMouseButton button, TShiftState shift) override;
  void HandleKeyDown(std::uint16_t& key, TShiftState shift) override;
  bool UserClick() override;
  // What a click does (check, toggle, store the modal result) and its OnClick.
  virtual void ClickAction() = 0;

 protected:
  TButtonControl(TControl* parent, const std::string& name);
  bool TakesFocusOnPress() const override { return true; }
  std::string caption_;
};

class TButton : public TButtonControl {
 public:
  TButton(TControl* parent, const std::string& name);
  void SetCaption(const std::string& c) override;
  // Stored on the form before OnClick runs (also on a form that is not modal).
  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult r) { modal_result_ = r; }
  // The Return key on the form clicks the default button; Escape the cancel button.
  bool Default() const { return default_; }
  void SetDefault(bool d);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool c) { cancel_ = c; }
  void ClickAction() override;

 private:
  TModalResult modal_result_ = mrNone;
  bool default_ = false;
  bool cancel_ = false;
};

class TBitBtn : public TButton {
 public:
  TBitBtn(TControl* parent, const std::string& name) : TButton(parent, name) {}
};

class TCheckBox : public TButtonControl {
 public:
  TCheckBox(TControl* parent, const std::string& name);
  void SetCaption(const std::string& c) override;
  bool Checked() const { return checked_; }
  // OnClick when the state changes.
  void SetChecked(bool c);
  void ClickAction() override;

 private:
  void ShowState();
  bool checked_ = false;
};

// Radio buttons form a group with the other radio buttons of the same parent.
class TRadioButton : public TButtonControl {
 public:
  TRadioButton(TControl* parent, const std::string& name);
  void SetCaption(const std::string& c) override;
  bool Checked() const { return checked_; }
  // true on an unchecked button: siblings unchecked silently, then OnClick. Otherwise nothing fires.
  void SetChecked(bool c);
  // A user's click checks it and raises OnClick, also when it was already checked.
  void ClickAction() override;

 private:
  void ShowState();
  void UncheckSiblings();
  bool checked_ = false;
};

// Graphic button that never takes the focus. Buttons with the same GroupIndex (not 0) on the same parent
// are exclusive; Down from code fires nothing; a user's click sets Down (when grouped) and raises
// OnClick, also when it was already down.
class TSpeedButton : public TControl {
 public:
  TSpeedButton(TControl* parent, const std::string& name);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int g);
  bool Down() const { return down_; }
  void SetDown(bool d);
  bool AllowAllUp() const { return allow_all_up_; }
  void SetAllowAllUp(bool a) { allow_all_up_ = a; }
  bool Flat() const { return flat_; }
  void SetFlat(bool f);
  void HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) override;
  void HandleMouseUp(int x, int y, TMouseButton button, TShiftState shift) override;

 private:
  void ShowState();
  std::string caption_;
  int group_index_ = 0;
  bool down_ = false;
  bool allow_all_up_ = false;
  bool flat_ = false;
};

class TLabel : public TControl {
 public:
  TLabel(TControl* parent, const std::string& name);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool a);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool w);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool t);
  // Width in pixels of `text` in the label's font, as the label would show it.
  int TextWidth(const std::string& text) const;
  // Shows `text` in place of the caption, sized as the caption would be; Caption() keeps its value.
  void SetShownText(const std::string& text);
  void HandleMouseUp(int x, int y, TMouseButton button, TShiftState shift) override;

 protected:
  void Fit();
  std::string caption_;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool auto_size_ = true;
  bool word_wrap_ = false;
  bool transparent_ = true;
};

class TStaticText : public TLabel {
 public:
  TStaticText(TControl* parent, const std::string& name);
};

// A label with its caption, its top-left corner at (left, top) in its parent.
TLabel* MakeLabel(TControl* parent, const std::string& name, const std::string& caption, int left, int top);

class TGroupBox : public TControl {
 public:
  TGroupBox(TControl* parent, const std::string& name);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  TRect AlignRect() const override;

 private:
  std::string caption_;
};

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TControl {
 public:
  TPanel(TControl* parent, const std::string& name);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  TBevelCut BevelInner() const { return bevel_inner_; }
  void SetBevelInner(TBevelCut b);
  TBevelCut BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TBevelCut b);
  int BevelWidth() const { return bevel_width_; }
  void SetBevelWidth(int w);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);

 private:
  void Refresh();
  std::string caption_;
  TBevelCut bevel_inner_ = TBevelCut::bvNone;
  TBevelCut bevel_outer_ = TBevelCut::bvRaised;
  int bevel_width_ = 1;
  TAlignment alignment_ = TAlignment::taCenter;
};

enum class TShapeType { stRectangle, stSquare, stRoundRect, stEllipse, stCircle };

class TShape : public TControl {
 public:
  TShape(TControl* parent, const std::string& name);
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType s);
  TColor BrushColor() const { return brush_color_; }
  void SetBrushColor(TColor c);
  bool BrushClear() const { return brush_clear_; }
  void SetBrushClear(bool c);
  TColor PenColor() const { return pen_color_; }
  void SetPenColor(TColor c);
  int PenWidth() const { return pen_width_; }
  void SetPenWidth(int w);

 private:
  friend class ShapeWidget;
  TShapeType shape_ = TShapeType::stRectangle;
  TColor brush_color_ = clWhite;
  bool brush_clear_ = false;
  TColor pen_color_ = clBlack;
  int pen_width_ = 1;
};

// Status bar; aligned to the bottom of its form.
class TStatusBar : public TControl {
 public:
  TStatusBar(TControl* parent, const std::string& name);
  const std::string& SimpleText() const { return simple_text_; }
  void SetSimpleText(const std::string& t);
  bool SimplePanel() const { return true; }

 private:
  std::string simple_text_;
};

class TLinesOfControl : public TStrings {
 public:
  explicit TLinesOfControl(class TCustomMemo* memo) : memo_(memo) {}

 protected:
  void Changed(Op op, int index) override;

 private:
  class TCustomMemo* memo_;
};

// Multi-line text (no word wrap by default). Lines[i] past the end reads "".
class TCustomMemo : public TControl {
 public:
  TStrings& Lines() { return lines_; }
  const TStrings& Lines() const { return lines_; }
  // Every line followed by CR LF ("" when there are no lines).
  std::string Text() const { return lines_.Text(); }
  void SetText(const std::string& t) { lines_.SetText(t); }
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool r);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool w);
  // Line of the caret (0-based) and moving it.
  int CaretLine() const;
  void SetCaretLine(int line);
  // Scrolls so that the given line is the first visible one.
  void ScrollToLine(int line);
  bool Focusable() const override { return true; }

  TNotifyEvent OnChange;

  void ShowLines();
  void TakeWidgetText();
  void HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) override;
  void HandleKeyDown(std::uint16_t& key, TShiftState shift) override;
  bool HandleChar(char16_t ch) override;
  bool QtHandlesMouse() const override { return true; }

 protected:
  TCustomMemo(TControl* parent, const std::string& name);
  TLinesOfControl lines_{this};
  bool read_only_ = false;
  bool word_wrap_ = false;
  bool showing_lines_ = false;
  // The document that ShowLines last filled and its revision after this memo's own last change to it.
  const class QTextDocument* shown_document_ = nullptr;
  int shown_revision_ = -1;

 private:
  friend class TLinesOfControl;
  void ShowAddedLine();
};

class TMemo : public TCustomMemo {
 public:
  TMemo(TControl* parent, const std::string& name);
};

// Rich text box; holds plain-text lines.
class TRichEdit : public TCustomMemo {
 public:
  TRichEdit(TControl* parent, const std::string& name);
  void LoadRtf(const struct RtfDocument& document);  // formatted and read-only; Lines() = the paragraphs

  // Text of the line the caret is on (a mouse press moves the caret before OnMouseDown runs).
  std::string CaretLineText() const;
  // The cursor shows over the text area.
  QWidget* CursorWidget() const override;
};

// Scroll bar of a scroll box: Range = height (or width) of the content; Position clamped to
// 0..max(0, Range - client size).
class TControlScrollBar {
 public:
  int Range() const { return range_; }
  void SetRange(int r);
  int Position() const { return position_; }
  void SetPosition(int p);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Tracking() const { return tracking_; }
  void SetTracking(bool t) { tracking_ = t; }
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool s) { smooth_ = s; }
  int Increment() const { return increment_; }
  void SetIncrement(int i) { increment_ = i; }

 private:
  friend class TScrollBox;
  class TScrollBox* box_ = nullptr;
  bool vertical_ = true;
  int range_ = 0;
  int position_ = 0;
  bool visible_ = true;
  bool tracking_ = false;
  bool smooth_ = false;
  int increment_ = 8;
};

class TScrollBox : public TControl {
 public:
  TScrollBox(TControl* parent, const std::string& name);
  TControlScrollBar& VertScrollBar() { return vert_; }
  TControlScrollBar& HorzScrollBar() { return horz_; }
  QWidget* ClientWidget() const override { return content_; }
  int ClientWidth() const override;
  int ClientHeight() const override;

  TMouseWheelEvent OnMouseWheel;

  // One wheel movement of `delta` (+120 per notch away from the user), raising OnMouseWheel. The box
  // does not scroll by itself: its handler moves VertScrollBar().Position.
  bool UserWheel(int delta, TShiftState shift = 0);

  // Layer internals.
  void HandleWheel(int delta, TShiftState shift, int x, int y) override;
  void ApplyScroll();
  void TakeScrollFromWidget();

 private:
  TControlScrollBar vert_;
  TControlScrollBar horz_;
  QWidget* content_ = nullptr;
};

// Picture box with a bitmap made at its current size on the first canvas access (later size
// changes do not resize the bitmap; drawing outside it is clipped).
class TImage : public TControl {
 public:
  TImage(TControl* parent, const std::string& name);
  ~TImage() override;
  TCanvas* Canvas();
  // The bitmap (null before the first canvas access).
  QImage* Bitmap() const { return bitmap_.get(); }
  bool HasBitmap() const { return bitmap_ != nullptr; }
  // The bitmap's size (0 x 0 before it is made).
  int BitmapWidth() const;
  int BitmapHeight() const;
  // Makes the bitmap again at the control's current size, filled with `fill`; the canvas keeps its
  // font, pen, brush and pen position.
  void RemakeBitmap(TColor fill);
  // The same at a size of its own (at least 1 x 1): a bitmap larger than the control shows only the
  // control's part.
  void RemakeBitmap(TColor fill, int width, int height);
  // The same, keeping the picture on the bitmap it replaces at the top-left corner.
  void RemakeBitmapKeepingPicture(TColor fill, int width, int height);
  // Fixes the size the bitmap is first made at to the control's present size, however the control is
  // sized afterwards; nothing is made yet, and a bitmap that exists is left alone.
  void FixFirstBitmapSize();
  // The size a first canvas access would make the bitmap at now.
  int FirstBitmapWidth() const { return first_fixed_ ? first_width_ : Width(); }
  int FirstBitmapHeight() const { return first_fixed_ ? first_height_ : Height(); }
  // Settings for the canvas (its font, say) applied when the bitmap and canvas are first made, so that
  // a large bitmap is not made before anything is drawn on it; applied at once if it exists.
  void SetCanvasSetup(std::function<void(TCanvas&)> setup);
  // Repaints the control from the bitmap.
  void Invalidate();

 private:
  std::unique_ptr<QImage> bitmap_;
  std::unique_ptr<TCanvas> canvas_;
  std::function<void(TCanvas&)> canvas_setup_;
  bool first_fixed_ = false;
  int first_width_ = 0;
  int first_height_ = 0;
};

// Tool bar: lays its children out from the left, in creation order.
class TToolBar : public TControl {
 public:
  TToolBar(TControl* parent, const std::string& name);
  void RealignChildren() override;
};

// Page control with hidden or shown tabs; pages are TTabSheet children.
class TTabSheet;
class TPageControl : public TControl {
 public:
  TPageControl(TControl* parent, const std::string& name);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int i) const;
  int ActivePageIndex() const { return active_; }
  void SetActivePageIndex(int i);
  bool TabsVisible() const { return tabs_visible_; }
  void SetTabsVisible(bool v);

  void AddPage(TTabSheet* page);

 private:
  std::vector<TTabSheet*> pages_;
  int active_ = -1;
  bool tabs_visible_ = true;
};

class TTabSheet : public TControl {
 public:
  TTabSheet(TPageControl* parent, const std::string& name);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool Showing() const override;
  int Width() const override;
  int Height() const override;

 private:
  std::string caption_;
};

// Menus (no widget of their own as controls). Make them with new: the form deletes its main menu, and
// a menu or item deletes its items.
//     MainMenu1 = new TMainMenu(this, "MainMenu1");
//     auto* file = new TMenuItem(MainMenu1, "File", "ファイル(&F)");
//     N1 = new TMenuItem(file, "N1", "計算書の印刷");
class TMenuItem : public TObject {
 public:
  // A top-level item of `menu` or a sub-item of `parent`.
  TMenuItem(class TMainMenu* menu, const std::string& name, const std::string& caption);
  TMenuItem(TMenuItem* parent, const std::string& name, const std::string& caption);
  ~TMenuItem() override;
  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int i) const { return items_.at(static_cast<size_t>(i)); }

  TNotifyEvent OnClick;

  // A click on the item (on a sub-item: its menu is opened first); nothing when it or a parent item
  // is disabled.
  bool UserClick();

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  std::string name_;
  std::string caption_;
  bool enabled_ = true;
  bool visible_ = true;
  class TMainMenu* menu_ = nullptr;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
  std::unique_ptr<Impl> impl_;
  friend class TMainMenu;
};

class TMainMenu : public TObject {
 public:
  TMainMenu(TForm* form, const std::string& name);
  ~TMainMenu() override;
  const std::string& Name() const { return name_; }
  TForm* Form() const { return form_; }
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int i) const { return items_.at(static_cast<size_t>(i)); }

  // Internal.
  void AddItem(TMenuItem* item) { items_.push_back(item); }
  QWidget* MenuBarWidget() const;

 private:
  std::string name_;
  TForm* form_;
  std::vector<TMenuItem*> items_;
};
