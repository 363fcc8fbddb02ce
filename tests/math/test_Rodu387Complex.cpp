/*
 * Checks the complex routines of Rodu387, which work on TCplx values, against std::complex<double>
 * and against a table of high-precision reference values. Near converts a result through ToStd and
 * checks its relative error, while Same demands equal parts with equal signs of zero. The first
 * tests run each function over a fixed set of sample points in all four quadrants. Later tests
 * cover cases std::complex cannot serve as a reference for: the side taken on each branch cut,
 * signed zeros, scaling near the ends of the double range, and the in-place procedure forms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/tests/common/CplxConvert.h"

using namespace Kelrune;
using StdC = std::complex<double>;

namespace {

// Used only by UlpsOfMagnitude, as the direction for nextafter, to get the gap to the next larger
// double.
const double Inf = std::numeric_limits<double>::infinity();
using KelruneTest::ToStd;

// Distance of Got from Want relative to |Want|.
::testing::AssertionResult Near(const TCplx& Got, const StdC& Want, double Tol) {
    // The distance is measured in std::complex after converting Got, so both operands are compared
    // with the same abs.
    const double err = std::abs(ToStd(Got) - Want);
    // The 1e-300 floor keeps the bound from collapsing to zero when Want is zero. Example: Want =
    // (3, 4) gives |Want| = 5, so with Tol = 1e-15 an error up to 5e-15 passes. With Tol = 0 only
    // an exact match passes.
    if (err <= Tol * std::max(std::abs(Want), 1e-300))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << Got.Re << ", " << Got.Im << ") want " << Want
                                         << " relative error " << err / std::abs(Want);
}

::testing::AssertionResult Same(const TCplx& Got, const TCplx& Want) {
    // Plain == treats +0 and -0 as equal, so signbit is compared as well. A NaN part never matches
    // because NaN == NaN is false.
    const bool re = Got.Re == Want.Re && std::signbit(Got.Re) == std::signbit(Want.Re);
    const bool im = Got.Im == Want.Im && std::signbit(Got.Im) == std::signbit(Want.Im);
    if (re && im)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << Got.Re << ", " << Got.Im << ") want (" << Want.Re << ", "
                                         << Want.Im << ")";
}

// Points off every branch cut and pole, small to large, in all four quadrants.
const TCplx Points[] = {{0.3, 0.4},   {-1.7, 2.2}, {2.5, -0.8},  {-0.6, -1.3}, {1e-3, 2e-3},
                        {0.9, -1e-4}, {7.5, 3.25}, {-20.0, 0.5}, {0.05, -9.0}, {-3.0, -4.0}};

// Pairs a Rodu387 function with a reference built on std::complex; the captureless lambdas in the
// table convert to the Ref pointer type.
struct UnaryCase {
    const char* Name;
    // Taking the address of a name such as Sin, which also has a two-argument procedure form,
    // selects the overload that matches this pointer type.
    TCplx (*F)(const TCplx&);
    StdC (*Ref)(const StdC&);
};

// Every function is checked at every sample point with a relative tolerance of 1e-13. ArcCosh and
// ArcSech are left out here because their principal branch differs from std::acosh below the real
// axis.
TEST(Rodu387Complex, ElementaryFunctionsAgreeWithStdComplex) {
    // Functions with no std counterpart get a reference built from std ones: the reciprocal
    // functions as 1 over the std function, their inverses through 1/z, and Log2 as ln z / ln 2.
    const UnaryCase cases[] = {
        {"Ln", Ln, [](const StdC& z) { return std::log(z); }},
        {"Log10", Log10, [](const StdC& z) { return std::log10(z); }},
        {"Log2", Log2, [](const StdC& z) { return std::log(z) / std::log(2.0); }},
        {"Exp", Exp, [](const StdC& z) { return std::exp(z); }},
        {"Exp2", Exp2, [](const StdC& z) { return std::pow(2.0, z); }},
        {"Exp10", Exp10, [](const StdC& z) { return std::pow(10.0, z); }},
        {"CSqrt", CSqrt, [](const StdC& z) { return std::sqrt(z); }},
        {"CSqr", CSqr, [](const StdC& z) { return z * z; }},
        {"CInv", CInv, [](const StdC& z) { return 1.0 / z; }},
        {"Sin", Sin, [](const StdC& z) { return std::sin(z); }},
        {"Cos", Cos, [](const StdC& z) { return std::cos(z); }},
        {"Tan", Tan, [](const StdC& z) { return std::tan(z); }},
        {"Cot", Cot, [](const StdC& z) { return 1.0 / std::tan(z); }},
        {"Sec", Sec, [](const StdC& z) { return 1.0 / std::cos(z); }},
        {"Csc", Csc, [](const StdC& z) { return 1.0 / std::sin(z); }},
        {"Sinh", Sinh, [](const StdC& z) { return std::sinh(z); }},
        {"Cosh", Cosh, [](const StdC& z) { return std::cosh(z); }},
        {"Tanh", Tanh, [](const StdC& z) { return std::tanh(z); }},
        {"Coth", Coth, [](const StdC& z) { return 1.0 / std::tanh(z); }},
        {"Sech", Sech, [](const StdC& z) { return 1.0 / std::cosh(z); }},
        {"Csch", Csch, [](const StdC& z) { return 1.0 / std::sinh(z); }},
        {"ArcSin", ArcSin, [](const StdC& z) { return std::asin(z); }},
        {"ArcCos", ArcCos, [](const StdC& z) { return std::acos(z); }},
        {"ArcTan", ArcTan, [](const StdC& z) { return std::atan(z); }},
        {"ArcSinh", ArcSinh, [](const StdC& z) { return std::asinh(z); }},
        {"ArcTanh", ArcTanh, [](const StdC& z) { return std::atanh(z); }},
        {"ArcCsc", ArcCsc, [](const StdC& z) { return std::asin(1.0 / z); }},
        {"ArcSec", ArcSec, [](const StdC& z) { return std::acos(1.0 / z); }},
        {"ArcCot", ArcCot, [](const StdC& z) { return std::atan(1.0 / z); }},
        {"ArcCsch", ArcCsch, [](const StdC& z) { return std::asinh(1.0 / z); }},
        {"ArcCoth", ArcCoth, [](const StdC& z) { return std::atanh(1.0 / z); }},
    };
    // Each case runs at each of the ten points; the streamed name and point identify a failure.
    for (const UnaryCase& c : cases)
        for (const TCplx& z : Points)
            EXPECT_TRUE(Near(c.F(z), c.Ref(ToStd(z)), 1e-13)) << c.Name << " at (" << z.Re << ", " << z.Im << ")";
}

// Every ordered pair of sample points is used as (a, b), so each binary routine is checked on 100
// pairs, including each point with itself.
TEST(Rodu387Complex, ArithmeticAgreesWithStdComplex) {
    for (const TCplx& a : Points)
        for (const TCplx& b : Points) {
            const StdC x = ToStd(a), y = ToStd(b);
            EXPECT_TRUE(Near(CMul(a, b), x * y, 1e-15));
            EXPECT_TRUE(Near(CDiv(a, b), x / y, 1e-15));
            EXPECT_TRUE(Near(CAdd(a, b), x + y, 1e-15));
            EXPECT_TRUE(Near(CSub(a, b), x - y, 1e-15));
            // Power gets a looser bound than the four basic operations.
            EXPECT_TRUE(Near(Power(a, b), std::pow(x, y), 1e-12));
            // The reference takes the principal std::sqrt of x² + y², so Pythag is expected to
            // return that same root.
            EXPECT_TRUE(Near(Pythag(a, b), std::sqrt(x * x + y * y), 1e-14));
            // The reference ln b / ln a shows that the first argument of LogN is the base. No
            // sample point is 1, so ln a is never zero.
            EXPECT_TRUE(Near(LogN(a, b), std::log(y) / std::log(x), 1e-13));
        }
    // The mixed real and complex overloads are each checked with the real value in both argument
    // positions.
    for (const TCplx& a : Points) {
        const StdC x = ToStd(a);
        EXPECT_TRUE(Near(CDiv(a, 2.5), x / 2.5, 1e-15));
        EXPECT_TRUE(Near(CDiv(2.5, a), 2.5 / x, 1e-15));
        EXPECT_TRUE(Near(CMul(a, -3.0), x * -3.0, 1e-15));
        EXPECT_TRUE(Near(CMul(-3.0, a), x * -3.0, 1e-15));
        EXPECT_TRUE(Near(CAdd(a, 1.5), x + 1.5, 1e-15));
        EXPECT_TRUE(Near(CAdd(1.5, a), x + 1.5, 1e-15));
        EXPECT_TRUE(Near(CSub(a, 1.5), x - 1.5, 1e-15));
        EXPECT_TRUE(Near(CSub(1.5, a), 1.5 - x, 1e-15));
        // EXPECT_DOUBLE_EQ allows a difference of up to four ulps, so these need not be
        // bit-identical to std.
        EXPECT_DOUBLE_EQ(CAbs(a), std::abs(x));
        EXPECT_DOUBLE_EQ(Norm(a), std::norm(x));
        EXPECT_DOUBLE_EQ(Arg(a), std::arg(x));
        EXPECT_TRUE(Near(Power(a, 0.7), std::pow(x, 0.7), 1e-13));
        EXPECT_TRUE(Near(Power(3.5, a), std::pow(3.5, x), 1e-13));
        // Covers both a positive and a negative integer exponent, the latter matching std::pow's
        // reciprocal.
        EXPECT_TRUE(Near(IntPower(a, 5), std::pow(x, 5), 1e-13));
        EXPECT_TRUE(Near(IntPower(a, -3), std::pow(x, -3), 1e-13));
        // Base 3 in the first position; the next line puts the complex point in the base position.
        EXPECT_TRUE(Near(LogN(3.0, a), std::log(x) / std::log(3.0), 1e-14));
        EXPECT_TRUE(Near(LogN(a, 7.0), std::log(7.0) / std::log(x), 1e-14));
        // CartToPolar packs the magnitude into Re and the angle into Im. PolarToCart must read
        // that same layout to give back a.
        const TCplx polar = CartToPolar(a);
        EXPECT_DOUBLE_EQ(polar.Re, std::abs(x));
        EXPECT_DOUBLE_EQ(polar.Im, std::arg(x));
        EXPECT_TRUE(Near(PolarToCart(polar), x, 1e-15));
    }
    // Expj(t) is checked as the unit complex number at angle t, which is cos t + i sin t.
    EXPECT_TRUE(Near(Expj(0.75), std::polar(1.0, 0.75), 1e-16));
}

// Exact rearrangements are compared with Same, so even the sign of each zero must match.
TEST(Rodu387Complex, PartsAndRearrangements) {
    const TCplx z{1.0, -2.0};
    EXPECT_TRUE(Same(Cplx(1.0, -2.0), z));
    EXPECT_EQ(Real(z), 1.0);
    EXPECT_EQ(Imag(z), -2.0);
    EXPECT_TRUE(Same(Conj(z), {1.0, 2.0}));
    EXPECT_TRUE(Same(Neg(z), {-1.0, 2.0}));
    EXPECT_TRUE(Same(Sign(z), {-1.0, 2.0}));
    // For z = 1 - 2i: Flip swaps the parts to (-2, 1), and FlipConj also negates the new imaginary
    // part to give (-2, -1), which equals -i·z. The check at tolerance 0 confirms this exactly.
    EXPECT_TRUE(Same(Flip(z), {-2.0, 1.0}));
    EXPECT_TRUE(Same(FlipConj(z), {-2.0, -1.0}));
    EXPECT_TRUE(Near(MulI(z), StdC(0, 1) * ToStd(z), 0));
    EXPECT_TRUE(Near(FlipConj(z), StdC(0, -1) * ToStd(z), 0));

    // The procedure forms may be handed one variable as argument and result.
    TCplx v = z;
    // The procedure form writes its result through the second argument. Passing v twice requires
    // the routine to read both input parts before it writes either one; otherwise MulI would see
    // an overwritten Re. Here MulI(1 - 2i) = i + 2 = (2, 1).
    FlipConj(v, v);
    EXPECT_TRUE(Same(v, {-2.0, -1.0}));
    v = z;
    MulI(v, v);
    EXPECT_TRUE(Same(v, {2.0, 1.0}));
    v = z;
    CInv(v, v);
    EXPECT_TRUE(Near(v, 1.0 / ToStd(z), 1e-16));
    v = z;
    Sin(v, v);
    EXPECT_TRUE(Near(v, std::sin(ToStd(z)), 1e-15));
    v = z;
    Cos(v, v);
    EXPECT_TRUE(Near(v, std::cos(ToStd(z)), 1e-15));
    v = z;
    Sinh(v, v);
    EXPECT_TRUE(Near(v, std::sinh(ToStd(z)), 1e-15));
    v = z;
    Cosh(v, v);
    EXPECT_TRUE(Near(v, std::cosh(ToStd(z)), 1e-15));
    v = z;
    // (1 - 2i) - 0.5 = (0.5, -2). Then 0.5 - (0.5 - 2i) gives (0, 2), and Same requires that 0 to
    // be +0.
    CSub(v, 0.5, v);
    EXPECT_TRUE(Same(v, {0.5, -2.0}));
    CSub(0.5, v, v);
    EXPECT_TRUE(Same(v, {0.0, 2.0}));

    TCplx a{1, 2}, b{3, 4};
    // Swap must exchange both parts of both arguments.
    Swap(a, b);
    EXPECT_TRUE(Same(a, {3, 4}));
    EXPECT_TRUE(Same(b, {1, 2}));
}

// Each input here would overflow or underflow if the parts were squared directly. For example
// 3e307² is about 9e614, and the parts 3e-320 and 4e-320 are subnormal, so their squares flush to
// zero. The results are only reachable with some form of scaling.
TEST(Rodu387Complex, MagnitudesNearTheEndsOfTheDoubleRangeDoNotOverflow) {
    EXPECT_DOUBLE_EQ(CAbs({3e307, 4e307}), 5e307);
    EXPECT_DOUBLE_EQ(CAbs({3e-320, 4e-320}), 5e-320);
    // sqrt(2)·1e308 ≈ 1.414e308 is still below the largest double (about 1.798e308), so a finite
    // result is expected.
    EXPECT_DOUBLE_EQ(CAbs({1e308, 1e308}), std::sqrt(2.0) * 1e308);
    // (1e308 + 1e308i) / (1e308 - 1e308i) = i, although c² + d² of the divisor is far beyond the
    // double range.
    EXPECT_TRUE(Near(CDiv({1e308, 1e308}, {1e308, -1e308}), {0.0, 1.0}, 1e-15));
    EXPECT_TRUE(Near(CDiv({1.0, 1.0}, {1e-300, 1e-300}), {1e300, 0.0}, 1e-15));
    EXPECT_TRUE(Near(CDiv({3e-310, 4e-310}, {4e-310, -3e-310}), {0.0, 1.0}, 1e-15));
    // 1 / (1e300(1 + i)) = (1 - i) / 2e300, which gives 5e-301 - 5e-301i.
    EXPECT_TRUE(Near(CInv({1e300, 1e300}), {5e-301, -5e-301}, 1e-15));
    // 1 / (3e-308 + 4e-308i) = (3e-308 - 4e-308i) / 25e-616, which gives 1.2e307 - 1.6e307i.
    EXPECT_TRUE(Near(CInv({3e-308, 4e-308}), {1.2e307, -1.6e307}, 1e-15));
    EXPECT_TRUE(Near(CDiv({1e-300, 2e-300}, 1e-300), {1.0, 2.0}, 1e-15));
    EXPECT_TRUE(Near(Ln({1e308, 1e308}), std::log(StdC(1e308, 1e308)), 1e-15));
    EXPECT_TRUE(Near(CSqrt({-1e308, 1e308}), std::sqrt(StdC(-1e308, 1e308)), 1e-15));
    // Results that do overflow are infinite, not wrapped or NaN.
    EXPECT_TRUE(std::isinf(CDiv({1e308, 0.0}, {1e-10, 0.0}).Re));
    // Norm is the squared magnitude, here 2e400. It is expected to overflow to infinity, unlike
    // CAbs.
    EXPECT_TRUE(std::isinf(Norm({1e200, 1e200})));
}

// Only the real part is checked, and either infinity or NaN is accepted; no particular value is
// required.
TEST(Rodu387Complex, ZeroDivisorsGiveInfinitiesOrNaN) {
    const TCplx q = CDiv({1.0, 2.0}, C_ZERO);
    EXPECT_TRUE(std::isinf(q.Re) || std::isnan(q.Re));
    const TCplx r = CInv(C_ZERO);
    EXPECT_TRUE(std::isinf(r.Re) || std::isnan(r.Re));
}

// The negative real axis is the cut of the square root. Both +0 and -0 imaginary parts must give
// the upper root +2i, and only a truly negative imaginary part gives -2i.
TEST(Rodu387Complex, SquareRootFollowsItsRuleOnTheNegativeAxis) {
    EXPECT_TRUE(Same(CSqrt({0.0, 0.0}), {0.0, 0.0}));
    EXPECT_TRUE(Same(CSqrt({-0.0, 0.0}), {0.0, 0.0}));
    EXPECT_TRUE(Same(CSqrt({-4.0, 0.0}), {0.0, 2.0}));
    // -0 counts as >= 0: the upper root, unlike std::sqrt.
    EXPECT_TRUE(Same(CSqrt({-4.0, -0.0}), {0.0, 2.0}));
    EXPECT_TRUE(Near(CSqrt({-4.0, -1e-300}), {0.0, -2.0}, 1e-15));
    EXPECT_TRUE(Same(CSqrt({4.0, 0.0}), {2.0, 0.0}));
    // 1e-320 is subnormal; its root is near 1e-160, well inside the normal range.
    EXPECT_TRUE(Near(CSqrt({1e-320, 0.0}), std::sqrt(StdC(1e-320, 0.0)), 1e-14));
}

// (2i)³ = -8i; any base to the power 0 is exactly (1, 0); (1 + i)^-2 = 1/(2i) = -0.5i.
TEST(Rodu387Complex, PowersAndRoots) {
    EXPECT_TRUE(Near(IntPower({0.0, 2.0}, 3), {0.0, -8.0}, 1e-15));
    EXPECT_TRUE(Same(IntPower({-3.5, 7.0}, 0), {1.0, 0.0}));
    EXPECT_TRUE(Near(IntPower({1.0, 1.0}, -2), {0.0, -0.5}, 1e-15));
    // INT32_MIN has no positive int32 counterpart, so this checks that an exponent that cannot be
    // negated in int32 still gives 1 for the base 1.
    EXPECT_TRUE(Near(IntPower({1.0, 0.0}, std::numeric_limits<int32_t>::min()), {1.0, 0.0}, 1e-15));

    const double s3 = std::sqrt(3.0);
    // Root(z, k, n) gives the k-th n-th root at angle (arg z + 2πk)/n. For -8, arg is π, so k = 0,
    // 1, 2 give 2e^{iπ/3} = 1 + √3i, 2e^{iπ} = -2 and 2e^{i5π/3} = 1 - √3i.
    EXPECT_TRUE(Near(Root({-8.0, 0.0}, 0, 3), {1.0, s3}, 1e-15));
    EXPECT_TRUE(Near(Root({-8.0, 0.0}, 1, 3), {-2.0, 0.0}, 1e-15));
    EXPECT_TRUE(Near(Root({-8.0, 0.0}, 2, 3), {1.0, -s3}, 1e-15));
    // Every root, raised to the N-th power, gives back z.
    const TCplx z{2.0, -5.0};
    // Each of the seven 7th roots must give back z when raised to the 7th power, within 1e-14.
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(Near(IntPower(Root(z, k, 7), 7), ToStd(z), 1e-14)) << k;

    // LogN with 1.0 in the second position is ln 1 / ln base. EXPECT_EQ against 0.0 also accepts
    // -0.0.
    EXPECT_EQ(LogN({-5.0, 0.25}, 1.0).Re, 0.0);
    EXPECT_EQ(LogN({-5.0, 0.25}, 1.0).Im, 0.0);
}

// On the real cut |x| > 1, v = ln(2 + √3) = arccosh 2. asin(2) on the upper side is π/2 + iv.
TEST(Rodu387Complex, InverseSineTakesTheUpperSideOnTheRealCut) {
    const double v = std::log(2.0 + std::sqrt(3.0));
    EXPECT_TRUE(Near(ArcSin({2.0, 0.0}), {PIDIV2, v}, 1e-15));
    // An imaginary part of -0 must still give the upper-side value, as for +0.
    EXPECT_TRUE(Near(ArcSin({2.0, -0.0}), {PIDIV2, v}, 1e-15));
    // A tiny but truly negative imaginary part moves to the lower side and flips the sign of v.
    EXPECT_TRUE(Near(ArcSin({2.0, -1e-300}), {PIDIV2, -v}, 1e-15));
    EXPECT_TRUE(Near(ArcSin({-2.0, 0.0}), {-PIDIV2, v}, 1e-15));
    EXPECT_TRUE(Near(ArcSin({0.5, 0.0}), {std::asin(0.5), 0.0}, 1e-15));
    // ArcCos(2) = π/2 - ArcSin(2), which makes it -iv.
    EXPECT_TRUE(Near(ArcCos({2.0, 0.0}), {0.0, -v}, 1e-15));
    // Off the cuts the signed zero of the real part picks the side, as in std.
    EXPECT_TRUE(Near(ArcTan({0.0, 2.0}), std::atan(StdC(0.0, 2.0)), 1e-15));
    EXPECT_TRUE(Near(ArcTan({-0.0, 2.0}), std::atan(StdC(-0.0, 2.0)), 1e-15));
    // On the cut of ArcTan along the imaginary axis, a real part of -0 must give a negative real
    // result, as std does.
    EXPECT_LT(ArcTan({-0.0, 2.0}).Re, 0.0);
}

// The inverse sine family against mpmath (1000 digits), at points where the
// plain |z + 1|, |z - 1| formula cancels: tiny and huge |z|, near the branch
// points +-1, far along the axes. Each result lies within 4 ulp of |w| of the
// true one. Columns: ArcSin, ArcCos, ArcSinh, ArcCosh (i ArcCos z), then
// ArcCsc, ArcSec, ArcSech, ArcCsch, which reach them through 1/z.
struct InverseSineRow {
    // Z is the argument, and W holds the expected results in the column order of Fns below.
    TCplx Z;
    TCplx W[8];
};
// Each row holds 8 expected values, one per function; the rows are spread over the ranges listed
// in the comment above.
const InverseSineRow InverseSineRows[] = {
    {{0.5, 1e-12},
     {{0.5235987755982989, 1.1547005383792514e-12},
      {1.0471975511965979, -1.1547005383792514e-12},
      {0.48121182505960347, 8.944271909999158e-13},
      {1.1547005383792514e-12, 1.0471975511965979},
      {1.5707963267925873, -1.3169578969248168},
      {2.309401076758503e-12, 1.3169578969248168},
      {-1.3169578969248168, 2.309401076758503e-12},
      {1.4436354751788103, -1.7888543819998317e-12}}},
    {{1e-09, 1e-09},
     {{1e-09, 1e-09},
      {1.5707963257948967, -1e-09},
      {1e-09, 1e-09},
      {1e-09, 1.5707963257948967},
      {0.7853981633974483, -21.069839427226384},
      {0.7853981633974483, 21.069839427226384},
      {-21.069839427226384, 0.7853981633974483},
      {21.069839427226384, -0.7853981633974483}}},
    {{1e+17, 1e+17},
     {{0.7853981633974483, 40.18366735173869},
      {0.7853981633974483, -40.18366735173869},
      {40.18366735173869, 0.7853981633974483},
      {40.18366735173869, 0.7853981633974483},
      {5e-18, -5e-18},
      {1.5707963267948966, 5e-18},
      {-5e-18, 1.5707963267948966},
      {5e-18, -5e-18}}},
    {{-5.078564085730146e+21, 6.381991831195905e+20},
     {{-1.445786340024692, 50.68029687994691},
      {3.0165826668195885, -50.68029687994691},
      {-50.68029687994691, 0.1250099867702047},
      {50.68029687994691, 3.0165826668195885},
      {-1.938448985527892e-22, -2.4359573655060788e-23},
      {1.5707963267948966, 2.4359573655060788e-23},
      {-2.4359573655060788e-23, 1.5707963267948966},
      {-1.938448985527892e-22, -2.4359573655060788e-23}}},
    {{1e-300, 1e-300},
     {{1e-300, 1e-300},
      {1.5707963267948966, -1e-300},
      {1e-300, 1e-300},
      {1e-300, 1.5707963267948966},
      {0.7853981633974483, -691.1221014884936},
      {0.7853981633974483, 691.1221014884936},
      {-691.1221014884936, 0.7853981633974483},
      {691.1221014884936, -0.7853981633974483}}},
    {{-3e-200, 2e-310},
     {{-3e-200, 2e-310},
      {1.5707963267948966, -2e-310},
      {-3e-200, 2e-310},
      {2e-310, 1.5707963267948966},
      {-1.5707963267948966, -460.111553490701},
      {3.141592653589793, 460.111553490701},
      {-460.111553490701, 3.141592653589793},
      {-460.111553490701, -6.666666666666647e-111}}},
    {{0.999999999, 1e-13},
     {{1.5707516054359194, 2.236068006883883e-09},
      {4.472135897722106e-05, -2.236068006883883e-09},
      {0.8813735863124362, 7.07106781540101e-14},
      {2.236068006883883e-09, 4.472135897722106e-05},
      {1.5707963245588286, -4.472135899212818e-05},
      {2.2360680091199507e-09, 4.472135899212818e-05},
      {-4.472135899212818e-05, 2.2360680091199507e-09},
      {0.8813735877266498, -7.071067822472077e-14}}},
    {{1.0, 1e-10},
     {{1.5707863267948967, 1.0000000000083334e-05},
      {9.999999999916666e-06, -1.0000000000083334e-05},
      {0.881373587019543, 7.071067811865475e-11},
      {1.0000000000083334e-05, 9.999999999916666e-06},
      {1.5707863267948963, -9.999999999583333e-06},
      {1.0000000000416666e-05, 9.999999999583333e-06},
      {-9.999999999583333e-06, 1.0000000000416666e-05},
      {0.881373587019543, -7.071067811865475e-11}}},
    {{-1.0, -1e-10},
     {{-1.5707863267948967, -1.0000000000083334e-05},
      {3.1415826535897935, 1.0000000000083334e-05},
      {-0.881373587019543, -7.071067811865475e-11},
      {-1.0000000000083334e-05, 3.1415826535897935},
      {-1.5707863267948963, 9.999999999583333e-06},
      {3.1415826535897926, -9.999999999583333e-06},
      {9.999999999583333e-06, 3.1415826535897926},
      {-0.881373587019543, 7.071067811865475e-11}}},
    {{1.0000001, -1e-12},
     {{1.5707963245588288, -0.0004472135919093249},
      {2.236067920917358e-09, 0.0004472135919093249},
      {0.8813736577302194, -7.071067458312093e-13},
      {-0.0004472135919093249, 2.236067920917358e-09},
      {1.5703491132178944, 2.2360676973105883e-09},
      {0.0004472135770022062, -2.2360676973105883e-09},
      {2.2360676973105883e-09, 0.0004472135770022062},
      {0.8813735163088702, 7.071066751205418e-13}}},
    {{2.0, 1e-300},
     {{1.5707963267948966, 1.3169578969248168},
      {5.773502691896257e-301, -1.3169578969248168},
      {1.4436354751788103, 4.47213595499958e-301},
      {1.3169578969248168, 5.773502691896257e-301},
      {0.5235987755982989, -2.8867513459481287e-301},
      {1.0471975511965979, 2.8867513459481287e-301},
      {-2.8867513459481287e-301, 1.0471975511965979},
      {0.48121182505960347, -2.23606797749979e-301}}},
    {{-0.3, 0.7},
     {{-0.2457320061010797, 0.6703367429877897},
      {1.8165283328959763, -0.6703367429877897},
      {-0.38559098731817487, 0.7089034409655053},
      {0.6703367429877897, 1.8165283328959763},
      {-0.3251220458345811, -1.0622632766133213},
      {1.8959183726294777, 1.0622632766133213},
      {-1.0622632766133213, 1.8959183726294777},
      {-0.8790494510091995, -1.025179259706058}}},
    {{0.7, -0.3},
     {{0.7089034409655053, -0.38559098731817487},
      {0.8618928858293914, 0.38559098731817487},
      {0.6703367429877897, -0.2457320061010797},
      {-0.38559098731817487, 0.8618928858293914},
      {1.025179259706058, 0.8790494510091995},
      {0.5456170670888386, -0.8790494510091995},
      {0.8790494510091995, 0.5456170670888386},
      {1.0622632766133213, 0.3251220458345811}}},
    {{1e+300, -1e+300},
     {{0.7853981633974483, -691.8152486690536},
      {0.7853981633974483, 691.8152486690536},
      {691.8152486690536, -0.7853981633974483},
      {-691.8152486690536, 0.7853981633974483},
      {5e-301, 5e-301},
      {1.5707963267948966, -5e-301},
      {5e-301, 1.5707963267948966},
      {5e-301, 5e-301}}},
    {{-1e+300, 3.0},
     {{-1.5707963267948966, 691.4686750787737},
      {3.141592653589793, -691.4686750787737},
      {-691.4686750787737, 2.9999999999999996e-300},
      {691.4686750787737, 3.141592653589793},
      {-1e-300, -0.0},
      {1.5707963267948966, 0.0},
      {-0.0, 1.5707963267948966},
      {-1e-300, -0.0}}},
    {{4e-05, -700000.0},
     {{5.7142857142798836e-11, -14.151982794585997},
      {1.5707963267377538, 14.151982794585997},
      {14.151982794584978, -1.5707963267377538},
      {-14.151982794585997, 1.5707963267377538},
      {8.16326530611412e-17, 1.4285714285709426e-06},
      {1.5707963267948966, -1.4285714285709426e-06},
      {1.4285714285709426e-06, 1.5707963267948966},
      {8.16326530613078e-17, 1.4285714285719144e-06}}},
    {{-1e-20, 1.0},
     {{-7.071067811865475e-21, 0.881373587019543},
      {1.5707963267948966, -0.881373587019543},
      {-1e-10, 1.5707963266948965},
      {0.881373587019543, 1.5707963267948966},
      {-7.071067811865475e-21, -0.881373587019543},
      {1.5707963267948966, 0.881373587019543},
      {-0.881373587019543, 1.5707963267948966},
      {-1e-10, -1.5707963266948965}}},
    {{1e-15, -1.5},
     {{5.547001962252292e-16, -1.1947632172871092},
      {1.5707963267948961, 1.1947632172871092},
      {0.9624236501192069, -1.5707963267948957},
      {-1.1947632172871092, 1.5707963267948961},
      {3.6980013081681946e-16, 0.6251451172504167},
      {1.5707963267948963, -0.6251451172504167},
      {0.6251451172504167, 1.5707963267948963},
      {5.96284793999944e-16, 0.7297276562269663}}},
    {{3.5, 2.25},
     {{0.9860886460985115, 2.11308107964321},
      {0.5847076806963851, -2.11308107964321},
      {2.1250521008533934, 0.5584390794137559},
      {2.11308107964321, 0.5847076806963851},
      {0.2017768052899132, -0.13226918767013873},
      {1.3690195215049834, 0.13226918767013873},
      {-0.13226918767013873, 1.3690195215049834},
      {0.20243996164320577, -0.1276922692111462}}},
    {{-0.9, -1e-05},
     {{-1.1197695144552813, -2.2941573359305986e-05},
      {2.690565841250178, 2.2941573359305986e-05},
      {-0.8088669356712622, -7.432941462448219e-06},
      {-2.2941573359305986e-05, 2.690565841250178},
      {-1.5707708361578272, 0.46714530856537295},
      {3.141567162952724, -0.46714530856537295},
      {0.46714530856537295, 3.141567162952724},
      {-0.9578004491342568, 8.258823846672722e-06}}},
    {{100000.0, 1e-05},
     {{1.5707963266948965, 12.206072645505174},
      {1.0000000000500001e-10, -12.206072645505174},
      {12.206072645555174, 9.999999999500001e-11},
      {12.206072645505174, 1.0000000000500001e-10},
      {1.0000000000166666e-05, -1.00000000005e-15},
      {1.5707863267948965, 1.00000000005e-15},
      {-1.00000000005e-15, 1.5707863267948965},
      {9.999999999833334e-06, -9.999999999500001e-16}}},
    {{1e-210, 1e-200},
     {{1e-210, 1e-200},
      {1.5707963267948966, -1e-200},
      {1e-210, 1e-200},
      {1e-200, 1.5707963267948966},
      {1e-10, -461.2101657793691},
      {1.5707963266948965, 461.2101657793691},
      {-461.2101657793691, 1.5707963266948965},
      {461.2101657793691, -1.5707963266948965}}},
    {{-1e-17, -2.0},
     {{-4.4721359549995795e-18, -1.4436354751788103},
      {1.5707963267948966, 1.4436354751788103},
      {-1.3169578969248168, -1.5707963267948966},
      {-1.4436354751788103, 1.5707963267948966},
      {-2.2360679774997898e-18, 0.48121182505960347},
      {1.5707963267948966, -0.48121182505960347},
      {0.48121182505960347, 1.5707963267948966},
      {-2.886751345948129e-18, 0.5235987755982989}}},
    {{-3.0, 1e-30},
     {{-1.5707963267948966, 1.762747174039086},
      {3.141592653589793, -1.762747174039086},
      {-1.8184464592320668, 3.1622776601683796e-31},
      {1.762747174039086, 3.141592653589793},
      {-0.3398369094541219, -1.1785113019775794e-31},
      {1.9106332362490186, 1.1785113019775794e-31},
      {-1.1785113019775794e-31, 1.9106332362490186},
      {-0.32745015023725843, -1.0540925533894598e-31}}},
    {{0.25, -1e-290},
     {{0.25268025514207865, -1.0327955589886446e-290},
      {1.318116071652818, 1.0327955589886446e-290},
      {0.24746646154726346, -9.70142500145332e-291},
      {-1.0327955589886446e-290, 1.318116071652818},
      {1.5707963267948966, 2.0634370688955603},
      {4.1311822359545785e-290, -2.0634370688955603},
      {2.0634370688955603, 4.1311822359545785e-290},
      {2.0947125472611012, 3.880570000581328e-290}}},
};

// |Got - Want| in units of the spacing of doubles at |Want|.
double UlpsOfMagnitude(const TCplx& Got, const TCplx& Want) {
    // Mag is |Want|, and Ulp is the gap from Mag to the next larger double. For Mag = 1 that gap
    // is 2^-52 ≈ 2.22e-16.
    const double Mag = std::hypot(Want.Re, Want.Im);
    const double Ulp = std::nextafter(Mag, Inf) - Mag;
    // The differences are taken in long double, which is at least as precise as double, so the
    // measured error is no less precise than a double subtraction.
    const long double Err =
        std::hypot(static_cast<long double>(Got.Re) - Want.Re, static_cast<long double>(Got.Im) - Want.Im);
    return static_cast<double>(Err / Ulp);
}

// Every row is run through all eight functions, and each result is scored in ulps of its expected
// magnitude.
TEST(Rodu387Complex, InverseSineFamilyWithinFourUlpOfTheMagnitude) {
    using Fn = TCplx (*)(const TCplx&);
    // This order must match the columns of W in InverseSineRows; Names follows the same order for
    // messages.
    const Fn Fns[8] = {ArcSin, ArcCos, ArcSinh, ArcCosh, ArcCsc, ArcSec, ArcSech, ArcCsch};
    const char* Names[8] = {"ArcSin", "ArcCos", "ArcSinh", "ArcCosh", "ArcCsc", "ArcSec", "ArcSech", "ArcCsch"};
    for (const InverseSineRow& R : InverseSineRows)
        for (int F = 0; F < 8; ++F) {
            const TCplx Got = Fns[F](R.Z);
            // The bound is in ulps of |W|, not of each part. For W = (π/2, 5e-18), the tiny
            // imaginary part may be off by up to about 4·2.2e-16.
            EXPECT_LE(UlpsOfMagnitude(Got, R.W[F]), 4.0)
                << Names[F] << "(" << R.Z.Re << ", " << R.Z.Im << ") = (" << Got.Re << ", " << Got.Im << ")";
        }
}

// The signed zeros and cut sides of the plain formula stay: the real part of
// ArcSin is +0 on the imaginary axis, the imaginary part of ArcCos is -0 on
// the real segment [-1, 1], and the upper side of the cut holds for y = -0.
TEST(Rodu387Complex, InverseSineKeepsItsSignedZeros) {
    // ArcSin must return +0 parts for both zero inputs, even when the input's real part is -0.
    EXPECT_TRUE(Same(ArcSin({-0.0, 0.0}), {0.0, 0.0}));
    EXPECT_TRUE(Same(ArcSin({-0.0, -0.0}), {0.0, 0.0}));
    EXPECT_FALSE(std::signbit(ArcSin({-0.0, 3.0}).Re));
    // On the real segment [-1, 1], ArcCos must give an imaginary part of -0, not +0.
    EXPECT_TRUE(Same(ArcCos({0.5, 0.0}), {std::acos(0.5), -0.0}));
    EXPECT_TRUE(Same(ArcCos({1.0, 0.0}), {0.0, -0.0}));
    EXPECT_TRUE(Same(ArcSin({1.0, 0.0}), {PIDIV2, 0.0}));
    EXPECT_TRUE(Same(ArcCosh({1.0, 0.0}), {0.0, 0.0}));
    // At y = -0 on the cut, ArcSin stays on the upper side (positive imaginary part) and ArcCos on
    // the matching lower side.
    EXPECT_GT(ArcSin({-5.0, -0.0}).Im, 0.0);
    EXPECT_LT(ArcCos({-5.0, -0.0}).Im, 0.0);
    // ArcCos(-5 + 0i) must have a real part exactly equal to PI.
    EXPECT_EQ(ArcCos({-5.0, 0.0}).Re, PI);
}

// Because cosh is even, both w and -w satisfy cosh w = z. ArcCosh takes std::acosh's value when Im
// z ≥ 0 and its negative below the axis.
TEST(Rodu387Complex, InverseHyperbolicCosineIsIArcCos) {
    for (const TCplx& z : Points) {
        const StdC want = std::acosh(ToStd(z));
        // Principal in the upper half plane; the other root of cosh below it.
        EXPECT_TRUE(Near(ArcCosh(z), z.Im >= 0 ? want : -want, 1e-13)) << z.Re << " " << z.Im;
        // Round trip: cosh of the result must give back z, which holds for either root.
        EXPECT_TRUE(Near(Cosh(ArcCosh(z)), ToStd(z), 1e-12));
        const TCplx inv = CInv(z);
        const StdC wantSech = std::acosh(ToStd(inv));
        // ArcSech is compared with acosh(1/z), and the side is chosen by the sign of Im(1/z). That
        // sign is opposite to Im z for nonzero z.
        EXPECT_TRUE(Near(ArcSech(z), inv.Im >= 0 ? wantSech : -wantSech, 1e-13));
    }
    EXPECT_TRUE(Near(ArcCosh({2.0, 0.0}), {std::acosh(2.0), 0.0}, 1e-15));
    // On the segment between -1 and 1, ArcCosh is purely imaginary: i·acos(0.5).
    EXPECT_TRUE(Near(ArcCosh({0.5, 0.0}), {0.0, std::acos(0.5)}, 1e-15));
}

// At |x| = 6000, sinh and cosh each overflow on their own, so a plain ratio would be inf/inf. The
// tests expect tanh and coth to saturate to ±1, and tan and cot to saturate to ±i.
TEST(Rodu387Complex, TangentsOfLargeArgumentsSaturateInsteadOfDividingInfinities) {
    EXPECT_TRUE(Near(Tanh({6000.0, 1.0}), {1.0, 0.0}, 1e-16));
    // At -50 both functions are still finite, so here the result is compared directly with
    // std::tanh.
    EXPECT_TRUE(Near(Tanh({-50.0, 1.0}), std::tanh(StdC(-50.0, 1.0)), 1e-15));
    EXPECT_TRUE(Near(Coth({-6000.0, 1.0}), {-1.0, 0.0}, 1e-16));
    EXPECT_TRUE(Near(Tan({1.0, 6000.0}), {0.0, 1.0}, 1e-16));
    EXPECT_TRUE(Near(Tan({1.0, 45.0}), std::tan(StdC(1.0, 45.0)), 1e-15));
    // As Im z goes to -∞, cot z approaches +i, so the expected value is i.
    EXPECT_TRUE(Near(Cot({1.0, -6000.0}), {0.0, 1.0}, 1e-16));
    // Near the origin, where cosh 2y - cos 2x cancels.
    EXPECT_TRUE(Near(Cot({1e-6, 2e-6}), 1.0 / std::tan(StdC(1e-6, 2e-6)), 1e-14));
    EXPECT_TRUE(Near(Coth({1e-6, 2e-6}), 1.0 / std::tanh(StdC(1e-6, 2e-6)), 1e-14));
}

} // namespace
