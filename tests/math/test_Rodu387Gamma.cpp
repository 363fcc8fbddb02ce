/*
 * Checks the gamma-family routines of Rodu387.h against independent references. Real Gamma and
 * LnGamma are compared with the C library's tgamma and lgamma. Complex LnGamma, complex Gamma and
 * the BesselI0/BesselJ0 series are compared with fixed tables. Fact is compared with exact 64-bit
 * products. Each TEST stands alone: the two helpers in the anonymous namespace turn a result into
 * a relative error, and exact comparisons are kept for integer values, poles, overflow and NaN
 * propagation. The edge-case tests fix the sign of each pole's infinity, saturation to INF and
 * conjugate symmetry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>

#include "kelrune/core/math/Rodu387.h"

using namespace Kelrune;

namespace {

// Relative error against a real reference. A zero Want would divide by zero, so every caller here
// passes a reference that is finite and nonzero.
double RelErr(double Got, double Want) { return std::fabs(Got - Want) / std::fabs(Want); }

// Complex relative error: the modulus of the difference over the modulus of the reference.
// std::hypot keeps the denominator from overflowing when a part is large, as in the cases near
// 2e6. A zero reference would give INF or NaN, so only nonzero references are passed.
double CRelErr(const TCplx& Got, double WantRe, double WantIm) {
    return std::abs(std::complex<double>(Got.Re - WantRe, Got.Im - WantIm)) / std::hypot(WantRe, WantIm);
}

TEST(Rodu387Gamma, RealGammaAgreesWithTgamma) {
    // Every branch: the small-argument series, the rational approximation
    // after recurrence up or down, and Stirling with and without reflection.
    const double xs[] = {1e-10, -1e-10, 0.01,  -0.01,  0.03125, 0.04,   0.5,    1.5,   2.5,  3.7,
                         7.3,   12.9,   13.5,  20.2,   100.7,   170.5,  171.5,  -0.5,  -1.5, -2.7,
                         -12.5, -12.9,  -13.5, -20.25, -100.3,  -170.6, 1200.0, 1e-300};
    // Each argument is checked either exactly or by a relative bound, depending on what tgamma
    // returns for it.
    for (double x : xs) {
        const double want = std::tgamma(x);
        // Where tgamma overflows, as for 1200.0, the relative error against INF would be NaN and
        // fail EXPECT_LT. So Gamma must give the same infinity exactly instead.
        if (std::isinf(want))
            EXPECT_EQ(Gamma(x), want) << x;
        else
            EXPECT_LT(RelErr(Gamma(x), want), 2e-14) << x << " got " << Gamma(x) << " want " << want;
    }
}

TEST(Rodu387Gamma, RealGammaEdgeCases) {
    // 5 is an integer argument, so the result must be exactly 4! = 24 with no rounding.
    EXPECT_EQ(Gamma(5.0), 24.0);
    EXPECT_NEAR(Gamma(0.5), SQRTPI, 1e-15);
    EXPECT_NEAR(Gamma(-0.5), -2.0 * SQRTPI, 1e-15);
    // The sign rule would give -INF at 0; the pole at 0 is +INF.
    EXPECT_EQ(Gamma(0.0), INF);
    // Negative zero must give +INF as well, so the pole at zero ignores the sign of the zero.
    EXPECT_EQ(Gamma(-0.0), INF);
    // At the negative-integer poles the infinities alternate in sign: -2 gives -INF and -3 gives
    // +INF.
    EXPECT_EQ(Gamma(-2.0), -INF);
    EXPECT_EQ(Gamma(-3.0), INF);
    // 172 is past the largest argument whose gamma fits in a double, so the result saturates to
    // INF rather than turning into NaN.
    EXPECT_EQ(Gamma(172.0), INF);
    EXPECT_EQ(Gamma(INF), INF);
    // -INF has no limit through the alternating poles, so the result is NaN, while +INF gives INF
    // above.
    EXPECT_TRUE(std::isnan(Gamma(-INF)));
    EXPECT_TRUE(std::isnan(Gamma(NaNValue())));
}

TEST(Rodu387Gamma, SignOfGamma) {
    EXPECT_EQ(SgnGamma(3.0), 1);
    EXPECT_EQ(SgnGamma(-0.5), -1);
    EXPECT_EQ(SgnGamma(-1.5), 1);
    // Stepping by 0.5 from -30.25 visits -30.25, -29.75, ..., -0.25. No step lands on an integer
    // pole, so tgamma there is finite and nonzero and its sign is a valid reference. 0.5 is exact
    // in binary, so the loop does not drift.
    for (double x = -30.25; x < 0; x += 0.5)
        EXPECT_EQ(SgnGamma(x), std::tgamma(x) > 0 ? 1 : -1) << x;
}

TEST(Rodu387Gamma, RealLnGammaAgreesWithLgamma) {
    const double xs[] = {1e-8, 0.02,  -0.02, 0.3,  0.9,   1.5,  2.5,  2.99, 3.5,   12.5,  13.0,  20.5,      33.9,
                         34.5, 200.0, 1e5,   1e12, 1e300, -0.3, -1.5, -2.5, -12.7, -33.5, -34.5, -1e5 - 0.5};
    for (double x : xs) {
        const double want = std::lgamma(x);
        // Near the zeros of ln Gamma the reference itself is small, so the relative bound gets an
        // absolute allowance of 1e-15. For want = 1e-3 the bound is 1e-15 / 1e-3 + 2e-14 =
        // 1.02e-12. Away from the zeros it is a flat 2e-14.
        const double tol = std::fabs(want) < 0.1 ? 1e-15 / std::fabs(want) + 2e-14 : 2e-14;
        EXPECT_LT(RelErr(LnGamma(x), want), tol) << x << " got " << LnGamma(x) << " want " << want;
    }
}

TEST(Rodu387Gamma, RealLnGammaEdgeCases) {
    // ln Gamma is exactly zero at 1 and 2, and the function must return that zero bit for bit.
    EXPECT_EQ(LnGamma(1.0), 0.0);
    EXPECT_EQ(LnGamma(2.0), 0.0);
    // ln |Gamma| at the poles is +INF.
    EXPECT_EQ(LnGamma(0.0), INF);
    EXPECT_EQ(LnGamma(-3.0), INF);
    // Unlike Gamma(-INF), which is NaN, ln |Gamma| at -INF is +INF.
    EXPECT_EQ(LnGamma(-INF), INF);
    // The argument is finite, but x ln x for 3e305 is about 2e308, past the largest double, so the
    // result overflows to INF.
    EXPECT_EQ(LnGamma(3e305), INF);
    EXPECT_EQ(LnGamma(INF), INF);
    // Must return, not loop.
    EXPECT_TRUE(std::isnan(LnGamma(NaNValue())));
}

TEST(Rodu387Gamma, Factorials) {
    // exact holds n! as a 64-bit integer. 20! is about 2.4e18, below 2^63, so every product up to
    // n = 20 is exact, and its conversion to double is the reference.
    uint64_t exact = 1;
    for (int n = 0; n <= 20; ++n) {
        if (n > 0)
            exact *= uint64_t(n);
        EXPECT_EQ(Fact(n), double(exact)) << n;
    }
    // Up to 30, Fact agrees exactly with the FactorialTable entry. From 31 on it agrees exactly
    // with Gamma(n + 1), as the next lines check.
    EXPECT_EQ(Fact(30), FactorialTable()[30]);
    EXPECT_EQ(Fact(30), 2.6525285981219103e+32);
    EXPECT_EQ(Fact(31), Gamma(32.0));
    EXPECT_LT(RelErr(Fact(31), 8.2228386541779224e+33), 1e-15);
    EXPECT_TRUE(std::isfinite(Fact(170)));
    // 170! is the largest factorial that fits in a double. It is checked by relative error because
    // it goes through Gamma rather than the table.
    EXPECT_LT(RelErr(Fact(170), 7.257415615307994e+306), 2e-14);
    // 171! overflows a double, so the result is INF.
    EXPECT_EQ(Fact(171), INF);
    // A negative argument gives NaN with the sign bit set, and both properties are checked.
    EXPECT_TRUE(std::isnan(Fact(-1)));
    EXPECT_TRUE(std::signbit(Fact(-1)));
}

// One reference point: the argument X + iY and the expected value Re + iIm.
struct ComplexValue {
    double X, Y, Re, Im;
};

TEST(Rodu387Gamma, ComplexLnGammaAgreesWithScipyLoggamma) {
    // scipy.special.loggamma, the branch continuous off the negative axis.
    const ComplexValue cases[] = {
        {1.0, 1.0, -0.6509231993018592, -0.30164032046753286},
        {0.5, 10.0, -14.789024734744295, 13.03002003491109},
        {20.0, -3.0, 39.11006613871385, -8.923315610411363},
        {-50.3, 0.7, -150.01552973398034, -156.85499822161196},
        {-3.5, 0.01, -1.309487647817694, -12.552481894836125},
        {2.5, 0.0, 0.28468287047291785, 0.0},
        {-2.5, 0.001, -0.0562484861128818, -9.4236748041107},
        {0.001, 0.001, 6.560604473837553, -0.7859737349296534},
        {100.0, 100.0, 315.0780445994933, 473.3210782188803},
        // Far left, beyond the recurrence: the reflection formula.
        {-199999.7, 0.7, -2241218.2543568695, -628310.60313262},
        {-200000.7, 2.0, -2241234.5406344533, -628297.8884685352},
        {-150000.2, 3000.0, -1647160.7899984038, -435485.7114599801},
    };
    // Each table row is checked twice, as given and at the conjugate argument.
    for (const ComplexValue& c : cases) {
        const TCplx g = LnGamma(TCplx{c.X, c.Y});
        EXPECT_LT(CRelErr(g, c.Re, c.Im), 1e-13) << c.X << " " << c.Y << " got " << g.Re << " " << g.Im;
        // Conjugating the argument must conjugate the result, so only one sign of Y needs listing.
        // This also covers the branch choice on both sides of the negative real axis.
        const TCplx h = LnGamma(TCplx{c.X, -c.Y});
        EXPECT_LT(CRelErr(h, c.Re, -c.Im), 1e-13) << c.X << " " << -c.Y;
    }
}

TEST(Rodu387Gamma, ComplexLnGammaEdgeCases) {
    // Real-axis poles, including zero and -INF, give INF in both parts, not just in the real part.
    for (const TCplx& pole : {C_ZERO, TCplx{-2.0, 0.0}, TCplx{-1e6, 0.0}, TCplx{-INF, 0.0}}) {
        const TCplx g = LnGamma(pole);
        EXPECT_EQ(g.Re, INF);
        EXPECT_EQ(g.Im, INF);
    }
    // The conjugate symmetry must hold bit for bit, not only within a tolerance.
    const TCplx a = LnGamma(TCplx{1.0, 1.0}), b = LnGamma(TCplx{1.0, -1.0});
    EXPECT_EQ(a.Re, b.Re);
    EXPECT_EQ(a.Im, -b.Im);
    // On the axis between the poles the real part is ln |Gamma|.
    EXPECT_NEAR(LnGamma(TCplx{-2.5, 0.0}).Re, std::lgamma(-2.5), 1e-15);
    // The absolute bound of 1e-8 is against a result of about 2.2e6 in size, a relative error near
    // 5e-15.
    EXPECT_NEAR(LnGamma(TCplx{-2e5 - 0.5, 0.0}).Re, std::lgamma(-2e5 - 0.5), 1e-8);
    // A very negative or NaN real part gives a value (no deep recursion: how
    // promptly is bench_scalar's "Kelrune::LnGamma far left or NaN").
    for (const TCplx& z :
         {TCplx{-1e300, 1.0}, TCplx{-1e15 + 0.5, 0.0}, TCplx{NaNValue(), 1.0}, TCplx{1.0, NaNValue()}}) {
        // Only termination and the kind of value are checked: a NaN or finite real part passes,
        // and an infinite one fails.
        const TCplx g = LnGamma(z);
        EXPECT_TRUE(std::isnan(g.Re) || std::isfinite(g.Re)) << z.Re;
    }
    // A NaN real part with a finite imaginary part must carry NaN through rather than yield a
    // number.
    EXPECT_TRUE(std::isnan(LnGamma(TCplx{NaNValue(), 1.0}).Re));
}

TEST(Rodu387Gamma, ComplexGamma) {
    // scipy.special.gamma.
    const ComplexValue cases[] = {
        {0.5, 0.5, 0.8181639995417477, -0.7633138287139823},
        {3.0, 4.0, 0.005225538471369681, -0.17254707929430074},
        {-2.5, 0.5, -0.3338752035224321, -0.20645730796360878},
        {10.0, -2.0, -56872.83602709766, 288950.4411249285},
        {0.1, 0.0, 9.513507698668741, 0.0},
    };
    for (const ComplexValue& c : cases)
        EXPECT_LT(CRelErr(Gamma(TCplx{c.X, c.Y}), c.Re, c.Im), 1e-13) << c.X << " " << c.Y;
    // A real integer argument on the complex path gives 4! = 24 within 1e-14.
    EXPECT_LT(CRelErr(Gamma(TCplx{5.0, 0.0}), 24.0, 0.0), 1e-14);
    // Gamma(200) overflows, and both parts are set to INF, including the imaginary part that would
    // be zero mathematically.
    const TCplx big = Gamma(TCplx{200.0, 0.0});
    EXPECT_EQ(big.Re, INF);
    EXPECT_EQ(big.Im, INF);
    // Far to the left the magnitude underflows, and both parts come out as exact zeros rather than
    // NaN.
    const TCplx tiny = Gamma(TCplx{-300.5, 0.5});
    EXPECT_EQ(tiny.Re, 0.0);
    EXPECT_EQ(tiny.Im, 0.0);
    // A NaN argument is not a zero result.
    EXPECT_TRUE(std::isnan(Gamma(CNAN).Re));
    EXPECT_TRUE(std::isnan(Gamma(TCplx{1.0, NaNValue()}).Im));
}

// The argument X + iY with the expected I0 and J0 at it. A NaN real reference marks a function
// that this row does not check.
struct BesselValue {
    double X, Y, I0Re, I0Im, J0Re, J0Im;
};

TEST(Rodu387Gamma, BesselSeriesAgreeWithScipy) {
    // scipy.special.iv(0, z) and jv(0, z).
    const BesselValue cases[] = {
        {1.0, 0.0, 1.2660658777520082, 0.0, 0.7651976865579666, 0.0},
        {0.5, 0.5, 0.9960941738478932, 0.12494574864703525, 0.9960941738478932, -0.12494574864703525},
        {3.0, -2.0, -0.4695171920440706, -4.31378840946892, -1.2492348796074222, 0.9479837920577351},
        {-7.0, 1.0, 100.7611139090686, -134.01096585487932, 0.4626020898444882, 0.00232394191578264},
        {10.0, 0.0, 2815.7166284662553, 0.0, -0.24593576445134824, 0.0},
        // Past the 36 terms of a fixed cut-off.
        {50.0, 0.0, 2.9325537838493365e+20, 0.0, NAN, 0.0},
        {0.0, 50.0, NAN, 0.0, 2.9325537838493365e+20, 0.0},
        {100.0, 0.0, 1.0737517071310738e+42, 0.0, NAN, 0.0},
    };
    for (const BesselValue& c : cases) {
        const TCplx z{c.X, c.Y};
        // NAN in a reference field skips that function for this argument, so one row can cover I0
        // alone or J0 alone.
        if (!std::isnan(c.I0Re)) {
            EXPECT_LT(CRelErr(BesselI0(z), c.I0Re, c.I0Im), 1e-14) << c.X << " " << c.Y;
        }
        if (!std::isnan(c.J0Re)) {
            EXPECT_LT(CRelErr(BesselJ0(z), c.J0Re, c.J0Im), 1e-14) << c.X << " " << c.Y;
        }
    }
    // Where the terms cancel, the absolute error grows like 1e-21 e^|z|.
    EXPECT_NEAR(BesselJ0(TCplx{2.404825557695773, 0.0}).Re, -1.0239231817845196e-16, 1e-16);
    // By the cancellation rule above, |z| = 20 gives about 1e-21 * e^20, near 5e-13, which the
    // 1e-11 bound covers.
    EXPECT_NEAR(BesselJ0(TCplx{20.0, 0.0}).Re, 0.16702466434058325, 1e-11);
    // For real t, I0 at i t equals J0 at t. So the value at 20i is checked against the same
    // reference as J0(20).
    EXPECT_NEAR(BesselI0(TCplx{0.0, 20.0}).Re, 0.16702466434058325, 1e-11);
    EXPECT_NEAR(BesselI0(TCplx{1.0, 0.0}).Re, 1.26606587775201, 1e-14);

    const TCplx one{1.0, 0.0};
    // At zero both series reduce to their first term, so the result must be exactly 1 + 0i.
    for (const TCplx& b : {BesselI0(C_ZERO), BesselJ0(C_ZERO)}) {
        EXPECT_EQ(b.Re, one.Re);
        EXPECT_EQ(b.Im, one.Im);
    }
    // An overflowing sum is infinite, not cut short.
    EXPECT_TRUE(std::isinf(BesselI0(TCplx{800.0, 0.0}).Re));
}

} // namespace
