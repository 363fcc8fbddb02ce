#pragma once
// Helpers of the parser tests: compile-and-evaluate in one call, and the
// kind of the selected expression's result.
#include <string>

#include "kelrune/tools/parser/QmatParseExpr.h"

namespace KelruneTest {

inline double Eval(Kelrune::TQmatExpression1& E, const std::string& Text) {
    E.Add(Text);
    return E.Evaluate();
}

inline Kelrune::TCplx EvalCplx(Kelrune::TQmatExpression1& E, const std::string& Text) {
    E.Add(Text);
    return E.EvaluateCplx();
}

// True when the selected expression gives a complex result.
inline bool ResultIsComplex(Kelrune::TQmatExpression1& E) {
    return Kelrune::EvaluateList(E.Objects(E.ExpressionIndex()))->IsComplex;
}

} // namespace KelruneTest
