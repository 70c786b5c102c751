// Help pages, the overview and the fire figures: the pages the inputs paint into the help window, the
// four buttons that open the small windows, and the refresh of an open fire figure.
#include <exception>
#include <string>

#include "app/fire_figure_windows.h"
#include "app/globals.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/overview_window.h"
#include "fire/fire_check.h"
#include "platform/application.h"
#include "platform/rtf.h"

namespace {

// Adds `extra` after whatever the event already runs (the input's own handler comes first).
template <class Event, class Extra>
void Follow(Event& event, Extra extra) {
  Event before = event;
  event = [before, extra](auto... args) {
    if (before) before(args...);
    extra();
  };
}

// Runs `extra` before whatever the event runs.
template <class Event, class Extra>
void Precede(Event& event, Extra extra) {
  Event after = event;
  event = [after, extra](auto... args) {
    extra();
    if (after) after(args...);
  };
}

// A support file that a button was asked to show and could not be read.
void ReportUnreadableFile(const std::string& path) {
  MessageBox("ファイルを読み込めませんでした。\n" + path, "", MB_OK | MB_ICONERROR);
}

struct HelpPage {
  const char* file;
  const char* caption;
  int scrollRange;
  int windowHeight;
  int figureHeight;
};

constexpr HelpPage kHelpPages[] = {
    {"KZ_tag0.emf", "", 265, 303, 229},
    {"KZ_tag1.emf", "デッキ種類", 1030, 600, 1028},
    {"KZ_tag2.emf", "デッキ支持", 580, 589, 576},
    {"KZ_tag3.emf", "ス  パ  ン", 470, 500, 469},
    {"KZ_tag4.emf", "コンクリート", 715, 600, 710},
    {"KZ_tag5.emf", "荷　 　重", 695, 600, 695},
    {"KZ_tag6.emf", "ひび割れ防止筋", 390, 413, 389},
    {"KZ_tag7.emf", "水平荷重の検討", 845, 750, 842},
    {"KZ_tag8.emf", "水平荷重の検討", 1105, 850, 1104},
};

void ShowHelpPage(int n) {
  if (Form4 == nullptr) return;
  const HelpPage& page = kHelpPages[n];
  Form4->PaintPage(page.file, page.caption, page.scrollRange, page.windowHeight, page.figureHeight);
  // Right after HELP was switched on, the first page painted takes the focus once.
  if (HelpJustOpened == 1) {
    Form4->SetFocus();
    HelpJustOpened = 0;
  }
}

const std::string kFireRebarOff = "耐火補強筋-無 ";

// The figure of a fire window for the chosen deck and reinforcement: file and height in px.
struct FireFigure {
  const char* file;
  int height;
};

FireFigure ChooseFireFigure(FireHours hours, bool deck50, bool reinforced) {
  if (hours == FireHours::One) {
    if (deck50) return reinforced ? FireFigure{"taika1-50T.emf", 952} : FireFigure{"taika1-50.emf", 2097};
    return reinforced ? FireFigure{"taika1-75T.emf", 952} : FireFigure{"taika1-75.emf", 1929};
  }
  if (deck50) return reinforced ? FireFigure{"taika2-50T.emf", 966} : FireFigure{"taika2-50.emf", 1304};
  return reinforced ? FireFigure{"taika2-75T.emf", 3636} : FireFigure{"taika2-75.emf", 3390};
}

// Fills and shows the fire window of `hours` (TTaika1 for 1 hour, TTaika2 for 2); a figure that cannot be
// read leaves the window as it was and is reported when `report` is set (a click on the window's button).
void ShowFireFigure(TForm1& form, FireHours hours, bool report) {
  TFireFigureForm* window =
      hours == FireHours::One ? static_cast<TFireFigureForm*>(Taika1) : static_cast<TFireFigureForm*>(Taika2);
  if (window == nullptr) return;
  const FireFigure figure =
      ChooseFireFigure(hours, form.RadioButton1->Checked(), form.BitBtn10->Caption() != kFireRebarOff);
  std::string error;
  if (!window->ShowFigure(figure.file, figure.height, error) && report) ReportUnreadableFile(LoadDataDir + figure.file);
}

}  // namespace

void TForm1::ShowHelpPage1() { ShowHelpPage(1); }
void TForm1::ShowHelpPage2() { ShowHelpPage(2); }
void TForm1::ShowHelpPage3() { ShowHelpPage(3); }
void TForm1::ShowHelpPage4() { ShowHelpPage(4); }
void TForm1::ShowHelpPage5() { ShowHelpPage(5); }
void TForm1::ShowHelpPage6() { ShowHelpPage(6); }
void TForm1::ShowHelpPage7() { ShowHelpPage(7); }
void TForm1::ShowHelpPage8() { ShowHelpPage(8); }

// HELP only shows or closes the help window; the page in it is the one the inputs painted last.
void TForm1::BitBtn6Click(TObject*) {
  if (Form4 == nullptr) return;
  if (Form4->Visible()) {
    Form4->Close();
    BitBtn6->SetCaption("HELP ON");
    HelpJustOpened = 0;
  } else {
    Form4->Show();
    BitBtn6->SetCaption("HELP OFF");
    HelpJustOpened = 1;
  }
}

// The overview: the text is read first and shown only when it could be read.
void TForm1::BitBtn5Click(TObject*) {
  if (Introduce == nullptr) return;
  const std::string path = LoadDataDir + "GENERAL.RTF";
  RtfDocument text;
  try {
    text = LoadRtfFile(path);
  } catch (const std::exception&) {
    ReportUnreadableFile(path);
    return;
  }
  Introduce->RichEdit1->LoadRtf(text);
  Introduce->Show();
}

void TForm1::BitBtn4Click(TObject* Sender) { ShowFireFigure(*this, FireHours::One, Sender == BitBtn4); }

void TForm1::BitBtn3Click(TObject* Sender) { ShowFireFigure(*this, FireHours::Two, Sender == BitBtn3); }

void TForm1::RefreshFireFigures() {
  try {
    if (Taika1 != nullptr && Taika1->Visible()) ShowFireFigure(*this, FireHours::One, false);
    if (Taika2 != nullptr && Taika2->Visible()) ShowFireFigure(*this, FireHours::Two, false);
  } catch (const std::exception&) {
    // A figure is only a view of the design; the change that asked for it goes on.
  }
}

void TForm1::BindHelpHooks() {
  BitBtn6->OnClick = [this](TObject* s) { BitBtn6Click(s); };
  BitBtn5->OnClick = [this](TObject* s) { BitBtn5Click(s); };
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };

  const auto page1 = [this] { ShowHelpPage1(); };
  const auto page2 = [this] { ShowHelpPage2(); };
  const auto page3 = [this] { ShowHelpPage3(); };
  const auto page4 = [this] { ShowHelpPage4(); };
  const auto page5 = [this] { ShowHelpPage5(); };
  const auto page6 = [this] { ShowHelpPage6(); };
  const auto page7 = [this] { ShowHelpPage7(); };
  const auto page8 = [this] { ShowHelpPage8(); };
  // The stud and connection inputs belong to the page of the horizontal-check method in force.
  const auto page7or8 = [this] {
    if (CheckBox3->Checked()) {
      ShowHelpPage8();
    } else {
      ShowHelpPage7();
    }
  };

  // Deck.
  for (TControl* c : {static_cast<TControl*>(RadioButton1), static_cast<TControl*>(RadioButton3),
                      static_cast<TControl*>(Edit99)})
    Follow(c->OnMouseDown, page1);
  Follow(ComboBox4->OnExit, page1);
  Follow(ComboBox7->OnExit, page1);

  // Support.
  for (TControl* c : {static_cast<TControl*>(SpeedButton1), static_cast<TControl*>(SpeedButton2),
                      static_cast<TControl*>(SpeedButton3), static_cast<TControl*>(RadioButton5),
                      static_cast<TControl*>(RadioButton6)})
    Follow(c->OnMouseDown, page2);

  // Spans.
  for (TEdit* e : {Edit1, Edit2, Edit7}) Follow(e->OnClick, page3);
  for (TUpDown* u : {UpDown1, UpDown2, UpDown7}) Follow(u->OnClick, page3);

  // Concrete.
  for (TControl* c : {static_cast<TControl*>(SpeedButton4), static_cast<TControl*>(SpeedButton5),
                      static_cast<TControl*>(SpeedButton6), static_cast<TControl*>(RadioButton18),
                      static_cast<TControl*>(RadioButton19)})
    Follow(c->OnMouseDown, page4);
  Follow(Edit3->OnClick, page4);
  Follow(UpDown3->OnClick, page4);
  Follow(ComboBox1->OnExit, page4);

  // Loads.
  for (TControl* c : {static_cast<TControl*>(RadioButton7), static_cast<TControl*>(RadioButton8),
                      static_cast<TControl*>(RadioButton14), static_cast<TControl*>(RadioButton15)})
    Follow(c->OnMouseDown, page5);
  for (TEdit* e : {Edit4, Edit5, Edit6}) Follow(e->OnClick, page5);
  for (TUpDown* u : {UpDown5, UpDown6}) Follow(u->OnClick, page5);

  // Crack-control reinforcement.
  for (TRadioButton* r : {RadioButton9, RadioButton10, RadioButton11, RadioButton12, RadioButton13})
    Follow(r->OnMouseDown, page6);

  // Horizontal load, rigid floor.
  Follow(CheckBox1->OnMouseDown, page7);
  Follow(MaskEdit1->OnMouseDown, page7);
  for (TEdit* e : {Edit9, Edit10, Edit11, Edit12, Edit13}) Follow(e->OnClick, page7);
  for (TUpDown* u : {UpDown9, UpDown10, UpDown11, UpDown12, UpDown13}) Follow(u->OnClick, page7);

  // Horizontal load, shear value.
  for (TEdit* e : {Edit14, Edit15, Edit16, Edit17, Edit18, Edit19}) {
    Follow(e->OnMouseDown, page8);
    Follow(e->OnClick, page8);
  }
  for (TUpDown* u : {UpDown14, UpDown15, UpDown16, UpDown17, UpDown18, UpDown19}) Follow(u->OnClick, page8);
  Follow(MaskEdit4->OnClick, page8);
  // The stiffness-ratio button: the page first, then its window.
  Precede(BitBtn9->OnClick, page8);
  Follow(MaskEdit4->OnMouseDown, page8);

  // Connection and studs: the page of the mode in force.
  for (TControl* c : {static_cast<TControl*>(CheckBox2), static_cast<TControl*>(RadioButton16),
                      static_cast<TControl*>(RadioButton17), static_cast<TControl*>(MaskEdit2)})
    Follow(c->OnMouseDown, page7or8);
  for (TComboBox* b : {ComboBox5, ComboBox3, ComboBox6}) Follow(b->OnClick, page7or8);
  Follow(Edit8->OnClick, page7or8);
  Follow(UpDown8->OnClick, page7or8);
  Follow(ComboBox5->OnDropDown, page7or8);
  Follow(ComboBox3->OnExit, page7or8);
  Follow(ComboBox6->OnExit, page7or8);
}
