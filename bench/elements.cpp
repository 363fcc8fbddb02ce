// The signal layer's element kernels (real sums and products, complex
// products) beside a plain loop compiled for this very processor
// (-march=native, so AVX-512 where it exists) and beside Eigen's array
// expressions, at 10^3 (in cache), 10^5 and 10^7 elements. The goal: the
// layer within 10% of the better peer.
#include <benchmark/benchmark.h>

#include <complex>
#include <vector>

#ifdef KELRUNE_BENCH_EIGEN
#include <Eigen/Core>
#endif

#include "kelrune/core/math/Zezaz.h"

namespace {

using Kelrune::TDCplx;

// Applied to every registration below, so each kernel runs at the same three lengths.
void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(100000)->Arg(10000000); }

// Inputs and output are allocated before the loop, so only op is timed; ClobberMemory keeps its
// stores from being dropped.
template <class F>
void RealBinary(benchmark::State& state, F op) {
    const int n = int(state.range(0));
    std::vector<double> a(n, 1.5), b(n, 2.5), d(n);
    for (auto _ : state) {
        op(a.data(), b.data(), d.data(), n);
        benchmark::ClobberMemory();
    }
    // 24 bytes per element: two 8-byte reads and one 8-byte write, so n = 1000 counts 24000 bytes
    // per iteration.
    state.SetBytesProcessed(state.iterations() * int64_t(n) * 24);
}

template <class F>
void CplxBinary(benchmark::State& state, F op) {
    const int n = int(state.range(0));
    std::vector<TDCplx> a(n, TDCplx{1.5, 0.5}), b(n, TDCplx{2.5, -1}), d(n);
    for (auto _ : state) {
        op(a.data(), b.data(), d.data(), n);
        benchmark::ClobberMemory();
    }
    // 48 bytes per element counts 16 bytes for each of the two complex inputs and the output.
    state.SetBytesProcessed(state.iterations() * int64_t(n) * 48);
}

void LayerAdd(benchmark::State& s) { RealBinary(s, Kelrune::nspdbAdd3); }
void LayerMul(benchmark::State& s) { RealBinary(s, Kelrune::nspdbMpy3); }
void LayerCplxMul(benchmark::State& s) { CplxBinary(s, Kelrune::nspzbMpy3); }

void NativeAdd(benchmark::State& s) {
    // __restrict tells the compiler the three arrays never overlap, so it can vectorize without
    // alias checks.
    RealBinary(s, [](const double* __restrict a, const double* __restrict b, double* __restrict d, int n) {
        for (int i = 0; i < n; ++i)
            d[i] = a[i] + b[i];
    });
}
void NativeMul(benchmark::State& s) {
    RealBinary(s, [](const double* __restrict a, const double* __restrict b, double* __restrict d, int n) {
        for (int i = 0; i < n; ++i)
            d[i] = a[i] * b[i];
    });
}
// Products and sums rounded separately, as the library computes them (the
// whole build has -ffp-contract=off).
void NativeCplxMul(benchmark::State& s) {
    // Walks the arrays as interleaved doubles starting at Re; with the fill values a = 1.5+0.5i
    // and b = 2.5-1i each element becomes 3.75+0.5 = 4.25 real and -1.5+1.25 = -0.25 imaginary.
    CplxBinary(s, [](const TDCplx* a, const TDCplx* b, TDCplx* d, int n) {
        const double* __restrict pa = &a[0].Re;
        const double* __restrict pb = &b[0].Re;
        double* __restrict pd = &d[0].Re;
        for (int i = 0; i < n; ++i) {
            const double ar = pa[2 * i], ai = pa[2 * i + 1], br = pb[2 * i], bi = pb[2 * i + 1];
            pd[2 * i] = ar * br - ai * bi;
            pd[2 * i + 1] = ar * bi + ai * br;
        }
    });
}

// Each layer kernel is registered beside its native loop under a readable Name.
BENCHMARK(LayerAdd)->Name("nspdbAdd3")->Apply(Sizes);
BENCHMARK(NativeAdd)->Name("native add loop")->Apply(Sizes);
BENCHMARK(LayerMul)->Name("nspdbMpy3")->Apply(Sizes);
BENCHMARK(NativeMul)->Name("native product loop")->Apply(Sizes);
BENCHMARK(LayerCplxMul)->Name("nspzbMpy3")->Apply(Sizes);
BENCHMARK(NativeCplxMul)->Name("native complex product loop")->Apply(Sizes);

#ifdef KELRUNE_BENCH_EIGEN
using RealMap = Eigen::Map<Eigen::ArrayXd>;
using ConstRealMap = Eigen::Map<const Eigen::ArrayXd>;
using CplxMap = Eigen::Map<Eigen::ArrayXcd>;
using ConstCplxMap = Eigen::Map<const Eigen::ArrayXcd>;

void EigenAdd(benchmark::State& s) {
    RealBinary(s, [](const double* a, const double* b, double* d, int n) {
        // Eigen::Map wraps the existing buffers without copying, so Eigen writes straight into d.
        RealMap(d, n) = ConstRealMap(a, n) + ConstRealMap(b, n);
    });
}
void EigenMul(benchmark::State& s) {
    RealBinary(s, [](const double* a, const double* b, double* d, int n) {
        RealMap(d, n) = ConstRealMap(a, n) * ConstRealMap(b, n);
    });
}
void EigenCplxMul(benchmark::State& s) {
    CplxBinary(s, [](const TDCplx* a, const TDCplx* b, TDCplx* d, int n) {
        // The casts treat TDCplx as laid out like std::complex<double>, a real part followed by an
        // imaginary part.
        CplxMap(reinterpret_cast<std::complex<double>*>(d), n) =
            ConstCplxMap(reinterpret_cast<const std::complex<double>*>(a), n) *
            ConstCplxMap(reinterpret_cast<const std::complex<double>*>(b), n);
    });
}
BENCHMARK(EigenAdd)->Name("Eigen add")->Apply(Sizes);
BENCHMARK(EigenMul)->Name("Eigen product")->Apply(Sizes);
BENCHMARK(EigenCplxMul)->Name("Eigen complex product")->Apply(Sizes);
#endif

} // namespace
