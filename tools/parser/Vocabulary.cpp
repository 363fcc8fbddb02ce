// The built-in vocabulary of the expression list and its C-style variant.
#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/framework/FPU.h"
#include "kelrune/tools/parser/ExpressionList.h"
#include "kelrune/tools/parser/detail/Callbacks.h"

namespace Kelrune {
inline namespace QmatParseExpr {

namespace {

using namespace Kelrune::Detail;

struct TConstantEntry {
    const char* Name;
    double Value;
};

// IsBoolean makes MakeOperator build a TBooleanFunction, and Precedence is passed on unchanged.
struct TOperatorEntry {
    const char* Name;
    TDoubleFunc Oper;
    int32_t NArgs;
    int32_t Precedence;
    bool IsBoolean;
};

struct TFunctionEntry {
    const char* Name;
    TDoubleFunc Oper;
    int32_t NArgs;
};

// Precedence values rise from the one-argument signs at 10, through powers at 20, products at 30,
// sums at 40, comparisons at 50 and "not" at 60, to the logic words at 70 and assignment at 200.
// "in" shares OpEqual with "=" but sits at 10.
constexpr TOperatorEntry Operators[] = {
    {"!", OpFactorial, 1, 10, false}, {"%", OpPercent, 1, 10, false},      {"-@", OpNeg, 1, 10, false},
    {"+@", OpCopy, 1, 10, false},     {"^", OpPower, 2, 20, false},        {"^@", OpIntPower, 2, 20, false},
    {"*", OpMul, 2, 30, false},       {"/", OpDiv, 2, 30, false},          {"div", OpIntDiv, 2, 30, false},
    {"mod", OpIntMod, 2, 30, false},  {"+", OpAdd, 2, 40, false},          {"-", OpSub, 2, 40, false},
    {">", OpGreater, 2, 50, true},    {">=", OpGreaterEqual, 2, 50, true}, {"<=", OpLessEqual, 2, 50, true},
    {"<", OpLess, 2, 50, true},       {"<>", OpNotEqual, 2, 50, true},     {"=", OpEqual, 2, 50, true},
    {"in", OpEqual, 2, 10, true},     {"not", OpNot, 1, 60, true},         {"or", OpOr, 2, 70, true},
    {"and", OpAnd, 2, 70, true},      {"xor", OpXor, 2, 70, true},         {":=", OpAssign, 2, 200, false},
};

// After "randg" (registered before these as a varying function).
constexpr TFunctionEntry Functions[] = {
    {"exp", FnExp, 1},
    {"if", FnIf, 3},
    {"sqr", FnSqr, 1},
    {"sqrt", FnSqrt, 1},
    {"abs", FnAbs, 1},
    {"round", FnRound, 1},
    {"trunc", FnTrunc, 1},
    {"ln", FnLn, 1},
    {"log10", FnLog10, 1},
    {"logN", FnLogN, 2},
    {"power", OpPower, 2},
    {"pow", OpPower, 2},
    {"intpower", OpIntPower, 2},
    {"max", FnMax, 2},
    {"min", FnMin, 2},
    {"sin", FnSin, 1},
    {"cos", FnCos, 1},
    {"tan", FnTan, 1},
    {"arcsin", FnArcSin, 1},
    {"arccos", FnArcCos, 1},
    {"arctan2", FnArcTan2, 2},
    {"sinh", FnSinh, 1},
    {"cosh", FnCosh, 1},
    {"tanh", FnTanh, 1},
    {"arcsinh", FnArcSinh, 1},
    {"arccosh", FnArcCosh, 1},
    {"arctanh", FnArcTanh, 1},
    {"degtorad", FnDegToRad, 1},
    {"radtodeg", FnRadToDeg, 1},
    {"isnan", FnIsNan, 1},
    {"isinf", FnIsInf, 1},
    {"isinfnan", FnIsNanInf, 1},
    {"isnaninf", FnIsNanInf, 1},
    {"real", FnReal, 1},
    {"imag", FnImag, 1},
    {"cplx", FnCplx, 2},
    {"conj", FnConj, 1},
    {"flip", FnFlip, 1},
    {"norm", FnNorm, 1},
    {"epx2", FnExp2, 1},
    {"exp10", FnExp10, 1},
    {"pythag", FnPythag, 2},
    {"arg", FnArg, 1},
    {"sgn", FnSgn, 1},
    {"expj", FnExpj, 1},
    {"log2", FnLog2, 1},
    {"sec", FnSec, 1},
    {"sech", FnSech, 1},
    {"arcsec", FnArcSec, 1},
    {"arcsech", FnArcSech, 1},
    {"csc", FnCsc, 1},
    {"csch", FnCsch, 1},
    {"arcsc", FnArcCsc, 1},
    {"arccsch", FnArcCsch, 1},
    {"cot", FnCot, 1},
    {"coth", FnCoth, 1},
    {"arccot", FnArcCot, 1},
    {"arccoth", FnArcCoth, 1},
    {"gcd", FnGcd, 2},
    {"lcm", FnLcm, 2},
    {"cartopolar", FnCartToPolar, 1},
    {"polartocart", FnPolarToCart, 1},
    {"ceil", FnCeil, 1},
    {"floor", FnFloor, 1},
    {"rem", FnRem, 2},
    {"gamma", FnGamma, 1},
    {"lngamma", FnLnGamma, 1},
};

// Operators get the entry's precedence and the extra true argument, both of which the plain
// functions in FillExpressList leave out.
TExprWord* MakeOperator(const TOperatorEntry& E) {
    if (E.IsBoolean)
        return new TBooleanFunction(E.Name, E.Oper, E.NArgs, true, E.Precedence);
    return new TFunction(E.Name, E.Oper, E.NArgs, true, E.Precedence);
}

// Restores the control word found on entry, with clear exception flags.
class TControlWordScope {
public:
    // The current word is read before Kelrune8087CW is set, so the destructor can put back exactly
    // what the caller had.
    TControlWordScope() : FSaved(Get8087CW()) { Set8087CW(Kelrune8087CW); }
    // The scope is not copyable, so the saved word is restored only once.
    TControlWordScope(const TControlWordScope&) = delete;
    TControlWordScope& operator=(const TControlWordScope&) = delete;
    // Flags raised while the parser's word was in force are cleared before the saved word returns,
    // so none of them carry over to the caller.
    ~TControlWordScope() {
        ClearFPU();
        Set8087CW(FSaved);
    }

private:
    uint16_t FSaved;
};

} // namespace

// Registration order is: brackets, the comma, the constants, "random", the operators, "randg",
// then the function table. All of it runs inside the control-word scope.
void TQmatExpression1::FillExpressList() {
    TControlWordScope ControlWord;
    AddWord(new TLeftBracket("("));
    AddWord(new TRightBracket(")"));
    // The comma word's text is the single separator character, whatever FSeparator holds.
    AddWord(new TComma(std::string(1, FSeparator)));

    // This is a local table rather than a constexpr one because NaNValue() is a call, and that
    // call runs under the scope's control word.
    const TConstantEntry Constants[] = {
        {"pi", PI},
        {"ln2", LN2},
        {"ln10", LN10},
        {"lnpi", LNPI},
        {"invln2", INVLN2},
        {"invln10", INVLN10},
        {"twopi", TWOPI},
        {"invtwopi", INVTWOPI},
        {"pidiv2", PIDIV2},
        {"sqrtpi", SQRTPI},
        {"sqrt2pi", SQRT2PI},
        {"invsqrt2pi", INVSQRT2PI},
        {"lnsqrt2pi", LNSQRT2PI},
        {"ln2pidiv2", LN2PIDIV2},
        {"sqrt2", SQRT2},
        {"sqrt2div2", SQRT2DIV2},
        {"gold", GOLD},
        {"cgold", CGOLD},
        {"pi180", PI180},
        {"invpi180", INVPI180},
        {"nan", NaNValue()},
        {"inf", INF},
    };
    for (const TConstantEntry& E : Constants)
        AddWord(new TDoubleConstant(E.Name, E.Value));
    AddWord(new TDoubleConstant("cnan", CNAN));
    AddWord(new TDoubleConstant("cinf", CINF));
    AddWord(new TDoubleConstant("i", C_I));

    AddWord(new TVaryingFunction("random", FnRandom, 0));
    for (const TOperatorEntry& E : Operators)
        AddWord(MakeOperator(E));
    AddWord(new TVaryingFunction("randg", FnRandG, 2));
    for (const TFunctionEntry& E : Functions)
        AddWord(new TFunction(E.Name, E.Oper, E.NArgs));
}

// The base list is built first, then words are renamed with ReplaceSymbol. A name must be released
// before another word takes it over. "!" becomes "fact" so that "not" can later become "!", and
// "%" becomes "perc" so that "mod" can become "%".
void TCStyleParser::FillExpressList() {
    TQmatExpression::FillExpressList();
    // "==" replaces "=" before "=" becomes the assignment.
    ReplaceSymbol("!", new TFunction("fact", OpFactorial, 1));
    // "div" keeps its name but is rebuilt like an entry of the function table, without the
    // operator arguments.
    ReplaceSymbol("div", new TFunction("div", OpIntDiv, 2));
    ReplaceSymbol("%", new TFunction("perc", OpPercent, 1));
    // "%" is free here only because the line above moved the percent word to "perc". It keeps the
    // product precedence of 30.
    ReplaceSymbol("mod", new TFunction("%", OpIntMod, 2, true, 30));
    ReplaceSymbol("or", new TBooleanFunction("||", OpOr, 2, true, 70));
    ReplaceSymbol("and", new TBooleanFunction("&&", OpAnd, 2, true, 70));
    ReplaceSymbol("=", new TBooleanFunction("==", OpEqual, 2, true, 50));
    // The line above released "=" by renaming it to "==", so assignment can now take "=".
    ReplaceSymbol(":=", new TFunction("=", OpAssign, 2, true, 200));
    ReplaceSymbol("<>", new TBooleanFunction("!=", OpNotEqual, 2, true, 50));
    // This comes last because "!" held the factorial until it became "fact".
    ReplaceSymbol("not", new TBooleanFunction("!", OpNot, 1, true, 60));
}

} // namespace QmatParseExpr
} // namespace Kelrune
