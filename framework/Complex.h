#pragma once
// The library's complex number, on the ground floor: every layer, the
// raw-buffer kernels of native/ included, names it without reaching up into
// the core. It belongs to the Rodu387 module (core/math/Rodu387Base.h), whose
// inline namespace it keeps. Includes nothing, so any header can take it.
namespace Kelrune {
inline namespace Rodu387 {

// A complex number: two doubles, real part first, no padding. Layout-compatible
// with std::complex<double>, fftw_complex and LAPACK's double complex.
struct TCplx {
    double Re;
    double Im;
};
static_assert(sizeof(TCplx) == 16, "TCplx must be two packed doubles");

} // namespace Rodu387
} // namespace Kelrune
