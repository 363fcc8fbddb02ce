// Complete elliptic integrals, Jacobi elliptic functions and associated
// Legendre functions against scipy.special (ellipk, ellipe, ellipj, lpmv;
// scipy's parameter convention m = k^2), their edge cases and messages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kelrune/core/numerics/Specialfuncs.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"

namespace {

using namespace Kelrune;
using KelruneTest::RaisedMessage;

const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

struct TCompleteCase {
    double M, K, E;
};

const TCompleteCase Complete[] = {
    {0.0, 1.5707963267948966, 1.5707963267948966},
    {0.1, 1.6124413487202192, 1.5307576368977633},
    {0.5, 1.8540746773013719, 1.3506438810476755},
    {0.9, 2.5780921133481733, 1.1047747327040733},
    {0.99, 3.6956373629898747, 1.015993545025224},
    {0.999999, 8.294051463601061, 1.0000038970261722},
    {0.9999999999990905, 15.249237972322035, 1.000000000006707},
};

TEST(SpecialfuncsElliptic, CompleteIntegralsAgainstScipy) {
    for (const TCompleteCase& c : Complete) {
        // Printing m on failure names the table row, since the loop itself gives no index.
        SCOPED_TRACE(c.M);
        double e = 0.0;
        // The two-argument tolerance overload returns K and writes E into e; K must match within
        // about two ulps.
        EXPECT_NEAR(EllipComplete(c.M, EllipDefaultTol, e), c.K, 4e-16 * c.K);
        // E = (1 - s/2) K loses a few digits to cancellation as m -> 1.
        EXPECT_NEAR(e, c.E, 1e-12 * c.E);
        // The one-argument overload must give exactly the same K as an explicit EllipDefaultTol,
        // so it cannot use a different tolerance.
        EXPECT_EQ(EllipComplete(c.M), EllipComplete(c.M, EllipDefaultTol, e));
    }
}

TEST(SpecialfuncsElliptic, CompleteEdgesAndRange) {
    double e = 0.0;
    // At m = 0 both K and E equal pi/2 exactly, so the check is bitwise.
    EXPECT_EQ(EllipComplete(0.0, EllipDefaultTol, e), PI / 2);
    EXPECT_EQ(e, PI / 2);
    // At m = 1, K diverges to infinity while E is exactly 1.
    EXPECT_EQ(EllipComplete(1.0, EllipDefaultTol, e), Inf);
    EXPECT_EQ(e, 1.0);
    // NaN must raise the same message as values outside [0, 1], so the range test has to fail for
    // NaN as well as for out-of-range numbers.
    for (double m : {1.5, -0.1, NaN})
        EXPECT_EQ(RaisedMessage([&] { EllipComplete(m); }), "EllipComplete: (m < 0) or (1 < m)");
}

// A tolerance that is not positive would never be met: the default is used.
// A tolerance below what rounding reaches still ends.
TEST(SpecialfuncsElliptic, UnusableTolerancesEnd) {
    double e = 0.0, eDefault = 0.0;
    const double k = EllipComplete(0.7, EllipDefaultTol, eDefault);
    for (double tol : {0.0, -1.0, NaN}) {
        // Zero, negative and NaN tolerances must give bitwise the same K and E as the default,
        // which shows they are replaced by it.
        EXPECT_EQ(EllipComplete(0.7, tol, e), k);
        EXPECT_EQ(e, eDefault);
    }
    // A tolerance of 1e-300 can never be reached, yet the call must end and still agree with the
    // default to about two ulps.
    EXPECT_NEAR(EllipComplete(0.7, 1e-300, e), k, 4e-16 * k);
    double sn = 0, cn = 0, dn = 0, sn0 = 0, cn0 = 0, dn0 = 0;
    // The Jacobi functions get the same treatment; only closeness is required for them, and 1e-300
    // is among the tolerances tried.
    EllipJacoby(0.8, 0.7, EllipDefaultTol, sn0, cn0, dn0);
    for (double tol : {0.0, -1.0, NaN, 1e-300}) {
        EllipJacoby(0.8, 0.7, tol, sn, cn, dn);
        EXPECT_NEAR(sn, sn0, 1e-15);
        EXPECT_NEAR(cn, cn0, 1e-15);
        EXPECT_NEAR(dn, dn0, 1e-15);
    }
}

struct TJacobiCase {
    double U, M, Sn, Cn, Dn;
};

// The cases include negative u, u far beyond one period (25 at m = 0.3), and both limits m = 0 and
// m = 1.
const TJacobiCase Jacobi[] = {
    {0.3, 0.0, 0.29552020666133955, 0.955336489125606, 1.0},
    {0.7, 0.2, 0.6362806256364313, 0.771457688690515, 0.9586602073143238},
    {1.5, 0.5, 0.9681760156756913, 0.25027025926055135, 0.7289153595138275},
    {-2.0, 0.8, -0.9932748774948722, 0.11578004032451665, 0.4590468540247687},
    {10.0, 0.99, -0.9914207448606821, -0.13070924473766324, 0.1640550444006265},
    {3.0, 0.999999, 0.9950549950479006, 0.09932550946369463, 0.09933049362942727},
    {1.2, 1.0, 0.8336546070121552, 0.5522861542782048, 0.5522861542782048},
    {25.0, 0.3, -0.8216062220551579, -0.5700554498294447, 0.8930223764072605},
};

TEST(SpecialfuncsElliptic, JacobiFunctionsAgainstScipy) {
    for (const TJacobiCase& c : Jacobi) {
        SCOPED_TRACE(testing::Message() << "u=" << c.U << " m=" << c.M);
        double sn = 0, cn = 0, dn = 0;
        EllipJacoby(c.U, c.M, EllipDefaultTol, sn, cn, dn);
        // Absolute tolerances are enough here because sn and cn lie in [-1, 1].
        EXPECT_NEAR(sn, c.Sn, 1e-13);
        EXPECT_NEAR(cn, c.Cn, 1e-13);
        // dn = sqrt(1 - m sn^2) cancels near m = 1.
        EXPECT_NEAR(dn, c.Dn, 1e-12);
    }
}

// dn relative to mpmath (50 digits), where it is small: near m = 1 and sn
// near 1, sqrt(1 - m sn^2) would cancel away seven digits.
TEST(SpecialfuncsElliptic, JacobiDnIsRelativelyAccurateNearMOne) {
    struct TDnCase {
        double U, M, Dn;
    };
    const TDnCase Cases[] = {
        {-12.496869037552578, 0.9999999999065858, 1.0600196949046788e-5},
        {0.7, 0.2, 0.95866020731432382},
        {-2.0, 0.8, 0.45904685402476869},
        {10.0, 0.99, 0.16405504440062638},
        {2.5, 0.9999, 0.1632305134852564},
        {3.0, 0.999999, 0.099330493629427574},
        {7.5, 0.99999999, 0.0011084284735768759},
        {20.0, 0.999999999999, 6.0648430091342845e-5},
        {-4.0, 0.9999999999990905, 0.036618993479920662},
        {1.0, 1e-20, 1.0},
    };
    for (const TDnCase& c : Cases) {
        SCOPED_TRACE(testing::Message() << "u=" << c.U << " m=" << c.M);
        double sn = 0, cn = 0, dn = 0;
        EllipJacoby(c.U, c.M, EllipDefaultTol, sn, cn, dn);
        // The ratio is checked because dn falls to about 1e-5 here, and an absolute bound of 1e-10
        // would hide an error of several digits.
        EXPECT_NEAR(dn / c.Dn, 1.0, 1e-10);
    }
}

TEST(SpecialfuncsElliptic, JacobiEdgesAndRange) {
    double sn = 0, cn = 0, dn = 0;
    EllipJacoby(0.9, 0.0, EllipDefaultTol, sn, cn, dn);
    // Bitwise equality with sin and cos means that m = 0 must give exactly the circular functions.
    EXPECT_EQ(sn, std::sin(0.9));
    EXPECT_EQ(cn, std::cos(0.9));
    EXPECT_EQ(dn, 1.0);
    EllipJacoby(0.9, 1.0, EllipDefaultTol, sn, cn, dn);
    // At m = 1, sn must equal tanh exactly, while cn only has to be within a few ulps of sech; dn
    // must be bitwise equal to cn.
    EXPECT_EQ(sn, std::tanh(0.9));
    EXPECT_DOUBLE_EQ(cn, 1.0 / std::cosh(0.9));
    EXPECT_EQ(dn, cn);
    // Values just above 1 and a tiny negative value are rejected just as NaN is.
    for (double m : {1.0000001, -1e-300, NaN})
        EXPECT_EQ(RaisedMessage([&] { EllipJacoby(0.5, m, EllipDefaultTol, sn, cn, dn); }),
                  "EllipJacoby: (m < 0) or (1 < m)");
}

struct TLegendreCase {
    int32_t N, M;
    double X, Expected;
};

// scipy.special.lpmv(m, n, x), Condon-Shortley phase included.
const TLegendreCase Legendre[] = {
    {0, 0, 0.3, 1.0},
    {1, 0, 0.3, 0.30000000000000004},
    {2, 0, 0.5, -0.125},
    {5, 0, -0.7, 0.3651987499999999},
    {10, 0, 0.9, -0.26314561785585927},
    {1, 1, 0.0, -1.0},
    {1, 1, 0.6, -0.8},
    {3, 2, 0.25, 3.5156250000000004},
    {7, 3, -0.4, 118.19932807574054},
    {20, 5, 0.1, 563861.7677149648},
    {40, 0, 0.99, 0.07050737294097971},
    {6, 6, 0.8, 484.98911999999933},
    {4, 0, 1.0, 1.0},
    {3, 1, -1.0, 0.0},
};

TEST(SpecialfuncsLegendre, AgainstScipy) {
    for (const TLegendreCase& c : Legendre) {
        SCOPED_TRACE(testing::Message() << "n=" << c.N << " m=" << c.M << " x=" << c.X);
        // The tolerance is absolute for values below 1 and relative above, so large results such
        // as 563861 keep 14 digits.
        EXPECT_NEAR(LegendreP(c.N, c.M, c.X), c.Expected, 1e-14 * std::max(1.0, std::fabs(c.Expected)));
    }
    // The overload without m gives the plain Legendre polynomial, which is order 0.
    EXPECT_EQ(LegendreP(2, 0.5), -0.125);
    EXPECT_EQ(LegendreP(1, 1, 0.0), -1.0);
}

TEST(SpecialfuncsLegendre, OutsideTheDomainIsNaN) {
    // Out-of-domain scalar arguments return NaN rather than raising: m > n, negative m, |x| > 1,
    // and NaN x.
    EXPECT_TRUE(std::isnan(LegendreP(1, 2, 0.5)));
    EXPECT_TRUE(std::isnan(LegendreP(3, -1, 0.5)));
    EXPECT_TRUE(std::isnan(LegendreP(3, 1, 1.0000001)));
    EXPECT_TRUE(std::isnan(LegendreP(3, NaN)));
}

TEST(SpecialfuncsLegendre, VectorFormHoldsEveryDegree) {
    TVec res;
    // The vector form holds degrees 0 through n, so its length is n + 1, and each entry must match
    // the scalar call exactly.
    LegendreP(12, -0.35, res);
    ASSERT_EQ(res.Length(), 13);
    for (int32_t i = 0; i <= 12; ++i)
        EXPECT_EQ(res.Values()[i], LegendreP(i, -0.35)) << i;
    // A later call with n = 0 shrinks the result to one element.
    LegendreP(0, 0.2, res);
    ASSERT_EQ(res.Length(), 1);
    EXPECT_EQ(res.Values()[0], 1.0);
}

TEST(SpecialfuncsLegendre, VectorFormChecks) {
    TVec res;
    // Unlike the scalar form, the vector form raises for negative n.
    EXPECT_EQ(RaisedMessage([&] { LegendreP(-1, 0.5, res); }), "n < 0");
    // A result vector flagged as complex is refused before any values are written.
    res.SetComplex(true);
    EXPECT_EQ(RaisedMessage([&] { LegendreP(3, 0.5, res); }), "Result = Complex");
}

} // namespace
