#pragma once
// The kernel of the scalar exponentials, shared with the hyperbolic functions:
// e^(rh+rl) 2^(k/128) as a double-double with a proved relative error.
//
// e^x = 2^e 2^(j/128) e^r, k = 128 e + j the integer nearest x 128/ln2 and
// r = x - k ln2/128, |r| <= ln2/256 (1 + 2^-36) < 2^-8.52. Exp2 and Exp10
// reach the same form: 2^x through r = (x - k/128) ln2, 10^x through
// r = x ln10 - k ln2/128.
//
// Error bound (relative to the result before the scaling by 2^e, which is
// exact for normal results):
// - r is carried as rh + rl. rh = x - k C1 is exact (C1 = ln2/128 rounded:
//   k C1 and x are multiples of 2^-61, their difference is below 2^-8, so it
//   fits 53 bits; one FMA forms it). rl = -k C2 (for 10^x plus the low part
//   of x ln10) is below 2^-42.5, rounded two or three times:
//   |rh + rl - r| < 2^-94. For 2^x, x - k/128 is exact (a multiple of ulp(x)
//   no larger than x), and its product with ln2 = Ln2Hi + Ln2Lo is exact in
//   its head by an FMA, |rl| < 2^-61.
// - T = 2^(j/128) is the table's Th + Tl to 2^-105, Th < 1.99, |Tl| < 2^-53.
//   With P = 1/2 + rh/6 + ... + rh^4/720, e^rh = 1 + rh + rh^2 P leaving out
//   |r|^7/7! < 2^-72, and tau = Tl + Th rl (|rl| < 2^-41.5, |tau| < 2^-40.5):
//   T e^(rh+rl) = Th (1 + rh) + tau (1 + rh) + (Th + tau) rh^2 P, leaving out
//   Tl rl and rl^2 Th (below 2^-82).
//   hi = Th (1 + rh) rounded by an FMA; Th - hi is exact (within a factor 2),
//   so a second FMA gives the rounding error of hi to 2^-105. tau (one FMA),
//   tau (1 + rh) and its sum with that error are below 2^-40.4 and round by
//   2^-93 each. a = (Th + tau) rh^2 is rounded three times (rh^2, Th rh^2 and
//   the FMA adding tau rh^2): 3u of a (u = 2^-53). P is rounded twice near
//   1/2 (its first step and its last FMA, 2^-54 each; the other steps are
//   scaled by rh^2 < 2^-17.05): 2^-53 absolute. With Th rh^2 P < 2^-17.06
//   these give 2^-68.48 and 2^-69.06; lo = a P + the small terms, below
//   2^-17, is rounded once more by its FMA (2^-71).
// Together 2^-68.48 + 2^-69.06 + 2^-71 + 2^-71 (Taylor, times Th) + 2^-92
// < 2^-67.46 absolute on a result of at least 0.997, so
// |hi + lo - T e^r| < 2^-67.32 (hi + lo). Exp's rounding test takes 2^-66: a
// margin of 2.4x (for the rounding of lo +- bound as well). A result
// is returned only when both ends of hi + lo +- bound round to the same
// double; the chance that they do not is about 2^-12 (measured: 1 in 6000
// uniform arguments), and then ball arithmetic at rising precision (0.6 us)
// settles the rounding. The extended-precision form is no help there: its
// double rounding is wrong on about half of the published worst cases.
#include <cmath>
#include <cstdint>

#include "kelrune/native/mathext/detail/DoubleDouble.h"

namespace Kelrune {
inline namespace Rodu387 {
namespace ExpKernel {

using Native::Detail::TDd;

constexpr double InvStep = 0x1.71547652b82fep+7; // 128/ln2
constexpr double C1 = 0x1.62e42fefa39efp-8; // ln2/128 = C1 + C2 to 2^-114
constexpr double C2 = 0x1.abc9e3b39803fp-63;
// 2^(j/128) = Hi + Lo for j = 0..127 (mpmath at 300 bits).
// Hidden: the library reaches it without a table of addresses.
[[gnu::visibility("hidden")]] inline constexpr TDd PowersOfTwo[128] = {
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.0163da9fb3335p+0, 0x1.b61299ab8cdb7p-54},
    {0x1.02c9a3e778061p+0, -0x1.19083535b085dp-56},
    {0x1.04315e86e7f85p+0, -0x1.0a31c1977c96ep-54},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},
    {0x1.0706b29ddf6dep+0, -0x1.c91dfe2b13c27p-55},
    {0x1.0874518759bc8p+0, 0x1.186be4bb284ffp-57},
    {0x1.09e3ecac6f383p+0, 0x1.1487818316136p-54},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},
    {0x1.0cc922b7247f7p+0, 0x1.01edc16e24f71p-54},
    {0x1.0e3ec32d3d1a2p+0, 0x1.03a1727c57b53p-59},
    {0x1.0fb66affed31bp+0, -0x1.b9bedc44ebd7bp-57},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},
    {0x1.12abdc06c31ccp+0, -0x1.1b514b36ca5c7p-58},
    {0x1.1429aaea92de0p+0, -0x1.32fbf9af1369ep-54},
    {0x1.15a98c8a58e51p+0, 0x1.2406ab9eeab0ap-55},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},
    {0x1.18af9388c8deap+0, -0x1.11023d1970f6cp-54},
    {0x1.1a35beb6fcb75p+0, 0x1.e5b4c7b4968e4p-55},
    {0x1.1bbe084045cd4p+0, -0x1.95386352ef607p-54},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},
    {0x1.1ed5022fcd91dp+0, -0x1.1df98027bb78cp-54},
    {0x1.2063b88628cd6p+0, 0x1.dc775814a8495p-55},
    {0x1.21f49917ddc96p+0, 0x1.2a97e9494a5eep-55},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},
    {0x1.251ce4fb2a63fp+0, 0x1.ac155bef4f4a4p-55},
    {0x1.26b4565e27cddp+0, 0x1.2bd339940e9d9p-55},
    {0x1.284dfe1f56381p+0, -0x1.a4c3a8c3f0d7ep-54},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},
    {0x1.2b87fd0dad990p+0, -0x1.10adcd6381aa4p-59},
    {0x1.2d285a6e4030bp+0, 0x1.0024754db41d5p-54},
    {0x1.2ecafa93e2f56p+0, 0x1.1ca0f45d52383p-56},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},
    {0x1.32170fc4cd831p+0, 0x1.a9ce78e18047cp-55},
    {0x1.33c08b26416ffp+0, 0x1.32721843659a6p-54},
    {0x1.356c55f929ff1p+0, -0x1.b5cee5c4e4628p-55},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},
    {0x1.38cae6d05d866p+0, -0x1.e958d3c9904bdp-54},
    {0x1.3a7db34e59ff7p+0, -0x1.5e436d661f5e3p-56},
    {0x1.3c32dc313a8e5p+0, -0x1.efff8375d29c3p-54},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},
    {0x1.3fa4504ac801cp+0, -0x1.7d023f956f9f3p-54},
    {0x1.4160a21f72e2ap+0, -0x1.ef3691c309278p-58},
    {0x1.431f5d950a897p+0, -0x1.1c7dde35f7999p-55},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59},
    {0x1.46a41ed1d0057p+0, 0x1.c944bd1648a76p-54},
    {0x1.486a2b5c13cd0p+0, 0x1.3c1a3b69062f0p-56},
    {0x1.4a32af0d7d3dep+0, 0x1.9cb62f3d1be56p-54},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},
    {0x1.4dcb299fddd0dp+0, 0x1.8ecdbbc6a7833p-54},
    {0x1.4f9b2769d2ca7p+0, -0x1.4b309d25957e3p-54},
    {0x1.516daa2cf6642p+0, -0x1.f768569bd93efp-55},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},
    {0x1.551a4ca5d920fp+0, -0x1.d689cefede59bp-55},
    {0x1.56f4736b527dap+0, 0x1.9bb2c011d93adp-54},
    {0x1.58d12d497c7fdp+0, 0x1.295e15b9a1de8p-55},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},
    {0x1.5c9268a5946b7p+0, 0x1.c4b1b816986a2p-60},
    {0x1.5e76f15ad2148p+0, 0x1.ba6f93080e65ep-54},
    {0x1.605e1b976dc09p+0, -0x1.3e2429b56de47p-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},
    {0x1.6434634ccc320p+0, -0x1.c483c759d8933p-55},
    {0x1.6623882552225p+0, -0x1.bb60987591c34p-54},
    {0x1.68155d44ca973p+0, 0x1.038ae44f73e65p-57},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
    {0x1.6c012750bdabfp+0, -0x1.2895667ff0b0dp-56},
    {0x1.6dfb23c651a2fp+0, -0x1.bbe3a683c88abp-57},
    {0x1.6ff7df9519484p+0, -0x1.83c0f25860ef6p-55},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},
    {0x1.73f9a48a58174p+0, -0x1.0a8d96c65d53cp-54},
    {0x1.75feb564267c9p+0, -0x1.0245957316dd3p-54},
    {0x1.780694fde5d3fp+0, 0x1.866b80a02162dp-54},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},
    {0x1.7c1ed0130c132p+0, 0x1.f124cd1164dd6p-54},
    {0x1.7e2f336cf4e62p+0, 0x1.05d02ba15797ep-56},
    {0x1.80427543e1a12p+0, -0x1.27c86626d972bp-54},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},
    {0x1.8471a4623c7adp+0, -0x1.8d684a341cdfbp-55},
    {0x1.868d99b4492edp+0, -0x1.fc6f89bd4f6bap-54},
    {0x1.88ac7d98a6699p+0, 0x1.994c2f37cb53ap-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},
    {0x1.8cf3216b5448cp+0, -0x1.0d55e32e9e3aap-56},
    {0x1.8f1ae99157736p+0, 0x1.5cc13a2e3976cp-55},
    {0x1.9145b0b91ffc6p+0, -0x1.dd6792e582524p-54},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},
    {0x1.95a44cbc8520fp+0, -0x1.64b7c96a5f039p-56},
    {0x1.97d829fde4e50p+0, -0x1.d185b7c1b85d1p-54},
    {0x1.9a0f170ca07bap+0, -0x1.173bd91cee632p-54},
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56},
    {0x1.9e86319e32323p+0, 0x1.824ca78e64c6ep-56},
    {0x1.a0c667b5de565p+0, -0x1.359495d1cd533p-54},
    {0x1.a309bec4a2d33p+0, 0x1.6305c7ddc36abp-54},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},
    {0x1.a799e1330b358p+0, 0x1.bcb7ecac563c7p-54},
    {0x1.a9e6b5579fdbfp+0, 0x1.0fac90ef7fd31p-54},
    {0x1.ac36bbfd3f37ap+0, -0x1.f9234cae76cd0p-55},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},
    {0x1.b0e07298db666p+0, -0x1.bdef54c80e425p-54},
    {0x1.b33a2b84f15fbp+0, -0x1.2805e3084d708p-57},
    {0x1.b59728de5593ap+0, -0x1.c71dfbbba6de3p-54},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},
    {0x1.ba5b030a1064ap+0, -0x1.efcd30e54292ep-54},
    {0x1.bcc1e904bc1d2p+0, 0x1.23dd07a2d9e84p-55},
    {0x1.bf2c25bd71e09p+0, -0x1.efdca3f6b9c73p-54},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},
    {0x1.c40ab5fffd07ap+0, 0x1.b4537e083c60ap-54},
    {0x1.c67f12e57d14bp+0, 0x1.2884dff483cadp-54},
    {0x1.c8f6d9406e7b5p+0, 0x1.1acbc48805c44p-56},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},
    {0x1.cdf0b555dc3fap+0, -0x1.dd83b53829d72p-55},
    {0x1.d072d4a07897cp+0, -0x1.cbc3743797a9cp-54},
    {0x1.d2f87080d89f2p+0, -0x1.d487b719d8578p-54},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},
    {0x1.d80e316c98398p+0, -0x1.11ec18beddfe8p-54},
    {0x1.da9e603db3285p+0, 0x1.c2300696db532p-54},
    {0x1.dd321f301b460p+0, 0x1.2da5778f018c3p-54},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},
    {0x1.e264614f5a129p+0, -0x1.7b627817a1496p-54},
    {0x1.e502ee78b3ff6p+0, 0x1.39e8980a9cc8fp-55},
    {0x1.e7a51fbc74c83p+0, 0x1.2d522ca0c8de2p-54},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},
    {0x1.ecf482d8e67f1p+0, -0x1.c93f3b411ad8cp-54},
    {0x1.efa1bee615a27p+0, 0x1.dc7f486a4b6b0p-54},
    {0x1.f252b376bba97p+0, 0x1.3a1a5bf0d8e43p-54},
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54},
    {0x1.f7bfdad9cbe14p+0, -0x1.dbb12d006350ap-54},
    {0x1.fa7c1819e90d8p+0, 0x1.74853f3a5931ep-55},
    {0x1.fd3c22b8f71f1p+0, 0x1.2eb74966579e7p-57},
};

// T e^(Rh+Rl) as hi + lo for T = Th + Tl (2^(j/128), or that times a power
// of two when all stays normal), error in the proof above.
inline TDd Evaluate(double Th, double Tl, double Rh, double Rl) {
    // Estrin's scheme, the low terms apart and Th r^2 formed while the
    // polynomial runs keep the chain of dependent operations short, so that
    // successive calls overlap.
    const double r2 = Rh * Rh;
    const double c23 = std::fma(Rh, 1.0 / 6, 0.5);
    const double c45 = std::fma(Rh, 1.0 / 120, 1.0 / 24);
    const double p = std::fma(r2, std::fma(r2, 1.0 / 720, c45), c23);
    const double hi = std::fma(Th, Rh, Th);
    const double hiError = std::fma(Th, Rh, Th - hi);
    const double tails = std::fma(Th, Rl, Tl);
    const double small = std::fma(tails, Rh, tails) + hiError;
    const double a = std::fma(tails, r2, Th * r2);
    return {hi, std::fma(a, p, small)};
}

// 2^(j/128) e^(Rh+Rl) as hi + lo, j = K mod 128 (|Rh| < 2^-8.52, |Rl| < 2^-41.5).
inline TDd Mantissa(int64_t K, double Rh, double Rl) {
    const TDd& t = PowersOfTwo[K & 127];
    return Evaluate(t.Hi, t.Lo, Rh, Rl);
}

// 2^floor(K/128), for K/128 within -1022 .. 1023.
inline double TwoPower(int64_t K) { return __builtin_bit_cast(double, static_cast<uint64_t>((K >> 7) + 1023) << 52); }

// 2^(K/128) e^(Rh+Rl) as hi + lo, scaled before the evaluation (the last
// product leaves the chain). For results from 2^-980 to below 2^1024: then
// the low parts stay clear of the numbers below normal (their roundings
// there, 2^-1075 each, are below 2^-94 of the result).
inline TDd ScaledMantissa(int64_t K, double Rh, double Rl) {
    const TDd& t = PowersOfTwo[K & 127];
    const double scale = TwoPower(K);
    return Evaluate(t.Hi * scale, t.Lo * scale, Rh, Rl);
}

// The integer k nearest X Scale, as a double and as the bits of the shifted
// sum: those are k plus a multiple of 2^52 whose multiples of 2^7 leave no
// trace in TwoPower (shifted out) nor in K mod 128, so that Mantissa and
// TwoPower take them as k without a conversion.
struct TStep {
    double K;
    int64_t Bits;
};

inline TStep NearestStep(double X, double Scale) {
    constexpr double shifter = 0x1.8p52;
    const double shifted = std::fma(X, Scale, shifter);
    return {shifted - shifter, __builtin_bit_cast(int64_t, shifted)};
}

// The rounding test of the exponentials: M rounded to a double when both
// ends of M +- Err round alike.
inline bool RoundsWithin(TDd M, double Err, double& Out) {
    const double up = M.Hi + (M.Lo + Err);
    if (__builtin_expect(up != M.Hi + (M.Lo - Err), 0))
        return false;
    Out = up;
    return true;
}

// The bound the tests take for the kernel itself (see above).
constexpr double Bound = 0x1p-66;

// e^(X + Rest) correctly rounded (|Rest| <= 2^-42.5: rl = Rest - k C2 stays
// below 2^-41.5) when the kernel's bound plus RelativeBound (the error of the
// argument) settles the rounding; false then. For |X| <= 708: the result is
// normal.
inline bool ExpOfSumInRange(double X, double Rest, double RelativeBound, double& Out) {
    const TStep k = NearestStep(X, InvStep);
    const TDd m = Mantissa(k.Bits, std::fma(k.K, -C1, X), std::fma(k.K, -C2, Rest));
    if (!RoundsWithin(m, (Bound + RelativeBound) * m.Hi, Out))
        return false;
    Out *= TwoPower(k.Bits);
    return true;
}

// e^(X + Rest) as ExpOfSumInRange with RelativeBound = BoundPerX |X|, and
// Sign (zero or the sign bit) given to the result through its scaling (an
// exact product by -2^e). The range |X| <= 708 is checked here: infinities
// and NaN fail it.
inline bool SignedExpOfSum(double X, double Rest, double BoundPerX, uint64_t Sign, double& Out) {
    const double magnitude = std::fabs(X);
    if (__builtin_expect(!(magnitude <= 708.0), 0))
        return false;
    const TStep k = NearestStep(X, InvStep);
    const TDd m = Mantissa(k.Bits, std::fma(k.K, -C1, X), std::fma(k.K, -C2, Rest));
    if (!RoundsWithin(m, (Bound + BoundPerX * magnitude) * m.Hi, Out))
        return false;
    Out *= __builtin_bit_cast(double, __builtin_bit_cast(uint64_t, TwoPower(k.Bits)) | Sign);
    return true;
}

} // namespace ExpKernel
} // namespace Rodu387
} // namespace Kelrune
