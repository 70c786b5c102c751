#include "engine/file_record.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "engine/design_conventions.h"
#include "platform/text.h"

namespace {

int IndexIn(int index, int first, int last, int otherwise) {
  return index >= first && index <= last ? index : otherwise;
}

// Number fields, each into its field of the record, in the order given.
struct WholeNumberField {
  int32_t CInputData::*field;
  std::string TShownDesign::*text;
};
void WholeNumbers(CInputData& data, const TShownDesign& d, std::initializer_list<WholeNumberField> fields) {
  for (const WholeNumberField& f : fields) data.*f.field = StrToInt(d.*f.text);
}

// Masked fields keep blanks for empty digit positions.
int MaskedInt(const std::string& text) { return StrToInt(Trim(text)); }
double MaskedDecimal(const std::string& text) { return StrToFloat(Trim(text)); }

// The reaction fields of the stiffness-ratio window show whole kN, rounded half away from zero.
int32_t WholeKiloNewton(double value) {
  if (!std::isfinite(value)) return 0;
  const double rounded = std::round(value);
  if (rounded > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (rounded < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(rounded);
}

}  // namespace

CInputData FileRecordOf(const TShownDesign& d, const TShownPrintSettings& print, const TShownFrames& frames) {
  CInputData data;

  data.DeckType = (d.Deck50 ? 10 : d.Deck75 ? 30 : 0) + IndexIn(d.PlateIndex, 0, 2, 0);
  if (d.CoatingListFromBare)
    data.Coating = IndexIn(d.CoatingIndex, 1, 7, 0);
  else  // plate 1.0 mm: the list starts at "Z12"
    data.Coating = IndexIn(d.CoatingIndex, 1, 6, 0) + 1;
  data.DeckWeight = StrToInt(d.DeckWeightText);
  data.Shoring = d.NoShoring ? 5 : 6;
  data.SupportType = d.ThreeSpan ? 1 : d.TwoSpan ? 2 : 3;
  data.DesignSpan = StrToInt(d.DesignSpanText);
  data.ConstructionSpan = StrToInt(d.ConstructionSpanText);
  data.CantileverSpan = StrToInt(d.CantileverText);
  data.ConcreteKind = d.NormalConcrete ? 4 : d.LightConcrete1 ? 5 : 6;
  data.FcIndex = IndexIn(d.FcIndex, 1, 2, 0);
  data.ConcreteThickness = StrToInt(d.ThicknessText);
  data.ConstructionLoadKind = d.ConstructionLoad1470 ? 7 : 8;
  data.OtherConstructionLoad = StrToInt(d.OtherConstructionLoadText);
  data.BuildingUse = IndexIn(d.BuildingUseIndex, 1, 7, 0);
  data.LiveLoad = StrToInt(d.LiveLoadText);
  data.FinishLoad = StrToInt(d.FinishLoadText);
  // The creep choice counts only while it is offered.
  data.CreepCheck = !d.CreepOffered ? 0 : d.CreepChosen ? 14 : 15;
  data.CrackRebar = d.CrackRebarChoice;
  data.UnitWeightMethod = d.ExactUnitWeight ? 18 : 19;
  data.FormatMarker = "Type_10";
  data.FireRebar = d.FireBars ? "T" : "";
  data.HorizontalCheck = d.HorizontalCheck ? 1 : 0;
  data.ConnectionType = IndexIn(d.ConnectionIndex, 1, 2, 0);
  data.ConnectorStrength = MaskedDecimal(d.ConnectorStrengthText);
  data.StoreyShearCoef = MaskedDecimal(d.StoreyShearCoefText);
  WholeNumbers(data, d,
               {{&CInputData::SeismicLiveLoad, &TShownDesign::SeismicLiveLoadText},
                {&CInputData::GirderSpanX, &TShownDesign::GirderSpanXText},
                {&CInputData::JointSpacingX, &TShownDesign::JointSpacingXText},
                {&CInputData::GirderSpanY, &TShownDesign::GirderSpanYText},
                {&CInputData::JointSpacingY, &TShownDesign::JointSpacingYText}});
  data.StudTwoRows = d.TwoStudsPerPlace ? 1 : 0;
  // The diameter box of the deck in use.
  data.StudDiameterIndex = IndexIn(d.StudDiameterIndex, 1, 3, 0);
  data.StudLength = StrToInt(d.StudLengthText);
  data.StudThroughDeck = d.StudsWeldedToFlange ? 0 : 1;
  data.ShearValueMode = d.ShearValueMode ? 1 : 0;
  data.SlabTransferShear = MaskedInt(d.SlabTransferShearText);
  WholeNumbers(data, d,
               {{&CInputData::FrameCountX, &TShownDesign::FrameCountXText},
                {&CInputData::FrameCountY, &TShownDesign::FrameCountYText},
                {&CInputData::OuterFrameDistanceX, &TShownDesign::OuterFrameDistanceXText},
                {&CInputData::OuterFrameDistanceY, &TShownDesign::OuterFrameDistanceYText},
                {&CInputData::ShearJointSpacingX, &TShownDesign::ShearJointSpacingXText},
                {&CInputData::ShearJointSpacingY, &TShownDesign::ShearJointSpacingYText}});
  for (int k = 1; k < CInputData::kStiffnessCount; ++k) {
    data.StiffnessRatioX[k] = frames.RatioX[k];
    data.StiffnessRatioY[k] = frames.RatioY[k];
  }

  // The reactions in force. They are marked as set only when they are the user's (confirmed in the
  // stiffness-ratio window or loaded as set): the engine's own defaults are worked out again from the
  // shear and the frame counts after a load, so they are not frozen into the file.
  const TFrameReactionState& r = frames.Reactions;
  if (r.FrameReactionsSet == 1) {
    data.FrameReactionY = WholeKiloNewton(r.FrameReactionY);
    data.FrameReactionX = WholeKiloNewton(r.FrameReactionX);
  }
  data.FrameReactionsSet = r.FrameReactionsSet == 1 && r.FrameReactionsByEngine == 0 ? 1 : 0;
  // The user's reactions keep the frame counts and Q they were confirmed for, so that reactions
  // gone stale before a save are still stale after the load.
  if (data.FrameReactionsSet == 1 && r.ReactionFrameCountX != 0) {
    data.ReactionFrameCountX = r.ReactionFrameCountX;
    data.ReactionFrameCountY = r.ReactionFrameCountY;
    data.ReactionTransferShear = WholeKiloNewton(r.ReactionTransferShear);
  }

  data.PrintTitle = print.Title;
  data.PageNumberPosition = print.PageNumberPosition;
  data.PageNumberStyle = print.PageNumberStyle == 1 ? 1 : 0;
  // An unusable start number is read as 1, as the printed pages do.
  data.FirstPageNumber = StrToIntDef(Trim(print.FirstPageText), 1);
  data.PrintRemarks = print.PrintRemarks ? 1 : 0;
  data.Remarks = print.Remarks;
  return data;
}
