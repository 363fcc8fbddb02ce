#pragma once
// Two-dimensional FFTs in place on row-major storage (m rows of n elements),
// on FFTW. Forward transforms use the exponent sign -1 and are unscaled; the
// inverse transforms are scaled by 1/(m*n), so forward then inverse gives the
// input back. Sizes m, n <= 0 do nothing.
#include <cstdint>

namespace Kelrune::Native {

// Complex transform of the m x n complex matrix r (interleaved re, im);
// isign < 0 forward, isign > 0 inverse.
void zfft2d(double* r, int32_t m, int32_t n, int32_t isign);

// Real forward transform. r is an (m+2) x (n+2) real matrix (n even) whose
// top-left m x n block is the input. Afterwards the same storage, read as
// (m+2) x (n/2+1) complex elements, holds the half spectrum X[k1][k2]
// (k2 = 0..n/2) in rows 0..m-1; rows m and m+1 are zero.
void dzfft2d(double* r, int32_t m, int32_t n);

// Inverse of dzfft2d: from the half spectrum in that layout back to the real
// (m+2) x (n+2) layout with the m x n result top-left and zero padding.
void zdfft2d(double* r, int32_t m, int32_t n);

} // namespace Kelrune::Native
