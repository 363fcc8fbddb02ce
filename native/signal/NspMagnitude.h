#pragma once
// Magnitude of a complex value without overflow or lost precision near the ends
// of the double range: the plain root of the squares where that is exact to
// rounding, the C library's hypot elsewhere.
#include <cmath>

namespace Kelrune::Native::Signal {

// True when sqrt(re² + im²) was computed without overflow, underflow or NaN.
inline bool PlainMagnitudeExact(double plain) noexcept { return plain >= 0x1p-484 && plain <= 0x1p+511; }

inline double Magnitude(double re, double im) noexcept {
    const double plain = std::sqrt(re * re + im * im);
    return PlainMagnitudeExact(plain) ? plain : std::hypot(re, im);
}

} // namespace Kelrune::Native::Signal
