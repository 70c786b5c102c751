// The maker's fire-resistance certificates: fire-resistance schemes ② (no fire-protection reinforcement, 1 and
// 2 hours), ③ (75-mm deck, 2 hours) and ⑤ (50-mm deck, 2 hours), and with fire-protection
// reinforcement ④ and ③R (75-mm deck, 2 hours). A certificate applies only when every condition of its
// row holds; a load passes when it is at most the permissible load.
#include <cmath>

#include "engine/calc_input.h"
#include "engine/design_conventions.h"
#include "engine/shared_state.h"
#include "engine/vertical_values.h"
#include "fire/fire_check.h"
#include "fire/fire_conditions.h"
#include "fire/fire_panel.h"

namespace fc = fire_conditions;

namespace {

void ClearStates(int first, int last) {
  for (int i = first; i <= last; ++i) FireResults.CertStates[i] = 0;
}

void Set(int state, bool applies) { FireResults.CertStates[state] = applies ? 2 : 0; }

// Load of the formula certificates: the slab's own weight and the superimposed load.
double SlabLoad() { return SlabSelfWeight + SuperimposedLoad; }

bool Studs() { return fc::ConnectionType() == kHeadedStud; }

// The stud rule of ③, ④ and ③R: headed studs of 16 mm or more, at least 110 mm long.
bool Studs16Long110() { return Studs() && fc::StudDiameter16OrMore() && fc::StudLengthAtLeast(110); }

// Fire-resistance scheme ③: 22850 up to 240 cm, then 131600 / L²; lightweight 125500 / L², at most 21790
// below 240 cm.
double Spec3Load(bool normal) {
  const double L = fc::Span();
  if (normal) return L < 240 ? 22850.0 : 131600 / fc::SpanMetresSquared();
  const double p = 125500 / fc::SpanMetresSquared();
  return L < 240 && p > 21790 ? 21790.0 : p;
}

// Fire-resistance scheme ⑤: 17520 up to 237 cm, then 98490 / L².
double Spec5Load() { return fc::Span() <= 237 ? 17520.0 : 98490 / fc::SpanMetresSquared(); }

}  // namespace

void CheckFireSpec2() {
  ClearStates(4, 9);
  if (!fc::NormalConcrete() || !fc::PitchYWithin300()) return;
  const double L = fc::Span();
  const double w2 = LiveLoad + FinishLoad + FireResults.ExcessWeight;
  const int t1 = CompositeThickness;
  const int t = ConcreteThickness;
  const int connection = fc::ConnectionType();
  const bool weld = connection == kPlugWeld;
  const bool pin = connection == kShotPin;
  const bool studs = connection == kHeadedStud;
  if (DeckHeight == 50) {
    // Plug welds or pins, or studs at least 80 long (the stud length is read only for studs).
    const bool anyConnection80 = weld || pin || (studs && fc::StudLengthAtLeast(80));
    Set(4, L <= 270 && t1 >= 80 && anyConnection80 && w2 <= 5400);
    Set(6, L <= 300 && t1 >= 80 && anyConnection80 && w2 <= 3500);
    Set(8, L <= 270 && t1 >= 80 && studs && fc::StudDiameter16OrMore() && fc::StudLengthAtLeast(80) && w2 <= 7000);
  } else if (DeckHeight == 75) {
    const bool weldOrStuds105 = weld || (studs && fc::StudLengthAtLeast(105));
    Set(5, L <= 300 && t1 >= 80 && weldOrStuds105 && w2 <= 5400);
    Set(7, L <= 340 && t >= 80 && t <= 100 && studs && fc::StudDiameter16OrMore() && w2 <= 3500);
    Set(9, L <= 250 && t >= 90 && weldOrStuds105 && !fc::MeshPhi6At150() && w2 <= 6000);
  }
}

void ShowFireSpec2() {
  FormTK->SetRowMark(FormTK->Label2, FireMark(MakerApplies(4)));
  FormTK->SetRowMark(FormTK->Label3, FireMark(MakerApplies(6)));
  FormTK->SetRowMark(FormTK->Label8, FireMark(MakerApplies(8)));
  FormTK->SetRowMark(FormTK->Label54, FireMark(MakerApplies(5)));
  FormTK->SetRowMark(FormTK->Label55, FireMark(MakerApplies(7)));
  FormTK->SetRowMark(FormTK->Label57, FireMark(MakerApplies(9)));
}

void CheckFireSpec3And5() {
  ClearStates(10, 15);
  const double L = fc::Span();
  const double w3 = SlabLoad();
  const bool normal = fc::NormalConcrete();
  const bool continuous = !fc::SimpleSupport();
  const int t1 = CompositeThickness;
  if (DeckHeight == 75) {
    const double p = Spec3Load(normal);
    FireResults.PermissibleLoad = p;
    const bool loadFits = w3 <= p;
    if (normal) {
      const bool common = t1 >= 80 && !fc::MeshPhi6At150() && fc::PitchYWithin300() && Studs16Long110() && loadFits;
      Set(10, common && L <= 320);
      Set(11, common && continuous && L <= 360);
    } else {
      const bool common = Studs16Long110() && t1 >= 80 && ConcreteFc >= 18 && ConcreteFc <= 40 && loadFits;
      Set(12, common && L <= 320);
      Set(13, common && continuous && L <= 360);
    }
  } else if (DeckHeight == 50) {
    const double p = Spec5Load();
    FireResults.PermissibleLoad = p;
    const bool common = Studs() && fc::StudDiameter16OrMore() && fc::StudLengthAtLeast(80) && t1 >= 80 && normal &&
                        ConcreteFc >= 15 && ConcreteFc <= 42 && w3 <= p;
    Set(14, common && L <= 300);
    Set(15, common && continuous && L <= 340);
  }
}

void ShowFireSpec3And5() {
  FormTK->SetRowMark(FormTK->Label48, FireMark(MakerApplies(10)));
  FormTK->SetRowMark(FormTK->Label49, FireMark(MakerApplies(11)));
  FormTK->SetRowMark(FormTK->Label51, FireMark(MakerApplies(12)));
  FormTK->SetRowMark(FormTK->Label52, FireMark(MakerApplies(13)));
  FormTK->SetRowMark(FormTK->Label16, FireMark(MakerApplies(14)));
  FormTK->SetRowMark(FormTK->Label22, FireMark(MakerApplies(15)));
}

void CheckFireSpec4() {
  ClearStates(16, 19);
  if (DeckHeight != 75) return;
  const double L = fc::Span();
  const double w3 = SlabLoad();
  const bool continuous = !fc::SimpleSupport();
  const int t1 = CompositeThickness;
  const bool common = !fc::MeshPhi6At150() && fc::PitchYWithin300() && Studs16Long110();
  if (fc::NormalConcrete()) {
    FireResults.PermissibleLoad = 16400;
    Set(16, common && continuous && L <= 360 && t1 >= 90 && w3 <= 16400);
    Set(17, common && L <= 320 && t1 >= 90 && w3 <= 16400);
  } else {
    // Above 300 cm the load may exceed 204800 / L² by less than 1 N/m²: the difference is cut to a
    // whole number before it is judged.
    const double p18 = L <= 300 ? 22760.0 : 204800 / fc::SpanMetresSquared();
    const bool load18 = L <= 300 ? w3 <= p18 : std::trunc(p18 - w3) >= 0;
    FireResults.PermissibleLoad = continuous ? p18 : 15800;
    Set(18, common && continuous && L <= 360 && t1 >= 85 && load18);
    Set(19, common && L <= 320 && t1 >= 85 && w3 <= 15800);
  }
}

void ShowFireSpec4() {
  FormTK->SetRowMark(FormTK->Label73, FireMark(MakerApplies(16)));
  FormTK->SetRowMark(FormTK->Label74, FireMark(MakerApplies(17)));
  FormTK->SetRowMark(FormTK->Label77, FireMark(MakerApplies(18)));
  FormTK->SetRowMark(FormTK->Label75, FireMark(MakerApplies(19)));
}

void CheckFireSpec3R() {
  ClearStates(20, 21);
  if (DeckHeight != 75) return;
  const bool normal = fc::NormalConcrete();
  const double p = (normal ? 131600 : 125500) / fc::SpanMetresSquared();
  FireResults.PermissibleLoad = p;
  if (!fc::SimpleSupport()) return;
  const double L = fc::Span();
  const bool applies = L >= 320 && L <= 360 && CompositeThickness >= 80 && SlabLoad() <= p && !fc::MeshPhi6At150() &&
                       fc::PitchYWithin300() && Studs16Long110();
  Set(normal ? 20 : 21, applies);
}

void ShowFireSpec3R() {
  FormTK->SetRowMark(FormTK->Label88, FireMark(MakerApplies(20)));
  FormTK->SetRowMark(FormTK->Label89, FireMark(MakerApplies(21)));
}
