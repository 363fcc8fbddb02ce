#pragma once
// Inside the vector operations only: addressing elements of either kind in a
// vector's storage of doubles.
#include <cstdint>

#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune::Detail {

// Doubles per element of V.
inline int32_t Width(const TVec& V) noexcept { return V.Complex() ? 2 : 1; }

// The first double of element Index of V.
inline double* At(TVec& V, int32_t Index) noexcept { return V.ValuesPtr() + static_cast<int64_t>(Index) * Width(V); }
inline const double* At(const TVec& V, int32_t Index) noexcept {
    return V.ValuesPtr() + static_cast<int64_t>(Index) * Width(V);
}

// Len elements of V's kind counted in doubles.
inline int Doubles(const TVec& V, int32_t Len) noexcept { return Len * Width(V); }

inline TCplx* AsCplx(double* P) noexcept { return reinterpret_cast<TCplx*>(P); }
inline const TCplx* AsCplx(const double* P) noexcept { return reinterpret_cast<const TCplx*>(P); }

} // namespace Kelrune::Detail
