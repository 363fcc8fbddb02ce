#pragma once
// Conversions between the library's TCplx and std::complex<double>, for tests
// that compute their references with std::complex.
#include <complex>

#include "kelrune/core/math/Rodu387Base.h"

namespace KelruneTest {

inline std::complex<double> ToStd(const Kelrune::TCplx& Z) { return {Z.Re, Z.Im}; }
inline Kelrune::TCplx ToCplx(const std::complex<double>& Z) { return {Z.real(), Z.imag()}; }

} // namespace KelruneTest
