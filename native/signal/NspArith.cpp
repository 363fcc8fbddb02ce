// Real buffer arithmetic of the signal layer.
#include <cmath>
#include <cstring>

#include "native/signal/NspArgs.h"
#include "native/signal/NspKernels.h"

namespace Kelrune {
inline namespace Zezaz {

using namespace Native::Signal;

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

void nspdbZero(double* dst, int n) noexcept { nspdbSet(0.0, dst, n); }

void nspdbAdd1(double val, double* dst, int n) noexcept {
    if (!Begin(n, {dst}))
        return;
    MapInPlace(dst, n, [val](double x) { return x + val; });
}

void nspdbAdd2(const double* src, double* dst, int n) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    MapBinary(dst, src, dst, n, [](double d, double s) { return d + s; });
}

void nspdbAdd3(const double* srcA, const double* srcB, double* dst, int n) noexcept {
    if (!Begin(n, {srcA, srcB, dst}))
        return;
    MapBinary(srcA, srcB, dst, n, [](double a, double b) { return a + b; });
}

void nspdbSub2(const double* val, double* dst, int n) noexcept {
    if (!Begin(n, {val, dst}))
        return;
    MapBinary(dst, val, dst, n, [](double d, double v) { return d - v; });
}

void nspdbSub3(const double* src, const double* val, double* dst, int n) noexcept {
    if (!Begin(n, {src, val, dst}))
        return;
    MapBinary(src, val, dst, n, [](double a, double b) { return a - b; });
}

void nspdbMpy1(double val, double* dst, int n) noexcept {
    if (!Begin(n, {dst}))
        return;
    MapInPlace(dst, n, [val](double x) { return x * val; });
}

void nspdbMpy2(const double* src, double* dst, int n) noexcept {
    if (!Begin(n, {src, dst}))
        return;
    MapBinary(dst, src, dst, n, [](double d, double s) { return d * s; });
}

void nspdbMpy3(const double* srcA, const double* srcB, double* dst, int n) noexcept {
    if (!Begin(n, {srcA, srcB, dst}))
        return;
    MapBinary(srcA, srcB, dst, n, [](double a, double b) { return a * b; });
}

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

void nspdbThresh1(double* vec, int n, double thresh, int relOp) noexcept {
    nspdbThresh2(vec, vec, n, thresh, relOp);
}

void nspdbThresh2(const double* src, double* dst, int n, double thresh, int relOp) noexcept {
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
    const double limited = 1.0 / thresh;
    MapUnary(src, dst, n, [thresh, limited](double x) {
        if (std::fabs(x) < thresh)
            return std::signbit(x) ? -limited : limited;
        return 1.0 / x;
    });
}

} // namespace Zezaz
} // namespace Kelrune
