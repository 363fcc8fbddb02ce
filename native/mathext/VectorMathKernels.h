#pragma once
// The kernels of the vector mathematics for one instruction set each, as
// tables of functions. Each wide table lives in its own file compiled for its
// instruction set; use a table only when the processor has that set
// (VectorMath.cpp checks). Only plain declarations and macros here, so the
// files compiled for AVX or AVX-512 share no inline code with the rest.
#include <cstdint>

#include "kelrune/native/mathext/VectorMath.h" // plain declarations: CplxPowerSpecial

// The functions taken from SLEEF's u10 kernels, as X(SLEEF's name, ours).
#define KELRUNE_SLEEF_UNARY_KERNELS(X)                                                                     \
    X(cbrt, Cbrt)                                                                                          \
    X(exp, Exp) X(log, Ln) X(log10, Log10) X(sin, Sin) X(cos, Cos) X(tan, Tan) X(sinh, Sinh) X(cosh, Cosh) \
        X(tanh, Tanh) X(acos, Acos) X(asin, Asin) X(atan, Atan)
#define KELRUNE_SLEEF_BINARY_KERNELS(X) X(atan2, Atan2) X(pow, Pow)

// In a file of kernels for one instruction set, which first defines
// KELRUNE_SLEEF(name) as the name of SLEEF's variant of the function (e.g.
// Sleef_##name##d4_u10) and SleefVector as its vector type: declares those
// variants, and builds the table from templates Map<F> and Map2<F> running a
// SLEEF function over an array, a kernel SqrtKernel and a function SinCos.
#define KELRUNE_DECLARE_SLEEF_UNARY(Sleef, Name) SleefVector KELRUNE_SLEEF(Sleef)(SleefVector);
#define KELRUNE_DECLARE_SLEEF_BINARY(Sleef, Name) SleefVector KELRUNE_SLEEF(Sleef)(SleefVector, SleefVector);
#define KELRUNE_DECLARE_SLEEF_KERNELS                        \
    KELRUNE_SLEEF_UNARY_KERNELS(KELRUNE_DECLARE_SLEEF_UNARY) \
    KELRUNE_SLEEF_BINARY_KERNELS(KELRUNE_DECLARE_SLEEF_BINARY)
#define KELRUNE_UNARY_ENTRY(Sleef, Name) .Name = Map<KELRUNE_SLEEF(Sleef)>,
#define KELRUNE_BINARY_ENTRY(Sleef, Name) .Name = Map2<KELRUNE_SLEEF(Sleef)>,
#define KELRUNE_VECTOR_KERNEL_TABLE                                                                                  \
    {                                                                                                                \
        .Sqrt = Map<SqrtKernel>,                                                                                     \
        KELRUNE_SLEEF_UNARY_KERNELS(KELRUNE_UNARY_ENTRY) KELRUNE_SLEEF_BINARY_KERNELS(KELRUNE_BINARY_ENTRY).SinCos = \
            SinCos,                                                                                                  \
        .Powx = nullptr, .ExpOfSum = nullptr, .LnSum = nullptr, .CplxPow = nullptr,                                  \
    }

namespace Kelrune::Native {

using UnaryKernel = void (*)(int32_t n, const double* a, double* y);
using BinaryKernel = void (*)(int32_t n, const double* a, const double* b, double* y);
using SinCosKernel = void (*)(int32_t n, const double* a, double* s, double* c);
using LnSumKernel = void (*)(int32_t n, const double* a, double* hi, double* lo);
// x^p for the bases a power kernel leaves to its caller.
using SpecialPower = double (*)(double x, double p);
using PowxKernel = void (*)(int32_t n, const double* a, double b, double* y, SpecialPower Special);
// r[i] = z[i]^w[i] for n complex values stored as (re, im) pairs, exponent i
// being (wRe[i wStep] + wReLo, wIm[i wStep]), real where wIm is null
// (VectorMath.h: vzPowWith).
using CplxPowKernel = void (*)(int32_t n, const double* z, const double* wRe, const double* wIm, int32_t wStep,
                               double wReLo, double* r, CplxPowerSpecial Special);

// Every kernel takes n > 0 elements; source and target may be the same.
struct VectorKernels {
#define KELRUNE_UNARY_FIELD(Sleef, Name) UnaryKernel Name;
#define KELRUNE_BINARY_FIELD(Sleef, Name) BinaryKernel Name;
    UnaryKernel Sqrt;
    KELRUNE_SLEEF_UNARY_KERNELS(KELRUNE_UNARY_FIELD)
    KELRUNE_SLEEF_BINARY_KERNELS(KELRUNE_BINARY_FIELD)
    SinCosKernel SinCos;
    // y = a^b for one exponent b, with Special(a, b) where a is not a
    // positive normal number; null in SLEEF's tables, which have no such
    // kernel (vdPowx then runs their pow over a block of copies of b).
    PowxKernel Powx;
    // y = e^(a + b) for an exponent carried as two doubles; null in SLEEF's
    // tables (vdExpOfSum then corrects their exp of a to first order in b).
    BinaryKernel ExpOfSum;
    // ln a as hi + lo; null in SLEEF's tables (vdLnSum then uses long double).
    LnSumKernel LnSum;
    // Complex powers; null in SLEEF's tables (vzPowWith then takes the
    // caller's Special for every element).
    CplxPowKernel CplxPow;
#undef KELRUNE_UNARY_FIELD
#undef KELRUNE_BINARY_FIELD
};

// 4 lanes, for AVX (SLEEF's dispatcher picks its AVX2/FMA variants itself).
extern const VectorKernels AvxKernels;
// 8 lanes, for AVX-512F.
extern const VectorKernels Avx512Kernels;

// Our own logarithm, sine, exponential and powers (VectorMathOwnKernels.inc,
// VectorMathComplexPower.inc),
// which replace SLEEF's in the tables above where the processor can run them.
// Exp covers the whole range; Powx only exponents up to
// OwnPowxExponentBound in magnitude, where its error bound holds.
struct OwnKernels {
    UnaryKernel Ln;
    UnaryKernel Sin;
    UnaryKernel Exp;
    PowxKernel Powx;
    BinaryKernel ExpOfSum;
    LnSumKernel LnSum;
    CplxPowKernel CplxPow;
};
inline constexpr double OwnPowxExponentBound = 16.0;
// The complex power's bound on |Re w| and |Im w| (VectorMathComplexPower.inc).
inline constexpr double CplxPowExponentBound = 64.0;
// 4 lanes; only for processors with AVX2 and FMA.
extern const OwnKernels Avx2FmaOwnKernels;
extern const OwnKernels Avx512OwnKernels;

} // namespace Kelrune::Native
