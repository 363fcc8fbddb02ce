// Airy, Bessel and Hankel functions against mpmath (60 digits, rounded to
// double: the routines promise correct rounding) and scipy.special (AMOS), the
// reflections for non-positive orders and the values at z = 0.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/numerics/Specialfuncs.h"

namespace {

using namespace Kelrune;

enum class TB { J, Y, I, K, H1, H2 };

// Maps a TB tag onto the matching library call so that one case table can drive all six functions.
// H1 and H2 share Besh and differ only in its last flag, true for the first kind and false for the
// second. Nu, Z and Scaled are passed through as they are.
TCplx Bessel(TB Kind, double Nu, const TCplx& Z, bool Scaled) {
    switch (Kind) {
        case TB::J:
            return Besj(Nu, Z, Scaled);
        case TB::Y:
            return Besy(Nu, Z, Scaled);
        case TB::I:
            return Besi(Nu, Z, Scaled);
        case TB::K:
            return Besk(Nu, Z, Scaled);
        case TB::H1:
            return Besh(Nu, Z, Scaled, true);
        case TB::H2:
            return Besh(Nu, Z, Scaled, false);
    }
    // The switch names every TB enumerator, so this line is reached only by a Kind outside them.
    // It also keeps every path of the function returning a value.
    return CNAN;
}

// Gives the short label printed in SCOPED_TRACE so that a failing row can be identified.
const char* Name(TB Kind) {
    static const char* const names[] = {"J", "Y", "I", "K", "H1", "H2"};
    // Indexes the array by the enumerator's integer value, so the array must list the names in
    // exactly the order TB declares them. A new TB member needs a name added here at the same
    // position, or the index runs past the array.
    return names[static_cast<int>(Kind)];
}

// One row of a Bessel or Hankel table: which function, its real order Nu, its complex argument Z,
// whether the scaled form is wanted, and the reference value.
struct TBesselCase {
    TB Kind;
    double Nu;
    TCplx Z;
    bool Scaled;
    TCplx Expected;
};

// One row of an Airy table. B selects Bi over Ai, and Derivative selects the derivative. Z, Scaled
// and Expected play the same roles as in TBesselCase.
struct TAiryCase {
    bool B;
    bool Derivative;
    TCplx Z;
    bool Scaled;
    TCplx Expected;
};

// Correctly rounded: each part is the expected double, except that a part
// below 2^-69 |f| may come back as 0.
void ExpectRounded(double Got, double Expected, double Modulus) {
    // Exact equality is the normal pass. This also means a -0.0 expected part matches a returned
    // +0.0, so the sign of a zero part is not tested.
    if (Got == Expected)
        return;
    // The only tolerated miss is an exact zero where the reference part is tiny next to the
    // modulus. For example, with |f| = 1 the bound is 2^-69 ≈ 1.69e-21, so an expected imaginary
    // part of 1e-22 may come back as 0, but 1e-20 may not.
    EXPECT_TRUE(Got == 0.0 && std::fabs(Expected) <= std::ldexp(Modulus, -69))
        << "got " << Got << " expected " << Expected;
}

// Checks the real and imaginary parts separately. Both parts are measured against the modulus of
// the whole expected value, not against their own size.
void ExpectRounded(const TCplx& Got, const TCplx& Expected) {
    const double modulus = std::hypot(Expected.Re, Expected.Im);
    ExpectRounded(Got.Re, Expected.Re, modulus);
    ExpectRounded(Got.Im, Expected.Im, modulus);
}

// Within RelTol of |Expected| in modulus.
void ExpectNear(const TCplx& Got, const TCplx& Expected, double RelTol) {
    // Measures the error as the complex distance between Got and Expected, so it bounds both parts
    // together. With RelTol 1e-13 and |Expected| = 0.33, the allowed error is about 3.3e-14.
    const double error = std::hypot(Got.Re - Expected.Re, Got.Im - Expected.Im);
    EXPECT_LE(error, RelTol * std::hypot(Expected.Re, Expected.Im))
        << "got (" << Got.Re << ", " << Got.Im << ") expected (" << Expected.Re << ", " << Expected.Im << ")";
}

const TBesselCase MpmathBessel[] = {
    {TB::J, 1.3, {2.5, 1.5}, false, {0.9894487109193238, -0.20261500162711893}},
    {TB::J, 1.3, {-2.5, 1.5}, false, {-0.4176643805465301, -0.9195749320457536}},
    {TB::J, 1.3, {-2.5, -1.5}, false, {-0.4176643805465301, 0.9195749320457536}},
    {TB::J, 1.3, {2.5, -1.5}, false, {0.9894487109193238, 0.20261500162711893}},
    {TB::J, 0.0, {7.0, 0.0}, false, {0.3000792705195556, 0.0}},
    {TB::J, 2.0, {-3.0, 0.0}, false, {0.4860912605858911, 0.0}},
    {TB::J, 0.7, {-5.0, 1e-10}, false, {0.21021546864673238, -0.2893367704427794}},
    {TB::J, 0.7, {-5.0, -1e-10}, false, {0.21021546864673238, 0.2893367704427794}},
    {TB::J, 50.0, {30.0, 20.0}, false, {-0.0006906304210836799, -0.0023704268437726886}},
    {TB::J, 500.0, {400.0, 100.0}, true, {1.7049179346377494e-55, -2.4216295714194275e-55}},
    {TB::J, 2.5, {600.0, 800.0}, true, {0.005146220858553076, 0.011485169033342126}},
    {TB::J, 2.5, {-600.0, -800.0}, true, {0.011485169033342126, -0.005146220858553076}},
    {TB::J, 0.25, {0.001, 1000.0}, true, {0.011661265782156845, 0.004816604897472076}},
    {TB::J, 3.0, {12.0, -7.0}, true, {0.06621480996372162, 0.06358121372002455}},
    {TB::Y, 1.3, {2.5, 1.5}, false, {0.15371216889014633, 0.8801664664401347}},
    {TB::Y, 1.3, {-2.5, 1.5}, false, {0.8599081029567699, -0.5214620949461043}},
    {TB::Y, 1.3, {-2.5, -1.5}, false, {0.8599081029567699, 0.5214620949461043}},
    {TB::Y, 1.3, {2.5, -1.5}, false, {0.15371216889014633, -0.8801664664401347}},
    {TB::Y, 0.0, {7.0, 0.0}, false, {-0.025949743967209265, 0.0}},
    {TB::Y, 2.0, {-3.0, 0.0}, false, {-0.16040039348492374, 0.9721825211717822}},
    {TB::Y, 0.7, {-5.0, 1e-10}, false, {-0.0006239041348081432, 0.4195722068616216}},
    {TB::Y, 0.7, {-5.0, -1e-10}, false, {-0.0006239041348081432, -0.4195722068616216}},
    {TB::Y, 50.0, {30.0, 20.0}, false, {1.4060189903547715, -2.270973893767196}},
    {TB::Y, 500.0, {400.0, 100.0}, true, {-1.1328617188980659e-36, -3.9989930819627145e-36}},
    {TB::Y, 2.5, {600.0, 800.0}, true, {-0.011485169033342126, 0.005146220858553076}},
    {TB::Y, 2.5, {-600.0, -800.0}, true, {-0.005146220858553076, -0.011485169033342126}},
    {TB::Y, 0.25, {0.001, 1000.0}, true, {-0.004816604897472076, 0.011661265782156845}},
    {TB::Y, 3.0, {12.0, -7.0}, true, {0.06358125890157607, -0.06621460504735306}},
    {TB::I, 1.3, {2.5, 1.5}, false, {0.34974256940484405, 2.2254616758337917}},
    {TB::I, 1.3, {-2.5, 1.5}, false, {-2.0060098404747317, 1.0251458702923166}},
    {TB::I, 1.3, {-2.5, -1.5}, false, {-2.0060098404747317, -1.0251458702923166}},
    {TB::I, 1.3, {2.5, -1.5}, false, {0.34974256940484405, -2.2254616758337917}},
    {TB::I, 0.0, {7.0, 0.0}, false, {168.5939085102897, 0.0}},
    {TB::I, 2.0, {-3.0, 0.0}, false, {2.245212440929951, 0.0}},
    {TB::I, 0.7, {-5.0, 1e-10}, false, {-15.147004550967647, 20.848063217220066}},
    {TB::I, 0.7, {-5.0, -1e-10}, false, {-15.147004550967647, -20.848063217220066}},
    {TB::I, 50.0, {30.0, 20.0}, false, {-0.2698762496856283, -0.12577798076701663}},
    {TB::I, 500.0, {400.0, 100.0}, true, {1.2366298678563786e-120, 8.698863418276151e-121}},
    {TB::I, 2.5, {600.0, 800.0}, true, {-4.311188753472671e-05, 0.01259290633486409}},
    {TB::I, 2.5, {-600.0, -800.0}, true, {0.01259290633486409, 4.311188753472671e-05}},
    {TB::I, 0.25, {0.001, 1000.0}, true, {0.02280339140264077, 0.009439942661805261}},
    {TB::I, 3.0, {12.0, -7.0}, true, {0.06595158103357637, -0.04716237287028915}},
    {TB::K, 1.3, {2.5, 1.5}, false, {-0.021417446999636575, -0.06982813639426011}},
    {TB::K, 1.3, {-2.5, 1.5}, false, {-7.035397341185416, -1.1571197140563205}},
    {TB::K, 1.3, {-2.5, -1.5}, false, {-7.035397341185416, 1.1571197140563205}},
    {TB::K, 1.3, {2.5, -1.5}, false, {-0.021417446999636575, 0.06982813639426011}},
    {TB::K, 0.0, {7.0, 0.0}, false, {0.0004247957418692318, 0.0}},
    {TB::K, 2.0, {-3.0, 0.0}, false, {0.06151045847174204, -7.053542910173942}},
    {TB::K, 0.7, {-5.0, 1e-10}, false, {-0.002269139669098699, -80.96078254458759}},
    {TB::K, 0.7, {-5.0, -1e-10}, false, {-0.002269139669098699, 80.96078254458759}},
    {TB::K, 50.0, {30.0, 20.0}, false, {-0.02393297987456585, 0.01731740402308548}},
    {TB::K, 500.0, {400.0, 100.0}, true, {1.6685652250859798e+116, -4.9016117261682206e+116}},
    {TB::K, 2.5, {600.0, 800.0}, true, {0.03547026564042559, -0.01784160766794439}},
    {TB::K, 2.5, {-600.0, -800.0}, true, {0.017607643759624862, 0.03542772674800385}},
    {TB::K, 0.25, {0.001, 1000.0}, true, {0.028027595991839432, -0.02802231329058862}},
    {TB::K, 3.0, {12.0, -7.0}, true, {0.40205871537573296, 0.17599610597915205}},
    {TB::H1, 1.3, {2.5, 1.5}, false, {0.10928224447918904, -0.0489028327369726}},
    {TB::H1, 1.3, {-2.5, 1.5}, false, {0.1037977143995742, -0.05966682908898367}},
    {TB::H1, 1.3, {-2.5, -1.5}, false, {-0.9391264754926344, 1.7794830350025235}},
    {TB::H1, 1.3, {2.5, -1.5}, false, {1.8696151773594585, 0.35632717051726526}},
    {TB::H1, 0.0, {7.0, 0.0}, false, {0.3000792705195556, -0.025949743967209265}},
    {TB::H1, 2.0, {-3.0, 0.0}, false, {-0.4860912605858911, -0.16040039348492374}},
    {TB::H1, 0.7, {-5.0, 1e-10}, false, {-0.20935673821488926, -0.2899606745775875}},
    {TB::H1, 0.7, {-5.0, -1e-10}, false, {0.629787675508354, 0.2887128663079712}},
    {TB::H1, 50.0, {30.0, 20.0}, false, {2.270283263346112, 1.4036485635109988}},
    {TB::H1, 500.0, {400.0, 100.0}, true, {-8.21363760835278e+50, 2.8888783723287622e+51}},
    {TB::H1, 2.5, {600.0, 800.0}, true, {0.01127019560469496, 0.022642107821028577}},
    {TB::H1, 2.5, {-600.0, -800.0}, true, {-0.022493161770971968, 0.011297276704705251}},
    {TB::H1, 0.25, {0.001, 1000.0}, true, {-0.009654693767383994, -0.023308525590829177}},
    {TB::H1, 3.0, {12.0, -7.0}, true, {0.04351914711500082, 0.17836459356553278}},
    {TB::H2, 1.3, {2.5, 1.5}, false, {1.8696151773594585, -0.35632717051726526}},
    {TB::H2, 1.3, {-2.5, 1.5}, false, {-0.9391264754926344, -1.7794830350025235}},
    {TB::H2, 1.3, {-2.5, -1.5}, false, {0.1037977143995742, 0.05966682908898367}},
    {TB::H2, 1.3, {2.5, -1.5}, false, {0.10928224447918904, 0.0489028327369726}},
    {TB::H2, 0.0, {7.0, 0.0}, false, {0.3000792705195556, 0.025949743967209265}},
    {TB::H2, 2.0, {-3.0, 0.0}, false, {1.4582737817576732, 0.16040039348492374}},
    {TB::H2, 0.7, {-5.0, 1e-10}, false, {0.629787675508354, -0.2887128663079712}},
    {TB::H2, 0.7, {-5.0, -1e-10}, false, {-0.20935673821488926, 0.2899606745775875}},
    {TB::H2, 50.0, {30.0, 20.0}, false, {-2.2716645241882794, -1.408389417198544}},
    {TB::H2, 500.0, {400.0, 100.0}, true, {3.0646303926163235e-36, 2.807732519379766e-36}},
    {TB::H2, 2.5, {600.0, 800.0}, true, {-0.011297276704705251, -0.022493161770971968}},
    {TB::H2, 2.5, {-600.0, -800.0}, true, {0.022642107821028577, -0.01127019560469496}},
    {TB::H2, 0.25, {0.001, 1000.0}, true, {0.02331288669485947, 0.009656527506016883}},
    {TB::H2, 3.0, {12.0, -7.0}, true, {0.17879874556514738, -0.1780806862486424}},
};

// Every row must match the reference to the last bit, with only the near-zero allowance of
// ExpectRounded. The trace prints the whole row, because a failure would otherwise show only the
// numbers and not which case produced them.
TEST(SpecialfuncsBessel, CorrectlyRoundedAgainstMpmath) {
    for (const TBesselCase& c : MpmathBessel) {
        SCOPED_TRACE(testing::Message() << Name(c.Kind) << " nu=" << c.Nu << " z=(" << c.Z.Re << ", " << c.Z.Im
                                        << ") scaled=" << c.Scaled);
        ExpectRounded(Bessel(c.Kind, c.Nu, c.Z, c.Scaled), c.Expected);
    }
}

// Covers Ai, Ai', Bi and Bi' at the same points. Those are real points on both sides of the
// origin, a point and its three mirror images across the real and imaginary axes, and three scaled
// points of large modulus. The Bi row at 100 expects -0.0 for its imaginary part; ExpectRounded
// accepts a +0.0 there, because -0.0 == 0.0.
const TAiryCase MpmathAiry[] = {
    {false, false, {1.5, 0.0}, false, {0.07174949700810541, 0.0}},
    {false, false, {-4.5, 0.0}, false, {0.2921527810559595, 0.0}},
    {false, false, {2.0, 3.0}, false, {0.008104457809530535, 0.13117838260456602}},
    {false, false, {-2.0, 3.0}, false, {19.47375324426692, -1.982011735065675}},
    {false, false, {-2.0, -3.0}, false, {19.47375324426692, 1.982011735065675}},
    {false, false, {2.0, -3.0}, false, {0.008104457809530535, -0.13117838260456602}},
    {false, false, {30.0, 40.0}, true, {0.10324833632802335, -0.024342055274936745}},
    {false, false, {-600.0, 800.0}, true, {0.042672455718719984, -0.026373062768743825}},
    {false, false, {100.0, 0.0}, true, {0.08919692093633041, 0.0}},
    {false, true, {1.5, 0.0}, false, {-0.09738201284230132, 0.0}},
    {false, true, {-4.5, 0.0}, false, {-0.5233625323157477, 0.0}},
    {false, true, {2.0, 3.0}, false, {0.0966581790331129, -0.23198718538548632}},
    {false, true, {-2.0, 3.0}, false, {-19.77811614950742, -29.6604044120752}},
    {false, true, {-2.0, -3.0}, false, {-19.77811614950742, 29.6604044120752}},
    {false, true, {2.0, -3.0}, false, {0.0966581790331129, 0.23198718538548632}},
    {false, true, {30.0, 40.0}, true, {-0.7301893045882291, -0.172061738611256}},
    {false, true, {-600.0, 800.0}, true, {-1.3494108414251347, -0.8339833032753572}},
    {false, true, {100.0, 0.0}, true, {-0.8921920625040315, 0.0}},
    {true, false, {1.5, 0.0}, false, {1.878941503747895, 0.0}},
    {true, false, {-4.5, 0.0}, false, {0.2538726576969326, 0.0}},
    {true, false, {2.0, 3.0}, false, {-0.3963682550403921, -0.5697309129559497}},
    {true, false, {-2.0, 3.0}, false, {1.9844101512117995, 19.470187176247997}},
    {true, false, {-2.0, -3.0}, false, {1.9844101512117995, -19.470187176247997}},
    {true, false, {2.0, -3.0}, false, {-0.3963682550403921, 0.5697309129559497}},
    {true, false, {30.0, 40.0}, true, {0.14635818249760518, -0.1536222339352285}},
    {true, false, {-600.0, 800.0}, true, {-0.03497191437729544, 0.0359644563653802}},
    {true, false, {100.0, 0.0}, true, {0.1784310111708354, -0.0}},
    {true, true, {1.5, 0.0}, false, {1.8862122548481655, 0.0}},
    {true, true, {-4.5, 0.0}, false, {0.6347447677736637, 0.0}},
    {true, true, {2.0, 3.0}, false, {0.3494576719294665, -1.1053285889338564}},
    {true, true, {-2.0, 3.0}, false, {29.668798849518367, -19.777292990871622}},
    {true, true, {-2.0, -3.0}, false, {29.668798849518367, 19.777292990871622}},
    {true, true, {2.0, -3.0}, false, {0.3494576719294665, 1.1053285889338564}},
    {true, true, {30.0, 40.0}, true, {1.4116238713892058, -0.5077207886778986}},
    {true, true, {-600.0, 800.0}, true, {1.5117935563251672, 0.4805392930359285}},
    {true, true, {100.0, 0.0}, true, {1.7838637549628087, 0.0}},
};

// The B flag picks Biry, otherwise Airy. Z, Derivative and Scaled are passed to either routine in
// the same order.
TCplx AiryOf(const TAiryCase& c) { return c.B ? Biry(c.Z, c.Derivative, c.Scaled) : Airy(c.Z, c.Derivative, c.Scaled); }

// The labels "Ai", "Bi" and the trailing "'" rebuild the function's usual name in the trace, so a
// failing row reads as, say, Bi' at z.
TEST(SpecialfuncsAiry, CorrectlyRoundedAgainstMpmath) {
    for (const TAiryCase& c : MpmathAiry) {
        SCOPED_TRACE(testing::Message() << (c.B ? "Bi" : "Ai") << (c.Derivative ? "'" : "") << " z=(" << c.Z.Re << ", "
                                        << c.Z.Im << ") scaled=" << c.Scaled);
        ExpectRounded(AiryOf(c), c.Expected);
    }
}

// scipy.special (jv, yv, iv, kv, hankel1, hankel2 and their scaled forms
// jve ... hankel2e), negative orders included: AMOS is good to about 1e-14.
const TBesselCase ScipyBessel[] = {
    {TB::J, -2.3, {1.7, 0.4}, false, {0.8068727602476292, -0.17999325685054243}},
    {TB::J, -2.3, {-3.1, 2.2}, true, {0.13744491313391832, -0.05278094744366442}},
    {TB::J, -0.3, {2.0, 0.0}, true, {-0.043847077073278784, 0.0}},
    {TB::J, -0.3, {-2.0, 1.0}, true, {0.13343870344342204, 0.19254500215505477}},
    {TB::J, -1.5, {4.0, 0.0}, false, {0.3671120324609341, 0.0}},
    {TB::J, -4.0, {2.5, -1.5}, false, {-0.031453587953104954, -0.15232276993000532}},
    {TB::J, 0.0, {0.75, 0.0}, false, {0.8642422751666485, 0.0}},
    {TB::J, 1.0, {5.0, 0.0}, true, {-0.3275791375914651, 7.915878163052797e-17}},
    {TB::J, 3.5, {-6.0, -2.0}, false, {0.6694702105664999, 0.6422844397293503}},
    {TB::J, -0.7, {-1.0, -3.0}, true, {0.20843332445609056, 0.05171958418594336}},
    {TB::Y, -2.3, {1.7, 0.4}, false, {-0.33713580083220707, 0.2429500995687465}},
    {TB::Y, -2.3, {-3.1, 2.2}, true, {0.045910691954346924, 0.14053432192588586}},
    {TB::Y, -0.3, {2.0, 0.0}, true, {0.5580435644495019, 0.0}},
    {TB::Y, -0.3, {-2.0, 1.0}, true, {-0.15946188902854047, 0.19615206720045847}},
    {TB::Y, -1.5, {4.0, 0.0}, false, {-0.1852859483542676, -2.220446049250313e-16}},
    {TB::Y, -4.0, {2.5, -1.5}, false, {-0.1948154327251408, -0.5006624206703694}},
    {TB::Y, 0.0, {0.75, 0.0}, false, {-0.1371727693857724, 0.0}},
    {TB::Y, 1.0, {5.0, 0.0}, true, {0.1478631433912268, 0.0}},
    {TB::Y, 3.5, {-6.0, -2.0}, false, {0.5852719269452988, -0.6942343095750284}},
    {TB::Y, -0.7, {-1.0, -3.0}, true, {0.05057407818033048, -0.20851446890575745}},
    {TB::I, -2.3, {1.7, 0.4}, false, {0.4720870435258955, 0.022359519257018068}},
    {TB::I, -2.3, {-3.1, 2.2}, true, {-0.11294457175880063, 0.0189557687832317}},
    {TB::I, -0.3, {2.0, 0.0}, true, {0.3027993296630532, 0.0}},
    {TB::I, -0.3, {-2.0, 1.0}, true, {-0.026630692587434168, -0.2758355467782807}},
    {TB::I, -1.5, {4.0, 0.0}, false, {8.163499628255087, 0.0}},
    {TB::I, -4.0, {2.5, -1.5}, false, {-0.1887374618062679, -0.13401117884492514}},
    {TB::I, 0.0, {0.75, 0.0}, false, {1.1456467780440014, 0.0}},
    {TB::I, 1.0, {5.0, 0.0}, true, {0.1639722669445423, 0.0}},
    {TB::I, 3.5, {-6.0, -2.0}, false, {-20.500004189081736, -13.851101080742243}},
    {TB::I, -0.7, {-1.0, -3.0}, true, {-0.03738407652926787, -0.2486597312240429}},
    {TB::K, -2.3, {1.7, 0.4}, false, {0.39213167659002207, -0.33892235543357996}},
    {TB::K, -2.3, {-3.1, 2.2}, true, {-0.057180135771138986, -0.3555697377813207}},
    {TB::K, -0.3, {2.0, 0.0}, true, {0.8574037130084727, 0.0}},
    {TB::K, -0.3, {-2.0, 1.0}, true, {0.2218462132461211, -0.8380892804261441}},
    {TB::K, -1.5, {4.0, 0.0}, false, {0.014347030720760066, 0.0}},
    {TB::K, -4.0, {2.5, -1.5}, false, {-0.4205497276710542, 0.19733322557115507}},
    {TB::K, 0.0, {0.75, 0.0}, false, {0.6105824221164643, 0.0}},
    {TB::K, 1.0, {5.0, 0.0}, true, {0.6002738587883125, 0.0}},
    {TB::K, 3.5, {-6.0, -2.0}, false, {-64.40456095033812, -43.51239309451172}},
    {TB::K, -0.7, {-1.0, -3.0}, true, {0.3876033747208393, 0.5833335761103896}},
    {TB::H1, -2.3, {1.7, 0.4}, false, {0.5639226606788826, -0.5171290576827495}},
    {TB::H1, -2.3, {-3.1, 2.2}, true, {0.274685454550868, 0.5486411665571286}},
    {TB::H1, -0.3, {2.0, 0.0}, true, {0.5256743996264471, -0.19235802964459162}},
    {TB::H1, -0.3, {-2.0, 1.0}, true, {-0.0294411154675408, -0.5230899989237587}},
    {TB::H1, -1.5, {4.0, 0.0}, false, {0.3671120324609341, -0.18528594835426893}},
    {TB::H1, -4.0, {2.5, -1.5}, false, {0.4692088327172644, -0.3471382026551461}},
    {TB::H1, 0.0, {0.75, 0.0}, false, {0.8642422751666486, -0.1371727693857724}},
    {TB::H1, 1.0, {5.0, 0.0}, true, {-0.23471137160719774, -0.2721804045058544}},
    {TB::H1, 3.5, {-6.0, -2.0}, false, {1.3637045201415283, 1.2275563666746492}},
    {TB::H1, -0.7, {-1.0, -3.0}, true, {0.13920070536908422, 0.4061189719458683}},
    {TB::H2, -2.3, {1.7, 0.4}, false, {1.0498228598163757, 0.15714254398166477}},
    {TB::H2, -2.3, {-3.1, 2.2}, true, {-0.28184248853712546, 0.08704772522416235}},
    {TB::H2, -0.3, {2.0, 0.0}, true, {0.5256743996264471, 0.19235802964459162}},
    {TB::H2, -0.3, {-2.0, 1.0}, true, {0.18292080381956524, -0.4461825938608214}},
    {TB::H2, -1.5, {4.0, 0.0}, false, {0.3671120324609341, 0.18528594835426893}},
    {TB::H2, -4.0, {2.5, -1.5}, false, {-0.5321160086234743, 0.042492662795135444}},
    {TB::H2, 0.0, {0.75, 0.0}, false, {0.8642422751666486, 0.1371727693857724}},
    {TB::H2, 1.0, {5.0, 0.0}, true, {-0.23471137160719774, 0.2721804045058544}},
    {TB::H2, 3.5, {-6.0, -2.0}, false, {-0.02476409900852841, 0.057012512784051554}},
    {TB::H2, -0.7, {-1.0, -3.0}, true, {0.37118173492454865, 0.2772363621745947}},
};

// The tolerance is a relative bound on the complex error, so small spurious parts in the
// references pass. For example, jve(1, 5) carries an imaginary part of 7.9e-17 against a modulus
// near 0.33, far inside 3.3e-14.
TEST(SpecialfuncsBessel, AgreesWithScipyIncludingNegativeOrders) {
    for (const TBesselCase& c : ScipyBessel) {
        SCOPED_TRACE(testing::Message() << Name(c.Kind) << " nu=" << c.Nu << " z=(" << c.Z.Re << ", " << c.Z.Im
                                        << ") scaled=" << c.Scaled);
        ExpectNear(Bessel(c.Kind, c.Nu, c.Z, c.Scaled), c.Expected, 1e-13);
    }
}

// scipy.special.airy and airye: (Ai, Ai', Bi, Bi').
const TAiryCase ScipyAiry[] = {
    {false, false, {0.5, 0.0}, false, {0.23169360648083343, 0.0}},
    {false, true, {0.5, 0.0}, false, {-0.224910532664684, 0.0}},
    {true, false, {0.5, 0.0}, false, {0.8542770431031557, 0.0}},
    {true, true, {0.5, 0.0}, false, {0.5445725641405924, 0.0}},
    {false, false, {0.5, 0.0}, true, {0.2932771591299473, 0.0}},
    {false, true, {0.5, 0.0}, true, {-0.28469116209194273, 0.0}},
    {true, false, {0.5, 0.0}, true, {0.6748924111156304, 0.0}},
    {true, true, {0.5, 0.0}, true, {0.4302209614637695, 0.0}},
    {false, false, {-3.0, 0.0}, false, {-0.3788142936776584, -3.7106471283741025e-16}},
    {false, true, {-3.0, 0.0}, false, {0.31458376921659825, 4.0551494741795896e-16}},
    {true, false, {-3.0, 0.0}, false, {-0.1982896263749292, 2.498001805406602e-16}},
    {true, true, {-3.0, 0.0}, false, {-0.6756112226852612, -4.8074067159589095e-17}},
    {false, false, {-3.0, 0.0}, true, {0.3592838393262032, -0.12006411576123087}},
    {false, true, {-3.0, 0.0}, true, {-0.2983648354357586, 0.09970643324236719}},
    {true, false, {-3.0, 0.0}, true, {-0.1982896263749292, 2.498001805406602e-16}},
    {true, true, {-3.0, 0.0}, true, {-0.6756112226852612, -4.8074067159589095e-17}},
    {false, false, {1.0, 2.0}, false, {-0.21938625498142755, -0.17538591140810947}},
    {false, true, {1.0, 2.0}, false, {0.1704449781789148, 0.3876224394132943}},
    {true, false, {1.0, 2.0}, false, {0.048822032453061374, 0.13327405799174857}},
    {true, true, {1.0, 2.0}, false, {-0.8572392586053617, 0.49550633630956675}},
    {false, false, {1.0, 2.0}, true, {0.22293560034630844, -0.05622877592061669}},
    {false, true, {1.0, 2.0}, true, {-0.33708725500425046, -0.08072781638944418}},
    {true, false, {1.0, 2.0}, true, {0.039964555881517747, 0.10909497762692807}},
    {true, true, {1.0, 2.0}, true, {-0.7017156913183096, 0.40560971496073267}},
    {false, false, {-1.0, -2.0}, false, {1.6950640897970384, 1.4241845593465414}},
    {false, true, {-1.0, -2.0}, false, {-2.867653785707357, 0.872491772861566}},
    {true, false, {-1.0, -2.0}, false, {1.470664049922228, -1.6801528363005838}},
    {true, true, {-1.0, -2.0}, false, {0.9313363238436518, 2.816910665826076}},
    {false, false, {-1.0, -2.0}, true, {0.21115458696698608, 0.11496675003455858}},
    {false, true, {-1.0, -2.0}, true, {-0.2863533609599412, 0.15478225321330108}},
    {true, false, {-1.0, -2.0}, true, {0.15970720891440054, -0.18245670726048557}},
    {true, true, {-1.0, -2.0}, true, {0.10113875079052473, 0.3059032688152533}},
};

// Holds the Airy routines to the same 1e-13 relative bound as the Bessel ones. The tiny imaginary
// parts around 1e-16 in the real-axis references are therefore absorbed and need not be
// reproduced.
TEST(SpecialfuncsAiry, AgreesWithScipy) {
    for (const TAiryCase& c : ScipyAiry) {
        SCOPED_TRACE(testing::Message() << (c.B ? "Bi" : "Ai") << (c.Derivative ? "'" : "") << " z=(" << c.Z.Re << ", "
                                        << c.Z.Im << ") scaled=" << c.Scaled);
        ExpectNear(AiryOf(c), c.Expected, 1e-13);
    }
}

// The real overloads must equal the real part of the complex call at the same point, bit for bit,
// with the derivative and scaling flags passed through in the same positions.
TEST(SpecialfuncsAiry, RealFormsReturnTheRealPart) {
    // With no flags given, the real Airy call is compared with the complex call also given no
    // flags. Both must therefore use the same defaults.
    EXPECT_EQ(Airy(1.5), Airy(TCplx{1.5, 0.0}).Re);
    EXPECT_EQ(Airy(-4.5, true, false), Airy(TCplx{-4.5, 0.0}, true, false).Re);
    EXPECT_EQ(Biry(2.0, false, true), Biry(TCplx{2.0, 0.0}, false, true).Re);
    // Ai(200) underflows unscaled; scaled it is about 0.5 pi^-1/2 200^-1/4.
    EXPECT_EQ(Airy(200.0), 0.0);
    // The unscaled value is about exp(-2/3 · 200^1.5) = exp(-1885.6), far below the smallest
    // subnormal (about exp(-744)), so 0 is the only double result. Scaling removes that
    // exponential. The leading term is 0.5 / 1.7725 / 3.761 ≈ 0.0752, and the absolute tolerance
    // 1e-4 leaves room for the next asymptotic correction.
    EXPECT_NEAR(Airy(200.0, false, true), 0.5 / std::sqrt(PI) / std::pow(200.0, 0.25), 1e-4);
}

// Each pair must be bitwise equal. That pins down the defaults used by the short forms: unscaled,
// and first kind for Besh. It also checks that a real argument x gives the same result as the
// complex argument (x, 0).
TEST(SpecialfuncsBessel, ShortAndRealFormsCallTheFlaggedOnes) {
    const TCplx z{1.25, -0.5};
    EXPECT_EQ(Besj(0.4, z).Re, Besj(0.4, z, false).Re);
    EXPECT_EQ(Besh(0.4, z).Im, Besh(0.4, z, false, true).Im);
    EXPECT_EQ(Besk(0.4, 2.0).Re, Besk(0.4, TCplx{2.0, 0.0}, false).Re);
    EXPECT_EQ(Besy(0.4, 2.0, true).Re, Besy(0.4, TCplx{2.0, 0.0}, true).Re);
    EXPECT_EQ(Besh(0.4, 2.0, false, false).Im, Besh(0.4, TCplx{2.0, 0.0}, false, false).Im);
}

// Integer and half-integer orders go through the exact identities: no
// rounding error of sin(n pi) leaks in.
TEST(SpecialfuncsBessel, IntegerAndHalfIntegerReflectionsAreExact) {
    // The three points cover an ordinary complex point, a negative real point on the cut, and a
    // point in the lower half plane.
    const TCplx zs[] = {{2.5, 1.5}, {-3.0, 0.0}, {0.5, -4.0}};
    for (const TCplx& z : zs) {
        for (int n = 1; n <= 4; ++n) {
            const double sign = n % 2 == 0 ? 1.0 : -1.0;
            // The positive-order values are computed once per n and z. Each negative-order call
            // below must reproduce them exactly, up to the sign.
            const TCplx j = Besj(n, z), y = Besy(n, z), i = Besi(n, z), h1 = Besh(n, z), h2 = Besh(n, z, false, false);
            // EXPECT_EQ demands bitwise equality, so any rounding from a general reflection
            // formula would fail here even if it were within one ulp.
            EXPECT_EQ(Besj(-n, z).Re, sign * j.Re);
            EXPECT_EQ(Besj(-n, z).Im, sign * j.Im);
            EXPECT_EQ(Besy(-n, z).Re, sign * y.Re);
            EXPECT_EQ(Besy(-n, z).Im, sign * y.Im);
            EXPECT_EQ(Besi(-n, z).Re, i.Re);
            EXPECT_EQ(Besi(-n, z).Im, i.Im);
            EXPECT_EQ(Besk(-n, z).Re, Besk(n, z).Re);
            EXPECT_EQ(Besh(-n, z).Re, sign * h1.Re);
            EXPECT_EQ(Besh(-n, z, false, false).Im, sign * h2.Im);
        }
        // J_-1/2 = -Y_1/2 and Y_-1/2 = J_1/2 (cos(pi/2) is exactly 0).
        EXPECT_EQ(Besj(-0.5, z).Re, -Besy(0.5, z).Re);
        // From Y_-v = sin(v pi) J_v + cos(v pi) Y_v with v = 1/2, the cosine term vanishes and
        // Y_-1/2 = J_1/2. At v = 2.5, sin(2.5 pi) = 1, which gives J_-2.5 = -Y_2.5 on the next
        // line.
        EXPECT_EQ(Besy(-0.5, z).Im, Besj(0.5, z).Im);
        EXPECT_EQ(Besj(-2.5, z).Im, -Besy(2.5, z).Im);
    }
    // The real form: Besj(-0.5, x) = -Y_0.5(x).
    EXPECT_EQ(Besj(-0.5, 1.75).Re, -Besy(0.5, 1.75).Re);
}

// H(1)_-v = e^(+i v pi) H(1)_v and H(2)_-v = e^(-i v pi) H(2)_v (mpmath).
TEST(SpecialfuncsBessel, HankelReflectionPhases) {
    const TCplx z{1.5, 0.75};
    // The reference values are compared at a relative tolerance of 1e-15 in modulus. This is tight
    // enough that using the wrong sign in either phase factor would fail.
    ExpectNear(Besh(-0.3, z), TCplx{0.17175316094468235, 0.2261528076449495}, 1e-15);
    ExpectNear(Besh(-0.3, z, false, false), TCplx{0.2622433469796118, -1.288972218155105}, 1e-15);
}

// scipy's ive(-0.3, 2) = 0.3027993296630532: one scaling exp(-|x|) on both
// terms of I_v + 2/pi sin(v pi) K_v.
TEST(SpecialfuncsBessel, ScaledIAtNegativeOrderScalesBothTerms) {
    // Besi is called with a real argument and scaling on. For x = 2 the result must be real, with
    // an imaginary part of exactly zero.
    const TCplx r = Besi(-0.3, 2.0, true);
    EXPECT_NEAR(r.Re, 0.3027993296630532, 1e-15);
    EXPECT_EQ(r.Im, 0.0);
    // The complex check has z with a negative real part, so the exp(-|Re z|) scaling and the
    // reflection term are tested away from the positive axis.
    ExpectNear(Besi(-0.3, TCplx{-2.0, 1.0}, true), TCplx{-0.026630692587434085, -0.27583554677828104}, 1e-14);
}

TEST(SpecialfuncsBessel, ZeroArgument) {
    const double inf = std::numeric_limits<double>::infinity();
    const TCplx zero{0.0, 0.0};
    // The calls run while the array is built, so every case is evaluated before any check. A
    // failure then reports only the values, not which line of the table produced them.
    struct {
        TCplx Got;
        TCplx Expected;
    } const cases[] = {
        {Besj(0.0, zero), {1.0, 0.0}},
        {Besj(0.0, 0.0), {1.0, 0.0}},
        {Besi(0.0, zero), {1.0, 0.0}},
        {Besi(0.0, 0.0, true), {1.0, 0.0}},
        {Besj(0.5, zero), {0.0, 0.0}},
        {Besi(2.0, 0.0), {0.0, 0.0}},
        {Besy(0.0, zero), {-inf, 0.0}},
        {Besy(1.5, 0.0, true), {-inf, 0.0}},
        {Besk(1.0, 0.0), {inf, 0.0}},
        {Besk(-2.5, zero, true), {inf, 0.0}},
        {Besj(-2.0, zero), {0.0, 0.0}},
        {Besi(-3.0, 0.0), {0.0, 0.0}},
        {Besy(-3.0, zero), {inf, 0.0}},
        {Besy(-2.0, zero), {-inf, 0.0}},
        // Non-integer negative orders: (z/2)^-v / Gamma(1 - v) blows up with
        // the sign of sin(v pi) (J, I), Y_-v with the sign of -cos(v pi).
        {Besj(-0.5, zero), {inf, 0.0}},
        {Besj(-1.5, 0.0), {-inf, 0.0}},
        {Besi(-0.5, zero), {inf, 0.0}},
        {Besy(-0.5, zero), {0.0, 0.0}},
        {Besy(-0.25, 0.0), {-inf, 0.0}},
    };
    // EXPECT_EQ is used on the parts directly. Infinities of the same sign compare equal, so a
    // result of -inf passes against -inf but fails against +inf or NaN.
    for (const auto& c : cases) {
        EXPECT_EQ(c.Got.Re, c.Expected.Re);
        EXPECT_EQ(c.Got.Im, c.Expected.Im);
    }
    // Besh(0, 0) is the only case here expected to give NaN and not a signed infinity. It is
    // therefore checked apart from the table.
    EXPECT_TRUE(std::isnan(Besh(0.0, zero).Re));
}

TEST(SpecialfuncsBessel, OverflowGivesInfinityAndBadInputNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    // I_0(800) is about exp(800)/sqrt(1600 pi), far past the largest double (about exp(709.8)), so
    // it must come back as +inf. Because I_0 is even, -801 must do the same.
    EXPECT_EQ(Besi(0.0, 800.0).Re, inf);
    EXPECT_EQ(Besi(0.0, -801.0).Re, inf);
    EXPECT_EQ(Besk(0.0, 800.0).Re, 0.0);
    EXPECT_GT(Besk(0.0, 800.0, true).Re, 0.0);
    EXPECT_TRUE(std::isfinite(Besi(0.0, 800.0, true).Re));
    // Near zero, Y_1(x) behaves like -2/(pi x), which is about -6.4e309 at x = 1e-310. That is
    // beyond the largest double, so the expected result is -inf rather than a large finite number.
    EXPECT_EQ(Besy(1.0, 1e-310).Re, -inf);
    // A NaN order, an infinite argument and a NaN Airy argument must each give NaN. The Airy case
    // checks the imaginary part.
    EXPECT_TRUE(std::isnan(Besj(std::numeric_limits<double>::quiet_NaN(), 1.0).Re));
    EXPECT_TRUE(std::isnan(Besj(1.0, TCplx{inf, 0.0}).Re));
    EXPECT_TRUE(std::isnan(Airy(TCplx{std::numeric_limits<double>::quiet_NaN(), 0.0}).Im));
}

} // namespace
