#include "core/vecmat/matrix/detail/QmatFactor.h"

#include "core/math/Rodu387Complex.h"
#include "core/vecmat/base/Operands.h"

namespace Kelrune::Detail {

TQmatType FactorKind(TQmat& A, TQmatType QmatType) {
    const TQmatType Kind = A.AutoQmatType() ? A.DetectQmatType(false) : QmatType;
    Require(Kind >= mtSymmPosDef && Kind <= mtGeneral, "QmatType not supported");
    return Kind;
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

template <class T>
T Determinant(const T* F, const int32_t* Ipiv, int32_t N) {
    T Det = RealElement<T>(1.0);
    bool Negate = false;
    for (int32_t i = 0; i < N; ++i) {
        Det = Times(Det, F[int64_t(i) * N + i]);
        Negate = Negate != (Ipiv[i] != i + 1);
    }
    return Negate ? Times(Det, RealElement<T>(-1.0)) : Det;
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
