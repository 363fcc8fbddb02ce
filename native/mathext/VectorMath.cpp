#include "native/mathext/VectorMath.h"

#include "native/mathext/VectorMathAvx.h"

#include <sleef.h>
#include <x86intrin.h>

#include <cmath>

namespace Kelrune::Native {

namespace {

using V2 = __m128d;

// SLEEF's runtime-dispatched kernels: the 4-lane ones where the processor has
// AVX (SLEEF then picks AVX2/FMA itself), the 2-lane SSE2 ones elsewhere.
bool HasAvx() noexcept {
    static const bool avx = __builtin_cpu_supports("avx");
    return avx;
}

template <auto F>
void MapSse(int32_t n, const double* a, double* y) {
    int32_t i = 0;
    for (; i + 2 <= n; i += 2)
        _mm_storeu_pd(y + i, F(_mm_loadu_pd(a + i)));
    if (i < n)
        y[i] = _mm_cvtsd_f64(F(_mm_set_sd(a[i])));
}

template <auto F>
void Map2Sse(int32_t n, const double* a, const double* b, double* y) {
    int32_t i = 0;
    for (; i + 2 <= n; i += 2)
        _mm_storeu_pd(y + i, F(_mm_loadu_pd(a + i), _mm_loadu_pd(b + i)));
    if (i < n)
        y[i] = _mm_cvtsd_f64(F(_mm_set_sd(a[i]), _mm_set_sd(b[i])));
}

template <void (*FAvx)(int32_t, const double*, double*), auto FSse>
void Map(int32_t n, const double* a, double* y) {
    if (n <= 0)
        return;
    if (HasAvx())
        FAvx(n, a, y);
    else
        MapSse<FSse>(n, a, y);
}

template <void (*FAvx)(int32_t, const double*, const double*, double*), auto FSse>
void Map2(int32_t n, const double* a, const double* b, double* y) {
    if (n <= 0)
        return;
    if (HasAvx())
        FAvx(n, a, b, y);
    else
        Map2Sse<FSse>(n, a, b, y);
}

// The hardware square root is correctly rounded.
V2 SqrtKernel(V2 x) { return _mm_sqrt_pd(x); }

void SinCosSse(int32_t n, const double* a, double* s, double* c) {
    for (int32_t i = 0; i < n; i += 2) {
        const V2 x = i + 1 < n ? _mm_loadu_pd(a + i) : _mm_set_sd(a[i]);
        const Sleef___m128d_2 r = Sleef_sincosd2_u10(x);
        double ts[2], tc[2];
        _mm_storeu_pd(ts, r.x);
        _mm_storeu_pd(tc, r.y);
        for (int32_t k = 0; k < 2 && i + k < n; ++k) {
            s[i + k] = ts[k];
            c[i + k] = tc[k];
        }
    }
}

// The reciprocal roots in extended precision, so the two roundings of
// 1/sqrt(x) in double cannot add up to more than the result's last bit.
template <long double (*F)(long double)>
void ReciprocalOf(int32_t n, const double* a, double* y) {
    for (int32_t i = 0; i < n; ++i)
        y[i] = static_cast<double>(1.0L / F(a[i]));
}

long double SqrtL(long double x) { return std::sqrt(x); }
long double CbrtL(long double x) { return std::cbrt(x); }

thread_local uint32_t VmlMode = VML_HA | VML_ERRMODE_DEFAULT;

} // namespace

void vdInv(int32_t n, const double* a, double* y) {
    for (int32_t i = 0; i < n; ++i)
        y[i] = 1.0 / a[i];
}
void vdDiv(int32_t n, const double* a, const double* b, double* y) {
    for (int32_t i = 0; i < n; ++i)
        y[i] = a[i] / b[i];
}
void vdSqrt(int32_t n, const double* a, double* y) { Map<Avx::Sqrt, SqrtKernel>(n, a, y); }
void vdInvSqrt(int32_t n, const double* a, double* y) { ReciprocalOf<SqrtL>(n, a, y); }
void vdCbrt(int32_t n, const double* a, double* y) { Map<Avx::Cbrt, Sleef_cbrtd2_u10>(n, a, y); }
void vdInvCbrt(int32_t n, const double* a, double* y) { ReciprocalOf<CbrtL>(n, a, y); }
void vdExp(int32_t n, const double* a, double* y) { Map<Avx::Exp, Sleef_expd2_u10>(n, a, y); }
void vdLn(int32_t n, const double* a, double* y) { Map<Avx::Ln, Sleef_logd2_u10>(n, a, y); }
void vdLog10(int32_t n, const double* a, double* y) { Map<Avx::Log10, Sleef_log10d2_u10>(n, a, y); }
void vdSin(int32_t n, const double* a, double* y) { Map<Avx::Sin, Sleef_sind2_u10>(n, a, y); }
void vdCos(int32_t n, const double* a, double* y) { Map<Avx::Cos, Sleef_cosd2_u10>(n, a, y); }
void vdTan(int32_t n, const double* a, double* y) { Map<Avx::Tan, Sleef_tand2_u10>(n, a, y); }
void vdSinh(int32_t n, const double* a, double* y) { Map<Avx::Sinh, Sleef_sinhd2_u10>(n, a, y); }
void vdCosh(int32_t n, const double* a, double* y) { Map<Avx::Cosh, Sleef_coshd2_u10>(n, a, y); }
void vdTanh(int32_t n, const double* a, double* y) { Map<Avx::Tanh, Sleef_tanhd2_u10>(n, a, y); }
void vdAcos(int32_t n, const double* a, double* y) { Map<Avx::Acos, Sleef_acosd2_u10>(n, a, y); }
void vdAsin(int32_t n, const double* a, double* y) { Map<Avx::Asin, Sleef_asind2_u10>(n, a, y); }
void vdAtan(int32_t n, const double* a, double* y) { Map<Avx::Atan, Sleef_atand2_u10>(n, a, y); }
void vdAtan2(int32_t n, const double* a, const double* b, double* y) {
    Map2<Avx::Atan2, Sleef_atan2d2_u10>(n, a, b, y);
}
void vdPow(int32_t n, const double* a, const double* b, double* y) {
    Map2<Avx::Pow, Sleef_powd2_u10>(n, a, b, y);
}
void vdSinCos(int32_t n, const double* a, double* s, double* c) {
    if (n <= 0)
        return;
    if (HasAvx())
        Avx::SinCos(n, a, s, c);
    else
        SinCosSse(n, a, s, c);
}

void vdPackI(int32_t n, const double* a, int32_t inca, double* y) {
    for (int64_t i = 0; i < n; ++i)
        y[i] = a[i * inca];
}
void vdPackV(int32_t n, const double* a, const int32_t* ia, double* y) {
    for (int32_t i = 0; i < n; ++i)
        y[i] = a[ia[i]];
}
void vdPackM(int32_t n, const double* a, const int32_t* ma, double* y) {
    int32_t j = 0;
    for (int32_t i = 0; i < n; ++i)
        if (ma[i] != 0)
            y[j++] = a[i];
}
void vdUnpackI(int32_t n, const double* a, double* y, int32_t incy) {
    for (int64_t i = 0; i < n; ++i)
        y[i * incy] = a[i];
}
void vdUnpackV(int32_t n, const double* a, double* y, const int32_t* iy) {
    for (int32_t i = 0; i < n; ++i)
        y[iy[i]] = a[i];
}
void vdUnpackM(int32_t n, const double* a, double* y, const int32_t* my) {
    int32_t j = 0;
    for (int32_t i = 0; i < n; ++i)
        if (my[i] != 0)
            y[i] = a[j++];
}

uint32_t vmlGetMode() { return VmlMode; }
uint32_t vmlSetMode(uint32_t mode) {
    const uint32_t old = VmlMode;
    VmlMode = mode;
    return old;
}

} // namespace Kelrune::Native
