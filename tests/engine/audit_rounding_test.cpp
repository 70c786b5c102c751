// Significant-figure rounding returns the double nearest the decimal it rounds to, also for small
// values, where the figures must be divided back by a power of ten.
#include <gtest/gtest.h>

#include "engine/rounding.h"

namespace {

TEST(EngineAuditRounding, SmallResultsAreTheDoublesNearestTheirDecimals) {
  struct Case {
    double (*fn)(double);
    const char* name;
    double x;
    double expected;  // the decimal literal: the double nearest it
  };
  // Each line by hand: e = floor(log10 x), unit = 10^(e − k + 1), figures = floor(x / unit + 0.5).
  const Case cases[] = {
      // 3.9283…e-5, k = 4: e = −5, unit 1e-8, 3928.33… → 3928 → 3.928e-5.
      {RoundSig4, "RoundSig4", 3.928334179055206e-05, 3.928e-05},
      // 5.5471…e-6, k = 4: e = −6, unit 1e-9, 5547.13… → 5547 → 5.547e-6.
      {RoundSig4, "RoundSig4", 5.54713120985388e-06, 5.547e-06},
      // 9.8185…e-6, k = 3: e = −6, unit 1e-8, 981.85… → 982 → 9.82e-6.
      {RoundSig3, "RoundSig3", 9.818523840982427e-06, 9.82e-06},
      // 4.9125…e-6, k = 3: unit 1e-8, 491.25… → 491 → 4.91e-6.
      {RoundSig3, "RoundSig3", 4.9125037890229386e-06, 4.91e-06},
      // 0.0072883…, k = 5: e = −3, unit 1e-7, 72883.5… → 72884 → 0.0072884.
      {RoundSig5, "RoundSig5", 0.007288353697910699, 0.0072884},
      // 6.5294…e-5, k = 4: unit 1e-8, 6529.4… → 6529 → 6.529e-5.
      {RoundSig4, "RoundSig4", 6.529445772036893e-05, 6.529e-05},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.fn(c.x), c.expected) << c.name << "(" << c.x << ")";
  }
}

}  // namespace
