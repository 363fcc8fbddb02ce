#pragma once
// FFTW's planner (plan creation and destruction) is not thread-safe, while
// executing a plan is. Every FFT layer of the library takes this one lock
// around planning, so 1-D and 2-D transforms may be planned from any thread.
#include <mutex>

namespace Kelrune::Native {

std::mutex& FftwPlannerLock() noexcept;

} // namespace Kelrune::Native
