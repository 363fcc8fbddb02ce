// Starts the core's modules when the shared library is loaded and stops them,
// in reverse order, when it is unloaded. This file is linked last, so every
// other static object of the library exists before the modules start and still
// exists when they stop.
#include "core/math/Rodu387Base.h"
#include "core/math/Rura.h"
#include "core/math/Zezaz.h"
#include "core/numerics/Optimization.h"
#include "core/numerics/Polynoms.h"
#include "core/numerics/Specialfuncs.h"
#include "core/numerics/Toeplitz.h"
#include "core/sparse/Ansicrtl.h"
#include "core/vecmat/base/ObjectCache.h"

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
