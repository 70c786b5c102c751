// The engine's boundary with the main window: the only routines of the engine that read its controls
// (and the one that writes the strength field). Everything else works on the engine's own values.
#include "app/form1.h"
#include "engine/calc_input.h"
#include "engine/design_conventions.h"
#include "engine/shared_state.h"
#include "engine/stud_strength.h"
#include "platform/application.h"
#include "platform/text.h"

namespace {

constexpr const char* kConcreteRangeNotice = "注意！　コンクリートの設定が適用範囲外ですが、計算は可能です。";

int IntOf(const TEdit* edit) { return StrToInt(edit->Text()); }
int IntOrZero(const TEdit* edit) { return StrToIntDef(edit->Text(), 0); }
// Masked fields show empty digit places as blanks, which the conversion ignores at both ends.
double DecimalOf(const TMaskEdit* edit) { return StrToFloat(edit->Text()); }

int IndexIn(const TComboBox* box, int first, int last, int otherwise) {
  const int index = box->ItemIndex();
  return index >= first && index <= last ? index : otherwise;
}

// The crack-control choice: the first of RadioButton9..12 that is checked, else D10-@150.
int CrackRebarChoiceOf(const TForm1* f) {
  if (f->RadioButton9->Checked()) return 9;
  if (f->RadioButton10->Checked()) return 10;
  if (f->RadioButton11->Checked()) return 11;
  if (f->RadioButton12->Checked()) return 12;
  return 13;
}

}  // namespace

TLimitConditions ReadLimitConditions() {
  const TForm1* f = Form1;
  TLimitConditions c;
  // Plate index and coating code are taken as the design-condition record takes them: the plate
  // index of ComboBox4; the coating row, counted from "めっき無し" even when the 1.0-mm plate's list
  // starts at "Z12".
  c.ThicknessIndex = IndexIn(f->ComboBox4, 0, 2, 0);
  if (f->ComboBox7->Items().Count() == 8) {
    c.Coating = IndexIn(f->ComboBox7, 1, 7, 0);
  } else {
    c.Coating = IndexIn(f->ComboBox7, 1, 6, 0) + 1;
  }
  c.HorizontalCheck = f->CheckBox1->Checked();
  c.NormalConcrete = f->SpeedButton4->Down();
  if (c.HorizontalCheck) {
    c.JointSpacingX = IntOf(f->Edit11);
    c.JointSpacingY = IntOf(f->Edit13);
  }
  return c;
}

TCalcConditions ReadCalcConditions() {
  const TForm1* f = Form1;
  TCalcConditions c;
  c.ConstructionSpanMm = IntOf(f->Edit2);
  c.DesignSpanMm = IntOf(f->Edit1);
  c.CantileverSpanMm = IntOrZero(f->Edit7);
  c.Fc = StrToInt(f->ComboBox1->Text());
  c.FcIndex = f->ComboBox1->ItemIndex();
  c.ConcreteThicknessMm = IntOf(f->Edit3);
  c.LiveLoad = IntOrZero(f->Edit4);
  c.FinishLoad = IntOrZero(f->Edit5);
  c.OtherConstructionLoad = IntOrZero(f->Edit6);
  c.ConstructionLoad1470 = f->RadioButton7->Checked();
  c.NormalConcrete = f->SpeedButton4->Down();
  c.LightConcrete1 = f->SpeedButton5->Down();
  c.ExactUnitWeight = f->RadioButton18->Checked();
  c.Limits = ReadLimitConditions();
  c.ConnectionType = f->ComboBox5->ItemIndex();
  c.TwoSpan = f->SpeedButton2->Down();
  c.SimpleSpan = f->SpeedButton3->Down();
  c.NoShoring = f->RadioButton5->Checked();
  c.Shoring = f->RadioButton6->Checked();
  c.DeckWeightEntered = StrToFloat(f->Edit99->Text());
  c.CrackRebarChoice = CrackRebarChoiceOf(f);
  c.FireRebarWithout = f->BitBtn10->Caption() == kFireRebarOffCaption;
  c.FireRebarWith = f->BitBtn10->Caption() == kFireRebarOnCaption;
  c.CreepOffered = f->GroupBox8->Enabled();
  c.CreepChosen = f->RadioButton14->Checked();
  c.HorizontalCheck = f->CheckBox1->Checked();
  c.ShearValueMode = f->CheckBox3->Checked();
  c.TwoStudsPerPlace = f->CheckBox2->Checked();
  if (c.HorizontalCheck) {
    if (!c.ShearValueMode) {
      c.GirderSpanX = IntOf(f->Edit10);
      c.GirderSpanY = IntOf(f->Edit12);
      c.StoreyShearCoef = DecimalOf(f->MaskEdit1);
      c.SeismicLiveLoad = IntOf(f->Edit9);
    }
    c.ConnectorStrength = DecimalOf(f->MaskEdit2);
    if (c.ShearValueMode) {
      c.SlabTransferShear = DecimalOf(f->MaskEdit4);
      c.FrameCountX = IntOf(f->Edit14);
      c.FrameCountY = IntOf(f->Edit19);
      c.OuterFrameDistanceX = IntOf(f->Edit15);
      c.OuterFrameDistanceY = IntOf(f->Edit17);
      c.ShearJointSpacingX = IntOf(f->Edit16);
      c.ShearJointSpacingY = IntOf(f->Edit18);
    }
  }
  return c;
}

void PrepareCalcInput() { PrepareCalcInputFrom(ReadCalcConditions()); }

void SetDesignLimits() { SetDesignLimitsFrom(ReadLimitConditions()); }

TStudConditions ReadStudConditions() {
  const TForm1* f = Form1;
  TStudConditions c;
  c.ConnectionType = f->ComboBox5->ItemIndex();
  c.NormalConcrete = f->SpeedButton4->Down();
  c.LightConcrete1 = f->SpeedButton5->Down();
  c.ExactUnitWeight = f->RadioButton18->Checked();
  c.Fc = StrToInt(f->ComboBox1->Text());
  const TComboBox* diameter_box = DeckHeight == 50 ? f->ComboBox6 : f->ComboBox3;
  c.Diameter = StrToInt(diameter_box->Text());
  c.Length = IntOf(f->Edit8);
  c.DiameterIndex = diameter_box->ItemIndex();
  c.TwoStudsPerRib = f->CheckBox2->Checked();
  c.WeldedToFlange = f->RadioButton17->Checked();
  return c;
}

void CalcStudStrength() {
  const TStudConditions c = ReadStudConditions();
  const std::string text = CalcStudStrengthFrom(c);
  if (c.ConnectionType == 1) Form1->MaskEdit2->SetText(text);
}

void WarnConcreteRange() {
  const TForm1* f = Form1;
  if (f->Loading) return;
  if (ConcreteFc == 18 && f->SpeedButton6->Down() && f->CheckBox1->Checked() && f->ComboBox5->ItemIndex() == kHeadedStud) {
    ShowMessage(kConcreteRangeNotice);
  }
}
