/*
 * Checks the scalar special functions against reference tables and closed forms: IGamma and JGamma
 * (P and Q, real and complex), BetaIncomplete, Erf, Erfc, ErfInv, Binomial and Beta. Each table
 * test walks a const array of anonymous structs and compares by relative error through RelErr. It
 * streams the arguments into the failure message so that a failing row can be identified. The last
 * tests fix exact values at the domain edges, NaN propagation and the exact message raised for an
 * ErfInv argument beyond one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/numerics/Probabilities.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;

namespace {

// Relative error of Got against Want, with exact equality taken first so that Want = 0 or matching
// infinities give 0 instead of 0/0 or inf - inf. Any other Got against Want = 0 gives infinity,
// and a NaN Got gives NaN; EXPECT_LE fails on both.
double RelErr(double Got, double Want) { return Got == Want ? 0 : std::fabs(Got - Want) / std::fabs(Want); }

// References from scipy.special 1.10 (gammainc, gammaincc, betainc, erf, erfc,
// erfinv), embedded.

// P and Q to 1e-13 relative. The last rows are mpmath's (40 digits; scipy
// loses digits there): large shapes, which Temme's uniform expansion serves
// near the peak, and a tiny shape whose small upper tail comes from its own
// series rather than 1 - P.
TEST(ProbabilitiesSpecial, IncompleteGammaAgreesWithScipy) {
    // One row per shape A and argument X, with the expected lower value P and upper value Q, each
    // checked on its own.
    struct {
        double A, X, P, Q;
    } const Cases[] = {{0.5, 0.001, 0.035670591729679894, 0.9643294082703201},
                       {0.5, 2.0, 0.9544997361036415, 0.04550026389635857},
                       {1.0, 0.5, 0.3934693402873665, 0.6065306597126334},
                       {2.5, 1.0, 0.15085496391539038, 0.8491450360846096},
                       {2.5, 3.49, 0.7778680118687105, 0.2221319881312896},
                       {2.5, 3.51, 0.7808428726959785, 0.2191571273040215},
                       {3, 30, 0.9999999999549898, 4.501016648012131e-11},
                       {10, 5, 0.03182805730620481, 0.9681719426937951},
                       {10, 15, 0.9301463393005901, 0.06985366069940986},
                       {100, 90, 0.15822098918643007, 0.84177901081357},
                       {100, 120, 0.9721362601094793, 0.027863739890520652},
                       {0.1, 5, 0.9998560610341533, 0.00014393896584673387},
                       {10000.0, 10100.0, 0.8413487504471796, 0.15865124955282037},
                       {1000000.0, 995000, 2.749580359270071e-07, 0.9999997250419641},
                       {1000000.0, 1001000, 0.8413447863683403, 0.15865521363165971},
                       {50, 60, 0.9155933189063081, 0.08440668109369183},
                       {20, 7, 4.440247653963774e-05, 0.9999555975234604},
                       {0.001, 0.5, 0.9994399333435292, 0.0005600666564707498}};
    for (const auto& C : Cases) {
        EXPECT_LE(RelErr(IGamma(C.A, C.X), C.P), 1e-13) << C.A << " " << C.X;
        // Q is held to the same relative bound as P, which matters where Q is tiny: at (3, 30) Q
        // is 4.5e-11, and forming it as 1 - P in double would keep only about five significant
        // digits.
        EXPECT_LE(RelErr(JGamma(C.A, C.X), C.Q), 1e-13) << C.A << " " << C.X;
    }
}

// Both shapes large, near the mean, where the fraction alone is slow; the
// references are binomial sums in mpmath (I_x(a, b) = P(Bin(a + b - 1, x) >= a)).
TEST(ProbabilitiesSpecial, IncompleteBetaOfLargeShapesNearTheMean) {
    struct {
        double X, A, B, I;
    } const Cases[] = {
        {0.3334, 1000000, 2000000, 0.5968015448901117},
        {0.3331, 1000000, 2000000, 0.19564360269016082},
        {0.50001, 200000, 200000, 0.5050461273270213},
        {0.5, 1e9, 1e9, 0.5},
    };
    // The bound is 1e-12, ten times looser than the table below; the row at x = 0.5 with A = B =
    // 1e9 must come within it of the symmetric value 0.5.
    for (const auto& C : Cases)
        EXPECT_LE(RelErr(BetaIncomplete(C.X, C.A, C.B), C.I), 1e-12) << C.X << " " << C.A;
}

// I_x(a, b) to 1e-13 relative.
TEST(ProbabilitiesSpecial, IncompleteBetaAgreesWithScipy) {
    struct {
        double X, A, B, I;
    } const Cases[] = {{0.1, 2, 3, 0.05230000000000001},    {0.5, 2, 2, 0.5},
                       {0.3, 0.5, 0.5, 0.3690101195655454}, {0.9, 5, 1.5, 0.7761721343162157},
                       {0.999, 30, 40, 0.9999999999999999}, {0.01, 0.2, 8, 0.6431119200698485},
                       {0.6, 200, 150, 0.8601906604801737}, {0.2, 1, 1, 0.2}};
    // Rows with known exact values anchor the table: I_x(1, 1) = x gives 0.2, and I_{1/2}(2, 2) =
    // 1/2 by symmetry.
    for (const auto& C : Cases)
        EXPECT_LE(RelErr(BetaIncomplete(C.X, C.A, C.B), C.I), 1e-13) << C.X << " " << C.A << " " << C.B;
}

// Erf and Erfc to 1e-14 relative, Erfc deep into its tail.
TEST(ProbabilitiesSpecial, ErrorFunctionsAgreeWithScipy) {
    struct {
        double X, Erf, Erfc;
    } const Cases[] = {{-6, -1.0, 2.0},
                       {-2.5, -0.999593047982555, 1.999593047982555},
                       {-0.3, -0.3286267594591274, 1.3286267594591274},
                       {1e-10, 1.1283791670955126e-10, 0.999999999887162},
                       {1e-200, 1.1283791670955125e-200, 1.0},
                       {0.1, 0.1124629160182849, 0.8875370839817152},
                       {0.5, 0.5204998778130465, 0.4795001221869535},
                       {1, 0.8427007929497148, 0.15729920705028516},
                       {2, 0.9953222650189527, 0.004677734981047266},
                       {4, 0.9999999845827421, 1.541725790028002e-08},
                       {6, 1.0, 2.1519736712498913e-17},
                       {9, 1.0, 4.137031746513811e-37},
                       {26, 1.0, 5.663192408856145e-296}};
    // Negative X checks that Erf is odd and that Erfc(-x) = 2 - Erfc(x). At 9 and 26 Erf is
    // already 1.0, so Erfc values like 5.7e-296 can pass only if Erfc is not formed as 1 - Erf.
    for (const auto& C : Cases) {
        EXPECT_LE(RelErr(Erf(C.X), C.Erf), 1e-14) << C.X;
        EXPECT_LE(RelErr(Erfc(C.X), C.Erfc), 1e-14) << C.X;
    }
}

// ErfInv to 1e-14 relative, central range and tails.
TEST(ProbabilitiesSpecial, ErfInvAgreesWithScipy) {
    struct {
        double Y, X;
    } const Cases[] = {{-0.999999999, -4.320005388105362},
                       {-0.8, -0.9061938024368233},
                       {-0.3, -0.2724627147267543},
                       {1e-12, 8.86226925452758e-13},
                       {0.1, 0.08885599049425769},
                       {0.5, 0.4769362762044699},
                       {0.7, 0.7328690779592167},
                       {0.71, 0.7482049711849852},
                       {0.95, 1.3859038243496777},
                       {0.99999, 3.123413274341571},
                       {0.999999999999999, 5.675915739744713}};
    // The smallest row follows the linear term, ErfInv(y) ≈ (sqrt(pi)/2) y, giving 8.86e-13 for
    // 1e-12. The largest lies within about 1e-15 of 1, where the result is about 5.68.
    for (const auto& C : Cases)
        EXPECT_LE(RelErr(ErfInv(C.Y), C.X), 1e-14) << C.Y;
}

// The complex forms against closed forms: P(1, z) = 1 - e^-z and
// P(2, z) = 1 - e^-z (1 + z), on both sides of the series/fraction switch.
TEST(ProbabilitiesSpecial, ComplexIncompleteGammaMatchesClosedForms) {
    const std::complex<double> Zs[] = {{0.5, 0.3}, {1.5, -2}, {4, 1}, {-0.5, 2}, {10, -3}};
    for (const auto& Z : Zs) {
        const TCplx Zc{Z.real(), Z.imag()};
        const std::complex<double> P1 = 1.0 - std::exp(-Z), P2 = 1.0 - std::exp(-Z) * (1.0 + Z);
        const TCplx G1 = IGamma(1, Zc), G2 = IGamma(2, Zc);
        EXPECT_LE(std::abs(std::complex<double>(G1.Re, G1.Im) - P1), 1e-13 * std::abs(P1)) << Z;
        EXPECT_LE(std::abs(std::complex<double>(G2.Re, G2.Im) - P2), 1e-13 * std::abs(P2)) << Z;
        // JGamma is compared only for points with a non-negative real part; the point (-0.5, 2)
        // checks IGamma alone.
        if (Z.real() >= 0) {
            const TCplx Q2 = JGamma(2, Zc);
            // The absolute 1e-16 added to the relative bound keeps the check meaningful should 1 -
            // P2 have a very small magnitude.
            EXPECT_LE(std::abs(std::complex<double>(Q2.Re, Q2.Im) - (1.0 - P2)), 1e-13 * std::abs(1.0 - P2) + 1e-16)
                << Z;
        }
    }
    // At z = 0 the real parts must be exactly 1 for JGamma and 0 for IGamma. On the negative real
    // axis JGamma gives 0, like the real JGamma(2, -1) in DomainEdges.
    EXPECT_EQ(JGamma(2, C_ZERO).Re, 1.0);
    EXPECT_EQ(IGamma(2, C_ZERO).Re, 0.0);
    EXPECT_EQ(JGamma(2, TCplx{-1, 0}).Re, 0.0);
}

TEST(ProbabilitiesSpecial, BinomialAndBeta) {
    EXPECT_EQ(Binomial(5, 2), 10);
    EXPECT_EQ(Binomial(5, 0), 1);
    // Binomial returns 0 when k is negative or exceeds n, rather than raising.
    EXPECT_EQ(Binomial(5, -1), 0);
    EXPECT_EQ(Binomial(6, 3), 20);
    EXPECT_EQ(Binomial(5, 7), 0);
    // C(60, 30) = 118264581564861424 lies above 2^53 but is a multiple of 16, the double spacing
    // there. It is exactly representable, so the exact comparison demands that the computation
    // land on it.
    EXPECT_EQ(Binomial(60, 30), 118264581564861424.0);
    EXPECT_EQ(Beta(1, 1), 1);
    EXPECT_LE(RelErr(Beta(2, 3), 1.0 / 12), 1e-15);
    // Gamma(0) counts as negative (SgnGamma(0) = -1).
    EXPECT_EQ(Beta(0, 1), -1.797693134862315e308);
}

TEST(ProbabilitiesSpecial, DomainEdges) {
    EXPECT_EQ(IGamma(2, 0), 0);
    EXPECT_EQ(JGamma(2, 0), 1);
    // The negative shape and negative argument tried here give 0 rather than raising;
    // BetaIncomplete likewise gives 0 for X = 1.5, outside [0, 1], and for a negative shape.
    EXPECT_EQ(IGamma(-1, 2), 0);
    EXPECT_EQ(JGamma(2, -1), 0);
    EXPECT_EQ(IGamma(2, INF), 1);
    EXPECT_EQ(JGamma(2, INF), 0);
    EXPECT_EQ(BetaIncomplete(0, 2, 3), 0);
    EXPECT_EQ(BetaIncomplete(1, 2, 3), 1);
    EXPECT_EQ(BetaIncomplete(1.5, 2, 3), 0);
    EXPECT_EQ(BetaIncomplete(0.5, -2, 3), 0);
    EXPECT_EQ(Erf(0), 0);
    EXPECT_EQ(Erfc(0), 1);
    // Exact equality requires Erf to be odd bit for bit, not just to within rounding.
    EXPECT_EQ(Erf(-0.7), -Erf(0.7));
    EXPECT_EQ(Erf(INF), 1);
    EXPECT_EQ(ErfInv(0), 0);
    EXPECT_EQ(ErfInv(1), 1.797693134862315e308);
    EXPECT_EQ(ErfInv(-1), -1.797693134862315e308);
    // EXPECT_DOUBLE_EQ allows a difference of up to 4 ulp, so the round trip need not be exact.
    EXPECT_DOUBLE_EQ(ErfInv(Erf(0.5)), 0.5);
    // A NaN argument ends every iteration at once and comes back as NaN.
    EXPECT_TRUE(std::isnan(IGamma(2, NAN)));
    EXPECT_TRUE(std::isnan(JGamma(NAN, 1)));
    EXPECT_TRUE(std::isnan(BetaIncomplete(NAN, 2, 2)));
    EXPECT_TRUE(std::isnan(Erf(NAN)));
    EXPECT_TRUE(std::isnan(ErfInv(NAN)));
}

TEST(ProbabilitiesSpecial, ErfInvRaisesBeyondOne) {
    // The raised message is compared as an exact string, so rewording it in ErfInv breaks this
    // test.
    EXPECT_EQ(KelruneTest::RaisedMessage([] { (void)ErfInv(1.5); }), "abs(y) > 0");
}

} // namespace
