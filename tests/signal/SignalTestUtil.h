#pragma once
// Reference helpers for the signal-layer tests: naive transforms written out
// from their defining sums, and comparisons with a tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "kelrune/core/math/Zezaz.h"
#include "kelrune/tests/common/CplxConvert.h"

namespace SignalTest {

using Kelrune::TDCplx;
using C = std::complex<double>;

using KelruneTest::ToStd;

// X[k] = Σ x[m]·exp(sign·2πi·km/n).
inline std::vector<C> NaiveDft(const std::vector<C>& x, int sign) {
    const size_t n = x.size();
    std::vector<C> out(n);
    for (size_t k = 0; k < n; ++k)
        for (size_t m = 0; m < n; ++m)
            out[k] += x[m] * std::polar(1.0, sign * 2.0 * std::numbers::pi * double(k * m % n) / double(n));
    return out;
}

inline std::vector<double> Ramp(int n, double a, double b) {
    std::vector<double> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = std::sin(a * i + 0.3) + b * std::cos(0.7 * i * i);
    return v;
}

inline std::vector<TDCplx> CRamp(int n) {
    std::vector<TDCplx> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = {std::sin(0.9 * i + 0.1) + 0.25 * i, std::cos(1.3 * i * i)};
    return v;
}

inline void ExpectNear(C actual, C expected, double tol) {
    EXPECT_NEAR(actual.real(), expected.real(), tol);
    EXPECT_NEAR(actual.imag(), expected.imag(), tol);
}

inline void ExpectOk() { EXPECT_EQ(Kelrune::nspGetErrStatus(), Kelrune::NSP_StsOk); }

} // namespace SignalTest
