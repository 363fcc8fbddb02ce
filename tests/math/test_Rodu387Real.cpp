/*
 * Tests the real elementary functions of Rodu387.h: trigonometric and inverse trigonometric,
 * hyperbolic and inverse hyperbolic, the exponentials and logarithms, Ln1, Power, Pythag and small
 * helpers. Most tests hand tables of hard cases to ExpectCorrectlyRounded from HardCases.h, with a
 * name for messages, the function and the table length. Each row pairs an argument with its
 * correctly rounded result in hexadecimal so both are exact doubles. The other tests compare with
 * the C library within a few ulp through UlpError, or fix exact values, signed zeros, infinities
 * and NaN at the edges.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <iterator>
#include <limits>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/tests/math/HardCases.h"

using namespace Kelrune;

namespace {

const double Inf = std::numeric_limits<double>::infinity();
const double QNaN = std::numeric_limits<double>::quiet_NaN();

// Relative difference in units of double epsilon; exact matches and matching
// NaN/infinities give 0.
double UlpError(double Got, double Want) {
    // A NaN reference accepts only a NaN result. A NaN result against a finite reference falls
    // through to a NaN error, which fails every EXPECT_LE.
    if (std::isnan(Want))
        return std::isnan(Got) ? 0.0 : INFINITY;
    // Equality comes first, so matching infinities and zeros of either sign score 0 before the
    // infinity test below.
    if (Got == Want)
        return 0.0;
    // Any remaining infinity on either side is an unbounded error.
    if (std::isinf(Want) || std::isinf(Got))
        return INFINITY;
    // Flooring the scale at DBL_MIN keeps zero and subnormal references from blowing up the
    // quotient. For Want = 5e-324 and Got = 0 the error is 2^-1074 / 2^-1022 / 2^-52 = 1 ulp.
    const double scale = std::max(std::fabs(Want), DBL_MIN);
    return std::fabs(Got - Want) / scale / DBL_EPSILON;
}

struct UnaryCase {
    const char* Name;
    double (*F)(double);
    double (*Ref)(double);
    double X;
};

TEST(Rodu387Real, FunctionsAgreeWithCmathWithinTwoUlp) {
    // The arguments span both zeros, the least subnormal, tiny and ordinary values, and huge ones
    // up to 1e300. This reaches the small-argument, reduction and overflow paths.
    const double args[] = {0.0, -0.0, 1e-300, 5e-324, 1e-20, 0.3, -0.7, 1.0, 2.5, -3.25, 100.0, 1e10, 1e22, 1e300};
    struct Fn {
        const char* Name;
        double (*F)(double);
        double (*Ref)(double);
        // UnitDomain drops arguments of magnitude above 1. For Ln1 this also skips arguments above
        // 1 where log1p is defined.
        bool UnitDomain;
    };
    const Fn fns[] = {
        {"Sin", Sin, [](double x) { return std::sin(x); }, false},
        {"Cos", Cos, [](double x) { return std::cos(x); }, false},
        {"Tan", Tan, [](double x) { return std::tan(x); }, false},
        {"ArcTan", ArcTan, [](double x) { return std::atan(x); }, false},
        {"ArcSin", ArcSin, [](double x) { return std::asin(x); }, true},
        {"ArcCos", ArcCos, [](double x) { return std::acos(x); }, true},
        {"Sinh", Sinh, [](double x) { return std::sinh(x); }, false},
        {"Cosh", Cosh, [](double x) { return std::cosh(x); }, false},
        {"Tanh", Tanh, [](double x) { return std::tanh(x); }, false},
        {"ArcSinh", ArcSinh, [](double x) { return std::asinh(x); }, false},
        {"ArcTanh", ArcTanh, [](double x) { return std::atanh(x); }, true},
        {"Exp", Exp, [](double x) { return std::exp(x); }, false},
        {"Exp2", Exp2, [](double x) { return std::exp2(x); }, false},
        {"Ln1", Ln1, [](double x) { return std::log1p(x); }, true},
    };
    for (const auto& f : fns)
        for (double x : args) {
            // 1.0 itself is kept. ArcTanh(1) and atanh(1) must both be INF, which UlpError scores
            // 0.
            if (f.UnitDomain && std::fabs(x) > 1.0)
                continue;
            EXPECT_LE(UlpError(f.F(x), f.Ref(x)), 2.0) << f.Name << "(" << x << ")";
        }
}

TEST(Rodu387Real, LargeTrigArgumentsAreFullyReduced) {
    // Values from an arbitrary-precision reduction (numpy / the C library).
    EXPECT_NEAR(Sin(1e22), -0.8522008497671888, 1e-15);
    EXPECT_NEAR(Cos(1e300), -0.5753861119575491, 1e-15);
    EXPECT_NEAR(Tan(std::ldexp(1.0, 70)), -16.549480186424013, 1e-13);
    // Sin must reduce 2^64 rather than hand the argument back unchanged.
    EXPECT_NE(Sin(std::ldexp(1.0, 64)), std::ldexp(1.0, 64));
    double s, c;
    // SinCos must give bit-identical results to the separate Sin and Cos, even for a huge
    // argument.
    SinCos(1e22, s, c);
    EXPECT_EQ(s, Sin(1e22));
    EXPECT_EQ(c, Cos(1e22));
}

TEST(Rodu387Real, ExponentialEdges) {
    EXPECT_EQ(Exp(0.0), 1.0);
    // e must come out as exactly the double M_E, the correctly rounded value.
    EXPECT_EQ(Exp(1.0), M_E);
    EXPECT_EQ(Exp(-Inf), 0.0);
    EXPECT_EQ(Exp(Inf), Inf);
    EXPECT_EQ(Exp2(-Inf), 0.0);
    EXPECT_EQ(Exp2(Inf), Inf);
    EXPECT_EQ(Exp10(-Inf), 0.0);
    EXPECT_EQ(Exp10(Inf), Inf);
    // Integer arguments whose results are exact must give those results exactly: 10^3 and 2^10.
    EXPECT_EQ(Exp10(3.0), 1000.0);
    EXPECT_EQ(Exp2(10.0), 1024.0);
    // 1000 is past the overflow point, so the result saturates to Inf.
    EXPECT_EQ(Exp(1000.0), Inf);
    EXPECT_TRUE(std::isnan(Exp(QNaN)));
}

// Hard cases of the exponentials, correctly rounded by mpmath
// (data/exponential_hard_cases.py): published worst cases, whose results lie
// within 2^-98 of a rounding boundary (the extended-precision form rounds
// about half of them wrongly), arguments that the fast double-double form
// rounds wrongly when its error bound is taken as zero, and the ends of the
// range of that form.
TEST(Rodu387Real, ExponentialsCorrectlyRoundedOnHardCases) {
    // Each row is an argument and its correctly rounded exponential. A mismatch is reported
    // through the "Exp" name.
    const HardCase exp[] = {
        {0x1.0122ef37212ebp-1, 0x1.a702b2ce91b30p+0},
        {0x1.00d48a707b93ep-1, 0x1.a6c1f317c887bp+0},
        {0x1.305cf6d213b3fp-1, 0x1.cfe290357ba4cp+0},
        {0x1.a32622823f2dep-1, 0x1.223b63fe94c65p+1},
        {0x1.fedc746ddf8fap-1, 0x1.5b2ac0ee30555p+1},
        {0x1.3d93041e48c28p+0, 0x1.ba8cf3ec8e4a4p+1},
        {-0x1.5fa22a4d45884p+7, 0x1.464e100ab17ecp-254},
        {-0x1.5fb807989195bp-3, 0x1.af34d7a418c4bp-1},
        {-0x1.6000000000002p-51, 0x1.ffffffffffffap-1},
        {-0x1.602cf7805de7fp-8, 0x1.fd4189aed1ba7p-1},
        {-0x1.607e9f656be89p+4, 0x1.295e70eea9166p-32},
        {-0x1.60f025efd0ff3p-16, 0x1.fffd3e219ab4dp-1},
        {-0x1.610000000003dp-46, 0x1.fffffffffff4fp-1},
        {-0x1.80000018p-26, 0x1.ffffff4000001p-1},
        {-0x1.8d414fba7abdp+8, 0x1.d7ca84b6ef875p-574},
        {-0x1.9f62c3955eb04p+8, 0x1.a7224dd0bf5b3p-600},
        {-0x1.e9be48e86768bp+8, 0x1.5da687e11d9ebp-707},
        {-0x1.ff43ee151a114p+4, 0x1.ddb69140452d5p-47},
        {-0x1.b593d166bde4ep+8, 0x1.a28b37f28778bp-632},
        {-0x1.ec8b363292214p-1, 0x1.874c912f89d89p-2},
        {-0x1.d3f3799439415p-3, 0x1.976a4c9985f5bp-1},
        {0x1.06df533cb8388p+9, 0x1.675dc7993a714p+758},
        {0x1.a32df3f95c8a4p+8, 0x1.adffe8ca99bbdp+604},
        {0x1.e2647d2243958p-3, 0x1.43fe1afe79fe7p+0},
        {0x1.69caef97ba948p-3, 0x1.3176f302060c5p+0},
        {0x1.f4263d5b918d6p-1, 0x1.53faae6a943e7p+1},
        {0x1.62p+9, 0x1.586f6bf260cf1p+1021},
        {-0x1.62p+9, 0x1.7c8ab2288c9abp-1022},
    };
    // Several rows come in pairs one ulp apart, so both sides of a cut in the method are exercised
    // with the same table.
    const HardCase exp2[] = {
        {0x1.0002ff1388649p+9, 0x1.0430115918f99p+512},
        {0x1.003b81681e9bap+9, 0x1.61555f75885b4p+512},
        {0x1.4f3b81681e9bap+9, 0x1.61555f75885b4p+670},
        {0x1.8f02ff1388649p+9, 0x1.0430115918f99p+798},
        {-0x1.f476faeba9535p+8, 0x1.72fd4293ffbb1p-501},
        {0x1.5793ffd7ff68p+6, 0x1.dbe7c080bdb2fp+85},
        {0x1.a7a9ef6017f3p+7, 0x1.c7b046f5479b3p+211},
        {0x1.12df5e8c49914p+9, 0x1.ad1232b7950cbp+549},
        {0x1.fep+9, 0x1.0000000000000p+1020},
        {-0x1.fep+9, 0x1.0000000000000p-1020},
        {0x1p-1, 0x1.6a09e667f3bcdp+0},
        {-0x1.1271ba5db39acp+7, 0x1.b6f041b478695p-138},
        {-0x1.ee02ed561d2e4p-1, 0x1.064f96c909de1p-1},
        {0x1.db2e092f1547cp-6, 0x1.0532cf64cf103p+0},
        {0x1.e9cc3021c300ep-1, 0x1.f0d6e6fdf7a5dp+0},
        {0x1p-8, 0x1.00b1afa5abcbfp+0},
        {0x1.8p-7, 0x1.02168143b0281p+0},
        {-0x1p-8, 0x1.fe9d96b2a23d9p-1},
        {0x1p-60, 0x1.0000000000000p+0},
        {-0x1p-9, 0x1.ff4eaca4391b6p-1},
        {-0x1.f1571c460c856p+0, 0x1.0a5d9f06e2d2bp-2},
        {-0x1.6037ffe022babp+5, 0x1.f6632d0386769p-45},
        {-0x1.ce318908584f4p+9, 0x1.8789865721d91p-925},
        {0x1.72cb61979e9dbp+9, 0x1.810dbe0fac0c5p+741},
        {-0x1.087806c13c712p+5, 0x1.eb9e28ade71b3p-34},
        {-0x1.f82667a42da4p+5, 0x1.f96354bc611cfp-64},
        {0x1.3d3fec49200bcp+2, 0x1.f0f957aed942dp+4},
        {0x1.fdff7ffffffffp+9, 0x1.fe9d96b2a2115p+1019},
        {0x1.fdff8p+9, 0x1.fe9d96b2a23d9p+1019},
        {-0x1.fdff7ffffffffp+9, 0x1.00b1afa5abe23p-1020},
        {-0x1.fdff8p+9, 0x1.00b1afa5abcbfp-1020},
    };
    // The last is 10^23, exactly halfway between two doubles: ties to even.
    const HardCase exp10[] = {
        {0x1.00292f9da115p-15, 0x1.00049bb4b81edp+0},
        {0x1.003bd6aafe8bp-46, 0x1.0000000000094p+0},
        {0x1.007316b43215bp-1, 0x1.95973a76b8049p+1},
        {0x1.00e15215c5d84p+2, 0x1.428dd65fda884p+13},
        {0x1.01b5157a97043p+8, 0x1.0f9876b98711ep+856},
        {0x1.0a7e91e09c898p+0, 0x1.5fad460a29b17p+3},
        {0x1.26ae67386c38fp+7, 0x1.5eea883738445p+489},
        {0x1.5e3a632d99b8dp+7, 0x1.a494ec4a43be2p+581},
        {0x1.8e8fd75d690a6p+7, 0x1.feeb7deaf5fa3p+661},
        {0x1.9126702a550e4p+7, 0x1.3a4b7fa883938p+666},
        {0x1.044fad7a5c129p+8, 0x1.aa26e91bc29ecp+864},
        {0x1.2dd300c59e46ap+8, 0x1.8e7cd4fe0db94p+1002},
        {0x1.de0e7f0aeaa24p+7, 0x1.06433be5debddp+794},
        {0x1.09d7641e54ep+0, 0x1.5d9e0333bed6bp+3},
        {0x1.a427befaaa9dcp+7, 0x1.d18b96c5d0801p+697},
        {-0x1.bdf1beaf9068p+3, 0x1.a1b9753172641p-47},
        {-0x1.a857409d3da15p+7, 0x1.230d90ca56b59p-705},
        {-0x1.fd7fe696165aap+6, 0x1.d3cb619b81e85p-424},
        {0x1.535bda5c5ac6p+6, 0x1.c7862aea36c1ep+281},
        {0x1.2d31faacd53p+0, 0x1.e080213c8fd07p+3},
        {0x1.33p+8, 0x1.c7b1f3cac7433p+1019},
        {-0x1.33p+8, 0x1.1fa182c40c60dp-1020},
        {0x1.6p+4, 0x1.0f0cf064dd592p+73},
        {-0x1p+0, 0x1.999999999999ap-4},
        {0x1.7p+4, 0x1.52d02c7e14af6p+76},
    };
    // std::size passes each table's length, so adding a row needs no other change.
    ExpectCorrectlyRounded("Exp", Exp, exp, std::size(exp));
    ExpectCorrectlyRounded("Exp2", Exp2, exp2, std::size(exp2));
    ExpectCorrectlyRounded("Exp10", Exp10, exp10, std::size(exp10));
}

// Hard cases of the logarithms, correctly rounded by mpmath
// (data/logarithm_hard_cases.py): published worst cases (the extended-
// precision form rounds several wrongly, and the double-double form does with
// its error bound taken as zero), arguments a few ulp from 1, whose results
// lie near midpoints, the ends of the range, below normal included, exact
// results, and within 2^-5 of 1 both sides of the table-free form's cut,
// arguments it rounds wrongly with its bound taken as zero and results near
// midpoints.
TEST(Rodu387Real, LogarithmsCorrectlyRoundedOnHardCases) {
    // Subnormal arguments are written with a 0x0. mantissa and exponent -1022. Pairs one ulp apart
    // straddle the cuts the comment above lists.
    const HardCase ln[] = {
        {0x1.a6ae5142326b5p+0, 0x1.00bcc31ebded7p-1},
        {0x1.a6ba95b1520f9p+0, 0x1.00cb9ef6145e1p-1},
        {0x1.a702b2ce91b3p+0, 0x1.0122ef37212ebp-1},
        {0x1.a775c6c1d8d3ep+0, 0x1.01ae25c609a38p-1},
        {0x1.b072ab04ee9bfp+0, 0x1.0c6f035e6797fp-1},
        {0x1.c877cba59d0acp+0, 0x1.281c515a0a3dbp-1},
        {0x1.1e852e6951306p+1, 0x1.9c8f0dc2695d4p-1},
        {0x1.5b2ac0ee30555p+1, 0x1.fedc746ddf8fap-1},
        {0x1.ffcd1f1e0c16fp+1, 0x1.62cabe3b007f3p+0},
        {0x1.eb85cf7cd78a1p+3, 0x1.5daab64268203p+1},
        {0x1.a455a70c31d8p+13, 0x1.3037993206e9dp+3},
        {0x1.467cb238723a1p+15, 0x1.547e538521ec9p+3},
        {0x1.a6004162f2b8cp+45, 0x1.fb103165bad11p+4},
        {0x1.131425b692c14p+46, 0x1.ff4e7056395fbp+4},
        {0x1.1bab071a55efap+210, 0x1.2353bae59be37p+7},
        {0x1.4fa3a11c45606p+210, 0x1.23a9dd633a01bp+7},
        {0x1.0634ed6474ee8p+211, 0x1.248e5773ca6b4p+7},
        {0x1.b79d04f74126dp+213, 0x1.285cb4e5301d2p+7},
        {0x1.a32dda9686508p-272, -0x1.7815f897e9afdp+7},
        {0x1.f401b6bff5d1bp-272, -0x1.77bbb18ffbbb2p+7},
        {0x1.033e55ab9fc7ap-273, -0x1.7a6ee4e1dd187p+7},
        {0x1.bdac7fcadfa24p-273, -0x1.79597b8111692p+7},
        {0x1.00e19889005cap-275, -0x1.7d395d13b3c05p+7},
        {0x1.fdb2b46c833edp-276, -0x1.7d3d6e1e26909p+7},
        {0x1.7766734435518p-279, -0x1.8202afe37bb88p+7},
        {0x1.fa64a78891ad6p-280, -0x1.82cc538160500p+7},
        {0x1.ffffffffffff8p-1, -0x1.0000000000002p-50},
        {0x1.ffffffffffffcp-1, -0x1.0000000000001p-51},
        {0x1.ffffffffffffep-1, -0x1.0000000000001p-52},
        {0x1.0000000000001p+0, 0x1.fffffffffffffp-53},
        {0x1.0000000000006p+0, 0x1.7fffffffffffcp-50},
        {0x1.fffffffffff5p-1, -0x1.600000000003dp-46},
        {0x1.000000000076p+0, 0x1.d7ffffffff934p-42},
        {0x1.fffffffff80b5p-1, -0x1.fd2c000003f4bp-39},
        {0x1.009a5b4a7fbf8p+0, 0x1.3459a861c0bfbp-9},
        {0x1.00fc1b1c30573p+0, 0x1.f73e95855b317p-9},
        {0x1p-1074, -0x1.74385446d71c3p+9},
        {0x0.fffffffffffffp-1022, -0x1.6232bdd7abcd2p+9},
        {0x1p-1022, -0x1.6232bdd7abcd2p+9},
        {0x1.fffffffffffffp+1023, 0x1.62e42fefa39efp+9},
        {0x1.23456789abcdep-1060, -0x1.6f4db0a45b22dp+9},
        {0x1.effffffffffffp-1, -0x1.0415d89e74455p-5},
        {0x1.fp-1, -0x1.0415d89e74444p-5},
        {0x1.07fffffffffffp+0, 0x1.f829b0e7832c2p-6},
        {0x1.08p+0, 0x1.f829b0e783300p-6},
        {0x1.04d2c1fd6f39dp+0, 0x1.31d145782c137p-6},
        {0x1.f38d336581dfbp-1, -0x1.9345c06956318p-6},
        {0x1.fd106ede2f971p-1, -0x1.78dd6e955fb09p-8},
        {0x1.01e082c6ade66p+0, 0x1.dec2028e7716cp-8},
        {0x1.ffefbea748fe1p-1, -0x1.0419ac7592a18p-13},
    };
    // Rows with exact results, such as 0x1p-1 giving -1, must come out bit for bit.
    const HardCase log2[] = {
        {0x1.e342239a2ap-1035, -0x1.0285559799d40p+10},
        {0x1.2ff40373cbbp-1030, -0x1.01702598b4b68p+10},
        {0x1.90564eb47015dp+0, 0x1.4a46d4bb4f1b7p-1},
        {0x1.9068e631d1d55p+0, 0x1.4a6921a4cc769p-1},
        {0x1.909dbc27f3d7dp+0, 0x1.4aca935db7e57p-1},
        {0x1.922ec78b3b527p+0, 0x1.4dac954fb4f48p-1},
        {0x1.9308bbd4ce7fp+0, 0x1.4f3c75fdfc031p-1},
        {0x1.94e2e20dff37ep+0, 0x1.529f7761cd34ep-1},
        {0x1.a04b5bbfeff7fp+0, 0x1.6725cbaf69de8p-1},
        {0x1.b88f00b6e3ad1p+0, 0x1.90fe4c188391ap-1},
        {0x1.e342239a2ap-1028, -0x1.00c5559799d40p+10},
        {0x1.0ba6fe5122e9p-1026, -0x1.007be3e128dc8p+10},
        {0x1.0003e817eff84p-1024, -0x1.fffffd2e9b45ap+9},
        {0x1.ffbd7d92d917ap+0, 0x1.ffa005d3258d6p-1},
        {0x1.ffffffffffffep-1, -0x1.71547652b82ffp-52},
        {0x1.0000000000001p+0, 0x1.71547652b82fdp-52},
        {0x1.fffffffff80b5p-1, -0x1.6f4a34e36a11fp-38},
        {0x1p-1074, -0x1.0c80000000000p+10},
        {0x1p+1023, 0x1.ff80000000000p+9},
        {0x1.fffffffffffffp+1023, 0x1.0000000000000p+10},
        {0x1p-1, -0x1.0000000000000p+0},
        {0x1.00eab738ff772p+0, 0x1.5204ac4d2c7b7p-8},
        {0x1.00751d1965a15p+0, 0x1.519df6ab1d737p-9},
        {0x1.0050c30e6182bp+0, 0x1.d1c5bfc190f2fp-10},
        {0x1.009ebdbd641cep+0, 0x1.c979f3b57681fp-9},
        {0x1.00be9ba34f5afp+0, 0x1.12970cb507b65p-8},
        {0x1.ffd4dcd0fb923p-1, -0x1.f1f48c74082bdp-12},
        {0x1.fd3c40ad0e8acp-1, -0x1.ffea469be65f3p-8},
        {0x1.fb07711a8ba09p-1, -0x1.cd38902b14f61p-7},
        {0x1.01p+0, 0x1.709c46d7aac77p-8},
        {0x1.00fffffffffffp+0, 0x1.709c46d7aab07p-8},
        {0x1.ffp-1, -0x1.71b0ea42e5fdap-9},
        {0x1.fefffffffffffp-1, -0x1.71b0ea42e614cp-9},
        {0x1.effffffffffffp-1, -0x1.77394c9d958edp-5},
        {0x1.fp-1, -0x1.77394c9d958d5p-5},
        {0x1.07fffffffffffp+0, 0x1.6bad3758efd5ap-5},
        {0x1.08p+0, 0x1.6bad3758efd87p-5},
        {0x1.039547b527365p+0, 0x1.488b811b17492p-6},
        {0x1.f549f154b7793p-1, -0x1.f3bd649259707p-6},
        {0x1.f9da0a5a6c964p-1, -0x1.1d8f9b91ea198p-6},
        {0x1.0168aa7c4144ep+0, 0x1.0373c4e033feap-7},
        {0x1.0006671f7ea3ep+0, 0x1.279473ed477b7p-13},
        {0x1.dffffffffffffp-1, -0x1.7d60496cfbb59p-4},
        {0x1.ep-1, -0x1.7d60496cfbb4cp-4},
        {0x1.0ffffffffffffp+0, 0x1.663f6fac91301p-4},
        {0x1.1p+0, 0x1.663f6fac91316p-4},
        {0x1.e5091987c487dp-1, -0x1.3fb4d98d72080p-4},
        {0x1.efa89cce5a748p-1, -0x1.7f5c43109ae25p-5},
        {0x1.0e7e88de7be60p+0, 0x1.4571d3156d00dp-4},
        {0x1.0acf6aa9e33f4p+0, 0x1.e8d152f240a67p-5},
        {0x1.e880b9cec3471p-1, -0x1.159d344bf9fd1p-4},
    };
    // Rows with integer logarithms, such as 0x1.f4p+9 (1000) giving 3, check exact results. The
    // subnormal rows check the low end.
    const HardCase log10[] = {
        {0x1.127ed722a5b8p-1028, -0x1.356db4d19cab0p+8},
        {0x1.553c114cff2bp-1026, -0x1.34bb61e364c88p+8},
        {0x1.31b3c2688e0b4p-1024, -0x1.342d7aed90170p+8},
        {0x1.fa551fc546894p-1024, -0x1.33f5618c2a97cp+8},
        {0x1.2afbde5ec86b2p-1023, -0x1.33e2e319ca755p+8},
        {0x1.0341fa5659dbp-987, -0x1.291c71f735f43p+8},
        {0x1.191f3ee5171f9p-987, -0x1.2913718275d68p+8},
        {0x1.e82af1397e151p-987, -0x1.28d6163943894p+8},
        {0x1.0b13759a35f06p-986, -0x1.28cc140a8fdc7p+8},
        {0x1.175dd4a907af4p-985, -0x1.287a03332d6d3p+8},
        {0x1.01adfe6f1869p-984, -0x1.2835eed545b9ap+8},
        {0x1.01d1ab9a3aff7p-983, -0x1.27e8cf2472c8bp+8},
        {0x1.011a4fedfe3e6p-959, -0x1.20af971431ed9p+8},
        {0x1.f19466221fd1cp-956, -0x1.1f7efd575bd4fp+8},
        {0x1.062818e468dbbp-950, -0x1.1df7da511d32ap+8},
        {0x1.ffffffffffffep-1, -0x1.bcb7b1526e50fp-54},
        {0x1.0000000000001p+0, 0x1.bcb7b1526e50dp-54},
        {0x1.fffffffff80b5p-1, -0x1.ba42d591b3308p-40},
        {0x1p-1074, -0x1.434e6420f4374p+8},
        {0x1.fffffffffffffp+1023, 0x1.34413509f79ffp+8},
        {0x1.f4p+9, 0x1.8000000000000p+1},
        {0x1.0f0cf064dd592p+73, 0x1.6000000000000p+4},
        {0x1.effffffffffffp-1, -0x1.c3d0837784c5dp-7},
        {0x1.fp-1, -0x1.c3d0837784c41p-7},
        {0x1.07fffffffffffp+0, 0x1.b5e908eb1375ap-7},
        {0x1.08p+0, 0x1.b5e908eb13790p-7},
        {0x1.07a9cb7ea2058p+0, 0x1.a3bf2b5465d63p-7},
        {0x1.f3591762e2cefp-1, -0x1.6413f0938a9d7p-7},
        {0x1.fb2512d1e96dp-1, -0x1.0f2f96e631cccp-8},
        {0x1.022a5c62848d8p+0, 0x1.df7c93b6d84f7p-9},
        {0x1.fffcc8fb32374p-1, -0x1.656fd82345312p-17},
    };
    ExpectCorrectlyRounded("Ln", Ln, ln, std::size(ln));
    ExpectCorrectlyRounded("Log2", Log2, log2, std::size(log2));
    ExpectCorrectlyRounded("Log10", Log10, log10, std::size(log10));
}

// The power, correctly rounded by mpmath (data/power_hard_cases.py): random
// arguments, bases next to 1 with large exponents, results next to the
// largest and smallest normal doubles, exact results ((2^27 - 1)^2 halfway
// between two doubles: to even), results close to a midpoint, arguments
// the double-double form rounds wrongly with its error bound taken as zero,
// and normal results with |y ln b| above 707 that the double-double test
// leaves to the slow path.
TEST(Rodu387Real, PowerCorrectlyRoundedOnHardCases) {
    // One call of Power(Base, Exponent) and its correctly rounded result.
    struct PowerCase {
        double Base, Exponent, Want;
    };
    const PowerCase cases[] = {
        {0x1.4f3b81681e9bap+3, 0x1.b333333333333p+0, 0x1.b1ef017ef431dp+5},
        {0x1.0c8e5a1e3e4d2p-7, -0x1.3a0f8c4e2b1d5p+2, 0x1.0208302351a15p+34},
        {0x1.92a7d1c3b5e6fp+9, 0x1.2f4e6a8c0d1b3p-3, 0x1.58cf524034aecp+1},
        {0x1.e3c2b1a0f9d8ep-1, 0x1.7d5c3b1a9f8e7p+6, 0x1.255278cd1f0f4p-8},
        {0x1.3b5d7f9e1c2a4p+0, -0x1.0a1b2c3d4e5f6p+8, 0x1.e91e4033e6710p-81},
        {0x1.8000000000000p+1, 0x1.b333333333333p+0, 0x1.9e45c2acce59ep+2},
        {0x1.0000000000001p+0, 0x1.0000000000000p+60, 0x1.41c7a8814be19p+369},
        {0x1.fffffffffffffp-1, -0x1.8000000000000p+61, 0x1.fe31152b7f02ap+553},
        {0x1.000001ad7f29bp+0, 0x1.dcd6500000000p+29, 0x1.349445c228792p+144},
        {0x1.0000000100000p+0, 0x1.62e42fefa39efp+39, 0x1.ffffff4e8de4dp+255},
        {0x1.0000000000000p+1, 0x1.ff7ffffffffffp+9, 0x1.ffffffffffd3ap+1022},
        {0x1.5bf0a8b145769p+1, 0x1.62e42fefa39efp+9, 0x1.ffffffffffdd6p+1023},
        {0x1.5bf0a8b145769p+1, -0x1.6232bdd7abcd2p+9, 0x1.0000000000125p-1022},
        {0x1.0000000000000p-1, 0x1.ff3ffffffffffp+9, 0x0.b504f333f9ee1p-1022},
        {0x1.fffffffffffffp+1023, 0x1.0000000000000p-1, 0x1.fffffffffffffp+511},
        {0x1.0000000000000p+2, 0x1.0000000000000p-1, 0x1.0000000000000p+1},
        {0x1.0000000000000p+1, 0x1.4000000000000p+3, 0x1.0000000000000p+10},
        {0x1.8000000000000p+3, 0x1.8000000000000p+1, 0x1.b000000000000p+10},
        {-0x1.8000000000000p+1, 0x1.4000000000000p+2, -0x1.e600000000000p+7},
        {0x1.0000000000000p-600, 0x1.0000000000000p-1, 0x1.0000000000000p-300},
        {0x1.ffffffc000000p+26, 0x1.0000000000000p+1, 0x1.ffffff8000000p+53},
        {0x1.6a09e6c000000p+26, 0x1.0000000000000p+1, 0x1.0000007c84becp+53},
        {-0x1.4f3b81681e9bap+3, 0x1.c000000000000p+2, -0x1.a697dc8bc649dp+23},
        {-0x1.4f3b81681e9bap+3, -0x1.8000000000000p+2, 0x1.9628156458bddp-21},
        {0x1.30a360288c934p+8, 0x1.5555555555555p-2, 0x1.aea23efce3259p+2},
        {0x1.d9dcf630e24a9p+7, 0x1.78099d8d6b460p+3, 0x1.9f098225ef712p+92},
        {0x1.acf956f96fc9cp+6, -0x1.79c164f96ab7ep+3, 0x1.4cf72dc84f73cp-80},
        {0x1.7bcf36e69260ap+8, 0x1.17fb385696ac0p-1, 0x1.9bd668d348be8p+4},
        {0x1.090421c1464c9p+8, 0x1.a125b59e67c00p+4, 0x1.d5b1c96c014a3p+209},
        {0x1.6dfbb92b58159p+4, -0x1.2100ab284aea0p+2, 0x1.866d1a97ebe50p-21},
        {0x1.7350f0a6e0321p+6, 0x1.3345219f18c8ep+4, 0x1.718476b220bafp+125},
        {0x1.76069b02c08c5p+8, 0x1.8000000000000p+1, 0x1.8f343228402a1p+25},
        {0x1.11211bf962255p+7, -0x1.2d142f7a550b8p+4, 0x1.6f03c8e6b6b71p-134},
        {0x1.2be0e933bef52p+8, 0x1.b333333333333p+0, 0x1.fbc22ee1005b3p+13},
        {0x1.9b0ac22106505p+6, -0x1.33bb39fdfcdddp+4, 0x1.608f81f75f160p-129},
        {0x1.22021b4215abap+8, -0x1.24a8f1d92f380p+3, 0x1.23e2be7bfc5c9p-75},
        {0x1.c70a9189627dap+7, 0x1.0618e0be35430p+1, 0x1.05dd49d632a8dp+16},
        {0x1.00000fcc7e3f7p+0, 0x1.1b8a6d0db2881p+26, 0x1.f8d5f1520a957p+100},
        {0x1.45c2d9ee970f1p+8, 0x1.bdbdd33113870p+3, 0x1.3673c97f1a7b3p+116},
        {0x1.4baa47e2d5499p+7, 0x1.b333333333333p+0, 0x1.72f3f16d8b1bfp+12},
        {0x1.21b2c5a6484c2p+8, -0x1.49c2b0d1a8476p+3, 0x1.a6150231e6717p-85},
        {0x1.000003da3602ap+0, 0x1.c197f23b6818cp+24, 0x1.b1c47fcf55641p+9},
        {0x1.00ec51d7f4c69p+0, -0x1.a8959345eb736p+16, 0x1.79d3f08c5f817p-565},
        {0x1.f4b4634ebd527p+2, -0x1.57d4e93f370dep+8, 0x1.7c4124b398e51p-1021},
        {0x1.95e6d1463db2cp+3, -0x1.168e7b3f787e6p+8, 0x1.113b982ef3047p-1021},
        {0x1.4565bf4804741p+1, 0x1.7b18d4c484533p+9, 0x1.7d1482896b271p+1020},
        {0x1.25b849b702f80p+3, 0x1.3f1781e24177bp+8, 0x1.76ec86ac454d5p+1020},
        {0x1.cb68d5d5b4018p+3, 0x1.098a07e168f85p+8, 0x1.8de27b2c3e5c7p+1020},
        {0x1.a37b90cae2a1ap+3, -0x1.12f938eedc2c3p+8, 0x1.1ff6cd550ef8dp-1021},
    };
    // The comparison is EXPECT_EQ, so each result must be the listed double exactly. Hexfloat
    // output shows the differing bits on a mismatch.
    for (const PowerCase& c : cases)
        EXPECT_EQ(Power(c.Base, c.Exponent), c.Want) << std::hexfloat << c.Base << " ^ " << c.Exponent;
}

// Zero, infinities, negative bases, overflow and results below normal keep
// what the extended-precision form gives, and a NaN operand gives NaN.
TEST(Rodu387Real, PowerSpecialsAsTheExtendedForm) {
    // Each row is Base then Exponent. The pairs cover signed zeros, infinities, negative bases
    // with integer and non-integer exponents, overflow, underflow below normal, and unit bases.
    const double cases[][2] = {
        {0.0, 2.0}, {0.0, 0.0}, {0.0, -1.0}, {-0.0, -3.0}, {-0.0, 3.0}, {-0.0, 0.5}, {Inf, 2.0}, {Inf, -2.0},
        {-Inf, 3.0}, {-Inf, 2.0}, {-Inf, -3.0}, {2.0, Inf}, {0.5, Inf}, {2.0, -Inf}, {1.0, Inf}, {-1.0, Inf},
        {1.0, QNaN}, {QNaN, 0.0}, {QNaN, 1.0}, {2.0, QNaN}, {-2.0, 0.5}, {-8.0, 1.0 / 3}, {-2.0, 3.0},
        {-2.0, 0x1p60}, {-1.0, 0x1.fffffffffffffp+52}, {10.0, 400.0}, {10.0, -400.0}, {2.0, 1024.0},
        {2.0, -1074.0}, {2.0, -1075.0}, {0x1p-1074, 0.5}, {0x1p-1074, 2.0}, {DBL_MAX, 1.0},
        {-DBL_MAX, 1.0}, {7.0, 0.0}, {-7.0, 0.0}, {1.0, 1e300}, {0x1.0000000000001p+0, 1e300},
    };
    for (const auto& c : cases) {
        // The reference is pow on long double, rounded back to double. A NaN operand is forced to
        // a NaN reference because the C pow returns 1 for pow(1, NaN) and pow(NaN, 0), and Power
        // must not.
        const double want = std::isnan(c[0]) || std::isnan(c[1])
                                ? QNaN
                                : static_cast<double>(std::pow(static_cast<long double>(c[0]), static_cast<long double>(c[1])));
        const double got = Power(c[0], c[1]);
        // A NaN never equals itself, so a NaN reference is checked with isnan instead of
        // EXPECT_EQ.
        if (std::isnan(want))
            EXPECT_TRUE(std::isnan(got)) << c[0] << " ^ " << c[1];
        else
            EXPECT_EQ(got, want) << std::hexfloat << c[0] << " ^ " << c[1];
    }
}

// Hard cases of the trigonometric functions, correctly rounded by mpmath
// (data/trigonometric_hard_cases.py): published worst cases of sin and tan,
// arguments that the fast double-double form rounds wrongly when its error
// bound is taken as zero, and the edges of that form (the tiny argument cut,
// the end of the reduction's range, the doubles closest to multiples of pi/2,
// huge arguments, the least double).
TEST(Rodu387Real, TrigonometricFunctionsCorrectlyRoundedOnHardCases) {
    // The rows include arguments one ulp on each side of several cuts, both signs of the same
    // magnitude, and the least subnormal, which must come back unchanged.
    const HardCase sin[] = {
        {0x1.005023d32fee5p+1, 0x1.d109ad145c88fp-1},
        {0x1.00874a5f9fc33p-13, 0x1.00874a54e4265p-13},
        {0x1.009ee184a02e7p-8, 0x1.009eb68a55928p-8},
        {0x1.0102947e7003bp-3, 0x1.0056056c44c8bp-3},
        {0x1.013b76f655be4p-4, 0x1.01102ffcdb46bp-4},
        {0x1.0192deafac33fp+0, 0x1.b0868a9061ed0p-1},
        {0x1.04394261cffa6p-1, 0x1.f25404e95ed63p-2},
        {0x1.043e268ba402ap+1, 0x1.ca3e4da58b3bdp-1},
        {0x1.0518fffe634f2p-2, 0x1.024715d80524cp-2},
        {0x1.057e5c72ad274p+0, 0x1.b4ab7e8a7a6f5p-1},
        {0x1.184a0aa58191dp-24, 0x1.184a0aa58191ap-24},
        {0x1.30c7efbee12acp-24, 0x1.30c7efbee12a8p-24},
        {0x1.5d9b876341713p+1, 0x1.9871447a6afbdp-2},
        {0x1.6ebdedd37ba17p+1, 0x1.1776f58950d0cp-2},
        {0x1.00f620e3203b4p-7, 0x1.00f5744a7cb3ap-7},
        {0x1.4035693923ab9p+13, -0x1.dcfde25368c9bp-1},
        {0x1.48d28d92a3ef8p+17, -0x1.7eb6629b871f7p-1},
        {0x1.f26a68c8c8eefp+1, -0x1.5dda27ccd081fp-1},
        {0x1.555565cdf6e8dp-9, 0x1.55554c8542d2dp-9},
        {0x1.fffffffffffffp-28, 0x1.fffffffffffffp-28},
        {0x1p-27, 0x1.0000000000000p-27},
        {-0x1p-27, -0x1.0000000000000p-27},
        {0x1.fffffffffffffp+31, -0x1.d912e6276ecb2p-2},
        {0x1p+32, -0x1.d9130288cfb14p-2},
        {-0x1.0000000000001p+32, 0x1.d9133b4b901acp-2},
        {0x1.921fb54442d18p+0, 0x1.0000000000000p+0},
        {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53},
        {-0x1.921fb54442d18p-1, -0x1.6a09e667f3bccp-1},
        {0x1.921fb54442d18p-10, 0x1.921faaee6472dp-10},
        {0x1.63p+8, -0x1.f9bd0307d1de3p-16},
        {0x1.6c6cbc45dc8dep+5, 0x1.0000000000000p+0},
        {0x1.b951f1572eba5p+23, -0x1.0000000000000p+0},
        {-0x1.b951f1572eba5p+31, 0x1.f54f5227a4e84p-52},
        {0x1.0f0cf064dd592p+73, -0x1.b453ab76bf397p-1},
        {0x1.7e43c8800759cp+996, -0x1.a2c16b010e385p-1},
        {0x0.0000000000001p-1022, 0x0.0000000000001p-1022},
    };
    // For the tiny arguments and the least subnormal, cos rounds to exactly 1, so these rows check
    // that no spurious ulp is lost.
    const HardCase cos[] = {
        {0x1.9a25600f4c2a8p+9, -0x1.e351211461287p-1},
        {0x1.1d7a592b7b40ep+10, -0x1.d4a155eb08727p-5},
        {0x1.633606000a7f2p+8, -0x1.f4a37493276d5p-1},
        {0x1.af81eef3efd28p-5, 0x1.ff4a3511ee521p-1},
        {0x1.b0fb30f11696ep-3, 0x1.f499a2109e3e9p-1},
        {0x1.b3270f10e67efp-5, 0x1.ff471fb08cb05p-1},
        {0x1.818833e80cdeep+13, -0x1.fffaaf54ffe39p-1},
        {0x1.7ca6f192a1b53p+7, -0x1.06f5b52712827p-2},
        {0x1.fb1eb78955957p+16, 0x1.cb42a07261ca1p-1},
        {0x1.5a945f984e348p-6, 0x1.ffe2acf123b8fp-1},
        {0x1.a93235f0b6eb2p-9, 0x1.ffff4f7219e91p-1},
        {0x1.468c29a88b657p+7, 0x1.fdf8806e31fe5p-1},
        {0x1.fffffffffffffp-28, 0x1.0000000000000p+0},
        {0x1p-27, 0x1.0000000000000p+0},
        {-0x1p-27, 0x1.0000000000000p+0},
        {0x1.fffffffffffffp+31, -0x1.c61612145899dp-1},
        {0x1p+32, -0x1.c6160ab00cc87p-1},
        {-0x1.0000000000001p+32, -0x1.c615fbe773d12p-1},
        {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54},
        {0x1.921fb54442d18p+1, -0x1.0000000000000p+0},
        {-0x1.921fb54442d18p-1, 0x1.6a09e667f3bcdp-1},
        {0x1.921fb54442d18p-10, 0x1.ffffd88586ee6p-1},
        {0x1.63p+8, -0x1.fffffffc18e4cp-1},
        {0x1.6c6cbc45dc8dep+5, -0x1.6d61b58c99c43p-61},
        {0x1.b951f1572eba5p+23, -0x1.f54f5227a4e84p-60},
        {-0x1.b951f1572eba5p+31, 0x1.0000000000000p+0},
        {0x1.0f0cf064dd592p+73, 0x1.0be2cef01c8f4p-1},
        {0x1.7e43c8800759cp+996, -0x1.2699022adc4c1p-1},
        {0x0.0000000000001p-1022, 0x1.0000000000000p+0},
    };
    // Tan shares its arguments with the sin and cos tables where possible, so one reduction error
    // would show in all three.
    const HardCase tan[] = {
        {0x1.0004b89dcb553p-11, 0x1.0004b9f3338f8p-11},
        {0x1.005c4ae44e6cp+0, 0x1.8fef1e1cdf9afp+0},
        {0x1.0070ebbf6ca19p-3, 0x1.01ca2fea89dabp-3},
        {0x1.00ddeead167aap-4, 0x1.01344576f9c8bp-4},
        {0x1.00ebb6cf8a60fp+0, 0x1.91de44863ac8cp+0},
        {0x1.0104f7d0ed63fp-8, 0x1.01054e2c67be8p-8},
        {0x1.02a3ad2ef6f44p-24, 0x1.02a3ad2ef6f49p-24},
        {0x1.0807c9374cc91p-1, 0x1.22399489845a5p-1},
        {0x1.064e5f79f5c89p-2, 0x1.0c32b64656024p-2},
        {0x1.0a402fcc79291p-25, 0x1.0a402fcc79292p-25},
        {0x1.0dffffffd7f47p-16, 0x1.0e0000003c115p-16},
        {0x1.67fffffffe845p-19, 0x1.6800000002398p-19},
        {0x1.0fe1c4da1a252p+0, 0x1.cb01268b4d22fp+0},
        {0x1.0236b1f944f23p+0, 0x1.96620c00126f8p+0},
        {0x1.90ad605d084f1p+5, -0x1.766be938b5e0bp-3},
        {0x1.be52b454b5364p+5, -0x1.e4f65aa9a7e36p-1},
        {0x1.3d7f18a889453p+15, -0x1.83d703d4dcf85p-4},
        {0x1.d5291a5f3bbf2p+9, -0x1.9c3ec8876b050p+0},
        {0x1.fffffffffffffp-28, 0x1.fffffffffffffp-28},
        {0x1p-27, 0x1.0000000000000p-27},
        {-0x1p-27, -0x1.0000000000000p-27},
        {0x1.fffffffffffffp+31, 0x1.0ab463238aec1p-1},
        {0x1p+32, 0x1.0ab4777af8b56p-1},
        {-0x1.0000000000001p+32, -0x1.0ab4a029d6449p-1},
        {0x1.921fb54442d18p+0, 0x1.d02967c31cdb5p+53},
        {0x1.921fb54442d18p+1, -0x1.1a62633145c07p-53},
        {-0x1.921fb54442d18p-1, -0x1.fffffffffffffp-1},
        {0x1.921fb54442d18p-10, 0x1.921fc9f000fe1p-10},
        {0x1.63p+8, 0x1.f9bd030bacc16p-16},
        {0x1.6c6cbc45dc8dep+5, -0x1.66b9ebc4850c6p+60},
        {0x1.b951f1572eba5p+23, 0x1.057584c429b3ap+59},
        {-0x1.b951f1572eba5p+31, 0x1.f54f5227a4e84p-52},
        {0x1.0f0cf064dd592p+73, -0x1.a0f79c1b6b257p+0},
        {0x1.7e43c8800759cp+996, 0x1.6be411f37ac77p+0},
        {0x0.0000000000001p-1022, 0x0.0000000000001p-1022},
    };
    ExpectCorrectlyRounded("Sin", Sin, sin, std::size(sin));
    ExpectCorrectlyRounded("Cos", Cos, cos, std::size(cos));
    ExpectCorrectlyRounded("Tan", Tan, tan, std::size(tan));
}

// Hard cases of ArcTan, correctly rounded by mpmath
// (data/arctangent_hard_cases.py): arguments that the fast double-double form
// rounds wrongly when its error bound is taken as zero, and the edges of that
// form (the tiny argument cut, 1, 2^53, a table step, huge arguments).
TEST(Rodu387Real, ArcTanCorrectlyRoundedOnHardCases) {
    // The rows include the arguments one ulp around 1 and around 2^53, both signs, and the least
    // subnormal.
    const HardCase atan[] = {
        {0x1.8a08f0ceacfe8p+0, 0x1.fd4175c00a39fp-1},
        {0x1.db4a45b8a8d04p-6, 0x1.db2828784b08fp-6},
        {-0x1.58ab31583b578p-7, -0x1.58a7f05cd95a6p-7},
        {0x1.26680be9ea57fp+0, 0x1.b5cae3e70dd6bp-1},
        {0x1.dd0f4a195f115p+1, 0x1.4f045997e8a30p+0},
        {0x1.fffffffffffffp-28, 0x1.fffffffffffffp-28},
        {0x1p-27, 0x1.0000000000000p-27},
        {-0x1p-27, -0x1.0000000000000p-27},
        {0x1.fffffffffffffp-1, 0x1.921fb54442d18p-1},
        {0x1p+0, 0x1.921fb54442d18p-1},
        {-0x1.0000000000001p+0, -0x1.921fb54442d19p-1},
        {0x1p-9, 0x1.ffffd5555bbbcp-10},
        {0x1.8p-9, 0x1.7fffb800184ccp-9},
        {0x1.fffffffffffffp+52, 0x1.921fb54442d18p+0},
        {0x1p+53, 0x1.921fb54442d18p+0},
        {-0x1.7e43c8800759cp+996, -0x1.921fb54442d18p+0},
        {0x0.0000000000001p-1022, 0x0.0000000000001p-1022},
    };
    ExpectCorrectlyRounded("ArcTan", ArcTan, atan, std::size(atan));
    // At the infinities ArcTan must return exactly the doubles M_PI_2 and -M_PI_2.
    EXPECT_EQ(ArcTan(Inf), M_PI_2);
    EXPECT_EQ(ArcTan(-Inf), -M_PI_2);
    // A negative zero keeps its sign through ArcTan.
    EXPECT_TRUE(std::signbit(ArcTan(-0.0)));
    EXPECT_TRUE(std::isnan(ArcTan(QNaN)));
}

// Hard cases of ArcSinh, ArcCosh, ArcTanh and ArcCoth, correctly rounded by
// mpmath (data/inverse_hyperbolic_hard_cases.py): arguments that the plain
// double form of the logarithm tried first (PlainBound, PlainBoundR2) and
// the double-double forms round wrongly when their error bound is taken as
// zero, and both sides of each cut (tiny arguments, the large argument form
// and series, 1/2 and 1 for ArcTanh, 2 for ArcCosh and ArcCoth, the largest
// doubles).
TEST(Rodu387Real, InverseHyperbolicFunctionsCorrectlyRoundedOnHardCases) {
    // The rows include one-ulp pairs around the tiny and large-argument cuts, both signs, and the
    // largest double, whose result must stay finite.
    const HardCase asinh[] = {
        {0x1.898482418a38ep-14, 0x1.89848237da9fcp-14},
        {0x1.e2f966b43feb9p-10, 0x1.e2f954cc16571p-10},
        {-0x1.98a0a2ff1b4f1p-9, -0x1.98a0779dd2e65p-9},
        {0x1.6ed88dc4c78cdp-9, 0x1.6ed86e618ca51p-9},
        {0x1.ca3e3c698d739p-9, 0x1.ca3dff3c0556bp-9},
        {-0x1.8521d30352ffep-12, -0x1.8521d26d791b9p-12},
        {-0x1.36c8bac263315p-9, -0x1.36c8a7acb7d93p-9},
        {0x1.d2753062ee9ebp-10, 0x1.d27520412b2cfp-10},
        {-0x1.038ef45b50023p-8, -0x1.038ec7e2e372bp-8},
        {-0x1.2f2fe8215e75dp-8, -0x1.2f2fa1413503bp-8},
        {-0x1.c539c28d126d8p-10, -0x1.c539b3c0e228fp-10},
        {-0x1.d19cf3bf7e295p-10, -0x1.d19ce3b41fa61p-10},
        {0x1.67284899d9306p-7, 0x1.672671578cd1bp-7},
        {0x1.a51420aef1695p-9, 0x1.a513f1374312fp-9},
        {0x1.fffffffffffffp-28, 0x1.fffffffffffffp-28},
        {0x1p-27, 0x1.0000000000000p-27},
        {-0x1p-27, -0x1.0000000000000p-27},
        {0x1p+26, 0x1.2b708872320e2p+4},
        {0x1.0000000000001p+26, 0x1.2b708872320e2p+4},
        {-0x1.0000000000001p+26, -0x1.2b708872320e2p+4},
        {0x1.fffffffffffffp+1023, 0x1.633ce8fb9f87ep+9},
        {0x0.0000000000001p-1022, 0x0.0000000000001p-1022},
    };
    // Every argument is at least 1, where ArcCosh is defined. Many sit a few ulp above 1, where
    // the result depends on x - 1 alone.
    const HardCase acosh[] = {
        {0x1.000004fadf946p+0, 0x1.93f5caae7c6b5p-11},
        {0x1.000000d6486cbp+0, 0x1.4b3ab34f121ebp-12},
        {0x1.000059393c2efp+0, 0x1.ab780e4ca22dfp-9},
        {0x1.000013c786a72p+0, 0x1.9288715bf72bbp-10},
        {0x1.0000752790954p+0, 0x1.e9d42b4737c73p-9},
        {0x1.000078f538b3bp+0, 0x1.f1b75cbc8aa83p-9},
        {0x1.0000017b02058p+0, 0x1.b8836d083371fp-12},
        {0x1.000000000372p+0, 0x1.4fffffffff9f9p-19},
        {0x1.0000772db4ef5p+0, 0x1.ee0ab7b8e8c7fp-9},
        {0x1.0007c3f43fd3dp+0, 0x1.f86ef63338a71p-7},
        {0x1.000017e3c38c7p+0, 0x1.ba62889cc138dp-10},
        {0x1.000043a995879p+0, 0x1.7440dd938210ap-9},
        {0x1.000045f1ddd98p+0, 0x1.7a7ac9495072bp-9},
        {0x1.00004e2e0550ap+0, 0x1.9023d8da6b76fp-9},
        {0x1.000059237676fp+0, 0x1.ab43e352494dfp-9},
        {0x1.0000696bbf1ep+0, 0x1.d0a6fc2cabbabp-9},
        {0x1.0001b161f7b08p+0, 0x1.d70d94f412cb1p-8},
        {0x1.0000000000001p+0, 0x1.6a09e667f3bccp-26},
        {0x1.0000000000002p+0, 0x1.0000000000000p-25},
        {0x1.fffffffffffffp+0, 0x1.5124271980434p+0},
        {0x1p+1, 0x1.5124271980435p+0},
        {0x1.0000000000001p+1, 0x1.5124271980436p+0},
        {0x1p+26, 0x1.2b708872320e2p+4},
        {0x1.0000000000001p+26, 0x1.2b708872320e2p+4},
        {0x1.fffffffffffffp+1023, 0x1.633ce8fb9f87ep+9},
    };
    // Every argument lies inside (-1, 1). The rows nearest ±1 give results near ±37 rather than
    // infinity.
    const HardCase atanh[] = {
        {0x1.140ce5390b6c9p-11, 0x1.140ce6e50668dp-11},
        {-0x1.a4ad7f7e8dd63p-18, -0x1.a4ad7f7ea580bp-18},
        {-0x1.14e68f98bbb6ap-10, -0x1.14e6965885e8dp-10},
        {0x1.79a82e006a94ap-10, 0x1.79a83f1fd2c09p-10},
        {0x1.90af38bee386p-10, 0x1.90af4d32030cfp-10},
        {-0x1.f758b3768f605p-10, -0x1.f758dc00bb8cdp-10},
        {-0x1.416c6944f772p-11, -0x1.416c6be891de1p-11},
        {-0x1.8249f40087b47p-10, -0x1.824a06536d913p-10},
        {-0x1.bfc124b02d78ap-11, -0x1.bfc12bd2816fdp-11},
        {-0x1.eea00cfcbe87bp-10, -0x1.eea03374c0d59p-10},
        {0x1.1a8387a5fc9a7p-10, 0x1.1a838ed0febe7p-10},
        {0x1.54e65b7e8e4d2p-10, 0x1.54e6681696fdcp-10},
        {0x1.f647c8ea278eep-10, 0x1.f647f13286318p-10},
        {0x1.fcb33abb7dcefp-10, 0x1.fcb36494590fdp-10},
        {0x1.fffffffffffffp-28, 0x1.fffffffffffffp-28},
        {0x1p-27, 0x1.0000000000000p-27},
        {-0x1p-27, -0x1.0000000000000p-27},
        {0x1.fffffffffffffp-2, 0x1.193ea7aad030ap-1},
        {0x1p-1, 0x1.193ea7aad030bp-1},
        {-0x1.fffffffffffffp-1, -0x1.2b708872320e2p+4},
        {0x1.fffffffffffffp-1, 0x1.2b708872320e2p+4},
        {0x0.0000000000001p-1022, 0x0.0000000000001p-1022},
    };
    ExpectCorrectlyRounded("ArcSinh", ArcSinh, asinh, std::size(asinh));
    ExpectCorrectlyRounded("ArcCosh", ArcCosh, acosh, std::size(acosh));
    // Every argument has magnitude above 1, where ArcCoth is defined. The largest double gives a
    // subnormal result.
    const HardCase acoth[] = {
        {-0x1.0b4fa055cc244p+13, -0x1.ea55ccc674251p-14},
        {-0x1.0240c1f68a5ffp+9, -0x1.fb88b5c9152a9p-10},
        {-0x1.6077867ba28a6p+14, -0x1.73ded185d2827p-15},
        {0x1.5a6451f8fd6cap+10, 0x1.7a646e8fe2939p-11},
        {0x1.58668139d7046p+11, 0x1.7c948d85ec46ep-12},
        {-0x1.2b0b82b8eb03ep+9, -0x1.b64d696bf6873p-10},
        {0x1.9a5195dea7eaap+9, 0x1.3f708dba69903p-10},
        {0x1.872e3ee79348fp+9, 0x1.4f1160c7d9511p-10},
        {-0x1.bbcd3643173ep+11, -0x1.2756d4847aea1p-12},
        {-0x1.0fcaaa03b55ccp+9, -0x1.e24095d69e6c5p-10},
        {0x1.5ad1f5fbe007ep+9, 0x1.79ecdc49d3878p-10},
        {0x1.79c52c55442b8p+9, 0x1.5af663138ec99p-10},
        {0x1.35688c7b88faep+10, 0x1.a79f168a24cc9p-11},
        {-0x1.e6e6afad3d194p+9, -0x1.0d3249aeb9461p-10},
        {-0x1.96b3f6f1d619bp+9, -0x1.4247924618d8bp-10},
        {-0x1.2abf4b191efe2p+9, -0x1.b6bd3ba716f2dp-10},
        {0x1.0000000000001p+0, 0x1.25e4f7b2737fap+4},
        {-0x1.0000000000001p+0, -0x1.25e4f7b2737fap+4},
        {0x1.fffffffffffffp+0, 0x1.193ea7aad030bp-1},
        {0x1p+1, 0x1.193ea7aad030bp-1},
        {0x1p+26, 0x1.0000000000000p-26},
        {0x1.0000000000001p+26, 0x1.fffffffffffffp-27},
        {-0x1.0000000000001p+26, -0x1.fffffffffffffp-27},
        {0x1p+900, 0x1.0000000000000p-900},
        {0x1.0000000000001p+900, 0x1.ffffffffffffep-901},
        {0x1.fffffffffffffp+1023, 0x0.4000000000000p-1022},
    };
    ExpectCorrectlyRounded("ArcTanh", ArcTanh, atanh, std::size(atanh));
    ExpectCorrectlyRounded("ArcCoth", ArcCoth, acoth, std::size(acoth));
}

TEST(Rodu387Real, InverseHyperbolicEdges) {
    EXPECT_TRUE(std::signbit(ArcSinh(-0.0)));
    EXPECT_TRUE(std::signbit(ArcTanh(-0.0)));
    EXPECT_EQ(ArcSinh(Inf), Inf);
    EXPECT_EQ(ArcSinh(-Inf), -Inf);
    EXPECT_EQ(ArcCosh(Inf), Inf);
    // ArcCosh(1) must be +0, not -0, as the next line checks.
    EXPECT_EQ(ArcCosh(1.0), 0.0);
    EXPECT_FALSE(std::signbit(ArcCosh(1.0)));
    EXPECT_EQ(ArcTanh(-1.0), -Inf);
    EXPECT_EQ(ArcCoth(1.0), Inf);
    EXPECT_EQ(ArcCoth(-1.0), -Inf);
    // ArcCoth at +Inf is +0, and at -Inf it is -0, which the next line checks by its sign bit.
    EXPECT_EQ(ArcCoth(Inf), 0.0);
    EXPECT_TRUE(std::signbit(ArcCoth(-Inf)));
    // Every entry must be NaN. The list holds NaN inputs and arguments just outside each domain:
    // one ulp below 1, zeros, the least subnormal and -Inf for ArcCosh; one ulp above 1 and -Inf
    // for ArcTanh; below 1 in magnitude, including 0, for ArcCoth.
    const double nan[] = {ArcSinh(QNaN),
                          ArcCosh(QNaN),
                          ArcTanh(QNaN),
                          ArcCosh(0x1.fffffffffffffp-1),
                          ArcCosh(-2.0),
                          ArcCosh(-Inf),
                          ArcCosh(0.0),
                          ArcCosh(-0.0),
                          ArcCosh(0x0.0000000000001p-1022),
                          ArcTanh(0x1.0000000000001p+0),
                          ArcTanh(-Inf),
                          ArcCoth(QNaN),
                          ArcCoth(0x1.fffffffffffffp-1),
                          ArcCoth(0.0),
                          ArcCoth(-0.5)};
    for (double v : nan)
        EXPECT_TRUE(std::isnan(v));
}

// ArcTan2 and ArcCot, correctly rounded by mpmath (the same script):
// arguments that the fast form rounds wrongly with its error bound taken as
// zero, the four quadrants on both sides of the diagonal, operands that are
// scaled before the reduction (huge, below normal), quotients at the edge of
// its range and below, and results below normal, where a/b lies exactly
// halfway between two doubles but the arctangent below it.
struct ArcTan2Case {
    // Y comes before X, in the order ArcTan2 takes them.
    double Y, X, Want;
};

// The value and the sign (of a zero too).
void ExpectArcTan2(const ArcTan2Case* Cases, size_t Count) {
    for (size_t i = 0; i < Count; ++i) {
        const double got = ArcTan2(Cases[i].Y, Cases[i].X);
        EXPECT_EQ(got, Cases[i].Want) << std::hexfloat << Cases[i].Y << " " << Cases[i].X;
        // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign bit is compared on its own.
        EXPECT_EQ(std::signbit(got), std::signbit(Cases[i].Want)) << std::hexfloat << Cases[i].Y << " " << Cases[i].X;
    }
}

TEST(Rodu387Real, ArcTan2CorrectlyRoundedOnHardCases) {
    // Rows cover all four quadrants, equal operands, the largest doubles, subnormal operands, and
    // quotients so small that the result underflows to a subnormal or to +0.
    const ArcTan2Case cases[] = {
        {-0x1.56e11087defcep+3, 0x1.7b7f2b45f3ba7p+12, -0x1.ce98c179b867dp-10},
        {0x1.34d1622ad9a62p+15, 0x1.9d15a3f04eb67p+24, 0x1.7ec40f1ad03cdp-10},
        {0x1.8p+0, 0x1p+0, 0x1.f730bd281f69bp-1},
        {0x1p+0, 0x1.8p+0, 0x1.2d0ead6066395p-1},
        {0x1.8p+0, -0x1p+0, 0x1.145385fa3af71p+1},
        {0x1p+0, -0x1.8p+0, 0x1.46dc09ec29433p+1},
        {-0x1.8p+0, -0x1p+0, -0x1.145385fa3af71p+1},
        {-0x1p+0, -0x1.8p+0, -0x1.46dc09ec29433p+1},
        {0x1p+0, 0x1p+0, 0x1.921fb54442d18p-1},
        {-0x1p+0, -0x1p+0, -0x1.2d97c7f3321d2p+1},
        {0x1p+0, -0x1p+0, 0x1.2d97c7f3321d2p+1},
        {0x1.fffffffffffffp+1023, 0x1.fffffffffffffp+1023, 0x1.921fb54442d18p-1},
        {0x1p-1060, 0x1.8p-1060, 0x1.2d0ead6066395p-1},
        {0x1.8p-1060, -0x1p-1050, 0x1.91efb54682d15p+1},
        {0x1p-900, 0x1p+0, 0x1.0000000000000p-900},
        {0x1.fffffffffffffp-901, 0x1p+0, 0x1.fffffffffffffp-901},
        {0x1p+0, 0x1p+1000, 0x1.0000000000000p-1000},
        {0x1p+1000, 0x1p-30, 0x1.921fb54442d18p+0},
        {-0x1p-1000, -0x1p+0, -0x1.921fb54442d18p+1},
        {0x1p-1000, -0x1p+0, 0x1.921fb54442d18p+1},
        {0x1p+1023, 0x1p-1000, 0x1.921fb54442d18p+0},
        {-0x1p-1074, 0x1p+0, -0x0.0000000000001p-1022},
        {0x0.0000000000003p-1022, 0x1p+1, 0x0.0000000000001p-1022},
        {0x0.0000000000001p-1022, 0x1p+1, 0x0.0p+0},
        {0x1p-1000, 0x1.8p+100, 0x0.0p+0},
    };
    ExpectArcTan2(cases, std::size(cases));
    // Negative arguments give results above pi/2. With ArcCot(±0) = pi/2 and ArcCot(-Inf) = pi
    // below, the range runs from 0 to pi with no jump at zero.
    const HardCase acot[] = {
        {0x1.8p+0, 0x1.2d0ead6066395p-1},
        {-0x1.8p+0, 0x1.46dc09ec29433p+1},
        {0x1p-60, 0x1.921fb54442d18p+0},
        {-0x1p-60, 0x1.921fb54442d18p+0},
        {0x1.fffffffffffffp+1023, 0x0.4000000000000p-1022},
        {-0x1.fffffffffffffp+1023, 0x1.921fb54442d18p+1},
        {0x1p+1000, 0x1.0000000000000p-1000},
        {0x1.5p-3, 0x1.687ea5f08e335p+0},
        {-0x1.0000000000001p+0, 0x1.2d97c7f3321d2p+1},
    };
    ExpectCorrectlyRounded("ArcCot", ArcCot, acot, std::size(acot));
}

// The conventions for zeros, infinities and NaN: the sign of a zero x chooses
// between 0 and pi, the sign of y the sign of the result.
TEST(Rodu387Real, ArcTan2Edges) {
    const double pi = M_PI, halfPi = M_PI_2, quarterPi = M_PI_4;
    // Both zero operands choose 0 or pi from the sign of x. Infinities give multiples of pi/4. A
    // subnormal y over +0 still gives pi/2.
    const ArcTan2Case cases[] = {
        {0.0, 0.0, 0.0},
        {-0.0, 0.0, -0.0},
        {0.0, -0.0, pi},
        {-0.0, -0.0, -pi},
        {0.0, 2.0, 0.0},
        {-0.0, 2.0, -0.0},
        {0.0, -2.0, pi},
        {-0.0, -2.0, -pi},
        {2.0, 0.0, halfPi},
        {-2.0, -0.0, -halfPi},
        {Inf, 2.0, halfPi},
        {-Inf, -2.0, -halfPi},
        {Inf, Inf, quarterPi},
        {-Inf, Inf, -quarterPi},
        {Inf, -Inf, 3 * quarterPi},
        {-Inf, -Inf, -3 * quarterPi},
        {2.0, Inf, 0.0},
        {-2.0, Inf, -0.0},
        {2.0, -Inf, pi},
        {-2.0, -Inf, -pi},
        {0.0, Inf, 0.0},
        {-0.0, -Inf, -pi},
        {Inf, 0.0, halfPi},
        {1e-310, 0.0, halfPi},
    };
    ExpectArcTan2(cases, std::size(cases));
    // Any NaN operand gives NaN, even paired with an infinity.
    EXPECT_TRUE(std::isnan(ArcTan2(QNaN, 1.0)));
    EXPECT_TRUE(std::isnan(ArcTan2(1.0, QNaN)));
    EXPECT_TRUE(std::isnan(ArcTan2(Inf, QNaN)));
    EXPECT_EQ(ArcCot(0.0), M_PI_2);
    // ArcCot takes no sign from a zero argument: both zeros give pi/2.
    EXPECT_EQ(ArcCot(-0.0), M_PI_2);
    EXPECT_EQ(ArcCot(Inf), 0.0);
    EXPECT_EQ(ArcCot(-Inf), M_PI);
    EXPECT_TRUE(std::isnan(ArcCot(QNaN)));
}

// Hard cases of the hyperbolic functions, correctly rounded by mpmath
// (data/hyperbolic_hard_cases.py): arguments that the fast double-double
// forms round wrongly when their error bounds are taken as zero, and both
// sides of each cut (tiny arguments, the series, the end of the table of
// sinh and cosh and ties between its points, the end of the exponential
// kernel's range, overflow, the saturation of tanh).
TEST(Rodu387Real, HyperbolicFunctionsCorrectlyRoundedOnHardCases) {
    // Rows whose result is Inf or -Inf require overflow to give a signed infinity. The
    // neighbouring rows one ulp below must stay finite.
    const HardCase sinh[] = {
        {-0x1.c3bc2abce7b12p-7, -0x1.c3bfd47b566e4p-7},
        {0x1.a4c266cf2c827p-6, 0x1.a4ce3df06c924p-6},
        {0x1.9248279855d1p-6, 0x1.925280a9ec88bp-6},
        {-0x1.77d56689ac4b7p-5, -0x1.77f727e1be993p-5},
        {0x1.59d6718899ccdp-1, 0x1.74be09f855ba5p-1},
        {0x1.035449f1ce132p-2, 0x1.061c377307bcep-2},
        {-0x1.f61bbbaf265fdp+3, -0x1.8e25ff3ee8f2bp+21},
        {0x1.d31db5a00b0d4p+4, 0x1.16091cd9a55bbp+41},
        {-0x1.c5d2be5f53accp+7, -0x1.4986e4d0c11e1p+326},
        {0x1.1d30d1494e4bbp+9, 0x1.d93aedf33cc55p+821},
        {0x1.fbb426098a41ep-1, 0x1.298c1b7687d4fp+0},
        {0x1.55d9e293fd408p+0, 0x1.c4e67e7d42469p+0},
        {0x1.8cc966bbae348p-2, 0x1.96ca767679f5bp-2},
        {0x1.8965a75b54bp-2, 0x1.932552010a7abp-2},
        {-0x1.058aedf96081cp+0, -0x1.3579bb5e91f04p+0},
        {0x1.31528bae9fcf4p+1, 0x1.58a8cd138bc8dp+2},
        {-0x1.b316a73beea04p-5, -0x1.b34b0694966ebp-5},
        {-0x1.ad6f36377f856p+1, -0x1.c9c0492d8f729p+3},
        {0x1.fffffffffffffp+1, 0x1.b4a380370362dp+4},
        {0x1p+2, 0x1.b4a3803703631p+4},
        {-0x1p+2, -0x1.b4a3803703631p+4},
        {0x1.fdp+1, 0x1.aa845f7ed573fp+4},
        {0x1.4p-5, 0x1.4014d5bd80f80p-5},
        {0x1.fffffffffffffp-28, 0x1.fffffffffffffp-28},
        {0x1p-27, 0x1.0000000000000p-27},
        {0x1.fffffffffffffp-6, 0x1.000aaacccd00dp-5},
        {0x1p-5, 0x1.000aaacccd00dp-5},
        {-0x1p-5, -0x1.000aaacccd00dp-5},
        {0x1.62p+9, 0x1.586f6bf260cf1p+1020},
        {0x1.6200000000001p+9, 0x1.586f6bf260fa2p+1020},
        {-0x1.6200000000001p+9, -0x1.586f6bf260fa2p+1020},
        {0x1.633ce8fb9f87dp+9, 0x1.ffffffffffd3bp+1023},
        {0x1.633ce8fb9f87ep+9, Inf},
        {-0x1.633ce8fb9f87ep+9, -Inf},
        {0x0.0000000000001p-1022, 0x0.0000000000001p-1022},
    };
    // Cosh is even, so the negative rows expect the same results as the positive ones, including
    // Inf at the overflow cut.
    const HardCase cosh[] = {
        {-0x1.efaf3b5769a3p-2, 0x1.1e95544273a73p+0},
        {0x1.5406cbb5498ecp-1, 0x1.3a8f4e37335b7p+0},
        {-0x1.d4962890bddb6p-2, 0x1.1b463e4da8523p+0},
        {-0x1.fbdb9a82d489fp+3, 0x1.dc8384213569dp+21},
        {0x1.7550c679f98a1p+3, 0x1.c74a0903b7eb6p+15},
        {0x1.15e43bac30911p+3, 0x1.71448673653cdp+11},
        {-0x1.2e952e68e97e7p+0, 0x1.c8a21dc286ae7p+0},
        {-0x1.54a126c23e8d2p+6, 0x1.cf6704ead83a7p+121},
        {0x1.0b2dc68f6fef4p+8, 0x1.5f8a482c508dcp+384},
        {-0x1.3aafe701b3a96p+1, 0x1.78ba5fe1b9aa1p+2},
        {-0x1.cad1c9be760e4p+0, 0x1.8adadcb22a151p+1},
        {0x1.39311f329b96cp+0, 0x1.d8b33c50ac105p+0},
        {0x1.63446eff554d8p-1, 0x1.40241d4d7f549p+0},
        {-0x1.c3015b71cc65p-1, 0x1.69e8e417f6769p+0},
        {0x1.a11bcd8afefbap+1, 0x1.a0d993b9b13c7p+3},
        {0x1.fffffffffffffp+1, 0x1.b4ee858de3e7dp+4},
        {0x1p+2, 0x1.b4ee858de3e80p+4},
        {-0x1p+2, 0x1.b4ee858de3e80p+4},
        {0x1.fdp+1, 0x1.aad12c46bbfe3p+4},
        {0x1p-7, 0x1.00020000aaaacp+0},
        {0x1p-27, 0x1.0000000000000p+0},
        {0x1.62p+9, 0x1.586f6bf260cf1p+1020},
        {0x1.6200000000001p+9, 0x1.586f6bf260fa2p+1020},
        {-0x1.6200000000001p+9, 0x1.586f6bf260fa2p+1020},
        {0x1.633ce8fb9f87dp+9, 0x1.ffffffffffd3bp+1023},
        {0x1.633ce8fb9f87ep+9, Inf},
        {-0x1.633ce8fb9f87ep+9, Inf},
    };
    // The last rows must saturate to exactly ±1.
    const HardCase tanh[] = {
        {0x1.b692c15d3461p-6, 0x1.b677f241b6510p-6},
        {0x1.b5bb586081986p-6, 0x1.b5a0b0b060df7p-6},
        {-0x1.827b11fbd79d2p-6, -0x1.8268b924eb128p-6},
        {-0x1.7f0f2d7fba304p-8, -0x1.7f0e0f9d40506p-8},
        {-0x1.000e7f9c74b85p-4, -0x1.ff727bc95b340p-5},
        {-0x1.1e5443bc78495p-2, -0x1.1717d0f4d982dp-2},
        {0x1.7ad461ec10ea9p-5, 0x1.7a8f4f9a3772dp-5},
        {-0x1.6c1211cce26d9p-3, -0x1.68488a41e6ebcp-3},
        {0x1.af05b4e8ff888p-5, 0x1.ae9fff86b9e03p-5},
        {0x1.3366c7cb73852p-5, 0x1.3341dd5a37046p-5},
        {0x1.183a34bc1e321p-3, 0x1.167dd48507b6ap-3},
        {0x1.fffffffffffffp-28, 0x1.fffffffffffffp-28},
        {0x1p-27, 0x1.0000000000000p-27},
        {0x1.fffffffffffffp-6, 0x1.ffd559992b1ddp-6},
        {0x1p-5, 0x1.ffd559992b1dep-6},
        {-0x1p-5, -0x1.ffd559992b1dep-6},
        {0x1.3199999999999p+4, 0x1.0000000000000p+0},
        {0x1.319999999999ap+4, 0x1.0000000000000p+0},
        {-0x1.319999999999ap+4, -0x1.0000000000000p+0},
    };
    ExpectCorrectlyRounded("Sinh", Sinh, sinh, std::size(sinh));
    ExpectCorrectlyRounded("Cosh", Cosh, cosh, std::size(cosh));
    ExpectCorrectlyRounded("Tanh", Tanh, tanh, std::size(tanh));
}

TEST(Rodu387Real, HyperbolicEdges) {
    EXPECT_TRUE(std::signbit(Sinh(-0.0)));
    EXPECT_TRUE(std::signbit(Tanh(-0.0)));
    EXPECT_FALSE(std::signbit(Sinh(0.0)));
    EXPECT_EQ(Cosh(-0.0), 1.0);
    EXPECT_EQ(Sinh(Inf), Inf);
    EXPECT_EQ(Sinh(-Inf), -Inf);
    EXPECT_EQ(Cosh(-Inf), Inf);
    EXPECT_EQ(Tanh(Inf), 1.0);
    EXPECT_EQ(Tanh(-Inf), -1.0);
    // Huge arguments overflow to a signed infinity instead of producing Inf - Inf.
    EXPECT_EQ(Sinh(-1e300), -Inf);
    EXPECT_EQ(Cosh(1e300), Inf);
    // NaN of either sign gives NaN from all three functions.
    for (double x : {QNaN, -QNaN}) {
        EXPECT_TRUE(std::isnan(Sinh(x)));
        EXPECT_TRUE(std::isnan(Cosh(x)));
        EXPECT_TRUE(std::isnan(Tanh(x)));
    }
    // SinhCosh and TanhX must agree bit for bit with Sinh, Cosh and Tanh at a moderate negative
    // argument, a hard case from the tanh table, and zero.
    for (double x : {-0x1.3p+3, 0x1.7ad461ec10ea9p-5, 0.0}) {
        double s = 0.0, c = 0.0;
        SinhCosh(x, s, c);
        EXPECT_EQ(s, Sinh(x)) << x;
        EXPECT_EQ(c, Cosh(x)) << x;
        EXPECT_EQ(TanhX(x), Tanh(x)) << x;
    }
}

// Hard cases of ArcSin and ArcCos, correctly rounded by mpmath
// (data/arcsine_hard_cases.py): arguments that the double-double form, or the
// plain-double first form before it, rounds wrongly when its error bound is
// taken as zero, and the edges of those forms (the tiny argument cut, both
// sides of 1/2 and of the table cuts, next to 1 and -1, the least argument).
TEST(Rodu387Real, ArcSinArcCosCorrectlyRoundedOnHardCases) {
    // The rows include one-ulp pairs at both sides of 1/2, the table cuts and 1, with both signs,
    // and the least subnormal.
    const HardCase asin[] = {
        {0x1.8bc426b8ac9ccp-1, 0x1.c45d9050de0e7p-1},
        {0x1.4c00525becdbcp-2, 0x1.521c8da439ea1p-2},
        {-0x1.a3a070d83568ep-2, -0x1.b05bf05662595p-2},
        {-0x1.0354a0dabd39cp-1, -0x1.0fefd29459f29p-1},
        {-0x1.510d1c2bf4b16p-3, -0x1.5297718e05402p-3},
        {0x1.4c78ef42963a4p-1, 0x1.69da30303c88dp-1},
        {0x1.53378ac6f0d96p-1, 0x1.72c9c3abdb4dcp-1},
        {0x1.a68eeb668d828p-3, 0x1.a99d8652c6fafp-3},
        {-0x1.74772bafd4d6p-4, -0x1.74fb1256365b3p-4},
        {0x1.82143bf8bb9fcp-2, 0x1.8bddb1d77e01bp-2},
        {-0x1.4d385fd9202f2p-1, -0x1.6ad6215a8c376p-1},
        {-0x1.120f7a2c04c7dp-1, -0x1.2131b9653c769p-1},
        {0x1.1a8e0ef7f963ap-1, 0x1.2b50916f1360fp-1},
        {0x1.8b7b9cf8b734p-1, 0x1.c3eb49d7f4b39p-1},
        {-0x1.6de89608bd7adp-1, -0x1.97a0589b051d1p-1},
        {0x1.e298870d3f05bp-1, 0x1.3af131fab7c11p+0},
        {-0x1.d4ee82ce25ccap-1, -0x1.285f0690b5a16p+0},
        {-0x1.df47c3146572p-2, -0x1.f2c503c9f5b2dp-2},
        {-0x1.5260153d4a7b6p-4, -0x1.52c2ea7d2fd0ep-4},
        {0x1.a7e21172ec01fp-6, 0x1.a7ee2d6bf7092p-6},
        {-0x1.6dd31b1cf301fp-3, -0x1.6fcc6a983e26ap-3},
        {0x1.03655e30cb05p-10, 0x1.036560f6fd60fp-10},
        {-0x1.56e84db378d16p-12, -0x1.56e84e1a036f5p-12},
        {-0x1.e18d986515dbp-10, -0x1.e18daa24ea35fp-10},
        {0x1.b54ba032694fbp-10, 0x1.b54bad7d095b7p-10},
        {0x1.fffffffffffffp-28, 0x1.fffffffffffffp-28},
        {0x1p-27, 0x1.0000000000000p-27},
        {-0x1p-27, -0x1.0000000000000p-27},
        {0x1.6a09e667f3bccp-1, 0x1.921fb54442d17p-1},
        {0x1.6a09e667f3bcdp-1, 0x1.921fb54442d19p-1},
        {-0x1.6a09e667f3bcdp-1, -0x1.921fb54442d19p-1},
        {0x1.fffffffffffffp-1, 0x1.921fb50442d18p+0},
        {-0x1.fffffffffffffp-1, -0x1.921fb50442d18p+0},
        {0x1.ffffffffffff8p-1, 0x1.921fb48f3dde5p+0},
        {0x1p-1, 0x1.0c152382d7366p-1},
        {-0x1.0000000000001p-1, -0x1.0c152382d7367p-1},
        {0x0.0000000000001p-1022, 0x0.0000000000001p-1022},
        {-0x1p-1, -0x1.0c152382d7366p-1},
        {0x1.0000000000001p-1, 0x1.0c152382d7367p-1},
        {0x1p-4, 0x1.002abde953619p-4},
        {0x1.0000000000001p-4, 0x1.002abde95361ap-4},
        {-0x1.fffffffffffffp-5, -0x1.002abde953619p-4},
        {0x1.fcp-1, 0x1.721a5d8718655p+0},
        {-0x1.fc00000000001p-1, -0x1.721a5d8718659p+0},
        {0x1.fbfffffffffffp-1, 0x1.721a5d8718651p+0},
        {0x1.bb67ae8584caap-1, 0x1.0c152382d7365p+0},
        {0x1.bb67ae8584cabp-1, 0x1.0c152382d7366p+0},
        {-0x1.bb67ae8584cabp-1, -0x1.0c152382d7366p+0},
        {0x1.4066560954a8ep-1, 0x1.5a2dfce98cc44p-1},
        {0x1.4066560954a8fp-1, 0x1.5a2dfce98cc46p-1},
    };
    // ArcCos of negative arguments lies above pi/2. Arguments next to 1 give tiny results that
    // depend on 1 - x alone.
    const HardCase acos[] = {
        {0x1.2d608dab18c0ap-1, 0x1.e203faca13829p-1},
        {0x1.fffffffff49cp-1, 0x1.b000000000cd1p-19},
        {0x1.fffffffff91cp-1, 0x1.5000000000608p-19},
        {0x1.a9200e66806ccp-1, 0x1.2ea5f2fd2bd01p-1},
        {0x1.3defb747a16dp-2, 0x1.414dccb1face1p+0},
        {-0x1.3ec1e4a221464p-2, 0x1.e328e67a6597fp+0},
        {0x1.db857621b5e78p-2, 0x1.167e64380075dp+0},
        {0x1.1d3fbd08c9bep-1, 0x1.f5b21697c803fp-1},
        {0x1.171f6c8753544p-1, 0x1.fd09acabe6ce3p-1},
        {-0x1.6b619ca19a036p-1, 0x1.2e118729eb503p+1},
        {-0x1.0418785f6efe8p-1, 0x1.0d449f2897f1bp+1},
        {0x1.b98147c546c01p-1, 0x1.0fdbc6c94395dp-1},
        {-0x1.3c3f4365bbe6dp-1, 0x1.1e48068d52531p+1},
        {0x1.dc7fa8bc8064dp-1, 0x1.7f91d6387c4d2p-2},
        {-0x1.dc712769ba933p-1, 0x1.6223923830b1fp+1},
        {0x1.9a2aa0a9359dfp-1, 0x1.4886f77700d89p-1},
        {0x1.e045495d70e52p-1, 0x1.6a648064f9545p-2},
        {0x1.feaf442bf30fbp-1, 0x1.25aaf38d1ce48p-4},
        {0x1p-60, 0x1.921fb54442d18p+0},
        {-0x1p-60, 0x1.921fb54442d18p+0},
        {-0x1.fffffffffffffp-28, 0x1.921fb56442d18p+0},
        {0x1.6a09e667f3bccp-1, 0x1.921fb54442d19p-1},
        {0x1.6a09e667f3bcdp-1, 0x1.921fb54442d18p-1},
        {-0x1.6a09e667f3bcdp-1, 0x1.2d97c7f3321d2p+1},
        {0x1.fffffffffffffp-1, 0x1.0000000000000p-26},
        {-0x1.fffffffffffffp-1, 0x1.921fb52442d18p+1},
        {0x1.ffffffffffff8p-1, 0x1.6a09e667f3bcdp-25},
        {0x1p-1, 0x1.0c152382d7366p+0},
        {-0x1.0000000000001p-1, 0x1.0c152382d7366p+1},
        {0x0.0000000000001p-1022, 0x1.921fb54442d18p+0},
        {-0x1p-1, 0x1.0c152382d7366p+1},
        {0x1.0000000000001p-1, 0x1.0c152382d7365p+0},
        {0x1p-4, 0x1.821d0965ad9b7p+0},
        {0x1.0000000000001p-4, 0x1.821d0965ad9b7p+0},
        {-0x1.fffffffffffffp-5, 0x1.a2226122d807ap+0},
        {0x1.fcp-1, 0x1.002abde953619p-3},
        {-0x1.fc00000000001p-1, 0x1.821d0965ad9b9p+1},
        {0x1.fbfffffffffffp-1, 0x1.002abde953639p-3},
        {0x1.bb67ae8584caap-1, 0x1.0c152382d7366p-1},
        {0x1.bb67ae8584cabp-1, 0x1.0c152382d7364p-1},
        {-0x1.bb67ae8584cabp-1, 0x1.4f1a6c638d03fp+1},
        {0x1.4066560954a8ep-1, 0x1.ca116d9ef8decp-1},
        {0x1.4066560954a8fp-1, 0x1.ca116d9ef8debp-1},
    };
    ExpectCorrectlyRounded("ArcSin", ArcSin, asin, std::size(asin));
    ExpectCorrectlyRounded("ArcCos", ArcCos, acos, std::size(acos));
    EXPECT_EQ(ArcSin(-1.0), -M_PI_2);
    EXPECT_EQ(ArcCos(1.0), 0.0);
    EXPECT_EQ(ArcCos(-1.0), M_PI);
    // ArcCos(-0.0) is pi/2 like ArcCos(0.0), with no sign effect.
    EXPECT_EQ(ArcCos(-0.0), M_PI_2);
    EXPECT_TRUE(std::signbit(ArcSin(-0.0)));
    EXPECT_TRUE(std::isnan(ArcSin(QNaN)));
    EXPECT_TRUE(std::isnan(ArcCos(QNaN)));
    EXPECT_TRUE(std::isnan(ArcSin(-Inf)));
    // One ulp above 1 is outside the domain and gives NaN.
    EXPECT_TRUE(std::isnan(ArcCos(0x1.0000000000001p+0)));
}

// Hard cases of Ln1, correctly rounded by mpmath
// (data/log_one_plus_hard_cases.py): worst cases of ln moved by -1, arguments
// whose x - x^2/2 is a midpoint, both sides of the cuts (2^53 among them,
// where 1 + x becomes the pair (x, 1)), the ends of the range, next to -1,
// and arguments the fast double form rounds wrongly without its r^2 bound
// (1 + x rounded among them).
TEST(Rodu387Real, Ln1CorrectlyRoundedOnHardCases) {
    // The rows include exact small powers of two, the least subnormal of both signs, arguments
    // next to -1, and the largest double.
    const HardCase ln1[] = {
        {0x1.4d5ca28464d6ap-1, 0x1.00bcc31ebded7p-1},
        {0x1.4d752b62a41f2p-1, 0x1.00cb9ef6145e1p-1},
        {0x1.4e05659d23660p-1, 0x1.0122ef37212ebp-1},
        {0x1.4eeb8d83b1a7cp-1, 0x1.01ae25c609a38p-1},
        {0x1.60e55609dd37ep-1, 0x1.0c6f035e6797fp-1},
        {0x1.90ef974b3a158p-1, 0x1.281c515a0a3dbp-1},
        {-0x1.fd2c000000000p-39, -0x1.fd2c000003f4bp-39},
        {0x1.0400000000000p-40, 0x1.03ffffffff7c0p-40},
        {-0x1.0400000000000p-40, -0x1.0400000000841p-40},
        {0x1.8000000000000p-50, 0x1.7fffffffffffcp-50},
        {-0x1.8000000000000p-50, -0x1.8000000000005p-50},
        {0x1.0020000000000p-30, 0x1.001ffffdff800p-30},
        {0x1.fffffffffffffp-54, 0x1.fffffffffffffp-54},
        {0x1.0000000000000p-53, 0x1.0000000000000p-53},
        {-0x1.fffffffffffffp-54, -0x1.fffffffffffffp-54},
        {-0x1.0000000000000p-53, -0x1.0000000000000p-53},
        {-0x1.0000000000000p-9, -0x1.0040155d5889ep-9},
        {-0x1.0000000000001p-9, -0x1.0040155d5889fp-9},
        {-0x1.fffffffffffffp-10, -0x1.0040155d5889dp-9},
        {0x1.fffffffffffffp-9, 0x1.ff00aa2b10bbfp-9},
        {0x1.0000000000000p-8, 0x1.ff00aa2b10bc0p-9},
        {-0x1.fffffffffffffp-1, -0x1.25e4f7b2737fap+5},
        {0x1.fffffffffffffp+1023, 0x1.62e42fefa39efp+9},
        {0x0.0000000000001p-1022, 0x0.0000000000001p-1022},
        {0x1.0000000000000p+52, 0x1.205966f2b4f12p+5},
        {-0x1.ad603f057d542p-10, -0x1.adba5dae81a9fp-10},
        {0x1.aa19ed67b8a64p-9, 0x1.a96900f6dd329p-9},
        {0x1.0ab44de4a44ecp-8, 0x1.0a29c07ee0ab9p-8},
        {-0x1.eee75e0b1724ep-9, -0x1.efd7290dbb384p-9},
        {0x1.85b5b06e3f71cp-9, 0x1.8521ab1b16f15p-9},
        {0x1.3bb375f6cbbd2p-11, 0x1.3b9b234488551p-11},
        {0x1.fffffffffffffp-1, 0x1.62e42fefa39efp-1},
        {0x1.0000000000000p+0, 0x1.62e42fefa39efp-1},
        {0x1.0000000000001p+0, 0x1.62e42fefa39f0p-1},
        {0x1.0000000000001p+53, 0x1.25e4f7b2737fap+5},
        {0x1.d1d48c324121ep-6, 0x1.cb54b741ce48fp-6},
        {-0x1.419ab160a416ep-7, -0x1.43316072af5c3p-7},
        {0x1.293b1dfe9b325p-8, 0x1.288f15fdcdb99p-8},
        {0x1.e5010e64e4fcfp-8, 0x1.e337e0f7c80cdp-8},
        {-0x1.7a76a151c86ddp-5, -0x1.837c1499522b9p-5},
        {-0x1.9cfdb29de3effp-6, -0x1.a24908d1db04fp-6},
        {0x1.0187758d428ebp-8, 0x1.0106438a356aap-8},
        {0x1.51e4765193efap+7, 0x1.48abbcb80a8a9p+2},
        {0x1.127d3d2209031p+35, 0x1.8547366081639p+4},
        {0x1.d6ba2057eda32p+52, 0x1.2538d748b936dp+5},
        {0x1.b0cd4e6859ff9p+58, 0x1.45d2349100007p+5},
        {0x1.1849396c15abcp+3, 0x1.239b8578c5b75p+1},
        {0x1.01863a9e5965ap-3, 0x1.e525f9b4bc1f9p-4},
        {0x1.6424ea6d9f52dp-6, 0x1.60541e4f9f6e3p-6},
        {-0x1.3719e61597693p-3, -0x1.516efb9498137p-3},
        {-0x1.a8bd28a68ee87p-1, -0x1.c4f8b35600a9fp+0},
        {0x1.fffffffffffffp+52, 0x1.25e4f7b2737fap+5},
        {0x1.0000000000000p+53, 0x1.25e4f7b2737fap+5},
        {0x1.0000000000000p+54, 0x1.2b708872320e2p+5},
        {0x1.0000000000001p+54, 0x1.2b708872320e2p+5},
        {-0x1.ffffffffffffep-1, -0x1.205966f2b4f12p+5},
        {-0x1.8000000000000p-1, -0x1.62e42fefa39efp+0},
        {-0x0.0000000000001p-1022, -0x0.0000000000001p-1022},
        {0x1.0000000000000p-1022, 0x1.0000000000000p-1022},
        {-0x1.0000000000000p-1022, -0x1.0000000000000p-1022},
        {0x1.0000000000000p+1023, 0x1.628b76e3a7b61p+9},
    };
    ExpectCorrectlyRounded("Ln1", Ln1, ln1, std::size(ln1));
    // -1 is the pole, giving -Inf. Anything below it, even by one ulp, gives NaN.
    EXPECT_EQ(Ln1(-1.0), -Inf);
    EXPECT_EQ(Ln1(Inf), Inf);
    // Both zeros keep their sign through Ln1.
    EXPECT_TRUE(std::signbit(Ln1(-0.0)));
    EXPECT_EQ(Ln1(0.0), 0.0);
    EXPECT_FALSE(std::signbit(Ln1(0.0)));
    EXPECT_TRUE(std::isnan(Ln1(-1.5)));
    EXPECT_TRUE(std::isnan(Ln1(-0x1.0000000000001p+0)));
    EXPECT_TRUE(std::isnan(Ln1(-Inf)));
    EXPECT_TRUE(std::isnan(Ln1(QNaN)));
}

TEST(Rodu387Real, TrigonometricEdges) {
    EXPECT_TRUE(std::signbit(Sin(-0.0)));
    EXPECT_TRUE(std::signbit(Tan(-0.0)));
    EXPECT_FALSE(std::signbit(Sin(0.0)));
    EXPECT_EQ(Cos(-0.0), 1.0);
    // Sin, Cos and Tan of an infinity or NaN must give NaN.
    for (double x : {Inf, -Inf, QNaN}) {
        EXPECT_TRUE(std::isnan(Sin(x))) << x;
        EXPECT_TRUE(std::isnan(Cos(x))) << x;
        EXPECT_TRUE(std::isnan(Tan(x))) << x;
    }
}

TEST(Rodu387Real, PowerEdges) {
    EXPECT_EQ(Power(0.0, 2.0), 0.0);
    // 0^0 is 1, and 0 to a negative power is +Inf.
    EXPECT_EQ(Power(0.0, 0.0), 1.0);
    EXPECT_EQ(Power(0.0, -1.0), Inf);
    // A negative base with an integer exponent keeps the sign that the exponent's parity gives.
    EXPECT_EQ(Power(-2.0, 3.0), -8.0);
    EXPECT_EQ(Power(-2.0, 2.0), 4.0);
    EXPECT_EQ(Power(-2.0, -1.0), -0.5);
    // A negative base with a non-integer exponent has no real result, so it gives NaN.
    EXPECT_TRUE(std::isnan(Power(-2.0, 0.5)));
    // Power(NaN, 0) is NaN, unlike pow in the C library, which gives 1.
    EXPECT_TRUE(std::isnan(Power(QNaN, 0.0)));
    EXPECT_LE(UlpError(Power(2.5, 3.7), std::pow(2.5, 3.7)), 1.0);
    EXPECT_EQ(IntPower(2.0, -3), 0.125);
    // IntPower returns 1 for a zero exponent whatever the base, even NaN and Inf.
    EXPECT_EQ(IntPower(QNaN, 0), 1.0);
    EXPECT_EQ(IntPower(Inf, 0), 1.0);
    EXPECT_EQ(IntPower(3.0, 5), 243.0);
    // INT32_MIN cannot be negated in int32, yet the results are exact. 2 to that power underflows
    // to 0, and -1 to that power is 1 because the exponent is even.
    EXPECT_EQ(IntPower(2.0, std::numeric_limits<int32_t>::min()), 0.0);
    EXPECT_EQ(IntPower(-1.0, std::numeric_limits<int32_t>::min()), 1.0);
}

TEST(Rodu387Real, LogarithmEdges) {
    EXPECT_EQ(Ln(0.0), -Inf);
    EXPECT_TRUE(std::isnan(Ln(-1.0)));
    EXPECT_EQ(Ln(1.0), 0.0);
    // Ln(1) must be +0, not -0.
    EXPECT_FALSE(std::signbit(Ln(1.0)));
    // Both zeros give -Inf, and -0.0 is not treated as a negative argument.
    EXPECT_EQ(Ln(-0.0), -Inf);
    EXPECT_EQ(Ln(Inf), Inf);
    EXPECT_TRUE(std::isnan(Ln(-Inf)));
    EXPECT_TRUE(std::isnan(Ln(QNaN)));
    EXPECT_EQ(Log2(-0.0), -Inf);
    EXPECT_EQ(Log10(Inf), Inf);
    EXPECT_TRUE(std::isnan(Log2(-2.0)));
    EXPECT_TRUE(std::isnan(Log10(QNaN)));
    EXPECT_LE(UlpError(Ln(10.0), M_LN10), 1.0);
    EXPECT_EQ(Log2(8.0), 3.0);
    EXPECT_EQ(Log10(1000.0), 3.0);
    EXPECT_EQ(Log2X(2.0), 1.0);
    EXPECT_LE(UlpError(Log2X(1.05), std::log2(1.05)), 1.0);
    // The base comes first: the logarithm base 3 of 81 is 4.
    EXPECT_LE(UlpError(LogN(3.0, 81.0), 4.0), 1.0);
    // Ln1 of a tiny argument returns the argument itself, with no underflow to zero.
    EXPECT_EQ(Ln1(1e-300), 1e-300);
}

TEST(Rodu387Real, InverseTrigEdges) {
    EXPECT_TRUE(std::isnan(ArcSin(1.5)));
    EXPECT_TRUE(std::isnan(ArcCos(-1.5)));
    EXPECT_EQ(ArcSin(1.0), M_PI_2);
    EXPECT_EQ(ArcTan2(0.0, -1.0), M_PI);
    EXPECT_EQ(ArcTan2(1.0, 0.0), M_PI_2);
    EXPECT_LE(UlpError(ArcCot(-1.0), 3 * M_PI_4), 1.0);
    // ArcSec and ArcCsc take the reciprocal of their argument: ArcSec(2) is acos(1/2) and
    // ArcCsc(2) is asin(1/2).
    EXPECT_LE(UlpError(ArcSec(2.0), std::acos(0.5)), 1.0);
    EXPECT_LE(UlpError(ArcCsc(2.0), std::asin(0.5)), 1.0);
    // ArcSech, ArcCsch and ArcCoth likewise match acosh, asinh and atanh of 1 / x.
    EXPECT_LE(UlpError(ArcSech(0.5), std::acosh(2.0)), 1.0);
    EXPECT_LE(UlpError(ArcCsch(0.5), std::asinh(2.0)), 1.0);
    EXPECT_LE(UlpError(ArcCoth(2.0), std::atanh(0.5)), 1.0);
    EXPECT_EQ(ArcTanh(1.0), Inf);
    EXPECT_TRUE(std::isnan(ArcCosh(0.5)));
}

// Near |x| = 1 the difference 1 - x^2 is all that the result rests on;
// mpmath's values at 50 digits, correctly rounded.
TEST(Rodu387Real, InverseSineAndCosineNearOneWithinOneUlp) {
    struct Case {
        // The order is the argument, then ArcCos, then ArcSin, which differs from the call order
        // below.
        double X, ArcCosX, ArcSinX;
    };
    // The arguments sit a few ulp from 1 and -1, where 1 - x^2 loses most of its digits unless it
    // is computed carefully.
    const Case Cases[] = {
        {0.99999999988446964, 1.5200681764725597e-05, 1.570781126113132},
        {0.9999999999999999, 1.4901161193847656e-08, 1.5707963118937354},
        {0.9999999999990905, 1.3486991523487112e-06, 1.5707949780957442},
        {-0.99999999988446964, 3.1415774529080287, -1.570781126113132},
        {-0.9999999999999991, 3.141592611442945, -1.570796284648048},
        {0.999, 0.044725087168733454, 1.526071239626163},
    };
    for (const Case& C : Cases) {
        EXPECT_LE(UlpError(ArcCos(C.X), C.ArcCosX), 1.0) << C.X;
        EXPECT_LE(UlpError(ArcSin(C.X), C.ArcSinX), 1.0) << C.X;
    }
}

TEST(Rodu387Real, TinyArgumentsKeepFullRelativeAccuracy) {
    const double tiny[] = {1e-20, -3e-17, 1e-300};
    // At these magnitudes the next series term is far below half an ulp of x. For 1e-20 it is
    // about x^3 / 6, relatively 1.7e-41, so the correctly rounded result is x itself.
    for (double x : tiny) {
        EXPECT_EQ(Sinh(x), x);
        EXPECT_EQ(Tanh(x), x);
        EXPECT_EQ(TanhX(x), x);
        EXPECT_EQ(ArcSinh(x), x);
        EXPECT_EQ(ArcTanh(x), x);
        EXPECT_EQ(Sin(x), x);
        EXPECT_EQ(ArcSin(x), x);
    }
    EXPECT_EQ(Tanh(1e5), 1.0) << "no INF/INF for large arguments";
    // Coth saturates to exactly 1, and Sech to 0 as cosh overflows.
    EXPECT_EQ(Coth(1e5), 1.0);
    EXPECT_EQ(Sech(1e5), 0.0);
    // Csch of a tiny argument is the reciprocal, 1e20, within one ulp.
    EXPECT_LE(UlpError(Csch(1e-20), 1e20), 1.0);
}

TEST(Rodu387Real, ReciprocalFunctions) {
    const double x = 0.8;
    EXPECT_LE(UlpError(Sec(x), 1 / std::cos(x)), 1.0);
    EXPECT_LE(UlpError(Csc(x), 1 / std::sin(x)), 1.0);
    EXPECT_LE(UlpError(Cot(x), 1 / std::tan(x)), 1.0);
    EXPECT_LE(UlpError(Sech(x), 1 / std::cosh(x)), 1.0);
    EXPECT_LE(UlpError(Csch(x), 1 / std::sinh(x)), 1.0);
    EXPECT_LE(UlpError(Coth(x), 1 / std::tanh(x)), 1.0);
    // DegToRad and RadToDeg must map 180 and M_PI onto each other exactly.
    EXPECT_EQ(DegToRad(180.0), M_PI);
    EXPECT_EQ(RadToDeg(M_PI), 180.0);
}

TEST(Rodu387Real, PythagDoesNotOverflow) {
    // Squaring 3e200 would overflow a double, and squaring 3e-200 below would underflow to zero.
    // Pythag must avoid both.
    EXPECT_DOUBLE_EQ(Pythag(3e200, 4e200), 5e200);
    EXPECT_EQ(Pythag(0.0, 0.0), 0.0);
    EXPECT_EQ(Pythag(-3.0, 0.0), 3.0);
    EXPECT_DOUBLE_EQ(Pythag(3e-200, 4e-200), 5e-200);
    EXPECT_LE(UlpError(Pythag(1.0, 1.0), M_SQRT2), 1.0);
}

// Hard cases of Pythag, correctly rounded by mpmath (data/hypot_hard_cases.py):
// exact halfway cases (ties to even), cases 2^-108 below a halfway point whose
// answer has an odd last bit (rounded wrongly when the fast test's bound is
// zero), both scaled into the ranges that are scaled by powers of 2, and both
// sides of every cut (b = a 2^-28, a = 2^500, 2^-450, 2^-1022, subnormal
// pairs, two of them rounded wrongly by a rounding to 53 bits first,
// overflow). Signs and order of the operands do not matter.
TEST(Rodu387Real, PythagCorrectlyRoundedOnHardCases) {
    struct Case {
        double A, B, Want;
    };
    // Each row gives A, B and the correctly rounded hypotenuse. The largest double with itself
    // overflows to Inf, while the largest double with a much smaller operand stays finite.
    const Case cases[] = {
        {0x1.0000004000000p+53, 0x1.0000002000000p+27, 0x1.0000004000000p+53},
        {0x1.3fbe86354f8c0p+53, 0x1.1e1a302000000p+27, 0x1.3fbe86354f8c0p+53},
        {0x1.6bcc42cde1c02p+53, 0x1.312d006000000p+27, 0x1.6bcc42cde1c02p+53},
        {0x1.ffffffe98210ap+53, 0x1.6a09e66000000p+27, 0x1.ffffffe98210ap+53},
        {0x1.0000008000001p+53, 0x1.0000004000000p+27, 0x1.0000008000001p+53},
        {0x1.6bcc428196801p+53, 0x1.312d004000000p+27, 0x1.6bcc428196801p+53},
        {0x1.ffffff8eff971p+53, 0x1.6a09e64000000p+27, 0x1.ffffff8eff971p+53},
        {0x1.168862fbe7b01p+53, 0x1.0b07604000000p+27, 0x1.168862fbe7b01p+53},
        {0x1.0000004000000p-947, 0x1.0000002000000p-973, 0x1.0000004000000p-947},
        {0x1.ffffffe98210ap-947, 0x1.6a09e66000000p-973, 0x1.ffffffe98210ap-947},
        {0x1.ffffff8eff971p-947, 0x1.6a09e64000000p-973, 0x1.ffffff8eff971p-947},
        {0x1.0000004000000p-507, 0x1.0000002000000p-533, 0x1.0000004000000p-507},
        {0x1.ffffffe98210ap-507, 0x1.6a09e66000000p-533, 0x1.ffffffe98210ap-507},
        {0x1.ffffff8eff971p-507, 0x1.6a09e64000000p-533, 0x1.ffffff8eff971p-507},
        {0x1.0000004000000p+953, 0x1.0000002000000p+927, 0x1.0000004000000p+953},
        {0x1.ffffffe98210ap+953, 0x1.6a09e66000000p+927, 0x1.ffffffe98210ap+953},
        {0x1.ffffff8eff971p+953, 0x1.6a09e64000000p+927, 0x1.ffffff8eff971p+953},
        {0x1.0000000000000p+0, 0x1.0000000000000p-28, 0x1.0000000000000p+0},
        {0x1.0000000000000p+0, 0x1.0000000000001p-28, 0x1.0000000000000p+0},
        {0x1.8000000000000p+1, 0x1.8000000000000p-27, 0x1.8000000000000p+1},
        {0x1.8000000000000p+0, 0x1.8000000000001p-28, 0x1.8000000000000p+0},
        {0x1.0000000000000p+500, 0x1.0000000000000p+499, 0x1.1e3779b97f4a8p+500},
        {0x1.0000000000001p+500, 0x1.0000000000000p+499, 0x1.1e3779b97f4a9p+500},
        {0x1.0000000000000p-450, 0x1.0000000000000p-451, 0x1.1e3779b97f4a8p-450},
        {0x1.fffffffffffffp-451, 0x1.0000000000000p-451, 0x1.1e3779b97f4a7p-450},
        {0x1.0000000000000p-1022, 0x0.8000000000000p-1022, 0x1.1e3779b97f4a8p-1022},
        {0x0.fffffffffffffp-1022, 0x0.8000000000000p-1022, 0x1.1e3779b97f4a7p-1022},
        {0x0.0000000000001p-1022, 0x0.0000000000001p-1022, 0x0.0000000000001p-1022},
        {0x0.0000000000003p-1022, 0x0.0000000000002p-1022, 0x0.0000000000004p-1022},
        {0x0.0000000000003p-1022, 0x0.0000000000004p-1022, 0x0.0000000000005p-1022},
        {0x0.fffffffffffffp-1022, 0x0.fffffffffffffp-1022, 0x1.6a09e667f3bcbp-1022},
        {0x0.a775359e7f574p-1022, 0x0.018451b034482p-1022, 0x0.a776f7d904ea5p-1022},
        {0x0.00000afbcf786p-1022, 0x0.64a893e3b5bd2p-1022, 0x0.64a893e3b6569p-1022},
        {0x1.fffffffffffffp+1023, 0x1.fffffffffffffp+1023, Inf},
        {0x1.fffffffffffffp+1023, 0x1.0000000000000p+0, 0x1.fffffffffffffp+1023},
        {0x1.fffffffffffffp+1023, 0x1.0000000000000p+997, 0x1.fffffffffffffp+1023},
        {0x1.6a09e667f3bccp+1023, 0x1.6a09e667f3bccp+1023, 0x1.fffffffffffffp+1023},
        {0x1.8000000000000p+1, 0x1.0000000000000p+2, 0x1.4000000000000p+2},
        {0x1.0000000000000p+0, 0x1.0000000000000p+0, 0x1.6a09e667f3bcdp+0},
        {-0x1.f5aa543c31387p+665, 0x1.4e718d7d7625ap+666, 0x1.a20df0dcd3af0p+666},
        {0x1.999999999999ap-4, -0x1.999999999999ap-3, 0x1.c9f25c5bfeddap-3},
    };
    // Each row runs with all four sign combinations and both operand orders, eight calls per row,
    // all expecting the same result.
    for (const Case& c : cases)
        for (double a : {c.A, -c.A})
            for (double b : {c.B, -c.B}) {
                EXPECT_EQ(Pythag(a, b), c.Want) << std::hexfloat << a << " " << b;
                EXPECT_EQ(Pythag(b, a), c.Want) << std::hexfloat << b << " " << a;
            }
}

TEST(Rodu387Real, PythagSpecialValues) {
    // An infinite operand wins over NaN and gives Inf.
    EXPECT_EQ(Pythag(Inf, QNaN), Inf);
    EXPECT_EQ(Pythag(QNaN, -Inf), Inf);
    EXPECT_EQ(Pythag(-Inf, 2.0), Inf);
    EXPECT_TRUE(std::isnan(Pythag(QNaN, 2.0)));
    EXPECT_TRUE(std::isnan(Pythag(0.0, QNaN)));
    // Two negative zeros give +0.
    EXPECT_EQ(Pythag(-0.0, -0.0), 0.0);
    EXPECT_FALSE(std::signbit(Pythag(-0.0, -0.0)));
    // The least subnormal comes back exactly, with no underflow to zero.
    EXPECT_EQ(Pythag(0.0, -5e-324), 5e-324);
    EXPECT_EQ(Pythag(-DBL_MAX, 0.0), DBL_MAX);
}

TEST(Rodu387Real, MinMaxFollowTheirFormulasWithNaN) {
    EXPECT_EQ(Min(1.0, 2.0), 1.0);
    EXPECT_EQ(Max(1.0, 2.0), 2.0);
    // These results match returning B only when the ordered comparison with B holds. Any
    // comparison with NaN is false, so a NaN in either place returns A.
    EXPECT_TRUE(std::isnan(Min(QNaN, 1.0)));
    EXPECT_EQ(Min(1.0, QNaN), 1.0);
    EXPECT_TRUE(std::isnan(Max(QNaN, 1.0))) << "A when either is NaN";
    EXPECT_EQ(Max(1.0, QNaN), 1.0);
    EXPECT_EQ(Min(int32_t{3}, int32_t{-4}), -4);
    EXPECT_EQ(Max(int32_t{3}, int32_t{-4}), 3);
    double a = 1, b = 2;
    // Swap exchanges its two arguments in place.
    Swap(a, b);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 1.0);
}

TEST(Rodu387Real, SignFunctions) {
    EXPECT_EQ(Sgn(2.0), 1);
    EXPECT_EQ(Sgn(-0.1), -1);
    EXPECT_EQ(Sgn(0.0), 0);
    // A NaN has sign 0, the same as zero.
    EXPECT_EQ(Sgn(QNaN), 0);
    // The sign of a complex number is the sign of its real part. The imaginary part's sign counts
    // only when the real part is zero.
    EXPECT_EQ(Sgn(TCplx{0, -2}), -1);
    EXPECT_EQ(Sgn(TCplx{3, -2}), 1);
    EXPECT_EQ(Sgn(TCplx{0, 0}), 0);
    // Sign returns the magnitude of the first argument with the sign of the second. A negative
    // zero counts as non-negative, so -3 with -0.0 gives 3, unlike copysign.
    EXPECT_EQ(Sign(-3.0, 0.0), 3.0);
    EXPECT_EQ(Sign(-3.0, -0.0), 3.0);
    EXPECT_EQ(Sign(3.0, -1e-300), -3.0);
}

} // namespace
