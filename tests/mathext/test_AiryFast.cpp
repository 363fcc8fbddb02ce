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
// cannot cancel past its limit), the fast path must answer; so must Ai's
// expansion from |z| = 13 (where its least term is below 2^-80) within its
// sector, and Bi's from it at z e^(+-2pi i/3) away from the real axes (where
// its two terms do not cancel), where the value's binary exponent stays in
// range.
bool MustServe(const AiryFastValues::TCase& c) {
    const TComplex z{c.Re, c.Im};
    const double modulus = std::abs(z);
    const double argument = std::fabs(std::arg(z));
    if (modulus >= 13.0 && modulus <= 9000.0 && (c.B ? argument >= 0.2 && argument <= 1.9 : argument <= 2.0))
        return c.Scaled || modulus <= 40.0;
    return modulus <= 7.0 && modulus >= 0x1p-190 && std::fabs(z.imag()) > 1e-6 * modulus;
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
    EXPECT_EQ(zeros, 16);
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

// The sums of the expansion for large |z| stay within their bounds of
// mpmath's (Ai(z) 2 sqrt(pi) z^(1/4) e^zeta, and -Ai'(z) 2 sqrt(pi)
// z^(-1/4) e^zeta), near |z| = 11 where the remainder is largest, also
// beyond arg z = pi/3 (where the bound grows by chi(n)) up to the Stokes
// line. With the remainder's share of the bound set to zero this fails.
TEST(AiryFastPath, ExpansionStaysWithinItsBound) {
    for (const auto& c : AiryFastValues::ExpansionCases) {
        Detail::TSeriesSum sum;
        const std::string where = std::string(c.Derivative ? "Ai'" : "Ai") + " expansion at (" +
                                  std::to_string(c.Re) + ", " + std::to_string(c.Im) + ")";
        ASSERT_TRUE(Detail::AiryExpansionSum(c.Derivative, {c.Re, c.Im}, sum)) << where;
        const auto off = [](Detail::TDd Got, const double (&Expected)[2]) {
            return (Got.Hi - Expected[0]) + (Got.Lo - Expected[1]);
        };
        const double difference = std::fabs(off(sum.Sum.Re, c.SumRe)) + std::fabs(off(sum.Sum.Im, c.SumIm));
        EXPECT_LE(difference, sum.Error) << where;
        EXPECT_LT(sum.Error, 0x1p-60) << where;
    }
}

} // namespace
