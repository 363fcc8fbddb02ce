// Convolution, correlation and resampling of the signal layer.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "kelrune/native/signal/NspArgs.h"
#include "kelrune/native/signal/NspConvolve.h"

namespace Kelrune::Native::Signal {

namespace {

// Both counts valid and the buffers present; false also for an empty input.
bool BeginPair(int lenA, int lenB, std::initializer_list<const void*> buffers) noexcept {
    // Negative counts are reported as a bad length before any buffer is looked at, so a null
    // buffer with a negative count still gives NSP_StsBadLen.
    if (lenA < 0 || lenB < 0) {
        SetStatus(NSP_StsBadLen);
        return false;
    }
    // A zero length on either side makes the whole request empty: a full convolution with an empty
    // operand has no values to write.
    return Begin(lenA == 0 || lenB == 0 ? 0 : 1, buffers);
}

// The operand views of the convolution engine.
ConvOperand Operand(const double* p, int len) noexcept { return {p, len, false}; }
// A complex operand is viewed as its interleaved doubles, with the third field true where the real
// overload gives false; Out does the same for the destination.
ConvOperand Operand(const TDCplx* p, int len) noexcept { return {Doubles(p), len, true}; }
double* Out(double* p) noexcept { return p; }
double* Out(TDCplx* p) noexcept { return Doubles(p); }

// Linear convolution: y[k] = Σ x[j]·h[k-j], xLen + hLen - 1 values.
template <class X, class H, class Y>
void Convolve(const X* x, int xLen, const H* h, int hLen, Y* y) noexcept {
    if (!BeginPair(xLen, hLen, {x, h, y}))
        return;
    // The count is formed in 64 bits so that two lengths near INT_MAX cannot overflow; for xLen 3
    // and hLen 2 the window is values 0 to 3 of the full convolution. A false return from the
    // engine is reported as lack of memory.
    if (!ConvolveWindow(Operand(x, xLen), Operand(h, hLen), 0, int64_t{xLen} + hLen - 1, Out(y)))
        SetStatus(NSP_StsNoMem);
}

// dst[n - lo] = Σ_k a[k]·conj(b[k + n]) over the k where both exist. That is
// the convolution of conj(b) with a read backwards, at n + lenA - 1.
bool Correlate(const ConvOperand& a, const ConvOperand& b, int64_t lo, int64_t hi, double* dst) noexcept {
    // Index trace: with x = conj(b) and h = a reversed, the convolution at m is Σ_j
    // conj(b[j])·a[lenA-1-m+j]; putting k = lenA-1-m+j gives j = k + n with n = m - (lenA-1), the
    // correlation at lag n.
    ConvOperand x = b, h = a;
    x.conjugated = true;
    h.reversed = true;
    // The window starts at the lowest lag and holds hi - lo + 1 values; for lenA 3 and lo -2 it
    // starts at convolution index 0.
    return ConvolveWindow(x, h, lo + a.len - 1, hi - lo + 1, dst);
}

template <class A, class B, class D>
void CrossCorrelate(const A* a, int lenA, const B* b, int lenB, D* dst, int lo, int hi) noexcept {
    // The lag range is checked before the lengths, so reversed lags report a bad argument even
    // when a length is negative too.
    if (hi < lo) {
        SetStatus(NSP_StsBadArg);
        return;
    }
    if (lenA < 0 || lenB < 0) {
        SetStatus(NSP_StsBadLen);
        return;
    }
    // An empty operand may be null; only one with a positive length needs its buffer.
    // NSP_StsNullPtr is set here only when dst is present, the case where an input is missing.
    if (!Begin(1, {dst}) || ((lenA > 0 && !a) || (lenB > 0 && !b))) {
        if (dst)
            SetStatus(NSP_StsNullPtr);
        return;
    }
    if (!Correlate(Operand(a, lenA), Operand(b, lenB), lo, hi, Out(dst)))
        SetStatus(NSP_StsNoMem);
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
    // With an empty source src may be null, so dst takes its place in the list and only dst is
    // checked.
    if (!Begin(nLags, {dst, len > 0 ? src : dst}))
        return;
    // Lags 0 to nLags-1 of the signal with itself: dst[n] = Σ src[k]·conj(src[k+n]).
    if (!Correlate(Operand(src, len), Operand(src, len), 0, nLags - 1, Out(dst))) {
        SetStatus(NSP_StsNoMem);
        return;
    }
    if (type == NSP_Normal)
        return;
    double* values = Out(dst);
    // One double per real value, two per complex value; both parts of a complex lag are divided by
    // the same count.
    const int width = sizeof(T) / sizeof(double);
    for (int k = 0; k < nLags; ++k) {
        // Biased divides every lag by len, unbiased by the number of overlapping products; for len
        // 4, lag 1 is divided by 3, and a lag of 4 or more, with no products, becomes zero, as
        // does every lag when len is 0.
        const int count = type == NSP_Biased ? len : len - k;
        for (int p = 0; p < width; ++p)
            values[k * width + p] = count > 0 ? values[k * width + p] / count : 0.0;
    }
}

// Checks the common arguments of the resampling routines.
bool BeginResample(int srcLen, const void* src, const void* dst, const int* dstLen, int factor,
                   const int* phase) noexcept {
    // The pointers are checked before *phase is read.
    if (!Begin(1, {dstLen, phase}))
        return false;
    // The phase is an index inside one block of factor samples, from 0 to factor - 1.
    if (factor < 1 || *phase < 0 || *phase >= factor) {
        SetStatus(NSP_StsBadArg);
        return false;
    }
    if (srcLen < 0) {
        SetStatus(NSP_StsBadLen);
        return false;
    }
    // With no source samples, src and dst may be null.
    return srcLen == 0 || Begin(1, {src, dst});
}

template <class T>
void UpSample(const T* src, int srcLen, T* dst, int* dstLen, int factor, int* phase) noexcept {
    if (!BeginResample(srcLen, src, dst, dstLen, factor, phase))
        return;
    const int64_t total = int64_t{srcLen} * factor;
    // *dstLen is an int, so a product beyond INT_MAX is refused before anything is written.
    if (total > INT_MAX) {
        SetStatus(NSP_StsBadLen);
        return;
    }
    for (int64_t i = 0; i < total; ++i)
        dst[i] = T{};
    // For srcLen 2, factor 3 and phase 1 the output is 0, s0, 0, 0, s1, 0 with length 6; the phase
    // is left unchanged.
    for (int64_t k = 0; k < srcLen; ++k)
        dst[k * factor + *phase] = src[k];
    *dstLen = static_cast<int>(total);
}

template <class T>
void DownSample(const T* src, int srcLen, T* dst, int* dstLen, int factor, int* phase) noexcept {
    if (!BeginResample(srcLen, src, dst, dstLen, factor, phase))
        return;
    // For srcLen 10, factor 3 and phase 1 the samples 1, 4 and 7 are taken and the phase becomes 1
    // + 9 - 10 = 0, so the next block starts at its sample 0, overall index 10; an empty block
    // leaves the phase as it was.
    int count = 0;
    for (int64_t i = *phase; i < srcLen; i += factor)
        dst[count++] = src[i];
    // Where the next block continues the same stride.
    *phase = static_cast<int>(*phase + int64_t{count} * factor - srcLen);
    *dstLen = count;
}

} // namespace

void nspdConv(const double* x, int xLen, const double* h, int hLen, double* y) noexcept {
    Convolve(x, xLen, h, hLen, y);
}
void nspzConv(const TDCplx* x, int xLen, const TDCplx* h, int hLen, TDCplx* y) noexcept {
    Convolve(x, xLen, h, hLen, y);
}
// The mixed forms take a real operand on one side and write complex results.
void nspdzConv(const double* x, int xLen, const TDCplx* h, int hLen, TDCplx* y) noexcept {
    Convolve(x, xLen, h, hLen, y);
}
void nspzdConv(const TDCplx* x, int xLen, const double* h, int hLen, TDCplx* y) noexcept {
    Convolve(x, xLen, h, hLen, y);
}

void nspdConv2D(const double* x, int xCols, int xRows, const double* h, int hCols, int hRows, double* y) noexcept {
    // Both dimensions of each operand must be non-negative and non-zero.
    if (!BeginPair(xCols, xRows, {x, h, y}) || !BeginPair(hCols, hRows, {x, h, y}))
        return;
    // Full 2-D convolution in row-major order: 2×2 by 2×2 gives 3×3.
    const int64_t yRows = int64_t{xRows} + hRows - 1, yCols = int64_t{xCols} + hCols - 1;
    for (int64_t i = 0; i < yRows * yCols; ++i)
        y[i] = 0.0;
    for (int64_t r = 0; r < xRows; ++r)
        for (int64_t c = 0; c < xCols; ++c) {
            const double v = x[r * xCols + c];
            for (int64_t a = 0; a < hRows; ++a) {
                // Each input value is added, scaled, over a patch of the output one kernel row at
                // a time; __restrict promises that y and h do not overlap.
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
    // Output of the size of x: the kernel is centred at ((hRows-1)/2, (hCols-1)/2), so with 3 rows
    // output row r reads x rows r+1, r and r-1, and with 4 rows r+1 down to r-2.
    const int64_t cr = (hRows - 1) / 2, cc = (hCols - 1) / 2;
    for (int64_t r = 0; r < xRows; ++r)
        for (int64_t c = 0; c < xCols; ++c) {
            double sum = 0.0;
            for (int64_t a = 0; a < hRows; ++a) {
                const int64_t sr = r + cr - a;
                // Samples outside x count as zero.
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

void nspdCrossCorr(const double* srcA, int lenA, const double* srcB, int lenB, double* dst, int loLag,
                   int hiLag) noexcept {
    CrossCorrelate(srcA, lenA, srcB, lenB, dst, loLag, hiLag);
}
void nspzCrossCorr(const TDCplx* srcA, int lenA, const TDCplx* srcB, int lenB, TDCplx* dst, int loLag,
                   int hiLag) noexcept {
    CrossCorrelate(srcA, lenA, srcB, lenB, dst, loLag, hiLag);
}
void nspdzCrossCorr(const double* srcA, int lenA, const TDCplx* srcB, int lenB, TDCplx* dst, int loLag,
                    int hiLag) noexcept {
    CrossCorrelate(srcA, lenA, srcB, lenB, dst, loLag, hiLag);
}
void nspzdCrossCorr(const TDCplx* srcA, int lenA, const double* srcB, int lenB, TDCplx* dst, int loLag,
                    int hiLag) noexcept {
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

} // namespace Kelrune::Native::Signal
