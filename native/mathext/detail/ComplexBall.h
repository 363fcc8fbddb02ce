#pragma once
// One part of a complex elementary function correctly rounded through ball
// arithmetic at rising precision: the last resort of the scalar complex
// functions for the rare arguments whose parts lie too close to a rounding
// boundary for their double-double evaluation, or out of its range. Slow
// (microseconds); for finite arguments.
namespace Kelrune::Native::Detail {

enum class TComplexFunction { Abs, Exp, Log, Sqrt, Sin, Cos, Sinh, Cosh, Tanh, Sech, Csch, Coth };
enum class TComplexPart { Re, Im };

// The part of F(X + iY) (principal branches; Abs has no imaginary part).
double ComplexPartBall(TComplexFunction F, TComplexPart Part, double X, double Y);

} // namespace Kelrune::Native::Detail
