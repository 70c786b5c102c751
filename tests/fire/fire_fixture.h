// The windows the fire tests need, made once in the program's creation order, and a design entered
// into the main window as a user would, calculated by the engine.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/form1.h"
#include "app/startup.h"
#include "engine/calc_input.h"
#include "engine/shared_state.h"
#include "engine/vertical_values.h"
#include "fire/fire_check.h"
#include "fire/form10.h"
#include "fire/form_tk.h"
#include "platform/application.h"
#include "platform/text.h"
#include "sheet/form3.h"
#include "sheet/form7.h"
#include "sheet/window_wiring.h"

namespace firetest {

inline constexpr const char* kFireOn = "耐火補強筋-有 ";
inline constexpr const char* kFireOff = "耐火補強筋-無 ";

enum Connection { PlugWeld = 0, HeadedStud = 1, ShotPin = 2 };
enum Concrete { Normal = 0, Light1 = 1, Light2 = 2 };

// A design as the main window holds it. The defaults are the slab most cases start from: 50-mm deck of
// 1.2 mm on three spans, normal concrete 80 mm Fc 21, design span 2500 mm, live 3000 + finishing 1000
// N/m², φ6-100 mesh, the horizontal check on with headed studs of 16 mm × 100 mm at pitches 300/300,
// no fire-protection reinforcement.
struct Design {
  int deck = 50;
  int plate_index = 1;  // 0, 1, 2: 1.0, 1.2, 1.6 mm
  bool simple = false;
  bool shoring = false;
  Concrete concrete = Normal;
  int thickness = 80;
  int fc_index = 1;  // 18, 21, 24
  int span = 2500;   // mm
  std::string live = "3000";
  std::string finish = "1000";
  int rebar_button = 11;  // RadioButton9..13: auto, φ6-150, φ6-100, D10-200, D10-150
  bool fire = false;
  bool horizontal = true;
  Connection connection = HeadedStud;
  int diameter_index = 1;  // 13, 16, 19, 22
  std::string stud_length = "100";
  std::string pitch_x = "300";
  std::string pitch_y = "300";
};

inline void EnsureFireWindows() {
  static bool made = false;
  if (made) return;
  made = true;
  static QTemporaryDir dataHome;
  setenv("XDG_DATA_HOME", dataHome.path().toUtf8().constData(), 1);
  InitApplication();
  ScriptedUi script;
  Application->CreateForm(Form1);
  Application->CreateForm(Form3);
  Application->CreateForm(FormTK);
  Application->CreateForm(Form7);
  Application->CreateForm(Form10);
  WireSheetEntries();
  MainWindowLink.window = Form1;
  MainWindowLink.takeDesign = &TakeShownDesign;
  Form1->FirstShowDone = 1;
}

// Enters the design (message boxes of the input handlers answered as by Escape) and runs the engine.
inline void EnterAndCalculate(const Design& d) {
  EnsureFireWindows();
  ScriptedUi script;
  TForm1* f = Form1;
  // A length left unreadable by an earlier case would stop the stud handlers below.
  f->Edit8->SetText(d.stud_length);
  (d.deck == 75 ? f->RadioButton3 : f->RadioButton1)->SetChecked(true);
  f->ComboBox4->SetItemIndex(d.plate_index);
  f->ComboBox4Change(nullptr);

  TSpeedButton* support = d.simple ? f->SpeedButton3 : f->SpeedButton1;
  support->SetDown(true);
  if (d.simple)
    f->SpeedButton3Click(nullptr);
  else
    f->SpeedButton1Click(nullptr);
  (d.shoring ? f->RadioButton6 : f->RadioButton5)->SetChecked(true);

  TSpeedButton* concrete = d.concrete == Light1 ? f->SpeedButton5 : d.concrete == Light2 ? f->SpeedButton6 : f->SpeedButton4;
  concrete->SetDown(true);
  if (d.concrete == Normal) f->SpeedButton4Click(nullptr);
  if (d.concrete == Light1) f->SpeedButton5Click(nullptr);
  if (d.concrete == Light2) f->SpeedButton6Click(nullptr);
  f->Edit3->SetText(IntToStr(d.thickness));
  f->ComboBox1->SetItemIndex(d.fc_index);
  f->ComboBox1Change(nullptr);

  f->Edit1->SetText(IntToStr(d.span));
  f->Edit2->SetText(IntToStr(d.span));
  f->Edit7->SetText("0");
  f->Edit4->SetText(d.live);
  f->Edit5->SetText(d.finish);

  TRadioButton* rebar[] = {f->RadioButton9, f->RadioButton10, f->RadioButton11, f->RadioButton12, f->RadioButton13};
  rebar[d.rebar_button - 9]->SetChecked(true);
  f->BitBtn10->SetCaption(d.fire ? kFireOn : kFireOff);

  f->CheckBox1->SetChecked(d.horizontal);
  f->ComboBox5->SetItemIndex(d.connection);
  f->ComboBox5Change(nullptr);
  TComboBox* diameter = d.deck == 75 ? f->ComboBox3 : f->ComboBox6;
  diameter->SetItemIndex(d.diameter_index);
  if (d.deck == 75)
    f->ComboBox3Change(nullptr);
  else
    f->ComboBox6Change(nullptr);
  f->Edit8->SetText(d.stud_length);
  f->Edit11->SetText(d.pitch_x);
  f->Edit13->SetText(d.pitch_y);

  ASSERT_EQ(DeckHeight, d.deck);
  TakeShownDesign();
  PrepareCalcInput();
  CalcCompositeSection();
  CalcVerticalChecks();
}

// The load of the formula certificates as the engine left it.
inline double SlabLoad() { return SlabSelfWeight + SuperimposedLoad; }
// Makes the formula load exactly w (N/m²) by adjusting the superimposed load.
inline void SetSlabLoad(double w) { SuperimposedLoad = w - SlabSelfWeight; }

}  // namespace firetest
