// SLEEF's 8-lane u10 logarithm, sine and exponential over arrays, for the vector
// mathematics benchmark. Compiled for AVX-512F alone (bench/CMakeLists.txt);
// call only where the processor has it.
#include <sleef.h>
#include <x86intrin.h>

#include <cstdint>

namespace {

template <auto Sleef>
void OverArray(int32_t n, const double* a, double* y) {
    int32_t i = 0;
    for (; i + 8 <= n; i += 8)
        _mm512_storeu_pd(y + i, Sleef(_mm512_loadu_pd(a + i)));
    if (i < n) {
        const __mmask8 m = static_cast<__mmask8>((1u << (n - i)) - 1u);
        _mm512_mask_storeu_pd(y + i, m, Sleef(_mm512_mask_loadu_pd(_mm512_set1_pd(1.0), m, a + i)));
    }
}

} // namespace

void SleefLogAvx512(int32_t n, const double* a, double* y) { OverArray<Sleef_logd8_u10avx512f>(n, a, y); }
void SleefSinAvx512(int32_t n, const double* a, double* y) { OverArray<Sleef_sind8_u10avx512f>(n, a, y); }
void SleefExpAvx512(int32_t n, const double* a, double* y) { OverArray<Sleef_expd8_u10avx512f>(n, a, y); }
