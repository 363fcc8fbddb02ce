#pragma once
// sin x, cos x, tan x and atan x correctly rounded through ball arithmetic at
// rising precision: the last resort of the scalar trigonometric functions
// for the rare arguments whose results lie too close to a rounding boundary
// for their double-double evaluation, and for arguments too large for its
// reduction.
// Slow (microseconds); for finite arguments.
namespace Kelrune::Native::Detail {

enum class TTrigFunction { Sin, Cos, Tan, ArcTan };

double TrigonometricBall(TTrigFunction F, double X);

} // namespace Kelrune::Native::Detail
