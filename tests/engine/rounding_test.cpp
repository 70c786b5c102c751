// Significant-figure rounding: the size classes, half-up and ceiling rounding, scaled calls, small values
// that come back as the doubles nearest their decimals, and the arguments that are returned unchanged.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/rounding.h"

namespace {

using RoundFn = double (*)(double);

struct RoundCase {
  const char* name;
  RoundFn fn;
  double x;
  double expected;
};

// Expected values are the doubles nearest the decimal results.
const RoundCase kRoundCases[] = {
    // RoundUpSig: 1 figure below 100, 2 from 100, 3 from 1000, 4 from 10000; ceiling.
    {"RoundUpSig", RoundUpSig, 99.1, 100},
    {"RoundUpSig", RoundUpSig, 100, 100},  // 100 is in the two-figure class: unit 10
    {"RoundUpSig", RoundUpSig, 101, 110},
    {"RoundUpSig", RoundUpSig, 9.01, 10},
    {"RoundUpSig", RoundUpSig, 5.3, 6},
    {"RoundUpSig", RoundUpSig, 43, 50},
    {"RoundUpSig", RoundUpSig, 123, 130},
    {"RoundUpSig", RoundUpSig, 1234, 1240},
    {"RoundUpSig", RoundUpSig, 12344, 12350},
    {"RoundUpSig", RoundUpSig, 4350, 4350},  // already on the tens: unchanged
    {"RoundUpSig", RoundUpSig, 123401, 123500},  // four figures: whole hundreds
    {"RoundUpSig", RoundUpSig, 1234001, 1235000},
    // RoundSig: same classes, half up.
    {"RoundSig", RoundSig, 1234.5, 1230},
    {"RoundSig", RoundSig, 1235, 1240},
    {"RoundSig", RoundSig, 0.0456, 0.05},
    {"RoundSig", RoundSig, 5.3, 5},
    {"RoundSig", RoundSig, 43, 40},
    {"RoundSig", RoundSig, 123, 120},
    {"RoundSig", RoundSig, 12344, 12340},
    {"RoundSig", RoundSig, 12345, 12350},  // 1234.5 tens round half up
    {"RoundSig", RoundSig, 1150, 1150},     // 50 mm of concrete at 23 kN/m³
    {"RoundSig", RoundSig, 12.345, 10},     // unscaled: one figure
    // RoundSigWide: 2 figures below 100, then units up to a million, then six figures.
    {"RoundSigWide", RoundSigWide, 5.34, 5.3},
    {"RoundSigWide", RoundSigWide, 43.6, 44},
    {"RoundSigWide", RoundSigWide, 99.5, 100},
    {"RoundSigWide", RoundSigWide, 999.5, 1000},
    {"RoundSigWide", RoundSigWide, 123.4, 123},
    {"RoundSigWide", RoundSigWide, 12345.5, 12346},
    {"RoundSigWide", RoundSigWide, 123456.4, 123456},
    {"RoundSigWide", RoundSigWide, 1234567, 1234570},  // seven digits: the last becomes 0
    {"RoundSigWide", RoundSigWide, 1387.34, 1387},
    // RoundSig3/4/5: fixed figures at every size.
    {"RoundSig3", RoundSig3, 1234.5, 1230},
    {"RoundSig4", RoundSig4, 1234.5, 1235},
    {"RoundSig5", RoundSig5, 1234.5, 1234.5},
    {"RoundSig3", RoundSig3, 0.012346, 0.0123},
    {"RoundSig4", RoundSig4, 0.012346, 0.01235},
    {"RoundSig5", RoundSig5, 0.012346, 0.012346},
    {"RoundSig4", RoundSig4, 0.2, 0.2},
    {"RoundSig3", RoundSig3, 1000, 1000},
    {"RoundSig5", RoundSig5, 10, 10},
    {"RoundSig4", RoundSig4, 261.3333333333333, 261.3},
    {"RoundSig4", RoundSig4, 392, 392},
    {"RoundSig5", RoundSig5, 2902.7684, 2902.8},
    // Exact powers of ten take their own exponent (the double nearest 1e-6 included).
    {"RoundSig", RoundSig, 1000, 1000},
    {"RoundSig", RoundSig, 100, 100},
    {"RoundSig4", RoundSig4, 1e-6, 1e-6},
    {"RoundUpSig", RoundUpSig, 1e-7, 1e-7},
};

TEST(EngineRounding, TableOfCases) {
  for (const RoundCase& c : kRoundCases) {
    EXPECT_EQ(c.fn(c.x), c.expected) << c.name << "(" << c.x << ")";
  }
}

TEST(EngineRounding, QuarterOfAThirdKeepsFourFigures) {
  // 0.28 / 15 / 80 × 1000 = 0.2333…: the ratio of a φ6-150 mesh in an 80-mm slab.
  EXPECT_EQ(RoundSig4(0.28 / 15 / 80 * 1000), 0.2333);
}

TEST(EngineRounding, ScaleFactorChoosesTheFigures) {
  // A construction moment of 12.345 kN·m kept as RoundSig(M × 1000) / 1000 becomes 12.35.
  EXPECT_EQ(RoundSig(12.345 * 1000) / 1000, 12.35);
  // Plug-weld shares to whole tens: 13873.4 → RoundSigWide(1387.34) × 10 = 13870.
  EXPECT_EQ(RoundSigWide(13873.4 / 10) * 10, 13870);
  // A bar weight of 29.027684 N/m² kept as RoundSig5(w × 100) / 100: 2902.8 / 100.
  EXPECT_EQ(RoundSig5(29.027684 * 100), 2902.8);
  EXPECT_DOUBLE_EQ(RoundSig5(29.027684 * 100) / 100, 29.028);
  // Three scale-free functions ignore the factor.
  EXPECT_EQ(RoundSig4(1234.5 * 1e4) / 1e4, RoundSig4(1234.5));
}

TEST(EngineRounding, NonPositiveAndNonFiniteArgumentsAreReturnedUnchanged) {
  const double inf = std::numeric_limits<double>::infinity();
  const RoundFn all[] = {RoundUpSig, RoundSig, RoundSigWide, RoundSig3, RoundSig4, RoundSig5};
  for (RoundFn fn : all) {
    EXPECT_EQ(fn(0.0), 0.0);
    EXPECT_EQ(fn(-12.345), -12.345);
    EXPECT_EQ(fn(inf), inf);
    EXPECT_EQ(fn(-inf), -inf);
    EXPECT_TRUE(std::isnan(fn(std::numeric_limits<double>::quiet_NaN())));
  }
}

TEST(EngineRounding, ClassBoundariesAreGreaterOrEqual) {
  // Just below a boundary stays in the lower class, the boundary itself goes up a class.
  EXPECT_EQ(RoundUpSig(99.99), 100);       // 1 figure: ceil(9.999) tens
  EXPECT_EQ(RoundUpSig(999.9), 1000);      // 2 figures: ceil(99.99) tens
  EXPECT_EQ(RoundUpSig(1000.1), 1010);     // 3 figures: ceil(100.01) tens
  EXPECT_EQ(RoundUpSig(10000.1), 10010);   // 4 figures: ceil(1000.01) tens
  EXPECT_EQ(RoundSigWide(99999.6), 100000);
  EXPECT_EQ(RoundSigWide(100000.6), 100001);  // 6 figures from 100000
}

// Small values: the figures are divided back by a power of ten, and the result is still the double
// nearest the decimal it rounds to.
TEST(EngineRounding, SmallResultsAreTheDoublesNearestTheirDecimals) {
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
