#pragma once
// Inside the trigonometric functions only: applying one element kernel over a
// vector or a range of it, with the real or the complex kernel by the kind.
//
// A kernel is any callable K(n, Src, Dst) computing Dst[i] := f(Src[i]) for
// i < n over doubles (real) or TCplx (complex); it may be given Src == Dst.
// A source that overlaps the target without being the same range (a shifted
// range of the target itself, a window onto its storage) is copied into a
// cached temporary first, so the kernels never see a partial overlap.
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "core/vecmat/ObjectCache.h"
#include "core/vecmat/Operands.h"
#include "core/vecmat/Vec.h"
#include "core/vecmat/VecArithKernels.h"

namespace Kelrune::VecTrig {

using VecArith::AsCplx;
using VecArith::At;
using VecArith::Width;

// Whether Doubles doubles at A and at B share memory without being the same.
inline bool PartlyOverlap(const double* A, const double* B, int64_t Doubles) noexcept {
    return A != B && A < B + Doubles && B < A + Doubles;
}

// The Doubles doubles at Src as a kernel that writes Doubles doubles at each
// of Dsts may read them: Src itself, or a cached copy when Src overlaps a
// target partly (Partial) or at all (!Partial, for kernels that write more
// than one output and so cannot work in place).
class TKernelSource {
public:
    TKernelSource(const double* Src, int64_t Doubles, std::initializer_list<const double*> Dsts, bool Partial)
        : FPtr(Src) {
        bool Copy = false;
        for (const double* Dst : Dsts)
            Copy = Copy || (Partial ? PartlyOverlap(Src, Dst, Doubles) : (Src == Dst || PartlyOverlap(Src, Dst, Doubles)));
        if (!Copy)
            return;
        FGuard.emplace(FCopy);
        FCopy->Size(static_cast<int32_t>(Doubles), false);
        nspdbCopy(Src, FCopy->ValuesPtr(), static_cast<int>(Doubles));
        FPtr = FCopy->ValuesPtr();
    }
    TKernelSource(const TKernelSource&) = delete;
    TKernelSource& operator=(const TKernelSource&) = delete;

    const double* Ptr() const noexcept { return FPtr; }

private:
    const double* FPtr;
    TVec* FCopy = nullptr;
    std::optional<TCacheGuard<TVec, 1>> FGuard;
};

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
