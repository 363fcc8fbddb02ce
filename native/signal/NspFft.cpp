// Fourier and cosine transforms of the signal layer (on FFTW3).
#include <cmath>
#include <vector>

#include "kelrune/native/signal/NspArgs.h"
#include "kelrune/native/signal/NspFftPlans.h"
#include "kelrune/native/signal/NspKernels.h"

namespace Kelrune::Native::Signal {

namespace {

constexpr int MaxOrder = 30;
constexpr int DirectionFlags = NSP_Forw | NSP_Inv;
constexpr int OutPackFlags = NSP_OutRCPack | NSP_OutRCPerm;
constexpr int InPackFlags = NSP_InRCPack | NSP_InRCPerm;
// Table set-up and release need no work with cached plans; bit-reversed orders
// are not offered.
constexpr int IgnoredFlags = NSP_Init | NSP_Free;

enum class Layout { Ccs, RCPack, RCPerm };

// The validated request of one transform call.
struct Request {
    int n = 0;
    bool inverse = false;
    bool scale = false; // divide by n (inverse without NSP_NoScale)
    Layout layout = Layout::Ccs;
};

// Checks order and flags; packFlags are the layout flags the routine accepts.
bool Accept(int order, int flags, int packFlags, Request& r) noexcept {
    if (order < 0 || order > MaxOrder) {
        SetStatus(NSP_StsBadOrder);
        return false;
    }
    const int direction = flags & DirectionFlags;
    const int pack = flags & packFlags;
    if ((flags & ~(DirectionFlags | packFlags | NSP_NoScale | IgnoredFlags)) != 0 ||
        (direction != NSP_Forw && direction != NSP_Inv) || (packFlags != 0 && pack == packFlags)) {
        SetStatus(NSP_StsBadFlags);
        return false;
    }
    r.n = 1 << order;
    r.inverse = direction == NSP_Inv;
    r.scale = r.inverse && !(flags & NSP_NoScale);
    r.layout = pack == 0 ? Layout::Ccs : (pack & (NSP_OutRCPack | NSP_InRCPack)) ? Layout::RCPack : Layout::RCPerm;
    return true;
}

bool Executed(bool ok) noexcept {
    if (!ok)
        SetStatus(NSP_StsNoMem);
    return ok;
}

void Scale(double* x, int count, double factor) noexcept {
    MapInPlace(x, count, [factor](double v) { return v * factor; });
}

// Per-thread work buffer of half-spectrum bins (reused from call to call).
TDCplx* HalfScratch(int bins) {
    thread_local std::vector<TDCplx> scratch;
    if (scratch.size() < static_cast<size_t>(bins))
        scratch.resize(static_cast<size_t>(bins));
    return scratch.data();
}

// Bins k (0 .. n/2) of a packed half spectrum.
double PackedRe(const double* p, int n, int k, Layout layout) noexcept {
    if (k == 0)
        return p[0];
    if (2 * k == n)
        return layout == Layout::RCPack ? p[n - 1] : p[1];
    return layout == Layout::RCPack ? p[2 * k - 1] : p[2 * k];
}
double PackedIm(const double* p, int n, int k, Layout layout) noexcept {
    if (k == 0 || 2 * k == n)
        return 0.0;
    return layout == Layout::RCPack ? p[2 * k] : p[2 * k + 1];
}

void Pack(const TDCplx* bins, int n, double* dst, Layout layout) noexcept {
    dst[0] = bins[0].Re;
    if (n < 2)
        return;
    const int off = layout == Layout::RCPack ? -1 : 0;
    for (int k = 1; k < n / 2; ++k) {
        dst[2 * k + off] = bins[k].Re;
        dst[2 * k + 1 + off] = bins[k].Im;
    }
    dst[layout == Layout::RCPack ? n - 1 : 1] = bins[n / 2].Re;
}

void Unpack(const double* src, int n, TDCplx* bins, Layout layout) noexcept {
    for (int k = 0; k <= n / 2; ++k)
        bins[k] = {PackedRe(src, n, k, layout), PackedIm(src, n, k, layout)};
}

// The inverse transform of a real signal is the conjugate of the forward one
// (divided by n when scaled).
void FinishHalfSpectrum(TDCplx* bins, const Request& r) noexcept {
    if (!r.inverse)
        return;
    const double f = r.scale ? 1.0 / r.n : 1.0;
    MapInPlace(bins, r.n / 2 + 1, [f](TDCplx z) { return TDCplx{z.Re * f, -z.Im * f}; });
}

// Real signal → half spectrum into out (CCS bins, or n packed doubles).
void RealToSpectrum(const double* in, void* out, const Request& r) noexcept {
    const int bins = r.n / 2 + 1;
    if (r.layout == Layout::Ccs) {
        auto* dst = static_cast<TDCplx*>(out);
        if (Executed(ExecuteRealToHalf(r.n, in, dst)))
            FinishHalfSpectrum(dst, r);
        return;
    }
    TDCplx* tmp = HalfScratch(bins);
    if (!Executed(ExecuteRealToHalf(r.n, in, tmp)))
        return;
    FinishHalfSpectrum(tmp, r);
    Pack(tmp, r.n, static_cast<double*>(out), r.layout);
}

// Half spectrum of a conjugate-symmetric sequence → n real values. The forward
// transform Σ X[k]·exp(-i...) of such a sequence equals the backward one of its
// conjugate, which is what FFTW computes.
void SpectrumToReal(const void* in, double* out, const Request& r, bool inPlace) noexcept {
    const int bins = r.n / 2 + 1;
    TDCplx* work;
    if (inPlace && r.layout == Layout::Ccs) {
        work = static_cast<TDCplx*>(const_cast<void*>(in));
    } else {
        work = HalfScratch(bins);
        if (r.layout == Layout::Ccs)
            MapUnary(static_cast<const TDCplx*>(in), work, bins, [](TDCplx z) { return z; });
        else
            Unpack(static_cast<const double*>(in), r.n, work, r.layout);
    }
    if (!r.inverse)
        MapInPlace(work, bins, [](TDCplx z) { return TDCplx{z.Re, -z.Im}; });
    if (!Executed(ExecuteHalfToReal(r.n, work, out)))
        return;
    if (r.scale)
        Scale(out, r.n, 1.0 / r.n);
}

void ComplexFft(const TDCplx* in, TDCplx* out, const Request& r) noexcept {
    const auto kind = r.inverse ? TransformKind::Backward : TransformKind::Forward;
    if (Executed(ExecuteComplex(kind, r.n, in, out)) && r.scale)
        Scale(Doubles(out), 2 * r.n, 1.0 / r.n);
}

} // namespace

void nspzFft(TDCplx* samps, int order, int flags) noexcept { nspzFftNip(samps, samps, order, flags); }

void nspzFftNip(const TDCplx* inSamps, TDCplx* outSamps, int order, int flags) noexcept {
    Request r;
    if (!Begin(1, {inSamps, outSamps}) || !Accept(order, flags, 0, r))
        return;
    ComplexFft(inSamps, outSamps, r);
}

void nspdRealFft(double* samps, int order, int flags) noexcept {
    Request r;
    if (!Begin(1, {samps}) || !Accept(order, flags, OutPackFlags, r))
        return;
    RealToSpectrum(samps, samps, r);
}

void nspdRealFftNip(const double* inSamps, TDCplx* outSamps, int order, int flags) noexcept {
    Request r;
    if (!Begin(1, {inSamps, outSamps}) || !Accept(order, flags, OutPackFlags, r))
        return;
    RealToSpectrum(inSamps, outSamps, r);
}

void nspdCcsFft(double* samps, int order, int flags) noexcept {
    Request r;
    if (!Begin(1, {samps}) || !Accept(order, flags, InPackFlags, r))
        return;
    SpectrumToReal(samps, samps, r, true);
}

void nspdCcsFftNip(const TDCplx* inSamps, double* outSamps, int order, int flags) noexcept {
    Request r;
    if (!Begin(1, {inSamps, outSamps}) || !Accept(order, flags, InPackFlags, r))
        return;
    SpectrumToReal(inSamps, outSamps, r, static_cast<const void*>(inSamps) == outSamps);
}

void nspdDct(const double* src, double* dst, int len, int flags) noexcept {
    if (!Begin(len, {src, dst}))
        return;
    const int direction = flags & (NSP_DCT_Forward | NSP_DCT_Inverse);
    if ((flags & ~(NSP_DCT_Forward | NSP_DCT_Inverse | NSP_DCT_Free)) != 0 ||
        direction == (NSP_DCT_Forward | NSP_DCT_Inverse)) {
        SetStatus(NSP_StsBadFlags);
        return;
    }
    if (direction == 0) // only NSP_DCT_Free: nothing is held per size beyond the plan cache
        return;
    // Orthonormal: c(0) = √(1/N), c(k) = √(2/N); FFTW's REDFT10 is twice the
    // plain cosine sum and REDFT01 doubles every term but the first.
    const double c0 = std::sqrt(1.0 / len), ck = std::sqrt(2.0 / len);
    if (direction == NSP_DCT_Forward) {
        if (!Executed(ExecuteCosine(TransformKind::Dct2, len, src, dst)))
            return;
        dst[0] *= 0.5 * c0;
        Scale(dst + 1, len - 1, 0.5 * ck);
        return;
    }
    std::vector<double> work(src, src + len);
    work[0] *= c0;
    Scale(work.data() + 1, len - 1, 0.5 * ck);
    Executed(ExecuteCosine(TransformKind::Dct3, len, work.data(), dst));
}

} // namespace Kelrune::Native::Signal
