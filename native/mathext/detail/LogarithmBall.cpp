#include "native/mathext/detail/LogarithmBall.h"

#include <arb.h>

#include "native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

// ln 1 = 0 is the one exact value; the fast form returns it, and any other
// logarithm of a double is transcendental, so the rising precision ends.
double LogarithmBall(double X) {
    const TRoundedValue r = EvaluateRounded(
        [&](acb_ptr Res, slong Prec) {
            arb_ptr re = acb_realref(Res);
            arb_zero(acb_imagref(Res));
            arb_set_d(re, X);
            arb_log(re, re, Prec);
        },
        128);
    return r.Value.real();
}

} // namespace Kelrune::Native::Detail
