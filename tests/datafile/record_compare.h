// Field-by-field comparison of two design-condition records, so that a failing test names the fields
// that differ instead of printing two opaque objects.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/input_data.h"

namespace datafile_test {

// kAll: every field exactly. kSaved: the fields the file holds, decimals to the 15 significant digits
// the file keeps.
enum class Fields { kAll, kSaved };

// "%.14e" prints one digit before the point and fourteen after it, so two values match when their
// first 15 significant digits match. For example, 0.1 + 0.2 and 0.3 both print as
// 3.00000000000000e-01.
inline std::string Digits15(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", v);
  return text;
}

// A precision of 17 makes two doubles that differ print differently in the message. Integers and
// strings print as they are.
template <class T>
std::string Show(const T& v) {
  std::ostringstream out;
  out.precision(17);
  out << v;
  return out.str();
}

// Returns one line for each field that differs, in the order of the checks below. An empty result
// means the records agree.
inline std::vector<std::string> Differences(const CInputData& actual, const CInputData& expected,
                                            Fields which = Fields::kAll) {
  std::vector<std::string> out;
  // Comparison is plain ==. Only doubles under kSaved are compared by their 15-digit text instead,
  // so kSaved and kAll judge every other type the same way.
  auto check = [&](const char* name, const auto& a, const auto& e) {
    bool same = a == e;
    if constexpr (std::is_same_v<std::decay_t<decltype(a)>, double>) {
      if (which == Fields::kSaved) same = Digits15(a) == Digits15(e);
    }
    if (!same) out.push_back(std::string(name) + ": got " + Show(a) + ", expected " + Show(e));
  };
// #f puts the field's own name in the message, e.g. "DeckType: got 2, expected 1".
#define KZ_FIELD(f) check(#f, actual.f, expected.f)
  KZ_FIELD(DeckType);
  KZ_FIELD(Coating);
  KZ_FIELD(DeckWeight);
  KZ_FIELD(Shoring);
  KZ_FIELD(SupportType);
  KZ_FIELD(DesignSpan);
  KZ_FIELD(ConstructionSpan);
  KZ_FIELD(CantileverSpan);
  KZ_FIELD(ConcreteKind);
  KZ_FIELD(FcIndex);
  KZ_FIELD(ConcreteThickness);
  KZ_FIELD(ConstructionLoadKind);
  KZ_FIELD(OtherConstructionLoad);
  KZ_FIELD(BuildingUse);
  KZ_FIELD(LiveLoad);
  KZ_FIELD(FinishLoad);
  KZ_FIELD(CreepCheck);
  KZ_FIELD(CrackRebar);
  KZ_FIELD(UnitWeightMethod);
  KZ_FIELD(FormatMarker);
  KZ_FIELD(FireRebar);
  KZ_FIELD(HorizontalCheck);
  KZ_FIELD(ConnectionType);
  KZ_FIELD(ConnectorStrength);
  KZ_FIELD(StoreyShearCoef);
  KZ_FIELD(SeismicLiveLoad);
  KZ_FIELD(GirderSpanX);
  KZ_FIELD(JointSpacingX);
  KZ_FIELD(GirderSpanY);
  KZ_FIELD(JointSpacingY);
  KZ_FIELD(StudTwoRows);
  KZ_FIELD(StudDiameterIndex);
  KZ_FIELD(StudLength);
  KZ_FIELD(StudThroughDeck);
  KZ_FIELD(ShearValueMode);
  KZ_FIELD(SlabTransferShear);
  KZ_FIELD(FrameCountX);
  KZ_FIELD(FrameCountY);
  KZ_FIELD(OuterFrameDistanceX);
  KZ_FIELD(OuterFrameDistanceY);
  KZ_FIELD(ShearJointSpacingX);
  KZ_FIELD(ShearJointSpacingY);
  // Each array element gets its index in its name, so a message points at a single ratio.
  for (int k = 0; k < CInputData::kStiffnessCount; ++k) {
    check(("StiffnessRatioX[" + std::to_string(k) + "]").c_str(), actual.StiffnessRatioX[k],
          expected.StiffnessRatioX[k]);
    check(("StiffnessRatioY[" + std::to_string(k) + "]").c_str(), actual.StiffnessRatioY[k],
          expected.StiffnessRatioY[k]);
  }
  KZ_FIELD(FrameReactionY);
  KZ_FIELD(FrameReactionX);
  KZ_FIELD(FrameReactionsSet);
  KZ_FIELD(ReactionFrameCountX);
  KZ_FIELD(ReactionFrameCountY);
  KZ_FIELD(ReactionTransferShear);
  KZ_FIELD(PrintTitle);
  KZ_FIELD(PageNumberPosition);
  KZ_FIELD(PageNumberStyle);
  KZ_FIELD(FirstPageNumber);
  KZ_FIELD(PrintRemarks);
  for (int r = 0; r < CInputData::kRemarkCount; ++r)
    check(("Remarks[" + std::to_string(r) + "]").c_str(), actual.Remarks[r], expected.Remarks[r]);
  // These three fields are compared only under kAll, because kSaved covers just the fields the
  // file holds.
  if (which == Fields::kAll) {
    KZ_FIELD(DataVersion);
    KZ_FIELD(DeckHeight);
    KZ_FIELD(PlateThicknessCode);
  }
#undef KZ_FIELD
  return out;
}

}  // namespace datafile_test
