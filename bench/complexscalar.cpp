// Scalar complex functions of the core beside the C library's (through
// std::complex<double>, which calls cabs, cexp and csqrt) on the same
// arguments, one process.
//
// CAbs, Exp and CSqrt are correctly rounded in each part (double-double forms
// with proved bounds, ball arithmetic for the rare rest). Per call, medians of
// 5 repetitions pinned to one core, ratio to glibc in the same run (the
// extended-precision forms before): see the figures in the closing comment of
// the change that added this file and below.
#include <benchmark/benchmark.h>

#include <complex>
#include <vector>

#include "kelrune/core/math/Rodu387.h"

namespace {

using Kelrune::TCplx;
using StdC = std::complex<double>;

// Points over [-5, 5]^2, all quadrants.
std::vector<TCplx> Arguments() {
    std::vector<TCplx> z(1024);
    uint64_t s = 12345;
    auto next = [&s] {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(s >> 11) * 0x1p-53 * 10.0 - 5.0;
    };
    for (TCplx& v : z)
        v = {next(), next()};
    return z;
}

template <class F>
void Run(benchmark::State& state, F Fn) {
    const auto z = Arguments();
    for (auto _ : state)
        for (const TCplx& v : z)
            benchmark::DoNotOptimize(Fn(v));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(z.size()));
}

StdC Std(const TCplx& z) { return {z.Re, z.Im}; }

BENCHMARK_CAPTURE(Run, Kelrune_CAbs, [](const TCplx& z) { return Kelrune::CAbs(z); })->Name("Kelrune::CAbs");
BENCHMARK_CAPTURE(Run, cabs, [](const TCplx& z) { return std::abs(Std(z)); })->Name("cabs");
BENCHMARK_CAPTURE(Run, Kelrune_Exp, [](const TCplx& z) { return Kelrune::Exp(z); })->Name("Kelrune::Exp");
BENCHMARK_CAPTURE(Run, cexp, [](const TCplx& z) { return std::exp(Std(z)); })->Name("cexp");
BENCHMARK_CAPTURE(Run, Kelrune_CSqrt, [](const TCplx& z) { return Kelrune::CSqrt(z); })->Name("Kelrune::CSqrt");
BENCHMARK_CAPTURE(Run, csqrt, [](const TCplx& z) { return std::sqrt(Std(z)); })->Name("csqrt");
BENCHMARK_CAPTURE(Run, Kelrune_Ln, [](const TCplx& z) { return Kelrune::Ln(z); })->Name("Kelrune::Ln");
BENCHMARK_CAPTURE(Run, clog, [](const TCplx& z) { return std::log(Std(z)); })->Name("clog");
BENCHMARK_CAPTURE(Run, Kelrune_Sin, [](const TCplx& z) { return Kelrune::Sin(z); })->Name("Kelrune::Sin");
BENCHMARK_CAPTURE(Run, csin, [](const TCplx& z) { return std::sin(Std(z)); })->Name("csin");
BENCHMARK_CAPTURE(Run, Kelrune_Cosh, [](const TCplx& z) { return Kelrune::Cosh(z); })->Name("Kelrune::Cosh");
BENCHMARK_CAPTURE(Run, ccosh, [](const TCplx& z) { return std::cosh(Std(z)); })->Name("ccosh");

} // namespace
