#pragma once
// Large orders on and beside the positive real axis near and below the
// turning point x = nu, where the uniform expansions in Bessel functions do
// not reach: Y on the axis by the recurrence in the order upward from two
// orders at which the fast paths give it (Y grows with the order there, so
// the recurrence is its stable direction); J on the axis by the recurrence
// downward from orders above the turning point (J falls with the order
// there), its bound through the Casoratian with Y's from the upward run;
// H(1), H(2) on the axis as J +- iY; J, Y, H(1) and H(2) beside the axis
// from J and Y at the real part by the multiplication theorem. The result
// is accepted only when its ball rounds to one double per part.
#include <complex>

#include "kelrune/native/mathext/detail/BallRounding.h"
#include "kelrune/native/mathext/detail/BesselFast.h"

namespace Kelrune::Native::Detail {

// Kind at order Nu and z, scaled or not, rounded as EvaluateRounded rounds
// it; false where the path does not serve (anything but J, Y, H(1), H(2) on
// or beside, |Im z| <= 2^-8 Re z, the positive real axis at orders from 20)
// or its value does not round.
bool TurningBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out);

// Res := TurningBessel's value as a 128-bit ball holding the exact value
// (per part: a small part beside the axis carries its own error), before
// the rounding; false where the path does not serve.
bool TurningBall(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, acb_ptr Res);

// Whether the ball path would round Value's parts as RoundBall rounds them
// here: each part exactly zero, or clear of zero and at least
// 2^-MinPartExponent of the other, where the ball path's first balls (of
// about MinPartExponent + 20 bits) already show it clear of zero (it takes
// a part whose ball holds zero as 0 where it is below 2^-69 of the value);
// elsewhere the ball path, not a fast one, says what such a part is.
bool Decisive(acb_srcptr Value, slong MinPartExponent);

// The exponent for Decisive where the ball path starts at orders from 20 and
// |z| >= 30 (LargeOrderStartingPrecision in Bessel.cpp: 320 bits for K and
// the Hankel functions, at least 160 for J, Y and I), less 20 bits for its
// first balls' radii.
slong LargeOrderMinPartExponent(TBesselKind Kind);

// Res := Y_Nu(X), X > 0, as a 128-bit ball holding the exact value, from
// the recurrence (over at most 256 orders); false where no starting orders
// are within the fast paths' reach or the bound does not stay below 2^-56
// of the value.
bool YByRecurrence(double X, double Nu, acb_ptr Res);

// Res := J_Nu(X), X > 0, as a 128-bit ball holding the exact value, from
// the recurrence downward from an order above the turning point (at most
// 320 orders above Nu); false where that order lies further up or the
// values overflow.
bool JByRecurrence(double X, double Nu, acb_ptr Res);

// Res := Kind (J, Y, H(1), H(2)) at order Nu beside the positive real axis,
// 0 < |Im z| <= 2^-8 Re z, unscaled, as a 128-bit ball with each part's own
// error (the small part beside the axis keeps its accuracy); false where the
// sums do not serve.
bool TurningBesideAxis(TBesselKind Kind, std::complex<double> z, double Nu, acb_ptr Res);

} // namespace Kelrune::Native::Detail
