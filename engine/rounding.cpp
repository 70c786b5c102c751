#include "engine/rounding.h"

#include <cmath>

namespace {

// 10^n as an exact long double (n is small: |n| < 30 for every value the engine meets; beyond that
// the power is as exact as long double allows).
long double PowerOfTen(int n) {
  long double p = 1.0L;
  for (int i = 0; i < (n < 0 ? -n : n); ++i) p *= 10.0L;
  return p;
}

// floor(log10 x), taken as the floor of ln x / ln 10 in extended precision. The double nearest an
// exact power of ten takes that power's exponent (1000 gives 3, 1e-6 gives -6).
int DecimalExponent(double x) {
  int e = static_cast<int>(std::floor(std::log(static_cast<long double>(x)) / std::log(10.0L)));
  const int up = e + 1;
  const double next_power =
      static_cast<double>(up >= 0 ? PowerOfTen(up) : 1.0L / PowerOfTen(-up));
  if (x == next_power) e = up;
  return e;
}

enum class Mode { Up, HalfUp };

// Rounds x to k significant figures: unit = 10^(e - k + 1), result = unit * round(x / unit).
// Negative places divide by the exact power of ten instead of multiplying by an inexact unit, so
// that 0.2333 comes back as the double nearest 0.2333.
double RoundToFigures(double x, int k, Mode mode) {
  const int place = DecimalExponent(x) - k + 1;
  const long double scale = PowerOfTen(place < 0 ? -place : place);
  const long double q = place >= 0 ? static_cast<long double>(x) / scale : static_cast<long double>(x) * scale;
  const long double n = mode == Mode::Up ? std::ceil(q) : std::floor(q + 0.5L);
  // Up to 10^22 both the figures and the power are exact doubles, so one double division gives the
  // double nearest the decimal result (dividing in long double first and narrowing afterwards can miss
  // it by one unit in the last place).
  if (place < 0 && -place <= 22) return static_cast<double>(n) / static_cast<double>(scale);
  return static_cast<double>(place >= 0 ? n * scale : n / scale);
}

bool Untouched(double x) { return !(x > 0.0) || !std::isfinite(x); }

int NarrowClass(double x) {
  if (x >= 10000.0) return 4;
  if (x >= 1000.0) return 3;
  if (x >= 100.0) return 2;
  return 1;
}

int WideClass(double x) {
  if (x >= 100000.0) return 6;
  if (x >= 10000.0) return 5;
  if (x >= 1000.0) return 4;
  if (x >= 100.0) return 3;
  return 2;
}

}  // namespace

double RoundUpSig(double x) { return Untouched(x) ? x : RoundToFigures(x, NarrowClass(x), Mode::Up); }
double RoundSig(double x) { return Untouched(x) ? x : RoundToFigures(x, NarrowClass(x), Mode::HalfUp); }
double RoundSigWide(double x) { return Untouched(x) ? x : RoundToFigures(x, WideClass(x), Mode::HalfUp); }
double RoundSig3(double x) { return Untouched(x) ? x : RoundToFigures(x, 3, Mode::HalfUp); }
double RoundSig4(double x) { return Untouched(x) ? x : RoundToFigures(x, 4, Mode::HalfUp); }
double RoundSig5(double x) { return Untouched(x) ? x : RoundToFigures(x, 5, Mode::HalfUp); }
