// The product of a vector with a matrix through BLAS.
//
// BLAS reads the row-major Rows x Cols matrix Q as its column-major transpose
// Q' (Cols x Rows, leading dimension Cols). So TRANS 'N' gives Q'*x, the row
// vector x times Q (opNone); 'T' gives Q*x (opTran); 'C' gives conj(Q)*x, the
// row vector x times the conjugate transpose (opHerm). The triangle names swap
// in that view: Q's upper triangle is the lower triangle of Q'.
#include <algorithm>

#include "kelrune/core/math/Rodu387Complex.h"
#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/base/BlasOptions.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/VecCopyKernels.h"

namespace Kelrune {

using namespace Detail;

namespace {

enum class TPath { General, Symmetric, Hermitian, Triangle };

// The BLAS routine family for the kind; the square kinds of a matrix that is
// not square are multiplied as stored.
TPath PathFor(TQmatType Kind, const TQmat& Q) {
    const bool Square = Q.Rows() == Q.Cols();
    switch (Kind) {
        case mtSymmPosDef:
        case mtSymmetric:
            return Square && !Q.Complex() ? TPath::Symmetric : TPath::General;
        case mtHermPosDef:
        case mtHermitian:
            Require(Q.Complex(), "QmatType not supported");
            return Square ? TPath::Hermitian : TPath::General;
        case mtTriangle:
            return Square ? TPath::Triangle : TPath::General;
        case mtGeneral:
            return TPath::General;
        default:
            RaiseOperandError("QmatType not supported");
    }
}

// The scale factors of the product: the target's Alpha, and its Beta where
// the target kept its length and kind (a resized target holds no values to
// scale).
struct TScale {
    TCplx Alpha;
    TCplx Beta;
};

// Self := Alpha*op(Q)*x + Beta*Self with op chosen by Trans, through the
// general routine; m x n is the column-major view.
void GeneralProduct(TVec& Self, const TQmat& Q, const TVec& X, char Trans, const TScale& S) {
    const int32_t m = Q.Cols(), n = Q.Rows();
    if (Q.Complex())
        zgemv(Trans, m, n, S.Alpha, Q.CValuesPtr(), m, X.CValuesPtr(), 1, S.Beta, Self.CValuesPtr(), 1);
    else
        dgemv(Trans, m, n, S.Alpha.Re, Q.ValuesPtr(), m, X.ValuesPtr(), 1, S.Beta.Re, Self.ValuesPtr(), 1);
}

// Q' is symmetric: Q'*x = Q*x whatever the operation.
void SymmetricProduct(TVec& Self, const TQmat& Q, const TVec& X, const TScale& S) {
    const int32_t n = Q.Rows();
    dsymv(BlasViewUplo(Q.TriangleForm()), n, S.Alpha.Re, Q.ValuesPtr(), n, X.ValuesPtr(), 1, S.Beta.Re,
          Self.ValuesPtr(), 1);
}

// Q' = conj(Q) for a Hermitian Q, which is what opNone and opHerm ask for.
// opTran asks for Q*x = conj(conj(Q)*conj(x)): the same routine on the
// conjugated vectors and factors, the result conjugated back.
void HermitianProduct(TVec& Self, const TQmat& Q, const TVec& X, TQmatOperation Op, TScale S) {
    const int32_t n = Q.Rows();
    const char Uplo = BlasViewUplo(Q.TriangleForm());
    if (Op != opTran) {
        zhemv(Uplo, n, S.Alpha, Q.CValuesPtr(), n, X.CValuesPtr(), 1, S.Beta, Self.CValuesPtr(), 1);
        return;
    }
    TVec* ConjX;
    TCacheGuard Guard(ConjX);
    ConjX->Conj(X);
    Self.Conj();
    S.Alpha = Kelrune::Conj(S.Alpha);
    S.Beta = Kelrune::Conj(S.Beta);
    zhemv(Uplo, n, S.Alpha, Q.CValuesPtr(), n, ConjX->CValuesPtr(), 1, S.Beta, Self.CValuesPtr(), 1);
    Self.Conj();
}

// TRMV has no scale factors: the product is formed in place on a copy of x,
// then scaled into Self.
void TriangularProduct(TVec& Self, const TQmat& Q, const TVec& X, TQmatOperation Op, const TScale& S) {
    const int32_t n = Q.Rows();
    const char Uplo = BlasViewUplo(Q.TriangleForm()), Trans = BlasTrans(Op, Q.Complex());
    const char Diag = BlasDiag(Q.TriangleUnit());
    TVec* P;
    TCacheGuard Guard(P);
    P->Copy(X);
    const bool UseBeta = S.Beta.Re != 0.0 || S.Beta.Im != 0.0;
    if (Q.Complex()) {
        ztrmv(Uplo, Trans, Diag, n, Q.CValuesPtr(), n, P->CValuesPtr(), 1);
        TCplx* Y = Self.CValuesPtr();
        const TCplx* Py = P->CValuesPtr();
        const TCplx a = S.Alpha, b = S.Beta;
        for (int32_t i = 0; i < n; ++i) {
            TCplx R{a.Re * Py[i].Re - a.Im * Py[i].Im, a.Re * Py[i].Im + a.Im * Py[i].Re};
            if (UseBeta)
                R = {R.Re + (b.Re * Y[i].Re - b.Im * Y[i].Im), R.Im + (b.Re * Y[i].Im + b.Im * Y[i].Re)};
            Y[i] = R;
        }
    } else {
        dtrmv(Uplo, Trans, Diag, n, Q.ValuesPtr(), n, P->ValuesPtr(), 1);
        double* Y = Self.ValuesPtr();
        const double* Py = P->ValuesPtr();
        for (int32_t i = 0; i < n; ++i)
            Y[i] = UseBeta ? S.Alpha.Re * Py[i] + S.Beta.Re * Y[i] : S.Alpha.Re * Py[i];
    }
}

} // namespace

TVec& TVec::TensorProdInt(const TVec& Vec, const TQmat& Qmat, TQmatType QmatType, TQmatOperation Operation) {
    if (Operation == opNone)
        Require(Vec.Length() == Qmat.Rows(), "Length <> Qmat.Rows");
    else
        Require(Vec.Length() == Qmat.Cols(), "Length <> Qmat.Cols");
    CheckSameComplex(Vec, Qmat, "Complex <> Qmat.Complex");
    const bool Empty = Vec.Length() == 0 || Qmat.Rows() == 0 || Qmat.Cols() == 0;
    // Detection reads the elements and records the triangle it found in the
    // matrix's TriangleForm, which the routines below then read.
    const TQmatType Kind = Qmat.AutoQmatType() && !Empty ? const_cast<TQmat&>(Qmat).DetectQmatType(false) : QmatType;
    const TPath Path = PathFor(Kind, Qmat);
    const TDistinctSource X(*this, &Vec);
    const int32_t Len = Empty ? 0 : (Operation == opNone ? Qmat.Cols() : Qmat.Rows());
    const bool Keeps = FLength == Len && FComplex == Vec.Complex();
    const TScale Scale{Alpha(), Keeps ? Beta() : TCplx{0.0, 0.0}};
    Size(Len, Vec.Complex());
    if (Len > 0) {
        switch (Path) {
            case TPath::General:
                GeneralProduct(*this, Qmat, *X, BlasTrans(Operation, Qmat.Complex()), Scale);
                break;
            case TPath::Symmetric:
                SymmetricProduct(*this, Qmat, *X, Scale);
                break;
            case TPath::Hermitian:
                HermitianProduct(*this, Qmat, *X, Operation, Scale);
                break;
            case TPath::Triangle:
                TriangularProduct(*this, Qmat, *X, Operation, Scale);
                break;
        }
    }
    SetAlpha({1.0, 0.0});
    SetBeta({0.0, 0.0});
    return *this;
}

TVec& TVec::TensorProd(const TVec& Vec, const TQmat& Qmat, TQmatType QmatType, TQmatOperation Operation) {
    return TensorProdInt(Vec, Qmat, QmatType, Operation);
}

TVec& TVec::TensorProd(const TQmat& Qmat, const TVec& Vec, TQmatType QmatType) {
    return TensorProdInt(Vec, Qmat, QmatType, opTran);
}

} // namespace Kelrune
