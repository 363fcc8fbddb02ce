#pragma once
// The exponentials e^x, 2^x and 10^x correctly rounded through ball
// arithmetic at rising precision: the last resort of the scalar exponentials
// for the rare arguments whose results lie too close to a rounding boundary
// for their double-double evaluation. Slow (microseconds); for arguments
// with normal, finite results.
namespace Kelrune::Native::Detail {

enum class TExpBase { E, Two, Ten };

double ExponentialBall(TExpBase Base, double X);

} // namespace Kelrune::Native::Detail
