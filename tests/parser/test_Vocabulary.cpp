#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/parser/ParserTestUtil.h"

using namespace Kelrune;
using KelruneTest::Eval;
using KelruneTest::EvalCplx;
using KelruneTest::RaisedMessage;
using KelruneTest::ResultIsComplex;

namespace {

struct RealCase {
    const char* Text;
    double Expected;
};

struct CplxCase {
    const char* Text;
    double Re;
    double Im;
};

// Relative tolerance of a scalar function against its closed form.
constexpr double Tol = 4e-15;

void ExpectNear(double Actual, double Expected, const std::string& What) {
    if (std::isinf(Expected) || Expected == 0.0)
        EXPECT_EQ(Actual, Expected) << What;
    else
        EXPECT_NEAR(Actual, Expected, Tol * std::fabs(Expected)) << What;
}

} // namespace

TEST(Vocabulary, StandardTableHas121WordsInNameOrder) {
    TQmatExpression E;
    ASSERT_EQ(E.WordsCount(), 121);
    EXPECT_EQ(E.Word(0)->Name(), "!");
    EXPECT_EQ(E.Word(1)->Name(), "%");
    EXPECT_EQ(E.Word(2)->Name(), "(");
    // Letters compare as capitals, so "^" (between the capitals and the small
    // letters) sorts after every name.
    EXPECT_EQ(E.Word(120)->Name(), "^@");
    EXPECT_EQ(E.Word(119)->Name(), "^");
    EXPECT_EQ(E.Word(118)->Name(), "xor");
    EXPECT_EQ(RaisedMessage([&] { E.Word(121); }), "List index out of bounds (121)");
}

TEST(Vocabulary, RealFunctionsAtOrdinaryPoints) {
    const RealCase Cases[] = {
        {"exp(1)", 2.718281828459045},
        {"ln(2)", 0.6931471805599453},
        {"log10(1000)", 3},
        {"log2(8)", 3},
        {"epx2(3)", 8},
        {"exp10(2)", 100},
        {"sqr(3)", 9},
        {"sqrt(16)", 4},
        {"gamma(5)", 24},
        {"gamma(0.5)", 1.7724538509055159},
        {"lngamma(10)", 12.801827480081467},
        {"sin(pi/6)", 0.5},
        {"cos(0)", 1},
        {"tan(pi/4)", 1},
        {"sec(0)", 1},
        {"csc(pidiv2)", 1},
        {"cot(pi/4)", 1},
        {"arcsin(0.5)", 0.5235987755982989},
        {"arccos(-0.5)", 2.0943951023931957},
        {"arcsec(2)", 1.0471975511965979},
        {"arcsc(2)", 0.5235987755982989},
        {"arccot(1)", 0.7853981633974483},
        {"sinh(1)", 1.1752011936438014},
        {"cosh(1)", 1.5430806348152437},
        {"tanh(1)", 0.7615941559557649},
        {"sech(0)", 1},
        {"csch(1)", 0.8509181282393216},
        {"coth(1)", 1.3130352854993315},
        {"arcsinh(1)", 0.881373587019543},
        {"arccosh(2)", 1.3169578969248166},
        {"arctanh(0.5)", 0.5493061443340548},
        {"arcsech(0.5)", 1.3169578969248166},
        {"arccsch(1)", 0.881373587019543},
        {"arccoth(2)", 0.5493061443340548},
        {"abs(-3)", 3},
        {"norm(-3)", 9},
        {"arg(-1)", M_PI},
        {"arg(2)", 0},
        {"sgn(-2)", -1},
        {"sgn(0)", 0},
        {"round(2.5)", 2},
        {"round(3.5)", 4},
        {"round(-2.5)", -2},
        {"trunc(-2.7)", -2},
        {"ceil(2.1)", 3},
        {"floor(-2.1)", -3},
        {"real(5)", 5},
        {"imag(5)", 0},
        {"conj(5)", 5},
        {"degtorad(180)", M_PI},
        {"radtodeg(pi)", 180},
        {"arctan2(1, 0)", M_PI / 2},
        {"arctan2(-1, -1)", -3 * M_PI / 4},
        {"pythag(3, 4)", 5},
        {"logn(2, 8)", 3},
        {"max(1, 2)", 2},
        {"min(1, 2)", 1},
        {"rem(7, 3)", 1},
        {"rem(-7, 3)", -1},
        {"gcd(12, 18)", 6},
        {"lcm(4, 6)", 12},
        {"isnan(nan)", 1},
        {"isnan(1)", 0},
        {"isinf(-inf)", 1},
        {"isinfnan(1)", 0},
        {"isnaninf(nan)", 1},
        {"power(2, 10)", 1024},
        {"pow(9, 0.5)", 3},
        {"intpower(2, -2)", 0.25},
        {"intpower(2, 2.4)", 4},
        {"2^0.5", 1.4142135623730951},
        {"(-2)^3", -8},
        {"if(0, 1, 2)", 2},
        {"if(-1, 1, 2)", 2},
        {"0!", 1},
        {"20!", 2432902008176640000.0},
        {"171!", INFINITY},
        {"1 div 3", 0},
        {"2 mod 3", 2},
        {"2.5 div 1", 2},
        {"pi", M_PI},
        {"twopi", 2 * M_PI},
        {"sqrt2", 1.4142135623730951},
        {"gold", 1.618033988749895},
        {"ln10", 2.302585092994046},
        {"invpi180", 57.29577951308232},
        {"inf", INFINITY},
    };
    for (const RealCase& C : Cases) {
        TQmatExpression E;
        const double Value = Eval(E, C.Text);
        ExpectNear(Value, C.Expected, C.Text);
        EXPECT_FALSE(ResultIsComplex(E)) << C.Text;
    }
}

TEST(Vocabulary, ComplexEvaluation) {
    const CplxCase Cases[] = {
        {"2+i", 2, 1},
        {"i*i", -1, 0},
        {"sqrt(cplx(-1,0))", 0, 1},
        {"flip(2)", 0, 2},
        {"flip(1+2*i)", 2, 1},
        {"conj(1+2*i)", 1, -2},
        {"cplx(1, 2)", 1, 2},
        {"expj(0)", 1, 0},
        {"cartopolar(i)", 1, M_PI / 2},
        {"polartocart(cplx(2, 0))", 2, 0},
        {"(1+i)^2", 0, 2},
        {"(1+i)*(1-i)", 2, 0},
        {"1/i", 0, -1},
        {"-i", 0, -1},
        {"+i", 0, 1},
        {"i%", 0, 0.01},
        {"2i", 0, 2},
        {"1-2i", 1, -2},
        {"sin(1+i)", 1.2984575814159773, 0.6349639147847361},
        {"cosh(1+2*i)", -0.64214812471552, 1.0686074213827783},
        {"tan(1+i)", 0.2717525853195118, 1.0839233273386946},
        {"ln(cplx(-1, 0))", 0, M_PI},
        {"log10(10*i)", 1, 0.6821881769209206},
        {"(1+2*i)^(0.5+i)", 0.1042330549168707, 0.48309593926990946},
        {"2^i", 0.7692389013639721, 0.6389612763136348},
        {"arcsin(0.5+0.5*i)", 0.45227844715119064, 0.5306375309525178},
        {"max(i, 2)", 2, 0},
        {"min(i, 2)", 0, 1},
        {"pythag(i, 1)", 0, 0},
        {"round(cplx(1.5, 2.5))", 2, 2},
        {"trunc(cplx(-1.5, 2.5))", -1, 2},
        {"ceil(cplx(1.2, -1.2))", 2, -1},
        {"if(i, i, 1)", 0, 1},
        {"sqr(i)", -1, 0},
        {"intpower(1+i, 2)", 0, 2},
        {"i^2", -1, 0},
        {"logn(2, 4*i)", 2, M_PI / 2 / M_LN2},
        {"exp(i*pi)", -1, 1.2246467991473532e-16},
    };
    for (const CplxCase& C : Cases) {
        TQmatExpression E;
        const TCplx Z = EvalCplx(E, C.Text);
        EXPECT_TRUE(ResultIsComplex(E)) << C.Text;
        EXPECT_NEAR(Z.Re, C.Re, 1e-15 + Tol * std::fabs(C.Re)) << C.Text;
        EXPECT_NEAR(Z.Im, C.Im, 1e-15 + Tol * std::fabs(C.Im)) << C.Text;
        EXPECT_EQ(E.Evaluate(), Z.Re) << C.Text;
    }
    const RealCase RealResults[] = {
        {"abs(3+4*i)", 5}, {"norm(3+4*i)", 25}, {"arg(i)", M_PI / 2}, {"real(2+3*i)", 2}, {"imag(2+3*i)", 3},
        {"sgn(-i)", -1},   {"isnan(cnan)", 1},  {"isinf(cinf)", 1},   {"isinf(i)", 0},
    };
    for (const RealCase& C : RealResults) {
        TQmatExpression E;
        ExpectNear(Eval(E, C.Text), C.Expected, C.Text);
        EXPECT_FALSE(ResultIsComplex(E)) << C.Text;
    }
}

// "^" with a whole literal exponent and "intpower" (one callback): exact closed forms at the edges (0^0, NaN^0,
// infinities, signed zeros, negative bases, exponents on either side of where
// small whole exponents take a shortcut past the rounding to an integer), then
// every base and exponent of a grid bit for bit against IntPower of the
// rounded exponent, for real and complex bases.
TEST(Vocabulary, WholePowersMatchIntPowerOfTheRoundedExponent) {
    struct PowerCase {
        double Base;
        double Exponent;
        double Expected;
    };
    const PowerCase Exact[] = {
        {0, 0, 1},
        {NAN, 0, 1},
        {INFINITY, 0, 1},
        {-0.0, -0.0, 1},
        {INFINITY, -1, 0},
        {-INFINITY, 3, -INFINITY},
        {-0.0, -1, -INFINITY},
        {0, -2, INFINITY},
        {-3, 3, -27},
        {-2, -2, 0.25},
        {2, 64, 18446744073709551616.0},
        {2, 64.5, 18446744073709551616.0}, // ties to even: 64
        {2, 65, 36893488147419103232.0},
        {2, -64, 5.421010862427522e-20},
        {2, -65, 2.710505431213761e-20},
        {2, 2.5, 4},
        {2, 3.5, 16},
        {2, -1074, 4.9406564584124654e-324},
        {2, 1024, INFINITY},
        {-1, 2147483647, -1},
        {1, 2147483648.0, 1}, // no 32-bit integer: the general power
        {-2, 2147483648.0, INFINITY},
    };
    double X = 0;
    double N = 0;
    TQmatExpression E;
    E.DefineVariable("x", &X);
    E.DefineVariable("n", &N);
    E.Add("intpower(x, n)");
    for (const PowerCase& C : Exact) {
        X = C.Base;
        N = C.Exponent;
        const double Value = E.Evaluate();
        EXPECT_EQ(Value, C.Expected) << C.Base << "^" << C.Exponent;
        EXPECT_EQ(std::signbit(Value), std::signbit(C.Expected)) << C.Base << "^" << C.Exponent;
    }
    const double Bases[] = {-1.1, -0.7, 0.3, 1.0000001, 1.1, 3.7, 1e-5, 1e150, -1e300, NAN, -INFINITY};
    for (const double B : Bases)
        for (int k = -70; k <= 70; ++k) {
            X = B;
            N = k;
            const double Value = E.Evaluate();
            const double Expected = IntPower(B, k);
            EXPECT_TRUE(Value == Expected || (std::isnan(Value) && std::isnan(Expected))) << B << "^" << k;
        }
    TQmatExpression C;
    C.DefineVariable("n", &N);
    C.Add("intpower(0.6-1.3*i, n)");
    for (int k = -9; k <= 9; ++k) {
        N = k;
        const TCplx Value = C.EvaluateCplx();
        const TCplx Expected = IntPower(TCplx{0.6, -1.3}, k);
        EXPECT_EQ(Value.Re, Expected.Re) << k;
        EXPECT_EQ(Value.Im, Expected.Im) << k;
    }
    // A literal exponent compiles to the same callback.
    X = -1.1;
    EXPECT_EQ(Eval(E, "x^7"), IntPower(-1.1, 7));
    EXPECT_EQ(Eval(E, "x^-3"), IntPower(-1.1, -3));
}

TEST(Vocabulary, LogicalTruthOfRealAndComplexOperands) {
    const RealCase Cases[] = {
        {"-1 and 1", 0}, {"i and 1", 1}, {"not 0", 1},     {"1 xor i", 0},        {"0 or -i", 1},
        {"nan or 0", 0}, {"not nan", 1}, {"0.5 and 2", 1}, {"not cplx(0, 0)", 1},
    };
    for (const RealCase& C : Cases) {
        TQmatExpression E;
        EXPECT_EQ(Eval(E, C.Text), C.Expected) << C.Text;
    }
}

TEST(Vocabulary, ComparisonsWithNanFollowIeee) {
    const RealCase Cases[] = {
        {"nan = nan", 0},
        {"nan <> 1", 1},
        {"nan <> nan", 1},
        {"nan > 1", 0},
        {"nan < 1", 0},
        {"nan <= 1", 0},
        {"nan >= 1", 0},
        {"1 <= nan", 0},
        {"nan in nan", 0},
        {"cnan = cnan", 0},
        {"cnan <> i", 1},
        {"cplx(nan, 0) >= i", 0},
        {"cplx(nan, 0) <= i", 0},
        {"i > cplx(0, nan)", 0},
        {"1 = 1", 1},
        {"1 <> 1", 0},
        {"2 >= 2", 1},
        {"i = i", 1},
        {"2 > i", 1},
        {"i >= i", 1},
        {"i < 2", 1},
        {"-2 > i", 1},
        {"i <= -i", 0},
        {"cplx(1, 0) = 1", 1},
    };
    for (const RealCase& C : Cases) {
        TQmatExpression E;
        EXPECT_EQ(Eval(E, C.Text), C.Expected) << C.Text;
    }
}

TEST(Vocabulary, NanAndInfinityPropagate) {
    const RealCase Cases[] = {
        {"nan+1", NAN},
        {"sin(nan)", NAN},
        {"inf-inf", NAN},
        {"0/0", NAN},
        {"sqrt(-1)", NAN},
        {"1/0", INFINITY},
        {"-1/0", -INFINITY},
        {"exp(inf)", INFINITY},
        {"ln(0)", -INFINITY},
        {"inf*2", INFINITY},
        {"round(nan)", NAN},
        {"ceil(inf)", INFINITY},
        {"floor(-inf)", -INFINITY},
        {"trunc(nan)", NAN},
        {"max(nan, 1)", NAN},
        {"intpower(2, nan)", NAN},
        {"abs(-inf)", INFINITY},
        {"nan%", NAN},
        {"-nan", NAN},
        {"exp(-inf)", 0},
        {"1e308*10", INFINITY},
    };
    for (bool Optimize : {false, true})
        for (const RealCase& C : Cases) {
            TQmatExpression E;
            E.SetOptimize(Optimize);
            const double Value = Eval(E, C.Text);
            if (std::isnan(C.Expected))
                EXPECT_TRUE(std::isnan(Value)) << C.Text;
            else
                EXPECT_EQ(Value, C.Expected) << C.Text;
        }
}

TEST(Vocabulary, CallbackErrorsNameTheOperation) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    const Case Cases[] = {
        {"cplx(1,2) div 2", "Div: argument can not be complex!"},
        {"2 mod i", "Div: argument can not be complex!"},
        {"i!", "Factorial: Complex argument not supported!"},
        {"lcm(i, 2)", "Gcd: argument can not be complex!"},
        {"gcd(2, i)", "Gcd: argument can not be complex!"},
        {"randg(0, 1)", "RandomG: not supported!"},
        {"cplx(i, 1)", "Cplx: arguments can not be complex!"},
        {"expj(i)", "Expj: argument can not be complex!"},
        {"cartopolar(1)", "CartToPolar: argument must be complex!"},
        {"polartocart(1)", "PolarToCart: argument must be complex!"},
        {"degtorad(i)", "DegToRad: argument can not be complex!"},
        {"radtodeg(i)", "DegToRad: argument can not be complex!"},
        {"arctan2(i, 1)", "ArcTan2: Arguments can not be complex!"},
        // Integer operations outside the integers.
        {"1 div 0", "Div: division by zero"},
        {"1 mod 0", "Mod: division by zero"},
        {"1 div 0.4", "Div: division by zero"},
        {"nan div 1", "Div: argument out of integer range"},
        {"1 div inf", "Div: argument out of integer range"},
        {"1e19 div 1", "Div: argument out of integer range"},
        {"inf mod 2", "Mod: argument out of integer range"},
        {"-9223372036854775808 div -1", "Div: result out of integer range"},
        {"nan!", "Factorial: argument out of integer range"},
        {"inf!", "Factorial: argument out of integer range"},
        {"gcd(nan, 2)", "Gcd: argument out of integer range"},
        {"lcm(2, 1e10)", "Lcm: argument out of integer range"},
    };
    for (const Case& C : Cases) {
        TQmatExpression E;
        EXPECT_EQ(RaisedMessage([&] { Eval(E, C.Text); }), C.Message) << C.Text;
    }
    TQmatExpression E;
    EXPECT_EQ(Eval(E, "-9223372036854775808 mod -1"), 0);
    EXPECT_EQ(Eval(E, "-9223372036854775808 div 1"), -9223372036854775808.0);
    EXPECT_TRUE(std::isnan(Eval(E, "(-3)!")));
    EXPECT_THROW(Eval(E, "1 div 0"), EParserException);
}

TEST(Vocabulary, RandomDrawsFromTheFrameworkGenerator) {
    TQmatExpression E;
    E.SetOptimize(true);
    E.Add("random");
    const double A = E.Evaluate();
    const double B = E.Evaluate();
    EXPECT_NE(A, B);
    EXPECT_GE(A, 0.0);
    EXPECT_LT(A, 1.0);
}
