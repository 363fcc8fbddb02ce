#pragma once
// Helpers shared by the matrix routines that call LAPACK (internal to
// core/vecmat): the choice of the real or complex routine, option characters
// and workspace sizes; element access comes from QmatElements.h.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/QmatElements.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

template <class T>
constexpr bool IsReal = std::is_same_v<T, double>;

// The routine variable of the element type.
template <class T, class R, class C>
constexpr auto& Pick(R& Real, C& Cplx) {
    if constexpr (IsReal<T>)
        return Real;
    else
        return Cplx;
}

// UPLO of the triangle LAPACK reads.
inline char UploChar(TTriangleForm Form) { return Form == tfUpper ? 'U' : 'L'; }

inline bool IsBandKind(TQmatType Kind) {
    return Kind == mtBandSymmPosDef || Kind == mtBandHermPosDef || Kind == mtBandGeneral;
}

// The longest workspace a pooled vector can hold in complex elements.
constexpr int64_t MaxWorkElements = (std::numeric_limits<int32_t>::max() - 2) / 2;

// Workspace of the blocked factorizations: 32 elements per row or column
// when that fits, else the minimum every routine accepts, max(M, N).
inline int32_t FactorWorkLength(int32_t MaxDim) {
    const int64_t Blocked = int64_t(MaxDim) * 32;
    return Blocked + MaxDim <= MaxWorkElements ? static_cast<int32_t>(Blocked) : MaxDim;
}

// The optimal workspace a query reported in WORK(1), at least Minimum.
inline int32_t QueriedWorkLength(double Reported, int32_t Minimum) {
    if (!(Reported >= Minimum))
        return Minimum;
    return static_cast<int32_t>(std::min<double>(std::nearbyint(Reported), MaxWorkElements));
}

// A count of workspace elements computed in 64 bits, kept inside what one
// allocation may hold.
inline size_t WorkCount(int64_t Count) { return size_t(std::clamp<int64_t>(Count, 1, MaxWorkElements)); }

// The array sizes a workspace query reported in its first element, when
// larger than what the caller provided.
template <class T>
void GrowToReported(std::vector<T>& Array) {
    const double Reported = double(Array[0]);
    if (Reported > double(Array.size()) && Reported <= double(MaxWorkElements))
        Array.resize(size_t(Reported));
}

// The real part of a workspace query's answer.
template <class T>
double QueryValue(const T& X) {
    if constexpr (IsReal<T>)
        return X;
    else
        return X.Re;
}

} // namespace Kelrune
