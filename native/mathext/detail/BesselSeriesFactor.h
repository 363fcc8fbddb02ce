#pragma once
// The factor (z/2)^nu / Gamma(1 + nu) in front of the series of J_nu and
// I_nu, in one piece for the series' quick first attempt: one exponential of
// nu log(z/2) - log Gamma(1 + nu) (from order 31 on; below it times
// 1/Gamma(1 + nu) from a table) and one sine and cosine, from a logarithm and an
// argument taken from tables and short series (no library calls); and the
// series itself in doubles where its argument is small against the order.
#include <cmath>
#include <complex>

#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/native/mathext/detail/DoubleDoublePower.h"
#include "kelrune/native/mathext/detail/HypergeometricSeries.h"

namespace Kelrune::Native::Detail {

// log S for S in [2^-1000, 2^1000], within LeanLogError + 3 u^2 |log S|:
// from a table of 128 cells and a short series, no library calls.
constexpr double LeanLogError = 0x1p-72;
TDd LeanLog(TDd S);

// arg(X + iY) in (-pi, pi] (Y = -0 counts as the lower side, as atan2
// takes it), (X, Y) != 0, within LeanArgError: from a table of 65 cells and
// a short series, no library calls.
constexpr double LeanArgError = 0x1p-72;
TDd LeanArg(double X, double Y);

// 1/Gamma(1 + Nu) for 0 <= Nu < QuickStirlingOrder (31) within
// LeanReciprocalGammaError relative: from a table of 64 cells on [0, 1] and
// the shifts, no library calls.
constexpr double LeanReciprocalGammaError = 0x1p-73;
TDd LeanReciprocalGamma(double Nu);

// (z/2)^Nu / Gamma(1 + Nu) = Out.Mantissa 2^Out.Exponent, principal branch
// with a zero imaginary part counting as the upper side (as HalfPowerDd),
// for 2^-402 <= |z|^2/4 <= 2^38 (|z| from about 2^-200 to 2^20) and 0 <= Nu
// <= 1024; false outside. Its
// RelativeError is about 2^-66 + 2^-70.5 Nu. Times e^Shift for an exact
// |Shift| <= 2^19.
bool QuickSeriesFactor(std::complex<double> z, double Nu, TDdPower& Out, double Shift = 0.0);

// 0F1(; B; W) for the quick attempt where |W| is small against B: B >= 1
// (exact) and ModulusBound(W) <= SmallSeriesRatio B, W within
// SeriesInputError relative. The first term in double-double, the others in
// doubles (the error bound near 2^-65 of the sum); false outside.
constexpr double SmallSeriesRatio = 0x1p-8;
bool SumSmallArgument0F1(TDd B, const TDdComplex& W, TSeriesSum& Out);

// 0F1(; 1 + Nu; -+z^2/4) - 1 (I the upper sign) wholly in doubles where the
// argument is tiny against the order, |z^2/4| <= TinySeriesRatio (1 + Nu)
// (false outside): Re + i Im within Error.
constexpr double TinySeriesRatio = 0x1p-12;
struct TTinySeries {
    double Re = 0.0, Im = 0.0, Error = 0.0;
};
bool TinySeries0F1(bool I, std::complex<double> z, double Nu, TTinySeries& Out);

// Factor (1 + Series) as the double-double TSeriesSum that the series'
// rounding takes (its exponent Factor.Exponent): the product with the small
// part in doubles, its sum with the factor in double-double.
TSeriesSum TimesOnePlusTiny(const TDdPower& Factor, const TTinySeries& Series);

// The shared sum of SumSmallArgument0F1 and the series of order -nu: 1 +
// First + t_2 + ..., t_k = t_(k-1) W / Denominator(k) in doubles from
// First's leading parts, until a term falls to 2^-80 (false if not by term
// 12). Out.Error as proved at SumSmallArgument0F1 for terms whose ratios
// are at most 2^-8; the callers make sure of that. With Reciprocal each
// step multiplies by the denominator's rounded reciprocal, formed beside
// the chain of terms (two divisions in the chain cost more than the rest of
// a step), one rounding more per step: 10 u instead of 9 u.
template <bool Reciprocal = false, class TDenominator>
[[gnu::always_inline]] inline bool SumSmallSeriesTail(const TDdComplex& First, const TDdComplex& W,
                                                      TDenominator Denominator, TSeriesSum& Out) {
    constexpr int MaxTerms = 12;
    constexpr double StepError = Reciprocal ? 0x1.4p-50 : 0x1.2p-50; // 10 u or 9 u
    const double wRe = W.Re.Hi, wIm = W.Im.Hi;
    double re = First.Re.Hi, im = First.Im.Hi, sumRe = 0.0, sumIm = 0.0, moduli = 0.0, weighted = 0.0;
    for (int k = 2; k <= MaxTerms; ++k) {
        const double denominator = Denominator(k);
        const double nextRe = re * wRe - im * wIm, nextIm = re * wIm + im * wRe;
        if constexpr (Reciprocal) {
            const double inverse = 1.0 / denominator;
            re = nextRe * inverse;
            im = nextIm * inverse;
        } else {
            re = nextRe / denominator;
            im = nextIm / denominator;
        }
        sumRe += re;
        sumIm += im;
        const double modulus = std::fabs(re) + std::fabs(im);
        moduli += modulus;
        weighted += k * modulus;
        if (modulus <= 0x1p-80) {
            Out.Sum = TDdComplex{{TDd{1.0, 0.0} + First.Re}, First.Im} + TDdComplex{{sumRe, 0.0}, {sumIm, 0.0}};
            Out.Error = 1.01 * (0x1p-98 * ModulusBound(First) + 1.01 * StepError * weighted +
                                2.0 * k * 0x1p-53 * moduli + 0x1p-102 + 0x1.02p-8 * modulus + k * 0x1p-1070);
            return true;
        }
    }
    return false;
}

} // namespace Kelrune::Native::Detail
