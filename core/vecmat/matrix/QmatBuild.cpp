// Matrix builders (identity, diagonals, Toeplitz, Vandermonde, binomial
// coefficients, outer product), band storage, flips, rotation, triangles and
// row and column exchange.
#include <algorithm>
#include <cstring>

#include "kelrune/core/math/Rodu387Complex.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/BandStorage.h"
#include "kelrune/core/vecmat/matrix/detail/OuterProduct.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"
#include "kelrune/core/vecmat/matrix/detail/QmatElements.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

namespace {

// Overloads give VanderMonde one name for the real and the complex product.
double Times(double A, double B) noexcept { return A * B; }
TCplx Times(const TCplx& A, const TCplx& B) noexcept { return CMul(A, B); }

// Exactly zero (a complex element when both parts are): the squared
// magnitude would also call tiny non-zero elements zero.
bool IsZeroElement(double V) noexcept { return V == 0.0; }
bool IsZeroElement(const TCplx& V) noexcept { return V.Re == 0.0 && V.Im == 0.0; }

// Copies Count elements; Src may be Dst (a triangle of Self taken from Self).
template <class T>
void CopyElements(const T* Src, T* Dst, int64_t Count) noexcept {
    // memmove, since source and target rows may overlap; equal pointers need no copy.
    if (Src != Dst && Count > 0)
        std::memmove(static_cast<void*>(Dst), Src, size_t(Count) * sizeof(T));
}

template <class T>
void ZeroElements(T* Dst, int64_t Count) noexcept {
    // T{} is 0.0 for double and both parts zero for TCplx.
    if (Count > 0)
        std::fill_n(Dst, Count, T{});
}

// One row's columns Col1 .. Col1 + Width - 1 split by the diagonal at column
// Diag: Below elements left of it, then the diagonal element when OnDiag, then
// the elements right of it, all counted inside the range.
struct TRowParts {
    int32_t Below;
    bool OnDiag;
    int32_t Above;
};
// Example: Diag 3, Col1 1 and Width 5 give Below 2 (columns 1 and 2), the diagonal at column 3,
// and Above 2 (columns 4 and 5). Diag 7, Col1 1 and Width 3 give Below 3, no diagonal and Above 0.
TRowParts SplitAtDiagonal(int32_t Diag, int32_t Col1, int32_t Width) noexcept {
    // Worked in 64 bits, so Diag - Col1 cannot overflow before the clamp.
    const int64_t Left = std::clamp<int64_t>(int64_t(Diag) - Col1, 0, Width);
    const bool OnDiag = Diag >= Col1 && Diag < int64_t(Col1) + Width;
    return {int32_t(Left), OnDiag, int32_t(Width - Left - (OnDiag ? 1 : 0))};
}

// The triangles of Src's columns Col1 .. Col1 + Dst.Cols - 1 into Dst, row by
// row over the first min(Rows, Cols) rows of Src; the rows below them are left
// as they are.
struct TTriangleJob {
    bool Upper;
    bool ZeroOther; // ZeroLower / ZeroUpper
    // When false, Upper writes zero on the diagonal. Lower writes nothing there, so its diagonal
    // is zero only with ZeroOther and otherwise keeps Dst's value.
    bool Diagonal;
    // Source column Col1 + k lands in Dst column k, so row i's diagonal sits at k = i - Col1.
    int32_t Col1;
};

template <class T>
void WriteTriangle(const TQmat& Src, TQmat& Dst, const TTriangleJob& Job) {
    const int32_t Width = Dst.Cols();
    const int32_t RowCount = std::min(Src.Rows(), Src.Cols());
    for (int32_t i = 0; i < RowCount; ++i) {
        // Rows are stepped by LeadingDim; From starts at column Col1 of source row i, To at column
        // 0 of Dst row i.
        const T* From = ElementsOf<T>(Src) + int64_t(i) * Src.LeadingDim() + Job.Col1;
        T* To = ElementsOf<T>(Dst) + int64_t(i) * Dst.LeadingDim();
        const TRowParts P = SplitAtDiagonal(i, Job.Col1, Width);
        const int32_t DiagAt = P.Below;
        const int32_t AboveAt = P.Below + (P.OnDiag ? 1 : 0);
        // Read before the row is written: Src may be Dst.
        const T DiagValue = P.OnDiag ? From[DiagAt] : T{};
        if (Job.Upper) {
            // Upper copies the part right of the diagonal and, with ZeroOther, clears the part
            // left of it.
            CopyElements(From + AboveAt, To + AboveAt, P.Above);
            if (Job.ZeroOther)
                ZeroElements(To, P.Below);
            if (P.OnDiag)
                To[DiagAt] = Job.Diagonal ? DiagValue : T{};
        } else {
            // Lower copies the part left of the diagonal. With ZeroOther, the diagonal and
            // everything right of it are cleared before a kept diagonal value is put back.
            CopyElements(From, To, P.Below);
            if (Job.ZeroOther)
                ZeroElements(To + DiagAt, P.Above + (P.OnDiag ? 1 : 0));
            if (P.OnDiag && Job.Diagonal)
                To[DiagAt] = DiagValue;
        }
    }
}

// Self := the triangle of Qmat's columns Col1..Col2 (checked by the callers).
void TakeTriangle(TQmat& Self, const TQmat& Qmat, int32_t Col1, int32_t Col2, const TTriangleJob& Job) {
    // Col1 2 and Col2 4 give a Dst of Qmat.Rows x 3.
    Self.Size(Qmat.Rows(), Col2 - Col1 + 1, Qmat.Complex());
    // The lambda gets a zero of the element type, double or TCplx, so one template serves both
    // kinds.
    ForKind(Qmat.Complex(), [&](auto Zero) { WriteTriangle<decltype(Zero)>(Qmat, Self, Job); });
}

void CheckColumnRange(const TQmat& Qmat, int32_t Col1, int32_t Col2) {
    CheckNonNegative(Col1, "Col1 < 0");
    Require(Col2 >= Col1, "Col2 < Col1");
    Require(Col2 <= Qmat.Cols() - 1, "Col2 > Cols-1");
}

// The row or column indices of an exchange: never negative, below Count.
void CheckExchange(int32_t i, int32_t j, int32_t Count, const char* IMsg, const char* JMsg) {
    Require(i <= Count - 1, IMsg);
    Require(j <= Count - 1, JMsg);
    CheckNonNegative(i, "i < 0");
    CheckNonNegative(j, "j < 0");
}

} // namespace

// ---- Builders ---------------------------------------------------------------------

TQmat& TQmat::Eye(int32_t Rows, int32_t Cols, bool Complex) {
    // Self is cleared, then ones go on the first min(Rows, Cols) diagonal places; rows are stepped
    // by FCols.
    Size(Rows, Cols, Complex);
    SetZero();
    ForKind(Complex, [&](auto Zero) {
        using T = decltype(Zero);
        T* E = ElementsOf<T>(*this);
        for (int32_t i = 0; i < std::min(Rows, Cols); ++i)
            E[int64_t(i) * FCols + i] = RealElement<T>(1.0);
    });
    return *this;
}

// Writes Vec onto diagonal k of the existing Self without resizing or clearing the rest; k > 0 is
// above the main diagonal. Example: k = -1 and Length 3 fill (1,0), (2,1) and (3,2), which needs
// Rows >= 4 and Cols >= 3. The bounds are checked only with FConditionCheck.
TQmat& TQmat::Diag(const TVec& Vec, int32_t k) {
    const int64_t Len = Vec.Length();
    if (FConditionCheck) {
        Require(Len != 0, "Vec.Length = 0");
        if (k >= 0)
            Require(Len + k <= FCols && Len <= FRows, "Vec.Length + k  > Cols");
        else
            Require(Len - k <= FRows && Len <= FCols, "Vec.Length - k  > Rows");
        Require(Vec.Complex() == FComplex, "Vec.Complex <> Complex");
    }
    const int64_t Row0 = k < 0 ? -int64_t(k) : 0;
    const int64_t Col0 = k < 0 ? 0 : k;
    ForKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        const T* V = ElementsOf<T>(Vec);
        T* E = ElementsOf<T>(*this);
        for (int64_t i = 0; i < Len; ++i)
            E[(Row0 + i) * FCols + Col0 + i] = V[i];
    });
    return *this;
}

TQmat& TQmat::Toeplitz(const TVec& FirstRow, const TVec& FirstCol) {
    Require(FirstRow.Complex() == FirstCol.Complex(), "FirstRow.Complex <> FirstCol.Complex");
    // FirstCol holds only the entries below the diagonal, hence its Length + 1 rows. Element (i,
    // j) is FirstRow[j - i] on or above the diagonal and FirstCol[i - j - 1] below it. Example:
    // FirstRow a b c and FirstCol d e give rows a b c, d a b, e d a.
    Size(FirstCol.Length() + 1, FirstRow.Length(), FirstRow.Complex());
    ForKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        const T* R = ElementsOf<T>(FirstRow);
        const T* C = ElementsOf<T>(FirstCol);
        for (int32_t i = 0; i < FRows; ++i) {
            T* Row = ElementsOf<T>(*this) + int64_t(i) * FCols;
            for (int32_t j = 0; j < FCols; ++j)
                Row[j] = j >= i ? R[j - i] : C[i - j - 1];
        }
    });
    return *this;
}

// Row i holds the powers of Vec[i], falling from Order - 1 to 0: x = 2 and Order 3 give 4 2 1.
TQmat& TQmat::VanderMonde(int32_t Order, const TVec& Vec) {
    Size(Vec.Length(), Order, Vec.Complex());
    ForKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        const T* X = ElementsOf<T>(Vec);
        for (int32_t i = 0; i < FRows; ++i) {
            T* Row = ElementsOf<T>(*this) + int64_t(i) * FCols;
            // Powers from the last column leftwards, one product each.
            T Power = RealElement<T>(1.0);
            for (int32_t j = FCols - 1; j >= 0; --j) {
                Row[j] = Power;
                Power = Times(Power, X[i]);
            }
        }
    });
    return *this;
}

// Real N x N: the first row and column are ones, and every other element is its left neighbour
// plus the one above. N = 3 gives 1 1 1, 1 2 3, 1 3 6.
TQmat& TQmat::Pascl(int32_t N) {
    Size(N, N, false);
    for (int32_t i = 0; i < N; ++i) {
        double* Row = RowPtr(i);
        for (int32_t j = 0; j < N; ++j)
            Row[j] = (i == 0 || j == 0) ? 1.0 : Row[j - 1] + RowPtr(i - 1)[j];
    }
    return *this;
}

TQmat& TQmat::Kron(const TVec& Vec1, const TVec& Vec2) {
    // Outer product of the two vectors, complex when either one is; nothing is computed for an
    // empty result.
    Size(Vec1.Length(), Vec2.Length(), Vec1.Complex() || Vec2.Complex());
    if (ElementCount() > 0)
        OuterProduct(*this, Vec1, Vec2, false);
    return *this;
}

// ---- Band storage -----------------------------------------------------------------

void TQmat::DiagonalsCount(int32_t& SuperDiag, int32_t& SubDiag) const {
    // Both start at 0, so an all-zero matrix gives 0 and 0, and a lower-only matrix gives
    // SuperDiag 0. Example: non-zero elements at (0, 2) and (3, 1) give SuperDiag 2 and SubDiag 2.
    SuperDiag = 0;
    SubDiag = 0;
    ForKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        const T* E = ElementsOf<T>(*this);
        for (int32_t i = 0; i < FRows; ++i)
            for (int32_t j = 0; j < FCols; ++j)
                if (!IsZeroElement(E[int64_t(i) * FCols + j])) {
                    SuperDiag = std::max(SuperDiag, j - i);
                    SubDiag = std::max(SubDiag, i - j);
                }
    });
}

void TQmat::DenseToBanded(TQmat& Qmat, int32_t MaxElemCount) const {
    CheckNotSelf(*this, Qmat);
    int32_t Super = 0, Sub = 0;
    DiagonalsCount(Super, Sub);
    Require((int64_t(Super) + Sub) * FCols <= MaxElemCount, "(SuperDiag+SubDiag)*Cols > MaxElemCount");
    // The band matrix is (Super + Sub + 1) x Cols and carries its diagonal counts, which
    // BandedToDense reads back. It is cleared before the dense elements are placed.
    Qmat.SetSuperDiag(Super);
    Qmat.SetSubDiag(Sub);
    Qmat.Size(Super + Sub + 1, FCols, FComplex);
    Qmat.SetZero();
    DenseToBandStorage(*this, Sub, Super, Qmat);
}

TQmat& TQmat::BandedToDense(const TQmat& Qmat) {
    Require(!Qmat.Complex(), "A.Complex = True");
    CheckNotSelf(*this, Qmat);
    // Real bands only. The result is square with the band's column count, and the band's own
    // SubDiag and SuperDiag place each row.
    Size(Qmat.Cols(), Qmat.Cols(), false);
    SetZero();
    BandStorageToDense(Qmat, Qmat.SubDiag(), Qmat.SuperDiag(), *this);
    return *this;
}

// ---- Flips and rotation -------------------------------------------------------------

TQmat& TQmat::FlipHor() {
    // Elements are reversed as whole values, so a complex element keeps its Re, Im order;
    // reversing the doubles would swap the parts.
    ForKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        for (int32_t i = 0; i < FRows; ++i) {
            T* Row = ElementsOf<T>(*this) + int64_t(i) * FCols;
            std::reverse(Row, Row + FCols);
        }
    });
    return *this;
}

TQmat& TQmat::FlipHor(const TQmat& SrcQmat) {
    CheckNotSelf(*this, SrcQmat, "Self = SrcQmat");
    // Self takes SrcQmat's shape first, so FCols steps both matrices.
    Size(SrcQmat);
    ForKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        for (int32_t i = 0; i < FRows; ++i) {
            const T* From = ElementsOf<T>(SrcQmat) + int64_t(i) * FCols;
            std::reverse_copy(From, From + FCols, ElementsOf<T>(*this) + int64_t(i) * FCols);
        }
    });
    return *this;
}

TQmat& TQmat::FlipVer() {
    // Rows move unchanged, so they can be swapped as DoubleCols doubles for either kind; an odd
    // middle row stays put.
    const int32_t W = DoubleCols();
    for (int32_t i = 0; i < FRows / 2; ++i)
        std::swap_ranges(RowPtr(i), RowPtr(i) + W, RowPtr(FRows - 1 - i));
    return *this;
}

TQmat& TQmat::FlipVer(const TQmat& SrcQmat) {
    CheckNotSelf(*this, SrcQmat, "Self = SrcQmat");
    Size(SrcQmat);
    for (int32_t i = 0; i < FRows; ++i)
        CopyElements(SrcQmat.RowPtr(FRows - 1 - i), RowPtr(i), DoubleCols());
    return *this;
}

// Clockwise: the transpose with each row reversed.
TQmat& TQmat::Rotate90() { return Transp().FlipHor(); }

TQmat& TQmat::Rotate90(const TQmat& Qmat) {
    CheckNotSelf(*this, Qmat);
    // Example: 1 2 3 / 4 5 6 transposes to 1 4, 2 5, 3 6, and reversing each row gives 4 1, 5 2, 6
    // 3, the clockwise turn.
    return Transp(Qmat).FlipHor();
}

// ---- Triangles ------------------------------------------------------------------------

TQmat& TQmat::UpperTriangle(const TQmat& Qmat, bool ZeroLower, bool Diagonal) {
    CheckNotSelf(*this, Qmat);
    // An empty Qmat leaves Self as it is, while LowerTriangle resizes Self like Qmat.
    if (Qmat.ElementCount() == 0)
        return *this;
    return UpperTriangle(Qmat, ZeroLower, Diagonal, 0, Qmat.Cols() - 1);
}

TQmat& TQmat::UpperTriangle(const TQmat& Qmat, bool ZeroLower, bool Diagonal, int32_t Col1, int32_t Col2) {
    CheckNotSelf(*this, Qmat);
    if (Qmat.ElementCount() == 0)
        return *this;
    CheckColumnRange(Qmat, Col1, Col2);
    TakeTriangle(*this, Qmat, Col1, Col2, {true, ZeroLower, Diagonal, Col1});
    return *this;
}

TQmat& TQmat::LowerTriangle(const TQmat& Qmat, bool ZeroUpper, bool Diagonal) {
    if (FConditionCheck)
        CheckNotEmpty(Qmat);
    return LowerTriangle(Qmat, ZeroUpper, Diagonal, 0, Qmat.Cols() - 1);
}

TQmat& TQmat::LowerTriangle(const TQmat& Qmat, bool ZeroUpper, bool Diagonal, int32_t Col1, int32_t Col2) {
    if (FConditionCheck)
        CheckNotEmpty(Qmat);
    // This return comes before CheckColumnRange, so the Col2 of -1 that the full-range overload
    // passes for an empty Qmat is never checked.
    if (Qmat.ElementCount() == 0)
        return Size(Qmat);
    CheckColumnRange(Qmat, Col1, Col2);
    // With the full range Self keeps its shape and the work runs in place, each diagonal value
    // read before its row is written.
    if (&Qmat == this && (Col1 != 0 || Col2 != FCols - 1)) {
        // A column range of Self changes its shape: read from a copy.
        TQmat* Copy = nullptr;
        // The guard sets Copy to a pooled matrix and takes it back when the call ends.
        TCacheGuard Guard(Copy);
        Copy->Copy(*this);
        return LowerTriangle(*Copy, ZeroUpper, Diagonal, Col1, Col2);
    }
    TakeTriangle(*this, Qmat, Col1, Col2, {false, ZeroUpper, Diagonal, Col1});
    return *this;
}

// ---- Row and column exchange ----------------------------------------------------------

TQmat& TQmat::RowExchange(int32_t i, int32_t j) {
    // Equal indices and an empty matrix return before the bounds check. A row is swapped as
    // DoubleCols doubles, covering both parts of each complex element.
    if (ElementCount() == 0 || i == j)
        return *this;
    CheckExchange(i, j, FRows, "i > FRows-1", "j > FRows-1");
    std::swap_ranges(RowPtr(i), RowPtr(i) + DoubleCols(), RowPtr(j));
    return *this;
}

TQmat& TQmat::ColExchange(int32_t i, int32_t j) {
    // Only i == j skips the checks here. Each row swaps one element at columns i and j, stepping
    // by FCols.
    if (i == j)
        return *this;
    CheckExchange(i, j, FCols, "i > FCols-1", "j > FCols-1");
    ForKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        T* E = ElementsOf<T>(*this);
        for (int32_t r = 0; r < FRows; ++r)
            std::swap(E[int64_t(r) * FCols + i], E[int64_t(r) * FCols + j]);
    });
    return *this;
}

} // namespace Kelrune
