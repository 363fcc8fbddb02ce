#include "kelrune/core/math/Rodu387Complex.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "kelrune/core/math/Rodu387ExtCplx.h"
#include "kelrune/core/math/Rodu387Real.h"
#include "kelrune/core/math/detail/ComplexParts.h"
#include "kelrune/core/math/detail/RoundedSums.h"
#include "kelrune/core/math/detail/TrigPieces.h"
#include "kelrune/native/mathext/detail/ComplexBall.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"

// Norm, Arg, Expj, PolarToCart and Pythag, correctly rounded in each part.
// Arg is the real ArcTan2 (which gives atan2's signed zeros and angles at
// infinities); the others round a double-double sum with a proved bound and
// take ball arithmetic (ComplexBall.h) for what the rounding test leaves.
// Infinities and NaN keep the extended-precision forms and their results.
//
// Norm x^2 + y^2: the parts ordered (x >= y >= 0), x in [2^-400, 2^500]
// (else scaled by 2^-600 or 2^600 and the result back in two exact steps,
// accepted where it is normal). x^2 = ph + pl and y^2 = qh + ql exactly
// (FMA; ql may lose bits below 2^-1074 when y is tiny, an error below 2^-270
// of x^2), ph + qh = sh + e exactly, and e + (pl + ql) rounds twice: by
// 2^-106 S and 2^-105 S (S = x^2 + y^2; |e|, |pl + ql| <= 2^-53 S), so
// sh + lo lies within 1.5 2^-105 S. The test takes 2^-103.
//
// Expj (cos t, sin t): the sine's double-double sums (TrigPieces.h, within
// 2^-68.4 of themselves, one reduction for both), each rounded by the test
// of the real Sin and Cos (2^-66); what that leaves, |t| below 2^-27 or from
// 2^32, infinities and NaN are the real Cos and Sin. So the parts are
// exactly Cos(t) and Sin(t).
//
// PolarToCart (r cos t, r sin t): the same sums times r: the head exact by
// an FMA, the low part r Lo + (the product's error) rounded once, by 2^-70
// of the part (Lo may reach 2^-17 Hi). 2^-68.4 + 2^-70 < 2^-67.9: the test
// takes 2^-66. For |r| below 2^-900 r is scaled by 2^600 (exact) and the parts
// back, accepted where normal; |r cos t| <= |r| does not overflow before the
// rounding, and a part that rounds to infinity rounds so at both ends of
// the test. |t| >= 2^32, and parts the test leaves or below the normal range,
// go to ball arithmetic (a part below half the least subnormal keeps the
// sign of r cos t, from the extended-precision form). r = 0, t = 0,
// infinities and NaN keep the extended-precision form: signed zeros, r and
// r sin(+-0) exactly.
//
// Pythag, the principal root of w = u + iv = (a + ib)^2 + (c + id)^2,
// u = a^2 - b^2 + c^2 - d^2, v = 2(ab + cd). With the largest part in
// [2^-200, 2^250] (else all four scaled by the power of 2 that brings it
// into [1, 2), and the root's parts back by the same power, accepted where
// normal; a part too small beside the others loses bits below 2^-1074 in the
// scaling, its products less than 2^-1000 of N below), every square and
// product is exact as Hi + Lo (FMA; errors below 2^-1070 where a tiny part's
// low part underflows, far below the bounds here). Let N = a^2 + b^2 + c^2 +
// d^2 (the heads summed), U = 2^-106 N, g = 1/(2c) (the computed 0.5/r) and
// u = u_h + u_l, v = v_h + v_l the sums as computed (u~, v~; u*, v* exact).
// - u: the heads a^2 - b^2, c^2 - d^2 and their sum by error-free sums; the
//   three errors and the four low parts summed in six roundings, each of a
//   sum below 2^-51.4 N at most: within 9U of u*. v/2 = ab + cd: one
//   error-free sum and two roundings (|ab| + |cd| <= N/2): within 1.5U, v
//   within 3U. Not renormalized: the low parts are at most lambda = 3 2^-53 N
//   = 2^-51.41 N (the head sum's error, the three errors, the low parts),
//   which is many ulps of a head where u or v is small beside N, and may
//   exceed the head (of either sign). So the bounds below count, besides
//   terms relative to the parts and to N, e = lambda/W, W = |w~|.
// - The fast call requires |w|^2's head n_h >= PythagSmallest N^2 = 2^-36 N^2
//   (else the slow call renormalizes both sums, see below): then W >=
//   2^-18.001 N and e <= 2^-33.41.
// - |w|^2: each square as Hi^2 + (2 Hi + Lo) Lo (the heads' squares exact,
//   the rest in two roundings, Lo^2 kept), the heads' sum error-free, the low
//   parts summed in two roundings: within W^2 (2^-104 + 2^-49.4 e), its low
//   part L within W^2 (2^-52.9 + 2.84 e) (|u_h| + |v_h| <= sqrt2 W + 2 lambda).
// - M = r + D/(2r) (RootStep: r = sqrt(n_h) rounded, D = n_h - r^2 + L
//   rounded once, then the quotient): with x = D/r^2, |x| <= 2^-51.4 + 2.85 e,
//   the first-order step errs by at most x^2/8 (1.01) and the roundings by
//   2^-53 |x|: |M - W| <= W (2^-104.1 + 2^-49.9 e + 1.03 e^2).
// - A = (M + s u)/2, s the sign of u_h (the heads error-free, r >= |u_h| as
//   the root of the rounded sum of squares of heads is at least |u_h|: the
//   FastTwoSum holds; two roundings of the low parts, of |D/(2r)| + lambda).
//   For either s, sqrt((|w*| + s u*)/2) is the part of the root that c
//   stands for (Re for s = +1, |Im| for s = -1) and |v*|/(2c) the other: no
//   sign of u is taken wrongly. Where s differs from the sign of u~ (or of
//   u*), |u~| < lambda (or 9U), so 2A >= W (1 - 1.0001 e): no cancellation.
//   |2A - (|w*| + s u*)| <= |M - W| + 12U + 9U + 2^-52 (|D/(2r)| + lambda).
// - c = sqrt(A) by RootStep (its low part up to 2^-51.6 + 2.44 e of its
//   head) and the product by g (three roundings): c within 2^-102 c +
//   2^-49.2 e c + 1.24 e^2 c + 10.5 U g. d = |v|/(2c): qh = |v_h| g, the
//   residue |v| - 2 qh c (two roundings, up to lambda + 2^-51 |v_h|) times g
//   for 1/(2c), which adds a low part of c over its head times the residue:
//   d within 2^-100.5 d + 2^-49.2 e d + 2.7 e^2 d + 13.5 U g + 2^-49.8
//   lambda g + 1.21 e lambda g.
// - In N and g: c = 2 c^2 g <= 2 N g (c^2 <= W <= N), d <= c (1 + 1.01 e),
//   e c <= 1.01 lambda g, e^2 c and e lambda g <= 2.04 lambda^2 g^3 (1/W <=
//   2 g^2 (1 + 1.01 e)). So both parts lie within 2^-98.5 N g + 2^-99.8
//   N^2 g^3 of their sums. The test takes PythagAbsoluteBound N g +
//   PythagQuadraticBound N^2 g^3 = 2^-97 N g + 2^-98 N^2 g^3 (a margin of
//   2.9 and 3.6 for the bound's own roundings and the test's, 2^-53 (|Lo| +
//   Err)). In the renormalized slow call the low parts lie within 2^-53 of
//   their heads: the same chain with lambda = 2^-53 W (1 + 2^-52) and e =
//   2^-53 gives 2^-98.8 N g, under the test's 2^-97 N g without the
//   quadratic term (there |w| may be far below 2^-18 N).
// - A test passed by d keeps d's interval off zero; where s_v (v_h's sign)
//   differs from v~'s, |v~| < lambda and the interval (2^-97 N g, over 2^-48
//   of d, more than two ulps) holds two doubles: the test fails. So the
//   computed v has the sign of v*; c takes that sign (when d passes; else
//   both parts come from the ball). w = 0 or real (v = 0 exactly: ab = -cd,
//   decided exactly; v_h = 0 alone goes the slow way) goes to the real Pythag for b = d = 0 or a = c = 0, else to the ball,
//   which gives exact zeros there; the signed zero of the imaginary part and
//   the +c of a negative w are those of the extended-precision form.
// A part exactly halfway between two doubles (z1 = 3s, z2 = 4s for some s
// with 5s needing 54 bits) leaves the test; the ball forms the parts without
// cancellation, exactly once its precision holds them, and rounds the tie
// to even.

namespace Kelrune {
inline namespace Rodu387 {

namespace {
using Detail::FinishPartWithin;
using Detail::RootStep;
using Detail::SlowPart;
using Detail::TRootStep;
using Ext::Rounded;
using Ext::Widen;
using Native::Detail::FastTwoSum;
using Native::Detail::TComplexFunction;
using Native::Detail::TComplexPart;
using Native::Detail::TDd;
using Native::Detail::TwoProd;
using Native::Detail::TwoSum;

constexpr double NormBound = 0x1p-103;
constexpr double TrigBound = 0x1p-66; // the real Sin's and Cos's
constexpr double TrigTiny = 0x1p-27;  // below it the real Sin gives x and Cos 1
constexpr double PolarBound = 0x1p-66;
constexpr double PolarSmallest = 0x1p-900;
constexpr double PythagAbsoluteBound = 0x1p-97;
constexpr double PythagQuadraticBound = 0x1p-98;
constexpr double PythagSmallest = 0x1p-36;

// ---- Norm ---------------------------------------------------------------------

// Big^2 + Small^2 (Big >= Small >= 0, Big in [2^-474, 2^424]) rounded, when
// the bound settles it.
[[gnu::always_inline]] inline bool NormRounded(double Big, double Small, double& Out) {
    const TDd p = TwoProd(Big, Big), q = TwoProd(Small, Small);
    const TDd s = FastTwoSum(p.Hi, q.Hi);
    return RoundsSafely({s.Hi, s.Lo + (p.Lo + q.Lo)}, NormBound, Out);
}

[[gnu::noinline, gnu::cold]] double NormBall(const TCplx& Z) {
    return SlowPart(TComplexFunction::Norm, TComplexPart::Re, Z.Re, Z.Im);
}

// Infinities and NaN (the extended-precision form), zero, the scaled ranges
// and what the test leaves.
[[gnu::noinline, gnu::cold]] double SlowNorm(const TCplx& Z) {
    if (!std::isfinite(Z.Re) || !std::isfinite(Z.Im))
        return static_cast<double>(Ext::Norm(Widen(Z)));
    double big = std::fabs(Z.Re), small = std::fabs(Z.Im);
    if (big < small)
        std::swap(big, small);
    if (big == 0.0)
        return 0.0;
    double out;
    if (big > 0x1p500) {
        // Both steps exact, or the first overflows exactly when the result does.
        if (NormRounded(big * 0x1p-600, small * 0x1p-600, out))
            return out * 0x1p600 * 0x1p600;
    } else if (big < 0x1p-400) {
        // Exact steps where the result is normal.
        if (NormRounded(big * 0x1p600, small * 0x1p600, out) && out >= 0x1p178)
            return out * 0x1p-600 * 0x1p-600;
    } else if (NormRounded(big, small, out)) {
        return out;
    }
    return NormBall(Z);
}

// ---- PolarToCart ----------------------------------------------------------------

[[gnu::always_inline]] inline TDd TimesSum(double R, TDd V) {
    const TDd p = TwoProd(R, V.Hi);
    return {p.Hi, std::fma(R, V.Lo, p.Lo)};
}

// A part from the ball; below half the least subnormal a zero of the sign of
// the extended-precision form's part.
double PolarBall(TComplexPart P, const TCplx& Z, double Extended) {
    const double out = SlowPart(TComplexFunction::Polar, P, Z.Re, Z.Im);
    return out == 0.0 ? std::copysign(0.0, Extended) : out;
}

// The parts of a finite r != 0 and 0 < |t| < 2^32 by the sums, R scaled
// by 1/Unscale; false where a part is left to the ball.
[[gnu::always_inline]] inline bool PolarParts(double R, double T, double Unscale, TCplx& Out) {
    TDd s, c;
    if (!SinCosSums(T, s, c))
        return false;
    return Detail::FinishPart(TimesSum(R, c), PolarBound, Unscale, Out.Re) &
           Detail::FinishPart(TimesSum(R, s), PolarBound, Unscale, Out.Im);
}

// r = 0, t = 0, infinities and NaN (the extended-precision form), tiny r,
// |t| >= 2^32 and what the test leaves.
[[gnu::noinline, gnu::cold]] TCplx SlowPolar(const TCplx& Z) {
    const double r = Z.Re, t = Z.Im;
    const TCplx extended = Rounded(Ext::Polar(r, t));
    if (!std::isfinite(r) || !std::isfinite(t) || r == 0.0 || t == 0.0)
        return extended;
    const bool tiny = std::fabs(r) < PolarSmallest;
    TCplx out;
    if (PolarParts(tiny ? r * 0x1p600 : r, t, tiny ? 0x1p-600 : 1.0, out))
        return out;
    return {PolarBall(TComplexPart::Re, Z, extended.Re), PolarBall(TComplexPart::Im, Z, extended.Im)};
}

// ---- Pythag -------------------------------------------------------------------

// |V| of a normalized sum.
[[gnu::always_inline]] inline TDd Magnitude(TDd V) { return V.Hi < 0.0 ? TDd{-V.Hi, -V.Lo} : V; }

[[gnu::always_inline]] inline double Larger(double X, double Y) { return X > Y ? X : Y; }

// The parts of w = (A + iB)^2 + (C + iD)^2 and N (see the top): each
// Hi + Lo, renormalized only for the slow call (Normalize).
struct TPythagSums {
    TDd U, V;
    double Size;
};

template <bool Normalize>
[[gnu::always_inline]] inline TPythagSums PythagSums(double A, double B, double C, double D) {
    const TDd a2 = TwoProd(A, A), b2 = TwoProd(B, B), c2 = TwoProd(C, C), d2 = TwoProd(D, D);
    const TDd ab = TwoProd(A, B), cd = TwoProd(C, D);
    const TDd first = TwoSum(a2.Hi, -b2.Hi), second = TwoSum(c2.Hi, -d2.Hi);
    const TDd u = TwoSum(first.Hi, second.Hi);
    const double uLo = u.Lo + ((first.Lo + second.Lo) + ((a2.Lo - b2.Lo) + (c2.Lo - d2.Lo)));
    const TDd v = TwoSum(ab.Hi, cd.Hi);
    const double vLo = v.Lo + (ab.Lo + cd.Lo);
    const double size = (a2.Hi + b2.Hi) + (c2.Hi + d2.Hi);
    if constexpr (Normalize) {
        const TDd halfV = TwoSum(v.Hi, vLo);
        return {TwoSum(u.Hi, uLo), {2.0 * halfV.Hi, 2.0 * halfV.Lo}, size};
    } else {
        return {{u.Hi, uLo}, {2.0 * v.Hi, 2.0 * vLo}, size};
    }
}

// (Hi + Lo)^2 as Hi^2 + (2 Hi + Lo) Lo: Lo may exceed Hi.
[[gnu::always_inline]] inline TDd SquareOfPair(TDd A) {
    const TDd p = TwoProd(A.Hi, A.Hi);
    return {p.Hi, std::fma(2.0 * A.Hi + A.Lo, A.Lo, p.Lo)};
}

[[gnu::noinline, gnu::cold]] double PythagBall(TComplexPart P, const TCplx& Z1, const TCplx& Z2) {
    return Native::Detail::ComplexPartBall(TComplexFunction::Pythag, P, Z1.Re, Z1.Im, Z2.Re, Z2.Im);
}

// The root of w from the parts A, B, C, D (Z1 and Z2 scaled alike; Unscale
// undoes it for the root). False where v's head is 0 or |w|^2 lies below
// 2^-900, or without Normalize below PythagSmallest N^2.
template <bool Normalize>
[[gnu::always_inline]] inline bool PythagRoot(double A, double B, double C, double D, double Unscale,
                                              const TCplx& Z1, const TCplx& Z2, TCplx& Out) {
    const TPythagSums w = PythagSums<Normalize>(A, B, C, D);
    const TDd u2 = SquareOfPair(w.U), v2 = SquareOfPair(w.V);
    const TDd n = TwoSum(u2.Hi, v2.Hi);
    const double smallest = Normalize ? 0x1p-900 : PythagSmallest * w.Size * w.Size;
    if (__builtin_expect(!(n.Hi >= smallest) || w.V.Hi == 0.0, 0))
        return false;
    const TRootStep m = RootStep(n.Hi, n.Lo + (u2.Lo + v2.Lo));
    const TDd u = Magnitude(w.U), v = Magnitude(w.V);
    const TDd a = FastTwoSum(m.R, u.Hi);
    const TRootStep s = RootStep(0.5 * a.Hi, 0.5 * (a.Lo + (m.D / (2.0 * m.R) + u.Lo)));
    // One reciprocal 1/(2r) serves the root's correction and the quotient.
    const double inverse = 0.5 / s.R;
    const TDd c = {s.R, s.D * inverse};
    const double qh = v.Hi * inverse;
    const double remainder = std::fma(-qh, 2.0 * s.R, v.Hi) + v.Lo;
    const TDd d = {qh, std::fma(-qh, 2.0 * c.Lo, remainder) * inverse};
    const double t = w.Size * inverse;
    const double quadratic = Normalize ? 0.0 : PythagQuadraticBound;
    const double err = t * std::fma(quadratic, t * inverse, PythagAbsoluteBound);
    const bool reIsC = w.U.Hi >= 0.0;
    const double sign = w.V.Hi < 0.0 ? -1.0 : 1.0;
    double cOut, dOut;
    if (__builtin_expect(!FinishPartWithin(d, err, Unscale, dOut), 0)) {
        Out = {PythagBall(TComplexPart::Re, Z1, Z2), PythagBall(TComplexPart::Im, Z1, Z2)};
        return true;
    }
    if (__builtin_expect(!FinishPartWithin(c, err, Unscale, cOut), 0))
        cOut = std::fabs(PythagBall(reIsC ? TComplexPart::Re : TComplexPart::Im, Z1, Z2));
    Out = reIsC ? TCplx{cOut, sign * dOut} : TCplx{dOut, sign * cOut};
    return true;
}

// True when A B + C D is exactly zero: the products of the mantissas are
// exact, and equal with the exponents (no overflow or underflow on the way).
bool ProductsCancel(double A, double B, double C, double D) {
    const bool firstZero = A == 0.0 || B == 0.0, secondZero = C == 0.0 || D == 0.0;
    if (firstZero || secondZero)
        return firstZero && secondZero;
    int ea, eb, ec, ed;
    const TDd p = TwoProd(std::frexp(A, &ea), std::frexp(B, &eb));
    const TDd q = TwoProd(std::frexp(C, &ec), std::frexp(D, &ed));
    const int shift = (ea + eb) - (ec + ed);
    if (shift < -2 || shift > 2)
        return false;
    return std::ldexp(p.Hi, shift) == -q.Hi && std::ldexp(p.Lo, shift) == -q.Lo;
}

// w real (v = 0 exactly): (sqrt(u), +-0) for u >= 0, (0, sqrt(-u)) for u < 0,
// the zero of v's sign as the extended-precision form sums it (-0 only where
// both products are zeros of that sign).
TCplx RealPythag(const TCplx& Z1, const TCplx& Z2) {
    const double a = Z1.Re, b = Z1.Im, c = Z2.Re, d = Z2.Im;
    const bool negativeZero = std::signbit(a * b) && std::signbit(c * d) && (a == 0.0 || b == 0.0);
    const double zero = negativeZero ? -0.0 : 0.0;
    if (b == 0.0 && d == 0.0)
        return {Kelrune::Pythag(a, c), zero};
    if (a == 0.0 && c == 0.0)
        return {0.0, Kelrune::Pythag(b, d)};
    const double re = PythagBall(TComplexPart::Re, Z1, Z2);
    if (re != 0.0)
        return {re, zero};
    const double im = PythagBall(TComplexPart::Im, Z1, Z2);
    return {0.0, im != 0.0 ? im : zero};
}

// Infinities and NaN (the extended-precision form), a real w, and parts out
// of the plain range (scaled, see the top).
[[gnu::noinline, gnu::cold]] TCplx SlowPythag(const TCplx& Z1, const TCplx& Z2) {
    const double a = Z1.Re, b = Z1.Im, c = Z2.Re, d = Z2.Im;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d)) {
        const Ext::Cplx x = Widen(Z1), y = Widen(Z2);
        return Rounded(Ext::Sqrt(Ext::Add(Ext::Mul(x, x), Ext::Mul(y, y))));
    }
    if (ProductsCancel(a, b, c, d))
        return RealPythag(Z1, Z2);
    const double big = std::fmax(std::fmax(std::fabs(a), std::fabs(b)), std::fmax(std::fabs(c), std::fabs(d)));
    const int e = std::ilogb(big);
    TCplx out;
    if (PythagRoot<true>(std::ldexp(a, -e), std::ldexp(b, -e), std::ldexp(c, -e), std::ldexp(d, -e), std::ldexp(1.0, e), Z1,
                   Z2, out))
        return out;
    return {PythagBall(TComplexPart::Re, Z1, Z2), PythagBall(TComplexPart::Im, Z1, Z2)};
}

} // namespace

__attribute__((target_clones("fma", "default"))) double Norm(const TCplx& Z) {
    double big = std::fabs(Z.Re), small = std::fabs(Z.Im);
    if (big < small)
        std::swap(big, small);
    double out;
    if (__builtin_expect(big <= 0x1p500 && big >= 0x1p-400 && NormRounded(big, small, out), 1))
        return out;
    return SlowNorm(Z);
}

double Arg(const TCplx& Z) { return ArcTan2(Z.Im, Z.Re); }

__attribute__((target_clones("fma", "default"))) TCplx Expj(double Phi) {
    TDd s, c;
    double cosOut, sinOut;
    if (__builtin_expect(std::fabs(Phi) >= TrigTiny && SinCosSums(Phi, s, c) && RoundsSafely(c, TrigBound, cosOut) &&
                             RoundsSafely(s, TrigBound, sinOut),
                         1))
        return {cosOut, sinOut};
    return {Kelrune::Cos(Phi), Kelrune::Sin(Phi)};
}

__attribute__((target_clones("fma", "default"))) TCplx PolarToCart(const TCplx& Z) {
    const double ar = std::fabs(Z.Re);
    TCplx out;
    if (__builtin_expect(ar >= PolarSmallest && ar <= DBL_MAX && Z.Im != 0.0 && PolarParts(Z.Re, Z.Im, 1.0, out), 1))
        return out;
    return SlowPolar(Z);
}

__attribute__((target_clones("fma", "default"))) TCplx Pythag(const TCplx& Z1, const TCplx& Z2) {
    const double a = Z1.Re, b = Z1.Im, c = Z2.Re, d = Z2.Im;
    // NaN passes this test but not PythagRoot's.
    const double big = Larger(Larger(std::fabs(a), std::fabs(b)), Larger(std::fabs(c), std::fabs(d)));
    TCplx out;
    if (__builtin_expect(big <= 0x1p250 && big >= 0x1p-200 && PythagRoot<false>(a, b, c, d, 1.0, Z1, Z2, out), 1))
        return out;
    return SlowPythag(Z1, Z2);
}

} // namespace Rodu387
} // namespace Kelrune
