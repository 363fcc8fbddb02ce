// Vector transforms beside the signal layer's kernel on a raw buffer: the
// order cache and the checks must cost nothing next to the transform, and the
// real transform must stay in place (no copy into a larger buffer).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/vector/Vec.h"

using namespace Kelrune;

namespace {

void Orders(benchmark::internal::Benchmark* B) {
    for (int64_t K : {10, 16})
        B->Arg(K);
}

void Fill(double* P, int64_t N) {
    for (int64_t I = 0; I < N; ++I)
        P[I] = 0.001 * static_cast<double>(I % 1000) - 0.5;
}

// Real signal -> half spectrum -> real signal, on the vector.
void VecRealRoundTrip(benchmark::State& State) {
    const int64_t N = int64_t(1) << State.range(0);
    TVec V;
    V.Size(static_cast<int32_t>(N), false);
    Fill(V.ValuesPtr(), N);
    for (auto _ : State) {
        V.FFT();
        V.IRealFFT(false);
        benchmark::DoNotOptimize(V.ValuesPtr());
    }
    State.SetItemsProcessed(State.iterations() * N);
}
BENCHMARK(VecRealRoundTrip)->Apply(Orders);

// The same two kernel calls on a raw buffer of n + 2 doubles.
void RawRealRoundTrip(benchmark::State& State) {
    const int K = static_cast<int>(State.range(0));
    const int64_t N = int64_t(1) << K;
    std::vector<double> Buffer(static_cast<size_t>(N + 2));
    Fill(Buffer.data(), N);
    for (auto _ : State) {
        nspdRealFft(Buffer.data(), K, NSP_Forw);
        nspdCcsFft(Buffer.data(), K, NSP_Inv);
        benchmark::DoNotOptimize(Buffer.data());
    }
    State.SetItemsProcessed(State.iterations() * N);
}
BENCHMARK(RawRealRoundTrip)->Apply(Orders);

// Complex forward and inverse on the vector.
void VecComplexRoundTrip(benchmark::State& State) {
    const int64_t N = int64_t(1) << State.range(0);
    TVec V;
    V.Size(static_cast<int32_t>(N), true);
    Fill(V.ValuesPtr(), 2 * N);
    for (auto _ : State) {
        V.FFT();
        V.IFFT(false);
        benchmark::DoNotOptimize(V.ValuesPtr());
    }
    State.SetItemsProcessed(State.iterations() * N);
}
BENCHMARK(VecComplexRoundTrip)->Apply(Orders);

} // namespace
