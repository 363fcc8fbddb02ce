// Complex circular and hyperbolic functions of whole vectors, computed with
// vector calls on the split parts, beside a per-element std::complex loop
// over the same data, in nanoseconds per element (the goal: the vector form
// faster than the loop from 1024 elements on).
#include <benchmark/benchmark.h>

#include <complex>
#include <cstdint>
#include <vector>

#include "kelrune/core/vecmat/vector/Vec.h"

namespace {

void Fill(Kelrune::TVec& X, int64_t n) {
    X.Size(static_cast<int32_t>(n), true);
    for (int64_t i = 0; i < n; ++i)
        X.CValues()[static_cast<size_t>(i)] = {-3.0 +
                                                   6.0 * static_cast<double>((i * 7919) % n) / static_cast<double>(n),
                                               0.5 - static_cast<double>(i % 7) / 7.0};
}

void ReportPerElement(benchmark::State& state, int64_t n) {
    state.counters["ns/element"] = benchmark::Counter(static_cast<double>(state.iterations() * n),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <Kelrune::TVec& (Kelrune::TVec::*Function)(const Kelrune::TVec&)>
void VectorForm(benchmark::State& state) {
    const int64_t n = state.range(0);
    Kelrune::TVec X, Y;
    Fill(X, n);
    for (auto _ : state) {
        (Y.*Function)(X);
        benchmark::DoNotOptimize(Y.ValuesPtr());
    }
    ReportPerElement(state, n);
}

template <std::complex<double> (*Function)(const std::complex<double>&)>
void ElementLoop(benchmark::State& state) {
    const int64_t n = state.range(0);
    Kelrune::TVec X;
    Fill(X, n);
    const auto* Src = reinterpret_cast<const std::complex<double>*>(X.CValuesPtr());
    std::vector<std::complex<double>> Y(static_cast<size_t>(n));
    for (auto _ : state) {
        for (int64_t i = 0; i < n; ++i)
            Y[static_cast<size_t>(i)] = Function(Src[i]);
        benchmark::DoNotOptimize(Y.data());
    }
    ReportPerElement(state, n);
}

BENCHMARK(VectorForm<&Kelrune::TVec::Sin>)->Arg(1024)->Arg(65536);
BENCHMARK(ElementLoop<std::sin<double>>)->Arg(1024)->Arg(65536);
BENCHMARK(VectorForm<&Kelrune::TVec::Tanh>)->Arg(1024)->Arg(65536);
BENCHMARK(ElementLoop<std::tanh<double>>)->Arg(1024)->Arg(65536);

} // namespace
