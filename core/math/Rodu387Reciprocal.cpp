#include "kelrune/core/math/Rodu387Real.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <emmintrin.h>
#include <limits>

#include "kelrune/core/math/detail/HyperbolicPieces.h"
#include "kelrune/core/math/detail/LogKernel.h"
#include "kelrune/core/math/detail/RoundedSums.h"
#include "kelrune/core/math/detail/Rodu387AsinCore.h"
#include "kelrune/core/math/detail/Rodu387AtanCore.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/native/mathext/detail/ReciprocalBall.h"

// The reciprocal hyperbolic functions, the inverses of the reciprocal
// functions and the logarithm to a given base, correctly rounded from the
// double-double sums of the other scalar kernels (sec, csc and cot are in
// Rodu387Trig.cpp).
//
// sech, csch and coth of a = |x| from sinh a and cosh a as double-doubles
// (HyperbolicPieces.h: cosh within 2^-66.3 of itself, sinh within an
// absolute bound returned with it; sech takes cosh alone, the sum Cosh
// forms, within the same 2^-66.3 and with no sinh to wait for), normalized
// (exactly), turned over by
// ReciprocalSum (2^-102) or divided with the exact remainder of the quotient
// (2^-103). A relative error d of cosh or sinh is one of its reciprocal, and
// the quotient's is the sum of both:
// - sech: 2^-66.3 + 2^-102 and the test's own sum lo +- bound (2^-68): the
//   test takes 2^-66.3 c q^2 (1 + 2^-40) + 2^-67 q for the result's head q
//   and cosh's head c, about 2^-65.7 q (a margin of 1.6x).
//   Sech itself (Rodu387Hyperbolic.cpp) takes these very steps inline up to
//   a = 256 (no call to the sum, no pair handed over through memory), so the
//   two settle the same arguments.
// - csch: the sinh bound e per argument, e/sinh(a) of the result, 2^-102 and
//   the test's sum 2^-68: the test takes e q^2 (1 + 2^-40) + 2^-67 q.
// - coth: e/sinh(a) + 2^-66.3 + 2^-103 + 2^-68 relative: the test takes
//   e/sinh(a) (1 + 2^-40) + 2^-65.5.
// Beyond a = 600 the low part of 1/cosh or 1/sinh would fall below normal:
// there the sum and its bound are scaled by 2^-600 before and the rounded
// result by 2^-600 after (exact: it stays normal up to a = 708).
// Below a = 2^-200 csch x and coth x round as 1/x does: 1/x - x/6 and
// 1/x + x/3 differ from 1/x by 2^-400 of it, and 1/x, when it is not a double,
// lies at least 2^-108 of itself away from the midpoints between doubles
// (m x is a multiple of 2^-107 other than 1 for a midpoint m). Beyond
// a = 708 the sums stop: coth rounds to +-1 from 19.1 on (coth a - 1 <
// 2 e^-2a < 2^-54), sech and csch to zero from 746 on (2 e^-a < 2^-1075),
// and between 708 and 746 (results below normal) ball arithmetic rounds them.
//
// asec and acsc through the arctangent (Rodu387AtanCore.h, within 2^-69.8 of
// its result) of s = sqrt(a^2 - 1), a = |x| > 1:
//   asec a = atan s = pi/2 - atan(1/s),  acsc a = pi/2 - atan s = atan(1/s),
//   asec(-a) = pi/2 + acsc a,  acsc(-a) = -acsc a,
// with atan of s for s <= 1 and of the quotient 1/s (never formed) beyond.
// a^2 - 1 is exact up to a = sqrt 2 (the product by an FMA, its head minus 1
// by Sterbenz's lemma) and within 2^-104 of itself beyond (one rounding of
// the low parts, below 2^-52 of it, where a^2 - 1 >= a^2/2); the root
// sh + (residual)/(2 sh) from the exact FMA residual adds 2^-104: s within
// 2^-103 of itself, and the arctangents' relative sensitivity to s is at most
// 1. Adding pi/2 (to 2^-107) is a fast error-free sum of the heads with the
// low parts rounded twice, below 2^-104 of a result of at least pi/2, and
// the terms have one sign. Together below 2^-69.7; the test takes 2^-67
// as the arctangent does.
// Tried first for 1 < a < 8: asec x = acos t and acsc x = asin t for
// t = 1/x = th + tl (th rounded, tl = (1 - th x) th from the exact FMA
// remainder, within 2^-104 of t), through the arcsine's fast form
// (Rodu387AsinCore.h, its bounds proved in Rodu387Asin.cpp) of the pair:
// - |th| <= 1/2: u = th^2 - c in one rounding, the fast form of th itself
//   (2^-60.97 |th| for asin, 2^-61.97 absolute for acos), and tl joins the
//   low part as tl D (an FMA onto the exact low part of th g0h: 2^-105
//   |th|), D = g0h + g1h (u + 2 th^2) for the derivative 1/sqrt(1 - v) =
//   G(v) + 2 v G'(v), v = th^2 = c + u. With G(c + u) = G(c) + G'(c) u +
//   ... and G'(v) = G'(c) + ..., |D - 1/sqrt(1 - v)| <= (u^2/2 + 2 v |u|)
//   max |G''| plus g0h's and g1h's distances from G(c) and G'(c) and three
//   roundings (all below 2^-50): below 2^-10.7 (|u| <= 2^-8, v <= 0.254,
//   |G''| <= 0.26 there). With |tl| <= 2^-53 |th| and tl^2 left out (2^-104
//   of th): 2^-63.7 |th| more, in all 2^-60.77 |th| and 2^-61.77.
// - 1/2 < |th| <= sqrt(3)/2: asin t = t G(t^2) with u = th^2 + 2 th tl - c,
//   one rounding more than the fast form takes (at most 2^-63 on the second
//   table, times max |G'| = 0.529 on its range), tl^2 left out (2^-104 of
//   t^2), and tl (g0h + t) joining the low part (roundings below 2^-105 of
//   the result): the fast form's 2^-61.34 |t| and 2^-61.55 become 2^-61.12
//   |t| and 2^-61.33.
//   The tests take the arcsine's own bounds (2^-60 |t|, 2^-61 and
//   0x1.8p-61: margins of 1.7x, 1.7x, 2.2x and 1.9x).
// - |th| > sqrt(3)/2 (a < 2/sqrt 3): the half-angle form of v = (1 - |t|)/2
//   = (a - 1)/(2a), a - 1 exact, vh = (a - 1) |th|/2 and vl its remainder
//   (an FMA) over 2a: v within 2^-102 of itself. u = (vh - c) + vl rounds
//   once (2^-61 times max |G'| = 0.178 on v <= 0.071), z = zh + zl with zl
//   from the residual of vh + vl: 2^-59.96 zh becomes 2^-59.74 zh; the test
//   takes 2^-59 zh as the arcsine does.
// From a = 8 on (|th| <= 1/8 exactly: 1/a rounds to at most 1/8) up to
// 2^26, no table: asin t = t (1 + v F(v)), v = t^2, F(v) = (asin(sqrt v)/
// sqrt v - 1)/v = 1/6 + 3v/40 + ..., as th + lo, lo = (th u) p + tl (1 +
// u/2) in one FMA, u = th^2 rounded (2^-52 <= u <= 2^-6), p = c1 + c2 u +
// ... + c7 u^6 as (p01 + u^2 p23) + u^4 (p45 + u^2 c7) (p01 = c1 + c2 u
// ...; arcsecant_polynomial.py in tests/math/data: |p~ - F| < 2^-56.46 for
// the rounded coefficients on [0, 2^-6], c1's own rounding the most of it).
// With F <= 0.16785 and F + v F' <= 0.1691 there, in units of 2^-53 u |th|:
// - u's rounding (2^-53 u) moves v F(v) by 0.1691;
// - the fit: 0.091;
// - the roundings of p01, of p01 + u^2 p23 and of p (2^-53 of at most
//   0.16785 each; the others scaled by u^2 <= 2^-12) and of th u: 4.02
//   2^-53 of th u p: 0.675;
// - lo's rounding (|lo| <= 0.16785 u |th| + 1.01 |tl|): 0.168, + 2^-106 |th|;
// - the slope 1 + u/2 for 1/sqrt(1 - v) (3/8 v^2 <= 3/8 2^-6 v of tl):
//   0.006; tl (1 + u/2) as the exact remainder 1 - th x times th (1 + u/2)
//   rounded (th x = 1 - r, |r| <= 2^-53, for 1/x; the FMA's rounding and
//   the product's): 3.01 2^-53 of tl (1 + u/2), below 2^-104.4 |th|, and
//   tl^2's term 2^-106.9 |th|.
// Together below 1.11 2^-53 u |th| + 2^-103.8 |th|. Settled's own roundings
// of lo +- bound add 2^-53 (|lo| + bound): 0.17 more and 2^-105 |th|. The
// test takes (2^-52 u + 2^-100) |th|: margins of 1.56x and 9.8x. Every term
// but the last scales with u, so that the test narrows as |x| grows.
// asec = pi/2 + asin(-1/x) adds pi/2 as above (FastTwoSum exact for |th| <=
// 1/8, HalfPiLo to 2^-107, the early sum's two roundings below 2^-106 each,
// lo's rounding 2^-53 (2^-52.5 + 0.021 u)): as absolute errors, with |th| <=
// 1/8, below (0.94/8 + 0.021) 2^-53 u + 2^-104, and the test's roundings as
// much again: below 0.16 2^-53 u + 2^-103.3; the test takes 2^-55 u +
// 2^-100 (margins of 1.56x and 9.8x).
// Where the test fails the arctangent of s below decides.
//
// Beyond a = 2^26, acsc a = y + y^3/6 + 3y^5/40 ... with y = 1/a = yh + yl
// (the exact remainder over a: 2^-106 of y); y^3/6 < 2^-54.5 y is taken of
// yh and rounded (2^-105 y), 3y^5/40 < 2^-107 y is left out: below 2^-104 of
// the result, tested with 2^-100; asec is pi/2 minus or plus that sum. From
// 2^600 on acsc x rounds as 1/x does (as for csch) and asec x to the double
// nearest pi/2 (0.28 ulp below pi/2, further than 2^-600 from a midpoint).
//
// asech x = ln((1 + sqrt(1 - x^2))/x) and acsch x = ln((1 + sqrt(1 + a^2))/a)
// through the logarithm's double-double sum (LogKernel.h, within 2^-67.2 of
// |ln|) of u = n/x, n = 1 + sqrt(1 -+ x^2) as a double-double, taken as
// uh (1 + W): uh = n.Hi/x and W = (n - uh x)/n.Hi from the exact remainder
// (|W| < 2^-51). 1 -+ x^2 is formed as a^2 - 1 above (to 2^-104), its root
// and 1 + root to 2^-103 of u, W to 2^-104, and ln(1 + W) = W leaves out
// 2^-103: below 2^-101 absolute, against a result of at least
// asech(1 - 2^-53) > 2^-26.5, or acsch(2^26) > 2^-26.1: 2^-74.5 relative.
// W joins the kernel's early low part: 2^-69.3 more (as for ArcCosh). In all
// below 2^-66.8; the test takes 2^-66. asech x first tries the logarithm's
// plain double form of the same uh (1 + W), as ArcCosh does (LogKernel.h's
// RoundedLnTimesOnePlus; its bound is proved in Rodu387ArcHyperbolic.cpp for
// errors in u below 2^-100.4 absolute and results above 2^-27: here 2^-101
// and 2^-26.5).
// Below x = 2^-1000 (where u would overflow) asech x = ln(2/x) - x^2/4 ... and
// acsch x = ln(2/x) + x^2/4 ... round as ln(2/x) = -ln(x/2) does: the
// kernel's sum with its exponent lowered by one (exact: e ln2 stays a
// multiple of 2^-42 below 2^10), negated; x^2/4 is far below 2^-1000.
// Beyond a = 2^26, acsch a = y - y^3/6 + ... as acsc above.
//
// log_b x = ln x / ln b, first from the logarithm's plain double form of both
// (LogKernel.h, proved in Rodu387Log.cpp: N = Nh + Nl within eN = 2^-52.1
// r^2 + 2^-84 |ln x| of ln x, D likewise for ln b), normalized (exactly:
// N = nh + nl, D = dh + dl, |nl| and |dl| at most half an ulp) and divided
// through one reciprocal, inv = 1/dh rounded: q = nh inv (within 2^-51.9 of
// nh/dh), rho = nh - q dh (below 2^-51.9 |nh|) by an FMA, rounded by
// 2^-105 |nh| (it may not be exact, q not being nh/dh rounded),
// nl - q dl by another (2^-104 |nh|), their sum (below 2^-50.9 |nh|, rounded
// by 2^-104 |nh|) times inv for the division by D: dl left out (2^-53 of
// it, 2^-104 |q|), inv's rounding and the product's (2^-104 |q| each). In
// all q + lo is within 2^-101.5 of N/D (|nh|/|dh| within 2^-51 of |q|).
// N/D - Q = (eN' - Q eD')/D for Q = ln x / ln b
// and the signed errors eN', eD': at most (eN + |Q| eD)/|D|, where (rx
// and rb the r of x and of b) eN + |Q| eD = 2^-52.1 (rx^2 + |Q| rb^2) + 2^-84 (|ln x| + |Q| |ln b|) and
// |Q| |ln b| = |ln x|: the terms of the logarithms themselves join into
// 2^-83 |ln x|, over |D| (within 2^-59 of |ln b|) below 2^-82.9 |Q|, which
// the test's 2^-67 |q| takes with the quotient's 2^-101.5 and the rounding
// of lo +- bound (2^-104 |q|). The terms of r^2 join in one FMA: the test
// takes 2^-52 (rx2 + |q| rb2) |inv| (r2 = r^2 rounded, |q| for |Q| and
// |inv| for 1/|D|, both within 2^-50 of themselves; 2^-52 against 2^-52.1
// covers those and the bound's three roundings) plus 2^-67 |q|. Where it
// fails, the two sums of the logarithm's kernel
// (2^-67.2 each), normalized, and their quotient (2^-103): below 2^-66.1;
// the test takes 2^-65. ln x / ln b is never halfway between two doubles (see
// ReciprocalBall.cpp), so ball arithmetic ends where the test fails, also on
// exact results such as log_3 81.
//
// Built for processors with and without FMA as the exponentials are.
namespace Kelrune {
inline namespace Rodu387 {
namespace {

using Detail::ArcSinMidTable;
using Detail::ArcSinTable;
using Detail::FastArcSinOverArgument;
using Detail::FastEntry;
using Detail::FastShifter;
using Detail::FastSum;
using Detail::MidEnd;
using Detail::MidShifter;
using Detail::Settled;
using Detail::TArcSinEntry;
using Detail::TFastParts;
using Native::Detail::FastTwoSum;
using Native::Detail::LogarithmToBaseBall;
using Native::Detail::ReciprocalBall;
using Native::Detail::TDd;
using Native::Detail::TReciprocal;
using Native::Detail::TwoProd;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double TinyReciprocal = 0x1p-200; // below it csch x and coth x round as 1/x
constexpr double FarRange = 600.0;          // sech and csch scaled beyond
constexpr double CothSaturation = 19.1;     // coth rounds to +-1 from here on
constexpr double Underflow = 746.0;         // sech and csch round to 0 from here on
constexpr double SeriesStart = 0x1p26;      // acsc and acsch by their series beyond
constexpr double SeriesEnd = 0x1p600;       // acsc and acsch round as 1/x beyond
constexpr double LeastQuotient = 0x1p-1000; // asech and acsch through ln(2/x) below
constexpr double HalfPi = 0x1.921fb54442d18p+0;
constexpr double HalfPiLo = 0x1.1a62633145c07p-54;
constexpr double Pi = 0x1.921fb54442d18p+1;
constexpr double PiLo = 0x1.1a62633145c07p-53;
constexpr double CoshKernelBound = 0x1.ap-67; // 2^-66.3
constexpr double CoshBound = 0x1.6ap-66;
constexpr double SinhScale = 1.0 + 0x1p-40;
constexpr double TestSumBound = 0x1p-67;
constexpr double ArcTanBound = 0x1p-67;
constexpr double SeriesBound = 0x1p-100;
constexpr double LogBound = 0x1p-66;
constexpr double QuotientBound = 0x1p-65;
constexpr double PlainBoundR2 = 0x1p-52; // the logarithm's plain double form
constexpr double FastArcSin = 0x1p-60;       // the arcsine's fast bounds
constexpr double FastArcCos = 0x1p-61;
constexpr double FastMidArcCos = 0x1.8p-61;
constexpr double FastHalfAngle = 0x1p-59;
constexpr double FarStart = 8.0; // asec and acsc by the odd series of 1/x from here on
// F(u) ~ c1 + c2 u + ... + c7 u^6 on [0, 2^-6] (see the top comment).
constexpr double FarArcSin[7] = {0x1.5555555555555p-3, 0x1.333333333329bp-4, 0x1.6db6db6e02b18p-5,
                                 0x1.f1c71b8e95048p-6, 0x1.6e8c44cc91205p-6, 0x1.1c13ab4cc7770p-6,
                                 0x1.dee51db6c6935p-7};
// The series' tests: (FarArcSinBound u + FarFloor) |th| and FarArcCosBound u + FarFloor.
constexpr double FarArcSinBound = 0x1p-52;
constexpr double FarArcCosBound = 0x1p-55;
constexpr double FarFloor = 0x1p-100;


[[gnu::noinline, gnu::cold]] double SlowReciprocal(TReciprocal F, double X) { return ReciprocalBall(F, X); }

// sech, csch or coth beyond the sums' range (NaN included).
[[gnu::noinline]] double HyperbolicBeyond(TReciprocal F, double X) {
    const double a = std::fabs(X);
    if (std::isnan(X))
        return X + X;
    if (F == TReciprocal::Coth)
        return a >= CothSaturation ? std::copysign(1.0, X) : SlowReciprocal(F, X);
    if (a >= Underflow)
        return F == TReciprocal::Sech ? 0.0 : std::copysign(0.0, X);
    return SlowReciprocal(F, X);
}

// Sqrt(V) for a normalized V >= 2^-1000 as sh + the returned low part, within
// 2^-104 of itself (the exact residual of the rounded root).
inline double RootSum(TDd V, double& Hi) {
    const double sh = std::sqrt(V.Hi);
    Hi = sh;
    return (std::fma(-sh, sh, V.Hi) + V.Lo) / (sh + sh);
}

// A^2 - 1 (Sign 1, A > 1) or 1 - A^2 (Sign -1, 0 < A < 1) as a normalized
// sum, exact where the head of A^2 lies within a factor 2 of 1.
inline TDd DifferenceOfSquare(double A, double Sign) {
    const TDd p = TwoProd(A, A);
    const TDd d = FastTwoSum(Sign > 0.0 ? p.Hi : 1.0, Sign > 0.0 ? -1.0 : -p.Hi);
    return FastTwoSum(d.Hi, d.Lo + Sign * p.Lo);
}

// 1 + A^2 as a normalized sum (A >= 2^-1000).
inline TDd OnePlusSquare(double A) {
    const TDd p = TwoProd(A, A);
    const TDd d = p.Hi > 1.0 ? FastTwoSum(p.Hi, 1.0) : FastTwoSum(1.0, p.Hi);
    return FastTwoSum(d.Hi, d.Lo + p.Lo);
}

// y + Sign y^3/6 for y = 1/A, A beyond 2^26, as yh + the returned low part.
inline double ReciprocalSeries(double A, double Sign, double& Hi) {
    const double yh = 1.0 / A;
    Hi = yh;
    return std::fma(-yh, A, 1.0) / A + Sign * (yh * (yh * yh) * (1.0 / 6));
}

// N/X as uh (1 + W), returned as {uh, W}: uh = N.Hi/X rounded and W from
// the exact remainder of the division (an FMA).
inline TDd QuotientAsProduct(TDd N, double X) {
    const double uh = N.Hi / X;
    return {uh, (std::fma(-uh, X, N.Hi) + N.Lo) / N.Hi};
}

// ln(N/X) for 1 <= N <= 3 (a normalized sum) and 2^-1000 <= X <= 2^26,
// N/X >= 1, as Hi + the returned low part.
inline double LnOfQuotient(TDd N, double X, double& Hi) {
    const TDd q = QuotientAsProduct(N, X);
    LogKernel::TReduced u;
    if (!LogKernel::Reduce(q.Hi, u))
        __builtin_unreachable();
    const LogKernel::TSum s = LogKernel::DoubleDoubleSumTimesOnePlus(u, q.Lo);
    Hi = s.Hi;
    return s.Lo;
}

// ln(2/X) = -ln(X/2) for 0 < X < 2^-1000 as Hi + the returned low part.
inline double LnOfTwoOver(double X, double& Hi) {
    LogKernel::TReduced u;
    if (!LogKernel::Reduce(X, u))
        __builtin_unreachable();
    u.E -= 1.0;
    const LogKernel::TSum s = LogKernel::DoubleDoubleSum(u);
    Hi = -s.Hi;
    return -s.Lo;
}

// acsc A (Csc) or asec A for 1 < A <= 2^26, as Hi + the returned low part.
inline double ArcOfRoot(double A, bool Csc, double& Hi) {
    double sh;
    const double sl = RootSum(DifferenceOfSquare(A, 1.0), sh);
    const bool small = sh <= 1.0;
    const TDd s{sh, sl};
    const Detail::TArcTanReduced r = small ? Detail::ReduceArcTan(s) : Detail::ReduceArcTanQuotient({1.0, 0.0}, s);
    return Detail::ArcTanSum(r, Csc == small, Hi);
}

// pi/2 + Sign (Hi + Lo) for |Hi| <= pi/2, summed in place.
inline void AddToHalfPi(double Sign, double& Hi, double& Lo) {
    const TDd h = FastTwoSum(HalfPi, Sign * Hi);
    Hi = h.Hi;
    Lo = (h.Lo + HalfPiLo) + Sign * Lo;
}

// asec X or acsc X (Csc) outside of 1 < |X| <= 2^26.
[[gnu::noinline]] double ArcSecantBeyond(double X, bool Csc) {
    const double a = std::fabs(X);
    if (a > SeriesStart && a < SeriesEnd) {
        double hi;
        double lo = ReciprocalSeries(a, 1.0, hi);
        if (!Csc)
            AddToHalfPi(X > 0.0 ? -1.0 : 1.0, hi, lo);
        double result;
        if (!RoundsSafely({hi, lo}, SeriesBound, result))
            return SlowReciprocal(Csc ? TReciprocal::ArcCsc : TReciprocal::ArcSec, X);
        return Csc ? std::copysign(result, X) : result;
    }
    if (a >= SeriesEnd) // the infinities included
        return Csc ? 1.0 / X : HalfPi;
    if (a == 1.0)
        return Csc ? std::copysign(HalfPi, X) : X > 0.0 ? 0.0 : Pi;
    return NaN; // |X| < 1 and NaN
}

// 1/V rounded when V's absolute error Err settles it.
inline bool RoundedReciprocal(TDd V, double Err, double& Out) {
    const TDd q = ReciprocalSum(NormalizedSum(V));
    return RoundsWithin(q, std::fma(SinhScale * Err, q.Hi, TestSumBound) * q.Hi, Out);
}

// The same beyond a = 600, where the low part of the reciprocal would fall
// below normal: V and Err scaled by 2^-600 before, the result by 2^-600 after
// (exact: it stays normal up to a = 708).
[[gnu::noinline]] bool RoundedFarReciprocal(TDd V, double Err, double& Out) {
    constexpr double scale = 0x1p-600;
    if (!RoundedReciprocal({V.Hi * scale, V.Lo * scale}, Err * scale, Out))
        return false;
    Out *= scale;
    return true;
}

// 1/V rounded for sech or csch of A, V within Err of itself, or the slow path.
inline double TurnedOver(TReciprocal F, double A, TDd V, double Err) {
    double result;
    if (__builtin_expect(A <= FarRange, 1) ? RoundedReciprocal(V, Err, result) : RoundedFarReciprocal(V, Err, result))
        return result;
    return SlowReciprocal(F, A);
}

// csch a for a >= 2^-200.
inline double CschOfAbs(double A) {
    TDd s, c;
    double sinhError;
    if (__builtin_expect(!SinhCoshSums(A, s, c, sinhError), 0))
        return HyperbolicBeyond(TReciprocal::Csch, A);
    return TurnedOver(TReciprocal::Csch, A, s, sinhError);
}

// asin(X + Xl) from the table entry E of c and u = X^2 + 2 X Xl - c: X g0h
// exact, Z T = X t, Xl (g0h + t) in Lo.
[[gnu::always_inline]] inline TFastParts FastArcSinOfReducedPair(const TArcSinEntry& E, double U, double X, double Xl) {
    double head;
    const double t = FastArcSinOverArgument(E, U, head);
    const TDd p = TwoProd(X, head);
    return {p.Hi, std::fma(Xl, head + t, p.Lo), X, t};
}

// asin(X + Xl), |Xl| <= 2^-52 |X|, by the arcsine's fast form on the table of
// c = i Step (Shifter: 1.5 2^52 Step): u = X^2 + 2 X Xl - c in two roundings.
template <int First, unsigned Mask>
[[gnu::always_inline]] inline TFastParts FastArcSinOfPair(double X, double Xl, double Shifter, const TArcSinEntry* Table) {
    const double shifted = X * X + Shifter;
    const double u = std::fma(X + X, Xl, std::fma(X, X, Shifter - shifted));
    return FastArcSinOfReducedPair(Table[(std::bit_cast<uint64_t>(shifted) & Mask) - First], u, X, Xl);
}

// asin(X + Xl) from the table entry E of c and u = X^2 - c in one rounding
// (the arcsine's own fast form of X), Xl joining the low part times Slope,
// the derivative 1/sqrt(1 - X^2) to the bound of the top comment: u waits
// for X alone, not for Xl (the division's remainder), and the low part not
// for the polynomial.
[[gnu::always_inline]] inline TFastParts FastArcSinWithSlope(const TArcSinEntry& E, double U, double X, double Xl,
                                                             double Slope) {
    double head;
    const double t = FastArcSinOverArgument(E, U, head);
    const TDd p = TwoProd(X, head);
    return {p.Hi, std::fma(Xl, Slope, p.Lo), X, t};
}

// The first table (|X| <= 1/2): the slope g0h + g1h (u + 2 X^2).
[[gnu::always_inline]] inline TFastParts FastArcSinOfSmallPair(double X, double Xl) {
    const double v = X * X;
    const double shifted = v + FastShifter;
    const double u = std::fma(X, X, FastShifter - shifted);
    const TArcSinEntry& e = FastEntry(shifted);
    return FastArcSinWithSlope(e, u, X, Xl, std::fma(e.G1h, u + (v + v), e.G0h));
}

// |X|'s bits shifted up by one (the sign dropped), and the cuts of ArcSec's
// and ArcCsc's dispatch on them, compared while 1/X is being divided out:
// |1/X| rounds to at most 1/8 exactly from |X| = 8 on and to at most 1/2
// from 2 on (1/a for the double a below either rounds up, past the cut), to
// at most MidEnd from MidStart on (the least such double; the one below it
// gives 0x1.bb67ae8584cabp-1). The head of 2 compares alone (its
// low 32 bits are zero; 8 and 2^26 bound the series of 1/X, in one
// unsigned compare of the whole bits).
constexpr uint64_t ShiftedBits(double V) { return std::bit_cast<uint64_t>(V) << 1; }
constexpr uint32_t ShiftedHead(double V) { return static_cast<uint32_t>(ShiftedBits(V) >> 32); }
constexpr double MidStart = 0x1.279a74590331dp+0;

// asin(X + Xl) for X = 1/x, Head the head of x's shifted bits.
[[gnu::always_inline]] inline TFastParts FastArcSinOfPair(double X, double Xl, uint32_t Head) {
    if (Head >= ShiftedHead(2.0))
        return FastArcSinOfSmallPair(X, Xl);
    return FastArcSinOfPair<128, 511>(X, Xl, MidShifter, ArcSinMidTable);
}

// K asin z for K = +-2, z = sqrt(v), v = Vh + Vl = (1 - |t|)/2 <= 0.071 (see
// the top comment); Zh returns zh.
template <int K>
inline TFastParts FastArcSinHalfAngleOfPair(double Vh, double Vl, double& Zh) {
    const double shifted = Vh + FastShifter;
    const double u = (Vh - (shifted - FastShifter)) + Vl;
    // The instruction itself (Vh > 0): std::sqrt keeps a call for negative
    // arguments, whose stack frame every path of the caller would carry.
    const double zh = _mm_cvtsd_f64(_mm_sqrt_pd(_mm_set_sd(Vh)));
    const double z = K * zh;
    const double zl = (std::fma(-zh, zh, Vh) + Vl) / (zh * (2.0 / K));
    double head;
    const double t = FastArcSinOverArgument(FastEntry(shifted), u, head);
    const TDd p = TwoProd(z, head);
    Zh = zh;
    return {p.Hi, std::fma(zl, head + t, p.Lo), z, t};
}

// asec X or acsc X (Csc) for 1 < |X| < 8 (K its shifted bits) by the
// arcsine's fast form of 1/X (see the top comment), when its test settles
// it. asec takes -1/X whole (rounding is symmetric: the same pair negated,
// with no negations on the chain), and the test's error keeps th's sign
// (both ends are tried).
template <bool Csc>
[[gnu::always_inline]] inline bool FastArcSecant(double X, uint64_t K, double& Out) {
    const uint32_t head = static_cast<uint32_t>(K >> 32);
    double hi, lo, err;
    if (__builtin_expect(K >= ShiftedBits(MidStart), 1)) {
        const double th = (Csc ? 1.0 : -1.0) / X;
        const double tl = std::fma(Csc ? -th : th, X, 1.0) * th;
        const TFastParts parts = FastArcSinOfPair(th, tl, head);
        lo = Csc ? FastSum(parts, hi) : FastSum(HalfPi, HalfPiLo, parts, hi);
        err = Csc ? FastArcSin * th : head >= ShiftedHead(2.0) ? FastArcCos : FastMidArcCos;
    } else {
        const double a = std::fabs(X);
        const double at = 1.0 / a;
        const double d = a - 1.0;
        const double half = 0.5 * at;
        const double vh = d * half;
        const double vl = std::fma(-vh, a + a, d) * half;
        double zh;
        if (Csc) {
            lo = FastSum(HalfPi, HalfPiLo, FastArcSinHalfAngleOfPair<-2>(vh, vl, zh), hi);
            // acsc is odd, and rounding symmetric: the sign goes on the sum.
            if (X < 0.0) {
                hi = -hi;
                lo = -lo;
            }
        } else if (X > 0.0)
            lo = FastSum(FastArcSinHalfAngleOfPair<2>(vh, vl, zh), hi);
        else
            lo = FastSum(Pi, PiLo, FastArcSinHalfAngleOfPair<-2>(vh, vl, zh), hi);
        err = FastHalfAngle * zh;
    }
    return Settled(hi, lo, err, Out);
}

// asec X or acsc X (Csc) for 1 < |X| <= 2^26 through the arctangent of s, or
// by ball arithmetic where its test fails: out of line (the fast form keeps
// no registers for it), cloned for FMA as its callers are.
KELRUNE_DD_CLONES double AccurateArcSecant(double X, bool Csc) {
    const double a = std::fabs(X);
    double hi, result;
    double lo = ArcOfRoot(a, Csc || X < 0.0, hi);
    if (!Csc && X < 0.0)
        AddToHalfPi(1.0, hi, lo);
    if (!RoundsSafely({hi, lo}, ArcTanBound, result))
        return SlowReciprocal(Csc ? TReciprocal::ArcCsc : TReciprocal::ArcSec, X);
    return Csc ? std::copysign(result, X) : result;
}

// asec X or acsc X (Csc) for 8 <= |X| <= 2^26 by the odd series of 1/X
// (see the top comment), when its test settles it: Th + tl = 1/X (-1/X for
// asec), U = Th^2 rounded; tl (1 + U/2) as the exact remainder of the
// division times Th (1 + U/2).
template <bool Csc>
[[gnu::always_inline]] inline bool FarArcSecant(double X, double Th, double U, double& Out) {
    const double thu = Th * U;
    const double early = std::fma(Csc ? -Th : Th, X, 1.0) * std::fma(thu, 0.5, Th);
    const double u2 = U * U;
    const double u4 = u2 * u2;
    const double p01 = std::fma(U, FarArcSin[1], FarArcSin[0]);
    const double p23 = std::fma(U, FarArcSin[3], FarArcSin[2]);
    const double p45 = std::fma(U, FarArcSin[5], FarArcSin[4]);
    const double p = std::fma(u4, std::fma(u2, FarArcSin[6], p45), std::fma(u2, p23, p01));
    if constexpr (Csc)
        return Settled(Th, std::fma(thu, p, early), Th * std::fma(U, FarArcSinBound, FarFloor), Out);
    const TDd s = FastTwoSum(HalfPi, Th);
    return Settled(s.Hi, std::fma(thu, p, early + (HalfPiLo + s.Lo)), std::fma(U, FarArcCosBound, FarFloor), Out);
}

template <bool Csc>
[[gnu::always_inline]] inline double ArcSecant(double X) {
    const uint64_t k = ShiftedBits(X);
    double result;
    // 8 <= |X| <= 2^26 in one unsigned compare (NaN lies above).
    if (__builtin_expect(k - ShiftedBits(FarStart) <= ShiftedBits(SeriesStart) - ShiftedBits(FarStart), 1)) {
        const double th = (Csc ? 1.0 : -1.0) / X;
        if (__builtin_expect(FarArcSecant<Csc>(X, th, th * th, result), 1))
            return result;
        return AccurateArcSecant(X, Csc);
    }
    // 1 < |X| < 8 likewise.
    if (__builtin_expect(k - ShiftedBits(1.0) - 1 >= ShiftedBits(FarStart) - ShiftedBits(1.0) - 1, 0))
        return ArcSecantBeyond(X, Csc);
    if (__builtin_expect(FastArcSecant<Csc>(X, k, result), 1))
        return result;
    return AccurateArcSecant(X, Csc);
}

// ln x / ln b from the plain double forms of both, rounded into Out when
// their errors settle it.
[[gnu::always_inline]] inline bool RoundedPlainQuotient(const LogKernel::TPlainSum& N, const LogKernel::TPlainSum& D,
                                                        double& Out) {
    const TDd d = NormalizedSum({D.Hi, D.Lo});
    const TDd n = NormalizedSum({N.Hi, N.Lo});
    // One division, which starts as soon as the head of ln b is known; the
    // quotient and the bound multiply by its result.
    const double inv = 1.0 / d.Hi;
    const double q = n.Hi * inv;
    const double remainder = std::fma(-q, d.Hi, n.Hi) + std::fma(-q, d.Lo, n.Lo);
    const double aq = std::fabs(q);
    // Both errors of r^2 in one FMA; those of the logarithms themselves
    // join the quotient's 2^-67 |q| (see the top comment).
    const double spread = std::fma(aq, D.R2, N.R2) * (PlainBoundR2 * std::fabs(inv));
    return RoundsWithin({q, remainder * inv}, std::fma(TestSumBound, aq, spread), Out);
}

// log_b x from the double-double sums of both logarithms, or by ball
// arithmetic where its test fails (both operands positive and finite): out
// of line, so that the first pass keeps no registers for it; cloned for FMA
// as its caller.
KELRUNE_DD_CLONES double AccurateLogN(double Base, double X) {
    LogKernel::TReduced b, x;
    if (!LogKernel::Reduce(Base, b) || !LogKernel::Reduce(X, x))
        __builtin_unreachable();
    const LogKernel::TSum lnX = LogKernel::DoubleDoubleSum(x);
    const LogKernel::TSum lnBase = LogKernel::DoubleDoubleSum(b);
    double result;
    if (RoundsSafely(QuotientSum(NormalizedSum({lnX.Hi, lnX.Lo}), NormalizedSum({lnBase.Hi, lnBase.Lo})), QuotientBound, result))
        return result;
    return LogarithmToBaseBall(Base, X);
}

} // namespace

// sech from cosh alone: no sinh to form. Sech (Rodu387Hyperbolic.cpp) takes
// the same steps inline up to a = 256 and comes here beyond and where its
// test fails.
__attribute__((target_clones("fma", "default"))) double SechBeyond(double A) {
    TDd c;
    if (__builtin_expect(!CoshSum(A, c), 0))
        return HyperbolicBeyond(TReciprocal::Sech, A);
    return TurnedOver(TReciprocal::Sech, A, c, CoshKernelBound * c.Hi);
}

__attribute__((target_clones("fma", "default"))) double Csch(double X) {
    const double a = std::fabs(X);
    if (a < TinyReciprocal)
        return 1.0 / X;
    return std::copysign(CschOfAbs(a), X);
}

__attribute__((target_clones("fma", "default"))) double Coth(double X) {
    const double a = std::fabs(X);
    if (a < TinyReciprocal)
        return 1.0 / X;
    TDd s, c;
    double sinhError, result;
    if (__builtin_expect(a >= CothSaturation || !SinhCoshSums(a, s, c, sinhError), 0))
        return HyperbolicBeyond(TReciprocal::Coth, X);
    const TDd q = QuotientSum(NormalizedSum(c), NormalizedSum(s));
    const double relative = std::fma(SinhScale * sinhError, 1.0 / s.Hi, CoshBound);
    if (RoundsSafely(q, relative, result))
        return std::copysign(result, X);
    return SlowReciprocal(TReciprocal::Coth, X);
}

__attribute__((target_clones("fma", "default"))) double ArcSec(double X) { return ArcSecant<false>(X); }

__attribute__((target_clones("fma", "default"))) double ArcCsc(double X) { return ArcSecant<true>(X); }

__attribute__((target_clones("fma", "default"))) double ArcSech(double X) {
    double hi, lo, result;
    if (__builtin_expect(X >= LeastQuotient && X < 1.0, 1)) {
        double rh;
        const double rl = RootSum(DifferenceOfSquare(X, -1.0), rh);
        const TDd n = FastTwoSum(1.0, rh);
        const TDd u = QuotientAsProduct({n.Hi, n.Lo + rl}, X);
        if (!LogKernel::RoundedLnTimesOnePlus(u.Hi, u.Lo, result))
            return SlowReciprocal(TReciprocal::ArcSech, X);
        return result;
    } else if (X > 0.0 && X < LeastQuotient) {
        lo = LnOfTwoOver(X, hi);
    } else if (X == 1.0) {
        return 0.0;
    } else {
        return X == 0.0 && !std::signbit(X) ? HUGE_VAL : NaN;
    }
    if (!RoundsSafely({hi, lo}, LogBound, result))
        return SlowReciprocal(TReciprocal::ArcSech, X);
    return result;
}

__attribute__((target_clones("fma", "default"))) double ArcCsch(double X) {
    const double a = std::fabs(X);
    double hi, lo, bound = LogBound;
    if (__builtin_expect(a >= LeastQuotient && a <= SeriesStart, 1)) {
        double rh;
        const double rl = RootSum(OnePlusSquare(a), rh);
        const TDd n = FastTwoSum(rh, 1.0);
        lo = LnOfQuotient({n.Hi, n.Lo + rl}, a, hi);
    } else if (a > SeriesStart && a < SeriesEnd) {
        lo = ReciprocalSeries(a, -1.0, hi);
        bound = SeriesBound;
    } else if (a > 0.0 && a < LeastQuotient) {
        lo = LnOfTwoOver(a, hi);
    } else {
        return 1.0 / X; // zeros, from 2^600 on and infinities; NaN
    }
    double result;
    if (!RoundsSafely({hi, lo}, bound, result))
        return SlowReciprocal(TReciprocal::ArcCsch, X);
    return std::copysign(result, X);
}

__attribute__((target_clones("fma", "default"))) double LogN(double Base, double X) {
    LogKernel::TReduced b, x;
    if (__builtin_expect(!LogKernel::Reduce(Base, b) || !LogKernel::Reduce(X, x), 0))
        return Ln(X) / Ln(Base); // zeros, negative, infinite or NaN operands: exact
    const LogKernel::TPlainSum lnX = LogKernel::PlainSum(x);
    const LogKernel::TPlainSum lnBase = LogKernel::PlainSum(b);
    // Base 1 (a pole, or NaN for X = 1) and X = 1 (zero of the sign of the
    // quotient) are exact: the product of the heads is zero only there.
    if (__builtin_expect(lnX.Hi * lnBase.Hi == 0.0, 0))
        return lnX.Hi / lnBase.Hi;
    double result;
    if (__builtin_expect(RoundedPlainQuotient(lnX, lnBase, result), 1))
        return result;
    return AccurateLogN(Base, X);
}

} // namespace Rodu387
} // namespace Kelrune
