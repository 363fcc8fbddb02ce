/*
 * Multiplies a complex ball in place by an exponential factor, or fills it with a phase e^(+-i pi
 * Nu) or e^(+-i pi Nu/2). ScaleByExpMinusAbs and the B branch of ScaleAiry build a real exponent
 * and go through ScaleByExp; the other Airy branch goes through ScaleByCexp.
 */
#include "kelrune/native/mathext/detail/BesselScaling.h"

#include <cmath>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

namespace {

// Res := e^(+-i pi Nu / 2^Halvings), the upper sign for Upper (the halving
// is exact).
void Turn(acb_ptr Res, double Nu, int Halvings, bool Upper, slong Prec) {
    TRealBall angle;
    arb_set_d(angle, Nu);
    // Halvings 0 or 1 turns Nu into Nu or Nu/2, and arb_sin_cos_pi supplies the factor pi.
    arb_mul_2exp_si(angle, angle, -Halvings);
    arb_sin_cos_pi(acb_imagref(Res), acb_realref(Res), angle, Prec);
    // The upper-sign phase is formed first; conjugating it negates the angle.
    if (!Upper)
        acb_conj(Res, Res);
}

} // namespace

void ScaleByExp(acb_ptr Res, arb_srcptr X, slong Prec) {
    TRealBall factor;
    arb_exp(factor, X, Prec);
    acb_mul_arb(Res, Res, factor, Prec);
}

void ScaleByExpMinusAbs(acb_ptr Res, double X, slong Prec) {
    TRealBall exponent;
    arb_set_d(exponent, -std::fabs(X));
    ScaleByExp(Res, exponent, Prec);
}

void ScaleByCexp(acb_ptr Res, acb_srcptr W, slong Prec) {
    TBall factor;
    acb_exp(factor, W, Prec);
    acb_mul(Res, Res, factor, Prec);
}

void ScaleAiry(acb_ptr Res, bool B, acb_srcptr Z, slong Prec) {
    TBall zeta;
    // zeta = 2/3 z^(3/2) as sqrt(z) z 2/3 on the principal branch, e.g. z = 4: 2, 8, 16/3.
    acb_sqrt(zeta, Z, Prec);
    acb_mul(zeta, zeta, Z, Prec);
    acb_mul_ui(zeta, zeta, 2, Prec);
    acb_div_ui(zeta, zeta, 3, Prec);
    if (!B) {
        ScaleByCexp(Res, zeta, Prec);
        return;
    }
    TRealBall exponent;
    // For B the factor is exp(-|Re zeta|), which is at most 1.
    arb_abs(exponent, acb_realref(static_cast<acb_ptr>(zeta)));
    arb_neg(exponent, exponent);
    ScaleByExp(Res, exponent, Prec);
}

void HalfTurn(acb_ptr Res, double Nu, bool Upper, slong Prec) { Turn(Res, Nu, 0, Upper, Prec); }

void QuarterTurn(acb_ptr Res, double Nu, bool Upper, slong Prec) { Turn(Res, Nu, 1, Upper, Prec); }

} // namespace Kelrune::Native::Detail
