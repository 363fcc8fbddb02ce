/*
 * Tests TQmatExpression as a list of expression texts, each compiled when it is entered and
 * selected by an index that Evaluate uses by default. The tests cover the rolling limit, variables
 * bound by address or generated on first use, user functions, editing through the string-list
 * interface, streaming and copying. Several tests check that a failed compile or load leaves both
 * the text and the selection as they were. Twice and Tick are user functions that write their
 * result into the node they are given, and Ticks is a global counter, so each call of Tick yields
 * a new value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "kelrune/framework/Streams.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/parser/ParserTestUtil.h"

using namespace Kelrune;
using KelruneTest::Eval;
using KelruneTest::RaisedMessage;

namespace {

std::string Lines(const TStrings& L) { return L.Text(); }

// A user function: twice its argument, real or complex.
void Twice(PExpressionRec N) {
    // Args[0] is the evaluated operand; its IsComplex says whether PCplx or PDouble holds the
    // value, and the node's result takes the same kind.
    const TExprOperand& A = *N->Args[0];
    N->Res.IsComplex = A.IsComplex;
    if (A.IsComplex)
        N->CValue = TCplx{2 * A.PCplx->Re, 2 * A.PCplx->Im};
    else
        N->Value = 2 * *A.PDouble;
}

// A stream in the list's format holding Text.
void WriteListText(TMemoryStream& M, const std::string& Text) {
    // Writes a 32-bit little-endian byte count followed by the raw text, then rewinds so
    // LoadFromStream reads from the start.
    WriteLE<int32_t>(M, static_cast<int32_t>(Text.size()));
    M.WriteBuffer(Text.data(), static_cast<int64_t>(Text.size()));
    M.SetPosition(0);
}

int Ticks = 0;
// Each call returns one more than the last, so two evaluations that differ by one show the
// function really ran each time.
void Tick(PExpressionRec N) {
    N->Value = ++Ticks;
    N->Res.IsComplex = false;
}

} // namespace

// With a limit of 2, adding "3" drops "1" and returns the new index 1, which becomes selected.
// After selecting 0 and adding "4", "2" is dropped and the selection moves to the new last line.
TEST(ExpressionList, RollingLimitKeepsTheLastExpressions) {
    TQmatExpression E;
    E.SetMaxExpressions(2);
    E.Add("1");
    E.Add("2");
    EXPECT_EQ(E.Add("3"), 1);
    EXPECT_EQ(Lines(E), "2\n3\n");
    EXPECT_EQ(E.ExpressionIndex(), 1);
    EXPECT_EQ(E.Evaluate(), 3);
    E.SetExpressionIndex(0);
    E.Add("4");
    EXPECT_EQ(Lines(E), "3\n4\n");
    EXPECT_EQ(E.ExpressionIndex(), 1);
    EXPECT_EQ(E.Evaluate(), 4);
    EXPECT_EQ(E.Evaluate(0), 3);
}

// An empty text adds nothing, returns -1 and clears the selection, so every evaluation form raises
// the same message. The unary + turns each capture-free lambda into a plain function pointer, so
// all four fit in one initializer list.
TEST(ExpressionList, EmptyTextSelectsNothing) {
    TQmatExpression E;
    E.Add("1");
    EXPECT_EQ(E.Add(""), -1);
    EXPECT_EQ(E.ExpressionIndex(), -1);
    EXPECT_FALSE(E.isBoolean());
    EXPECT_EQ(E.ExpressionSize(), 0);
    for (auto Action : {+[](TQmatExpression& L) { L.Evaluate(); }, +[](TQmatExpression& L) { L.EvaluateCplx(); },
                        +[](TQmatExpression& L) { L.EvaluateBool(); }, +[](TQmatExpression& L) { L.EvaluateHex(); }})
        EXPECT_EQ(RaisedMessage([&] { Action(E); }), "No expression found!");
}

// The values are read through the pointers at evaluation time: x^2+1 gives 5 with X = 2 and 10
// with X = 3. With z = 1+i, z*z = 2i, and adding x = 3 gives 3+2i.
TEST(ExpressionList, VariablesBoundByAddressChangeBetweenEvaluations) {
    TQmatExpression E;
    double X = 2;
    TCplx Z{1, 1};
    E.DefineVariable("X", &X);
    E.DefineVariableCplx("z", &Z);
    E.Add("x^2+1");
    EXPECT_EQ(E.Evaluate(), 5);
    X = 3;
    EXPECT_EQ(E.Evaluate(), 10);
    E.Add("z*z+x");
    const TCplx R = E.EvaluateCplx();
    EXPECT_EQ(R.Re, 3);
    EXPECT_EQ(R.Im, 2);
    // A name already in the table is not bound again.
    double Other = 100;
    // "x" matches the word already bound as "X", so Other is ignored and x still reads X = 3.
    E.DefineVariable("x", &Other);
    EXPECT_EQ(Eval(E, "x"), 3);
}

// Compiling "x + 1" before x is bound makes x a generated variable whose value gives NaN; the
// later DefineVariable does not rebind it.
TEST(ExpressionList, VariablesMadeBeforeBindingStayGenerated) {
    TQmatExpression E;
    E.Add("x + 1");
    double X = 5;
    E.DefineVariable("x", &X);
    EXPECT_TRUE(std::isnan(E.Evaluate()));
    TList Vars;
    E.GetGeneratedVars(Vars);
    ASSERT_EQ(Vars.Count(), 1);
    // The application may write a generated variable's value.
    *static_cast<TExprWord*>(Vars[0])->AsPointer()->PDouble = 1;
    EXPECT_EQ(E.Evaluate(), 2);

    // Cleaning up removes the word and the expressions that use it.
    E.Add("2");
    // After cleanup only "2" remains and x is free again, so the new binding takes effect (5 + 1 =
    // 6) and no generated variables are left.
    E.CleanUpVariables();
    EXPECT_EQ(Lines(E), "2\n");
    E.DefineVariable("x", &X);
    EXPECT_EQ(Eval(E, "x + 1"), 6);
    E.GetGeneratedVars(Vars);
    EXPECT_EQ(Vars.Count(), 0);
}

TEST(ExpressionList, UnDefineRemovesTheWordAndItsExpressions) {
    TQmatExpression E;
    double X = 1;
    E.DefineVariable("x", &X);
    E.Add("x+1");
    E.Add("sin(0)");
    E.Add("2");
    E.Add("x");
    // UnDefine("X") returns false even though "x" is defined. Removing x also removes "x+1" and
    // "x", and removing sin drops "sin(0)", after which sin no longer compiles.
    EXPECT_FALSE(E.UnDefine("X"));
    EXPECT_FALSE(E.UnDefine("nothing"));
    EXPECT_TRUE(E.UnDefine("x"));
    EXPECT_EQ(Lines(E), "sin(0)\n2\n");
    EXPECT_TRUE(E.UnDefine("sin"));
    EXPECT_EQ(Lines(E), "2\n");
    EXPECT_EQ(E.Evaluate(0), 2);
    EXPECT_EQ(RaisedMessage([&] { E.Add("sin(1)"); }), "sin is an unknown function");
    // x is now unknown: a new generated variable.
    EXPECT_TRUE(std::isnan(Eval(E, "x")));
}

// isBoolean reflects the selected expression. With Optimize on, "1 < 2" folds to size 0; the list
// is now "x > 1", "x + 1", "1 < 2", so index 2 gives true and index 0 gives false with X = 0.
TEST(ExpressionList, BooleanEvaluation) {
    TQmatExpression E;
    double X = 2;
    E.DefineVariable("x", &X);
    E.Add("x > 1");
    EXPECT_TRUE(E.isBoolean());
    EXPECT_TRUE(E.EvaluateBool());
    X = 0;
    EXPECT_FALSE(E.EvaluateBool());
    E.Add("x + 1");
    EXPECT_FALSE(E.isBoolean());
    EXPECT_EQ(RaisedMessage([&] { E.EvaluateBool(); }), "Expression is not boolean");
    EXPECT_THROW(E.EvaluateBool(), EParserException);
    E.SetOptimize(true);
    E.Add("1 < 2");
    EXPECT_EQ(E.ExpressionSize(), 0);
    EXPECT_TRUE(E.EvaluateBool());
    EXPECT_TRUE(E.EvaluateBool(2));
    EXPECT_FALSE(E.EvaluateBool(0));
}

// The hex form is the hex character followed by upper-case digits. The value is truncated to an
// integer (16.5 gives $10), -1 shows as sixteen F's (64-bit two's complement) and 2^40 is 1
// followed by ten zeros. NaN, infinity and 1e19, which is above the largest signed 64-bit value,
// all raise.
TEST(ExpressionList, HexEvaluation) {
    struct Case {
        const char* Text;
        const char* Hex;
    };
    const Case Cases[] = {{"255", "$FF"},  {"$ff", "$FF"},          {"0", "$0"}, {"-1", "$FFFFFFFFFFFFFFFF"},
                          {"16.5", "$10"}, {"2^40", "$10000000000"}};
    for (const Case& C : Cases) {
        TQmatExpression E;
        E.Add(C.Text);
        EXPECT_EQ(E.EvaluateHex(), C.Hex) << C.Text;
        EXPECT_EQ(E.EvaluateHex(0), C.Hex) << C.Text;
    }
    TQmatExpression E;
    E.SetHexChar('#');
    E.Add("#1f");
    EXPECT_EQ(E.EvaluateHex(), "#1F");
    for (const char* Text : {"nan", "inf", "1e19"}) {
        E.Add(Text);
        EXPECT_EQ(RaisedMessage([&] { E.EvaluateHex(); }), "Hex: argument out of integer range") << Text;
    }
}

TEST(ExpressionList, AssignmentCopiesTheValueIntoTheVariable) {
    TQmatExpression E;
    // "x := 5" creates x with value 5, so "x + 1" gives 6. Evaluating "x := 2*i" stores 2i in x,
    // after which "x + 1" at index 0 gives 1+2i.
    EXPECT_EQ(Eval(E, "x := 5"), 5);
    EXPECT_EQ(Eval(E, "x + 1"), 6);
    // The assigning expression goes; the variable keeps its value.
    E.Delete(0);
    EXPECT_EQ(E.Evaluate(0), 6);
    E.Add("x := 2*i");
    EXPECT_TRUE(KelruneTest::ResultIsComplex(E));
    E.Evaluate();
    const TCplx Z = E.EvaluateCplx(0);
    EXPECT_EQ(Z.Re, 1);
    EXPECT_EQ(Z.Im, 2);
    // The rolling limit deletes the assignment before the variable is read.
    TQmatExpression R;
    // With a limit of 1, "y + 1" replaces "y := 2*3", but y keeps its 6, so the result is 7 even
    // after Clear.
    R.SetMaxExpressions(1);
    EXPECT_EQ(Eval(R, "y := 2*3"), 6);
    EXPECT_EQ(Eval(R, "y + 1"), 7);
    R.Clear();
    EXPECT_EQ(Eval(R, "y + 1"), 7);
    // A bound variable takes the value, its storage is not written.
    double V = 1;
    R.DefineVariable("v", &V);
    // Afterwards "v" reads 9 while V still holds 1.
    EXPECT_EQ(Eval(R, "v := 9"), 9);
    EXPECT_EQ(V, 1);
    EXPECT_EQ(Eval(R, "v"), 9);
}

// A null binding would be read at the first evaluation; every form refuses
// it, binds nothing, and the list keeps working.
TEST(ExpressionList, NullBindingsAreRefused) {
    // Each form is paired with its name for SCOPED_TRACE. After the refusal the word count is
    // unchanged, and binding "p" properly still works: 2 + 1 = 3.
    const std::pair<const char*, std::function<void(TQmatExpression&)>> Forms[] = {
        {"DefineVariable", [](TQmatExpression& E) { E.DefineVariable("p", nullptr); }},
        {"DefineVariableCplx", [](TQmatExpression& E) { E.DefineVariableCplx("p", nullptr); }},
        {"DefineStringVariable", [](TQmatExpression& E) { E.DefineStringVariable("p", nullptr); }},
        {"DefineFunction", [](TQmatExpression& E) { E.DefineFunction("p", nullptr, 1); }},
        {"DefineVaryingFunction", [](TQmatExpression& E) { E.DefineVaryingFunction("p", nullptr, 1); }},
    };
    for (const auto& [Form, Define] : Forms) {
        SCOPED_TRACE(Form);
        TQmatExpression E;
        const int32_t Words = E.WordsCount();
        EXPECT_EQ(RaisedMessage([&] { Define(E); }), "Cannot bind \"p\" to a null pointer");
        EXPECT_EQ(E.WordsCount(), Words);
        double P = 2;
        E.DefineVariable("p", &P);
        EXPECT_EQ(Eval(E, "p+1"), 3);
    }
}

// twice(3)+1 gives 7, and twice(i) takes Twice's complex branch, giving Im 2. Nine arguments
// exceed what a function may take.
TEST(ExpressionList, UserFunctions) {
    TQmatExpression E;
    E.DefineFunction("twice", Twice, 1);
    EXPECT_EQ(Eval(E, "twice(3)+1"), 7);
    const TCplx Z = KelruneTest::EvalCplx(E, "twice(i)");
    EXPECT_EQ(Z.Im, 2);
    EXPECT_EQ(RaisedMessage([&] { E.DefineFunction("bad", Twice, 9); }), "Too many arguments");

    E.DefineVaryingFunction("tick", Tick, 0);
    E.SetOptimize(true);
    Ticks = 0;
    // With Optimize on, the varying tick is kept and twice(1) folds, leaving size 2. With Ticks
    // reset, the results are 1 + 2 = 3 and then 2 + 2 = 4.
    E.Add("tick + twice(1)");
    EXPECT_EQ(E.ExpressionSize(), 2);
    EXPECT_EQ(E.Evaluate(), 3);
    EXPECT_EQ(E.Evaluate(), 4);
    // A function that cannot vary is folded at compile time.
    E.Add("twice(twice(2))");
    EXPECT_EQ(E.ExpressionSize(), 0);
    EXPECT_EQ(E.Evaluate(), 8);
}

TEST(ExpressionList, InsertPutStringDeleteAndMove) {
    TQmatExpression E;
    E.Add("1");
    E.Add("2");
    E.PutString(0, "5");
    EXPECT_EQ(Lines(E), "5\n2\n");
    EXPECT_EQ(E.ExpressionIndex(), 0);
    EXPECT_EQ(E.Evaluate(), 5);
    E.Insert(1, "7");
    EXPECT_EQ(Lines(E), "5\n7\n2\n");
    EXPECT_EQ(E.ExpressionIndex(), 1);
    EXPECT_EQ(E.Evaluate(), 7);
    E.Move(0, 2);
    EXPECT_EQ(Lines(E), "7\n2\n5\n");
    EXPECT_EQ(E.Evaluate(2), 5);
    EXPECT_EQ(E.Evaluate(0), 7);
    E.SetStrings(1, "");
    EXPECT_EQ(Lines(E), "7\n5\n");
    EXPECT_EQ(RaisedMessage([&] { E.PutString(0, "2+"); }), "Syntax error: function or operand has too few arguments");
    EXPECT_EQ(Lines(E), "7\n5\n");
    EXPECT_EQ(E.Evaluate(0), 7);
    // Deleting the selected last line moves the selection to 0, and deleting the only line leaves
    // -1. IndexOf ignores case, while GetString returns the text as it was entered.
    E.SetExpressionIndex(1);
    E.Delete(1);
    EXPECT_EQ(E.ExpressionIndex(), 0);
    E.Delete(0);
    EXPECT_EQ(E.ExpressionIndex(), -1);
    EXPECT_EQ(RaisedMessage([&] { E.Delete(0); }), "List index out of bounds (0)");
    EXPECT_EQ(E.IndexOf("x"), -1);
    E.Add("Sin(X)");
    EXPECT_EQ(E.IndexOf("sin(x)"), 0);
    EXPECT_EQ(E.GetString(0), "Sin(X)");
}

TEST(ExpressionList, LineBreaksAndSortingAreRefused) {
    TQmatExpression E;
    EXPECT_EQ(RaisedMessage([&] { E.Add("1\n+2"); }), "An expression may not contain a line break");
    EXPECT_EQ(RaisedMessage([&] { E.Add("1\r"); }), "An expression may not contain a line break");
    EXPECT_EQ(E.Count(), 0);
    // SetSorted itself succeeds; the refusal comes at the next Add, and nothing is added.
    E.SetSorted(true);
    EXPECT_EQ(RaisedMessage([&] { E.Add("1"); }), "Expressions may not be sorted! (D4,D5 bug)");
    EXPECT_EQ(E.Count(), 0);
}

TEST(ExpressionList, StreamFormatAndRoundTrip) {
    TQmatExpression E;
    E.Add("1+1");
    E.Add("x");
    TMemoryStream M;
    E.SaveToStream(M);
    // The 8 is the byte count of "1+1\r\nx\r\n" (3+2+1+2), written little-endian; with the 4-byte
    // count the stream holds 12 bytes.
    ASSERT_EQ(M.Size(), 12);
    const uint8_t Expected[] = {8, 0, 0, 0, '1', '+', '1', '\r', '\n', 'x', '\r', '\n'};
    EXPECT_EQ(std::memcmp(M.Memory(), Expected, sizeof Expected), 0);

    M.SetPosition(0);
    TQmatExpression Copy;
    double X = 4;
    Copy.DefineVariable("x", &X);
    // Loading selects the last line, and x binds to the copy's X = 4.
    Copy.LoadFromStream(M);
    EXPECT_EQ(Lines(Copy), "1+1\nx\n");
    EXPECT_EQ(Copy.ExpressionIndex(), 1);
    EXPECT_EQ(Copy.Evaluate(), 4);
    EXPECT_EQ(Copy.Evaluate(0), 2);
}

TEST(ExpressionList, LoadingIsAllOrNothing) {
    TQmatExpression E;
    E.Add("10");
    E.Add("20");
    TMemoryStream M;
    // The last line "3+" fails, so none of the text is kept and the old lines and selection
    // remain.
    WriteListText(M, "1\r\n\r\n2\n3+\r\n");
    EXPECT_EQ(RaisedMessage([&] { E.LoadFromStream(M); }), "Syntax error: function or operand has too few arguments");
    EXPECT_EQ(Lines(E), "10\n20\n");
    EXPECT_EQ(E.ExpressionIndex(), 1);
    EXPECT_EQ(E.Evaluate(), 20);

    // A short stream raises the stream's read error, the list unchanged.
    TMemoryStream Short;
    // Claims 100 bytes while only 3 follow.
    WriteLE<int32_t>(Short, 100);
    Short.WriteBuffer("1\r\n", 3);
    Short.SetPosition(0);
    EXPECT_THROW(E.LoadFromStream(Short), EReadError);
    EXPECT_EQ(Lines(E), "10\n20\n");
    // A length far beyond the stream is refused before anything is read
    // (or reserved): 9 bytes that claim 2^31 - 1 characters.
    TMemoryStream Huge;
    WriteLE<int32_t>(Huge, 0x7FFFFFFF);
    Huge.WriteBuffer("1+2\r\n", 5);
    Huge.SetPosition(0);
    EXPECT_EQ(RaisedMessage([&] { E.LoadFromStream(Huge); }), "Stream read error");
    // Position 4 shows that only the length prefix was read.
    EXPECT_EQ(Huge.Position(), 4);
    EXPECT_EQ(Lines(E), "10\n20\n");

    // Empty lines add nothing and only the last MaxExpressions lines stay.
    TMemoryStream G;
    WriteListText(G, "1\r\n\r\n2\n3\r4\r\n");
    E.SetMaxExpressions(3);
    E.LoadFromStream(G);
    EXPECT_EQ(Lines(E), "2\n3\n4\n");
    EXPECT_EQ(E.Evaluate(), 4);
}

TEST(ExpressionList, CopiesAreCompiledAgain) {
    auto Source = std::make_unique<TQmatExpression>();
    Source->Add("1+2");
    Source->Add("3*4");
    TQmatExpression E;
    E.Add("99");
    // Assign replaces "99" with freshly compiled copies, and AddStrings appends two more. They
    // still evaluate after Source is destroyed: 1+2 = 3 and 3*4 = 12.
    E.Assign(*Source);
    EXPECT_EQ(Lines(E), "1+2\n3*4\n");
    E.AddStrings(*Source);
    EXPECT_EQ(E.Count(), 4);
    Source.reset(); // the copies own their lists
    EXPECT_EQ(E.Evaluate(0), 3);
    EXPECT_EQ(E.Evaluate(3), 12);
    TStringList Bad;
    Bad.Add("5");
    Bad.Add("(");
    // The failed Assign leaves all four lines in place.
    EXPECT_EQ(RaisedMessage([&] { E.Assign(Bad); }), "Unequal brackets");
    EXPECT_EQ(E.Count(), 4);
    // Through the string-list interface too.
    TStrings& AsStrings = E;
    AsStrings.SetText("7\n8");
    EXPECT_EQ(Lines(E), "7\n8\n");
    EXPECT_EQ(E.Evaluate(), 8);
}

TEST(ExpressionList, SeparatorReplacesTheSeparatorWord) {
    TQmatExpression E;
    EXPECT_EQ(E.Separator(), ',');
    E.SetSeparator(';');
    EXPECT_EQ(E.Separator(), ';');
    // The count stays at 121, so the ';' word takes the place of the ',' word rather than adding a
    // new one.
    EXPECT_EQ(E.WordsCount(), 121);
    EXPECT_EQ(Eval(E, "max(1;2)"), 2);
}

TEST(ExpressionList, ReplaceSymbolBuildsADialect) {
    TQmatExpression E;
    E.Add("2^0.5");
    E.Add("1");
    // The expressions that use a replaced word go with it.
    E.ReplaceSymbol("^", new TFunction("double", Twice, 1));
    EXPECT_EQ(Lines(E), "1\n");
    EXPECT_EQ(E.WordsCount(), 121);
    EXPECT_EQ(Eval(E, "double(3)"), 6);
    E.ReplaceSymbol("sin", nullptr);
    EXPECT_EQ(E.WordsCount(), 120);
    // A new word whose name is taken is freed, the old one stays.
    E.ReplaceSymbol("nothing", new TFunction("cos", Twice, 1));
    // The name "cos" was taken, so cos keeps its built-in meaning: cos(0) is 1, not the 0 that
    // Twice would give.
    EXPECT_EQ(Eval(E, "cos(0)"), 1);
}
