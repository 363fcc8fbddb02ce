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
// kernel only when that one cannot settle the rounding (2^-59 wide against
// a spacing of 2^-52: about 1 argument in 128).
// 2^x = 2^e 2^(j/128) 2^t, k = 128 e + j = round(128 x), |t| <= 2^-8:
// - x + 1.5 2^45 rounds x to a multiple of 2^-7 (the spacing of the doubles
//   there, |x| <= 1020), its bits minus those of 1.5 2^45 are k, and
//   t = x - k/128 is exact (both terms are multiples of the smaller ulp, their
//   difference below 2^-8 fits 53 bits; below 2^-8, k = 0 and t = x).
// - p = 2^t - 1 from its Taylor series in t up to t^6 (coefficients
//   ln2^n/n!): S = t^2 (P2 + t P3) + t^4 (P4 + t P5 + t^2 P6) is below
//   2^-18.04 and carries about five roundings of 2^-53 (the products, the
//   steps near P2, the coefficients), |S~ - S| < 2^-68.7; the terms left out
//   are below (2^-8 ln2)^7/7! < 2^-72. p~ = fma(t, Ln2Hi, S~) rounds by at most
//   half an ulp of a value below 2^-8.52, 2^-62, and Ln2Hi differs from ln2 by
//   2^-55.26, 2^-63.26 on t: |p~ - p| < 2^-61.48.
// - 2^(j/128) (1 + p) = Th (1 + p~) + Tl (1 + p~) + Th (p - p~) + ...:
//   hi = fma(Th, p~, Th) and its rounding error lo (Th - hi exact, a second
//   FMA) give Th (1 + p~) exactly; Tl (1 + p~) and its sum with lo round by
//   2^-104 at most. The error is below Th 2^-61.48 + 2^-103 < 2^-60.48
//   absolute (Th < 2), on a result of at least 0.997: the rounding test takes
//   2^-60 absolute (a margin of 1.39x, enough for the rounding of lo +- the
//   bound as well).
//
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
constexpr double Exp2FirstBound = 0x1p-60;
// ln2^n/n!, rounded (the first is Ln2Hi).
constexpr double P2 = 0x1.ebfbdff82c58fp-3;
constexpr double P3 = 0x1.c6b08d704a0c0p-5;
constexpr double P4 = 0x1.3b2ab6fba4e77p-7;
constexpr double P5 = 0x1.5d87fe78a6731p-10;
constexpr double P6 = 0x1.430912f86c787p-13;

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
    const double t4 = t2 * t2;
    const double high = std::fma(t2, P6, std::fma(T, P5, P4));
    return std::fma(T, Ln2Hi, std::fma(t4, high, t2 * std::fma(T, P3, P2)));
}

// Exp2's first form: 2^(K/128 + T) correctly rounded, or false.
inline bool ScaledExp2(int64_t K, double T, double& Out) {
    const TDd& t = PowersOfTwo[K & 127];
    const double p = TwoPowerMinusOne(T);
    const double hi = std::fma(t.Hi, p, t.Hi);
    const double lo = std::fma(t.Hi, p, t.Hi - hi) + std::fma(t.Lo, p, t.Lo);
    if (!RoundsWithin({hi, lo}, Exp2FirstBound, Out))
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
    if (__builtin_expect(std::fabs(X) <= 1020.0, 1)) {
        const double shifted = X + Exp2Shifter;
        // k plus a multiple of 2^52 that TwoPower and the table's index
        // leave out (see NearestStep).
        const int64_t k = std::bit_cast<int64_t>(shifted);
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
