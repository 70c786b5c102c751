// The program started as usual (every window made in its order, first idle handled), switched to the
// shear-value mode, with helpers that reach the stiffness-ratio window as a user does: real Qt mouse
// and key events into the grid and onto the buttons.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "datafile/file_window.h"
#include "engine/frame_reaction_state.h"
#include "horizontal/stiffness_window.h"
#include "platform/application.h"
#include "sheet/print_settings_window.h"
#include "sheet/result_window.h"
#include "tests/app/mainwindow_fixture.h"

namespace form9_test {

inline void SendKey(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// Each character as its key (digits, letters, the point and the minus sign).
inline void SendText(QWidget* w, const std::string& text) {
  for (QChar ch : QString::fromStdString(text)) {
    int key = ch.toUpper().unicode();
    if (ch == '.') key = Qt::Key_Period;
    if (ch == '-') key = Qt::Key_Minus;
    SendKey(w, key, QString(ch));
  }
}

inline void SendPress(QWidget* w, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

inline void SendRelease(QWidget* w, QPoint at) {
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

inline void SendClick(QWidget* w, QPoint at) {
  SendPress(w, at);
  SendRelease(w, at);
}

inline QPoint Centre(const TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

// Windows and frame-reaction values that other tests of this program may have made, set aside while a
// test makes its own and put back afterwards.
class SharedStateGuard {
 public:
  SharedStateGuard()
      : form1_(Form1), form3_(Form3), form6_(Form6), form7_(Form7), form9_(Form9),
        main_(Application->MainForm()), reactions_(FrameReactionState), ratio_x_(StiffnessRatioX),
        ratio_y_(StiffnessRatioY), confirmed_x_(ConfirmedStiffnessRatioX), confirmed_y_(ConfirmedStiffnessRatioY) {
    Form1 = nullptr;
    Form3 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form9 = nullptr;
    Application->SetMainForm(nullptr);
  }
  ~SharedStateGuard() {
    Form1 = form1_;
    Form3 = form3_;
    Form6 = form6_;
    Form7 = form7_;
    Form9 = form9_;
    Application->SetMainForm(main_);
    FrameReactionState = reactions_;
    StiffnessRatioX = ratio_x_;
    StiffnessRatioY = ratio_y_;
    ConfirmedStiffnessRatioX = confirmed_x_;
    ConfirmedStiffnessRatioY = confirmed_y_;
  }
  SharedStateGuard(const SharedStateGuard&) = delete;
  SharedStateGuard& operator=(const SharedStateGuard&) = delete;

 private:
  TForm1* form1_;
  TForm3* form3_;
  TForm6* form6_;
  TForm7* form7_;
  TForm9* form9_;
  TForm* main_;
  TFrameReactionState reactions_;
  FrameRatioArray ratio_x_, ratio_y_, confirmed_x_, confirmed_y_;
};

class StiffnessWindowTest : public kztest::ProgramTest {
 protected:
  void SetUp() override {
    guard_.emplace();
    ProgramTest::SetUp();
    FrameReactionState = TFrameReactionState();
    StartAsUsual();
    ASSERT_NE(Form9, nullptr);
    ASSERT_TRUE(Form1->Visible());
    // The shear-value mode, where the stiffness-ratio button is offered.
    ASSERT_TRUE(Form1->CheckBox3->UserClick());
    ASSERT_TRUE(Form1->CheckBox3->Checked());
    script_->Clear();
  }

  void TearDown() override {
    ProgramTest::TearDown();
    guard_.reset();
  }

  UiScript& Ui() { return *script_; }

  // A number field of the main window typed as a user does (focus selects its text).
  static void TypeInto(TEdit* edit, const std::string& text) {
    ASSERT_TRUE(edit->UserFocus());
    ASSERT_TRUE(edit->UserType(text));
    EXPECT_EQ(edit->Text(), text);
  }
  static void SetShear(const std::string& six) { Form1->MaskEdit4->SetText(six); }

  // "構面の水平剛性比を設定 " on the main window.
  void OpenWindow() {
    ASSERT_TRUE(Form1->BitBtn9->UserClick());
    ASSERT_TRUE(Form9->Visible());
    ASSERT_FALSE(Form1->Visible());
  }

  static QWidget* GridWidget() { return Form9->bl_StringGrid->Widget(); }

  // A click on the cell, the text typed (replacing the cell's), Return.
  static void TypeCell(int col, int row, const std::string& text) {
    SendClick(GridWidget(), Centre(Form9->bl_StringGrid->CellRect(col, row)));
    ASSERT_EQ(Form9->bl_StringGrid->Col(), col);
    ASSERT_EQ(Form9->bl_StringGrid->Row(), row);
    SendText(GridWidget(), text);
    SendKey(GridWidget(), Qt::Key_Return, "\r");
    ASSERT_FALSE(Form9->bl_StringGrid->EditorMode());
  }

  static void Click(TControl* button) {
    SendClick(button->Widget(), QPoint(button->Width() / 2, button->Height() / 2));
  }

  static std::vector<std::string> Row(int row, int last = 11) {
    std::vector<std::string> cells;
    for (int c = 1; c <= last; ++c) cells.push_back(Form9->bl_StringGrid->Cells(c, row));
    return cells;
  }

  std::optional<SharedStateGuard> guard_;
};

}  // namespace form9_test
