#pragma once
// The series 0F1(; 1 - nu; w) of the Bessel functions of order -nu at a
// fractional order, for the quick first attempt of K, Y and the Hankel
// functions where |w| is small: its first term in double-double, the others
// in doubles (the error bound near 2^-65 of the sum).
#include "kelrune/native/mathext/detail/HypergeometricSeries.h"

namespace Kelrune::Native::Detail {

// 0F1(; 1 - Nu; W) for Nu > 0 not an integer, W within SeriesInputError
// relative, where ModulusBound(W) is at most SmallSeriesRatio (2^-8) times
// the least k |k - Nu| over k >= 1; false elsewhere.
bool SumSmallArgumentMinus0F1(double Nu, const TDdComplex& W, TSeriesSum& Out);

} // namespace Kelrune::Native::Detail
