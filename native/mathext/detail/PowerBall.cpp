/*
 * Computes Base^Exponent with arb_pow on a real ball, which EvaluateRounded re-evaluates at rising
 * precision from 128 bits until it rounds to a double.
 */
#include "kelrune/native/mathext/detail/PowerBall.h"

#include <arb.h>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

bool PowerBall(double Base, double Exponent, double& Out) {
    const TRoundedValue r = EvaluateRounded(
        [&](acb_ptr Res, slong Prec) {
            TRealBall exponent;
            arb_set_d(exponent, Exponent);
            arb_ptr re = acb_realref(Res);
            // The result is purely real, so the imaginary part stays an exact zero.
            arb_zero(acb_imagref(Res));
            arb_set_d(re, Base);
            arb_pow(re, re, exponent, Prec);
        },
        128);
    Out = r.Value.real();
    // Out is written even on failure; the call counts as successful only when EvaluateRounded
    // reports Ierr 0.
    return r.Ierr == 0;
}

} // namespace Kelrune::Native::Detail
