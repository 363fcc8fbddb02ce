// Complex and real FFTs, half-spectrum layouts and the DCT against their
// defining sums.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "SignalTestUtil.h"
#include "kelrune/native/signal/NspFftPlans.h"
#include "kelrune/tests/common/TempDir.h"

using namespace Kelrune;
using namespace SignalTest;

namespace {

// AsC copies library complex values into std::complex so NaiveDft, the plain O(n²) reference sum,
// can take them.
std::vector<C> AsC(const std::vector<TDCplx>& v) {
    std::vector<C> out;
    for (auto z : v)
        out.push_back(ToStd(z));
    return out;
}

// RealAsC widens the first n real samples to complex numbers with zero imaginary parts, so a real
// transform is checked against the complex DFT of the same samples.
std::vector<C> RealAsC(const std::vector<double>& v, int n) { return std::vector<C>(v.begin(), v.begin() + n); }

// The parameter is the order; the transform length is n = 2^order. The instantiation below runs
// orders 0, 1, 2, 3, 5 and 7, so lengths 1 to 128.
class NspFftOrders : public ::testing::TestWithParam<int> {};

TEST_P(NspFftOrders, ComplexFftMatchesDftAndInverseRestores) {
    const int order = GetParam(), n = 1 << order;
    const auto x = CRamp(n);
    const auto ref = NaiveDft(AsC(x), -1);
    // Rounding in both the FFT and the naive reference grows with the length, so the tolerance
    // scales with n: 1e-12 at n = 1 and 1.28e-10 at n = 128.
    const double tol = 1e-12 * n;
    std::vector<TDCplx> y = x;
    nspzFft(y.data(), order, NSP_Forw);
    ExpectOk();
    for (int k = 0; k < n; ++k)
        ExpectNear(ToStd(y[k]), ref[k], tol);
    std::vector<TDCplx> back(n);
    // The out-of-place inverse writes into back and leaves y holding the spectrum, which the
    // unscaled inverse below reuses. The default inverse divides by n, so back should equal x.
    nspzFftNip(y.data(), back.data(), order, NSP_Inv);
    for (int k = 0; k < n; ++k)
        ExpectNear(ToStd(back[k]), ToStd(x[k]), 1e-13);
    nspzFft(y.data(), order, NSP_Inv | NSP_NoScale); // n times the signal
    for (int k = 0; k < n; ++k)
        ExpectNear(ToStd(y[k]), double(n) * ToStd(x[k]), tol);
}

TEST_P(NspFftOrders, RealFftGivesHalfSpectrumInAllLayouts) {
    const int order = GetParam(), n = 1 << order;
    const auto x = Ramp(n, 0.7, 0.5);
    const auto ref = NaiveDft(RealAsC(x, n), -1);
    const double tol = 1e-12 * n;
    // The CCS layout needs n + 2 doubles: n/2 + 1 bins stored as (re, im) pairs, including the
    // imaginary parts of bins 0 and n/2. For n = 8 that is 10 doubles, with bin k at indexes 2k
    // and 2k + 1.
    std::vector<double> ccs(n + 2);
    std::copy(x.begin(), x.end(), ccs.begin());
    nspdRealFft(ccs.data(), order, NSP_Forw); // in place, n + 2 doubles
    ExpectOk();
    for (int k = 0; k <= n / 2; ++k)
        ExpectNear(C(ccs[2 * k], ccs[2 * k + 1]), ref[k], tol);
    std::vector<TDCplx> nip(n / 2 + 1);
    nspdRealFftNip(x.data(), nip.data(), order, NSP_Forw);
    for (int k = 0; k <= n / 2; ++k)
        ExpectNear(ToStd(nip[k]), ref[k], tol);

    // Pack and Perm fit in n doubles because they leave out the imaginary parts of bins 0 and n/2,
    // which are zero for real input. For n = 8, Pack is r0 r1 i1 r2 i2 r3 i3 r4 and Perm is r0 r4
    // r1 i1 r2 i2 r3 i3.
    std::vector<double> pack = x, perm = x;
    nspdRealFft(pack.data(), order, NSP_Forw | NSP_OutRCPack);
    nspdRealFft(perm.data(), order, NSP_Forw | NSP_OutRCPerm);
    EXPECT_NEAR(pack[0], ref[0].real(), tol);
    EXPECT_NEAR(perm[0], ref[0].real(), tol);
    // For n = 1 there is no separate bin n/2, and perm[1] would lie past the end of a one-element
    // buffer.
    if (n >= 2) {
        EXPECT_NEAR(pack[n - 1], ref[n / 2].real(), tol);
        EXPECT_NEAR(perm[1], ref[n / 2].real(), tol);
    }
    for (int k = 1; k < n / 2; ++k) {
        ExpectNear(C(pack[2 * k - 1], pack[2 * k]), ref[k], tol);
        ExpectNear(C(perm[2 * k], perm[2 * k + 1]), ref[k], tol);
    }

    // The inverse of a real sequence: (1/n)·Σ x·exp(+i...), conjugate of the forward.
    const auto inv = NaiveDft(RealAsC(x, n), +1);
    std::vector<double> ib(n + 2);
    std::copy(x.begin(), x.end(), ib.begin());
    // The inverse of real data is also written in CCS layout. It equals the +i sum divided by n,
    // which is why the expected value is divided by n and the tolerance stays fixed.
    nspdRealFft(ib.data(), order, NSP_Inv);
    for (int k = 0; k <= n / 2; ++k)
        ExpectNear(C(ib[2 * k], ib[2 * k + 1]), inv[k] / double(n), 1e-13);
}

TEST_P(NspFftOrders, CcsFftInvertsTheRealFftInEveryLayout) {
    const int order = GetParam(), n = 1 << order;
    const auto x = Ramp(n, 1.1, -0.25);
    std::vector<double> buf(n + 2);
    std::copy(x.begin(), x.end(), buf.begin());
    nspdRealFft(buf.data(), order, NSP_Forw);
    std::vector<TDCplx> spectrum(n / 2 + 1);
    // Keeps the half spectrum before the in-place inverse overwrites buf. The copy treats each CCS
    // (re, im) pair as one TDCplx.
    std::memcpy(spectrum.data(), buf.data(), sizeof(TDCplx) * spectrum.size());

    // The in-place inverse with default scaling should restore x in the first n doubles of buf.
    nspdCcsFft(buf.data(), order, NSP_Inv);
    ExpectOk();
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(buf[i], x[i], 1e-13);
    std::vector<double> out(n);
    // Without scaling the result is n times x, so the tolerance grows with n as well.
    nspdCcsFftNip(spectrum.data(), out.data(), order, NSP_Inv | NSP_NoScale);
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(out[i], n * x[i], 1e-12 * n);

    for (int layout : {NSP_OutRCPack, NSP_OutRCPerm}) {
        std::vector<double> packed = x;
        nspdRealFft(packed.data(), order, NSP_Forw | layout);
        // The input flag has to name the layout the forward call produced: OutRCPack maps to
        // InRCPack and OutRCPerm to InRCPerm.
        nspdCcsFft(packed.data(), order, NSP_Inv | (layout == NSP_OutRCPack ? NSP_InRCPack : NSP_InRCPerm));
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(packed[i], x[i], 1e-13);
    }

    // Forward transform of the conjugate-symmetric sequence: Σ X[k]·exp(-i...).
    std::vector<C> full(n);
    // Builds the full conjugate-symmetric spectrum from the half spectrum using X[n-k] =
    // conj(X[k]). For n = 8, full[5] is conj(X[3]) and full[7] is conj(X[1]).
    for (int k = 0; k < n; ++k)
        full[k] = k <= n / 2 ? ToStd(spectrum[k]) : std::conj(ToStd(spectrum[n - k]));
    // Bins 0 and n/2 are real for real input. Zeroing their stored imaginary parts makes the
    // reference spectrum exactly symmetric, so its DFT is real and only the real parts are
    // compared.
    if (n >= 2) {
        full[0].imag(0);
        full[n / 2].imag(0);
    }
    const auto ref = NaiveDft(full, -1);
    // The forward CCS transform sums X[k]·exp(-i…) over the implied full spectrum. Its error is
    // compared with a looser bound of 1e-11·n.
    nspdCcsFftNip(spectrum.data(), out.data(), order, NSP_Forw);
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(out[i], ref[i].real(), 1e-11 * n);
}

INSTANTIATE_TEST_SUITE_P(Orders, NspFftOrders, ::testing::Values(0, 1, 2, 3, 5, 7));

TEST(NspFft, UnalignedBuffersGiveTheSameResult) {
    const int order = 6, n = 1 << order;
    const auto x = CRamp(n);
    std::vector<double> raw(2 * n + 1);
    // Only the start address differs from the aligned run below. Whatever path the library takes
    // for such a buffer must match the aligned result to 1e-12.
    auto* odd = reinterpret_cast<TDCplx*>(raw.data() + 1); // 8-byte aligned only
    std::memcpy(odd, x.data(), sizeof(TDCplx) * n);
    nspzFft(odd, order, NSP_Forw);
    std::vector<TDCplx> y = x;
    nspzFft(y.data(), order, NSP_Forw);
    for (int k = 0; k < n; ++k)
        ExpectNear(ToStd(odd[k]), ToStd(y[k]), 1e-12);
}

// Every bad call must set its status and write nothing. The final comparison with zero tolerance
// against keep would catch even a partial write.
TEST(NspFft, BadOrderOrFlagsLeaveTheBufferAlone) {
    std::vector<TDCplx> y = CRamp(4), keep = y;
    nspzFft(y.data(), -1, NSP_Forw);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadOrder);
    nspzFft(y.data(), 31, NSP_Forw);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadOrder);
    nspzFft(y.data(), 2, NSP_Forw | NSP_Inv);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadFlags);
    nspzFft(y.data(), 2, NSP_Forw | NSP_OutRCPack);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadFlags);
    nspzFft(nullptr, 2, NSP_Forw);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsNullPtr);
    // Reuses y's storage as a buffer of doubles. Pack and Perm together are contradictory, just as
    // Forw and Inv are, and the complex transform refuses RCPack outright.
    nspdRealFft(&y[0].Re, 2, NSP_Forw | NSP_OutRCPack | NSP_OutRCPerm);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadFlags);
    for (int k = 0; k < 4; ++k)
        ExpectNear(ToStd(y[k]), ToStd(keep[k]), 0);
}

// The expected value is the orthonormal DCT-II, scaled by sqrt(1/n) for k = 0 and sqrt(2/n)
// otherwise. The lengths include 1 and the non-powers of two 5 and 13.
TEST(NspDct, MatchesOrthonormalCosineSumAndInverts) {
    for (int n : {1, 2, 5, 8, 13}) {
        const auto x = Ramp(n, 0.4, 1.0);
        std::vector<double> y(n), back(n);
        nspdDct(x.data(), y.data(), n, NSP_DCT_Forward);
        ExpectOk();
        for (int k = 0; k < n; ++k) {
            double sum = 0;
            for (int m = 0; m < n; ++m)
                sum += x[m] * std::cos(std::numbers::pi * (2 * m + 1) * k / (2.0 * n));
            EXPECT_NEAR(y[k], sum * std::sqrt((k == 0 ? 1.0 : 2.0) / n), 1e-13) << n << " " << k;
        }
        nspdDct(y.data(), back.data(), n, NSP_DCT_Inverse);
        for (int m = 0; m < n; ++m)
            EXPECT_NEAR(back[m], x[m], 1e-13);
        // The inverse must also work when its input and output are the same buffer.
        nspdDct(y.data(), y.data(), n, NSP_DCT_Inverse); // in place
        for (int m = 0; m < n; ++m)
            EXPECT_NEAR(y[m], x[m], 1e-13);
    }
}

TEST(NspFft, ConcurrentFirstTransformsOfNewSizesAgree) {
    std::vector<std::thread> threads;
    std::vector<int> bad(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t, &bad] {
            // Eight threads use orders 8 to 11, two threads per order, so two threads can race to
            // make the first plan of the same size.
            const int order = 8 + t % 4, n = 1 << order;
            auto x = CRamp(n), y = x;
            nspzFft(y.data(), order, NSP_Forw);
            nspzFft(y.data(), order, NSP_Inv);
            for (int k = 0; k < n; ++k)
                bad[t] += std::abs(ToStd(y[k]) - ToStd(x[k])) > 1e-12;
        });
    for (auto& th : threads)
        th.join();
    // Comparing the whole vector shows in the failure message which thread went wrong.
    EXPECT_EQ(bad, std::vector<int>(8, 0));
}

// A size used repeatedly gets a measured plan, made in the background; its
// transforms agree with the estimate plan's within rounding, and the wisdom
// lands in the user's cache folder, where a later process finds it.
class NspFftPlanning : public KelruneTest::TTempDirTest {
protected:
    void SetUp() override {
        TTempDirTest::SetUp();
        const char* old = std::getenv("XDG_CACHE_HOME");
        FOldCache = old ? old : "";
        // Points the cache folder at the test's temporary directory, so wisdom the planner writes
        // lands where the test looks for it.
        setenv("XDG_CACHE_HOME", Dir.c_str(), 1);
        Native::Signal::SetFftPlanning(Native::Signal::FftPlanning::Background);
    }
    void TearDown() override {
        // Waits for the planner before the cache variable is restored and the directory removed,
        // so no planning work is still running when they change.
        Native::Signal::WaitForFftPlanner();
        // An originally unset variable and one set to an empty string are both restored as unset.
        if (FOldCache.empty())
            unsetenv("XDG_CACHE_HOME");
        else
            setenv("XDG_CACHE_HOME", FOldCache.c_str(), 1);
        Native::Signal::SetFftPlanning(FPlanning);
        TTempDirTest::TearDown();
    }
    // This initialiser runs at construction, before SetUp switches to Background, so TearDown
    // restores the mode that was in force before the test.
    Native::Signal::FftPlanning FPlanning = Native::Signal::CurrentFftPlanning();
    std::string FOldCache;
};

TEST_F(NspFftPlanning, RepeatedSizeGetsAMeasuredPlanAndSavesWisdom) {
    const int order = 13, n = 1 << order; // a size no other test transforms out of place
    const auto x = CRamp(n);
    std::vector<TDCplx> first(n), y(n);
    // The first transform of this size uses the estimate plan. The five repeats that follow make
    // the size count as used repeatedly.
    nspzFftNip(x.data(), first.data(), order, NSP_Forw);
    for (int k = 0; k < 5; ++k)
        nspzFftNip(x.data(), y.data(), order, NSP_Forw);
    // Once the planner is done, the next call can use the measured plan. Its output is compared
    // with the first result to rounding, not bit for bit.
    Native::Signal::WaitForFftPlanner();
    nspzFftNip(x.data(), y.data(), order, NSP_Forw);
    ExpectOk();
    for (int k = 0; k < n; ++k)
        ExpectNear(ToStd(y[k]), ToStd(first[k]), 1e-12 * n);
    // The wisdom file must exist under kelrune in the cache folder, and its first line must
    // contain the fftw_wisdom header.
    std::ifstream wisdom(Dir / "kelrune" / "fftw-wisdom");
    std::string header;
    std::getline(wisdom, header);
    EXPECT_NE(header.find("fftw_wisdom"), std::string::npos) << header;
}

// A measurement takes seconds (2^21 points: 12 s and more) but runs apart from
// the process's FFTW planner: meanwhile a new size still gets its estimate
// plan at once. (When the measurement held the planner, the new size waited
// for all of it.) The bound is far from both: milliseconds against seconds.
TEST_F(NspFftPlanning, NewSizeStartsAtOnceWhileALargeSizeIsMeasured) {
    const int largeOrder = 21;
    std::vector<TDCplx> large(size_t(1) << largeOrder, TDCplx{1, 0.5});
    for (int k = 0; k < 4; ++k) // enough uses to queue its measurement
        nspzFft(large.data(), largeOrder, NSP_Forw);
    // Time for the planner thread to take the size up and start measuring.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const int order = 10, n = 1 << order;
    const std::vector<double> x = Ramp(n, 0.5, -0.25);
    std::vector<TDCplx> y(n / 2 + 1);
    // Only the first transform of the new size is timed. The two-second bound sits between
    // milliseconds for an estimate plan and the seconds a measurement takes.
    const auto start = std::chrono::steady_clock::now();
    nspdRealFftNip(x.data(), y.data(), order, NSP_Forw);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // The measurement is of no use to the test: ended here, not waited for.
    Native::Signal::CancelFftPlanner();
    ExpectOk();
    EXPECT_LT(took.count(), 2.0);
    const auto ref = NaiveDft(RealAsC(x, n), -1);
    for (int k = 0; k <= n / 2; ++k)
        ExpectNear(ToStd(y[k]), ref[k], 1e-12 * n);
}

} // namespace
