// Complex buffer arithmetic of the signal layer.
#include <cmath>
#include <complex>

#include "kelrune/native/signal/NspArgs.h"
#include "kelrune/native/signal/NspElementKernels.h"
#include "kelrune/native/signal/NspKernels.h"
#include "kelrune/native/signal/NspMagnitude.h"

namespace Kelrune::Native::Signal {

namespace {

// The four-product formula, with no special handling of infinite or NaN parts.
inline TDCplx Mul(TDCplx a, TDCplx b) noexcept { return {a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + a.Im * b.Re}; }

// 1/z by Smith's scaling, so that neither tiny nor huge z overflows on the way.
inline TDCplx Reciprocal(TDCplx z) noexcept {
    // The branch divides by the larger component, so |r| <= 1. For z = (3, 4): r = 0.75, d = 3 +
    // 4·0.75 = 6.25, result (0.16, -0.12).
    if (std::fabs(z.Re) >= std::fabs(z.Im)) {
        const double r = z.Im / z.Re;
        const double d = z.Re + z.Im * r;
        return {1.0 / d, -r / d};
    }
    const double r = z.Re / z.Im;
    const double d = z.Re * r + z.Im;
    return {r / d, -1.0 / d};
}

// z moved along its own direction to the magnitude m (zero goes to (m, 0)).
inline TDCplx WithMagnitude(TDCplx z, double mag, double m) noexcept {
    if (mag == 0.0)
        return {m, 0.0};
    // Each component is divided by mag before it is multiplied by m. The quotient lies in [-1, 1],
    // so the product overflows only if m itself is out of range.
    return {z.Re / mag * m, z.Im / mag * m};
}

} // namespace

void nspzbSet(double re, double im, TDCplx* dst, int n) noexcept {
    if (!Begin(n, {dst}))
        return;
    // Every element gets the same (re, im) pair.
    MapInPlace(dst, n, [re, im](TDCplx) { return TDCplx{re, im}; });
}

void nspzbAdd1(TDCplx val, TDCplx* dst, int n) noexcept {
    if (!Begin(n, {dst}))
        return;
    Elements().CplxAddScalar(val, dst, n);
}

void nspzbMpy1(TDCplx val, TDCplx* dst, int n) noexcept {
    if (!Begin(n, {dst}))
        return;
    Elements().CplxMulScalar(val, dst, n);
}

void nspzbMpy2(const TDCplx* src, TDCplx* dst, int n) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    // dst is both the first factor and the output, giving dst[i] = dst[i]·src[i].
    Elements().CplxMul(dst, src, dst, n);
}

void nspzbMpy3(const TDCplx* srcA, const TDCplx* srcB, TDCplx* dst, int n) noexcept {
    if (!Begin(n, {srcA, srcB, dst}))
        return;
    Elements().CplxMul(srcA, srcB, dst, n);
}

void nspzbConj1(TDCplx* vec, int n) noexcept { nspzbConj2(vec, vec, n); }

void nspzbConj2(const TDCplx* src, TDCplx* dst, int n) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    MapUnary(src, dst, n, [](TDCplx z) { return TDCplx{z.Re, -z.Im}; });
}

void nspzbSqr1(TDCplx* vec, int n) noexcept { nspzbSqr2(vec, vec, n); }

void nspzbSqr2(const TDCplx* src, TDCplx* dst, int n) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    // Squares with the four-product Mul rather than std::complex.
    MapUnary(src, dst, n, [](TDCplx z) { return Mul(z, z); });
}

void nspzbSqrt1(TDCplx* vec, int n) noexcept { nspzbSqrt2(vec, vec, n); }

void nspzbSqrt2(const TDCplx* src, TDCplx* dst, int n) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    MapUnary(src, dst, n, [](TDCplx z) {
        // std::sqrt gives the principal root, so the real part is never negative, and the sign of
        // the imaginary part follows the input's.
        const std::complex<double> r = std::sqrt(std::complex<double>(z.Re, z.Im));
        return TDCplx{r.real(), r.imag()};
    });
}

void nspzbNormalize(const TDCplx* src, TDCplx* dst, int n, TDCplx offset, double factor) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    MapUnary(src, dst, n, [offset, factor](TDCplx z) {
        // Each component is divided by factor separately, after the offset is subtracted.
        return TDCplx{(z.Re - offset.Re) / factor, (z.Im - offset.Im) / factor};
    });
}

void nspzbThresh1(TDCplx* vec, int n, double thresh, int relOp) noexcept { nspzbThresh2(vec, vec, n, thresh, relOp); }

void nspzbThresh2(const TDCplx* src, TDCplx* dst, int n, double thresh, int relOp) noexcept {
    if (relOp != NSP_LT && relOp != NSP_GT) {
        SetStatus(NSP_StsBadArg);
        return;
    }
    if (!Begin(n, {src, dst}))
        return;
    const bool lower = relOp == NSP_LT;
    MapUnary(src, dst, n, [thresh, lower](TDCplx z) {
        // The magnitude of each element is compared with thresh. A NaN magnitude compares false,
        // so that element passes through unchanged.
        const double mag = Magnitude(z.Re, z.Im);
        const bool clamp = lower ? mag < thresh : mag > thresh;
        // A clamped element keeps its direction and takes magnitude thresh. A zero element raised
        // under NSP_LT becomes (thresh, 0).
        return clamp ? WithMagnitude(z, mag, thresh) : z;
    });
}

void nspzbInvThresh1(TDCplx* vec, int n, double thresh) noexcept { nspzbInvThresh2(vec, vec, n, thresh); }

void nspzbInvThresh2(const TDCplx* src, TDCplx* dst, int n, double thresh) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    MapUnary(src, dst, n, [thresh](TDCplx z) {
        const double mag = Magnitude(z.Re, z.Im);
        if (mag < thresh) {
            // The reciprocal of the limited value thresh·z/|z|.
            const TDCplx limited = WithMagnitude(z, mag, 1.0 / thresh);
            // The limited value has magnitude thresh, so its reciprocal is the conjugate of the
            // unit direction divided by thresh. With thresh 1 and z = (0.1, 0), mag is 0.1,
            // limited is (1, 0), and the result is (1, -0).
            return TDCplx{limited.Re, -limited.Im};
        }
        // Elements at or above thresh get the exact reciprocal through Smith's scaling.
        return Reciprocal(z);
    });
}

void nspzbReal(const TDCplx* src, double* dst, int n) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    MapUnary(src, dst, n, [](TDCplx z) { return z.Re; });
}

void nspzbImag(const TDCplx* src, double* dst, int n) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    MapUnary(src, dst, n, [](TDCplx z) { return z.Im; });
}

void nspzbMag(const TDCplx* src, double* mag, int n) noexcept {
    if (!Begin(n, {src, mag}))
        return;
    // A vectorised pass of plain roots, then hypot for the few values that
    // over- or underflowed on the way (read from src before mag overwrites it
    // when both share memory, which a second pass over src would not allow).
    if (!Disjoint(src, mag, n)) {
        // When the buffers overlap, each magnitude is computed in one pass with Magnitude, so no
        // value of src is needed after mag has overwritten it.
        MapUnary(src, mag, n, [](TDCplx z) { return Magnitude(z.Re, z.Im); });
        return;
    }
    MapUnary(src, mag, n, [](TDCplx z) { return std::sqrt(z.Re * z.Re + z.Im * z.Im); });
    // Only the entries that PlainMagnitudeExact rejects are recomputed. They are rebuilt from src,
    // which is still intact because the buffers are disjoint.
    for (int i = 0; i < n; ++i)
        if (!PlainMagnitudeExact(mag[i]))
            mag[i] = std::hypot(src[i].Re, src[i].Im);
}

void nspzbPhase(const TDCplx* src, double* phase, int n) noexcept {
    if (!Begin(n, {src, phase}))
        return;
    // atan2 gives the phase in [-π, π], with the imaginary part first.
    MapUnary(src, phase, n, [](TDCplx z) { return std::atan2(z.Im, z.Re); });
}

void nspzbPowerSpectr(const TDCplx* src, double* spectr, int n) noexcept {
    if (!Begin(n, {src, spectr}))
        return;
    // The squared magnitude, without a root and without scaling. Unlike nspzbMag, it has no hypot
    // fallback.
    MapUnary(src, spectr, n, [](TDCplx z) { return z.Re * z.Re + z.Im * z.Im; });
}

void nspzbCartToPolar(const TDCplx* src, double* mag, double* phase, int n) noexcept {
    if (!Begin(n, {src, mag, phase}))
        return;
    // Element by element: either output may share memory with src.
    for (int i = 0; i < n; ++i) {
        const TDCplx z = src[i];
        mag[i] = Magnitude(z.Re, z.Im);
        phase[i] = std::atan2(z.Im, z.Re);
    }
}

void nspzbPolarToCart(const double* mag, const double* phase, TDCplx* dst, int n) noexcept {
    if (!Begin(n, {mag, phase, dst}))
        return;
    for (int i = 0; i < n; ++i) {
        const double m = mag[i];
        const double p = phase[i];
        // A negative magnitude gives the point at phase + π.
        dst[i] = {m * std::cos(p), m * std::sin(p)};
    }
}

void nspzb2RealToCplx(const double* srcReal, const double* srcImag, TDCplx* dst, int n) noexcept {
    // Only dst is checked, because either source may be null.
    if (!Begin(n, {dst}))
        return;
    // A null source makes its plane zero, and when both are null dst is zeroed.
    if (srcReal && srcImag)
        MapBinary(srcReal, srcImag, dst, n, [](double re, double im) { return TDCplx{re, im}; });
    else if (srcReal)
        MapUnary(srcReal, dst, n, [](double re) { return TDCplx{re, 0.0}; });
    else if (srcImag)
        MapUnary(srcImag, dst, n, [](double im) { return TDCplx{0.0, im}; });
    else
        MapInPlace(dst, n, [](TDCplx) { return TDCplx{0.0, 0.0}; });
}

void nspzbCplxTo2Real(const TDCplx* src, double* dstReal, double* dstImag, int n) noexcept {
    // Either output may be null, in which case that plane is not written.
    if (!Begin(n, {src}))
        return;
    for (int i = 0; i < n; ++i) {
        const TDCplx z = src[i];
        if (dstReal)
            dstReal[i] = z.Re;
        if (dstImag)
            dstImag[i] = z.Im;
    }
}

} // namespace Kelrune::Native::Signal
