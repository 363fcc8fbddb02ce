// The expression parser (library QmatTools): formulas given as text at run
// time, compiled once and evaluated many times with the program's own
// variables, real or complex, with a function of the program's own, and the
// C-style vocabulary for conditions.
#include <cmath>
#include <cstdio>

#include "kelrune/tools/parser/QmatParseClass.h"
#include "kelrune/tools/parser/QmatParseExpr.h"

using namespace Kelrune;

namespace {

// A function of our own for the formulas: sinc(x) = sin(x)/x, 1 at 0. A
// callback reads its arguments through Node->Args and writes its result into
// the node, saying whether it is complex.
void Sinc(PExpressionRec Node) {
    const double x = *Node->Args[0]->PDouble;
    Node->Value = x == 0 ? 1.0 : std::sin(x) / x;
    Node->Res.IsComplex = false;
}

} // namespace

int main() {
    // An expression list compiles each formula once (Add) and keeps it;
    // variables are bound by address, so changing X changes what the next
    // evaluation sees without compiling again. Bind variables before adding
    // formulas that use them: an unknown name becomes a variable of the
    // list's own (NaN until set).
    TQmatExpression Parser;
    double X = 0;
    Parser.DefineVariable("x", &X);
    Parser.DefineFunction("sinc", Sinc, 1);

    // A formula typed by a user: find its root in [0, 2] by bisection,
    // evaluating the compiled formula at each step. Add selects the new
    // formula; Evaluate(Index) picks one by index.
    const int32_t F = Parser.Add("x^2 - 2");
    double Low = 0, High = 2;
    for (int Step = 0; Step < 60; ++Step) {
        X = (Low + High) / 2;
        (Parser.Evaluate(F) < 0 ? Low : High) = X;
    }
    std::printf("  root of x^2 - 2 in [0, 2]: %.15f (sqrt(2) = %.15f)\n", Low, std::sqrt(2.0));
    const bool RootRight = std::fabs(Low - std::sqrt(2.0)) < 1e-12;
    std::printf("  root equals sqrt(2) within 1e-12: %s\n", RootRight ? "yes" : "no");

    // The vocabulary knows the usual functions and constants; our sinc too.
    X = PI / 2;
    std::printf("  sinc(x) + cos(x)^2 at x = pi/2: %.15g\n", Parser.Evaluate(Parser.Add("sinc(x) + cos(x)^2")));

    // Complex values: i is the imaginary unit; EvaluateCplx gives the result
    // as TCplx. (1 + 2i)(3 - i) = 5 + 5i.
    Parser.Add("(1 + 2*i) * (3 - i)");
    const TCplx Z = Parser.EvaluateCplx();
    std::printf("  (1 + 2i)(3 - i) = %g + %gi\n", Z.Re, Z.Im);

    // The C-style vocabulary adds ==, !=, &&, ||, ! and % for conditions.
    TCStyleParser Conditions;
    Conditions.DefineVariable("x", &X);
    Conditions.Add("x > 1 && x % 2 == 1");
    for (X = 1; X <= 5; X += 1)
        std::printf("  x = %g: %s\n", X, Conditions.EvaluateBool() ? "odd and above 1" : "no");

    // A formula that does not compile raises with the parser's message.
    try {
        Parser.Add("sin(x");
        std::printf("  no error raised\n");
        return 1;
    } catch (const Exception& E) {
        std::printf("  \"sin(x\" raised: \"%s\"\n", E.Message().c_str());
    }
    return RootRight && Z.Re == 5 && Z.Im == 5 ? 0 : 1;
}
