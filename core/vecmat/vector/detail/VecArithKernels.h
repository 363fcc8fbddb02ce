#pragma once
// Inside the vector arithmetic only: element addressing and the small kernel
// dispatchers that pick the real or the complex routine of the signal layer.
#include <cstdint>

#include "core/vecmat/vector/Vec.h"
#include "native/signal/nsp.h"

namespace Kelrune::VecArith {

// Doubles per element of V.
inline int32_t Width(const TVec& V) noexcept { return V.Complex() ? 2 : 1; }

// The first double of element Index of V.
inline double* At(TVec& V, int32_t Index) noexcept {
    return V.ValuesPtr() + static_cast<int64_t>(Index) * Width(V);
}
inline const double* At(const TVec& V, int32_t Index) noexcept {
    return V.ValuesPtr() + static_cast<int64_t>(Index) * Width(V);
}

// Len elements of V's kind counted in doubles.
inline int Doubles(const TVec& V, int32_t Len) noexcept { return Len * Width(V); }

inline TCplx* AsCplx(double* P) noexcept { return reinterpret_cast<TCplx*>(P); }
inline const TCplx* AsCplx(const double* P) noexcept { return reinterpret_cast<const TCplx*>(P); }

// Dst := Recip(Src) over Len elements.
inline void Recip(const double* Src, double* Dst, int Len, bool Complex, double Threshold) noexcept {
    if (Complex)
        nspzbInvThresh2(AsCplx(Src), AsCplx(Dst), Len, Threshold);
    else
        nspdbInvThresh2(Src, Dst, Len, Threshold);
}

// Dst *= Src over Len elements.
inline void MulInPlace(const double* Src, double* Dst, int Len, bool Complex) noexcept {
    if (Complex)
        nspzbMpy2(AsCplx(Src), AsCplx(Dst), Len);
    else
        nspdbMpy2(Src, Dst, Len);
}

} // namespace Kelrune::VecArith
