// Functions of a square matrix through its eigen-decomposition, and the
// matrix powers built on them.
//
// A diagonalizable A = V D V^-1 gives f(A) = V f(D) V^-1; for the symmetric
// and Hermitian kinds V is unitary and V^-1 = V^H.
#include <cfloat>
#include <cstdint>
#include <string>

#include "core/vecmat/base/ObjectCache.h"
#include "core/vecmat/base/Operands.h"
#include "core/vecmat/matrix/Qmat.h"
#include "core/vecmat/matrix/QmatFunctions.h"
#include "core/vecmat/matrix/detail/LapackFailure.h"
#include "core/vecmat/matrix/detail/QmatFactor.h"
#include "core/vecmat/vector/Vec.h"

namespace Kelrune {

namespace {

const char* const NotDiagonalizable = "QmatFunction: Src is not diagonalizable";

// Column j of V times D[j], in V's kind (D is of V's kind or real).
void ScaleColumns(TQmat& V, const TVec& D) {
    for (int32_t i = 0; i < V.Rows(); ++i) {
        if (V.Complex()) {
            TCplx* Row = V.CRowPtr(i);
            for (int32_t j = 0; j < V.Cols(); ++j) {
                const TCplx d = D.Complex() ? D.CValuesPtr()[j] : TCplx{D.ValuesPtr()[j], 0.0};
                Row[j] = {Row[j].Re * d.Re - Row[j].Im * d.Im, Row[j].Re * d.Im + Row[j].Im * d.Re};
            }
        } else {
            double* Row = V.RowPtr(i);
            for (int32_t j = 0; j < V.Cols(); ++j)
                Row[j] *= D.ValuesPtr()[j];
        }
    }
}

// The eigenvectors take complex form when the eigenvalues have it (or must
// get it: a real power of a negative eigenvalue), and the eigenvalues when
// the eigenvectors have it.
void MatchKinds(TVec& D, TQmat& VL, TQmat& VR) {
    const bool ComplexVectors = VL.Complex() || VR.Complex();
    if (ComplexVectors || D.Complex() || D.Min() < 0) {
        D.ExtendToComplex(true);
        VL.ExtendToComplex(true);
        VR.ExtendToComplex(true);
    }
}

// Self's result after a failed step: NaN of Src's shape, the failure
// recorded.
void MarkFailed(TQmat& Self, const TQmat& From, int32_t N, bool Complex) {
    Self.Size(N, N, Complex);
    Detail::FillNaN({}, {&Self});
    Detail::RecordFailure(Self, From.Info(), From.QmatError());
}

} // namespace

TQmat& TQmat::QmatFunction(const TQmat& Src, std::span<const TCplx> Params, TQmatFunction Func, TQmatType QmatType) {
    if (Src.ElementCount() == 0)
        return *this;
    Require(Src.Quadratic(), "not Src.Quadratic");
    Require(Func != nullptr, "not Assigned(Func)");
    // Eig writes only Src's result fields (and, under AutoQmatType, the
    // triangle it detected), as the product's kind detection does.
    TQmat& Source = const_cast<TQmat&>(Src);
    const TQmatType Kind = Source.AutoQmatType() ? Source.DetectQmatType(false) : QmatType;
    const int32_t N = Src.Rows();

    TQmat *VL = nullptr, *VR = nullptr;
    TCacheGuard QmatGuard(VL, VR);
    TVec* D = nullptr;
    TCacheGuard VecGuard(D);
    Source.Eig(VL, *D, VR, QmatType, vfEig, true);
    FQmatError.clear();
    FInfo = 0;
    if (Src.Info() != 0) {
        MarkFailed(*this, Src, N, Src.Complex() || !Detail::IsSymmetricKind(Kind));
        return *this;
    }
    MatchKinds(*D, *VL, *VR);
    Func(*D, Params);
    // A complex function value (a complex power of a positive eigenvalue)
    // needs complex eigenvectors.
    if (D->Complex()) {
        VL->ExtendToComplex(true);
        VR->ExtendToComplex(true);
    }
    if (Detail::IsSymmetricKind(Kind)) {
        // VR is a copy of the orthonormal eigenvectors in VL.
        ScaleColumns(*VL, *D);
        return Mul(*VL, *VR, mtGeneral, mtGeneral, opNone, opHerm);
    }
    // The general and triangular kinds: V f(D) V^-1 with the right
    // eigenvectors (left ones would need their own normalization).
    TQmat* W = VL;
    W->Copy(*VR);
    ScaleColumns(*W, *D);
    const double VNorm = VR->Norm1();
    VR->Inv(mtGeneral);
    // Eigenvectors that are (numerically) dependent: Src is not
    // diagonalizable and V f(D) V^-1 would be noise.
    if (!VR->QmatError().empty() || !(VNorm * VR->Norm1() * N * DBL_EPSILON < 1.0)) {
        if (VR->QmatError().empty())
            Detail::RecordFailure(*VR, 1, NotDiagonalizable);
        MarkFailed(*this, *VR, N, true);
        return *this;
    }
    return Mul(*W, *VR, mtGeneral, mtGeneral);
}

TQmat& TQmat::QmatSqrt(const TQmat& Qmat, TQmatType QmatType) { return QmatPower(Qmat, 0.5, QmatType); }

TQmat& TQmat::QmatPower(const TQmat& Qmat, double Exponent, TQmatType QmatType) {
    return QmatPower(Qmat, TCplx{Exponent, 0.0}, QmatType);
}

TQmat& TQmat::QmatPower(const TQmat& Qmat, const TCplx& Exponent, TQmatType QmatType) {
    const TCplx Params[1] = {Exponent};
    return QmatFunction(Qmat, Params, PowerEigenvalues, QmatType);
}

void PowerEigenvalues(TVec& D, std::span<const TCplx> Params) {
    Require(Params.size() == 1, "Power: Length(Params) <> 1");
    const TCplx p = Params[0];
    if (p.Im != 0.0) {
        // The real form would use the real part of p only.
        D.ExtendToComplex(true);
        D.Power(p);
    } else {
        D.Power(p.Re);
    }
}

} // namespace Kelrune
