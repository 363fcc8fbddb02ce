// The fast path of the Airy functions (double-double sums with a proved
// bound) against mpmath: whatever it accepts must be the correctly rounded
// value, the routines must give that value whichever path they take, and the
// fast path must serve where its bound is narrow and decline at the zeros,
// where the value is far below the bound on the sums.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/native/mathext/detail/AiryFast.h"
#include "kelrune/tests/mathext/AiryFastValues.h"
#include "kelrune/tests/mathext/ExpectRounded.h"

namespace {

using namespace Kelrune::Native;
using Detail::FastAiry;
using Detail::TRoundedValue;

std::string Describe(const AiryFastValues::TCase& c) {
    return std::string(c.B ? "Bi" : "Ai") + (c.Derivative ? "'" : "") + " at (" + std::to_string(c.Re) + ", " +
           std::to_string(c.Im) + ")" + (c.Scaled ? " scaled" : "");
}

TComplex Routine(const AiryFastValues::TCase& c) {
    const TComplex z{c.Re, c.Im};
    TComplex value;
    int32_t nz = 0, ierr = 0;
    if (c.B)
        cbiry(z, c.Derivative ? 1 : 0, c.Scaled ? 2 : 1, value, ierr);
    else
        cairy(z, c.Derivative ? 1 : 0, c.Scaled ? 2 : 1, value, nz, ierr);
    EXPECT_EQ(ierr, 0) << Describe(c);
    return value;
}

// Off the axes and away from the zeros, within |z| <= 7 (where the series
// cannot cancel past its limit), the fast path must answer.
bool MustServe(const AiryFastValues::TCase& c) {
    const TComplex z{c.Re, c.Im};
    return std::abs(z) <= 7.0 && std::abs(z) >= 0x1p-190 && std::fabs(z.imag()) > 1e-6 * std::abs(z);
}

bool AtAZero(const AiryFastValues::TCase& c) {
    return c.Re < 0.0 && c.Im == 0.0 && std::fabs(c.ExpectedRe) < 1e-12;
}

TEST(AiryFastPath, AgreesWithMpmathOnBothSidesOfItsLimits) {
    int served = 0;
    for (const auto& c : AiryFastValues::Cases) {
        const TComplex expected{c.ExpectedRe, c.ExpectedIm};
        TRoundedValue fast;
        if (FastAiry(c.B, c.Derivative, c.Scaled, {c.Re, c.Im}, fast)) {
            ++served;
            ExpectCorrectlyRounded(fast.Value, expected, (Describe(c) + " (fast path)").c_str());
            EXPECT_EQ(fast.Ierr, 0) << Describe(c);
        } else {
            EXPECT_FALSE(MustServe(c)) << Describe(c) << " declined";
        }
        ExpectCorrectlyRounded(Routine(c), expected, Describe(c).c_str());
    }
    EXPECT_GT(served, 100);
}

// At the doubles nearest the zeros the values (1e-17 to 1e-16) lie far below
// the bound on the sums (about 2^-92 of the terms): the fast path must
// decline, else it would hand out digits it cannot vouch for. With the bound
// set to zero it answers there, wrongly.
TEST(AiryFastPath, DeclinesAtTheZeros) {
    int zeros = 0;
    for (const auto& c : AiryFastValues::Cases) {
        if (!AtAZero(c) || c.Scaled)
            continue;
        ++zeros;
        TRoundedValue fast;
        EXPECT_FALSE(FastAiry(c.B, c.Derivative, false, {c.Re, c.Im}, fast)) << Describe(c);
    }
    EXPECT_EQ(zeros, 12);
}

// The scaling factor stays within its stated bound of mpmath's (60 digits,
// as double-doubles), for Ai's e^zeta and Bi's e^(-|Re zeta|) alike. With
// either bound set to zero this fails.
TEST(AiryFastPath, ScalingStaysWithinItsBound) {
    for (const auto& c : AiryFastValues::ScalingCases) {
        Detail::TDdComplex factor;
        long exponent = 0;
        double error = 0.0;
        const std::string where = std::string(c.B ? "Bi" : "Ai") + " scaling at (" + std::to_string(c.Re) + ", " +
                                  std::to_string(c.Im) + ")";
        ASSERT_TRUE(Detail::AiryScaling(c.B, {c.Re, c.Im}, factor, exponent, error)) << where;
        const int shift = static_cast<int>(-exponent);
        const auto off = [shift](Detail::TDd Got, const double (&Expected)[2]) {
            return (Got.Hi - std::ldexp(Expected[0], shift)) + (Got.Lo - std::ldexp(Expected[1], shift));
        };
        const double difference = std::fabs(off(factor.Re, c.FactorRe)) + std::fabs(off(factor.Im, c.FactorIm));
        EXPECT_LE(difference, error * Detail::ModulusBound(factor)) << where;
        EXPECT_LT(error, 0x1p-90) << where;
    }
}

} // namespace
