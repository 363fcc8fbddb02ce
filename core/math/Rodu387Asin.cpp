#include "kelrune/core/math/Rodu387Real.h"

#include <cmath>

#include "kelrune/core/math/detail/Rodu387AtanCore.h"
#include "kelrune/native/mathext/detail/TrigonometricBall.h"

// asin and acos through the arctangent: for a = |x| < 1 and s = sqrt(1 - a^2),
//   asin a = atan(a/s) = pi/2 - atan(s/a),   acos a = pi/2 - asin a,
//   acos(-a) = pi/2 + asin a,
// taking the quotient that is at most 1 (a <= s below 1/sqrt 2) into the
// double-double arctangent of Rodu387Atan.cpp. Nothing cancels: the results
// are sums of terms of one sign or differences of at least pi/4, and near
// a = 1 the small side s is formed without loss.
//
// Error bound (relative to the result):
// - 1 - a^2 is a double-double: a^2 = p exactly by an FMA, 1 - p.Hi exactly
//   by a fast error-free sum, and -p.Lo added to its low part, which is zero
//   from a >= 1/sqrt 2 on (1 - p.Hi is exact there), so the sum is exact
//   then and within 2^-106 of 1 - a^2 >= 1/2 below.
// - s = sh + sl with sh = sqrt of the high part and sl the exact residual
//   (an FMA) plus the low part over 2 sh: within 2^-103 of sqrt(1 - a^2)
//   (the left-out second-order term is below 2^-107, the two roundings of sl
//   below 2^-104 of s).
// - y = a/s or s/a (at most 1) is not formed: the reduction takes the
//   quotient's two sides, adding 2^-103 of t. With the error of s, atan y is
//   within 2^-101 of itself (d atan y / atan y <= dy / y for y >= 0).
// - The arctangent reduction and its table sum: within 2^-69.8 of the
//   result, as for ArcTan.
// - Adding pi/2 (pi/2 + asin a for acos of a negative argument) is an exact
//   fast error-free sum of the high parts (pi/2 >= asin a) and two roundings
//   in the low part below 2^-104 of the result, which is at least pi/2.
// In all below 2^-69.7 of the result; the test takes 2^-67 (a margin of 6x)
// and returns a result only when both ends of hi + lo +- bound round to the
// same double.
//
// Below 2^-27 asin x rounds to x (x^2/6 < 2^-56). asin(+-1), acos(+-1) are
// the doubles nearest +-pi/2, 0 and pi; |x| > 1 and NaN go to the
// extended-precision form (NaN). What the bound does not settle goes to ball
// arithmetic at rising precision.
//
// Built for processors with and without FMA as the exponentials are.
namespace Kelrune {
inline namespace Rodu387 {
namespace {

using Detail::ArcTanSum;
using Detail::ReduceArcTanQuotient;
using Detail::TArcTanReduced;
using Native::Detail::FastTwoSum;
using Native::Detail::TDd;
using Native::Detail::TrigonometricBall;
using Native::Detail::TTrigFunction;
using Native::Detail::TwoProd;

constexpr double Tiny = 0x1p-27;
constexpr double HalfPiHi = 0x1.921fb54442d18p+0;
constexpr double HalfPiLo = 0x1.1a62633145c07p-54;
constexpr double Pi = 0x1.921fb54442d18p+1; // pi rounded
constexpr double Bound = 0x1p-67;

// sqrt(1 - A^2) for 0 <= A < 1 as a double-double.
inline TDd CoSide(double A) {
    const TDd p = TwoProd(A, A);
    const TDd d = FastTwoSum(1.0, -p.Hi);
    const TDd e = FastTwoSum(d.Hi, d.Lo - p.Lo);
    const double sh = std::sqrt(e.Hi);
    return {sh, (std::fma(-sh, sh, e.Hi) + e.Lo) / (2.0 * sh)};
}

// The arctangent reduction of asin A for 0 <= A < 1; Beyond tells that the
// quotient taken is s/A (asin A = pi/2 - atan y) rather than A/s.
inline TArcTanReduced ReduceArcSin(double A, bool& Beyond) {
    const TDd s = CoSide(A);
    Beyond = A > s.Hi;
    const TDd a = {A, 0.0};
    return ReduceArcTanQuotient(Beyond ? s : a, Beyond ? a : s);
}

inline bool Settled(double Hi, double Lo, double& Out) {
    const double err = Bound * Hi;
    Out = Hi + (Lo + err);
    return Out == Hi + (Lo - err);
}

} // namespace

__attribute__((target_clones("fma", "default"))) double ArcSin(double X) {
    const double a = std::fabs(X);
    if (__builtin_expect(a < 1.0, 1)) {
        if (a < Tiny)
            return X;
        bool beyond;
        const TArcTanReduced r = ReduceArcSin(a, beyond);
        double hi, result;
        const double lo = ArcTanSum(r, beyond, hi);
        if (!Settled(hi, lo, result))
            result = TrigonometricBall(TTrigFunction::ArcSin, a);
        return std::copysign(result, X);
    }
    if (a == 1.0)
        return std::copysign(HalfPiHi, X);
    return static_cast<double>(std::asin(static_cast<long double>(X)));
}

__attribute__((target_clones("fma", "default"))) double ArcCos(double X) {
    const double a = std::fabs(X);
    if (__builtin_expect(a < 1.0, 1)) {
        bool beyond;
        const TArcTanReduced r = ReduceArcSin(a, beyond);
        double hi, lo, result;
        if (X < 0.0) {
            double asinHi;
            const double asinLo = ArcTanSum(r, beyond, asinHi);
            const TDd h = FastTwoSum(HalfPiHi, asinHi);
            hi = h.Hi;
            lo = (HalfPiLo + asinLo) + h.Lo;
        } else {
            lo = ArcTanSum(r, !beyond, hi);
        }
        if (!Settled(hi, lo, result))
            result = TrigonometricBall(TTrigFunction::ArcCos, X);
        return result;
    }
    if (X == 1.0)
        return 0.0;
    if (X == -1.0)
        return Pi;
    return static_cast<double>(std::acos(static_cast<long double>(X)));
}

} // namespace Rodu387
} // namespace Kelrune
