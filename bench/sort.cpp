// Vector sorting beside std::sort on the same data: the real sort should stay
// close to std::sort, the indexed and complex sorts show what the companion
// and the angle tie-break cost. Each iteration sorts a fresh copy of random data.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "core/vecmat/vector/Vec.h"

using namespace Kelrune;

namespace {

std::vector<double> RandomDoubles(int64_t N) {
    std::mt19937_64 Gen(42);
    std::uniform_real_distribution<double> U(-1.0, 1.0);
    std::vector<double> X(static_cast<size_t>(N));
    for (double& x : X)
        x = U(Gen);
    return X;
}

void SizeArgs(benchmark::internal::Benchmark* B) {
    for (int64_t N : {1000, 100000, 1000000})
        B->Arg(N);
}

void BM_StdSort(benchmark::State& State) {
    const std::vector<double> X = RandomDoubles(State.range(0));
    std::vector<double> Y;
    for (auto _ : State) {
        Y = X;
        std::sort(Y.begin(), Y.end());
        benchmark::DoNotOptimize(Y.data());
    }
}
BENCHMARK(BM_StdSort)->Apply(SizeArgs);

// Complex vectors hold the data as pairs: twice the doubles.
void Run(benchmark::State& State, bool Complex, bool Indexed) {
    const std::vector<double> X = RandomDoubles(State.range(0) * (Complex ? 2 : 1));
    TVec V, Idx;
    for (auto _ : State) {
        V.Size(static_cast<int32_t>(State.range(0)), Complex);
        std::copy(X.begin(), X.end(), V.ValuesPtr());
        if (Indexed)
            V.SortAscend(&Idx);
        else
            V.SortAscend();
        benchmark::DoNotOptimize(V.ValuesPtr());
    }
}

void BM_SortReal(benchmark::State& State) { Run(State, false, false); }
void BM_SortRealIndexed(benchmark::State& State) { Run(State, false, true); }
void BM_SortComplex(benchmark::State& State) { Run(State, true, false); }
void BM_SortComplexIndexed(benchmark::State& State) { Run(State, true, true); }
BENCHMARK(BM_SortReal)->Apply(SizeArgs);
BENCHMARK(BM_SortRealIndexed)->Apply(SizeArgs);
BENCHMARK(BM_SortComplex)->Apply(SizeArgs);
BENCHMARK(BM_SortComplexIndexed)->Apply(SizeArgs);

} // namespace
