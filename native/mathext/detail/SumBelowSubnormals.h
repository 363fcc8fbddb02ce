#pragma once
// Sums whose value lies wholly below the least subnormal (J and I at large
// orders and small |z|: about a third of their quick sums near the routines'
// medians) rounded to zeros without the library's powers of two.
#include "kelrune/native/mathext/detail/HypergeometricSeries.h"

namespace Kelrune::Native::Detail {

// Rounds Sum 2^Exponent where both parts' upper ends lie below 2^-1075 (half
// the least subnormal), exactly as RoundSumBeyondRange rounds them: a zero
// of the part's sign unless its ball holds zero (then +0), the underflow
// report unless both balls hold zero, no error flag. False wherever
// RoundSumBeyondRange would take another of its branches (the caller asks it
// then).
bool RoundSumBelowSubnormals(const TSeriesSum& Sum, long Exponent, TRoundedValue& Out);

} // namespace Kelrune::Native::Detail
