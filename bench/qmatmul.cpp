// The matrix product TQmat::Mul of N x N real and complex matrices beside a
// direct call of dgemm / zgemm on the same data. Goal: within 5% of the
// direct call; the product adds only its checks and the kind dispatch.
#include <benchmark/benchmark.h>

#include <random>

#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"

using namespace Kelrune;

namespace {

void Fill(TQmat& M, int32_t N, bool Complex, unsigned Seed) {
    std::mt19937 Rng(Seed);
    std::uniform_real_distribution<double> U(-1, 1);
    M.Size(N, N, Complex);
    for (double& X : M.Values1D())
        X = U(Rng);
}

struct TOperands {
    TQmat A, B, C;
    TOperands(int32_t N, bool Complex) {
        Fill(A, N, Complex, 1);
        Fill(B, N, Complex, 2);
        C.Size(N, N, Complex);
    }
};

void BM_QmatMul(benchmark::State& State, bool Complex) {
    const int32_t N = static_cast<int32_t>(State.range(0));
    TOperands Op(N, Complex);
    for (auto _ : State) {
        Op.C.Mul(Op.A, Op.B);
        benchmark::DoNotOptimize(Op.C.ValuesPtr());
    }
}

void BM_DirectGemm(benchmark::State& State, bool Complex) {
    const int32_t N = static_cast<int32_t>(State.range(0));
    TOperands Op(N, Complex);
    for (auto _ : State) {
        // The row-major product as the column-major one of the swapped operands.
        if (Complex)
            zgemm('N', 'N', N, N, N, TCplx{1, 0}, Op.B.CValuesPtr(), N, Op.A.CValuesPtr(), N, TCplx{0, 0},
                  Op.C.CValuesPtr(), N);
        else
            dgemm('N', 'N', N, N, N, 1.0, Op.B.ValuesPtr(), N, Op.A.ValuesPtr(), N, 0.0, Op.C.ValuesPtr(), N);
        benchmark::DoNotOptimize(Op.C.ValuesPtr());
    }
}

BENCHMARK_CAPTURE(BM_QmatMul, Real, false)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DirectGemm, Real, false)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QmatMul, Complex, true)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DirectGemm, Complex, true)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
