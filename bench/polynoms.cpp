// IIRFilter of 10^6 samples through an order-8 filter, and the cubic spline
// built through 10^6 points and evaluated at 10^6 points.
//
// Goal: within 1.2x of scipy 1.10 (numpy 1.24, /usr/bin/python3) on this
// machine. Measured side by side, best of repeated runs, on a shared machine
// (load average about 20 on 8 cores, so single figures vary by 20 %):
//
//                                              scipy       here
//   lfilter(b, a, x), butter(8, 0.2), 10^6     6.4-7.0 ms  3.7-4.2 ms
//   CubicSpline(X, Y), 10^6 points             66-86 ms    100-126 ms
//   evaluation at 10^6 sorted points           30-40 ms    19-25 ms
//   evaluation at 10^6 unsorted points         406-490 ms  348-560 ms
//
// The filter runs the signal layer's fixed-order loops (the delay line in
// registers). The spline build misses the goal (about 1.4x): half its time
// is LAPACK's band LU (dgbsv), as in scipy; most of the rest is the band
// solve's copies in and out of LAPACK's layout and the memory traffic of
// five arrays of 10^6 doubles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kelrune/core/numerics/Polynoms.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

using namespace Kelrune;

namespace {

constexpr int32_t N = 1000000;

void SetValues(TVec& V, const std::vector<double>& X) {
    V.Size(int32_t(X.size()), false);
    std::copy(X.begin(), X.end(), V.ValuesPtr());
}

// scipy.signal.butter(8, 0.2)
const std::vector<double> ButterB = {2.3959644103776194e-05, 0.00019167715283020955, 0.0006708700349057334,
                                     0.0013417400698114668,  0.0016771750872643335,  0.0013417400698114668,
                                     0.0006708700349057334,  0.00019167715283020955, 2.3959644103776194e-05};
const std::vector<double> ButterA = {1.0,
                                     -4.784514894995809,
                                     10.445041065534664,
                                     -13.45771989024155,
                                     11.129331039163972,
                                     -6.0252603972976475,
                                     2.0792738030118763,
                                     -0.417217156989782,
                                     0.037200100704845224};

void BM_IIRFilterOrder8(benchmark::State& State) {
    TVec B, A, X, Y;
    SetValues(B, ButterB);
    SetValues(A, ButterA);
    X.Size(N, false);
    X.RandGauss(1.0, 0.0, 1.0);
    for (auto _ : State) {
        IIRFilter(B, A, X, Y);
        benchmark::DoNotOptimize(Y.ValuesPtr());
    }
    State.SetItemsProcessed(State.iterations() * N);
}

// Increasing abscissae in [0, 1000) with uneven spacing, values sin(x).
void SplineData(TVec& X, TVec& Y) {
    X.Size(N, false);
    Y.Size(N, false);
    for (int32_t i = 0; i < N; ++i) {
        const double x = 1000.0 * i / N + 0.0004 * std::sin(0.37 * i);
        X.ValuesPtr()[i] = x;
        Y.ValuesPtr()[i] = std::sin(x);
    }
}

void BM_SplineBuild(benchmark::State& State) {
    TVec X, Y;
    SplineData(X, Y);
    TPiecePoly PP;
    for (auto _ : State) {
        Spline1D(X, Y, PP);
        benchmark::DoNotOptimize(PP.Coefficients().ValuesPtr());
    }
}

void Evaluate(benchmark::State& State, bool Sorted) {
    TVec X, Y, Q, V;
    SplineData(X, Y);
    TPiecePoly PP;
    Spline1D(X, Y, PP);
    Q.Size(N, false);
    Q.RandUniform(2.0, 0.0, 1000.0);
    if (Sorted)
        Q.SortAscend();
    for (auto _ : State) {
        PP.Evaluate(Q, V, Sorted);
        benchmark::DoNotOptimize(V.ValuesPtr());
    }
}

void BM_SplineEvaluateSorted(benchmark::State& State) { Evaluate(State, true); }
void BM_SplineEvaluateUnsorted(benchmark::State& State) { Evaluate(State, false); }

BENCHMARK(BM_IIRFilterOrder8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplineBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplineEvaluateSorted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplineEvaluateUnsorted)->Unit(benchmark::kMillisecond);

} // namespace
