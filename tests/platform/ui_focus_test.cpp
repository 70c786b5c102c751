// Focus within a window: exit order, validators keeping the focus, presses lost to them, the active
// control across message boxes, focus on hidden windows, and own visible/enabled flags.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <memory>

#include "platform/controls.h"
#include "tests/platform/ui_fixture.h"
#include "tests/support/unscripted_boxes.h"

namespace {

class UiFocus : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = std::make_unique<PlainForm>("Form1");
    edit3 = new TEdit(form.get(), "Edit3");
    edit4 = new TEdit(form.get(), "Edit4");
    button = new TBitBtn(form.get(), "BitBtn1");
    for (TControl* c : std::initializer_list<TControl*>{edit3, edit4, button}) {
      c->OnEnter = log.Note(c->Name() + ".enter");
      c->OnExit = log.Note(c->Name() + ".exit");
    }
    button->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
      log.events.push_back("BitBtn1.down");
    };
    button->OnClick = log.Note("BitBtn1.click");
  }
  // Edit3's exit handler refuses the value: message, focus back on itself.
  void MakeEdit3Refuse() {
    edit3->OnExit = [this](TObject*) {
      log.events.push_back("Edit3.exit");
      ShowMessage("スパンの値を正しく入力して下さい。");
      edit3->SetFocus();
    };
  }
  std::unique_ptr<PlainForm> form;
  TEdit* edit3;
  TEdit* edit4;
  TBitBtn* button;
};

TEST_F(UiFocus, SetFocusRunsTheLeavingControlsExitBeforeReturning) {
  form->Show();
  edit3->SetFocus();
  log.Clear();
  edit4->SetFocus();
  log.events.push_back("returned");
  EXPECT_EQ(log.events, (Events{"Edit3.exit", "Edit4.enter", "returned"}));
  EXPECT_TRUE(edit4->Focused());
  EXPECT_EQ(form->ActiveControl(), edit4);
  edit4->SetFocus();  // already there: nothing
  EXPECT_EQ(log.events.size(), 3u);
}

TEST_F(UiFocus, AValidatorThatKeepsTheFocusStopsTheMove) {
  MakeEdit3Refuse();
  form->Show();
  edit3->SetFocus();
  log.Clear();
  kztest::ExpectOkBox(*script, "スパンの値を正しく入力して下さい。");
  edit4->SetFocus();
  EXPECT_EQ(log.events, Events{"Edit3.exit"});  // once: the message box takes no focus from the window
  EXPECT_EQ(script->MessageTexts(), std::vector<std::string>{"スパンの値を正しく入力して下さい。"});
  EXPECT_TRUE(edit3->Focused());
  EXPECT_FALSE(edit4->Focused());
}

// A press on a button-type control takes the focus first; a refusal in the leaving control's exit
// handler swallows the press, so neither OnMouseDown nor OnClick runs.
TEST_F(UiFocus, PressOnAButtonIsLostWhenTheLeavingControlKeepsTheFocus) {
  auto* check = new TCheckBox(form.get(), "CheckBox2");
  auto* radio = new TRadioButton(form.get(), "RadioButton5");
  check->OnClick = log.Note("CheckBox2.click");
  radio->OnClick = log.Note("RadioButton5.click");
  form->Show();

  // Accepted: exit, press, click, in that order.
  edit3->SetFocus();
  log.Clear();
  EXPECT_TRUE(button->UserClick());
  EXPECT_EQ(log.events, (Events{"Edit3.exit", "BitBtn1.enter", "BitBtn1.down", "BitBtn1.click"}));

  MakeEdit3Refuse();
  struct Case {
    TControl* target;
    std::string click;
  };
  for (const Case& c : {Case{button, "BitBtn1.click"}, Case{check, "CheckBox2.click"},
                        Case{radio, "RadioButton5.click"}}) {
    SCOPED_TRACE(c.target->Name());
    edit3->SetFocus();
    log.Clear();
    kztest::ExpectOkBox(*script, "スパンの値を正しく入力して下さい。");
    EXPECT_FALSE(c.target->UserClick());
    EXPECT_EQ(log.events, Events{"Edit3.exit"});
    EXPECT_TRUE(edit3->Focused());
  }
  EXPECT_FALSE(check->Checked());
  EXPECT_FALSE(radio->Checked());
}

TEST_F(UiFocus, EditPressRunsMouseDownThenTakesTheFocusAndClicksOnRelease) {
  edit4->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { log.events.push_back("Edit4.down"); };
  edit4->OnClick = log.Note("Edit4.click");
  form->Show();
  edit3->SetFocus();
  log.Clear();
  EXPECT_TRUE(edit4->UserClick());
  EXPECT_EQ(log.events, (Events{"Edit4.down", "Edit3.exit", "Edit4.enter", "Edit4.click"}));
}

TEST_F(UiFocus, ExitRunsOnlyForMovesWithinTheSameWindow) {
  PlainForm other("Form7");
  auto* title = new TEdit(&other, "Edit1");
  title->OnExit = log.Note("Form7.Edit1.exit");
  form->Show();
  other.Show();
  edit3->SetFocus();
  title->SetFocus();
  log.Clear();
  edit4->SetFocus();  // Form1 moves on; Form7 keeps its own active control
  EXPECT_EQ(log.events, (Events{"Edit3.exit", "Edit4.enter"}));
  EXPECT_EQ(other.ActiveControl(), title);
  log.Clear();
  form->Hide();  // hiding the window runs no exit either
  other.SetFocus();
  EXPECT_TRUE(log.events.empty());
  EXPECT_EQ(form->ActiveControl(), edit4);
}

// A real (unscripted) message box takes the activation away from the window; that is no focus move
// within the window, so no exit handler runs and the active control stays the button.
TEST_F(UiFocus, ARealMessageBoxLeavesTheActiveControlAndRunsNoExit) {
  script->active = false;
  form->Show();
  button->SetFocus();
  log.Clear();
  int answer = 0;
  WhenReady([] { return QApplication::activeModalWidget() != nullptr; },
            [] { QApplication::activeModalWidget()->close(); });
  button->OnClick = [&](TObject*) { answer = MessageBox("確認", "", MB_OK); };
  EXPECT_TRUE(button->UserClick());
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(log.events, Events{"BitBtn1.down"});
  EXPECT_EQ(form->ActiveControl(), button);
  EXPECT_TRUE(button->Focused());
}

TEST_F(UiFocus, SetFocusOnAHiddenWindowIsRememberedAndTakenOnShow) {
  PlainForm settings("Form7");
  auto* first = new TEdit(&settings, "Edit1");
  auto* remarks = new TRichEdit(&settings, "RichEdit1");
  first->OnExit = log.Note("Edit1.exit");
  remarks->OnEnter = log.Note("RichEdit1.enter");
  EXPECT_NO_THROW(remarks->SetFocus());
  EXPECT_EQ(settings.ActiveControl(), remarks);
  EXPECT_FALSE(remarks->Focused());
  EXPECT_TRUE(log.events.empty());
  settings.Show();
  EXPECT_TRUE(remarks->Focused());
  EXPECT_EQ(settings.Widget()->focusWidget(), remarks->Widget());
  EXPECT_TRUE(log.events.empty());
}

TEST_F(UiFocus, SetFocusOnAHiddenControlOfAShownWindowRaises) {
  auto* hidden = new TEdit(form.get(), "Edit99");
  hidden->SetVisible(false);
  form->Show();
  EXPECT_THROW(hidden->SetFocus(), std::runtime_error);
}

TEST_F(UiFocus, TabMovesInCreationOrderThroughTheSameExitPath) {
  form->Show();
  edit3->SetFocus();
  log.Clear();
  EXPECT_TRUE(edit3->UserKeyDown(VK_TAB));
  EXPECT_TRUE(edit4->Focused());
  EXPECT_TRUE(edit4->UserKeyDown(VK_TAB, ssShift));
  EXPECT_TRUE(edit3->Focused());
  EXPECT_EQ(log.events, (Events{"Edit3.exit", "Edit4.enter", "Edit4.exit", "Edit3.enter"}));
}

// At the ends of the window the focus goes round: Tab on the last control that can take it goes to
// the first, Shift+Tab on the first to the last; hidden and disabled controls are passed over there too.
TEST_F(UiFocus, TabGoesRoundAtBothEndsPassingOverWhatCannotTakeTheFocus) {
  auto* hidden = new TEdit(form.get(), "Edit5");
  hidden->SetVisible(false);
  auto* disabled = new TEdit(form.get(), "Edit6");
  disabled->SetEnabled(false);
  form->Show();
  button->SetFocus();
  log.Clear();
  EXPECT_TRUE(button->UserKeyDown(VK_TAB));
  EXPECT_EQ(form->ActiveControl(), edit3);
  EXPECT_TRUE(edit3->Focused());
  EXPECT_TRUE(edit3->UserKeyDown(VK_TAB, ssShift));
  EXPECT_EQ(form->ActiveControl(), button);
  EXPECT_EQ(log.events, (Events{"BitBtn1.exit", "Edit3.enter", "Edit3.exit", "BitBtn1.enter"}));
}

TEST_F(UiFocus, HidingTheFocusedControlClearsTheActiveControlWithoutExit) {
  form->Show();
  edit3->SetFocus();
  log.Clear();
  edit3->SetVisible(false);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_TRUE(log.events.empty());
}

// Visible and Enabled are each control's own flags; what the user can reach also depends on the
// parents and the window.
TEST_F(UiFocus, VisibleAndEnabledAreOwnFlags) {
  auto* group = new TGroupBox(form.get(), "GroupBox8");
  auto* creep = new TRadioButton(group, "RadioButton15");
  creep->OnClick = log.Note("click");
  edit3->OnExit = nullptr;
  EXPECT_TRUE(creep->Visible());
  EXPECT_FALSE(creep->Showing());  // the window is hidden
  form->Show();
  EXPECT_TRUE(creep->Showing());

  group->SetEnabled(false);
  EXPECT_TRUE(creep->Enabled());
  EXPECT_FALSE(creep->IsEffectivelyEnabled());
  EXPECT_FALSE(creep->UserClick());
  group->SetEnabled(true);

  group->SetVisible(false);
  EXPECT_TRUE(creep->Visible());
  EXPECT_FALSE(creep->Showing());
  EXPECT_FALSE(creep->UserClick());
  EXPECT_TRUE(log.events.empty());

  creep->SetEnabled(false);
  group->SetVisible(true);
  group->SetEnabled(true);
  EXPECT_FALSE(creep->Enabled());
  EXPECT_FALSE(creep->UserClick());
  creep->SetEnabled(true);
  EXPECT_TRUE(creep->UserClick());
  EXPECT_EQ(log.events, Events{"click"});
}

TEST_F(UiFocus, AModalWindowBlocksInputToTheOthers) {
  PlainForm notice("Form8");
  auto* ok = new TBitBtn(&notice, "BitBtn1");
  ok->SetModalResult(mrOk);
  bool main_clicked_inside = true;
  script->modalActions.push_back([&](TForm&) {
    main_clicked_inside = button->UserClick();
    ok->UserClick();
  });
  form->Show();
  EXPECT_EQ(notice.ShowModal(), mrOk);
  EXPECT_FALSE(main_clicked_inside);
  EXPECT_TRUE(button->UserClick());
}

}  // namespace
