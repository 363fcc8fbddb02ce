#pragma once
// The fast path of the Airy functions Ai, Ai', Bi and Bi': the Maclaurin
// series (through 0F1, detail/HypergeometricSeries.h) summed in
// double-double with a proved error bound, the result accepted only when the
// whole interval rounds to one double per part, as the ball-arithmetic path
// would round it. Where it cannot prove that the function declines and the
// caller takes the ball-arithmetic path.
#include <complex>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

// Ai (or Bi with B), or its derivative, at a finite z, scaled or not, rounded
// as EvaluateRounded rounds it; false when the fast path cannot prove it.
bool FastAiry(bool B, bool Derivative, bool Scaled, std::complex<double> z, TRoundedValue& Out);

} // namespace Kelrune::Native::Detail
