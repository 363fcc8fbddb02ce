#include <cmath>

#include "kelrune/core/math/Rodu387Complex.h"
#include "kelrune/core/math/Rodu387ExtCplx.h"
#include "kelrune/core/math/Rodu387Real.h"
#include "kelrune/core/math/detail/ComplexParts.h"
#include "kelrune/core/math/detail/LogKernel.h"
#include "kelrune/core/math/detail/NormLog.h"
#include "kelrune/core/math/detail/Rodu387AtanCore.h"
#include "kelrune/native/mathext/detail/ComplexBall.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"

// The inverse sine and cosine of a complex argument and the functions built
// on them (arcsinh z = -i arcsin(iz), arccosh z = i arccos z on the library's
// branch, the reciprocal forms arcsin(1/z), arccos(1/z) and their turns).
//
// All eight are correctly rounded in each part, as CAbs, Exp and the others
// of Rodu387Complex.cpp: a double-double sum with a proved relative bound,
// the rounding test of ComplexParts.h, and ball arithmetic for the rare part
// it leaves.
//
// The formulation of Hull, Fairgrieve and Tang, at w = x + iy with
// x = |Re z|, y = |Im z| > 0: with R = |w + 1|, S = |w - 1| and
// A = (R + S)/2 >= 1, the real part of arcsin w is the angle whose sine is
// x/A, atan2(x, Side) with Side = sqrt(A^2 - x^2), that of arccos w
// atan2(Side, x), and |Im| = arccosh A = ln(1 + T), T = (A - 1) +
// sqrt(A^2 - 1). Nothing is subtracted: with p = x + 1, q = |1 - x| (exact
// pairs by error-free sums), D1 = R + p, D2 = S + q and
// H = (1/D1 + 1/D2)/2 = (D1 + D2)/(2 D1 D2), R - p = y^2/D1 and
// S - q = y^2/D2, so that
//   x <= 1: A - 1 = y^2 H, A - x = y^2 H + q,
//   x >= 1: A - 1 = y^2 H + q, A - x = y^2 H,
// every term positive. The point (x, y) lies on the ellipse
// x^2/A^2 + y^2/(A^2 - 1) = 1, so (A^2 - x^2)(A^2 - 1) = A^2 y^2, and with
// u = sqrt(H (A + c)) one root gives the other:
//   x <= 1 (c = 1): sqrt(A^2 - 1) = y u, Side = A/u: tan Re = x u/A and
//     T = (y H) y + y u;
//   x > 1 (c = x): Side = y u, sqrt(A^2 - 1) = A/u: tan Re = x/(y u) and
//     T = (y^2 H + q) + A/u,
// three square roots in all, the forms with y taken out keeping the digits
// where y^2 would not be normal (it then only adds to q >= 2^-53, or is not
// used; at x = 1 S = y exactly). For |w| <= 2^500 and y >= 2^-900 every
// quantity is normal.
//
// Error of the sums: R^2 and S^2 are a square of an exact pair (the FMA
// form: 2^-105, its lo^2 left out) plus the exact y^2 (below 2^-1074
// absolute where y^2 underflows, against q^2 >= 2^-106 or p^2 >= 1); then
// sums of positives, products, quotients (one division: the head's
// remainder by an FMA, times the reciprocal) and square roots of
// double-doubles. Where a result only feeds another of these steps, the
// final renormalizing sum is left out (LoosePlus, LooseQuotient, Product of
// ComplexParts.h and ProductBy; A, n^2 and the last sum of T stay
// normalized): the same value, but the low part may grow beside its head.
// Each sum adds at most 2^-53 of its result to that share, a product the
// shares of both factors and 2^-53, a quotient those of its operands and
// 2^-52, and a root halves it (its head is the root of the head), so no
// share exceeds 2^-47.5 (the longest run, n, G, n G and its product with
// A + n in the reciprocal form below, reaches 2^-47.8). Each step is then
// within 2^-98 of its exact result given exact operands: the roundings of
// the low parts 2^-53 of their shares, the product of two low parts left
// out (two shares multiplied: below 2^-99.8 where products take them), and
// a root's correction, of the first order in its argument's share, leaves
// (2^-47.5)^2/8 = 2^-98; a quotient's remainder of the heads by an FMA
// stays exact. Relative
// errors of operands are carried at most once (a square root halves them).
// The longest chains (R^2, R, D1, D1 + D2 and D1 D2, H, A + c, its product
// with H, u, then the product with x or y, or A/u and the sum of T, or y u
// and its sum with (y H) y, formed beside the root) have at most twelve
// steps (where (y H) y underflows it is below 2^-1022 against y u =
// sqrt(A^2 - 1) >= y >= 2^-900, its error under 2^-170 of T): each side of
// the angle and T within 12 2^-98 < 2^-94.4 of themselves. The heads lie
// within 2^-47.5 of what they stand for, u's (the root of V's head) within
// 2^-48.5: the order below errs only where the sides agree to 2^-48.5, and
// Near stays within 2^-48.4 of the sides' quotient, inside what the
// reduction allows (2^-48).
// - Re: the angle of the two sides moves by sin theta cos theta times a
//   relative change of their quotient (2^-93.4), at most that relative
//   change of theta itself. The angle by the arctangent's reduction
//   (Rodu387AtanCore.h, quotient form, the smaller side over the larger:
//   within 2^-69.8 of the result, 2^-99 more for the quotient of sides
//   whose low parts reach 2^-47.5 of their heads), with pi/2 added (to
//   2^-107, an error-free sum but for 2^-105 of the low parts) where
//   arccos passes pi/2: every term non-negative, so the bound stays
//   relative. In all below 2^-69.7; the test takes 2^-69. Quotients below
//   2^-900 go to ball arithmetic.
//   The reduction's table entry comes from Near, the quotient of the sides'
//   heads formed beside the last root rather than by a division after it:
//   one side is U u (U = x or y), the other W (A, n A or x), u = sqrt(V),
//   and with the order read from the squares (V U^2 against W^2, before the
//   root) the smaller over the larger is u times U/W or W/(U V) (as
//   W/(U u) = u W/(U V)), formed from the heads (its error against the
//   sides' quotient: above). A wrong order is possible only where the sides
//   agree to 2^-48.5; the quotient then exceeds 1 by as much, which the
//   reduction allows (ReduceArcTanQuotientNear
//   in Rodu387AtanCore.h, its bound unchanged but for 2^-104 of t from its
//   low part taken times the reciprocal). Where the angle is used (the
//   checks above) U V = (U u) u > W u with W >= 1 (direct) or >= 2^-500
//   (reciprocal) and u >= 2^-252, so U V is normal and W/(U V) < 1/u <=
//   2^252; a U/W that underflows moves Near by at most u 2^-1075 < 2^-560
//   (u < 2^512), harmless to the choice of the entry, and a square that
//   underflows is one far below the other.
// - Im: ln(1 + T) moves by at most the relative change of T (T/((1 + T)
//   ln(1 + T)) <= 1): 2^-94.4. T < 2^-26: T - T^2/2 + T^3/3 (T^4/4 below
//   2^-80 of the result left out, the terms beyond T from its head within
//   2^-78): within 2^-77.9; the test takes 2^-66. T >= 2^-26 (result above
//   2^-26.1): ln(1 + T) = ln(wh (1 + W)) with the error-free sum 1 + Th =
//   wh + wl and W = (wl + Tl)/wh, |W| <= 2^-52, rounded by
//   RoundedLnTimesOnePlus (LogKernel.h: the logarithm's plain double form,
//   its double-double form where that does not settle the rounding). Its
//   proof (Rodu387ArcHyperbolic.cpp) takes its callers' errors as a share of
//   the result, at most 2^-73.9 of it: here T's relative 2^-94.2 (a
//   relative error of the result no larger), W's rounding and W^2/2 (below
//   2^-104 absolute, 2^-77.9 of the result) stay below 2^-77.8 of it.
// - |w| > 2^500: A = |w| (1 + e), Side = y (1 + e'), |e|, |e'| < 2^-990,
//   and arccosh A = ln 2A - 1/(4A^2) - ..., so Re = atan2 of (x, y) (doubles
//   scaled by 2^-200 into the reduction's range, ArcTan2Sum: 2^-69.8) and
//   Im = ln 2 + ln|w| with ln|w| = ln|2^-800 w| + 800 ln 2 (LnOfNorm: the
//   smaller part below 2^400 taken as zero, 2^-200 of the result; within
//   2^-66.1 of ln|2^-800 w| <= 208 absolute, against a sum above 346, the
//   multiple of ln 2 to 2^-100): below 2^-66.7, the test 2^-66.
// The reciprocal forms: arcsin w and arccos w at w = 1/z taken from z, as a
// rounded 1/z would cost most of the digits near the branch points. With
// x, y >= 0 now the parts of z, n^2 = x^2 + y^2, and R, S, A those of z:
// w = (x - iy)/n^2, |w + 1| = R/n, |w - 1| = S/n, A_w = A/n, and
// 1 - Re w = (n^2 - x)/n^2 with Q = |n^2 - x| = |x^2 - x + y^2|, the one
// difference: the exact squares summed in the manner of 1 - |z|^2 in
// Rodu387ComplexInverse.cpp, within 2^-101 (x + n^2); where Q is below 2^-24
// of that (|z - 1/2| within about 2^-24 of 1/2, next to the branch points
// among them) the parts go to ball arithmetic, else Q is within 2^-77 of
// itself and enters each part at most twice (below 2^-76, inside the bounds'
// margins above). Multiplying the sums of w by n^2 (E1 = n R + x + n^2,
// E2 = n S + Q, G = (1/E1 + 1/E2)/2 = H_w/n^2):
//   Re w <= 1: u = sqrt(n G (A + n)), tan Re = x u/(n A),
//     T = ((y G) y + y u)/n^2;
//   Re w > 1: u = sqrt(G (n A + x)), tan Re = x/(y u),
//     T = (y^2 G + Q)/n^2 + A/(n u),
// all positive ((y G) y, where it underflows, against y u >= y as (y H) y
// above), fourteen steps at most (2^-94.2). For the larger part of z
// within [2^-250, 2^250] every quantity is normal; beyond 2^250 w is below
// 2^-250 and arcsin w = w (1 + O(|w|^2)) in each part (A_w - 1 and
// sqrt(A_w^2 - 1) - y_w are of that order): the parts of w as quotients of
// the parts scaled by 2^-600 (2^-102), and pi/2 for arccos's real part (pi/2
// lies 0.45 ulp from a midpoint). Below 2^-250 ball arithmetic.
//
// On the axes one part is exact and the other a real function: Im = +0
// (arcsin) and -0 (arccos) on [-1, 1], +-pi/2 and arccosh|x| on the cuts
// (the imaginary part positive there for arcsin, negative for arccos, on
// either side of zero), Re = +0 (arcsin) and pi/2 (arccos) on the imaginary
// axis with the arcsinh of y; for w = 1/z the real arcsec, arccsc, arcsech
// and arccsch: the signs the extended-precision form gives. A part from ball
// arithmetic takes the sign of the branch, so that one that underflows keeps
// it. Infinities, NaN and 1/0 keep the extended-precision form.

namespace Kelrune {
inline namespace Rodu387 {

namespace {
using Detail::FinishPart;
using Detail::Product;
using Detail::SlowPart;
using Native::Detail::FastTwoSum;
using Native::Detail::TComplexFunction;
using Native::Detail::TComplexPart;
using Native::Detail::TDd;
using Native::Detail::TwoProd;
using Native::Detail::TwoSum;
using Ext::Rounded;
using XReal = Ext::Real;
using XCplx = Ext::Cplx;

// The extended-precision form (infinities, NaN): the
// same formulation with R, S and x - 1 supplied by the caller, so that
// w = 1/z can give them from z without rounding 1/z first (near the branch
// points a rounded 1/z would cost most of the digits). Extended range holds
// the squares of any double.
struct TArcParts {
    XReal SinRe; // Re arcsin w, in [0, pi/2]
    XReal CosRe; // Re arccos w, in [0, pi/2]
    XReal Im;    // |Im arcsin w| = arccosh A
};

struct TArcSides {
    XReal x, y, R, S, XMinus1;
};

constexpr XReal SideCross = 0.6417L; // x/A above this: the angle from its sides
constexpr XReal ACross = 1.5L;       // A below this: arccosh from A - 1

TArcParts ArcParts(const TArcSides& W) {
    const XReal x = W.x, R = W.R, S = W.S, Xm1 = W.XMinus1;
    const XReal A = 0.5L * (R + S);
    const XReal y2 = W.y * W.y;
    TArcParts P;
    const XReal Ratio = x / A;
    if (Ratio <= SideCross) {
        P.SinRe = std::asin(Ratio);
        P.CosRe = std::acos(Ratio);
    } else {
        // A sqrt(1 - (x/A)^2), the side next to the angle.
        const XReal Side = Xm1 <= 0.0L ? std::sqrt(0.5L * (A + x) * (y2 / (R + x + 1.0L) + (S - Xm1)))
                                       : W.y * std::sqrt(0.5L * ((A + x) / (R + x + 1.0L) + (A + x) / (S + Xm1)));
        P.SinRe = std::atan2(x, Side);
        P.CosRe = std::atan2(Side, x);
    }
    if (A <= ACross) {
        const XReal AMinus1 =
            Xm1 < 0.0L ? 0.5L * (y2 / (R + x + 1.0L) + y2 / (S - Xm1)) : 0.5L * (y2 / (R + x + 1.0L) + (S + Xm1));
        P.Im = std::log1p(AMinus1 + std::sqrt(AMinus1 * (A + 1.0L)));
    } else {
        P.Im = std::log(A + std::sqrt((A - 1.0L) * (A + 1.0L)));
    }
    return P;
}

// The sides at w = |Re z| + i |Im z|.
TArcParts DirectParts(const XCplx& Z) {
    const XReal x = std::fabs(Z.Re), y = std::fabs(Z.Im);
    return ArcParts({x, y, std::hypot(x + 1.0L, y), std::hypot(x - 1.0L, y), x - 1.0L});
}

// The sides at w = 1/(|Re z| + i |Im z|) from z itself: |w +- 1| = |z +- 1|/|z|
// and w - 1 = (x (1 - x) - y^2)/|z|^2, whose products are exact enough.
TArcParts ReciprocalParts(const XCplx& Z) {
    const XReal x = std::fabs(Z.Re), y = std::fabs(Z.Im);
    const XReal N = x * x + y * y, Root = std::sqrt(N);
    return ArcParts(
        {x / N, y / N, std::hypot(x + 1.0L, y) / Root, std::hypot(x - 1.0L, y) / Root, (x * (1.0L - x) - y * y) / N});
}

// The library's branches: the real part of arcsin takes the sign of Re w (+0
// at +-0), the imaginary part is negative only where Im w < 0, so on the cuts
// (|x| > 1, y = +-0) it is positive. For w = 1/z, Im w < 0 where Im z > 0.
XCplx SinOf(const TArcParts& P, bool NegRe, bool NegIm) { return {NegRe ? -P.SinRe : P.SinRe, NegIm ? -P.Im : P.Im}; }

// pi/2 - arcsin w, its real part taken directly so that it keeps its digits
// where it is small.
XCplx CosOf(const TArcParts& P, bool NegRe, bool NegIm) {
    constexpr XReal Pi = 3.14159265358979323846264338327950288L;
    return {NegRe ? Pi - P.CosRe : P.CosRe, NegIm ? P.Im : -P.Im};
}

XCplx ArcSin(const XCplx& Z) { return SinOf(DirectParts(Z), Z.Re < 0.0L, Z.Im < 0.0L); }
XCplx ArcCos(const XCplx& Z) { return CosOf(DirectParts(Z), Z.Re < 0.0L, Z.Im < 0.0L); }
XCplx ArcSinOfInverse(const XCplx& Z) { return SinOf(ReciprocalParts(Z), Z.Re<0.0L, Z.Im> 0.0L); }
XCplx ArcCosOfInverse(const XCplx& Z) { return CosOf(ReciprocalParts(Z), Z.Re<0.0L, Z.Im> 0.0L); }

constexpr double PiHalfHi = 0x1.921fb54442d18p0; // pi/2 rounded
constexpr double PiHi = 0x1.921fb54442d18p1;     // pi rounded
constexpr double Ln2Hi = 0x1.62e42fefa39efp-1;
constexpr double Ln2Lo = 0x1.abc9e3b39803fp-56;
constexpr double HugePart = 0x1p500;       // beyond: the asymptotic forms
constexpr double TinyIm = 0x1p-900;        // |Im z| below (off the axes): ball arithmetic
constexpr double SmallestQuotient = 0x1p-900;
constexpr double AngleBound = 0x1p-69;
constexpr double LnBound = 0x1p-66;
constexpr double LnSeriesCut = 0x1p-26;
constexpr double HugeScale = 0x1p-800;     // |w| scaled into LnOfNorm's range
constexpr double HugeSmallest = 0x1p400;   // the smaller part below: taken as zero
constexpr double HugeLn2Multiple = 801.0;  // 800 ln 2 of the scale and ln 2 of 2A
constexpr double AngleScale = 0x1p-200;    // doubles into ArcTan2Sum's range
constexpr double ReciprocalCancel = 0x1p-24; // |x^2 + y^2 - x| below, of x + x^2 + y^2: ball arithmetic
constexpr double ReciprocalLow = 0x1p-250;   // the larger part of z outside: ball arithmetic
constexpr double ReciprocalHigh = 0x1p250;
constexpr double ReciprocalScale = 0x1p-600; // |z| beyond 2^250 scaled for x/|z|^2
constexpr double SmallestSide = 0x1p-900; // sides, scaled parts below: low parts not normal

// sqrt of a positive double-double: the root of the head and its remainder
// by an FMA over twice the root, 1/(2s) taken as s (0.5/V.Hi), a division
// beside the root rather than after it (2^-51 of the low part more, 2^-103
// of the root).
[[gnu::always_inline]] inline TDd Root(TDd V) {
    const double h = 0.5 / V.Hi;
    const double s = std::sqrt(V.Hi);
    return {s, (std::fma(-s, s, V.Hi) + V.Lo) * (s * h)};
}

// A + B of positive double-doubles: the heads' error-free sum, the low parts
// added to its error (of equal signs: within 2^-104 of the sum).
[[gnu::always_inline]] inline TDd Plus(TDd A, TDd B) {
    const TDd s = TwoSum(A.Hi, B.Hi);
    return FastTwoSum(s.Hi, s.Lo + (A.Lo + B.Lo));
}

// Plus without the final renormalizing sum (see the top).
[[gnu::always_inline]] inline TDd LoosePlus(TDd A, TDd B) {
    const TDd s = TwoSum(A.Hi, B.Hi);
    return {s.Hi, s.Lo + (A.Lo + B.Lo)};
}

// V times a power of two, exact (the general product would renormalize
// what needs no renormalizing).
[[gnu::always_inline]] inline TDd Scaled(TDd V, double PowerOfTwo) { return {V.Hi * PowerOfTwo, V.Lo * PowerOfTwo}; }

// V Y without the final renormalizing sum, as Product (see the top).
[[gnu::always_inline]] inline TDd ProductBy(TDd V, double Y) {
    const TDd c = TwoProd(V.Hi, Y);
    return {c.Hi, std::fma(V.Lo, Y, c.Lo)};
}

// (hi + lo)^2 of an exact pair plus an exact Y2 (see the top).
[[gnu::always_inline]] inline TDd SquarePlus(TDd A, TDd Y2) {
    const TDd s = TwoProd(A.Hi, A.Hi);
    return LoosePlus(TDd{s.Hi, std::fma(2.0 * A.Hi, A.Lo, s.Lo)}, Y2);
}

// N/D of positive double-doubles with one division: the quotient of the
// heads by the reciprocal of D's head, its remainder by an FMA, and that
// times the reciprocal (see the top).
// Normalized: false leaves out the final renormalizing sum (see the top).
template <bool Normalized = true>
[[gnu::always_inline]] inline TDd Quotient(TDd N, TDd D) {
    const double v = 1.0 / D.Hi;
    const double q = N.Hi * v;
    const double r = std::fma(-q, D.Hi, N.Hi) + std::fma(-q, D.Lo, N.Lo);
    if constexpr (Normalized)
        return FastTwoSum(q, r * v);
    return {q, r * v};
}

[[gnu::always_inline]] inline TDd LooseQuotient(TDd N, TDd D) { return Quotient<false>(N, D); }

// What every part is formed from (see the top): Re arcsin w =
// atan2(Num, Den), Re arccos w = atan2(Den, Num), |Im| = ln(1 + T); which
// side is the larger and their quotient, the smaller over the larger, Near
// (for the arctangent's table, formed beside the last root).
struct TSides {
    TDd Num, Den, T;
    bool NumLarger;
    double Near;
};

// The order of the sides U u and W, u = sqrt(V), from V before its root
// (see the top): whether U u is the larger, and the quotient K that u times
// gives the smaller over the larger (W/(U u) = u W/(U V)).
struct TOrder {
    bool ULarger;
    double K;
};

[[gnu::always_inline]] inline TOrder Order(double U, double W, double V) {
    const bool uLarger = (V * U) * U > W * W;
    return {uLarger, (uLarger ? W : U) / (uLarger ? U * V : W)};
}

// Num, Den and their order with u = Root(V), Inside where Num = U u.
[[gnu::always_inline]] inline void SetOrder(TSides& Out, bool Inside, double U, double W, TDd V, TDd u) {
    const TOrder o = Order(U, W, V.Hi);
    Out.NumLarger = o.ULarger == Inside;
    Out.Near = u.Hi * o.K;
}

[[gnu::always_inline]] inline TSides Sides(double x, double y) {
    const TDd p = TwoSum(x, 1.0);
    const bool inside = x <= 1.0;
    const TDd q = inside ? TwoSum(1.0, -x) : TwoSum(x, -1.0);
    const TDd y2 = TwoProd(y, y);
    const TDd R = Root(SquarePlus(p, y2));
    const TDd S = q.Hi == 0.0 ? TDd{y, 0.0} : Root(SquarePlus(q, y2));
    const TDd d1 = LoosePlus(R, p), d2 = LoosePlus(S, q);
    const TDd H = LooseQuotient(LoosePlus(d1, d2), Scaled(Product(d1, d2), 2.0));
    const TDd A = Scaled(Plus(R, S), 0.5);
    const TDd V = Product(H, LoosePlus(A, TDd{inside ? 1.0 : x, 0.0}));
    const TDd u = Root(V);
    TSides out;
    if (inside) {
        out.Num = ProductBy(u, x);
        out.Den = A;
        out.T = Plus(ProductBy(ProductBy(H, y), y), ProductBy(u, y));
        SetOrder(out, true, x, A.Hi, V, u);
    } else {
        out.Num = {x, 0.0};
        out.Den = ProductBy(u, y);
        out.T = Plus(LoosePlus(ProductBy(ProductBy(H, y), y), q), LooseQuotient(A, u));
        SetOrder(out, false, y, x, V, u);
    }
    return out;
}

// The same for w = 1/z, from z itself (see the top); false where
// |x^2 + y^2 - x| is too small for its bound.
[[gnu::always_inline]] inline bool ReciprocalSides(double x, double y, TSides& Out) {
    const TDd xx = TwoProd(x, x), yy = TwoProd(y, y);
    const TDd a = TwoSum(xx.Hi, -x);
    const TDd b = TwoSum(a.Hi, yy.Hi);
    const TDd d = TwoSum(b.Hi, (a.Lo + b.Lo) + (xx.Lo + yy.Lo));
    const TDd n2 = Plus(xx, yy);
    if (__builtin_expect(!(std::fabs(d.Hi) >= ReciprocalCancel * (x + n2.Hi)), 0))
        return false;
    const bool inside = d.Hi > 0.0; // Re w < 1
    const TDd Q = inside ? d : TDd{-d.Hi, -d.Lo};
    const TDd n = Root(n2);
    const TDd p = TwoSum(x, 1.0);
    const TDd q = x <= 1.0 ? TwoSum(1.0, -x) : TwoSum(x, -1.0);
    const TDd R = Root(SquarePlus(p, yy));
    const TDd S = q.Hi == 0.0 ? TDd{y, 0.0} : Root(SquarePlus(q, yy));
    const TDd A = Scaled(Plus(R, S), 0.5);
    const TDd e1 = LoosePlus(Product(n, R), LoosePlus(n2, TDd{x, 0.0})), e2 = LoosePlus(Product(n, S), Q);
    const TDd G = LooseQuotient(LoosePlus(e1, e2), Scaled(Product(e1, e2), 2.0));
    if (inside) {
        const TDd V = Product(Product(n, G), LoosePlus(A, n));
        const TDd u = Root(V);
        Out.Num = ProductBy(u, x);
        Out.Den = Product(n, A);
        Out.T = Quotient(LoosePlus(ProductBy(ProductBy(G, y), y), ProductBy(u, y)), n2);
        SetOrder(Out, true, x, Out.Den.Hi, V, u);
    } else {
        const TDd V = Product(G, LoosePlus(Product(n, A), TDd{x, 0.0}));
        const TDd u = Root(V);
        Out.Num = {x, 0.0};
        Out.Den = ProductBy(u, y);
        Out.T = Plus(LooseQuotient(LoosePlus(ProductBy(ProductBy(G, y), y), Q), n2), LooseQuotient(A, Product(n, u)));
        SetOrder(Out, false, y, x, V, u);
    }
    return true;
}

// atan2(Num, Den) for double-doubles Num, Den > 0, or atan2(Num, -Den)
// where Back (pi/2 added), as a sum, from their order (NumLarger, Near: see
// TSides); false where the quotient is too small.
[[gnu::always_inline]] inline bool Angle(TDd Num, TDd Den, bool NumLarger, double Near, bool Back, TDd& Out) {
    const bool steep = NumLarger;
    const TDd small = steep ? Den : Num;
    const TDd large = steep ? Num : Den;
    if (__builtin_expect(!(small.Hi >= SmallestQuotient * large.Hi) || !(small.Hi >= SmallestSide), 0))
        return false;
    double hi;
    double lo = Detail::ArcTanSum(Detail::ReduceArcTanQuotientNear(small, large, Near), steep != Back, hi);
    if (Back) {
        const TDd h = FastTwoSum(Detail::HalfPiHi, hi);
        hi = h.Hi;
        lo = h.Lo + (Detail::HalfPiLo + lo);
    }
    Out = {hi, lo};
    return true;
}

// ln(1 + T) rounded for T > 0 (see the top); false where neither form
// settles the rounding.
[[gnu::always_inline]] inline bool RoundedLnOnePlus(TDd T, double& Out) {
    if (T.Hi < LnSeriesCut)
        return FinishPart({T.Hi, T.Lo + T.Hi * T.Hi * std::fma(T.Hi, 1.0 / 3, -0.5)}, LnBound, 1.0, Out);
    const TDd w = TwoSum(1.0, T.Hi);
    return LogKernel::RoundedLnTimesOnePlus(w.Hi, (w.Lo + T.Lo) / w.Hi, Out);
}

// arccosh A = ln 2 + ln|w| for |w| > 2^500 (see the top).
[[gnu::always_inline]] inline bool HugeIm(double x, double y, TDd& Out) {
    const double big = std::fmax(x, y), small = std::fmin(x, y);
    TDd n;
    if (!Detail::LnOfNorm(big * HugeScale, small >= HugeSmallest ? small * HugeScale : 0.0, n))
        return false;
    const TDd m = TwoProd(HugeLn2Multiple, Ln2Hi);
    const TDd s = TwoSum(m.Hi, 0.5 * n.Hi);
    Out = {s.Hi, s.Lo + (std::fma(HugeLn2Multiple, Ln2Lo, m.Lo) + 0.5 * n.Lo)};
    return true;
}

// The parts at x + iy (x, y > 0): arcsin's real part (Cos: arccos's, Back
// where Re z < 0) and arccosh A; false for the part left to ball arithmetic.
// ImRounded: the imaginary part already rounded (ImOut), not a sum.
struct TPartSums {
    bool ReOk = false, ImOk = false, ImRounded = false;
    TDd Re, Im;
    double ImOut = 0.0;
    double ReBound = AngleBound, ImBound = LnBound;
    double ReUnscale = 1.0, ImUnscale = 1.0;
};

[[gnu::always_inline]] inline TPartSums PartSums(double x, double y, bool Cos, bool Back) {
    TPartSums out;
    if (__builtin_expect(x > HugePart || y > HugePart, 0)) {
        double hi;
        const double a = x * AngleScale, b = y * AngleScale;
        const double num = Cos ? b : a, den = Cos ? a : b;
        const bool steep = num > den;
        const double small = steep ? den : num, large = steep ? num : den;
        out.ReOk = small >= SmallestQuotient * large;
        if (out.ReOk) {
            const double lo = Detail::ArcTan2Sum(small, large, steep, Back, hi);
            out.Re = {hi, lo};
        }
        out.ImOk = HugeIm(x, y, out.Im);
        return out;
    }
    const TSides s = Sides(x, y);
    out.ReOk = Cos ? Angle(s.Den, s.Num, !s.NumLarger, s.Near, Back, out.Re)
                   : Angle(s.Num, s.Den, s.NumLarger, s.Near, false, out.Re);
    out.ImRounded = true;
    out.ImOk = RoundedLnOnePlus(s.T, out.ImOut);
    return out;
}

// Infinities and NaN: the extended-precision form.
[[gnu::noinline, gnu::cold]] TCplx SpecialArc(double X, double Y, bool Cos) {
    const XCplx z = {X, Y};
    return Rounded(Cos ? ArcCos(z) : ArcSin(z));
}

// On the axes (see the top).
[[gnu::noinline]] TCplx ArcOnAxes(double X, double Y, bool Cos) {
    const double ax = std::fabs(X);
    if (Y == 0.0) {
        if (ax <= 1.0)
            return Cos ? TCplx{Kelrune::ArcCos(X), -0.0} : TCplx{X < 0.0 ? -Kelrune::ArcSin(ax) : Kelrune::ArcSin(ax), 0.0};
        const double im = Kelrune::ArcCosh(ax);
        if (Cos)
            return {X < 0.0 ? PiHi : 0.0, -im};
        return {std::copysign(PiHalfHi, X), im};
    }
    const double im = Kelrune::ArcSinh(Y);
    return Cos ? TCplx{PiHalfHi, -im} : TCplx{0.0, im};
}

// The parts from their sums (magnitudes), ball arithmetic for a part the
// test leaves (its magnitude: a part that underflows keeps its sign), then
// the signs of the library's branches.
[[gnu::always_inline]] inline TCplx SignedParts(const TPartSums& S, TComplexFunction F, double X, double Y, bool NegRe,
                                                bool NegIm) {
    double re, im;
    if (__builtin_expect(!S.ReOk || !FinishPart(S.Re, S.ReBound, S.ReUnscale, re), 0))
        re = std::fabs(SlowPart(F, TComplexPart::Re, X, Y));
    if (S.ImRounded)
        im = S.ImOut;
    if (__builtin_expect(!S.ImOk || (!S.ImRounded && !FinishPart(S.Im, S.ImBound, S.ImUnscale, im)), 0))
        im = std::fabs(SlowPart(F, TComplexPart::Im, X, Y));
    return {NegRe ? -re : re, NegIm ? -im : im};
}

// arcsin (Cos: arccos) of X + iY, each part correctly rounded.
[[gnu::always_inline]] inline TCplx ArcOf(double X, double Y, bool Cos) {
    const double ax = std::fabs(X), ay = std::fabs(Y);
    if (__builtin_expect(!std::isfinite(ax) || !std::isfinite(ay), 0))
        return SpecialArc(X, Y, Cos);
    if (__builtin_expect(X == 0.0 || Y == 0.0, 0))
        return ArcOnAxes(X, Y, Cos);
    const TComplexFunction f = Cos ? TComplexFunction::ArcCos : TComplexFunction::ArcSin;
    const bool negRe = !Cos && X < 0.0, negIm = (Y < 0.0) != Cos;
    if (__builtin_expect(ay < TinyIm, 0))
        return SignedParts(TPartSums{}, f, X, Y, negRe, negIm);
    return SignedParts(PartSums(ax, ay, Cos, Cos && X < 0.0), f, X, Y, negRe, negIm);
}

// The special points of the reciprocal forms: infinities, NaN and zero.
[[gnu::noinline, gnu::cold]] TCplx SpecialArcOfInverse(double X, double Y, bool Cos) {
    const XCplx z = {X, Y};
    return Rounded(Cos ? ArcCosOfInverse(z) : ArcSinOfInverse(z));
}

// The reciprocal forms on the axes (see the top).
[[gnu::noinline]] TCplx ArcOfInverseOnAxes(double X, double Y, bool Cos) {
    const double ax = std::fabs(X);
    if (Y == 0.0) {
        if (ax >= 1.0)
            return Cos ? TCplx{Kelrune::ArcSec(X), -0.0} : TCplx{Kelrune::ArcCsc(X), 0.0};
        const double im = Kelrune::ArcSech(ax);
        if (Cos)
            return {X < 0.0 ? PiHi : 0.0, -im};
        return {std::copysign(PiHalfHi, X), im};
    }
    const double im = Kelrune::ArcCsch(Y);
    return Cos ? TCplx{PiHalfHi, im} : TCplx{0.0, -im};
}

// The sums of the reciprocal forms (see the top): for |z| > 2^250 the
// parts of w = 1/z themselves (arccos: pi/2 for the real part), else from
// ReciprocalSides; parts left to ball arithmetic not Ok.
[[gnu::always_inline]] inline TPartSums InverseSums(double x, double y, bool Cos, bool Back) {
    TPartSums out;
    const double big = x > y ? x : y; // finite: no call to fmax
    if (__builtin_expect(big > ReciprocalHigh, 0)) {
        const double a = x * ReciprocalScale, b = y * ReciprocalScale;
        const TDd n2 = TwoProd(a, a) + TwoProd(b, b);
        // Scaled parts whose quotients' remainders stay normal; else ball
        // arithmetic.
        out.ReOk = Cos || a >= SmallestSide;
        out.ImOk = b >= SmallestSide;
        out.Re = Cos ? TDd{PiHalfHi, 0.0} : Quotient({a, 0.0}, n2);
        out.Im = Quotient({b, 0.0}, n2);
        out.ReUnscale = Cos ? 1.0 : ReciprocalScale;
        out.ImUnscale = ReciprocalScale;
        return out;
    }
    TSides s;
    if (__builtin_expect(y < TinyIm || big < ReciprocalLow || !ReciprocalSides(x, y, s), 0))
        return out;
    out.ReOk = Cos ? Angle(s.Den, s.Num, !s.NumLarger, s.Near, Back, out.Re)
                   : Angle(s.Num, s.Den, s.NumLarger, s.Near, false, out.Re);
    out.ImRounded = true;
    out.ImOk = RoundedLnOnePlus(s.T, out.ImOut);
    return out;
}

// arcsin (Cos: arccos) of 1/(X + iY), each part correctly rounded; Im w < 0
// where Im z > 0.
[[gnu::always_inline]] inline TCplx ArcOfInverse(double X, double Y, bool Cos) {
    const double ax = std::fabs(X), ay = std::fabs(Y);
    if (__builtin_expect(!std::isfinite(ax) || !std::isfinite(ay) || (X == 0.0 && Y == 0.0), 0))
        return SpecialArcOfInverse(X, Y, Cos);
    if (__builtin_expect(X == 0.0 || Y == 0.0, 0))
        return ArcOfInverseOnAxes(X, Y, Cos);
    const TComplexFunction f = Cos ? TComplexFunction::ArcSec : TComplexFunction::ArcCsc;
    return SignedParts(InverseSums(ax, ay, Cos, Cos && X < 0.0), f, X, Y, !Cos && X < 0.0, (Y > 0.0) != Cos);
}
} // namespace

__attribute__((target_clones("fma", "default"))) TCplx ArcSin(const TCplx& Z) { return ArcOf(Z.Re, Z.Im, false); }

__attribute__((target_clones("fma", "default"))) TCplx ArcCos(const TCplx& Z) { return ArcOf(Z.Re, Z.Im, true); }

// arcsinh z = -i arcsin(iz).
__attribute__((target_clones("fma", "default"))) TCplx ArcSinh(const TCplx& Z) {
    const TCplx w = ArcOf(-Z.Im, Z.Re, false);
    return {w.Im, -w.Re};
}

// arccosh z = i arccos z.
__attribute__((target_clones("fma", "default"))) TCplx ArcCosh(const TCplx& Z) {
    const TCplx w = ArcOf(Z.Re, Z.Im, true);
    return {-w.Im, w.Re};
}

// The reciprocal forms take 1/z inside the inverse sine and cosine, from z
// itself (see ReciprocalSides).
__attribute__((target_clones("fma", "default"))) TCplx ArcSec(const TCplx& Z) { return ArcOfInverse(Z.Re, Z.Im, true); }

__attribute__((target_clones("fma", "default"))) TCplx ArcCsc(const TCplx& Z) { return ArcOfInverse(Z.Re, Z.Im, false); }

// arcsech z = i arcsec z.
__attribute__((target_clones("fma", "default"))) TCplx ArcSech(const TCplx& Z) {
    const TCplx w = ArcOfInverse(Z.Re, Z.Im, true);
    return {-w.Im, w.Re};
}

// arccsch z = -i arccsc(-iz): i/z = 1/(y - i x).
__attribute__((target_clones("fma", "default"))) TCplx ArcCsch(const TCplx& Z) {
    const TCplx w = ArcOfInverse(Z.Im, -Z.Re, false);
    return {w.Im, -w.Re};
}

} // namespace Rodu387
} // namespace Kelrune
