#pragma once
// Linear convolution inside the signal layer, the engine behind the
// convolution and correlation routines: a direct sum for short kernels and
// overlap-add (or one whole-signal transform) over FFTW for long ones, picked
// by an operation count. Both give the direct sum to rounding.
//
// Correlations are convolutions with one operand read backwards and the other
// conjugated, so operands carry those two readings instead of being copied.
#include <cstdint>

namespace Kelrune::Native::Signal {

// len elements at data: doubles, or complex elements as interleaved pairs;
// element j reads data[len-1-j] when reversed, its conjugate when conjugated.
struct ConvOperand {
    const double* data;
    int64_t len;
    bool complex;
    bool reversed = false;
    bool conjugated = false;
};

enum class ConvMethod { Auto, Direct, Fft };

// out[t] := (x ∗ h)[first + t] for t < count, where (x ∗ h)[c] = Σ_j x[j]·h[c-j]
// and indexes outside the full convolution give 0. out holds count doubles,
// or count interleaved complex elements when either operand is complex; it
// must not overlap the operands. Auto takes the FFT only where it is cheaper
// and every input value is finite (a NaN or an infinity would spread over a
// whole transform block, where the direct sum keeps it to the outputs it
// reaches). False when memory or a transform plan was not to be had; out is
// then incomplete.
bool ConvolveWindow(const ConvOperand& x, const ConvOperand& h, int64_t first, int64_t count, double* out,
                    ConvMethod method = ConvMethod::Auto) noexcept;

} // namespace Kelrune::Native::Signal
