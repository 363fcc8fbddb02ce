// Matrix type detection and the dense linear solver over LAPACK.
//
// LAPACK is column-major and the matrix row-major, so the solver factors a
// transposed working copy (read column-major it is the matrix itself) and
// hands the right-hand sides over as columns. The matrix solved is never
// written except for its result fields.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"
#include "kelrune/core/vecmat/matrix/detail/QmatLapack.h"
#include "kelrune/core/vecmat/matrix/detail/QmatSolveBand.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

namespace {

// ---- Element tests of the detection ----------------------------------------

bool IsZero(double V) { return V == 0.0; }
bool IsZero(const TCplx& V) { return V.Re == 0.0 && V.Im == 0.0; }
bool SameValue(double A, double B) { return A == B; }
bool SameValue(const TCplx& A, const TCplx& B) { return A.Re == B.Re && A.Im == B.Im; }
bool IsConjugateOf(const TCplx& A, const TCplx& B) { return A.Re == B.Re && A.Im == -B.Im; }

// Every element strictly above (Above) or below the diagonal of the N x N
// matrix A is exactly zero.
template <class T>
bool OffTriangleIsZero(const T* A, int32_t N, bool Above) {
    for (int32_t i = 0; i < N; ++i) {
        const T* Row = A + int64_t(i) * N;
        const int32_t From = Above ? i + 1 : 0;
        const int32_t To = Above ? N : i;
        for (int32_t j = From; j < To; ++j)
            if (!IsZero(Row[j]))
                return false;
    }
    return true;
}

struct TSymmetry {
    bool Symmetric;
    bool Hermitian;
};

// Exact symmetry of the N x N matrix A; Hermitian only for complex data and
// only with a real diagonal (a Hermitian matrix has one, and the Hermitian
// routines read the diagonal as real).
template <class T>
TSymmetry SymmetryOf(const T* A, int32_t N) {
    TSymmetry S{true, !IsReal<T>};
    if constexpr (!IsReal<T>)
        for (int32_t i = 0; i < N && S.Hermitian; ++i)
            S.Hermitian = A[int64_t(i) * N + i].Im == 0.0;
    for (int32_t i = 0; i < N && (S.Symmetric || S.Hermitian); ++i)
        for (int32_t j = i + 1; j < N; ++j) {
            const T& Upper = A[int64_t(i) * N + j];
            const T& Lower = A[int64_t(j) * N + i];
            S.Symmetric = S.Symmetric && SameValue(Upper, Lower);
            if constexpr (!IsReal<T>)
                S.Hermitian = S.Hermitian && IsConjugateOf(Upper, Lower);
        }
    return S;
}

char TransChar(TQmatOperation Op) { return Op == opTran ? 'T' : Op == opHerm ? 'C' : 'N'; }
char DiagChar(bool Unit) { return Unit ? 'U' : 'N'; }
char NormChar(TConditionNumber Norm) { return Norm == cnNormInf ? 'I' : '1'; }

// True when the Cholesky factorization of the square matrix A succeeds.
bool CholeskySucceeds(const TQmat& A, TTriangleForm Form) {
    TQmat* Copy = nullptr;
    TCacheGuard Guard(Copy);
    Copy->Transp(A);
    int32_t Info = 0;
    if (A.Complex())
        zpotrf(UploChar(Form), A.Rows(), Copy->CValuesPtr(), A.Rows(), Info);
    else
        dpotrf(UploChar(Form), A.Rows(), Copy->ValuesPtr(), A.Rows(), Info);
    return Info <= 0;
}

template <class T>
TQmatType DetectKind(TQmat& A, bool TestPosDef) {
    const int32_t N = A.Rows();
    const T* E = ElementsOf<T>(std::as_const(A));
    A.SetTriangleForm(tfLower);
    if (OffTriangleIsZero(E, N, true))
        return mtTriangle;
    A.SetTriangleForm(tfUpper);
    if (OffTriangleIsZero(E, N, false))
        return mtTriangle;
    const TSymmetry S = SymmetryOf(E, N);
    // A complex symmetric matrix that is not Hermitian has no Cholesky
    // factor: the probe (which reads one triangle as Hermitian) means
    // something only for the Hermitian case.
    const bool Probe = IsReal<T> ? S.Symmetric : S.Hermitian;
    const bool PosDef = TestPosDef && Probe && CholeskySucceeds(A, A.TriangleForm());
    A.StoreInfo(0);
    if (S.Hermitian)
        return PosDef ? mtHermPosDef : mtHermitian;
    if (S.Symmetric)
        return PosDef ? mtSymmPosDef : mtSymmetric;
    return mtGeneral;
}

bool IsKnownKind(TQmatType Kind) { return Kind >= mtSymmPosDef && Kind <= mtBandGeneral; }

// The argument errors of a kind that the data cannot take.
void CheckKindFitsData(TQmatType Kind, bool Complex) {
    Require(IsKnownKind(Kind), "QmatType not supported");
    Require(!Complex || Kind != mtSymmPosDef,
            "Eig: Complex symmetric positive definite matrix type not supported. Use general!");
    Require(!Complex || Kind != mtBandSymmPosDef,
            "Eig: Complex band symmetric positive definite matrix type not supported. Use general!");
    Require(Complex || Kind != mtHermitian, "Hermitian solve: not complex!");
}

// ---- The LAPACK sequences ----------------------------------------------------

// The failure texts of the solve, refinement and condition steps.
struct TStepTexts {
    const char* Solve;
    const char* Refine;
    const char* Condition;
};

enum class TFactorization { Cholesky, BunchKaufman, LU };

std::string FactorizationFailure(TFactorization Kind, int32_t Info) {
    const std::string K = std::to_string(Info);
    if (Info < 0)
        return K + "parameter is invalid!";
    switch (Kind) {
        case TFactorization::Cholesky:
            return "Cholesky: leading minor of order " + K + "is not positive definite";
        case TFactorization::BunchKaufman:
            return "Bunch Kauffman: singular at D(" + K + "," + K + ") = 0";
        case TFactorization::LU:
            break;
    }
    return "LU factorization: U(" + K + "," + K + ") = 0 (singular)";
}

const char* const CondBK = "Bunch-Kauffman: Erorr at condition number estimate:";

template <class T>
TStepTexts CholeskyTexts() {
    if constexpr (IsReal<T>)
        return {"Erorr at inverse:", "Bunch-Kauffman: Erorr at refine solution:", CondBK};
    else
        return {"Cholesky: Erorr at solve:", "LU: Erorr at refine solution:", CondBK};
}
const TStepTexts BunchKaufmanTexts{
    "Bunch-Kauffman: Erorr at solve:", "Bunch-Kauffman: Erorr at refine solution:", CondBK};
const TStepTexts TriangleTexts{"Triangle: Erorr at solve:", "Triangle: Erorr at refine solution:",
                               "Triangle: Erorr at condition number estimate:"};
template <class T>
TStepTexts LUTexts() {
    return {IsReal<T> ? "LU solve: Erorr at solve:" : "LU: Erorr at solve:", "LU: Erorr at refine solution:",
            "LU: Erorr at condition number estimate:"};
}
template <class T>
TStepTexts BandLUTexts() {
    if constexpr (IsReal<T>)
        return {"Erorr at inverse:", "Erorr at refine solution:", "Band general: Erorr at condition number estimate:"};
    else
        return {"Erorr at solve:", "Erorr at refine solution:", "Erorr at condition number estimate:"};
}

// Everything one solve hands to LAPACK. N is the order of the system; the
// working copy W (factored in place), the saved unfactored copy S and the
// saved right-hand sides B (both only with refinement) and X are column-major
// with leading dimension N (band kinds: Ldab).
template <class T>
struct TSolveJob {
    TQmat& A;
    int32_t N = 0;
    int32_t NRHS = 0;
    int32_t KL = 0, KU = 0, KD = 0, Ldab = 0;
    char Uplo = 'U', Trans = 'N', Diag = 'N', Norm = '1';
    bool Refine = false;
    bool Estimate = false;
    T* W = nullptr;
    T* S = nullptr;
    T* B = nullptr;
    T* X = nullptr;
    int32_t* Ipiv = nullptr;
    T* Work = nullptr;
    int32_t LWork = 0;
    int32_t* IWork = nullptr; // real routines
    double* RWork = nullptr;  // complex routines
    double* Ferr = nullptr;
    double* Berr = nullptr;
    int32_t Info = 0;

    // IWORK of the real routines, RWORK of the complex ones.
    auto Aux() const {
        if constexpr (IsReal<T>)
            return IWork;
        else
            return RWork;
    }

    // Stores the step's INFO; a failure leaves Text + INFO in QmatError.
    bool Passed(const char* Text) {
        A.StoreInfo(Info);
        if (Info != 0)
            A.StoreQmatError(Text + std::to_string(Info));
        return Info == 0;
    }
    bool Factored(TFactorization Kind) {
        A.StoreInfo(Info);
        if (Info != 0)
            A.StoreQmatError(FactorizationFailure(Kind, Info));
        return Info == 0;
    }
    // The refinement's error bounds: the largest over the right-hand sides.
    bool Refined(const char* Text) {
        if (!Passed(Text))
            return false;
        A.StoreForwError(NRHS > 0 ? *std::max_element(Ferr, Ferr + NRHS) : 0.0);
        A.StoreBackError(NRHS > 0 ? *std::max_element(Berr, Berr + NRHS) : 0.0);
        return true;
    }
    void Estimated(double Rcond, const char* Text) {
        if (Passed(Text))
            A.StoreConditionNr(Rcond);
    }

    // ANORM of the full kinds: the chosen norm of A as stored.
    double FullNorm() const { return A.ConditionNumber() == cnNormInf ? A.NormInf() : A.Norm1(); }
    // ANORM of the band kinds: the norm of the band matrix itself (Work is
    // free until the estimate runs).
    double BandMatrixNorm(bool Mirrored) const {
        return BandNorm(A, Mirrored && Uplo == 'L' ? KD : KL, Mirrored && Uplo == 'U' ? KD : KU, Mirrored,
                        A.ConditionNumber() != cnNormInf, reinterpret_cast<double*>(Work));
    }

    // The sequence every kind runs: factor (unless Kind is empty: the
    // triangle needs none), solve, refine when asked, estimate the condition
    // when asked; a failed step ends it with its text in QmatError.
    // EstimateStep(Rcond) writes the reciprocal condition number.
    template <class FactorStep, class SolveStep, class RefineStep, class EstimateStep>
    void Sequence(std::optional<TFactorization> Kind, const TStepTexts& Texts, FactorStep Factor, SolveStep Solve,
                  RefineStep Refinement, EstimateStep Estimation) {
        if (Kind) {
            Factor();
            if (!Factored(*Kind))
                return;
        }
        Solve();
        if (!Passed(Texts.Solve))
            return;
        if (Refine) {
            Refinement();
            if (!Refined(Texts.Refine))
                return;
        }
        if (Estimate) {
            double Rcond = 0.0;
            Estimation(Rcond);
            Estimated(Rcond, Texts.Condition);
        }
    }

    void SolvePositiveDefinite() {
        Sequence(
            TFactorization::Cholesky, CholeskyTexts<T>(), [&] { Pick<T>(dpotrf, zpotrf)(Uplo, N, W, N, Info); },
            [&] { Pick<T>(dpotrs, zpotrs)(Uplo, N, NRHS, W, N, X, N, Info); },
            [&] { Pick<T>(dporfs, zporfs)(Uplo, N, NRHS, S, N, W, N, B, N, X, N, Ferr, Berr, Work, Aux(), Info); },
            [&](double& Rcond) { Pick<T>(dpocon, zpocon)(Uplo, N, W, N, FullNorm(), Rcond, Work, Aux(), Info); });
    }

    void SolveSymmetric() {
        Sequence(
            TFactorization::BunchKaufman, BunchKaufmanTexts,
            [&] { Pick<T>(dsytrf, zsytrf)(Uplo, N, W, N, Ipiv, Work, LWork, Info); },
            [&] { Pick<T>(dsytrs, zsytrs)(Uplo, N, NRHS, W, N, Ipiv, X, N, Info); },
            [&] {
                Pick<T>(dsyrfs, zsyrfs)(Uplo, N, NRHS, S, N, W, N, Ipiv, B, N, X, N, Ferr, Berr, Work, Aux(), Info);
            },
            [&](double& Rcond) {
                if constexpr (IsReal<T>)
                    dsycon(Uplo, N, W, N, Ipiv, FullNorm(), Rcond, Work, IWork, Info);
                else
                    zsycon(Uplo, N, W, N, Ipiv, FullNorm(), Rcond, Work, Info);
            });
    }

    // Complex data only (real data is refused before the sequence).
    void SolveHermitian() {
        if constexpr (!IsReal<T>)
            Sequence(
                TFactorization::BunchKaufman, BunchKaufmanTexts,
                [&] { zhetrf(Uplo, N, W, N, Ipiv, Work, LWork, Info); },
                [&] { zhetrs(Uplo, N, NRHS, W, N, Ipiv, X, N, Info); },
                [&] { zherfs(Uplo, N, NRHS, S, N, W, N, Ipiv, B, N, X, N, Ferr, Berr, Work, RWork, Info); },
                [&](double& Rcond) { zhecon(Uplo, N, W, N, Ipiv, FullNorm(), Rcond, Work, Info); });
    }

    // The triangle needs no factorization; W itself is the unfactored matrix.
    void SolveTriangle() {
        Sequence(
            std::nullopt, TriangleTexts, [] {},
            [&] { Pick<T>(dtrtrs, ztrtrs)(Uplo, Trans, Diag, N, NRHS, W, N, X, N, Info); },
            [&] {
                Pick<T>(dtrrfs, ztrrfs)(Uplo, Trans, Diag, N, NRHS, W, N, B, N, X, N, Ferr, Berr, Work, Aux(), Info);
            },
            [&](double& Rcond) { Pick<T>(dtrcon, ztrcon)(Norm, Uplo, Diag, N, W, N, Rcond, Work, Aux(), Info); });
    }

    void SolveGeneral() {
        Sequence(
            TFactorization::LU, LUTexts<T>(), [&] { Pick<T>(dgetrf, zgetrf)(N, N, W, N, Ipiv, Info); },
            [&] { Pick<T>(dgetrs, zgetrs)(Trans, N, NRHS, W, N, Ipiv, X, N, Info); },
            [&] {
                Pick<T>(dgerfs, zgerfs)(Trans, N, NRHS, S, N, W, N, Ipiv, B, N, X, N, Ferr, Berr, Work, Aux(), Info);
            },
            [&](double& Rcond) { Pick<T>(dgecon, zgecon)(Norm, N, W, N, FullNorm(), Rcond, Work, Aux(), Info); });
    }

    void SolveBandPositiveDefinite() {
        Sequence(
            TFactorization::Cholesky, CholeskyTexts<T>(), [&] { Pick<T>(DPBTRF, ZPBTRF)(Uplo, N, KD, W, Ldab, Info); },
            [&] { Pick<T>(DPBTRS, ZPBTRS)(Uplo, N, KD, NRHS, W, Ldab, X, N, Info); },
            [&] {
                Pick<T>(DPBRFS, ZPBRFS)(Uplo, N, KD, NRHS, S, Ldab, W, Ldab, B, N, X, N, Ferr, Berr, Work, Aux(), Info);
            },
            [&](double& Rcond) {
                Pick<T>(DPBCON, ZPBCON)(Uplo, N, KD, W, Ldab, BandMatrixNorm(true), Rcond, Work, Aux(), Info);
            });
    }

    void SolveBandGeneral() {
        Sequence(
            TFactorization::LU, BandLUTexts<T>(), [&] { Pick<T>(DGBTRF, ZGBTRF)(N, N, KL, KU, W, Ldab, Ipiv, Info); },
            [&] { Pick<T>(DGBTRS, ZGBTRS)(Trans, N, KL, KU, NRHS, W, Ldab, Ipiv, X, N, Info); },
            // The unfactored band starts behind the KL fill-in slots.
            [&] {
                Pick<T>(DGBRFS, ZGBRFS)(Trans, N, KL, KU, NRHS, S + KL, Ldab, W, Ldab, Ipiv, B, N, X, N, Ferr, Berr,
                                        Work, Aux(), Info);
            },
            [&](double& Rcond) {
                Pick<T>(DGBCON, ZGBCON)(Norm, N, KL, KU, W, Ldab, Ipiv, BandMatrixNorm(false), Rcond, Work, Aux(),
                                        Info);
            });
    }

    void Run(TQmatType Kind) {
        switch (Kind) {
            case mtSymmPosDef:
            case mtHermPosDef:
                return SolvePositiveDefinite();
            case mtSymmetric:
                return SolveSymmetric();
            case mtHermitian:
                return SolveHermitian();
            case mtTriangle:
                return SolveTriangle();
            case mtGeneral:
                return SolveGeneral();
            case mtBandSymmPosDef:
            case mtBandHermPosDef:
                return SolveBandPositiveDefinite();
            case mtBandGeneral:
                return SolveBandGeneral();
        }
    }
};

// Doubles of the pooled work vector, cut into disjoint slices: IPIV, WORK
// (LWork elements), IWORK or RWORK (2N doubles cover both), FERR and BERR.
struct TWorkLayout {
    int64_t IpivDoubles, WorkDoubles, AuxDoubles, ErrDoubles;
    int64_t Total() const { return IpivDoubles + WorkDoubles + AuxDoubles + 2 * ErrDoubles; }
};

TWorkLayout WorkLayoutFor(int32_t N, int32_t NRHS, int32_t LWork, bool Complex) {
    const int64_t ElementDoubles = Complex ? 2 : 1;
    // Every condition estimate and refinement needs at most 4N elements of
    // WORK; the Bunch-Kaufman factorizations take LWork.
    const int64_t WorkElements = std::max<int64_t>(LWork, 4 * int64_t(N));
    return {(int64_t(N) + 1) / 2, WorkElements * ElementDoubles, 2 * int64_t(N), NRHS};
}

template <class T>
void RunSolve(TSolveJob<T>& Job, TQmatType Kind, TQmat& W, TQmat& S, TVec& Work, TVec& SavedRhs) {
    Job.W = ElementsOf<T>(W);
    if (Job.Refine) {
        // The refinement needs the unfactored matrix (the triangle is never
        // factored) and the right-hand sides the solve overwrites.
        if (Kind != mtTriangle) {
            S.Copy(W);
            Job.S = ElementsOf<T>(S);
        }
        const int64_t Count = int64_t(Job.N) * Job.NRHS;
        SavedRhs.Size(int32_t(Count), !IsReal<T>);
        Job.B = ElementsOf<T>(SavedRhs);
        std::copy(Job.X, Job.X + Count, Job.B);
    }
    const TWorkLayout L = WorkLayoutFor(Job.N, Job.NRHS, Job.LWork, !IsReal<T>);
    Require(L.Total() <= std::numeric_limits<int32_t>::max(), "LUSolve: work space too large");
    Work.Size(int32_t(L.Total()), false);
    double* P = Work.ValuesPtr();
    Job.Ipiv = reinterpret_cast<int32_t*>(P);
    P += L.IpivDoubles;
    Job.Work = reinterpret_cast<T*>(P);
    P += L.WorkDoubles;
    Job.IWork = reinterpret_cast<int32_t*>(P);
    Job.RWork = P;
    P += L.AuxDoubles;
    Job.Ferr = P;
    Job.Berr = P + L.ErrDoubles;
    Job.Run(Kind);
}

} // namespace

TQmatType TQmat::DetectQmatType(bool TestPosDef) {
    if (!FQuadratic)
        return mtGeneral;
    return FComplex ? DetectKind<TCplx>(*this, TestPosDef) : DetectKind<double>(*this, TestPosDef);
}

namespace {

// The kind the solve will use, as far as the shape checks need it: detection
// never yields a band kind.
bool SolvesAsBand(const TQmat& A, TQmatType QmatType) { return !A.AutoQmatType() && IsBandKind(QmatType); }

} // namespace

TQmat& TQmat::LUSolve(const TQmat& B, TQmat& X, TQmatType QmatType, TQmatOperation Operation) {
    CheckNotSelf(*this, B, "B = Self");
    CheckNotSelf(*this, X, "X = Self");
    if (ElementCount() == 0)
        return *this;
    CheckSameComplex(B, *this, "B.Complex <> Complex");
    if (SolvesAsBand(*this, QmatType)) {
        // The band storage holds a matrix of order Cols.
        Require(B.Rows() == FCols, "B.Rows <> Cols");
    } else {
        Require(FQuadratic, "Quadratic = False");
        Require(B.Rows() == FRows, "B.Rows <> Rows");
    }
    X.Transp(B);
    LUSolveInt(X.ValuesPtr(), B.Cols(), QmatType, Operation);
    X.Transp();
    return *this;
}

TQmat& TQmat::LUSolve(const TVec& B, TVec& X, TQmatType QmatType, TQmatOperation Operation) {
    if (ElementCount() == 0)
        return *this;
    Require(B.Complex() == FComplex, "B.Complex <> Complex");
    // LAPACK would read and write past the vectors otherwise.
    if (SolvesAsBand(*this, QmatType)) {
        Require(B.Length() == FCols, "B.Length <> Cols");
    } else {
        Require(FQuadratic, "Quadratic = False");
        Require(B.Length() == FRows, "B.Length <> Rows");
    }
    if (&X != &B)
        X.Copy(B);
    LUSolveInt(X.ValuesPtr(), 1, QmatType, Operation);
    return *this;
}

void TQmat::LUSolveInt(double* X, int32_t NRHS, TQmatType QmatType, TQmatOperation Operation) {
    TQmat *W = nullptr, *S = nullptr;
    TCacheGuard QmatGuard(W, S);
    TVec *Work = nullptr, *SavedRhs = nullptr;
    TCacheGuard VecGuard(Work, SavedRhs);
    TFortranControlWord ControlWord;

    FQmatError.clear();
    const TQmatType Kind = FAutoQmatType ? DetectQmatType(false) : QmatType;
    CheckKindFitsData(Kind, FComplex);

    const bool Band = IsBandKind(Kind);
    int32_t KL = 0, KU = 0, Ldab = 0;
    if (Kind == mtBandGeneral) {
        CheckNonNegative(FSubDiag, "SubDiag < 0");
        CheckNonNegative(FSuperDiag, "SuperDiag < 0");
        Require(int64_t(FSubDiag) + FSuperDiag + 1 == FRows, "SubDiag+SuperDiag+1 <> Rows");
        KL = FSubDiag;
        KU = FSuperDiag;
        BuildBandLUCopy(*this, KL, *W);
        Ldab = W->Cols();
    } else {
        W->Transp(*this);
        Ldab = FRows;
    }

    auto Setup = [&](auto& Job) {
        Job.N = Band ? FCols : FRows;
        Job.NRHS = NRHS;
        Job.KL = KL;
        Job.KU = KU;
        Job.KD = FTriangleForm == tfUpper ? FSuperDiag : FSubDiag;
        Job.Ldab = Ldab;
        Job.Uplo = UploChar(FTriangleForm);
        Job.Trans = TransChar(Operation);
        Job.Diag = DiagChar(FTriangleUnit);
        Job.Norm = NormChar(FConditionNumber);
        Job.Refine = FRefineSolution;
        Job.Estimate = FConditionNumber != cnNone;
        Job.LWork = (Kind == mtSymmetric || Kind == mtHermitian) ? 32 * FRows : 0;
    };
    if (FComplex) {
        TSolveJob<TCplx> Job{*this};
        Setup(Job);
        Job.X = reinterpret_cast<TCplx*>(X);
        RunSolve(Job, Kind, *W, *S, *Work, *SavedRhs);
    } else {
        TSolveJob<double> Job{*this};
        Setup(Job);
        Job.X = X;
        RunSolve(Job, Kind, *W, *S, *Work, *SavedRhs);
    }
    if (FInfo != 0)
        ERaise("LUSolve: " + FQmatError);
}

} // namespace Kelrune
