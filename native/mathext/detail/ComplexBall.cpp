#include "kelrune/native/mathext/detail/ComplexBall.h"

#include <acb.h>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

namespace {

// Enough bits for x^2 + y^2 of any doubles to be exact.
constexpr slong ExactSumBits = 4400;

// sqrt(X^2 + Y^2) with the sum of squares exact, so that a root which is a
// double or a midpoint between two comes out exact and rounds as such.
void Modulus(arb_ptr Res, double X, double Y, slong Prec) {
    TRealBall y;
    arb_set_d(Res, X);
    arb_set_d(y, Y);
    arb_sqr(Res, Res, ExactSumBits);
    arb_sqr(y, y, ExactSumBits);
    arb_add(Res, Res, y, ExactSumBits);
    arb_sqrt(Res, Res, Prec);
}

void Evaluate(TComplexFunction F, acb_ptr Res, acb_srcptr Z, slong Prec) {
    switch (F) {
    case TComplexFunction::Exp: acb_exp(Res, Z, Prec); break;
    case TComplexFunction::Log: acb_log(Res, Z, Prec); break;
    case TComplexFunction::Sqrt: acb_sqrt(Res, Z, Prec); break;
    case TComplexFunction::Sin: acb_sin(Res, Z, Prec); break;
    case TComplexFunction::Cos: acb_cos(Res, Z, Prec); break;
    case TComplexFunction::Sinh: acb_sinh(Res, Z, Prec); break;
    case TComplexFunction::Cosh: acb_cosh(Res, Z, Prec); break;
    case TComplexFunction::Tanh: acb_tanh(Res, Z, Prec); break;
    case TComplexFunction::Sech: acb_sech(Res, Z, Prec); break;
    case TComplexFunction::Csch: acb_csch(Res, Z, Prec); break;
    case TComplexFunction::Coth: acb_coth(Res, Z, Prec); break;
    case TComplexFunction::Abs: break;
    }
}

} // namespace

// The part is rounded on its own (the other set to an exact zero), so that a
// part tiny beside the other is still rounded in its own terms.
double ComplexPartBall(TComplexFunction F, TComplexPart Part, double X, double Y) {
    const TRoundedValue r = EvaluateRounded(
        [&](acb_ptr Res, slong Prec) {
            if (F == TComplexFunction::Abs) {
                Modulus(acb_realref(Res), X, Y, Prec);
            } else {
                TBall z;
                acb_set_d_d(z, X, Y);
                Evaluate(F, Res, z, Prec);
                if (Part == TComplexPart::Im)
                    arb_swap(acb_realref(Res), acb_imagref(Res));
            }
            arb_zero(acb_imagref(Res));
        },
        128);
    return r.Value.real();
}

} // namespace Kelrune::Native::Detail
