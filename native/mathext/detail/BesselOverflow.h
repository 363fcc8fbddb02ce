#pragma once
// Plain values that lie wholly beyond the double range far from the real
// axis of J, Y and the Hankel functions (and of I, K beside theirs): each
// part's infinity from a lower bound on its modulus, without the expansions
// that would only confirm it.
#include <complex>

#include "kelrune/native/mathext/detail/BallRounding.h"
#include "kelrune/native/mathext/detail/BesselFast.h"

namespace Kelrune::Native::Detail {

// Kind at order Nu >= 0 and z (finite, unscaled) where a proved lower bound
// on the modulus of each part exceeds 2^1024: both parts the infinities of
// their signs, Ierr 2, as EvaluateRounded gives them; false elsewhere
// (Scaled, a part that may be small or finite, the bound too wide).
bool OverflowingBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out);

} // namespace Kelrune::Native::Detail
