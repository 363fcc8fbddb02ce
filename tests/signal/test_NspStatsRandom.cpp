// Reductions against plain loops; random generators reproducible from a seed,
// continuing across calls, with the requested moments.
#include <limits>

#include "SignalTestUtil.h"

using namespace Kelrune;
using namespace SignalTest;

namespace {

TEST(NspStats, ExtremesMeanNormsAndDots) {
    const std::vector<double> x = {3, -7, 9, 9, -7, 0.5};
    const std::vector<double> y = {1, 2, 3, 4, 5, 6};
    int idx = -2;
    EXPECT_EQ(nspdMaxExt(x.data(), 6, &idx), 9);
    EXPECT_EQ(idx, 2); // the first of equal extremes
    EXPECT_EQ(nspdMinExt(x.data(), 6, &idx), -7);
    EXPECT_EQ(idx, 1);
    EXPECT_EQ(nspdMax(x.data(), 6), 9);
    EXPECT_EQ(nspdMin(x.data(), 6), -7);
    // The sum is 3 - 7 + 9 + 9 - 7 + 0.5 = 7.5, and an empty input gives NaN.
    EXPECT_DOUBLE_EQ(nspdMean(x.data(), 6), 7.5 / 6);
    EXPECT_TRUE(std::isnan(nspdMean(x.data(), 0)));
    double l1 = 0, l2 = 0, c = 0, r2 = 0;
    for (int i = 0; i < 6; ++i) {
        l1 += std::fabs(x[i] - y[i]);
        l2 += (x[i] - y[i]) * (x[i] - y[i]);
        c = std::max(c, std::fabs(x[i] - y[i]));
        r2 += y[i] * y[i];
    }
    EXPECT_DOUBLE_EQ(nspdNorm(x.data(), y.data(), 6, NSP_L1), l1);
    EXPECT_DOUBLE_EQ(nspdNorm(x.data(), y.data(), 6, NSP_L2), std::sqrt(l2));
    EXPECT_DOUBLE_EQ(nspdNorm(x.data(), y.data(), 6, NSP_C), c);
    // The relative norm divides by the same norm of the second argument: sqrt(Σ(x-y)² / Σy²).
    EXPECT_DOUBLE_EQ(nspdNorm(x.data(), y.data(), 6, NSP_L2 | NSP_RELATIVE), std::sqrt(l2 / r2));
    // A null second argument gives the norm of the first alone: 1 + 2 + … + 6 = 21.
    EXPECT_DOUBLE_EQ(nspdNorm(y.data(), nullptr, 6, NSP_L1), 21);
    std::vector<double> twice(6);
    for (int i = 0; i < 6; ++i)
        twice[i] = 2 * y[i];
    // 2y − y is y, so the relative L2 norm is exactly 1.
    EXPECT_DOUBLE_EQ(nspdNorm(twice.data(), y.data(), 6, NSP_L2 | NSP_RELATIVE), 1.0);
    EXPECT_DOUBLE_EQ(nspdDotProd(x.data(), y.data(), 6), 3 - 14 + 27 + 36 - 35 + 3);

    const auto a = CRamp(5), b = CRamp(7);
    C dot, dz, zd;
    for (int i = 0; i < 5; ++i) {
        // The references use the plain product, with no conjugate, for all three complex dot
        // products.
        dot += ToStd(a[i]) * ToStd(b[i + 2]);
        dz += y[i] * ToStd(b[i]);
        zd += ToStd(a[i]) * y[i];
    }
    ExpectNear(ToStd(nspzDotProd(a.data(), b.data() + 2, 5)), dot, 1e-13);
    ExpectNear(ToStd(nspdzDotProd(y.data(), b.data(), 5)), dz, 1e-13);
    ExpectNear(ToStd(nspzdDotProd(a.data(), y.data(), 5)), zd, 1e-13);
    double zl2 = 0;
    for (int i = 0; i < 5; ++i)
        zl2 += std::norm(ToStd(a[i]));
    EXPECT_NEAR(nspzNorm(a.data(), nullptr, 5, NSP_L2), std::sqrt(zl2), 1e-13);
    // Type 3 is refused: the norm is NaN and the status is BadArg.
    EXPECT_TRUE(std::isnan(nspdNorm(x.data(), y.data(), 6, 3)));
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadArg);
}

// Reversed bounds are a bad argument: the status says so, the buffer and the
// stream stay as they were, and an equal pair still fills with that value.
TEST(NspRandom, UniformFillRefusesReversedBounds) {
    TNSPDRandUniState u;
    nspdRandUniInit(5, 3, -2, &u);
    // The state is copied so the test can check afterwards that a refused fill did not advance the
    // stream.
    const TNSPDRandUniState before = u;
    std::vector<double> v(8, 42.0);
    nspdbRandUni(&u, v.data(), 8);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadArg);
    EXPECT_EQ(v, std::vector<double>(8, 42.0));
    EXPECT_EQ(u.s0, before.s0);
    EXPECT_EQ(u.s1, before.s1);
    std::vector<TDCplx> z(4, TDCplx{7, 7});
    nspzbRandUni(&u, z.data(), 4);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadArg);
    for (const TDCplx& c : z)
        EXPECT_TRUE(c.Re == 7 && c.Im == 7);

    // Equal bounds are accepted and fill every element with that bound.
    nspdRandUniInit(5, 2, 2, &u);
    nspdbRandUni(&u, v.data(), 8);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsOk);
    EXPECT_EQ(v, std::vector<double>(8, 2.0));
}

TEST(NspRandom, SeededStreamsRepeatAndContinue) {
    TNSPDRandUniState u1, u2;
    nspdRandUniInit(1234, -2, 3, &u1);
    nspdRandUniInit(1234, -2, 3, &u2);
    std::vector<double> whole(100), first(40), rest(60);
    nspdbRandUni(&u1, whole.data(), 100);
    nspdbRandUni(&u2, first.data(), 40);
    nspdbRandUni(&u2, rest.data(), 60);
    first.insert(first.end(), rest.begin(), rest.end());
    // One call for 100 values equals calls for 40 and then 60, so the stream continues across
    // calls.
    EXPECT_EQ(whole, first);
    for (double v : whole) {
        EXPECT_GE(v, -2);
        // The lower bound is included and the upper bound excluded.
        EXPECT_LT(v, 3);
    }
    nspdRandUniInit(1235, -2, 3, &u2);
    nspdbRandUni(&u2, rest.data(), 60);
    // A neighbouring seed must give a different first 60 values.
    EXPECT_NE(std::vector<double>(whole.begin(), whole.begin() + 60), rest);

    TNSPDRandGausState g1, g2;
    nspdRandGausInit(77, 5, 2, &g1);
    EXPECT_EQ(g1.mean, 5);
    EXPECT_EQ(g1.stdDev, 2);
    nspdRandGausInit(77, 5, 2, &g2);
    std::vector<TDCplx> z(33);
    std::vector<double> d(66);
    nspzbRandGaus(&g1, z.data(), 33);
    nspdbRandGaus(&g2, d.data(), 21); // odd split: the kept polar partner carries over
    nspdbRandGaus(&g2, d.data() + 21, 45);
    for (int i = 0; i < 33; ++i) {
        // A complex fill takes two values per element, real part first, in the same order the real
        // fill produces them.
        EXPECT_EQ(z[i].Re, d[2 * i]);
        EXPECT_EQ(z[i].Im, d[2 * i + 1]);
    }
}

TEST(NspRandom, MomentsWithinStatisticalBounds) {
    const int n = 200000;
    std::vector<double> v(n);
    TNSPDRandGausState g;
    nspdRandGausInit(2024, 5, 2, &g);
    nspdbRandGaus(&g, v.data(), n);
    double mean = 0, var = 0;
    for (double x : v)
        mean += x;
    mean /= n;
    for (double x : v)
        var += (x - mean) * (x - mean);
    // The sample deviation divides by n - 1. The bounds work out to about 0.0224 for the mean and
    // 0.0158 for the deviation.
    const double sd = std::sqrt(var / (n - 1));
    // Five standard errors: σ/√n for the mean, about σ/√(2n) for the deviation.
    EXPECT_NEAR(mean, 5, 5 * 2 / std::sqrt(n));
    EXPECT_NEAR(sd, 2, 5 * 2 / std::sqrt(2.0 * n));

    TNSPDRandUniState u;
    nspdRandUniInit(99, 0, 1, &u);
    std::vector<TDCplx> z(n / 2);
    nspzbRandUni(&u, z.data(), n / 2);
    double sre = 0, sim = 0;
    for (auto c : z) {
        sre += c.Re;
        sim += c.Im;
    }
    // A uniform on [0, 1) has variance 1/12. Over 100000 values the standard error is about
    // 9.1e-4, so each mean must land within about 0.0046 of 0.5.
    const double se = std::sqrt(1.0 / 12 / (n / 2));
    EXPECT_NEAR(sre / (n / 2), 0.5, 5 * se);
    EXPECT_NEAR(sim / (n / 2), 0.5, 5 * se);
}

} // namespace
