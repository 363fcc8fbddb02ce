// Copying, splitting, concatenating, filling from arrays, resizing and
// shifting vectors.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/VecCopyKernels.h"
#include "kelrune/native/mathext/VectorMath.h"

namespace Kelrune {

namespace Detail {

// Copies Len elements, which is twice as many doubles when Complex (for example 3 complex elements
// are 6 doubles); a zero or negative Len copies nothing.
void CopyRun(const double* Src, double* Dst, int64_t Len, bool Complex) noexcept {
    if (Len > 0)
        nspdbCopy(Src, Dst, static_cast<int>(Len * (Complex ? 2 : 1)));
}

// Gathers N elements spaced Stride elements apart in Src into a contiguous Dst, so Stride 3 and N
// 4 read Src elements 0, 3, 6 and 9. Real data with a stride that fits int32 goes to the vector
// kernel; complex data or a wider stride takes the loop, whose int64 offsets i * Stride cannot
// overflow.
void PackStrided(const double* Src, int64_t Stride, double* Dst, int32_t N, bool Complex) noexcept {
    if (N <= 0)
        return;
    if (!Complex && Stride <= std::numeric_limits<int32_t>::max()) {
        Native::vdPackI(N, Src, static_cast<int32_t>(Stride), Dst);
        return;
    }
    for (int64_t i = 0; i < N; ++i)
        CopyElement(Src, i * Stride, Dst, i, Complex);
}

// The reverse of PackStrided: scatters N contiguous elements of Src into Dst, one every Stride
// elements, with the same split between the vector kernel and the element loop.
void UnpackStrided(const double* Src, double* Dst, int64_t Stride, int32_t N, bool Complex) noexcept {
    if (N <= 0)
        return;
    if (!Complex && Stride <= std::numeric_limits<int32_t>::max()) {
        Native::vdUnpackI(N, Src, Dst, static_cast<int32_t>(Stride));
        return;
    }
    for (int64_t i = 0; i < N; ++i)
        CopyElement(Src, i, Dst, i * Stride, Complex);
}

// Narrows a length computed in int64 and raises when it exceeds the int32 range; a negative length
// is not tested.
int32_t CheckedLength(int64_t Len) {
    Require(Len <= std::numeric_limits<int32_t>::max(), "Length too large");
    return static_cast<int32_t>(Len);
}

// When Src is Self, copies Self into a cached temporary and points FSrc at it, so a caller may
// resize or overwrite Self and still read its old values; any other Src, null included, is kept as
// given.
TDistinctSource::TDistinctSource(const TVec& Self, const TVec* Src) : FSrc(Src) {
    if (Src != &Self)
        return;
    FGuard.emplace(FCopy);
    FCopy->Copy(Self);
    FSrc = FCopy;
}

} // namespace Detail

using namespace Detail;

namespace {

// Elements a run of Count numbers fills: pairs when complex.
int64_t ElementsOf(std::size_t Count, bool Complex) noexcept {
    // An odd count of complex numbers drops the last one, so 5 numbers make 2 complex elements.
    return static_cast<int64_t>(Complex ? Count / 2 : Count);
}

// Dst := the first Count numbers of A, converted to double.
template <class T>
void ConvertNumbers(std::span<const T> A, int64_t Count, double* Dst) noexcept {
    // Count is in numbers, not elements: doubles are block-copied, while floats and int32 values
    // are widened one at a time.
    if constexpr (std::is_same_v<T, double>) {
        if (Count > 0)
            nspdbCopy(A.data(), Dst, static_cast<int>(Count));
    } else {
        for (int64_t i = 0; i < Count; ++i)
            Dst[i] = static_cast<double>(A[i]);
    }
}

// Self := the numbers of A, sized from them.
template <class T>
TVec& SizeAndFill(TVec& Self, bool Complex, std::span<const T> A) {
    // Six numbers with Complex give Len 3, so Size(3, true) runs and Doubles converts all 6
    // numbers; with 7 numbers the seventh is ignored.
    const int32_t Len = CheckedLength(ElementsOf(A.size(), Complex));
    Self.Size(Len, Complex);
    ConvertNumbers(A, Doubles(Self, Len), Self.ValuesPtr());
    return Self;
}

// A's numbers into Self from element Index, always tested.
template <class T>
TVec& FillFrom(TVec& Self, int32_t Index, std::span<const T> A, const char* RealMsg) {
    // Index + Len is computed in int64, so a large Index cannot wrap before the room test; the
    // test is made whatever ConditionCheck says.
    Require(Index >= 0, "Index < 0");
    const int64_t Len = ElementsOf(A.size(), Self.Complex());
    Require(Index + Len <= Self.Length(), Self.Complex() ? "((High(A)+1) div 2) > Length" : RealMsg);
    ConvertNumbers(A, Len * Width(Self), At(Self, Index));
    return Self;
}

// Whether Src holds Self, and the sum of the sources' lengths. Every source
// must be given.
int64_t SourceLengths(std::span<const TVec* const> Src) {
    // Sums in int64 so that many int32 lengths cannot overflow before the caller narrows or
    // compares the total.
    int64_t Sum = 0;
    for (const TVec* V : Src) {
        Require(V != nullptr, "src[i] = nil");
        Sum += V->Length();
    }
    return Sum;
}

// Compares addresses only, so an equal but separate vector does not count as Self.
bool Holds(std::span<const TVec* const> Src, const TVec& Self) noexcept {
    return std::find(Src.begin(), Src.end(), &Self) != Src.end();
}

// Writes the sources end to end into Self from element Index (room and kinds
// already tested). A source that is Self reads SelfCopy.
void WriteSources(TVec& Self, int32_t Index, std::span<const TVec* const> Src, const TVec& SelfCopy) {
    // Pos counts elements; multiplying by Width(Self) turns it into an offset in doubles.
    int64_t Pos = Index;
    for (const TVec* V : Src) {
        const TVec& S = V == &Self ? SelfCopy : *V;
        CopyRun(S.ValuesPtr(), At(Self, 0) + Pos * Width(Self), S.Length(), Self.Complex());
        Pos += S.Length();
    }
}

// Every source must have the given kind, which in Concat is the kind of Src[0] and in the indexed
// Concat is Self's own kind.
void RequireSameKinds(std::span<const TVec* const> Src, bool Complex) {
    for (const TVec* V : Src)
        Require(V->Complex() == Complex, "src[i].Complex <> src[0].Complex");
}

// Self must not be any of the non-nil Dst.
void RequireNotTarget(const TVec& Self, std::span<TVec* const> Dst) {
    // Null entries pass this test, because a null pointer never equals &Self.
    for (const TVec* V : Dst)
        Require(V != &Self, "Self = Dst[i]");
}

} // namespace

// ---- Copies ------------------------------------------------------------------------

TVec& TVec::Copy(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len) {
    // With ConditionCheck off, nothing is tested and only a Len of zero or less returns early;
    // with it on, negative values and either range end raise, and the kinds must match.
    if (!ConditionCheck()) {
        if (Len <= 0)
            return *this;
    } else {
        CheckNotNegative("Len < 0 or Index < 0 VecIndex < 0", {Len, Index, VecIndex});
        if (Len == 0)
            return *this;
        CheckRangeEnd(Index, Len, Length(), "Index+Len > Length");
        CheckRangeEnd(VecIndex, Len, Vec.Length(), "VecIndex+Len > Vec.Length");
        CheckSameComplex(Vec, *this, "Vec.Complex <> Complex");
    }
    CopyRun(At(Vec, VecIndex), At(*this, Index), Len, Complex());
    return *this;
}

// Vec2 lands right after Vec1, so lengths 3 and 2 give 5 elements with Vec2 at 3..4. Self may be
// neither operand, because sizing Self would drop values still to be read.
TVec& TVec::Copy(const TVec& Vec1, const TVec& Vec2) {
    CheckSameComplex(Vec1, Vec2, "Vec1.Complex <> Vec2.Complex");
    CheckNotOperand(*this, "Self = Vec1", Vec1);
    CheckNotOperand(*this, "Self = Vec2", Vec2);
    Size(CheckedLength(int64_t{Vec1.Length()} + Vec2.Length()), Vec1.Complex());
    CopyRun(Vec1.ValuesPtr(), ValuesPtr(), Vec1.Length(), Complex());
    CopyRun(Vec2.ValuesPtr(), At(*this, Vec1.Length()), Vec2.Length(), Complex());
    return *this;
}

// ---- Splitting and concatenating ---------------------------------------------------

TVec& TVec::Split(TVec& Vec1, int32_t Offset, TVec& Vec2) {
    // Offset may equal Length, which leaves Vec2 empty; for Length 5 and Offset 2, Vec1 gets
    // elements 0..1 and Vec2 gets 2..4. Self may be neither target, since sizing a target would
    // resize the source.
    Require(Offset >= 0, "Offset < 0");
    Require(Offset <= Length(), "Offset > fLength");
    CheckNotOperand(*this, "Self = Vec1", Vec1);
    CheckNotOperand(*this, "Self = Vec2", Vec2);
    Vec1.Size(Offset, Complex());
    CopyRun(ValuesPtr(), Vec1.ValuesPtr(), Offset, Complex());
    Vec2.Size(Length() - Offset, Complex());
    CopyRun(At(*this, Offset), Vec2.ValuesPtr(), Length() - Offset, Complex());
    return *this;
}

// Each non-null target keeps its current length, takes Self's kind and receives the next run of
// Self. Null entries are skipped without using any elements, and elements past the last run are
// left unread.
TVec& TVec::Split(std::span<TVec* const> Dst) {
    RequireNotTarget(*this, Dst);
    int64_t Pos = 0;
    for (std::size_t i = 0; i < Dst.size(); ++i) {
        TVec* D = Dst[i];
        if (D == nullptr)
            continue;
        const int32_t Len = D->Length();
        // The failing target is reported by a one-based position.
        RequireNumbered(Pos + Len <= Length(), "Size mismatch at vec ", static_cast<int64_t>(i) + 1);
        D->Size(Len, Complex());
        CopyRun(At(*this, 0) + Pos * Width(*this), D->ValuesPtr(), Len, Complex());
        Pos += Len;
    }
    return *this;
}

// All sizes and the total are tested before any target is written, so a failure changes nothing. A
// null target still uses its run: for DstSize {2, 3, 1} with Dst[1] null, Dst[0] gets elements
// 0..1 and Dst[2] gets element 5.
TVec& TVec::Split(std::span<TVec* const> Dst, std::span<const int32_t> DstSize) {
    Require(Dst.size() == DstSize.size(), "High(Dst) <> High(DstSize)");
    for (int32_t N : DstSize)
        Require(N >= 0, "DstSize[i] < 0");
    RequireNotTarget(*this, Dst);
    int64_t End = 0;
    for (std::size_t i = 0; i < DstSize.size(); ++i) {
        End += DstSize[i];
        RequireNumbered(End <= Length(), "Self.Length exceeded at vec ", static_cast<int64_t>(i) + 1);
    }
    int64_t Pos = 0;
    for (std::size_t i = 0; i < Dst.size(); ++i) {
        if (Dst[i] != nullptr) {
            Dst[i]->Size(DstSize[i], Complex());
            CopyRun(At(*this, 0) + Pos * Width(*this), Dst[i]->ValuesPtr(), DstSize[i], Complex());
        }
        Pos += DstSize[i];
    }
    return *this;
}

// An empty list leaves Self empty and real. The total is tested before Self is touched, and Self
// takes the kind of Src[0].
TVec& TVec::Concat(std::span<const TVec* const> Src) {
    if (Src.empty())
        return Size(0, false);
    const int32_t Total = CheckedLength(SourceLengths(Src));
    // The target's values must be read before sizing it can drop them.
    TDistinctSource SelfCopy(*this, Holds(Src, *this) ? this : nullptr);
    Size(Total, Src[0]->Complex());
    RequireSameKinds(Src, Complex());
    // When Self is not a source, *this is passed but never read, because no entry equals &Self.
    WriteSources(*this, 0, Src, SelfCopy.Get() != nullptr ? *SelfCopy : *this);
    return *this;
}

TVec& TVec::Concat(int32_t Index, std::span<const TVec* const> Src) {
    if (Src.empty())
        return *this;
    // Sum is int64, so Index + Sum cannot wrap; Self is not resized, and the sources must have
    // Self's kind.
    const int64_t Sum = SourceLengths(Src);
    Require(Index >= 0, "Index < 0");
    Require(Index + Sum <= Length(), "(Index + Sum(Src[i].Length)) > Length");
    RequireSameKinds(Src, Complex());
    // The target fits among the sources only alone at Index 0 (the others
    // empty), where it is copied onto itself.
    WriteSources(*this, Index, Src, *this);
    return *this;
}

// ---- Filling from arrays -------------------------------------------------------------

TVec& TVec::SetIt(bool Complex, std::span<const double> A) { return SizeAndFill(*this, Complex, A); }
TVec& TVec::SetDouble(bool Complex, std::span<const double> A) { return SizeAndFill(*this, Complex, A); }
TVec& TVec::SetSingle(bool Complex, std::span<const float> A) { return SizeAndFill(*this, Complex, A); }
TVec& TVec::SetInteger(bool Complex, std::span<const int32_t> A) { return SizeAndFill(*this, Complex, A); }

// Fills from element 0 without resizing, and the room test is made only under ConditionCheck.
TVec& TVec::SetIt(std::span<const double> A) {
    const int64_t Len = ElementsOf(A.size(), Complex());
    if (ConditionCheck())
        Require(Len <= Length(), Complex() ? "((High(A)+1) div 2) > Length" : "(High(a)+1) > Length");
    ConvertNumbers(A, Len * Width(*this), ValuesPtr());
    return *this;
}

// The shared helper always tests the range; the forms differ only in the message shown for real
// vectors.
TVec& TVec::SetIt(int32_t Index, std::span<const double> A) {
    return FillFrom(*this, Index, A, "(High(a)+1) > Length");
}
TVec& TVec::SetDouble(int32_t Index, std::span<const double> A) {
    return FillFrom(*this, Index, A, "(High(a)+1+Index) > Length");
}
TVec& TVec::SetSingle(int32_t Index, std::span<const float> A) {
    return FillFrom(*this, Index, A, "(High(a)+1+Index) > Length");
}
TVec& TVec::SetInteger(int32_t Index, std::span<const int32_t> A) {
    return FillFrom(*this, Index, A, "(High(a)+1+Index) > Length");
}

// AIndex counts numbers of A, not elements: with a complex Self, Len 2 and AIndex 1 read A[1..4],
// so A needs at least 5 numbers.
TVec& TVec::SetIt(int32_t Index, int32_t AIndex, int32_t Len, std::span<const double> A) {
    CheckNotNegative("(Len < 0) or (Index < 0) or (AIndex < 0)", {Len, Index, AIndex});
    if (Len == 0)
        return *this;
    CheckRangeEnd(Index, Len, Length(), "(Len+Index) > Length");
    Require(AIndex + int64_t{Doubles(*this, Len)} <= static_cast<int64_t>(A.size()), "(Len+AIndex) > Length(a)");
    nspdbCopy(A.data() + AIndex, At(*this, Index), Doubles(*this, Len));
    return *this;
}

// Each TCplx is read as two consecutive doubles, so Length() complex elements take 2 * Length()
// doubles.
TVec& TVec::SetCplx(std::span<const TCplx> A) {
    Size(CheckedLength(static_cast<int64_t>(A.size())), true);
    CopyRun(reinterpret_cast<const double*>(A.data()), ValuesPtr(), Length(), true);
    return *this;
}

// Self must already be complex and is not resized; A counts elements.
TVec& TVec::SetCplx(int32_t Index, std::span<const TCplx> A) {
    Require(Complex(), "not Complex");
    Require(Index >= 0, "Index < 0");
    Require(Index + static_cast<int64_t>(A.size()) <= Length(), "(Index + a.Length) > Length");
    CopyRun(reinterpret_cast<const double*>(A.data()), At(*this, Index), static_cast<int64_t>(A.size()), true);
    return *this;
}

// ---- Resizing and shifting ----------------------------------------------------------

TVec& TVec::Resize(int32_t Len, bool ZeroIt) {
    // When the length change needs new storage, the first min(Len, OldLen) elements are saved in a
    // cached temporary before SetLength and copied back after it. Growing from 4 to 6 with ZeroIt
    // clears elements 4 and 5; without ZeroIt, their contents are whatever SetLength leaves.
    const int32_t OldLen = Length();
    if (LengthChangeKeepsStorage(Len)) {
        SetLength(Len);
    } else {
        TVec* Saved;
        TCacheGuard Guard(Saved);
        const int32_t Keep = std::min(Len, OldLen);
        Saved->Size(Keep, Complex());
        CopyRun(ValuesPtr(), Saved->ValuesPtr(), Keep, Complex());
        SetLength(Len);
        CopyRun(Saved->ValuesPtr(), ValuesPtr(), Keep, Complex());
    }
    if (ZeroIt && Len > OldLen)
        nspdbZero(At(*this, OldLen), Doubles(*this, Len - OldLen));
    return *this;
}

TVec& TVec::Resize(const TVec& Vec, int32_t Len, bool ZeroIt) {
    // Self is Vec itself here, so it must be resized in place, because Size would drop the values
    // it reads. Otherwise Self takes Vec's kind, keeps min(Len, Vec.Length()) elements and, with
    // ZeroIt, clears the rest.
    if (&Vec == this)
        return Resize(Len, ZeroIt);
    Size(Len, Vec.Complex());
    const int32_t Keep = std::min(Len, Vec.Length());
    CopyRun(Vec.ValuesPtr(), ValuesPtr(), Keep, Complex());
    if (ZeroIt && Len > Keep)
        nspdbZero(At(*this, Keep), Doubles(*this, Len - Keep));
    return *this;
}

// Places is int64 so the absolute value of the lowest int32 cannot overflow. A shift as long as
// Length moves nothing, and a longer one returns at once. For Length 5 and N 2, elements 0..2 move
// to 2..4, and elements 0 and 1 keep their old values.
TVec& TVec::Shift(int32_t N) {
    const int64_t Places = std::abs(int64_t{N});
    if (N == 0 || Length() == 0 || Places > Length())
        return *this;
    const int64_t Moved = Length() - Places;
    if (N < 0)
        CopyRun(At(*this, 0) + Places * Width(*this), ValuesPtr(), Moved, Complex());
    else
        CopyRun(ValuesPtr(), At(*this, 0) + Places * Width(*this), Moved, Complex());
    return *this;
}

} // namespace Kelrune
