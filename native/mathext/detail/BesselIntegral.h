#pragma once
// K at moderate arguments off the imaginary axis, where its power series
// cancel and its asymptotic expansion is not yet sharp enough: the integral
//   K_nu(z) e^z = 1/2 int_(-inf)^(inf) exp(-z (cosh t - 1) + nu t) dt,
// |arg z| < pi/2, by the trapezoidal rule, which converges geometrically for
// such analytic integrands, summed in double-double with a proved bound on
// the rule's error, the cut-off tails and the rounding.
#include <complex>

#include "kelrune/native/mathext/detail/HypergeometricSeries.h"

namespace Kelrune::Native::Detail {

// K_nu(z) e^z for Re z > 0, 2^-20 <= |z| <= 1000 and 0 <= Nu <= 16,
// Out.Error bounding the distance from the exact value; false where the rule
// would need too many nodes (arg z near +-pi/2, small |z|). A Step > 0
// (one of the rule's steps, 2^-k or 3, 5 or 7 times 2^-k, from 1/64 to 1/4)
// is taken instead of the coarsest that suffices, whatever its error.
bool SumKIntegral(std::complex<double> z, double Nu, TSeriesSum& Out, double Step = 0.0);

// K_nu(z), or K_nu(z) e^z (Scaled), as Out.Sum 2^Exponent within
// Out.Error 2^Exponent: the sum above, times e^(-z) in double-double.
bool KIntegral(std::complex<double> z, double Nu, bool Scaled, TSeriesSum& Out, long& Exponent);

} // namespace Kelrune::Native::Detail
