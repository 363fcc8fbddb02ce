#pragma once
// The reduction of the scalar arctangent, shared by the functions that end in
// one (ArcTan, ArcSin, ArcCos): for a double-double 0 <= y <= 1 whose low part
// is within an ulp of its high part, c = i/256 the multiple of 2^-8 nearest
// y.Hi and t = (y - c)/(1 + y c), |t| <= 2^-9,
//   atan y = atan c + t + Low,   pi/2 - atan y = (pi/2 - atan c) - (t + Low)
// with t.Hi = Th and Low = t.Lo + the odd series of atan t beyond t. The error
// analysis is in Rodu387Atan.cpp: within 2^-69.8 of atan y, or of the result
// when the table entry is summed as below.
#include <cmath>

#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune {
inline namespace Rodu387 {
namespace Detail {

struct TArcTanEntry {
    double Ah, Al; // atan(i/256)
    double Bh, Bl; // pi/2 - atan(i/256)
};

extern const TArcTanEntry ArcTanTable[257];

struct TArcTanReduced {
    const TArcTanEntry* Entry;
    double Th, Low;
};

// atan t - t for |t| <= 2^-9: t^3 (-1/3 + t^2/5 - t^4/7).
inline double ArcTanSeriesBeyondT(double T) {
    const double t2 = T * T;
    return T * t2 * std::fma(t2, std::fma(t2, -1.0 / 7, 1.0 / 5), -1.0 / 3);
}

inline TArcTanReduced ReduceArcTan(Native::Detail::TDd Y) {
    using Native::Detail::FastTwoSum;
    using Native::Detail::TDd;
    using Native::Detail::TwoProd;
    const double i = Native::Detail::NearestInteger(Y.Hi, 256.0);
    const double c = i * 0x1p-8;
    const TDd p = TwoProd(Y.Hi, c);
    const TDd d = FastTwoSum(1.0, p.Hi);
    const double dl = d.Lo + std::fma(Y.Lo, c, p.Lo);
    const double n = Y.Hi - c;
    const double th = n / d.Hi;
    const double remainder = std::fma(-th, d.Hi, n);
    const double tl = (remainder + std::fma(-th, dl, Y.Lo)) / d.Hi;
    return {&ArcTanTable[static_cast<int>(i)], th, tl + ArcTanSeriesBeyondT(th)};
}

// The same reduction for y = X/Y, 0 <= X <= Y (double-doubles), without
// forming the quotient: c from the quotient of the high parts (within 2^-52
// of y, so |t| stays below 2^-9 + 2^-60) and t = (X - c Y)/(Y + c X), its
// numerator and denominator summed exactly but for the low parts (2^-105 of
// X and Y), its quotient to 2^-104 of t: within 2^-103 of the reduction
// above, far inside its bound.
// The variants below differ only in these choices: Near is the quotient of
// the high parts the caller gives (X.Hi / Y.Hi, or an approximation formed
// off the critical path); ByInverse takes the low part of t as its remainder
// times 1/d rather than divided by d, a division beside the quotient's
// instead of after it: 2^-52 of that low part (2^-104 of t) more, far inside
// the bound (as ReduceArcTanRatio); Short forms the numerator's head and the
// denominator with the shorter sums proved exact for ReduceArcTanQuotientShort.
template <bool ByInverse, bool Short>
[[gnu::always_inline]] inline TArcTanReduced ReduceArcTanQuotientFrom(Native::Detail::TDd X, Native::Detail::TDd Y,
                                                                      double Near) {
    using Native::Detail::FastTwoSum;
    using Native::Detail::TDd;
    using Native::Detail::TwoProd;
    using Native::Detail::TwoSum;
    const double i = Native::Detail::NearestInteger(Near, 256.0);
    const double c = i * 0x1p-8;
    const TDd cy = TwoProd(c, Y.Hi);
    const TDd cx = TwoProd(c, X.Hi);
    TDd n, d;
    if constexpr (Short) {
        n = TwoSum(X.Hi - cy.Hi, (X.Lo - cy.Lo) - c * Y.Lo);
        d = FastTwoSum(Y.Hi, cx.Hi);
    } else {
        const TDd m = TwoSum(X.Hi, -cy.Hi);
        n = TwoSum(m.Hi, m.Lo + ((X.Lo - cy.Lo) - c * Y.Lo));
        d = TwoSum(Y.Hi, cx.Hi);
    }
    const double dl = d.Lo + ((Y.Lo + cx.Lo) + c * X.Lo);
    const double th = n.Hi / d.Hi;
    const double remainder = std::fma(-th, d.Hi, n.Hi) + std::fma(-th, dl, n.Lo);
    const double tl = ByInverse ? remainder * (1.0 / d.Hi) : remainder / d.Hi;
    return {&ArcTanTable[static_cast<int>(i)], th, tl + ArcTanSeriesBeyondT(th)};
}

[[gnu::always_inline]] inline TArcTanReduced ReduceArcTanQuotient(Native::Detail::TDd X, Native::Detail::TDd Y) {
    return ReduceArcTanQuotientFrom<false, false>(X, Y, X.Hi / Y.Hi);
}

// ReduceArcTanQuotient with ByInverse and Short, giving the same values
// (Y.Hi at least 2^-1000): X.Hi - c Y.Hi (its head) is exact, so
// its error-free sum is a plain difference. For i = 0 the head is zero;
// for i = 1, c = 2^-8 and c Y.Hi is exact, and X.Hi/Y.Hi rounded is above
// 2^-9 (a tie takes i = 0), so X.Hi lies within [1/2, 3/2] of it; for
// i >= 2, X.Hi/Y.Hi is within 2^-9 (1 + 2^-52) of c >= 2^-7, inside
// [3/4, 5/4] of c Y.Hi rounded: Sterbenz' lemma either way. And
// Y.Hi >= c X.Hi rounded (c <= 1, X.Hi <= Y.Hi), so the denominator's
// error-free sum is a fast one. Besides fewer operations, the numerator's
// head no longer waits for the low part of the difference.
[[gnu::always_inline]] inline TArcTanReduced ReduceArcTanQuotientShort(Native::Detail::TDd X, Native::Detail::TDd Y) {
    return ReduceArcTanQuotientFrom<true, true>(X, Y, X.Hi / Y.Hi);
}

// ReduceArcTanQuotient with ByInverse and c taken from Near, the quotient of
// the high parts formed by the caller off its critical path (from operands
// known before the last of them) within 2^-48 of itself, rather than by a
// division after both: |t| then stays below 2^-9 + 2^-48 (the series'
// omitted term still below 2^-84 of the result), and X may exceed Y by as
// much (c = 1, the last table entry; t is then a tiny negative and
// atan y = pi/4 + t still holds), so the bound of the reduction above is
// unchanged. (The Short sums' proof needs the exact quotient: not here.)
[[gnu::always_inline]] inline TArcTanReduced ReduceArcTanQuotientNear(Native::Detail::TDd X, Native::Detail::TDd Y,
                                                                      double Near) {
    return ReduceArcTanQuotientFrom<true, false>(X, Y, Near);
}

// ReduceArcTanQuotient for doubles 0 < X <= Y (X and X/Y at least 2^-900,
// Y at most 2^1000): X - c Y is exact (c is 0, or within a factor 2 of X/Y,
// and c Y is formed exactly by a product's head and tail), the denominator a
// fast error-free sum (Y >= c X), and the low part of t its remainder times
// 1/d rather than divided by d, a division beside the quotient's instead of
// after it: 2^-52 of that low part (2^-104 of t) more, far inside the bound.
//
// HeadByInverse forms t's head as n.Hi (1/d.Hi) rather than n.Hi / d.Hi, for
// a caller that forms two angles side by side (the logarithms of a quotient
// ln z / ln b): two divisions per angle (the table index's quotient and
// that inverse) instead of three, leaving the divider to the other angle's
// chain. Then th is within 2^-52 (1 + 2^-52) of n.Hi/d.Hi, so |th| is still
// below 2^-9 (1 + 2^-51) and the series beyond t keeps its bound (the
// omitted term t^9/9 below 2^-84 of the result). The remainder n.Hi - th
// d.Hi is at most 2^-51.9 |n.Hi| and may not be exact: its FMA rounds it by
// at most 2^-105 |n.Hi|, and the second FMA and their sum by 2^-104 |n.Hi|
// more; times inverse (2^-52 of a term below 2^-51 |t|, 2^-103 |t|): t.Hi +
// t.Lo within 2^-102.1 |t| of (n.Hi + n.Lo)/(d.Hi + d.Lo), where the
// analysis above allots 2^-103 |t| (its remainder exact). The difference,
// below 2^-101 |t|, is below 2^-101 of the angle (|t| is at most the angle:
// for c = 0 the angle is atan t, else it is at least atan c - 2^-9 >= 2^-9),
// far inside the margin of the 2^-69.8 bound (Rodu387Atan.cpp).
template <bool HeadByInverse = false>
inline TArcTanReduced ReduceArcTanRatio(double X, double Y) {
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
    const double th = HeadByInverse ? n.Hi * inverse : n.Hi / d.Hi;
    const double tl = (std::fma(-th, d.Hi, n.Hi) + std::fma(-th, dl, n.Lo)) * inverse;
    return {&ArcTanTable[static_cast<int>(i)], th, tl + ArcTanSeriesBeyondT(th)};
}

// atan y (Inverted false) or pi/2 - atan y (true) as Hi + the returned low
// part; Hi + Lo is exact by a fast error-free sum, the rest is summed in Lo.
inline double ArcTanSum(const TArcTanReduced& R, bool Inverted, double& Hi) {
    // Chosen without a branch: which side a quotient falls on is data-driven.
    const double eh = Inverted ? R.Entry->Bh : R.Entry->Ah;
    const double el = Inverted ? R.Entry->Bl : R.Entry->Al;
    const double sign = Inverted ? -1.0 : 1.0;
    const Native::Detail::TDd h = Native::Detail::FastTwoSum(eh, sign * R.Th);
    Hi = h.Hi;
    return (el + h.Lo) + sign * R.Low;
}

constexpr double HalfPiHi = 0x1.921fb54442d18p+0; // pi/2 to 2^-107
constexpr double HalfPiLo = 0x1.1a62633145c07p-54;

// atan2(Num, Den) of 0 < Num <= Den (the quotient inverted when Steep, the
// reflection pi - atan2 when NegativeX) inside the range of
// ReduceArcTanRatio, before the sign of y, as Hi + the returned low part:
// within 2^-69.8 of itself (see Rodu387Atan.cpp).
template <bool HeadByInverse = false>
inline double ArcTan2Sum(double Num, double Den, bool Steep, bool NegativeX, double& Hi) {
    double lo = ArcTanSum(ReduceArcTanRatio<HeadByInverse>(Num, Den), Steep != NegativeX, Hi);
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
