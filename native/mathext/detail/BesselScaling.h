#pragma once
// The exponential factors of the scaled Bessel and Airy forms, applied to a
// ball so that the scaled value neither overflows nor loses accuracy.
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

} // namespace Kelrune::Native::Detail
