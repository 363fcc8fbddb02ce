#include "kelrune/core/vecmat/matrix/detail/QmatFactor.h"

#include <algorithm>
#include <cmath>

#include "kelrune/core/math/Rodu387Complex.h"
#include "kelrune/core/vecmat/base/Operands.h"

namespace Kelrune::Detail {

TQmatType FactorKind(TQmat& A, TQmatType QmatType) {
    const TQmatType Kind = A.AutoQmatType() ? A.DetectQmatType(false) : QmatType;
    Require(Kind >= mtSymmPosDef && Kind <= mtGeneral, "QmatType not supported");
    return Kind;
}

TQmatType EigenKind(TQmat& A, TQmatType QmatType) {
    if (!A.AutoQmatType())
        return QmatType;
    const TQmatType Kind = A.DetectQmatType(false);
    // A complex symmetric matrix that is not Hermitian has no eigen routine
    // of its own kind: the general one takes it.
    return A.Complex() && Kind == mtSymmetric ? mtGeneral : Kind;
}

namespace {

TCplx Conjugated(const TCplx& Z, bool Conjugate) { return Conjugate ? TCplx{Z.Re, -Z.Im} : Z; }
double Conjugated(double X, bool) { return X; }
double Times(double A, double B) { return A * B; }
TCplx Times(const TCplx& A, const TCplx& B) { return CMul(A, B); }

template <class T>
void Mirror(T* A, int32_t N, bool FromUpper, bool Conjugate) {
    for (int32_t i = 0; i < N; ++i)
        for (int32_t j = i + 1; j < N; ++j) {
            T& Upper = A[int64_t(i) * N + j];
            T& Lower = A[int64_t(j) * N + i];
            if (FromUpper)
                Lower = Conjugated(Upper, Conjugate);
            else
                Upper = Conjugated(Lower, Conjugate);
        }
}

// A number split as Mantissa * 2^Exponent, the mantissa's larger part in
// [0.5, 1) (zero, INF and NaN stay as they are, with exponent 0).
int Normalize(double& X) {
    int E = 0;
    X = std::frexp(X, &E);
    return E;
}
int Normalize(TCplx& Z) {
    const double Larger = std::max(std::fabs(Z.Re), std::fabs(Z.Im));
    if (!std::isfinite(Larger) || Larger == 0.0)
        return 0;
    const int E = std::ilogb(Larger) + 1;
    Z = {std::scalbn(Z.Re, -E), std::scalbn(Z.Im, -E)};
    return E;
}

double Scaled(double X, int64_t E) { return std::scalbn(X, int(std::clamp<int64_t>(E, -100000, 100000))); }
TCplx Scaled(const TCplx& Z, int64_t E) { return {Scaled(Z.Re, E), Scaled(Z.Im, E)}; }

// The product of the diagonal, mantissa and binary exponent kept apart (as
// numpy's slogdet does): no partial product overflows or underflows, so a
// determinant that is a finite double comes out as one.
template <class T>
T Determinant(const T* F, const int32_t* Ipiv, int32_t N) {
    T Mantissa = RealElement<T>(1.0);
    int64_t Exponent = 0;
    bool Negate = false;
    for (int32_t i = 0; i < N; ++i) {
        T Factor = F[int64_t(i) * N + i];
        Exponent += Normalize(Factor);
        Mantissa = Times(Mantissa, Factor);
        Exponent += Normalize(Mantissa);
        Negate = Negate != (Ipiv[i] != i + 1);
    }
    return Scaled(Negate ? Times(Mantissa, RealElement<T>(-1.0)) : Mantissa, Exponent);
}

} // namespace

void CompleteTriangle(TQmat& A, TTriangleForm Form, bool Conjugate) {
    if (A.Complex())
        Mirror(A.CValuesPtr(), A.Rows(), Form == tfUpper, Conjugate);
    else
        Mirror(A.ValuesPtr(), A.Rows(), Form == tfUpper, false);
}

double LUDeterminant(const double* F, const int32_t* Ipiv, int32_t N) { return Determinant(F, Ipiv, N); }
TCplx LUDeterminant(const TCplx* F, const int32_t* Ipiv, int32_t N) { return Determinant(F, Ipiv, N); }

} // namespace Kelrune::Detail
