#include "kelrune/native/mathext/detail/BallRounding.h"

#include <arf.h>
#include <mag.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kelrune::Native::Detail {

namespace {

// Working precisions: 80 (or the caller's start), twice that, ... up to 20480
// bits. A value that needs more than that (cancellation beyond about 20000
// bits, e.g. |Im z| of several thousand) is reported as inaccurate.
constexpr slong LastPrecision = 20480;
// The fast paths' balls (RoundBall) take a part that holds zero and lies
// below 2^-NegligibleBits of the value's modulus as 0: their sums give parts
// that are exactly zero (K on the positive real axis from its expansions, ...)
// as such balls. That is wrong where such a part is not zero; the last
// resort (EvaluateRounded) does not take it.
constexpr slong NegligibleBits = 69;
// Fewer correct bits than this at the last precision: the value is lost.
constexpr slong HalfPrecisionBits = 26;

// The one double that every point of X rounds to, if there is one.
bool RoundUniquely(arb_srcptr X, slong Prec, double& Out) {
    if (arb_is_exact(X)) {
        Out = arf_get_d(arb_midref(X), ARF_RND_NEAR);
        return true;
    }
    if (!arb_is_finite(X))
        return false;
    arf_t lower, upper;
    arf_init(lower);
    arf_init(upper);
    arb_get_lbound_arf(lower, X, Prec);
    arb_get_ubound_arf(upper, X, Prec);
    const double low = arf_get_d(lower, ARF_RND_NEAR);
    const double high = arf_get_d(upper, ARF_RND_NEAR);
    arf_clear(lower);
    arf_clear(upper);
    Out = high; // when both are zeros of either sign, +0 unless both are -0
    return low == high;
}

TRoundedValue Rounded(double Re, double Im, acb_srcptr Ball) {
    TRoundedValue result;
    result.Value = {Re, Im};
    if (std::isinf(Re) || std::isinf(Im))
        result.Ierr = 2;
    result.Underflow = Re == 0.0 && Im == 0.0 && !acb_contains_zero(Ball);
    return result;
}

// True when X holds zero and is below 2^-NegligibleBits times |Whole|.
bool Negligible(arb_srcptr X, acb_srcptr Whole) {
    if (!arb_contains_zero(X))
        return false;
    mag_t part, modulus;
    mag_init(part);
    mag_init(modulus);
    arb_get_mag(part, X);
    mag_mul_2exp_si(part, part, NegligibleBits);
    acb_get_mag_lower(modulus, Whole);
    const bool negligible = !mag_is_zero(modulus) && mag_cmp(part, modulus) <= 0;
    mag_clear(part);
    mag_clear(modulus);
    return negligible;
}

// Whether every point of X rounds to Out with its sign: a ball that holds
// zero without being exactly zero rounds to a zero whose sign it leaves open
// (a zero of either sign where all of it lies below half the smallest
// subnormal, else no one double).
bool RoundPart(arb_srcptr X, slong Prec, bool SettleSign, double& Out) {
    if (SettleSign && arb_contains_zero(X) && !arb_is_zero(X))
        return false;
    return RoundUniquely(X, Prec + 64, Out);
}

// RoundBall's rule for a part: as RoundPart without settling the sign, else
// 0 where it is negligible.
bool RoundFastPart(arb_srcptr X, acb_srcptr Whole, slong Prec, double& Out) {
    if (RoundPart(X, Prec, false, Out))
        return true;
    if (!Negligible(X, Whole))
        return false;
    Out = 0.0;
    return true;
}

bool RoundBallParts(acb_srcptr Ball, slong Prec, bool SettleSign, TRoundedValue& Out) {
    double re = 0.0, im = 0.0;
    if (!RoundPart(acb_realref(Ball), Prec, SettleSign, re) || !RoundPart(acb_imagref(Ball), Prec, SettleSign, im))
        return false;
    Out = Rounded(re, im, Ball);
    return true;
}

// The precision limit was met: the centre if it is still good to half
// precision, else NaN.
TRoundedValue Inaccurate(acb_srcptr Ball) {
    TRoundedValue result;
    if (acb_is_finite(Ball) && acb_rel_accuracy_bits(Ball) >= HalfPrecisionBits) {
        result = Rounded(arf_get_d(arb_midref(acb_realref(Ball)), ARF_RND_NEAR),
                         arf_get_d(arb_midref(acb_imagref(Ball)), ARF_RND_NEAR), Ball);
        if (result.Ierr == 0)
            result.Ierr = 3;
        return result;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    result.Value = {nan, nan};
    result.Ierr = 4;
    return result;
}

} // namespace

TDd BallMidpoint(arb_srcptr X) {
    const double hi = arf_get_d(arb_midref(X), ARF_RND_NEAR);
    TRealBall rest;
    arb_set_d(rest, hi);
    arb_sub(rest, X, rest, 128);
    return {hi, arf_get_d(arb_midref(static_cast<arb_ptr>(rest)), ARF_RND_NEAR)};
}

bool RoundBall(acb_srcptr Ball, slong Prec, TRoundedValue& Out) {
    double re = 0.0, im = 0.0;
    if (!RoundFastPart(acb_realref(Ball), Ball, Prec, re) || !RoundFastPart(acb_imagref(Ball), Ball, Prec, im))
        return false;
    Out = Rounded(re, im, Ball);
    return true;
}

TRoundedValue EvaluateRounded(TBallFunction F, const void* Context, slong Start) {
    TBall ball;
    acb_ptr value = ball;
    TRoundedValue result;
    for (slong prec = std::min(Start, LastPrecision);; prec *= 2) {
        F(value, prec, Context);
        if (RoundBallParts(value, prec, true, result))
            return result;
        if (prec >= LastPrecision)
            return RoundBallParts(value, prec, false, result) || RoundBall(value, prec, result) ? result
                                                                                               : Inaccurate(value);
    }
}

} // namespace Kelrune::Native::Detail
