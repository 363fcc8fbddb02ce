// Real buffer arithmetic of the signal layer; sums and products run on the
// element kernels of the active instruction set.
#include <cmath>
#include <cstring>

#include "kelrune/native/signal/NspArgs.h"
#include "kelrune/native/signal/NspElementKernels.h"
#include "kelrune/native/signal/NspKernels.h"

namespace Kelrune::Native::Signal {

// memmove rather than memcpy, so a dst that overlaps src still receives the values src held before
// the call.
void nspdbCopy(const double* src, double* dst, int n) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    std::memmove(dst, src, sizeof(double) * static_cast<size_t>(n));
}

void nspdbSet(double val, double* dst, int n) noexcept {
    if (!Begin(n, {dst}))
        return;
    MapInPlace(dst, n, [val](double) { return val; });
}

// Goes through nspdbSet, so it applies the same checks and reports the same status.
void nspdbZero(double* dst, int n) noexcept { nspdbSet(0.0, dst, n); }

void nspdbAdd1(double val, double* dst, int n) noexcept {
    if (!Begin(n, {dst}))
        return;
    Elements().AddScalar(val, dst, n);
}

void nspdbAdd2(const double* src, double* dst, int n) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    // dst is both the first operand and the output, giving dst[i] = dst[i] + src[i].
    Elements().Add(dst, src, dst, n);
}

void nspdbAdd3(const double* srcA, const double* srcB, double* dst, int n) noexcept {
    if (!Begin(n, {srcA, srcB, dst}))
        return;
    Elements().Add(srcA, srcB, dst, n);
}

void nspdbSub2(const double* val, double* dst, int n) noexcept {
    if (!Begin(n, {val, dst}))
        return;
    // The order is dst - val, so val is subtracted from dst rather than the reverse.
    Elements().Sub(dst, val, dst, n);
}

void nspdbSub3(const double* src, const double* val, double* dst, int n) noexcept {
    if (!Begin(n, {src, val, dst}))
        return;
    Elements().Sub(src, val, dst, n);
}

void nspdbMpy1(double val, double* dst, int n) noexcept {
    if (!Begin(n, {dst}))
        return;
    Elements().MulScalar(val, dst, n);
}

void nspdbMpy2(const double* src, double* dst, int n) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    Elements().Mul(dst, src, dst, n);
}

void nspdbMpy3(const double* srcA, const double* srcB, double* dst, int n) noexcept {
    if (!Begin(n, {srcA, srcB, dst}))
        return;
    Elements().Mul(srcA, srcB, dst, n);
}

// The in-place forms pass one buffer as both src and dst, so MapUnary must accept fully shared
// memory.
void nspdbAbs1(double* vec, int n) noexcept { nspdbAbs2(vec, vec, n); }

void nspdbAbs2(const double* src, double* dst, int n) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    MapUnary(src, dst, n, [](double x) { return std::fabs(x); });
}

void nspdbSqr1(double* vec, int n) noexcept { nspdbSqr2(vec, vec, n); }

void nspdbSqr2(const double* src, double* dst, int n) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    MapUnary(src, dst, n, [](double x) { return x * x; });
}

void nspdbNormalize(const double* src, double* dst, int n, double offset, double factor) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    // A division (not a multiplication by 1/factor) so that the result is the
    // correctly rounded quotient the routine promises.
    MapUnary(src, dst, n, [offset, factor](double x) { return (x - offset) / factor; });
}

void nspdbThresh1(double* vec, int n, double thresh, int relOp) noexcept { nspdbThresh2(vec, vec, n, thresh, relOp); }

void nspdbThresh2(const double* src, double* dst, int n, double thresh, int relOp) noexcept {
    // relOp is checked before Begin, so a bad relOp reports NSP_StsBadArg even when n is 0 or a
    // buffer is null.
    if (relOp != NSP_LT && relOp != NSP_GT) {
        SetStatus(NSP_StsBadArg);
        return;
    }
    if (!Begin(n, {src, dst}))
        return;
    // NaN compares false and passes through unchanged.
    if (relOp == NSP_LT)
        MapUnary(src, dst, n, [thresh](double x) { return x < thresh ? thresh : x; });
    else
        MapUnary(src, dst, n, [thresh](double x) { return x > thresh ? thresh : x; });
}

void nspdbInvThresh1(double* vec, int n, double thresh) noexcept { nspdbInvThresh2(vec, vec, n, thresh); }

void nspdbInvThresh2(const double* src, double* dst, int n, double thresh) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    // The clamped reciprocal is computed once, outside the loop.
    const double limited = 1.0 / thresh;
    MapUnary(src, dst, n, [thresh, limited](double x) {
        // Small values get ±1/thresh, with the sign taken from the sign bit, so +0 and -0 give
        // ±1/thresh instead of infinities. With thresh 0.01, -0.001 gives -100, while 0.5 gives 2.
        if (std::fabs(x) < thresh)
            return std::signbit(x) ? -limited : limited;
        return 1.0 / x;
    });
}

} // namespace Kelrune::Native::Signal
