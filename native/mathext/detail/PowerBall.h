#pragma once
// Base^Exponent for Base > 0 correctly rounded through ball arithmetic at
// rising precision: the last resort of the scalar power for the rare
// arguments whose results lie too close to a rounding boundary for its
// double-double evaluation. Slow (microseconds); for results that are normal
// doubles. False when the precision limit is met first (a result halfway
// between two doubles that the balls do not show exactly).
namespace Kelrune::Native::Detail {

bool PowerBall(double Base, double Exponent, double& Out);

} // namespace Kelrune::Native::Detail
