// Scalar complex functions of the core beside the C library's (through
// std::complex<double>, which calls cabs, cexp, csqrt, clog, csin, ccosh,
// ctan, ctanh, catan, catanh, casin, cacos, casinh and cacosh)
// on the same arguments (over [-5, 5]^2), one process.
//
// CAbs, Exp, CSqrt, Sin, Cos, Sinh, Cosh, Tan, Tanh and the real part of Ln are
// correctly rounded in each part (double-double forms with proved bounds,
// ball arithmetic for the rare rest); before, each evaluated its formula in
// extended precision and rounded (double rounding). Per call, medians of 5
// repetitions interleaved at random, pinned to one core, two runs at load
// average 22-26 on 8 cores, ratio to glibc in the same run:
//                before                 after
//   CAbs      2.7-3.0 ns, 0.6x cabs     5.5-6.1 ns, 1.23-1.30x
//   Exp       306-325 ns, 16.9x cexp    22.8-24.3 ns, 1.26-1.31x
//   CSqrt     9.0-9.9 ns, 0.69x csqrt   15.1-15.7 ns, 1.12-1.15x
//   Sin       450-490 ns, 13x csin      30.8-35.4 ns, 0.87-1.0x
//   Cosh      396-424 ns, 11.4x ccosh   33.3-38.6 ns, 0.96-1.06x
//   Ln        111-119 ns, 3.6x clog     82.7-87.8 ns, 2.7x
//   Tan       665 ns, 12.0x ctan        42-48 ns, 1.02-1.35x (median 1.28x)
//   Tanh      655 ns, 11.7x ctanh       43-51 ns, 1.00-1.31x (median 1.27x)
// (Tan and Tanh: six runs on four cores at load average 4-16; about 320-370
// instructions per call against ctan's and ctanh's 515.)
// Ln's imaginary part is the real ArcTan2, still the extended-precision
// atan2: 61 ns of Ln's 75 ns in one run (glibc atan2 12.5 ns, clog 27 ns),
// so its real part takes about 14 ns. Instructions per call
// (callgrind): Exp 229 (cexp 232), Sin 315 (csin 374), Cosh 321 (ccosh 371),
// CSqrt 103 (csqrt 128). The extended-precision CAbs and CSqrt were faster
// than glibc (the x87 square root) but not correctly rounded.
//
// Log10 (and Log2, LogN), Exp2 (and Exp10, Power(b, z)), Power(z, t) and
// Power(z, w) are correctly rounded in each part now (double-double sums of
// ln z and of e^a (cos c, sin c), ball arithmetic for the rest); before,
// extended-precision formulas rounded once more. Per call, medians of 5
// repetitions pinned to one core at load average 27-33 on 8 cores (noisy:
// read the instruction counts too), ratio to the glibc form in the same run:
//                      before                   after
//   Log10              119-162 ns, 2.5x         41-44 ns, 0.8-1.2x std::log10
//   LogN(3, z)                                  50-55 ns
//   Exp2               330 ns, 10x              35-50 ns, 1.1-1.3x std::pow(2, z)
//   Power(z, 1.7)      478-496 ns, 5.9x         122 ns, 1.45x std::pow(z, 1.7)
//   Power(z, w)        457 ns, 5.5x             127 ns, 1.4-1.5x cpow
// Instructions per call (callgrind; the old forms were x87 code, few and
// slow instructions): Log10 286 (clog10 350), LogN(3) 420, Exp2 431
// (pow(2, z) 283), Power(z, 1.7) 743 (543), Power(z, w) 779 (cpow 595).
//
// ArcTan and ArcTanh (catan, catanh through std::atan, std::atanh) are
// correctly rounded in each part as well (ArcCot and ArcCoth take the same
// forms); before, the extended-precision formula rounded twice. Per call,
// medians of 5 repetitions interleaved at random, pinned, before and after
// back to back at load average 7-14 on 8 cores, ratio to glibc in the same
// run:
//                before                 after
//   ArcTan    142-185 ns, 5.0-6.2x      47-54 ns, 1.25-1.8x catan
//   ArcTanh   142-170 ns, 5.0-5.4x      47-56 ns, 1.3-1.7x catanh
// Instructions per call (callgrind): ArcTan 428 (catan 399), ArcTanh 467
// (catanh 400); the x87 forms took 182 and 213, fewer but slower ones. The
// time goes to the double-double logarithm (LnSum) and to divisions.
//
// Sec, Csc, Cot, Sech, Csch and Coth are correctly rounded in each part too
// (quotients over sums of squares, the far form of sech and csch from
// e^-|t|); before, the extended-precision 1/cos z and the like, rounded
// (double rounding). Beside 1/f(z) of glibc's ccos, csin, ctan, ccosh, csinh
// and ctanh, medians of 5 repetitions, pinned to one core, before and after
// back to back (four runs after, three before, two cores) at load average
// 7-14 on 8 cores, ratio to the peer in the same run:
//                before                after
//   Sec       376-934 ns, 7.7-15x     57-116 ns, 0.86-1.25x
//   Csc       375-923 ns, 7.5-10x     47-114 ns, 0.87-1.15x
//   Cot       537-1285 ns, 10-13x     45-114 ns, 0.87-1.12x
//   Sech      487-1130 ns, 9.0-13x    41-102 ns, 0.77-1.08x
//   Csch      555-1075 ns, 9.5-14x    51-119 ns, 0.96-1.36x
//   Coth      624-1075 ns, 10-12x     43-117 ns, 0.81-1.05x
// (the times of a run moved by 2x with the load; the ratios are the
// figures). Instructions per call (callgrind): Sec 360, Csc 359, Cot 359,
// Sech 337, Csch 399, Coth 350, against 437-452 for 1/ccos ... 1/ctanh;
// before 1340-2360.
//
// LogN(b, z) = ln z / ln b and LogN(z, x) = ln x / ln z are correctly
// rounded in each part (one double-double quotient of the two logarithms'
// sums, ball arithmetic where a part cancels); before, the extended-precision
// quotient rounded twice. Per call, medians of 5 repetitions pinned to one
// core at load average 10-14 on 8 cores (noisy: the peers' own times moved
// 2x between runs), ratio to the quotient of clog's in the same run:
//                      before                 after
//   LogN(b, z)         263 ns, 7.0x           102-136 ns, 1.5-2.1x clog(z)/clog(b)
//   LogN(z, 3)         166 ns, 4.3x           85-95 ns, 1.15-1.3x log(3)/clog(z)
//
// ArcTan and ArcTanh, faster with the same results (bit for bit on four
// million seeded points of all kinds, with and without FMA): the imaginary
// part's logarithm of the corrected quotient in the plain double form of the
// kernel first (the double-double form only where that does not settle the
// rounding) instead of always the double-double LnSum, no calls to fmax,
// and the angle's reduction without a division after its quotient. Per
// call, medians of 5 repetitions interleaved at random, pinned, before and
// after back to back, three runs at load average 36-40 on 8 cores, ratio to
// glibc in the same run:
//                before                 after
//   ArcTan    46-49 ns, 1.59-1.65x      41 ns, 1.13-1.43x catan
//   ArcTanh   48-49 ns, 1.56-1.58x      42-45 ns, 1.38-1.46x catanh
// (the fastest of 3000 interleaved blocks of 1024 calls: 1.56-1.58x before,
// 1.39-1.41x after). Instructions per call (callgrind, a plain loop over
// these points): ArcTan 405 -> 321 (catan 320), ArcTanh 414 -> 329
// (catanh 320), ArcCot 395 -> 312. The real part (the double-double angle,
// about 190 instructions) now takes about two thirds of the time, the
// imaginary part the rest.
//
// ArcSin, ArcCos, ArcSinh and ArcCosh, and the reciprocal forms ArcCsc,
// ArcSec, ArcCsch and ArcSech (beside casin(1/z) and the like), are
// correctly rounded in each part (double-double sums of the Hull-Fairgrieve-
// Tang sides, the reciprocal forms from z without a rounded 1/z, ball
// arithmetic for the rest); before, extended-precision formulas rounded
// twice. Per call, medians of 5 repetitions interleaved at random, pinned,
// before and after back to back on two cores at load average 45-48 on 8
// cores (noisy: the peers' times moved 1.5x between the cores), ratio to
// glibc in the same run:
//                before                  after
//   ArcSin    242-315 ns, 2.7-3.7x      115-126 ns, 1.1-1.6x casin
//   ArcCos    269-337 ns, 3.1-3.9x      116-138 ns, 1.15-1.6x cacos
//   ArcSinh   262-359 ns, 3.3-3.8x      115-140 ns, 1.35-1.55x casinh
//   ArcCosh   259-311 ns, 2.7-4.0x      120-151 ns, 1.4-1.7x cacosh
//   ArcCsc    225-293 ns, 2.9-3.1x      143-149 ns, 1.5-2.0x casin(1/z)
//   ArcSec    270-335 ns, 3.5-3.8x      143-155 ns, 1.6-1.9x cacos(1/z)
//   ArcCsch   217-311 ns, 3.2-3.6x      146-153 ns, 1.7-2.0x casinh(1/z)
//   ArcSech   276-340 ns, 3.8-4.1x      140-150 ns, 1.7-2.0x cacosh(1/z)
// Instructions per call (callgrind): ArcSin 540 (casin 551), ArcCos 546
// (cacos 546), ArcSinh 517 (casinh 533), ArcCsc 647 (casin(1/z) 430), ArcSec
// 647 (cacos(1/z) 422); the x87 forms took 397 (ArcSin) and 436 (ArcCsc),
// fewer but slower ones. The time goes to the chain of square roots and
// divisions (three roots, four to five divisions; the reciprocal forms one
// root more) and to the double-double logarithm.
//
// IntPower and Root are correctly rounded in each part (IntPower: squaring
// from the top bit of N in double-double parts with a proved bound; Root:
// e^(a + ic) with the angle reduced exactly); before, the extended-precision
// polar form rounded twice. Per call (CPU time), pinned to one core, old and
// new forms and glibc in one process, medians of 3 repetitions at load
// average 17-20 on 8 cores:
//                        before                  after
//   IntPower(z, 2)       309 ns                  29 ns
//   IntPower(z, 5)       339 ns, 3.5x cpow       58 ns, 0.59x cpow(z, 5)
//   IntPower(z, -3)      322 ns                  75 ns
//   IntPower(z, 1000)    378 ns                  239 ns (most points overflow)
//   Root(z, 1, 3)        515 ns, 7.1x            109 ns, 1.5x cpow(z, 1/3)
// Instructions per call (callgrind, steady state): IntPower(z, 2) 244,
// (z, 5) 368 (cpow(z, 5) 607), (z, -3) 368, Root(z, 1, 3) 658 (cpow(z, 1/3)
// 580).
// Power(z, t), Power(z, w) and LogN(b, z): sound but tighter bounds in the
// rounding tests (the powers' slack 1 + 2^-20 where 2 stood; LogN's products
// each bounded by its own factors' errors) send fewer parts to the ball
// (Power(z, 1.7): 100 parts in 20480 calls, 120 before; LogN(b, z): 40, 200
// before), the results bit-identical (2 million points, nine functions, FMA
// and an x86-64-v2 build). Instructions per call (callgrind, the ball's
// start-up spread over 20 passes): Power(z, 1.7) 735 -> 709, Power(z, w)
// 773 -> 725, LogN(3 - 4i, z) 910 -> 731; steady state 727, 735 and 741
// (LogN(2.5 + 1.5i, z)) against cpow's 539 and 594 and clog(z)/clog(b)'s 395.
// Times at load average 15: Power(z, 1.7) 91 ns (1.6x), Power(z, w) 92 ns
// (1.5x), LogN(b, z) 87 ns (2.3x). The 1.3x goal is not met: the rest is the
// double-double logarithm and arc tangent and the ball for about one call in
// 200.
//
// ArcTan and ArcTanh again, the same results (bit for bit on six million
// seeded points of all kinds with FMA, two million in a build for
// x86-64-v2, all four inverse tangents): the real part's angle with a
// shorter chain of dependent operations (pi/2 and the table's entry summed
// while the reduction's quotient is divided, the reduction's numerator
// without waiting for a low part, the bound's spread from the exponent's
// bits instead of a division). Per call, the fastest of
// 3000 interleaved blocks of 1024 calls, pinned, before and after back to
// back, two runs at load average 15-29 on 8 cores, ratio to glibc in the
// same run:
//                before                 after
//   ArcTan    34.2-36.0 ns, 1.36-1.40x  32.3-33.6 ns, 1.24-1.28x catan
//   ArcTanh   34.7-36.5 ns, 1.34-1.35x  32.9-34.3 ns, 1.22-1.24x catanh
// (this benchmark's medians moved 1.5x with the neighbours' load: 1.06-1.09x
// before and 0.93-1.02x after on a core that slowed glibc too). Instructions
// per call (callgrind, a plain loop over these points): ArcTan 322 -> 316
// (catan 325), ArcTanh 328 -> 323, ArcCot 313 -> 310: the time went to
// latency, not to instructions.
//
// The arctangent's table entry then came from a quotient formed beside the
// last root (u times a quotient of operands known before it) instead of a
// division after it, the reduction's low part by the reciprocal, and T's
// square term beside the root: two divisions and a product fewer on the
// angle's and the logarithm's chains, results bit-identical (3 million
// seeded points of every kind, FMA and x86-64-v2 builds). Fastest of 25
// passes over 4096 points |Re|, |Im| < 2, through the library, before and
// after alternating three times on one pinned core, load average 21-29:
// ArcSin 1.45x -> 1.42x casin, ArcCos 1.46x -> 1.36x, ArcSinh 1.53x ->
// 1.56x (noise), ArcCosh 1.44x -> 1.39x, ArcCsc 1.64x -> 1.56x casin(1/z),
// ArcSec 1.54x -> 1.55x. Callgrind: 12 to 24 instructions more per call
// (ArcSin +12, ArcCsc +19): the loop is bound by throughput as much as by
// the chain, so the gain is a few percent; none is yet within 1.3x.
//
// Power(z, t) with a real exponent now forms t ln|z| and t Arg z without the
// zero exponent's products and sums (bit-identical: 3 million seeded points
// of every kind, FMA and x86-64-v2 builds): callgrind 650 -> 606
// instructions per call; pinned medians, back to back, 1.62x -> 1.54x
// std::pow(z, 1.7). std::pow(2, z) is libstdc++'s polar(pow(2, x),
// y ln 2): a real pow and a sincos, no complex logarithm, so Exp2's row
// compares like with like.
//
// The inverse sines again (ArcSin, ArcCos, ArcSinh, ArcCosh and the
// reciprocal forms), the same results (bit for bit on 3 million seeded
// points of every kind per function: all quadrants, tiny and huge parts,
// beside the cuts and the circle |z - 1/2| = 1/2; FMA and x86-64-v2
// builds): the imaginary part's logarithm in its plain double form first
// (the double-double form only where that does not settle the rounding),
// and the sides' sums, products and quotients that only feed another step
// without their renormalizing sums (the doubling and halving as exact
// scalings): the chain of dependent operations, not the instruction count,
// held the time. Fastest of 2000 interleaved blocks of 1024 calls over these
// points, before and after in one process beside glibc, pinned, three runs
// on two cores at load average 32-33 on 8 cores, ratio to glibc in the same
// run:
//                before                 after
//   ArcSin    86-89 ns, 1.43-1.45x      53-55 ns, 0.89x casin
//   ArcCos    86-89 ns, 1.38-1.39x      53-55 ns, 0.86x cacos
//   ArcSinh   84-86 ns, 1.42-1.43x      54-56 ns, 0.91-0.92x casinh
//   ArcCosh   87-88 ns, 1.32-1.34x      53-55 ns, 0.82x cacosh
//   ArcCsc    102-106 ns, 1.73-1.74x    63-66 ns, 1.07-1.08x casin(1/z)
//   ArcSec    105-108 ns, 1.69-1.73x    65-66 ns, 1.03-1.04x cacos(1/z)
//   ArcCsch   100-104 ns, 1.69-1.71x    62-64 ns, 1.04-1.05x casinh(1/z)
//   ArcSech   105-109 ns, 1.65-1.67x    64-66 ns, 1.01-1.02x cacosh(1/z)
// This benchmark's medians (CPU time, pinned, before and after back to
// back, two runs at load average 34-41): ArcSin 1.14-1.52x -> 0.88-0.92x,
// ArcCos 1.52-1.57x -> 0.93-0.98x, ArcSinh 1.49-1.69x -> 0.98-1.00x, ArcCosh
// 1.55x -> 0.96-0.97x, ArcCsc 1.80-1.84x -> 0.88-1.11x, ArcSec 1.86-1.93x
// -> 1.16-1.20x, ArcCsch 1.79-1.81x -> 1.09-1.10x, ArcSech 1.99-2.05x ->
// 1.24-1.26x (the peers' own medians moved up to 1.5x between runs).
// Instructions per call (callgrind, a plain loop over these points):
// ArcSin 548 -> 440 (casin 544), ArcCos 553 -> 445 (cacos 539), ArcSinh
// 528 -> 439 (casinh 527), ArcCosh 553 -> 444 (cacosh 541), ArcCsc 662 ->
// 538 (casin(1/z) 424), ArcSec 674 -> 548 (420), ArcCsch 641 -> 516 (406),
// ArcSech 674 -> 548 (421); about 27 of the reciprocal forms' are one call
// in 1024 to ball arithmetic (a point whose imaginary part lies 2^-68.2 of
// itself from a midpoint, closer than the double-double logarithm can
// settle). ArcSinh never took another path than ArcSin (the same
// instructions, give or take the swap of the parts): glibc's casin goes
// through its casinh (17 instructions more per call here), so casinh is
// the slightly cheaper peer, and both peers' medians moved by up to 1.5x
// between runs, which made ArcSinh's ratio look worse.
//
// The powers, roots and logarithms to a complex base again, the same results
// bit for bit but where a part was an exact zero (2 million seeded points of
// every kind, 17 forms, with FMA and built for x86-64-v2: 815 points
// differ, each z^q = b^p in LogN(b, z), where the extended-precision
// quotient had left a residue of its rounding near 2^-64 for the zero
// imaginary part; mpmath confirms the zero and the real part). LogN(b, z)
// finds those zeros before the ball (z^q = b^p in exact Gaussian
// arithmetic): LogN(3 + 4i, -7 + 24i) took 709 us a call (the ball climbing
// to its last precision), now 0.3-0.5 us. Exp2, Exp10 and Power(b, z): the
// profile showed no complex logarithm to replace (their reduction is already
// the product L x split exactly) but GCC laying the common path out as cold
// code, which called the exponential's kernel out of line and built without
// FMA (ten calls of the C library's fma per call); with the real axis kept
// apart, callgrind 430 -> 331 instructions per call (std::pow(2, z) 224).
// Root: the quotients by N as products by 1/N (bound re-proved in the power
// file), K mod N without a division: 656 -> 651 instructions, a shorter
// chain. Power(z, t), Power(z, w) and LogN(b, z) keep their forms: their
// cost is the double-double logarithm and angle, and about one call in 200
// (Power(z, 1.7): 5 of these 1024 points, all real parts with the angle
// next to an odd multiple of pi/2) goes to the ball, about 100 of their
// instructions per call on average. Callgrind, per call, before -> after
// (peer): Exp2 430 -> 331 (224), Exp10 430 -> 331, Power(z, 1.7) 683 -> 679
// (488), Power(z, w) 730 -> 723 (cpow 583), LogN(b, z) 737 -> 738
// (clog(z)/clog(b) 384), Root(z, 1, 3) 656 -> 651 (cpow(z, 1/3) 569).
// Fastest of 400 blocks of 1024 calls, pinned to one core, old and new
// libraries alternating three rounds at load average 32 on 8 cores, ratio to
// the peer in the same run:
//                      before         after
//   Exp2               2.73-2.83x     1.95x std::pow(2, z) (46 -> 32.5 ns)
//   Exp10              2.39-2.56x     1.87x std::pow(10, z)
//   Power(z, 1.7)      1.70-1.73x     1.73-1.74x std::pow(z, 1.7)
//   Power(z, w)        1.50-1.52x     1.52-1.53x cpow
//   LogN(b, z)         2.26-2.39x     2.28-2.34x clog(z)/clog(b)
//   Root(z, 1, 3)      1.50-1.64x     1.45-1.52x cpow(z, 1/3)
// This benchmark's medians of 5 (CPU time), back to back at load average
// 32-35: Exp2 2.22x -> 1.47x, Power(z, 1.7) 1.57x -> 1.52x, Power(z, w)
// 1.47x -> 1.44x, LogN(b, z) 2.34x -> 2.17x, Root 1.46x -> 1.45x. Only
// Exp2's and Exp10's gain is beyond the noise; none is within 1.3x yet.
//
// Norm, Arg, Expj, PolarToCart and Pythag are correctly rounded in each part
// now (Norm from exact squares, Arg the real ArcTan2, Expj and PolarToCart
// from the sine's double-double sums, Pythag from an error-free sum of the
// squares with a bound absolute in |z1|^2 + |z2|^2, so that z2 next to
// +-i z1 goes to the ball instead of losing its digits); before, extended-
// precision formulas rounded twice, and glibc's atan2. Old and new differ on
// 292 (Norm), 165 (Arg), 762 (Expj), 831 (PolarToCart) and 204321 (Pythag,
// mostly cancellation) of 2 million seeded points each, mpmath confirming
// the new result every time; FMA and x86-64-v2 builds agree bit for bit.
// Per call, the fastest of 15 repetitions (three alternations old/new),
// pinned to one core at load average 29-34 on 8 cores, ratio to the peer in
// the same run:
//                     before                 after
//   Norm              2.5 ns, 3.9x           3.7 ns, 5.8x std::norm (inline)
//   Arg               24.0 ns, 1.10x         14.6 ns, 0.67x std::arg
//   Expj              307 ns, 18x            17.8 ns, 1.03x std::polar(1, t)
//   PolarToCart       309 ns, 17x            25.0-27.2 ns, 1.41-1.46x std::polar
//   Pythag            18.7 ns, 0.66x         36.6 ns, 1.31-1.34x sqrt(z1 z1 + z2 z2)
// Instructions per call (callgrind): Norm 31, Arg 94 (std::arg 147), Expj
// 1090 -> 146 (std::polar(1, t) 140), PolarToCart 1095 -> 181 (std::polar
// 145), Pythag 68 -> 227 (161; the x87 form was short and wrong). std::norm
// is two products inlined, which no call matches; PolarToCart and Pythag
// miss the 1.3x goal by a little (the products with r and the rounding
// tests; Pythag's six exact products, error-free sums and two roots).
//
// Exp2, Exp10, Power(b, z), Power(z, t), Power(z, w) and Root again, the
// same results bit for bit (2.1 million seeded points per function: all
// quadrants, huge imaginary parts up to 2^40, tiny parts, the axes and
// signed zeros, angles next to multiples of pi/2; with FMA and built for
// x86-64-v2 without the clones): the angle's low part folded into the sine
// and cosine's reduction (SinCosOfSum: the low part summed exactly with the
// reduced angle, its first-order terms in the small angle's sums) in place
// of SinCosSums of the head and a rotation by the low part after it, and a
// shorter bound for the factor. Callgrind, per call over these points,
// before -> after (peer): Exp2 333 -> 292 (std::pow(2, z) 219), Exp10 318 ->
// 278 (std::pow(10, z) 232), Power(3, z) 421 -> 380, Power(z, 1.7) 651 ->
// 617, Power(z, w) 695 -> 655, Root(z, 1, 3) 664 -> 623. This benchmark's
// medians of 5 (CPU time), pinned to one core, old and new libraries back to
// back, two rounds at load average 14 falling to 1.4 on 8 cores, ratio to
// the peer in the same run:
//                      before         after
//   Exp2               1.21-1.24x     1.02-1.05x std::pow(2, z) (37-38 -> 31-32 ns)
//   Exp10              1.16-1.17x     0.95-0.99x std::pow(10, z)
//   Power(z, 1.7)      1.30-1.34x     1.23-1.24x std::pow(z, 1.7)
//   Power(z, w)        1.31-1.32x     1.26-1.27x cpow
//   Root(z, 1, 3)      1.23x          1.16-1.17x cpow(z, 1/3)
// (at load average 17-21 before it, the same builds gave Exp2 1.19-1.64x ->
// 1.30-1.51x: the peers' own times moved by 1.5x with the load).
//
// LogN(b, z), Root and Pythag against the 1.3x goal, the same results bit
// for bit (1 million seeded points of every kind per form, twelve forms
// through ln|z|: the FMA clones and the default clones, called directly,
// against the library before). ln|z|'s logarithm now runs the kernel's
// steps in line rather than calling LnSum (the same operations), Root
// tests the axes before its integer division, and LogN over a complex base
// forms U/V from the heads' quotient and one residue U - Q V (the error of
// the computation bounded as a whole, 2^-98.2 |U/V|, in the power file)
// instead of three normalized sums of products, a reciprocal and two
// products. Callgrind, per call, before -> after (peer): LogN(b, z) 735 ->
// 691 (clog(z)/clog(b) 381), Root(z, 1, 3) 608 -> 588 (cpow(z, 1/3) 568),
// Pythag 238 (161). The time did not follow: fastest of 400 blocks of 1024
// calls, pinned, the two libraries alternating three times at load average
// 22-40 on 8 cores: LogN(b, z) 2.15-2.18x -> 2.16-2.20x, Root 1.27-1.30x
// -> 1.26-1.29x, Pythag 1.38-1.44x both; this benchmark's medians of 5,
// back to back twice at load average 16-23: LogN(b, z) 1.60-1.74x ->
// 1.58-1.69x, Root 1.12-1.14x -> 1.07-1.12x, Pythag 1.21-1.38x (noise: its
// code is unchanged). LogN stays far from 1.3x: its time is the two
// double-double logarithms and arc tangents (nine divisions on their
// chains), and two of these 1024 points (parts within 2^-64 of a midpoint)
// take the ball, about 3 us each, 8% of the time; a shorter quotient moves
// neither.
//
// LogN(b, z)'s peer row folds its base: GCC evaluates clog of the constant
// b at compile time, so "clog(z)/clog(b)" is one clog and a division a call
// (callgrind: 386 instructions, clog(z) alone 336), while LogN takes both
// logarithms. With the base made opaque ("b opaque" row) the quotient of
// clog's takes 690 instructions against LogN's 696 (695 before this
// round's change, which trades a division for a product; same driver).
// The change: the two angles' reductions take t's head as the numerator
// times the denominator's inverse (ArcTan2Sum's HeadByInverse, the same 2^-69.8
// bound), one division fewer per angle, the two angles no longer queueing
// on the divider. Fastest of 400 blocks of 1024 calls, pinned, the two
// libraries alternating three times: at load average 5-13, LogN(b, z)
// 79.9-81.3 -> 77.3-79.7 ns (2.16-2.24x -> 2.10-2.17x the folded peer); at
// load average 13-17 no difference is seen (94-96 ns both). Against the
// opaque base the ratio is 0.9-1.2x (the peer's own time moved 66-110 ns
// with the load). The 2 of 1024 points that take the ball (parts within
// 2^-67.1 and 2^-64.5 of a midpoint, now rows of the power test) are 4.4%
// of the time. Pythag, tried and not kept: without the renormalizations of
// u and v (an experiment, its bound not re-proved) it ran 20.9-21.5 ns
// against 24.0-24.4 (1.39x -> 1.20x sqrt(z1 z1 + z2 z2)); skipping them
// only where they change nothing (head + low rounding to the head) does not
// pay, as they change the pair in many calls (243 -> 249 instructions in
// line, 261 with the sum out of line). The way there is the squares'
// proof with lows up to a few ulps of their heads.
//
// Pythag without the renormalizations, proved: the sums' low parts reach
// 3 2^-53 N (N = |z1|^2 + |z2|^2), not a few ulps of the heads, wherever
// u or v is small beside N (they may exceed the heads), so the squares keep
// Lo^2 ((2 Hi + Lo) Lo), the first-order roots' error e^2 (e = the low
// parts over |w|) enters the bound as 2^-98 N^2 g^3 (g = 1/(2c)), and |w|
// below 2^-18 N takes the renormalized form (Rodu387ComplexPolar.cpp has
// the chain). The relative term folds into the absolute one (c <= N g), so
// each part's test is one interval, 2^-97 N g + 2^-98 N^2 g^3. Same results
// bit for bit on 8 million seeded points of eight kinds (both clones of
// both libraries). Callgrind per call (a loop over this benchmark's 1024
// points, the loop's own count taken off): 229 -> 217 instructions
// (std::sqrt(z1 z1 + z2 z2) 156). Medians of 5, pinned, the two libraries
// back to back three times at load average 4-7: 1.36-1.71x -> 1.22-1.31x
// (24.4-29.2 -> 21.1-22.9 ns a call against 16.5-18.7).
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include "kelrune/core/math/Rodu387.h"

namespace {

using Kelrune::TCplx;
using StdC = std::complex<double>;

// Points over [-5, 5]^2, all quadrants.
std::vector<TCplx> Arguments() {
    std::vector<TCplx> z(1024);
    uint64_t s = 12345;
    auto next = [&s] {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(s >> 11) * 0x1p-53 * 10.0 - 5.0;
    };
    for (TCplx& v : z)
        v = {next(), next()};
    return z;
}

template <class F>
void Run(benchmark::State& state, F Fn) {
    const auto z = Arguments();
    for (auto _ : state)
        for (const TCplx& v : z)
            benchmark::DoNotOptimize(Fn(v));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(z.size()));
}

StdC Std(const TCplx& z) { return {z.Re, z.Im}; }

BENCHMARK_CAPTURE(Run, Kelrune_CAbs, [](const TCplx& z) { return Kelrune::CAbs(z); })->Name("Kelrune::CAbs");
BENCHMARK_CAPTURE(Run, cabs, [](const TCplx& z) { return std::abs(Std(z)); })->Name("cabs");
BENCHMARK_CAPTURE(Run, Kelrune_Exp, [](const TCplx& z) { return Kelrune::Exp(z); })->Name("Kelrune::Exp");
BENCHMARK_CAPTURE(Run, cexp, [](const TCplx& z) { return std::exp(Std(z)); })->Name("cexp");
BENCHMARK_CAPTURE(Run, Kelrune_CSqrt, [](const TCplx& z) { return Kelrune::CSqrt(z); })->Name("Kelrune::CSqrt");
BENCHMARK_CAPTURE(Run, csqrt, [](const TCplx& z) { return std::sqrt(Std(z)); })->Name("csqrt");
BENCHMARK_CAPTURE(Run, Kelrune_Ln, [](const TCplx& z) { return Kelrune::Ln(z); })->Name("Kelrune::Ln");
BENCHMARK_CAPTURE(Run, clog, [](const TCplx& z) { return std::log(Std(z)); })->Name("clog");
BENCHMARK_CAPTURE(Run, Kelrune_ArcTan2, [](const TCplx& z) { return Kelrune::ArcTan2(z.Im, z.Re); })
    ->Name("Kelrune::ArcTan2");
BENCHMARK_CAPTURE(Run, atan2, [](const TCplx& z) { return std::atan2(z.Im, z.Re); })->Name("atan2");
// Norm, Arg, the polar forms and Pythag beside std::norm, std::arg,
// std::polar and std::sqrt(z1 z1 + z2 z2) (PolarToCart with |Re z|, as
// std::polar wants a magnitude; Pythag's second operand from z).
BENCHMARK_CAPTURE(Run, Kelrune_Norm, [](const TCplx& z) { return Kelrune::Norm(z); })->Name("Kelrune::Norm");
BENCHMARK_CAPTURE(Run, norm, [](const TCplx& z) { return std::norm(Std(z)); })->Name("std::norm");
BENCHMARK_CAPTURE(Run, Kelrune_Arg, [](const TCplx& z) { return Kelrune::Arg(z); })->Name("Kelrune::Arg");
BENCHMARK_CAPTURE(Run, arg, [](const TCplx& z) { return std::arg(Std(z)); })->Name("std::arg");
BENCHMARK_CAPTURE(Run, Kelrune_Expj, [](const TCplx& z) { return Kelrune::Expj(z.Im); })->Name("Kelrune::Expj");
BENCHMARK_CAPTURE(Run, polar1, [](const TCplx& z) { return std::polar(1.0, z.Im); })->Name("std::polar(1, t)");
BENCHMARK_CAPTURE(Run, Kelrune_PolarToCart,
                  [](const TCplx& z) { return Kelrune::PolarToCart({std::fabs(z.Re), z.Im}); })
    ->Name("Kelrune::PolarToCart");
BENCHMARK_CAPTURE(Run, polar, [](const TCplx& z) { return std::polar(std::fabs(z.Re), z.Im); })->Name("std::polar");
TCplx PythagSecond(const TCplx& z) { return {0.5 * z.Im + 1.0, z.Re - 0.25}; }
BENCHMARK_CAPTURE(Run, Kelrune_Pythag, [](const TCplx& z) { return Kelrune::Pythag(z, PythagSecond(z)); })
    ->Name("Kelrune::Pythag");
BENCHMARK_CAPTURE(Run, sqrt_sum_of_squares,
                  [](const TCplx& z) {
                      const StdC a = Std(z), b = Std(PythagSecond(z));
                      return std::sqrt(a * a + b * b);
                  })
    ->Name("std::sqrt(z1 z1 + z2 z2)");
BENCHMARK_CAPTURE(Run, Kelrune_Sin, [](const TCplx& z) { return Kelrune::Sin(z); })->Name("Kelrune::Sin");
BENCHMARK_CAPTURE(Run, csin, [](const TCplx& z) { return std::sin(Std(z)); })->Name("csin");
BENCHMARK_CAPTURE(Run, Kelrune_Cosh, [](const TCplx& z) { return Kelrune::Cosh(z); })->Name("Kelrune::Cosh");
BENCHMARK_CAPTURE(Run, ccosh, [](const TCplx& z) { return std::cosh(Std(z)); })->Name("ccosh");
BENCHMARK_CAPTURE(Run, Kelrune_Tan, [](const TCplx& z) { return Kelrune::Tan(z); })->Name("Kelrune::Tan");
BENCHMARK_CAPTURE(Run, ctan, [](const TCplx& z) { return std::tan(Std(z)); })->Name("ctan");
BENCHMARK_CAPTURE(Run, Kelrune_Tanh, [](const TCplx& z) { return Kelrune::Tanh(z); })->Name("Kelrune::Tanh");
BENCHMARK_CAPTURE(Run, ctanh, [](const TCplx& z) { return std::tanh(Std(z)); })->Name("ctanh");
// Logarithms to other bases and powers; std::log10 of a complex is clog over
// ln 10, std::pow(2.0, z) and std::pow(z, 1.7) take clog and cexp, and
// std::pow(z, w) is cpow.
const TCplx PowerExponent{0.75, -1.25};
BENCHMARK_CAPTURE(Run, Kelrune_Log10, [](const TCplx& z) { return Kelrune::Log10(z); })->Name("Kelrune::Log10");
BENCHMARK_CAPTURE(Run, clog10, [](const TCplx& z) { return std::log10(Std(z)); })->Name("std::log10");
BENCHMARK_CAPTURE(Run, Kelrune_LogN, [](const TCplx& z) { return Kelrune::LogN(3.0, z); })->Name("Kelrune::LogN(3)");
// ln z / ln b and ln 3 / ln z beside the quotients of clog's.
const TCplx LogBase{2.5, 1.5};
BENCHMARK_CAPTURE(Run, Kelrune_LogNComplex, [](const TCplx& z) { return Kelrune::LogN(LogBase, z); })
    ->Name("Kelrune::LogN(b, z)");
BENCHMARK_CAPTURE(Run, clog_quotient, [](const TCplx& z) { return std::log(Std(z)) / std::log(Std(LogBase)); })
    ->Name("clog(z)/clog(b)");
// The row above lets the compiler fold clog(b) of the constant base (one
// clog a call, 336 instructions beside the quotient's 386); this one
// passes the base through an opaque copy, so both logarithms are taken
// each call, as LogN takes them.
BENCHMARK_CAPTURE(Run, clog_quotient_opaque,
                  [](const TCplx& z) {
                      StdC b = Std(LogBase);
                      benchmark::DoNotOptimize(b);
                      return std::log(Std(z)) / std::log(b);
                  })
    ->Name("clog(z)/clog(b), b opaque");
BENCHMARK_CAPTURE(Run, Kelrune_LogNOver, [](const TCplx& z) { return Kelrune::LogN(z, 3.0); })
    ->Name("Kelrune::LogN(z, 3)");
BENCHMARK_CAPTURE(Run, log_over_clog, [](const TCplx& z) { return std::log(3.0) / std::log(Std(z)); })
    ->Name("log(3)/clog(z)");
BENCHMARK_CAPTURE(Run, Kelrune_Exp2, [](const TCplx& z) { return Kelrune::Exp2(z); })->Name("Kelrune::Exp2");
BENCHMARK_CAPTURE(Run, cpow2, [](const TCplx& z) { return std::pow(2.0, Std(z)); })->Name("std::pow(2, z)");
BENCHMARK_CAPTURE(Run, Kelrune_Exp10, [](const TCplx& z) { return Kelrune::Exp10(z); })->Name("Kelrune::Exp10");
BENCHMARK_CAPTURE(Run, cpow10, [](const TCplx& z) { return std::pow(10.0, Std(z)); })->Name("std::pow(10, z)");
BENCHMARK_CAPTURE(Run, Kelrune_PowerReal, [](const TCplx& z) { return Kelrune::Power(z, 1.7); })
    ->Name("Kelrune::Power(z, 1.7)");
BENCHMARK_CAPTURE(Run, cpowReal, [](const TCplx& z) { return std::pow(Std(z), 1.7); })->Name("std::pow(z, 1.7)");
BENCHMARK_CAPTURE(Run, Kelrune_Power, [](const TCplx& z) { return Kelrune::Power(z, PowerExponent); })
    ->Name("Kelrune::Power(z, w)");
BENCHMARK_CAPTURE(Run, cpow, [](const TCplx& z) { return std::pow(Std(z), Std(PowerExponent)); })->Name("cpow");
BENCHMARK_CAPTURE(Run, Kelrune_ArcTan, [](const TCplx& z) { return Kelrune::ArcTan(z); })->Name("Kelrune::ArcTan");
BENCHMARK_CAPTURE(Run, catan, [](const TCplx& z) { return std::atan(Std(z)); })->Name("catan");
BENCHMARK_CAPTURE(Run, Kelrune_ArcTanh, [](const TCplx& z) { return Kelrune::ArcTanh(z); })->Name("Kelrune::ArcTanh");
BENCHMARK_CAPTURE(Run, catanh, [](const TCplx& z) { return std::atanh(Std(z)); })->Name("catanh");
BENCHMARK_CAPTURE(Run, Kelrune_ArcSin, [](const TCplx& z) { return Kelrune::ArcSin(z); })->Name("Kelrune::ArcSin");
BENCHMARK_CAPTURE(Run, casin, [](const TCplx& z) { return std::asin(Std(z)); })->Name("casin");
BENCHMARK_CAPTURE(Run, Kelrune_ArcCos, [](const TCplx& z) { return Kelrune::ArcCos(z); })->Name("Kelrune::ArcCos");
BENCHMARK_CAPTURE(Run, cacos, [](const TCplx& z) { return std::acos(Std(z)); })->Name("cacos");
BENCHMARK_CAPTURE(Run, Kelrune_ArcSinh, [](const TCplx& z) { return Kelrune::ArcSinh(z); })->Name("Kelrune::ArcSinh");
BENCHMARK_CAPTURE(Run, casinh, [](const TCplx& z) { return std::asinh(Std(z)); })->Name("casinh");
BENCHMARK_CAPTURE(Run, Kelrune_ArcCosh, [](const TCplx& z) { return Kelrune::ArcCosh(z); })->Name("Kelrune::ArcCosh");
BENCHMARK_CAPTURE(Run, cacosh, [](const TCplx& z) { return std::acosh(Std(z)); })->Name("cacosh");

// The reciprocal functions beside 1/f(z) of the C library's f.
BENCHMARK_CAPTURE(Run, Kelrune_Sec, [](const TCplx& z) { return Kelrune::Sec(z); })->Name("Kelrune::Sec");
BENCHMARK_CAPTURE(Run, inv_ccos, [](const TCplx& z) { return 1.0 / std::cos(Std(z)); })->Name("1/ccos");
BENCHMARK_CAPTURE(Run, Kelrune_Csc, [](const TCplx& z) { return Kelrune::Csc(z); })->Name("Kelrune::Csc");
BENCHMARK_CAPTURE(Run, inv_csin, [](const TCplx& z) { return 1.0 / std::sin(Std(z)); })->Name("1/csin");
BENCHMARK_CAPTURE(Run, Kelrune_Cot, [](const TCplx& z) { return Kelrune::Cot(z); })->Name("Kelrune::Cot");
BENCHMARK_CAPTURE(Run, inv_ctan, [](const TCplx& z) { return 1.0 / std::tan(Std(z)); })->Name("1/ctan");
BENCHMARK_CAPTURE(Run, Kelrune_Sech, [](const TCplx& z) { return Kelrune::Sech(z); })->Name("Kelrune::Sech");
BENCHMARK_CAPTURE(Run, inv_ccosh, [](const TCplx& z) { return 1.0 / std::cosh(Std(z)); })->Name("1/ccosh");
BENCHMARK_CAPTURE(Run, Kelrune_Csch, [](const TCplx& z) { return Kelrune::Csch(z); })->Name("Kelrune::Csch");
BENCHMARK_CAPTURE(Run, inv_csinh, [](const TCplx& z) { return 1.0 / std::sinh(Std(z)); })->Name("1/csinh");
BENCHMARK_CAPTURE(Run, Kelrune_Coth, [](const TCplx& z) { return Kelrune::Coth(z); })->Name("Kelrune::Coth");
BENCHMARK_CAPTURE(Run, inv_ctanh, [](const TCplx& z) { return 1.0 / std::tanh(Std(z)); })->Name("1/ctanh");
// The inverse reciprocal functions beside the C library's f(1/z).
BENCHMARK_CAPTURE(Run, Kelrune_ArcCsc, [](const TCplx& z) { return Kelrune::ArcCsc(z); })->Name("Kelrune::ArcCsc");
BENCHMARK_CAPTURE(Run, casin_inv, [](const TCplx& z) { return std::asin(1.0 / Std(z)); })->Name("casin(1/z)");
BENCHMARK_CAPTURE(Run, Kelrune_ArcSec, [](const TCplx& z) { return Kelrune::ArcSec(z); })->Name("Kelrune::ArcSec");
BENCHMARK_CAPTURE(Run, cacos_inv, [](const TCplx& z) { return std::acos(1.0 / Std(z)); })->Name("cacos(1/z)");
BENCHMARK_CAPTURE(Run, Kelrune_ArcCsch, [](const TCplx& z) { return Kelrune::ArcCsch(z); })->Name("Kelrune::ArcCsch");
BENCHMARK_CAPTURE(Run, casinh_inv, [](const TCplx& z) { return std::asinh(1.0 / Std(z)); })->Name("casinh(1/z)");
BENCHMARK_CAPTURE(Run, Kelrune_ArcSech, [](const TCplx& z) { return Kelrune::ArcSech(z); })->Name("Kelrune::ArcSech");
BENCHMARK_CAPTURE(Run, cacosh_inv, [](const TCplx& z) { return std::acosh(1.0 / Std(z)); })->Name("cacosh(1/z)");
BENCHMARK_CAPTURE(Run, Kelrune_IntPower2, [](const TCplx& z) { return Kelrune::IntPower(z, 2); })
    ->Name("Kelrune::IntPower(z, 2)");
BENCHMARK_CAPTURE(Run, Kelrune_IntPower5, [](const TCplx& z) { return Kelrune::IntPower(z, 5); })
    ->Name("Kelrune::IntPower(z, 5)");
BENCHMARK_CAPTURE(Run, cpow5, [](const TCplx& z) { return std::pow(Std(z), StdC(5.0)); })->Name("cpow(z, 5)");
BENCHMARK_CAPTURE(Run, Kelrune_IntPowerM3, [](const TCplx& z) { return Kelrune::IntPower(z, -3); })
    ->Name("Kelrune::IntPower(z, -3)");
BENCHMARK_CAPTURE(Run, Kelrune_IntPower1000, [](const TCplx& z) { return Kelrune::IntPower(z, 1000); })
    ->Name("Kelrune::IntPower(z, 1000)");
BENCHMARK_CAPTURE(Run, Kelrune_Root, [](const TCplx& z) { return Kelrune::Root(z, 1, 3); })
    ->Name("Kelrune::Root(z, 1, 3)");
BENCHMARK_CAPTURE(Run, cpow_third, [](const TCplx& z) { return std::pow(Std(z), StdC(1.0 / 3.0)); })
    ->Name("cpow(z, 1/3)");

} // namespace
