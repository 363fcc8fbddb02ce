#pragma once
// Inner steps of the correctly rounded logarithm and exponential, shared
// with the power.
namespace Kelrune {
inline namespace Rodu387 {

// ln X as Hi + Lo within 2^-67.2 |ln X|; false for zero, negative X,
// infinities and NaN.
bool LnSum(double X, double& Hi, double& Lo);

// e^(X + Rest) correctly rounded when its error bound plus RelativeBound
// (the error of X + Rest, relative to the result) settles the rounding;
// false then and for |X| > 708. |Rest| <= 2^-42.5.
bool ExpOfSum(double X, double Rest, double RelativeBound, double& Out);

} // namespace Rodu387
} // namespace Kelrune
