// Signal-layer transforms beside the direct FFTW plan doing the same work:
// the goal is to stay within 10% of it. (The element kernels are timed in
// elements.cpp.)
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "kelrune/core/math/Zezaz.h"
#include "kelrune/native/fftw/FftwPlanner.h"
#include "kelrune/native/signal/NspFftPlans.h"

namespace {

using Kelrune::TDCplx;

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

// ---- Repeated transforms of one size beside FFTW's measured plans ----------
// The layer starts a size on an estimate-level plan and makes its measured
// plan in the background once the size is used repeatedly: after that (the
// wait below) the goal is within 10% of FFTW_MEASURE. The first call's time,
// which must stay an estimate-level planning, is the counter first_call_ms.
double MillisecondsOf(void (*call)(int, void*), int order, void* data) {
    const auto start = std::chrono::steady_clock::now();
    call(order, data);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void ComplexForward(int order, void* data) { Kelrune::nspzFft(static_cast<TDCplx*>(data), order, Kelrune::NSP_Forw); }

struct RealBuffers {
    std::vector<double> x;
    std::vector<TDCplx> y;
};
void RealForward(int order, void* data) {
    auto* b = static_cast<RealBuffers*>(data);
    Kelrune::nspdRealFftNip(b->x.data(), b->y.data(), order, Kelrune::NSP_Forw);
}

void Repeated(benchmark::State& state, void (*call)(int, void*), void* data) {
    const int order = int(state.range(0));
    const double first = MillisecondsOf(call, order, data);
    for (int k = 0; k < 8; ++k)
        call(order, data);
    Kelrune::Native::Signal::WaitForFftPlanner();
    for (auto _ : state) {
        call(order, data);
        benchmark::ClobberMemory();
    }
    state.counters["first_call_ms"] = first;
    state.SetItemsProcessed(state.iterations() * (int64_t(1) << order));
}

void FftLayerRepeated(benchmark::State& state) {
    std::vector<TDCplx> x(size_t(1) << state.range(0), TDCplx{1, 0.5});
    Repeated(state, ComplexForward, x.data());
}

void RealFftLayerRepeated(benchmark::State& state) {
    const size_t n = size_t(1) << state.range(0);
    RealBuffers b{std::vector<double>(n, 0.25), std::vector<TDCplx>(n / 2 + 1)};
    Repeated(state, RealForward, &b);
}

// FFTW's planner is shared with the layer's background planner: its lock.
template <class Plan>
void MeasuredPeer(benchmark::State& state, Plan makePlan) {
    fftw_plan plan;
    {
        std::lock_guard planning(Kelrune::Native::FftwPlannerLock());
        plan = makePlan();
    }
    for (auto _ : state) {
        fftw_execute(plan);
        benchmark::ClobberMemory();
    }
    std::lock_guard planning(Kelrune::Native::FftwPlannerLock());
    fftw_destroy_plan(plan);
    state.SetItemsProcessed(state.iterations() * (int64_t(1) << state.range(0)));
}

void FftwMeasured(benchmark::State& state) {
    const int n = 1 << state.range(0);
    auto* data = fftw_alloc_complex(n);
    MeasuredPeer(state, [&] {
        fftw_plan p = fftw_plan_dft_1d(n, data, data, FFTW_FORWARD, FFTW_MEASURE);
        for (int i = 0; i < n; ++i)
            data[i][0] = 1.0, data[i][1] = 0.5;
        return p;
    });
    fftw_free(data);
}

void RealFftwMeasured(benchmark::State& state) {
    const int n = 1 << state.range(0);
    double* x = fftw_alloc_real(n);
    fftw_complex* y = fftw_alloc_complex(n / 2 + 1);
    MeasuredPeer(state, [&] {
        fftw_plan p = fftw_plan_dft_r2c_1d(n, x, y, FFTW_MEASURE);
        for (int i = 0; i < n; ++i)
            x[i] = 0.25;
        return p;
    });
    fftw_free(y);
    fftw_free(x);
}

// ---- A new size's first call while a large size is measured ---------------
// The measured plan of a size used repeatedly is made by a helper process,
// apart from this process's FFTW planner, which makes the estimate plans of
// new sizes meanwhile. Each first call below (a size not planned before)
// should cost an estimate plan and one transform, not wait for the
// measurement of 2^21 points (12 to 25 s on these machines) under way.
//
// On an 8-core machine at load average 45 (other builds): 2.4 ms per first
// call (sizes 3001 to 3200, primes among them). Before, when the measurement
// held the planner, the first new size waited for the rest of it: 7.4 s at
// that load, 12 to 22 s seen elsewhere.
void NewSizeWhileMeasuring(benchmark::State& state) {
    using namespace Kelrune::Native::Signal;
    const FftPlanning planning = CurrentFftPlanning();
    SetFftPlanning(FftPlanning::Background);
    // Out of place, a key no other benchmark (nor saved wisdom) is likely to know.
    const int large = 1 << 21;
    std::vector<TDCplx> in(large, TDCplx{1, 0.5}), out(large);
    for (int k = 0; k < 4; ++k) // enough uses to queue its measurement
        ExecuteComplex(TransformKind::Forward, large, in.data(), out.data());
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the measurement starts
    int n = 3000;
    for (auto _ : state) {
        ExecuteComplex(TransformKind::Forward, ++n, in.data(), out.data());
        benchmark::ClobberMemory();
    }
    CancelFftPlanner();
    SetFftPlanning(planning);
}

BENCHMARK(NewSizeWhileMeasuring)
    ->Name("first call of a new size while 2^21 is measured")
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(FftLayerRepeated)->Name("nspzFft repeated")->Arg(16)->Arg(20);
BENCHMARK(FftwMeasured)->Name("FFTW_MEASURE complex")->Arg(16)->Arg(20);
BENCHMARK(RealFftLayerRepeated)->Name("nspdRealFftNip repeated")->Arg(16)->Arg(20);
BENCHMARK(RealFftwMeasured)->Name("FFTW_MEASURE real")->Arg(16)->Arg(20);

BENCHMARK(FftLayer)->Name("nspzFft")->Arg(10)->Arg(20);
BENCHMARK(FftDirect)->Name("FFTW plan execute")->Arg(10)->Arg(20);

} // namespace
