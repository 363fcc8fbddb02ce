#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kelrune/tests/common/Raises.h"
#include "kelrune/tools/parser/QmatParseClass.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

TEST(Words, ConstantsReadAsComplexOnlyWithAnImaginaryPart) {
    TDoubleConstant Imaginary("c", "2i");
    TExprOperand* Op = Imaginary.AsPointer();
    ASSERT_TRUE(Op->IsComplex);
    EXPECT_EQ(Op->PCplx->Re, 0.0);
    EXPECT_EQ(Op->PCplx->Im, 2.0);

    TDoubleConstant Three("c", "3");
    EXPECT_FALSE(Three.AsPointer()->IsComplex);
    EXPECT_EQ(*Three.AsPointer()->PDouble, 3.0);

    TDoubleConstant Empty("c", "");
    EXPECT_FALSE(Empty.AsPointer()->IsComplex);
    EXPECT_TRUE(std::isnan(*Empty.AsPointer()->PDouble));

    TDoubleConstant Real("c", TCplx{4.0, 0.0});
    EXPECT_FALSE(Real.AsPointer()->IsComplex);
    EXPECT_TRUE(Real.IsVariable());
    EXPECT_FALSE(Real.CanVary());
}

TEST(Words, NamesAreLowerCaseAndKindsAreReported) {
    TFunction F("LogN", nullptr, 2);
    EXPECT_EQ(F.Name(), "logn");
    EXPECT_EQ(F.NFunctionArg(), 2);
    EXPECT_FALSE(F.IsOper());
    EXPECT_EQ(F.Precedence(), 0);
    EXPECT_FALSE(F.IsVariable());
    EXPECT_EQ(F.AsPointer(), nullptr);

    TGeneratedVariable G("Foo");
    EXPECT_EQ(G.Name(), "foo");
    EXPECT_TRUE(G.CanVary());
    EXPECT_TRUE(G.IsVariable());
    EXPECT_EQ(G.VarType(), vtDouble);
    EXPECT_TRUE(std::isnan(*G.AsPointer()->PDouble));

    EXPECT_EQ(TBooleanConstant("", 1.0).VarType(), vtBoolean);
    EXPECT_EQ(TLeftBracket("(").VarType(), vtLeftBracket);
    EXPECT_EQ(TRightBracket(")").VarType(), vtRightBracket);
    EXPECT_EQ(TComma(",").VarType(), vtComma);
    EXPECT_TRUE(TVaryingFunction("random", nullptr, 0).CanVary());
    EXPECT_EQ(TBooleanFunction("and", nullptr, 2, true, 70).VarType(), vtBoolean);
}

TEST(Words, BoundVariablesReadTheCallersStorage) {
    double X = 1.5;
    TDoubleVariable V("x", &X);
    EXPECT_TRUE(V.CanVary());
    EXPECT_EQ(V.AsPointer()->PDouble, &X);
    EXPECT_FALSE(V.AsPointer()->IsComplex);
    TCplx Z{1.0, 2.0};
    TDoubleVariable C("z", &Z);
    EXPECT_EQ(C.AsPointer()->PCplx, &Z);
    EXPECT_TRUE(C.AsPointer()->IsComplex);
}

TEST(Words, FunctionsTakeAtMostEightArguments) {
    EXPECT_EQ(RaisedMessage([] { TFunction F("f", nullptr, 9); }), "Too many arguments");
    EXPECT_EQ(RaisedMessage([] { TFunction F("f", nullptr, 8); }), "");
    EXPECT_THROW(TFunction("f", nullptr, 9), EParserException);
}

TEST(Words, StringConstantsDropTheirQuotes) {
    EXPECT_EQ(TStringConstant("'abc'").AsString(), "abc");
    EXPECT_EQ(TStringConstant("'abc").AsString(), "'abc");
    EXPECT_EQ(TStringConstant("'abc'").VarType(), vtString);
}

TEST(Words, InListMatchesWholeItemsOnly) {
    struct Case {
        const char* Left;
        const char* Right;
        bool Expected;
    };
    const Case Cases[] = {
        {"b", "a,b,c", true}, {"b", "a, b", false}, {"a,b", "a,b", false}, {"c", "c", true},
        {"", "", true},       {"x", "", false},     {"", "a,", true},      {"A", "a", false},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(InList(C.Left, C.Right), C.Expected) << C.Left << " in " << C.Right;
}

TEST(Words, StringComparisonsFollowTheVariablesText) {
    std::string S = "abc";
    TStringVariable V("s", &S);
    TStringConstant Abc("'abc'");
    TLogicalStringOper Equal("=", &V, &Abc);
    TLogicalStringOper Less("<", &V, &Abc);
    EXPECT_TRUE(Equal.Evaluate());
    EXPECT_TRUE(Equal.CanVary());
    S = "'abc'"; // one pair of quotes is stripped
    EXPECT_TRUE(Equal.Evaluate());
    S = "abb";
    EXPECT_FALSE(Equal.Evaluate());
    EXPECT_TRUE(Less.Evaluate());
    TLogicalStringOper Constant(">=", &Abc, &Abc);
    EXPECT_FALSE(Constant.CanVary());
    EXPECT_TRUE(Constant.Evaluate());
    EXPECT_EQ(RaisedMessage([&] { TLogicalStringOper Bad("+", &V, &Abc); }), "+ is not a valid string operand");
}

TEST(Words, TokenHelpersCheckAndStripBrackets) {
    TLeftBracket L("(");
    TRightBracket R(")");
    TDoubleConstant X("x", 1.0);
    TFunction Plus("+", nullptr, 2, true, 40);
    TExprCollection T;
    for (TExprWord* W : {static_cast<TExprWord*>(&L), static_cast<TExprWord*>(&L), static_cast<TExprWord*>(&X),
                         static_cast<TExprWord*>(&R), static_cast<TExprWord*>(&R)})
        T.Add(W);
    T.EraseExtraBrackets();
    ASSERT_EQ(T.Count(), 1);
    EXPECT_EQ(T.Word(0), &X);

    // (x)+(x): the outer brackets do not match each other.
    TExprCollection U;
    for (TExprWord* W : {static_cast<TExprWord*>(&L), static_cast<TExprWord*>(&X), static_cast<TExprWord*>(&R),
                         static_cast<TExprWord*>(&Plus), static_cast<TExprWord*>(&L), static_cast<TExprWord*>(&X),
                         static_cast<TExprWord*>(&R)})
        U.Add(W);
    U.EraseExtraBrackets();
    EXPECT_EQ(U.Count(), 7);
    EXPECT_EQ(U.NextOper(0), 3);
    EXPECT_EQ(U.NextOper(4), 7);
    U.Delete(6);
    EXPECT_EQ(RaisedMessage([&] { U.Check(); }), "Unequal brackets");
}
