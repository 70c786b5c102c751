// Typing into edits, masked edits and spinners, by simulation and by real Qt input events.
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "platform/controls.h"
#include "tests/platform/ui_fixture.h"

namespace {

// Each test gets a fresh form named Form1, made after the base setup and held until the fixture
// goes, with the test's controls created under it.
class UiInput : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = std::make_unique<PlainForm>("Form1");
  }
  // The digit filter the main window's edits use: digits and backspace pass, everything else is dropped.
  static void DigitsOnly(TObject*, char16_t& key) {
    // Setting the key to 0 discards it. For example 'a' (97) becomes 0, while 8, the backspace,
    // passes.
    if (!((key >= u'0' && key <= u'9') || key == 8)) key = 0;
  }
  std::unique_ptr<PlainForm> form;
};

// Sends a press and then a release straight to the widget with sendEvent, so they are delivered at
// once, whichever widget has the focus.
void SendKey(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// The local point is mapped to global coordinates. The left button is held on the press and
// released on the release.
void SendClick(QWidget* w, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

TEST_F(UiInput, TypingRunsKeyDownKeyPressEditChangeInOrderAndTheFilterDiscards) {
  auto* edit = new TEdit(form.get(), "Edit3");
  // Key-down codes are the virtual keys: '1' is 49, '2' is 50, and 'a' arrives as 65.
  edit->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) {
    log.events.push_back("down " + std::to_string(key));
  };
  edit->OnKeyPress = [&](TObject* s, char16_t& key) {
    log.events.push_back(std::string("press ") + static_cast<char>(key));
    DigitsOnly(s, key);
  };
  edit->OnChange = [&](TObject*) { log.events.push_back("change " + edit->Text()); };
  form->Show();
  // 'a' still fires down and press, but the filter clears it, so no change follows and the text is
  // "12".
  EXPECT_TRUE(edit->UserType("1a2"));
  EXPECT_EQ(edit->Text(), "12");
  EXPECT_EQ(log.events, (Events{"down 49", "press 1", "change 1", "down 65", "press a", "down 50", "press 2",
                                "change 12"}));
  log.Clear();
  // Backspace passes the filter and removes the last digit.
  EXPECT_TRUE(edit->UserKey(u'\b'));
  EXPECT_EQ(edit->Text(), "1");
  EXPECT_EQ(log.events.back(), "change 1");
}

TEST_F(UiInput, KeyboardFocusSelectsTheTextSoTypingReplacesIt) {
  auto* edit = new TEdit(form.get(), "Edit3");
  auto* other = new TEdit(form.get(), "Edit4");
  edit->SetText("5000");
  form->Show();
  // The focus is moved away first so that the edit's later focus arrives as new focus and selects
  // all.
  other->SetFocus();
  EXPECT_TRUE(edit->UserType("60"));  // focus arrives as by Tab: all selected
  EXPECT_EQ(edit->Text(), "60");
  EXPECT_TRUE(edit->UserType("0"));  // then the caret sits at the end
  EXPECT_EQ(edit->Text(), "600");
  // The caret goes to the start, so Delete removes the "6".
  edit->SetSelStart(0);
  edit->UserKeyDown(VK_DELETE);
  EXPECT_EQ(edit->Text(), "00");
}

TEST_F(UiInput, KeyDownHandlerCanDiscardDeleteAndReadOnlyEditsStayUnchanged) {
  auto* edit = new TEdit(form.get(), "Edit99");
  edit->SetText("0.90");
  // Every key is cleared on key down, so both Delete and the typed 7 are dropped.
  edit->OnKeyDown = [](TObject*, std::uint16_t& key, TShiftState) { key = 0; };
  form->Show();
  edit->SetFocus();
  edit->SetSelStart(0);
  edit->UserKeyDown(VK_DELETE);
  edit->UserType("7");
  EXPECT_EQ(edit->Text(), "0.90");
  // A read-only edit ignores both typing and backspace.
  auto* ro = new TEdit(form.get(), "Edit8");
  ro->SetText("75");
  ro->SetReadOnly(true);
  ro->UserType("9");
  ro->UserKey(u'\b');
  EXPECT_EQ(ro->Text(), "75");
}

TEST_F(UiInput, MaxLengthCountsCharacters) {
  auto* title = new TEdit(form.get(), "Edit1");
  // The limit counts characters, so three Japanese characters fit, although their UTF-8 bytes are
  // more.
  title->SetMaxLength(3);
  form->Show();
  title->UserType("件名を入力");
  EXPECT_EQ(title->Text(), "件名を");
}

// Real key events go through the same handlers as the simulation.
TEST_F(UiInput, RealKeyEventsPassTheSameFilter) {
  auto* edit = new TEdit(form.get(), "Edit3");
  edit->OnKeyPress = DigitsOnly;
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  form->Show();
  edit->SetFocus();
  QWidget* w = edit->Widget();
  SendKey(w, Qt::Key_4, "4");
  SendKey(w, Qt::Key_X, "x");
  // Ctrl+V carries the control character 0x16, which is not a digit, so the filter clears it and
  // no paste happens.
  SendKey(w, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);  // paste is a character the filter drops
  SendKey(w, Qt::Key_2, "2");
  EXPECT_EQ(edit->Text(), "42");
  EXPECT_EQ(static_cast<QLineEdit*>(w)->text(), QStringLiteral("42"));
  SendKey(w, Qt::Key_Backspace, "\b");
  EXPECT_EQ(edit->Text(), "4");
  // Only "4", "2" and the backspace changed the text; "x" and Ctrl+V were dropped before any
  // change.
  EXPECT_EQ(changes, 3);
}

TEST_F(UiInput, CommittedInputMethodTextPassesTheKeyFilter) {
  auto* edit = new TEdit(form.get(), "Edit3");
  edit->OnKeyPress = DigitsOnly;
  auto* title = new TEdit(form.get(), "Edit1");
  form->Show();
  for (TEdit* e : {edit, title}) {
    e->SetFocus();
    QInputMethodEvent commit;
    // The full-width "１" is outside '0'..'9', so the filtered edit drops it along with "件" and
    // keeps "23"; the unfiltered edit keeps the whole string.
    commit.setCommitString(QStringLiteral("１2件3"));
    QApplication::sendEvent(e->Widget(), &commit);
  }
  EXPECT_EQ(edit->Text(), "23");
  EXPECT_EQ(title->Text(), "１2件3");
  // Turning the input method off clears Qt's input-method attribute on the widget.
  edit->SetImeEnabled(false);
  EXPECT_FALSE(edit->Widget()->testAttribute(Qt::WA_InputMethodEnabled));
}

// A real press on a button is lost when the leaving edit's exit handler keeps the focus.
TEST_F(UiInput, RealMousePressTakesTheFocusFirst) {
  auto* edit = new TEdit(form.get(), "Edit3");
  auto* button = new TBitBtn(form.get(), "BitBtn1");
  button->SetBounds(10, 40, 75, 25);
  bool refuse = true;
  // While refuse is set, the exit handler takes the focus back.
  edit->OnExit = [&](TObject*) {
    if (refuse) edit->SetFocus();
  };
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  edit->SetFocus();
  // The press moves the focus to the button first; the exit handler pulls it back, and the click
  // is lost.
  SendClick(button->Widget(), QPoint(5, 5));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(edit->Focused());
  refuse = false;
  SendClick(button->Widget(), QPoint(5, 5));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(button->Focused());
}

TEST_F(UiInput, RealWheelReachesTheScrollBoxHandler) {
  auto* box = new TScrollBox(form.get(), "ScrollBox1");
  box->SetBounds(0, 0, 200, 100);
  box->VertScrollBar().SetRange(1000);
  // The handler scrolls against the delta, so one notch down, -120, takes the position from 0 to
  // 120.
  box->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    box->VertScrollBar().SetPosition(box->VertScrollBar().Position() - delta);
    handled = true;
  };
  form->Show();
  QWheelEvent wheel(QPointF(10, 10), box->Widget()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(box->Widget(), &wheel);
  EXPECT_EQ(box->VertScrollBar().Position(), 120);
  // 120 - 120 gives 0, and the second step of -120 is held at 0.
  EXPECT_TRUE(box->UserWheel(120));
  EXPECT_TRUE(box->UserWheel(120));
  EXPECT_EQ(box->VertScrollBar().Position(), 0);  // clamped at the top
  box->VertScrollBar().SetPosition(5000);
  // The highest position is the range, 1000, less the visible client height.
  EXPECT_EQ(box->VertScrollBar().Position(), 1000 - box->ClientHeight());
}

// ----- masked edits --------------------------------------------------------------------------------

struct MaskCase {
  // A mask such as "###.##;1;_", in which each # is a digit position and the part after the last
  // ';' is the blank character.
  const char* mask;
  // The text handed to SetText.
  const char* given;
  // The expected EditText, with blanks shown as the mask's blank character.
  const char* edit_text;
  // The expected Text, with blanks shown as spaces.
  const char* text;
};

// Lets gtest name a failing case by its mask and input.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.mask << " <- \"" << c.given << "\""; }

class UiMaskEdit : public UiInput, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(UiMaskEdit, SetTextFitsTheMask) {
  const MaskCase& c = GetParam();
  auto* edit = new TMaskEdit(form.get(), "MaskEdit2");
  edit->SetEditMask(c.mask);
  edit->SetText(c.given);
  EXPECT_EQ(edit->EditText(), c.edit_text);
  EXPECT_EQ(edit->Text(), c.text);
  // On screen the blanks are spaces, as the field reads: "  7.35", not "__7.35".
  EXPECT_EQ(static_cast<QLineEdit*>(edit->Widget())->text().toStdString(), c.text);
}

// For example, "7.35" has one digit before '.', which is right-aligned into three places as
// "__7.35". "12" has no '.', so it ends before the literal as "_12.__". In "_67.849" the third
// decimal has no place and is dropped. Each case is named by its index.
INSTANTIATE_TEST_SUITE_P(
    Masks, UiMaskEdit,
    ::testing::Values(MaskCase{"###.##;1;_", "  6.00", "__6.00", "  6.00"},   // exact fit
                      MaskCase{"###.##;1;_", " 11.03", "_11.03", " 11.03"},
                      MaskCase{"###.##;1;_", "_67.849", "_67.84", " 67.84"},  // surplus dropped
                      MaskCase{"###.##;1;_", "7.35", "__7.35", "  7.35"},     // right-aligned before "."
                      MaskCase{"###.##;1;_", "67.84", "_67.84", " 67.84"},
                      MaskCase{"###.##;1;_", "12", "_12.__", " 12.  "},
                      MaskCase{"###.##;1;_", "", "___.__", "   .  "},
                      MaskCase{"#.###;1;_", "0.500", "0.500", "0.500"},
                      MaskCase{"#.###;1;_", "0.3", "0.3__", "0.3  "},
                      MaskCase{"######;1;_", "  1568", "__1568", "  1568"},
                      MaskCase{"######;1;_", "___261", "___261", "   261"},
                      MaskCase{"######;1;_", "261", "261___", "261   "},  // no literal: from the left
                      MaskCase{"######;1;_", "111111.11", "111111", "111111"},
                      MaskCase{"######;1;_", "12a4", "12_4__", "12 4  "}),  // a non-digit is a blank
    [](const ::testing::TestParamInfo<MaskCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(UiInput, MaskedEditTypingOverwritesSkipsLiteralsAndFiresOnChange) {
  auto* edit = new TMaskEdit(form.get(), "MaskEdit2");
  edit->SetEditMask("###.##;1;_");
  edit->SetText("  7.35");
  std::vector<std::string> changes;
  edit->OnChange = [&](TObject*) { changes.push_back(edit->EditText()); };
  form->Show();
  edit->SetFocus();
  edit->SetSelStart(0);
  // With the caret at 0, "1" fills the first blank ("1_7.35"). The refused x leaves the caret
  // where it is, and "2" fills the next place.
  EXPECT_TRUE(edit->UserType("1x2"));  // x is not a digit: refused, nothing moves
  EXPECT_EQ(edit->EditText(), "127.35");
  EXPECT_TRUE(edit->UserType("8"));
  EXPECT_EQ(edit->EditText(), "128.35");
  // The caret moved from position 3, the '.', to 4, so "9" replaces the "3".
  EXPECT_TRUE(edit->UserType("9"));  // the caret has skipped the literal
  EXPECT_EQ(edit->EditText(), "128.95");
  // Backspace blanks the position before the caret instead of closing the gap.
  EXPECT_TRUE(edit->UserKey(u'\b'));
  EXPECT_EQ(edit->EditText(), "128._5");
  EXPECT_EQ(edit->Text(), "128. 5");
  EXPECT_EQ(changes, (std::vector<std::string>{"1_7.35", "127.35", "128.35", "128.95", "128._5"}));
  // Position 6 is past the last place of a six-place mask.
  edit->SetSelStart(6);
  EXPECT_TRUE(edit->UserType("9"));  // no position left
  EXPECT_EQ(edit->EditText(), "128._5");
}

TEST_F(UiInput, MaskedEditShowsBlanksAsSpacesUnderRealKeys) {
  auto* edit = new TMaskEdit(form.get(), "MaskEdit4");
  edit->SetEditMask("######;1;_");
  edit->SetText("  1568");
  form->Show();
  edit->SetFocus();
  auto* le = static_cast<QLineEdit*>(edit->Widget());
  EXPECT_EQ(le->text(), QStringLiteral("  1568"));
  // Home and two Rights put the caret before the "1" at index 2.
  QTest::keyClick(le, Qt::Key_Home);
  QTest::keyClick(le, Qt::Key_Right);
  QTest::keyClick(le, Qt::Key_Right);
  QTest::keyClick(le, Qt::Key_Delete);  // blanks the "1"
  EXPECT_EQ(le->text(), QStringLiteral("   568"));
  EXPECT_EQ(edit->EditText(), "___568");
  QTest::keyClick(le, Qt::Key_Home);
  // "9" fills index 0, and the space leaves index 1 blank.
  QTest::keyClicks(le, QStringLiteral("9 "));  // a typed space is a blank like any other
  EXPECT_EQ(le->text(), QStringLiteral("9  568"));
  EXPECT_EQ(edit->EditText(), "9__568");
  EXPECT_EQ(edit->Text(), "9  568");
}

TEST_F(UiInput, MaskedEditRealPasteIsFittedToTheMask) {
  auto* edit = new TMaskEdit(form.get(), "MaskEdit4");
  edit->SetEditMask("######;1;_");
  edit->SetText("  1568");
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  auto* le = static_cast<QLineEdit*>(edit->Widget());
  // setText alone does not report an edit, so the textEdited signal is emitted by hand. Seven
  // digits into six places drop the last one, and OnChange fires once.
  le->setText(QStringLiteral("1234567"));
  emit le->textEdited(le->text());  // what Qt reports after a paste from its context menu
  EXPECT_EQ(edit->EditText(), "123456");
  EXPECT_EQ(changes, 1);
}

// ----- up-down spinners ----------------------------------------------------------------------------

TEST_F(UiInput, SpinnerStepsFromTheEditTextClampsAndReportsAfterTheEditsChange) {
  auto* edit = new TEdit(form.get(), "Edit1");
  auto* spin = new TUpDown(form.get(), "UpDown1");
  edit->SetText("5000");
  spin->SetAssociate(edit);
  spin->SetMin(500);
  spin->SetMax(50000);
  spin->SetIncrement(100);
  edit->OnChange = [&](TObject*) { log.events.push_back("change " + edit->Text()); };
  spin->OnClick = [&](TObject*, TUDBtnType b) {
    log.events.push_back(b == TUDBtnType::btNext ? "click up" : "click down");
  };
  form->Show();
  edit->SetFocus();
  edit->SelectAll();
  edit->UserType("2450");
  log.Clear();
  // The step starts from the typed 2450: 2450 + 100 = 2550. The edit's OnChange comes before the
  // spinner's OnClick.
  EXPECT_TRUE(spin->UserSpin(true));
  EXPECT_EQ(edit->Text(), "2550");  // from the typed text, no thousands separator
  EXPECT_EQ(log.events, (Events{"change 2550", "click up"}));

  edit->SetText("49990");
  // 49990 + 100 would be 50090, so it is held at the maximum, 50000.
  spin->UserSpin(true);
  EXPECT_EQ(edit->Text(), "50000");
  log.Clear();
  spin->UserSpin(true);  // at the maximum: no change, still the click
  EXPECT_EQ(edit->Text(), "50000");
  EXPECT_EQ(log.events, Events{"click up"});

  edit->SetText("520");
  // 520 - 100 = 420 is below the minimum, so both the text and the position become 500.
  spin->UserSpin(false);
  EXPECT_EQ(edit->Text(), "500");
  EXPECT_EQ(spin->Position(), 500);

  edit->SetText("");  // no number: the last position written
  // With no number in the edit, the step starts from the last position written, 500, giving 600.
  spin->UserSpin(true);
  EXPECT_EQ(edit->Text(), "600");

  edit->UserKeyDown(VK_UP);  // the arrow keys of the edit step too
  EXPECT_EQ(edit->Text(), "700");
}

TEST_F(UiInput, DisabledSpinnerDoesNothingAndAReadOnlyEditIsStillWritten) {
  auto* edit = new TEdit(form.get(), "Edit8");
  auto* spin = new TUpDown(form.get(), "UpDown8");
  edit->SetText("75");
  spin->SetAssociate(edit);
  spin->SetMin(60);
  spin->SetMax(99999);
  spin->SetIncrement(5);
  edit->SetReadOnly(true);
  form->Show();
  // The spinner still writes into a read-only edit: 75 + 5 = 80.
  EXPECT_TRUE(spin->UserSpin(true));
  EXPECT_EQ(edit->Text(), "80");
  spin->SetEnabled(false);
  // When disabled, UserSpin reports false, and the edit's up arrow does not step either.
  EXPECT_FALSE(spin->UserSpin(true));
  edit->SetFocus();
  edit->UserKeyDown(VK_UP);
  EXPECT_EQ(edit->Text(), "80");
  spin->SetEnabled(true);
  // 99998 + 5 is held at the maximum, 99999.
  edit->SetText("99998");
  spin->UserSpin(true);
  EXPECT_EQ(edit->Text(), "99999");
}

TEST_F(UiInput, AssociatingPlacesTheSpinnerAtTheEditsRightEdgeWithoutTouchingItsText) {
  auto* edit = new TEdit(form.get(), "Edit14");
  edit->SetBounds(100, 50, 60, 21);
  edit->SetText("3");
  auto* spin = new TUpDown(form.get(), "UpDown14");
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  spin->SetAssociate(edit);
  EXPECT_EQ(edit->Text(), "3");
  EXPECT_EQ(changes, 0);
  // The spinner takes its width out of the edit's original 60 pixels.
  EXPECT_EQ(edit->Width() + spin->Width(), 60);
  EXPECT_EQ(spin->Left(), edit->Left() + edit->Width());
  EXPECT_EQ(spin->Top(), 50);
}

}  // namespace
