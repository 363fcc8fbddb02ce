#pragma once
// The fast form of the scalar arcsine (Rodu387Asin.cpp, where its error
// bounds are proved), shared with the functions that end in an arcsine of a
// computed argument (ArcSec, ArcCsc).
#include <bit>
#include <cmath>
#include <cstdint>

#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune {
inline namespace Rodu387 {
namespace Detail {

using Native::Detail::FastTwoSum;
using Native::Detail::TDd;
using Native::Detail::TwoProd;

// p_i(u) = G0h + G0l + (G1h + G1l) u + u^2 (G[0] + G[1] u + ... + G[5] u^5).
struct TArcSinEntry {
    double G0h, G0l, G1h, G1l;
    double G[6];
};

extern const TArcSinEntry ArcSinTable[33];
// c = i/512 for i = 128 .. 384 (the fast form on 1/2 < |x| <= sqrt(3)/2).
extern const TArcSinEntry ArcSinMidTable[257];

// The fast form's intervals: c = x^2 rounded to a multiple of 2^-7 (2^-9
// in the second table) by adding 1.5 2^45 (1.5 2^43), whose last place is
// that step; the bits above the index are fixed.
constexpr double FastShifter = 0x1.8p45;
constexpr double MidShifter = 0x1.8p43;
constexpr double MidEnd = 0x1.bb67ae8584caap-1; // sqrt(3)/2 rounded down

inline const TArcSinEntry& FastEntry(double Shifted) {
    return ArcSinTable[std::bit_cast<uint64_t>(Shifted) & 63];
}

// The fast form: G(c + U) - G0h as the returned t, G0h in Head (see the top
// comment). Horner's scheme in u^2 below the linear term: seven operations
// after u.
inline double FastArcSinOverArgument(const TArcSinEntry& E, double U, double& Head) {
    const double* g = E.G;
    const double u2 = U * U;
    const double p0 = std::fma(U, g[1], g[0]);
    const double p1 = std::fma(U, g[3], g[2]);
    const double p2 = std::fma(U, g[5], g[4]);
    const double q = std::fma(u2, std::fma(u2, p2, p1), p0);
    Head = E.G0h;
    return std::fma(U, E.G1h, std::fma(u2, q, E.G0l));
}

// The fast form's asin of the reduced argument as Hi + Lo + Z T, the term
// Z T (the largest after Hi) left for the caller's last operation.
struct TFastParts {
    double Hi, Lo, Z, T;
};

// asin X from the table of c = i Step (Shifter: 1.5 2^52 Step), odd (X
// keeps its sign): X g0h exact, Z T = X t; u = X^2 - c in one rounding.
template <int First, unsigned Mask>
inline TFastParts FastArcSinDirect(double X, double Shifter, const TArcSinEntry* Table) {
    const double shifted = X * X + Shifter;
    const double u = std::fma(X, X, Shifter - shifted);
    double head;
    const TArcSinEntry& e = Table[(std::bit_cast<uint64_t>(shifted) & Mask) - First];
    const double t = FastArcSinOverArgument(e, u, head);
    const TDd p = TwoProd(X, head);
    return {p.Hi, p.Lo, X, t};
}

// asin X for 2^-27 <= |X| <= 1/2 and for 1/2 < |X| <= sqrt(3)/2.
inline TFastParts FastArcSinSmall(double X) { return FastArcSinDirect<0, 63>(X, FastShifter, ArcSinTable); }
inline TFastParts FastArcSinMid(double X) { return FastArcSinDirect<128, 511>(X, MidShifter, ArcSinMidTable); }

// The parts as OutHi + the returned low part.
inline double FastSum(const TFastParts& P, double& OutHi) {
    OutHi = P.Hi;
    return std::fma(P.Z, P.T, P.Lo);
}

// Base + the parts for |BaseHi| >= |P.Hi|: an exact fast error-free sum of
// the high parts, the term Z T last.
inline double FastSum(double BaseHi, double BaseLo, const TFastParts& P, double& OutHi) {
    const TDd s = FastTwoSum(BaseHi, P.Hi);
    OutHi = s.Hi;
    return std::fma(P.Z, P.T, P.Lo + (BaseLo + s.Lo));
}

// Whether both ends of Hi + Lo +- Err round to one double (Out).
inline bool Settled(double Hi, double Lo, double Err, double& Out) {
    Out = Hi + (Lo + Err);
    return Out == Hi + (Lo - Err);
}

} // namespace Detail
} // namespace Rodu387
} // namespace Kelrune
