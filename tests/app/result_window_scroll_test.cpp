// The result window opens at the top of its sheet after each calculation, however far the user had
// scrolled it before closing it.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "app/main_window.h"
#include "mainwindow_fixture.h"
#include "sheet/result_window.h"

namespace {

using ResultWindow = kztest::ProgramTest;

// Real wheel notches on a scroll box, towards the end of the sheet.
void WheelDown(TScrollBox* box, int notches) {
  QWidget* w = box->Widget();
  for (int i = 0; i < notches; ++i) {
    QWheelEvent wheel(QPointF(20, 20), w->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
  }
}

TEST_F(ResultWindow, OpensAtTheTopOfTheSheetAfterEachCalculation) {
  StartAsUsual();
  ScriptedUi ui;
  Form1->CheckBox1->SetChecked(true);  // both sheets
  const auto calculate = [] { QTest::mouseClick(Form1->BitBtn1->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); };
  calculate();
  ASSERT_TRUE(Form3->Visible());
  EXPECT_EQ(Form3->ScrollBox1->VertScrollBar().Position(), 0);

  WheelDown(Form3->ScrollBox1, 40);
  const int bottom = Form3->ScrollBox1->VertScrollBar().Position();
  ASSERT_GT(bottom, 0) << "the wheel reached down the sheet";
  QTest::mouseClick(Form3->SpeedButton6->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  ASSERT_TRUE(Form3->ScrollBox2->Visible());
  WheelDown(Form3->ScrollBox2, 10);
  ASSERT_GT(Form3->ScrollBox2->VertScrollBar().Position(), 0);
  QTest::mouseClick(Form3->SpeedButton6->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // Switching between the sheets keeps each one where the user left it.
  EXPECT_EQ(Form3->ScrollBox1->VertScrollBar().Position(), bottom);

  QTest::mouseClick(Form3->SpeedButton3->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));  // 終了
  ASSERT_FALSE(Form3->Visible());
  calculate();
  ASSERT_TRUE(Form3->Visible());
  EXPECT_EQ(Form3->ScrollBox1->VertScrollBar().Position(), 0);
  EXPECT_EQ(Form3->ScrollBox2->VertScrollBar().Position(), 0);
}

}  // namespace
