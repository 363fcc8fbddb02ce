// Vector arithmetic beside a plain loop over raw arrays doing the same work:
// the operand checks and the dispatch must not cost anything that matters,
// and the large case should run at memory bandwidth.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <new>

#include "kelrune/core/vecmat/vector/Vec.h"

using namespace Kelrune;

namespace {

const int64_t Sizes[] = {1000, 100000, 10000000};

void SizeArgs(benchmark::internal::Benchmark* B) {
    for (int64_t N : Sizes)
        B->Arg(N);
}

struct TAlignedFree {
    void operator()(void* P) const { ::operator delete (P, std::align_val_t{KelruneStorageAlignment}); }
};
template <class T>
using TRaw = std::unique_ptr<T[], TAlignedFree>;

// Storage aligned like a vector's own, so both sides see the same memory.
template <class T>
TRaw<T> RawArray(int64_t N, double Seed) {
    TRaw<T> P(static_cast<T*>(::operator new (sizeof(T) * N, std::align_val_t{KelruneStorageAlignment})));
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

// One vector operation S := op(X, Y) timed over vectors of N elements.
template <class Op>
void TimeVec(benchmark::State& State, bool Complex, Op Operation) {
    const int64_t N = State.range(0);
    TVec X, Y, S;
    Fill(X, N, Complex, 1.0);
    Fill(Y, N, Complex, 2.0);
    Fill(S, N, Complex, 0.0); // touched before timing, as the loop's arrays are
    for (auto _ : State) {
        Operation(S, X, Y);
        benchmark::DoNotOptimize(S.ValuesPtr());
        benchmark::ClobberMemory();
    }
    SetBytes(State, N, Complex ? sizeof(TCplx) : sizeof(double));
}

// The same work as a plain loop s[i] = op(x[i], y[i]) over raw arrays of T.
template <class T, class Op>
void TimeLoop(benchmark::State& State, Op Operation) {
    const int64_t N = State.range(0);
    TRaw<T> X = RawArray<T>(N, 1.0), Y = RawArray<T>(N, 2.0), S = RawArray<T>(N, 0.0);
    for (auto _ : State) {
        const T* __restrict x = X.get();
        const T* __restrict y = Y.get();
        T* __restrict s = S.get();
        for (int64_t I = 0; I < N; ++I)
            s[I] = Operation(x[I], y[I]);
        benchmark::DoNotOptimize(s);
        benchmark::ClobberMemory();
    }
    SetBytes(State, N, sizeof(T));
}

void BM_VecAdd(benchmark::State& State) {
    TimeVec(State, false, [](TVec& S, const TVec& X, const TVec& Y) { S.Add(X, Y); });
}
BENCHMARK(BM_VecAdd)->Apply(SizeArgs);

void BM_LoopAdd(benchmark::State& State) {
    TimeLoop<double>(State, [](double X, double Y) { return X + Y; });
}
BENCHMARK(BM_LoopAdd)->Apply(SizeArgs);

void BM_VecMulComplex(benchmark::State& State) {
    TimeVec(State, true, [](TVec& S, const TVec& X, const TVec& Y) { S.Mul(X, Y); });
}
BENCHMARK(BM_VecMulComplex)->Apply(SizeArgs);

void BM_LoopMulComplex(benchmark::State& State) {
    TimeLoop<TCplx>(State, [](TCplx X, TCplx Y) {
        return TCplx{X.Re * Y.Re - X.Im * Y.Im, X.Re * Y.Im + X.Im * Y.Re};
    });
}
BENCHMARK(BM_LoopMulComplex)->Apply(SizeArgs);

} // namespace
