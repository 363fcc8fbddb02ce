// J, Y, H(1) and H(2) at large orders on and beside the positive real axis
// near the turning point: Y by the recurrence in the order upward from two
// orders where the fast paths give it, J by the recurrence downward from
// above the turning point (detail/BesselTurning.h), H(1), H(2) as J +- iY.
#include <gtest/gtest.h>

#include <acb.h>

#include <array>
#include <cmath>
#include <complex>
#include <sstream>
#include <string>

#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/native/mathext/detail/BesselTurning.h"
#include "kelrune/tests/mathext/BesselTurningJValues.h"
#include "kelrune/tests/mathext/BesselTurningValues.h"
#include "kelrune/tests/mathext/BesselCall.h"
#include "kelrune/tests/mathext/ExpectRounded.h"

namespace {

using namespace Kelrune::Native;
using BesselTurningValues::TBesselCase;
using Detail::TBesselKind;
using Testing::BesselCaseValue;
using Testing::DescribeBesselCase;

// Where the path must serve: Y from x = 30 wherever the recurrence has at
// least two orders to go from its start at 0.55 x (above that K's uniform
// expansion serves Y itself), on the axis and beside it from 1e-6 x (the
// small imaginary part needs more than the recurrence's 2^-80 below) up to
// 2^-8 x; H(1), H(2) on the axis below the turning point where J's own
// expansion serves (nu (1 - x^2/nu^2)^(3/2) >= 60) and, unscaled, where J is
// not below 2^-290 of Y (nearer 2^-300 the ball path decides); beside the
// axis from 1e-3 x below x = 0.3 nu and from the order 100 below x = 0.6 nu,
// where J's bound is negligible beside y Y'.
bool ShouldServe(const TBesselCase& c) {
    const double x = c.Re, t = x / c.Nu, offset = std::fabs(c.Im) / x;
    const bool beside = c.Im != 0.0;
    if (x < 30.0 || offset > 0x1p-8 || (beside && offset < 0.99e-6))
        return false;
    if (c.Kind == TBesselKind::Y)
        return c.Nu >= 0.55 * x + 2.0;
    if (beside)
        return offset >= 0.99e-3 && (t < 0.3 || (c.Nu >= 100.0 && t < 0.6));
    const bool jServes = t < 1.0 && c.Nu * std::pow(1.0 - t * t, 1.5) >= 60.0;
    return jServes && (c.Scaled || std::fabs(c.ExpectedRe) >= std::ldexp(std::fabs(c.ExpectedIm), -290));
}

// The path, where it serves, and the routine round each case as mpmath
// does; the path serves where Serves says it must.
template <typename TCases, typename TServes>
void ExpectPathAndRoutineRounded(const TCases& Cases, TServes Serves) {
    for (const auto& c : Cases) {
        const std::string where = DescribeBesselCase(c);
        const TComplex expected{c.ExpectedRe, c.ExpectedIm};
        Detail::TRoundedValue path;
        const bool served = Detail::TurningBessel(c.Kind, {c.Re, c.Im}, c.Nu, c.Scaled, path);
        if (served) {
            ExpectCorrectlyRounded(path.Value, expected, where.c_str());
            EXPECT_EQ(path.Ierr, 0) << where;
        }
        if (Serves(c)) {
            EXPECT_TRUE(served) << where;
        }
        ExpectCorrectlyRounded(BesselCaseValue(c), expected, where.c_str());
    }
}

// Both sides of the turning point (x/nu from 0.3 to 1.85), of x = 30 and
// 36.4 (the recurrence's start from K's expansion for large arguments or
// from its uniform expansion), of the fractions of x where the uniform
// expansion serves Y itself and of |Im z| = 2^-8 x; either sign of the zero
// imaginary part and of the offset beside the axis.
TEST(BesselTurningPath, YAndHankelNearTheTurningPointAgreeWithMpmath) {
    ExpectPathAndRoutineRounded(BesselTurningValues::Cases, ShouldServe);
}

// Where J's recurrence downward must serve: from x = 30 near and above the
// turning point (x >= 0.9 nu) up to the x whose starting order would lie
// more than 320 orders above nu (x_top of the generator) and where Y's run
// upward can start (from K's expansion for large arguments, nu - 2 >=
// sqrt(4x)), on the axis and beside it up to 2^-8 x; the Hankel functions
// there too, beside the axis where Y's orders nu + k reach x/2 within the
// 47 terms of the sum (their rest bounded by Y's growth).
bool ShouldServeWithJ(const TBesselCase& c) {
    constexpr std::array<std::array<double, 2>, 4> xTop{
        {{20.0, 280.4022144708049}, {37.5, 296.79651086356665}, {120.25, 374.77818087193367}, {200.0, 450.49359358517603}}};
    double top = 0.0;
    for (const auto& [nu, x] : xTop)
        top = nu == c.Nu ? x : top;
    const double x = c.Re;
    const bool hankelBeside = c.Kind != TBesselKind::J && c.Im != 0.0;
    return x >= 30.0 && x >= 0.9 * c.Nu && x < top && (c.Nu - 2.0) * (c.Nu - 2.0) >= 4.0 * x &&
           std::fabs(c.Im) <= 0x1p-8 * x && !(hankelBeside && x > 2.0 * (c.Nu + 47.0));
}

// Both sides of x = 30, of x_top, of x_55 (below it the Hankel functions
// bound J instead of computing it) and of |Im z| = 2^-8 x, at offsets from
// 1e-10 x; orders just below a power of two.
TEST(BesselTurningPath, JAndHankelFromTheRecurrenceDownwardAgreeWithMpmath) {
    ExpectPathAndRoutineRounded(BesselTurningJValues::Cases, ShouldServeWithJ);
}

// Ball holds the exact value Decimal and is narrow enough to round.
void ExpectBallHolds(acb_srcptr Ball, const char* Decimal, const std::string& Where) {
    Detail::TRealBall exact, width;
    ASSERT_EQ(arb_set_str(exact, Decimal, 200), 0) << Where;
    EXPECT_TRUE(arb_contains(acb_realref(Ball), exact)) << Where;
    EXPECT_TRUE(arb_is_zero(acb_imagref(Ball))) << Where;
    arb_get_rad_arb(width, acb_realref(Ball));
    arb_mul_2exp_si(exact, exact, -56);
    arb_abs(exact, exact);
    EXPECT_TRUE(arb_lt(width, exact)) << Where;
}

// The downward recurrence's ball holds J (mpmath to 50 digits) and is narrow
// enough to round. With the bound set to zero (JDownward's JError) the balls
// have no radius and none of them holds the exact value.
TEST(BesselTurningPath, DownwardRecurrenceBallHoldsJ) {
    for (const auto& c : BesselTurningJValues::DecimalCases) {
        const std::string where = "nu " + std::to_string(c.Nu) + " x " + std::to_string(c.X);
        Detail::TBall j;
        ASSERT_TRUE(Detail::JByRecurrence(c.X, c.Nu, j)) << where;
        ExpectBallHolds(j, c.J, where);
    }
}

// The recurrence's ball holds Y (mpmath to 50 digits) and is narrow enough
// to round. With the bound set to zero (Recur's Error) the balls have no
// radius and none of them holds the exact value.
TEST(BesselTurningPath, RecurrenceBallHoldsY) {
    for (const auto& c : BesselTurningValues::DecimalCases) {
        const std::string where = "nu " + std::to_string(c.Nu) + " x " + std::to_string(c.X);
        Detail::TBall y;
        ASSERT_TRUE(Detail::YByRecurrence(c.X, c.Nu, y)) << where;
        ExpectBallHolds(y, c.Y, where);
    }
}

} // namespace
