/*
 * One function-local static mutex, shared by every caller of FftwPlannerLock.
 */
#include "kelrune/native/fftw/FftwPlanner.h"

namespace Kelrune::Native {

std::mutex& FftwPlannerLock() noexcept {
    static std::mutex lock;
    return lock;
}

} // namespace Kelrune::Native
