#pragma once
// The last steps every correctly rounded complex function of the core shares:
// a part's double-double sum rounded when its bound settles the rounding,
// else that part from ball arithmetic; and the product of two sums.
#include <cfloat>
#include <cmath>

#include "kelrune/native/mathext/detail/ComplexBall.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune {
inline namespace Rodu387 {
namespace Detail {

// Below this a part's rounding errors are no longer normal doubles.
constexpr double SmallestHead = 0x1p-960;

[[gnu::noinline, gnu::cold]] inline double SlowPart(Native::Detail::TComplexFunction F,
                                                     Native::Detail::TComplexPart P, double X, double Y) {
    return Native::Detail::ComplexPartBall(F, P, X, Y);
}

// Hi + Lo rounded and scaled by Unscale, when an error of Err settles the
// rounding and the result is normal.
[[gnu::always_inline]] inline bool FinishPartWithin(Native::Detail::TDd V, double Err, double Unscale, double& Out) {
    if (!(std::fabs(V.Hi) >= SmallestHead))
        return false;
    Out = V.Hi + (V.Lo + Err);
    if (Out != V.Hi + (V.Lo - Err))
        return false;
    Out *= Unscale;
    return std::fabs(Out) >= DBL_MIN;
}

// The same for an error of Bound |Hi|.
[[gnu::always_inline]] inline bool FinishPart(Native::Detail::TDd V, double Bound, double Unscale, double& Out) {
    return FinishPartWithin(V, Bound * V.Hi, Unscale, Out);
}

// The first step of the root of Hi + Lo (|Lo| <= 2^-51 Hi): r = sqrt(Hi)
// rounded and D = Hi + Lo - r^2, Hi - r^2 exact by an FMA.
struct TRootStep {
    double R, D;
};

[[gnu::always_inline]] inline TRootStep RootStep(double Hi, double Lo) {
    const double r = std::sqrt(Hi);
    return {r, std::fma(-r, r, Hi) + Lo};
}

// Hi^2 + 2 Hi Lo of a normalized sum.
[[gnu::always_inline]] inline Native::Detail::TDd Square(Native::Detail::TDd A) {
    const Native::Detail::TDd p = Native::Detail::TwoProd(A.Hi, A.Hi);
    return {p.Hi, std::fma(2.0 * A.Hi, A.Lo, p.Lo)};
}

// One part of F(X + iY): from its sum, else from ball arithmetic.
[[gnu::always_inline]] inline double Part(Native::Detail::TDd V, double Bound, double Unscale,
                                          Native::Detail::TComplexFunction F, Native::Detail::TComplexPart P,
                                          double X, double Y) {
    double out;
    if (__builtin_expect(FinishPart(V, Bound, Unscale, out), 1))
        return out;
    return SlowPart(F, P, X, Y);
}

[[gnu::always_inline]] inline Native::Detail::TDd Normalized(Native::Detail::TDd V) {
    return Native::Detail::FastTwoSum(V.Hi, V.Lo);
}

// A B of two normalized sums: the head exact by an FMA, the low part rounded
// by 2^-104 and a term of 2^-106 left out (relative to the product).
[[gnu::always_inline]] inline Native::Detail::TDd Product(Native::Detail::TDd A, Native::Detail::TDd B) {
    const Native::Detail::TDd p = Native::Detail::TwoProd(A.Hi, B.Hi);
    return {p.Hi, p.Lo + std::fma(A.Hi, B.Lo, A.Lo * B.Hi)};
}

} // namespace Detail
} // namespace Rodu387
} // namespace Kelrune
