#include "kelrune/native/mathext/detail/ReciprocalBall.h"

#include <arb.h>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

// Each result is transcendental for the arguments taken (a non-zero
// algebraic argument of sec, csc, cot, sech, csch, coth; of asec, acsc, asech
// and acsch through 1/x), so the rising precision ends.
double ReciprocalBall(TReciprocal Function, double X) {
    const TRoundedValue r = EvaluateRounded(
        [&](acb_ptr Res, slong Prec) {
            arb_ptr re = acb_realref(Res);
            arb_zero(acb_imagref(Res));
            arb_set_d(re, X);
            switch (Function) {
            case TReciprocal::Sec: arb_sec(re, re, Prec); break;
            case TReciprocal::Csc: arb_csc(re, re, Prec); break;
            case TReciprocal::Cot: arb_cot(re, re, Prec); break;
            case TReciprocal::Sech: arb_sech(re, re, Prec); break;
            case TReciprocal::Csch: arb_csch(re, re, Prec); break;
            case TReciprocal::Coth: arb_coth(re, re, Prec); break;
            case TReciprocal::ArcSec:
                arb_inv(re, re, Prec);
                arb_acos(re, re, Prec);
                break;
            case TReciprocal::ArcCsc:
                arb_inv(re, re, Prec);
                arb_asin(re, re, Prec);
                break;
            case TReciprocal::ArcSech:
                arb_inv(re, re, Prec);
                arb_acosh(re, re, Prec);
                break;
            case TReciprocal::ArcCsch:
                arb_inv(re, re, Prec);
                arb_asinh(re, re, Prec);
                break;
            }
        },
        128);
    return r.Value.real();
}

// ln X / ln Base is irrational unless X and Base are powers of one number;
// then it is a quotient of integers below 2^11 or so, never halfway between
// two doubles (that takes 54 significant bits), so the rising precision
// ends there too: on the double it equals.
double LogarithmToBaseBall(double Base, double X) {
    const TRoundedValue r = EvaluateRounded(
        [&](acb_ptr Res, slong Prec) {
            TRealBall base;
            arb_ptr re = acb_realref(Res);
            arb_zero(acb_imagref(Res));
            arb_set_d(re, X);
            arb_set_d(base, Base);
            arb_log(re, re, Prec);
            arb_log(base, base, Prec);
            arb_div(re, re, base, Prec);
        },
        128);
    return r.Value.real();
}

} // namespace Kelrune::Native::Detail
