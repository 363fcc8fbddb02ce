#pragma once
// Inside the vector exponentials, logarithms, powers and roots only: their
// kernels over contiguous memory, Kernel(Src, Dst, n) for n elements. Every
// kernel accepts Src == Dst. Real kernels run on the vector mathematics or
// the signal layer; complex kernels build their results from the parts with
// cached temporaries, except where a per-element scalar function is named.
#include <cstdint>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune::Detail {

void RealExp(const double* Src, double* Dst, int32_t n);
void RealExp2(const double* Src, double* Dst, int32_t n);  // scalar Exp2 per element
void RealExp10(const double* Src, double* Dst, int32_t n); // scalar Exp10 per element
void RealLn(const double* Src, double* Dst, int32_t n);
void RealLog10(const double* Src, double* Dst, int32_t n);
void RealLog2(const double* Src, double* Dst, int32_t n); // scalar Log2 per element
void RealSqr(const double* Src, double* Dst, int32_t n);
void RealSqrt(const double* Src, double* Dst, int32_t n);
void RealInvSqrt(const double* Src, double* Dst, int32_t n);
void RealCbrt(const double* Src, double* Dst, int32_t n);
void RealInvCbrt(const double* Src, double* Dst, int32_t n);
void RealFrac(const double* Src, double* Dst, int32_t n); // x - trunc(x)

// e^a (cos b, sin b), and with a and b first scaled by ln 2 or ln 10.
void CplxExp(const TCplx* Src, TCplx* Dst, int32_t n);
void CplxExp2(const TCplx* Src, TCplx* Dst, int32_t n);
void CplxExp10(const TCplx* Src, TCplx* Dst, int32_t n);
// (ln |z|, arg z), and that times a real Factor.
void CplxLn(const TCplx* Src, TCplx* Dst, int32_t n);
void CplxScaledLn(const TCplx* Src, TCplx* Dst, int32_t n, long double Factor);
void CplxLog10(const TCplx* Src, TCplx* Dst, int32_t n); // CplxScaledLn by 1/ln 10
void CplxLog2(const TCplx* Src, TCplx* Dst, int32_t n);  // scalar Log2 per element
void CplxSqr(const TCplx* Src, TCplx* Dst, int32_t n);
void CplxSqrt(const TCplx* Src, TCplx* Dst, int32_t n);
// 1/sqrt(z) with the reciprocal limited by CplxRecipThreshold.
void CplxInvSqrt(const TCplx* Src, TCplx* Dst, int32_t n);
// z^(1/3) and z^(-1/3), principal branch.
void CplxCbrt(const TCplx* Src, TCplx* Dst, int32_t n);
void CplxInvCbrt(const TCplx* Src, TCplx* Dst, int32_t n);
// The reciprocal limited by CplxRecipThreshold, then its cube root.
void CplxInvCbrtOfRecip(const TCplx* Src, TCplx* Dst, int32_t n);
void CplxFrac(const TCplx* Src, TCplx* Dst, int32_t n); // scalar CFrac per element

} // namespace Kelrune::Detail
