// The convolution engine: the direct and the FFT method against the defining
// sum, for every mix of real and complex operands, reversed and conjugated
// readings and output windows reaching past the convolution; and the choice
// Auto makes for long kernels and for non-finite data.
#include "SignalTestUtil.h"

#include <algorithm>
#include <limits>
#include <string>

#include "kelrune/native/signal/NspConvolve.h"
#include "kelrune/tests/mathext/VectorMathLevels.h"

using namespace Kelrune;
using namespace SignalTest;
using Kelrune::Native::Signal::ConvMethod;
using Kelrune::Native::Signal::ConvolveWindow;
using Kelrune::Native::Signal::ConvOperand;

namespace {

// An operand and the values it reads (reversed and conjugated as flagged).
struct TOperand {
    std::vector<double> Data;
    ConvOperand View;
    std::vector<C> Read;
};

TOperand MakeOperand(int n, bool complex, bool reversed, bool conjugated, double seed) {
    TOperand O;
    for (int i = 0; i < n; ++i) {
        O.Data.push_back(std::sin(seed * i + 0.3) + 0.1 * (i % 7));
        if (complex)
            O.Data.push_back(std::cos(1.7 * seed * i) - 0.2);
    }
    O.View = {O.Data.data(), n, complex, reversed, conjugated};
    for (int j = 0; j < n; ++j) {
        const int k = reversed ? n - 1 - j : j;
        C z(O.Data[complex ? 2 * k : k], complex ? O.Data[2 * k + 1] : 0.0);
        O.Read.push_back(conjugated ? std::conj(z) : z);
    }
    return O;
}

// (x * h)[c] by its definition, and the scale of its rounding error.
C DirectSum(const std::vector<C>& x, const std::vector<C>& h, int64_t c, double& scale) {
    C s;
    scale = 0.0;
    const int64_t j0 = std::max<int64_t>(0, c - int64_t(h.size()) + 1),
                  j1 = std::min<int64_t>(int64_t(x.size()), c + 1);
    for (int64_t j = j0; j < j1; ++j) {
        s += x[j] * h[c - j];
        scale += std::abs(x[j]) * std::abs(h[c - j]);
    }
    return s;
}

void ExpectWindow(const TOperand& x, const TOperand& h, int64_t first, int64_t count, ConvMethod method,
                  const std::string& what) {
    const bool cplx = x.View.complex || h.View.complex;
    std::vector<double> out(size_t(count) * (cplx ? 2 : 1), std::numeric_limits<double>::quiet_NaN());
    ASSERT_TRUE(ConvolveWindow(x.View, h.View, first, count, out.data(), method)) << what;
    for (int64_t t = 0; t < count; ++t) {
        double scale;
        const C expected = DirectSum(x.Read, h.Read, first + t, scale);
        const C got = cplx ? C(out[2 * t], out[2 * t + 1]) : C(out[t], 0.0);
        const double tol = 1e-14 * (1.0 + scale) * 16;
        ASSERT_NEAR(got.real(), expected.real(), tol) << what << " output " << first + t;
        ASSERT_NEAR(got.imag(), expected.imag(), tol) << what << " output " << first + t;
    }
}

TEST(NspConvolveEngine, BothMethodsGiveTheDirectSum) {
    for (ConvMethod method : {ConvMethod::Direct, ConvMethod::Fft})
        for (int kinds = 0; kinds < 4; ++kinds)
            for (int readings = 0; readings < 4; ++readings) {
                const bool xc = kinds & 1, hc = kinds & 2;
                const auto x = MakeOperand(157, xc, readings & 1, readings & 2, 0.37);
                const auto h = MakeOperand(23, hc, readings & 2, readings & 1, 1.11);
                const std::string what = std::string(method == ConvMethod::Fft ? "fft" : "direct") + " kinds " +
                                         std::to_string(kinds) + " readings " + std::to_string(readings);
                ExpectWindow(x, h, 0, 157 + 23 - 1, method, what + " full");
                // Windows starting before the convolution, ending after it,
                // and wholly outside it.
                ExpectWindow(x, h, -30, 60, method, what + " head");
                ExpectWindow(h, x, 150, 60, method, what + " tail, operands swapped");
                ExpectWindow(x, h, 400, 5, method, what + " outside");
            }
}

// The direct method's sliding sums run on the active level: the plain kernel
// as well as the AVX one must give the defining sum.
class DirectConvolutionAtLevel : public Kelrune::Testing::VectorMathAtLevel {};

TEST_P(DirectConvolutionAtLevel, GivesTheDirectSum) {
    for (int kinds = 0; kinds < 4; ++kinds) {
        const auto x = MakeOperand(157, kinds & 1, false, false, 0.37);
        const auto h = MakeOperand(23, kinds & 2, false, false, 1.11);
        ExpectWindow(x, h, 0, 157 + 23 - 1, ConvMethod::Direct, "kinds " + std::to_string(kinds));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, DirectConvolutionAtLevel,
                         testing::Values(Kelrune::Native::VectorLevel::Sse2, Kelrune::Native::VectorLevel::Avx,
                                         Kelrune::Native::VectorLevel::Avx2, Kelrune::Native::VectorLevel::Avx512),
                         Kelrune::Testing::VectorLevelName);

TEST(NspConvolveEngine, ManyBlocksOfOverlapAdd) {
    // A kernel short against the signal: the FFT method runs many blocks,
    // whose overlapping tails must add up.
    const auto x = MakeOperand(20000, false, false, false, 0.21);
    const auto h = MakeOperand(700, true, false, false, 0.9);
    ExpectWindow(x, h, 0, 20699, ConvMethod::Fft, "overlap-add");
    ExpectWindow(x, h, 9000, 3000, ConvMethod::Auto, "auto, window");
}

TEST(NspConvolveEngine, NonFiniteValuesStayWhereTheDirectSumPutsThem) {
    // Long enough for Auto to prefer the FFT, which would spread the infinity
    // over its whole block as NaN.
    const int n = 4000, m = 600;
    auto x = Ramp(n, 0.3, 0.1);
    const auto h = Ramp(m, 0.7, 0.0);
    x[100] = std::numeric_limits<double>::infinity();
    std::vector<double> y(n + m - 1);
    nspdConv(x.data(), n, h.data(), m, y.data());
    ExpectOk();
    for (int c = 0; c < n + m - 1; ++c) {
        if (c >= 100 && c < 100 + m)
            EXPECT_TRUE(std::isinf(y[c]) || std::isnan(y[c])) << c;
        else
            ASSERT_TRUE(std::isfinite(y[c])) << c;
    }
}

TEST(NspConvolveEngine, LongCorrelationsMatchTheDirectSums) {
    // Sizes where Auto takes the FFT: the routines' own mappings onto the
    // engine (reversal, conjugation, lag windows, normalisation).
    const int n = 3000;
    const auto a = CRamp(n), b = CRamp(n + 500);
    const int lo = -2000, hi = 2600;
    std::vector<TDCplx> r(hi - lo + 1);
    nspzCrossCorr(a.data(), n, b.data() + 500, n, r.data(), lo, hi);
    ExpectOk();
    for (int lag = lo; lag <= hi; lag += 37) {
        C s;
        double scale = 0;
        for (int k = 0; k < n; ++k)
            if (k + lag >= 0 && k + lag < n) {
                s += ToStd(a[k]) * std::conj(ToStd(b[500 + k + lag]));
                scale += std::abs(ToStd(a[k])) * std::abs(ToStd(b[500 + k + lag]));
            }
        ExpectNear(ToStd(r[lag - lo]), s, 1e-14 * 16 * (1 + scale));
    }
    const auto x = Ramp(n, 0.05, 0.3);
    std::vector<double> ac(n);
    nspdAutoCorr(x.data(), n, ac.data(), n, NSP_UnBiased);
    ExpectOk();
    for (int k = 0; k < n; k += 53) {
        double s = 0, scale = 0;
        for (int i = 0; i + k < n; ++i) {
            s += x[i] * x[i + k];
            scale += std::abs(x[i] * x[i + k]);
        }
        EXPECT_NEAR(ac[k], s / (n - k), 1e-14 * 16 * (1 + scale) / (n - k)) << k;
    }
}

} // namespace
