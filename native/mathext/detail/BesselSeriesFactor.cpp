#include "kelrune/native/mathext/detail/BesselSeriesFactor.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "kelrune/native/mathext/detail/BesselGamma.h"

namespace Kelrune::Native::Detail {

namespace {

// The exponential and the sine's ranges.
constexpr double MaxReducedArgument = 0x1p20;

} // namespace

// L0 = log(S.Hi) in doubles (any libm's within 2^-40 of log S, as S.Hi is
// within 2^-53 relative of S), then log S = L0 + log(1 + e), e = S e^(-L0) - 1,
// |e| < 2^-39.9. e^(-L0) = m 2^k from QuickExp (relative error QuickExpError),
// |k| <= 1002, so 2^k is a normal double and the scaling exact; the product
// S m adds 7 u^2 and the difference with 1 is exact (Sterbenz, e small): e is
// within 1.001 (QuickExpError + 2^-103). log(1 + e) = e - e^2/2 + r, |r| <=
// |e|^3/3 < 2^-121; e^2/2 from e.Hi in doubles within 2^-130. The last sum
// adds 3 u^2 |log S|. Together below 2^-69.9 + 3 u^2 |log S|.
KELRUNE_DD_CLONES TDd LeanLog(TDd S) {
    const double l0 = std::log(S.Hi);
    long k = 0;
    const TDd inverse = QuickExp(TDd{-l0, 0.0}, k);
    const double scale = std::bit_cast<double>(static_cast<uint64_t>(1023 + k) << 52);
    const TDd e = (S * inverse) * scale - TDd{1.0, 0.0};
    return TDd{l0, 0.0} + FastTwoSum(e.Hi, e.Lo - 0.5 * e.Hi * e.Hi);
}

// t0 = atan2(Y, X) in doubles (any libm's within 2^-40), then t = t0 +
// atan(tau), tau = tan(t - t0) = (Y c - X s) / (X c + Y s), s, c = sin t0,
// cos t0 (the denominator is |z| cos(t - t0) > 0.99 |z|). s and c from
// QuickSinCos are each within QuickSinCosError: the numerator and the
// denominator move by at most that times |X| + |Y| <= sqrt 2 |z|, tau by
// below 1.43 QuickSinCosError (their double-double rounding, 2^-104 |z|
// each, adds below 2^-102). tau in doubles from the leading parts: three
// roundings, 2^-51.4 of |tau| < 2^-39.9; atan(tau) - tau below |tau|^3/3 <
// 2^-121; the last sum is exact (TwoSum). Below 2^-66.4 < LeanArgError.
KELRUNE_DD_CLONES TDd LeanArg(double X, double Y) {
    const double t0 = std::atan2(Y, X);
    TDd s, c;
    QuickSinCos(TDd{t0, 0.0}, s, c);
    const TDd numerator = s * X - c * Y;
    const TDd denominator = c * X + s * Y;
    return TwoSum(t0, -(numerator.Hi / denominator.Hi));
}

// (z/2)^Nu / Gamma(1 + Nu) = e^(A + iB), B = Nu arg z, A = Nu log|z/2| -
// log Gamma(1 + Nu) from order QuickStirlingOrder on; below it A = Nu
// log|z/2| and the result times QuickReciprocalGammaDd.
//
// Error. log|z/2| = LeanLog(|z|^2/4)/2 (|z|^2 from exact squares, 3 u^2; the
// halving exact) is within LeanLogError/2 + 2^-103 |log|z/2|| + 2^-104, B's
// argument within LeanArgError; the products by Nu add 2 u^2 of |A| and
// |B|, the difference with log Gamma its bound (QuickLogGammaError (1 + Nu)
// + 2^-72) and 3 u^2 |A|. Errors dA, dB in A and B become a relative error
// |e^(dA + i dB) - 1| <= 1.01 (|dA| + |dB|) of e^(A + iB) (the sum stays
// below 2^-50: Nu <= 1024, |A|, |B| < 2^20); QuickExp adds QuickExpError,
// QuickSinCos QuickSinCosError to each part (2 QuickSinCosError in
// modulus), the last products 7 u^2 each; all these compound within 1.01
// times their sum. Below order 31 the product with 1/Gamma(1 + Nu) adds its
// bound and 7 u^2 (1.01 for the compounding).
KELRUNE_DD_CLONES bool QuickSeriesFactor(std::complex<double> z, double Nu, TDdPower& Out) {
    const double x = z.real(), y = z.imag() == 0.0 ? 0.0 : z.imag(); // -0 is the upper side too
    const TDd quarterSquare = (TwoProd(x, x) + TwoProd(y, y)) * 0.25;
    if (!(quarterSquare.Hi >= 0x1p-402 && quarterSquare.Hi <= 0x1p38 && Nu >= 0.0 && Nu <= MaxGammaOrder))
        return false;
    const TDd logHalfModulus = LeanLog(quarterSquare) * 0.5;
    const TDd theta = LeanArg(x, y);
    const bool stirling = Nu >= QuickStirlingOrder;
    const TDd power = logHalfModulus * Nu;
    const TDd a = stirling ? power - QuickLogGamma(Nu) : power;
    const TDd b = theta * Nu;
    if (!(std::fabs(a.Hi) < MaxReducedArgument && std::fabs(b.Hi) < MaxReducedArgument))
        return false;
    TDd sin, cos;
    QuickSinCos(b, sin, cos);
    TDd magnitude = QuickExp(a, Out.Exponent);
    const double logError = 0.5 * LeanLogError + 0x1p-103 * std::fabs(logHalfModulus.Hi) + 0x1p-104;
    double exponentError = Nu * logError + 0x1p-105 * std::fabs(power.Hi);
    if (stirling)
        exponentError += QuickLogGammaError * (1.0 + Nu) + 0x1p-72 + 0x1p-104 * std::fabs(a.Hi);
    const double angleError = Nu * LeanArgError + 0x1p-105 * std::fabs(b.Hi);
    double error = 1.01 * (1.01 * (exponentError + angleError) + QuickExpError + 2.0 * QuickSinCosError + 0x1p-102);
    if (!stirling) {
        TDdScaled reciprocal;
        if (!QuickReciprocalGammaDd(Nu, reciprocal))
            return false;
        magnitude = magnitude * reciprocal.Mantissa;
        error = 1.01 * (error + reciprocal.RelativeError + 0x1p-103);
    }
    Out.Mantissa = {magnitude * cos, magnitude * sin};
    Out.RelativeError = error;
    return true;
}

// t_0 = 1, t_k = t_(k-1) W / (k (B + k - 1)), each ratio at most 2^-8
// (|W| <= ModulusBound(W) <= 2^-8 B <= 2^-8 k (B + k - 1)): t_1 = W (1/B) in
// double-double, the others in doubles from t_1's leading parts, summed
// until a term's ModulusBound falls to 2^-80 (by k = 10, as |t_k| <=
// 2^-8k / k!).
// Error. t_1: the division 15 u^2, the products 7 u^2, W's own error
// (SeriesInputError): below 2^-98 of |t_1|. A step in doubles: W's leading
// parts (1.5 u of |W|), the complex product (3 u), the denominator from B's
// leading part, the sum and the product by k (3 u), the division (u), W's
// own error: 9 u in all; with t_1's leading parts (1.5 u) term k >= 2 is
// within 1.01 k 9 u of itself (k <= 12). Their sums in doubles: each
// addition u of the moduli so far, below K u of the moduli in each part,
// 2 K u in modulus; the two double-double sums forming 1 + t_1 + the rest,
// 3 u^2 each of a sum below 1.01. The terms left out: below 2^-8 / (1 -
// 2^-8) of the last (ratios at most 2^-8). Underflow in a step: below
// 2^-1070 each. The factor 1.01 for the moduli of the leading parts
// standing for the terms'.
KELRUNE_DD_CLONES bool SumSmallArgument0F1(TDd B, const TDdComplex& W, TSeriesSum& Out) {
    constexpr int MaxTerms = 12;
    if (!(B.Hi >= 1.0 && ModulusBound(W) <= SmallSeriesRatio * B.Hi))
        return false;
    const TDdComplex first = W * (TDd{1.0, 0.0} / B);
    const double wRe = W.Re.Hi, wIm = W.Im.Hi;
    double re = first.Re.Hi, im = first.Im.Hi, sumRe = 0.0, sumIm = 0.0, moduli = 0.0, weighted = 0.0;
    for (int k = 2; k <= MaxTerms; ++k) {
        const double denominator = k * (B.Hi + (k - 1));
        const double nextRe = re * wRe - im * wIm, nextIm = re * wIm + im * wRe;
        re = nextRe / denominator;
        im = nextIm / denominator;
        sumRe += re;
        sumIm += im;
        const double modulus = std::fabs(re) + std::fabs(im);
        moduli += modulus;
        weighted += k * modulus;
        if (modulus <= 0x1p-80) {
            Out.Sum = TDdComplex{{TDd{1.0, 0.0} + first.Re}, first.Im} + TDdComplex{{sumRe, 0.0}, {sumIm, 0.0}};
            Out.Error = 1.01 * (0x1p-98 * ModulusBound(first) + 1.01 * 0x1.2p-50 * weighted +
                                2.0 * k * 0x1p-53 * moduli + 0x1p-102 + 0x1.02p-8 * modulus + k * 0x1p-1070);
            return true;
        }
    }
    return false;
}

} // namespace Kelrune::Native::Detail
