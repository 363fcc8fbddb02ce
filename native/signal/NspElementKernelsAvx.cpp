// The element kernels compiled for AVX (-mavx, cmake/KelruneLayers.cmake); used
// only when the processor has that set (NspElementKernels.cpp checks).
#define KELRUNE_ELEMENT_LANES 4
#include "kelrune/native/signal/NspElementKernels.inc"

namespace Kelrune::Native::Signal {

// Constant-initialised: no code of this file may run before the processor
// has been checked, static initialisers included.
constinit const ElementKernels AvxElementKernels = ElementTable;

} // namespace Kelrune::Native::Signal
