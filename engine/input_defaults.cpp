/*
 * Supplies the main window's choice lists and the values derived from them: deck unit weights,
 * connection strengths, joint pitches, the stud lengths a deck and concrete thickness allow, the
 * total load and the creep-check offer. A plate choice travels as ten times its thickness in mm,
 * and PlateColumn turns that code into a column of the weight tables and the strength lists.
 * Coating codes index the full list; when the first row is dropped for the 1.0-mm plate,
 * CoatingCode shifts the row back by one.
 */
#include "engine/input_defaults.h"

#include <algorithm>
#include <cmath>

#include "engine/shown_design.h"
#include "engine/stud_strength.h"
#include "platform/text.h"

namespace {

// Deck unit weights (N/m²) by coating code 0..6, for plates 1.0, 1.2 and 1.6 mm. The uncoated 1.0-mm
// plate is not made.
constexpr int kDeckWeight50[7][3] = {
    {0, 126, 167},    // めっき無し
    {107, 127, 169},  // Z12
    {109, 131, 172},  // Z27
    {107, 129, 170},  // Y18[高耐食]
    {109, 131, 172},  // Y27[高耐食]
    {109, 131, 172},  // K27[高耐食]
    {111, 132, 173},  // K35[高耐食]
};
constexpr int kDeckWeight75[7][3] = {
    {0, 136, 181},    // めっき無し
    {116, 138, 183},  // Z12
    {119, 142, 188},  // Z27
    {117, 140, 186},  // Y18[高耐食]
    {119, 142, 188},  // Y27[高耐食]
    {119, 142, 188},  // K27[高耐食]
    {120, 143, 188},  // K35[高耐食]
};

// Any code other than 10 and 16, including an unknown one, falls to the middle column, the 1.2-mm
// plate.
int PlateColumn(int plate_code) {
  if (plate_code == 10) return 0;
  if (plate_code == 16) return 2;
  return 1;
}

// Extra length over the concrete thickness and the longest stud each deck takes.
constexpr int kExtra50 = 20;
constexpr int kCap50 = 125;
constexpr int kExtra75 = 45;
constexpr int kCap75 = 150;
constexpr int kFirstOffered75 = 110;
constexpr int kLengthStep = 10;

}  // namespace

const std::vector<std::string>& PlateRows() {
  static const std::vector<std::string> rows = {"1.0", "1.2", "1.6"};
  return rows;
}

const std::vector<std::string>& FcRows() {
  static const std::vector<std::string> rows = {"18", "21", "24"};
  return rows;
}

const std::vector<std::string>& ConnectionRows() {
  static const std::vector<std::string> rows = {"焼抜き栓溶接", "頭付きスタッド", "打込み鋲"};
  return rows;
}

const std::vector<std::string>& StudDiameterRows() {
  static const std::vector<std::string> rows = {"13", "16", "19", "22"};
  return rows;
}

int PlateThicknessCodeOf(const std::string& plate_text) {
  // "1.6" gives 16. The product is truncated, not rounded.
  return static_cast<int>(std::trunc(StrToFloat(plate_text) * 10));
}

const std::vector<std::string>& FullCoatingRows() {
  static const std::vector<std::string> rows = {kUncoatedRow, "Z12",         "Z27",         "Y18[高耐食]",
                                                "Y27[高耐食]",  "K27[高耐食]", "K35[高耐食]", kOtherCoatingText};
  return rows;
}

std::vector<std::string> CoatingRowsFor(int plate_code) {
  std::vector<std::string> rows = FullCoatingRows();
  // For the 1.0-mm plate the first row, the uncoated one, is dropped, so the rows no longer line
  // up with the coating codes.
  if (plate_code == 10) rows.erase(rows.begin());
  return rows;
}

// A full-length list maps a row straight to its code. A shortened list adds one, so row 0 of the
// 1.0-mm list is code 1.
int CoatingCode(int row, int row_count) { return row_count == kFullCoatingRows ? row : row + 1; }

int DeckUnitWeightFor(int deck_height, int plate_code, int coating_code) {
  // Code 7, the full list's last row, is not in the tables and gives 0, as does any code outside
  // 0..6.
  if (coating_code < 0 || coating_code > 6) return 0;
  // Any height other than 75 uses the 50-mm table.
  const auto& table = deck_height == 75 ? kDeckWeight75 : kDeckWeight50;
  return table[coating_code][PlateColumn(plate_code)];
}

std::string ConnectionStrengthText(int connection, int plate_code) {
  // Short-term values: 1.5 times the long-term strength of one connection point, kN.
  static constexpr const char* kPlugWeldStrength[] = {"6.00", "7.35", "11.03"};
  static constexpr const char* kShotPinStrength[] = {"3.30", "4.00", "5.30"};
  if (connection == kPlugWeld) return kPlugWeldStrength[PlateColumn(plate_code)];
  if (connection == kShotPin) return kShotPinStrength[PlateColumn(plate_code)];
  // Headed studs get an empty text here; ConnectionStrengthTextOf works out their strength from
  // the stud conditions instead.
  return "";
}

std::string ConnectionStrengthTextOf(const TShownDesign& design, int plate_code) {
  if (design.ConnectionIndex == kHeadedStud) return CalcStudStrengthFrom(ReadStudConditions(design));
  return ConnectionStrengthText(design.ConnectionIndex, plate_code);
}

TJointPitches DefaultJointPitches(int connection) {
  if (connection == kHeadedStud) return {"300", "300"};
  return {"600", "200"};
}

// On a 50-mm deck with a 19-mm stud and 80-mm concrete: shortest 80, longest min(80 + 20, 125) =
// 100. The sum is taken in long long so a very large thickness cannot overflow.
StudLengthRange StudLengthRangeFor(int deck_height, int diameter, int thickness) {
  StudLengthRange range;
  if (deck_height == 50) {
    range.shortest = diameter == 22 ? 90 : 80;
    range.cap = kCap50;
    range.longest = static_cast<int>(std::min<long long>(static_cast<long long>(thickness) + kExtra50, kCap50));
  } else {
    range.shortest = 105;
    range.cap = kCap75;
    range.longest = static_cast<int>(std::min<long long>(static_cast<long long>(thickness) + kExtra75, kCap75));
  }
  return range;
}

std::vector<int> OfferedStudLengths(int deck_height, const StudLengthRange& range) {
  std::vector<int> lengths;
  // The 75-mm deck starts its offered lengths at 110 rather than at its shortest, 105.
  const int first = deck_height == 50 ? range.shortest : kFirstOffered75;
  // Steps of 10 up to the longest length: the 50-mm example gives 80, 90, 100.
  for (int length = first; length <= range.cap && length <= range.longest; length += kLengthStep) {
    lengths.push_back(length);
  }
  return lengths;
}

std::vector<int> StandardStudLengths(int diameter) { return {80, 100, diameter > 16 ? 130 : 120}; }

TStudLengthOffer OfferStudLength(int deck_height, int diameter, int thickness, const std::string& current) {
  TStudLengthOffer offer;
  if (thickness < kStudMinConcrete) {
    // refusal 1 means the concrete is too thin for any stud. refusal 22 means it is too thin for
    // the 22-mm stud on the 50-mm deck.
    offer.refusal = 1;
    return offer;
  }
  if (deck_height == 50 && diameter == 22 && thickness < kStud22MinConcrete50) {
    offer.refusal = 22;
    return offer;
  }
  offer.range = StudLengthRangeFor(deck_height, diameter, thickness);

  // Each standard length met on the way up is shown, so the longest one in range stays.
  const std::vector<int> standard = StandardStudLengths(diameter);
  for (int length : OfferedStudLengths(deck_height, offer.range)) {
    if (std::find(standard.begin(), standard.end(), length) != standard.end()) offer.shown.push_back(IntToStr(length));
  }
  if (!offer.shown.empty()) return offer;

  // Without a standard length the 75-mm deck under thin concrete proposes 110 mm; otherwise the length
  // stays. Either way it is kept within the range the deck and the concrete allow.
  int length = 0;
  bool proposed = false;
  // 75-mm deck, 16-mm stud, 70-mm concrete: the range is 105..115 and only 110 is offered. That is
  // not standard, so 110 is proposed and the clamp keeps it at 110.
  if (deck_height == 75 && thickness > 60 && thickness < 85) {
    length = 110;
    proposed = true;
  } else {
    // An unreadable current text proposes nothing. A readable one is proposed only when it lies
    // outside the range, and is then clamped to the nearer end.
    proposed = ReadInt(current, length) && (length < offer.range.shortest || length > offer.range.longest);
  }
  if (proposed) offer.shown.push_back(IntToStr(std::clamp(length, offer.range.shortest, offer.range.longest)));
  return offer;
}

double TotalLoadOf(const TShownDesign& d) {
  // Added as doubles: two large typed values must not overflow an int.
  double total = static_cast<double>(StrToIntDef(d.LiveLoadText, 0)) + StrToIntDef(d.FinishLoadText, 0);
  int thickness = 0;
  // Only concrete above 100 mm adds weight, for the part beyond 100 mm. Normal concrete, 150 mm,
  // exact method: 23 × 50 = 1150 N/m².
  if (ReadInt(d.ThicknessText, thickness) && thickness > 100) {
    // kN/m³ × mm = N/m².
    double unit_weight = d.NormalConcrete ? 23 : d.LightConcrete1 ? 19 : 17;
    if (!d.ExactUnitWeight) unit_weight += 1;
    total += unit_weight * (static_cast<double>(thickness) - 100);
  }
  return total;
}

TCreepOffer CreepOfferFor(double total_load, bool headed_studs, bool offered_before) {
  TCreepOffer offer;
  // At or below the threshold nothing is offered and no choice is made.
  if (total_load <= kCreepLoadThreshold) return offer;
  offer.offered = true;
  // Headed studs always choose without. Other connections choose with only on the first offer, so
  // a later offer keeps the user's choice.
  if (headed_studs) {
    offer.choose = CreepChoice::Without;
  } else if (!offered_before) {
    offer.choose = CreepChoice::With;
  }
  return offer;
}

void OfferCreepCheck(TShownDesign& d) {
  const TCreepOffer offer = CreepOfferFor(TotalLoadOf(d), d.HeadedStuds(), d.CreepOffered);
  d.CreepOffered = offer.offered;
  // When no choice is made, CreepChosen keeps its value.
  if (offer.choose == CreepChoice::With) d.CreepChosen = true;
  if (offer.choose == CreepChoice::Without) d.CreepChosen = false;
}

bool ConcreteOutsideRange(const TShownDesign& d, int fc) {
  // Only Fc 18 together with lightweight 2, the horizontal check on and headed studs counts as
  // outside the range.
  return fc == 18 && d.LightConcrete2 && d.HorizontalCheck && d.HeadedStuds();
}
