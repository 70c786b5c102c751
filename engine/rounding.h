// Significant-figure rounding. The engine stores its section properties, loads, stresses, deflections,
// strengths and horizontal-load values already rounded with these, so that every later step and every
// check works with the figures the sheets print; the sheets call them again when they format values.
//
// The number of figures kept depends on the size of the argument:
//
//   function       rounding   figures kept
//   RoundUpSig     up         4 for x >= 10000, 3 for x >= 1000, 2 for x >= 100, else 1
//   RoundSig       half up    as RoundUpSig
//   RoundSigWide   half up    6 for x >= 100000, 5 for x >= 10000, 4 for x >= 1000, 3 for x >= 100, else 2
//   RoundSig3/4/5  half up    3, 4, 5 at every size
//
// Callers choose the place of rounding by scaling: RoundSig(m * 1000) / 1000 keeps the figures that
// RoundSig keeps for the scaled value (12.345 kN·m becomes 12.35, where RoundSig(12.345) gives 10).
//
// Zero, negative and non-finite arguments are returned unchanged.
#pragma once

double RoundUpSig(double x);
double RoundSig(double x);
double RoundSigWide(double x);
double RoundSig3(double x);
double RoundSig4(double x);
double RoundSig5(double x);
