// What the input screen fills in by itself while a design is entered: the plate code of the plate
// item, the coating list and the deck weight of a coating, the strength of one plug weld or shot pin,
// the pitches a connection starts with, the stud length offered, the total load and the creep check it
// offers, and whether the concrete lies outside the range of application. The main window's handlers
// call these and write the answers into their controls; tests that build a design record without a
// main window call the same functions.
#pragma once

#include <string>
#include <vector>

#include "engine/design_conventions.h"

struct TShownDesign;

// ---- Deck and plate --------------------------------------------------------------------------------

// The items of the input screen's lists: plate thickness (mm), concrete strength Fc (N/mm²), the
// connection to the steel beams (item index = kPlugWeld, kHeadedStud, kShotPin) and the nominal stud
// diameter (mm).
const std::vector<std::string>& PlateRows();
const std::vector<std::string>& FcRows();
const std::vector<std::string>& ConnectionRows();
const std::vector<std::string>& StudDiameterRows();

// Plate thickness × 10 (10, 12, 16) of the plate item's text ("1.0", "1.2", "1.6").
int PlateThicknessCodeOf(const std::string& plate_text);

// The coating list in full; with the 1.0-mm plate its first row ("めっき無し") is taken out.
inline constexpr int kFullCoatingRows = 8;
inline constexpr const char* kUncoatedRow = "めっき無し";
const std::vector<std::string>& FullCoatingRows();
// The coating list shown with a plate code.
std::vector<std::string> CoatingRowsFor(int plate_code);
// The coating row whose deck weight is typed by hand ("他[めっき]"), as a coating code.
inline constexpr int kOtherCoating = 7;

// Coating code of a row of the coating list: the row itself with the full list, one more without
// the first row.
int CoatingCode(int row, int row_count);

// Unit weight of the deck in N/m² by rib height (50, 75), plate code (10, 12, 16) and coating code
// 0..6; 0 where the table has no value (the uncoated 1.0-mm plate).
int DeckUnitWeightFor(int deck_height, int plate_code, int coating_code);

// ---- Connection ------------------------------------------------------------------------------------

// The strength field's mask: three places before the point and two after, blanks as "_"; what it
// shows is the strength the calculation reads back.
inline constexpr const char* kStrengthFieldMask = "###.##;1;_";

// Short-term strength of one plug weld (connection 0) or shot pin (2) in kN as the strength field
// takes it ("7.35"); empty for headed studs, whose strength is computed.
std::string ConnectionStrengthText(int connection, int plate_code);

// The text the strength field takes for the design's connection: the table value for plug welds and
// shot pins; for headed studs the computed stud strength (CalcStudStrengthFrom of the design's stud
// conditions, which also stores the stud values).
std::string ConnectionStrengthTextOf(const TShownDesign& design, int plate_code);

// The connection pitches (mm, decimal text) a connection starts with while no data file has been
// read: along the deck (Px, both methods) and across it (Py, both methods). Plug welds and shot pins
// sit in the deck's troughs, 200 mm apart across the deck.
struct TJointPitches {
  const char* along;
  const char* across;
};
TJointPitches DefaultJointPitches(int connection);

// ---- Headed studs ----------------------------------------------------------------------------------

// Thinnest concrete for headed studs, and for 22-mm studs on the 50-mm deck.
inline constexpr int kStudMinConcrete = 60;
inline constexpr int kStud22MinConcrete50 = 70;

struct StudLengthRange {
  int shortest = 0;  // Lmin
  int cap = 0;       // Lcap, the longest stud the deck takes
  int longest = 0;   // Lmax = min(thickness + extra, Lcap)
};

// The 50-mm deck: 80..min(t + 20, 125), 90 for 22-mm studs; the 75-mm deck: 105..min(t + 45, 150).
StudLengthRange StudLengthRangeFor(int deck_height, int diameter, int thickness);

// Lengths offered, shortest first: from Lmin (50-mm deck) or 110 (75-mm deck) in steps of 10, up to
// Lcap and never above Lmax.
std::vector<int> OfferedStudLengths(int deck_height, const StudLengthRange& range);

// The three standard lengths used for the choice: 80, 100 and 120, or 130 above 16 mm.
std::vector<int> StandardStudLengths(int diameter);

// The stud length offered for a deck, a stud diameter and a concrete thickness.
struct TStudLengthOffer {
  // 0 when the concrete takes studs; 1 when it is thinner than 60 mm, 22 when 22-mm studs on the
  // 50-mm deck need 70 mm. A refused length is left as it is and locked.
  int refusal = 0;
  StudLengthRange range;
  // The lengths shown in turn, the last one staying: each standard length met on the way up the
  // lengths on offer, or else the one proposal; none leaves the length as it is.
  std::vector<std::string> shown;
  // The length that stays, or empty.
  std::string Length() const { return shown.empty() ? std::string() : shown.back(); }
};
// `current` is the length shown now (kept when no standard length is in range and it lies in range).
TStudLengthOffer OfferStudLength(int deck_height, int diameter, int thickness, const std::string& current);

// ---- Loads -----------------------------------------------------------------------------------------

// Above this total load (N/m²) the creep check is offered.
inline constexpr double kCreepLoadThreshold = 9800;

// Live and finishing load, plus the concrete above 100 mm (at the unit weight of the design's
// concrete), which the composite slab of 100 mm carries as load. A thickness that is not a number adds
// no concrete; loads that are not numbers count 0.
double TotalLoadOf(const TShownDesign& design);

// The creep check offered after the total load changed: offered above kCreepLoadThreshold. On being
// offered afresh "有り" is chosen, with headed studs "無し"; with headed studs "無し" is chosen again
// every time; otherwise the choice stays.
enum class CreepChoice { Keep, With, Without };
struct TCreepOffer {
  bool offered = false;
  CreepChoice choose = CreepChoice::Keep;
};
TCreepOffer CreepOfferFor(double total_load, bool headed_studs, bool offered_before);

// The creep offer applied to a design record (CreepOffered, CreepChosen) as the window shows it after
// the total load changed.
void OfferCreepCheck(TShownDesign& design);

// ---- Concrete --------------------------------------------------------------------------------------

// Lightweight class 2 concrete of Fc 18 (`fc` as last stored) with headed studs while the horizontal
// check is on: outside the range of application, though the calculation can be made.
bool ConcreteOutsideRange(const TShownDesign& design, int fc);
