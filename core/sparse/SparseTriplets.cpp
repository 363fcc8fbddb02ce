// Triplets (row, column, value) to compressed columns and back.
//
// The conversion scatters the triplets into their columns in input order,
// orders each column by row (stably: equal rows keep their input order) and
// sums the duplicates in that order, so each column's row indices come out
// ascending and unique. It needs memory in proportion to the columns and the
// triplets, never to the rows: a tall matrix with few entries stays cheap.
// Entries whose summed magnitude is not above the threshold are dropped
// (unless DontStripZeros): the threshold applies to the matrix's entries, so
// contributions that add up to a large entry are never lost.
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "kelrune/core/math/Rodu387Complex.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/sparse/detail/SparseBuild.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Sparse {

namespace {

constexpr const char* LengthMismatchText = "(Length(Row) <> Length(Column))";

// One entry on its way into compressed columns: its row and value (double or TCplx).
template <class T>
struct TColumnEntry {
    int32_t Row;
    T Value;
};

using Detail::AddTo;
using Detail::Magnitude;

// Orders the entries of one column by row, keeping the input order of
// equal rows (duplicates are then summed in the order they came).
template <class T>
void SortByRow(TColumnEntry<T>* First, TColumnEntry<T>* Last) {
    const auto ByRow = [](const TColumnEntry<T>& a, const TColumnEntry<T>& b) { return a.Row < b.Row; };
    if (std::is_sorted(First, Last, ByRow))
        return;
    if (Last - First <= 32) {
        for (TColumnEntry<T>* p = First + 1; p < Last; ++p) {
            const TColumnEntry<T> E = *p;
            TColumnEntry<T>* q = p;
            for (; q > First && q[-1].Row > E.Row; --q)
                *q = q[-1];
            *q = E;
        }
        return;
    }
    std::stable_sort(First, Last, ByRow);
}

// The triplets as compressed columns: Ap (ColCount + 1 starts) and the
// entries, columns ordered by row, duplicates summed, and entries not above
// Threshold dropped unless Keep.
template <class T>
void TripletColumns(int32_t ColCount, const TIntArray& Row, const TIntArray& Column, const T* Values, double Threshold,
                    bool Keep, TIntArray& Ap, std::vector<TColumnEntry<T>>& Entries) {
    const std::size_t Count = Row.size();
    Ap.assign(static_cast<std::size_t>(ColCount) + 1, 0);
    for (std::size_t k = 0; k < Count; ++k)
        ++Ap[Column[k] + 1];
    for (int32_t j = 0; j < ColCount; ++j)
        Ap[j + 1] += Ap[j];
    Entries.resize(Count);
    {
        TIntArray Next(Ap.begin(), Ap.end() - 1);
        for (std::size_t k = 0; k < Count; ++k)
            Entries[Next[Column[k]]++] = {Row[k], Values[k]};
    }
    // Each column in place: ordered, duplicates summed, then moved down to
    // the write position (never past the column's own start).
    int32_t Write = 0;
    for (int32_t j = 0; j < ColCount; ++j) {
        const int32_t Begin = Ap[j], End = Ap[j + 1];
        SortByRow(Entries.data() + Begin, Entries.data() + End);
        Ap[j] = Write;
        for (int32_t p = Begin; p < End;) {
            TColumnEntry<T> E = Entries[p];
            for (++p; p < End && Entries[p].Row == E.Row; ++p)
                AddTo(E.Value, Entries[p].Value);
            if (Keep || Detail::AboveThreshold(Magnitude(E.Value), Threshold))
                Entries[Write++] = E;
        }
    }
    Ap[ColCount] = Write;
    Entries.resize(static_cast<std::size_t>(Write));
}

// The caller sizes the three target arrays to NonZeros.
void CheckTargets(std::size_t Rows, std::size_t Cols, std::size_t Values, int32_t NonZeros) {
    const auto N = static_cast<std::size_t>(NonZeros);
    Require(Rows == N, "Length(Row) < NonZeros");
    Require(Cols == N, "Length(Column) < NonZeros");
    Require(Values == N, "Length(Values) < NonZeros");
}

// Row := each entry's row index, Column := its column index.
void FillIndices(const TIntArray& Ap, const TIntArray& Ai, int32_t Cols, TIntArray& Row, TIntArray& Column) {
    for (int32_t j = 0; j < Cols; ++j)
        std::fill(Column.begin() + Ap[j], Column.begin() + Ap[j + 1], j);
    std::copy(Ai.begin(), Ai.end(), Row.begin());
}

} // namespace

void TSparseQmat::TripletsToSparse(int32_t RowCount, int32_t ColCount, const TIntArray& Row, const TIntArray& Column,
                                   const TSampleArray& Values, double Threshold) {
    Require(Values.size() == Row.size(), LengthMismatchText);
    ConvertTriplets(RowCount, ColCount, Row, Column, nullptr, &Values, Threshold);
}

void TSparseQmat::TripletsToSparse(int32_t RowCount, int32_t ColCount, const TIntArray& Row, const TIntArray& Column,
                                   const TCplxArray& CValues, double Threshold) {
    Require(CValues.size() == Row.size(), LengthMismatchText);
    ConvertTriplets(RowCount, ColCount, Row, Column, &CValues, nullptr, Threshold);
}

void TSparseQmat::ConvertTriplets(int32_t RowCount, int32_t ColCount, const TIntArray& Row, const TIntArray& Column,
                                  const TCplxArray* CValues, const TSampleArray* Values, double Threshold) {
    Require(RowCount > 0 && ColCount > 0, "(RowCount <= 0) or (ColCount <= 0)");
    Require(Row.size() == Column.size(), LengthMismatchText);
    Require(!Row.empty(), "Length(Row) <= 0");
    Require(Row.size() <= static_cast<std::size_t>(INT32_MAX), "Invalid triplet!");
    const std::size_t Count = Row.size();
    // Every index is checked before the matrix changes, so a bad triplet
    // leaves the matrix as it was.
    for (std::size_t k = 0; k < Count; ++k)
        Require(Row[k] >= 0 && Row[k] < RowCount && Column[k] >= 0 && Column[k] < ColCount, "Invalid triplet!");

    const bool IsComplex = CValues != nullptr;
    auto Install = [&](const auto* X) {
        using T = std::remove_cvref_t<decltype(*X)>;
        TIntArray Ap;
        std::vector<TColumnEntry<T>> Entries;
        TripletColumns(ColCount, Row, Column, X, Threshold, FDontStripZeros, Ap, Entries);
        // The starts go in first, so that sizing the columns allocates nothing.
        FAp.swap(Ap);
        Size(RowCount, ColCount, 0, IsComplex);
        SetNonZeros(static_cast<int32_t>(Entries.size()));
        T* Stored = reinterpret_cast<T*>(FValues->ValuesPtr());
        for (std::size_t p = 0; p < Entries.size(); ++p) {
            FAi[p] = Entries[p].Row;
            Stored[p] = Entries[p].Value;
        }
    };
    if (IsComplex)
        Install(CValues->data());
    else
        Install(Values->data());
}

void TSparseQmat::SparseToTriplets(TIntArray& Row, TIntArray& Column, TSampleArray& Values) const {
    CheckTargets(Row.size(), Column.size(), Values.size(), FNonZeros);
    Detail::CheckStorage(*this);
    FillIndices(FAp, FAi, FCols, Row, Column);
    // A complex matrix hands out the real parts.
    for (int32_t k = 0; k < FNonZeros; ++k)
        Values[k] = FComplex ? FValues->CValuesPtr()[k].Re : FValues->ValuesPtr()[k];
}

void TSparseQmat::SparseToTriplets(TIntArray& Row, TIntArray& Column, TCplxArray& CValues) const {
    CheckTargets(Row.size(), Column.size(), CValues.size(), FNonZeros);
    Require(FComplex, "Not complex!");
    Detail::CheckStorage(*this);
    FillIndices(FAp, FAi, FCols, Row, Column);
    std::copy(FValues->CValuesPtr(), FValues->CValuesPtr() + FNonZeros, CValues.begin());
}

} // namespace Sparse
} // namespace Kelrune
