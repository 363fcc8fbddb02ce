#pragma once
// Inside the vector operations only: applying one element-wise function to a
// vector, a range of it or a range of another vector. The element-wise family
// (ElementwiseList.h) and the vector's arithmetic are built on it.
//
// A function is given as two kernels over contiguous memory, one for real
// values and one for complex values, each called as Kernel(Src, Dst, n) for
// Dst[i] := f(Src[i]), i < n, over double or TCplx elements; the source's kind
// picks the kernel. Kernels must accept Src == Dst; a source that overlaps the
// target without being the same range is read through a copy, so they never
// see a partial overlap. One callable with both overloads (a generic lambda,
// PerElementKernel) may serve as both kernels.
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/ElementAccess.h"

namespace Kelrune::Detail {

// ---- Kernels ---------------------------------------------------------------------------

// Real(Src, Dst, n) over n doubles, or Cplx over the same memory read as n
// complex values.
template <class RealKernel, class CplxKernel>
inline void RunKernel(bool Complex, const double* Src, double* Dst, int32_t n, RealKernel Real, CplxKernel Cplx) {
    if (Complex)
        Cplx(AsCplx(Src), AsCplx(Dst), n);
    else
        Real(Src, Dst, n);
}

// Dst[i] := Fn(Src[i]) for i < n: the per-element form of a scalar function,
// for double and TCplx elements alike.
template <class E, class F>
inline void MapElements(const E* Src, E* Dst, int32_t n, F Fn) {
    for (int32_t i = 0; i < n; ++i)
        Dst[i] = Fn(Src[i]);
}

// The kernel that applies the scalar function Fn element by element. Fn
// taking `const auto&` makes it the real and the complex kernel at once.
template <class F>
auto PerElementKernel(F Fn) {
    return [Fn](const auto* Src, auto* Dst, int32_t n) { MapElements(Src, Dst, n, Fn); };
}

// The scalar function Name of the library, real or complex by the element's
// type, as a kernel.
#define KELRUNE_PER_ELEMENT(Name) ::Kelrune::Detail::PerElementKernel([](const auto& x) { return ::Kelrune::Name(x); })

// One call of the vector-mathematics routine R over the whole range.
template <class Routine>
auto VectorCall(Routine& R) {
    return [&R](const double* Src, double* Dst, int32_t n) { R(n, Src, Dst); };
}

// Dst *= Src over Len elements.
inline void MulInPlace(const double* Src, double* Dst, int32_t Len, bool Complex) noexcept {
    RunKernel(Complex, Src, Dst, Len, nspdbMpy2, nspzbMpy2);
}

// ---- Overlapping sources -----------------------------------------------------------------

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
            Copy =
                Copy || (Partial ? PartlyOverlap(Src, Dst, Doubles) : (Src == Dst || PartlyOverlap(Src, Dst, Doubles)));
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

// ---- Vectors and ranges --------------------------------------------------------------------

// Self[Index..Index+Len) := f(X[XIndex..XIndex+Len)) over elements of X's
// kind, which the target shares; nothing when Len <= 0. The ranges are the
// caller's to have checked.
template <class RealKernel, class CplxKernel>
inline void ApplyToRange(TVec& Self, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len, RealKernel Real,
                         CplxKernel Cplx) {
    if (Len <= 0)
        return;
    // A source range that partly overlaps the target range (a shifted range
    // of Self, a window onto its storage) is read through a copy, so the
    // kernel never overwrites elements it has still to read.
    double* Dst = At(Self, Index);
    const TKernelSource Src(At(X, XIndex), static_cast<int64_t>(Len) * Width(X), {Dst}, true);
    RunKernel(X.Complex(), Src.Ptr(), Dst, Len, Real, Cplx);
}

// In place on the whole vector.
template <class RealKernel, class CplxKernel>
inline void ApplyInPlace(TVec& Self, RealKernel Real, CplxKernel Cplx) {
    ApplyToRange(Self, Self, 0, 0, Self.Length(), Real, Cplx);
}

// Self := f(X), sized like X; X may be Self.
template <class RealKernel, class CplxKernel>
inline void ApplyFrom(TVec& Self, const TVec& X, RealKernel Real, CplxKernel Cplx) {
    if (&X != &Self)
        SizeTarget(Self, X);
    ApplyToRange(Self, X, 0, 0, X.Length(), Real, Cplx);
}

// The (Vec, VecIndex, Index, Len) forms with the range tests of Messages,
// made under ConditionCheck.
template <class RealKernel, class CplxKernel>
inline void ApplyCheckedRange(TVec& Self, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len,
                              const TRangeMessages& Messages, RealKernel Real, CplxKernel Cplx) {
    if (CheckRangeIfEnabled(Self, Index, Len, Messages, TRangeSource<TVec>{X, XIndex}))
        ApplyToRange(Self, X, XIndex, Index, Len, Real, Cplx);
}

// The (X, XIndex, Index, Len) forms: Len = -1 stands for X's length and sizes
// the target like X (the indexes stay as given, so a nonzero one fails the
// range tests); the tests of Messages are made under ConditionCheck, then
// Len <= 0 does nothing. A count the caller did not give is tested even
// without ConditionCheck: unchecked, a nonzero index would carry X's whole
// length past the end of the target just sized to it.
template <class RealKernel, class CplxKernel>
inline void ApplySourceRange(TVec& Self, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len,
                             const TSourceRangeMessages& Messages, RealKernel Real, CplxKernel Cplx) {
    const bool WholeSource = Len == -1;
    if (WholeSource) {
        Len = X.Length();
        if (&X != &Self)
            SizeTarget(Self, X);
    }
    const bool Work = WholeSource ? CheckSourceRange(Self, X, XIndex, Index, Len, Messages)
                                  : CheckSourceRangeIfEnabled(Self, X, XIndex, Index, Len, Messages);
    if (Work)
        ApplyToRange(Self, X, XIndex, Index, Len, Real, Cplx);
}

} // namespace Kelrune::Detail
