#pragma once
// The confluent limit function 0F1(; b; w) = sum_k w^k / (k! (b)_k), the
// power series behind J, I and the Airy functions, summed in double-double
// with a proved bound on the error, and handed over as an Arb ball.
#include <acb.h>

#include "kelrune/native/mathext/detail/BallRounding.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune::Native::Detail {

// Relative error allowed in the series argument W as the caller computed it,
// 64 u^2; the parameter B is exact, or positive with that relative error.
// The series' bound covers both.
constexpr double SeriesInputError = 0x1p-100;

// The running bounds of the power series: each addition to a sum costs 3 u^2
// per part, taken as 8 u^2 in modulus; terms below SeriesNegligibleTerm of
// the sum of moduli no longer matter; any underflow on the way costs at most
// SeriesUnderflowError per operation; beyond SeriesMaxTerms terms a series is
// left to the ball arithmetic.
constexpr double SeriesAdditionError = 0x1p-103;
constexpr double SeriesNegligibleTerm = 0x1p-96;
constexpr double SeriesUnderflowError = 0x1p-1000;
constexpr int SeriesMaxTerms = 400;

struct TSeriesSum {
    TDdComplex Sum;
    // |Sum - 0F1(; b; w)| <= Error for the exact b and w that B and W stand for.
    double Error = 0.0;
};

// Once its terms fall below DoubleTerm of the sum of moduli (and the tail is
// bounded) the series goes on in doubles, each term within a few 2^-50 of
// itself, which the bound counts: SeriesDoubleTerm keeps the bound near
// 2^-100 of the sum; QuickSeriesDoubleTerm, for a first attempt whose value
// need only round, puts it near 2^-64 and saves most of the double-double
// terms at moderate |w|.
constexpr double SeriesDoubleTerm = 0x1p-53;
constexpr double QuickSeriesDoubleTerm = 0x1p-16;

// Sums the series; false when its terms do not die out within the term
// limit, overflow, or meet a pole (b a non-positive integer).
bool SumHypergeometric0F1(TDd B, const TDdComplex& W, TSeriesSum& Out, double DoubleTerm = SeriesDoubleTerm);

// Sum times a factor known to the relative error FactorError (below 2^-50):
// the product (15 u^2 more) and its bound, the factor 1.01 covering the
// second-order terms (FactorError times the sum's error) and the leading
// parts (ModulusBound, at least the modulus to 2^-52) standing for the
// moduli.
inline TSeriesSum TimesFactor(const TSeriesSum& Sum, const TDdComplex& Factor, double FactorError) {
    const double sumModulus = ModulusBound(Sum.Sum) + Sum.Error;
    return {Sum.Sum * Factor, 1.01 * ModulusBound(Factor) * (Sum.Error + (FactorError + 0x1p-102) * sumModulus)};
}

// Res := the ball that holds Sum.Sum +- Sum.Error in each part.
void SeriesBall(acb_ptr Res, const TSeriesSum& Sum, slong Prec);

// Rounds (Sum.Sum +- Sum.Error) 2^Exponent to doubles without ball
// arithmetic where that is plain: each part more than twice the error away
// from zero and in the normal range, or exactly zero (a real or imaginary
// value) with the error below 2^-69 of the other part, which RoundBall too
// takes as 0. False leaves the value to RoundBall on its ball, which gives
// the same doubles where both answer.
bool RoundSum(const TSeriesSum& Sum, long Exponent, TRoundedValue& Out);

// Rounds (Sum.Sum +- Sum.Error) 2^Exponent where it lies beyond the double
// range, to what RoundBall gives on that ball: each part wholly below half
// the least subnormal (a zero of the sign RoundBall picks), wholly beyond
// 2^1024 in modulus (an infinity, Ierr 2), or exactly zero with the error
// below 2^-69 of the other part (0); (0, 0) from a ball that does not hold
// zero is flagged as an underflow. False where a part is in range or lies
// too near a limit to tell.
bool RoundSumBeyondRange(const TSeriesSum& Sum, long Exponent, TRoundedValue& Out);

// The same with an error bound of its own for each part.
bool RoundSumParts(const TDdComplex& Sum, double ReError, double ImError, long Exponent, TRoundedValue& Out);

} // namespace Kelrune::Native::Detail
