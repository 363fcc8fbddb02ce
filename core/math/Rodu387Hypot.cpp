#include "kelrune/core/math/Rodu387Real.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "kelrune/native/mathext/detail/DoubleDouble.h"

// sqrt(a^2 + b^2), correctly rounded, for a >= b >= 0 (the absolute values).
//
// Cuts:
// - b <= a 2^-28 (rounded: at most 2^-28 (1 + 2^-25) a when it is a
//   subnormal and a is normal): the result is a. With r = b/a,
//   a <= sqrt(a^2 + b^2) <= a (1 + r^2/2) and r^2/2 < 2^-56 is below half an
//   ulp of a (more than 2^-54 a, or 2^-1075 for subnormal a).
// - a < 2^-1022 (both subnormal): a = A 2^-1074 and b = B 2^-1074 with
//   integers A, B < 2^52, the result is below 2^-1021 where the spacing of
//   the doubles is 2^-1074 throughout: sqrt(A^2 + B^2) rounded to the
//   nearest integer in 128-bit integers (it is never halfway: (q + 1/2)^2
//   is not an integer).
// - Otherwise both are scaled by 2^-600 (a > 2^500) or 2^600 (a < 2^-450),
//   which is exact, so that a^2 stays below 2^1000 and the low part of b^2
//   (b >= a 2^-28 >= 2^-478) stays above 2^-1074: the products below are
//   exact. The scaled result is a normal double, so scaling it back is exact
//   or overflows exactly when the result rounded with an unbounded exponent
//   does.
//
// Error bound of the fast path (relative to the result):
// - S = a^2 + b^2 = Ah + Al + Bh + Bl exactly (FMA products); Sh + Sl =
//   Ah + Bh exactly (fast error-free sum, Ah >= Bh); sl = Sl + (Al + Bl) is
//   two roundings, below 2^-106 S and 2^-105 S: Sh + sl = S (1 + d1),
//   |d1| < 2^-104.4.
// - r = sqrt(Sh) rounded; Sh - r^2 is exact by an FMA (the residual of a
//   correctly rounded square root is a double), |Sh - r^2| < 2^-51 r^2;
//   e = that + sl, one rounding below 2^-104 r^2.
// - sqrt(r^2 + e) = r + e/(2r) - e^2/(8 r^3) + ...: the left-out terms are
//   below 2^-105 r; lo = e/(2r) rounded, below 2^-104 r.
// In all below 2^-102.5 of the result (d1/2, the rounding of e over 2r, the
// rounding of lo, the series); the test takes 2^-100 and returns r + lo
// only when both ends of r + lo +- 2^-100 r round to the same double.
//
// When they do not, the two ends are adjacent doubles L < U and the result is
// L or U after the midpoint m = L + (U - L)/2: m^2 = L^2 + L d + d^2/4 with
// d = U - L a power of 2, every term exact (L^2 by an FMA), so the sign of
// S - m^2 is the sign of an exact sum of eight doubles, found by summing
// them into a nonoverlapping expansion (error-free sums, Shewchuk 1997)
// whose largest nonzero component carries the sign. S = m^2 happens (for
// example a = (k^2 - 1)/2, b = k with k odd near 2^27): then the even one.
//
// Infinities come before NaN: hypot(inf, NaN) = inf.
//
// Built for processors with and without FMA as the exponentials are.
namespace Kelrune {
inline namespace Rodu387 {
namespace {

using Native::Detail::FastTwoSum;
using Native::Detail::TDd;
using Native::Detail::TwoProd;
using Native::Detail::TwoSum;

constexpr double Bound = 0x1p-100;

// Both below 2^-1022: rounded in integers (see the top comment).
double SubnormalHypot(double A, double B) {
    using U128 = unsigned __int128;
    const auto a = static_cast<uint64_t>(A * 0x1p1022 * 0x1p52);
    const auto b = static_cast<uint64_t>(B * 0x1p1022 * 0x1p52);
    const U128 n = U128(a) * a + U128(b) * b;
    auto q = static_cast<uint64_t>(std::sqrt(static_cast<double>(n)));
    while (U128(q) * q > n)
        --q;
    while (U128(q + 1) * (q + 1) <= n)
        ++q;
    if (n > U128(q) * q + q)
        ++q;
    return static_cast<double>(q) * 0x1p-52 * 0x1p-1022;
}

// The sign of the exact sum of Count doubles (no overflow in the sums).
int SignOfSum(const double* Terms, int Count) {
    double expansion[8];
    int length = 0;
    for (int i = 0; i < Count; ++i) {
        double q = Terms[i];
        int kept = 0;
        for (int j = 0; j < length; ++j) {
            const TDd s = TwoSum(q, expansion[j]);
            q = s.Hi;
            if (s.Lo != 0.0)
                expansion[kept++] = s.Lo;
        }
        expansion[kept++] = q;
        length = kept;
    }
    for (int j = length - 1; j >= 0; --j)
        if (expansion[j] != 0.0)
            return expansion[j] > 0.0 ? 1 : -1;
    return 0;
}

// The rounding the fast test left open between the adjacent doubles Lower
// and Upper, decided exactly against a^2 + b^2 (products A2 and B2).
[[gnu::cold, gnu::noinline]] double NearMidpoint(TDd A2, TDd B2, double Lower, double Upper) {
    const double d = Upper - Lower;
    const TDd l2 = TwoProd(Lower, Lower);
    const double terms[8] = {A2.Hi, A2.Lo, B2.Hi, B2.Lo, -l2.Hi, -l2.Lo, -Lower * d, -d * d * 0.25};
    const int sign = SignOfSum(terms, 8);
    if (sign != 0)
        return sign > 0 ? Upper : Lower;
    return (std::bit_cast<uint64_t>(Lower) & 1) == 0 ? Lower : Upper;
}

} // namespace

__attribute__((target_clones("fma", "default"))) double Pythag(double A, double B) {
    if (__builtin_expect(!std::isfinite(A) || !std::isfinite(B), 0))
        return std::isinf(A) || std::isinf(B) ? INFINITY : A + B;
    double big = std::fabs(A);
    double small = std::fabs(B);
    if (small > big)
        std::swap(big, small);
    if (small <= big * 0x1p-28)
        return big;
    double unscale = 1.0;
    if (__builtin_expect(big > 0x1p500, 0)) {
        big *= 0x1p-600;
        small *= 0x1p-600;
        unscale = 0x1p600;
    } else if (__builtin_expect(big < 0x1p-450, 0)) {
        if (big < 0x1p-1022)
            return SubnormalHypot(big, small);
        big *= 0x1p600;
        small *= 0x1p600;
        unscale = 0x1p-600;
    }
    const TDd a2 = TwoProd(big, big);
    const TDd b2 = TwoProd(small, small);
    const TDd s = FastTwoSum(a2.Hi, b2.Hi);
    const double sl = s.Lo + (a2.Lo + b2.Lo);
    const double r = std::sqrt(s.Hi);
    const double e = std::fma(-r, r, s.Hi) + sl;
    const double lo = e / (2.0 * r);
    const double err = Bound * r;
    const double upper = r + (lo + err);
    const double lower = r + (lo - err);
    const double result = upper == lower ? upper : NearMidpoint(a2, b2, lower, upper);
    return result * unscale;
}

} // namespace Rodu387
} // namespace Kelrune
