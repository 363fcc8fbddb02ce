#include "kelrune/core/math/Rodu387Real.h"

#include <cmath>
#include <limits>

#include "kelrune/core/math/detail/LogKernel.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/native/mathext/detail/InverseHyperbolicBall.h"

// asinh, acosh, atanh and acoth through the logarithm's double-double sum
// (LogKernel.h, within 2^-67.2 of |ln X|, inline), taken of a double-double argument
// u = uh + ul:
//   ln u = ln uh + ln(1 + w),  w = ul/uh,
//   asinh a = ln(a + sqrt(a^2 + 1)),  acosh a = ln(a + sqrt(a^2 - 1)),
//   atanh a = ln((1 + a)/(1 - a)) / 2,  acoth a = ln((a + 1)/(a - 1)) / 2,
// a = |x| (asinh, atanh and acoth are odd). Nothing cancels: u is formed to
// about 2^-102 of itself, so that even next to u = 1, where the result is
// small, the error of u stays far below the bound, and the kernel's bound is
// relative to the logarithm itself. No series is needed for small arguments.
//
// Error bound (relative to the result R):
// - asinh and acosh, 2^-27 <= a <= 2^26 (a > 1 for acosh): a^2 = p exactly
//   (an FMA). asinh: p.Hi + 1 exactly by a fast error-free sum (of the
//   larger and the smaller), its tail plus p.Lo rounded once (2^-105 of
//   a^2 + 1); the head is at least 1. acosh: p.Hi - 1 is exact (1 <= p.Hi
//   <= 2^52), and a^2 - 1 = (p.Hi - 1) + p.Lo exactly as the fast
//   error-free sum of the two (p.Hi - 1 >= 2^-51 >= |p.Lo|), whose head is
//   a^2 - 1 rounded (one FMA).
//   sh = sqrt(a^2 +- 1) rounded twice (the argument by an FMA): the rounded
//   root of the head but in rare double roundings, where it is an ulp off and
//   the residual of the head over sh^2 (an FMA) may round, by 2^-103 sh^2.
//   s = sh + residual/(2 sh) leaves out a second-order term below 2^-105.8 s;
//   in all s is within 2^-103.5 of itself. u = a + sh by a fast error-free
//   sum (a >= sh for acosh, sh >= a for asinh) into uh + t, and
//   w = (t + residual/(2 sh))/uh = (2 sh t + residual)/(2 sh uh) with one
//   division, three roundings of |w| <= 2^-51.7: 2^-103.1. ln(1 + w) - w <
//   2^-104.4 is left out. In all below 2^-102 absolute in ln u.
// - atanh: 1 + a and 1 - a are exact double-doubles (fast error-free sums;
//   1 - a is exact from a = 1/2 on), qh = (1 + a)/(1 - a) rounded, and
//   q = qh (1 + w) with w = rho/(qh (1 - a)), rho = (1 + a) - qh (1 - a) from
//   the exact remainder of the division plus ul - qh vl (an FMA, rounded
//   2^-104.7) rounded again (2^-103), divided by uh instead of qh (1 - a)
//   (a relative 2^-51 of w, |w| < 2^-50.5): below 2^-101 absolute, and
//   w^2/2 < 2^-102 left out. Halving is exact.
// - acoth, 1 < a <= 2^26: the same with a + 1 and a - 1 (exact below a = 2),
//   whose low parts are at most 2^-53 of their high parts as for atanh.
// - The kernel's sum for uh is H + L within 2^-67.2 |ln uh|, |ln uh - R| <=
//   |w| << R. w joins the early part of L (L is below 2^-25.3 + 2^-43 |H|;
//   w goes in before the polynomial, so that the division does not hold the
//   chain up): one more rounding, of at most 2^-53 (2^-25.3 + 2^-43 |H| +
//   |w|), and the final FMA's rounding of L grows by 2^-53 |w|. That is
//   2^-78.3 + 2^-96 |H| < 2^-69.3 R (R >= 2^-9 where L is that large; next
//   to 1, L ~ r^3/3 is smaller by the same factor) plus 2^-102.5 < 2^-75 R
//   (|w| < 2^-50.5, R >= 2^-27).
// - a > 2^26 (asinh, acosh): ln 2a +- 1/(4a^2) - 3/(32a^4) ...,
//   ln 2a = ln a + ln2 (the kernel's sum with w = 0; a fast error-free sum
//   of the heads, ln2 to 2^-108), 1/(4a^2) <= 2^-54 rounded by 2^-106, the
//   rest below 2^-107 left out; the small terms are summed before L, so one rounding of L counts
//   (2^-69.3 R).
// The absolute errors are below 2^-100 and R >= 2^-27 (asinh, atanh, acoth)
// or >= acosh(1 + 2^-52) > 2^-25.5: 2^-73 of R. Together 2^-67.2 + 2^-69.3 +
// 2^-73 + 2^-75 < 2^-66.8. The test takes 2^-66 (a margin of 1.7x, which also
// covers the rounding of lo +- bound); a result is returned only when both
// ends of hi + lo +- bound round to the same double.
//
// Before that double-double sum, each tries the logarithm's plain double
// form (LogKernel.h, proved in Rodu387Log.cpp: within 2^-52.1 r^2 + 2^-84
// |ln uh| of ln uh) on the same reduction, w joining the early part of its
// lo. w adds a rounding of the early sum (it is then below 2^-53 |hi| +
// (|e| + 2) 2^-44 + |w|) and grows the last one by 2^-53 |w|: with
// |w| < 2^-50.5 below 2^-102.5 absolute. With the error of u and ln(1 + w)
// - w (below 2^-100.4 absolute for atanh and acoth, 2^-102 for asinh and
// acosh) that is below 2^-99.9 absolute, 2^-73.9 of R >= 2^-26 (2^-27 for
// asinh, whose u carries 2^-102). The test takes 2^-51 r^2 + 2^-73 |hi|:
// the r^2 part as for ln x, where its margin covers the rounding of lo +-
// bound; the rest leaves 2^-74.1 |hi| for the table's 2^-84, w's share of
// that rounding (2^-103.5 absolute) and |hi| within 2^-7 of R. Results
// with uh next to 1 fail it most often, where the r^2 part is largest.
//
// acoth a beyond 2^26 is y + y^3/3 + y^5/5 ..., y = 1/a = yh + yl (the exact
// remainder of the division over a: 2^-106 of yh); y^3/3 < 2^-53.6 y is
// rounded by less than 2^-104 y and taken of yh (2^-105 y), y^5/5 < 2^-106 y
// is left out: below 2^-103 of the result, tested with 2^-100; from 2^900
// on, where that bound would fall below normal, ball arithmetic.
//
// Below a = 2^-27 asinh x and atanh x round to x (x^3/6 and x^3/3 are below
// a quarter of the spacing of the doubles next to x). acosh 1 = 0, atanh +-1 =
// +-inf; acosh below 1 and atanh beyond 1 are NaN, as are NaN arguments;
// infinities are their own asinh and acosh. What the bound does not settle
// goes to ball arithmetic at rising precision.
//
// Built for processors with and without FMA as the exponentials are.
namespace Kelrune {
inline namespace Rodu387 {
namespace {

using Native::Detail::FastTwoSum;
using LogKernel::RoundedLnTimesOnePlus;
using Native::Detail::InverseHyperbolicBall;
using Native::Detail::TDd;
using Native::Detail::TInverseHyperbolic;
using Native::Detail::TwoProd;

constexpr double Tiny = 0x1p-27;
constexpr double Large = 0x1p26;
constexpr double Ln2Hi = 0x1.62e42fefa39efp-1;
constexpr double Ln2Lo = 0x1.abc9e3b39803fp-56;
constexpr double Bound = 0x1p-66;
// acoth beyond 2^26: its series and where the bound stays normal.
constexpr double SeriesBound = 0x1p-100;
constexpr double SeriesEnd = 0x1p900;

// Whether both ends of Hi + Lo +- Err round to one double (Out).
[[gnu::always_inline]] inline bool SettledWithin(double Hi, double Lo, double Err, double& Out) {
    Out = Hi + (Lo + Err);
    return Out == Hi + (Lo - Err);
}

inline bool Settled(double Hi, double Lo, double& Out) { return SettledWithin(Hi, Lo, Bound * Hi, Out); }

// ln(Uh (1 + W)) as Hi + the returned low part, for finite Uh >= 1 and
// |W| <= 2^-50.5.
[[gnu::always_inline]] inline double LnTimesOnePlus(double Uh, double W, double& Hi) {
    const LogKernel::TSum s = LogKernel::DoubleDoubleSumTimesOnePlus(LogKernel::ReduceNormal(Uh), W);
    Hi = s.Hi;
    return s.Lo;
}

// A + sqrt(A^2 - 1) (Cosh, 1 < A <= 2^26) or A + sqrt(A^2 + 1) (2^-27 <= A
// <= 2^26) as Uh (1 + W), returned as {Uh, W}.
template <bool Cosh>
inline TDd SumWithRoot(double A) {
    const TDd p = TwoProd(A, A);
    const double rounded = std::fma(A, A, Cosh ? -1.0 : 1.0);
    TDd e;
    if (Cosh) {
        // p.Hi - 1 is exact (1 <= p.Hi <= 2^52), and a^2 - 1 rounded is the
        // head of its fast error-free sum with p.Lo.
        const double d = p.Hi - 1.0;
        e = {rounded, (d - rounded) + p.Lo};
    } else {
        const TDd d = FastTwoSum(p.Hi > 1.0 ? p.Hi : 1.0, p.Hi > 1.0 ? 1.0 : p.Hi);
        e = {d.Hi, d.Lo + p.Lo};
    }
    // The same square root as of e.Hi but for a rare ulp, started sooner.
    const double sh = std::sqrt(rounded);
    const double twice = sh + sh;
    const double residual = std::fma(-sh, sh, e.Hi) + e.Lo;
    const TDd u = Cosh ? FastTwoSum(A, sh) : FastTwoSum(sh, A);
    // (u.Lo + residual/(2 sh))/u.Hi with one division.
    return {u.Hi, std::fma(twice, u.Lo, residual) / (twice * u.Hi)};
}

// ln 2A + Correction for A > 2^26 as Hi + the returned low part.
inline double LnTwice(double A, double Correction, double& Hi) {
    double h;
    const double l = LnTimesOnePlus(A, 0.0, h);
    const TDd s = FastTwoSum(h, Ln2Hi);
    Hi = s.Hi;
    return l + ((s.Lo + Ln2Lo) + Correction);
}

// acosh A (Cosh, 1 < A <= 2^26) or asinh A (2^-27 <= A <= 2^26) rounded
// into Out; false when the bounds do not settle it.
template <bool Cosh>
inline bool RoundedLnWithRoot(double A, double& Out) {
    const TDd u = SumWithRoot<Cosh>(A);
    return RoundedLnTimesOnePlus(u.Hi, u.Lo, Out);
}

[[gnu::noinline, gnu::cold]] double SlowInverse(TInverseHyperbolic Function, double X) {
    return InverseHyperbolicBall(Function, X);
}

// acosh X (Cosh) or asinh X outside of the range of LnWithRoot.
template <bool Cosh>
[[gnu::noinline]] double OutsideLnWithRoot(double X) {
    const double a = std::fabs(X);
    if (a > Large && a <= 0x1.fffffffffffffp+1023 && (!Cosh || X > 0.0)) {
        const double correction = (0.25 / a) / a;
        double hi, result;
        const double lo = LnTwice(a, Cosh ? -correction : correction, hi);
        if (!Settled(hi, lo, result))
            return SlowInverse(Cosh ? TInverseHyperbolic::ArcCosh : TInverseHyperbolic::ArcSinh, X);
        return std::copysign(result, X);
    }
    if (Cosh)
        return X == 1.0 ? 0.0 : X == HUGE_VAL ? X : std::numeric_limits<double>::quiet_NaN();
    return a < Tiny ? X : X + X; // infinities and NaN: X + X
}

// ln(U/V) rounded into Out, for double-doubles U > V > 0 whose low parts
// are at most 2^-53 of their high parts; false when the bounds do not
// settle it.
inline bool RoundedLnOfQuotient(TDd U, TDd V, double& Out) {
    const double qh = U.Hi / V.Hi;
    const double rho = std::fma(-qh, V.Hi, U.Hi) + std::fma(-qh, V.Lo, U.Lo);
    return RoundedLnTimesOnePlus(qh, rho / U.Hi, Out);
}

// acoth X beyond 2^26 in magnitude, at 1 and below, infinities and NaN.
[[gnu::noinline]] double OutsideArcCoth(double X) {
    const double a = std::fabs(X);
    if (a > Large && a <= SeriesEnd) {
        const double yh = 1.0 / a;
        const double lo = std::fma(-yh, a, 1.0) / a + yh * (yh * yh) * (1.0 / 3);
        const double err = SeriesBound * yh;
        const double result = yh + (lo + err);
        if (result != yh + (lo - err))
            return SlowInverse(TInverseHyperbolic::ArcCoth, X);
        return std::copysign(result, X);
    }
    if (a > SeriesEnd && a < HUGE_VAL)
        return SlowInverse(TInverseHyperbolic::ArcCoth, X);
    if (a == HUGE_VAL)
        return std::copysign(0.0, X);
    if (a == 1.0)
        return std::copysign(HUGE_VAL, X);
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

__attribute__((target_clones("fma", "default"))) double ArcSinh(double X) {
    const double a = std::fabs(X);
    if (__builtin_expect(!(a >= Tiny && a <= Large), 0))
        return OutsideLnWithRoot<false>(X);
    double result;
    if (!RoundedLnWithRoot<false>(a, result))
        return SlowInverse(TInverseHyperbolic::ArcSinh, X);
    return std::copysign(result, X);
}

__attribute__((target_clones("fma", "default"))) double ArcCosh(double X) {
    if (__builtin_expect(!(X > 1.0 && X <= Large), 0))
        return OutsideLnWithRoot<true>(X);
    double result;
    if (!RoundedLnWithRoot<true>(X, result))
        return SlowInverse(TInverseHyperbolic::ArcCosh, X);
    return result;
}

__attribute__((target_clones("fma", "default"))) double ArcTanh(double X) {
    const double a = std::fabs(X);
    if (__builtin_expect(a >= Tiny && a < 1.0, 1)) {
        double result;
        if (!RoundedLnOfQuotient(FastTwoSum(1.0, a), FastTwoSum(1.0, -a), result))
            return SlowInverse(TInverseHyperbolic::ArcTanh, X);
        return std::copysign(0.5 * result, X);
    }
    if (a < Tiny)
        return X;
    if (a == 1.0)
        return std::copysign(HUGE_VAL, X);
    return std::numeric_limits<double>::quiet_NaN();
}

__attribute__((target_clones("fma", "default"))) double ArcCoth(double X) {
    const double a = std::fabs(X);
    if (__builtin_expect(!(a > 1.0 && a <= Large), 0))
        return OutsideArcCoth(X);
    double result;
    if (!RoundedLnOfQuotient(FastTwoSum(a, 1.0), FastTwoSum(a, -1.0), result))
        return SlowInverse(TInverseHyperbolic::ArcCoth, X);
    return std::copysign(0.5 * result, X);
}

} // namespace Rodu387
} // namespace Kelrune
