#pragma once
// The check of the complex special functions against mpmath's rounded values.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

// Each part is the double nearest to the exact value; a part below 2^-69 of
// the modulus may also come back as 0, as a fast path alone may return it
// (the routines then compute that part again; tables of mpmath values at two
// precisions may hold such a zero too).
inline void ExpectCorrectlyRounded(std::complex<double> Got, std::complex<double> Expected, const char* Where) {
    const double negligible = std::ldexp(std::abs(Expected), -69);
    const double parts[2][2] = {{Got.real(), Expected.real()}, {Got.imag(), Expected.imag()}};
    for (const auto& part : parts) {
        if (part[0] == 0.0 && std::fabs(part[1]) <= negligible)
            continue;
        EXPECT_EQ(part[0], part[1]) << Where << ": got " << Got << ", mpmath " << Expected;
    }
}
