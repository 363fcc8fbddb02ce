#pragma once
// Inside the vector operations only: applying one element-wise function to a
// vector, a range of it or a range of another vector. A function is given as
// two kernels over contiguous memory, one for real values and one for complex
// values, each called as Kernel(Src, Dst, Count); the source's kind picks
// the kernel. Kernels must accept Src == Dst.
#include <cstdint>

#include "core/vecmat/Operands.h"
#include "core/vecmat/Vec.h"
#include "core/vecmat/VecArithKernels.h"

namespace Kelrune::Elementwise {

// Dst[i] := Fn(Src[i]) for i < n: the per-element form of a scalar function,
// for double and TCplx elements alike.
template <class E, class F>
inline void MapElements(const E* Src, E* Dst, int32_t n, F Fn) {
    for (int32_t i = 0; i < n; ++i)
        Dst[i] = Fn(Src[i]);
}

// Self[Index..Index+Len) := f(X[XIndex..XIndex+Len)); nothing when Len <= 0.
template <class RealKernel, class CplxKernel>
inline void Apply(TVec& Self, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len, RealKernel Real,
                  CplxKernel Cplx) {
    if (Len <= 0)
        return;
    if (X.Complex())
        Cplx(VecArith::AsCplx(VecArith::At(X, XIndex)), VecArith::AsCplx(VecArith::At(Self, Index)), Len);
    else
        Real(VecArith::At(X, XIndex), VecArith::At(Self, Index), Len);
}

// In place on the whole vector.
template <class RealKernel, class CplxKernel>
inline void ApplyWhole(TVec& Self, RealKernel Real, CplxKernel Cplx) {
    Apply(Self, Self, 0, 0, Self.Length(), Real, Cplx);
}

// Self := f(X), sized like X; X may be Self.
template <class RealKernel, class CplxKernel>
inline void ApplyFrom(TVec& Self, const TVec& X, RealKernel Real, CplxKernel Cplx) {
    SizeTarget(Self, X);
    Apply(Self, X, 0, 0, X.Length(), Real, Cplx);
}

// The (X, XIndex, Index, Len) forms: Len = -1 stands for the whole X and
// sizes the target like X; the tests of Messages are made under
// ConditionCheck.
template <class RealKernel, class CplxKernel>
inline void ApplySourceRange(TVec& Self, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len,
                             const TSourceRangeMessages& Messages, RealKernel Real, CplxKernel Cplx) {
    if (Len == -1) {
        Len = X.Length();
        SizeTarget(Self, X);
    }
    if (CheckSourceRangeIfEnabled(Self, X, XIndex, Index, Len, Messages))
        Apply(Self, X, XIndex, Index, Len, Real, Cplx);
}

} // namespace Kelrune::Elementwise
