/*
 * Checks the two-dimensional FFT routines against a direct DFT summed term by term. It covers the
 * complex transform zfft2d on shapes that include a single row, a single column and sizes that are
 * not powers of two, and the real pair dzfft2d/zdfft2d on a padded (m+2) x (n+2) buffer. Forward
 * transforms use exponent sign -1. Each inverse must give back the input to 1e-13, so it must
 * include the 1/(mn) scaling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "kelrune/core/math/Rura.h"
#include "kelrune/native/mathext/Fft2D.h"

using namespace Kelrune;

namespace {

using Complex = std::complex<double>;

// The naive 2-D DFT of an m x n row-major matrix with exponent sign Sign.
std::vector<Complex> NaiveDft(const std::vector<Complex>& x, int m, int n, int Sign) {
    std::vector<Complex> y(x.size());
    for (int k1 = 0; k1 < m; ++k1)
        for (int k2 = 0; k2 < n; ++k2) {
            Complex s = 0;
            for (int j1 = 0; j1 < m; ++j1)
                for (int j2 = 0; j2 < n; ++j2) {
                    // Each dimension's fraction is divided separately in double, so for m = 3 and
                    // k1 = j1 = 2 the row term is 4/3 rather than an integer quotient.
                    const double angle =
                        Sign * 2 * M_PI * (static_cast<double>(k1 * j1) / m + static_cast<double>(k2 * j2) / n);
                    s += x[j1 * n + j2] * Complex(std::cos(angle), std::sin(angle));
                }
            y[k1 * n + k2] = s;
        }
    return y;
}

std::vector<Complex> Sample(int m, int n) {
    std::vector<Complex> x(static_cast<size_t>(m * n));
    // The real part grows with i, so the sample has no symmetry that could hide an index mix-up.
    for (int i = 0; i < m * n; ++i)
        x[i] = {std::sin(0.7 * i) + 0.1 * i, std::cos(1.3 * i)};
    return x;
}

class ComplexFft2D : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ComplexFft2D, MatchesNaiveDftAndInverts) {
    const auto [m, n] = GetParam();
    const auto x = Sample(m, n);
    std::vector<TCplx> data;
    for (Complex v : x)
        data.push_back({v.real(), v.imag()});
    // Sign -1 here is the same convention NaiveDft is called with below.
    zfft2d(data, m, n, -1);
    const auto expected = NaiveDft(x, m, n, -1);
    for (size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(std::abs(Complex(data[i].Re, data[i].Im) - expected[i]), 0.0, 1e-11) << i;
    // The tolerance is tighter than the forward check because the round trip compares against
    // values of order one.
    zfft2d(data, m, n, +1);
    for (size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(std::abs(Complex(data[i].Re, data[i].Im) - x[i]), 0.0, 1e-13) << i;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ComplexFft2D,
                         ::testing::Values(std::pair{4, 8}, std::pair{3, 5}, std::pair{1, 6}, std::pair{6, 1},
                                           std::pair{7, 4}));

class RealFft2D : public ::testing::TestWithParam<std::pair<int, int>> {};

// The (m+2) x (n+2) layout: input top-left, result read as (m+2) x (n/2+1)
// complex elements holding the half spectrum in the first m rows.
TEST_P(RealFft2D, HalfSpectrumMatchesNaiveDftAndInverts) {
    const auto [m, n] = GetParam();
    // A row of n + 2 doubles is exactly n/2 + 1 complex pairs, so the buffer reads as complex rows
    // with the same row count; for n = 8, 10 doubles make 5 pairs.
    const int cols = n + 2, halfCols = n / 2 + 1;
    std::vector<Complex> x(static_cast<size_t>(m * n));
    // The value 99 makes any padding the transform fails to overwrite show up as a mismatch.
    std::vector<double> data(static_cast<size_t>((m + 2) * cols), 99.0); // padding is ignored
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) {
            const double v = std::cos(0.3 * i * j) + 0.25 * i - 0.5 * j;
            x[i * n + j] = v;
            data[i * cols + j] = v;
        }
    dzfft2d(data, m, n);
    const auto expected = NaiveDft(x, m, n, -1);
    const auto* spectrum = reinterpret_cast<const TCplx*>(data.data());
    for (int k1 = 0; k1 < m + 2; ++k1)
        for (int k2 = 0; k2 < halfCols; ++k2) {
            const TCplx got = spectrum[k1 * halfCols + k2];
            // Rows m and m + 1 of the complex view must come back zero.
            const Complex want = k1 < m ? expected[k1 * n + k2] : Complex(0, 0);
            EXPECT_NEAR(std::abs(Complex(got.Re, got.Im) - want), 0.0, 1e-11) << k1 << "," << k2;
        }
    zdfft2d(data, m, n);
    for (int i = 0; i < m + 2; ++i)
        for (int j = 0; j < cols; ++j) {
            // After the inverse, the padding rows and columns n and n + 1 must also be zero.
            const double want = i < m && j < n ? x[i * n + j].real() : 0.0;
            EXPECT_NEAR(data[i * cols + j], want, 1e-13) << i << "," << j;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RealFft2D,
                         ::testing::Values(std::pair{4, 8}, std::pair{3, 6}, std::pair{1, 2}, std::pair{5, 4}));

TEST(Fft2D, OddRealColumnCountIsRefused) {
    std::vector<double> data(5 * 5);
    // An odd n has no whole half spectrum of n/2 + 1 pairs. The 5 x 5 buffer is (m+2) x (n+2) for
    // m = n = 3.
    EXPECT_THROW(Native::dzfft2d(data.data(), 3, 3), Exception);
}

TEST(Fft2D, CFormsComputeTheSame) {
    std::vector<TCplx> a(12), b(12);
    for (int i = 0; i < 12; ++i)
        a[i] = b[i] = {static_cast<double>(i), 1.0 / (i + 1)};
    zfft2d(a, 3, 4, -1);
    // The two forms are compared for exact equality, not within a tolerance.
    zff2dc(b, 3, 4, -1);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(a[i].Re, b[i].Re);
        EXPECT_EQ(a[i].Im, b[i].Im);
    }
}

} // namespace
