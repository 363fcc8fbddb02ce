// Triplets (row, column, value) to compressed columns and back.
//
// The conversion goes through row form: the triplets are scattered into
// their rows, duplicates within a row are summed, then the rows are scattered
// into columns in ascending row order, so each column's row indices come out
// ascending and unique. Entries whose summed magnitude is not above the
// threshold are dropped (unless DontStripZeros): the threshold applies to the
// matrix's entries, so contributions that add up to a large entry are never
// lost.
#include <algorithm>
#include <cmath>

#include "core/math/Rodu387Complex.h"
#include "core/sparse/Sparse.h"
#include "core/vecmat/base/Operands.h"
#include "core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Sparse {

namespace {

constexpr const char* LengthMismatchText = "(Length(Row) <> Length(Column))";

// One entry of the row form.
struct TRowEntry {
    int32_t Col;
    TCplx Value;
};

double Magnitude(const TCplx& Z, bool Complex) { return Complex ? CAbs(Z) : std::fabs(Z.Re); }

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
    auto ValueAt = [&](std::size_t k) { return IsComplex ? (*CValues)[k] : TCplx{(*Values)[k], 0}; };

    // Row form: row starts, then the triplets in input order within each row.
    std::vector<int32_t> RowStart(static_cast<std::size_t>(RowCount) + 1, 0);
    for (std::size_t k = 0; k < Count; ++k)
        ++RowStart[Row[k] + 1];
    for (int32_t r = 0; r < RowCount; ++r)
        RowStart[r + 1] += RowStart[r];
    std::vector<TRowEntry> Entries(Count);
    {
        std::vector<int32_t> Next(RowStart.begin(), RowStart.end() - 1);
        for (std::size_t k = 0; k < Count; ++k)
            Entries[Next[Row[k]]++] = {Column[k], ValueAt(k)};
    }

    // Sum duplicates per row, then drop the entries at or below the threshold.
    std::vector<int32_t> RowEnd(static_cast<std::size_t>(RowCount));
    std::vector<int32_t> Slot(static_cast<std::size_t>(ColCount), -1);
    for (int32_t r = 0; r < RowCount; ++r) {
        int32_t d = RowStart[r];
        for (int32_t p = RowStart[r]; p < RowStart[r + 1]; ++p) {
            const TRowEntry E = Entries[p];
            if (Slot[E.Col] < RowStart[r]) {
                Slot[E.Col] = d;
                Entries[d++] = E;
            } else {
                TCplx& Sum = Entries[Slot[E.Col]].Value;
                Sum = {Sum.Re + E.Value.Re, Sum.Im + E.Value.Im};
            }
        }
        if (!FDontStripZeros)
            d = static_cast<int32_t>(
                std::remove_if(Entries.begin() + RowStart[r], Entries.begin() + d,
                               [&](const TRowEntry& E) { return !(Magnitude(E.Value, IsComplex) > Threshold); }) -
                Entries.begin());
        RowEnd[r] = d;
    }

    // Compressed columns: count per column, column starts, then the rows in
    // ascending order.
    Size(RowCount, ColCount, 0, IsComplex);
    std::fill(FAp.begin(), FAp.end(), 0);
    for (int32_t r = 0; r < RowCount; ++r)
        for (int32_t p = RowStart[r]; p < RowEnd[r]; ++p)
            ++FAp[Entries[p].Col + 1];
    for (int32_t j = 0; j < ColCount; ++j)
        FAp[j + 1] += FAp[j];
    SetNonZeros(FAp[ColCount]);

    std::vector<int32_t> Next(FAp.begin(), FAp.end() - 1);
    TVec& V = *FValues;
    for (int32_t r = 0; r < RowCount; ++r)
        for (int32_t p = RowStart[r]; p < RowEnd[r]; ++p) {
            const TRowEntry& E = Entries[p];
            const int32_t q = Next[E.Col]++;
            FAi[q] = r;
            if (IsComplex)
                V.CValuesPtr()[q] = E.Value;
            else
                V.ValuesPtr()[q] = E.Value.Re;
        }
}

void TSparseQmat::SparseToTriplets(TIntArray& Row, TIntArray& Column, TSampleArray& Values) const {
    CheckTargets(Row.size(), Column.size(), Values.size(), FNonZeros);
    FillIndices(FAp, FAi, FCols, Row, Column);
    // A complex matrix hands out the real parts.
    for (int32_t k = 0; k < FNonZeros; ++k)
        Values[k] = FComplex ? FValues->CValuesPtr()[k].Re : FValues->ValuesPtr()[k];
}

void TSparseQmat::SparseToTriplets(TIntArray& Row, TIntArray& Column, TCplxArray& CValues) const {
    CheckTargets(Row.size(), Column.size(), CValues.size(), FNonZeros);
    Require(FComplex, "Not complex!");
    FillIndices(FAp, FAi, FCols, Row, Column);
    std::copy(FValues->CValuesPtr(), FValues->CValuesPtr() + FNonZeros, CValues.begin());
}

} // namespace Sparse
} // namespace Kelrune
