// Starts the core's modules when the shared library is loaded and stops them,
// in reverse order, when it is unloaded. This file is linked last, so every
// other static object of the library exists before the modules start and still
// exists when they stop.
#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/math/Rura.h"
#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/numerics/Optimization.h"
#include "kelrune/core/numerics/Polynoms.h"
#include "kelrune/core/numerics/Specialfuncs.h"
#include "kelrune/core/numerics/Toeplitz.h"
#include "kelrune/core/sparse/Ansicrtl.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"

namespace {

struct CoreLifetime {
    CoreLifetime() {
        Kelrune::InitRodu387();
        Kelrune::InitRura();
        Kelrune::InitZezaz();
        Kelrune::InitKelrune();
        Kelrune::InitOptimization();
        Kelrune::InitToeplitz();
        Kelrune::InitAnsicrtl();
        Kelrune::InitSpecialfuncs();
        Kelrune::InitPolynoms();
    }
    ~CoreLifetime() {
        Kelrune::DonePolynoms();
        Kelrune::DoneSpecialfuncs();
        Kelrune::DoneAnsicrtl();
        Kelrune::DoneToeplitz();
        Kelrune::DoneOptimization();
        Kelrune::DoneKelrune();
        Kelrune::DoneZezaz();
        Kelrune::DoneRura();
        Kelrune::DoneRodu387();
    }
};

CoreLifetime Lifetime;

} // namespace
