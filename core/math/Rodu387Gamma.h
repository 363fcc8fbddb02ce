#pragma once
// The gamma function and its logarithm for real and complex arguments, the
// sign of the real gamma function, factorials, and the power series of the
// complex Bessel functions I0 and J0.
#include <cstdint>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {
inline namespace Rodu387 {

// Real gamma function. Gamma(0) is +INF; at a negative integer the result is
// SgnGamma(X) * INF. Gamma(+INF) is +INF; NaN and -INF give NaN. Overflows to
// INF beyond MAXGAM.
double Gamma(double X);
// ln |Gamma(X)|: +INF at 0, at the negative integers and beyond MAXLGM; NaN
// for NaN.
double LnGamma(double X);
// 1 for X > 0; for X <= 0, -1 when trunc(|X|) is even and 1 when it is odd.
int32_t SgnGamma(double X);
// N!: the start-up table for N <= 30, Gamma(N + 1) up to 170, INF beyond; a
// negative N gives a NaN with its sign bit set.
double Fact(int32_t N);

// Complex log-gamma: the branch that is continuous off the negative real axis
// (Stirling's series from Re z >= 9, and below that the recurrence
// LnGamma(z) = LnGamma(z + 1) - Ln(z), run as a loop; farther left than about
// Re z = -10^5 the reflection formula, shifted onto the same branch).
// LnGamma(conj z) is conj(LnGamma(z)). CINF at 0 and the negative integers;
// CNAN when a part is NaN. On the negative axis between the poles the real part
// is ln |Gamma(x)| and the imaginary part a multiple of pi, by the sign of the
// zero imaginary part.
TCplx LnGamma(const TCplx& Z);
// Exp(LnGamma(Z)): CINF when Re LnGamma(Z) >= 75, C_ZERO when it is below
// -200; CNAN when LnGamma is NaN.
TCplx Gamma(const TCplx& Z);

// The power series of I0(z) = sum (z^2/4)^k / (k!)^2 and of J0(z), the same
// with alternating signs, summed in extended precision until the terms no
// longer change the sum (CNAN if that fails to happen, which needs |z| beyond
// the range where the terms are finite).
// Accuracy: where the terms alternate in sign (J0 of a large real argument, I0
// of a large imaginary one) they cancel, and the absolute error grows like
// 1e-21 e^|z|: full double accuracy up to |z| of about 12, about 3e-13 at
// |z| = 20, 2e-9 at 30, 1e-4 at 40 and nothing useful beyond. Where the terms
// share one sign (I0 of real, J0 of imaginary arguments) the series is accurate
// for every |z| until the result overflows.
TCplx BesselI0(const TCplx& Z);
TCplx BesselJ0(const TCplx& Z);

} // namespace Rodu387
} // namespace Kelrune
