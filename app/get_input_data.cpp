// TForm1::GetInputData: the design conditions on the screen, the print settings and the frame data
// gathered into one record (for a save, and for the engine's plate and coating limits).
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/main_window.h"
#include "engine/design_conventions.h"
#include "engine/frame_reaction_state.h"
#include "engine/input_data.h"
#include "engine/shared_state.h"
#include "platform/text.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"

namespace {

int IndexIn(const TComboBox* box, int first, int last, int otherwise) {
  const int index = box->ItemIndex();
  return index >= first && index <= last ? index : otherwise;
}

int IntOf(const TEdit* edit) { return StrToInt(edit->Text()); }

// Masked fields keep blanks for empty digit positions.
int MaskedIntOf(const TMaskEdit* edit) { return StrToInt(Trim(edit->Text())); }
double MaskedDecimalOf(const TMaskEdit* edit) { return StrToFloat(Trim(edit->Text())); }

// The reaction fields of the stiffness-ratio window show whole kN, rounded half away from zero.
int32_t WholeKiloNewton(double value) {
  if (!std::isfinite(value)) return 0;
  const double rounded = std::round(value);
  if (rounded > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (rounded < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(rounded);
}

}  // namespace

void TForm1::GetInputData(CInputData& data) {
  data.SetDefaults();

  data.DeckType = (RadioButton1->Checked() ? 10 : RadioButton3->Checked() ? 30 : 0) + IndexIn(ComboBox4, 0, 2, 0);
  if (ComboBox7->Items().Count() == 8)
    data.Coating = IndexIn(ComboBox7, 1, 7, 0);
  else  // plate 1.0 mm: the list starts at "Z12"
    data.Coating = IndexIn(ComboBox7, 1, 6, 0) + 1;
  data.DeckWeight = IntOf(Edit99);
  data.Shoring = RadioButton5->Checked() ? 5 : 6;
  data.SupportType = SpeedButton1->Down() ? 1 : SpeedButton2->Down() ? 2 : 3;
  data.DesignSpan = IntOf(Edit1);
  data.ConstructionSpan = IntOf(Edit2);
  data.CantileverSpan = IntOf(Edit7);
  data.ConcreteKind = SpeedButton4->Down() ? 4 : SpeedButton5->Down() ? 5 : 6;
  data.FcIndex = IndexIn(ComboBox1, 1, 2, 0);
  data.ConcreteThickness = IntOf(Edit3);
  data.ConstructionLoadKind = RadioButton7->Checked() ? 7 : 8;
  data.OtherConstructionLoad = IntOf(Edit6);
  data.BuildingUse = IndexIn(ComboBox2, 1, 7, 0);
  data.LiveLoad = IntOf(Edit4);
  data.FinishLoad = IntOf(Edit5);
  // The creep choice counts only while it is offered.
  if (!RadioButton15->Enabled())
    data.CreepCheck = 0;
  else
    data.CreepCheck = RadioButton14->Checked() ? 14 : 15;
  data.CrackRebar = RadioButton9->Checked()    ? 9
                    : RadioButton10->Checked() ? 10
                    : RadioButton11->Checked() ? 11
                    : RadioButton12->Checked() ? 12
                                               : 13;
  data.UnitWeightMethod = RadioButton18->Checked() ? 18 : 19;
  data.FormatMarker = "Type_10";
  data.FireRebar = BitBtn10->Caption() == kFireRebarOnCaption ? "T" : "";
  data.HorizontalCheck = CheckBox1->Checked() ? 1 : 0;
  data.ConnectionType = IndexIn(ComboBox5, 1, 2, 0);
  data.ConnectorStrength = MaskedDecimalOf(MaskEdit2);
  data.StoreyShearCoef = MaskedDecimalOf(MaskEdit1);
  data.SeismicLiveLoad = IntOf(Edit9);
  data.GirderSpanX = IntOf(Edit10);
  data.JointSpacingX = IntOf(Edit11);
  data.GirderSpanY = IntOf(Edit12);
  data.JointSpacingY = IntOf(Edit13);
  data.StudTwoRows = CheckBox2->Checked() ? 1 : 0;
  // The diameter box in use follows the deck on the screen.
  data.StudDiameterIndex = IndexIn(DeckHeight == 50 ? ComboBox6 : ComboBox3, 1, 3, 0);
  data.StudLength = IntOf(Edit8);
  data.StudThroughDeck = RadioButton17->Checked() ? 0 : 1;
  data.ShearValueMode = CheckBox3->Checked() ? 1 : 0;
  data.SlabTransferShear = MaskedIntOf(MaskEdit4);
  data.FrameCountX = IntOf(Edit14);
  data.FrameCountY = IntOf(Edit19);
  data.OuterFrameDistanceX = IntOf(Edit15);
  data.OuterFrameDistanceY = IntOf(Edit17);
  data.ShearJointSpacingX = IntOf(Edit16);
  data.ShearJointSpacingY = IntOf(Edit18);
  for (int k = 1; k < CInputData::kStiffnessCount; ++k) {
    data.StiffnessRatioX[k] = StiffnessRatioX[k];
    data.StiffnessRatioY[k] = StiffnessRatioY[k];
  }

  // The reactions in force. They are marked as set only when they are the user's (confirmed in the
  // stiffness-ratio window or loaded as set): the engine's own defaults are worked out again from the
  // shear and the frame counts after a load, so they are not frozen into the file.
  if (FrameReactionsSet == 1) {
    data.FrameReactionY = WholeKiloNewton(FrameReactionY);
    data.FrameReactionX = WholeKiloNewton(FrameReactionX);
  }
  data.FrameReactionsSet = FrameReactionsSet == 1 && FrameReactionsByEngine == 0 ? 1 : 0;

  data.PrintTitle = PrintTitle;
  data.PageNumberPosition = PageNumberPosition;
  data.PageNumberStyle = PageNumberStyle() == 1 ? 1 : 0;
  // An unusable start number is read as 1, as the printed pages do.
  data.FirstPageNumber = StrToIntDef(Trim(Form7 != nullptr ? Form7->Edit2->Text() : StartPageText), 1);
  data.PrintRemarks = RemarksSwitchOn() ? 1 : 0;
  for (int r = 0; r < CInputData::kRemarkCount; ++r) data.Remarks[r] = RemarkLine(r);
}
