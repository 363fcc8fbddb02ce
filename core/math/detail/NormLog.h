#pragma once
// ln(x^2 + y^2) as a double-double, shared by the complex logarithm and the
// functions built on it (logarithms to other bases, powers). Its error bound
// is proved at the top of Rodu387Complex.cpp: for parts within [2^-300,
// 2^300], the smaller zero or at least 2^-400, ln|z| = Out/2 is within
// 2^-66.1 of itself plus 2^-102.5.
#include "kelrune/core/math/Rodu387Pieces.h"
#include "kelrune/core/math/detail/LogKernel.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune {
inline namespace Rodu387 {
namespace Detail {

// LnSum's steps in line (the same operations, so the same sums): the two
// logarithms of a quotient then overlap instead of waiting on two calls.
[[gnu::always_inline]] inline bool InlineLnSum(double X, double& Hi, double& Lo) {
    LogKernel::TReduced x;
    if (!LogKernel::Reduce(X, x))
        return false;
    const LogKernel::TSum s = LogKernel::DoubleDoubleSum(x);
    Hi = s.Hi;
    Lo = s.Lo;
    return true;
}

// ln S of S = Big^2 + Small^2 (Big >= Small >= 0) as Hi + Lo; false where
// the logarithm declines.
[[gnu::always_inline]] inline bool LnOfNorm(double Big, double Small, Native::Detail::TDd& Out) {
    using Native::Detail::FastTwoSum;
    using Native::Detail::TDd;
    using Native::Detail::TwoProd;
    using Native::Detail::TwoSum;
    const TDd p = TwoProd(Big, Big), q = TwoProd(Small, Small);
    const TDd s = FastTwoSum(p.Hi, q.Hi);
    double hi, lo;
    if (s.Hi < 0.25) {
        if (!InlineLnSum(s.Hi, hi, lo))
            return false;
        Out = {hi, lo + (s.Lo + (p.Lo + q.Lo)) / s.Hi};
        return true;
    }
    const TDd a = TwoSum(p.Hi, -1.0);
    const TDd b = TwoSum(a.Hi, q.Hi);
    const TDd d = TwoSum(b.Hi, (p.Lo + q.Lo) + (a.Lo + b.Lo));
    const TDd w = TwoSum(1.0, d.Hi);
    if (!InlineLnSum(w.Hi, hi, lo))
        return false;
    Out = {hi, lo + (w.Lo + d.Lo) / w.Hi};
    return true;
}

} // namespace Detail
} // namespace Rodu387
} // namespace Kelrune
