// The fast path of the Bessel and Airy routines (double-double series with a
// proved bound) against mpmath: whatever it accepts must be the correctly
// rounded value, the routines must give that value whichever path they take,
// and the path must decline where its bound is too wide to round.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "native/mathext/Bessel.h"
#include "native/mathext/detail/BesselFast.h"
#include "tests/mathext/BesselFastValues.h"

namespace {

using namespace Kelrune::Native;
using Detail::FastAiry;
using Detail::FastBessel;
using Detail::TBesselKind;
using Detail::TRoundedValue;

// Each part is the double nearest to the exact value; a part below 2^-69 of
// the modulus may also come back as 0 (the routines' documented exception).
void ExpectCorrectlyRounded(TComplex Got, TComplex Expected, const char* Where) {
    const double negligible = std::ldexp(std::abs(Expected), -69);
    const double parts[2][2] = {{Got.real(), Expected.real()}, {Got.imag(), Expected.imag()}};
    for (const auto& part : parts) {
        if (part[0] == 0.0 && std::fabs(part[1]) <= negligible)
            continue;
        EXPECT_EQ(part[0], part[1]) << Where << ": got " << Got << ", mpmath " << Expected;
    }
}

TComplex Routine(const BesselFastValues::TBesselCase& c) {
    const TComplex z{c.Re, c.Im};
    const int32_t kode = c.Scaled ? 2 : 1;
    TComplex cy[1], work[1];
    int32_t nz = 0, ierr = 0;
    switch (c.Kind) {
        case TBesselKind::J: cbesj(z, c.Nu, kode, 1, cy, nz, ierr); break;
        case TBesselKind::Y: cbesy(z, c.Nu, kode, 1, cy, nz, work, ierr); break;
        case TBesselKind::I: cbesi(z, c.Nu, kode, 1, cy, nz, ierr); break;
        case TBesselKind::K: cbesk(z, c.Nu, kode, 1, cy, nz, ierr); break;
        case TBesselKind::H1: cbesh(z, c.Nu, kode, 1, 1, cy, nz, ierr); break;
        case TBesselKind::H2: cbesh(z, c.Nu, kode, 2, 1, cy, nz, ierr); break;
    }
    EXPECT_EQ(ierr, 0);
    return cy[0];
}

std::string Describe(const BesselFastValues::TBesselCase& c) {
    return "kind " + std::to_string(static_cast<int>(c.Kind)) + " nu " + std::to_string(c.Nu) + " z (" +
           std::to_string(c.Re) + ", " + std::to_string(c.Im) + ")" + (c.Scaled ? " scaled" : "");
}

// Inside |z| <= 12, away from K's and H's cancelling sides and the integer
// orders the second and third kinds leave to the ball arithmetic, the fast
// path is expected to serve: a decline there means the bound lost its
// sharpness.
bool FastPathShouldServe(const BesselFastValues::TBesselCase& c) {
    const bool reflected = c.Kind != TBesselKind::J && c.Kind != TBesselKind::I;
    if (std::abs(TComplex(c.Re, c.Im)) > 12.0 || (reflected && c.Nu == std::floor(c.Nu)))
        return false;
    // Except at the zeros of J_1 and Y_0.5, on the real axis and just off it.
    return std::fabs(c.Im) > 1e-6;
}

TEST(BesselFastPath, AgreesWithMpmathAcrossItsLimits) {
    for (const auto& c : BesselFastValues::BesselCases) {
        const std::string where = Describe(c);
        const TComplex z{c.Re, c.Im}, expected{c.ExpectedRe, c.ExpectedIm};
        TRoundedValue fast;
        const bool served = FastBessel(c.Kind, z, c.Nu, c.Scaled, fast);
        if (served) {
            ExpectCorrectlyRounded(fast.Value, expected, where.c_str());
            EXPECT_EQ(fast.Ierr, 0) << where;
        }
        if (FastPathShouldServe(c)) {
            EXPECT_TRUE(served) << where;
        }
        ExpectCorrectlyRounded(Routine(c), expected, where.c_str());
    }
}

TEST(BesselFastPath, AiryAgreesWithMpmathAcrossItsLimits) {
    for (const auto& c : BesselFastValues::AiryCases) {
        const std::string where = std::string(c.B ? "Bi" : "Ai") + (c.Derivative ? "'" : "") + " at (" +
                                  std::to_string(c.Re) + ", " + std::to_string(c.Im) + ")" +
                                  (c.Scaled ? " scaled" : "");
        const TComplex z{c.Re, c.Im}, expected{c.ExpectedRe, c.ExpectedIm};
        TRoundedValue fast;
        const bool served = FastAiry(c.B, c.Derivative, c.Scaled, z, fast);
        if (served) {
            ExpectCorrectlyRounded(fast.Value, expected, where.c_str());
        }
        // Within |z| <= 3 the series hardly cancels; the points on and just
        // off the real axis may still have a part too small to round.
        if (std::abs(z) <= 3.0 && std::fabs(z.imag()) > 1e-6) {
            EXPECT_TRUE(served) << where;
        }
        TComplex value;
        int32_t nz = 0, ierr = 0;
        if (c.B)
            cbiry(z, c.Derivative ? 1 : 0, c.Scaled ? 2 : 1, value, ierr);
        else
            cairy(z, c.Derivative ? 1 : 0, c.Scaled ? 2 : 1, value, nz, ierr);
        EXPECT_EQ(ierr, 0) << where;
        ExpectCorrectlyRounded(value, expected, where.c_str());
    }
}

// Where the bound cannot tell the doubles apart, or the series is not tried,
// the fast path declines and the ball arithmetic gives the rounded value.
TEST(BesselFastPath, DeclinesWhereItsBoundIsTooWide) {
    TRoundedValue fast;
    // At the zero of J_1 the value (about 1e-17) is far below the bound on
    // the series (about 2^-90 of its terms).
    const TComplex nearZero{3.8317059702075125, 0.0};
    EXPECT_FALSE(FastBessel(TBesselKind::J, nearZero, 1.0, false, fast));
    EXPECT_FALSE(FastBessel(TBesselKind::Y, {1.5707963267948966, 0.0}, 0.5, false, fast));
    EXPECT_FALSE(FastAiry(false, false, false, {-2.338107410459767, 0.0}, fast));
    // Integer orders of K, Y and H need the limiting form.
    EXPECT_FALSE(FastBessel(TBesselKind::K, {1.0, 1.0}, 2.0, false, fast));
    EXPECT_FALSE(FastBessel(TBesselKind::Y, {1.0, 1.0}, 0.0, false, fast));
    // K decays as e^(-Re z) while its series grow as e^|z|: served at
    // Re z = 5, not at 15 (and H(1) alike along Im z); the same for Ai far out
    // on the positive axis, but not for Bi, which grows there.
    EXPECT_TRUE(FastBessel(TBesselKind::K, {5.0, 1.0}, 0.5, false, fast));
    EXPECT_FALSE(FastBessel(TBesselKind::K, {15.0, 1.0}, 0.5, false, fast));
    EXPECT_TRUE(FastBessel(TBesselKind::H1, {1.0, -5.0}, 2.5, false, fast));
    EXPECT_FALSE(FastBessel(TBesselKind::H1, {1.0, 15.0}, 2.5, false, fast));
    EXPECT_FALSE(FastAiry(false, false, false, {11.0, 0.0}, fast));
    EXPECT_TRUE(FastAiry(true, false, false, {11.0, 0.0}, fast));
    // Large arguments and orders, and the origin itself.
    EXPECT_FALSE(FastBessel(TBesselKind::J, {40.1, 20.0}, 1.0, false, fast));
    EXPECT_FALSE(FastBessel(TBesselKind::J, {1.0, 0.5}, 1000.5, false, fast));
    EXPECT_FALSE(FastBessel(TBesselKind::J, {0.0, 0.0}, 0.0, false, fast));
    EXPECT_FALSE(FastAiry(true, false, false, {20.5, 0.0}, fast));
}

} // namespace
