#pragma once
// The character options of BLAS calls on row-major data, which BLAS reads as
// its column-major transpose: operations carry over unchanged, the triangle
// names swap (a row-major upper triangle is the lower one of the column-major
// view).
#include "kelrune/core/vecmat/matrix/Qmat.h"

namespace Kelrune::Detail {

inline char BlasTrans(TQmatOperation Op, bool Complex) noexcept {
    if (Op == opNone)
        return 'N';
    return (Op == opHerm && Complex) ? 'C' : 'T';
}
inline char BlasViewUplo(TTriangleForm Form) noexcept { return Form == tfUpper ? 'L' : 'U'; }
inline char BlasDiag(bool Unit) noexcept { return Unit ? 'U' : 'N'; }

} // namespace Kelrune::Detail
