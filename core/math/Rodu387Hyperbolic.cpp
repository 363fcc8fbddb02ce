#include "kelrune/core/math/Rodu387Real.h"

#include <cmath>
#include <cstdint>

#include "kelrune/core/math/detail/ExpKernel.h"
#include "kelrune/core/math/detail/HyperbolicPieces.h"
#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/native/mathext/detail/HyperbolicBall.h"

// Below a = |x| = 4, sinh and cosh from a table of both at c = i/64,
// i = 0..256 (double-doubles to 2^-106), and the remainder R = a - c, exact
// (c is a multiple of ulp(a) and |R| <= a) with |R| <= 2^-7:
//   cosh a = cosh c + sinh c R + cosh c P + sinh c Q,
//   sinh a = sinh c + cosh c R + sinh c P + cosh c Q,
// P = cosh R - 1 and Q = sinh R - R from their series up to R^6/720 and R^7/
// 5040 (left out: R^8/8! < 2^-71.3, R^9/9! < 2^-74.5 |R|). No
// exponential, no division. U = R^2 rounded, its error (R^2 - U)/2 added
// apart (exact by an FMA), so P = U/2 + U^2 (1/24 + U/720) is rounded once,
// by its last FMA (2^-53 P; the terms after U/2 are below 2^-32.5 and their
// roundings below 2^-85), and Q's roundings stay below 4.5 2^-53 |Q|. The
// heads' product (TwoProd) and their sum are exact (Fast2Sum: cosh c >= 1 >
// sinh c |R| for cosh; for sinh, sinh c >= cosh c |R| as tanh(1/64) > 2^-7,
// or sinh c = 0). The tails below 2^-23 of the result add next to nothing
// (2^-75), the table's low parts times P included; left out: its low parts
// times Q (below 2^-76).
// - cosh: cosh a >= cosh c e^-|R| >= 0.992 cosh c. Its errors per unit of
//   cosh c: P's rounding 2^-68 and its series 2^-71.3, the last FMA adding
//   cosh c P (|lo| < 2^-14.99) 2^-68, the test's sum lo +- bound 2^-68, the
//   rest (Q below 2^-23.58, its error 2^-74.4) 2^-73: below 2^-66.3 of the
//   result; the test takes 2^-65.5 (a margin of 1.74x).
// - sinh: per unit of M = sinh c + cosh c |R| (at most 3.01 times the
//   result): sinh c P's rounding 2^-68 and series 2^-71.3, cosh c Q's
//   rounding 4.5 2^-53 2^-16.58 < 2^-67.41 (Q <= |R| R^2/6 1.0001), the two
//   last FMAs 2^-69.6 and 2^-68, the test's sum 2^-68: below 2^-65.7 M.
//   The test takes 2^-65 M for each argument (a margin of 1.62x).
// Below the series cut, sinh keeps its series below.
//
// From 4 on, sinh and cosh from e^a and e^-a: e^a the double-double of the
// exponential kernel (detail/ExpKernel.h), renormalized (exact), with a
// relative error below eps = 2^-67.32; e^-a its reciprocal q + q r, q = 1/hi
// and r = 1 - q (hi + lo) by FMAs (exact but for 2^-105), so that its
// relative error is eps too, plus 2^-102. Their sum and difference add next to
// nothing: e^a >= e^-a, so the heads' sum and its rounding error are exact
// (Fast2Sum), and adding the tails rounds by less than 2^-100 (e^a + e^-a).
// Neither does tanh's quotient: q = N.hi (1/D.hi), whose remainder N - q D
// two FMAs give to 2^-104 N, and that remainder times 1/D.hi is the low part
// (2^-100).
// - cosh = (e^a + e^-a)/2, from the kernel's pair as it comes (H + L,
//   |L| < 2^-16.99 H) so that the division waits for the head only:
//   q0 = 1/H rounded, q = q0 - q0^2 L = (1 + n)/(H + L) with |n| < 2^-33.97
//   (L^2/H^2 and three roundings of 2^-53), r = 1 - q (H + L) = -n by two
//   FMAs (the inner one is near 2^-17 and rounds by 2^-70, the outer by
//   2^-87), and 1/(H + L) = q/(1 + n) = q (1 + r + r^2 + ...), of which
//   q (1 + r + r^2) leaves out r^3 < 2^-101: its error is eps + 2^-69.9.
//   The sum rounds the tails, below 2^-16.99 of the heads, by 2^-70 twice,
//   and the test's own sum lo +- bound by 2^-70 once more: below
//   eps + 2^-67.9 < 2^-66.5 (e^a + e^-a); the test takes 2^-66 (a margin of
//   1.4x) before the exact halving.
// The errors of sinh and tanh come from the one error of e^a (or e^2a),
// carried through the exact maps E -> (E - 1/E)/2 and E -> (E - 1)/(E + 1),
// so the tests take them as they are for each argument, not at their worst
// (a fixed relative bound would send about 1 argument in 400 to ball
// arithmetic, which costs more than all the rest):
// - sinh = (e^a - e^-a)/2: an error d in e^a moves it by (1 + e^-2a) d/2,
//   below eps cosh(a) (+ 2^-100 (e^a + e^-a) from the sums), which is
//   relative to the difference: up to eps coth(a) < 32.01 eps for a >= 2^-5.
//   The test takes 2^-67 (hi(e^a) + hi(e^-a))/2 (a margin of 1.23x).
// - tanh = (e^2a - 1)/(e^2a + 1), one exponential: e^2a - 1 and e^2a + 1 are
//   sums as above (e^2a >= 1), and an error d in E = e^2a moves the quotient
//   by 2d/(E + 1)^2 <= eps 2E/(E + 1)^2 = eps (1 - tanh^2)/2 absolute, at
//   most eps/2; the sums and the quotient add 2^-99. The test takes it for
//   each argument from q, the quotient's head: 1 - tanh^2 < 1 - q^2 + 2^-50
//   (q = N.hi/D.hi rounded twice, within 2^-51 of tanh), and 1 - q^2 is
//   rounded by 2^-53 of itself, so
//   2^-68 (1 - q^2) + 2^-98 covers eps/2 (1 - tanh^2) + 2^-99 (a margin of
//   1.24x): near 1 (a = 3, 1 - tanh^2 = 0.01) it is a hundredth of the
//   fixed bound, and the ball arithmetic that much rarer.
// Below a = 2^-5 the cancellation costs too much, and the odd
// series x + x w serves, w = (sinh x - x)/x or (tanh x - x)/x, from the series
// in u = x^2 up to the u^6 term (tanh) or the u^5 term (sinh): the left-out
// terms are below 2^-75 relative. x^2, the Horner steps (only the rounding of
// the leading coefficient and of the last addition count, the others are
// scaled by u < 2^-10) and the product u S(u) are rounded four times, so
// |w~ - w| < 4.02u |w| < 2^-50.99 |w|; hi = x + x w~ rounded by an FMA,
// x - hi is exact, and a second FMA gives the rounding error of hi to
// 2^-106. The test takes |hi| (2^-50 |w~| + 2^-100).
// Below |x| = 2^-27, x is the correctly rounded sinh and tanh: x^3/3 is below
// half the spacing of the doubles next to x, even below a power of two.
// e^a must stay normal: a <= 708. Beyond, to overflow, ball arithmetic; the
// results that fail the test go there too (about 1 in 1000 near the cut,
// far fewer elsewhere).
//
// Built for processors with and without FMA, as the exponentials are.
namespace Kelrune {
inline namespace Rodu387 {
namespace {

using namespace ExpKernel;
using Native::Detail::FastTwoSum;
using Native::Detail::HyperbolicBall;
using Native::Detail::TDd;
using Native::Detail::THyperbolic;
using Native::Detail::TwoProd;

constexpr double SeriesCut = 0x1p-5;
constexpr double TinyCut = 0x1p-27;
constexpr double KernelRange = 708.0;
// tanh rounds to 1 from here on: 1 - tanh(a) < 2 e^-2a < 2^-54.
constexpr double TanhSaturation = 19.1;
// sinh and cosh overflow from here on (ln(2^1025) = 710.5).
constexpr double Overflow = 711.0;
constexpr double CoshBound = 0x1p-66;
// Absolute bounds: per unit of e^a + e^-a (sinh) and of 1 - tanh^2 (tanh,
// above a floor).
constexpr double SinhBound = 0x1p-68;
constexpr double TanhBound = 0x1p-68;
constexpr double TanhFloor = 0x1p-98;
// Sech inline up to here, and the constants of its rounding test (those of
// Rodu387Reciprocal.cpp).
constexpr double SechInlineRange = 256.0;
constexpr double SechCoshBound = 0x1.ap-67;
constexpr double SechScale = 1.0 + 0x1p-40;
constexpr double SechSumBound = 0x1p-67;
// Below TableCut, sinh and cosh from the table at c = i/64.
constexpr double TableCut = 4.0;
constexpr double TableStep = 1.0 / 64;
constexpr double CoshTableBound = 0x1.6ap-66;
constexpr double SinhTableBound = 0x1p-65;

struct THyperbolicPoint {
    double CoshHi, CoshLo, SinhHi, SinhLo;
};

// cosh(i/64) and sinh(i/64) as double-doubles, i = 0..256 (mpmath at 300 bits).
inline constexpr THyperbolicPoint HyperbolicPoints[257] = {
    {0x1.0000000000000p+0, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0},
    {0x1.0008000aaab06p+0, -0x1.3e2be2abad90dp-54, 0x1.0002aaaccccdap-6, -0x1.930213ac1711cp-61},
    {0x1.002000aaac16cp+0, 0x1.8618f578ddd8dp-55, 0x1.000aaacccd00dp-5, 0x1.d9e591eff67c8p-64},
    {0x1.0048036010336p+0, -0x1.9227d10beb244p-55, 0x1.8024010336abfp-5, -0x1.941afc229b627p-59},
    {0x1.00800aab05b20p+0, -0x1.36eb99febdb21p-54, 0x1.002aacccd9cddp-4, -0x1.3a7fdfac9c47cp-58},
    {0x1.00c81a0c05ed4p+0, -0x1.736a77a57ac2ep-56, 0x1.40535bd83e026p-4, -0x1.b9b735f0b8ac5p-59},
    {0x1.012036040cf67p+0, 0x1.847c0422fb0bcp-54, 0x1.8090103411660p-4, 0x1.dd34210739476p-58},
    {0x1.01886414e1a5cp+0, 0x1.976c5e0b191dap-59, 0x1.c0e4cdb0f41d4p-4, -0x1.86525c9bfc58bp-58},
    {0x1.0200aac16db6fp+0, -0x1.09b4f99576fc1p-55, 0x1.00aaccd00d2f1p-3, -0x1.3ea29146349dep-58},
    {0x1.0289118e25f8bp+0, -0x1.a7da4524aba66p-54, 0x1.20f33d89d0ecdp-3, -0x1.557f755a9198dp-57},
    {0x1.0321a10182946p+0, 0x1.8fa5cfe5f3ff1p-55, 0x1.414dbd8f81999p-3, -0x1.e14380b2260acp-60},
    {0x1.03ca62a487769p+0, -0x1.585fdb95a2e63p-54, 0x1.61bc528bd1c73p-3, -0x1.255592267ecebp-57},
    {0x1.048361035cdfap+0, -0x1.e50aabbc5ec1cp-54, 0x1.8241036ac51ddp-3, 0x1.a42dcdf8cb355p-58},
    {0x1.054ca7adf8277p+0, 0x1.9c0c1377a9f8cp-55, 0x1.a2ddd87a1f479p-3, 0x1.7e5cef07409b2p-57},
    {0x1.06264338d4bdcp+0, -0x1.0000ff34422a4p-54, 0x1.c394db89e8f7fp-3, 0x1.46f7752292d2dp-57},
    {0x1.0710413dbd729p+0, 0x1.66560ca5328edp-56, 0x1.e468180d0d17fp-3, -0x1.05627658d0660p-57},
    {0x1.080ab05ca6146p+0, -0x1.23216fc66378fp-56, 0x1.02accd9d08102p-2, -0x1.998b320c03715p-58},
    {0x1.0915a03c95705p+0, 0x1.8a8a60bd1cd00p-56, 0x1.1335ba15f1d6cp-2, -0x1.3ce0f341ed7b6p-58},
    {0x1.0a31218c9fc41p+0, 0x1.8525909e044c2p-55, 0x1.23cfda016c2d9p-2, -0x1.00762449d986bp-58},
    {0x1.0b5d4604f1b07p+0, 0x1.32c1407eecfa5p-56, 0x1.347c3702d7fa4p-2, 0x1.435be701422c8p-56},
    {0x1.0c9a2067ebbdap+0, 0x1.13cd8803d61f3p-55, 0x1.453bdbe16906cp-2, 0x1.8d78145d8536ep-56},
    {0x1.0de7c4834e82ep+0, -0x1.77bec5f430e44p-55, 0x1.560fd498d28aap-2, -0x1.f07b3ccea8a26p-59},
    {0x1.0f46473177841p+0, -0x1.7df6029551c51p-54, 0x1.66f92e6a06fc9p-2, -0x1.0a785d9a66b42p-56},
    {0x1.10b5be5aaed95p+0, 0x1.ce3480f5d84c3p-54, 0x1.77f8f7ec0c381p-2, 0x1.10449067b8e6fp-60},
    {0x1.123640f685b59p+0, -0x1.2237e64686352p-55, 0x1.8910411ce5046p-2, 0x1.9edd5fca9dcdcp-58},
    {0x1.13c7e70d45e11p+0, -0x1.4369a3d4db707p-56, 0x1.9a401b72910b4p-2, -0x1.1135fce886c06p-57},
    {0x1.156ac9b972407p+0, 0x1.6662fc670ecb3p-57, 0x1.ab8999ec244fbp-2, 0x1.e68760e448ec7p-62},
    {0x1.171f0329587ecp+0, 0x1.4dcd4e2c54812p-54, 0x1.bcedd122f7364p-2, -0x1.215916f73d5f3p-56},
    {0x1.18e4aea0b3f4ap+0, 0x1.1cdc0a5efb3ebp-55, 0x1.ce6dd75bf0317p-2, -0x1.dda982bc78a96p-58},
    {0x1.1abbe87a61e62p+0, -0x1.65b293413d5bbp-55, 0x1.e00ac498e8278p-2, -0x1.c162dc83b154dp-56},
    {0x1.1ca4ce2a27330p+0, -0x1.d58bc5a28f1d8p-55, 0x1.f1c5b2aa2aa71p-2, 0x1.c4610494a6475p-57},
    {0x1.1e9f7e3e87958p+0, -0x1.cdc407c28a2e9p-54, 0x1.01cfdea00981ep-1, -0x1.e1b7311c32961p-55},
    {0x1.20ac1862ae8d0p+0, 0x1.91608e93c1820p-54, 0x1.0acd00fe63b97p-1, -0x1.ae543b544f28dp-56},
    {0x1.22cabd606a13bp+0, -0x1.687458c71e2f4p-56, 0x1.13dad04309a33p-1, -0x1.65d3cdfacd88ep-56},
    {0x1.24fb8f22373dbp+0, -0x1.9f02f9ae7ed0ap-55, 0x1.1cf9dd4bb0b08p-1, -0x1.49969565fe1a2p-55},
    {0x1.273eb0b560e41p+0, 0x1.cd5b7af3eedefp-56, 0x1.262aba09ec02ap-1, -0x1.9b35b3aadb549p-55},
    {0x1.2994464c307c6p+0, -0x1.df45b71820efcp-56, 0x1.2f6df98c4b901p-1, -0x1.dd8fa3d424ce2p-56},
    {0x1.2bfc754031402p+0, -0x1.79fb6d6ffc4d5p-55, 0x1.38c430078d19dp-1, 0x1.570fce732c8d5p-55},
    {0x1.2e77641485c8bp+0, 0x1.4b86caf5d0a0cp-54, 0x1.422df2dfdf83bp-1, -0x1.af4d9d42f4a96p-56},
    {0x1.31053a785044cp+0, 0x1.e93eddb55beaep-54, 0x1.4babd8b239236p-1, 0x1.f49c46693b351p-59},
    {0x1.33a621492d6dap+0, 0x1.91f1106c54651p-56, 0x1.553e795dc19cdp-1, -0x1.e3b3cab2927bbp-55},
    {0x1.365a4295c2647p+0, -0x1.059d212960b06p-57, 0x1.5ee66e0d4fe0ep-1, 0x1.d28c8b44e1096p-55},
    {0x1.3921c9a05da01p+0, 0x1.45e9dbbd9ee98p-57, 0x1.68a45140fce82p-1, -0x1.1b9d3c19ef772p-56},
    {0x1.3bfce2e1ab15ap+0, -0x1.b0328126344abp-54, 0x1.7278bed7cbc0ap-1, -0x1.73e46f39402f1p-55},
    {0x1.3eebbc0b7bc6cp+0, 0x1.a67b7c2e422f8p-54, 0x1.7c645419678b8p-1, 0x1.9c6ae30bc1d3cp-55},
    {0x1.41ee840ba0e2ep+0, -0x1.04d1dca565d10p-55, 0x1.8667afbff804dp-1, 0x1.6475eb0b7cf02p-55},
    {0x1.45056b0edaa7bp+0, -0x1.d3f2d4830da88p-54, 0x1.908372020d330p-1, -0x1.9827d55fd3255p-55},
    {0x1.4830a283db318p+0, -0x1.0abdd153f8d68p-54, 0x1.9ab83c9ca2dd4p-1, -0x1.fea20cd8920e7p-57},
    {0x1.4b705d1e5d6a8p+0, -0x1.e157485ad04d7p-54, 0x1.a506b2dd3c690p-1, -0x1.a238617081f6ap-57},
    {0x1.4ec4ceda504a7p+0, 0x1.02105fa6af9b1p-54, 0x1.af6f79ac19bf8p-1, -0x1.cfa682822b207p-55},
    {0x1.522e2cff169a4p+0, -0x1.a5973d49b6342p-55, 0x1.b9f3379685df9p-1, -0x1.6fe981c0c3d58p-55},
    {0x1.55acae22db6e3p+0, 0x1.acf03028ac41ap-54, 0x1.c49294d93fc04p-1, 0x1.bab721d077f06p-63},
    {0x1.59408a2dfb8dap+0, -0x1.7faeb316563cbp-54, 0x1.cf4e3b6afe2adp-1, -0x1.0790c61045da7p-55},
    {0x1.5ce9fa5e83fcep+0, 0x1.e2afb97fc9631p-54, 0x1.da26d7070f342p-1, -0x1.50bccb08917cdp-55},
    {0x1.60a9394bc5e38p+0, -0x1.5aed9b58f2721p-56, 0x1.e51d153814000p-1, 0x1.65bde4a77ab1fp-55},
    {0x1.647e82ea00059p+0, 0x1.76a6a6966f584p-56, 0x1.f031a562d979ep-1, -0x1.80c9bdd7116acp-55},
    {0x1.686a148e1e0d1p+0, 0x1.09b2743c11ce8p-58, 0x1.fb6538d14eafcp-1, 0x1.a0ebb0d03156dp-55},
    {0x1.6c6c2cf18ddd8p+0, 0x1.ca582437fb6dap-58, 0x1.035c415eccc05p+0, -0x1.c47b8bfa96764p-54},
    {0x1.70850c362b301p+0, 0x1.3c8cda6107955p-54, 0x1.09161c2ea5267p+0, 0x1.09433ea71a61fp-54},
    {0x1.74b4f3ea41b6cp+0, 0x1.eae1202aa29c3p-56, 0x1.0ee0887657afcp+0, -0x1.1f1e97ab80b4ap-55},
    {0x1.78fc270ca6067p+0, -0x1.92bd3e4d942bep-56, 0x1.14bbe2dd24609p+0, 0x1.8d464ef8b2103p-54},
    {0x1.7d5aea10e589dp+0, 0x1.7f68108cb02cep-55, 0x1.1aa889192e984p+0, -0x1.944d969602537p-56},
    {0x1.81d182e38dc00p+0, 0x1.250c57f46ee20p-54, 0x1.20a6d9f5587adp+0, -0x1.861e757ae813ep-55},
    {0x1.866038ee8b0b2p+0, 0x1.e0f87b4a7e145p-59, 0x1.26b735572fa73p+0, 0x1.a00d3db40a81fp-54},
    {0x1.8b07551d9f550p+0, 0x1.30af4a040065bp-54, 0x1.2cd9fc44eb982p+0, 0x1.6a0092521fc19p-54},
    {0x1.8fc721e2f0d18p+0, 0x1.3e10e850d383ap-54, 0x1.330f90eb7e0f9p+0, -0x1.e436fd97c0989p-54},
    {0x1.949feb3bb1270p+0, -0x1.c157b6ed10581p-57, 0x1.395856a4b5edep+0, -0x1.4b2d7ba917588p-54},
    {0x1.9991feb4dd47dp+0, -0x1.c82454c1e866dp-55, 0x1.3fb4b1fd74d76p+0, -0x1.d6094f721ae18p-55},
    {0x1.9e9dab7016488p+0, 0x1.aa730da84e5d5p-54, 0x1.462508bbf80a9p+0, -0x1.2c9c8b2194146p-54},
    {0x1.a3c342289380bp+0, 0x1.866a34a410970p-56, 0x1.4ca9c1e634cc7p+0, 0x1.0578c4b55b0cbp-54},
    {0x1.a90315382e44fp+0, -0x1.622c0577c595dp-54, 0x1.534345c848d0ap+0, -0x1.36965c493a466p-54},
    {0x1.ae5d789c878b6p+0, -0x1.4e501b568ad2dp-54, 0x1.59f1fdfaff039p+0, -0x1.aa022a8dcd463p-54},
    {0x1.b3d2c1fc47cccp+0, 0x1.b2ce4a9baadffp-54, 0x1.60b6556a69204p+0, 0x1.dccb3cb92a17ap-54},
    {0x1.b96348ac79764p+0, -0x1.d3ef3a3637890p-54, 0x1.6790b85c8e7a6p+0, 0x1.6fcf4faf4a59bp-55},
    {0x1.bf0f65b5fe40fp+0, -0x1.9eddb8491407fp-56, 0x1.6e81947830677p+0, -0x1.d1312b0b10756p-54},
    {0x1.c4d773db1fc7ep+0, 0x1.11a56665da111p-57, 0x1.758958cba4b42p+0, -0x1.8dfd9f74f7b2ep-56},
    {0x1.cabbcf9d3bb3fp+0, -0x1.c4cc34cf50f39p-55, 0x1.7ca875d3c6932p+0, -0x1.f72975812e700p-59},
    {0x1.d0bcd7428bd96p+0, 0x1.085d6921ed046p-54, 0x1.83df5d82fe73fp+0, 0x1.a27dffdb6eb6ap-56},
    {0x1.d6daeadc0aa38p+0, 0x1.a8b7dffb8be6ep-54, 0x1.8b2e834861331p+0, -0x1.f5e7c268bd2adp-54},
    {0x1.dd166c4b742c3p+0, -0x1.ea3005ad5c0f9p-54, 0x1.92965c16e714bp+0, 0x1.7054aa73670d9p-55},
    {0x1.e36fbf49645fap+0, -0x1.ad3a507bbf15fp-55, 0x1.9a175e6cbafe6p+0, 0x1.23d03034f913ep-61},
    {0x1.e9e7496b928ecp+0, 0x1.0ac23692bafddp-54, 0x1.a1b2025aa2633p+0, -0x1.4ee175a56b616p-54},
    {0x1.f07d722b2ad30p+0, -0x1.c3611e5814ccap-54, 0x1.a966c18b7e5a3p+0, 0x1.db9d0cf8f7483p-55},
    {0x1.f732a2eb45a97p+0, -0x1.0697a4cebaa0bp-57, 0x1.b136174be656dp+0, 0x1.84753163ac7f6p-54},
    {0x1.fe0746ff7e2d8p+0, 0x1.b6a4b19852d07p-54, 0x1.b9208091dcfc6p+0, 0x1.4b76dcd57bf5dp-54},
    {0x1.027de5d953adbp+1, 0x1.813fde0bb76b8p-53, 0x1.c1267c049f88cp+0, 0x1.3c967a515e42cp-57},
    {0x1.06085026d0633p+1, 0x1.53ca15e7ed0e9p-54, 0x1.c9488a049052bp+0, 0x1.80bb1c6044ce1p-54},
    {0x1.09a31b0f25981p+1, -0x1.cff027ee52411p-53, 0x1.d1872cb33cdaep+0, -0x1.b4908e66fb3dbp-54},
    {0x1.0d4e803f4eb7fp+1, 0x1.536e2e53c495dp-54, 0x1.d9e2e7fb7fef3p+0, 0x1.14c6885e26b49p-54},
    {0x1.110aba6ded0e2p+1, -0x1.4de5e071d0406p-53, 0x1.e25c4199c063fp+0, 0x1.968fa6c215affp-55},
    {0x1.14d8055ef3341p+1, 0x1.3a6dbf99aeed3p-53, 0x1.eaf3c1244ce4fp+0, 0x1.533b3a9d5634cp-54},
    {0x1.18b69de761560p+1, 0x1.611bb0e37e876p-54, 0x1.f3a9f013d5660p+0, 0x1.594ca07870371p-54},
    {0x1.1ca6c1f11287bp+1, -0x1.dfcdd022f3998p-53, 0x1.fc7f59cc02b95p+0, -0x1.5cda6e656fe69p-55},
    {0x1.20a8b07e9b674p+1, 0x1.b73fb166a12f0p-53, 0x1.02ba45d2166acp+1, 0x1.54e6697052ab6p-57},
    {0x1.24bca9af3a4c2p+1, 0x1.4d41d36df372bp-53, 0x1.07450a78182b9p+1, 0x1.f7506713c44e1p-55},
    {0x1.28e2eec2d93fdp+1, -0x1.0b2993705b88fp-55, 0x1.0be04384b1e52p+1, 0x1.e237ffdcca740p-54},
    {0x1.2d1bc21e22022p+1, 0x1.0bfbc37d9320bp-53, 0x1.108c3aabd6a60p+1, 0x1.b2e0c934155c9p-53},
    {0x1.3167674ea4598p+1, -0x1.fa2dc1e5ad46ep-55, 0x1.15493aad5c8abp+1, -0x1.74037db9de243p-53},
    {0x1.35c6230f0ef15p+1, -0x1.ea0eddea5b359p-54, 0x1.1a178f59a8c0fp+1, 0x1.e6c503652d506p-53},
    {0x1.3a383b4b7b0acp+1, -0x1.87d6c5917a9ffp-53, 0x1.1ef785966c94fp+1, 0x1.defb30f5cbd0bp-53},
    {0x1.3ebdf725cb441p+1, 0x1.6b961865910cbp-53, 0x1.23e96b6373d25p+1, -0x1.bb7134a77dfebp-55},
    {0x1.43579efa1dbcfp+1, -0x1.cbdb638a9423fp-53, 0x1.28ed8fdf84c78p+1, -0x1.b71fd261d5f67p-53},
    {0x1.48057c6351ddep+1, 0x1.ba7189ae2bc6cp-56, 0x1.2e04434d5238dp+1, -0x1.4ac3fd7fe62e6p-53},
    {0x1.4cc7da3fa20cfp+1, -0x1.dc05e2135f96dp-53, 0x1.332dd7187f925p+1, -0x1.f6c05cc0aaee1p-53},
    {0x1.519f04b551971p+1, -0x1.292075ec67b9dp-53, 0x1.386a9ddab7a8ap+1, 0x1.eafd9ba5970ccp-53},
    {0x1.568b49376f1b0p+1, 0x1.61e5a73ca8841p-54, 0x1.3dbaeb60d65aep+1, 0x1.40f1545160155p-55},
    {0x1.5b8cf68aabc09p+1, 0x1.2375e4a879a63p-53, 0x1.431f14b02566ep+1, 0x1.ea83207b12cd8p-53},
    {0x1.60a45cca478a3p+1, 0x1.68f57ea10ae10p-53, 0x1.4897700bacc56p+1, -0x1.6e9f90635c60fp-53},
    {0x1.65d1cd6d130fbp+1, 0x1.cc00cc2d91d55p-53, 0x1.4e2454f996e13p+1, 0x1.36072f8300057p-53},
    {0x1.6b159b4a86f22p+1, -0x1.7efc68e8bfa03p-53, 0x1.53c61c48a901cp+1, 0x1.6f0ed92f7bdf6p-55},
    {0x1.70701a9ff15a0p+1, -0x1.23b9466aac4bep-60, 0x1.597d2015d03e5p+1, 0x1.b47975c29a0f0p-54},
    {0x1.75e1a115b9d39p+1, 0x1.c72cd1d70d5b9p-54, 0x1.5f49bbd1c354ap+1, -0x1.29f90c4da6d92p-53},
    {0x1.7b6a85c4bbdc2p+1, 0x1.08eb42c9dc0dbp-53, 0x1.652c4c46b9bbbp+1, 0x1.9b930854411d8p-55},
    {0x1.810b213bb8772p+1, -0x1.8b758c5679e66p-58, 0x1.6b252f9e384f5p+1, -0x1.a9a8913955debp-53},
    {0x1.86c3cd84df218p+1, 0x1.36b24a5479da2p-53, 0x1.7134c566f3efdp+1, 0x1.c23c2cd74ec34p-53},
    {0x1.8c94e62b6e7c6p+1, -0x1.62aaccd3ebfa5p-53, 0x1.775b6e9aca75dp+1, 0x1.437273b20e1ebp-53},
    {0x1.927ec8416d084p+1, -0x1.13c9bf9f5d2d1p-53, 0x1.7d998da4d257bp+1, 0x1.85789266eb0edp-53},
    {0x1.9881d2657a4d8p+1, 0x1.13fdfb05086a8p-55, 0x1.83ef866781638p+1, 0x1.c6df129a62b3bp-59},
    {0x1.9e9e64c8b8ce2p+1, -0x1.13e2144d48d0ap-53, 0x1.8a5dbe42eaee8p+1, -0x1.e917181295302p-54},
    {0x1.a4d4e134d11fcp+1, 0x1.5e92e34704d53p-55, 0x1.90e49c1b15deep+1, -0x1.930282d8d69d8p-55},
    {0x1.ab25ab120e8eap+1, -0x1.dfd96fcd4bd36p-54, 0x1.9784885e6af4cp+1, 0x1.def4c9f67536fp-53},
    {0x1.b191276d95aa5p+1, -0x1.f1ab48b365f22p-53, 0x1.9e3ded0c3bb98p+1, 0x1.17f97a9aa3566p-53},
    {0x1.b817bcffb5208p+1, 0x1.ec11dc3bb5232p-53, 0x1.a51135bb627d8p+1, -0x1.ce9a32e15d6dap-54},
    {0x1.beb9d432514acp+1, -0x1.1a4ffbd774e1dp-54, 0x1.abfecfa0fbcedp+1, -0x1.52e53a48f665fp-54},
    {0x1.c577d7276ad4ep+1, 0x1.e23b09a254603p-53, 0x1.b307299739d43p+1, -0x1.aef65bc1f6816p-55},
    {0x1.cc5231bfc0e68p+1, -0x1.5169e66cfe6a5p-55, 0x1.ba2ab42451f95p+1, -0x1.2ebc786bf2960p-55},
    {0x1.d34951a18f377p+1, -0x1.953c7d9b2d1b7p-53, 0x1.c169e181855b9p+1, -0x1.d79edf40f100ep-55},
    {0x1.da5da63f687cep+1, -0x1.6dc2b8559e506p-53, 0x1.c8c525a244679p+1, 0x1.03ec1b467d482p-54},
    {0x1.e18fa0df2d9bcp+1, 0x1.4993fb8bbba68p-54, 0x1.d03cf63b6e19fp+1, 0x1.bcd3200b25880p-53},
    {0x1.e8dfb4a122105p+1, 0x1.d32845b39bbfcp-54, 0x1.d7d1cacaab571p+1, -0x1.bbafa9e2484dfp-56},
    {0x1.f04e56871dfbdp+1, -0x1.40a53aef7496fp-54, 0x1.df841c9de6cf6p+1, 0x1.7b5dce65d56aep-53},
    {0x1.f7dbfd7bde4bcp+1, 0x1.38c5808c38ea1p-55, 0x1.e75466dae1e88p+1, 0x1.ac63fe0f99a38p-53},
    {0x1.ff89225a736fdp+1, -0x1.cadea38645474p-53, 0x1.ef432686e7235p+1, 0x1.946d42a0bd8fep-53},
    {0x1.03ab1ffae78a5p+2, 0x1.d7ba34d9d52d6p-57, 0x1.f750da8e9a7b2p+1, 0x1.99df34dfdea4bp-53},
    {0x1.07a1e99038aecp+2, -0x1.4585dadf9993dp-54, 0x1.ff7e03cde83a9p+1, -0x1.d286f7e426478p-53},
    {0x1.0ba92d5a1b0b4p+2, -0x1.1132de6a97c18p-52, 0x1.03e5928c09627p+2, -0x1.e52fff0f3432bp-52},
    {0x1.0fc12bcd212e7p+2, -0x1.14a7bdb38e70fp-52, 0x1.081c619fefea9p+2, 0x1.64baf4a82e473p-55},
    {0x1.13ea2669899e1p+2, 0x1.cc3353ec1b2e8p-53, 0x1.0c63b28ff2dafp+2, -0x1.ae6807d85cab1p-53},
    {0x1.18245fbf56e07p+2, 0x1.b527657e52de8p-52, 0x1.10bbc9d17c7aap+2, -0x1.58d3ae48b0cc4p-52},
    {0x1.1c701b7278821p+2, -0x1.2354021b7cfa1p-52, 0x1.1524ece65d8f0p+2, 0x1.a4cd13c1794eap-55},
    {0x1.20cd9e3f055a1p+2, 0x1.812763c7dc87dp-52, 0x1.199f6261257eap+2, 0x1.1dcff1f07c5ccp-52},
    {0x1.253d2dfd8751dp+2, 0x1.6c4f85eac5b1ep-54, 0x1.1e2b71e98b800p+2, 0x1.b5016c6781b10p-54},
    {0x1.29bf11a758f2ep+2, -0x1.044152eef0abfp-55, 0x1.22c96440e91afp+2, 0x1.eef4013336951p-52},
    {0x1.2e53915b1502ep+2, -0x1.1190e713a24dbp-52, 0x1.27798346c6447p+2, 0x1.602a5fe7f52dfp-54},
    {0x1.32faf66118731p+2, -0x1.726068df7d5d8p-52, 0x1.2c3c19fd775d1p+2, -0x1.ce90c8da93dadp-53},
    {0x1.37b58b3016ec4p+2, 0x1.0abe4691b6b06p-53, 0x1.3111748ecd5cap+2, -0x1.404a218ac16fcp-56},
    {0x1.3c839b71c2406p+2, -0x1.aebc09831fbe0p-53, 0x1.35f9e050d875ap+2, 0x1.d863b50765216p-53},
    {0x1.41657407850bap+2, 0x1.32071db3c89a5p-55, 0x1.3af5abcabd7cap+2, 0x1.d37c0ee9683e8p-52},
    {0x1.465b630f50d1dp+2, 0x1.027cb0e3236b5p-52, 0x1.400526b99e613p+2, -0x1.e060973517802p-52},
    {0x1.4b65b7e87fe3dp+2, 0x1.c6a77c9555c7ap-52, 0x1.4528a21596066p+2, -0x1.e9153ab781005p-52},
    {0x1.5084c338cb5bep+2, 0x1.9768b03a15417p-52, 0x1.4a607016c7cb9p+2, -0x1.d43a1e3e14f8cp-52},
    {0x1.55b8d6f1557fep+2, 0x1.3d1a96727162fp-52, 0x1.4face43a83154p+2, -0x1.0460f81ef4d31p-52},
    {0x1.5b024653c8da5p+2, 0x1.424c14ab89498p-52, 0x1.550e53487b291p+2, 0x1.46f9155ca1408p-55},
    {0x1.606165f78c5bfp+2, 0x1.3cc84486a9786p-55, 0x1.5a85135813b00p+2, 0x1.9b667f9c6e051p-52},
    {0x1.65d68bcf0cd92p+2, 0x1.4efd48dab8ca5p-52, 0x1.60117bd5c233ep+2, 0x1.4ce90968b0f6cp-52},
    {0x1.6b620f2d1c381p+2, -0x1.4f3c550e5be42p-52, 0x1.65b3e58884edep+2, -0x1.321a46b351718p-54},
    {0x1.710448ca66a4dp+2, -0x1.d16d49e881022p-52, 0x1.6b6caa976f3dep+2, -0x1.de11c7ab6e316p-52},
    {0x1.76bd92cafe23cp+2, -0x1.196ff2f5c6225p-53, 0x1.713c268f4c232p+2, 0x1.18debeba528e9p-52},
    {0x1.7c8e48c3fcda2p+2, 0x1.8ba6f2ea4b724p-53, 0x1.7722b6685710dp+2, 0x1.12547f31f8260p-53},
    {0x1.8276c7c13e675p+2, 0x1.f571bce92e793p-57, 0x1.7d20b88c0b792p+2, 0x1.77d1c625498c2p-52},
    {0x1.88776e4b30aa3p+2, 0x1.9a72a3151f713p-52, 0x1.83368cdb0b6d3p+2, -0x1.600682dc56987p-53},
    {0x1.8e909c6cbc502p+2, -0x1.190b8d38c4b21p-54, 0x1.896494b31daeep+2, -0x1.fc27bc2bbe7fcp-54},
    {0x1.94c2b3b9458b3p+2, 0x1.bb761373523bcp-52, 0x1.8fab32f54395ap+2, -0x1.7b74af9aba5e5p-55},
    {0x1.9b0e1752c550fp+2, 0x1.191576d784bc1p-52, 0x1.960acc0be726ap+2, -0x1.d6daa74337e01p-53},
    {0x1.a1732beffb81fp+2, -0x1.fc3e99069883ep-52, 0x1.9c83c5f121c3cp+2, 0x1.aab211a27b118p-53},
    {0x1.a7f257e2ba5e2p+2, 0x1.75e326f563177p-57, 0x1.a31688351bd5ep+2, -0x1.48bf0a12b58a4p-52},
    {0x1.ae8c031e4baadp+2, 0x1.abc078b63642cp-53, 0x1.a9c37c0485d7bp+2, -0x1.8aee1c3425db0p-52},
    {0x1.b540973defefap+2, 0x1.9903bdd31e944p-52, 0x1.b08b0c2f2b29cp+2, 0x1.7539eda2a1901p-53},
    {0x1.bc107f8b78338p+2, 0x1.e4e1b2bd86f4ap-54, 0x1.b76da52e9f182p+2, 0x1.472668301a481p-54},
    {0x1.c2fc2905faa29p+2, 0x1.b27670c86d6e2p-53, 0x1.be6bb52d047c6p+2, 0x1.dc1d9597a48d4p-52},
    {0x1.ca040268a288cp+2, 0x1.5cc9a6aca0bb6p-52, 0x1.c585ac0bf0694p+2, -0x1.3a1af48bdfd6dp-52},
    {0x1.d1287c319c0dbp+2, -0x1.564838618e4acp-54, 0x1.ccbbfb6b684cfp+2, -0x1.badd77db18cd6p-52},
    {0x1.d86a08a91c20bp+2, 0x1.015a4007a5ac4p-52, 0x1.d40f16b0fbfb3p+2, 0x1.14228d67d09afp-52},
    {0x1.dfc91be88505ep+2, -0x1.0d480c5797ed0p-53, 0x1.db7f730efc0ffp+2, 0x1.a67445faf53acp-55},
    {0x1.e7462be1a7f5bp+2, -0x1.b9ac658c23b57p-52, 0x1.e30d878bcd1ddp+2, 0x1.b68b8afa8d177p-54},
    {0x1.eee1b0662443fp+2, -0x1.6b5da1143483bp-54, 0x1.eab9cd09581eap+2, -0x1.3addf6254a45cp-53},
    {0x1.f69c232ee483dp+2, 0x1.352916f389fcap-52, 0x1.f284be4c989bdp+2, 0x1.925fd528ddaeap-55},
    {0x1.fe75ffe3ba20ap+2, -0x1.14e84dcd2362fp-53, 0x1.fa6ed80549089p+2, 0x1.8b546a46e9a7cp-54},
    {0x1.0337e2118bf28p+3, 0x1.796fbda0f08c7p-51, 0x1.013c4c6ad6e3ep+3, -0x1.51fbde23f5a67p-52},
    {0x1.0744f7c4f5f68p+3, 0x1.6b321f8d61456p-52, 0x1.055140ad3fad5p+3, 0x1.f7e3dff39282bp-51},
    {0x1.0b6281ddccbf9p+3, -0x1.269c751f0cb04p-52, 0x1.09768a197a1bdp+3, -0x1.c8b8477f9ab25p-53},
    {0x1.0f90c23509a6cp+3, 0x1.f83c60a453ddcp-52, 0x1.0dac6b047563ep+3, -0x1.0acf64a42899cp-54},
    {0x1.13cffbaf0b503p+3, -0x1.49bb45781125bp-51, 0x1.11f326cc9a083p+3, -0x1.ade496288a8a1p-53},
    {0x1.1820723fc3f63p+3, -0x1.954bdabe23547p-52, 0x1.164b01ddffc58p+3, 0x1.9609d1a87e357p-51},
    {0x1.1c826aeef8ae6p+3, 0x1.b02d507bb629bp-51, 0x1.1ab441b6b45a1p+3, -0x1.1ab2276e70091p-51},
    {0x1.20f62bdc91ebcp+3, -0x1.852fcfed7fa6cp-51, 0x1.1f2f2ceb136bep+3, 0x1.ccd1c23a35892p-54},
    {0x1.257bfc44fd82bp+3, -0x1.2d99d149e9957p-51, 0x1.23bc0b2a2fd4cp+3, 0x1.05465095d2fe2p-51},
    {0x1.2a142485a2763p+3, 0x1.cf76b71aaa9e2p-55, 0x1.285b25424e993p+3, 0x1.2de12d952cefdp-51},
    {0x1.2ebeee2166d42p+3, 0x1.e83a435fc68a7p-51, 0x1.2d0cc52573d2dp+3, 0x1.6b19bb0334a1ap-51},
    {0x1.337ca3c547e9ep+3, -0x1.cead1a1889f06p-51, 0x1.31d135ee01d6ep+3, -0x1.f1cd8d212bef3p-51},
    {0x1.384d914d051a0p+3, 0x1.c01d03e531b05p-52, 0x1.36a8c3e36ae26p+3, 0x1.c8a65bbf81d41p-52},
    {0x1.3d3203c7dd9f2p+3, 0x1.e6b642b66f61ep-51, 0x1.3b93bc7ef5981p+3, 0x1.fcc06a29bb4dcp-52},
    {0x1.422a497d6185ep+3, 0x1.28e5883d54185p-51, 0x1.40926e70949aep+3, -0x1.923f985ab875fp-51},
    {0x1.4736b1f2562c8p+3, 0x1.648dc631b8b0cp-54, 0x1.45a529a3d193bp+3, 0x1.ed86235b506e8p-53},
    {0x1.4c578dedae95ep+3, -0x1.4a24e493d349ep-53, 0x1.4acc3f44cbf0fp+3, -0x1.75e70234a4fe1p-51},
    {0x1.518d2f7d97df7p+3, -0x1.86bc947f74834p-51, 0x1.500801c54baeep+3, -0x1.43ecd4b723429p-51},
    {0x1.56d7e9fc9a2acp+3, -0x1.e37feb3944f2ep-53, 0x1.5558c4e1e87b4p+3, 0x1.994ab2292c93dp-51},
    {0x1.5c381216ce4d2p+3, -0x1.e6e853a597ba2p-52, 0x1.5abedda74585dp+3, -0x1.4005304a019cap-52},
    {0x1.61adfdcf28980p+3, 0x1.692afbd1dcdbep-51, 0x1.603aa27762514p+3, -0x1.a32231bd04ecbp-51},
    {0x1.673a0484d90fbp+3, -0x1.afa523968cd8bp-52, 0x1.65cc6b0f00daap+3, 0x1.ac804eba6b9f8p-51},
    {0x1.6cdc7ef8c1654p+3, -0x1.e48a0aa793673p-52, 0x1.6b74908b216cfp+3, 0x1.1f7bd9eadecd6p-51},
    {0x1.7295c753010c6p+3, -0x1.c95afee6d7396p-51, 0x1.71336d6e94783p+3, 0x1.ac3b507ccd128p-51},
    {0x1.7866392897c4ap+3, -0x1.420a392c47df2p-51, 0x1.77095da7a2c64p+3, 0x1.e9fb5e91114f8p-51},
    {0x1.7e4e31811ef13p+3, -0x1.a7555fc8ac70fp-52, 0x1.7cf6be95cc670p+3, -0x1.ea5ecbedf1351p-53},
    {0x1.844e0edc9a1a2p+3, 0x1.720f7a03162f0p-54, 0x1.82fbef0f9eaffp+3, 0x1.7e580e7c7d7fcp-51},
    {0x1.8a6631395ef49p+3, -0x1.4a85509d437c6p-51, 0x1.89194f68a1ad5p+3, -0x1.6637195da32a3p-52},
    {0x1.9096fa1a154fep+3, -0x1.3a82128e4acb5p-51, 0x1.8f4f41775d623p+3, -0x1.2f8b153cf074fp-51},
    {0x1.96e0cc8bcf488p+3, -0x1.3f776b1288c37p-51, 0x1.959e289b77397p+3, -0x1.d50d29f486e5cp-51},
    {0x1.9d440d2c3a213p+3, 0x1.005f7d5c19e6dp-54, 0x1.9c0669c3e8083p+3, -0x1.2939952162922p-52},
    {0x1.a3c1222fe8265p+3, 0x1.1f2a28f9b6860p-51, 0x1.a2886b754b05fp+3, -0x1.cc7f876dd3617p-51},
    {0x1.aa587368b3ff8p+3, -0x1.f4c36221a821dp-52, 0x1.a92495d0461e9p+3, -0x1.4c57efdd701dcp-52},
    {0x1.b10a6a4c3dd5dp+3, -0x1.8439b9e31db9ap-51, 0x1.afdb52980c05ap+3, -0x1.913c4f41efe75p-56},
    {0x1.b7d771fa82b6cp+3, -0x1.5c5086468a39dp-51, 0x1.b6ad0d38f8723p+3, 0x1.a2d29ade150d1p-54},
    {0x1.bebff7448e9cep+3, 0x1.4afea0296ff5ap-52, 0x1.bd9a32cf46ed9p+3, -0x1.8d4f780decee7p-52},
    {0x1.c5c468b34989cp+3, -0x1.4347e476b3f06p-56, 0x1.c4a3322de4a01p+3, -0x1.cb0836504f7ffp-52},
    {0x1.cce5368e601d7p+3, -0x1.ddb994704a0f9p-55, 0x1.cbc87be55d892p+3, 0x1.3a7b89f9d795ep-52},
    {0x1.d422d2e3481adp+3, 0x1.cab6bda609b56p-52, 0x1.d30a824ae5918p+3, -0x1.d0c1bc0994740p-53},
    {0x1.db7db18c61487p+3, -0x1.709ac67c0d027p-58, 0x1.da69b97f7de7dp+3, 0x1.f881b676b824ap-55},
    {0x1.e2f6483833201p+3, -0x1.64c4016928e7bp-53, 0x1.e1e69777371a9p+3, -0x1.d0bb83de2ee20p-52},
    {0x1.ea8d0e70c7c10p+3, 0x1.6ae1a6685d70ep-51, 0x1.e98194009062cp+3, 0x1.0a05f393a6136p-51},
    {0x1.f2427da3249adp+3, -0x1.99112ad93ea68p-55, 0x1.f13b28cbf4962p+3, -0x1.bf1da63fe689ep-51},
    {0x1.fa171126e1478p+3, 0x1.29e337d90793cp-54, 0x1.f913d17355379p+3, -0x1.d6737e158c040p-52},
    {0x1.0105a322ee87cp+4, 0x1.de9528d1d3327p-51, 0x1.008605c0f2107p+4, 0x1.2f0d593963f69p-51},
    {0x1.050fce2209c91p+4, -0x1.9977c3e6a6c33p-50, 0x1.04922b3df6202p+4, 0x1.06d382a1c6bc0p-52},
    {0x1.092a4a33c887bp+4, 0x1.eca01a85a2ef1p-51, 0x1.08ae99f364f3bp+4, 0x1.905977937f743p-50},
    {0x1.0d555900436a3p+4, 0x1.f2a67706dbbdep-51, 0x1.0cdb93a881963p+4, 0x1.40b8bc1fade3fp-51},
    {0x1.11913d38c0245p+4, -0x1.26ac4a89bc21ep-51, 0x1.11195b2d406e6p+4, -0x1.76ef5194f814bp-52},
    {0x1.15de3a9bdc910p+4, 0x1.c4508df18d362p-52, 0x1.1568345e7443ap+4, 0x1.965d5fc0c087cp-51},
    {0x1.1a3c95f9caa21p+4, 0x1.6c7059612141ep-56, 0x1.19c8642a0c10ep+4, -0x1.3b77c1f26f1fap-51},
    {0x1.1eac95389d68dp+4, 0x1.a19fc08f7f574p-51, 0x1.1e3a309361e91p+4, -0x1.66d6618ae125fp-51},
    {0x1.232e7f58a77d4p+4, 0x1.312ac07402506p-50, 0x1.22bde0b79b32dp+4, -0x1.3eeb956ffcbd0p-50},
    {0x1.27c29c78eb091p+4, 0x1.2c030b2b11251p-52, 0x1.2753bcd21a809p+4, -0x1.ac37184f54f80p-51},
    {0x1.2c6935db9bbdcp+4, -0x1.561a9fbfa3453p-51, 0x1.2bfc0e41034cdp+4, 0x1.5761823f56301p-51},
    {0x1.312295eab2fe0p+4, -0x1.d55ee631ad992p-51, 0x1.30b71f89cfe28p+4, -0x1.482b4bd872cb3p-51},
    {0x1.35ef083c96838p+4, -0x1.b2699de980bd1p-50, 0x1.35853c5df9baap+4, 0x1.dfa902262f0b3p-50},
    {0x1.3aced998d1cb8p+4, -0x1.df910692b4acdp-53, 0x1.3a66b19fb49a9p+4, -0x1.f91698b6ab27bp-51},
    {0x1.3fc257fce2961p+4, 0x1.b767c0645bc58p-50, 0x1.3f5bcd66bcbd3p+4, -0x1.233420094e8c8p-50},
    {0x1.44c9d2a118c46p+4, 0x1.a4b877167f486p-51, 0x1.4464df0538559p+4, 0x1.accbc9392dbb8p-53},
    {0x1.49e599fd89e44p+4, -0x1.cd3ef7e987d05p-50, 0x1.4982370cacb7dp+4, 0x1.92e6586d654fdp-52},
    {0x1.4f15ffcf18b83p+4, -0x1.3322406226c40p-50, 0x1.4eb4275307782p+4, -0x1.ae04dd7ce1e34p-50},
    {0x1.545b571c910c9p+4, -0x1.99f84ffb3776ep-50, 0x1.53fb02f7bbd05p+4, 0x1.3caa39300a650p-50},
    {0x1.59b5f43bd82b0p+4, 0x1.95b3f223e097bp-50, 0x1.59571e68f49e5p+4, 0x1.ed2e272d54cfep-51},
    {0x1.5f262cd732401p+4, 0x1.6e99f0b11f95bp-51, 0x1.5ec8cf68db4d8p+4, -0x1.60b59bd836bd5p-52},
    {0x1.64ac57f29d064p+4, 0x1.7e578890bb077p-50, 0x1.64506d12f4009p+4, 0x1.bc436deef81c3p-51},
    {0x1.6a48cdf1400d7p+4, 0x1.f70eb0292c670p-50, 0x1.69ee4fe18f513p+4, -0x1.5451437ae806ep-50},
    {0x1.6ffbe89af2f4ap+4, -0x1.d317b9e9a0f59p-50, 0x1.6fa2d1b351fc2p+4, -0x1.fd7f237247b90p-55},
    {0x1.75c60321d9eeap+4, 0x1.7bd2fd245f5dep-50, 0x1.756e4dd0d2d36p+4, -0x1.651d1f0cf9c53p-50},
    {0x1.7ba77a2818ec8p+4, 0x1.bdf099ebc7003p-50, 0x1.7b5120f24f4edp+4, 0x1.ccbfd8146efe9p-50},
    {0x1.81a0abc59dc70p+4, 0x1.1ba56ceedf8f3p-50, 0x1.814ba94577184p+4, -0x1.c65ba78c489e4p-50},
    {0x1.87b1f78e01c58p+4, -0x1.7689fbc04f57fp-51, 0x1.875e46734eedap+4, -0x1.cd17fa16723b0p-51},
    {0x1.8ddbbe9682df7p+4, 0x1.331c873e1bb28p-52, 0x1.8d8959a62b39ep+4, -0x1.5cccdeb02df4cp-51},
    {0x1.941e637c15188p+4, -0x1.af1efd504e6efp-50, 0x1.93cd458fc2c1fp+4, 0x1.58a11aa848e58p-50},
    {0x1.9a7a4a698c57cp+4, -0x1.1248a2bcc3b8dp-51, 0x1.9a2a6e6f59c8ap+4, 0x1.53635bf0bb1f5p-51},
    {0x1.a0efd91ddf1d9p+4, -0x1.d9d9c55b6f709p-53, 0x1.a0a13a18060b0p+4, 0x1.776387f59a390p-50},
    {0x1.a77f76f2827b4p+4, 0x1.c868fcec0340cp-50, 0x1.a7320ff70bfa8p+4, -0x1.4e272cc221549p-50},
    {0x1.ae298ce1dfb34p+4, -0x1.efacbf912110ap-50, 0x1.addd591a55998p+4, -0x1.2d2ae5a588bccp-51},
    {0x1.b4ee858de3e80p+4, 0x1.871a947777e58p-54, 0x1.b4a3803703631p+4, -0x1.b80c7ecf1368dp-51},
};

// A = c + R, c = i/64 the nearest point of the table (R exact, |R| <= 2^-7),
// with the series of cosh R - 1 from U = R^2 rounded and of sinh R - R.
struct TNearPoint {
    const THyperbolicPoint* Point;
    double R;
    double HalfSquareError; // (R^2 - U)/2, exact
    double CoshR1;          // cosh R - 1, but for HalfSquareError
    double SinhR1;          // sinh R - R
};

inline TNearPoint NearPoint(double A) {
    // The index from the bits of the shifted sum, so that the loads need not
    // wait for the conversion of k.
    constexpr double shifter = 0x1.8p52;
    const double shifted = std::fma(A, 1.0 / TableStep, shifter);
    const uint64_t i = __builtin_bit_cast(uint64_t, shifted) & 511;
    const double r = std::fma(shifted - shifter, -TableStep, A);
    const double u = r * r;
    const double coshR1 = std::fma(u * u, std::fma(u, 1.0 / 720, 1.0 / 24), 0.5 * u);
    const double sinhR1 = r * u * std::fma(u, std::fma(u, 1.0 / 5040, 1.0 / 120), 1.0 / 6);
    return {&HyperbolicPoints[i], r, 0.5 * std::fma(r, r, -u), coshR1, sinhR1};
}

// cosh(c + R) = cosh c + sinh c R + cosh c (cosh R - 1) + sinh c (sinh R - R).
inline TDd CoshNear(const TNearPoint& N) {
    const THyperbolicPoint& t = *N.Point;
    const TDd p = TwoProd(t.SinhHi, N.R);
    const TDd heads = FastTwoSum(t.CoshHi, p.Hi);
    const double tails = std::fma(t.CoshHi, N.HalfSquareError, std::fma(t.CoshLo, N.CoshR1, t.CoshLo));
    const double rest = heads.Lo + p.Lo + std::fma(t.SinhLo, N.R, std::fma(t.SinhHi, N.SinhR1, tails));
    return {heads.Hi, std::fma(t.CoshHi, N.CoshR1, rest)};
}

// sinh(c + R) = sinh c + cosh c R + sinh c (cosh R - 1) + cosh c (sinh R - R).
inline TDd SinhNear(const TNearPoint& N) {
    const THyperbolicPoint& t = *N.Point;
    const TDd p = TwoProd(t.CoshHi, N.R);
    const TDd heads = FastTwoSum(t.SinhHi, p.Hi);
    const double tails = std::fma(t.SinhHi, N.HalfSquareError, std::fma(t.SinhLo, N.CoshR1, t.SinhLo));
    const double rest = heads.Lo + p.Lo + std::fma(t.CoshLo, N.R, tails);
    return {heads.Hi, std::fma(t.SinhHi, N.CoshR1, std::fma(t.CoshHi, N.SinhR1, rest))};
}

// The same for an error of Bound |V|.
inline bool RoundsSafely(TDd V, double Bound, double& Out) { return RoundsWithin(V, Bound * V.Hi, Out); }

// X (1 + W) correctly rounded from W with the error above, or false.
inline bool OddSeries(double X, double W, double& Out) {
    const double hi = std::fma(X, W, X);
    const double lo = std::fma(X, W, X - hi);
    return RoundsSafely({hi, lo}, std::fma(std::fabs(W), 0x1p-50, 0x1p-100), Out);
}

inline double SinhSeriesTerm(double X) {
    const double u = X * X;
    return u * (1.0 / 6 + u * (1.0 / 120 + u * (1.0 / 5040 + u * (1.0 / 362880 + u * (1.0 / 39916800)))));
}

inline double TanhSeriesTerm(double X) {
    const double u = X * X;
    return u * (-1.0 / 3 +
                u * (2.0 / 15 +
                     u * (-17.0 / 315 +
                          u * (62.0 / 2835 +
                               u * (-1382.0 / 155925 + u * (21844.0 / 6081075 + u * (-929569.0 / 638512875)))))));
}

struct TExpPair {
    TDd Plus;  // e^A
    TDd Minus; // e^-A
};

// e^A for 0 <= A <= 708 as the kernel's pair as it comes.
inline TDd KernelExp(double A) {
    const TStep k = NearestStep(A, InvStep);
    return ScaledMantissa(k.Bits, std::fma(k.K, -C1, A), k.K * -C2);
}

// e^A for 0 <= A <= 708.
inline TDd ExpOf(double A) {
    const TDd e = KernelExp(A);
    // The kernel's low part may reach 2^-16 of its head; Fast2Sum brings it
    // below an ulp, so that the sums and the quotient below round only tails.
    return FastTwoSum(e.Hi, e.Lo);
}

// 1/E for the kernel's pair as it comes (|E.Lo| < 2^-16.99 E.Hi): the
// division starts from the head alone, in parallel with the kernel's low
// part (see cosh above).
inline TDd EarlyReciprocal(TDd E) {
    const double q0 = 1.0 / E.Hi;
    const double q = std::fma(-q0 * q0, E.Lo, q0);
    const double r = std::fma(-q, E.Lo, std::fma(-q, E.Hi, 1.0));
    return {q, q * std::fma(r, r, r)};
}

inline TDd Reciprocal(TDd E) {
    const double q = 1.0 / E.Hi;
    const double r = std::fma(-q, E.Lo, std::fma(-q, E.Hi, 1.0));
    return {q, q * r};
}

inline TExpPair ExpPair(double A) {
    const TDd e = ExpOf(A);
    return {e, Reciprocal(e)};
}

inline TDd Half(TDd V) { return {V.Hi * 0.5, V.Lo * 0.5}; }

// P + M or P - M (Sign -1.0) for P >= M >= 0, error above.
inline TDd SumOf(TDd P, TDd M, double Sign) {
    const TDd heads = FastTwoSum(P.Hi, Sign * M.Hi);
    return {heads.Hi, heads.Lo + std::fma(Sign, M.Lo, P.Lo)};
}

// cosh A for 0 <= A <= 708 (see CoshSum below).
inline TDd CoshInRange(double A) {
    if (A < TableCut)
        return CoshNear(NearPoint(A));
    const TDd e = KernelExp(A);
    return Half(SumOf(e, EarlyReciprocal(e), 1.0));
}

// P + Sign for P >= 1, Sign +-1: the same sum with no tail to add.
inline TDd PlusOne(TDd P, double Sign) {
    const TDd heads = FastTwoSum(P.Hi, Sign);
    return {heads.Hi, heads.Lo + P.Lo};
}

// N / D for 0 < N < D, error above; one division only.
inline TDd Quotient(TDd N, TDd D) {
    const double inverse = 1.0 / D.Hi;
    const double q = N.Hi * inverse;
    const double remainder = std::fma(-q, D.Hi, N.Hi) + std::fma(-q, D.Lo, N.Lo);
    return {q, remainder * inverse};
}

[[gnu::noinline, gnu::cold]] double SlowHyperbolic(THyperbolic Function, double X) {
    if (std::isnan(X))
        return X + X;
    const double a = std::fabs(X);
    if (Function == THyperbolic::Tanh && a >= TanhSaturation)
        return std::copysign(1.0, X);
    if (a >= Overflow)
        return Function == THyperbolic::Sinh ? std::copysign(HUGE_VAL, X) : HUGE_VAL;
    return HyperbolicBall(Function, X);
}

} // namespace

__attribute__((target_clones("fma", "default"))) double Sinh(double X) {
    const double a = std::fabs(X);
    double result;
    if (a < SeriesCut) {
        if (a < TinyCut)
            return X;
        if (OddSeries(X, SinhSeriesTerm(X), result))
            return result;
    } else if (a < TableCut) {
        const TNearPoint near = NearPoint(a);
        const double err = SinhTableBound * std::fma(std::fabs(near.R), near.Point->CoshHi, near.Point->SinhHi);
        if (RoundsWithin(SinhNear(near), err, result))
            return X < 0.0 ? -result : result;
    } else if (__builtin_expect(a <= KernelRange, 1)) {
        const TExpPair e = ExpPair(a);
        const double err = SinhBound * (e.Plus.Hi + e.Minus.Hi);
        if (RoundsWithin(Half(SumOf(e.Plus, e.Minus, -1.0)), err, result))
            return X < 0.0 ? -result : result;
    }
    return SlowHyperbolic(THyperbolic::Sinh, X);
}

__attribute__((target_clones("fma", "default"))) double Cosh(double X) {
    const double a = std::fabs(X);
    double result;
    if (a < TableCut) {
        if (RoundsSafely(CoshNear(NearPoint(a)), CoshTableBound, result))
            return result;
    } else if (__builtin_expect(a <= KernelRange, 1)) {
        const TDd e = KernelExp(a);
        if (RoundsSafely(SumOf(e, EarlyReciprocal(e), 1.0), CoshBound, result))
            return 0.5 * result;
    }
    return SlowHyperbolic(THyperbolic::Cosh, X);
}

__attribute__((target_clones("fma", "default"))) double Tanh(double X) {
    const double a = std::fabs(X);
    double result;
    if (a < SeriesCut) {
        if (a < TinyCut)
            return X;
        if (OddSeries(X, TanhSeriesTerm(X), result))
            return result;
    } else if (__builtin_expect(a < TanhSaturation, 1)) {
        const TDd e = ExpOf(2.0 * a);
        const TDd q = Quotient(PlusOne(e, -1.0), PlusOne(e, 1.0));
        if (RoundsWithin(q, std::fma(TanhBound, std::fma(-q.Hi, q.Hi, 1.0), TanhFloor), result))
            return std::copysign(result, X);
    }
    return SlowHyperbolic(THyperbolic::Tanh, X);
}

void SinhCosh(double X, double& SinhX, double& CoshX) {
    SinhX = Sinh(X);
    CoshX = Cosh(X);
}

double TanhX(double X) { return Tanh(X); }

// Both from the table below 4, from e^a and e^-a from there on. The sinh
// bound leaves out the test's own sum: 2^-66.0 M from the table, and
// eps cosh(a) + 2^-100 (e^a + e^-a) < 2^-67 cosh(a) from e^a.
__attribute__((target_clones("fma", "default"))) bool SinhCoshSums(double A, TDd& SinhA, TDd& CoshA,
                                                                   double& SinhError) {
    if (A < TableCut) {
        const TNearPoint near = NearPoint(A);
        SinhA = SinhNear(near);
        CoshA = CoshNear(near);
        SinhError = 0x1.1p-66 * std::fma(std::fabs(near.R), near.Point->CoshHi, near.Point->SinhHi);
        return true;
    }
    if (!(A <= KernelRange))
        return false;
    const TExpPair e = ExpPair(A);
    SinhA = Half(SumOf(e.Plus, e.Minus, -1.0));
    CoshA = Half(SumOf(e.Plus, e.Minus, 1.0));
    SinhError = 0x1p-67 * CoshA.Hi;
    return true;
}

// cosh alone, as Cosh forms it: from the table below 4, from e^a and its
// early reciprocal from there on (within 2^-66.5 of itself with the test's
// own sum, see above), for the routines that need no sinh.
__attribute__((target_clones("fma", "default"))) bool CoshSum(double A, TDd& CoshA) {
    if (!(A <= KernelRange))
        return false;
    CoshA = CoshInRange(A);
    return true;
}

// sech a = 1/cosh a up to a = 256 with the sum above and its reciprocal
// inline (no call, no pair handed over through memory): the operations and
// the rounding test of SechBeyond (Rodu387Reciprocal.cpp, where the bound is
// proved) one for one, so that both settle the same arguments; beyond 256
// and where the test fails, SechBeyond.
__attribute__((target_clones("fma", "default"))) double Sech(double X) {
    const double a = std::fabs(X);
    if (__builtin_expect(a <= SechInlineRange, 1)) {
        const TDd c = CoshInRange(a);
        const TDd q = Reciprocal(FastTwoSum(c.Hi, c.Lo));
        double result;
        if (__builtin_expect(RoundsWithin(q, std::fma(SechScale * (SechCoshBound * c.Hi), q.Hi, SechSumBound) * q.Hi, result), 1))
            return result;
    }
    return SechBeyond(a);
}

} // namespace Rodu387
} // namespace Kelrune
