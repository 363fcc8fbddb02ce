#pragma once
// Inside the vector operations only: applying one element-wise function to a
// vector, a range of it or a range of another vector. A function is given as
// two kernels over contiguous memory, one for real values and one for complex
// values, each called as Kernel(Src, Dst, Count); the source's kind picks
// the kernel. Kernels must accept Src == Dst.
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "core/vecmat/base/ObjectCache.h"
#include "core/vecmat/base/Operands.h"
#include "core/vecmat/vector/Vec.h"
#include "core/vecmat/vector/detail/VecArithKernels.h"

namespace Kelrune::Elementwise {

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
    // A source range that partly overlaps the target range (a shifted range
    // of Self, a window onto its storage) is read through a copy, so the
    // kernel never overwrites elements it has still to read.
    double* Dst = VecArith::At(Self, Index);
    const TKernelSource Src(VecArith::At(X, XIndex), static_cast<int64_t>(Len) * VecArith::Width(X), {Dst}, true);
    if (X.Complex())
        Cplx(VecArith::AsCplx(Src.Ptr()), VecArith::AsCplx(Dst), Len);
    else
        Real(Src.Ptr(), Dst, Len);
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
