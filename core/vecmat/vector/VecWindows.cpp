// Windows on vector and matrix storage, block processing, adoption of outside
// arrays and work slices. Windows move no data and allocate nothing: they only
// repoint the view and set Length and ActualLength.
#include <algorithm>
#include <limits>

#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/base/Storage.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/VecWindows.h"

namespace Kelrune {

namespace {

// Doubles per element: two for a complex element, one for a real one.
int32_t Width(bool Complex) noexcept { return Complex ? 2 : 1; }

// A count of Saved's kind expressed in elements of Now's kind.
int64_t InKind(int64_t Count, bool CountComplex, bool NowComplex) noexcept {
    if (CountComplex == NowComplex)
        return Count;
    // Saved 10 real doubles seen as complex gives 10 / 2 = 5 elements; saved 5 complex seen as
    // real gives 10 doubles. An odd real count loses its last double.
    return NowComplex ? Count / 2 : Count * 2;
}

// Only the signs are tested here; the upper bound is tested by the callers, and only under
// FConditionCheck.
void CheckWindowArgs(int32_t Index, int32_t Len) {
    Require(Index >= 0, "SetSubRange: Index < 0");
    Require(Len >= 0, "SetSubRange: Len < 0");
}

} // namespace

// ---- Windows ------------------------------------------------------------------------

void TVec::OpenWindow(double* Base, int32_t Index, int32_t Len) {
    // Only the first window saves the full-range state, so windows on windows keep it, and
    // SetFullRange returns to the storage rather than to the previous window.
    if (!FIsSubRange) {
        FSActualLength = FActualLength;
        FSLength = FLength;
        FSComplex = FComplex;
    }
    // The offset counts doubles: Index 3 of a complex vector starts at Base + 6.
    FValues = Base + int64_t(Index) * Width(FComplex);
    FActualLength = Len;
    FLength = Len;
    FIsSubRange = true;
}

// Index counts from the start of the vector's own storage, not from the current window.
TVec& TVec::SetSubRange(int32_t Index, int32_t Len) {
    CheckWindowArgs(Index, Len);
    if (FConditionCheck) {
        const int64_t SavedLength = FIsSubRange ? FSLength : FLength;
        const bool SavedComplex = FIsSubRange ? FSComplex : FComplex;
        // Example: storage saved as 10 reals, vector now complex: Index + Len may be at most 5.
        Require(int64_t(Index) + Len <= InKind(SavedLength, SavedComplex, FComplex), "(Index + Len) > SLength");
    }
    OpenWindow(StorageBase(), Index, Len);
    return *this;
}

TVec& TVec::SetSubIndex(int32_t BeginIndex, int32_t EndIndex) {
    // EndIndex is inclusive: 2..5 gives Len 4; EndIndex = BeginIndex - 1 gives an empty window.
    return SetSubRange(BeginIndex, EndIndex - BeginIndex + 1);
}

// A complex window on a real source of 9 doubles allows End up to 9 / 2 = 4.
void TVec::CheckSourceWindow(int64_t SrcLength, bool SrcComplex, int32_t Index, int32_t Len) const {
    CheckWindowArgs(Index, Len);
    if (!FConditionCheck)
        return;
    const int64_t End = int64_t(Index) + Len;
    if (FComplex == SrcComplex)
        Require(End <= SrcLength, "(Index + Len) > Src.Length");
    else if (FComplex)
        Require(End <= SrcLength / 2, "(Index + Len) > (Src.Length div 2)");
    else
        Require(End <= SrcLength * 2, "(Index + Len) > (Src.Length*2)");
}

// Index counts from the start of Src's current view, so a window on a window
// or on an adopted vector sees the elements the caller sees in Src. The full
// range makes a window too: the vector must look at Src's storage afterwards.
TVec& TVec::SetSubRange(TVec& Src, int32_t Index, int32_t Len) {
    CheckSourceWindow(Src.Length(), Src.Complex(), Index, Len);
    OpenWindow(Src.ValuesPtr(), Index, Len);
    return *this;
}

TVec& TVec::SetSubIndex(TVec& Src, int32_t BeginIndex, int32_t EndIndex) {
    return SetSubRange(Src, BeginIndex, EndIndex - BeginIndex + 1);
}

TVec& TVec::SetSubRange(TQmat& Src, int32_t Index, int32_t Len) {
    const int64_t S = Src.ElementCount();
    // A negative Len takes the rest of the matrix after Index, in this vector's kind. Clamping
    // Index at 0 leaves a negative Index for the sign check to reject.
    if (Len < 0)
        Len = static_cast<int32_t>(InKind(S, Src.Complex(), FComplex) - std::max(Index, 0));
    CheckSourceWindow(S, Src.Complex(), Index, Len);
    OpenWindow(Src.ValuesPtr(), Index, Len);
    return *this;
}

TVec& TVec::SetSubIndex(TQmat& Src, int32_t BeginIndex, int32_t EndIndex) {
    return SetSubRange(Src, BeginIndex, EndIndex - BeginIndex + 1);
}

// Restores the view, both lengths and the kind saved by the first window; a kind change made while
// windowed is undone.
TVec& TVec::SetFullRange() {
    if (!FIsSubRange)
        return *this;
    FValues = StorageBase();
    FActualLength = FSActualLength;
    FLength = FSLength;
    FComplex = FSComplex;
    FIsSubRange = false;
    return *this;
}

// ---- Block processing ---------------------------------------------------------------

void TVec::BlockInit(int32_t BlockSize) {
    // Only the outermost BlockInit opens the first block; nested calls just count a level, and
    // each BlockNext at an inner level takes one away.
    if (FBlockLevel == 0) {
        // Block processing works by windowing, so it cannot start on a vector that is already a
        // window.
        CheckNotSubRange();
        const int32_t Size = BlockSize == -1 ? KelruneBlockSize : BlockSize;
        Require(Size >= 1, "BlockInit: BlockSize < 1");
        const int64_t Start = int64_t(FBlockIndex) * Size;
        // Nothing to visit: no level is opened, so the vector stays free to
        // be reset or returned to the pool.
        if (Start >= FLength) {
            FBlockEnd = true;
            return;
        }
        FBlockSize = Size;
        // The last block may be short: FLength 10, Size 4 gives 0..3, 4..7 and 8..9.
        SetSubRange(static_cast<int32_t>(Start), static_cast<int32_t>(std::min<int64_t>(Size, FLength - Start)));
        FBlockEnd = false;
    }
    ++FBlockLevel;
}

void TVec::BlockNext() {
    // FBlockEnd is set first, so the caller's loop ends unless a further block is opened below.
    FBlockEnd = true;
    if (FBlockLevel == 0)
        return;
    if (FBlockLevel != 1) {
        --FBlockLevel;
        return;
    }
    ++FBlockIndex;
    const int64_t Start = int64_t(FBlockIndex) * FBlockSize;
    // FLength now holds the block's length, so the end is taken from the saved full length.
    if (Start >= FSLength) {
        FBlockIndex = 0;
        FBlockLevel = 0;
        // After the last block the index and level reset, so the next BlockInit starts over at
        // block 0.
        SetFullRange();
        return;
    }
    SetSubRange(static_cast<int32_t>(Start), static_cast<int32_t>(std::min<int64_t>(FBlockSize, FSLength - Start)));
    FBlockEnd = false;
}

// ---- Adoption -----------------------------------------------------------------------

void TVec::Adopt(void* A, int32_t Len, bool Complex) {
    CheckNotSubRange();
    Require(Len >= 0, "Adopt: Len < 0");
    Require(A != nullptr || Len <= 0, "Adopt: A = nil");
    // The limit of own storage: past it the length would not survive a
    // change of kind (SetComplex(false) doubles it).
    if (int64_t(Len) * Width(Complex) > MaxStorageDoubles)
        ERaise("Adopt: Len too large (" + std::to_string(Len) + ")");
    // The outside array is forgotten, never freed; the view returns to own storage before its
    // length is cleared.
    DropAdopted();
    SetActualLength(0);
    FComplex = Complex;
    FAdoptedData = static_cast<double*>(A);
    // Kept in doubles: 5 complex elements give 10.
    FAdoptedDoubles = int64_t(Len) * Width(Complex);
    FValues = FAdoptedData;
    FLength = Len;
    FActualLength = Len;
    FFFTOrderUnknown = true;
}

void TVec::DropAdopted() noexcept {
    if (FAdoptedData == nullptr)
        return;
    FAdoptedData = nullptr;
    FAdoptedDoubles = 0;
    FValues = FData;
    FLength = 0;
    FActualLength = 0;
}

void TVec::Disown(void*& A, int32_t& Len, bool& Complex) {
    CheckNotSubRange();
    A = FAdoptedData;
    // With nothing adopted, A is nil and Len 0.
    Len = FAdoptedData != nullptr ? FLength : 0;
    Complex = FComplex;
    Disown();
}

// Without an adoption, own storage is emptied instead.
void TVec::Disown() {
    CheckNotSubRange();
    if (FAdoptedData != nullptr)
        DropAdopted();
    else
        SetLength(0);
}

// ---- Work slices --------------------------------------------------------------------

namespace {

int32_t SliceTotal(int32_t N1, int32_t N2, int32_t N3, int32_t N4) {
    Require(N1 >= 0 && N2 >= 0 && N3 >= 0 && N4 >= 0, "SliceIt: N < 0");
    const int64_t Total = int64_t(N1) + N2 + N3 + N4;
    // The cap keeps twice the total, the doubles of complex slices, within int32.
    Require(Total <= std::numeric_limits<int32_t>::max() / 2, "SliceIt: too large");
    return static_cast<int32_t>(Total);
}

template <class T>
void Slices(T* Base, int32_t N1, int32_t N2, int32_t N3, T*& P1, T*& P2, T*& P3, T*& P4) {
    // Consecutive runs: N1 = 3, N2 = 2, N3 = 4 give P2 = Base + 3, P3 = Base + 5, P4 = Base + 9;
    // N4 only adds to the total.
    P1 = Base;
    P2 = P1 + N1;
    P3 = P2 + N2;
    P4 = P3 + N3;
}

} // namespace

void TVec::SliceIt(int32_t N1, int32_t N2, int32_t N3, int32_t N4, double*& P1, double*& P2, double*& P3, double*& P4) {
    const int32_t Total = SliceTotal(N1, N2, N3, N4);
    // The kind is set before the length, so Total counts elements of that kind. The pointers last
    // until the storage changes again.
    SetComplex(false);
    SetLength(Total);
    Slices(ValuesPtr(), N1, N2, N3, P1, P2, P3, P4);
}

void TVec::SliceIt(int32_t N1, int32_t N2, int32_t N3, int32_t N4, TCplx*& P1, TCplx*& P2, TCplx*& P3, TCplx*& P4) {
    const int32_t Total = SliceTotal(N1, N2, N3, N4);
    SetComplex(true);
    SetLength(Total);
    Slices(CValuesPtr(), N1, N2, N3, P1, P2, P3, P4);
}

// ---- Helpers ------------------------------------------------------------------------

void TestNil(const void* P1) { Require(P1 != nullptr, "TestNil: Nil pointer"); }
// When either pointer is nil, the one-pointer form is given nil, so every arity raises the same
// message.
void TestNil(const void* P1, const void* P2) { TestNil(P1 == nullptr || P2 == nullptr ? nullptr : P1); }
void TestNil(const void* P1, const void* P2, const void* P3) {
    TestNil(P1, P2);
    TestNil(P3);
}
void TestNil(const void* P1, const void* P2, const void* P3, const void* P4) {
    TestNil(P1, P2, P3);
    TestNil(P4);
}

// N & (N - 1) clears the lowest set bit and gives 0 only for a power of two: 8 & 7 = 0, 6 & 5 = 4.
// N >= 2 rejects 1, 0 and negatives.
bool CheckPowerOfTwo(int32_t N) noexcept { return N >= 2 && (N & (N - 1)) == 0; }

} // namespace Kelrune
