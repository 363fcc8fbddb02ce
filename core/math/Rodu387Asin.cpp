#include "kelrune/core/math/Rodu387Real.h"

#include <cmath>

#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/native/mathext/detail/TrigonometricBall.h"

// asin and acos from one kernel, asin z for 0 <= z <= 1/2 (z a double-double
// zh + zl, |zl| <= 2^-53 zh), and the half-angle form beyond 1/2: for
// 1/2 < a < 1 and z = sqrt((1 - a)/2),
//   asin a = pi/2 - 2 asin z,   acos a = 2 asin z,   acos(-a) = pi - 2 asin z,
// and for |x| <= 1/2, acos x = pi/2 - asin x. Nothing cancels: pi/2 - 2 asin z
// is at least pi/6 and at least 2 asin z over 2, pi/2 - asin x at least pi/3.
//
// The kernel: c = i/256 the multiple of 2^-8 nearest zh (i = 0 .. 128) and
// h = zh - c, exact, |h| <= H = 2^-9; a table holds p_i(h) ~ asin(c + h):
// c0 and c1 as double-doubles, c2 .. c7 as doubles (the odd Taylor
// polynomial for i = 0, else the interpolant at the 8 Chebyshev nodes of
// [-H, H]; tests/math/data/arcsine_table.py). The sum is
//   c0 + c1 h (exact by an FMA) + h (c1l + h q(h)) + zl p'(zh),
// q by Horner in doubles, p'(zh) as c1 + 2 c2 h; c0 + the high part of c1 h
// is an exact fast error-free sum (c0 >= asin(1/256) > 1.2 H >= |c1 h| from
// i = 1 on, c0 = 0 for i = 0).
//
// Error bound of the kernel (relative to asin z), computed per interval by the
// table's generator and maximized over i: the interpolation remainder
// (max |asin^(8)| / 8! * 2 (H/2)^8, the derivative largest at c + H), the
// rounding of the coefficients, the roundings of the evaluation (Horner's q
// to u sum (j - 1) |cj| H^(j - 2), u = 2^-53, then one each for w =
// c1l + h q, for h w + the low parts and for the low parts' sums), and the
// terms of zl p'(zh) left out (|zl| <= u zh): below 2^-68.9.
// - z = sqrt((1 - a)/2): 1 - a is exact (Sterbenz), halving too; zh the
//   rounded square root, zl = (the exact FMA residual)/(2 zh), within
//   2^-105 of z: below 2^-104.8 of asin z.
// - pi/2 - 2 asin z (pi - 2 asin z, pi/2 -+ asin x) by an exact fast error-free
//   sum of the high parts and two roundings of the low part (below 2^-104 of
//   the result), the rounding of pi (2^-107); the kernel's error is
//   magnified by at most 2 asin z / (pi/2 - 2 asin z), which the generator
//   folds in per interval: below 2^-67.93 of the result.
// In all below 2^-67.9 of the result; the test takes 1.5 2^-67 (a margin of
// 2.8x) and returns a result only when both ends of hi + lo +- bound round to
// the same double. (Of the arguments that the evaluation rounds wrongly with a
// zero bound the tests keep some.)
//
// Below 2^-27 asin x rounds to x (x^2/6 < 2^-56). asin(+-1), acos(+-1) are
// the doubles nearest +-pi/2, 0 and pi; |x| > 1 and NaN go to the
// extended-precision form (NaN). What the bound does not settle goes to ball
// arithmetic at rising precision.
//
// Built for processors with and without FMA as the exponentials are.
namespace Kelrune {
inline namespace Rodu387 {
namespace {

using Native::Detail::FastTwoSum;
using Native::Detail::NearestInteger;
using Native::Detail::TDd;
using Native::Detail::TrigonometricBall;
using Native::Detail::TTrigFunction;
using Native::Detail::TwoProd;

constexpr double Tiny = 0x1p-27;
constexpr double HalfPiHi = 0x1.921fb54442d18p+0;
constexpr double HalfPiLo = 0x1.1a62633145c07p-54;
constexpr double PiHi = 0x1.921fb54442d18p+1;
constexpr double PiLo = 0x1.1a62633145c07p-53;
constexpr double Bound = 0x1.8p-67;

// p_i(h) = C0h + C0l + (C1h + C1l) h + h^2 (C[0] + C[1] h + ... + C[5] h^5).
struct TArcSinEntry {
    double C0h, C0l, C1h, C1l;
    double C[6];
};

extern const TArcSinEntry ArcSinTable[129];

// asin(Zh + Zl) as Hi + the returned low part (see the top comment).
inline double ArcSinKernel(double Zh, double Zl, double& Hi) {
    const double i = NearestInteger(Zh, 256.0);
    const TArcSinEntry& e = ArcSinTable[static_cast<int>(i)];
    const double* c = e.C;
    const double h = Zh - i * 0x1p-8;
    double q = std::fma(h, c[5], c[4]);
    q = std::fma(h, q, c[3]);
    q = std::fma(h, q, c[2]);
    q = std::fma(h, q, c[1]);
    q = std::fma(h, q, c[0]);
    const double w = std::fma(h, q, e.C1l);
    const TDd t = TwoProd(e.C1h, h);
    const TDd s = FastTwoSum(e.C0h, t.Hi);
    const double slope = std::fma(h, c[0] + c[0], e.C1h);
    Hi = s.Hi;
    return std::fma(h, w, ((e.C0l + t.Lo) + s.Lo) + Zl * slope);
}

// sqrt((1 - A)/2) for 1/2 < A < 1 as a double-double.
inline TDd HalfAngle(double A) {
    const double v = (1.0 - A) * 0.5;
    const double sh = std::sqrt(v);
    return {sh, std::fma(-sh, sh, v) / (2.0 * sh)};
}

// Base - 2 (Hi + Lo) for Base = BaseHi + BaseLo >= 4 Hi > 0.
inline double LessTwice(double BaseHi, double BaseLo, double Hi, double Lo, double& OutHi) {
    const TDd s = FastTwoSum(BaseHi, -2.0 * Hi);
    OutHi = s.Hi;
    return (BaseLo - 2.0 * Lo) + s.Lo;
}

inline bool Settled(double Hi, double Lo, double& Out) {
    const double err = Bound * Hi;
    Out = Hi + (Lo + err);
    return Out == Hi + (Lo - err);
}

} // namespace

__attribute__((target_clones("fma", "default"))) double ArcSin(double X) {
    const double a = std::fabs(X);
    double hi, lo;
    if (a <= 0.5) {
        if (a < Tiny)
            return X;
        lo = ArcSinKernel(a, 0.0, hi);
    } else if (a < 1.0) {
        const TDd z = HalfAngle(a);
        double k;
        const double kl = ArcSinKernel(z.Hi, z.Lo, k);
        lo = LessTwice(HalfPiHi, HalfPiLo, k, kl, hi);
    } else if (a == 1.0) {
        return std::copysign(HalfPiHi, X);
    } else {
        return static_cast<double>(std::asin(static_cast<long double>(X)));
    }
    double result;
    if (!Settled(hi, lo, result))
        result = TrigonometricBall(TTrigFunction::ArcSin, a);
    return std::copysign(result, X);
}

__attribute__((target_clones("fma", "default"))) double ArcCos(double X) {
    const double a = std::fabs(X);
    double hi, lo;
    if (a <= 0.5) {
        double k;
        const double kl = ArcSinKernel(a, 0.0, k);
        const double sign = std::copysign(0.5, X);
        lo = LessTwice(HalfPiHi, HalfPiLo, sign * k, sign * kl, hi);
    } else if (a < 1.0) {
        const TDd z = HalfAngle(a);
        double k;
        const double kl = ArcSinKernel(z.Hi, z.Lo, k);
        if (X > 0.0) {
            hi = 2.0 * k;
            lo = 2.0 * kl;
        } else {
            lo = LessTwice(PiHi, PiLo, k, kl, hi);
        }
    } else if (X == 1.0) {
        return 0.0;
    } else if (X == -1.0) {
        return PiHi;
    } else {
        return static_cast<double>(std::acos(static_cast<long double>(X)));
    }
    double result;
    if (!Settled(hi, lo, result))
        result = TrigonometricBall(TTrigFunction::ArcCos, X);
    return result;
}

namespace {

// tests/math/data/arcsine_table.py
const TArcSinEntry ArcSinTable[129] = {
    {0x0.0p+0, 0x0.0p+0, 0x1.0000000000000p+0, 0x0.0p+0, 0x0.0p+0, 0x1.5555555555555p-3, 0x0.0p+0, 0x1.3333333333333p-4, 0x0.0p+0, 0x1.6db6db6db6db7p-5},
    {0x1.00002aaabdddfp-8, -0x1.ad18e00791bb7p-62, 0x1.0000800060005p+0, 0x1.1800bdbe14213p-66, 0x1.00018001e0023p-9, 0x1.555b5561d569cp-3, 0x1.8006400f3a3c5p-10, 0x1.334233706a1e2p-4, 0x1.400ac1863b4c9p-10, 0x1.6dda58df91fedp-5},
    {0x1.0000aaabdde0cp-7, -0x1.ab2904f9702c4p-61, 0x1.0002000600140p+0, 0x1.1803efd00fd4ep-58, 0x1.0006001e008c0p-8, 0x1.556d561d5a702p-3, 0x1.801900f4f17d9p-9, 0x1.336f370752cd9p-4, 0x1.40296408a945fp-9, 0x1.6e4366f358425p-5},
    {0x1.800240091cfdap-7, -0x1.c7305a2cc68e4p-64, 0x1.0004801e60e3dp+0, 0x1.c08fb156ee1eep-54, 0x1.801440e3d9586p-8, 0x1.558b594a0f7c1p-3, 0x1.202a33a26aa62p-8, 0x1.33ba4696407eap-4, 0x1.e08ab605424c3p-9, 0x1.6ef2a35be72d2p-5},
    {0x1.0002aabdde94cp-6, 0x1.130cd1e069177p-62, 0x1.0008006005004p+0, 0x1.80fc0e6ce91ebp-54, 0x1.001801e023027p-7, 0x1.55b561d69c1d9p-3, 0x1.80640f51c2bf2p-8, 0x1.3423707d80c72p-4, 0x1.40a40b2b40699p-8, 0x1.6fe84596fdf6cp-5},
    {0x1.4005358ff0bd8p-6, -0x1.3535f82f75d8dp-61, 0x1.000c80ea73147p+0, 0x1.603503e2f3685p-56, 0x1.402ee5b97ef6fp-7, 0x1.55eb73deb427ep-3, 0x1.e0c37ec397041p-8, 0x1.34aac8e3df577p-4, 0x1.914030e175b64p-8, 0x1.71249b7965cabp-5},
    {0x1.80090091d9024p-6, 0x1.1158c86c1384bp-62, 0x1.001201e638fb0p+0, 0x1.7495d24e70841p-55, 0x1.80510e3f5660bp-7, 0x1.562d94abe13acp-3, 0x1.20a8fa3377c10p-7, 0x1.355069bd08aa0p-4, 0x1.e2294e03dd2eap-8, 0x1.72a80953cc610p-5},
    {0x1.c00e4be5f0304p-6, 0x1.8d98226b56133p-60, 0x1.00188384efb56p+0, 0x1.9e38be62ea140p-56, 0x1.c080becd28c24p-7, 0x1.567bcab6864e1p-3, 0x1.510c75d804ba5p-7, 0x1.361472d1c4edep-4, 0x1.19b77e6e4411ap-7, 0x1.74730a224feb2p-5},
    {0x1.000aabde0b9c8p-5, 0x1.d6d944c3e2b0ep-61, 0x1.0020060140461p+0, -0x1.e3194aeedb64ep-59, 0x1.00601e08c276bp-6, 0x1.56d61da71d91fp-3, 0x1.8190f5763b89dp-7, 0x1.36f709ca0f12fp-4, 0x1.42907a8e571d6p-7, 0x1.76862fc6dbd2ep-5},
    {0x1.200f3229fdf2cp-5, -0x1.e6467a1cd009fp-62, 0x1.0028899ee96f2p+0, -0x1.f02d505e1b4afp-56, 0x1.2088e62397e01p-6, 0x1.573c9657b108bp-3, 0x1.b23b428d58ca9p-7, 0x1.37f85a390cc12p-4, 0x1.6ba788732a9aep-7, 0x1.78e2234e7d017p-5},
    {0x1.4014d8ffaf8afp-5, -0x1.3090b4b93e356p-59, 0x1.00320eaac655dp+0, -0x1.9679d7ad326bbp-56, 0x1.40bbdbb74b84cp-6, 0x1.57af3ed58e51cp-3, 0x1.e3102de2da46fp-7, 0x1.391895aaecebep-4, 0x1.9504a8f32d2d7p-7, 0x1.7b87a541dbbfcp-5},
    {0x1.601bc0922e634p-5, 0x1.19e216bf820fbp-59, 0x1.003c957ad60cbp+0, -0x1.7475e586c1947p-55, 0x1.60fa23c3cdddcp-6, 0x1.582e226336309p-3, 0x1.0a0a48394ef00p-6, 0x1.3a57f3b4b39b2p-4, 0x1.beaff340a9c0cp-7, 0x1.7e778e0110c37p-5},
    {0x1.8024091fdb0a9p-5, 0x1.8064ffb48581ap-60, 0x1.00481e6e44059p+0, 0x1.03acae71389b5p-54, 0x1.8144e465df560p-6, 0x1.58b94d7a886dep-3, 0x1.22a6a630cfa83p-6, 0x1.3bb6b205fa731p-4, 0x1.e8b1978ae51c5p-7, 0x1.81b2ce2b12ae4p-5},
    {0x1.a02dd2f38ebf6p-5, -0x1.21775a998cf38p-59, 0x1.0054a9ed716d4p+0, -0x1.a93c3a5322eaap-54, 0x1.a19d44f45da35p-6, 0x1.5950cdcf2cc3bp-3, 0x1.3b5fa6f9d1d7ep-6, 0x1.3d35147cae77ap-4, 0x1.0988f0d59874ep-6, 0x1.853a6f11012f5p-5},
    {0x1.c0393e65c2c93p-5, 0x1.0d0a048cd003bp-60, 0x1.00623869ff721p+0, 0x1.d48433c2deb75p-54, 0x1.c2046e1dcdd94p-6, 0x1.59f4b251399b2p-3, 0x1.5437c64211807p-6, 0x1.3ed3653ad4801p-4, 0x1.1eec9defa2492p-6, 0x1.890f93359b1c7p-5},
    {0x1.e0466bddb929cp-5, -0x1.0f5d1d2ea0b35p-59, 0x1.0070ca5eda78bp+0, -0x1.11a628167d04ep-54, 0x1.e27b8a06290c5p-6, 0x1.5aa50b3019744p-3, 0x1.6d3185c160d21p-6, 0x1.4091f4be5ed1ap-4, 0x1.348818c91aa1fp-6, 0x1.8d3376d935451p-5},
    {0x1.002abde953619p-4, 0x1.182e2da1fa05bp-58, 0x1.00806050463f4p+0, -0x1.828b629a75c9bp-54, 0x1.0181e23278b7fp-5, 0x1.5b61e9ddafe71p-3, 0x1.864f6db9d69fap-6, 0x1.427119fb1f5b2p-4, 0x1.4a5fb91ab824dp-6, 0x1.91a77092907a6p-5},
    {0x1.103347666f892p-4, -0x1.6b15114caa460p-62, 0x1.0090facbeaf37p+0, -0x1.f4e9e4f01c783p-55, 0x1.11cf2551caf8cp-5, 0x1.5c2b6111bf417p-3, 0x1.9f940d7a19452p-6, 0x1.44713276e31dcp-4, 0x1.6077ea1592da1p-6, 0x1.966cf1f4f6554p-5},
    {0x1.203ce2b380cd3p-4, -0x1.921050b5843f8p-59, 0x1.00a29a68e33c6p+0, -0x1.fc0392754bc2fp-57, 0x1.222625fe1536cp-5, 0x1.5d0184cd8fda0p-3, 0x1.b901fbe1f1be6p-6, 0x1.4692a267c461fp-4, 0x1.76d52be1ce93cp-6, 0x1.9b8588440db03p-5},
    {0x1.3047a02794911p-4, -0x1.d6b1ea87401d0p-58, 0x1.00b53fc7cb3bdp+0, 0x1.d7425258a3e39p-54, 0x1.32877ccc3d599p-5, 0x1.5de46a5fda48bp-3, 0x1.d29bd7e953c83p-6, 0x1.48d5d4d4c27bdp-4, 0x1.8d7c15277dc35p-6, 0x1.a0f2dd35e19c4p-5},
    {0x1.405390240e6fdp-4, 0x1.1ed01560b9b8ap-58, 0x1.00c8eb92d0899p+0, -0x1.21bd381b4837ap-56, 0x1.42f3c358bf56fp-5, 0x1.5ed42868f5c98p-3, 0x1.ec64492a0917fp-6, 0x1.4b3b3bb8af088p-4, 0x1.a47154a287178p-6, 0x1.a6b6b7c39fdc9p-5},
    {0x1.5060c31541da5p-4, 0x1.9d93da79db841p-58, 0x1.00dd9e7dc32bcp+0, -0x1.82caa4ee18096p-55, 0x1.536b94579b139p-5, 0x1.5fd0d6df4c280p-3, 0x1.032f003617805p-5, 0x1.4dc3502781c67p-4, 0x1.bbb9b2c25fce1p-6, 0x1.acd2fd099eaeap-5},
    {0x1.606f49730ccc5p-4, 0x1.98505f53e00edp-60, 0x1.00f3594627903p+0, 0x1.ea0772bf9e02ap-56, 0x1.63ef8ba4795bbp-5, 0x1.60da8f1414a82p-3, 0x1.1045dc1adb9f3p-5, 0x1.506e927625692p-4, 0x1.d35a135674cfdp-6, 0x1.b349b13744e99p-5},
    {0x1.707f33c173a99p-4, -0x1.08661d3caa0c0p-58, 0x1.010a1cb349899p+0, 0x1.492381e654b9ap-58, 0x1.748046530b502p-5, 0x1.61f16bb8577a9p-3, 0x1.1d781aae8f103p-5, 0x1.533d8a64d117fp-4, 0x1.eb5777482579ap-6, 0x1.ba1cf88f7b4d2p-5},
    {0x1.809092913e52ep-4, 0x1.cf6b1eafa4fcfp-60, 0x1.0121e99650547p+0, -0x1.ef57438b1ea79p-54, 0x1.851e62bfa7b80p-5, 0x1.631588e23b648p-3, 0x1.2ac723cfc4edep-5, 0x1.5630c74c03a23p-4, 0x1.01db7f319e35dp-5, 0x1.c14f187a5a477p-5},
    {0x1.90a3768096840p-4, 0x1.490d712f7c9fbp-58, 0x1.013ac0ca53a83p+0, -0x1.0f847db9a4f2ap-55, 0x1.95ca80a029bcbp-5, 0x1.644704129f5c3p-3, 0x1.3834651d4445fp-5, 0x1.5948e04c36dccp-4, 0x1.0e3ef496ee6fdp-5, 0x1.c8e278a8d48d0p-5},
    {0x1.a0b7f03ba78acp-4, 0x1.649d95104e6bfp-58, 0x1.0154a33471d84p+0, -0x1.d0b9d38ddf214p-57, 0x1.a685411514aa0p-5, 0x1.6585fc3b01f7dp-3, 0x1.45c15244d215ap-5, 0x1.5c86748063186p-4, 0x1.1ad8cd6872f79p-5, 0x1.d0d9a44b2ca73p-5},
    {0x1.b0ce107d3f690p-4, 0x1.f239307f0ecf2p-58, 0x1.016f91c3e7096p+0, 0x1.7e0b28070b0f5p-54, 0x1.b74f46bb00640p-5, 0x1.66d291c3b8a80p-3, 0x1.536f655402e3fp-5, 0x1.5fea2b336c280p-4, 0x1.27abcd88ec6b6p-5, 0x1.d9374b5b122cap-5},
    {0x1.c0e5e80f7172dp-4, 0x1.d8eeba43db219p-58, 0x1.018b8d7225808p+0, 0x1.5f957870e284ap-56, 0x1.c82935bc525d2p-5, 0x1.682ce69278d34p-3, 0x1.61401f0b319d2p-5, 0x1.6374b418930f3p-4, 0x1.34bacc2fade46p-5, 0x1.e1fe43fa52b6ep-5},
    {0x1.d0ff87cc3a7a5p-4, -0x1.6ed5a48f4514cp-59, 0x1.01a89742ef0f4p+0, -0x1.4adab26450b66p-54, 0x1.d913b3e346efap-5, 0x1.69951e1135088p-3, 0x1.6f350732ba6dfp-5, 0x1.6726c787091cdp-4, 0x1.4208b4f8c019ep-5, 0x1.eb318be71aea5p-5},
    {0x1.e11b009e269b5p-4, 0x1.86580037d3f65p-59, 0x1.01c6b0446fa3fp+0, -0x1.55a6ebb408015p-58, 0x1.ea0f68ac4f198p-5, 0x1.6b0b5d35509b3p-3, 0x1.7d4facf299839p-5, 0x1.6b0126b8c2fe0p-4, 0x1.4f9888ff80d54p-5, 0x1.f4d44a06d51f8p-5},
    {0x1.f1386380f8b9ap-4, 0x1.2716c45cf4dd5p-58, 0x1.01e5d98f59023p+0, 0x1.117bfdbc23b48p-54, 0x1.fb1cfd58c6b64p-5, 0x1.6c8fca872c1e4p-3, 0x1.8b91a72c8ecfdp-5, 0x1.6f049c0cac2f6p-4, 0x1.5d6d600460e9cp-5, 0x1.fee9d008c577dp-5},
    {0x1.00abe0c129e1ep-3, 0x1.7ceb0d8b98d6fp-60, 0x1.02061446ffa9ap+0, -0x1.3e4dd7a7b6ec9p-54, 0x1.061e8e8103b88p-4, 0x1.6e228e2a0d530p-3, 0x1.99fc94d8e940bp-5, 0x1.7331fb4c5d251p-4, 0x1.6b8a699e6b06bp-5, 0x1.04bace10cb40cp-4},
    {0x1.08bc95e132e6fp-3, 0x1.8ca3d55cc060ep-58, 0x1.0227619978f0bp+0, -0x1.832b63a325f52p-55, 0x1.0eb83a566e63dp-4, 0x1.6fc3d1e465468p-3, 0x1.a8921d661d392p-5, 0x1.778a21f5788e3p-4, 0x1.79f2ee7946660p-5, 0x1.0a3dad708f0b5p-4},
    {0x1.10ce59ba4a8c4p-3, -0x1.ecbd1fef95db8p-61, 0x1.0249c2bfba5a5p+0, -0x1.bba47f0569d47p-54, 0x1.175bd9aeaecd4p-4, 0x1.7173c128777a3p-3, 0x1.b753f11b4b91fp-5, 0x1.7c0df786d63eep-4, 0x1.88aa51a0719bbp-5, 0x1.0fff7491dbf73p-4},
    {0x1.18e134f0178afp-3, 0x1.e8366f81fd6b2p-57, 0x1.026d38fdba2bep+0, 0x1.de5370a2ca23fp-54, 0x1.2009c51597f42p-4, 0x1.7332891d651bep-3, 0x1.c643c97ddff50p-5, 0x1.80be6dd1a4907p-4, 0x1.97b411d87ba7dp-5, 0x1.16022b105543dp-4},
    {0x1.20f530308cc20p-3, -0x1.ed63937e989d9p-57, 0x1.0291c5a2914b9p+0, -0x1.99132f00e80adp-54, 0x1.28c2562b1dbb8p-4, 0x1.750058a89f789p-3, 0x1.d56369ba6f09dp-5, 0x1.859c814eab674p-4, 0x1.a713cb070bf48p-5, 0x1.1c47f2cb91d9cp-4},
    {0x1.290a543442d6ap-3, -0x1.d1c589c6bf8e3p-60, 0x1.02b76a089e6c7p+0, -0x1.8b53d171ea028p-55, 0x1.3185e7ade82bfp-4, 0x1.76dd6077c4feep-3, 0x1.e4b49f10fea56p-5, 0x1.8aa93977de92bp-4, 0x1.b6cd37aa95202p-5, 0x1.22d3090dba237p-4},
    {0x1.3120a9bed2f46p-3, -0x1.c02be3718e593p-57, 0x1.02de2795aa91ep+0, 0x1.969cf9b4db993p-54, 0x1.3a54d586232bap-4, 0x1.78c9d30aec511p-3, 0x1.f4394144e4071p-5, 0x1.8fe5a9266fdf5p-4, 0x1.c6e432629a680p-5, 0x1.29a5c7c3272e4p-4},
    {0x1.3938399f32b5cp-3, -0x1.75f3237d3ad41p-57, 0x1.0305ffbb0ef02p+0, -0x1.9b952c8185b97p-57, 0x1.432f7cd08d4c3p-4, 0x1.7ac5e4bf61134p-3, 0x1.01f99988330e7p-4, 0x1.9552eef593fecp-4, 0x1.d75cb7897c4a6p-5, 0x1.30c2a6c3f3ad4p-4},
    {0x1.41510cb011423p-3, -0x1.15d675911c3f3p-58, 0x1.032ef3f5dc32cp+0, 0x1.b9f3134afb410p-57, 0x1.4c163be9c863ep-4, 0x1.7cd1cbdad651ap-3, 0x1.09f2314e29eb5p-4, 0x1.9af235aa3059fp-4, 0x1.e83ae6e0ce889p-5, 0x1.382c3d307f4d4p-4},
    {0x1.496b2bd835ab9p-3, -0x1.5f054009faf23p-60, 0x1.035905cf0331fp+0, 0x1.7db6c584ceaf9p-54, 0x1.55097279eec0cp-4, 0x1.7eedc097128c8p-3, 0x1.120764fde05e6p-4, 0x1.a0c4b49faaff1p-4, 0x1.f983055148303p-5, 0x1.3fe542e1f5b41p-4},
    {0x1.5186a00ade974p-3, 0x1.4d5f65ac07e74p-59, 0x1.038436db7f1e8p+0, 0x1.c75c9e80f6db5p-56, 0x1.5e0981806fdadp-4, 0x1.8119fd2e19a92p-3, 0x1.1a3a37d60e25fp-4, 0x1.a6cbb03a1924bp-4, 0x1.059cbf5fb6e0dp-4, 0x1.47f091effc8eep-4},
    {0x1.59a37248233eap-3, 0x1.30e1766f1613dp-60, 0x1.03b088bc812e1p+0, -0x1.08cf477d5e85cp-55, 0x1.6716cb603786fp-4, 0x1.8356bde6d93e5p-3, 0x1.228bb38ced81dp-4, 0x1.ad087a5e0c34bp-4, 0x1.0eb173fb12febp-4, 0x1.5051284cbf54bp-4},
    {0x1.61c1ab9d55d30p-3, -0x1.95a37e32e34dep-57, 0x1.03ddfd1f9dd13p+0, -0x1.c95a3310718aap-59, 0x1.7031b3ec22c6ap-4, 0x1.85a441225beb2p-3, 0x1.2afce894f553bp-4, 0x1.b37c72ee40fd0p-4, 0x1.180200543db78p-4, 0x1.590a2978a3f27p-4},
    {0x1.69e1552567517p-3, 0x1.862b5a82f631ap-57, 0x1.040c95befb7d1p+0, -0x1.d8d230ebe1fc1p-55, 0x1.795aa073c56c8p-4, 0x1.8802c769889fdp-3, 0x1.338eee6416f60p-4, 0x1.ba29084f78867p-4, 0x1.2190dac5efc10p-4, 0x1.621ee04f09903p-4},
    {0x1.720278094cd3cp-3, 0x1.fa81a04fc8839p-57, 0x1.043c54618312fp+0, -0x1.6925d65e9a273p-54, 0x1.8291f7d083edbp-4, 0x1.8a72937b7300dp-3, 0x1.3c42e3bd9f528p-4, 0x1.c10fb7f2c62d3p-4, 0x1.2b6091462bee3p-4, 0x1.6b92c0ed8a1bep-4},
    {0x1.7a251d80666abp-3, -0x1.9c0a0cacfb62cp-58, 0x1.046d3adb11f07p+0, -0x1.ee37fd04a2385p-59, 0x1.8bd8227304d5ep-4, 0x1.8cf3ea5c424a4p-3, 0x1.4519eefedc4b3p-4, 0x1.c8320ee6a2f12p-4, 0x1.3573ca8e0a037p-4, 0x1.75696ab75062ap-4},
    {0x1.82494ed0e78fcp-3, -0x1.443c26eb369d9p-57, 0x1.049f4b0cadb3bp+0, 0x1.bb8906480db10p-54, 0x1.952d8a70fd76cp-4, 0x1.8f871364b45f7p-3, 0x1.4e153e6ea91f8p-4, 0x1.cf91aa6f1a8f7p-4, 0x1.3fcd4750000dep-4, 0x1.7fa6aa762f621p-4},
    {0x1.8a6f1550413c4p-3, 0x1.3268ea70aad3ap-57, 0x1.04d286e4b9beep+0, -0x1.97fdf1fa7c7efp-58, 0x1.9e929b935d8cbp-4, 0x1.922c585242f89p-3, 0x1.57360890062ccp-4, 0x1.d73038a56bd90p-4, 0x1.4a6fe37d80b55p-4, 0x1.8a4e7c9b443c4p-4},
    {0x1.92967a638db38p-3, -0x1.9cd542485a809p-60, 0x1.0506f05f2e873p+0, 0x1.bb5f6a05c867cp-54, 0x1.a807c364ddb88p-4, 0x1.94e40557f12a7p-3, 0x1.607d8c77e2349p-4, 0x1.df0f791f7ae5ep-4, 0x1.555e979cd1ef8p-4, 0x1.95650fa10b043p-4},
    {0x1.9abf877ffe0e8p-3, -0x1.b5aa88e406b52p-57, 0x1.053c8985d2bc9p+0, 0x1.8e1719af2b42dp-56, 0x1.b18d7140f4d40p-4, 0x1.97ae692fc7d3dp-3, 0x1.69ed12263d3a6p-4, 0x1.e7313d9f7944cp-4, 0x1.609c7a300d440p-4, 0x1.a0eec690ef936p-4},
    {0x1.a2ea462b4998ep-3, -0x1.51d4952ca1239p-57, 0x1.057354707655fp+0, 0x1.58d85a2481721p-54, 0x1.bb241663384e7p-4, 0x1.9a8bd52d07cd0p-3, 0x1.7385eae2cf0bfp-4, 0x1.ef976acc2e163p-4, 0x1.6c2cc12e498cdp-4, 0x1.acf03bae86ef9p-4},
    {0x1.ab16bffc1f0ddp-3, -0x1.16472ca40bd21p-57, 0x1.05ab53452f914p+0, -0x1.b6a0b814b6493p-54, 0x1.c4cc25f72be96p-4, 0x1.9d7c9d4f190c8p-3, 0x1.7d49719d5daadp-4, 0x1.f843f8f24e32dp-4, 0x1.7812c38ffdd8ep-4, 0x1.b96e434ac3abdp-4},
    {0x1.b344fe9a97c4dp-3, 0x1.17c005152415fp-58, 0x1.05e4883899f3dp+0, -0x1.3ae6d385259f1p-55, 0x1.ce861528855a6p-4, 0x1.a08118553e4f6p-3, 0x1.87390b51f20c6p-4, 0x1.009c7a67ad859p-3, 0x1.8451faefbde53p-4, 0x1.c66deec1a04cdp-4},
    {0x1.bb750bc0acdefp-3, -0x1.244e3c6f86459p-58, 0x1.061ef58e175b7p+0, 0x1.d365a43dba0c6p-54, 0x1.d8525b33e883bp-4, 0x1.a3999fd315319p-3, 0x1.915627711c096p-4, 0x1.053c403342f3dp-3, 0x1.90ee054082935p-4, 0x1.d3f48fa4e650ep-4},
    {0x1.c3a6f13aae84bp-3, -0x1.7739d182c3a09p-57, 0x1.065a9d98132e6p+0, -0x1.549771866eea9p-54, 0x1.e231717821274p-4, 0x1.a6c69045eb07ep-3, 0x1.9ba2404c78dbep-4, 0x1.0a0269f00e4b1p-3, 0x1.9deaa69ac3f4ep-4, 0x1.e207bb16e73dcp-4},
    {0x1.cbdab8e7bd466p-3, 0x1.7b8d9e1017ceap-57, 0x1.069782b847ba6p+0, -0x1.de047a8ade127p-54, 0x1.ec23d387df2b4p-4, 0x1.aa08492aef36cp-3, 0x1.a61edb87b238bp-4, 0x1.0ef01f3a06389p-3, 0x1.ab4bcb21bf080p-4, 0x1.f0ad4d582f505p-4},
    {0x1.d4106cba45b08p-3, 0x1.ee49e9e55bba6p-57, 0x1.06d5a76005d46p+0, 0x1.b681114a9db3bp-55, 0x1.f629ff3bfabbcp-4, 0x1.ad5f2d164c2e3p-3, 0x1.b0cd8a8e2ee47p-4, 0x1.140693b00885bp-3, 0x1.b9158902572efp-4, 0x1.ffeb6d8b6f567p-4},
    {0x1.dc4816b87e25ep-3, 0x1.f92bee9b138c2p-57, 0x1.07150e107ec92p+0, 0x1.8bdd907e4b970p-66, 0x1.00223a6322e70p-3, 0x1.b0cba1cb30aadp-3, 0x1.bbafeb0db0a72p-4, 0x1.1947077516567p-3, 0x1.c74c228d1ae55p-4, 0x1.07e448d98a96cp-3},
    {0x1.e481c0fce7134p-3, 0x1.c9bca6d34355bp-62, 0x1.0755b95b10b0ep+0, -0x1.f223ae8d91b6ep-54, 0x1.0539db627862bp-3, 0x1.b44e1054d3541p-3, 0x1.c6c7a7761ead9p-4, 0x1.1eb2c7b80925dp-3, 0x1.d5f4086d0c50ap-4, 0x1.1025c1762454bp-3},
    {0x1.ecbd75b6cd8f0p-3, 0x1.afa2fa7de449ap-57, 0x1.0797abe195398p+0, 0x1.35dbd02770a42p-54, 0x1.0a5c252b441bdp-3, 0x1.b7e6e5207b528p-3, 0x1.d216777ebec8cp-4, 0x1.244b2f42195bbp-3, 0x1.e511dbfce92adp-4, 0x1.18bdb0f5a2ceep-3},
    {0x1.f4fb3f2ad079bp-3, 0x1.06aa451f555e2p-58, 0x1.07dae856b2fa7p+0, 0x1.156e29f634249p-54, 0x1.0f895b9749073p-3, 0x1.bb9690189901ep-3, 0x1.dd9e20b1238d5p-4, 0x1.2a11a70c94b70p-3, 0x1.f4aa71bcca496p-4, 0x1.21afd5dea9e6bp-3},
    {0x1.fd3b27b368330p-3, 0x1.31d95f6b16db9p-57, 0x1.081f717e3165ep+0, 0x1.2d60c70733202p-55, 0x1.14c1c3d56845fp-3, 0x1.bf5d84c0fa714p-3, 0x1.e96076fa191fep-4, 0x1.3007a6de287d7p-3, 0x1.026169f508ec0p-3, 0x1.2b001f6a75849p-3},
    {0x1.02be9ce0b87cdp-2, 0x1.e5d09c663ccd7p-58, 0x1.08654a2d4f6dbp+0, -0x1.fcd7aab154a06p-54, 0x1.1a05a47498fd8p-3, 0x1.c33c3a5427fc0p-3, 0x1.f55f5d40de81fp-4, 0x1.362eb5f029760p-3, 0x1.0ab0229de0301p-3, 0x1.34b2b032729bap-3},
    {0x1.06e0bfee5c057p-2, 0x1.db5bbb08ecc69p-57, 0x1.08ac754b1cf11p+0, -0x1.275f58ac5614fp-54, 0x1.1f55456f3a123p-3, 0x1.c7332be1f5e60p-3, 0x1.00ce63027eba5p-3, 0x1.3c886b9c4a337p-3, 0x1.134421e2b60d0p-3, 0x1.3ecbe107fcef2p-3},
    {0x1.0b04025245cccp-2, 0x1.784cec014acbbp-56, 0x1.08f4f5d0d70aap+0, -0x1.1c32ba39c4e58p-54, 0x1.24b0f036c176ep-3, 0x1.cb42d86f588d9p-3, 0x1.070d5a018bc8cp-3, 0x1.43167013371bbp-3, 0x1.1c2046019dfa7p-3, 0x1.495043f90fcd9p-3},
    {0x1.0f28696826d95p-2, -0x1.6b73b7decb878p-60, 0x1.093ececa47560p+0, -0x1.5cc92bd9eacd7p-54, 0x1.2a18efbfccee8p-3, 0x1.cf6bc31789796p-3, 0x1.0d6d9d7082026p-3, 0x1.49da7d1c96fbdp-3, 0x1.25478e08b8390p-3, 0x1.5444a784ec247p-3},
    {0x1.134dfa9805147p-2, -0x1.bbe27aa7f2ef6p-56, 0x1.098a035626467p+0, 0x1.079a4bcab8861p-57, 0x1.2f8d908e98499p-3, 0x1.d3ae732e8c418p-3, 0x1.13f03ff0cf38ep-3, 0x1.50d65ee0f6d4ap-3, 0x1.2ebd1b89180b1p-3, 0x1.5fae1a03ee8f8p-3},
    {0x1.1774bb5687cf9p-2, -0x1.a2fb3ee60d1dfp-56, 0x1.09d696a680a83p+0, -0x1.23e049886030dp-55, 0x1.350f20c3dd549p-3, 0x1.d80b7465231cbp-3, 0x1.1a965d50567b7p-3, 0x1.580bf4be2ff63p-3, 0x1.388434623e055p-3, 0x1.6b91ed460cb3dp-3},
    {0x1.1b9cb12545e62p-2, -0x1.7f2d0cbc2ce7bp-57, 0x1.0a248c0120673p+0, 0x1.b8f80963729e1p-55, 0x1.3a9df02a21e16p-3, 0x1.dc8356ee43a9bp-3, 0x1.21611aeba4836p-3, 0x1.5f7d3226e0751p-3, 0x1.42a044a7b1ec1p-3, 0x1.77f5ba6bb2b3ap-3},
    {0x1.1fc5e19315893p-2, -0x1.4b115530a1f64p-65, 0x1.0a73e6bff8b80p+0, -0x1.b9e1e665c9279p-55, 0x1.403a504378844p-3, 0x1.e116afa61d6b5p-3, 0x1.2851a8149e77ep-3, 0x1.672c1f8d979b0p-3, 0x1.4d14e0a262907p-3, 0x1.84df65fd00346p-3},
    {0x1.23f0523c5dc2bp-2, 0x1.4fc263dac2892p-59, 0x1.0ac4aa5195bf3p+0, -0x1.138c42a29fbdap-54, 0x1.45e49457b8d60p-3, 0x1.e5c6183ac4587p-3, 0x1.2f693e7de7354p-3, 0x1.6f1adb5c62316p-3, 0x1.57e5c6ef8f281p-3, 0x1.92552443b0c94p-3},
    {0x1.281c08cb69be8p-2, 0x1.1a06e17116b48p-59, 0x1.0b16da398fd6cp+0, 0x1.94a5fc7b0f9b9p-58, 0x1.4b9d11833443fp-3, 0x1.ea922f5692d71p-3, 0x1.36a922ab3abcbp-3, 0x1.774b9af96d736p-3, 0x1.6316e2bf1cc73p-3, 0x1.a05d7dec4e0d4p-3},
    {0x1.2c490af8bde81p-2, -0x1.61b19360e736dp-56, 0x1.0b6a7a110290ap+0, -0x1.33d468e6fbb53p-55, 0x1.51641ec5ecb25p-3, 0x1.ef7b98cc57818p-3, 0x1.3e12a467031cfp-3, 0x1.7fc0abd9832b2p-3, 0x1.6eac4e335c2f2p-3, 0x1.aeff54f3a2dd2p-3},
    {0x1.30775e8b6eeb9p-2, 0x1.0b08730028158p-56, 0x1.0bbf8d8707978p+0, 0x1.5fa9a833dfce1p-54, 0x1.573a151352745p-3, 0x1.f482fdc56427dp-3, 0x1.45a71f3d6e13cp-3, 0x1.887c74a12dfe6p-3, 0x1.7aaa54e46832ep-3, 0x1.be41e9e5c788ap-3},
    {0x1.34a709597aab1p-2, -0x1.70f1379930fb4p-56, 0x1.0c16186135911p+0, 0x1.d0c4282ac5b3bp-54, 0x1.5d1f4f628f5f2p-3, 0x1.f9a90cf194a64p-3, 0x1.4d67fafd4ed1ap-3, 0x1.9181765562572p-3, 0x1.871576896bc35p-3, 0x1.ce2ce1748718dp-3},
    {0x1.38d8114823369p-2, 0x1.bf644266bd860p-58, 0x1.0c6e1e7c2324dp+0, 0x1.504388ec1a86ap-54, 0x1.63142abf6502cp-3, 0x1.feee7ab9655fdp-3, 0x1.5556ac3f1bbaep-3, 0x1.9ad24d9c96a6dp-3, 0x1.93f269ca487b1p-3, 0x1.dec84a6b4ea70p-3},
    {0x1.3d0a7c4c4bd9cp-2, -0x1.87f649f1f1939p-58, 0x1.0cc7a3cbee4dcp+0, 0x1.8b39c8f039a49p-54, 0x1.6919065ba45d0p-3, 0x1.022a00b919398p-2, 0x1.5d74b4f25cbf0p-3, 0x1.a471b411451fap-3, 0x1.a1461f3c437fdp-3, 0x1.f01ca40751f05p-3},
    {0x1.413e506ad84eep-2, 0x1.71db7bca26f1ap-56, 0x1.0d22ac5cc81dep+0, 0x1.1d54e836888b2p-55, 0x1.6f2e43a145a81p-3, 0x1.04ed30ca5d0f6p-2, 0x1.65c3a4f1e3e79p-3, 0x1.ae6281a6e1716p-3, 0x1.af15c48c8f04bp-3, 0x1.0119725d8a58dp-2},
    {0x1.457393b90e2aap-2, 0x1.b1f64c984b70dp-56, 0x1.0d7f3c53851c3p+0, -0x1.95634c459cd3ap-59, 0x1.755446452737bp-3, 0x1.07c130faff1d6p-2, 0x1.6e451a9f2f21cp-3, 0x1.b8a7ae225eb5ep-3, 0x1.bd66c7dbbaf78p-3, 0x1.0a8a40b28be3ep-2},
    {0x1.49aa4c5cf8926p-2, 0x1.c1d2f62d5c944p-56, 0x1.0ddd57ee32684p+0, -0x1.583106084c1d7p-54, 0x1.7b8b745a7aae1p-3, 0x1.0aa6680151181p-2, 0x1.76fac38558023p-3, 0x1.c34452a774a20p-3, 0x1.cc3edb4d4fb36p-3, 0x1.1465ba810249fp-2},
    {0x1.4de2808dce513p-2, 0x1.ba77daff36e3bp-58, 0x1.0e3d0384afcf7p+0, -0x1.186d2bbac6a9fp-55, 0x1.81d43666e82bfp-3, 0x1.0d9d3ffe723f7p-2, 0x1.7fe65d03fc5cdp-3, 0x1.ce3bab5be7517p-3, 0x1.dba3f8cf12542p-3, 0x1.1eb12471aceacp-2},
    {0x1.521c36945a5f2p-2, -0x1.5e7e02ead93fcp-57, 0x1.0e9e43894f02dp+0, -0x1.fe18b6c2f2bfdp-56, 0x1.882ef7776f7f0p-3, 0x1.10a6269eaa497p-2, 0x1.8909b50291160p-3, 0x1.d99119222ac65p-3, 0x1.eb9c661bb3d30p-3, 0x1.29720eba2a1c9p-2},
    {0x1.565774cb66f02p-2, -0x1.c53776541d09ap-56, 0x1.0f011c89781dap+0, -0x1.de4796d3bd4b9p-56, 0x1.8e9c25360fb82p-3, 0x1.13c18d3b33bfap-2, 0x1.9266aaac97834p-3, 0x1.e548236cd28b7p-3, 0x1.fc2eb8fcf2dd7p-3, 0x1.34ae59cbc9ca7p-2},
    {0x1.5a9441a02b1fdp-2, -0x1.35e8dc8b1540cp-56, 0x1.0f65932e53afap+0, 0x1.210054e2b253ap-57, 0x1.951c30003dfa7p-3, 0x1.16efe8fd8814cp-2, 0x1.9bff2f3735285p-3, 0x1.f1647a2c56fb8p-3, 0x1.06b0ede8c2627p-2, 0x1.406c3b546ad75p-2},
    {0x1.5ed2a392bb50fp-2, 0x1.feb5a6a470472p-56, 0x1.0fcbac3d7a7ffp+0, -0x1.aa74821471c7dp-54, 0x1.9baf8afe34c8ep-3, 0x1.1a31b30440bbep-2, 0x1.a5d546b0b5899p-3, 0x1.fde9f7d8d49c4p-3, 0x1.0f9e892db63f9p-2, 0x1.4cb2439784fc6p-2},
    {0x1.6312a1367c57cp-2, -0x1.e8ea5b168059fp-60, 0x1.10336c99ab3f9p+0, 0x1.5e9fd04e73993p-54, 0x1.a256ac3b258b8p-3, 0x1.1d876889a1a53p-2, 0x1.afeb08da864f2p-3, 0x1.056e51ccc3784p-2, 0x1.18e3ff6ddffbap-2, 0x1.59876326005fap-2},
    {0x1.675441329986ep-2, 0x1.d027ec501df7dp-56, 0x1.109cd94386664p+0, -0x1.825e2ea85d57ap-54, 0x1.a9120cbe5685ep-3, 0x1.20f18b0be2ac0p-2, 0x1.ba42a20e47049p-3, 0x1.0c2059c5efa06p-2, 0x1.228553c09e3f9p-2, 0x1.66f2f0fc06d71p-2},
    {0x1.6b978a427db95p-2, -0x1.b1dd0cc7c8cc8p-57, 0x1.1107f75a50748p+0, -0x1.30f6fee458073p-54, 0x1.afe228a537fb2p-3, 0x1.2470a0774ebf0p-2, 0x1.c4de542e8f781p-3, 0x1.130d47961caadp-2, 0x1.2c86be17b9d3ap-2, 0x1.74fcb10c91c0bp-2},
    {0x1.6fdc83364f719p-2, 0x1.cc49c40d7485fp-56, 0x1.1174cc1cbadc0p+0, -0x1.da87916718e59p-57, 0x1.b6c77f3e7bca3p-3, 0x1.2805335250dbap-2, 0x1.cfc077a41a1dep-3, 0x1.1a3768f12a11fp-2, 0x1.36ecae5265708p-2, 0x1.83acdb431bb7cp-2},
    {0x1.742332f3702b4p-2, 0x1.87e8e7f83fed6p-57, 0x1.11e35ce9b3cedp+0, -0x1.1c6e9d05503abp-57, 0x1.bdc293263b60dp-3, 0x1.2bafd2eb885abp-2, 0x1.daeb7c680afbbp-3, 0x1.21a126d9ed99bp-2, 0x1.41bbcf8301607p-2, 0x1.930c2304907f3p-2},
    {0x1.786ba074fef93p-2, -0x1.73b1921700252p-56, 0x1.1253af413d3b5p+0, 0x1.5d21391643602p-59, 0x1.c4d3ea6338818p-3, 0x1.2f711389ff8a5p-2, 0x1.e661eb1c1784ap-3, 0x1.294d070fbba71p-2, 0x1.4cf90b6b3fb85p-2, 0x1.a323bf3958a27p-2},
    {0x1.7cb5d2cc5e8edp-2, -0x1.1b5270e985648p-58, 0x1.12c5c8c54b3d2p+0, -0x1.8f5ae4c268cdap-55, 0x1.cbfc0e8545feap-3, 0x1.33498e9fa1258p-2, 0x1.f226663160911p-3, 0x1.313dad918504ap-2, 0x1.58a98e328ddbfp-2, 0x1.b3fd72eb33216p-2},
    {0x1.8101d121bed2dp-2, 0x1.1db046a77989bp-58, 0x1.1339af3aaa4e8p+0, 0x1.9d37ccd82c591p-55, 0x1.d33b8cc4e63e5p-3, 0x1.3739e2fe0aea9p-2, 0x1.fe3bab1edd44cp-3, 0x1.3975de37f41e1p-2, 0x1.64d2ca5af6029p-2, 0x1.c5a3968277b20p-2},
    {0x1.854fa2b4aa1a3p-2, -0x1.a3ef499186a72p-58, 0x1.13af6889ed89ep+0, -0x1.aed49ce7707d3p-54, 0x1.da92f6242e154p-3, 0x1.3b42b50ddd5c6p-2, 0x1.055249d4222eap-2, 0x1.41f87e680de87p-2, 0x1.717a7cf900155p-2, 0x1.d82121af599c2p-2},
    {0x1.899f4edc962d3p-2, 0x1.3e91832b96103p-60, 0x1.1426fac0654dbp+0, -0x1.094cdd863bfa0p-54, 0x1.e202df90fb4b1p-3, 0x1.3f64af08aaa6ap-2, 0x1.0bb20b9b388acp-2, 0x1.4ac896dff6e83p-2, 0x1.7ea6b2337523dp-2, 0x1.eb81b60cd8132p-2},
    {0x1.8df0dd0979384p-2, 0x1.0a7dc496918dbp-57, 0x1.14a06c111e9abp+0, -0x1.57605309f87bep-60, 0x1.e98be2088ef00p-3, 0x1.43a08135a8a74p-2, 0x1.123ea62128d57p-2, 0x1.53e9559f9b3fdp-2, 0x1.8c5dca104c79cp-2, 0x1.ffd1aa8c377c8p-2},
    {0x1.924454c462cc4p-2, 0x1.f2cb72ca7d56bp-56, 0x1.151bc2d5eb868p+0, 0x1.9b15424578fb8p-54, 0x1.f12e9abc9c862p-3, 0x1.47f6e2294c4c7p-2, 0x1.18f9b4e9bfd07p-2, 0x1.5d5e0fef199c8p-2, 0x1.9aa67d9475d44p-2, 0x1.0a8f0bdc94f36p-1},
    {0x1.9699bdb019139p-2, -0x1.b53a96a463676p-56, 0x1.159905907522cp+0, 0x1.2ab037b1329d0p-56, 0x1.f8ebab39dff05p-3, 0x1.4c688f07f6cbcp-2, 0x1.1fe4e489daaadp-2, 0x1.672a4484f4683p-2, 0x1.a987e43caa239p-2, 0x1.15ba72741b6e5p-1},
    {0x1.9af11f89ba61cp-2, 0x1.a884c0c1538b0p-56, 0x1.16183aeb573c3p+0, 0x1.8baf64fd87564p-56, 0x1.0061dcc826883p-2, 0x1.50f64bcbdfb22p-2, 0x1.2701f37c34aa3p-2, 0x1.71519dce331b6p-2, 0x1.b90979d5ec8a7p-2, 0x1.21726b313f76ep-1},
    {0x1.9f4a82296347bp-2, -0x1.71ef74ba7f46dp-56, 0x1.169969bb465b6p+0, 0x1.8a1a3aee22935p-54, 0x1.045bb83e7684dp-2, 0x1.55a0e38e6971cp-2, 0x1.2e52b301f7224p-2, 0x1.7bd7f45ac71f3p-2, 0x1.c93324bcf0edep-2, 0x1.2dbece51d494bp-1},
    {0x1.a3a5ed82d9537p-2, 0x1.a2f7c09bac4fep-57, 0x1.171c990040746p+0, -0x1.f473dd6b85f46p-55, 0x1.0863bfcabf1b7p-2, 0x1.5a6928d510eb8p-2, 0x1.35d9080fc739bp-2, 0x1.86c15170b4b15p-2, 0x1.da0d3c8c3570ap-2, 0x1.3aa7f26052252p-1},
    {0x1.a80369a63aaa8p-2, -0x1.37a79bd79e20ep-58, 0x1.17a1cfe6c8b8dp+0, 0x1.a5eccd346e879p-56, 0x1.0c7a4dbaf6873p-2, 0x1.5f4ff5e22b76dp-2, 0x1.3d96ec4819f76p-2, 0x1.9211f1c8b0f55p-2, 0x1.eba0914141e0dp-2, 0x1.4836b507f75b3p-1},
    {0x1.ac62fec0b2a92p-2, 0x1.cb9f98321b68ep-56, 0x1.182915c92f066p+0, -0x1.960411b1d0e86p-56, 0x1.109fbef7deb6ep-2, 0x1.64562d09aa293p-2, 0x1.458e6f03a5083p-2, 0x1.9dce48771b245p-2, 0x1.fdf672e234b79p-2, 0x1.567484972a419p-1},
    {0x1.b0c4b51d33b86p-2, 0x1.beb0331fec2ffp-56, 0x1.18b27230e36f8p+0, -0x1.95d8ea0e501b7p-55, 0x1.14d4731dbe8ccp-2, 0x1.697cb90a1c95dp-2, 0x1.4dc1b668d1bbap-2, 0x1.a9fb020470024p-2, 0x1.088c5cd6c524cp-1, 0x1.656b6a3ec357bp-1},
    {0x1.b5289525368abp-2, 0x1.740498dbc8678p-57, 0x1.193decd7d6651p+0, 0x1.2a4ddfc8bbcdbp-56, 0x1.1918cc962cd31p-2, 0x1.6ec48d6a30f4ep-2, 0x1.5633009327e77p-2, 0x1.b69d07b894c26p-2, 0x1.1288e76f70e31p-1, 0x1.7526151e50509p-1},
    {0x1.b98ea7617ef3ap-2, 0x1.e506855f007dfp-57, 0x1.19cb8da9e60cbp+0, 0x1.9621cb45db982p-54, 0x1.1d6d30b2fabeap-2, 0x1.742ea6daf3993p-2, 0x1.5ee4a4cbb7dbep-2, 0x1.c3b9831c99d2dp-2, 0x1.1cf65b0a37370p-1, 0x1.85afe62ed39a3p-1},
    {0x1.bdf6f47ae6904p-2, 0x1.e7bfe52a68feap-56, 0x1.1a5b5cc659574p+0, -0x1.dab17012a3131p-54, 0x1.21d207ca4ca5ep-2, 0x1.79bc0b9f13dedp-2, 0x1.67d914d39d686p-2, 0x1.d155e1b6df104p-2, 0x1.27da8bb0e1f6cp-1, 0x1.9714fd1f274eap-1},
    {0x1.c261853b2d785p-2, -0x1.14e133210a239p-57, 0x1.1aed628169723p+0, -0x1.70ca5db610e41p-56, 0x1.2647bd53f06c5p-2, 0x1.7f6dcbf7794c0p-2, 0x1.7112de41ca430p-2, 0x1.df77d905d2388p-2, 0x1.333ba50ee2a25p-1, 0x1.a9624636f514cp-1},
    {0x1.c6ce628dd132cp-2, -0x1.a2522b121d18dp-58, 0x1.1b81a765da37ap+0, -0x1.4c90b894d2358p-54, 0x1.2acec0080207cp-2, 0x1.8545029578833p-2, 0x1.7a94abf55c15fp-2, 0x1.ee256abdd6a84p-2, 0x1.3f20303d58381p-1, 0x1.bca589572dcebp-1},
    {0x1.cb3d9580ea2b8p-2, 0x1.d97300b6fe27ap-56, 0x1.1c183436a246fp+0, -0x1.70a6c9a94a0dcp-57, 0x1.2f6781feef7e1p-2, 0x1.8b42d512fce46p-2, 0x1.8461479dda292p-2, 0x1.fd64e94f432cbp-2, 0x1.4b8f19fc486e8p-1, 0x1.d0ed7a3118d1bp-1},
    {0x1.cfaf27460fe9fp-2, -0x1.8bf764b05d2eap-57, 0x1.1cb111f0a37bcp+0, -0x1.86635172d4427p-55, 0x1.341278d2eebedp-2, 0x1.91687471015e6p-2, 0x1.8e7b9b5ad0393p-2, 0x1.069e7e5ce454dp-1, 0x1.588fb961e9423p-1, 0x1.e649c9cf78684p-1},
    {0x1.d4232133444adp-2, -0x1.c74e56c24eaa3p-56, 0x1.1d4c49cc747fdp+0, 0x1.32855ac0de265p-57, 0x1.38d01dc2f8d6ap-2, 0x1.97b71d9cb8fddp-2, 0x1.98e6b37457baep-2, 0x1.0eda53d981aaep-1, 0x1.6629d709a1520p-1, 0x1.fccb398fe6e3ep-1},
    {0x1.d8998cc3e6049p-2, 0x1.885cf0812e90cp-56, 0x1.1de9e5403c408p+0, 0x1.a8e071bcdcfbap-54, 0x1.3da0edd75f233p-2, 0x1.9e3019fbce474p-2, 0x1.a3a5c02e3ebf6p-2, 0x1.1769a6933899cp-1, 0x1.7465b4cd428cep-1, 0x1.0a41d7d6bdc8fp+0},
    {0x1.dd127399aabe7p-2, 0x1.d06ba5a9e100bp-57, 0x1.1e89ee01a019cp+0, 0x1.56b8a22a97789p-55, 0x1.42856a0810707p-2, 0x1.a4d4c00027674p-2, 0x1.aebc17b79c15bp-2, 0x1.20505b0ac616cp-1, 0x1.834c1613f53b6p-1, 0x1.16c326c080b77p+0},
    {0x1.e18ddf7da106bp-2, -0x1.5802aa788ab27p-58, 0x1.1f2c6e07c5944p+0, -0x1.78cb62ed586d1p-59, 0x1.477e1764a53b6p-2, 0x1.aba673c3a4c6dp-2, 0x1.ba2d3838c35fap-2, 0x1.29928befaaf41p-1, 0x1.92e648c353bfcp-1, 0x1.23f3c3cf4da52p+0},
    {0x1.e60bda613a78fp-2, 0x1.c2a6a0bcc4de4p-61, 0x1.1fd16f8d68a0ep+0, 0x1.d003d2c11de9ap-54, 0x1.4c8b7f3e4bc4ap-2, 0x1.b2a6a7ac57a73p-2, 0x1.c5fcca01b1daap-2, 0x1.33348d7ba00d7p-1, 0x1.a33e2ee05c00fp-1, 0x1.31de9ffe52119p+0},
    {0x1.ea8c6e5f5e67fp-2, -0x1.6a70eb7b9d190p-56, 0x1.2078fd1307479p+0, -0x1.ecc58e0c9f428p-60, 0x1.51ae2f53ae20fp-2, 0x1.b9d6dd19b71f0p-2, 0x1.d22ea1db35d6ep-2, 0x1.3d3af10a03b41p-1, 0x1.b45e48ef1d28dp-1, 0x1.408f7129fd056p+0},
    {0x1.ef0fa5bd85625p-2, 0x1.7b935cc77bdacp-56, 0x1.2123216123cd1p+0, -0x1.e8a25bc94cc63p-54, 0x1.56e6b9feee197p-2, 0x1.c138a51b63305p-2, 0x1.dec6c37d3f926p-2, 0x1.47aa88efe8d03p-1, 0x1.c651c1216a513p-1, 0x1.5012c1775d1d5p+0},
    {0x1.f3958aecddef4p-2, -0x1.fc136a088f247p-58, 0x1.21cfe78a9e62ap+0, 0x1.be6de8901edf1p-55, 0x1.5c35b665d4687p-2, 0x1.c8cda1320fcb2p-2, 0x1.ebc9642cfab91p-2, 0x1.52886c99d65e1p-1, 0x1.d924776660629p-1, 0x1.6076000fea3aap+0},
    {0x1.f81e288b7ae20p-2, -0x1.0803b85ba0753p-56, 0x1.227f5aef2780cp+0, -0x1.05bd43acb0677p-54, 0x1.619bc0ac52c06p-2, 0x1.d097841b3c74bp-2, 0x1.f93aed8584847p-2, 0x1.5dd9fcf4b5b3bp-1, 0x1.ece30e6e3ab9cp-1, 0x1.71c79351e8f8cp+0},
    {0x1.fca989658baafp-2, -0x1.10e10e38b25f6p-57, 0x1.2331873dcc1dep+0, -0x1.c82f0a28abddbp-54, 0x1.67197a297a075p-2, 0x1.d89812a8690c5p-2, 0x1.0390003725e00p-1, 0x1.69a4e927e8527p-1, 0x1.00cd7cdbe5b8bp+0, 0x1.8416ec98e56d2p+0},
    {0x1.009bdc3b4f877p-1, -0x1.3064fb1e11a68p-56, 0x1.23e678779d056p+0, -0x1.58de11a36982fp-54, 0x1.6caf899f08571p-2, 0x1.e0d124a284d76p-2, 0x1.0abebc2133213p-1, 0x1.75ef33a704091p-1, 0x1.0bad465f7b2dap+0, 0x1.97749dc5706eap+0},
    {0x1.02e46075785a1p-1, 0x1.d1c90e55a0353p-56, 0x1.249e3af272a2fp+0, -0x1.9069a6e870a78p-56, 0x1.725e9b73b49e4p-2, 0x1.e944a5ba62b0fp-2, 0x1.122c371635992p-1, 0x1.82bf37a24704fp-1, 0x1.171885b2e71a7p+0, 0x1.abf270af61fffp+0},
    {0x1.052e571060fd4p-1, -0x1.c950a3d72b996p-55, 0x1.2558db5bceab9p+0, 0x1.f5e1e630bdeadp-55, 0x1.782761f060333p-2, 0x1.f1f496870c08fp-2, 0x1.19db1e5d559c6p-1, 0x1.901baedd76836p-1, 0x1.23175dda384d0p+0, 0x1.c1a380b2713c1p+0},
    {0x1.0779c5d4df4b8p-1, 0x1.d8e760dec5bd6p-55, 0x1.261666bbdd21dp+0, -0x1.886172063dca4p-55, 0x1.7e0a958059502p-2, 0x1.fae30d92dc61dp-2, 0x1.21ce41d7f8106p-1, 0x1.9e0bb7f58b977p-1, 0x1.2fb27c873ebf3p+0, 0x1.d89c568a04c1dp+0},
    {0x1.09c6b2a636bb7p-1, 0x1.bd43c6bf93029p-57, 0x1.26d6ea789648cp+0, 0x1.16f6ad7745aeap-56, 0x1.8408f4f4dc467p-2, 0x1.02091c3c3026dp-1, 0x1.2a08960aa2818p-1, 0x1.ac96dd1e539d2p-1, 0x1.3cf324800922ep+0, 0x1.f0f306b6c6555p+0},
    {0x1.0c152382d7366p-1, -0x1.ee69168669e98p-55, 0x1.279a74590331cp+0, 0x1.34863b4237a96p-54, 0x1.8a2345cc04427p-2, 0x1.06c22e8802d6fp-1, 0x1.328d3648d3d85p-1, 0x1.bbc51b61ff4cdp-1, 0x1.4ae338e3c7c2bp+0, 0x1.055fa95769e29p+1},
};

} // namespace

} // namespace Rodu387
} // namespace Kelrune
