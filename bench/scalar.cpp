// Scalar functions of the core beside the C library's on the same arguments.
//
// The exponentials are correctly rounded (a double-double form with a proved
// bound, ball arithmetic for about 1 argument in 6000). Per call, CPU time on
// a loaded 8-core machine (load average 37), ratio to glibc in the same run:
//   Exp    5.4 ns, 1.16x glibc exp   (the extended-precision form: 66 ns, 14.5x)
//   Exp2   6.0 ns, 2.3x glibc exp2   (57 ns)
//   Exp10  6.3 ns, 0.70x glibc exp10 (59 ns)
// Instructions per call (callgrind): Exp 52 (glibc 51), Exp2 56 (41),
// Exp10 57 (123), the extended-precision Exp 76 (x87, far slower per
// instruction).
// Exp2 then took a plain double form first (2^t - 1 by its series on the
// exact reduction x = k/128 + t, the double-double kernel for the 1 argument
// in 128 it leaves): 48 instructions on its fast path (before 56). Beside
// glibc in the same process: at load average 3.5, 3.6 ns, 1.18x glibc exp2
// (before 5.2 ns, 1.66x; fastest of 15 runs); old and new form together,
// 5 runs each: at load 8-9, 3.5-3.8 ns, 1.4-1.8x (before 4.9-5.3 ns,
// 2.0-2.5x); at load 24-28, 4.1-4.3 ns, 1.6-1.7x (before 5.7-5.9 ns,
// 2.3-2.4x). glibc's exp2 gains more than ours when the machine is busy.
// Exp and Exp10 are unchanged.
//
// Ln, Log2 and Log10 are correctly rounded the same way (a 256-entry table;
// a fast double form with a bound growing with r^2 first, the double-double
// form when its test fails, ball arithmetic for about 1 argument in 6000 of
// those). Per call, minimum over 10 interleaved repetitions, load average
// 20-30, ratio to glibc in the same run (before: the double-double form
// alone, same method and load):
//   Ln                5.5-6.0 ns, 1.05-1.09x glibc log  (before 1.23x)
//   Ln next to 1      6.6-7.4 ns, 1.24-1.27x            (before 1.40x)
//   Log2              6.1-6.8 ns, 1.28-1.30x glibc log2 (before 1.55x)
//   Log10             6.2-6.8 ns, 0.71x glibc log10     (before 0.83x)
// TSC cycles per call (minimum of 3000 runs of the 1024 arguments): Ln 7.7
// (glibc 6.3-7.5; before 10.1), Log2 9.0 (6.9; before 12.3).
// Instructions per call (callgrind): Ln 61 (glibc 51; before 72), Log2 67
// (54; before 79), Log10 67 (88), the extended-precision Ln 43 (x87).
// Sin, Cos and Tan are correctly rounded the same way (a 257-entry table of
// sin(i pi/512), ball arithmetic for about 1 argument in 6000 and for
// |x| >= 2^32). Per call, same process (medians of 7 runs):
//   Sin    9.3 ns, 0.89x glibc sin  (the extended-precision form: 212 ns, 18x)
//   Cos    8.4 ns, 0.78x glibc cos  (213 ns, 17x)
//   Tan   14.8 ns, 0.89x glibc tan  (207 ns, 12x)
// at load average 7 (before) and 15-21 (after). ArcTan the same way (a
// 257-entry table of atan(i/256), ball arithmetic for about 1 argument in
// 13000): 10.6 ns, 0.98x glibc atan (the extended-precision form: 64 ns,
// 6.3x) at load average 35.
// Sinh, Cosh and Tanh from the exponential's double-double kernel (an odd
// series below |x| = 2^-5, ball arithmetic for the rare rest), medians of
// three runs of 5 repetitions at load average 25-30, ratio to glibc in the
// same run (the extended-precision form before):
//   Sinh over 0 .. 0.38     12-15 ns, 1.1-1.9x glibc sinh (before 75-82 ns)
//   Sinh over -3.8 .. 3.8   13-16 ns, 0.86-1.3x          (73-80 ns)
//   Cosh over -3.8 .. 3.8   10-11 ns, 1.3-2.1x glibc cosh (65-68 ns)
//   Tanh over -0.95 .. 0.95 14-17 ns, 1.4-2.1x glibc tanh (34-51 ns)
// Instructions per call (callgrind, the wide ranges): Sinh 100 (glibc 124),
// Cosh 70 (69), Tanh 106 (96): the time gap of Cosh and Tanh is not in the
// instruction count (a division each is the suspect; not yet examined).
// Examined: most of the gap of Sinh and Tanh was ball arithmetic (about 1 us
// a call), reached by 2-3 of the 1024 arguments, because their rounding tests
// took the worst-case amplification near the series cut for every argument.
// With tests from each argument's own error none of them goes there, and
// (same process, old and new beside glibc, 5 runs, load 8-9):
//   Sinh over 0 .. 0.38     9.4-10.1 ns, 1.45-1.55x glibc sinh (before 1.6-1.75x)
//   Sinh over -3.8 .. 3.8   10.1-11.2 ns, 0.99-1.06x          (1.15-1.2x)
//   Tanh over -0.95 .. 0.95 10.6-11.6 ns, 1.25-1.3x glibc tanh (1.5-1.65x)
//   Cosh 9.2-10.2 ns, 1.85-1.9x glibc cosh; then with the division started
//   from the kernel's head alone (no renormalization before it, a second-
//   order correction after), 9.5-10.4 ns against 10.0-10.3 ns before in the
//   same runs, 1.78-1.84x (before 1.90-1.97x) at load average 20-24.
// Callgrind, the ball arithmetic's share included: Sinh 90 -> 76 and 100 ->
// 80 instructions per call, Tanh 105 -> 84. Tried for Cosh and left out, each
// no faster: e^-a from the table's 2^(-j/128) and the kernel at -r instead of
// the reciprocal (two kernels, 8.6 against 9.2 ns), and a plain double first
// form like Exp2's (for both e^a and e^-a: 88 instructions, slower; with the
// reciprocal: no gain once its fallback is in place). The gap is the chain of
// dependent operations after the kernel (normalization, division, Newton
// step, sum, test), which glibc's cosh (exp, then 0.5 t + 0.5/t) does not
// have.
// Below |x| = 4 both now come from a table of sinh and cosh at i/64 and
// short series in the remainder (no exponential, no division). Same binary,
// old and new library back to back, one core, medians of 5 repetitions,
// ratio to glibc in the same run (load average 4-13):
//   Sinh over 0 .. 0.38     6.2-6.5 ns, 0.95-0.99x glibc sinh (before 1.46-1.51x)
//   Sinh over -3.8 .. 3.8   0.69-0.75x                        (1.04-1.12x)
//   Cosh over -3.8 .. 3.8   5.8-6.0 ns, 1.24-1.27x glibc cosh (1.80-1.98x)
// Instructions per call (callgrind): Cosh 66 (before 78, glibc 78), Sinh
// 74 (85, glibc 101), Sinh wide 77 (89, glibc 133).
//
// ArcSin and ArcCos from a 33-entry table of asin(sqrt v)/sqrt v in v = x^2
// (the half-angle form v = (1 - |x|)/2 beyond 1/2), correctly rounded, ball
// arithmetic for about 1 argument in 11000. Per call, medians of 5
// repetitions, three runs on one core at load average 17-27, ratio to glibc
// in the same run:
//   ArcSin 7.6-9.3 ns, 1.4-2.0x glibc asin (through the arctangent before:
//          21.2 ns, 5.7x; the extended-precision form: 83 ns, 21x)
//   ArcCos 7.7-8.1 ns, 1.5-2.0x glibc acos (before: 21.5 ns, 5.6x)
// Instructions per call (callgrind): ArcSin 74 (glibc 61).
// Then a first pass in plain double with FMA (the double-double form only
// for the 1 argument in 70 to 200 whose rounding test fails), and on
// 1/2 < |x| <= sqrt(3)/2 a second table in x^2 instead of the half-angle
// form's square root and division. Old and new library back to back, one
// idle core, medians of 5 repetitions, ratio to glibc in the same run:
//   load average 15:  ArcSin 5.1-5.5 ns, 1.21-1.29x glibc asin (before
//                     7.9-8.2 ns, 1.98-2.03x)
//                     ArcCos 5.2-5.6 ns, 1.24-1.32x glibc acos (before
//                     8.4-8.9 ns, 1.93-1.99x)
//   load average 21:  ArcSin 1.02-1.04x (before 1.25-1.29x), ArcCos 0.98x
//                     (before 1.23-1.25x)
// Instructions per call (callgrind, these arguments): ArcSin 54.7 (before
// 75.1, glibc 59.5), ArcCos 55.3 (before 76.8, glibc 65.8).
// Pythag, correctly rounded (x^2 + y^2 as an exact double-double, its square
// root with a correction, an exact midpoint check for the rare rest):
// 5.0 ns, 1.11-1.19x glibc hypot (the extended-precision form, not correctly
// rounded: 0.87x) at load average 17-27.
// Ln1 (ln(1 + x)) through the logarithm's fast and double-double forms (its
// series on x itself for -2^-9 <= x < 2^-8, else ln of 1 + x as an exact
// pair): 7.4-8.2 ns, 1.51-1.52x glibc log1p (before 1.92x), 11.0 cycles
// (glibc 6.3-6.9; before 15.4), 81 instructions (glibc 48; before 95): the
// exact 1 + x, its second reduction and the division v/u on top of Ln.
// Power(x, 1.7) is correctly rounded the same way (the logarithm's
// double-double kernel inline, the exponential's step of Rodu387Pieces.h,
// ball arithmetic for the rest): 18.5-24 ns, 1.35-1.41x glibc pow (before
// 1.76x; the extended-precision form was 549 ns, 53x), 27.5 cycles (glibc
// 18.7; before 33.5), 153 instructions (glibc 127; before 183). The
// exponential's half now takes the larger share.
// The exponential kernel reordered (Th r^2 formed beside the polynomial, the
// table's rl-terms folded, one product less on the chain), k from the
// shifted sum's bits (no conversion), the table reached without the GOT, the
// hot functions aligned to 64 bytes, the power's exponential inline (no call
// through the PLT, no second range check), tanh's e^2a +- 1 without a zero
// tail and its test from each argument's own error. Instructions per call
// (callgrind, before -> after; glibc): Exp 52 -> 51 (53), Exp2 51 -> 50
// (43), Exp10 56 -> 57 (125), Cosh 57 -> 58 (69), Tanh 84 -> 83 (96),
// Power 153 -> 137 (127; 35 of both are the one argument in 1024 that goes
// to ball arithmetic). TSC ticks per call (minimum of 3000 runs of the 1024
// arguments, ours and glibc in blocks, one core, load average 20-30):
// Exp 11.1 -> 10.5 (glibc 12.4), Exp10 11.6 -> 10.8, Cosh 13.1 -> 12.7,
// Tanh 23.9 -> 20.3-21.6, Power 37.8 -> 32.1 (glibc 27.3). This program,
// ratios to glibc in the same run, old and new library back to back pinned
// to one core, medians of 5 repetitions, three runs at load average 15-28
// (the ratios swing with the load; glibc's exp2 gains most on a busy core):
//   Exp     1.29-1.35x -> 0.95-1.18x
//   Exp2    1.57-1.81x -> 1.45-1.75x
//   Exp10   0.63-0.68x -> 0.44-0.61x
//   Cosh    1.18-1.28x -> 0.79-1.26x
//   Tanh    1.39-1.47x -> 0.85-1.30x
//   Power   1.01-1.44x -> 1.28-1.36x
//   Sinh (both ranges) unchanged, 0.44-1.25x.
// ArcSinh, ArcCosh, ArcTanh and ArcCoth are correctly rounded through the
// logarithm's double-double sum of a double-double argument (the kernel of
// LogKernel.h inline, the low part of the argument in its early low sum),
// ArcTan2 and ArcCot through the arctangent's reduction of a quotient (ball
// arithmetic for about 1 argument in 6000, 1 in 13000 for ArcTan2). Per
// call, medians of 5 pinned to one core at load average 6-17, ratio to glibc
// in the same process (the out-of-line logarithm before):
//   ArcSinh  10.3-10.9 ns, 1.13-1.19x glibc asinh (before 1.22-1.23x)
//   ArcCosh  10.0-10.9 ns, 1.75x glibc acosh      (1.76-1.78x)
//   ArcTanh   8.6-9.3 ns,  0.96-0.99x glibc atanh (0.99-1.09x)
//   ArcCoth   9.8-10.6 ns, 1.11-1.14x glibc atanh(1/x) (1.21-1.26x)
// and from an earlier round (before: the extended-precision form):
//   ArcTan2  12.8 ns, 1.05x glibc atan2    (65 ns)
//   ArcCot   12.0 ns, 1.0x glibc atan2(1, x) (69 ns)
// Instructions per call (callgrind): ArcSinh 102 (glibc 91.5; before 116),
// ArcCosh 98 (70.5; 112), ArcTanh 88 (98; 106), ArcCoth 96.5 (81.6), ArcTan2
// 105 (156). ArcCosh stays at 1.75x: its chain (square root, sum, the
// logarithm's reduction and polynomial, the rounding test) is long, where
// glibc's acosh is its log plus a square root and a division.
//
// Then the logarithm's plain double form went before the double-double sum
// in ArcSinh, ArcCosh, ArcTanh and ArcCoth too (a bound of 2^-51 r^2 +
// 2^-73 of the result), a^2 - 1 of ArcCosh lost an error-free sum, the
// plain form's series a term (its r^5 term economized over |r| <= 2^-8),
// Log2 took that form in base 2 (its own table, r/ln2 as a pair) instead of
// scaling ln, and Ln1 forms 1 + x by a fast error-free sum. Ratio to glibc
// in the same process, old and new library back to back, pinned to one
// core, medians of 5 repetitions; five such runs at load average 16-25
// (median and range over the runs), and three at load 5-15:
//   Ln              1.14 (0.74-1.20)x glibc log (before 1.12 (1.06-1.61)x);
//                   1.21-1.41x (1.43-1.63x)
//   Ln next to 1    1.18 (1.15-1.18)x (1.33 (1.23-1.76)x); 1.13-1.25x (1.33-1.36x)
//   Log2            1.32 (1.12-1.51)x glibc log2 (1.63 (1.27-1.73)x); 1.48-1.49x (1.64-1.70x)
//   Log10           0.69 (0.67-0.87)x glibc log10 (0.87 (0.69-0.93)x)
//   Ln1             1.69 (1.52-1.88)x glibc log1p (1.73 (1.45-1.86)x)
//   ArcCosh         1.07 (1.00-1.50)x glibc acosh (1.75 (1.18-2.10)x); 1.49-1.51x (1.81-1.84x)
//   ArcSinh         0.95 (0.87-1.12)x glibc asinh (1.21 (0.93-1.22)x)
// Instructions per call (callgrind, same arguments; glibc in brackets): Ln
// 60 (56; before 65), Ln next to 1 63 (56; 68), Log2 65 (58; 71), Log10 67
// (92; 70), Ln1 79 (53; 84), ArcCosh 91 (77; 104), ArcSinh 100 (99; 107).
// Ln1 stays far off: 1 + x, the division v/u and the range tests come on
// top of Ln's path.
// Ln1 then formed 1 + x as u = 1 + x rounded and v = x - (u - 1) (the pair
// (x, 1) above 2^53), where a compare and two selects of the operands of a
// fast error-free sum stood before the logarithm's reduction: four runs
// pinned to one core at load average 10-11, old and new library back to
// back, medians of 5: 1.52-1.74x glibc log1p, median 1.58x (before
// 1.59-1.82x, median 1.76x); 73.8 instructions per call inside the
// function (before 74.7; glibc's log1p 46 with its wrapper). Taking v/u as v 2^-e inv (1 - r) instead of
// the division (its latency is hidden behind the reduction) gained nothing
// and cost 8 instructions.
//
// The reciprocal functions, their inverses and LogN are correctly rounded
// from the same double-double sums (sec, csc, cot from the sine table; sech,
// csch, coth from the hyperbolic table and e^a; asec, acsc through the
// arctangent's reduction of sqrt(a^2 - 1); asech, acsch and log_b x through
// the logarithm's sum), where they took the extended-precision function and
// rounded it. Per call, one pinned core at load average 41 (medians of 5),
// beside the C library's expression (not correctly rounded) and the
// extended-precision form before:
//   Sec      14.5 ns, 1.09x 1/cos          (before 310 ns, 23x)
//   Csc      13.9 ns, 1.04x 1/sin          (317 ns, 24x)
//   Cot      17.3 ns, 1.09x 1/tan          (287 ns, 18x)
//   Sech     15.9 ns, 2.4x  1/cosh         (92 ns, 14x)
//   Csch     17.0 ns, 1.22x 1/sinh         (123 ns, 8.8x)
//   Coth     16.7 ns, 1.29x 1/tanh         (69 ns, 5.3x)
//   ArcSec   26.3 ns, 6.1x  acos(1/x)      (97 ns, 22x)
//   ArcCsc   25.6 ns, 6.5x  asin(1/x)      (50 ns, 12x)
//   ArcSech  16.9 ns, 1.43x acosh(1/x)     (95 ns, 8x)
//   ArcCsch  17.4 ns, 1.19x asinh(1/x)     (101 ns, 6.9x)
//   LogN     15.1 ns, 1.65x log(x)/log(b)  (99 ns, 11x)
//   Log2X    11.2 ns, 1.75x log2 next to 1 (85 ns, 13x; now Log2 itself)
// Instructions per call (callgrind): Sec 112 (glibc's form 105), Csc 109
// (101), Cot 129 (119), Sech 118 (75), Csch 136 (130), Coth 127 (121),
// ArcSec 126 (47), ArcCsc 112 (40), ArcSech 104 (85), ArcCsch 110 (102),
// LogN 164 (117). ArcSec and ArcCsc waited on a square root and four
// divisions in a row (the root's low part, the arctangent's reduction of
// 1/s), where glibc's acos(1/x) takes one division and a short polynomial;
// they now take the arcsine's fast form of 1/x as a double-double first
// (load average 12-15, pinned, medians of 5, two cores): ArcSec 9.9-11.4 ns,
// 2.4x and 1.6x acos(1/x) (before 24-25 ns, 6.2x and 3.6x), ArcCsc 8.5-11.2
// ns, 2.3x and 1.75x asin(1/x) (before 23-24 ns, 6.4x and 3.7x); 64 and 60
// instructions per call against glibc's 36 and 28 (a plain loop over the
// same arguments, callgrind; 112 and 101 before). What remains is the
// arcsine's own fast form (ArcSin alone is 1.25x asin) and the division
// ahead of it on the chain.
// Sech waits on the whole sum of cosh before its division (glibc's cosh is
// unusually quick: 6.7 ns). It now takes cosh alone (the sum Cosh forms),
// no longer sinh beside it: 111 instructions per call against 136 before
// and glibc's 90 for 1/cosh (a plain loop over -3.8 .. 3.8, callgrind,
// the loop included); pinned, medians of 5, back to back at load average
// 15: 11.6-12.0 ns, 2.0-2.1x 1/cosh (before 13.6 ns, 2.3-2.4x).
// LogN now divides the logarithm's plain double forms of ln x and ln b
// first, the double-double sums only where that rounding test fails: 134
// instructions per call against glibc's 117 (164 before); pinned, medians
// of 5, back to back at load average 11: 11.6-12.0 ns, 1.6x log(x)/log(b)
// (before 14.5 ns, 1.95x). The rest is latency: two reductions, then the
// two divisions of the quotient in a row, where glibc's two logarithms
// overlap and end in one division.
// Sech then took cosh and its reciprocal inline up to |x| = 256 (beside the
// hyperbolic table, the same operations and test as before, so the same
// arguments settle), where it called the cosh sum through the PLT and took
// the pair back through memory: 101 instructions per call against 122
// before and glibc's 101 for 1/cosh (a plain loop over -3.8 .. 3.8,
// callgrind, the loop included). Old and new library back to back in this
// program, pinned, medians of 5, load average 32: 11.7-12.8 ns, 1.10-1.13x
// 1/cosh (before 14.8-16.2 ns, 1.40-1.47x); minimum over 300 runs of 1024
// arguments at load 36: 9.2 ns against 12.2 ns before (1/cosh 8.9-10.0).
// Over 4 .. 200 (e^a, its early reciprocal, then 1/cosh) 11.9 ns against
// 15.3 ns before (1/cosh 8.4).
// ArcSec and ArcCsc from |x| = 16 on take the arcsine's first interval (c =
// 0) without its look-up after 1/x (the same operations: th^2 plus the
// shifter rounds to the shifter there): minimum over 300 runs over 16 .. 40
// at load 5-9, ArcCsc 6.3 -> 5.7 ns (glibc asin(1/x) 2.1 ns), ArcSec 6.9 ->
// 5.9 ns (acos(1/x) 2.6 ns); over 2 .. 16 about 3% slower (a compare more on
// the way to the table); 69.6 -> 69.1 and 64.5 -> 63.4 instructions per
// call inside the functions. In this program (load 32) within the noise:
// ArcSec 1.7-2.0x acos(1/x), ArcCsc 1.7-1.8x asin(1/x) both before and
// after. The rest of the gap is the chain itself (1/x, then the arcsine's
// table and polynomial in 1/x^2, the double-double sums and the test),
// where glibc's asin of a small argument is a short odd polynomial; tried
// and left out: the tables reached without the GOT (no gain measured).
// Power(x, 1.7): of its 137 instructions per call, 35 are the one argument
// of the 1024 that goes to ball arithmetic, x = 336.701 (0x1.50b374bc6a7efp+8),
// whose power lies 2^-16 of an ulp from a midpoint (mpmath). The grid is
// representative: of 200000 random arguments over the same range, 1 in 840
// goes there (about 760 ns each, 0.9 ns per call on average), so the step
// that would pay is a cheaper second stage between the fast form and the
// balls (a tighter double-double form), not a faster first pass.
//
// Then (old and new library back to back in one benchmark binary, pinned,
// medians of 7, three alternations at load average 5-15; instructions per
// call from callgrind over the same arguments, glibc in brackets): Ln1
// tests the common arguments first with two compares and keeps no stack
// frame (the extended-precision call out of line): 1.40-1.58x glibc log1p
// (before 1.45-1.63x), 69.9 instructions (48.6; before 75.6). ArcSech
// tries the logarithm's plain double form first, as ArcCosh does: 1.31-1.33x
// acosh(1/x) (before 1.46-1.52x), 96 instructions (85.7; before 104). LogN
// divides through one reciprocal of ln b's head (one division, not three):
// no change in throughput (1.6x), a dependent chain of calls 25.0 ns
// against 25.9 (glibc 21.5). Log2 (62.8 against 54.7; 1.2-1.3x) and
// ArcCosh (88.9 against 74.4) are unchanged. What keeps Ln1 off is Ln's own
// count (58 against glibc log's 53) plus 1 + x, its error's division and
// the two range compares (12 instructions); glibc's log1p (48.6) costs less
// than its log.
// LogN's first test bounds the errors of both logarithms' plain forms
// jointly (their r^2 terms in one FMA, their relative terms folded into the
// quotient's, as |Q| |ln b| = |ln x|): 127 instructions per call against
// 135 before (a plain loop over this benchmark's arguments, callgrind;
// glibc's log(x)/log(b) 122 in the same loop); pinned, old and new library
// back to back, four rounds of five, load 6.5-10: minimum 11.0 ns against
// 12.0 (glibc 7.4-7.6), 1.46x against 1.62x. The same results as before on
// 2M random pairs (b, x), with and without FMA.
// ArcSec and ArcCsc on |1/x| <= 1/2 square the head of 1/x alone for the
// arcsine's table and polynomial, and the division's remainder joins the low
// part times the slope 1/sqrt(1 - t^2) (from the table's first two terms,
// 1 + t^2/2 from |x| = 16 on, where the head times g0h = 1 is 1/x itself),
// so the polynomial no longer waits for the remainder; the half-angle form's
// root is the instruction itself (std::sqrt kept a call for negative
// arguments, and with it a stack frame on every path), and ArcCsc's sign
// near 1 goes on its sum (no test on the other paths). Power leaves the NaN,
// sign and finiteness tests to the logarithm's reduction (zero, negative
// bases, infinities, NaN) and the range test of t (infinite exponents), and
// gives an odd power its sign with the final scaling. Instructions per call
// (callgrind, a plain loop over this program's arguments; glibc with its
// wrapper in brackets): ArcSec 69.1 -> 66.4 (acos(1/x) 38.1), ArcCsc 63.4
// -> 56.8 (asin(1/x) 31.3), Power 135.3 -> 123.4 (pow 125.0; 35 of ours are
// the one argument in 1024 that goes to ball arithmetic), Exp2 48.1
// unchanged (exp2 41.0). Minimum over 2000 runs of the 1024 arguments, old
// and new library back to back on one pinned core, three alternations at
// load average 35-38, ratio to glibc in the same process:
//   ArcSec  7.3-7.6 -> 6.4-6.5 ns, 2.27-2.37x -> 2.01x acos(1/x)
//   ArcCsc  6.9-7.1 -> 5.5-5.7 ns, 2.22-2.23x -> 1.71-1.82x asin(1/x)
//   Power  12.1-12.5 -> 10.9-11.2 ns, 1.33-1.34x -> 1.22x pow
//   Exp2    3.4-3.6 ns unchanged, 1.55-1.74x exp2
// In this program (medians of 5, two alternations at load 37-39, the ratios
// swing): ArcSec 1.58-2.29x -> 1.86-2.52x, ArcCsc 1.79-2.40x -> 1.81-1.94x,
// Power 1.34-1.43x -> 1.15-1.18x, Exp2 0.90-1.75x -> 1.30-1.57x. Same
// results as before on 10 million random arguments per function (every
// binade, both sides of each cut, for Power integral, half-integral, huge
// and tiny exponents and negative bases), with FMA and built for x86-64-v2.
//
// Ln1 then reduces 1 + x without Reduce's range test (its dispatch already
// bounds u: positive, normal, finite) and takes an absolute floor in its
// fast test in place of 2^-80 |hi| (one product less); Ln1 and Log2 add
// their bound to the early part of lo before the polynomial's term joins
// and compare the two ends as bits (one branch, not two); the inverse
// hyperbolic functions reduce their known-normal u without the test as
// well. Callgrind, a plain loop over this benchmark's arguments: Ln1 66.9
// instructions (before 69.9; glibc log1p 48), Log2 64 (63; glibc 54),
// ArcCosh 84 (89; glibc acosh 73.5), LogN 125 (125; 117), Ln 58 (52).
// Time: minimum of 2000 runs over the 1024 arguments (TSC ticks per call),
// ours and glibc in one process, old and new library back to back on one
// core, 6-10 rounds, load average 10-17; median ratio (range without the
// rounds where glibc alone was disturbed):
//   Ln1      1.49x glibc log1p (1.44-1.53x; before 1.62x, 1.62-1.66x)
//   Log2     1.41x glibc log2  (1.41-1.46x; before 1.48x, 1.48-1.54x)
//   ArcCosh  1.46x glibc acosh (1.38-1.48x; before 1.43x, 1.39-1.48x)
// This loop (DoNotOptimize) gives lower ratios on the same code, at load
// 5-15: Ln1 1.35-1.5x, Log2 1.16-1.2x, ArcCosh 0.99-1.05x, LogN 1.14x.
// Tried and left out: the square root without its errno test (_mm_sqrt_sd:
// the zeroed upper lane lengthened the chain), the split test for ln itself
// and for the inverse hyperbolic functions' logarithm (slower), Ln1's
// error division as a product (3% at most, and a weaker bound). A loop
// without Ln1's rounding test runs 30% faster: the test (one FMA, four
// additions, a compare) is what keeps Ln1 near 1.5x. Old and new give the
// same results on 4M random arguments per function (every binade, next to
// 1, both sides of each cut), with FMA and with the clones built for
// x86-64-v2.
//
// Ln, Log2 and Log10 within 2^-5 of 1 then took a table-free form first
// (x - 1 exact, r - r^2/2 as a rounded sum and its error, 1/ln B as an exact
// product, a polynomial of degree 8; tested with (2^-51 r^2 + 2^-100) of the
// result, the table's forms for the 1 argument in 150 to 1000 it leaves);
// the rows "within 2^-5 of 1" (0.97 .. 1.03) are new. Instructions per call
// (callgrind, a plain loop over this program's arguments; glibc in
// brackets), before -> after:
//   Log2 within 2^-5 of 1   65.3 -> 51.3 (38.4)
//   Ln within 2^-5 of 1     58.9 -> 43.6 (48.7)
//   Log10 within 2^-5 of 1  72.1 -> 50.4 (86.0)
//   Ln next to 1            59.5 -> 45.1 (48.9)
//   Log2X next to 1         71.6 -> 67.3 (43.2; half its arguments within)
//   Log2, Ln, Log10 elsewhere (the range test on the way) 64.8 -> 70.1
//   (52.8), 58.1 -> 64.1 (52.2), 66.6 -> 70.0 (88.7).
// Ratio to glibc in the same process, old and new library back to back on
// one pinned core, minimum of 15 interleaved repetitions, median (range) of
// three rounds at load average 27-30:
//   Log2 within 2^-5 of 1   1.58 (1.36-1.67)x -> 1.39 (1.34-1.41)x glibc log2
//   Ln within 2^-5 of 1     1.16 (1.15-1.17)x -> 0.98 (0.96-1.03)x glibc log
//   Ln next to 1            1.20 (1.15-1.20)x -> 0.93 (0.89-0.93)x
//   Log2X next to 1         1.71 (1.68-1.83)x -> 1.63 (1.17-1.64)x
//   Ln                      1.38 (1.37-1.46)x -> 1.43 (1.43-1.57)x
//   Log2                    1.43 (1.37-1.47)x -> 1.43 (1.40-1.54)x
//   Log10                   0.85 (0.84-0.91)x -> 0.82 (0.81-0.86)x glibc log10
// Log2 stays above glibc there: the scaling by 1/ln2 as an exact product
// (four operations) and the rounding test (six) come on top of a form like
// glibc's. Old and new give the same results on 10M random arguments per
// function (every binade, below normal, next to 1 at every scale, both
// sides of the cut), with FMA and (4M) with the clones built for x86-64-v2.
//
// ArcSec and ArcCsc then dispatch on the bits of x (one unsigned compare for
// 1 < |x| <= 2^26, the cuts at 16, 2 and the least x whose 1/x rounds to at
// most sqrt(3)/2, all equivalent to the old tests on 1/x), so no compare waits
// for the division, and ArcSec divides -1 by x (the pair of -1/x with no
// negations on the chain); the same operations otherwise. Instructions per
// call (callgrind, a plain loop over this program's arguments, the wrappers
// included; glibc in brackets): ArcSec 66.4 -> 63.1 (acos(1/x) 38.1),
// ArcCsc 56.8 unchanged (asin(1/x) 31.3: the compares on the bits cost as
// many instructions as those on 1/x). TSC ticks per call, minimum of 3000
// runs of the 1024 arguments, old and new library back to back on one
// pinned core, three alternations at load average 25-27, ratio to glibc in
// the same loop:
//   ArcSec  12.8-13.5 -> 11.5-11.7, 1.64-1.71x -> 1.49-1.53x acos(1/x)
//   ArcCsc  11.4-11.5 -> 10.7-11.0, 1.48-1.50x -> 1.38-1.43x asin(1/x)
// (this program's medians of 5 swung by 2-3x at that load). The same
// results as before on 8.7M arguments (every binade from 2^-3 to 2^1023 with
// both signs, next to 1 at every scale, 1 .. 40 densely, 40000 ulps around
// 1, the three cuts, 2^26, 2^600 and the largest doubles, specials) through
// the FMA clones and 7.1M through the default ones. What keeps both off
// 1.3x is the chain itself (the division, then the arcsine's table and
// polynomial in 1/x^2 and the double-double sums) and the rounding test.
// Exp2's first form then added the table's low part and Th p in one sum
// v = fma(Th, p, Tl (1 + p)) beside the head Th (no exact head and tail of
// Th (1 + p): three operations fewer, the test 2^-59 wide, about 1 argument
// in 64 to the kernel), took a fitted polynomial of degree 5 for 2^t - 1
// (one product and one FMA fewer) and screened its range on the shifted
// sum's bits (no fabs, no compare of doubles). Log2 took its table-free
// form up to 2^-4 from 1 (degree 10 beyond 2^-5, the degree-8 one within)
// and its double-double test at 2^-67 (the argument of "Log2X next to 1"
// that went on to ball arithmetic now settles there). Instructions per call
// (callgrind, a plain loop over this program's arguments, the loop's own
// cost taken off; glibc in brackets): Exp2 50.1 -> 45.0 (43.1), Log2X next
// to 1 69.5 -> 59.3 (45.6), Log2 within 2^-5 of 1 52.2 -> 55.2 (42.7),
// Log2 68.0 -> 68.2 (53.9). TSC ticks per call, minimum of 3000 runs of
// the 1024 arguments, ours and glibc's interleaved, old and new library
// back to back on one pinned core, two alternations at load average 30-33:
//   Exp2                 7.63-7.71 -> 6.40,  1.18x -> 0.97x glibc exp2
//   Log2X next to 1     10.27-10.52 -> 9.13-9.15, 1.63x -> 1.43-1.45x
//   Log2 within 2^-5     8.55-8.72 -> 8.33-8.47, 1.39x -> 1.36-1.37x
//   Log2, Ln, Log10, Exp, Exp10 unchanged (glibc's log2 and log swing
//   between two minima, 6.1 and 7.3 ticks: Log2 1.09-1.32x either side)
// and this program's medians of 5 (three alternations at load 25-35, the
// ratios swinging by 0.3 and more): Exp2 1.47-2.41x -> 0.86-1.41x, Log2X
// next to 1 1.58-1.77x -> 1.36-1.67x. The same results as before on 10M
// seeded arguments for Exp2 and 8M each for Log2, Ln and Log10 (every
// scale, random bits, next to 1, the band 2^-5 .. 2^-4 from 1), through the
// FMA and the default clones. ArcSec and ArcCsc are unchanged (1.5-1.7x
// acos(1/x), asin(1/x) in TSC ticks at this load).
// ArcSec and ArcCsc then took, from |x| = 8 to 2^26 (60% of this program's
// arguments, which run from 1.05 to 38.9), the odd series of 1/x without the
// arcsine's table: 1/x as th plus the exact remainder, th^2 F(th^2) by a
// fitted polynomial of degree 6 (arcsecant_polynomial.py) and one FMA, the
// test's width scaled by th^2 (1 in 1000 of these arguments go on to the
// arctangent); pi/2 joins as a double-double for ArcSec. Below 8 the table
// form stays (about 70 instructions there against glibc's 52). Log2X became
// Log2's own code (it called Log2 through the linkage table), and Log2 and
// Log2X are kept whole (no_icf: folding made one a jump to the other).
// Instructions per call (callgrind, a plain loop over this program's
// arguments, the loop's own cost included: 8.5 instructions for the arcs,
// 4 for the logarithms; glibc in brackets): ArcSec 71.7 -> 58.9 (acos(1/x)
// 47.6), ArcCsc 65.3 -> 55.4 (asin(1/x) 40.8), Log2X next to 1 60.2 -> 58.2
// (46.6), Log2 within 2^-5 of 1 56.2 -> 56.2 (44.0). TSC ticks per call,
// minimum of 3000 runs of the 1024 arguments, ours and glibc's in the same
// loop, old and new library back to back on one pinned core, three
// alternations at load average 15-20:
//   ArcSec             13.7-13.9 -> 12.2-12.4, 1.67-1.68x -> 1.48x acos(1/x)
//   ArcCsc             12.7-12.9 -> 11.5-11.7, 1.55-1.57x -> 1.40x asin(1/x)
//   Log2X next to 1     9.6-9.8  ->  9.7-9.9,  1.28x unchanged (log2)
//   Log2 within 2^-5    9.0-9.2  ->  9.1-9.2,  1.21x unchanged
// and this program's medians of 5 (two alternations, load 15-16, ratios
// swinging by 0.3): ArcSec 1.39-1.71x -> 1.60-1.68x, ArcCsc 1.60-1.65x ->
// 1.52-1.57x, Log2X next to 1 1.37-1.45x -> 1.37-1.39x. The same results as
// before on 17M seeded arguments each for ArcSec and ArcCsc (8 .. 2^26
// and 8 .. 16 densely, 1 .. 16, 10000 ulps around each cut, every binade,
// random bits) and 8M each for Log2 and Log2X, through the exported FMA
// clone and the default clone called at its address. What keeps ArcSec and
// ArcCsc above 1.3x is the table form below 8 (a double-double head t g0h
// that the series cannot spare there: its rounding errors grow with th^2)
// and, on the series, the division and the rounding test (38 instructions
// against glibc's 19 for asin of a small argument, the division apart).
//
// The whole program after that day's rounds, on another machine (AMD EPYC,
// 8 cores, nearly idle: load average 1 to 2), pinned to one core, medians
// of 5, two runs. The ratios differ from the earlier machines' by up to 0.3
// either way; the rows above 1.3x there (the rest 0.58 - 1.30):
//   Ln1 1.56 - 1.57, ArcCosh 1.52 - 1.53, Sech 1.50 - 1.70, LogN(b, x)
//   1.52 - 1.56, ArcSec 1.58, ArcCsc 1.53, Log2X next to 1 1.43 - 1.45,
//   Log2 within 2^-5 of 1 1.38, Tanh 1.36 (one run; 1.25 the other), Ln
//   1.25 - 1.45, Log2 0.84 - 1.44 (glibc's log and log2 moved by a third
//   between the runs).
#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "kelrune/core/math/Rodu387.h"

namespace {

std::vector<double> Arguments() {
    std::vector<double> x(1024);
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = 0.001 + 0.37 * static_cast<double>(i);
    return x;
}

template <double (*F)(double)>
void Run(benchmark::State& state) {
    const auto x = Arguments();
    for (auto _ : state)
        for (double v : x)
            benchmark::DoNotOptimize(F(v));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(x.size()));
}

double CmathSin(double x) { return std::sin(x); }
double CmathCos(double x) { return std::cos(x); }
double CmathTan(double x) { return std::tan(x); }
double CmathAtan(double x) { return std::atan(x); }
double CmathAsin(double x) { return std::asin(x * 2.5e-3); }
double CmathAcos(double x) { return std::acos(x * -2.5e-3); }
double CmathLog1p(double x) { return std::log1p(x * 1e-3); }
double CmathExp(double x) { return std::exp(-x); }
double CmathLog(double x) { return std::log(x); }
// Over 0.99 .. 1.01, where the logarithm's fast form settles fewer results.
double CmathLogNearOne(double x) { return std::log(1.0 + (x - 190.0) * 5e-5); }
double KelruneLnNearOne(double x) { return Kelrune::Ln(1.0 + (x - 190.0) * 5e-5); }
double CmathLog2(double x) { return std::log2(x); }
double CmathLog10(double x) { return std::log10(x); }
double CmathSinh(double x) { return std::sinh(x * 1e-3); }
// Over -3.8 .. 3.8 (sinh, cosh) and -0.95 .. 0.95 (tanh): both sides of the
// series cut and of the sign.
double CmathSinhWide(double x) { return std::sinh(x * 0.02 - 3.8); }
double CmathCosh(double x) { return std::cosh(x * 0.02 - 3.8); }
double CmathTanh(double x) { return std::tanh(x * 0.005 - 0.95); }
double CmathExp2(double x) { return std::exp2(-x); }
double CmathExp10(double x) { return ::exp10(-0.5 * x); }
double KelruneExp(double x) { return Kelrune::Exp(-x); }
double KelruneExp2(double x) { return Kelrune::Exp2(-x); }
double KelruneExp10(double x) { return Kelrune::Exp10(-0.5 * x); }
double KelruneArcSin(double x) { return Kelrune::ArcSin(x * 2.5e-3); }
double KelruneArcCos(double x) { return Kelrune::ArcCos(x * -2.5e-3); }
double KelruneLn1(double x) { return Kelrune::Ln1(x * 1e-3); }
double KelruneSinh(double x) { return Kelrune::Sinh(x * 1e-3); }
double KelruneSinhWide(double x) { return Kelrune::Sinh(x * 0.02 - 3.8); }
double KelruneCosh(double x) { return Kelrune::Cosh(x * 0.02 - 3.8); }
double KelruneTanh(double x) { return Kelrune::Tanh(x * 0.005 - 0.95); }
// Over -3.8 .. 3.8 (asinh), 1 .. 39 (acosh), -0.95 .. 0.95 (atanh) and all
// four quadrants (atan2).
double CmathAsinh(double x) { return std::asinh(x * 0.02 - 3.8); }
double CmathAcosh(double x) { return std::acosh(1.0 + x * 0.1); }
double CmathAtanh(double x) { return std::atanh(x * 0.005 - 0.95); }
double CmathAtan2(double x) { return std::atan2(x * 0.02 - 3.8, 1.7 - x * 0.01); }
double KelruneArcSinh(double x) { return Kelrune::ArcSinh(x * 0.02 - 3.8); }
double KelruneArcCosh(double x) { return Kelrune::ArcCosh(1.0 + x * 0.1); }
double KelruneArcTanh(double x) { return Kelrune::ArcTanh(x * 0.005 - 0.95); }
double KelruneArcTan2(double x) { return Kelrune::ArcTan2(x * 0.02 - 3.8, 1.7 - x * 0.01); }
// ArcCot and ArcCoth beside the C library's forms of them, over -3.8 .. 3.8
// and 1.05 .. 40 with both signs.
double CmathArcCot(double x) { return std::atan2(1.0, x * 0.02 - 3.8); }
double CmathArcCoth(double x) { return std::atanh(1.0 / ((x * 0.1 + 1.05) * (x > 190.0 ? -1.0 : 1.0))); }
double KelruneArcCot(double x) { return Kelrune::ArcCot(x * 0.02 - 3.8); }
double KelruneArcCoth(double x) { return Kelrune::ArcCoth((x * 0.1 + 1.05) * (x > 190.0 ? -1.0 : 1.0)); }
// The reciprocal functions beside the C library's forms of them: sec, csc
// and cot over 0 .. 379, sech, csch, coth and acsch over -3.8 .. 3.8, asec
// and acsc over 1.05 .. 40 with both signs, asech over 0.001 .. 0.99, log_b
// x over 0 .. 379 with b from 3 to 3.4 (a base that varies, so that the
// compiler cannot fold ln b) and Log2X next to 1.
double CmathSec(double x) { return 1.0 / std::cos(x); }
double CmathCsc(double x) { return 1.0 / std::sin(x); }
double CmathCot(double x) { return 1.0 / std::tan(x); }
double CmathSech(double x) { return 1.0 / std::cosh(x * 0.02 - 3.8); }
double CmathCsch(double x) { return 1.0 / std::sinh(x * 0.02 - 3.8); }
double CmathCoth(double x) { return 1.0 / std::tanh(x * 0.02 - 3.8); }
double CmathArcSec(double x) { return std::acos(1.0 / ((x * 0.1 + 1.05) * (x > 190.0 ? -1.0 : 1.0))); }
double CmathArcCsc(double x) { return std::asin(1.0 / ((x * 0.1 + 1.05) * (x > 190.0 ? -1.0 : 1.0))); }
double CmathArcSech(double x) { return std::acosh(1.0 / (x * 0.0026 + 0.001)); }
double CmathArcCsch(double x) { return std::asinh(1.0 / (x * 0.02 - 3.8)); }
double CmathLogN(double x) { return std::log(x) / std::log(3.0 + x * 1e-3); }
double CmathLog2NearOne(double x) { return std::log2(0.95 + x * 1e-4); }
// Over 0.97 .. 1.03, within 2^-5 of 1: the logarithms' table-free form.
double CmathLog2WithinOne(double x) { return std::log2(0.97 + x * 1.6e-4); }
double CmathLogWithinOne(double x) { return std::log(0.97 + x * 1.6e-4); }
double KelruneLog2WithinOne(double x) { return Kelrune::Log2(0.97 + x * 1.6e-4); }
double KelruneLnWithinOne(double x) { return Kelrune::Ln(0.97 + x * 1.6e-4); }
double KelruneSech(double x) { return Kelrune::Sech(x * 0.02 - 3.8); }
double KelruneCsch(double x) { return Kelrune::Csch(x * 0.02 - 3.8); }
double KelruneCoth(double x) { return Kelrune::Coth(x * 0.02 - 3.8); }
double KelruneArcSec(double x) { return Kelrune::ArcSec((x * 0.1 + 1.05) * (x > 190.0 ? -1.0 : 1.0)); }
double KelruneArcCsc(double x) { return Kelrune::ArcCsc((x * 0.1 + 1.05) * (x > 190.0 ? -1.0 : 1.0)); }
double KelruneArcSech(double x) { return Kelrune::ArcSech(x * 0.0026 + 0.001); }
double KelruneArcCsch(double x) { return Kelrune::ArcCsch(x * 0.02 - 3.8); }
double KelruneLogN(double x) { return Kelrune::LogN(3.0 + x * 1e-3, x); }
double KelruneLog2X(double x) { return Kelrune::Log2X(0.95 + x * 1e-4); }
double CmathPow(double x) { return std::pow(x, 1.7); }
double KelrunePower(double x) { return Kelrune::Power(x, 1.7); }
// Both operand orders and ratios from 0 to 10^5.
double CmathHypot(double x) { return std::hypot(x, 37.0 - 0.1 * x); }
double KelrunePythag(double x) { return Kelrune::Pythag(x, 37.0 - 0.1 * x); }

BENCHMARK(Run<Kelrune::Sin>)->Name("Kelrune::Sin");
BENCHMARK(Run<CmathSin>)->Name("std::sin");
BENCHMARK(Run<Kelrune::Cos>)->Name("Kelrune::Cos");
BENCHMARK(Run<CmathCos>)->Name("std::cos");
BENCHMARK(Run<Kelrune::Tan>)->Name("Kelrune::Tan");
BENCHMARK(Run<CmathTan>)->Name("std::tan");
BENCHMARK(Run<Kelrune::ArcTan>)->Name("Kelrune::ArcTan");
BENCHMARK(Run<CmathAtan>)->Name("std::atan");
BENCHMARK(Run<KelruneArcSin>)->Name("Kelrune::ArcSin");
BENCHMARK(Run<CmathAsin>)->Name("std::asin");
BENCHMARK(Run<KelruneArcCos>)->Name("Kelrune::ArcCos");
BENCHMARK(Run<CmathAcos>)->Name("std::acos");
BENCHMARK(Run<KelrunePythag>)->Name("Kelrune::Pythag");
BENCHMARK(Run<CmathHypot>)->Name("std::hypot");
BENCHMARK(Run<KelruneExp>)->Name("Kelrune::Exp");
BENCHMARK(Run<CmathExp>)->Name("std::exp");
BENCHMARK(Run<KelruneExp2>)->Name("Kelrune::Exp2");
BENCHMARK(Run<CmathExp2>)->Name("std::exp2");
BENCHMARK(Run<KelruneExp10>)->Name("Kelrune::Exp10");
BENCHMARK(Run<CmathExp10>)->Name("exp10");
BENCHMARK(Run<Kelrune::Ln>)->Name("Kelrune::Ln");
BENCHMARK(Run<CmathLog>)->Name("std::log");
BENCHMARK(Run<KelruneLnNearOne>)->Name("Kelrune::Ln next to 1");
BENCHMARK(Run<CmathLogNearOne>)->Name("std::log next to 1");
BENCHMARK(Run<Kelrune::Log2>)->Name("Kelrune::Log2");
BENCHMARK(Run<CmathLog2>)->Name("std::log2");
BENCHMARK(Run<Kelrune::Log10>)->Name("Kelrune::Log10");
BENCHMARK(Run<CmathLog10>)->Name("std::log10");
BENCHMARK(Run<KelruneLn1>)->Name("Kelrune::Ln1");
BENCHMARK(Run<CmathLog1p>)->Name("std::log1p");
BENCHMARK(Run<KelruneSinh>)->Name("Kelrune::Sinh");
BENCHMARK(Run<CmathSinh>)->Name("std::sinh");
BENCHMARK(Run<KelruneSinhWide>)->Name("Kelrune::Sinh wide");
BENCHMARK(Run<CmathSinhWide>)->Name("std::sinh wide");
BENCHMARK(Run<KelruneCosh>)->Name("Kelrune::Cosh");
BENCHMARK(Run<CmathCosh>)->Name("std::cosh");
BENCHMARK(Run<KelruneTanh>)->Name("Kelrune::Tanh");
BENCHMARK(Run<CmathTanh>)->Name("std::tanh");
BENCHMARK(Run<KelruneArcSinh>)->Name("Kelrune::ArcSinh");
BENCHMARK(Run<CmathAsinh>)->Name("std::asinh");
BENCHMARK(Run<KelruneArcCosh>)->Name("Kelrune::ArcCosh");
BENCHMARK(Run<CmathAcosh>)->Name("std::acosh");
BENCHMARK(Run<KelruneArcTanh>)->Name("Kelrune::ArcTanh");
BENCHMARK(Run<CmathAtanh>)->Name("std::atanh");
BENCHMARK(Run<KelruneArcTan2>)->Name("Kelrune::ArcTan2");
BENCHMARK(Run<CmathAtan2>)->Name("std::atan2");
BENCHMARK(Run<KelruneArcCot>)->Name("Kelrune::ArcCot");
BENCHMARK(Run<CmathArcCot>)->Name("std::atan2(1, x)");
BENCHMARK(Run<KelruneArcCoth>)->Name("Kelrune::ArcCoth");
BENCHMARK(Run<CmathArcCoth>)->Name("std::atanh(1/x)");
BENCHMARK(Run<Kelrune::Sec>)->Name("Kelrune::Sec");
BENCHMARK(Run<CmathSec>)->Name("1/std::cos");
BENCHMARK(Run<Kelrune::Csc>)->Name("Kelrune::Csc");
BENCHMARK(Run<CmathCsc>)->Name("1/std::sin");
BENCHMARK(Run<Kelrune::Cot>)->Name("Kelrune::Cot");
BENCHMARK(Run<CmathCot>)->Name("1/std::tan");
BENCHMARK(Run<KelruneSech>)->Name("Kelrune::Sech");
BENCHMARK(Run<CmathSech>)->Name("1/std::cosh");
BENCHMARK(Run<KelruneCsch>)->Name("Kelrune::Csch");
BENCHMARK(Run<CmathCsch>)->Name("1/std::sinh");
BENCHMARK(Run<KelruneCoth>)->Name("Kelrune::Coth");
BENCHMARK(Run<CmathCoth>)->Name("1/std::tanh");
BENCHMARK(Run<KelruneArcSec>)->Name("Kelrune::ArcSec");
BENCHMARK(Run<CmathArcSec>)->Name("std::acos(1/x)");
BENCHMARK(Run<KelruneArcCsc>)->Name("Kelrune::ArcCsc");
BENCHMARK(Run<CmathArcCsc>)->Name("std::asin(1/x)");
BENCHMARK(Run<KelruneArcSech>)->Name("Kelrune::ArcSech");
BENCHMARK(Run<CmathArcSech>)->Name("std::acosh(1/x)");
BENCHMARK(Run<KelruneArcCsch>)->Name("Kelrune::ArcCsch");
BENCHMARK(Run<CmathArcCsch>)->Name("std::asinh(1/x)");
BENCHMARK(Run<KelruneLogN>)->Name("Kelrune::LogN(b, x)");
BENCHMARK(Run<CmathLogN>)->Name("std::log(x)/std::log(b)");
BENCHMARK(Run<KelruneLog2X>)->Name("Kelrune::Log2X next to 1");
BENCHMARK(Run<CmathLog2NearOne>)->Name("std::log2 next to 1");
BENCHMARK(Run<KelruneLog2WithinOne>)->Name("Kelrune::Log2 within 2^-5 of 1");
BENCHMARK(Run<CmathLog2WithinOne>)->Name("std::log2 within 2^-5 of 1");
BENCHMARK(Run<KelruneLnWithinOne>)->Name("Kelrune::Ln within 2^-5 of 1");
BENCHMARK(Run<CmathLogWithinOne>)->Name("std::log within 2^-5 of 1");
BENCHMARK(Run<KelrunePower>)->Name("Kelrune::Power(x, 1.7)");
BENCHMARK(Run<CmathPow>)->Name("std::pow(x, 1.7)");

// The complex log-gamma where its reflection and recurrence could run long:
// a real part far left of the poles, or NaN. Each call should cost about
// what an ordinary argument does (microseconds), not grow with |Re z|:
// 1.4 us per call at load average 45 on an 8-core machine.
void LnGammaFarLeftOrNaN(benchmark::State& state) {
    using Kelrune::TCplx;
    const TCplx z[] = {{-1e300, 1.0}, {-1e15 + 0.5, 0.0}, {Kelrune::NaNValue(), 1.0}, {1.0, Kelrune::NaNValue()}};
    for (auto _ : state)
        for (const TCplx& v : z)
            benchmark::DoNotOptimize(Kelrune::LnGamma(v));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(z)));
}
BENCHMARK(LnGammaFarLeftOrNaN)->Name("Kelrune::LnGamma far left or NaN");

} // namespace
