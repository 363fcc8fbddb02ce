// The BLAS routine variables, and the complex dot products computed here.
#include "kelrune/core/math/RuraBlas.h"

#include "kelrune/core/math/RuraBind.h"

namespace Kelrune {
inline namespace Rura {

KELRUNE_BLAS_ROUTINES(KELRUNE_DEFINE_ROUTINE)

TFortranRoutine<TCplx(int32_t n, TArr<TCplx> zx, int32_t incx, TArr<TCplx> zy, int32_t incy)> zdotc{"zdotc", nullptr};
TFortranRoutine<TCplx(int32_t n, TArr<TCplx> zx, int32_t incx, TArr<TCplx> zy, int32_t incy)> zdotu{"zdotu", nullptr};

namespace {

// BLAS addressing: with a negative increment the vector is walked from its
// last element, so element i sits at (n - 1 - i) * |inc|.
int64_t Start(int32_t n, int32_t inc) noexcept {
    return inc < 0 ? static_cast<int64_t>(n - 1) * -static_cast<int64_t>(inc) : 0;
}

template <bool Conjugate>
TCplx Dot(const int32_t* n, TCplx* x, const int32_t* incx, TCplx* y, const int32_t* incy) {
    double re = 0.0, im = 0.0;
    if (*n <= 0)
        return TCplx{re, im};
    int64_t ix = Start(*n, *incx), iy = Start(*n, *incy);
    for (int32_t i = 0; i < *n; ++i, ix += *incx, iy += *incy) {
        const double xr = x[ix].Re, xi = Conjugate ? -x[ix].Im : x[ix].Im;
        re += xr * y[iy].Re - xi * y[iy].Im;
        im += xr * y[iy].Im + xi * y[iy].Re;
    }
    return TCplx{re, im};
}

} // namespace

void BindOwnBlas() {
    zdotc.Bind(&Dot<true>);
    zdotu.Bind(&Dot<false>);
}

} // namespace Rura
} // namespace Kelrune
