#pragma once
// K and I at large orders on and beside the imaginary axis, where they are
// J, Y and the Hankel functions of an argument on or beside the positive
// real axis (detail/BesselTurning.h):
//   K_nu(iw) = -(pi i/2) e^(-i nu pi/2) H(2)_nu(w),   I_nu(iw) = e^(i nu pi/2) J_nu(w),
// w = -iz, and at the lower half plane the conjugates of their values at
// conj z (real orders, off the cut). There, near and below the turning point
// |z| = nu, the uniform expansions in K and I do not reach, and beside the
// axis the small part needs its own error. H(1), H(2) and Y beside the axis
// come from K and I just beside the positive real axis at w
// (detail/BesselOffsetStep.h), which carry the small part likewise. The
// result is accepted only when its ball rounds to one double per part.
#include <complex>

#include "kelrune/native/mathext/detail/BallRounding.h"
#include "kelrune/native/mathext/detail/BesselFast.h"

namespace Kelrune::Native::Detail {

// Kind at order Nu and z, scaled or not, rounded as EvaluateRounded rounds
// it; false where the path does not serve (J; H(1), H(2) and Y on the axis;
// orders below 20; |Re z| > 2^-8 |Im z|; |Im z| < 30) or its value
// does not round.
bool ImaginaryAxisBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out);

} // namespace Kelrune::Native::Detail
