// Signal-layer kernels beside the plain loop or the direct FFTW plan doing the
// same work: the goal is to stay within 10% of them.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <vector>

#include "core/math/Zezaz.h"

namespace {

using Kelrune::TDCplx;

void Add3Layer(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<double> a(n, 1.5), b(n, 2.5), d(n);
    for (auto _ : state) {
        Kelrune::nspdbAdd3(a.data(), b.data(), d.data(), n);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(n) * 24);
}

void Add3Loop(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<double> a(n, 1.5), b(n, 2.5), d(n);
    for (auto _ : state) {
        const double* __restrict pa = a.data();
        const double* __restrict pb = b.data();
        double* __restrict pd = d.data();
        for (int i = 0; i < n; ++i)
            pd[i] = pa[i] + pb[i];
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(n) * 24);
}

void Mpy3Layer(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<TDCplx> a(n, TDCplx{1.5, 0.5}), b(n, TDCplx{2.5, -1}), d(n);
    for (auto _ : state) {
        Kelrune::nspzbMpy3(a.data(), b.data(), d.data(), n);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(n) * 48);
}

void Mpy3Loop(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<TDCplx> a(n, TDCplx{1.5, 0.5}), b(n, TDCplx{2.5, -1}), d(n);
    for (auto _ : state) {
        const double* __restrict pa = &a[0].Re;
        const double* __restrict pb = &b[0].Re;
        double* __restrict pd = &d[0].Re;
        for (int i = 0; i < n; ++i) {
            const double ar = pa[2 * i], ai = pa[2 * i + 1], br = pb[2 * i], bi = pb[2 * i + 1];
            pd[2 * i] = ar * br - ai * bi;
            pd[2 * i + 1] = ar * bi + ai * br;
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(n) * 48);
}

void FftLayer(benchmark::State& state) {
    const int order = int(state.range(0)), n = 1 << order;
    std::vector<TDCplx> x(n, TDCplx{1, 0.5});
    Kelrune::nspzFft(x.data(), order, Kelrune::NSP_Forw); // plan made outside the timing
    for (auto _ : state) {
        Kelrune::nspzFft(x.data(), order, Kelrune::NSP_Forw);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void FftDirect(benchmark::State& state) {
    const int order = int(state.range(0)), n = 1 << order;
    std::vector<TDCplx> x(n, TDCplx{1, 0.5});
    auto* data = reinterpret_cast<fftw_complex*>(x.data());
    fftw_plan plan = fftw_plan_dft_1d(n, data, data, FFTW_FORWARD, FFTW_ESTIMATE);
    for (auto _ : state) {
        fftw_execute_dft(plan, data, data);
        benchmark::ClobberMemory();
    }
    fftw_destroy_plan(plan);
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(Add3Layer)->Name("nspdbAdd3")->Arg(1000)->Arg(100000)->Arg(10000000);
BENCHMARK(Add3Loop)->Name("plain add loop")->Arg(1000)->Arg(100000)->Arg(10000000);
BENCHMARK(Mpy3Layer)->Name("nspzbMpy3")->Arg(1000)->Arg(100000)->Arg(10000000);
BENCHMARK(Mpy3Loop)->Name("plain complex product loop")->Arg(1000)->Arg(100000)->Arg(10000000);
BENCHMARK(FftLayer)->Name("nspzFft")->Arg(10)->Arg(20);
BENCHMARK(FftDirect)->Name("FFTW plan execute")->Arg(10)->Arg(20);

} // namespace
