// Triangular factors with pivots (LUD), the factors with the interchanges
// folded in (LU) and the determinant, through LAPACK.
//
// LUD factors a transposed working copy: read column-major by LAPACK it is
// the matrix itself, and transposed back it holds the factors row by row.
// The determinant needs no copy: det(A) = det(A^T), so LAPACK factors the
// storage as it is.
#include <cmath>
#include <cstdint>
#include <string>

#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/LapackFailure.h"
#include "kelrune/core/vecmat/matrix/detail/QmatFactor.h"

namespace Kelrune {

namespace {

// What LUD writes of the factor array F (row-major, N x N).
enum class TFactorPart { Lower, Upper, UnitLowerAndUpper };

template <class T>
void SplitFactors(const T* F, int32_t N, TFactorPart Part, TQmat& L, TQmat& U) {
    const T Zero = RealElement<T>(0.0);
    const bool WantL = Part != TFactorPart::Upper;
    const bool WantU = Part != TFactorPart::Lower;
    if (WantL)
        L.Size(N, N, !IsReal<T>);
    if (WantU)
        U.Size(N, N, !IsReal<T>);
    for (int32_t i = 0; i < N; ++i) {
        const T* Row = F + int64_t(i) * N;
        T* LRow = WantL ? ElementsOf<T>(L) + int64_t(i) * N : nullptr;
        T* URow = WantU ? ElementsOf<T>(U) + int64_t(i) * N : nullptr;
        for (int32_t j = 0; j < N; ++j) {
            if (LRow != nullptr)
                LRow[j] = j < i || (j == i && Part == TFactorPart::Lower) ? Row[j] : Zero;
            if (URow != nullptr)
                URow[j] = j >= i ? Row[j] : Zero;
        }
        if (Part == TFactorPart::UnitLowerAndUpper)
            LRow[i] = RealElement<T>(1.0);
    }
}

TFactorPart TrianglePart(TTriangleForm Form) { return Form == tfLower ? TFactorPart::Lower : TFactorPart::Upper; }

// The factorization of one LUD call: W is Self transposed (Self to LAPACK).
template <class T>
struct TLUDJob {
    TQmat& Self;
    int32_t N;
    T* W;
    Detail::TPivotWork<T> Work;
    int32_t Info = 0;

    std::string InfoText() const { return std::to_string(Info); }
    void Report(const std::string& SingularText) {
        Self.StoreInfo(Info);
        if (Info < 0)
            Self.StoreQmatError(InfoText() + "parameter is invalid!");
        else if (Info > 0 && !SingularText.empty())
            Self.StoreQmatError(SingularText);
    }

    // True when W holds a complete factorization: a singular U or D is
    // still one, an unfinished Cholesky factor is not.
    bool Run(TQmatType Kind, char Uplo) {
        switch (Kind) {
            case mtSymmPosDef:
            case mtHermPosDef:
                Pick<T>(dpotrf, zpotrf)(Uplo, N, W, N, Info);
                Report("Cholesky: leading minor of order " + InfoText() + "is not positive definite");
                return Info == 0;
            case mtSymmetric:
                Pick<T>(dsytrf, zsytrf)(Uplo, N, W, N, Work.Ipiv, Work.Work, Work.LWork, Info);
                Report("Bunch Kauffman: singular at D(" + InfoText() + "," + InfoText() + ") = 0");
                return Info >= 0;
            case mtHermitian:
                if constexpr (!IsReal<T>)
                    zhetrf(Uplo, N, W, N, Work.Ipiv, Work.Work, Work.LWork, Info);
                Report("");
                return Info >= 0;
            default:
                Pick<T>(dgetrf, zgetrf)(N, N, W, N, Work.Ipiv, Info);
                Report("Gauss-Jordan: singular at U(" + InfoText() + "," + InfoText() + ") = 0");
                return Info >= 0;
        }
    }
};

template <class T>
bool Factorize(TQmat& Self, TQmatType Kind, TQmat& W, TVec& WorkVec, TVec& P) {
    const int32_t N = Self.Rows();
    TLUDJob<T> Job{Self, N, ElementsOf<T>(W), Detail::SlicePivotWork<T>(WorkVec, N)};
    bool Complete = false;
    {
        TFortranControlWord ControlWord;
        Complete = Job.Run(Kind, UploChar(Self.TriangleForm()));
    }
    if (Complete && Kind != mtSymmPosDef && Kind != mtHermPosDef)
        for (int32_t i = 0; i < N; ++i)
            P.ValuesPtr()[i] = Job.Work.Ipiv[i] - 1.0;
    return Complete;
}

// Folds the interchanges of LUD's pivots P into F, as the symmetric kinds
// define them: in increasing order, a 2 x 2 block's second row named by the
// negative entry that repeats its neighbour.
void FoldBlockInterchanges(TQmat& F, const TVec& P, TTriangleForm Form) {
    const double* Piv = P.ValuesPtr();
    const int32_t N = P.Length();
    for (int32_t i = 0; i < N; ++i) {
        if (Piv[i] >= 0) {
            F.RowExchange(i, int32_t(std::trunc(Piv[i])));
            continue;
        }
        const int32_t Neighbour = Form == tfUpper ? i - 1 : i + 1;
        if (Neighbour >= 0 && Neighbour < N && Piv[Neighbour] == Piv[i])
            F.RowExchange(Neighbour, int32_t(-Piv[i]) - 2);
    }
}

// The determinant of the square A from LAPACK's LU factorization of its
// storage (A^T to LAPACK, of equal determinant), left in A.
template <class T>
T DeterminantInPlace(TQmat& A) {
    const int32_t N = A.Rows();
    if (N == 0)
        return RealElement<T>(1.0);
    TVec* Work = nullptr;
    TCacheGuard Guard(Work);
    Work->Size((N + 1) / 2, false);
    int32_t* Ipiv = reinterpret_cast<int32_t*>(Work->ValuesPtr());
    int32_t Info = 0;
    {
        TFortranControlWord ControlWord;
        Pick<T>(dgetrf, zgetrf)(N, N, ElementsOf<T>(A), N, Ipiv, Info);
    }
    return Detail::LUDeterminant(ElementsOf<T>(std::as_const(A)), Ipiv, N);
}

} // namespace

TQmat& TQmat::LUD(TVec& P, TQmat& L, TQmat& U, TQmatType QmatType) {
    Require(&L != this, "L = Self");
    Require(&U != this, "U = Self");
    Require(&L != &U, "L = U");
    FQmatError.clear();
    if (ElementCount() == 0)
        return *this;
    Require(FQuadratic, "Quadratic = False");
    const TQmatType Kind = Detail::FactorKind(*this, QmatType);
    Require(Kind != mtHermitian || FComplex, "LU: Hermitian and not complex!");
    const int32_t N = FRows;
    P.Size(N, false);
    P.SetZero();
    if (Kind == mtTriangle) {
        ForKind(FComplex, [&](auto Zero) {
            using T = decltype(Zero);
            SplitFactors<T>(ElementsOf<T>(std::as_const(*this)), N, TrianglePart(FTriangleForm), L, U);
        });
        return *this;
    }
    TQmat* W = nullptr;
    TCacheGuard QmatGuard(W);
    TVec* Work = nullptr;
    TCacheGuard VecGuard(Work);
    W->Transp(*this);
    const bool Complete =
        FComplex ? Factorize<TCplx>(*this, Kind, *W, *Work, P) : Factorize<double>(*this, Kind, *W, *Work, P);
    const TFactorPart Part = Kind == mtGeneral ? TFactorPart::UnitLowerAndUpper : TrianglePart(FTriangleForm);
    W->Transp();
    ForKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        SplitFactors<T>(ElementsOf<T>(std::as_const(*W)), N, Part, L, U);
    });
    if (!Complete) {
        // Nothing of an unfinished factorization is a result.
        Detail::FillNaN({&P}, {Part != TFactorPart::Upper ? &L : nullptr, Part != TFactorPart::Lower ? &U : nullptr});
    }
    return *this;
}

TQmat& TQmat::LU(TQmat& L, TQmat& U, TQmatType QmatType) {
    TVec* P = nullptr;
    TCacheGuard Guard(P);
    LUD(*P, L, U, QmatType);
    // LUD has checked the kind (and detected it when asked to).
    const TQmatType Kind = FAutoQmatType ? DetectQmatType(false) : QmatType;
    if (P->Length() == 0 || std::isnan(P->ValuesPtr()[0]))
        return *this;
    if (Kind == mtGeneral) {
        // Self = P1 P2 ... Pn L U for LAPACK's interchanges Pi in increasing
        // order: applied to L last one first, they make L*U = Self.
        for (int32_t i = P->Length() - 1; i >= 0; --i)
            L.RowExchange(i, int32_t(std::nearbyint(P->ValuesPtr()[i])));
    } else if (Kind == mtSymmetric || Kind == mtHermitian) {
        FoldBlockInterchanges(FTriangleForm == tfUpper ? U : L, *P, FTriangleForm);
    }
    return *this;
}

double TQmat::Determinant() {
    // Compared directly: a 0 x 0 matrix is square (its determinant is 1).
    Require(FRows == FCols, "Quadratic = False");
    Require(!FComplex, "Complex = True");
    return DeterminantInPlace<double>(*this);
}

void TQmat::Determinant(TCplx& Result) {
    Require(FRows == FCols, "Quadratic = False");
    // A real matrix holds half the doubles a complex view of its shape would
    // read: it takes the real form.
    Result = FComplex ? DeterminantInPlace<TCplx>(*this) : TCplx{DeterminantInPlace<double>(*this), 0.0};
}

} // namespace Kelrune
