#pragma once
// Inside the copying and gathering operations only: moving runs of elements,
// strided or listed, with their kind.
#include <cstdint>
#include <optional>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/detail/ElementAccess.h"

namespace Kelrune::Detail {

// Len elements from Src to Dst; the runs may overlap.
void CopyRun(const double* Src, double* Dst, int64_t Len, bool Complex) noexcept;

// Dst[i] := Src[i*Stride] for i < N (strides in elements).
void PackStrided(const double* Src, int64_t Stride, double* Dst, int32_t N, bool Complex) noexcept;
// Dst[i*Stride] := Src[i] for i < N.
void UnpackStrided(const double* Src, double* Dst, int64_t Stride, int32_t N, bool Complex) noexcept;

// Element I of Src into element J of Dst.
inline void CopyElement(const double* Src, int64_t I, double* Dst, int64_t J, bool Complex) noexcept {
    if (Complex)
        AsCplx(Dst)[J] = AsCplx(Src)[I];
    else
        Dst[J] = Src[I];
}

// Checked conversion of a length computed in 64 bits ("Length too large").
int32_t CheckedLength(int64_t Len);

// A source that may be the target itself: reads a cached copy of the target
// in that case, so the operation sees the values as they were before it
// started writing. The copy goes back to the cache on every exit.
class TDistinctSource {
public:
    TDistinctSource(const TVec& Self, const TVec* Src);
    TDistinctSource(const TDistinctSource&) = delete;
    TDistinctSource& operator=(const TDistinctSource&) = delete;
    // The vector to read (nil when Src was nil).
    const TVec* Get() const noexcept { return FSrc; }
    const TVec& operator*() const noexcept { return *FSrc; }
    const TVec* operator->() const noexcept { return FSrc; }

private:
    const TVec* FSrc;
    TVec* FCopy = nullptr;
    std::optional<TCacheGuard<TVec, 1>> FGuard;
};

} // namespace Kelrune::Detail
