// LUSolve of 2000 x 2000 real systems (general and positive definite, one
// right-hand side) beside a direct call of the LAPACK driver (dgesv, dposv)
// through the same routine-variable machinery on the same data. Goal: within
// 15% of the direct call; the transposed working copy is the only extra cost.
// The direct call copies its matrix too, since the driver factors in place.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

using namespace Kelrune;

namespace {

// The drivers are not routine variables of the library: bind them here from
// the library it loaded.
TFortranRoutine<void(int32_t n, int32_t nrhs, TArr<double> a, int32_t lda, TArr<int32_t> ipiv, TArr<double> b,
                     int32_t ldb, int32_t& info)>
    DirectDgesv("dgesv", "dgesv_");
TFortranRoutine<void(char uplo, int32_t n, int32_t nrhs, TArr<double> a, int32_t lda, TArr<double> b, int32_t ldb,
                     int32_t& info)>
    DirectDposv("dposv", "dposv_");

void BindDrivers() {
    DirectDgesv.BindAddress(LAPACK32Lib ? dlsym(LAPACK32Lib, "dgesv_") : nullptr);
    DirectDposv.BindAddress(LAPACK32Lib ? dlsym(LAPACK32Lib, "dposv_") : nullptr);
}

// A random system of order N; PosDef makes it symmetric with a dominant
// diagonal.
void MakeSystem(int32_t N, bool PosDef, TQmat& A, TVec& B) {
    std::mt19937 Rng(7);
    std::uniform_real_distribution<double> U(-1, 1);
    A.Size(N, N, false);
    for (int32_t i = 0; i < N; ++i)
        for (int32_t j = 0; j < N; ++j)
            A.RowPtr(i)[j] = (PosDef && j < i) ? A.RowPtr(j)[i] : U(Rng);
    for (int32_t i = 0; i < N; ++i)
        A.RowPtr(i)[i] += N;
    B.Size(N, false);
    for (int32_t i = 0; i < N; ++i)
        B.ValuesPtr()[i] = U(Rng);
}

void BM_LUSolve(benchmark::State& State, bool PosDef) {
    const int32_t N = static_cast<int32_t>(State.range(0));
    TQmat A;
    TVec B, X;
    MakeSystem(N, PosDef, A, B);
    for (auto _ : State) {
        A.LUSolve(B, X, PosDef ? mtSymmPosDef : mtGeneral, opNone);
        benchmark::DoNotOptimize(X.ValuesPtr());
    }
}

void BM_DirectDriver(benchmark::State& State, bool PosDef) {
    BindDrivers();
    const int32_t N = static_cast<int32_t>(State.range(0));
    TQmat A;
    TVec B;
    MakeSystem(N, PosDef, A, B);
    std::vector<double> Work(size_t(N) * N), X(N);
    std::vector<int32_t> Ipiv(N);
    for (auto _ : State) {
        std::memcpy(Work.data(), A.ValuesPtr(), Work.size() * sizeof(double));
        std::copy(B.ValuesPtr(), B.ValuesPtr() + N, X.begin());
        int32_t Info = 0;
        if (PosDef)
            DirectDposv('U', N, 1, Work, N, X, N, Info);
        else
            DirectDgesv(N, 1, Work, N, Ipiv, X, N, Info);
        benchmark::DoNotOptimize(X.data());
    }
}

BENCHMARK_CAPTURE(BM_LUSolve, General, false)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_DirectDriver, Dgesv, false)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LUSolve, PosDef, true)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_DirectDriver, Dposv, true)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
