// The exponential, square root and logarithm of a general dense matrix
// beside scipy.linalg.expm, sqrtm and logm (bench/matfunctions_scipy.py
// times the peer on a matrix of the same kind: entries uniform in [-1, 1]).
//
// Goal: QmatExp of a general 500 x 500 matrix within 1.2x of
// scipy.linalg.expm. Figures: see the end of this comment (same machine,
// same OpenBLAS through liblapack.so.3, OPENBLAS_NUM_THREADS=2 on both
// sides, scipy 1.10.1).
//
// BM_ExpEigen is the exponential through the eigen-decomposition
// (QmatFunction), the way the library computed it before QmatExp.
#include <benchmark/benchmark.h>

#include <random>
#include <span>

#include "core/vecmat/matrix/Qmat.h"
#include "core/vecmat/vector/Vec.h"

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
