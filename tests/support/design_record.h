// For tests that build the record of a design (engine/shown_design.h) without a main window: the deck
// and plate put in force as the deck buttons and the plate box put them, the coating and the lists'
// texts as the window shows them, and a masked field's text as the field shows it. The values the
// window fills in by itself come from engine/input_defaults.h, as the window's own handlers take them.
#pragma once

#include <string>
#include <vector>

#include "engine/design_conventions.h"
#include "engine/input_defaults.h"
#include "engine/shared_state.h"
#include "engine/shown_design.h"
#include "platform/controls.h"
#include "platform/forms.h"

namespace kztest {

// The text a masked field (mask as the main window gives it) shows after `text` is set into it: blank
// places as blanks, surplus places dropped ("_45.678" in "###.##" shows " 45.67").
inline std::string MaskedFieldText(const std::string& mask, const std::string& text) {
  // Made once and kept for the life of the test program, like the program's own windows.
  static TForm* const holder = new TForm("MaskedFieldHolder");
  static TMaskEdit* const field = new TMaskEdit(holder, "MaskedField");
  field->SetEditMask(mask);
  field->SetUnsigned(true);
  field->SetText(text);
  return field->Text();
}

// The deck (50, 75) and the plate item (0, 1, 2: 1.0, 1.2, 1.6 mm) in force, and in the record.
inline void UseDeckAndPlate(TShownDesign& d, int deck, int plate_index) {
  DeckHeight = deck;
  PlateThicknessCode = PlateThicknessCodeOf(PlateRows().at(plate_index));
  d.Deck50 = deck == 50;
  d.Deck75 = deck == 75;
  d.PlateIndex = plate_index;
}

// The coating item `row` of the list the plate in force shows.
inline void UseCoatingRow(TShownDesign& d, int row) {
  const std::vector<std::string> rows = CoatingRowsFor(PlateThicknessCode);
  d.CoatingIndex = row;
  d.CoatingListFromBare = static_cast<int>(rows.size()) == kFullCoatingRows;
  d.CoatingText = rows.at(row);
}

// The deck weight the coating box puts in for the deck, plate and coating in force.
inline std::string TableDeckWeight(const TShownDesign& d) {
  const int code = CoatingCode(d.CoatingIndex, static_cast<int>(CoatingRowsFor(PlateThicknessCode).size()));
  return std::to_string(DeckUnitWeightFor(DeckHeight, PlateThicknessCode, code));
}

// Concrete 0 normal, 1 lightweight class 1, 2 lightweight class 2.
inline void UseConcrete(TShownDesign& d, int concrete) {
  d.NormalConcrete = concrete == 0;
  d.LightConcrete1 = concrete == 1;
  d.LightConcrete2 = concrete == 2;
}

inline void UseFc(TShownDesign& d, int fc_index) {
  d.FcIndex = fc_index;
  d.FcText = FcRows().at(fc_index);
}

// The connection box's item, with the blocks on show as the window shows them: the connection box with
// the horizontal-load check on, the stud diameter and length with headed studs as well.
inline void UseConnection(TShownDesign& d, int connection, bool horizontal) {
  d.ConnectionIndex = connection;
  d.ConnectionText = ConnectionRows().at(connection);
  d.HorizontalCheck = horizontal;
  d.ConnectionOnShow = horizontal;
  d.StudDiameterOnShow = horizontal && connection == kHeadedStud;
  d.StudLengthOnShow = horizontal && connection == kHeadedStud;
}

// The texts of the horizontal-load block the main window starts with: Lx 7500, Ly 8000, 800 N/m²,
// Ci 0.500; in the shear-value method Q 1568 kN over 6 / 4 frames, Ltx 35000, Lty 22400.
inline void UseStartUpHorizontalBlock(TShownDesign& d) {
  d.GirderSpanXText = "7500";
  d.GirderSpanYText = "8000";
  d.SeismicLiveLoadText = "800";
  d.StoreyShearCoefText = "0.500";
  d.SlabTransferShearText = "  1568";
  d.FrameCountXText = "6";
  d.FrameCountYText = "4";
  d.OuterFrameDistanceXText = "35000";
  d.OuterFrameDistanceYText = "22400";
}

inline void UseStudDiameter(TShownDesign& d, int diameter_index) {
  d.StudDiameterIndex = diameter_index;
  d.StudDiameterText = StudDiameterRows().at(diameter_index);
}

// The stud length the window offers for the design's deck, diameter and thickness; the length stays
// when none is offered.
inline void TakeOfferedStudLength(TShownDesign& d) {
  int thickness = 0;
  if (!ReadInt(d.ThicknessText, thickness)) return;
  const TStudLengthOffer offer =
      ::OfferStudLength(DeckHeight, StrToInt(d.StudDiameterText), thickness, d.StudLengthText);
  if (offer.refusal == 0 && !offer.shown.empty()) d.StudLengthText = offer.Length();
}

// The strength field as the window fills it for the design's connection (computing the stud values
// with headed studs).
inline void FillConnectionStrength(TShownDesign& d) {
  d.ConnectorStrengthText = MaskedFieldText(kStrengthFieldMask, ConnectionStrengthTextOf(d, PlateThicknessCode));
}

// What the main window fills in by itself for a design, written out by hand: the coating and the
// connection as their lists show them, the deck weight, the strength field (its blanks left out), the
// stud length offered and the pitches a connection starts with (nullptr: not compared, as for the
// stud length while another connection leaves it put away), and the creep check offered and chosen.
struct FilledIn {
  const char* coating;
  const char* deck_weight;
  const char* connection;
  const char* strength;
  const char* stud_length;
  const char* pitch_x;
  const char* pitch_y;
  bool creep_offered;
  bool creep_chosen;
};

// The fields of `d` that differ from the hand-worked values, each as "name: got | expected".
inline std::vector<std::string> FilledInDifferences(const TShownDesign& d, const FilledIn& e) {
  std::vector<std::string> out;
  const auto text = [&](const char* name, const std::string& got, const char* expected) {
    if (expected != nullptr && got != expected)
      out.push_back(std::string(name) + ": \"" + got + "\" | \"" + expected + "\"");
  };
  text("CoatingText", d.CoatingText, e.coating);
  text("DeckWeightText", d.DeckWeightText, e.deck_weight);
  text("ConnectionText", d.ConnectionText, e.connection);
  text("ConnectorStrengthText", Trim(d.ConnectorStrengthText), e.strength);
  text("StudLengthText", d.StudLengthText, e.stud_length);
  text("JointSpacingXText", d.JointSpacingXText, e.pitch_x);
  text("JointSpacingYText", d.JointSpacingYText, e.pitch_y);
  if (d.CreepOffered != e.creep_offered) out.push_back("CreepOffered");
  if (d.CreepChosen != e.creep_chosen) out.push_back("CreepChosen");
  return out;
}

// The fields in which two records differ, each as "name: a | b".
inline std::vector<std::string> RecordDifferences(const TShownDesign& a, const TShownDesign& b) {
  std::vector<std::string> out;
  const auto text = [&](const char* name, const std::string TShownDesign::*m) {
    if (a.*m != b.*m) out.push_back(std::string(name) + ": \"" + a.*m + "\" | \"" + b.*m + "\"");
  };
  const auto number = [&](const char* name, int TShownDesign::*m) {
    if (a.*m != b.*m) out.push_back(std::string(name) + ": " + std::to_string(a.*m) + " | " + std::to_string(b.*m));
  };
  const auto flag = [&](const char* name, bool TShownDesign::*m) {
    if (a.*m != b.*m) out.push_back(std::string(name) + ": " + (a.*m ? "on" : "off") + " | " + (b.*m ? "on" : "off"));
  };
#define KZ_TEXT(f) text(#f, &TShownDesign::f)
#define KZ_NUMBER(f) number(#f, &TShownDesign::f)
#define KZ_FLAG(f) flag(#f, &TShownDesign::f)
  KZ_FLAG(Deck50); KZ_FLAG(Deck75); KZ_NUMBER(PlateIndex); KZ_NUMBER(CoatingIndex); KZ_FLAG(CoatingListFromBare);
  KZ_TEXT(CoatingText); KZ_TEXT(DeckWeightText);
  KZ_FLAG(ThreeSpan); KZ_FLAG(TwoSpan); KZ_FLAG(SimpleSpan); KZ_FLAG(NoShoring); KZ_FLAG(Shoring);
  KZ_FLAG(NormalConcrete); KZ_FLAG(LightConcrete1); KZ_FLAG(LightConcrete2); KZ_FLAG(ExactUnitWeight);
  KZ_TEXT(FcText); KZ_NUMBER(FcIndex); KZ_TEXT(ThicknessText);
  KZ_TEXT(DesignSpanText); KZ_TEXT(ConstructionSpanText); KZ_TEXT(CantileverText);
  KZ_NUMBER(BuildingUseIndex); KZ_TEXT(LiveLoadText);
  KZ_TEXT(FinishLoadText); KZ_TEXT(OtherConstructionLoadText); KZ_FLAG(ConstructionLoad1470);
  KZ_NUMBER(CrackRebarChoice); KZ_FLAG(FireBars); KZ_FLAG(CreepOffered); KZ_FLAG(CreepChosen);
  KZ_NUMBER(ConnectionIndex); KZ_TEXT(ConnectionText); KZ_FLAG(ConnectionOnShow); KZ_FLAG(HorizontalCheck);
  KZ_FLAG(ShearValueMode); KZ_FLAG(TwoStudsPerPlace); KZ_FLAG(StudsWeldedToFlange); KZ_FLAG(StudsThroughDeck);
  KZ_TEXT(StudDiameterText); KZ_NUMBER(StudDiameterIndex); KZ_FLAG(StudDiameterOnShow); KZ_TEXT(StudLengthText);
  KZ_FLAG(StudLengthOnShow); KZ_TEXT(JointSpacingXText); KZ_TEXT(JointSpacingYText); KZ_TEXT(GirderSpanXText);
  KZ_TEXT(GirderSpanYText); KZ_TEXT(StoreyShearCoefText); KZ_TEXT(SeismicLiveLoadText);
  KZ_TEXT(ConnectorStrengthText); KZ_TEXT(SlabTransferShearText); KZ_TEXT(FrameCountXText);
  KZ_TEXT(FrameCountYText); KZ_TEXT(OuterFrameDistanceXText); KZ_TEXT(OuterFrameDistanceYText);
  KZ_TEXT(ShearJointSpacingXText); KZ_TEXT(ShearJointSpacingYText); KZ_TEXT(FileName);
#undef KZ_TEXT
#undef KZ_NUMBER
#undef KZ_FLAG
  return out;
}

}  // namespace kztest
