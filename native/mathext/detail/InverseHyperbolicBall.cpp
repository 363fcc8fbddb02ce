#include "kelrune/native/mathext/detail/InverseHyperbolicBall.h"

#include <arb.h>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

// e^y is x + sqrt(x^2 + 1), x + sqrt(x^2 - 1), sqrt((1 + x)/(1 - x)) or
// sqrt((x + 1)/(x - 1)), an algebraic number other than 1 for the arguments
// taken, so y is transcendental and the rising precision ends. So is atan2
// of two non-zero finite doubles (tan of it is rational).
double InverseHyperbolicBall(TInverseHyperbolic Function, double X) {
    const TRoundedValue r = EvaluateRounded(
        [&](acb_ptr Res, slong Prec) {
            arb_ptr re = acb_realref(Res);
            arb_zero(acb_imagref(Res));
            arb_set_d(re, X);
            if (Function == TInverseHyperbolic::ArcSinh)
                arb_asinh(re, re, Prec);
            else if (Function == TInverseHyperbolic::ArcCosh)
                arb_acosh(re, re, Prec);
            else if (Function == TInverseHyperbolic::ArcTanh)
                arb_atanh(re, re, Prec);
            else {
                arb_inv(re, re, Prec);
                arb_atanh(re, re, Prec);
            }
        },
        128);
    return r.Value.real();
}

double ArcTan2Ball(double Y, double X) {
    const TRoundedValue r = EvaluateRounded(
        [&](acb_ptr Res, slong Prec) {
            TRealBall x;
            arb_ptr re = acb_realref(Res);
            arb_zero(acb_imagref(Res));
            arb_set_d(re, Y);
            arb_set_d(x, X);
            arb_atan2(re, re, x, Prec);
        },
        128);
    return r.Value.real();
}

} // namespace Kelrune::Native::Detail
