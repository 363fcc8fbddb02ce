// Vector forms of three distributions over 10^6 points, beside the loop over
// the scalar routine that they replace inside the domain.
//
// The goal: at least as fast as scipy.stats on the same machine. Measured on
// this machine (Intel Xeon, 8 cores, shared with other builds: load about 30,
// so CPU times are the steadier figures), best of 7 calls over 10^6 points,
// scipy 1.10 / numpy 1.24 (Debian 12):
//                       scipy.stats CPU (wall)     here, vector form CPU (wall)
//   NormalPDF(x, 1, 2)    norm.pdf   35.8 ms (62 ms)    4.8 ms (9.4 ms)
//   NormalCDF(x, 1, 2)    norm.cdf   47.0 ms (76 ms)   13.2 ms (27 ms)
//   GammaPDF(x, 2.5, 1.5) gamma.pdf  55.9 ms (92 ms)    4.0 ms (6.5 ms)
// The loops over the scalar routines (extended precision, every domain test)
// take 63 ms, 549 ms and 128 ms CPU.
// With the exponents (and the gamma form's logarithms) carried past double
// into the vector exponential, so that the tails stay within 4 ulp, best of
// 7 CPU times in one window at load average about 40, before / after:
// NormalPDF 4.86 / 4.79 ms, NormalCDF 16.7 / 20.5 ms, GammaPDF 4.61 / 5.78 ms;
// the loop over the scalar NormalCDF 811 / 107 ms (the C library's extended
// erfc in place of the incomplete gamma function at a = 1/2).
// NormalCDF's own erfc (within 0.75 ulp, where the C library's double erfc
// was up to 3 ulp worse than the scalar form), median of 5 CPU times pinned
// to one core at load average about 5: 13.5-14.2 ms before, 13.5-15.3 ms
// after.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "kelrune/core/numerics/Probabilities.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace {

using Kelrune::TVec;

constexpr int32_t Points = 1000000;

// Points over [-5, 5] (the normal forms) or (0, 10] (the gamma form).
void Fill(TVec& V, bool Positive) {
    V.Size(Points, false);
    for (int32_t I = 0; I < Points; ++I) {
        const double U = (I * 0.6180339887498949) - static_cast<int64_t>(I * 0.6180339887498949);
        V.Values()[I] = Positive ? 0.01 + 10 * U : -5 + 10 * U;
    }
}

template <class TForm>
void Run(benchmark::State& State, bool Positive, TForm Form) {
    TVec X, Res;
    Fill(X, Positive);
    for (auto _ : State) {
        Form(X, Res);
        benchmark::DoNotOptimize(Res.ValuesPtr());
    }
}

template <class TScalar>
void RunScalarLoop(benchmark::State& State, bool Positive, TScalar Scalar) {
    Run(State, Positive, [&](const TVec& X, TVec& Res) {
        Res.Size(X);
        for (int32_t I = 0; I < Points; ++I)
            Res.Values()[I] = Scalar(X.Values()[I]);
    });
}

void NormalPDFVector(benchmark::State& S) {
    Run(S, false, [](const TVec& X, TVec& R) { Kelrune::NormalPDF(X, 1.0, 2.0, R); });
}
void NormalPDFScalarLoop(benchmark::State& S) {
    RunScalarLoop(S, false, [](double V) { return Kelrune::NormalPDF(V, 1.0, 2.0); });
}
void NormalCDFVector(benchmark::State& S) {
    Run(S, false, [](const TVec& X, TVec& R) { Kelrune::NormalCDF(X, 1.0, 2.0, R); });
}
void NormalCDFScalarLoop(benchmark::State& S) {
    RunScalarLoop(S, false, [](double V) { return Kelrune::NormalCDF(V, 1.0, 2.0); });
}
void GammaPDFVector(benchmark::State& S) {
    Run(S, true, [](const TVec& X, TVec& R) { Kelrune::GammaPDF(X, 2.5, 1.5, R); });
}
void GammaPDFScalarLoop(benchmark::State& S) {
    RunScalarLoop(S, true, [](double V) { return Kelrune::GammaPDF(V, 2.5, 1.5); });
}

} // namespace

BENCHMARK(NormalPDFVector)->Unit(benchmark::kMillisecond);
BENCHMARK(NormalPDFScalarLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(NormalCDFVector)->Unit(benchmark::kMillisecond);
BENCHMARK(NormalCDFScalarLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(GammaPDFVector)->Unit(benchmark::kMillisecond);
BENCHMARK(GammaPDFScalarLoop)->Unit(benchmark::kMillisecond);
