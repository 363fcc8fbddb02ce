#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "core/math/Rodu387.h"

using namespace Kelrune;

namespace {

const double Inf = std::numeric_limits<double>::infinity();
const double QNaN = std::numeric_limits<double>::quiet_NaN();

// Relative difference in units of double epsilon; exact matches and matching
// NaN/infinities give 0.
double UlpError(double Got, double Want) {
    if (std::isnan(Want))
        return std::isnan(Got) ? 0.0 : INFINITY;
    if (Got == Want)
        return 0.0;
    if (std::isinf(Want) || std::isinf(Got))
        return INFINITY;
    const double scale = std::max(std::fabs(Want), DBL_MIN);
    return std::fabs(Got - Want) / scale / DBL_EPSILON;
}

struct UnaryCase {
    const char* Name;
    double (*F)(double);
    double (*Ref)(double);
    double X;
};

TEST(Rodu387Real, FunctionsAgreeWithCmathWithinTwoUlp) {
    const double args[] = {0.0, -0.0, 1e-300, 5e-324, 1e-20, 0.3, -0.7, 1.0, 2.5, -3.25, 100.0, 1e10, 1e22, 1e300};
    struct Fn {
        const char* Name;
        double (*F)(double);
        double (*Ref)(double);
        bool UnitDomain;
    };
    const Fn fns[] = {
        {"Sin", Sin, [](double x) { return std::sin(x); }, false},
        {"Cos", Cos, [](double x) { return std::cos(x); }, false},
        {"Tan", Tan, [](double x) { return std::tan(x); }, false},
        {"ArcTan", ArcTan, [](double x) { return std::atan(x); }, false},
        {"ArcSin", ArcSin, [](double x) { return std::asin(x); }, true},
        {"ArcCos", ArcCos, [](double x) { return std::acos(x); }, true},
        {"Sinh", Sinh, [](double x) { return std::sinh(x); }, false},
        {"Cosh", Cosh, [](double x) { return std::cosh(x); }, false},
        {"Tanh", Tanh, [](double x) { return std::tanh(x); }, false},
        {"ArcSinh", ArcSinh, [](double x) { return std::asinh(x); }, false},
        {"ArcTanh", ArcTanh, [](double x) { return std::atanh(x); }, true},
        {"Exp", Exp, [](double x) { return std::exp(x); }, false},
        {"Exp2", Exp2, [](double x) { return std::exp2(x); }, false},
        {"Ln1", Ln1, [](double x) { return std::log1p(x); }, true},
    };
    for (const auto& f : fns)
        for (double x : args) {
            if (f.UnitDomain && std::fabs(x) > 1.0)
                continue;
            EXPECT_LE(UlpError(f.F(x), f.Ref(x)), 2.0) << f.Name << "(" << x << ")";
        }
}

TEST(Rodu387Real, LargeTrigArgumentsAreFullyReduced) {
    // Values from an arbitrary-precision reduction (numpy / the C library).
    EXPECT_NEAR(Sin(1e22), -0.8522008497671888, 1e-15);
    EXPECT_NEAR(Cos(1e300), -0.5753861119575491, 1e-15);
    EXPECT_NEAR(Tan(std::ldexp(1.0, 70)), -16.549480186424013, 1e-13);
    EXPECT_NE(Sin(std::ldexp(1.0, 64)), std::ldexp(1.0, 64));
    double s, c;
    SinCos(1e22, s, c);
    EXPECT_EQ(s, Sin(1e22));
    EXPECT_EQ(c, Cos(1e22));
}

TEST(Rodu387Real, ExponentialEdges) {
    EXPECT_EQ(Exp(0.0), 1.0);
    EXPECT_EQ(Exp(1.0), M_E);
    EXPECT_EQ(Exp(-Inf), 0.0);
    EXPECT_EQ(Exp(Inf), Inf);
    EXPECT_EQ(Exp2(-Inf), 0.0);
    EXPECT_EQ(Exp2(Inf), Inf);
    EXPECT_EQ(Exp10(-Inf), 0.0);
    EXPECT_EQ(Exp10(Inf), Inf);
    EXPECT_EQ(Exp10(3.0), 1000.0);
    EXPECT_EQ(Exp2(10.0), 1024.0);
    EXPECT_EQ(Exp(1000.0), Inf);
    EXPECT_TRUE(std::isnan(Exp(QNaN)));
}

TEST(Rodu387Real, PowerEdges) {
    EXPECT_EQ(Power(0.0, 2.0), 0.0);
    EXPECT_EQ(Power(0.0, 0.0), 1.0);
    EXPECT_EQ(Power(0.0, -1.0), Inf);
    EXPECT_EQ(Power(-2.0, 3.0), -8.0);
    EXPECT_EQ(Power(-2.0, 2.0), 4.0);
    EXPECT_EQ(Power(-2.0, -1.0), -0.5);
    EXPECT_TRUE(std::isnan(Power(-2.0, 0.5)));
    EXPECT_TRUE(std::isnan(Power(QNaN, 0.0)));
    EXPECT_LE(UlpError(Power(2.5, 3.7), std::pow(2.5, 3.7)), 1.0);
    EXPECT_EQ(IntPower(2.0, -3), 0.125);
    EXPECT_EQ(IntPower(QNaN, 0), 1.0);
    EXPECT_EQ(IntPower(Inf, 0), 1.0);
    EXPECT_EQ(IntPower(3.0, 5), 243.0);
    EXPECT_EQ(IntPower(2.0, std::numeric_limits<int32_t>::min()), 0.0);
    EXPECT_EQ(IntPower(-1.0, std::numeric_limits<int32_t>::min()), 1.0);
}

TEST(Rodu387Real, LogarithmEdges) {
    EXPECT_EQ(Ln(0.0), -Inf);
    EXPECT_TRUE(std::isnan(Ln(-1.0)));
    EXPECT_EQ(Ln(1.0), 0.0);
    EXPECT_LE(UlpError(Ln(10.0), M_LN10), 1.0);
    EXPECT_EQ(Log2(8.0), 3.0);
    EXPECT_EQ(Log10(1000.0), 3.0);
    EXPECT_EQ(Log2X(2.0), 1.0);
    EXPECT_LE(UlpError(Log2X(1.05), std::log2(1.05)), 1.0);
    EXPECT_LE(UlpError(LogN(3.0, 81.0), 4.0), 1.0);
    EXPECT_EQ(Ln1(1e-300), 1e-300);
}

TEST(Rodu387Real, InverseTrigEdges) {
    EXPECT_TRUE(std::isnan(ArcSin(1.5)));
    EXPECT_TRUE(std::isnan(ArcCos(-1.5)));
    EXPECT_EQ(ArcSin(1.0), M_PI_2);
    EXPECT_EQ(ArcTan2(0.0, -1.0), M_PI);
    EXPECT_EQ(ArcTan2(1.0, 0.0), M_PI_2);
    EXPECT_LE(UlpError(ArcCot(-1.0), 3 * M_PI_4), 1.0);
    EXPECT_LE(UlpError(ArcSec(2.0), std::acos(0.5)), 1.0);
    EXPECT_LE(UlpError(ArcCsc(2.0), std::asin(0.5)), 1.0);
    EXPECT_LE(UlpError(ArcSech(0.5), std::acosh(2.0)), 1.0);
    EXPECT_LE(UlpError(ArcCsch(0.5), std::asinh(2.0)), 1.0);
    EXPECT_LE(UlpError(ArcCoth(2.0), std::atanh(0.5)), 1.0);
    EXPECT_EQ(ArcTanh(1.0), Inf);
    EXPECT_TRUE(std::isnan(ArcCosh(0.5)));
}

// Near |x| = 1 the difference 1 - x^2 is all that the result rests on;
// mpmath's values at 50 digits, correctly rounded.
TEST(Rodu387Real, InverseSineAndCosineNearOneWithinOneUlp) {
    struct Case {
        double X, ArcCosX, ArcSinX;
    };
    const Case Cases[] = {
        {0.99999999988446964, 1.5200681764725597e-05, 1.570781126113132},
        {0.9999999999999999, 1.4901161193847656e-08, 1.5707963118937354},
        {0.9999999999990905, 1.3486991523487112e-06, 1.5707949780957442},
        {-0.99999999988446964, 3.1415774529080287, -1.570781126113132},
        {-0.9999999999999991, 3.141592611442945, -1.570796284648048},
        {0.999, 0.044725087168733454, 1.526071239626163},
    };
    for (const Case& C : Cases) {
        EXPECT_LE(UlpError(ArcCos(C.X), C.ArcCosX), 1.0) << C.X;
        EXPECT_LE(UlpError(ArcSin(C.X), C.ArcSinX), 1.0) << C.X;
    }
}

TEST(Rodu387Real, TinyArgumentsKeepFullRelativeAccuracy) {
    const double tiny[] = {1e-20, -3e-17, 1e-300};
    for (double x : tiny) {
        EXPECT_EQ(Sinh(x), x);
        EXPECT_EQ(Tanh(x), x);
        EXPECT_EQ(TanhX(x), x);
        EXPECT_EQ(ArcSinh(x), x);
        EXPECT_EQ(ArcTanh(x), x);
        EXPECT_EQ(Sin(x), x);
        EXPECT_EQ(ArcSin(x), x);
    }
    EXPECT_EQ(Tanh(1e5), 1.0) << "no INF/INF for large arguments";
    EXPECT_EQ(Coth(1e5), 1.0);
    EXPECT_EQ(Sech(1e5), 0.0);
    EXPECT_LE(UlpError(Csch(1e-20), 1e20), 1.0);
}

TEST(Rodu387Real, ReciprocalFunctions) {
    const double x = 0.8;
    EXPECT_LE(UlpError(Sec(x), 1 / std::cos(x)), 1.0);
    EXPECT_LE(UlpError(Csc(x), 1 / std::sin(x)), 1.0);
    EXPECT_LE(UlpError(Cot(x), 1 / std::tan(x)), 1.0);
    EXPECT_LE(UlpError(Sech(x), 1 / std::cosh(x)), 1.0);
    EXPECT_LE(UlpError(Csch(x), 1 / std::sinh(x)), 1.0);
    EXPECT_LE(UlpError(Coth(x), 1 / std::tanh(x)), 1.0);
    EXPECT_EQ(DegToRad(180.0), M_PI);
    EXPECT_EQ(RadToDeg(M_PI), 180.0);
}

TEST(Rodu387Real, PythagDoesNotOverflow) {
    EXPECT_DOUBLE_EQ(Pythag(3e200, 4e200), 5e200);
    EXPECT_EQ(Pythag(0.0, 0.0), 0.0);
    EXPECT_EQ(Pythag(-3.0, 0.0), 3.0);
    EXPECT_DOUBLE_EQ(Pythag(3e-200, 4e-200), 5e-200);
    EXPECT_LE(UlpError(Pythag(1.0, 1.0), M_SQRT2), 1.0);
}

TEST(Rodu387Real, MinMaxFollowTheirFormulasWithNaN) {
    EXPECT_EQ(Min(1.0, 2.0), 1.0);
    EXPECT_EQ(Max(1.0, 2.0), 2.0);
    EXPECT_TRUE(std::isnan(Min(QNaN, 1.0)));
    EXPECT_EQ(Min(1.0, QNaN), 1.0);
    EXPECT_TRUE(std::isnan(Max(QNaN, 1.0))) << "A when either is NaN";
    EXPECT_EQ(Max(1.0, QNaN), 1.0);
    EXPECT_EQ(Min(int32_t{3}, int32_t{-4}), -4);
    EXPECT_EQ(Max(int32_t{3}, int32_t{-4}), 3);
    double a = 1, b = 2;
    Swap(a, b);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 1.0);
}

TEST(Rodu387Real, SignFunctions) {
    EXPECT_EQ(Sgn(2.0), 1);
    EXPECT_EQ(Sgn(-0.1), -1);
    EXPECT_EQ(Sgn(0.0), 0);
    EXPECT_EQ(Sgn(QNaN), 0);
    EXPECT_EQ(Sgn(TCplx{0, -2}), -1);
    EXPECT_EQ(Sgn(TCplx{3, -2}), 1);
    EXPECT_EQ(Sgn(TCplx{0, 0}), 0);
    EXPECT_EQ(Sign(-3.0, 0.0), 3.0);
    EXPECT_EQ(Sign(-3.0, -0.0), 3.0);
    EXPECT_EQ(Sign(3.0, -1e-300), -3.0);
}

} // namespace
