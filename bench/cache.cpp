// Borrowing temporaries from the object cache beside constructing them.
#include <benchmark/benchmark.h>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"

using namespace Kelrune;

namespace {

// One CreateIt/FreeIt pair; the borrower sizes the vector within the pool's
// pre-size, so nothing is allocated.
void BM_CacheOneVector(benchmark::State& State) {
    for (auto _ : State) {
        TVec* V = nullptr;
        CreateIt(V);
        V->SetLength(64);
        benchmark::DoNotOptimize(V->ValuesPtr());
        FreeIt(V);
    }
}
BENCHMARK(BM_CacheOneVector);

void BM_CacheFourVectors(benchmark::State& State) {
    for (auto _ : State) {
        TVec *A = nullptr, *B = nullptr, *C = nullptr, *D = nullptr;
        CreateIt(A, B, C, D);
        A->SetLength(64);
        benchmark::DoNotOptimize(A->ValuesPtr());
        FreeIt(A, B, C, D);
    }
}
BENCHMARK(BM_CacheFourVectors);

void BM_CacheGuardOneVector(benchmark::State& State) {
    for (auto _ : State) {
        TVec* V = nullptr;
        TCacheGuard Guard(V);
        V->SetLength(64);
        benchmark::DoNotOptimize(V->ValuesPtr());
    }
}
BENCHMARK(BM_CacheGuardOneVector);

// The same vectors made with new and sized, then deleted.
void BM_NewDeleteOneVector(benchmark::State& State) {
    for (auto _ : State) {
        TVec* V = new TVec;
        V->SetLength(64);
        benchmark::DoNotOptimize(V->ValuesPtr());
        delete V;
    }
}
BENCHMARK(BM_NewDeleteOneVector);

void BM_NewDeleteFourVectors(benchmark::State& State) {
    for (auto _ : State) {
        TVec* Vs[4] = {new TVec, new TVec, new TVec, new TVec};
        Vs[0]->SetLength(64);
        benchmark::DoNotOptimize(Vs[0]->ValuesPtr());
        for (TVec* V : Vs)
            delete V;
    }
}
BENCHMARK(BM_NewDeleteFourVectors);

} // namespace
