#pragma once
// Element access shared by the routines that exist for real, complex and mixed
// operands: each element is read as double or std::complex<double>, the sums
// are formed in those types, and results are stored back as double or TDCplx.
#include <complex>

#include "kelrune/native/signal/nsp.h"

namespace Kelrune::Native::Signal {

using Complex = std::complex<double>;

inline double Load(double x) noexcept { return x; }
inline Complex Load(const TDCplx& z) noexcept { return {z.Re, z.Im}; }

inline void Store(double& dst, double v) noexcept { dst = v; }
inline void Store(TDCplx& dst, const Complex& v) noexcept { dst = {v.real(), v.imag()}; }

inline double Conj(double x) noexcept { return x; }
inline Complex Conj(const Complex& z) noexcept { return std::conj(z); }

// The value type a product of an A and a B element is formed in.
template <class A, class B>
using SumType = decltype(Load(A{}) * Load(B{}));

} // namespace Kelrune::Native::Signal
