// Input as a user gives it, through the toolkit's own events: mouse clicks on buttons and boxes, a
// list item chosen from its open list with the keys, text typed into a field over what it held. Each
// returns false when the control could not take the input (hidden, disabled, no such item).
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>

#include "platform/controls.h"

namespace kztest::real {

inline bool Reachable(const TControl* c) {
  return c->Widget() != nullptr && c->Widget()->isVisible() && c->Widget()->isEnabled();
}

// A left click near the left end of the control, on a box's or a round button's mark, mid-height.
inline bool Click(TControl* c) {
  if (!Reachable(c)) return false;
  QWidget* w = c->Widget();
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(std::min(8, w->width() / 2), w->height() / 2));
  QApplication::processEvents();
  return true;
}

// The mouse moved over the control (a move event as the toolkit delivers it).
inline bool Hover(TControl* c) {
  if (!Reachable(c)) return false;
  QWidget* w = c->Widget();
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
  return true;
}

// Opens the list with a click, moves to item `index` with the arrow keys and takes it with Enter.
inline bool Choose(TComboBox* box, int index) {
  if (!Reachable(box) || index < 0 || index >= box->Items().Count()) return false;
  auto* combo = static_cast<QComboBox*>(box->Widget());
  QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, QPoint(combo->width() / 2, combo->height() / 2));
  QApplication::processEvents();
  QAbstractItemView* list = combo->view();
  if (list == nullptr || !list->isVisible()) return false;
  const int from = list->currentIndex().isValid() ? list->currentIndex().row() : 0;
  for (int i = from; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
  for (int i = from; i > index; --i) QTest::keyClick(list, Qt::Key_Up);
  QTest::keyClick(list, Qt::Key_Return);
  QApplication::processEvents();
  return box->ItemIndex() == index;
}

// Clicks into the field, rubs out what it holds and types `text`.
inline bool Type(TControl* field, const std::string& text) {
  if (!Reachable(field)) return false;
  QWidget* w = field->Widget();
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
  // Rubs out what the field holds from its end, as a user does with the backspace key.
  QTest::keyClick(w, Qt::Key_End);
  const auto* line = qobject_cast<QLineEdit*>(w);
  for (int i = line != nullptr ? line->text().size() : 0; i > 0; --i) QTest::keyClick(w, Qt::Key_Backspace);
  QTest::keyClicks(w, QString::fromStdString(text));
  QApplication::processEvents();
  return true;
}

}  // namespace kztest::real
