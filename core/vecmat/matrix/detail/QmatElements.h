#pragma once
// Element access written once for real (double) and complex (TCplx) data, for
// the matrix and vector routines whose loops are the same for both kinds.
#include <type_traits>
#include <utility>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {

// The first element of a matrix or vector (anything with ValuesPtr and
// CValuesPtr) as double or TCplx; const when the object is.
template <class T, class M>
auto ElementsOf(M& A) {
    static_assert(std::is_same_v<T, double> || std::is_same_v<T, TCplx>);
    if constexpr (std::is_same_v<T, double>)
        return A.ValuesPtr();
    else
        return A.CValuesPtr();
}

// Runs Body with a value of the element type of the kind (TCplx when
// Complex, else double), so one generic lambda serves both:
//   ForKind(M.Complex(), [&](auto Zero) { using T = decltype(Zero); ... });
template <class F>
decltype(auto) ForKind(bool Complex, F&& Body) {
    if (Complex)
        return std::forward<F>(Body)(TCplx{0.0, 0.0});
    return std::forward<F>(Body)(0.0);
}

// The element of the kind with real part X and zero imaginary part.
template <class T>
constexpr T RealElement(double X) {
    if constexpr (std::is_same_v<T, double>)
        return X;
    else
        return TCplx{X, 0.0};
}

} // namespace Kelrune
