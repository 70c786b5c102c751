// Test entry point: every test program runs inside one QApplication on the offscreen platform.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/fonts.h"
#include "tests/support/driven_clock.h"
#include "tests/support/unscripted_boxes.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  // The program's pauses (the start-up splash) pass on a driven clock; a test that needs real time
  // puts the system clock back for its own length.
  kztest::DrivenClock clock;
  kztest::ScopedClock drivenTime(&clock);
  InitApplication();
  kztest::FailOnUnscriptedBoxes();
  testing::UnitTest::GetInstance()->listeners().Append(new kztest::UnscriptedBoxesListener);
  return RUN_ALL_TESTS();
}
