/*
 * Gives the design-condition record its defaults and its copying. Construction fills every field
 * through SetDefaults, while the copy constructor and copy assignment both go through Assign,
 * which copies field by field. SetDefaults and Assign name the same fields in the same order, so a
 * new field needs a line in each. The defaulted operator== then compares it with the rest.
 */
#include "engine/input_data.h"

CInputData::CInputData() { SetDefaults(); }

// Members are default-constructed and then overwritten by Assign, so the int32_t and double fields
// have no set value until Assign writes them. A field missing from Assign would stay indeterminate
// in every copy.
CInputData::CInputData(const CInputData& other) { Assign(other); }

CInputData& CInputData::operator=(const CInputData& other) {
  // Assigning a record to itself returns at once without copying.
  if (this != &other) Assign(other);
  return *this;
}

void CInputData::SetDefaults() {
  DeckType = 11;
  Coating = 1;
  DeckWeight = 127;
  Shoring = 5;
  SupportType = 1;
  DesignSpan = 2500;
  ConstructionSpan = 2500;
  CantileverSpan = 0;
  ConcreteKind = 4;
  FcIndex = 1;
  ConcreteThickness = 80;
  ConstructionLoadKind = 7;
  OtherConstructionLoad = 0;
  BuildingUse = 2;
  LiveLoad = 2900;
  FinishLoad = 1000;
  CreepCheck = 0;
  CrackRebar = 11;
  UnitWeightMethod = 18;
  // FormatMarker is compared as text elsewhere; keep it exactly as written here.
  FormatMarker = "Type_10";
  FireRebar.clear();
  HorizontalCheck = 1;
  ConnectionType = 1;
  ConnectorStrength = 67.84;
  StoreyShearCoef = 0.5;
  SeismicLiveLoad = 800;
  GirderSpanX = 7500;
  JointSpacingX = 600;
  GirderSpanY = 8000;
  JointSpacingY = 200;
  StudTwoRows = 0;
  StudDiameterIndex = 1;
  StudLength = 80;
  StudThroughDeck = 0;
  ShearValueMode = 0;
  SlabTransferShear = 1568;
  FrameCountX = 6;
  FrameCountY = 4;
  OuterFrameDistanceX = 35000;
  OuterFrameDistanceY = 22400;
  ShearJointSpacingX = 600;
  ShearJointSpacingY = 200;
  // Every ratio starts at 1.0, element 0 included. This is the case in which an equal share Q / N
  // per frame holds.
  StiffnessRatioX.fill(1.0);
  StiffnessRatioY.fill(1.0);
  // Equal shares of the default Q: 1568 / 6 X frames = 261.33, kept as 261 for Ry. 1568 / 4 Y
  // frames = 392 for Rx.
  FrameReactionY = 261;
  FrameReactionX = 392;
  // The reactions are not marked as set, and the recorded frame counts and Q are 0, so they are
  // not tied to any confirmed frame counts.
  FrameReactionsSet = 0;
  ReactionFrameCountX = 0;
  ReactionFrameCountY = 0;
  ReactionTransferShear = 0;
  PrintTitle = "件名を入力";
  PageNumberPosition = 0;
  PageNumberStyle = 0;
  FirstPageNumber = 1;
  PrintRemarks = 0;
  for (std::string& remark : Remarks) remark.clear();
  DataVersion = 5;
  // DeckHeight 50 and PlateThicknessCode 12 agree with DeckType 11 (rib 50, plate index 1, plate
  // 1.2 mm); change them together.
  DeckHeight = 50;
  PlateThicknessCode = 12;
}

void CInputData::Assign(const CInputData& source) {
  DeckType = source.DeckType;
  Coating = source.Coating;
  DeckWeight = source.DeckWeight;
  Shoring = source.Shoring;
  SupportType = source.SupportType;
  DesignSpan = source.DesignSpan;
  ConstructionSpan = source.ConstructionSpan;
  CantileverSpan = source.CantileverSpan;
  ConcreteKind = source.ConcreteKind;
  FcIndex = source.FcIndex;
  ConcreteThickness = source.ConcreteThickness;
  ConstructionLoadKind = source.ConstructionLoadKind;
  OtherConstructionLoad = source.OtherConstructionLoad;
  BuildingUse = source.BuildingUse;
  LiveLoad = source.LiveLoad;
  FinishLoad = source.FinishLoad;
  CreepCheck = source.CreepCheck;
  CrackRebar = source.CrackRebar;
  UnitWeightMethod = source.UnitWeightMethod;
  FormatMarker = source.FormatMarker;
  FireRebar = source.FireRebar;
  HorizontalCheck = source.HorizontalCheck;
  ConnectionType = source.ConnectionType;
  ConnectorStrength = source.ConnectorStrength;
  StoreyShearCoef = source.StoreyShearCoef;
  SeismicLiveLoad = source.SeismicLiveLoad;
  GirderSpanX = source.GirderSpanX;
  JointSpacingX = source.JointSpacingX;
  GirderSpanY = source.GirderSpanY;
  JointSpacingY = source.JointSpacingY;
  StudTwoRows = source.StudTwoRows;
  StudDiameterIndex = source.StudDiameterIndex;
  StudLength = source.StudLength;
  StudThroughDeck = source.StudThroughDeck;
  ShearValueMode = source.ShearValueMode;
  SlabTransferShear = source.SlabTransferShear;
  FrameCountX = source.FrameCountX;
  FrameCountY = source.FrameCountY;
  OuterFrameDistanceX = source.OuterFrameDistanceX;
  OuterFrameDistanceY = source.OuterFrameDistanceY;
  ShearJointSpacingX = source.ShearJointSpacingX;
  ShearJointSpacingY = source.ShearJointSpacingY;
  StiffnessRatioX = source.StiffnessRatioX;
  StiffnessRatioY = source.StiffnessRatioY;
  FrameReactionY = source.FrameReactionY;
  FrameReactionX = source.FrameReactionX;
  FrameReactionsSet = source.FrameReactionsSet;
  ReactionFrameCountX = source.ReactionFrameCountX;
  ReactionFrameCountY = source.ReactionFrameCountY;
  ReactionTransferShear = source.ReactionTransferShear;
  PrintTitle = source.PrintTitle;
  PageNumberPosition = source.PageNumberPosition;
  PageNumberStyle = source.PageNumberStyle;
  FirstPageNumber = source.FirstPageNumber;
  PrintRemarks = source.PrintRemarks;
  Remarks = source.Remarks;
  DataVersion = source.DataVersion;
  DeckHeight = source.DeckHeight;
  PlateThicknessCode = source.PlateThicknessCode;
}

// The last decimal digit gives the plate index: 11 and 31 both give 1, and 32 gives 2.
int32_t CInputData::ThicknessIndex() const { return DeckType % 10; }
