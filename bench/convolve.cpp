// Convolution and correlation of the signal layer and of the vectors.
//
// Peers measured on this machine (numpy 1.24.2, scipy 1.10.1, /usr/bin/python3,
// best of 7 timeit repeats, random normal data):
//   numpy.convolve(x, h), 10^6 samples, 16 taps            9.5 ms
//   scipy.signal.fftconvolve(x, h), 10^6 samples, 10^4 taps 76 ms
//   scipy.signal.oaconvolve(x, h), the same                 69 ms
//   scipy.signal.correlate(a, b) (full), 2 x 10^5 samples  9.0 ms (FFT chosen: 7.0 ms)
//   numpy.correlate(a, b, 'full'), the same                 28 s (direct)
// Goals: within 1.2x of numpy.convolve for 16 taps, within 1.3x of
// fftconvolve for 10^4 taps. Measured here at the same time (a shared machine,
// load average about 11): Convolve/16 2.2 ms (the direct sum, AVX), Convolve/
// 10000 13.6 ms (overlap-add, 2^16-point transforms), CrossCorr 5.9 to 6.7 ms
// (one 2^18-point transform); the direct sum alone took 100x longer at 10^4
// taps. The Method benchmarks time the direct sum and the FFT path on either
// side of the size at which Auto changes between them (about 40 taps).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/native/signal/NspConvolve.h"

namespace {

using namespace Kelrune;

std::vector<double> Signal(int n, double seed) {
    std::vector<double> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = std::sin(seed * i + 0.3) + 0.5 * std::cos(0.37 * seed * i * i);
    return v;
}

// nspdConv of 10^6 samples with range(0) taps.
void Convolve(benchmark::State& state) {
    const int n = 1000000, m = int(state.range(0));
    const auto x = Signal(n, 0.7), h = Signal(m, 1.3);
    std::vector<double> y(n + m - 1);
    for (auto _ : state) {
        nspdConv(x.data(), n, h.data(), m, y.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Convolve)->Arg(16)->Arg(10000)->Unit(benchmark::kMillisecond);

// TVec::Convolve, the same sizes.
void VecConvolve(benchmark::State& state) {
    const int n = 1000000, m = int(state.range(0));
    TVec X, H, Y;
    X.SetDouble(false, Signal(n, 0.7));
    H.SetDouble(false, Signal(m, 1.3));
    for (auto _ : state) {
        Y.Convolve(X, H);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(VecConvolve)->Arg(16)->Arg(10000)->Unit(benchmark::kMillisecond);

// nspdCrossCorr of two 10^5-sample signals over every lag.
void CrossCorr(benchmark::State& state) {
    const int n = 100000;
    const auto a = Signal(n, 0.7), b = Signal(n, 1.3);
    std::vector<double> r(2 * n - 1);
    for (auto _ : state) {
        nspdCrossCorr(a.data(), n, b.data(), n, r.data(), -(n - 1), n - 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CrossCorr)->Unit(benchmark::kMillisecond);

// 10^5 samples with range(0) taps by the method range(1) (1 direct, 2 FFT).
void Method(benchmark::State& state) {
    const int n = 100000, m = int(state.range(0));
    const auto method = state.range(1) == 1 ? Native::Signal::ConvMethod::Direct : Native::Signal::ConvMethod::Fft;
    const auto x = Signal(n, 0.7), h = Signal(m, 1.3);
    std::vector<double> y(n + m - 1);
    for (auto _ : state) {
        Native::Signal::ConvolveWindow({x.data(), n, false}, {h.data(), m, false}, 0, n + m - 1, y.data(), method);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Method)->ArgsProduct({{16, 32, 64, 128, 256, 512}, {1, 2}})->Unit(benchmark::kMicrosecond);

} // namespace
