// Singular value decomposition and minimum-norm least squares through LAPACK.
//
// LAPACK reads a row-major M x N matrix as its column-major transpose, so
// every routine hands it the row-major transpose (N x M): to LAPACK that is
// the matrix itself with leading dimension M. Results written by LAPACK in
// its column layout are transposed back.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/LapackFailure.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"
#include "kelrune/core/vecmat/matrix/detail/QmatElements.h"
#include "kelrune/core/vecmat/matrix/detail/QmatLapack.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/native/transpose/Transpose.h"

namespace Kelrune {

namespace {

// ---- Singular values through the bidiagonal form ---------------------------

// QmatError after a failed decomposition or solve.
std::string FailureText(int32_t Info) {
    return Info > 0 ? std::string("SVD failed to converge!") : "SVD: Invalid parameter: " + std::to_string(Info);
}

template <class T>
void BidiagonalSingularValues(TQmat& A, TQmat& W, TVec& Work, TVec& Arrays, TVec& S) {
    const int32_t M = A.Rows();
    const int32_t N = A.Cols();
    const int32_t K = std::min(M, N);
    const int32_t LWork = int32_t(WorkCount(16 * int64_t(std::max(M, N))));
    W.Transp(A);
    Work.Size(LWork, A.Complex());
    // D and E (real), TAUQ and TAUP (of the data's kind), 2K doubles each.
    Arrays.Size(8 * K, false);
    double* D = Arrays.ValuesPtr();
    double* E = D + 2 * int64_t(K);
    T* TauQ = reinterpret_cast<T*>(D + 4 * int64_t(K));
    T* TauP = reinterpret_cast<T*>(D + 6 * int64_t(K));
    S.Size(K, false);

    int32_t Info = 0;
    Pick<T>(dgebrd, zgebrd)(M, N, ElementsOf<T>(W), M, D, E, TauQ, TauP, ElementsOf<T>(Work), LWork, Info);
    A.StoreInfo(Info);
    if (Info != 0) {
        A.StoreQmatError("Bidiagonal form error: " + std::to_string(Info));
    } else {
        // xGEBRD leaves a lower bidiagonal form for a wide matrix.
        const char Uplo = M < N ? 'L' : 'U';
        T Unused[1]{};
        Pick<T>(dbdsqr, zbdsqr)(Uplo, K, 0, 0, 0, D, E, Unused, N, Unused, M, Unused, N, Work.ValuesPtr(), Info);
        A.StoreInfo(Info);
        if (Info > 0)
            A.StoreQmatError("SVD failed to converge!");
    }
    std::copy_n(D, K, S.ValuesPtr());
}

// ---- The decomposition (xGESDD) ---------------------------------------------

// ZGESDD's real workspace: the larger of LAPACK's two bounds for singular
// vectors (the tall-or-wide one grows with max(M, N)), at least K(5K + 5)
// complex elements.
int64_t GesddRealWorkLength(int64_t MaxDim, int64_t K) {
    return std::max({10 * K * K + 10 * K, 2 * MaxDim * K + 2 * K * K + K, 7 * K});
}

template <class T>
void Decompose(TQmat& A, TQmat* U, TVec& S, TQmat* V, bool EconomySize, TQmat& W, TVec& Work) {
    const int32_t M = A.Rows();
    const int32_t N = A.Cols();
    const int32_t K = std::min(M, N);
    const char Jobz = U == nullptr ? 'N' : EconomySize ? 'S' : 'A';
    S.Size(K, false);
    // U is written in LAPACK's layout (M x UCols, read row by row as UCols x
    // M) and transposed at the end; V is LAPACK's VT read row by row.
    const int32_t UCols = EconomySize ? K : M;
    const int32_t VCols = EconomySize ? K : N;
    if (U != nullptr)
        U->Size(UCols, M, A.Complex());
    if (V != nullptr)
        V->Size(N, VCols, A.Complex());
    T* Up = U != nullptr ? ElementsOf<T>(*U) : nullptr;
    T* Vp = V != nullptr ? ElementsOf<T>(*V) : nullptr;
    const int32_t Ldu = U != nullptr ? M : 1;
    const int32_t Ldvt = V != nullptr ? VCols : 1;
    W.Transp(A);

    std::vector<int32_t> IWork(WorkCount(8 * int64_t(K)));
    std::vector<double> RWork(IsReal<T> ? 0 : WorkCount(GesddRealWorkLength(std::max(M, N), K)));
    int32_t Info = 0;
    auto Gesdd = [&](T* WorkP, int32_t LWork) {
        if constexpr (IsReal<T>)
            dgesdd(Jobz, M, N, ElementsOf<T>(W), M, S.ValuesPtr(), Up, Ldu, Vp, Ldvt, WorkP, LWork, IWork, Info);
        else
            zgesdd(Jobz, M, N, ElementsOf<T>(W), M, S.ValuesPtr(), Up, Ldu, Vp, Ldvt, WorkP, LWork, RWork, IWork, Info);
    };
    if (!Detail::RefuseNonFinite(A, "SVD", {&A})) {
        T Query{};
        Gesdd(&Query, -1);
        const int32_t LWork = QueriedWorkLength(QueryValue(Query), 1);
        Work.Size(LWork, A.Complex());
        Gesdd(ElementsOf<T>(Work), LWork);
        A.StoreInfo(Info);
        if (Info != 0)
            A.StoreQmatError(FailureText(Info));
    }
    if (A.Info() != 0)
        Detail::FillNaN({&S}, {U, V});
    if (U != nullptr)
        U->Transp();
}

// ---- Least squares (xGELSD) ---------------------------------------------------

// W := A's transpose in the kind Complex (a real A widened).
void TransposedCopy(const TQmat& A, TQmat& W, bool Complex) {
    if (A.Complex() == Complex) {
        W.Transp(A);
        return;
    }
    W.Size(A.Cols(), A.Rows(), true);
    for (int32_t I = 0; I < A.Rows(); ++I)
        for (int32_t J = 0; J < A.Cols(); ++J)
            W.CRowPtr(J)[I] = {A.RowPtr(I)[J], 0.0};
}

// Work := the Rows x NRHS right-hand sides B (row-major, real or complex) as
// NRHS rows of Ldb elements of the kind Complex, zero beyond Rows: LAPACK's
// B array with leading dimension Ldb.
void LoadRightHandSides(const double* B, bool BComplex, int32_t Rows, int32_t NRHS, TQmat& Work, int32_t Ldb,
                        bool Complex) {
    Work.Size(NRHS, Ldb, Complex);
    Work.SetZero();
    if (Rows == 0 || NRHS == 0)
        return;
    if (BComplex)
        Native::TransposeCopy(reinterpret_cast<const TCplx*>(B), NRHS, Work.CValuesPtr(), Ldb, Rows, NRHS, false);
    else if (!Complex)
        Native::TransposeCopy(B, NRHS, Work.ValuesPtr(), Ldb, Rows, NRHS);
    else
        for (int32_t I = 0; I < Rows; ++I)
            for (int32_t J = 0; J < NRHS; ++J)
                Work.CRowPtr(J)[I] = {B[int64_t(I) * NRHS + J], 0.0};
}

// xGELSD's tree depth and integer workspace for K = min(M, N); the depth is
// never negative (a small K has a one-leaf tree).
int32_t GelsdLevels(int32_t K) { return std::max(0, int32_t(std::nearbyint(std::log2(K / 4.0) + 1.0))); }

template <class T>
void MinimumNormSolve(TQmat& A, TQmat& W, TVec& Work, T* X, int32_t NRHS, TVec& S, double Threshold, int32_t& Rank) {
    const int32_t M = A.Rows();
    const int32_t N = A.Cols();
    const int64_t K = std::min(M, N);
    const int64_t MaxDim = std::max(M, N);
    const int64_t Levels = GelsdLevels(int32_t(K));
    std::vector<int32_t> IWork(WorkCount(3 * K * Levels + 11 * K));
    std::vector<double> RWork(IsReal<T> ? 0 : WorkCount(110 * MaxDim + 8 * MaxDim * Levels + 150 * NRHS + 2601));
    int32_t Info = 0;
    auto Gelsd = [&](T* WorkP, int32_t LWork) {
        if constexpr (IsReal<T>)
            dgelsd(M, N, NRHS, ElementsOf<T>(W), M, X, int32_t(MaxDim), S.ValuesPtr(), Threshold, Rank, WorkP, LWork,
                   IWork, Info);
        else
            zgelsd(M, N, NRHS, ElementsOf<T>(W), M, X, int32_t(MaxDim), S.ValuesPtr(), Threshold, Rank, WorkP, LWork,
                   RWork, IWork, Info);
    };
    // The query reports the optimal WORK in WORK(1) and the integer and real
    // workspace it needs in IWORK(1) and RWORK(1).
    T Query{};
    Gelsd(&Query, -1);
    GrowToReported(IWork);
    if (!IsReal<T>)
        GrowToReported(RWork);
    const int32_t LWork = QueriedWorkLength(QueryValue(Query), 1);
    Work.Size(LWork, !IsReal<T>);
    Gelsd(ElementsOf<T>(Work), LWork);
    A.StoreInfo(Info);
    if (Info != 0)
        A.StoreQmatError(FailureText(Info));
}

} // namespace

TQmat& TQmat::SVD(TVec& S) {
    if (ElementCount() == 0)
        return *this;
    TQmat* W = nullptr;
    TCacheGuard QmatGuard(W);
    TVec *Work = nullptr, *Arrays = nullptr;
    TCacheGuard VecGuard(Work, Arrays);
    const int32_t K = std::min(FRows, FCols);
    if (!Detail::RefuseNonFinite(*this, "SVD", {this})) {
        ForKind(FComplex, [&](auto Zero) {
            using T = decltype(Zero);
            BidiagonalSingularValues<T>(*this, *W, *Work, *Arrays, S);
        });
    }
    if (FInfo != 0) {
        S.Size(K, false);
        Detail::FillNaN({&S}, {});
    }
    return *this;
}

TQmat& TQmat::SVD(TQmat* U, TVec& S, TQmat* V, bool EconomySize) {
    Require(U != this, "U = Self");
    Require(V != this, "V = Self");
    // LAPACK would write both results into one array.
    Require(U == nullptr || U != V, "U = V");
    if (ElementCount() == 0)
        return *this;
    TQmat *W = nullptr, *Spare = nullptr;
    TCacheGuard QmatGuard(W, Spare);
    TVec* Work = nullptr;
    TCacheGuard VecGuard(Work);
    TFortranControlWord ControlWord;
    // With singular vectors LAPACK writes VT too: a missing V goes to the
    // temporary.
    if (U != nullptr && V == nullptr)
        V = Spare;
    ForKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        Decompose<T>(*this, U, S, V, EconomySize, *W, *Work);
    });
    return *this;
}

void TQmat::SVDSolveInt(double* X, int32_t NRHS, bool Complex, TVec& S, double Threshold, int32_t& Rank) {
    const int32_t K = std::min(FRows, FCols);
    S.Size(K, false);
    Rank = 0;
    if (K == 0) {
        // No equations or no unknowns: the minimum-norm solution is zero
        // (LAPACK rejects the zero leading dimensions).
        std::fill_n(X, int64_t(NRHS) * std::max(FRows, FCols) * (Complex ? 2 : 1), 0.0);
        StoreInfo(0);
        return;
    }
    TFortranControlWord ControlWord;
    TQmat* W = nullptr;
    TCacheGuard QmatGuard(W);
    TVec* Work = nullptr;
    TCacheGuard VecGuard(Work);
    if (!Detail::RefuseNonFinite(*this, "SVDSolve", {this})) {
        TransposedCopy(*this, *W, Complex);
        ForKind(Complex, [&](auto Zero) {
            using T = decltype(Zero);
            MinimumNormSolve<T>(*this, *W, *Work, reinterpret_cast<T*>(X), NRHS, S, Threshold, Rank);
        });
    }
    if (FInfo != 0) {
        // Nothing computed is a solution.
        Rank = 0;
        std::fill_n(X, int64_t(NRHS) * std::max(FRows, FCols) * (Complex ? 2 : 1), NaNValue());
        Detail::FillNaN({&S}, {});
    }
}

int32_t TQmat::SVDSolve(const TVec& B, TVec& X, TVec& S, double Threshold) {
    Require(B.Length() == FRows, "B.Lenght <> Rows");
    // A complex right-hand side makes the problem complex whatever A is.
    const bool Complex = FComplex || B.Complex();
    const int32_t Ldb = std::max(FRows, FCols);
    TQmat* Work = nullptr;
    TCacheGuard Guard(Work);
    TFortranControlWord ControlWord;
    LoadRightHandSides(B.ValuesPtr(), B.Complex(), FRows, 1, *Work, Ldb, Complex);
    int32_t Rank = 0;
    SVDSolveInt(Work->ValuesPtr(), 1, Complex, S, Threshold, Rank);
    X.Size(FCols, Complex);
    std::copy_n(Work->ValuesPtr(), X.DoubleLength(), X.ValuesPtr());
    return Rank;
}

int32_t TQmat::SVDSolve(const TQmat& B, TQmat& X, TVec& S, double Threshold) {
    Require(B.Rows() == FRows, "B.Rows <> Rows");
    Require(&B != this && &X != this, "(B = Self) or (X = Self)");
    const bool Complex = FComplex || B.Complex();
    const int32_t Ldb = std::max(FRows, FCols);
    const int32_t NRHS = B.Cols();
    TQmat* Work = nullptr;
    TCacheGuard Guard(Work);
    TFortranControlWord ControlWord;
    LoadRightHandSides(B.ValuesPtr(), B.Complex(), FRows, NRHS, *Work, Ldb, Complex);
    int32_t Rank = 0;
    SVDSolveInt(Work->ValuesPtr(), NRHS, Complex, S, Threshold, Rank);
    X.Size(FCols, NRHS, Complex);
    if (X.ElementCount() == 0)
        return Rank;
    if (Complex)
        Native::TransposeCopy(Work->CValuesPtr(), Ldb, X.CValuesPtr(), NRHS, NRHS, FCols, false);
    else
        Native::TransposeCopy(Work->ValuesPtr(), Ldb, X.ValuesPtr(), NRHS, NRHS, FCols);
    return Rank;
}

} // namespace Kelrune
