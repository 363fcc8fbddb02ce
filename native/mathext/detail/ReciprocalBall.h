#pragma once
// The reciprocal trigonometric and hyperbolic functions, their inverses and
// the logarithm to a given base, correctly rounded through ball arithmetic
// at rising precision: the last resort of the scalar functions for the rare
// arguments whose results lie too close to a rounding boundary for their
// double-double evaluation, and for arguments outside of its range.
// Slow (microseconds); for finite arguments inside the domain, other than
// those with exact results (sec 0, sech 0, asec 1, asech 1; logarithms of 1
// and to the base 1).
namespace Kelrune::Native::Detail {

enum class TReciprocal { Sec, Csc, Cot, Sech, Csch, Coth, ArcSec, ArcCsc, ArcSech, ArcCsch };

double ReciprocalBall(TReciprocal Function, double X);

// ln X / ln Base for positive finite X and Base.
double LogarithmToBaseBall(double Base, double X);

} // namespace Kelrune::Native::Detail
