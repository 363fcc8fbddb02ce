// Sparse products and sums on the 2-D five-point Laplacian of an m x m grid
// (m = 1000: 10^6 unknowns, 5 x 10^6 entries), the product of two random
// 10^5 x 10^5 matrices with about 10 entries per row (10^7 entries in the
// result) and reading the Laplacian of a 500 x 500 grid (1.25M entries) from
// a Matrix Market file, beside scipy.sparse and scipy.io.mmread timed by
// sparseops_scipy.py on the same kinds of matrices (single thread, best of
// several runs). The products take a thread count (1, or 0: the product's
// own choice); their results are the same either way.
// Goals: A x within 1.1x of csc_matrix @ x; A A and R1 R2 (with ordered
// columns) within 1.0x of scipy's unordered csc @ csc; reading within 0.5x of
// mmread.
//
// Measured on this machine while other builds kept the load average at
// 25-50 on 8 cores (single figures vary by 50% and more; a spinning loop got
// at most 2.5x from 8 threads, so the threaded figures show nothing):
//   scipy 1.10.1, best of runs: A @ A 124-192 ms (then sort_indices: 224-305 ms);
//     R1 @ R2 155-330 ms; mmread 928-1064 ms; A @ x 4.3-5.4 ms; A + B 25-51 ms.
//   before the two-pass product and the block reader: A A 1.1-2.6 s,
//     R1 R2 1.4-2.4 s, reading 0.40-1.4 s.
//   now, one thread: A A 179-305 ms (100-130 ms in a loop that reuses the
//     result), R1 R2 454-740 ms (240-450 ms reusing the result), reading
//     79-146 ms.
//   Again in one window at load 26-35 (pinned to one core, runs of 3-5):
//     scipy A @ A 164-192 ms (sorted 247-264 ms), R1 @ R2 217-248 ms; ours
//     A A 161-293 ms, R1 R2 275-440 ms; the product's own thread count was
//     no faster here (all cores busy: 0.1 s of processor time took 0.5 s).
//   Tried and not kept, as neither measured apart from the noise: one pass
//   for products whose terms seldom meet on a row (each column computed into
//   a work area at its bound, then copied once the counts are known; with
//   small pages it cost 4x), and fetching B's column starts and last lines
//   further ahead.
// Counting with a marker array (the column that met each row last) instead
// of the bitmap, and collecting a short column's rows as met and sorting
// them by insertion (2026-12-13, pinned to one core, ours and
// sparseops_scipy.py --product back to back, min of 5, fresh results):
//   load 5-8: A A 122-125 ms -> 100-102 ms (scipy 90-99 ms); R1 R2
//     178-188 ms -> 141-150 ms (scipy 139-164 ms).
//   load 22-30: A A 196-269 ms -> 168-287 ms (scipy 131-177 ms); R1 R2
//     278-319 ms -> 213-260 ms (scipy 224-298 ms); 4 threads on 4 busy
//     cores: A A 233-273 ms -> 159-265 ms, R1 R2 254-419 ms -> 240-319 ms.
//   cachegrind, per product: instructions A A 1.95G -> 1.34G (scipy 0.98G),
//     R1 R2 1.27G -> 0.92G (scipy 0.45G); page faults per product unchanged
//     (A A about 1500, scipy 1100; R1 R2 650, scipy 1200).
//   Tried and not kept: ranking a short column's rows by counting (no
//   branches, but n^2 compares: slower than the insertion sort); rounding
//   the huge-page range down to the page holding the array's start (no
//   fewer faults); fetching B's column starts 16 entries ahead and each
//   column's last line of values (R1 R2 about 10% faster at load 20-30,
//   but A A 13% more instructions and no faster).
//   Left: the row index array is zero-filled by its resize before the
//   numeric pass writes it (about 5% of A A, and serial before the
//   threads start); R1 R2's numeric pass waits mostly on B's columns and
//   the accumulator.
// The row indices written over the spare array a replaced result left
// (its old entries kept, so the resize fills nothing when the sizes agree;
// 2026-12-13, pinned, ours before/after back to back, min of 3): a
// result reused in a loop, A A one thread at load 7-9: 84.4 -> 80.2 ms
// (scipy's A @ A 132-148 ms just after); four threads at load 12-20:
// 50.7 -> 44.7 and 42.3 -> 37.5 ms. Other runs at load 10-20 varied 2x
// either way (one thread 129-397 ms -> 143-318 ms; scipy 103-200 ms).
// A fresh result has no spare array and is zero-filled as before (the row
// index type is the public std::vector), so the Fresh and R1 R2 figures
// are unchanged but for the noise.
// Large blocks on whole huge pages (2026-12-13): a fresh product took
// about 1240 page faults (scipy 725), nearly all on the small pages at the
// ends of its row index and value blocks, which malloc maps wherever it
// likes and a huge page cannot cover; here a small page's first write costs
// about 15 us against 0.25 us per 4 KiB of a huge page. Vector and matrix
// storage of 4 MiB or more is now allocated on huge-page bounds in whole
// huge pages, and the row index array is reserved so that malloc's own
// mapping fills whole huge pages (the kernel then places it on a bound):
// 76 faults per fresh A A. Pinned to one idle core, ours before/after and
// sparseops_scipy.py --product interleaved, 7 rounds of median-of-5 each,
// the medians:
//   load 3-6: Fresh A A 148 -> 134 ms, scipy A @ A 131 ms (per round
//     before/scipy 1.12 (1.06-1.20), after/scipy 1.04 (0.90-1.19)).
//   load 6-8: R1 R2 248 -> 229 ms, scipy 310 ms (0.90 -> 0.80, after
//     0.69-1.01).
//   load 10-14, another core: A A 1.06 -> 0.95 of scipy, R1 R2 0.89 ->
//     0.89 (every figure 2-3x the ones above).
//   four threads on four cores: A A 48.8 -> 37.9 ms, R1 R2 70.3 -> 57.5 ms.
// Tried and not kept: skipping the row indices' zero-fill (a measurement
// hack: no change beside the noise while the faults dominated; doing it
// properly needs a private hook in the matrix, since sizing its values
// resizes the row indices); asking the kernel to populate the small pages
// in one call (2-3x cheaper than faulting them one by one, still far
// above huge pages).
// The product's column walks with every pointer and bound in locals (the
// compiler had read B's column ends again after each write to the work
// arrays), counting without a branch, a short column's rows kept sorted as
// they are met (above a sentinel) instead of sorted afterwards, B's short
// columns walked unrolled, and B's columns fetched ahead only when C reads
// them far apart (2026-12-13). Profile of a fresh A A before (perf, one
// thread): numeric pass 55% (its page faults, the kernel clearing the
// values' huge pages, another 17%), symbolic pass about 20%, sizing the row
// indices 5%; callgrind per product: sorting a short column 190
// instructions, and B's column end read again after every store.
//   callgrind, instructions per fresh product: A A 1.32G -> 1.10G (scipy
//     0.98G as measured above); R1 R2 0.91G -> 0.85G.
//   Pinned to one core, bench_sparseops before/after and
//     sparseops_scipy.py --product back to back, 5 rounds of median-of-5,
//     load 25-31: Fresh A A 135-189 -> 110-156 ms, scipy A @ A 132-226 ms;
//     per round before/scipy 0.83-1.29 (median 0.97), after/scipy
//     0.69-0.89 (median 0.79). At load 4-5 (a loop of fresh products,
//     best of 5, before the sentinel and the unrolling): 94-97 -> 79-81
//     ms, scipy 98-102 ms.
//   R1 R2: before and after equal within the noise (8 interleaved rounds
//     at load 24, per-round ratio after/before 0.72-1.33, median 1.0;
//     scipy 250-420 ms); without the fetches it took 1.7x (435 against
//     252 ms), so they stay for operands read far apart; the square of the
//     Laplacian reads a cached window of B's columns, where they cost 10%.
//   Left: the row indices are still zero-filled before the numeric pass
//     writes them (2% of a fresh A A, its page faults besides, which the
//     writes would take anyway): the array is the public std::vector, which
//     has no resize without value-initialisation, and a default-init
//     allocator would change the type Ai() hands out. The work arrays'
//     page faults are 0.3% of A A and its reads stay in a window of rows,
//     so whole huge pages for them were not tried.
// Memory this process touches for the first time costs several times more
// here (a virtual machine backs it on first use), so each product runs once
// before the timing. R1 R2 is bound by the latency of reading B's columns in
// random order, which both passes pay.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "kelrune/bench/SparseLaplacian.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/sparse/detail/SparseProduct.h"
#include "kelrune/core/vecmat/vector/Vec.h"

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

// One product before the timing: memory the process touches for the first
// time costs several times more here (a virtual machine backs it on first
// use), and a large product's arrays are of that size. scipy's figures are
// the best of several runs for the same reason.
void WarmUp(const TSparseQmat& A, const TSparseQmat& B) {
    TSparseQmat Product;
    Product.Mul(A, B, INT32_MAX);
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
    WarmUp(A, A);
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
    WarmUp(A, A);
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
    WarmUp(A, B);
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
    Read.LoadFromMatrixMarketFile(FileName);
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
