// Complex vector exponentials, logarithms and tangents built from vector calls
// on the split parts, beside a plain std::complex loop over the same data, in
// nanoseconds per element (the goal: the vector forms no slower than the
// loop from 1000 elements on), and the real Exp and Power.
//
// numpy 1.x on this machine, 100000 elements, the same data (ns/element):
// complex exp 52, complex log 72, complex tan 110; real exp (-700..700) 2.5,
// real power (x^2.7) 10.6.
#include <benchmark/benchmark.h>

#include <complex>
#include <cstdint>
#include <vector>

#include "kelrune/core/vecmat/vector/Vec.h"

namespace {

using Kelrune::TVec;

void Fill(TVec& V, int32_t n) {
    V.Size(n, true);
    for (int32_t i = 0; i < n; ++i)
        V.CValues()[i] = Kelrune::TCplx{0.5 + 0.001 * i, -1.0 + 0.002 * (i % 1000)};
}

void ReportPerElement(benchmark::State& state, int64_t n) {
    state.counters["ns/element"] = benchmark::Counter(static_cast<double>(state.iterations() * n),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <TVec& (TVec::*Function)(const TVec&)>
void VectorForm(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    TVec Src, Dst;
    Fill(Src, n);
    for (auto _ : state) {
        (Dst.*Function)(Src);
        benchmark::DoNotOptimize(Dst.ValuesPtr());
    }
    ReportPerElement(state, n);
}

template <std::complex<double> (*Function)(const std::complex<double>&)>
void ComplexLoop(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    TVec Src;
    Fill(Src, n);
    std::vector<std::complex<double>> X(Src.Length()), Y(Src.Length());
    for (int32_t i = 0; i < n; ++i)
        X[i] = {Src.CValues()[i].Re, Src.CValues()[i].Im};
    for (auto _ : state) {
        for (int32_t i = 0; i < n; ++i)
            Y[i] = Function(X[i]);
        benchmark::DoNotOptimize(Y.data());
    }
    ReportPerElement(state, n);
}

std::complex<double> StdExp(const std::complex<double>& Z) { return std::exp(Z); }
std::complex<double> StdLog(const std::complex<double>& Z) { return std::log(Z); }

std::complex<double> StdTan(const std::complex<double>& Z) { return std::tan(Z); }

// Real Exp over -700..700 and Power x^2.7 over 0..1000, like numpy's.
void RealExp(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    TVec Src, Dst;
    Src.Size(n, false);
    for (int32_t i = 0; i < n; ++i)
        Src.Values()[i] = -700.0 + 1400.0 * i / n;
    for (auto _ : state) {
        Dst.Exp(Src);
        benchmark::DoNotOptimize(Dst.ValuesPtr());
    }
    ReportPerElement(state, n);
}

void RealPower(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    TVec Src, Dst;
    Src.Size(n, false);
    for (int32_t i = 0; i < n; ++i)
        Src.Values()[i] = 1000.0 * i / n;
    for (auto _ : state) {
        Dst.Power(Src, 2.7);
        benchmark::DoNotOptimize(Dst.ValuesPtr());
    }
    ReportPerElement(state, n);
}

BENCHMARK(RealExp)->Arg(1000)->Arg(100000);
BENCHMARK(RealPower)->Arg(1000)->Arg(100000);
BENCHMARK(VectorForm<&TVec::Exp>)->Arg(1000)->Arg(100000);
BENCHMARK(ComplexLoop<StdExp>)->Arg(1000)->Arg(100000);
BENCHMARK(VectorForm<&TVec::Ln>)->Arg(1000)->Arg(100000);
BENCHMARK(ComplexLoop<StdLog>)->Arg(1000)->Arg(100000);
BENCHMARK(VectorForm<&TVec::Tan>)->Arg(1000)->Arg(100000);
BENCHMARK(ComplexLoop<StdTan>)->Arg(1000)->Arg(100000);

} // namespace
