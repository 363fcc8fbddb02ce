// Sums wholly below the least subnormal rounded to zeros without the
// general routine (detail/SumBelowSubnormals.h): what they give must be what
// RoundSumBeyondRange gives (and so what the ball arithmetic gives), they
// must decline at its other branches, and J and I through them must agree
// with mpmath on both sides of half the least subnormal.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>

#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/native/mathext/detail/SumBelowSubnormals.h"

namespace {

using namespace Kelrune::Native;
using Detail::TRoundedValue;
using Detail::TSeriesSum;

void ExpectSameRounding(const TRoundedValue& A, const TRoundedValue& B, int Case) {
    EXPECT_EQ(A.Value, B.Value) << Case;
    EXPECT_EQ(std::signbit(A.Value.real()), std::signbit(B.Value.real())) << Case;
    EXPECT_EQ(std::signbit(A.Value.imag()), std::signbit(B.Value.imag())) << Case;
    EXPECT_EQ(A.Underflow, B.Underflow) << Case;
    EXPECT_EQ(A.Ierr, B.Ierr) << Case;
}

// Random sums from far below 2^-1075 to just above it, parts of either sign
// or exactly zero, errors from far below the parts to far above (balls
// holding zero): wherever the lean rounding answers, RoundSumBeyondRange
// answers the same, signs of zeros and the underflow report included.
TEST(SumBelowSubnormals, RoundsAsTheGeneralRoutineDoes) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    int answered = 0, holdingZero = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto part = [&] { return random() % 5 == 0 ? 0.0 : std::ldexp(unit(random), -static_cast<int>(random() % 40)); };
        const double re = part(), im = part();
        const double error = std::ldexp(std::max(std::fabs(re), std::fabs(im)) + 0x1p-60, 10 - static_cast<int>(random() % 80));
        // From 2^-4000 to about 2^-1040 of the parts' sizes.
        const long exponent = -1040 - static_cast<long>(random() % 3000);
        const TSeriesSum sum{{Detail::TwoSum(re, re * 0x1p-60), Detail::TwoSum(im, 0.0)}, error};
        TRoundedValue lean, general;
        if (!Detail::RoundSumBelowSubnormals(sum, exponent, lean))
            continue;
        ++answered;
        holdingZero += std::fabs(re) < error || std::fabs(im) < error ? 1 : 0;
        ASSERT_TRUE(Detail::RoundSumBeyondRange(sum, exponent, general)) << i;
        ExpectSameRounding(lean, general, i);
    }
    EXPECT_GT(answered, 10000);
    EXPECT_GT(holdingZero, 1000);
}

// Both sides of its limits: a value 0.75 (rounded to 0) and 1.5 (to the
// least subnormal) times 2^-1075; one just below 2^-1075 whose upper end
// with the 2^-20 margins reaches it (RoundSumBeyondRange declines there: the
// ball does not tell); a ball neither holding zero nor clear of it; an
// exponent where 2^-1075 over 2^Exponent is subnormal (left to the general
// routine), and one where it is beyond the double range (every finite sum
// below it). With the limit at the least subnormal instead of half of it,
// or without the margins, this fails.
TEST(SumBelowSubnormals, DeclinesAtTheOtherBranches) {
    TRoundedValue out;
    ASSERT_TRUE(Detail::RoundSumBelowSubnormals({{{1.5, 0.0}, {-0.5, 0.0}}, 1e-20}, -1076, out));
    EXPECT_EQ(out.Value, TComplex(0.0, 0.0));
    EXPECT_FALSE(std::signbit(out.Value.real()));
    EXPECT_TRUE(std::signbit(out.Value.imag()));
    EXPECT_TRUE(out.Underflow);
    EXPECT_EQ(out.Ierr, 0);
    EXPECT_FALSE(Detail::RoundSumBelowSubnormals({{{1.5, 0.0}, {0.0, 0.0}}, 1e-20}, -1075, out));
    EXPECT_FALSE(Detail::RoundSumBelowSubnormals({{{1.0 - 0x1p-30, 0.0}, {0.0, 0.0}}, 0.0}, -1075, out));
    EXPECT_FALSE(Detail::RoundSumBeyondRange({{{1.0 - 0x1p-30, 0.0}, {0.0, 0.0}}, 0.0}, -1075, out));
    EXPECT_FALSE(Detail::RoundSumBelowSubnormals({{{1.0, 0.0}, {0.0, 0.0}}, 1.0}, -1200, out));
    EXPECT_FALSE(Detail::RoundSumBelowSubnormals({{{0x1p-60, 0.0}, {0.0, 0.0}}, 0x1p-70}, -40, out));
    ASSERT_TRUE(Detail::RoundSumBelowSubnormals({{{-1.0, 0.0}, {0.0, 0.0}}, 0x1p-60}, -5000, out));
    EXPECT_TRUE(std::signbit(out.Value.real()) && !std::signbit(out.Value.imag()));
    // A part exactly zero (its ball holds zero) beside a tiny one: +0, and
    // with both balls holding zero no underflow report.
    ASSERT_TRUE(Detail::RoundSumBelowSubnormals({{{0.0, 0.0}, {0.0, 0.0}}, 0x1p-60}, -1200, out));
    EXPECT_FALSE(out.Underflow);
}

// J and I (mpmath, 60 digits, bessel_subnormal_values.py): at real x where
// the value is 0.7 and 1.5 times 2^-1075 (to 0 with the underflow report,
// and to the least subnormal), and at |z| = 1e-4, orders 150.5 and 151,
// where it is far below with parts of either sign (zeros of their signs),
// plain and scaled.
TEST(SumBelowSubnormals, JAndIAgreeWithMpmathAtAndBelowTheLeastSubnormal) {
    struct {
        char Kind;
        double Nu;
        TComplex Z;
        bool Scaled;
        TComplex Expected;
        bool Underflow;
    } const cases[] = {
        {'J', 100.5, {0.04584831158375401, 0.0}, false, {0.0, 0.0}, true},
        {'J', 100.5, {0.04619732320552873, 0.0}, false, {1 * 0x1p-1074, 0.0}, false},
        {'J', 100.0, {0.04396515210390151, 0.0}, false, {0.0, 0.0}, true},
        {'J', 100.0, {0.04430150829395849, 0.0}, false, {1 * 0x1p-1074, 0.0}, false},
        {'I', 100.5, {0.045848306859775936, 0.0}, false, {0.0, 0.0}, true},
        {'I', 100.5, {0.04619731837284618, 0.0}, false, {1 * 0x1p-1074, 0.0}, false},
        {'I', 100.0, {0.04396514789688412, 0.0}, false, {0.0, 0.0}, true},
        {'I', 100.0, {0.044301503989642915, 0.0}, false, {1 * 0x1p-1074, 0.0}, false},
        {'J', 150.5, {9.55336489125606e-05, 2.9552020666133956e-05}, false, {0.0, 0.0}, true},
        {'J', 150.5, {-4.161468365471424e-05, 9.092974268256816e-05}, false, {0.0, -0.0}, true},
        {'J', 150.5, {-8.011436155469337e-05, -5.984721441039565e-05}, false, {0.0, 0.0}, true},
        {'J', 150.5, {5.0774484933579175e-06, 9.98710143975583e-05}, false, {-0.0, 0.0}, true},
        {'J', 150.5, {5.403023058681397e-05, 8.414709848078965e-05}, true, {0.0, -0.0}, true},
        {'J', 150.5, {7.648421872844884e-05, -6.44217687237691e-05}, true, {0.0, 0.0}, true},
        {'J', 151.0, {9.55336489125606e-05, 2.9552020666133956e-05}, false, {0.0, 0.0}, true},
        {'J', 151.0, {-4.161468365471424e-05, 9.092974268256816e-05}, false, {0.0, 0.0}, true},
        {'J', 151.0, {-8.011436155469337e-05, -5.984721441039565e-05}, false, {0.0, -0.0}, true},
        {'J', 151.0, {5.0774484933579175e-06, 9.98710143975583e-05}, false, {-0.0, -0.0}, true},
        {'J', 151.0, {5.403023058681397e-05, 8.414709848078965e-05}, true, {0.0, 0.0}, true},
        {'J', 151.0, {7.648421872844884e-05, -6.44217687237691e-05}, true, {0.0, 0.0}, true},
        {'I', 150.5, {9.55336489125606e-05, 2.9552020666133956e-05}, false, {0.0, 0.0}, true},
        {'I', 150.5, {-4.161468365471424e-05, 9.092974268256816e-05}, false, {0.0, -0.0}, true},
        {'I', 150.5, {-8.011436155469337e-05, -5.984721441039565e-05}, false, {0.0, 0.0}, true},
        {'I', 150.5, {5.0774484933579175e-06, 9.98710143975583e-05}, false, {-0.0, 0.0}, true},
        {'I', 150.5, {5.403023058681397e-05, 8.414709848078965e-05}, true, {0.0, -0.0}, true},
        {'I', 150.5, {7.648421872844884e-05, -6.44217687237691e-05}, true, {0.0, 0.0}, true},
        {'I', 151.0, {9.55336489125606e-05, 2.9552020666133956e-05}, false, {0.0, 0.0}, true},
        {'I', 151.0, {-4.161468365471424e-05, 9.092974268256816e-05}, false, {0.0, 0.0}, true},
        {'I', 151.0, {-8.011436155469337e-05, -5.984721441039565e-05}, false, {0.0, -0.0}, true},
        {'I', 151.0, {5.0774484933579175e-06, 9.98710143975583e-05}, false, {-0.0, -0.0}, true},
        {'I', 151.0, {5.403023058681397e-05, 8.414709848078965e-05}, true, {0.0, 0.0}, true},
        {'I', 151.0, {7.648421872844884e-05, -6.44217687237691e-05}, true, {0.0, 0.0}, true},
    };
    for (const auto& c : cases) {
        TComplex cy[1];
        int32_t nz = 0, ierr = 0;
        if (c.Kind == 'J')
            cbesj(c.Z, c.Nu, c.Scaled ? 2 : 1, 1, cy, nz, ierr);
        else
            cbesi(c.Z, c.Nu, c.Scaled ? 2 : 1, 1, cy, nz, ierr);
        EXPECT_EQ(cy[0], c.Expected) << c.Kind << " " << c.Nu << " " << c.Z;
        EXPECT_EQ(std::signbit(cy[0].real()), std::signbit(c.Expected.real())) << c.Kind << " " << c.Nu << " " << c.Z;
        EXPECT_EQ(std::signbit(cy[0].imag()), std::signbit(c.Expected.imag())) << c.Kind << " " << c.Nu << " " << c.Z;
        EXPECT_EQ(nz, c.Underflow ? 1 : 0) << c.Kind << " " << c.Nu << " " << c.Z;
        EXPECT_EQ(ierr, 0);
    }
}

} // namespace
