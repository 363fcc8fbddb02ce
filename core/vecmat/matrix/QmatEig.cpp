// Eigenvalues, eigenvectors, the Schur form and the symmetric-definite
// generalized eigenproblem through LAPACK.
//
// A row-major working copy of A is, to LAPACK, A's transpose, which has A's
// eigenvalues. The symmetric routines read one triangle: the transpose's
// lower triangle holds A's upper one, so the UPLO handed over is the mirror
// of TriangleForm. A Hermitian A reaches LAPACK as conj(A), whose
// eigenvectors are the conjugates of A's: the conjugate transpose of
// LAPACK's result gives A's eigenvectors in columns.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/LapackFailure.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"
#include "kelrune/core/vecmat/matrix/detail/QmatFactor.h"
#include "kelrune/core/vecmat/matrix/detail/QmatLapack.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

namespace {

const char* const FailedText = "Failed to find eigenvalues!";
const char* const ComplexSymmetricText = "Eig: Complex symmetric matrix type not supported. Use general!";

char BalanceJob(TBalanceType Balance) {
    switch (Balance) {
        case btNone:
            return 'N';
        case btScale:
            return 'S';
        case btPerm:
            return 'P';
        case btFull:
            break;
    }
    return 'B';
}

// UPLO for a plain (untransposed) working copy of A: the triangle of A that
// TriangleForm names is the other triangle of the transpose LAPACK sees.
char PlainCopyUplo(TTriangleForm Form) { return Form == tfUpper ? 'L' : 'U'; }

bool IsPositiveDefiniteKind(TQmatType Kind) { return Kind == mtSymmPosDef || Kind == mtHermPosDef; }
using Detail::IsSymmetricKind;

// The kind to work with: detected under AutoQmatType. Only the full kinds
// have eigen routines here.
TQmatType EigKind(TQmat& A, TQmatType QmatType) {
    const TQmatType Kind = Detail::EigenKind(A, QmatType);
    Require(!IsBandKind(Kind) && Kind >= mtSymmPosDef && Kind <= mtBandGeneral, "QmatType not supported");
    return Kind;
}

// The workspaces of one eigenproblem of order N, cut from one pooled real
// vector: WORK (LWork elements of the data's kind), TAU (N elements), and
// the real arrays E, SCALE, WR, WI (N each) and RWORK (4N: the most any
// tridiagonal or general routine here asks for).
template <class T>
struct TEigWork {
    T* Work;
    int32_t LWork;
    T* Tau;
    double* E;
    double* Scale;
    double* WR;
    double* WI;
    double* RWork;
};

template <class T>
TEigWork<T> SliceEigWork(TVec& V, int32_t N) {
    const int64_t K = IsReal<T> ? 1 : 2;
    const int32_t LWork = FactorWorkLength(N);
    V.Size(int32_t((int64_t(LWork) + N) * K + 8 * int64_t(N)), false);
    double* P = V.ValuesPtr();
    TEigWork<T> W{};
    W.Work = reinterpret_cast<T*>(P);
    W.LWork = LWork;
    P += LWork * K;
    W.Tau = reinterpret_cast<T*>(P);
    P += N * K;
    W.E = P;
    W.Scale = P + N;
    W.WR = P + 2 * int64_t(N);
    W.WI = P + 3 * int64_t(N);
    W.RWork = P + 4 * int64_t(N);
    return W;
}

// Stores one call's INFO in A; true when the call succeeded, so that a
// sequence stops at its first failure and Info keeps that failure.
bool Passed(TQmat& A, int32_t Info) {
    A.StoreInfo(Info);
    return Info == 0;
}

// D[i] := (WR[i], WI[i]).
void PackEigenvalues(TVec& D, const double* WR, const double* WI) {
    TCplx* Z = D.CValuesPtr();
    for (int32_t i = 0; i < D.Length(); ++i)
        Z[i] = {WR[i], WI[i]};
}

// Eigenvectors turned from rows into columns: the transpose for real data,
// the conjugate transpose for complex data (see the file comment).
void RowsToColumns(TQmat& Dst, const TQmat& Src) {
    if (Src.Complex())
        Dst.Adjung(Src);
    else
        Dst.Transp(Src);
}
void RowsToColumns(TQmat& V) {
    if (V.Complex())
        V.Adjung();
    else
        V.Transp();
}

// Turns the real eigenvectors of xGEEV, packed in rows (a complex pair j,
// j+1 as real part and imaginary part of the first vector of the pair), into
// complex eigenvectors in columns. A pair is marked by a non-zero WI: xGEEV
// gives real eigenvalues an imaginary part of exactly zero, and a pair of
// tiny eigenvalues must not be mistaken for two real ones. Tmp is scratch.
void UnpackRealEigenvectors(TQmat& V, TQmat& Tmp, std::span<const double> WI) {
    const int32_t N = V.Rows();
    Tmp.Size(N, N, true);
    int32_t i = 0;
    while (i < N) {
        const double* Re = V.RowPtr(i);
        const bool Pair = WI[i] != 0.0 && i + 1 < N;
        const double* Im = Pair ? V.RowPtr(i + 1) : nullptr;
        for (int32_t r = 0; r < N; ++r) {
            TCplx* Row = Tmp.CRowPtr(r);
            Row[i] = {Re[r], Pair ? Im[r] : 0.0};
            if (Pair)
                Row[i + 1] = {Re[r], -Im[r]};
        }
        i += Pair ? 2 : 1;
    }
    V.Copy(Tmp);
}

// ---- The LAPACK sequences -------------------------------------------------

// H (N x N, leading dimension N) := T, tridiagonal with diagonal D and
// off-diagonal W.E, and the reflectors in W.Tau.
template <class T>
bool Tridiagonalize(TQmat& A, char Uplo, int32_t N, T* H, double* D, const TEigWork<T>& W) {
    int32_t Info = 0;
    Pick<T>(dsytrd, zhetrd)(Uplo, N, H, N, D, W.E, W.Tau, W.Work, W.LWork, Info);
    return Passed(A, Info);
}

// Eigenvalues (and with Z, eigenvectors) of the tridiagonal D, W.E: the
// positive-definite routine or the QR iteration. Z holds the reduction's
// orthogonal factor on entry.
template <class T>
void TridiagonalEigen(TQmat& A, bool PositiveDefinite, int32_t N, double* D, T* Z, const TEigWork<T>& W) {
    int32_t Info = 0;
    const char Compz = Z != nullptr ? 'V' : 'N';
    if (PositiveDefinite)
        Pick<T>(dpteqr, zpteqr)(Compz, N, D, W.E, Z, N, W.RWork, Info);
    else if (Z != nullptr)
        Pick<T>(dsteqr, zsteqr)(Compz, N, D, W.E, Z, N, W.RWork, Info);
    else
        dsterf(N, D, W.E, Info);
    Passed(A, Info);
}

// Balancing, Hessenberg reduction and the QR iteration on H = a plain copy of
// A; eigenvalues into D (complex, N). WantSchur leaves the Schur form in H;
// with Z the Schur vectors go to Z, balanced back.
template <class T>
void HessenbergEigen(TQmat& A, TQmat& H, TQmat* Z, bool WantSchur, TVec& D, const TEigWork<T>& W) {
    const int32_t N = A.Rows();
    const char Job = BalanceJob(A.Balance());
    T* Hp = ElementsOf<T>(H);
    int32_t Ilo = 1, Ihi = N, Info = 0;
    D.Size(N, true);
    Pick<T>(dgebal, zgebal)(Job, N, Hp, N, Ilo, Ihi, W.Scale, Info);
    if (!Passed(A, Info))
        return;
    Pick<T>(dgehrd, zgehrd)(N, Ilo, Ihi, Hp, N, W.Tau, W.Work, W.LWork, Info);
    if (!Passed(A, Info))
        return;
    T* Zp = nullptr;
    if (Z != nullptr) {
        Z->Copy(H);
        Zp = ElementsOf<T>(*Z);
        Pick<T>(dorghr, zunghr)(N, Ilo, Ihi, Zp, N, W.Tau, W.Work, W.LWork, Info);
        if (!Passed(A, Info))
            return;
    }
    const char HJob = WantSchur ? 'S' : 'E';
    const char Compz = Z != nullptr ? 'V' : 'N';
    if constexpr (IsReal<T>) {
        dhseqr(HJob, Compz, N, Ilo, Ihi, Hp, N, W.WR, W.WI, Zp, N, W.Work, W.LWork, Info);
        PackEigenvalues(D, W.WR, W.WI);
    } else {
        zhseqr(HJob, Compz, N, Ilo, Ihi, Hp, N, D.CValuesPtr(), Zp, N, W.Work, W.LWork, Info);
    }
    if (Info > 0)
        A.StoreQmatError(FailedText);
    if (!Passed(A, Info) || Z == nullptr)
        return;
    Pick<T>(dgebak, zgebak)(Job, 'R', N, Ilo, Ihi, W.Scale, N, Zp, N, Info);
    Passed(A, Info);
}

template <class T>
void Eigenvalues(TQmat& A, TQmatType Kind, TQmat& H, TVec& WorkVec, TVec& D) {
    const int32_t N = A.Rows();
    if (!IsSymmetricKind(Kind)) {
        H.Copy(A);
        HessenbergEigen<T>(A, H, nullptr, false, D, SliceEigWork<T>(WorkVec, N));
        return;
    }
    Require(IsReal<T> || Kind != mtSymmetric, ComplexSymmetricText);
    H.Copy(A);
    D.Size(N, false);
    const TEigWork<T> W = SliceEigWork<T>(WorkVec, N);
    if (Tridiagonalize(A, PlainCopyUplo(A.TriangleForm()), N, ElementsOf<T>(H), D.ValuesPtr(), W))
        TridiagonalEigen<T>(A, IsPositiveDefiniteKind(Kind), N, D.ValuesPtr(), nullptr, W);
}

// The positive-definite kinds: the reduction, its orthogonal factor, and the
// tridiagonal eigenproblem solved through the Cholesky factor (xPTEQR), which
// finds small eigenvalues to high relative accuracy.
template <class T>
void PositiveDefiniteEigenvectors(TQmat& A, char Uplo, int32_t N, T* Z, double* D, TVec& WorkVec) {
    const TEigWork<T> W = SliceEigWork<T>(WorkVec, N);
    if (!Tridiagonalize(A, Uplo, N, Z, D, W))
        return;
    int32_t Info = 0;
    Pick<T>(dorgtr, zungtr)(Uplo, N, Z, N, W.Tau, W.Work, W.LWork, Info);
    if (Passed(A, Info))
        TridiagonalEigen<T>(A, true, N, D, Z, W);
}

// The other symmetric and Hermitian kinds by divide and conquer (xSYEVD,
// xHEEVD: the reduction, xSTEDC on the tridiagonal form, the reflectors
// applied to its eigenvectors), several times faster than the QR iteration
// on large matrices and built on level-3 BLAS. Eigenvalues ascending, as
// from the QR iteration.
template <class T>
void DivideAndConquerEigenvectors(TQmat& A, char Uplo, int32_t N, T* Z, double* D, TVec& WorkVec) {
    std::vector<int32_t> IWork(1);
    std::vector<double> RWork(1);
    int32_t Info = 0;
    auto Run = [&](T* Work, int32_t LWork) {
        const int32_t LIWork = LWork < 0 ? -1 : int32_t(IWork.size());
        const int32_t LRWork = LWork < 0 ? -1 : int32_t(RWork.size());
        if constexpr (IsReal<T>)
            dsyevd('V', Uplo, N, Z, N, D, Work, LWork, IWork, LIWork, Info);
        else
            zheevd('V', Uplo, N, Z, N, D, Work, LWork, RWork, LRWork, IWork, LIWork, Info);
    };
    // The query reports the optimal WORK in WORK(1) and the integer and real
    // workspace in IWORK(1) and RWORK(1).
    T Query{};
    Run(&Query, -1);
    if (!Passed(A, Info))
        return;
    GrowToReported(IWork);
    if (!IsReal<T>)
        GrowToReported(RWork);
    const int32_t LWork = QueriedWorkLength(QueryValue(Query), 1);
    WorkVec.Size(LWork, !IsReal<T>);
    Run(ElementsOf<T>(WorkVec), LWork);
    Passed(A, Info);
}

// Symmetric and Hermitian kinds: VL is the working copy and receives the
// eigenvectors.
template <class T>
void SymmetricEigenvectors(TQmat& A, TQmatType Kind, TQmat* VL, TQmat* VR, TVec& WorkVec, TVec& D) {
    const bool PositiveDefinite = IsPositiveDefiniteKind(Kind);
    Require(VL != nullptr, PositiveDefinite ? "VL = nil" : "V = nil");
    Require(IsReal<T> || Kind != mtSymmetric, ComplexSymmetricText);
    const int32_t N = A.Rows();
    VL->Copy(A);
    D.Size(N, false);
    const char Uplo = PlainCopyUplo(A.TriangleForm());
    T* Z = ElementsOf<T>(*VL);
    if (PositiveDefinite)
        PositiveDefiniteEigenvectors<T>(A, Uplo, N, Z, D.ValuesPtr(), WorkVec);
    else
        DivideAndConquerEigenvectors<T>(A, Uplo, N, Z, D.ValuesPtr(), WorkVec);
    if (VR != nullptr) {
        RowsToColumns(*VR, *VL);
        VL->Copy(*VR);
    } else {
        RowsToColumns(*VL);
    }
}

// General kinds, eigenvectors through xGEEV on W = A's transpose (LAPACK
// sees A itself).
template <class T>
void GeneralEigenvectors(TQmat& A, TQmat* VL, TQmat* VR, bool ComplexVectors, TQmat& W, TVec& WorkVec, TVec& D) {
    Require(VL != nullptr || VR != nullptr, "VL or VR must be <> nil!");
    const int32_t N = A.Rows();
    W.Transp(A);
    D.Size(N, true);
    for (TQmat* V : {VL, VR})
        if (V != nullptr)
            V->Size(N, N, A.Complex());
    // A matrix not asked for is not referenced; its place takes the other's.
    T* L = VL != nullptr ? ElementsOf<T>(*VL) : ElementsOf<T>(*VR);
    T* R = VR != nullptr ? ElementsOf<T>(*VR) : L;
    const char JobVL = VL != nullptr ? 'V' : 'N';
    const char JobVR = VR != nullptr ? 'V' : 'N';
    const TEigWork<T> Wk = SliceEigWork<T>(WorkVec, N);
    int32_t Info = 0;
    if constexpr (IsReal<T>)
        dgeev(JobVL, JobVR, N, W.ValuesPtr(), N, Wk.WR, Wk.WI, L, N, R, N, Wk.Work, Wk.LWork, Info);
    else
        zgeev(JobVL, JobVR, N, W.CValuesPtr(), N, D.CValuesPtr(), L, N, R, N, Wk.Work, Wk.LWork, Wk.RWork, Info);
    A.StoreInfo(Info);
    if (Info > 0)
        A.StoreQmatError(FailedText);
    for (TQmat* V : {VL, VR}) {
        if (V == nullptr)
            continue;
        if (!IsReal<T>)
            V->Transp();
        else if (ComplexVectors)
            UnpackRealEigenvectors(*V, W, {Wk.WI, size_t(N)});
    }
    if constexpr (IsReal<T>)
        PackEigenvalues(D, Wk.WR, Wk.WI);
}

// General kinds, Schur form: VL is the working copy.
template <class T>
void SchurForm(TQmat& A, TQmat* VL, TQmat* VR, TVec& WorkVec, TVec& D) {
    Require(VL != nullptr, "V = nil");
    VL->Copy(A);
    HessenbergEigen<T>(A, *VL, VR, true, D, SliceEigWork<T>(WorkVec, A.Rows()));
}

template <class T>
void EigenvectorsOf(TQmat& A, TQmatType Kind, TQmat* VL, TQmat* VR, TVectorForm Form, bool ComplexVectors, TQmat& W,
                    TVec& WorkVec, TVec& D) {
    if (IsSymmetricKind(Kind))
        SymmetricEigenvectors<T>(A, Kind, VL, VR, WorkVec, D);
    else if (Form == vfSchur)
        SchurForm<T>(A, VL, VR, WorkVec, D);
    else
        GeneralEigenvectors<T>(A, VL, VR, ComplexVectors, W, WorkVec, D);
}

// Z := the eigenvectors of the generalized problem from those of the
// standard problem that xSYGST made, as xSYGV does: with B = U^H U
// (L L^H), z = U^-1 y (L^-H y) for the first two forms and z = U^H y (L y)
// for B A z = l z.
template <class T>
void BackTransform(int32_t IType, char Uplo, int32_t N, const T* Factor, T* Z) {
    const char Trans = IsReal<T> ? 'T' : 'C';
    T One{};
    if constexpr (IsReal<T>)
        One = 1.0;
    else
        One = {1.0, 0.0};
    if (IType == 3)
        Pick<T>(dtrmm, ztrmm)('L', Uplo, Uplo == 'U' ? Trans : 'N', 'N', N, N, One, Factor, N, Z, N);
    else
        Pick<T>(dtrsm, ztrsm)('L', Uplo, Uplo == 'U' ? 'N' : Trans, 'N', N, N, One, Factor, N, Z, N);
}

// WA and WB are A and B transposed: LAPACK sees A and B themselves.
template <class T>
void GeneralizedEigen(TQmat& A, int32_t IType, TQmat& WA, TQmat& WB, TVec& WorkVec, TVec& D, TQmat* V) {
    const int32_t N = A.Rows();
    const char Uplo = UploChar(A.TriangleForm());
    T* Ap = ElementsOf<T>(WA);
    T* Bp = ElementsOf<T>(WB);
    D.Size(N, false);
    const TEigWork<T> W = SliceEigWork<T>(WorkVec, N);
    int32_t Info = 0;
    Pick<T>(dpotrf, zpotrf)(Uplo, N, Bp, N, Info);
    if (!Passed(A, Info))
        return;
    Pick<T>(dsygst, zhegst)(IType, Uplo, N, Ap, N, Bp, N, Info);
    if (!Passed(A, Info) || !Tridiagonalize(A, Uplo, N, Ap, D.ValuesPtr(), W))
        return;
    if (V == nullptr) {
        TridiagonalEigen<T>(A, false, N, D.ValuesPtr(), nullptr, W);
        return;
    }
    Pick<T>(dorgtr, zungtr)(Uplo, N, Ap, N, W.Tau, W.Work, W.LWork, Info);
    if (Passed(A, Info)) {
        TridiagonalEigen<T>(A, false, N, D.ValuesPtr(), Ap, W);
        if (A.Info() == 0)
            BackTransform<T>(IType, Uplo, N, Bp, Ap);
    }
    V->Transp(WA);
}

// Outputs of a call refused before LAPACK ran: N eigenvalues (complex for
// the general kinds) and N x N matrices, to be filled with NaN.
void ShapeRefusedOutputs(int32_t N, bool ComplexValues, bool Complex, TVec& D, std::initializer_list<TQmat*> Matrices) {
    D.Size(N, ComplexValues);
    for (TQmat* V : Matrices)
        if (V != nullptr)
            V->Size(N, N, Complex);
}

// After a failure nothing computed is a result: the eigenvalues (all N of
// them) and the matrices become NaN, and QmatError says what failed.
void MarkFailedOutputs(TQmat& A, TVec& D, std::initializer_list<TQmat*> Matrices) {
    const int32_t Info = A.Info();
    if (Info == 0)
        return;
    const int32_t N = A.Rows();
    if (D.Length() != N)
        D.Size(N, D.Complex());
    for (TQmat* V : Matrices)
        if (V != nullptr && (V->Rows() != N || V->Cols() != N))
            V->Size(N, N, A.Complex());
    Detail::RecordFailure(A, Info,
                          Info > 0 ? std::string(FailedText) : "Eig: Invalid parameter: " + std::to_string(Info));
    Detail::FillNaN({&D}, Matrices);
}

// The common start of both Eig forms: QmatError cleared, nothing to do for
// an empty matrix, a square one required; then Run(Kind, W, Work) with a
// pooled matrix and work vector under Fortran8087CW, both given back and
// Kelrune8087CW loaded again on every exit.
template <class F>
void RunEig(TQmat& A, TQmatType QmatType, TVec& D, TQmat* VL, TQmat* VR, F&& Run) {
    A.StoreQmatError("");
    if (A.ElementCount() == 0)
        return;
    Require(A.Quadratic(), "Quadratic = False");
    const TQmatType Kind = EigKind(A, QmatType);
    if (Detail::RefuseNonFinite(A, "Eig", {&A})) {
        ShapeRefusedOutputs(A.Rows(), !IsSymmetricKind(Kind), A.Complex(), D, {VL, VR});
    } else {
        TQmat* W = nullptr;
        TCacheGuard QmatGuard(W);
        TVec* Work = nullptr;
        TCacheGuard VecGuard(Work);
        TFortranControlWord ControlWord;
        Run(Kind, *W, *Work);
    }
    MarkFailedOutputs(A, D, {VL, VR});
}

} // namespace

TQmat& TQmat::Eig(TVec& D, TQmatType QmatType) {
    RunEig(*this, QmatType, D, nullptr, nullptr, [&](TQmatType Kind, TQmat& W, TVec& Work) {
        if (FComplex)
            Eigenvalues<TCplx>(*this, Kind, W, Work, D);
        else
            Eigenvalues<double>(*this, Kind, W, Work, D);
    });
    return *this;
}

TQmat& TQmat::Eig(TQmat* VL, TVec& D, TQmat* VR, TQmatType QmatType, TVectorForm VectorForm, bool ComplexVectors) {
    Require(VL != this, "VL = Self");
    Require(VR != this, "VR = Self");
    // LAPACK would write both results into one array.
    Require(VL == nullptr || VL != VR, "VL = VR");
    RunEig(*this, QmatType, D, VL, VR, [&](TQmatType Kind, TQmat& W, TVec& Work) {
        if (FComplex)
            EigenvectorsOf<TCplx>(*this, Kind, VL, VR, VectorForm, ComplexVectors, W, Work, D);
        else
            EigenvectorsOf<double>(*this, Kind, VL, VR, VectorForm, ComplexVectors, W, Work, D);
    });
    return *this;
}

TQmat& TQmat::EigGen(const TQmat& B, TVec& D, TQmat* V, TEigGenType EigGenType) {
    // The shapes are checked whatever ConditionCheck says: LAPACK would read
    // past the working copies otherwise.
    Require(B.Rows() == FRows, "B.Rows = Rows");
    Require(B.Cols() == FCols, "B.Cols = Cols");
    Require(FRows == FCols, "not Quadratic");
    Require(B.Complex() == FComplex, "B.Complex <> Complex");
    if (FConditionCheck) {
        CheckNotSelf(*this, B, "B = Self");
        Require(V != this, "V = Self");
    }
    StoreQmatError("");
    if (ElementCount() == 0)
        return *this;
    if (Detail::RefuseNonFinite(*this, "EigGen", {this, &B})) {
        ShapeRefusedOutputs(FRows, false, FComplex, D, {V});
        MarkFailedOutputs(*this, D, {V});
        return *this;
    }
    const int32_t IType = EigGenType == etABz ? 2 : EigGenType == etBAz ? 3 : 1;
    TQmat *WA = nullptr, *WB = nullptr;
    TCacheGuard QmatGuard(WA, WB);
    TVec* Work = nullptr;
    TCacheGuard VecGuard(Work);
    WA->Transp(*this);
    WB->Transp(B);
    TFortranControlWord ControlWord;
    if (FComplex)
        GeneralizedEigen<TCplx>(*this, IType, *WA, *WB, *Work, D, V);
    else
        GeneralizedEigen<double>(*this, IType, *WA, *WB, *Work, D, V);
    MarkFailedOutputs(*this, D, {V});
    return *this;
}

} // namespace Kelrune
