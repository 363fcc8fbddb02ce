#pragma once
// A second, hidden form of a compiled expression that evaluation runs instead
// of the node list: common shapes of several nodes become one step (a power
// with a small whole exponent, times a factor, added to a sum; a comparison
// choosing between the branches of "if"; a built-in function of one real
// argument called directly). The node list stays what the
// application sees and what the steps fall back on: a step whose operands are
// not what it was made for (a complex value, another exponent) runs its own
// nodes' callbacks instead, so the result is always the node list's, bit for
// bit.
#include <memory>
#include <vector>

#include "kelrune/tools/parser/QmatParseClass.h"

namespace Kelrune::Detail {

struct TStep;
// Runs one step and returns the next one, nil after the last.
using TStepFunc = const TStep* (*)(const TStep& S);

struct TStep {
    TStepFunc Run;
    const TStep* Next;
    // The false branch of a comparison; the step after the branches of "if"
    // for a comparison's fallback and for the end of its true branch.
    const TStep* Jump;
    const TStep* AfterIf;
    // The nodes the step stands for, First to Last along Next; the step
    // writes Last's result.
    PExpressionRec First;
    PExpressionRec Last;
    // The operands: the sum or difference the term joins, the factor, the
    // base and the exponent; for a comparison A and B.
    const TExprOperand* A;
    const TExprOperand* C;
    const TExprOperand* V;
    const TExprOperand* E;
    // The real function a function step applies to V.
    double (*Fn)(double);
};

class TStepProgram {
public:
    // Nil when every step would be a single node anyway: the node list is
    // then run directly.
    static std::unique_ptr<TStepProgram> Build(PExpressionRec Head);

    // Evaluates the expression; the result is the last node's.
    TExprOperand* Run() const {
        for (const TStep* S = FSteps.data(); S;)
            S = S->Run(*S);
        return FResult;
    }

private:
    std::vector<TStep> FSteps;
    TExprOperand* FResult = nullptr;
};

} // namespace Kelrune::Detail
