#pragma once
// The gamma function and its logarithm for real and complex arguments, the
// sign of the real gamma function, factorials, and the power series of the
// complex Bessel functions I0 and J0.
#include <cstdint>

#include "core/math/Rodu387Base.h"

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
// (Stirling's series from Re z >= 9, and the recurrence
// LnGamma(z) = LnGamma(z + 1) - Ln(z) below that). LnGamma(conj z) is
// conj(LnGamma(z)). CINF at 0 and the negative integers; CNAN for a NaN part,
// and for the few arguments far left (Re z below about -10^5) whose reflection
// overflows (|Im z| above a few thousand).
TCplx LnGamma(const TCplx& Z);
// Exp(LnGamma(Z)): CINF when Re LnGamma(Z) >= 75, C_ZERO when it is below
// -200; CNAN when LnGamma is NaN.
TCplx Gamma(const TCplx& Z);

// The power series of I0(z) = sum (z^2/4)^k / (k!)^2 and of J0(z), the same
// with alternating signs, summed in extended precision until the terms no
// longer change the sum (CNAN if that fails to happen, which needs |z| beyond
// the range where the terms are finite).
// Accuracy: where the terms alternate in sign (J0 of a large real argument, I0
// of a large imaginary one) they cancel, and the absolute error is about
// 1e-19 e^|z|: full double accuracy up to |z| of about 7, roughly 1e-10
// absolute at |z| = 20 and nothing useful beyond |z| of about 40. Where the
// terms share one sign (I0 of real, J0 of imaginary arguments) the series is
// accurate for every |z| until the result overflows.
TCplx BesselI0(const TCplx& Z);
TCplx BesselJ0(const TCplx& Z);

} // namespace Rodu387
} // namespace Kelrune
