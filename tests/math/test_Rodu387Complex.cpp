#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

#include "core/math/Rodu387.h"
#include "tests/common/CplxConvert.h"

using namespace Kelrune;
using StdC = std::complex<double>;

namespace {


using KelruneTest::ToStd;

// Distance of Got from Want relative to |Want|.
::testing::AssertionResult Near(const TCplx& Got, const StdC& Want, double Tol) {
    const double err = std::abs(ToStd(Got) - Want);
    if (err <= Tol * std::max(std::abs(Want), 1e-300))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << Got.Re << ", " << Got.Im << ") want " << Want
                                         << " relative error " << err / std::abs(Want);
}

::testing::AssertionResult Same(const TCplx& Got, const TCplx& Want) {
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

struct UnaryCase {
    const char* Name;
    TCplx (*F)(const TCplx&);
    StdC (*Ref)(const StdC&);
};

TEST(Rodu387Complex, ElementaryFunctionsAgreeWithStdComplex) {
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
    for (const UnaryCase& c : cases)
        for (const TCplx& z : Points)
            EXPECT_TRUE(Near(c.F(z), c.Ref(ToStd(z)), 1e-13)) << c.Name << " at (" << z.Re << ", " << z.Im << ")";
}

TEST(Rodu387Complex, ArithmeticAgreesWithStdComplex) {
    for (const TCplx& a : Points)
        for (const TCplx& b : Points) {
            const StdC x = ToStd(a), y = ToStd(b);
            EXPECT_TRUE(Near(CMul(a, b), x * y, 1e-15));
            EXPECT_TRUE(Near(CDiv(a, b), x / y, 1e-15));
            EXPECT_TRUE(Near(CAdd(a, b), x + y, 1e-15));
            EXPECT_TRUE(Near(CSub(a, b), x - y, 1e-15));
            EXPECT_TRUE(Near(Power(a, b), std::pow(x, y), 1e-12));
            EXPECT_TRUE(Near(Pythag(a, b), std::sqrt(x * x + y * y), 1e-14));
            EXPECT_TRUE(Near(LogN(a, b), std::log(y) / std::log(x), 1e-13));
        }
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
        EXPECT_DOUBLE_EQ(CAbs(a), std::abs(x));
        EXPECT_DOUBLE_EQ(Norm(a), std::norm(x));
        EXPECT_DOUBLE_EQ(Arg(a), std::arg(x));
        EXPECT_TRUE(Near(Power(a, 0.7), std::pow(x, 0.7), 1e-13));
        EXPECT_TRUE(Near(Power(3.5, a), std::pow(3.5, x), 1e-13));
        EXPECT_TRUE(Near(IntPower(a, 5), std::pow(x, 5), 1e-13));
        EXPECT_TRUE(Near(IntPower(a, -3), std::pow(x, -3), 1e-13));
        EXPECT_TRUE(Near(LogN(3.0, a), std::log(x) / std::log(3.0), 1e-14));
        EXPECT_TRUE(Near(LogN(a, 7.0), std::log(7.0) / std::log(x), 1e-14));
        const TCplx polar = CartToPolar(a);
        EXPECT_DOUBLE_EQ(polar.Re, std::abs(x));
        EXPECT_DOUBLE_EQ(polar.Im, std::arg(x));
        EXPECT_TRUE(Near(PolarToCart(polar), x, 1e-15));
    }
    EXPECT_TRUE(Near(Expj(0.75), std::polar(1.0, 0.75), 1e-16));
}

TEST(Rodu387Complex, PartsAndRearrangements) {
    const TCplx z{1.0, -2.0};
    EXPECT_TRUE(Same(Cplx(1.0, -2.0), z));
    EXPECT_EQ(Real(z), 1.0);
    EXPECT_EQ(Imag(z), -2.0);
    EXPECT_TRUE(Same(Conj(z), {1.0, 2.0}));
    EXPECT_TRUE(Same(Neg(z), {-1.0, 2.0}));
    EXPECT_TRUE(Same(Sign(z), {-1.0, 2.0}));
    EXPECT_TRUE(Same(Flip(z), {-2.0, 1.0}));
    EXPECT_TRUE(Same(FlipConj(z), {-2.0, -1.0}));
    EXPECT_TRUE(Near(MulI(z), StdC(0, 1) * ToStd(z), 0));
    EXPECT_TRUE(Near(FlipConj(z), StdC(0, -1) * ToStd(z), 0));

    // The procedure forms may be handed one variable as argument and result.
    TCplx v = z;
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
    CSub(v, 0.5, v);
    EXPECT_TRUE(Same(v, {0.5, -2.0}));
    CSub(0.5, v, v);
    EXPECT_TRUE(Same(v, {0.0, 2.0}));

    TCplx a{1, 2}, b{3, 4};
    Swap(a, b);
    EXPECT_TRUE(Same(a, {3, 4}));
    EXPECT_TRUE(Same(b, {1, 2}));
}

TEST(Rodu387Complex, MagnitudesNearTheEndsOfTheDoubleRangeDoNotOverflow) {
    EXPECT_DOUBLE_EQ(CAbs({3e307, 4e307}), 5e307);
    EXPECT_DOUBLE_EQ(CAbs({3e-320, 4e-320}), 5e-320);
    EXPECT_DOUBLE_EQ(CAbs({1e308, 1e308}), std::sqrt(2.0) * 1e308);
    EXPECT_TRUE(Near(CDiv({1e308, 1e308}, {1e308, -1e308}), {0.0, 1.0}, 1e-15));
    EXPECT_TRUE(Near(CDiv({1.0, 1.0}, {1e-300, 1e-300}), {1e300, 0.0}, 1e-15));
    EXPECT_TRUE(Near(CDiv({3e-310, 4e-310}, {4e-310, -3e-310}), {0.0, 1.0}, 1e-15));
    EXPECT_TRUE(Near(CInv({1e300, 1e300}), {5e-301, -5e-301}, 1e-15));
    EXPECT_TRUE(Near(CInv({3e-308, 4e-308}), {1.2e307, -1.6e307}, 1e-15));
    EXPECT_TRUE(Near(CDiv({1e-300, 2e-300}, 1e-300), {1.0, 2.0}, 1e-15));
    EXPECT_TRUE(Near(Ln({1e308, 1e308}), std::log(StdC(1e308, 1e308)), 1e-15));
    EXPECT_TRUE(Near(CSqrt({-1e308, 1e308}), std::sqrt(StdC(-1e308, 1e308)), 1e-15));
    // Results that do overflow are infinite, not wrapped or NaN.
    EXPECT_TRUE(std::isinf(CDiv({1e308, 0.0}, {1e-10, 0.0}).Re));
    EXPECT_TRUE(std::isinf(Norm({1e200, 1e200})));
}

TEST(Rodu387Complex, ZeroDivisorsGiveInfinitiesOrNaN) {
    const TCplx q = CDiv({1.0, 2.0}, C_ZERO);
    EXPECT_TRUE(std::isinf(q.Re) || std::isnan(q.Re));
    const TCplx r = CInv(C_ZERO);
    EXPECT_TRUE(std::isinf(r.Re) || std::isnan(r.Re));
}

TEST(Rodu387Complex, SquareRootFollowsItsRuleOnTheNegativeAxis) {
    EXPECT_TRUE(Same(CSqrt({0.0, 0.0}), {0.0, 0.0}));
    EXPECT_TRUE(Same(CSqrt({-0.0, 0.0}), {0.0, 0.0}));
    EXPECT_TRUE(Same(CSqrt({-4.0, 0.0}), {0.0, 2.0}));
    // -0 counts as >= 0: the upper root, unlike std::sqrt.
    EXPECT_TRUE(Same(CSqrt({-4.0, -0.0}), {0.0, 2.0}));
    EXPECT_TRUE(Near(CSqrt({-4.0, -1e-300}), {0.0, -2.0}, 1e-15));
    EXPECT_TRUE(Same(CSqrt({4.0, 0.0}), {2.0, 0.0}));
    EXPECT_TRUE(Near(CSqrt({1e-320, 0.0}), std::sqrt(StdC(1e-320, 0.0)), 1e-14));
}

TEST(Rodu387Complex, PowersAndRoots) {
    EXPECT_TRUE(Near(IntPower({0.0, 2.0}, 3), {0.0, -8.0}, 1e-15));
    EXPECT_TRUE(Same(IntPower({-3.5, 7.0}, 0), {1.0, 0.0}));
    EXPECT_TRUE(Near(IntPower({1.0, 1.0}, -2), {0.0, -0.5}, 1e-15));
    EXPECT_TRUE(Near(IntPower({1.0, 0.0}, std::numeric_limits<int32_t>::min()), {1.0, 0.0}, 1e-15));

    const double s3 = std::sqrt(3.0);
    EXPECT_TRUE(Near(Root({-8.0, 0.0}, 0, 3), {1.0, s3}, 1e-15));
    EXPECT_TRUE(Near(Root({-8.0, 0.0}, 1, 3), {-2.0, 0.0}, 1e-15));
    EXPECT_TRUE(Near(Root({-8.0, 0.0}, 2, 3), {1.0, -s3}, 1e-15));
    // Every root, raised to the N-th power, gives back z.
    const TCplx z{2.0, -5.0};
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(Near(IntPower(Root(z, k, 7), 7), ToStd(z), 1e-14)) << k;

    EXPECT_EQ(LogN({-5.0, 0.25}, 1.0).Re, 0.0);
    EXPECT_EQ(LogN({-5.0, 0.25}, 1.0).Im, 0.0);
}

TEST(Rodu387Complex, InverseSineTakesTheUpperSideOnTheRealCut) {
    const double v = std::log(2.0 + std::sqrt(3.0));
    EXPECT_TRUE(Near(ArcSin({2.0, 0.0}), {PIDIV2, v}, 1e-15));
    EXPECT_TRUE(Near(ArcSin({2.0, -0.0}), {PIDIV2, v}, 1e-15));
    EXPECT_TRUE(Near(ArcSin({2.0, -1e-300}), {PIDIV2, -v}, 1e-15));
    EXPECT_TRUE(Near(ArcSin({-2.0, 0.0}), {-PIDIV2, v}, 1e-15));
    EXPECT_TRUE(Near(ArcSin({0.5, 0.0}), {std::asin(0.5), 0.0}, 1e-15));
    EXPECT_TRUE(Near(ArcCos({2.0, 0.0}), {0.0, -v}, 1e-15));
    // Off the cuts the signed zero of the real part picks the side, as in std.
    EXPECT_TRUE(Near(ArcTan({0.0, 2.0}), std::atan(StdC(0.0, 2.0)), 1e-15));
    EXPECT_TRUE(Near(ArcTan({-0.0, 2.0}), std::atan(StdC(-0.0, 2.0)), 1e-15));
    EXPECT_LT(ArcTan({-0.0, 2.0}).Re, 0.0);
}

TEST(Rodu387Complex, InverseHyperbolicCosineIsIArcCos) {
    for (const TCplx& z : Points) {
        const StdC want = std::acosh(ToStd(z));
        // Principal in the upper half plane; the other root of cosh below it.
        EXPECT_TRUE(Near(ArcCosh(z), z.Im >= 0 ? want : -want, 1e-13)) << z.Re << " " << z.Im;
        EXPECT_TRUE(Near(Cosh(ArcCosh(z)), ToStd(z), 1e-12));
        const TCplx inv = CInv(z);
        const StdC wantSech = std::acosh(ToStd(inv));
        EXPECT_TRUE(Near(ArcSech(z), inv.Im >= 0 ? wantSech : -wantSech, 1e-13));
    }
    EXPECT_TRUE(Near(ArcCosh({2.0, 0.0}), {std::acosh(2.0), 0.0}, 1e-15));
    EXPECT_TRUE(Near(ArcCosh({0.5, 0.0}), {0.0, std::acos(0.5)}, 1e-15));
}

TEST(Rodu387Complex, TangentsOfLargeArgumentsSaturateInsteadOfDividingInfinities) {
    EXPECT_TRUE(Near(Tanh({6000.0, 1.0}), {1.0, 0.0}, 1e-16));
    EXPECT_TRUE(Near(Tanh({-50.0, 1.0}), std::tanh(StdC(-50.0, 1.0)), 1e-15));
    EXPECT_TRUE(Near(Coth({-6000.0, 1.0}), {-1.0, 0.0}, 1e-16));
    EXPECT_TRUE(Near(Tan({1.0, 6000.0}), {0.0, 1.0}, 1e-16));
    EXPECT_TRUE(Near(Tan({1.0, 45.0}), std::tan(StdC(1.0, 45.0)), 1e-15));
    EXPECT_TRUE(Near(Cot({1.0, -6000.0}), {0.0, 1.0}, 1e-16));
    // Near the origin, where cosh 2y - cos 2x cancels.
    EXPECT_TRUE(Near(Cot({1e-6, 2e-6}), 1.0 / std::tan(StdC(1e-6, 2e-6)), 1e-14));
    EXPECT_TRUE(Near(Coth({1e-6, 2e-6}), 1.0 / std::tanh(StdC(1e-6, 2e-6)), 1e-14));
}

} // namespace
