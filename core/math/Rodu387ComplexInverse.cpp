#include <cmath>
#include <cstdint>

#include "kelrune/core/math/Rodu387Complex.h"
#include "kelrune/core/math/Rodu387ExtCplx.h"
#include "kelrune/core/math/detail/ComplexParts.h"
#include "kelrune/core/math/detail/LogKernel.h"
#include "kelrune/core/math/detail/Rodu387AtanCore.h"
#include "kelrune/native/mathext/detail/ComplexBall.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"

// The inverse trigonometric and hyperbolic functions of a complex argument.
//
// ArcTan, ArcCot, ArcTanh and ArcCoth are correctly rounded in each part, as
// CAbs, Exp and the others of Rodu387Complex.cpp: a double-double sum with a
// proved relative bound, the rounding test of ComplexParts.h, and ball
// arithmetic for the rare part it leaves. arctanh z = -i arctan(iz) and
// arccoth z = -i arccot(-iz) take the same parts with the arguments turned.
//
// Re arctan z = atan2(2x, 1 - |z|^2)/2 (arccot z = arctan(1/z): of
// |z|^2 - 1, the same angle's parts times |z|^2 > 0), for |x|, |y| <= 2^509
// (every square and sum finite). x^2 = ph + pl and y^2 = qh + ql exactly
// (FMA); 1 - ph and that minus qh are error-free sums; the four small
// terms (their errors, pl, ql, each at most 2^-53 M, M = max(1, |z|^2)) are
// summed with three roundings, and a last error-free sum gives d = dh + dl
// within delta = 2^-103.4 M of 1 - |z|^2. The angle theta = atan2(a, b)
// moves with b by |a| delta / rho^2 = |sin theta| delta / rho, rho =
// |(a, b)| = |z - i| |z + i|: relative to theta (|theta| >= |sin theta|) at
// most delta / rho <= delta / max(|2x|, |dh|) (up to 2^-52 of it). That is
// small except next to +-i, where rho vanishes; where it would exceed
// 2^-70 (M over the larger of |2x| and |dh| above 2^30) the part goes to
// ball arithmetic rather than a wide bound. That ratio is taken as
// M 2^-e with 2^e <= max(|2x|, |dh|) < 2^(e+1) (a power of two from the
// exponent's bits, not a division): at most twice the ratio, so the bound
// below still holds and a little more goes to ball arithmetic. The angle
// itself: the smaller of |2x| and |d| over the larger by the arctangent's
// reduction (Rodu387AtanCore.h, quotient form: within 2^-69.8 of the
// result, 2^-103 more for the quotient; its short form gives the same
// values, the larger being above 2^-30 by the cut before), as atan t or pi/2 - atan t, plus pi/2 where the angle passes
// pi/2: every term non-negative, so the relative bound holds for the sum.
// There pi/2 (to 2^-107) and the table's entry are summed first, exactly
// (an error-free fast sum, while the reduction's quotient is still being
// divided), then t joins the head by a second one (the head is above pi/2,
// |t| <= 2^-9); the low parts (each at most 2^-52, partial sums below
// 2^-50.6) and the reduction's low part are added with four roundings,
// below 2^-101.9 in all against an angle above pi/2: 2^-102.5 of it, far
// inside the margin between 2^-69.7 and the test's 2^-69. Quotients
// below 2^-900 (whose low parts would not be normal) go to ball arithmetic.
// In all 2^-69.7 + delta/rho; the test takes 2^-69 + 2^-100 M 2^-e.
//
// Im arctan z = ln(N/D)/4 with N = |z + i|^2 = x^2 + (1 + |y|)^2 and
// D = |z - i|^2 = x^2 + (1 - |y|)^2, taken for |y| (the part is odd in y),
// so that N > D and nothing cancels: 1 +- |y| exact by error-free sums, each
// square hi^2 + 2 hi lo (an FMA; lo^2 < 2^-106 of it left out), the sums
// of positives rounded in their low parts only: N and D within 2^-103 of
// themselves, then normalized by a fast error-free sum (each low part at
// most 2^-53 of its high part). D below 2^-800 (z within 2^-400 of i) goes
// to ball arithmetic, as the bound would no longer be relative. Both
// quotients below are taken with v = 1/Dh rounded: a product with v is
// within 2^-52 (1 + 2^-53) of the quotient. u = 4|y|/D = uh + ul (the
// remainder by an FMA times v, within 2^-102.5 of u):
// - u < 2^-26: ln(1 + u) = u - u^2/2 + u^3/3, u^4/4 < 2^-80 u left out, the
//   terms beyond u taken of uh (2^-27 u) and rounded by 2^-80 u each: within
//   2^-78 of the result; the test takes 2^-66. Results below 2^-960 (|z|
//   beyond about 2^480 with a small y), or not normal, go to ball
//   arithmetic.
// - u >= 2^-26 (the result at least 2^-26.01): ln(N/D) = ln qh - ln(1 -
//   rho/N), qh = Nh v, rho = N - qh D from the remainder of the division
//   and the low parts (two FMAs and a sum). qh D/N is within 2^-52 + 2^-53
//   + 2^-53 (the quotient and the two low parts) of 1, so |rho/N| and
//   w = rho/Nh stay below 2^-50.9. w stands for -ln(1 - rho/N) within the
//   roundings of rho (2^-105, 2^-105 and 2^-103.9 of N), of the division
//   and of dividing by Nh rather than N (2^-52 |w| < 2^-102.9), and
//   (rho/N)^2/2 < 2^-102.8; with the 2^-102 of N and D that is below
//   2^-100.6 absolute. RoundedLnTimesOnePlus (LogKernel.h, its bound proved
//   in Rodu387ArcHyperbolic.cpp) rounds ln(qh (1 + w)) for qh > 1,
//   |w| <= 2^-50.5 and callers' errors below 2^-100.4 absolute against
//   results above 2^-26.5: the logarithm's plain double form, its
//   double-double form where that does not settle the rounding, else ball
//   arithmetic. A quarter of the rounded logarithm (at least 2^-26) is
//   exact. (qh is below 2^803: |z + i| <= |z - i| + 2 with |z - i| >= 2^-400.)
//
// On the axes one part is exact: a signed zero (Im where y = 0, Re where
// x = 0 inside the unit disc; arccot outside it) or +-pi/2 (Re where x = 0
// on the cuts; arccot inside the disc), with the sign of x as the
// extended-precision form gives them; the other part takes the forms above.
// Infinities, NaN and the poles +-i keep the extended-precision form.

namespace Kelrune {
inline namespace Rodu387 {

namespace {
using Detail::FinishPart;
using Detail::SlowPart;
using Native::Detail::FastTwoSum;
using Native::Detail::TComplexFunction;
using Native::Detail::TComplexPart;
using Native::Detail::TDd;
using Native::Detail::TwoProd;
using Native::Detail::TwoSum;
using Ext::Rounded;
using Ext::Widen;
using XReal = Ext::Real;
using XCplx = Ext::Cplx;

// Im arctan z = ln(N/D)/4 with N = x^2 + (1 + y)^2 = |z + i|^2 and
// D = x^2 + (1 - y)^2 = |z - i|^2, each a sum of squares of exact differences
// (x and y are doubles, exact in extended precision). Where the quotient is
// near 1 the logarithm is taken as ln(1 + 4y/D), whose argument has no
// cancellation either; near +-i N or D is small but still exact.
XReal ArcTanIm(XReal x, XReal y) {
    const XReal N = x * x + (1.0L + y) * (1.0L + y);
    const XReal D = x * x + (1.0L - y) * (1.0L - y);
    const XReal Q = N / D;
    if (Q > 0.5L && Q < 2.0L)
        return 0.25L * std::log1p(4.0L * y / D);
    return 0.25L * (std::log(N) - std::log(D));
}

// (1 - y)(1 + y) - x^2 = 1 - |z|^2 with the differences exact.
XReal OneMinusNorm(XReal x, XReal y) { return (1.0L - y) * (1.0L + y) - x * x; }

// arctan z beyond extended range: +-pi/2 with a zero of the sign of y.
XCplx ArcTanAtInfinity(const XCplx& Z) {
    constexpr XReal HalfPi = 1.57079632679489661923132169163975144L;
    return {std::copysign(HalfPi, Z.Re), std::copysign(0.0L, Z.Im)};
}

// (atan2(2x, 1 - |z|^2) / 2, Im as ArcTanIm). The arguments are doubles (or
// their products with +-i), so every difference above is exact.
XCplx ArcTan(const XCplx& Z) {
    if (std::isinf(Z.Re) || std::isinf(Z.Im))
        return ArcTanAtInfinity(Z);
    return {0.5L * std::atan2(2.0L * Z.Re, OneMinusNorm(Z.Re, Z.Im)), ArcTanIm(Z.Re, Z.Im)};
}

// arccot z = arctan(1/z) from z itself: with w = 1/z, |w +- i|^2 =
// |z -+ i|^2 / |z|^2, so Im arccot z = -Im arctan z, and Re is half the angle
// of (2x, |z|^2 - 1) (both parts of arctan w's angle times |z|^2 > 0).
// Rounding 1/z first would cost the digits that matter near +-i.
XCplx ArcCot(const XCplx& Z) {
    if (std::isinf(Z.Re) || std::isinf(Z.Im))
        return {std::copysign(0.0L, Z.Re), -std::copysign(0.0L, Z.Im)};
    return {0.5L * std::atan2(2.0L * Z.Re, -OneMinusNorm(Z.Re, Z.Im)), -ArcTanIm(Z.Re, Z.Im)};
}


constexpr double PiHalfHi = 0x1.921fb54442d18p0; // pi/2 rounded
constexpr double PiHalfLo = 0x1.1a62633145c07p-54;
constexpr double ArcTanLimit = 0x1p509; // squares and their sums stay finite
constexpr double AngleBound = 0x1p-69;
constexpr double CircleBound = 0x1p-100;     // of M / max(|2x|, |dh|)
constexpr double CircleRatioLimit = 0x1p30;  // beyond, next to +-i: ball arithmetic
constexpr double SmallestQuotient = 0x1p-900;
constexpr double SeriesBound = 0x1p-66;
constexpr double LnSeriesCut = 0x1p-26;
constexpr double SmallestDistance = 0x1p-800; // |z - i|^2 below: ball arithmetic

// 2^-e >= 1/V for V in [2^e, 2^(e+1)), V positive and below 2^1023: the
// bound's spread without a division. Below normal it is 2^1023, which sends
// the part to ball arithmetic as the spread would.
[[gnu::always_inline]] inline double PowerOfTwoAboveInverse(double V) {
    return __builtin_bit_cast(double, (2046u - (__builtin_bit_cast(uint64_t, V) >> 52)) << 52);
}

// The reduced angle summed as atan y or pi/2 - atan y (Steep), plus pi/2
// where Back: the table's entry (plus pi/2, an error-free sum taken while
// the reduction's quotient is still being divided) and +-t by one
// error-free fast sum, the rest in the low part (see the top).
[[gnu::always_inline]] inline TDd AngleSum(const Detail::TArcTanReduced& R, bool Steep, bool Back) {
    const bool inverted = Steep != Back;
    const double eh = inverted ? R.Entry->Bh : R.Entry->Ah;
    const double el = inverted ? R.Entry->Bl : R.Entry->Al;
    const double sign = inverted ? -1.0 : 1.0;
    const TDd base = Back ? FastTwoSum(PiHalfHi, eh) : TDd{eh, 0.0};
    const TDd h = FastTwoSum(base.Hi, sign * R.Th);
    return {h.Hi, ((el + (base.Lo + (Back ? PiHalfLo : 0.0))) + h.Lo) + sign * R.Low};
}

// 2 Re arctan z (Cot: 2 Re arccot z) for x != 0, and the bound of its test
// (see the top); false where the part is left to ball arithmetic.
[[gnu::always_inline]] inline bool DoubledAngle(double X, double Y, bool Cot, TDd& Out, double& Bound) {
    const TDd p = TwoProd(X, X), q = TwoProd(Y, Y);
    const TDd a = TwoSum(1.0, -p.Hi);
    const TDd b = TwoSum(a.Hi, -q.Hi);
    TDd d = TwoSum(b.Hi, (a.Lo + b.Lo) - (p.Lo + q.Lo));
    if (Cot)
        d = {-d.Hi, -d.Lo};
    const double m = std::fabs(2.0 * X), n = std::fabs(d.Hi);
    // Plain comparisons: every operand is finite (a call to fmax is not).
    const double norm = p.Hi + q.Hi;
    const double spread = (norm > 1.0 ? norm : 1.0) * PowerOfTwoAboveInverse(m > n ? m : n);
    const TDd absD = d.Hi < 0.0 ? TDd{-d.Hi, -d.Lo} : d;
    // |2x| above |d|: the angle is pi/2 - atan(|d|/|2x|).
    const bool steep = m > n;
    const TDd small = steep ? absD : TDd{m, 0.0};
    const TDd large = steep ? TDd{m, 0.0} : absD;
    if (__builtin_expect(!(spread <= CircleRatioLimit) || !(small.Hi >= SmallestQuotient * large.Hi), 0))
        return false;
    // Beyond pi/2 where d < 0: pi/2 + the angle of (|d|, |2x|).
    const TDd angle = AngleSum(Detail::ReduceArcTanQuotientShort(small, large), steep, d.Hi < 0.0);
    const double half = X < 0.0 ? -0.5 : 0.5;
    Out = {half * angle.Hi, half * angle.Lo};
    Bound = std::fma(CircleBound, spread, AngleBound);
    return true;
}

// (hi + lo)^2 of an exact pair as a sum (see the top).
[[gnu::always_inline]] inline TDd SquareOfPair(TDd A) {
    const TDd s = TwoProd(A.Hi, A.Hi);
    return {s.Hi, std::fma(2.0 * A.Hi, A.Lo, s.Lo)};
}

// x^2 + (1 + S)^2 for S = +-|y|, normalized: the low part within half an
// ulp of the high part keeps the quotient's correction small (see the top).
[[gnu::always_inline]] inline TDd SquaredDistance(TDd XSquared, double S) {
    const TDd r = SquareOfPair(TwoSum(1.0, S));
    const TDd t = TwoSum(XSquared.Hi, r.Hi);
    return FastTwoSum(t.Hi, t.Lo + (XSquared.Lo + r.Lo));
}

// |Im arctan z| = ln(N/D)/4 for y != 0, rounded into Out (see the top);
// false where the part is left to ball arithmetic.
[[gnu::always_inline]] inline bool QuarterLnRatio(double X, double Ay, double& Out) {
    const TDd p = TwoProd(X, X);
    const TDd d = SquaredDistance(p, -Ay);
    if (__builtin_expect(!(d.Hi >= SmallestDistance), 0))
        return false;
    // One reciprocal serves both quotients: faithful, so that their
    // remainders by an FMA stay exact.
    const double inverse = 1.0 / d.Hi;
    const double fourY = 4.0 * Ay;
    const double uh = fourY * inverse;
    if (uh < LnSeriesCut) {
        const double ul = (std::fma(-uh, d.Hi, fourY) - uh * d.Lo) * inverse;
        return FinishPart({0.25 * uh, 0.25 * (ul + uh * uh * std::fma(uh, 1.0 / 3, -0.5))}, SeriesBound, 1.0, Out);
    }
    const TDd n = SquaredDistance(p, Ay);
    const double qh = n.Hi * inverse;
    const double rho = std::fma(-qh, d.Hi, n.Hi) + std::fma(-qh, d.Lo, n.Lo);
    // ln(N/D) rounded is at least 2^-26, so a quarter of it is exact.
    if (!LogKernel::RoundedLnTimesOnePlus(qh, rho / n.Hi, Out))
        return false;
    Out *= 0.25;
    return true;
}

// Re arctan z (arccot z) where x = 0: a signed zero or +-pi/2 (see the top).
[[gnu::always_inline]] inline double AngleOnAxis(double X, double Ay, bool Cot) {
    return (Ay < 1.0) != Cot ? X : std::copysign(PiHalfHi, X);
}

// Im where y = 0: a zero of the sign of y (arccot: the other sign).
[[gnu::always_inline]] inline double ZeroIm(double Y, bool Cot) { return Cot ? -Y : Y; }

// Infinities, NaN and the poles (the extended-precision form), parts beyond
// 2^509 (ball arithmetic).
[[gnu::noinline, gnu::cold]] TCplx SlowArcTan(double X, double Y, bool Cot) {
    if (!std::isfinite(X) || !std::isfinite(Y) || (X == 0.0 && std::fabs(Y) == 1.0)) {
        const XCplx z = {X, Y};
        return Rounded(Cot ? ArcCot(z) : ArcTan(z));
    }
    const TComplexFunction f = Cot ? TComplexFunction::ArcCot : TComplexFunction::ArcTan;
    return {X == 0.0 ? AngleOnAxis(X, std::fabs(Y), Cot) : SlowPart(f, TComplexPart::Re, X, Y),
            Y == 0.0 ? ZeroIm(Y, Cot) : SlowPart(f, TComplexPart::Im, X, Y)};
}

// arctan (Cot: arccot) of X + iY, each part correctly rounded.
[[gnu::always_inline]] inline TCplx ArcTanParts(double X, double Y, bool Cot) {
    const double ax = std::fabs(X), ay = std::fabs(Y);
    if (__builtin_expect(!(ax <= ArcTanLimit && ay <= ArcTanLimit) || (X == 0.0 && ay == 1.0), 0))
        return SlowArcTan(X, Y, Cot);
    const TComplexFunction f = Cot ? TComplexFunction::ArcCot : TComplexFunction::ArcTan;
    TDd v;
    double bound, re, im;
    if (__builtin_expect(X == 0.0, 0))
        re = AngleOnAxis(X, ay, Cot);
    else if (__builtin_expect(!DoubledAngle(X, Y, Cot, v, bound) || !FinishPart(v, bound, 1.0, re), 0))
        re = SlowPart(f, TComplexPart::Re, X, Y);
    if (__builtin_expect(Y == 0.0, 0))
        im = ZeroIm(Y, Cot);
    else if (__builtin_expect(QuarterLnRatio(X, ay, im), 1))
        im = (Y < 0.0) != Cot ? -im : im;
    else
        im = SlowPart(f, TComplexPart::Im, X, Y);
    return {re, im};
}
} // namespace

__attribute__((target_clones("fma", "default"))) TCplx ArcTan(const TCplx& Z) {
    return ArcTanParts(Z.Re, Z.Im, false);
}
// arctanh z = -i arctan(iz).
__attribute__((target_clones("fma", "default"))) TCplx ArcTanh(const TCplx& Z) {
    const TCplx w = ArcTanParts(-Z.Im, Z.Re, false);
    return {w.Im, -w.Re};
}

__attribute__((target_clones("fma", "default"))) TCplx ArcCot(const TCplx& Z) {
    return ArcTanParts(Z.Re, Z.Im, true);
}
// arccoth z = -i arctan(i/z) = -i arccot(-i z).
__attribute__((target_clones("fma", "default"))) TCplx ArcCoth(const TCplx& Z) {
    const TCplx w = ArcTanParts(Z.Im, -Z.Re, true);
    return {w.Im, -w.Re};
}

} // namespace Rodu387
} // namespace Kelrune
