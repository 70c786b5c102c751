// Which handler runs for a change made by code and for the same change made by a user.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <memory>

#include "platform/controls.h"
#include "tests/platform/ui_fixture.h"

namespace {

// Each test gets a new form that stays hidden unless the test calls Show, so the setter tests run
// on a window that is not shown.
class UiEvents : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = std::make_unique<PlainForm>();
  }
  std::unique_ptr<PlainForm> form;
};

// The handler checks its sender and records Text() at the moment it runs. seen is checked straight
// after each SetText, which proves the handler ran before SetText returned.
TEST_F(UiEvents, EditTextSetterFiresOnChangeOnlyForADifferentTextAndBeforeReturning) {
  auto* edit = new TEdit(form.get(), "Edit1");
  std::vector<std::string> seen;
  edit->OnChange = [&](TObject* s) {
    EXPECT_EQ(s, edit);
    seen.push_back(edit->Text());
  };
  edit->SetText("120");
  EXPECT_EQ(seen, (std::vector<std::string>{"120"}));
  // Setting the same text again fires nothing. Setting "" is a real change: it fires, and the Qt
  // line edit is cleared as well.
  edit->SetText("120");
  EXPECT_EQ(seen.size(), 1u);
  edit->SetText("");
  EXPECT_EQ(seen, (std::vector<std::string>{"120", ""}));
  EXPECT_EQ(static_cast<QLineEdit*>(edit->Widget())->text(), QString());
}

TEST_F(UiEvents, CheckBoxSetterFiresOnClickOnlyOnARealChange) {
  auto* box = new TCheckBox(form.get(), "CheckBox1");
  box->OnClick = log.Note("click");
  // The box starts unchecked, so SetChecked(false) is no change. Two SetChecked(true) calls give
  // one click, and going back to false gives a second.
  box->SetChecked(false);
  EXPECT_TRUE(log.events.empty());
  box->SetChecked(true);
  box->SetChecked(true);
  EXPECT_EQ(log.events, Events{"click"});
  EXPECT_TRUE(static_cast<QCheckBox*>(box->Widget())->isChecked());
  box->SetChecked(false);
  EXPECT_EQ(log.events, (Events{"click", "click"}));
}

// Both radios share one panel, so checking b unchecks a, both in the wrapper and in the Qt widget,
// without running a's OnClick.
TEST_F(UiEvents, RadioSetterFiresOnlyWhenItBecomesCheckedAndUnchecksSiblingsSilently) {
  auto* panel = new TPanel(form.get(), "Panel1");
  auto* a = new TRadioButton(panel, "RadioButton1");
  auto* b = new TRadioButton(panel, "RadioButton2");
  a->OnClick = log.Note("a");
  b->OnClick = log.Note("b");
  a->SetChecked(true);
  EXPECT_EQ(log.events, Events{"a"});
  b->SetChecked(true);
  EXPECT_EQ(log.events, (Events{"a", "b"}));
  EXPECT_FALSE(a->Checked());
  EXPECT_FALSE(static_cast<QRadioButton*>(a->Widget())->isChecked());
  b->SetChecked(true);   // already checked: nothing
  a->SetChecked(false);  // unchecking fires nothing either
  EXPECT_EQ(log.events, (Events{"a", "b"}));
}

// Each radio is the only one under its panel, so checking b leaves a checked.
TEST_F(UiEvents, RadioGroupsArePerParent) {
  auto* p1 = new TPanel(form.get(), "Panel1");
  auto* p2 = new TPanel(form.get(), "Panel2");
  auto* a = new TRadioButton(p1, "RadioButton1");
  auto* b = new TRadioButton(p2, "RadioButton2");
  a->SetChecked(true);
  b->SetChecked(true);
  EXPECT_TRUE(a->Checked());
  EXPECT_TRUE(b->Checked());
}

// Here a is checked before its handler is attached, so that change is not logged. A user click on
// a already-checked radio still runs OnClick, unlike the setter at 314.
TEST_F(UiEvents, UserClickOnTheCheckedRadioStillRunsOnClick) {
  auto* a = new TRadioButton(form.get(), "RadioButton1");
  auto* b = new TRadioButton(form.get(), "RadioButton2");
  a->SetChecked(true);
  a->OnClick = log.Note("a");
  b->OnClick = log.Note("b");
  form->Show();
  EXPECT_TRUE(a->UserClick());
  EXPECT_EQ(log.events, Events{"a"});
  EXPECT_TRUE(b->UserClick());
  EXPECT_EQ(log.events, (Events{"a", "b"}));
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(a->Checked());
}

TEST_F(UiEvents, UserClickTogglesACheckBox) {
  auto* box = new TCheckBox(form.get(), "CheckBox1");
  std::vector<bool> states;
  // The handler reads Checked() inside OnClick, so it sees the new state: true after the first
  // click and false after the second.
  box->OnClick = [&](TObject*) { states.push_back(box->Checked()); };
  form->Show();
  box->UserClick();
  box->UserClick();
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(UiEvents, ComboIndexAndRowEditsFireNothingAndKeepTheSelectedItem) {
  auto* combo = new TComboBox(form.get(), "ComboBox7");
  combo->OnChange = log.Note("change");
  combo->OnClick = log.Note("click");
  // The selection follows the item, not the row. "Z27" is at index 2; deleting row 0 moves it to
  // 1, and inserting at row 0 moves it back to 2. The Qt widget agrees, with 4 rows.
  for (const char* s : {"塗装", "Z12", "Z27", "他[めっき]"}) combo->Items().Add(s);
  combo->SetItemIndex(2);
  EXPECT_EQ(combo->Text(), "Z27");
  combo->Items().Delete(0);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Text(), "Z27");
  combo->Items().Insert(0, "塗装");
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_EQ(combo->Text(), "Z27");
  auto* qt = static_cast<QComboBox*>(combo->Widget());
  EXPECT_EQ(qt->currentIndex(), 2);
  EXPECT_EQ(qt->count(), 4);
  // When the selected row itself is removed, nothing is selected any more: the index is -1 and the
  // text is empty. Row edits fire no handler.
  combo->Items().Delete(2);  // the selected row itself
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
  EXPECT_TRUE(log.events.empty());
}

TEST_F(UiEvents, UserSelectionRaisesClickThenChangeOnlyWhenTheIndexChanges) {
  auto* combo = new TComboBox(form.get(), "ComboBox5");
  for (const char* s : {"頭付きスタッド", "焼抜き栓溶接", "打込み鋲"}) combo->Items().Add(s);
  combo->SetItemIndex(0);
  combo->OnDropDown = log.Note("dropdown");
  combo->OnClick = log.Note("click");
  combo->OnChange = log.Note("change");
  form->Show();
  // The user path runs dropdown, click and change in that order. Choosing the index that is
  // already selected runs only dropdown.
  EXPECT_TRUE(combo->UserSelect(2));
  EXPECT_EQ(log.events, (Events{"dropdown", "click", "change"}));
  EXPECT_EQ(combo->ItemIndex(), 2);
  log.Clear();
  EXPECT_TRUE(combo->UserSelect(2));
  EXPECT_EQ(log.events, Events{"dropdown"});
}

TEST_F(UiEvents, QtActivationOfAComboItemTakesTheUserPath) {
  auto* combo = new TComboBox(form.get(), "ComboBox1");
  for (const char* s : {"18", "21", "24"}) combo->Items().Add(s);
  combo->SetItemIndex(1);
  combo->OnClick = log.Note("click");
  combo->OnChange = log.Note("change");
  form->Show();
  auto* qt = static_cast<QComboBox*>(combo->Widget());
  // The index is set first, as the popup would set it, before the signal is emitted. No dropdown
  // is logged, because no handler for it is attached.
  qt->setCurrentIndex(0);
  emit qt->activated(0);  // what the list popup emits on a choice
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(log.events, (Events{"click", "change"}));
}

TEST_F(UiEvents, SpeedButtonGroupsArePerParentAndDownFromCodeIsSilent) {
  // s1 and s2 share one parent and c4 has its own. Pressing s2 down pushes s1 up and leaves c4
  // alone. SetDown(false) on the only down button is ignored, and no setter logs a click.
  auto* support = new TPanel(form.get(), "Panel3");
  auto* concrete = new TPanel(form.get(), "Panel4");
  auto make = [&](TControl* parent, const char* name) {
    auto* b = new TSpeedButton(parent, name);
    b->SetGroupIndex(1);
    b->OnClick = log.Note(std::string(name) + ".click");
    return b;
  };
  auto* s1 = make(support, "SpeedButton1");
  auto* s2 = make(support, "SpeedButton2");
  auto* c4 = make(concrete, "SpeedButton4");
  s1->SetDown(true);
  c4->SetDown(true);
  s2->SetDown(true);
  EXPECT_FALSE(s1->Down());
  EXPECT_TRUE(s2->Down());
  EXPECT_TRUE(c4->Down());  // the other trio is another group
  EXPECT_TRUE(static_cast<QToolButton*>(s2->Widget())->isChecked());
  s2->SetDown(false);       // a group keeps one button down
  EXPECT_TRUE(s2->Down());
  EXPECT_TRUE(log.events.empty());
}

// s1 is already down, yet a user click on it still runs its mouse-down and click handlers. s2 has
// no mouse-down handler, so it logs only its click. The edit keeps the focus throughout.
TEST_F(UiEvents, SpeedButtonClickFiresEvenWhenDownAndNeverTakesTheFocus) {
  auto* edit = new TEdit(form.get(), "Edit3");
  auto* s1 = new TSpeedButton(form.get(), "SpeedButton1");
  auto* s2 = new TSpeedButton(form.get(), "SpeedButton2");
  for (auto* s : {s1, s2}) s->SetGroupIndex(1);
  s1->SetDown(true);
  edit->OnExit = log.Note("Edit3.exit");
  s1->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { log.events.push_back("s1.down"); };
  s1->OnClick = log.Note("s1.click");
  s2->OnClick = log.Note("s2.click");
  form->Show();
  edit->SetFocus();
  EXPECT_TRUE(s1->UserClick());
  EXPECT_TRUE(s2->UserClick());
  EXPECT_EQ(log.events, (Events{"s1.down", "s1.click", "s2.click"}));
  EXPECT_TRUE(s2->Down());
  EXPECT_FALSE(s1->Down());
  EXPECT_TRUE(edit->Focused());
}

// With no group, SetDown(true) is ignored. A user click runs OnClick but the button still comes
// back up.
TEST_F(UiEvents, UngroupedSpeedButtonNeverStaysDown) {
  auto* b = new TSpeedButton(form.get(), "SpeedButton6");
  b->OnClick = log.Note("click");
  b->SetDown(true);
  EXPECT_FALSE(b->Down());
  form->Show();
  b->UserClick();
  EXPECT_FALSE(b->Down());
  EXPECT_EQ(log.events, Events{"click"});
}

TEST_F(UiEvents, PropertySettersFireNothing) {
  auto* edit = new TEdit(form.get(), "Edit8");
  auto* spin = new TUpDown(form.get(), "UpDown8");
  auto* label = new TLabel(form.get(), "Label4");
  auto* box = new TCheckBox(form.get(), "CheckBox1");
  // The text is set before the handlers are attached, so that change is not logged. The new Min of
  // 60 is above 50, yet the text stays "50": setting the range neither clamps the associate nor
  // fires a spin.
  edit->SetText("50");
  spin->SetAssociate(edit);
  edit->OnChange = log.Note("change");
  spin->OnClick = [&](TObject*, TUDBtnType) { log.events.push_back("spin"); };
  box->OnClick = log.Note("box");
  spin->SetMin(60);
  spin->SetMax(80);
  box->SetCaption("水平荷重時の検討");
  box->SetHint("a|b");
  box->SetEnabled(false);
  box->SetVisible(false);
  edit->SetReadOnly(true);
  label->SetCaption("mm");
  EXPECT_EQ(edit->Text(), "50");
  EXPECT_EQ(spin->Min(), 60);
  EXPECT_EQ(spin->Max(), 80);
  EXPECT_TRUE(log.events.empty());
}

TEST_F(UiEvents, StringListsReadEmptyPastTheEndAndSplitLinesWithoutAPhantomLine) {
  auto* memo = new TMemo(form.get(), "Memo1");
  // CRLF, LF and a lone CR each split a line. The trailing CRLF adds no empty fifth line, so Count
  // is 4, and Text rejoins every line with CRLF.
  memo->Lines().SetText("a\r\nb\nc\rd\r\n");
  EXPECT_EQ(memo->Lines().Count(), 4);
  EXPECT_EQ(memo->Lines()[3], "d");
  // Reading past either end gives "" instead of failing, while Delete(1) on a one-line list
  // throws. An added empty line still counts as one line.
  EXPECT_EQ(memo->Lines()[4], "");
  EXPECT_EQ(memo->Lines()[-1], "");
  EXPECT_EQ(memo->Text(), "a\r\nb\r\nc\r\nd\r\n");
  memo->Lines().Clear();
  EXPECT_EQ(memo->Text(), "");
  memo->Lines().Add("");
  EXPECT_EQ(memo->Lines().Count(), 1);
  EXPECT_THROW(memo->Lines().Delete(1), std::out_of_range);
}

}  // namespace
