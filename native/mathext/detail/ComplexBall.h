#pragma once
// One part of a complex elementary function correctly rounded through ball
// arithmetic at rising precision: the last resort of the scalar complex
// functions for the rare arguments whose parts lie too close to a rounding
// boundary for their double-double evaluation, or out of its range. Slow
// (microseconds); for finite arguments.
namespace Kelrune::Native::Detail {

enum class TComplexFunction {
    Abs, Exp, Log, Sqrt, Sin, Cos, Sinh, Cosh, Tanh, LogBase, PowerOfReal, PowerOfComplex, ArcTan, ArcCot, Sech, Csch, Coth,
    LogComplexBase, LogOverComplex, ArcSin, ArcCos, ArcSec, ArcCsc, IntPower, Root, Norm, Polar, Pythag
};
enum class TComplexPart { Re, Im };

// The part of F(X + iY) (principal branches; Abs has no imaginary part;
// ArcTan and ArcCot by the library's formulas, for X + iY off their cuts and
// branch points; ArcSin and ArcCos off the axes, ArcSec = arccos(1/z) and
// ArcCsc = arcsin(1/z) off them).
double ComplexPartBall(TComplexFunction F, TComplexPart Part, double X, double Y);

// The part of F(X + iY) for the functions of further operands A, B: LogBase
// (ln z / ln A, A > 0 and not 1), PowerOfReal (A^z = e^(z ln A), A > 0) and
// PowerOfComplex (z^(A + iB) = e^((A + iB) ln z), z not 0), LogComplexBase
// (ln z / ln(A + iB)) and LogOverComplex (ln A / ln z, A > 0); for the last
// two the sign bits of Y and B pick the side of the logarithms' cut; IntPower
// (z^A for an integer A) and Root (e^((ln z + 2 pi i A)/B) for integers A and
// B, B not 0); Pythag (the principal root of z^2 + (A + iB)^2, its imaginary
// part taken as +0 where that sum is real, so that a part which is exactly
// zero comes out as an exact 0).
//
// Norm (X^2 + Y^2, no imaginary part) and Polar (X cos Y, X sin Y) take the
// first form.
double ComplexPartBall(TComplexFunction F, TComplexPart Part, double X, double Y, double A, double B = 0.0);

// The sign (1 or -1) of that part, which must not be zero: from the first ball
// at rising precision that leaves zero out (1 if none does). For the parts
// that vanish below the subnormals, which ComplexPartBall gives as +0.
double ComplexPartSign(TComplexFunction F, TComplexPart Part, double X, double Y, double A, double B = 0.0);

} // namespace Kelrune::Native::Detail
