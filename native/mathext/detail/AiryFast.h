#pragma once
// The fast path of the Airy functions Ai, Ai', Bi and Bi': the Maclaurin
// series summed in double-double with a proved error bound, and at large |z|
// Ai's asymptotic expansion with Olver's bound on its remainder (Bi, and Ai
// near the negative axis, from Ai at z e^(+-2pi i/3));
// the result accepted only when the whole interval rounds to one double per
// part, as the ball-arithmetic path would round it. Where it cannot prove that the function declines and the
// caller takes the ball-arithmetic path.
#include <complex>

#include "kelrune/native/mathext/detail/BallRounding.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/native/mathext/detail/HypergeometricSeries.h"

namespace Kelrune::Native::Detail {

// Ai (or Bi with B), or its derivative, at a finite z, scaled or not, rounded
// as EvaluateRounded rounds it; false when the fast path cannot prove it.
bool FastAiry(bool B, bool Derivative, bool Scaled, std::complex<double> z, TRoundedValue& Out);

// The factor of the scaled forms, e^zeta for Ai (e^(-|Re zeta|) for Bi with
// B), zeta = 2/3 z^(3/2) on the principal branch (a zero imaginary part
// counting as the upper side), as Factor 2^Exponent within the relative
// Error; false where the root of z cannot be refined (outside the normal
// range).
bool AiryScaling(bool B, std::complex<double> z, TDdComplex& Factor, long& Exponent, double& Error);

// The sum of Ai's expansion for large |z| (Ai' with Derivative),
// sum_k (-1)^k u_k zeta^(-k) (v_k for Ai'), cut where its terms die out or
// reach their least, with the bound on the remainder and the rounding; false
// outside |arg z| <= 2pi/3 or where the terms do not fall.
bool AiryExpansionSum(bool Derivative, std::complex<double> z, TSeriesSum& Out);

} // namespace Kelrune::Native::Detail
