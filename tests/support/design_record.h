// For tests that build the record of a design (engine/shown_design.h) without a main window: the deck
// and plate put in force as the deck buttons and the plate box put them, the coating and the lists'
// texts as the window shows them, and a masked field's text as the field shows it. The values the
// window fills in by itself come from engine/input_defaults.h, as the window's own handlers take them.
#pragma once

#include <string>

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

inline void UseStudDiameter(TShownDesign& d, int diameter_index) {
  d.StudDiameterIndex = diameter_index;
  d.StudDiameterText = StudDiameterRows().at(diameter_index);
}

// The stud length the window offers for the design's deck, diameter and thickness; the length stays
// when none is offered.
inline void TakeOfferedStudLength(TShownDesign& d) {
  int thickness = 0;
  if (!ReadInt(d.ThicknessText, thickness)) return;
  const TStudLengthOffer offer = ::OfferStudLength(DeckHeight, StrToInt(d.StudDiameterText), thickness, d.StudLengthText);
  if (offer.refusal == 0 && !offer.shown.empty()) d.StudLengthText = offer.Length();
}

// The strength field as the window fills it for the design's connection (computing the stud values
// with headed studs).
inline void FillConnectionStrength(TShownDesign& d) {
  d.ConnectorStrengthText = MaskedFieldText(kStrengthFieldMask, ConnectionStrengthTextOf(d, PlateThicknessCode));
}

}  // namespace kztest
