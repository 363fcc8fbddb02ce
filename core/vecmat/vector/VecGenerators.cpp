// Ramps, reversal, circular rotation, first differences, the Kronecker
// product and prime numbers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/elementwise/detail/ElementwiseApply.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/ElementAccess.h"
#include "kelrune/core/vecmat/vector/detail/VecCopyKernels.h"

namespace Kelrune {

using namespace Detail;

namespace {

// ---- Message sets --------------------------------------------------------------------

constexpr TRangeMessages RampRangeMessages = VecScalarRangeMessages("Index+Len > fLength");

constexpr TRangeMessages ReverseRangeMessages{"(Len < 0) or (Index < 0) or (VecIndex < 0)",
                                              {"(Len + VecIndex) > Vec.Length", nullptr},
                                              "(Len + Index) > fLength",
                                              nullptr,
                                              "Complex <> Vec.Complex",
                                              0,
                                              nullptr};

constexpr const char* DifferenceNegative = "(Len < 0) or (Index < 0) or (VecIndex < 0)";
constexpr const char* DifferenceSourceEnd = "(Len + VecIndex) > Vec.Length";
constexpr TRangeMessages DifferenceRangeMessages{
    DifferenceNegative, {DifferenceSourceEnd, nullptr}, "(Len + Index) > Length", nullptr, "Complex <> Vec.Complex", 0,
    "Vec = Self"};

// ---- Kernels -------------------------------------------------------------------------

// Dst[k] := Offset + Step*k over Len elements from Dst (complex: imaginary 0).
void RampRun(double* Dst, int32_t Len, bool Complex, double Offset, double Step) noexcept {
    for (int32_t k = 0; k < Len; ++k) {
        const double Value = Offset + Step * k;
        if (Complex)
            AsCplx(Dst)[k] = {Value, 0.0};
        else
            Dst[k] = Value;
    }
}

// Dst[k] := Src[n-1-k] over n elements; Src may be Dst (swapped in place).
template <class E>
void ReversedRun(const E* Src, E* Dst, int32_t n) noexcept {
    if (Src == Dst)
        std::reverse(Dst, Dst + n);
    else
        std::reverse_copy(Src, Src + n, Dst);
}
auto ReverseKernel = [](const auto* Src, auto* Dst, int32_t n) { ReversedRun(Src, Dst, n); };

// Dst[k] := Src[k+1] - Src[k] for k < Len - 1 (elements of the given kind).
void DifferenceRun(const double* Src, double* Dst, int32_t Len, bool Complex) noexcept {
    if (Len > 1) {
        const int Count = (Len - 1) * (Complex ? 2 : 1);
        nspdbSub3(Src + (Complex ? 2 : 1), Src, Dst, Count);
    }
}

} // namespace

// ---- Ramps ------------------------------------------------------------------------------

TVec& TVec::Ramp() { return Ramp(0.0, 1.0); }

TVec& TVec::Ramp(double Offset, double Step) {
    RampRun(FValues, FLength, FComplex, Offset, Step);
    return *this;
}

TVec& TVec::Ramp(double Offset, double Step, int32_t Index, int32_t Len) {
    if (CheckRange(*this, Index, Len, RampRangeMessages))
        RampRun(At(*this, Index), Len, FComplex, Offset, Step);
    return *this;
}

TVec& TVec::Ramp(TCplx Offset, TCplx Step) {
    Require(FComplex, "not Complex");
    TCplx* Dst = CValuesPtr();
    for (int32_t k = 0; k < FLength; ++k)
        Dst[k] = {Offset.Re + Step.Re * k, Offset.Im + Step.Im * k};
    return *this;
}

// ---- Reverse and Rotate --------------------------------------------------------------------

TVec& TVec::Reverse() {
    ApplyInPlace(*this, ReverseKernel, ReverseKernel);
    return *this;
}

TVec& TVec::Reverse(const TVec& Vec) {
    CheckNotOperand(*this, "Self = Vec", Vec);
    ApplyFrom(*this, Vec, ReverseKernel, ReverseKernel);
    return *this;
}

TVec& TVec::Reverse(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len) {
    if (CheckRange(*this, Index, Len, ReverseRangeMessages, TRangeSource{Vec, VecIndex}))
        ApplyToRange(*this, Vec, VecIndex, Index, Len, ReverseKernel, ReverseKernel);
    return *this;
}

TVec& TVec::Rotate(int32_t Offset) {
    const int64_t n = FLength;
    if (n == 0)
        return *this;
    // The rotation to the right by b places, 0 <= b < n.
    const int64_t b = ((int64_t{Offset} % n) + n) % n;
    if (FComplex)
        std::rotate(CValuesPtr(), CValuesPtr() + (n - b), CValuesPtr() + n);
    else
        std::rotate(FValues, FValues + (n - b), FValues + n);
    return *this;
}

// ---- Difference ------------------------------------------------------------------------------

TVec& TVec::Difference(const TVec& Vec) {
    CheckNotOperand(*this, "TVec.Difference: Self = Vec", Vec);
    Size(std::max(Vec.Length() - 1, 0), Vec.Complex());
    DifferenceRun(Vec.ValuesPtr(), FValues, Vec.Length(), FComplex);
    return *this;
}

TVec& TVec::Difference(const TVec& Vec, int32_t VecIndex, int32_t Len) {
    CheckNotNegative("(Len < 0) or (VecIndex < 0)", {Len, VecIndex});
    CheckRangeEnd(VecIndex, Len, Vec.Length(), DifferenceSourceEnd);
    CheckNotOperand(*this, "Vec = Self", Vec);
    Size(std::max(Len - 1, 0), Vec.Complex());
    DifferenceRun(At(Vec, VecIndex), FValues, Len, FComplex);
    return *this;
}

TVec& TVec::Difference(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len) {
    if (CheckRangeIfEnabled(*this, Index, Len, DifferenceRangeMessages, TRangeSource{Vec, VecIndex}))
        DifferenceRun(At(Vec, VecIndex), At(*this, Index), Len, FComplex);
    return *this;
}

// ---- Kron ----------------------------------------------------------------------------------------

TVec& TVec::Kron(const TVec& Vec1, const TVec& Vec2) {
    CheckNotOperand(*this, "(Self = Vec1) or (Self = Vec2)", Vec1, Vec2);
    const bool Complex = Vec1.Complex() || Vec2.Complex();
    const int32_t L = Vec2.Length();
    Size(CheckedLength(int64_t{Vec1.Length()} * L), Complex);
    for (int32_t i = 0; i < Vec1.Length(); ++i) {
        // Block i: a copy of Vec2 (real values as (x, 0) in a complex block),
        // times Vec1[i].
        double* Block = At(*this, i * L);
        if (Complex && !Vec2.Complex())
            nspzb2RealToCplx(Vec2.ValuesPtr(), nullptr, AsCplx(Block), L);
        else
            CopyRun(Vec2.ValuesPtr(), Block, L, Complex);
        if (Vec1.Complex())
            nspzbMpy1(Vec1.CValuesPtr()[i], AsCplx(Block), L);
        else
            nspdbMpy1(Vec1.ValuesPtr()[i], Block, Doubles(*this, L));
    }
    return *this;
}

// ---- Prime numbers ------------------------------------------------------------------------------

TVec& TVec::PrimeNumbers(int32_t n) {
    Require(n > 0, "n <= 0");
    // The sieve of Eratosthenes over 0 .. n.
    std::vector<char> Composite(static_cast<size_t>(n) + 1, 0);
    int32_t Count = 0;
    for (int64_t i = 2; i <= n; ++i) {
        if (Composite[i])
            continue;
        ++Count;
        for (int64_t j = i * i; j <= n; j += i)
            Composite[j] = 1;
    }
    Size(Count, false);
    int32_t k = 0;
    for (int64_t i = 2; i <= n; ++i)
        if (!Composite[i])
            FValues[k++] = static_cast<double>(i);
    return *this;
}

bool Prime(int32_t N) {
    if (N < 2)
        return false;
    for (int64_t b = 2; b * b <= N; ++b)
        if (N % b == 0)
            return false;
    return true;
}

} // namespace Kelrune
