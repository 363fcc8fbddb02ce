/*
 * Checks Rodu387's reciprocal trigonometric and hyperbolic functions, their inverses and the
 * base-b logarithm against tables of arguments and expected doubles, then against IEEE special
 * inputs. Each table row pairs an argument with its expected result, both written as hex floats so
 * every value is an exact double. The tables go to ExpectCorrectlyRounded together with the
 * function under test and a label. LogN has its own three-column rows checked with exact
 * EXPECT_EQ, and the last test covers zeros, infinities, NaN and out-of-domain inputs, adding
 * explicit signbit checks where a zero's sign matters. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/tests/math/HardCases.h"

using namespace Kelrune;

namespace {

// Shorthands for the special inputs and results used in SpecialArguments; the unnamed namespace
// keeps them out of other translation units.
const double Inf = std::numeric_limits<double>::infinity();
const double QNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// The hard cases are correctly rounded by mpmath (data/reciprocal_hard_cases.py).
// The first rows of each table are arguments that the double-double forms
// (for asec and acsc also the first pass: the arcsine of 1/x, from 8 on the
// odd series of 1/x) round wrongly
// when their error bounds are taken as zero; the others lie
// next to poles and zeros and on both sides of each cut of the dispatch.
TEST(Rodu387Reciprocal, TrigonometricCorrectlyRoundedOnHardCases) {
    // At 0x1p-27, sec x ≈ 1 + x²/2 = 1 + 2^-55, which is under half an ulp of 1 (2^-53), so that
    // row and its lower neighbour both round to 1, as does the subnormal 0x1p-1074. A result near
    // 0x1.d02967c31cdb5p+53 means the argument sits about 2^-54 from a pole, so the expected value
    // depends on bits of the pole's position beyond double precision.
    const HardCase sec[] = {
        {0x1.209c7fc258b6fp+5, -0x1.346c81162ada2p+4},
        {-0x1.a59d06f2311ap-9, 0x1.000056cbd3ab4p+0},
        {-0x1.77b9c72ecf6c2p+6, 0x1.0d5e020fa274ep+0},
        {0x1.915832b0dfdb1p+7, 0x1.14bf08acd98d4p+0},
        {-0x1.7df3712d95133p-11, 0x1.00000473bd1d4p+0},
        {0x1.3a5828b871d18p-5, 0x1.003047215a96ap+0},
        {0x1.921fb54442d18p+0, 0x1.d02967c31cdb5p+53},
        {-0x1.921fb54442d18p+0, 0x1.d02967c31cdb5p+53},
        {0x1.2d97c7f3321d2p+2, -0x1.3570efd768923p+52},
        {0x1.921fb54442d18p+1, -0x1.0000000000000p+0},
        {0x1.921fb54442d19p+0, -0x1.617a15494767ap+52},
        {0x1.921fb54442d17p+0, 0x1.9153d9443ed0bp+51},
        {0x1.fffffffffffffp-28, 0x1.0000000000000p+0},
        {0x1p-27, 0x1.0000000000000p+0},
        {0x1.fffffffffffffp+31, -0x1.20a6687e8591fp+0},
        {0x1p+32, -0x1.20a66d3166ff1p+0},
        {0x1.5b5p+75, 0x1.498dd1f10e009p+1},
        {0x1p-1074, 0x1.0000000000000p+0},
    };
    // The tiny rows follow csc x ≈ 1/x + x/6: 0x1p-200 gives exactly 0x1p+200, and
    // 0x1.5555555555555p-1010, just under 4/3 × 2^-1010, gives about 3/4 × 2^1010, which rounds to
    // 0x1.8p+1009. 0x1p-1023 gives 0x1p+1023; halving x once more would overflow.
    const HardCase csc[] = {
        {0x1.03a125f54188ep-8, 0x1.f8d805002c4a0p+7},
        {0x1.0231620489422p+2, -0x1.48bb554657e0cp+0},
        {-0x1.43e4ca8ddd38ep+5, -0x1.71417a4400930p+1},
        {-0x1.79f2e33b60416p+12, -0x1.548127a21c356p+1},
        {-0x1.e38368226c9c9p-7, -0x1.0f17a3ee39ebap+6},
        {-0x1.03c9496300e64p+0, -0x1.2d6661c7a4b78p+0},
        {0x1.921fb54442d18p+1, 0x1.d02967c31cdb5p+52},
        {-0x1.921fb54442d18p+1, -0x1.d02967c31cdb5p+52},
        {0x1.921fb54442d18p+0, 0x1.0000000000000p+0},
        {0x1.921fb54442d18p+2, -0x1.d02967c31cdb5p+51},
        {0x1.fffffffffffffp-201, 0x1.0000000000001p+200},
        {0x1p-200, 0x1.0000000000000p+200},
        {-0x1.0000000000001p-200, -0x1.ffffffffffffep+199},
        {0x1.5555555555555p-1010, 0x1.8000000000000p+1009},
        {0x1p-1023, 0x1.0000000000000p+1023},
        {0x1.fffffffffffffp+31, -0x1.1510884058902p+1},
        {0x1p+32, -0x1.151077a13e8c6p+1},
        {0x1.5b5p+75, -0x1.15cfa75172957p+0},
    };
    // Near a zero z, cot(z + d) ≈ -d, so a result such as 0x1.1a62633145c07p-54 is essentially the
    // distance from the argument to the zero, not a rounded 0. The tiny rows match csc because cot
    // x ≈ 1/x - x/3, and the x/3 term is lost in rounding.
    const HardCase cot[] = {
        {-0x1.588664f7afc83p-9, -0x1.7c7118e981c47p+8},
        {0x1.d16fab01d9692p-10, 0x1.199c5d7f01220p+9},
        {0x1.bfb5712a9c1bp+10, 0x1.f459a99c331d0p+2},
        {-0x1.e6337a82942d2p+0, 0x1.5cf2429203922p-2},
        {-0x1.cd349780f18b2p+11, -0x1.445defaac8f24p-3},
        {0x1.0c5824e5372c1p-2, 0x1.dd36ed1d3effbp+1},
        {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54},
        {0x1.2d97c7f3321d2p+2, 0x1.a79394c9e8a0ap-53},
        {0x1.921fb54442d18p+1, -0x1.d02967c31cdb5p+52},
        {-0x1.921fb54442d18p+1, 0x1.d02967c31cdb5p+52},
        {0x1.fffffffffffffp-201, 0x1.0000000000001p+200},
        {0x1p-200, 0x1.0000000000000p+200},
        {-0x1.0000000000001p-200, -0x1.ffffffffffffep+199},
        {0x1.5555555555555p-1010, 0x1.8000000000000p+1009},
        {0x1.fffffffffffffp+31, 0x1.eb73349f015a8p+0},
        {0x1p+32, 0x1.eb730f236a9cap+0},
    };
    // std::size ties each row count to its array, so adding a row needs no other change.
    ExpectCorrectlyRounded("Sec", Sec, sec, std::size(sec));
    ExpectCorrectlyRounded("Csc", Csc, csc, std::size(csc));
    ExpectCorrectlyRounded("Cot", Cot, cot, std::size(cot));
}

TEST(Rodu387Reciprocal, HyperbolicCorrectlyRoundedOnHardCases) {
    // The large rows trace underflow through sech x ≈ 2e^-x. At 0x1.74p+9 (744) that is about
    // e^-743.3, and since 2^-1074 ≈ e^-744.44 it is close to 3 × 2^-1074, the expected
    // 0x0.0000000000003p-1022. At 0x1.75p+9 (746) it falls below half of 2^-1074 and rounds to 0.
    // At the small end, 0x1p-26 gives 1 - x²/2 = 1 - 2^-53, the double just below 1.
    const HardCase sech[] = {
        {0x1.921b10f8c009ep-3, 0x1.f64990032bd86p-1},
        {-0x1.05c1ba8f986a1p-7, 0x1.fffbd174e554cp-1},
        {0x1.2c256406c000cp-3, 0x1.fa8cde5ff35bap-1},
        {0x1.6d1449429edbp-6, 0x1.ffdf778b6f7acp-1},
        {0x1.7013992368009p-8, 0x1.fffdeec96e122p-1},
        {0x1.0330b4dc82c13p-7, 0x1.fffbe658a4624p-1},
        {0x1.2c676ee0c880cp+3, 0x1.5f4a37e5449e7p-13},
        {0x1.d7ea6f11caafp+5, 0x1.dc7382137ca78p-85},
        {0x1.1e05041d0039cp+6, 0x1.ca540adc19b9ap-103},
        {0x1.08791c4372367p+7, 0x1.2aca8f71ba643p-190},
        {0x1.c3db7ad73890bp+8, 0x1.13d546e1b0f48p-651},
        {0x1.206d06b08d04cp+9, 0x1.b739a4c9dd0bfp-832},
        {0x1p-1074, 0x1.0000000000000p+0},
        {0x1.fffffffffffffp-28, 0x1.0000000000000p+0},
        {0x1p-26, 0x1.fffffffffffffp-1},
        {0x1.fffffffffffffp+1, 0x1.2bfb986c38b2cp-5},
        {0x1p+2, 0x1.2bfb986c38b29p-5},
        {-0x1.0000000000001p+2, 0x1.2bfb986c38b25p-5},
        {0x1p+8, 0x1.9755956ad4e9cp-369},
        {-0x1.0000000000001p+8, 0x1.9755956ad4d05p-369},
        {0x1.2bfffffffffffp+9, 0x1.4dd4d0d12c30dp-865},
        {0x1.2cp+9, 0x1.4dd4d0d12c071p-865},
        {0x1.2c00000000001p+9, 0x1.4dd4d0d12bdd5p-865},
        {0x1.60f335b656a83p+9, 0x1.846a9446adc17p-1018},
        {0x1.61415dc990492p+9, 0x1.a5d721f161de5p-1019},
        {0x1.62p+9, 0x1.7c8ab2288c9abp-1021},
        {0x1.6200000000001p+9, 0x1.7c8ab2288c6b2p-1021},
        {0x1.66p+9, 0x0.00415c54713d3p-1022},
        {0x1.74p+9, 0x0.0000000000003p-1022},
        {0x1.75p+9, 0x0.0p+0},
        {0x1.76p+9, 0x0.0p+0},
    };
    // csch shares the tiny-argument reciprocal rows with csc and, for large x, the 2e^-x tail with
    // sech. That is why rows such as 0x1.62p+9 have the same expected values in both tables.
    // Negative arguments expect negative results because csch is odd.
    const HardCase csch[] = {
        {0x1.333bb4319dd37p-3, 0x1.a9064924247bep+2},
        {0x1.2404623d123ecp+3, 0x1.c88d57836afccp-13},
        {0x1.3f3f0c332e9edp-7, 0x1.9a8f7fd753b7ap+6},
        {-0x1.62e64b56157c1p+0, -0x1.110e85019cd14p-1},
        {-0x1.df77c07355dc4p+5, -0x1.72be41bc95036p-86},
        {-0x1.78e71684cd3bdp-10, -0x1.5bc2bf6693adbp+9},
        {0x1.fffffffffffffp-201, 0x1.0000000000001p+200},
        {0x1p-200, 0x1.0000000000000p+200},
        {-0x1.0000000000001p-200, -0x1.ffffffffffffep+199},
        {0x1.5555555555555p-1010, 0x1.8000000000000p+1009},
        {0x1.fffffffffffffp+1, 0x1.2c2f23051089fp-5},
        {0x1p+2, 0x1.2c2f23051089dp-5},
        {0x1.2c00000000001p+9, 0x1.4dd4d0d12bdd5p-865},
        {-0x1.5f8f76d30fdfcp+9, -0x1.870472382cf21p-1014},
        {0x1.61c2d0195a7bap+9, 0x1.32e29006055f3p-1020},
        {0x1.62p+9, 0x1.7c8ab2288c9abp-1021},
        {0x1.6200000000001p+9, 0x1.7c8ab2288c6b2p-1021},
        {-0x1.66p+9, -0x0.00415c54713d3p-1022},
        {0x1.75p+9, 0x0.0p+0},
        {0x1.76p+9, 0x0.0p+0},
    };
    // At 0x1.2b6p+4 (18.7109375), coth x ≈ 1 + 2e^-2x ≈ 1 + 1.12e-16, just above half an ulp of 1
    // (2^-53 ≈ 1.11e-16), so it rounds up to 0x1.0000000000001p+0. By 0x1.319999999999ap+4 the
    // excess is about 5e-17 and the result is exactly 1, carrying the sign of x.
    const HardCase coth[] = {
        {-0x1.97830e9fd5eadp+1, -0x1.00e164a40b256p+0},
        {-0x1.a94a749f7c0c9p-6, -0x1.344354ffda0dcp+5},
        {-0x1.337f675043bd5p-5, -0x1.aa742cf62aef3p+4},
        {0x1.2dec140f119c3p-3, 0x1.b543fd6217841p+2},
        {-0x1.a94dd4ac1b499p+1, -0x1.00aa9e398ad34p+0},
        {0x1.02556681667edp-1, 0x1.12dbca452f1e7p+1},
        {0x1.fffffffffffffp-201, 0x1.0000000000001p+200},
        {0x1p-200, 0x1.0000000000000p+200},
        {-0x1.0000000000001p-200, -0x1.ffffffffffffep+199},
        {0x1.5555555555555p-1010, 0x1.8000000000000p+1009},
        {0x1.fffffffffffffp+1, 0x1.002bfc0906a2fp+0},
        {0x1p+2, 0x1.002bfc0906a2fp+0},
        {0x1.2b6p+4, 0x1.0000000000001p+0},
        {0x1.3199999999999p+4, 0x1.0000000000000p+0},
        {0x1.319999999999ap+4, 0x1.0000000000000p+0},
        {-0x1.319999999999ap+4, -0x1.0000000000000p+0},
    };
    ExpectCorrectlyRounded("Sech", Sech, sech, std::size(sech));
    ExpectCorrectlyRounded("Csch", Csch, csch, std::size(csch));
    ExpectCorrectlyRounded("Coth", Coth, coth, std::size(coth));
}

TEST(Rodu387Reciprocal, InversesCorrectlyRoundedOnHardCases) {
    // Near 1, asec(1 + e) ≈ sqrt(2e): 0x1.0000000000001p+0 (e = 2^-52) gives about sqrt(2) ×
    // 2^-26, and e = 2^-51 gives just under 2^-25, the expected 0x1.ffffffffffffep-26. Each
    // negative row lands near the top of the range because asec(-x) = π - asec(x). From
    // 0x1.fffffffffffffp+599 up, the result equals M_PI_2, the value SpecialArguments requires for
    // ArcSec(Inf).
    const HardCase asec[] = {
        {0x1.069f19fa5f451p+0, 0x1.ccdda14181e34p-3},
        {-0x1.077d26b2df02fp+0, 0x1.73888cac5522dp+1},
        {0x1.9f564064abc2p+0, 0x1.d037c4f4fc0e9p-1},
        {-0x1.7042e42f1aa15p+0, 0x1.2b72aa57e3c81p+1},
        {0x1.01ede92536ba4p+0, 0x1.f54d733ced606p-4},
        {0x1.0003318f6e089p+0, 0x1.437c862dcfa2ep-7},
        {0x1.01f82ee648cd7p+0, 0x1.fa74b9c32bed7p-4},
        {0x1.026f2307930a7p+0, 0x1.194f090ebab89p-3},
        {0x1.0038418aa15cfp+0, 0x1.534edebe2692dp-5},
        {0x1.0274d7adc3e0fp+0, 0x1.1a95610ba7186p-3},
        {0x1.f2afeb1fca40fp+4, 0x1.89e8ac9f09dc1p+0},
        {-0x1.99e6eafb82dddp+3, 0x1.a621258e1f8f4p+0},
        {0x1.f93bd8c001f3p+3, 0x1.81e612b63d1a5p+0},
        {-0x1.12ed2f77c45bep+3, 0x1.affd156792b55p+0},
        {0x1.011e7998a82b7p+3, 0x1.722e284f7aeb1p+0},
        {0x1.0000000000001p+0, 0x1.6a09e667f3bccp-26},
        {-0x1.0000000000001p+0, 0x1.921fb5170194bp+1},
        {0x1.0000000000002p+0, 0x1.ffffffffffffep-26},
        {0x1.6a09e667f3bccp+0, 0x1.921fb54442d17p-1},
        {0x1.6a09e667f3bcdp+0, 0x1.921fb54442d19p-1},
        {-0x1.6a09e667f3bcdp+0, 0x1.2d97c7f3321d2p+1},
        {0x1.8p+0, 0x1.aea08d838f152p-1},
        {-0x1.8p+0, 0x1.267791e35f0c4p+1},
        {0x1p+26, 0x1.921fb50442d18p+0},
        {0x1.0000000000001p+26, 0x1.921fb50442d18p+0},
        {-0x1.0000000000001p+26, 0x1.921fb58442d18p+0},
        {0x1.fffffffffffffp+599, 0x1.921fb54442d18p+0},
        {0x1p+600, 0x1.921fb54442d18p+0},
        {-0x1p+600, 0x1.921fb54442d18p+0},
        {0x1.fffffffffffffp+1023, 0x1.921fb54442d18p+0},
        {-0x1.fffffffffffffp+1023, 0x1.921fb54442d18p+0},
        {0x1.279a74590331cp+0, 0x1.0c152382d7365p-1},
        {0x1.279a74590331dp+0, 0x1.0c152382d7368p-1},
        {-0x1.279a74590331cp+0, 0x1.4f1a6c638d03fp+1},
        {0x1.fffffffffffffp+0, 0x1.0c152382d7365p+0},
        {0x1p+1, 0x1.0c152382d7366p+0},
        {0x1.0000000000001p+1, 0x1.0c152382d7366p+0},
        {-0x1p+1, 0x1.0c152382d7366p+1},
        {0x1.fffffffffffffp+3, 0x1.821d0965ad9b7p+0},
        {0x1p+4, 0x1.821d0965ad9b7p+0},
        {0x1.0000000000001p+4, 0x1.821d0965ad9b7p+0},
        {-0x1p+4, 0x1.a2226122d807ap+0},
        {0x1.fffffffffffffp+25, 0x1.921fb50442d18p+0},
        {-0x1.fffffffffffffp+25, 0x1.921fb58442d18p+0},
        {0x1.fffffffffffffp+2, 0x1.720a392c1d954p+0},
        {0x1p+3, 0x1.720a392c1d955p+0},
        {0x1.0000000000001p+3, 0x1.720a392c1d955p+0},
        {-0x1p+3, 0x1.b235315c680dcp+0},
    };
    // For large x, acsc x ≈ 1/x + 1/(6x³). So 0x1p+26 gives 0x1p-26, and 0x1.fffffffffffffp+1023
    // gives the subnormal 2^-1024, written 0x0.4000000000000p-1022. At 0x1.fffffffffffffp+599, 1/x
    // is 2^-600 × (1 + 2^-53 + 2^-106 + ...), just above a tie, so it rounds up to
    // 0x1.0000000000001p-600.
    const HardCase acsc[] = {
        {0x1.3bc12d52d94fep+2, 0x1.a200db271c16bp-3},
        {-0x1.d519ab9017e24p+1, -0x1.1b0012e995e17p-2},
        {0x1.5c9d4fe148d34p+0, 0x1.a63d666c7f2a9p-1},
        {-0x1.30fd70f9dbc9dp+0, -0x1.fe0447f546f69p-1},
        {-0x1.18d74525932cap+0, -0x1.25a3fc9e1956dp+0},
        {-0x1.082db9a492165p+4, -0x1.f073f778d102bp-5},
        {0x1.e79b44e521d3cp+4, 0x1.0cdaec41f21edp-5},
        {0x1.0c54b8b74ad45p+6, 0x1.e87d5172ff0c7p-7},
        {-0x1.267680718bf94p+9, -0x1.bd1f5c9783676p-10},
        {-0x1.b6d723e56b5b1p+9, -0x1.2aad9a0e741dap-10},
        {0x1.5f1490f38f4f9p+3, 0x1.75dba17994e43p-4},
        {-0x1.32d6802d1d60bp+4, -0x1.ab5d2fa70868dp-5},
        {-0x1.7fbed4b37e455p+3, -0x1.55f4f49c3c4cdp-4},
        {-0x1.8bbc94f933b85p+4, -0x1.4b4ceb589afafp-5},
        {0x1.0000000000001p+0, 0x1.921fb4e9c057fp+0},
        {-0x1.0000000000001p+0, -0x1.921fb4e9c057fp+0},
        {0x1.6a09e667f3bccp+0, 0x1.921fb54442d19p-1},
        {0x1.6a09e667f3bcdp+0, 0x1.921fb54442d18p-1},
        {0x1.8p+0, 0x1.759edd04f68dep-1},
        {0x1p+26, 0x1.0000000000000p-26},
        {0x1.0000000000001p+26, 0x1.ffffffffffffep-27},
        {-0x1.0000000000001p+26, -0x1.ffffffffffffep-27},
        {0x1.fffffffffffffp+599, 0x1.0000000000001p-600},
        {0x1p+600, 0x1.0000000000000p-600},
        {-0x1p+600, -0x1.0000000000000p-600},
        {0x1.fffffffffffffp+1023, 0x0.4000000000000p-1022},
        {0x1.279a74590331cp+0, 0x1.0c152382d7366p+0},
        {0x1.279a74590331dp+0, 0x1.0c152382d7364p+0},
        {-0x1.279a74590331cp+0, -0x1.0c152382d7366p+0},
        {0x1.fffffffffffffp+0, 0x1.0c152382d7366p-1},
        {0x1p+1, 0x1.0c152382d7366p-1},
        {0x1.0000000000001p+1, 0x1.0c152382d7364p-1},
        {-0x1p+1, -0x1.0c152382d7366p-1},
        {0x1.fffffffffffffp+3, 0x1.002abde95361ap-4},
        {0x1p+4, 0x1.002abde953619p-4},
        {0x1.0000000000001p+4, 0x1.002abde953618p-4},
        {-0x1p+4, -0x1.002abde953619p-4},
        {0x1.fffffffffffffp+25, 0x1.0000000000001p-26},
        {-0x1.fffffffffffffp+25, -0x1.0000000000001p-26},
        {0x1.fffffffffffffp+2, 0x1.00abe0c129e1fp-3},
        {0x1p+3, 0x1.00abe0c129e1ep-3},
        {0x1.0000000000001p+3, 0x1.00abe0c129e1dp-3},
        {-0x1p+3, -0x1.00abe0c129e1ep-3},
    };
    // asech(1 - e) ≈ sqrt(2e), so 0x1.fffffffffffffp-1 (e = 2^-53) rounds to 2^-26, and
    // 0x1.ffffffffffffep-1 gives about sqrt(2) × 2^-26. At the small end, asech x ≈ ln(2/x), so
    // 0x1p-1074 gives 1075 ln 2 ≈ 745.13, the expected 0x1.74910d52d3052p+9.
    const HardCase asech[] = {
        {0x1.ffff7c020563ap-1, 0x1.6fa4410a0501bp-9},
        {0x1.fecfadf2376f2p-1, 0x1.1763116a81927p-4},
        {0x1.fcd85bb44f3f7p-1, 0x1.c7e06fbf10cc8p-4},
        {0x1.fffffffffffffp-1, 0x1.0000000000000p-26},
        {0x1.ffffffffffffep-1, 0x1.6a09e667f3bcdp-26},
        {0x1p-1, 0x1.5124271980435p+0},
        {0x1.6a09e667f3bccp-1, 0x1.c34366179d428p-1},
        {0x1p-26, 0x1.2b708872320e2p+4},
        {0x1.fffffffffffffp-1001, 0x1.5aeb8fdc01b22p+9},
        {0x1p-1000, 0x1.5aeb8fdc01b22p+9},
        {0x1.0000000000001p-1000, 0x1.5aeb8fdc01b22p+9},
        {0x1p-1074, 0x1.74910d52d3052p+9},
        {0x1.8p-1060, 0x1.6f83086332c94p+9},
    };
    // For tiny x, acsch x ≈ ln(2/x) as well, so the rows at 0x1p-1000 and 0x1p-1074 expect the
    // same values as asech. For large x, acsch x ≈ 1/x - 1/(6x³), and that correction is far
    // smaller than the 2^-106 margin above the tie, so 0x1.fffffffffffffp+599 still rounds up as
    // it does for acsc.
    const HardCase acsch[] = {
        {-0x1.132f5362097ecp+8, -0x1.dc4de103573b3p-9},
        {-0x1.119ceb1ec19bdp+8, -0x1.df0a6276bc753p-9},
        {0x1.096f646dd4116p+9, 0x1.edccdaeafa3e7p-10},
        {0x1.23a431d1e875dp+8, 0x1.c16d83a1f7fd7p-9},
        {-0x1.0590d50706298p+8, -0x1.f51aa8f9bb45ep-9},
        {-0x1.8ad61e6cc2ed9p+8, -0x1.4bf7093495b12p-9},
        {0x1p-1, 0x1.719218313d087p+0},
        {-0x1.8p+0, -0x1.40130553b072bp-1},
        {0x1.fffffffffffffp-1001, 0x1.5aeb8fdc01b22p+9},
        {0x1p-1000, 0x1.5aeb8fdc01b22p+9},
        {-0x1.0000000000001p-1000, -0x1.5aeb8fdc01b22p+9},
        {0x1p-1074, 0x1.74910d52d3052p+9},
        {0x1p+26, 0x1.0000000000000p-26},
        {0x1.0000000000001p+26, 0x1.ffffffffffffep-27},
        {-0x1.0000000000001p+26, -0x1.ffffffffffffep-27},
        {0x1.fffffffffffffp+599, 0x1.0000000000001p-600},
        {0x1p+600, 0x1.0000000000000p-600},
        {0x1.fffffffffffffp+1023, 0x0.4000000000000p-1022},
    };
    ExpectCorrectlyRounded("ArcSec", ArcSec, asec, std::size(asec));
    ExpectCorrectlyRounded("ArcCsc", ArcCsc, acsc, std::size(acsc));
    ExpectCorrectlyRounded("ArcSech", ArcSech, asech, std::size(asech));
    ExpectCorrectlyRounded("ArcCsch", ArcCsch, acsch, std::size(acsch));
}

// Exact results (log_3 81 = 4, x = base) included: ball arithmetic settles
// them where the fast form cannot.
TEST(Rodu387Reciprocal, LogarithmToBaseCorrectlyRoundedOnHardCases) {
    // One row per LogN call: the base, the argument and the exact double expected. These rows need
    // two inputs, unlike the two-column HardCase rows.
    struct Case {
        double Base, X, Want;
    };
    // The exact rows give integers or simple fractions. 0x1.4p+3 is 10 and 0x1.f4p+9 is 1000,
    // giving 3, and base 0x1p+3 with argument 0x1p+1 gives 1/3, which rounds to
    // 0x1.5555555555555p-2. A base one ulp above 1 gives about 2^52 × ln 2. The last row divides
    // ln(2^-1074) by the logarithm of the largest double, close to -1074/1024 = -0x1.0c8p+0.
    const Case cases[] = {
            {0x1.ffebceaaf6096p-1, 0x1.ffcd915945b84p-1, 0x1.3fb91227037a6p+1},
            {0x1.b119aa797ab82p+11, 0x1.0011d9b3f0964p+0, 0x1.184c2d8257ab2p-15},
            {0x1.0007a97d3ea85p+0, 0x1.0017ce57d3422p+0, 0x1.8da592a068916p+1},
            {0x1.00178c41d1cc3p+0, 0x1.0015e602d1949p+0, 0x1.dc24aa069c50dp-1},
            {0x1.00004c75d8a71p+0, 0x1.ffc7a7d2f64c8p-1, -0x1.796157101699ep+6},
            {0x1.dd498d9457a6cp-15, 0x1.001acae95b5bfp+0, -0x1.5ecb49a29b9f8p-15},
            // next to midpoints: the plain double pass rounds these wrongly
            // without its bound
            {0x1.005f8f12dc054p+0, 0x1.91425cec4ec8ep+5, 0x1.4fe18d1d3cfacp+11},
            {0x1.fee34a89ccb56p-1, 0x1.feaf1df9f99e3p-1, 0x1.2ef93560c4357p+0},
            {0x1.0048538b85fe1p+0, 0x1.fea0cf41226d8p-1, -0x1.3759752ce781bp+1},
            {0x1.9fe37d2876ca9p+3, 0x1.0063c0870606bp+0, 0x1.36eb6ab044843p-11},
            {0x1.00cd65cb31454p+0, 0x1.00b6a6f9ae544p+0, 0x1.c7617cfc6bc68p-1},
            {0x1.ff0f429c08ea2p-1, 0x1.fe30e988c326ap-1, 0x1.ecdc717c5a9e9p+0},
            {0x1.ffb552d13a046p-1, 0x1.00d084e0e61d5p+0, -0x1.64bec0fcef11cp+2},
            {0x1.c67cf5ed0a866p+4, 0x1.00ebf1301e566p+0, 0x1.1980cffcb973fp-10},
            {0x1.ff838f38a023ap-1, 0x1.00f3ef08f6cd2p+0, -0x1.f4a7209eff732p+1},
            {0x1.8p+1, 0x1.44p+6, 0x1.0000000000000p+2},
            {0x1p+1, 0x1p+3, 0x1.8000000000000p+1},
            {0x1p+2, 0x1p+1, 0x1.0000000000000p-1},
            {0x1p-1, 0x1p+3, -0x1.8000000000000p+1},
            {0x1p+3, 0x1p+1, 0x1.5555555555555p-2},
            {0x1.4p+3, 0x1.f4p+9, 0x1.8000000000000p+1},
            {0x1.6a09e667f3bcdp+0, 0x1p+1, 0x1.ffffffffffffep+0},
            {0x1.8p+0, 0x1.8p+0, 0x1.0000000000000p+0},
            {0x1.0000000000001p+0, 0x1p+1, 0x1.62e42fefa39f0p+51},
            {0x1p+1, 0x1.0000000000001p+0, 0x1.71547652b82fdp-52},
            {0x1.fffffffffffffp-1, 0x1.fffffffffffffp+1023, -0x1.62e42fefa39efp+62},
            {0x1p-1074, 0x1.8p+0, -0x1.1d8ebc42b5cc9p-11},
            {0x1.fffffffffffffp+1023, 0x1p-1074, -0x1.0c80000000000p+0},
    };
    // The comparison is exact, so any one-ulp miss fails. The streamed base and argument print in
    // hex float, which identifies the failing row.
    for (const Case& c : cases)
        EXPECT_EQ(LogN(c.Base, c.X), c.Want) << std::hexfloat << c.Base << " " << c.X;
    // Log2X is log2 X: next to 1 as well.
    EXPECT_EQ(Log2X(0x1.0000000000001p+0), 0x1.71547652b82fdp-52);
    EXPECT_EQ(Log2X(0x1.0cccccccccccdp+0), 0x1.20508f547edfbp-4);
    // An exact power of two must give an exact integer, just as LogN with base 2 and argument 8
    // gives 3.
    EXPECT_EQ(Log2X(2.0), 1.0);
}

// EXPECT_EQ treats -0.0 and 0.0 as equal, so a std::signbit check follows wherever a zero's sign
// matters. Infinities compare exactly, so Csc(-0.0) == -Inf also checks which side of the pole a
// signed zero lands on.
TEST(Rodu387Reciprocal, SpecialArguments) {
    EXPECT_EQ(Sec(0.0), 1.0);
    EXPECT_EQ(Csc(0.0), Inf);
    EXPECT_EQ(Csc(-0.0), -Inf);
    EXPECT_EQ(Cot(-0.0), -Inf);
    EXPECT_EQ(Sech(-0.0), 1.0);
    EXPECT_EQ(Sech(Inf), 0.0);
    EXPECT_EQ(Csch(0.0), Inf);
    EXPECT_EQ(Csch(-Inf), 0.0);
    // Csch(-Inf) is 1/sinh(-Inf) = -0, which the EXPECT_EQ above cannot tell from +0.
    EXPECT_TRUE(std::signbit(Csch(-Inf)));
    EXPECT_EQ(Coth(-0.0), -Inf);
    EXPECT_EQ(Coth(-Inf), -1.0);
    EXPECT_EQ(ArcSec(1.0), 0.0);
    // ArcSec(-1.0) must hit M_PI exactly, and both infinities must give M_PI_2, the same double
    // the large asec rows expect.
    EXPECT_EQ(ArcSec(-1.0), M_PI);
    EXPECT_EQ(ArcSec(Inf), M_PI_2);
    EXPECT_EQ(ArcSec(-Inf), M_PI_2);
    EXPECT_EQ(ArcCsc(1.0), M_PI_2);
    EXPECT_EQ(ArcCsc(-1.0), -M_PI_2);
    // ArcCsc(-Inf) is the arcsine of 1/-Inf = -0, so the result is a zero that keeps its sign.
    EXPECT_TRUE(std::signbit(ArcCsc(-Inf)));
    EXPECT_EQ(ArcSech(1.0), 0.0);
    // ArcSech is finite only on (0, 1]. +0.0 gives the pole at +Inf, while -0.0 and Inf are listed
    // as NaN below, so the sign of the zero decides between a pole and NaN.
    EXPECT_EQ(ArcSech(0.0), Inf);
    EXPECT_EQ(ArcCsch(0.0), Inf);
    EXPECT_EQ(ArcCsch(-0.0), -Inf);
    EXPECT_TRUE(std::signbit(ArcCsch(-Inf)));
    // log_b x: x = 1 gives a zero, base 1 a pole (or NaN for x = 1), base 0
    // a zero, a negative base or argument NaN.
    EXPECT_EQ(LogN(3.0, 1.0), 0.0);
    // log 1 / log 0.5 is +0 divided by a negative number, so the zero must come out negative.
    EXPECT_TRUE(std::signbit(LogN(0.5, 1.0)));
    // These follow the IEEE quotient ln x / ln base. Base 1 gives ln base = +0, so the sign of ln
    // x picks the infinity. Base 0 gives ln base = -Inf, so argument 2 yields -0. Base 0.5 with x
    // = Inf divides Inf by a negative number.
    EXPECT_EQ(LogN(1.0, 2.0), Inf);
    EXPECT_EQ(LogN(1.0, 0.5), -Inf);
    EXPECT_EQ(LogN(0.0, 2.0), -0.0);
    EXPECT_TRUE(std::signbit(LogN(0.0, 2.0)));
    EXPECT_EQ(LogN(2.0, 0.0), -Inf);
    EXPECT_EQ(LogN(0.5, Inf), -Inf);
    // Every entry must be NaN. The list covers infinite arguments to periodic functions, NaN
    // inputs, ArcSec and ArcCsc arguments inside (-1, 1) including -0.0, ArcSech arguments outside
    // (0, 1], LogN(1, 1) as 0/0, and a negative base or argument.
    const double nan[] = {Sec(Inf),      Csc(-Inf),     Cot(QNaN),      Sech(QNaN),       Csch(QNaN),
                          Coth(QNaN),    ArcSec(0.5),   ArcSec(-0.0),   ArcSec(QNaN),     ArcCsc(-0.5),
                          ArcCsc(QNaN),  ArcSech(1.5),  ArcSech(-0.5),  ArcSech(-0.0),    ArcSech(Inf),
                          ArcCsch(QNaN), LogN(1.0, 1.0), LogN(-2.0, 3.0), LogN(2.0, -3.0), LogN(QNaN, 2.0)};
    // std::isnan is needed because NaN compares unequal to everything, itself included, so
    // EXPECT_EQ could never pass.
    for (double v : nan)
        EXPECT_TRUE(std::isnan(v));
}
