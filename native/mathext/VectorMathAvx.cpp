// The build compiles this file for AVX (-mavx, cmake/KelruneLayers.cmake).
// It includes nothing but the intrinsics and a header of plain declarations,
// so no inline code compiled for AVX can be shared with the rest of the
// library.

#include <x86intrin.h>

#include "kelrune/native/mathext/VectorMathKernels.h"

// The 4-lane functions used here, as <sleef.h> declares them for -mavx (the
// runtime-dispatched entry points of libsleef); declared by hand so that this
// file takes no header beyond the intrinsics.
extern "C" {
typedef struct {
    __m256d x, y;
} Sleef___m256d_2;
#define KELRUNE_SLEEF(name) Sleef_##name##d4_u10
typedef __m256d SleefVector;
KELRUNE_DECLARE_SLEEF_KERNELS
Sleef___m256d_2 Sleef_sincosd4_u10(__m256d);
}

namespace Kelrune::Native {

namespace {

// Full vectors, then the tail through a padded register so every element
// goes through the same kernel.
template <auto F>
void Map(int32_t n, const double* a, double* y) {
    int32_t i = 0;
    for (; i + 4 <= n; i += 4)
        _mm256_storeu_pd(y + i, F(_mm256_loadu_pd(a + i)));
    if (i < n) {
        double t[4] = {0.0, 0.0, 0.0, 0.0};
        for (int32_t k = 0; i + k < n; ++k)
            t[k] = a[i + k];
        _mm256_storeu_pd(t, F(_mm256_loadu_pd(t)));
        for (int32_t k = 0; i + k < n; ++k)
            y[i + k] = t[k];
    }
}

template <auto F>
void Map2(int32_t n, const double* a, const double* b, double* y) {
    int32_t i = 0;
    for (; i + 4 <= n; i += 4)
        _mm256_storeu_pd(y + i, F(_mm256_loadu_pd(a + i), _mm256_loadu_pd(b + i)));
    if (i < n) {
        double ta[4] = {1.0, 1.0, 1.0, 1.0};
        double tb[4] = {1.0, 1.0, 1.0, 1.0};
        for (int32_t k = 0; i + k < n; ++k) {
            ta[k] = a[i + k];
            tb[k] = b[i + k];
        }
        _mm256_storeu_pd(ta, F(_mm256_loadu_pd(ta), _mm256_loadu_pd(tb)));
        for (int32_t k = 0; i + k < n; ++k)
            y[i + k] = ta[k];
    }
}

// The hardware square root is correctly rounded.
__m256d SqrtKernel(__m256d x) { return _mm256_sqrt_pd(x); }

void SinCos(int32_t n, const double* a, double* s, double* c) {
    for (int32_t i = 0; i < n; i += 4) {
        double t[4] = {0.0, 0.0, 0.0, 0.0};
        const bool full = i + 4 <= n;
        if (!full)
            for (int32_t k = 0; i + k < n; ++k)
                t[k] = a[i + k];
        const Sleef___m256d_2 r = Sleef_sincosd4_u10(_mm256_loadu_pd(full ? a + i : t));
        if (full) {
            _mm256_storeu_pd(s + i, r.x);
            _mm256_storeu_pd(c + i, r.y);
            continue;
        }
        double ts[4], tc[4];
        _mm256_storeu_pd(ts, r.x);
        _mm256_storeu_pd(tc, r.y);
        for (int32_t k = 0; i + k < n; ++k) {
            s[i + k] = ts[k];
            c[i + k] = tc[k];
        }
    }
}

} // namespace

// Constant-initialised: no code of this file may run before the processor
// has been checked, static initialisers included.
constinit const VectorKernels AvxKernels = KELRUNE_VECTOR_KERNEL_TABLE;

} // namespace Kelrune::Native
