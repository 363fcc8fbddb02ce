#pragma once
// The gamma function at the orders of the Bessel series in double-double
// with a proved relative error bound: 1/Gamma(1 + nu) in front of J_nu and
// I_nu, Gamma(nu) in front of the series of order -nu (the reflection
// formula cancels its sine in K and Y). In ball arithmetic these took about
// a third of the series path at every new order.
#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune::Native::Detail {

// A value Mantissa 2^Exponent, |computed - exact| <= RelativeError |exact|.
struct TDdScaled {
    TDd Mantissa;
    long Exponent = 0;
    double RelativeError = 0.0;
};

// The largest order taken: the bounds below are worked out up to it.
constexpr double MaxGammaOrder = 1024.0;

// 1/Gamma(1 + Nu) for 0 <= Nu <= MaxGammaOrder; false outside.
bool ReciprocalGammaDd(double Nu, TDdScaled& Out);

// Gamma(Nu) for 0 < Nu <= MaxGammaOrder; false outside.
bool GammaDd(double Nu, TDdScaled& Out);

// Gamma(Nu) = 1 / (Nu / Gamma(1 + Nu)) from Reciprocal = 1/Gamma(1 + Nu),
// Nu > 0: the product by Nu 2 u^2, the quotient 15 u^2, 1.01 for the
// compounding.
inline TDdScaled GammaFromReciprocal(double Nu, const TDdScaled& Reciprocal) {
    return {TDd{1.0, 0.0} / (Reciprocal.Mantissa * Nu), -Reciprocal.Exponent,
            1.01 * Reciprocal.RelativeError + 0x1p-101};
}

// The factorials as products of doubles (formed once), each step 2 u^2:
// N! for N < MaxGammaOrder (Reciprocal false) or 1/N! for N <= MaxGammaOrder
// (one division more, 15 u^2); false beyond.
bool FactorialDd(int N, bool Reciprocal, TDdScaled& Out);

// sin(Nu pi) and cos(Nu pi) for |Nu| < 2^52, each within SinCosPiError
// absolute (the reduction of Nu modulo 2 is exact).
constexpr double SinCosPiError = 0x1p-99;
void SinCosPi(double Nu, TDd& Sin, TDd& Cos);

// Quick forms for a first attempt (their results feed sums that are then
// rounded; where those do not round the caller takes the forms above).
// 1/Gamma(1 + Nu) for 0 <= Nu <= MaxGammaOrder within QuickGammaError
// (1 + Nu) relative, without the exponential below order 31 (see
// BesselGamma.cpp).
constexpr double QuickGammaError = 0x1p-71;
bool QuickReciprocalGammaDd(double Nu, TDdScaled& Out);

// From this order on the quick forms take Stirling's series: log Gamma(1 +
// Nu) for QuickStirlingOrder <= Nu <= MaxGammaOrder within
// QuickLogGammaError (1 + Nu) + 2^-72 absolute (see BesselGamma.cpp).
constexpr double QuickStirlingOrder = 31.0;
constexpr double QuickLogGammaError = 0x1.01p-72;
TDd QuickLogGamma(double Nu);

// sin(Nu pi) and cos(Nu pi) from QuickSinCos, each within
// QuickSinCosPiError absolute.
constexpr double QuickSinCosPiError = 0x1p-66;
void QuickSinCosPi(double Nu, TDd& Sin, TDd& Cos);

} // namespace Kelrune::Native::Detail
