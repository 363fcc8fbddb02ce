// libFuzzer target: every line of the input is compiled and evaluated by an
// expression list with bound variables; compile and evaluation errors are
// expected, anything the sanitizers report is a fault.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "kelrune/framework/Streams.h"
#include "kelrune/tools/parser/QmatParseExpr.h"

using namespace Kelrune;

namespace {

void AddAndEvaluate(TQmatExpression& E, const std::string& Line) {
    try {
        if (E.Add(Line) < 0)
            return;
        E.Evaluate();
        E.EvaluateCplx();
        E.ExpressionSize();
        E.EvaluateHex();
        E.EvaluateBool();
    } catch (const Exception&) {}
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0)
        return 0;
    const uint8_t Mode = Data[0];
    const std::string Text(reinterpret_cast<const char*>(Data + 1), Size - 1);

    double X = 0.5;
    double Y = -2.0;
    TCplx Z{1.0, 2.0};
    std::string S = "a,b";
    std::unique_ptr<TQmatExpression> E(Mode & 1 ? new TCStyleParser : new TQmatExpression);
    E->SetOptimize(Mode & 2);
    E->SetMaxExpressions(Mode & 4 ? 2 : 10);
    E->DefineVariable("x", &X);
    E->DefineVariable("y", &Y);
    E->DefineVariableCplx("z", &Z);
    E->DefineStringVariable("s", &S);

    std::size_t Start = 0;
    while (Start <= Text.size()) {
        std::size_t End = Text.find('\n', Start);
        if (End == std::string::npos)
            End = Text.size();
        AddAndEvaluate(*E, Text.substr(Start, End - Start));
        Start = End + 1;
    }
    // Every kept expression again, with new values, then after words go.
    X = -1e300;
    Z = TCplx{0.0, -0.0};
    for (int32_t i = 0; i < E->Count(); ++i) {
        try {
            E->Evaluate(i);
        } catch (const Exception&) {}
    }
    try {
        TMemoryStream M;
        E->SaveToStream(M);
        M.SetPosition(0);
        TQmatExpression Copy;
        Copy.LoadFromStream(M);
        Copy.Assign(*E);
    } catch (const Exception&) {}
    if (Mode & 8)
        E->UnDefine("x");
    if (Mode & 16)
        E->CleanUpVariables();
    for (int32_t i = 0; i < E->Count(); ++i) {
        try {
            E->Evaluate(i);
        } catch (const Exception&) {}
    }
    return 0;
}
