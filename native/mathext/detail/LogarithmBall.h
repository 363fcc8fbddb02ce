#pragma once
// The natural logarithm correctly rounded through ball arithmetic at rising
// precision: the last resort of the scalar Ln for the rare arguments whose
// results lie too close to a rounding boundary for its double-double
// evaluation. Slow (microseconds); for positive, finite arguments.
namespace Kelrune::Native::Detail {

double LogarithmBall(double X);

} // namespace Kelrune::Native::Detail
