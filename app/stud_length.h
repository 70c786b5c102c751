// Stud lengths of headed studs: the range a stud may have on each deck, the lengths offered in steps
// of 10 mm and the standard lengths of the stud standard (80, 100, 120 mm; 130 in place of 120 above
// 16 mm).
#pragma once

#include <string>
#include <vector>

// Thinnest concrete for headed studs, and for 22-mm studs on the 50-mm deck.
inline constexpr int kStudMinConcrete = 60;
inline constexpr int kStud22MinConcrete50 = 70;

struct StudLengthRange {
  int shortest = 0;  // Lmin
  int cap = 0;       // Lcap, the longest stud the deck takes
  int longest = 0;   // Lmax = min(thickness + extra, Lcap)
};

// The 50-mm deck: 80..min(t + 20, 125), 90 for 22-mm studs; the 75-mm deck: 105..min(t + 45, 150).
class TForm1;
// The refusal of concrete too thin for the studs that the stud length found last (TForm1::StudCheckState),
// with the focus on the thickness; nothing when it fits. Told after a load, which judges in silence.
void ShowThinConcreteRefusal(TForm1& form);

StudLengthRange StudLengthRangeFor(int deck_height, int diameter, int thickness);

// Lengths offered, shortest first: from Lmin (50-mm deck) or 110 (75-mm deck) in steps of 10, up to
// Lcap and never above Lmax.
std::vector<int> OfferedStudLengths(int deck_height, const StudLengthRange& range);

// The three standard lengths used for the choice: 80, 100 and 120, or 130 above 16 mm.
std::vector<int> StandardStudLengths(int diameter);
