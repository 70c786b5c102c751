// Internal to the window layer: the Qt side of controls and forms. Routes the real mouse, keyboard,
// focus and hover events of a control's widgets into the control's Handle* methods, which are the
// same ones the User* simulation calls.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

#include "platform/controls.h"

class QKeyEvent;

inline QString QStr(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string StdStr(const QString& s) { return s.toUtf8().toStdString(); }
inline QColor QCol(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Modifier state of a Qt event.
TShiftState ShiftFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton);
// Virtual key code of a Qt key (never 0 for a real key).
std::uint16_t VkFromQtKey(int key);
// Virtual key code a character is typed with (never 0).
std::uint16_t VkForChar(char16_t ch);

class ControlBridge : public QObject {
 public:
  explicit ControlBridge(TControl* control) : control_(control) {}
  // Also route the events of a child widget (viewport, sub-button) to the control.
  void Watch(QObject* obj);
  void Detach() { control_ = nullptr; }
  TControl* control() const { return control_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool KeyPress(QKeyEvent* e);
  TControl* control_;
};

// Top-level window of a form: a client area, and a menu bar above it when the form has a menu.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(class TForm* form);
  void Detach() { form_ = nullptr; }
  QWidget* client() const { return client_; }
  QWidget* menuBar() const { return menu_bar_; }
  void SetMenuBar(QWidget* bar);
  int MenuBarHeight() const;
  bool applying = false;  // geometry set by the layer itself

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;

 private:
  class TForm* form_;
  QWidget* client_;
  QWidget* menu_bar_ = nullptr;
};

// The menu-bar height the frame model adds to a form with a menu.
constexpr int kMenuBarHeight = 20;
