// The complex Bessel, Hankel and Airy routines over a seeded sweep of their
// whole domain: orders 0 to 200 (integer and not), |z| from 1e-8 to 1e4 on a
// log scale, every argument sector including on and just beside the real and
// imaginary axes, plain and scaled. bench/besselsweep_scipy.py draws the
// same points (the generator below, re-coded) and times scipy.special (AMOS)
// on them; the figures go side by side here.
//
// Each function benchmark reports the median microseconds per call over its
// points (counter median_us, the best of the passes per point); each region
// benchmark (order range x |z| range x sector) the mean per call over every
// function's points in that cell. Airy's points are drawn with an order too,
// which it ignores.
//
// Figures, us per call, on a shared 8-core machine at load average 40 to 50
// (all three runs in one window; scipy 1.10.1). "Before" is the library with
// the double-double paths of bench/special.cpp; "after" adds J, Y, I, H(1)
// and H(2) from K's asymptotic expansion at -+iz in every sector (the
// continuation formulas across the cut, I through J), and tries that
// expansion (for K too) up to nu^2 = 16|z| instead of 2|z|.
//
//   median per call   before        after         scipy (plain / scaled)
//   J                 3.6 / 3.9     3.4 / 3.8     0.12 / 0.12
//   Y                 9.3 / 8.9     7.4 / 7.3     0.68 / 0.83
//   I                 3.4 / 3.8     3.5 / 3.8     0.11 / 0.11
//   K                 6.6 / 7.5     6.5 / 7.3     0.31 / 0.36
//   H(1)              8.8 / 9.1     8.1 / 8.9     0.37 / 0.40
//   H(2)              9.3 / 10.5    8.2 / 9.0     0.39 / 0.42
//   Ai, Ai'           1.2 / 3.0,    1.1 / 3.0,    0.11 / 0.28, 0.11 / 0.30
//                     1.7 / 3.2     1.7 / 3.1
//   Bi, Bi'           1.1 / 2.6,    1.1 / 2.6,    0.12 / 0.28, 0.10 / 0.28
//                     1.8 / 3.1     1.8 / 3.0
//
//   mean per call by region (all functions)   before   after    scipy
//   nu < 2,       |z| < 1,       any sector   4 - 6    4 - 5    0.23 - 0.28
//   nu < 2,       1 <= |z| < 30               9 - 18   9 - 10   1.5 - 2.4
//   nu < 2,       |z| >= 30                   15 - 20  6 - 7    0.6 - 1.3
//   2 <= nu < 20, |z| < 1                     5 - 7    5 - 6    0.34 - 0.40
//   2 <= nu < 20, 1 <= |z| < 30               11 - 19  11 - 14  1.6 - 2.7
//   2 <= nu < 20, |z| >= 30                   20 - 27  7 - 8    0.8 - 1.5
//   nu >= 20,     |z| < 1                     22 - 28  20 - 24  0.26 - 0.31
//   nu >= 20,     1 <= |z| < 30               36 - 50  32 - 43  1.6 - 2.5
//   nu >= 20,     |z| >= 30, real+            565      385      1.21
//                                  open       247      184      1.29
//                                  imag       453      400      1.15
//                                  real-      151      125      2.13
//
// The worst region, orders from 20 with |z| >= 30 on and beside the positive
// real axis, went from 467 to 318 times scipy's; there about half the points
// are beyond nu^2 = 16|z| and go to the ball arithmetic (100s of us each),
// which the uniform expansions for large orders would take over.
//
// The next round, on the same machine (load average 4 to 10; scipy timed in
// the same window: its figures above held within 0.05 us): "before" as
// "after" above, "after" with K (and H through K) no longer started at 3
// extra bits per unit of Re w from |w| = 40 on (which pushed Arb from its
// asymptotic expansion onto the series: up to 200 ms a call on the positive
// real axis), J, Y and I at nu^2 > 16|z|, 30 <= |z| <= 300 started where Arb
// takes the series, and the limiting series at integer orders up to 1000 and
// down to |z| = 2^-200 (H(1), H(2) from it as J +- iY where they grow): the
// large-order points at small |z| are integer orders, mostly overflowing.
//
//   median per call   before        after         scipy (plain / scaled)
//   K                 6.4 / 7.3     6.1 / 6.8     0.31 / 0.37
//   H(1)              8.4 / 9.0     7.5 / 8.2     0.37 / 0.41
//   H(2)              8.6 / 9.5     7.5 / 7.9     0.39 / 0.42
//   (J, Y, I, Airy unchanged)
//
//   mean per call by region (all functions)   before     after     scipy
//   nu >= 20,     |z| < 1,       any sector   22 - 31    7 - 8     0.28 - 0.32
//   nu >= 20,     1 <= |z| < 30               34 - 47    13 - 17   1.9 - 2.7
//   nu >= 20,     |z| >= 30, real+            430 - 451  68 - 74   1.30
//                                  open       200 - 203  100 - 104 1.46
//                                  imag       443 - 459  93 - 94   1.30
//                                  real-      143 - 158  100 - 102 2.35
//   (the other regions unchanged within the noise)
//
// The worst region is now orders from 20 with |z| >= 30 off the axes, about
// 70 times scipy's (from about 350 times on the imaginary axis): the points
// beyond nu^2 = 16|z| still go to the ball arithmetic (0.5 to 2 ms each),
// which the uniform expansions for large orders would take over. Orders from
// 20 with |z| < 1 are now about 25 times scipy's (from about 80).
//
// K at positive real arguments with orders from 20 beyond nu^2 = 16x (and
// H(1), H(2) on the imaginary axis through it) now comes from the uniform
// expansion for large orders. Per call, 200 seeded points each (orders 20 to
// 200, integer half the time, x log-uniform), load average near 29, before /
// after:
//   x from 30 to 1e4:  K 219 / 11, K scaled 114 / 7 us;
//                      H(1) on the imaginary axis 241 / 11, scaled 210 / 8 us
//   x from 1 to 30:    K 98 / 46, K scaled 29 / 15 us (near x = 1 the bound
//                      on the expansion is too wide and the ball path stays)
// The sweep's cells move within the noise (real+ at orders from 20 and
// |z| >= 30: 14.9 - 15.5 before, 14.9 - 15.6 thousand calls a second after):
// the points exactly on the axes are a few of each cell's, and J, Y, I there
// (and everything beside the axes) still take the ball path.
//
// Large orders at complex arguments from K's uniform expansion (the sum in
// double-double with Olver's bound, the factor in front as a 128-bit ball):
// K where Re z >= 0 or |Im z| > nu, H(1) and H(2) through K at -+iz, J and Y
// from both Hankel functions (across the cut by the continuation formulas),
// I from J at -+iz, from the order 20 at |z| beyond about 2 nu (up to the
// turning points). Before / after in one window, alternating, three runs
// each, the median (load average 18 to 23; scipy timed in the same hour at
// load 5, its figures within 0.1 us of those above):
//
//   mean per call by region (all functions)   before   after    scipy
//   nu >= 20,     |z| >= 30,     real+        59       46       1.15
//                                open         86       66       1.20
//                                imag         74       67       1.08
//                                real-        86       66       2.07
//   (the per-function medians and the other regions unchanged within the
//   noise, about 5%: the points there are not large-order ones, or the
//   power series and the expansion for large arguments go first)
//
// The points the new path takes went from 30 - 900 us (ball arithmetic) to
// 4 - 17 us; the cells stay 30 to 60 times scipy's because about a third of
// their points remain on the ball path: near the turning point |z| = nu
// (Olver's Airy-type expansion would take them), at |z| below the order
// where I and J decay (the expansion for I needs its own bound from z = 0),
// and K in the left half plane below the turning points.
//
// The next round (same machine, load average 23 to 29; both builds and
// bench/besselsweep_scipy.py pinned to one core, back to back in one
// window, before the large-order expansion above was merged): "before" as above, "after" with the series paths wholly in
// double-double (1/Gamma(1 + nu) and Gamma(nu) from Stirling's series with a
// proved bound, (z/2)^n by repeated squaring and n! as products at integer
// orders, Y and the Hankel functions at fractional orders through the
// reflection formula, K's constants and the limiting series at integer
// orders without balls, H through K and the Hankel expansion at large |z|
// with their phases in double-double; the balls kept only where the sums do
// not round).
//
//   median per call   before         after         scipy (plain / scaled)
//   J                 4.5 / 5.0      2.0 / 2.3     0.20 / 0.19
//   Y                 10.2 / 10.1    3.0 / 3.1     0.96 / 1.14
//   I                 4.6 / 5.1      2.0 / 2.2     0.17 / 0.18
//   K                 8.8 / 9.8      2.9 / 3.1     0.43 / 0.49
//   H(1)              10.5 / 11.4    3.3 / 3.4     0.51 / 0.53
//   H(2)              10.5 / 11.2    3.3 / 3.3     0.52 / 0.57
//
//   mean per call by region (all functions; real+ open imag real-)
//                                 before                after                 scipy
//   nu < 2,       |z| < 1         10.2 6.1 6.1 6.3      7.8 3.3 3.4 3.9       0.32 0.39 0.34 0.37
//   nu < 2,       1 <= |z| < 30   16.7 10.6 14.1 13.5   14.7 8.0 11.0 10.9    1.94 2.55 2.69 2.31
//   nu < 2,       |z| >= 30       9.7 10.9 10.6 10.6    8.5 9.3 10.4 9.5      0.78 1.02 1.05 1.67
//   2 <= nu < 20, |z| < 1         7.6 7.3 8.0 7.9       4.4 3.2 4.0 4.5       0.46 0.53 0.45 0.51
//   2 <= nu < 20, 1 <= |z| < 30   22.6 14.1 16.0 18.0   21.7 9.8 12.7 15.9    2.09 2.83 2.38 3.21
//   2 <= nu < 20, |z| >= 30       10.9 12.4 10.5 11.7   9.1 10.2 11.0 9.8     1.05 1.38 1.30 1.87
//
// The medians went from 11 to 27 times scipy's to 3 to 12 times (Y 3.2, K
// 6.8, H 6.4, J 10, I 12): J's and I's median points are fractional orders
// at |z| < 1, whose (z/2)^nu and 1/Gamma(1 + nu) cost two exponentials, a
// logarithm and two sines in double-double (about 1.5 us). The region means
// (Airy included, unchanged) stay set by the points left to the ball
// arithmetic: 1 <= |z| < 30 on and beside the axes, where the series cancel.
//
// The series paths at small |z| with a first attempt on quick factors (same
// machine, load average 5 to 7; both builds pinned to one core, alternating,
// two runs each, the medians agreeing within 0.05 us, the region means
// within 0.4 us; scipy timed in the same window; "after" also sets up the
// balls of z and the order only where the fast paths decline): (z/2)^nu
// from an exponential, sine, cosine, logarithm and argument whose
// polynomials past the leading terms are in doubles (about
// 2^-66 (1 + nu) of the power, against 2^-95), 1/Gamma(1 + nu) from a
// polynomial on [0, 1] times the shifts below order 31 and from Stirling's
// series with those kernels above, sin and cos of nu pi and the scalings
// the same way; the value is taken where its bound rounds (a part known to
// be exactly zero set so; large exponents in front brought to the value's;
// values out of the normal range rounded as balls), else the accurate
// factors as before. Just beside the positive real axis (|Im z| < 2^-8 Re z)
// the first attempt is skipped for J, I, Y and K: their small imaginary
// parts never round with the quick bound.
//
//   median per call   before        after         scipy (plain / scaled)
//   J                 1.9 / 2.1     1.17 / 1.22   0.12 / 0.12
//   Y                 2.6 / 2.8     2.35 / 2.47   0.68 / 0.83
//   I                 1.9 / 2.1     1.15 / 1.24   0.11 / 0.11
//   K                 2.6 / 2.7     2.30 / 2.13   0.30 / 0.34
//   H(1)              2.7 / 2.8     2.72 / 2.41   0.37 / 0.40
//   H(2)              2.8 / 2.8     2.74 / 2.43   0.38 / 0.40
//
//   mean per call by region, |z| < 1 (all functions, Airy unchanged; the
//   mean of the two runs)
//                  before                after                 scipy
//   nu < 2         3.0  2.4  2.6  2.8    3.0  2.0  2.2  2.3    0.21 0.27 0.25 0.27
//   2 <= nu < 20   2.9  2.4  2.8  3.0    2.8  2.1  2.7  2.6    0.34 0.37 0.34 0.38
//   nu >= 20       4.4  3.9  4.4  4.0    4.1  3.6  3.9  3.4    0.27 0.28 0.23 0.27
//   (columns real+, open, imag, real-)
//
// On the series' own points (|z| < 1, a driver calling the routines alone)
// the medians went from 1.7 - 1.9 to 0.9 us for J and I, 2.3 - 2.4 to 1.5 for
// Y and K and 2.5 to 1.7 for H(1), H(2). The medians stay 10 (J, I) and 3.5 -
// 7 (Y, K, H) times scipy's, and |z| < 1 at orders from 20 about 13 times:
// left are the sums themselves (0.2 - 0.3 us), the limiting series at
// integer orders (Y, K, H; its logarithm and argument still the accurate
// ones), the points beside the positive real axis, and at large orders the
// quick bound (growing with the order) rounding less often.
//
// The Airy functions without balls (detail/AiryFast.cpp): the two Maclaurin
// series from one table of term factors in double-double, each part's bound
// its own (beside the real axis the small imaginary part keeps its
// accuracy), the scaling factor from the double-double exp, sin and cos; Ai
// and Ai' for |z| >= 11 in |arg z| <= 2pi/3 from the asymptotic expansion in
// 1/zeta (Olver's bounds on its remainder), Bi, Bi' and Ai, Ai' beyond
// 2pi/3 from Ai at z e^(+-2pi i/3). Before (main) / after, us per call,
// both builds and bench/besselsweep_scipy.py pinned to one core, back to
// back in one window, two runs (load average 26; scipy's medians moved
// between the runs, 0.10 - 0.16 plain and 0.27 - 0.38 scaled, ours far
// less):
//
//   median per call   before              after               scipy
//   (plain / scaled)  run 1      run 2    run 1      run 2    run 1      run 2
//   Ai                1.30/3.31  1.81/4.62  0.30/0.72  0.31/0.74  0.15/0.36  0.11/0.27
//   Ai'               1.92/3.72  2.36/5.01  0.31/0.73  0.33/0.74  0.16/0.37  0.12/0.28
//   Bi                1.22/2.83  1.75/4.02  0.30/0.61  0.31/0.61  0.15/0.38  0.10/0.28
//   Bi'               2.10/4.03  2.49/4.81  0.29/0.60  0.31/0.63  0.15/0.37  0.11/0.28
//   mean per call     Ai 6.8 - 8.8 / 7.1 - 9.8 -> 4.2 - 4.6 / 1.8 - 2.4,
//   (plain / scaled)  Ai' 5.3 - 7.5 / 8.7 - 11.5 -> 2.7 - 3.4 / 1.8 - 2.0,
//                     Bi 4.4 - 5.7 / 6.6 - 8.0 -> 2.6 - 2.7 / 1.7 - 1.8,
//                     Bi' 6.2 - 7.0 / 7.8 - 10.3 -> 2.3 - 2.9 / 1.7 - 1.8
//
// The medians went from 8 to 23 times scipy's to 1.6 to 3.1 (2.6 to 3.1 in
// the run where scipy was quickest, Bi plain the one just above 3). The
// region means (all functions, the Airy ones four of each cell's ten) fell
// where the Airy points were on the ball path; two runs each, before the
// last step above (terms below 2^-45 in doubles), load average 30: |z| >= 30 with orders below 2 from
// 9.4 - 12.1 to 4.2 - 7.0 us (scipy 0.8 to 1.8), with orders 2 to 20 from
// 7.6 - 10.9 to 5.7 - 7.8 (one run of real+ 14; scipy 1.1 to 1.9), |z| < 1
// with orders below 20 from 2.6 - 5.4 to 1.8 - 3.5 (scipy 0.3 to 0.6); the
// cells with orders from 20 and those with 1 <= |z| < 30 near the axes stay
// set by the Bessel functions. The Airy points left to the ball path (1 to
// 20 us each): near the zeros, where either form cancels; Ai near the
// positive axis for 7 < |z| < 11 (the series cancels, the expansion's least
// term is above 2^-70); the values whose binary exponent passes 900 either
// way (overflow and underflow reports); Ai's scaled form near the negative
// axis beyond |z| about 5000 (the exponent's imaginary part past the
// double-double sine's range); and |z| > 1e4. With Bi on the positive axis
// beyond |z| = 11 from the connection formulas too (the rotated argument on
// the expansion's sector edge), a third run at load 10: medians before /
// after / scipy Ai 1.59 / 0.31 / 0.15, scaled 4.23 / 0.73 / 0.34; Ai' 2.21
// / 0.33 / 0.15, 4.41 / 0.74 / 0.36; Bi 1.54 / 0.31 / 0.14, 3.63 / 0.63 /
// 0.34; Bi' 2.31 / 0.32 / 0.14, 4.17 / 0.64 / 0.34; means Ai 5.5 / 6.9 ->
// 3.1 / 1.5, Ai' 5.0 / 7.7 -> 2.3 / 1.6, Bi 4.1 / 5.9 -> 2.2 / 1.4, Bi' 5.0
// / 7.1 -> 2.3 / 1.3.
//
// I at real arguments from its own uniform expansion for large orders
// (Olver's bound from z = 0, where I is recessive, over the table of the
// polynomials' variations on [0, 1], its cells now bounded by Taylor
// polynomials of order 8 instead of 3), K on the negative real axis from K and I at |x|, and
// H(1) below, H(2) above the imaginary axis (where they grow) through that K.
// Per point the best of five calls, mean per call by region over all ten
// functions, two runs each, before and after alternately on one pinned core
// (load average 8 to 11; scipy from bench/besselsweep_scipy.py in the same
// window):
//
//   mean per call by region        before        after         scipy
//   nu >= 20,  1 <= |z| < 30  real+    8.3 7.9       7.6 7.4       1.69
//                             open     7.2 6.4       6.3 6.4       1.98
//                             imag     6.2 6.0       5.7 5.6       1.82
//                             real-    8.0 7.7       8.0 7.9       2.56
//   nu >= 20,  |z| >= 30      real+    41.6 40.6     39.4 39.5     1.25
//                             open     61.7 59.2     60.6 59.1     1.29
//                             imag     64.2 62.1     51.2 49.6     1.15
//                             real-    60.6 61.0     54.5 54.4     2.15
//
// The points the new paths take went from 40 - 1200 us (ball arithmetic) to
// 8 - 25 us. The cells stay 25 to 50 times scipy's: most of their time is
// still the ball arithmetic, at points beside the axes (a relative offset of
// 1e-10 to 1e-3: a part too small against the other for the expansions'
// 2^-72 to round; about half of the time at |z| >= 30), J, Y and the
// Hankel functions on the real axis below the turning point (J's own
// expansion there needs the variations beyond p = 1, and Y's a bound along a
// path round the turning point), and off the axes below and near the
// turning points (the complex form of I's bound: the moduli's majorant is
// far too wide at |p| >= 1).
//
// Where the medians' time goes, orders below 20 (instruction counts with
// callgrind over the middle 40% of each function's points, by time): at J's
// and I's median about 40% of the points are large orders at small |z|
// whose values underflow (and about 20% of Y's and K's overflow): their
// sums were rounded as balls (about 30% of the time there); the series'
// term factors were rebuilt in a growing vector at every new order (malloc
// and free about 10%); frexp and ldexp were library calls in the integer
// powers; K's expansion formed all 200 of its ratios at every new order
// (10% of Y's time); the limiting series summed the harmonic numbers afresh.
// Now: values wholly beyond the double range rounded from the sums as the
// balls would round them (zeros of the balls' signs with the underflow
// report, infinities with the error flag); fixed storage for the term
// factors, the ratios formed only as far as a sum reaches, the harmonic
// numbers from a table formed once; the series' first attempt with its
// terms in doubles from 2^-16 of the sum on (their error in the bound);
// Y's limiting series first with the quick logarithm and argument. Per
// call, both builds pinned to one core, back to back with
// bench/besselsweep_scipy.py, two runs each (load average 15 to 18; the
// medians agreed within 0.04 us between runs):
//
//   median per call   before        after         scipy (plain / scaled)
//   J                 1.17 / 1.24   0.92 / 1.00   0.12 / 0.12
//   Y                 2.35 / 2.49   2.22 / 2.27   0.66 / 0.85
//   I                 1.16 / 1.23   0.91 / 1.00   0.11 / 0.11
//   K                 2.30 / 2.16   1.67 / 1.68   0.31 / 0.36
//   H(1)              2.74 / 2.44   2.10 / 1.99   0.36 / 0.38
//   H(2)              2.76 / 2.44   2.16 / 2.04   0.37 / 0.41
//   (Y's quick logarithm came after these runs: 7% fewer instructions per
//   call of Y at integer orders and |z| < 1, within the noise of the medians
//   at load 31.)
//
// Y scaled is now 2.7 times scipy's, Y 3.4, K 5 and the Hankel functions
// 5.5; J and I stay about 8 times: their median points are sums of a few
// double-double terms behind (z/2)^nu and 1/Gamma(1 + nu) in double-double
// (about 5000 instructions a call, against scipy's 0.12 us), which a plain
// double computation cannot replace while the value must round correctly
// (its error, a few units in the last place, almost never rounds). The
// region means for orders below 20 moved within the noise at |z| < 30 and
// fell 10 to 25% at |z| >= 30 (K's expansion, behind every function there).
//
// Orders from 20 at |z| >= 30: what went to the balls there, counted over
// the sweep's points of J, Y, I, K, H(1), H(2) (plain and scaled, the best of
// three calls per point): about 47% of the time at points beside an axis,
// 25% J, Y, H on the real axis below the turning point, 25% off the axes
// near and below it; and nearly every ball took two or three attempts from
// 80 bits. Now the balls there start at 160 bits (320 for K and the Hankel
// functions), and I at complex arguments comes from its own uniform
// expansion with Olver's bound along the real segment and a short vertical
// one (detail/BesselDebye.cpp), which rounds the small part beside the axes:
// I beside the real axis, J beside the imaginary one through it, K in the
// left half plane and H(1), H(2) where they grow from K and I at the
// rotated argument, Y beside the imaginary axis from both Hankel functions.
// Those points went from 100 - 1000 us (balls) to 10 - 40 us; the sweep's
// mean over the cell's Bessel points from 131 - 143 to 53 - 58 us. Region
// means (all ten functions), before / after alternating, three runs each,
// pinned to one core at load average 35 to 40 (CPU time; scipy in the same
// window):
//
//   mean per call, nu >= 20, |z| >= 30   before        after         scipy
//                             real+      84 - 86       55 - 72       1.32
//                             open       122 - 126     41 - 63       1.37
//                             imag       103 - 105     34 - 64       1.25
//                             real-      107 - 116     41 - 70       2.19
//   (the per-function medians and the other cells unchanged within the
//   noise)
//
// The cells stay 20 to 50 times scipy's: left on the balls are J, Y and the
// Hankel functions on and beside the real axis below the turning point
// (exponentially small and large there: J's expansion needs the variations
// beyond p = 1, Y's a bound along a path round the turning point), the
// points off the axes near and below the turning points (I's bound along
// the vertical part is far too wide once |Im z| is comparable to Re z: the
// moduli's majorant at |p| near 1), and orders below 60 beside the axes
// (the bound over the variations on [0, 1] too wide to round a small part).
//
// J, Y and the Hankel functions from K's large-argument expansion at -iz and
// iz now take both sums from one pass over the terms (the even and odd terms
// summed apart, then their sum and difference, each with its own remainder
// bound) and both exponentials from one sine and cosine. Results identical
// bit for bit on 370 000 points (J, Y, I, K, H(1), H(2), plain and scaled,
// 0.01 <= |z| <= 10^4). Where the sum was about 45% of Y's time (the rest the
// factors, the Hankel phases and the balls) Y at 30 <= |z| <= 1000, orders
// below 20, fell from 3.9 to 3.0 us (median, 2000 points off the axes), J
// from 4.1 to 3.2. Pinned, three runs each alternating (CPU time; scipy in
// the same window):
//
//   median per call (us)       before        after         scipy
//     J                        1.15 - 1.21   1.09 - 1.14   0.21
//     Y                        2.60 - 2.83   2.44 - 2.56   0.95
//     Y scaled                 2.96 - 3.02   2.52 - 2.77   1.18
//     H1                       2.81 - 2.92   2.31 - 2.71   0.55
//     H2                       2.83 - 2.89   2.32 - 2.80   0.59
//   mean per call, |z| >= 30 (all functions)
//     nu<2      real+ / open   4.4 - 4.9 / 5.0 - 5.6   3.2 - 4.3 / 3.7 - 4.6   0.68 / 0.91
//               imag / real-   5.1 - 5.7 / 3.8 - 4.3   3.3 - 4.7 / 2.7 - 3.3   0.95 / 1.36
//     2<=nu<20  real+ / open   4.4 - 5.3 / 5.4 - 6.4   3.0 - 3.9 / 3.6 - 5.1   0.92 / 1.19
//               imag / real-   5.3 - 6.0 / 4.3 - 4.7   3.5 - 4.3 / 2.9 - 3.6   1.07 / 1.52
//   (orders from 20 within the noise: the expansion serves few of them)
//
// K, Y and the Hankel functions at their median points. Profiled (a driver
// timing each point, callgrind on a class of points): below the median lay
// the series at |z| < 1 with orders below 20; above it integer orders from
// 20 at |z| < 1 (4 to 8 us: the limiting series' finite sum of n terms, and
// on the positive real axis K's uniform expansion as a ball), and at |z| >=
// 30 K's expansion (a third of the time, every term in double-double and a
// call into the loader for the thread's ratio table at each term), two
// sines and cosines of nu pi/2 for the two Hankel factors, and the
// library's hypot several times per call for the paths' thresholds. About 2
// to 3% of the points reach the balls, none of them near the medians. Now:
// integer orders n >= 1 at |z| <= 1 where the rest is below 2^-70 (always
// from order 20) from the limiting series' leading finite sum alone, cut
// where its terms fall below 2^-110, the logarithmic and harmonic parts
// bounded; K's expansion with its terms past 2^-50 of the sum in doubles
// (their error in the bound) and the ratio table fetched once; the Hankel
// phases exact at integer and half-integer orders and both factors from one
// sine and cosine; K and the Hankel functions at integer orders off the
// axes first with the quick logarithm; the thresholds from sqrt(x^2 + y^2).
// Results identical bit for bit to before on 16 500 seeded points (J, Y, I,
// K, H(1), H(2), plain and scaled, orders 0 to 200, 1e-8 <= |z| <= 1e4, on,
// beside and off the axes) and 20 000 more of K, H(1), H(2) at integer
// orders below 25 and |z| below 3. Both builds and bench/besselsweep_scipy.py
// pinned to one core, back to back, two runs at load average 35 to 36 and
// a third at 19 (CPU time):
//
//   median per call   before              after               scipy               ratio after
//   Y                 2.30 / 2.28 / 2.02  1.66 / 1.74 / 1.43  0.96 / 0.97 / 0.75  1.8 / 1.9
//   Y scaled          2.48 / 2.41 / 2.16  1.87 / 1.92 / 1.63  1.24 / 1.13 / 0.93  1.6 / 1.8
//   K                 1.89 / 1.87 / 1.62  1.65 / 1.49 / 1.33  0.41 / 0.42 / 0.32  3.8 / 4.2
//   K scaled          1.94 / 1.88 / 1.66  1.63 / 1.54 / 1.39  0.49 / 0.49 / 0.38  3.2 / 3.7
//   H(1)              2.35 / 2.35 / 2.08  1.87 / 1.76 / 1.49  0.50 / 0.51 / 0.39  3.6 / 3.8
//   H(1) scaled       2.25 / 2.21 / 1.99  1.82 / 1.76 / 1.54  0.52 / 0.53 / 0.41  3.4 / 3.8
//   H(2)              2.48 / 2.35 / 2.14  1.81 / 1.78 / 1.49  0.52 / 0.54 / 0.41  3.4 / 3.6
//   H(2) scaled       2.33 / 2.30 / 2.02  1.94 / 1.94 / 1.56  0.56 / 0.57 / 0.43  3.4 / 3.6
//   (ratio after: the first two runs, the third)
//
//   mean per call by region (all ten functions), before -> after, scipy
//   nu >= 20,     |z| < 1,       real+  3.11 3.45 -> 2.12 2.03   0.36
//                                open   2.37 2.62 -> 1.22 1.17   0.38
//                                imag   2.80 3.11 -> 2.19 2.09   0.32
//                                real-  2.59 2.55 -> 2.12 1.95   0.35
//   nu < 20,      |z| >= 30,     real+  3.79 4.04 -> 3.33 3.33   0.76  (nu < 2)
//                                       3.79 3.93 -> 3.18 3.16   1.00  (2 <= nu < 20)
//   (the other cells within the noise)
//
// Instructions (callgrind, one pass, the driver's own included), before ->
// after: orders below 20 at |z| >= 30, Y 3.80 -> 3.02 M, K 2.67 -> 2.23 M,
// H(1) 2.98 -> 2.37 M (about 200 points each); integer orders from 20 at
// |z| < 1, Y 6.4 -> 3.2 M, K 9.4 -> 3.9 M, H(1) 8.6 -> 4.0 M (about 190).
// The driver (each point the best of five, load 25) gave medians from K
// 1.63, H(1) 2.27, Y 2.17 to 1.30, 1.47, 1.45 us. Y is now within 2 times
// scipy's; K and the Hankel functions 3.2 to 4.2 (scipy's own medians moved
// by a quarter between the loads): left at their medians are the series at
// |z| < 1 with orders below 20 (1.1 to 1.4 us: the two sums and the quick
// factors of K's series, the limiting series at small integer orders where
// its rest is too large for the leading sum alone) and the scaled forms'
// exponentials.
//
// Orders from 20 at |z| >= 30, where the balls still took most of the time:
// counted per point (which path served, and the ball's precision and time),
// about 75% of the cells' time was ball arithmetic (100 - 1000 us a point,
// mostly one attempt) and most of the rest (20%) the uniform expansions' paths
// that serve (I's at complex arguments summed as 128-bit balls, 25 - 70 us).
// Now: J and Y on the imaginary axis from I's and K's uniform expansions at
// the real |Im z| (they went to the balls); I's expansion at complex
// arguments summed in double-double where its proved rounding bound stays
// within the goal (the balls kept for the smallest parts beside the axes);
// the double-double sum of both complex forms (K's and I's) as one
// polynomial in p, its real coefficients formed first (a fifth of the
// complex products; the rounding bound, DdSumError, proved for that order);
// J nearer the imaginary axis tries I's expansion at -+iz first, and Y
// there I's and K's at -iz. Before / after alternating, three runs each,
// both builds and bench/besselsweep_scipy.py pinned to one core back to
// back (CPU time; load average 17 to 27; the per-function medians and the
// other cells unchanged within the noise), and callgrind's instruction
// counts for the cell alone (less the table of the polynomials'
// variations, 1.2e9 instructions built once at the first large-order call):
//
//   mean per call, nu >= 20, |z| >= 30   before          after           scipy   instructions
//                             real+      39.8 - 42.6     36.3 - 41.3     1.25    -4%
//                             open       38.3 - 39.0     28.0 - 31.4     1.33    -20%
//                             imag       33.0 - 33.8     20.5 - 21.9     1.24    -36%
//                             real-      38.8 - 41.9     34.1 - 36.9     2.15    -5%
//
// The cells stay 16 to 31 times scipy's (from 18 to 34): what is left on
// the balls (about 75% of the time, the uniform paths 14%) is on and beside
// the real axes near and below the turning point |z| = nu (Y, H(1), H(2),
// J; K in the left half plane), and off the axes near the turning points.
// There the Debye expansions' bounds are genuinely wide (|p| > 1: along the imaginary p axis the majorant of
// the variations is the variation itself, and Olver's bound at nu = 100,
// |p| = 1.2 is about 2^-42): those points need the uniform expansions in
// Airy functions, or J's expansion below the turning point with the
// variations tabulated beyond p = 1 (J on the real axis there, I on the
// imaginary one) and Y's from a path round the turning point.
//
// J and I at small |z| (their medians' points: fractional orders at |z|
// below about 1e-2, then 1e-2 to 1), the series' quick first attempt made
// cheaper: (z/2)^nu / Gamma(1 + nu) at fractional orders as one exponential
// of nu log(z/2) - log Gamma(1 + nu) and one sine and cosine (from order 31;
// below it times the quick 1/Gamma(1 + nu)), its logarithm and argument
// corrected by one step without ldexp calls or double-double divisions
// (detail/BesselSeriesFactor.cpp); the sum with every term past the first
// in doubles where |z^2/4| <= 2^-8 (1 + nu); n! and 1/n! up to 1024 from a
// table formed once (integer orders past 40 no longer take Stirling's
// series); J and I below |z| = 2 try the series before the expansions for
// large arguments (which declined there only after setting up their
// values); the quick sums brought to their power of two without ldexp.
// Results bit for bit the same on 276 000 calls (J, Y, I, K, H(1), H(2),
// plain and scaled: the sweep's points, another seed's and 20 000 points at
// orders 0 to 200 and |z| from 1e-8 to 3). Instructions per call over each
// build's middle fifth of J's points by time (callgrind): about 4700
// before, 3500 after.
// Both builds and bench/besselsweep_scipy.py pinned to one core, back to
// back, two runs each (load average 21 to 24; the "before" medians match
// those measured on an idle machine):
//
//   median per call   before                     after                 scipy
//   J                 0.98 - 1.00 / 1.04         0.74 - 0.75 / 0.83    0.13 / 0.13
//   I                 0.95 - 0.96 / 1.03 - 1.07  0.73 - 0.75 / 0.82    0.12 / 0.12
//
//   mean per call by region, |z| < 1 (all ten functions; real+ open imag
//   real-)
//                  before                after                 scipy
//   nu < 2         2.2-2.9 1.1-1.3 1.3 1.5   2.2 1.1 1.2-1.4 1.5   0.24 0.33 0.27 0.30
//   2 <= nu < 20   2.1-2.3 1.3-1.4 1.7 2.2   2.0 1.2 1.7-1.8 1.8-2.0  0.38 0.47 0.36 0.41
//   nu >= 20       3.0-3.1 2.5 2.7 2.5       2.7-2.9 2.3-2.4 2.4 2.0-2.2  0.30 0.32 0.26 0.30
//
// Then the quick bounds tightened at no cost (the factor's second-order
// terms within 1.01 of its first-order bound, not twice it; 1/Gamma(1 +
// nu) below order 31 at its polynomial's 2^-72, not 2^-68 (1 + nu)): of
// 4000 fractional orders at 1e-3 <= |z| <= 1 the quick attempts redone
// went from 7% to 3.1% (orders 2 to 31) and from 8.4% to 5.5% (20 to 200),
// instructions per call 2% fewer. Four more runs each, alternating (load
// average 9 to 11, the machine slower: scipy 0.13 - 0.23 in the same
// window): J 1.06 - 1.20 / 0.99 - 1.28 before, 0.70 - 0.86 / 0.77 - 0.95
// after; I 0.92 - 1.19 / 1.02 - 1.24 before, 0.72 - 0.83 / 0.81 - 0.91
// after: after / before 0.60 - 0.88, typically 0.72.
//
// J and I went from 7.6 - 8.9 to 5.7 - 6.8 times scipy's. Left at their
// medians: the factor at fractional orders (about 1700 instructions: the
// logarithm's and argument's correction steps, 400 and 260, the
// exponential, sine and cosine, 1/Gamma(1 + nu) below order 31 from its
// polynomial and the shifts, 500), the sum at 1e-2 < |z| < 1 (its
// double-double terms' factors formed afresh at every order), the powers
// at integer orders by repeated squaring (about 1200), and the quick
// bound's growth with the order: from order 20 about 5% of the quick
// attempts at |z| < 1 do not round and are redone with the accurate
// factors (the argument's correction with the accurate sine and cosine
// cut that further but cost more than it saved).
//
// K, Y and the Hankel functions at |z| < 1, profiled (callgrind, a driver
// over the sweep's K and H(1) points at |z| < 1 below order 20, about 9600
// instructions per K call): the fractional orders (half the points, median
// 0.9 us) take K's series with the quick factors, about 6500 instructions
// (the two sums 2000, (z/2)^nu 1400, the quick 1/Gamma(1 + nu) and sin(nu
// pi) 700, the accurate factors where the quick value does not round 1000
// on average, the rest combining and rounding); integer orders from 2
// mostly the leading finite sum; orders 0 and 1 (and larger ones where the
// leading sum's rest is too large) the whole limiting series, about 5600
// per call: its plain and harmonic sums 2400, the accurate logarithm and
// argument 1000 and 1150 (on and beside the axes other than the positive
// real one, where no quick attempt is made). Now the limiting series'
// finite sum of n terms stops after a term below 2^-96 of the sum of
// moduli where its rest is bounded (|w| <= (n - 1)/2: each later term
// within q = |w|/(n - 1) of the one before, the rest within 2q of the
// last), and the leading-sum path takes that same routine (it stopped at
// 2^-110). Results bit for bit the same on 40 000 seeded points (K, Y,
// H(1), H(2), orders 0 to 80 with a tenth fractional, |z| from 1e-8 to 100,
// on, beside and off the axes, plain and scaled). Instructions (callgrind):
// K over those sweep points 6.46 -> 6.19 M, H(1) 11.62 -> 11.39 M; Y over
// its points at |z| < 1 from order 20 3.40 -> 2.63 M (K and H(1) there about
// 1.0 M fewer each). Both builds pinned to one core, alternating, two runs
// each (load average 23 to 34, scipy in the same window):
//
//   median per call   before                     after                      scipy
//   Y                 1.38 - 1.39 / 1.55 - 1.63  1.38 - 1.48 / 1.58 - 1.60  0.73 / 0.88
//   K                 1.35 - 1.38 / 1.39 - 1.42  1.33 - 1.35 / 1.39 - 1.42  0.32 / 0.40
//   H(1)              1.43 - 1.50 / 1.54         1.48 / 1.48 - 1.52         0.40 / 0.43
//   H(2)              1.53 - 1.55 / 1.48 - 1.53  1.54 - 1.58 / 1.46 - 1.48  0.42 / 0.46
//   mean per call, nu >= 20, |z| < 1 (all ten functions, three runs each)
//     imag / real-    1.63 - 1.82 / 1.48 - 1.54  1.36 - 1.49 / 1.12 - 1.20
//   (open and real+ within the noise; real+ is mostly the one-time table)
//
// The medians stay where they were (K 3.5 - 4.2, H 3.2 - 3.7, Y 1.8 - 1.9
// times scipy's): left at them are the fractional orders' quick factors
// and sums above (the factors already share one power, its inverse, one
// 1/Gamma(1 + nu) and Gamma(nu) from it; next would be both products
// (z/2)^+-nu / Gamma(1 +- nu) from J's one-exponential series factor and
// its reciprocal, Gamma(1 + nu) Gamma(1 - nu) = nu pi / sin(nu pi)), and at
// orders 0 and 1 the plain and harmonic sums (a double-double division per
// term for 1/(k (n + k))) and the accurate logarithm and argument on the
// axes, where the argument is exact.
//
// J on the real axis below the turning point (either side; I on the
// imaginary axis through it) from I's uniform expansion at ix, where p =
// (1 - x^2/nu^2)^(-1/2) > 1 is real: the sum in double-double, Olver's bound
// with the variations of u_k tabulated on [1, 3] too (built at the first
// such call), the factor in front as a 128-bit ball. It reaches only where
// nu (1 - x^2/nu^2)^(3/2) is above about 45-60 (the terms fall like
// (k p^3/nu)^k): orders from about 60 at x <= 0.3 nu, 200 at 0.6 nu, 1000
// at 0.9 nu. Counted over the sweep (orders from 20, |z| >= 30), the points
// below the turning point on those axes are few: 5 of J's (plain and
// scaled) 524 cell points on real+, 7 on real-, 10 of I's on imag; a driver
// timing them alone (best of five, pinned, load average 18 - 20): 26.8 ->
// 9.9 us a point (22 points), and 282 points of J at orders 20 to 200,
// 30 <= x < nu, 32.8 -> 21.8 us (the rest beyond the reach stays on the
// balls). The cells move within the noise (before / after, three runs each
// alternating on one pinned core, load average 13 - 16, scipy pinned in the
// same window):
//
//   mean per call, nu >= 20, |z| >= 30   before         after          scipy
//                             real+      33.7 - 39.4    33.5 - 36.1    1.28
//                             open       25.9 - 28.6    24.6 - 29.5    1.34
//                             imag       17.6 - 20.4    16.9 - 21.0    1.21
//                             real-      30.6 - 34.4    30.1 - 38.4    2.12
//
// Y by the recurrence in the order upward from orders where K's expansion
// reaches (x >= 2.5 mu) was tried and left out: as balls the recurrence's
// radii grow like the solution of |c| r_k + r_(k-1) through the
// oscillatory orders below x (about 0.7 bits an order) and nothing rounds;
// it needs its error carried as a proved bound on the midpoints instead.
//
// The quick logarithm and argument of the series factor from tables (J and
// I at their medians): log S as E log 2 + log(1/R_j) + log(1 + x), R_j from
// 128 cells of the mantissa, |x| < 2^-8 in a series of nine terms; arg z as
// atan(k/64) + atan(tau), |tau| < 2^-7 in a series of five, the octant and
// quadrant by exact symmetries; no library log, atan2, exp, sine or cosine
// (detail/BesselSeriesFactor.cpp, each within 2^-72 where the old forms
// gave 2^-69 and 2^-66). Results bit for bit the same on 288 000 calls (J,
// I, Y, K, H(1), H(2), plain and scaled, two seeds: orders 0 to 200, |z|
// from 1e-8 to 1e4, on and beside the axes with zeros of either sign), and
// the non-FMA build of the changed files gives the FMA build's values.
// Instructions per call over the middle fifth of J's and I's points (fixed
// from one timing, callgrind): 3180 / 3176 before, 2730 / 2734 after
// (-14%). Both builds pinned to one core, alternating with
// bench/besselsweep_scipy.py, three runs at load average 18 to 35 (a build
// running in the first two):
//
//   median per call   before                      after                       scipy
//   (plain / scaled)
//   J                 0.68 - 0.88 / 0.75 - 1.01   0.59 - 0.74 / 0.68 - 0.80   0.13 - 0.22 / 0.13 - 0.22
//   I                 0.68 - 0.90 / 0.76 - 0.97   0.59 - 0.69 / 0.68 - 0.81   0.11 - 0.12 / 0.11 - 0.12
//
// After / before 0.77 - 0.91 (median 0.86); in the quietest run J 4.5 / 5.2
// and I 5.4 / 6.2 times scipy's (5.2 / 5.8 and 6.2 / 6.9 before). Left at
// the medians: the factor's exponential and its sine and cosine (about 130
// and 160 instructions; a table-driven form as above would about halve
// them), 1/Gamma(1 + nu) below order 31 (about 250: the shifts' products
// and a division), the sum at 1e-2 < |z| < 1, and the powers at integer
// orders.
//
// Orders from 20 at |z| >= 30 on and beside the positive real axis near and
// below the turning point (detail/BesselTurning.cpp). Counted per point
// over the two worst cells' points of J, Y, I, K, H(1), H(2), plain and
// scaled (which path served, the best of three calls): on real+ 63 of 299
// points took the ball arithmetic, 92% of the cell's time (Y 19 points 5.3
// ms, H(1) 16 3.9 ms, H(2) 13 3.1 ms, J 11 1.1 ms, K and I 4 0.9 ms: on the
// axis and beside it, below, near and above the turning point alike, each
// 70 - 1500 us); on open 32 of 296, 85% (H(2) 8 points 3.1 ms, K 9 2.4 ms,
// Y 5 1.8 ms, H(1) 2 0.9 ms, I 7 0.5 ms: off the axes near and below the
// turning points). Now Y on the axis comes from the recurrence in the order
// upward (its stable direction there) from two orders where K's expansion
// for large arguments (nu^2 <= 4x) or its uniform expansion gives it, in
// double-double, its error bounded through the Casoratian: an error d_i at
// order mu_i reaches order nu as d_i (pi x/2)(J_nu Y_mu_i - Y_nu J_mu_i),
// with Landau's |J_mu| <= 0.675 mu^(-1/3) and below the turning point the
// bound exp(mu (s - ln((1 + s)/t))) (it falls as Y grows), |Y_mu| from the
// run itself; Y, H(1) and H(2) beside the axis (|Im z| <= 2^-8 Re z) from Y
// at the real part and the orders nu + k by the multiplication theorem
// (J's part of H bounded, not computed, its ball declining where J
// matters); H(1), H(2) on the axis below the turning point as J +- iY with J
// from its own expansion. The points it takes went from 70 - 1500 us to 6 -
// 18 us; results bit for bit those of the ball path on the sweep's 18 000
// points of the six functions and on 160 000 more (Y, H(1), H(2), plain and
// scaled, orders 20 to 200, 0.5 <= x <= 400, on the axis, beside it at
// offsets 1e-10 to 1e-3 and at arguments up to 0.01). Both builds pinned to
// one core, alternating with bench/besselsweep_scipy.py, seven runs each
// (load average 19 to 27; in four of them the machine was slower for all
// three alike):
//
//   mean per call, nu >= 20, |z| >= 30   before        after         scipy
//                             real+      35.3 - 38.7   19.7 - 21.9   1.27 - 1.30   (three runs)
//                                        43.7 - 68.7   20.9 - 36.7   1.37 - 1.87   (four runs)
//                             open       25.8 - 29.4   26.3 - 29.2   1.34 - 1.47   (three runs)
//   (the per-function medians and the other cells unchanged within the
//   noise)
//
// real+ went from 28 - 30 to 15 - 17 times scipy's in the quiet runs (32 -
// 45 to 15 - 24 in the others); open stays about 20 times. Left on the balls there: H(1), H(2) beside the axis near and above
// the turning point and J beside it (J's values at the orders nu + k would
// serve: J by the recurrence downward from J's own expansion, its bound the
// same Casoratian one with Y's from the upward run), and off the axes K in
// the left half plane and H(2), Y near and below the turning points, where
// the complex Debye bounds are too wide (Olver's expansion in Airy functions
// would take them).
//
// J and I at their medians again (callgrind over the middle fifth of each
// function's points by time: about 2700 instructions a call, 3300 scaled):
// the quick factor at fractional orders about 1100 (1/Gamma(1 + nu) below
// order 31 alone about 600), the scaled forms' exponential and product 400
// more, integer orders below 40 the accurate sum after no quick attempt.
// Now: the scaled forms' e^(-|Re z|) or e^(-|Im z|) inside the factor's one
// exponential; 1/Gamma(1 + nu) below order 31 from 64 cells of Taylor
// coefficients on [0, 1] (three double-double steps instead of ten, within
// 2^-73) and the shifts; the quick first attempt at every integer order
// (below 31 the accurate factors with the quick sum and scaling, from 31
// the factor in one piece with 1/n! from the factorial table, where the
// repeated squaring costs more); none at order 0 off the axes where the
// imaginary part, about |Re z Im z|/2 of the value, is too small for the
// quick bounds. Results bit for bit the same on 660 000 calls (J and I,
// plain and scaled: 70 seeds of the sweep's points, 105 000 per function
// and form, and 60 000 points at orders 0 to 60 and |z| from 1e-8 to 2 on,
// beside and off the axes with zeros of either sign, in all four forms).
// Instructions per call over main's middle fifth: J 2775 -> 2491, J scaled
// 3257 -> 2595, I 2723 -> 2430, I scaled 3273 -> 2639. Both builds and
// bench/besselsweep_scipy.py pinned to one core, back to back (two runs at
// load average 30, three at 44 - 47):
//
//   median per call   before                      after                       scipy
//   (load 30)
//   J                 0.61 / 0.69 - 0.70          0.54 - 0.55 / 0.55 - 0.57   0.13 / 0.13
//   I                 0.59 - 0.60 / 0.69 - 0.70   0.52 - 0.54 / 0.56 - 0.57   0.11 - 0.12 / 0.12
//   (load 44 - 47)
//   J                 0.65 - 0.67 / 0.73 - 0.76   0.60 - 0.65 / 0.63 - 0.67   0.15 - 0.21 / 0.19 - 0.21
//   I                 0.65 - 0.67 / 0.75 - 0.78   0.59 - 0.61 / 0.60 - 0.66   0.17 - 0.18 / 0.17 - 0.19
//
// At load 30 J went from 4.7 / 5.3 to 4.2 / 4.3 times scipy's, I from 5.1 /
// 5.8 to 4.5 / 4.7: not yet the 3 times aimed at. Left at the medians
// (about 2500 instructions): the factor's logarithm, argument, exponential,
// sine and cosine (about 650), 1/Gamma(1 + nu) at fractional orders (the
// shifts and a division below 31, about 150; Stirling's series from 31,
// about 300, whose bound 2^-69 (1 + nu) is the quick factor's largest term
// there and sends a few percent of the large orders to the accurate
// factors), the sum and its product with the factor (250, 600 at 1e-2 <
// |z| < 1), the rounding (250, the values beyond the double range a
// quarter of the points there) and the dispatch (300).
//
// K, H(1), H(2) and the Airy functions at their medians. Profiled (callgrind
// over each function's middle fifth of points by time): below order 20 at
// |z| < 1 the fractional orders' quick series (K about 5900 instructions:
// (z/2)^nu 1500, the two sums 1700, 1/Gamma(1 + nu) and Gamma(nu) 600,
// sin(nu pi) 260, rescaling through ldexp 170-380), orders 0 and 1 from the
// limiting series (its sums 1800, the accurate logarithm and argument 2100
// wherever K is not on its positive axis or well off the axes), and from
// |z| = 20 K's expansion (its sum 3300, e^(-w) in double-double 1500, and a
// ball for every value beyond the double range). Now: both factors of the
// quick series from the one (z/2)^nu / Gamma(1 + nu) of the J and I series,
// through Gamma(1 + nu) Gamma(1 - nu) = nu pi / sin(nu pi) (K's c+ (z/2)^nu
// = pi/(2 sin(nu pi)) F, c- (z/2)^-nu = 1/(2 nu F), Y's 1/(pi nu F)); the
// series of order -nu in doubles after its first term where |w| <= 2^-8
// min k |k - nu| (detail/BesselMinusOrderSeries.cpp); the terms from the
// series of order nu only as their bound where below 2^-100 of the value
// (no sine, no second sum); the limiting series first with the table
// logarithm and argument wherever K is not just beside its positive axis
// (the accurate ones on the same sums after it; the Hankel functions where
// they grow too), its term factors of orders 0 and 1 from a table and its
// terms past 2^-53 of the sums in doubles; K's expansion first as a quick
// sum (fewer terms, sooner in doubles, its bound near 2^-70) times the
// quick e^(-w); sums beyond the double range rounded without the balls;
// the Airy series' terms in doubles as soon as they are foreseen below
// 2^-45 of the sum. Results bit for bit the same on 300 000 points per
// function and form (J, Y, I, K, H(1), H(2), Ai, Ai', Bi, Bi', plain and
// scaled, two seeds of the sweep's generator; zeros of either sign
// compared). Instructions per call over the middle fifth (callgrind, the
// points fixed from a timing of the old build): K 6581 -> 4222, scaled
// 6723 -> 4682; H(1) 7571 -> 5307, 7349 -> 5321; H(2) 7842 -> 5812, 7280
// -> 5190; Bi 2180 -> 1942, Bi' 2238 -> 1998. Both builds and
// bench/besselsweep_scipy.py pinned to one core, back to back, two runs
// (load average 27 to 28):
//
//   median per call   before                     after                      scipy
//   (plain / scaled)
//   K                 1.25 - 1.32 / 1.30 - 1.37  0.80 - 0.81 / 0.93         0.30 - 0.31 / 0.36 - 0.37
//   H(1)              1.38 - 1.43 / 1.36 - 1.42  0.91 - 0.92 / 1.01 - 1.02  0.36 - 0.38 / 0.39
//   H(2)              1.42 - 1.45 / 1.36 - 1.42  0.97 - 0.98 / 1.01 - 1.03  0.38 / 0.42
//   Y                 1.31 / 1.45 - 1.50         0.89 - 0.91 / 1.14 - 1.15  0.67 - 0.69 / 0.81 - 0.85
//   Ai, Ai'           0.28 - 0.30 / 0.68 - 0.71, 0.24 - 0.25 / 0.65 - 0.66, 0.11 / 0.27,
//                     0.29 - 0.30 / 0.69 - 0.71  0.25 - 0.26 / 0.65 - 0.67  0.11 - 0.12 / 0.28
//   Bi, Bi'           0.27 - 0.28 / 0.57 - 0.59, 0.24 / 0.53 - 0.54,        0.10 / 0.28,
//                     0.28 - 0.29 / 0.57 - 0.60  0.24 / 0.54                0.10 - 0.11 / 0.28
//   (J, I unchanged)
//
// K went from 4.0 - 4.4 (scaled 3.6 - 3.7) to 2.6 - 2.7 (2.5 - 2.6) times
// scipy's, H(1) and H(2) from 3.2 - 4.0 to 2.4 - 2.6, Bi and Bi' from 2.5 -
// 2.9 to 2.2 - 2.4, Y to 1.3 - 1.4. Left at the medians: the quick series
// factor (about 1400 instructions of K's 3500 at its fractional points: the
// table logarithm and argument, the exponential, sine and cosine and below
// order 31 1/Gamma(1 + nu)), the limiting series' sums at orders 0 and 1
// (their double-double terms down to 2^-53), and K's expansion's sum.
//
// Orders from 20 at |z| >= 30 on and beside the negative real and the
// imaginary axes, measured (a driver over the sweep's points of the two
// cells, J, Y, I, K, H(1), H(2), plain and scaled, best of three calls,
// pinned): about 83% of the real- cell's time and 60% of the imag cell's
// went to the ball arithmetic (100 - 900 us a point), and of that on real-
// about 75% at points below the turning point (|z| < 0.9 nu: Y, H(1), H(2)
// and K beside the axis), on imag K on the axis below the turning point,
// I below it (J's expansion out of reach), and H(1), H(2), I, Y beside the
// axis beyond it (the small part about 1e-10 of the other, below the
// expansions' 2^-72). Built: K on the imaginary axis between the turning
// points from its uniform expansion, with Olver's bound along a path that
// avoids the turning point (up the axis to the next of a grid of 32 points,
// then the level ray to infinity; the variations along the rays tabulated
// by quadrature, detail/bessel_ray_variation.py), J for K's recessive part;
// Y on the real axis below the turning point from the same expansion, and
// H(1), H(2) there (either side) as J +- iY, each part from its own ball
// (turning one ball by a phase would lose J under Y's error). It reaches
// where nu (1 - x^2/nu^2)^(3/2) is above about 45 - 60, as J's expansion.
// Values: 720 000 calls at 60 000 seeded points of orders 20 to 200 near
// and below the turning point on and beside the axes, and the sweep's
// points of these cells, all equal to main's doubles except 8 069 where
// main gave a zero part that is exponentially small but not zero (pi/2 J
// beside Y; the ball path's negligible-part rule), now rounded as mpmath
// at 300 and 450 digits gives them. Per call, the cells' points (all ten
// functions), warm, best of three passes, pinned, load average 22 - 27,
// and instructions per pass (callgrind):
//
//   nu >= 20, |z| >= 30   before           after            scipy
//   imag                  19.8 us, 92.3 M  20.3 us, 91.1 M  1.20
//   real-                 33.9 us, 181 M   32.4 us, 160 M   2.17
//   (bench_besselsweep's region real-: 38.9 -> 37.2 us; its imag cell,
//   run first, carries the large-order tables' one-time construction)
//
// The cells stay about 16 (imag) and 15 (real-) times scipy's: left on the
// balls are the points beside the axes (where a small part needs the
// derivative in the offset: the expansions' error is relative to the whole
// value), the points nearer the turning point than the expansions reach,
// and I on the imaginary axis below it.
//
// J there too: by the recurrence in the order downward (J's stable
// direction as the order grows) from f = 0, 1 at the orders N + 1, N above
// the turning point where J/|Y| has fallen by e^-50 beyond nu + 48 (at most
// 320 orders above nu), normalised by the Casoratian at the top, J = -2f/(pi
// x Y_(N+1)), with Y from the upward run carried on to N + 1; the rest
// J_(N+1)/Y_(N+1) Y_mu bounded with J's bound, each step's rounding d_i
// carried to the orders below through the Casoratian as (pi x/2)(|J_n|
// Ybar_(m_i) + |Y_n| B_(m_i)) d_i. J, H(1), H(2) beside the axis (Y too) then
// through the multiplication theorem with the errors kept per part (the
// real values' errors reach the small imaginary part only through a^k/k!),
// and J, H(1), H(2) on the axis. Results bit for bit those of main on the
// sweep's 12 000 points of J, Y, H(1), H(2) (plain and scaled) and on
// 80 000 more (the four functions, plain and scaled, orders 20 to 200, two
// fifths integer, x from 0.5 nu to 3 nu and at least 30, on the axis and
// beside it at relative offsets 1e-10 to 1e-3 and absolute ones). Per point
// on the cell real+ (best of three, pinned), the points this path now takes
// went from 70 - 1500 us to 8 - 40 us; left on the balls there are K and I
// beside the axis below the turning point and J far above it (x > 3 nu,
// beyond the 320 orders). Both builds pinned to one core, alternating with
// bench/besselsweep_scipy.py, three runs each (load average 14 to 18; the
// second run slower for all three):
//
//   mean per call, nu >= 20, |z| >= 30   before        after        scipy
//                             real+      18.8 / 34.7   9.0 / 8.9    1.22 / 1.65
//                                        18.8          9.3          1.52
//                             open       24.0 - 45.3   26.5 - 28.1  1.28 - 1.65
//   (the per-function medians and the other cells unchanged within the
//   noise)
//
// real+ went from about 15 to 6 - 7.5 times scipy's.
//
// J and I: where their medians lie, and the cost around the series. Each
// point classified by the path that serves it (a driver timing the sweep's
// J and I points, best of seven, pinned): two thirds are |z| < 1, all taken
// by the power series (0.3 - 0.7 us, load 40); every point at |z| >= 1
// (series to |z| = 40, K's expansion at -+iz from |z| = 20, the uniform
// expansions, the balls) costs 1 - 9 us and more. The median (the 750th of
// 1500) is therefore the series points' 75th percentile: only the series'
// own cost moves it (points at |z| >= 1 already lie above it, and none can
// fall below 0.36 us; J's 71 and I's 97 overflowing points, 2 - 13 us
// each, about 11000 instructions through the Hankel pair, would move it 4 -
// 6% if screened to their infinities, which needs a proved lower bound on
// each part). Around the series, per call at the median (callgrind, the middle
// fifth of J's points by time): the dispatch about 300 instructions
// (Bessel's loop with Detail::UniformFirst's hypot, FastBessel's frame set up
// for the whole chain), the rounding about 260: about 320 for the third of
// the sums wholly below the subnormals (RoundSum tried first in vain, then
// RoundSumBeyondRange's four ldexp calls), about 150 for the rest (frexp's
// library call, RoundSum). Now: J and I at |z| < 2 go to the series before any other
// test (Detail::SmallArgumentBessel; no path preceded it there), the other
// paths and the balls out of line; sums below 2^-1075 rounded by
// RoundSumBelowSubnormals (RoundSumBeyondRange's own operations and margins,
// its powers of two from their bits; detail/SumBelowSubnormals.h), without
// the vain RoundSum; the exponent from the bits; K's values' balls set up
// only where K serves the kind; the expansion's guards on |z| without hypot.
// Results bit for bit the same on 168 000 calls (J, Y, I, K, H(1), H(2),
// plain and scaled, 14 seeds of the sweep's generator, a fifth of them three
// orders a call; nz and ierr compared too) and between the x86-64-v2 build
// and the normal one. Instructions per call over the middle fifth: J 2758 ->
// 2584, J scaled 3003 -> 2853, I 2730 -> 2559, I scaled 3069 -> 2917. Both
// builds pinned to one core, alternating, five runs each (load average 31;
// scipy pinned in the same window, its medians as above within 0.02 us):
//
//   median per call   before                after                 scipy
//   J                 0.512 - 0.541         0.491 - 0.501         0.13
//   J scaled          0.531 - 0.550         0.511 - 0.532         0.13
//   I                 0.511 - 0.532         0.481 - 0.521         0.11
//   I scaled          0.541 - 0.570         0.521 - 0.561         0.12
//   (K, Y, H(1), H(2) within the noise: after / before 0.96 - 1.01)
//
// J went from 4.0 to 3.8 times scipy's (scaled 4.1 to 4.0), I from 4.7 to
// 4.5 (scaled 4.6 to 4.5). Left: the series itself, about 2100 of the 2580
// instructions (the quick factor's logarithm, argument, exponential, sine
// and cosine 1300), which the 3 times aimed at needs about 20% below its
// present cost.
//
// J and I at |z| < 1 once more (the series' first attempt). Profiled per
// point class (a driver timing each of the sweep's J and I points, best of
// three): the medians sit in a dense band (40th to 60th percentile 0.40 to
// 0.55 us) filled by the fractional orders at |z| < 1 (about 2200
// instructions each, spread over the logarithm, argument, exponential, sine
// and cosine, 1/Gamma(1 + nu), the sum, the products and the rounding, none
// above 250), and by the values wholly below the least subnormal: 16% of J's
// and I's points (orders from 20 at small |z|), which formed the whole
// factor and sum (0.45 us) only to round them to zeros. Now: those values
// from their size alone (nu log(|z|/2) less Stirling's lower bound for log
// Gamma(1 + nu), in doubles, at least e below 2^-1075) and the signs of the
// zeros from the phase nu arg z where both its cosine and sine are clear of
// zero by more than the series' phase shift (about 0.13 us; on the axes
// with a part exactly zero the sums still decide); the series factor on the
// positive real axis without the sine and cosine (their bound no longer
// added) and on the other axes without the argument's table; 1/Gamma(1 + nu)
// below order 31 with its shifts' products as two interleaved runs (half the
// dependent chain); the quick log Gamma's bound at its proved 2^-72 (1 + nu)
// (it was 2^-69). Results bit for bit the same on 320 000 calls of J and I
// (plain and scaled, 40 seeds of the sweep's points and 20 000 more at
// orders 0 to 60, |z| 1e-8 to 2, on, beside and off the axes, zeros of
// either sign; 49 643 of them below the least subnormal) and 96 000 of Y,
// K, H(1), H(2); a build without the FMA clones gives the same 128 000
// values. Instructions per call over the sweep's J and I points (all four
// forms, callgrind): |z| < 1 4228 -> 3831, |z| < 0.01 4598 -> 4142 (-10%);
// medians in cycles (the driver, best of 15 per point, two runs each):
// J 1155 - 1176 -> 1113, I 1134 - 1155 -> 1092 - 1113, scaled within 2%;
// at |z| < 1 alone J 1008 - 1050 -> 840 - 861, I 1029 -> 861 - 882, J
// scaled 1071 -> 966, I scaled 1071 - 1092 -> 987 - 1008. Both builds and
// bench/besselsweep_scipy.py pinned to one core, alternating, three runs
// each (load average 27 to 31; scipy 0.16 / 0.17 us in that window):
//
//   median per call   before                 after                  scipy
//   (plain / scaled)
//   J                 0.50 - 0.54 / 0.51 - 0.55  0.47 - 0.50 / 0.50 - 0.53  0.16 / 0.17
//   I                 0.49 - 0.52 / 0.52 - 0.55  0.48 - 0.49 / 0.50 - 0.53  0.16 / 0.17
//
//   mean per call by region, |z| < 1 (all ten functions; real+ open imag real-)
//                  before                         after                          scipy
//   nu < 2         1.42-2.48 0.62-0.79 0.83-0.95 1.04-1.50  1.49-1.63 0.64-0.79 0.82-0.99 0.96-1.04  0.25 0.32 0.27 0.30
//   2 <= nu < 20   1.40-1.76 0.55-0.67 1.10-1.50 1.44-2.16  1.40-1.56 0.55-0.63 1.01-1.29 1.37-1.54  0.39 0.42 0.37 0.43
//   nu >= 20       1.10-1.30 0.57-0.58 0.89-1.50 0.71-0.84  1.04-1.19 0.52-0.62 0.93-1.07 0.67-0.84  0.32 0.32 0.26 0.31
//
// After / before 0.93 - 1.0 on the medians (3 - 6%): J and I at 2.9 - 3.1
// times scipy's in this window (3.0 - 3.4 before); on a quieter machine,
// where scipy's medians fall to 0.13 us, about 3.6 (0.47 / 0.13). Left at the
// medians: the fractional orders' quick factor and sum at |z| < 1, whose cost
// is spread evenly over double-double kernels (a first attempt in plain
// doubles with a wider bound would be the next step), and just beside the
// positive real axis (4 - 6% of the points, 1.8 us) the accurate factors
// (the quick factor's bound is relative to the modulus, the small imaginary
// part needs one of its own).
//
// Orders from 20 at |z| >= 30 on and beside the negative real axis. Counted
// per point over the cell's points of J, Y, I, K, H(1), H(2), plain and
// scaled (317; which path served, the best of three calls, pinned): 82% of
// the time was ball arithmetic (100 - 1300 us a point), 76% of it beside the
// axis; 65% below the turning point |z| = nu, 14% near it; by function Y
// 46%, H(1) and H(2) 38%, K 9%, J 6%. Now J, Y, H(1) and H(2) there
// (|Im z| <= 2^-8 |Re z|) come from their values at u = -z on or beside the
// positive real axis (the recurrences in the order and the multiplication
// theorem, detail/BesselTurning.h, each part of a ball with its own error)
// by the continuation formulas: J_nu(z) = e^(+-i nu pi) J_nu(u), Y_nu(z) =
// e^(-+i nu pi) Y_nu(u) +- 2i cos(nu pi) J_nu(u), the decaying Hankel
// function in one piece (H(1)_nu(u e^(i pi)) = -e^(-i nu pi) H(2)_nu(u)),
// the growing one as J +- iY (detail/BesselLeftHalf.cpp). Those points went
// from 100 - 1300 us to 10 - 40 us (the path itself; the cell's Bessel
// points from 22.0 to 4.4 ms a pass; callgrind over one pass of them, 204
// to 96 million instructions). Results bit for bit those of the ball
// path on the cell's points and on 360 000 more calls (the six functions,
// plain and scaled, orders 15 to 205 with two fifths integer and a tenth
// half-integer, |z| from 25 to 500 and 0.3 nu to 1.5 nu, on the axis with
// either zero and beside it at relative offsets 1e-10 to 4e-3 either way),
// 128 000 of them taken by the new path. Both builds pinned to one core,
// alternating, three runs each (load average 24 - 27; scipy pinned in the
// same window; the third run slower for everything):
//
//   mean per call, nu >= 20, |z| >= 30   before               after                scipy
//                             real-      33.6 / 30.1 / 26.9   11.9 / 10.8 / 19.7   2.66
//   (the per-function medians and the other cells unchanged within the
//   noise)
//
// real- went from 10 - 13 to 4 - 7.4 times scipy's (15 - 17 to 6 - 7.6 in a
// run of the cells alone with scipy's 2.92). Left there: the uniform
// expansions beside the axis above the turning point (35 - 50 us a point,
// now about 60% of the cell's time), this path (20%: Y and the growing
// Hankel function take J's and Y's sums at u in two passes, each running
// the recurrences afresh), and a few K and I points beside the axis on the
// balls (K's small part there needs K and I at u per part).
//
// Orders from 20 at |z| >= 30 on and beside the imaginary axis. Counted per
// point (a driver over the cell's 322 points of J, Y, I, K, H(1), H(2),
// plain and scaled, best of three calls, pinned): 11.3 ms a pass, 20% on
// the axis and 80% beside it; by function H(2) 2.9, K 2.8, I 1.5, H(1)
// 1.5, Y 1.4, J 1.1 ms. 62% of it was the ball arithmetic at 19 points
// (200 - 900 us each): on the axis K scaled and I below and near the
// turning point (J and Y of the real |z| out of the uniform expansions'
// reach), 1.1 ms; beside it K scaled and I there too (3.1 ms) and H(2),
// H(1) scaled and Y scaled above it (2.8 ms), whose small part (1e-10 to
// 1e-3 of the value) the expansions at z, their error relative to the
// whole value, cannot round. Now K and I there come from H(2) and J at -iz
// on or beside the positive real axis (the recurrences in the order,
// detail/BesselTurning.h: K_nu(iw) = -(pi i/2) e^(-i nu pi/2) H(2)_nu(w),
// I_nu(iw) = e^(i nu pi/2) J_nu(w)), and H(1), H(2), Y beside the axis from
// K and I just beside the positive real axis at -iz, stepped off it by the
// multiplication theorem from K's and I's uniform expansions at |z| and the
// recurrence in the order (detail/BesselOffsetStep.cpp, each part with its
// own error); K and I just beside the positive real axis take that step
// too. No point of the imag cell is left to the balls: its pass went to
// 4.2 ms (K 0.2, H(2) 0.6, H(1) 0.7, I 0.4, Y 1.3, J 1.0; the rest mostly J
// and Y beside the axis from I's complex expansion as 128-bit balls, 50 -
// 140 us a point, and the new paths' own expansions at |z|, also balls).
// On the real+ cell's points K and I beside the axis went from 0.85 ms
// (balls) to 0.37 ms of the 3.0 - 3.6 ms pass. Results bit for bit those of
// main on 96 000 calls (the six functions, plain and scaled, 8000 seeded
// points at orders 20 to 200, |z| from 30 to 1000, on and beside the
// imaginary axis and beside the positive real one). Before / after
// alternating, pinned to one core, scipy pinned in the same hour, CPU time:
//
//   mean per call, nu >= 20, |z| >= 30   before          after           scipy
//   (load average 18 - 26, two runs)
//                             imag       17.9 / 19.2     10.3 / 11.4     1.28
//   (load average 22, a build running, two runs; real+ warm)
//                             real+      31.0 / 21.7     21.6 / 15.8     1.26
//                             imag       23.2 / 21.6     12.0 / 13.7     1.29
//   (load average 7, one run; real+ warm)
//                             real+      21.1            14.7            1.26
//                             imag       16.3            9.6             1.29
//   (open and real- unchanged within the noise)
//
// imag went from 12.6 - 18 to 7.4 - 10.6 times scipy's (the higher figures
// under a build's load), real+ from 17 - 25 to 11.6 - 17.
//
// Orders from 20 at |z| >= 30 off the axes: counted per point (J, Y, I, K,
// H(1), H(2), plain and scaled, best of three, pinned), 32 of the cell's
// 296 points took the ball arithmetic, 87% of its time: K in the left half
// plane and the Hankel functions where they grow, below and near the
// turning points, where the Debye bounds took the variations of u_k as
// the polynomial of its coefficients' moduli at |p| (exact only on the
// imaginary axis of p; near |p| = 1 off it the coefficients cancel by many
// orders, and the true variations give bounds near 2^-73 there). Now the
// variations come from a table of |u_k'| over annular sectors of the p
// plane (detail/BesselSectorVariation.cpp: arg p up to pi/4 in 16 rows, |p|
// up to 1.5 in cells of 1/32, each cell bounded by a Taylor form of order
// 16 about its middle with the last term as a ball, built per row and term
// at first use): along K's segment from 0 to p, along I's vertical path in
// 16 pieces, and for K between the turning points off the imaginary axis
// (p near the real axis beyond 1) along a new level path (up to the next
// ray of the ray table, then that ray). 21 of the 32 points now take the
// double-double path; left on the balls: near the turning point (|z| from
// 0.93 to 1.2 nu: Olver's Airy-type expansion would take them), beyond the
// level path's reach (|Im w| > 0.745 nu), and I's bound at the lower
// orders. Values bit for bit main's on 324 000 calls (the six functions,
// plain and scaled, orders 20 to 200, |z| from 5 or 30 to 1e4, 21 seeds of
// the sweep's generator, off the axes and in all sectors); the same with
// every clone built as its default (non-FMA) form. Instructions over each
// cell's Bessel and Hankel calls (callgrind, warm, before -> after): open
// 123.5 M -> 60.7 M, real+ 33.8 M -> 33.2 M, imag 83.1 M -> 82.2 M, real-
// 156.8 M -> 157.5 M. Both builds pinned to one core, alternating, two runs
// (load average falling from 21 to 5 during them; scipy timed once in the
// same hour):
//
//   mean per call, nu >= 20, |z| >= 30   before        after         scipy
//                             open       29.4 - 39.6   21.4 - 24.4   1.39
//                             real+      12.0 - 13.5   12.5 - 14.7   1.28
//                             imag       17.7 - 27.2   25.1 - 25.2   1.19
//                             real-      37.0 - 41.2   41.0 - 42.2   2.25
//   (real+, imag, real-, the per-function medians and the other cells
//   unchanged within the noise, which was 20 - 50% in these runs: the
//   instruction counts above are the steadier figure)
//
// open went from 21 - 28 to 15 - 18 times scipy's (half the instructions):
// not yet the 10 aimed at.
//
// J and I at |z| < 1, the series' first attempt in doubles where it can be.
// Profiled (callgrind on the sweep's fractional orders below 20 at |z| < 1,
// about 320 points per form): the quick factor (z/2)^nu / Gamma(1 + nu)
// about 1100 instructions per call, the double-double sum, its product with
// the factor and their sums about 400 more; an eighth of these points (just
// beside the positive real axis) take the accurate factors at about 10 000.
// Where |z^2/4| <= 2^-12 (1 + nu) (three quarters of the fractional orders
// at |z| < 1) the series less one is now summed wholly in doubles, its
// terms by reciprocals (no division in the chain), multiplied by the factor
// in doubles and added to it in double-double (detail/BesselSeriesFactor.cpp
// TinySeries0F1, TimesOnePlusTiny; bound about 12 u |S - 1| on top of the
// factor's, below 2^-64 of the value); where that does not round, the
// double-double attempt runs as before. Results bit for bit the same on
// 480 000 calls (J, Y, I, K, H(1), H(2), plain and scaled, 40 seeds of the
// sweep's generator at |z| 1e-8 to 1) and 240 000 more up to |z| = 3.2, and
// between the build without the FMA clones and the normal one. Instructions
// over those points (all calls, the fallbacks included): J 3041 -> 2891,
// J scaled 2916 -> 2754, I 3057 -> 2894, I scaled 2967 -> 2806 per call. Both
// library builds under the same bench binary, pinned to one core,
// alternating, three runs each, scipy pinned in the same window (load
// average 15 to 16):
//
//   median per call   before        after         scipy   ratio before -> after
//   J                 0.49 - 0.51   0.44 - 0.47   0.13    3.8 - 3.9 -> 3.4 - 3.6
//   J scaled          0.52 - 0.56   0.49 - 0.50   0.13    4.0 - 4.3 -> 3.8 - 3.9
//   I                 0.48 - 0.52   0.45          0.12    4.0 - 4.3 -> 3.8
//   I scaled          0.51 - 0.53   0.49          0.12    4.3 - 4.4 -> 4.1
//   a second window (load average 9 to 10, scipy 0.14 / 0.13 / 0.12 / 0.12):
//   J                 0.53 - 0.56   0.50 - 0.52
//   J scaled          0.57 - 0.58   0.54 - 0.55
//   I                 0.53 - 0.55   0.49 - 0.50
//   I scaled          0.57 - 0.58   0.53 - 0.55
//   (the region means at |z| < 1, all ten functions, two passes each: within
//   their noise, 0.55 - 2.8 us before and after against scipy's 0.24 - 0.41)
//
// Left: the factor (now four fifths of the attempt: 1/Gamma(1 + nu)'s shifts
// and quotient, the sine and cosine, the exponential, the logarithm and the
// argument, 150 - 220 each), and the points just beside the positive real
// axis (their imaginary parts need a bound of their own; 1.8 us each,
// above the medians, which they would lower by a few percentiles).
//
// Plain values far beyond the double range (detail/BesselOverflow.cpp): J,
// Y and the growing Hankel function at |Im z| >= 712, I at |Re z| >= 712
// and K there in the left half plane (the same functions at -+iz) took the
// expansions (about 11 000 instructions for J, 16 000 for I) only to round
// to infinities. Now the Hankel expansion's first two terms in doubles with
// Olver's bound on the rest give a lower bound on each part's modulus; where
// both pass 2^1024 the infinities of the parts' signs come at once (Ierr 2,
// nz 0, as before), else (a part that may be small: near the axes at integer
// orders, or nu^2 beyond about 3|z| where the bound is too wide) the
// expansions as before. Of the sweep's plain points it takes J 44 of the 62
// whose parts both overflow, I 40 of 68 (Y 34, K 22, H(1) 23, H(2) 18, most
// of their overflowing points being small |z|). Instructions per call over
// those overflowing points (callgrind): J 11 070 -> 4 880, I 16 180 ->
// 11 130; the shortcut itself about 500. Results bit for bit the same (nz
// and ierr too) on 600 000 calls (the six functions, plain and scaled, 20
// seeds of the sweep's points and 240 000 points at |z| from 630 to 25 000
// beside, on and off the axes, 42 657 taken); the shortcut's decisions and
// values the same built with FMA contraction (-march=x86-64-v3) and without.
// Both builds pinned to one core, alternating, three runs (load average 12
// - 13; scipy pinned in the same window, J 0.19, I 0.17 us):
//
//   median per call   before                after                 scipy
//   J                 0.511 - 0.561         0.511 - 0.541         0.19
//   I                 0.481 - 0.561         0.521 - 0.550         0.17
//   (a driver timing each of the sweep's J and I points alone, best of 21,
//   four runs alternating: J 1050 - 1071 -> 1029 - 1050 ticks, I 1050 -
//   1113 -> 1050 - 1092)
//
// About 2 - 3% at the medians, within the benchmark's noise (the points move
// from far above the median to far below it, and the band there is dense):
// J 2.7 - 2.8, I 3.1 - 3.2 times scipy's in this window. Left on the
// expansions among the overflowing points: large orders (nu^2 > 3|z|, where
// Olver's factor e^(|nu^2 - 1/4| V) makes the bound useless; the Debye
// expansion's leading term would serve) and integer orders beside the
// imaginary axis (J; I beside the real one), whose small part needs a bound
// of its own (the derivative across the axis).
//
// Parts far smaller than the other (J beside Y in the Hankel functions on
// the real axis, K beside I on the imaginary axis and in K on the negative
// real one, 2J beside Y in Y there) are now correctly rounded: the fast
// paths' rounding took a part that holds zero and lies below 2^-69 of the
// value as 0; such a value (a zero part beside one in the double range that
// is not exactly zero by symmetry) is now computed again by the balls, and
// on the axes the balls compute each part from J, Y, I or K at |z| (a part
// that is exactly zero an exact zero), the last resort rounding a part that
// holds zero only where it is exactly zero. Of 78 000 calls (two seeds of
// the sweep's points, all ten functions, plain and scaled, and 18 000 large-
// order points near the axes) 1 098 changed, each a zero part that is not
// zero, mpmath agreeing with the new value. Both libraries under one build
// of this benchmark, pinned to one core, back to back (two runs of the old,
// four of the new; load average 5 to 13), the best of the runs:
//
//   median per call   unchanged (new / old 0.98 - 1.04 for all twenty)
//   mean per call by region, old -> new (us; real+ open imag real-)
//   nu < 2,       1 <= |z| < 30  7.1 2.4 4.9 4.3 -> 7.4 2.7 5.7 5.3
//                 |z| >= 30      2.4 2.8 2.8 2.1 -> 2.7 2.9 3.6 6.9
//   2 <= nu < 20, |z| < 1        1.5 0.6 1.1 1.3 -> 2.3 0.6 2.4 2.8
//                 1 <= |z| < 30  9.0 3.4 6.1 7.0 -> 8.7 3.6 5.7 14.0
//                 |z| >= 30      2.4 3.0 2.8 2.4 -> 2.5 3.5 7.0 7.1
//   nu >= 20,     |z| < 1        1.1 0.6 0.9 0.7 -> 3.9 0.7 4.4 5.3
//                 1 <= |z| < 30  6.8 4.6 4.2 6.3 -> 9.3 5.1 10.3 12.7
//                 |z| >= 30      8.8 24.8 17.1 26.7 -> 10.2 25.8 22.2 33.9
//   (the other cells within the noise)
//
// The cells on the axes are up to 7.5 times slower (nu >= 20, |z| < 1,
// real-): about 1 to 2% of their points now take the balls (tens of us
// each) where the fast paths dropped the small part. The fast paths would
// keep them if their sums rounded a part known to be exactly zero as one
// and otherwise declined a part that holds zero (then the small part needs
// its own sum: J beside Y from J's series or recurrence, K beside I).
//
// Next, a value on an axis whose fast path dropped such a part is no longer
// sent to the balls where each part is exactly zero or one real function at
// |z| (J, Y, I, K, plain or in the routines' own scaled form) times a power
// of two: each part is then the library's own rounded value of that function
// times the factor, exact, and so rounded too (detail/BesselAxisParts.h,
// AxisPartsFromRounded). Results unchanged, bit for bit: the sweep's 18 000
// Bessel and Hankel calls and 240 000 seeded calls on the four axes (orders
// 0 - 200, |z| 1e-8 - 1e4, all six functions, plain and scaled), also
// against a build with -march=x86-64-v2. Both libraries under one build of
// this benchmark, pinned, two runs each alternating (load average 4 to 8),
// the better of each (us per call; scipy about 0.26 - 0.31 in the first row):
//
//   median per call   unchanged (new / old 0.94 - 1.01 for all twenty)
//   mean per call by region, old -> new   real+       imag        real-
//   nu >= 20,     |z| < 1                 3.4 -> 1.2  4.3 -> 4.4  5.3 -> 4.4
//                 1 <= |z| < 30           8.7 -> 7.2  8.9 -> 9.0  10.5 -> 8.3
//   2 <= nu < 20, |z| < 1                 2.2 -> 1.4  2.2 -> 2.2  2.8 -> 2.0
//   (the other cells within the noise)
//
// Of the Bessel and Hankel points of the cell nu >= 20, |z| < 1 that took
// more than 8 us each (timed alone), real+ 118 -> 6 of 1 042, imag 138 ->
// 113 of 997, real- 123 -> 92 of 999. Those left on the balls have a part
// with pi (K beside pi I on the negative axis, 2/pi K in Y and the Hankel
// functions on the imaginary axis), the factor 3 (3J in H(1) below the cut,
// in H(2) above it), a part 2J near or below the subnormal range (Y on the
// negative axis; doubling a rounded subnormal is not rounding the double), or
// an order that is not an integer on the imaginary axis.
//
// After all of that day's rounds (the faster J and I series, the overflow
// screen, the negative real and imaginary axes at large orders, the Debye
// bounds off the axes, every small part correctly rounded), one build,
// pinned to one core, scipy back to back, two runs at load average 8 (a
// build running on the other cores); ours / scipy:
//
//   median per call   plain         scaled
//   J                 3.46 - 3.47   3.85 - 3.92
//   I                 3.76 - 3.84   4.34
//   Y                 1.19 - 1.22   1.28 - 1.36
//   K                 2.60 - 2.68   2.51 - 2.67
//   H(1), H(2)        2.11 - 2.38   2.16 - 2.44
//   Ai, Ai', Bi, Bi'  1.74 - 2.50   1.93 - 2.43
//
//   cells above 7.6x: nu >= 20, |z| >= 30: open 10.8 - 11.1, imag 10.7 -
//   11.2 (real+ 6.2 - 6.6, real- 6.1); nu >= 20, |z| < 1: imag 17.8 - 17.9,
//   real- 14.4 - 16.1 (the small parts left on the balls, above).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdint>
#include <string>
#include <vector>

#include "kelrune/native/mathext/Bessel.h"

namespace {

using namespace Kelrune::Native;

constexpr int PointsPerFunction = 1500;
constexpr double Pi = 3.141592653589793;

// splitmix64, re-coded in besselsweep_scipy.py: the same seed gives the same
// points there.
struct TGenerator {
    uint64_t State;
    double Next() {
        uint64_t z = (State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1p-53;
    }
};

constexpr int OrderRanges = 3, ModulusRanges = 3;
enum TOrderRange { SmallOrder, ModerateOrder, LargeOrder };
enum TModulusRange { SmallModulus, ModerateModulus, LargeModulus };
// On or beside the positive real axis, off the axes, on or beside the
// imaginary axis, on or beside the negative real axis (either side of the
// cut, a zero imaginary part of either sign).
enum TSector { PositiveReal, OffAxes, Imaginary, NegativeReal, Sectors };

const char* const OrderNames[] = {"nu<2", "2<=nu<20", "nu>=20"};
const char* const ModulusNames[] = {"|z|<1", "1<=|z|<30", "|z|>=30"};
const char* const SectorNames[] = {"real+", "open", "imag", "real-"};

struct TPoint {
    double Nu;
    std::complex<double> Z;
    int Region;
};

int RegionOf(double Nu, double Modulus, TSector Sector) {
    const int order = Nu < 2.0 ? SmallOrder : Nu < 20.0 ? ModerateOrder : LargeOrder;
    const int modulus = Modulus < 1.0 ? SmallModulus : Modulus < 30.0 ? ModerateModulus : LargeModulus;
    return (order * ModulusRanges + modulus) * Sectors + Sector;
}

std::string RegionName(int Region) {
    const int sector = Region % Sectors, rest = Region / Sectors;
    return std::string(OrderNames[rest / ModulusRanges]) + "/" + ModulusNames[rest % ModulusRanges] + "/" +
           SectorNames[sector];
}

// The order range is drawn first (each a third of the points, the order
// uniform in it, an integer half the time), then log10 |z| uniform on
// [-8, 4], then the sector: on or beside an axis (a relative offset of 1e-10
// to 1e-3 either way) or any argument.
std::vector<TPoint> Points(uint64_t Seed) {
    TGenerator g{Seed};
    std::vector<TPoint> points;
    const double orderStart[] = {0.0, 2.0, 20.0}, orderEnd[] = {2.0, 20.0, 200.0};
    for (int i = 0; i < PointsPerFunction; ++i) {
        const int range = std::min(2, static_cast<int>(3.0 * g.Next()));
        double nu = orderStart[range] + (orderEnd[range] - orderStart[range]) * g.Next();
        if (g.Next() < 0.5)
            nu = std::floor(nu);
        const double modulus = std::pow(10.0, -8.0 + 12.0 * g.Next());
        const auto sector = static_cast<TSector>(std::min(3, static_cast<int>(4.0 * g.Next())));
        const double kind = g.Next(); // on the axis, beside it, or (off axes) the argument
        const double offset = std::pow(10.0, -10.0 + 7.0 * g.Next()) * (g.Next() < 0.5 ? -1.0 : 1.0);
        std::complex<double> z;
        switch (sector) {
            case PositiveReal: z = {modulus, kind < 0.5 ? 0.0 : modulus * offset}; break;
            case OffAxes: z = std::polar(modulus, -Pi + 2.0 * Pi * kind); break;
            case Imaginary:
                z = {kind < 0.5 ? 0.0 : modulus * offset, offset < 0.0 ? -modulus : modulus};
                break;
            case NegativeReal:
                z = {-modulus, kind < 0.5 ? (offset < 0.0 ? -0.0 : 0.0) : modulus * offset};
                break;
            default: break;
        }
        points.push_back({nu, z, RegionOf(nu, modulus, sector)});
    }
    return points;
}

enum TFunction { J, Y, I, K, H1, H2, Ai, AiPrime, Bi, BiPrime, Functions };
const char* const FunctionNames[] = {"J", "Y", "I", "K", "H1", "H2", "Ai", "Ai'", "Bi", "Bi'"};

std::complex<double> Call(TFunction F, bool Scaled, const TPoint& p) {
    const int32_t kode = Scaled ? 2 : 1;
    TComplex cy[1], work[1];
    int32_t nz = 0, ierr = 0;
    switch (F) {
        case J: cbesj(p.Z, p.Nu, kode, 1, cy, nz, ierr); break;
        case Y: cbesy(p.Z, p.Nu, kode, 1, cy, nz, work, ierr); break;
        case I: cbesi(p.Z, p.Nu, kode, 1, cy, nz, ierr); break;
        case K: cbesk(p.Z, p.Nu, kode, 1, cy, nz, ierr); break;
        case H1: cbesh(p.Z, p.Nu, kode, 1, 1, cy, nz, ierr); break;
        case H2: cbesh(p.Z, p.Nu, kode, 2, 1, cy, nz, ierr); break;
        case Ai: cairy(p.Z, 0, kode, cy[0], nz, ierr); break;
        case AiPrime: cairy(p.Z, 1, kode, cy[0], nz, ierr); break;
        case Bi: cbiry(p.Z, 0, kode, cy[0], ierr); break;
        case BiPrime: cbiry(p.Z, 1, kode, cy[0], ierr); break;
        default: break;
    }
    return cy[0];
}

// Each function and form has its own seed, as in the scipy script.
uint64_t Seed(TFunction F, bool Scaled) { return 1000u + 2u * static_cast<uint64_t>(F) + (Scaled ? 1u : 0u); }

double Seconds(std::chrono::steady_clock::duration D) { return std::chrono::duration<double>(D).count(); }

// Per point the best of the passes; median_us the median of those.
void Function(benchmark::State& state, TFunction F, bool Scaled) {
    const auto points = Points(Seed(F, Scaled));
    std::vector<double> best(points.size(), INFINITY);
    for (auto _ : state)
        for (size_t i = 0; i < points.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Call(F, Scaled, points[i]));
            best[i] = std::min(best[i], Seconds(std::chrono::steady_clock::now() - start));
        }
    std::nth_element(best.begin(), best.begin() + best.size() / 2, best.end());
    state.counters["median_us"] = best[best.size() / 2] * 1e6;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}

// Every function's points in one region, plain and scaled.
void Region(benchmark::State& state, int Region) {
    std::vector<std::pair<int, TPoint>> calls; // (function * 2 + scaled, point)
    for (int f = 0; f < Functions; ++f)
        for (int scaled = 0; scaled < 2; ++scaled)
            for (const TPoint& p : Points(Seed(static_cast<TFunction>(f), scaled == 1)))
                if (p.Region == Region)
                    calls.push_back({2 * f + scaled, p});
    for (auto _ : state)
        for (const auto& [f, p] : calls)
            benchmark::DoNotOptimize(Call(static_cast<TFunction>(f / 2), f % 2 == 1, p));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(calls.size()));
}

const bool Registered = [] {
    for (int f = 0; f < Functions; ++f)
        for (int scaled = 0; scaled < 2; ++scaled)
            benchmark::RegisterBenchmark((std::string(FunctionNames[f]) + (scaled ? " scaled" : "")).c_str(),
                                         Function, static_cast<TFunction>(f), scaled == 1)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
    for (int r = 0; r < OrderRanges * ModulusRanges * Sectors; ++r)
        benchmark::RegisterBenchmark(("region " + RegionName(r)).c_str(), Region, r)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
    return true;
}();

} // namespace
