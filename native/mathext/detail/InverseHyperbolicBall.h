#pragma once
// asinh x, acosh x, atanh x, acoth x (atanh 1/x) and atan2(y, x) correctly
// rounded through ball arithmetic at rising precision: the last resort of the
// scalar functions for the rare arguments whose results lie too close to a
// rounding boundary for their double-double evaluation, and for the atan2
// quotients and acoth arguments outside of its range.
// Slow (microseconds); for finite arguments inside the domain, other than
// the exact results (asinh 0, acosh 1, atanh 0, atan2 with a zero operand).
namespace Kelrune::Native::Detail {

enum class TInverseHyperbolic { ArcSinh, ArcCosh, ArcTanh, ArcCoth };

double InverseHyperbolicBall(TInverseHyperbolic Function, double X);

double ArcTan2Ball(double Y, double X);

} // namespace Kelrune::Native::Detail
