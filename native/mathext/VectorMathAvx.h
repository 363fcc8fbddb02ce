#pragma once
// The 4-lane kernels of the vector mathematics, compiled for AVX. Call them
// only when the processor has AVX (VectorMath.cpp checks).
#include <cstdint>

namespace Kelrune::Native::Avx {

void Sqrt(int32_t n, const double* a, double* y);
void Cbrt(int32_t n, const double* a, double* y);
void Exp(int32_t n, const double* a, double* y);
void Ln(int32_t n, const double* a, double* y);
void Log10(int32_t n, const double* a, double* y);
void Sin(int32_t n, const double* a, double* y);
void Cos(int32_t n, const double* a, double* y);
void Tan(int32_t n, const double* a, double* y);
void Sinh(int32_t n, const double* a, double* y);
void Cosh(int32_t n, const double* a, double* y);
void Tanh(int32_t n, const double* a, double* y);
void Acos(int32_t n, const double* a, double* y);
void Asin(int32_t n, const double* a, double* y);
void Atan(int32_t n, const double* a, double* y);
void Atan2(int32_t n, const double* a, const double* b, double* y);
void Pow(int32_t n, const double* a, const double* b, double* y);
void SinCos(int32_t n, const double* a, double* s, double* c);

} // namespace Kelrune::Native::Avx
