// Complex vector exponentials, logarithms and tangents built from vector calls
// on the split parts, beside a plain std::complex loop over the same data, in
// nanoseconds per element (the goal: the vector forms no slower than the
// loop from 1000 elements on), the real Exp and Power, and the complex
// powers and cube root (figures below).
//
// numpy 1.x on this machine, 100000 elements, the same data (ns/element):
// complex exp 52, complex log 72, complex tan 110; real exp (-700..700) 2.5,
// real power (x^2.7) 10.6.
#include <benchmark/benchmark.h>

#include <complex>
#include <cstdint>
#include <vector>

#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/native/simd/VectorLevel.h"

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

// ---- Complex powers -------------------------------------------------------------
// z^w for the data of Fill with one complex exponent, one real exponent,
// one exponent per element (PowerVec) and the cube root, on the widest
// level, on AVX2 and, as "scalar", on the level without the vector kernel,
// where every element goes through the scalar routine as all of them did
// before. numpy's z**w
// (bench/explog_numpy.py, the same data, into out=, best of 7) and ours,
// ns per element, everything pinned to one core of an AVX-512 machine,
// medians of 5 repetitions, load average about 30 on 8 cores from other
// builds (read the ratios):
//                                   10^3    10^5
//   numpy z**(2.5-1.5j)             111     59
//   numpy z**1.7                    103     55
//   numpy z**w, w per element       121     58
//   numpy z**(1/3)                  108     54
//   std::pow loop, z^(2.5-1.5i)     102     56
//   Power(Z, 2.5-1.5i)              9.2     9.1   (AVX2 18.0, 18.7)
//   Power(Z, 1.7)                   9.2     9.6   (AVX2 18.4, 18.6)
//   PowerVec(Z, W)                  9.8     10.0  (AVX2 18.9, 19.4)
//   Cbrt(Z)                         9.5     9.7   (AVX2 19.4, 18.3)
//   before (the scalar routine):    Power 295 / 357, Power(Z, 1.7) 392 / 203,
//                                   PowerVec 309 / 410, Cbrt 230 / 213
// The goal: within 20 ns per element at 2 ulp of |z^w| (the kernel's bound
// is 1.4 ulp).
using Kelrune::TCplx;

constexpr TCplx PowerExponent{2.5, -1.5};

// The exponents of PowerVec: |Re|, |Im| up to 4.
void FillExponents(TVec& V, int32_t n) {
    V.Size(n, true);
    for (int32_t i = 0; i < n; ++i)
        V.CValues()[i] = TCplx{-4.0 + 0.008 * (i % 1000), 3.0 - 0.006 * (i % 1000)};
}

// Call(Dst, Src, Exponents) on Level (or the widest the processor has
// below it); on Sse2 the complex powers go element by element through the
// scalar routine.
template <class F>
void ComplexPowerForm(benchmark::State& state, F Call, Kelrune::Native::VectorLevel Level) {
    const auto n = static_cast<int32_t>(state.range(0));
    TVec Src, Exponents, Dst;
    Fill(Src, n);
    FillExponents(Exponents, n);
    Kelrune::Native::UseVectorLevel(Level);
    for (auto _ : state) {
        Call(Dst, Src, Exponents);
        benchmark::DoNotOptimize(Dst.ValuesPtr());
    }
    Kelrune::Native::UseVectorLevel(Kelrune::Native::WidestVectorLevel());
    ReportPerElement(state, n);
}

void PowerOfComplex(TVec& Dst, const TVec& Src, const TVec&) { Dst.Power(Src, PowerExponent); }
void PowerOfReal(TVec& Dst, const TVec& Src, const TVec&) { Dst.Power(Src, 1.7); }
void PowerOfVec(TVec& Dst, const TVec& Src, const TVec& Exponents) { Dst.PowerVec(Src, Exponents); }
void CubeRoot(TVec& Dst, const TVec& Src, const TVec&) { Dst.Cbrt(Src); }

void ComplexPowerLoop(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    TVec Src;
    Fill(Src, n);
    std::vector<std::complex<double>> X(n), Y(n);
    for (int32_t i = 0; i < n; ++i)
        X[i] = {Src.CValues()[i].Re, Src.CValues()[i].Im};
    const std::complex<double> W{PowerExponent.Re, PowerExponent.Im};
    for (auto _ : state) {
        for (int32_t i = 0; i < n; ++i)
            Y[i] = std::pow(X[i], W);
        benchmark::DoNotOptimize(Y.data());
    }
    ReportPerElement(state, n);
}

using Kelrune::Native::VectorLevel;
#define KELRUNE_POWER_FORM(Name, Call)                                                                         \
    BENCHMARK_CAPTURE(ComplexPowerForm, Name, Call, VectorLevel::Avx512)->Arg(1000)->Arg(100000);              \
    BENCHMARK_CAPTURE(ComplexPowerForm, Name##_avx2, Call, VectorLevel::Avx2)->Arg(1000)->Arg(100000);         \
    BENCHMARK_CAPTURE(ComplexPowerForm, Name##_scalar, Call, VectorLevel::Sse2)->Arg(1000)->Arg(100000);
KELRUNE_POWER_FORM(Power_complex, PowerOfComplex)
KELRUNE_POWER_FORM(Power_real, PowerOfReal)
KELRUNE_POWER_FORM(PowerVec, PowerOfVec)
KELRUNE_POWER_FORM(Cbrt, CubeRoot)
BENCHMARK(ComplexPowerLoop)->Arg(1000)->Arg(100000);

BENCHMARK(RealExp)->Arg(1000)->Arg(100000);
BENCHMARK(RealPower)->Arg(1000)->Arg(100000);
BENCHMARK(VectorForm<&TVec::Exp>)->Arg(1000)->Arg(100000);
BENCHMARK(ComplexLoop<StdExp>)->Arg(1000)->Arg(100000);
BENCHMARK(VectorForm<&TVec::Ln>)->Arg(1000)->Arg(100000);
BENCHMARK(ComplexLoop<StdLog>)->Arg(1000)->Arg(100000);
BENCHMARK(VectorForm<&TVec::Tan>)->Arg(1000)->Arg(100000);
BENCHMARK(ComplexLoop<StdTan>)->Arg(1000)->Arg(100000);

} // namespace
