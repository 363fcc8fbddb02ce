// Complex vector exponentials and logarithms built from vector calls on the
// split parts, beside a plain std::complex loop over the same data, in
// nanoseconds per element (the goal: the vector forms no slower than the
// loop from 1000 elements on).
#include <benchmark/benchmark.h>

#include <complex>
#include <cstdint>
#include <vector>

#include "core/vecmat/vector/Vec.h"

namespace {

using Kelrune::TVec;

void Fill(TVec& V, int32_t n) {
    V.Size(n, true);
    for (int32_t i = 0; i < n; ++i)
        V.CValues()[i] = Kelrune::TCplx{0.5 + 0.001 * i, -1.0 + 0.002 * (i % 1000)};
}

void ReportPerElement(benchmark::State& state, int64_t n) {
    state.counters["ns/element"] = benchmark::Counter(
        static_cast<double>(state.iterations() * n), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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

BENCHMARK(VectorForm<&TVec::Exp>)->Arg(1000)->Arg(100000);
BENCHMARK(ComplexLoop<StdExp>)->Arg(1000)->Arg(100000);
BENCHMARK(VectorForm<&TVec::Ln>)->Arg(1000)->Arg(100000);
BENCHMARK(ComplexLoop<StdLog>)->Arg(1000)->Arg(100000);

} // namespace
