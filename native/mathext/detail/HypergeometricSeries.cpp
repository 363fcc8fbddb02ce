#include "native/mathext/detail/HypergeometricSeries.h"

#include <cmath>

namespace Kelrune::Native::Detail {

namespace {

// Per term, t_k = t_(k-1) W / (k (k - 1 + B)) takes the error of W and B
// (64 u^2 each), of the complex product (15 u^2), of the denominator (5 u^2),
// of its reciprocal (15 u^2) and of the product by it (7 u^2): 170 u^2,
// budgeted as 512 u^2.
constexpr double TermError = 0x1p-97;
// Each addition to the sum: 3 u^2 per part, taken as 8 u^2 in modulus.
constexpr double AdditionError = 0x1p-103;
// Terms below this fraction of the sum of moduli no longer matter.
constexpr double NegligibleTerm = 0x1p-96;
// Beyond this many terms the series is left to the ball arithmetic.
constexpr int MaxTerms = 400;
// Any underflow on the way costs at most this much per operation.
constexpr double UnderflowError = 0x1p-1000;

} // namespace

// Built for processors with and without FMA (picked when the library is
// loaded): without it every std::fma of the double-double products would be
// a library call.
__attribute__((target_clones("fma", "default"))) bool SumHypergeometric0F1(TDd B, const TDdComplex& W,
                                                                            TSeriesSum& Out) {
    const double w = ModulusBound(W);
    TDdComplex term{{1.0, 0.0}, {0.0, 0.0}};
    TDdComplex sum = term;
    double sumOfModuli = 1.0;         // sum |t_k|
    double weightedSumOfModuli = 0.0; // sum k |t_k|
    for (int k = 1; k <= MaxTerms; ++k) {
        const TDd shifted = B + TDd{static_cast<double>(k - 1), 0.0};
        if (shifted.Hi == 0.0)
            return false;
        const TDd reciprocal = TDd{1.0, 0.0} / (shifted * static_cast<double>(k));
        term = term * (W * reciprocal); // W * reciprocal stays off the chain of terms
        sum = sum + term;
        const double modulus = ModulusBound(term);
        sumOfModuli += modulus;
        weightedSumOfModuli += k * modulus;
        // Beyond k the ratio |t_(j+1) / t_j| = |W| / ((j + 1) (j + B)) falls
        // with j once k + B > 0: at most 1/2 makes the tail at most |t_k|.
        const double nextShift = k + B.Hi;
        const bool tailBounded = nextShift > 0.0 && w <= 0.5 * (k + 1) * nextShift;
        if (tailBounded && modulus <= NegligibleTerm * sumOfModuli) {
            // (1 + TermError)^k - 1 <= 1.02 k TermError while k TermError is
            // small; the factor 2 covers that, the leading parts standing for
            // the moduli and the rounding of this very sum.
            Out.Sum = sum;
            Out.Error = 2.0 * (TermError * weightedSumOfModuli + AdditionError * (k + 1) * sumOfModuli + modulus +
                               UnderflowError * (k + 1));
            return std::isfinite(Out.Error) && std::isfinite(sum.Re.Hi) && std::isfinite(sum.Im.Hi);
        }
    }
    return false;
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
