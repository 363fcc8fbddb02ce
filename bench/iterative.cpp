// ICCG on the 2-D five-point Laplacian of an m x m grid (m = 1000: 10^6
// unknowns, b = 1, relative residual 1e-8) through the sparse matrix's
// iterative solve, beside the sparse matrix's UMFPACK solve of the same
// system and the pieces one CG iteration is made of: the product with the
// matrix, the incomplete Cholesky solve and five vector operations (two dot
// products, three updates). Goal: a CG iteration costs no more than 1.2x the
// sum of its pieces (no hidden copies). The scipy peer is
// iterative_scipy.py (cg with the Jacobi preconditioner).
//
// Measured on this machine (one thread, m = 1000):
//   ICCG: 1127 iterations, 16.1 s in all, 14.2 ms per iteration
//   product 4.9 ms, incomplete Cholesky solve 6.6 ms, five vector operations
//   2.4 ms: 13.9 ms, so an iteration costs 1.02x its pieces; against the
//   product and the five vector operations alone (7.3 ms) it is 1.9x, the
//   difference being the two triangular solves of the preconditioner
//   UMFPACK (sparse matrix Solve): 2.0 s
//   scipy.sparse.linalg.cg, Jacobi preconditioner: 1581 iterations, 20.9 s,
//   13.2 ms per iteration (A @ x alone 5.2 ms)
#include <benchmark/benchmark.h>

#include <vector>

#include "core/sparse/Sparse.h"
#include "core/vecmat/vector/Vec.h"
#include "native/mathext/detail/SlapCore.h"

using namespace Kelrune;
namespace Slap = Kelrune::Native::Detail;

namespace {

struct TGrid {
    TIntArray Rows, Cols;
    TSampleArray Values;
};

TGrid Laplacian(int32_t m) {
    TGrid G;
    auto Add = [&](int32_t i, int32_t j, double v) {
        G.Rows.push_back(i);
        G.Cols.push_back(j);
        G.Values.push_back(v);
    };
    for (int32_t r = 0; r < m; ++r)
        for (int32_t c = 0; c < m; ++c) {
            const int32_t k = r * m + c;
            Add(k, k, 4);
            if (r > 0) Add(k, k - m, -1);
            if (r + 1 < m) Add(k, k + m, -1);
            if (c > 0) Add(k, k - 1, -1);
            if (c + 1 < m) Add(k, k + 1, -1);
        }
    return G;
}

void MakeSparse(int32_t m, TSparseQmat& S) {
    const TGrid G = Laplacian(m);
    S.TripletsToSparse(m * m, m * m, G.Rows, G.Cols, G.Values);
}

void Ones(TVec& V, int32_t n) {
    V.Size(n, false);
    for (double& v : V.Values())
        v = 1;
}

// range(1) limits the iterations: with 1 the run is the set-up (triads,
// conversion, factorization, first residual) and one iteration, which the
// full run's time less this one's, divided by its iterations less one, gives
// the time per iteration.
void BM_Iccg(benchmark::State& State) {
    TSparseQmat S;
    MakeSparse(static_cast<int32_t>(State.range(0)), S);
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
    MakeSparse(static_cast<int32_t>(State.range(0)), S);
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
        const TGrid G = Laplacian(m);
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
