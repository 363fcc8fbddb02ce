#include "kelrune/native/mathext/detail/TrigonometricBall.h"

#include <arb.h>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

// sin, cos, tan, atan and asin of a non-zero double, and acos of a double
// other than 1, are irrational, so the rising precision ends (Arb reduces large arguments at the precision they need).
double TrigonometricBall(TTrigFunction F, double X) {
    const TRoundedValue r = EvaluateRounded(
        [&](acb_ptr Res, slong Prec) {
            arb_ptr re = acb_realref(Res);
            arb_zero(acb_imagref(Res));
            arb_set_d(re, X);
            if (F == TTrigFunction::Sin)
                arb_sin(re, re, Prec);
            else if (F == TTrigFunction::Cos)
                arb_cos(re, re, Prec);
            else if (F == TTrigFunction::Tan)
                arb_tan(re, re, Prec);
            else if (F == TTrigFunction::ArcTan)
                arb_atan(re, re, Prec);
            else if (F == TTrigFunction::ArcSin)
                arb_asin(re, re, Prec);
            else
                arb_acos(re, re, Prec);
        },
        128);
    return r.Value.real();
}

} // namespace Kelrune::Native::Detail
