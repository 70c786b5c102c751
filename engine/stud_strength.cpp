#include "engine/stud_strength.h"

#include <cmath>

#include "engine/calc_input.h"
#include "engine/design_conventions.h"
#include "engine/rounding.h"
#include "engine/shared_state.h"
#include "platform/text.h"

TStudCheck StudCheck;

std::string CalcStudStrengthFrom(const TStudConditions& c) {
  StudRibWidth = DeckHeight == 50 ? 140 : 145;
  StudRibHeight = DeckHeight == 50 ? 50 : 75;
  StudUnitWeight = (c.NormalConcrete ? 23.0 : c.LightConcrete1 ? 19.0 : 17.0) + (c.ExactUnitWeight ? 0.0 : 1.0);
  ConcreteFc = c.Fc;
  StudDiameter = c.Diameter;
  StudLength = c.Length;
  // Shank area of the 13, 16, 19 and 22-mm studs; another index leaves the area as it was.
  static constexpr double kShankArea[] = {132.7, 201.1, 283.5, 380.1};
  if (c.DiameterIndex >= 0 && c.DiameterIndex <= 3) StudArea = kShankArea[c.DiameterIndex];

  const double gamma = StudUnitWeight;
  StudConcreteEc = 33500 * (gamma / 24) * (gamma / 24) * std::pow(ConcreteFc / 60.0, 1.0 / 3.0);
  const double base = 0.5 * StudArea * std::sqrt(ConcreteFc * StudConcreteEc) / 1000;
  StudBaseStrength = RoundSig5(base * 1000) / 1000;

  // Rib reduction for a stud welded through the deck; 1.0 on the flange itself. A stud shorter than the
  // rib (a length still being typed) gets no strength rather than a negative one.
  const double studs_per_rib = c.TwoStudsPerRib ? 2 : 1;
  double alpha = 0.85 / std::sqrt(studs_per_rib) * (StudRibWidth / StudRibHeight) * (StudLength / StudRibHeight - 1);
  if (alpha > 1 || c.WeldedToFlange) alpha = 1.0;
  if (alpha < 0) alpha = 0.0;
  StudRibFactor = alpha;

  const double reduced = alpha * StudBaseStrength;
  StudReducedStrength = reduced >= 100 ? RoundSigWide(reduced * 100) / 100 : RoundSig5(reduced * 100) / 100;
  if (c.ConnectionType == kHeadedStud) ConnectorStrength = StudReducedStrength;

  // Below 100 kN the "_" fills the first digit place of the field's three-digit mask.
  const std::string text = FloatToStr(StudReducedStrength);
  return reduced >= 100 ? text : "_" + text;
}
