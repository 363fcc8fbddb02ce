#pragma once
// atan2 of two doubles for a caller that forms two angles side by side (the
// logarithms of a quotient ln z / ln b): the reduction of ReduceArcTanRatio
// with t's head as the numerator times the inverse of the denominator
// rather than their quotient, so that each angle takes two divisions (the
// table index's quotient and that inverse) instead of three, leaving the
// divider to the other angle's chain.
//
// The bound: with inverse = 1/d rounded (within 2^-53 of itself), th =
// n.Hi inverse rounded is within 2^-52 (1 + 2^-52) of n.Hi/d.Hi, so |th| is
// still below 2^-9 (1 + 2^-51) and the series beyond t keeps its bound (the
// omitted term t^9/9 below 2^-84 of the result). The remainder
// n.Hi - th d.Hi is then at most 2^-51.9 |n.Hi| and may not be exact: its
// FMA rounds it by at most 2^-105 |n.Hi|, and the second FMA and their sum
// by 2^-104 |n.Hi| more (as they round in ReduceArcTanRatio, against the
// same 2^-52-sized terms); times inverse (2^-52 of a term below 2^-51 |t|,
// 2^-103 |t|): t.Hi + t.Lo within 2^-102.1 |t| of (n.Hi + n.Lo)/(d.Hi +
// d.Lo), where ReduceArcTanRatio's analysis allots 2^-103 |t| (its
// remainder exact). The difference, below 2^-101 |t|, is below 2^-101 of the
// angle (|t| is at most the angle: for c = 0 the angle is atan t, else it is
// at least atan c - 2^-9 >= 2^-9), far inside the margin of the 2^-69.8
// bound (Rodu387Atan.cpp), which stands as it is.
#include <cmath>

#include "kelrune/core/math/detail/Rodu387AtanCore.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune {
inline namespace Rodu387 {
namespace Detail {

// ReduceArcTanRatio (0 < X <= Y, the same range) with th = n.Hi / d.Hi
// formed as n.Hi (1/d.Hi): see the top.
[[gnu::always_inline]] inline TArcTanReduced ReduceArcTanRatioByInverse(double X, double Y) {
    using Native::Detail::FastTwoSum;
    using Native::Detail::TDd;
    using Native::Detail::TwoProd;
    using Native::Detail::TwoSum;
    const double i = Native::Detail::NearestInteger(X / Y, 256.0);
    const double c = i * 0x1p-8;
    const TDd cy = TwoProd(c, Y);
    const TDd cx = TwoProd(c, X);
    const TDd n = TwoSum(X - cy.Hi, -cy.Lo);
    const TDd d = FastTwoSum(Y, cx.Hi);
    const double dl = d.Lo + cx.Lo;
    const double inverse = 1.0 / d.Hi;
    const double th = n.Hi * inverse;
    const double tl = (std::fma(-th, d.Hi, n.Hi) + std::fma(-th, dl, n.Lo)) * inverse;
    return {&ArcTanTable[static_cast<int>(i)], th, tl + ArcTanSeriesBeyondT(th)};
}

// ArcTan2Sum with the reduction above: within 2^-69.8 of itself.
[[gnu::always_inline]] inline double ArcTan2SumByInverse(double Num, double Den, bool Steep, bool NegativeX,
                                                         double& Hi) {
    double lo = ArcTanSum(ReduceArcTanRatioByInverse(Num, Den), Steep != NegativeX, Hi);
    if (NegativeX) {
        const Native::Detail::TDd h = Native::Detail::FastTwoSum(HalfPiHi, Hi);
        Hi = h.Hi;
        lo = (HalfPiLo + lo) + h.Lo;
    }
    return lo;
}

} // namespace Detail
} // namespace Rodu387
} // namespace Kelrune
