// Convolution, correlation and resampling of the signal layer.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "native/signal/NspArgs.h"
#include "native/signal/NspElements.h"

namespace Kelrune {
inline namespace Zezaz {

using namespace Native::Signal;

namespace {

// Both counts valid and the buffers present; false also for an empty input.
bool BeginPair(int lenA, int lenB, std::initializer_list<const void*> buffers) noexcept {
    if (lenA < 0 || lenB < 0) {
        SetStatus(NSP_StsBadLen);
        return false;
    }
    return Begin(lenA == 0 || lenB == 0 ? 0 : 1, buffers);
}

// Direct linear convolution: y[k] = Σ x[j]·h[k-j]. The inner loop runs over a
// contiguous stretch of h and y, which the compiler vectorises.
template <class X, class H, class Y>
void Convolve(const X* x, int xLen, const H* h, int hLen, Y* y) noexcept {
    if (!BeginPair(xLen, hLen, {x, h, y}))
        return;
    using S = SumType<X, H>;
    const int yLen = xLen + hLen - 1;
    std::vector<S> acc(static_cast<size_t>(yLen), S{});
    for (int j = 0; j < xLen; ++j) {
        const auto xj = Load(x[j]);
        S* __restrict out = acc.data() + j;
        for (int i = 0; i < hLen; ++i)
            out[i] += xj * Load(h[i]);
    }
    for (int k = 0; k < yLen; ++k)
        Store(y[k], acc[k]);
}

// dst[n - lo] = Σ_k a[k]·conj(b[k + n]) over the k where both exist.
template <class A, class B, class D>
void CrossCorrelate(const A* a, int lenA, const B* b, int lenB, D* dst, int lo, int hi) noexcept {
    if (hi < lo) {
        SetStatus(NSP_StsBadArg);
        return;
    }
    if (lenA < 0 || lenB < 0) {
        SetStatus(NSP_StsBadLen);
        return;
    }
    if (!Begin(1, {dst}) || ((lenA > 0 && !a) || (lenB > 0 && !b))) {
        if (dst)
            SetStatus(NSP_StsNullPtr);
        return;
    }
    using S = SumType<A, B>;
    for (int64_t lag = lo; lag <= hi; ++lag) {
        const int64_t first = lag < 0 ? -lag : 0;
        const int64_t last = std::min<int64_t>(lenA, int64_t{lenB} - lag); // exclusive
        S sum{};
        for (int64_t k = first; k < last; ++k)
            sum += Load(a[k]) * Conj(Load(b[k + lag]));
        Store(dst[lag - lo], sum);
    }
}

template <class T>
void AutoCorrelate(const T* src, int len, T* dst, int nLags, TNSPAutoCorrType type) noexcept {
    if (type != NSP_Normal && type != NSP_Biased && type != NSP_UnBiased) {
        SetStatus(NSP_StsBadArg);
        return;
    }
    if (len < 0) {
        SetStatus(NSP_StsBadLen);
        return;
    }
    if (!Begin(nLags, {dst, len > 0 ? src : dst}))
        return;
    using S = decltype(Load(T{}));
    for (int k = 0; k < nLags; ++k) {
        S sum{};
        for (int i = 0; i + k < len; ++i)
            sum += Load(src[i]) * Conj(Load(src[i + k]));
        const int count = type == NSP_Biased ? len : len - k;
        if (type != NSP_Normal)
            sum = count > 0 ? sum / static_cast<double>(count) : S{};
        Store(dst[k], sum);
    }
}

// Checks the common arguments of the resampling routines.
bool BeginResample(int srcLen, const void* src, const void* dst, const int* dstLen, int factor,
                   const int* phase) noexcept {
    if (!Begin(1, {dstLen, phase}))
        return false;
    if (factor < 1 || *phase < 0 || *phase >= factor) {
        SetStatus(NSP_StsBadArg);
        return false;
    }
    if (srcLen < 0) {
        SetStatus(NSP_StsBadLen);
        return false;
    }
    return srcLen == 0 || Begin(1, {src, dst});
}

template <class T>
void UpSample(const T* src, int srcLen, T* dst, int* dstLen, int factor, int* phase) noexcept {
    if (!BeginResample(srcLen, src, dst, dstLen, factor, phase))
        return;
    const int64_t total = int64_t{srcLen} * factor;
    if (total > INT_MAX) {
        SetStatus(NSP_StsBadLen);
        return;
    }
    for (int64_t i = 0; i < total; ++i)
        dst[i] = T{};
    for (int64_t k = 0; k < srcLen; ++k)
        dst[k * factor + *phase] = src[k];
    *dstLen = static_cast<int>(total);
}

template <class T>
void DownSample(const T* src, int srcLen, T* dst, int* dstLen, int factor, int* phase) noexcept {
    if (!BeginResample(srcLen, src, dst, dstLen, factor, phase))
        return;
    int count = 0;
    for (int64_t i = *phase; i < srcLen; i += factor)
        dst[count++] = src[i];
    // Where the next block continues the same stride.
    *phase = static_cast<int>(*phase + int64_t{count} * factor - srcLen);
    *dstLen = count;
}

} // namespace

void nspdConv(const double* x, int xLen, const double* h, int hLen, double* y) noexcept { Convolve(x, xLen, h, hLen, y); }
void nspzConv(const TDCplx* x, int xLen, const TDCplx* h, int hLen, TDCplx* y) noexcept { Convolve(x, xLen, h, hLen, y); }
void nspdzConv(const double* x, int xLen, const TDCplx* h, int hLen, TDCplx* y) noexcept { Convolve(x, xLen, h, hLen, y); }
void nspzdConv(const TDCplx* x, int xLen, const double* h, int hLen, TDCplx* y) noexcept { Convolve(x, xLen, h, hLen, y); }

void nspdConv2D(const double* x, int xCols, int xRows, const double* h, int hCols, int hRows, double* y) noexcept {
    if (!BeginPair(xCols, xRows, {x, h, y}) || !BeginPair(hCols, hRows, {x, h, y}))
        return;
    const int64_t yRows = int64_t{xRows} + hRows - 1, yCols = int64_t{xCols} + hCols - 1;
    for (int64_t i = 0; i < yRows * yCols; ++i)
        y[i] = 0.0;
    for (int64_t r = 0; r < xRows; ++r)
        for (int64_t c = 0; c < xCols; ++c) {
            const double v = x[r * xCols + c];
            for (int64_t a = 0; a < hRows; ++a) {
                double* __restrict out = y + (r + a) * yCols + c;
                const double* __restrict taps = h + a * hCols;
                for (int b = 0; b < hCols; ++b)
                    out[b] += v * taps[b];
            }
        }
}

void nspdFilter2D(const double* x, int xCols, int xRows, const double* h, int hCols, int hRows, double* y) noexcept {
    if (!BeginPair(xCols, xRows, {x, h, y}) || !BeginPair(hCols, hRows, {x, h, y}))
        return;
    const int64_t cr = (hRows - 1) / 2, cc = (hCols - 1) / 2;
    for (int64_t r = 0; r < xRows; ++r)
        for (int64_t c = 0; c < xCols; ++c) {
            double sum = 0.0;
            for (int64_t a = 0; a < hRows; ++a) {
                const int64_t sr = r + cr - a;
                if (sr < 0 || sr >= xRows)
                    continue;
                for (int64_t b = 0; b < hCols; ++b) {
                    const int64_t sc = c + cc - b;
                    if (sc >= 0 && sc < xCols)
                        sum += h[a * hCols + b] * x[sr * xCols + sc];
                }
            }
            y[r * xCols + c] = sum;
        }
}

void nspdCrossCorr(const double* srcA, int lenA, const double* srcB, int lenB, double* dst, int loLag, int hiLag) noexcept {
    CrossCorrelate(srcA, lenA, srcB, lenB, dst, loLag, hiLag);
}
void nspzCrossCorr(const TDCplx* srcA, int lenA, const TDCplx* srcB, int lenB, TDCplx* dst, int loLag, int hiLag) noexcept {
    CrossCorrelate(srcA, lenA, srcB, lenB, dst, loLag, hiLag);
}
void nspdzCrossCorr(const double* srcA, int lenA, const TDCplx* srcB, int lenB, TDCplx* dst, int loLag, int hiLag) noexcept {
    CrossCorrelate(srcA, lenA, srcB, lenB, dst, loLag, hiLag);
}
void nspzdCrossCorr(const TDCplx* srcA, int lenA, const double* srcB, int lenB, TDCplx* dst, int loLag, int hiLag) noexcept {
    CrossCorrelate(srcA, lenA, srcB, lenB, dst, loLag, hiLag);
}

void nspdAutoCorr(const double* src, int len, double* dst, int nLags, TNSPAutoCorrType type) noexcept {
    AutoCorrelate(src, len, dst, nLags, type);
}
void nspzAutoCorr(const TDCplx* src, int len, TDCplx* dst, int nLags, TNSPAutoCorrType type) noexcept {
    AutoCorrelate(src, len, dst, nLags, type);
}

void nspdUpSample(const double* src, int srcLen, double* dst, int* dstLen, int factor, int* phase) noexcept {
    UpSample(src, srcLen, dst, dstLen, factor, phase);
}
void nspzUpSample(const TDCplx* src, int srcLen, TDCplx* dst, int* dstLen, int factor, int* phase) noexcept {
    UpSample(src, srcLen, dst, dstLen, factor, phase);
}
void nspzDownSample(const TDCplx* src, int srcLen, TDCplx* dst, int* dstLen, int factor, int* phase) noexcept {
    DownSample(src, srcLen, dst, dstLen, factor, phase);
}

} // namespace Zezaz
} // namespace Kelrune
