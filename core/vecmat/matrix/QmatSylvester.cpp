// The triangular Sylvester equation through LAPACK's xTRSYL, and the integer
// matrix power by repeated squaring.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/QmatLapack.h"

namespace Kelrune {

namespace {

char SylvesterTrans(TQmatOperation Op) { return Op == opTran ? 'T' : Op == opHerm ? 'C' : 'N'; }

// ZTRSYL takes only 'N' and 'C': a complex op(M) = M^T is conj(M)^H, so the
// copy LAPACK reads is conjugated and handed over with 'C'.
char PrepareOperand(TQmat& Copy, TQmatOperation Op) {
    if (!Copy.Complex() || Op != opTran)
        return SylvesterTrans(Op);
    for (TCplx& Z : std::span(Copy.CValuesPtr(), size_t(Copy.ElementCount())))
        Z.Im = -Z.Im;
    return 'C';
}

} // namespace

double TQmat::Sylvester(const TQmat& A, const TQmat& B, const TQmat& C, TSign Sign, TQmatOperation OpA,
                        TQmatOperation OpB) {
    // Made whatever ConditionCheck says: LAPACK would read past the copies.
    Require(A.Complex() == B.Complex() && A.Complex() == C.Complex(), "A.Complex <> B.Complex");
    // Compared directly: an empty matrix is square.
    Require(A.Rows() == A.Cols() && B.Rows() == B.Cols(), "not A.Quadratic");
    Require(C.Rows() == A.Rows(), "C.Rows <> A.Rows");
    Require(C.Cols() == B.Rows(), "C.Cols <> A.Cols");
    TKelruneControlWordRestore ControlWord;
    const int32_t M = A.Rows();
    const int32_t N = B.Rows();
    if (M == 0 || N == 0) {
        // Nothing to solve; LAPACK would refuse the leading dimension 0.
        Size(M, N, C.Complex());
        return 1.0;
    }
    TQmat *At = nullptr, *Bt = nullptr;
    TCacheGuard Guard(At, Bt);
    // The transposed copies read column-major are A and B; taken before Self
    // changes, so Self may be A or B.
    At->Transp(A);
    Bt->Transp(B);
    const char TransA = PrepareOperand(*At, OpA);
    const char TransB = PrepareOperand(*Bt, OpB);
    if (&C == this)
        Transp();
    else
        Transp(C);
    const int32_t Isgn = Sign == siPlus ? 1 : -1;
    double Scale = 1.0;
    int32_t Info = 0;
    ForKind(FComplex, [&](auto Zero) {
        using T = decltype(Zero);
        Pick<T>(dtrsyl, ztrsyl)(TransA, TransB, Isgn, M, N, ElementsOf<T>(*At), M,
                                ElementsOf<T>(*Bt), N, ElementsOf<T>(*this), M, Scale, Info);
    });
    FInfo = Info;
    Transp();
    return Scale;
}

TQmat& TQmat::QmatIntPower(const TQmat& Qmat, int32_t Exponent) {
    if (Exponent == 0)
        return Eye(Qmat.Rows(), Qmat.Cols(), Qmat.Complex());
    TQmat *T = nullptr, *S = nullptr;
    TCacheGuard Guard(T, S);
    T->Copy(Qmat);
    // |INT32_MIN| does not fit an int32_t.
    int64_t n = std::llabs(int64_t(Exponent));
    bool First = true;
    while (n > 0) {
        if (n % 2 == 1) {
            --n;
            if (First) {
                Copy(*T);
                First = false;
            } else {
                S->Copy(*this);
                Mul(*S, *T, mtGeneral, mtGeneral);
            }
        }
        if (n > 0) {
            S->Copy(*T);
            T->Mul(*S, *S, mtGeneral, mtGeneral);
            n /= 2;
        }
    }
    if (Exponent < 0)
        Inv(mtGeneral);
    return *this;
}

} // namespace Kelrune
