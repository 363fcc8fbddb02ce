// The structure of the sparse matrix: one diagonal into a vector, triangles,
// splitting into triangles and diagonal and joining them again, thresholding,
// and comparison with a dense matrix.
#include <algorithm>
#include <cmath>

#include "kelrune/core/math/Rodu387Order.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/sparse/detail/SparseBuild.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Sparse {

namespace {

using Detail::Magnitude;
using Detail::StoredValues;
using Detail::TColumnBuild;
using Detail::WithKind;

// Appends S's entries of column j to R.
template <class T>
void AppendColumn(TColumnBuild<T>& R, const TSparseQmat& S, int32_t j) {
    // T must match S's kind: each caller picks it through WithKind from a Complex flag, and
    // AddSplit checks that all parts share that flag before Join reads them.
    const T* V = StoredValues<T>(S);
    for (int32_t p = S.Ap()[j]; p < S.Ap()[j + 1]; ++p)
        R.Push(S.Ai()[p], V[p]);
}

// Self := the entries of Src for which Keep(row, column) holds.
template <class F>
TSparseQmat& Select(TSparseQmat& Self, const TSparseQmat& Src, F Keep) {
    Detail::CheckStorage(Src);
    // WithKind runs the lambda with a zero of the value type that matches Src.Complex(), so one
    // body serves real and complex matrices.
    WithKind(Src.Complex(), [&](auto Zero) {
        using T = decltype(Zero);
        const T* V = StoredValues<T>(Src);
        TColumnBuild<T> R(Src.Rows(), Src.Cols(), 0);
        for (int32_t j = 0; j < Src.Cols(); ++j) {
            for (int32_t p = Src.Ap()[j]; p < Src.Ap()[j + 1]; ++p)
                if (Keep(Src.Ai()[p], j))
                    R.Push(Src.Ai()[p], V[p]);
            // EndColumn runs once per source column, whether or not it kept entries, so column j
            // of the result stays column j.
            R.EndColumn();
        }
        // All of Src is read before Install replaces Self, so Src and Self may be the same matrix.
        Detail::Install(Self, std::move(R));
    });
    return Self;
}

// The two triangles of a split must describe one matrix.
void CheckParts(const TSparseQmat& LowerTriang, const TSparseQmat& UpperTriang) {
    // Only the shapes and the storage are checked here; each AddSplit checks the complex flags
    // itself.
    Require(LowerTriang.Rows() == UpperTriang.Rows() && LowerTriang.Cols() == UpperTriang.Cols(),
            "(LowerTriang.Rows <> UpperTriang.Rows) or (LowerTriang.Cols <> UpperTriang.Cols)");
    Detail::CheckStorage(LowerTriang);
    Detail::CheckStorage(UpperTriang);
}

// Self := per column UpperTriang's entries, Diagonal(j, R), LowerTriang's.
template <class T, class F>
void Join(TSparseQmat& Self, const TSparseQmat& LowerTriang, const TSparseQmat& UpperTriang, F Diagonal) {
    TColumnBuild<T> R(LowerTriang.Rows(), UpperTriang.Cols(),
                      static_cast<std::size_t>(LowerTriang.NonZeros()) + UpperTriang.NonZeros());
    for (int32_t j = 0; j < R.Cols; ++j) {
        // Upper rows come first, then the diagonal, then the lower rows. For proper triangles,
        // column 2 gets rows 0 and 1, then 2, then 3 and 4, which is already ascending.
        AppendColumn(R, UpperTriang, j);
        Diagonal(j, R);
        AppendColumn(R, LowerTriang, j);
        R.EndColumn();
    }
    // Parts that are not proper triangles may overlap: the sum stays ordered.
    Detail::SortColumns(R);
    Detail::Install(Self, std::move(R));
}

} // namespace

void TSparseQmat::Diag(TVec& Vec, int32_t kk) const {
    // The test is done in 64 bits because -kk overflows int32 when kk is INT32_MIN. kk is row
    // minus column, so it must lie in -Rows..Cols.
    Require(!(kk < 0 && -int64_t(kk) > FRows), "abs(kk) > Rows");
    Require(kk <= FCols, "(kk > Cols");
    Detail::CheckStorage(*this);
    // Indexed by column: a diagonal above the main one of a wide matrix
    // reaches columns past min(Rows, Cols), and the vector grows to hold them.
    int64_t Length = std::min(FRows, FCols);
    // Example: with Rows 3, Cols 5 and kk -2, the diagonal holds (0,2), (1,3) and (2,4). Length
    // becomes max(3, min(5, 3 + 2)) = 5, and slots 0 and 1 stay zero.
    if (kk < 0)
        Length = std::max<int64_t>(Length, std::min<int64_t>(FCols, int64_t(FRows) - kk));
    Vec.Size(static_cast<int32_t>(Length), FComplex);
    Vec.SetZero();
    // Length never exceeds Cols, since both branches above are bounded by it, so every column up
    // to Length is scanned.
    for (int32_t c = 0; c < std::min<int64_t>(FCols, Length); ++c)
        for (int32_t p = FAp[c]; p < FAp[c + 1]; ++p)
            if (int64_t(FAi[p]) - c == kk) {
                if (FComplex)
                    Vec.CValuesPtr()[c] = FValues->CValuesPtr()[p];
                else
                    Vec.ValuesPtr()[c] = FValues->ValuesPtr()[p];
                break;
            }
}

TSparseQmat& TSparseQmat::LowerTriangle(const TSparseQmat& Src, bool IncludeDiag) {
    // r > c selects strictly below the diagonal; IncludeDiag adds r == c, and UpperTriangle
    // mirrors this with r < c.
    return Select(*this, Src, [IncludeDiag](int32_t r, int32_t c) { return r > c || (IncludeDiag && r == c); });
}

TSparseQmat& TSparseQmat::UpperTriangle(const TSparseQmat& Src, bool IncludeDiag) {
    return Select(*this, Src, [IncludeDiag](int32_t r, int32_t c) { return r < c || (IncludeDiag && r == c); });
}

void TSparseQmat::Split(TSparseQmat& LowerTriang, TVec& Diag, TSparseQmat& UpperTriang, bool DiagToLower) const {
    Detail::CheckStorage(*this);
    WithKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        const T* V = StoredValues<T>(*this);
        TColumnBuild<T> Lower(FRows, FCols, 0), Upper(FRows, FCols, 0);
        // The vector holds min(Rows, Cols) slots. A diagonal entry has r == j with r < Rows and j
        // < Cols, so j always fits.
        Diag.Size(std::min(FRows, FCols), FComplex);
        Diag.SetZero();
        T* D = reinterpret_cast<T*>(Diag.ValuesPtr());
        for (int32_t j = 0; j < FCols; ++j) {
            for (int32_t p = FAp[j]; p < FAp[j + 1]; ++p) {
                const int32_t r = FAi[p];
                // Rows above the diagonal go to Upper and rows below go to Lower. A diagonal entry
                // goes to Lower when DiagToLower is set; otherwise it goes into Diag, where AddTo
                // sums repeated entries of the same row.
                if (r < j)
                    Upper.Push(r, V[p]);
                else if (r > j || DiagToLower)
                    Lower.Push(r, V[p]);
                else
                    Detail::AddTo(D[j], V[p]);
            }
            Lower.EndColumn();
            Upper.EndColumn();
        }
        // Both parts are complete before either is installed: either may be this matrix.
        Detail::Install(LowerTriang, std::move(Lower));
        Detail::Install(UpperTriang, std::move(Upper));
    });
}

TSparseQmat& TSparseQmat::AddSplit(const TSparseQmat& LowerTriang, const TVec& Diag, const TSparseQmat& UpperTriang) {
    CheckParts(LowerTriang, UpperTriang);
    Require(Diag.Complex() == LowerTriang.Complex(), "Diag.Complex <> LowerTriang.Complex");
    Require(Diag.Complex() == UpperTriang.Complex(), "Diag.Compelx <> UpperTriang.Complex");
    // Diag must hold exactly min(Cols, Rows) values, the length Split produces.
    Require(Diag.Length() == std::min(UpperTriang.Cols(), LowerTriang.Rows()), "Diag.Length <> Min(FCols,FRows)");
    WithKind(Diag.Complex(), [&](auto Zero) {
        using T = decltype(Zero);
        const T* D = reinterpret_cast<const T*>(Diag.ValuesPtr());
        Join<T>(*this, LowerTriang, UpperTriang, [&](int32_t j, TColumnBuild<T>& R) {
            // Zero diagonal values are not stored, and columns at or past Diag.Length() get none:
            // with Rows 2 and Cols 4, columns 2 and 3 get no diagonal entry.
            if (j < Diag.Length() && Magnitude(D[j]) != 0)
                R.Push(j, D[j]);
        });
    });
    return *this;
}

TSparseQmat& TSparseQmat::AddSplit(const TSparseQmat& LowerTriang, const TSparseQmat& UpperTriang) {
    CheckParts(LowerTriang, UpperTriang);
    Require(UpperTriang.Complex() == LowerTriang.Complex(), "UpperTriang.Complex <> LowerTriang.Complex");
    WithKind(LowerTriang.Complex(), [&](auto Zero) {
        using T = decltype(Zero);
        Join<T>(*this, LowerTriang, UpperTriang, [](int32_t, TColumnBuild<T>&) {});
    });
    return *this;
}

TSparseQmat& TSparseQmat::ZeroThresh(double Threshold) {
    Detail::CheckStorage(*this);
    WithKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        const T* V = StoredValues<T>(*this);
        TColumnBuild<T> R(FRows, FCols, static_cast<std::size_t>(FNonZeros));
        for (int32_t j = 0; j < FCols; ++j) {
            for (int32_t p = FAp[j]; p < FAp[j + 1]; ++p) {
                const double Size = Magnitude(V[p]);
                // An exact zero fails whatever the threshold, even a negative one. With
                // FDontStripZeros it stays in place as a stored zero, as does every entry not
                // above the threshold.
                if (Detail::AboveThreshold(Size, Threshold) && Size != 0)
                    R.Push(FAi[p], V[p]);
                else if (FDontStripZeros)
                    R.Push(FAi[p], Zero);
            }
            R.EndColumn();
        }
        Detail::SortColumns(R);
        Detail::Install(*this, std::move(R));
    });
    return *this;
}

bool TSparseQmat::Equal(const TQmat& Qmat, double Tolerance, bool StoredOnly) const {
    if (FRows != Qmat.Rows() || FCols != Qmat.Cols() || FComplex != Qmat.Complex())
        return false;
    // The dense matrix is turned into a sparse one with threshold 0, and the comparison goes to
    // the overload that takes a sparse matrix.
    if (!StoredOnly) {
        TSparseQmat Dense;
        Dense.DenseToSparse(Qmat, 0);
        return Equal(Dense, Tolerance);
    }
    // From here only the stored positions are compared with Qmat's entries at the same row and
    // column; other positions of Qmat are not looked at.
    Detail::CheckStorage(*this);
    bool Same = true;
    Detail::ForEachEntry(*this, [&](int32_t r, int32_t c, int32_t p) {
        if (FComplex) {
            const TCplx a = FValues->CValuesPtr()[p], b = Qmat.CRowPtr(r)[c];
            Same = Same && (Tolerance > 0 ? Rodu387::Equal(a, b, Tolerance) : a.Re == b.Re && a.Im == b.Im);
        } else {
            const double a = FValues->ValuesPtr()[p], b = Qmat.RowPtr(r)[c];
            // A positive Tolerance allows an absolute difference up to it: 1.0 against 1.05 passes
            // with 0.1. Zero or less demands exact equality. Once Same is false the comparisons
            // stop, though the walk goes on.
            Same = Same && (Tolerance > 0 ? std::fabs(a - b) <= Tolerance : a == b);
        }
    });
    return Same;
}

} // namespace Sparse
} // namespace Kelrune
