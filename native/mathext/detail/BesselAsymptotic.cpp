#include "kelrune/native/mathext/detail/BesselAsymptotic.h"

#include <array>
#include <cmath>
#include <limits>

#include "kelrune/native/mathext/detail/DoubleDoublePower.h"

namespace Kelrune::Native::Detail {

namespace {

// Per term, t_k = t_(k-1) (4nu^2 - (2k-1)^2) / (8k) * (1/z) takes the error
// of 1/z (26 u^2 in modulus), of the factor (a sum and a division, 18 u^2),
// of its product by 1/z (10 u^2) and of the product by the previous term
// (15 u^2): below 70 u^2, budgeted as 512 u^2.
constexpr double TermError = 0x1p-97;
// Each addition to the sum: 3 u^2 per part, taken as 8 u^2 in modulus.
constexpr double AdditionError = 0x1p-103;
// Terms below this fraction of the sum of moduli no longer matter.
constexpr double NegligibleTerm = 0x1p-110;
constexpr int MaxTerms = 200;
constexpr double Pi = 3.141592653589793;
// sqrt(pi/2) as a double-double (within u^2/2).
constexpr TDd SqrtHalfPi{1.2533141373155003, -9.164289990229583e-17};
// Beyond this modulus e^(-z) is left to the ball arithmetic (the reduction
// of sin and cos stops at 2^20).
constexpr double MaxFactorModulus = 0x1p20;

// 1/z = conj(z) / |z|^2: the squares exact, their sum 3 u^2, each part's
// division 15 u^2.
TDdComplex Reciprocal(std::complex<double> z) {
    const TDd squares = TwoProd(z.real(), z.real()) + TwoProd(z.imag(), z.imag());
    return {TDd{z.real(), 0.0} / squares, TDd{-z.imag(), 0.0} / squares};
}

// The bound on the remainder after the terms before t_l (Olver's, for real
// nu): |R_l| <= 2 |a_l| V(t^-l) exp(|nu^2 - 1/4| V(t^-1)), V(f) the
// variation of f along a path from z to +infinity. For Re z >= 0,
// V(t^-l) = |z|^-l; for pi/2 <= |arg z| <= pi, V(t^-l) <= chi(l) |z|^-l with
// chi(l) = sqrt(pi) Gamma(l/2 + 1) / Gamma(l/2 + 1/2) <= sqrt(pi (l + 1)/2)
// (Wendel's inequality) and chi(1) = pi/2. Term is |a_l / z^l|.
double RemainderBound(std::complex<double> z, double Nu, int L, double Term) {
    const double modulus = std::abs(z);
    const bool rightHalf = z.real() >= 0.0;
    const double chi = rightHalf ? 1.0 : std::sqrt(Pi * (L + 1) / 2.0);
    const double firstVariation = (rightHalf ? 1.0 : Pi / 2.0) / modulus;
    return 2.0 * chi * Term * std::exp(std::fabs(Nu * Nu - 0.25) * firstVariation);
}

// The ratios a_k / a_(k-1) = (4nu^2 - (2k-1)^2) / (8k), each from one
// double-double sum and division as the error budget counts them, formed as
// far as the calls reach and kept for the last order: calls usually run over
// many arguments at one order, and a sweep over orders needs only the few
// terms each sum takes (not all MaxTerms).
class TRatios {
public:
    // K <= MaxTerms.
    TDd operator[](int K) {
        for (; FCount <= K; ++FCount) {
            const double odd = 2.0 * FCount - 1.0;
            FValues[FCount] = (FFourNuSquared - TDd{odd * odd, 0.0}) / TDd{8.0 * FCount, 0.0};
        }
        return FValues[K];
    }

    void SetOrder(double Nu) {
        if (FNu == Nu)
            return;
        FNu = Nu;
        FFourNuSquared = TwoProd(2.0 * Nu, 2.0 * Nu); // exact
        FCount = 1;
    }

private:
    double FNu = std::numeric_limits<double>::quiet_NaN();
    TDd FFourNuSquared;
    int FCount = 1;
    std::array<TDd, MaxTerms + 1> FValues;
};

TRatios& Ratios(double Nu) {
    thread_local TRatios entry;
    entry.SetOrder(Nu);
    return entry;
}

// 1/sqrt(z), principal branch: y0 from doubles, then one Newton step
// y1 = y0 + y0 r/2, r = 1 - z y0^2. With y0 = y (1 + e), r = -2e - e^2
// (y0 on the principal branch, as std::sqrt's result is), so |e| <=
// |r| / 1.9 while |r| < 2^-40, and y1 = y (1 - 3e^2/2 - e^3/2): within 2 e^2.
// Rounding: r within 30 u^2 (y0^2 and its product by z), the small
// correction and the sum 3 u^2. RelativeError takes both.
TDdComplex InverseRoot(std::complex<double> z, double& RelativeError) {
    const std::complex<double> y0 = 1.0 / std::sqrt(z);
    const TDdComplex y{{y0.real(), 0.0}, {y0.imag(), 0.0}};
    const TDdComplex zz{{z.real(), 0.0}, {z.imag(), 0.0}};
    const TDdComplex r = TDdComplex{{1.0, 0.0}, {0.0, 0.0}} - zz * (y * y);
    const double residual = ModulusBound(r) + 0x1p-100;
    const double e = residual / 1.9;
    RelativeError = residual < 0x1p-40 ? 2.0 * e * e + 0x1p-100 : INFINITY;
    return y + y * (r * 0.5);
}

} // namespace

// Built for processors with and without FMA, as SumHypergeometric0F1.
__attribute__((target_clones("fma", "default"))) bool SumKAsymptotic(std::complex<double> z, double Nu,
                                                                      TSeriesSum& Out) {
    const double modulus = std::abs(z);
    if (!(modulus >= 1.0 && modulus <= 0x1p500))
        return false;
    const TDdComplex inverse = Reciprocal(z);
    TRatios& ratios = Ratios(Nu);
    TDdComplex term{{1.0, 0.0}, {0.0, 0.0}};
    TDdComplex sum = term;
    double sumOfModuli = 1.0, weightedSumOfModuli = 0.0, previous = 1.0;
    for (int k = 1; k <= MaxTerms; ++k) {
        term = term * (inverse * ratios[k]);
        const double termModulus = ModulusBound(term);
        // Past k = nu + 1/2 the ratio of consecutive terms only grows: once
        // they grow the least term is behind.
        const bool pastLeastTerm = k >= Nu + 1.0 && termModulus >= previous;
        if (termModulus <= NegligibleTerm * sumOfModuli || pastLeastTerm || k == MaxTerms) {
            // The term t_k is left out: the remainder bound starts with it.
            // The computed terms are within (1 + TermError)^k - 1 <= 1.02 k
            // TermError of the exact ones; the factor 2 covers that in the
            // remainder, the leading parts standing for the moduli and the
            // rounding of this bound.
            Out.Sum = sum;
            Out.Error = 2.0 * (TermError * weightedSumOfModuli + AdditionError * (k + 1) * sumOfModuli +
                               RemainderBound(z, Nu, k, termModulus));
            return std::isfinite(Out.Error);
        }
        sum = sum + term;
        sumOfModuli += termModulus;
        weightedSumOfModuli += k * termModulus;
        previous = termModulus;
    }
    return false;
}

// The factor F = sqrt(pi/2) / sqrt(z) (times e^(-z) = M 2^Exponent unless
// Scaled): 1/sqrt(z) within InverseRoot's bound, sqrt(pi/2) u^2/2 and its
// product 10 u^2, e^(-z) within ExpMinusError and its product 15 u^2: below
// RelativeError + 2^-96.
__attribute__((target_clones("fma", "default"))) bool KAsymptotic(std::complex<double> z, double Nu, bool Scaled,
                                                                   TSeriesSum& Out, long& Exponent) {
    if (!(std::abs(z) <= MaxFactorModulus))
        return false;
    const std::complex<double> w{z.real(), z.imag() == 0.0 ? 0.0 : z.imag()}; // -0 counts as +0
    TSeriesSum sum;
    if (!SumKAsymptotic(w, Nu, sum))
        return false;
    double rootError = 0.0;
    TDdComplex factor = InverseRoot(w, rootError) * SqrtHalfPi;
    Exponent = 0;
    if (!Scaled)
        factor = factor * ExpMinus(w, Exponent);
    Out = TimesFactor(sum, factor, rootError + 0x1p-96);
    return std::isfinite(Out.Error);
}

} // namespace Kelrune::Native::Detail
