// The element kernels compiled for AVX-512F (-mavx512f, cmake/KelruneLayers.cmake); used
// only when the processor has that set (NspElementKernels.cpp checks).
#define KELRUNE_ELEMENT_LANES 8
#include "kelrune/native/signal/NspElementKernels.inc"

namespace Kelrune::Native::Signal {

// Constant-initialised: no code of this file may run before the processor
// has been checked, static initialisers included.
constinit const ElementKernels Avx512ElementKernels = ElementTable;

} // namespace Kelrune::Native::Signal
