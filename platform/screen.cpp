// The screen: size (settable for tests) and the application-wide cursor.
#include "platform/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Constructed on its first call, which the initializer of Screen below makes, so Screen and
// InitScreen share this one instance.
TScreen& TheScreen() {
  static TScreen instance;
  return instance;
}

// crArrow, crDefault and any other value all map to the plain arrow.
Qt::CursorShape ShapeOf(TCursor c) {
  switch (c) {
    case crHourGlass: return Qt::WaitCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

TScreen* Screen = &TheScreen();

TScreen* InitScreen() { return Screen; }

TScreen::TScreen() = default;

int TScreen::Width() const {
  if (width_ >= 0) return width_;
  // Without a Qt application or a primary screen, the size falls back to a fixed 1024x768.
  if (QGuiApplication::instance() == nullptr || QGuiApplication::primaryScreen() == nullptr) return 1024;
  return QGuiApplication::primaryScreen()->geometry().width();
}

int TScreen::Height() const {
  if (height_ >= 0) return height_;
  if (QGuiApplication::instance() == nullptr || QGuiApplication::primaryScreen() == nullptr) return 768;
  return QGuiApplication::primaryScreen()->geometry().height();
}

void TScreen::SetCursor(TCursor c) {
  // Skipping a repeated cursor keeps Qt's override stack from growing.
  if (c == cursor_) return;
  if (QGuiApplication::instance() != nullptr) {
    // Each non-default cursor pushes one override, so the previous one is popped first and at most
    // one stays pushed.
    if (cursor_ != crDefault) QGuiApplication::restoreOverrideCursor();
    if (c != crDefault) QGuiApplication::setOverrideCursor(QCursor(ShapeOf(c)));
  }
  cursor_ = c;
}

Qt::CursorShape CursorShapeOf(TCursor c) { return ShapeOf(c); }
