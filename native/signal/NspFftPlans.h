#pragma once
// FFTW plans of the signal layer, cached per kind, size, placement and
// alignment, made under the library's one FFTW planner lock and executed on
// the caller's buffers. How new plans are made is the FftPlanning setting.
#include "kelrune/native/signal/nsp.h"

namespace Kelrune::Native::Signal {

// Estimate: estimate-level plans only (the results of a transform never
// depend on timing). Background (the default): estimate-level plans first,
// measured plans made on a background thread once a size is used repeatedly,
// or at once when the wisdom knows them. Measure: measured plans on first use
// (seconds for a large new size). Read from the environment variable
// KELRUNE_FFT_PLANNING ("estimate", "background", "measure") at start-up;
// a change applies to plans made after it.
enum class FftPlanning { Estimate, Background, Measure };
void SetFftPlanning(FftPlanning planning) noexcept;
FftPlanning CurrentFftPlanning() noexcept;
// Returns once the background planner has nothing queued or running.
void WaitForFftPlanner() noexcept;
// Drops the queued measurements and ends the one under way (the helper
// process is killed); their keys keep the plans they have. For a program or
// test that will not wait for measurements it no longer needs.
void CancelFftPlanner() noexcept;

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
