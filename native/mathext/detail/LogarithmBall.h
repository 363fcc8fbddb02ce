#pragma once
// The logarithms ln x, log2 x and log10 x correctly rounded through ball
// arithmetic at rising precision: the last resort of the scalar logarithms
// for the rare arguments whose results lie too close to a rounding boundary
// for their double-double evaluation. Slow (microseconds); for positive,
// finite arguments.
namespace Kelrune::Native::Detail {

enum class TLogBase { E, Two, Ten };

double LogarithmBall(TLogBase Base, double X);

// ln(1 + X) the same way, for finite X > -1 other than 0.
double LogOnePlusBall(double X);

} // namespace Kelrune::Native::Detail
