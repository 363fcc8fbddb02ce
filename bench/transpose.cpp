// Transposing real matrices: the cache-blocked Transp beside a naive double
// loop. Goal: at least 3 times faster than the naive loop at 4000 x 4000.
#include <benchmark/benchmark.h>

#include "core/vecmat/Qmat.h"

using namespace Kelrune;

namespace {

void Fill(TQmat& A, int32_t N) {
    A.Size(N, N, false);
    auto V = A.Values1D();
    for (size_t K = 0; K < V.size(); ++K)
        V[K] = double(K);
}

void BM_TranspBlocked(benchmark::State& State) {
    const int32_t N = static_cast<int32_t>(State.range(0));
    TQmat A, T;
    Fill(A, N);
    T.Size(N, N, false);
    for (auto _ : State) {
        T.Transp(A);
        benchmark::DoNotOptimize(T.ValuesPtr());
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * 2 * int64_t(N) * N * int64_t(sizeof(double)));
}
BENCHMARK(BM_TranspBlocked)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_TranspNaive(benchmark::State& State) {
    const int32_t N = static_cast<int32_t>(State.range(0));
    TQmat A, T;
    Fill(A, N);
    T.Size(N, N, false);
    for (auto _ : State) {
        const double* Src = A.ValuesPtr();
        double* Dst = T.ValuesPtr();
        for (int64_t I = 0; I < N; ++I)
            for (int64_t J = 0; J < N; ++J)
                Dst[J * N + I] = Src[I * N + J];
        benchmark::DoNotOptimize(Dst);
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * 2 * int64_t(N) * N * int64_t(sizeof(double)));
}
BENCHMARK(BM_TranspNaive)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_TranspInPlaceSquare(benchmark::State& State) {
    const int32_t N = static_cast<int32_t>(State.range(0));
    TQmat A;
    Fill(A, N);
    for (auto _ : State) {
        A.Transp();
        benchmark::DoNotOptimize(A.ValuesPtr());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TranspInPlaceSquare)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
