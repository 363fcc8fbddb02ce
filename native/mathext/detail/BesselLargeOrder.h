#pragma once
// Large orders from K's uniform expansion at complex arguments
// (detail/BesselDebye.h): K where Re z >= 0 or |Im z| > nu, H(1) and H(2)
// through K at -+iz (where they decay, and where they grow with
// |Re z| > nu; elsewhere as J +- iY where they grow), J, Y from both Hankel
// functions (on the positive real axis as the real and imaginary parts of
// H(1); in the left half plane by the continuation formulas from -z), and I
// from J at -+iz. The result is accepted only when its ball rounds to one
// double per part.
#include <acb.h>

#include <complex>

#include "kelrune/native/mathext/detail/BallRounding.h"
#include "kelrune/native/mathext/detail/BesselFast.h"

namespace Kelrune::Native::Detail {

// Whether the uniform expansion goes before the other fast paths: from the
// order 20 where nu^2 > 16|z| and |z| > 40, beyond the reach of the
// expansion for large arguments and of the power series.
bool UniformFirst(std::complex<double> z, double Nu);

// Kind at order Nu and z, scaled or not, rounded as EvaluateRounded rounds
// it; false where the expansion does not serve or its ball does not round.
bool UniformBessel(TBesselKind Kind, std::complex<double> z, double Nu, bool Scaled, TRoundedValue& Out);

// Res := Y_Nu(X), X > 0, from the Hankel functions through K's uniform
// expansion, as a 128-bit ball holding the exact value; false where that
// does not serve.
bool UniformRealY(double X, double Nu, acb_ptr Res);

} // namespace Kelrune::Native::Detail
