#pragma once
// The double-double sine and cosine of the scalar trigonometric functions,
// for routines that multiply them with other double-double pieces (the
// complex exponential and its relatives).
#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune {
inline namespace Rodu387 {

// sin Y and cos Y as Hi + Lo, each within 2^-68.4 of itself (the bound proved
// in Rodu387Trig.cpp); Lo is not normalized and may reach 2^-17 |Hi|. False
// for |Y| >= 2^32, infinities and NaN.
bool SinCosSums(double Y, Native::Detail::TDd& SinY, Native::Detail::TDd& CosY);

// sin and cos of the sum Y + YLo as Hi + Lo, each within 2^-68.4 of itself
// plus 2^-110 (proved in Rodu387Trig.cpp); Lo as for SinCosSums. False for
// |Y| >= 2^32, |YLo| > 2^-20, infinities and NaN.
bool SinCosOfSum(double Y, double YLo, Native::Detail::TDd& SinY, Native::Detail::TDd& CosY);

} // namespace Rodu387
} // namespace Kelrune
