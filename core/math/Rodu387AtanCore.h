#pragma once
// The reduction of the scalar arctangent, shared by the functions that end in
// one (ArcTan, ArcSin, ArcCos): for a double-double 0 <= y <= 1 whose low part
// is within an ulp of its high part, c = i/256 the multiple of 2^-8 nearest
// y.Hi and t = (y - c)/(1 + y c), |t| <= 2^-9,
//   atan y = atan c + t + Low,   pi/2 - atan y = (pi/2 - atan c) - (t + Low)
// with t.Hi = Th and Low = t.Lo + the odd series of atan t beyond t. The error
// analysis is in Rodu387Atan.cpp: within 2^-69.8 of atan y, or of the result
// when the table entry is summed as below.
#include <cmath>

#include "native/mathext/detail/DoubleDouble.h"

namespace Kelrune {
inline namespace Rodu387 {
namespace Detail {

struct TArcTanEntry {
    double Ah, Al; // atan(i/256)
    double Bh, Bl; // pi/2 - atan(i/256)
};

extern const TArcTanEntry ArcTanTable[257];

struct TArcTanReduced {
    const TArcTanEntry* Entry;
    double Th, Low;
};

inline TArcTanReduced ReduceArcTan(Native::Detail::TDd Y) {
    using Native::Detail::FastTwoSum;
    using Native::Detail::TDd;
    using Native::Detail::TwoProd;
    const double i = Native::Detail::NearestInteger(Y.Hi, 256.0);
    const double c = i * 0x1p-8;
    const TDd p = TwoProd(Y.Hi, c);
    const TDd d = FastTwoSum(1.0, p.Hi);
    const double dl = d.Lo + std::fma(Y.Lo, c, p.Lo);
    const double n = Y.Hi - c;
    const double th = n / d.Hi;
    const double remainder = std::fma(-th, d.Hi, n);
    const double tl = (remainder + std::fma(-th, dl, Y.Lo)) / d.Hi;
    const double t2 = th * th;
    const double poly = th * t2 * std::fma(t2, std::fma(t2, -1.0 / 7, 1.0 / 5), -1.0 / 3);
    return {&ArcTanTable[static_cast<int>(i)], th, tl + poly};
}

// atan y (Inverted false) or pi/2 - atan y (true) as Hi + the returned low
// part; Hi + Lo is exact by a fast error-free sum, the rest is summed in Lo.
inline double ArcTanSum(const TArcTanReduced& R, bool Inverted, double& Hi) {
    using Native::Detail::FastTwoSum;
    using Native::Detail::TDd;
    if (Inverted) {
        const TDd h = FastTwoSum(R.Entry->Bh, -R.Th);
        Hi = h.Hi;
        return (R.Entry->Bl + h.Lo) - R.Low;
    }
    const TDd h = FastTwoSum(R.Entry->Ah, R.Th);
    Hi = h.Hi;
    return (R.Entry->Al + h.Lo) + R.Low;
}

} // namespace Detail
} // namespace Rodu387
} // namespace Kelrune
