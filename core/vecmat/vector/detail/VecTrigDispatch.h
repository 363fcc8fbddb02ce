#pragma once
// Inside the trigonometric functions only: applying one element kernel over a
// vector or a range of it, with the real or the complex kernel by the kind.
//
// A kernel is any callable K(n, Src, Dst) computing Dst[i] := f(Src[i]) for
// i < n over doubles (real) or TCplx (complex); it may be given Src == Dst.
// A source that overlaps the target without being the same range is read
// through Elementwise::TKernelSource, so the kernels never see a partial
// overlap.
#include <cstdint>

#include "core/vecmat/base/Operands.h"
#include "core/vecmat/vector/Vec.h"
#include "core/vecmat/vector/detail/VecArithKernels.h"
#include "core/vecmat/vector/detail/VecElementwise.h"

namespace Kelrune::VecTrig {

using VecArith::AsCplx;
using VecArith::At;
using VecArith::Width;

using Elementwise::TKernelSource;

// Self[Index..] := f(X[XIndex..]) over Len > 0 elements of X's kind, which
// the target shares; the ranges are the caller's to have checked.
template <class RealKernel, class CplxKernel>
void ApplyRange(TVec& Self, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len, RealKernel Real,
                CplxKernel Cplx) {
    double* Dst = At(Self, Index);
    const TKernelSource Src(At(X, XIndex), static_cast<int64_t>(Len) * Width(X), {Dst}, true);
    if (X.Complex())
        Cplx(Len, AsCplx(Src.Ptr()), AsCplx(Dst));
    else
        Real(Len, Src.Ptr(), Dst);
}

// Self := f(X), sized like X; X may be the target.
template <class RealKernel, class CplxKernel>
void ApplyWhole(TVec& Self, const TVec& X, RealKernel Real, CplxKernel Cplx) {
    if (&X != &Self)
        SizeTarget(Self, X);
    if (X.Length() > 0)
        ApplyRange(Self, X, 0, 0, X.Length(), Real, Cplx);
}

// A kernel from a scalar function: Dst[i] := F(Src[i]) element by element.
// F taking `const auto&` serves as the real and the complex kernel at once.
template <class F>
auto PerElement(F Function) {
    return [Function](int32_t n, const auto* Src, auto* Dst) {
        for (int32_t i = 0; i < n; ++i)
            Dst[i] = Function(Src[i]);
    };
}

} // namespace Kelrune::VecTrig
