#pragma once
// The double-double sinh and cosh of the scalar hyperbolic functions, for
// the routines that turn them over (sech, csch, coth).
#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune {
inline namespace Rodu387 {

// sinh A and cosh A for 0 <= A <= 708 as Hi + Lo (the bounds proved in
// Rodu387Hyperbolic.cpp): CoshA within 2^-66.3 of itself, SinhA within
// SinhError (absolute; at most 2^-64.3 of sinh A). Lo is not normalized and
// may reach 2^-15 |Hi|. False for larger A and NaN.
bool SinhCoshSums(double A, Native::Detail::TDd& SinhA, Native::Detail::TDd& CoshA, double& SinhError);

// cosh A alone, for 0 <= A <= 708, within 2^-66.3 of itself as above; false
// for larger A and NaN.
bool CoshSum(double A, Native::Detail::TDd& CoshA);

// sech A for A >= 0 from CoshSum (Rodu387Reciprocal.cpp): Sech's own path
// beyond the range it takes inline and where its rounding test fails.
double SechBeyond(double A);

} // namespace Rodu387
} // namespace Kelrune
