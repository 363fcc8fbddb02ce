#include "kelrune/native/mathext/detail/ExponentialBall.h"

#include <arb.h>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

double ExponentialBall(TExpBase Base, double X) {
    const TRoundedValue r = EvaluateRounded(
        [&](acb_ptr Res, slong Prec) {
            arb_ptr re = acb_realref(Res);
            arb_zero(acb_imagref(Res));
            arb_set_d(re, X);
            if (Base == TExpBase::Two) {
                TRealBall ln2;
                arb_const_log2(ln2, Prec);
                arb_mul(re, re, ln2, Prec);
            } else if (Base == TExpBase::Ten) {
                TRealBall ln10;
                arb_const_log10(ln10, Prec);
                arb_mul(re, re, ln10, Prec);
            }
            arb_exp(re, re, Prec);
        },
        128);
    return r.Value.real();
}

} // namespace Kelrune::Native::Detail
