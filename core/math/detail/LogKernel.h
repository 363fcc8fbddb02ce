#pragma once
// The kernel of the scalar logarithms, shared with the power: ln x as a
// double-double within 2^-67.2 |ln x|, and the reduction both forms of
// Rodu387Log.cpp start from.
//
// ln x = e ln2 - ln(inv) + ln(1 + r) for x = 2^e m, m in [1, 2), and
// r = m inv - 1, where inv is the table's multiple of 2^-9 near the inverse
// of the centre of m's bucket [1 + i/256, 1 + (i+1)/256). Then |r| < 2^-8,
// and r is exact: m inv is a multiple of 2^-61 within 2^-8 of 1, so r fits
// 53 bits and one FMA forms it. The first bucket takes inv = 1 and the last
// inv = 1/2 with -ln(inv) = Ln2Hi + Ln2Lo exactly as e ln2 is split, so that
// for x next to 1 (on either side) the table and e ln2 cancel exactly and the
// result is ln(1 + r) with r = x - 1. Elsewhere |ln x| > 2^-9.
//
// The table's -ln(inv) is Th + Tl with Th a multiple of 2^-42 (as Ln2Hi,
// which has 42 bits) and |Tl| < 2^-43 rounded (2^-97). So t1 = e Ln2Hi + Th
// is exact: a multiple of 2^-42 below 2^10 (|e| <= 1074). Where t1 is not
// zero, |t1| >= |r| (logarithm_table.py checks every bucket for e = 0 and
// -1; other e give |t1| > ln2/2), so t1 + r is an error-free fast sum.
//
// Error bound of the double-double form (relative to |ln x|):
// - ln(1 + r) = r - r^2/2 + q, q = r^3 (1/3 - r/4 + ... + r^6/9). r^2 is
//   exact as h2 + l2 (an FMA). The Taylor terms left out are below
//   |r|^10/10 < 2^-83.3: 2^-74.3 of 2^-9, and 2^-75 of |r| (when the result
//   is ln(1 + r), |ln(1 + r)| > |r| (1 - 2^-9)).
// - q < 2^-25.5 is rounded by at most 2^-51 of itself (r^3 from the rounded
//   r^2 and rounded, the polynomial's steps near 1/3 and its coefficients
//   1/3, 1/5, 1/7, 1/9 rounded; the product with the polynomial is exact in
//   the FMA that adds it to lo): 2^-76.6 absolute, 2^-67.6 of 2^-9;
//   2^-51 |r|^3/3 < 2^-68.6 of |r| for the buckets next to 1.
// - Th + Tl is -ln(inv) to 2^-97 (mpmath); ln2 = Ln2Hi + Ln2Lo to 2^-97:
//   with e ln2 this is below 2^-87 of |ln x| >= 2^-9 for e = 0 and -1, and
//   below 2^-86 of |ln x| >= (|e| - 1/2) ln2 otherwise; zero where the
//   table and e ln2 cancel. tails = e Ln2Lo + Tl (one FMA, below
//   (|e| + 2) 2^-44, exact when it cancels or e = 0) is rounded by 2^-53 of
//   that: again below 2^-86 of |ln x|.
// - hi = t1 + r - r^2/2 by two error-free fast sums (|ln x| > 2^-9 > r^2/2,
//   or the result is r - r^2/2). Their errors, tails, -l2 and q go into lo,
//   below 2^-25 + 2^-42 |hi|: its roundings are below 2^-78.3 + 2^-93 |hi|,
//   2^-69.3 of 2^-9.
// Together 2^-67.6 + 2^-69.3 + 2^-74.3 + 2^-85 < 2^-67.2 of |ln x|.
#include <cmath>
#include <cstdint>

#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune {
inline namespace Rodu387 {
namespace LogKernel {

constexpr double Ln2Hi = 0x1.62e42fefa3800p-1; // 42 bits: e Ln2Hi is exact
constexpr double Ln2Lo = 0x1.ef35793c76730p-45;
constexpr double InvLn2Hi = 0x1.71547652b82fep+0; // 1/ln2 to 2^-108
constexpr double InvLn2Lo = 0x1.777d0ffda0d24p-56;
constexpr double InvLn10Hi = 0x1.bcb7b1526e50ep-2; // 1/ln10 to 2^-110
constexpr double InvLn10Lo = 0x1.95355baaafad3p-57;

struct TEntry {
    double Inv, Hi, Lo; // -ln(Inv) = Hi + Lo, Hi a multiple of 2^-42
};

// logarithm_table.py in tests/math/data; defined in Rodu387Log.cpp.
[[gnu::visibility("hidden")]] extern const TEntry Table[256];
// The same Inv with -log2(Inv) as Hi + Lo, Hi a multiple of 2^-42
// (log2_table.py); defined in Rodu387Log.cpp.
[[gnu::visibility("hidden")]] extern const TEntry Log2Table[256];

// x = 2^E m reduced: r = m Inv - 1 exact, T the bucket's entry.
struct TReduced {
    double E, R;
    const TEntry* T;
};

// False for zero, negative arguments, infinities and NaN; arguments below
// normal are scaled by 2^52 first. T points into Entries.
[[gnu::always_inline]] inline bool Reduce(double X, TReduced& Out, const TEntry* Entries = Table) {
    uint64_t bits = __builtin_bit_cast(uint64_t, X);
    int64_t exponent = static_cast<int64_t>(bits >> 52) - 1023;
    if (__builtin_expect(bits - 0x0010000000000000u >= 0x7fe0000000000000u, 0)) {
        if (!(X > 0.0) || X == HUGE_VAL)
            return false;
        bits = __builtin_bit_cast(uint64_t, X * 0x1p52);
        exponent = static_cast<int64_t>(bits >> 52) - 1023 - 52;
    }
    const TEntry& t = Entries[(bits >> 44) & 255];
    const double m = __builtin_bit_cast(double, (bits & 0x000fffffffffffffu) | 0x3ff0000000000000u);
    Out = {static_cast<double>(exponent), std::fma(m, t.Inv, -1.0), &t};
    return true;
}

// Reduce for callers that know X is positive, normal and finite: no test.
[[gnu::always_inline]] inline TReduced ReduceNormal(double X, const TEntry* Entries = Table) {
    const uint64_t bits = __builtin_bit_cast(uint64_t, X);
    const TEntry& t = Entries[(bits >> 44) & 255];
    const double m = __builtin_bit_cast(double, (bits & 0x000fffffffffffffu) | 0x3ff0000000000000u);
    return {static_cast<double>(static_cast<int64_t>(bits >> 52) - 1023), std::fma(m, t.Inv, -1.0), &t};
}

// The polynomial of q = r^3 p: 1/3 - r/4 + ... + r^6/9, by Estrin's scheme
// (a short chain of dependent operations). R2 is r^2 rounded.
[[gnu::always_inline]] inline double SeriesTail(double R, double R2) {
    const double c34 = std::fma(R, -1.0 / 4, 1.0 / 3);
    const double c56 = std::fma(R, -1.0 / 6, 1.0 / 5);
    const double c78 = std::fma(R, -1.0 / 8, 1.0 / 7);
    const double r4 = R2 * R2;
    return std::fma(r4, std::fma(R2, 1.0 / 9, c78), std::fma(R2, c56, c34));
}

// E ln2 - ln(T.Inv) + ln(1 + R) as Hi + Lo within 2^-67.2 of itself. R2 is
// r^2 rounded, NextToOne tells the buckets where e ln2 and the table cancel.
struct TSum {
    double Hi, Lo, R2;
    bool NextToOne;
};

// The sum below, with W (when WithW) joining the early part of Lo.
template <bool WithW>
[[gnu::always_inline]] inline TSum SumOfReduced(const TReduced& X, double W) {
    using Native::Detail::FastTwoSum;
    using Native::Detail::TDd;
    using Native::Detail::TwoProd;
    const double r = X.R;
    const TDd r2 = TwoProd(r, r);
    const double r3 = r2.Hi * r;
    const double t1 = std::fma(X.E, Ln2Hi, X.T->Hi);
    const TDd s2 = FastTwoSum(t1, r);
    const TDd s3 = FastTwoSum(s2.Hi, -0.5 * r2.Hi);
    const double tails = std::fma(X.E, Ln2Lo, X.T->Lo);
    double early = (tails + s2.Lo) + std::fma(r2.Lo, -0.5, s3.Lo);
    if constexpr (WithW)
        early += W;
    // q = r^3 p joins lo last, in an FMA: it is the latest term.
    return {s3.Hi, std::fma(r3, SeriesTail(r, r2.Hi), early), r2.Hi, t1 == 0.0};
}

[[gnu::always_inline]] inline TSum DoubleDoubleSum(const TReduced& X) { return SumOfReduced<false>(X, 0.0); }

// The plain double form (its bound is proved in Rodu387Log.cpp): ln x as
// Hi + Lo within 2^-52.1 r^2 + 2^-84 |ln x|, R2 = r^2 rounded. Rest (a
// small relative correction of the argument, ln(x (1 + Rest)) ~ ln x +
// Rest) joins the early part of Lo, so that the polynomial is the last term
// added; each caller adds its rounding to its bound.
// Lo is Early + W rounded, W the polynomial's part (the latest): a test may
// add its bound to Early before W comes, a shorter chain (SettledSplit).
struct TPlainSum {
    double Hi, Lo, R2, Early, W;
};

// Whether both ends of Hi + (Early +- Err) + W round to one double (Out):
// the bound joins the early part while the polynomial is still running.
// The ends are compared as bits (one branch, not two for the unordered
// case): they are never NaN here, and ends of +0 and -0 only go on to the
// next form.
[[gnu::always_inline]] inline bool SettledSplit(const TPlainSum& F, double Err, double& Out) {
    Out = F.Hi + ((F.Early + Err) + F.W);
    const double other = F.Hi + ((F.Early - Err) + F.W);
    return __builtin_bit_cast(uint64_t, Out) == __builtin_bit_cast(uint64_t, other);
}

// Base2 (X reduced with Log2Table): log2 x = e + T.Hi + T.Lo + log2(1 + r),
// r/ln2 as rh + rl and the polynomial's coefficients scaled by 1/ln2 (its
// bound is proved in Rodu387Log.cpp).
template <bool WithRest, bool Base2 = false>
[[gnu::always_inline]] inline TPlainSum PlainSumOfReduced(const TReduced& X, double Rest) {
    // 1/ln2 as Ch + Cl. p = 1/3 - r/4 + r^2/5 - r^3/6 + r^4/7 with the
    // term r^5/8 economized over |r| <= 2^-8 (into those of r and r^3), for
    // Base2 scaled by 1/ln2 (log_polynomial.py in tests/math/data).
    constexpr double Ch = 0x1.71547652b82fep+0, Cl = 0x1.777d0ffda0d24p-56;
    constexpr double C2 = Base2 ? -0x1.71547652b82fep-1 : -0.5;
    constexpr double P0 = Base2 ? 0x1.ec709dc3a03fdp-2 : 0x1.5555555555555p-2;
    constexpr double P1 = Base2 ? -0x1.715476527e7abp-2 : -0x1.ffffffffb0000p-3;
    constexpr double P2 = Base2 ? 0x1.2776c50ef9bfep-2 : 0x1.999999999999ap-3;
    constexpr double P3 = Base2 ? -0x1.ec726b6d34274p-3 : -0x1.5556955555555p-3;
    constexpr double P4 = Base2 ? 0x1.a61762a7aded9p-3 : 0x1.2492492492492p-3;
    const double r = X.R;
    const double r2 = r * r;
    // Estrin's scheme, and w in one FMA: the chain of dependent operations
    // stays short, so that calls overlap.
    const double p = std::fma(r2, std::fma(r2, P4, std::fma(r, P3, P2)), std::fma(r, P1, P0));
    const double w = std::fma(r2 * r, p, C2 * r2);
    double t1, rh, tails;
    if constexpr (Base2) {
        t1 = X.E + X.T->Hi;
        rh = r * Ch;
        tails = X.T->Lo + std::fma(r, Cl, std::fma(r, Ch, -rh));
    } else {
        t1 = std::fma(X.E, Ln2Hi, X.T->Hi);
        rh = r;
        tails = std::fma(X.E, Ln2Lo, X.T->Lo);
    }
    const double hi = t1 + rh;
    const double lo1 = (t1 - hi) + rh;
    double early = lo1 + tails;
    if constexpr (WithRest)
        early += Rest;
    return {hi, early + w, r2, early, w};
}

[[gnu::always_inline]] inline TPlainSum PlainSum(const TReduced& X) { return PlainSumOfReduced<false>(X, 0.0); }

[[gnu::always_inline]] inline TPlainSum PlainSumTimesOnePlus(const TReduced& X, double Rest) {
    return PlainSumOfReduced<true>(X, Rest);
}

[[gnu::always_inline]] inline TPlainSum PlainSumBase2(const TReduced& X) { return PlainSumOfReduced<false, true>(X, 0.0); }

// The same sum for the argument x (1 + W): W joins the early part of Lo,
// so that a late W (a quotient) does not wait for the polynomial. For
// |W| <= 2^-50 this adds one rounding of the early part, below
// 2^-53 (2^-25 + 2^-42 |hi| + |W|).
[[gnu::always_inline]] inline TSum DoubleDoubleSumTimesOnePlus(const TReduced& X, double W) {
    return SumOfReduced<true>(X, W);
}

// ln(Uh (1 + W)) rounded into Out, for finite Uh > 1 and |W| <= 2^-50.5,
// where the callers' own errors (of u, and ln(1 + W) - W) stay below
// 2^-100.4 absolute against results above 2^-26.5 (or 2^-102 above
// 2^-27): the plain double form first (its test 2^-51 r^2 + 2^-73 |hi|),
// the double-double form (2^-66 |hi|) when that fails. False when neither
// settles it. The bounds are proved in Rodu387ArcHyperbolic.cpp.
[[gnu::always_inline]] inline bool RoundedLnTimesOnePlus(double Uh, double W, double& Out) {
    constexpr double plainBound = 0x1p-73, plainBoundR2 = 0x1p-51, bound = 0x1p-66;
    const TReduced u = ReduceNormal(Uh);
    const TPlainSum f = PlainSumTimesOnePlus(u, W);
    const double plainError = std::fma(f.R2, plainBoundR2, plainBound * f.Hi);
    Out = f.Hi + (f.Lo + plainError);
    if (__builtin_expect(Out == f.Hi + (f.Lo - plainError), 1))
        return true;
    const TSum s = DoubleDoubleSumTimesOnePlus(u, W);
    Out = s.Hi + (s.Lo + bound * s.Hi);
    return Out == s.Hi + (s.Lo - bound * s.Hi);
}

} // namespace LogKernel
} // namespace Rodu387
} // namespace Kelrune
