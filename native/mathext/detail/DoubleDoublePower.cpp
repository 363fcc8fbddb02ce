#include "native/mathext/detail/DoubleDoublePower.h"

#include <cmath>

namespace Kelrune::Native::Detail {

namespace {

// Arguments of exp, sin and cos stay below 2^20 in modulus (|nu| <= 2^10,
// |log(|z|/2)| < 2^8); the reduction multiples k then stay below 2^21.
constexpr double MaxReducedArgument = 0x1p20;
// ln 2 and pi/2 in three parts, the first of 32 bits so that k times it is
// exact for |k| < 2^21; what the three parts leave out is below 2^-130.
constexpr double Ln2[3] = {0.6931471806019545, -4.2009150726810846e-11, -1.3124698417785255e-27};
constexpr double HalfPi[3] = {1.5707963267341256, 6.077100506506192e-11, 3.5215598651832e-27};
// Terms of the Taylor series: |s|^15/15! < 2^-117 for |s| <= ln2/32 (exp),
// |r|^30/30! < 2^-117 for |r| <= pi/4 + 2^-40 (sin, cos).
constexpr int ExpTerms = 14;
constexpr int SinCosSteps = 14;
// Absolute error of a reduced argument (below 0.8): three double-double
// subtractions of 3 u^2 each, the parts of the constant left out.
constexpr double ReductionError = 0x1p-103;
// Relative error of ExpReduced's result: the Horner steps add about 4 u^2
// (each step's errors fall on a term below 0.011), s h 7 u^2, the four
// doublings 10 u^2 each and grow what they get by at most 1.1 each, the final
// sum 3 u^2, the reduced argument ReductionError: below 2^-100.2, taken as
// 2^-99. Absolute error of SinCos: about 6 u^2 from the Horner steps (terms
// below 0.1), 7 u^2 from r times the sum, ReductionError: below 2^-102,
// taken as 2^-100.
constexpr double ExpError = 0x1p-99;
constexpr double SinCosError = 0x1p-100;
// Absolute error of Log: e^(-L0)'s relative error, the product and the
// difference forming e (10 u^2), plus 3 u^2 |log S| of the last sum.
constexpr double LogError = ExpError + 0x1p-102;
// Absolute error of Arg: sin and cos of t0 enter the tangent with weights
// summing to at most sqrt 2, the division and sums add a few u^2, plus
// 3 u^2 |arg| < 2^-103.
constexpr double ArgError = 2.0 * SinCosError + 0x1p-102;

double Nearest(double X) { return std::nearbyint(X); }

// 1/j for the exponential's Horner steps and 1/((2j)(2j+1)), 1/((2j-1)(2j))
// for sine and cosine, each within 15 u^2 (a division): a product by them
// costs the error budget of the division it replaces.
struct TReciprocals {
    TDd Exp[ExpTerms + 1];
    TDd Sin[SinCosSteps + 1];
    TDd Cos[SinCosSteps + 1];
    TReciprocals() {
        const TDd one{1.0, 0.0};
        for (int j = 1; j <= ExpTerms; ++j)
            Exp[j] = one / TDd{static_cast<double>(j), 0.0};
        for (int j = 1; j <= SinCosSteps; ++j) {
            Sin[j] = one / TDd{(2.0 * j) * (2.0 * j + 1.0), 0.0};
            Cos[j] = one / TDd{(2.0 * j - 1.0) * (2.0 * j), 0.0};
        }
    }
};

const TReciprocals& Reciprocals() {
    static const TReciprocals table;
    return table;
}

// A - K C, C = Constant[0] + Constant[1] + Constant[2], to ReductionError.
TDd Reduce(TDd A, double K, const double (&Constant)[3]) {
    TDd r = TwoSum(A.Hi, -K * Constant[0]) + TDd{A.Lo, 0.0};
    r = r - TwoProd(K, Constant[1]);
    return r - TDd{K * Constant[2], 0.0};
}

// e^A = result 2^Exponent, relative error ExpError (plus A's own error).
TDd ExpReduced(TDd A, long& Exponent) {
    const TDd* reciprocal = Reciprocals().Exp;
    const double k = Nearest(A.Hi / Ln2[0]);
    const TDd r = Reduce(A, k, Ln2);
    // e^s - 1 for s = r / 16 by Horner: h = 1 + s/j h, from j = ExpTerms down.
    const TDd s{r.Hi / 16.0, r.Lo / 16.0};
    TDd h{1.0, 0.0};
    // (s/j) is off the chain of dependent steps; the rounding is the same.
    for (int j = ExpTerms; j >= 2; --j)
        h = TDd{1.0, 0.0} + (s * reciprocal[j]) * h;
    TDd expm1 = s * h;
    // e^(2s) - 1 = (e^s - 1)(e^s - 1 + 2): no loss as e^s - 1 stays small.
    for (int i = 0; i < 4; ++i)
        expm1 = expm1 * (expm1 + TDd{2.0, 0.0});
    Exponent = static_cast<long>(k);
    return TDd{1.0, 0.0} + expm1;
}

// sin B and cos B to the absolute error SinCosError (plus B's own error).
void SinCos(TDd B, TDd& Sin, TDd& Cos) {
    const TReciprocals& reciprocals = Reciprocals();
    const double q = Nearest(B.Hi / HalfPi[0]);
    const TDd r = Reduce(B, q, HalfPi);
    const TDd square = r * r;
    // sin r = r (1 - r^2/(2*3) (1 - r^2/(4*5) (...))), cos r = 1 - r^2/(1*2) (...).
    TDd sinPart{1.0, 0.0}, cosPart{1.0, 0.0};
    for (int j = SinCosSteps; j >= 1; --j) {
        sinPart = TDd{1.0, 0.0} - (square * reciprocals.Sin[j]) * sinPart;
        cosPart = TDd{1.0, 0.0} - (square * reciprocals.Cos[j]) * cosPart;
    }
    const TDd sinR = r * sinPart;
    // Rotate by q quarter turns: exact swaps and sign changes.
    switch (static_cast<long>(q) & 3) {
        case 0: Sin = sinR; Cos = cosPart; break;
        case 1: Sin = cosPart; Cos = -sinR; break;
        case 2: Sin = -sinR; Cos = -cosPart; break;
        default: Sin = -cosPart; Cos = sinR; break;
    }
}

// log(1 + e) = e - e^2/2 + e^3/3 for |e| < 2^-40 (the rest below 2^-160).
TDd Log1pSmall(TDd E) {
    const TDd square = E * E;
    return E - square * 0.5 + square * E / TDd{3.0, 0.0};
}

// log S for S > 0: L0 = log(S) in doubles (off by a few ulps at most, below
// 2^-40), then log S = L0 + log(1 + e), e = S e^(-L0) - 1; error LogError +
// 3 u^2 |log S|.
TDd Log(TDd S) {
    const double l0 = std::log(S.Hi);
    long exponent = 0;
    const TDd inverse = ExpReduced(TDd{-l0, 0.0}, exponent);
    TDd scaled = S * inverse;
    scaled = TDd{std::ldexp(scaled.Hi, static_cast<int>(exponent)), std::ldexp(scaled.Lo, static_cast<int>(exponent))};
    return TDd{l0, 0.0} + Log1pSmall(scaled - TDd{1.0, 0.0});
}

// arg z in (-pi, pi] for Y >= +0 or Y < 0: t0 = atan2 in doubles, then
// t0 + atan(tan(t - t0)), tan(t - t0) = (y c - x s) / (x c + y s) with
// s, c = sin t0, cos t0 (the denominator is |z| cos(t - t0) > 0); error
// ArgError.
TDd Arg(double X, double Y) {
    const double t0 = std::atan2(Y, X);
    TDd s, c;
    SinCos(TDd{t0, 0.0}, s, c);
    const TDd numerator = s * X - c * Y;
    const TDd denominator = c * X + s * Y;
    const TDd t = -(numerator / denominator);
    return TDd{t0, 0.0} + t - t * t * t / TDd{3.0, 0.0};
}

} // namespace

// Built for processors with and without FMA, everything it calls inlined
// into each build (as SumHypergeometric0F1).
__attribute__((target_clones("fma", "default"), flatten)) bool HalfPowerDd(std::complex<double> z, double Nu,
                                                                            TDdPower& Out) {
    const double x = z.real(), y = z.imag() == 0.0 ? 0.0 : z.imag(); // -0 is the upper side too
    const double modulus = std::abs(z);
    if (!(modulus >= 0x1p-200 && modulus <= 0x1p20 && std::fabs(Nu) <= 0x1p10))
        return false;
    // log(|z|/2) = log((x^2 + y^2)/4) / 2, the squares exact.
    const TDd squares = TwoProd(x, x) + TwoProd(y, y);
    const TDd logHalfModulus = Log(squares * 0.25) * 0.5;
    const TDd theta = Arg(x, y);
    const TDd a = logHalfModulus * Nu, b = theta * Nu;
    if (!(std::fabs(a.Hi) < MaxReducedArgument && std::fabs(b.Hi) < MaxReducedArgument))
        return false;
    TDd sin, cos;
    SinCos(b, sin, cos);
    const TDd magnitude = ExpReduced(a, Out.Exponent);
    Out.Mantissa = {magnitude * cos, magnitude * sin};
    // Errors in the exponent a (|nu| times half of Log's error, which is
    // LogError + 3 u^2 (2 |log(|z|/2)| + log 4), and 2u^2 |a|) and in the
    // angle b (|nu| ArgError, 2u^2 |b|) become relative errors of the power;
    // exp adds ExpError, sin and cos SinCosError each, the last products 7u^2
    // each. The factor 2 covers the second-order terms.
    const double nu = std::fabs(Nu);
    const double logError = 0.5 * LogError + 0x1p-103 * std::fabs(logHalfModulus.Hi) + 0x1p-104;
    const double exponentError = nu * logError + 0x1p-105 * std::fabs(a.Hi);
    const double angleError = nu * ArgError + 0x1p-105 * std::fabs(b.Hi);
    Out.RelativeError = 2.0 * (exponentError + angleError + ExpError + 2.0 * SinCosError + 0x1p-102);
    return true;
}

} // namespace Kelrune::Native::Detail
