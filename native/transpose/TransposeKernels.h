#pragma once
// The kernel sets behind Transpose.h, one per instruction set, chosen once at
// run time. A set compiled for wider registers is only a table of plain
// function pointers here, so nothing inline is shared across instruction sets.
//
// Complex blocks are passed as interleaved (Re, Im) doubles; leading
// dimensions count elements of the block's kind, as in Transpose.h.
#include <cstdint>

namespace Kelrune::Native {

struct TTransposeKernels {
    const char* Name;
    void (*CopyReal)(const double* Src, int64_t SrcLd, double* Dst, int64_t DstLd, int32_t Rows, int32_t Cols);
    void (*CopyCplx)(const double* Src, int64_t SrcLd, double* Dst, int64_t DstLd, int32_t Rows, int32_t Cols);
    void (*CopyConj)(const double* Src, int64_t SrcLd, double* Dst, int64_t DstLd, int32_t Rows, int32_t Cols);
    void (*SquareReal)(double* A, int64_t Ld, int32_t N);
    void (*SquareCplx)(double* A, int64_t Ld, int32_t N);
    void (*SquareConj)(double* A, int64_t Ld, int32_t N);
};

extern const TTransposeKernels PortableTransposeKernels;
// Only for processors with AVX, and with AVX-512F respectively.
extern const TTransposeKernels AvxTransposeKernels;
extern const TTransposeKernels Avx512TransposeKernels;

// The sets this processor runs, fastest first, then a null pointer (the
// widest vector level, native/simd/VectorLevel.h, decides which). Transpose.h
// uses the set of the active level.
const TTransposeKernels* const* UsableTransposeKernels() noexcept;

} // namespace Kelrune::Native
