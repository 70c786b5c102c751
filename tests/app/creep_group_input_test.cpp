// The creep group of the main window under real mouse and keyboard input: offered only above 9800
// N/m² of total load, it ignores clicks and keys at the default load and takes them once offered.
#include <QtTest/QTest>

#include "app/main_window.h"
#include "mainwindow_fixture.h"

namespace {

using CreepGroupInput = kztest::ProgramTest;

void ClickAndPressSpace(TControl* c) {
  QTest::mouseClick(c->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(6, c->Height() / 2));
  QTest::keyClick(c->Widget(), Qt::Key_Space);
}

TEST_F(CreepGroupInput, ButtonsDoNotFlipAtTheDefaultLoadAndDoOnceTheGroupIsOffered) {
  StartAsUsual();
  TForm1& f = *Form1;
  ASSERT_TRUE(f.Visible());
  ASSERT_EQ(f.TotalLoad, 3900);
  ASSERT_FALSE(f.GroupBox8->Enabled());
  ASSERT_TRUE(f.RadioButton14->Checked());
  ASSERT_FALSE(f.Modified);

  ClickAndPressSpace(f.RadioButton15);
  QTest::mouseClick(f.GroupBox8->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 30));
  EXPECT_TRUE(f.RadioButton14->Checked());
  EXPECT_FALSE(f.RadioButton15->Checked());
  EXPECT_FALSE(f.Modified) << "no handler ran";
  EXPECT_FALSE(f.RadioButton15->Widget()->isEnabled()) << "drawn disabled";

  f.Edit5->SetText("7000");  // the total goes over 9800 N/m²: the group is offered
  ASSERT_TRUE(f.GroupBox8->Enabled());
  f.SetModified(false);
  QTest::mouseClick(f.RadioButton15->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
  EXPECT_TRUE(f.RadioButton15->Checked());
  EXPECT_FALSE(f.RadioButton14->Checked());
  EXPECT_TRUE(f.Modified);
}

}  // namespace
