#include "kelrune/core/math/Rodu387Complex.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <utility>

#include "kelrune/core/math/Rodu387ExtCplx.h"
#include "kelrune/core/math/Rodu387Order.h"
#include "kelrune/core/math/Rodu387Pieces.h"
#include "kelrune/core/math/Rodu387Real.h"
#include "kelrune/core/math/detail/ComplexParts.h"
#include "kelrune/core/math/detail/ExpKernel.h"
#include "kelrune/core/math/detail/NormLog.h"
#include "kelrune/core/math/detail/TrigPieces.h"
#include "kelrune/native/mathext/detail/ComplexBall.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"

// CAbs, Exp, CSqrt, Sin, Cos, Sinh, Cosh, Tan, Tanh, Sec, Csc, Cot, Sech,
// Csch, Coth and the real part of Ln are correctly rounded in each part: a
// double-double evaluation with a proved relative bound, a rounding test
// (both ends of hi + lo +- bound |hi| round to the same double), and ball
// arithmetic at rising precision for the rare part the test leaves
// (ComplexBall.h).
//
// The modulus sqrt(x^2 + y^2): the parts ordered (x >= y >= 0) and scaled by
// one even power of 2 into [2^-374, 2^424], so that every square and its
// rounding error are normal; y below 2^-60 x is dropped (the modulus then
// rounds to x: it exceeds x by less than 2^-121 x). x^2 = ph + pl and
// y^2 = qh + ql exactly (FMA); s = ph + qh exactly as sh + e, and
// t = e + (pl + ql) rounds by at most 2^-105 S and 2^-106 S (S = x^2 + y^2,
// |e|, |pl + ql| <= 2^-53 S): sh + t is within 1.5 2^-105 of S, which
// moves the root by 0.75 2^-105 of itself. The root of Hi + Lo (|Lo| <=
// 2^-51 Hi): r = sqrt(Hi) rounded, Hi - r^2 exact by an FMA (a property of
// the correctly rounded root), D = Hi - r^2 + Lo rounded by 2^-104.4 Hi,
// c = D/(2r) by 2^-105.4 r, and the Taylor term left out, D^2/(8r^3), is
// below 2^-105.8 r: together 2^-103.8 of the root, 2^-103.3 for the
// modulus. CAbs itself needs no c: the root lies within 1.5 ulp of r
// (|Lo| <= 2^-52 S moves it by at most 2^-53 r < ulp from sqrt(Hi), which
// is within ulp/2 of r), so it rounds to r or a neighbour, as S - r^2 lies
// against (r +- ulp/2)^2 - r^2 = +-r ulp + ulp^2/4; the comparison takes
// +-r ulp (exact), leaving out ulp^2/4 < 2^-104 S. D is within 2^-103.2 S of
// S - r^2 (its rounding and the error of Hi + Lo); with the term left out
// and the rounding of the comparison (2^-105 S), the test takes 2^-100 S.
//
// The square root: with A = (|z| + |x|)/2 (no cancellation: a sum of
// positives, its low part rounded by 2^-105 A), c = sqrt(A) and
// d = |y|/(2c), the principal root is (c, sgn y d) for x >= 0 and (d, sgn y c)
// for x < 0. One division: v = 1/(2r) rounded gives c = r + D v (D v
// within 2^-52 of D/(2r), 2^-104 of c) and the quotient q = |y|/(2c) as
// qh = |y| v, the remainder |y| - 2r qh by an FMA (at most 2^-51 |y|, so
// rounded by 2^-104 q), the low part (remainder - 2 clo qh) v (below 2^-51 q,
// rounded by 2^-103 q) and the second-order terms left out (2^-103 q). c is
// within 2^-102.6 of itself (half of A's 2^-103 + 2^-105, plus the root's
// steps), d within 2^-101.5. The test takes 2^-99 for both.
//
// The exponential: e^x (cos y, sin y) = 2^e (T e^r)(cos y, sin y), T e^r
// from the exponential's kernel (ExpKernel.h: within 2^-67.32 of itself)
// and cos y, sin y from the sine's (TrigPieces.h: 2^-68.4 each), both
// normalized exactly; the product of two normalized sums, its head exact by
// an FMA, its low part rounded by 2^-104 and a term of 2^-106 left out:
// (1 + 2^-67.32)(1 + 2^-68.4)(1 + 2^-103) - 1 < 2^-66.76 of each part.
// The test takes 2^-65. A part whose head lies below 2^-960 before the
// scaling (a subnormal sin y, say), or whose result is below the normal
// range after it, is left to the ball, as are |x| > 708 (up to 800, beyond
// which the parts overflow or vanish: |cos y|, |sin y| >= 2^-61 for every
// double y != 0) and |y| >= 2^32.
//
// The logarithm's real part, ln|z| = ln(S)/2 with S = x^2 + y^2 (the
// imaginary part is ArcTan2(y, x)), for parts within [2^-300, 2^300] and the
// smaller at least 2^-400 (else ball arithmetic): S = sh + t as for the
// modulus (within 2^-104.4 S). For sh < 1/4, |ln S| > 1.38 and ln S =
// LnSum(sh) + t/sh (its rounding, and (t/sh)^2/2 left out, below 2^-104):
// within 2^-67.2 |ln S| + 2^-104. For sh >= 1/4 the cancellation of S - 1
// next to |z| = 1 is avoided: D = S - 1 from the exact pieces (x^2 - 1 by an
// error-free sum, then + qh error-free, the small errors summed once, a last
// error-free sum), within 2^-104 max(S, 1) absolute; then w = 1 + dh
// rounded, its error and dl summed (c, rounded by 2^-105), and ln(1 + D) =
// LnSum(w) + c/w, (c/w)^2/2 < 2^-105 left out. LnSum's error is 2^-67.2 of
// |ln w|, at most twice |ln(1 + D)| (|w - 1| is at least the ulp of w or
// zero, and |1 + D - w| at most half of it plus |dl|); the absolute errors
// add to below 2^-101.5 of ln S (D's error over 1 + D >= 1/4). So ln|z| is
// within 2^-66.1 of itself plus 2^-102.5; the test takes 2^-65 |hi| +
// 2^-100. Where D is tiny (|z| within about 2^-40 of 1) the absolute part
// leaves more arguments to the ball.
//
// Sin, Cos, Sinh and Cosh: each part a product of a sine or cosine (u, the
// real part for Sin and Cos, the imaginary part for Sinh and Cosh) and a
// hyperbolic sine or cosine (t, the other part), formed as for the
// exponential. cosh t and sinh t from e^a and e^-a, a = |t| <= 708: e^a from
// the exponential's kernel (2^-67.32), e^-a its reciprocal q + q r,
// q = 1/hi, r = 1 - q (hi + lo) by FMAs (the same relative error, plus
// 2^-102); their sum and difference round only tails (2^-100). cosh: with
// the trigonometric factor and the product, below 2^-66.76 as for the
// exponential (test 2^-65). sinh for a >= 2^-5: the error is relative to
// the sum, coth(a) 2^-67.32 < 2^-62.31 of the difference, 2^-62.27 of the
// product (test 2^-61.54). Below 2^-5, sinh a = a (1 + w) by the odd series
// up to a^11/11! (left out: below 2^-75), w rounded by 2^-50.99 of itself
// (four roundings, the later steps scaled by a^2 < 2^-10), a + a w and its
// rounding error by two FMAs: the test takes 2^-50 |w| + 2^-66. Zero
// factors (sin 0, sinh 0) give signed zeros as the extended-precision form
// does, the other part then being a real function; |t| > 800 keeps that form
// too (its parts overflow or vanish); |t| in (708, 800], |u| >= 2^32 and
// the parts the tests leave go to ball arithmetic.
//
// Tanh: tanh(x + iy) = (sinh x cosh x, sin y cos y) / (sinh^2 x + cos^2 y),
// the form of (sinh 2x, sin 2y) / (cosh 2x + cos 2y) whose denominator is a
// sum of two non-negative terms: no cancellation near the poles (x = 0,
// cos y = 0), where cosh 2x + cos 2y would lose its digits. All four factors
// carry relative bounds: cosh x 2^-67.32 + 2^-103, sin y and cos y 2^-68.4,
// sinh x e_s: for a = |x| >= 2^-5 the kernel's errors of e^a and e^-a over
// their difference, coth(a) (2^-67.32 + 2^-103) < 2^-67.30 (1 + 1/a)
// (coth a - 1/a < 1), below 2^-5 the series' bound above (which exceeds its
// own error). Each square Hi^2 + 2 Hi Lo (TwoProd, Lo^2 < 2^-106 left out) is
// within 2 e + 2^-103 of the true square, the sum of two non-negative sums
// within the larger of those (2 e_s) plus 2^-103, the numerators within
// e_s + 2^-67.32 + 2^-103 and 2^-67.4 + 2^-103 (products as above), and the
// reciprocal of the denominator v = 1/Dh corrected once by
// v (1 - v Dh - v Dl) (FMAs) within 2^-103; cosh x and that reciprocal
// enter the products unnormalized, with |Lo| <= 2^-51 |Hi|, which adds at
// most 2^-104 to a product. So the real part is within
// 3 e_s + 2^-67.32 + 2^-100 of itself and the imaginary part within
// 2 e_s + 2^-67.4 + 2^-100: the tests take 3 e_s + 2^-67.30 and
// 2 e_s + 2^-67.30 (the margin of 2^-67.30 over 2^-67.32 is 2^-73.5).
// Parts of factors below
// 2^-900 (or results below the normal range) lose digits in the products'
// low parts and go to ball arithmetic. For |x| > 20 the real part is
// sgn x: |1 - tanh z| = |2 / (e^(2z) + 1)| <= 2 / (e^40 - 1) < 2^-56, well
// inside half an ulp of 1 on either side. The imaginary part keeps the form up
// to |x| = 354 (sinh^2 x below 2^1020); beyond, it is about 2 sin 2y
// e^(-2|x|), below the normal range (ball arithmetic), and for |x| > 375
// below half the smallest subnormal: a zero of the sign of sin 2y, as the
// extended-precision form gives. tan z = -i tanh(iz) the same way; the axes
// take the real Tan and Tanh, infinities and NaN the extended-precision form.
//
// Sec, Csc, Cot, Sech, Csch and Coth: sech, csch and coth of w = t + iu,
// with w = z for the hyperbolic functions and w = iz = -y + ix for the
// trigonometric ones (sec z = sech w, csc z = i csch w, cot z = i coth w:
// the parts exchanged and one negated, exactly). Each is conj(f)/|f|^2 with
// |cosh w|^2 = sinh^2 t + cos^2 u and |sinh w|^2 = sinh^2 t + sin^2 u:
//   sech w = (cosh t cos u, -sinh t sin u) / (sinh^2 t + cos^2 u),
//   csch w = (sinh t cos u, -cosh t sin u) / (sinh^2 t + sin^2 u),
//   coth w = (sinh t cosh t, -sin u cos u) / (sinh^2 t + sin^2 u),
// each denominator a sum of two non-negative terms, with no cancellation
// next to the poles and zeros, as for Tanh above, whose bounds carry over:
// the factors (cosh t 2^-67.32 + 2^-103, sin u and cos u 2^-68.4, sinh t
// e_s), the squares (2 e + 2^-103), the denominator (2 e_s + 2^-103: e_s
// exceeds 2^-68.4), its reciprocal (2^-103), the products (2^-103 each, and
// 2^-104 for the unnormalized cosh and reciprocal). A part whose numerator
// holds n = 0 or 1 factors sinh t is within (2 + n) e_s plus at most
// 2^-67.32 + 2^-68.4 + 2^-100 < 2^-66.75 (coth's sin u cos u: 2^-67.4) of
// itself; the tests take (2 + n) e_s + 2^-66.68. The sum must be at least
// 2^-900 (else ball arithmetic: t and u both near 2^-450 or below): a square
// of the smaller part, whose low parts may lie below the normal range, then
// errs by a few 2^-1074, below 2^-170 of the sum (never so small for sech:
// cos^2 u exceeds 2^-130 for every double u). Parts below 2^-900 go to ball
// arithmetic as for Tanh.
// For |t| > 40, sech w = 2 e^-w / (1 + e^-2w) and csch w = 2 e^-w /
// (1 - e^-2w) (for t > 0; sech is even, csch odd) are sums of the terms
// +-2 e^-(2k+1)w, whose parts are at most (2k+1) e^-2k|t| times the first
// term's (|sin((2k+1)u)| <= (2k+1) |sin u|, and cos likewise through
// pi/2 - u): all but the first change each part by less than 2^-113 of
// itself. So the parts are 2 e^-|t| (cos u, -sgn t sin u) and
// 2 e^-|t| (sgn t cos u, -sin u), products as for the exponential
// (2^-66.76 + 2^-113: its test, 2^-65), up to |t| = 708; from there to 746
// ball arithmetic (results below normal), beyond zeros (2 e^-746 < 2^-1075)
// from the extended-precision form. Coth keeps Tanh's cuts (real part sgn t
// beyond 20, the quotient up to 354, ball arithmetic to 375, zeros beyond).
// On the axes of w the real functions (sech t, csch t, coth t for u = 0;
// sec u, -csc u, -cot u for t = 0) give the nonzero part, the
// extended-precision form the signed zero; w = 0 (0/0 for csch and coth: NaN
// as before), |u| >= 2^32 and parts the tests leave as for Tanh.
//
// Infinities and NaN keep the extended-precision forms and their results.

namespace Kelrune {
inline namespace Rodu387 {

namespace {
using Ext::Rounded;
using Detail::FinishPart;
using Detail::LnOfNorm;
using Detail::Normalized;
using Detail::Part;
using Detail::Product;
using Detail::RootStep;
using Detail::SlowPart;
using Detail::SmallestHead;
using Detail::Square;
using Detail::TRootStep;
using Native::Detail::FastTwoSum;
using Native::Detail::NearestInteger;
using Native::Detail::TComplexFunction;
using Native::Detail::TComplexPart;
using Native::Detail::TDd;
using Native::Detail::TwoProd;
using Ext::Widen;
using XReal = Ext::Real;
using XCplx = Ext::Cplx;

// Beyond this |Re z|, tanh z and coth z equal +-1 to extended precision, and
// their formulas would divide infinities.
constexpr XReal TanhSaturation = 40.0L;

// tanh z = (sinh 2x, sin 2y) / (cosh 2x + cos 2y). The denominator is formed
// as 2 (sinh^2 x + cos^2 y), the same value without cancellation near the poles.
XCplx Tanh(const XCplx& Z) {
    const XReal x = Z.Re, y = Z.Im;
    if (std::fabs(x) > TanhSaturation)
        return {std::copysign(1.0L, x), 2.0L * std::sin(2.0L * y) * std::exp(-2.0L * std::fabs(x))};
    const XReal sh = std::sinh(x), c = std::cos(y);
    const XReal d = 2.0L * (sh * sh + c * c);
    return {std::sinh(2.0L * x) / d, std::sin(2.0L * y) / d};
}

// coth z = (sinh 2x, -sin 2y) / (cosh 2x - cos 2y), the denominator formed as
// 2 (sinh^2 x + sin^2 y), which keeps its accuracy near z = 0.
XCplx Coth(const XCplx& Z) {
    const XReal x = Z.Re, y = Z.Im;
    if (std::fabs(x) > TanhSaturation)
        return {std::copysign(1.0L, x), -2.0L * std::sin(2.0L * y) * std::exp(-2.0L * std::fabs(x))};
    const XReal sh = std::sinh(x), s = std::sin(y);
    const XReal d = 2.0L * (sh * sh + s * s);
    return {std::sinh(2.0L * x) / d, -std::sin(2.0L * y) / d};
}

XCplx TimesI(const XCplx& Z) { return {-Z.Im, Z.Re}; }

// Sine and cosine: (sin x cosh y, cos x sinh y) and (cos x cosh y, -sin x sinh y).
XCplx Sin(const XCplx& Z) { return {std::sin(Z.Re) * std::cosh(Z.Im), std::cos(Z.Re) * std::sinh(Z.Im)}; }
XCplx Cos(const XCplx& Z) { return {std::cos(Z.Re) * std::cosh(Z.Im), -std::sin(Z.Re) * std::sinh(Z.Im)}; }
XCplx Sinh(const XCplx& Z) { return {std::sinh(Z.Re) * std::cos(Z.Im), std::cosh(Z.Re) * std::sin(Z.Im)}; }
XCplx Cosh(const XCplx& Z) { return {std::cosh(Z.Re) * std::cos(Z.Im), std::sinh(Z.Re) * std::sin(Z.Im)}; }

// Beyond this |Im z|, |cos z| and |sin z| are e^|y| / 2 to extended precision
// (and cosh y may overflow even extended range), so their reciprocals are
// formed from e^-|y| directly.
constexpr XReal ReciprocalSaturation = 40.0L;

// sec z = 1/cos z, for large |y| 2 e^-|y| (cos x, sgn y sin x).
XCplx Sec(const XCplx& Z) {
    if (std::fabs(Z.Im) <= ReciprocalSaturation)
        return Ext::Inv(Cos(Z));
    const XReal m = 2.0L * std::exp(-std::fabs(Z.Im));
    return {m * std::cos(Z.Re), std::copysign(m, Z.Im) * std::sin(Z.Re)};
}

// csc z = 1/sin z, for large |y| 2 e^-|y| (sin x, -sgn y cos x).
XCplx Csc(const XCplx& Z) {
    if (std::fabs(Z.Im) <= ReciprocalSaturation)
        return Ext::Inv(Sin(Z));
    const XReal m = 2.0L * std::exp(-std::fabs(Z.Im));
    return {m * std::sin(Z.Re), -std::copysign(m, Z.Im) * std::cos(Z.Re)};
}


constexpr double ModulusBound = 0x1p-100;
constexpr double SqrtBound = 0x1p-99;
constexpr double ExpBound = 0x1p-65;
constexpr double LnBound = 0x1p-65;
constexpr double SinhProductBound = 0x1.6p-62; // 2^-61.54
constexpr double SinhSeriesCut = 0x1p-5;
constexpr double LnAbsoluteBound = 0x1p-100;

// |X|, |Y| ordered and scaled for their squares (see the top); Small is 0
// where it was dropped.
struct TScaledParts {
    double Big, Small;
    double Scale;       // the power of 2 applied
    double Unscale;     // undoes the scaling of the modulus
    double RootUnscale; // of its square root
};

[[gnu::always_inline]] inline TScaledParts ScaledParts(double X, double Y) {
    double big = std::fabs(X), small = std::fabs(Y);
    if (big < small)
        std::swap(big, small);
    if (small <= big * 0x1p-60)
        small = 0.0;
    if (big > 0x1p300)
        return {big * 0x1p-600, small * 0x1p-600, 0x1p-600, 0x1p600, 0x1p300};
    if (big < 0x1p-300)
        return {big * 0x1p700, small * 0x1p700, 0x1p700, 0x1p-700, 0x1p-350};
    return {big, small, 1.0, 1.0, 1.0};
}

// Big^2 + Small^2 of scaled parts as Hi + Lo, within 1.5 2^-105 of itself.
[[gnu::always_inline]] inline TDd ScaledNorm(const TScaledParts& P) {
    const TDd p = TwoProd(P.Big, P.Big), q = TwoProd(P.Small, P.Small);
    const TDd s = FastTwoSum(p.Hi, q.Hi);
    return {s.Hi, s.Lo + (p.Lo + q.Lo)};
}

// sqrt(Big^2 + Small^2) of scaled parts as r + D/(2r), within 2^-103.3 of
// itself.
[[gnu::always_inline]] inline TDd ScaledModulus(const TScaledParts& P) {
    const TDd n = ScaledNorm(P);
    const TRootStep s = RootStep(n.Hi, n.Lo);
    return {s.R, s.D / (2.0 * s.R)};
}

// The modulus rounded from its root step, without a division: it lies within
// 1.5 ulp of r, so it rounds to r - ulp, r or r + ulp as D lies below,
// between or above -+((r +- ulp/2)^2 - r^2) = -+(r ulp +- ulp^2/4), taken as
// -+r ulp (exact; the ulp^2/4 left out is below 2^-104 S, see the top). False
// where |D| is within the bound of r ulp, and for r a power of 2 (the double
// below it is nearer).
[[gnu::always_inline]] inline bool RoundedRoot(TRootStep S, double SquareHi, double& Out) {
    const uint64_t bits = __builtin_bit_cast(uint64_t, S.R);
    const double ulp = __builtin_bit_cast(double, bits & 0x7ff0000000000000ull) * 0x1p-52;
    const double beyond = std::fabs(S.D) - S.R * ulp;
    // A mask rather than a branch: each outcome is common.
    const uint64_t step = __builtin_bit_cast(uint64_t, std::copysign(ulp, S.D)) & -uint64_t{beyond > 0.0};
    Out = S.R + __builtin_bit_cast(double, step);
    return (std::fabs(beyond) > ModulusBound * SquareHi) & ((bits & 0x000fffffffffffffull) != 0);
}

// The modulus of scaled parts (Small = 0: dropped), from ball arithmetic
// where the bound does not settle it or the result is not normal.
[[gnu::always_inline]] inline double ScaledAbs(const TScaledParts& P, const TCplx& Z) {
    if (P.Small == 0.0)
        return P.Big * P.Unscale;
    const TDd n = ScaledNorm(P);
    double out;
    if (__builtin_expect(RoundedRoot(RootStep(n.Hi, n.Lo), n.Hi, out), 1)) {
        out *= P.Unscale;
        if (out >= DBL_MIN)
            return out;
    }
    return SlowPart(TComplexFunction::Abs, TComplexPart::Re, Z.Re, Z.Im);
}

[[gnu::noinline, gnu::cold]] double SlowAbs(const TCplx& Z) {
    if (!std::isfinite(Z.Re) || !std::isfinite(Z.Im))
        return static_cast<double>(Ext::Abs(Widen(Z)));
    return ScaledAbs(ScaledParts(Z.Re, Z.Im), Z);
}

// The principal square root from scaled parts; Ax and Ay are |x| and |y|
// scaled alike (see the top).
[[gnu::always_inline]] inline TCplx ScaledSqrt(const TScaledParts& P, double Ax, double Ay, const TCplx& Z) {
    const double x = Z.Re, y = Z.Im;
    const TDd m = P.Small == 0.0 ? TDd{P.Big, 0.0} : ScaledModulus(P);
    const TDd a = FastTwoSum(m.Hi, Ax);
    // One reciprocal 1/(2r) serves the root's correction and the quotient.
    const TRootStep s = RootStep(0.5 * a.Hi, 0.5 * (a.Lo + m.Lo));
    const double inverse = 0.5 / s.R;
    const TDd c = {s.R, s.D * inverse};
    const double qh = Ay * inverse;
    const double remainder = std::fma(-qh, 2.0 * s.R, Ay);
    const TDd d = {qh, std::fma(-qh, 2.0 * c.Lo, remainder) * inverse};
    const TDd re = x >= 0.0 ? c : d, im = x >= 0.0 ? d : c;
    const double reOut = Part(re, SqrtBound, P.RootUnscale, TComplexFunction::Sqrt, TComplexPart::Re, x, y);
    const double imOut = Part(im, SqrtBound, P.RootUnscale, TComplexFunction::Sqrt, TComplexPart::Im, x, y);
    return {reOut, std::copysign(imOut, y)};
}

[[gnu::noinline, gnu::cold]] double SlowLnRe(double X, double Y) {
    return SlowPart(TComplexFunction::Log, TComplexPart::Re, X, Y);
}

// The logarithm's real part where the fast form does not go: infinities,
// NaN and zero (the extended-precision form), the axes (the real Ln), the
// rest by ball arithmetic.
[[gnu::noinline, gnu::cold]] TCplx SlowLn(const TCplx& Z) {
    const double x = Z.Re, y = Z.Im;
    if (!std::isfinite(x) || !std::isfinite(y) || (x == 0.0 && y == 0.0))
        return Rounded(Ext::Ln(Widen(Z)));
    if (x == 0.0 || y == 0.0)
        return {Kelrune::Ln(std::fmax(std::fabs(x), std::fabs(y))), ArcTan2(y, x)};
    return {SlowLnRe(x, y), ArcTan2(y, x)};
}

// sinh T and cosh T (|T| <= 708) as sums, with the bound of the rounding
// test of a product with sinh T (see the top).
struct THyperbolicPair {
    TDd Sinh, Cosh;
    double SinhBound;
};

[[gnu::always_inline]] inline THyperbolicPair HyperbolicPair(double T) {
    using namespace ExpKernel;
    const double a = std::fabs(T);
    const double k = NearestInteger(a, InvStep);
    const int64_t n = static_cast<int64_t>(k);
    const TDd m = Mantissa(n, std::fma(k, -C1, a), k * -C2);
    const double scale = TwoPower(n);
    const TDd plus = FastTwoSum(m.Hi * scale, m.Lo * scale);
    const double q = 1.0 / plus.Hi;
    const TDd minus = {q, q * std::fma(-q, plus.Lo, std::fma(-q, plus.Hi, 1.0))};
    const TDd sum = FastTwoSum(plus.Hi, minus.Hi);
    THyperbolicPair h;
    h.Cosh = {0.5 * sum.Hi, 0.5 * (sum.Lo + (plus.Lo + minus.Lo))};
    if (a >= SinhSeriesCut) {
        const TDd difference = FastTwoSum(plus.Hi, -minus.Hi);
        h.Sinh = {0.5 * difference.Hi, 0.5 * (difference.Lo + (plus.Lo - minus.Lo))};
        h.SinhBound = SinhProductBound;
    } else {
        const double u = a * a;
        const double w =
            u * (1.0 / 6 + u * (1.0 / 120 + u * (1.0 / 5040 + u * (1.0 / 362880 + u * (1.0 / 39916800)))));
        const double hi = std::fma(a, w, a);
        h.Sinh = {hi, std::fma(a, w, a - hi)};
        h.SinhBound = std::fma(w, 0x1p-50, 0x1p-66);
    }
    if (T < 0.0)
        h.Sinh = {-h.Sinh.Hi, -h.Sinh.Lo};
    return h;
}

// The four functions as products: each part a trigonometric factor of u
// times a hyperbolic one of t.
enum class TTrigFactor { Sin, Cos, MinusSin };

struct TProductForm {
    TComplexFunction F;
    bool TrigOfRe; // u = Re z, t = Im z (Sin, Cos), or the other way round
    TTrigFactor ReTrig, ImTrig;
    bool ReSinh, ImSinh; // sinh t (else cosh t) in each part
};

constexpr TProductForm SinForm{TComplexFunction::Sin, true, TTrigFactor::Sin, TTrigFactor::Cos, false, true};
constexpr TProductForm CosForm{TComplexFunction::Cos, true, TTrigFactor::Cos, TTrigFactor::MinusSin, false, true};
constexpr TProductForm SinhForm{TComplexFunction::Sinh, false, TTrigFactor::Cos, TTrigFactor::Sin, true, false};
constexpr TProductForm CoshForm{TComplexFunction::Cosh, false, TTrigFactor::Cos, TTrigFactor::Sin, false, true};

XCplx ExtendedProduct(const XCplx& Z, TComplexFunction F) {
    switch (F) {
    case TComplexFunction::Sin: return Sin(Z);
    case TComplexFunction::Cos: return Cos(Z);
    case TComplexFunction::Sinh: return Sinh(Z);
    default: return Cosh(Z);
    }
}

// One part where u or t is zero: a signed zero from the extended-precision
// form where its own factor vanishes, else the other factor alone (cos 0 and
// cosh 0 are 1), a real function.
double PartOnAxis(TTrigFactor Trig, bool HasSinh, double U, double T, double Extended) {
    if ((Trig != TTrigFactor::Cos && U == 0.0) || (HasSinh && T == 0.0))
        return Extended;
    if (U == 0.0)
        return HasSinh ? Kelrune::Sinh(T) : Kelrune::Cosh(T);
    if (Trig == TTrigFactor::Cos)
        return Kelrune::Cos(U);
    return Trig == TTrigFactor::Sin ? Kelrune::Sin(U) : -Kelrune::Sin(U);
}

[[gnu::noinline, gnu::cold]] TCplx SlowProduct(const TCplx& Z, const TProductForm& Form) {
    const double u = Form.TrigOfRe ? Z.Re : Z.Im, t = Form.TrigOfRe ? Z.Im : Z.Re;
    const TCplx extended = Rounded(ExtendedProduct(Widen(Z), Form.F));
    if (!std::isfinite(u) || !std::isfinite(t) || std::fabs(t) > 800.0)
        return extended;
    if (u == 0.0 || t == 0.0)
        return {PartOnAxis(Form.ReTrig, Form.ReSinh, u, t, extended.Re),
                PartOnAxis(Form.ImTrig, Form.ImSinh, u, t, extended.Im)};
    return {SlowPart(Form.F, TComplexPart::Re, Z.Re, Z.Im), SlowPart(Form.F, TComplexPart::Im, Z.Re, Z.Im)};
}

[[gnu::always_inline]] inline TDd TrigFactor(TTrigFactor F, TDd S, TDd C) {
    return F == TTrigFactor::Cos ? C : F == TTrigFactor::Sin ? S : TDd{-S.Hi, -S.Lo};
}

[[gnu::always_inline]] inline TCplx ProductForm(const TCplx& Z, const TProductForm& Form) {
    const double u = Form.TrigOfRe ? Z.Re : Z.Im, t = Form.TrigOfRe ? Z.Im : Z.Re;
    TDd s, c;
    if (__builtin_expect(!(std::fabs(t) <= 708.0) || u == 0.0 || t == 0.0 || !SinCosSums(u, s, c), 0))
        return SlowProduct(Z, Form);
    const THyperbolicPair h = HyperbolicPair(t);
    s = Normalized(s);
    c = Normalized(c);
    const TDd re = Product(TrigFactor(Form.ReTrig, s, c), Form.ReSinh ? h.Sinh : h.Cosh);
    const TDd im = Product(TrigFactor(Form.ImTrig, s, c), Form.ImSinh ? h.Sinh : h.Cosh);
    return {Part(re, Form.ReSinh ? h.SinhBound : ExpBound, 1.0, Form.F, TComplexPart::Re, Z.Re, Z.Im),
            Part(im, Form.ImSinh ? h.SinhBound : ExpBound, 1.0, Form.F, TComplexPart::Im, Z.Re, Z.Im)};
}

// The parts of tanh z (see the top).
constexpr double TanhDirectLimit = 354.0; // sinh^2 x stays finite
constexpr double TanhUnitCut = 20.0;      // beyond, the real part rounds to sgn x
constexpr double TanhZeroCut = 375.0;     // beyond, the imaginary part rounds to a zero
constexpr double TanhSmallest = 0x1p-900; // smaller parts go to ball arithmetic
constexpr double TanhFactorBound = 0x1.ap-68; // 2^-67.30

// The cases the fast form leaves: infinities and NaN and |x| > 375 (the
// extended-precision form: +-1 and a signed zero there), the axes (the real
// functions, the other part a signed zero from the extended-precision form),
// the rest by ball arithmetic.
[[gnu::noinline, gnu::cold]] TCplx SlowTanh(double X, double Y) {
    const TCplx extended = Rounded(Tanh(XCplx{X, Y}));
    if (!std::isfinite(X) || !std::isfinite(Y) || std::fabs(X) > TanhZeroCut)
        return extended;
    if (X == 0.0)
        return {extended.Re, Kelrune::Tan(Y)};
    if (Y == 0.0)
        return {Kelrune::Tanh(X), extended.Im};
    const double re = std::fabs(X) > TanhUnitCut ? std::copysign(1.0, X)
                                                 : SlowPart(TComplexFunction::Tanh, TComplexPart::Re, X, Y);
    return {re, SlowPart(TComplexFunction::Tanh, TComplexPart::Im, X, Y)};
}

// 1/(A + B) of two non-negative squares: the sum of the heads exact, the
// low parts added once, the reciprocal of the head corrected once (FMAs).
[[gnu::always_inline]] inline TDd InverseOfSum(TDd A, TDd B) {
    using Native::Detail::TwoSum;
    const TDd d = TwoSum(A.Hi, B.Hi);
    const double dl = d.Lo + (A.Lo + B.Lo);
    const double v = 1.0 / d.Hi;
    return {v, v * std::fma(-v, dl, std::fma(-v, d.Hi, 1.0))};
}

// The relative bound of sinh T in the quotients (see the top), A = |T|.
[[gnu::always_inline]] inline double QuotientSinhBound(const THyperbolicPair& H, double A) {
    return A >= SinhSeriesCut ? TanhFactorBound * (1.0 + 1.0 / A) : H.SinhBound;
}

[[gnu::always_inline]] inline TCplx TanhParts(double X, double Y) {
    const double ax = std::fabs(X), ay = std::fabs(Y);
    TDd s, c;
    if (__builtin_expect(!(ax <= TanhDirectLimit && ax >= TanhSmallest && ay >= TanhSmallest) ||
                             !SinCosSums(Y, s, c),
                         0))
        return SlowTanh(X, Y);
    const THyperbolicPair h = HyperbolicPair(X);
    s = Normalized(s);
    c = Normalized(c);
    const TDd sh = Normalized(h.Sinh), ch = h.Cosh;
    const TDd inverse = InverseOfSum(Square(sh), Square(c));
    // sinh x's own relative bound (see the top), then the parts'.
    const double sinhBound = QuotientSinhBound(h, ax);
    const TDd im = Product(Product(s, c), inverse);
    double imOut;
    if (__builtin_expect(!FinishPart(im, std::fma(2.0, sinhBound, TanhFactorBound), 1.0, imOut), 0))
        imOut = SlowPart(TComplexFunction::Tanh, TComplexPart::Im, X, Y);
    if (ax > TanhUnitCut)
        return {std::copysign(1.0, X), imOut};
    const TDd re = Product(Product(sh, ch), inverse);
    double reOut;
    if (__builtin_expect(!FinishPart(re, std::fma(3.0, sinhBound, TanhFactorBound), 1.0, reOut), 0))
        reOut = SlowPart(TComplexFunction::Tanh, TComplexPart::Re, X, Y);
    return {reOut, imOut};
}

// The reciprocal functions as sech, csch or coth of w = t + iu (see the
// top): w = z for Sech, Csch and Coth; w = iz = -y + ix for Sec, Csc and Cot,
// with sec z = sech w, csc z = i csch w and cot z = i coth w.
struct TReciprocalForm {
    TComplexFunction F; // Sech, Csch or Coth, of w
    bool OfIz;          // w = iz, else w = z
    bool TimesI;        // the result is i F(w)
};

constexpr TReciprocalForm SecForm{TComplexFunction::Sech, true, false};
constexpr TReciprocalForm CscForm{TComplexFunction::Csch, true, true};
constexpr TReciprocalForm CotForm{TComplexFunction::Coth, true, true};
constexpr TReciprocalForm SechForm{TComplexFunction::Sech, false, false};
constexpr TReciprocalForm CschForm{TComplexFunction::Csch, false, false};
constexpr TReciprocalForm CothForm{TComplexFunction::Coth, false, false};

constexpr double ReciprocalExpCut = 40.0;   // sech and csch beyond: 2 e^-|t| (cos u, -+sin u)
constexpr double ReciprocalExpLimit = 708.0; // the exponential's kernel stays normal
constexpr double ReciprocalZeroCut = 746.0;  // sech and csch beyond: zeros (2 e^-|t| < 2^-1075)
constexpr double ReciprocalSmallestSum = 0x1p-900; // sinh^2 t + sin^2 u below: ball arithmetic
constexpr double ReciprocalFactorBound = 0x1.4p-67; // 2^-66.68

// The result of F(w) as the function's own, and back.
[[gnu::always_inline]] inline TCplx FromW(const TCplx& W, const TReciprocalForm& Form) {
    return Form.TimesI ? TCplx{-W.Im, W.Re} : W;
}
TCplx ToW(const TCplx& R, const TReciprocalForm& Form) { return Form.TimesI ? TCplx{R.Im, -R.Re} : R; }

// The extended-precision forms, for infinities, NaN, the poles and the zero
// parts of the axes.
TCplx ExtendedReciprocal(const TCplx& Z, const TReciprocalForm& Form) {
    const XCplx z = Widen(Z);
    switch (Form.F) {
    case TComplexFunction::Sech: return Rounded(Form.OfIz ? Sec(z) : Sec(TimesI(z)));
    case TComplexFunction::Csch: return Rounded(Form.OfIz ? Csc(z) : TimesI(Csc(TimesI(z))));
    default: return Rounded(Form.OfIz ? TimesI(Coth(TimesI(z))) : Coth(z));
    }
}

// F(w) on an axis of w: the real function (sech t, sec u, csch t, -csc u,
// coth t, -cot u) for one part, the extended-precision zero for the other.
TCplx ReciprocalOnAxis(TComplexFunction F, double T, double U, const TCplx& Extended) {
    if (U == 0.0) {
        const double r = F == TComplexFunction::Sech   ? Kelrune::Sech(T)
                         : F == TComplexFunction::Csch ? Kelrune::Csch(T)
                                                       : Kelrune::Coth(T);
        return {r, Extended.Im};
    }
    if (F == TComplexFunction::Sech)
        return {Kelrune::Sec(U), Extended.Im};
    return {Extended.Re, F == TComplexFunction::Csch ? -Kelrune::Csc(U) : -Kelrune::Cot(U)};
}

// The cases the fast forms leave, in terms of w: infinities, NaN, the pole
// w = 0 and |t| beyond the zero cuts (the extended-precision form: zeros,
// and +-1 for coth), the axes, the rest by ball arithmetic.
[[gnu::noinline, gnu::cold]] TCplx SlowReciprocal(const TCplx& Z, const TReciprocalForm& Form) {
    const double t = Form.OfIz ? -Z.Im : Z.Re, u = Form.OfIz ? Z.Re : Z.Im;
    const TComplexFunction F = Form.F;
    const bool coth = F == TComplexFunction::Coth;
    const TCplx extended = ToW(ExtendedReciprocal(Z, Form), Form);
    if (!std::isfinite(t) || !std::isfinite(u) || (t == 0.0 && u == 0.0) ||
        std::fabs(t) > (coth ? TanhZeroCut : ReciprocalZeroCut))
        return FromW(extended, Form);
    if (t == 0.0 || u == 0.0)
        return FromW(ReciprocalOnAxis(F, t, u, extended), Form);
    const double re = coth && std::fabs(t) > TanhUnitCut ? std::copysign(1.0, t) : SlowPart(F, TComplexPart::Re, t, u);
    return FromW({re, SlowPart(F, TComplexPart::Im, t, u)}, Form);
}

[[gnu::always_inline]] inline TDd Signed(TDd V, double Sign) { return {Sign * V.Hi, Sign * V.Lo}; }

// sech w or csch w for |t| in (40, 708]: 2 e^-|t| (cos u, -sgn t sin u) and
// 2 e^-|t| (sgn t cos u, -sin u), the products scaled as the exponential's.
[[gnu::always_inline]] inline TCplx FarReciprocal(TComplexFunction F, double T, double U, TDd S, TDd C) {
    using namespace ExpKernel;
    const double a = std::fabs(T);
    const double k = NearestInteger(-a, InvStep);
    const int64_t ki = static_cast<int64_t>(k);
    const TDd m = Normalized(Mantissa(ki, std::fma(k, -C1, -a), k * -C2));
    const TDd e = {2.0 * m.Hi, 2.0 * m.Lo};
    const double scale = TwoPower(ki), sign = std::copysign(1.0, T);
    const bool sech = F == TComplexFunction::Sech;
    const TDd re = Signed(Product(e, C), sech ? 1.0 : sign);
    const TDd im = Signed(Product(e, S), sech ? -sign : -1.0);
    return {Part(re, ExpBound, scale, F, TComplexPart::Re, T, U), Part(im, ExpBound, scale, F, TComplexPart::Im, T, U)};
}

// sech w, csch w or coth w as quotients (see the top): the numerators
// (cosh t cos u, -sinh t sin u), (sinh t cos u, -cosh t sin u) and
// (sinh t cosh t, -sin u cos u) over sinh^2 t + cos^2 u (sech) or
// sinh^2 t + sin^2 u. False where that sum lies below 2^-900.
[[gnu::always_inline]] inline bool QuotientReciprocal(TComplexFunction F, double T, double U, TDd S, TDd C,
                                                      TCplx& Out) {
    const double a = std::fabs(T);
    const THyperbolicPair h = HyperbolicPair(T);
    const TDd sh = Normalized(h.Sinh), ch = h.Cosh;
    const bool sech = F == TComplexFunction::Sech, coth = F == TComplexFunction::Coth;
    const TDd inverse = InverseOfSum(Square(sh), Square(sech ? C : S));
    if (__builtin_expect(!(inverse.Hi <= 1.0 / ReciprocalSmallestSum), 0))
        return false;
    const double sinhBound = QuotientSinhBound(h, a);
    // Two sinh factors in the bound from the denominator, a third where the
    // numerator has one.
    const double reBound = std::fma(sech ? 2.0 : 3.0, sinhBound, ReciprocalFactorBound);
    const double imBound = std::fma(sech ? 3.0 : 2.0, sinhBound, ReciprocalFactorBound);
    const TDd im = Signed(Product(Product(sech ? sh : coth ? S : ch, sech ? S : coth ? C : S), inverse), -1.0);
    const double imOut = Part(im, imBound, 1.0, F, TComplexPart::Im, T, U);
    if (coth && a > TanhUnitCut) {
        Out = {std::copysign(1.0, T), imOut};
        return true;
    }
    const TDd re = Product(Product(sech ? ch : sh, coth ? ch : C), inverse);
    Out = {Part(re, reBound, 1.0, F, TComplexPart::Re, T, U), imOut};
    return true;
}

[[gnu::always_inline]] inline TCplx ReciprocalForm(const TCplx& Z, const TReciprocalForm& Form) {
    const double t = Form.OfIz ? -Z.Im : Z.Re, u = Form.OfIz ? Z.Re : Z.Im;
    const double at = std::fabs(t), au = std::fabs(u);
    const bool coth = Form.F == TComplexFunction::Coth;
    TDd s, c;
    if (__builtin_expect(!(at <= (coth ? TanhDirectLimit : ReciprocalExpLimit) && at >= TanhSmallest &&
                           au >= TanhSmallest) ||
                             !SinCosSums(u, s, c),
                         0))
        return SlowReciprocal(Z, Form);
    s = Normalized(s);
    c = Normalized(c);
    if (!coth && at > ReciprocalExpCut)
        return FromW(FarReciprocal(Form.F, t, u, s, c), Form);
    TCplx w;
    if (__builtin_expect(!QuotientReciprocal(Form.F, t, u, s, c, w), 0))
        return SlowReciprocal(Z, Form);
    return FromW(w, Form);
}

// The cases the fast exponential leaves: infinities and NaN (the
// extended-precision form), |x| beyond 800, |y| >= 2^32 and parts near a
// rounding boundary (ball arithmetic).
[[gnu::noinline, gnu::cold]] TCplx SlowExp(const TCplx& Z) {
    const double x = Z.Re, y = Z.Im;
    if (!std::isfinite(x) || !std::isfinite(y))
        return Rounded(Ext::Exp(Widen(Z)));
    if (y == 0.0)
        return {Kelrune::Exp(x), y};
    if (std::fabs(x) > 800.0) {
        const double m = x > 0.0 ? HUGE_VAL : 0.0;
        return {std::copysign(m, Kelrune::Cos(y)), std::copysign(m, Kelrune::Sin(y))};
    }
    return {SlowPart(TComplexFunction::Exp, TComplexPart::Re, x, y),
            SlowPart(TComplexFunction::Exp, TComplexPart::Im, x, y)};
}

// The cases the fast square root leaves: infinities and NaN (the
// extended-precision form), the real axis, parts that need scaling or are
// dropped beside the other (ball arithmetic where the scaling would not
// keep the smaller exact).
[[gnu::noinline, gnu::cold]] TCplx SlowSqrt(const TCplx& Z) {
    const double x = Z.Re, y = Z.Im;
    if (!std::isfinite(x) || !std::isfinite(y))
        return Rounded(Ext::Sqrt(Widen(Z)));
    if (y == 0.0) {
        if (x == 0.0)
            return {0.0, y};
        return x > 0.0 ? TCplx{std::sqrt(x), y} : TCplx{0.0, std::sqrt(-x)};
    }
    const TScaledParts p = ScaledParts(x, y);
    const double ax = std::fabs(x) * p.Scale, ay = std::fabs(y) * p.Scale;
    // A part dropped beside the other must still be exact after the scaling.
    const double smaller = std::fmin(ax, ay);
    if (smaller < SmallestHead && smaller != 0.0)
        return {SlowPart(TComplexFunction::Sqrt, TComplexPart::Re, x, y),
                SlowPart(TComplexFunction::Sqrt, TComplexPart::Im, x, y)};
    return ScaledSqrt(p, ax, ay, Z);
}

// Both parts at most 2^300 and at least 2^-300 and 2^-60 of each other (or
// NaN, which fails the test): no scaling, nothing dropped.
[[gnu::always_inline]] inline bool InPlainRange(double Big, double Small) {
    return Big <= 0x1p300 && Big >= 0x1p-300 && Small >= Big * 0x1p-60;
}
} // namespace

// ---- Construction, parts and arithmetic -------------------------------------
TCplx Cplx(double Re, double Im) { return {Re, Im}; }
double Real(const TCplx& Z) { return Z.Re; }
double Imag(const TCplx& Z) { return Z.Im; }
TCplx Conj(const TCplx& Z) { return {Z.Re, -Z.Im}; }
TCplx Neg(const TCplx& Z) { return {-Z.Re, -Z.Im}; }
TCplx Sign(const TCplx& Z) { return Neg(Z); }
TCplx Flip(const TCplx& Z) { return {Z.Im, Z.Re}; }
TCplx FlipConj(const TCplx& Z) { return {Z.Im, -Z.Re}; }
// The results are formed before R is written, so R may be Z.
void FlipConj(const TCplx& Z, TCplx& R) { R = FlipConj(Z); }
TCplx MulI(const TCplx& Z) { return {-Z.Im, Z.Re}; }
void MulI(const TCplx& Z, TCplx& R) { R = MulI(Z); }
void Swap(TCplx& Z1, TCplx& Z2) { std::swap(Z1, Z2); }

TCplx CAdd(const TCplx& Z, double R) { return {Z.Re + R, Z.Im}; }
TCplx CAdd(double R, const TCplx& Z) { return {Z.Re + R, Z.Im}; }
TCplx CAdd(const TCplx& Z1, const TCplx& Z2) { return {Z1.Re + Z2.Re, Z1.Im + Z2.Im}; }
TCplx CSub(const TCplx& Z, double R) { return {Z.Re - R, Z.Im}; }
TCplx CSub(double R, const TCplx& Z) { return {R - Z.Re, -Z.Im}; }
TCplx CSub(const TCplx& Z1, const TCplx& Z2) { return {Z1.Re - Z2.Re, Z1.Im - Z2.Im}; }
void CSub(const TCplx& Z, double R, TCplx& Result) { Result = CSub(Z, R); }
void CSub(double R, const TCplx& Z, TCplx& Result) { Result = CSub(R, Z); }
TCplx CMul(const TCplx& Z, double R) { return {R * Z.Re, R * Z.Im}; }
TCplx CMul(double R, const TCplx& Z) { return {R * Z.Re, R * Z.Im}; }
TCplx CMul(const TCplx& Z1, const TCplx& Z2) { return Rounded(Ext::Mul(Widen(Z1), Widen(Z2))); }
TCplx CDiv(const TCplx& Z, double R) { return Rounded(Ext::Scale(Widen(Z), 1.0L / R)); }
TCplx CDiv(double R, const TCplx& Z) { return Rounded(Ext::Div(R, Widen(Z))); }
TCplx CDiv(const TCplx& Z1, const TCplx& Z2) { return Rounded(Ext::Div(Widen(Z1), Widen(Z2))); }
TCplx CInv(const TCplx& Z) { return Rounded(Ext::Inv(Widen(Z))); }
void CInv(const TCplx& Z, TCplx& R) { R = CInv(Z); }
TCplx CSqr(const TCplx& Z) { return Rounded(Ext::Mul(Widen(Z), Widen(Z))); }
__attribute__((target_clones("fma", "default"))) double CAbs(const TCplx& Z) {
    const double ax = std::fabs(Z.Re), ay = std::fabs(Z.Im);
    const double big = ax > ay ? ax : ay, small = ax > ay ? ay : ax;
    if (__builtin_expect(InPlainRange(big, small), 1))
        return ScaledAbs({big, small, 1.0, 1.0, 1.0}, Z);
    return SlowAbs(Z);
}
// Norm, Arg, PolarToCart, Expj and Pythag are in Rodu387ComplexPolar.cpp.
TCplx CartToPolar(const TCplx& Z) { return {CAbs(Z), Arg(Z)}; }

// ---- Exponentials, logarithms, powers and roots -----------------------------
__attribute__((target_clones("fma", "default"))) TCplx Ln(const TCplx& Z) {
    const double ax = std::fabs(Z.Re), ay = std::fabs(Z.Im);
    const double big = ax > ay ? ax : ay, small = ax > ay ? ay : ax;
    TDd l;
    if (__builtin_expect(!(big <= 0x1p300 && big >= 0x1p-300 && small >= 0x1p-400) || !LnOfNorm(big, small, l), 0))
        return SlowLn(Z);
    const double hi = 0.5 * l.Hi, lo = 0.5 * l.Lo;
    const double err = std::fma(LnBound, std::fabs(hi), LnAbsoluteBound);
    const double re = hi + (lo + err);
    if (__builtin_expect(re != hi + (lo - err), 0))
        return {SlowLnRe(Z.Re, Z.Im), ArcTan2(Z.Im, Z.Re)};
    return {re, ArcTan2(Z.Im, Z.Re)};
}

__attribute__((target_clones("fma", "default"))) TCplx Exp(const TCplx& Z) {
    using namespace ExpKernel;
    const double x = Z.Re, y = Z.Im;
    TDd sinY, cosY;
    if (__builtin_expect(!(std::fabs(x) <= 708.0) || y == 0.0 || !SinCosSums(y, sinY, cosY), 0))
        return SlowExp(Z);
    const double k = NearestInteger(x, InvStep);
    const int64_t ki = static_cast<int64_t>(k);
    const TDd e = Normalized(Mantissa(ki, std::fma(k, -C1, x), k * -C2));
    const double scale = TwoPower(ki);
    return {Part(Product(e, Normalized(cosY)), ExpBound, scale, TComplexFunction::Exp, TComplexPart::Re, x, y),
            Part(Product(e, Normalized(sinY)), ExpBound, scale, TComplexFunction::Exp, TComplexPart::Im, x, y)};
}
__attribute__((target_clones("fma", "default"))) TCplx CSqrt(const TCplx& Z) {
    const double ax = std::fabs(Z.Re), ay = std::fabs(Z.Im);
    const double big = ax > ay ? ax : ay, small = ax > ay ? ay : ax;
    if (__builtin_expect(InPlainRange(big, small), 1))
        return ScaledSqrt({big, small, 1.0, 1.0, 1.0}, ax, ay, Z);
    return SlowSqrt(Z);
}

// ---- Trigonometric and hyperbolic functions ---------------------------------
__attribute__((target_clones("fma", "default"))) TCplx Sin(const TCplx& Z) { return ProductForm(Z, SinForm); }
__attribute__((target_clones("fma", "default"))) TCplx Cos(const TCplx& Z) { return ProductForm(Z, CosForm); }
void Sin(const TCplx& Z, TCplx& R) { R = Sin(Z); }
void Cos(const TCplx& Z, TCplx& R) { R = Cos(Z); }
// tan z = -i tanh(i z) and cot z = i coth(i z).
__attribute__((target_clones("fma", "default"))) TCplx Tan(const TCplx& Z) {
    const TCplx w = TanhParts(-Z.Im, Z.Re);
    return {w.Im, -w.Re};
}
__attribute__((target_clones("fma", "default"))) TCplx Cot(const TCplx& Z) { return ReciprocalForm(Z, CotForm); }
__attribute__((target_clones("fma", "default"))) TCplx Sec(const TCplx& Z) { return ReciprocalForm(Z, SecForm); }
__attribute__((target_clones("fma", "default"))) TCplx Csc(const TCplx& Z) { return ReciprocalForm(Z, CscForm); }
__attribute__((target_clones("fma", "default"))) TCplx Sinh(const TCplx& Z) { return ProductForm(Z, SinhForm); }
__attribute__((target_clones("fma", "default"))) TCplx Cosh(const TCplx& Z) { return ProductForm(Z, CoshForm); }
void Sinh(const TCplx& Z, TCplx& R) { R = Sinh(Z); }
void Cosh(const TCplx& Z, TCplx& R) { R = Cosh(Z); }
__attribute__((target_clones("fma", "default"))) TCplx Tanh(const TCplx& Z) { return TanhParts(Z.Re, Z.Im); }
__attribute__((target_clones("fma", "default"))) TCplx Coth(const TCplx& Z) { return ReciprocalForm(Z, CothForm); }
__attribute__((target_clones("fma", "default"))) TCplx Sech(const TCplx& Z) { return ReciprocalForm(Z, SechForm); }
__attribute__((target_clones("fma", "default"))) TCplx Csch(const TCplx& Z) { return ReciprocalForm(Z, CschForm); }

} // namespace Rodu387
} // namespace Kelrune
