#pragma once
// The signal layer's element kernels for one instruction set each, as tables
// of functions: the same loops (NspElementKernels.inc) compiled for SSE2, AVX
// and AVX-512F, chosen at run time by the level the vector mathematics runs
// on (native/simd/VectorLevel.h), so one probe of the processor and
// one switch serve the whole library. Every table gives bit-identical
// results: the loops only add and multiply, and products are never fused.
// Only plain declarations here, so the files compiled for AVX or AVX-512
// share no inline code with the rest of the library.
#include "kelrune/native/signal/nsp.h"

namespace Kelrune::Native::Signal {

// Every kernel takes n > 0 elements. A target may be one of the sources or
// lie apart from them; partly overlapping buffers are handled element by
// element in order.
struct ElementKernels {
    // y = a op b over doubles.
    void (*Add)(const double* a, const double* b, double* y, int n) noexcept;
    void (*Sub)(const double* a, const double* b, double* y, int n) noexcept;
    void (*Mul)(const double* a, const double* b, double* y, int n) noexcept;
    // y op= v over doubles, in place.
    void (*AddScalar)(double v, double* y, int n) noexcept;
    void (*MulScalar)(double v, double* y, int n) noexcept;
    // y = a * b over complex values.
    void (*CplxMul)(const TDCplx* a, const TDCplx* b, TDCplx* y, int n) noexcept;
    // y op= v over complex values, in place.
    void (*CplxAddScalar)(TDCplx v, TDCplx* y, int n) noexcept;
    void (*CplxMulScalar)(TDCplx v, TDCplx* y, int n) noexcept;
};

extern const ElementKernels Sse2ElementKernels;
extern const ElementKernels AvxElementKernels;
extern const ElementKernels Avx512ElementKernels;

// The table of the active vector level.
const ElementKernels& Elements() noexcept;

} // namespace Kelrune::Native::Signal
