// The inverse in place, by matrix kind, through LAPACK.
//
// LAPACK reads the row-major storage as its transpose. The inverse of the
// transpose is the transpose of the inverse, so the storage handed over as
// it is comes back holding the inverse. Only the triangles swap names: the
// triangle of the matrix that TriangleForm names is the other triangle to
// LAPACK, so UPLO is the mirror of TriangleForm. A Hermitian A reaches
// LAPACK as conj(A), whose inverse conj(inv(A)) read row by row is inv(A).
//
// The work runs on the matrix itself; a saved copy restores it when a step
// fails, so a failed inverse leaves the matrix as it was.
#include <algorithm>
#include <string>

#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/QmatFactor.h"

namespace Kelrune {

namespace {

char MirroredUplo(TTriangleForm Form) { return Form == tfUpper ? 'L' : 'U'; }

// One inverse: the storage A of order N, and the step results.
template <class T>
struct TInverse {
    TQmat& Self;
    int32_t N;
    char Uplo;
    T* A;
    Detail::TPivotWork<T> W;
    int32_t Info = 0;

    // Stores INFO; a failure leaves Text in QmatError.
    bool Passed(const std::string& Text) {
        Self.StoreInfo(Info);
        if (Info != 0)
            Self.StoreQmatError(Text);
        return Info == 0;
    }
    std::string InfoText() const { return std::to_string(Info); }
    std::string Singular(const char* Prefix, const char* Suffix) const {
        return Prefix + InfoText() + "," + InfoText() + Suffix;
    }
    // The factorization's failure: an invalid argument (Invalid is the text
    // after INFO) or the singular text for INFO > 0.
    bool Factored(const char* Invalid, const std::string& SingularText) {
        return Passed(Info < 0 ? InfoText() + Invalid : SingularText);
    }

    bool PositiveDefinite() {
        Pick<T>(dpotrf, zpotrf)(Uplo, N, A, N, Info);
        if (!Factored(" parameter is invalid!",
                      "Cholesky: leading minor of order " + InfoText() + "is not positive definite"))
            return false;
        Pick<T>(dpotri, zpotri)(Uplo, N, A, N, Info);
        return Passed((IsReal<T> ? "Erorr at inverse: " : "Cholesky: Erorr at inverse: ") + InfoText());
    }

    bool Symmetric() {
        Pick<T>(dsytrf, zsytrf)(Uplo, N, A, N, W.Ipiv, W.Work, W.LWork, Info);
        if (!Factored("parameter is invalid!", Singular("Bunch Kauffman: singular at D(", ") = 0")))
            return false;
        Pick<T>(dsytri, zsytri)(Uplo, N, A, N, W.Ipiv, W.Work, Info);
        return Passed((IsReal<T> ? "Bunch-Kauffman: Erorr at inverse:" : "Bunch-Kauffman: Erorr at inverse: ") +
                      InfoText());
    }

    // Complex data only: real data takes the symmetric sequence.
    bool Hermitian() {
        if constexpr (IsReal<T>) {
            return Symmetric();
        } else {
            zhetrf(Uplo, N, A, N, W.Ipiv, W.Work, W.LWork, Info);
            if (!Factored("parameter is invalid!", Singular("Factorization: U(", ") = 0 (singular)")))
                return false;
            zhetri(Uplo, N, A, N, W.Ipiv, W.Work, Info);
            return Passed("Factorization: Erorr at inverse: " + InfoText());
        }
    }

    bool Triangle(char Diag) {
        Pick<T>(dtrtri, ztrtri)(Uplo, Diag, N, A, N, Info);
        return Passed("Triangle: Erorr at inverse:" + InfoText());
    }

    bool General() {
        Pick<T>(dgetrf, zgetrf)(N, N, A, N, W.Ipiv, Info);
        if (!Factored("parameter is invalid!", Singular("LU factorization: U(", ") = 0 (singular)")))
            return false;
        Pick<T>(dgetri, zgetri)(N, A, N, W.Ipiv, W.Work, W.LWork, Info);
        return Passed((IsReal<T> ? "LU factorization: Erorr at inverse: " : "Factorization: Erorr at inverse: ") +
                      InfoText());
    }

    bool Run(TQmatType Kind, bool UnitDiagonal) {
        switch (Kind) {
            case mtSymmPosDef:
            case mtHermPosDef:
                return PositiveDefinite();
            case mtSymmetric:
                return Symmetric();
            case mtHermitian:
                return Hermitian();
            case mtTriangle:
                return Triangle(UnitDiagonal ? 'U' : 'N');
            default:
                return General();
        }
    }
};

// The symmetric kinds computed one triangle; the other is its mirror image,
// conjugated where LAPACK read the matrix as Hermitian (every complex kind
// but the complex symmetric one).
void CompleteInverse(TQmat& A, TQmatType Kind) {
    if (Detail::IsSymmetricKind(Kind))
        Detail::CompleteTriangle(A, A.TriangleForm(), A.Complex() && Kind != mtSymmetric);
}

// The workspace xGETRI asks for (its blocked form needs more than 32 per
// row); 0 when the query fails.
template <class T>
int32_t GeneralInverseWork(T* A, int32_t N) {
    T Size{};
    int32_t Info = 0;
    Pick<T>(dgetri, zgetri)(N, A, N, nullptr, &Size, -1, Info);
    double Reported = 0.0;
    if constexpr (IsReal<T>)
        Reported = Size;
    else
        Reported = Size.Re;
    return Info == 0 ? QueriedWorkLength(Reported, FactorWorkLength(N)) : 0;
}

template <class T>
bool InvertInPlace(TQmat& A, TQmatType Kind, TVec& WorkVec) {
    const int32_t N = A.Rows();
    const int32_t LWork = Kind == mtGeneral ? GeneralInverseWork(ElementsOf<T>(A), N) : 0;
    TInverse<T> Job{A, N, MirroredUplo(A.TriangleForm()), ElementsOf<T>(A),
                    Detail::SlicePivotWork<T>(WorkVec, N, LWork)};
    return Job.Run(Kind, A.TriangleUnit());
}

} // namespace

TQmat& TQmat::Inv(TQmatType QmatType) {
    FQmatError.clear();
    if (ElementCount() == 0)
        return *this;
    Require(FQuadratic, "Quadratic = False");
    const TQmatType Kind = Detail::FactorKind(*this, QmatType);

    TQmat* Saved = nullptr;
    TCacheGuard QmatGuard(Saved);
    TVec* Work = nullptr;
    TCacheGuard VecGuard(Work);
    Saved->Copy(*this);
    bool Done = false;
    {
        TFortranControlWord ControlWord;
        Done = FComplex ? InvertInPlace<TCplx>(*this, Kind, *Work) : InvertInPlace<double>(*this, Kind, *Work);
    }
    if (Done)
        CompleteInverse(*this, Kind);
    else
        std::copy_n(Saved->ValuesPtr(), DoubleCount(), ValuesPtr());
    return *this;
}

} // namespace Kelrune
