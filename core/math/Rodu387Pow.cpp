#include "kelrune/core/math/Rodu387Real.h"

#include <cmath>
#include <cstdint>

#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/core/math/Rodu387Pieces.h"
#include "kelrune/core/math/detail/ExpKernel.h"
#include "kelrune/core/math/detail/LogKernel.h"
#include "kelrune/native/mathext/detail/PowerBall.h"

// b^y = e^t, t = y ln b, for b > 0 (a negative b with an integral y through
// |b| and the sign of the odd powers). ln b = Hi + Lo within 2^-67.2 |ln b|
// (the logarithm's double-double form of core/math/detail/LogKernel.h,
// inline here; Lo then made at most half an ulp of Hi by an exact sum); t = y Hi exactly as Th + Tl, plus y Lo rounded into
// the rest: t's error is below 2^-67.19 |t|, and with |t| <= 708 the rest
// stays below 2^-42.5 as the exponential's form requires. An error d in t
// changes e^t by less than 1.01 |d| relative, so the exponential's test
// takes 2^-66.5 |t| on top of its own bound (a margin of 1.6x; each halving
// halves the arguments that go to ball arithmetic). The result is
// returned when both ends of the double-double +- bound round to one double:
// an exact result that is a double passes (4^0.5 = 2, 2^10), one halfway
// between two doubles ((2^27 - 1)^2) never does. |t| <= 708 keeps the result
// normal. The test fails for about 2 bound/ulp of the arguments: 1 in 700
// at |t| = 10, 1 in 14 near |t| = 708. The sign of an odd power comes with
// the final scaling by 2^e (a product by -2^e, exact), and an infinite or
// NaN exponent fails the range test of t (no test of its own on the way).
//
// Arguments that fail the test, and finite positive ones whose result is
// out of that range but still normal, go to ball arithmetic at rising
// precision; what it cannot settle (an exact midpoint) and everything else
// (zero, infinities, a negative base with a non-integral exponent, overflow
// and results below normal) keep the extended-precision form, whose exact
// 54-bit results round to even correctly.
namespace Kelrune {
inline namespace Rodu387 {
namespace {

using Native::Detail::FastTwoSum;
using Native::Detail::PowerBall;
using Native::Detail::TDd;
using Native::Detail::TwoProd;

constexpr double BoundPerArgument = 0x1.6a09e667f3bcdp-67; // 2^-66.5

bool IsOdd(double Integral) { return std::floor(Integral * 0.5) != Integral * 0.5; }

[[gnu::noinline, gnu::cold]] double SlowPower(double Base, double Exponent) {
    if (std::isnan(Base) || std::isnan(Exponent))
        return Base + Exponent;
    const double magnitude = std::fabs(Base);
    if (magnitude > 0.0 && magnitude <= 0x1.fffffffffffffp+1023 && std::isfinite(Exponent)) {
        const bool negative = Base < 0.0;
        const bool integral = std::floor(Exponent) == Exponent;
        const double estimate = Exponent * std::log(magnitude);
        double result;
        // e^-708.39 > 2^-1022 and e^709.78 < the largest double (the
        // estimate is within 2^-40 of y ln b): the result is normal.
        const bool normal = estimate >= -708.39 && estimate <= 709.78;
        if ((!negative || integral) && normal && PowerBall(magnitude, Exponent, result))
            return negative && IsOdd(Exponent) ? -result : result;
    }
    // powl already gives what Power returns: 0^y, a negative base to an
    // integral power, and NaN for a negative base to any other power.
    return static_cast<double>(std::pow(static_cast<long double>(Base), static_cast<long double>(Exponent)));
}

} // namespace

__attribute__((target_clones("fma", "default"))) double Power(double Base, double Exponent) {
    uint64_t sign = 0; // the sign bit of the result
    LogKernel::TReduced x;
    // Zero, negative bases, infinities and NaN fail the reduction: a negative
    // base with an integral exponent is then reduced through its magnitude,
    // the rest goes to the slow path.
    if (__builtin_expect(!LogKernel::Reduce(Base, x), 0)) {
        if (!(Base < 0.0) || std::floor(Exponent) != Exponent || !LogKernel::Reduce(-Base, x))
            return SlowPower(Base, Exponent);
        if (IsOdd(Exponent))
            sign = uint64_t{1} << 63;
    }
    const LogKernel::TSum s = LogKernel::DoubleDoubleSum(x);
    const TDd ln = FastTwoSum(s.Hi, s.Lo);
    double result;
    const TDd t = TwoProd(Exponent, ln.Hi);
    const double rest = std::fma(Exponent, ln.Lo, t.Lo);
    // An infinite or NaN exponent leaves t.Hi infinite or NaN: out of range.
    if (__builtin_expect(ExpKernel::SignedExpOfSum(t.Hi, rest, BoundPerArgument, sign, result), 1))
        return result;
    return SlowPower(Base, Exponent);
}

} // namespace Rodu387
} // namespace Kelrune
