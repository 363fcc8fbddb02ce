// Scalar functions of the core beside the C library's on the same arguments.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/math/Rodu387.h"

namespace {

std::vector<double> Arguments() {
    std::vector<double> x(1024);
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = 0.001 + 0.37 * static_cast<double>(i);
    return x;
}

template <double (*F)(double)>
void Run(benchmark::State& state) {
    const auto x = Arguments();
    for (auto _ : state)
        for (double v : x)
            benchmark::DoNotOptimize(F(v));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(x.size()));
}

double CmathSin(double x) { return std::sin(x); }
double CmathExp(double x) { return std::exp(-x); }
double CmathLog(double x) { return std::log(x); }
double CmathSinh(double x) { return std::sinh(x * 1e-3); }
double CmathExp2(double x) { return std::exp2(-x); }
double CmathExp10(double x) { return ::exp10(-0.5 * x); }
double KelruneExp(double x) { return Kelrune::Exp(-x); }
double KelruneExp2(double x) { return Kelrune::Exp2(-x); }
double KelruneExp10(double x) { return Kelrune::Exp10(-0.5 * x); }
double KelruneSinh(double x) { return Kelrune::Sinh(x * 1e-3); }

BENCHMARK(Run<Kelrune::Sin>)->Name("Kelrune::Sin");
BENCHMARK(Run<CmathSin>)->Name("std::sin");
BENCHMARK(Run<KelruneExp>)->Name("Kelrune::Exp");
BENCHMARK(Run<CmathExp>)->Name("std::exp");
BENCHMARK(Run<KelruneExp2>)->Name("Kelrune::Exp2");
BENCHMARK(Run<CmathExp2>)->Name("std::exp2");
BENCHMARK(Run<KelruneExp10>)->Name("Kelrune::Exp10");
BENCHMARK(Run<CmathExp10>)->Name("exp10");
BENCHMARK(Run<Kelrune::Ln>)->Name("Kelrune::Ln");
BENCHMARK(Run<CmathLog>)->Name("std::log");
BENCHMARK(Run<KelruneSinh>)->Name("Kelrune::Sinh");
BENCHMARK(Run<CmathSinh>)->Name("std::sinh");

} // namespace
