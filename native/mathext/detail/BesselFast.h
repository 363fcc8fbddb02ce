#pragma once
// The fast path of the Bessel routines: the power series summed in
// double-double with a proved error bound (detail/HypergeometricSeries.h)
// and, for K (H(1) and H(2) through K), the asymptotic expansion for large
// arguments (detail/BesselAsymptotic.h), the trapezoidal rule on K's
// integral (detail/BesselIntegral.h) and K's continuation from the right half
// plane; J, Y, I and the Hankel functions at large arguments in every sector
// from H(1) and H(2) through K's expansion at -+iz (across the cut by the
// continuation formulas, I through J at -+iz); the factors in front of them
// in double-double or as Arb balls at one modest precision, and the result
// accepted only when the whole interval rounds to one double per part, as
// the ball-arithmetic path would round it.
// At integer orders K, Y (and H through K) also have the limiting series
// (detail/BesselIntegerSeries.h) where the power series would serve, and K at
// positive real arguments (H(1), H(2) on the imaginary axis through it) the
// uniform expansion for large orders (detail/BesselDebye.h). Where none
// serves (large orders at large complex arguments, cancellation) the
// functions decline and the caller takes the ball-arithmetic path.
#include <complex>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

enum class TBesselKind { J, Y, I, K, H1, H2 };

// Whether H(1) (or H(2)) at z is taken through K at -iz (iz): where that is
// K's principal branch, -pi/2 < arg z <= pi (-pi < arg z <= pi/2), a zero
// imaginary part counting as the upper side. There the Hankel function
// decays and K gives it without the cancellation of J +- iY.
bool HankelThroughK(TBesselKind Kind, std::complex<double> z);

// The value of Kind at order Nu >= 0 and z (finite), scaled or not, rounded
// as EvaluateRounded rounds it; false when the fast path cannot prove it.
// SeriesTried: SmallArgumentBessel has already declined at these arguments.
bool FastBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out,
                bool SeriesTried = false);

// FastBessel's first attempt alone: the power series where J and I take it
// before every other path (|z| < 2); false elsewhere or where it declines.
// The most common calls need no other test.
bool SmallArgumentBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out);

} // namespace Kelrune::Native::Detail
