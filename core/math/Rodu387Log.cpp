#include "kelrune/core/math/Rodu387Real.h"

#include <cmath>
#include <cstdint>

#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/core/math/Rodu387Pieces.h"
#include "kelrune/native/mathext/detail/LogarithmBall.h"

// ln x = e ln2 - ln(inv) + ln(1 + r) for x = 2^e m, m in [1, 2), and
// r = m inv - 1, where inv is the table's multiple of 2^-9 near the inverse
// of the centre of m's bucket [1 + i/256, 1 + (i+1)/256). Then |r| < 2^-8,
// and r is exact: m inv is a multiple of 2^-61 within 2^-8 of 1, so r fits
// 53 bits and one FMA forms it. The first bucket takes inv = 1 and the last
// inv = 1/2 with -ln(inv) = Ln2Hi + Ln2Lo exactly as e ln2 is split, so that
// for x next to 1 (on either side) the table and e ln2 cancel exactly and the
// result is ln(1 + r) with r = x - 1. Elsewhere |ln x| > 2^-9.
//
// Error bound (relative to |ln x|):
// - ln(1 + r) = r - r^2/2 + q, q = r^3 (1/3 - r/4 + ... + r^6/9). r^2 is
//   exact as h2 + l2 (an FMA). The Taylor terms left out are below
//   |r|^10/10 < 2^-83.3: 2^-74.3 of 2^-9, and 2^-75 of |r| (when the result
//   is ln(1 + r), |ln(1 + r)| > |r| (1 - 2^-9)).
// - q < 2^-25.5 is rounded by at most 2^-51 of itself (r^3 from the rounded
//   r^2, the product with the polynomial, the polynomial's steps near 1/3
//   and its coefficients 1/3, 1/5, 1/7, 1/9 rounded): 2^-76.6 absolute, 2^-67.6
//   of 2^-9; 2^-51 |r|^3/3 < 2^-68.6 of |r| for the buckets next to 1.
// - The table's -ln(inv) is Th + Tl to 2^-106 (mpmath); ln2 = Ln2Hi + Ln2Lo
//   to 2^-97, Ln2Hi has 42 bits so that e Ln2Hi is exact (|e| <= 1074):
//   |e| 2^-97 < 2^-86 of a result of at least ln2 when e != 0, -1, and zero
//   error when e = -1 in the last bucket (the cancellation is exact).
// - hi = e Ln2Hi + Th + r - r^2/2 by three error-free sums (the first two
//   fast: |e Ln2Hi| >= |Th| unless e = 0, and |ln x| > 2^-9 > r^2/2 or the
//   result is r - r^2/2). Their errors, e Ln2Lo + Tl (one FMA, exact when it
//   cancels), -l2 and q go into lo, below 2^-25 + 2^-43 |hi|: its
//   roundings are below 2^-78.3 + 2^-94 |hi|, 2^-69.3 of 2^-9.
// Together 2^-67.6 + 2^-69.3 + 2^-74.3 + 2^-85 < 2^-67.2 of |ln x|. The test
// below takes 2^-66, a margin of 2.3x (for the rounding of lo +- bound as
// well). A result is returned only when both ends of hi + lo +- bound round
// to the same double (all but about 1 argument in 6000).
//
// Next to 1 the result is r - r^2/2 + q alone, and the arguments 1 + k ulp
// leave it within about r^3/3 of a midpoint, closer than 2^-66. There the
// error is far smaller: q is rounded by 2^-51 of itself (2^-52.5 r^2 of
// |ln x|), lo (below 2^-52 |hi| + |q|) twice by 2^-53, lo +- bound once, and
// the Taylor terms left out are below r^9/10 of |ln x|; together below
// 2^-104 + 2^-51.8 r^2. The bound (2^-102 + 2^-51 r^2) |hi| is tried before
// the slow path (it covers the scaling below as well). What neither settles goes to ball arithmetic at rising precision.
// The extended-precision form is left for zero, negative arguments,
// infinities and NaN.
//
// log2 x and log10 x are ln x times 1/ln2 or 1/ln10 = Ch + Cl (to 2^-108):
// hi Ch, its rounding error by an FMA, and hi Cl + lo Ch, rounded twice by
// 2^-53 of at most 2^-52 of the result; lo Cl (2^-105) is left out. That
// adds below 2^-103.4 of the result to either bound. The exact results
// (log2 of powers of 2, log10 of powers of 10) are integers, which an error
// this small never rounds away, and no other result is a midpoint.
//
// Built for processors with and without FMA as the exponentials are: the
// exact products need it, and without it the C library's fma gives the same
// (correct) values, more slowly.
namespace Kelrune {
inline namespace Rodu387 {
namespace {

using Native::Detail::FastTwoSum;
using Native::Detail::LogarithmBall;
using Native::Detail::LogOnePlusBall;
using Native::Detail::TDd;
using Native::Detail::TLogBase;
using Native::Detail::TwoProd;
using Native::Detail::TwoSum;

constexpr double Ln2Hi = 0x1.62e42fefa3800p-1; // 42 bits: e Ln2Hi is exact
constexpr double Ln2Lo = 0x1.ef35793c76730p-45;
constexpr double InvLn2Hi = 0x1.71547652b82fep+0; // 1/ln2 to 2^-108
constexpr double InvLn2Lo = 0x1.777d0ffda0d24p-56;
constexpr double InvLn10Hi = 0x1.bcb7b1526e50ep-2; // 1/ln10 to 2^-110
constexpr double InvLn10Lo = 0x1.95355baaafad3p-57;
constexpr double Bound = 0x1p-66;
constexpr double NearOneBound = 0x1p-102;
constexpr double NearOneBoundR2 = 0x1p-51;

struct TLogEntry {
    double Inv, Hi, Lo; // -ln(Inv) = Hi + Lo
};

// logarithm_table.py in tests/math/data.
constexpr TLogEntry LogTable[256] = {
    {0x1.0000000000000p+0, 0x0.0p+0, 0x0.0p+0},
    {0x1.fd00000000000p-1, 0x1.8121214586b54p-8, 0x1.c14b9f9377a1dp-65},
    {0x1.fb00000000000p-1, 0x1.41929f96832f0p-7, -0x1.c5517f64bc223p-61},
    {0x1.f900000000000p-1, 0x1.c317384c75f06p-7, 0x1.806208c04c220p-61},
    {0x1.f700000000000p-1, 0x1.228fb1fea2e28p-6, -0x1.cd7b66e01c26dp-61},
    {0x1.f500000000000p-1, 0x1.63d6178690bd6p-6, -0x1.8ed4d357c9c97p-64},
    {0x1.f300000000000p-1, 0x1.a55f548c5c43fp-6, 0x1.ec1a5f86d41f9p-62},
    {0x1.f100000000000p-1, 0x1.e72bf2813ce51p-6, 0x1.75b44595cab18p-60},
    {0x1.f000000000000p-1, 0x1.0415d89e74444p-5, 0x1.c05cf1d753622p-59},
    {0x1.ee00000000000p-1, 0x1.252f32f8d183fp-5, -0x1.947f792615916p-59},
    {0x1.ec00000000000p-1, 0x1.466aed42de3eap-5, -0x1.cdd6f7f4a137ep-59},
    {0x1.ea00000000000p-1, 0x1.67c94f2d4bb58p-5, 0x1.0413e6505e603p-59},
    {0x1.e800000000000p-1, 0x1.894aa149fb343p-5, 0x1.a8be97660a23dp-60},
    {0x1.e600000000000p-1, 0x1.aaef2d0fb10fcp-5, 0x1.a353bb42e0addp-61},
    {0x1.e500000000000p-1, 0x1.bbcebfc68f420p-5, 0x1.e5cf3a0f56f72p-60},
    {0x1.e300000000000p-1, 0x1.dda8adc67ee4ep-5, 0x1.4e6c986f44c55p-59},
    {0x1.e100000000000p-1, 0x1.ffa6911ab9301p-5, -0x1.cd9f1f95c2eedp-59},
    {0x1.df00000000000p-1, 0x1.10e45b3cae831p-4, -0x1.a4a128d192686p-58},
    {0x1.dd00000000000p-1, 0x1.2207b5c78549ep-4, -0x1.cc0fbce104eaap-58},
    {0x1.dc00000000000p-1, 0x1.2aa04a44717a5p-4, -0x1.d15d38d2fa3f7p-58},
    {0x1.da00000000000p-1, 0x1.3bdf5a7d1ee64p-4, 0x1.7a976d3b5b45fp-59},
    {0x1.d800000000000p-1, 0x1.4d3115d207eacp-4, 0x1.769f42c7842ccp-58},
    {0x1.d700000000000p-1, 0x1.55e10050e0384p-4, -0x1.45f9d61c68c1bp-58},
    {0x1.d500000000000p-1, 0x1.674f089365a7ap-4, -0x1.9acd8b33f8fdcp-58},
    {0x1.d300000000000p-1, 0x1.78d02263d82d3p-4, 0x1.abca5b4fdb880p-58},
    {0x1.d200000000000p-1, 0x1.8197e2f40e3f0p-4, 0x1.b9f2dffbeed43p-60},
    {0x1.d000000000000p-1, 0x1.9335e5d594989p-4, -0x1.478a85704ccb7p-58},
    {0x1.ce00000000000p-1, 0x1.a4e7640b1bc38p-4, -0x1.5b5ca203e4259p-58},
    {0x1.cd00000000000p-1, 0x1.adc77ee5aea8cp-4, 0x1.37d8f39bee659p-58},
    {0x1.cb00000000000p-1, 0x1.bf968769fca11p-4, -0x1.cdc9f6f5f38c7p-59},
    {0x1.c900000000000p-1, 0x1.d179788219364p-4, 0x1.9daf7df76ad2ap-59},
    {0x1.c800000000000p-1, 0x1.da727638446a2p-4, 0x1.401fa71733019p-58},
    {0x1.c600000000000p-1, 0x1.ec739830a1120p-4, -0x1.a2bf991780d3fp-59},
    {0x1.c500000000000p-1, 0x1.f57bc7d9005dbp-4, -0x1.9361574fb24e2p-58},
    {0x1.c300000000000p-1, 0x1.03cdc0a51ec0dp-3, 0x1.39e2d3f8b7d10p-57},
    {0x1.c200000000000p-1, 0x1.08598b59e3a07p-3, -0x1.dd7009902bf32p-57},
    {0x1.c000000000000p-1, 0x1.1178e8227e47cp-3, -0x1.0e63a5f01c691p-58},
    {0x1.bf00000000000p-1, 0x1.160c8024b27b1p-3, -0x1.2d56ff61c2bfbp-57},
    {0x1.bd00000000000p-1, 0x1.1f3b925f25d41p-3, 0x1.62c9ef939ac5dp-59},
    {0x1.bc00000000000p-1, 0x1.23d712a49c202p-3, -0x1.6e38161051d69p-57},
    {0x1.ba00000000000p-1, 0x1.2d1610c86813ap-3, -0x1.499a3f25af95fp-58},
    {0x1.b900000000000p-1, 0x1.31b994d3a4f85p-3, -0x1.c4716bdfc0cc9p-58},
    {0x1.b700000000000p-1, 0x1.3b08b6757f2a9p-3, 0x1.70d6cdf05266cp-60},
    {0x1.b600000000000p-1, 0x1.3fb45a59928ccp-3, -0x1.d87e6a354d056p-57},
    {0x1.b400000000000p-1, 0x1.4913d8333b561p-3, -0x1.0d5604930f135p-58},
    {0x1.b300000000000p-1, 0x1.4dc7b897bc1c8p-3, -0x1.927d47803c5f4p-57},
    {0x1.b100000000000p-1, 0x1.5737cc9018cddp-3, 0x1.4f4d710fec38ep-57},
    {0x1.b000000000000p-1, 0x1.5bf406b543db2p-3, -0x1.1f5b44c0df7e7p-61},
    {0x1.ae00000000000p-1, 0x1.6574ebe8c133ap-3, -0x1.d34f0f4621bedp-60},
    {0x1.ad00000000000p-1, 0x1.6a399dabbd383p-3, 0x1.96332bd4b341fp-57},
    {0x1.ac00000000000p-1, 0x1.6f0128b756abcp-3, -0x1.8de59c21e166cp-57},
    {0x1.aa00000000000p-1, 0x1.7898d85444c73p-3, 0x1.ef8f6ebcfb201p-58},
    {0x1.a900000000000p-1, 0x1.7d6903caf5ad0p-3, -0x1.ac5f0c075b847p-59},
    {0x1.a700000000000p-1, 0x1.871213750e994p-3, 0x1.d685f35eea2a0p-57},
    {0x1.a600000000000p-1, 0x1.8beafeb38fe8cp-3, 0x1.55aa8b6997a40p-58},
    {0x1.a500000000000p-1, 0x1.90c6db9fcbcd9p-3, 0x1.054473941ad99p-57},
    {0x1.a300000000000p-1, 0x1.9a8778debaa38p-3, 0x1.f47dfd871f87fp-57},
    {0x1.a200000000000p-1, 0x1.9f6c407089664p-3, 0x1.35a19605e67efp-59},
    {0x1.a100000000000p-1, 0x1.a454082e6ab05p-3, 0x1.df207dc5c34c6p-58},
    {0x1.9f00000000000p-1, 0x1.ae2ca6f672bd4p-3, 0x1.ab5ca9eaa088ap-57},
    {0x1.9e00000000000p-1, 0x1.b31d8575bce3dp-3, -0x1.6353ab386a94dp-57},
    {0x1.9d00000000000p-1, 0x1.b811730b823d2p-3, 0x1.a0ee735d9f0ecp-60},
    {0x1.9c00000000000p-1, 0x1.bd087383bd8adp-3, 0x1.dd355f6a516d7p-60},
    {0x1.9a00000000000p-1, 0x1.c6ffbc6f00f71p-3, -0x1.8e58b2c57a4a5p-57},
    {0x1.9900000000000p-1, 0x1.cc000c9db3c52p-3, 0x1.53d154280394fp-57},
    {0x1.9800000000000p-1, 0x1.d1037f2655e7bp-3, 0x1.60629242471a2p-57},
    {0x1.9600000000000p-1, 0x1.db13db0d48940p-3, 0x1.aa11d49f96cb9p-58},
    {0x1.9500000000000p-1, 0x1.e020cc6235ab5p-3, 0x1.fea48dd7b81d1p-58},
    {0x1.9400000000000p-1, 0x1.e530effe71012p-3, 0x1.2276041f43042p-59},
    {0x1.9300000000000p-1, 0x1.ea4449f04aaf5p-3, -0x1.d33919ab94074p-57},
    {0x1.9100000000000p-1, 0x1.f474b134df229p-3, -0x1.27c77ded76aadp-58},
    {0x1.9000000000000p-1, 0x1.f991c6cb3b379p-3, 0x1.f665066f980a2p-57},
    {0x1.8f00000000000p-1, 0x1.feb2233ea07cdp-3, 0x1.8de00938b4c40p-61},
    {0x1.8e00000000000p-1, 0x1.01eae5626c691p-2, -0x1.18290bd2932e2p-59},
    {0x1.8d00000000000p-1, 0x1.047e60cde83b8p-2, -0x1.0779634061cbcp-56},
    {0x1.8b00000000000p-1, 0x1.09aa572e6c6d4p-2, 0x1.43c2e68684d53p-57},
    {0x1.8a00000000000p-1, 0x1.0c42d676162e3p-2, 0x1.162c79d5d11eep-58},
    {0x1.8900000000000p-1, 0x1.0edd060b78081p-2, -0x1.92b49ef282b09p-57},
    {0x1.8800000000000p-1, 0x1.1178e8227e47cp-2, -0x1.0e63a5f01c691p-57},
    {0x1.8700000000000p-1, 0x1.14167ef367783p-2, 0x1.e0936abd4fa6ep-62},
    {0x1.8600000000000p-1, 0x1.16b5ccbacfb73p-2, 0x1.66fbd28b40935p-56},
    {0x1.8400000000000p-1, 0x1.1bf99635a6b95p-2, -0x1.12aeb84249223p-57},
    {0x1.8300000000000p-1, 0x1.1e9e1678899f4p-2, 0x1.512c3749a1e4ep-56},
    {0x1.8200000000000p-1, 0x1.214456d0eb8d4p-2, 0x1.f7ae91aeba60ap-57},
    {0x1.8100000000000p-1, 0x1.23ec5991eba49p-2, 0x1.bb75d1addf870p-60},
    {0x1.8000000000000p-1, 0x1.269621134db92p-2, 0x1.e0efadd9db02bp-56},
    {0x1.7f00000000000p-1, 0x1.2941afb186b7cp-2, -0x1.856e61c515740p-57},
    {0x1.7e00000000000p-1, 0x1.2bef07cdc9354p-2, -0x1.82dad7fd86088p-56},
    {0x1.7c00000000000p-1, 0x1.314f1e1d35ce4p-2, -0x1.3d69909e5c3dcp-56},
    {0x1.7b00000000000p-1, 0x1.3401e12aecba1p-2, -0x1.cd55b8a4746c0p-58},
    {0x1.7a00000000000p-1, 0x1.36b6776be1117p-2, -0x1.324f0e883858ep-58},
    {0x1.7900000000000p-1, 0x1.396ce359bbf54p-2, -0x1.ce2b31b31e8b0p-58},
    {0x1.7800000000000p-1, 0x1.3c25277333184p-2, -0x1.2ad27e50a8ec6p-56},
    {0x1.7700000000000p-1, 0x1.3edf463c1683ep-2, 0x1.83d680d3c1084p-56},
    {0x1.7600000000000p-1, 0x1.419b423d5e8c7p-2, 0x1.0dbb243827392p-57},
    {0x1.7500000000000p-1, 0x1.44591e0539f49p-2, -0x1.2b125247b0fa5p-56},
    {0x1.7400000000000p-1, 0x1.4718dc271c41bp-2, 0x1.8fb4c14c56eefp-60},
    {0x1.7300000000000p-1, 0x1.49da7f3bcc41fp-2, -0x1.9964a168ccacap-57},
    {0x1.7200000000000p-1, 0x1.4c9e09e172c3cp-2, -0x1.123615b147a5dp-58},
    {0x1.7100000000000p-1, 0x1.4f637ebba9810p-2, -0x1.58cb3124b9245p-56},
    {0x1.7000000000000p-1, 0x1.522ae0738a3d8p-2, -0x1.8f7e9b38a6979p-57},
    {0x1.6f00000000000p-1, 0x1.54f431b7be1a9p-2, -0x1.aacfdbbdab914p-56},
    {0x1.6e00000000000p-1, 0x1.57bf753c8d1fbp-2, -0x1.0908d15f88b63p-57},
    {0x1.6d00000000000p-1, 0x1.5a8cadbbedfa1p-2, -0x1.e6c2bdfb3e037p-58},
    {0x1.6c00000000000p-1, 0x1.5d5bddf595f30p-2, -0x1.6541148cbb8a2p-56},
    {0x1.6b00000000000p-1, 0x1.602d08af091ecp-2, -0x1.6e8920c09b73fp-58},
    {0x1.6a00000000000p-1, 0x1.630030b3aac49p-2, 0x1.dc18ce51fff99p-57},
    {0x1.6900000000000p-1, 0x1.65d558d4ce00bp-2, -0x1.7605a4748480ap-56},
    {0x1.6800000000000p-1, 0x1.68ac83e9c6a14p-2, 0x1.a64eadd740178p-58},
    {0x1.6700000000000p-1, 0x1.6b85b4cffa3fdp-2, -0x1.8af2c8dafcb08p-57},
    {0x1.6600000000000p-1, 0x1.6e60ee6af1972p-2, 0x1.657c222d868cdp-58},
    {0x1.6500000000000p-1, 0x1.713e33a46a17cp-2, -0x1.9367a05ae38d3p-56},
    {0x1.6400000000000p-1, 0x1.741d876c67bb1p-2, 0x1.84a4ee3059583p-56},
    {0x1.6300000000000p-1, 0x1.76feecb947175p-2, -0x1.118d9eb4ea362p-56},
    {0x1.6200000000000p-1, 0x1.79e26687cfb3ep-2, -0x1.c168817443f22p-56},
    {0x1.6100000000000p-1, 0x1.7cc7f7db46a0ep-2, -0x1.8438023cdc3d3p-56},
    {0x1.6000000000000p-1, 0x1.7fafa3bd8151cp-2, -0x1.219024acd3b77p-58},
    {0x1.5f00000000000p-1, 0x1.82996d3ef8bcbp-2, -0x1.2aa30536bb6bep-56},
    {0x1.5e00000000000p-1, 0x1.85855776dcbfbp-2, -0x1.486666443b153p-56},
    {0x1.5d00000000000p-1, 0x1.8873658327ccfp-2, -0x1.c43eff892d8d0p-58},
    {0x1.5c00000000000p-1, 0x1.8b639a88b2df5p-2, -0x1.70f2f38238303p-56},
    {0x1.5b00000000000p-1, 0x1.8e55f9b349b83p-2, 0x1.e2763763baffcp-56},
    {0x1.5a00000000000p-1, 0x1.914a8635bf68ap-2, -0x1.ad4bb98c1f2c5p-56},
    {0x1.5900000000000p-1, 0x1.9441434a03259p-2, 0x1.c0e4afffa1b77p-56},
    {0x1.5800000000000p-1, 0x1.973a3431356aep-2, -0x1.89d2816cf838fp-57},
    {0x1.5800000000000p-1, 0x1.973a3431356aep-2, -0x1.89d2816cf838fp-57},
    {0x1.5700000000000p-1, 0x1.9a355c33bd6bap-2, -0x1.959578e82a9d9p-57},
    {0x1.5600000000000p-1, 0x1.9d32bea15ed3bp-2, 0x1.87bcbcfd3e187p-59},
    {0x1.5500000000000p-1, 0x1.a0325ed14fda4p-2, 0x1.efa7950fb57e7p-56},
    {0x1.5400000000000p-1, 0x1.a33440224fa79p-2, -0x1.ba8062860ae23p-57},
    {0x1.5300000000000p-1, 0x1.a63865fabd0ecp-2, -0x1.1470455746974p-57},
    {0x1.5200000000000p-1, 0x1.a93ed3c8ad9e3p-2, 0x1.bcafa9de97203p-56},
    {0x1.5100000000000p-1, 0x1.ac478d020506fp-2, 0x1.d19914a95df12p-61},
    {0x1.5100000000000p-1, 0x1.ac478d020506fp-2, 0x1.d19914a95df12p-61},
    {0x1.5000000000000p-1, 0x1.af5295248cdd0p-2, 0x1.9d56c45dd3e86p-56},
    {0x1.4f00000000000p-1, 0x1.b25fefb60cb2ep-2, 0x1.831dd125d6faap-59},
    {0x1.4e00000000000p-1, 0x1.b56fa04462909p-2, 0x1.494b610665378p-56},
    {0x1.4d00000000000p-1, 0x1.b881aa659bc93p-2, 0x1.29d3a2d1b2176p-56},
    {0x1.4c00000000000p-1, 0x1.bb9611b80e2fbp-2, 0x1.6fd02999b21e1p-59},
    {0x1.4b00000000000p-1, 0x1.beacd9e271ad1p-2, 0x1.376dc3cda889fp-56},
    {0x1.4b00000000000p-1, 0x1.beacd9e271ad1p-2, 0x1.376dc3cda889fp-56},
    {0x1.4a00000000000p-1, 0x1.c1c60693fa39ep-2, -0x1.bfc00b8f3feaap-56},
    {0x1.4900000000000p-1, 0x1.c4e19b84723c2p-2, -0x1.6e6b67ccb006ap-56},
    {0x1.4800000000000p-1, 0x1.c7ff9c74554c9p-2, 0x1.223eadb651b4ap-57},
    {0x1.4700000000000p-1, 0x1.cb200d2ceb643p-2, -0x1.89974d2ba308ap-58},
    {0x1.4600000000000p-1, 0x1.ce42f18064743p-2, 0x1.0798270b29f39p-56},
    {0x1.4600000000000p-1, 0x1.ce42f18064743p-2, 0x1.0798270b29f39p-56},
    {0x1.4500000000000p-1, 0x1.d1684d49f46aep-2, 0x1.d98a582717953p-56},
    {0x1.4400000000000p-1, 0x1.d490246defa6bp-2, 0x1.d7f4d3b3d406bp-56},
    {0x1.4300000000000p-1, 0x1.d7ba7ad9e7da0p-2, -0x1.15dc45192db3fp-56},
    {0x1.4200000000000p-1, 0x1.dae75484c9616p-2, -0x1.0b5837185a661p-56},
    {0x1.4200000000000p-1, 0x1.dae75484c9616p-2, -0x1.0b5837185a661p-56},
    {0x1.4100000000000p-1, 0x1.de16b56ef90f0p-2, 0x1.19fcdfc8ea4f4p-56},
    {0x1.4000000000000p-1, 0x1.e148a1a2726cep-2, -0x1.ac81cc8a4dfb8p-56},
    {0x1.3f00000000000p-1, 0x1.e47d1d32e677ep-2, 0x1.96e555e2df7d3p-58},
    {0x1.3f00000000000p-1, 0x1.e47d1d32e677ep-2, 0x1.96e555e2df7d3p-58},
    {0x1.3e00000000000p-1, 0x1.e7b42c3ddad73p-2, 0x1.57d646a17bc6ap-56},
    {0x1.3d00000000000p-1, 0x1.eaedd2eac990cp-2, 0x1.9d6bc9a591edep-57},
    {0x1.3c00000000000p-1, 0x1.ee2a156b413e5p-2, -0x1.74b71fb5e57e3p-62},
    {0x1.3b00000000000p-1, 0x1.f168f7fb05c52p-2, 0x1.2fd60fce475cfp-59},
    {0x1.3b00000000000p-1, 0x1.f168f7fb05c52p-2, 0x1.2fd60fce475cfp-59},
    {0x1.3a00000000000p-1, 0x1.f4aa7ee03192dp-2, -0x1.0d487f5aba5e5p-57},
    {0x1.3900000000000p-1, 0x1.f7eeae6b5761dp-2, -0x1.ffca6a88d3d8ep-57},
    {0x1.3800000000000p-1, 0x1.fb358af7a4884p-2, 0x1.7e8f05924d259p-57},
    {0x1.3800000000000p-1, 0x1.fb358af7a4884p-2, 0x1.7e8f05924d259p-57},
    {0x1.3700000000000p-1, 0x1.fe7f18eb03d3ep-2, 0x1.5c6299030cfddp-58},
    {0x1.3600000000000p-1, 0x1.00e5ae5b207abp-1, 0x1.1713a36138e19p-57},
    {0x1.3500000000000p-1, 0x1.028d2d6a963f4p-1, 0x1.ff6181e8400ccp-55},
    {0x1.3500000000000p-1, 0x1.028d2d6a963f4p-1, 0x1.ff6181e8400ccp-55},
    {0x1.3400000000000p-1, 0x1.04360be7603adp-1, -0x1.17f9e54e78104p-57},
    {0x1.3300000000000p-1, 0x1.05e04c1aa2c06p-1, 0x1.862e53e393760p-60},
    {0x1.3300000000000p-1, 0x1.05e04c1aa2c06p-1, 0x1.862e53e393760p-60},
    {0x1.3200000000000p-1, 0x1.078bf0533c568p-1, 0x1.2241edf5fd1f7p-57},
    {0x1.3100000000000p-1, 0x1.0938fae5d8e9bp-1, -0x1.1f5e313ed5944p-60},
    {0x1.3000000000000p-1, 0x1.0ae76e2d054fap-1, 0x1.0d710fcfc4e0dp-55},
    {0x1.3000000000000p-1, 0x1.0ae76e2d054fap-1, 0x1.0d710fcfc4e0dp-55},
    {0x1.2f00000000000p-1, 0x1.0c974c89431cep-1, -0x1.fac191a23c9cdp-56},
    {0x1.2e00000000000p-1, 0x1.0e4898611cce1p-1, 0x1.3300f002e836ep-55},
    {0x1.2e00000000000p-1, 0x1.0e4898611cce1p-1, 0x1.3300f002e836ep-55},
    {0x1.2d00000000000p-1, 0x1.0ffb54213a476p-1, -0x1.08822a328336cp-56},
    {0x1.2c00000000000p-1, 0x1.11af823c75aa8p-1, -0x1.91eee7772c7c2p-55},
    {0x1.2c00000000000p-1, 0x1.11af823c75aa8p-1, -0x1.91eee7772c7c2p-55},
    {0x1.2b00000000000p-1, 0x1.1365252bf0865p-1, -0x1.e96778ad07bbbp-56},
    {0x1.2a00000000000p-1, 0x1.151c3f6f29612p-1, 0x1.342eb628dba17p-56},
    {0x1.2a00000000000p-1, 0x1.151c3f6f29612p-1, 0x1.342eb628dba17p-56},
    {0x1.2900000000000p-1, 0x1.16d4d38c119fap-1, 0x1.d7508e57620b2p-55},
    {0x1.2800000000000p-1, 0x1.188ee40f23ca6p-1, 0x1.89df1568ca0b0p-55},
    {0x1.2800000000000p-1, 0x1.188ee40f23ca6p-1, 0x1.89df1568ca0b0p-55},
    {0x1.2700000000000p-1, 0x1.1a4a738b7a33cp-1, 0x1.58930213c987dp-55},
    {0x1.2600000000000p-1, 0x1.1c07849ae6007p-1, 0x1.59bddae1ccce2p-56},
    {0x1.2600000000000p-1, 0x1.1c07849ae6007p-1, 0x1.59bddae1ccce2p-56},
    {0x1.2500000000000p-1, 0x1.1dc619de06944p-1, 0x1.b50bb38388177p-57},
    {0x1.2400000000000p-1, 0x1.1f8635fc61659p-1, -0x1.2164ff40e9817p-56},
    {0x1.2400000000000p-1, 0x1.1f8635fc61659p-1, -0x1.2164ff40e9817p-56},
    {0x1.2300000000000p-1, 0x1.2147dba47a394p-1, -0x1.5433d723a4c74p-55},
    {0x1.2200000000000p-1, 0x1.230b0d8bebc98p-1, -0x1.fcc8dbccc25cbp-57},
    {0x1.2200000000000p-1, 0x1.230b0d8bebc98p-1, -0x1.fcc8dbccc25cbp-57},
    {0x1.2100000000000p-1, 0x1.24cfce6f80d9ap-1, 0x1.a5268d21148c6p-55},
    {0x1.2000000000000p-1, 0x1.269621134db92p-1, 0x1.e0efadd9db02bp-55},
    {0x1.2000000000000p-1, 0x1.269621134db92p-1, 0x1.e0efadd9db02bp-55},
    {0x1.1f00000000000p-1, 0x1.285e0842ca384p-1, -0x1.d93cc9506f200p-55},
    {0x1.1e00000000000p-1, 0x1.2a2786d0ec107p-1, -0x1.6a0c343be95dcp-56},
    {0x1.1e00000000000p-1, 0x1.2a2786d0ec107p-1, -0x1.6a0c343be95dcp-56},
    {0x1.1d00000000000p-1, 0x1.2bf29f9841c3bp-1, 0x1.470c3a76fd89cp-57},
    {0x1.1d00000000000p-1, 0x1.2bf29f9841c3bp-1, 0x1.470c3a76fd89cp-57},
    {0x1.1c00000000000p-1, 0x1.2dbf557b0df43p-1, -0x1.b941ee770436bp-56},
    {0x1.1b00000000000p-1, 0x1.2f8dab636337ap-1, -0x1.9811700a1baf8p-55},
    {0x1.1b00000000000p-1, 0x1.2f8dab636337ap-1, -0x1.9811700a1baf8p-55},
    {0x1.1a00000000000p-1, 0x1.315da4434068bp-1, 0x1.6c3a5f12642c9p-57},
    {0x1.1a00000000000p-1, 0x1.315da4434068bp-1, 0x1.6c3a5f12642c9p-57},
    {0x1.1900000000000p-1, 0x1.332f4314ad796p-1, -0x1.6c3d4e8a817bap-55},
    {0x1.1800000000000p-1, 0x1.35028ad9d8c86p-1, -0x1.f01ab6065515cp-56},
    {0x1.1800000000000p-1, 0x1.35028ad9d8c86p-1, -0x1.f01ab6065515cp-56},
    {0x1.1700000000000p-1, 0x1.36d77e9d34fd7p-1, -0x1.030a8308afc73p-55},
    {0x1.1700000000000p-1, 0x1.36d77e9d34fd7p-1, -0x1.030a8308afc73p-55},
    {0x1.1600000000000p-1, 0x1.38ae2171976e7p-1, 0x1.21512aa596ea3p-55},
    {0x1.1500000000000p-1, 0x1.3a86767257111p-1, 0x1.700f448ce4d66p-56},
    {0x1.1500000000000p-1, 0x1.3a86767257111p-1, 0x1.700f448ce4d66p-56},
    {0x1.1400000000000p-1, 0x1.3c6080c36bfb5p-1, 0x1.1930603d87b6ep-56},
    {0x1.1400000000000p-1, 0x1.3c6080c36bfb5p-1, 0x1.1930603d87b6ep-56},
    {0x1.1300000000000p-1, 0x1.3e3c43918f76cp-1, 0x1.59673d064b8bap-55},
    {0x1.1200000000000p-1, 0x1.4019c2125ca93p-1, 0x1.86cf0f38b461ap-57},
    {0x1.1200000000000p-1, 0x1.4019c2125ca93p-1, 0x1.86cf0f38b461ap-57},
    {0x1.1100000000000p-1, 0x1.41f8ff8471d61p-1, 0x1.eeba65347de21p-58},
    {0x1.1100000000000p-1, 0x1.41f8ff8471d61p-1, 0x1.eeba65347de21p-58},
    {0x1.1000000000000p-1, 0x1.43d9ff2f923c5p-1, -0x1.84f481051f71ap-56},
    {0x1.1000000000000p-1, 0x1.43d9ff2f923c5p-1, -0x1.84f481051f71ap-56},
    {0x1.0f00000000000p-1, 0x1.45bcc464c893ap-1, 0x1.45b00234d80aap-57},
    {0x1.0f00000000000p-1, 0x1.45bcc464c893ap-1, 0x1.45b00234d80aap-57},
    {0x1.0e00000000000p-1, 0x1.47a1527e8a2d3p-1, 0x1.2541aca7d5844p-55},
    {0x1.0d00000000000p-1, 0x1.4987ace0dabb0p-1, 0x1.f68ae35979f60p-55},
    {0x1.0d00000000000p-1, 0x1.4987ace0dabb0p-1, 0x1.f68ae35979f60p-55},
    {0x1.0c00000000000p-1, 0x1.4b6fd6f970c1fp-1, 0x1.c457b531506f6p-55},
    {0x1.0c00000000000p-1, 0x1.4b6fd6f970c1fp-1, 0x1.c457b531506f6p-55},
    {0x1.0b00000000000p-1, 0x1.4d59d43fdaba2p-1, -0x1.34d6c7eb974a5p-57},
    {0x1.0b00000000000p-1, 0x1.4d59d43fdaba2p-1, -0x1.34d6c7eb974a5p-57},
    {0x1.0a00000000000p-1, 0x1.4f45a835a4e19p-1, 0x1.d749362382a77p-56},
    {0x1.0a00000000000p-1, 0x1.4f45a835a4e19p-1, 0x1.d749362382a77p-56},
    {0x1.0900000000000p-1, 0x1.513356667fc57p-1, 0x1.ca64cc3d52c87p-56},
    {0x1.0900000000000p-1, 0x1.513356667fc57p-1, 0x1.ca64cc3d52c87p-56},
    {0x1.0800000000000p-1, 0x1.5322e26867857p-1, 0x1.988ba4aea614dp-56},
    {0x1.0700000000000p-1, 0x1.55144fdbcbd62p-1, 0x1.d66a6522e0f04p-55},
    {0x1.0700000000000p-1, 0x1.55144fdbcbd62p-1, 0x1.d66a6522e0f04p-55},
    {0x1.0600000000000p-1, 0x1.5707a26bb8c66p-1, 0x1.80bff3303dd48p-55},
    {0x1.0600000000000p-1, 0x1.5707a26bb8c66p-1, 0x1.80bff3303dd48p-55},
    {0x1.0500000000000p-1, 0x1.58fcddce004c4p-1, -0x1.c801a2d42e96cp-55},
    {0x1.0500000000000p-1, 0x1.58fcddce004c4p-1, -0x1.c801a2d42e96cp-55},
    {0x1.0400000000000p-1, 0x1.5af405c3649e0p-1, -0x1.6714fbcd8135bp-55},
    {0x1.0400000000000p-1, 0x1.5af405c3649e0p-1, -0x1.6714fbcd8135bp-55},
    {0x1.0300000000000p-1, 0x1.5ced1e17c35c5p-1, 0x1.6812a0aac67dep-55},
    {0x1.0300000000000p-1, 0x1.5ced1e17c35c5p-1, 0x1.6812a0aac67dep-55},
    {0x1.0200000000000p-1, 0x1.5ee82aa241920p-1, 0x1.1c066d235ee63p-56},
    {0x1.0200000000000p-1, 0x1.5ee82aa241920p-1, 0x1.1c066d235ee63p-56},
    {0x1.0100000000000p-1, 0x1.60e52f45788e3p-1, 0x1.d4bcd02c7194cp-55},
    {0x1.0100000000000p-1, 0x1.60e52f45788e3p-1, 0x1.d4bcd02c7194cp-55},
    {0x1.0000000000000p-1, 0x1.62e42fefa3800p-1, 0x1.ef35793c76730p-45},
};

// The rare arguments the fast forms leave: a result near a rounding boundary
// (ball arithmetic settles it), zero, negative arguments, infinities, NaN.
[[gnu::noinline, gnu::cold]] double SlowLog(TLogBase Base, double X) {
    if (X > 0.0 && X <= 0x1.fffffffffffffp+1023)
        return LogarithmBall(Base, X);
    const long double x = X;
    return static_cast<double>(Base == TLogBase::E ? std::log(x) : Base == TLogBase::Two ? std::log2(x) : std::log10(x));
}

// Whether the bound next to 1 settles Hi + Lo (rounded into Out).
[[gnu::noinline]] bool SettledNextToOne(double Hi, double Lo, double R2, double& Out) {
    const double err = std::fma(NearOneBoundR2, R2, NearOneBound) * Hi;
    Out = Hi + (Lo + err);
    return Out == Hi + (Lo - err);
}

// ln X as Hi + Lo within the bounds above; false for zero, negative
// arguments, infinities and NaN. NextToOne tells the buckets where e ln2 and
// the table cancel exactly (ln X = ln(1 + r) alone), R2 is r^2 rounded.
struct TLogSum {
    double Hi, Lo, R2;
    bool NextToOne;
};

// e ln2 - ln(T.Inv) + ln(1 + R) as Hi + Lo, |R| < 2^-8 (or -2^-9 <= R < 0 in
// the last bucket) exact.
[[gnu::always_inline]] inline TLogSum ReducedLogSum(double e, const TLogEntry& t, double r) {
    const TDd r2 = TwoProd(r, r);
    // Estrin's scheme keeps the chain of dependent operations short.
    const double c34 = std::fma(r, -1.0 / 4, 1.0 / 3);
    const double c56 = std::fma(r, -1.0 / 6, 1.0 / 5);
    const double c78 = std::fma(r, -1.0 / 8, 1.0 / 7);
    const double r4 = r2.Hi * r2.Hi;
    const double p = std::fma(r4, std::fma(r2.Hi, 1.0 / 9, c78), std::fma(r2.Hi, c56, c34));
    const double q = r2.Hi * r * p;
    const TDd s1 = FastTwoSum(e * Ln2Hi, t.Hi);
    const TDd s2 = TwoSum(s1.Hi, r);
    const TDd s3 = FastTwoSum(s2.Hi, -0.5 * r2.Hi);
    const double tails = std::fma(e, Ln2Lo, t.Lo) + s1.Lo;
    return {s3.Hi, ((tails + s2.Lo) + std::fma(r2.Lo, -0.5, s3.Lo)) + q, r2.Hi, s1.Hi == 0.0};
}

[[gnu::always_inline]] inline bool LogSum(double X, TLogSum& Out) {
    uint64_t bits = __builtin_bit_cast(uint64_t, X);
    int64_t exponent = static_cast<int64_t>(bits >> 52) - 1023;
    if (__builtin_expect(bits - 0x0010000000000000u >= 0x7fe0000000000000u, 0)) {
        // Below normal (scaled up), zero, negative, infinite or NaN.
        if (!(X > 0.0) || X == HUGE_VAL)
            return false;
        bits = __builtin_bit_cast(uint64_t, X * 0x1p52);
        exponent = static_cast<int64_t>(bits >> 52) - 1023 - 52;
    }
    const TLogEntry& t = LogTable[(bits >> 44) & 255];
    const double m = __builtin_bit_cast(double, (bits & 0x000fffffffffffffu) | 0x3ff0000000000000u);
    Out = ReducedLogSum(static_cast<double>(exponent), t, std::fma(m, t.Inv, -1.0));
    return true;
}

// Hi + Lo rounded, or Slow() when the bounds do not settle it.
template <class TSlow>
[[gnu::always_inline]] inline double RoundedLog(double Hi, double Lo, const TLogSum& S, TSlow Slow) {
    const double err = Bound * Hi;
    const double up = Hi + (Lo + err);
    if (__builtin_expect(up == Hi + (Lo - err), 1))
        return up;
    double out;
    if (S.NextToOne && SettledNextToOne(Hi, Lo, S.R2, out))
        return out;
    return Slow();
}

// (Hi + Lo) (Ch + Cl) as a double-double (see the bound above).
[[gnu::always_inline]] inline double ScaledLog(TLogBase Base, double X, double Ch, double Cl) {
    TLogSum s;
    if (!LogSum(X, s))
        return SlowLog(Base, X);
    const double hi = s.Hi * Ch;
    const double lo = std::fma(s.Hi, Ch, -hi) + std::fma(s.Hi, Cl, s.Lo * Ch);
    return RoundedLog(hi, lo, s, [=] { return SlowLog(Base, X); });
}

// ln(1 + X) for -2^-9 <= X < 2^-8, X outside of the cut below: the series of
// the buckets next to 1 with r = X, so the same bound holds.
// Elsewhere (X > -1) 1 + X = u + v exactly (an error-free sum) and
// ln(1 + X) = ln u + ln(1 + w), w = v/u, |w| <= 2^-53: w rounded (2^-106)
// and w^2/2 left out (2^-107) are below 2^-96 of |ln u| >= 2^-9 (u is at most
// 1 - 2^-9 or at least 1 + 2^-8), and w moves the result by 2^-44 of itself:
// the bound above still holds with room. The slow path is the ball form of
// ln(1 + X) itself (not of ln u).
[[gnu::always_inline]] inline bool LogOnePlusSum(double X, TLogSum& Out) {
    if (X >= -0x1p-9 && X < 0x1p-8) {
        Out = ReducedLogSum(0.0, LogTable[0], X);
        return true;
    }
    const TDd u = TwoSum(1.0, X);
    if (!LogSum(u.Hi, Out))
        return false;
    Out.Lo += u.Lo / u.Hi;
    Out.NextToOne = false; // w is not within the bound next to 1
    return true;
}

} // namespace

__attribute__((target_clones("fma", "default"))) double Ln(double X) {
    TLogSum s;
    if (!LogSum(X, s))
        return SlowLog(TLogBase::E, X);
    return RoundedLog(s.Hi, s.Lo, s, [=] { return SlowLog(TLogBase::E, X); });
}

__attribute__((target_clones("fma", "default"))) bool LnSum(double X, double& Hi, double& Lo) {
    TLogSum s;
    if (!LogSum(X, s))
        return false;
    Hi = s.Hi;
    Lo = s.Lo;
    return true;
}

__attribute__((target_clones("fma", "default"))) double Log2(double X) {
    return ScaledLog(TLogBase::Two, X, InvLn2Hi, InvLn2Lo);
}

__attribute__((target_clones("fma", "default"))) double Log10(double X) {
    return ScaledLog(TLogBase::Ten, X, InvLn10Hi, InvLn10Lo);
}

// Below 2^-53 ln(1 + X) = X - X^2/2 rounds to X (X/2 is below half the
// relative gap next to X). -1, below and not finite: the extended-precision
// form.
__attribute__((target_clones("fma", "default"))) double Ln1(double X) {
    if (std::fabs(X) < 0x1p-53)
        return X;
    TLogSum s;
    if (X > -1.0 && LogOnePlusSum(X, s))
        return RoundedLog(s.Hi, s.Lo, s, [=] { return LogOnePlusBall(X); });
    return static_cast<double>(std::log1p(static_cast<long double>(X)));
}

} // namespace Rodu387
} // namespace Kelrune
