// The gamma function for real arguments x = Start + nu in double-double.
//
// Method: shift x up to y = x + N >= 32 (N = 0 when x >= 32),
//   Gamma(x) = Gamma(y) / P,  P = x (x+1) ... (x+N-1),
// and take log Gamma(y) from Stirling's series with eleven terms,
//   log Gamma(y) = (y - 1/2) log y - y + log(2 pi)/2 + sum_(k=1..11) c_k y^(1-2k),
//   c_k = B_(2k) / (2k (2k-1)),
// whose remainder for real y > 0 is below the first term left out,
// |c_12| y^-23 <= 157 * 32^-23 < 2^-107.
//
// Error bound. Every factor x + k and y itself is exact as a double-double
// (TwoSum of the integer Start + k and nu). P's N-1 products add at most
// 7 u^2 each, (N-1) 7 u^2 < 2^-97 relative for N <= 32 (u = 2^-53).
// In log Gamma(y): log y is within LogError + 3 u^2 log y (absolute), which
// (y - 1/2) carries into y (LogError + 3 u^2 log y); the difference y - 1/2,
// the product with log y, the subtraction of y and the addition of the
// constant add at most 3 + 7 + 3 + 3 u^2 of y log y (plus the constant's
// rounding, u^2): below 2^-101 y log y. The series' Horner steps (terms below
// 1/(12 y) < 2^-8) and its remainder add below 2^-104. So
//   |error of log Gamma(y)| <= E = 1.01 y (LogError + 2^-104 log y)
//                                  + 2^-101 y log y + 2^-103.
// e^(-+log Gamma(y)) is within ExpError + 1.01 E relative (e^E - 1 <= 1.01 E
// for E < 2^-80), and the last product or quotient with P adds 7 u^2 (15 u^2
// for the quotient), which with P's error and the second-order terms stays
// below 2^-97 + 2^-100: RelativeError = ExpError + 1.01 E + 2^-96.
#include "kelrune/native/mathext/detail/BesselGamma.h"

#include <cmath>

#include "kelrune/native/mathext/detail/DoubleDoublePower.h"

namespace Kelrune::Native::Detail {

namespace {

constexpr double ShiftTarget = 32.0;

// c_k = B_(2k) / (2k (2k-1)), k = 11 down to 1, rounded to double-doubles.
constexpr TDd StirlingCoefficients[11] = {
    {13.402864044168393, -6.154114101993966e-16},   {-1.3924322169059011, 1.5837056989230303e-17},
    {0.17964437236883057, -6.401600482710946e-19},  {-0.029550653594771242, 4.861760957508855e-19},
    {0.00641025641025641, 2.2240044563805217e-19},  {-0.0019175269175269176, 1.0675702776872475e-19},
    {0.0008417508417508417, 3.6870174889237694e-20}, {-0.0005952380952380953, 5.36938218754726e-20},
    {0.0007936507936507937, 6.883823317368282e-22}, {-0.002777777777777778, 1.0601087908747154e-19},
    {0.08333333333333333, 4.625929269271485e-18},
};
constexpr TDd HalfLogTwoPi{0.9189385332046728, -3.8782941580672414e-17};
constexpr TDd Pi{3.141592653589793, 1.2246467991473532e-16};

struct TShifted {
    TDd Product{1.0, 0.0}; // P
    TDd LogGamma;          // log Gamma(y)
    double Error = 0.0;    // the relative error bound of the result
};

// P and log Gamma(y) for x = Start + Nu > 0, Start + N + Nu < 2^11.
TShifted Shift(double Start, double Nu) {
    TShifted out;
    double k = 0.0;
    for (; Start + k + Nu < ShiftTarget; k += 1.0)
        out.Product = k == 0.0 ? TwoSum(Start, Nu) : out.Product * TwoSum(Start + k, Nu);
    const TDd y = TwoSum(Start + k, Nu);
    const TDd log = LogDd(y);
    const TDd inverse = TDd{1.0, 0.0} / y;
    const TDd inverseSquare = inverse * inverse;
    TDd series = StirlingCoefficients[0];
    for (int i = 1; i < 11; ++i)
        series = series * inverseSquare + StirlingCoefficients[i];
    out.LogGamma = (y - TDd{0.5, 0.0}) * log - y + HalfLogTwoPi + series * inverse;
    const double logError = 1.01 * y.Hi * (LogError + 0x1p-104 * log.Hi) + 0x1p-101 * y.Hi * log.Hi + 0x1p-103;
    out.Error = ExpError + 1.01 * logError + 0x1p-96;
    return out;
}

// Mantissa 2^Exponent from e^A times or over P.
TDdScaled Combine(TDd A, const TShifted& Shifted, bool Divide) {
    TDdScaled out;
    const TDd e = ExpReduced(A, out.Exponent);
    out.Mantissa = Divide ? e / Shifted.Product : e * Shifted.Product;
    out.RelativeError = Shifted.Error;
    return out;
}

} // namespace

KELRUNE_DD_CLONES bool ReciprocalGammaDd(double Nu, TDdScaled& Out) {
    if (!(Nu >= 0.0 && Nu <= MaxGammaOrder))
        return false;
    const TShifted shifted = Shift(1.0, Nu);
    Out = Combine(-shifted.LogGamma, shifted, false);
    return true;
}

KELRUNE_DD_CLONES bool GammaDd(double Nu, TDdScaled& Out) {
    if (!(Nu > 0.0 && Nu <= MaxGammaOrder))
        return false;
    const TShifted shifted = Shift(0.0, Nu);
    Out = Combine(shifted.LogGamma, shifted, true);
    return true;
}

KELRUNE_DD_CLONES bool FactorialDd(int N, bool Reciprocal, TDdScaled& Out) {
    if (N > SmallFactorialLimit)
        return Reciprocal ? ReciprocalGammaDd(N, Out) : N < MaxGammaOrder && GammaDd(N + 1.0, Out);
    if (N < 0)
        return false;
    TDd product{1.0, 0.0};
    for (int k = 2; k <= N; ++k)
        product = product * static_cast<double>(k);
    Out.Mantissa = Reciprocal ? TDd{1.0, 0.0} / product : product;
    Out.Exponent = 0;
    Out.RelativeError = 1.01 * (2.0 * N + 15.0) * 0x1p-106;
    return true;
}

// Nu = 2m + r exactly, |r| <= 1; r is brought into [-1/2, 1/2] by
// sin(pi r) = sin(pi (s - r)), cos(pi r) = -cos(pi (s - r)), s = sign r
// (exact: Sterbenz). pi r' is within 2u^2 + 2^-107 of pi r' (|pi r'| < 1.6),
// SinCos adds SinCosError: below 2^-99.
KELRUNE_DD_CLONES void SinCosPi(double Nu, TDd& Sin, TDd& Cos) {
    double r = Nu - 2.0 * std::nearbyint(0.5 * Nu);
    bool flip = false;
    if (std::fabs(r) > 0.5) {
        r = std::copysign(1.0, r) - r;
        flip = true;
    }
    SinCos(Pi * r, Sin, Cos);
    if (flip)
        Cos = -Cos;
}

} // namespace Kelrune::Native::Detail
