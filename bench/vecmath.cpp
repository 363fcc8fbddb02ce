// The vector mathematics beside a plain <cmath> loop over the same data, in
// nanoseconds per element (the goal: exp, ln and sin at least 3x faster than
// the loop at both sizes on an AVX2 machine). vd* runs on the widest
// instruction set the processor has; vd*_avx on the 4-lane AVX/AVX2 kernels
// that processors without AVX-512 take. vd*_rura calls the same kernels
// through Rura's routine variables, as the vector code does: the goal is a
// call overhead below 5% of the kernel time at 1000 elements.
#include <benchmark/benchmark.h>

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/native/mathext/VectorMath.h"
#include "kelrune/native/simd/VectorLevel.h"

// SLEEF's kernels over arrays (bench/peers/SleefAvx512.cpp, compiled for AVX-512F).
void SleefLogAvx512(int32_t n, const double* a, double* y);
void SleefSinAvx512(int32_t n, const double* a, double* y);
void SleefExpAvx512(int32_t n, const double* a, double* y);

namespace {

// numpy asks the kernel for huge pages for every array of 4 MiB or more
// (madvise before the first touch), which alone makes streaming 10^7
// elements through a kernel about a third faster on this machine; the
// arrays here are advised the same way, so the peers' figures compare
// kernels, not page sizes.
template <class T>
struct HugePageAdvised {
    using value_type = T;
    HugePageAdvised() = default;
    template <class U>
    explicit HugePageAdvised(const HugePageAdvised<U>&) {}
    T* allocate(size_t n) {
        constexpr uintptr_t Page = 4096;
        const size_t bytes = n * sizeof(T);
        void* p = ::operator new(bytes);
        if (bytes >= (size_t{4} << 20)) {
            const uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + Page - 1) & ~(Page - 1);
            const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(Page - 1);
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
        }
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t) { ::operator delete(p); }
    template <class U>
    bool operator==(const HugePageAdvised<U>&) const {
        return true;
    }
};
using Doubles = std::vector<double, HugePageAdvised<double>>;

Doubles Arguments(int64_t n, double Low, double High) {
    Doubles x(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i)
        x[static_cast<size_t>(i)] = Low + (High - Low) * static_cast<double>((i * 7919) % n) / static_cast<double>(n);
    return x;
}

void ReportPerElement(benchmark::State& state, int64_t n) {
    state.counters["ns/element"] = benchmark::Counter(static_cast<double>(state.iterations() * n),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * n);
}

// Vector is a native function or a routine variable. On Level, or skipped
// where the processor lacks it; the widest level again afterwards.
template <auto& Vector>
void VectorKernel(benchmark::State& state, double Low, double High,
                  Kelrune::Native::VectorLevel Level = Kelrune::Native::WidestVectorLevel()) {
    using Kelrune::Native::UseVectorLevel;
    if (UseVectorLevel(Level) != Level) {
        UseVectorLevel(Kelrune::Native::WidestVectorLevel());
        state.SkipWithError("the processor lacks this instruction set");
        return;
    }
    const int64_t n = state.range(0);
    const auto x = Arguments(n, Low, High);
    Doubles y(x.size());
    for (auto _ : state) {
        Vector(static_cast<int32_t>(n), x.data(), y.data());
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    UseVectorLevel(Kelrune::Native::WidestVectorLevel());
    ReportPerElement(state, n);
}

template <double (*Scalar)(double)>
void CmathLoop(benchmark::State& state, double Low, double High) {
    const int64_t n = state.range(0);
    const auto x = Arguments(n, Low, High);
    Doubles y(x.size());
    for (auto _ : state) {
        for (size_t i = 0; i < x.size(); ++i)
            y[i] = Scalar(x[i]);
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    ReportPerElement(state, n);
}

template <class Kernel>
void PowerOfArrays(benchmark::State& state, Kernel Power) {
    const int64_t n = state.range(0);
    const auto x = Arguments(n, 0.01, 100.0);
    const auto e = Arguments(n, -3.0, 3.0);
    Doubles y(x.size());
    for (auto _ : state) {
        Power(static_cast<int32_t>(n), x.data(), e.data(), y.data());
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    ReportPerElement(state, n);
}

void VectorPow(benchmark::State& state) { PowerOfArrays(state, Kelrune::Native::vdPow); }

void CmathPow(benchmark::State& state) {
    PowerOfArrays(state, [](int32_t n, const double* x, const double* e, double* y) {
        for (int32_t i = 0; i < n; ++i)
            y[i] = std::pow(x[i], e[i]);
    });
}

double Exp(double x) { return std::exp(x); }
double Log(double x) { return std::log(x); }
double Sin(double x) { return std::sin(x); }
double Sqrt(double x) { return std::sqrt(x); }

using Kelrune::Native::vdExp;
using Kelrune::Native::vdLn;
using Kelrune::Native::vdSin;
using Kelrune::Native::vdSqrt;

void Bm_vdExp(benchmark::State& s) { VectorKernel<vdExp>(s, -700.0, 700.0); }
constexpr auto OnAvx2 = Kelrune::Native::VectorLevel::Avx2;
void Bm_vdExp_avx(benchmark::State& s) { VectorKernel<vdExp>(s, -700.0, 700.0, OnAvx2); }
void Bm_vdLn_avx(benchmark::State& s) { VectorKernel<vdLn>(s, 1e-300, 1e300, OnAvx2); }
void Bm_vdSin_avx(benchmark::State& s) { VectorKernel<vdSin>(s, -100.0, 100.0, OnAvx2); }
void Bm_vdexp_rura(benchmark::State& s) { VectorKernel<Kelrune::vdexp>(s, -700.0, 700.0); }
void Bm_vdln_rura(benchmark::State& s) { VectorKernel<Kelrune::vdln>(s, 1e-300, 1e300); }
void Bm_vdsin_rura(benchmark::State& s) { VectorKernel<Kelrune::vdsin>(s, -100.0, 100.0); }
void Bm_std_exp(benchmark::State& s) { CmathLoop<Exp>(s, -700.0, 700.0); }
void Bm_vdLn(benchmark::State& s) { VectorKernel<vdLn>(s, 1e-300, 1e300); }
void Bm_std_log(benchmark::State& s) { CmathLoop<Log>(s, 1e-300, 1e300); }
void Bm_vdSin(benchmark::State& s) { VectorKernel<vdSin>(s, -100.0, 100.0); }
void Bm_std_sin(benchmark::State& s) { CmathLoop<Sin>(s, -100.0, 100.0); }
void Bm_vdSqrt(benchmark::State& s) { VectorKernel<vdSqrt>(s, 0.0, 1e10); }
void Bm_std_sqrt(benchmark::State& s) { CmathLoop<Sqrt>(s, 0.0, 1e10); }

#define KELRUNE_SIZES ->Arg(1000)->Arg(1000000)
// 8 elements as well, where the cost of the call itself shows.
#define KELRUNE_CALL_SIZES ->Arg(8)->Arg(1000)->Arg(1000000)
BENCHMARK(Bm_vdExp)->Name("vdExp") KELRUNE_CALL_SIZES;
BENCHMARK(Bm_vdexp_rura)->Name("vdexp_rura") KELRUNE_CALL_SIZES;
BENCHMARK(Bm_vdExp_avx)->Name("vdExp_avx") KELRUNE_SIZES;
BENCHMARK(Bm_std_exp)->Name("std_exp") KELRUNE_SIZES;
BENCHMARK(Bm_vdLn)->Name("vdLn") KELRUNE_CALL_SIZES;
BENCHMARK(Bm_vdln_rura)->Name("vdln_rura") KELRUNE_CALL_SIZES;
BENCHMARK(Bm_vdLn_avx)->Name("vdLn_avx") KELRUNE_SIZES;
BENCHMARK(Bm_std_log)->Name("std_log") KELRUNE_SIZES;
BENCHMARK(Bm_vdSin)->Name("vdSin") KELRUNE_CALL_SIZES;
BENCHMARK(Bm_vdsin_rura)->Name("vdsin_rura") KELRUNE_CALL_SIZES;
BENCHMARK(Bm_vdSin_avx)->Name("vdSin_avx") KELRUNE_SIZES;
BENCHMARK(Bm_std_sin)->Name("std_sin") KELRUNE_SIZES;
BENCHMARK(Bm_vdSqrt)->Name("vdSqrt") KELRUNE_SIZES;
BENCHMARK(Bm_std_sqrt)->Name("std_sqrt") KELRUNE_SIZES;
BENCHMARK(VectorPow)->Name("vdPow") KELRUNE_SIZES;

// ---- Beside SLEEF and numpy ---------------------------------------------------------------
// The logarithm and sine beside SLEEF's 8-lane u10 kernels called directly
// (same process), and numpy's figures measured on this machine in the same
// window (numpy 1.24 with its AVX-512 SVML kernels, np.log / np.sin / np.power
// into a preallocated out=, the arguments below made the same way, best of 7,
// ns per element, load average about 1 on 8 cores; x**2.5 from an earlier
// run on [0.001, 100] at load average 20):
//   np.log [1e-300, 1e300]  10^3 0.98   10^5 0.73   10^7 1.25
//   np.log [0.001, 100]     10^3 0.97   10^5 0.73   10^7 1.21
//   np.sin [-100, 100]      10^3 0.93   10^5 0.69   10^7 1.16
//   x**2.5                  10^3 2.95   10^5 2.02   10^7 3.81
// Ours and SLEEF's in that window: vdLn 0.70 / 0.72 / 0.87, SLEEF log
// 1.24 / 1.25 / 2.35; SLEEF sin 2.42 / 2.42 / 2.79.
// The goals: vdLn within 10% of the faster of SLEEF and numpy, vdSin within
// 10% of numpy, TVec.Power within 10% of numpy, all at 1 ulp.
// The sine's table kernel (pi/16 steps, about 28 floating-point operations
// a vector) against the quarter-period one before it (a sine and a cosine
// polynomial per lane, about 45), in a later window, load average 2 to 4,
// everything pinned to one core, ranges over three runs:
//   np.sin                  10^3 1.02-1.03  10^5 0.73-0.78  10^7 1.20-1.32
//   vdSin                   10^3 0.76-0.77  10^5 0.78-0.81  10^7 0.93-0.94
//   vdSin before            10^3 1.13-1.17  10^5 1.13-1.18  10^7 1.30-1.34
//   Sleef_sind8_u10avx512f  10^3 2.43-2.48  10^5 2.46-2.66  10^7 2.78-3.00
//   vdSin_avx (AVX2)        10^3 1.65-1.66  10^6 1.71-1.72 (before: 1.78-1.83,
//                           1.84-1.86; its four table lookups are gathers)
// so vdSin is faster than numpy at 10^3 and 10^7 and within 1.03x to 1.07x
// of it at 10^5.
// The exponential and the power with one exponent (bench/vecmath_numpy.py
// for numpy; everything pinned to one core, best of 5 or 7, load average
// about 40 on 8 cores from other builds, so read the ratios):
//   np.exp [-700, 700]      10^3 0.97   10^5 0.82   10^7 0.89
//   Sleef_expd8_u10avx512f  10^3 0.62   10^5 0.63   10^7 0.69
//   vdExp                   10^3 0.35   10^5 0.36   10^7 0.54
//   vdExp before            10^3 1.16   10^5 1.18   10^7 1.20
//   x**1.7 [0.01, 100]      10^3 3.60   10^5 2.02   10^7 1.91
//   TVec.Power(X, 1.7)      10^3 1.11   10^5 1.11   10^7 1.15
//   TVec.Power before       10^3 5.84   10^5 5.98   10^7 87
// (vdExp before: SLEEF's kernel and a second pass over every result for
// the overflow edge; TVec.Power before: a whole exponent vector, a copy of
// the base and that second pass, two 80 MB temporaries at 10^7.)
// The goals: vdExp within 1.05x of the faster of SLEEF and numpy,
// TVec.Power within 1.1x of numpy, both within 1 ulp.
constexpr auto& SleefLog = SleefLogAvx512;
constexpr auto& SleefSin = SleefSinAvx512;
constexpr auto& SleefExp = SleefExpAvx512;

bool HasAvx512() { return Kelrune::Native::WidestVectorLevel() == Kelrune::Native::VectorLevel::Avx512; }

void Bm_sleef_log(benchmark::State& s) {
    if (!HasAvx512())
        return s.SkipWithError("no AVX-512");
    VectorKernel<SleefLog>(s, 1e-300, 1e300);
}
void Bm_sleef_sin(benchmark::State& s) {
    if (!HasAvx512())
        return s.SkipWithError("no AVX-512");
    VectorKernel<SleefSin>(s, -100.0, 100.0);
}
void Bm_sleef_exp(benchmark::State& s) {
    if (!HasAvx512())
        return s.SkipWithError("no AVX-512");
    VectorKernel<SleefExp>(s, -700.0, 700.0);
}

void Bm_TVecPower(benchmark::State& state) {
    const int64_t n = state.range(0);
    const auto x = Arguments(n, 0.01, 100.0);
    Kelrune::TVec X, Y;
    X.Size(static_cast<int32_t>(n), false);
    std::copy(x.begin(), x.end(), X.ValuesPtr());
    // The target's pages touched once beforehand, as numpy's out= is.
    Y.Power(X, 1.7);
    for (auto _ : state) {
        Y.Power(X, 1.7);
        benchmark::DoNotOptimize(Y.ValuesPtr());
    }
    ReportPerElement(state, n);
}

#define KELRUNE_PEER_SIZES ->Arg(1000)->Arg(100000)->Arg(10000000)
BENCHMARK(Bm_vdLn)->Name("vdLn vs peers") KELRUNE_PEER_SIZES;
BENCHMARK(Bm_sleef_log)->Name("Sleef_logd8_u10avx512f") KELRUNE_PEER_SIZES;
BENCHMARK(Bm_vdSin)->Name("vdSin vs peers") KELRUNE_PEER_SIZES;
BENCHMARK(Bm_sleef_sin)->Name("Sleef_sind8_u10avx512f") KELRUNE_PEER_SIZES;
BENCHMARK(Bm_vdExp)->Name("vdExp vs peers") KELRUNE_PEER_SIZES;
BENCHMARK(Bm_sleef_exp)->Name("Sleef_expd8_u10avx512f") KELRUNE_PEER_SIZES;
BENCHMARK(Bm_TVecPower)->Name("TVec.Power(X, 1.7)") KELRUNE_PEER_SIZES;
BENCHMARK(CmathPow)->Name("std_pow") KELRUNE_SIZES;

} // namespace
