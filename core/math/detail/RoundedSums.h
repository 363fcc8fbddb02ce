#pragma once
// Steps shared by the scalar functions that round a double-double sum: its
// reciprocal and quotients (sec, csc, cot, the reciprocal hyperbolic
// functions, log_b x) and the rounding test.
#include <cmath>

#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune {
inline namespace Rodu387 {

// Hi + Lo, whose Lo may reach 2^-15 |Hi|, as a sum whose Lo is below ulp(Hi).
[[gnu::always_inline]] inline Native::Detail::TDd NormalizedSum(Native::Detail::TDd V) {
    return Native::Detail::FastTwoSum(V.Hi, V.Lo);
}

// 1/Y for |Y.Lo| <= 2^-52 |Y.Hi| (a normalized sum), within 2^-102 of
// itself: q = 1/Y.Hi rounded, so 1 - q Y.Hi is exact in an FMA, and
// r = 1 - q Y by a second FMA (|r| < 2^-51.4, rounded by 2^-104.4); then
// 1/Y = q/(1 - r) = q (1 + r + r^2 + ...), of which q + q r leaves out
// r^2 < 2^-102.8 and rounds q r by 2^-104.4 of q.
[[gnu::always_inline]] inline Native::Detail::TDd ReciprocalSum(Native::Detail::TDd Y) {
    const double q = 1.0 / Y.Hi;
    const double r = std::fma(-q, Y.Lo, std::fma(-q, Y.Hi, 1.0));
    return {q, q * r};
}

// N/D for normalized sums within 2^-103 of itself: q = N.Hi/D.Hi rounded,
// its remainder exact by an FMA, the low parts' term rounded once and the
// low part's quotient once more.
[[gnu::always_inline]] inline Native::Detail::TDd QuotientSum(Native::Detail::TDd N, Native::Detail::TDd D) {
    const double q = N.Hi / D.Hi;
    const double remainder = std::fma(-q, D.Hi, N.Hi);
    return {q, (remainder + std::fma(-q, D.Lo, N.Lo)) / D.Hi};
}

// V rounded to a double when both ends of V +- Err round alike.
inline bool RoundsWithin(Native::Detail::TDd V, double Err, double& Out) {
    Out = V.Hi + (V.Lo + Err);
    return Out == V.Hi + (V.Lo - Err);
}

// The same for an error of Bound |V|.
inline bool RoundsSafely(Native::Detail::TDd V, double Bound, double& Out) {
    return RoundsWithin(V, Bound * V.Hi, Out);
}

} // namespace Rodu387
} // namespace Kelrune
