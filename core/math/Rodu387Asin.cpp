/*
 * Computes correctly rounded arcsine and arccosine of doubles in up to three stages. ArcSin and
 * ArcCos, each built for processors with and without FMA, first try a plain-double evaluation from
 * the Detail helpers (FastArcSinSmall, FastArcSinMid, FastArcSinHalfAngle here) and keep it when
 * Settled shows that the error half-width cannot change the rounded result. Otherwise they call
 * AccurateArcSin or AccurateArcCos, which form the value again as a double-double through Locate,
 * ArcSinOverArgument, ArcSinSmall, ArcSinHalfAngle and LessTwice, test it against a tighter bound,
 * and pass what is still unsettled to TrigonometricBall. Two constant tables close the file:
 * ArcSinTable with 33 entries for intervals of v = x^2 of width 1/128 up to 1/4, read through
 * Locate, and ArcSinMidTable with 257 entries of width 1/512 from 1/4 to 3/4. Magnitudes of one or
 * more and NaN are settled before any table is read.
 */
#include "kelrune/core/math/Rodu387Real.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "kelrune/core/math/detail/Rodu387AsinCore.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/native/mathext/detail/TrigonometricBall.h"

// asin and acos from one kernel, asin z = z G(z^2) with
// G(v) = asin(sqrt v)/sqrt v for 0 <= v <= 1/4, and the half-angle form beyond
// 1/2: for 1/2 < a < 1, v = (1 - a)/2 (exact: 1 - a by Sterbenz, halving)
// and z = sqrt v,
//   asin a = pi/2 - 2 asin z,   acos a = 2 asin z,   acos(-a) = pi - 2 asin z,
// and for |x| <= 1/2 (v = x^2 as an exact pair), acos x = pi/2 - asin x.
// Nothing cancels: pi/2 - 2 asin z is at least pi/6 and at least 2 asin z
// over 2, pi/2 - asin x at least pi/3. G depends on v alone, so the table
// look-up and the polynomial need no square root: the root of the
// half-angle form runs beside them.
//
// The kernel: c = i/128 the multiple of 2^-7 nearest vh (i = 0 .. 32) and
// u = vh - c, exact, |u| <= U = 2^-8; a table holds p_i(u) ~ G(c + u): g0
// and g1 as double-doubles, g2 .. g7 as doubles (the interpolant at the 8
// Chebyshev nodes of [-U, U]; tests/math/data/arcsine_table.py). The sum is
//   g0h + g1h u (exact by an FMA) + g0l + g1l u + u^2 p0 + u^4 r + vl p'(vh),
// p0 = g2 + g3 u, r = (g4 + g5 u) + u^2 (g6 + g7 u), in doubles (short
// chains), p'(vh) as g1 + 2 g2 u; g0 + the high part of g1 u is an exact
// fast error-free sum (g0 >= 1 > |g1 u|).
//
// Error bound (relative):
// - G, computed per interval by the table's generator and maximized over i:
//   the interpolation remainder (max |G^(8)| / 8! * 2 (U/2)^8, the
//   derivative largest at c + U), the rounding of the coefficients, the
//   roundings of the evaluation (one per operation, bounded by the
//   magnitudes of its operands), and the terms of vl p'(vh) left out
//   (|vl| <= 2^-53 vh): below 2^-69.4 of G >= 1.
// - z = zh + zl: zh the rounded square root of v, zl = (the exact FMA
//   residual)/(2 zh), within 2^-105 of z.
// - z G: the high parts' product exact by an FMA, the low parts' (at most)
//   two roundings below 2^-104: asin z within 2^-69.4 + 2^-103.
// - pi/2 - 2 asin z (pi - 2 asin z, pi/2 -+ asin x) by an exact fast
//   error-free sum of the high parts and two roundings of the low part (below
//   2^-104 of the result), the rounding of pi (2^-107); the error of asin z
//   is magnified by at most 2 asin z / (pi/2 - 2 asin z) <= 2, which the
//   generator folds in per interval: below 2^-68.4 of the result.
// The test takes 2^-67 (a margin of 2.6x) and returns a result only when both
// ends of hi + lo +- bound round to the same double (all but about 1 argument
// in 11000 of those that reach it).
//
// The fast form, tried first: the same table and reduction in plain double
// steps with FMA, G0h + t with t = u g1h + (u^2 q + g0l), q = p0 + u^2 (p1 +
// u^2 p2) (g1l left out), each step rounded once; for |x| <= 1/2 the
// interval is that of x^2 rounded (x^2 plus 1.5 2^45, whose last place is
// 2^-7) and u = x^2 - c in one FMA (a rounding of u instead of the pair
// x^2); beyond 1/2 u is exact as above. Then x G0h and K zh G0h (K = +-2,
// exact scaling) are exact products, and the largest remaining term, x t or
// K zh t, is the last operation of lo (after the sums of the low parts and
// of pi/2 or pi by an exact fast error-free sum of the high parts). Its error
// (tests/math/data/arcsine_table.py, per interval: the approximation and the
// coefficients as above with g1's rounding, one rounding per step bounded by
// its operands, u's rounding times max |p'|, the last rounding of lo, the
// other roundings of lo below 2^-100 of the result, and the rounding of
// lo +- bound in the test itself) is below
// - 2^-60.97 |x| for asin on |x| <= 1/2 (the result at most 1.048 |x|),
// - 2^-61.97 for acos on |x| <= 1/2 (an absolute bound, the result >= pi/3),
// - 2^-59.96 zh beyond sqrt(3)/2, both functions (asin z <= G z, zh within
//   2^-52 of z; relative to zh, so the bound shrinks with the result of acos
//   next to 1).
// On 1/2 < |x| <= sqrt(3)/2 the fast form takes asin x = x G(x^2) as next to
// 0, from a second table (c = i/512, i = 128 .. 384, |u| <= 2^-10: G's
// singularity at 1 is nearer, the intervals a quarter as wide), without the
// square root and the division of the half-angle form: below 2^-61.34 |x|
// for asin, 2^-61.55 for acos = pi/2 - asin x (absolute).
// The test takes 2^-60 |x|, 2^-61, 2^-59 zh and 0x1.8p-61 (margins of 1.9x
// to 2.5x); about 1 argument in 70 to 200 fails it and goes on to the
// double-double form, which takes the half-angle form beyond 1/2 throughout.
//
// Below 2^-27 asin x rounds to x (x^2/6 < 2^-56). asin(+-1), acos(+-1) are
// the doubles nearest +-pi/2, 0 and pi; |x| > 1 and NaN go to the
// extended-precision form (NaN). What the bound does not settle goes to ball
// arithmetic at rising precision.
//
// Built for processors with and without FMA as the exponentials are.
namespace Kelrune {
// Everything in this inline namespace can be named both as Kelrune::Rodu387::ArcSin and as
// Kelrune::ArcSin, so ArcSin and ArcCos are reached without the inner name, while the helpers in
// the unnamed namespace below stay local to this translation unit and cannot clash with same-named
// helpers in the module's other files, such as the Tiny and Bound of the inverse hyperbolic
// functions.
inline namespace Rodu387 {
namespace {

using Detail::ArcSinMidTable;
using Detail::ArcSinTable;
using Detail::FastArcSinMid;
using Detail::FastArcSinOverArgument;
using Detail::FastArcSinSmall;
using Detail::FastEntry;
using Detail::FastShifter;
using Detail::FastSum;
using Detail::MidEnd;
using Detail::Settled;
using Detail::TArcSinEntry;
using Detail::TFastParts;
using Native::Detail::FastTwoSum;
using Native::Detail::TDd;
using Native::Detail::TrigonometricBall;
using Native::Detail::TTrigFunction;
using Native::Detail::TwoProd;

// Below this limit, 2^-27 or about 7.45e-9, ArcSin returns its argument unchanged because x^2/6 is
// under a quarter of the spacing next to x. Example: X = 1e-9 is below it and comes back as it is,
// and X = -0.0 keeps its sign through the same early return. ArcCos does not use this limit, since
// acos stays next to pi/2 there.
constexpr double Tiny = 0x1p-27;
// HalfPiHi + HalfPiLo is pi/2 as a double-double; its low part lets pi/2 - 2 asin z and pi/2 -
// asin x keep the accuracy the error bound counts on, far beyond the 2^-53 of HalfPiHi alone.
// HalfPiHi by itself is also what ArcSin returns, with the argument's sign, at X = +-1.
constexpr double HalfPiHi = 0x1.921fb54442d18p+0;
constexpr double HalfPiLo = 0x1.1a62633145c07p-54;
// PiHi and PiLo have the same mantissas as the half-pi pair with each exponent one higher, so they
// are exactly twice it, doubling a double being exact. PiHi alone is ArcCos(-1), and the pair is
// the base of pi - 2 asin z for negative arguments beyond the mid range and for every negative X
// above 1/2 in AccurateArcCos.
constexpr double PiHi = 0x1.921fb54442d18p+1;
constexpr double PiLo = 0x1.1a62633145c07p-53;
// Relative half-width of the double-double test, multiplied by hi before Settled sees it. It
// stands above the proven 2^-68.4 with a margin of about 2.6x; raising it sends more arguments on
// to ball arithmetic, and bringing it below the proven bound would let a result be returned that
// the error could still round the other way. Example: for asin 0.9, hi is about 1.12, so the
// half-width is about 1.12 * 2^-67.
constexpr double Bound = 0x1p-67;
// Half-width factor for the fast asin on |x| <= 1/2 and also on the mid range; ArcSin multiplies
// it by a = |x|, not by the signed X, so the half-width stays positive. Both proven bounds,
// 2^-60.97 |x| and 2^-61.34 |x|, lie below it. Example: X = -0.3 gives a half-width of 0.3 *
// 2^-60.
constexpr double FastSmall = 0x1p-60;
// Absolute half-width, not scaled, for acos on |x| <= 1/2: the result there is at least pi/3, so a
// fixed bound is as tight as a relative one, and the proven error is 2^-61.97.
constexpr double FastSmallArcCos = 0x1p-61;
// Half-width factor for the half-angle form beyond the mid range, multiplied by zh = sqrt((1 -
// |x|)/2) and not by the result, so for acos it shrinks with the result as x approaches 1.
// Example: x = 0.9 gives zh about 0.2236 and a half-width of about 0.2236 * 2^-59.
constexpr double FastHalfAngle = 0x1p-59;
// Absolute half-width for acos on the mid range, 1.5 * 2^-61, above the proven 2^-61.55 for acos x
// = pi/2 - asin x there; the result stays above pi/6, so no scaling is needed.
constexpr double FastMidArcCos = 0x1.8p-61;

// The entry of the interval of V and u = V - c, exact.
inline const TArcSinEntry& Locate(double V, double& U) {
    // Adding 1.5 * 2^52 moves any value of magnitude well below 2^51 into the binade from 2^52 to
    // 2^53, where the spacing of the doubles is 1, so the addition itself rounds 128 V to an
    // integer. With 0 <= V <= 1/4 that integer lies in 0 .. 32, one per table entry.
    constexpr double shifter = 0x1.8p52;
    // One FMA forms 128 V + shifter with a single rounding, so the integer chosen is the one
    // nearest 128 V itself (ties to even in the default rounding mode), not that of a separately
    // rounded product. Example: V = 0.1 gives 12.8, so 13 ends up in the low bits of shifted; V =
    // 0.25 gives exactly 32, the last entry.
    const double shifted = std::fma(V, 128.0, shifter);
    // shifted - shifter recovers the integer i exactly, and the FMA takes i/128 from V in one
    // step, exact by the top comment. Rounding to nearest is what keeps |U| at most 2^-8, the
    // half-width the interpolants were fitted on. Example: V = 0.1, i = 13: U = 0.1 - 0.1015625 =
    // -0.0015625, inside 2^-8 = 0.00390625.
    U = std::fma(shifted - shifter, -0x1p-7, V);
    // The integer sits in the lowest mantissa bits of shifted, with the shifter's own set fraction
    // bit far above them; masking with 63 keeps six bits, enough for 0 .. 32, and indexes the
    // 33-entry table without converting shifted to an integer type.
    return ArcSinTable[std::bit_cast<uint64_t>(shifted) & 63];
}

// G(Vh + Vl) as Hi + the returned low part (see the top comment); Vl = 0
// when not WithLow.
template <bool WithLow>
inline double ArcSinOverArgument(double Vh, double Vl, double& Hi) {
    // Locate fills u with the exact offset from the interval's centre and returns that interval's
    // entry; every term below is a polynomial in u alone, with no square root and no division.
    double u;
    const TArcSinEntry& e = Locate(Vh, u);
    // g points at the six plain-double coefficients, so g[0] is the top comment's g2 and g[5] its
    // g7; g0 and g1 are held separately as high and low parts (G0h, G0l, G1h, G1l), since they
    // carry most of G and a single double would not be accurate enough for them.
    const double* g = e.G;
    // The small terms are split into independent pieces so that they can be evaluated side by
    // side: p0 = g2 + g3 u, p1 = g4 + g5 u, p2 = g6 + g7 u, then r = p1 + u^2 p2 and the tail u^2
    // p0 + u^4 r. Each FMA rounds once, which the table's generator counts per interval. Example
    // of sizes at V = 0.1: u^2 is about 2.4e-6 and u^4 about 5.9e-12, near 2^-37, so the highest
    // terms need only plain doubles.
    const double u2 = u * u;
    const double p0 = std::fma(u, g[1], g[0]);
    const double p1 = std::fma(u, g[3], g[2]);
    const double p2 = std::fma(u, g[5], g[4]);
    const double u4 = u2 * u2;
    const double r = std::fma(u2, p2, p1);
    // g1h u is the largest term after g0h, so it is formed exactly as a double-double: its
    // rounding error, of order 2^-53 of g1h u, is kept in t.Lo instead of being lost against the
    // 2^-69.4 budget.
    const TDd t = TwoProd(e.G1h, u);
    // FastTwoSum is exact only when its first argument is at least as large as the second; G0h >=
    // 1 > |t.Hi| by the top comment, so s.Hi + s.Lo equals G0h + t.Hi exactly. Swapping the two
    // arguments would give up that exactness.
    const TDd s = FastTwoSum(e.G0h, t.Hi);
    // The low parts of the exact sums come last: their chain is the longer.
    double m = t.Lo + s.Lo;
    // Only ArcSinSmall passes a nonzero Vl, the low part of the exact square A^2; the half-angle
    // caller has v exact as one double and uses WithLow = false, so this correction is compiled
    // out of that path.
    if constexpr (WithLow)
        m += Vl * std::fma(u, g[0] + g[0], e.G1h);
    // Hi is the exact head of g0h + g1h u, never rounded further here; everything else goes into
    // the returned low part, so G = Hi + result within the bound and the callers can multiply Hi
    // exactly with TwoProd.
    Hi = s.Hi;
    // a joins the low parts of g0 and g1 to u^2 p0: the inner FMA forms u g1l + g0l with one
    // rounding, the outer adds u^2 p0 with another.
    const double a = std::fma(u2, p0, std::fma(u, e.G1l, e.G0l));
    // u^4 r, the smallest term, goes in by one last FMA, and m, holding the roundings of the exact
    // steps and the Vl correction, is added at the very end. The returned value is the whole low
    // part of G; the callers treat Hi + result as a double-double.
    return std::fma(u4, r, a) + m;
}

// K asin z for K = +-2, z = sqrt(v) = zh + zl, v = (1 - A)/2, 1/2 < A < 1:
// Z = K zh, Z g0h exact, Z T = K zh t, K zl (g0h + t) in Lo (the scaling by
// K is exact). v is exact (0.5 - 0.5 A in one rounding), its interval found
// from A beside it, u = v - c exact. Zh returns zh.
template <int K>
inline TFastParts FastArcSinHalfAngle(double A, double& Zh) {
    // v = (1 - A)/2 in one FMA rounding, exact by the top comment because 1 - A is exact for 1/2 <
    // A < 1 and halving is exact. Example: A = 0.9 gives v about 0.05.
    const double v = std::fma(-0.5, A, 0.5);
    // The same v plus FastShifter, formed straight from A in one FMA, so the interval is found
    // without waiting for v: shifted - FastShifter is v rounded to the shifter's grid, the nearest
    // interval centre c, and shifted itself also selects the entry through FastEntry below.
    const double shifted = std::fma(-0.5, A, FastShifter + 0.5);
    // u = v - c, exact. Example: A = 0.9, v about 0.05; on the grid of 2^-7 that the top comment
    // gives the shifter, the nearest centre is 6/128 = 0.046875 and u is about 0.003125, within
    // 2^-8.
    const double u = v - (shifted - FastShifter);
    // zh is the rounded square root of v; its error, at most half an ulp, is recovered below from
    // the exact residual. It depends only on v, so it proceeds beside the table work. Example: v
    // about 0.05 gives zh about 0.2236.
    const double zh = std::sqrt(v);
    // Scaling by K = +-2 changes only the exponent and the sign, so z is exactly K zh (for K = -2
    // the negative of twice the root), and every product with z is as exact as one with zh.
    const double z = K * zh;
    // Low part of z, already scaled by K: 2.0/K is +-1, so dividing the exact residual v - zh^2 by
    // zh (2/K) gives K times residual/(2 zh) with one division and no extra multiply. Example: K =
    // -2 divides by -zh, giving -residual/zh = -2 (residual/(2 zh)).
    const double zl = std::fma(-zh, zh, v) / (zh * (2.0 / K));
    double head;
    // head + t is G(v) in the plain-double steps of the top comment, from the entry that shifted
    // selects; head is the leading part, multiplied exactly next, and t the rest, rounded once per
    // step.
    const double t = FastArcSinOverArgument(FastEntry(shifted), u, head);
    // Exact product of z and head, the largest term of K asin z; its rounding error p.Lo is kept
    // for the low part.
    const TDd p = TwoProd(z, head);
    // The root is handed back because the caller's half-width is FastHalfAngle times zh.
    Zh = zh;
    // The four parts are p.Hi; a low part that adds zl times (head + t), the contribution of z's
    // low part to K z G, to p.Lo in one FMA; and z and t, kept apart so that the product K zh t,
    // the largest remaining term, can be formed as the last operation of the caller's sum.
    return {p.Hi, std::fma(zl, head + t, p.Lo), z, t};
}

// asin A for 0 <= A <= 1/2: A G(A^2), A^2 an exact pair.
inline double ArcSinSmall(double A, double& Hi) {
    // A^2 as an exact double-double: with A <= 1/2 its high part selects the interval of
    // ArcSinTable and its low part enters ArcSinOverArgument as Vl. Example: A = 0.3 gives v about
    // 0.09, 128 v = 11.52, so i = 12 and u about 0.09 - 0.09375 = -0.00375.
    const TDd v = TwoProd(A, A);
    double gh;
    // WithLow = true because v.Lo is in general not zero; leaving it out would shift G by about g1
    // times v.Lo, of order 2^-53 of v, well above the 2^-69.4 budget.
    const double gl = ArcSinOverArgument<true>(v.Hi, v.Lo, gh);
    // Exact product A gh; asin A = A (gh + gl) is then p.Hi + (p.Lo + A gl), with the second
    // product rounded once in the FMA that follows.
    const TDd p = TwoProd(A, gh);
    Hi = p.Hi;
    // Hi + result is asin A as a double-double, positive for the positive A the callers pass.
    // Example: A = 0.3 gives about 0.3047.
    return std::fma(A, gl, p.Lo);
}

// asin z for z = sqrt((1 - A)/2), 1/2 < A < 1: z G(v), v = (1 - A)/2 exact
// (0.5 - 0.5 A in one rounding), z = zh + zl with zl from the exact residual.
inline double ArcSinHalfAngle(double A, double& Hi) {
    // v = (1 - A)/2 exact, as in the fast form; since it is a single double with no low part,
    // ArcSinOverArgument runs with WithLow = false below.
    const double v = std::fma(-0.5, A, 0.5);
    // zh is the rounded root; unlike the fast form, no factor K is folded into it or into zl, and
    // the doubling is left to LessTwice or to the caller.
    const double zh = std::sqrt(v);
    // The residual v - zh^2 is exact in the FMA for a correctly rounded square root, so only the
    // division rounds, and zh + zl is within 2^-105 of sqrt v.
    const double zl = std::fma(-zh, zh, v) / (2.0 * zh);
    double gh;
    // G(v) as gh + gl with the same table and reduction as the small branch; v < 1/4 here because
    // A > 1/2, so the interval index stays within the 33 entries.
    const double gl = ArcSinOverArgument<false>(v, 0.0, gh);
    // Exact zh gh; the cross terms zh gl and zl gh follow in two nested FMAs, and zl gl is left
    // out, zl being at most 2^-53 of zh and gl small beside gh.
    const TDd p = TwoProd(zh, gh);
    Hi = p.Hi;
    // Hi + result is asin z. Example: A = 0.9, v about 0.05, zh about 0.2236, giving asin z about
    // 0.2255.
    return std::fma(zh, gl, std::fma(zl, gh, p.Lo));
}

// Base - 2 (Hi + Lo) for |BaseHi| >= |2 Hi|.
inline double LessTwice(double BaseHi, double BaseLo, double Hi, double Lo, double& OutHi) {
    // FastTwoSum is exact only when |BaseHi| >= |2 Hi|, which each caller meets: 2 asin z <= pi/3
    // < pi/2 for z <= 1/2, and the acos branch passes half of asin a, so 2 Hi is at most asin(1/2)
    // = pi/6. Doubling Hi is itself exact.
    const TDd s = FastTwoSum(BaseHi, -2.0 * Hi);
    OutHi = s.Hi;
    // The low part is BaseLo plus the sum's rounding error, minus 2 Lo, in one FMA; the two exact
    // steps before it mean that this FMA and the sum inside it are the only roundings.
    return std::fma(-2.0, Lo, BaseLo + s.Lo);
}

// asin A for 2^-27 <= A < 1 by the double-double form, or by ball arithmetic
// where its bound does not settle it: out of line (the fast form's callers
// keep no registers for it), cloned for FMA as they are.
KELRUNE_DD_CLONES double AccurateArcSin(double A) {
    // Called only with 2^-27 <= A < 1 and A positive, so hi stays positive in both branches and
    // Bound * hi is a positive half-width.
    double hi, lo;
    // The split at 1/2: below it the direct form in A^2, above it the half-angle form for all A,
    // because A^2 would approach the singularity of G at 1 and the double-double form has no mid
    // table.
    if (A <= 0.5) {
        lo = ArcSinSmall(A, hi);
    } else {
        double k;
        // k + kl is asin z for z = sqrt((1 - A)/2).
        const double kl = ArcSinHalfAngle(A, k);
        // asin A = pi/2 - 2 asin z. Example: A = 0.9 gives 1.5708 - 2 * 0.2255 = 1.1198.
        lo = LessTwice(HalfPiHi, HalfPiLo, k, kl, hi);
    }
    double result;
    // Settled yields the rounded sum only when both ends of hi + lo +- Bound hi round to the same
    // double; a false answer means the bound cannot tell the rounding apart.
    if (Settled(hi, lo, Bound * hi, result))
        return result;
    // Only the unsettled arguments reach ball arithmetic; A is positive here, and ArcSin restores
    // the sign.
    return TrigonometricBall(TTrigFunction::ArcSin, A);
}

// acos X for |X| < 1 alike.
KELRUNE_DD_CLONES double AccurateArcCos(double X) {
    // ArcCos has already handled |X| >= 1 and NaN, so |X| < 1 here; a selects the branch, while
    // the sign of X decides between pi/2 - asin X, 2 asin z and pi - 2 asin z.
    const double a = std::fabs(X);
    double hi, lo;
    if (a <= 0.5) {
        double k;
        const double kl = ArcSinSmall(a, k);
        // sign is +-1/2, so sign * k and sign * kl are exact halvings carrying X's sign, and
        // LessTwice's doubling undoes them: the result is pi/2 - asin X. Example: X = -0.3 gives
        // sign = -0.5 and pi/2 + asin 0.3 = 1.5708 + 0.3047 = 1.8755.
        const double sign = std::copysign(0.5, X);
        lo = LessTwice(HalfPiHi, HalfPiLo, sign * k, sign * kl, hi);
    } else {
        double k;
        const double kl = ArcSinHalfAngle(a, k);
        // For X > 0, acos X = 2 asin z; doubling both parts is exact, so no sum is needed.
        // Example: X = 0.9 gives 2 * 0.2255 = 0.4510.
        if (X > 0.0) {
            hi = 2.0 * k;
            lo = 2.0 * kl;
        } else {
            // For X < 0, acos X = pi - 2 asin z with pi as PiHi + PiLo. Example: X = -0.9 gives
            // 3.1416 - 0.4510 = 2.6906.
            lo = LessTwice(PiHi, PiLo, k, kl, hi);
        }
    }
    double result;
    // hi is positive in every branch, acos lying between 0 and pi, so Bound * hi is a positive
    // half-width.
    if (Settled(hi, lo, Bound * hi, result))
        return result;
    // The signed X is passed on, since acos is not odd and its value for X cannot be built from
    // that for |X| by a sign change.
    return TrigonometricBall(TTrigFunction::ArcCos, X);
}

} // namespace

// target_clones builds an FMA version and a default version of ArcSin and picks one for the
// processor when the program is loaded; the bounds of the top comment hold for both builds.
__attribute__((target_clones("fma", "default"))) double ArcSin(double X) {
    const double a = std::fabs(X);
    // !(a < 1.0) catches |X| >= 1 and NaN in one compare, since every ordered compare with a NaN
    // is false.
    if (!(a < 1.0)) {
        // asin(+-1) is +-pi/2, returned as HalfPiHi with X's sign.
        if (a == 1.0)
            return std::copysign(HalfPiHi, X);
        // Values reaching here are |X| > 1 or NaN, for which the long double library asin returns
        // NaN; converting back yields a double NaN.
        return static_cast<double>(std::asin(static_cast<long double>(X)));
    }
    // Below 2^-27, including +-0 and subnormals, X is itself the rounded result, and returning it
    // keeps the sign of zero.
    if (a < Tiny)
        return X;
    // zh is set only by the half-angle branch and read only there.
    double hi, lo, result, zh;
    if (a <= 0.5) {
        // FastArcSinSmall takes the signed X, so hi and lo already carry its sign and no copysign
        // is needed; the half-width is scaled by a so that it stays positive. Example: X = -0.3
        // gives a half-width of 0.3 * 2^-60.
        lo = FastSum(FastArcSinSmall(X), hi);
        // __builtin_expect marks the settled case as the usual one, so the fall-through to
        // AccurateArcSin is laid out as the rare path.
        if (__builtin_expect(Settled(hi, lo, FastSmall * a, result), 1))
            return result;
    } else if (a <= MidEnd) {
        // Mid range, 1/2 < a <= MidEnd, from the second table, with the same signed handling and
        // the same half-width factor as the small range. Example: for MidEnd at the top comment's
        // sqrt(3)/2, X = 0.7 lands here.
        lo = FastSum(FastArcSinMid(X), hi);
        if (__builtin_expect(Settled(hi, lo, FastSmall * a, result), 1))
            return result;
    } else {
        // Beyond MidEnd: pi/2 + (-2) asin z with z = sqrt((1 - a)/2), computed on a and signed
        // afterwards. Example: X = -0.9 gives 1.5708 - 0.4510 = 1.1198, returned as -1.1198.
        lo = FastSum(HalfPiHi, HalfPiLo, FastArcSinHalfAngle<-2>(a, zh), hi);
        // The half-width scales with zh, which the call just above set through its reference
        // parameter.
        if (__builtin_expect(Settled(hi, lo, FastHalfAngle * zh, result), 1))
            return std::copysign(result, X);
    }
    // Each failed fast test ends here with a positive argument, the sign restored afterwards; asin
    // is odd, so this gives the same rounding.
    return std::copysign(AccurateArcSin(a), X);
}

__attribute__((target_clones("fma", "default"))) double ArcCos(double X) {
    const double a = std::fabs(X);
    // One compare catches |X| >= 1 and NaN, as in ArcSin.
    if (!(a < 1.0)) {
        // acos 1 = 0 exactly, and acos(-1) = pi, returned as PiHi.
        if (X == 1.0)
            return 0.0;
        if (X == -1.0)
            return PiHi;
        // Values reaching here are |X| > 1 or NaN, for which the long double library acos returns
        // NaN.
        return static_cast<double>(std::acos(static_cast<long double>(X)));
    }
    // There is no early return for tiny arguments: acos stays next to pi/2 there, and the first
    // branch handles them like any |x| <= 1/2. err is chosen per branch for the single test at the
    // end.
    double hi, lo, err, zh;
    if (a <= 0.5) {
        // FastArcSinSmall(-X) gives asin(-X) = -asin X, and adding pi/2 gives pi/2 - asin X.
        // Example: X = 0.3 gives 1.5708 - 0.3047 = 1.2661.
        lo = FastSum(HalfPiHi, HalfPiLo, FastArcSinSmall(-X), hi);
        err = FastSmallArcCos;
    } else if (a <= MidEnd) {
        // Same form on the mid range with the second table. Example: X = -0.7 gives 1.5708 +
        // 0.7754 = 2.3462.
        lo = FastSum(HalfPiHi, HalfPiLo, FastArcSinMid(-X), hi);
        err = FastMidArcCos;
    } else {
        // X > 0: acos X = 2 asin z with no base term, K = 2 making z = 2 zh. X < 0: pi + (-2) asin
        // z.
        if (X > 0.0)
            lo = FastSum(FastArcSinHalfAngle<2>(a, zh), hi);
        else
            lo = FastSum(PiHi, PiLo, FastArcSinHalfAngle<-2>(a, zh), hi);
        // zh comes from whichever half-angle call ran, so one half-width serves both signs; for X
        // near 1 it shrinks with the result.
        err = FastHalfAngle * zh;
    }
    double result;
    // One test for the three ranges, with the half-width chosen in each branch.
    if (__builtin_expect(Settled(hi, lo, err, result), 1))
        return result;
    // AccurateArcCos takes the signed X and rebuilds the value in double-double, including the pi
    // - 2 asin z case.
    return AccurateArcCos(X);
}

namespace Detail {

// tests/math/data/arcsine_table.py
const TArcSinEntry ArcSinTable[33] = {
    {0x1.0000000000000p+0, -0x1.7a89ad684669ep-78, 0x1.5555555555555p-3, 0x1.55554b5653d4bp-57, 0x1.3333333333334p-4, 0x1.6db6db6db6db8p-5, 0x1.f1c71c70da868p-6, 0x1.6e8ba2e7f2429p-6, 0x1.1c503f755056cp-6, 0x1.c99c1958ce3d7p-7},
    {0x1.0055a27e0d033p+0, -0x1.d9ba11db19bdfp-54, 0x1.57c00cb5d6c4dp-3, 0x1.8decd7d95d5d2p-58, 0x1.37881f5649a74p-4, 0x1.759af49db2bd2p-5, 0x1.002e186503494p-5, 0x1.7c2bb7895e15fp-6, 0x1.2928028d99bbep-6, 0x1.e1fcc61dfdeb4p-7},
    {0x1.00abe0c129e1ep+0, 0x1.7ceb018f06c8fp-57, 0x1.5a3385d5c7ba5p-3, -0x1.eb3988f65a0efp-57, 0x1.3bf51056f6637p-4, 0x1.7dba76b193cc2p-5, 0x1.07be4b0311481p-5, 0x1.8a69fcc2521fbp-6, 0x1.36af9f7717b05p-6, 0x1.fbde92ab6d198p-7},
    {0x1.0102bcffd6acdp+0, -0x1.c2294ff0867c3p-55, 0x1.5caff17351901p-3, -0x1.6097734f1d26cp-58, 0x1.407abbc04feb3p-4, 0x1.86179b807ab0dp-5, 0x1.0f97520bff628p-5, 0x1.994ef1579d292p-6, 0x1.44f1fbaace530p-6, 0x1.0bae4974f32afp-6},
    {0x1.015a397cf0f1cp+0, -0x1.eebd7093b0ab0p-55, 0x1.5f3581be7b08bp-3, -0x1.5df81a303b5bep-57, 0x1.4519ddf1ae531p-4, 0x1.8eb4b6eeb1698p-5, 0x1.17bc854179fcep-5, 0x1.a8e39b5cbf433p-6, 0x1.53fac19119780p-6, 0x1.1a49ff67c71afp-6},
    {0x1.01b2588811eebp+0, 0x1.7193a5c0bbb97p-59, 0x1.61c46a67205d1p-3, 0x1.4776b1d02d1d3p-57, 0x1.49d33a6eeae0bp-4, 0x1.97943856be4d3p-5, 0x1.20316ae9a7f72p-5, 0x1.b93191cb7bc04p-6, 0x1.63d6702440a85p-6, 0x1.29d2314b31f0bp-6},
    {0x1.020b1c7df0575p+0, -0x1.dd5482753aa5ep-55, 0x1.645ce0ab901bap-3, 0x1.aa45087d64d6fp-57, 0x1.4ea79c34fc7a5p-4, 0x1.a0b8ac091d954p-5, 0x1.28f9babd3943fp-5, 0x1.ca4306df2f727p-6, 0x1.74926bf4a3fbep-6, 0x1.3a57e9d039726p-6},
    {0x1.026487c8c5d71p+0, -0x1.5fd9b8d247c1bp-54, 0x1.66ff1b67d5d70p-3, -0x1.40cf7c4e541d9p-57, 0x1.5397d613373eap-4, 0x1.aa24bce43fec9p-5, 0x1.3219610b4b71fp-5, 0x1.dc22d345493e6p-6, 0x1.863d11b0f734cp-6, 0x1.4bed95447dfa8p-6},
    {0x1.02be9ce0b87cdp+0, 0x1.e5d093f9a0b24p-56, 0x1.69ab5325bc359p-3, -0x1.92f49237b27f0p-57, 0x1.58a4c3097aab3p-4, 0x1.b3db36068dd84p-5, 0x1.3b9482177cbcfp-5, 0x1.eedc8235f632dp-6, 0x1.98e5ca58adf26p-6, 0x1.5ea72178493e6p-6},
    {0x1.03195e4c483f1p+0, -0x1.5db10d6958e6ep-54, 0x1.6c61c22d908f0p-3, 0x1.3614c517de87fp-58, 0x1.5dcf46ab9f2cap-4, 0x1.bddf049c54183p-5, 0x1.456f7db6ea374p-5, 0x1.013e2f44fa0bbp-5, 0x1.ac9d2142d69edp-6, 0x1.729a20d15e627p-6},
    {0x1.0374cea0c0c9fp+0, -0x1.917c0210d049dp-54, 0x1.6f22a497b2ec0p-3, -0x1.1753f3fff9e7cp-57, 0x1.63184d8a79db4p-4, 0x1.c83339cba4b80p-5, 0x1.4faef33143756p-5, 0x1.0b87c072499d6p-5, 0x1.c174dc28379f1p-6, 0x1.87ddf0e325ff1p-6},
    {0x1.03d0f082afcc8p+0, -0x1.018bbfcb3311ap-54, 0x1.71ee385efdf05p-3, 0x1.7db66c0b85f6dp-57, 0x1.6880cda2d3884p-4, 0x1.d2db0cc063b20p-5, 0x1.5a57c56b97049p-5, 0x1.1651ef85a02a5p-5, 0x1.d7801564a2ed2p-6, 0x1.9e8be4ef549bfp-6},
    {0x1.042dc6a65ffbfp+0, -0x1.c7ea2f1cecd4dp-55, 0x1.74c4bd7412f9dp-3, 0x1.446ff62cb3226p-58, 0x1.6e09c6d2b72bbp-4, 0x1.ddd9dcdae531ap-5, 0x1.656f1f62fffb2p-5, 0x1.21a42e43403c3p-5, 0x1.eed358a9315b7p-6, 0x1.b6bf74be07ffap-6},
    {0x1.048b53d05907bp+0, 0x1.634ffc9707549p-54, 0x1.77a675d1978bep-3, -0x1.528d6cea4bfdbp-59, 0x1.73b4435583414p-4, 0x1.e9333403b7010p-5, 0x1.70fa78fdef88ap-5, 0x1.2d866e559192fp-5, 0x1.03c2612fc2439p-5, 0x1.d0967049bf5e8p-6},
    {0x1.04e99ad5e4bcdp+0, -0x1.e97a768f86351p-54, 0x1.7a93a5917200bp-3, 0x1.957721a32af71p-57, 0x1.7981584731c04p-4, 0x1.f4eac9276703bp-5, 0x1.7cff9c3b6f059p-5, 0x1.3a012b16cd28dp-5, 0x1.10d61102b1f78p-5, 0x1.ec3138cabb0f5p-6},
    {0x1.05489e9d99995p+0, 0x1.d1775bde59679p-55, 0x1.7d8c930314681p-3, -0x1.15bd67f9d40a2p-57, 0x1.7f72262f532e3p-4, 0x1.0082416eab206p-4, 0x1.8984aac8695fbp-5, 0x1.471d743277d9dp-5, 0x1.1eb18fe810848p-5, 0x1.04d97fdf3c9c2p-5},
    {0x1.05a8621feb16bp+0, -0x1.e5b34b65a3880p-56, 0x1.809186c2e57ddp-3, -0x1.3dcc4935456a9p-60, 0x1.8587d99442dc7p-4, 0x1.06c23d1e75be6p-4, 0x1.96902403cfb76p-5, 0x1.54e4f9335e8d7p-5, 0x1.2d62b2f822b6ap-5, 0x1.14a1064dbb682p-5},
    {0x1.0608e867bff30p+0, 0x1.cbef54c9738a3p-55, 0x1.83a2cbd2d8ba1p-3, 0x1.f59b07d1d426fp-57, 0x1.8bc3ab9724c6dp-4, 0x1.0d377ef2612d5p-4, 0x1.a428eb7b46c4bp-5, 0x1.63621614f7d47p-5, 0x1.3cf866ec23caep-5, 0x1.258404fbb5b01p-5},
    {0x1.066a34930ec8dp+0, -0x1.480f490d7ef7dp-54, 0x1.86c0afb447a74p-3, -0x1.ea6672846ccaep-57, 0x1.9226e29948d9ap-4, 0x1.13e44a9be28d6p-4, 0x1.b2564feafb81bp-5, 0x1.729fe0f1811d5p-5, 0x1.4d82c8fa42adep-5, 0x1.37992d7fa18e9p-5},
    {0x1.06cc49d38146cp+0, -0x1.b5539efc1ec73p-55, 0x1.89eb82831feecp-3, 0x1.a6bfcb6689c33p-57, 0x1.98b2d2eb9bb22p-4, 0x1.1acb01ea3c0e4p-4, 0x1.c12012cc485eap-5, 0x1.82aa38e8e92cap-5, 0x1.5f134227de239p-5, 0x1.4af93d1e4b314p-5},
    {0x1.072f2b6f1e601p+0, -0x1.2dcbb5b4b72edp-54, 0x1.8d2397127aebap-3, 0x1.ead09993eb144p-57, 0x1.9f68df88da51bp-4, 0x1.21ee26a5900dcp-4, 0x1.d08e707ffbf2dp-5, 0x1.938dd65fa7c12p-5, 0x1.71bca556ed2a1p-5, 0x1.5fbf31626478dp-5},
    {0x1.0792dcc0fbd20p+0, -0x1.5bf255fa6ba5fp-56, 0x1.9069430ab5089p-3, 0x1.c8a84baa340b8p-58, 0x1.a64a7adb4cd83p-4, 0x1.29505c8bebd84p-4, 0x1.e0aa29225a246p-5, 0x1.a5585cb80de4fp-5, 0x1.8593505bc49f0p-5, 0x1.76088289767d0p-5},
    {0x1.07f76139f761dp+0, 0x1.fa10401596223p-54, 0x1.93bcdf091cca5p-3, 0x1.859d6295e58a4p-57, 0x1.ad59278edc42dp-4, 0x1.30f46b730f808p-4, 0x1.f17c8a185cfecp-5, 0x1.b8186dac6f838p-5, 0x1.9aad5071c34afp-5, 0x1.8df5647bd615fp-5},
    {0x1.085cbc61783c1p+0, 0x1.0a6e98513c673p-54, 0x1.971ec6c1531e3p-3, 0x1.dcdbebe488a5ep-60, 0x1.b496797068910p-4, 0x1.38dd4191f9723p-4, 0x1.0187bc33a7a5ep-4, 0x1.cbddbe74d3496p-5, 0x1.b1228a7001206p-5, 0x1.a7a90f1d4f417p-5},
    {0x1.08c2f1d638e4cp+0, 0x1.b47bf8efd9c2fp-56, 0x1.9a8f592078624p-3, -0x1.ea33ccbd9246dp-57, 0x1.bc04165b57ab0p-4, 0x1.410df5f584423p-4, 0x1.0ab6bdf4ceb73p-4, 0x1.e0b92ee7a96dbp-5, 0x1.c90ce72b1ace5p-5, 0x1.c34a0edfc3664p-5},
    {0x1.092a054f1a2fcp+0, -0x1.2f6579d9bfdf1p-54, 0x1.9e0ef87243a2bp-3, -0x1.57d36e7d53074p-58, 0x1.c3a3b7366a276p-4, 0x1.4989cb23b4887p-4, 0x1.1450e5bad74e3p-4, 0x1.f6bce2ca76dedp-5, 0x1.e288847ecbdf6p-5, 0x1.e1029ea07d537p-5},
    {0x1.0991fa9bffbf4p+0, -0x1.ca11c568f8570p-58, 0x1.a19e0a8823b7fp-3, 0x1.172b89ab21013p-60, 0x1.cb772900f9c21p-4, 0x1.525431f1ac235p-4, 0x1.1e5c2d06e3e4bp-4, 0x1.06fe2ec6be91fp-4, 0x1.fdb3eb897ba39p-5, 0x1.008085fe91cb1p-4},
    {0x1.09fad5a6b68f9p+0, 0x1.aa1ee323a224fp-56, 0x1.a53cf8e28c50dp-3, -0x1.45c9f306feab7p-57, 0x1.d3804df1de34ep-4, 0x1.5b70cc9099125p-4, 0x1.28def29934cc2p-4, 0x1.1346505a23ebep-4, 0x1.0d58265ab8e6dp-4, 0x1.11bc13bb58bbcp-4},
    {0x1.0a649a73e61f2p+0, 0x1.74abfa37a1c67p-55, 0x1.a8ec30dc93890p-3, -0x1.8ab30df88d993p-59, 0x1.dbc11ea950622p-4, 0x1.64e371d661332p-4, 0x1.33e00239a9e27p-4, 0x1.2042269a651d6p-4, 0x1.1cd0e11fb3db1p-4, 0x1.244fe0f449c54p-4},
    {0x1.0acf4d240ccc4p+0, 0x1.da8904d2affa2p-54, 0x1.acac23da07796p-3, 0x1.05978110718fap-57, 0x1.e43bab7741a95p-4, 0x1.6eb030c742d0dp-4, 0x1.3f669d2f32013p-4, 0x1.2dfde40fbca6ep-4, 0x1.2d57cd007c2d2p-4, 0x1.385a9c887760bp-4},
    {0x1.0b3af1f4880bbp+0, 0x1.f450ce813052bp-56, 0x1.b07d4778263adp-3, 0x1.d5337f8b11eb6p-57, 0x1.ecf21db7be0ecp-4, 0x1.78db5466257c8p-4, 0x1.4b7a83777784fp-4, 0x1.3c86b1765aae9p-4, 0x1.3f0253afbc2cep-4, 0x1.4dfe0a9332c32p-4},
    {0x1.0ba78d40a9260p+0, -0x1.57b0866ae320bp-54, 0x1.b46015c126260p-3, 0x1.c432463af89abp-57, 0x1.f5e6b94713f39p-4, 0x1.836967d1e8a06p-4, 0x1.5823fdd202529p-4, 0x1.4beac3eb852ecp-4, 0x1.51e7cf2ebfa27p-4, 0x1.655f5ce05fa63p-4},
    {0x1.0c152382d7366p+0, -0x1.ee692059a5286p-54, 0x1.b8550d62bfb6dp-3, -0x1.d10b626a6a47bp-57, 0x1.ff1bde0fa3ca9p-4, 0x1.8e5f3ab69f6b3p-4, 0x1.656be8b42c801p-4, 0x1.5c39755b40929p-4, 0x1.6621bc77bc1dcp-4, 0x1.7ea796572682ap-4},
};

// tests/math/data/arcsine_table.py, the second table
const TArcSinEntry ArcSinMidTable[257] = {
    {0x1.0c152382d7366p+0, -0x1.ee691334894f7p-54, 0x1.b8550d62bfb6dp-3, -0x1.d10aec3f87979p-57, 0x1.ff1bde0fa3ca3p-4, 0x1.8e5f3ab69f6abp-4, 0x1.656be8b638402p-4, 0x1.5c39755d8d1bdp-4, 0x1.661ea7c442e65p-4, 0x1.7ea4201485ccbp-4},
    {0x1.0c30b0d33aff2p+0, 0x1.073bb0a788778p-55, 0x1.b955310f0f120p-3, -0x1.ab4b930bb710dp-57, 0x1.00b9c35f15aaep-3, 0x1.912d7c9a45524p-4, 0x1.68d7bddf16a68p-4, 0x1.6073b52290dc7p-4, 0x1.6b657a57b00e5p-4, 0x1.854762d01b12ap-4},
    {0x1.0c4c4e2f3dcf9p+0, -0x1.4ea71a99b0d05p-55, 0x1.ba56819dea053p-3, 0x1.1622c83ebcc1ep-59, 0x1.01e7b4fb4aeefp-3, 0x1.9402a0c71c02ep-4, 0x1.6c4e388e22796p-4, 0x1.64bdec70649dcp-4, 0x1.70c3c3976b366p-4, 0x1.8c0ca23cf3d6fp-4},
    {0x1.0c67fba9bec85p+0, -0x1.5c2996ce7adb4p-54, 0x1.bb59012f2d094p-3, 0x1.88141d214fb2dp-58, 0x1.0317c90e2ec05p-3, 0x1.96debcb055a0dp-4, 0x1.6fcf8106c4379p-4, 0x1.6918625ec092bp-4, 0x1.7639fbcfb93cep-4, 0x1.92f4a3a451487p-4},
    {0x1.0c83b955bf319p+0, -0x1.66b3a43bbe1b7p-54, 0x1.bc5cb1e7ee696p-3, 0x1.333a49ad91205p-63, 0x1.044a04d9b2f2dp-3, 0x1.99c1e61a5e0afp-4, 0x1.735bc03fe62e8p-4, 0x1.6d835f7255b7fp-4, 0x1.7bc89e0817534p-4, 0x1.9a0031509c2d6p-4},
    {0x1.0c9f874662cf2p+0, -0x1.2bb2eb3aecbcap-55, 0x1.bd6195f28e968p-3, -0x1.b5bbd7d127f52p-59, 0x1.057e6db03b91cp-3, 0x1.9cac331c4575ep-4, 0x1.76f31fe78f3c0p-4, 0x1.71ff2da519fe8p-4, 0x1.81702814fdabdp-4, 0x1.a1301ab15d311p-4},
    {0x1.0cbb658ef035ap+0, -0x1.16965fecfd72ap-54, 0x1.be67af7ec8b8cp-3, -0x1.c0add9add341fp-58, 0x1.06b508f4dd65dp-3, 0x1.9f9dba2132512p-4, 0x1.7a95ca6692924p-4, 0x1.768c186eca7c2p-4, 0x1.87311aaa21fa3p-4, 0x1.a885348050d54p-4},
    {0x1.0cd75442d1209p+0, 0x1.e8bae951ced63p-55, 0x1.bf6f00c1c37fdp-3, 0x1.a045330634d62p-57, 0x1.07eddc1b9d926p-3, 0x1.a29691e9daa18p-4, 0x1.7e43eae455060p-4, 0x1.7b2a6ccda528bp-4, 0x1.8d0bf96d3db79p-4, 0x1.b00058e7a08a6p-4},
    {0x1.0cf3537592c9dp+0, -0x1.8d4609555ba5bp-56, 0x1.c0778bf62233cp-3, 0x1.6f3f5c0519a61p-57, 0x1.0928eca9b2514p-3, 0x1.a596d18e04fc3p-4, 0x1.81fdad4aa8743p-4, 0x1.7fda794f5bb81p-4, 0x1.93014b095c3eep-4, 0x1.b7a267a94acb5p-4},
    {0x1.0d0f633ae641ap+0, 0x1.74a26c2fd2529p-58, 0x1.c181535c1606bp-3, -0x1.4b5bd8e2b663dp-59, 0x1.0a664035c4d20p-3, 0x1.a89e907e114edp-4, 0x1.85c33e49bdd01p-4, 0x1.849c8e1a412ffp-4, 0x1.99119942b4f5cp-4, 0x1.bf6c4647c4748p-4},
    {0x1.0d2b83a6a0c85p+0, 0x1.7774eef70d0a9p-54, 0x1.c28c59396fa94p-3, 0x1.ff8130e9677edp-59, 0x1.0ba5dc6834428p-3, 0x1.abade68489a33p-4, 0x1.8994cb5c2e6dfp-4, 0x1.8970fcf6b3e2ep-4, 0x1.9f3d710b15de4p-4, 0x1.c75ee02fddee4p-4},
    {0x1.0d47b4ccbc28cp+0, -0x1.bdc086615c821p-54, 0x1.c3989fd9b122cp-3, -0x1.4fdb076f035c1p-58, 0x1.0ce7c6fb5a078p-3, 0x1.aec4ebc7bb0d1p-4, 0x1.8d7282cb1d24bp-4, 0x1.8e581958c58a0p-4, 0x1.a5856296e3116p-4, 0x1.cf7b26e3f724fp-4},
    {0x1.0d63f6c15713bp+0, 0x1.eb3e4c389965cp-54, 0x1.c4a6298e1fedcp-3, -0x1.5f8b4eb591d3cp-61, 0x1.0e2c05bbcf2afp-3, 0x1.b1e3b8cb56f28p-4, 0x1.915c93b26fe2ap-4, 0x1.9352386a23414p-4, 0x1.abea0172afc9dp-4, 0x1.d7c212288db06p-4},
    {0x1.0d804998b57d3p+0, -0x1.5f81788fad7b2p-55, 0x1.c5b4f8add75b3p-3, -0x1.e7eef7ed0f192p-57, 0x1.0f729e88b3061p-3, 0x1.b50a66721ce0dp-4, 0x1.95532e0522580p-4, 0x1.985fb1143f3b8p-4, 0x1.b26be49975cf7p-4, 0x1.e034a03230f8dp-4},
    {0x1.0d9cad6740f9dp+0, 0x1.4ea8778a1bdd6p-54, 0x1.c6c50f95db3c4p-3, 0x1.4e95d76dcfa66p-58, 0x1.10bb9753f32ebp-3, 0x1.b8390dff8d1fdp-4, 0x1.99568291b25eap-4, 0x1.9d80dc0abe10ap-4, 0x1.b90ba68b703dbp-4, 0x1.e8d3d5d4e8950p-4},
    {0x1.0db92241891e7p+0, -0x1.6dc923260df83p-54, 0x1.c7d670a92ad58p-3, 0x1.d90c4ff59c5d0p-60, 0x1.1206f62294ad9p-3, 0x1.bb6fc919a438ap-4, 0x1.9d66c306a6c81p-4, 0x1.a2b613d62996cp-4, 0x1.bfc9e5659eca6p-4, 0x1.f1a0beb51992cp-4},
    {0x1.0dd5a83c43dffp+0, 0x1.c1f823fe386b9p-54, 0x1.c8e91e50d41b1p-3, 0x1.c1bbac7e2e992p-57, 0x1.1354c10cfe847p-3, 0x1.beaeb1ca9fa50p-4, 0x1.a18421f731451p-4, 0x1.a7ffb4deeb491p-4, 0x1.c6a742f9f6e0bp-4, 0x1.fa9c6d79f7d1ep-4},
    {0x1.0df23f6c4df56p+0, -0x1.94c8ca4898faep-55, 0x1.c9fd1afc0738cp-3, 0x1.32fbec10a27d5p-57, 0x1.14a4fe3f458b9p-3, 0x1.c1f5e282cbddfp-4, 0x1.a5aed2dfec1a2p-4, 0x1.ad5e1d78904d2p-4, 0x1.cda464e84811cp-4, 0x1.01e3fe00c88ccp-3},
    {0x1.0e0ee7e6ab3a1p+0, 0x1.6291fc16f7b0fp-54, 0x1.cb1269202a663p-3, -0x1.747ee460bab72p-58, 0x1.15f7b3f979ad9p-3, 0x1.c545761a5c025p-4, 0x1.a9e70a2bb45c0p-4, 0x1.b2d1aded59396p-4, 0x1.d4c1f4b7d98dap-4, 0x1.069245cb40076p-3},
    {0x1.0e2ba1c087123p+0, 0x1.35eca2ea16903p-54, 0x1.cc290b38ee092p-3, -0x1.747b932e9e625p-57, 0x1.174ce88ff487ap-3, 0x1.c89d87d34b4f4p-4, 0x1.ae2cfd38a1758p-4, 0x1.b85ac88a17d14p-4, 0x1.dc009ff1c68a3p-4, 0x1.0b59a293aadf2p-3},
    {0x1.0e486d0f34cfbp+0, -0x1.a9f6d98204e45p-56, 0x1.cd4103c861272p-3, -0x1.c627dd97e695fp-57, 0x1.18a4a26ba9781p-3, 0x1.cbfe335b48a4ep-4, 0x1.b280e25d1abaap-4, 0x1.bdf9d1aa5cfbap-4, 0x1.e361183c1fb0dp-4, 0x1.103aacbfe47aap-3},
    {0x1.0e6549e83018ep+0, 0x1.4892f4c41d86ap-54, 0x1.ce5a55570627ep-3, -0x1.3460be3543a2cp-57, 0x1.19fee80a77200p-3, 0x1.cf6794cdac55ep-4, 0x1.b6e2f0ed0bd58p-4, 0x1.c3af2fc4f94d6p-4, 0x1.eae41375d7e37p-4, 0x1.153600c1dd9d4p-3},
    {0x1.0e8238611d509p+0, -0x1.7209548c218d1p-54, 0x1.cf750273e7e9ep-3, -0x1.6e226b8b832c3p-57, 0x1.1b5bbfff7a622p-3, 0x1.d2d9c8b5787eap-4, 0x1.bb53613f38defp-4, 0x1.c97b4b78d292dp-4, 0x1.f28a4bd382e03p-4, 0x1.1a4c3f3611e7bp-3},
    {0x1.0e9f388fc9fedp+0, -0x1.50b0a4adb1b6ap-56, 0x1.d0910db4af2acp-3, -0x1.ba86c08be9b2ap-57, 0x1.1cbb30f362e59p-3, 0x1.d654ec0f64250p-4, 0x1.bfd26cb2b2f91p-4, 0x1.cf5e8f9a10d86p-4, 0x1.fa547ffcec87bp-4, 0x1.1f7e0d02f8e0bp-3},
    {0x1.0ebc4a8a2d3bfp+0, -0x1.a8a55099e2c3ep-57, 0x1.d1ae79b5b844fp-3, -0x1.3c1ed8ed86e48p-59, 0x1.1e1d41a4c9253p-3, 0x1.d9d91c4bf1635p-4, 0x1.c4604db46e4a9p-4, 0x1.d559693fa586bp-4, 0x1.0121b995c7e22p-3, 0x1.24cc13797b5c2p-3},
    {0x1.0ed96e66681c2p+0, -0x1.148b7ac7623d1p-55, 0x1.d2cd491a29445p-3, -0x1.64c3d51e71aafp-57, 0x1.1f81f8e886139p-3, 0x1.dd6677518ee04p-4, 0x1.c8fd3fc4fa3fcp-4, 0x1.db6c47d12f3b0p-4, 0x1.052bf6a4fa28bp-3, 0x1.2a370076766d1p-3},
    {0x1.0ef6a43ac61cdp+0, 0x1.a04d8dea045f6p-58, 0x1.d3ed7e8c0852fp-3, -0x1.c516b37c17bc9p-57, 0x1.20e95daa0c5cbp-3, 0x1.e0fd1b7ec4db4p-4, 0x1.cda97f7e5cfb4p-4, 0x1.e1979d153d1d1p-4, 0x1.09495d89fd712p-3, 0x1.2fbf86855568cp-3},
    {0x1.0f13ec1dbd937p+0, 0x1.f1d3b84ecaf5ap-54, 0x1.d50f1cbc52804p-3, -0x1.68992222fa05dp-59, 0x1.225376ebc34dep-3, 0x1.e49d27ac6e137p-4, 0x1.d2654a9a12e9ap-4, 0x1.e7dbdd3ff4885p-4, 0x1.0d7a571c0fb69p-3, 0x1.35665d03ccde4p-3},
    {0x1.0f314625f01dap+0, 0x1.bf85a44ed82b9p-54, 0x1.d632266312e3ep-3, -0x1.6f4fdb4c99073p-61, 0x1.23c04bc7636c7p-3, 0x1.e846bb2ffcd24p-4, 0x1.d730dff733716p-4, 0x1.ee397f021bf6ap-4, 0x1.11bf4ebcdcd1fp-3, 0x1.3b2c4046c0c61p-3},
    {0x1.0f4eb26a2b12bp+0, -0x1.85596fa203f87p-57, 0x1.d7569e3f7a1dcp-3, -0x1.43bbc4b84834ap-57, 0x1.252fe36e54c58p-3, 0x1.ebf9f5ddcc665p-4, 0x1.dc0c7fa0bbbf5p-4, 0x1.f4b0fb988e349p-4, 0x1.1618b26a21f76p-3, 0x1.4111f1c06094ep-3},
    {0x1.0f6c310167f6bp+0, 0x1.b7909b8f16c47p-54, 0x1.d87c8717f6358p-3, 0x1.1997df1252640p-57, 0x1.26a2452a0efefp-3, 0x1.efb6f80b7f59cp-4, 0x1.e0f86ad400b95p-4, 0x1.fb42cedc18fdep-4, 0x1.1a86f2cfd8c40p-3, 0x1.4718382784427p-3},
    {0x1.0f89c202ccef5p+0, 0x1.5f4fe370e5a9fp-56, 0x1.d9a3e3ba4adb1p-3, 0x1.6449c3205503ap-57, 0x1.2817785c7b347p-3, 0x1.f37de2926ab56p-4, 0x1.e5f4e4074926ap-4, 0x1.00f7bba8e51f7p-3, 0x1.1f0a835aee544p-3, 0x1.4d3fdfa055c61p-3},
    {0x1.0fa76585ad39ap+0, -0x1.8542a577bd487p-56, 0x1.daccb6fbaa099p-3, 0x1.3ce5e5238b30ep-57, 0x1.298f848057a99p-3, 0x1.f74ed6d20ea0ep-4, 0x1.eb022ef091274p-4, 0x1.045bbb1dd7a78p-3, 0x1.23a3da4c8b022p-3, 0x1.5389b9e652fb6p-3},
    {0x1.0fc51ba189a1fp+0, 0x1.a49236a1e01f7p-54, 0x1.dbf703b8cd0f4p-3, -0x1.7873cbf954291p-59, 0x1.2b0a71299d5bdp-3, 0x1.fb29f6b29cb41p-4, 0x1.f020908c781b9p-4, 0x1.07cda7d504cc0p-3, 0x1.285370cdef976p-3, 0x1.59f69e77b4581p-3},
    {0x1.0fe2e46e10fd3p+0, -0x1.4dc08f8f9bfcdp-54, 0x1.dd22ccd60dfbbp-3, 0x1.1adbf8900522fp-58, 0x1.2c884605e77e4p-3, 0x1.ff0f64a78c4fcp-4, 0x1.f5504f255a25ep-4, 0x1.0b4dc5467e1c1p-3, 0x1.2d19c304ecea0p-3, 0x1.60876ac245595p-3},
    {0x1.1000c00320a36p+0, -0x1.7a08bd6ad1afep-57, 0x1.de50153f8176bp-3, 0x1.e25d9e5c856a7p-57, 0x1.2e090adcdcea2p-3, 0x1.017fa1d91eaafp-3, 0x1.fa91b25a96795p-4, 0x1.0edc58635b276p-3, 0x1.31f75028fb094p-3, 0x1.673d0251bc0ebp-3},
    {0x1.101eae78c4ec8p+0, 0x1.88922b50dcdf7p-54, 0x1.df7edfe911017p-3, 0x1.623e047008376p-60, 0x1.2f8cc7909b8ecp-3, 0x1.037cdbb254ce1p-3, 0x1.ffe5032803b21p-4, 0x1.1279a79f0edf3p-3, 0x1.36ec9a98f54f4p-3, 0x1.6e184eff9db0ap-3},
    {0x1.103cafe739ae8p+0, 0x1.f7be801ea52eep-56, 0x1.e0af2fce95a40p-3, 0x1.e6b4b17bf7ad9p-59, 0x1.3113841e25ec2p-3, 0x1.057f71f212bb6p-3, 0x1.02a545f6c9be9p-3, 0x1.1625faf8ff2a4p-3, 0x1.3bfa27f180df5p-3, 0x1.751a4124bebbdp-3},
    {0x1.105ac466eabcfp+0, 0x1.9ff2f785b6273p-54, 0x1.e1e107f3f309cp-3, -0x1.2897f54080c1ap-58, 0x1.329d489dd2a41p-3, 0x1.078776f617dd2p-3, 0x1.05614c3b93700p-3, 0x1.19e19c0660b2ap-3, 0x1.41208124234a4p-3, 0x1.7c43cfcc6d9d2p-3},
    {0x1.1078ec10746adp+0, -0x1.5bd68ddd297abp-56, 0x1.e3146b65330dfp-3, 0x1.f590a8cecb01fp-59, 0x1.342a1d43be2cep-3, 0x1.0994fd68a8cc4p-3, 0x1.0826bb024a3cdp-3, 0x1.1dacd5fc59067p-3, 0x1.4660328f0f497p-3, 0x1.8395f8e957936p-3},
    {0x1.109726fca40d8p+0, -0x1.22414a1dc7d81p-56, 0x1.e4495d36a1bb8p-3, -0x1.0559ff519aaf0p-58, 0x1.35ba0a603eb22p-3, 0x1.0ba81842075e1p-3, 0x1.0af5b9a8f111bp-3, 0x1.2187f5ba69385p-3, 0x1.4bb9cc15adb8bp-3, 0x1.8b11c18c38093p-3},
    {0x1.10b5754478821p+0, -0x1.32cafd8733ce3p-54, 0x1.e57fe084e9c16p-3, 0x1.40a665e8b4f50p-57, 0x1.374d18605a2fdp-3, 0x1.0dc0dac9f3069p-3, 0x1.0dce704fd9afep-3, 0x1.257349d5233c2p-3, 0x1.512de139e930fp-3, 0x1.92b8361c63512p-3},
    {0x1.10d3d70122b3ep+0, -0x1.efaaeeec27c42p-54, 0x1.e6b7f875315eap-3, -0x1.289a20dcc860dp-59, 0x1.38e34fce3ed46p-3, 0x1.0fdf589931c3dp-3, 0x1.10b107ddf70a6p-3, 0x1.296f22a12c52ep-3, 0x1.56bd093642e1cp-3, 0x1.9a8a6a923e591p-3},
    {0x1.10f24c4c06255p+0, -0x1.4eb062e5e9788p-56, 0x1.e7f1a83537c77p-3, 0x1.628b2ae20a1cep-58, 0x1.3a7cb951bdb69p-3, 0x1.1203a59b21c9cp-3, 0x1.139daa054b8bap-3, 0x1.2d7bd23e8eeb5p-3, 0x1.5c67df18b787ap-3, 0x1.a2897ab3b59ffp-3},
    {0x1.1110d53eb97a6p+0, -0x1.bfb3c227ef5f5p-54, 0x1.e92cf2fb7306cp-3, -0x1.ea50eefc8f675p-57, 0x1.3c195db0c7ecbp-3, 0x1.142dd60f54276p-3, 0x1.16948147740dfp-3, 0x1.3199aca45e729p-3, 0x1.622f01de7b9cap-3, 0x1.aab68a52c673cp-3},
    {0x1.112f71f30704cp+0, 0x1.9b9529d20dea3p-55, 0x1.ea69dc072e5d6p-3, 0x1.588c4ad20864bp-57, 0x1.3db945cfee12bp-3, 0x1.165dfe8b309eep-3, 0x1.1995b8fa50564p-3, 0x1.35c907acafa48p-3, 0x1.681314909626ep-3, 0x1.b312c58e2e42ap-3},
    {0x1.114e2282ed528p+0, 0x1.2692c5e6a51bcp-54, 0x1.eba866a0a922ep-3, -0x1.57b61e26c07d2p-60, 0x1.3f5c7ab2e24ccp-3, 0x1.189433fba2edap-3, 0x1.1ca17d4cc9e8bp-3, 0x1.3a0a3b20e8047p-3, 0x1.6e14be6161cc8p-3, 0x1.bb9f61145495cp-3},
    {0x1.116ce7089fbe0p+0, -0x1.1e9fea3bacff8p-54, 0x1.ece8961936289p-3, 0x1.d50e4c1804dc2p-58, 0x1.4103057cfcd59p-3, 0x1.1ad08ba6d1c00p-3, 0x1.1fb7fb4bba130p-3, 0x1.3e5da0c6673bbp-3, 0x1.7434aacafc215p-3, 0x1.c45d9a6885240p-3},
    {0x1.118bbf9e87002p+0, 0x1.cfb90b7b5944fp-55, 0x1.ee2a6dcb5ba37p-3, -0x1.7bd45bacd4459p-57, 0x1.42acef71c325bp-3, 0x1.1d131b2ddf91dp-3, 0x1.22d960e6f011ep-3, 0x1.42c3946b8d35fp-3, 0x1.7a7389aeab6bfp-3, 0x1.cd4eb82a90471p-3},
    {0x1.11aaac5f41c4dp+0, -0x1.163185ce10d8ap-56, 0x1.ef6df11af39dbp-3, 0x1.7e91b08c886dcp-59, 0x1.445a41f571c4cp-3, 0x1.1f5bf88eb5bbfp-3, 0x1.2605dcf6583cap-3, 0x1.473c73f51fea8p-3, 0x1.80d20f7543719p-3, 0x1.d6740a60e9082p-3},
    {0x1.11c9ad65a540fp+0, -0x1.6eb744c15d4f3p-54, 0x1.f0b323754cf44p-3, -0x1.c5bca600b7519p-57, 0x1.460b068d88d24p-3, 0x1.21ab3a25d9f19p-3, 0x1.293d9f3f452a4p-3, 0x1.4bc89f6c13dd7p-3, 0x1.8750f530922a4p-3, 0x1.dfceeac558ec3p-3},
    {0x1.11e8c2ccbdcadp+0, 0x1.8c7a7a0a20a70p-54, 0x1.f1fa08514ce15p-3, 0x1.eb694dd6c72aep-58, 0x1.47bf46e15b56fp-3, 0x1.2400f6b04e734p-3, 0x1.2c80d879dbc9dp-3, 0x1.5068790bba7e6p-3, 0x1.8df0f8bddd94fp-3, 0x1.e960bd1462a37p-3},
    {0x1.1207ecafcf74ep+0, -0x1.9e03eb41a4539p-55, 0x1.f342a32f9118ap-3, -0x1.3677c8a805426p-57, 0x1.49770cbaa16e9p-3, 0x1.265d454d7d3d7p-3, 0x1.2fcfba56a3725p-3, 0x1.551c655059a56p-3, 0x1.94b2dce97c3d5p-3, 0x1.f32aef5f6dcbcp-3},
    {0x1.12272b2a56a9dp+0, -0x1.0a8198edf360fp-55, 0x1.f48cf79a92765p-3, -0x1.4aa9f6054a858p-57, 0x1.4b3262060d5b1p-3, 0x1.28c03d812e7bfp-3, 0x1.332a77843af33p-3, 0x1.59e4cb062f8e4p-3, 0x1.9b97699392628p-3, 0x1.fd2efa61d7071p-3},
    {0x1.12467e5808cbdp+0, -0x1.27a929f2797a9p-54, 0x1.f5d90926c8453p-3, -0x1.7b3820158408cp-59, 0x1.4cf150d3e391ep-3, 0x1.2b29f7358a8dep-3, 0x1.369143b533bb3p-3, 0x1.5ec21358e6ce3p-3, 0x1.a29f6bd5fe0eep-3, 0x1.03b730ec8064dp-2},
    {0x1.1265e654d4d55p+0, -0x1.1ed9e06259ef2p-55, 0x1.f726db72cc1e2p-3, -0x1.f909e31d1531cp-62, 0x1.4eb3e35895d4ep-3, 0x1.2d9a8abd27e65p-3, 0x1.3a0453a6142fap-3, 0x1.63b4a9e37de19p-3, 0x1.a9cbb62b7cd77p-3, 0x1.08f55a6fc138bp-2},
    {0x1.1285633ce3fc7p+0, -0x1.c3884e6e2e594p-55, 0x1.f87672277e643p-3, -0x1.43f8dbe4a7c38p-57, 0x1.507a23ed6169dp-3, 0x1.301210d5251a6p-3, 0x1.3d83dd23825bcp-3, 0x1.68bcfcc0a60efp-3, 0x1.b11d209816617p-3, 0x1.0e52c725ca394p-2},
    {0x1.12a4f52c9a587p+0, 0x1.35ed750a132d4p-55, 0x1.f9c7d0f82b608p-3, 0x1.01d84a6d3cff5p-58, 0x1.52441d10f081bp-3, 0x1.3290a2a74f6d8p-3, 0x1.4110171098266p-3, 0x1.6ddb7c9b9d7ecp-3, 0x1.b89488d2d73d0p-3, 0x1.13d04a886cd6ep-2},
    {0x1.12c49c409789dp+0, -0x1.a111eccf624a6p-54, 0x1.fb1afba2b1017p-3, 0x1.b201d4b3696a2p-57, 0x1.5411d967fee3ap-3, 0x1.351659cc5630ep-3, 0x1.44a9396d62469p-3, 0x1.73109cc1888a9p-3, 0x1.c032d270e813ap-3, 0x1.196ebe52d3b09p-2},
    {0x1.12e45895b7644p+0, 0x1.c7ee190ce73d3p-54, 0x1.fc6ff5efa53fdp-3, -0x1.842dc18cc38b7p-57, 0x1.55e363be01eeep-3, 0x1.37a3504e0b4cep-3, 0x1.484f7d5d8b3b3p-3, 0x1.785cd3334e6c1p-3, 0x1.c7f8e7120da37p-3, 0x1.1f2f02b5f741fp-2},
    {0x1.13042a49129bep+0, 0x1.28058cb5fe57ep-54, 0x1.fdc6c3b27d2dbp-3, -0x1.454b5dfdcbd22p-61, 0x1.57b8c705d4076p-3, 0x1.3a37a0a9b14cep-3, 0x1.4c031d2f3392fp-3, 0x1.7dc098b7fd983p-3, 0x1.cfe7b68e9e7a0p-3, 0x1.2511fe8ef5705p-2},
    {0x1.13241177ff73fp+0, -0x1.2d386e8304236p-55, 0x1.ff1f68c9b4b30p-3, -0x1.e730e7b7883f0p-60, 0x1.59920e5a6381ep-3, 0x1.3cd365d2574a9p-3, 0x1.4fc45461f8dd6p-3, 0x1.833c68efbc3d4p-3, 0x1.d8003726fbe5dp-3, 0x1.2b189f9f5edf4p-2},
    {0x1.13440e401270bp+0, 0x1.95e1964966ab9p-61, 0x1.003cf48f7b7d1p-2, -0x1.46a734675f91ep-56, 0x1.5b6f44ff6524cp-3, 0x1.3f76bb334316fp-3, 0x1.53935fae2ca8fp-3, 0x1.88d0c26749812p-3, 0x1.e04365b49c1acp-3, 0x1.3143dac78dc7dp-2},
    {0x1.136420bf1f0bcp+0, -0x1.f6ba2e7722c3fp-54, 0x1.00eb2453a3c89p-2, -0x1.f8bfada78e850p-56, 0x1.5d5076620a528p-3, 0x1.4221bcb26a025p-3, 0x1.57707d0c3cfe7p-3, 0x1.8e7e26ac1449ep-3, 0x1.e8b245dcb4139p-3, 0x1.3794ac431ae02p-2},
    {0x1.13844913386aap+0, 0x1.2fe2d31d8d2e9p-54, 0x1.019a45b196218p-2, 0x1.452efbf178636p-56, 0x1.5f35ae19baf56p-3, 0x1.44d486b2f8a7fp-3, 0x1.5b5bebbc4fd51p-3, 0x1.94451a60ec857p-3, 0x1.f14de244904d7p-3, 0x1.3e0c17e785c4ep-2},
    {0x1.13a4875ab218ap+0, -0x1.566b7d3c5b3c0p-56, 0x1.024a5aaf6bd6ap-2, -0x1.6923c9a400657p-56, 0x1.611ef7e8d3415p-3, 0x1.478f3617ea254p-3, 0x1.5f55ec4e13089p-3, 0x1.9a2625535415bp-3, 0x1.fa174cc7ac148p-3, 0x1.44ab2965273f1p-2},
    {0x1.13c4dbb420c28p+0, -0x1.19fab6430fa16p-57, 0x1.02fb65592a49dp-2, 0x1.edacef57f6d38p-58, 0x1.630c5fbd65656p-3, 0x1.4a51e846af267p-3, 0x1.635ec0a8c2665p-3, 0x1.a021d29174b35p-3, 0x1.0187cf57cbdb0p-2, 0x1.4b72f48a84b82p-2},
    {0x1.13e5463e5af5bp+0, 0x1.cc3cdbbdcc2d1p-55, 0x1.03ad67c0d8fcep-2, 0x1.cadb488cbbc30p-56, 0x1.64fdf1b1ff434p-3, 0x1.4d1cbb29e5368p-3, 0x1.6776ac1365757p-3, 0x1.a638b080c04f1p-3, 0x1.061bfc76df4b3p-2, 0x1.5264958a1d2dep-2},
    {0x1.1405c71879e1ep+0, 0x1.1baaa6987b967p-54, 0x1.046063fe98017p-2, -0x1.9fe7a40d7333dp-56, 0x1.66f3ba0e74469p-3, 0x1.4fefcd341ec47p-3, 0x1.6b9df33d46aacp-3, 0x1.ac6b50f541a9fp-3, 0x1.0ac8c22b8f6a8p-2, 0x1.59813142c906cp-2},
    {0x1.14265e61da1d7p+0, 0x1.9af2d7de70159p-54, 0x1.05145c30b6cedp-2, 0x1.f26bed45bf38fp-56, 0x1.68edc548ab74ep-3, 0x1.52cb3d62bc517p-3, 0x1.6fd4dc46a5c89p-3, 0x1.b2ba4949a315ap-3, 0x1.0f8eb8f1026f2p-2, 0x1.60c9f58ac73f2p-2},
    {0x1.14470c3a1c6cfp+0, -0x1.d3e3441f62ed0p-54, 0x1.05c9527bcb80dp-2, 0x1.d8d8b45043cc0p-56, 0x1.6aec200571d0dp-3, 0x1.55af2b40d7406p-3, 0x1.741baec9a7399p-3, 0x1.b9263277f1845p-3, 0x1.146e7d72ef04ap-2, 0x1.6840197d9390ap-2},
    {0x1.1467d0c1268d2p+0, 0x1.7b15b5cb81a1dp-55, 0x1.067f490aca7fbp-2, 0x1.c03fab5431ef7p-56, 0x1.6ceed719512a8p-3, 0x1.589bb6ea3ec2dp-3, 0x1.7872b3e382459p-3, 0x1.bfafa933224b8p-3, 0x1.1968b0ae9b11bp-2, 0x1.6fe4ddcca267bp-2},
    {0x1.1488ac172400cp+0, -0x1.5e28dded1c45ap-57, 0x1.0736420f1e958p-2, -0x1.3d48ae8820dc7p-56, 0x1.6ef5f7896b79dp-3, 0x1.5b91010e8762ap-3, 0x1.7cda363df00e4p-3, 0x1.c6574e016238bp-3, 0x1.1e7df814fa4eap-2, 0x1.77b98d1320c06p-2},
    {0x1.14a99e5c86e06p+0, -0x1.43618598ab8bbp-55, 0x1.07ee3fc0c171cp-2, -0x1.a043c98d69f01p-59, 0x1.71018e8c5addfp-3, 0x1.5e8f2af42dac8p-3, 0x1.81528218dd554p-3, 0x1.cd1dc55734d79p-3, 0x1.23aefdadf76f2p-2, 0x1.7fbf7c2cd7540p-2},
    {0x1.14caa7b208ae1p+0, -0x1.30685291fc10dp-55, 0x1.08a7445e549ecp-2, 0x1.cce0e34c9531ep-56, 0x1.7311a98b165f9p-3, 0x1.6196567bcc81bp-3, 0x1.85dbe554611b5p-3, 0x1.d403b7b36b0a2p-3, 0x1.28fc703cf3159p-2, 0x1.87f80a9051e67p-2},
    {0x1.14ebc838ab2bep+0, 0x1.1265429a5311ap-56, 0x1.0961522d3aea2p-2, 0x1.efb960ff6d787p-56, 0x1.75265621db93ap-3, 0x1.64a6a623679e8p-3, 0x1.8a76af7afa3d6p-3, 0x1.db09d1bbf8582p-3, 0x1.2e6703668438ap-2, 0x1.9064a2ac6cf23p-2},
    {0x1.150d0011b935bp+0, -0x1.4ce035523ffadp-57, 0x1.0a1c6b79b2438p-2, -0x1.bbe405e8f64b1p-59, 0x1.773fa2211d3dcp-3, 0x1.67c03d09cae44p-3, 0x1.8f2331cc1644cp-3, 0x1.e230c45baea2ep-3, 0x1.33ef6fd786205p-2, 0x1.9906ba496d793p-2},
    {0x1.152e4f5ec79e2p+0, -0x1.5c595986410bfp-56, 0x1.0ad89296ee13cp-2, 0x1.61a97fba2bc18p-56, 0x1.795d9b8e7710fp-3, 0x1.6ae33ef1fefc1p-3, 0x1.93e1bf46e3b52p-3, 0x1.e97944e0e834ap-3, 0x1.3996736d809e7p-2, 0x1.a1dfd2edc857ep-2},
    {0x1.154fb641b60f0p+0, -0x1.30eaee76e8bfep-56, 0x1.0b95c9df320fdp-2, -0x1.f427e00da1823p-57, 0x1.7b8050a5a6afep-3, 0x1.6e0fd046d3ec2p-3, 0x1.98b2acb572365p-3, 0x1.f0e40d1d286ffp-3, 0x1.3f5cd16077ad0p-2, 0x1.aaf17a46c0227p-2},
    {0x1.157134dcafed0p+0, 0x1.a5c447f478ce4p-54, 0x1.0c5413b3ed889p-2, 0x1.8bf43c2939088p-57, 0x1.7da7cfd98a0e3p-3, 0x1.7146161e823c8p-3, 0x1.9d9650b8230cap-3, 0x1.f871db85bbb45p-3, 0x1.4543526e3027bp-2, 0x1.b43d4a9502544p-2},
    {0x1.1592cb522d3f0p+0, 0x1.66ac1c62d2129p-55, 0x1.0d13727dd73c3p-2, -0x1.994055fa6fcf0p-61, 0x1.7fd427d523548p-3, 0x1.7486363e634fcp-3, 0x1.a28d03d16c697p-3, 0x1.0011b9aaafb0cp-2, 0x1.4b4ac506f7e94p-2, 0x1.bdc4eb1d6e6eep-2},
    {0x1.15b479c4f3988p+0, 0x1.f7b0d10d6ce28p-54, 0x1.0dd3e8ad09aa1p-2, -0x1.ba3c9c15475a3p-57, 0x1.8205677ca26aap-3, 0x1.77d0571ec1976p-3, 0x1.a7972071f2339p-3, 0x1.03fcce577d9ccp-2, 0x1.5173fd7c002b2p-2, 0x1.c78a109e33920p-2},
    {0x1.15d6405817083p+0, 0x1.8ee22f712a8a6p-54, 0x1.0e9578b91fed6p-2, -0x1.ce78ee49dddeep-59, 0x1.843b9dee744cdp-3, 0x1.7b249feec150bp-3, 0x1.acb50304f6fe8p-3, 0x1.07fa9260badecp-2, 0x1.57bfd62f59a8dp-2, 0x1.d18e7dc873196p-2},
    {0x1.15f81f2efb09ap+0, 0x1.4c57862f7dd9ap-55, 0x1.0f5825215320cp-2, 0x1.fb25ba7e8c1c8p-57, 0x1.8676da8458509p-3, 0x1.7e833898627f5p-3, 0x1.b1e709fd28011p-3, 0x1.0c0b6ef656c03p-2, 0x1.5e2f2fc5a2abdp-2, 0x1.dbd403be98eb5p-2},
    {0x1.161a166d537afp+0, 0x1.af98fc740efc8p-55, 0x1.101bf06c984e0p-2, 0x1.1e786327ddd6ap-61, 0x1.88b72cd47b802p-3, 0x1.81ec49c49cdc1p-3, 0x1.b72d95e1c6f3dp-3, 0x1.102fcff3d0e63p-2, 0x1.64c2f15977d47p-2, 0x1.e65c82979c595p-2},
    {0x1.163c263725964p+0, 0x1.3fb143490ba49p-54, 0x1.10e0dd29beed0p-2, -0x1.acd0c9f281814p-58, 0x1.8afca4b29a33ap-3, 0x1.855ffcdf9678ap-3, 0x1.bc89095c34dbfp-3, 0x1.146823f3eaafcp-2, 0x1.6b7c08b0b92b5p-2, 0x1.f129e9e75ec84p-2},
    {0x1.165e4eb0c8eeep+0, 0x1.cf7ee0e7b21b8p-54, 0x1.11a6edef8ff53p-2, 0x1.2d9bc7bc2f023p-59, 0x1.8d47523128106p-3, 0x1.88de7c1cf5db9p-3, 0x1.c1f9c945e0e0ep-3, 0x1.18b4dc64fb385p-2, 0x1.725b6a73b5c27p-2, 0x1.fc3e394c5fc66p-2},
    {0x1.16808ffee8728p+0, 0x1.8201dbffdd1f9p-54, 0x1.126e255ced849p-2, 0x1.0b015d109841fp-56, 0x1.8f9745a27e995p-3, 0x1.8c67f27c5061ep-3, 0x1.c7803cb69e68ap-3, 0x1.1d166d9debce3p-2, 0x1.7962126650f76p-2, 0x1.03cdc08180620p-1},
    {0x1.16a2ea46836e5p+0, 0x1.428f4fb4a721bp-57, 0x1.13368618f31fbp-2, -0x1.721c171a855b3p-56, 0x1.91ec8f9a1279ap-3, 0x1.8ffc8bcdb5b5ap-3, 0x1.cd1ccd1365d42p-3, 0x1.218d4ef3e2e74p-2, 0x1.809103a335371p-2, 0x1.09a1f13f4aaaap-1},
    {0x1.16c55dacee983p+0, 0x1.4bc90a63b66c5p-55, 0x1.140012d3168ddp-2, -0x1.e53886031a240p-58, 0x1.944740edafb7cp-3, 0x1.939c74b659344p-3, 0x1.d2cfe61d8353fp-3, 0x1.2619fad0a3db5p-2, 0x1.87e948d928fcbp-2, 0x1.0f9cc8843fda3p-1},
    {0x1.16e7ea57d51c3p+0, 0x1.18d13c2ced347p-55, 0x1.14cace4349557p-2, -0x1.e0e86fa947b19p-56, 0x1.96a76ab6bcfd4p-3, 0x1.9747dab55a239p-3, 0x1.d899f602376c8p-3, 0x1.2abceec9a9eb9p-2, 0x1.8f6bf48a9bab9p-2, 0x1.15bf6932ce195p-1},
    {0x1.170a906d39ae1p+0, -0x1.db65c442fae1cp-54, 0x1.1596bb2a1adb9p-2, 0x1.4ea79372b2c03p-56, 0x1.990d1e5386225p-3, 0x1.9afeec28ab9c6p-3, 0x1.de7b6d6acce44p-3, 0x1.2f76abb8055f6p-2, 0x1.971a214f80d0dp-2, 0x1.1c0affc120b1ep-1},
    {0x1.172d5013779f1p+0, -0x1.f1b2c1a00c839p-54, 0x1.1663dc50db2afp-2, -0x1.6e74eb3dc01e5p-56, 0x1.9b786d688e2dfp-3, 0x1.9ec1d8521d199p-3, 0x1.e474bf8d27f73p-3, 0x1.3447b5d101c57p-2, 0x1.9ef4f21991548p-2, 0x1.2280c2928f08bp-1},
    {0x1.1750297143f86p+0, 0x1.bfbfe32663ef8p-54, 0x1.17323489be652p-2, 0x1.7804471c17a1bp-56, 0x1.9de969e1e8fbep-3, 0x1.a290cf5c84a26p-3, 0x1.ea86623cd2cf6p-3, 0x1.393094bf9caf2p-2, 0x1.a6fd927b0b273p-2, 0x1.2921f254a0ba6p-1},
    {0x1.17731cadae9a0p+0, 0x1.2b7753ee80de7p-56, 0x1.1801c6b000e3ap-2, 0x1.f54b55e49dbe1p-57, 0x1.a06025f49cbb9p-3, 0x1.a66c02610b8e5p-3, 0x1.f0b0cdfc8b68cp-3, 0x1.3e31d3bed4878p-2, 0x1.af3536f0090b7p-2, 0x1.2fefda5fcee79p-1},
    {0x1.179629f0235dbp+0, -0x1.117e9fdd9d256p-54, 0x1.18d295a80c0a9p-2, 0x1.f8247c7f193f5p-57, 0x1.a2dcb4200b7cfp-3, 0x1.aa53a36c9ee98p-3, 0x1.f6f47e10572b6p-3, 0x1.434c01b4d7775p-2, 0x1.b79d1d2a8d388p-2, 0x1.36ebd11c2ca27p-1},
    {0x1.17b951606b3f3p+0, -0x1.cc1051159cd34p-55, 0x1.19a4a45f9bd30p-2, 0x1.0f623f698ffe9p-56, 0x1.a55f272f65013p-3, 0x1.ae47e585848a1p-3, 0x1.fd51f09020b1ap-3, 0x1.487fb14f1a95fp-2, 0x1.c0368c615ac15p-2, 0x1.3e17386a226abp-1},
    {0x1.17dc9326ad88fp+0, -0x1.57856149cb008p-56, 0x1.1a77f5cde50ffp-2, 0x1.ee292435de6f6p-58, 0x1.a7e7923b21072p-3, 0x1.b248fcb115eedp-3, 0x1.01e4d33d722c5p-2, 0x1.4dcd791f62013p-2, 0x1.c902d5a1bae4bp-2, 0x1.45737e0f6ac0ep-1},
    {0x1.17ffef6b71059p+0, -0x1.6d431e0912569p-55, 0x1.1b4c8cf3bc72bp-2, -0x1.75ed2bceea89ep-56, 0x1.aa7608aa824d4p-3, 0x1.b6571df9a20a1p-3, 0x1.052e11e538336p-2, 0x1.5335f3b9c2cb5p-2, 0x1.d20354244cb69p-2, 0x1.4d021c288008ep-1},
    {0x1.182366579d364p+0, 0x1.fe9f7b841863ep-54, 0x1.1c226cdbbe52ep-2, 0x1.7bd06d04ffa53p-56, 0x1.ad0a9e3522843p-3, 0x1.ba727f7477241p-3, 0x1.0884f7c3dedf4p-2, 0x1.58b9bfd3a80eap-2, 0x1.db396da4fee9ap-2, 0x1.54c4999eae473p-1},
    {0x1.1846f8147b8e8p+0, 0x1.b15e36389f468p-58, 0x1.1cf9989a773f3p-2, -0x1.fd0a53c10f621p-56, 0x1.afa566e4876edp-3, 0x1.be9b5848160c2p-3, 0x1.0be9c9eff323dp-2, 0x1.5e598063e4d5ap-2, 0x1.e4a692be54eddp-2, 0x1.5cbc8aa2fdb0fp-1},
    {0x1.186aa4cbb8b45p+0, 0x1.b6f62718b7e96p-55, 0x1.1dd2134e8d5a0p-2, 0x1.c15ab08fa9745p-57, 0x1.b2467715c16f2p-3, 0x1.c2d1e0b28fd85p-3, 0x1.0f5ccf1cdf336p-2, 0x1.6415dcc3dcee4p-2, 0x1.ee4c3f481a113p-2, 0x1.64eb912e2d96bp-1},
    {0x1.188e6ca765c67p+0, -0x1.92060d8a8be35p-55, 0x1.1eabe020ea891p-2, 0x1.fb28e933a2041p-59, 0x1.b4ede37b13c01p-3, 0x1.c71652100f802p-3, 0x1.12de4fa60b87bp-2, 0x1.69ef80d1cf272p-2, 0x1.f82bfab9a6e0cp-2, 0x1.6d535d85f9e48p-1},
    {0x1.18b24fd1f9a73p+0, -0x1.063d2e83f65b3p-55, 0x1.1f870244e77a8p-2, -0x1.63e4d6bfbbe31p-56, 0x1.b79bc11da69fbp-3, 0x1.cb68e6e190a83p-3, 0x1.166e959a571a4p-2, 0x1.6fe71d144be6dp-2, 0x1.0123ac47ef533p-1, 0x1.75f5aec7e8440p-1},
    {0x1.18d64e76524d4p+0, 0x1.133abf986155cp-55, 0x1.20637cf877862p-2, 0x1.8a797a2bfc249p-56, 0x1.ba50255f43aebp-3, 0x1.cfc9dad3c502ep-3, 0x1.1a0decc7e9c7dp-2, 0x1.75fd66dee37f6p-2, 0x1.064ffc5b864c4p-1, 0x1.7ed45379dcebdp-1},
    {0x1.18fa68bfb619cp+0, -0x1.ec2ea724f7728p-56, 0x1.21415384556fbp-2, -0x1.48f7e7a7237a7p-57, 0x1.bd0b25fc1ccb0p-3, 0x1.d4396ac629b34p-3, 0x1.1dbca2c863f9fp-2, 0x1.7c331878181c0p-2, 0x1.0b9bc3fc650d3p-1, 0x1.87f12a20ba48fp-1},
    {0x1.191e9ed9d533ep+0, 0x1.44a4183f8a691p-54, 0x1.2220893c310e7p-2, -0x1.426f9e2370e64p-58, 0x1.bfccd90c9dafep-3, 0x1.d8b7d4d24e2eep-3, 0x1.217b070d6ecefp-2, 0x1.8288f1409fa33p-2, 0x1.1107e0370ca69p-1, 0x1.914e21dd51fd3p-1},
    {0x1.1942f0f0caeabp+0, 0x1.346ce9ef0652fp-55, 0x1.2301217edde13p-2, 0x1.0b240624dd394p-58, 0x1.c295550748a6bp-3, 0x1.dd4558534e270p-3, 0x1.25496aedb0171p-2, 0x1.88ffb5dc026e6p-2, 0x1.169534faf0966p-1, 0x1.9aed3b0ff128cp-1},
    {0x1.19675f311f1c4p+0, 0x1.fda8d6ab82277p-55, 0x1.23e31fb68292fp-2, 0x1.b3cb1c9d65f11p-57, 0x1.c564b0c29e950p-3, 0x1.e1e235ed800e9p-3, 0x1.292821b225a15p-2, 0x1.8f98305aa4417p-2, 0x1.1c44ad57fd422p-1, 0x1.a4d08802d59ecp-1},
    {0x1.198be9c7c7a34p+0, 0x1.3d6fcea32b60fp-54, 0x1.24c68758c976bp-2, -0x1.ee6840292b96ep-57, 0x1.c83b037712b9fp-3, 0x1.e68eaf9659e2bp-3, 0x1.2d1780a3eb719p-2, 0x1.96533065457efp-2, 0x1.22173bbe7f9a0p-1, 0x1.aefa2d9bdd811p-1},
    {0x1.19b090e229ca7p+0, 0x1.ea52465c88d5dp-54, 0x1.25ab5be711ffep-2, 0x1.8af710912ec31p-57, 0x1.cb1864c10a6b5p-3, 0x1.eb4b089c8de7ap-3, 0x1.3117df1a709edp-2, 0x1.9d318b6a0b2cbp-2, 0x1.280dda4187c53p-1, 0x1.b96c6415c6d00p-1},
    {0x1.19d554ae1bc68p+0, -0x1.636b8affd609bp-56, 0x1.2691a0eea33e4p-2, -0x1.a3c61c87d8197p-57, 0x1.cdfceca2e92a3p-3, 0x1.f01785b0611ccp-3, 0x1.3529968a1ebecp-2, 0x1.a4341ccb1cfaap-2, 0x1.2e298adbe1ec0p-1, 0x1.c42977c158c51p-1},
    {0x1.19fa3559e6360p+0, 0x1.63dee73cd7f1fp-54, 0x1.27795a08df623p-2, 0x1.c080da55ccd9dp-56, 0x1.d0e8b38729648p-3, 0x1.f4f46cec3d3adp-3, 0x1.394d029377e6fp-2, 0x1.ab5bc60ee926dp-2, 0x1.346b57b7c1752p-1, 0x1.cf33c9ced5531p-1},
    {0x1.1a1f331445a87p+0, -0x1.0042a3d2c0e4dp-54, 0x1.28628adb78518p-2, 0x1.6a037949b5a0ep-56, 0x1.d3dbd24282400p-3, 0x1.f9e205dd801d8p-3, 0x1.3d828112af799p-2, 0x1.b2a96f121ec3ap-2, 0x1.3ad453793c5f5p-1, 0x1.da8dd12015e8ep-1},
    {0x1.1a444e0c6c2b1p+0, 0x1.c32bf8e2ffe85p-55, 0x1.294d3718a551bp-2, -0x1.a47fd28911a4bp-56, 0x1.d6d662161acbap-3, 0x1.fee0998d8a8dap-3, 0x1.41ca722fc218cp-2, 0x1.ba1e063b6f9e3p-2, 0x1.4165998bb5c29p-1, 0x1.e63a1b23bb9abp-1},
    {0x1.1a69867202dd7p+0, 0x1.5462b0470e88ap-54, 0x1.2a39627f59cf9p-2, -0x1.216af89e7bbc8p-57, 0x1.d9d87cb1caf79p-3, 0x1.01f8394588385p-2, 0x1.4625386f114b6p-2, 0x1.c1ba80b12bc04p-2, 0x1.48204e7257fc7p-1, 0x1.f23b4cb9e01f7p-1},
    {0x1.1a8edc752b8c2p+0, 0x1.5818fef7c1f79p-55, 0x1.2b2710db7d4b3p-2, -0x1.cd857e4a8941dp-56, 0x1.dce23c366ab83p-3, 0x1.0488ee79d63b0p-2, 0x1.4a9338c28789dp-2, 0x1.c97fda90c9518p-2, 0x1.4f05a01bc0900p-1, 0x1.fe942322baa75p-1},
    {0x1.1ab450468252dp+0, 0x1.6f22162d0f8abp-54, 0x1.2c164606246e5p-2, -0x1.6a869c59a757bp-57, 0x1.dff3bb382fba5p-3, 0x1.0722933edcb70p-2, 0x1.4f14da9b499a5p-2, 0x1.d16f17286c6b3p-2, 0x1.5616c63901624p-1, 0x1.05a3ba7bd8b98p+0},
    {0x1.1ad9e2171f45bp+0, 0x1.fc6ed72123c24p-54, 0x1.2d0705e5cb561p-2, 0x1.ddde4bac9e19bp-64, 0x1.e30d14c11a138p-3, 0x1.09c54f4139c42p-2, 0x1.53aa87fbfa560p-2, 0x1.d9894132834eap-2, 0x1.5d5502981cabep-1, 0x1.0c2c1997aba6ap+0},
    {0x1.1aff921898220p+0, 0x1.5f56fd3c2f0eep-54, 0x1.2df9546e91166p-2, -0x1.87922237cafc5p-57, 0x1.e62e6453705acp-3, 0x1.0c714b0431e83p-2, 0x1.5854ad8b9623fp-2, 0x1.e1cf6b138c52dp-2, 0x1.64c1a18222c18p-1, 0x1.12e4b5166d4a6p+0},
    {0x1.1b25607d02063p+0, 0x1.43837e27c255ep-54, 0x1.2eed35a2747f9p-2, -0x1.f52a91268a835p-56, 0x1.e957c5ec4b9ccp-3, 0x1.0f26afe70c279p-2, 0x1.5d13baa8ebaebp-2, 0x1.ea42af1a1bcd8p-2, 0x1.6c5dfa1d1ab48p-1, 0x1.19cf216db93b9p+0},
    {0x1.1b4b4d76f331dp+0, -0x1.90598aff49627p-55, 0x1.2fe2ad91922dfp-2, -0x1.963098109c454p-56, 0x1.ec895606339e4p-3, 0x1.11e5a82a95aa5p-2, 0x1.61e8217eb7900p-2, 0x1.f2e42fc13939fp-2, 0x1.742b6ed1e0c6fp-1, 0x1.20ed01eb2f234p+0},
    {0x1.1b71593984cd1p+0, -0x1.38ead7f8cd685p-56, 0x1.30d9c05a63ebcp-2, 0x1.92d5bfb259d5cp-56, 0x1.efc3319bcbe74p-3, 0x1.14ae5ef6ce3fbp-2, 0x1.66d2571868ec4p-2, 0x1.fbb517f52be4ap-2, 0x1.7c2b6db627bf4p-1, 0x1.2840094f094a8p+0},
    {0x1.1b9783f854b8ap+0, 0x1.85b124573ba4cp-54, 0x1.31d2722a016e1p-2, -0x1.5fccfd03bbe14p-56, 0x1.f305762a92123p-3, 0x1.17810060bf193p-2, 0x1.6bd2d3779532ep-2, 0x1.025b4dad683d7p-1, 0x1.845f70facc591p-1, 0x1.2fc9fa6d9bf14p+0},
    {0x1.1bbdcde787658p+0, 0x1.9a69c188a457ep-55, 0x1.32ccc73c6274ap-2, -0x1.ee790549b6b31p-56, 0x1.f65041b5ade07p-3, 0x1.1a5db9707d21ep-2, 0x1.70ea11aa217bbp-2, 0x1.06f4fb4cc8ff5p-1, 0x1.8cc8ff5eac5bap-1, 0x1.378ca8d813a71p+0},
    {0x1.1be4373bc9b51p+0, 0x1.f160d16383dc3p-56, 0x1.33c8c3dca2573p-2, -0x1.c30aedf422bc7p-57, 0x1.f9a3b2c8d3995p-3, 0x1.1d44b82758636p-2, 0x1.76188fe1283b3p-2, 0x1.0ba837d410e63p-1, 0x1.9569aca635499p-1, 0x1.3f89f98ccd68fp+0},
    {0x1.1c0ac02a52e20p+0, -0x1.d0f2c07ecf200p-54, 0x1.34c66c6545082p-2, 0x1.529bc28230105p-57, 0x1.fcffe87b393c4p-3, 0x1.20362b8639f86p-2, 0x1.7b5ecf88a24fbp-2, 0x1.1075ab0e05d37p-1, 0x1.9e431a17e12a6p-1, 0x1.47c3e3afa81bap+0},
    {0x1.1c3168e8e6719p+0, 0x1.021275a2c7a86p-60, 0x1.35c5c5407d96ap-2, 0x1.18abd8338ade5p-56, 0x1.003281394f8aap-2, 0x1.23324394321b0p-2, 0x1.80bd555fdab38p-2, 0x1.155e01be22018p-1, 0x1.a756f6fdda9cfp-1, 0x1.503c714ab40c9p+0},
    {0x1.1c5831add62e4p+0, 0x1.4edf1f2625855p-55, 0x1.36c6d2e8763a2p-2, -0x1.950b4344c181ap-56, 0x1.01e9907336227p-2, 0x1.2639316537eaep-2, 0x1.8634a992b46bfp-2, 0x1.1a61edcb681a8p-1, 0x1.b0a7012d04346p-1, 0x1.58f5c017aa884p+0},
    {0x1.1c7f1ab0042b0p+0, 0x1.ffb73f9ac5ecbp-54, 0x1.37c999e799f10p-2, -0x1.853073984fc08p-56, 0x1.03a532516fea7p-2, 0x1.294b27211c98cp-2, 0x1.8bc557d3ca9f8p-2, 0x1.1f82266cd4c67p-1, 0x1.ba350591a21c4p-1, 0x1.61f202529d438p+0},
    {0x1.1ca62426e4d03p+0, -0x1.7da11aa55307fp-55, 0x1.38ce1ed8dfbd7p-2, -0x1.4ced9b9876d0ep-56, 0x1.056577862b7a9p-2, 0x1.2c68580ab3b27p-2, 0x1.916fef7773119p-2, 0x1.24bf68577efa0p-1, 0x1.c402e0c1e8239p-1, 0x1.6b337f96535b5p+0},
    {0x1.1ccd4e4a80f1ap+0, -0x1.fa453beb5e3cep-56, 0x1.39d46668178a7p-2, -0x1.a2f641a876b09p-56, 0x1.072a711154821p-2, 0x1.2f90f887325dcp-2, 0x1.9735038fab99bp-2, 0x1.2a1a75ee791abp-1, 0x1.ce127f96b19bep-1, 0x1.74bc95c2d00d9p+0},
    {0x1.1cf4995377eefp+0, -0x1.c50f39b835869p-54, 0x1.3adc755238c49p-2, -0x1.63bda72bab929p-57, 0x1.08f430424d044p-2, 0x1.32c53e25c760ap-2, 0x1.9d152b08fb8a4p-2, 0x1.2f94177485e21p-1, 0x1.d865dfcaabf78p-1, 0x1.7e8fb9ee86097p+0},
    {0x1.1d1c057b01dd3p+0, -0x1.d3cb2ad1a6153p-56, 0x1.3be65065b2b1dp-2, -0x1.f87c7a4707468p-56, 0x1.0ac2c6b9b225fp-2, 0x1.36055fa76de7cp-2, 0x1.a31100c85259bp-2, 0x1.352d1b3fb4c9dp-1, 0x1.e2ff10a040bccp-1, 0x1.88af7962c15a9p+0},
    {0x1.1d4392faf1bb4p+0, -0x1.af168a3ff5b67p-54, 0x1.3cf1fc82be93ep-2, 0x1.89398bc7cc6c1p-58, 0x1.0c96466b2ce3dp-2, 0x1.39519506fd0fcp-2, 0x1.a92923c9ed47ap-2, 0x1.3ae655eefab6fp-1, 0x1.ede0338e8f467p-1, 0x1.931e7aa3d97ecp+0},
    {0x1.1d6b420db7b00p+0, -0x1.4ca6faec105b9p-54, 0x1.3dff7e9bb3a1cp-2, 0x1.592484d3a854ep-57, 0x1.0e6ec19f4f0f3p-2, 0x1.3caa178176494p-2, 0x1.af5e37414e213p-2, 0x1.40c0a2a1dc908p-1, 0x1.f90b7cf5cadf3p-1, 0x1.9ddf7e85c536bp+0},
    {0x1.1d9312ee6353ap+0, -0x1.45e396a11348cp-59, 0x1.3f0edbb55ce41p-2, -0x1.51ffd132dc91cp-56, 0x1.104c4af57cf0bp-2, 0x1.400f219e94c43p-2, 0x1.b5b0e2ba4db5cp-2, 0x1.46bce33242732p-1, 0x1.02419a6dab0afp+0, 0x1.a8f5614db21c7p+0},
    {0x1.1dbb05d8a6038p+0, 0x1.d38de0ea83c36p-55, 0x1.402018e75101cp-2, 0x1.ba6caff7d17e0p-58, 0x1.122ef565e3f48p-2, 0x1.4380ef39a024ep-2, 0x1.bc21d23b5502bp-2, 0x1.4cdc00708b44bp-1, 0x1.0824dbd6fc5b7p+0, 0x1.b4631be14b02fp+0},
    {0x1.1de31b08d5414p+0, -0x1.4ddd9d75d83ebp-54, 0x1.41333b5c4c0a6p-2, 0x1.d61ff18294f18p-56, 0x1.1416d4437ec66p-2, 0x1.46ffbd8a84dbfp-2, 0x1.c2b1b668c895bp-2, 0x1.531eea61f9886p-1, 0x1.0e30bb894951dp+0, 0x1.c02bc50461a89p+0},
    {0x1.1e0b52bbed1cfp+0, 0x1.f9e4d88e48bbfp-54, 0x1.424848528b4b0p-2, 0x1.622acb311f7ebp-58, 0x1.1603fb3e2747fp-2, 0x1.4a8bcb2f3490ap-2, 0x1.c96144a9b2240p-2, 0x1.598698819384fp-1, 0x1.14667d5cd96b0p+0, 0x1.cc5292a5ba5a6p+0},
    {0x1.1e33ad2f92ab9p+0, -0x1.a3efc37b0d554p-55, 0x1.435f451c2b3c4p-2, -0x1.13ffaa835aee5p-56, 0x1.17f67e64b6cf6p-2, 0x1.4e2558355127bp-2, 0x1.d031374db4dbbp-2, 0x1.60140a03920a0p-1, 0x1.1ac7709f3f9b2p+0, 0x1.d8dadb3bc2d83p+0},
    {0x1.1e5c2aa216885p+0, -0x1.432ea5ccd3a10p-54, 0x1.4478371f87982p-2, -0x1.80684b2f0761fp-56, 0x1.19ee722735200p-2, 0x1.51cca6242507ap-2, 0x1.d7224db4597e8p-2, 0x1.66c8461b7a713p-1, 0x1.2154f087afca3p+0, 0x1.e5c817320921ep+0},
    {0x1.1e84cb5277631p+0, -0x1.2d51dd8ad6ab5p-54, 0x1.459323d79da63p-2, 0x1.1540b29d6ced0p-59, 0x1.1bebeb5916936p-2, 0x1.5581f806eb58cp-2, 0x1.de354c75bfe8fp-2, 0x1.6da45c4501d79p-1, 0x1.281064b072083p+0, 0x1.f31de26852db2p+0},
    {0x1.1ead8f80649aap+0, 0x1.0c661fc09a9d4p-55, 0x1.46b010d470cddp-2, 0x1.6bd75c9564e36p-61, 0x1.1deeff3389ebdp-2, 0x1.594592776b198p-2, 0x1.e56afd8cc441ep-2, 0x1.74a9648fd8fcap-1, 0x1.2efb4195b2c59p+0, 0x1.006ffee2215cdp+1},
    {0x1.1ed6776c40e41p+0, -0x1.1dd89f4787e4cp-54, 0x1.47cf03bb717e1p-2, -0x1.10781b531f6d2p-58, 0x1.1ff7c357d6502p-2, 0x1.5d17bba8e7fd0p-2, 0x1.ecc43082a6af2p-2, 0x1.7bd87fee81bc9p-1, 0x1.36170919f2b58p+0, 0x1.0789286b437cap+1},
    {0x1.1eff835724feap+0, -0x1.422f1344b06b2p-54, 0x1.48f00247e67c1p-2, 0x1.b21deee290f94p-56, 0x1.22064dd1c9f29p-2, 0x1.60f8bb736c288p-2, 0x1.f441ba9c45159p-2, 0x1.8332d88850b2ep-1, 0x1.3d654b105c854p+0, 0x1.0edc75ca4d1b8p+1},
    {0x1.1f28b382e2758p+0, -0x1.26ecab66523c7p-54, 0x1.4a13124b58a8bp-2, -0x1.9d1d671dfeeadp-56, 0x1.241ab51a39eb5p-2, 0x1.64e8db5f6e038p-2, 0x1.fbe47708f71a5p-2, 0x1.8ab9a20ebf44ep-1, 0x1.44e7a5cd4a4f5p+0, 0x1.166c041417a92p+1},
    {0x1.1f520832066edp+0, 0x1.dc954e50c6928p-57, 0x1.4b3839ae014e5p-2, 0x1.92475bb0e6cbfp-57, 0x1.2635101993d26p-2, 0x1.68e866b1d570ep-2, 0x1.01d6a3898eab6p-1, 0x1.926e1a1634192p-1, 0x1.4c9fc6bd48a48p+0, 0x1.1e3a066ab897ep+1},
    {0x1.1f7b81a7dc88dp+0, -0x1.37e7fb2307c70p-55, 0x1.4c5f7e6f3b0a5p-2, 0x1.34bd1c2f35fedp-57, 0x1.2855762a81ab8p-2, 0x1.6cf7aa7863e7ap-2, 0x1.05ce89293ab87p-1, 0x1.9a51887269e1ap-1, 0x1.548f6b02e9303p+0, 0x1.2648c6fca8371p+1},
    {0x1.1fa5202871c51p+0, -0x1.30b35112e94b3p-55, 0x1.4d88e6a5f562dp-2, 0x1.466740c3ce228p-56, 0x1.2a7bff1ca0ba6p-2, 0x1.7116f59683088p-2, 0x1.09da637022cc6p-1, 0x1.a2653f969e56ap-1, 0x1.5cb8601bbb696p+0, 0x1.2e9aa81095b60p+1},
    {0x1.1fcee3f897829p+0, 0x1.708c43cbee122p-55, 0x1.4eb478812b1dcp-2, -0x1.4e9485a7494d5p-57, 0x1.2ca8c3374bdbfp-2, 0x1.754698d27d719p-2, 0x1.0dfaacc6b9603p-1, 0x1.aaaa9cf9b5557p-1, 0x1.651c848cc66ebp+0, 0x1.3732251e9838cp+1},
    {0x1.1ff8cd5de686bp+0, 0x1.e51aa3f921e49p-54, 0x1.4fe23a485b6bcp-2, 0x1.a9f0aa173e948p-56, 0x1.2edbdb3c7a073p-2, 0x1.7986e6e325ba4p-2, 0x1.122fe30d4ae26p-1, 0x1.b323097e7e475p-1, 0x1.6dbdc896e41e7p+0, 0x1.4011d3f7773d8p+1},
    {0x1.2022dc9ec2157p+0, 0x1.49daa8ccd3e8fp-54, 0x1.5112325c05fc8p-2, 0x1.20b731cc01c33p-56, 0x1.3115606bb19d6p-2, 0x1.7dd8347defa9cp-2, 0x1.167a87b912565p-1, 0x1.bbcff9e04c455p-1, 0x1.769e2ef362b96p+0, 0x1.493c65facf925p+1},
    {0x1.204d12025b196p+0, -0x1.70b098f4611bcp-55, 0x1.524467362a106p-2, 0x1.30251324a41ecp-57, 0x1.33556c8511389p-2, 0x1.823ad8657fe6ep-2, 0x1.1adb1ff2630c0p-1, 0x1.c4b2ef2413dd1p-1, 0x1.7fbfcd9957edbp+0, 0x1.52b4a95ce5c95p+1},
    {0x1.20776dd0b35bap+0, 0x1.4e83fb996da74p-54, 0x1.5378df6ac89e8p-2, -0x1.0f46e05e6462ep-56, 0x1.359c19cc6ead4p-2, 0x1.86af2b78b68b3p-2, 0x1.1f5234b3f300bp-1, 0x1.cdcd770e43ee5p-1, 0x1.8924ce8c1606cp+0, 0x1.5c7d8a7d038d7p+1},
    {0x1.20a1f052a0ccbp+0, -0x1.501ad88b32698p-54, 0x1.54afa1a869a4ep-2, -0x1.2d4078c7c5e3ap-57, 0x1.37e9830c8cfabp-2, 0x1.8b3588c239364p-2, 0x1.23e052eb5201ep-1, 0x1.d7212c9d91cf5p-1, 0x1.92cf70b33a3ccp+0, 0x1.669a154d4a75ep+1},
    {0x1.20cc99d1d0dd5p+0, 0x1.d4d33a8df5ed1p-55, 0x1.55e8b4b8a4ba8p-2, 0x1.5bbed15f1ad4bp-59, 0x1.3a3dc39a69ed6p-2, 0x1.8fce4d88816b1p-2, 0x1.28860b9a9a3bep-1, 0x1.e0afb88af3c3ap-1, 0x1.9cc208bcd1b70p+0, 0x1.710d76ccf50e9p+1},
    {0x1.20f76a98cbe9bp+0, 0x1.dc48e4104fd75p-54, 0x1.57241f80acfb1p-2, 0x1.2efdb07f38ca8p-57, 0x1.3c98f758a43cdp-2, 0x1.9479d95e7438fp-2, 0x1.2d43f3fb6774cp-1, 0x1.ea7ad1cf07d7bp-1, 0x1.a6ff020a19d88p+0, 0x1.7bdafe960dcf2p+1},
    {0x1.212262f2f8b58p+0, -0x1.e408938fa2180p-55, 0x1.5861e901e0657p-2, 0x1.6769dcafa64d5p-58, 0x1.3efb3abafaf7ap-2, 0x1.99388e3488655p-2, 0x1.321aa5a322d38p-1, 0x1.f4843e2d28641p-1, 0x1.b188dfa767d8bp+0, 0x1.8706207fb3b47p+1},
    {0x1.214d832c9ffa6p+0, -0x1.eef4a7e9fee6ep-54, 0x1.59a2185a5ac69p-2, 0x1.c37ec8831c37bp-56, 0x1.4164aac9e716bp-2, 0x1.9e0ad06a80869p-2, 0x1.370abea8b1bb0p-1, 0x1.fecdd2c472dc1p-1, 0x1.bc623d4fcb8c4p+0, 0x1.9292765615394p+1},
    {0x1.2178cb92f0093p+0, -0x1.3fc6a06523caep-54, 0x1.5ae4b4c58c4b8p-2, 0x1.5d94d895d3b26p-56, 0x1.43d56526501a2p-2, 0x1.a2f106e1beb8dp-2, 0x1.3c14e1cb96ef2p-1, 0x1.04acba53848d3p+0, 0x1.c78dd07d099f2p+0, 0x1.9e83c1a95c909p+1},
    {0x1.21a43c74007e2p+0, 0x1.0683f7c5c896dp-54, 0x1.5c29c59cd3d5cp-2, -0x1.b4a7435b3916fp-56, 0x1.464d880d5c9a9p-2, 0x1.a7eb9b1037d6ep-2, 0x1.4139b69c95f57p-1, 0x1.0a148cbbec915p+0, 0x1.d30e6984925ddp+0, 0x1.aaddedb4db5b6p+1},
    {0x1.21cfd61ed6087p+0, 0x1.64687d20c7c4fp-55, 0x1.5d7152581d2e9p-2, -0x1.1f358ec764485p-56, 0x1.48cd325c5fc32p-2, 0x1.acfaf9140c60cp-2, 0x1.4679e9a7e9643p-1, 0x1.0f9f64079da50p+0, 0x1.dee6f4c223989p+0, 0x1.b7a5115fd8b5ap+1},
    {0x1.21fb98e366460p+0, -0x1.3f92e84871f43p-54, 0x1.5ebb628e8336fp-2, -0x1.07ef7e7484bffp-56, 0x1.4b548394e4b06p-2, 0x1.b21f8fc7cd7e1p-2, 0x1.4bd62ca11d9f5p-1, 0x1.154e4c935d762p+0, 0x1.eb1a7bd0ce2b8p+0, 0x1.c4dd71597a74dp+1},
    {0x1.222785129bb39p+0, 0x1.f391150cc14a5p-56, 0x1.6007fdf6f631ep-2, -0x1.e3cb4b652ee3ep-56, 0x1.4de39be0d8bc9p-2, 0x1.b759d0d774d33p-2, 0x1.514f3690a25d2p-1, 0x1.1b225c0631247p+0, 0x1.f7ac26d322543p+0, 0x1.d28b825159eb6p+1},
    {0x1.22539afe59b24p+0, 0x1.c8dca374cf91ap-54, 0x1.61572c68e6491p-2, -0x1.4eebb75ee5598p-56, 0x1.507a9c16d5c9ep-2, 0x1.bcaa30d616295p-2, 0x1.56e5c403262c6p-1, 0x1.211cb1aef3692p+0, 0x1.024f9ee5a8a45p+1, 0x1.e0b3eb4e6d923p+1},
    {0x1.227fdaf980a24p+0, 0x1.b8e2aa5c498c1p-55, 0x1.62a8f5dcf26c6p-2, 0x1.e44ab712bca6bp-57, 0x1.5319a5be8da75p-2, 0x1.c2112754523a7p-2, 0x1.5c9a973ad0283p-1, 0x1.273e76e60c1dap+0, 0x1.08fb95020f3fbp+1, 0x1.ef5b88260bb2fp+1},
    {0x1.22ac4557f213dp+0, -0x1.21e398283e474p-54, 0x1.63fd626d9badcp-2, 0x1.119eceb592ac0p-56, 0x1.55c0db1557b6fp-2, 0x1.c78f2ef79243bp-2, 0x1.626e78626cfffp-1, 0x1.2d88df737ce5fp+0, 0x1.0fdbbbc5c3ed7p+1, 0x1.fe876c14e6bfcp+1},
    {0x1.22d8da6e950efp+0, 0x1.be79aaaec429dp-54, 0x1.65547a57fd3c3p-2, -0x1.e2c66a48cfdc1p-57, 0x1.58705f12e2095p-2, 0x1.cd24c59214571p-2, 0x1.686235c2a5849p-1, 0x1.33fd29f9798fcp+0, 0x1.16f1eb600cba8p+1, 0x1.071e723e013fdp+2},
    {0x1.23059a935a72bp+0, 0x1.c3eb9a8c2f05ep-55, 0x1.66ae45fc89223p-2, 0x1.238c127cf3cb7p-56, 0x1.5b28556e072d5p-2, 0x1.d2d26c3bd0c0ep-2, 0x1.6e76a3f956041p-1, 0x1.3a9ca063c5a8dp+0, 0x1.1e400ef8f81b1p+1, 0x1.0f40bde1e0e7cp+2},
    {0x1.2332861d416bbp+0, -0x1.7077b49dfd7e1p-55, 0x1.680acddfc9ed4p-2, -0x1.ced5f20cc52b7p-57, 0x1.5de8e2a1c9ffep-2, 0x1.d898a76c41353p-2, 0x1.74ac9e331ee3cp-1, 0x1.4168985c13f1bp+0, 0x1.25c8258c3edbfp+1, 0x1.17ad7e33a7c52p+2},
    {0x1.235f9d645c03cp+0, -0x1.e4fe1fbb543b2p-55, 0x1.696a1aab2963fp-2, 0x1.73b7b0041e2a2p-56, 0x1.60b22bf278d5ep-2, 0x1.de77ff1512dc6p-2, 0x1.7b0506674820dp-1, 0x1.486273c3a79e4p+0, 0x1.2d8c42cf1822fp+1, 0x1.2067ba156531dp+2},
    {0x1.238ce0c1d3ca8p+0, -0x1.2c859570654d4p-55, 0x1.6acc352dbc746p-2, -0x1.a286da9d6c956p-58, 0x1.63845772f966bp-2, 0x1.e470febdccc04p-2, 0x1.8180c59612a78p-1, 0x1.4f8ba1327adc3p+0, 0x1.358e902199997p+1, 0x1.29729bbf61ab1p+2},
    {0x1.23ba508fee97cp+0, -0x1.0477407c9bf72p-55, 0x1.6c31265d1482ap-2, -0x1.e0c8d71eca190p-58, 0x1.665f8c0a3eee9p-2, 0x1.ea8435a074893p-2, 0x1.8820cc0993cb9p-1, 0x1.56e59c7c31cb0p+0, 0x1.3dd14d8c4719bp+1, 0x1.32d17289e46c4p+2},
    {0x1.23e7ed2a13686p+0, 0x1.b0ae86dc4809ep-54, 0x1.6d98f7561643cp-2, 0x1.7177ae8500c38p-56, 0x1.6943f178ec0c8p-2, 0x1.f0b236c73beebp-2, 0x1.8ee61199389a4p-1, 0x1.5e71ef3b2505bp+0, 0x1.4656d2ca7f15ep+1, 0x1.3c87b4d07352ep+2},
    {0x1.2415b6eccf56ap+0, 0x1.477f0d97ec636p-55, 0x1.6f03b15dd650fp-2, 0x1.45212971c1462p-58, 0x1.6c31b05f21f1fp-2, 0x1.f6fb992b41b8bp-2, 0x1.95d195f010407p-1, 0x1.66323161d30c2p+0, 0x1.4f2190627b6bbp+1, 0x1.469901f019564p+2},
    {0x1.2443ae35daadfp+0, 0x1.d54d4fe573d46p-57, 0x1.70715de27ba0fp-2, 0x1.e95c701e790b8p-58, 0x1.6f28f2427e8a2p-2, 0x1.fd60f7d471aeep-2, 0x1.9ce460d5fe561p-1, 0x1.6e2809d30c471p+0, 0x1.583410cba98aap+1, 0x1.5109246259fbep+2},
    {0x1.2471d3641e1bfp+0, -0x1.55efb3ff8725bp-54, 0x1.71e2067c28185p-2, 0x1.478fe1d19a8edp-58, 0x1.7229e1944b4f2p-2, 0x1.01f178fd47ad5p-1, 0x1.a41f827bf7901p-1, 0x1.76552f01321a9p+0, 0x1.6190f9a428bfcp+1, 0x1.5bdc13f6942c7p+2},
    {0x1.24a026d7b7fe8p+0, -0x1.f7b1f4551ab7fp-55, 0x1.7355b4ede7614p-2, -0x1.48d7e5173a06dp-58, 0x1.7534a9b7de977p-2, 0x1.05411593bc061p-1, 0x1.ab8413cb6d1e0p-1, 0x1.7ebb6794e6756p+0, 0x1.6b3b0cf64a317p+1, 0x1.6715f82bb4c7ep+2},
    {0x1.24cea8f201d06p+0, 0x1.3c5a779a0900dp-56, 0x1.74cc7326a43edp-2, -0x1.006295d369d6ap-56, 0x1.7849770931381p-2, 0x1.089fa5ad54950p-1, 0x1.b31336b90cdc6p-1, 0x1.875c8b1b8e9c6p+0, 0x1.75352a8efba90p+1, 0x1.72bb2aac39793p+2},
    {0x1.24fd5a1595b4bp+0, 0x1.d382f3b100f17p-54, 0x1.76464b422490cp-2, 0x1.1754874bdb272p-56, 0x1.7b6876e3aa6b9p-2, 0x1.0c0d7f970c36ep-1, 0x1.bace169afe7bfp-1, 0x1.903a82be118fdp+0, 0x1.7f82516614c17p+1, 0x1.7ed039eea6bcap+2},
    {0x1.252c3aa654228p+0, -0x1.f87732334dcd8p-55, 0x1.77c3478a0c3f6p-2, 0x1.066145995f86fp-56, 0x1.7e91d7a924040p-2, 0x1.0f8afbfe362a5p-1, 0x1.c2b5e882c7dbep-1, 0x1.99574a0040669p+0, 0x1.8a25a1198d87ep+1, 0x1.8b59ebfcb9006p+2},
    {0x1.255b4b0969b0ep+0, -0x1.c26969b5abf71p-55, 0x1.79437276e7484p-2, 0x1.c540112684761p-56, 0x1.81c5c8c929031p-2, 0x1.1318760451dd3p-1, 0x1.cacbeb9b05076p-1, 0x1.a2b4ef895d547p+0, 0x1.95225b7cb61a0p+1, 0x1.985d4163c06aap+2},
    {0x1.258a8ba555054p+0, -0x1.7b1bc0f5156dbp-54, 0x1.7ac6d6b13b281p-2, -0x1.0d3bb34dd60bep-56, 0x1.85047ac870ca6p-2, 0x1.16b64b539e243p-1, 0x1.d311698922a3bp-1, 0x1.ac5595f63cd30p+0, 0x1.a07be63c986fdp+1, 0x1.a5df7850c15ddp+2},
    {0x1.25b9fce1ece3dp+0, 0x1.996878fca6b05p-54, 0x1.7c4d7f129fde6p-2, 0x1.9a3ad65b91787p-56, 0x1.884e1f48992f1p-2, 0x1.1a64dc347412cp-1, 0x1.db87b6d34c12ep-1, 0x1.b63b74b583939p+0, 0x1.ac35cc9ac051dp+1, 0x1.b3e60fdb21817p+2},
    {0x1.25e99f2866642p+0, -0x1.f8e45342d0facp-55, 0x1.7dd776a6e0ccbp-2, 0x1.abe8338ba7f92p-56, 0x1.8ba2e91021d40p-2, 0x1.1e248ba3720dap-1, 0x1.e430334ac133fp-1, 0x1.c068d8ee8b835p+0, 0x1.b853c13fb99d4p+1, 0x1.c276cb80da26dp+2},
    {0x1.261972e35b498p+0, 0x1.2ad17a1ce0461p-54, 0x1.7f64c8ad25b1ap-2, 0x1.06525bd33143dp-56, 0x1.8f030c12ab48bp-2, 0x1.21f5bf68801e8p-1, 0x1.ed0c4a7aca6bfp-1, 0x1.cae02673824dcp+0, 0x1.c4d9a026aa7c5p+1, 0x1.d197b6d75d972p+2},
    {0x1.2649787ed0822p+0, 0x1.d36121cc6782bp-55, 0x1.80f580992406dp-2, -0x1.9e2dc4902c9eep-60, 0x1.926ebd797c86ep-2, 0x1.25d8e02eb6fd2p-1, 0x1.f61d741c8498fp-1, 0x1.d5a3d8bf5c6bdp+0, 0x1.d1cb70a3863b3p+1, 0x1.e14f2974957f4p+2},
    {0x1.2679b0683ccbep+0, 0x1.a46b29b9627d6p-54, 0x1.8289aa1459085p-2, 0x1.447be55f24e3cp-57, 0x1.95e633ac5185dp-2, 0x1.29ce599d33bafp-1, 0x1.ff65348fc1ac5p-1, 0x1.e0b6840041071p+0, 0x1.df2d67856e004p+1, 0x1.f1a3cb139d997p+2},
    {0x1.26aa1b0e8f81ap+0, 0x1.3a4d8d1e5f742p-54, 0x1.842150ff4cb09p-2, -0x1.e44a9b9a4d219p-56, 0x1.9969a65a75b7fp-2, 0x1.2dd69a70e2796p-1, 0x1.04728eac9efb1p+0, 0x1.ec1ad62f1cc29p+0, 0x1.ed03e956ef070p+1, 0x1.014e4bfc8f9b1p+3},
    {0x1.26dab8e237912p+0, 0x1.4ed22c968acc2p-55, 0x1.85bc8172ddf58p-2, 0x1.986a256967dd6p-56, 0x1.9cf94e842d699p-2, 0x1.31f214974b17fp-1, 0x1.094f66d336d76p+0, 0x1.f7d3983513eeep+0, 0x1.fb538cbdea311p+1, 0x1.0a2072cdbc626p+3},
    {0x1.270b8a552a9b3p+0, 0x1.477c89e1b44dap-55, 0x1.875b47c19898bp-2, -0x1.bd1f6bf70963ep-56, 0x1.a095668471163p-2, 0x1.36213d4a6b503p-1, 0x1.0e49f96b94ff6p+0, 0x1.01f1d78fcbe6bp+1, 0x1.05108e7e877a9p+2, 0x1.134c33c9942e4p+3},
    {0x1.273c8fdaec3f3p+0, 0x1.cab35a8273281p-58, 0x1.88fdb07914dbdp-2, -0x1.5b8808e112308p-56, 0x1.a43e2a1afdef7p-2, 0x1.3a648d2daa497p-1, 0x1.13632486c45b4p+0, 0x1.08270eb1f731fp+1, 0x1.0cb8ce4c7a070p+2, 0x1.1cd59a6c20fa8p+3},
    {0x1.276dc9e895931p+0, 0x1.0f15f13b53619p-54, 0x1.8aa3c86361730p-2, -0x1.b26708d5899b2p-58, 0x1.a7f3d676bef52p-2, 0x1.3ebc806bf2493p-1, 0x1.189bcde217099p+0, 0x1.0e8b021984832p+1, 0x1.14a524117d7e1p+2, 0x1.26c0e6a90900bp+3},
    {0x1.279f38f4dcc97p+0, -0x1.e52d9ac37dc3ap-55, 0x1.8c4d9c88780d2p-2, 0x1.5992792d0615fp-57, 0x1.abb6aa4092232p-2, 0x1.432996d6fdc5ap-1, 0x1.1df4e335b62ebp+0, 0x1.151f526f499c8p+1, 0x1.1cd84c962849ep+2, 0x1.31128fdf35f85p+3},
    {0x1.27d0dd781d069p+0, 0x1.9d4b665530dc0p-54, 0x1.8dfb3a2fbcd13p-2, 0x1.082f703d03124p-56, 0x1.af86e5a66d65dp-2, 0x1.47ac5407e5cf4p-1, 0x1.236f5a86c4f03p+0, 0x1.1be5b12818f8dp+1, 0x1.255524b1c25aap+2, 0x1.3bcf47fb4527fp+3},
    {0x1.2802b7ec5e66ap+0, -0x1.a2fa158fe4350p-56, 0x1.8facaee189321p-2, -0x1.0ea7c1d0323e4p-59, 0x1.b364ca66e72d7p-2, 0x1.4c453f810079cp-1, 0x1.290c327d455bfp+0, 0x1.22dfe149fd4b6p+1, 0x1.2e1eaaefaf06cp+2, 0x1.46fbfecbea41fp+3},
    {0x1.2834c8cd5e353p+0, -0x1.83b84c2e71209p-57, 0x1.91620868c27e4p-2, 0x1.ceac981e371f4p-57, 0x1.b7509bdd26a82p-2, 0x1.50f4e4d11eaebp-1, 0x1.2ecc72bdf09fap+0, 0x1.2a0fb83b9cc2bp+1, 0x1.3738014cde53ep+2, 0x1.529de58baa7f9p+3},
    {0x1.2867109897592p+0, -0x1.7338664cb4beep-54, 0x1.931b54d47c95bp-2, -0x1.5907e601b0236p-59, 0x1.bb4a9f0d3fd87p-2, 0x1.55bbd3b8399dep-1, 0x1.34b12c4836c83p+0, 0x1.31771e9e58b24p+1, 0x1.40a46f0ec7ae2p+2, 0x1.5eba72a395974p+3},
    {0x1.28998fcd4af50p+0, -0x1.4fca146b79fdep-54, 0x1.94d8a279a9330p-2, -0x1.f85e88185b392p-56, 0x1.bf531ab0fff12p-2, 0x1.5a9aa04da0d73p-1, 0x1.3abb79d89d3d7p+0, 0x1.39181133c7a2ep+1, 0x1.4a6762b58a8e3p+2, 0x1.6b5765aae775bp+3},
    {0x1.28cc46ec893e9p+0, 0x1.ea693b5ad49bbp-55, 0x1.9699fff4d43b7p-2, -0x1.c7cb3cb619c2bp-56, 0x1.c36a57452e924p-2, 0x1.5f91e327bafd3p-1, 0x1.40ec804fb65dap+0, 0x1.40f4a1cf31c67p+1, 0x1.5484740aedf97p+2, 0x1.787acba7c8782p+3},
    {0x1.28ff36793a8e9p+0, -0x1.552389b557d09p-55, 0x1.985f7c2bed8c8p-2, -0x1.e49134237a4f2p-59, 0x1.c7909f1748bbdp-2, 0x1.64a239856bedep-1, 0x1.47456f1defffep+0, 0x1.490ef853c27e6p+1, 0x1.5eff665016597p+2, 0x1.862b0395b2c3fp+3},
    {0x1.29325ef828aa5p+0, -0x1.93871838122c7p-54, 0x1.9a29265020c36p-2, -0x1.0fe79bc985533p-57, 0x1.cbc63e53ba83dp-2, 0x1.69cc457934407p-1, 0x1.4dc780b47a3bap+0, 0x1.516953c02d108p+1, 0x1.69dc2a8bea04fp+2, 0x1.946ec3365ac3fp+3},
    {0x1.2965c0f00849ap+0, -0x1.53d03d03f4a9ap-54, 0x1.9bf70ddfbb7f9p-2, -0x1.2dcd9aac3a679p-56, 0x1.d00b83149cdafp-2, 0x1.6f10ae161f00cp-1, 0x1.5473fafb8baaep+0, 0x1.5a060b488ee0ap+1, 0x1.751ee1fc402afp+2, 0x1.a34d1c32575e8p+3},
    {0x1.29995ce982da3p+0, -0x1.58cb9bbbaffb3p-55, 0x1.9dc942a822a7cp-2, 0x1.51dcfd30767e5p-56, 0x1.d460bd70fceaap-2, 0x1.74701f9e93b0cp-1, 0x1.5b4c2fce4c6f7p+0, 0x1.62e78f7f669e3p+1, 0x1.80cbe0ac1bdc5p+2, 0x1.b2cd818f2cc25p+3},
    {0x1.29cd336f40829p+0, 0x1.67343275955fcp-54, 0x1.9f9fd4c7d73d7p-2, -0x1.1f8a683189515p-56, 0x1.d8c63f8cb2dd4p-2, 0x1.79eb4bb523c3bp-1, 0x1.62517d7cb59b6p+0, 0x1.6c106b8e85d52p+1, 0x1.8ce7b0315de1fp+2, 0x1.c2f7cd80cb5e4p+3},
    {0x1.2a01450df266fp+0, 0x1.64e4ab0f39f7bp-54, 0x1.a17ad4b08b50fp-2, -0x1.16ba72699abd8p-56, 0x1.dd3c5da8ce258p-2, 0x1.7f82e98f6c083p-1, 0x1.69854f53b73ccp+0, 0x1.75834680f157bp+1, 0x1.9977129484267p+2, 0x1.d3d4479d0c7eap+3},
    {0x1.2a3592545d315p+0, -0x1.cbbd0969ed6a4p-55, 0x1.a35a532947afep-2, -0x1.2f44fab0c44bbp-56, 0x1.e1c36e349da8ep-2, 0x1.8537b62b23c87p-1, 0x1.70e91e2bfc3c8p+0, 0x1.7f42e49eb5089p+1, 0x1.a67f05653cfd9p+2, 0x1.e56bab7837eb0p+3},
    {0x1.2a6a1bd363df9p+0, -0x1.df8831f0c4d1ep-58, 0x1.a53e6150a2ebfp-2, 0x1.aaa92826130d4p-57, 0x1.e65bc9df5a7cdp-2, 0x1.8b0a748574ce3p-1, 0x1.787e70ffa87f6p+0, 0x1.895228dbc0cd0p+1, 0x1.b404c4fec7ca7p+2, 0x1.f7c72fb22aa71p+3},
    {0x1.2a9ee21e12d9cp+0, 0x1.4c04ccfb9affap-55, 0x1.a727109f0a610p-2, -0x1.afeffbed2a7c7p-57, 0x1.eb05cbaa7c3e2p-2, 0x1.90fbedd4b8f6bp-1, 0x1.8046dd877353bp+0, 0x1.93b4165af6e88p+1, 0x1.c20dcfff53bb2p+2, 0x1.057846be27cd0p+4},
    {0x1.2ad3e5c9ab526p+0, -0x1.b75c61e619b41p-54, 0x1.a91472e91de6fp-2, -0x1.625fd976a02c7p-57, 0x1.efc1d0fcbe5ddp-2, 0x1.970cf1c4bb94fp-1, 0x1.884408df86305p+0, 0x1.9e6bd206a7da1p+1, 0x1.d09feaf5c8e47p+2, 0x1.0f790450a03c2p+4},
    {0x1.2b09276daef34p+0, 0x1.54752c434d236p-55, 0x1.ab069a621ee50p-2, 0x1.b3a41de79ff27p-57, 0x1.f49039b5de208p-2, 0x1.9d3e56b59e8edp-1, 0x1.9077a8348e2bbp+0, 0x1.a97ca43fcd191p+1, 0x1.dfc12449a84f2p+2, 0x1.19eb3c0bcc7e9p+4},
    {0x1.2b3ea7a3ebda2p+0, -0x1.c370b59ce220fp-54, 0x1.acfd999e73829p-2, 0x1.5bddf26e85872p-56, 0x1.f9716843196c0p-2, 0x1.a390f9fd84e70p-1, 0x1.98e38179755e7p+0, 0x1.b4e9faa56aea8p+1, 0x1.ef77d860f4f27p+2, 0x1.24d4a79524d1dp+4},
    {0x1.2b74670888e60p+0, 0x1.0eda5a5243e54p-57, 0x1.aef983963ebaap-2, -0x1.c55fbb981868fp-59, 0x1.fe65c1b476e95p-2, 0x1.aa05c02d264b4p-1, 0x1.a1896c2640ad7p+0, 0x1.c0b769f59a0ecp+1, 0x1.ffcab608628d5p+2, 0x1.303b53a0c5822p+4},
    {0x1.2baa663a1259ep+0, 0x1.1e06ec416d872p-54, 0x1.b0fa6ba80e1fdp-2, 0x1.99fde717bd6ccp-59, 0x1.01b6d6e970369p-1, 0x1.b09d9557713d4p-1, 0x1.aa6b5200963adp+0, 0x1.cce8b009d4679p+1, 0x1.086061912c2a8p+3, 0x1.3c25a52c3cad1p+4},
    {0x1.2be0a5d986d5dp+0, 0x1.9da6001d4c193p-57, 0x1.b300659b9e281p-2, 0x1.168cb4977ec5bp-59, 0x1.0444cb9b8c875p-1, 0x1.b7596d5c638f7p-1, 0x1.b38b2fee790a8p+0, 0x1.d981b5f03c0a5p+1, 0x1.1130b0d0d6827p+3, 0x1.489a5f162d197p+4},
    {0x1.2c17268a64aa5p+0, -0x1.5b9aa94868f5fp-54, 0x1.b50b85a4b5e00p-2, 0x1.3212a5f8efd4ap-58, 0x1.06dcf5b0cc666p-1, 0x1.be3a443743325p-1, 0x1.bceb16d3cf492p+0, 0x1.e6869223b2ae1p+1, 0x1.1a5a2a6ab04a7p+3, 0x1.55a0a819cf639p+4},
    {0x1.2c4de8f2b788ap+0, 0x1.be657a3c597c5p-57, 0x1.b71be0661af14p-2, 0x1.411f0d8b26841p-56, 0x1.097f8d69ac132p-1, 0x1.c5411e5063b75p-1, 0x1.c68d2c7b5220cp+0, 0x1.f3fb8ae4b82bfp+1, 0x1.23e0e3857f2f0p+3, 0x1.63401135ef0b3p+4},
    {0x1.2c84edbb26935p+0, 0x1.72f4a1cb1305ap-57, 0x1.b9318af49ef0ep-2, -0x1.fc17a5c34c02ep-56, 0x1.0c2ccc93cb477p-1, 0x1.cc6f08d2a77e4p-1, 0x1.d073ac8b9030ep+0, 0x1.00f28c5a95094p+2, 0x1.2dc927c6e0b67p+3, 0x1.71809c87a2697p+4},
    {0x1.2cbc358f02d1bp+0, 0x1.1a67641f44d72p-54, 0x1.bb4c9ada46f61p-2, 0x1.21ce1a19259c9p-57, 0x1.0ee4ee9753a04p-1, 0x1.d3c51a04ee3bfp-1, 0x1.daa0e988b69f3p+0, 0x1.0823f47c92244p+2, 0x1.38177c8486796p+3, 0x1.806ac4a1ac880p+4},
    {0x1.2cf3c11c560a6p+0, -0x1.f1bcc628a966cp-54, 0x1.bd6d26198e86bp-2, -0x1.80bacd958cf22p-56, 0x1.11a83084e83dfp-1, 0x1.db4471a7a56f7p-1, 0x1.e5174de3e059cp+0, 0x1.0f94705fb5d5dp+2, 0x1.42d0a42aa680dp+3, 0x1.9007846a37978p+4},
    {0x1.2d2b9113f2077p+0, 0x1.11c9e4b8fd588p-57, 0x1.bf934330c6f07p-2, 0x1.927be560e6047p-56, 0x1.1476d12424f9dp-1, 0x1.e2ee3956b272cp-1, 0x1.efd95d18b79f7p+0, 0x1.17468fd9fbd5fp+2, 0x1.4df9a1db707a5p+3, 0x1.a0605f8967ecbp+4},
    {0x1.2d63a62980491p+0, 0x1.38fcb65138b27p-56, 0x1.c1bf091d9436cp-2, -0x1.13cfa4ead04e7p-57, 0x1.17511102b3e2bp-1, 0x1.eac3a4eff11e4p-1, 0x1.fae9b4da433f0p+0, 0x1.1f3d019fafbcfp+2, 0x1.5997bd4ba5039p+3, 0x1.b17f6b742ba4ap+4},
    {0x1.2d9c01139228fp+0, -0x1.072e3f0a2c32dp-54, 0x1.c3f08f6088c6ap-2, -0x1.e7970bca1de88p-58, 0x1.1a373284000d2p-1, 0x1.f2c5f2fe8578ap-1, 0x1.03258727e3aabp+1, 0x1.277a94eb114f4p+2, 0x1.65b086e0bf693p+3, 0x1.c36f591fa43a4p+4},
    {0x1.2dd4a28bb1738p+0, 0x1.c748eeafa0972p-56, 0x1.c627ee00e1349p-2, 0x1.5df7894285493p-61, 0x1.1d2979f18d265p-1, 0x1.faf66d2b42a96p-1, 0x1.09001fb15858ap+1, 0x1.30023b3d7e1a5p+2, 0x1.7249dc157c6b3p+3, 0x1.d63b7f6a97843p+4},
    {0x1.2e0d8b4e717aep+0, -0x1.17f45571e1a79p-57, 0x1.c8653d9061545p-2, 0x1.0480b79193076p-57, 0x1.20282d8bfb9c6p-1, 0x1.01ab345936b1cp+0, 0x1.0f061e0f4941dp+1, 0x1.38d70a3bd5dc8p+2, 0x1.7f69ec29ea9a0p+3, 0x1.e9efe64b7f06bp+4},
    {0x1.2e46bc1b80a72p+0, 0x1.b34184e22d0f4p-55, 0x1.caa8972f540c9p-2, -0x1.2933cf3213411p-57, 0x1.2333959cc19d4p-1, 0x1.05f3a36f921e4p+0, 0x1.15390c1227dcap+1, 0x1.41fc3da7ef7a7p+2, 0x1.8d173d249b618p+3, 0x1.fe9952d311ce5p+4},
    {0x1.2e8035b5ba894p+0, -0x1.f4f65e4165374p-56, 0x1.ccf21490af589p-2, -0x1.37024f40bc7c8p-56, 0x1.264bfc88a1a01p-1, 0x1.0a553ac65e796p+0, 0x1.1b9a8418ce2fbp+1, 0x1.4b7539791722ap+2, 0x1.9b58b12affa88p+3, 0x1.0a22aa0a4475ep+5},
    {0x1.2eb9f8e33a749p+0, -0x1.c2e95f167e91bp-54, 0x1.cf41cffe5dfc2p-2, -0x1.76e15e2f7366bp-56, 0x1.2971aee2e7a5bp-1, 0x1.0ed0b7d7353d4p+0, 0x1.222c31df0bf42p+1, 0x1.55458c15b3f7fp+2, 0x1.aa358c3778eaap+3, 0x1.1581288332245p+5},
    {0x1.2ef4066d6ea40p+0, 0x1.332a29a398050p-54, 0x1.d197e45db080cp-2, -0x1.10b35cd39829fp-56, 0x1.2ca4fb8176e06p-1, 0x1.1366deeec2701p+0, 0x1.28efd357ab8c5p+1, 0x1.5f70f0b05c63fp+2, 0x1.b9b57a3430dabp+3, 0x1.216fcbb810275p+5},
    {0x1.2f2e5f212bf04p+0, 0x1.a0ca6e64eb8bcp-56, 0x1.d3f46d33f7270p-2, -0x1.2e7b48eef90d2p-56, 0x1.2fe63391b1fbap-1, 0x1.18187b7768c69p+0, 0x1.2fe73992a6064p+1, 0x1.69fb51cacc58ap+2, 0x1.c9e095825efb4p+3, 0x1.2df6b5fd904c0p+5},
    {0x1.2f6903cec21b3p+0, -0x1.0bb95f3b29129p-54, 0x1.d65786ab468bfp-2, -0x1.db461add98335p-56, 0x1.3335aaae48cecp-1, 0x1.1ce660479839fp+0, 0x1.371449b04a160p+1, 0x1.74e8cbe160960p+2, 0x1.dabf6df64660dp+3, 0x1.3b1e8dbf8a654p+5},
    {0x1.2fa3f54a10b73p+0, 0x1.5185f1f7b4db8p-56, 0x1.d8c14d9768d8dp-2, 0x1.6612aa2470b6dp-56, 0x1.3693b6f5f6e1ap-1, 0x1.21d167f40c7a2p+0, 0x1.3e78fde227a41p+1, 0x1.803db041edd0ap+2, 0x1.ec5b1050e748dp+3, 0x1.48f086d227c97p+5},
    {0x1.2fdf346a9caf7p+0, -0x1.cbaed3c8b09a0p-57, 0x1.db31df7afd6afp-2, -0x1.5a269b2135735p-56, 0x1.3a00b1233ececp-1, 0x1.26da75262c0b1p+0, 0x1.4617667aa047fp+1, 0x1.8bfe881102b84p+2, 0x1.febd0e4121cadp+3, 0x1.57766c7c78d14p+5},
    {0x1.301ac20ba676dp+0, 0x1.793bb1a277b94p-54, 0x1.dda95a8cc8f8fp-2, -0x1.92cb6ab3a3fe0p-56, 0x1.3d7cf4a52f3f2p-1, 0x1.2c0272f6c47adp+0, 0x1.4df1ab0c0ce8dp+1, 0x1.98301780e0bcbp+2, 0x1.08f7c37b6d1c7p+4, 0x1.66baac4c38b74p+5},
    {0x1.30569f0c40e47p+0, 0x1.efbcb628ad399p-54, 0x1.e027ddbd3857bp-2, -0x1.25e9c805f821bp-56, 0x1.4108dfb93ef61p-1, 0x1.314a554d64032p+0, 0x1.560a0b9879dc4p+1, 0x1.a4d7613db97b8p+2, 0x1.12fe9829cb475p+4, 0x1.76c861c3f956bp+5},
    {0x1.3092cc4f68c37p+0, 0x1.6f1f87de00802p-54, 0x1.e2ad88bc18199p-2, -0x1.bcf3026990a7cp-61, 0x1.44a4d3864e2b0p-1, 0x1.36b3194495109p+0, 0x1.5e62e1d30d50dp+1, 0x1.b1f9aa1306760p+2, 0x1.1d78b062843e3p+4, 0x1.87ab62f68ab0bp+5},
    {0x1.30cf4abc1d1d5p+0, -0x1.897b924c83a53p-56, 0x1.e53a7bfe83627p-2, -0x1.ad73d6cdd747fp-58, 0x1.48513438dc438p-1, 0x1.3c3dc59344a0dp+0, 0x1.66fea2743fbf3p+1, 0x1.bf9c7cce1e90fp+2, 0x1.286c0ceb85afep+4, 0x1.99704e2435d72p+5},
    {0x1.310c1b3d7845ap+0, -0x1.3ab61a18c1697p-54, 0x1.e7ced8c50c689p-2, 0x1.4551cace2affep-58, 0x1.4c0e692081e11p-1, 0x1.41eb6afba134ap+0, 0x1.6fdfdea2239e6p+1, 0x1.cdc5ae628186cp+2, 0x1.33df09c5e5922p+4, 0x1.ac249870545a8p+5},
    {0x1.31493ec2c9aeap+0, -0x1.8ecc494903d70p-54, 0x1.ea6ac122213c2p-2, -0x1.7dd6d549b5df2p-60, 0x1.4fdcdccec027ep-1, 0x1.47bd24bfc5322p+0, 0x1.7909456e10d34p+1, 0x1.dc7b6254ad7f0p+2, 0x1.3fd8644509a56p+4, 0x1.bfd69dc7f199bp+5},
    {0x1.3186b63fb08e4p+0, -0x1.8e488be99a6d7p-54, 0x1.ed0e5800af912p-2, 0x1.221f2971eeb03p-60, 0x1.53bcfd373722dp-1, 0x1.4db4191c8518fp+0, 0x1.827da569216f3p+1, 0x1.ebc40f70b726cp+2, 0x1.4c5f4199978aap+4, 0x1.d495b2147fed7p+5},
    {0x1.31c482ac375bbp+0, 0x1.c713d8766fe60p-54, 0x1.efb9c12b0a6d2p-2, -0x1.558770a6a1448p-56, 0x1.57af3bd1563e0p-1, 0x1.53d179cabfd60p+0, 0x1.8c3fee5108796p+1, 0x1.fba684d249aa3p+2, 0x1.597b35d9a828fp+4, 0x1.ea7233d846da9p+5},
    {0x1.3202a504f02e3p+0, 0x1.29f654da9c264p-55, 0x1.f26d215214c07p-2, -0x1.b6571666d62bcp-56, 0x1.5bb40dbb9af18p-1, 0x1.5a16848795e12p+0, 0x1.965332d6e8db6p+1, 0x1.0614f7a2155acp+3, 0x1.67344b90928e9p+4, 0x1.00bed02a8816ap+6},
    {0x1.32411e4b12051p+0, 0x1.26289d4541147p-54, 0x1.f5289e14b41ccp-2, -0x1.22d952a3e2cd5p-57, 0x1.5fcbebe072f1bp-1, 0x1.608483a3f2a51p+0, 0x1.a0baaa81f2580p+1, 0x1.0eaaef7ef008bp+3, 0x1.75930be191142p+4, 0x1.0ce554b063fd2p+6},
    {0x1.327fef8497038p+0, -0x1.bed5557c78794p-54, 0x1.f7ec5e078ee65p-2, -0x1.53b7185f77b39p-56, 0x1.63f7531cd885ap-1, 0x1.671cce9bdb0fap+0, 0x1.ab79b3aface1dp+1, 0x1.179926e350ce2p+3, 0x1.84a0874989905p+4, 0x1.19b6a687a3d7bp+6},
    {0x1.32bf19bc5ba84p+0, 0x1.679e342df2ad0p-55, 0x1.fab888bd198bap-2, 0x1.0cc61a359da83p-56, 0x1.6836c468c1098p-1, 0x1.6de0cab5fc117p+0, 0x1.b693d5b3fff78p+1, 0x1.20e3d2c2ae35bp+3, 0x1.94665f0d61581p+4, 0x1.273d77ae3439ep+6},
    {0x1.32fe9e023f0d0p+0, -0x1.c151ee16d5868p-55, 0x1.fd8d46cdf681fp-2, 0x1.a1b2009cd1b7ep-57, 0x1.6c8ac501771f0p-1, 0x1.74d1ebabfc5b5p+0, 0x1.c20cc31b2c238p+1, 0x1.2a8f63a31a088p+3, 0x1.a4eecf6382603p+4, 0x1.35853b02e409cp+6},
    {0x1.333e7d6b44361p+0, 0x1.cc9f20168b361p-54, 0x1.003560f0d67bdp-1, 0x1.5c11161a67be8p-55, 0x1.70f3de95fba6ep-1, 0x1.7bf1b45c1dd77p+0, 0x1.cde85c1018a17p+1, 0x1.34a0895f5365bp+3, 0x1.b644ba6893349p+4, 0x1.449a336438f94p+6},
    {0x1.337eb911b47fap+0, 0x1.7c6ade4014d34p-55, 0x1.01a8925bdd33fp-1, -0x1.972ba850fc8bdp-55, 0x1.75729f758a50ap-1, 0x1.8341b784c5409p+0, 0x1.da2ab0e986d30p+1, 0x1.3f1c372d2124ep+3, 0x1.c873b3f0e3080p+4, 0x1.5489841df46f9p+6},
    {0x1.33bf521543322p+0, 0x1.c8c03dcf3bf01p-56, 0x1.03204d9881b9bp-1, 0x1.2c71cdcfb016ap-55, 0x1.7a079ac060626p-1, 0x1.8ac3988a88e88p+0, 0x1.e6d804e0f0ee3p+1, 0x1.4a07a7ed593d7p+3, 0x1.db880e49b1c3ep+4, 0x1.656142c4f760cp+6},
    {0x1.3400499b324bap+0, 0x1.ebb0a9bbe2037p-54, 0x1.049ca92cd452cp-1, 0x1.668c421871ec2p-58, 0x1.7eb3689ae64ddp-1, 0x1.92790c4973414p+0, 0x1.f3f4d0f611902p+1, 0x1.556862cb723aap+3, 0x1.ef8ee7ff4df95p+4, 0x1.77308aa476cd1p+6},
    {0x1.3441a0ce788a1p+0, 0x1.974147ef9632ep-55, 0x1.061dbc39a2051p-1, -0x1.f7d7ee54b1b47p-56, 0x1.8376a6635ec09p-1, 0x1.9a63d9f2322eap+0, 0x1.00c2e38127850p+2, 0x1.61444032ff87ap+3, 0x1.024b1d5f82613p+5, 0x1.8a0791e312ef6p+6},
    {0x1.348358dfe8c3dp+0, -0x1.65218e537f788p-54, 0x1.07a39e7fca639p-1, -0x1.b6412a655628ap-55, 0x1.8851f6ea401b1p-1, 0x1.a285dbf3f990ap+0, 0x1.07c7ea7fc3e64p+2, 0x1.6da16f2209d1ep+3, 0x1.0d5675b70bacfp+5, 0x1.9df7c08a6bae5p+6},
    {0x1.34c573065a9d1p+0, 0x1.11c157fb1c847p-54, 0x1.092e6865cf199p-1, 0x1.beecb82b907f9p-57, 0x1.8d4602ad5fa54p-1, 0x1.aae100f3edffbp+0, 0x1.0f0c144302e71p+2, 0x1.7a867adfd32b7p+3, 0x1.18f16dc8aec43p+5, 0x1.b313c9a04a49cp+6},
    {0x1.3507f07ed4a8ep+0, -0x1.b7e825f77fde6p-54, 0x1.0abe32fda01bcp-1, 0x1.e9a9cab504e41p-55, 0x1.92537816186abp-1, 0x1.b3774cd2fc635p+0, 0x1.16921942d6e01p+2, 0x1.87fa5120447d7p+3, 0x1.25247e11f8db4p+5, 0x1.c96fc68578bbbp+6},
    {0x1.354ad28cb8045p+0, 0x1.76fd0a5467bd3p-54, 0x1.0c53180aa7902p-1, 0x1.a90f1ef76fabdp-55, 0x1.977b0bba9a71ep-1, 0x1.bc4ad9c3140b7p+0, 0x1.1e5cd59f6a7a2p+2, 0x1.9604489d00db2p+3, 0x1.31f8b0ff21937p+5, 0x1.e12154d3f2f5ap+6},
    {0x1.358e1a79ed7e1p+0, 0x1.7f89c77b14e02p-54, 0x1.0ded320818ad4p-1, -0x1.ff6265cc43a17p-55, 0x1.9cbd78a291fd8p-1, 0x1.c55dd96ccb56dp+0, 0x1.266f4b3fc360bp+2, 0x1.a4ac282ded373p+3, 0x1.3f77adf91e854p+5, 0x1.fa3fb6fc57431p+6},
};

} // namespace

} // namespace Rodu387
} // namespace Kelrune
