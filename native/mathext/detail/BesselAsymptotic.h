#pragma once
// The asymptotic expansion of K for large arguments,
//   K_nu(z) = sqrt(pi/(2z)) e^(-z) (sum_(k<l) a_k(nu) / z^k + R_l(nu, z)),
//   a_k(nu) = (4nu^2 - 1)(4nu^2 - 9) ... (4nu^2 - (2k-1)^2) / (k! 8^k),
// summed in double-double with a proved bound that includes the remainder
// R_l. Where |z| is small the least term of the expansion is too large and
// the bound says so.
#include <cmath>
#include <complex>

#include "kelrune/native/mathext/detail/HypergeometricSeries.h"

namespace Kelrune::Native::Detail {

// |z| for the thresholds that choose a path (no bound rests on it):
// sqrt(x^2 + y^2), within a few ulp of it, where the larger part's square
// stays in the normal range (the library's hypot costs as much as a
// double-double complex product, and a call asks for |z| several times).
inline double ThresholdModulus(std::complex<double> z) {
    const double re = std::fabs(z.real()), im = std::fabs(z.imag());
    const double larger = re < im ? im : re;
    if (larger >= 0x1p-500 && larger <= 0x1p500)
        return std::sqrt(z.real() * z.real() + z.imag() * z.imag());
    return std::abs(z);
}

// The sum of the expansion (without sqrt(pi/(2z)) e^(-z)) for real Nu and
// |arg z| <= pi, Out.Error bounding its distance from the exact
// K_nu(z) / (sqrt(pi/(2z)) e^(-z)); false outside 1 <= |z| <= 2^500. With
// Quick, for a first attempt whose value need only round, fewer terms and
// fewer of them in double-double: the bound near 2^-70 of the sum.
bool SumKAsymptotic(std::complex<double> z, double Nu, TSeriesSum& Out, bool Quick = false);

// K_nu(z), or K_nu(z) e^z (Scaled), as Out.Sum 2^Exponent within
// Out.Error 2^Exponent: the sum times sqrt(pi/(2z)) (e^(-z)), all in
// double-double. A zero imaginary part of z counts as the upper side of the
// negative real axis. False where SumKAsymptotic is, or |z| > 2^20. Quick
// as for SumKAsymptotic.
bool KAsymptotic(std::complex<double> z, double Nu, bool Scaled, TSeriesSum& Out, long& Exponent,
                 bool Quick = false);

// KAsymptotic (not scaled) at z and at -z from one pass over the terms, the
// two sums differing only in the sign of the odd terms; each within its own
// bound. False where KAsymptotic is at z.
bool KAsymptoticPair(std::complex<double> z, double Nu, TSeriesSum& AtZ, long& ExponentAtZ, TSeriesSum& AtMinusZ,
                     long& ExponentAtMinusZ);

} // namespace Kelrune::Native::Detail
