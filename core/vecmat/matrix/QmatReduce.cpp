// Matrix reductions (extremes, sum, mean, row and column sums), the
// comparison of two matrices, and the sorts inside rows and of whole rows.
//
// The sorts are the vector sort routines (VecSortKernels.h) applied to rows
// or to one column with the row numbers as companion, so matrices and vectors
// order values, ties and NaN alike. Complex values are ordered by |z|^2, ties
// by angle: the library's complex order.
#include "kelrune/core/vecmat/matrix/QmatReduce.h"

#include <cmath>
#include <cstring>
#include <span>

#include "kelrune/core/math/Rodu387Order.h"
#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/VecSortKernels.h"

namespace Kelrune {

namespace {

constexpr const char* RealFormOnComplex = "Complex = True";
constexpr const char* ComplexFormOnReal = "Complex = False";

// Element counts for the kernels; Size keeps a matrix within int32 elements.
int32_t ElementsOf(const TQmat& Q) noexcept { return static_cast<int32_t>(Q.ElementCount()); }

void Accumulate(double& Sum, double X) noexcept { Sum += X; }
void Accumulate(TCplx& Sum, const TCplx& X) noexcept {
    Sum.Re += X.Re;
    Sum.Im += X.Im;
}

// Sum of N elements in storage order.
template <class T>
T SumOf(const T* Values, int64_t N) noexcept {
    T Sum{};
    for (int64_t K = 0; K < N; ++K)
        Accumulate(Sum, Values[K]);
    return Sum;
}

// Out[j] := sum of column j, added row by row from zero.
template <class T>
void SumColumns(const T* Values, int32_t Rows, int32_t Cols, T* Out) noexcept {
    for (int32_t J = 0; J < Cols; ++J)
        Out[J] = T{};
    for (int32_t I = 0; I < Rows; ++I) {
        const T* Row = Values + int64_t(I) * Cols;
        for (int32_t J = 0; J < Cols; ++J)
            Accumulate(Out[J], Row[J]);
    }
}

// Out[i] := sum of row i.
template <class T>
void SumEachRow(const T* Values, int32_t Rows, int32_t Cols, T* Out) noexcept {
    for (int32_t I = 0; I < Rows; ++I)
        Out[I] = SumOf(Values + int64_t(I) * Cols, Cols);
}

// ---- Complex extremes --------------------------------------------------------------

// Whether Z (with squared magnitude Key) replaces the best one found so far:
// only when strictly better in the complex order, and always when the best
// one so far is NaN and Z is not (a NaN never wins against a number).
bool Replaces(double Key, const TCplx& Z, double BestKey, const TCplx& Best, bool Largest) {
    if (std::isnan(Key))
        return false;
    if (std::isnan(BestKey))
        return true;
    if (Key != BestKey)
        return Largest ? Key > BestKey : Key < BestKey;
    return Largest ? Bigger2(Z, Best) : Smaller2(Z, Best);
}

TCplx CplxExtreme(const TQmat& Q, bool Largest) {
    CheckComplex(Q, ComplexFormOnReal);
    const int32_t N = ElementsOf(Q);
    if (N == 0)
        return CNAN;
    TVec* KeyVec;
    TCacheGuard Guard(KeyVec);
    KeyVec->Size(N, false);
    const double* Keys = KeyVec->ValuesPtr();
    const TCplx* Z = Q.CValuesPtr();
    nspzbPowerSpectr(Z, KeyVec->ValuesPtr(), N);
    int32_t Best = 0;
    for (int32_t K = 1; K < N; ++K)
        if (Replaces(Keys[K], Z[K], Keys[Best], Z[Best], Largest))
            Best = K;
    return Z[Best];
}

double RealExtreme(const TQmat& Q, bool Largest) {
    CheckReal(Q, RealFormOnComplex);
    const int32_t N = ElementsOf(Q);
    if (N == 0)
        return NaNValue();
    return Largest ? nspdMax(Q.ValuesPtr(), N) : nspdMin(Q.ValuesPtr(), N);
}

// ---- Comparison ----------------------------------------------------------------------

// Equal doubles, or within Tolerance of each other; never with a NaN.
bool Agree(double A, double B, double Tolerance) {
    return A == B || (Tolerance != 0.0 && Kelrune::Equal(A, B, Tolerance));
}

// ---- Sorting -------------------------------------------------------------------------

enum class TSortOrder { Ascend, Descend };

void SortEachRow(TQmat& Q, TSortOrder Order) {
    const int32_t Rows = Q.Rows(), Cols = Q.Cols();
    if (Rows == 0 || Cols < 2)
        return;
    const bool Ascend = Order == TSortOrder::Ascend;
    if (!Q.Complex()) {
        const auto Sort = Ascend ? QuickSortAscend : QuickSortDescend;
        for (int32_t I = 0; I < Rows; ++I)
            Sort({Q.RowPtr(I), size_t(Cols)}, 0, Cols - 1);
        return;
    }
    TVec* KeyVec;
    TCacheGuard Guard(KeyVec);
    KeyVec->Size(Cols, false);
    const auto Sort = Ascend ? QuickSortCplxAscend : QuickSortCplxDescend;
    for (int32_t I = 0; I < Rows; ++I) {
        nspzbPowerSpectr(Q.CRowPtr(I), KeyVec->ValuesPtr(), Cols);
        Sort({Q.CRowPtr(I), size_t(Cols)}, KeyVec->Values(), 0, Cols - 1);
    }
}

// Positions[i] := the row that goes to position i when column Col is sorted.
// Equal keys keep their rows' order (the companion is the row number).
void SortColumnKeys(const TQmat& Q, int32_t Col, TSortOrder Order, std::span<double> Positions) {
    const int32_t Rows = Q.Rows();
    for (int32_t I = 0; I < Rows; ++I)
        Positions[I] = I;
    const bool Ascend = Order == TSortOrder::Ascend;
    TVec *Keys, *Column;
    TCacheGuard Guard(Keys, Column);
    Keys->Size(Rows, false);
    if (!Q.Complex()) {
        for (int32_t I = 0; I < Rows; ++I)
            Keys->Values()[I] = Q.RowPtr(I)[Col];
        (Ascend ? QuickSortAscendIndexed : QuickSortDescendIndexed)(Keys->Values(), Positions, 0, Rows - 1);
        return;
    }
    Column->Size(Rows, true);
    for (int32_t I = 0; I < Rows; ++I)
        Column->CValues()[I] = Q.CRowPtr(I)[Col];
    nspzbPowerSpectr(Column->CValuesPtr(), Keys->ValuesPtr(), Rows);
    (Ascend ? QuickSortCplxAscendIndexed : QuickSortCplxDescendIndexed)(Column->CValues(), Positions, Keys->Values(), 0,
                                                                        Rows - 1);
}

void SortRowsByColumn(TQmat& Q, int32_t Col, TSortOrder Order, const char* ColMsg) {
    CheckColumn(Q, Col, ColMsg);
    const int32_t Rows = Q.Rows();
    if (Rows < 2)
        return;
    TVec* PositionVec;
    TCacheGuard Guard(PositionVec);
    PositionVec->Size(Rows, false);
    const std::span<double> Positions = PositionVec->Values();
    SortColumnKeys(Q, Col, Order, Positions);
    TQmat* Original;
    TCacheGuard QGuard(Original);
    Original->Copy(Q);
    const size_t RowBytes = size_t(Q.DoubleCols()) * sizeof(double);
    for (int32_t I = 0; I < Rows; ++I)
        std::memcpy(Q.RowPtr(I), Original->RowPtr(static_cast<int32_t>(Positions[I])), RowBytes);
}

} // namespace

// ---- Reductions ----------------------------------------------------------------------

double TQmat::Max() const { return RealExtreme(*this, true); }

double TQmat::Min() const { return RealExtreme(*this, false); }

void TQmat::Max(TCplx& X) const { X = CplxExtreme(*this, true); }

void TQmat::Min(TCplx& X) const { X = CplxExtreme(*this, false); }

double TQmat::Sum() const {
    CheckReal(*this, RealFormOnComplex);
    return SumOf(FValues, ElementCount());
}

double TQmat::Mean() const {
    CheckReal(*this, RealFormOnComplex);
    const int64_t N = ElementCount();
    return N == 0 ? NaNValue() : SumOf(FValues, N) / double(N);
}

void TQmat::Sum(TCplx& X) const {
    CheckComplex(*this, ComplexFormOnReal);
    X = SumOf(CValuesPtr(), ElementCount());
}

void TQmat::Mean(TCplx& X) const {
    CheckComplex(*this, ComplexFormOnReal);
    const int64_t N = ElementCount();
    if (N == 0) {
        X = CNAN;
        return;
    }
    const TCplx S = SumOf(CValuesPtr(), N);
    X = TCplx{S.Re / double(N), S.Im / double(N)};
}

TQmat& TQmat::SumCols(TVec& Vec) {
    Vec.Size(FCols, FComplex);
    if (FComplex)
        SumColumns(CValuesPtr(), FRows, FCols, Vec.CValuesPtr());
    else
        SumColumns(FValues, FRows, FCols, Vec.ValuesPtr());
    return *this;
}

TQmat& TQmat::SumRows(TVec& Vec) {
    Vec.Size(FRows, FComplex);
    if (FComplex)
        SumEachRow(CValuesPtr(), FRows, FCols, Vec.CValuesPtr());
    else
        SumEachRow(FValues, FRows, FCols, Vec.ValuesPtr());
    return *this;
}

TQmat& TQmat::MeanCols(TVec& Vec) {
    SumCols(Vec);
    Vec.Scale(1.0 / FRows);
    return *this;
}

TQmat& TQmat::MeanRows(TVec& Vec) {
    SumRows(Vec);
    Vec.Scale(1.0 / FCols);
    return *this;
}

// ---- Comparison ----------------------------------------------------------------------

bool TQmat::Equal(const TQmat& Qmat, double Tolerance) const {
    if (FRows != Qmat.FRows || FCols != Qmat.FCols || FComplex != Qmat.FComplex)
        return false;
    const std::span<const double> A = Values1D(), B = Qmat.Values1D();
    for (size_t K = 0; K < A.size(); ++K)
        if (!Agree(A[K], B[K], Tolerance))
            return false;
    return true;
}

// ---- Sorting -------------------------------------------------------------------------

TQmat& TQmat::SortAscend() {
    SortEachRow(*this, TSortOrder::Ascend);
    return *this;
}

TQmat& TQmat::SortDescend() {
    SortEachRow(*this, TSortOrder::Descend);
    return *this;
}

TQmat& TQmat::SortAscend(int32_t Col) {
    SortRowsByColumn(*this, Col, TSortOrder::Ascend, "SortAscend: Col out of range");
    return *this;
}

TQmat& TQmat::SortDescend(int32_t Col) {
    SortRowsByColumn(*this, Col, TSortOrder::Descend, "SortDescend: Col out of range");
    return *this;
}

// ---- The unit-level forms --------------------------------------------------------------

double Max(const TQmat& Qmat) { return Qmat.Max(); }

double Min(const TQmat& Qmat) { return Qmat.Min(); }

double Mean(const TQmat& Qmat) { return Qmat.Mean(); }

bool Equal(const TQmat& Qmat1, const TQmat& Qmat2, double Tolerance) { return Qmat1.Equal(Qmat2, Tolerance); }

} // namespace Kelrune
