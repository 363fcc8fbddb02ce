#pragma once
// (z/2)^nu in double-double with a proved relative error bound, the factor in
// front of the Bessel series: exp, sin and cos by argument reduction and
// Taylor series, log and arg by one Newton step from the double results. In
// ball arithmetic this one power took more than half of the fast path's work.
#include <complex>

#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune::Native::Detail {

struct TDdPower {
    // (z/2)^nu = Mantissa 2^Exponent, the exponent kept apart so that no
    // order or argument in range overflows.
    TDdComplex Mantissa;
    long Exponent = 0;
    // |computed - exact| <= RelativeError |exact|.
    double RelativeError = 0.0;
};

// The absolute error of A and B below, 0.03 and more, comes on top of these.
// Relative error of ExpReduced.
constexpr double ExpError = 0x1p-99;
// Absolute error of SinCos.
constexpr double SinCosError = 0x1p-100;

// Absolute error of LogDd: e^(-L0)'s relative error, the product and the
// difference forming e (10 u^2), plus 3 u^2 |log S| of the last sum.
constexpr double LogError = ExpError + 0x1p-102;

// log S for S > 0 in the normal range: the double logarithm L0 refined by
// one step, L0 + log(S e^(-L0)); within LogError + 3 u^2 |log S|.
TDd LogDd(TDd S);

// Absolute error of ArgDd: sin and cos of t0 enter the tangent with weights
// summing to at most sqrt 2, the division and sums add a few u^2, plus
// 3 u^2 |arg| < 2^-103.
constexpr double ArgError = 2.0 * SinCosError + 0x1p-102;

// arg(X + iY) in (-pi, pi] (a Y of -0 gives -pi on the negative axis): the
// double atan2 t0 refined by one step, t0 + atan(tan(t - t0)); within
// ArgError.
TDd ArgDd(double X, double Y);

// e^A = result 2^Exponent, for |A| < 2^20.
TDd ExpReduced(TDd A, long& Exponent);

// sin B and cos B, for |B| < 2^20.
void SinCos(TDd B, TDd& Sin, TDd& Cos);

// Shorter forms of the two, for values needed to about 2^-70: their Taylor
// series stop earlier.
constexpr double ShortExpError = 0x1p-76;
constexpr double ShortSinCosError = 0x1p-74;
TDd ExpReducedShort(TDd A, long& Exponent);
void SinCosShort(TDd B, TDd& Sin, TDd& Cos);

// e^(-z) = result 2^Exponent for an exact z, |Re z|, |Im z| < 2^20, within
// ExpMinusError relative: the exp's and the sine's and cosine's errors (their
// arguments are exact) and the two products 7 u^2.
constexpr double ExpMinusError = 0x1p-97;
TDdComplex ExpMinus(std::complex<double> z, long& Exponent);

// The principal branch, a zero imaginary part counting as the upper side.
// False outside 2^-200 <= |z| <= 2^20, |nu| <= 2^10 (the range the bound is
// worked out for).
bool HalfPowerDd(std::complex<double> z, double Nu, TDdPower& Out);

// Quick forms of the above for a first attempt, each about ten times
// cheaper: the polynomials past the leading terms in doubles. Where the
// result they feed does not round, the caller takes the forms above.
// Relative error of QuickExp (ExpReduced's range), absolute error of
// QuickSinCos (SinCos's range), of QuickLog (plus 3 u^2 |log S|) and of
// QuickArg; the reasons are in DoubleDoublePower.cpp.
constexpr double QuickExpError = 0x1p-70;
constexpr double QuickSinCosError = 0x1p-67;
constexpr double QuickLogError = 0x1p-69;
constexpr double QuickArgError = 2.0 * QuickSinCosError + 0x1p-102;
TDd QuickExp(TDd A, long& Exponent);
void QuickSinCos(TDd B, TDd& Sin, TDd& Cos);
TDd QuickLog(TDd S);
TDd QuickArg(double X, double Y);

// HalfPowerDd from the quick forms, in the same range; its RelativeError
// grows about as 2^-66 (1 + |nu|).
bool QuickHalfPowerDd(std::complex<double> z, double Nu, TDdPower& Out);

} // namespace Kelrune::Native::Detail
