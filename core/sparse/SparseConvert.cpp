// The sparse matrix to and from dense matrices, LAPACK band storage and
// triplet tables held in a dense matrix, and its transposes.
#include <algorithm>
#include <cmath>

#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/sparse/detail/SparseBuild.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/BandStorage.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Sparse {

namespace {

using Detail::Magnitude;
using Detail::StoredValues;
using Detail::TColumnBuild;
using Detail::WithKind;

// Views a dense matrix's value buffer as elements of T, the real or complex element type chosen by
// WithKind. Dense elements are row-major, so element (i, j) sits at i * Cols + j.
template <class T>
const T* DenseValues(const TQmat& Q) {
    return reinterpret_cast<const T*>(Q.ValuesPtr());
}
template <class T>
T* DenseValues(TQmat& Q) {
    return reinterpret_cast<T*>(Q.ValuesPtr());
}

// An index of a triplet table: a finite integral-valued number rounded to the
// nearest integer; anything else cannot name a row or column.
int32_t TableIndex(double X) {
    // nearbyint uses the current rounding mode. In the default mode 2.5 becomes 2 and 3.5 becomes
    // 4.
    const double Rounded = std::nearbyint(X);
    // NaN fails both comparisons and infinities fall outside the range, so neither can pass as an
    // index.
    Require(Rounded >= 0 && Rounded <= INT32_MAX, "Invalid triplet!");
    return static_cast<int32_t>(Rounded);
}

} // namespace

// ---- Dense and band -----------------------------------------------------------------

TSparseQmat& TSparseQmat::DenseToSparse(const TQmat& Qmat, double Threshold) {
    // The lambda runs once, with T as double or complex according to Complex().
    WithKind(Qmat.Complex(), [&](auto Zero) {
        using T = decltype(Zero);
        const T* X = DenseValues<T>(Qmat);
        const int64_t Stride = Qmat.Cols();
        TColumnBuild<T> R(Qmat.Rows(), Qmat.Cols(), 0);
        // Columns are walked in order and rows ascend within each, so every built column is
        // already sorted and has no duplicates.
        for (int32_t j = 0; j < Qmat.Cols(); ++j) {
            for (int32_t i = 0; i < Qmat.Rows(); ++i) {
                const T& Value = X[i * Stride + j];
                // With FDontStripZeros set, every element is stored, zeros included, and Threshold
                // is ignored.
                if (FDontStripZeros || Detail::AboveThreshold(Magnitude(Value), Threshold))
                    R.Push(i, Value);
            }
            R.EndColumn();
        }
        // The matrix is replaced only after the whole build, so a failure during the scan leaves
        // it unchanged.
        Detail::Install(*this, std::move(R));
    });
    return *this;
}

void TSparseQmat::SparseToDense(TQmat& Qmat, int64_t MaxElemCount) const {
    // The product is taken in 64 bits, so a large Rows * Cols is caught before it can overflow the
    // allocation.
    Require(int64_t(FRows) * FCols <= MaxElemCount, "MaxElemCount reached!");
    Detail::CheckStorage(*this);
    Qmat.Size(FRows, FCols, FComplex);
    // The zeroing is required because entries are added rather than assigned. Duplicate stored
    // entries at one position are summed: values 3 and 4 at (1, 2) give 7.
    Qmat.SetZero();
    WithKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        const T* V = StoredValues<T>(*this);
        T* Y = DenseValues<T>(Qmat);
        Detail::ForEachEntry(*this,
                             [&](int32_t r, int32_t c, int32_t p) { Detail::AddTo(Y[int64_t(r) * FCols + c], V[p]); });
    });
}

// Both counts start at 0, so an empty or purely lower-triangular matrix reports SuperDiag 0. The
// diagonal itself counts toward neither.
void TSparseQmat::DiagonalsCount(int32_t& SuperDiag, int32_t& SubDiag) const {
    Detail::CheckStorage(*this);
    SuperDiag = 0;
    SubDiag = 0;
    Detail::ForEachEntry(*this, [&](int32_t r, int32_t c, int32_t) {
        SuperDiag = std::max(SuperDiag, c - r);
        SubDiag = std::max(SubDiag, r - c);
    });
}

void TSparseQmat::SparseToBanded(TQmat& Banded, int64_t MaxElemCount) const {
    int32_t Super, Sub;
    DiagonalsCount(Super, Sub);
    // The band holds Super + Sub + 1 diagonals, the main one included.
    const int64_t BandRows = int64_t(Super) + Sub + 1;
    // BandRows is 64-bit, so this check also bounds the later narrowing to int32_t.
    Require(BandRows * FCols <= MaxElemCount, "(SuperDiag+SubDiag)*Cols > MaxElemCount");
    Banded.SetSuperDiag(Super);
    Banded.SetSubDiag(Sub);
    Banded.Size(static_cast<int32_t>(BandRows), FCols, FComplex);
    Banded.SetZero();
    WithKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        const T* V = StoredValues<T>(*this);
        T* Y = DenseValues<T>(Banded);
        Detail::ForEachEntry(*this, [&](int32_t r, int32_t c, int32_t p) {
            // Entry (r, c) goes to band row Super + r - c of column c. With Super = 1, entries (0,
            // 1), (1, 1) and (2, 1) land in band rows 0, 1 and 2.
            Detail::AddTo(Y[(int64_t(Super) + r - c) * FCols + c], V[p]);
        });
    });
}

// The result is square, with Cols() rows and columns. SuperDiag and SubDiag must already be set on
// Banded.
TSparseQmat& TSparseQmat::BandedToSparse(const TQmat& Banded, double Threshold) {
    const int32_t KU = Banded.SuperDiag();
    const int32_t KL = Banded.SubDiag();
    Require(KU >= 0 && KL >= 0, "(SuperDiag < 0) or (SubDiag < 0)");
    const int32_t n = Banded.Cols();
    WithKind(Banded.Complex(), [&](auto Zero) {
        using T = decltype(Zero);
        const T* X = DenseValues<T>(Banded);
        TColumnBuild<T> R(n, n, 0);
        for (int32_t j = 0; j < n; ++j) {
            // Only band rows that map to a real matrix row of column j are visited.
            const TBandRows Band = BandRowsOfColumn(j, n, Banded.Rows(), KL, KU);
            for (int32_t r = Band.First; r <= Band.Last; ++r) {
                const T& Value = X[int64_t(r) * n + j];
                const double Size = Magnitude(Value);
                // Band elements above the threshold, exact zeros only with DontStripZeros.
                if (Detail::AboveThreshold(Size, Threshold) && (FDontStripZeros || Size != 0))
                    R.Push(r - KU + j, Value);
            }
            R.EndColumn();
        }
        Detail::Install(*this, std::move(R));
    });
    return *this;
}

// ---- Triplet tables -------------------------------------------------------------------------

void TSparseQmat::SparseToTriplets(TQmat& Triplets, bool SplitComplex) const {
    Detail::CheckStorage(*this);
    // Splitting applies only to complex matrices. A real matrix always gives a three-row real
    // table.
    const bool Split = FComplex && SplitComplex;
    // There is one table column per stored entry, in storage order. The rows hold row index,
    // column index and value, or row, column, real part and imaginary part when split.
    Triplets.Size(Split ? 4 : 3, FNonZeros, FComplex && !Split);
    Triplets.SetZero();
    const int32_t n = FNonZeros;
    Detail::ForEachEntry(*this, [&](int32_t r, int32_t c, int32_t p) {
        if (Triplets.Complex()) {
            TCplx* T = Triplets.CValuesPtr();
            // In a complex table the indices are written as real parts with zero imaginary part.
            T[p] = {double(r), 0};
            T[n + p] = {double(c), 0};
            T[2 * int64_t(n) + p] = FValues->CValuesPtr()[p];
            return;
        }
        double* T = Triplets.ValuesPtr();
        T[p] = r;
        T[n + p] = c;
        if (!FComplex) {
            T[2 * int64_t(n) + p] = FValues->ValuesPtr()[p];
        } else {
            T[2 * int64_t(n) + p] = FValues->CValuesPtr()[p].Re;
            T[3 * int64_t(n) + p] = FValues->CValuesPtr()[p].Im;
        }
    });
}

TSparseQmat& TSparseQmat::TripletsToSparse(int32_t ARows, int32_t ACols, const TQmat& Triplets) {
    // Only the three-row form is accepted, so a split four-row table from SparseToTriplets cannot
    // be read back directly.
    Require(Triplets.Rows() == 3, "Triplets.Rows <> 3");
    const int32_t n = Triplets.Cols();
    TIntArray Row(static_cast<std::size_t>(n)), Column(static_cast<std::size_t>(n));
    auto RealAt = [&](int32_t TableRow, int32_t k) {
        // Indices are taken from real parts, so any imaginary part in the index rows is ignored.
        return Triplets.Complex() ? Triplets.CRowPtr(TableRow)[k].Re : Triplets.RowPtr(TableRow)[k];
    };
    for (int32_t k = 0; k < n; ++k) {
        Row[k] = TableIndex(RealAt(0, k));
        Column[k] = TableIndex(RealAt(1, k));
    }
    if (Triplets.Complex())
        TripletsToSparse(ARows, ACols, Row, Column, TCplxArray(Triplets.CRowPtr(2), Triplets.CRowPtr(2) + n), 0);
    else
        TripletsToSparse(ARows, ACols, Row, Column, TSampleArray(Triplets.RowPtr(2), Triplets.RowPtr(2) + n), 0);
    return *this;
}

// ---- Transposes --------------------------------------------------------------------------------

TSparseQmat& TSparseQmat::Transp(const TSparseQmat& Src, const TIntArray& P, const TIntArray& Q) {
    // The result holds Src(r, Q[i]) at row i and column PInv[r]. Its size is Src.Cols() by
    // Src.Rows().
    Detail::CheckStorage(Src);
    // PInv[row of Src] = the result column that receives it.
    TIntArray PInv(static_cast<std::size_t>(Src.Rows()));
    if (P.empty()) {
        for (int32_t r = 0; r < Src.Rows(); ++r)
            PInv[r] = r;
    } else {
        Require(static_cast<int64_t>(P.size()) == Src.Rows(), "P is not a permutation of the rows");
        std::fill(PInv.begin(), PInv.end(), -1);
        for (std::size_t k = 0; k < P.size(); ++k) {
            // The PInv[P[k]] < 0 test rejects a repeated entry in P. With P = {2, 0, 1}, source
            // row 2 becomes result column 0.
            Require(P[k] >= 0 && P[k] < Src.Rows() && PInv[P[k]] < 0, "P is not a permutation of the rows");
            PInv[P[k]] = static_cast<int32_t>(k);
        }
    }
    // Q may be shorter than Src.Cols() and may repeat columns, but each entry must be in range.
    Require(static_cast<int64_t>(Q.size()) <= Src.Cols(), "Q[i] out of range");
    for (int32_t q : Q)
        Require(q >= 0 && q < Src.Cols(), "Q[i] out of range");
    const int32_t Selected = Q.empty() ? Src.Cols() : static_cast<int32_t>(Q.size());
    auto SourceColumn = [&](int32_t i) { return Q.empty() ? i : Q[i]; };

    WithKind(Src.Complex(), [&](auto Zero) {
        using T = decltype(Zero);
        TColumnBuild<T> R(Src.Cols(), Src.Rows(), 0);
        // Ap[k + 1] first counts the entries of result column k. The prefix sum that follows turns
        // the counts into column starts.
        R.Ap.assign(static_cast<std::size_t>(Src.Rows()) + 1, 0);
        int64_t Count = 0;
        for (int32_t i = 0; i < Selected; ++i)
            Count += Src.Ap()[SourceColumn(i) + 1] - Src.Ap()[SourceColumn(i)];
        // Repeated columns in Q can count past the 32-bit range.
        Require(Count <= INT32_MAX, "NonZeros exceeds the 32-bit range");
        for (int32_t i = 0; i < Selected; ++i) {
            const int32_t c = SourceColumn(i);
            for (int32_t p = Src.Ap()[c]; p < Src.Ap()[c + 1]; ++p)
                ++R.Ap[PInv[Src.Ai()[p]] + 1];
        }
        for (int32_t k = 0; k < Src.Rows(); ++k)
            R.Ap[k + 1] += R.Ap[k];
        R.Ai.resize(static_cast<std::size_t>(Count));
        R.Ax.resize(static_cast<std::size_t>(Count));
        // Next[k] is the next free slot of result column k. It advances as each entry is
        // scattered.
        TIntArray Next(R.Ap.begin(), R.Ap.end() - 1);
        const T* V = StoredValues<T>(Src);
        for (int32_t i = 0; i < Selected; ++i) {
            const int32_t c = SourceColumn(i);
            for (int32_t p = Src.Ap()[c]; p < Src.Ap()[c + 1]; ++p) {
                const int32_t Slot = Next[PInv[Src.Ai()[p]]]++;
                // Rows i are placed in ascending order because the outer loop runs over i.
                R.Ai[Slot] = i;
                R.Ax[Slot] = V[p];
            }
        }
        // Rows come out ascending; only a source column that repeats a row
        // leaves a duplicate to be summed.
        Detail::SortColumns(R);
        // Src is only read before this point, so Transp() of the matrix itself is handled.
        Detail::Install(*this, std::move(R));
    });
    return *this;
}

TSparseQmat& TSparseQmat::Transp(const TSparseQmat& Src) { return Transp(Src, {}, {}); }

// Transposes in place, with no row permutation and all columns.
TSparseQmat& TSparseQmat::Transp() { return Transp(*this); }

// Produces the conjugate transpose: it transposes, then conjugates the stored values of the
// result.
TSparseQmat& TSparseQmat::Adjung(const TSparseQmat& Src) {
    Transp(Src);
    return Conj();
}

} // namespace Sparse
} // namespace Kelrune
