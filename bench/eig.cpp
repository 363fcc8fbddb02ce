// Symmetric and Hermitian eigen-decompositions with eigenvectors beside
// Eigen's SelfAdjointEigenSolver (same process) and numpy.linalg.eigh (the
// figures below). The goal: within 10% of numpy, scaling with OpenBLAS's
// threads (OPENBLAS_NUM_THREADS).
//
// numpy 1.24 (OpenBLAS 0.3.21, LAPACK xSYEVD/xHEEVD) on this machine, random
// symmetric / Hermitian matrices, best of 5, three runs at load averages
// between 5 and 20 on 8 cores (the spread is the load's):
//   OPENBLAS_NUM_THREADS=1: eigh real n=1000 183-253 ms, complex n=500 120-144 ms
//   OPENBLAS_NUM_THREADS=8: eigh real n=1000 123-152 ms, complex n=500 57-74 ms
// Ours in the same minutes: real 184-210 ms and complex 132-135 ms on one
// thread, real 102-138 ms and complex 48-54 ms on eight.
#include <benchmark/benchmark.h>

#include <random>

#ifdef KELRUNE_BENCH_EIGEN
#include <Eigen/Eigenvalues>
#endif

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace {

using namespace Kelrune;

void FillHermitian(TQmat& A, int n, bool Complex) {
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    A.Size(n, n, Complex);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j) {
            const double re = u(gen), im = i == j || !Complex ? 0.0 : u(gen);
            if (Complex) {
                A.CRowPtr(i)[j] = {re, im};
                A.CRowPtr(j)[i] = {re, -im};
            } else {
                A.RowPtr(i)[j] = A.RowPtr(j)[i] = re;
            }
        }
}

void KelruneEig(benchmark::State& state, bool Complex) {
    const int n = int(state.range(0));
    TQmat A, V;
    FillHermitian(A, n, Complex);
    TVec D;
    for (auto _ : state) {
        A.Eig(&V, D, nullptr, Complex ? mtHermitian : mtSymmetric, vfEig, false);
        benchmark::DoNotOptimize(V.ValuesPtr());
    }
}

void SymmetricEig(benchmark::State& s) { KelruneEig(s, false); }
void HermitianEig(benchmark::State& s) { KelruneEig(s, true); }
BENCHMARK(SymmetricEig)->Name("Eig mtSymmetric with vectors")->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(HermitianEig)->Name("Eig mtHermitian with vectors")->Arg(500)->Unit(benchmark::kMillisecond);

#ifdef KELRUNE_BENCH_EIGEN
void EigenSolver(benchmark::State& state) {
    const int n = int(state.range(0));
    TQmat A;
    FillHermitian(A, n, false);
    const Eigen::MatrixXd M = Eigen::Map<const Eigen::MatrixXd>(A.ValuesPtr(), n, n);
    for (auto _ : state) {
        Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(M);
        benchmark::DoNotOptimize(solver.eigenvectors().data());
    }
}
BENCHMARK(EigenSolver)->Name("Eigen SelfAdjointEigenSolver")->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
#endif

} // namespace
