// The fast path of the Bessel and Airy routines (double-double series with a
// proved bound) against mpmath: whatever it accepts must be the correctly
// rounded value, the routines must give that value whichever path they take,
// and the path must decline where its bound is too wide to round.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <random>

#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/native/mathext/detail/AiryFast.h"
#include "kelrune/native/mathext/detail/BesselAsymptotic.h"
#include "kelrune/native/mathext/detail/BesselDebye.h"
#include "kelrune/native/mathext/detail/BesselFast.h"
#include "kelrune/native/mathext/detail/BesselIntegerSeries.h"
#include "kelrune/native/mathext/detail/BesselIntegral.h"
#include "kelrune/native/mathext/detail/BesselLargeOrder.h"
#include "kelrune/native/mathext/detail/BesselMinusOrderSeries.h"
#include "kelrune/native/mathext/detail/DoubleDoublePower.h"
#include "kelrune/tests/mathext/BesselBelowTurningValues.h"
#include "kelrune/tests/mathext/BesselBesideAxisValues.h"
#include "kelrune/tests/mathext/BesselDebyeValues.h"
#include "kelrune/tests/mathext/BesselFastValues.h"
#include "kelrune/tests/mathext/BesselHankelValues.h"
#include "kelrune/tests/mathext/BesselImaginaryAxisValues.h"
#include "kelrune/tests/mathext/BesselIntegerValues.h"
#include "kelrune/tests/mathext/BesselKValues.h"
#include "kelrune/tests/mathext/BesselLargeIntegerValues.h"
#include "kelrune/tests/mathext/BesselLeftHalfValues.h"
#include "kelrune/tests/mathext/BesselQuickReflectedValues.h"
#include "kelrune/tests/mathext/BesselQuickValues.h"
#include "kelrune/tests/mathext/BesselRealUniformValues.h"
#include "kelrune/tests/mathext/BesselSeriesFactorValues.h"
#include "kelrune/tests/mathext/BesselSeriesValues.h"
#include "kelrune/tests/mathext/BesselUniformValues.h"
#include "kelrune/tests/mathext/ExpectRounded.h"

namespace {

using namespace Kelrune::Native;

// A double-double from two doubles, normalised.
Kelrune::Native::Detail::TDd TwoSumParts(double Hi, double Lo) { return Kelrune::Native::Detail::TwoSum(Hi, Lo); }
using Detail::FastAiry;
using Detail::FastBessel;
using Detail::HankelThroughK;
using Detail::TBesselKind;
using Detail::TDd;
using Detail::TDdComplex;
using Detail::TDdPower;
using Detail::TRoundedValue;
using Detail::TSeriesSum;

TComplex Routine(const BesselFastValues::TBesselCase& c) {
    const TComplex z{c.Re, c.Im};
    const int32_t kode = c.Scaled ? 2 : 1;
    TComplex cy[1], work[1];
    int32_t nz = 0, ierr = 0;
    switch (c.Kind) {
        case TBesselKind::J: cbesj(z, c.Nu, kode, 1, cy, nz, ierr); break;
        case TBesselKind::Y: cbesy(z, c.Nu, kode, 1, cy, nz, work, ierr); break;
        case TBesselKind::I: cbesi(z, c.Nu, kode, 1, cy, nz, ierr); break;
        case TBesselKind::K: cbesk(z, c.Nu, kode, 1, cy, nz, ierr); break;
        case TBesselKind::H1: cbesh(z, c.Nu, kode, 1, 1, cy, nz, ierr); break;
        case TBesselKind::H2: cbesh(z, c.Nu, kode, 2, 1, cy, nz, ierr); break;
    }
    EXPECT_EQ(ierr, 0);
    return cy[0];
}

std::string Describe(const BesselFastValues::TBesselCase& c) {
    return "kind " + std::to_string(static_cast<int>(c.Kind)) + " nu " + std::to_string(c.Nu) + " z (" +
           std::to_string(c.Re) + ", " + std::to_string(c.Im) + ")" + (c.Scaled ? " scaled" : "");
}

// Inside |z| <= 12, away from K's and H's cancelling sides and the integer
// orders the second and third kinds leave to the ball arithmetic, the fast
// path is expected to serve: a decline there means the bound lost its
// sharpness.
bool FastPathShouldServe(const BesselFastValues::TBesselCase& c) {
    const bool reflected = c.Kind != TBesselKind::J && c.Kind != TBesselKind::I;
    if (std::abs(TComplex(c.Re, c.Im)) > 12.0 || (reflected && c.Nu == std::floor(c.Nu)))
        return false;
    // Except at the zeros of J_1 and Y_0.5, on the real axis and just off it.
    return std::fabs(c.Im) > 1e-6;
}

// The fast path's value, when it serves, and the routine's are the rounded
// mpmath value; Served tells whether the fast path took the case.
void ExpectRoundedValue(const BesselFastValues::TBesselCase& c, bool& Served) {
    const std::string where = Describe(c);
    const TComplex z{c.Re, c.Im}, expected{c.ExpectedRe, c.ExpectedIm};
    TRoundedValue fast;
    Served = FastBessel(c.Kind, z, c.Nu, c.Scaled, fast);
    if (Served) {
        ExpectCorrectlyRounded(fast.Value, expected, where.c_str());
        EXPECT_EQ(fast.Ierr, 0) << where;
    }
    ExpectCorrectlyRounded(Routine(c), expected, where.c_str());
}

// ExpectRoundedValue over Cases, and the fast path taken where ShouldServe
// says it must be.
template <class TCases>
void ExpectRoundedValues(const TCases& Cases, bool (*ShouldServe)(const BesselFastValues::TBesselCase&)) {
    for (const auto& c : Cases) {
        bool served = false;
        ExpectRoundedValue(c, served);
        if (ShouldServe(c)) {
            EXPECT_TRUE(served) << Describe(c);
        }
    }
}

// The routines' values, and the large-order path's where it serves, are the
// rounded mpmath values; the path serves where ShouldServe says it must.
template <class TCases>
void ExpectUniformValues(const TCases& Cases, bool (*ShouldServe)(const BesselFastValues::TBesselCase&)) {
    for (const auto& c : Cases) {
        bool fastServed = false;
        ExpectRoundedValue(c, fastServed);
        TRoundedValue uniform;
        const bool served = Detail::UniformBessel(c.Kind, {c.Re, c.Im}, c.Nu, c.Scaled, uniform);
        if (served) {
            ExpectCorrectlyRounded(uniform.Value, {c.ExpectedRe, c.ExpectedIm}, Describe(c).c_str());
            EXPECT_GE(c.Nu, 20.0) << Describe(c);
        }
        if (ShouldServe(c)) {
            EXPECT_TRUE(served) << Describe(c);
        }
    }
}

TEST(BesselFastPath, AgreesWithMpmathAcrossItsLimits) {
    ExpectRoundedValues(BesselFastValues::BesselCases, FastPathShouldServe);
}

// Where K (or H(1), H(2) through K at -+iz) is expected from the asymptotic
// expansion or the trapezoidal rule: |w| >= 24 at moderate orders, or
// |arg w| <= 1 at orders up to 10 and |w| >= 10, w = z for K. Off the real
// and imaginary axes only, where no part is near zero.
bool KPathShouldServe(const BesselFastValues::TBesselCase& c) {
    TComplex w{c.Re, c.Im};
    if (c.Kind == TBesselKind::H1)
        w = {c.Im, -c.Re};
    else if (c.Kind == TBesselKind::H2)
        w = {-c.Im, c.Re};
    if (c.Re == 0.0 || c.Im == 0.0 || w.real() < 0.0)
        return false;
    const double modulus = std::abs(w);
    const bool asymptotic = modulus >= 24.0 && c.Nu <= 2.0;
    const bool integral = std::fabs(std::arg(w)) <= 1.0 && c.Nu <= 10.0;
    return asymptotic || integral;
}

TEST(BesselFastPath, KAndHankelAgreeWithMpmathWhereTheyCancelOrHaveIntegerOrders) {
    ExpectRoundedValues(BesselKValues::Cases, KPathShouldServe);
}

// Where J, Y, I and the Hankel functions are expected from K's expansion at
// -+iz (the Hankel functions only where they are not taken through K alone):
// |z| >= 24 (from |z| = 20 the expansion's least term near the imaginary axis
// is still about 2^-58) and orders up to sqrt(4|z|), well inside the path's
// limit sqrt(16|z|), except where the value is far below the Hankel
// functions it is made of (about sqrt(2/(pi|z|)) e^|Im z|, e^|Re z| for I,
// which J at -+iz gives), as near a zero of J or Y on the real axis.
bool HankelPathShouldServe(const BesselFastValues::TBesselCase& c) {
    const TComplex z{c.Re, c.Im};
    const double modulus = std::abs(z);
    if (c.Kind == TBesselKind::K || modulus < 24.0 || c.Nu * c.Nu > 4.0 * modulus)
        return false;
    const bool i = c.Kind == TBesselKind::I;
    double growth = i ? std::fabs(c.Re) : std::fabs(c.Im);
    if (c.Scaled)
        growth = c.Kind == TBesselKind::H1 ? growth + c.Im : c.Kind == TBesselKind::H2 ? growth - c.Im : 0.0;
    const double size = std::sqrt(2.0 / (3.141592653589793 * modulus)) * std::exp(growth);
    return std::abs(TComplex{c.ExpectedRe, c.ExpectedIm}) >= 1e-6 * size;
}

// Both sides of |z| = 20 and of nu^2 = 16|z| (orders 0 to 200, |z| to 3000)
// in every sector: on and beside both axes, a zero imaginary part of either
// sign on the negative real axis (its upper side). Near |z| = 20, and near
// nu^2 = 16|z|, the expansion's remainder is near the last bits: with its
// bound left out, hundreds of these values come out wrong.
TEST(BesselFastPath, LargeArgumentsAgreeWithMpmathInEverySector) {
    ExpectRoundedValues(BesselHankelValues::Cases, HankelPathShouldServe);
}

// K at real arguments and orders from 20 is expected from the fast path
// from x = 3 nu on: where the expansion for large arguments does not serve
// (nu^2 > 16x), the uniform expansion for large orders does.
bool UniformPathShouldServe(const BesselFastValues::TBesselCase& c) {
    return c.Kind == TBesselKind::K && c.Nu >= 20.0 && c.Re >= 3.0 * c.Nu;
}

// Both sides of the order 20, x from 0.01 nu to 10 nu and both sides of
// nu^2 = 16x, plain and scaled; H(1), H(2) on the imaginary axis through K.
// The expansion's remainder is the whole error at the terms it sums: with
// its bound set to zero one term is summed and nearly all come out wrong.
TEST(BesselFastPath, LargeOrdersAtRealArgumentsAgreeWithMpmath) {
    ExpectRoundedValues(BesselUniformValues::Cases, UniformPathShouldServe);
    for (const auto& c : BesselUniformValues::Cases) {
        if (c.Kind != TBesselKind::K)
            continue;
        Detail::TBall ball;
        TRoundedValue uniform;
        const bool served = Detail::KUniform(c.Re, c.Nu, c.Scaled, ball, 128);
        // Below the order 20 it is not tried; at 20 its bound is too wide
        // from x = 0.3 nu down (about 2^-34 of the value), and fine from
        // x = 3 nu on.
        if (c.Nu < 20.0 || (c.Nu <= 21.0 && c.Re <= 0.3 * c.Nu)) {
            EXPECT_FALSE(served) << Describe(c);
        }
        if (c.Nu >= 20.0 && c.Re >= 3.0 * c.Nu) {
            EXPECT_TRUE(served) << Describe(c);
        }
        if (served && Detail::RoundBall(ball, 128, uniform)) {
            ExpectCorrectlyRounded(uniform.Value, {c.ExpectedRe, c.ExpectedIm}, Describe(c).c_str());
        }
    }
}

// The Airy routines' values, and the fast path's where it serves, are the
// rounded mpmath values; within |z| <= 3 off the real axis it serves.
template <class TCases>
void ExpectAiryValues(const TCases& Cases) {
    for (const auto& c : Cases) {
        const std::string where = std::string(c.B ? "Bi" : "Ai") + (c.Derivative ? "'" : "") + " at (" +
                                  std::to_string(c.Re) + ", " + std::to_string(c.Im) + ")" +
                                  (c.Scaled ? " scaled" : "");
        const TComplex z{c.Re, c.Im}, expected{c.ExpectedRe, c.ExpectedIm};
        TRoundedValue fast;
        const bool served = FastAiry(c.B, c.Derivative, c.Scaled, z, fast);
        if (served) {
            ExpectCorrectlyRounded(fast.Value, expected, where.c_str());
        }
        // Within |z| <= 3 the series hardly cancels; the points on and just
        // off the real axis may still have a part too small to round.
        if (std::abs(z) <= 3.0 && std::fabs(z.imag()) > 1e-6) {
            EXPECT_TRUE(served) << where;
        }
        TComplex value;
        int32_t nz = 0, ierr = 0;
        if (c.B)
            cbiry(z, c.Derivative ? 1 : 0, c.Scaled ? 2 : 1, value, ierr);
        else
            cairy(z, c.Derivative ? 1 : 0, c.Scaled ? 2 : 1, value, nz, ierr);
        EXPECT_EQ(ierr, 0) << where;
        ExpectCorrectlyRounded(value, expected, where.c_str());
    }
}

TEST(BesselFastPath, AiryAgreesWithMpmathAcrossItsLimits) { ExpectAiryValues(BesselFastValues::AiryCases); }

// Where the large-order path must serve, from the order 20 with |w| >= 3 nu:
// K (H(1), H(2) through K at w = -+iz) in any direction of the right half
// plane, on the imaginary axis and past it up to |arg w| = pi/2 + 0.4 (where
// the path runs back to the axis first); J, Y and H(1), H(2) where they grow
// on and beside the real axis on both sides (w = z; from both Hankel
// functions); I on and beside the imaginary axis (from J at -+iz).
bool LargeOrderPathShouldServe(const BesselFastValues::TBesselCase& c) {
    TComplex w{c.Re, c.Im};
    bool reach = true;
    if (c.Kind == TBesselKind::I) {
        reach = std::fabs(c.Re) <= 0.01 * std::abs(w);
    } else if (c.Kind == TBesselKind::K ||
               ((c.Kind == TBesselKind::H1 || c.Kind == TBesselKind::H2) && HankelThroughK(c.Kind, w))) {
        if (c.Kind == TBesselKind::H1)
            w = {c.Im, -c.Re};
        else if (c.Kind == TBesselKind::H2)
            w = {-c.Im, c.Re};
        reach = !(w.real() < 0.0) || std::fabs(w.imag()) >= 0.9 * std::abs(w);
    }
    return c.Nu >= 20.0 && std::abs(w) >= 3.0 * c.Nu && reach;
}

// The large-order path at complex arguments: whatever it accepts is the
// rounded mpmath value, and the routines give that value whichever path they
// take, on both sides of the order 20, of nu^2 = 16|w| and of the real and
// imaginary axes (and across the cut for J, Y, H(1) and H(2)), up to the
// turning points w = +-i nu (where it declines).
// The expansion's remainder is the whole error at the terms it sums: with
// its bound set to zero one term is summed and most of these come out wrong.
TEST(BesselFastPath, LargeOrdersAtComplexArgumentsAgreeWithMpmath) {
    ExpectUniformValues(BesselDebyeValues::Cases, LargeOrderPathShouldServe);
}

// Where I's uniform expansion (I on the real axis; K on the negative one
// from K and I at |x|, and H(1), H(2) through it on the imaginary axis where
// they grow) must serve: on the axis, either sign of its zero, from the
// order 30 (the bound on the expansion falls from about 2^-57 of the value
// at the order 25, where a value near a rounding boundary may decline, to
// 2^-62 at 30; below about 25 it is too wide to round), for K and H where
// K's expansion at |x| serves too (|x| >= 3 nu).
bool RealUniformShouldServe(const BesselFastValues::TBesselCase& c) {
    if (c.Nu < 30.0)
        return false;
    if (c.Kind == TBesselKind::I)
        return c.Im == 0.0;
    if (c.Kind == TBesselKind::K)
        return c.Im == 0.0 && std::fabs(c.Re) >= 3.0 * c.Nu;
    return c.Re == 0.0 && std::fabs(c.Im) >= 3.0 * c.Nu;
}

// Both sides of the orders 20 and 25 (and 30), of nu^2 = 16|x| and |x| = 40 (where
// the large-order path goes first or after the others) and of the axis (on
// it, and 1e-6 beside it where the other paths serve), |x| from 0.01 nu to
// 10 nu. With the bound on I's expansion set to zero (RealTerms' bound) one
// term is summed and nearly all of these come out wrong.
TEST(BesselFastPath, LargeOrdersOnTheAxesFromIAgreeWithMpmath) {
    ExpectUniformValues(BesselRealUniformValues::Cases, RealUniformShouldServe);
}

// Where J's expansion below the turning point must serve: J on the real
// axis (either side, either sign of the zero), I on the imaginary one
// through it, where nu (1 - x^2/nu^2)^(3/2) >= 60 (the expansion's true
// large parameter: its terms fall like u_k(p)/nu^k, u_k(p) about p^(3k),
// p = (1 - x^2/nu^2)^(-1/2); below about 45 the bound no longer rounds).
bool BelowTurningShouldServe(const BesselFastValues::TBesselCase& c) {
    const double x = c.Kind == TBesselKind::J ? c.Re : c.Im;
    const bool onAxis = c.Kind == TBesselKind::J ? c.Im == 0.0 : c.Re == 0.0;
    const double t = x / c.Nu;
    return onAxis && std::fabs(t) < 1.0 && c.Nu * std::pow(1.0 - t * t, 1.5) >= 60.0;
}

// Both sides of the order 20, of the reach above, of |x| = 0.943 nu (the
// variations' table), of |x| = 30, 40 and nu^2 = 16|x|, on the axes and
// beside them (where other paths serve).
// With the variations set to zero (JUniformBelowTurning's bound) one term is
// summed and nearly all of these come out wrong.
TEST(BesselFastPath, LargeOrdersBelowTheTurningPointAgreeWithMpmath) {
    ExpectUniformValues(BesselBelowTurningValues::Cases, BelowTurningShouldServe);
}

// Where J and Y on the imaginary axis must come from I's and K's uniform
// expansions at the real |Im z| (J from I alone; Y from both, whose parts
// cancel nowhere on these points): on the axis, either sign of its zero,
// from the order 30, as RealUniformShouldServe. Beside |Re z| = |Im z| the
// large-order path serves J and Y on either side from |z| = 3 nu.
bool ImaginaryAxisShouldServe(const BesselFastValues::TBesselCase& c) {
    if (c.Re == 0.0)
        return c.Nu >= 30.0;
    const bool diagonal = std::fabs(c.Re) > 0.5 * std::fabs(c.Im);
    return diagonal && std::hypot(c.Re, c.Im) >= 3.0 * c.Nu;
}

// Both sides of the orders 20 and 30, of nu^2 = 16|z| and |z| = 40 and of
// the axis (on it, and 1e-6 beside it where the other paths serve), |z|
// from 0.01 nu to 10 nu; J and Y on both sides of |Re z| = |Im z| (where
// I's expansion at -+iz, and K's for Y, go first or after the Hankel
// functions). With the bound of the real forms of I's and K's expansions
// set to zero (RealTerms' bound) one term is summed and nearly all the
// points on the axis come out wrong; with the variations of I's complex
// form set to zero (IUniformComplex's variation) most of the points beside
// |Re z| = |Im z|, J's and Y's.
TEST(BesselFastPath, LargeOrdersOnTheImaginaryAxisFromIAndKAgreeWithMpmath) {
    ExpectUniformValues(BesselImaginaryAxisValues::Cases, ImaginaryAxisShouldServe);
}

// Where I's expansion at complex arguments must serve (I beside the real
// axis, J beside the imaginary one through I at -+iz, K beside the negative
// real axis and H(1), H(2) where they grow beside the imaginary axis from K
// and I at -z, -+iz, Y from both Hankel functions): from the order 60 (its
// bound, over the variations on [0, 1], is too wide to round the small part
// below that), at relative offsets up to 1e-3 (beyond, the vertical part of
// its path widens the bound), and below |z| = nu (for I and J; beyond it for
// the others) only down to 1e-8 (a smaller part asks more than its 32 terms
// reach there).
bool BesideAxisShouldServe(const BesselFastValues::TBesselCase& c) {
    const bool real = c.Kind == TBesselKind::I || c.Kind == TBesselKind::K;
    const double along = std::fabs(real ? c.Re : c.Im), across = std::fabs(real ? c.Im : c.Re);
    const bool throughI = c.Kind == TBesselKind::I || c.Kind == TBesselKind::J;
    return c.Nu >= 60.0 && across <= 1e-3 * along &&
           (throughI ? along >= c.Nu || across >= 1e-8 * along : along >= c.Nu && across >= 1e-8 * along);
}

// Both sides of the order 20, of either axis, and of each half of it, the
// small part from 1e-10 to 0.9 of the other. With the variations of I's
// complex form set to zero (IUniformComplex's variation) one term is summed
// with no bound and most of these come out wrong (with K's, those of K, H
// and Y).
TEST(BesselFastPath, LargeOrdersBesideTheAxesFromIAgreeWithMpmath) {
    ExpectUniformValues(BesselBesideAxisValues::Cases, BesideAxisShouldServe);
}

// Where K's expansion on the imaginary axis below the turning point (its
// bound along the level ray) and J's below it must serve together: K at
// +-iy, Y and the Hankel functions at +-x, J at -x, where nu (1 - t^2)^(3/2)
// >= 60, t = x/nu (nearer the turning point both bounds widen like
// (nu (1 - t^2)^(3/2))^-l; from 0.943 nu the rays' table ends).
bool LeftHalfShouldServe(const BesselFastValues::TBesselCase& c) {
    const double t = (c.Kind == TBesselKind::K ? c.Im : c.Re) / c.Nu;
    return c.Nu * std::pow(1.0 - t * t, 1.5) >= 60.0;
}

// Both sides of the orders 20 and 30, of 0.943 nu and of |x| = 30, at
// integer, half-integer and other orders (the phases exact or not; at the
// integer ones a part of K and of the Hankel functions at -x is J alone,
// exponentially smaller than the other). With KUniformBelowTurning's
// variations set to zero (both the segment's and the ray's) one term is
// summed and most of the K, Y and Hankel values come out wrong.
TEST(BesselFastPath, LargeOrdersBelowTheTurningPointFromKAgreeWithMpmath) {
    ExpectUniformValues(BesselLeftHalfValues::Cases, LeftHalfShouldServe);
}

// Where the bound cannot tell the doubles apart, or the series is not tried,
// the fast path declines and the ball arithmetic gives the rounded value.
TEST(BesselFastPath, DeclinesWhereItsBoundIsTooWide) {
    TRoundedValue fast;
    // At the zero of J_1 the value (about 1e-17) is far below the bound on
    // the series (about 2^-90 of its terms).
    const TComplex nearZero{3.8317059702075125, 0.0};
    EXPECT_FALSE(FastBessel(TBesselKind::J, nearZero, 1.0, false, fast));
    EXPECT_FALSE(FastBessel(TBesselKind::Y, {1.5707963267948966, 0.0}, 0.5, false, fast));
    EXPECT_FALSE(FastAiry(false, false, false, {-2.338107410459767, 0.0}, fast));
    // Integer orders of Y, and of K and H near the imaginary axis (for K)
    // at moderate arguments, where neither the integral's trapezoidal rule
    // nor the asymptotic expansion serves, nor (on the left) the
    // continuation from the right half plane: the limiting series does, up
    // to |z| = 20 and order 1000 (H(1), H(2) where they grow as J +- iY),
    // but not at a zero of Y_0.
    EXPECT_TRUE(FastBessel(TBesselKind::Y, {1.0, 1.0}, 0.0, false, fast));
    EXPECT_TRUE(FastBessel(TBesselKind::K, {0.5, 10.0}, 2.0, false, fast));
    EXPECT_TRUE(FastBessel(TBesselKind::K, {-0.5, 10.0}, 0.0, false, fast));
    EXPECT_TRUE(FastBessel(TBesselKind::H1, {-10.0, 0.5}, 1.0, false, fast));
    EXPECT_TRUE(FastBessel(TBesselKind::Y, {-3.0, 0.0}, 5.0, true, fast));
    EXPECT_FALSE(FastBessel(TBesselKind::Y, {0.8935769662791675, 0.0}, 0.0, false, fast));
    EXPECT_TRUE(FastBessel(TBesselKind::Y, {25.0, 0.5}, 31.0, false, fast));
    EXPECT_TRUE(FastBessel(TBesselKind::K, {0.5, 10.0}, 31.0, false, fast));
    EXPECT_TRUE(FastBessel(TBesselKind::H1, {-0.5, -0.25}, 120.0, false, fast));
    EXPECT_FALSE(FastBessel(TBesselKind::Y, {0.5, 10.0}, 1001.0, false, fast));
    EXPECT_FALSE(FastBessel(TBesselKind::K, {0.5, 10.0}, 1001.0, false, fast));
    // Off the imaginary axis on the left it does serve.
    EXPECT_TRUE(FastBessel(TBesselKind::K, {-10.0, 1.0}, 0.0, false, fast));
    // K decays as e^(-Re z) while its series grow as e^|z|: at Re z = 15
    // the series no longer serve, but the integral does (and H(1) alike
    // along Im z); the same for Ai's series far out on the positive axis,
    // but not for Bi, which grows there.
    EXPECT_TRUE(FastBessel(TBesselKind::K, {5.0, 1.0}, 0.5, false, fast));
    EXPECT_TRUE(FastBessel(TBesselKind::K, {15.0, 1.0}, 0.5, false, fast));
    EXPECT_TRUE(FastBessel(TBesselKind::H1, {1.0, -5.0}, 2.5, false, fast));
    EXPECT_TRUE(FastBessel(TBesselKind::H1, {1.0, 15.0}, 2.5, false, fast));
    // Beyond the integral's orders and the expansion's, at moderate |z|.
    EXPECT_FALSE(FastBessel(TBesselKind::K, {15.0, 1.0}, 16.5, false, fast));
    EXPECT_FALSE(FastBessel(TBesselKind::K, {30.0, 1.0}, 22.5, false, fast));
    // Up to nu^2 = 16|z| the expansion does serve, for K and (at -+iz) for
    // J, Y, I and the Hankel functions in every sector.
    EXPECT_TRUE(FastBessel(TBesselKind::K, {30.0, 1.0}, 16.5, false, fast));
    EXPECT_TRUE(FastBessel(TBesselKind::Y, {25.0, 0.5}, 1.0, false, fast));
    EXPECT_TRUE(FastBessel(TBesselKind::J, {-300.0, 1.0}, 60.5, false, fast));
    // (Ai there now comes from its expansion for large |z|.)
    EXPECT_TRUE(FastAiry(true, false, false, {11.0, 0.0}, fast));
    // Large arguments and orders, and the origin itself.
    EXPECT_FALSE(FastBessel(TBesselKind::J, {40.1, 20.0}, 30.0, false, fast));
    EXPECT_FALSE(FastBessel(TBesselKind::J, {1.0, 0.5}, 1000.5, false, fast));
    EXPECT_FALSE(FastBessel(TBesselKind::J, {0.0, 0.0}, 0.0, false, fast));
    // (Bi beyond the series' limit now comes from Ai at z e^(+-2pi i/3).)
    EXPECT_TRUE(FastAiry(true, false, false, {20.5, 0.0}, fast));
}

// The sums behind K stay within their stated bounds of mpmath's values (60
// digits, as double-doubles): K_nu(z) / (sqrt(pi/(2z)) e^(-z)) for the
// asymptotic expansion, on both sides of the imaginary axis and on the
// negative real axis, and K_nu(z) e^z for the trapezoidal rule; the bounds
// are also sharp enough to round. A bound that left out the expansion's
// remainder or the rule's error would be below the true error. The
// expansion's quick sum (fewer terms, sooner in doubles) too: with its bound
// set to zero (SumKAsymptoticTerms' RoundingError and the remainder with
// Quick) these fail.
struct TSumCase {
    TComplex Z;
    double Nu;
    TDdComplex Expected;
};

void ExpectWithinBound(const TSumCase& c, const TSeriesSum& sum) {
    const TDdComplex difference = sum.Sum - c.Expected;
    const double error = std::hypot(difference.Re.Hi + difference.Re.Lo, difference.Im.Hi + difference.Im.Lo);
    const double modulus = std::hypot(c.Expected.Re.Hi, c.Expected.Im.Hi);
    EXPECT_LE(error, sum.Error) << c.Z << " " << c.Nu;
    EXPECT_LT(sum.Error, 0x1p-58 * modulus) << c.Z << " " << c.Nu;
}

TEST(BesselFastPath, KSumsStayWithinTheirBounds) {
    const TSumCase asymptotic[] = {
        {{20.5, 3.0}, 1.3, {{1.0341679584670331, -3.591948537096631e-17}, {-0.004968108365034595, -1.9461154023564604e-19}}},
        {{0.5, -25.0}, 0.0, {{0.9997882371640158, 5.2642360043686923e-17}, {-0.004988873627646822, 1.4050138061844847e-19}}},
        {{-30.0, 2.0}, 1.0, {{0.9874229453057737, -1.1525254944047987e-17}, {-0.0008476527543682494, -4.890651744432507e-20}}},
        {{-22.0, 0.0}, 2.0, {{0.9164979431116449, 4.775240595907668e-17}, {8.457269888331865e-20, 5.223009469659708e-36}}},
        {{100.0, 300.0}, 10.0, {{1.0396356703893606, 5.11438231989347e-17}, {-0.15657506441069216, -5.762577519442483e-18}}},
    };
    for (const auto& c : asymptotic) {
        TSeriesSum sum;
        for (const bool quick : {false, true}) {
            ASSERT_TRUE(Detail::SumKAsymptotic(c.Z, c.Nu, sum, quick)) << c.Z << " " << c.Nu;
            ExpectWithinBound(c, sum);
        }
    }
    const TSumCase integral[] = {
        {{15.0, 1.0}, 1.3, {{0.33833539929793716, 1.3820091508483855e-18}, {-0.012277875032466298, 4.413905685792989e-19}}},
        {{6.0, -9.0}, 0.0, {{0.33540422829542016, 2.2378057124924996e-17}, {0.17557995902586424, 4.240334527401047e-18}}},
        {{12.0, 12.0}, 2.0, {{0.293626664907965, 9.64916739694163e-18}, {-0.14827436384749373, -1.0396469923945747e-17}}},
        {{3.0, 0.5}, 10.0, {{14390.316357793501, 8.289812843529159e-13}, {-40894.965293245885, 1.5753437972542986e-12}}},
        {{19.0, -5.0}, 1.0, {{0.2853531977776747, 1.9991480717701557e-17}, {0.03826282084476908, -9.353205160111561e-19}}},
    };
    for (const auto& c : integral) {
        TSeriesSum sum;
        ASSERT_TRUE(Detail::SumKIntegral(c.Z, c.Nu, sum)) << c.Z << " " << c.Nu;
        ExpectWithinBound(c, sum);
    }
    // With a step too coarse for a double the rule is off by far more than
    // its rounding, and the bound still holds it.
    for (const double step : {0.25, 0.1875}) {
        const TSumCase& c = integral[0];
        TSeriesSum sum;
        ASSERT_TRUE(Detail::SumKIntegral(c.Z, c.Nu, sum, step));
        const TDdComplex difference = sum.Sum - c.Expected;
        const double error = std::hypot(difference.Re.Hi + difference.Re.Lo, difference.Im.Hi + difference.Im.Lo);
        EXPECT_GT(error, 0x1p-60) << step;
        EXPECT_LE(error, sum.Error) << step;
    }
    // Outside their regions the sums decline: the expansion below |z| = 1,
    // the integral off the right half plane, above order 16 or too near the
    // imaginary axis.
    TSeriesSum sum;
    EXPECT_FALSE(Detail::SumKAsymptotic({0.5, 0.5}, 1.0, sum));
    EXPECT_FALSE(Detail::SumKIntegral({-5.0, 1.0}, 1.0, sum));
    EXPECT_FALSE(Detail::SumKIntegral({5.0, 1.0}, 16.5, sum));
    EXPECT_FALSE(Detail::SumKIntegral({0.01, 10.0}, 1.0, sum));
}

// Value 2^Exponent within its bound of Expected, the bound below Sharpness
// relative (sharp enough to round).
void ExpectScaledWithinBound(const TSeriesSum& Value, long Exponent, const TDdComplex& Expected,
                             double Sharpness = 0x1p-58) {
    const int e = static_cast<int>(Exponent);
    const auto scale = [e](TDd x) { return TDd{std::ldexp(x.Hi, e), std::ldexp(x.Lo, e)}; };
    const TDdComplex difference = TDdComplex{scale(Value.Sum.Re), scale(Value.Sum.Im)} - Expected;
    const double error = std::hypot(difference.Re.Hi + difference.Re.Lo, difference.Im.Hi + difference.Im.Lo);
    const double modulus = std::hypot(Expected.Re.Hi, Expected.Im.Hi);
    EXPECT_LE(error, std::ldexp(Value.Error, e));
    EXPECT_LT(std::ldexp(Value.Error, e), Sharpness * modulus);
}

// K itself from the expansion, the factor sqrt(pi/(2z)) e^(-z) taken in
// double-double too, within its bound of mpmath's value (60 digits): the
// negative real axis from either side of zero is its upper side.
TEST(BesselFastPath, KFromTheExpansionStaysWithinItsBound) {
    struct {
        TComplex Z;
        double Nu;
        bool Scaled;
        TDdComplex Expected;
    } const cases[] = {
        {{20.5, 3.0}, 1.3, false, {{-3.5526122103793323e-10, -2.3561950246019008e-26}, {-2.2815512844552377e-11, 1.0424360903781448e-27}}},
        {{-22.0, 0.0}, 2.0, true, {{2.2598457059887653e-20, 9.089334715469682e-37}, {-0.24489509837516898, 1.107483854259601e-17}}},
        {{-22.0, -0.0}, 2.0, true, {{2.2598457059887653e-20, 9.089334715469682e-37}, {-0.24489509837516898, 1.107483854259601e-17}}},
        {{0.5, -25.0}, 0.0, false, {{0.12212118825744518, -5.5953508875378126e-18}, {0.09048275758803924, -3.715594261166301e-18}}},
        {{300.0, -400.0}, 10.0, false, {{-2.975531689687935e-134, 6.14000437131842e-151}, {-3.0634852612049974e-132, -4.139956726292682e-151}}},
    };
    for (const auto& c : cases) {
        TSeriesSum value;
        long exponent = 0;
        ASSERT_TRUE(Detail::KAsymptotic(c.Z, c.Nu, c.Scaled, value, exponent)) << c.Z << " " << c.Nu;
        SCOPED_TRACE(testing::Message() << c.Z << " " << c.Nu);
        ExpectScaledWithinBound(value, exponent, c.Expected);
    }
    TSeriesSum value;
    long exponent = 0;
    EXPECT_FALSE(Detail::KAsymptotic({0x1p21, 0.0}, 1.0, false, value, exponent));
}

// K at w and -w from one pass over the expansion's terms, each within its
// own bound of mpmath's value (60 digits, tests/mathext/bessel_k_pair_values.py):
// -w in the left half plane (a wider remainder bound there), on the negative
// real axis's upper side, and on the imaginary axis from either side of zero.
// Near |w| = 20 in the left half plane the remainder's bound is a few times
// wider than on the right. The last four take most of their terms in
// doubles (many terms near |w| = 25; at nu = 50, |w| = 200 the terms first
// rise).
TEST(BesselFastPath, KPairFromOnePassStaysWithinItsBounds) {
    struct {
        TComplex Z;
        double Nu;
        TDdComplex AtZ, AtMinusZ;
    } const cases[] = {
        {{20.5, 3.0}, 1.3, {{-3.5526122103793323e-10, -2.3561950246019008e-26}, {-2.2815512844552377e-11, 1.0424360903781448e-27}}, {{-44108777.65951999, -3.4201966127129173e-09}, {-208004439.09231472, 4.297561299380885e-09}}},
        {{0.5, -25.0}, 0.0, {{0.12212118825744518, -5.5953508875378126e-18}, {0.09048275758803924, -3.715594261166301e-18}}, {{0.32704248798441937, -1.9675023448394874e-17}, {-0.25259409588246345, 7.306099902781204e-18}}},
        {{22.0, 0.0}, 2.0, {{8.101349901674441e-11, 1.8011949429710527e-27}, {0.0, 0.0}}, {{8.101349901674441e-11, 1.8011949429710527e-27}, {-877927584.1198031, -3.8450795113212513e-08}}},
        {{300.0, -400.0}, 10.0, {{-2.975531689687935e-134, 6.14000437131842e-151}, {-3.0634852612049974e-132, -4.139956726292682e-151}}, {{6.074641996826826e+128, -5.299758218998451e+111}, {8.262251645899912e+128, -6.244125705770475e+112}}},
        {{0.0, 40.0}, 7.5, {{-0.15958617037110248, 4.895693172087168e-19}, {0.12044602633302644, -3.428098868584276e-18}}, {{-0.15958617037110248, 4.895693172087168e-19}, {-0.12044602633302644, 3.428098868584276e-18}}},
        {{24.0, 1.0}, 3.5, {{6.336599098170283e-12, 4.578537147993143e-29}, {-1.0570335324486076e-11, -1.8261219777696575e-28}}, {{-4390584877.542413, -2.1559411224707448e-07}, {2881725242.742955, -2.0814977743841447e-07}}},
        {{0.0, 27.0}, 0.0, {{-0.21239518795498524, 9.844307819828107e-18}, {-0.11426273760766299, 4.23119567863281e-18}}, {{-0.21239518795498524, 9.844307819828107e-18}, {0.11426273760766299, -4.23119567863281e-18}}},
        {{30.0, -30.0}, 2.0, {{1.0154277182412114e-14, 3.0265167912301255e-31}, {-1.5556310379805234e-14, -1.3456676596967606e-31}}, {{1950833206269.303, 4.179763552066887e-05}, {407766805675.7957, -9.17654549127584e-06}}},
        {{200.0, 5.0}, 50.0, {{2.6416038187338395e-86, 1.0031213678500022e-102}, {5.424796055280404e-86, 1.6326150152826575e-102}}, {{1.1477464299701837e+83, -2.727746736928759e+66}, {5.258628353880345e+82, 1.3392026963026464e+66}}},
    };
    for (const auto& c : cases) {
        TSeriesSum atZ, atMinusZ;
        long exponent = 0, minusExponent = 0;
        ASSERT_TRUE(Detail::KAsymptoticPair(c.Z, c.Nu, atZ, exponent, atMinusZ, minusExponent)) << c.Z << " " << c.Nu;
        SCOPED_TRACE(testing::Message() << c.Z << " " << c.Nu);
        ExpectScaledWithinBound(atZ, exponent, c.AtZ);
        ExpectScaledWithinBound(atMinusZ, minusExponent, c.AtMinusZ, 0x1p-56);
    }
    TSeriesSum atZ, atMinusZ;
    long exponent = 0, minusExponent = 0;
    EXPECT_FALSE(Detail::KAsymptoticPair({0x1p21, 0.0}, 1.0, atZ, exponent, atMinusZ, minusExponent));
}

// Rounding a double-double sum straight to doubles gives what the ball
// arithmetic gives on the same interval, and declines near zero, near the
// ends of the double range and where the interval straddles a midpoint
// between doubles.
TEST(BesselFastPath, SumsRoundAsTheirBallsDo) {
    std::mt19937_64 random(20);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    int answered = 0;
    for (int i = 0; i < 4000; ++i) {
        const double re = std::ldexp(unit(random), static_cast<int>(random() % 40) - 20);
        const double im = std::ldexp(unit(random), static_cast<int>(random() % 40) - 20);
        // Low parts up to a few half-ulps (midpoints included), errors from
        // far below to beyond them.
        const auto low = [&](double x) { return std::ldexp(std::fabs(x), -53) * (static_cast<int>(random() % 9) - 4) / 4.0; };
        TSeriesSum sum{{TwoSumParts(re, low(re)), TwoSumParts(im, low(im))},
                       std::ldexp(std::fabs(re) + std::fabs(im), -50 - static_cast<int>(random() % 30))};
        TRoundedValue direct, ball, scaled;
        if (!Detail::RoundSum(sum, 0, direct))
            continue;
        ++answered;
        Detail::TBall b;
        Detail::SeriesBall(b, sum, 128);
        ASSERT_TRUE(Detail::RoundBall(b, 128, ball)) << i;
        EXPECT_EQ(direct.Value, ball.Value) << i;
        // Scaled by a power of two within the normal range: the same doubles.
        const int exponent = static_cast<int>(random() % 7) * 100 - 300;
        ASSERT_TRUE(Detail::RoundSum(sum, exponent, scaled)) << i;
        EXPECT_EQ(scaled.Value, TComplex(std::ldexp(direct.Value.real(), exponent),
                                         std::ldexp(direct.Value.imag(), exponent)))
            << i;
    }
    EXPECT_GT(answered, 1000);
    TRoundedValue out;
    // A part below twice the error, a result beyond 2^1000, and an interval
    // across the midpoint above 1.
    EXPECT_FALSE(Detail::RoundSum({{{1.0, 0.0}, {1e-20, 0.0}}, 1e-20}, 0, out));
    EXPECT_FALSE(Detail::RoundSum({{{1.0, 0.0}, {1.0, 0.0}}, 1e-30}, 1001, out));
    EXPECT_FALSE(Detail::RoundSum({{{1.0, 0x1p-53}, {1.0, 0.0}}, 1e-30}, 0, out));
    EXPECT_TRUE(Detail::RoundSum({{{1.0, 0x1p-54}, {1.0, 0.0}}, 1e-30}, 0, out));
    EXPECT_EQ(out.Value, TComplex(1.0, 1.0));
}

// Sums beyond the double range round as their balls do: zeros of the sign
// RoundBall picks (+0 where the ball holds zero) with the underflow report
// unless both parts hold zero, infinities with the error flag 2, exactly zero
// parts beside huge ones. Parts from wholly beyond the range to straddling
// zero, errors from far below the parts to far above; near the limits and
// in range it declines. With the error left out of RoundSumBeyondRange
// (Error = 0 in its parts) the straddling parts come back as -0 where the
// ball gives +0, and the underflow report differs: this fails.
TEST(BesselFastPath, SumsBeyondTheRangeRoundAsTheirBallsDo) {
    std::mt19937_64 random(41);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    int answered = 0, straddling = 0;
    for (int i = 0; i < 4000; ++i) {
        // A part may be exactly zero; errors 2^-70 to 2^10 of the larger part.
        const auto part = [&] { return random() % 5 == 0 ? 0.0 : std::ldexp(unit(random), -static_cast<int>(random() % 40)); };
        const double re = part(), im = part();
        const double error = std::ldexp(std::max(std::fabs(re), std::fabs(im)) + 0x1p-60, 10 - static_cast<int>(random() % 80));
        const long exponent = random() % 2 == 0 ? -1100 - static_cast<long>(random() % 3000)
                                                : 1030 + static_cast<long>(random() % 3000);
        const TSeriesSum sum{{TwoSumParts(re, re * 0x1p-60), TwoSumParts(im, 0.0)}, error};
        TRoundedValue direct, ball;
        if (!Detail::RoundSumBeyondRange(sum, exponent, direct))
            continue;
        ++answered;
        straddling += std::fabs(re) < error || std::fabs(im) < error ? 1 : 0;
        Detail::TBall b;
        Detail::SeriesBall(b, sum, 128);
        acb_mul_2exp_si(b, b, exponent);
        ASSERT_TRUE(Detail::RoundBall(b, 128, ball)) << i;
        EXPECT_EQ(direct.Value, ball.Value) << i;
        EXPECT_EQ(std::signbit(direct.Value.real()), std::signbit(ball.Value.real())) << i;
        EXPECT_EQ(std::signbit(direct.Value.imag()), std::signbit(ball.Value.imag())) << i;
        EXPECT_EQ(direct.Underflow, ball.Underflow) << i;
        EXPECT_EQ(direct.Ierr, ball.Ierr) << i;
    }
    EXPECT_GT(answered, 1000);
    EXPECT_GT(straddling, 100);
    TRoundedValue out;
    // In range; just below 2^-1075 with an error reaching past it; just
    // beyond 2^1024 with one reaching below it; exact zero beside a part that
    // holds zero too, at a scale where its error counts.
    EXPECT_FALSE(Detail::RoundSumBeyondRange({{{1.0, 0.0}, {1.0, 0.0}}, 1e-30}, 0, out));
    EXPECT_FALSE(Detail::RoundSumBeyondRange({{{0.99, 0.0}, {0.0, 0.0}}, 0.02}, -1075, out));
    EXPECT_FALSE(Detail::RoundSumBeyondRange({{{1.01, 0.0}, {0.0, 0.0}}, 0.02}, 1024, out));
    EXPECT_FALSE(Detail::RoundSumBeyondRange({{{1e-20, 0.0}, {0.0, 0.0}}, 1e-19}, 1030, out));
    ASSERT_TRUE(Detail::RoundSumBeyondRange({{{-0.99, 0.0}, {0.0, 0.0}}, 1e-30}, -1075, out));
    EXPECT_TRUE(std::signbit(out.Value.real()) && out.Underflow);
    ASSERT_TRUE(Detail::RoundSumBeyondRange({{{-1.01, 0.0}, {0.0, 0.0}}, 1e-30}, 1024, out));
    EXPECT_EQ(out.Value, TComplex(-std::numeric_limits<double>::infinity(), 0.0));
    EXPECT_EQ(out.Ierr, 2);
}

// On both sides of the ends of the double range, order 60.5, on the real
// axis and beside it (mpmath, 60 digits, bessel_range_limit_values.py): J
// and I about 1e-321 (subnormal, through the ball) and 1e-326 ((0, 0)
// without the ball, reported as an underflow), Y and K about 1e307 and
// 1e309 (infinities of their signs, the error flag 2).
TEST(BesselFastPath, ValuesAtTheEndsOfTheRangeAgreeWithMpmath) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    struct {
        TBesselKind Kind;
        TComplex Z, Expected;
    } const cases[] = {
        {TBesselKind::J, {0.00023122640703928318, 0.0}, {1e-321, 0.0}},
        {TBesselKind::J, {0.00023122640703928318, 2.8903300879910397e-05}, {5.2e-322, 1.51e-321}},
        {TBesselKind::J, {0.00019115814292509464, 0.0}, {0.0, 0.0}},
        {TBesselKind::J, {0.00019115814292509464, 2.389476786563683e-05}, {0.0, 0.0}},
        {TBesselKind::I, {0.00023122640703762188, 0.0}, {1e-321, 0.0}},
        {TBesselKind::I, {0.00023122640703762188, 2.8903300879702735e-05}, {5.2e-322, 1.51e-321}},
        {TBesselKind::I, {0.00019115814292415596, 0.0}, {0.0, 0.0}},
        {TBesselKind::I, {0.00019115814292415596, 2.3894767865519496e-05}, {0.0, 0.0}},
        {TBesselKind::Y, {0.0003612222838988916, 0.0}, {-9.999999999999959e+306, 0.0}},
        {TBesselKind::Y, {0.0003612222838988916, 4.515278548736145e-05}, {-2.030284745855527e+306, 5.917668674070395e+306}},
        {TBesselKind::Y, {0.00033474699183908875, 0.0}, {-Inf, 0.0}},
        {TBesselKind::Y, {0.00033474699183908875, 4.1843373979886093e-05}, {-Inf, Inf}},
        {TBesselKind::K, {0.00036392859857734244, 0.0}, {1.0000000000000021e+307, 0.0}},
        {TBesselKind::K, {0.00036392859857734244, 4.5491074822167805e-05}, {2.0302847442562296e+306, -5.917668674733308e+306}},
        {TBesselKind::K, {0.00033725495089443073, 0.0}, {Inf, 0.0}},
        {TBesselKind::K, {0.00033725495089443073, 4.215686886180384e-05}, {Inf, -Inf}},
    };
    for (const auto& c : cases) {
        TRoundedValue out;
        ASSERT_TRUE(FastBessel(c.Kind, c.Z, 60.5, false, out)) << c.Z;
        EXPECT_EQ(out.Value, c.Expected) << c.Z;
        EXPECT_EQ(out.Underflow, c.Expected == TComplex(0.0, 0.0)) << c.Z;
        EXPECT_EQ(out.Ierr, std::isinf(c.Expected.real()) || std::isinf(c.Expected.imag()) ? 2 : 0) << c.Z;
    }
}

// The series summed for a first attempt (its terms in doubles from 2^-16 of
// the sum on) stays within its bound of mpmath's 0F1(; 1 +- nu; w) in each
// part, and that bound stays below 2^-60 of the sum (so that the value
// usually rounds): parameters of J, I, Y and K, arguments from tiny (every
// term after the first in doubles) to |w| = 6 (bessel_quick_sum_values.py).
// With the error of the terms in doubles left out (FinishInDoubles's
// TailError) this fails.
TEST(BesselFastPath, QuickSumStaysWithinItsBound) {
    struct {
        double Nu;
        int Sign;
        TComplex W;
        TDdComplex Expected;
    } const cases[] = {
        {0.3, 1, {1e-06, -3e-07}, {{1.0000007692309214, 1.0167646435286674e-20}, {-2.3076933110369367e-07, 3.0334912026765344e-24}}},
        {0.3, 1, {0.3, 0.2}, {{1.238966503210473, 1.6770060284791446e-17}, {0.1747018732850916, -1.3461760031697217e-18}}},
        {0.3, 1, {-2.5, 0.0}, {{-0.10688278459221903, 3.865205150866495e-18}, {0.0, 0.0}}},
        {0.3, 1, {-4.0, 4.5}, {{-0.8692398400348698, 2.639745088249632e-17}, {-0.36556515652563615, 2.7994419680232636e-20}}},
        {0.3, -1, {1e-06, -3e-07}, {{1.0000014285718108, 7.797238591204476e-17}, {-4.285716806723142e-07, 9.644880395239804e-24}}},
        {0.3, -1, {0.3, 0.2}, {{1.4490703708386385, 8.965720315564425e-17}, {0.3385628305726854, -1.275451409383553e-17}}},
        {0.3, -1, {-2.5, 0.0}, {{-0.6325319368084862, 4.337025310788178e-17}, {0.0, 0.0}}},
        {0.3, -1, {-4.0, 4.5}, {{-1.0876664708148371, -3.754353293953175e-17}, {-2.003415280875379, -2.8523347254921476e-18}}},
        {7.6, 1, {1e-06, -3e-07}, {{1.0000001162790753, 2.123259464307102e-17}, {-3.488372456395366e-08, 2.913985403830668e-24}}},
        {7.6, 1, {0.3, 0.2}, {{1.0351847677548882, -6.469244813923172e-17}, {0.02399136801490327, -9.511822248676846e-20}}},
        {7.6, 1, {-2.5, 0.0}, {{0.7443320154197582, -3.0281019280367547e-17}, {0.0, 0.0}}},
        {7.6, 1, {-4.0, 4.5}, {{0.538244030607747, -2.3717472217846184e-17}, {0.32985096460147884, 1.952473970618891e-18}}},
        {7.6, -1, {1e-06, -3e-07}, {{0.9999998484848608, 8.308250193633056e-18}, {4.545453733766319e-08, 7.829490730151737e-25}}},
        {7.6, -1, {0.3, 0.2}, {{0.9552299042723644, -4.5089324812517106e-17}, {-0.028723937301544412, 1.1075287062508297e-18}}},
        {7.6, -1, {-2.5, 0.0}, {{1.4819881598060383, 8.859179037281948e-17}, {0.0, 0.0}}},
        {7.6, -1, {-4.0, 4.5}, {{1.2596321231982972, -3.275238961124433e-17}, {-1.189824528441404, 5.843468218170721e-18}}},
    };
    const auto distance = [](TDd a, TDd b) { return std::fabs((a.Hi - b.Hi) + (a.Lo - b.Lo)); };
    for (const auto& c : cases) {
        TSeriesSum sum;
        ASSERT_TRUE(Detail::SumHypergeometric0F1(Detail::TwoSum(1.0, c.Sign * c.Nu),
                                                 {{c.W.real(), 0.0}, {c.W.imag(), 0.0}}, sum,
                                                 Detail::QuickSeriesDoubleTerm))
            << c.Nu << " " << c.W;
        EXPECT_LE(distance(sum.Sum.Re, c.Expected.Re), sum.Error) << c.Nu << " " << c.W;
        EXPECT_LE(distance(sum.Sum.Im, c.Expected.Im), sum.Error) << c.Nu << " " << c.W;
        EXPECT_LE(sum.Error, 0x1p-60 * std::abs(TComplex(sum.Sum.Re.Hi, sum.Sum.Im.Hi))) << c.Nu << " " << c.W;
    }
}

// Values beyond the double range come back as the ball arithmetic gives
// them: an underflow to (0, 0) is flagged for nz, an overflow is the infinity
// of its sign with the error flag 2.
TEST(BesselFastPath, KeepsTheUnderflowAndOverflowReports) {
    TRoundedValue fast;
    // J_999.5(1 + 0.5i) is about 10^-2900.
    ASSERT_TRUE(FastBessel(TBesselKind::J, {1.0, 0.5}, 999.5, false, fast));
    EXPECT_EQ(fast.Value, TComplex(0.0, 0.0));
    EXPECT_TRUE(fast.Underflow);
    EXPECT_EQ(fast.Ierr, 0);
    // K_500.5(0.001) is about 10^2200 (real and positive).
    ASSERT_TRUE(FastBessel(TBesselKind::K, {1e-3, 0.0}, 500.5, false, fast));
    EXPECT_EQ(fast.Value.real(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(fast.Ierr, 2);
    TComplex cy[1];
    int32_t nz = 0, ierr = 0;
    cbesj({1.0, 0.5}, 999.5, 1, 1, cy, nz, ierr);
    EXPECT_EQ(nz, 1);
    EXPECT_EQ(ierr, 0);
    cbesk({1e-3, 0.0}, 500.5, 1, 1, cy, nz, ierr);
    EXPECT_EQ(ierr, 2);
    EXPECT_EQ(cy[0].real(), std::numeric_limits<double>::infinity());
}

// The power in front of the series stays within its stated bound of
// mpmath's (z/2)^nu (60 digits, as a double-double times 2^Exponent): each
// quadrant, both sides of the negative real axis (a zero imaginary part is
// the upper side), tiny and huge moduli, orders up to 999.7 (where the power
// over- or underflows doubles). With the quick form's bound set to zero
// (QuickHalfPowerDd's RelativeError) this fails.
TEST(BesselFastPath, PowerStaysWithinItsBound) {
    struct {
        TComplex Z;
        double Nu;
        long Exponent;
        TDdComplex Expected;
    } const cases[] = {
        {{3.0, 4.0}, 0.5, 0, {{1.4142135623730951, -9.667293313452913e-17}, {0.7071067811865476, -4.833646656726457e-17}}},
        {{3.0, 4.0}, 1.3, 1, {{0.5878324993362593, 1.8579997197442278e-17}, {1.5368962217075288, -5.9767130836940866e-18}}},
        {{3.0, 4.0}, 2.75, 3, {{-1.2893451356730583, -1.2428344757296641e-17}, {0.8661498194853421, 4.333139960955587e-17}}},
        {{3.0, 4.0}, 10.25, 13, {{-1.4591635983157711, 8.702661469440299e-17}, {-0.11697985541645735, -3.9858475778357463e-19}}},
        {{3.0, 4.0}, 57.3, 75, {{-1.6155364130485173, 9.461549407199626e-18}, {0.4524380321493537, 2.5267741526402734e-17}}},
        {{3.0, 4.0}, 999.7, 1321, {{-1.4015092877279225, 4.434366668128767e-17}, {-0.35368193809114956, -1.7986032676491006e-17}}},
        {{-2.5, 0.75}, 0.5, 0, {{0.16588898940830699, -3.4954669349812895e-18}, {1.1302739299864035, -1.379631458194227e-17}}},
        {{-2.5, 0.75}, 1.3, 0, {{-1.194936157015716, 5.962016119964304e-17}, {-0.7551440825812757, 1.167392592860651e-17}}},
        {{-2.5, 0.75}, 2.75, 1, {{0.01674778557983734, 1.7247316731900312e-18}, {1.039627190379047, -1.0535691821614243e-16}}},
        {{-2.5, 0.75}, 10.25, 3, {{-1.1298133767539182, 3.592061354914923e-17}, {-1.545546874026127, 5.607800777626664e-17}}},
        {{-2.5, 0.75}, 57.3, 22, {{1.0046370471740949, -1.5926182628402632e-17}, {-0.050307251649607476, 3.827633828009494e-20}}},
        {{-2.5, 0.75}, 999.7, 383, {{-1.9479865765434996, -8.252684353184181e-17}, {0.28190520946447967, 7.967601184969287e-18}}},
        {{-7.0, -0.001}, 0.5, 0, {{0.00013363062061531777, -1.2528651461350316e-20}, {-1.8708286981594928, -1.936566418016845e-17}}},
        {{-7.0, -0.001}, 1.3, 2, {{-0.7491316524766748, 5.086424715083365e-17}, {1.0306886798351076, -1.8901872876505393e-17}}},
        {{-7.0, -0.001}, 2.75, 4, {{-1.384782195057486, -6.713761005421444e-17}, {-1.3858706658728726, 7.123125194990865e-17}}},
        {{-7.0, -0.001}, 10.25, 18, {{1.019242633147395, -6.452187405540696e-17}, {-1.016262070578403, -5.0569849440414143e-17}}},
        {{-7.0, -0.001}, 57.3, 103, {{-0.8771615335726565, 1.2853500733497928e-17}, {1.1867578158888983, -1.0284589921663834e-16}}},
        {{-7.0, -0.001}, 999.7, 1806, {{0.8196936250654031, 4.0947878736181565e-17}, {1.5535472003817625, 1.980340637496144e-18}}},
        {{0.5, -9.0}, 0.5, 1, {{0.7711143798369009, 3.390526457476363e-17}, {-0.7294637666061614, 1.751453823519416e-18}}},
        {{0.5, -9.0}, 1.3, 2, {{-0.6878084901434942, 4.0949424847669454e-18}, {-1.6309525293846951, 5.4527504567306405e-17}}},
        {{0.5, -9.0}, 2.75, 5, {{-1.0184364835236865, 8.281353100995244e-17}, {1.67869253149263, 2.920152912637657e-17}}},
        {{0.5, -9.0}, 10.25, 22, {{-1.1826429069255813, -5.312270010340166e-17}, {-0.21051722834391948, 1.0170632785999386e-17}}},
        {{0.5, -9.0}, 57.3, 124, {{0.5785137636746771, -4.0423089678187106e-17}, {1.2522633487268224, -7.787240907287143e-17}}},
        {{0.5, -9.0}, 999.7, 2171, {{1.1677334071375143, -6.441356914813372e-17}, {-0.7913234352087919, 4.227267237355358e-18}}},
        {{-5.0, 0.0}, 0.5, 0, {{0.0, 0.0}, {1.5811388300841898, -9.539408485358302e-17}}},
        {{-5.0, 0.0}, 1.3, 1, {{-0.9671875576099019, 1.8175176125429042e-17}, {-1.331219467998941, 9.678953975208393e-17}}},
        {{-5.0, 0.0}, 2.75, 3, {{-1.0983229007624005, -8.070116540664511e-17}, {1.0983229007624005, 8.070116540664511e-17}}},
        {{-5.0, 0.0}, 10.25, 13, {{1.035094849089465, -4.706360453844962e-17}, {1.035094849089465, -4.706360453844962e-17}}},
        {{-5.0, 0.0}, 57.3, 75, {{-0.9861239517288337, 5.492947871852729e-17}, {-1.3572831785031294, -1.1114706153001173e-17}}},
        {{-5.0, 0.0}, 999.7, 1321, {{0.8496128701938762, 2.402076636845597e-17}, {-1.1693917939341218, -8.048218992104971e-17}}},
        {{12.0, 0.0}, 0.5, 1, {{1.224744871391589, 1.084308259051623e-16}, {0.0, 0.0}}},
        {{12.0, 0.0}, 1.3, 3, {{1.283827394557279, 2.39719328549499e-17}, {0.0, 0.0}}},
        {{12.0, 0.0}, 2.75, 7, {{1.0782164884155847, 9.678841484263342e-17}, {0.0, 0.0}}},
        {{12.0, 0.0}, 10.25, 26, {{1.4101666163444144, -1.5554970605894704e-17}, {0.0, 0.0}}},
        {{12.0, 0.0}, 57.3, 148, {{1.085493653707314, 7.485617569663928e-17}, {0.0, 0.0}}},
        {{12.0, 0.0}, 999.7, 2584, {{1.1384034750788607, 7.625889202655331e-17}, {0.0, 0.0}}},
        {{1e-50, 3e-50}, 0.5, -83, {{0.9865637832689319, 4.2857541164141816e-17}, {0.7110749429645368, -2.2956861036059184e-17}}},
        {{1e-50, 3e-50}, 1.3, -216, {{-0.10113722687190688, 5.443386651253505e-18}, {1.907790424857541, 4.5506641553673386e-17}}},
        {{1e-50, 3e-50}, 2.75, -455, {{-0.9928040455589421, -3.7638491664416583e-17}, {-0.2998187780616182, 4.377957722364275e-18}}},
        {{1e-50, 3e-50}, 10.25, -1696, {{1.1859614279404485, 3.6734439592467513e-17}, {0.28563883585080846, 9.523349431780032e-18}}},
        {{1e-50, 3e-50}, 57.3, -9480, {{-1.1320128817854198, -3.864944035662727e-17}, {0.927286626725372, -2.6612232958005164e-17}}},
        {{1e-50, 3e-50}, 999.7, -165386, {{-0.1275168277434648, -2.9095961967462484e-18}, {-1.1335627772758128, -4.197845242103889e-17}}},
        {{-300000.0, 200000.0}, 0.5, 8, {{0.48062405211435383, 6.850858105242196e-18}, {1.5873934102313205, -1.060529782733935e-16}}},
        {{-300000.0, 200000.0}, 1.3, 22, {{-1.5964000411578823, -9.29008598562855e-18}, {-0.28732147311346423, 1.8233968130106734e-17}}},
        {{-300000.0, 200000.0}, 2.75, 48, {{0.7465413021415352, 3.8048500988915934e-17}, {0.6805473640882247, -4.0646869508247175e-17}}},
        {{-300000.0, 200000.0}, 10.25, 178, {{0.9845746304043891, -5.000376825242512e-17}, {1.6833329712425034, 2.815456456393609e-17}}},
        {{-300000.0, 200000.0}, 57.3, 1000, {{-0.32026579025890867, 2.4289014254518104e-18}, {1.3279639793365754, -7.349043542699345e-17}}},
        {{-300000.0, 200000.0}, 999.7, 17454, {{-0.42533819410920537, -2.639060505241321e-17}, {1.4794808597371434, 8.209112079897615e-17}}},
        {{0.0, -2.0}, 0.5, 0, {{0.7071067811865476, -4.833646656726457e-17}, {-0.7071067811865476, 4.833646656726457e-17}}},
        {{0.0, -2.0}, 1.3, -1, {{-0.9079809994790937, 1.255441969767091e-17}, {-1.7820130483767356, -8.580795941661618e-17}}},
        {{0.0, -2.0}, 2.75, 0, {{-0.3826834323650898, 1.0050772696461588e-17}, {0.9238795325112867, 1.7645047084336677e-17}}},
        {{0.0, -2.0}, 10.25, 0, {{-0.9238795325112867, -1.7645047084336677e-17}, {0.3826834323650898, -1.0050772696461588e-17}}},
        {{0.0, -2.0}, 57.3, 0, {{-0.4539904997395428, -6.009166625174721e-18}, {-0.8910065241883699, 8.022855911708577e-18}}},
        {{0.0, -2.0}, 999.7, 0, {{0.8910065241884003, -2.571781185744589e-17}, {0.45399049973948313, 1.2395865280117271e-17}}},
    };
    // The accurate form, and the quick one (a bound that grows with the
    // order, still far below a double's rounding at moderate orders).
    for (const bool quick : {false, true})
        for (const auto& c : cases) {
            TDdPower power;
            ASSERT_TRUE((quick ? Detail::QuickHalfPowerDd : Detail::HalfPowerDd)(c.Z, c.Nu, power))
                << c.Z << " " << c.Nu;
            const int shift = static_cast<int>(power.Exponent - c.Exponent);
            const auto scale = [shift](TDd x) { return TDd{std::ldexp(x.Hi, shift), std::ldexp(x.Lo, shift)}; };
            const TDdComplex got{scale(power.Mantissa.Re), scale(power.Mantissa.Im)};
            const TDdComplex difference = got - c.Expected;
            const double error =
                std::hypot(difference.Re.Hi + difference.Re.Lo, difference.Im.Hi + difference.Im.Lo);
            const double modulus = std::hypot(c.Expected.Re.Hi, c.Expected.Im.Hi);
            EXPECT_LE(error, power.RelativeError * modulus) << c.Z << " " << c.Nu << (quick ? " quick" : "");
            EXPECT_LT(power.RelativeError, quick ? 0x1p-63 * (1.0 + c.Nu) : 0x1p-80) << c.Z << " " << c.Nu;
        }
}

} // namespace

// The limiting series' three sums at integer orders, F(-w), S_0(w) and
// S_H(w), stay within their bounds of mpmath's values (60 digits or more, as
// double-doubles), where they cancel (w far out on the negative real axis)
// and where they grow (w = 60 + 70i); the bounds are also sharp enough to
// round (the sums at w = -95 cancel by about 2^28). A zero bound would
// fail here: the sums are not exact.
TEST(BesselFastPath, IntegerOrderSumsStayWithinTheirBounds) {
    struct {
        int N;
        TComplex W;
        TDdComplex Finite, Plain, Harmonic;
    } const cases[] = {
        {0,
         {-95.0625, 0.0},
         {{0.0, 0.0}, {0.0, 0.0}},
         {{0.17885382704017289, 7.169800062405575e-18}, {0.0, 0.0}},
         {{1.1010294083800547, 5.0882385844795854e-17}, {0.0, 0.0}}},
        {1,
         {-25.0, 0.0},
         {{1.0, 0.0}, {0.0, 0.0}},
         {{0.008694549233772287, 1.4550279235042246e-20}, {0.0, 0.0}},
         {{-0.15843707109312455, 1.3142081309760505e-17}, {0.0, 0.0}}},
        {5,
         {-1.75, 6.0},
         {{-0.09233262803819445, 3.0839528461809902e-18}, {1.1438802083333333, 7.401486830834377e-17}},
         {{0.4136347097384818, -1.980458532542788e-17}, {0.6894210011961504, -3.538080853374943e-17}},
         {{0.11710697804866337, 4.0881841503046115e-18}, {2.1580080788299885, -1.4662755155390198e-16}}},
        {10,
         {-56.0, -7.5},
         {{21830.798800922355, 1.6904064990386964e-13}, {50154.64663835279, 9.407965350463426e-13}},
         {{-0.0012842407597580612, -6.364378149391707e-20}, {-0.000397508229489911, -2.260994028844116e-20}},
         {{-0.22404153409730723, 6.517078130321519e-18}, {0.039561583013497874, 1.682187658214184e-18}}},
        {2,
         {60.0, 70.0},
         {{-59.0, 0.0}, {-70.0, 0.0}},
         {{51832.62358004228, -2.505853202428885e-12}, {44216.42322866725, -7.520850490764436e-13}},
         {{256201.3042117828, 4.542937610193133e-12}, {295764.4950335119, -2.5863157801597178e-11}}},
        // Large orders: F has n terms, H_(n+k) is summed over n + k terms.
        {200,
         {-95.0625, 0.0},
         {{1.6132957477284062, -8.998899352112199e-17}, {0.0, 0.0}},
         {{0.6228166215556566, 5.0582383205138595e-17}, {0.0, 0.0}},
         {{3.325419337331443, 9.830284138143122e-17}, {0.0, 0.0}}},
        {120,
         {60.0, 70.0},
         {{0.5031205975696512, 2.200163782550741e-18}, {-0.3337673696996071, 7.5275725089953e-18}},
         {{1.377320097287339, -8.186096240382301e-17}, {0.8948589040122574, 4.434887113437622e-17}},
         {{7.685839697082411, 1.5401221351085843e-16}, {5.876239166036557, 2.6373387537552524e-16}}},
    };
    double largestError = 0.0;
    for (const auto& c : cases) {
        Detail::TIntegerOrderSums sums;
        ASSERT_TRUE(Detail::SumIntegerOrderSeries(c.N, {{c.W.real(), 0.0}, {c.W.imag(), 0.0}}, sums)) << c.N;
        const std::pair<const TSeriesSum*, const TDdComplex*> parts[] = {
            {&sums.Finite, &c.Finite}, {&sums.Plain, &c.Plain}, {&sums.Harmonic, &c.Harmonic}};
        for (const auto& [sum, expected] : parts) {
            const TDdComplex difference = sum->Sum - *expected;
            const double error = std::hypot(difference.Re.Hi + difference.Re.Lo, difference.Im.Hi + difference.Im.Lo);
            const double modulus = std::hypot(expected->Re.Hi, expected->Im.Hi);
            EXPECT_LE(error, sum->Error) << c.N << " " << c.W;
            EXPECT_LE(sum->Error, 0x1p-62 * modulus) << c.N << " " << c.W;
            largestError = std::max(largestError, error / (modulus > 0.0 ? modulus : 1.0));
        }
    }
    EXPECT_GT(largestError, 0x1p-100);
    // Orders beyond the series' range are declined.
    Detail::TIntegerOrderSums sums;
    EXPECT_FALSE(Detail::SumIntegerOrderSeries(Detail::MaxIntegerOrder + 1, {{1.0, 0.0}, {0.0, 0.0}}, sums));
}

// Where a fast path is expected at integer orders (mostly the limiting
// series) for 2^-200 <= |z| < 20: off both axes (where a part may vanish),
// for Y, K, and H(1), H(2) on either side (through K at -iz, iz, or as
// J +- iY where they grow). A decline there means the series' bound lost
// its sharpness.
bool IntegerSeriesShouldServe(const BesselFastValues::TBesselCase& c) {
    const double modulus = std::abs(TComplex{c.Re, c.Im});
    return c.Re != 0.0 && c.Im != 0.0 && modulus >= 0x1p-200 && modulus <= 20.0;
}

TEST(BesselFastPath, IntegerOrdersAgreeWithMpmathNearTheAxes) {
    ExpectRoundedValues(BesselIntegerValues::Cases, IntegerSeriesShouldServe);
}

// Both sides of the limiting series' limits (|z| = 2^-200 and 40), of its
// former ones (|z| = 2^-30, order 30) and large orders up to where the
// value overflows.
TEST(BesselFastPath, LargeIntegerOrdersAgreeWithMpmath) {
    ExpectRoundedValues(BesselLargeIntegerValues::Cases, IntegerSeriesShouldServe);
}

namespace {

// The double-double series paths are expected to serve every value below
// |z| = 1 off the axes (nothing cancels there) within the double range,
// where neither part is below 2^-30 of the other (the bound is a share of
// the modulus).
bool SeriesPathShouldServe(const BesselFastValues::TBesselCase& c) {
    const double re = std::fabs(c.ExpectedRe), im = std::fabs(c.ExpectedIm);
    return c.Re != 0.0 && c.Im != 0.0 && std::abs(TComplex{c.Re, c.Im}) < 1.0 && std::max(re, im) < 0x1p1000 &&
           std::min(re, im) > 0x1p-30 * std::max(re, im);
}

} // namespace

// Both sides of the factorials' product limit (orders 40, 41) and of the
// gamma function's shift to 32 (orders 30.5, 31.5), terms of Y and K far
// apart in scale and not quite (150.5 at |z| = 1e-8, 20.5 at 1e-5), |z| up
// to 39.9, in every sector, plain and scaled.
TEST(BesselFastPath, SeriesPathsAgreeWithMpmathAtTheirEdges) {
    ExpectRoundedValues(BesselSeriesValues::Cases, SeriesPathShouldServe);
}

// Y at integer orders, first with the quick logarithm and argument in the
// limiting series (bessel_integer_quick_values.py): just inside and outside
// that attempt's limit beside the positive real axis, on the real axes and
// off them, plain and scaled. The fast path serves each of them but Y_8 on
// the negative real axis, whose imaginary part (2 J_8) is about 2^-53 of the
// real part: too small for either bound there.
TEST(BesselFastPath, IntegerOrderYQuickAttemptAgreesWithMpmath) {
    const BesselFastValues::TBesselCase cases[] = {
        {TBesselKind::Y, 3.0, 0.5, 0.0018310546875, false, -42.05619879556556, 0.4520958853096311},
        {TBesselKind::Y, 3.0, 0.5, 0.0018310546875, true, -41.97926205480828, 0.4512688304420579},
        {TBesselKind::Y, 3.0, 0.5, -0.0018310546875, false, -42.05619879556556, -0.4520958853096311},
        {TBesselKind::Y, 3.0, 0.5, -0.0018310546875, true, -41.97926205480828, -0.4512688304420579},
        {TBesselKind::Y, 3.0, 0.5, 0.0020751953125, false, -42.055261446534786, 0.512368866198054},
        {TBesselKind::Y, 3.0, 0.5, 0.0020751953125, true, -41.9680790566455, 0.5113067032076563},
        {TBesselKind::Y, 3.0, 0.5, -0.0020751953125, false, -42.055261446534786, -0.512368866198054},
        {TBesselKind::Y, 3.0, 0.5, -0.0020751953125, true, -41.9680790566455, -0.5113067032076563},
        {TBesselKind::Y, 3.0, 0.5, 0.0, false, -42.059494304723884, 0.0},
        {TBesselKind::Y, 3.0, 0.5, 0.0, true, -42.059494304723884, 0.0},
        {TBesselKind::Y, 3.0, 0.3, 0.4, false, 37.350361650559215, 15.326026010282597},
        {TBesselKind::Y, 3.0, 0.3, 0.4, true, 25.03669614105063, 10.273342460756036},
        {TBesselKind::Y, 3.0, -0.2, -0.6, false, -16.218572682854003, 10.543752852989472},
        {TBesselKind::Y, 3.0, -0.2, -0.6, true, -8.90094140918699, 5.786534253820212},
        {TBesselKind::Y, 3.0, -0.7, 0.0, false, 15.819479052819636, -0.013859309653501678},
        {TBesselKind::Y, 3.0, -0.7, 0.0, true, 15.819479052819636, -0.013859309653501678},
        {TBesselKind::Y, 8.0, 0.5, 0.0018310546875, false, -106030838.2632877, 3100297.1897966894},
        {TBesselKind::Y, 8.0, 0.5, 0.0018310546875, true, -105836867.6394709, 3094625.5702021234},
        {TBesselKind::Y, 8.0, 0.5, -0.0018310546875, false, -106030838.2632877, -3100297.1897966894},
        {TBesselKind::Y, 8.0, 0.5, -0.0018310546875, true, -105836867.6394709, -3094625.5702021234},
        {TBesselKind::Y, 8.0, 0.5, 0.0020751953125, false, -106016328.40763068, 3513469.603200908},
        {TBesselKind::Y, 8.0, 0.5, 0.0020751953125, true, -105796551.9382913, 3506186.0275845765},
        {TBesselKind::Y, 8.0, 0.5, -0.0020751953125, false, -106016328.40763068, -3513469.603200908},
        {TBesselKind::Y, 8.0, 0.5, -0.0020751953125, true, -105796551.9382913, -3506186.0275845765},
        {TBesselKind::Y, 8.0, 0.5, 0.0, false, -106081857.5158798, 0.0},
        {TBesselKind::Y, 8.0, 0.5, 0.0, true, -106081857.5158798, 0.0},
        {TBesselKind::Y, 8.0, 0.3, 0.4, false, -45067412.820478864, 94698030.93097325},
        {TBesselKind::Y, 8.0, 0.3, 0.4, true, -30209590.236530554, 63477988.45313437},
        {TBesselKind::Y, 8.0, -0.2, -0.6, false, 13446107.24851952, -8411929.525869545},
        {TBesselKind::Y, 8.0, -0.2, -0.6, true, 7379380.118155746, -4616564.805800113},
        {TBesselKind::Y, 8.0, -0.7, 0.0, false, -7250160.11991038, 1.1018908253122814e-08},
        {TBesselKind::Y, 8.0, -0.7, 0.0, true, -7250160.11991038, 1.1018908253122814e-08},
    };
    ExpectRoundedValues(cases, [](const BesselFastValues::TBesselCase& c) { return c.Nu < 8.0 || c.Re > 0.0; });
}

// K, H(1) and H(2) at integer orders, first with the quick logarithm and
// argument in the limiting series at w = z, -iz, iz
// (bessel_k_quick_integer_values.py): just inside and outside that
// attempt's limits beside both axes of w, on the positive real axis, off the
// axes, either side of its cancellation limit, plain and scaled. The fast
// path serves each of them. K_4 and H(1)_4 where K_4(w) is nearly imaginary
// (its real part about 2^-30 of the modulus) take the accurate series: with
// the quick attempt's bound set to zero their real parts come out wrong.
TEST(BesselFastPath, KAndHankelQuickIntegerAttemptAgreesWithMpmath) {
    const BesselFastValues::TBesselCase cases[] = {
        {TBesselKind::K, 3.0, 0.5, 0.0020751953125, false, 62.05132971425248, -0.7883161920091295},
        {TBesselKind::K, 3.0, 0.5, 0.0020751953125, true, 102.30782404728784, -1.0874074507142715},
        {TBesselKind::H1, 3.0, -0.0020751953125, 0.5, false, 39.503103397793154, -0.5018576747105306},
        {TBesselKind::H1, 3.0, -0.0020751953125, 0.5, true, 65.13118365640695, -0.6922650837445314},
        {TBesselKind::H2, 3.0, 0.0020751953125, -0.5, false, 39.503103397793154, -0.5018576747105306},
        {TBesselKind::H2, 3.0, 0.0020751953125, -0.5, true, 65.13118365640695, -0.6922650837445314},
        {TBesselKind::K, 3.0, 0.5, -0.0020751953125, false, 62.05132971425248, 0.7883161920091295},
        {TBesselKind::K, 3.0, 0.5, -0.0020751953125, true, 102.30782404728784, 1.0874074507142715},
        {TBesselKind::H1, 3.0, 0.0020751953125, 0.5, false, 39.503103397793154, 0.5018576747105306},
        {TBesselKind::H1, 3.0, 0.0020751953125, 0.5, true, 65.13118365640695, 0.6922650837445314},
        {TBesselKind::H2, 3.0, -0.0020751953125, -0.5, false, 39.503103397793154, 0.5018576747105306},
        {TBesselKind::H2, 3.0, -0.0020751953125, -0.5, true, 65.13118365640695, 0.6922650837445314},
        {TBesselKind::K, 3.0, 0.5, 0.0018310546875, false, 62.052786787055865, -0.6955820227842594},
        {TBesselKind::K, 3.0, 0.5, 0.0018310546875, true, 102.30967786592501, -0.9594879743959785},
        {TBesselKind::H1, 3.0, -0.0018310546875, 0.5, false, 39.50403099914956, -0.44282126900789703},
        {TBesselKind::H1, 3.0, -0.0018310546875, 0.5, true, 65.13236383400576, -0.6108290158493996},
        {TBesselKind::H2, 3.0, 0.0018310546875, -0.5, false, 39.50403099914956, -0.44282126900789703},
        {TBesselKind::H2, 3.0, 0.0018310546875, -0.5, true, 65.13236383400576, -0.6108290158493996},
        {TBesselKind::K, 3.0, 0.5, -0.0018310546875, false, 62.052786787055865, 0.6955820227842594},
        {TBesselKind::K, 3.0, 0.5, -0.0018310546875, true, 102.30967786592501, 0.9594879743959785},
        {TBesselKind::H1, 3.0, 0.0018310546875, 0.5, false, 39.50403099914956, 0.44282126900789703},
        {TBesselKind::H1, 3.0, 0.0018310546875, 0.5, true, 65.13236383400576, 0.6108290158493996},
        {TBesselKind::H2, 3.0, -0.0018310546875, -0.5, false, 39.50403099914956, 0.44282126900789703},
        {TBesselKind::H2, 3.0, -0.0018310546875, -0.5, true, 65.13236383400576, 0.6108290158493996},
        {TBesselKind::K, 3.0, -0.0020751953125, 0.5, false, 0.808854030120941, 66.06029982049905},
        {TBesselKind::K, 3.0, -0.0020751953125, 0.5, true, -30.896974798617254, 58.24016722218881},
        {TBesselKind::H1, 3.0, -0.5, -0.0020751953125, false, 0.504678059189633, 42.05516668335828},
        {TBesselKind::H1, 3.0, -0.5, -0.0020751953125, true, -19.67854504818553, 37.071825311984554},
        {TBesselKind::H2, 3.0, 0.5, 0.0020751953125, false, 0.5149324685341943, 42.05529303426028},
        {TBesselKind::H2, 3.0, 0.5, 0.0020751953125, true, -19.669625063142615, 37.07684199963971},
        {TBesselKind::K, 3.0, -0.0018310546875, 0.5, false, 0.7141774975434563, 66.0617663675639},
        {TBesselKind::K, 3.0, -0.0018310546875, 0.5, true, -30.988155217443502, 58.2103650990772},
        {TBesselKind::H1, 3.0, -0.5, -0.0018310546875, false, 0.44440499349003215, 42.0561151809056},
        {TBesselKind::H1, 3.0, -0.5, -0.0018310546875, true, -19.73660169619083, 37.05286443323875},
        {TBesselKind::H2, 3.0, 0.5, 0.0018310546875, false, 0.45465951591616405, 42.05622666711887},
        {TBesselKind::H2, 3.0, 0.5, 0.0018310546875, true, -19.727672320620158, 37.05786937880833},
        {TBesselKind::K, 3.0, 0.5, 0.0, false, 62.05790952993026, 0.0},
        {TBesselKind::K, 3.0, 0.5, 0.0, true, 102.3161954571802, 0.0},
        {TBesselKind::H1, 3.0, -0.0, 0.5, false, 39.507292238552154, 0.0},
        {TBesselKind::H1, 3.0, -0.0, 0.5, true, 65.13651306146703, 0.0},
        {TBesselKind::H2, 3.0, 0.0, -0.5, false, 39.507292238552154, 0.0},
        {TBesselKind::H2, 3.0, 0.0, -0.5, true, 65.13651306146703, 0.0},
        {TBesselKind::K, 3.0, 0.3, 0.4, false, -61.063099359174316, -20.88174961401081},
        {TBesselKind::K, 3.0, 0.3, 0.4, true, -64.94319568597098, -58.060742546393094},
        {TBesselKind::H1, 3.0, -0.4, 0.3, false, -38.87397641409655, -13.293734685908394},
        {TBesselKind::H1, 3.0, -0.4, 0.3, true, -41.344122454426135, -36.96261670337751},
        {TBesselKind::H2, 3.0, 0.4, -0.3, false, -38.87397641409655, -13.293734685908394},
        {TBesselKind::H2, 3.0, 0.4, -0.3, true, -41.344122454426135, -36.96261670337751},
        {TBesselKind::K, 3.0, -0.2, -0.6, false, 26.47450171173678, -19.587434566468595},
        {TBesselKind::K, 3.0, -0.2, -0.6, true, 8.8344746043175, -25.474672685122037},
        {TBesselKind::H1, 3.0, 0.6, -0.2, false, 16.85419125327101, -12.46974813497013},
        {TBesselKind::H1, 3.0, 0.6, -0.2, true, 5.624201211587784, -16.217680325941036},
        {TBesselKind::H2, 3.0, -0.6, 0.2, false, 16.842174544967293, -12.452937382136328},
        {TBesselKind::H2, 3.0, -0.6, 0.2, true, 5.623852635105141, -16.200765629467792},
        {TBesselKind::K, 3.0, 10.580790548167075, 3.2730220660749523, false, -1.2721744513954989e-05, 5.197268531530431e-06},
        {TBesselKind::K, 3.0, 10.580790548167075, 3.2730220660749523, true, 0.5233670728412357, -0.13721830011819797},
        {TBesselKind::H1, 3.0, -3.2730220660749523, 10.580790548167075, false, -8.098914096592552e-06, 3.308683909476097e-06},
        {TBesselKind::H1, 3.0, -3.2730220660749523, 10.580790548167075, true, 0.33318582677687486, -0.08735588298591365},
        {TBesselKind::H2, 3.0, 3.2730220660749523, -10.580790548167075, false, -8.098914096592552e-06, 3.308683909476097e-06},
        {TBesselKind::H2, 3.0, 3.2730220660749523, -10.580790548167075, true, 0.33318582677687486, -0.08735588298591365},
        {TBesselKind::K, 3.0, 10.916688660807297, 3.3769275284900298, false, -8.446327361955128e-06, 4.49195164373292e-06},
        {TBesselKind::K, 3.0, 10.916688660807297, 3.3769275284900298, true, 0.5101650857885416, -0.13214078351882597},
        {TBesselKind::H1, 3.0, -3.3769275284900298, 10.916688660807297, false, -5.377099002509947e-06, 2.8596652329194348e-06},
        {TBesselKind::H1, 3.0, -3.3769275284900298, 10.916688660807297, true, 0.32478118078458895, -0.08412343552422882},
        {TBesselKind::H2, 3.0, 3.3769275284900298, -10.916688660807297, false, -5.377099002509947e-06, 2.8596652329194348e-06},
        {TBesselKind::H2, 3.0, 3.3769275284900298, -10.916688660807297, true, 0.32478118078458895, -0.08412343552422882},
        {TBesselKind::K, 8.0, 0.5, 0.0020751953125, false, 163581941.95140627, -5445516.422088092},
        {TBesselKind::K, 8.0, 0.5, 0.0020751953125, true, 269719077.8509621, -8418437.517451065},
        {TBesselKind::H1, 8.0, -0.0020751953125, 0.5, false, -3466723.4250536473, -104139498.64855117},
        {TBesselKind::H1, 8.0, -0.0020751953125, 0.5, true, -5359343.776050403, -171708497.94467345},
        {TBesselKind::H2, 8.0, 0.0020751953125, -0.5, false, 3466723.4250536473, 104139498.64855117},
        {TBesselKind::H2, 8.0, 0.0020751953125, -0.5, true, 5359343.776050403, 171708497.94467345},
        {TBesselKind::K, 8.0, 0.5, -0.0020751953125, false, 163581941.95140627, 5445516.422088092},
        {TBesselKind::K, 8.0, 0.5, -0.0020751953125, true, 269719077.8509621, 8418437.517451065},
        {TBesselKind::H1, 8.0, 0.0020751953125, 0.5, false, 3466723.4250536473, -104139498.64855117},
        {TBesselKind::H1, 8.0, 0.0020751953125, 0.5, true, 5359343.776050403, -171708497.94467345},
        {TBesselKind::H2, 8.0, -0.0020751953125, -0.5, false, -3466723.4250536473, 104139498.64855117},
        {TBesselKind::H2, 8.0, -0.0020751953125, -0.5, true, -5359343.776050403, 171708497.94467345},
        {TBesselKind::K, 8.0, 0.5, 0.0018310546875, false, 163604497.7720662, -4805143.079485968},
        {TBesselKind::K, 8.0, 0.5, 0.0018310546875, true, 269752269.5078467, -7428423.175226698},
        {TBesselKind::H1, 8.0, -0.0018310546875, 0.5, false, -3059049.093456016, -104153858.12996526},
        {TBesselKind::H1, 8.0, -0.0018310546875, 0.5, true, -4729081.070862886, -171729628.40972382},
        {TBesselKind::H2, 8.0, 0.0018310546875, -0.5, false, 3059049.093456016, 104153858.12996526},
        {TBesselKind::H2, 8.0, 0.0018310546875, -0.5, true, 4729081.070862886, 171729628.40972382},
        {TBesselKind::K, 8.0, 0.5, -0.0018310546875, false, 163604497.7720662, 4805143.079485968},
        {TBesselKind::K, 8.0, 0.5, -0.0018310546875, true, 269752269.5078467, 7428423.175226698},
        {TBesselKind::H1, 8.0, 0.0018310546875, 0.5, false, 3059049.093456016, -104153858.12996526},
        {TBesselKind::H1, 8.0, 0.0018310546875, 0.5, true, 4729081.070862886, -171729628.40972382},
        {TBesselKind::H2, 8.0, -0.0018310546875, -0.5, false, -3059049.093456016, 104153858.12996526},
        {TBesselKind::H2, 8.0, -0.0018310546875, -0.5, true, -4729081.070862886, 171729628.40972382},
        {TBesselKind::K, 8.0, -0.0020751953125, 0.5, false, 166530059.24298772, -5518945.14701351},
        {TBesselKind::K, 8.0, -0.0020751953125, 0.5, true, 148481351.5331972, 74839964.52347252},
        {TBesselKind::H1, 8.0, -0.5, -0.0020751953125, false, -3513469.603200907, -106016328.40763068},
        {TBesselKind::H1, 8.0, -0.5, -0.0020751953125, true, 47644601.17893094, -94526164.21389481},
        {TBesselKind::H2, 8.0, 0.5, 0.0020751953125, false, 3513469.6032009083, 106016328.40763068},
        {TBesselKind::H2, 8.0, 0.5, 0.0020751953125, true, -47644601.17893094, 94526164.21389481},
        {TBesselKind::K, 8.0, -0.0018310546875, 0.5, false, 166552851.2709561, -4869935.437705181},
        {TBesselKind::K, 8.0, -0.0018310546875, 0.5, true, 148226988.96914902, 75437662.98310347},
        {TBesselKind::H1, 8.0, -0.5, -0.0018310546875, false, -3100297.189796688, -106030838.2632877},
        {TBesselKind::H1, 8.0, -0.5, -0.0018310546875, true, 48025107.83624565, -94364231.97627164},
        {TBesselKind::H2, 8.0, 0.5, 0.0018310546875, false, 3100297.1897966894, 106030838.2632877},
        {TBesselKind::H2, 8.0, 0.5, 0.0018310546875, true, -48025107.83624564, 94364231.97627164},
        {TBesselKind::K, 8.0, 0.5, 0.0, false, 163683808.12448186, 0.0},
        {TBesselKind::K, 8.0, 0.5, 0.0, true, 269868976.12403166, 0.0},
        {TBesselKind::H1, 8.0, -0.0, 0.5, false, -2.3716288588413226e-62, -104204348.6684665},
        {TBesselKind::H1, 8.0, -0.0, 0.5, true, -3.91015494577796e-62, -171803926.1491533},
        {TBesselKind::H2, 8.0, 0.0, -0.5, false, -2.3716288588413226e-62, 104204348.6684665},
        {TBesselKind::H2, 8.0, 0.0, -0.5, true, -3.91015494577796e-62, 171803926.1491533},
        {TBesselKind::K, 8.0, 0.3, 0.4, false, 68573439.96580906, -150694562.63136223},
        {TBesselKind::K, 8.0, 0.3, 0.4, true, 164471585.80928832, -151312596.2628631},
        {TBesselKind::H1, 8.0, -0.4, 0.3, false, -95935138.15941006, -43655207.74149537},
        {TBesselKind::H1, 8.0, -0.4, 0.3, true, -96328590.58921164, -104705863.51884426},
        {TBesselKind::H2, 8.0, 0.4, -0.3, false, 95935138.15941006, 43655207.74149537},
        {TBesselKind::H2, 8.0, 0.4, -0.3, true, 96328590.58921164, 104705863.51884426},
        {TBesselKind::K, 8.0, -0.2, -0.6, false, -21374503.874331433, 13887371.999493232},
        {TBesselKind::K, 8.0, -0.2, -0.6, true, -8023347.874636713, 19265304.001212794},
        {TBesselKind::H1, 8.0, 0.6, -0.2, false, 8840975.601101305, 13607431.790946862},
        {TBesselKind::H1, 8.0, 0.6, -0.2, true, 12264673.447844343, 5107821.897577142},
        {TBesselKind::H2, 8.0, -0.6, 0.2, false, -8840975.601101313, -13607431.790946867},
        {TBesselKind::H2, 8.0, -0.6, 0.2, true, -12264673.44784435, -5107821.897577142},
        {TBesselKind::K, 8.0, 10.580790548167075, 3.2730220660749523, false, -6.822435138222257e-05, 0.0001070551183348133},
        {TBesselKind::K, 8.0, 10.580790548167075, 3.2730220660749523, true, 3.21527781905121, -3.826526397886452},
        {TBesselKind::H1, 8.0, -3.2730220660749523, 10.580790548167075, false, 6.815340506509333e-05, 4.343297104687642e-05},
        {TBesselKind::H1, 8.0, -3.2730220660749523, 10.580790548167075, true, -2.436042364381014, -2.0469094332629147},
        {TBesselKind::H2, 8.0, 3.2730220660749523, -10.580790548167075, false, -6.815340506509333e-05, -4.343297104687642e-05},
        {TBesselKind::H2, 8.0, 3.2730220660749523, -10.580790548167075, true, 2.436042364381014, 2.0469094332629147},
        {TBesselKind::K, 8.0, 10.916688660807297, 3.3769275284900298, false, -3.8408293846085474e-05, 7.357200587838523e-05},
        {TBesselKind::K, 8.0, 10.916688660807297, 3.3769275284900298, true, 3.0025375533615173, -3.447879295563011},
        {TBesselKind::H1, 8.0, -3.3769275284900298, 10.916688660807297, false, 4.683739363492396e-05, 2.445147928532211e-05},
        {TBesselKind::H1, 8.0, -3.3769275284900298, 10.916688660807297, true, -2.1949881322922207, -1.911474773746124},
        {TBesselKind::H2, 8.0, 3.3769275284900298, -10.916688660807297, false, -4.683739363492396e-05, -2.445147928532211e-05},
        {TBesselKind::H2, 8.0, 3.3769275284900298, -10.916688660807297, true, 2.1949881322922207, 1.911474773746124},
        {TBesselKind::K, 4.0, 9.238795325112868e-05, 3.826834323650898e-05, false, -282842734.2503969, -4.7999999971715725e+17},
        {TBesselKind::K, 4.0, 9.238795325112868e-05, 3.826834323650898e-05, true, 18370219004020.086, -4.800443476317894e+17},
        {TBesselKind::H1, 4.0, -3.826834323650898e-05, 9.238795325112868e-05, false, -3.0557749055637574e+17, 180063277.09431198},
        {TBesselKind::H1, 4.0, -3.826834323650898e-05, 9.238795325112868e-05, true, -3.056057233156938e+17, -11694844640681.885},
    };
    ExpectRoundedValues(cases, [](const BesselFastValues::TBesselCase&) { return true; });
}

// J, Y and H(1) at large |z| in both half planes, where the Hankel
// functions' phases (and across the cut the continuation's) are exact at
// integer and half-integer orders and come from the sine and cosine beside
// them (bessel_phase_values.py). The fast path serves each of them.
TEST(BesselFastPath, HankelPhasesAgreeWithMpmathAtAndNearIntegerOrders) {
    const BesselFastValues::TBesselCase cases[] = {
        {TBesselKind::J, 3.0, 30.0, 18.0, false, 4025264.7507397826, 1034290.6382237141},
        {TBesselKind::Y, 3.0, 30.0, 18.0, false, -1034290.6382237157, 4025264.750739781},
        {TBesselKind::H1, 3.0, 30.0, 18.0, false, 1.5354841915243047e-09, -1.5655369643953272e-09},
        {TBesselKind::J, 3.0, -28.0, 21.0, false, 49048776.7300999, 66392781.33770353},
        {TBesselKind::Y, 3.0, -28.0, 21.0, false, -66392781.33770353, 49048776.7300999},
        {TBesselKind::H1, 3.0, -28.0, 21.0, false, -1.0575630080794366e-10, 3.128156774186919e-11},
        {TBesselKind::J, 3.0000000009313226, 30.0, 18.0, false, 4025264.749135079, 1034290.6437906241},
        {TBesselKind::Y, 3.0000000009313226, 30.0, 18.0, false, -1034290.6437906256, 4025264.7491350775},
        {TBesselKind::H1, 3.0000000009313226, 30.0, 18.0, false, 1.535484189403674e-09, -1.5655369666032818e-09},
        {TBesselKind::J, 3.0000000009313226, -28.0, 21.0, false, 49048776.626324475, 66392781.40948},
        {TBesselKind::Y, 3.0000000009313226, -28.0, 21.0, false, -66392781.40948, 49048776.626324475},
        {TBesselKind::H1, 3.0000000009313226, -28.0, 21.0, false, -1.0575630076532335e-10, 3.128156790472728e-11},
        {TBesselKind::J, 3.5, 30.0, 18.0, false, 2205031.325281667, 3407772.2700694245},
        {TBesselKind::Y, 3.5, 30.0, 18.0, false, -3407772.270069427, 2205031.325281667},
        {TBesselKind::H1, 3.5, 30.0, 18.0, false, 6.637006674390318e-11, -2.2457096251082345e-09},
        {TBesselKind::J, 3.5, -28.0, 21.0, false, -14918098.273002027, 78890874.7276831},
        {TBesselKind::Y, 3.5, -28.0, 21.0, false, -78890874.7276831, -14918098.273002025},
        {TBesselKind::H1, 3.5, -28.0, 21.0, false, -5.048984117323372e-11, 1.015696053029544e-10},
        {TBesselKind::J, 3.4999999990686774, 30.0, 18.0, false, 2205031.330095268, 3407772.2671840386},
        {TBesselKind::Y, 3.4999999990686774, 30.0, 18.0, false, -3407772.267184041, 2205031.330095268},
        {TBesselKind::H1, 3.4999999990686774, 30.0, 18.0, false, 6.637006984921811e-11, -2.245709624907066e-09},
        {TBesselKind::J, 3.4999999990686774, -28.0, 21.0, false, -14918098.152445003, 78890874.75502525},
        {TBesselKind::Y, 3.4999999990686774, -28.0, 21.0, false, -78890874.75502525, -14918098.152445003},
        {TBesselKind::H1, 3.4999999990686774, -28.0, 21.0, false, -5.04898413264098e-11, 1.0156960521967357e-10},
    };
    ExpectRoundedValues(cases, [](const BesselFastValues::TBesselCase&) { return true; });
}

// K, Y, H(1) and H(2) at large integer orders and small |z|, where the
// leading finite sum of the limiting series serves alone from order 20
// (bessel_large_integer_small_values.py): orders 19, 20 and 120, |z| either
// side of 1, off the axes, on the positive real and imaginary axes, on and
// beside the negative real axis, plain and scaled. The fast path serves
// each of them from order 20 up to |z| = 1 but on the negative real axis
// (a part computed as zero there is not one). K_20 and Y_20 at the last two
// points, |z| = 0.5, have a real part about 2^-54 of the modulus, too small
// for the path's bound (it declines): with that bound set to zero they come
// out wrong. (The rest the leading sum leaves out is below 2^-150 of the
// value over the whole region, far below the sum's own rounding: setting
// that part of the bound alone to zero changes no value.) The small parts
// on the negative real and the imaginary axes (2J beside Y, K beside I) are
// from mpmath at 800 digits, confirmed at 1600.
TEST(BesselFastPath, LargeIntegerOrdersAtSmallArgumentsAgreeWithMpmath) {
    const BesselFastValues::TBesselCase cases[] = {
        {TBesselKind::K, 19.0, 0.5, 0.3, false, -3.131130345601317e+25, 3.545337871935367e+25},
        {TBesselKind::K, 19.0, 0.5, 0.3, true, -6.659188595467951e+25, 4.058621454831979e+25},
        {TBesselKind::Y, 19.0, 0.5, 0.3, false, 2.0210411314952366e+25, -2.2503220880804935e+25},
        {TBesselKind::Y, 19.0, 0.5, 0.3, true, 1.4972240949588669e+25, -1.6670796052525592e+25},
        {TBesselKind::H1, 19.0, 0.5, 0.3, false, 2.2503220880804935e+25, 2.0210411314952366e+25},
        {TBesselKind::H1, 19.0, 0.5, 0.3, true, 3.973690271056762e+25, 9.378394798566646e+24},
        {TBesselKind::H2, 19.0, 0.5, 0.3, false, -2.2503220880804935e+25, -2.0210411314952366e+25},
        {TBesselKind::H2, 19.0, 0.5, 0.3, true, -7.45192522715887e+24, -2.1131782946222873e+25},
        {TBesselKind::K, 19.0, 0.9999, 0.0, false, 1.6583566692261849e+21, 0.0},
        {TBesselKind::K, 19.0, 0.9999, 0.0, true, 4.507430033520153e+21, 0.0},
        {TBesselKind::Y, 19.0, 0.9999, 0.0, false, -1.0854739198063233e+21, 0.0},
        {TBesselKind::Y, 19.0, 0.9999, 0.0, true, -1.0854739198063233e+21, 0.0},
        {TBesselKind::H1, 19.0, 0.9999, 0.0, false, 1.5455428445328802e-23, -1.0854739198063233e+21},
        {TBesselKind::H1, 19.0, 0.9999, 0.0, true, -9.13336155309655e+20, -5.8657539837934037e+20},
        {TBesselKind::H2, 19.0, 0.9999, 0.0, false, 1.5455428445328802e-23, 1.0854739198063233e+21},
        {TBesselKind::H2, 19.0, 0.9999, 0.0, true, -9.13336155309655e+20, 5.8657539837934037e+20},
        {TBesselKind::K, 19.0, 1.0001, 0.0, false, 1.6520577014071878e+21, 0.0},
        {TBesselKind::K, 19.0, 1.0001, 0.0, true, 4.491207527598449e+21, 0.0},
        {TBesselKind::Y, 19.0, 1.0001, 0.0, false, -1.081362958573431e+21, 0.0},
        {TBesselKind::Y, 19.0, 1.0001, 0.0, true, -1.081362958573431e+21, 0.0},
        {TBesselKind::H1, 19.0, 1.0001, 0.0, false, 1.5514193185904537e-23, -1.081362958573431e+21},
        {TBesselKind::H1, 19.0, 1.0001, 0.0, true, -9.099939754257902e+20, -5.84171903521087e+20},
        {TBesselKind::H2, 19.0, 1.0001, 0.0, false, 1.5514193185904537e-23, 1.081362958573431e+21},
        {TBesselKind::H2, 19.0, 1.0001, 0.0, true, -9.099939754257902e+20, 5.84171903521087e+20},
        {TBesselKind::K, 19.0, 0.0, 0.7, false, 2.79034341730803e-26, 1.4824306617654446e+24},
        {TBesselKind::K, 19.0, 0.0, 0.7, true, -9.550080524127746e+23, 1.1338255098422745e+24},
        {TBesselKind::Y, 19.0, 0.0, 0.7, false, 1.798282373300928e-26, -9.309862803285116e+23},
        {TBesselKind::Y, 19.0, 0.0, 0.7, true, 8.930005986483783e-27, -4.6231410484256826e+23},
        {TBesselKind::H1, 19.0, 0.0, 0.7, false, 9.309862803285116e+23, -2.1188692773626885e-46},
        {TBesselKind::H1, 19.0, 0.0, 0.7, true, 1.874776142629408e+24, -4.266878744065126e-46},
        {TBesselKind::H2, 19.0, 0.0, 0.7, false, -9.309862803285116e+23, -3.596564746601856e-26},
        {TBesselKind::H2, 19.0, 0.0, 0.7, true, -4.6231410484256826e+23, -1.7860011972967565e-26},
        {TBesselKind::K, 19.0, -0.6, 0.0, false, -2.7405392834270023e+25, -3.0151797449016713e-27},
        {TBesselKind::K, 19.0, -0.6, 0.0, true, -1.504039847917524e+25, -1.6547657289170553e-27},
        {TBesselKind::Y, 19.0, -0.6, 0.0, false, 1.7622158363906944e+25, -1.9023248429457294e-27},
        {TBesselKind::Y, 19.0, -0.6, 0.0, true, 1.7622158363906944e+25, -1.9023248429457294e-27},
        {TBesselKind::H1, 19.0, -0.6, 0.0, false, 9.511624214728647e-28, 1.7622158363906944e+25},
        {TBesselKind::H1, 19.0, -0.6, 0.0, true, -9.950219085155427e+24, 1.4544194909310868e+25},
        {TBesselKind::H2, 19.0, -0.6, 0.0, false, -2.8534872644185942e-27, -1.7622158363906944e+25},
        {TBesselKind::H2, 19.0, -0.6, 0.0, true, -9.950219085155427e+24, -1.4544194909310868e+25},
        {TBesselKind::K, 19.0, -0.6, 1e-06, false, -2.740539281979198e+25, -8.682940618738792e+20},
        {TBesselKind::K, 19.0, -0.6, 1e-06, true, -1.5040398470745471e+25, -4.915702831787202e+20},
        {TBesselKind::Y, 19.0, -0.6, 1e-06, false, 1.7622158354615416e+25, 5.57741225672132e+20},
        {TBesselKind::Y, 19.0, -0.6, 1e-06, true, 1.7622140732465874e+25, 5.577406679311852e+20},
        {TBesselKind::H1, 19.0, -0.6, 1e-06, false, -5.57741225672132e+20, 1.7622158354615416e+25},
        {TBesselKind::H1, 19.0, -0.6, 1e-06, true, -9.950689354290865e+24, 1.4543894521144311e+25},
        {TBesselKind::H2, 19.0, -0.6, 1e-06, false, 5.57741225672132e+20, -1.7622158354615416e+25},
        {TBesselKind::H2, 19.0, -0.6, 1e-06, true, -9.949748806457803e+24, -1.4544495281524865e+25},
        {TBesselKind::K, 20.0, 0.5, 0.3, false, -5.617485490455556e+26, 3.0312994381489393e+27},
        {TBesselKind::K, 20.0, 0.5, 0.3, true, -2.3617423127619753e+27, 4.5008490036058085e+27},
        {TBesselKind::Y, 20.0, 0.5, 0.3, false, 3.744172557384493e+26, -1.9350321058459683e+27},
        {TBesselKind::Y, 20.0, 0.5, 0.3, true, 2.773751251886897e+26, -1.4335070416148078e+27},
        {TBesselKind::H1, 20.0, 0.5, 0.3, false, 1.9350321058459683e+27, 3.744172557384493e+26},
        {TBesselKind::H1, 20.0, 0.5, 0.3, true, 2.534569986083333e+27, -8.087297778710029e+26},
        {TBesselKind::H2, 20.0, 0.5, 0.3, false, -1.9350321058459683e+27, -3.744172557384493e+26},
        {TBesselKind::H2, 20.0, 0.5, 0.3, true, -1.1250400632792163e+27, -9.3067945848685e+26},
        {TBesselKind::K, 20.0, 0.9999, 0.0, false, 6.306987911392884e+22, 0.0},
        {TBesselKind::K, 20.0, 0.9999, 0.0, true, 1.7142456300504956e+23, 0.0},
        {TBesselKind::Y, 20.0, 0.9999, 0.0, false, -4.122196045844917e+22, 0.0},
        {TBesselKind::Y, 20.0, 0.9999, 0.0, true, -4.122196045844917e+22, 0.0},
        {TBesselKind::H1, 20.0, 0.9999, 0.0, false, 3.865772566483678e-25, -4.122196045844917e+22},
        {TBesselKind::H1, 20.0, 0.9999, 0.0, true, -3.4684856257222883e+22, -2.2275788885104253e+22},
        {TBesselKind::H2, 20.0, 0.9999, 0.0, false, 3.865772566483678e-25, 4.122196045844917e+22},
        {TBesselKind::H2, 20.0, 0.9999, 0.0, true, -3.4684856257222883e+22, 2.2275788885104253e+22},
        {TBesselKind::K, 20.0, 1.0001, 0.0, false, 6.281777310417592e+22, 0.0},
        {TBesselKind::K, 20.0, 1.0001, 0.0, true, 1.707734876282686e+23, 0.0},
        {TBesselKind::Y, 20.0, 1.0001, 0.0, false, -4.105761820285551e+22, 0.0},
        {TBesselKind::Y, 20.0, 1.0001, 0.0, true, -4.105761820285551e+22, 0.0},
        {TBesselKind::H1, 20.0, 1.0001, 0.0, false, 3.8812481320685325e-25, -4.105761820285551e+22},
        {TBesselKind::H1, 20.0, 1.0001, 0.0, true, -3.4551012602854616e+22, -2.2180070798102364e+22},
        {TBesselKind::H2, 20.0, 1.0001, 0.0, false, 3.8812481320685325e-25, 4.105761820285551e+22},
        {TBesselKind::H2, 20.0, 1.0001, 0.0, true, -3.4551012602854616e+22, 2.2180070798102364e+22},
        {TBesselKind::K, 20.0, 0.0, 0.7, false, 8.044597076307209e+25, -4.884526011649859e-28},
        {TBesselKind::K, 20.0, 0.0, 0.7, true, 6.152847223665207e+25, 5.1824717232577214e+25},
        {TBesselKind::Y, 20.0, 0.0, 0.7, false, -5.055735048807763e+25, 3.146076790727205e-28},
        {TBesselKind::Y, 20.0, 0.0, 0.7, true, -2.51060372510108e+25, 1.562295498874372e-28},
        {TBesselKind::H1, 20.0, 0.0, 0.7, false, -1.150655159560943e-44, -5.055735048807763e+25},
        {TBesselKind::H1, 20.0, 0.0, 0.7, true, -2.317134942930722e-44, -1.0181000142790014e+26},
        {TBesselKind::H2, 20.0, 0.0, 0.7, false, 6.29215358145441e-28, 5.055735048807763e+25},
        {TBesselKind::H2, 20.0, 0.0, 0.7, true, 3.124590997748744e-28, 2.51060372510108e+25},
        {TBesselKind::K, 20.0, -0.6, 0.0, false, 1.7361315017947385e+27, -4.521800848715389e-29},
        {TBesselKind::K, 20.0, -0.6, 0.0, true, 9.528091699743497e+26, -2.4816169218748503e-29},
        {TBesselKind::Y, 20.0, -0.6, 0.0, false, -1.1157762406375449e+27, 2.8540989762422035e-29},
        {TBesselKind::Y, 20.0, -0.6, 0.0, true, -1.1157762406375449e+27, 2.8540989762422035e-29},
        {TBesselKind::H1, 20.0, -0.6, 0.0, false, -1.4270494881211018e-29, -1.1157762406375449e+27},
        {TBesselKind::H1, 20.0, -0.6, 0.0, true, 6.300146562689975e+26, -9.208898696681973e+26},
        {TBesselKind::H2, 20.0, -0.6, 0.0, false, 4.2811484643633056e-29, 1.1157762406375449e+27},
        {TBesselKind::H2, 20.0, -0.6, 0.0, true, 6.300146562689975e+26, 9.208898696681973e+26},
        {TBesselKind::K, 20.0, -0.6, 1e-06, false, 1.7361315007811043e+27, 5.789845544026568e+22},
        {TBesselKind::K, 20.0, -0.6, 1e-06, true, 9.528091693858036e+26, 3.27281552268913e+22},
        {TBesselKind::Y, 20.0, -0.6, 1e-06, false, -1.115776239987248e+27, -3.7174919188275635e+22},
        {TBesselKind::Y, 20.0, -0.6, 1e-06, true, -1.115775124211566e+27, -3.7174882013375036e+22},
        {TBesselKind::H1, 20.0, -0.6, 1e-06, false, 3.7174919188275635e+22, -1.115776239987248e+27},
        {TBesselKind::H1, 20.0, -0.6, 1e-06, true, 6.300459677322524e+26, -9.208697994625043e+26},
        {TBesselKind::H2, 20.0, -0.6, 1e-06, false, -3.7174919188275635e+22, 1.115776239987248e+27},
        {TBesselKind::H2, 20.0, -0.6, 1e-06, true, 6.299833441333656e+26, 9.209099387594036e+26},
        {TBesselKind::K, 120.0, 0.5, 0.3, false, -2.0741638486672156e+260, -4.312318102739511e+260},
        {TBesselKind::K, 120.0, 0.5, 0.3, true, -1.1658887491046439e+260, -7.80285726646342e+260},
        {TBesselKind::Y, 120.0, 0.5, 0.3, false, 1.317877868700946e+260, 2.748816547870887e+260},
        {TBesselKind::Y, 120.0, 0.5, 0.3, true, 9.763079377668493e+259, 2.0363733839741727e+260},
        {TBesselKind::H1, 120.0, 0.5, 0.3, false, -2.748816547870887e+260, 1.317877868700946e+260},
        {TBesselKind::H1, 120.0, 0.5, 0.3, true, -2.4034089760808342e+260, 3.340089945389501e+260},
        {TBesselKind::H2, 120.0, 0.5, 0.3, false, 2.748816547870887e+260, -1.317877868700946e+260},
        {TBesselKind::H2, 120.0, 0.5, 0.3, true, 2.2551527301808526e+260, 1.1949858519174292e+259},
        {TBesselKind::K, 120.0, 0.9999, 0.0, false, 3.7418096163868884e+232, 0.0},
        {TBesselKind::K, 120.0, 0.9999, 0.0, true, 1.0170276007323982e+233, 0.0},
        {TBesselKind::Y, 120.0, 0.9999, 0.0, false, -2.3921378981262056e+232, 0.0},
        {TBesselKind::Y, 120.0, 0.9999, 0.0, true, -2.3921378981262056e+232, 0.0},
        {TBesselKind::H1, 120.0, 0.9999, 0.0, false, 1.1089136973543075e-235, -2.3921378981262056e+232},
        {TBesselKind::H1, 120.0, 0.9999, 0.0, true, -2.012785375105961e+232, -1.2926789073127236e+232},
        {TBesselKind::H2, 120.0, 0.9999, 0.0, false, 1.1089136973543075e-235, 2.3921378981262056e+232},
        {TBesselKind::H2, 120.0, 0.9999, 0.0, true, -2.012785375105961e+232, 1.2926789073127236e+232},
        {TBesselKind::K, 120.0, 1.0001, 0.0, false, 3.6530721870658094e+232, 0.0},
        {TBesselKind::K, 120.0, 1.0001, 0.0, true, 9.9310728017766e+232, 0.0},
        {TBesselKind::Y, 120.0, 1.0001, 0.0, false, -2.3354120080893256e+232, 0.0},
        {TBesselKind::Y, 120.0, 1.0001, 0.0, true, -2.3354120080893256e+232, 0.0},
        {TBesselKind::H1, 120.0, 1.0001, 0.0, false, 1.1358486249330152e-235, -2.3354120080893256e+232},
        {TBesselKind::H1, 120.0, 1.0001, 0.0, true, -1.9653076154023067e+232, -1.2616319686697523e+232},
        {TBesselKind::H2, 120.0, 1.0001, 0.0, false, 1.1358486249330152e-235, 2.3354120080893256e+232},
        {TBesselKind::H2, 120.0, 1.0001, 0.0, true, -1.9653076154023067e+232, 1.2616319686697523e+232},
        {TBesselKind::K, 120.0, 0.0, 0.7, false, 1.43702509804227e+251, -4.554614996018056e-254},
        {TBesselKind::K, 120.0, 0.0, 0.7, true, 1.0990974191693562e+251, 9.257569851633074e+250},
        {TBesselKind::Y, 120.0, 0.0, 0.7, false, -9.129570371438096e+250, 2.905434915578588e-254},
        {TBesselKind::Y, 120.0, 0.0, 0.7, true, -4.5336104763856384e+250, 1.4427962801987613e-254},
        {TBesselKind::H1, 120.0, 0.0, 0.7, false, -2.0778357946085866e+181, -9.129570371438096e+250},
        {TBesselKind::H1, 120.0, 0.0, 0.7, true, -4.18424745707211e+181, -1.838469705352571e+251},
        {TBesselKind::H2, 120.0, 0.0, 0.7, false, 5.810869831157176e-254, 9.129570371438096e+250},
        {TBesselKind::H2, 120.0, 0.0, 0.7, true, 2.8855925603975226e-254, 4.5336104763856384e+250},
        {TBesselKind::K, 120.0, -0.6, 0.0, false, 1.5498996571195127e+259, -8.44558271686623e-262},
        {TBesselKind::K, 120.0, -0.6, 0.0, true, 8.506029666053303e+258, -4.635034068610788e-262},
        {TBesselKind::Y, 120.0, -0.6, 0.0, false, -9.881903787502474e+258, 5.368632607866798e-262},
        {TBesselKind::Y, 120.0, -0.6, 0.0, true, -9.881903787502474e+258, 5.368632607866798e-262},
        {TBesselKind::H1, 120.0, -0.6, 0.0, false, -2.684316303933399e-262, -9.881903787502474e+258},
        {TBesselKind::H1, 120.0, -0.6, 0.0, true, 5.579742596427165e+258, -8.155887138936633e+258},
        {TBesselKind::H2, 120.0, -0.6, 0.0, false, 8.052948911800197e-262, 9.881903787502474e+258},
        {TBesselKind::H2, 120.0, -0.6, 0.0, true, 5.579742596427165e+258, 8.155887138936633e+258},
        {TBesselKind::K, 120.0, -0.6, 1e-06, false, 1.549899625862425e+259, 3.0998383659035818e+255},
        {TBesselKind::K, 120.0, -0.6, 1e-06, true, 8.506029492805287e+258, 1.7097333947122369e+255},
        {TBesselKind::Y, 120.0, -0.6, 1e-06, false, -9.881903588222378e+258, -1.976355831471731e+255},
        {TBesselKind::Y, 120.0, -0.6, 1e-06, true, -9.88189370632373e+258, -1.976353855116888e+255},
        {TBesselKind::H1, 120.0, -0.6, 1e-06, false, 1.976355831471731e+255, -9.881903588222378e+258},
        {TBesselKind::H1, 120.0, -0.6, 1e-06, true, 5.581379222137037e+258, -8.154779194793798e+258},
        {TBesselKind::H2, 120.0, -0.6, 1e-06, false, -1.976355831471731e+255, 9.881903588222378e+258},
        {TBesselKind::H2, 120.0, -0.6, 1e-06, true, 5.578105748941172e+258, 8.156994751909834e+258},
        {TBesselKind::K, 20.0, 0.4984596755427871, 0.03921672931007161, false, 2871059997369.129, -6.665819552850879e+28},
        {TBesselKind::Y, 20.0, 0.4984576568401169, 0.03924237935523641, false, -5108423854133.958, 4.2712569608441574e+28},
    };
    ExpectRoundedValues(cases, [](const BesselFastValues::TBesselCase& c) {
        return c.Nu >= 20.0 && std::abs(TComplex{c.Re, c.Im}) <= 1.0 && !(c.Re < 0.0 && c.Im == 0.0) &&
               std::fabs(c.ExpectedRe) > 1e-10 * std::fabs(c.ExpectedIm);
    });
}

// The same path below order 20 where the rest it leaves out is small
// enough (bessel_leading_sum_values.py): order 5 either side of that limit,
// orders 1 and 0 (the latter not taken) at |z| = 1e-40, plain and scaled.
// The fast path serves those within the limit. K_5 and Y_5 at the last two
// points have imaginary parts that differ from the leading sum's by that
// rest (pi I_5, 2 J_5): with the rest's bound set to zero
// (LeadingRest) they come out wrong.
TEST(BesselFastPath, LeadingSumAtSmallOrdersAgreesWithMpmath) {
    const BesselFastValues::TBesselCase cases[] = {
        {TBesselKind::K, 5.0, 0.012867326343202753, 0.016214867029288905, false, -21295682523.014324, 98767651843.06212},
        {TBesselKind::K, 5.0, 0.012867326343202753, 0.016214867029288905, true, -23190809287.718456, 99683823852.18098},
        {TBesselKind::Y, 5.0, 0.012867326343202753, 0.016214867029288905, false, 13560367240.047583, -62875967638.397964},
        {TBesselKind::Y, 5.0, 0.012867326343202753, 0.016214867029288905, true, 13342260750.96821, -61864663423.23048},
        {TBesselKind::H1, 5.0, 0.012867326343202753, 0.016214867029288905, false, 62875967638.397964, 13560367240.047583},
        {TBesselKind::H1, 5.0, 0.012867326343202753, 0.016214867029288905, true, 64075846644.72469, 12958649801.279043},
        {TBesselKind::H2, 5.0, 0.012867326343202753, 0.016214867029288905, false, -62875967638.397964, -13560367240.047583},
        {TBesselKind::H2, 5.0, 0.012867326343202753, 0.016214867029288905, true, -61687867601.05247, -14137167087.201008},
        {TBesselKind::K, 5.0, 0.014607834254360613, 0.01840818237624586, false, -11292486236.814352, 52375552008.40982},
        {TBesselKind::K, 5.0, 0.014607834254360613, 0.01840818237624586, true, -12434985156.531488, 52926335419.859726},
        {TBesselKind::Y, 5.0, 0.014607834254360613, 0.01840818237624586, false, 7191148748.916472, -33342305687.08656},
        {TBesselKind::Y, 5.0, 0.014607834254360613, 0.01840818237624586, true, 7059983729.920725, -32734149144.716652},
        {TBesselKind::H1, 5.0, 0.014607834254360613, 0.01840818237624586, false, 33342305687.08656, 7191148748.916472},
        {TBesselKind::H1, 5.0, 0.014607834254360613, 0.01840818237624586, true, 34065132433.78792, 6827879010.482431},
        {TBesselKind::H2, 5.0, 0.014607834254360613, 0.01840818237624586, false, -33342305687.08656, -7191148748.916472},
        {TBesselKind::H2, 5.0, 0.014607834254360613, 0.01840818237624586, true, -32627529251.698097, -7537388501.655214},
        {TBesselKind::K, 1.0, 7.648421872844884e-41, 6.442176872376909e-41, false, 7.648421872844886e+39, -6.442176872376911e+39},
        {TBesselKind::Y, 1.0, 7.648421872844884e-41, 6.442176872376909e-41, false, -4.869136591661741e+39, 4.101217174044286e+39},
        {TBesselKind::K, 0.0, 7.648421872844884e-41, 6.442176872376909e-41, false, 92.21933523542025, -0.7},
        {TBesselKind::Y, 0.0, 7.648421872844884e-41, 6.442176872376909e-41, false, -58.708652205462904, 0.4456338406573069},
        {TBesselKind::K, 5.0, -0.0207, 3.9e-12, false, -101034074243.21417, -95.17804601200244},
        {TBesselKind::Y, 5.0, -0.0207, 3.9e-12, false, 64323734513.445244, 60.594173255055736},
    };
    ExpectRoundedValues(cases, [](const BesselFastValues::TBesselCase& c) {
        return c.Nu == 1.0 || (c.Nu == 5.0 && std::abs(TComplex{c.Re, c.Im}) < 0.021 && c.Re > 0.0);
    });
}

// The limiting series' finite sum at order 28 beyond the leading sum's reach
// (tests/mathext/bessel_finite_stop_values.py): at |z| = 6 it stops after 26
// of its 28 terms, at 6.6 it sums them all (the terms shrink fast enough for
// a stop, but not below the negligible size), at 6.8 too (a stop not
// allowed there).
TEST(BesselFastPath, FiniteSumStopsEarlyAgreesWithMpmath) {
    const BesselFastValues::TBesselCase cases[] = {
        {TBesselKind::K, 28.0, 3.7296598096239864, 4.699961457764901, false, 236703748494825.34, -98071140450297.28},
        {TBesselKind::K, 28.0, 3.7296598096239864, 4.699961457764901, true, -4208371963962694.0, -9810704822183338.0},
        {TBesselKind::Y, 28.0, 3.7296598096239864, 4.699961457764901, false, -135610312129234.2, -35550550641350.195},
        {TBesselKind::Y, 28.0, 3.7296598096239864, 4.699961457764901, true, -1233460906086.931, -323354571768.7064},
        {TBesselKind::H1, 28.0, 3.7296598096239864, 4.699961457764901, false, 35550550641350.195, -135610312129234.2},
        {TBesselKind::H1, 28.0, 3.7296598096239864, 4.699961457764901, true, 5019090375424945.0, 1.4573106532420436e+16},
        {TBesselKind::H2, 28.0, 3.7296598096239864, 4.699961457764901, false, -35550550641350.195, 135610312129234.2},
        {TBesselKind::H2, 28.0, 3.7296598096239864, 4.699961457764901, true, 953302943139.8429, -846875129242.4576},
        {TBesselKind::K, 28.0, 4.1026257905863845, 5.16995760354139, false, 16149579814684.98, -8028959456814.558},
        {TBesselKind::K, 28.0, 4.1026257905863845, 5.16995760354139, true, -4152907884880.5103, -1091110368931216.2},
        {TBesselKind::Y, 28.0, 4.1026257905863845, 5.16995760354139, false, -9062047699054.047, -3044274349804.646},
        {TBesselKind::Y, 28.0, 4.1026257905863845, 5.16995760354139, true, -51516017838.74301, -17306120748.728207},
        {TBesselKind::H1, 28.0, 4.1026257905863845, 5.16995760354139, false, 3044274349804.646, -9062047699054.047},
        {TBesselKind::H1, 28.0, 4.1026257905863845, 5.16995760354139, true, 1000129114632931.1, 1351890342143639.0},
        {TBesselKind::H2, 28.0, 4.1026257905863845, 5.16995760354139, false, -3044274349804.646, 9062047699054.047},
        {TBesselKind::H2, 28.0, 4.1026257905863845, 5.16995760354139, true, 52142743456.00571, -15314575221.41645},
        {TBesselKind::K, 28.0, 4.226947784240518, 5.326622985466887, false, 6950521285744.67, -3669072199543.6885},
        {TBesselKind::K, 28.0, 4.226947784240518, 5.326622985466887, true, 69014177705536.41, -533996311673707.25},
        {TBesselKind::Y, 28.0, 4.226947784240518, 5.326622985466887, false, -3872302760691.1504, -1405047373048.0298},
        {TBesselKind::Y, 28.0, 4.226947784240518, 5.326622985466887, true, -18821157805.17707, -6829171158.911779},
        {TBesselKind::H1, 28.0, 4.226947784240518, 5.326622985466887, false, 1405047373048.0298, -3872302760691.1504},
        {TBesselKind::H1, 28.0, 4.226947784240518, 5.326622985466887, true, 569769411298124.9, 627416882077992.2},
        {TBesselKind::H2, 28.0, 4.226947784240518, 5.326622985466887, false, -1405047373048.0298, 3872302760691.1504},
        {TBesselKind::H2, 28.0, 4.226947784240518, 5.326622985466887, true, 19833215793.25891, -2741735060.7080073},
    };
    ExpectRoundedValues(cases, [](const BesselFastValues::TBesselCase&) { return true; });
}

// At n = 300, V = 13500 the finite sum's terms fall below the negligible
// size (by k = 218) and grow back to 2^-35 of the sum at the end: there
// (q = |V| / (n - 1) > 1/2) it must not stop; with the stop allowed anyway
// the sum misses 2^-35 of itself, far outside its bound. The exact value
// from tests/mathext/bessel_finite_stop_values.py (rationals, 60 digits).
TEST(BesselFastPath, FiniteSumStopsOnlyWhereItsRestIsBounded) {
    using Detail::TDd;
    const TDd exact{3.391980888961122e+21, -62103.751735215};
    Detail::TSeriesSum sum;
    ASSERT_TRUE(Detail::SumFiniteIntegerOrderSeries(300, {{13500.0, 0.0}, {0.0, 0.0}}, sum));
    EXPECT_LE(std::fabs((sum.Sum.Re - exact).Hi), sum.Error + 0x1p-104 * exact.Hi);
    EXPECT_EQ(sum.Sum.Im.Hi, 0.0);
    EXPECT_LE(sum.Error, 0x1p-84 * exact.Hi);
}

// The first attempt with the quick factors (its value taken where it
// rounds, else the accurate factors): just inside and outside its limit
// beside the positive real axis, both sides of the quick gamma function's
// change at order 31, integer orders past the factorials' products on the
// axes (one part exactly zero), large orders with a normal value but a power
// of two beyond 900 in front, values below the normal range (rounded as
// balls). The fast path serves each of them.
TEST(BesselFastPath, QuickFactorsAgreeWithMpmathAtTheirEdges) {
    ExpectRoundedValues(BesselQuickValues::Cases, [](const BesselFastValues::TBesselCase&) { return true; });
}

// J and I where the series' quick factor in one piece must decline
// (bessel_series_factor_values.py): the real part about 2^-24 of the
// modulus, far below that factor's error, at orders 2.5, 30.5 and 31.5 (on
// either side of its change to Stirling's series), 120.25, and the integer
// orders 30 (separate factors) and 31 (in one piece with 1/31!); at integer
// orders 41 and 100, where the quick sum with its terms past the first in
// doubles must decline; beside that sum's limit on the imaginary axis; beside |z| = 2, below
// which J and I try the series first; and small integer orders (the quick
// sum behind the accurate factors) near the cancellation and on the axes,
// and order 0 off the axes on both sides of |Re z Im z| = 2^-10 (below it
// the accurate sum at once).
// With the factor's bound set to zero the real parts at orders 2.5, 30.5
// and 31 (plain and scaled; 31 an integer order, its factor in one piece
// with 1/31!, 30 below that by repeated squaring) come out one to three
// units off, with the quick sum's bound (SumSmallArgument0F1) set to zero
// those at orders 3, 12 and 41.
TEST(BesselFastPath, SeriesFactorDeclinesWhereItsBoundIsTooWide) {
    ExpectRoundedValues(BesselSeriesFactorValues::Cases, [](const BesselFastValues::TBesselCase&) { return true; });
}

// The quick first attempts of K, Y, H(1) and H(2)
// (bessel_quick_reflected_values.py): at fractional orders every factor
// from (z/2)^nu / Gamma(1 + nu) and the series of order -nu in doubles
// after its first term at small arguments, at integer orders the limiting
// series with the table logarithm and argument (wherever K is not just
// beside its positive axis; the accurate logarithm on the same sums after
// it); both sides of the small-argument sums' limits, of the sine's limit
// near an integer order, of |z| = 2^-200, of K's cancellation limit and of
// where the terms from the series of order nu are left out as their bound
// (at 2^-100 of the value no value can show that bound);
// integer orders 0 to 2 beside the imaginary and negative real axes; K and
// the Hankel functions from the expansion for large arguments (first with
// the quick exponential) both sides of 2^-8 beside the positive real axis of
// their argument.
// With the fractional orders' bound set to zero (QuickReflectedDd's
// Value.Error) seven of the ten points from seeded sweeps listed after the
// edges come out wrong, and the orders just off 3 and the points near
// |z| = 13 (the integer attempt's bound is caught by
// KAndHankelQuickIntegerAttemptAgreesWithMpmath, the quick exponential's by
// LargeArgumentsAgreeWithMpmathInEverySector, that of the Hankel functions
// where they grow at integer orders by IntegerOrdersAgreeWithMpmathNearTheAxes).
TEST(BesselFastPath, QuickReflectedAndIntegerAttemptsAgreeWithMpmath) {
    ExpectRoundedValues(BesselQuickReflectedValues::Cases, [](const BesselFastValues::TBesselCase& c) {
        const double modulus = std::abs(TComplex(c.Re, c.Im));
        return std::fabs(c.Nu - std::nearbyint(c.Nu)) > 1e-3 && modulus >= 0x1p-199 && modulus <= 1.0;
    });
}

// The Airy series at small |z|, where the terms go in doubles as soon as
// they are foreseen below 2^-45 of the sum: on the diagonal at 1e-6, at
// 1e-3 and 0.05, just beside the real axis (the small imaginary part keeps
// its own accuracy).
TEST(BesselFastPath, AirySeriesAtSmallArgumentsAgreesWithMpmath) {
    ExpectAiryValues(BesselQuickReflectedValues::AiryCases);
}

// 0F1(; 1 - nu; w) in doubles after its first term (the quick attempt's
// series of order -nu) is within its bound of mpmath's value at its limit
// |w| = 2^-8 min k |k - nu| and well inside it (orders 0.3 to 12.5, three
// directions), and declines beyond the limit. With its bound set to zero
// (SumSmallArgumentMinus0F1's Out.Error) the values at the limit fail.
TEST(BesselFastPath, MinusOrderSmallSeriesStaysWithinItsBound) {
    for (const auto& c : BesselQuickReflectedValues::MinusSeriesCases) {
        const TDdComplex w{{c.WRe, 0.0}, {c.WIm, 0.0}};
        TSeriesSum sum;
        ASSERT_TRUE(Detail::SumSmallArgumentMinus0F1(c.Nu, w, sum)) << c.Nu << " " << c.WRe << " " << c.WIm;
        const double re = (sum.Sum.Re - TwoSumParts(c.ReHi, c.ReLo)).Hi;
        const double im = (sum.Sum.Im - TwoSumParts(c.ImHi, c.ImLo)).Hi;
        EXPECT_LE(std::hypot(re, im), sum.Error) << c.Nu << " " << c.WRe << " " << c.WIm;
        EXPECT_LT(sum.Error, 0x1p-60) << c.Nu << " " << c.WRe << " " << c.WIm;
        EXPECT_FALSE(Detail::SumSmallArgumentMinus0F1(c.Nu, w * 1100.0, sum)) << c.Nu;
    }
}
