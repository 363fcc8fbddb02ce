#pragma once
// Inside the element-wise functions only: the complex circular and hyperbolic
// kernels assembled from vector calls on the split parts, Kernel(Src, Dst, n)
// over n elements; each accepts Src == Dst.
#include <cstdint>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune::Detail {

void CplxSin(const TCplx* Src, TCplx* Dst, int32_t n);
void CplxCos(const TCplx* Src, TCplx* Dst, int32_t n);
void CplxSinh(const TCplx* Src, TCplx* Dst, int32_t n);
void CplxCosh(const TCplx* Src, TCplx* Dst, int32_t n);
// tan and tanh from the sum of squares that does not cancel near the poles;
// elements past the overflow of sinh^2 take the scalar routine.
void CplxTan(const TCplx* Src, TCplx* Dst, int32_t n);
void CplxTanh(const TCplx* Src, TCplx* Dst, int32_t n);

} // namespace Kelrune::Detail
