#include "kelrune/core/math/Rodu387Real.h"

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
// Built for processors with and without FMA: the exact products need it,
// and without it the C library's fma gives the same (correct) values, more
// slowly. Correct rounding makes both builds return the same doubles.
namespace Kelrune {
inline namespace Rodu387 {
namespace {

using namespace ExpKernel;
using Native::Detail::ExponentialBall;
using Native::Detail::NearestInteger;
using Native::Detail::TExpBase;
using Native::Detail::TDd;
using Native::Detail::TwoProd;

constexpr double Ln2Hi = 0x1.62e42fefa39efp-1;
constexpr double Ln2Lo = 0x1.abc9e3b39803fp-56;
constexpr double Ln10Hi = 0x1.26bb1bbb55516p+1;
constexpr double Ln10Lo = -0x1.f48ad494ea3e9p-53;
constexpr double Log2Of10Step = 0x1.a934f0979a371p+8; // 128 log2(10)
constexpr double Bound = 0x1p-66;

// 2^(k/128) e^(rh+rl) correctly rounded, or false when the bound does not
// settle the rounding. k/128 within -1022 .. 1021.
inline bool ScaledExp(double K, double Rh, double Rl, double& Out, double RelativeBound = Bound) {
    const int64_t k = static_cast<int64_t>(K);
    const TDd m = Mantissa(k, Rh, Rl);
    const double err = RelativeBound * m.Hi;
    const double up = m.Hi + (m.Lo + err);
    if (__builtin_expect(up != m.Hi + (m.Lo - err), 0))
        return false;
    Out = up * TwoPower(k);
    return true;
}

// rh + rl = X - K ln2/128 + Rest from X - K C1 (exact) and a small rest.
inline bool ReducedExp(double X, double K, double Rest, double& Out, double RelativeBound = Bound) {
    return ScaledExp(K, std::fma(K, -C1, X), std::fma(K, -C2, Rest), Out, RelativeBound);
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
    double result;
    if (__builtin_expect(std::fabs(X) <= 708.0, 1) && ReducedExp(X, NearestInteger(X, InvStep), 0.0, result))
        return result;
    return SlowExp(X);
}

__attribute__((target_clones("fma", "default"))) double Exp2(double X) {
    double result;
    if (__builtin_expect(std::fabs(X) <= 1020.0, 1)) {
        const double k = NearestInteger(X, 128.0);
        const double t = X - k * 0x1p-7;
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
        if (ReducedExp(p.Hi, NearestInteger(X, Log2Of10Step), p.Lo + X * Ln10Lo, result))
            return result;
    }
    return SlowExp10(X);
}

// For the power: the rest is up to 2^-42.5 there (rl then below 2^-41.5,
// rl^2/2 < 2^-84 still negligible), and its own error comes on top of the
// bound above.
__attribute__((target_clones("fma", "default"))) bool ExpOfSum(double X, double Rest, double RelativeBound, double& Out) {
    return std::fabs(X) <= 708.0 && ReducedExp(X, NearestInteger(X, InvStep), Rest, Out, Bound + RelativeBound);
}

} // namespace Rodu387
} // namespace Kelrune
