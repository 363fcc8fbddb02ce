// Every function of this file is compiled for AVX, and it includes nothing
// but the intrinsics and a header of plain declarations, so no inline code
// compiled for AVX can be shared with the rest of the library.
#pragma GCC target("avx")

#include <x86intrin.h>

#include "native/mathext/VectorMathAvx.h"

// <sleef.h> declares its 4-lane functions only when the whole translation unit
// is compiled with -mavx; these are its declarations of the ones used here
// (the runtime-dispatched entry points of libsleef).
extern "C" {
typedef struct {
    __m256d x, y;
} Sleef___m256d_2;
__m256d Sleef_cbrtd4_u10(__m256d);
__m256d Sleef_expd4_u10(__m256d);
__m256d Sleef_logd4_u10(__m256d);
__m256d Sleef_log10d4_u10(__m256d);
__m256d Sleef_sind4_u10(__m256d);
__m256d Sleef_cosd4_u10(__m256d);
__m256d Sleef_tand4_u10(__m256d);
__m256d Sleef_sinhd4_u10(__m256d);
__m256d Sleef_coshd4_u10(__m256d);
__m256d Sleef_tanhd4_u10(__m256d);
__m256d Sleef_acosd4_u10(__m256d);
__m256d Sleef_asind4_u10(__m256d);
__m256d Sleef_atand4_u10(__m256d);
__m256d Sleef_atan2d4_u10(__m256d, __m256d);
__m256d Sleef_powd4_u10(__m256d, __m256d);
Sleef___m256d_2 Sleef_sincosd4_u10(__m256d);
}

namespace Kelrune::Native::Avx {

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

} // namespace

void Sqrt(int32_t n, const double* a, double* y) { Map<SqrtKernel>(n, a, y); }
void Cbrt(int32_t n, const double* a, double* y) { Map<Sleef_cbrtd4_u10>(n, a, y); }
void Exp(int32_t n, const double* a, double* y) { Map<Sleef_expd4_u10>(n, a, y); }
void Ln(int32_t n, const double* a, double* y) { Map<Sleef_logd4_u10>(n, a, y); }
void Log10(int32_t n, const double* a, double* y) { Map<Sleef_log10d4_u10>(n, a, y); }
void Sin(int32_t n, const double* a, double* y) { Map<Sleef_sind4_u10>(n, a, y); }
void Cos(int32_t n, const double* a, double* y) { Map<Sleef_cosd4_u10>(n, a, y); }
void Tan(int32_t n, const double* a, double* y) { Map<Sleef_tand4_u10>(n, a, y); }
void Sinh(int32_t n, const double* a, double* y) { Map<Sleef_sinhd4_u10>(n, a, y); }
void Cosh(int32_t n, const double* a, double* y) { Map<Sleef_coshd4_u10>(n, a, y); }
void Tanh(int32_t n, const double* a, double* y) { Map<Sleef_tanhd4_u10>(n, a, y); }
void Acos(int32_t n, const double* a, double* y) { Map<Sleef_acosd4_u10>(n, a, y); }
void Asin(int32_t n, const double* a, double* y) { Map<Sleef_asind4_u10>(n, a, y); }
void Atan(int32_t n, const double* a, double* y) { Map<Sleef_atand4_u10>(n, a, y); }
void Atan2(int32_t n, const double* a, const double* b, double* y) { Map2<Sleef_atan2d4_u10>(n, a, b, y); }
void Pow(int32_t n, const double* a, const double* b, double* y) { Map2<Sleef_powd4_u10>(n, a, b, y); }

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

} // namespace Kelrune::Native::Avx
