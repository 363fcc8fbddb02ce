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

#include "kelrune/native/mathext/detail/BesselSeriesFactor.h"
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

// Nu = 2m + r exactly, |r| <= 1; r is brought into [-1/2, 1/2] by
// sin(pi r) = sin(pi (s - r)), cos(pi r) = -cos(pi (s - r)), s = sign r
// (exact: Sterbenz), and pi r' (within 2u^2 + 2^-107 for |pi r'| < 1.6)
// handed to Kernel.
void SinCosPiWith(void (*Kernel)(TDd, TDd&, TDd&), double Nu, TDd& Sin, TDd& Cos) {
    double r = Nu - 2.0 * std::nearbyint(0.5 * Nu);
    bool flip = false;
    if (std::fabs(r) > 0.5) {
        r = std::copysign(1.0, r) - r;
        flip = true;
    }
    Kernel(Pi * r, Sin, Cos);
    if (flip)
        Cos = -Cos;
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

namespace {

// N! and 1/N! for N = 0 ... MaxGammaOrder, formed once: each N! from the
// last by one product with the exact N (2 u^2), the mantissa brought below
// 2^64 by exact powers of two; each reciprocal one division (15 u^2).
struct TFactorials {
    static constexpr int Count = static_cast<int>(MaxGammaOrder) + 1;
    TDd Mantissa[Count], Reciprocal[Count];
    long Exponent[Count];

    TFactorials() {
        TDd product{1.0, 0.0};
        long exponent = 0;
        for (int n = 0; n < Count; ++n) {
            if (n > 1)
                product = product * static_cast<double>(n);
            if (product.Hi >= 0x1p64) {
                product = {product.Hi * 0x1p-64, product.Lo * 0x1p-64};
                exponent += 64;
            }
            Mantissa[n] = product;
            Reciprocal[n] = TDd{1.0, 0.0} / product;
            Exponent[n] = exponent;
        }
    }
};

const TFactorials& Factorials() {
    static const TFactorials table;
    return table;
}

} // namespace

// From the table: N products 2 u^2 each, 1.01 for the compounding, and the
// division's 15 u^2.
bool FactorialDd(int N, bool Reciprocal, TDdScaled& Out) {
    if (N < 0 || N > MaxGammaOrder || (!Reciprocal && N == MaxGammaOrder))
        return false;
    const TFactorials& table = Factorials();
    Out.Mantissa = Reciprocal ? table.Reciprocal[N] : table.Mantissa[N];
    Out.Exponent = Reciprocal ? -table.Exponent[N] : table.Exponent[N];
    Out.RelativeError = 1.01 * (2.0 * N + 15.0) * 0x1p-106;
    return true;
}

// SinCosPiWith and SinCos's SinCosError: below 2^-99.
// SinCos is handed over through a plain forwarder: the address of a cloned
// function is an ifunc the loader resolves at start-up, before a sanitizer's
// runtime is ready for the resolver's instrumented code.
namespace {
void CallSinCos(TDd B, TDd& Sin, TDd& Cos) { SinCos(B, Sin, Cos); }
} // namespace

KELRUNE_DD_CLONES void SinCosPi(double Nu, TDd& Sin, TDd& Cos) { SinCosPiWith(CallSinCos, Nu, Sin, Cos); }

namespace {

// 1/Gamma(1 + f) for 0 <= f <= 1 from its Taylor series at 1/2 (an entire
// function), d = f - 1/2: the coefficients of d^0 ... d^9 as double-doubles,
// those of d^10 ... d^23 as doubles (mpmath, 80 digits).
constexpr TDd ReciprocalGammaHead[10] = {
    {0.00015235762076747688, -1.0906520861329338e-20}, {-0.0011107302545948906, -9.753454144222531e-20},
    {0.002120731442572938, 1.3781297975220145e-19},    {0.006612897826824127, 3.573455638859823e-19},
    {-0.042155169368535604, 3.0976342103734477e-18},   {0.050966860247706074, 3.1247224718944427e-18},
    {0.17510202604393457, -1.0657471268514412e-17},    {-0.5266544355255445, -6.112036385608127e-18},
    {-0.0411745264452831, -3.3752130157375745e-18},    {1.1283791670955126, 1.533545961316588e-17},
};
constexpr double ReciprocalGammaTail[14] = {
    1.8670394695065306e-15,  -2.7875756707125753e-14, 1.6946340904320522e-13,  -8.382343033451855e-14,
    -8.012807061414718e-12,  7.458932233316326e-11,   -2.6804741033496623e-10, -9.313686445241901e-10,
    1.7103469415915374e-08,  -8.913551118311116e-08,  5.7942640540526726e-08,  2.1562032905141724e-06,
    -1.3896805717913756e-05, 2.5355204923814165e-05,
};

// 1/Gamma(1 + f) as above. Error, against values of at least 1 (1/Gamma
// is at least 1 on [0, 1]): the terms from d^24 on sum to below 2^-76.5
// (|d| <= 1/2); the tail in doubles, its terms d^10 ... below 2^-24.9 in
// all, within 2^-48 of itself (Horner steps, the coefficients' rounding,
// d rounded to d.Hi): 2^-72.9; the ten double-double steps 10 u^2 each on
// partial values below 1.2 and the coefficients' u^2/2: below 2^-98.
// Together below 2^-72.
TDd ReciprocalGammaUnit(double F) {
    const TDd d = TwoSum(F, -0.5);
    double tail = ReciprocalGammaTail[0];
    for (int k = 1; k < 14; ++k)
        tail = tail * d.Hi + ReciprocalGammaTail[k];
    TDd sum{tail, 0.0};
    for (const TDd& c : ReciprocalGammaHead)
        sum = sum * d + c;
    return sum;
}

} // namespace

// Stirling's series at y = 1 + Nu as Shift takes it, with LeanLog: (y - 1/2)
// times log y's LeanLogError + 3 u^2 log y (the rest of the sum as Shift's
// bound, 2^-101 y log y + 2^-103; the series' first term in double-double
// 2^-100, the others, below 1/(360 y^3) < 2^-23.4, in doubles within 2^-50
// of themselves: 2^-73; left out c_8 y^-15 < 2^-79). With log y <= 7 the
// terms in y stay below 2^-72 y (LeanLogError) + 2^-98 y (3 u^2 log y and
// Shift's 2^-101 y log y) < QuickLogGammaError y, the others below 2^-72
// (2^-73 + 2^-79 + 2^-100 + 2^-103).
KELRUNE_DD_CLONES TDd QuickLogGamma(double Nu) {
    const TDd y = TwoSum(1.0, Nu);
    const TDd log = LeanLog(y);
    const TDd inverse = TDd{1.0, 0.0} / y;
    const double i2 = inverse.Hi * inverse.Hi;
    const double rest =
        inverse.Hi * i2 *
        (StirlingCoefficients[9].Hi +
         i2 * (StirlingCoefficients[8].Hi +
               i2 * (StirlingCoefficients[7].Hi +
                     i2 * (StirlingCoefficients[6].Hi + i2 * (StirlingCoefficients[5].Hi + i2 * StirlingCoefficients[4].Hi)))));
    const TDd series = StirlingCoefficients[10] * inverse + TDd{rest, 0.0};
    return (y - TDd{0.5, 0.0}) * log - y + HalfLogTwoPi + series;
}

// Below order 31, Nu = n + f: 1/Gamma(1 + Nu) = R(f) / ((f + 1) ... (f + n)),
// each factor exact (TwoSum), n - 1 products 7 u^2 each and the quotient
// 15 u^2 (below 2^-96 together) beside R's 2^-72: below 1.07 2^-72
// (which QuickGammaError (1 + Nu) exceeds). From order 31,
// e^(-QuickLogGamma): QuickLogGammaError y + 2^-72 (y = 1 + Nu >= 32), 1.01
// times that for the exponential, and QuickExpError (2^-70 <= 2^-75 y):
// below 2^-72 y (1.01^2 + 1.01/32 + 1/8) < 2^-71.7 y, within
// QuickGammaError (1 + Nu).
KELRUNE_DD_CLONES bool QuickReciprocalGammaDd(double Nu, TDdScaled& Out) {
    if (!(Nu >= 0.0 && Nu <= MaxGammaOrder))
        return false;
    if (Nu < QuickStirlingOrder) {
        Out.RelativeError = 0x1.12p-72;
        const double n = std::floor(Nu), f = Nu - n;
        TDd product{1.0, 0.0};
        for (double k = 1.0; k <= n; k += 1.0)
            product = k == 1.0 ? TwoSum(f, 1.0) : product * TwoSum(f, k);
        const TDd unit = ReciprocalGammaUnit(f);
        Out.Mantissa = n == 0.0 ? unit : unit / product;
        Out.Exponent = 0;
        return true;
    }
    Out.Mantissa = QuickExp(-QuickLogGamma(Nu), Out.Exponent);
    Out.RelativeError = QuickGammaError * (1.0 + Nu);
    return true;
}

// SinCosPiWith and QuickSinCosError: below QuickSinCosPiError.
KELRUNE_DD_CLONES void QuickSinCosPi(double Nu, TDd& Sin, TDd& Cos) { SinCosPiWith(QuickSinCos, Nu, Sin, Cos); }

} // namespace Kelrune::Native::Detail
