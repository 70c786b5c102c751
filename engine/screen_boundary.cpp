// The engine's boundary with the main window: the only routines of the engine that read the design as
// the window shows it, from the record the command took of it. Everything else works on the engine's
// own values.
#include "engine/calc_input.h"
#include "engine/design_conventions.h"
#include "engine/shared_state.h"
#include "engine/shown_design.h"
#include "engine/stud_strength.h"
#include "platform/text.h"

namespace {

int IntOf(const std::string& text) { return StrToInt(text); }
int IntOrZero(const std::string& text) { return StrToIntDef(text, 0); }
// Masked fields show empty digit places as blanks, which the conversion ignores at both ends.
double DecimalOf(const std::string& text) { return StrToFloat(text); }

int IndexIn(int index, int first, int last, int otherwise) {
  return index >= first && index <= last ? index : otherwise;
}

}  // namespace

TLimitConditions ReadLimitConditions(const TShownDesign& d) {
  TLimitConditions c;
  // Plate index and coating code are taken as the design-condition record takes them: the plate
  // index of ComboBox4; the coating row, counted from "めっき無し" even when the 1.0-mm plate's list
  // starts at "Z12".
  c.ThicknessIndex = IndexIn(d.PlateIndex, 0, 2, 0);
  if (d.CoatingListFromBare) {
    c.Coating = IndexIn(d.CoatingIndex, 1, 7, 0);
  } else {
    c.Coating = IndexIn(d.CoatingIndex, 1, 6, 0) + 1;
  }
  c.HorizontalCheck = d.HorizontalCheck;
  c.NormalConcrete = d.NormalConcrete;
  if (c.HorizontalCheck) {
    c.JointSpacingX = IntOf(d.JointSpacingXText);
    c.JointSpacingY = IntOf(d.JointSpacingYText);
  }
  return c;
}

TCalcConditions ReadCalcConditions(const TShownDesign& d) {
  TCalcConditions c;
  c.ConstructionSpanMm = IntOf(d.ConstructionSpanText);
  c.DesignSpanMm = IntOf(d.DesignSpanText);
  c.CantileverSpanMm = IntOrZero(d.CantileverText);
  c.Fc = StrToInt(d.FcText);
  c.FcIndex = d.FcIndex;
  c.ConcreteThicknessMm = IntOf(d.ThicknessText);
  c.LiveLoad = IntOrZero(d.LiveLoadText);
  c.FinishLoad = IntOrZero(d.FinishLoadText);
  c.OtherConstructionLoad = IntOrZero(d.OtherConstructionLoadText);
  c.ConstructionLoad1470 = d.ConstructionLoad1470;
  c.NormalConcrete = d.NormalConcrete;
  c.LightConcrete1 = d.LightConcrete1;
  c.ExactUnitWeight = d.ExactUnitWeight;
  c.Limits = ReadLimitConditions(d);
  c.ConnectionType = d.ConnectionIndex;
  c.TwoSpan = d.TwoSpan;
  c.SimpleSpan = d.SimpleSpan;
  c.NoShoring = d.NoShoring;
  c.Shoring = d.Shoring;
  c.DeckWeightEntered = StrToFloat(d.DeckWeightText);
  c.CrackRebarChoice = d.CrackRebarChoice;
  c.FireRebarWithout = !d.FireBars;
  c.FireRebarWith = d.FireBars;
  c.CreepOffered = d.CreepOffered;
  c.CreepChosen = d.CreepChosen;
  c.HorizontalCheck = d.HorizontalCheck;
  c.ShearValueMode = d.ShearValueMode;
  c.TwoStudsPerPlace = d.TwoStudsPerPlace;
  if (c.HorizontalCheck) {
    if (!c.ShearValueMode) {
      c.GirderSpanX = IntOf(d.GirderSpanXText);
      c.GirderSpanY = IntOf(d.GirderSpanYText);
      c.StoreyShearCoef = DecimalOf(d.StoreyShearCoefText);
      c.SeismicLiveLoad = IntOf(d.SeismicLiveLoadText);
    }
    c.ConnectorStrength = DecimalOf(d.ConnectorStrengthText);
    if (c.ShearValueMode) {
      c.SlabTransferShear = DecimalOf(d.SlabTransferShearText);
      c.FrameCountX = IntOf(d.FrameCountXText);
      c.FrameCountY = IntOf(d.FrameCountYText);
      c.OuterFrameDistanceX = IntOf(d.OuterFrameDistanceXText);
      c.OuterFrameDistanceY = IntOf(d.OuterFrameDistanceYText);
      c.ShearJointSpacingX = IntOf(d.ShearJointSpacingXText);
      c.ShearJointSpacingY = IntOf(d.ShearJointSpacingYText);
    }
  }
  return c;
}

void PrepareCalcInput() { PrepareCalcInputFrom(ReadCalcConditions(ShownDesign)); }

void SetDesignLimits() { SetDesignLimitsFrom(ReadLimitConditions(ShownDesign)); }

TStudConditions ReadStudConditions(const TShownDesign& d) {
  TStudConditions c;
  c.ConnectionType = d.ConnectionIndex;
  c.NormalConcrete = d.NormalConcrete;
  c.LightConcrete1 = d.LightConcrete1;
  c.ExactUnitWeight = d.ExactUnitWeight;
  c.Fc = StrToInt(d.FcText);
  c.Diameter = StrToInt(d.StudDiameterText);
  c.Length = IntOf(d.StudLengthText);
  c.DiameterIndex = d.StudDiameterIndex;
  c.TwoStudsPerRib = d.TwoStudsPerPlace;
  c.WeldedToFlange = d.StudsWeldedToFlange;
  return c;
}
