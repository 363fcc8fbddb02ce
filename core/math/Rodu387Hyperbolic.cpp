#include "kelrune/core/math/Rodu387Real.h"

#include <cmath>
#include <cstdint>

#include "kelrune/core/math/detail/ExpKernel.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/native/mathext/detail/HyperbolicBall.h"

// sinh and cosh from e^a and e^-a, a = |x|: e^a the double-double of the
// exponential kernel (detail/ExpKernel.h), renormalized (exact), with a
// relative error below eps = 2^-67.32; e^-a its reciprocal q + q r, q = 1/hi
// and r = 1 - q (hi + lo) by FMAs (exact but for 2^-105), so that its
// relative error is eps too, plus 2^-102. Their sum and difference add next to
// nothing: e^a >= e^-a, so the heads' sum and its rounding error are exact
// (Fast2Sum), and adding the tails rounds by less than 2^-100 (e^a + e^-a).
// Neither does tanh's quotient: q = N.hi (1/D.hi), whose remainder N - q D
// two FMAs give to 2^-104 N, and that remainder times 1/D.hi is the low part
// (2^-100).
// - cosh = (e^a + e^-a)/2, from the kernel's pair as it comes (H + L,
//   |L| < 2^-16.99 H) so that the division waits for the head only:
//   q0 = 1/H rounded, q = q0 - q0^2 L = (1 + n)/(H + L) with |n| < 2^-33.97
//   (L^2/H^2 and three roundings of 2^-53), r = 1 - q (H + L) = -n by two
//   FMAs (the inner one is near 2^-17 and rounds by 2^-70, the outer by
//   2^-87), and 1/(H + L) = q/(1 + n) = q (1 + r + r^2 + ...), of which
//   q (1 + r + r^2) leaves out r^3 < 2^-101: its error is eps + 2^-69.9.
//   The sum rounds the tails, below 2^-16.99 of the heads, by 2^-70 twice,
//   and the test's own sum lo +- bound by 2^-70 once more: below
//   eps + 2^-67.9 < 2^-66.5 (e^a + e^-a); the test takes 2^-66 (a margin of
//   1.4x) before the exact halving.
// The errors of sinh and tanh come from the one error of e^a (or e^2a),
// carried through the exact maps E -> (E - 1/E)/2 and E -> (E - 1)/(E + 1),
// so the tests take them as they are for each argument, not at their worst
// (a fixed relative bound would send about 1 argument in 400 to ball
// arithmetic, which costs more than all the rest):
// - sinh = (e^a - e^-a)/2: an error d in e^a moves it by (1 + e^-2a) d/2,
//   below eps cosh(a) (+ 2^-100 (e^a + e^-a) from the sums), which is
//   relative to the difference: up to eps coth(a) < 32.01 eps for a >= 2^-5.
//   The test takes 2^-67 (hi(e^a) + hi(e^-a))/2 (a margin of 1.23x).
// - tanh = (e^2a - 1)/(e^2a + 1), one exponential: e^2a - 1 and e^2a + 1 are
//   sums as above (e^2a >= 1), and an error d in E = e^2a moves the quotient
//   by 2d/(E + 1)^2 <= eps 2E/(E + 1)^2 <= eps/2 absolute (2E <= (E + 1)^2/2);
//   with the sums' and the quotient's 2^-99, below 2^-68.31. The test takes
//   2^-68 absolute (a margin of 1.24x).
// Below a = 2^-5 the cancellation costs too much, and the odd
// series x + x w serves, w = (sinh x - x)/x or (tanh x - x)/x, from the series
// in u = x^2 up to the u^6 term (tanh) or the u^5 term (sinh): the left-out
// terms are below 2^-75 relative. x^2, the Horner steps (only the rounding of
// the leading coefficient and of the last addition count, the others are
// scaled by u < 2^-10) and the product u S(u) are rounded four times, so
// |w~ - w| < 4.02u |w| < 2^-50.99 |w|; hi = x + x w~ rounded by an FMA,
// x - hi is exact, and a second FMA gives the rounding error of hi to
// 2^-106. The test takes |hi| (2^-50 |w~| + 2^-100).
// Below |x| = 2^-27, x is the correctly rounded sinh and tanh: x^3/3 is below
// half the spacing of the doubles next to x, even below a power of two.
// e^a must stay normal: a <= 708. Beyond, to overflow, ball arithmetic; the
// results that fail the test go there too (about 1 in 1000 near the cut,
// far fewer elsewhere).
//
// Built for processors with and without FMA, as the exponentials are.
namespace Kelrune {
inline namespace Rodu387 {
namespace {

using namespace ExpKernel;
using Native::Detail::FastTwoSum;
using Native::Detail::HyperbolicBall;
using Native::Detail::NearestInteger;
using Native::Detail::TDd;
using Native::Detail::THyperbolic;

constexpr double SeriesCut = 0x1p-5;
constexpr double TinyCut = 0x1p-27;
constexpr double KernelRange = 708.0;
// tanh rounds to 1 from here on: 1 - tanh(a) < 2 e^-2a < 2^-54.
constexpr double TanhSaturation = 19.1;
// sinh and cosh overflow from here on (ln(2^1025) = 710.5).
constexpr double Overflow = 711.0;
constexpr double CoshBound = 0x1p-66;
// Absolute bounds: per unit of e^a + e^-a (sinh) and of tanh's range.
constexpr double SinhBound = 0x1p-68;
constexpr double TanhBound = 0x1p-68;

// V rounded to a double when both ends of V +- Err round alike.
inline bool RoundsWithin(TDd V, double Err, double& Out) {
    const double up = V.Hi + (V.Lo + Err);
    if (__builtin_expect(up != V.Hi + (V.Lo - Err), 0))
        return false;
    Out = up;
    return true;
}

// The same for an error of Bound |V|.
inline bool RoundsSafely(TDd V, double Bound, double& Out) { return RoundsWithin(V, Bound * V.Hi, Out); }

// X (1 + W) correctly rounded from W with the error above, or false.
inline bool OddSeries(double X, double W, double& Out) {
    const double hi = std::fma(X, W, X);
    const double lo = std::fma(X, W, X - hi);
    return RoundsSafely({hi, lo}, std::fma(std::fabs(W), 0x1p-50, 0x1p-100), Out);
}

inline double SinhSeriesTerm(double X) {
    const double u = X * X;
    return u * (1.0 / 6 + u * (1.0 / 120 + u * (1.0 / 5040 + u * (1.0 / 362880 + u * (1.0 / 39916800)))));
}

inline double TanhSeriesTerm(double X) {
    const double u = X * X;
    return u * (-1.0 / 3 +
                u * (2.0 / 15 +
                     u * (-17.0 / 315 +
                          u * (62.0 / 2835 +
                               u * (-1382.0 / 155925 + u * (21844.0 / 6081075 + u * (-929569.0 / 638512875)))))));
}

struct TExpPair {
    TDd Plus;  // e^A
    TDd Minus; // e^-A
};

inline TDd Scale(int64_t K, TDd M) {
    const double scale = TwoPower(K);
    return {M.Hi * scale, M.Lo * scale};
}

// e^A for 0 <= A <= 708.
inline TDd ExpOf(double A) {
    const double k = NearestInteger(A, InvStep);
    const int64_t n = static_cast<int64_t>(k);
    const TDd e = Scale(n, Mantissa(n, std::fma(k, -C1, A), k * -C2));
    // The kernel's low part may reach 2^-16 of its head; Fast2Sum brings it
    // below an ulp, so that the sums and the quotient below round only tails.
    return FastTwoSum(e.Hi, e.Lo);
}

// 1/E for the kernel's pair as it comes (|E.Lo| < 2^-16.99 E.Hi): the
// division starts from the head alone, in parallel with the kernel's low
// part (see cosh above).
inline TDd EarlyReciprocal(TDd E) {
    const double q0 = 1.0 / E.Hi;
    const double q = std::fma(-q0 * q0, E.Lo, q0);
    const double r = std::fma(-q, E.Lo, std::fma(-q, E.Hi, 1.0));
    return {q, q * std::fma(r, r, r)};
}

inline TDd Reciprocal(TDd E) {
    const double q = 1.0 / E.Hi;
    const double r = std::fma(-q, E.Lo, std::fma(-q, E.Hi, 1.0));
    return {q, q * r};
}

inline TExpPair ExpPair(double A) {
    const TDd e = ExpOf(A);
    return {e, Reciprocal(e)};
}

inline TDd Half(TDd V) { return {V.Hi * 0.5, V.Lo * 0.5}; }

// P + M or P - M (Sign -1.0) for P >= M >= 0, error above.
inline TDd SumOf(TDd P, TDd M, double Sign) {
    const TDd heads = FastTwoSum(P.Hi, Sign * M.Hi);
    return {heads.Hi, heads.Lo + std::fma(Sign, M.Lo, P.Lo)};
}

// N / D for 0 < N < D, error above; one division only.
inline TDd Quotient(TDd N, TDd D) {
    const double inverse = 1.0 / D.Hi;
    const double q = N.Hi * inverse;
    const double remainder = std::fma(-q, D.Hi, N.Hi) + std::fma(-q, D.Lo, N.Lo);
    return {q, remainder * inverse};
}

[[gnu::noinline, gnu::cold]] double SlowHyperbolic(THyperbolic Function, double X) {
    if (std::isnan(X))
        return X + X;
    const double a = std::fabs(X);
    if (Function == THyperbolic::Tanh && a >= TanhSaturation)
        return std::copysign(1.0, X);
    if (a >= Overflow)
        return Function == THyperbolic::Sinh ? std::copysign(HUGE_VAL, X) : HUGE_VAL;
    return HyperbolicBall(Function, X);
}

} // namespace

__attribute__((target_clones("fma", "default"))) double Sinh(double X) {
    const double a = std::fabs(X);
    double result;
    if (a < SeriesCut) {
        if (a < TinyCut)
            return X;
        if (OddSeries(X, SinhSeriesTerm(X), result))
            return result;
    } else if (__builtin_expect(a <= KernelRange, 1)) {
        const TExpPair e = ExpPair(a);
        const double err = SinhBound * (e.Plus.Hi + e.Minus.Hi);
        if (RoundsWithin(Half(SumOf(e.Plus, e.Minus, -1.0)), err, result))
            return X < 0.0 ? -result : result;
    }
    return SlowHyperbolic(THyperbolic::Sinh, X);
}

__attribute__((target_clones("fma", "default"))) double Cosh(double X) {
    const double a = std::fabs(X);
    double result;
    if (__builtin_expect(a <= KernelRange, 1)) {
        const double k = NearestInteger(a, InvStep);
        const int64_t n = static_cast<int64_t>(k);
        const TDd e = Scale(n, Mantissa(n, std::fma(k, -C1, a), k * -C2));
        if (RoundsSafely(SumOf(e, EarlyReciprocal(e), 1.0), CoshBound, result))
            return 0.5 * result;
    }
    return SlowHyperbolic(THyperbolic::Cosh, X);
}

__attribute__((target_clones("fma", "default"))) double Tanh(double X) {
    const double a = std::fabs(X);
    double result;
    if (a < SeriesCut) {
        if (a < TinyCut)
            return X;
        if (OddSeries(X, TanhSeriesTerm(X), result))
            return result;
    } else if (__builtin_expect(a < TanhSaturation, 1)) {
        const TDd e = ExpOf(2.0 * a);
        constexpr TDd one{1.0, 0.0};
        if (RoundsWithin(Quotient(SumOf(e, one, -1.0), SumOf(e, one, 1.0)), TanhBound, result))
            return X < 0.0 ? -result : result;
    }
    return SlowHyperbolic(THyperbolic::Tanh, X);
}

void SinhCosh(double X, double& SinhX, double& CoshX) {
    SinhX = Sinh(X);
    CoshX = Cosh(X);
}

double TanhX(double X) { return Tanh(X); }

} // namespace Rodu387
} // namespace Kelrune
