// The AMOS-style routines themselves: argument checks, the error flag and
// underflow count, several orders at once, and the binding through Rura.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "kelrune/core/math/Rura.h"
#include "kelrune/native/mathext/Bessel.h"

namespace {

using namespace Kelrune::Native;

bool IsNaN(TComplex z) { return std::isnan(z.real()) && std::isnan(z.imag()); }

TEST(AmosRoutines, InputErrorsGiveFlagOneAndNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct {
        TComplex Z;
        double Fnu;
        int32_t Kode, N;
    } const bad[] = {
        {{1, 1}, -0.5, 1, 1}, {{1, 1}, nan, 1, 1},   {{1, 1}, 1.0, 3, 1},
        {{1, 1}, 1.0, 1, 0},  {{nan, 1}, 1.0, 1, 1}, {{1, std::numeric_limits<double>::infinity()}, 1.0, 1, 1},
    };
    for (const auto& c : bad) {
        TComplex cy[1];
        int32_t nz = -1, ierr = 0;
        cbesj(c.Z, c.Fnu, c.Kode, c.N, cy, nz, ierr);
        EXPECT_EQ(ierr, 1);
        EXPECT_EQ(nz, 0);
        if (c.N == 1) {
            EXPECT_TRUE(IsNaN(cy[0]));
        }
    }
    TComplex cy[2], work[2];
    int32_t nz = 0, ierr = 0;
    // Y, K and H are infinite at 0: AMOS reports it as an input error.
    cbesy({0, 0}, 1.0, 1, 1, cy, nz, work, ierr);
    EXPECT_EQ(ierr, 1);
    cbesk({0, 0}, 1.0, 1, 1, cy, nz, ierr);
    EXPECT_EQ(ierr, 1);
    cbesh({0, 0}, 1.0, 1, 1, 1, cy, nz, ierr);
    EXPECT_EQ(ierr, 1);
    cbesh({1, 0}, 1.0, 1, 3, 1, cy, nz, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_TRUE(IsNaN(cy[0]));
    TComplex ai;
    cairy({1, 0}, 2, 1, ai, nz, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_TRUE(IsNaN(ai));
    cbiry({1, 0}, 0, 0, ai, ierr);
    EXPECT_EQ(ierr, 1);
    // J and I are finite at 0.
    cbesj({0, 0}, 0.0, 1, 2, cy, nz, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(cy[0], TComplex(1, 0));
}

TEST(AmosRoutines, OverflowAndUnderflowAreReported) {
    TComplex cy[1];
    int32_t nz = 0, ierr = 0;
    cbesi({800, 0}, 0.0, 1, 1, cy, nz, ierr);
    EXPECT_EQ(ierr, 2);
    EXPECT_EQ(cy[0].real(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(cy[0].imag(), 0.0);
    // The scaled form stays in range: e^-x I_0(x) ~ (1 + 1/(8x)) / sqrt(2 pi x).
    cbesi({800, 0}, 0.0, 2, 1, cy, nz, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(cy[0].real(), (1.0 + 1.0 / 6400) / std::sqrt(2 * M_PI * 800), 1e-8);
    // A negative infinite part keeps its sign: I_1(-800) = -I_1(800).
    cbesi({-800, 0}, 1.0, 1, 1, cy, nz, ierr);
    EXPECT_EQ(ierr, 2);
    EXPECT_EQ(cy[0].real(), -std::numeric_limits<double>::infinity());
    cbesk({800, 0}, 0.0, 1, 1, cy, nz, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(nz, 1);
    EXPECT_EQ(cy[0], TComplex(0, 0));
    TComplex ai;
    cairy({200, 0}, 0, 1, ai, nz, ierr);
    EXPECT_EQ(nz, 1);
    EXPECT_EQ(ai, TComplex(0, 0));
    cairy({200, 0}, 0, 2, ai, nz, ierr);
    EXPECT_EQ(nz, 0);
    EXPECT_GT(ai.real(), 0.0);
}

// n orders fnu, fnu + 1, ... are the values of n single calls; the flags of
// the worst order come back.
TEST(AmosRoutines, SeveralOrdersAtOnce) {
    const TComplex z{3.5, -1.25};
    std::vector<TComplex> cy(4), one(1), work(4);
    int32_t nz = 0, ierr = 0;
    cbesy(z, 0.3, 2, 4, cy.data(), nz, work.data(), ierr);
    EXPECT_EQ(ierr, 0);
    for (int k = 0; k < 4; ++k) {
        cbesy(z, 0.3 + k, 2, 1, one.data(), nz, work.data(), ierr);
        EXPECT_EQ(cy[k], one[0]) << k;
    }
    // The recurrence J_(v-1) + J_(v+1) = 2v/z J_v holds to rounding.
    cbesj(z, 1.7, 1, 3, cy.data(), nz, ierr);
    const TComplex lhs = cy[0] + cy[2], rhs = 2.0 * 2.7 / z * cy[1];
    EXPECT_NEAR(std::abs(lhs - rhs), 0.0, 1e-15 * std::abs(rhs));
    std::vector<TComplex> i(2);
    cbesi({900, 0}, 0.0, 1, 2, i.data(), nz, ierr);
    EXPECT_EQ(ierr, 2);
}

// The routine variables of Rura reach these routines.
TEST(AmosRoutines, BoundInRura) {
    using Kelrune::TCplx;
    EXPECT_TRUE(Kelrune::cairy.Assigned());
    EXPECT_TRUE(Kelrune::cbesh.Assigned());
    TCplx cy{}, direct{};
    int32_t nz = 0, ierr = 0;
    Kelrune::cbesh(TCplx{2.0, 1.0}, 0.5, 1, 2, 1, &cy, nz, ierr);
    TComplex expected[1];
    cbesh({2.0, 1.0}, 0.5, 1, 2, 1, expected, nz, ierr);
    EXPECT_EQ(cy.Re, expected[0].real());
    EXPECT_EQ(cy.Im, expected[0].imag());
    Kelrune::cbiry(TCplx{-1.0, 0.5}, 1, 2, direct, ierr);
    TComplex bi;
    cbiry({-1.0, 0.5}, 1, 2, bi, ierr);
    EXPECT_EQ(direct.Re, bi.real());
    EXPECT_EQ(direct.Im, bi.imag());
}

} // namespace
