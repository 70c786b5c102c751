// Memos and rich edits, scroll boxes, tool bars, page controls, menus.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <algorithm>

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/qt_bridge.h"

// ---------------------------------------------------------------------------------------------------
// Memo / rich edit

void TLinesOfControl::Changed(Op op, int index) {
  // An insert at the last index, past index 0, is an appended line and takes the cheap path. Every
  // other change re-sends all lines: a put, a delete, a reset, an insert elsewhere, or the first
  // line of an empty list. For example, three lines plus Add gives index 3 == Count()-1, so
  // ShowAddedLine runs. Insert(0, s) on an empty list gives index 0, so ShowLines runs.
  if (op == Op::Insert && index > 0 && index == Count() - 1) {
    memo_->ShowAddedLine();
  } else {
    memo_->ShowLines();
  }
}

TCustomMemo::TCustomMemo(TControl* parent, const std::string& name) : TControl(parent, name) {
  width_ = 185;
  height_ = 89;
  color_ = clWhite;
  // Lines do not wrap by default, and Tab moves focus instead of typing a tab.
  auto* te = new QPlainTextEdit;
  te->setLineWrapMode(QPlainTextEdit::NoWrap);
  te->setTabChangesFocus(true);
  Attach(te);
  // Mouse events land on the viewport rather than on the edit itself, so the viewport is watched
  // too.
  bridge_->Watch(te->viewport());
  te->viewport()->setMouseTracking(true);
  // Text the user changes is copied back into the line list through Dispatch. This is skipped
  // while showing_lines_ marks the memo writing its own lines.
  QObject::connect(te, &QPlainTextEdit::textChanged, te, [this] {
    if (!showing_lines_) Application->Dispatch([this] { TakeWidgetText(); });
  });
}

void TCustomMemo::ShowLines() {
  // TakeWidgetText sets showing_lines_ around its Assign, so the Reset it reports stops here. The
  // widget text is left as the user typed it.
  if (showing_lines_) return;  // the widget already holds these lines (taken from it)
  auto* te = static_cast<QPlainTextEdit*>(widget_);
  showing_lines_ = true;
  {
    // Without the blocker, setPlainText would emit textChanged and read the same text straight
    // back.
    QSignalBlocker block(te);
    QString text;
    for (int i = 0; i < lines_.Count(); ++i) {
      if (i > 0) text += QLatin1Char('\n');
      text += QStr(lines_.Strings(i));
    }
    te->setPlainText(text);
  }
  showing_lines_ = false;
  // The document and its revision are remembered, so ShowAddedLine can tell whether the widget
  // still holds exactly this text.
  shown_document_ = te->document();
  shown_revision_ = te->document()->revision();
  te->viewport()->update();
}

void TCustomMemo::ShowAddedLine() {
  if (showing_lines_) return;
  auto* te = static_cast<QPlainTextEdit*>(widget_);
  QTextDocument* document = te->document();
  // Only onto the plain lines this memo put there itself, untouched since: one line more at the end
  // leaves the widget as setting all the lines again would (caret at the start, no undo).
  if (document != shown_document_ || document->revision() != shown_revision_ ||
      document->blockCount() != lines_.Count() - 1) {
    ShowLines();
    return;
  }
  showing_lines_ = true;
  {
    QSignalBlocker block(te);
    const bool undo = document->isUndoRedoEnabled();
    // setPlainText leaves no undo history, so the appended block is kept out of the undo stack to
    // match it.
    document->setUndoRedoEnabled(false);
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    end.insertText(QStr(lines_.Strings(lines_.Count() - 1)));
    document->setUndoRedoEnabled(undo);
    // The caret goes to the document start, as it does after setPlainText.
    te->setTextCursor(QTextCursor(document));
  }
  showing_lines_ = false;
  // The new revision is taken after the append, so the next Add can take this path again.
  shown_revision_ = document->revision();
  te->viewport()->update();
}

void TCustomMemo::TakeWidgetText() {
  auto* te = static_cast<QPlainTextEdit*>(widget_);
  std::vector<std::string> lines;
  // The widget text is split at '\n' and trailing empty parts are dropped. "a\nb\n" gives
  // ["a","b",""], which becomes ["a","b"]; an empty widget gives [""], which becomes no lines.
  // OnChange fires only when the result differs from the list.
  const QStringList parts = te->toPlainText().split(QLatin1Char('\n'));
  for (const QString& p : parts) lines.push_back(StdStr(p));
  if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the line after a final break is not a line
  if (lines == lines_.List()) return;
  // Into the list without showing it again (the widget already holds it).
  showing_lines_ = true;
  // The base Assign replaces the items and reports a Reset. ShowLines ignores that Reset because
  // showing_lines_ is set.
  static_cast<TStrings&>(lines_).Assign(lines);
  showing_lines_ = false;
  Fire(OnChange);
}

void TCustomMemo::SetReadOnly(bool r) {
  read_only_ = r;
  static_cast<QPlainTextEdit*>(widget_)->setReadOnly(r);
}

void TCustomMemo::SetWordWrap(bool w) {
  word_wrap_ = w;
  // WidgetWidth wraps at the widget's edge; NoWrap scrolls horizontally instead.
  static_cast<QPlainTextEdit*>(widget_)->setLineWrapMode(w ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

// Each list line is one text block, so the block number is the line index even when a long line
// wraps on screen.
int TCustomMemo::CaretLine() const { return static_cast<QPlainTextEdit*>(widget_)->textCursor().blockNumber(); }

void TCustomMemo::SetCaretLine(int line) {
  auto* te = static_cast<QPlainTextEdit*>(widget_);
  // A negative line becomes 0, and a line past the end falls back to the last block. The caret
  // goes to the start of that block.
  QTextBlock block = te->document()->findBlockByNumber(std::max(0, line));
  if (!block.isValid()) block = te->document()->lastBlock();
  QTextCursor cursor(block);
  te->setTextCursor(cursor);
}

void TCustomMemo::ScrollToLine(int line) {
  // A negative line is raised to 0 before it is given to the vertical scroll bar.
  static_cast<QPlainTextEdit*>(widget_)->verticalScrollBar()->setValue(std::max(0, line));
}

void TCustomMemo::HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) {
  // A left press on an unfocused memo must win focus first. If FocusControl refuses, the press is
  // dropped: no caret move, no OnMouseDown, and press_pending_ is cleared so no click follows.
  if (button == TMouseButton::mbLeft && form_ != nullptr && !Focused() && !form_->FocusControl(this)) {
    press_pending_ = false;
    return;
  }
  // The press moves the caret before the handler runs.
  auto* te = static_cast<QPlainTextEdit*>(widget_);
  // x and y are relative to the edit widget, while cursorForPosition expects viewport coordinates.
  const QPoint in_viewport = te->viewport()->mapFrom(te, QPoint(x, y));
  te->setTextCursor(te->cursorForPosition(in_viewport));
  TControl::HandleMouseDown(x, y, button, shift);
}

void TCustomMemo::HandleKeyDown(std::uint16_t& key, TShiftState shift) {
  // The base handler runs OnKeyDown and Tab/Escape handling first; a key it zeroes is finished.
  TControl::HandleKeyDown(key, shift);
  if (key == 0) return;
  auto* te = static_cast<QPlainTextEdit*>(widget_);
  // Only Delete with no Shift, Ctrl or Alt deletes the character after the caret. The key is then
  // zeroed so nothing else acts on it, even when the memo is read-only.
  const bool plain = (shift & (ssShift | ssCtrl | ssAlt)) == 0;
  if (key == VK_DELETE && plain) {
    if (!read_only_) te->textCursor().deleteChar();
    key = 0;
  }
}

bool TCustomMemo::HandleChar(char16_t ch) {
  // 0x7F is swallowed as handled without reaching OnKeyPress.
  if (ch == 0x7F) return true;
  char16_t key = ch;
  if (OnKeyPress) {
    auto handler = OnKeyPress;
    // key is captured by reference, so a handler that changes or zeroes it changes what follows.
    Application->Dispatch([&] { handler(this, key); });
  }
  if (key == 0) return true;
  auto* te = static_cast<QPlainTextEdit*>(widget_);
  // Backspace, Enter, Escape and Tab count as handled even when read-only. Other control
  // characters below 0x20 return false, which lets the caller pass the event on.
  if (key == 8) {
    if (!read_only_) {
      QTextCursor c = te->textCursor();
      c.deletePreviousChar();
      te->setTextCursor(c);
    }
    return true;
  }
  if (key == 13) {
    if (!read_only_) te->insertPlainText(QStringLiteral("\n"));
    return true;
  }
  if (key == 27 || key == 9) return true;
  if (key < 0x20) return false;
  // A printable character is typed at the caret unless the memo is read-only.
  if (!read_only_) te->insertPlainText(QString(QChar(key)));
  return true;
}

TMemo::TMemo(TControl* parent, const std::string& name) : TCustomMemo(parent, name) {}

TRichEdit::TRichEdit(TControl* parent, const std::string& name) : TCustomMemo(parent, name) {}

std::string TRichEdit::CaretLineText() const {
  // The text of the block holding the caret is the whole logical line, whatever wrapping shows.
  return StdStr(static_cast<QPlainTextEdit*>(widget_)->textCursor().block().text());
}

QWidget* TRichEdit::CursorWidget() const {
  // The viewport covers the text area, so a cursor set there shows over the text. Before a widget
  // exists there is nothing to set.
  return widget_ == nullptr ? nullptr : static_cast<QPlainTextEdit*>(widget_)->viewport();
}

// ---------------------------------------------------------------------------------------------------
// Scroll box

namespace {
// These are the pixels taken by a scroll bar and by the border on each side; ClientWidth and
// ClientHeight subtract them.
constexpr int kScrollBarSize = 17;
constexpr int kScrollBoxBorder = 2;
}  // namespace

void TControlScrollBar::SetRange(int r) {
  // A negative range becomes 0. Each setter re-applies the box once the bar is linked to one.
  range_ = std::max(0, r);
  if (box_ != nullptr) box_->ApplyScroll();
}

void TControlScrollBar::SetPosition(int p) {
  // The position is stored as given; ApplyScroll clamps it.
  position_ = p;
  if (box_ != nullptr) box_->ApplyScroll();
}

void TControlScrollBar::SetVisible(bool v) {
  visible_ = v;
  if (box_ != nullptr) box_->ApplyScroll();
}

TScrollBox::TScrollBox(TControl* parent, const std::string& name) : TControl(parent, name) {
  width_ = 185;
  height_ = 41;
  // Both bars report back to this box, and horz_ is marked as the horizontal one.
  vert_.box_ = this;
  horz_.box_ = this;
  horz_.vertical_ = false;
  auto* area = new QScrollArea;
  // The content is not resized by the area; ApplyScroll sizes it from the ranges.
  area->setWidgetResizable(false);
  area->setFrameShape(QFrame::StyledPanel);
  content_ = new QWidget;
  content_->setObjectName(QStr(name + ".content"));
  area->setWidget(content_);
  Attach(area);
  bridge_->Watch(area->viewport());
  bridge_->Watch(content_);
  // Scrolling by the user in the widget is copied into the bar positions.
  const auto take = [this](int) { TakeScrollFromWidget(); };
  QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, area, take);
  QObject::connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, area, take);
  ApplyScroll();
}

int TScrollBox::ClientWidth() const {
  const int inner_h = Height() - 2 * kScrollBoxBorder;
  const int inner_w = Width() - 2 * kScrollBoxBorder;
  int w = inner_w;
  // The vertical bar takes width only when shown and its range exceeds the inner height. For
  // example, 185x41 gives an inner 181x37; a vertical range of 100 leaves 164.
  if (vert_.visible_ && vert_.range_ > inner_h) w -= kScrollBarSize;
  return std::max(0, w);
}

int TScrollBox::ClientHeight() const {
  const int inner_w = Width() - 2 * kScrollBoxBorder;
  const int inner_h = Height() - 2 * kScrollBoxBorder;
  int h = inner_h;
  // This mirrors ClientWidth: the horizontal bar takes height only when shown and its range
  // exceeds the inner width.
  if (horz_.visible_ && horz_.range_ > inner_w) h -= kScrollBarSize;
  return std::max(0, h);
}

void TScrollBox::ApplyScroll() {
  const auto clamp = [](TControlScrollBar& bar, int client) {
    // A position is kept within 0..range-client. For example, range 100 with client height 37
    // allows 0..63, so 80 becomes 63; a range at or below the client size forces 0.
    bar.position_ = std::clamp(bar.position_, 0, std::max(0, bar.range_ - client));
  };
  clamp(vert_, ClientHeight());
  clamp(horz_, ClientWidth());
  auto* area = static_cast<QScrollArea*>(widget_);
  area->setVerticalScrollBarPolicy(vert_.visible_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  area->setHorizontalScrollBarPolicy(horz_.visible_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // The content is at least as large as the client area, so a small range still fills the view.
  content_->resize(std::max(ClientWidth(), horz_.range_), std::max(ClientHeight(), vert_.range_));
  // The blockers stop the range and value changes below from calling TakeScrollFromWidget
  // mid-update.
  QSignalBlocker bv(area->verticalScrollBar());
  QSignalBlocker bh(area->horizontalScrollBar());
  area->verticalScrollBar()->setRange(0, std::max(0, vert_.range_ - ClientHeight()));
  area->horizontalScrollBar()->setRange(0, std::max(0, horz_.range_ - ClientWidth()));
  area->verticalScrollBar()->setValue(vert_.position_);
  area->horizontalScrollBar()->setValue(horz_.position_);
  // The bar signals are blocked, so the content offset is set here directly from the clamped
  // positions.
  content_->move(-horz_.position_, -vert_.position_);
}

void TScrollBox::TakeScrollFromWidget() {
  auto* area = static_cast<QScrollArea*>(widget_);
  // The values are taken as Qt reports them; no event fires and nothing is re-applied.
  vert_.position_ = area->verticalScrollBar()->value();
  horz_.position_ = area->horizontalScrollBar()->value();
}

void TScrollBox::HandleWheel(int delta, TShiftState shift, int x, int y) {
  // Only OnMouseWheel is called; this code does not scroll the box itself.
  if (!OnMouseWheel) return;
  bool handled = false;
  auto handler = OnMouseWheel;
  Application->Dispatch([&] { handler(this, shift, delta, TPoint{x, y}, handled); });
}

bool TScrollBox::UserWheel(int delta, TShiftState shift) {
  if (!Deliverable()) return false;
  // A simulated wheel acts at the centre, so a 185x41 box reports (92, 20).
  Application->Dispatch([&] { HandleWheel(delta, shift, Width() / 2, Height() / 2); });
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Tool bar

TToolBar::TToolBar(TControl* parent, const std::string& name) : TControl(parent, name) {
  height_ = 25;
  Attach(new QWidget);
  // The bar is aligned to the top of its parent.
  SetAlign(TAlign::alTop);
}

void TToolBar::RealignChildren() {
  // aligning_ keeps a re-entry from the children's placing out of this layout.
  if (aligning_) return;
  aligning_ = true;
  int x = 0;
  std::vector<TControl*> right;
  for (TControl* c : children_) {
    if (!c->Visible()) continue;
    // A child anchored right but not left is laid out from the right edge; every other visible
    // child is packed left to right from x 0.
    if ((c->Anchors() & akRight) && !(c->Anchors() & akLeft)) {
      right.push_back(c);
      continue;
    }
    c->PlaceWidget(x, 0, c->Width(), c->Height());
    x += c->Width();
  }
  int rx = ClientWidth();
  // Right-anchored children are placed in reverse order, so the last one touches the edge. With
  // ClientWidth 300 and A(40) then B(30), B lands at 270 and A at 230.
  for (auto it = right.rbegin(); it != right.rend(); ++it) {
    rx -= (*it)->Width();
    (*it)->PlaceWidget(rx, 0, (*it)->Width(), (*it)->Height());
  }
  aligning_ = false;
}

// ---------------------------------------------------------------------------------------------------
// Page control

TPageControl::TPageControl(TControl* parent, const std::string& name) : TControl(parent, name) {
  width_ = 289;
  height_ = 193;
  Attach(new QTabWidget);
}

TTabSheet* TPageControl::Pages(int i) const {
  // An index outside the pages gives null, which covers -1 for no active page.
  return (i >= 0 && i < PageCount()) ? pages_[static_cast<size_t>(i)] : nullptr;
}

void TPageControl::AddPage(TTabSheet* page) {
  pages_.push_back(page);
  auto* tabs = static_cast<QTabWidget*>(widget_);
  // Signals are blocked, so adding the tab emits no tab change. The first page becomes active and
  // later pages leave the active index as it was.
  QSignalBlocker block(tabs);
  tabs->addTab(page->Widget(), QStr(page->Caption()));
  if (active_ < 0) active_ = 0;
  tabs->setCurrentIndex(active_);
}

void TPageControl::SetActivePageIndex(int i) {
  // Out-of-range indices are ignored silently; -1 is accepted and means no page.
  if (i < -1 || i >= PageCount()) return;
  active_ = i;
  auto* tabs = static_cast<QTabWidget*>(widget_);
  QSignalBlocker block(tabs);
  tabs->setCurrentIndex(i);
}

void TPageControl::SetTabsVisible(bool v) {
  tabs_visible_ = v;
  // Only the tab bar is hidden; the pages and the active page stay.
  static_cast<QTabWidget*>(widget_)->tabBar()->setVisible(v);
}

TTabSheet::TTabSheet(TPageControl* parent, const std::string& name) : TControl(parent, name) {
  // The widget is made first because AddPage hands page->Widget() to the tab widget.
  Attach(new QWidget);
  parent->AddPage(this);
}

void TTabSheet::SetCaption(const std::string& c) {
  caption_ = c;
  auto* pc = static_cast<TPageControl*>(parent_);
  auto* tabs = static_cast<QTabWidget*>(pc->Widget());
  // A sheet whose widget is not in the tabs only stores the caption.
  const int i = tabs->indexOf(widget_);
  if (i >= 0) tabs->setTabText(i, QStr(c));
}

bool TTabSheet::Showing() const {
  auto* pc = static_cast<TPageControl*>(parent_);
  // Only the active page of a showing page control counts as showing, which also gates Deliverable
  // for controls on other pages.
  return visible_ && pc != nullptr && pc->Pages(pc->ActivePageIndex()) == this && pc->Showing();
}

// A sheet takes its page control's full size, not just the tab area's.
int TTabSheet::Width() const { return parent_ != nullptr ? parent_->Width() : width_; }
int TTabSheet::Height() const { return parent_ != nullptr ? parent_->Height() : height_; }

// ---------------------------------------------------------------------------------------------------
// Menus

struct TMenuItem::Impl {
  // The action sits in the bar or in the parent's submenu; submenu stays null until the item gets
  // its first child.
  QAction* action = nullptr;
  QMenu* submenu = nullptr;
};

namespace {
QWidget* ParentWidgetOf(TMainMenu* menu) { return menu->MenuBarWidget(); }
}  // namespace

TMainMenu::TMainMenu(TForm* form, const std::string& name) : name_(name), form_(form) {
  auto* bar = new QMenuBar;
  bar->setObjectName(QStr(name));
  // The form learns of the menu before the new bar is put into its window.
  form->SetMenu(this);
  static_cast<FormWidget*>(form->Widget())->SetMenuBar(bar);
}

TMainMenu::~TMainMenu() {
  // Top items are deleted newest first; each item then deletes its own sub-items.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) delete *it;
}

QWidget* TMainMenu::MenuBarWidget() const { return static_cast<FormWidget*>(form_->Widget())->menuBar(); }

TMenuItem::TMenuItem(TMainMenu* menu, const std::string& name, const std::string& caption)
    : name_(name), caption_(caption), menu_(menu), impl_(std::make_unique<Impl>()) {
  auto* bar = static_cast<QMenuBar*>(ParentWidgetOf(menu));
  // The action is parented to the bar. A real trigger goes through UserClick, so it passes the
  // same checks as a simulated click.
  impl_->action = new QAction(QStr(caption), bar);
  impl_->action->setObjectName(QStr(name));
  bar->addAction(impl_->action);
  menu->AddItem(this);
  QObject::connect(impl_->action, &QAction::triggered, impl_->action, [this] { UserClick(); });
}

TMenuItem::TMenuItem(TMenuItem* parent, const std::string& name, const std::string& caption)
    : name_(name), caption_(caption), menu_(parent->menu_), parent_(parent), impl_(std::make_unique<Impl>()) {
  // The parent's submenu is made when its first child arrives and hung on the parent's action.
  if (parent->impl_->submenu == nullptr) {
    parent->impl_->submenu = new QMenu(ParentWidgetOf(menu_));
    parent->impl_->action->setMenu(parent->impl_->submenu);
  }
  impl_->action = new QAction(QStr(caption), parent->impl_->submenu);
  impl_->action->setObjectName(QStr(name));
  parent->impl_->submenu->addAction(impl_->action);
  parent->items_.push_back(this);
  QObject::connect(impl_->action, &QAction::triggered, impl_->action, [this] { UserClick(); });
}

TMenuItem::~TMenuItem() {
  // Sub-items go first, newest first, then this item's submenu and action.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) delete *it;
  delete impl_->submenu;
  delete impl_->action;
}

void TMenuItem::SetCaption(const std::string& c) {
  caption_ = c;
  impl_->action->setText(QStr(c));
}

void TMenuItem::SetEnabled(bool e) {
  enabled_ = e;
  impl_->action->setEnabled(e);
}

void TMenuItem::SetVisible(bool v) {
  visible_ = v;
  impl_->action->setVisible(v);
}

// This is defined in forms.cpp and tells whether a modal window blocks this form.
bool ModalBlocks(const TForm* form);  // forms.cpp

bool TMenuItem::UserClick() {
  // A click fails if this item or any item above it is disabled or hidden.
  for (const TMenuItem* i = this; i != nullptr; i = i->parent_)
    if (!i->enabled_ || !i->visible_) return false;
  TForm* form = menu_->Form();
  // The form must exist, be showing, be enabled up its chain and not be blocked by a modal window.
  // A deliverable click returns true even when no OnClick is set.
  if (form == nullptr || !form->Showing() || !form->IsEffectivelyEnabled() || ModalBlocks(form)) return false;
  if (OnClick) {
    auto handler = OnClick;
    Application->Dispatch([&] { handler(this); });
  }
  return true;
}
