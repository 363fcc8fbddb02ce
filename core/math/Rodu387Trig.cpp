#include "kelrune/core/math/Rodu387Real.h"

#include <cmath>
#include <cstdint>

#include "kelrune/core/math/detail/TrigPieces.h"
#include "kelrune/core/math/detail/RoundedSums.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/native/mathext/detail/ReciprocalBall.h"
#include "kelrune/native/mathext/detail/TrigonometricBall.h"

// sin x = sin(a + r) = S cos r + C sin r with a = k pi/512 (mod 2pi), k the
// integer nearest x 512/pi, S = sin a, C = cos a from a table of sin(i pi/512),
// i = 0..256 (the other quadrants by symmetry), and r = x - k pi/512,
// |r| <= pi/1024 (1 + 2^-12) < 2^-8.35. cos x is the same with k + 256 (a
// quarter turn further), tan x the quotient of the two.
//
// The reduction, for |x| < 2^32 (|k| < 2^39.4): pi/512 = P1 + P2 + P3 to
// 2^-171. r1 = x - k P1 is exact (one FMA): k P1 and x are multiples of
// 2^-60, or x < 2^-9 and k = 0, and |r1| < 2^-8 as k is within 1/2 + 2^-12
// of x 512/pi, so r1 fits 53 bits. k P2 is exact as a double-double, and
// r1 - k P2 by an error-free sum s + e; rh + rl = s + (e - (k P3 + low part
// of k P2)). The error is below 2^-106 |r| + |k| 2^-166. The doubles nearest
// the multiples of pi/2 below 2^32 are no closer than 2^-59 2^(e-23) to them
// in the binade [2^e, 2^(e+1)), e >= 23, and 2^-60.5 below (an exhaustive
// search over the multiples), so the error is below 2^-75 |r| where the result
// rests on r alone (x next to a zero of the function), and far smaller than
// the result elsewhere (|S| or |C| at least sin(pi/512) = 2^-7.35).
//
// The evaluation (S = Sh + Sl and C = Ch + Cl to 2^-107 relative):
// - sin r - r = rh^3 (-1/6 + rh^2/120 - rh^4/5040) + rl, cos r - 1 =
//   -rh^2/2 (rh^2 exactly as r2h + r2l) + r2h^2 (1/24 - r2h/720) - r2l/2
//   - rh rl. Left out: r^9/9! < 2^-93, r^8/8! < 2^-82, rl times the
//   polynomials (|rl| < 2^-62). The polynomial of sin r - r is rounded by at
//   most 4.5 2^-53 of itself (below 2^-27.6): 2^-78.4 absolute, 2^-70.1 of
//   sin(pi/1024) = 2^-8.35, the smallest result with S != 0, and 2^-70.1 of
//   |r| when S = 0 (|sin r - r| < 2^-19.3 |r|).
// - hi = Sh + Ch rh exactly as h + (he + pe): the product by an FMA, the sum
//   by a fast error-free sum (|Sh| >= 2^-7.35 > |Ch rh|, or Sh = 0).
// - lo gathers he, pe, Sl (1 - r2h/2), Cl rh, Ch (sin r - r) and Sh (cos r -
//   1), the last (below 2^-17.7 |S|) in the final FMA: one rounding of at most
//   2^-53 |lo| <= 2^-70.7 |S| + 2^-80.6; the two partial sums before it are
//   below 2^-27.5 and round by 2^-80.5 each.
// With |sin(a + r)| >= |S|/2 and >= 2^-8.35 when S != 0: below 2^-69.7 +
// 2^-70.1 + 2^-72.3 + 2^-71.2 + 2^-75 < 2^-68.4 of the result, and below
// 2^-69.7 when S = 0 (measured: 2^-69.5 at most over a million arguments).
// The test below takes 2^-66 (a margin of 5x for the rounding of lo +- bound
// as well and for hi in place of the result); a result is returned only when
// both ends of hi + lo +- bound round to the same double (all but about 1
// argument in 6000). tan x = (hs + ls)/(hc + lc), both sums normalized first
// (exactly): q = hs/hc, its remainder exact by an FMA, the low part rounded
// by 2^-103 of the result, so its error is the sum of the two errors above
// (measured: 2^-69.0) and the test takes 2^-65 (1 argument in 3000 left).
//
// sec x and csc x are the reciprocals of the sums above, normalized first
// (exactly), by ReciprocalSum (2^-102 of the result): their error is that of
// cos x or sin x, and the test takes 2^-66 as theirs. cot x is the quotient
// of tan x turned over, and the test takes 2^-65 as for tan x. Below
// |x| = 2^-27 sec x rounds to 1 (x^2/2 < 2^-55); below 2^-200 csc x and cot x
// round as 1/x does: 1/x + x/6 and 1/x - x/3 differ from 1/x by 2^-400 of
// it, and 1/x, not a double, lies at least 2^-108 of itself away from the
// midpoints between doubles (m x is a dyadic multiple of 2^-107 other than 1
// for a midpoint m), so the division alone rounds them.
//
// SinCosOfSum takes the angle as a sum y + yl (|y| < 2^32, |yl| <= 2^-20) and
// reduces y as above; rh + rl' = rh + yl exactly (an error-free sum) and
// rl = rl' + rl (one rounding, below 2^-114): |r| < 2^-8.34, |rl| < 2^-61
// (half an ulp of rh and of the first error-free sum's low part). The sum may
// lie as close as it likes to a multiple of pi/512, so the reduction's error,
// below 2^-106 |r| + |k| 2^-166 + 2^-114 < 2^-106 |r| + 2^-113.9, is taken as
// absolute. rl's first-order terms enter the sums: rl (1 - r2h/2) with sin
// r - rh (rounded by 2^-114; rl r2l/2 left out, below 2^-123) and -rh rl with
// cos r - 1 as before; left out are rl rh^4/24 (below 2^-98.9, and below
// 2^-61 |rh|^3 of sin r), rl (sin rh - rh) (below 2^-88.6 in cos r, whose size
// is near 1) and rl^2/2 (2^-123). The other terms are those above, with
// |r| up to 2^-8.34 in place of 2^-8.35 (the left-out powers and the
// polynomial's rounding grow by less than 2^-10 of themselves, within the
// bound's rounding), and the lo sum's rounding where S = 0 and rl is not small
// against rh (2^-53 |rl| < 2^-114). So each of sin(y + yl) and cos(y + yl) is
// within 2^-68.4 of itself plus 2^-110 absolute.
//
// What the bound does not settle, and |x| >= 2^32, goes to ball arithmetic at
// rising precision; infinities and NaN give NaN.
//
// Built for processors with and without FMA as the exponentials are.
namespace Kelrune {
inline namespace Rodu387 {
namespace {

using Native::Detail::FastTwoSum;
using Native::Detail::NearestInteger;
using Native::Detail::ReciprocalBall;
using Native::Detail::TDd;
using Native::Detail::TReciprocal;
using Native::Detail::TrigonometricBall;
using Native::Detail::TTrigFunction;
using Native::Detail::TwoProd;
using Native::Detail::TwoSum;

constexpr double InvStep = 0x1.45f306dc9c883p+7; // 512/pi
constexpr double P1 = 0x1.921fb54442d18p-8; // pi/512 = P1 + P2 + P3 to 2^-171
constexpr double P2 = 0x1.1a62633145c07p-62;
constexpr double P3 = -0x1.f1976b7ed8fbcp-118;
constexpr double Limit = 0x1p32; // the reduction's range
constexpr double Tiny = 0x1p-27; // below it sin x and tan x round to x, cos x to 1
constexpr double TinyReciprocal = 0x1p-200; // below it csc x and cot x round as 1/x
constexpr double Bound = 0x1p-66;
constexpr double TanBound = 0x1p-65;

// sin(i pi/512) = Hi + Lo for i = 0..256 (trigonometric_table.py in
// tests/math/data).
constexpr TDd SineTable[257] = {
    {0x0.0p+0, 0x0.0p+0},
    {0x1.921f0fe670071p-8, 0x1.ab967fe6b7a9bp-64},
    {0x1.921d1fcdec784p-7, 0x1.9878ebe836d9dp-61},
    {0x1.2d936bbe30efdp-6, 0x1.b5f91ee371d64p-61},
    {0x1.92155f7a3667ep-6, -0x1.b1d63091a0130p-64},
    {0x1.f693731d1cf01p-6, -0x1.3fe9bc66286c7p-66},
    {0x1.2d865759455cdp-5, 0x1.686f65ba93ac0p-61},
    {0x1.5fc00d290cd43p-5, 0x1.a2669a693a8e1p-59},
    {0x1.91f65f10dd814p-5, -0x1.912bd0d569a90p-61},
    {0x1.c428d12c0d7e3p-5, -0x1.89bc74b58c513p-60},
    {0x1.f656e79f820e0p-5, -0x1.2e1ebe392bffep-61},
    {0x1.1440134d709b3p-4, -0x1.fec446daea6adp-58},
    {0x1.2d52092ce19f6p-4, -0x1.9a088a8bf6b2cp-59},
    {0x1.4661179272096p-4, -0x1.4b109f2406c4cp-58},
    {0x1.5f6d00a9aa419p-4, -0x1.f4022d03f6c9ap-59},
    {0x1.787586a5d5b21p-4, 0x1.5f7589f083399p-58},
    {0x1.917a6bc29b42cp-4, -0x1.e2718d26ed688p-60},
    {0x1.aa7b724495c03p-4, 0x1.e5399ba0967b8p-58},
    {0x1.c3785c79ec2d5p-4, -0x1.4f39df133fb21p-61},
    {0x1.dc70ecbae9fc9p-4, 0x1.2fda2d73295eep-60},
    {0x1.f564e56a9730ep-4, 0x1.a2704729ae56dp-59},
    {0x1.072a047ba831dp-3, 0x1.19db1f70118cap-58},
    {0x1.139f0cedaf577p-3, -0x1.523434d1b3cfap-57},
    {0x1.20116d4ec7bcfp-3, -0x1.242c8e1053452p-57},
    {0x1.2c8106e8e613ap-3, 0x1.13000a89a11e0p-58},
    {0x1.38edbb0cd8d14p-3, -0x1.198c21fbf7718p-57},
    {0x1.45576b1293e5ap-3, -0x1.285a24119f7b1p-58},
    {0x1.51bdf8597c5f2p-3, -0x1.9f9976af04aa5p-61},
    {0x1.5e214448b3fc6p-3, 0x1.531ff779ddac6p-57},
    {0x1.6a81304f64ab2p-3, 0x1.f0cd73fb5d8d4p-58},
    {0x1.76dd9de50bf31p-3, 0x1.1d5eeec501b2fp-57},
    {0x1.83366e89c64c6p-3, -0x1.192952df10db8p-57},
    {0x1.8f8b83c69a60bp-3, -0x1.26d19b9ff8d82p-57},
    {0x1.9bdcbf2dc4366p-3, 0x1.9632d189956fep-57},
    {0x1.a82a025b00451p-3, -0x1.87905ffd084adp-57},
    {0x1.b4732ef3d6722p-3, 0x1.bbe5d5d75cbd8p-57},
    {0x1.c0b826a7e4f63p-3, -0x1.af1439e521935p-62},
    {0x1.ccf8cb312b286p-3, 0x1.2382b0aecadf8p-58},
    {0x1.d934fe5454311p-3, 0x1.75b92277107adp-57},
    {0x1.e56ca1e101a1bp-3, 0x1.46ac3f9fd0227p-57},
    {0x1.f19f97b215f1bp-3, -0x1.42deef11da2c4p-57},
    {0x1.fdcdc1adfedf9p-3, -0x1.2dba4580ed7bbp-57},
    {0x1.04fb80e37fdaep-2, -0x1.412cdb72583ccp-63},
    {0x1.0b0d9cfdbdb90p-2, 0x1.3b3a7b8d1200dp-58},
    {0x1.111d262b1f677p-2, 0x1.824c20ab7aa9ap-56},
    {0x1.172a0d7765177p-2, 0x1.22575f33366bep-57},
    {0x1.1d3443f4cdb3ep-2, -0x1.720d41c13519ep-57},
    {0x1.233bbabc3bb71p-2, 0x1.99b04e23259efp-56},
    {0x1.294062ed59f06p-2, -0x1.5d28da2c4612dp-56},
    {0x1.2f422daec0387p-2, -0x1.7501ba473da6fp-56},
    {0x1.35410c2e18152p-2, -0x1.3cb002f96e062p-56},
    {0x1.3b3cefa0414b7p-2, 0x1.f36dc4a9c2294p-56},
    {0x1.4135c94176601p-2, 0x1.0c97c4afa2518p-56},
    {0x1.472b8a5571054p-2, -0x1.01ea0fe4dff23p-56},
    {0x1.4d1e24278e76ap-2, 0x1.2417218792858p-57},
    {0x1.530d880af3c24p-2, -0x1.fab8e2103fbd6p-56},
    {0x1.58f9a75ab1fddp-2, -0x1.efdc0d58cf620p-62},
    {0x1.5ee27379ea693p-2, 0x1.634ff2fa75245p-56},
    {0x1.64c7ddd3f27c6p-2, 0x1.10d2b4a664121p-58},
    {0x1.6aa9d7dc77e17p-2, -0x1.38b470592c7b3p-56},
    {0x1.7088530fa459fp-2, -0x1.44b19e0864c5dp-56},
    {0x1.766340f2418f6p-2, 0x1.2b2adc9041b2cp-56},
    {0x1.7c3a9311dcce7p-2, 0x1.9a3f21ef3e8d9p-62},
    {0x1.820e3b04eaac4p-2, -0x1.92379eb01c6b6p-59},
    {0x1.87de2a6aea963p-2, -0x1.72cedd3d5a610p-57},
    {0x1.8daa52ec8a4b0p-2, -0x1.72eb2db8c621ep-57},
    {0x1.9372a63bc93d7p-2, 0x1.684319e5ad5b1p-57},
    {0x1.993716141bdffp-2, -0x1.15e8cce261c55p-56},
    {0x1.9ef7943a8ed8ap-2, 0x1.6da81290bdbabp-57},
    {0x1.a4b4127dea1e5p-2, -0x1.bec6f01bc22f1p-56},
    {0x1.aa6c82b6d3fcap-2, -0x1.d5f106ee5ccf7p-56},
    {0x1.b020d6c7f4009p-2, 0x1.414ae7e555208p-58},
    {0x1.b5d1009e15cc0p-2, 0x1.5b362cb974183p-57},
    {0x1.bb7cf2304bd01p-2, 0x1.9e1a5bd9269d4p-57},
    {0x1.c1249d8011ee7p-2, -0x1.813aabb515206p-56},
    {0x1.c6c7f4997000bp-2, -0x1.bec2669c68e74p-56},
    {0x1.cc66e9931c45ep-2, 0x1.6850e59c37f8fp-58},
    {0x1.d2016e8e9db5bp-2, -0x1.c8bce9d93efb8p-57},
    {0x1.d79775b86e389p-2, 0x1.550ec87bc0575p-56},
    {0x1.dd28f1481cc58p-2, -0x1.e7576fa6c944ep-59},
    {0x1.e2b5d3806f63bp-2, 0x1.e0d891d3c6841p-58},
    {0x1.e83e0eaf85114p-2, -0x1.7bc380ef24ba7p-57},
    {0x1.edc1952ef78d6p-2, -0x1.dd0f7c33edee6p-56},
    {0x1.f3405963fd067p-2, 0x1.06846d44a238fp-56},
    {0x1.f8ba4dbf89abap-2, -0x1.2ec1fc1b776b8p-60},
    {0x1.fe2f64be71210p-2, -0x1.297ab1ca2d7dbp-56},
    {0x1.01cfc874c3eb7p-1, -0x1.34a35e7c2368cp-56},
    {0x1.0485626ae221ap-1, 0x1.b937d9091ff70p-55},
    {0x1.073879922ffeep-1, -0x1.a5a014347406cp-55},
    {0x1.09e907417c5e1p-1, -0x1.fe573741a9bd4p-55},
    {0x1.0c9704d5d898fp-1, -0x1.8d3d7de6ee9b2p-55},
    {0x1.0f426bb2a8e7ep-1, -0x1.bb58fb774f8eep-55},
    {0x1.11eb3541b4b23p-1, -0x1.ef23b69abe4f1p-55},
    {0x1.14915af336cebp-1, 0x1.f3660558a0213p-56},
    {0x1.1734d63dedb49p-1, -0x1.7eef2ccc50575p-55},
    {0x1.19d5a09f2b9b8p-1, -0x1.33656c68a1d4ap-57},
    {0x1.1c73b39ae68c8p-1, 0x1.b25dd267f6600p-55},
    {0x1.1f0f08bbc861bp-1, -0x1.10d9dcafb74cbp-57},
    {0x1.21a799933eb59p-1, -0x1.3a7b177c68fb2p-55},
    {0x1.243d5fb98ac1fp-1, 0x1.c533d0a284a8dp-56},
    {0x1.26d054cdd12dfp-1, -0x1.5da743ef3770cp-55},
    {0x1.2960727629ca8p-1, 0x1.56d6c7af02d5cp-56},
    {0x1.2bedb25faf3eap-1, -0x1.14981c796ee46p-58},
    {0x1.2e780e3e8ea17p-1, -0x1.b19fafe36587ap-55},
    {0x1.30ff7fce17035p-1, -0x1.efcc626f74a6fp-57},
    {0x1.338400d0c8e57p-1, -0x1.abf2a5e95e6e5p-55},
    {0x1.36058b10659f3p-1, -0x1.1fcb3a35857e7p-55},
    {0x1.3884185dfeb22p-1, -0x1.a038026abe6b2p-56},
    {0x1.3affa292050b9p-1, 0x1.e3e25e3954964p-56},
    {0x1.3d78238c58344p-1, -0x1.0219f5f0f79cep-55},
    {0x1.3fed9534556d4p-1, 0x1.36916608c5061p-55},
    {0x1.425ff178e6bb1p-1, 0x1.7b38d675140cap-55},
    {0x1.44cf325091dd6p-1, 0x1.8076a2cfdc6b3p-57},
    {0x1.473b51b987347p-1, 0x1.ca1953514e41bp-57},
    {0x1.49a449b9b0939p-1, -0x1.27ee16d719b94p-55},
    {0x1.4c0a145ec0004p-1, 0x1.2630cfafceaa1p-58},
    {0x1.4e6cabbe3e5e9p-1, 0x1.3c293edceb327p-57},
    {0x1.50cc09f59a09bp-1, 0x1.693463a2c2e6fp-56},
    {0x1.5328292a35596p-1, -0x1.a12eb89da0257p-56},
    {0x1.5581038975137p-1, 0x1.4570d9efe26dfp-55},
    {0x1.57d69348ceca0p-1, -0x1.75720992bfbb2p-55},
    {0x1.5a28d2a5d7250p-1, 0x1.57a25f8b13430p-55},
    {0x1.5c77bbe65018cp-1, 0x1.069ea9c0bc32ap-55},
    {0x1.5ec3495837074p-1, 0x1.dea89a9b8f727p-56},
    {0x1.610b7551d2cdfp-1, -0x1.251b352ff2a37p-56},
    {0x1.63503a31c1be9p-1, 0x1.1248f09e6587cp-57},
    {0x1.6591925f0783dp-1, 0x1.c3d64fbf5de23p-55},
    {0x1.67cf78491af10p-1, 0x1.750ab23477b61p-59},
    {0x1.6a09e667f3bcdp-1, -0x1.bdd3413b26456p-55},
    {0x1.6c40d73c18275p-1, 0x1.25d4f802be257p-57},
    {0x1.6e74454eaa8afp-1, -0x1.dbc03c84e226ep-55},
    {0x1.70a42b3176d7ap-1, -0x1.d9e3fbe2e15a0p-56},
    {0x1.72d0837efff96p-1, 0x1.0d4ef0f1d915cp-55},
    {0x1.74f948da8d28dp-1, 0x1.19900a3b9a3a2p-63},
    {0x1.771e75f037261p-1, 0x1.5cfce8d84068fp-56},
    {0x1.79400574f55e5p-1, -0x1.0adadbdb4c65ap-55},
    {0x1.7b5df226aafafp-1, -0x1.0f537acdf0ad7p-56},
    {0x1.7d7836cc33db2p-1, 0x1.162715ef03f85p-56},
    {0x1.7f8ece3571771p-1, -0x1.9c8d8ce93c917p-55},
    {0x1.81a1b33b57accp-1, -0x1.5dea12d66bb66p-55},
    {0x1.83b0e0bff976ep-1, -0x1.6f420f8ea3475p-56},
    {0x1.85bc51ae958ccp-1, 0x1.45ba6478086ccp-55},
    {0x1.87c400fba2ebfp-1, -0x1.2dabc0c3f64cdp-55},
    {0x1.89c7e9a4dd4aap-1, 0x1.db6ea04a8678fp-55},
    {0x1.8bc806b151741p-1, -0x1.2c5e12ed1336dp-55},
    {0x1.8dc45331698ccp-1, 0x1.1d9fcd83634d7p-57},
    {0x1.8fbcca3ef940dp-1, -0x1.6dfa99c86f2f1p-57},
    {0x1.91b166fd49da2p-1, -0x1.3be953a7fe996p-57},
    {0x1.93a22499263fbp-1, 0x1.3d419a920df0bp-55},
    {0x1.958efe48e6dd7p-1, -0x1.561335da0f4e7p-55},
    {0x1.9777ef4c7d742p-1, -0x1.15479a240665ep-55},
    {0x1.995cf2ed80d22p-1, 0x1.7783e907fbd7bp-56},
    {0x1.9b3e047f38741p-1, -0x1.30ee286712474p-55},
    {0x1.9d1b1f5ea80d5p-1, 0x1.c5fadd5ffb36fp-55},
    {0x1.9ef43ef29af94p-1, 0x1.b1dfcb60445c2p-56},
    {0x1.a0c95eabaf937p-1, -0x1.e0ca3acbd049ap-55},
    {0x1.a29a7a0462782p-1, -0x1.128bb015df175p-56},
    {0x1.a4678c8119ac8p-1, 0x1.1b4c0dd3f212ap-55},
    {0x1.a63091b02fae2p-1, -0x1.e911152248d10p-56},
    {0x1.a7f58529fe69dp-1, -0x1.97a441584a179p-55},
    {0x1.a9b66290ea1a3p-1, 0x1.9f630e8b6dac8p-60},
    {0x1.ab7325916c0d4p-1, 0x1.a8b8c85baaa9bp-55},
    {0x1.ad2bc9e21d511p-1, -0x1.47fbe07bea548p-55},
    {0x1.aee04b43c1474p-1, -0x1.3a79a438bf8ccp-55},
    {0x1.b090a58150200p-1, -0x1.926da300ffccep-55},
    {0x1.b23cd470013b4p-1, 0x1.5a1bb35ad6d2ep-56},
    {0x1.b3e4d3ef55712p-1, -0x1.eb6b8bf11a493p-55},
    {0x1.b5889fe921405p-1, -0x1.df49b307c8602p-57},
    {0x1.b728345196e3ep-1, -0x1.bc69f324e6d61p-55},
    {0x1.b8c38d27504e9p-1, -0x1.1529abff40e45p-55},
    {0x1.ba5aa673590d2p-1, 0x1.7ea4e370753b6p-55},
    {0x1.bbed7c49380eap-1, 0x1.beacbd88500b4p-59},
    {0x1.bd7c0ac6f952ap-1, -0x1.825a732ac700ap-55},
    {0x1.bf064e15377ddp-1, 0x1.2156026a1e028p-57},
    {0x1.c08c426725549p-1, 0x1.b157fd80e2946p-58},
    {0x1.c20de3fa971b0p-1, -0x1.b4ca2bab1322cp-55},
    {0x1.c38b2f180bdb1p-1, -0x1.6e0b1757c8d07p-56},
    {0x1.c5042012b6907p-1, -0x1.5c058dd8eaba5p-57},
    {0x1.c678b3488739bp-1, 0x1.d86cac7c5ff5bp-57},
    {0x1.c7e8e52233cf3p-1, 0x1.b2ad324aa35c1p-57},
    {0x1.c954b213411f5p-1, -0x1.2fb761e946603p-58},
    {0x1.cabc169a0b900p-1, 0x1.c42d3e10851d1p-55},
    {0x1.cc1f0f3fcfc5cp-1, 0x1.e57613b68f6abp-56},
    {0x1.cd7d9898b32f6p-1, -0x1.f2fa062496738p-57},
    {0x1.ced7af43cc773p-1, -0x1.e7b6bb5ab58aep-58},
    {0x1.d02d4feb2bd92p-1, 0x1.195ff41bc55fep-55},
    {0x1.d17e7743e35dcp-1, -0x1.101da3540130ap-58},
    {0x1.d2cb220e0ef9fp-1, -0x1.f07656d4e6652p-56},
    {0x1.d4134d14dc93ap-1, -0x1.4ef5295d25af2p-55},
    {0x1.d556f52e93eb1p-1, -0x1.80ed9233a9630p-55},
    {0x1.d696173c9e68bp-1, -0x1.e8c61c6393d55p-56},
    {0x1.d7d0b02b8ecf9p-1, 0x1.800f4ce65cd6ep-55},
    {0x1.d906bcf328d46p-1, 0x1.457e610231ac2p-56},
    {0x1.da383a9668988p-1, -0x1.5811000b39d84p-55},
    {0x1.db6526238a09bp-1, -0x1.adee7eae69460p-56},
    {0x1.dc8d7cb410260p-1, 0x1.6b7872773830dp-56},
    {0x1.ddb13b6ccc23cp-1, 0x1.83c37c6107db3p-55},
    {0x1.ded05f7de47dap-1, -0x1.2cc4c1f8ba966p-55},
    {0x1.dfeae622dbe2bp-1, -0x1.514ea88425567p-55},
    {0x1.e100cca2980acp-1, -0x1.02d182acdf825p-57},
    {0x1.e212104f686e5p-1, -0x1.014c76c126527p-55},
    {0x1.e31eae870ce25p-1, -0x1.bc7094538d678p-56},
    {0x1.e426a4b2bc17ep-1, 0x1.a873889744882p-55},
    {0x1.e529f04729ffcp-1, 0x1.9075d6e6dfc8bp-55},
    {0x1.e6288ec48e112p-1, -0x1.16b56f2847754p-57},
    {0x1.e7227db6a9744p-1, 0x1.2128794da5a50p-55},
    {0x1.e817bab4cd10dp-1, -0x1.d0afe686b5e0ap-56},
    {0x1.e9084361df7f2p-1, 0x1.cdfc7ce9dc3e9p-55},
    {0x1.e9f4156c62ddap-1, 0x1.760b1e2e3f81ep-55},
    {0x1.eadb2e8e7a88ep-1, -0x1.92ec52ea226a3p-55},
    {0x1.ebbd8c8df0b74p-1, 0x1.c6c8c615e7277p-56},
    {0x1.ec9b2d3c3bf84p-1, 0x1.19119d358de05p-56},
    {0x1.ed740e7684963p-1, 0x1.e82c791f59cc2p-56},
    {0x1.ee482e25a9dbcp-1, -0x1.b6066ef81af2ap-56},
    {0x1.ef178a3e473c2p-1, 0x1.6310a67fe774fp-55},
    {0x1.efe220c0b95ecp-1, 0x1.c853b7bf7e0cdp-55},
    {0x1.f0a7efb9230d7p-1, 0x1.52c7adc6b4989p-56},
    {0x1.f168f53f7205dp-1, -0x1.26a6c1f015601p-57},
    {0x1.f2252f7763adap-1, -0x1.20cb81c8d94abp-55},
    {0x1.f2dc9c9089a9dp-1, 0x1.5407460bdfc07p-59},
    {0x1.f38f3ac64e589p-1, -0x1.d7bafb51f72e6p-56},
    {0x1.f43d085ff92ddp-1, -0x1.8fde71e361c05p-55},
    {0x1.f4e603b0b2f2dp-1, -0x1.8ee01e695ac05p-56},
    {0x1.f58a2b1789e84p-1, 0x1.1f4a188aa3680p-56},
    {0x1.f6297cff75cb0p-1, 0x1.562172a361fd3p-56},
    {0x1.f6c3f7df5bbb7p-1, 0x1.8561ce9d5ef5bp-56},
    {0x1.f7599a3a12077p-1, 0x1.84f31d743195cp-55},
    {0x1.f7ea629e63d6ep-1, 0x1.ba92d57ebfeddp-55},
    {0x1.f8764fa714ba9p-1, 0x1.ab256778ffcb6p-56},
    {0x1.f8fd5ffae41dbp-1, -0x1.8cfd77fd970d2p-56},
    {0x1.f97f924c9099bp-1, -0x1.e2ae0eea5963bp-55},
    {0x1.f9fce55adb2c8p-1, 0x1.f2a06fab9f9d1p-56},
    {0x1.fa7557f08a517p-1, -0x1.7a0a8ca13571fp-55},
    {0x1.fae8e8e46cfbbp-1, -0x1.3a9e414732d97p-56},
    {0x1.fb5797195d741p-1, 0x1.1bfac7397cc08p-56},
    {0x1.fbc1617e44186p-1, -0x1.58ec496dc4ecbp-59},
    {0x1.fc26470e19fd3p-1, 0x1.1ec8668ecaceep-55},
    {0x1.fc8646cfeb721p-1, 0x1.3143dc43a9b9dp-55},
    {0x1.fce15fd6da67bp-1, -0x1.5dd6f830d4c09p-56},
    {0x1.fd37914220b84p-1, 0x1.52e9d7b772791p-55},
    {0x1.fd88da3d12526p-1, -0x1.87df6378811c7p-55},
    {0x1.fdd539ff1f456p-1, -0x1.ab13cbbec1781p-56},
    {0x1.fe1cafcbd5b09p-1, 0x1.a23e3202a884ep-57},
    {0x1.fe5f3af2e3940p-1, 0x1.b213f18c9cf17p-55},
    {0x1.fe9cdad01883ap-1, 0x1.521ecd0c67e35p-57},
    {0x1.fed58ecb673c4p-1, -0x1.e6e462a7ae686p-56},
    {0x1.ff095658e71adp-1, 0x1.01a8ce18a4b9ep-55},
    {0x1.ff3830f8d575cp-1, -0x1.95e1e79d335f7p-56},
    {0x1.ff621e3796d7ep-1, -0x1.c57bc2e24aa15p-57},
    {0x1.ff871dadb81dfp-1, 0x1.8b1c676208aa4p-56},
    {0x1.ffa72effef75dp-1, -0x1.8b4cdcdb25956p-55},
    {0x1.ffc251df1d3f8p-1, 0x1.7a7d209f32d43p-56},
    {0x1.ffd886084cd0dp-1, -0x1.1354d4556e4cbp-55},
    {0x1.ffe9cb44b51a1p-1, 0x1.5b43366df6670p-56},
    {0x1.fff62169b92dbp-1, 0x1.5dda3c81fbd0dp-55},
    {0x1.fffd8858e8a92p-1, 0x1.359c71883bcf7p-55},
    {0x1.0000000000000p+0, 0x0.0p+0},
};

// The argument reduced: x = K pi/512 + Rh + Rl.
struct TReduced {
    int64_t K;
    double Rh, Rl;
};

inline TReduced Reduce(double X) {
    const double k = NearestInteger(X, InvStep);
    const double r1 = std::fma(-k, P1, X);
    const TDd p2 = TwoProd(k, P2);
    const TDd s = TwoSum(r1, -p2.Hi);
    return {static_cast<int64_t>(k), s.Hi, s.Lo - std::fma(k, P3, p2.Lo)};
}

// X + XLo reduced as X is, the low part summed with the reduced head exactly.
inline TReduced ReduceSum(double X, double XLo) {
    const TReduced r = Reduce(X);
    const TDd t = TwoSum(r.Rh, XLo);
    return {r.K, t.Hi, t.Lo + r.Rl};
}

// sin and cos of K pi/512 from the table's first quadrant.
inline void TableSinCos(int64_t K, TDd& S, TDd& C) {
    const unsigned quadrant = static_cast<unsigned>(K >> 8) & 3u;
    const unsigned i = static_cast<unsigned>(K) & 255u;
    const unsigned a = (quadrant & 1u) ? 256u - i : i;
    const double signS = (quadrant & 2u) ? -1.0 : 1.0;
    const double signC = ((quadrant + 1u) & 2u) ? -1.0 : 1.0;
    S = {signS * SineTable[a].Hi, signS * SineTable[a].Lo};
    C = {signC * SineTable[256u - a].Hi, signC * SineTable[256u - a].Lo};
}

// The parts of sin r - r and cos r - 1 that the table entries multiply.
struct TSmallAngle {
    double Rh, HalfR2; // -rh^2/2 rounded
    double SinLow; // sin r - rh
    double CosLow; // cos r - 1 + r2h/2
};

// WithLow: the reduced angle's low part may reach 2^-61 (an angle given as a
// sum), so its product with -r^2/2 joins sin r - rh.
template <bool WithLow = false>
inline TSmallAngle SmallAngle(const TReduced& R) {
    const double rh = R.Rh;
    const TDd r2 = TwoProd(rh, rh);
    const double sinPoly = std::fma(r2.Hi, std::fma(r2.Hi, -1.0 / 5040, 1.0 / 120), -1.0 / 6);
    const double cosPoly = std::fma(r2.Hi, -1.0 / 720, 1.0 / 24);
    const double rl = WithLow ? std::fma(R.Rl, -0.5 * r2.Hi, R.Rl) : R.Rl;
    const double sinLow = std::fma(rh * r2.Hi, sinPoly, rl);
    const double cosLow = std::fma(r2.Hi * r2.Hi, cosPoly, std::fma(-rh, R.Rl, -0.5 * r2.Lo));
    return {rh, -0.5 * r2.Hi, sinLow, cosLow};
}

// S cos r + C sin r as Hi + Lo (see the bound above).
inline TDd SinOfSum(const TDd& S, const TDd& C, const TSmallAngle& A) {
    const TDd p = TwoProd(C.Hi, A.Rh);
    const TDd h = FastTwoSum(S.Hi, p.Hi);
    double tail = std::fma(S.Lo, A.HalfR2, S.Lo) + (h.Lo + p.Lo);
    tail = std::fma(C.Lo, A.Rh, tail);
    tail = std::fma(C.Hi, A.SinLow, tail);
    tail = std::fma(S.Hi, A.CosLow, tail);
    return {h.Hi, std::fma(S.Hi, A.HalfR2, tail)};
}

// The rare arguments the fast forms leave: a result near a rounding boundary
// or |x| >= 2^32 (ball arithmetic settles it), infinities and NaN.
[[gnu::noinline, gnu::cold]] double SlowTrig(TTrigFunction F, double X) {
    return std::isfinite(X) ? TrigonometricBall(F, X) : X - X;
}

[[gnu::noinline, gnu::cold]] double SlowReciprocal(TReciprocal F, double X) {
    return std::isfinite(X) ? ReciprocalBall(F, X) : X - X;
}

// tan x, or cot x (Cot) as the same quotient turned over.
template <bool Cot>
[[gnu::always_inline]] inline double TanOrCot(double X) {
    const double ax = std::fabs(X);
    if (__builtin_expect(ax < Limit, 1)) {
        if (ax < (Cot ? TinyReciprocal : Tiny))
            return Cot ? 1.0 / X : X;
        const TReduced r = Reduce(X);
        TDd s, c;
        TableSinCos(r.K, s, c);
        const TSmallAngle a = SmallAngle(r);
        // Normalized, so that the quotient's low part needs no second-order term.
        const TDd sinX = NormalizedSum(SinOfSum(s, c, a));
        const TDd cosX = NormalizedSum(SinOfSum(c, {-s.Hi, -s.Lo}, a));
        double result;
        if (RoundsSafely(Cot ? QuotientSum(cosX, sinX) : QuotientSum(sinX, cosX), TanBound, result))
            return result;
    }
    return Cot ? SlowReciprocal(TReciprocal::Cot, X) : SlowTrig(TTrigFunction::Tan, X);
}

// sin x or cos x (a quarter turn, 256 steps, further), or their reciprocals
// csc x and sec x (Reciprocal).
template <bool Reciprocal>
[[gnu::always_inline]] inline double SinOrCos(bool IsSin, double X) {
    const double ax = std::fabs(X);
    if (__builtin_expect(ax < Limit, 1)) {
        if (ax < (Reciprocal && IsSin ? TinyReciprocal : Tiny))
            return IsSin ? (Reciprocal ? 1.0 / X : X) : 1.0;
        const TReduced r = Reduce(X);
        TDd s, c;
        TableSinCos(r.K + (IsSin ? 0 : 256), s, c);
        TDd sum = SinOfSum(s, c, SmallAngle(r));
        if (Reciprocal)
            sum = ReciprocalSum(NormalizedSum(sum));
        double result;
        if (RoundsSafely(sum, Bound, result))
            return result;
    }
    if (Reciprocal)
        return SlowReciprocal(IsSin ? TReciprocal::Csc : TReciprocal::Sec, X);
    return SlowTrig(IsSin ? TTrigFunction::Sin : TTrigFunction::Cos, X);
}

} // namespace

__attribute__((target_clones("fma", "default"))) double Sin(double X) { return SinOrCos<false>(true, X); }

__attribute__((target_clones("fma", "default"))) double Cos(double X) { return SinOrCos<false>(false, X); }

__attribute__((target_clones("fma", "default"))) double Tan(double X) { return TanOrCot<false>(X); }

__attribute__((target_clones("fma", "default"))) double Sec(double X) { return SinOrCos<true>(false, X); }

__attribute__((target_clones("fma", "default"))) double Csc(double X) { return SinOrCos<true>(true, X); }

__attribute__((target_clones("fma", "default"))) double Cot(double X) { return TanOrCot<true>(X); }

// Both from one reduction: cos(a + r) = C cos r - S sin r is SinOfSum with
// the table entries exchanged, as in Tan.
__attribute__((target_clones("fma", "default"))) bool SinCosSums(double Y, TDd& SinY, TDd& CosY) {
    if (!(std::fabs(Y) < Limit))
        return false;
    const TReduced r = Reduce(Y);
    TDd s, c;
    TableSinCos(r.K, s, c);
    const TSmallAngle a = SmallAngle(r);
    SinY = SinOfSum(s, c, a);
    CosY = SinOfSum(c, {-s.Hi, -s.Lo}, a);
    return true;
}

// The same for the sum Y + YLo (|YLo| <= 2^-20, see the bound above): the
// low part joins the reduced angle, whose low part's first-order terms then
// enter the small angle's sums.
__attribute__((target_clones("fma", "default"))) bool SinCosOfSum(double Y, double YLo, TDd& SinY, TDd& CosY) {
    if (!(std::fabs(Y) < Limit) || !(std::fabs(YLo) <= 0x1p-20))
        return false;
    const TReduced r = ReduceSum(Y, YLo);
    TDd s, c;
    TableSinCos(r.K, s, c);
    const TSmallAngle a = SmallAngle<true>(r);
    SinY = SinOfSum(s, c, a);
    CosY = SinOfSum(c, {-s.Hi, -s.Lo}, a);
    return true;
}

} // namespace Rodu387
} // namespace Kelrune
