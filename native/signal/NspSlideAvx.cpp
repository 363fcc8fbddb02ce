// The direct convolution's inner loop compiled for AVX. This file includes
// only the kernel template (no header with inline code), so nothing compiled
// for AVX can be shared with the rest of the library.
#pragma GCC target("avx")

#include "native/signal/NspSlideKernel.h"

namespace Kelrune::Native::Signal {

namespace {
struct Avx {};
} // namespace

void SlideAvx(const double* g, int64_t m, const double* x, int64_t count, double* out) noexcept {
    SlideKernel<Avx>(g, m, x, count, out);
}

} // namespace Kelrune::Native::Signal
