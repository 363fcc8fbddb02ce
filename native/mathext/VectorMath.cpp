#include "kelrune/native/mathext/VectorMath.h"

#include "kelrune/native/mathext/VectorMathKernels.h"
#include "kelrune/native/simd/VectorLevel.h"

#include <sleef.h>
#include <x86intrin.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace Kelrune::Native {

namespace {

using V2 = __m128d;

template <auto F>
void Map(int32_t n, const double* a, double* y) {
    int32_t i = 0;
    for (; i + 2 <= n; i += 2)
        _mm_storeu_pd(y + i, F(_mm_loadu_pd(a + i)));
    if (i < n)
        y[i] = _mm_cvtsd_f64(F(_mm_set_sd(a[i])));
}

template <auto F>
void Map2(int32_t n, const double* a, const double* b, double* y) {
    int32_t i = 0;
    for (; i + 2 <= n; i += 2)
        _mm_storeu_pd(y + i, F(_mm_loadu_pd(a + i), _mm_loadu_pd(b + i)));
    if (i < n)
        y[i] = _mm_cvtsd_f64(F(_mm_set_sd(a[i]), _mm_set_sd(b[i])));
}

// The hardware square root is correctly rounded.
V2 SqrtKernel(V2 x) { return _mm_sqrt_pd(x); }

void SinCos(int32_t n, const double* a, double* s, double* c) {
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

#define KELRUNE_SLEEF(name) Sleef_##name##d2_u10
const VectorKernels Sse2Kernels = KELRUNE_VECTOR_KERNEL_TABLE;

// SLEEF's table with our own logarithm and sine in place of its ones.
VectorKernels WithOwnKernels(VectorKernels Sleef, const OwnKernels& Own) noexcept {
    Sleef.Ln = Own.Ln;
    Sleef.Sin = Own.Sin;
    Sleef.Exp = Own.Exp;
    Sleef.Powx = Own.Powx;
    Sleef.ExpOfSum = Own.ExpOfSum;
    Sleef.LnSum = Own.LnSum;
    Sleef.CplxPow = Own.CplxPow;
    return Sleef;
}

// Our 4-lane kernels need AVX2 and FMA; the plain AVX level keeps SLEEF's.
const VectorKernels FourLanesFma = WithOwnKernels(AvxKernels, Avx2FmaOwnKernels);
const VectorKernels EightLanes = WithOwnKernels(Avx512Kernels, Avx512OwnKernels);

// One table is chosen per call, and the whole array goes through it: the
// 8-lane AVX-512F kernels, the 4-lane AVX2/FMA or AVX ones, or SLEEF's 2-lane
// SSE2 ones.
const VectorKernels& Kernels() noexcept { return ForActiveLevel(Sse2Kernels, AvxKernels, FourLanesFma, EightLanes); }

template <UnaryKernel VectorKernels::*Kernel>
void Run(int32_t n, const double* a, double* y) {
    if (n > 0)
        (Kernels().*Kernel)(n, a, y);
}

template <BinaryKernel VectorKernels::*Kernel>
void Run2(int32_t n, const double* a, const double* b, double* y) {
    if (n > 0)
        (Kernels().*Kernel)(n, a, b, y);
}

// SLEEF's sinh and cosh overflow a little early (from |x| > 709, where the
// result is still finite up to about 710.48): those arguments go to <cmath>.
// Works on blocks copied aside first, so the source may be the target.
template <void (*Kernel)(int32_t, const double*, double*), double (*Scalar)(double)>
void WithWideRange(int32_t n, const double* a, double* y) {
    constexpr int32_t Block = 256;
    constexpr double SleefLimit = 709.0;
    double t[Block];
    for (int32_t start = 0; start < n; start += Block) {
        const int32_t len = n - start < Block ? n - start : Block;
        std::memcpy(t, a + start, static_cast<size_t>(len) * sizeof(double));
        Kernel(len, t, y + start);
        for (int32_t k = 0; k < len; ++k)
            if (std::isfinite(t[k]) && std::fabs(t[k]) > SleefLimit)
                y[start + k] = Scalar(t[k]);
    }
}

// SLEEF's exp and pow give +inf once the exponent passes 709.78271114955742,
// a little before the result overflows (exp overflows only above
// 709.78271289338397): where a result is infinite although its arguments are
// finite, <cmath> computes it again. Blocks whose source is the target are
// copied aside first, so the arguments are still there to look at.
constexpr int32_t OverflowBlock = 256;

// The part of a whose block starts at Start, copied into Aside when it is y.
const double* BlockSource(const double* a, const double* y, int32_t Start, int32_t Len, double* Aside) {
    if (a != y)
        return a + Start;
    std::memcpy(Aside, a + Start, static_cast<size_t>(Len) * sizeof(double));
    return Aside;
}

// Our own exponential covers the whole range; SLEEF's need the repair.
bool IsSleefExp(UnaryKernel Exp) noexcept {
    return Exp == Sse2Kernels.Exp || Exp == AvxKernels.Exp || Exp == Avx512Kernels.Exp;
}

void ExpFullRange(int32_t n, const double* a, double* y) {
    const UnaryKernel exp = Kernels().Exp;
    if (!IsSleefExp(exp))
        return exp(n, a, y);
    double t[OverflowBlock];
    for (int32_t start = 0; start < n; start += OverflowBlock) {
        const int32_t len = std::min(n - start, OverflowBlock);
        const double* x = BlockSource(a, y, start, len, t);
        exp(len, x, y + start);
        for (int32_t k = 0; k < len; ++k)
            if (std::isinf(y[start + k]) && std::isfinite(x[k]))
                y[start + k] = std::exp(x[k]);
    }
}

void PowFullRange(int32_t n, const double* a, const double* b, double* y) {
    double ta[OverflowBlock], tb[OverflowBlock];
    for (int32_t start = 0; start < n; start += OverflowBlock) {
        const int32_t len = std::min(n - start, OverflowBlock);
        const double* x = BlockSource(a, y, start, len, ta);
        const double* p = BlockSource(b, y, start, len, tb);
        Run2<&VectorKernels::Pow>(len, x, p, y + start);
        for (int32_t k = 0; k < len; ++k)
            if (std::isinf(y[start + k]) && std::isfinite(x[k]) && std::isfinite(p[k]))
                y[start + k] = std::pow(x[k], p[k]);
    }
}

bool PositiveNormal(double x) noexcept { return x >= DBL_MIN && x <= DBL_MAX; }

// a^b through the table's pow over blocks of copies of b, then Special where
// a is not a positive normal number, as our own kernels do.
void PowxThroughPow(int32_t n, const double* a, double b, double* y, SpecialPower Special) {
    double exponents[OverflowBlock], aside[OverflowBlock];
    std::fill_n(exponents, std::min(n, OverflowBlock), b);
    for (int32_t start = 0; start < n; start += OverflowBlock) {
        const int32_t len = std::min(n - start, OverflowBlock);
        const double* x = BlockSource(a, y, start, len, aside);
        PowFullRange(len, x, exponents, y + start);
        for (int32_t k = 0; k < len; ++k)
            if (!PositiveNormal(x[k]))
                y[start + k] = Special(x[k], b);
    }
}

double CmathPow(double x, double p) { return std::pow(x, p); }

double CmathSinh(double x) { return std::sinh(x); }
double CmathCosh(double x) { return std::cosh(x); }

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
void vdSqrt(int32_t n, const double* a, double* y) { Run<&VectorKernels::Sqrt>(n, a, y); }
void vdInvSqrt(int32_t n, const double* a, double* y) { ReciprocalOf<SqrtL>(n, a, y); }
void vdCbrt(int32_t n, const double* a, double* y) { Run<&VectorKernels::Cbrt>(n, a, y); }
void vdInvCbrt(int32_t n, const double* a, double* y) { ReciprocalOf<CbrtL>(n, a, y); }
void vdExp(int32_t n, const double* a, double* y) {
    if (n > 0)
        ExpFullRange(n, a, y);
}
void vdLn(int32_t n, const double* a, double* y) { Run<&VectorKernels::Ln>(n, a, y); }
void vdLog10(int32_t n, const double* a, double* y) { Run<&VectorKernels::Log10>(n, a, y); }
void vdSin(int32_t n, const double* a, double* y) { Run<&VectorKernels::Sin>(n, a, y); }
void vdCos(int32_t n, const double* a, double* y) { Run<&VectorKernels::Cos>(n, a, y); }
void vdTan(int32_t n, const double* a, double* y) { Run<&VectorKernels::Tan>(n, a, y); }
void vdSinh(int32_t n, const double* a, double* y) { WithWideRange<Run<&VectorKernels::Sinh>, CmathSinh>(n, a, y); }
void vdCosh(int32_t n, const double* a, double* y) { WithWideRange<Run<&VectorKernels::Cosh>, CmathCosh>(n, a, y); }
void vdTanh(int32_t n, const double* a, double* y) { Run<&VectorKernels::Tanh>(n, a, y); }
void vdAcos(int32_t n, const double* a, double* y) { Run<&VectorKernels::Acos>(n, a, y); }
void vdAsin(int32_t n, const double* a, double* y) { Run<&VectorKernels::Asin>(n, a, y); }
void vdAtan(int32_t n, const double* a, double* y) { Run<&VectorKernels::Atan>(n, a, y); }
void vdAtan2(int32_t n, const double* a, const double* b, double* y) { Run2<&VectorKernels::Atan2>(n, a, b, y); }
void vdPow(int32_t n, const double* a, const double* b, double* y) { PowFullRange(n, a, b, y); }
void vdExpOfSum(int32_t n, const double* a, const double* b, double* y) {
    if (n <= 0)
        return;
    if (const BinaryKernel own = Kernels().ExpOfSum)
        return own(n, a, b, y);
    // e^(a + b) = e^a (1 + b) to within b^2, far below ulp (b = 0 leaves
    // infinite results alone).
    double t[OverflowBlock];
    for (int32_t start = 0; start < n; start += OverflowBlock) {
        const int32_t len = std::min(n - start, OverflowBlock);
        const double* low = BlockSource(b, y, start, len, t);
        ExpFullRange(len, a + start, y + start);
        for (int32_t k = 0; k < len; ++k)
            if (low[k] != 0.0)
                y[start + k] += y[start + k] * low[k];
    }
}
void vdLnSum(int32_t n, const double* a, double* hi, double* lo) {
    if (n <= 0)
        return;
    if (const LnSumKernel own = Kernels().LnSum)
        return own(n, a, hi, lo);
    for (int32_t i = 0; i < n; ++i) {
        const long double ln = std::log(static_cast<long double>(a[i]));
        hi[i] = static_cast<double>(ln);
        lo[i] = std::isfinite(ln) ? static_cast<double>(ln - hi[i]) : 0.0;
    }
}
void vdPowx(int32_t n, const double* a, double b, double* y) { vdPowxWith(n, a, b, y, CmathPow); }
void vdPowxWith(int32_t n, const double* a, double b, double* y, double (*Special)(double, double)) {
    if (n <= 0)
        return;
    const PowxKernel own = Kernels().Powx;
    if (own != nullptr && std::fabs(b) <= OwnPowxExponentBound)
        own(n, a, b, y, Special);
    else
        PowxThroughPow(n, a, b, y, Special);
}
void vzPowWith(int32_t n, const double* z, const double* wRe, const double* wIm, int32_t wStep, double* r,
               CplxPowerSpecial Special) {
    if (n <= 0)
        return;
    if (const CplxPowKernel own = Kernels().CplxPow)
        return own(n, z, wRe, wIm, wStep, 0.0, r, Special);
    for (int64_t i = 0; i < n; ++i)
        Special(z + 2 * i, wRe[i * wStep], wIm != nullptr ? wIm[i * wStep] : 0.0, r + 2 * i);
}
void vzCbrtWith(int32_t n, const double* z, double* r, CplxPowerSpecial Special) {
    // 1/3 as ThirdHi + ThirdLo.
    constexpr double ThirdHi = 0x1.5555555555555p-2;
    constexpr double ThirdLo = 0x1.5555555555555p-56;
    if (n <= 0)
        return;
    if (const CplxPowKernel own = Kernels().CplxPow)
        return own(n, z, &ThirdHi, nullptr, 0, ThirdLo, r, Special);
    for (int64_t i = 0; i < n; ++i)
        Special(z + 2 * i, ThirdHi, 0.0, r + 2 * i);
}
void vdSinCos(int32_t n, const double* a, double* s, double* c) {
    if (n > 0)
        Kernels().SinCos(n, a, s, c);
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
