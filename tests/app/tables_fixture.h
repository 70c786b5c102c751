// The main window as the program starts it (windows in their order, start-up work, first show), with
// every message box scripted, and the few gestures the input tests make: typing into a field, emptying
// it, leaving it, choosing from a list and clicking the calculate button.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "engine/calc_input.h"
#include "mainwindow_fixture.h"
#include "platform/application.h"
#include "sheet/result_window.h"
#include "tests/support/unscripted_boxes.h"

namespace kztest {

class InputScreenTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    StartAsUsual();
    ASSERT_TRUE(Form1->Visible());
    script_->Clear();
  }

 public:
  // Selects the whole text as a user does before typing over it, then types.
  static void TypeInto(TEdit* edit, const std::string& text) {
    ASSERT_TRUE(edit->UserFocus()) << edit->Name();
    edit->SelectAll();
    ASSERT_TRUE(edit->UserType(text)) << edit->Name();
  }
  // Selects the whole text and deletes it.
  static void Empty(TEdit* edit) {
    ASSERT_TRUE(edit->UserFocus()) << edit->Name();
    edit->SelectAll();
    ASSERT_TRUE(edit->UserKey(u'\b')) << edit->Name();
  }
  // Moves the focus on to the concrete-strength list, which checks nothing on entry or exit.
  static void LeaveField() { Form1->ComboBox1->UserFocus(); }
  static void Choose(TComboBox* box, int index) { ASSERT_TRUE(box->UserSelect(index)) << box->Name(); }
  static void Click(TControl* control) { ASSERT_TRUE(control->UserClick()) << control->Name(); }

  // Clicks the calculate button with a mark in the engine's inputs that only a calculation removes.
  void Calculate() {
    CalcInput.DesignSpan = kEngineUntouched;
    Form1->BitBtn1->UserClick();
  }
  static bool EngineRan() { return CalcInput.DesignSpan != kEngineUntouched; }

  // Typing a thickness digit by digit passes through values the stud check refuses at once (typing
  // 100 shows the thin-concrete box at 10); tests that type a thickness only for its result let those
  // boxes pass.
  static void TypeThickness(const std::string& text) {
    AllowUnscriptedBoxes passing_values;
    TypeInto(Form1->Edit3, text);
  }
  // A box the test expects, named by its caption or a piece of its text; it takes OK.
  void ExpectBox(const std::string& box) { ExpectOkBox(*script_, box); }

  std::vector<std::string> Messages() { return script_->MessageTexts(); }
  std::string LastMessage() {
    const std::vector<std::string> texts = Messages();
    return texts.empty() ? std::string() : texts.back();
  }
  static TControl* Focus() { return Form1->ActiveControl(); }

  static constexpr double kEngineUntouched = -12345;
};

}  // namespace kztest
