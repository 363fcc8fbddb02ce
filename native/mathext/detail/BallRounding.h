#pragma once
// Rounding a ball-arithmetic (Arb) evaluation to doubles: the value is
// computed at a working precision a little above double and again at twice
// the precision until each part of the ball lies within the rounding interval
// of one double, so that the result is correctly rounded.
#include <acb.h>

#include <complex>
#include <cstdint>

#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune::Native::Detail {

struct TRoundedValue {
    std::complex<double> Value;
    // 0 correctly rounded, 2 a part overflowed (it holds the infinity of its
    // sign), 3 the precision limit was met with at least 26 correct bits (the
    // value is the ball's centre), 4 it was met with fewer (the value is NaN).
    int32_t Ierr = 0;
    // A non-zero value that rounded to (0, 0).
    bool Underflow = false;
};

// Computes Res at the working precision Prec (bits) from Context.
using TBallFunction = void (*)(acb_ptr Res, slong Prec, const void* Context);

// The working precision of the first attempt, in bits.
constexpr slong FirstPrecision = 80;

// Evaluates F at rising precisions from Start and rounds the first ball whose
// every point rounds to the same double per part, the sign of a zero
// included: a part that holds zero rounds only where its ball is exactly
// zero (F must make a part that is exactly zero an exact zero). At the last
// precision RoundBall's rule serves.
TRoundedValue EvaluateRounded(TBallFunction F, const void* Context, slong Start);

template <class F>
TRoundedValue EvaluateRounded(const F& Compute, slong Start = FirstPrecision) {
    return EvaluateRounded(
        [](acb_ptr Res, slong Prec, const void* Context) { (*static_cast<const F*>(Context))(Res, Prec); }, &Compute,
        Start);
}

// Rounds Ball (computed at Prec bits) where each part's points round to one
// double (a part that holds zero lying below half the smallest subnormal: +0,
// its sign left open), or where a part that holds zero is below 2^-69 of the
// value's modulus (taken as 0: the fast paths give parts that are exactly
// zero so, and a part that is not zero comes out wrong); false elsewhere.
bool RoundBall(acb_srcptr Ball, slong Prec, TRoundedValue& Out);

// An Arb variable (acb_t, arb_t) that clears itself.
template <class TStruct, void (*Init)(TStruct*), void (*Clear)(TStruct*)>
class TArbVariable {
public:
    TArbVariable() { Init(FValue); }
    ~TArbVariable() { Clear(FValue); }
    TArbVariable(const TArbVariable&) = delete;
    TArbVariable& operator=(const TArbVariable&) = delete;
    operator TStruct*() noexcept { return FValue; }
    operator const TStruct*() const noexcept { return FValue; }

private:
    TStruct FValue[1];
};

using TBall = TArbVariable<acb_struct, acb_init, acb_clear>;
using TRealBall = TArbVariable<arb_struct, arb_init, arb_clear>;

// The ball X's midpoint as a double-double (within 2^-106 of it): the
// nearest double and the nearest double to the rest, that rest formed at 128
// bits.
TDd BallMidpoint(arb_srcptr X);

} // namespace Kelrune::Native::Detail
