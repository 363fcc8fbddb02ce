#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "kelrune/core/math/Rodu387Complex.h"
#include "kelrune/core/math/Rodu387ExtCplx.h"
#include "kelrune/core/math/Rodu387Order.h"
#include "kelrune/core/math/Rodu387Pieces.h"
#include "kelrune/core/math/Rodu387Real.h"
#include "kelrune/core/math/detail/ComplexParts.h"
#include "kelrune/core/math/detail/ExpKernel.h"
#include "kelrune/core/math/detail/LogKernel.h"
#include "kelrune/core/math/detail/NormLog.h"
#include "kelrune/core/math/detail/Rodu387AtanCore.h"
#include "kelrune/core/math/detail/TrigPieces.h"
#include "kelrune/native/mathext/detail/ComplexBall.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/native/mathext/detail/GaussianPower.h"

// The logarithms to a real base b (Log2, Log10, LogN(b, z)) are correctly
// rounded in each part: log_b z = ln z K with K = 1/ln b a double-double,
// each part a double-double with a proved relative bound, the rounding test,
// and ball arithmetic for the rare part the test leaves.
//
// K: 1/ln2 and 1/ln10 to 2^-108 (LogKernel.h). For another base, ln b from
// LnSum (within 2^-67.2 of itself) normalized as Lh + Ll, q = 1/Lh rounded, 1 - q Lh exact by an
// FMA, r = 1 - q Lh - q Ll rounded by 2^-104 and K = q + q r: the step
// leaves out r^2 (below 2^-104) and rounds q r (2^-106), so K is within
// 2^-67.2 + 2^-102 of 1/ln b.
//
// The real part: ln|z| = l/2 from ln(x^2 + y^2) as the logarithm's (see the
// top of Rodu387Complex.cpp): for parts within [2^-300, 2^300], the smaller
// zero or at least 2^-400, within 2^-66.1 of itself plus 2^-102.5. Its
// product with K (Product of ComplexParts.h, both sums normalized) adds
// 2^-103.6, so the part is within 2^-66.1 + e_K + 2^-103.6 of itself plus
// 2^-102.5 |K| (1 + 2^-60). The test takes 2^-65 |hi| + 2^-100 |Kh| for
// bases 2 and 10 (e_K = 2^-108) and 2^-64 |hi| + 2^-100 |Kh| for other bases
// (2^-66.1 + 2^-67.2 + 2^-102 < 2^-65.5). Next to |z| = 1 the absolute term
// leaves more to the ball.
//
// The imaginary part: atan2(|y|, x) K, atan2 from the real ArcTan2's
// reduction (Rodu387AtanCore.h, within 2^-69.8 of itself; its range is met:
// the quotient of the parts is at least 2^-700), pi/2 or pi (to 2^-107) on
// the axes, the product adding 2^-103.6: 2^-69.8 + e_K + 2^-103.6, tested
// with 2^-67 (bases 2 and 10) and 2^-65 (others: 2^-69.8 + 2^-67.2 + 2^-102
// < 2^-66.9). The part is odd in y: formed for |y| and negated for a y with
// its sign bit set, which keeps -0 below the negative axis.
//
// The logarithms to a complex base, ln z / ln b, and of a real x > 0 over a
// complex base, ln x / ln z, are correctly rounded in each part: with
// u = ln z and v = ln b (or u = ln x, v = ln z), u/v = u conj(v) / |v|^2.
// The parts of the logarithms as above: lambda within 2^-66.1 |lambda| +
// 2^-102.5, theta within 2^-69.8 |theta|, ln x from LnSum within 2^-67.2;
// so each factor within e = 2^-66 of itself plus a = 2^-102.5 (lambdas
// only). A product of two factors is then within (2e + e^2) of itself plus
// a (1 + e) times the sum of their sizes (plus a^2): the numerators of the
// sums' exact values, N = Re u Re v + Im u Im v and Im u Re v - Re u Im v,
// are within
// dN = e_1 |p_1| + e_2 |p_2| + 2^-101 A, p_i the two products with e_i from
// their factors' errors (two lambdas 2 2^-66.1, tested with 2^-64.9; a
// lambda and a theta 2^-66.1 + 2^-69.8, tested with 2^-65.9; two thetas
// 2 2^-69.8, tested with 2^-68.7; ln x counts as a lambda; the margins cover
// e^2 and the heads for the products), A the sum of
// the factors the lambdas multiply (|Re u| + |Re v| for the real
// part, |Im u| + |Im v| for the imaginary part), and D = |v|^2 within
// e_D D = 2^-64.9 D + 2^-101 |Re v| (a sum of squares: no cancellation), 1/D
// within e_D (1 + 2^-19) of 1/|v|^2 for e_D <= 2^-20 (else the parts go the
// slow way). So a part of
// U/V, the quotient of the sums, is within |part| e_D (1 + 2^-19) +
// dN/D (1 + 2^-19) of the part of u/v.
// U/V itself comes from the heads a, b of U and c, d of V (the sums are
// normalized, lows within 2^-53 of their heads) without forming N and D as
// sums: k = 1/(c^2 + d^2) rounded (an FMA: within 2^-50.68 of 1/|V|^2), the
// quotient Q = ((ac + bd) k, (bc - ad) k) rounded (each part within 2^-49.68 M
// of U/V's, M = |U/V|: the numerators within 2^-50.99 |U||V| by
// Cauchy-Schwarz), the residue R = U - Q V with each part as W - P - T
// (P, T the exact products of Q's parts with V's heads, W.Hi - P.Hi an
// error-free sum; the exact R is at most 2^-49.18 |U|, the low parts at most
// 2^-50.2 |U|, so the rounded difference of the heads, the six low terms'
// sums and the last sum add 2^-101.6 + 2^-101.8 + 2^-102.2 of |U|: R within
// 2^-99.5 |U| as a whole), and each part of U/V as Q's plus that of
// R conj(c + id) k (V's heads for V: 2^-53, the products and sums 2^-52, k
// 2^-50.68, the last product 2^-53, all of |R|/|V| <= 2^-49.1 M; and R's
// error, 2^-99.5 M): hi + lo within 2^-98.2 M of the part of U/V; lo is
// below 2^-49 M and is not normalized. The test takes
// |hi| (e_D (1 + 2^-9) + 2^-100) + dN k (1 + 2^-9) + (2^-96 + 2^-49 e_D)
// (|Qr| + |Qi|) (M within 2^-48 of |Qr| + |Qi| at most; 2^-49 e_D covers
// e_D |part| against e_D |hi|, as hi may cancel; the margin of 4 the
// rounding of the test's own terms and of lo +- bound). A numerator may
// cancel (Re when u and v are near orthogonal, Im when u is near a real
// multiple of v): then dN, which does not shrink with it, leaves the part to
// the ball. A numerator summed to an exact zero (z = b, a zero factor) and a
// part the ball cannot settle keep the form of today, as do zero,
// infinities, NaN, base 1 and x <= 0 or x = 1.
// Operands past the range of ln|z|'s sum, or with a zero sum of ln|z| for
// |z| not 1, go to the ball whole.
//
// Exact zeros: Im(ln z / ln b) is zero exactly when ln z = t ln b for a
// real t. A rational t = p/q means q Ln z = p Ln b: z^q = b^p and
// q Arg z = p Arg b (no turn of 2 pi between them). Such a part goes the
// slow way (its sum holds zero), where the angles give t to about 2^-50
// (both within an ulp or so of themselves, |Arg b| > 0), the one fraction
// p/q with q, |p| <= 64 within 2^-30 |p| of q t is tried, and z^q = b^p is
// checked in exact Gaussian integer arithmetic; |q Arg z - p Arg b| is then
// below 2^-20, so no turn lies between them, and the part is zero: that of
// the form of today where its products cancel (signed by the zeros of the
// factors on the axes), +0 where they do not and it left a residue of its
// rounding (about 2^-64), which no longer reaches the result. Not looked
// for: larger p or q (the powers of two on the axes and diagonals have
// |p|, q <= 4; other bases' powers outgrow 53 bits quickly) and an
// irrational t (transcendental by Gelfond-Schneider, with z
// = b^t algebraic: no such pair of doubles is known); those would keep the
// ball and the form of today. Re(ln z / ln b) is zero only where a factor
// is: ln z = i s ln b with s = p/q would make z^q = b^(ip), transcendental
// by Gelfond-Schneider. The real logarithms' real part ln|z| / ln b is zero
// only at z = +-1, +-i: +0 there without the ball.
//
// The powers of a real base b > 0 (Exp2, Exp10, Power(b, z)): b^z =
// e^a (cos c, sin c) with a = L x and c = L y, L = ln b as Lh + Ll within
// e_L |L| (ln2 and ln10 to 2^-106, other bases from LnSum: 2^-67.2, Ll then
// its low part normalized). a = Lh x exactly by TwoProd, plus Ll x (its
// rounding and that of the low sum 2^-104 |a|): within d_a = (e_L + 2^-103)
// |a| absolute, which moves e^a by a relative d_a (1 + 2^-60). e^a from the
// exponential's kernel with a double-double argument (ExpKernel.h: its low
// part stays below 2^-42.5 for |a| <= 708, as for Exp10), within 2^-67.32
// of itself. c = ch + cl the same way (within d_c = (e_L + 2^-103) |c|,
// which moves the sine and cosine by at most d_c absolute), |ch| < 2^32 and
// |cl| <= 2^-52 |ch| < 2^-20 for SinCosOfSum, which folds cl into its
// reduction: cos c and sin c within 2^-68.4 of themselves plus 2^-110
// (proved in Rodu387Trig.cpp), then normalized (exactly). The factor may be
// small (c next to a multiple of pi/2), so the absolute terms stay: T =
// 2^-68.3 |C| + 2^-109 + d_c for the cosine C (S for the sine), 2^-68.3
// covering 2^-68.4 and the head's difference from the exact value, 2^-109
// the absolute term and the rounding of the bound's own terms. The part, the
// product of e^a and the factor (Product: 2^-103), is within
// (2^-67.32 + d_a (1 + 2^-60) + 2^-103) |part| + |e^a| T (1 + 2^-60); the
// test takes (2^-67 + d_a s) |hi| + |eh| T s with s = 1 + 2^-20, which
// covers |e^a| <= |eh| (1 + 2^-52.9) and the rounding of the bound's terms. On the real axis (y = 0) the
// factors are 1 and the zero of L y, on the imaginary axis e^a = 1.
// |a| > 708 (up to 800, beyond which the parts overflow or vanish), parts
// below the normal range and what the test leaves go to ball arithmetic.
//
// The powers of a complex base (Power(z, t), Power(z, w)): z^w = e^a (cos c,
// sin c) with a + ic = w ln z = (p + ir)(lambda + i theta), lambda = ln|z|
// (within 2^-66.1 |lambda| + 2^-102.5, as above) and theta = atan2(y, x)
// (within 2^-69.8 |theta|, the axes exact to 2^-107), for y >= 0; below
// the real axis z^w = conj(conj(z)^conj(w)), which keeps the side of the
// cut that -0 chooses. a = p lambda - r theta and c = p theta + r lambda,
// each from two TwoProd heads, an error-free sum and the low parts (their
// roundings below 2^-103 of |p lambda| + |r theta|): a within
// d_a = 2^-66 |p lambda| + 2^-69 |r theta| + 2^-102 |p| and c within
// d_c = 2^-69 |p theta| + 2^-66 |r lambda| + 2^-102 |r| (2^-66 covering
// 2^-66.1 and the roundings, 2^-69 covering 2^-69.8 and theirs), then e^a
// (cos c, sin c) as for a real base with these d_a and d_c. Where w ln z
// is large, d_a grows with it and more parts go to the ball; a part that
// cancels (c next to an odd multiple of pi/2: z next to the negative axis
// with a half-integer exponent) has its absolute bound and goes there too.
// A real power of a positive real is the real Power.
//
// Infinities, NaN, zero, a zero exponent, |a| > 800 (parts that overflow or
// vanish) and bases that are not positive finite doubles other than 1 keep
// the extended-precision forms and their results.
//
// Integer powers z^N: z scaled by 2^-e into [1, 2) in its larger part, then
// squared and multiplied by z from the top bit of |N| in double-double
// parts, each result scaled back into [1, 2) (the powers of two counted
// apart, so no step overflows or underflows but for parts below 2^-1000 of
// the whole). A product of complex sums A B has each part within
// 2^-102.7 |A||B| (two Products of 2^-103.6 and the low parts' sum: see
// SumOfProducts), so within u = 2^-102.2 |A||B| as a whole; relative errors
// of the factors add, so with e(1) = 0, e(2m) <= 2 e(m) + u and e(m + 1) <=
// e(m) + u the power is within (n - 1) u of z^n (second-order terms below
// 2^-70 of this for n < 2^32). For N < 0 the inverse conj(w)/|w|^2
// (Reciprocal, two Products) adds 2^-101.1. The test takes
// 2^-101 (n + 2) (|Re| + |Im|) for each part. z^N has a part exactly zero
// only for z on an axis or a diagonal (z/conj(z) must be a root of unity of
// the Gaussian rationals): those parts are known from z and N and take the
// sign of today's form. A part below the normal range goes to the ball.
//
// Roots: the K-th N-th root e^a (cos c, sin c) with a = ln|z| / N and
// c = (theta + 2 pi k)/N, k = K mod |N| (below the real axis the conjugate of
// the (-K)-th root of conj(z), as for the powers). The quotients by N are
// products by 1/N rounded (a division leaves the chain): q, Q.Hi times 1/N
// rounded twice, is within 2^-52 of Q.Hi/N, so the remainder Q.Hi - q N (a multiple of ulp(q), as
// N is an integer and |Q.Hi| > |q| for |N| >= 2, below 2 |N| ulp(q) < 2^53
// ulp(q)) is exact by an FMA; its sum with Q.Lo (below 1.5 2^-52 |Q.Hi|)
// rounds by 1.5 2^-105 |Q.Hi| and its product by 1/N rounded by 1.5 2^-104
// |Q/N|: 2^-102.8 of the quotient (N = 1 is exact). 2 pi k and its sum
// with theta (both >= 0: no cancellation) add 2^-103.1 of the sum: a
// within 2^-66 |a| + 2^-102/|N| (2^-66.1 + 2^-102.8 < 2^-66) and c within
// 2^-69 theta/|N| + 2^-101.9 |c| (2^-103.1 + 2^-102.8 < 2^-101.95), then
// e^a (cos c, sin c) as for the powers. A part is exactly
// zero only for z on an axis, when the angle is a multiple of pi/2: known
// from z, K and N, signed as today.

namespace Kelrune {
inline namespace Rodu387 {

namespace {
using Detail::FinishPart;
using Detail::FinishPartWithin;
using Detail::LnOfNorm;
using Detail::Normalized;
using Detail::Product;
using Ext::Rounded;
using Ext::Widen;
using Native::Detail::FastTwoSum;
using Native::Detail::TComplexFunction;
using Native::Detail::TComplexPart;
using Native::Detail::TDd;
using XReal = Ext::Real;
using XCplx = Ext::Cplx;

// A part that is not zero by ball arithmetic: one that vanishes below the
// subnormals is the zero of its sign.
[[gnu::noinline, gnu::cold]] double NonZeroPartBall(TComplexFunction F, TComplexPart P, double X, double Y, double A,
                                                    double B = 0.0) {
    const double v = Native::Detail::ComplexPartBall(F, P, X, Y, A, B);
    return v != 0.0 ? v : std::copysign(0.0, Native::Detail::ComplexPartSign(F, P, X, Y, A, B));
}

// e^(L x) (cos(L y), sin(L y)): Base^Z for a base whose natural log is L.
XCplx PowerOfLog(XReal L, const TCplx& Z) { return Ext::Polar(std::exp(L * Z.Re), L * Z.Im); }

TCplx ScaledLn(const TCplx& Z, XReal K) { return Rounded(Ext::Scale(Ext::Ln(Widen(Z)), K)); }

// ---- Logarithms to a real base ----------------------------------------------
struct TLogScale {
    TDd K; // 1/ln Base
    double Base;
    double ReBound, ImBound;
};

constexpr double LogAbsoluteBound = 0x1p-100;

[[gnu::noinline, gnu::cold]] double SlowLogPart(TComplexPart P, double X, double Y, double Base) {
    return Native::Detail::ComplexPartBall(TComplexFunction::LogBase, P, X, Y, Base);
}

// Infinities, NaN and zero (the extended-precision form); finite parts
// outside the range of the sum (ball arithmetic, for |y| and the sign after).
[[gnu::noinline, gnu::cold]] TCplx SlowLogInBase(const TCplx& Z, const TLogScale& S) {
    const double x = Z.Re, y = Z.Im;
    if (!std::isfinite(x) || !std::isfinite(y) || (x == 0.0 && y == 0.0))
        return ScaledLn(Z, 1.0L / std::log(XReal(S.Base)));
    const double im = y == 0.0 && x > 0.0 ? 0.0 * S.K.Hi : SlowLogPart(TComplexPart::Im, x, std::fabs(y), S.Base);
    // ln|z| is below the subnormals only for |z| just above 1: a zero of the
    // sign of ln b.
    const double re = SlowLogPart(TComplexPart::Re, x, std::fabs(y), S.Base);
    return {re == 0.0 ? 0.0 * S.K.Hi : re, std::signbit(y) ? -im : im};
}

// atan2(Y, X) for Y >= 0, parts inside the range of the sum (see the top).
// ByInverse takes the reduction with one division fewer (ArcTan2Sum's
// HeadByInverse, the same bound) for the quotient of two logarithms, whose two angles
// share the divider.
template <bool ByInverse = false>
[[gnu::always_inline]] inline TDd ArgSum(double X, double Y) {
    if (Y == 0.0)
        return X > 0.0 ? TDd{0.0, 0.0} : TDd{2.0 * Detail::HalfPiHi, 2.0 * Detail::HalfPiLo};
    if (X == 0.0)
        return {Detail::HalfPiHi, Detail::HalfPiLo};
    const double ax = std::fabs(X);
    const bool steep = Y > ax;
    const double num = steep ? ax : Y, den = steep ? Y : ax;
    TDd a;
    a.Lo = Detail::ArcTan2Sum<ByInverse>(num, den, steep, X < 0.0, a.Hi);
    return Normalized(a);
}

// atan2(Y, X) K for Y >= 0, parts inside the range of the sum.
[[gnu::always_inline]] inline double ImOfLog(double X, double Y, const TLogScale& S) {
    if (Y == 0.0 && X > 0.0)
        return 0.0 * S.K.Hi;
    double out;
    if (__builtin_expect(FinishPart(Product(ArgSum(X, Y), S.K), S.ImBound, 1.0, out), 1))
        return out;
    return SlowLogPart(TComplexPart::Im, X, Y, S.Base);
}

// Parts inside the range of ln|z|'s sum (see the top).
[[gnu::always_inline]] inline bool InLnRange(double Big, double Small) {
    return Big <= 0x1p300 && Big >= 0x1p-300 && (Small >= 0x1p-400 || Small == 0.0);
}

[[gnu::always_inline]] inline TCplx LogInBase(const TCplx& Z, const TLogScale& S) {
    const double x = Z.Re, ax = std::fabs(x), ay = std::fabs(Z.Im);
    const double big = ax > ay ? ax : ay, small = ax > ay ? ay : ax;
    TDd l;
    if (__builtin_expect(!InLnRange(big, small) || !LnOfNorm(big, small, l), 0))
        return SlowLogInBase(Z, S);
    const TDd re = Product(Normalized({0.5 * l.Hi, 0.5 * l.Lo}), S.K);
    const double err = std::fma(S.ReBound, std::fabs(re.Hi), LogAbsoluteBound * std::fabs(S.K.Hi));
    double reOut;
    if (__builtin_expect(!FinishPartWithin(re, err, 1.0, reOut), 0))
        reOut = big == 1.0 && small == 0.0 ? 0.0 : SlowLogPart(TComplexPart::Re, x, ay, S.Base);
    const double im = ImOfLog(x, ay, S);
    return {reOut, std::signbit(Z.Im) ? -im : im};
}

constexpr TLogScale Log2Scale{{LogKernel::InvLn2Hi, LogKernel::InvLn2Lo}, 2.0, 0x1p-65, 0x1p-67};
constexpr TLogScale Log10Scale{{LogKernel::InvLn10Hi, LogKernel::InvLn10Lo}, 10.0, 0x1p-65, 0x1p-67};
constexpr double OtherBaseReBound = 0x1p-64;
constexpr double OtherBaseImBound = 0x1p-65;

// 1/V for a normalized sum V (see the top: 1/ln b).
[[gnu::always_inline]] inline TDd Reciprocal(TDd V) {
    const double q = 1.0 / V.Hi;
    const double r = std::fma(-q, V.Lo, std::fma(-q, V.Hi, 1.0));
    return FastTwoSum(q, q * r);
}

// 1/ln Base (see the top); false for bases LnSum declines and for 1.
[[gnu::always_inline]] inline bool InverseLn(double Base, TDd& K) {
    double hi, lo;
    if (!LnSum(Base, hi, lo) || hi == 0.0)
        return false;
    K = Reciprocal(FastTwoSum(hi, lo));
    return true;
}

// ---- Logarithms over a complex base ------------------------------------------
struct TLnSums {
    TDd Re, Im;
};

// ln(X + iY) as sums for parts inside the range of ln|z|'s sum, the sign bit
// of Y choosing the side of the cut; false outside it, and where the sum of
// ln|z| is zero while |z| is not 1 (|z| - 1 below its absolute error).
[[gnu::always_inline]] inline bool LnSums(double X, double Y, TLnSums& L) {
    const double ax = std::fabs(X), ay = std::fabs(Y);
    const double big = ax > ay ? ax : ay, small = ax > ay ? ay : ax;
    TDd l;
    if (!InLnRange(big, small) || !LnOfNorm(big, small, l) || (l.Hi == 0.0 && (big != 1.0 || small != 0.0)))
        return false;
    L.Re = Normalized({0.5 * l.Hi, 0.5 * l.Lo});
    const TDd t = ArgSum<true>(X, ay);
    L.Im = std::signbit(Y) ? TDd{-t.Hi, -t.Lo} : t;
    return true;
}

// A B + C D of normalized sums, normalized.
[[gnu::always_inline]] inline TDd SumOfProducts(TDd A, TDd B, TDd C, TDd D) {
    const TDd p = Product(A, B), q = Product(C, D);
    const TDd h = Native::Detail::TwoSum(p.Hi, q.Hi);
    return Native::Detail::TwoSum(h.Hi, h.Lo + (p.Lo + q.Lo));
}

// The relative errors of the products of two logarithms' parts (see the
// top): two lambdas (2^-65.1), a lambda and a theta (2^-65.99), two thetas
// (2^-68.8).
constexpr double LnProductBound = 0x1.1p-65;
constexpr double MixedProductBound = 0x1.1p-66;
constexpr double ArgProductBound = 0x1.4p-69;
constexpr double LnAbsoluteBound = 0x1p-101;
constexpr double SlackFactor = 1.0 + 0x1p-9;

// The head of a numerator, Re or Im of U conj(V), as the slow path wants it
// (a numerator summed to an exact zero keeps the form of today).
[[gnu::always_inline]] inline double NumeratorHead(const TLnSums& U, const TLnSums& V, TComplexPart P) {
    if (P == TComplexPart::Re)
        return SumOfProducts(U.Re, V.Re, U.Im, V.Im).Hi;
    return SumOfProducts(U.Im, V.Re, U.Re, {-V.Im.Hi, -V.Im.Lo}).Hi;
}

// W - Q1 V1 - Q2 V2, a part of U - Q V for the heads' quotient Q (see the
// top): W.Hi - P.Hi error-free, T.Hi taken from it in one rounding against
// the small residue (P, T the exact products of Q1, Q2 with V1's and V2's
// heads), the low parts summed after it.
[[gnu::always_inline]] inline double Residue(TDd W, double Q1, TDd V1, double Q2, TDd V2) {
    using Native::Detail::TwoProd;
    const TDd p = TwoProd(Q1, V1.Hi), t = TwoProd(Q2, V2.Hi);
    const TDd s = Native::Detail::TwoSum(W.Hi, -p.Hi);
    const double h = s.Hi - t.Hi;
    return h + ((s.Lo - (p.Lo + t.Lo)) + (W.Lo - std::fma(Q2, V2.Lo, Q1 * V1.Lo)));
}

// The computation's own error in either part of U/V, relative to |U/V|
// (2^-98.2, see the top).
constexpr double QuotientComputationBound = 0x1p-96;

// U/V for the logarithms U and V (see the top). Slow(P, Numerator) gives a
// part the test leaves.
template <class TSlow>
[[gnu::always_inline]] inline TCplx LogQuotient(const TLnSums& U, const TLnSums& V, const TSlow& Slow) {
    const double a = U.Re.Hi, b = U.Im.Hi, c = V.Re.Hi, d = V.Im.Hi;
    const double k = 1.0 / std::fma(c, c, d * d);
    const double qr = std::fma(a, c, b * d) * k, qi = std::fma(b, c, -(a * d)) * k;
    // R = U - Q V, then Q + R/V with V's heads.
    const double rr = Residue(U.Re, qr, V.Re, -qi, V.Im), ri = Residue(U.Im, qr, V.Im, qi, V.Re);
    const TDd pr = {qr, std::fma(rr, c, ri * d) * k}, pi = {qi, std::fma(ri, c, -(rr * d)) * k};
    const double dRe = std::fma(LnProductBound, std::fabs(a * c),
                                std::fma(ArgProductBound, std::fabs(b * d), LnAbsoluteBound * (std::fabs(a) + std::fabs(c))));
    const double dIm = std::fma(MixedProductBound, std::fabs(b * c) + std::fabs(a * d),
                                LnAbsoluteBound * (std::fabs(b) + std::fabs(d)));
    // |Re v| / D from k (within 2^-50.68 of 1/D: SlackFactor covers it).
    const double eD = std::fma(LnAbsoluteBound, std::fabs(c) * k, LnProductBound);
    TCplx out;
    if (__builtin_expect(eD <= 0x1p-20, 1)) {
        const double relative = std::fma(eD, SlackFactor, 0x1p-100), scale = SlackFactor * k;
        const double own = std::fma(eD, 0x1p-49, QuotientComputationBound) * (std::fabs(qr) + std::fabs(qi));
        if (__builtin_expect(!FinishPartWithin(pr, std::fma(relative, std::fabs(qr), std::fma(dRe, scale, own)), 1.0,
                                               out.Re),
                             0))
            out.Re = Slow(TComplexPart::Re, NumeratorHead(U, V, TComplexPart::Re));
        if (__builtin_expect(!FinishPartWithin(pi, std::fma(relative, std::fabs(qi), std::fma(dIm, scale, own)), 1.0,
                                               out.Im),
                             0))
            out.Im = Slow(TComplexPart::Im, NumeratorHead(U, V, TComplexPart::Im));
        return out;
    }
    return {Slow(TComplexPart::Re, NumeratorHead(U, V, TComplexPart::Re)),
            Slow(TComplexPart::Im, NumeratorHead(U, V, TComplexPart::Im))};
}

// The largest q and |p| of the relations z^q = b^p that are looked for.
constexpr int32_t MaxRelationPower = 64;

TCplx ExtendedLogN(const TCplx& Base, const TCplx& Z) {
    return Rounded(Ext::Div(Ext::Ln(Widen(Z)), Ext::Ln(Widen(Base))));
}
TCplx ExtendedLogN(const TCplx& Z, double X) { return Rounded(Ext::Div(std::log(XReal(X)), Ext::Ln(Widen(Z)))); }

// A part of ln z / ln(A + iB) or ln A / ln z (z = X + iY) as today.
double TodayQuotientPart(TComplexFunction F, TComplexPart P, double X, double Y, double A, double B) {
    const TCplx e = F == TComplexFunction::LogComplexBase ? ExtendedLogN({A, B}, {X, Y}) : ExtendedLogN({X, Y}, A);
    return P == TComplexPart::Re ? e.Re : e.Im;
}

// Whether the imaginary part of ln z / ln b (z = X + iY, b = A + iB, finite,
// not zero, b not 1) is exactly zero: q Ln z = p Ln b (see the top). The
// angles give the only candidate p/q; the powers settle it.
bool IsRealLogQuotient(double X, double Y, double A, double B) {
    const double tz = std::atan2(Y, X), tb = std::atan2(B, A);
    if (tz == 0.0 || tb == 0.0)
        return false;
    const double t = tz / tb;
    for (int32_t q = 1; q <= MaxRelationPower; ++q) {
        const double p = std::nearbyint(q * t);
        if (p != 0.0 && std::fabs(p) <= MaxRelationPower && std::fabs(q * t - p) <= 0x1p-30 * std::fabs(p))
            return Native::Detail::IsPowerRelation(X, Y, A, B, static_cast<int32_t>(p), q);
    }
    return false;
}

// The parts that are exactly zero beyond those whose numerator sums to an
// exact zero: the imaginary part of ln z / ln b for z^q = b^p.
bool IsZeroQuotientPart(TComplexFunction F, TComplexPart P, double X, double Y, double A, double B) {
    return F == TComplexFunction::LogComplexBase && P == TComplexPart::Im && IsRealLogQuotient(X, Y, A, B);
}

// A part that is exactly zero: the zero of today's form where its products
// cancel, +0 in place of the residue of its rounding where they do not.
double ZeroQuotientPart(TComplexFunction F, TComplexPart P, double X, double Y, double A, double B) {
    const double today = TodayQuotientPart(F, P, X, Y, A, B);
    return today == 0.0 ? today : 0.0;
}

// A part by ball arithmetic, but for an exact zero found beforehand; where
// the ball cannot settle a part, the form of today.
[[gnu::noinline, gnu::cold]] double QuotientBall(TComplexFunction F, TComplexPart P, double X, double Y, double A,
                                                 double B) {
    if (IsZeroQuotientPart(F, P, X, Y, A, B))
        return ZeroQuotientPart(F, P, X, Y, A, B);
    const double v = Native::Detail::ComplexPartBall(F, P, X, Y, A, B);
    return std::isnan(v) ? TodayQuotientPart(F, P, X, Y, A, B) : v;
}

// A part the sums leave: a numerator summed to an exact zero (z = b, a
// zero factor) keeps the form of today unless that leaves a residue of an
// exact zero, the rest goes to the ball.
[[gnu::noinline, gnu::cold]] double SlowQuotientPart(TComplexFunction F, TComplexPart P, double Numerator, double X,
                                                     double Y, double A, double B) {
    if (Numerator != 0.0)
        return QuotientBall(F, P, X, Y, A, B);
    const double today = TodayQuotientPart(F, P, X, Y, A, B);
    return today != 0.0 && IsZeroQuotientPart(F, P, X, Y, A, B) ? 0.0 : today;
}

[[gnu::always_inline]] inline bool FiniteNonZero(const TCplx& Z) {
    return std::isfinite(Z.Re) && std::isfinite(Z.Im) && (Z.Re != 0.0 || Z.Im != 0.0);
}

[[gnu::always_inline]] inline bool IsOne(const TCplx& Z) { return Z.Re == 1.0 && Z.Im == 0.0; }

// Operands past the range of the sums: the special ones keep the form of
// today, the rest goes to the ball part by part.
[[gnu::noinline, gnu::cold]] TCplx SlowLogQuotient(TComplexFunction F, const TCplx& Z, double A, double B,
                                                   bool Special) {
    if (Special)
        return F == TComplexFunction::LogComplexBase ? ExtendedLogN({A, B}, Z) : ExtendedLogN(Z, A);
    return {QuotientBall(F, TComplexPart::Re, Z.Re, Z.Im, A, B), QuotientBall(F, TComplexPart::Im, Z.Re, Z.Im, A, B)};
}

[[gnu::always_inline]] inline TCplx LogOverBase(const TCplx& Base, const TCplx& Z) {
    TLnSums u, v;
    if (__builtin_expect(!LnSums(Z.Re, Z.Im, u) || !LnSums(Base.Re, Base.Im, v) || IsOne(Base), 0))
        return SlowLogQuotient(TComplexFunction::LogComplexBase, Z, Base.Re, Base.Im,
                               !FiniteNonZero(Z) || !FiniteNonZero(Base) || IsOne(Base));
    return LogQuotient(u, v, [&](TComplexPart P, double N) {
        return SlowQuotientPart(TComplexFunction::LogComplexBase, P, N, Z.Re, Z.Im, Base.Re, Base.Im);
    });
}

[[gnu::always_inline]] inline TCplx LogOfRealOver(const TCplx& Z, double X) {
    TLnSums u, v;
    double hi, lo;
    if (__builtin_expect(!(X > 0.0) || X == 1.0 || IsOne(Z) || !LnSum(X, hi, lo) || !LnSums(Z.Re, Z.Im, v), 0))
        return SlowLogQuotient(TComplexFunction::LogOverComplex, Z, X, 0.0,
                               !(X > 0.0) || !std::isfinite(X) || X == 1.0 || !FiniteNonZero(Z) || IsOne(Z));
    u.Re = FastTwoSum(hi, lo);
    u.Im = {0.0, 0.0};
    return LogQuotient(u, v, [&](TComplexPart P, double N) {
        return SlowQuotientPart(TComplexFunction::LogOverComplex, P, N, Z.Re, Z.Im, X, 0.0);
    });
}

// ---- Powers of a real base -------------------------------------------------
constexpr TDd Ln2Sum{128.0 * ExpKernel::C1, 128.0 * ExpKernel::C2}; // to 2^-106
constexpr TDd Ln10Sum{0x1.26bb1bbb55516p+1, -0x1.f48ad494ea3e9p-53};
// The error of Lh + Ll as a part of L: Ln2Sum and Ln10Sum, LnSum's.
constexpr double ExactLnBound = 0x1p-106;
constexpr double LnSumBound = 0x1.bp-68; // 2^-67.2

// No part of b^z is exactly zero but the imaginary one on the real axis
// (e^(pi q) is transcendental for rational q), which the callers settle.
[[gnu::noinline, gnu::cold]] double SlowPowerPart(TComplexPart P, double X, double Y, double Base) {
    return NonZeroPartBall(TComplexFunction::PowerOfReal, P, X, Y, Base);
}

// Infinities and NaN (the extended-precision form), |a| beyond the kernel's
// range (ball arithmetic up to 800, then overflowed or vanished parts of the
// signs of cos c and sin c), the rest part by part in ball arithmetic.
[[gnu::noinline, gnu::cold]] TCplx SlowPowerOfReal(const TCplx& Z, TDd L, double Base) {
    const double x = Z.Re, y = Z.Im;
    if (!std::isfinite(x) || !std::isfinite(y))
        return Rounded(PowerOfLog(std::log(XReal(Base)), Z));
    const double a = L.Hi * x;
    if (std::fabs(a) > 800.0) {
        const double m = a > 0.0 ? HUGE_VAL : 0.0;
        const XCplx f = Ext::Polar(1.0L, XReal(L.Hi) * y);
        return {std::copysign(m, static_cast<double>(f.Re)),
                y == 0.0 ? L.Hi * y : std::copysign(m, static_cast<double>(f.Im))};
    }
    const double im = y == 0.0 ? L.Hi * y : SlowPowerPart(TComplexPart::Im, x, y, Base);
    return {SlowPowerPart(TComplexPart::Re, x, y, Base), im};
}

// The real axis (the real exponential; the imaginary part is the zero of
// L y) and |a| beyond the kernel's range, kept out of the common path: with
// them in one condition beside it, GCC laid the common path out as cold and
// called the exponential's kernel out of line, without FMA (430 against 331
// instructions per call of Exp2).
[[gnu::noinline, gnu::cold]] TCplx RealPowerOfReal(const TCplx& Z, TDd L, double Base, TDd A, double DA) {
    double out;
    if (Z.Im == 0.0 && std::fabs(A.Hi) <= 708.0 && ExpOfSum(A.Hi, A.Lo, DA + 0x1p-103, out))
        return {out, L.Hi * Z.Im};
    return SlowPowerOfReal(Z, L, Base);
}

constexpr double TrigBound = 0x1.9p-69; // 2^-68.3
// The errors of w ln z's products (see the top).
constexpr double LnPartBound = 0x1p-66;
constexpr double ArgPartBound = 0x1p-69;
constexpr double LnAbsolutePart = 0x1p-102;
constexpr double TrigAbsolute = 0x1p-109;
// e^a over the kernel's head and the rounding of the bounds' own terms.
constexpr double BoundSlack = 1.0 + 0x1p-20;

// e^A (cos C, sin C) for sums A (|A.Hi| <= 708, |A.Lo| <= 2^-42.5) and C
// (|C.Lo| <= 2^-52 |C.Hi|) within DA and DC of a and c (see the top); false
// where SinCosOfSum declines. Slow(P) gives a part the test leaves.
template <class TSlow>
[[gnu::always_inline]] inline bool ExpTimesCis(TDd A, double DA, TDd C, double DC, const TSlow& Slow, TCplx& Out) {
    using namespace ExpKernel;
    TDd im, re;
    if (__builtin_expect(!SinCosOfSum(C.Hi, C.Lo, im, re), 0))
        return false;
    re = Normalized(re);
    im = Normalized(im);
    const double absolute = TrigAbsolute + DC;
    const double reT = std::fma(TrigBound, std::fabs(re.Hi), absolute);
    const double imT = std::fma(TrigBound, std::fabs(im.Hi), absolute);
    const double k = Native::Detail::NearestInteger(A.Hi, InvStep);
    const int64_t ki = static_cast<int64_t>(k);
    const TDd e = Normalized(Mantissa(ki, std::fma(k, -C1, A.Hi), std::fma(k, -C2, A.Lo)));
    const double scale = TwoPower(ki);
    const double relative = std::fma(BoundSlack, DA, 0x1p-67), factor = BoundSlack * e.Hi;
    const TDd pr = Product(e, re), pi = Product(e, im);
    if (__builtin_expect(!FinishPartWithin(pr, std::fma(relative, std::fabs(pr.Hi), factor * reT), scale, Out.Re), 0))
        Out.Re = Slow(TComplexPart::Re);
    if (__builtin_expect(!FinishPartWithin(pi, std::fma(relative, std::fabs(pi.Hi), factor * imT), scale, Out.Im), 0))
        Out.Im = Slow(TComplexPart::Im);
    return true;
}

[[gnu::always_inline]] inline TCplx PowerOfReal(const TCplx& Z, TDd L, double LBound, double Base) {
    const double x = Z.Re, y = Z.Im;
    const TDd a0 = Native::Detail::TwoProd(L.Hi, x);
    const TDd a = {a0.Hi, std::fma(L.Lo, x, a0.Lo)};
    const TDd c0 = Native::Detail::TwoProd(L.Hi, y);
    const TDd c = {c0.Hi, std::fma(L.Lo, y, c0.Lo)};
    const double da = (LBound + 0x1p-103) * std::fabs(a.Hi), dc = (LBound + 0x1p-103) * std::fabs(c.Hi);
    const auto slow = [=](TComplexPart P) { return SlowPowerPart(P, x, y, Base); };
    TCplx out;
    if (__builtin_expect(y == 0.0 || !(std::fabs(a.Hi) <= 708.0), 0))
        return RealPowerOfReal(Z, L, Base, a, da);
    if (__builtin_expect(ExpTimesCis(a, da, c, dc, slow, out), 1))
        return out;
    return SlowPowerOfReal(Z, L, Base);
}

// ---- Powers of a complex base ----------------------------------------------
// The forms of today for zero, infinities and NaN.
TCplx ExtendedPower(const TCplx& Base, double Exponent) {
    const XCplx b = Widen(Base);
    return Rounded(Ext::Polar(std::exp(Exponent * std::log(Ext::Abs(b))), Exponent * Ext::Arg(b)));
}

TCplx ExtendedPower(const TCplx& Base, const TCplx& Exponent) {
    return Rounded(Ext::Exp(Ext::Mul(Widen(Exponent), Ext::Ln(Widen(Base)))));
}

// A zero part of a base on the axes (an exact zero, where the form of today
// leaves a trace of its rounding of pi, or a vanished part) stays as today,
// for the upper side (Y >= 0, conjugated after): the vector forms rely on
// those values and signs.
[[gnu::noinline, gnu::cold]] double TodayPart(double X, double Y, double P, double R, bool RealExponent,
                                              TComplexPart Part) {
    const TCplx e = RealExponent ? ExtendedPower({X, Y}, P) : ExtendedPower({X, Y}, {P, R});
    return Part == TComplexPart::Re ? e.Re : std::signbit(Y) ? -e.Im : e.Im;
}

// A part of z^w for z = X + iY, Y >= 0 (see PowerOfComplex), by ball
// arithmetic. Off the axes and the diagonals no part is exactly zero (for a
// real w, w Arg z would be a multiple of pi/2 with Arg z a rational multiple
// of pi), so a vanished part there has its sign; on the diagonals +0.
double PowerBallPart(TComplexPart Part, double X, double Y, double P, double R) {
    if (X != 0.0 && Y != 0.0 && std::fabs(X) != Y)
        return NonZeroPartBall(TComplexFunction::PowerOfComplex, Part, X, Y, P, R);
    return Native::Detail::ComplexPartBall(TComplexFunction::PowerOfComplex, Part, X, Y, P, R);
}

TCplx PowerBall(double X, double Y, double P, double R) {
    return {PowerBallPart(TComplexPart::Re, X, Y, P, R), PowerBallPart(TComplexPart::Im, X, Y, P, R)};
}

// What the sums leave: zero, infinities and NaN (the forms of today), a
// real power of a positive real (the real Power), |a| beyond 708 (ball
// arithmetic up to 800, then the forms of today: the parts overflow or
// vanish), the rest by ball arithmetic. Z has Y >= 0 here, R the exponent's
// imaginary part for it.
[[gnu::noinline, gnu::cold]] TCplx SlowComplexPower(double X, double Y, double P, double R, double A,
                                                    bool RealExponent) {
    const bool special = !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(P) || !std::isfinite(R) ||
                         (X == 0.0 && Y == 0.0) || (P == 0.0 && R == 0.0) || !(std::fabs(A) <= 800.0);
    if (special)
        return RealExponent ? ExtendedPower({X, Y}, P) : ExtendedPower({X, Y}, {P, R});
    if (RealExponent && Y == 0.0 && X > 0.0)
        return {Kelrune::Power(X, P), P * Y};
    return PowerBall(X, Y, P, R);
}

// z^w = e^(w ln z) for z = X + iY, w = P + iR (see the top).
[[gnu::always_inline]] inline TCplx PowerOfComplex(double X, double Y, double P, double R, bool RealExponent) {
    using Native::Detail::TwoProd;
    using Native::Detail::TwoSum;
    // For y < 0 (or -0): z^w = conj(conj(z)^conj(w)), conj(z) on the upper side.
    const bool lower = std::signbit(Y);
    const double y = std::fabs(Y), r = lower ? -R : R;
    const double ax = std::fabs(X);
    const double big = ax > y ? ax : y, small = ax > y ? y : ax;
    TDd l;
    TCplx out;
    double a0 = 0.0;
    if (__builtin_expect(InLnRange(big, small) && LnOfNorm(big, small, l), 1)) {
        const TDd lambda = Normalized({0.5 * l.Hi, 0.5 * l.Lo}), theta = ArgSum(X, y);
        const TDd pl = TwoProd(P, lambda.Hi), pt = TwoProd(P, theta.Hi);
        TDd a, c;
        double da, dc;
        if (RealExponent) {
            // The general sums with r = 0: the same values (the zero terms
            // change nothing but a zero's sign, which 0.0 + settles as they do).
            a = FastTwoSum(pl.Hi, 0.0 + (pl.Lo + P * lambda.Lo));
            c = FastTwoSum(pt.Hi, 0.0 + (pt.Lo + P * theta.Lo));
            da = std::fma(LnPartBound, std::fabs(pl.Hi), LnAbsolutePart * std::fabs(P));
            dc = ArgPartBound * std::fabs(pt.Hi);
        } else {
            const TDd rt = TwoProd(r, theta.Hi), rl = TwoProd(r, lambda.Hi);
            const TDd ah = TwoSum(pl.Hi, -rt.Hi), ch = TwoSum(pt.Hi, rl.Hi);
            a = FastTwoSum(ah.Hi, ah.Lo + ((pl.Lo - rt.Lo) + std::fma(P, lambda.Lo, -r * theta.Lo)));
            c = FastTwoSum(ch.Hi, ch.Lo + ((pt.Lo + rl.Lo) + std::fma(P, theta.Lo, r * lambda.Lo)));
            da = std::fma(LnPartBound, std::fabs(pl.Hi),
                          std::fma(ArgPartBound, std::fabs(rt.Hi), LnAbsolutePart * std::fabs(P)));
            dc = std::fma(ArgPartBound, std::fabs(pt.Hi),
                          std::fma(LnPartBound, std::fabs(rl.Hi), LnAbsolutePart * std::fabs(r)));
        }
        const auto slow = [=](TComplexPart Part) {
            const double v = PowerBallPart(Part, X, y, P, r);
            return v != 0.0 || (X != 0.0 && Y != 0.0) ? v : TodayPart(X, Y, P, R, RealExponent, Part);
        };
        a0 = a.Hi;
        if (__builtin_expect(std::fabs(a.Hi) <= 708.0 && c.Hi != 0.0 && ExpTimesCis(a, da, c, dc, slow, out), 1))
            return {out.Re, lower ? -out.Im : out.Im};
    }
    out = SlowComplexPower(X, y, P, r, a0, RealExponent);
    const bool onAxis = X == 0.0 || Y == 0.0;
    if (out.Re == 0.0 && onAxis)
        out.Re = TodayPart(X, Y, P, R, RealExponent, TComplexPart::Re);
    if (out.Im == 0.0 && onAxis)
        out.Im = TodayPart(X, Y, P, R, RealExponent, TComplexPart::Im);
    return {out.Re, lower ? -out.Im : out.Im};
}

// ---- Integer powers and roots -----------------------------------------------

// The forms of today: zero, infinities and NaN keep them, and a part that is
// exactly zero takes the sign of today's (the side its rounded angle falls on).
XCplx ExtendedIntPower(const TCplx& Z, int32_t N) {
    return Ext::Polar(IntPower(CAbs(Z), N), XReal(N) * Arg(Z));
}

XReal TodayRootAngle(const TCplx& Z, int32_t K, int32_t N) {
    return FixAngle(static_cast<double>((XReal(Arg(Z)) + XReal(K) * TWOPI) / N));
}

XCplx ExtendedRoot(const TCplx& Z, int32_t K, int32_t N) {
    return Ext::Polar(Power(CAbs(Z), 1.0 / N), TodayRootAngle(Z, K, N));
}

// A zero of the sign of V.
[[gnu::always_inline]] inline double ZeroLike(XReal V) { return std::signbit(V) ? -0.0 : 0.0; }

struct TDdCplx {
    TDd Re, Im;
};

// A B of complex sums with normalized parts (see the top).
[[gnu::always_inline]] inline TDdCplx Times(const TDdCplx& A, const TDdCplx& B) {
    return {SumOfProducts(A.Re, B.Re, A.Im, {-B.Im.Hi, -B.Im.Lo}), SumOfProducts(A.Re, B.Im, A.Im, B.Re)};
}

[[gnu::always_inline]] inline TDdCplx Squared(const TDdCplx& A) {
    const TDd im = Normalized(Product(A.Re, A.Im));
    return {SumOfProducts(A.Re, A.Re, A.Im, {-A.Im.Hi, -A.Im.Lo}), {2.0 * im.Hi, 2.0 * im.Lo}};
}

[[gnu::always_inline]] inline double TwoPowerOf(int64_t E) { return std::bit_cast<double>(uint64_t(E + 1023) << 52); }

// The exponent of a positive normal double.
[[gnu::always_inline]] inline int64_t ExponentOf(double Big) { return int64_t(std::bit_cast<uint64_t>(Big) >> 52) - 1023; }

[[gnu::always_inline]] inline double LargerOf(double A, double B) { return A > B ? A : B; }

// V scaled by a power of two that brings its larger head into [1, 2), the
// power added to E; the larger head is normal.
[[gnu::always_inline]] inline void Rescale(TDdCplx& V, int64_t& E) {
    const int64_t e = ExponentOf(LargerOf(std::fabs(V.Re.Hi), std::fabs(V.Im.Hi)));
    const double s = TwoPowerOf(-e);
    V = {{V.Re.Hi * s, V.Re.Lo * s}, {V.Im.Hi * s, V.Im.Lo * s}};
    E += e;
}

// Z^N = W 2^E for finite Z not 0 and N >= 1, by squaring from the top bit
// of N (see the top).
[[gnu::always_inline]] inline TDdCplx PowerBySquaring(const TCplx& Z, uint32_t N, int64_t& E) {
    const double big = LargerOf(std::fabs(Z.Re), std::fabs(Z.Im));
    int64_t e0 = ExponentOf(big);
    TDdCplx z;
    if (__builtin_expect(e0 > -1022 && e0 < 1023, 1)) {
        const double s = TwoPowerOf(-e0);
        z = {{Z.Re * s, 0.0}, {Z.Im * s, 0.0}};
    } else {
        e0 = std::ilogb(big);
        z = {{std::scalbn(Z.Re, int(-e0)), 0.0}, {std::scalbn(Z.Im, int(-e0)), 0.0}};
    }
    E = e0;
    TDdCplx w = z;
    for (int bit = 30 - __builtin_clz(N); bit >= 0; --bit) {
        w = Squared(w);
        E *= 2;
        Rescale(w, E);
        if (N >> bit & 1u) {
            w = Times(w, z);
            E += e0;
            Rescale(w, E);
        }
    }
    return w;
}

// 1/W = conj(W)/|W|^2 (see the top).
[[gnu::always_inline]] inline TDdCplx Inverse(const TDdCplx& W) {
    const TDd k = Reciprocal(SumOfProducts(W.Re, W.Re, W.Im, W.Im));
    const TDd re = Product(W.Re, k), im = Product(W.Im, k);
    return {Normalized(re), {-im.Hi, -im.Lo}};
}

constexpr double IntPowerStepBound = 0x1p-101;

// Hi + Lo of a part of z^N = W 2^E rounded, when Err settles it and the
// result is normal or overflows.
[[gnu::always_inline]] inline bool FinishScaledPart(TDd V, double Err, int64_t E, double& Out) {
    if (!FinishPartWithin(V, Err, 1.0, Out))
        return false;
    const int64_t e = E < -2000 ? -2000 : E > 2000 ? 2000 : E;
    Out = Out * TwoPowerOf(e / 2) * TwoPowerOf(e - e / 2);
    return std::fabs(Out) >= DBL_MIN;
}

// A part of z^N the sums leave: a part far below the subnormals is the zero
// of its sign where the sum is sure of it, the rest comes from the ball.
[[gnu::noinline, gnu::cold]] double SlowIntPowerPart(TComplexPart P, const TCplx& Z, int32_t N, TDd V, double Err,
                                                     int64_t E) {
    const bool signKnown = std::fabs(V.Hi) > 2.0 * Err + std::fabs(V.Lo);
    if (signKnown && E < -1000 && std::ldexp(std::fabs(V.Hi), int(E < -2100 ? -2100 : E) + 65) < 0x1p-1011)
        return std::copysign(0.0, V.Hi);
    return NonZeroPartBall(TComplexFunction::IntPower, P, Z.Re, Z.Im, N);
}

[[gnu::noinline, gnu::cold]] TCplx SpecialIntPower(const TCplx& Z, int32_t N) {
    return N == 0 ? TCplx{1.0, 0.0} : Rounded(ExtendedIntPower(Z, N));
}

// z^N correctly rounded in each part: the parts that are exactly zero (z on
// an axis or a diagonal) known beforehand and signed as today.
[[gnu::always_inline]] inline TCplx IntegerPower(const TCplx& Z, int32_t N) {
    const double x = Z.Re, y = Z.Im;
    if (__builtin_expect(N == 0 || !FiniteNonZero(Z), 0))
        return SpecialIntPower(Z, N);
    const uint32_t n = N < 0 ? 0u - uint32_t(N) : uint32_t(N);
    int64_t e;
    TDdCplx w = PowerBySquaring(Z, n, e);
    if (N < 0) {
        w = Inverse(w);
        e = -e;
    }
    const double err = IntPowerStepBound * (double(n) + 2.0) * (std::fabs(w.Re.Hi) + std::fabs(w.Im.Hi));
    TCplx out;
    const bool realPower = y == 0.0 || (x == 0.0 && n % 2 == 0) || (std::fabs(x) == std::fabs(y) && n % 4 == 0);
    const bool imaginaryPower = (x == 0.0 && n % 2 == 1) || (std::fabs(x) == std::fabs(y) && n % 4 == 2);
    if (__builtin_expect(realPower || imaginaryPower, 0)) {
        const XCplx today = ExtendedIntPower(Z, N);
        if (realPower)
            out.Im = ZeroLike(today.Im);
        else
            out.Re = ZeroLike(today.Re);
    }
    if (!imaginaryPower && __builtin_expect(!FinishScaledPart(w.Re, err, e, out.Re), 0))
        out.Re = SlowIntPowerPart(TComplexPart::Re, Z, N, w.Re, err, e);
    if (!realPower && __builtin_expect(!FinishScaledPart(w.Im, err, e, out.Im), 0))
        out.Im = SlowIntPowerPart(TComplexPart::Im, Z, N, w.Im, err, e);
    return out;
}

constexpr TDd TwoPiSum{4.0 * Detail::HalfPiHi, 4.0 * Detail::HalfPiLo};
constexpr double RootAngleBound = 0x1.1p-102; // 2^-101.91

// Q/N for a normalized sum Q and an integer N, |N| < 2^31, with InvN = 1/N
// rounded; normalized (see the top).
[[gnu::always_inline]] inline TDd Quotient(TDd Q, double N, double InvN) {
    const double q = Q.Hi * InvN;
    return FastTwoSum(q, (std::fma(-q, N, Q.Hi) + Q.Lo) * InvN);
}

// K mod N in [0, N) for N > 0, without a division for |K| <= N.
[[gnu::always_inline]] inline int64_t Turns(int64_t K, int64_t N) {
    if (K >= 0 && K < N)
        return K;
    if (K < 0 && K >= -N)
        return K + N;
    const int64_t t = K % N;
    return t < 0 ? t + N : t;
}

[[gnu::noinline, gnu::cold]] TCplx SpecialRoot(const TCplx& Z, int32_t K, int32_t N) {
    return Rounded(ExtendedRoot(Z, K, N));
}

// The K-th N-th root e^((ln z + 2 pi i K)/N) correctly rounded in each part;
// below the real axis conj of the (-K)-th root of conj(z). On the axes a part
// is exactly zero when the angle is a multiple of pi/2: signed as today.
[[gnu::always_inline]] inline TCplx RootOfComplex(const TCplx& Z, int32_t K, int32_t N) {
    const double x = Z.Re;
    if (__builtin_expect(N == 0 || !FiniteNonZero(Z), 0))
        return SpecialRoot(Z, K, N);
    const bool lower = std::signbit(Z.Im);
    const double y = std::fabs(Z.Im), n = N, an = std::fabs(n), inverse = 1.0 / n;
    const double k = double(Turns(lower ? -int64_t(K) : int64_t(K), int64_t(an)));
    // On the axes the angle is (pi/2) m/N (m >= 0 there); the axes are tested
    // first, so that other points skip the integer division.
    const int64_t m = x > 0.0 ? 0 : y == 0.0 ? 2 : x == 0.0 ? 1 : -1;
    bool zeroRe = false, zeroIm = false;
    double zero = 0.0;
    if (__builtin_expect((y == 0.0 || x == 0.0) && (m + 4 * int64_t(k)) % int64_t(an) == 0, 0)) {
        const int64_t q = (m + 4 * int64_t(k)) / int64_t(N);
        zeroRe = q % 2 != 0;
        zeroIm = !zeroRe;
        const XCplx today = Ext::Polar(1.0L, TodayRootAngle(Z, K, N));
        zero = ZeroLike(zeroRe ? today.Re : lower ? -today.Im : today.Im);
    }
    const double ax = std::fabs(x), big = ax > y ? ax : y, small = ax > y ? y : ax;
    TDd l;
    const auto slow = [&](TComplexPart P) {
        if (P == TComplexPart::Re ? zeroRe : zeroIm)
            return zero;
        return NonZeroPartBall(TComplexFunction::Root, P, x, y, k, n);
    };
    TCplx out;
    if (__builtin_expect(InLnRange(big, small) && LnOfNorm(big, small, l), 1)) {
        const TDd a = Quotient(Normalized({0.5 * l.Hi, 0.5 * l.Lo}), n, inverse);
        const TDd theta = ArgSum(x, y);
        const TDd t = Native::Detail::TwoProd(k, TwoPiSum.Hi);
        const TDd h = Native::Detail::TwoSum(theta.Hi, t.Hi);
        const TDd s = FastTwoSum(h.Hi, h.Lo + (theta.Lo + std::fma(k, TwoPiSum.Lo, t.Lo)));
        const TDd c = Quotient(s, n, inverse);
        const double da = std::fma(LnPartBound, std::fabs(a.Hi), LnAbsolutePart * std::fabs(inverse));
        const double dc = std::fma(ArgPartBound, theta.Hi * std::fabs(inverse), RootAngleBound * std::fabs(c.Hi));
        if (__builtin_expect(std::fabs(a.Hi) <= 708.0 && ExpTimesCis(a, da, c, dc, slow, out), 1))
            return {out.Re, lower ? -out.Im : out.Im};
    }
    out = {slow(TComplexPart::Re), slow(TComplexPart::Im)};
    return {out.Re, lower ? -out.Im : out.Im};
}

} // namespace

__attribute__((target_clones("fma", "default"))) TCplx Log2(const TCplx& Z) { return LogInBase(Z, Log2Scale); }
__attribute__((target_clones("fma", "default"))) TCplx Log10(const TCplx& Z) { return LogInBase(Z, Log10Scale); }
__attribute__((target_clones("fma", "default"))) TCplx LogN(double Base, const TCplx& Z) {
    TLogScale s{{0.0, 0.0}, Base, OtherBaseReBound, OtherBaseImBound};
    if (__builtin_expect(!InverseLn(Base, s.K), 0))
        return ScaledLn(Z, 1.0L / std::log(XReal(Base)));
    return LogInBase(Z, s);
}
__attribute__((target_clones("fma", "default"))) TCplx LogN(const TCplx& Base, const TCplx& Z) {
    return LogOverBase(Base, Z);
}
__attribute__((target_clones("fma", "default"))) TCplx LogN(const TCplx& Z, double X) { return LogOfRealOver(Z, X); }

// ---- Powers and roots -------------------------------------------------------
__attribute__((target_clones("fma", "default"))) TCplx Exp2(const TCplx& Z) {
    return PowerOfReal(Z, Ln2Sum, ExactLnBound, 2.0);
}
__attribute__((target_clones("fma", "default"))) TCplx Exp10(const TCplx& Z) {
    return PowerOfReal(Z, Ln10Sum, ExactLnBound, 10.0);
}
__attribute__((target_clones("fma", "default"))) TCplx Power(double Base, const TCplx& Exponent) {
    double hi, lo;
    if (__builtin_expect(!(Base > 0.0) || Base == 1.0 || !LnSum(Base, hi, lo), 0))
        return Rounded(PowerOfLog(std::log(XReal(Base)), Exponent));
    return PowerOfReal(Exponent, FastTwoSum(hi, lo), LnSumBound, Base);
}

__attribute__((target_clones("fma", "default"))) TCplx Power(const TCplx& Base, double Exponent) {
    return PowerOfComplex(Base.Re, Base.Im, Exponent, 0.0, true);
}

__attribute__((target_clones("fma", "default"))) TCplx Power(const TCplx& Base, const TCplx& Exponent) {
    return PowerOfComplex(Base.Re, Base.Im, Exponent.Re, Exponent.Im, false);
}

__attribute__((target_clones("fma", "default"))) TCplx IntPower(const TCplx& Z, int32_t N) {
    return IntegerPower(Z, N);
}

__attribute__((target_clones("fma", "default"))) TCplx Root(const TCplx& Z, int32_t K, int32_t N) {
    return RootOfComplex(Z, K, N);
}

} // namespace Rodu387
} // namespace Kelrune
