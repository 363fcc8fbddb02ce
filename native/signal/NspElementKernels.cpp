// The baseline (SSE2) element kernels, and the choice of the table.
#define KELRUNE_ELEMENT_LANES 2
#include "kelrune/native/signal/NspElementKernels.inc"

#include "kelrune/native/simd/VectorLevel.h"

namespace Kelrune::Native::Signal {

constinit const ElementKernels Sse2ElementKernels = ElementTable;

const ElementKernels& Elements() noexcept {
    return ForActiveLevel(Sse2ElementKernels, AvxElementKernels, Avx512ElementKernels);
}

} // namespace Kelrune::Native::Signal
