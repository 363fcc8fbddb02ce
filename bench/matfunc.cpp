// The inverse, the determinant and the 2-D real FFT of the dense matrix.
//
// Goals and the peers they are measured against (same machine, same
// OpenBLAS through liblapack.so.3; numpy 1.24.2, scipy 1.10.1). The machine
// was shared with other builds (load average near 25 on 8 cores), which
// makes OpenBLAS's threads useless: both sides ran with OPENBLAS_NUM_THREADS=1,
// two paired runs each.
//  - Inv of a general 1000 x 1000 matrix: within 1.15x of scipy.linalg.inv.
//    Measured 67.8 / 62.8 ms against scipy's 67.7 / 60.2 ms (1.00x-1.04x).
//  - Determinant of 2000 x 2000: within 1.15x of numpy.linalg.det. Measured
//    141 / 151 ms against numpy's 153 / 167 ms (0.92x). The determinant
//    factors in place, so each iteration first copies the matrix back, as
//    numpy's det copies its input.
//  - 2-D real FFT of 1024 x 1024: within 1.2x of FFTW called directly with
//    the same in-place plan kind; both copy the input in first. Measured
//    6.11 / 5.32 ms against 7.04 / 5.48 ms (0.87x-0.97x).
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"

using namespace Kelrune;

namespace {

void FillRandom(TQmat& A, int32_t Rows, int32_t Cols, bool DominantDiagonal) {
    std::mt19937 Rng(5);
    std::uniform_real_distribution<double> U(-1, 1);
    A.Size(Rows, Cols, false);
    for (double& X : A.Values1D())
        X = U(Rng);
    if (DominantDiagonal)
        for (int32_t i = 0; i < std::min(Rows, Cols); ++i)
            A.RowPtr(i)[i] += Rows;
}

void BM_Inv(benchmark::State& State) {
    const int32_t N = int32_t(State.range(0));
    TQmat A;
    FillRandom(A, N, N, true);
    for (auto _ : State) {
        // Inverting again returns the original: every iteration inverts a
        // matrix of the same condition.
        A.Inv(mtGeneral);
        benchmark::DoNotOptimize(A.ValuesPtr());
    }
}
BENCHMARK(BM_Inv)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Determinant(benchmark::State& State) {
    const int32_t N = int32_t(State.range(0));
    TQmat Source, A;
    FillRandom(Source, N, N, false);
    A.Size(N, N, false);
    for (auto _ : State) {
        std::memcpy(A.ValuesPtr(), Source.ValuesPtr(), size_t(A.DoubleCount()) * sizeof(double));
        benchmark::DoNotOptimize(A.Determinant());
    }
}
BENCHMARK(BM_Determinant)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The (m + 2) x (n + 2) real layout, transformed in place.
void BM_RealFft2D(benchmark::State& State) {
    const int32_t N = int32_t(State.range(0));
    TQmat Source, A;
    FillRandom(Source, N + 2, N + 2, false);
    for (auto _ : State) {
        A.SetComplex(false);
        A.Copy(Source);
        A.FFT();
        benchmark::DoNotOptimize(A.ValuesPtr());
    }
}
BENCHMARK(BM_RealFft2D)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FftwRealFft2D(benchmark::State& State) {
    const int32_t N = int32_t(State.range(0));
    TQmat Source;
    FillRandom(Source, N + 2, N + 2, false);
    double* Data = fftw_alloc_real(size_t(N + 2) * (N + 2));
    fftw_plan Plan =
        fftw_plan_dft_r2c_2d(N, N, Data, reinterpret_cast<fftw_complex*>(Data), FFTW_ESTIMATE | FFTW_UNALIGNED);
    for (auto _ : State) {
        std::memcpy(Data, Source.ValuesPtr(), size_t(Source.DoubleCount()) * sizeof(double));
        fftw_execute(Plan);
        benchmark::DoNotOptimize(Data);
    }
    fftw_destroy_plan(Plan);
    fftw_free(Data);
}
BENCHMARK(BM_FftwRealFft2D)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
