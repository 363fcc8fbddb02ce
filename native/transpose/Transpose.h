#pragma once
// Cache-blocked transposition of row-major blocks, real and complex. Every
// LAPACK path transposes (LAPACK reads a row-major matrix as the column-major
// transpose), so this is written once here, beside the other raw-buffer
// kernels, and used by the matrix operations.
// The work is done in vector registers (AVX-512 or AVX, as the active vector
// level says, else plain C++; see TransposeKernels.h and
// native/simd/VectorLevel.h), and large destinations are written past the
// caches.
//
// Leading dimensions are in elements of the block's kind (TCplx counts one per
// complex element). Src and Dst of the copying forms must not overlap.
#include <cstdint>

#include "kelrune/framework/Complex.h"

namespace Kelrune::Native {

// Dst(j, i) := Src(i, j) for i < Rows, j < Cols: Src is Rows x Cols with
// SrcLd elements per row, Dst is Cols x Rows with DstLd elements per row.
void TransposeCopy(const double* Src, int64_t SrcLd, double* Dst, int64_t DstLd, int32_t Rows, int32_t Cols);
// The same for complex elements; Conjugate gives the conjugate transpose.
void TransposeCopy(const TCplx* Src, int64_t SrcLd, TCplx* Dst, int64_t DstLd, int32_t Rows, int32_t Cols,
                   bool Conjugate);

// Transposes the N x N block at A (Ld elements per row) in place;
// Conjugate also conjugates every element, the diagonal included.
void TransposeSquare(double* A, int64_t Ld, int32_t N);
void TransposeSquare(TCplx* A, int64_t Ld, int32_t N, bool Conjugate);

} // namespace Kelrune::Native
