#pragma once
// The limiting series of K and Y at integer orders n, where the combination
// of the orders +-nu divides by sin(n pi) = 0; with w = z^2/4 for K and
// w = -z^2/4 for Y, H_m the harmonic numbers and gamma Euler's constant:
//   K_n(z) =  1/2 (n-1)! (z/2)^-n F(-w) + (-1)^n (z/2)^n / n! [S_H(w)/2 - (ln(z/2) + gamma) S_0(w)],
//   Y_n(z) = -1/pi (n-1)! (z/2)^-n F(-w) + 2/pi (z/2)^n / n! [(ln(z/2) + gamma) S_0(w) - S_H(w)/2],
//   F(v)   = sum_(k<n) (n-k-1)!/((n-1)! k!) v^k,
//   S_0(w) = sum_k w^k / (k! (n+1)_k),  S_H(w) = sum_k (H_k + H_(n+k)) w^k / (k! (n+1)_k),
// the three sums in double-double with a proved bound on their errors.
#include "kelrune/native/mathext/detail/HypergeometricSeries.h"

namespace Kelrune::Native::Detail {

struct TIntegerOrderSums {
    TSeriesSum Finite;   // F(-w); none for n = 0
    TSeriesSum Plain;    // S_0(w)
    TSeriesSum Harmonic; // S_H(w)
};

// The order up to which the sums are taken, as far as the other series go
// (the finite sum F has n terms).
constexpr int MaxIntegerOrder = 1000;

// F(V) alone for 1 <= N <= MaxIntegerOrder, stopped where its rest is
// negligible and bounded (in Out's bound); false past the double range.
bool SumFiniteIntegerOrderSeries(int N, const TDdComplex& V, TSeriesSum& Out);

// The sums for 0 <= N <= MaxIntegerOrder and W within SeriesInputError of
// the exact w; false when the terms do not die out within the term limit or
// the bound overflows.
bool SumIntegerOrderSeries(int N, const TDdComplex& W, TIntegerOrderSums& Out);

} // namespace Kelrune::Native::Detail
