#pragma once
// Errors of complex results in ulp of the true value's magnitude, the
// measure of the element-wise vector forms' accuracy goals.
#include <cfloat>
#include <cmath>
#include <limits>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune::Testing {

// The spacing of doubles at |X| (the last finite one's at the top).
inline double UlpAt(double X) {
    X = std::fabs(X);
    const double Inf = std::numeric_limits<double>::infinity();
    return X >= DBL_MAX ? X - std::nextafter(X, 0.0) : std::nextafter(X, Inf) - X;
}

// How far Got is from Want in ulp of |Want|; infinite values must match.
inline double UlpsOff(TCplx Got, TCplx Want) {
    const double Inf = std::numeric_limits<double>::infinity();
    if (std::isinf(Want.Re) || std::isinf(Want.Im))
        return Got.Re == Want.Re && Got.Im == Want.Im ? 0.0 : Inf;
    const double Err = std::fmax(std::fabs(Got.Re - Want.Re), std::fabs(Got.Im - Want.Im));
    return std::isnan(Err) ? Inf : Err / UlpAt(std::hypot(Want.Re, Want.Im));
}

} // namespace Kelrune::Testing
