// A message box or file dialog that a test did not give an answer for fails that test: a box the
// user would see and the test never meant to show is a fault it should report. So does an answer no
// box took: the box the test meant to answer never came. A test that lets
// boxes take their Escape answer on purpose says so with AllowUnscriptedBoxes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/application.h"

namespace kztest {

inline bool& UnscriptedBoxesAllowed() {
  static bool allowed = false;
  return allowed;
}

// Allows boxes without an answer for the life of the object (every test starts without it).
class AllowUnscriptedBoxes {
 public:
  AllowUnscriptedBoxes() : previous_(UnscriptedBoxesAllowed()) { UnscriptedBoxesAllowed() = true; }
  ~AllowUnscriptedBoxes() { UnscriptedBoxesAllowed() = previous_; }
  AllowUnscriptedBoxes(const AllowUnscriptedBoxes&) = delete;
  AllowUnscriptedBoxes& operator=(const AllowUnscriptedBoxes&) = delete;

 private:
  bool previous_;
};

// Installed once by the test main: reports each unscripted box as a failure of the running test.
inline void FailOnUnscriptedBoxes() {
  Application->Script().onUnscripted = [](const std::string& what) {
    if (!UnscriptedBoxesAllowed()) ADD_FAILURE() << "a box the test did not expect: " << what;
  };
  Application->Script().onUnused = [](const std::string& what) {
    ADD_FAILURE() << "a scripted answer no box took: " << what;
  };
}

// Puts the allowance back to "not allowed" at the start of every test.
class UnscriptedBoxesListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { UnscriptedBoxesAllowed() = false; }
};

}  // namespace kztest

namespace kztest {

// Scripts one box of the OK kind, named by its caption or a piece of its text, to take IDOK.
inline void ExpectOkBox(UiScript& script, const std::string& box) { script.Answer(box, IDOK); }

}  // namespace kztest
