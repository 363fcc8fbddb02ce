// ICCG on the 2-D five-point Laplacian of an m x m grid (m = 1000: 10^6
// unknowns, b = 1, relative residual 1e-8) through the sparse matrix's
// iterative solve, beside the sparse matrix's UMFPACK solve of the same
// system and the pieces one CG iteration is made of: the product with the
// matrix, the incomplete Cholesky solve and five vector operations (two dot
// products, three updates). Goal: a CG iteration costs no more than 1.2x the
// sum of its pieces (no hidden copies). The scipy peer is
// iterative_scipy.py (cg with the Jacobi preconditioner).
//
// Measured on this machine (one thread, m = 1000, the machine shared with
// other builds: load average about 18 on 8 cores):
//   ICCG: 666 iterations, 16.7 s in all, of which 0.3 s set-up and 24.7 ms
//   per iteration; its pieces: product 7.95 ms, incomplete Cholesky solve
//   12.3 ms, five vector operations 3.0 ms, together 23.3 ms, so an
//   iteration costs 1.06x its pieces. Against the product and five vector
//   operations alone (11.0 ms) it is 2.2x: the preconditioner's two
//   triangular solves are the difference, not copies.
//   UMFPACK (the sparse matrix's Solve): 43.7 s (15.2 s of CPU time).
//   scipy.sparse.linalg.cg with the Jacobi preconditioner
//   (iterative_scipy.py): 1853 iterations, 110.3 s, 59.5 ms per iteration
//   (A @ x alone 11.5 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "kelrune/bench/SparseLaplacian.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/native/mathext/detail/SlapCore.h"

using namespace Kelrune;
using namespace KelruneBench;
namespace Slap = Kelrune::Native::Detail;

namespace {

// range(1) limits the iterations: with 1 the run is the set-up (triads,
// conversion, factorization, first residual) and one iteration, which the
// full run's time less this one's, divided by its iterations less one, gives
// the time per iteration.
void BM_Iccg(benchmark::State& State) {
    TSparseQmat S;
    MakeLaplacian(static_cast<int32_t>(State.range(0)), S);
    S.SetIterativeMethod(itmICCG);
    S.SetTolerance(1e-8);
    S.SetMaxIters(static_cast<int32_t>(State.range(1)));
    TVec B, X;
    Ones(B, S.Cols());
    for (auto _ : State) {
        X.Size(S.Cols(), false);
        X.SetZero();
        S.SolveIterative(B, X, false);
        benchmark::DoNotOptimize(X.ValuesPtr());
    }
    if (State.range(1) > 1 && !S.QmatError().empty())
        State.SkipWithError(S.QmatError().c_str());
    State.counters["iterations"] = S.ActualIters();
}

void BM_Umfpack(benchmark::State& State) {
    TSparseQmat S;
    MakeLaplacian(static_cast<int32_t>(State.range(0)), S);
    TVec B, X;
    Ones(B, S.Cols());
    for (auto _ : State) {
        S.Solve(B, X);
        benchmark::DoNotOptimize(X.ValuesPtr());
    }
    if (!S.QmatError().empty())
        State.SkipWithError(S.QmatError().c_str());
}

// The driver's own row form of the matrix, as the iterations use it.
struct TPieces {
    Slap::TSlapMatrix A;
    std::vector<double> Factor, x, y, z, w;
    std::vector<int32_t> Marker;

    explicit TPieces(int32_t m) {
        const TLaplacianGrid G(m);
        std::vector<int32_t> ia(G.Rows), ja(G.Cols);
        for (std::size_t k = 0; k < ia.size(); ++k) {
            ++ia[k];
            ++ja[k];
        }
        Slap::BuildRows(m * m, static_cast<int32_t>(ia.size()), ia.data(), ja.data(), G.Values.data(), 0, A);
        Factor.resize(A.Nz());
        Marker.resize(A.N);
        x.assign(A.N, 1.0);
        y.assign(A.N, 0.5);
        z.assign(A.N, 0.25);
        w.assign(A.N, 0.0);
    }
};

void BM_Product(benchmark::State& State) {
    TPieces P(static_cast<int32_t>(State.range(0)));
    for (auto _ : State) {
        P.A.Multiply(P.x.data(), P.w.data());
        benchmark::DoNotOptimize(P.w.data());
    }
}

void BM_IncompleteCholeskySolve(benchmark::State& State) {
    TPieces P(static_cast<int32_t>(State.range(0)));
    const Slap::TIncompleteFactor M(P.A, Slap::TIncompleteFactor::Cholesky, P.Factor.data(), P.Marker.data());
    for (auto _ : State) {
        M.Solve(P.x.data(), P.w.data());
        benchmark::DoNotOptimize(P.w.data());
    }
}

void BM_FiveVectorOperations(benchmark::State& State) {
    TPieces P(static_cast<int32_t>(State.range(0)));
    const int32_t n = P.A.N;
    for (auto _ : State) {
        double s = Slap::Dot(n, P.x.data(), P.y.data());
        Slap::Axpy(n, 1e-9, P.x.data(), P.z.data());
        Slap::Axpy(n, -1e-9, P.y.data(), P.w.data());
        s += Slap::Dot(n, P.z.data(), P.w.data());
        Slap::Axpy(n, 1e-9, P.z.data(), P.y.data());
        benchmark::DoNotOptimize(s);
    }
}

} // namespace

BENCHMARK(BM_Iccg)->Args({1000, 100000})->Args({1000, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Umfpack)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Product)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncompleteCholeskySolve)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveVectorOperations)->Arg(1000)->Unit(benchmark::kMillisecond);
