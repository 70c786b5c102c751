/*
 * Records and restores the input screen. Each window is flattened into a list of per-control
 * records that hold geometry, font, caption, text, check and list state. The shared input values
 * and a few fields of the main window are copied alongside. The main window is always recorded;
 * the print-settings and stiffness-ratio windows are recorded when they exist at construction or
 * at a later TakeWindowsMadeLater. Restore silences every control's handlers, writes back only
 * what differs, restores option groups in a fixed order, reattaches the handlers, and then copies
 * the shared values back.
 */
#include "app/screen_snapshot.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/main_window.h"
#include "datafile/file_identity.h"
#include "engine/calc_input.h"
#include "engine/frame_reaction_state.h"
#include "engine/shared_state.h"
#include "engine/stud_strength.h"
#include "horizontal/stiffness_window.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"

namespace {

// What a control shows and how it takes input.
struct ControlState {
  TControl* control = nullptr;
  bool visible = true;
  bool enabled = true;
  std::string hint;
  int left = 0, top = 0, width = 0, height = 0;
  TColor fontColor = 0;
  bool fontBold = false;
  std::string caption;                // buttons, labels, group boxes, panels
  std::string text;                   // edits (a masked edit's EditText)
  bool readOnly = false;              // edits and memos
  bool checked = false;               // check boxes and radio buttons
  bool down = false;                  // speed buttons
  // One vector serves both kinds because the capture takes items from a combo box's Items and from
  // a memo's Lines.
  std::vector<std::string> items;     // combo boxes; lines of memos
  // -1 is the item index for a control that is not a combo box, or a combo box with nothing
  // selected.
  int itemIndex = -1;                 // combo boxes
  int minimum = 0, maximum = 0;       // up-down spinners
};

// The handlers of a control, held aside while its state is put back.
struct ControlEvents {
  TControl* control = nullptr;
  TNotifyEvent onClick, onEnter, onExit, onChange;
  // An up-down's click handler is held separately because its type, TUDClickEvent, differs from
  // the plain notify events.
  TUDClickEvent onSpin;
};

// Collects depth-first, with each parent before its children. Capture and restore both walk the
// controls in this order.
void CollectControls(TControl* parent, std::vector<TControl*>& out) {
  for (TControl* child : parent->Children()) {
    out.push_back(child);
    CollectControls(child, out);
  }
}

// Tries the captioned types in turn, and the first cast that succeeds gives the caption. Any other
// control yields an empty string.
std::string CaptionOf(TControl* c) {
  if (auto* b = dynamic_cast<TButtonControl*>(c)) return b->Caption();
  if (auto* s = dynamic_cast<TSpeedButton*>(c)) return s->Caption();
  if (auto* l = dynamic_cast<TLabel*>(c)) return l->Caption();
  if (auto* g = dynamic_cast<TGroupBox*>(c)) return g->Caption();
  if (auto* p = dynamic_cast<TPanel*>(c)) return p->Caption();
  return {};
}

void SetCaptionOf(TControl* c, const std::string& caption) {
  // The setter is skipped when the caption already matches. For a control with no caption, both
  // sides are empty, so nothing is set.
  if (CaptionOf(c) == caption) return;
  if (auto* b = dynamic_cast<TButtonControl*>(c)) b->SetCaption(caption);
  else if (auto* s = dynamic_cast<TSpeedButton*>(c)) s->SetCaption(caption);
  else if (auto* l = dynamic_cast<TLabel*>(c)) l->SetCaption(caption);
  else if (auto* g = dynamic_cast<TGroupBox*>(c)) g->SetCaption(caption);
  else if (auto* p = dynamic_cast<TPanel*>(c)) p->SetCaption(caption);
}

ControlState Capture(TControl* c) {
  ControlState s;
  s.control = c;
  s.visible = c->Visible();
  s.enabled = c->Enabled();
  s.hint = c->Hint();
  s.left = c->Left();
  s.top = c->Top();
  s.width = c->Width();
  s.height = c->Height();
  s.fontColor = c->Font().Color();
  s.fontBold = c->Font().Bold();
  s.caption = CaptionOf(c);
  // The masked edit is tried first, and the else keeps its EditText from being replaced by the
  // plain Text branch.
  if (auto* m = dynamic_cast<TMaskEdit*>(c)) {
    s.text = m->EditText();
    s.readOnly = m->ReadOnly();
  } else if (auto* e = dynamic_cast<TEdit*>(c)) {
    s.text = e->Text();
    s.readOnly = e->ReadOnly();
  }
  if (auto* cb = dynamic_cast<TCheckBox*>(c)) s.checked = cb->Checked();
  // Radio buttons are recorded here, but RestoreControl leaves them alone; RestoreWindow sets them
  // group-wise afterwards.
  if (auto* rb = dynamic_cast<TRadioButton*>(c)) s.checked = rb->Checked();
  if (auto* sb = dynamic_cast<TSpeedButton*>(c)) s.down = sb->Down();
  if (auto* box = dynamic_cast<TComboBox*>(c)) {
    s.items = box->Items().List();
    s.itemIndex = box->ItemIndex();
  }
  if (auto* memo = dynamic_cast<TCustomMemo*>(c)) {
    s.items = memo->Lines().List();
    s.readOnly = memo->ReadOnly();
  }
  if (auto* ud = dynamic_cast<TUpDown*>(c)) {
    s.minimum = ud->Min();
    s.maximum = ud->Max();
  }
  return s;
}

// Takes a control's handlers out and leaves it with none. Each slot is also set to null after the
// move, so no handler can fire whatever the move left behind.
ControlEvents Silence(TControl* c) {
  ControlEvents ev;
  ev.control = c;
  ev.onClick = std::move(c->OnClick);
  ev.onEnter = std::move(c->OnEnter);
  ev.onExit = std::move(c->OnExit);
  c->OnClick = nullptr;
  c->OnEnter = nullptr;
  c->OnExit = nullptr;
  // Edits, combo boxes and memos share the single onChange slot. Only the first matching branch
  // takes it.
  if (auto* e = dynamic_cast<TEdit*>(c)) {
    ev.onChange = std::move(e->OnChange);
    e->OnChange = nullptr;
  } else if (auto* box = dynamic_cast<TComboBox*>(c)) {
    ev.onChange = std::move(box->OnChange);
    box->OnChange = nullptr;
  } else if (auto* memo = dynamic_cast<TCustomMemo*>(c)) {
    ev.onChange = std::move(memo->OnChange);
    memo->OnChange = nullptr;
  }
  if (auto* ud = dynamic_cast<TUpDown*>(c)) {
    ev.onSpin = std::move(ud->OnClick);
    ud->OnClick = nullptr;
  }
  return ev;
}

// Uses the same branch order as Silence, so each handler returns to the slot it was taken from.
void Unsilence(ControlEvents& ev) {
  TControl* c = ev.control;
  c->OnClick = std::move(ev.onClick);
  c->OnEnter = std::move(ev.onEnter);
  c->OnExit = std::move(ev.onExit);
  if (auto* e = dynamic_cast<TEdit*>(c)) e->OnChange = std::move(ev.onChange);
  else if (auto* box = dynamic_cast<TComboBox*>(c)) box->OnChange = std::move(ev.onChange);
  else if (auto* memo = dynamic_cast<TCustomMemo*>(c)) memo->OnChange = std::move(ev.onChange);
  if (auto* ud = dynamic_cast<TUpDown*>(c)) ud->OnClick = std::move(ev.onSpin);
}

// Everything but the option states, which are put back afterwards group by group.
void RestoreControl(const ControlState& s) {
  TControl* c = s.control;
  // Bounds are set in one call, and only when any of the four values differs.
  if (c->Left() != s.left || c->Top() != s.top || c->Width() != s.width || c->Height() != s.height)
    c->SetBounds(s.left, s.top, s.width, s.height);
  if (c->Visible() != s.visible) c->SetVisible(s.visible);
  if (c->Enabled() != s.enabled) c->SetEnabled(s.enabled);
  if (c->Hint() != s.hint) c->SetHint(s.hint);
  if (c->Font().Color() != s.fontColor) c->Font().SetColor(s.fontColor);
  if (c->Font().Bold() != s.fontBold) c->Font().SetBold(s.fontBold);
  SetCaptionOf(c, s.caption);
  if (auto* m = dynamic_cast<TMaskEdit*>(c)) {
    if (m->EditText() != s.text) m->SetText(s.text);
    m->SetReadOnly(s.readOnly);
  } else if (auto* e = dynamic_cast<TEdit*>(c)) {
    if (e->Text() != s.text) e->SetText(s.text);
    e->SetReadOnly(s.readOnly);
  }
  if (auto* cb = dynamic_cast<TCheckBox*>(c)) cb->SetChecked(s.checked);
  if (auto* box = dynamic_cast<TComboBox*>(c)) {
    // The list is replaced before the index is set, so the index refers to the restored items. For
    // example, a recorded list A,B with index 1 over a current list A,B,C becomes A,B with B
    // selected.
    if (box->Items().List() != s.items) box->Items().Assign(s.items);
    box->SetItemIndex(s.itemIndex);
  }
  if (auto* memo = dynamic_cast<TCustomMemo*>(c)) {
    if (memo->Lines().List() != s.items) memo->Lines().Assign(s.items);
    memo->SetReadOnly(s.readOnly);
  }
  if (auto* ud = dynamic_cast<TUpDown*>(c)) {
    // Both limits are written back every time, even when unchanged.
    ud->SetMin(s.minimum);
    ud->SetMax(s.maximum);
  }
}

struct WindowState {
  TForm* form = nullptr;
  int width = 0, height = 0;
  std::vector<ControlState> controls;
};

// Records the form's outer size and every descendant control, in the order CollectControls gives.
WindowState CaptureWindow(TForm* form) {
  WindowState w;
  w.form = form;
  w.width = form->Width();
  w.height = form->Height();
  std::vector<TControl*> all;
  CollectControls(form, all);
  w.controls.reserve(all.size());
  for (TControl* c : all) w.controls.push_back(Capture(c));
  return w;
}

void RestoreWindow(const WindowState& w) {
  std::vector<ControlEvents> held;
  held.reserve(w.controls.size());
  // All handlers are taken before any control changes. This way, restoring one control cannot run
  // a handler that rewrites another control or a shared value.
  for (const ControlState& s : w.controls) held.push_back(Silence(s.control));

  for (const ControlState& s : w.controls) RestoreControl(s);
  // Options: the chosen member of each group last, so that it unchecks the others.
  for (const ControlState& s : w.controls)
    if (auto* rb = dynamic_cast<TRadioButton*>(s.control); rb != nullptr && !s.checked) rb->SetChecked(false);
  for (const ControlState& s : w.controls)
    if (auto* rb = dynamic_cast<TRadioButton*>(s.control); rb != nullptr && s.checked) rb->SetChecked(true);
  for (const ControlState& s : w.controls)
    if (auto* sb = dynamic_cast<TSpeedButton*>(s.control); sb != nullptr && s.down) sb->SetDown(true);
  // The form's own size is restored after its controls, and only when its width or height differs.
  if (w.form->Width() != w.width || w.form->Height() != w.height) {
    w.form->SetWidth(w.width);
    w.form->SetHeight(w.height);
  }

  // Handlers return only after every control and option holds its recorded state.
  for (ControlEvents& ev : held) Unsilence(ev);
}

}  // namespace

// Holds everything a snapshot records; it is kept behind a pointer so the header needs none of
// these types.
struct TScreenSnapshot::State {
  TForm1* main = nullptr;
  WindowState mainWindow;
  bool hasPrintSettings = false;
  WindowState printSettings;
  bool hasStiffnessRatios = false;
  WindowState stiffnessRatios;

  // The main window's own fields.
  int firstShowDone = 0;
  int studCheckState = 0;
  double totalLoad = 0;
  bool modified = false;

  // Shared values written by the input handlers and by the appliers.
  int deckHeight = 0;
  int plateThicknessCode = 0;
  // -1 is used as the default before any value is recorded.
  int dataFileVersion = -1;
  int studSetByUser = 0;
  std::string tableLiveLoadText;
  TCalcInput calcInput;
  THorizontalInput horizontalInput;
  TStudCheck studCheck;
  TFrameReactionState frameReactions;
  FrameRatioArray ratioX, ratioY, confirmedRatioX, confirmedRatioY;
  std::string printTitle;
  std::string startPageText;
  int pageNumberPosition = 0;
};

// Records the main window first and then any of the two other windows that exists now. After that
// it copies the main window's fields and the shared values.
TScreenSnapshot::TScreenSnapshot(TForm1& form) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.main = &form;
  s.mainWindow = CaptureWindow(&form);
  // The HELP button says whether the help window is open: that is the help window's state, not the
  // design's, and putting the screen back leaves it as it is.
  std::erase_if(s.mainWindow.controls, [&form](const ControlState& c) { return c.control == form.BitBtn6; });
  // Form7 may not exist yet when the snapshot is taken at start-up. The flag records whether it
  // was captured.
  if (Form7 != nullptr) {
    s.hasPrintSettings = true;
    s.printSettings = CaptureWindow(Form7);
  }
  if (Form9 != nullptr) {
    s.hasStiffnessRatios = true;
    s.stiffnessRatios = CaptureWindow(Form9);
  }
  s.firstShowDone = form.FirstShowDone;
  s.studCheckState = form.StudCheckState;
  s.totalLoad = form.TotalLoad;
  s.modified = form.Modified;

  s.deckHeight = DeckHeight;
  s.plateThicknessCode = PlateThicknessCode;
  s.dataFileVersion = DataFileVersion;
  s.studSetByUser = StudSetByUser;
  s.tableLiveLoadText = TableLiveLoadText;
  s.calcInput = CalcInput;
  s.horizontalInput = HorizontalInput;
  s.studCheck = StudCheck;
  s.frameReactions = FrameReactionState;
  s.ratioX = StiffnessRatioX;
  s.ratioY = StiffnessRatioY;
  s.confirmedRatioX = ConfirmedStiffnessRatioX;
  s.confirmedRatioY = ConfirmedStiffnessRatioY;
  s.printTitle = PrintTitle;
  s.startPageText = StartPageText;
  s.pageNumberPosition = PageNumberPosition;
}

TScreenSnapshot::~TScreenSnapshot() = default;

// Records only windows that were not recorded before. Once both have been captured, further calls
// change nothing.
void TScreenSnapshot::TakeWindowsMadeLater() {
  State& s = *state_;
  if (!s.hasPrintSettings && Form7 != nullptr) {
    s.hasPrintSettings = true;
    s.printSettings = CaptureWindow(Form7);
  }
  if (!s.hasStiffnessRatios && Form9 != nullptr) {
    s.hasStiffnessRatios = true;
    s.stiffnessRatios = CaptureWindow(Form9);
    // The stiffness-ratio window sets these as it is made.
    s.frameReactions = FrameReactionState;
    s.ratioX = StiffnessRatioX;
    s.ratioY = StiffnessRatioY;
    s.confirmedRatioX = ConfirmedStiffnessRatioX;
    s.confirmedRatioY = ConfirmedStiffnessRatioY;
  }
}

// Windows are restored first, with their handlers silenced, then the shared values, then the main
// window's fields. This ordering means the values left at the end are the recorded ones.
void TScreenSnapshot::Restore() {
  const State& s = *state_;
  RestoreWindow(s.mainWindow);
  // The print-settings window is restored only when it is still the one recorded.
  if (s.hasPrintSettings && Form7 == s.printSettings.form) RestoreWindow(s.printSettings);
  // As with the print-settings window, the stiffness-ratio window is restored only when Form9 is
  // the pointer that was recorded.
  if (s.hasStiffnessRatios && Form9 == s.stiffnessRatios.form) RestoreWindow(s.stiffnessRatios);

  // The shared values are assigned directly. No handler ran during the window restore, so none of
  // them was recomputed from the controls.
  DeckHeight = s.deckHeight;
  PlateThicknessCode = s.plateThicknessCode;
  DataFileVersion = s.dataFileVersion;
  StudSetByUser = s.studSetByUser;
  TableLiveLoadText = s.tableLiveLoadText;
  CalcInput = s.calcInput;
  HorizontalInput = s.horizontalInput;
  StudCheck = s.studCheck;
  FrameReactionState = s.frameReactions;
  StiffnessRatioX = s.ratioX;
  StiffnessRatioY = s.ratioY;
  ConfirmedStiffnessRatioX = s.confirmedRatioX;
  ConfirmedStiffnessRatioY = s.confirmedRatioY;
  PrintTitle = s.printTitle;
  StartPageText = s.startPageText;
  PageNumberPosition = s.pageNumberPosition;

  TForm1& form = *s.main;
  form.FirstShowDone = s.firstShowDone;
  form.StudCheckState = s.studCheckState;
  form.TotalLoad = s.totalLoad;
  // Loading is not recorded; every restore leaves it false.
  form.Loading = false;
  // The recorded flag goes through SetModified rather than a plain assignment.
  form.SetModified(s.modified);
}
