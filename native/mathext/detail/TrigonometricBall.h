#pragma once
// sin x, cos x, tan x, atan x, asin x and acos x correctly rounded through ball arithmetic at
// rising precision: the last resort of the scalar trigonometric functions
// for the rare arguments whose results lie too close to a rounding boundary
// for their double-double evaluation, and for arguments too large for its
// reduction.
// Slow (microseconds); for finite arguments (asin and acos: |x| < 1, and
// not 0 for asin).
namespace Kelrune::Native::Detail {

enum class TTrigFunction { Sin, Cos, Tan, ArcTan, ArcSin, ArcCos };

double TrigonometricBall(TTrigFunction F, double X);

} // namespace Kelrune::Native::Detail
