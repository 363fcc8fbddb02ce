// The convolution engine of the signal layer.
//
// Complex data is split into real and imaginary planes and the product into
// the real convolutions of those planes (two for a mixed product, four for a
// complex one), which both methods then compute with real kernels:
//  - direct: sliding dot products, a block of outputs at a time in
//    registers, so the compiler vectorises across outputs (NspSlideKernel.h);
//  - FFT: overlap-add of blocks of x through real transforms of one size, the
//    kernel's spectra made once; when one transform covers everything, a
//    single transform of a size FFTW handles well.
#include "kelrune/native/signal/NspConvolve.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "kelrune/native/signal/NspFftPlans.h"
#include "kelrune/native/signal/NspSlideKernel.h"
#include "kelrune/native/simd/VectorLevel.h"

namespace Kelrune::Native::Signal {

using Native::ActiveVectorLevel;
using Native::VectorLevel;

namespace {

// ---- Buffers ---------------------------------------------------------------------

struct FreeDeleter {
    void operator()(double* p) const noexcept { std::free(p); }
};
using Buffer = std::unique_ptr<double[], FreeDeleter>;

// n doubles on a 64-byte boundary, so that FFTW keeps to its aligned codelets;
// empty when the memory is not to be had (the layer reports, never throws).
Buffer NewBuffer(int64_t n) noexcept {
    const size_t bytes = (static_cast<size_t>(std::max<int64_t>(n, 1)) * sizeof(double) + 63) / 64 * 64;
    return Buffer(static_cast<double*>(std::aligned_alloc(64, bytes)));
}

TDCplx* AsCplx(double* p) noexcept { return reinterpret_cast<TDCplx*>(p); }

// ---- Operands as real planes ----------------------------------------------------------

int Planes(const ConvOperand& a) noexcept { return a.complex ? 2 : 1; }

// Elements [begin, begin + n) of plane p (0 real parts, 1 imaginary parts) of a.
void LoadPlane(const ConvOperand& a, int p, int64_t begin, int64_t n, double* dst) noexcept {
    if (n <= 0)
        return;
    if (!a.complex && !a.reversed) {
        std::memcpy(dst, a.data + begin, static_cast<size_t>(n) * sizeof(double));
        return;
    }
    const int64_t stride = a.complex ? 2 : 1;
    const double sign = (p == 1 && a.conjugated) ? -1.0 : 1.0;
    if (a.reversed) {
        const double* src = a.data + (a.len - 1 - begin) * stride + p;
        for (int64_t i = 0; i < n; ++i)
            dst[i] = sign * src[-i * stride];
    } else {
        const double* src = a.data + begin * stride + p;
        for (int64_t i = 0; i < n; ++i)
            dst[i] = sign * src[i * stride];
    }
}

// Plane p of a over [begin, begin + n): a's own storage where it already is
// that plane, else a copy kept in store; null without memory for the copy.
const double* PlaneView(const ConvOperand& a, int p, int64_t begin, int64_t n, Buffer& store) noexcept {
    if (!a.complex && !a.reversed)
        return a.data + begin;
    store = NewBuffer(n);
    if (!store)
        return nullptr;
    LoadPlane(a, p, begin, n, store.get());
    return store.get();
}

// One real convolution of the split product: sign · (x plane xp ∗ h plane hp)
// goes to output plane out.
struct Term {
    int xp, hp, out;
    double sign;
};

int ProductTerms(bool xComplex, bool hComplex, Term* t) noexcept {
    int n = 0;
    t[n++] = {0, 0, 0, 1.0};
    if (xComplex && hComplex) {
        t[n++] = {1, 1, 0, -1.0};
        t[n++] = {0, 1, 1, 1.0};
        t[n++] = {1, 0, 1, 1.0};
    } else if (xComplex) {
        t[n++] = {1, 0, 1, 1.0};
    } else if (hComplex) {
        t[n++] = {0, 1, 1, 1.0};
    }
    return n;
}

// Whether every value of a in [begin, end) is finite: x - x is 0 for those
// and NaN for the others, summed in four chains that need no branch.
bool AllFinite(const ConvOperand& a, int64_t begin, int64_t end) noexcept {
    const int64_t stride = a.complex ? 2 : 1;
    const int64_t lo = a.reversed ? a.len - end : begin, hi = a.reversed ? a.len - begin : end;
    const double* v = a.data + lo * stride;
    const int64_t n = (hi - lo) * stride;
    double s[4] = {};
    int64_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (int k = 0; k < 4; ++k)
            s[k] += v[i + k] - v[i + k];
    for (; i < n; ++i)
        s[0] += v[i] - v[i];
    return (s[0] + s[1]) + (s[2] + s[3]) == 0.0;
}

// ---- Direct sums ----------------------------------------------------------------------

struct Plain {};

double Dot(const double* a, const double* b, int64_t n) noexcept { return DotKernel<Plain>(a, b, n); }

// The kernel of the active instruction-set level (AVX-512 runs the AVX one).
void SlideInside(const double* g, int64_t m, const double* x, int64_t count, double* out) noexcept {
    if (ActiveVectorLevel() != VectorLevel::Sse2)
        SlideAvx(g, m, x, count, out);
    else
        SlideKernel<Plain>(g, m, x, count, out);
}

// One plane of x over [begin, end), held at p; zero outside.
struct Stretch {
    const double* p;
    int64_t begin, end;
};

// out[t] := Σ_{i<m} g[i]·x(off + t + i) for t < count.
void Slide(const double* g, int64_t m, const Stretch& x, int64_t off, int64_t count, double* out) noexcept {
    const int64_t insideBegin = std::clamp<int64_t>(x.begin - off, 0, count);
    const int64_t insideEnd = std::clamp<int64_t>(x.end - m - off + 1, insideBegin, count);
    auto edge = [&](int64_t t) {
        const int64_t o = off + t;
        const int64_t i0 = std::max<int64_t>(0, x.begin - o), i1 = std::min<int64_t>(m, x.end - o);
        out[t] = i1 > i0 ? Dot(g + i0, x.p + (o + i0 - x.begin), i1 - i0) : 0.0;
    };
    for (int64_t t = 0; t < insideBegin; ++t)
        edge(t);
    if (insideEnd > insideBegin)
        SlideInside(g, m, x.p + (off + insideBegin - x.begin), insideEnd - insideBegin, out + insideBegin);
    for (int64_t t = insideEnd; t < count; ++t)
        edge(t);
}

// The part of x that outputs first .. first+count-1 of x ∗ h reach.
std::pair<int64_t, int64_t> ReachedRange(int64_t xLen, int64_t hLen, int64_t first, int64_t count) noexcept {
    return {std::max<int64_t>(0, first - hLen + 1), std::min<int64_t>(xLen, first + count)};
}

// False when the memory for the planes was not to be had.
bool ConvolveDirect(const ConvOperand& x, const ConvOperand& h, int64_t first, int64_t count, double* out) noexcept {
    const int64_t m = h.len;
    const auto [j0, j1] = ReachedRange(x.len, m, first, count);
    // (x ∗ h)[c] = Σ_i g[i]·x[c - m + 1 + i] with g = h read the other way.
    ConvOperand g = h;
    g.reversed = !h.reversed;
    Buffer gStore[2], xStore[2];
    const double* gp[2] = {};
    Stretch xs[2] = {};
    for (int p = 0; p < Planes(g); ++p)
        if (!(gp[p] = PlaneView(g, p, 0, m, gStore[p])))
            return false;
    for (int p = 0; p < Planes(x); ++p) {
        xs[p] = {PlaneView(x, p, j0, j1 - j0, xStore[p]), j0, j1};
        if (!xs[p].p)
            return false;
    }
    const int64_t off = first - m + 1;
    if (!x.complex && !h.complex) {
        Slide(gp[0], m, xs[0], off, count, out);
        return true;
    }
    Term terms[4];
    const int nt = ProductTerms(x.complex, h.complex, terms);
    Buffer part = NewBuffer(count);
    if (!part)
        return false;
    std::fill(out, out + 2 * count, 0.0);
    for (int k = 0; k < nt; ++k) {
        const Term& t = terms[k];
        Slide(gp[t.hp], m, xs[t.xp], off, count, part.get());
        for (int64_t i = 0; i < count; ++i)
            out[2 * i + t.out] += t.sign * part[i];
    }
    return true;
}

// ---- FFT overlap-add -----------------------------------------------------------------

// Transform sizes: 2^k and 3·2^k, which FFTW's quickly made plans handle
// well (sizes with higher powers of 5 or 7 can take several times as long).
int64_t NextSize(int64_t n) noexcept { return (n & (n - 1)) == 0 ? n / 2 * 3 : n / 3 * 4; }

int64_t SizeAtLeast(int64_t n) noexcept {
    int64_t size = 64;
    while (size < n)
        size = NextSize(size);
    return size;
}

// Nanoseconds of one real transform of n points, as measured for FFTW's
// estimated plans: n log2 n butterflies at a rate that falls once the
// transform outgrows the second-level cache, and a fixed call overhead.
double TransformCost(int64_t n) noexcept {
    const double cacheFactor = n <= (int64_t{1} << 16) ? 1.0 : n <= (int64_t{1} << 17) ? 1.4 : 2.4;
    return 0.2 * cacheFactor * static_cast<double>(n) * std::log2(static_cast<double>(n)) + 100.0;
}
// Nanoseconds per point of a block for loading, zeroing and depositing, and
// per point and product of the spectral products.
constexpr double BlockPointCost = 0.3;
// Nanoseconds per real multiply-add of the vectorised direct sum.
constexpr double DirectMacCost = 0.12;

struct Blocking {
    int64_t n = 0;    // transform size
    int64_t step = 0; // new samples of x per block
    double cost = 0.0;
};

// The cheapest transform size for xSpan samples of x against m taps, with
// xPlanes and outPlanes transforms per block and hPlanes once, and nt
// spectral products per block.
Blocking ChooseBlocking(int64_t xSpan, int64_t m, int xPlanes, int hPlanes, int outPlanes, int nt) noexcept {
    auto costOf = [&](int64_t n, int64_t blocks) {
        const double perBlock = (xPlanes + outPlanes) * TransformCost(n) + BlockPointCost * (nt + 1) * n;
        return static_cast<double>(blocks) * perBlock + hPlanes * TransformCost(n);
    };
    const int64_t total = xSpan + m - 1;
    Blocking best;
    best.n = SizeAtLeast(total);
    best.step = xSpan;
    best.cost = costOf(best.n, 1);
    for (int64_t n = SizeAtLeast(2 * m); n < total; n = NextSize(n)) {
        const int64_t step = n - m + 1;
        const double cost = costOf(n, (xSpan + step - 1) / step);
        if (cost < best.cost)
            best = {n, step, cost};
    }
    return best;
}

// Σ over the outputs first .. first+count-1 of x ∗ h (xLen >= hLen) of the
// number of products in each: the work of the direct sum.
double DirectProducts(int64_t xLen, int64_t hLen, int64_t first, int64_t count) noexcept {
    const int64_t a = std::max<int64_t>(first, 0), b = std::min<int64_t>(first + count, xLen + hLen - 1);
    // Output c has min(c + 1, hLen, xLen + hLen - 1 - c) products; summed piece by piece
    // over where each term is the least, as arithmetic series.
    auto series = [](double lo, double hi, double f0, double slope) { // Σ_{c=lo}^{hi-1} f0 + slope·c
        return hi > lo ? (hi - lo) * (f0 + slope * (lo + hi - 1) / 2.0) : 0.0;
    };
    const double A = double(a), Bd = double(b), M = double(hLen), N = double(xLen);
    return series(A, std::min(Bd, M - 1), 1.0, 1.0) + series(std::max(A, M - 1), std::min(Bd, N), M, 0.0) +
           series(std::max(A, N), Bd, N + M - 1, -1.0);
}

// Y := Σ sign·X[xp]·H[hp] over the terms that go to output plane q.
void CombineSpectra(const Term* terms, int nt, int q, TDCplx* const* X, TDCplx* const* H, TDCplx* Y,
                    int64_t bins) noexcept {
    bool first = true;
    for (int k = 0; k < nt; ++k) {
        const Term& t = terms[k];
        if (t.out != q)
            continue;
        const TDCplx* __restrict a = X[t.xp];
        const TDCplx* __restrict b = H[t.hp];
        TDCplx* __restrict y = Y;
        const double s = t.sign;
        for (int64_t i = 0; i < bins; ++i) {
            const double re = s * (a[i].Re * b[i].Re - a[i].Im * b[i].Im);
            const double im = s * (a[i].Re * b[i].Im + a[i].Im * b[i].Re);
            if (first)
                y[i] = {re, im};
            else
                y[i] = {y[i].Re + re, y[i].Im + im};
        }
        first = false;
    }
}

// Writes the block result res (res[0] at output position o0) into the output
// positions [lo, hi) of plane q: added below done, where an earlier block
// already wrote, assigned from there on.
void Deposit(const double* res, int64_t o0, int64_t lo, int64_t hi, int64_t done, double* out, int stride,
             int q) noexcept {
    const int64_t split = std::clamp(done, lo, hi);
    for (int64_t o = lo; o < split; ++o)
        out[o * stride + q] += res[o - o0];
    for (int64_t o = split; o < hi; ++o)
        out[o * stride + q] = res[o - o0];
}

void ZeroPositions(double* out, int64_t from, int64_t to, int stride) noexcept {
    if (to > from)
        std::fill(out + from * stride, out + to * stride, 0.0);
}

bool ConvolveFft(const ConvOperand& x, const ConvOperand& h, int64_t first, int64_t count, double* out) {
    const int64_t m = h.len;
    const auto [j0, j1] = ReachedRange(x.len, m, first, count);
    const bool cplxOut = x.complex || h.complex;
    const int stride = cplxOut ? 2 : 1;
    Term terms[4];
    const int nt = ProductTerms(x.complex, h.complex, terms);
    const Blocking blk = ChooseBlocking(j1 - j0, m, Planes(x), Planes(h), stride, nt);
    const int64_t n = blk.n, bins = n / 2 + 1;
    if (n > INT_MAX)
        return false;

    Buffer in = NewBuffer(n), res = NewBuffer(n), Y = NewBuffer(2 * bins);
    if (!in || !res || !Y)
        return false;
    Buffer hStore[2], xStore[2];
    TDCplx* H[2] = {};
    TDCplx* X[2] = {};
    // The kernel's spectra, with the inverse transform's 1/n folded in.
    for (int p = 0; p < Planes(h); ++p) {
        hStore[p] = NewBuffer(2 * bins);
        if (!hStore[p])
            return false;
        H[p] = AsCplx(hStore[p].get());
        LoadPlane(h, p, 0, m, in.get());
        std::fill(in.get() + m, in.get() + n, 0.0);
        if (!ExecuteRealToHalf(static_cast<int>(n), in.get(), H[p]))
            return false;
        const double scale = 1.0 / static_cast<double>(n);
        for (int64_t i = 0; i < 2 * bins; ++i)
            hStore[p][i] *= scale;
    }
    for (int p = 0; p < Planes(x); ++p) {
        xStore[p] = NewBuffer(2 * bins);
        if (!xStore[p])
            return false;
        X[p] = AsCplx(xStore[p].get());
    }

    int64_t done = 0; // output positions below have been written
    for (int64_t js = j0; js < j1; js += blk.step) {
        const int64_t len = std::min(blk.step, j1 - js);
        for (int p = 0; p < Planes(x); ++p) {
            LoadPlane(x, p, js, len, in.get());
            std::fill(in.get() + len, in.get() + n, 0.0);
            if (!ExecuteRealToHalf(static_cast<int>(n), in.get(), X[p]))
                return false;
        }
        // This block gives the convolution at js .. js + len + m - 2.
        const int64_t o0 = js - first;
        const int64_t lo = std::max<int64_t>(o0, 0), hi = std::min<int64_t>(o0 + len + m - 1, count);
        if (hi <= lo)
            continue;
        ZeroPositions(out, done, lo, stride);
        for (int q = 0; q < stride; ++q) {
            CombineSpectra(terms, nt, q, X, H, AsCplx(Y.get()), bins);
            if (!ExecuteHalfToReal(static_cast<int>(n), AsCplx(Y.get()), res.get()))
                return false;
            Deposit(res.get(), o0, lo, hi, done, out, stride, q);
        }
        done = std::max(done, hi);
    }
    ZeroPositions(out, done, count, stride);
    return true;
}

bool UseFft(const ConvOperand& x, const ConvOperand& h, int64_t first, int64_t count) noexcept {
    const auto [j0, j1] = ReachedRange(x.len, h.len, first, count);
    Term terms[4];
    const int nt = ProductTerms(x.complex, h.complex, terms);
    const double direct = DirectMacCost * nt * DirectProducts(x.len, h.len, first, count);
    const double fft = ChooseBlocking(j1 - j0, h.len, Planes(x), Planes(h), x.complex || h.complex ? 2 : 1, nt).cost;
    return fft < direct && AllFinite(h, 0, h.len) && AllFinite(x, j0, j1);
}

} // namespace

bool ConvolveWindow(const ConvOperand& x0, const ConvOperand& h0, int64_t first, int64_t count, double* out,
                    ConvMethod method) noexcept {
    if (count <= 0)
        return true;
    const int stride = x0.complex || h0.complex ? 2 : 1;
    // x ∗ h = h ∗ x: the shorter operand serves as the kernel.
    const bool swap = h0.len > x0.len;
    const ConvOperand& x = swap ? h0 : x0;
    const ConvOperand& h = swap ? x0 : h0;
    const auto [j0, j1] = ReachedRange(x.len, h.len, first, count);
    if (h.len == 0 || j1 <= j0) {
        ZeroPositions(out, 0, count, stride);
        return true;
    }
    // The plan cache's own bookkeeping may still run out of memory.
    try {
        const bool fft = method == ConvMethod::Fft || (method == ConvMethod::Auto && UseFft(x, h, first, count));
        if (fft && ConvolveFft(x, h, first, count, out))
            return true;
        return method != ConvMethod::Fft && ConvolveDirect(x, h, first, count, out);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace Kelrune::Native::Signal
