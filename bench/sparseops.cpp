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

#include <cstdio>
#include <random>
#include <string>

#include "bench/SparseLaplacian.h"
#include "core/sparse/Sparse.h"
#include "core/sparse/detail/SparseProduct.h"
#include "core/vecmat/vector/Vec.h"

using namespace Kelrune;

namespace {

using KelruneBench::MakeLaplacian;

// An n x n matrix with about PerRow entries per row at uniform random
// positions, values uniform in [0, 1) (repeated positions are summed).
void MakeRandom(int32_t n, int32_t PerRow, uint64_t Seed, TSparseQmat& S) {
    std::mt19937_64 Generator(Seed);
    std::uniform_int_distribution<int32_t> Index(0, n - 1);
    std::uniform_real_distribution<double> Value(0, 1);
    const std::size_t Count = std::size_t(n) * PerRow;
    TIntArray Rows(Count), Cols(Count);
    TSampleArray Values(Count);
    for (std::size_t k = 0; k < Count; ++k) {
        Rows[k] = Index(Generator);
        Cols[k] = Index(Generator);
        Values[k] = Value(Generator);
    }
    S.TripletsToSparse(n, n, Rows, Cols, Values);
}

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
    Detail::SetSparseProductThreads(static_cast<int32_t>(State.range(1)));
    for (auto _ : State) {
        Product.Mul(A, A, INT32_MAX);
        benchmark::DoNotOptimize(Product.Values().ValuesPtr());
    }
    Detail::SetSparseProductThreads(0);
}

// A fresh result each time, as a single product meets it: its arrays are
// allocated (and their pages faulted in) by the product.
void BM_SparseTimesSparseFresh(benchmark::State& State) {
    TSparseQmat A;
    MakeLaplacian(static_cast<int32_t>(State.range(0)), A);
    Detail::SetSparseProductThreads(static_cast<int32_t>(State.range(1)));
    for (auto _ : State) {
        TSparseQmat Product;
        Product.Mul(A, A, INT32_MAX);
        benchmark::DoNotOptimize(Product.Values().ValuesPtr());
    }
    Detail::SetSparseProductThreads(0);
}

void BM_RandomTimesRandom(benchmark::State& State) {
    TSparseQmat A, B;
    MakeRandom(static_cast<int32_t>(State.range(0)), 10, 1, A);
    MakeRandom(static_cast<int32_t>(State.range(0)), 10, 2, B);
    Detail::SetSparseProductThreads(static_cast<int32_t>(State.range(1)));
    for (auto _ : State) {
        TSparseQmat Product;
        Product.Mul(A, B, INT32_MAX);
        benchmark::DoNotOptimize(Product.Values().ValuesPtr());
    }
    Detail::SetSparseProductThreads(0);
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

// Reading the Laplacian back from the Matrix Market file the writer made.
void BM_LoadMatrixMarket(benchmark::State& State) {
    TSparseQmat A, Read;
    MakeLaplacian(static_cast<int32_t>(State.range(0)), A);
    const std::string FileName = "bench_sparseops_" + std::to_string(State.range(0)) + ".mtx";
    A.SaveToMatrixMarketFile(FileName);
    for (auto _ : State) {
        Read.LoadFromMatrixMarketFile(FileName);
        benchmark::DoNotOptimize(Read.Values().ValuesPtr());
    }
    std::remove(FileName.c_str());
}

} // namespace

BENCHMARK(BM_SparseTimesVector)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SparseTimesSparse)->Args({1000, 1})->Args({1000, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SparseTimesSparseFresh)->Args({1000, 1})->Args({1000, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RandomTimesRandom)->Args({100000, 1})->Args({100000, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SparsePlusSparse)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadMatrixMarket)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
