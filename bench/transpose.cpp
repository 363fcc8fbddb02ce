// Transposing matrices: Transp beside a naive double loop, the complex and
// conjugating forms, and each kernel set this processor runs.
// Goal: Transp at least 3 times faster than the naive loop at 4000 x 4000.
#include <benchmark/benchmark.h>

#include <string>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/native/transpose/TransposeKernels.h"

using namespace Kelrune;
using namespace Kelrune::Native;

namespace {

// Every page of both operands is touched before timing: page faults on a
// fresh destination would otherwise land in the first iterations.
void Fill(TQmat& A, int32_t N, bool Complex) {
    A.Size(N, N, Complex);
    auto V = A.Values1D();
    for (size_t K = 0; K < V.size(); ++K)
        V[K] = double(K);
}

// Bytes read and written per transpose.
void CountBytes(benchmark::State& State, int32_t N, bool Complex) {
    const int64_t Bytes = 2 * int64_t(N) * N * int64_t(sizeof(double)) * (Complex ? 2 : 1);
    State.SetBytesProcessed(int64_t(State.iterations()) * Bytes);
}

void BM_TranspBlocked(benchmark::State& State) {
    const int32_t N = static_cast<int32_t>(State.range(0));
    TQmat A, T;
    Fill(A, N, false);
    Fill(T, N, false);
    for (auto _ : State) {
        T.Transp(A);
        benchmark::DoNotOptimize(T.ValuesPtr());
        benchmark::ClobberMemory();
    }
    CountBytes(State, N, false);
}
BENCHMARK(BM_TranspBlocked)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

template <class T>
void NaiveLoop(const T* Src, T* Dst, int64_t N) {
    for (int64_t I = 0; I < N; ++I)
        for (int64_t J = 0; J < N; ++J)
            Dst[J * N + I] = Src[I * N + J];
}

// The naive double loop, real (range 1 = 0) or complex (range 1 = 1).
void BM_TranspNaive(benchmark::State& State) {
    const int32_t N = static_cast<int32_t>(State.range(0));
    const bool Complex = State.range(1) != 0;
    TQmat A, T;
    Fill(A, N, Complex);
    Fill(T, N, Complex);
    for (auto _ : State) {
        if (Complex)
            NaiveLoop(A.CValuesPtr(), T.CValuesPtr(), N);
        else
            NaiveLoop(A.ValuesPtr(), T.ValuesPtr(), N);
        benchmark::DoNotOptimize(T.ValuesPtr());
        benchmark::ClobberMemory();
    }
    CountBytes(State, N, Complex);
}
BENCHMARK(BM_TranspNaive)->ArgsProduct({{1000, 4000}, {0, 1}})->Unit(benchmark::kMillisecond);

// Complex: Transp (range 1 = 0) or Adjung (range 1 = 1).
void BM_TranspComplex(benchmark::State& State) {
    const int32_t N = static_cast<int32_t>(State.range(0));
    const bool Conjugate = State.range(1) != 0;
    TQmat A, T;
    Fill(A, N, true);
    Fill(T, N, true);
    for (auto _ : State) {
        if (Conjugate)
            T.Adjung(A);
        else
            T.Transp(A);
        benchmark::DoNotOptimize(T.ValuesPtr());
        benchmark::ClobberMemory();
    }
    CountBytes(State, N, true);
}
BENCHMARK(BM_TranspComplex)->ArgsProduct({{1000, 4000}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_TranspInPlaceSquare(benchmark::State& State) {
    const int32_t N = static_cast<int32_t>(State.range(0));
    TQmat A;
    Fill(A, N, false);
    for (auto _ : State) {
        A.Transp();
        benchmark::DoNotOptimize(A.ValuesPtr());
        benchmark::ClobberMemory();
    }
    CountBytes(State, N, false);
}
BENCHMARK(BM_TranspInPlaceSquare)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// Each kernel set on real matrices, copying (range 1 = 0) or in place (range
// 1 = 1), for choosing among them.
void KernelSet(benchmark::State& State, const TTransposeKernels* K) {
    const int32_t N = static_cast<int32_t>(State.range(0));
    const bool InPlace = State.range(1) != 0;
    TQmat A, T;
    Fill(A, N, false);
    Fill(T, N, false);
    for (auto _ : State) {
        if (InPlace)
            K->SquareReal(T.ValuesPtr(), N, N);
        else
            K->CopyReal(A.ValuesPtr(), N, T.ValuesPtr(), N, N, N);
        benchmark::DoNotOptimize(T.ValuesPtr());
        benchmark::ClobberMemory();
    }
    CountBytes(State, N, false);
}

const bool KernelSetsRegistered = [] {
    for (const TTransposeKernels* const* K = UsableTransposeKernels(); *K != nullptr; ++K)
        benchmark::RegisterBenchmark((std::string("BM_KernelSet/") + (*K)->Name).c_str(), KernelSet, *K)
            ->ArgsProduct({{1000, 4000}, {0, 1}})
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
