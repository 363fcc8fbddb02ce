/*
 * Checks the two-dimensional FFT, the real FFT in padded layout, convolution and pixel
 * down-sampling of TQmat against numpy and scipy values, and the exact messages for bad sizes and
 * kinds. The complex FFT works in place on power-of-two dimensions, and IFFT restores the input.
 * The real FFT takes an (m+2) x (n+2) real matrix with the data in its top-left m x n block. It
 * turns that matrix into a complex one of n/2+1 columns, and IRealFFT turns it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/tests/common/QmatValues.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::ElementAt;
using KelruneTest::ExpectQmatNear;
using KelruneTest::RaisedMessage;
using KelruneTest::SetQmat;

namespace {

using Cplx = std::complex<double>;
using Values = std::vector<Cplx>;

// numpy.fft.fft2 of x[i][j] = 1 + 0.5j*i*j + i - j, 4 x 8.
TEST(Fft2D, ComplexMatchesNumpyAndInverts) {
    // Row-major fill, so X[8*i + j] is element (i, j).
    Values X;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 8; ++j)
            X.push_back(Cplx(1.0 + i - j, 0.5 * i * j));
    const Values Expected{{-32.0, 84.0},  {-12.970562748477143, -50.62741699796952},
                          {4.0, -28.0},   {11.029437251522857, -18.62741699796952},
                          {16.0, -12.0},  {20.970562748477143, -5.372583002030479},
                          {28.0, 4.0},    {44.97056274847714, 26.62741699796952},
                          {-44.0, -12.0}, {13.65685424949238, -5.65685424949238},
                          {8.0, 0.0},     {5.65685424949238, 2.3431457505076194},
                          {4.0, 4.0},     {2.3431457505076203, 5.656854249492381},
                          {0.0, 8.0},     {-5.656854249492379, 13.65685424949238},
                          {-16.0, -28.0}, {9.656854249492383, 4.0},
                          {4.0, 4.0},     {1.6568542494923815, 3.9999999999999982},
                          {0.0, 4.0},     {-1.6568542494923832, 4.000000000000001},
                          {-4.0, 4.0},    {-9.656854249492383, 4.0},
                          {12.0, -44.0},  {5.65685424949238, 13.65685424949238},
                          {0.0, 8.0},     {-2.3431457505076185, 5.656854249492381},
                          {-4.0, 4.0},    {-5.6568542494923815, 2.3431457505076194},
                          {-8.0, 0.0},    {-13.65685424949238, -5.656854249492381}};
    TQmat A;
    SetQmat(A, 4, 8, true, X);
    // The forward transform is not scaled. Its first element is the plain sum: the real parts 1 +
    // i - j total -32 and the imaginary parts 0.5ij total 84. IFFT then divides by 32 and returns
    // X to within 1e-14.
    A.FFT();
    ExpectQmatNear(A, 4, 8, Expected, 1e-12);
    A.IFFT();
    ExpectQmatNear(A, 4, 8, X, 1e-14);
}

// A real m x n block in the (m + 2) x (n + 2) layout against numpy.fft.rfft2:
// the half spectrum fills rows 0..m-1 of the complex result.
void ExpectRealRoundTrip(int32_t m, int32_t n, const std::vector<double>& X, const Values& Half) {
    TQmat A;
    // The two extra rows and columns are the room the half spectrum needs. They must start at
    // zero, because the round trip expects zeros there.
    A.Size(m + 2, n + 2, false);
    A.SetZero();
    for (int32_t i = 0; i < m; ++i)
        for (int32_t j = 0; j < n; ++j)
            A.RowPtr(i)[j] = X[size_t(i) * n + j];
    A.FFT();
    ASSERT_TRUE(A.Complex());
    ASSERT_EQ(A.Rows(), m + 2);
    // For 4 x 8 the 6 x 10 real layout becomes 6 x 5 complex. That is the same 60 doubles.
    ASSERT_EQ(A.Cols(), n / 2 + 1);
    for (int32_t i = 0; i < m + 2; ++i)
        for (int32_t k = 0; k <= n / 2; ++k) {
            // Rows m and m+1 of the spectrum must stay zero.
            const Cplx Want = i < m ? Half[size_t(i) * (n / 2 + 1) + k] : Cplx(0.0);
            EXPECT_LE(std::abs(ElementAt(A, i, k) - Want), 1e-13) << i << ", " << k;
        }
    // The inverse restores n + 2 real columns, with zeros in the padding.
    A.IRealFFT();
    ASSERT_FALSE(A.Complex());
    ASSERT_EQ(A.Cols(), n + 2);
    for (int32_t i = 0; i < m + 2; ++i)
        for (int32_t j = 0; j < n + 2; ++j)
            EXPECT_NEAR(A.RowPtr(i)[j], i < m && j < n ? X[size_t(i) * n + j] : 0.0, 1e-14) << i << ", " << j;
}

TEST(Fft2D, RealMatchesNumpyRfft2AndInverts) {
    std::vector<double> X;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 8; ++j)
            X.push_back(std::sin(0.7 * (8 * i + j)) + 0.1 * i);
    const Values Half{{7.625392034272823, 0.0},
                      {-10.499490173700135, -2.434505431186715},
                      {-0.6087990137362996, -0.2598939295784152},
                      {-0.22084869552452657, -0.09549051137500386},
                      {-0.15120747319203243, 0.0},
                      {-1.8402257731254987, 1.022610665696837},
                      {-2.31913876622332, -4.200351850103898},
                      {-0.001348757690842084, -0.8428173620224647},
                      {0.2562962806852396, -0.567281664220617},
                      {0.44160792756626654, -0.39785133982967646},
                      {-1.4527272028082665, 0.0},
                      {1.1294375444170015, -4.1748596378385585},
                      {0.4004038440517891, -0.44568422925525397},
                      {0.37180838479929035, -0.16375378614034808},
                      {0.36667519469216037, 0.0},
                      {-1.8402257731254987, -1.022610665696837},
                      {7.943205966521438, -4.652993072695782},
                      {1.094200697699483, -0.10231530123798571},
                      {0.6588242577777723, 0.22001998912739718},
                      {0.44160792756626654, 0.39785133982967646}};
    ExpectRealRoundTrip(4, 8, X, Half);
}

// Two real columns: the half spectrum has one complex column past the
// first, and the inverse accepts it.
TEST(Fft2D, RealWithTwoColumnsInverts) {
    // With m = 4 and n = 2, a 6 x 4 real layout becomes 6 x 2 complex. The half spectrum has 4
    // rows of 2 values.
    ExpectRealRoundTrip(
        4, 2, {1, 2, 3, -1, 0.5, 4, 2, 2},
        {{13.5, 0.0}, {-0.5, 0.0}, {-1.5, 2.0}, {2.5, -4.0}, {1.5, 0.0}, {-8.5, 0.0}, {-1.5, -2.0}, {2.5, 4.0}});
}

TEST(Fft2D, SizeAndKindErrors) {
    TQmat A;
    A.Size(3, 4, true);
    // 3 rows is not a power of two.
    EXPECT_EQ(RaisedMessage([&] { A.FFT(); }), "IsPowerOfTwo = False");
    EXPECT_EQ(RaisedMessage([&] { A.IFFT(); }), "IsPowerOfTwo = False");
    A.Size(5, 10, false);
    // A real layout checks Rows - 2 and Cols - 2, giving 3 and 8 here, and 3 fails.
    EXPECT_EQ(RaisedMessage([&] { A.FFT(); }), "(CheckPowerOfTwo(FRows-2) and  CheckPowerOfTwo(FCols-2)) = False");
    A.Size(4, 4, false);
    EXPECT_EQ(RaisedMessage([&] { A.IFFT(); }), "Complex = False");
    EXPECT_EQ(RaisedMessage([&] { A.IRealFFT(); }), "Complex = False");
    A.Size(6, 4, true);
    // A complex layout for IRealFFT checks Rows - 2 and Cols - 1. For 6 x 4 that gives 4 and 3,
    // and 3 fails.
    EXPECT_EQ(RaisedMessage([&] { A.IRealFFT(); }), "(CheckPowerOfTwo(FRows-2) and  CheckPowerOfTwo(FCols-1)) = False");
}

// scipy.signal.convolve2d, 'full' and (odd kernel) 'same'.
TEST(Convolve, FullAndFilteredMatchScipy) {
    TQmat X, H, H3, Y;
    SetQmat(X, 3, 3, false, {1, 2, 3, 4, 5, 6, 7, 8, 10});
    SetQmat(H, 2, 2, false, {1, -1, 2, 0.5});
    SetQmat(H3, 3, 3, false, {0, 1, 0, 1, -4, 1, 0, 1, 2});
    // The full result of a 3 x 3 by 2 x 2 convolution is 4 x 4. Element (0, 1) is 2*1 + 1*(-1) =
    // 1.
    Y.Convolve(X, H, false);
    ExpectQmatNear(Y, 4, 4, {1, 1, 1, -3, 6, 5.5, 8, -4.5, 15, 13, 16.5, -7, 14, 19.5, 24, 5}, 1e-14);
    // Filtered output keeps X's 3 x 3 size. With the 2 x 2 kernel it is the top-left block of the
    // full result.
    Y.Convolve(X, H, true);
    ExpectQmatNear(Y, 3, 3, {1, 1, 1, 6, 5.5, 8, 15, 13, 16.5}, 1e-14);
    // The 3 x 3 kernel is applied centred: element (0, 0) is full-result element (1, 1).
    Y.Convolve(X, H3, true);
    ExpectQmatNear(Y, 3, 3, {2, 1, -4, -3, 2, -2, -16, -2, -16}, 1e-14);
}

TEST(Convolve, ArgumentErrors) {
    TQmat X, H, Y;
    SetQmat(H, 1, 1, false, {1});
    EXPECT_EQ(RaisedMessage([&] { Y.Convolve(X, H, false); }), "X.Rows*X.Cols = 0");
    SetQmat(X, 1, 1, false, {1});
    // Y is still empty, so as the kernel it raises the H size message.
    EXPECT_EQ(RaisedMessage([&] { Y.Convolve(X, Y, false); }), "H.Rows*H.Cols = 0");
    H.Size(1, 1, true);
    EXPECT_EQ(RaisedMessage([&] { Y.Convolve(X, H, false); }), "X.Complex or H.Complex");
    // Self may be neither operand.
    EXPECT_EQ(RaisedMessage([&] { X.Convolve(X, X, false); }), "(X = Self) or (H = Self)");
}

TEST(PixelDownSample, PatternPeakAndAverage) {
    TQmat A, Dst;
    SetQmat(A, 4, 4, false, {1, -2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -16});
    // Every 2 x 2 block holds a nonzero value, so each pattern element is 1.
    A.PixelDownSample(Dst, 2, pdsPattern);
    ExpectQmatNear(Dst, 2, 2, {1, 1, 1, 1}, 1e-15);
    // Weight s^2 = 1/4 per element.
    A.PixelDownSample(Dst, 2, pdsPeak);
    // Peak uses the largest magnitude per block: the block {11, 12, 15, -16} gives 16/4 = 4.
    ExpectQmatNear(Dst, 2, 2, {1.5, 2, 3.5, 4}, 1e-15);
    A.PixelDownSample(Dst, 2, pdsAverage);
    // Average uses magnitudes too: (1 + 2 + 5 + 6)/4 = 3.5, even though the block holds -2.
    ExpectQmatNear(Dst, 2, 2, {3.5, 5.5, 11.5, 13.5}, 1e-15);
    // Zeros do not count in the pattern; complex elements by magnitude.
    SetQmat(A, 2, 3, true, {Cplx(3, 4), 0, 0, 0, 0, 1});
    // With width 3 the expected result keeps the 2 x 3 shape.
    A.PixelDownSample(Dst, 3, pdsPattern);
    ExpectQmatNear(Dst, 2, 3, {1, 0, 0, 0, 0, 1}, 0.0);
    // Dst may be Self. The peak of 3+4i is expected as its magnitude 5.
    A.PixelDownSample(A, 3, pdsPeak);
    ExpectQmatNear(A, 2, 3, {5, 0, 0, 0, 0, 1}, 0.0);
}

TEST(PixelDownSample, EmptySourceAndNarrowWidthRaise) {
    TQmat A, Dst;
    EXPECT_EQ(RaisedMessage([&] { A.PixelDownSample(Dst, 2, pdsAverage); }), "Rows*Cols = 0");
    A.Size(2, 2, false);
    // Width must be at least 1.
    EXPECT_EQ(RaisedMessage([&] { A.PixelDownSample(Dst, 0, pdsAverage); }), "Width < 1");
}

} // namespace
