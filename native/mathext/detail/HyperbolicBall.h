#pragma once
// sinh, cosh and tanh correctly rounded through ball arithmetic at rising
// precision: the last resort of the scalar hyperbolic functions for the rare
// arguments whose results lie too close to a rounding boundary for their
// double-double evaluation. Slow (microseconds); a result beyond the largest
// double comes back as the infinity of its sign.
namespace Kelrune::Native::Detail {

enum class THyperbolic { Sinh, Cosh, Tanh };

double HyperbolicBall(THyperbolic Function, double X);

} // namespace Kelrune::Native::Detail
