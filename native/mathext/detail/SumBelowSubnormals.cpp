#include "kelrune/native/mathext/detail/SumBelowSubnormals.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Kelrune::Native::Detail {

namespace {

// 2^N as ldexp(1, N) gives it for N >= -1022: from its bits, infinite past
// the double range.
double PowerOfTwo(long N) {
    if (N > 1023)
        return std::numeric_limits<double>::infinity();
    return std::bit_cast<double>(static_cast<uint64_t>(1023 + N) << 52);
}

// One part X (Error its bound) against Limit, by RoundPartBeyondRange's own
// operations and margins (2^-20 for the ball's radius rounded to 30 bits
// and for these bounds' own rounding): whether its ball holds zero (its
// lower end at most 0 and its size within the error) or not (its lower end
// above 0), false when neither is told; then its upper end below Limit, the
// zero of X's sign unless the ball holds zero.
bool PartBelow(TDd X, double Error, double Limit, double& Rounded, bool& HoldsZero) {
    constexpr double up = 1.0 + 0x1p-20, down = 1.0 - 0x1p-20;
    const double size = std::fabs(X.Hi) + std::fabs(X.Lo);
    const double lower = (std::fabs(X.Hi) - std::fabs(X.Lo)) * down - Error * up;
    if (lower > 0.0)
        HoldsZero = false;
    else if (size * up <= Error)
        HoldsZero = true;
    else
        return false;
    if (!((size + Error) * up < Limit))
        return false;
    const bool negative = X.Hi < 0.0 || (X.Hi == 0.0 && X.Lo < 0.0);
    Rounded = negative && !HoldsZero ? -0.0 : 0.0;
    return true;
}

} // namespace

bool RoundSumBelowSubnormals(const TSeriesSum& Sum, long Exponent, TRoundedValue& Out) {
    // 2^-1075 as a multiple of 2^Exponent: RoundPartBeyondRange's
    // ldexp(1, -1075 - Exponent) (clamped to 2^+-2000, infinite either way
    // past 2^1023); below 2^-1022 the caller's general routine decides.
    const long limitExponent = -1075 - Exponent;
    if (limitExponent < -1022)
        return false;
    const double limit = PowerOfTwo(limitExponent);
    double re = 0.0, im = 0.0;
    bool reHoldsZero = false, imHoldsZero = false;
    if (!PartBelow(Sum.Sum.Re, Sum.Error, limit, re, reHoldsZero) ||
        !PartBelow(Sum.Sum.Im, Sum.Error, limit, im, imHoldsZero))
        return false;
    Out.Value = {re, im};
    Out.Ierr = 0;
    Out.Underflow = !(reHoldsZero && imHoldsZero);
    return true;
}

} // namespace Kelrune::Native::Detail
