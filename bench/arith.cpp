// Vector arithmetic beside a plain loop over raw arrays doing the same work:
// the operand checks and the dispatch must not cost anything that matters,
// and the large case should run at memory bandwidth.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <new>

#include "core/vecmat/Vec.h"

using namespace Kelrune;

namespace {

const int64_t Sizes[] = {1000, 100000, 10000000};

void SizeArgs(benchmark::internal::Benchmark* B) {
    for (int64_t N : Sizes)
        B->Arg(N);
}

struct TAlignedFree {
    void operator()(void* P) const { ::operator delete(P, std::align_val_t{KelruneStorageAlignment}); }
};
template <class T>
using TRaw = std::unique_ptr<T[], TAlignedFree>;

// Storage aligned like a vector's own, so both sides see the same memory.
template <class T>
TRaw<T> RawArray(int64_t N, double Seed) {
    TRaw<T> P(static_cast<T*>(::operator new(sizeof(T) * N, std::align_val_t{KelruneStorageAlignment})));
    double* D = reinterpret_cast<double*>(P.get());
    for (int64_t I = 0; I < N * static_cast<int64_t>(sizeof(T) / sizeof(double)); ++I)
        D[I] = Seed + 0.001 * static_cast<double>(I % 1000);
    return P;
}

void Fill(TVec& V, int64_t N, bool Complex, double Seed) {
    V.Size(static_cast<int32_t>(N), Complex);
    double* D = V.ValuesPtr();
    for (int32_t I = 0; I < V.DoubleLength(); ++I)
        D[I] = Seed + 0.001 * static_cast<double>(I % 1000);
}

void SetBytes(benchmark::State& State, int64_t N, int64_t ElementBytes) {
    // Two operands read, one result written.
    State.SetBytesProcessed(State.iterations() * N * ElementBytes * 3);
}

// ---- Add(Vec1, Vec2), real ------------------------------------------------------

void BM_VecAdd(benchmark::State& State) {
    const int64_t N = State.range(0);
    TVec X, Y, S;
    Fill(X, N, false, 1.0);
    Fill(Y, N, false, 2.0);
    S.Size(X);
    for (auto _ : State) {
        S.Add(X, Y);
        benchmark::DoNotOptimize(S.ValuesPtr());
        benchmark::ClobberMemory();
    }
    SetBytes(State, N, sizeof(double));
}
BENCHMARK(BM_VecAdd)->Apply(SizeArgs);

void BM_LoopAdd(benchmark::State& State) {
    const int64_t N = State.range(0);
    TRaw<double> X = RawArray<double>(N, 1.0), Y = RawArray<double>(N, 2.0), S = RawArray<double>(N, 0.0);
    for (auto _ : State) {
        const double* __restrict x = X.get();
        const double* __restrict y = Y.get();
        double* __restrict s = S.get();
        for (int64_t I = 0; I < N; ++I)
            s[I] = x[I] + y[I];
        benchmark::DoNotOptimize(s);
        benchmark::ClobberMemory();
    }
    SetBytes(State, N, sizeof(double));
}
BENCHMARK(BM_LoopAdd)->Apply(SizeArgs);

// ---- Mul(Vec1, Vec2), complex -----------------------------------------------------

void BM_VecMulComplex(benchmark::State& State) {
    const int64_t N = State.range(0);
    TVec X, Y, S;
    Fill(X, N, true, 1.0);
    Fill(Y, N, true, 2.0);
    S.Size(X);
    for (auto _ : State) {
        S.Mul(X, Y);
        benchmark::DoNotOptimize(S.ValuesPtr());
        benchmark::ClobberMemory();
    }
    SetBytes(State, N, sizeof(TCplx));
}
BENCHMARK(BM_VecMulComplex)->Apply(SizeArgs);

void BM_LoopMulComplex(benchmark::State& State) {
    const int64_t N = State.range(0);
    TRaw<TCplx> X = RawArray<TCplx>(N, 1.0), Y = RawArray<TCplx>(N, 2.0), S = RawArray<TCplx>(N, 0.0);
    for (auto _ : State) {
        const TCplx* __restrict x = X.get();
        const TCplx* __restrict y = Y.get();
        TCplx* __restrict s = S.get();
        for (int64_t I = 0; I < N; ++I)
            s[I] = TCplx{x[I].Re * y[I].Re - x[I].Im * y[I].Im, x[I].Re * y[I].Im + x[I].Im * y[I].Re};
        benchmark::DoNotOptimize(s);
        benchmark::ClobberMemory();
    }
    SetBytes(State, N, sizeof(TCplx));
}
BENCHMARK(BM_LoopMulComplex)->Apply(SizeArgs);

} // namespace
