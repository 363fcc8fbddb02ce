#pragma once
// The reciprocal thresholds of the vector operations.
#include <bit>
#include <cstdint>

namespace Kelrune {

// The limit callers pass wherever they do not choose a reciprocal threshold
// themselves: the subnormal double with bit pattern 0x0004000000000001.
inline constexpr double DefaultThreshold = std::bit_cast<double>(uint64_t{0x0004000000000001});

// The lower magnitude limit of complex reciprocals taken by exact divisions
// (DivideVec, the inverse roots): the square root of the extended-precision
// value of the default threshold, rounded to double. Below it |z|^2 would no
// longer be a normal number.
inline constexpr double CplxRecipThreshold = 0x1.0000000000001p-512;

} // namespace Kelrune
