#pragma once
// What the sources of the module Polynoms share and do not publish.
#include <complex>
#include <exception>
#include <string>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/framework/Exception.h"

namespace Kelrune {

class TVec;

namespace Detail {

using Complex = std::complex<double>;

inline Complex ToComplex(const TCplx& Z) { return {Z.Re, Z.Im}; }
inline TCplx ToCplx(const Complex& Z) { return {Z.real(), Z.imag()}; }

// Runs Body; any exception it raises comes out as a Kelrune::Exception whose
// message is Prefix followed by the inner message, so the caller learns which
// routine failed.
template <class F>
void WithPrefix(const char* Prefix, F&& Body) {
    try {
        Body();
    } catch (const std::exception& E) {
        throw Exception(std::string(Prefix) + E.what());
    }
}

// Dst := Len elements of Src from Index, of Src's kind. Dst may be Src.
void CopyElements(const TVec& Src, int32_t Index, int32_t Len, TVec& Dst);

// Whether element i of V is zero (complex: both parts).
bool ElementIsZero(const TVec& V, int32_t i);

} // namespace Detail
} // namespace Kelrune
