// QR and LQ factorization and least-squares solving through LAPACK.
//
// LAPACK reads the row-major matrices as their column-major transposes, so
// every routine hands it a transposed working copy: the row-major N x M
// transpose of an M x N matrix is, to LAPACK, the matrix itself with leading
// dimension M. Results come back the same way.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"
#include "kelrune/core/vecmat/matrix/detail/QmatLapack.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/native/transpose/Transpose.h"

namespace Kelrune {

namespace {

// The workspace the factorization routines share: WORK, then TAU, in one
// pooled vector of the matrix's kind.
struct TFactorWork {
    double* Work;
    double* Tau;
    int32_t LWork;
};

TFactorWork SliceFactorWork(TVec& V, int32_t MaxDim, bool Complex) {
    const int32_t LWork = FactorWorkLength(MaxDim);
    V.Size(LWork + MaxDim, Complex);
    return {V.ValuesPtr(), V.ValuesPtr() + int64_t(LWork) * (Complex ? 2 : 1), LWork};
}

TCplx* AsCplx(double* P) noexcept { return reinterpret_cast<TCplx*>(P); }

// One routine of a factorization pair on the working array F: the real one
// on a real array, the complex one on a complex array. Dims are the leading
// size arguments (M, N or M, N, K); the rest of the argument list is shared.
template <class RealRoutine, class CplxRoutine, class... Dims>
void FactorCall(const RealRoutine& Real, const CplxRoutine& Cplx, TQmat& F, int32_t Lda, const TFactorWork& W,
                int32_t& Info, Dims... D) {
    if (F.Complex())
        Cplx(D..., F.CValuesPtr(), Lda, AsCplx(W.Tau), AsCplx(W.Work), W.LWork, Info);
    else
        Real(D..., F.ValuesPtr(), Lda, W.Tau, W.Work, W.LWork, Info);
}

void Gels(char Trans, TQmat& F, int32_t M, int32_t N, int32_t NRHS, double* B, int32_t Ldb, double* Work, int32_t LWork,
          int32_t& Info) {
    if (F.Complex())
        ZGELS(Trans, M, N, NRHS, F.CValuesPtr(), M, AsCplx(B), Ldb, AsCplx(Work), LWork, Info);
    else
        DGELS(Trans, M, N, NRHS, F.ValuesPtr(), M, B, Ldb, Work, LWork, Info);
}

// Leaves INFO in Self and, for an invalid argument, Prefix followed by it in
// QmatError.
void StoreLapackInfo(TQmat& Self, int32_t Info, const char* Prefix) {
    Self.StoreInfo(Info);
    if (Info < 0)
        Self.StoreQmatError(Prefix + std::to_string(Info));
}

template <class T>
void CopyTriangle(const T* F, int64_t Lda, T* Dst, int32_t Rows, int32_t Cols, bool Upper) {
    for (int32_t I = 0; I < Rows; ++I)
        for (int32_t J = 0; J < Cols; ++J)
            if (Upper ? I <= J : J <= I)
                Dst[int64_t(I) * Cols + J] = F[J * Lda + I];
}

// Target := Rows x Cols, holding the upper (or lower) triangle of LAPACK's
// factored array F (column-major, leading dimension Lda), zero elsewhere.
void ExtractTriangle(const TQmat& F, int32_t Lda, TQmat& Target, int32_t Rows, int32_t Cols, bool Upper) {
    Target.Size(Rows, Cols, F.Complex());
    Target.SetZero();
    if (F.Complex())
        CopyTriangle(F.CValuesPtr(), Lda, Target.CValuesPtr(), Rows, Cols, Upper);
    else
        CopyTriangle(F.ValuesPtr(), Lda, Target.ValuesPtr(), Rows, Cols, Upper);
}

void ConjugateElements(TQmat& M) {
    for (TCplx& Z : M.CValues1D())
        Z.Im = -Z.Im;
}

// A = Q*R (M >= N) or A = L*Q (M < N). F is the working array, Q's storage
// when Q is wanted; Triangle receives R or L. With S = max(M, N) and
// K = min(M, N), LAPACK sees A in an M x N array (economy, LDA = M) or in the
// leading part of an S x S array (full, LDA = S), and forms K (economy) or S
// (full) orthonormal columns (QR) or rows (LQ).
void Factor(TQmat& A, TQmat& F, TQmat* Triangle, TQmat* Q, bool EconomySize, const TFactorWork& W) {
    const int32_t M = A.Rows();
    const int32_t N = A.Cols();
    const bool IsQR = M >= N;
    const int32_t S = std::max(M, N);
    const int32_t QDim = EconomySize ? std::min(M, N) : S;
    const int32_t Lda = EconomySize ? M : S;
    if (EconomySize)
        F.Transp(A);
    else
        F.Resize(A, S, S, true);
    int32_t Info = 0;
    if (IsQR)
        FactorCall(dgeqrf, zgeqrf, F, Lda, W, Info, M, N);
    else
        FactorCall(dgelqf, zgelqf, F, Lda, W, Info, M, N);
    StoreLapackInfo(A, Info, IsQR ? "QR: Invalid parameter: " : "LQ: Invalid parameter: ");
    if (Triangle != nullptr)
        ExtractTriangle(F, Lda, *Triangle, IsQR ? QDim : M, IsQR ? N : QDim, IsQR);
    if (Q == nullptr)
        return;
    if (Info == 0) {
        if (IsQR)
            FactorCall(dorgqr, zungqr, F, Lda, W, Info, M, QDim, N);
        else
            FactorCall(dorglq, zunglq, F, Lda, W, Info, QDim, N, M);
        StoreLapackInfo(A, Info, "Q: Invalid parameter: ");
    }
    F.Transp();
}

char GelsTrans(TQmatOperation Operation, bool Complex) {
    // ZGELS knows 'N' and 'C', DGELS 'N' and 'T': a real matrix's conjugate
    // transpose is its transpose, and a complex A^T reaches ZGELS as
    // conj(A)^H (see LQRSolveInt).
    if (Operation == opNone)
        return 'N';
    return Complex ? 'C' : 'T';
}

// The right-hand sides (Count of them per system) must match Rows, or Cols
// for the transposed operations, and the matrix's kind.
void CheckRightHandSide(const TQmat& A, int32_t Count, bool Complex, bool Transposed, const char* RowsMsg,
                        const char* ColsMsg) {
    if (Transposed)
        Require(Count == A.Cols(), ColsMsg);
    else
        Require(Count == A.Rows(), RowsMsg);
    Require(A.Complex() == Complex, "fComplex <> B.Complex");
}

// xGELS only stops at an exactly zero diagonal element of its triangular
// factor; rounding makes the factor of a numerically rank-deficient matrix
// merely tiny there, and the solution huge garbage. The 1-based position of
// the first diagonal element at or below max(M, N)*eps times the largest one,
// or 0. F holds the factor in LAPACK's layout with leading dimension M.
int32_t NegligibleDiagonal(const TQmat& F, int32_t M, int32_t K) {
    const int64_t Width = F.Complex() ? 2 : 1;
    const double* V = F.ValuesPtr();
    auto Magnitude = [&](int32_t i) {
        const int64_t At = (int64_t(i) * M + i) * Width;
        return Width == 2 ? std::hypot(V[At], V[At + 1]) : std::fabs(V[At]);
    };
    double Largest = 0.0;
    for (int32_t i = 0; i < K; ++i)
        Largest = std::max(Largest, Magnitude(i));
    const double Tolerance = std::max(M, F.Rows()) * std::numeric_limits<double>::epsilon() * Largest;
    for (int32_t i = 0; i < K; ++i)
        if (Magnitude(i) <= Tolerance)
            return i + 1;
    return 0;
}

} // namespace

TQmat& TQmat::LQR(TQmat* L, TQmat* Q, TQmat* R, bool EconomySize) {
    Require(L != this, "L=Self");
    Require(Q != this, "Q=Self");
    Require(R != this, "R=Self");
    if (ElementCount() == 0)
        return *this;
    const bool IsQR = FRows >= FCols;
    // One object cannot hold two factors: the second would overwrite the
    // working array LAPACK is still using.
    if (IsQR)
        Require(Q == nullptr || Q != R, "Q=R");
    else
        Require(Q == nullptr || Q != L, "L=Q");

    TVec* WorkVec = nullptr;
    TCacheGuard VecGuard(WorkVec);
    TQmat* Spare = nullptr;
    TCacheGuard QmatGuard(Spare);
    TQmat& F = Q != nullptr ? *Q : *Spare;
    const TFactorWork W = SliceFactorWork(*WorkVec, std::max(FRows, FCols), FComplex);
    Factor(*this, F, IsQR ? R : L, Q, EconomySize, W);
    return *this;
}

void TQmat::LQRSolveInt(double* X, int32_t NRHS, TQmatOperation Operation, TQmat* R) {
    const int32_t M = FRows;
    const int32_t N = FCols;
    const int32_t Ldb = std::max(M, N);
    const int32_t K = std::min(M, N);
    TQmat* F = nullptr;
    TCacheGuard QmatGuard(F);
    TVec* WorkVec = nullptr;
    TCacheGuard VecGuard(WorkVec);
    const bool ConjugatedA = FComplex && Operation == opTran;
    if (ConjugatedA)
        F->Adjung(*this);
    else
        F->Transp(*this);
    const char Trans = GelsTrans(Operation, FComplex);

    TFortranControlWord ControlWord;
    TCplx Query{0.0, 0.0};
    int32_t Info = 0;
    Gels(Trans, *F, M, N, NRHS, X, Ldb, &Query.Re, -1, Info);
    const int32_t LWork = QueriedWorkLength(Query.Re, std::max(1, K + std::max(K, NRHS)));
    WorkVec->Size(LWork, FComplex);
    Gels(Trans, *F, M, N, NRHS, X, Ldb, WorkVec->ValuesPtr(), LWork, Info);
    if (Info == 0)
        Info = NegligibleDiagonal(*F, M, K);
    StoreInfo(Info);
    if (Info > 0) {
        // No valid solution exists for a rank-deficient matrix: hand back
        // NaN rather than numbers that look like one.
        std::fill_n(X, int64_t(Ldb) * NRHS * (FComplex ? 2 : 1), NaNValue());
    }
    if (R == nullptr)
        return;
    // xGELS factors A = Q*R when M >= N and A = L*Q when M < N.
    ExtractTriangle(*F, M, *R, K, K, M >= N);
    if (ConjugatedA)
        ConjugateElements(*R);
}

TQmat& TQmat::LQRSolve(const TVec& B, TVec& X, TQmat* R, TQmatOperation Operation) {
    if (ElementCount() == 0)
        return *this;
    const bool Transposed = Operation != opNone;
    CheckRightHandSide(*this, B.Length(), B.Complex(), Transposed, "fRows <> B.Length", "fCols <> B.Length");

    // The right-hand side in a pooled copy of max(M, N) elements: xGELS
    // returns the solution in place, and X may be B.
    TVec* Work = nullptr;
    TCacheGuard Guard(Work);
    Work->Size(std::max(FRows, FCols), FComplex);
    std::fill(Work->Values().begin(), Work->Values().end(), 0.0);
    std::copy(B.Values().begin(), B.Values().end(), Work->Values().begin());
    LQRSolveInt(Work->ValuesPtr(), 1, Operation, R);
    X.Size(Transposed ? FRows : FCols, FComplex);
    std::copy_n(Work->ValuesPtr(), X.DoubleLength(), X.ValuesPtr());
    return *this;
}

TQmat& TQmat::LQRSolve(const TQmat& B, TQmat& X, TQmat* R, TQmatOperation Operation) {
    Require(&B != this && &X != this, "B = Self or X = Self");
    if (ElementCount() == 0)
        return *this;
    const bool Transposed = Operation != opNone;
    CheckRightHandSide(*this, B.Rows(), B.Complex(), Transposed, "fRows <> B.Rows", "fCols <> B.Rows");

    // One right-hand side per row of Work = one per column to LAPACK, with
    // leading dimension max(M, N).
    const int32_t Ldb = std::max(FRows, FCols);
    const int32_t NRHS = B.Cols();
    TQmat* Work = nullptr;
    TCacheGuard Guard(Work);
    Work->Resize(B, Ldb, NRHS, true);
    LQRSolveInt(Work->ValuesPtr(), NRHS, Operation, R);
    const int32_t SolutionRows = Transposed ? FRows : FCols;
    X.Size(SolutionRows, NRHS, FComplex);
    if (X.ElementCount() == 0)
        return *this;
    if (FComplex)
        Native::TransposeCopy(Work->CValuesPtr(), Ldb, X.CValuesPtr(), NRHS, NRHS, SolutionRows, false);
    else
        Native::TransposeCopy(Work->ValuesPtr(), Ldb, X.ValuesPtr(), NRHS, NRHS, SolutionRows);
    return *this;
}

} // namespace Kelrune
