#pragma once
// FFTW plans of the signal layer, cached per kind, size, placement and
// alignment. Plans are made at estimate level (a new size never stalls) under
// the library's one FFTW planner lock, and executed on the caller's buffers.
#include "native/signal/nsp.h"

namespace Kelrune::Native::Signal {

enum class TransformKind { Forward, Backward, RealToHalf, HalfToReal, Dct2, Dct3 };

// Each returns false (nothing written) when FFTW could not make the plan.
// Complex DFT of n points (Forward: exp(-i...), Backward: exp(+i...), unscaled).
bool ExecuteComplex(TransformKind kind, int n, const TDCplx* in, TDCplx* out) noexcept;
// n real samples → n/2 + 1 bins; in may be the bins' own storage (in place).
bool ExecuteRealToHalf(int n, const double* in, TDCplx* out) noexcept;
// n/2 + 1 bins → n real samples, unscaled; the bins are overwritten.
bool ExecuteHalfToReal(int n, TDCplx* in, double* out) noexcept;
// Unscaled DCT-II (Dct2) or DCT-III (Dct3) of n points.
bool ExecuteCosine(TransformKind kind, int n, const double* in, double* out) noexcept;

} // namespace Kelrune::Native::Signal
