// The record a save writes, worked out of the main window's one reading without a window: every field
// from the shown design, the print settings and the frame state, by the encodings of the data file.
#include <gtest/gtest.h>

#include "engine/file_record.h"
#include "platform/text.h"

namespace {

// A design with every field away from the start-up one.
TShownDesign UnusualDesign() {
  TShownDesign d;
  d.Deck50 = false, d.Deck75 = true, d.PlateIndex = 2;
  d.CoatingIndex = 5, d.CoatingListFromBare = true, d.DeckWeightText = "172";
  d.ThreeSpan = false, d.TwoSpan = false, d.SimpleSpan = true;
  d.NoShoring = false, d.Shoring = true;
  d.NormalConcrete = false, d.LightConcrete1 = false, d.LightConcrete2 = true, d.ExactUnitWeight = false;
  d.FcText = "24", d.FcIndex = 2, d.ThicknessText = "120";
  d.DesignSpanText = "4200", d.ConstructionSpanText = "2100", d.CantileverText = "1200";
  d.BuildingUseIndex = 7, d.LiveLoadText = "5000", d.FinishLoadText = "1500", d.OtherConstructionLoadText = "300";
  d.ConstructionLoad1470 = false;
  d.CrackRebarChoice = 12, d.FireBars = true, d.CreepOffered = true, d.CreepChosen = false;
  d.ConnectionIndex = 2, d.HorizontalCheck = true, d.ShearValueMode = true, d.TwoStudsPerPlace = true;
  d.StudsWeldedToFlange = false, d.StudsThroughDeck = true;
  d.StudDiameterText = "22", d.StudDiameterIndex = 3, d.StudLengthText = "130";
  d.JointSpacingXText = "450", d.JointSpacingYText = "200", d.GirderSpanXText = "12000", d.GirderSpanYText = "9000";
  d.StoreyShearCoefText = "0.125", d.SeismicLiveLoadText = "9999", d.ConnectorStrengthText = "  5.30";
  d.SlabTransferShearText = "  2500", d.FrameCountXText = "11", d.FrameCountYText = "2";
  d.OuterFrameDistanceXText = "50000", d.OuterFrameDistanceYText = "6000";
  d.ShearJointSpacingXText = "300", d.ShearJointSpacingYText = "100";
  return d;
}

TShownPrintSettings UnusualPrintSettings() {
  TShownPrintSettings p;
  p.Title = "第２工区", p.PageNumberPosition = 22, p.PageNumberStyle = 1, p.FirstPageText = " 12 ";
  p.PrintRemarks = true, p.Remarks[0] = "一行目", p.Remarks[14] = "最終行";
  return p;
}

TShownFrames ConfirmedFrames() {
  TShownFrames f;
  f.RatioX.fill(1.0), f.RatioY.fill(1.0);
  f.RatioX[1] = 2, f.RatioX[11] = 1.25, f.RatioY[2] = 3;
  f.Reactions.FrameReactionsSet = 1, f.Reactions.FrameReactionsByEngine = 0;
  f.Reactions.FrameReactionY = 1249.5, f.Reactions.FrameReactionX = 1875.4;
  f.Reactions.ReactionFrameCountX = 10, f.Reactions.ReactionFrameCountY = 2, f.Reactions.ReactionTransferShear = 2500;
  return f;
}

TEST(FileRecord, EveryFieldFromTheShownDesignThePrintSettingsAndTheFrames) {
  const CInputData r = FileRecordOf(UnusualDesign(), UnusualPrintSettings(), ConfirmedFrames());
  EXPECT_EQ(r.DeckType, 32);
  EXPECT_EQ(r.Coating, 5);
  EXPECT_EQ(r.DeckWeight, 172);
  EXPECT_EQ(r.Shoring, 6);
  EXPECT_EQ(r.SupportType, 3);
  EXPECT_EQ(r.DesignSpan, 4200);
  EXPECT_EQ(r.ConstructionSpan, 2100);
  EXPECT_EQ(r.CantileverSpan, 1200);
  EXPECT_EQ(r.ConcreteKind, 6);
  EXPECT_EQ(r.FcIndex, 2);
  EXPECT_EQ(r.ConcreteThickness, 120);
  EXPECT_EQ(r.ConstructionLoadKind, 8);
  EXPECT_EQ(r.OtherConstructionLoad, 300);
  EXPECT_EQ(r.BuildingUse, 7);
  EXPECT_EQ(r.LiveLoad, 5000);
  EXPECT_EQ(r.FinishLoad, 1500);
  EXPECT_EQ(r.CreepCheck, 15);
  EXPECT_EQ(r.CrackRebar, 12);
  EXPECT_EQ(r.UnitWeightMethod, 19);
  EXPECT_EQ(r.FormatMarker, "Type_10");
  EXPECT_EQ(r.FireRebar, "T");
  EXPECT_EQ(r.HorizontalCheck, 1);
  EXPECT_EQ(r.ConnectionType, 2);
  EXPECT_EQ(r.ConnectorStrength, 5.3);
  EXPECT_EQ(r.StoreyShearCoef, 0.125);
  EXPECT_EQ(r.SeismicLiveLoad, 9999);
  EXPECT_EQ(r.GirderSpanX, 12000);
  EXPECT_EQ(r.JointSpacingX, 450);
  EXPECT_EQ(r.GirderSpanY, 9000);
  EXPECT_EQ(r.JointSpacingY, 200);
  EXPECT_EQ(r.StudTwoRows, 1);
  EXPECT_EQ(r.StudDiameterIndex, 3);
  EXPECT_EQ(r.StudLength, 130);
  EXPECT_EQ(r.StudThroughDeck, 1);
  EXPECT_EQ(r.ShearValueMode, 1);
  EXPECT_EQ(r.SlabTransferShear, 2500);
  EXPECT_EQ(r.FrameCountX, 11);
  EXPECT_EQ(r.FrameCountY, 2);
  EXPECT_EQ(r.OuterFrameDistanceX, 50000);
  EXPECT_EQ(r.OuterFrameDistanceY, 6000);
  EXPECT_EQ(r.ShearJointSpacingX, 300);
  EXPECT_EQ(r.ShearJointSpacingY, 100);
  EXPECT_EQ(r.StiffnessRatioX[0], 1.0);
  EXPECT_EQ(r.StiffnessRatioX[1], 2.0);
  EXPECT_EQ(r.StiffnessRatioX[11], 1.25);
  EXPECT_EQ(r.StiffnessRatioY[2], 3.0);
  // Whole kN, half away from zero.
  EXPECT_EQ(r.FrameReactionY, 1250);
  EXPECT_EQ(r.FrameReactionX, 1875);
  EXPECT_EQ(r.FrameReactionsSet, 1);
  EXPECT_EQ(r.ReactionFrameCountX, 10);
  EXPECT_EQ(r.ReactionFrameCountY, 2);
  EXPECT_EQ(r.ReactionTransferShear, 2500);
  EXPECT_EQ(r.PrintTitle, "第２工区");
  EXPECT_EQ(r.PageNumberPosition, 22);
  EXPECT_EQ(r.PageNumberStyle, 1);
  EXPECT_EQ(r.FirstPageNumber, 12);
  EXPECT_EQ(r.PrintRemarks, 1);
  EXPECT_EQ(r.Remarks[0], "一行目");
  EXPECT_EQ(r.Remarks[13], "");
  EXPECT_EQ(r.Remarks[14], "最終行");
  // Only the reader sets these.
  EXPECT_EQ(r.DataVersion, 5);
  EXPECT_EQ(r.DeckHeight, 50);
  EXPECT_EQ(r.PlateThicknessCode, 12);
}

// The encodings of the less usual states of the window.
TEST(FileRecord, ListsWithoutTheirRowsAndReactionsThatAreNotTheUsers) {
  TShownDesign d = UnusualDesign();
  d.Deck75 = false;                                // neither deck button: no rib code
  d.PlateIndex = 0, d.CoatingListFromBare = false;  // the 1.0-mm list starts at "Z12"
  d.CoatingIndex = 5;                              // its row 5 is K35 (code 6)
  d.CreepOffered = false, d.CreepChosen = true;    // a choice that is not offered counts as none
  d.FcIndex = -1, d.BuildingUseIndex = -1, d.ConnectionIndex = -1, d.StudDiameterIndex = -1;
  TShownPrintSettings p = UnusualPrintSettings();
  p.FirstPageText = "abc";
  TShownFrames engine_made = ConfirmedFrames();
  engine_made.Reactions.FrameReactionsByEngine = 1;
  const CInputData r = FileRecordOf(d, p, engine_made);
  EXPECT_EQ(r.DeckType, 0);
  EXPECT_EQ(r.Coating, 6);
  EXPECT_EQ(r.CreepCheck, 0);
  EXPECT_EQ(r.FcIndex, 0);
  EXPECT_EQ(r.BuildingUse, 0);
  EXPECT_EQ(r.ConnectionType, 0);
  EXPECT_EQ(r.StudDiameterIndex, 0);
  EXPECT_EQ(r.FirstPageNumber, 1);
  // The engine's own reactions are saved as worked out, not as set, and without frames of their own.
  EXPECT_EQ(r.FrameReactionsSet, 0);
  EXPECT_EQ(r.FrameReactionY, 1250);
  EXPECT_EQ(r.ReactionFrameCountX, 0);
  EXPECT_EQ(r.ReactionTransferShear, 0);

  // No reactions at all: the record's defaults stay.
  const CInputData none = FileRecordOf(UnusualDesign(), p, TShownFrames{});
  EXPECT_EQ(none.FrameReactionY, 261);
  EXPECT_EQ(none.FrameReactionX, 392);
  EXPECT_EQ(none.FrameReactionsSet, 0);
}

// A number field that holds no number stops the record: the save is abandoned.
TEST(FileRecord, AFieldWithoutANumberRaises) {
  TShownDesign d = UnusualDesign();
  d.DeckWeightText = "";
  EXPECT_THROW(FileRecordOf(d, UnusualPrintSettings(), ConfirmedFrames()), EConvertError);
  d = UnusualDesign();
  d.ConnectorStrengthText = "___.__";
  EXPECT_THROW(FileRecordOf(d, UnusualPrintSettings(), ConfirmedFrames()), EConvertError);
}

}  // namespace
