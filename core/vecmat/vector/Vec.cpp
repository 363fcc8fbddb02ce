#include "kelrune/core/vecmat/vector/Vec.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/base/Storage.h"

namespace Kelrune {

bool KelruneAssignCopyData = true;

namespace {

// Room behind the capacity of every own block (see Reallocate).
constexpr int64_t SpareBytes = 2 * static_cast<int64_t>(sizeof(TCplx));

int64_t RoundUpEven(int64_t N) noexcept { return N + (N & 1); }

// The pool's minimum capacity in elements of the given kind.
int32_t MinimumCapacity(bool Complex) noexcept {
    const int32_t M = VecCacheElements.load(std::memory_order_relaxed);
    return Complex ? M / 2 : M;
}

} // namespace

TVec::TVec() : TPooledObjectSettings(VecConditionCheckDefault.load(std::memory_order_relaxed)) {}

TVec::~TVec() { ReleaseStorage(); }

// ---- Shape --------------------------------------------------------------------

TVec& TVec::Size(int32_t Len, bool Complex) {
    // A window cannot change its length; raise before reinterpreting it, so a
    // failed Size leaves the window exactly as it was.
    if (FIsSubRange) {
        const int32_t Reinterpreted = Complex == FComplex ? FLength : (Complex ? FLength / 2 : FLength * 2);
        if (Len != Reinterpreted)
            CheckNotSubRange();
    }
    if (Len < 0)
        ERaise("SetLength: Value < 0");
    // A length that cannot be stored or allocated in the new kind must leave
    // the vector as it was: the kind goes back when the length fails.
    const bool WasComplex = FComplex;
    SetComplex(Complex);
    try {
        SetLength(Len);
    } catch (...) {
        SetComplex(WasComplex);
        throw;
    }
    return *this;
}

TVec& TVec::Size(const TVec& Vec) { return Size(Vec.Length(), Vec.Complex()); }

void TVec::SetActualLength(int32_t Value) {
    // A capacity that was made even at allocation already satisfies the odd
    // request below it: keep the storage and its data.
    if (Value == FActualLength || (Value >= 0 && RoundUpEven(Value) == FActualLength))
        return;
    // An adopted array that holds Value elements stays the view.
    if (FAdoptedData != nullptr && !FIsSubRange && Value >= 0 && Value <= AdoptedCapacity()) {
        FActualLength = AdoptedCapacity();
        return;
    }
    CheckNotSubRange();
    Require(Value >= 0, "SetActualLength: Value < 0");
    const int64_t Capacity = RoundUpEven(Value);
    if (Capacity * (FComplex ? 2 : 1) > MaxStorageDoubles)
        ERaise("SetActualLength: Value too large (" + std::to_string(Value) + ")");
    Reallocate(static_cast<int32_t>(Capacity));
}

void TVec::Reallocate(int32_t Capacity) {
    const int64_t Bytes = static_cast<int64_t>(Capacity) * (FComplex ? 16 : 8);
    // Two complex elements past the capacity, rounded to whole 32-byte lines
    // (vector kernels may touch the full last line): the real transforms keep
    // the Nyquist bin of a half spectrum just past the elements. The spare is
    // zeroed so that it never reads as leftover memory.
    const int64_t RawSize = Bytes > 0 ? (Bytes + SpareBytes + 31) / 32 * 32 : 0;
    double* Block = AllocateStorage(RawSize, "SetActualLength");
    if (Block != nullptr)
        std::memset(reinterpret_cast<char*>(Block) + Bytes, 0, static_cast<std::size_t>(RawSize - Bytes));
    ReleaseStorage();
    // Leaving an adopted array: it stays the caller's, untouched.
    FAdoptedData = nullptr;
    FAdoptedDoubles = 0;
    FData = FValues = Block;
    FRawSize = RawSize;
    FActualLength = Capacity;
    FLength = std::min(FLength, FActualLength);
}

void TVec::ReleaseStorage() noexcept {
    FreeStorage(FData);
    FData = FValues = nullptr;
    FRawSize = 0;
}

void TVec::SetLength(int32_t Value) {
    if (Value == FLength)
        return;
    CheckNotSubRange();
    Require(Value >= 0, "SetLength: Value < 0");
    FFFTOrderUnknown = true;
    // An adopted array that holds Value elements stays the view; the pool's
    // minimum capacity applies to own storage only.
    if (FAdoptedData == nullptr || Value > AdoptedCapacity())
        SetActualLength(std::max(Value, MinimumCapacity(FComplex)));
    FLength = Value;
    NotifySetLength();
}

// Mirrors SetLength: the same length, an adopted array that holds Len, or a
// capacity that SetActualLength would accept as it is.
bool TVec::LengthChangeKeepsStorage(int32_t Len) const noexcept {
    if (Len == FLength || Len < 0)
        return true;
    if (FAdoptedData != nullptr && Len <= AdoptedCapacity())
        return true;
    const int32_t Capacity = std::max(Len, MinimumCapacity(FComplex));
    return Capacity == FActualLength || RoundUpEven(Capacity) == FActualLength;
}

void TVec::SetComplex(bool Value) {
    if (Value == FComplex)
        return;
    FComplex = Value;
    if (Value) {
        FLength /= 2;
        FActualLength /= 2;
        --FFFTOrder;
    } else {
        FLength *= 2;
        FActualLength *= 2;
        ++FFFTOrder;
    }
    NotifySetLength();
}

void TVec::NotifySetLength() {
    if (FOnSetLength)
        FOnSetLength(*this);
}

// ---- Settings and whole-vector state ------------------------------------------

void TVec::CondDisable() noexcept {
    FSavedConditionCheck = FConditionCheck;
    FConditionCheck = false;
}

void TVec::CondEnable() noexcept { FConditionCheck = FSavedConditionCheck; }

TVec& TVec::Assign(const TVec& Vec) {
    FConditionCheck = Vec.FConditionCheck;
    FCaption = Vec.FCaption;
    FDirty = Vec.FDirty;
    FTag = Vec.FTag;
    if (KelruneAssignCopyData)
        Copy(Vec);
    return *this;
}

TVec& TVec::Copy(const TVec& Vec) {
    if (&Vec == this)
        return *this;
    Size(Vec);
    if (Vec.DoubleLength() > 0)
        std::memmove(FValues, Vec.FValues, static_cast<std::size_t>(Vec.DoubleLength()) * sizeof(double));
    return *this;
}

void TVec::Reset() {
    // A pooled vector must never keep viewing a caller's array.
    if (FAdoptedData != nullptr) {
        CheckNotSubRange();
        DropAdopted();
        SetActualLength(MinimumCapacity(FComplex));
    }
    SetComplex(false);
    SetLength(0);
    FConditionCheck = VecConditionCheckDefault.load(std::memory_order_relaxed);
    ResetRand();
    FCaption.clear();
    FAlpha = {1.0, 0.0};
    FBeta = {0.0, 0.0};
    if (FOnSetLength)
        FOnSetLength = nullptr;
    Require(FBlockLevel <= 0, "BlockLevel > 0");
}

// ---- Elements -------------------------------------------------------------------

double TVec::FirstSample() const {
    CheckNotEmpty("FirstSample");
    return FValues[0];
}

double TVec::LastSample() const {
    CheckNotEmpty("LastSample");
    return FValues[FLength - 1];
}

TCplx TVec::FirstCplx() const {
    CheckComplex();
    CheckNotEmpty("FirstCplx");
    return CValuesPtr()[0];
}

TCplx TVec::LastCplx() const {
    CheckComplex();
    CheckNotEmpty("LastCplx");
    return CValuesPtr()[FLength - 1];
}

// ---- Checks -----------------------------------------------------------------------

void TVec::RaiseIndex(int32_t Indx) const {
    if (Indx > FLength - 1)
        ERaise("Indx > Length-1");
    ERaise("Indx < 0 ");
}

void TVec::CheckComplex() const { Require(FComplex, "not Complex!"); }

void TVec::CheckNotSubRange() const { Require(!FIsSubRange, "IsSubRange = True!"); }

void TVec::CheckNotEmpty(const char* Routine) const {
    if (FLength == 0)
        ERaise(std::string(Routine) + ": Length = 0");
}

void SetVecSize(int32_t Len, bool Complex, std::initializer_list<TVec*> Vecs) {
    for (TVec* V : Vecs)
        V->Size(Len, Complex);
}

} // namespace Kelrune
