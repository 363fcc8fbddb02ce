// The matrix product through BLAS, choosing the routine by the operands' kinds.
//
// The storage is row-major and BLAS column-major: BLAS sees every matrix as
// its transpose. So each call computes the transposed problem
//   Self' = op2(Qmat2)' * op1(Qmat1)'
// with the operands exchanged, the leading dimensions equal to the row lengths
// and the triangle names exchanged (a row-major upper triangle is the lower
// triangle of the column-major view). The TRANS options carry over unchanged:
// op(A)' is A's column-major view under the same operation.
#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/base/BlasOptions.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"

namespace Kelrune {

namespace {

// ---- Options --------------------------------------------------------------------

using Detail::BlasDiag;
using Detail::BlasTrans;
using Detail::BlasViewUplo;
TTriangleForm OtherTriangle(TTriangleForm Form) noexcept { return Form == tfUpper ? tfLower : tfUpper; }

// ---- Shapes and agreement -------------------------------------------------------

int32_t OpRows(const TQmat& Q, TQmatOperation Op) noexcept { return Op == opNone ? Q.Rows() : Q.Cols(); }
int32_t OpCols(const TQmat& Q, TQmatOperation Op) noexcept { return Op == opNone ? Q.Cols() : Q.Rows(); }

// The inner dimensions of op1(Qmat1) * op2(Qmat2) agree; the message names
// the dimensions compared. FirstTransposedMsg replaces the message of the one
// case where only Qmat1 is transposed.
void CheckInnerDims(const TQmat& Qmat1, const TQmat& Qmat2, TQmatOperation Op1, TQmatOperation Op2,
                    const char* FirstTransposedMsg = "Qmat1.Rows <> Qmat2.Rows") {
    static const char* const Msg[2][2] = {{"Qmat1.Cols <> Qmat2.Rows", "Qmat1.Cols <> Qmat2.Cols"},
                                          {nullptr, "Qmat1.Rows <> Qmat2.Cols"}};
    const bool T1 = Op1 != opNone, T2 = Op2 != opNone;
    const char* Text = (T1 && !T2) ? FirstTransposedMsg : Msg[T1][T2];
    Require(OpCols(Qmat1, Op1) == OpRows(Qmat2, Op2), Text);
}

// ---- Kinds ----------------------------------------------------------------------

// The given kind, or the detected one when the operand asks for detection.
// Detection reads the elements only; it records the triangle it found in the
// operand's TriangleForm, which the symmetric and triangular paths then read.
TQmatType KindOf(const TQmat& Q, TQmatType Given) {
    return Q.AutoQmatType() ? const_cast<TQmat&>(Q).DetectQmatType(false) : Given;
}

bool IsSymmetricKind(TQmatType Kind, bool Complex) noexcept {
    return Complex ? (Kind == mtHermitian || Kind == mtHermPosDef) : (Kind == mtSymmetric || Kind == mtSymmPosDef);
}

// BLAS's TRMM needs a square triangle; a non-square matrix is multiplied as
// stored by the general path.
bool IsTriangleKind(TQmatType Kind, const TQmat& Q) noexcept { return Kind == mtTriangle && Q.Rows() == Q.Cols(); }

void CheckSymmetricSquare(const TQmat& Q, bool First) {
    static const char* const Msg[2][2] = {
        {"Qmat2.Symmetric and not Qmat2.Quadratic", "Qmat1.Symmetric and not Qmat1.Quadratic"},
        {"Qmat2.Hermitian and not Qmat2.Quadratic", "Qmat1.Hermitian and not Qmat1.Quadratic"}};
    CheckSquare(Q, Msg[Q.Complex()][First]);
}

// ---- Operands as used -------------------------------------------------------------

// op(Q) as a matrix: Q itself, or its (conjugate) transpose in Work.
const TQmat& Applied(const TQmat& Q, TQmatOperation Op, TQmat& Work) {
    if (Op == opNone)
        return Q;
    if (Op == opHerm && Q.Complex())
        Work.Adjung(Q);
    else
        Work.Transp(Q);
    return Work;
}

// op(S) of a symmetric or Hermitian S, read from the triangle its
// TriangleForm names. Every operation leaves S as it is, except the plain
// transpose of a Hermitian matrix (its conjugate): that is S's transposed
// copy read from the other triangle.
struct TStructured {
    const TQmat& Q;
    TTriangleForm Form;
};

TStructured AppliedSymmetric(const TQmat& S, TQmatOperation Op, TQmat& Work) {
    if (!(S.Complex() && Op == opTran))
        return {S, S.TriangleForm()};
    Work.Transp(S);
    return {Work, OtherTriangle(S.TriangleForm())};
}

// ---- The three paths ----------------------------------------------------------------

// Self gets the product's shape and kind. Beta applies only to old values
// that survive the sizing: a reshaped Self holds no defined elements.
template <class T>
T SizeProduct(TQmat& Self, int32_t Rows, int32_t Cols, bool Complex, T Beta) {
    const bool Keeps = Self.Rows() == Rows && Self.Cols() == Cols && Self.Complex() == Complex;
    Self.Size(Rows, Cols, Complex);
    return Keeps ? Beta : T{};
}

// Self := Alpha * op1(A) * op2(B) + Beta * Self.
void GeneralProduct(TQmat& Self, const TQmat& A, const TQmat& B, TQmatOperation Op1, TQmatOperation Op2) {
    const bool Complex = A.Complex();
    const int32_t M = OpRows(A, Op1), N = OpCols(B, Op2), K = OpCols(A, Op1);
    const char TA = BlasTrans(Op2, Complex), TB = BlasTrans(Op1, Complex);
    if (Complex) {
        const TCplx Beta = SizeProduct(Self, M, N, true, Self.Beta());
        zgemm(TA, TB, N, M, K, Self.Alpha(), B.CValuesPtr(), B.Cols(), A.CValuesPtr(), A.Cols(), Beta,
              Self.CValuesPtr(), N);
    } else {
        const double Beta = SizeProduct(Self, M, N, false, Self.Beta().Re);
        dgemm(TA, TB, N, M, K, Self.Alpha().Re, B.ValuesPtr(), B.Cols(), A.ValuesPtr(), A.Cols(), Beta,
              Self.ValuesPtr(), N);
    }
    Self.SetAlpha({1.0, 0.0});
    Self.SetBeta({0.0, 0.0});
}

// Self := Alpha * S * G + Beta * Self (SymmetricFirst) or Alpha * G * S + ...
// with S square symmetric (real) or Hermitian (complex).
void SymmetricProduct(TQmat& Self, const TStructured& S, const TQmat& G, bool SymmetricFirst) {
    const int32_t Rows = SymmetricFirst ? S.Q.Rows() : G.Rows();
    const int32_t Cols = SymmetricFirst ? G.Cols() : S.Q.Cols();
    // Self' = G' * S' (S first) or S' * G' (S second): S' is S's view.
    const char Side = SymmetricFirst ? 'R' : 'L';
    const char Uplo = BlasViewUplo(S.Form);
    const int32_t LdS = S.Q.Cols(), LdG = G.Cols();
    if (S.Q.Complex()) {
        const TCplx Beta = SizeProduct(Self, Rows, Cols, true, Self.Beta());
        zhemm(Side, Uplo, Cols, Rows, Self.Alpha(), S.Q.CValuesPtr(), LdS, G.CValuesPtr(), LdG, Beta, Self.CValuesPtr(),
              Cols);
    } else {
        const double Beta = SizeProduct(Self, Rows, Cols, false, Self.Beta().Re);
        dsymm(Side, Uplo, Cols, Rows, Self.Alpha().Re, S.Q.ValuesPtr(), LdS, G.ValuesPtr(), LdG, Beta, Self.ValuesPtr(),
              Cols);
    }
}

// Self := Alpha * op(T) * Self (TriangleFirst) or Alpha * Self * op(T), in place,
// with T square triangular; Self already holds the other factor.
void TriangularProduct(TQmat& Self, const TQmat& T, TQmatOperation Op, bool TriangleFirst) {
    const char Side = TriangleFirst ? 'R' : 'L';
    const char Uplo = BlasViewUplo(T.TriangleForm());
    const char TransA = BlasTrans(Op, T.Complex());
    const char Diag = BlasDiag(T.TriangleUnit());
    const int32_t M = Self.Cols(), N = Self.Rows();
    if (Self.ElementCount() == 0)
        return;
    if (T.Complex())
        ztrmm(Side, Uplo, TransA, Diag, M, N, Self.Alpha(), T.CValuesPtr(), T.Cols(), Self.CValuesPtr(), M);
    else
        dtrmm(Side, Uplo, TransA, Diag, M, N, Self.Alpha().Re, T.ValuesPtr(), T.Cols(), Self.ValuesPtr(), M);
}

// Self := op(Q) as the starting factor of the triangular path.
void CopyApplied(TQmat& Self, const TQmat& Q, TQmatOperation Op) {
    if (Op == opNone)
        Self.Copy(Q);
    else
        Applied(Q, Op, Self);
}

} // namespace

TQmat& TQmat::Mul(const TQmat& Qmat1, const TQmat& Qmat2, TQmatType Qmat1Type, TQmatType Qmat2Type,
                  TQmatOperation Operation1, TQmatOperation Operation2) {
    if (FConditionCheck) {
        CheckSameComplex(Qmat1, Qmat2, QmatPairComplexText);
        CheckNotSelf(*this, Qmat1, Qmat2);
    }
    if (Qmat1.ElementCount() == 0 || Qmat2.ElementCount() == 0)
        return Size(0, 0, Qmat1.Complex());
    const bool Complex = Qmat1.Complex();
    const TQmatType Kind1 = KindOf(Qmat1, Qmat1Type);
    const TQmatType Kind2 = KindOf(Qmat2, Qmat2Type);

    const bool Symmetric1 = IsSymmetricKind(Kind1, Complex);
    if (Symmetric1 || IsSymmetricKind(Kind2, Complex)) {
        const TQmat& S = Symmetric1 ? Qmat1 : Qmat2;
        CheckSymmetricSquare(S, Symmetric1);
        CheckInnerDims(Qmat1, Qmat2, Symmetric1 ? opNone : Operation1, Symmetric1 ? Operation2 : opNone);
        TQmat *SWork = nullptr, *GWork = nullptr;
        TCacheGuard Guard(SWork, GWork);
        const TStructured SUsed = AppliedSymmetric(S, Symmetric1 ? Operation1 : Operation2, *SWork);
        const TQmat& G = Symmetric1 ? Applied(Qmat2, Operation2, *GWork) : Applied(Qmat1, Operation1, *GWork);
        SymmetricProduct(*this, SUsed, G, Symmetric1);
        return *this;
    }

    const bool Triangle1 = IsTriangleKind(Kind1, Qmat1);
    if (Triangle1 || IsTriangleKind(Kind2, Qmat2)) {
        // A real Qmat1 used transposed reports its agreement as the plain case.
        const bool RealQuirk = Triangle1 && !Complex;
        CheckInnerDims(Qmat1, Qmat2, Operation1, Operation2,
                       RealQuirk ? "Qmat1.Cols <> Qmat2.Rows" : "Qmat1.Rows <> Qmat2.Rows");
        if (Triangle1) {
            CopyApplied(*this, Qmat2, Operation2);
            TriangularProduct(*this, Qmat1, Operation1, true);
        } else {
            CopyApplied(*this, Qmat1, Operation1);
            TriangularProduct(*this, Qmat2, Operation2, false);
        }
        return *this;
    }

    CheckInnerDims(Qmat1, Qmat2, Operation1, Operation2);
    GeneralProduct(*this, Qmat1, Qmat2, Operation1, Operation2);
    return *this;
}

TQmat& TQmat::Mul(const TQmat& Qmat1, const TQmat& Qmat2, TQmatOperation Operation1, TQmatOperation Operation2) {
    return Mul(Qmat1, Qmat2, mtGeneral, mtGeneral, Operation1, Operation2);
}

} // namespace Kelrune
