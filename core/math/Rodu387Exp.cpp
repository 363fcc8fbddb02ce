#include "kelrune/core/math/Rodu387Real.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "kelrune/core/math/Rodu387Pieces.h"
#include "kelrune/core/math/detail/ExpKernel.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/native/mathext/detail/ExponentialBall.h"

// The kernel and its error bound are in detail/ExpKernel.h. Exp2 and Exp10
// reach its form: 2^x through r = (x - k/128) ln2, 10^x through
// r = x ln10 - k ln2/128.
//
// Exp2 first tries a cheaper form in plain double arithmetic, and takes the
// kernel only when that one cannot settle the rounding (2^-58 wide against
// a spacing of 2^-52 or 2^-53: about 1 argument in 64).
// 2^x = 2^e 2^(j/128) 2^t, k = 128 e + j = round(128 x), |t| <= 2^-8:
// - x + 1.5 2^45 rounds x to a multiple of 2^-7 (the spacing of the doubles
//   there, |x| <= 1020), its bits minus those of 1.5 2^45 are k, and
//   t = x - k/128 is exact (both terms are multiples of the smaller ulp, their
//   difference below 2^-8 fits 53 bits; below 2^-8, k = 0 and t = x). Those
//   bits also screen the range: |k| <= 130559 (|x| < 1020) in one unsigned
//   compare; NaN, infinities and |x| >= 2^45 give bits far outside it.
// - p = 2^t - 1 from t (c1 + c2 t + c3 t^2 + c4 t^3 + c5 t^4), a fit of
//   (2^t - 1)/t whose coefficients rounded to doubles leave at most 2^-62.79
//   against 2^t - 1 over |t| <= 2^-8 (exp2_polynomial.py in tests/math/data;
//   c1 = Ln2Hi, its own rounding included). S = t^2 (a + t^2 b), a = c2 +
//   t c3, b = c4 + t c5, is below 2^-18.05 and rounded four times by 2^-53
//   of itself (a, the FMA adding t^2 b, t^2, the last product; b's rounding
//   is scaled by t^4): 2^-69.05. p~ = fma(t, c1, S~) rounds by at most half
//   an ulp of a value below 2^-8.52, 2^-62: |p~ - p| < 2^-62 + 2^-62.79 +
//   2^-69.05 < 2^-61.33.
// - T = 2^(j/128) = Th + Tl to 2^-105 (Th < 1.99, |Tl| < 2^-53), and
//   T 2^t = Th + v with v = Th p + Tl (1 + p), |v| < 1.99 2^-8.52 + 2^-53
//   < 2^-7.5. v~ = fma(Th, p~, fma(Tl, p~, Tl)): the inner FMA rounds a value
//   below 2^-53 (2^-107), the outer one a value below 2^-7.5 (half an ulp:
//   2^-61), and p~ carries 1.99 2^-61.33 < 2^-60.33 through Th:
//   |Th + v~ - T 2^t| < 2^-60.33 + 2^-61 + 2^-104 < 2^-59.62, absolute
//   (measured against the kernel on 3 10^7 arguments, many of them at
//   j = 120 .. 127 and |t| next to 2^-8: up to 2^-59.642; the three
//   roundings can meet there).
// - The rounding test adds v~ +- 2^-59 (Exp2FirstBound) before Th: each sum
//   stays below 2^-7 and rounds by at most 2^-61, so the ends reach at least
//   2^-59 - 2^-61 > 2^-59.42 beyond v~, past the error (a margin of 1.15x).
//   When both ends round to the same double, so does T 2^t (rounding is
//   monotonic); the scaling by 2^e is exact (the result stays normal).
// Built for processors with and without FMA: the exact products need it,
// and without it the C library's fma gives the same (correct) values, more
// slowly. Correct rounding makes both builds return the same doubles.
namespace Kelrune {
inline namespace Rodu387 {
namespace {

using namespace ExpKernel;
using Native::Detail::ExponentialBall;
using Native::Detail::TExpBase;
using Native::Detail::TDd;
using Native::Detail::TwoProd;

constexpr double Ln2Hi = 0x1.62e42fefa39efp-1;
constexpr double Ln2Lo = 0x1.abc9e3b39803fp-56;
constexpr double Ln10Hi = 0x1.26bb1bbb55516p+1;
constexpr double Ln10Lo = -0x1.f48ad494ea3e9p-53;
constexpr double Log2Of10Step = 0x1.a934f0979a371p+8; // 128 log2(10)
// Exp2's first form: x + this leaves x rounded to a multiple of 2^-7.
constexpr double Exp2Shifter = 0x1.8p45;
constexpr double Exp2FirstBound = 0x1p-59;
// The bits of Exp2Shifter (k = 0) and the largest |k| the first form takes.
constexpr int64_t Exp2ShifterBits = std::bit_cast<int64_t>(Exp2Shifter);
constexpr int64_t Exp2LargestStep = 130559;
// The fit of (2^t - 1)/t after c1 = Ln2Hi (exp2_polynomial.py).
constexpr double Exp2C2 = 0x1.ebfbdff82c3fbp-3;
constexpr double Exp2C3 = 0x1.c6b08d704a020p-5;
constexpr double Exp2C4 = 0x1.3b2abd4ad2543p-7;
constexpr double Exp2C5 = 0x1.5d88037824728p-10;

// 2^(k/128) e^(rh+rl) correctly rounded, or false when the bound does not
// settle the rounding. k/128 within -1022 .. 1021.
inline bool ScaledExp(int64_t K, double Rh, double Rl, double& Out, double RelativeBound = Bound) {
    const TDd m = Mantissa(K, Rh, Rl);
    if (!RoundsWithin(m, RelativeBound * m.Hi, Out))
        return false;
    Out *= TwoPower(K);
    return true;
}

// 2^T - 1 for |T| <= 2^-8, error in the proof above.
inline double TwoPowerMinusOne(double T) {
    const double t2 = T * T;
    const double low = std::fma(T, Exp2C3, Exp2C2);
    const double high = std::fma(T, Exp2C5, Exp2C4);
    return std::fma(T, Ln2Hi, t2 * std::fma(t2, high, low));
}

// Exp2's first form: 2^(K/128 + T) correctly rounded, or false.
inline bool ScaledExp2(int64_t K, double T, double& Out) {
    const TDd& t = PowersOfTwo[K & 127];
    const double p = TwoPowerMinusOne(T);
    const double v = std::fma(t.Hi, p, std::fma(t.Lo, p, t.Lo));
    if (!RoundsWithin({t.Hi, v}, Exp2FirstBound, Out))
        return false;
    Out *= TwoPower(K);
    return true;
}

// The rare arguments the fast forms leave: a result near a rounding boundary
// (ball arithmetic settles it) or out of their range (the extended-precision
// form: overflow, results below normal, NaN and infinities).
[[gnu::noinline, gnu::cold]] double SlowExp(double X) {
    if (std::fabs(X) <= 708.0)
        return ExponentialBall(TExpBase::E, X);
    return static_cast<double>(std::exp(static_cast<long double>(X)));
}

[[gnu::noinline, gnu::cold]] double SlowExp2(double X) {
    if (std::fabs(X) <= 1020.0)
        return ExponentialBall(TExpBase::Two, X);
    return static_cast<double>(std::exp2(static_cast<long double>(X)));
}

[[gnu::noinline, gnu::cold]] double SlowExp10(double X) {
    if (!(std::fabs(X) <= 307.0))
        return static_cast<double>(std::exp2(static_cast<long double>(X) * 3.32192809488736234787031942948939018L));
    // 10^23 is the one midpoint between doubles (5^23 has 54 bits), which no
    // ball settles; 5^n is exact in long double up to n = 27.
    if (X == std::floor(X) && X >= 0.0 && X <= 27.0) {
        const int n = static_cast<int>(X);
        uint64_t fivePower = 1;
        for (int i = 0; i < n; ++i)
            fivePower *= 5;
        return static_cast<double>(std::ldexp(static_cast<long double>(fivePower), n));
    }
    return ExponentialBall(TExpBase::Ten, X);
}

} // namespace

// The ranges keep the results normal: e^-708 > 2^-1022, e^708 < 2^1022.
__attribute__((target_clones("fma", "default"))) double Exp(double X) {
    if (__builtin_expect(std::fabs(X) <= 708.0, 1)) {
        const TStep k = NearestStep(X, InvStep);
        const TDd m = Mantissa(k.Bits, std::fma(k.K, -C1, X), k.K * -C2);
        double result;
        if (__builtin_expect(RoundsWithin(m, Bound * m.Hi, result), 1))
            return result * TwoPower(k.Bits);
    }
    return SlowExp(X);
}

__attribute__((target_clones("fma", "default"))) double Exp2(double X) {
    double result;
    const double shifted = X + Exp2Shifter;
    // k plus a multiple of 2^52 that TwoPower and the table's index leave
    // out (see NearestStep).
    const int64_t k = std::bit_cast<int64_t>(shifted);
    if (__builtin_expect(static_cast<uint64_t>(k - Exp2ShifterBits + Exp2LargestStep) <= 2 * Exp2LargestStep, 1)) {
        const double t = X - (shifted - Exp2Shifter);
        if (__builtin_expect(ScaledExp2(k, t, result), 1))
            return result;
        const double rh = t * Ln2Hi;
        const double rl = std::fma(t, Ln2Hi, -rh) + t * Ln2Lo;
        if (ScaledExp(k, rh, rl, result))
            return result;
    }
    return SlowExp2(X);
}

__attribute__((target_clones("fma", "default"))) double Exp10(double X) {
    double result;
    if (__builtin_expect(std::fabs(X) <= 307.0, 1)) {
        const TDd p = TwoProd(X, Ln10Hi);
        const TStep k = NearestStep(X, Log2Of10Step);
        const TDd m = Mantissa(k.Bits, std::fma(k.K, -C1, p.Hi), std::fma(k.K, -C2, p.Lo + X * Ln10Lo));
        if (__builtin_expect(RoundsWithin(m, Bound * m.Hi, result), 1))
            return result * TwoPower(k.Bits);
    }
    return SlowExp10(X);
}

// For the power: the rest is up to 2^-42.5 there (rl then below 2^-41.5,
// rl^2/2 < 2^-84 still negligible), and its own error comes on top of the
// bound above.
__attribute__((target_clones("fma", "default"))) bool ExpOfSum(double X, double Rest, double RelativeBound, double& Out) {
    return std::fabs(X) <= 708.0 && ExpOfSumInRange(X, Rest, RelativeBound, Out);
}

} // namespace Rodu387
} // namespace Kelrune
