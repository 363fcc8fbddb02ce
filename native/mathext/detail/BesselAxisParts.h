#pragma once
// The Bessel and Hankel functions on the real and imaginary axes, each part
// of the value computed on its own as a real function at |z| (or known to be
// exactly zero). There the parts are J, Y, I or K at |z| times constants
// (the continuation formulas across the axes and the cut), and one of them
// is often exponentially small beside the other (J beside Y below the
// turning point, K beside I): a ball of the whole complex value would carry
// the large part's error into the small one, which then needs thousands of
// bits to round, or never rounds where it is exactly zero.
#include <acb.h>

#include <complex>

#include "kelrune/native/mathext/detail/BesselFast.h"

namespace Kelrune::Native::Detail {

// Res := Kind_Nu(z), scaled or not, each part a real ball at Prec bits (an
// exact zero where the part is exactly zero; on the negative real axis at
// orders neither integer nor half-integer with the factors cos(nu pi) and
// sin(nu pi)); false where z is off the axes, on the imaginary axis at orders
// that are not integers (there each part is one real function times a phase,
// none exponentially small), and where the scaling factor is a phase (the
// Hankel functions scaled on the real axis, K scaled on the imaginary one).
bool AxisPartsBall(acb_ptr Res, TBesselKind Kind, bool Scaled, double Nu, std::complex<double> z, slong Prec);

// Whether Value, a rounded Kind_Nu(z), has a zero part beside a part in the
// double range that is not exactly zero there: the fast paths' rounding
// (RoundBall) takes a part that holds zero and lies below 2^-69 of the
// value as 0, which is wrong unless the part is exactly zero; such a value
// is computed again by the balls.
bool LostZeroPart(TBesselKind Kind, bool Scaled, double Nu, std::complex<double> z, std::complex<double> Value);

// Kind_Nu(x) at x > 0 (J, Y, I or K; scaled as the routines scale it),
// correctly rounded: the library's own value.
using TRoundedRealFunction = TRoundedValue (*)(TBesselKind Kind, double Nu, double x, bool Scaled);

// Out := Kind_Nu(z), scaled or not, on the axes where each part is exactly
// zero or one real function at |z| times a power of two (no pi, no cos or
// sin of nu pi), each taken correctly rounded from Real and scaled exactly;
// false elsewhere and where a part's value is near the subnormal range or
// the overflow threshold (the scaling would round there).
bool AxisPartsFromRounded(TBesselKind Kind, bool Scaled, double Nu, std::complex<double> z, TRoundedRealFunction Real,
                          TRoundedValue& Out);

} // namespace Kelrune::Native::Detail
