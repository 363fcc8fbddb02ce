#pragma once
// The expression parser's application interface: the expression lists
// (TQmatExpression1, TQmatExpression, TCStyleParser), the function evaluator
// component and the value lists.
#include "tools/parser/ExpressionList.h"
#include "tools/parser/FunctionEvaluator.h"
