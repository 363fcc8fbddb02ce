#pragma once
// Exact powers of complex doubles: whether two complex numbers are powers of
// one another, for the functions whose parts are exactly zero on such pairs
// (the imaginary part of ln z / ln b for z^q = b^p), which no ball can show.
#include <cstdint>

namespace Kelrune::Native::Detail {

// Whether (X + iY)^Q = (A + iB)^P exactly, for finite operands that are not
// zero, Q >= 1 and P not 0 (|P|, Q up to 64: the integers grow to about 64
// times the operands' bits).
bool IsPowerRelation(double X, double Y, double A, double B, int32_t P, int32_t Q);

} // namespace Kelrune::Native::Detail
