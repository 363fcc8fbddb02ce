// The gamma function, the factorials, sin/cos(nu pi) and the quick
// logarithm and argument in double-double behind the Bessel series paths, against mpmath
// (300 bits): each within its stated relative (or, for the sine, cosine,
// logarithm and argument, absolute) bound. With a
// bound set to zero these fail.
#include <gtest/gtest.h>

#include <cmath>

#include "kelrune/native/mathext/detail/BesselGamma.h"
#include "kelrune/native/mathext/detail/BesselSeriesFactor.h"

namespace {

using namespace Kelrune::Native::Detail;

// A value (Hi + Lo) 2^Exponent, Hi in [1, 2).
struct TScaledValue {
    double Hi, Lo;
    long Exponent;
};

// |computed - exact| / |exact|: the computed mantissa brought to the exact
// value's power of two (exact), the difference of the leading parts exact.
double RelativeDifference(const TDdScaled& Computed, const TScaledValue& Exact) {
    const int shift = static_cast<int>(Computed.Exponent - Exact.Exponent);
    const double hi = std::ldexp(Computed.Mantissa.Hi, shift), lo = std::ldexp(Computed.Mantissa.Lo, shift);
    return std::fabs((hi - Exact.Hi) + (lo - Exact.Lo)) / Exact.Hi;
}

struct TGammaCase {
    double Nu;
    TScaledValue Reciprocal; // 1/Gamma(1 + nu)
    TScaledValue Gamma;      // Gamma(nu), unused at nu = 0
};

// Both sides of the shift to 32 (1 + nu and nu against 32), the limits 0 and
// 1024, a tiny order.
const TGammaCase GammaCases[] = {
    {0.0, {1.0, 0.0, 0}, {0.0, 0.0, 0}},
    {0.5, {1.1283791670955126, 1.533545961316588e-17, 0}, {1.772453850905516, -7.666586499825799e-17, 0}},
    {1.0, {1.0, 0.0, 0}, {1.0, 0.0, 0}},
    {1e-300, {1.0, 0.0, 0}, {1.49322178960515, 1.0622457089791537e-16, 996}},
    {2.5, {1.2036044449018801, -4.2854071059298074e-17, -2}, {1.329340388179137, -1.9882475174356644e-18, 0}},
    {7.0, {1.6253968253968254, 1.4098070153970242e-18, -13}, {1.40625, 0.0, 9}},
    {19.75, {1.0068383269503647, 6.749763272089448e-17, -60}, {1.6092485965096137, -2.944738085064544e-17, 55}},
    {30.5, {1.7649796743521402, -9.468063328500286e-17, -111}, {1.1888865839250737, -1.0199724577924279e-17, 105}},
    {31.0, {1.2628964465687735, 5.801135793302357e-17, -113}, {1.634746961749275, -5.904927857588141e-17, 107}},
    {31.5, {1.792995224738682, 1.3076543213266469e-17, -116}, {1.133157525303586, -3.747718810396299e-17, 110}},
    {32.0, {1.2628964465687735, 5.801135793302357e-17, -118}, {1.58366111919461, 7.463499555385222e-17, 112}},
    {33.25, {1.0171018671663299, -5.505854280192305e-18, -124}, {1.892447641884446, -7.653777797145402e-17, 118}},
    {40.0, {1.7912418940274442, 8.818594699098971e-20, -160}, {1.7864700522412926, -6.695486315766753e-17, 153}},
    {41.0, {1.3980424538750784, -4.867267058589195e-17, -165}, {1.1165437826508078, 6.917551298897345e-17, 159}},
    {100.3, {1.1802104040095445, -7.616438797322043e-17, -527}, {1.0813084524656076, -2.2292446556488557e-17, 520}},
    {512.0, {1.7824703228578995, 6.342081077549348e-17, -3876}, {1.1220383163481382, -4.422412532852454e-18, 3866}},
    {999.5, {1.5001099791537722, 6.716700590372443e-17, -8525}, {1.3659161932993769, -8.214123483212509e-17, 8514}},
    {1024.0, {1.9915012686470186, -5.6760897276137755e-18, -8770}, {1.0042674998438517, -6.615060018122718e-17, 8759}},
};

TEST(BesselGamma, StaysWithinItsBound) {
    for (const TGammaCase& c : GammaCases) {
        TDdScaled value;
        ASSERT_TRUE(ReciprocalGammaDd(c.Nu, value)) << c.Nu;
        EXPECT_LE(RelativeDifference(value, c.Reciprocal), value.RelativeError) << "1/Gamma(1 + " << c.Nu << ")";
        EXPECT_LT(value.RelativeError, 0x1p-85) << c.Nu; // sharp enough to round
        if (c.Nu == 0.0)
            continue;
        ASSERT_TRUE(GammaDd(c.Nu, value)) << c.Nu;
        EXPECT_LE(RelativeDifference(value, c.Gamma), value.RelativeError) << "Gamma(" << c.Nu << ")";
        const TDdScaled fromReciprocal = [&] {
            TDdScaled reciprocal;
            ReciprocalGammaDd(c.Nu, reciprocal);
            return GammaFromReciprocal(c.Nu, reciprocal);
        }();
        EXPECT_LE(RelativeDifference(fromReciprocal, c.Gamma), fromReciprocal.RelativeError) << "Gamma(" << c.Nu << ")";
    }
}

// The quick form on the same cases: both sides of its change from the
// shifts to Stirling's series at order 31 (30.5, 31, 31.5), the limits 0
// and 1024. With QuickGammaError, or the polynomial's bound below order 31,
// set to zero this fails: the polynomial and the quick logarithm and
// exponential are not exact.
TEST(BesselGamma, QuickFormStaysWithinItsBound) {
    for (const TGammaCase& c : GammaCases) {
        TDdScaled value;
        ASSERT_TRUE(QuickReciprocalGammaDd(c.Nu, value)) << c.Nu;
        EXPECT_LE(RelativeDifference(value, c.Reciprocal), value.RelativeError) << "1/Gamma(1 + " << c.Nu << ")";
        EXPECT_LT(value.RelativeError, 0x1p-67 * (1.0 + c.Nu)) << c.Nu; // sharp enough to round mostly
    }
    TDdScaled value;
    EXPECT_FALSE(QuickReciprocalGammaDd(-0.5, value));
    EXPECT_FALSE(QuickReciprocalGammaDd(1024.5, value));
}

// The table form below order 31 (the quick series factor's): cell edges
// and centres (f = 1/64, 1/128, 31/64, 1/2), just below an edge and below
// 1, a tiny f, the shifts up to order 31 - 2^-48 (mpmath, 100 digits). With
// LeanReciprocalGammaError set to zero this fails: the cells' polynomials
// are not exact.
struct TLeanGammaCase {
    double Nu;
    TScaledValue Reciprocal; // 1/Gamma(1 + nu)
};
const TLeanGammaCase LeanGammaCases[] = {
    {0.0, {1.0, 0.0, 0}},
    {8.673617379884035e-19, {1.0, 5.006547823031255e-19, 0}},
    {0.015625, {1.0088587179414814, -3.17585512336841e-17, 0}},
    {0.015624999999999997, {1.0088587179414814, -3.368996195971182e-17, 0}},
    {0.0078125, {1.0044694463522243, -5.481285773129381e-17, 0}},
    {0.5, {1.1283791670955126, 1.533545961316588e-17, 0}},
    {0.484375, {1.1288932764441693, 8.595637200081123e-17, 0}},
    {0.9999999999999999, {1.0, 4.693849032771559e-17, 0}},
    {1.0, {1.0, 0.0, 0}},
    {1.9999999999999998, {1.0000000000000002, -1.714532180708446e-17, -1}},
    {7.703125, {1.5263329256586673, -5.988506782932602e-17, -15}},
    {19.75, {1.0068383269503647, 6.749763272089448e-17, -60}},
    {29.984375, {1.2905362480647642, -1.0943660528059491e-16, -108}},
    {30.5, {1.7649796743521402, -9.468063328500286e-17, -111}},
    {30.999999999999996, {1.262896446568789, -5.830783702451736e-18, -113}},
};

TEST(BesselGamma, TableFormStaysWithinItsBound) {
    for (const TLeanGammaCase& c : LeanGammaCases) {
        const TDdScaled value{LeanReciprocalGamma(c.Nu), 0, 0.0};
        EXPECT_LE(RelativeDifference(value, c.Reciprocal), LeanReciprocalGammaError) << c.Nu;
    }
}

TEST(BesselGamma, DeclinesOutsideItsRange) {
    TDdScaled value;
    EXPECT_FALSE(ReciprocalGammaDd(-0.5, value));
    EXPECT_FALSE(ReciprocalGammaDd(1024.5, value));
    EXPECT_FALSE(ReciprocalGammaDd(std::nan(""), value));
    EXPECT_FALSE(GammaDd(0.0, value));
    EXPECT_FALSE(GammaDd(-1.5, value));
    EXPECT_FALSE(GammaDd(1025.0, value));
    EXPECT_FALSE(FactorialDd(-1, false, value));
    EXPECT_FALSE(FactorialDd(1024, false, value));
    EXPECT_FALSE(FactorialDd(1025, true, value));
}

struct TFactorialCase {
    int N;
    TScaledValue Value; // N!
};

// Small and large orders, both sides of the double range (170), and the
// table's last N! (1023).
const TFactorialCase FactorialCases[] = {
    {0, {1.0, 0.0, 0}},
    {1, {1.0, 0.0, 0}},
    {2, {1.0, 0.0, 1}},
    {17, {1.2636555911740288, 0.0, 48}},
    {22, {1.9041312983308911, 0.0, 69}},
    {23, {1.368594370675328, -8.326672684688674e-17, 74}},
    {39, {1.7864700522412926, -6.695486315766753e-17, 153}},
    {40, {1.1165437826508078, 6.917551298897345e-17, 159}},
    {41, {1.4305717215213476, -3.6268964253207873e-17, 164}},
    {170, {1.2918628612755028, -1.2033854727303069e-17, 1019}},
    {171, {1.725848041235242, 1.688326824380289e-17, 1026}},
    {500, {1.2776587363571152, 8.109545290262524e-17, 3767}},
    {1023, {1.0042674998438517, -6.615060018122718e-17, 8759}},
};

TEST(BesselGamma, FactorialsStayWithinTheirBounds) {
    for (const TFactorialCase& c : FactorialCases) {
        TDdScaled value, reciprocal;
        ASSERT_TRUE(FactorialDd(c.N, false, value) && FactorialDd(c.N, true, reciprocal)) << c.N;
        EXPECT_LE(RelativeDifference(value, c.Value), value.RelativeError) << c.N << "!";
        // 1/N! against the reciprocal of the exact value, itself within 2^-105.
        const TDdScaled inverse{TDd{1.0, 0.0} / reciprocal.Mantissa, -reciprocal.Exponent, 0.0};
        EXPECT_LE(RelativeDifference(inverse, c.Value), 1.01 * reciprocal.RelativeError + 0x1p-100) << "1/" << c.N << "!";
    }
}

struct TSinCosCase {
    double Nu, SinHi, SinLo, CosHi, CosLo;
};

// The quarter turns, the reduction's flip at |r| = 1/2, orders near
// integers and half-integers, large orders.
const TSinCosCase SinCosCases[] = {
    {0.0, 0.0, 0.0, 1.0, 0.0},
    {0.25, 0.7071067811865476, -4.833646656726457e-17, 0.7071067811865476, -4.833646656726457e-17},
    {0.5, 1.0, 0.0, 0.0, 0.0},
    {0.75, 0.7071067811865476, -4.833646656726457e-17, -0.7071067811865476, 4.833646656726457e-17},
    {1.0, 0.0, 0.0, -1.0, 0.0},
    {1.5, -1.0, 0.0, 0.0, 0.0},
    {2.0, 0.0, 0.0, 1.0, 0.0},
    {-0.3, -0.8090169943749475, 4.766175266906226e-17, 0.5877852522924731, 2.0282698052150037e-17},
    {5.000001, -3.1415926540237508e-06, -2.0747669726654512e-22, -0.9999999999950652, -2.8120236184471077e-17},
    {1e-10, 3.1415926535897934e-10, -2.5565444842403393e-27, 1.0, -4.9348022005446795e-20},
    {-7.49999999, 0.9999999999999996, -4.9391004206181866e-17, -3.1415926344968545e-08, -4.0186953130510277e-25},
    {123456789.125, -0.3826834323650898, 1.0050772696461588e-17, -0.9238795325112867, -1.7645047084336677e-17},
    {4503599627370495.5, -1.0, 0.0, 0.0, 0.0},
};

TEST(BesselGamma, SinCosPiStaysWithinItsBound) {
    for (const TSinCosCase& c : SinCosCases) {
        TDd sin, cos;
        SinCosPi(c.Nu, sin, cos);
        EXPECT_LE(std::fabs((sin.Hi - c.SinHi) + (sin.Lo - c.SinLo)), SinCosPiError) << "sin " << c.Nu;
        EXPECT_LE(std::fabs((cos.Hi - c.CosHi) + (cos.Lo - c.CosLo)), SinCosPiError) << "cos " << c.Nu;
        QuickSinCosPi(c.Nu, sin, cos);
        EXPECT_LE(std::fabs((sin.Hi - c.SinHi) + (sin.Lo - c.SinLo)), QuickSinCosPiError) << "quick sin " << c.Nu;
        EXPECT_LE(std::fabs((cos.Hi - c.CosHi) + (cos.Lo - c.CosLo)), QuickSinCosPiError) << "quick cos " << c.Nu;
    }
}

// log S for S = Hi + Lo (tests/mathext/bessel_lean_log_values.py): at the
// cells' edges, where the reduced argument and so the short series' error
// is largest, next to 1 and at the ends of the range. With LeanLogError set
// to zero this fails (the series in doubles is not exact).
struct TLeanLogCase {
    double Hi, Lo, LogHi, LogLo;
};
const TLeanLogCase LeanLogCases[] = {
    {1.0, 0.0, 0.0, 0.0},
    {0.9999999999999999, 0.0, -1.1102230246251565e-16, -6.162975822039155e-33},
    {1.0000000000000002, -1.232595164407831e-32, 2.2204460492503128e-16, -1.2325951644078303e-32},
    {4.947445757995365e-91, 0.0, -207.93637202754155, 1.3811823555414301e-14},
    {138512695295.99997, 0.0, 25.65422782116003, -2.0616386107051326e-17},
    {4.842877388000487e-07, 0.0, -14.540586605222886, -1.9941694210481535e-16},
    {7.36364019794659e-91, 0.0, -207.53868905987542, -4.96162013523958e-15},
    {206158430207.99997, 0.0, 26.05191078882614, -9.581980904572542e-16},
    {7.189810276031493e-07, 0.0, -14.145430866773584, 4.854985931546908e-16},
    {9.779834637897815e-91, 0.0, -207.25492088674477, -1.3530664080664551e-14},
    {273804165119.99997, 0.0, 26.335678961956784, 1.1674710530951642e-15},
    {9.536743164062499e-07, 0.0, -13.862943611198906, -1.3074245538171296e-16},
    {3.733054474012875e-301, -1.036131e-317, -691.7608861988255, 4.1332114952919895e-14},
    {1.3998954277548283e-301, 0.0, -692.7417154518372, 4.941523653399628e-14},
    {1.0715086071862672e+301, 3.301840819597908e+268, 693.1471805599454, -4.531029248090916e-14},
    {0.00098419189453125, -1.3552527156068805e-20, -6.923689665157398, -1.268591505167083e-16},
    {2.5e-07, 1.3e-24, -15.201804919084164, -3.382913248969092e-16},
};

TEST(BesselGamma, QuickLogarithmStaysWithinItsBound) {
    for (const TLeanLogCase& c : LeanLogCases) {
        const TDd log = LeanLog(TDd{c.Hi, c.Lo});
        const double error = std::fabs((log.Hi - c.LogHi) + (log.Lo - c.LogLo));
        EXPECT_LE(error, LeanLogError + 0x1p-104 * std::fabs(c.LogHi)) << c.Hi << " + " << c.Lo;
    }
}

// arg(X + iY) (tests/mathext/bessel_lean_arg_values.py): where the reduced
// tangent is largest, beside the octant's edge, in every quadrant, on the
// axes with zeros of either sign, at the ends of the moduli served. With
// LeanArgError set to zero this fails (the series in doubles is not exact).
struct TLeanArgCase {
    double X, Y, ArgHi, ArgLo;
};
const TLeanArgCase LeanArgCases[] = {
    {1.0, 0.007812499999992895, 0.007812341060094007, -2.812312522338346e-19},
    {-1.8669045833583425e-60, 1.4585192057500316e-62, 3.133780312529685, -8.22576420560801e-18},
    {10240.0, -1310720.0, -1.5629839857347956, 6.989175856380615e-17},
    {-0.00546875, -0.7, -1.5786086678549978, 2.9688166446489837e-17},
    {1.0, 0.49218749999955236, 0.4573780986699605, -1.4577523022344902e-17},
    {-1.8669045833583425e-60, 9.188670996225199e-61, 2.684214554919112, 1.9759089636477754e-16},
    {645120.0, -1310720.0, -1.1134182281245757, -1.060842096296503e-16},
    {-0.34453124999999996, -0.7, -2.028174425465217, -2.1249122041894816e-16},
    {1.0, 0.9921874999990976, 0.7814766148722335, 5.306126427894443e-17},
    {-1.8669045833583425e-60, 1.85231939130254e-60, 2.36011603871665, 2.0839898115532767e-16},
    {1300480.0, -1310720.0, -0.7893197119222083, -2.215770700176685e-17},
    {-0.6945312499999999, -0.7, -2.352272941667585, 2.694981257371124e-17},
    {1.0, 1.0, 0.7853981633974483, 3.061616997868383e-17},
    {1.0, 1.0000000000000002, 0.7853981633974484, 3.061616997868382e-17},
    {-1.0000000000000002, 1.0, 2.356194490192345, 2.0287081239856714e-16},
    {0.3, 0.2999999997206032, 0.785398162931787, 1.189561243256761e-17},
    {-2.0, 0.0, 3.141592653589793, 1.2246467991473532e-16},
    {-2.0, -0.0, -3.141592653589793, -1.2246467991473532e-16},
    {2.0, -0.0, -0.0, -0.0},
    {-0.0, 0.5, 1.5707963267948966, 6.123233995736766e-17},
    {0.0, -0.5, -1.5707963267948966, -6.123233995736766e-17},
    {1.0, 5e-320, 5e-320, 0.0},
    {0.6, -0.8, -0.9272952180016123, 2.121582657158602e-17},
};

TEST(BesselGamma, QuickArgumentStaysWithinItsBound) {
    for (const TLeanArgCase& c : LeanArgCases) {
        const TDd arg = LeanArg(c.X, c.Y);
        EXPECT_LE(std::fabs((arg.Hi - c.ArgHi) + (arg.Lo - c.ArgLo)), LeanArgError) << c.X << " + i " << c.Y;
        EXPECT_EQ(std::signbit(arg.Hi), std::signbit(c.ArgHi)) << c.X << " + i " << c.Y;
    }
}

} // namespace
