// The exponential, square root and logarithm of a general dense matrix
// beside scipy.linalg.expm, sqrtm and logm (bench/matfunctions_scipy.py
// times the peer on a matrix of the same kind: entries uniform in [-1, 1]).
//
// Goal: QmatExp of a general 500 x 500 matrix within 1.2x of
// scipy.linalg.expm. Same machine, same OpenBLAS through liblapack.so.3,
// scipy 1.10.1, medians of two paired runs each; the machine was shared
// with other builds (load average near 30 on 8 cores), so the figures with
// one OpenBLAS thread are the steadier ones.
//                     OPENBLAS_NUM_THREADS=1      OPENBLAS_NUM_THREADS=2
//                     ours        scipy           ours        scipy
//  exp 500            93-97 ms    94-99 ms        113-133 ms  102-126 ms
//  sqrt 200           50-54 ms    23-28 ms        58-118 ms   32-60 ms
//  sqrt 500           634-706 ms  275-311 ms      778-1508 ms 403-997 ms
//  log 200            94-97 ms    78-84 ms        101-208 ms  201-202 ms
// The square root and logarithm work on the complex Schur form of the real
// matrix (scipy reduces to the real Schur form first and converts it, about
// half the work); no goal is set for them.
//
// BM_ExpEigen is the exponential through the eigen-decomposition
// (QmatFunction), the way the library computed it before QmatExp: 296-318
// ms with one thread, 384-717 ms with two (3x-7x scipy).
#include <benchmark/benchmark.h>

#include <random>
#include <span>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

using namespace Kelrune;

namespace {

void FillRandom(TQmat& A, int32_t N) {
    std::mt19937 Rng(5);
    std::uniform_real_distribution<double> U(-1, 1);
    A.Size(N, N, false);
    for (double& X : A.Values1D())
        X = U(Rng);
}

void ExpEigenvalues(TVec& D, std::span<const TCplx>) { D.Exp(); }

template <class F>
void Run(benchmark::State& State, F&& Call) {
    TQmat A, R;
    FillRandom(A, int32_t(State.range(0)));
    for (auto _ : State) {
        Call(R, A);
        benchmark::DoNotOptimize(R.ValuesPtr());
    }
}

void BM_Exp(benchmark::State& State) {
    Run(State, [](TQmat& R, const TQmat& A) { R.QmatExp(A, mtGeneral); });
}
BENCHMARK(BM_Exp)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExpEigen(benchmark::State& State) {
    Run(State, [](TQmat& R, const TQmat& A) { R.QmatFunction(A, {}, ExpEigenvalues, mtGeneral); });
}
BENCHMARK(BM_ExpEigen)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sqrt(benchmark::State& State) {
    Run(State, [](TQmat& R, const TQmat& A) { R.QmatSqrt(A, mtGeneral); });
}
BENCHMARK(BM_Sqrt)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Log(benchmark::State& State) {
    Run(State, [](TQmat& R, const TQmat& A) { R.QmatLog(A, mtGeneral); });
}
BENCHMARK(BM_Log)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
