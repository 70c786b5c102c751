// Text input controls: edit, masked edit, up-down spinner, drop-down list.
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOption>
#include <algorithm>
#include <climits>

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/qt_bridge.h"

// ---------------------------------------------------------------------------------------------------
// TEdit

TEdit::TEdit(TControl* parent, const std::string& name) : TControl(parent, name) {
  // Default size and white background are set before Attach; every later call reaches the
  // QLineEdit through LineEdit(), which casts widget_ back, so widget_ must be this line edit.
  width_ = 121;
  height_ = 21;
  color_ = clWhite;
  auto* le = new QLineEdit;
  le->setFrame(true);
  Attach(le);
  // Changes Qt makes itself (context-menu paste, undo) come back into the model.
  QObject::connect(le, &QLineEdit::textEdited, le, [this](const QString&) {
    // QLineEdit emits textEdited only for user edits, not for setText, so the model's own ShowText
    // never comes back here; TakeWidgetText then reconciles the widget's text with text_ inside
    // Application->Dispatch.
    Application->Dispatch([this] { TakeWidgetText(); });
  });
}

QLineEdit* TEdit::LineEdit() const { return static_cast<QLineEdit*>(widget_); }

void TEdit::ShowText() {
  // No widget signals fire while text_ is copied into the widget, so pushing the model out is
  // never read back as an edit.
  QSignalBlocker block(widget_);
  LineEdit()->setText(QStr(text_));
}

void TEdit::SetText(const std::string& text) {
  // Equal text returns before OnChange, so setting the same value twice fires once. Unlike
  // SetTextFired, this moves the caret to the start; the typing paths use SetTextFired and place
  // the caret themselves.
  if (text == text_) return;
  text_ = text;
  ShowText();
  LineEdit()->setCursorPosition(0);
  Fire(OnChange);
}

void TEdit::SetTextFired(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  ShowText();
  Fire(OnChange);
}

void TEdit::SetReadOnly(bool r) {
  read_only_ = r;
  LineEdit()->setReadOnly(r);
}

void TEdit::SetAlignment(TAlignment a) {
  alignment_ = a;
  // taLeftJustify and any other value map to AlignLeft; the text is always centred vertically.
  Qt::Alignment qa = Qt::AlignLeft;
  if (a == TAlignment::taCenter) qa = Qt::AlignHCenter;
  if (a == TAlignment::taRightJustify) qa = Qt::AlignRight;
  LineEdit()->setAlignment(qa | Qt::AlignVCenter);
}

void TEdit::SetSelStart(int pos) {
  // The caret is clamped to [0, length] in UTF-16 units, so SetSelStart(50) on "abc" puts it at 3;
  // sel_start_ is then read back from the widget, and any selection is dropped.
  LineEdit()->setCursorPosition(std::clamp(pos, 0, static_cast<int>(LineEdit()->text().size())));
  sel_start_ = LineEdit()->cursorPosition();
  sel_length_ = 0;
}

void TEdit::SetSelLength(int len) {
  const int start = SelStart();
  // A negative length selects nothing, so SetSelLength(-3) leaves only the caret at SelStart().
  LineEdit()->setSelection(start, std::max(0, len));
  sel_start_ = start;
  sel_length_ = std::max(0, len);
}

void TEdit::SelectAll() { LineEdit()->selectAll(); }

void TEdit::SetImeEnabled(bool on) {
  ime_enabled_ = on;
  widget_->setAttribute(Qt::WA_InputMethodEnabled, on);
}

// mouse_entering_ is true only while HandleMouseDown calls FocusControl, so a click does not
// select all before the caret is placed at the click point.
void TEdit::EnterFocus() {
  // Focus that arrives by keyboard or from code selects the whole text; a mouse press places the caret.
  if (!mouse_entering_) SelectAll();
}

namespace {
// Selection of a line edit as (start, length), the caret when nothing is selected.
std::pair<int, int> Selection(const QLineEdit* le) {
  // Length is counted in UTF-16 units, the same units QString::replace and remove use on text_.
  if (le->hasSelectedText()) return {le->selectionStart(), static_cast<int>(le->selectedText().size())};
  return {le->cursorPosition(), 0};
}
}  // namespace

void TEdit::InsertChar(char16_t ch) {
  QString insert;
  // A high surrogate is held in pending_high_ and nothing is inserted until its low half arrives;
  // U+1F600 comes as 0xD83D then 0xDE00 and goes in as two units. Any other character clears the
  // pending half.
  if (QChar::isHighSurrogate(ch)) {
    pending_high_ = ch;
    return;
  }
  if (QChar::isLowSurrogate(ch) && pending_high_ != 0) insert.append(QChar(pending_high_));
  pending_high_ = 0;
  insert.append(QChar(ch));
  QLineEdit* le = LineEdit();
  auto [start, len] = Selection(le);
  QString cur = QStr(text_);
  // Edits are made on text_, not the widget's text. The length check counts the text after the
  // selection is replaced: with max_length_ 5 and "abcde", a selection of two lets one character
  // in (5 - 2 + 1 = 4), but with no selection the sixth is refused.
  if (max_length_ > 0 && cur.size() - len + insert.size() > max_length_) return;
  cur.replace(start, len, insert);
  SetTextFired(StdStr(cur));
  // Placed after SetTextFired because ShowText has just replaced the widget's text.
  le->setCursorPosition(start + static_cast<int>(insert.size()));
}

void TEdit::Backspace() {
  QLineEdit* le = LineEdit();
  auto [start, len] = Selection(le);
  QString cur = QStr(text_);
  if (len == 0) {
    // With no selection and the caret at the start, there is nothing to erase and no OnChange
    // fires.
    if (start == 0) return;
    len = 1;
    --start;
    // A surrogate pair is erased whole: in "a😀" with the caret at 3, start becomes 2, then 1 with
    // length 2.
    if (start > 0 && cur[start].isLowSurrogate() && cur[start - 1].isHighSurrogate()) {
      --start;
      len = 2;
    }
  }
  cur.remove(start, len);
  SetTextFired(StdStr(cur));
  le->setCursorPosition(start);
}

void TEdit::DeleteForward() {
  QLineEdit* le = LineEdit();
  auto [start, len] = Selection(le);
  QString cur = QStr(text_);
  if (len == 0) {
    if (start >= cur.size()) return;
    // A high surrogate with a following unit removes both; at the end of the text the caller has
    // already returned.
    len = (cur[start].isHighSurrogate() && start + 1 < cur.size()) ? 2 : 1;
  }
  cur.remove(start, len);
  SetTextFired(StdStr(cur));
  le->setCursorPosition(start);
}

void TEdit::HandleKeyDown(std::uint16_t& key, TShiftState shift) {
  // The base handler runs first and may consume the key by setting it to 0, which ends handling
  // here.
  TControl::HandleKeyDown(key, shift);
  if (key == 0) return;
  QLineEdit* le = LineEdit();
  // Only keys without Shift, Ctrl or Alt are taken over; modified ones are left with key
  // unchanged.
  const bool plain = (shift & (ssShift | ssCtrl | ssAlt)) == 0;
  switch (key) {
    case VK_DELETE:
      if (plain) {
        // Delete is consumed even when read-only, so the key goes no further; only the text stays
        // unchanged.
        if (!read_only_) DeleteForward();
        key = 0;
      }
      break;
    case VK_LEFT:
      if (plain) {
        // With a selection the caret collapses to its start; without one it steps back one UTF-16
        // unit, never below 0.
        le->setCursorPosition(std::max(0, Selection(le).first - (le->hasSelectedText() ? 0 : 1)));
        key = 0;
      }
      break;
    case VK_RIGHT:
      if (plain) {
        auto [s, n] = Selection(le);
        // With a selection the caret moves to its end; otherwise one unit right, never beyond the
        // text length.
        le->setCursorPosition(n > 0 ? s + n : std::min(static_cast<int>(le->text().size()), s + 1));
        key = 0;
      }
      break;
    case VK_HOME:
      if (plain) {
        le->setCursorPosition(0);
        key = 0;
      }
      break;
    case VK_END:
      if (plain) {
        le->setCursorPosition(static_cast<int>(le->text().size()));
        key = 0;
      }
      break;
    case VK_UP:
    case VK_DOWN:
      // spinner_ is set by TUpDown::SetAssociate; without one, Up and Down keep their key code.
      if (spinner_ != nullptr) {
        spinner_->Spin(key == VK_UP);
        key = 0;
      }
      break;
    default:
      break;
  }
}

bool TEdit::HandleChar(char16_t ch) {
  // Returning true means handled. OnKeyPress gets key by reference through a [&] capture, and the
  // code reads it back afterwards, so a handler can rewrite the character or discard it by setting
  // 0.
  if (ch == 0x7F) return true;  // the Delete key is handled as a key, not a character
  char16_t key = ch;
  if (OnKeyPress) {
    auto handler = OnKeyPress;
    Application->Dispatch([&] { handler(this, key); });
  }
  if (key == 0) return true;
  // Backspace (8) is consumed even when read-only.
  if (key == 8) {
    if (!read_only_) Backspace();
    return true;
  }
  // Enter, Escape and Tab never become text.
  if (key == 13 || key == 27 || key == 9) return true;
  // Other control characters return false, leaving them unhandled here.
  if (key < 0x20) return false;  // clipboard and selection shortcuts: Qt's own
  if (read_only_) return true;
  InsertChar(key);
  return true;
}

void TEdit::HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) {
  // This override does not call TControl::HandleMouseDown; it records the left press and fires
  // OnMouseDown itself.
  press_pending_ = button == TMouseButton::mbLeft;
  if (OnMouseDown) {
    auto handler = OnMouseDown;
    Application->Dispatch([&] { handler(this, button, shift, x, y); });
  }
  if (button != TMouseButton::mbLeft || form_ == nullptr) return;
  if (!Focused()) {
    // The flag brackets only the FocusControl call; if focus is refused, the caret is left where
    // it was.
    mouse_entering_ = true;
    const bool ok = form_->FocusControl(this);
    mouse_entering_ = false;
    if (!ok) return;
  }
  // The caret goes to the character nearest the press point, in widget coordinates.
  LineEdit()->setCursorPosition(LineEdit()->cursorPositionAt(QPoint(x, y)));
}

void TEdit::HandleMouseUp(int x, int y, TMouseButton button, TShiftState shift) {
  // Only forwards to the base handler.
  TControl::HandleMouseUp(x, y, button, shift);
}

void TEdit::TakeWidgetText() {
  QString now = LineEdit()->text();
  const QString before = QStr(text_);
  if (now == before) return;
  // Text that Qt put in by itself (pasted, dropped, undone) passes the same character filter as typed
  // text: each inserted character goes through OnKeyPress, and what it discards is left out.
  if (OnKeyPress) {
    // The inserted part is what lies between the longest common prefix and suffix. Before "abc",
    // now "aXYbc": prefix 1, suffix 2, inserted "XY". Pure deletions leave an empty inserted part.
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(now.size(), before.size());
    while (prefix < shorter && now[prefix] == before[prefix]) ++prefix;
    // The suffix is limited to shorter - prefix so it never overlaps the prefix: "aa" to "aaa"
    // gives prefix 2, suffix 0, inserted "a".
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && now[now.size() - 1 - suffix] == before[before.size() - 1 - suffix]) ++suffix;
    const QString inserted = now.mid(prefix, now.size() - prefix - suffix);
    QString kept;
    auto handler = OnKeyPress;
    for (QChar ch : inserted) {
      char16_t key = ch.unicode();
      handler(this, key);
      // Characters the handler zeroes or turns into control codes are dropped; this runs inside
      // the Dispatch started by the textEdited connection.
      if (key >= 0x20) kept.append(QChar(key));
    }
    // When the filter changed anything, the widget is rewritten with signals blocked and the caret
    // is put after the kept characters.
    if (kept != inserted) {
      now = now.left(prefix) + kept + now.right(suffix);
      QSignalBlocker block(widget_);
      LineEdit()->setText(now);
      LineEdit()->setCursorPosition(static_cast<int>(prefix + kept.size()));
    }
    // If every inserted character was dropped, the text is back to the model's and no OnChange
    // fires.
    if (now == before) return;
  }
  text_ = StdStr(now);
  Fire(OnChange);
}

// ---------------------------------------------------------------------------------------------------
// TMaskEdit

namespace {
// Mask positions are code points, so masks and edit texts are handled as UTF-32.
std::u32string ToU32(const std::string& s) { return QStr(s).toStdU32String(); }
std::string FromU32(const std::u32string& s) { return StdStr(QString::fromStdU32String(s)); }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
}  // namespace

TMaskEdit::TMaskEdit(TControl* parent, const std::string& name) : TEdit(parent, name) {}

void TMaskEdit::SetEditMask(const std::string& mask) {
  // Keeping literals and '_' as the blank are the defaults whenever the mask has no suffix.
  mask_source_ = mask;
  slots_.clear();
  keep_literals_ = true;
  blank_ = U'_';
  // "mask;save literals;blank character"
  std::u32string m = ToU32(mask);
  std::u32string body = m;
  const auto last = m.rfind(U';');
  // "999-9999;1;_": the last ';' is two after the previous one, so the body is "999-9999",
  // literals are kept and the blank is '_'. "99;0" takes the second branch: body "99", literals
  // left out of Text().
  if (last != std::u32string::npos && last > 0) {
    const auto prev = m.rfind(U';', last - 1);
    if (prev != std::u32string::npos && last == prev + 2) {
      body = m.substr(0, prev);
      keep_literals_ = m[prev + 1] != U'0';
      if (last + 1 < m.size()) blank_ = m[last + 1];
    } else if (last + 2 == m.size()) {
      body = m.substr(0, last);
      keep_literals_ = m[last + 1] != U'0';
    }
  }
  // Each slot is one position of the edit text: literal or input.
  for (size_t i = 0; i < body.size(); ++i) {
    const char32_t c = body[i];
    // A backslash makes the next character a literal, even a mask letter.
    if (c == U'\\' && i + 1 < body.size()) {
      slots_.push_back({true, body[++i]});
    } else if (c == U'#' || c == U'0' || c == U'9' || c == U'L' || c == U'l' || c == U'A' || c == U'a' ||
               c == U'C' || c == U'c') {
      slots_.push_back({false, c});
    } else if (c == U'!' || c == U'>' || c == U'<') {
      continue;  // case and alignment modifiers: no position of their own
    } else {
      slots_.push_back({true, c});
    }
  }
  // "999-9999" gives eight slots and the edit text "___-____".
  std::u32string edit;
  for (const auto& s : slots_) edit.push_back(s.literal ? s.ch : blank_);
  max_length_ = static_cast<int>(slots_.size());
  // setMaxLength gets at least 1, since an empty mask would give 0.
  LineEdit()->setMaxLength(std::max(1, max_length_));
  StoreEdit(edit);
}

bool TMaskEdit::Accepts(const Slot& slot, char32_t c) const {
  // A blank fits only the optional kinds; the required ones 0, L, A and C refuse it. Slots
  // reaching here are input slots.
  if (c == blank_) return slot.ch != U'0' && slot.ch != U'L' && slot.ch != U'A' && slot.ch != U'C';
  switch (slot.ch) {
    // '#' takes a sign only while unsigned_ is off.
    case U'#': return IsDigit(c) || (!unsigned_ && (c == U'+' || c == U'-'));
    case U'0':
    case U'9': return IsDigit(c);
    case U'L':
    case U'l': return QChar::isLetter(c);
    case U'A':
    case U'a': return QChar::isLetterOrNumber(c);
    default: return c >= 0x20;
  }
}

std::u32string TMaskEdit::Fit(const std::u32string& given_raw) const {
  // Blanks may be given as the blank character or as spaces.
  std::u32string given = given_raw;
  // Both spaces and '_' become the blank character, whatever blank_ is.
  for (auto& c : given)
    if (c == U' ' || c == U'_') c = blank_;
  // Start from literals plus blanks, so every position is filled.
  std::u32string edit(slots_.size(), blank_);
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].literal) edit[i] = slots_[i].ch;
  // A character a slot refuses leaves that slot blank instead of failing the whole fit.
  const auto put = [&](size_t slot, char32_t c) { edit[slot] = Accepts(slots_[slot], c) ? c : blank_; };

  // A text already laid out like the mask, same length with each literal in place, is copied
  // position by position.
  bool exact = given.size() == slots_.size();
  for (size_t i = 0; exact && i < slots_.size(); ++i)
    if (slots_[i].literal && given[i] != slots_[i].ch) exact = false;
  if (exact) {
    for (size_t i = 0; i < slots_.size(); ++i)
      if (!slots_[i].literal) put(i, given[i]);
    return edit;
  }

  // Segment by segment: the input positions between literals take the part of the text between the
  // same literals; a part before a literal is right-aligned to it, the last part starts at the left;
  // surplus characters are dropped.
  size_t pos = 0;  // in given
  // Mask "999-9999" with "12-34": the first segment finds '-', takes "12" and right-aligns it into
  // slots 1-2; the last takes "34" into slots 4-5, giving "_12-34__".
  size_t i = 0;    // in slots
  while (i < slots_.size()) {
    if (slots_[i].literal) {
      ++i;
      continue;
    }
    size_t seg_end = i;
    while (seg_end < slots_.size() && !slots_[seg_end].literal) ++seg_end;
    const size_t seg_len = seg_end - i;
    std::u32string part;
    // A segment followed by a literal takes the text up to that literal's next occurrence.
    const bool literal_follows = seg_end < slots_.size();
    if (literal_follows) {
      // pos can equal given.size(), and then find returns npos.
      const auto found = pos <= given.size() ? given.find(slots_[seg_end].ch, pos) : std::u32string::npos;
      if (found != std::u32string::npos) {
        part = given.substr(pos, found - pos);
        pos = found + 1;
      } else {
        part = pos < given.size() ? given.substr(pos) : std::u32string();
        pos = given.size();
      }
      // Surplus characters are cut from the end of the part.
      if (part.size() > seg_len) part.resize(seg_len);
      // offset right-aligns a short part: "12" into three slots starts one slot in.
      const size_t offset = seg_len - part.size();
      for (size_t k = 0; k < part.size(); ++k) put(i + offset + k, part[k]);
    } else {
      // The last segment takes all remaining text, aligned left.
      part = pos < given.size() ? given.substr(pos) : std::u32string();
      pos = given.size();
      if (part.size() > seg_len) part.resize(seg_len);
      for (size_t k = 0; k < part.size(); ++k) put(i + k, part[k]);
    }
    i = seg_end;
  }
  return edit;
}

// The raw edit text, blanks as the blank character.
std::string TMaskEdit::EditText() const { return FromU32(edit_); }

std::string TMaskEdit::Text() const {
  // Without a mask the plain text is returned.
  if (slots_.empty()) return text_;
  std::u32string out;
  for (size_t i = 0; i < slots_.size(); ++i) {
    // Literals are left out when the mask's second field was '0'.
    if (slots_[i].literal && !keep_literals_) continue;
    // Blank input positions read as spaces: with mask "999-9999;0;_" and edit "_12-34__" this
    // gives " 1234  ".
    out.push_back(edit_[i] == blank_ && !slots_[i].literal ? U' ' : edit_[i]);
  }
  return FromU32(out);
}

void TMaskEdit::StoreEdit(const std::u32string& edit) {
  // An unchanged edit text neither redraws nor fires OnChange, so each store fires at most once.
  if (edit == edit_) return;
  edit_ = edit;
  // The widget shows the blank positions as spaces, the way the field reads ("  1568"), not the
  // mask's blank character; typed or pasted spaces and blank characters both count as blanks.
  std::u32string shown = edit_;
  for (size_t i = 0; i < slots_.size() && i < shown.size(); ++i)
    if (!slots_[i].literal && shown[i] == blank_) shown[i] = U' ';
  // text_ holds the shown form with blanks as spaces, not Text().
  text_ = FromU32(shown);
  ShowText();
  Fire(OnChange);
}

void TMaskEdit::SetText(const std::string& text) {
  // Without a mask the plain edit's behaviour applies.
  if (slots_.empty()) {
    TEdit::SetText(text);
    return;
  }
  // Any text is forced into the mask by Fit; the caret goes back to the start.
  StoreEdit(Fit(ToU32(text)));
  LineEdit()->setCursorPosition(0);
}

int TMaskEdit::NextInputSlot(int from) const {
  // A negative start is clamped to 0; -1 means no input slot remains.
  for (int i = std::max(0, from); i < static_cast<int>(slots_.size()); ++i)
    if (!slots_[static_cast<size_t>(i)].literal) return i;
  return -1;
}

int TMaskEdit::PrevInputSlot(int from) const {
  // A start beyond the end is clamped to the last slot.
  for (int i = std::min(from, static_cast<int>(slots_.size()) - 1); i >= 0; --i)
    if (!slots_[static_cast<size_t>(i)].literal) return i;
  return -1;
}

void TMaskEdit::InsertChar(char16_t ch) {
  if (slots_.empty()) {
    TEdit::InsertChar(ch);
    return;
  }
  QLineEdit* le = LineEdit();
  auto [start, len] = Selection(le);
  std::u32string edit = edit_;
  // Typing over a selection first blanks its input slots, keeping literals.
  for (int k = start; k < start + len && k < static_cast<int>(slots_.size()); ++k)
    if (!slots_[static_cast<size_t>(k)].literal) edit[static_cast<size_t>(k)] = blank_;
  // A typed space stands for the blank.
  const char32_t c = ch == u' ' ? blank_ : static_cast<char32_t>(ch);
  // Input overwrites a slot rather than shifting text: the character goes to the first input slot
  // at or after the caret.
  const int slot = NextInputSlot(start);
  if (slot < 0 || !Accepts(slots_[static_cast<size_t>(slot)], c)) {
    // A refused character changes nothing unless a selection was blanked, which is still stored.
    if (len > 0) {
      StoreEdit(edit);
      le->setCursorPosition(start);
    }
    return;
  }
  edit[static_cast<size_t>(slot)] = c;
  StoreEdit(edit);
  // The caret skips literals: in "___-____" typing at 2 fills slot 2 and moves to 4. After the
  // last input slot it goes one past it.
  const int next = NextInputSlot(slot + 1);
  le->setCursorPosition(next < 0 ? slot + 1 : next);
}

// Turns every input position of the selection [start, start + len) into the blank character.
void TMaskEdit::BlankSelectedSlots(std::u32string& edit, int start, int len) const {
  // Literals and slots past the end are left untouched.
  for (int k = start; k < start + len && k < static_cast<int>(slots_.size()); ++k)
    if (!slots_[static_cast<size_t>(k)].literal) edit[static_cast<size_t>(k)] = blank_;
}

void TMaskEdit::Backspace() {
  if (slots_.empty()) {
    TEdit::Backspace();
    return;
  }
  QLineEdit* le = LineEdit();
  auto [start, len] = Selection(le);
  std::u32string edit = edit_;
  // A selection is blanked and the caret goes to its start.
  if (len > 0) {
    BlankSelectedSlots(edit, start, len);
    StoreEdit(edit);
    le->setCursorPosition(start);
    return;
  }
  // Without a selection the nearest input slot before the caret is blanked and the caret moves
  // there, skipping literals: from 4 in "123-4___" slot 2 is blanked.
  const int slot = PrevInputSlot(start - 1);
  if (slot < 0) return;
  edit[static_cast<size_t>(slot)] = blank_;
  StoreEdit(edit);
  le->setCursorPosition(slot);
}

void TMaskEdit::DeleteForward() {
  if (slots_.empty()) {
    TEdit::DeleteForward();
    return;
  }
  QLineEdit* le = LineEdit();
  auto [start, len] = Selection(le);
  std::u32string edit = edit_;
  if (len > 0) {
    BlankSelectedSlots(edit, start, len);
  } else {
    // The next input slot at or after the caret is blanked; the caret stays.
    const int slot = NextInputSlot(start);
    if (slot < 0) return;
    edit[static_cast<size_t>(slot)] = blank_;
  }
  StoreEdit(edit);
  // The caret stays at the selection start or at the caret.
  le->setCursorPosition(start);
}

void TMaskEdit::SetUnsigned(bool on) {
  unsigned_ = on;
  // The present text is refitted, so a sign in a '#' slot becomes blank once unsigned_ is on.
  if (!slots_.empty()) StoreEdit(Fit(edit_));
}

void TMaskEdit::TakeWidgetText() {
  if (slots_.empty()) {
    TEdit::TakeWidgetText();
    return;
  }
  const int caret = LineEdit()->cursorPosition();
  // Unlike TEdit, no OnKeyPress filtering happens here; Fit alone decides, reading the spaces of
  // the shown text as blanks.
  std::u32string fitted = Fit(LineEdit()->text().toStdU32String());
  if (fitted == edit_) {
    ShowText();  // the widget may hold a text that does not fit: show the model again
  } else {
    StoreEdit(fitted);
  }
  // The caret is kept where the user left it, clamped to the slot count.
  LineEdit()->setCursorPosition(std::min(caret, static_cast<int>(slots_.size())));
}

// ---------------------------------------------------------------------------------------------------
// TUpDown

namespace {
// Paints the spinner as two bevelled halves with an up and a down arrow.
class SpinnerWidget : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QStyleOption opt;
    opt.initFrom(this);
    // The split h = height / 2 matches TUpDown::HandleMouseDown's y < Height() / 2: at height 21,
    // rows 0-9 spin up.
    const int h = height() / 2;
    QStyleOption up = opt, down = opt;
    up.rect = QRect(0, 0, width(), h);
    down.rect = QRect(0, h, width(), height() - h);
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &up, &p, this);
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &down, &p, this);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowUp, &up, &p, this);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &down, &p, this);
  }
};

// Number in an edit's text: blanks around, optional sign, decimal digits.
bool ParseInt(const std::string& s, long long& out) {
  // Bytes up to space are trimmed at both ends; " -42 " gives -42. Empty, sign-only or non-digit
  // text fails and leaves out untouched.
  size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  size_t end = s.size();
  while (end > i && static_cast<unsigned char>(s[end - 1]) <= ' ') --end;
  if (i >= end) return false;
  bool neg = false;
  if (s[i] == '+' || s[i] == '-') neg = s[i++] == '-';
  if (i >= end) return false;
  long long v = 0;
  for (; i < end; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    // The check runs on the magnitude as digits accumulate, so "-2147483648" fails too.
    if (v > INT_MAX) return false;
  }
  out = neg ? -v : v;
  return true;
}
}  // namespace

TUpDown::TUpDown(TControl* parent, const std::string& name) : TControl(parent, name) {
  width_ = 16;
  height_ = 21;
  Attach(new SpinnerWidget);
}

int TUpDown::Position() const {
  long long v;
  // A parsable number in the associated edit wins over position_ and is returned as parsed,
  // without clamping to min_..max_.
  if (associate_ != nullptr && ParseInt(associate_->Text(), v)) return static_cast<int>(v);
  return position_;
}

void TUpDown::SetPosition(int v) {
  // The upper bound max(min_, max_) collapses an inverted range: with min 5 and max 2 every value
  // becomes 5.
  position_ = std::clamp(v, min_, std::max(min_, max_));
  if (associate_ != nullptr) associate_->SetText(std::to_string(position_));
}

void TUpDown::SetAssociate(TEdit* edit) {
  // The previous edit loses its spinner, so its Up and Down keys stop spinning.
  if (associate_ != nullptr) associate_->SetSpinner(nullptr);
  associate_ = edit;
  if (edit == nullptr) return;
  edit->SetSpinner(this);
  long long v;
  // Unparsable edit text keeps the present position_.
  if (ParseInt(edit->Text(), v)) position_ = static_cast<int>(v);
  // Only with a shared parent is the edit narrowed by the spinner's width and the spinner placed
  // at its right edge: an edit 121 wide becomes 105 with the 16-pixel spinner next to it.
  if (edit->Parent() == parent_) {
    const int w = Width();
    edit->SetWidth(std::max(0, edit->Width() - w));
    SetBounds(edit->Left() + edit->Width(), edit->Top(), w, edit->Height());
  }
}

void TUpDown::Spin(bool up) {
  if (!IsEffectivelyEnabled()) return;
  // Starts from Position(), so text typed into the edit is the base of the step.
  long long p = Position();
  // long long keeps position plus increment from overflowing int before the clamp.
  p += up ? increment_ : -static_cast<long long>(increment_);
  // The same inverted-range rule as SetPosition.
  p = std::clamp<long long>(p, min_, std::max(min_, max_));
  position_ = static_cast<int>(p);
  if (associate_ != nullptr) associate_->SetText(std::to_string(position_));
  if (OnClick) {
    auto handler = OnClick;
    const TUDBtnType b = up ? TUDBtnType::btNext : TUDBtnType::btPrev;
    // OnClick runs after the edit's text has been updated, with btNext for up and btPrev for down.
    Application->Dispatch([&] { handler(this, b); });
  }
}

bool TUpDown::UserSpin(bool up) {
  // Returns false without spinning when Deliverable() refuses.
  if (!Deliverable()) return false;
  Application->Dispatch([&] { Spin(up); });
  return true;
}

void TUpDown::HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) {
  TControl::HandleMouseDown(x, y, button, shift);
  // The base handler runs first; press_pending_ is then cleared.
  press_pending_ = false;
  // Upper half spins up, lower half down.
  if (button == TMouseButton::mbLeft) Spin(y < Height() / 2);
}

// ---------------------------------------------------------------------------------------------------
// TComboBox

namespace {
class ComboWidget : public QComboBox {
 public:
  explicit ComboWidget(TComboBox* box) : box_(box) {}
  // OnDropDown fires before the list opens, so a handler can refill the items first.
  void showPopup() override {
    box_->FireDropDown();
    QComboBox::showPopup();
  }

 private:
  TComboBox* box_;
};
}  // namespace

// The operation reaches SyncItems as an int: 0 Put, 1 Insert, 2 Delete, any other Reset.
void TComboItems::Changed(Op op, int index) { box_->SyncItems(static_cast<int>(op), index); }

TComboBox::TComboBox(TControl* parent, const std::string& name) : TControl(parent, name) {
  width_ = 145;
  height_ = 21;
  color_ = clWhite;
  auto* cb = new ComboWidget(this);
  cb->setEditable(false);
  Attach(cb);
  // activated is emitted on the user's choice; the choice is handled inside Application->Dispatch.
  QObject::connect(cb, &QComboBox::activated, cb, [this](int index) {
    Application->Dispatch([&] { UserChose(index); });
  });
}

void TComboBox::FireDropDown() { Fire(OnDropDown); }

// Mirrors each change of items_ into the widget and keeps item_index_ on the same item.
void TComboBox::SyncItems(int op_code, int index) {
  auto* cb = static_cast<QComboBox*>(widget_);
  // Blocked signals keep these updates from arriving as user choices.
  QSignalBlocker block(cb);
  const auto op = static_cast<int>(op_code);
  switch (op) {
    case 0:  // Put
      cb->setItemText(index, QStr(items_.Strings(index)));
      break;
    case 1:  // Insert
      cb->insertItem(index, QStr(items_.Strings(index)));
      // Inserting at or before the selection shifts it: selected 3, insert at 1 gives 4.
      if (item_index_ >= 0 && index <= item_index_) ++item_index_;
      break;
    case 2:  // Delete
      cb->removeItem(index);
      // Deleting the selected item clears the selection; deleting one before it shifts it down, 3
      // to 2 for index 1.
      if (index == item_index_)
        item_index_ = -1;
      else if (index < item_index_)
        --item_index_;
      break;
    default:  // Reset
      cb->clear();
      for (const auto& s : items_.List()) cb->addItem(QStr(s));
      // A reset leaves nothing selected.
      item_index_ = -1;
      break;
  }
  // The widget's current index may have moved with the edit, so it is set from the model again.
  ShowIndex();
}

void TComboBox::ShowIndex() {
  auto* cb = static_cast<QComboBox*>(widget_);
  QSignalBlocker block(cb);
  cb->setCurrentIndex(item_index_);
}

void TComboBox::SetImeEnabled(bool on) { widget_->setAttribute(Qt::WA_InputMethodEnabled, on); }

void TComboBox::SetItemIndex(int i) {
  // Out-of-range values mean no selection; no OnChange fires here.
  item_index_ = (i >= 0 && i < items_.Count()) ? i : -1;
  ShowIndex();
}

std::string TComboBox::Text() const { return item_index_ >= 0 ? items_.Strings(item_index_) : std::string(); }

void TComboBox::UserChose(int index) {
  if (index < 0 || index >= items_.Count()) return;
  // Choosing the selected item again only re-shows it and fires nothing.
  if (index == item_index_) {
    ShowIndex();
    return;
  }
  // A real change fires OnClick, then OnChange.
  item_index_ = index;
  ShowIndex();
  Fire(OnClick);
  Fire(OnChange);
}

bool TComboBox::UserSelect(int index) {
  if (!Deliverable() || index < 0 || index >= items_.Count()) return false;
  bool ok = false;
  Application->Dispatch([&] {
    // Focus comes first; if refused, nothing fires and false is returned.
    if (!Focused() && !form_->FocusControl(this)) return;
    ok = true;
    // OnDropDown fires before the choice, as the list opening would.
    FireDropDown();
    UserChose(index);
  });
  return ok;
}

bool TComboBox::UserDropDown() {
  if (!Deliverable()) return false;
  bool ok = false;
  Application->Dispatch([&] {
    if (!Focused() && !form_->FocusControl(this)) return;
    ok = true;
    // Fires OnDropDown only; the list itself is not opened.
    FireDropDown();
  });
  return ok;
}

void TComboBox::HandleKeyDown(std::uint16_t& key, TShiftState shift) {
  TControl::HandleKeyDown(key, shift);
  // Keys already consumed and Alt combinations are left alone; an empty list ignores keys.
  if (key == 0 || (shift & ssAlt)) return;
  const int n = items_.Count();
  if (n == 0) return;
  int target = -2;
  switch (key) {
    case VK_UP:
    // From no selection (-1), both Up and Down land on item 0.
    case VK_LEFT: target = std::max(0, item_index_ - 1); break;
    case VK_DOWN:
    case VK_RIGHT: target = std::min(n - 1, item_index_ + 1); break;
    case VK_HOME: target = 0; break;
    case VK_END: target = n - 1; break;
    default: return;
  }
  // UserChose fires OnClick and OnChange only when the selection moves.
  UserChose(target);
  // Navigation keys are consumed even at either end of the list.
  key = 0;
}

void TComboBox::HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) {
  // A left press that cannot take focus skips the base handler and clears press_pending_.
  if (button == TMouseButton::mbLeft && form_ != nullptr && !Focused() && !form_->FocusControl(this)) {
    press_pending_ = false;
    return;
  }
  TControl::HandleMouseDown(x, y, button, shift);
}
