#include "kelrune/native/mathext/detail/LogarithmBall.h"

#include <arb.h>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

// The exact values (ln 1, log2 of powers of 2, log10 of powers of 10) are
// integers the fast forms return; any other logarithm of a double is
// irrational, so the rising precision ends.
double LogarithmBall(TLogBase Base, double X) {
    const TRoundedValue r = EvaluateRounded(
        [&](acb_ptr Res, slong Prec) {
            arb_ptr re = acb_realref(Res);
            arb_zero(acb_imagref(Res));
            arb_set_d(re, X);
            arb_log(re, re, Prec);
            if (Base != TLogBase::E) {
                TRealBall lnBase;
                if (Base == TLogBase::Two)
                    arb_const_log2(lnBase, Prec);
                else
                    arb_const_log10(lnBase, Prec);
                arb_div(re, re, lnBase, Prec);
            }
        },
        128);
    return r.Value.real();
}

// ln(1 + X) of a double X != 0 is irrational too (1 + X is rational and not 1).
double LogOnePlusBall(double X) {
    const TRoundedValue r = EvaluateRounded(
        [&](acb_ptr Res, slong Prec) {
            arb_ptr re = acb_realref(Res);
            arb_zero(acb_imagref(Res));
            arb_set_d(re, X);
            arb_log1p(re, re, Prec);
        },
        128);
    return r.Value.real();
}

} // namespace Kelrune::Native::Detail
