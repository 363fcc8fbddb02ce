#pragma once
// Shared argument checks of the signal layer. Every routine starts with one of
// these: it clears the calling thread's status, and on bad input records the
// failing status so that the routine returns without touching memory.
#include <initializer_list>

#include "kelrune/native/signal/nsp.h"

namespace Kelrune::Native::Signal {

// Records status for the calling thread.
void SetStatus(NSPStatus status) noexcept;

// Starts a routine with element count n over the given buffers: true when there
// is work to do (n > 0, no buffer null). n = 0 is a successful empty call; a
// negative n or a null buffer with n > 0 records the error and gives false.
bool Begin(int n, std::initializer_list<const void*> buffers) noexcept;

// Records status and returns the value a failed reduction gives.
double Fail(NSPStatus status) noexcept;
TDCplx FailCplx(NSPStatus status) noexcept;

// Views complex elements as their 2n doubles (TDCplx is two packed doubles).
inline double* Doubles(TDCplx* z) noexcept { return reinterpret_cast<double*>(z); }
inline const double* Doubles(const TDCplx* z) noexcept { return reinterpret_cast<const double*>(z); }

} // namespace Kelrune::Native::Signal
