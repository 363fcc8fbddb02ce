/*
 * Tests the expression grammar: precedence and associativity in the default and C-style dialects,
 * the integer power chosen for whole literal exponents, compile errors and their messages, number
 * literals, string comparisons, constant folding, and the limits on nesting and length. ValueCase
 * and ErrorCase are table rows pairing a text with its value or its error message. RootWord
 * follows the compiled list of the selected expression to its last node and returns that node's
 * word.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kelrune/framework/FloatFormat.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/parser/ParserTestUtil.h"

using namespace Kelrune;
using KelruneTest::Eval;
using KelruneTest::RaisedMessage;

namespace {

struct ValueCase {
    const char* Text;
    double Expected;
};

struct ErrorCase {
    const char* Text;
    const char* Message;
};

// The name of the word at the end of the selected list.
std::string RootWord(TQmatExpression1& E) {
    // Objects gives the first record of the selected expression's compiled list, and Next links on
    // to the last one.
    PExpressionRec Node = E.Objects(E.ExpressionIndex());
    while (Node->Next)
        Node = Node->Next;
    return Node->NodeWord->Name();
}

} // namespace

TEST(Grammar, PrecedenceAndAssociativity) {
    // 2^3^2 = 64 shows that ^ groups left, as (2^3)^2, and -2^2 = 4 shows that unary minus binds
    // tighter than ^. 2---3 is 2-(-(-3)) = -1, -7 div 2 and -7 mod 2 give -3 and -1, and "1 + 2 in
    // 2" is 1 + (2 in 2) = 2.
    const ValueCase Cases[] = {
        {"2+3*4", 14},
        {"(2+3)*4", 20},
        {"2-3-4", -5},
        {"8/4/2", 1},
        {"2^3^2", 64},
        {"-2^2", 4},
        {"2*-3", -6},
        {"2--3", 5},
        {"2---3", -1},
        {"+-+2", -2},
        {"2^-3", 0.125},
        {"2*3+4*5", 26},
        {"1+2*3+4", 11},
        {"2^3*4", 32},
        {"(((3)))", 3},
        {"-(2+3)", -5},
        {"5!", 120},
        {"50%", 0.5},
        {"5!+1", 121},
        {"2*3!", 12},
        {"3!^2", 36},
        {"200%*3", 6},
        {"7 div 2", 3},
        {"-7 div 2", -3},
        {"-7 mod 2", -1},
        {"7.6 div 2", 4},
        {"2+7 mod 4", 5},
        {"1+2 < 3*4", 1},
        {"1 < 2 and 3 < 4", 1},
        {"2 > 1 or 1 > 2", 1},
        {"not 0", 1},
        {"not not 1", 1},
        {"not 1 and 0", 0},
        {"-1 and 1", 0},
        {"1 xor 1", 0},
        {"2 in 2", 1},
        {"1 + 2 in 2", 2},
        {"max(1, min(4, 2)) + 1", 3},
        {"if(1 > 2, 10, 20)", 20},
        {"-sin(0)+1", 1},
        {"sqr(3)^2", 81},
        {"2 *\t3", 6},
        {"  4  ", 4},
        {".5+1", 1.5},
        {"1e3+2.5e-1", 1000.25},
        {"$ff+1", 256},
        {"$10^2", 256},
    };
    // Each row must give the same value with and without folding.
    for (bool Optimize : {false, true})
        for (const ValueCase& C : Cases) {
            TQmatExpression E;
            E.SetOptimize(Optimize);
            EXPECT_DOUBLE_EQ(Eval(E, C.Text), C.Expected) << C.Text << (Optimize ? " (optimized)" : "");
        }
}

TEST(Grammar, CStylePrecedenceAndWords) {
    const ValueCase Cases[] = {
        {"1 && 0", 0},
        {"1 || 0", 1},
        {"5 % 3", 2},
        {"!0", 1},
        {"!2", 0},
        {"fact(4)", 24},
        {"perc(50)", 0.5},
        {"div(7, 2)", 3},
        {"2 != 3", 1},
        {"2 == 2", 1},
        {"2+3*4", 14},
        {"2^3^2", 64},
        {"1+2 == 3 && 4 > 3", 1},
        {"7 % 4 * 2", 6},
        {"-2^2", 4},
        {"1 xor 0", 1},
        {"2 in 2", 1},
    };
    for (const ValueCase& C : Cases) {
        // C-style adds &&, ||, %, !, != and ==, and function forms such as fact, perc and div. "7
        // % 4 * 2" is (7 % 4) * 2 = 6.
        TCStyleParser E;
        EXPECT_DOUBLE_EQ(Eval(E, C.Text), C.Expected) << C.Text;
    }
    TCStyleParser E;
    EXPECT_EQ(E.WordsCount(), 121);
    // A single "=" assigns here and returns 3, while "==" compares.
    EXPECT_EQ(Eval(E, "x = 3"), 3);
    EXPECT_EQ(Eval(E, "x == 3"), 1);
    // The prefix "!" after an operator that binds no tighter takes the tree
    // so far as its operand, which lacks its right one.
    for (const char* Text : {"!!1", "1 == !0"})
        EXPECT_EQ(RaisedMessage([&] { E.Add(Text); }), "Syntax error: function or operand has too few arguments")
            << Text;
}

TEST(Grammar, IntegerPowerOnlyForWholeLiteralExponents) {
    struct Case {
        const char* Text;
        const char* Root;
    };
    // "^@" is chosen only when the exponent is a literal whole number written without a point or a
    // negative exponent (2, $10, 1e3); 2.0, 0.5, pi, 1e-3 and 2i keep the general "^".
    const Case Cases[] = {
        {"x^2", "^@"},  {"x^$10", "^@"}, {"x^1e3", "^@"}, {"x^2.0", "^"},
        {"x^0.5", "^"}, {"x^pi", "^"},   {"x^1e-3", "^"}, {"x^2i", "^"},
    };
    for (const Case& C : Cases) {
        TQmatExpression E;
        E.Add(C.Text);
        EXPECT_EQ(RootWord(E), C.Root) << C.Text;
    }
    // The integer power and the general one agree, also on huge exponents.
    TQmatExpression E;
    double X = -1.5;
    E.DefineVariable("x", &X);
    EXPECT_DOUBLE_EQ(Eval(E, "x^3"), -3.375);
    // (-1.5)^1e20: the magnitude is above 1 and the exponent is even, giving +infinity, while 1 to
    // any power stays 1.
    EXPECT_EQ(Eval(E, "x^1e20"), INFINITY);
    X = 1.0;
    EXPECT_EQ(Eval(E, "x^1e20"), 1.0);
}

TEST(Grammar, CompileErrorsRaiseTheParsersException) {
    const ErrorCase Cases[] = {
        {"sin x", "Syntax error in expression sin x"},
        {"2+", "Syntax error: function or operand has too few arguments"},
        {"max(1)", "Syntax error: function or operand has too few arguments"},
        {"not -5", "Syntax error: function or operand has too few arguments"},
        {"foo(1)", "foo is an unknown function"},
        {"2 3", "2 two space limited variables/constants"},
        {"(2)(3)", "Missing operand between )("},
        {"(2)3", "Missing operand between ) and constant/variable"},
        {"2(3)", "Missing operand between constant/variable and ("},
        {"()", "Empty brackets ()"},
        {"(", "Unequal brackets"},
        {"(2", "Unequal brackets"},
        {"'a' + 'b'", "+ is not a valid string operand"},
        // Faults of the old compiler, now errors.
        {"sin(1) cos(2)", "Syntax error: missing operator before cos"},
        {"2 sin(1)", "Syntax error: missing operator before sin"},
        {"x sin", "Syntax error: missing operator before sin"},
        {"sin", "Syntax error: function or operand has too few arguments"},
        {",", "Syntax error in expression ,"},
        {"max(1,2,3)", "Syntax error: function or operand has too many arguments"},
        {"if(1,2,3,4,5,6,7,8,9,10)", "Syntax error: function or operand has too many arguments"},
        {"5!3", "Syntax error: function or operand has too many arguments"},
        {"sin(1,2)", "Syntax error: function or operand has too many arguments"},
        // A prefix operator after an operator that binds no tighter takes the
        // whole tree so far as its operand, and that tree lacks its right one.
        {"1 = not 0", "Syntax error: function or operand has too few arguments"},
        {"2 in -2", "Syntax error: function or operand has too few arguments"},
        {"2 * not 1", "Syntax error: function or operand has too few arguments"},
        // A non-ASCII character is one token, quoted whole.
        {"π π", "π two space limited variables/constants"},
        {"2+ä(1)", "ä is an unknown function"},
        {"'abc'", "'abc' is a string: only a string comparison can use it"},
        {"sin('a')", "'a' is a string: only a string comparison can use it"},
        {"'a' = 1", "'a' is a string: only a string comparison can use it"},
        {"(x+1) := 2", "Syntax error: the left side of := must be a variable or a constant"},
        {"sin(1) := 2", "Syntax error: the left side of := must be a variable or a constant"},
    };
    // Each case starts from a list holding a selected "1", so the checks after the catch show that
    // a failing Add changes neither the count nor the selection. ADD_FAILURE flags any text that
    // compiled.
    for (const ErrorCase& C : Cases) {
        TQmatExpression E;
        E.Add("1");
        try {
            E.Add(C.Text);
            ADD_FAILURE() << C.Text << " compiled";
        } catch (const EParserException& Ex) {
            EXPECT_EQ(Ex.Message(), C.Message) << C.Text;
        }
        // Nothing was added and the selection stayed.
        EXPECT_EQ(E.Count(), 1) << C.Text;
        EXPECT_EQ(E.ExpressionIndex(), 0) << C.Text;
        EXPECT_EQ(E.Evaluate(), 1) << C.Text;
    }
}

TEST(Grammar, MalformedNumbersRaiseTheConversionError) {
    // Malformed numerals throw EConvertError rather than EParserException. The last one has 17 hex
    // digits, more than 64 bits can hold.
    for (const char* Text : {"$f.5", "1e", "1e+i", "$12345678901234567"}) {
        TQmatExpression E;
        EXPECT_THROW(E.Add(Text), EConvertError) << Text;
    }
}

// A literal beyond every range reads as INF as 1e400 does; a huge negative
// exponent gives 0.
TEST(Grammar, HugeLiteralsAreInfinite) {
    // A zero mantissa gives 0 whatever the exponent, and the imaginary literal overflows only its
    // Im part, leaving Re at 0.
    TQmatExpression E;
    EXPECT_EQ(Eval(E, "1e400"), INFINITY);
    EXPECT_EQ(Eval(E, "1e99999999999999999999"), INFINITY);
    EXPECT_EQ(Eval(E, "-2.5e+99999999999999999999"), -INFINITY);
    EXPECT_EQ(Eval(E, "1e-99999999999999999999"), 0);
    EXPECT_EQ(Eval(E, "0e99999999999999999999"), 0);
    E.Add("1e99999999999999999999i");
    const TCplx Z = E.EvaluateCplx();
    EXPECT_EQ(Z.Re, 0);
    EXPECT_EQ(Z.Im, INFINITY);
}

TEST(Grammar, UnknownFunctionStaysAsGeneratedVariable) {
    TQmatExpression E;
    const int32_t Before = E.WordsCount();
    // The failed compile still leaves foo in the word table, one more word, as a generated
    // variable.
    EXPECT_THROW(E.Add("foo(1)"), EParserException);
    EXPECT_EQ(E.WordsCount(), Before + 1);
    TList Vars;
    E.GetGeneratedVars(Vars);
    ASSERT_EQ(Vars.Count(), 1);
    EXPECT_EQ(static_cast<TExprWord*>(Vars[0])->Name(), "foo");
}

// A character outside ASCII is one token, as any other single character
// that names no word: a generated variable.
TEST(Grammar, ANonAsciiCharacterIsOneGeneratedVariable) {
    TQmatExpression E;
    E.Add("2*\u03c0");
    TList Vars;
    E.GetGeneratedVars(Vars);
    ASSERT_EQ(Vars.Count(), 1);
    EXPECT_EQ(static_cast<TExprWord*>(Vars[0])->Name(), "\u03c0");
}

TEST(Grammar, HexLiteralsAndIdentifiers) {
    TQmatExpression E;
    EXPECT_EQ(Eval(E, "$ff+1"), 256);
    // "$zz" has no hex digit after the $, so it is read as a name. After SetHexChar('#'), "#1F" is
    // hex for 31.
    E.Add("$zz");
    TList Vars;
    E.GetGeneratedVars(Vars);
    ASSERT_EQ(Vars.Count(), 1);
    EXPECT_EQ(static_cast<TExprWord*>(Vars[0])->Name(), "$zz");
    E.SetHexChar('#');
    EXPECT_EQ(Eval(E, "#1F"), 31);
}

TEST(Grammar, StringComparisons) {
    // Comparison ignores case, so 'abc' = 'ABC'. The "in" operator looks for an item of a
    // comma-separated list with spaces kept, so 'a, b' holds no item equal to 'b'. Each result
    // counts as boolean.
    const ValueCase Cases[] = {
        {"'abc' = 'ABC'", 1}, {"'b' in 'a,b'", 1}, {"'b' in 'a, b'", 0},   {"'a' < 'b'", 1},
        {"'b' <= 'a'", 0},    {"'b' >= 'b'", 1},   {"'b' > 'a' and 1", 1},
    };
    for (const ValueCase& C : Cases) {
        TQmatExpression E;
        EXPECT_EQ(Eval(E, C.Text), C.Expected) << C.Text;
        EXPECT_TRUE(E.isBoolean()) << C.Text;
    }
    TQmatExpression E;
    std::string S = "x";
    E.DefineStringVariable("s", &S);
    // The bound std::string is read at each evaluation, so changing S to "z" turns the result
    // false.
    E.Add("s in 'x,y'");
    EXPECT_TRUE(E.EvaluateBool());
    S = "z";
    EXPECT_FALSE(E.EvaluateBool());
}

TEST(Grammar, FoldingLeavesOnlyWhatCanVary) {
    TQmatExpression E;
    E.SetOptimize(true);
    // ExpressionSize counts the records left after folding: 2*pi leaves 0, 2*x leaves 1, and
    // folding sin(pi/2) and cos(0) leaves 2. random varies, so random*0 keeps 2. "not not 1" is 0
    // even without Optimize, while an unoptimized 2*pi is 1.
    E.Add("2*pi");
    EXPECT_EQ(E.ExpressionSize(), 0);
    EXPECT_DOUBLE_EQ(E.Evaluate(), 2 * M_PI);
    E.Add("2*x");
    EXPECT_EQ(E.ExpressionSize(), 1);
    E.Add("sin(pi/2)*x + cos(0)");
    EXPECT_EQ(E.ExpressionSize(), 2);
    E.Add("random*0");
    EXPECT_EQ(E.ExpressionSize(), 2);
    E.Add("not not 1");
    EXPECT_EQ(E.ExpressionSize(), 0);
    E.SetOptimize(false);
    E.Add("not not 1");
    EXPECT_EQ(E.ExpressionSize(), 0);
    E.Add("2*pi");
    EXPECT_EQ(E.ExpressionSize(), 1);
}

TEST(Grammar, FoldingKeepsAComplexResultComplex) {
    for (bool Optimize : {false, true}) {
        TQmatExpression E;
        E.SetOptimize(Optimize);
        double X = 0.0;
        E.DefineVariable("x", &X);
        // sqrt of -4+0i gives 2i with or without folding, and the result stays marked complex.
        const TCplx Z = KelruneTest::EvalCplx(E, "sqrt(cplx(-4,0)+x)");
        EXPECT_EQ(Z.Re, 0.0) << Optimize;
        EXPECT_EQ(Z.Im, 2.0) << Optimize;
        EXPECT_TRUE(KelruneTest::ResultIsComplex(E));
    }
}

TEST(Grammar, FoldingErrorsFailTheCompilation) {
    TQmatExpression E;
    E.SetOptimize(true);
    // Folding evaluates constant parts during Add, so their runtime errors raise from Add and
    // nothing is added.
    EXPECT_EQ(RaisedMessage([&] { E.Add("1 div 0"); }), "Div: division by zero");
    EXPECT_EQ(RaisedMessage([&] { E.Add("2 + cartopolar(1)"); }), "CartToPolar: argument must be complex!");
    EXPECT_EQ(E.Count(), 0);
}

TEST(Grammar, LimitsOnLengthAndNesting) {
    TQmatExpression E;
    // 100 nested brackets are allowed and 101 are refused; each "sin(" counts as a level too.
    const std::string Deep = std::string(100, '(') + "1" + std::string(100, ')');
    EXPECT_EQ(Eval(E, Deep), 1);
    const std::string TooDeep = std::string(101, '(') + "1" + std::string(101, ')');
    EXPECT_EQ(RaisedMessage([&] { E.Add(TooDeep); }), "Brackets nested too deeply (more than 100 levels)");
    const std::string Calls = [] {
        std::string S;
        for (int i = 0; i < 101; ++i)
            S += "sin(";
        return S + "0" + std::string(101, ')');
    }();
    EXPECT_EQ(RaisedMessage([&] { E.Add(Calls); }), "Brackets nested too deeply (more than 100 levels)");

    // The loop stops at 8191 characters, "1" followed by 4095 "+1", giving 4096; one more "+1"
    // makes 8193, over the 8192 limit.
    std::string Long = "1";
    while (Long.size() < 8190)
        Long += "+1";
    EXPECT_EQ(Eval(E, Long), 4096);
    Long += "+1";
    EXPECT_EQ(RaisedMessage([&] { E.Add(Long); }), "Expression too long (more than 8192 characters)");
}
