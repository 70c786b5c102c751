// Disabled controls: real mouse and keyboard events from the toolkit reach a control only while it,
// every parent and its window are enabled; a disabled control is drawn with the toolkit's disabled
// colours whatever its font colour.
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/qt_bridge.h"
#include "tests/platform/ui_fixture.h"

namespace {

// A font colour given to every kind, so the look test has a known active colour to compare each
// palette against.
constexpr TColor kFontColour = RGBColor(0, 128, 255);

// One kind of control: how it is made, what real input is sent to it, and what a user could see
// change (its state and the handlers that ran).
struct ControlKind {
  // Shown in the SCOPED_TRACE, so a failure names the kind it came from.
  const char* name;
  // Builds the control under the given parent and wires its handlers into the log.
  std::function<TControl*(TControl* parent, EventLog& log)> make;
  // Sends real toolkit events, not setter calls, so each event goes through the toolkit's own
  // enabled checks.
  std::function<void(TControl* c)> input;
  // Returns the state a user could see, or an empty string for kinds that have none; Reaction
  // reports only a change in it.
  std::function<std::string(TControl* c)> state;
};

// A QPlainTextEdit takes mouse events on its viewport rather than on itself, so a click sent to
// the outer widget would not reach the text area.
QWidget* MouseTarget(TControl* c) {
  if (auto* te = qobject_cast<QPlainTextEdit*>(c->Widget())) return te->viewport();
  return c->Widget();
}

// Point (4, 4) is inside the 200x60 bounds that Make gives every control.
void Click(TControl* c) { QTest::mouseClick(MouseTarget(c), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4)); }

// Sends both a mouse click and a Space key, so a disabled button must ignore both the mouse path
// and the keyboard path.
void ClickAndSpace(TControl* c) {
  Click(c);
  QTest::keyClick(c->Widget(), Qt::Key_Space);
}

// The typed "7" changes Text(), so the state check catches input even where no handler would run.
void ClickAndType(TControl* c) {
  Click(c);
  QTest::keyClicks(c->Widget(), "7");
}

// The wheel event is built by hand and delivered at the widget's centre; an angle delta of -120 is
// one standard notch downward in Qt's units.
void Wheel(TControl* c) {
  QWidget* w = c->Widget();
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(w, &e);
}

template <class T>
T* Logged(T* c, EventLog& log) {
  // Handlers capture the log by reference; the log is the test's member, so it outlives every
  // control made during that test.
  c->OnMouseDown = [&log](TObject*, TMouseButton, TShiftState, int, int) { log.events.push_back("down"); };
  c->OnKeyDown = [&log](TObject*, std::uint16_t&, TShiftState) { log.events.push_back("key"); };
  c->OnClick = log.Note("click");
  c->Font().SetColor(kFontColour);
  return c;
}

// Joins the events with a trailing ";" each, so {"down", "click"} gives "down;click;" and an empty
// log gives "".
std::string Seen(const EventLog& log) {
  std::string out;
  for (const auto& e : log.events) out += e + ";";
  return out;
}

// The order matters: ADisabledLabelIsDrawnDifferently takes entry 10 as the TLabel and asserts
// that it is.
const ControlKind kKinds[] = {
    {"TButton", [](TControl* p, EventLog& l) { return Logged(new TButton(p, "Button1"), l); }, ClickAndSpace,
     [](TControl*) { return std::string(); }},
    {"TBitBtn", [](TControl* p, EventLog& l) { return Logged(new TBitBtn(p, "BitBtn1"), l); }, ClickAndSpace,
     [](TControl*) { return std::string(); }},
    {"TCheckBox", [](TControl* p, EventLog& l) { return Logged(new TCheckBox(p, "CheckBox1"), l); }, Click,
     [](TControl* c) { return std::to_string(static_cast<TCheckBox*>(c)->Checked()); }},
    {"TRadioButton", [](TControl* p, EventLog& l) { return Logged(new TRadioButton(p, "RadioButton1"), l); },
     Click, [](TControl* c) { return std::to_string(static_cast<TRadioButton*>(c)->Checked()); }},
    {"TSpeedButton",
     [](TControl* p, EventLog& l) {
       auto* b = Logged(new TSpeedButton(p, "SpeedButton1"), l);
       // Grouped so that a click can leave it down; an ungrouped speed button never stays down
       // (see the events test), so Down would never change.
       b->SetGroupIndex(1);
       return b;
     },
     Click, [](TControl* c) { return std::to_string(static_cast<TSpeedButton*>(c)->Down()); }},
    {"TEdit",
     [](TControl* p, EventLog& l) {
       auto* e = Logged(new TEdit(p, "Edit1"), l);
       e->OnChange = l.Note("change");
       return e;
     },
     ClickAndType, [](TControl* c) { return static_cast<TEdit*>(c)->Text(); }},
    {"TMaskEdit",
     [](TControl* p, EventLog& l) {
       auto* e = Logged(new TMaskEdit(p, "MaskEdit1"), l);
       e->SetEditMask("######;1;_");
       e->OnChange = l.Note("change");
       return e;
     },
     ClickAndType, [](TControl* c) { return static_cast<TMaskEdit*>(c)->Text(); }},
    {"TUpDown",
     [](TControl* p, EventLog& l) {
       // The spinner changes the text of its associate edit, which starts at "5". Logged is not
       // used here because this OnClick takes a TUDBtnType, and no key handler is set.
       auto* edit = new TEdit(p, "Edit2");
       edit->SetText("5");
       auto* spin = new TUpDown(p, "UpDown1");
       spin->SetAssociate(edit);
       spin->OnMouseDown = [&l](TObject*, TMouseButton, TShiftState, int, int) { l.events.push_back("down"); };
       spin->OnClick = [&l](TObject*, TUDBtnType) { l.events.push_back("spin"); };
       spin->Font().SetColor(kFontColour);
       return spin;
     },
     Click, [](TControl* c) { return static_cast<TUpDown*>(c)->Associate()->Text(); }},
    {"TComboBox",
     [](TControl* p, EventLog& l) {
       auto* box = Logged(new TComboBox(p, "ComboBox1"), l);
       // Starting at index 0 with three items, Key_Down moves the index to 1, so the state reads
       // "0" then "1".
       box->Items().Assign({"18", "21", "24"});
       box->SetItemIndex(0);
       box->OnChange = l.Note("change");
       return box;
     },
     [](TControl* c) {
       Click(c);
       QTest::keyClick(c->Widget(), Qt::Key_Down);
     },
     [](TControl* c) { return std::to_string(static_cast<TComboBox*>(c)->ItemIndex()); }},
    {"TMemo",
     [](TControl* p, EventLog& l) {
       auto* memo = Logged(new TMemo(p, "Memo1"), l);
       memo->OnChange = l.Note("change");
       return memo;
     },
     ClickAndType, [](TControl* c) { return static_cast<TMemo*>(c)->Text(); }},
    {"TLabel",
     [](TControl* p, EventLog& l) {
       auto* label = Logged(new TLabel(p, "Label1"), l);
       // A non-empty caption gives the label something to draw, which the drawing test needs.
       label->SetCaption("本プログラムのご利用について");
       return label;
     },
     Click, [](TControl*) { return std::string(); }},
    {"TPanel", [](TControl* p, EventLog& l) { return Logged(new TPanel(p, "Panel9"), l); }, Click,
     [](TControl*) { return std::string(); }},
    {"TImage", [](TControl* p, EventLog& l) { return Logged(new TImage(p, "Image1"), l); }, Click,
     [](TControl*) { return std::string(); }},
    {"TShape", [](TControl* p, EventLog& l) { return Logged(new TShape(p, "Shape1"), l); }, Click,
     [](TControl*) { return std::string(); }},
    {"TScrollBox",
     [](TControl* p, EventLog& l) {
       auto* box = Logged(new TScrollBox(p, "ScrollBox1"), l);
       // Without this handler a wheel notch on the box would leave no trace, because the box has
       // no state string.
       box->OnMouseWheel = [&l](TObject*, TShiftState, int, TPoint, bool&) { l.events.push_back("wheel"); };
       return box;
     },
     [](TControl* c) {
       Click(c);
       Wheel(c);
     },
     [](TControl*) { return std::string(); }},
};

class UiDisabledInput : public UiTest {
 protected:
  // A shown window with a panel holding the control under test.
  struct Fixture {
    // The form is destroyed along with the Fixture, at the end of each loop pass, so every kind
    // starts from a new window.
    std::unique_ptr<PlainForm> form = std::make_unique<PlainForm>();
    TPanel* holder = nullptr;
    TControl* control = nullptr;
  };
  // The holder sits at (10, 10) with size 300x200 and the control at (20, 20) inside it. The
  // window is shown only after the bounds are set, so real events reach widgets at their final
  // place.
  Fixture Make(const ControlKind& kind) {
    Fixture f;
    f.holder = new TPanel(f.form.get(), "Holder");
    f.holder->SetBounds(10, 10, 300, 200);
    f.control = kind.make(f.holder, log);
    f.control->SetBounds(20, 20, 200, 60);
    f.form->Show();
    return f;
  }
  // What a user sees change when the input is sent.
  std::string Reaction(const ControlKind& kind, TControl* c) {
    // The log is cleared first, so only events caused by this input are counted. A checkbox might
    // give "state 0->1;down;click;". An empty result means nothing visible happened.
    log.Clear();
    const std::string before = kind.state(c);
    kind.input(c);
    const std::string after = kind.state(c);
    return (before == after ? std::string() : "state " + before + "->" + after + ";") + Seen(log);
  }
};

// Only one level is disabled at a time, and it is enabled again before the next level is tried.
// The last check proves that disabling left no lasting effect.
TEST_F(UiDisabledInput, EveryKindTakesRealInputOnlyWhileItAndItsParentsAreEnabled) {
  for (const ControlKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Fixture f = Make(kind);
    // This baseline shows the input can reach the control, so the later empty results come from
    // the disabled state and not from input that never arrives.
    EXPECT_NE(Reaction(kind, f.control), "") << "an enabled control reacts to the same input";

    f.control->SetEnabled(false);
    EXPECT_EQ(Reaction(kind, f.control), "") << "disabled itself";
    f.control->SetEnabled(true);

    f.holder->SetEnabled(false);
    EXPECT_EQ(Reaction(kind, f.control), "") << "on a disabled parent";
    f.holder->SetEnabled(true);

    f.form->SetEnabled(false);
    EXPECT_EQ(Reaction(kind, f.control), "") << "on a disabled window";
    f.form->SetEnabled(true);

    EXPECT_NE(Reaction(kind, f.control), "") << "enabled again";
  }
}

TEST_F(UiDisabledInput, EveryKindLooksDisabledWhateverItsFontColour) {
  const QColor font = QCol(kFontColour);
  for (const ControlKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Fixture f = Make(kind);
    QWidget* w = f.control->Widget();
    // The font colour must appear only in the Active group of each text role, so the toolkit's own
    // Disabled colours stay in place.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      EXPECT_EQ(w->palette().color(QPalette::Active, role), font) << role;
      EXPECT_NE(w->palette().color(QPalette::Disabled, role), font) << role;
    }
    // Disabling a parent disables its child widgets in Qt, so the control is then drawn from the
    // Disabled palette group.
    f.holder->SetEnabled(false);
    EXPECT_FALSE(w->isEnabled()) << "the toolkit draws it in its disabled state";
  }
}

TEST_F(UiDisabledInput, ADisabledLabelIsDrawnDifferently) {
  // Make runs before the name check, but the assert still stops the test before any image is
  // compared.
  Fixture f = Make(kKinds[10]);
  ASSERT_STREQ(kKinds[10].name, "TLabel");
  // grab() renders the widget off screen into a pixmap, so the two images can be compared pixel by
  // pixel.
  const QImage enabled = f.control->Widget()->grab().toImage();
  f.control->SetEnabled(false);
  const QImage disabled = f.control->Widget()->grab().toImage();
  EXPECT_NE(enabled, disabled);
}

TEST_F(UiDisabledInput, DisablingDuringAPressLosesTheClick) {
  auto* form = new PlainForm();
  std::unique_ptr<PlainForm> owner(form);
  auto* button = new TButton(form, "Button1");
  button->OnClick = log.Note("click");
  form->Show();
  // The press lands while the button is enabled, and the release lands while it is disabled. A
  // second release after re-enabling has no press to pair with, so neither release may produce a
  // click.
  QTest::mousePress(button->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
  button->SetEnabled(false);
  QTest::mouseRelease(button->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
  button->SetEnabled(true);
  QTest::mouseRelease(button->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
  EXPECT_TRUE(log.events.empty());
  // A full click afterwards proves the button works again and that no stale press was kept.
  QTest::mouseClick(button->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
  EXPECT_EQ(log.events, Events{"click"});
}

}  // namespace
