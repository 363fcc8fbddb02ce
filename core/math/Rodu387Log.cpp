#include "kelrune/core/math/Rodu387Real.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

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
// Fast form (PlainSum of LogKernel.h): hi = t1 + r and its error lo1 by a
// fast two-sum (exact), w = r^3 p - r^2/2 by one FMA with p = 1/3 - r/4 +
// ... + r^4/7, its term of r^5 economized over |r| <= 2^-8 (|r| reaches
// 2^-8), tails = e Ln2Lo + Tl, lo = (lo1 + tails) + w. Error bound
// (absolute):
// - p against (ln(1 + r) - r + r^2/2)/r^3: below 2^-46.9 (the economized
//   r^5/8 by 2^-47, the terms from r^6 on by 2^-51; log_polynomial.py), so
//   below 2^-46.9 |r|^3 <= 2^-54.9 r^2;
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
// Together below 2^-52.9 r^2 + 2^-54.9 r^2 + 2^-54 r^2 + 2^-84 |ln x| <
// 2^-52.1 r^2 + 2^-84 |ln x|, |ln x| within 2^-7 of |hi|. The test takes
// 2^-51 r2 + 2^-80 |hi| (r2 = r^2 rounded): the margin, at least
// 2^-51.9 r^2 + 2^-80.2 |hi|, covers the rounding of lo +- bound (below
// 2^-53.9 r^2 + 2^-95 |hi| + 2^-97 (|e| + 2)), so both ends rounding to the
// same double settles the result. Most arguments pass: for |ln x| near 1
// about 1 in 10^4 or fewer fails; next to 1 the bound is 2^-51 |r| of the
// result, and about 8 |r| fail there (1 in 30 for r near 2^-8).
// The tests of log2 and Ln1 add the bound to the early part lo1 + tails
// before w joins (SettledSplit of LogKernel.h: the ends are (early +-
// bound) + w, so that they do not wait for lo; for ln itself that measured
// slower): the sum lo = early + w is then not rounded, and
// early +- bound is rounded in its place, an operand below the same bound
// as |lo| above (its r^2 part only the bound's, at most 2^-49.9 r^2,
// against 0.502 r^2); the second rounding is that of lo +- bound. So the
// bounds below and the margins hold unchanged.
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
// log2 x first takes the same form in base 2 (PlainSumBase2 of
// LogKernel.h): the table's -log2(inv) as Hi + Lo (log2_table.py; Hi a
// multiple of 2^-42, so that t1 = e + Hi is exact, Lo to 2^-97, the last
// bucket's entry 1 exactly, so that t1 cancels next to 1 as for ln),
// r/ln2 as rh = r Ch rounded and rl = r Cl + (r Ch - rh) (the inner error
// exact in an FMA), w = r^3 p' + C2 r^2 with p' = p/ln2 and C2 = -Ch/2
// (coefficients rounded), lo = (lo1 + (Lo + rl)) + w. Error bound:
// - the r^2 part: C2 r2 within 2^-51.9 of 0.7214 r^2 (r^2 and the product
//   rounded, C2 within 2^-56.5 of -1/(2 ln2)): 2^-52.4 r^2; r^3 p' rounded
//   (2^-50.9 of r^3 p' < 2^-9 r^2): 2^-59.9 r^2; the FMA's rounding and the
//   last sum's (2^-53 of 0.7236 r^2 each): 2^-53.5 r^2 each; p against
//   the series: 2^-54.9 r^2 Ch = 2^-54.4 r^2. Together below 2^-51.3 r^2.
// - the rest: Ch + Cl is 1/ln2 to 2^-108 and rl's rounding is below
//   2^-106.4 |r| (next to 1 these are all, tiny against |log2 x| > 1.4 |r|);
//   Lo to 2^-97 and e exact; the two roundings of the early sum below
//   2^-106 |hi| + 2^-96 and the last sum's share below 2^-105 |hi| +
//   2^-95.9: all below 2^-84 |log2 x| (|log2 x| > 2^-8.5 where t1 is not
//   zero; where it is, Lo = lo1 = 0 and only rl's terms remain).
// The test takes 2^-50 r2 + 2^-80 |hi|: the margin of 2^-50.7 r^2 covers
// the rounding of lo +- bound (2^-53.4 r^2), the rest as for ln. When it
// fails, the double-double form of ln below, scaled.
//
// log2 x (after that) and log10 x are ln x times 1/ln2 or 1/ln10 = Ch + Cl (to 2^-108):
// hi Ch, its rounding error by an FMA, and lo Ch + hi Cl, rounded twice by
// 2^-53 of at most 2^-52 of the result; lo Cl (2^-105) is left out. That
// adds below 2^-103.4 of the result to either bound (the fast bound's r^2
// part is scaled by Ch). The exact results
// (log2 of powers of 2, log10 of powers of 10) are integers, which an error
// this small never rounds away, and no other result is a midpoint.
// log2's double-double test takes 2^-67 (Log2DoubleDoubleBound) in place of
// 2^-66: the form's error is below 2^-67.2 + 2^-103.4 < 2^-67.19 of the
// result, a margin of 1.14x (2^-70.2 of the result) against the rounding of
// lo +- bound (below 2^-105 of it); so that fewer results next to a
// midpoint (within about 2^-14 of an ulp) go on to ball arithmetic.
//
// Within 2^-5 of 1 (1 - 2^-5 <= x < 1 + 2^-5, told from the bits the
// table's index takes) all three bases first try a form without the table:
// r = x - 1 is exact (Sterbenz), and log_B(1 + r) = C (r - r^2/2) +
// C r^3 q(r), C = 1/ln B = Ch + Cl (1, or to 2^-108), q = (ln(1 + r) - r +
// r^2/2)/r^3. On |r| <= 2^-5, |ln(1 + r)| >= 0.984 |r| and |q| <= 0.3436,
// so |C r^3 q| <= 0.349 r^2 |L| for the result L. With u = 2^-53:
// - s = r - r^2/2 rounded (h = -r/2 exact, the FMA's product exact); r - s
//   is exact (Sterbenz), and t = (r - s) + h r in one FMA is the rounding
//   error of s, itself below u |s|, rounded by u^2 |s|.
// - hi = s Ch, its error exact by an FMA; s Cl joins it (Cl below 0.47 u C
//   for both bases: the sum below 1.47 u C |s|, rounded by 1.47 u^2 C |s|),
//   then t Ch (the early sum below 2.47 u C |s|, rounded by 2.47 u^2 C |s|);
//   t Cl left out (0.47 u^2 C |s|), C's own error (2^-108 |s| <= 0.58 u^2
//   C |s|) and t's (u^2 C |s|): together below 6 u^2 C |s| <= 6.2 u^2 |L|
//   (C |s| <= 1.032 |L|). For base e, hi = s and early = t.
// - Q ~ C q is a polynomial of degree 8 (log_near_one_polynomial.py: within
//   2^-53.3 of C q with its coefficients rounded), by Estrin's scheme: the
//   roundings of q01, q03 and the last FMA, 3.1 u of Q (the others scaled by
//   r^2 <= 2^-10): 3.95 u of C q. r^3 from r^2 rounded and the product
//   rounded, 2 u; the product r^3 Q exact in the FMA that adds the early
//   sum, and rounded by u of lo (below 0.35 r^2 |L| + 2.6 u |L|). The r^3
//   term is then within (5.96 + 1) u 0.349 r^2 |L| = 2^-51.72 r^2 |L|, and
//   lo's rounding adds 2.6 u^2 |L|.
// Together |hi + lo - L| < (2^-51.72 r^2 + 2^-102.8) |L| (measured against
// quad precision on 4 10^6 arguments per base: up to 2^-52.1 r^2). The test
// takes (2^-51 r2 + 2^-100) |hi| (r2 = r^2 rounded); the rounding of lo +-
// bound (u |lo|: 2^-54.5 r^2 + 2.6 u^2 of |L|) stays within the margin.
// About 1 argument in 1000 fails it for log2 and log10, 1 in 150 for ln
// (arguments spread over the range and its scales); those take the forms
// above, which give the same results where both settle.
// log2 takes this form up to |r| = 2^-4 (1 - 2^-4 <= x < 1 + 2^-4), beyond
// 2^-5 with Q of degree 10 (within 2^-53.77 of C q over |r| <= 2^-4,
// log_near_one_polynomial.py). The
// constants above become: |ln(1 + r)| >= 0.9699 |r|, |q| <= 0.3498, so
// |C r^3 q| <= 0.361 r^2 |L|; C |s| <= |L| still. Q >= 0.318 C, and the
// roundings of q01, q03 and the last FMA are below 1.1 u, 1.1 u and u of
// Q, the others scaled by r^2 <= 2^-8 (below 0.02 u together): 3.22 u of
// Q, and the fit 0.58 u: 3.8 u of C q. The r^3 term is then within
// (3.8 + 2 + 1) u 0.361 r^2 |L| < 2^-51.7 r^2 |L|, the rest as above:
// |hi + lo - L| < (2^-51.7 r^2 + 2^-102.8) |L|, under the same test (its
// margin covers the rounding of lo +- bound, u 0.361 r^2 |L| = 2^-54.47 r^2
// |L|). Between 2^-5 and 2^-4 about 1 argument in 100 fails it (the bound
// reaches 2^-59 of the result there), and takes the table's forms.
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

// log2_table.py in tests/math/data.
const LogKernel::TEntry LogKernel::Log2Table[256] = {
    {0x1.0000000000000p+0, 0x0.0p+0, 0x0.0p+0},
    {0x1.fd00000000000p-1, 0x1.15cfe8eae0000p-7, 0x1.906028ac00d0fp-44},
    {0x1.fb00000000000p-1, 0x1.cfee70c5c0000p-7, 0x1.cbb8d7240b4e8p-44},
    {0x1.f900000000000p-1, 0x1.4564a62190000p-6, 0x1.41a2f220ccf53p-45},
    {0x1.f700000000000p-1, 0x1.a330fd0290000p-6, -0x1.142b08bb672e8p-47},
    {0x1.f500000000000p-1, 0x1.00ae7f5030000p-5, -0x1.f1e32799da52dp-44},
    {0x1.f300000000000p-1, 0x1.2ff4b77410000p-5, 0x1.ee54781c547e6p-44},
    {0x1.f100000000000p-1, 0x1.5f6b8a11c0000p-5, 0x1.e308e31517b71p-44},
    {0x1.f000000000000p-1, 0x1.77394c9d98000p-5, -0x1.395510d1e3f81p-44},
    {0x1.ee00000000000p-1, 0x1.a6f9c377e0000p-5, -0x1.672b0c88d4dd6p-44},
    {0x1.ec00000000000p-1, 0x1.d6ebd1f200000p-5, -0x1.401fbaaa67e3cp-45},
    {0x1.ea00000000000p-1, 0x1.0387efbca8000p-4, 0x1.a768216f872ebp-46},
    {0x1.e800000000000p-1, 0x1.1bb32a6004000p-4, 0x1.49d0cc62a295ep-44},
    {0x1.e600000000000p-1, 0x1.33f7cde14c000p-4, 0x1.eb3c3bf914b9cp-45},
    {0x1.e500000000000p-1, 0x1.4023b7b26c000p-4, -0x1.3623c81400bcfp-44},
    {0x1.e300000000000p-1, 0x1.588edd4d1c000p-4, 0x1.d54d244e2aaeep-45},
    {0x1.e100000000000p-1, 0x1.7113f325a0000p-4, -0x1.f86493917b407p-44},
    {0x1.df00000000000p-1, 0x1.89b33091d8000p-4, -0x1.017eb15bb7de4p-44},
    {0x1.dd00000000000p-1, 0x1.a26ccd9980000p-4, 0x1.852899427dd61p-44},
    {0x1.dc00000000000p-1, 0x1.aed391ab68000p-4, -0x1.8b1aff71c8605p-44},
    {0x1.da00000000000p-1, 0x1.c7b528b710000p-4, -0x1.c760bc9b188c4p-45},
    {0x1.d800000000000p-1, 0x1.e0b1ae8f30000p-4, -0x1.54cda62d3926ep-47},
    {0x1.d700000000000p-1, 0x1.ed3a1d4cdc000p-4, -0x1.455bedf4083bcp-48},
    {0x1.d500000000000p-1, 0x1.032fbbaee6000p-3, 0x1.aca1905c241a2p-44},
    {0x1.d300000000000p-1, 0x1.0fd02a0372000p-3, 0x1.fa6e2ac948d1ap-45},
    {0x1.d200000000000p-1, 0x1.162593186e000p-3, -0x1.640ef87ede14bp-45},
    {0x1.d000000000000p-1, 0x1.22dadc2ab4000p-3, -0x1.6d25a5b8a19b2p-44},
    {0x1.ce00000000000p-1, 0x1.2f9e32d5c0000p-3, -0x1.17b2f1731efbep-46},
    {0x1.cd00000000000p-1, 0x1.36052d01c4000p-3, -0x1.148dad646cb9dp-46},
    {0x1.cb00000000000p-1, 0x1.42ddd2ba1c000p-3, -0x1.6ad5bac74b87fp-44},
    {0x1.c900000000000p-1, 0x1.4fc4d4d9bc000p-3, -0x1.9d941e9e746a4p-44},
    {0x1.c800000000000p-1, 0x1.563dc29ffa000p-3, 0x1.964190e41bca7p-44},
    {0x1.c600000000000p-1, 0x1.633a8bf438000p-3, -0x1.8f7aac147fdc1p-46},
    {0x1.c500000000000p-1, 0x1.69be6fbb3a000p-3, 0x1.4ded0cc0d43bap-44},
    {0x1.c300000000000p-1, 0x1.76d14a4602000p-3, -0x1.bb55730409355p-44},
    {0x1.c200000000000p-1, 0x1.7d60496cfc000p-3, -0x1.2ce6312ebb81dp-45},
    {0x1.c000000000000p-1, 0x1.8a8980abfc000p-3, -0x1.66cccab240e90p-46},
    {0x1.bf00000000000p-1, 0x1.9123c1528c000p-3, 0x1.b37bd36337985p-45},
    {0x1.bd00000000000p-1, 0x1.9e63a24972000p-3, -0x1.742a6b2827cf0p-48},
    {0x1.bc00000000000p-1, 0x1.a5094b54d2000p-3, 0x1.050809db75676p-44},
    {0x1.ba00000000000p-1, 0x1.b2602497d6000p-3, -0x1.974e6432d9ee8p-44},
    {0x1.b900000000000p-1, 0x1.b9115db83a000p-3, 0x1.ee969a95f528fp-46},
    {0x1.b700000000000p-1, 0x1.c67f7f770a000p-3, 0x1.9f78153fcfec0p-45},
    {0x1.b600000000000p-1, 0x1.cd3c712d32000p-3, -0x1.ded9b44542fd9p-44},
    {0x1.b400000000000p-1, 0x1.dac22d3e44000p-3, 0x1.d2fe4574e09b9p-47},
    {0x1.b300000000000p-1, 0x1.e18b00e132000p-3, -0x1.b85f3204507b9p-44},
    {0x1.b100000000000p-1, 0x1.ef28aacd72000p-3, 0x1.18906313e79cfp-46},
    {0x1.b000000000000p-1, 0x1.f5fd8a9064000p-3, -0x1.cb6f70109b0f1p-47},
    {0x1.ae00000000000p-1, 0x1.01d9bbcfa6000p-2, 0x1.d45da26510033p-46},
    {0x1.ad00000000000p-1, 0x1.054a474bf1000p-2, -0x1.488084776534ap-46},
    {0x1.ac00000000000p-1, 0x1.08bce0d960000p-2, -0x1.7204f55bbf90dp-44},
    {0x1.aa00000000000p-1, 0x1.0fa848044b000p-2, 0x1.a8843781eda15p-45},
    {0x1.a900000000000p-1, 0x1.13211a9b38000p-2, 0x1.09190ea4cc5a4p-44},
    {0x1.a700000000000p-1, 0x1.1a190a5d67000p-2, 0x1.281a3174c8d06p-44},
    {0x1.a600000000000p-1, 0x1.1d982c9d52000p-2, 0x1.c20d74c0211bfp-44},
    {0x1.a500000000000p-1, 0x1.21196e8747000p-2, 0x1.e859780f0cdc7p-45},
    {0x1.a300000000000p-1, 0x1.28225bb5e6000p-2, 0x1.28fa3aac2fde9p-44},
    {0x1.a200000000000p-1, 0x1.2baa0c34be000p-2, 0x1.ebefecd51a1bfp-46},
    {0x1.a100000000000p-1, 0x1.2f33e6d212000p-2, 0x1.e321d11f8a0cep-47},
    {0x1.9f00000000000p-1, 0x1.364e2511cd000p-2, -0x1.f7cc3df8803d1p-44},
    {0x1.9e00000000000p-1, 0x1.39de8e155a000p-2, -0x1.2101a9685c779p-47},
    {0x1.9d00000000000p-1, 0x1.3d712bf9ca000p-2, -0x1.0899cee46ebe4p-45},
    {0x1.9c00000000000p-1, 0x1.4106017c3f000p-2, -0x1.aeb8cb1ac05cdp-45},
    {0x1.9a00000000000p-1, 0x1.48365e695d000p-2, 0x1.e5aa8a607f6efp-44},
    {0x1.9900000000000p-1, 0x1.4bd1eb680e000p-2, 0x1.51ea1cbe86c17p-44},
    {0x1.9800000000000p-1, 0x1.4f6fbb2cec000p-2, 0x1.661e393a16b95p-44},
    {0x1.9600000000000p-1, 0x1.56b22e6b58000p-2, -0x1.c6d8d86531d56p-44},
    {0x1.9500000000000p-1, 0x1.5a56d7a371000p-2, -0x1.094ef49b8484bp-45},
    {0x1.9400000000000p-1, 0x1.5dfdcf1eeb000p-2, -0x1.f1bbd2926f164p-46},
    {0x1.9300000000000p-1, 0x1.61a717cac2000p-2, -0x1.9f3ba83f85c08p-44},
    {0x1.9100000000000p-1, 0x1.6900a8836d000p-2, 0x1.aa0e9e6bca777p-47},
    {0x1.9000000000000p-1, 0x1.6cb0f6865d000p-2, -0x1.c57f2495fb7fap-44},
    {0x1.8f00000000000p-1, 0x1.7063a1a5fb000p-2, 0x1.3c8e5e378b903p-44},
    {0x1.8e00000000000p-1, 0x1.7418acebbf000p-2, 0x1.8eb650003fb32p-46},
    {0x1.8d00000000000p-1, 0x1.77d01b66fc000p-2, -0x1.64adb1adca9a8p-45},
    {0x1.8b00000000000p-1, 0x1.7f462e58e1000p-2, 0x1.a20a0968271abp-44},
    {0x1.8a00000000000p-1, 0x1.8304d90c12000p-2, -0x1.66ae2a7ada553p-49},
    {0x1.8900000000000p-1, 0x1.86c5f36dea000p-2, 0x1.eddd33ea4d6f1p-45},
    {0x1.8800000000000p-1, 0x1.8a8980abfc000p-2, -0x1.66cccab240e90p-45},
    {0x1.8700000000000p-1, 0x1.8e4f83fa14000p-2, 0x1.7b6bf20f1e8c4p-44},
    {0x1.8600000000000p-1, 0x1.921800924e000p-2, -0x1.62404772a151dp-45},
    {0x1.8400000000000p-1, 0x1.99b072a96c000p-2, 0x1.ac9bca36fd02ep-44},
    {0x1.8300000000000p-1, 0x1.9d806ebc99000p-2, 0x1.0dc60dc5befecp-45},
    {0x1.8200000000000p-1, 0x1.a152f14298000p-2, 0x1.b3d7b0e65d2cep-46},
    {0x1.8100000000000p-1, 0x1.a527fd95fe000p-2, -0x1.c03254a7145e3p-44},
    {0x1.8000000000000p-1, 0x1.a8ff971811000p-2, -0x1.6879fa00b120ap-44},
    {0x1.7f00000000000p-1, 0x1.acd9c130dd000p-2, 0x1.4fd7061311744p-44},
    {0x1.7e00000000000p-1, 0x1.b0b67f4f47000p-2, -0x1.fc02bc277071dp-44},
    {0x1.7c00000000000p-1, 0x1.b877c57b1b000p-2, 0x1.bfbf899cf2b3cp-48},
    {0x1.7b00000000000p-1, 0x1.bc5c548925000p-2, 0x1.32e75785e97abp-44},
    {0x1.7a00000000000p-1, 0x1.c043859e30000p-2, -0x1.2642415d47384p-45},
    {0x1.7900000000000p-1, 0x1.c42d5c4c69000p-2, -0x1.d30c3d2643639p-44},
    {0x1.7800000000000p-1, 0x1.c819dc2d46000p-2, -0x1.bc76a2753b99bp-50},
    {0x1.7700000000000p-1, 0x1.cc0908e19b000p-2, 0x1.ef474f1e559fep-44},
    {0x1.7600000000000p-1, 0x1.cffae611ad000p-2, 0x1.2b628e2d05d76p-46},
    {0x1.7500000000000p-1, 0x1.d3ef776d44000p-2, -0x1.81e2b378ff59dp-51},
    {0x1.7400000000000p-1, 0x1.d7e6c0abc3000p-2, 0x1.5e30f52d6ae75p-44},
    {0x1.7300000000000p-1, 0x1.dbe0c58c3d000p-2, -0x1.cb52b4581174dp-51},
    {0x1.7200000000000p-1, 0x1.dfdd89d587000p-2, -0x1.d4f639bb5cdf6p-46},
    {0x1.7100000000000p-1, 0x1.e3dd115650000p-2, 0x1.f77628aa1aed8p-44},
    {0x1.7000000000000p-1, 0x1.e7df5fe539000p-2, -0x1.532c412ba94dbp-44},
    {0x1.6f00000000000p-1, 0x1.ebe47960e4000p-2, -0x1.fbc00d8d6cbcfp-45},
    {0x1.6e00000000000p-1, 0x1.efec61b012000p-2, -0x1.ea92d9e0e8ac2p-48},
    {0x1.6d00000000000p-1, 0x1.f3f71cc1b6000p-2, 0x1.4dc166e0e0c68p-45},
    {0x1.6c00000000000p-1, 0x1.f804ae8d0d000p-2, -0x1.7f33943464056p-45},
    {0x1.6b00000000000p-1, 0x1.fc151b11b3000p-2, 0x1.9006e6a042173p-44},
    {0x1.6a00000000000p-1, 0x1.0014332be0000p-1, 0x1.9518ce032f41dp-48},
    {0x1.6900000000000p-1, 0x1.021f4a37ec800p-1, 0x1.fd7715c999d62p-44},
    {0x1.6800000000000p-1, 0x1.042bd4b9a8000p-1, -0x1.b3b3864c60011p-44},
    {0x1.6700000000000p-1, 0x1.0639d4c21a000p-1, -0x1.50343f8df4b43p-44},
    {0x1.6600000000000p-1, 0x1.08494c66b9000p-1, -0x1.103e8f00d41c8p-45},
    {0x1.6500000000000p-1, 0x1.0a5a3dc175000p-1, 0x1.0c6b068d867f1p-44},
    {0x1.6400000000000p-1, 0x1.0c6caaf0c5800p-1, -0x1.3483146784bd2p-44},
    {0x1.6300000000000p-1, 0x1.0e809617b4800p-1, -0x1.4c06f912ab9d1p-45},
    {0x1.6200000000000p-1, 0x1.1096015dee800p-1, -0x1.9313aec658458p-44},
    {0x1.6100000000000p-1, 0x1.12aceeefcd800p-1, 0x1.1bfb62d6a3aa8p-48},
    {0x1.6000000000000p-1, 0x1.14c560fe68800p-1, 0x1.7c407050799bfp-44},
    {0x1.5f00000000000p-1, 0x1.16df59bfa0800p-1, -0x1.3ea90adf6a54ap-45},
    {0x1.5e00000000000p-1, 0x1.18fadb6e2d000p-1, 0x1.e0cda8bd74461p-44},
    {0x1.5d00000000000p-1, 0x1.1b17e849ae000p-1, -0x1.ecf4dff1e8ea2p-44},
    {0x1.5c00000000000p-1, 0x1.1d368296b5000p-1, 0x1.2a606046ad444p-44},
    {0x1.5b00000000000p-1, 0x1.1f56ac9ed9800p-1, 0x1.468ff68d6d2d3p-44},
    {0x1.5a00000000000p-1, 0x1.217868b0c3800p-1, -0x1.855a216719009p-49},
    {0x1.5900000000000p-1, 0x1.239bb9203c000p-1, -0x1.9e65cd77582e2p-44},
    {0x1.5800000000000p-1, 0x1.25c0a0463c000p-1, -0x1.50520a377c7ecp-45},
    {0x1.5800000000000p-1, 0x1.25c0a0463c000p-1, -0x1.50520a377c7ecp-45},
    {0x1.5700000000000p-1, 0x1.27e72080fd000p-1, -0x1.0d199805b0aecp-44},
    {0x1.5600000000000p-1, 0x1.2a0f3c3407000p-1, 0x1.6e3cb71b554e7p-47},
    {0x1.5500000000000p-1, 0x1.2c38f5c842000p-1, 0x1.0bad7dfa568f7p-46},
    {0x1.5400000000000p-1, 0x1.2e644fac05000p-1, -0x1.4275f1035e5e8p-48},
    {0x1.5300000000000p-1, 0x1.30914c5327000p-1, -0x1.77e236c73e71bp-44},
    {0x1.5200000000000p-1, 0x1.32bfee370f000p-1, -0x1.979a5db68721dp-45},
    {0x1.5100000000000p-1, 0x1.34f037d6c6000p-1, -0x1.3719eb3af5b8dp-47},
    {0x1.5100000000000p-1, 0x1.34f037d6c6000p-1, -0x1.3719eb3af5b8dp-47},
    {0x1.5000000000000p-1, 0x1.37222bb707800p-1, -0x1.c22d2cad415aep-44},
    {0x1.4f00000000000p-1, 0x1.3955cc6252000p-1, -0x1.b8d59e8492d6ep-45},
    {0x1.4e00000000000p-1, 0x1.3b8b1c68fa800p-1, -0x1.12d25b3252647p-45},
    {0x1.4d00000000000p-1, 0x1.3dc21e613d000p-1, -0x1.8dc7c094eee51p-46},
    {0x1.4c00000000000p-1, 0x1.3ffad4e74f000p-1, 0x1.d5e6a8a4fb059p-45},
    {0x1.4b00000000000p-1, 0x1.4235429d72800p-1, 0x1.4eea27240b049p-44},
    {0x1.4b00000000000p-1, 0x1.4235429d72800p-1, 0x1.4eea27240b049p-44},
    {0x1.4a00000000000p-1, 0x1.44716a2c08000p-1, 0x1.3106e404cabb7p-44},
    {0x1.4900000000000p-1, 0x1.46af4e41a2000p-1, -0x1.829434d994a2ap-46},
    {0x1.4800000000000p-1, 0x1.48eef19317800p-1, 0x1.90d43956fa5d8p-45},
    {0x1.4700000000000p-1, 0x1.4b3056db99800p-1, -0x1.2e1a3152150d3p-44},
    {0x1.4600000000000p-1, 0x1.4d7380dcc4000p-1, 0x1.1646b761c48dep-44},
    {0x1.4600000000000p-1, 0x1.4d7380dcc4000p-1, 0x1.1646b761c48dep-44},
    {0x1.4500000000000p-1, 0x1.4fb8725eb5800p-1, 0x1.d49a43fc62b7ep-44},
    {0x1.4400000000000p-1, 0x1.51ff2e3021800p-1, -0x1.a1e7e802c4828p-44},
    {0x1.4300000000000p-1, 0x1.5447b72664000p-1, 0x1.cd53be1f94c50p-44},
    {0x1.4200000000000p-1, 0x1.5692101d9b800p-1, -0x1.acdf73d83987fp-44},
    {0x1.4200000000000p-1, 0x1.5692101d9b800p-1, -0x1.acdf73d83987fp-44},
    {0x1.4100000000000p-1, 0x1.58de3bf8b8000p-1, 0x1.258110a38f4e9p-44},
    {0x1.4000000000000p-1, 0x1.5b2c3da197000p-1, 0x1.1d406db502403p-44},
    {0x1.3f00000000000p-1, 0x1.5d7c180915800p-1, 0x1.e35952fb0019dp-49},
    {0x1.3f00000000000p-1, 0x1.5d7c180915800p-1, 0x1.e35952fb0019dp-49},
    {0x1.3e00000000000p-1, 0x1.5fcdce2728000p-1, -0x1.125d6cbcd1095p-44},
    {0x1.3d00000000000p-1, 0x1.622162faf1000p-1, 0x1.82b53e791792dp-45},
    {0x1.3c00000000000p-1, 0x1.6476d98ad9800p-1, 0x1.0993376649b50p-45},
    {0x1.3b00000000000p-1, 0x1.66ce34e4a6800p-1, 0x1.f29947070fc4bp-44},
    {0x1.3b00000000000p-1, 0x1.66ce34e4a6800p-1, 0x1.f29947070fc4bp-44},
    {0x1.3a00000000000p-1, 0x1.6927781d93000p-1, 0x1.54243b21709cep-44},
    {0x1.3900000000000p-1, 0x1.6b82a65267000p-1, -0x1.a0d8c0e85a909p-44},
    {0x1.3800000000000p-1, 0x1.6ddfc2a790000p-1, -0x1.ce60916e52e91p-44},
    {0x1.3800000000000p-1, 0x1.6ddfc2a790000p-1, -0x1.ce60916e52e91p-44},
    {0x1.3700000000000p-1, 0x1.703ed0493b800p-1, 0x1.ecd417972c083p-46},
    {0x1.3600000000000p-1, 0x1.729fd26b70800p-1, -0x1.c14a31ce1b7e3p-48},
    {0x1.3500000000000p-1, 0x1.7502cc4a27800p-1, 0x1.c029a071eeb10p-44},
    {0x1.3500000000000p-1, 0x1.7502cc4a27800p-1, 0x1.c029a071eeb10p-44},
    {0x1.3400000000000p-1, 0x1.7767c12967800p-1, 0x1.228d3da3e961bp-44},
    {0x1.3300000000000p-1, 0x1.79ceb4555e800p-1, 0x1.5c56c13816f9fp-44},
    {0x1.3300000000000p-1, 0x1.79ceb4555e800p-1, 0x1.5c56c13816f9fp-44},
    {0x1.3200000000000p-1, 0x1.7c37a9227e800p-1, -0x1.2de0634d33aa9p-51},
    {0x1.3100000000000p-1, 0x1.7ea2a2ed98000p-1, -0x1.98eec5e85b29fp-44},
    {0x1.3000000000000p-1, 0x1.810fa51bf6800p-1, -0x1.0144751b3314fp-44},
    {0x1.3000000000000p-1, 0x1.810fa51bf6800p-1, -0x1.0144751b3314fp-44},
    {0x1.2f00000000000p-1, 0x1.837eb31b7e000p-1, -0x1.e4e8eea54ce63p-44},
    {0x1.2e00000000000p-1, 0x1.85efd062c6800p-1, -0x1.4998f93e7aa3cp-44},
    {0x1.2e00000000000p-1, 0x1.85efd062c6800p-1, -0x1.4998f93e7aa3cp-44},
    {0x1.2d00000000000p-1, 0x1.886300713b000p-1, -0x1.01dc37c84e79ap-44},
    {0x1.2c00000000000p-1, 0x1.8ad846cf36800p-1, 0x1.a40dc2d2a6bf7p-45},
    {0x1.2c00000000000p-1, 0x1.8ad846cf36800p-1, 0x1.a40dc2d2a6bf7p-45},
    {0x1.2b00000000000p-1, 0x1.8d4fa70e24000p-1, -0x1.b912d8994b162p-44},
    {0x1.2a00000000000p-1, 0x1.8fc924c89b000p-1, -0x1.bdc81c4db3134p-44},
    {0x1.2a00000000000p-1, 0x1.8fc924c89b000p-1, -0x1.bdc81c4db3134p-44},
    {0x1.2900000000000p-1, 0x1.9244c3a281800p-1, 0x1.42d2824e663a1p-44},
    {0x1.2800000000000p-1, 0x1.94c287492c800p-1, -0x1.927dfc23d9780p-44},
    {0x1.2800000000000p-1, 0x1.94c287492c800p-1, -0x1.927dfc23d9780p-44},
    {0x1.2700000000000p-1, 0x1.974273737d000p-1, 0x1.e54d71deb636ap-45},
    {0x1.2600000000000p-1, 0x1.99c48be206000p-1, 0x1.e41fa0a62e6aep-44},
    {0x1.2600000000000p-1, 0x1.99c48be206000p-1, 0x1.e41fa0a62e6aep-44},
    {0x1.2500000000000p-1, 0x1.9c48d45f2b800p-1, -0x1.6d76b9a843329p-44},
    {0x1.2400000000000p-1, 0x1.9ecf50bf44000p-1, -0x1.d97ee9124773bp-46},
    {0x1.2400000000000p-1, 0x1.9ecf50bf44000p-1, -0x1.d97ee9124773bp-46},
    {0x1.2300000000000p-1, 0x1.a15804e0be800p-1, 0x1.108740d92f890p-46},
    {0x1.2200000000000p-1, 0x1.a3e2f4ac44000p-1, -0x1.3f94e00e7d6bcp-46},
    {0x1.2200000000000p-1, 0x1.a3e2f4ac44000p-1, -0x1.3f94e00e7d6bcp-46},
    {0x1.2100000000000p-1, 0x1.a6702414db800p-1, 0x1.9d3066758fb3dp-44},
    {0x1.2000000000000p-1, 0x1.a8ff971810800p-1, 0x1.2f0c0bfe9dbecp-44},
    {0x1.2000000000000p-1, 0x1.a8ff971810800p-1, 0x1.2f0c0bfe9dbecp-44},
    {0x1.1f00000000000p-1, 0x1.ab9151be16800p-1, 0x1.badba7fbb3d20p-46},
    {0x1.1e00000000000p-1, 0x1.ae255819f0000p-1, 0x1.1659d8e2d7d38p-44},
    {0x1.1e00000000000p-1, 0x1.ae255819f0000p-1, 0x1.1659d8e2d7d38p-44},
    {0x1.1d00000000000p-1, 0x1.b0bbae4996000p-1, -0x1.4c7e0166e1f56p-44},
    {0x1.1d00000000000p-1, 0x1.b0bbae4996000p-1, -0x1.4c7e0166e1f56p-44},
    {0x1.1c00000000000p-1, 0x1.b35458761d800p-1, -0x1.c343ea3e580ebp-44},
    {0x1.1b00000000000p-1, 0x1.b5ef5ad3e1800p-1, -0x1.8fe35da2ab291p-45},
    {0x1.1b00000000000p-1, 0x1.b5ef5ad3e1800p-1, -0x1.8fe35da2ab291p-45},
    {0x1.1a00000000000p-1, 0x1.b88cb9a2ab800p-1, -0x1.6f6bd48a860f0p-44},
    {0x1.1a00000000000p-1, 0x1.b88cb9a2ab800p-1, -0x1.6f6bd48a860f0p-44},
    {0x1.1900000000000p-1, 0x1.bb2c792ddc000p-1, -0x1.8b7fcd690403ep-45},
    {0x1.1800000000000p-1, 0x1.bdce9dcc96000p-1, 0x1.871a7610e40bdp-45},
    {0x1.1800000000000p-1, 0x1.bdce9dcc96000p-1, 0x1.871a7610e40bdp-45},
    {0x1.1700000000000p-1, 0x1.c0732be1ea000p-1, -0x1.49209a68c72a1p-49},
    {0x1.1700000000000p-1, 0x1.c0732be1ea000p-1, -0x1.49209a68c72a1p-49},
    {0x1.1600000000000p-1, 0x1.c31a27dd00800p-1, 0x1.a4de3424a2624p-44},
    {0x1.1500000000000p-1, 0x1.c5c3963949000p-1, -0x1.6d26859c7991ep-47},
    {0x1.1500000000000p-1, 0x1.c5c3963949000p-1, -0x1.6d26859c7991ep-47},
    {0x1.1400000000000p-1, 0x1.c86f7b7ea4800p-1, 0x1.4459c4d3a591bp-44},
    {0x1.1400000000000p-1, 0x1.c86f7b7ea4800p-1, 0x1.4459c4d3a591bp-44},
    {0x1.1300000000000p-1, 0x1.cb1ddc4197000p-1, -0x1.24fad116078efp-46},
    {0x1.1200000000000p-1, 0x1.cdcebd2373800p-1, 0x1.94aa31b9b6d65p-45},
    {0x1.1200000000000p-1, 0x1.cdcebd2373800p-1, 0x1.94aa31b9b6d65p-45},
    {0x1.1100000000000p-1, 0x1.d08222d28e800p-1, 0x1.d7ec3be51cdcbp-44},
    {0x1.1100000000000p-1, 0x1.d08222d28e800p-1, 0x1.d7ec3be51cdcbp-44},
    {0x1.1000000000000p-1, 0x1.d338120a6e000p-1, -0x1.3167ccc538261p-44},
    {0x1.1000000000000p-1, 0x1.d338120a6e000p-1, -0x1.3167ccc538261p-44},
    {0x1.0f00000000000p-1, 0x1.d5f08f93f9800p-1, 0x1.124ac34b21259p-46},
    {0x1.0f00000000000p-1, 0x1.d5f08f93f9800p-1, 0x1.124ac34b21259p-46},
    {0x1.0e00000000000p-1, 0x1.d8aba045b0000p-1, 0x1.c7a4ff65ddbc9p-45},
    {0x1.0d00000000000p-1, 0x1.db694903d9800p-1, -0x1.a3c89a2cf3516p-44},
    {0x1.0d00000000000p-1, 0x1.db694903d9800p-1, -0x1.a3c89a2cf3516p-44},
    {0x1.0c00000000000p-1, 0x1.de298ec0bb000p-1, -0x1.f9ab3cf74babap-44},
    {0x1.0c00000000000p-1, 0x1.de298ec0bb000p-1, -0x1.f9ab3cf74babap-44},
    {0x1.0b00000000000p-1, 0x1.e0ec767ccd800p-1, 0x1.6302f197ca224p-44},
    {0x1.0b00000000000p-1, 0x1.e0ec767ccd800p-1, 0x1.6302f197ca224p-44},
    {0x1.0a00000000000p-1, 0x1.e3b20546f5800p-1, -0x1.5af7a7c7c34f3p-44},
    {0x1.0a00000000000p-1, 0x1.e3b20546f5800p-1, -0x1.5af7a7c7c34f3p-44},
    {0x1.0900000000000p-1, 0x1.e67a403cb6800p-1, 0x1.735cfaf8e2578p-44},
    {0x1.0900000000000p-1, 0x1.e67a403cb6800p-1, 0x1.735cfaf8e2578p-44},
    {0x1.0800000000000p-1, 0x1.e9452c8a71000p-1, 0x1.3c6764fc87b4ap-48},
    {0x1.0700000000000p-1, 0x1.ec12cf6b97800p-1, 0x1.2ecefec5a47e0p-44},
    {0x1.0700000000000p-1, 0x1.ec12cf6b97800p-1, 0x1.2ecefec5a47e0p-44},
    {0x1.0600000000000p-1, 0x1.eee32e2aed000p-1, -0x1.a0976c0a2827dp-44},
    {0x1.0600000000000p-1, 0x1.eee32e2aed000p-1, -0x1.a0976c0a2827dp-44},
    {0x1.0500000000000p-1, 0x1.f1b64e22bd800p-1, -0x1.f0cccdd01ee2fp-47},
    {0x1.0500000000000p-1, 0x1.f1b64e22bd800p-1, -0x1.f0cccdd01ee2fp-47},
    {0x1.0400000000000p-1, 0x1.f48c34bd1e800p-1, 0x1.6eb3ac8ec0ef7p-45},
    {0x1.0400000000000p-1, 0x1.f48c34bd1e800p-1, 0x1.6eb3ac8ec0ef7p-45},
    {0x1.0300000000000p-1, 0x1.f764e7742b800p-1, -0x1.ec312ed069b24p-44},
    {0x1.0300000000000p-1, 0x1.f764e7742b800p-1, -0x1.ec312ed069b24p-44},
    {0x1.0200000000000p-1, 0x1.fa406bd244000p-1, 0x1.ef5d00e390a00p-44},
    {0x1.0200000000000p-1, 0x1.fa406bd244000p-1, 0x1.ef5d00e390a00p-44},
    {0x1.0100000000000p-1, 0x1.fd1ec77250800p-1, 0x1.5388b52642db7p-44},
    {0x1.0100000000000p-1, 0x1.fd1ec77250800p-1, 0x1.5388b52642db7p-44},
    {0x1.0000000000000p-1, 0x1.0000000000000p+0, 0x0.0p+0},
};

namespace {

using LogKernel::DoubleDoubleSum;
using LogKernel::InvLn10Hi;
using LogKernel::InvLn10Lo;
using LogKernel::InvLn2Hi;
using LogKernel::InvLn2Lo;
using LogKernel::PlainSum;
using LogKernel::PlainSumTimesOnePlus;
using LogKernel::TPlainSum;
using LogKernel::Ln2Hi;
using LogKernel::Ln2Lo;
using LogKernel::Reduce;
using LogKernel::SettledSplit;
using LogKernel::TReduced;
using LogKernel::TSum;
using Native::Detail::LogarithmBall;
using Native::Detail::LogOnePlusBall;
using Native::Detail::TDd;
using Native::Detail::TLogBase;
using Native::Detail::TwoProd;

constexpr double FastBound = 0x1p-80;
constexpr double FastBoundR2 = 0x1p-51;
constexpr double Base2FastBoundR2 = 0x1p-50;
constexpr double Bound = 0x1p-66;
constexpr double Log2DoubleDoubleBound = 0x1p-67;
constexpr double NearOneBound = 0x1p-102;
constexpr double NearOneBoundR2 = 0x1p-51;
// Ln1's fast test: an absolute floor in place of 2^-80 |hi| (see Ln1).
constexpr double Ln1Floor = 0x1p-78;
constexpr double Ln1FloorBeyond = 0x1p-74;
// The table-free form next to 1: |x - 1| below this (log2: the second), and
// its test.
constexpr double TableFreeEnd = 0x1p-5;
constexpr double WideTableFreeEnd = 0x1p-4;
constexpr double TableFreeBoundR2 = 0x1p-51;
constexpr double TableFreeBound = 0x1p-100;

// The rare arguments the fast forms leave: a result near a rounding boundary
// (ball arithmetic settles it), zero, negative arguments, infinities, NaN.
[[gnu::noinline, gnu::cold]] double SlowLog(TLogBase Base, double X) {
    if (X > 0.0 && X <= 0x1.fffffffffffffp+1023)
        return LogarithmBall(Base, X);
    const long double x = X;
    return static_cast<double>(Base == TLogBase::E ? std::log(x) : Base == TLogBase::Two ? std::log2(x) : std::log10(x));
}

// ln(1 + X) for X <= -1, infinities and NaN: out of line, so that Ln1
// keeps no stack frame for the extended-precision call.
[[gnu::noinline, gnu::cold]] double LogOnePlusBeyond(double X) {
    return static_cast<double>(std::log1p(static_cast<long double>(X)));
}

// Whether both ends of Hi + Lo +- Err round to one double (Out).
[[gnu::always_inline]] inline bool Settled(double Hi, double Lo, double Err, double& Out) {
    Out = Hi + (Lo + Err);
    return Out == Hi + (Lo - Err);
}

// The table-free form next to 1 (see the top comment): 1/ln B as Ch + Cl
// and the polynomial Q ~ (log_B(1 + r) - (r - r^2/2)/ln B)/r^3 over
// |r| <= 2^-5 (log_near_one_polynomial.py in tests/math/data), r^0 first;
// for log2 over |r| <= 2^-4, of degree 10 (TWideTableFreeBase).
struct TTableFreeBase {
    double Ch, Cl;
    double Q[9];
};
struct TWideTableFreeBase {
    double Ch, Cl;
    double Q[11];
};
constexpr TTableFreeBase TableFreeBaseE = {
    1.0,
    0.0,
    {0x1.5555555555555p-2, -0x1.fffffffffffa0p-3, 0x1.9999999999941p-3, -0x1.5555555695eabp-3, 0x1.24924925ba370p-3,
     -0x1.ffffdbf0c4765p-4, 0x1.c71c507dd1259p-4, -0x1.9a59d76189686p-4, 0x1.750e8c032f7e3p-4}};
constexpr TTableFreeBase TableFreeBase2 = {
    InvLn2Hi,
    InvLn2Lo,
    {0x1.ec709dc3a03fdp-2, -0x1.71547652b82b9p-2, 0x1.2776c50ef9bbep-2, -0x1.ec709dc56ec0ep-3, 0x1.a61762a958dd1p-3,
     -0x1.71545c4fcaf21p-3, 0x1.484afbd4efae8p-3, -0x1.2801714c222dfp-3, 0x1.0d1a8681e40d8p-3}};
constexpr TWideTableFreeBase TableFreeBase2Wide = {
    InvLn2Hi,
    InvLn2Lo,
    {0x1.ec709dc3a03fdp-2, -0x1.71547652b8310p-2, 0x1.2776c50ef9c10p-2, -0x1.ec709dc3727c9p-3, 0x1.a61762a783367p-3,
     -0x1.71547752e0eb5p-3, 0x1.484b14c6d9a4fp-3, -0x1.27747c11ef0c3p-3, 0x1.0c986292b5841p-3, -0x1.f100585493d91p-4,
     0x1.cad145f1e4b72p-4}};
constexpr TTableFreeBase TableFreeBase10 = {
    InvLn10Hi,
    InvLn10Lo,
    {0x1.287a7636f435fp-3, -0x1.bcb7b1526e4bbp-4, 0x1.63c627752508bp-4, -0x1.287a76380aaa7p-4, 0x1.fc3fa61712715p-5,
     -0x1.bcb7920048c0ap-5, 0x1.8b4dd60a6fc23p-5, -0x1.646d220130480p-5, 0x1.44087551656f8p-5}};

// log_B(1 + R) as Hi + Lo for |R| <= 2^-5 (R exact), within the bound of the
// top comment: R - R^2/2 as s + t (s rounded, t its error), s times Ch as
// hi and its exact error (none for base e), and the polynomial's term last
// (the latest on the chain).
template <const auto& B>
[[gnu::always_inline]] inline TDd TableFreeSum(double R) {
    const double h = -0.5 * R;
    const double s = std::fma(h, R, R);
    const double t = std::fma(h, R, R - s);
    double hi = s, early = t;
    if constexpr (B.Ch != 1.0) {
        hi = s * B.Ch;
        early = std::fma(t, B.Ch, std::fma(s, B.Cl, std::fma(s, B.Ch, -hi)));
    }
    // Estrin's scheme: a short chain of dependent operations.
    const double r2 = R * R;
    const double r4 = r2 * r2;
    const double q01 = std::fma(R, B.Q[1], B.Q[0]);
    const double q23 = std::fma(R, B.Q[3], B.Q[2]);
    const double q45 = std::fma(R, B.Q[5], B.Q[4]);
    const double q67 = std::fma(R, B.Q[7], B.Q[6]);
    const double q03 = std::fma(r2, q23, q01);
    double qHigh; // Q's terms from r^4 on, over r^4
    if constexpr (std::size(B.Q) == 9)
        qHigh = std::fma(r4, B.Q[8], std::fma(r2, q67, q45));
    else
        qHigh = std::fma(r4, std::fma(r2, B.Q[10], std::fma(R, B.Q[9], B.Q[8])), std::fma(r2, q67, q45));
    return {hi, std::fma(r2 * R, std::fma(r4, qHigh, q03), early)};
}

// Whether 1 - End <= X < 1 + End (End 2^-5 or 2^-4), from the bits the
// reduction's index takes as well (the sign's and the exponent's above it).
template <const double& End>
[[gnu::always_inline]] inline bool NextToOne(double X) {
    return (std::bit_cast<uint64_t>(X) >> 44) - (std::bit_cast<uint64_t>(1.0 - End) >> 44) <
           (std::bit_cast<uint64_t>(1.0 + End) - std::bit_cast<uint64_t>(1.0 - End)) >> 44;
}

// log_B X rounded into Out by the table-free form, when X is next to 1 and
// its test, (2^-51 r^2 + 2^-100) |hi|, settles it.
template <const auto& B>
[[gnu::always_inline]] inline bool TableFreeLog(double X, double& Out) {
    if (!NextToOne<TableFreeEnd>(X))
        return false;
    const double r = X - 1.0;
    const TDd f = TableFreeSum<B>(r);
    return __builtin_expect(Settled(f.Hi, f.Lo, std::fma(r * r, TableFreeBoundR2, TableFreeBound) * f.Hi, Out), 1);
}

// The same for log2 up to 2^-4 from 1: the wider polynomial only beyond
// 2^-5 (within, the shorter one: two FMAs fewer).
[[gnu::always_inline]] inline bool TableFreeLog2(double X, double& Out) {
    if (!NextToOne<WideTableFreeEnd>(X))
        return false;
    const double r = X - 1.0;
    const TDd f = NextToOne<TableFreeEnd>(X) ? TableFreeSum<TableFreeBase2>(r) : TableFreeSum<TableFreeBase2Wide>(r);
    return __builtin_expect(Settled(f.Hi, f.Lo, std::fma(r * r, TableFreeBoundR2, TableFreeBound) * f.Hi, Out), 1);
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
[[gnu::always_inline]] inline double RoundedLog(double Hi, double Lo, const TSum& S, TSlow Slow,
                                                double DoubleDoubleBound = Bound) {
    double out;
    if (__builtin_expect(Settled(Hi, Lo, DoubleDoubleBound * Hi, out), 1))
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
    double out;
    if (TableFreeLog<TableFreeBaseE>(X, out))
        return out;
    TReduced x;
    if (!Reduce(X, x))
        return SlowLog(TLogBase::E, X);
    const TPlainSum f = PlainSum(x);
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

namespace {

// log2 X (Log2 and Log2X): inline in both, so that Log2X is no call
// through a second entry of the procedure linkage table.
[[gnu::always_inline]] inline double RoundedLog2(double X) {
    double out;
    if (TableFreeLog2(X, out))
        return out;
    TReduced x;
    if (!Reduce(X, x, LogKernel::Log2Table))
        return SlowLog(TLogBase::Two, X);
    const TPlainSum f = LogKernel::PlainSumBase2(x);
    if (__builtin_expect(SettledSplit(f, std::fma(f.R2, Base2FastBoundR2, FastBound * std::fabs(f.Hi)), out), 1))
        return out;
    Reduce(X, x);
    const TSum s = DoubleDoubleSum(x);
    const TDd accurate = Scaled(s.Hi, s.Lo, InvLn2Hi, InvLn2Lo);
    return RoundedLog(
        accurate.Hi, accurate.Lo, s, [=] { return SlowLog(TLogBase::Two, X); }, Log2DoubleDoubleBound);
}

} // namespace

// Log2 and Log2X are the same code, each whole: not folded into a jump from
// one to the other (GCC's no_icf), which would cost the first a branch per
// call. clang does not fold them and knows no such attribute.
#if defined(__clang__)
#define KELRUNE_NO_ICF
#else
#define KELRUNE_NO_ICF __attribute__((no_icf))
#endif
__attribute__((target_clones("fma", "default"))) KELRUNE_NO_ICF double Log2(double X) { return RoundedLog2(X); }

// log2(1 + (X - 1)) near 1 is log2 X itself (X - 1 is exact there), which
// Log2's form rounds correctly everywhere.
__attribute__((target_clones("fma", "default"))) KELRUNE_NO_ICF double Log2X(double X) { return RoundedLog2(X); }

__attribute__((target_clones("fma", "default"))) double Log10(double X) {
    double out;
    if (TableFreeLog<TableFreeBase10>(X, out))
        return out;
    return ScaledLog(TLogBase::Ten, X, InvLn10Hi, InvLn10Lo);
}

// ln(1 + X) for -2^-9 <= X < 2^-8: the series of the buckets next to 1 with
// r = X, so the same bounds hold; below 2^-53 this rounds X - X^2/2 to X,
// as it should (X/2 is below half the relative gap next to X; below normal
// X^2 and the bound vanish and the sum is X). Zeros are their own results.
// Elsewhere (X > -1) 1 + X = u + v exactly (u = 1 + X rounded and
// v = X - (u - 1), both steps exact up to 2^53; above, u = X and v = 1) and
// ln(1 + X) = ln u + ln(1 + w), w = v/u, |w| <= 2^-53: w rounded (2^-106)
// and w^2/2 left out (2^-107) are below 2^-96 of |ln u| >= 2^-9 (u is at most
// 1 - 2^-9 or at least 1 + 2^-8), and w moves the result by 2^-44 of itself:
// both bounds still hold with room (the fast form adds w into the early
// part of its lo). The slow path is the ball form of ln(1 + X) itself (not of
// ln u). -1, below and infinities: the extended-precision form; NaN: itself.
// The fast test's part that does not grow with r^2 is absolute here (one
// FMA less than 2^-80 |hi|): the fast form's error below 2^-52.1 r^2 +
// 2^-84 |ln(1 + X)|, and the rounding of lo +- bound below 2^-53.9 r^2 +
// 2^-95 |hi| + 2^-97 (|e| + 2) (|e| <= 53 here), so with |ln(1 + X)| <
// ln(2^53 + 2) < 2^5.2 up to X = 2^53 the part beside the r^2 terms is below
// 2^-78.7: Ln1Floor = 2^-78; beyond, |ln X| < 2^9.48 and |e| <= 1023 leave
// it below 2^-74.4: Ln1FloorBeyond = 2^-74. Next to 1 (r = X, e = 0, the
// table's and ln2's parts and w all zero) only the r^2 terms remain, and
// the floor is 0. The results are at least 2^-9 where the floor is not zero,
// so that it leaves at most about 1 in 2^12 to the double-double form.
__attribute__((target_clones("fma", "default"))) double Ln1(double X) {
    TReduced x;
    double w, floor;
    // The common arguments first, after two compares (three below 0): 1 + X
    // = u + v exactly (u - 1 is exact for u in [1/2, 2^53], and below 1/2,
    // 1 + X is exact and u - 1 = X, so v = X - (u - 1) is the sum's rounding
    // error); u is then positive, normal and finite (from 2^-53 for X > -1
    // to 2^53 + 2), so its reduction needs no test. Above 2^53 the pair
    // (X, 1). The fast test's part that does not grow with r^2 is the
    // constant floor (see above).
    if (__builtin_expect(X >= 0x1p-8 && X <= 0x1p53, 1) || (X < -0x1p-9 && X > -1.0)) {
        const double u = 1.0 + X;
        x = LogKernel::ReduceNormal(u);
        w = (X - (u - 1.0)) / u;
        floor = Ln1Floor;
    } else if (X > 0x1p53) {
        if (!Reduce(X, x))
            return LogOnePlusBeyond(X);
        w = 1.0 / X;
        floor = Ln1FloorBeyond;
    } else if (X <= -1.0) {
        return LogOnePlusBeyond(X);
    } else {
        if (X == 0.0 || X != X)
            return X + X; // the sum below would turn -0 into +0; NaN
        x = {0.0, X, &LogKernel::Table[0]};
        w = 0.0;
        floor = 0.0;
    }
    const TPlainSum f = PlainSumTimesOnePlus(x, w);
    double out;
    if (__builtin_expect(SettledSplit(f, std::fma(f.R2, FastBoundR2, floor), out), 1))
        return out;
    TSum s = DoubleDoubleSum(x);
    s.Lo += w;
    s.NextToOne = s.NextToOne && w == 0.0; // w is not within the bound next to 1
    return RoundedLog(s.Hi, s.Lo, s, [=] { return LogOnePlusBall(X); });
}

} // namespace Rodu387
} // namespace Kelrune
