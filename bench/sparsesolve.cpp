// The sparse matrix's direct solve (analysis + factorization + solve with
// refinement) of the 2-D five-point Laplacian on an m x m grid (m = 1000:
// 10^6 unknowns) beside UMFPACK called directly with the same control
// settings on the same arrays. Goals: within 1.1x of the direct calls, and at
// least 2x faster than scipy.sparse.linalg.spsolve (SuperLU) on the same
// matrix, timed by sparsesolve_scipy.py beside this program.
#include <benchmark/benchmark.h>

#include <umfpack.h>

#include <vector>

#include "kelrune/bench/SparseLaplacian.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/vector/Vec.h"

using namespace Kelrune;

namespace {

using KelruneBench::MakeLaplacian;

void Ones(TVec& B, int32_t n) {
    B.Size(n, false);
    for (double& b : B.Values())
        b = 1;
}

void BM_SparseSolve(benchmark::State& State) {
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

void BM_UmfpackDirect(benchmark::State& State) {
    TSparseQmat S;
    MakeLaplacian(static_cast<int32_t>(State.range(0)), S);
    const int n = S.Cols();
    const double* Control = S.Control().data();
    std::vector<double> Info(UMFPACK_INFO), B(n, 1.0), X(n);
    int Status = 0;
    for (auto _ : State) {
        void *Symbolic = nullptr, *Numeric = nullptr;
        Status |= umfpack_di_symbolic(n, n, S.Ap().data(), S.Ai().data(), S.Values().ValuesPtr(), &Symbolic, Control,
                                      Info.data());
        Status |= umfpack_di_numeric(S.Ap().data(), S.Ai().data(), S.Values().ValuesPtr(), Symbolic, &Numeric, Control,
                                     Info.data());
        Status |= umfpack_di_solve(UMFPACK_A, S.Ap().data(), S.Ai().data(), S.Values().ValuesPtr(), X.data(), B.data(),
                                   Numeric, Control, Info.data());
        // The matrix's solve reports its statistics and status at the same
        // print level.
        umfpack_di_report_info(Control, Info.data());
        umfpack_di_report_status(Control, Status);
        umfpack_di_free_numeric(&Numeric);
        umfpack_di_free_symbolic(&Symbolic);
        benchmark::DoNotOptimize(X.data());
    }
    if (Status != UMFPACK_OK)
        State.SkipWithError("UMFPACK failed");
}

} // namespace

BENCHMARK(BM_SparseSolve)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UmfpackDirect)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
