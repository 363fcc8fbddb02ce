#pragma once
// The exponential factors of the scaled Bessel and Airy forms, applied to a
// ball so that the scaled value neither overflows nor loses accuracy, and
// the phases of the continuation formulas.
#include <acb.h>

namespace Kelrune::Native::Detail {

// Res := Res * exp(X) for a real exponent X.
void ScaleByExp(acb_ptr Res, arb_srcptr X, slong Prec);

// Res := Res * exp(-|X|) for an exact double X.
void ScaleByExpMinusAbs(acb_ptr Res, double X, slong Prec);

// Res := Res * exp(W) for a complex exponent W.
void ScaleByCexp(acb_ptr Res, acb_srcptr W, slong Prec);

// The Airy scaling: Ai and Ai' times exp(zeta), Bi and Bi' (B) times
// exp(-|Re zeta|), zeta = 2/3 z^(3/2).
void ScaleAiry(acb_ptr Res, bool B, acb_srcptr Z, slong Prec);

// Res := e^(+-i nu pi), the upper sign for Upper. At integer and
// half-integer orders the parts are exact (0, +-1).
void HalfTurn(acb_ptr Res, double Nu, bool Upper, slong Prec);

// Res := e^(+-i nu pi/2), the upper sign for Upper; exact parts at integer
// orders.
void QuarterTurn(acb_ptr Res, double Nu, bool Upper, slong Prec);

} // namespace Kelrune::Native::Detail
