#pragma once
// The evaluation callbacks of the built-in vocabulary. Each computes one node
// from its arguments' operand records (see QmatParseClass.h for the protocol).
#include "kelrune/tools/parser/QmatParseClass.h"

namespace Kelrune::Detail {

// Arithmetic and powers.
void OpAdd(PExpressionRec N);
void OpSub(PExpressionRec N);
void OpMul(PExpressionRec N);
void OpDiv(PExpressionRec N);
void OpNeg(PExpressionRec N);
void OpCopy(PExpressionRec N);
void OpPower(PExpressionRec N);
void OpIntPower(PExpressionRec N);
void OpIntDiv(PExpressionRec N);
void OpIntMod(PExpressionRec N);
void OpFactorial(PExpressionRec N);
void OpPercent(PExpressionRec N);

// Comparisons and logic.
void OpGreater(PExpressionRec N);
void OpGreaterEqual(PExpressionRec N);
void OpLess(PExpressionRec N);
void OpLessEqual(PExpressionRec N);
void OpEqual(PExpressionRec N);
void OpNotEqual(PExpressionRec N);
void OpAnd(PExpressionRec N);
void OpOr(PExpressionRec N);
void OpXor(PExpressionRec N);
void OpNot(PExpressionRec N);
void OpAssign(PExpressionRec N);
void FnIf(PExpressionRec N);

// Random numbers.
void FnRandom(PExpressionRec N);
void FnRandG(PExpressionRec N);

// Functions of one argument that keep its kind.
void FnExp(PExpressionRec N);
void FnLn(PExpressionRec N);
void FnLog10(PExpressionRec N);
void FnLog2(PExpressionRec N);
void FnExp2(PExpressionRec N);
void FnExp10(PExpressionRec N);
void FnSqr(PExpressionRec N);
void FnSqrt(PExpressionRec N);
void FnGamma(PExpressionRec N);
void FnLnGamma(PExpressionRec N);
void FnSin(PExpressionRec N);
void FnCos(PExpressionRec N);
void FnTan(PExpressionRec N);
void FnSec(PExpressionRec N);
void FnCsc(PExpressionRec N);
void FnCot(PExpressionRec N);
void FnArcSin(PExpressionRec N);
void FnArcCos(PExpressionRec N);
void FnArcSec(PExpressionRec N);
void FnArcCsc(PExpressionRec N);
void FnArcCot(PExpressionRec N);
void FnSinh(PExpressionRec N);
void FnCosh(PExpressionRec N);
void FnTanh(PExpressionRec N);
void FnSech(PExpressionRec N);
void FnCsch(PExpressionRec N);
void FnCoth(PExpressionRec N);
void FnArcSinh(PExpressionRec N);
void FnArcCosh(PExpressionRec N);
void FnArcTanh(PExpressionRec N);
void FnArcSech(PExpressionRec N);
void FnArcCsch(PExpressionRec N);
void FnArcCoth(PExpressionRec N);
void FnRound(PExpressionRec N);
void FnTrunc(PExpressionRec N);
void FnCeil(PExpressionRec N);
void FnFloor(PExpressionRec N);
void FnConj(PExpressionRec N);

// The real function that a callback of one argument keeping its kind applies
// to a real argument (nil for every other callback): a step may call it
// directly, with the same result.
using TRealFunc = double (*)(double);
TRealFunc RealFormOf(TDoubleFunc Oper);

// Functions with a real result.
void FnAbs(PExpressionRec N);
void FnNorm(PExpressionRec N);
void FnArg(PExpressionRec N);
void FnSgn(PExpressionRec N);
void FnReal(PExpressionRec N);
void FnImag(PExpressionRec N);
void FnIsNan(PExpressionRec N);
void FnIsInf(PExpressionRec N);
void FnIsNanInf(PExpressionRec N);
void FnDegToRad(PExpressionRec N);
void FnRadToDeg(PExpressionRec N);
void FnArcTan2(PExpressionRec N);
void FnGcd(PExpressionRec N);
void FnLcm(PExpressionRec N);

// Functions with a complex result.
void FnFlip(PExpressionRec N);
void FnCplx(PExpressionRec N);
void FnExpj(PExpressionRec N);
void FnCartToPolar(PExpressionRec N);
void FnPolarToCart(PExpressionRec N);

// Functions of two arguments, complex when either is.
void FnPythag(PExpressionRec N);
void FnLogN(PExpressionRec N);
void FnMax(PExpressionRec N);
void FnMin(PExpressionRec N);
void FnRem(PExpressionRec N);

// Round(X) as a 64-bit integer (nearest, ties to even). NaN, infinities and
// values outside the 64-bit range raise EParserException "<Name>: argument
// out of integer range".
int64_t RoundToInt64(double X, const char* Name);

} // namespace Kelrune::Detail
