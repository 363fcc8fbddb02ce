// Evaluation runs steps made from the node list (several nodes in one step,
// "if" as a jump); the node list is the reference: every result must be its
// result bit for bit, whatever the operands hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "kelrune/tests/common/Raises.h"
#include "kelrune/tools/parser/QmatParseExpr.h"
#include "kelrune/tools/parser/detail/StepProgram.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

uint64_t Bits(double X) {
    uint64_t B;
    std::memcpy(&B, &X, sizeof B);
    return B;
}

struct TStepsCase {
    const char* Text;
    // False where no step joins nodes and the list runs as it is.
    bool HasSteps;
};

const TStepsCase Shapes[] = {
    {"3*x^4+2*x^3-5*x^2+7*x-1", true},
    {"x^0", true},
    {"x^1", true},
    {"x^2", true},
    {"x^3", true},
    {"x^4", true},
    {"x^5", false},
    {"x^-2", false},
    {"x^40", false},
    {"2*x^3", true},
    {"x^2*y", true},
    {"y*x^4 - x", true},
    {"y - 3*x^2", true},
    {"x^3 + y", true},
    {"x^2 - y", true},
    {"(x+1)*(x-1)", false},
    {"(x+1)*(x-1) + x^2", true},
    {"z^2 + x", true},
    {"x*z - 2*x^2", true},
    {"if(x<0.55, if(y>0.2, x+y, x-y), if(x>=0.58, x*y, y-x))", true},
    {"if(x=y, 1, 2)", true},
    {"if(x<>y, x, y^2)", true},
    {"if(x<=y, 3, 4) + 1", true},
    {"if(x>y, z, x)", true},
    {"if(z<x, 1, x^3)", true},
    {"if(x, 1, 2)", false},
    {"sin(x)*cos(y)+sqrt(x*x+y*y)", true},
    {"exp(-x*x/2)/sqrt(2*pi)", false},
    {"2*sin(x) - y", true},
    {"ln(x)*3 + y", true},
    {"sqrt(x) + arctanh(y)", true},
    {"cos(z) + x", true},
    {"y*exp(z)", true},
    {"sqrt(x)", false},
};

} // namespace

TEST(Steps, EveryResultIsTheNodeListsBitForBit) {
    double X = 0;
    double Y = 0;
    TCplx Z{0.5, -2.0};
    TQmatExpression E;
    E.DefineVariable("x", &X);
    E.DefineVariable("y", &Y);
    E.DefineVariableCplx("z", &Z);

    const double Nan = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    // Both sides of every comparison, NaN, infinities, signed zeros, and
    // powers that overflow or underflow a double but not the extended range
    // IntPower works in.
    std::vector<std::pair<double, double>> Values = {
        {0.5, 0.25}, {0.6, 0.1},      {0.56, 0.3}, {0.55, 0.55},   {Nan, 0.25}, {0.5, Nan},  {Inf, -Inf},
        {-0.0, 0.0}, {1e100, 1e-300}, {1e-90, 3},  {-1.5e77, 2e80}, {3, 3},     {-2.5, 7.0},
    };
    std::mt19937_64 Random(40);
    std::uniform_real_distribution<double> Uniform(-3.0, 3.0);
    for (int k = 0; k < 200; ++k)
        Values.push_back({Uniform(Random), Uniform(Random)});

    for (const TStepsCase& C : Shapes) {
        SCOPED_TRACE(C.Text);
        const int32_t Index = E.Add(C.Text);
        EXPECT_EQ(Detail::TStepProgram::Build(E.Objects(Index)) != nullptr, C.HasSteps);
        for (const auto& [XV, YV] : Values) {
            X = XV;
            Y = YV;
            const TCplx Stepped = E.EvaluateCplx();
            const TExprOperand& R = *EvaluateList(E.Objects(Index));
            const TCplx Listed = R.IsComplex ? *R.PCplx : TCplx{*R.PDouble, 0.0};
            EXPECT_EQ(Bits(Stepped.Re), Bits(Listed.Re)) << "x = " << XV << ", y = " << YV;
            EXPECT_EQ(Bits(Stepped.Im), Bits(Listed.Im)) << "x = " << XV << ", y = " << YV;
        }
    }
}

TEST(Steps, ExactValues) {
    double X = 0;
    double Y = 0;
    TQmatExpression E;
    E.DefineVariable("x", &X);
    E.DefineVariable("y", &Y);
    const auto At = [&](const char* Text, double XV, double YV) {
        X = XV;
        Y = YV;
        E.Add(Text);
        return E.Evaluate();
    };
    EXPECT_EQ(At("3*x^4+2*x^3-5*x^2+7*x-1", 3, 0), 272);
    EXPECT_EQ(At("3*x^4+2*x^3-5*x^2+7*x-1", -2, 0), 48 - 16 - 20 - 14 - 1);
    EXPECT_EQ(At("x^0", std::nan(""), 0), 1);
    // x^4 of 1e-90 is below the double range, 1e100^4 above it.
    EXPECT_EQ(At("x^4", 1e-90, 0), 0);
    EXPECT_EQ(At("x^4", -1e100, 0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(At("x^3 * y", 1e100, 1e-250), 1e50);
    const char* Nested = "if(x<0.55, if(y>0.2, x+y, x-y), if(x>=0.58, x*y, y-x))";
    EXPECT_EQ(At(Nested, 0.5, 0.25), 0.75);
    EXPECT_EQ(At(Nested, 0.5, 0.125), 0.375);
    EXPECT_EQ(At(Nested, 0.75, 0.5), 0.375);
    EXPECT_EQ(At(Nested, 0.5625, 0.5), -0.0625);
    // A NaN makes every comparison false but "<>".
    EXPECT_TRUE(std::isnan(At(Nested, std::nan(""), 0.5)));
    EXPECT_EQ(At("if(x<>y, 1, 2)", std::nan(""), 0), 1);
    EXPECT_EQ(At("if(x=y, 1, 2)", std::nan(""), std::nan("")), 2);
}

// A branch not taken still runs when it has effects: only branches of plain
// arithmetic are skipped.
TEST(Steps, BranchesWithEffectsStillRun) {
    double X = 5;
    TQmatExpression E;
    E.DefineVariable("x", &X);
    E.Add("if(x < 1, 1 div 0, 2)");
    EXPECT_EQ(RaisedMessage([&] { E.Evaluate(); }), "Div: division by zero");
    TCStyleParser C;
    C.DefineVariable("x", &X);
    C.Add("if(x < 1, w = 7, 2) + w");
    EXPECT_EQ(C.Evaluate(), 9);
}
