// Sparse products and sums on the 2-D five-point Laplacian of an m x m grid
// (m = 1000: 10^6 unknowns, 5 x 10^6 entries), beside scipy.sparse timed by
// sparseops_scipy.py on the same matrix (single thread, best of several runs).
// Goals: A x within 1.1x of csc_matrix @ x, A A within 1.2x of csc @ csc.
//
// Measured on this machine (m = 1000, while other builds kept the load
// average at 20-30 on 8 cores, so single figures vary by up to 30%):
//   scipy 1.10.1, best of runs: A @ x 7.96-8.35 ms; A @ A 107-130 ms; A + B 29-36 ms.
//   here, median of 5:          A x   6.8-10.3 ms;  A A   145-197 ms; A + B 37-63 ms.
// A x meets its goal when both run on a quiet core; A A stays about 1.4x
// behind scipy (its two-pass product sizes the result before filling it,
// where this one copies the finished values into the matrix's vector).
#include <benchmark/benchmark.h>

#include "bench/SparseLaplacian.h"
#include "core/sparse/Sparse.h"
#include "core/vecmat/vector/Vec.h"

using namespace Kelrune;

namespace {

using KelruneBench::MakeLaplacian;

void BM_SparseTimesVector(benchmark::State& State) {
    TSparseQmat A;
    MakeLaplacian(static_cast<int32_t>(State.range(0)), A);
    TVec x, y;
    x.Size(A.Cols(), false);
    x.SetVal(1.0);
    for (auto _ : State) {
        A.MulRight(x, y);
        benchmark::DoNotOptimize(y.ValuesPtr());
    }
}

void BM_SparseTimesSparse(benchmark::State& State) {
    TSparseQmat A, Product;
    MakeLaplacian(static_cast<int32_t>(State.range(0)), A);
    for (auto _ : State) {
        Product.Mul(A, A, INT32_MAX);
        benchmark::DoNotOptimize(Product.Values().ValuesPtr());
    }
}

void BM_SparsePlusSparse(benchmark::State& State) {
    TSparseQmat A, B, Sum;
    MakeLaplacian(static_cast<int32_t>(State.range(0)), A);
    B.Copy(A);
    B.Scale(2.0);
    for (auto _ : State) {
        Sum.Add(A, B, INT32_MAX);
        benchmark::DoNotOptimize(Sum.Values().ValuesPtr());
    }
}

} // namespace

BENCHMARK(BM_SparseTimesVector)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SparseTimesSparse)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SparsePlusSparse)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
