#include "kelrune/native/mathext/detail/HyperbolicBall.h"

#include <arb.h>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

double HyperbolicBall(THyperbolic Function, double X) {
    const TRoundedValue r = EvaluateRounded(
        [&](acb_ptr Res, slong Prec) {
            arb_ptr re = acb_realref(Res);
            arb_zero(acb_imagref(Res));
            arb_set_d(re, X);
            if (Function == THyperbolic::Sinh)
                arb_sinh(re, re, Prec);
            else if (Function == THyperbolic::Cosh)
                arb_cosh(re, re, Prec);
            else
                arb_tanh(re, re, Prec);
        },
        128);
    return r.Value.real();
}

} // namespace Kelrune::Native::Detail
