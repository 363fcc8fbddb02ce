#include "kelrune/native/mathext/detail/BesselMinusOrderSeries.h"

#include <algorithm>
#include <cmath>

#include "kelrune/native/mathext/detail/BesselSeriesFactor.h"

namespace Kelrune::Native::Detail {

// 0F1(; 1 - Nu; W) for the quick attempt at a fractional order Nu where
// |W| is small against every k |k - Nu| (k >= 1): ModulusBound(W) at most
// SmallSeriesRatio times their least, which is at k = 1, floor(Nu) or
// ceil(Nu) (k (Nu - k) is concave below Nu, k (k - Nu) grows above it),
// with 2^-40 to spare for its rounding. Then t_0 = 1, t_k = t_(k-1) W /
// (k (k - Nu)) has every ratio at most 2^-8 and |t_k| <= 2^-8k, and the sum
// is taken as SumSmallArgument0F1 takes that of 0F1(; B; W), B >= 1, whose
// error bound carries over step for step: t_1 = W / (1 - Nu) in
// double-double (1 - Nu exact from TwoSum; the division 15 u^2, the
// products 7 u^2, W's SeriesInputError: below 2^-98 of |t_1|), the later
// terms in doubles from t_1's leading parts, each step 9 u (W's leading
// parts 1.5 u, the complex product 3 u, the denominator k (k - Nu) from Nu
// itself in two roundings, the division u, W's own error), term k within
// 1.01 k 9 u of itself; their sums in doubles 2 K u of the moduli, the two
// double-double sums forming 1 + t_1 + the rest 3 u^2 each of a sum below
// 1.01; the terms left out below 2^-8 / (1 - 2^-8) of the last; underflow
// below 2^-1070 a step.
KELRUNE_DD_CLONES bool SumSmallArgumentMinus0F1(double Nu, const TDdComplex& W, TSeriesSum& Out) {
    const double below = std::floor(Nu), above = below + 1.0;
    double least = above * (above - Nu);
    if (below >= 1.0)
        least = std::min({least, Nu - 1.0, below * (Nu - below)});
    if (!(ModulusBound(W) <= SmallSeriesRatio * (1.0 - 0x1p-40) * least))
        return false;
    const TDdComplex first = W * (TDd{1.0, 0.0} / TwoSum(1.0, -Nu));
    return SumSmallSeriesTail(first, W, [&](int k) { return k * (k - Nu); }, Out);
}

} // namespace Kelrune::Native::Detail
