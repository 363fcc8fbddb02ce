// Convolution, correlation, IIR, Goertzel and resampling against direct sums.
#include "SignalTestUtil.h"

using namespace Kelrune;
using namespace SignalTest;

namespace {

// The full linear convolution has 7 + 4 - 1 = 10 outputs. Output k sums x[j]·h[k-j] over every j
// with k - j in [0, 4).
TEST(NspConv, RealAndMixedMatchDirectSum) {
    const auto x = Ramp(7, 0.5, 0.2), h = Ramp(4, 1.3, -0.1);
    const auto hz = CRamp(4);
    std::vector<double> y(10);
    std::vector<TDCplx> yz(10);
    nspdConv(x.data(), 7, h.data(), 4, y.data());
    nspdzConv(x.data(), 7, hz.data(), 4, yz.data());
    ExpectOk();
    for (int k = 0; k < 10; ++k) {
        double s = 0;
        C sz;
        for (int j = 0; j < 7; ++j)
            if (k - j >= 0 && k - j < 4) {
                s += x[j] * h[k - j];
                sz += x[j] * ToStd(hz[k - j]);
            }
        EXPECT_NEAR(y[k], s, 1e-14);
        ExpectNear(ToStd(yz[k]), sz, 1e-14);
    }
    // A hand case exact in floating point: {1, 1} convolved with itself is {1, 2, 1}.
    const std::vector<double> ones = {1, 1};
    std::vector<double> three(3);
    nspdConv(ones.data(), 2, ones.data(), 2, three.data());
    EXPECT_EQ(three, (std::vector<double>{1, 2, 1}));
}

TEST(NspCorr, CrossAndAutoCorrelationMatchDirectSums) {
    const auto a = CRamp(6), b = CRamp(9);
    const int lo = -3, hi = 7;
    std::vector<TDCplx> r(hi - lo + 1);
    // Passing b + 1 with length 8 makes b[1..8] the second sequence. Lag lag is stored at r[lag -
    // lo], so lag -3 goes to r[0]. Products outside the overlap count as zero.
    nspzCrossCorr(a.data(), 6, b.data() + 1, 8, r.data(), lo, hi);
    ExpectOk();
    for (int lag = lo; lag <= hi; ++lag) {
        C s;
        for (int k = 0; k < 6; ++k)
            if (k + lag >= 0 && k + lag < 8)
                s += ToStd(a[k]) * std::conj(ToStd(b[1 + k + lag]));
        ExpectNear(ToStd(r[lag - lo]), s, 1e-13);
    }
    const auto x = Ramp(8, 0.9, 0.3);
    for (auto type : {NSP_Normal, NSP_Biased, NSP_UnBiased}) {
        std::vector<double> ac(5);
        nspdAutoCorr(x.data(), 8, ac.data(), 5, type);
        for (int k = 0; k < 5; ++k) {
            double s = 0;
            for (int i = 0; i + k < 8; ++i)
                s += x[i] * x[i + k];
            // The divisor depends on the type: Normal divides by 1, Biased by the length 8, and
            // UnBiased by the number of terms 8 - k (4 at k = 4).
            const double div = type == NSP_Normal ? 1.0 : type == NSP_Biased ? 8.0 : 8.0 - k;
            EXPECT_NEAR(ac[k], s / div, 1e-14);
        }
    }
    // Reversed lag bounds (lo = 2 > hi = 1) are refused with BadArg before the null output is
    // touched.
    nspdCrossCorr(x.data(), 8, x.data(), 8, nullptr, 2, 1);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadArg);
}

TEST(NspConv2D, FullConvolutionAndCentredFilter) {
    const int xr = 3, xc = 4, hr = 2, hc = 3;
    const auto x = Ramp(xr * xc, 0.6, 0.0), h = Ramp(hr * hc, 1.7, 0.0);
    std::vector<double> full((xr + hr - 1) * (xc + hc - 1)), filt(xr * xc);
    // Sizes are passed columns first, then rows. The data is row-major, and the full result is (3
    // + 2 - 1) × (4 + 3 - 1) = 4 × 6.
    nspdConv2D(x.data(), xc, xr, h.data(), hc, hr, full.data());
    nspdFilter2D(x.data(), xc, xr, h.data(), hc, hr, filt.data());
    ExpectOk();
    auto X = [&](int r, int c) { return r >= 0 && r < xr && c >= 0 && c < xc ? x[r * xc + c] : 0.0; };
    auto F = [&](int r, int c) {
        double s = 0;
        for (int a = 0; a < hr; ++a)
            for (int b = 0; b < hc; ++b)
                s += h[a * hc + b] * X(r - a, c - b);
        return s;
    };
    for (int r = 0; r < xr + hr - 1; ++r)
        for (int c = 0; c < xc + hc - 1; ++c)
            EXPECT_NEAR(full[r * (xc + hc - 1) + c], F(r, c), 1e-14);
    // The filter output has x's size and is the full result shifted by ((hr-1)/2, (hc-1)/2) = (0,
    // 1), so filt[r][c] equals F(r, c+1).
    for (int r = 0; r < xr; ++r)
        for (int c = 0; c < xc; ++c)
            EXPECT_NEAR(filt[r * xc + c], F(r + (hr - 1) / 2, c + (hc - 1) / 2), 1e-14);
}

TEST(NspIir, FollowsTheDifferenceEquationAcrossCalls) {
    // b = (0.5, 0.2, -0.1), a = (2, -0.6, 0.1): a0 ≠ 1 to show the normalisation.
    const std::vector<double> taps = {0.5, 0.2, -0.1, 2.0, -0.6, 0.1};
    const auto x = Ramp(20, 0.8, 0.4);
    std::vector<double> ref(20);
    // The reference solves a0·y[n] = Σ b_k·x[n-k] − Σ_{k≥1} a_k·y[n-k] with zero history, then
    // divides by a0 = 2.
    for (int n = 0; n < 20; ++n) {
        double s = 0;
        for (int k = 0; k <= 2; ++k)
            if (n - k >= 0)
                s += taps[k] * x[n - k] - (k > 0 ? taps[3 + k] * ref[n - k] : 0.0);
        ref[n] = s / taps[3];
    }
    TNSPIirState st;
    // With order 2 the taps hold 3 numerator coefficients followed by 3 denominator coefficients.
    nspdIirInit(NSP_IirDefault, taps.data(), 2, &st);
    std::vector<double> y(20);
    nspdbIir(&st, x.data(), y.data(), 7);
    nspdbIir(&st, x.data() + 7, y.data() + 7, 13); // the delay line carries over
    ExpectOk();
    for (int n = 0; n < 20; ++n)
        EXPECT_NEAR(y[n], ref[n], 1e-14);
    nspIirFree(&st);

    // Real taps over complex data filter both parts alike.
    const auto xz = CRamp(20);
    std::vector<TDCplx> yz(20);
    nspdIirInit(NSP_IirDefault, taps.data(), 2, &st);
    nspdzbIir(&st, xz.data(), yz.data(), 20);
    nspIirFree(&st);
    std::vector<double> re(20), yre(20);
    for (int i = 0; i < 20; ++i)
        re[i] = xz[i].Re;
    nspdIirInit(NSP_IirDefault, taps.data(), 2, &st);
    // A real run over the real parts alone must match the real part of the complex run.
    nspdbIir(&st, re.data(), yre.data(), 20);
    nspIirFree(&st);
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(yz[i].Re, yre[i], 1e-14);

    // The polynomial division example: 1 / (1 - 0.5 z^-1) on an impulse.
    const std::vector<TDCplx> ctaps = {{1, 0}, {0, 0}, {1, 0}, {-0.5, 0}};
    std::vector<TDCplx> imp(5, TDCplx{0, 0}), out(5);
    imp[0] = {1, 0};
    nspzIirInit(NSP_IirDefault, ctaps.data(), 1, &st);
    nspzbIir(&st, imp.data(), out.data(), 5);
    nspIirFree(&st);
    for (int i = 0; i < 5; ++i)
        ExpectNear(ToStd(out[i]), C(std::pow(0.5, i), 0), 1e-15);
}

TEST(NspIir, RefusesZeroLeadingDenominatorAndUnfitState) {
    // Here a0 is 0, so the normalising division is impossible and init reports BadArg.
    const std::vector<double> taps = {1, 1, 0, 1};
    TNSPIirState st;
    nspdIirInit(NSP_IirDefault, taps.data(), 1, &st);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadArg);
    std::vector<double> x(3, 1.0), y(3);
    // After the failed init the state is refused by the filter call with BadState.
    nspdbIir(&st, x.data(), y.data(), 3);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadState);
    nspIirFree(&st); // harmless on a state that holds nothing
}

TEST(NspGoertz, EqualsTheDftBin) {
    const int n = 64;
    const auto x = Ramp(n, 0.37, 0.2);
    const auto xz = CRamp(n);
    const auto ref = NaiveDft(std::vector<C>(x.begin(), x.end()), -1);
    std::vector<C> zc;
    for (auto z : xz)
        zc.push_back(ToStd(z));
    const auto refz = NaiveDft(zc, -1);
    for (int k : {0, 1, 5, 31}) {
        TNSPDGoertzState st;
        // The relative frequency k/n picks DFT bin k. The state accumulates across blocks, and the
        // call on the last block returns the result.
        nspdGoertzInit(double(k) / n, &st);
        nspdbGoertz(&st, x.data(), 20); // in two blocks
        ExpectNear(ToStd(nspdbGoertz(&st, x.data() + 20, n - 20)), ref[k], 1e-11);
        // Reset restarts the accumulation, so one full-length call gives the same bin again.
        nspdGoertzReset(&st);
        ExpectNear(ToStd(nspdbGoertz(&st, x.data(), n)), ref[k], 1e-11);
    }
    for (int k : {3, 40, 63}) {
        TNSPZGoertzState st;
        nspzGoertzInit(double(k) / n, &st);
        ExpectNear(ToStd(nspzbGoertz(&st, xz.data(), n)), refz[k], 1e-11);
    }
    TNSPDGoertzState st;
    // The real form refuses 0.5, while the complex form above accepts 40/64 and 63/64.
    nspdGoertzInit(0.5, &st);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadArg);
}

TEST(NspResample, UpAndDownByIndex) {
    const std::vector<double> src = {1, 2};
    for (int phase0 : {0, 1, 2}) {
        std::vector<double> dst(6, -1);
        int len = 0, phase = phase0;
        // With factor 3, each source sample goes to position phase within its group of 3 and zeros
        // fill the rest. The -1 fill shows that the zeros are actually written.
        nspdUpSample(src.data(), 2, dst.data(), &len, 3, &phase);
        ExpectOk();
        EXPECT_EQ(len, 6);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(dst[i], i % 3 == phase0 ? src[i / 3] : 0.0);
    }
    std::vector<TDCplx> z(10), d(4);
    for (int i = 0; i < 10; ++i)
        z[i] = {double(i), -double(i)};
    int len = 0, phase = 1;
    // Factor 3 from phase 1 takes indexes 1, 4 and 7. The next taken index would be 10, which is
    // index 0 of a following block, so phase comes back as 0.
    nspzDownSample(z.data(), 10, d.data(), &len, 3, &phase);
    EXPECT_EQ(len, 3); // indexes 1, 4, 7
    EXPECT_EQ(d[2].Re, 7.0);
    EXPECT_EQ(d[2].Im, -7.0);
    EXPECT_EQ(phase, 0); // the next block starts with its own index 0 (= 10)
    // A phase equal to the factor is outside [0, 3) and is refused.
    phase = 3;
    nspzDownSample(z.data(), 10, d.data(), &len, 3, &phase);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadArg);
}

} // namespace
