#pragma once
// The inner loop of the direct convolution, written once and compiled once per
// instruction set (plain x86-64 in NspConvolve.cpp, AVX in NspSlideAvx.cpp).
// Each file instantiates it with a tag type of its own, internal to it, so the
// linker never merges code compiled for one instruction set into the other.
// This header includes nothing that holds inline code.
#include <cstdint>

namespace Kelrune::Native::Signal {

// Σ a[i]·b[i] in four interleaved partial sums.
template <class Isa>
double DotKernel(const double* a, const double* b, int64_t n) noexcept {
    double s[4] = {};
    int64_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (int k = 0; k < 4; ++k)
            s[k] += a[i + k] * b[i + k];
    for (; i < n; ++i)
        s[0] += a[i] * b[i];
    return (s[0] + s[1]) + (s[2] + s[3]);
}

// Four doubles; two SSE registers or one AVX register, as compiled.
typedef double SlideVector __attribute__((vector_size(32)));

// out[t] := Σ_{i<m} g[i]·x[t+i] for t < count (x holds count + m - 1 values).
// Sixteen outputs stay in four vectors while the taps go by.
template <class Isa>
void SlideKernel(const double* g, int64_t m, const double* x, int64_t count, double* out) noexcept {
    constexpr int R = 4, W = 4, B = R * W;
    int64_t t = 0;
    for (; t + B <= count; t += B) {
        SlideVector acc[R] = {};
        const double* xt = x + t;
        for (int64_t i = 0; i < m; ++i) {
            const SlideVector gi = SlideVector{} + g[i];
            for (int r = 0; r < R; ++r) {
                SlideVector xv;
                __builtin_memcpy(&xv, xt + i + r * W, sizeof xv);
                acc[r] += gi * xv;
            }
        }
        __builtin_memcpy(out + t, acc, sizeof acc);
    }
    for (; t < count; ++t)
        out[t] = DotKernel<Isa>(g, x + t, m);
}

// SlideKernel compiled for AVX; only to be called where the processor has it.
void SlideAvx(const double* g, int64_t m, const double* x, int64_t count, double* out) noexcept;

} // namespace Kelrune::Native::Signal
