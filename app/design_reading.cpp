/*
 * Turns the main window's controls into one TShownDesign record and serves the two checks that run
 * while it is edited. ShownDesignOf copies each control's state or text as it stands, with no
 * parsing, and adds whether some fields are shown. It picks the stud-diameter list by the global
 * DeckHeight, so the deck handlers must set DeckHeight before anything here reads the window.
 * TakeShownDesign stores a snapshot in ShownDesign, and later edits reach it only when it is
 * called again. CalcStudStrength and WarnConcreteRange each build a fresh record from Form1 on
 * every call.
 */
#include "app/design_reading.h"

#include "app/main_window.h"
#include "datafile/file_identity.h"
#include "engine/calc_input.h"
#include "engine/design_conventions.h"
#include "engine/input_defaults.h"
#include "engine/shared_state.h"
#include "engine/stud_strength.h"
#include "platform/application.h"
#include "platform/os.h"

namespace {

// Shown by WarnConcreteRange as a plain message; it does not stop the calculation.
constexpr const char* kConcreteRangeNotice = "注意！　コンクリートの設定が適用範囲外ですが、計算は可能です。";

// Shown within its window: the control's own flag and those of its parents up to the window (the
// window itself may be hidden, as the main window is while the sheet is on display).
bool OnShow(const TControl* c) {
  // The walk stops at the window, so a hidden main window does not make its controls count as
  // hidden.
  const TForm* form = c->ParentForm();
  for (; c != nullptr && c != form; c = c->Parent())
    if (!c->Visible()) return false;
  return true;
}

// The crack-control choice: the first of RadioButton9..12 that is checked, else D10-@150.
int CrackRebarChoiceOf(const TForm1& f) {
  // The tests run in order, so the lowest checked button wins. RadioButton13 is never tested: with
  // it checked, or with none checked, the result is 13.
  if (f.RadioButton9->Checked()) return 9;
  if (f.RadioButton10->Checked()) return 10;
  if (f.RadioButton11->Checked()) return 11;
  if (f.RadioButton12->Checked()) return 12;
  return 13;
}

}  // namespace

TShownDesign ShownDesignOf(const TForm1& f) {
  TShownDesign d;
  d.Deck50 = f.RadioButton1->Checked();
  d.Deck75 = f.RadioButton3->Checked();
  d.PlateIndex = f.ComboBox4->ItemIndex();
  d.CoatingIndex = f.ComboBox7->ItemIndex();
  // Which coating list is loaded is read from its length: exactly 8 items gives true, and any
  // other count gives false.
  d.CoatingListFromBare = f.ComboBox7->Items().Count() == 8;
  d.CoatingText = f.ComboBox7->Text();
  d.DeckWeightText = f.Edit99->Text();

  d.ThreeSpan = f.SpeedButton1->Down();
  d.TwoSpan = f.SpeedButton2->Down();
  d.SimpleSpan = f.SpeedButton3->Down();
  d.NoShoring = f.RadioButton5->Checked();
  d.Shoring = f.RadioButton6->Checked();

  d.NormalConcrete = f.SpeedButton4->Down();
  d.LightConcrete1 = f.SpeedButton5->Down();
  d.LightConcrete2 = f.SpeedButton6->Down();
  d.ExactUnitWeight = f.RadioButton18->Checked();
  d.FcText = f.ComboBox1->Text();
  d.FcIndex = f.ComboBox1->ItemIndex();
  d.ThicknessText = f.Edit3->Text();

  d.DesignSpanText = f.Edit1->Text();
  d.ConstructionSpanText = f.Edit2->Text();
  d.CantileverText = f.Edit7->Text();
  d.BuildingUseIndex = f.ComboBox2->ItemIndex();
  d.LiveLoadText = f.Edit4->Text();
  d.FinishLoadText = f.Edit5->Text();
  d.OtherConstructionLoadText = f.Edit6->Text();
  d.ConstructionLoad1470 = f.RadioButton7->Checked();

  d.CrackRebarChoice = CrackRebarChoiceOf(f);
  d.FireBars = f.FireRebarChosen();
  d.CreepOffered = f.GroupBox8->Enabled();
  d.CreepChosen = f.RadioButton14->Checked();

  d.ConnectionIndex = f.ComboBox5->ItemIndex();
  d.ConnectionText = f.ComboBox5->Text();
  // These flags let the record's readers tell a field the user can see from one that only keeps an
  // old value.
  d.ConnectionOnShow = OnShow(f.ComboBox5);
  d.HorizontalCheck = f.CheckBox1->Checked();
  d.ShearValueMode = f.CheckBox3->Checked();
  d.TwoStudsPerPlace = f.CheckBox2->Checked();
  d.StudsWeldedToFlange = f.RadioButton17->Checked();
  d.StudsThroughDeck = f.RadioButton16->Checked();
  // Chosen by the global DeckHeight, not by RadioButton1. For example, DeckHeight 50 reads
  // ComboBox6, while 75 or any other value reads ComboBox3.
  const TComboBox* diameter = DeckHeight == 50 ? f.ComboBox6 : f.ComboBox3;
  d.StudDiameterText = diameter->Text();
  d.StudDiameterIndex = diameter->ItemIndex();
  d.StudDiameterOnShow = OnShow(diameter);
  d.StudLengthText = f.Edit8->Text();
  d.StudLengthOnShow = OnShow(f.Edit8);
  d.JointSpacingXText = f.Edit11->Text();
  d.JointSpacingYText = f.Edit13->Text();
  d.GirderSpanXText = f.Edit10->Text();
  d.GirderSpanYText = f.Edit12->Text();
  d.StoreyShearCoefText = f.MaskEdit1->Text();
  d.SeismicLiveLoadText = f.Edit9->Text();
  d.ConnectorStrengthText = f.MaskEdit2->Text();
  d.SlabTransferShearText = f.MaskEdit4->Text();
  d.FrameCountXText = f.Edit14->Text();
  d.FrameCountYText = f.Edit19->Text();
  d.OuterFrameDistanceXText = f.Edit15->Text();
  d.OuterFrameDistanceYText = f.Edit17->Text();
  d.ShearJointSpacingXText = f.Edit16->Text();
  d.ShearJointSpacingYText = f.Edit18->Text();

  // A name in code page 932 bytes (copied from a Windows machine) is printed as the Japanese it is.
  d.FileName = DisplayPath(DataFileShortName);
  return d;
}

// Copies the whole record, so the sheets and the fire check see the window as it was at this call.
void TakeShownDesign() { ShownDesign = ShownDesignOf(*Form1); }

void CalcStudStrength() {
  // The whole window is read, but only the stud conditions derived from it are used.
  const TStudConditions c = ReadStudConditions(ShownDesignOf(*Form1));
  const std::string text = CalcStudStrengthFrom(c);
  // Only for connection type 1 is the result written. For any other type MaskEdit2 keeps its text.
  if (c.ConnectionType == 1) Form1->MaskEdit2->SetText(text);
}

void WarnConcreteRange() {
  if (Form1->Loading) return;
  if (ConcreteOutsideRange(ShownDesignOf(*Form1), ConcreteFc)) ShowMessage(kConcreteRangeNotice);
}
