#include "kelrune/core/math/Rodu387Real.h"

#include <bit>
#include <cmath>
#include <cstdint>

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
// - 2^-59.96 zh beyond 1/2, both functions (asin z <= G z, zh within 2^-52
//   of z; relative to zh, so the bound shrinks with the result of acos
//   next to 1).
// The test takes 2^-60 |x|, 2^-61 and 2^-59 zh (margins near 2x); about 1
// argument in 70 to 200 fails it and goes on to the double-double form.
//
// Below 2^-27 asin x rounds to x (x^2/6 < 2^-56). asin(+-1), acos(+-1) are
// the doubles nearest +-pi/2, 0 and pi; |x| > 1 and NaN go to the
// extended-precision form (NaN). What the bound does not settle goes to ball
// arithmetic at rising precision.
//
// Built for processors with and without FMA as the exponentials are.
namespace Kelrune {
inline namespace Rodu387 {
namespace {

using Native::Detail::FastTwoSum;
using Native::Detail::TDd;
using Native::Detail::TrigonometricBall;
using Native::Detail::TTrigFunction;
using Native::Detail::TwoProd;

constexpr double Tiny = 0x1p-27;
constexpr double HalfPiHi = 0x1.921fb54442d18p+0;
constexpr double HalfPiLo = 0x1.1a62633145c07p-54;
constexpr double PiHi = 0x1.921fb54442d18p+1;
constexpr double PiLo = 0x1.1a62633145c07p-53;
constexpr double Bound = 0x1p-67;
constexpr double FastSmall = 0x1p-60;
constexpr double FastSmallArcCos = 0x1p-61;
constexpr double FastHalfAngle = 0x1p-59;

// p_i(u) = G0h + G0l + (G1h + G1l) u + u^2 (G[0] + G[1] u + ... + G[5] u^5).
struct TArcSinEntry {
    double G0h, G0l, G1h, G1l;
    double G[6];
};

extern const TArcSinEntry ArcSinTable[33];

// The entry of the interval of V and u = V - c, exact.
inline const TArcSinEntry& Locate(double V, double& U) {
    constexpr double shifter = 0x1.8p52;
    const double shifted = std::fma(V, 128.0, shifter);
    U = std::fma(shifted - shifter, -0x1p-7, V);
    return ArcSinTable[std::bit_cast<uint64_t>(shifted) & 63];
}

// G(Vh + Vl) as Hi + the returned low part (see the top comment); Vl = 0
// when not WithLow.
template <bool WithLow>
inline double ArcSinOverArgument(double Vh, double Vl, double& Hi) {
    double u;
    const TArcSinEntry& e = Locate(Vh, u);
    const double* g = e.G;
    const double u2 = u * u;
    const double p0 = std::fma(u, g[1], g[0]);
    const double p1 = std::fma(u, g[3], g[2]);
    const double p2 = std::fma(u, g[5], g[4]);
    const double u4 = u2 * u2;
    const double r = std::fma(u2, p2, p1);
    const TDd t = TwoProd(e.G1h, u);
    const TDd s = FastTwoSum(e.G0h, t.Hi);
    // The low parts of the exact sums come last: their chain is the longer.
    double m = t.Lo + s.Lo;
    if constexpr (WithLow)
        m += Vl * std::fma(u, g[0] + g[0], e.G1h);
    Hi = s.Hi;
    const double a = std::fma(u2, p0, std::fma(u, e.G1l, e.G0l));
    return std::fma(u4, r, a) + m;
}

// The fast form's interval: c = V rounded to a multiple of 2^-7 by adding
// 1.5 2^45 (whose last place is 2^-7; the bits above the index are fixed).
constexpr double FastShifter = 0x1.8p45;

inline const TArcSinEntry& FastEntry(double Shifted) {
    return ArcSinTable[std::bit_cast<uint64_t>(Shifted) & 63];
}

// The fast form: G(c + U) - G0h as the returned t, G0h in Head (see the top
// comment). Horner's scheme in u^2 below the linear term: seven operations
// after u.
inline double FastArcSinOverArgument(const TArcSinEntry& E, double U, double& Head) {
    const double* g = E.G;
    const double u2 = U * U;
    const double p0 = std::fma(U, g[1], g[0]);
    const double p1 = std::fma(U, g[3], g[2]);
    const double p2 = std::fma(U, g[5], g[4]);
    const double q = std::fma(u2, std::fma(u2, p2, p1), p0);
    Head = E.G0h;
    return std::fma(U, E.G1h, std::fma(u2, q, E.G0l));
}

// The fast form's asin of the reduced argument as Hi + Lo + Z T, the term
// Z T (the largest after Hi) left for the caller's last operation.
struct TFastParts {
    double Hi, Lo, Z, T;
};

// asin X for 2^-27 <= |X| <= 1/2 (odd: X keeps its sign): X g0h exact,
// Z T = X t; u = X^2 - c in one rounding.
inline TFastParts FastArcSinSmall(double X) {
    const double shifted = X * X + FastShifter;
    const double u = std::fma(X, X, FastShifter - shifted);
    double head;
    const double t = FastArcSinOverArgument(FastEntry(shifted), u, head);
    const TDd p = TwoProd(X, head);
    return {p.Hi, p.Lo, X, t};
}

// K asin z for K = +-2, z = sqrt(v) = zh + zl, v = (1 - A)/2, 1/2 < A < 1:
// Z = K zh, Z g0h exact, Z T = K zh t, K zl (g0h + t) in Lo (the scaling by
// K is exact). v is exact (0.5 - 0.5 A in one rounding), its interval found
// from A beside it, u = v - c exact. Zh returns zh.
template <int K>
inline TFastParts FastArcSinHalfAngle(double A, double& Zh) {
    const double v = std::fma(-0.5, A, 0.5);
    const double shifted = std::fma(-0.5, A, FastShifter + 0.5);
    const double u = v - (shifted - FastShifter);
    const double zh = std::sqrt(v);
    const double z = K * zh;
    const double zl = std::fma(-zh, zh, v) / (zh * (2.0 / K));
    double head;
    const double t = FastArcSinOverArgument(FastEntry(shifted), u, head);
    const TDd p = TwoProd(z, head);
    Zh = zh;
    return {p.Hi, std::fma(zl, head + t, p.Lo), z, t};
}

// The parts as OutHi + the returned low part.
inline double FastSum(const TFastParts& P, double& OutHi) {
    OutHi = P.Hi;
    return std::fma(P.Z, P.T, P.Lo);
}

// Base + the parts for |BaseHi| >= |P.Hi|: an exact fast error-free sum of
// the high parts, the term Z T last.
inline double FastSum(double BaseHi, double BaseLo, const TFastParts& P, double& OutHi) {
    const TDd s = FastTwoSum(BaseHi, P.Hi);
    OutHi = s.Hi;
    return std::fma(P.Z, P.T, P.Lo + (BaseLo + s.Lo));
}

// asin A for 0 <= A <= 1/2: A G(A^2), A^2 an exact pair.
inline double ArcSinSmall(double A, double& Hi) {
    const TDd v = TwoProd(A, A);
    double gh;
    const double gl = ArcSinOverArgument<true>(v.Hi, v.Lo, gh);
    const TDd p = TwoProd(A, gh);
    Hi = p.Hi;
    return std::fma(A, gl, p.Lo);
}

// asin z for z = sqrt((1 - A)/2), 1/2 < A < 1: z G(v), v = (1 - A)/2 exact
// (0.5 - 0.5 A in one rounding), z = zh + zl with zl from the exact residual.
inline double ArcSinHalfAngle(double A, double& Hi) {
    const double v = std::fma(-0.5, A, 0.5);
    const double zh = std::sqrt(v);
    const double zl = std::fma(-zh, zh, v) / (2.0 * zh);
    double gh;
    const double gl = ArcSinOverArgument<false>(v, 0.0, gh);
    const TDd p = TwoProd(zh, gh);
    Hi = p.Hi;
    return std::fma(zh, gl, std::fma(zl, gh, p.Lo));
}

// Base - 2 (Hi + Lo) for |BaseHi| >= |2 Hi|.
inline double LessTwice(double BaseHi, double BaseLo, double Hi, double Lo, double& OutHi) {
    const TDd s = FastTwoSum(BaseHi, -2.0 * Hi);
    OutHi = s.Hi;
    return std::fma(-2.0, Lo, BaseLo + s.Lo);
}
// Whether both ends of Hi + Lo +- Err round to one double (Out).
inline bool Settled(double Hi, double Lo, double Err, double& Out) {
    Out = Hi + (Lo + Err);
    return Out == Hi + (Lo - Err);
}

// asin A for 2^-27 <= A < 1 by the double-double form, or by ball arithmetic
// where its bound does not settle it: out of line (the fast form's callers
// keep no registers for it), cloned for FMA as they are.
[[gnu::noinline]] KELRUNE_DD_CLONES double AccurateArcSin(double A) {
    double hi, lo;
    if (A <= 0.5) {
        lo = ArcSinSmall(A, hi);
    } else {
        double k;
        const double kl = ArcSinHalfAngle(A, k);
        lo = LessTwice(HalfPiHi, HalfPiLo, k, kl, hi);
    }
    double result;
    if (Settled(hi, lo, Bound * hi, result))
        return result;
    return TrigonometricBall(TTrigFunction::ArcSin, A);
}

// acos X for |X| < 1 alike.
[[gnu::noinline]] KELRUNE_DD_CLONES double AccurateArcCos(double X) {
    const double a = std::fabs(X);
    double hi, lo;
    if (a <= 0.5) {
        double k;
        const double kl = ArcSinSmall(a, k);
        const double sign = std::copysign(0.5, X);
        lo = LessTwice(HalfPiHi, HalfPiLo, sign * k, sign * kl, hi);
    } else {
        double k;
        const double kl = ArcSinHalfAngle(a, k);
        if (X > 0.0) {
            hi = 2.0 * k;
            lo = 2.0 * kl;
        } else {
            lo = LessTwice(PiHi, PiLo, k, kl, hi);
        }
    }
    double result;
    if (Settled(hi, lo, Bound * hi, result))
        return result;
    return TrigonometricBall(TTrigFunction::ArcCos, X);
}

} // namespace

__attribute__((target_clones("fma", "default"))) double ArcSin(double X) {
    const double a = std::fabs(X);
    if (!(a < 1.0)) {
        if (a == 1.0)
            return std::copysign(HalfPiHi, X);
        return static_cast<double>(std::asin(static_cast<long double>(X)));
    }
    if (a < Tiny)
        return X;
    double hi, lo, result, zh;
    if (a <= 0.5) {
        lo = FastSum(FastArcSinSmall(X), hi);
        if (__builtin_expect(Settled(hi, lo, FastSmall * a, result), 1))
            return result;
    } else {
        lo = FastSum(HalfPiHi, HalfPiLo, FastArcSinHalfAngle<-2>(a, zh), hi);
        if (__builtin_expect(Settled(hi, lo, FastHalfAngle * zh, result), 1))
            return std::copysign(result, X);
    }
    return std::copysign(AccurateArcSin(a), X);
}

__attribute__((target_clones("fma", "default"))) double ArcCos(double X) {
    const double a = std::fabs(X);
    if (!(a < 1.0)) {
        if (X == 1.0)
            return 0.0;
        if (X == -1.0)
            return PiHi;
        return static_cast<double>(std::acos(static_cast<long double>(X)));
    }
    double hi, lo, err, zh;
    if (a <= 0.5) {
        lo = FastSum(HalfPiHi, HalfPiLo, FastArcSinSmall(-X), hi);
        err = FastSmallArcCos;
    } else {
        if (X > 0.0)
            lo = FastSum(FastArcSinHalfAngle<2>(a, zh), hi);
        else
            lo = FastSum(PiHi, PiLo, FastArcSinHalfAngle<-2>(a, zh), hi);
        err = FastHalfAngle * zh;
    }
    double result;
    if (__builtin_expect(Settled(hi, lo, err, result), 1))
        return result;
    return AccurateArcCos(X);
}

namespace {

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

} // namespace

} // namespace Rodu387
} // namespace Kelrune
