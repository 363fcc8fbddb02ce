// Sorting of vectors and of ranges of them, and the sort routines the matrix
// sorts share (VecSortKernels.h).
//
// Real values go to the standard library's introsort: plain values sorted in
// place, indexed ones as (value, companion) pairs in a pooled complex vector
// (two doubles per element, the layout of TCplx), which is much
// faster than moving two parallel arrays. Complex values use our own sort:
// quicksort with the middle element as pivot and Hoare's crossing scans,
// recursing into the smaller part and looping on the larger (depth
// O(log n)), switching to heapsort when the partitions keep degenerating
// (O(n log n) in every case), and insertion sort on short runs; it reaches
// the parallel arrays through an accessor that reads, compares and exchanges
// one position across all of them.
//
// A NaN breaks the strict weak order every comparison sort needs, so NaN
// values are first gathered after the numbers and kept out of the comparisons.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <utility>

#include "kelrune/core/math/Rodu387Order.h"
#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/VecSortKernels.h"

namespace Kelrune {

namespace {

// ---- The accessors --------------------------------------------------------------
// Each gives Get(i) (a copy of one element), Before(a, b) (a strict weak order
// on non-NaN elements), IsNan(i), Swap(i, j) and, when Indexed, the companion
// value of an item. Equal elements fall back to the companion order.

template <bool Descending, bool Indexed>
class TCplxAccess {
public:
    static constexpr bool HasCompanion = Indexed;
    struct TItem {
        TCplx Value;
        double Key;
        double Companion;
    };

    TCplxAccess(TCplx* Values, double* Keys, double* Companion) : FValues(Values), FKeys(Keys), FCompanion(Companion) {}

    TItem Get(int64_t i) const { return {FValues[i], FKeys[i], Indexed ? FCompanion[i] : 0.0}; }
    // A key is NaN exactly when a part of the value is.
    bool IsNan(int64_t i) const { return std::isnan(FKeys[i]); }
    bool Before(const TItem& A, const TItem& B) const {
        if (A.Key != B.Key)
            return Descending ? A.Key > B.Key : A.Key < B.Key;
        if (AngleBefore(A.Value, B.Value))
            return true;
        return Indexed && !AngleBefore(B.Value, A.Value) && A.Companion < B.Companion;
    }
    void Swap(int64_t i, int64_t j) {
        std::swap(FValues[i], FValues[j]);
        std::swap(FKeys[i], FKeys[j]);
        if constexpr (Indexed)
            std::swap(FCompanion[i], FCompanion[j]);
    }

private:
    static bool AngleBefore(const TCplx& A, const TCplx& B) { return Descending ? Bigger2(A, B) : Smaller2(A, B); }

    TCplx* FValues;
    double* FKeys;
    double* FCompanion;
};

// The same elements ordered by their companion values alone: the order of the
// NaN values gathered at the end.
template <class A>
class TCompanionOrder : public A {
public:
    explicit TCompanionOrder(const A& Access) : A(Access) {}
    bool Before(const typename A::TItem& X, const typename A::TItem& Y) const { return X.Companion < Y.Companion; }
};

// ---- The algorithm ----------------------------------------------------------------

// Runs up to this length are finished by insertion sort.
constexpr int64_t InsertionRun = 16;

template <class A>
void InsertionSort(A& Access, int64_t Lo, int64_t Hi) {
    for (int64_t k = Lo + 1; k <= Hi; ++k)
        for (int64_t j = k; j > Lo && Access.Before(Access.Get(j), Access.Get(j - 1)); --j)
            Access.Swap(j, j - 1);
}

// Restores the max-heap over the N positions from Lo on below Root.
template <class A>
void SiftDown(A& Access, int64_t Lo, int64_t Root, int64_t N) {
    for (;;) {
        int64_t Child = 2 * Root + 1;
        if (Child >= N)
            return;
        if (Child + 1 < N && Access.Before(Access.Get(Lo + Child), Access.Get(Lo + Child + 1)))
            ++Child;
        if (!Access.Before(Access.Get(Lo + Root), Access.Get(Lo + Child)))
            return;
        Access.Swap(Lo + Root, Lo + Child);
        Root = Child;
    }
}

template <class A>
void HeapSort(A& Access, int64_t Lo, int64_t Hi) {
    const int64_t N = Hi - Lo + 1;
    for (int64_t Root = N / 2 - 1; Root >= 0; --Root)
        SiftDown(Access, Lo, Root, N);
    for (int64_t End = N - 1; End > 0; --End) {
        Access.Swap(Lo, Lo + End);
        SiftDown(Access, Lo, 0, End);
    }
}

// Both scans stop at the pivot's position at the latest, and after each
// exchange at the exchanged elements, so they never leave Lo .. Hi; every
// exchange moves both, and both parts are shorter than the range.
template <class A>
void IntroSort(A& Access, int64_t Lo, int64_t Hi, int Depth) {
    while (Hi - Lo >= InsertionRun) {
        if (Depth-- == 0) {
            HeapSort(Access, Lo, Hi);
            return;
        }
        const auto Pivot = Access.Get(Lo + (Hi - Lo) / 2);
        int64_t i = Lo, j = Hi;
        do {
            while (Access.Before(Access.Get(i), Pivot))
                ++i;
            while (Access.Before(Pivot, Access.Get(j)))
                --j;
            if (i <= j)
                Access.Swap(i++, j--);
        } while (i <= j);
        if (j - Lo < Hi - i) {
            IntroSort(Access, Lo, j, Depth);
            Lo = i;
        } else {
            IntroSort(Access, i, Hi, Depth);
            Hi = j;
        }
    }
    InsertionSort(Access, Lo, Hi);
}

// Twice the number of halvings of N: beyond that the pivots are bad.
int DepthLimit(int64_t N) {
    int Depth = 0;
    for (; N > 1; N >>= 1)
        Depth += 2;
    return Depth;
}

template <class A>
void SortPart(A& Access, int64_t Lo, int64_t Hi) {
    if (Lo < Hi)
        IntroSort(Access, Lo, Hi, DepthLimit(Hi - Lo + 1));
}

// Moves every NaN element behind the others, keeping the others' order, and
// returns the position of the first NaN (Hi + 1 when there is none).
template <class A>
int64_t GatherNansAtEnd(A& Access, int64_t Lo, int64_t Hi) {
    int64_t Next = Lo;
    for (int64_t i = Lo; i <= Hi; ++i)
        if (!Access.IsNan(i)) {
            if (i != Next)
                Access.Swap(i, Next);
            ++Next;
        }
    return Next;
}

template <class A>
void SortRange(A Access, int32_t Lo, int32_t Hi) {
    if (Lo >= Hi)
        return;
    const int64_t FirstNan = GatherNansAtEnd(Access, Lo, Hi);
    SortPart(Access, Lo, FirstNan - 1);
    if constexpr (A::HasCompanion) {
        TCompanionOrder<A> ByCompanion(Access);
        SortPart(ByCompanion, FirstNan, Hi);
    }
}

// ---- Real values ------------------------------------------------------------------

bool IsNumber(double X) { return !std::isnan(X); }

template <class Order>
void SortReal(std::span<double> Values, int32_t Lo, int32_t Hi, Order ValueOrder) {
    if (Lo >= Hi)
        return;
    double* First = Values.data() + Lo;
    double* Numbers = std::partition(First, Values.data() + Hi + 1, IsNumber);
    std::sort(First, Numbers, ValueOrder);
}

struct TPair {
    double Value;
    double Companion;
};

// The pairs are sorted in a pooled buffer: numbers by value, equal values
// and the NaN values gathered after them by companion.
template <class Order>
void SortRealIndexed(std::span<double> Values, std::span<double> Companion, int32_t Lo, int32_t Hi, Order ValueOrder) {
    if (Lo >= Hi)
        return;
    const int32_t N = Hi - Lo + 1;
    TVec* Buffer;
    TCacheGuard Guard(Buffer);
    TPair* const Pairs = reinterpret_cast<TPair*>(Buffer->Size(N, true).CValuesPtr());
    TPair* const End = Pairs + N;
    for (int32_t k = 0; k < N; ++k)
        Pairs[k] = {Values[Lo + k], Companion[Lo + k]};
    TPair* const Numbers = std::partition(Pairs, End, [](const TPair& P) { return IsNumber(P.Value); });
    std::sort(Pairs, Numbers, [ValueOrder](const TPair& A, const TPair& B) {
        if (A.Value != B.Value)
            return ValueOrder(A.Value, B.Value);
        return A.Companion < B.Companion;
    });
    std::sort(Numbers, End, [](const TPair& A, const TPair& B) { return A.Companion < B.Companion; });
    for (int32_t k = 0; k < N; ++k) {
        Values[Lo + k] = Pairs[k].Value;
        Companion[Lo + k] = Pairs[k].Companion;
    }
}

template <class T>
bool Holds(std::span<T> Values, int32_t Lo, int32_t Hi) {
    return Lo >= Hi || (Lo >= 0 && static_cast<std::size_t>(Hi) < Values.size());
}

} // namespace

// ---- The sort routines -------------------------------------------------------------

void QuickSortAscend(std::span<double> Values, int32_t Lo, int32_t Hi) {
    assert(Holds(Values, Lo, Hi));
    SortReal(Values, Lo, Hi, std::less<>());
}

void QuickSortDescend(std::span<double> Values, int32_t Lo, int32_t Hi) {
    assert(Holds(Values, Lo, Hi));
    SortReal(Values, Lo, Hi, std::greater<>());
}

void QuickSortAscendIndexed(std::span<double> Values, std::span<double> Companion, int32_t Lo, int32_t Hi) {
    assert(Holds(Values, Lo, Hi) && Holds(Companion, Lo, Hi));
    SortRealIndexed(Values, Companion, Lo, Hi, std::less<>());
}

void QuickSortDescendIndexed(std::span<double> Values, std::span<double> Companion, int32_t Lo, int32_t Hi) {
    assert(Holds(Values, Lo, Hi) && Holds(Companion, Lo, Hi));
    SortRealIndexed(Values, Companion, Lo, Hi, std::greater<>());
}

void QuickSortCplxAscend(std::span<TCplx> Values, std::span<double> Keys, int32_t Lo, int32_t Hi) {
    assert(Holds(Values, Lo, Hi) && Holds(Keys, Lo, Hi));
    SortRange(TCplxAccess<false, false>(Values.data(), Keys.data(), nullptr), Lo, Hi);
}

void QuickSortCplxDescend(std::span<TCplx> Values, std::span<double> Keys, int32_t Lo, int32_t Hi) {
    assert(Holds(Values, Lo, Hi) && Holds(Keys, Lo, Hi));
    SortRange(TCplxAccess<true, false>(Values.data(), Keys.data(), nullptr), Lo, Hi);
}

void QuickSortCplxAscendIndexed(std::span<TCplx> Values, std::span<double> Companion, std::span<double> Keys,
                                int32_t Lo, int32_t Hi) {
    assert(Holds(Values, Lo, Hi) && Holds(Companion, Lo, Hi) && Holds(Keys, Lo, Hi));
    SortRange(TCplxAccess<false, true>(Values.data(), Keys.data(), Companion.data()), Lo, Hi);
}

void QuickSortCplxDescendIndexed(std::span<TCplx> Values, std::span<double> Companion, std::span<double> Keys,
                                 int32_t Lo, int32_t Hi) {
    assert(Holds(Values, Lo, Hi) && Holds(Companion, Lo, Hi) && Holds(Keys, Lo, Hi));
    SortRange(TCplxAccess<true, true>(Values.data(), Keys.data(), Companion.data()), Lo, Hi);
}

// ---- The vector methods --------------------------------------------------------------

namespace {

enum class TSortOrder { Ascend, Descend };

// The range messages differ between the two directions by a blank.
constexpr TRangeMessages AscendRange = VecLenientRangeMessages("Index+Len > Length");
constexpr TRangeMessages DescendRange = VecLenientRangeMessages("Index + Len > Length");
constexpr TRangeMessages IndexedRange = VecLenientRangeMessages("Index + Len > Length", "Self = IndexVec");

// Sorts Len > 0 elements of V from Index on, permuting Companion (Len values,
// or none) alike. Complex values are keyed by |z|^2, computed once into a
// cached temporary.
void SortElements(TVec& V, int32_t Index, int32_t Len, TSortOrder Order, std::span<double> Companion) {
    const bool Ascend = Order == TSortOrder::Ascend;
    const bool Indexed = !Companion.empty();
    const int32_t Hi = Len - 1;
    if (!V.Complex()) {
        const std::span<double> Values = V.Values().subspan(Index, Len);
        if (Indexed)
            (Ascend ? QuickSortAscendIndexed : QuickSortDescendIndexed)(Values, Companion, 0, Hi);
        else
            (Ascend ? QuickSortAscend : QuickSortDescend)(Values, 0, Hi);
        return;
    }
    const std::span<TCplx> Values = V.CValues().subspan(Index, Len);
    TVec* KeyVec;
    TCacheGuard Guard(KeyVec);
    KeyVec->Size(Len, false);
    const std::span<double> Keys = KeyVec->Values();
    nspzbPowerSpectr(Values.data(), Keys.data(), Len);
    if (Indexed)
        (Ascend ? QuickSortCplxAscendIndexed : QuickSortCplxDescendIndexed)(Values, Companion, Keys, 0, Hi);
    else
        (Ascend ? QuickSortCplxAscend : QuickSortCplxDescend)(Values, Keys, 0, Hi);
}

void SortRangeOf(TVec& V, int32_t Index, int32_t Len, TSortOrder Order) {
    if (CheckRange(V, Index, Len, Order == TSortOrder::Ascend ? AscendRange : DescendRange))
        SortElements(V, Index, Len, Order, {});
}

// IndexVec receives, for each sorted element, the position it held in V.
void SortRangeIndexed(TVec& V, int32_t Index, int32_t Len, TVec* IndexVec, TSortOrder Order) {
    Require(IndexVec != nullptr, "IndexVec = nil");
    if (!CheckRange(V, Index, Len, IndexedRange, TRangeSource<TVec>{*IndexVec, 0})) {
        CheckNotOperand(V, IndexedRange.Alias, *IndexVec);
        IndexVec->Size(0, false);
        return;
    }
    IndexVec->Size(Len, false);
    const std::span<double> Positions = IndexVec->Values();
    for (int32_t k = 0; k < Len; ++k)
        Positions[k] = Index + k;
    SortElements(V, Index, Len, Order, Positions);
}

} // namespace

TVec& TVec::SortAscend(int32_t Index, int32_t Len) {
    SortRangeOf(*this, Index, Len, TSortOrder::Ascend);
    return *this;
}

TVec& TVec::SortDescend(int32_t Index, int32_t Len) {
    SortRangeOf(*this, Index, Len, TSortOrder::Descend);
    return *this;
}

TVec& TVec::SortAscend() { return SortAscend(0, Length()); }

TVec& TVec::SortDescend() { return SortDescend(0, Length()); }

TVec& TVec::SortAscend(int32_t Index, int32_t Len, TVec* IndexVec) {
    SortRangeIndexed(*this, Index, Len, IndexVec, TSortOrder::Ascend);
    return *this;
}

TVec& TVec::SortDescend(int32_t Index, int32_t Len, TVec* IndexVec) {
    SortRangeIndexed(*this, Index, Len, IndexVec, TSortOrder::Descend);
    return *this;
}

TVec& TVec::SortAscend(TVec* IndexVec) { return SortAscend(0, Length(), IndexVec); }

TVec& TVec::SortDescend(TVec* IndexVec) { return SortDescend(0, Length(), IndexVec); }

} // namespace Kelrune
