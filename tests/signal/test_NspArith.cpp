// Buffer arithmetic, thresholds and complex parts against plain expressions,
// on tables with NaN, infinities and subnormal numbers.
#include <limits>
#include <thread>
#include <type_traits>

#include "SignalTestUtil.h"

using namespace Kelrune;
using namespace SignalTest;

namespace {

const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Sub = 5.56268464626801e-309; // the library's default threshold, subnormal
const std::vector<double> Special = {0.0, -0.0, 1.5, -2.25, Sub, -Sub, 1e-320, Inf, -Inf, NaN, 1e308, -3e-300};

// Bitwise-equal or both NaN.
void ExpectSame(double actual, double expected) {
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual));
    else
        EXPECT_EQ(actual, expected);
}

TEST(NspArith, BinaryKernelsMatchPlainExpressionsAndInPlaceForms) {
    const std::vector<double> a = Special;
    std::vector<double> b(a.rbegin(), a.rend());
    const int n = int(a.size());
    std::vector<double> dst(n);
    struct Case {
        void (*three)(const double*, const double*, double*, int) noexcept;
        void (*two)(const double*, double*, int) noexcept;
        double (*ref)(double, double);
    };
    const Case cases[] = {
        {nspdbAdd3, nspdbAdd2, [](double x, double y) { return x + y; }},
        {nspdbSub3, nspdbSub2, [](double x, double y) { return x - y; }},
        {nspdbMpy3, nspdbMpy2, [](double x, double y) { return x * y; }},
    };
    for (const Case& c : cases) {
        c.three(a.data(), b.data(), dst.data(), n);
        ExpectOk();
        for (int i = 0; i < n; ++i)
            ExpectSame(dst[i], c.ref(a[i], b[i]));
        std::vector<double> acc = a; // in place: dst op= src
        c.two(b.data(), acc.data(), n);
        for (int i = 0; i < n; ++i)
            ExpectSame(acc[i], c.ref(a[i], b[i]));
        std::vector<double> self = a; // target equal to both operands
        c.three(self.data(), self.data(), self.data(), n);
        for (int i = 0; i < n; ++i)
            ExpectSame(self[i], c.ref(a[i], a[i]));
    }
}

TEST(NspArith, OverlappingBuffersFollowElementOrder) {
    std::vector<double> v = {1, 2, 3, 4, 5, 6};
    nspdbAdd3(v.data(), v.data() + 1, v.data() + 1, 5); // v[i+1] = v[i] + v[i+1], in order
    EXPECT_EQ(v, (std::vector<double>{1, 3, 6, 10, 15, 21}));
}

TEST(NspArith, ScalarAndUnaryKernels) {
    const int n = int(Special.size());
    std::vector<double> v = Special;
    nspdbAdd1(2.0, v.data(), n);
    for (int i = 0; i < n; ++i)
        ExpectSame(v[i], Special[i] + 2.0);
    v = Special;
    nspdbMpy1(-3.0, v.data(), n);
    for (int i = 0; i < n; ++i)
        ExpectSame(v[i], Special[i] * -3.0);
    std::vector<double> d(n);
    nspdbAbs2(Special.data(), d.data(), n);
    for (int i = 0; i < n; ++i)
        ExpectSame(d[i], std::fabs(Special[i]));
    nspdbSqr2(Special.data(), d.data(), n);
    for (int i = 0; i < n; ++i)
        ExpectSame(d[i], Special[i] * Special[i]);
    nspdbNormalize(Special.data(), d.data(), n, 0.5, 4.0);
    for (int i = 0; i < n; ++i)
        ExpectSame(d[i], (Special[i] - 0.5) / 4.0);
    nspdbSet(7.0, d.data(), n);
    nspdbZero(d.data(), 3);
    EXPECT_EQ(d[2], 0.0);
    EXPECT_EQ(d[3], 7.0);
    nspdbCopy(Special.data(), d.data(), n);
    for (int i = 0; i < n; ++i)
        ExpectSame(d[i], Special[i]);
}

TEST(NspArith, ThresholdsClampAndKeepNaN) {
    const int n = int(Special.size());
    std::vector<double> lo(n), hi(n);
    nspdbThresh2(Special.data(), lo.data(), n, Sub, NSP_LT);
    nspdbThresh2(Special.data(), hi.data(), n, 1.0, NSP_GT);
    for (int i = 0; i < n; ++i) {
        ExpectSame(lo[i], Special[i] < Sub ? Sub : Special[i]);
        ExpectSame(hi[i], Special[i] > 1.0 ? 1.0 : Special[i]);
    }
    // 1e-320 lies below the subnormal bound and is raised to it.
    EXPECT_EQ(lo[6], Sub);
}

TEST(NspArith, ReciprocalLimitedByThreshold) {
    const int n = int(Special.size());
    std::vector<double> r(n);
    nspdbInvThresh2(Special.data(), r.data(), n, Sub);
    for (int i = 0; i < n; ++i) {
        const double x = Special[i];
        const double expected = std::fabs(x) < Sub ? std::copysign(1.0 / Sub, x) : 1.0 / x;
        ExpectSame(r[i], expected);
    }
    EXPECT_TRUE(std::isfinite(r[0])); // zero gives the largest finite reciprocal, not infinity
    std::vector<double> inPlace = Special;
    nspdbInvThresh1(inPlace.data(), n, Sub);
    for (int i = 0; i < n; ++i)
        ExpectSame(inPlace[i], r[i]);
}

TEST(NspComplexArith, ProductsAndPartsMatchStdComplex) {
    const auto a = CRamp(9), b = CRamp(12);
    const int n = 9;
    std::vector<TDCplx> dst(n);
    nspzbMpy3(a.data(), b.data() + 3, dst.data(), n);
    for (int i = 0; i < n; ++i)
        ExpectNear(ToStd(dst[i]), ToStd(a[i]) * ToStd(b[i + 3]), 1e-14);
    std::vector<TDCplx> acc = a;
    nspzbMpy2(b.data(), acc.data(), n);
    for (int i = 0; i < n; ++i)
        ExpectNear(ToStd(acc[i]), ToStd(a[i]) * ToStd(b[i]), 1e-14);
    acc = a;
    nspzbMpy1({2, -1}, acc.data(), n);
    nspzbAdd1({0.5, 0.25}, acc.data(), n);
    for (int i = 0; i < n; ++i)
        ExpectNear(ToStd(acc[i]), ToStd(a[i]) * C(2, -1) + C(0.5, 0.25), 1e-14);
    nspzbSqrt2(a.data(), dst.data(), n);
    for (int i = 0; i < n; ++i)
        ExpectNear(ToStd(dst[i]), std::sqrt(ToStd(a[i])), 1e-15);
    nspzbSqr2(a.data(), dst.data(), n);
    for (int i = 0; i < n; ++i)
        ExpectNear(ToStd(dst[i]), ToStd(a[i]) * ToStd(a[i]), 1e-13);
    nspzbConj2(a.data(), dst.data(), n);
    nspzbNormalize(dst.data(), dst.data(), n, {1, 1}, 2.0);
    for (int i = 0; i < n; ++i)
        ExpectNear(ToStd(dst[i]), (std::conj(ToStd(a[i])) - C(1, 1)) / 2.0, 1e-15);

    std::vector<double> mag(n), ph(n), pw(n), re(n), im(n);
    nspzbCartToPolar(a.data(), mag.data(), ph.data(), n);
    nspzbPowerSpectr(a.data(), pw.data(), n);
    nspzbCplxTo2Real(a.data(), re.data(), im.data(), n);
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(mag[i], std::abs(ToStd(a[i])), 1e-15);
        EXPECT_NEAR(ph[i], std::arg(ToStd(a[i])), 1e-15);
        EXPECT_NEAR(pw[i], std::norm(ToStd(a[i])), 1e-13);
        EXPECT_EQ(re[i], a[i].Re);
        EXPECT_EQ(im[i], a[i].Im);
    }
    nspzbPolarToCart(mag.data(), ph.data(), dst.data(), n);
    for (int i = 0; i < n; ++i)
        ExpectNear(ToStd(dst[i]), ToStd(a[i]), 1e-14);
    nspzb2RealToCplx(re.data(), nullptr, dst.data(), n); // a missing part reads as zeros
    EXPECT_EQ(dst[4].Re, a[4].Re);
    EXPECT_EQ(dst[4].Im, 0.0);
}

TEST(NspComplexArith, MagnitudeNeitherOverflowsNorUnderflows) {
    const std::vector<TDCplx> z = {{3e200, 4e200}, {3e-200, 4e-200}, {Inf, NaN}, {0, 0}, {Sub, 0}, {-3, 4}};
    std::vector<double> mag(z.size());
    nspzbMag(z.data(), mag.data(), int(z.size()));
    for (size_t i = 0; i < z.size(); ++i)
        ExpectSame(mag[i], std::hypot(z[i].Re, z[i].Im));
    EXPECT_NEAR(mag[0], 5e200, 5e200 * 1e-15);
}

TEST(NspComplexArith, MagnitudeThresholdKeepsPhase) {
    std::vector<TDCplx> z = {{3, 4}, {0.03, 0.04}, {0, 0}, {-1e-310, 0}};
    nspzbThresh1(z.data(), 4, 1.0, NSP_LT);
    ExpectNear(ToStd(z[0]), C(3, 4), 0);
    ExpectNear(ToStd(z[1]), C(0.6, 0.8), 1e-15);
    ExpectNear(ToStd(z[2]), C(1, 0), 0);
    ExpectNear(ToStd(z[3]), C(-1, 0), 0);
    std::vector<TDCplx> w = {{3, 4}, {0.3, 0.4}};
    nspzbThresh1(w.data(), 2, 1.0, NSP_GT);
    ExpectNear(ToStd(w[0]), C(0.6, 0.8), 1e-15);
    ExpectNear(ToStd(w[1]), C(0.3, 0.4), 0);
}

TEST(NspComplexArith, ReciprocalLimitedByMagnitude) {
    const double t = 7.458340731200208e-155;
    const std::vector<TDCplx> z = {{2, 0}, {0, 0}, {1e-200, -1e-200}, {3e300, 4e300}, {1, 1}};
    std::vector<TDCplx> r(z.size());
    nspzbInvThresh2(z.data(), r.data(), int(z.size()), t);
    ExpectNear(ToStd(r[0]), C(0.5, 0), 0);
    ExpectNear(ToStd(r[1]), C(1 / t, 0), 0);
    // Below the bound: 1 / (t·z/|z|) = conj(z)/|z| / t.
    ExpectNear(ToStd(r[2]) * t, C(std::sqrt(0.5), std::sqrt(0.5)), 1e-15);
    ExpectNear(ToStd(r[3]) * 1e300, C(3, -4) / 25.0, 1e-15);
    ExpectNear(ToStd(r[4]), C(0.5, -0.5), 1e-16);
}

TEST(NspErrors, BadInputRecordsStatusAndWritesNothing) {
    std::vector<double> d = {1, 2, 3};
    nspdbAdd3(d.data(), d.data(), d.data(), -1);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadLen);
    nspdbAdd3(d.data(), nullptr, d.data(), 3);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsNullPtr);
    EXPECT_EQ(d, (std::vector<double>{1, 2, 3}));
    EXPECT_STREQ(nspErrorStr(nspGetErrStatus()), "Null pointer");
    nspdbThresh1(d.data(), 3, 0.0, 7);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadArg);
    // A null buffer with a zero count is a successful empty call, and any
    // success clears an earlier failure.
    nspdbAdd3(nullptr, nullptr, nullptr, 0);
    ExpectOk();
}

// The routines are written in the native layer; callers reach them by the
// module's names and by the library's.
TEST(NspErrors, RoutinesAreTheModulesNames) {
    static_assert(std::is_same_v<Kelrune::Zezaz::TSCplx, Kelrune::Native::Signal::TSCplx>);
    static_assert(Kelrune::Zezaz::NSP_StsBadLen == Kelrune::NSP_StsBadLen);
    EXPECT_EQ(&Kelrune::Zezaz::nspdbAdd3, &Kelrune::Native::Signal::nspdbAdd3);
    EXPECT_EQ(&Kelrune::nspGetErrStatus, &Kelrune::Native::Signal::nspGetErrStatus);
}

TEST(NspErrors, ModeOneIsSetAtStartUpAndStatusIsPerThread) {
    EXPECT_EQ(nspGetErrMode(), NSP_ErrModeParent);
    nspdbZero(nullptr, 5);
    NSPStatus other = -100;
    std::thread([&] { other = nspGetErrStatus(); }).join();
    EXPECT_EQ(other, NSP_StsOk);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsNullPtr);
    nspSetErrMode(9);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadArg);
    EXPECT_EQ(nspGetErrMode(), NSP_ErrModeParent);
}

} // namespace
