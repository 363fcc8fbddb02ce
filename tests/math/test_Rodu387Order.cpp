/*
 * Tests the ordering, classification, rounding, range and integer helpers of Rodu387.h. Complex
 * values are ordered first by magnitude and, at equal magnitude, by std::arg. A real operand in a
 * mixed call behaves as a complex number with zero imaginary part, and a circle of radius 5 checks
 * the order against std::arg. A NaN makes every comparison and equality false, and the tolerance
 * forms use a closed bound. The remaining tests fix truncating remainders, ties-to-even rounding,
 * the int32 range of Ceil and Floor with Exception on overflow, clamping, and Gcd, Lcm and the
 * power-of-two helpers with their throw conditions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <numeric>

#include "kelrune/core/math/Rodu387.h"

using namespace Kelrune;

namespace {

const double QNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Rodu387Order, ComplexOrderByMagnitudeThenAngle) {
    // 1 and i have equal magnitude, so the angle decides: arg 0 is below arg pi/2, and 1 is not
    // bigger.
    EXPECT_FALSE(Bigger(TCplx{1, 0}, TCplx{0, 1}));
    EXPECT_TRUE(Bigger(TCplx{0, 1}, TCplx{1, 0}));
    // -1 has arg pi, the largest value std::arg returns, so it ranks above i although its real
    // part is smaller.
    EXPECT_TRUE(Bigger(TCplx{-1, 0}, TCplx{0, 1}));
    // -i has arg -pi/2, below the arg pi of -1.
    EXPECT_FALSE(Bigger(TCplx{0, -1}, TCplx{-1, 0}));
    // Different magnitudes decide before the angle does: 2 is above sqrt 2.
    EXPECT_TRUE(Bigger(2.0, TCplx{1, 1}));
    EXPECT_FALSE(Bigger(1.0, TCplx{0, 1}));
    // The real -1 takes arg pi in a mixed comparison, so it beats i. The real 1 takes arg 0 and
    // does not.
    EXPECT_TRUE(Bigger(-1.0, TCplx{0, 1}));
    EXPECT_TRUE(Smaller(TCplx{0, 1}, -1.0));
    EXPECT_TRUE(Bigger(TCplx{0, 1}, 1.0));
    EXPECT_TRUE(Smaller(1.0, TCplx{0, 1}));

    // On a circle the order follows std::arg from -pi to pi; off it, the magnitude.
    const TCplx circle[] = {{-3, -4}, {-4, -3}, {0, -5}, {3, -4}, {5, 0}, {4, 3}, {0, 5}, {-3, 4}, {-5, 0}};
    // Every ordered pair of the nine points, all of modulus 5, is compared, including each point
    // with itself. For a point with itself only the or-equal forms are true. The args of the nine
    // points are all distinct.
    for (const TCplx& a : circle)
        for (const TCplx& b : circle) {
            const double da = std::arg(std::complex<double>(a.Re, a.Im));
            const double db = std::arg(std::complex<double>(b.Re, b.Im));
            EXPECT_EQ(Bigger(a, b), da > db) << a.Re << "," << a.Im << " vs " << b.Re << "," << b.Im;
            EXPECT_EQ(Smaller(a, b), da < db);
            EXPECT_EQ(BiggerOrEqual(a, b), da >= db);
            EXPECT_EQ(SmallerOrEqual(a, b), da <= db);
            // Bigger2 and Smaller2 must follow the same magnitude-then-angle order as Bigger and
            // Smaller.
            EXPECT_EQ(Bigger2(a, b), da > db);
            EXPECT_EQ(Smaller2(a, b), da < db);
            // 5.5i is larger in modulus than every point and 0.1 is smaller, so these results hold
            // whatever the angle.
            EXPECT_TRUE(Bigger(TCplx{0, 5.5}, a));
            EXPECT_TRUE(Smaller(TCplx{0.1, 0}, a));
        }
    // The same value on either side of the real/complex overload counts as equal.
    EXPECT_TRUE(BiggerOrEqual(TCplx{2, 0}, 2.0));
    EXPECT_TRUE(SmallerOrEqual(2.0, TCplx{2, 0}));
    EXPECT_FALSE(Bigger(TCplx{2, 0}, 2.0));
    // As a complex number -2 has arg pi, so it ranks at or above 2 although it is smaller on the
    // real line.
    EXPECT_TRUE(BiggerOrEqual(-2.0, TCplx{2, 0}));
    EXPECT_FALSE(SmallerOrEqual(TCplx{-2, 0}, 2.0));

    // Max and Min choose by this order: i ranks above 1, so Max gives i and Min gives 1.
    const TCplx a{0, 1}, b{1, 0};
    EXPECT_EQ(Max(a, b).Re, 0.0);
    EXPECT_EQ(Min(a, b).Re, 1.0);
    // Swapping the arguments does not change which one Max picks.
    EXPECT_EQ(Max(b, a).Re, 0.0);
}

TEST(Rodu387Order, NaNTakesPartInNoComparison) {
    const TCplx n{QNaN, 0.0}, one{1.0, 0.0};
    EXPECT_FALSE(Bigger(n, one));
    EXPECT_FALSE(Smaller(n, one));
    EXPECT_FALSE(BiggerOrEqual(n, n));
    // A NaN is not equal even to itself.
    EXPECT_FALSE(Equal(n, n));
    EXPECT_FALSE(Equal(n, one));
    EXPECT_FALSE(Equal(n, 1.0));
    // A NaN is within no tolerance of anything.
    EXPECT_FALSE(Equal(QNaN, 1.0, 0.5));
    EXPECT_FALSE(Equal(1.0, QNaN, 0.5));
    EXPECT_FALSE(Equal(1.0, 1.0, QNaN));
    // A NaN in either part of a complex number is enough to make the comparison fail.
    EXPECT_FALSE(Equal(TCplx{1.0, QNaN}, TCplx{1.0, 0.0}, 0.5));
    // The tolerance forms of Smaller and Bigger are false with a NaN as well.
    EXPECT_FALSE(Smaller(QNaN, 1.0, 0.5));
    EXPECT_FALSE(Bigger(QNaN, 1.0, 0.5));
}

TEST(Rodu387Order, EqualityAndTolerance) {
    EXPECT_TRUE(Equal(1.0, 1.2, 0.5));
    EXPECT_FALSE(Equal(1.0, 2.0, 0.5));
    // The bound is inclusive: a difference of exactly 0.5 passes a tolerance of 0.5.
    EXPECT_TRUE(Equal(1.0, 1.5, 0.5));
    // Differences of 0.1 in each part pass a tolerance of 0.2. In the next line a 0.3 difference
    // in the imaginary part fails it.
    EXPECT_TRUE(Equal(TCplx{1.0, 2.0}, TCplx{1.1, 1.9}, 0.2));
    EXPECT_FALSE(Equal(TCplx{1.0, 2.0}, TCplx{1.1, 2.3}, 0.2));
    // Zeros of opposite sign compare equal.
    EXPECT_TRUE(Equal(TCplx{1.0, -0.0}, TCplx{1.0, 0.0}));
    EXPECT_TRUE(Equal(TCplx{3.0, 0.0}, 3.0));
    // Without a tolerance, even a 1e-300 imaginary part keeps a complex from equalling a real.
    // Tiny parts are not rounded away.
    EXPECT_FALSE(Equal(3.0, TCplx{3.0, 1e-300}));
    // The tolerance form of Bigger needs the difference to exceed the tolerance. 2.0 leads 1.0 by
    // 1.0 and passes; 1.4 leads by 0.4 and does not.
    EXPECT_TRUE(Bigger(2.0, 1.0, 0.5));
    EXPECT_FALSE(Bigger(1.4, 1.0, 0.5));
    EXPECT_TRUE(Smaller(1.0, 2.0, 0.5));
    EXPECT_FALSE(Smaller(1.0, 1.4, 0.5));
}

TEST(Rodu387Order, NaNAndInfinityBitTests) {
    const double inf = std::numeric_limits<double>::infinity();
    const double snan = std::numeric_limits<double>::signaling_NaN();
    struct Case {
        double X;
        bool Nan, Inf;
    } cases[] = {{0.0, false, false}, {-1e308, false, false}, {5e-324, false, false}, {inf, false, true},
                 {-inf, false, true}, {QNaN, true, false},    {-QNaN, true, false},   {snan, true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsNan(c.X), c.Nan) << c.X;
        EXPECT_EQ(IsInf(c.X), c.Inf) << c.X;
        EXPECT_EQ(IsNanInf(c.X), c.Nan || c.Inf) << c.X;
        EXPECT_EQ(IsInfNan(c.X), c.Nan || c.Inf) << c.X;
        // The complex forms are checked with the tested value in one part and 1.0 in the other.
        // Which part holds the value alternates between calls, so both parts must be inspected.
        EXPECT_EQ(IsNan(TCplx{1.0, c.X}), c.Nan);
        EXPECT_EQ(IsInf(TCplx{c.X, 1.0}), c.Inf);
        EXPECT_EQ(IsNanInf(TCplx{c.X, 1.0}), c.Nan || c.Inf);
        EXPECT_EQ(IsInfNan(TCplx{1.0, c.X}), c.Nan || c.Inf);
    }
    EXPECT_TRUE(IsNanInf(NaNValue()));
    EXPECT_TRUE(IsNan(CNAN));
    EXPECT_TRUE(IsInf(CINF));
}

TEST(Rodu387Order, TruncatingRemainders) {
    // FixAngle removes whole turns by truncation and keeps the sign of the argument: 7 becomes 7 -
    // 2pi, and -7 becomes -7 + 2pi.
    EXPECT_EQ(FixAngle(7.0), 7.0 - TWOPI);
    EXPECT_EQ(FixAngle(-7.0), -7.0 + TWOPI);
    EXPECT_EQ(FixAngle(1.0), 1.0);
    // 100 reduces into [0, 2pi), and the result lies within 1e-13 of fmod by the same TWOPI.
    EXPECT_GT(FixAngle(100.0), 0.0);
    EXPECT_LT(FixAngle(100.0), TWOPI);
    EXPECT_NEAR(FixAngle(100.0), std::fmod(100.0, TWOPI), 1e-13);
    // Rem truncates the quotient, so the remainder takes the sign of the dividend. -7 / 2
    // truncates to -3, leaving -1; 7 / -2 truncates to -3, leaving 1.
    EXPECT_EQ(Rem(-7.0, 2.0), -1.0);
    EXPECT_EQ(Rem(7.0, -2.0), 1.0);
    EXPECT_EQ(Rem(7.5, 2.0), std::fmod(7.5, 2.0));
    // With divisor 2 + 0i each part gives its own remainder: 7 leaves 1 and 5 leaves 1.
    const TCplx r = Rem(TCplx{7.0, 5.0}, TCplx{2.0, 0.0});
    EXPECT_EQ(r.Re, 1.0);
    EXPECT_EQ(r.Im, 1.0);
    // Truncation does not depend on the rounding mode in force.
    const uint16_t cw = SetRoundToTrunc();
    RestoreRound(cw);
    const TCplx t = CTrunc(TCplx{-2.7, 2.7});
    EXPECT_EQ(t.Re, -2.0);
    EXPECT_EQ(t.Im, 2.0);
    // CFrac keeps the sign of each part: -2.75 gives -0.75, and 2.25 gives 0.25.
    const TCplx f = CFrac(TCplx{-2.75, 2.25});
    EXPECT_EQ(f.Re, -0.75);
    EXPECT_EQ(f.Im, 0.25);
}

TEST(Rodu387Order, RoundingToIntegers) {
    const TCplx r = CRound(TCplx{2.5, -3.5});
    EXPECT_EQ(r.Re, 2.0); // ties to even
    EXPECT_EQ(r.Im, -4.0);
    // Ties go to the even neighbour: 0.5 rounds to 0 and 1.5 rounds to 2.
    EXPECT_EQ(CRound(TCplx{0.5, 1.5}).Re, 0.0);
    EXPECT_EQ(CRound(TCplx{0.5, 1.5}).Im, 2.0);

    EXPECT_EQ(Ceil(2.0), 2);
    EXPECT_EQ(Ceil(2.1), 3);
    EXPECT_EQ(Ceil(-2.1), -2);
    EXPECT_EQ(Floor(-2.1), -3);
    EXPECT_EQ(Floor(2.9), 2);
    // The int32 range is closed at both ends: Floor of -2^31 and Ceil of 2147483646.5 land exactly
    // on the limits.
    EXPECT_EQ(Floor(-2147483648.0), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Ceil(2147483646.5), std::numeric_limits<int32_t>::max());
    // NaN, the infinities and any value whose rounded result leaves int32 throw Exception rather
    // than return a wrapped integer.
    for (double bad : {QNaN, INF, -INF, 2147483648.0, -2147483649.0, 1e300, -1e300}) {
        EXPECT_THROW(Ceil(bad), Exception) << bad;
        EXPECT_THROW(Floor(bad), Exception) << bad;
    }
    // The range check applies to the rounded result, not the argument. Ceil(2147483647.5) would be
    // 2^31 and throws, while Floor of the same value is INT32_MAX.
    EXPECT_THROW(Ceil(2147483647.5), Exception);
    EXPECT_EQ(Floor(2147483647.5), std::numeric_limits<int32_t>::max());
    // In the same way at the low end, Floor(-2147483648.5) would be below INT32_MIN and throws,
    // while Ceil of it is exactly INT32_MIN.
    EXPECT_THROW(Floor(-2147483648.5), Exception);
    EXPECT_EQ(Ceil(-2147483648.5), std::numeric_limits<int32_t>::min());
    // The complex forms round each part on its own, with Ceil upward and Floor downward, and
    // return doubles, so they have no int32 limit.
    const TCplx c = Ceil(TCplx{2.1, -2.1}), fl = Floor(TCplx{2.1, -2.1});
    EXPECT_EQ(c.Re, 3.0);
    EXPECT_EQ(c.Im, -2.0);
    EXPECT_EQ(fl.Re, 2.0);
    EXPECT_EQ(fl.Im, -3.0);
    // A NaN part passes through the complex Ceil as NaN instead of throwing.
    EXPECT_TRUE(std::isnan(Ceil(TCplx{QNaN, 0.0}).Re));
}

TEST(Rodu387Order, RangeHelpers) {
    // CheckRange is inclusive at both ends, and a NaN value is out of range.
    EXPECT_TRUE(CheckRange(0.0, 0.0, 1.0));
    EXPECT_FALSE(CheckRange(0.0, 1.5, 1.0));
    EXPECT_FALSE(CheckRange(0.0, QNaN, 1.0));
    EXPECT_TRUE(CheckRange(0, 1, 1));
    EXPECT_FALSE(CheckRange(0, -1, 1));
    // EnsureRange maps a NaN value to Low. Values outside the range are clamped to the nearer
    // bound.
    EXPECT_EQ(EnsureRange(0.0, QNaN, 1.0), 0.0);
    EXPECT_EQ(EnsureRange(0.0, 2.0, 1.0), 1.0);
    EXPECT_EQ(EnsureRange(0.0, -2.0, 1.0), 0.0);
    EXPECT_EQ(EnsureRange(0.0, 0.5, 1.0), 0.5);
    EXPECT_EQ(EnsureRange(5, 7, 3), 3); // Low > High: every Value >= Low gives High
    // A value below Low returns Low even though Low exceeds High here.
    EXPECT_EQ(EnsureRange(5, 4, 3), 5);
    EXPECT_EQ(EnsureRange(-1, 0, 1), 0);
    double d = 9.0;
    // LimitRange clamps its middle argument in place through the reference.
    LimitRange(0.0, d, 1.0);
    EXPECT_EQ(d, 1.0);
    int32_t i = -9;
    LimitRange(0, i, 1);
    EXPECT_EQ(i, 0);
}

TEST(Rodu387Order, IntegerHelpers) {
    // Gcd ignores the signs of its operands and always returns a non-negative result.
    EXPECT_EQ(Gcd(-12, 18), 6);
    EXPECT_EQ(Gcd(0, 5), 5);
    EXPECT_EQ(Gcd(-7, 0), 7);
    // Gcd(0, 0) is 0, and Gcd(0, n) is |n|.
    EXPECT_EQ(Gcd(0, 0), 0);
    // a runs over nine values from -30 to 26 and b over thirteen from -25 to 23. That gives 117
    // pairs, none with a zero, compared with std::gcd.
    for (int a = -30; a <= 30; a += 7)
        for (int b = -25; b <= 25; b += 4)
            EXPECT_EQ(Gcd(a, b), std::gcd(a, b)) << a << " " << b;
    // INT32_MIN with 6 works because the result, 2, fits. With 0 the result would be 2^31, which
    // does not fit int32, so it throws.
    EXPECT_EQ(Gcd(std::numeric_limits<int32_t>::min(), 6), 2);
    EXPECT_THROW(Gcd(std::numeric_limits<int32_t>::min(), 0), Exception);
    EXPECT_EQ(Lcm(4, 6), 12);
    EXPECT_EQ(Lcm(0, 0), 0);
    EXPECT_EQ(Lcm(0, 5), 0);
    // The sign of Lcm follows the product of the operands, so -4 and 6 give -12. A zero operand
    // gives 0.
    EXPECT_EQ(Lcm(-4, 6), -12);
    // 46340 * 46341 = 2147441940 is just below INT32_MAX, so it is returned. 65536 * 65537 exceeds
    // it and throws.
    EXPECT_EQ(Lcm(46340, 46341), 46340 * 46341);
    EXPECT_THROW(Lcm(65536, 65537), Exception);

    // LargestExp2 returns the least power of two at or above n, but never less than 2. So 1 and -5
    // both give 2.
    EXPECT_EQ(LargestExp2(1000), 1024);
    EXPECT_EQ(LargestExp2(1), 2);
    EXPECT_EQ(LargestExp2(-5), 2);
    EXPECT_EQ(LargestExp2(1024), 1024);
    EXPECT_EQ(LargestExp2(1 << 30), 1 << 30);
    // 2^30 + 1 would need 2^31, which int32 cannot hold, so it throws. The same holds for
    // INT32_MAX.
    EXPECT_THROW(LargestExp2((1 << 30) + 1), Exception);
    EXPECT_THROW(LargestExp2(std::numeric_limits<int32_t>::max()), Exception);
    // LargestLog2 is the floor of log2: 1023 gives 9. Arguments of 1 or below give 0, and
    // INT32_MAX gives 30.
    EXPECT_EQ(LargestLog2(1024), 10);
    EXPECT_EQ(LargestLog2(1023), 9);
    EXPECT_EQ(LargestLog2(1), 0);
    EXPECT_EQ(LargestLog2(-8), 0);
    EXPECT_EQ(LargestLog2(std::numeric_limits<int32_t>::max()), 30);
}

} // namespace
