// Functions of a square matrix through its eigen-decomposition, and the
// exponential, logarithm and powers.
//
// A diagonalizable A = V D V^-1 gives f(A) = V f(D) V^-1; for the symmetric
// and Hermitian kinds V is unitary and V^-1 = V^H. For the other kinds V may
// be nearly singular (a nearly defective A), which costs f(A) cond(V) times
// the rounding: the exponential, logarithm and powers of those kinds take
// algorithms without eigenvectors (detail/MatrixFunctions.h), and a general
// f is refused when cond(V) would leave fewer than about 8 digits.
#include <cstdint>
#include <string>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/QmatFunctions.h"
#include "kelrune/core/vecmat/matrix/detail/LapackFailure.h"
#include "kelrune/core/vecmat/matrix/detail/MatrixFunctions.h"
#include "kelrune/core/vecmat/matrix/detail/QmatFactor.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

namespace {

const char* const NotDiagonalizable = "QmatFunction: Src is not diagonalizable";

// The largest 1-norm condition of the eigenvector matrix V that V f(D) V^-1
// accepts: beyond it the result would keep fewer than about 8 digits.
constexpr double MaxEigenvectorCondition = 1e8;

void ExpEigenvalues(TVec& D, std::span<const TCplx>) { D.Exp(); }
void LogEigenvalues(TVec& D, std::span<const TCplx>) { D.Ln(); }

// The kinds whose eigenvectors are orthonormal take the eigen-decomposition;
// the others the algorithms that need no eigenvectors.
bool TakesEigenMethod(const TQmat& Src, TQmatType QmatType) {
    return Detail::IsSymmetricKind(Detail::EigenKind(const_cast<TQmat&>(Src), QmatType));
}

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
    const TQmatType Kind = Detail::EigenKind(Source, QmatType);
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
    // Eigenvectors that are (nearly) dependent, singular V included: Src is
    // not diagonalizable to working accuracy and V f(D) V^-1 would have
    // lost its digits.
    if (!VR->QmatError().empty() || !(VNorm * VR->Norm1() <= MaxEigenvectorCondition)) {
        const int32_t Info = VR->Info() != 0 ? VR->Info() : 1;
        VR->StoreQmatError("");
        Detail::RecordFailure(*VR, Info, NotDiagonalizable);
        MarkFailed(*this, *VR, N, true);
        return *this;
    }
    return Mul(*W, *VR, mtGeneral, mtGeneral);
}

namespace {

// Self := f(Qmat) by the eigen method with Eigen for the kinds whose
// eigenvectors are orthonormal, else by Direct.
template <class F>
TQmat& ByKind(TQmat& Self, const TQmat& Qmat, TQmatType QmatType, TQmatFunction Eigen, F&& Direct) {
    if (Qmat.ElementCount() == 0)
        return Self;
    Require(Qmat.Quadratic(), "not Src.Quadratic");
    if (TakesEigenMethod(Qmat, QmatType))
        return Self.QmatFunction(Qmat, {}, Eigen, QmatType);
    Direct(Self, Qmat);
    return Self;
}

} // namespace

TQmat& TQmat::QmatExp(const TQmat& Qmat, TQmatType QmatType) {
    return ByKind(*this, Qmat, QmatType, ExpEigenvalues, Detail::MatrixExp);
}

TQmat& TQmat::QmatLog(const TQmat& Qmat, TQmatType QmatType) {
    return ByKind(*this, Qmat, QmatType, LogEigenvalues, Detail::MatrixLog);
}

TQmat& TQmat::QmatSqrt(const TQmat& Qmat, TQmatType QmatType) { return QmatPower(Qmat, 0.5, QmatType); }

TQmat& TQmat::QmatPower(const TQmat& Qmat, double Exponent, TQmatType QmatType) {
    return QmatPower(Qmat, TCplx{Exponent, 0.0}, QmatType);
}

TQmat& TQmat::QmatPower(const TQmat& Qmat, const TCplx& Exponent, TQmatType QmatType) {
    // A zero eigenvalue under a fractional power is left to the eigen method.
    if (Qmat.ElementCount() != 0 && Qmat.Rows() == Qmat.Cols() && !TakesEigenMethod(Qmat, QmatType) &&
        Detail::MatrixPower(*this, Qmat, Exponent))
        return *this;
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
