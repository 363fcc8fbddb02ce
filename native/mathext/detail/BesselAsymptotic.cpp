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
// Once a term is below this fraction of the sum of moduli the terms go on
// in doubles (about half of them): their errors, which DoubleStepError
// bounds per term, are then about 2^-100 of the sum per step. (Before
// k = nu + 1/2 the terms may still rise, by less than 8^7/7! with
// nu^2 <= 16|z| as the callers take it; each term's error is counted
// with its own modulus whatever it is.)
constexpr double DoubleTerm = 0x1p-50;
// Per term in doubles, relative to its modulus: the ratio's leading half
// (u and the ratio's own error), 1/z's leading halves (u per part), their
// product (u per part; 3u relative to the factor's modulus together) and the
// complex product by the previous term (sqrt(5) u): below 8u = 2^-50. The
// step into doubles (each part rounded, u) is counted as one such step.
constexpr double DoubleStepError = 0x1p-50;
constexpr int MaxTerms = 200;
// For a quick first attempt (its value need only round, the bound near
// 2^-70 of the sum): the terms go on in doubles from this fraction of the
// sum of moduli on (their errors then below 2^-74 per step) and stop below
// the other (the remainder bound then near 2^-78).
constexpr double QuickDoubleTerm = 0x1p-24;
constexpr double QuickNegligibleTerm = 0x1p-80;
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

// Not inlined: the sums' loops then hold one address of the thread's table
// instead of asking for it (a call into the loader) at every term.
[[gnu::noinline]] TRatios& Ratios(double Nu) {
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
[[gnu::always_inline]] inline TDdComplex InverseRoot(std::complex<double> z, double& RelativeError) {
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

// The expansion's terms up to where the sum stops, the even and the odd
// ones summed apart: at -z the terms are the same with the odd ones negated
// (1/(-z) = -(1/z) exactly, and negation commutes with every rounding, up
// to the sign of a zero part), so
// one pass gives the sums at z and at -z, and the stopping rule (on the
// moduli alone) stops both at the same term.
struct TEvenOddSums {
    TDdComplex Even, Odd;
    // The rounding's share of the error (before the final doubling).
    double RoundingError = 0.0;
    // The first term left out, and its modulus.
    int LeftOut = 0;
    double LeftOutModulus = 0.0;
};

namespace {

// Built for processors with and without FMA, as SumHypergeometric0F1. Of
// internal linkage: clang exports the dispatcher of an undeclared external
// clone as a weak symbol, which the loader then resolves while the library
// is still being relocated.
KELRUNE_DD_CLONES bool SumKAsymptoticTerms(std::complex<double> z, double Nu, TEvenOddSums& Out,
                                           bool Quick = false) {
    const double doubleTerm = Quick ? QuickDoubleTerm : DoubleTerm;
    const double negligibleTerm = Quick ? QuickNegligibleTerm : NegligibleTerm;
    const double modulus = ThresholdModulus(z);
    if (!(modulus >= 1.0 && modulus <= 0x1p500))
        return false;
    const TDdComplex inverse = Reciprocal(z);
    TRatios& ratios = Ratios(Nu);
    TDdComplex term{{1.0, 0.0}, {0.0, 0.0}};
    TDdComplex even = term, odd{{0.0, 0.0}, {0.0, 0.0}};
    double sumOfModuli = 1.0, weightedSumOfModuli = 0.0, previous = 1.0;
    // The terms in doubles: the term, the even and odd sums of those terms,
    // how many steps and terms there were, the sum of the terms' moduli and
    // of the moduli times the steps.
    bool inDoubles = false;
    double re = 0.0, im = 0.0, evenRe = 0.0, evenIm = 0.0, oddRe = 0.0, oddIm = 0.0;
    int steps = 0, doubleTerms = 0;
    double doubleModuli = 0.0, stepWeightedModuli = 0.0;
    const double inverseRe = inverse.Re.Hi, inverseIm = inverse.Im.Hi;
    for (int k = 1; k <= MaxTerms; ++k) {
        double termModulus = 0.0;
        if (inDoubles) {
            const double ratio = ratios[k].Hi;
            const double factorRe = inverseRe * ratio, factorIm = inverseIm * ratio;
            const double nextRe = re * factorRe - im * factorIm;
            im = re * factorIm + im * factorRe;
            re = nextRe;
            ++steps;
            termModulus = std::fabs(re) + std::fabs(im);
        } else {
            term = term * (inverse * ratios[k]);
            termModulus = ModulusBound(term);
        }
        // Past k = nu + 1/2 the ratio of consecutive terms only grows: once
        // they grow the least term is behind.
        const bool pastLeastTerm = k >= Nu + 1.0 && termModulus >= previous;
        if (termModulus <= negligibleTerm * sumOfModuli || pastLeastTerm || k == MaxTerms) {
            // The term t_k is left out: the remainder bound starts with it.
            // The computed terms are within (1 + TermError)^k - 1 <= 1.02 k
            // TermError of the exact ones, those in doubles besides within
            // (1 + DoubleStepError)^s - 1 <= 1.01 s DoubleStepError after s
            // steps in doubles (s <= MaxTerms), of their modulus: 2
            // DoubleStepError s per term covers both 1.01s and the moduli
            // taken from the computed parts. The sums of the terms in doubles
            // take at most u of a partial sum per part and addition, below
            // their sum of moduli (2u for slack). The two sums take k - 1
            // additions (the first odd term's is exact), joining them one
            // more and adding the sums in doubles two more, each within
            // AdditionError of a partial sum, all below the sum of moduli.
            even = even + TDdComplex{{evenRe, 0.0}, {evenIm, 0.0}};
            odd = odd + TDdComplex{{oddRe, 0.0}, {oddIm, 0.0}};
            const double doubleError =
                2.0 * DoubleStepError * stepWeightedModuli + 0x1p-52 * doubleTerms * doubleModuli;
            Out = {even, odd,
                   TermError * weightedSumOfModuli + AdditionError * (k + 3) * sumOfModuli + doubleError, k,
                   termModulus};
            return true;
        }
        if (inDoubles) {
            if (k % 2 == 0) {
                evenRe += re;
                evenIm += im;
            } else {
                oddRe += re;
                oddIm += im;
            }
            ++doubleTerms;
            doubleModuli += termModulus;
            stepWeightedModuli += steps * termModulus;
        } else if (k % 2 == 0) {
            even = even + term;
        } else {
            odd = odd + term;
        }
        sumOfModuli += termModulus;
        weightedSumOfModuli += k * termModulus;
        previous = termModulus;
        if (!inDoubles && termModulus <= doubleTerm * sumOfModuli) {
            inDoubles = true;
            re = term.Re.Hi;
            im = term.Im.Hi;
            steps = 1;
        }
    }
    return false;
}

// The sum at z (or at -z with Negated) from the split sums, within the
// rounding and Olver's remainder bound at that argument; the factor 2 covers
// the terms' error in the remainder, the leading parts standing for the
// moduli and the rounding of this bound.
bool JoinSums(const TEvenOddSums& Sums, std::complex<double> z, double Nu, bool Negated, TSeriesSum& Out) {
    Out.Sum = Negated ? Sums.Even - Sums.Odd : Sums.Even + Sums.Odd;
    Out.Error = 2.0 * (Sums.RoundingError + RemainderBound(Negated ? -z : z, Nu, Sums.LeftOut, Sums.LeftOutModulus));
    return std::isfinite(Out.Error);
}

// -0 counts as +0 in the imaginary part (the upper side of the cut).
std::complex<double> UpperSide(std::complex<double> z) { return {z.real(), z.imag() == 0.0 ? 0.0 : z.imag()}; }

// The sum times F = sqrt(pi/2) / sqrt(w) (times e^(-w), up to its power of
// two, where ExpMinusW gives it): 1/sqrt(w) within InverseRoot's bound,
// sqrt(pi/2) u^2/2 and its product 10 u^2, e^(-w) within ExpMinusError and
// its product 15 u^2: below RelativeError + 2^-96. Inlined into the callers'
// clones.
[[gnu::always_inline]] inline bool TimesKFactor(const TSeriesSum& Sum, std::complex<double> w,
                                                const TDdComplex* ExpMinusW, TSeriesSum& Out) {
    double rootError = 0.0;
    TDdComplex factor = InverseRoot(w, rootError) * SqrtHalfPi;
    if (ExpMinusW)
        factor = factor * *ExpMinusW;
    Out = TimesFactor(Sum, factor, rootError + 0x1p-96);
    return std::isfinite(Out.Error);
}

} // namespace

__attribute__((target_clones("fma", "default"))) bool SumKAsymptotic(std::complex<double> z, double Nu,
                                                                      TSeriesSum& Out, bool Quick) {
    TEvenOddSums sums;
    return SumKAsymptoticTerms(z, Nu, sums, Quick) && JoinSums(sums, z, Nu, false, Out);
}

__attribute__((target_clones("fma", "default"))) bool KAsymptotic(std::complex<double> z, double Nu, bool Scaled,
                                                                   TSeriesSum& Out, long& Exponent, bool Quick) {
    if (!(ThresholdModulus(z) <= MaxFactorModulus))
        return false;
    const std::complex<double> w = UpperSide(z);
    TSeriesSum sum;
    if (!SumKAsymptotic(w, Nu, sum, Quick))
        return false;
    Exponent = 0;
    const TDdComplex exp = Scaled ? TDdComplex{} : ExpMinus(w, Exponent);
    return TimesKFactor(sum, w, Scaled ? nullptr : &exp, Out);
}

__attribute__((target_clones("fma", "default"))) bool KAsymptoticPair(std::complex<double> z, double Nu,
                                                                       TSeriesSum& AtZ, long& ExponentAtZ,
                                                                       TSeriesSum& AtMinusZ, long& ExponentAtMinusZ) {
    if (!(ThresholdModulus(z) <= MaxFactorModulus))
        return false;
    const std::complex<double> w = UpperSide(z), minusW = UpperSide(-z);
    TEvenOddSums sums;
    TSeriesSum sum, minusSum;
    if (!SumKAsymptoticTerms(w, Nu, sums) || !JoinSums(sums, w, Nu, false, sum) ||
        !JoinSums(sums, w, Nu, true, minusSum))
        return false;
    // e^(-w) and e^w from one sine and cosine of Im w, each formed as
    // ExpMinus forms it (so within ExpMinusError), the sine negated exactly.
    TDd sin, cos;
    SinCos(TDd{-w.imag(), 0.0}, sin, cos);
    const TDd magnitude = ExpReduced(TDd{-w.real(), 0.0}, ExponentAtZ);
    const TDd minusMagnitude = ExpReduced(TDd{w.real(), 0.0}, ExponentAtMinusZ);
    const TDdComplex exp{magnitude * cos, magnitude * sin}, minusExp{minusMagnitude * cos, -(minusMagnitude * sin)};
    return TimesKFactor(sum, w, &exp, AtZ) && TimesKFactor(minusSum, minusW, &minusExp, AtMinusZ);
}

} // namespace Kelrune::Native::Detail
