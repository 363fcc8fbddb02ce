#include "kelrune/native/mathext/detail/HypergeometricSeries.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Kelrune::Native::Detail {

namespace {

// Per term, t_k = t_(k-1) W / (k (k - 1 + B)) takes the error of W and B
// (64 u^2 each), of the complex product (15 u^2), of the denominator (5 u^2),
// of its reciprocal (15 u^2) and of the product by it (7 u^2): 170 u^2,
// budgeted as 512 u^2.
constexpr double TermError = 0x1p-97;
// A step in doubles: W's leading part (1.5 u), the complex product (2.9 u),
// the denominator rounded from double-double and times k (2 u), the division
// (u): below 8 u = 2^-50.
constexpr double DoubleStepError = 0x1p-50;

struct TSeriesState {
    TDdComplex Sum;
    double SumOfModuli = 1.0;         // sum |t_k|
    double WeightedSumOfModuli = 0.0; // sum k |t_k|
    double TailError = 0.0;           // the error of the terms taken in doubles

    // The sum and its bound once the last term, t_K of modulus Last, is in.
    // (1 + TermError)^k - 1 <= 1.02 k TermError while k TermError is small;
    // the factor 2 covers that, the leading parts standing for the moduli and
    // the rounding of this very bound.
    bool Finish(int K, double Last, TSeriesSum& Out) const {
        Out.Sum = Sum;
        Out.Error = 2.0 * (TermError * WeightedSumOfModuli + SeriesAdditionError * (K + 2) * SumOfModuli + Last +
                           TailError + SeriesUnderflowError * (K + 1));
        return std::isfinite(Out.Error) && std::isfinite(Sum.Re.Hi) && std::isfinite(Sum.Im.Hi);
    }

    void Add(int K, double Modulus) {
        SumOfModuli += Modulus;
        WeightedSumOfModuli += K * Modulus;
    }
};

// Beyond K the ratio |t_(j+1) / t_j| = |W| / ((j + 1) |j + B|) is at most
// |W| / ((K + 1) d), d = K + B while that is positive (j + B only grows),
// else d = the distance from B to the integers (that |j + B| never goes
// below). At most 1/2 makes the tail at most |t_K|.
bool TailBounded(int K, TDd B, double W) {
    const double shift = K + B.Hi;
    const double distance = shift > 0.0 ? shift : std::fabs(B.Hi - std::nearbyint(B.Hi)) - std::fabs(B.Lo);
    return distance > 0.0 && W <= 0.5 * (K + 1) * distance;
}

// The terms after t_First (already in State) in doubles, summed apart and
// added to the double-double sum at the end. Term k is within
// (k - First + 1) DoubleStepError of the double-double recursion (the first
// step drops the low parts), each addition within u of the terms' moduli.
bool FinishInDoubles(TDd B, const TDdComplex& W, int First, const TDdComplex& Term, TSeriesState& State,
                     TSeriesSum& Out) {
    double re = Term.Re.Hi, im = Term.Im.Hi, sumRe = 0.0, sumIm = 0.0, moduli = 0.0;
    const double wRe = W.Re.Hi, wIm = W.Im.Hi;
    for (int k = First + 1; k <= SeriesMaxTerms; ++k) {
        const double denominator = k * (B + TDd{static_cast<double>(k - 1), 0.0}).Hi;
        const double nextRe = re * wRe - im * wIm, nextIm = re * wIm + im * wRe;
        re = nextRe / denominator;
        im = nextIm / denominator;
        sumRe += re;
        sumIm += im;
        const double modulus = std::fabs(re) + std::fabs(im);
        moduli += modulus;
        State.Add(k, modulus);
        State.TailError += modulus * (k - First + 1) * DoubleStepError;
        if (modulus <= SeriesNegligibleTerm * State.SumOfModuli) {
            State.TailError += 0x1p-53 * (k - First) * moduli;
            State.Sum = State.Sum + TDdComplex{{sumRe, 0.0}, {sumIm, 0.0}};
            return State.Finish(k, modulus, Out);
        }
    }
    return false;
}

// The factors 1/((B + k - 1) k) of the terms, each from one double-double
// sum, product and division as the error budget counts them, kept for the
// last few parameters: calls usually run over many arguments at a few fixed
// parameters (1 +- nu, or the Airy functions' thirds). A pole (B + k - 1 = 0)
// is kept as NaN. Fixed storage: a call at a new parameter (each call of a
// sweep over orders) allocates nothing.
class TTermFactors {
public:
    bool Holds(TDd B) const { return FCount > 0 && FB.Hi == B.Hi && FB.Lo == B.Lo; }
    void Reset(TDd B) {
        FB = B;
        FCount = 1;
    }

    // K <= SeriesMaxTerms.
    TDd operator[](int K) {
        for (; FCount <= K; ++FCount) {
            const TDd shifted = FB + TDd{static_cast<double>(FCount - 1), 0.0};
            FValues[FCount] = shifted.Hi == 0.0 ? TDd{std::numeric_limits<double>::quiet_NaN(), 0.0}
                                                : TDd{1.0, 0.0} / (shifted * static_cast<double>(FCount));
        }
        return FValues[K];
    }

private:
    TDd FB;
    int FCount = 0;
    std::array<TDd, SeriesMaxTerms + 1> FValues;
};

TTermFactors& TermFactorsFor(TDd B) {
    constexpr int Kept = 6;
    thread_local std::array<TTermFactors, Kept> kept;
    thread_local int oldest = 0;
    for (auto& entry : kept)
        if (entry.Holds(B))
            return entry;
    TTermFactors& entry = kept[oldest];
    oldest = (oldest + 1) % Kept;
    entry.Reset(B);
    return entry;
}

} // namespace

// Built for processors with and without FMA (picked when the library is
// loaded): without it every std::fma of the double-double products would be
// a library call.
__attribute__((target_clones("fma", "default"))) bool SumHypergeometric0F1(TDd B, const TDdComplex& W,
                                                                            TSeriesSum& Out, double DoubleTerm) {
    const double w = ModulusBound(W);
    TDdComplex term{{1.0, 0.0}, {0.0, 0.0}};
    TSeriesState state;
    state.Sum = term;
    TTermFactors& reciprocals = TermFactorsFor(B);
    for (int k = 1; k <= SeriesMaxTerms; ++k) {
        const TDd reciprocal = reciprocals[k];
        if (std::isnan(reciprocal.Hi))
            return false;
        term = term * (W * reciprocal); // W * reciprocal stays off the chain of terms
        state.Sum = state.Sum + term;
        const double modulus = ModulusBound(term);
        state.Add(k, modulus);
        if (TailBounded(k, B, w)) {
            if (modulus <= SeriesNegligibleTerm * state.SumOfModuli)
                return state.Finish(k, modulus, Out);
            if (modulus <= DoubleTerm * state.SumOfModuli)
                return FinishInDoubles(B, W, k, term, state, Out);
        }
    }
    return false;
}

namespace {

// The double that every point of Value +- Error rounds to: Value's leading
// part when the interval stays strictly between the midpoints with its
// neighbours (exact halves of their gaps); the ends Lo +- Error are taken
// with a margin of 2^-50 of their size for their own rounding.
bool RoundPart(TDd Value, double Error, long Exponent, double& Out) {
    const double hi = Value.Hi;
    if (!(std::fabs(hi) > 2.0 * Error) || std::labs(Exponent) > 900)
        return false;
    Out = Exponent == 0 ? hi : std::ldexp(hi, static_cast<int>(Exponent));
    if (!(std::fabs(Out) >= 0x1p-1000 && std::fabs(Out) <= 0x1p1000))
        return false;
    // The gaps to the neighbours of |hi| from its bits (nextafter's values,
    // without the library calls).
    const double magnitude = std::fabs(hi);
    const auto bits = std::bit_cast<uint64_t>(magnitude);
    const double larger = std::bit_cast<double>(bits + 1) - magnitude;
    const double smaller = magnitude - std::bit_cast<double>(bits - 1);
    const double up = (hi > 0.0 ? larger : smaller) * 0.5;
    const double down = (hi > 0.0 ? smaller : larger) * 0.5;
    const double margin = (std::fabs(Value.Lo) + Error) * 0x1p-50;
    return Value.Lo + Error + margin < up && Value.Lo - Error - margin > -down;
}

// RoundPart, and a part that is exactly zero (a real value's imaginary part)
// whose interval is below 2^-69 of the modulus taken as 0, as RoundBall
// takes it: the modulus is at least |Other| - OtherError, |Other.Lo| below
// 2^-50 |Other.Hi|.
bool RoundPartBeside(TDd Value, TDd Other, double Error, double OtherError, long Exponent, double& Out) {
    if (Value.Hi == 0.0 && Value.Lo == 0.0 && Other.Hi != 0.0 &&
        Error * 0x1p69 <= std::fabs(Other.Hi) * (1.0 - 0x1p-50) - OtherError) {
        Out = 0.0;
        return true;
    }
    return RoundPart(Value, Error, Exponent, Out);
}

// How RoundBall rounds one part of SeriesBall(Value +- Error) 2^Exponent
// when that part lies beyond the double range; false where this cannot be
// told without the ball. The ball's midpoint is Value (exact), its radius
// Error rounded up to 30 bits (below 1 + 2^-29 times it); the margins of
// 2^-20 cover that and the rounding of the bounds formed here. With
//   upper = the largest modulus in the ball, lower = the smallest when the
//   ball does not hold zero (else below zero):
//  - upper below 2^-1075 (half the least subnormal): both ends round to
//    zeros and RoundBall takes the upper end's: +0 unless the whole ball is
//    negative;
//  - lower beyond 2^1024: both ends round to the infinity of the sign;
//  - a midpoint of exactly zero whose radius is below 2^-69 of the other
//    part's lower bound (which the modulus is at least): the negligible part
//    RoundBall takes as +0.
// HoldsZero tells whether the ball holds zero (the underflow report).
bool RoundPartBeyondRange(TDd Value, double Error, double OtherLower, long Exponent, double& Out,
                          bool& HoldsZero) {
    constexpr double up = 1.0 + 0x1p-20, down = 1.0 - 0x1p-20;
    const double size = std::fabs(Value.Hi) + std::fabs(Value.Lo);
    const double upper = (size + Error) * up;
    const double lower = (std::fabs(Value.Hi) - std::fabs(Value.Lo)) * down - Error * up;
    const bool negative = Value.Hi < 0.0 || (Value.Hi == 0.0 && Value.Lo < 0.0);
    const auto power = [Exponent](long Of) {
        return std::ldexp(1.0, static_cast<int>(std::clamp(Of - Exponent, -2000L, 2000L)));
    };
    if (lower > 0.0)
        HoldsZero = false;
    else if (size * up <= Error)
        HoldsZero = true;
    else
        return false;
    if (upper < power(-1075)) {
        Out = negative && !HoldsZero ? -0.0 : 0.0;
        return true;
    }
    if (lower > power(1024)) {
        Out = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    if (size == 0.0 && Error * 0x1p69 * up <= OtherLower * down) {
        Out = 0.0;
        return true;
    }
    return false;
}

} // namespace

bool RoundSumBeyondRange(const TSeriesSum& Sum, long Exponent, TRoundedValue& Out) {
    // The lower bounds of the parts' moduli (0 where a ball holds zero).
    const auto lower = [&Sum](TDd X) {
        return std::max(0.0, std::fabs(X.Hi) - std::fabs(X.Lo) - Sum.Error * (1.0 + 0x1p-20));
    };
    double re = 0.0, im = 0.0;
    bool reHoldsZero = false, imHoldsZero = false;
    if (!RoundPartBeyondRange(Sum.Sum.Re, Sum.Error, lower(Sum.Sum.Im), Exponent, re, reHoldsZero) ||
        !RoundPartBeyondRange(Sum.Sum.Im, Sum.Error, lower(Sum.Sum.Re), Exponent, im, imHoldsZero))
        return false;
    Out.Value = {re, im};
    Out.Ierr = std::isinf(re) || std::isinf(im) ? 2 : 0;
    Out.Underflow = re == 0.0 && im == 0.0 && !(reHoldsZero && imHoldsZero);
    return true;
}

bool RoundSum(const TSeriesSum& Sum, long Exponent, TRoundedValue& Out) {
    return RoundSumParts(Sum.Sum, Sum.Error, Sum.Error, Exponent, Out);
}

bool RoundSumParts(const TDdComplex& Sum, double ReError, double ImError, long Exponent, TRoundedValue& Out) {
    double re = 0.0, im = 0.0;
    if (!RoundPartBeside(Sum.Re, Sum.Im, ReError, ImError, Exponent, re) ||
        !RoundPartBeside(Sum.Im, Sum.Re, ImError, ReError, Exponent, im))
        return false;
    Out.Value = {re, im};
    Out.Ierr = 0;
    Out.Underflow = false;
    return true;
}

void SeriesBall(acb_ptr Res, const TSeriesSum& Sum, slong Prec) {
    mag_t error;
    mag_init(error);
    mag_set_d(error, Sum.Error);
    const TDd parts[2] = {Sum.Sum.Re, Sum.Sum.Im};
    arb_ptr out[2] = {acb_realref(Res), acb_imagref(Res)};
    arb_t low;
    arb_init(low);
    for (int i = 0; i < 2; ++i) {
        arb_set_d(out[i], parts[i].Hi);
        arb_set_d(low, parts[i].Lo);
        arb_add(out[i], out[i], low, Prec);
        arb_add_error_mag(out[i], error);
    }
    arb_clear(low);
    mag_clear(error);
}

} // namespace Kelrune::Native::Detail
