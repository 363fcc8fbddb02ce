/*
 * Computes the arctangent of a double and the two-argument arctangent of a pair of doubles. Each
 * call first tries a double-double evaluation built on the table-based reduction and summation
 * helpers. It returns that result only when an error bound proportional to the result cannot
 * change the rounding, and otherwise recomputes by ball arithmetic off the common path. ArcTan
 * works on |X| and restores the sign at the end. ArcTan2 orders |Y| and |X| so the quotient is at
 * most one and records whether they were swapped and whether X is negative; a cold helper scales
 * or directly answers zeros, infinities, NaN and extreme magnitudes. The read-only table is the
 * only state the functions share.
 */
#include "kelrune/core/math/Rodu387Real.h"

#include <cmath>

#include "kelrune/core/math/detail/Rodu387AtanCore.h"
#include "kelrune/native/mathext/detail/InverseHyperbolicBall.h"
#include "kelrune/native/mathext/detail/TrigonometricBall.h"

// atan x for x >= 0 (odd symmetry gives the rest): with y = x for x <= 1 and
// y = 1/x as yh + yl for x > 1 (the quotient and its remainder by an FMA,
// yl rounded by 2^-106 of y), c = i/256 the multiple of 2^-8 nearest yh and
// t = (y - c)/(1 + y c), |t| <= 2^-9:
//   atan x = atan c + atan t            (x <= 1)
//   atan x = (pi/2 - atan c) - atan t   (x > 1)
// with atan c and pi/2 - atan c from a table (Hi + Lo to 2^-107 relative).
//
// Error bound (relative to the result):
// - yh - c is exact: both are multiples of 2^-61 (or yh < 2^-9 and c = 0),
//   and their difference is below 2^-9. 1 + y c is a double-double (an exact
//   product and a fast error-free sum, 1 >= y c), and t = th + tl by a
//   quotient, its exact remainder and a correction: 2^-104 of t.
// - atan t = t + t^3 (-1/3 + t^2/5 - t^4/7), leaving out t^9/9 < 2^-84 (2^-75
//   of |t|). The polynomial is rounded by at most 4 2^-53 of itself (below
//   2^-28.5): 2^-79.5 absolute, and 2^-70.6 of |t| when c = 0.
// - hi = Ah + th (or Bh - th) exactly by a fast error-free sum (|Ah| >=
//   atan(2^-8) > 2^-9 >= |th| unless Ah = 0, and |Bh| >= pi/4), the rest
//   summed in lo: two roundings of at most 2^-81.5 each.
// The result is at least 2^-9 when c != 0 and at least pi/4 when x > 1, so
// the error is below 2^-70.6 + 2^-71.5 + 2^-75 < 2^-69.8 of it. The test below
// takes 2^-67 (a margin of 7x); a result is returned only when both ends of
// hi + lo +- bound round to the same double.
//
// Below 2^-27 atan x rounds to x (x^2/3 < 2^-55); from 2^53 on, to the double
// nearest pi/2 (pi/2 - 1/x lies within 0.5 ulp below pi/2, which lies 0.28
// ulp above that double, so within 0.23 ulp of it). What the bound does not
// settle goes to ball arithmetic at rising precision; NaN to the
// extended-precision form.
//
// atan2(y, x) takes the same reduction on the quotient of the smaller of
// a = |y|, b = |x| by the larger (ReduceArcTanQuotient, without forming the
// quotient: within 2^-103 of the reduction above), then
//   a <= b:  atan(a/b)         (x > 0),  pi/2 + (pi/2 - atan(a/b))  (x < 0)
//   a > b:   pi/2 - atan(b/a)  (x > 0),  pi/2 + atan(b/a)           (x < 0)
// and the sign of y. Adding pi/2 (to 2^-107) is a fast error-free sum of the
// high parts and two roundings of the low part, below 2^-104 of a result of
// at least pi/2, and the terms summed have one sign: the bound of atan holds.
// The reduction needs its operands normal and away from overflow: the
// smaller at least 2^-900, the larger at most 2^1000 and the quotient at
// least 2^-900. Other finite operands are scaled by a power of two first (the
// larger into [1, 2)); a quotient still below 2^-900 leaves pi/2 or pi to
// round to the doubles nearest them (as for huge ArcTan arguments) or, for
// x > 0 and a <= b, a result close to a/b, even below normal, to ball
// arithmetic. Zeros, infinities and NaN take the usual conventions: the
// signs of zero choose between 0 and pi and between +- results.
//
// Built for processors with and without FMA as the exponentials are.
namespace Kelrune {
// The inline namespace lets callers name these functions as members of Kelrune directly, while the
// Rodu387 layer still appears in their mangled names.
inline namespace Rodu387 {
namespace {

using Detail::ArcTan2Sum;
using Detail::ArcTanSum;
using Detail::ReduceArcTan;
using Native::Detail::ArcTan2Ball;
using Native::Detail::TDd;
using Native::Detail::TrigonometricBall;
using Native::Detail::TTrigFunction;

// Threshold below which ArcTan returns its argument unchanged; because the comparison is made on
// |X|, both zeros land here too, so -0 comes back as -0.
constexpr double Tiny = 0x1p-27;
// First magnitude at which ArcTan answers with the double nearest pi/2; the test a < Huge is also
// false for infinities and NaN, so all three leave the fast branch together and are told apart
// after it.
constexpr double Huge = 0x1p53;
// The high part of pi/2 from Detail, returned directly for huge ArcTan arguments, for steep
// ArcTan2 quotients below the reduction's range and for the right-angle cases with zero or
// infinite operands.
constexpr double HalfPi = Detail::HalfPiHi;
// Returned with the sign of Y for a zero Y against a negatively signed X and for a finite Y
// against X = -inf, and chosen when a tiny quotient with X < 0 leaves only pi to round to.
constexpr double Pi = 0x1.921fb54442d18p+1;             // pi rounded
// QuarterPi and ThreeQuarterPi are used only when both operands are infinite: pi/4 for X = +inf
// and 3pi/4 for X = -inf, each with the sign of Y.
constexpr double QuarterPi = 0x1.921fb54442d18p-1;      // pi/4 rounded
constexpr double ThreeQuarterPi = 0x1.2d97c7f3321d2p+1; // 3pi/4 rounded
// Relative slack for both rounding tests: err = Bound * hi is added to and subtracted from the low
// part, so a fast result survives only if every value in a window of width 2^-66 of the result
// rounds to the same double.
constexpr double Bound = 0x1p-67;
// The range of the quotient's reduction (see above).
constexpr double LeastPart = 0x1p-900;
// Den must stay at or below this so the reduction stays away from overflow; with Num <= Den and
// Num >= LeastPart, both operands are then normal doubles.
constexpr double GreatestPart = 0x1p1000;

} // namespace

namespace Detail {
// arctangent_table.py in tests/math/data.
const TArcTanEntry ArcTanTable[257] = {
    {0x0.0p+0, 0x0.0p+0, 0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54},
    {0x1.ffff5555bbbb7p-9, 0x1.4bb12afb6b6d5p-64, 0x1.911fb59997f3ap+0, 0x1.ac0f76e686e59p-54},
    {0x1.fffd555bbba97p-8, 0x1.68062351fbbe6p-63, 0x1.901fb7eee715ep+0, -0x1.42519fe0633d7p-54},
    {0x1.7ffb80184c30ap-7, -0x1.725017508234bp-61, 0x1.8f1fbe4412392p+0, 0x1.9a8e06bfcd89bp-55},
    {0x1.fff555bbb729bp-7, -0x1.220c39d4dff50p-61, 0x1.8e1fca98cb633p+0, 0x1.1299ee93be016p-56},
    {0x1.3ff595f18a700p-6, -0x1.213eac36cfb2cp-60, 0x1.8d1fdeec7ca7cp+0, 0x1.1ee75de220ff4p-54},
    {0x1.7fee0184a5c36p-6, -0x1.43189fc0a354bp-60, 0x1.8c1ffd3e303a7p+0, 0x1.bf6ec5b0484dcp-54},
    {0x1.bfe36df291712p-6, -0x1.e1bec7756100ep-61, 0x1.8b20278c788bcp+0, -0x1.da1f3fcf7d902p-62},
    {0x1.ffd55bba97625p-6, -0x1.5ec431444912cp-60, 0x1.8a205fd558740p+0, -0x1.30228c09a91b4p-54},
    {0x1.1fe1a5c2ec497p-5, 0x1.886091e8fc4cbp-59, 0x1.8920a8162b6f4p+0, -0x1.d1e0a15e0221fp-54},
    {0x1.3fd65f169c9d9p-5, 0x1.7230a716461b5p-61, 0x1.8821024b8dec9p+0, 0x1.f77e01e319343p-54},
    {0x1.5fc89a5fa3b2dp-5, 0x1.2bb73bf4e7f99p-59, 0x1.8721707145b3fp+0, -0x1.1df6ad5cc2fecp-55},
    {0x1.7fb818430da2ap-5, -0x1.86ef8f794f105p-63, 0x1.8621f4822a647p+0, -0x1.26d12837ecc05p-57},
    {0x1.9fa49986984dfp-5, 0x1.322907af0abc2p-59, 0x1.852290780e0f1p+0, 0x1.30d11af3cd6a9p-54},
    {0x1.bf8ddf139c444p-5, -0x1.89fe34b2a7fa8p-59, 0x1.8423464ba5ef6p+0, 0x1.4d64a9adb6008p-55},
    {0x1.df73a9f9f1882p-5, -0x1.251b5c410bcb4p-62, 0x1.832417f473454p+0, 0x1.b70efd1b0d987p-55},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60, 0x1.82250768ac529p+0, -0x1.e78c96d05afcbp-58},
    {0x1.0f99ea71d52a7p-4, -0x1.2069feec3624fp-61, 0x1.8126169d257eep+0, -0x1.46b991a1c3a69p-55},
    {0x1.1f86dbf082d59p-4, -0x1.095dc7732ef81p-59, 0x1.802747853aa43p+0, -0x1.1d52ae9320c7dp-54},
    {0x1.2f719318a4a9ap-4, 0x1.3fd1779b9801fp-63, 0x1.7f289c12b886fp+0, -0x1.663d858a880b9p-54},
    {0x1.3f59f0e7c559dp-4, 0x1.ac4ce285df847p-58, 0x1.7e2a1635c67bep+0, 0x1.bf9d9508e7c82p-54},
    {0x1.4f3fd677292fbp-4, 0x1.008d36264979ep-59, 0x1.7d2bb7dcd03e9p+0, -0x1.ada2067fec8b6p-54},
    {0x1.5f2324fd2d7b2p-4, 0x1.8a8da4401318ep-58, 0x1.7c2d82f46ff9dp+0, 0x1.037311da891dcp-55},
    {0x1.6f03bdcea4b0dp-4, -0x1.3f00e512fa17dp-60, 0x1.7b2f796758867p+0, 0x1.df5e66c591a8dp-54},
    {0x1.7ee182602f10fp-4, -0x1.cfb654c0c3d98p-58, 0x1.7a319d1e3fe07p+0, 0x1.775dc87d51fe0p-54},
    {0x1.8ebc54478fb28p-4, 0x1.732880cad24ccp-59, 0x1.7933efffc9d66p+0, -0x1.e26dc1aa21a3fp-55},
    {0x1.9e94153cfdcf1p-4, 0x1.a332e1d69c47ep-58, 0x1.783673f072f49p+0, 0x1.805e6a27b7f7ep-55},
    {0x1.ae68a71c722b8p-4, 0x1.c014e6910b9dbp-59, 0x1.77392ad27baedp+0, -0x1.e73c880685390p-55},
    {0x1.be39ebe6f07c3p-4, 0x1.f7b8f29a05987p-58, 0x1.763c1685d3c9cp+0, 0x1.d736a03d2b373p-57},
    {0x1.ce07c5c3cca32p-4, 0x1.138e6425918a7p-59, 0x1.753f38e806075p+0, 0x1.238be02032683p-55},
    {0x1.ddd21701eba6ep-4, 0x1.94effcd76fe58p-58, 0x1.744293d424171p+0, 0x1.81136363cec21p-54},
    {0x1.ed98c2190043bp-4, -0x1.3a598592c7b13p-61, 0x1.73462922b2cd5p+0, -0x1.a328e9c394b03p-54},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59, 0x1.7249faa996a21p+0, 0x1.a8cc1e7480c68p-54},
    {0x1.068d584212b3ep-3, -0x1.9e2d283019bfdp-57, 0x1.714e0a3c007b1p+0, -0x1.b1d7f7c8b7079p-54},
    {0x1.0e6adccf40882p-3, -0x1.d71a31bb98d0dp-57, 0x1.705259aa5ac08p+0, 0x1.5516a5a2e36a2p-56},
    {0x1.1646541060850p-3, 0x1.6bcee8ae7ea92p-57, 0x1.6f56eac236c0ep+0, 0x1.d9d10c36ebd69p-55},
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59, 0x1.6e5bbf4e3a633p+0, 0x1.a8068fbbb3283p-54},
    {0x1.25f6e171a535cp-3, 0x1.7c6d7bde1a310p-57, 0x1.6d60d9160e2adp+0, -0x1.152b4c4a7d85bp-54},
    {0x1.2dcbdb2fba1ffp-3, 0x1.8f28705561534p-58, 0x1.6c6639de4b8d8p+0, 0x1.816fdc2befab4p-54},
    {0x1.359e8edeb99a4p-3, -0x1.a5fd74e4604c6p-57, 0x1.6b6be3686b9e4p+0, -0x1.61bbdc645c6c1p-55},
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57, 0x1.6a71d772b60cbp+0, -0x1.11d212e88c8fdp-54},
    {0x1.453cec6092a9ep-3, 0x1.1f653b3a5a78bp-57, 0x1.697817b8307c4p+0, 0x1.f675bbc9fa715p-54},
    {0x1.4d087a9da4f17p-3, 0x1.1f323f1adf158p-57, 0x1.687ea5f08e335p+0, 0x1.767c1b4de9ddcp-54},
    {0x1.54d18ba11570ap-3, 0x1.18282f2884073p-57, 0x1.678583d020237p+0, -0x1.14545679580f2p-59},
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58, 0x1.668cb307c54cbp+0, 0x1.55b872ea367d6p-57},
    {0x1.645bfffb3aa74p-3, -0x1.f536b677c2cb4p-60, 0x1.65943544db7cap+0, -0x1.bb9183e9b668dp-55},
    {0x1.6c1d4898933d9p-3, -0x1.2954a7603c427p-58, 0x1.649c0c313069dp+0, 0x1.59ef5b4e93093p-55},
    {0x1.73dbde8a7d202p-3, -0x1.5ad0f6d4a665dp-58, 0x1.63a43972f32d8p+0, 0x1.807b94f481365p-57},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58, 0x1.62acbeaca61b8p+0, 0x1.c6ac9f134fa91p-60},
    {0x1.8350be398ebc8p-3, -0x1.5a91332b9c90dp-58, 0x1.61b59d7d10f9fp+0, 0x1.300b7663ff898p-54},
    {0x1.8b06ee2879c29p-3, -0x1.118cd30308c4fp-57, 0x1.60bed77f33993p+0, 0x1.7927fb234db22p-55},
    {0x1.92ba37d050272p-3, -0x1.0d3ded0ff4764p-57, 0x1.5fc86e4a38ccap+0, 0x1.e051069a2279bp-57},
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59, 0x1.5ed2637169c54p+0, -0x1.f4189dc29459ep-54},
    {0x1.a217e601081a6p-3, -0x1.0def8a60af374p-57, 0x1.5ddcb88421ce4p+0, -0x1.c3dfab82a458bp-54},
    {0x1.a9c231b403279p-3, 0x1.0e8bbe89cca85p-57, 0x1.5ce76f0dc26c9p+0, 0x1.e243ad8030ad9p-56},
    {0x1.b1696574d780cp-3, -0x1.85ab8fc15a673p-58, 0x1.5bf28895a7e17p+0, -0x1.9a85c7a549324p-55},
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61, 0x1.5afe069f1e104p+0, 0x1.8330116e9a3b9p-58},
    {0x1.c0ae54d768467p-3, -0x1.04cdbf55f26dcp-57, 0x1.5a09eaa955c8bp+0, 0x1.bafc1b1c040e2p-54},
    {0x1.c84bf8a742e6ep-3, -0x1.95bdd0682ea26p-58, 0x1.5916362f5a74bp+0, -0x1.cc41bfc837557p-54},
    {0x1.cfe654e1d5395p-3, 0x1.47b9a3f71eafbp-57, 0x1.5822eaa8082a6p+0, -0x1.8e94d14d9e159p-54},
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57, 0x1.5730098602231p+0, 0x1.e1994906dd0d7p-54},
    {0x1.df110864c9d9ep-3, -0x1.5818b53bf4781p-60, 0x1.563d9437a9965p+0, -0x1.e03d39f9ca6dbp-54},
    {0x1.e6a148e96ec4dp-3, 0x1.866b22029f765p-57, 0x1.554b8c2714f8fp+0, -0x1.966b010f0e2e6p-54},
    {0x1.ee2e1451d980dp-3, -0x1.9a7708c46ba91p-58, 0x1.5459f2ba07a17p+0, -0x1.4bf62c4273850p-54},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57, 0x1.5368c951e9cfdp+0, -0x1.96f47948a99f1p-54},
    {0x1.fd3d1fc40dbe4p-3, 0x1.37146f3a1c5eap-59, 0x1.5278114bc119cp+0, -0x1.deac809116451p-55},
    {0x1.025fa510665b6p-2, -0x1.672df6832fa48p-56, 0x1.5187cc00293abp+0, -0x1.17a43e5bdcacep-55},
    {0x1.061eea03d6291p-2, -0x1.5f760db154301p-59, 0x1.5097fac34d474p+0, 0x1.2af09cf6830f7p-57},
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56, 0x1.4fa89ee4e1440p+0, -0x1.3e56b9b2ed212p-54},
    {0x1.0d97ee509acb3p-2, 0x1.47c317bd5a3ebp-56, 0x1.4eb9b9b01c1ebp+0, 0x1.c8719d41ef30cp-54},
    {0x1.1151a362431cap-2, -0x1.4dc8dc9077b9fp-56, 0x1.4dcb4c6bb20a6p+0, -0x1.2456cb5538a23p-55},
    {0x1.150973a9ce547p-2, -0x1.796ba7f9ca328p-56, 0x1.4cdd5859cf3c7p+0, -0x1.8742b2d047b2fp-54},
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57, 0x1.4befdeb8130bap+0, 0x1.e89234905f110p-55},
    {0x1.1c735212dd884p-2, -0x1.7d9ac78cb2f2ep-57, 0x1.4b02e0bf8b6f7p+0, 0x1.4a15bc22dc1edp-54},
    {0x1.2025567e47c96p-2, -0x1.1832328f4290ep-57, 0x1.4a165fa4b0df3p+0, -0x1.852eacf9a3dafp-55},
    {0x1.23d562b381042p-2, -0x1.c531716200088p-58, 0x1.492a5c9762908p+0, -0x1.92950b71347e1p-55},
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56, 0x1.483ed8c2e3147p+0, -0x1.477ccb02049b2p-55},
    {0x1.2b2f7fd9b5fe2p-2, 0x1.423cfc1c2d443p-61, 0x1.4753d54dd5520p+0, -0x1.d0442d8de5343p-55},
    {0x1.2ed987a823cfep-2, 0x1.b91258ea012cap-57, 0x1.4669535a39dd9p+0, -0x1.1cbfe7ebfa652p-54},
    {0x1.328184fb58952p-2, -0x1.a95f0a9939f2fp-56, 0x1.457f54056cac4p+0, -0x1.ed1768a1af0b5p-56},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57, 0x1.4495d86823225p+0, 0x1.4d29adbab2a62p-54},
    {0x1.39cb4eb76157cp-2, -0x1.2f4da5a214713p-56, 0x1.43ace1966a7b9p+0, 0x1.6635cc99cadccp-54},
    {0x1.3d6d129271134p-2, 0x1.137ca41cc958ap-56, 0x1.42c4709fa68cbp+0, 0x1.ab06745426d49p-55},
    {0x1.410cbad6c7d33p-2, -0x1.b0c8bae13b512p-56, 0x1.41dc868e90dccp+0, -0x1.796b6e166b6b5p-54},
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56, 0x1.40f5246938156p+0, -0x1.1c8c17bac6e15p-55},
    {0x1.4845a84d0c21bp-2, 0x1.1e28a7563c6a6p-56, 0x1.400e4b30ffc91p+0, 0x1.d2d8395bb6a5dp-54},
    {0x1.4bdee586890e7p-2, -0x1.e4dc77c22a757p-57, 0x1.3f27fbe2a08dfp+0, -0x1.a9020dd674f0ep-54},
    {0x1.4f75f73869979p-2, -0x1.95a1cf7ff1108p-58, 0x1.3e423776286bap+0, 0x1.9de4014a268bbp-57},
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57, 0x1.3d5cfedefb9c6p+0, -0x1.81e1a79b537d2p-55},
    {0x1.569d88e1b4cd8p-2, -0x1.fec61e713cfe2p-57, 0x1.3c78530bd59e2p+0, 0x1.5a3b26ff6d603p-54},
    {0x1.5a2e0175e0f4ep-2, 0x1.13b7a8f82e457p-56, 0x1.3b9434e6ca945p+0, -0x1.2a8b870cc5d0fp-54},
    {0x1.5dbc3fbbe768dp-2, 0x1.ea0ec1b76f7dap-57, 0x1.3ab0a55548f75p+0, -0x1.16fba82d417a3p-57},
    {0x1.614840309cfe2p-2, -0x1.a725715711f00p-56, 0x1.39cda5381b920p+0, -0x1.ef5101e3d70e5p-56},
    {0x1.64d1ff635c1c6p-2, -0x1.fa403e7c0fdbep-56, 0x1.38eb356b6bca7p+0, -0x1.9c3634bed9227p-56},
    {0x1.685979f5fa6fep-2, -0x1.257814d1ada9cp-59, 0x1.380956c6c4359p+0, -0x1.b8e3b85059a48p-55},
    {0x1.6bdeac9cbd76dp-2, -0x1.a5c563e6de828p-58, 0x1.37280a1d1373dp+0, 0x1.a5f5cb7d9d44bp-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56, 0x1.3647503caf55cp+0, 0x1.17e21d9a42c9ap-55},
    {0x1.72e22d53aa2aap-2, -0x1.d9c934e79f27cp-56, 0x1.356729ef5846ep+0, -0x1.bcad3e5349d69p-56},
    {0x1.7660752817502p-2, -0x1.dd11791cc7600p-59, 0x1.348797fa3cfd8p+0, -0x1.ad6a220ba8092p-55},
    {0x1.79dc6899118d1p-2, 0x1.b7413a0ef606dp-61, 0x1.33a89b1dfe6e4p+0, 0x1.6f3e0bd27d460p-58},
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56, 0x1.32ca3416b401ap+0, 0x1.bff041c0992e0p-54},
    {0x1.80cd46a14b1d1p-2, -0x1.e79f99684fa19p-56, 0x1.31ec639bf00a4p+0, 0x1.28949316b351ap-55},
    {0x1.84422b8df95d7p-2, 0x1.d76a0299b41b6p-56, 0x1.310f2a60c47a2p+0, 0x1.a487e28ad8b99p-54},
    {0x1.87b4b0c1ebedcp-2, -0x1.6dcfaa2fa470fp-56, 0x1.30328913c7d61p+0, 0x1.75d64dbd2edcbp-54},
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56, 0x1.2f56805f1a64fp+0, -0x1.4d472d7231f8dp-56},
    {0x1.8e92916f5cde8p-2, 0x1.4c0a7e12bfafbp-56, 0x1.2e7b10e86b99ep+0, 0x1.8ebf87592ba90p-55},
    {0x1.91fde7cd0c662p-2, 0x1.1074188054b53p-56, 0x1.2da03b50ffb80p+0, -0x1.29baa2eecf6cep-54},
    {0x1.9566d43a34907p-2, 0x1.9b01537e0af2bp-57, 0x1.2cc60035b5ad6p+0, 0x1.e70238c184621p-54},
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56, 0x1.2bec602f0d252p+0, 0x1.658e7a1aa32d2p-55},
    {0x1.9c3165cc58107p-2, 0x1.b669602250cfbp-59, 0x1.2b135bd12ccd7p+0, -0x1.f350e7cfccc61p-54},
    {0x1.9f93066168002p-2, -0x1.c827047c9439ap-56, 0x1.2a3af3abe8d18p+0, -0x1.ce4f6ebe54c4ap-56},
    {0x1.a2f233e5e530bp-2, 0x1.814d5f797086bp-58, 0x1.2963284ac9856p+0, -0x1.fdb272c651480p-54},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56, 0x1.288bfa3512419p+0, 0x1.8e684e7a2281bp-56},
    {0x1.a9a92d59e98cfp-2, 0x1.2e42dff75d817p-59, 0x1.27b569edc86e5p+0, -0x1.ef0fb3ce752bap-54},
    {0x1.ad00f5422058bp-2, 0x1.fc4c33891d2e8p-56, 0x1.26df77f3babb5p+0, 0x1.9b4f564efe74dp-54},
    {0x1.b056420ae9344p-2, -0x1.9313946363455p-56, 0x1.260a24c188847p+0, 0x1.7f27484a1e91cp-54},
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca5040p-56, 0x1.253570cda95fdp+0, 0x1.5db888d438feep-55},
    {0x1.b6f962e737efcp-2, -0x1.ca53464981e71p-58, 0x1.24615c8a74d59p+0, 0x1.37079795dddeep-54},
    {0x1.ba473378624a5p-2, 0x1.519a1b46e4affp-56, 0x1.238de8662a3efp+0, -0x1.d0211d039b5c6p-57},
    {0x1.bd9281e528192p-2, -0x1.4b15439af6b66p-56, 0x1.22bb14caf8cb4p+0, -0x1.25b097cff923fp-55},
    {0x1.c0db4c94ec9f0p-2, -0x1.cc1ce70934c34p-56, 0x1.21e8e21f07a9cp+0, 0x1.8d699cf392f14p-54},
    {0x1.c42191ff11eb7p-2, -0x1.b17df434b3eeep-56, 0x1.211750c47e56bp+0, -0x1.793e1fc18d43ep-54},
    {0x1.c76550aad71f9p-2, -0x1.74b8bff7043e4p-56, 0x1.204661198d09ap+0, 0x1.de424cbc1b400p-56},
    {0x1.caa6872f3631bp-2, 0x1.9506781636f48p-61, 0x1.1f76137875452p+0, -0x1.e8c7a9bee6ad8p-54},
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56, 0x1.1ea6683792844p+0, 0x1.062c9883530e4p-55},
    {0x1.d121566b7f2adp-2, 0x1.be67835886c30p-56, 0x1.1dd75fa96306dp+0, -0x1.54ddf6936fc15p-56},
    {0x1.d45aec9ec862bp-2, 0x1.89421163ef92dp-57, 0x1.1d08fa1c90b8dp+0, 0x1.e93a2104c7ce1p-54},
    {0x1.d791f5a1226f5p-2, -0x1.4017ea5b64a76p-57, 0x1.1c3b37dbfa35bp+0, 0x1.099581f2c9557p-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56, 0x1.1b6e192ebbe44p+0, 0x1.b1b466a88828ep-54},
    {0x1.ddf85bb026974p-2, 0x1.43bbb0c0a1226p-57, 0x1.1aa19e58392bbp+0, 0x1.e3d5da3263384p-55},
    {0x1.e127b6b0744b0p-2, -0x1.2b0986398d4abp-58, 0x1.19d5c79825becp+0, 0x1.2d12fb94de952p-54},
    {0x1.e4548066cf51ap-2, 0x1.3a3aa12ce98f2p-59, 0x1.190a952a8efd2p+0, -0x1.dedee3b043181p-55},
    {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56, 0x1.18400747e568bp+0, 0x1.ad9ad85491df3p-55},
    {0x1.eaa65c7cf28c4p-2, 0x1.2fb2ceca3bf05p-57, 0x1.17761e25062e7p+0, 0x1.e8d812affc84cp-55},
    {0x1.edcb6d43f8435p-2, -0x1.fc976330884e4p-58, 0x1.16acd9f344c0bp+0, 0x1.d15ecb22722a9p-57},
    {0x1.f0ede98f393d0p-2, -0x1.2f40a87cb1894p-56, 0x1.15e43ae074824p+0, 0x1.66328d507222cp-54},
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57, 0x1.151c4116f2812p+0, 0x1.4ed588e9b614bp-54},
    {0x1.f72b221a4e495p-2, 0x1.489c20f7eb740p-58, 0x1.1454ecbdaf3f3p+0, 0x1.76284871c24b8p-60},
    {0x1.fa45dd3029259p-2, -0x1.ca563dc28d8b5p-56, 0x1.138e3df838882p+0, 0x1.19efe543d2468p-55},
    {0x1.fd5e0175fdf83p-2, 0x1.3a87b1ec49b15p-57, 0x1.12c834e6c3537p+0, 0x1.f3116cf3bc8a4p-54},
    {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55, 0x1.1202d1a635b12p+0, 0x1.f3f8ad7f946d1p-54},
    {0x1.01c341e82422dp-1, 0x1.3db44fcca90eep-55, 0x1.113e145030c02p+0, -0x1.8477c4b50ec70p-54},
    {0x1.034b709250488p-1, 0x1.8f9b38d855410p-56, 0x1.1079fcfb1aad4p+0, 0x1.6cf729f660e06p-55},
    {0x1.04d25314342e6p-1, -0x1.1c8636442c767p-55, 0x1.0fb68bba28ba5p+0, 0x1.a8a57e535bfbap-54},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56, 0x1.0ef3c09d694b0p+0, 0x1.8fcf88aed2e80p-54},
    {0x1.07dc3324e9b38p-1, 0x1.b70c9e04450acp-56, 0x1.0e319bb1cdf7cp+0, 0x1.593e776068fb8p-55},
    {0x1.095f30861a590p-1, -0x1.121b20a15a9f3p-56, 0x1.0d701d0135a50p+0, 0x1.5ee92b599c684p-54},
    {0x1.0ae0e1639866cp-1, 0x1.075abf2de445ap-56, 0x1.0caf4492769e2p+0, 0x1.b11766cb995e1p-55},
    {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58, 0x1.0bef126968b2bp+0, 0x1.00ed691d90802p-54},
    {0x1.0de05d7aa6f7dp-1, -0x1.83684b1c529abp-56, 0x1.0b2f8686ef55ap+0, -0x1.0987140f4b31dp-55},
    {0x1.0f5e28b67e295p-1, 0x1.311b17ec990d0p-65, 0x1.0a70a0e903bcep+0, -0x1.cb8780636fa56p-55},
    {0x1.10daa77307a0dp-1, 0x1.69c33d44c7b05p-55, 0x1.09b2618abf012p+0, -0x1.9a7f3b711e17cp-54},
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58, 0x1.08f4c864643c4p+0, -0x1.a5bfdbd9f2a2cp-55},
    {0x1.13cfbfb1b056ep-1, 0x1.3110e6fc3ed38p-55, 0x1.0837d56b6aa61p+0, 0x1.03b3df664cad6p-55},
    {0x1.154859637646ap-1, -0x1.4ba7c548bf3c3p-55, 0x1.077b889287ae3p+0, 0x1.c03645d5a55e8p-54},
    {0x1.16bfa6f5137e1p-1, 0x1.9606fe141bd35p-56, 0x1.06bfe1c9b9128p+0, -0x1.4b1f5c53c1346p-54},
    {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55, 0x1.0604e0fe4ef0fp+0, -0x1.c8ae842ec057ap-54},
    {0x1.19aa5e5299f9ap-1, -0x1.a606c2c58f835p-55, 0x1.054a861af5d4bp+0, 0x1.ed65c4940d821p-54},
    {0x1.1b1dc87904285p-1, -0x1.21e8c8aef8f29p-57, 0x1.0490d107c0bd6p+0, -0x1.82c10771b6428p-55},
    {0x1.1c8fe7341f64fp-1, 0x1.28bbc9d5e792ap-56, 0x1.03d7c1aa331f1p+0, -0x1.2fcc8f4434244p-54},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58, 0x1.031f57e54adbep+0, 0x1.338b4259c0270p-54},
    {0x1.1f7043557138ap-1, 0x1.6c659f6d7dd47p-56, 0x1.026793998a353p+0, 0x1.7e91f6abcc96ap-55},
    {0x1.20de813e823b2p-1, -0x1.791d753ebb744p-55, 0x1.01b074a501b3fp+0, 0x1.d6f11dd0a37a9p-54},
    {0x1.224b74c1d192ap-1, 0x1.d6d3df88a60c4p-55, 0x1.00f9fae35a083p+0, 0x1.77c39b6795d27p-57},
    {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57, 0x1.0044262dddde3p+0, 0x1.c3bc53e5aaf7ap-55},
    {0x1.25217dd17e501p-1, 0x1.56aa88c1b679cp-55, 0x1.ff1decb70752fp-1, 0x1.bc347b41aa0e4p-56},
    {0x1.268a940696da6p-1, 0x1.d1348a04c73ccp-58, 0x1.fdb4d681eec8ap-1, 0x1.fa9e3521f2994p-55},
    {0x1.27f261273d1b3p-1, 0x1.43bf36151dd9fp-55, 0x1.fc4d09614887dp-1, 0x1.e20b209adb4ddp-56},
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56, 0x1.fae684f57cc00p-1, -0x1.46479c173e7afp-55},
    {0x1.2abe21aded073p-1, 0x1.c28c001ad022ep-55, 0x1.f98148da989bdp-1, 0x1.c8e3191eed77fp-57},
    {0x1.2c2215e024466p-1, -0x1.4b810da3a4be1p-59, 0x1.f81d54a8615cbp-1, -0x1.b68328c33a334p-55},
    {0x1.2d84c2961e48cp-1, -0x1.f25420a36e506p-56, 0x1.f6baa7f2675a5p-1, -0x1.a42252977aadfp-56},
    {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55, 0x1.f559424818e66p-1, 0x1.bbbb718dfa201p-57},
    {0x1.30464753b090bp-1, -0x1.3e71261da18f3p-56, 0x1.f3f92334d5126p-1, -0x1.2c02a68ea3b79p-55},
    {0x1.31a52048874bep-1, 0x1.40cab87a7ac24p-55, 0x1.f29a4a3ffe572p-1, 0x1.e7f41bd0217d3p-56},
    {0x1.3302b39b78856p-1, 0x1.5dd2ed87ba82bp-55, 0x1.f13cb6ed0d1dap-1, 0x1.ade3b1b5a1fc5p-56},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55, 0x1.efe068bba2275p-1, 0x1.24a3b2e61a70bp-55},
    {0x1.35ba0b60ecccep-1, 0x1.e3ba19b9368b9p-55, 0x1.ee855f2798d62p-1, 0x1.442ab2a553d52p-57},
    {0x1.3713d0df6c504p-1, -0x1.4f789e031606dp-58, 0x1.ed2b99a91952dp-1, -0x1.a14c25dd11be5p-55},
    {0x1.386c52d3db11fp-1, -0x1.b78e1cbebe6a0p-55, 0x1.ebd317b4aa912p-1, -0x1.3ad1cdeb61522p-59},
    {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55, 0x1.ea7bd8bb44317p-1, -0x1.506e0cffd1159p-56},
    {0x1.3b198e5e2564bp-1, -0x1.2f9221f0752acp-56, 0x1.e925dc2a603e6p-1, -0x1.337228a539e9cp-55},
    {0x1.3c6e491c78dc5p-1, -0x1.e145094fd0ba7p-55, 0x1.e7d1216c0cc6cp-1, 0x1.609cfb25c3b53p-59},
    {0x1.3dc1c2a188504p-1, 0x1.2ce6370f4e971p-55, 0x1.e67da7e6fd52cp-1, 0x1.07de8f533ce9dp-55},
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644f0p-56, 0x1.e52b6efe9c33cp-1, 0x1.3e486c1959596p-55},
    {0x1.4064f47569f49p-1, -0x1.aad88f91bf2b2p-55, 0x1.e3da76131bae8p-1, -0x1.0315505daaa02p-58},
    {0x1.41b4ae06fea41p-1, 0x1.3d60a53277652p-57, 0x1.e28abc8186fefp-1, 0x1.e56c9d15eda79p-55},
    {0x1.430328e4b26d6p-1, -0x1.131591070b99fp-55, 0x1.e13c41a3d335bp-1, -0x1.704b512cd1ca7p-56},
    {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56, 0x1.dfef04d0efedbp-1, -0x1.9f0971d6f161cp-56},
    {0x1.459c652badc7fp-1, 0x1.199698e8e135cp-55, 0x1.dea3055cd7db1p-1, 0x1.1b2e2d79aa4b2p-55},
    {0x1.46e727efe4716p-1, -0x1.39b9b1b844cc9p-57, 0x1.dd584298a131bp-1, -0x1.7ccccd2f634c0p-55},
    {0x1.4830aeb5f7bfep-1, -0x1.a265666764a73p-58, 0x1.dc0ebbd28de33p-1, -0x1.96ee8cd087ea4p-55},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56, 0x1.dac670561bb4fp-1, 0x1.a2b7f222f65e2p-55},
    {0x1.4ac00b1c71762p-1, 0x1.b20e72382b900p-55, 0x1.d97f5f6c142cep-1, 0x1.056ca854bfe1bp-56},
    {0x1.4c05e22de94e5p-1, -0x1.c0ac1f09f2edfp-55, 0x1.d839885a9c54cp-1, -0x1.51e352703226cp-60},
    {0x1.4d4a8023414e8p-1, 0x1.e3a891daa88b0p-57, 0x1.d6f4ea6544548p-1, 0x1.bbdaa1ebe15e2p-55},
    {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55, 0x1.d5b184cd16e2cp-1, 0x1.d521d4eea7d44p-56},
    {0x1.4fd013b7dd17ep-1, 0x1.d513f3e7c24b5p-56, 0x1.d46f56d0a88b2p-1, 0x1.4a3acc6eaa5b3p-55},
    {0x1.51110adc5ed81p-1, 0x1.23dcd6832a63ep-56, 0x1.d32e5fac26cafp-1, 0x1.a2d65b20f64efp-55},
    {0x1.5250cbef1e9fbp-1, -0x1.539b7a3228870p-58, 0x1.d1ee9e9967036p-1, -0x1.a0c7ca572f6e4p-55},
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55, 0x1.d0b012cff5412p-1, -0x1.5f07ddbf9ebccp-56},
    {0x1.54ccaf0362c8fp-1, 0x1.8a3247f8f43c1p-55, 0x1.cf72bb8522da1p-1, 0x1.5524fcd32e899p-56},
    {0x1.5608d29c70c34p-1, 0x1.9939cf0de8088p-55, 0x1.ce3697ec14dfcp-1, 0x1.3715eea946f0cp-56},
    {0x1.5743c352b33bap-1, -0x1.ea00d34c87ea6p-55, 0x1.ccfba735d2677p-1, 0x1.ec599af136b39p-59},
    {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a950p-56, 0x1.cbc1e89152a76p-1, -0x1.1c0cead74734ap-55},
    {0x1.59b60f5cfab9ep-1, -0x1.1b04c41026bc5p-55, 0x1.ca895b2b8ae93p-1, -0x1.606ceb1a9b85bp-56},
    {0x1.5aed6c5909517p-1, 0x1.7312f714a9436p-55, 0x1.c951fe2f7c519p-1, 0x1.83639e9bc47afp-56},
    {0x1.5c2399c244261p-1, -0x1.31bd4e9e56b35p-55, 0x1.c81bd0c6417d0p-1, -0x1.32fbd5fe3b97ap-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57, 0x1.c6e6d2171bf18p-1, 0x1.f4ba8d3373e1bp-55},
    {0x1.5e8c6941043d0p-1, -0x1.0bf75be451e70p-56, 0x1.c5b3014781661p-1, -0x1.453f8bab4b8bap-55},
    {0x1.5fbf0d0d5cc4ap-1, -0x1.b4cfd000b7158p-58, 0x1.c4805d7b28de7p-1, -0x1.94a13f9d5d9c7p-55},
    {0x1.60f084b46e05fp-1, -0x1.dbb8699945193p-55, 0x1.c34ee5d4179d2p-1, 0x1.07d2ffbd09a0ep-59},
    {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57, 0x1.c21e9972adea3p-1, -0x1.805d24c938dc2p-55},
    {0x1.634ff312d1f3bp-1, 0x1.9d2f315f2b598p-55, 0x1.c0ef7775b3af5p-1, 0x1.2f2b2a06c04ecp-56},
    {0x1.647deb8e20b90p-1, -0x1.eca04023a51cfp-58, 0x1.bfc17efa64ea1p-1, -0x1.8da73198ffdb8p-55},
    {0x1.65aabb6c07b03p-1, -0x1.7939b3af32729p-57, 0x1.be94af1c7df2ep-1, -0x1.6cecccb1a7e28p-55},
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56, 0x1.bd6906f6479aap-1, -0x1.13e7ba3e2ea15p-55},
    {0x1.6800e4e7e2858p-1, -0x1.8ea6a1b3e90f0p-58, 0x1.bc3e85a0a31d9p-1, -0x1.99666566f75d4p-55},
    {0x1.692a40556fb6ap-1, 0x1.d94b95a8ea2ccp-55, 0x1.bb152a3315ec6p-1, 0x1.6de4c2e685509p-57},
    {0x1.6a5276c4b0576p-1, -0x1.f6b659c46a69ep-55, 0x1.b9ecf3c3d54bbp-1, 0x1.5bd90137af55ep-58},
    {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55, 0x1.b8c5e167d1c98p-1, -0x1.19bd9c2741720p-58},
    {0x1.6c9f7855c3198p-1, 0x1.c09de29bd280dp-56, 0x1.b79ff232c2898p-1, 0x1.5475d514a2407p-55},
    {0x1.6dc44551553afp-1, -0x1.bf8863573828ep-58, 0x1.b67b253730682p-1, -0x1.934a2d328d7a1p-55},
    {0x1.6ee7f10204aefp-1, 0x1.692eea3066272p-55, 0x1.b557798680f41p-1, 0x1.972bb8644ab38p-56},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56, 0x1.b434ee31013fdp-1, -0x1.0520d0701d877p-55},
    {0x1.712be84295198p-1, 0x1.5cd90337d8881p-55, 0x1.b3138245f0898p-1, 0x1.afd7865565f19p-56},
    {0x1.724c35b4fae7bp-1, 0x1.948b32db3499bp-58, 0x1.b1f334d38abb6p-1, -0x1.fdcc9ff8db126p-55},
    {0x1.736b65a172dffp-1, 0x1.775fd06a892d1p-56, 0x1.b0d404e712c31p-1, 0x1.7914de2d46ea5p-55},
    {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59, 0x1.afb5f18cdcc22p-1, -0x1.e2eddfb3cd03cp-55},
    {0x1.75a670b82d8d8p-1, 0x1.ee4ac4c729087p-55, 0x1.ae98f9d058158p-1, 0x1.19e8066d89e1cp-57},
    {0x1.76c24dcc6c6c0p-1, 0x1.1952551adc83dp-55, 0x1.ad7d1cbc19370p-1, 0x1.1b727147aefd1p-55},
    {0x1.77dd112ea22c7p-1, 0x1.732608fc10d3dp-55, 0x1.ac625959e3769p-1, 0x1.833d7accf55a1p-56},
    {0x1.78f6bbd5d315ep-1, 0x1.406a089803740p-55, 0x1.ab48aeb2b28d2p-1, 0x1.e8b57b951019bp-56},
    {0x1.7a0f4eb9c19a2p-1, 0x1.13c67cd815f57p-57, 0x1.aa301bcec408ep-1, 0x1.efd3272c86038p-55},
    {0x1.7b26cad2e50fep-1, -0x1.ce80df30411fbp-55, 0x1.a9189fb5a0933p-1, 0x1.a2d2c96650475p-62},
    {0x1.7c3d311a6092bp-1, 0x1.bb3cb2d303288p-55, 0x1.a802396e25105p-1, 0x1.e6204e3e21616p-57},
    {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55, 0x1.a6ece7fe8b99dp-1, 0x1.bd7948ff2fac9p-56},
    {0x1.7e66c01c114fep-1, -0x1.c82b88b760b8dp-55, 0x1.a5d8aa6c74533p-1, -0x1.87d87309e3262p-62},
    {0x1.7f79eacb97898p-1, 0x1.fd5ca80ead221p-55, 0x1.a4c57fbcee198p-1, 0x1.bb40f29ef2f68p-58},
    {0x1.808c03940694bp-1, -0x1.00f327715f6a5p-55, 0x1.a3b366f47f0e6p-1, -0x1.949024582a29bp-56},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56, 0x1.a2a25f172cfe4p-1, -0x1.d700509dad6cep-56},
    {0x1.82ad036000005p-1, 0x1.4592fce924d24p-56, 0x1.a192672885a2bp-1, 0x1.91fb47edf917cp-55},
    {0x1.83bbec5cdee22p-1, 0x1.3107104ffc6c3p-57, 0x1.a0837e2ba6c0ep-1, 0x1.e883024e8c65dp-55},
    {0x1.84c9c7653f7ebp-1, -0x1.83611fe0a3e8fp-60, 0x1.9f75a32346246p-1, -0x1.bf20309e6f5fep-55},
    {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57, 0x1.9e68d511b976bp-1, 0x1.d9eb0c63689ddp-55},
    {0x1.86e2578f87ae5p-1, 0x1.022b1375cfe34p-55, 0x1.9d5d12f8fdf4bp-1, 0x1.3299b2ecbb9dap-55},
    {0x1.87ed0eadc5a2ap-1, 0x1.0af5ad957f4bcp-56, 0x1.9c525bdac0006p-1, 0x1.af49ef97cbdb0p-55},
    {0x1.88f6bbd023119p-1, -0x1.32d1d25aba660p-58, 0x1.9b48aeb862918p-1, -0x1.a4e0ff521d326p-55},
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55, 0x1.9a400a9306839p-1, -0x1.d6064eeff375dp-57},
    {0x1.8b06fc1cf3dffp-1, -0x1.0fb312656db6dp-55, 0x1.99386e6b91c32p-1, -0x1.77104e700d90bp-56},
    {0x1.8c0d9145cf49dp-1, 0x1.bea4076dc4333p-55, 0x1.9831d942b6593p-1, 0x1.d882fbd31d36dp-57},
    {0x1.8d13206f8c4cbp-1, -0x1.b018cbaa89a8bp-56, 0x1.972c4a18f9566p-1, -0x1.e65da7905f559p-56},
    {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56, 0x1.9627bfeeb99d3p-1, -0x1.aa5e488aa6084p-56},
    {0x1.8f1b30c44f167p-1, 0x1.dd1cab93933fdp-57, 0x1.952439c4368c9p-1, 0x1.bd7d9b7da6b0ep-55},
    {0x1.901db3eeef187p-1, 0x1.68665e5603c8fp-55, 0x1.9421b699968a9p-1, 0x1.98bcd0190f6fdp-56},
    {0x1.911f35199833bp-1, 0x1.3ae8a0edbf522p-57, 0x1.9320356eed6f5p-1, 0x1.e60a9e271bac5p-55},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55, 0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};
} // namespace Detail

namespace {

// atan A for Tiny <= A < Huge, false when the bound does not settle the
// rounding.
inline bool FastArcTan(double A, double& Out) {
    // Arguments above one are folded to 1/A so the table, indexed by multiples of 2^-8 up to 1,
    // covers every case; at A = 1 exactly, y stays 1 and the direct branch reaches the last of the
    // 257 entries.
    const bool inverted = A > 1.0;
    // For A <= 1 the argument itself is exact, so the low part is zero.
    TDd y = {A, 0.0};
    if (inverted) {
        // Rounded reciprocal; its rounding error is recovered on the next line.
        y.Hi = 1.0 / A;
        // The FMA yields 1 - y.Hi*A with no rounding, which is the exact remainder of the
        // division, and dividing it by A turns it into the correction to the reciprocal. For A = 2
        // the reciprocal 0.5 is exact, the remainder is 0 and y.Lo is 0; for A = 3, y.Lo comes out
        // close to 1/3 - y.Hi.
        y.Lo = std::fma(-y.Hi, A, 1.0) / A;
    }
    // hi is written by ArcTanSum through its reference parameter; hi plus the returned lo
    // approximate atan A, with the pi/2 complement taken inside when inverted is set.
    double hi;
    // ReduceArcTan picks the table entry and the reduced argument from the double-double y, and
    // ArcTanSum combines them as described above, returning the low part.
    const double lo = ArcTanSum(ReduceArcTan(y), inverted, hi);
    // hi is positive because A >= Tiny, so err is a positive width proportional to the result
    // rather than to hi's ulp.
    const double err = Bound * hi;
    // lo and err are summed first, while both are small, so that adding their sum to hi is the
    // single rounding that decides the returned double.
    Out = hi + (lo + err);
    // If the upper and lower ends of the interval round to the same double, the exact value rounds
    // to it too. Otherwise Out is left holding the upper end and the caller must overwrite it.
    return Out == hi + (lo - err);
}

// atan2 for 0 < Num <= Den (or Num < Den when Steep) inside the range of the
// reduction, before the sign of y; false when the bound does not settle the
// rounding.
inline bool FastArcTan2(double Num, double Den, bool Steep, bool NegativeX, double& Out) {
    // ArcTan2Sum forms the reduction from Num and Den without dividing them. From Steep and
    // NegativeX it then chooses among atan(q), pi/2 - atan(q), pi/2 + atan(q) and pi - atan(q),
    // writing the high part to hi and returning the low part.
    double hi;
    const double lo = ArcTan2Sum(Num, Den, Steep, NegativeX, hi);
    // Before the sign of y the result lies in (0, pi], because Num > 0, so hi is positive and err
    // is a positive width.
    const double err = Bound * hi;
    Out = hi + (lo + err);
    // The same interval test as in FastArcTan; on false the caller recomputes from the original
    // operands by ball arithmetic.
    return Out == hi + (lo - err);
}

// True only when the operands already meet the reduction's preconditions; any NaN makes every
// comparison false, and a zero Num or an infinite Den fails as well, so all of these fall to
// SpecialArcTan2.
inline bool InReducedRange(double Num, double Den) {
    // The quotient is checked as well as Num because Num >= 2^-900 and Den up to 2^1000 can still
    // give a tiny ratio: Num = 2^-800 with Den = 2^200 passes the first two tests, but its
    // quotient 2^-1000 fails the third.
    return Num >= LeastPart && Den <= GreatestPart && Num / Den >= LeastPart;
}

// Zeros, infinities, NaN and operands outside the range of the reduction.
[[gnu::noinline, gnu::cold]] double SpecialArcTan2(double Y, double X) {
    // NaN is checked first so that no later comparison sees it; adding the operands propagates a
    // NaN.
    if (std::isnan(X) || std::isnan(Y))
        return X + Y;
    // Y is zero here and X is not NaN. A negatively signed X, including -0, gives pi and any other
    // X gives 0; copysign then takes Y's sign, so atan2(-0, -0) is -pi and atan2(-0, +0) is -0.
    if (Y == 0.0)
        return std::copysign(std::signbit(X) ? Pi : 0.0, Y);
    // Infinite Y: with X also infinite the result is pi/4 or 3pi/4, and with a finite X it is
    // pi/2, signed by Y in every case.
    if (std::isinf(Y))
        return std::copysign(X == HUGE_VAL ? QuarterPi : X == -HUGE_VAL ? ThreeQuarterPi : HalfPi, Y);
    // Y is finite and nonzero here, so a zero X of either sign gives a right angle with Y's sign.
    if (X == 0.0)
        return std::copysign(HalfPi, Y);
    // A finite nonzero Y against an infinite X collapses the angle to 0 or pi.
    if (std::isinf(X))
        return std::copysign(X > 0.0 ? 0.0 : Pi, Y);
    // Only finite nonzero operands remain; they arrive here because a magnitude or their quotient
    // lies outside the reduction's range.
    const double a = std::fabs(Y);
    const double b = std::fabs(X);
    // As in ArcTan2, steep means |Y| > |X|, and the larger magnitude becomes the denominator so
    // the quotient is at most one.
    const bool steep = a > b;
    // ilogb reads the true exponent of subnormals too, so negating the larger magnitude's exponent
    // gives the power of two that brings it into [1, 2).
    const int scale = -std::ilogb(steep ? a : b);
    // Both magnitudes are scaled by the same power of two, which leaves their quotient unchanged.
    // For Y = 2^-1060 and X = 2^-1070, scale is 1060, den becomes 1 and num becomes 2^-10, which
    // is inside the range.
    const double num = std::ldexp(steep ? b : a, scale);
    const double den = std::ldexp(steep ? a : b, scale);
    double result;
    // After scaling, Den is below 2, so only a small Num or a small quotient can still fail this
    // test.
    if (InReducedRange(num, den)) {
        // The fast evaluation works on the scaled pair, while the ball fallback gets the original
        // Y and X; the sign of X is not touched by scaling.
        if (!FastArcTan2(num, den, steep, X < 0.0, result))
            return ArcTan2Ball(Y, X);
    } else if (steep || X < 0.0) {
        // The quotient is below 2^-900 even after scaling. A steep pair is then that close to pi/2
        // and a shallow pair with X < 0 that close to pi, which round to the doubles nearest them;
        // Y = 1 with X = 2^-950 gives HalfPi.
        result = steep ? HalfPi : Pi;
    } else {
        // A shallow pair with X > 0 and a quotient below 2^-900, such as Y = 2^-950 with X = 1,
        // has a result close to a/b, possibly subnormal, and is left entirely to ball arithmetic.
        return ArcTan2Ball(Y, X);
    }
    // Every value computed on this path is positive, so the sign of Y alone decides the sign of
    // the angle.
    return std::copysign(result, Y);
}

} // namespace

// target_clones builds an FMA-enabled copy and a default copy of the function and selects one for
// the processor at load time. This changes how std::fma in FastArcTan is carried out, but std::fma
// is exact in both copies.
__attribute__((target_clones("fma", "default"))) double ArcTan(double X) {
    // The work is done on |X| and the sign restored at the end, which holds because atan is odd.
    const double a = std::fabs(X);
    // False for |X| >= 2^53, for infinities and for NaN, all of which are handled after the
    // branch.
    if (__builtin_expect(a < Huge, 1)) {
        // Tiny inputs, including both zeros, return X itself, exact and with its own sign.
        if (a < Tiny)
            return X;
        double result;
        // The ball routine is called with the positive magnitude, so both paths hand copysign a
        // positive value.
        if (!FastArcTan(a, result))
            result = TrigonometricBall(TTrigFunction::ArcTan, a);
        return std::copysign(result, X);
    }
    // NaN reaches here because it fails a < Huge; the long double atan2 against 1 returns a NaN,
    // which is narrowed back to double.
    if (std::isnan(X))
        return static_cast<double>(std::atan2(static_cast<long double>(X), 1.0L));
    // What remains is |X| >= 2^53 and the infinities, both answered with the double nearest pi/2
    // carrying the sign of X.
    return std::copysign(HalfPi, X);
}

// In the common case this never enters SpecialArcTan2, which is marked noinline and cold to keep
// it out of this path.
__attribute__((target_clones("fma", "default"))) double ArcTan2(double Y, double X) {
    const double a = std::fabs(Y);
    const double b = std::fabs(X);
    // Equal magnitudes are not steep, so num equals den and the quotient is one, meeting
    // FastArcTan2's Num <= Den; a steep pair has num strictly below den, meeting its Num < Den.
    const bool steep = a > b;
    const double num = steep ? b : a;
    const double den = steep ? a : b;
    // The operands are used unscaled here; anything out of range, including zeros, infinities and
    // NaN, goes to the helper, which may scale the operands first.
    if (__builtin_expect(!InReducedRange(num, den), 0))
        return SpecialArcTan2(Y, X);
    double result;
    // NegativeX is taken from X itself; a negative zero X cannot reach this line because a zero
    // magnitude fails the range test.
    if (!FastArcTan2(num, den, steep, X < 0.0, result))
        return ArcTan2Ball(Y, X);
    // Y is finite and nonzero on this path, so copysign gives operands with negative Y their
    // negative angles.
    return std::copysign(result, Y);
}

} // namespace Rodu387
} // namespace Kelrune
