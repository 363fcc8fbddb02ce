#pragma once
// The expression parser's application interface: the expression lists
// (TQmatExpression1, TQmatExpression, TCStyleParser), the function evaluator
// component and the value lists.
#include "kelrune/tools/parser/ExpressionList.h"
#include "kelrune/tools/parser/FunctionEvaluator.h"
