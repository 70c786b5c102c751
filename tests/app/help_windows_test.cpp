// The help window and its pages, the overview with its two links, the fire figure windows, and how a
// missing or damaged support file is met.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>
#include <functional>
#include <string>
#include <vector>

#include "app/data_commands.h"
#include "app/fire_figure_windows.h"
#include "app/globals.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/overview_window.h"
#include "engine/shared_state.h"
#include "help_fixture.h"
#include "platform/os.h"

namespace {

using kztest::FigureColours;
using kztest::HelpProgramTest;
using kztest::kWindowBackground;
using kztest::PixelAt;
using kztest::RealClick;
using kztest::RealKey;
using kztest::RealPress;

TColor Colour(const std::string& file) { return FigureColours().at(file); }

int HelpPageOfFile(const std::string& file) {
  for (int page = 0; page <= 8; ++page)
    if (file == "KZ_tag" + std::to_string(page) + ".emf") return page;
  return -1;
}

// The help page painted in the window, told by its colour (pages 7 and 8 share a caption).
int PaintedHelpPage() {
  const TColor shown = PixelAt(Form4->Image1, 200, 100);
  for (int page = 0; page <= 8; ++page)
    if (shown == Colour("KZ_tag" + std::to_string(page) + ".emf")) return page;
  return -1;
}

// The help page in the window: the one painted while it shows; a hidden window paints nothing, so
// there the page it holds for its next show.
int ShownHelpPage() { return Form4->Visible() ? PaintedHelpPage() : HelpPageOfFile(Form4->PageFile()); }

// A neutral page between two cases, so that each case has to paint its own.
void PaintMarkerPage() { ASSERT_TRUE(Form4->PaintPage("KZ_tag0.emf", "-", 265, 303, 229)); }

// ---------------------------------------------------------------------------------------------------
// Help pages.

using HelpPages = HelpProgramTest;

// Every input of the hook table paints its page, driven by real mouse and key events; the help window
// stays hidden while HELP is off.
TEST_F(HelpPages, EveryHookPaintsItsPage) {
  StartAsUsual();
  TForm1& f = *Form1;
  ASSERT_TRUE(f.CheckBox1->Checked());
  ASSERT_FALSE(f.CheckBox3->Checked());
  f.Edit5->SetText("8000");  // offers the creep choice
  ASSERT_TRUE(f.RadioButton14->IsEffectivelyEnabled());

  // Leaving a list: it takes the focus by a key, and a press on the span field takes it away.
  const auto leave = [&](TComboBox* box) {
    return [&f, box] {
      ASSERT_TRUE(box->UserFocus());
      PaintMarkerPage();
      RealPress(f.Edit1);
      ASSERT_TRUE(f.Edit1->Focused());
    };
  };
  // A choice in a list by the arrow keys (the list has the focus first).
  const auto choose = [](TComboBox* box, int key) {
    return [box, key] {
      ASSERT_TRUE(box->UserFocus());
      PaintMarkerPage();
      RealKey(box, key);
    };
  };
  const auto press = [](TControl* c) { return [c] { RealPress(c); }; };
  const auto click = [](TControl* c) { return [c] { RealClick(c); }; };

  struct Case {
    const char* what;
    std::function<void()> act;
    int page;
  };
  auto run = [&](const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      PaintMarkerPage();
      c.act();
      EXPECT_EQ(ShownHelpPage(), c.page);
    }
  };

  const std::vector<Case> rigid_floor = {
      {"press RadioButton1", press(f.RadioButton1), 1},
      {"press RadioButton3", press(f.RadioButton3), 1},
      {"press Edit99", press(f.Edit99), 1},
      {"leave ComboBox4", leave(f.ComboBox4), 1},
      {"leave ComboBox7", leave(f.ComboBox7), 1},
      {"choose in ComboBox7", choose(f.ComboBox7, Qt::Key_Down), 1},
      {"choose in ComboBox4", choose(f.ComboBox4, Qt::Key_Down), 1},
      {"press SpeedButton1", press(f.SpeedButton1), 2},
      {"press SpeedButton2", press(f.SpeedButton2), 2},
      {"press SpeedButton3", press(f.SpeedButton3), 2},
      {"press RadioButton5", press(f.RadioButton5), 2},
      {"press RadioButton6", press(f.RadioButton6), 2},
      {"click Edit1", click(f.Edit1), 3},
      {"click Edit2", click(f.Edit2), 3},
      {"click Edit7", click(f.Edit7), 3},
      {"click UpDown1", click(f.UpDown1), 3},
      {"click UpDown2", click(f.UpDown2), 3},
      {"click UpDown7", click(f.UpDown7), 3},
      {"press SpeedButton4", press(f.SpeedButton4), 4},
      {"press SpeedButton5", press(f.SpeedButton5), 4},
      {"press SpeedButton6", press(f.SpeedButton6), 4},
      {"press RadioButton18", press(f.RadioButton18), 4},
      {"press RadioButton19", press(f.RadioButton19), 4},
      {"click Edit3", click(f.Edit3), 4},
      {"click UpDown3", click(f.UpDown3), 4},
      {"leave ComboBox1", leave(f.ComboBox1), 4},
      {"choose in ComboBox1", choose(f.ComboBox1, Qt::Key_Down), 4},
      {"press RadioButton7", press(f.RadioButton7), 5},
      {"press RadioButton8", press(f.RadioButton8), 5},
      {"press RadioButton14", press(f.RadioButton14), 5},
      {"press RadioButton15", press(f.RadioButton15), 5},
      {"click Edit4", click(f.Edit4), 5},
      {"click Edit5", click(f.Edit5), 5},
      {"click Edit6", click(f.Edit6), 5},
      {"click UpDown5", click(f.UpDown5), 5},
      {"click UpDown6", click(f.UpDown6), 5},
      {"choose in ComboBox2", choose(f.ComboBox2, Qt::Key_Up), 5},
      {"press RadioButton9", press(f.RadioButton9), 6},
      {"press RadioButton10", press(f.RadioButton10), 6},
      {"press RadioButton11", press(f.RadioButton11), 6},
      {"press RadioButton12", press(f.RadioButton12), 6},
      {"press RadioButton13", press(f.RadioButton13), 6},
      {"press CheckBox1", press(f.CheckBox1), 7},
      {"press MaskEdit1", press(f.MaskEdit1), 7},
      {"click Edit9", click(f.Edit9), 7},
      {"click Edit10", click(f.Edit10), 7},
      {"click Edit11", click(f.Edit11), 7},
      {"click Edit12", click(f.Edit12), 7},
      {"click Edit13", click(f.Edit13), 7},
      {"click UpDown9", click(f.UpDown9), 7},
      {"click UpDown10", click(f.UpDown10), 7},
      {"click UpDown11", click(f.UpDown11), 7},
      {"click UpDown12", click(f.UpDown12), 7},
      // UpDown13 and UpDown18 stay disabled (the fixed pitch of 200 mm): no click reaches them.
      // Connection and studs follow the mode: rigid floor.
      {"press CheckBox2", press(f.CheckBox2), 7},
      {"press RadioButton16", press(f.RadioButton16), 7},
      {"press RadioButton17", press(f.RadioButton17), 7},
      {"press MaskEdit2", press(f.MaskEdit2), 7},
      {"click Edit8", click(f.Edit8), 7},
      {"click UpDown8", click(f.UpDown8), 7},
      {"choose in ComboBox6", choose(f.ComboBox6, Qt::Key_Down), 7},
      {"leave ComboBox6", leave(f.ComboBox6), 7},
  };
  run(rigid_floor);
  EXPECT_FALSE(Form4->Visible()) << "pages are painted while HELP is off";

  const std::vector<Case> shear_value = {
      {"check CheckBox3", click(f.CheckBox3), 8},
      {"press Edit14", press(f.Edit14), 8},
      {"press Edit19", press(f.Edit19), 8},
      {"click Edit14", click(f.Edit14), 8},
      {"click Edit15", click(f.Edit15), 8},
      {"click Edit16", click(f.Edit16), 8},
      {"click Edit17", click(f.Edit17), 8},
      {"click Edit18", click(f.Edit18), 8},
      {"click Edit19", click(f.Edit19), 8},
      {"click UpDown14", click(f.UpDown14), 8},
      {"click UpDown15", click(f.UpDown15), 8},
      {"click UpDown16", click(f.UpDown16), 8},
      {"click UpDown17", click(f.UpDown17), 8},
      {"click UpDown19", click(f.UpDown19), 8},
      {"click MaskEdit4", click(f.MaskEdit4), 8},
      {"press MaskEdit4", press(f.MaskEdit4), 8},
      // Connection and studs follow the mode: shear value.
      {"press CheckBox2", press(f.CheckBox2), 8},
      {"press RadioButton17", press(f.RadioButton17), 8},
      {"press MaskEdit2", press(f.MaskEdit2), 8},
      {"click Edit8", click(f.Edit8), 8},
      {"click UpDown8", click(f.UpDown8), 8},
  };
  run(shear_value);
  ASSERT_TRUE(f.CheckBox3->Checked());

  // The diameter list of the 75-mm deck, then the connection list (which leaves studs last).
  RealClick(f.RadioButton3);
  ASSERT_TRUE(f.ComboBox3->Showing());
  const std::vector<Case> lists = {
      {"choose in ComboBox3", choose(f.ComboBox3, Qt::Key_Down), 8},
      {"leave ComboBox3", leave(f.ComboBox3), 8},
      {"drop down ComboBox5",
       [&] {
         RealClick(f.ComboBox5);
         static_cast<QComboBox*>(f.ComboBox5->Widget())->hidePopup();
       },
       8},
      {"choose in ComboBox5", choose(f.ComboBox5, Qt::Key_Down), 8},
      {"uncheck CheckBox3", click(f.CheckBox3), 7},
      {"choose in ComboBox5 again", choose(f.ComboBox5, Qt::Key_Up), 7},
      {"check CheckBox3 again", click(f.CheckBox3), 8},
      // Last: the stiffness-ratio button leads away from the main window.
      {"click BitBtn9", click(f.BitBtn9), 8},
  };
  run(lists);
}

// HELP on after a click into the concrete thickness: the thickness page with its caption, shown; the
// next page painted takes the focus, the ones after it do not; the close box resets the button.
TEST_F(HelpPages, HelpOnShowsThePageOfTheLastInputAndTheCloseBoxResetsTheButton) {
  StartAsUsual();
  TForm1& f = *Form1;
  EXPECT_EQ(Form4->Caption(), "選択項目のヘルプ表示");
  EXPECT_EQ(ShownHelpPage(), 0) << "the start page";
  EXPECT_EQ(f.BitBtn6->Caption(), "HELP ON");

  RealClick(f.Edit3);
  EXPECT_FALSE(Form4->Visible());
  RealClick(f.BitBtn6);
  EXPECT_TRUE(Form4->Visible());
  EXPECT_EQ(f.BitBtn6->Caption(), "HELP OFF");
  EXPECT_EQ(Form4->Caption(), "コンクリート");
  EXPECT_EQ(ShownHelpPage(), 4);
  EXPECT_EQ(Form4->Height(), 600);
  EXPECT_EQ(Form4->ScrollBox1->VertScrollBar().Range(), 715);
  // The figure is 710 px high on the background.
  EXPECT_EQ(PixelAt(Form4->Image1, 200, 700), Colour("KZ_tag4.emf"));
  EXPECT_EQ(PixelAt(Form4->Image1, 200, 720), kWindowBackground);
  EXPECT_EQ(HelpJustOpened, 1);

  RealClick(f.Edit1);
  EXPECT_EQ(Form4->Caption(), "ス  パ  ン");
  EXPECT_EQ(HelpJustOpened, 0) << "the first page after HELP on took the focus";
  RealClick(f.Edit5);
  EXPECT_EQ(Form4->Caption(), "荷　 　重");
  EXPECT_EQ(HelpJustOpened, 0);

  // The window's own close box.
  Form4->Widget()->close();
  EXPECT_FALSE(Form4->Visible());
  EXPECT_EQ(f.BitBtn6->Caption(), "HELP ON");
  RealClick(f.BitBtn6);
  EXPECT_TRUE(Form4->Visible());
  EXPECT_EQ(Form4->Caption(), "荷　 　重") << "the page stays while the window is closed";
  RealClick(f.BitBtn6);
  EXPECT_FALSE(Form4->Visible());
  EXPECT_EQ(f.BitBtn6->Caption(), "HELP ON");
  EXPECT_EQ(HelpJustOpened, 0);
  EXPECT_TRUE(Application->Script().messages.empty());
}

// A hidden help window only keeps the page asked for: its picture is painted when it shows, and while
// it shows every new page is painted at once.
TEST_F(HelpPages, HiddenWindowPaintsNothingUntilItShows) {
  StartAsUsual();
  TForm1& f = *Form1;
  const TColor unpainted = PixelAt(Form4->Image1, 200, 100);
  RealClick(f.Edit3);
  RealClick(f.Edit1);
  EXPECT_EQ(PixelAt(Form4->Image1, 200, 100), unpainted);
  EXPECT_EQ(HelpPageOfFile(Form4->PageFile()), 3);

  RealClick(f.BitBtn6);
  ASSERT_TRUE(Form4->Visible());
  EXPECT_EQ(PaintedHelpPage(), 3);
  EXPECT_EQ(PixelAt(Form4->Image1, 200, 465), Colour("KZ_tag3.emf"));
  EXPECT_EQ(PixelAt(Form4->Image1, 200, 475), kWindowBackground) << "the previous page's figure was left";
  RealClick(f.Edit3);
  EXPECT_EQ(PaintedHelpPage(), 4) << "a shown window paints the page at once";

  RealClick(f.BitBtn6);
  ASSERT_FALSE(Form4->Visible());
  RealClick(f.Edit5);
  EXPECT_EQ(PaintedHelpPage(), 4);
  RealClick(f.BitBtn6);
  EXPECT_EQ(PaintedHelpPage(), 5);
  EXPECT_EQ(Form4->Caption(), "荷　 　重");
}

TEST_F(HelpPages, WheelScrollsThePage) {
  StartAsUsual();
  Form1->ShowHelpPage8();
  RealClick(Form1->BitBtn6);
  TScrollBox* box = Form4->ScrollBox1;
  ASSERT_TRUE(box->UserWheel(-120));
  EXPECT_EQ(box->VertScrollBar().Position(), 120);
  ASSERT_TRUE(box->UserWheel(240));
  EXPECT_EQ(box->VertScrollBar().Position(), 0);
}

// A real wheel turn over the help page, `notches` towards the user (down the page).
void WheelDown(int notches) {
  QWidget* viewport = static_cast<QScrollArea*>(Form4->ScrollBox1->Widget())->viewport();
  const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
  QWheelEvent e(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &e);
}

// Where the help page stands in the window: the scroll bar the user sees and the page under it.
int ShownScrollTop() {
  auto* area = static_cast<QScrollArea*>(Form4->ScrollBox1->Widget());
  EXPECT_EQ(area->widget()->y(), -area->verticalScrollBar()->value());
  return area->verticalScrollBar()->value();
}

// A page that comes up starts at its top, whatever the page before it was scrolled to; the same page
// painted again keeps the place the user scrolled to.
TEST_F(HelpPages, EachNewPageStartsAtItsTop) {
  StartAsUsual();
  TForm1& f = *Form1;
  RealClick(f.Edit10);
  RealClick(f.BitBtn6);
  ASSERT_TRUE(Form4->Visible());
  ASSERT_EQ(PaintedHelpPage(), 7);
  WheelDown(1);
  EXPECT_EQ(ShownScrollTop(), 120);
  RealClick(f.Edit12);  // another input of the same page
  EXPECT_EQ(PaintedHelpPage(), 7);
  EXPECT_EQ(ShownScrollTop(), 120) << "the page the user reads stays where it was";

  RealPress(f.SpeedButton2);
  EXPECT_EQ(PaintedHelpPage(), 2);
  EXPECT_EQ(Form4->Caption(), "デッキ支持");
  EXPECT_EQ(ShownScrollTop(), 0) << "the support page opens at its heading";
  EXPECT_EQ(Form4->ScrollBox1->VertScrollBar().Position(), 0);

  // The same while the window is closed: the page it shows next starts at its top.
  WheelDown(1);
  ASSERT_GT(ShownScrollTop(), 0);
  RealClick(f.BitBtn6);
  ASSERT_FALSE(Form4->Visible());
  RealClick(f.Edit3);
  RealClick(f.BitBtn6);
  EXPECT_EQ(PaintedHelpPage(), 4);
  EXPECT_EQ(ShownScrollTop(), 0);
}

// ---------------------------------------------------------------------------------------------------
// Fire figures.

using FireFigures = HelpProgramTest;

// The 2-hour figure follows the deck and the reinforcement while it is open; the 1-hour window, closed,
// is left alone.
TEST_F(FireFigures, OpenFigureFollowsTheDeckAndTheReinforcement) {
  StartAsUsual();
  TForm1& f = *Form1;
  Screen->SetSize(1280, 1024);
  RealClick(f.BitBtn3);
  ASSERT_TRUE(Taika2->Visible());
  EXPECT_FALSE(Taika1->Visible());
  EXPECT_EQ(Taika2->Caption(), "KZ check [ ２時間耐火 ]");
  EXPECT_EQ(FigureHeight, 1304);
  // Drawn as tall as its height, no taller (below it the image is out of the scroll range).
  EXPECT_EQ(PixelAt(Taika2->Image1, 200, 1300), Colour("taika2-50.emf"));
  EXPECT_NE(PixelAt(Taika2->Image1, 200, 1310), Colour("taika2-50.emf"));
  EXPECT_EQ(Taika2->ScrollBox1->VertScrollBar().Range(), 1304);
  EXPECT_EQ(Taika2->Height(), 500);
  EXPECT_EQ(Taika2->Top(), 1024 - 500 - 50) << "lower right corner";
  EXPECT_EQ(Taika2->Left(), 1280 - Taika2->Width() - 5);

  Taika2->ScrollBox1->VertScrollBar().SetPosition(400);
  RealClick(f.RadioButton3);
  EXPECT_EQ(DeckHeight, 75);
  EXPECT_EQ(FigureHeight, 3390);
  EXPECT_EQ(Taika2->ScrollBox1->VertScrollBar().Range(), 3390);
  EXPECT_EQ(Taika2->ScrollBox1->VertScrollBar().Position(), 0) << "a new figure starts at its top";
  EXPECT_EQ(PixelAt(Taika2->Image1, 200, 3385), Colour("taika2-75.emf"));
  EXPECT_NE(PixelAt(Taika2->Image1, 200, 3400), Colour("taika2-75.emf"));

  RealClick(f.BitBtn10);
  ASSERT_EQ(f.BitBtn10->Caption(), "耐火補強筋-有 ");
  EXPECT_EQ(FigureHeight, 3636);
  EXPECT_EQ(PixelAt(Taika2->Image1, 200, 3630), Colour("taika2-75T.emf"));
  EXPECT_FALSE(Taika1->Visible()) << "a closed figure window stays closed";

  // The 1-hour window opens on the same state and follows the deck back to 50 mm with the other one.
  RealClick(f.BitBtn4);
  ASSERT_TRUE(Taika1->Visible());
  EXPECT_EQ(PixelAt(Taika1->Image1, 200, 940), Colour("taika1-75T.emf"));
  EXPECT_NE(PixelAt(Taika1->Image1, 200, 960), Colour("taika1-75T.emf"));
  EXPECT_EQ(Taika1->Top(), 1024 - 500 - 50) << "lower left corner";
  EXPECT_EQ(Taika1->Left(), 5);
  RealClick(f.BitBtn10);
  RealClick(f.RadioButton1);
  EXPECT_EQ(PixelAt(Taika1->Image1, 200, 2090), Colour("taika1-50.emf"));
  EXPECT_EQ(PixelAt(Taika2->Image1, 200, 1300), Colour("taika2-50.emf"));
  EXPECT_EQ(FigureHeight, 1304);
  EXPECT_TRUE(Application->Script().messages.empty());
}

// A load refreshes an open figure for the deck and the reinforcement it applied.
TEST_F(FireFigures, LoadRefreshesTheOpenFigureForWhatItApplied) {
  StartAsUsual();
  TForm1& f = *Form1;
  // A file with the 75-mm deck and the reinforcement on.
  RealClick(f.RadioButton3);
  RealClick(f.BitBtn10);
  const std::string file = TempPath("deck75.kd10");
  script_->fileAnswers.push_back(file);
  ASSERT_EQ(f.SaveDataAs(), 1);
  RealClick(f.RadioButton1);
  RealClick(f.BitBtn10);
  ASSERT_EQ(f.BitBtn10->Caption(), "耐火補強筋-無 ");
  RealClick(f.BitBtn3);
  ASSERT_EQ(PixelAt(Taika2->Image1, 200, 1300), Colour("taika2-50.emf"));

  script_->Answer(kUnsavedChangesQuestion, IDNO);  // do not save the changes first
  script_->fileAnswers.push_back(file);
  RealClick(f.BitBtn7);
  ASSERT_TRUE(f.RadioButton3->Checked());
  ASSERT_EQ(f.BitBtn10->Caption(), "耐火補強筋-有 ");
  EXPECT_EQ(FigureHeight, 3636);
  EXPECT_EQ(PixelAt(Taika2->Image1, 200, 3630), Colour("taika2-75T.emf"));
  EXPECT_FALSE(Taika1->Visible());
}

// ---------------------------------------------------------------------------------------------------
// Missing and damaged support files.

using SupportFiles = HelpProgramTest;

TEST_F(SupportFiles, StartUpWithoutAnySupportFile) {
  for (const auto& entry : FigureColours()) DeleteFile(SupportFile(entry.first));
  DeleteFile(SupportFile("GENERAL.RTF"));
  StartAsUsual();
  ASSERT_TRUE(Form1->Visible());
  for (TForm* form : std::initializer_list<TForm*>{Taika1, Taika2, Introduce, Form4}) {
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->Visible()) << form->Name();
  }
  EXPECT_EQ(Form4->Caption(), "選択項目のヘルプ表示");
  EXPECT_EQ(Form4->Height(), 303);
  // Help hooks paint nothing and say nothing.
  RealClick(Form1->Edit3);
  RealClick(Form1->BitBtn6);
  EXPECT_TRUE(Form4->Visible());
  EXPECT_EQ(Form4->Caption(), "選択項目のヘルプ表示");
  EXPECT_TRUE(Application->Script().messages.empty());
}

// A page that cannot be read leaves the one shown before.
TEST_F(SupportFiles, UnreadableHelpPageLeavesThePreviousPage) {
  StartAsUsual();
  RealClick(Form1->Edit1);
  ASSERT_EQ(ShownHelpPage(), 3);
  kztest::WriteFileBytes(SupportFile("KZ_tag4.emf"), "not a picture at all");
  RealClick(Form1->Edit3);
  EXPECT_EQ(ShownHelpPage(), 3);
  EXPECT_EQ(Form4->Caption(), "ス  パ  ン");
  EXPECT_EQ(Form4->Height(), 500);
  RealClick(Form1->BitBtn6);
  EXPECT_EQ(PaintedHelpPage(), 3) << "HELP on paints the page read before";
  RealClick(Form1->Edit3);
  EXPECT_EQ(PaintedHelpPage(), 3) << "nor does a shown window lose it";
  EXPECT_TRUE(Application->Script().messages.empty());
}

// The deck switch and the reinforcement toggle do all their work when the figure cannot be read; the
// window keeps the figure it had. A click on the button itself reports the file once.
TEST_F(SupportFiles, FigureThatCannotBeReadStopsNoDeckSwitchAndIsReportedOnlyOnADirectClick) {
  StartAsUsual();
  TForm1& f = *Form1;
  RealClick(f.BitBtn3);
  ASSERT_EQ(FigureHeight, 1304);
  kztest::WriteFileBytes(SupportFile("taika2-75.emf"), std::string("\x01\x00\x00\x00\xff\xff\xff\x7f", 8));
  DeleteFile(SupportFile("taika2-75T.emf"));

  RealClick(f.RadioButton3);
  EXPECT_EQ(DeckHeight, 75);
  EXPECT_EQ(f.Edit99->Text(), "138") << "the deck's other work went on";
  EXPECT_TRUE(f.ComboBox3->Visible());
  EXPECT_TRUE(f.Modified);
  RealClick(f.BitBtn10);
  EXPECT_EQ(f.BitBtn10->Caption(), "耐火補強筋-有 ");
  EXPECT_EQ(FigureHeight, 1304);
  EXPECT_EQ(PixelAt(Taika2->Image1, 200, 1300), Colour("taika2-50.emf"));
  EXPECT_TRUE(Application->Script().messages.empty());

  kztest::ExpectOkBox(*script_, "taika2-75T.emf");
  RealClick(f.BitBtn3);
  ASSERT_EQ(Application->Script().messages.size(), 1u);
  EXPECT_NE(Application->Script().messages[0].text.find("taika2-75T.emf"), std::string::npos);
  EXPECT_EQ(FigureHeight, 1304);

  // Closed, the window is not opened by a click that cannot read its figure.
  Taika2->Close();
  script_->Clear();
  kztest::ExpectOkBox(*script_, "taika2-75T.emf");
  RealClick(f.BitBtn3);
  EXPECT_FALSE(Taika2->Visible());
  EXPECT_EQ(Application->Script().messages.size(), 1u);
}

// A load goes through when the figure it would refresh cannot be read.
TEST_F(SupportFiles, LoadGoesOnWhenTheOpenFigureCannotBeRead) {
  StartAsUsual();
  TForm1& f = *Form1;
  RealClick(f.RadioButton3);
  const std::string file = TempPath("deck75.kd10");
  script_->fileAnswers.push_back(file);
  ASSERT_EQ(f.SaveDataAs(), 1);
  RealClick(f.RadioButton1);
  RealClick(f.BitBtn4);
  ASSERT_TRUE(Taika1->Visible());
  DeleteFile(SupportFile("taika1-75.emf"));

  script_->Clear();
  script_->Answer(kUnsavedChangesQuestion, IDNO);
  script_->fileAnswers.push_back(file);
  RealClick(f.BitBtn7);
  EXPECT_TRUE(f.RadioButton3->Checked());
  EXPECT_EQ(DataFilePath, file);
  EXPECT_FALSE(f.Modified);
  EXPECT_EQ(PixelAt(Taika1->Image1, 200, 2090), Colour("taika1-50.emf"));
  ASSERT_EQ(Application->Script().messages.size(), 1u) << "only the question over unsaved changes";
}

TEST_F(SupportFiles, OverviewThatCannotBeReadIsReportedOnceAndNotShown) {
  StartAsUsual();
  for (const std::string& bytes : {std::string(), std::string("{\\rtf1 never closed")}) {
    SCOPED_TRACE(bytes);
    script_->Clear();
    if (bytes.empty())
      DeleteFile(SupportFile("GENERAL.RTF"));
    else
      kztest::WriteFileBytes(SupportFile("GENERAL.RTF"), bytes);
    kztest::ExpectOkBox(*script_, "GENERAL.RTF");
    RealClick(Form1->BitBtn5);
    EXPECT_FALSE(Introduce->Visible());
    ASSERT_EQ(Application->Script().messages.size(), 1u);
    EXPECT_NE(Application->Script().messages[0].text.find("GENERAL.RTF"), std::string::npos);
  }
}

// ---------------------------------------------------------------------------------------------------
// Overview and its links.

class Overview : public HelpProgramTest {
 protected:
  // The y of a line's middle in the text area, and in the text box as its mouse handlers see it.
  int LineY(int line) {
    auto* text = static_cast<QPlainTextEdit*>(Introduce->RichEdit1->Widget());
    const QTextBlock block = text->document()->findBlockByNumber(line);
    const QRect r = text->cursorRect(QTextCursor(block));
    return r.center().y();
  }
  QWidget* TextArea() { return kztest::MouseTarget(Introduce->RichEdit1); }
  int AreaToBox(int y) { return TextArea()->mapTo(Introduce->RichEdit1->Widget(), QPoint(0, y)).y(); }
  void Press(int y) { kztest::SendMouse(TextArea(), QEvent::MouseButtonPress, QPoint(60, y), Qt::LeftButton); }
  void Release(int y) { kztest::SendMouse(TextArea(), QEvent::MouseButtonRelease, QPoint(60, y), Qt::NoButton); }
  std::vector<std::string>& Opened() { return Application->Script().openedUrls; }
};

TEST_F(Overview, ShowsTheTextAndOpensALinkOnlyWhenPressAndReleaseFallOnIt) {
  StartAsUsual();
  RealClick(Form1->BitBtn5);
  ASSERT_TRUE(Introduce->Visible());
  EXPECT_EQ(Introduce->Caption(), "概　　要　[ KZ check について ]");
  TRichEdit* text = Introduce->RichEdit1;
  ASSERT_GE(text->Lines().Count(), 6);
  EXPECT_EQ(text->Lines().Strings(0), "KZ check 概要");
  EXPECT_EQ(text->Cursor(), crArrow);

  const int answer = LineY(4);
  const int index = LineY(5);
  ASSERT_GT(index, answer);

  // On the answer line: the hand, and the constant address on release.
  Press(answer);
  EXPECT_EQ(text->CaretLineText(), std::string("Q&A answers: ") + kAnswerPageUrl);
  EXPECT_EQ(Introduce->AnswerLinkY, AreaToBox(answer));
  EXPECT_EQ(Introduce->IndexLinkY, AreaToBox(answer) + 15);
  EXPECT_EQ(text->Cursor(), crHandPoint);
  Release(answer + 2);
  EXPECT_EQ(Opened(), std::vector<std::string>{kAnswerPageUrl});

  // On the index line.
  Opened().clear();
  Press(index);
  EXPECT_EQ(Introduce->IndexLinkY, AreaToBox(index));
  Release(index - 3);
  EXPECT_EQ(Opened(), std::vector<std::string>{kIndexPageUrl});

  // Released 7 px from both lines: nothing.
  Opened().clear();
  Press(answer);
  Release(answer - 7);
  EXPECT_TRUE(Opened().empty());

  // Pressed on one link line and released on the other: nothing.
  Press(answer);
  Release(answer + 15);
  EXPECT_TRUE(Opened().empty());

  // Pressed on an ordinary line and released where the links were last located: nothing.
  Press(LineY(1));
  EXPECT_EQ(text->Cursor(), crArrow);
  Release(answer);
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(Application->Script().messages.empty());
}

TEST_F(Overview, HandCursorWhileTheMouseIsOverALocatedLinkLine) {
  StartAsUsual();
  RealClick(Form1->BitBtn5);
  const int answer = LineY(4);
  Press(answer);
  Release(answer);
  const auto move = [&](int y) {
    kztest::SendMouse(TextArea(), QEvent::MouseMove, QPoint(60, y), Qt::NoButton);
    return Introduce->RichEdit1->Cursor();
  };
  EXPECT_EQ(move(answer + 6), crHandPoint);
  EXPECT_EQ(TextArea()->cursor().shape(), Qt::PointingHandCursor) << "shown over the text itself";
  EXPECT_EQ(move(answer + 15), crHandPoint) << "the index line";
  EXPECT_EQ(move(answer + 28), crArrow);
  EXPECT_EQ(move(answer - 7), crArrow);
  EXPECT_EQ(TextArea()->cursor().shape(), Qt::ArrowCursor);
}

// Under a script the opener only logs what it was given, and what it refuses it does not log.
TEST_F(Overview, ScriptedOpenerLogsOnlyTheAddressesItAccepts) {
  EXPECT_TRUE(OpenUrl(kAnswerPageUrl));
  EXPECT_FALSE(OpenUrl("http://www.zelmo-kenzai.example/kz/qa/answer.html"));
  EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
  EXPECT_EQ(Opened(), std::vector<std::string>{kAnswerPageUrl});
}

TEST_F(Overview, FittedToAScreenTooLow) {
  Screen->SetSize(1024, 768);
  StartAsUsual();
  EXPECT_EQ(Introduce->Top(), 5);
  EXPECT_EQ(Introduce->Height(), 768 - 5 - 30);
  EXPECT_EQ(Introduce->Left(), (1024 - Introduce->Width()) / 2);
  EXPECT_EQ(Form4->Top(), 0) << "the help window moved to the top left";
  EXPECT_EQ(Form4->Left(), 0);
}

}  // namespace
