#include "kelrune/core/math/Rodu387Real.h"

#include <cmath>
#include <cstdint>

#include "kelrune/native/mathext/detail/DoubleDouble.h"
#include "kelrune/core/math/Rodu387Pieces.h"
#include "kelrune/core/math/detail/LogKernel.h"
#include "kelrune/native/mathext/detail/LogarithmBall.h"

// ln x from the reduction of core/math/detail/LogKernel.h (x = 2^e m,
// r = m inv - 1 exact, t1 = e Ln2Hi - ln(inv)'s head exact; see there), in
// two forms: a fast one in plain double steps with an error bound that grows
// with r^2, tried first, and the double-double form of LogKernel.h (within
// 2^-67.2 |ln x|), tried when the fast one's rounding test fails.
//
// Fast form (PlainSum of LogKernel.h): hi = t1 + r and its error lo1 by a fast two-sum (exact),
// w = r^3 p - r^2/2 by one FMA with p = 1/3 - r/4 + ... - r^5/8,
// tails = e Ln2Lo + Tl, lo = (lo1 + tails) + w. Error bound (absolute):
// - the Taylor terms left out: below |r|^9/9 (1 + 2^-7) < 2^-59.1 r^2;
// - w: r^2 rounded (2^-53 relative: 2^-54 r^2 in r^2/2), r^3 p rounded
//   (r^3 within 2^-52 and p within 2^-51.8 of themselves: 2^-50.9 of
//   r^3 p < 2^-9.5 r^2, so 2^-60.4 r^2), the FMA's rounding (2^-53 of
//   |w| < 0.5014 r^2: 2^-54 r^2); together 2^-52.9 r^2;
// - lo's sums: the first is below 2^-53 |hi| + (|e| + 2) 2^-44 and is
//   rounded by 2^-106 |hi| + 2^-97 (|e| + 2) (Ln1 adds its v/u, below
//   2^-53 <= 2^-44 |hi|, there: another 2^-96 |hi| + 2^-97 (|e| + 2)), the
//   last by 2^-53 |lo|, |lo| < 0.502 r^2 + 2^-43 |hi| + (|e| + 2) 2^-44 (its
//   parts other than r^2 within 2^-95 |hi| + 2^-97 (|e| + 2)); all exact
//   next to 1 (there t1 = tails = lo1 = 0 and lo = w);
// - the table, ln2 and tails as in the double-double form: below 2^-86 of
//   |ln x| (zero next to 1).
// Together below 2^-52.9 r^2 + 2^-59.1 r^2 + 2^-54 r^2 + 2^-84 |ln x| <
// 2^-52.3 r^2 + 2^-84 |ln x|, |ln x| within 2^-7 of |hi|. The test takes
// 2^-51 r2 + 2^-80 |hi| (r2 = r^2 rounded): the margin, at least
// 2^-51.8 r^2 + 2^-80.2 |hi|, covers the rounding of lo +- bound (below
// 2^-53.9 r^2 + 2^-95 |hi| + 2^-97 (|e| + 2)), so both ends rounding to the
// same double settles the result. Most arguments pass: for |ln x| near 1
// about 1 in 10^4 or fewer fails; next to 1 the bound is 2^-51 |r| of the
// result, and about 8 |r| fail there (1 in 30 for r near 2^-8).
//
// The double-double form's test takes 2^-66, a margin of 2.3x over its
// bound (for the rounding of lo +- bound as well). A result is returned
// only when both ends of hi + lo +- bound round to the same double (all but
// about 1 argument in 6000).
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
// hi Ch, its rounding error by an FMA, and lo Ch + hi Cl, rounded twice by
// 2^-53 of at most 2^-52 of the result; lo Cl (2^-105) is left out. That
// adds below 2^-103.4 of the result to either bound (the fast bound's r^2
// part is scaled by Ch). The exact results
// (log2 of powers of 2, log10 of powers of 10) are integers, which an error
// this small never rounds away, and no other result is a midpoint.
//
// Built for processors with and without FMA as the exponentials are: the
// exact products need it, and without it the C library's fma gives the same
// (correct) values, more slowly.
namespace Kelrune {
inline namespace Rodu387 {
// logarithm_table.py in tests/math/data.
const LogKernel::TEntry LogKernel::Table[256] = {
    {0x1.0000000000000p+0, 0x0.0p+0, 0x0.0p+0},
    {0x1.fd00000000000p-1, 0x1.8121214580000p-8, 0x1.ad50382973f27p-46},
    {0x1.fb00000000000p-1, 0x1.41929f9680000p-7, 0x1.977c755d01368p-46},
    {0x1.f900000000000p-1, 0x1.c317384c80000p-7, -0x1.41f33fcefb9fep-44},
    {0x1.f700000000000p-1, 0x1.228fb1fea0000p-6, 0x1.713e3284991fep-45},
    {0x1.f500000000000p-1, 0x1.63d6178690000p-6, 0x1.7abf389596542p-47},
    {0x1.f300000000000p-1, 0x1.a55f548c60000p-6, -0x1.de0709f2d03c9p-45},
    {0x1.f100000000000p-1, 0x1.e72bf28140000p-6, -0x1.8d75149774d47p-45},
    {0x1.f000000000000p-1, 0x1.0415d89e78000p-5, -0x1.dddc7f461c516p-44},
    {0x1.ee00000000000p-1, 0x1.252f32f8d0000p-5, 0x1.83e9ae021b67bp-45},
    {0x1.ec00000000000p-1, 0x1.466aed42e0000p-5, -0x1.c167375bdfd28p-45},
    {0x1.ea00000000000p-1, 0x1.67c94f2d48000p-5, 0x1.dac20827cca0cp-44},
    {0x1.e800000000000p-1, 0x1.894aa149f8000p-5, 0x1.9a19a8be97661p-44},
    {0x1.e600000000000p-1, 0x1.aaef2d0fb0000p-5, 0x1.0fc1a353bb42ep-45},
    {0x1.e500000000000p-1, 0x1.bbcebfc690000p-5, -0x1.7bf868c317c2ap-46},
    {0x1.e300000000000p-1, 0x1.dda8adc680000p-5, -0x1.1b1ac64d9e42fp-45},
    {0x1.e100000000000p-1, 0x1.ffa6911ab8000p-5, 0x1.3008c98381a8fp-45},
    {0x1.df00000000000p-1, 0x1.10e45b3cb0000p-4, -0x1.7cf69284a3465p-44},
    {0x1.dd00000000000p-1, 0x1.2207b5c784000p-4, 0x1.49d8cfc10c7bfp-44},
    {0x1.dc00000000000p-1, 0x1.2aa04a4470000p-4, 0x1.7a48ba8b1cb41p-44},
    {0x1.da00000000000p-1, 0x1.3bdf5a7d20000p-4, -0x1.19bd0ad125895p-44},
    {0x1.d800000000000p-1, 0x1.4d3115d208000p-4, -0x1.53a2582f4e1efp-48},
    {0x1.d700000000000p-1, 0x1.55e10050e0000p-4, 0x1.c1d740c53c72ep-47},
    {0x1.d500000000000p-1, 0x1.674f089364000p-4, 0x1.a79994c9d3302p-44},
    {0x1.d300000000000p-1, 0x1.78d02263d8000p-4, 0x1.69b5794b69fb7p-47},
    {0x1.d200000000000p-1, 0x1.8197e2f410000p-4, -0x1.c0fe460d20041p-44},
    {0x1.d000000000000p-1, 0x1.9335e5d594000p-4, 0x1.3115c3abd47dap-45},
    {0x1.ce00000000000p-1, 0x1.a4e7640b1c000p-4, -0x1.e42b6b94407c8p-47},
    {0x1.cd00000000000p-1, 0x1.adc77ee5b0000p-4, -0x1.573b209c31904p-44},
    {0x1.cb00000000000p-1, 0x1.bf968769fc000p-4, 0x1.4218c8d824283p-45},
    {0x1.c900000000000p-1, 0x1.d179788218000p-4, 0x1.36433b5efbeedp-44},
    {0x1.c800000000000p-1, 0x1.da72763844000p-4, 0x1.a89401fa71733p-46},
    {0x1.c600000000000p-1, 0x1.ec739830a0000p-4, 0x1.11fcba80cdd10p-44},
    {0x1.c500000000000p-1, 0x1.f57bc7d900000p-4, 0x1.76a6c9ea8b04ep-46},
    {0x1.c300000000000p-1, 0x1.03cdc0a51e000p-3, 0x1.81a9cf169fc5cp-44},
    {0x1.c200000000000p-1, 0x1.08598b59e4000p-3, -0x1.7e5dd7009902cp-45},
    {0x1.c000000000000p-1, 0x1.1178e8227e000p-3, 0x1.1ef78ce2d07f2p-45},
    {0x1.bf00000000000p-1, 0x1.160c8024b2000p-3, 0x1.ec2d2a9009e3dp-45},
    {0x1.bd00000000000p-1, 0x1.1f3b925f26000p-3, -0x1.5f74e9b083633p-46},
    {0x1.bc00000000000p-1, 0x1.23d712a49c000p-3, 0x1.00d238fd3df5cp-46},
    {0x1.ba00000000000p-1, 0x1.2d1610c868000p-3, 0x1.39d6ccb81b4a1p-47},
    {0x1.b900000000000p-1, 0x1.31b994d3a4000p-3, 0x1.f098ee3a50810p-44},
    {0x1.b700000000000p-1, 0x1.3b08b67580000p-3, -0x1.aade8f29320fbp-44},
    {0x1.b600000000000p-1, 0x1.3fb45a5992000p-3, 0x1.19713c0cae559p-44},
    {0x1.b400000000000p-1, 0x1.4913d8333c000p-3, -0x1.53e43558124c4p-44},
    {0x1.b300000000000p-1, 0x1.4dc7b897bc000p-3, 0x1.c79b60ae1ff0fp-47},
    {0x1.b100000000000p-1, 0x1.5737cc9018000p-3, 0x1.9baa7a6b887f6p-44},
    {0x1.b000000000000p-1, 0x1.5bf406b544000p-3, -0x1.27023eb68981cp-46},
    {0x1.ae00000000000p-1, 0x1.6574ebe8c2000p-3, -0x1.98c1d34f0f462p-44},
    {0x1.ad00000000000p-1, 0x1.6a399dabbe000p-3, -0x1.8f934e66a15a6p-44},
    {0x1.ac00000000000p-1, 0x1.6f0128b756000p-3, 0x1.577390d31ef0fp-44},
    {0x1.aa00000000000p-1, 0x1.7898d85444000p-3, 0x1.8e67be3dbaf3fp-44},
    {0x1.a900000000000p-1, 0x1.7d6903caf6000p-3, -0x1.4c06b17c301d7p-45},
    {0x1.a700000000000p-1, 0x1.871213750e000p-3, 0x1.328eb42f9af75p-44},
    {0x1.a600000000000p-1, 0x1.8beafeb390000p-3, -0x1.73d54aae92cd1p-47},
    {0x1.a500000000000p-1, 0x1.90c6db9fcc000p-3, -0x1.935f57718d7cap-46},
    {0x1.a300000000000p-1, 0x1.9a8778deba000p-3, 0x1.470fa3efec390p-44},
    {0x1.a200000000000p-1, 0x1.9f6c40708a000p-3, -0x1.337d94bcd3f43p-44},
    {0x1.a100000000000p-1, 0x1.a454082e6a000p-3, 0x1.60a77c81f7171p-44},
    {0x1.9f00000000000p-1, 0x1.ae2ca6f672000p-3, 0x1.7a8d5ae54f550p-44},
    {0x1.9e00000000000p-1, 0x1.b31d8575bc000p-3, 0x1.c794e562a63cbp-44},
    {0x1.9d00000000000p-1, 0x1.b811730b82000p-3, 0x1.e90683b9cd768p-46},
    {0x1.9c00000000000p-1, 0x1.bd087383be000p-3, -0x1.d4bc4595412b6p-45},
    {0x1.9a00000000000p-1, 0x1.c6ffbc6f00000p-3, 0x1.ee138d3a69d43p-44},
    {0x1.9900000000000p-1, 0x1.cc000c9db4000p-3, -0x1.d6d585d57aff9p-46},
    {0x1.9800000000000p-1, 0x1.d1037f2656000p-3, -0x1.84a7e75b6f6e4p-47},
    {0x1.9600000000000p-1, 0x1.db13db0d48000p-3, 0x1.2806a847527e6p-44},
    {0x1.9500000000000p-1, 0x1.e020cc6236000p-3, -0x1.52b00adb91424p-45},
    {0x1.9400000000000p-1, 0x1.e530effe72000p-3, -0x1.fdbdbb13f7c18p-44},
    {0x1.9300000000000p-1, 0x1.ea4449f04a000p-3, 0x1.5e91663732a36p-44},
    {0x1.9100000000000p-1, 0x1.f474b134e0000p-3, -0x1.bae49f1df7b5ep-44},
    {0x1.9000000000000p-1, 0x1.f991c6cb3c000p-3, -0x1.90d04cd7cc834p-44},
    {0x1.8f00000000000p-1, 0x1.feb2233ea0000p-3, 0x1.f3418de00938bp-45},
    {0x1.8e00000000000p-1, 0x1.01eae5626c000p-2, 0x1.a43dcfade85aep-44},
    {0x1.8d00000000000p-1, 0x1.047e60cde8000p-2, 0x1.dbdf10d397f3cp-45},
    {0x1.8b00000000000p-1, 0x1.09aa572e6c000p-2, 0x1.b50a1e1734342p-44},
    {0x1.8a00000000000p-1, 0x1.0c42d67616000p-2, 0x1.7188b163ceae9p-45},
    {0x1.8900000000000p-1, 0x1.0edd060b78000p-2, 0x1.019b52d8435f5p-47},
    {0x1.8800000000000p-1, 0x1.1178e8227e000p-2, 0x1.1ef78ce2d07f2p-44},
    {0x1.8700000000000p-1, 0x1.14167ef367000p-2, 0x1.e0c07824daaf5p-44},
    {0x1.8600000000000p-1, 0x1.16b5ccbad0000p-2, -0x1.23299042d74bfp-44},
    {0x1.8400000000000p-1, 0x1.1bf99635a7000p-2, -0x1.1ac89575c2125p-44},
    {0x1.8300000000000p-1, 0x1.1e9e16788a000p-2, -0x1.82eaed3c8b65ep-44},
    {0x1.8200000000000p-1, 0x1.214456d0ec000p-2, -0x1.caf0428b728a3p-44},
    {0x1.8100000000000p-1, 0x1.23ec5991ec000p-2, -0x1.6dbe448a2e522p-44},
    {0x1.8000000000000p-1, 0x1.269621134e000p-2, -0x1.1b61f10522625p-44},
    {0x1.7f00000000000p-1, 0x1.2941afb187000p-2, -0x1.210c2b730e28bp-44},
    {0x1.7e00000000000p-1, 0x1.2bef07cdc9000p-2, 0x1.a9cfa4a5004f4p-45},
    {0x1.7c00000000000p-1, 0x1.314f1e1d36000p-2, -0x1.8e27ad3213cb8p-45},
    {0x1.7b00000000000p-1, 0x1.3401e12aed000p-2, -0x1.17c73556e291dp-44},
    {0x1.7a00000000000p-1, 0x1.36b6776be1000p-2, 0x1.16ecdb0f177c8p-46},
    {0x1.7900000000000p-1, 0x1.396ce359bc000p-2, -0x1.5839c5663663dp-47},
    {0x1.7800000000000p-1, 0x1.3c25277333000p-2, 0x1.83b54b606bd5cp-46},
    {0x1.7700000000000p-1, 0x1.3edf463c17000p-2, -0x1.f067c297f2c3fp-44},
    {0x1.7600000000000p-1, 0x1.419b423d5f000p-2, -0x1.ce379226de3ecp-44},
    {0x1.7500000000000p-1, 0x1.44591e053a000p-2, -0x1.6e95892923d88p-47},
    {0x1.7400000000000p-1, 0x1.4718dc271c000p-2, 0x1.06c18fb4c14c5p-44},
    {0x1.7300000000000p-1, 0x1.49da7f3bcc000p-2, 0x1.07b334daf4b9ap-44},
    {0x1.7200000000000p-1, 0x1.4c9e09e173000p-2, -0x1.e20891b0ad8a4p-45},
    {0x1.7100000000000p-1, 0x1.4f637ebbaa000p-2, -0x1.fc158cb3124b9p-44},
    {0x1.7000000000000p-1, 0x1.522ae0738a000p-2, 0x1.ebe708164c759p-45},
    {0x1.6f00000000000p-1, 0x1.54f431b7be000p-2, 0x1.a8954c0910952p-46},
    {0x1.6e00000000000p-1, 0x1.57bf753c8d000p-2, 0x1.fadedee5d40efp-46},
    {0x1.6d00000000000p-1, 0x1.5a8cadbbee000p-2, -0x1.7c79b0af7ecf8p-48},
    {0x1.6c00000000000p-1, 0x1.5d5bddf596000p-2, -0x1.a0b2a08a465dcp-47},
    {0x1.6b00000000000p-1, 0x1.602d08af09000p-2, 0x1.ebe9176df3f65p-46},
    {0x1.6a00000000000p-1, 0x1.630030b3ab000p-2, -0x1.db623e731ae00p-45},
    {0x1.6900000000000p-1, 0x1.65d558d4ce000p-2, 0x1.544fd2dc5bdc0p-51},
    {0x1.6800000000000p-1, 0x1.68ac83e9c7000p-2, -0x1.7af966c548a30p-44},
    {0x1.6700000000000p-1, 0x1.6b85b4cffa000p-2, 0x1.fe6750d372503p-45},
    {0x1.6600000000000p-1, 0x1.6e60ee6af2000p-2, -0x1.a37a6a0f7749ep-44},
    {0x1.6500000000000p-1, 0x1.713e33a46a000p-2, 0x1.7b9b2617e9472p-46},
    {0x1.6400000000000p-1, 0x1.741d876c68000p-2, -0x1.13a7b5b11cfa7p-44},
    {0x1.6300000000000p-1, 0x1.76feecb947000p-2, 0x1.74bb9c9852c57p-46},
    {0x1.6200000000000p-1, 0x1.79e26687d0000p-2, -0x1.309c168817444p-44},
    {0x1.6100000000000p-1, 0x1.7cc7f7db47000p-2, -0x1.7c98438023cdcp-44},
    {0x1.6000000000000p-1, 0x1.7fafa3bd81000p-2, 0x1.46fb79bf6d4cbp-44},
    {0x1.5f00000000000p-1, 0x1.82996d3ef9000p-2, -0x1.0d52aa30536bbp-44},
    {0x1.5e00000000000p-1, 0x1.85855776dd000p-2, -0x1.015486666443bp-44},
    {0x1.5d00000000000p-1, 0x1.8873658328000p-2, -0x1.988e21f7fc497p-45},
    {0x1.5c00000000000p-1, 0x1.8b639a88b3000p-2, -0x1.05ae1e5e70470p-45},
    {0x1.5b00000000000p-1, 0x1.8e55f9b34a000p-2, -0x1.1f21d89c89c45p-44},
    {0x1.5a00000000000p-1, 0x1.914a8635bf000p-2, 0x1.a2652b44673e1p-44},
    {0x1.5900000000000p-1, 0x1.9441434a03000p-2, 0x1.2cb81c95fff43p-45},
    {0x1.5800000000000p-1, 0x1.973a343135000p-2, 0x1.ab73b16bf4984p-44},
    {0x1.5800000000000p-1, 0x1.973a343135000p-2, 0x1.ab73b16bf4984p-44},
    {0x1.5700000000000p-1, 0x1.9a355c33bd000p-2, 0x1.ae73535438bebp-44},
    {0x1.5600000000000p-1, 0x1.9d32bea15f000p-2, -0x1.6279e10d0c0b0p-45},
    {0x1.5500000000000p-1, 0x1.a0325ed150000p-2, -0x1.2dc20b0d5e095p-45},
    {0x1.5400000000000p-1, 0x1.a334402250000p-2, -0x1.61cdd40314305p-44},
    {0x1.5300000000000p-1, 0x1.a63865fabd000p-2, 0x1.d7bae3eeaa2e6p-47},
    {0x1.5200000000000p-1, 0x1.a93ed3c8ae000p-2, -0x1.8724350562169p-44},
    {0x1.5100000000000p-1, 0x1.ac478d0205000p-2, 0x1.bc0e8cc8a54afp-48},
    {0x1.5100000000000p-1, 0x1.ac478d0205000p-2, 0x1.bc0e8cc8a54afp-48},
    {0x1.5000000000000p-1, 0x1.af5295248d000p-2, -0x1.17cc552774458p-45},
    {0x1.4f00000000000p-1, 0x1.b25fefb60d000p-2, -0x1.347cf9c45db45p-44},
    {0x1.4e00000000000p-1, 0x1.b56fa04463000p-2, -0x1.bdab6b49ef99bp-44},
    {0x1.4d00000000000p-1, 0x1.b881aa659c000p-2, -0x1.b65ac58ba5c9cp-45},
    {0x1.4c00000000000p-1, 0x1.bb9611b80e000p-2, 0x1.7d85bf40a666dp-45},
    {0x1.4b00000000000p-1, 0x1.beacd9e272000p-2, -0x1.4bac8923c3257p-44},
    {0x1.4b00000000000p-1, 0x1.beacd9e272000p-2, -0x1.4bac8923c3257p-44},
    {0x1.4a00000000000p-1, 0x1.c1c60693fa000p-2, 0x1.cec807fe8e180p-45},
    {0x1.4900000000000p-1, 0x1.c4e19b8472000p-2, 0x1.e0d23293066a0p-45},
    {0x1.4800000000000p-1, 0x1.c7ff9c7455000p-2, 0x1.324911f56db29p-44},
    {0x1.4700000000000p-1, 0x1.cb200d2ceb000p-2, 0x1.90b9d9a2cb517p-44},
    {0x1.4600000000000p-1, 0x1.ce42f18064000p-2, 0x1.d0d0798270b2ap-44},
    {0x1.4600000000000p-1, 0x1.ce42f18064000p-2, 0x1.d0d0798270b2ap-44},
    {0x1.4500000000000p-1, 0x1.d1684d49f4000p-2, 0x1.ab9d98a582718p-44},
    {0x1.4400000000000p-1, 0x1.d490246df0000p-2, -0x1.652280b2c4c2cp-44},
    {0x1.4300000000000p-1, 0x1.d7ba7ad9e8000p-2, -0x1.3022bb88a325bp-45},
    {0x1.4200000000000p-1, 0x1.dae75484c9000p-2, 0x1.856f4a7c8e7a6p-44},
    {0x1.4200000000000p-1, 0x1.dae75484c9000p-2, 0x1.856f4a7c8e7a6p-44},
    {0x1.4100000000000p-1, 0x1.de16b56ef9000p-2, 0x1.e08cfe6fe4752p-47},
    {0x1.4000000000000p-1, 0x1.e148a1a272000p-2, 0x1.b36537e3375b2p-44},
    {0x1.3f00000000000p-1, 0x1.e47d1d32e6000p-2, 0x1.df865b95578b8p-44},
    {0x1.3f00000000000p-1, 0x1.e47d1d32e6000p-2, 0x1.df865b95578b8p-44},
    {0x1.3e00000000000p-1, 0x1.e7b42c3ddb000p-2, -0x1.465505372bd08p-45},
    {0x1.3d00000000000p-1, 0x1.eaedd2eaca000p-2, -0x1.bcf314a1b2d37p-44},
    {0x1.3c00000000000p-1, 0x1.ee2a156b41000p-2, 0x1.f27f45a470251p-45},
    {0x1.3b00000000000p-1, 0x1.f168f7fb06000p-2, -0x1.d6fb40a7c0c6ep-45},
    {0x1.3b00000000000p-1, 0x1.f168f7fb06000p-2, -0x1.d6fb40a7c0c6ep-45},
    {0x1.3a00000000000p-1, 0x1.f4aa7ee032000p-2, -0x1.b4c86a43fad5dp-44},
    {0x1.3900000000000p-1, 0x1.f7eeae6b57000p-2, 0x1.873001acabb96p-44},
    {0x1.3800000000000p-1, 0x1.fb358af7a5000p-2, -0x1.def40b87d36d9p-44},
    {0x1.3800000000000p-1, 0x1.fb358af7a5000p-2, -0x1.def40b87d36d9p-44},
    {0x1.3700000000000p-1, 0x1.fe7f18eb04000p-2, -0x1.60f51ceb37e7ap-45},
    {0x1.3600000000000p-1, 0x1.00e5ae5b20800p-1, -0x1.53ba3b1727b1cp-47},
    {0x1.3500000000000p-1, 0x1.028d2d6a96000p-1, 0x1.fa3fec303d080p-44},
    {0x1.3500000000000p-1, 0x1.028d2d6a96000p-1, 0x1.fa3fec303d080p-44},
    {0x1.3400000000000p-1, 0x1.04360be760000p-1, 0x1.d6774030d58c4p-44},
    {0x1.3300000000000p-1, 0x1.05e04c1aa3000p-1, -0x1.fcfe79d1ac1c7p-44},
    {0x1.3300000000000p-1, 0x1.05e04c1aa3000p-1, -0x1.fcfe79d1ac1c7p-44},
    {0x1.3200000000000p-1, 0x1.078bf0533c800p-1, -0x1.4bf6edf090501p-44},
    {0x1.3100000000000p-1, 0x1.0938fae5d9000p-1, -0x1.65023ebc627dbp-45},
    {0x1.3000000000000p-1, 0x1.0ae76e2d05800p-1, -0x1.82de51de06076p-44},
    {0x1.3000000000000p-1, 0x1.0ae76e2d05800p-1, -0x1.82de51de06076p-44},
    {0x1.2f00000000000p-1, 0x1.0c974c8943000p-1, 0x1.cdc0a7cdcbb87p-45},
    {0x1.2e00000000000p-1, 0x1.0e4898611d000p-1, -0x1.8f599fe1ffa30p-44},
    {0x1.2e00000000000p-1, 0x1.0e4898611d000p-1, -0x1.8f599fe1ffa30p-44},
    {0x1.2d00000000000p-1, 0x1.0ffb54213a800p-1, -0x1.c5108822a3283p-44},
    {0x1.2c00000000000p-1, 0x1.11af823c75800p-1, 0x1.53cdc223111a7p-44},
    {0x1.2c00000000000p-1, 0x1.11af823c75800p-1, 0x1.53cdc223111a7p-44},
    {0x1.2b00000000000p-1, 0x1.1365252bf0800p-1, 0x1.930b4c43a97c2p-47},
    {0x1.2a00000000000p-1, 0x1.151c3f6f29800p-1, -0x1.edd97a293ae49p-45},
    {0x1.2a00000000000p-1, 0x1.151c3f6f29800p-1, -0x1.edd97a293ae49p-45},
    {0x1.2900000000000p-1, 0x1.16d4d38c11800p-1, 0x1.fa75d42395d88p-45},
    {0x1.2800000000000p-1, 0x1.188ee40f24000p-1, -0x1.accec41d52e6cp-44},
    {0x1.2800000000000p-1, 0x1.188ee40f24000p-1, -0x1.accec41d52e6cp-44},
    {0x1.2700000000000p-1, 0x1.1a4a738b7a000p-1, 0x1.9e2b126042793p-44},
    {0x1.2600000000000p-1, 0x1.1c07849ae6000p-1, 0x1.cacdeed70e667p-51},
    {0x1.2600000000000p-1, 0x1.1c07849ae6000p-1, 0x1.cacdeed70e667p-51},
    {0x1.2500000000000p-1, 0x1.1dc619de06800p-1, 0x1.441b50bb38388p-45},
    {0x1.2400000000000p-1, 0x1.1f8635fc61800p-1, -0x1.a7242c9fe81d3p-45},
    {0x1.2400000000000p-1, 0x1.1f8635fc61800p-1, -0x1.a7242c9fe81d3p-45},
    {0x1.2300000000000p-1, 0x1.2147dba47a000p-1, 0x1.c9d579851b8b6p-44},
    {0x1.2200000000000p-1, 0x1.230b0d8bec000p-1, -0x1.b40fe646de661p-44},
    {0x1.2200000000000p-1, 0x1.230b0d8bec000p-1, -0x1.b40fe646de661p-44},
    {0x1.2100000000000p-1, 0x1.24cfce6f81000p-1, -0x1.32cb5b2e5bdd7p-44},
    {0x1.2000000000000p-1, 0x1.269621134d800p-1, 0x1.c93c1df5bb3b6p-44},
    {0x1.2000000000000p-1, 0x1.269621134d800p-1, 0x1.c93c1df5bb3b6p-44},
    {0x1.1f00000000000p-1, 0x1.285e0842ca000p-1, 0x1.c1c4d866d5f22p-44},
    {0x1.1e00000000000p-1, 0x1.2a2786d0ec000p-1, 0x1.06d2be797882dp-45},
    {0x1.1e00000000000p-1, 0x1.2a2786d0ec000p-1, 0x1.06d2be797882dp-45},
    {0x1.1d00000000000p-1, 0x1.2bf29f9842000p-1, -0x1.e275c79e2c481p-44},
    {0x1.1d00000000000p-1, 0x1.2bf29f9842000p-1, -0x1.e275c79e2c481p-44},
    {0x1.1c00000000000p-1, 0x1.2dbf557b0e000p-1, -0x1.7a6e507b9dc11p-46},
    {0x1.1b00000000000p-1, 0x1.2f8dab6363000p-1, 0x1.bcccfdd1febc9p-44},
    {0x1.1b00000000000p-1, 0x1.2f8dab6363000p-1, 0x1.bcccfdd1febc9p-44},
    {0x1.1a00000000000p-1, 0x1.315da44340800p-1, -0x1.74e93c5a0ed9cp-45},
    {0x1.1a00000000000p-1, 0x1.315da44340800p-1, -0x1.74e93c5a0ed9cp-45},
    {0x1.1900000000000p-1, 0x1.332f4314ad800p-1, -0x1.a96c3d4e8a818p-47},
    {0x1.1800000000000p-1, 0x1.35028ad9d9000p-1, -0x1.bd1f01ab60655p-44},
    {0x1.1800000000000p-1, 0x1.35028ad9d9000p-1, -0x1.bd1f01ab60655p-44},
    {0x1.1700000000000p-1, 0x1.36d77e9d35000p-1, -0x1.4a061506115f9p-48},
    {0x1.1700000000000p-1, 0x1.36d77e9d35000p-1, -0x1.4a061506115f9p-48},
    {0x1.1600000000000p-1, 0x1.38ae217197800p-1, -0x1.18b7abb5569a4p-45},
    {0x1.1500000000000p-1, 0x1.3a86767257000p-1, 0x1.112e01e8919cap-45},
    {0x1.1500000000000p-1, 0x1.3a86767257000p-1, 0x1.112e01e8919cap-45},
    {0x1.1400000000000p-1, 0x1.3c6080c36c000p-1, -0x1.2b7367cfe13c2p-47},
    {0x1.1400000000000p-1, 0x1.3c6080c36c000p-1, -0x1.2b7367cfe13c2p-47},
    {0x1.1300000000000p-1, 0x1.3e3c43918f800p-1, -0x1.27534c617cda4p-46},
    {0x1.1200000000000p-1, 0x1.4019c2125c800p-1, 0x1.498c367879c5ap-44},
    {0x1.1200000000000p-1, 0x1.4019c2125c800p-1, 0x1.498c367879c5ap-44},
    {0x1.1100000000000p-1, 0x1.41f8ff8472000p-1, -0x1.4f7845166b2e1p-44},
    {0x1.1100000000000p-1, 0x1.41f8ff8472000p-1, -0x1.4f7845166b2e1p-44},
    {0x1.1000000000000p-1, 0x1.43d9ff2f92000p-1, 0x1.e267b0b7efae1p-44},
    {0x1.1000000000000p-1, 0x1.43d9ff2f92000p-1, 0x1.e267b0b7efae1p-44},
    {0x1.0f00000000000p-1, 0x1.45bcc464c8800p-1, 0x1.3a145b00234d8p-45},
    {0x1.0f00000000000p-1, 0x1.45bcc464c8800p-1, 0x1.3a145b00234d8p-45},
    {0x1.0e00000000000p-1, 0x1.47a1527e8a000p-1, 0x1.69a4a83594fabp-44},
    {0x1.0d00000000000p-1, 0x1.4987ace0da800p-1, 0x1.d83ed15c6b2f4p-44},
    {0x1.0d00000000000p-1, 0x1.4987ace0da800p-1, 0x1.d83ed15c6b2f4p-44},
    {0x1.0c00000000000p-1, 0x1.4b6fd6f971000p-1, -0x1.f047750959d5fp-44},
    {0x1.0c00000000000p-1, 0x1.4b6fd6f971000p-1, -0x1.f047750959d5fp-44},
    {0x1.0b00000000000p-1, 0x1.4d59d43fda800p-1, 0x1.d0f65949c0a34p-44},
    {0x1.0b00000000000p-1, 0x1.4d59d43fda800p-1, 0x1.d0f65949c0a34p-44},
    {0x1.0a00000000000p-1, 0x1.4f45a835a5000p-1, -0x1.e6c516d93b8fbp-45},
    {0x1.0a00000000000p-1, 0x1.4f45a835a5000p-1, -0x1.e6c516d93b8fbp-45},
    {0x1.0900000000000p-1, 0x1.5133566680000p-1, -0x1.d46359b33c2adp-44},
    {0x1.0900000000000p-1, 0x1.5133566680000p-1, -0x1.d46359b33c2adp-44},
    {0x1.0800000000000p-1, 0x1.5322e26867800p-1, 0x1.5ccc45d257531p-47},
    {0x1.0700000000000p-1, 0x1.55144fdbcc000p-1, -0x1.4ec532b35ba3ep-44},
    {0x1.0700000000000p-1, 0x1.55144fdbcc000p-1, -0x1.4ec532b35ba3ep-44},
    {0x1.0600000000000p-1, 0x1.5707a26bb9000p-1, -0x1.cccfe80199f84p-44},
    {0x1.0600000000000p-1, 0x1.5707a26bb9000p-1, -0x1.cccfe80199f84p-44},
    {0x1.0500000000000p-1, 0x1.58fcddce00800p-1, -0x1.9e3900345a85dp-44},
    {0x1.0500000000000p-1, 0x1.58fcddce00800p-1, -0x1.9e3900345a85dp-44},
    {0x1.0400000000000p-1, 0x1.5af405c364800p-1, 0x1.dfa63ac10c9fbp-45},
    {0x1.0400000000000p-1, 0x1.5af405c364800p-1, 0x1.dfa63ac10c9fbp-45},
    {0x1.0300000000000p-1, 0x1.5ced1e17c3800p-1, -0x1.1d52fdabeaa73p-44},
    {0x1.0300000000000p-1, 0x1.5ced1e17c3800p-1, -0x1.1d52fdabeaa73p-44},
    {0x1.0200000000000p-1, 0x1.5ee82aa241800p-1, 0x1.202380cda46bep-45},
    {0x1.0200000000000p-1, 0x1.5ee82aa241800p-1, 0x1.202380cda46bep-45},
    {0x1.0100000000000p-1, 0x1.60e52f4578800p-1, 0x1.c6ea5e681638dp-46},
    {0x1.0100000000000p-1, 0x1.60e52f4578800p-1, 0x1.c6ea5e681638dp-46},
    {0x1.0000000000000p-1, 0x1.62e42fefa3800p-1, 0x1.ef35793c76730p-45},
};

namespace {

using LogKernel::DoubleDoubleSum;
using LogKernel::PlainSum;
using LogKernel::PlainSumTimesOnePlus;
using LogKernel::TPlainSum;
using LogKernel::Ln2Hi;
using LogKernel::Ln2Lo;
using LogKernel::Reduce;
using LogKernel::TReduced;
using LogKernel::TSum;
using Native::Detail::LogarithmBall;
using Native::Detail::LogOnePlusBall;
using Native::Detail::TDd;
using Native::Detail::TLogBase;
using Native::Detail::TwoSum;

constexpr double InvLn2Hi = 0x1.71547652b82fep+0; // 1/ln2 to 2^-108
constexpr double InvLn2Lo = 0x1.777d0ffda0d24p-56;
constexpr double InvLn10Hi = 0x1.bcb7b1526e50ep-2; // 1/ln10 to 2^-110
constexpr double InvLn10Lo = 0x1.95355baaafad3p-57;
constexpr double FastBound = 0x1p-80;
constexpr double FastBoundR2 = 0x1p-51;
constexpr double Bound = 0x1p-66;
constexpr double NearOneBound = 0x1p-102;
constexpr double NearOneBoundR2 = 0x1p-51;

// The rare arguments the fast forms leave: a result near a rounding boundary
// (ball arithmetic settles it), zero, negative arguments, infinities, NaN.
[[gnu::noinline, gnu::cold]] double SlowLog(TLogBase Base, double X) {
    if (X > 0.0 && X <= 0x1.fffffffffffffp+1023)
        return LogarithmBall(Base, X);
    const long double x = X;
    return static_cast<double>(Base == TLogBase::E ? std::log(x) : Base == TLogBase::Two ? std::log2(x) : std::log10(x));
}

// Whether both ends of Hi + Lo +- Err round to one double (Out).
[[gnu::always_inline]] inline bool Settled(double Hi, double Lo, double Err, double& Out) {
    Out = Hi + (Lo + Err);
    return Out == Hi + (Lo - Err);
}

// Whether the bound next to 1 settles Hi + Lo (rounded into Out).
[[gnu::noinline]] bool SettledNextToOne(double Hi, double Lo, double R2, double& Out) {
    return Settled(Hi, Lo, std::fma(NearOneBoundR2, R2, NearOneBound) * Hi, Out);
}

// The fast form's bound for a result Hi whose r^2 part is scaled by
// ScaleR2 (1/ln2 or 1/ln10 for log2 and log10, 1 for ln).
[[gnu::always_inline]] inline double FastError(double R2, double Hi, double ScaleR2) {
    return std::fma(R2, FastBoundR2 * ScaleR2, FastBound * std::fabs(Hi));
}

// Hi + Lo of the double-double form rounded, or Slow() when the bounds do
// not settle it.
template <class TSlow>
[[gnu::always_inline]] inline double RoundedLog(double Hi, double Lo, const TSum& S, TSlow Slow) {
    double out;
    if (__builtin_expect(Settled(Hi, Lo, Bound * Hi, out), 1))
        return out;
    if (S.NextToOne && SettledNextToOne(Hi, Lo, S.R2, out))
        return out;
    return Slow();
}

// (Hi + Lo) (Ch + Cl) as a double-double (see the bound above).
[[gnu::always_inline]] inline TDd Scaled(double Hi, double Lo, double Ch, double Cl) {
    const double hi = Hi * Ch;
    return {hi, std::fma(Hi, Ch, -hi) + std::fma(Lo, Ch, Hi * Cl)};
}

[[gnu::always_inline]] inline double ScaledLog(TLogBase Base, double X, double Ch, double Cl) {
    TReduced x;
    if (!Reduce(X, x))
        return SlowLog(Base, X);
    const TPlainSum f = PlainSum(x);
    const TDd fast = Scaled(f.Hi, f.Lo, Ch, Cl);
    double out;
    if (__builtin_expect(Settled(fast.Hi, fast.Lo, FastError(f.R2, fast.Hi, Ch), out), 1))
        return out;
    const TSum s = DoubleDoubleSum(x);
    const TDd accurate = Scaled(s.Hi, s.Lo, Ch, Cl);
    return RoundedLog(accurate.Hi, accurate.Lo, s, [=] { return SlowLog(Base, X); });
}

} // namespace

__attribute__((target_clones("fma", "default"))) double Ln(double X) {
    TReduced x;
    if (!Reduce(X, x))
        return SlowLog(TLogBase::E, X);
    const TPlainSum f = PlainSum(x);
    double out;
    if (__builtin_expect(Settled(f.Hi, f.Lo, FastError(f.R2, f.Hi, 1.0), out), 1))
        return out;
    const TSum s = DoubleDoubleSum(x);
    return RoundedLog(s.Hi, s.Lo, s, [=] { return SlowLog(TLogBase::E, X); });
}

__attribute__((target_clones("fma", "default"))) bool LnSum(double X, double& Hi, double& Lo) {
    TReduced x;
    if (!Reduce(X, x))
        return false;
    const TSum s = DoubleDoubleSum(x);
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

// ln(1 + X) for -2^-9 <= X < 2^-8: the series of the buckets next to 1 with
// r = X, so the same bounds hold; below 2^-53 ln(1 + X) = X - X^2/2 rounds
// to X (X/2 is below half the relative gap next to X).
// Elsewhere (X > -1) 1 + X = u + v exactly (an error-free sum) and
// ln(1 + X) = ln u + ln(1 + w), w = v/u, |w| <= 2^-53: w rounded (2^-106)
// and w^2/2 left out (2^-107) are below 2^-96 of |ln u| >= 2^-9 (u is at most
// 1 - 2^-9 or at least 1 + 2^-8), and w moves the result by 2^-44 of itself:
// both bounds still hold with room (the fast form adds w into the early
// part of its lo). The slow path is the ball form of ln(1 + X) itself (not of
// ln u). -1, below and not finite: the extended-precision form.
__attribute__((target_clones("fma", "default"))) double Ln1(double X) {
    TReduced x;
    double w = 0.0;
    if (X >= -0x1p-9 && X < 0x1p-8) {
        if (std::fabs(X) < 0x1p-53)
            return X;
        x = {0.0, X, &LogKernel::Table[0]};
    } else {
        const TDd u = TwoSum(1.0, X);
        if (!(X > -1.0) || !Reduce(u.Hi, x))
            return static_cast<double>(std::log1p(static_cast<long double>(X)));
        w = u.Lo / u.Hi;
    }
    const TPlainSum f = PlainSumTimesOnePlus(x, w);
    double out;
    if (__builtin_expect(Settled(f.Hi, f.Lo, FastError(f.R2, f.Hi, 1.0), out), 1))
        return out;
    TSum s = DoubleDoubleSum(x);
    s.Lo += w;
    s.NextToOne = s.NextToOne && w == 0.0; // w is not within the bound next to 1
    return RoundedLog(s.Hi, s.Lo, s, [=] { return LogOnePlusBall(X); });
}

} // namespace Rodu387
} // namespace Kelrune
