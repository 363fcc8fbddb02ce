/*
 * Tests TQmatFunctionEvaluator, a component that compiles its formula into its expression list
 * when the formula is set and keeps the result as text in the chosen format. They also cover
 * TRealList and TCplxList, string lists whose values keep fixed addresses, so those values can be
 * bound as parser variables. The evaluators are built with a null owner except in the ownership
 * test.
 */
#include <gtest/gtest.h>

#include <string>

#include "kelrune/tests/common/Raises.h"
#include "kelrune/tools/components/QmatBaseComp.h"
#include "kelrune/tools/parser/QmatParseExpr.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

TEST(FunctionEvaluator, FormulaGivesTheResultInItsFormat) {
    TQmatFunctionEvaluator F(nullptr);
    EXPECT_EQ(F.ResultFormat(), frfDouble);
    EXPECT_EQ(F.Result(), "");
    EXPECT_EQ(F.Formula(), "");
    F.SetFormula("1+1");
    EXPECT_EQ(F.Result(), "2");
    F.SetFormula("1/3");
    // Doubles are printed with 15 significant digits.
    EXPECT_EQ(F.Result(), "0.333333333333333");
    F.SetResultFormat(frfComplex);
    F.SetFormula("2*i");
    // A complex result with a zero real part prints as the imaginary part alone, and a true
    // boolean prints as "1".
    EXPECT_EQ(F.Result(), "2i");
    F.SetResultFormat(frfBool);
    F.SetFormula("1 < 2");
    EXPECT_EQ(F.Result(), "1");
    F.SetResultFormat(frfHex);
    F.SetFormula("255");
    EXPECT_EQ(F.Result(), "$FF");
    // Setting the format alone does not evaluate.
    F.SetResultFormat(frfDouble);
    EXPECT_EQ(F.Result(), "$FF");
    F.SetResult("kept");
    EXPECT_EQ(F.Result(), "kept");
}

// Setting a formula already in the list selects it instead of adding it again, so after three
// settings Count is 2. Formula returns the text exactly as given, spaces and case included.
TEST(FunctionEvaluator, AKnownFormulaIsSelectedNotAddedAgain) {
    TQmatFunctionEvaluator F(nullptr);
    F.SetFormula("1+1");
    F.SetFormula("2+2");
    EXPECT_EQ(F.Result(), "4");
    F.SetFormula("1+1");
    EXPECT_EQ(F.Result(), "2");
    EXPECT_EQ(F.Expressions()->Count(), 2);
    EXPECT_EQ(F.Formula(), "1+1");
    F.SetFormula("2 + 2 * X");
    EXPECT_EQ(F.Formula(), "2 + 2 * X");
}

// Neither a failed compile nor a non-boolean result under frfBool changes the stored Result "3".
TEST(FunctionEvaluator, ErrorsLeaveTheResult) {
    TQmatFunctionEvaluator F(nullptr);
    F.SetFormula("3");
    EXPECT_EQ(RaisedMessage([&] { F.SetFormula("3+"); }), "Syntax error: function or operand has too few arguments");
    EXPECT_EQ(F.Result(), "3");
    F.SetResultFormat(frfBool);
    EXPECT_EQ(RaisedMessage([&] { F.SetFormula("4"); }), "Expression is not boolean");
    EXPECT_EQ(F.Result(), "3");
}

TEST(FunctionEvaluator, StreamsItsFormulaResultAndFormat) {
    TQmatFunctionEvaluator Source(nullptr);
    Source.SetResultFormat(frfHex);
    Source.SetFormula("255");
    TQmatFunctionEvaluator Dest(nullptr);
    // Dest takes the formula, the result text and the format from Source.
    AssignComponent(&Source, &Dest);
    EXPECT_EQ(Dest.Formula(), "255");
    EXPECT_EQ(Dest.Result(), "$FF");
    EXPECT_EQ(Dest.ResultFormat(), frfHex);
}

TEST(FunctionEvaluator, OwnerFreesTheComponent) {
    auto* Owner = new TComponent(nullptr);
    auto* F = new TQmatFunctionEvaluator(Owner);
    F->SetName("Evaluator1");
    EXPECT_EQ(Owner->ComponentCount(), 1);
    EXPECT_EQ(Owner->Components(0), F);
    EXPECT_EQ(F->Owner(), Owner);
    // Deleting Owner deletes the components it owns, so F is not deleted on its own.
    delete Owner; // frees F too (the sanitizer build would see a leak or a double free)
}

// Objects gives a double* kept apart from the name storage. Inserting and deleting lines leaves
// b's value at the same address, and a name added without a value reads 0.
TEST(ValueLists, ValueAddressesStayFixed) {
    TRealList L;
    L.Add("a");
    L.AddValue("b", 2.5);
    double* B = L.Objects(1);
    L.Insert(0, "z");
    L.Delete(1);
    ASSERT_EQ(L.Count(), 2);
    EXPECT_EQ(L[0], "z");
    EXPECT_EQ(L[1], "b");
    EXPECT_EQ(L.Objects(1), B);
    EXPECT_EQ(L.GetValue(1), 2.5);
    EXPECT_EQ(L.GetValue(0), 0.0);
    L.PutValue(0, -1);
    EXPECT_EQ(L.GetValue(0), -1);
    EXPECT_EQ(RaisedMessage([&] { L.GetValue(2); }), "List index out of bounds (2)");
    L.Clear();
    EXPECT_EQ(L.Count(), 0);
}

TEST(ValueLists, BoundValuesFeedTheExpressions) {
    TRealList Reals;
    TCplxList Cplxs;
    Reals.AddValue("x", 3);
    Cplxs.Add("z");
    TQmatExpression E;
    // The expression reads the lists' value addresses, so PutValue shows in the next evaluation:
    // with x = 3 and z = i, x*z + 1 gives 1+3i.
    E.DefineVariable(Reals[0], Reals.Objects(0));
    E.DefineVariableCplx(Cplxs[0], Cplxs.Objects(0));
    E.Add("x*z + 1");
    Cplxs.PutValue(0, TCplx{0, 1});
    TCplx R = E.EvaluateCplx();
    EXPECT_EQ(R.Re, 1);
    EXPECT_EQ(R.Im, 3);
    // Inserting "w" moves x to index 1 but not its storage, so PutValue(1, 2) sets x to 2 and the
    // result becomes 1+2i.
    Reals.InsertValue(0, "w", 7);
    Reals.PutValue(1, 2);
    R = E.EvaluateCplx();
    EXPECT_EQ(R.Im, 2);
    EXPECT_EQ(Cplxs.GetValue(0).Im, 1);
}
