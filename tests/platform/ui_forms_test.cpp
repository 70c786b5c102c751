// Windows: outer geometry, placement on first show, show/close/modal life, modal results of buttons.
#include <QWidget>
#include <memory>

#include "platform/controls.h"
#include "tests/platform/ui_fixture.h"

namespace {

// Tests here may make a form the main form or close the program; the teardown undoes both before
// the base teardown, so each test starts with no main form and not terminated.
class UiForms : public UiTest {
 protected:
  void TearDown() override {
    // The forms these tests make main live on the test's stack and are already destroyed here, so
    // the application's pointer to them is dropped first.
    Application->SetMainForm(nullptr);
    Application->ClearTerminated();
    UiTest::TearDown();
  }
};

// Height and Width are the outer window whatever the platform draws; the client area is inside.
TEST_F(UiForms, HeightIsTheOuterHeight) {
  PlainForm main("Form1");
  main.SetClientSize(789, 592);
  // A client area of 789 by 592 gives an outer window of 805 by 631, which is 16 wider and 39
  // taller for the frame and title bar.
  EXPECT_EQ(main.Width(), 789 + 16);
  EXPECT_EQ(main.Height(), 631);
  main.SetHeight(448);
  EXPECT_EQ(main.Height(), 448);
  // The 39 pixels of frame and title stay outside, so an outer height of 448 leaves a client
  // height of 409.
  EXPECT_EQ(main.ClientHeight(), 448 - 39);
  EXPECT_EQ(main.ClientWidth(), 789);
  // The Qt widget stands for the client area, so its height is the client height, not the outer
  // one.
  EXPECT_EQ(main.Widget()->height(), 448 - 39);

  PlainForm popup("Form5");
  // With no border there is no frame or title, so the outer size equals the client size.
  popup.SetBorderStyle(TBorderStyle::bsNone);
  popup.SetClientSize(192, 73);
  EXPECT_EQ(popup.Height(), 73);
  EXPECT_EQ(popup.Width(), 192);

  PlainForm sheet("Form3");
  sheet.SetClientSize(589, 679);
  // A main menu adds 20 more pixels above the client area, giving 679 + 39 + 20 = 738 outer, while
  // the client height stays 679.
  new TMainMenu(&sheet, "MainMenu1");  // the form owns its menu
  EXPECT_EQ(sheet.ClientHeight(), 679);
  EXPECT_EQ(sheet.Height(), 679 + 39 + 20);
}

TEST_F(UiForms, AlignedChildrenFollowTheClientArea) {
  PlainForm form("Form5");
  auto* panel = new TPanel(&form, "Panel1");
  auto* status = new TStatusBar(&form, "StatusBar1");
  panel->SetAlign(TAlign::alClient);
  // The panel was aligned before any client size was set; setting the size lays the aligned
  // children out.
  form.SetClientSize(192, 73);
  // The status bar docks at the bottom at its own height, and the client-aligned panel takes what
  // is left above it.
  EXPECT_EQ(status->Top(), 73 - status->Height());
  EXPECT_EQ(status->Width(), 192);
  EXPECT_EQ(panel->Width(), 192);
  EXPECT_EQ(panel->Height(), 73 - status->Height());
  // Each later resize runs the layout again.
  form.SetClientSize(300, 100);
  EXPECT_EQ(panel->Height(), 100 - status->Height());
}

// The screen size is settable, and centring uses the outer size on the first show.
TEST_F(UiForms, ScreenCentreOnFirstShowUnlessCodePlacedTheWindow) {
  Screen->SetSize(1024, 768);
  PlainForm centred("Form3");
  centred.SetClientSize(589, 679);
  centred.SetPosition(TPosition::poScreenCenter);
  centred.Show();
  // The outer size is used: 805 wide gives (1024 - 805) / 2 = 109.
  EXPECT_EQ(centred.Left(), (1024 - centred.Width()) / 2);
  EXPECT_EQ(centred.Top(), (768 - centred.Height()) / 2);
  centred.SetTop(5);
  centred.Hide();
  centred.Show();  // only the first show places it
  EXPECT_EQ(centred.Top(), 5);

  PlainForm moved("Form1");
  moved.SetClientSize(789, 592);
  moved.SetPosition(TPosition::poScreenCenter);
  // Setting the bounds in code before the first show stops the centring. With an outer width of
  // 805 the left edge stays at 1024 - 805 - 5 = 214.
  moved.SetBounds(Screen->Width() - moved.Width() - 5, 5, moved.Width(), moved.Height());
  moved.Show();
  EXPECT_EQ(moved.Left(), 1024 - moved.Width() - 5);
  EXPECT_EQ(moved.Top(), 5);
}

TEST_F(UiForms, MainFormCentrePlacesOnTheMainWindow) {
  PlainForm main("Form1");
  main.SetBounds(100, 50, 805, 631);
  Application->SetMainForm(&main);
  PlainForm notice("Form8");
  notice.SetClientSize(397, 353);
  notice.SetPosition(TPosition::poMainFormCenter);
  notice.Show();
  // The outer size is 413 by 392, so the form lands at 100 + (805 - 413) / 2 = 296 and 50 + (631 -
  // 392) / 2 = 169.
  EXPECT_EQ(notice.Left(), 100 + (805 - notice.Width()) / 2);
  EXPECT_EQ(notice.Top(), 50 + (631 - notice.Height()) / 2);
}

TEST_F(UiForms, ShowFiresOnShowOnEveryShowAndVisibleIsTheFormsOwnFlag) {
  PlainForm owner("Form1");
  // Showing a form that has an owner leaves the owner hidden.
  PlainForm figure("Taika1", &owner);
  int shows = 0;
  figure.OnShow = [&](TObject*) { ++shows; };
  figure.Show();
  figure.Show();  // already shown
  figure.Hide();
  figure.Show();
  EXPECT_EQ(shows, 2);
  EXPECT_TRUE(figure.Visible());
  EXPECT_FALSE(owner.Visible());
}

TEST_F(UiForms, CloseAsksCloseQueryThenHidesOrEndsTheProgram) {
  PlainForm main("Form1");
  PlainForm help("Form4");
  Application->SetMainForm(&main);
  bool allow = false;
  // While allow is false the query refuses, and the whole close is abandoned.
  main.OnCloseQuery = [&](TObject*, bool& can) { can = allow; };
  main.Show();
  help.Show();
  main.Close();
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(main.Visible());
  // A form that is not the main form is only hidden by Close.
  help.Close();
  EXPECT_FALSE(help.Visible());
  EXPECT_FALSE(Application->Terminated());
  allow = true;
  // Closing the main form once the query allows it ends the program.
  main.Close();
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(UiForms, CloseBoxExistsOnlyWithASystemMenu) {
  PlainForm settings("Form7");
  // With no border icons there is no system menu, so a user close does nothing and OnClose is not
  // fired.
  settings.SetBorderIcons(0);
  int closes = 0;
  settings.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  settings.Show();
  EXPECT_FALSE(settings.HasCloseBox());
  EXPECT_FALSE(settings.UserClose());
  EXPECT_TRUE(settings.Visible());
  // Once a system menu is set, a user close takes the normal close path: OnClose fires once and
  // the form hides.
  settings.SetBorderIcons(biSystemMenu);
  EXPECT_TRUE(settings.UserClose());
  EXPECT_FALSE(settings.Visible());
  EXPECT_EQ(closes, 1);
}

// A button's result reaches its form before its click handler runs, also on a window that is not modal.
TEST_F(UiForms, ButtonResultIsStoredBeforeItsClickOnANonModalWindow) {
  PlainForm settings("Form7");
  auto* ok = new TBitBtn(&settings, "BitBtn2");
  auto* cancel = new TBitBtn(&settings, "BitBtn1");
  ok->SetModalResult(mrOk);
  cancel->SetModalResult(mrCancel);
  std::vector<TModalResult> seen;
  // The handler reads the form's result at click time, which shows the button stored it before its
  // click handler ran.
  const auto record = [&](TObject*) { seen.push_back(settings.ModalResult()); };
  ok->OnClick = record;
  cancel->OnClick = record;
  settings.Show();
  ok->UserClick();
  cancel->UserClick();
  EXPECT_EQ(seen, (std::vector<TModalResult>{mrOk, mrCancel}));
  EXPECT_TRUE(settings.Visible());  // a non-modal window stays up
}

TEST_F(UiForms, ShowModalRunsTheScriptedActionAndReturnsTheResult) {
  PlainForm panel("FormTK");
  auto* ok = new TBitBtn(&panel, "BitBtn1");
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  int shows = 0;
  panel.OnShow = [&](TObject*) { ++shows; };
  // The scripted action runs while ShowModal's loop is up, with the form shown and modal.
  script->modalActions.push_back([&](TForm& f) {
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.Modal());
    // Return presses the default button, whose mrOk ends the modal loop.
    f.UserFormKey(VK_RETURN);  // the default button
  });
  EXPECT_EQ(panel.ShowModal(), mrOk);
  EXPECT_FALSE(panel.Visible());
  // The first call used up the one scripted action.
  EXPECT_EQ(panel.ShowModal(), mrCancel);  // nothing scripted: closed as by Escape
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(script->modalForms, (std::vector<std::string>{"FormTK", "FormTK"}));
}

TEST_F(UiForms, ModalCloseActionFreeReleasesTheWindowLater) {
  // Made on the heap because caFree makes the program release the form itself.
  auto* notice = new PlainForm("Form8");
  auto* button = new TBitBtn(notice, "BitBtn1");
  // This close sets no modal result, so ShowModal returns mrCancel.
  button->OnClick = [notice](TObject*) { notice->Close(); };
  notice->OnClose = [](TObject*, TCloseAction& action) { action = TCloseAction::caFree; };
  bool destroyed = false;
  notice->OnDestroy = [&](TObject*) { destroyed = true; };
  script->modalActions.push_back([button](TForm&) { button->UserClick(); });
  EXPECT_EQ(notice->ShowModal(), mrCancel);
  // The release is deferred: ShowModal has returned and the form still exists.
  EXPECT_FALSE(destroyed);
  // Handling the pending messages carries out the deferred release, which fires OnDestroy.
  Application->ProcessMessages();
  EXPECT_TRUE(destroyed);
}

TEST_F(UiForms, ShowModalOnAVisibleWindowRaises) {
  PlainForm form("Form8");
  form.Show();
  EXPECT_THROW(form.ShowModal(), std::logic_error);
}

TEST_F(UiForms, ControlsCarryTheirNamesAsQtObjectNames) {
  PlainForm form("Form1");
  auto* panel = new TPanel(&form, "Panel8");
  auto* edit = new TEdit(panel, "Edit14");
  EXPECT_EQ(form.Widget()->objectName().toStdString(), "Form1");
  EXPECT_EQ(form.Widget()->findChild<QWidget*>("Edit14"), edit->Widget());
  EXPECT_EQ(edit->Widget()->parentWidget(), panel->Widget());
  // The edit was made with the panel, yet its owner is the form, while the panel is its parent.
  EXPECT_EQ(edit->Owner(), &form);
  EXPECT_EQ(edit->Parent(), panel);
}

TEST_F(UiForms, FontsFollowTheParentUntilSetAndColoursStayOwn) {
  PlainForm form("Form1");
  form.Font().SetName("ＭＳ ゴシック");
  form.Font().SetColor(RGBColor(42, 48, 88));
  auto* radio = new TRadioButton(&form, "RadioButton1");
  auto* label = new TLabel(&form, "Label1");
  EXPECT_EQ(radio->Font().Name(), "ＭＳ ゴシック");
  radio->Font().SetColor(RGBColor(0, 128, 255));
  radio->Font().SetBold(true);
  // Set after the radio button's font was changed, so only the label, which still follows its
  // parent, picks this up.
  form.Font().SetHeight(-13);
  EXPECT_EQ(label->Font().Height(), -13);
  // A negative height is a character height in pixels; 13 pixels reads back as a size of 10 here.
  EXPECT_EQ(label->Font().Size(), 10);
  // The radio button kept the height it had when its font became its own, so the later -13 does
  // not reach it.
  EXPECT_EQ(radio->Font().Height(), -12);  // its own font since it was set
  EXPECT_EQ(radio->Font().Color(), RGBColor(0, 128, 255));
  EXPECT_TRUE(radio->Widget()->font().bold());
  // A font colour reaches the widget through its palette's window-text colour.
  EXPECT_EQ(radio->Widget()->palette().color(QPalette::WindowText), QColor(0, 128, 255));
}

}  // namespace
