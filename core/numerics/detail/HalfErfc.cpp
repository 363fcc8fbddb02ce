// erfc(t)/2 for the vector normal distribution, to within 0.75 ulp: the C
// library's double erfc is up to several ulp off in the lower tail.
//
// t = (Mu - x)/(Sigma sqrt 2) is formed as a double-double (to about 2^-100):
// rounding it to one double would move the result by 2 t^2 eps relative,
// hundreds of ulp deep in the tail. For a = |t| below 26.5, erfc(t) at
// t = a + tl (|tl| <= 2^-53 a) is e^(-a^2) g(a + tl) with
// g(x) = e^(x^2) erfc(x), smooth and slowly varying, and to first order in tl
//   erfc(a + tl) = e^(-a^2) (g(a) - tl 2/sqrt(pi))
// (g' = 2 x g - 2/sqrt(pi); the -2 a tl g of e^(-2 a tl) cancels against
// g' tl's first term). Left out: tl^2 terms, below 2^-100 relative.
// - a^2 = H + L exactly (an FMA); e^(-H - L) comes from the scalar
//   exponential's double-double kernel (2^-67.3 relative).
// - g(a) from the pieces of ScaledErfcTable.h: Hi + Lo + d P(d) with
//   d = a - Centre, exact where a and Centre share a binade (every piece but
//   the first, where d is rounded by 2^-59 absolute, 2^-58.8 of g); |d P(d)|
//   is at most 0.035 g, so P's rounding (about 2^-50 of itself) adds below
//   2^-54.8 of g, the pieces themselves 2^-58.1.
// - The product is rounded once (an FMA over the low parts): 0.5 ulp.
// Together under 0.75 ulp. For t < 0 the result is 1 - erfc(a)/2, rounded
// once more in a result of at least 1/2. Beyond 26.5 the result is
// subnormal or zero (t > 0) or rounds to 1 (t < 0): the scalar form
// decides there, as it does for arguments the double-double cannot hold.
#include "kelrune/core/numerics/detail/HalfErfc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kelrune/core/math/detail/ExpKernel.h"
#include "kelrune/core/numerics/ProbabilitiesDist.h"
#include "kelrune/core/numerics/detail/ScaledErfcTable.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune::Detail {
namespace {

using Native::Detail::FastTwoSum;
using Native::Detail::NearestInteger;
using Native::Detail::TDd;
using Native::Detail::TwoProd;
using Native::Detail::TwoSum;

constexpr double TwoOverSqrtPi = 0x1.20dd750429b6dp+0;
constexpr double LastFastArgument = 26.5;
constexpr double SqrtHalfHi = 0x1.6a09e667f3bcdp-1; // sqrt(1/2) to 2^-108
constexpr double SqrtHalfLo = -0x1.bdd3413b26456p-55;

// The piece of [0, 32) that holds A: sixteenths below 1, then 16 pieces per
// binade picked by the exponent and the top four fraction bits.
inline const TScaledErfcPiece& PieceOf(double A) {
    if (A < 1.0)
        return ScaledErfcPieces[static_cast<int>(A * 16.0)];
    const uint64_t bits = __builtin_bit_cast(uint64_t, A);
    return ScaledErfcPieces[16 + static_cast<int>((bits >> 48) - (uint64_t{1023} << 4))];
}

// g(A) as a double-double (see the bound above).
inline TDd ScaledErfc(double A) {
    const TScaledErfcPiece& p = PieceOf(A);
    const double d = A - p.Centre;
    // Estrin's scheme: successive elements overlap better with a short chain.
    const double* a = p.A;
    const double d2 = d * d, d4 = d2 * d2;
    const double q0 = std::fma(std::fma(a[3], d, a[2]), d2, std::fma(a[1], d, a[0]));
    const double q1 = std::fma(std::fma(a[7], d, a[6]), d2, std::fma(a[5], d, a[4]));
    const double poly = std::fma(a[8], d4 * d4, std::fma(q1, d4, q0));
    const double tail = d * poly;
    const double hi = p.Hi + tail;
    return {hi, ((p.Hi - hi) + tail) + p.Lo};
}

// erfc(A + Tl) for 0 <= A < 26.5.
inline double Erfc(double A, double Tl) {
    const TDd square = TwoProd(A, A);
    const double x = -square.Hi;
    const double k = NearestInteger(x, ExpKernel::InvStep);
    const TDd e = ExpKernel::Mantissa(static_cast<int64_t>(k), std::fma(k, -ExpKernel::C1, x),
                                      std::fma(k, -ExpKernel::C2, -square.Lo));
    const TDd g = ScaledErfc(A);
    const double sHi = g.Hi;
    const double sLo = g.Lo - TwoOverSqrtPi * Tl;
    const double product = std::fma(e.Hi, sHi, std::fma(e.Hi, sLo, e.Lo * sHi));
    return product * ExpKernel::TwoPower(static_cast<int64_t>(k));
}

// 1/(Sigma sqrt 2) as a double-double to about 2^-104: the quotient's
// remainder is exact (an FMA), sqrt(1/2) is SqrtHalfHi + SqrtHalfLo.
inline TDd InverseScale(double Sigma) {
    const double inverse = 1.0 / Sigma;
    const double inverseLo = std::fma(-inverse, Sigma, 1.0) / Sigma;
    const double hi = inverse * SqrtHalfHi;
    return FastTwoSum(hi, std::fma(inverse, SqrtHalfHi, -hi) + std::fma(inverse, SqrtHalfLo, inverseLo * SqrtHalfHi));
}

// (Mu - X) Scale as a double-double: Mu - X exactly, the product to 2^-104.
inline TDd ScaledDistance(double X, double Mu, TDd Scale) {
    const TDd difference = TwoSum(Mu, -X);
    const double hi = difference.Hi * Scale.Hi;
    return FastTwoSum(hi, std::fma(difference.Hi, Scale.Hi, -hi) +
                              std::fma(difference.Hi, Scale.Lo, difference.Lo * Scale.Hi));
}

} // namespace

__attribute__((target_clones("fma", "default"))) void HalfErfcOfScaled(int32_t N, const double* P, double* Y,
                                                                          double Mu, double Sigma) {
    const TDd scale = InverseScale(Sigma);
    for (int32_t I = 0; I < N; ++I) {
        const TDd t = ScaledDistance(P[I], Mu, scale);
        const double a = std::fabs(t.Hi);
        if (__builtin_expect(a < LastFastArgument, 1)) {
            // Either side without a branch (signs are mixed in most data):
            // erfc(-a - tl) = 2 - erfc(a + tl).
            const double sign = t.Hi < 0 ? -1.0 : 1.0;
            const double half = 0.5 * Erfc(a, sign * t.Lo);
            Y[I] = std::fma(sign, half, t.Hi < 0 ? 1.0 : 0.0);
        } else {
            Y[I] = NormalCDF(P[I], Mu, Sigma);
        }
    }
}

} // namespace Kelrune::Detail
