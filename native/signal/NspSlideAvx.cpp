// The direct convolution's inner loop compiled for AVX (the build gives this
// file -mavx). It includes only the kernel template (no header with inline
// code), so nothing compiled for AVX can be shared with the rest of the
// library.
#include "kelrune/native/signal/NspSlideKernel.h"

namespace Kelrune::Native::Signal {

namespace {
struct Avx {};
} // namespace

void SlideAvx(const double* g, int64_t m, const double* x, int64_t count, double* out) noexcept {
    SlideKernel<Avx>(g, m, x, count, out);
}

} // namespace Kelrune::Native::Signal
