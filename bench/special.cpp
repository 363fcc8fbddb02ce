// Besj, Besk, Besy and Airy per call over a grid of complex arguments. The
// peer is scipy.special (AMOS), timed on the same grid by
// bench/special_scipy.py; the figures go side by side here, since a
// benchmark program cannot run Python.
//
// Per call, this program beside special_scipy.py (scipy 1.10.1), the three
// run in turn in one time window on the same shared 8-core machine (load
// average 10 to 13; medians of 5 repetitions, scipy's best of 5, ranges over
// two rounds). "Series only" is the library with the double-double power
// series alone (the ball arithmetic elsewhere); "before" adds for K (and
// H(1), H(2) through K) the asymptotic expansion for |z| >= 20, the
// trapezoidal rule on K's integral for moderate |z| off the imaginary axis,
// the continuation of K from the right half plane, K's series combined in
// double-double and rounded without balls where plain, all with proved
// bounds, and the series' term factors kept per order; "now" adds the
// limiting series of K and Y at integer orders (first for K where it cancels
// by at most e^22, where it is cheaper than the trapezoidal rule).
//
//                    series only       before            scipy
//   Besj(1.3, z)     3.2 - 3.7 us      2.3 - 2.4 us      1.03 us (jv; 0.75 - 0.77 at load 2 to 3)
//   Besk(1.3, z)     21 - 24 us        3.5 - 3.6 us      0.70 - 0.73 us (kv)
//   Besk(1, z)       117 - 120 us      22 - 26 us        0.58 - 0.59 us (kv)
//   Airy(z)          11 - 13 us        9.8 - 12 us       3.1 us (airy: Ai, Ai', Bi, Bi')
//   Besj(50, z)      2.6 us            2.0 - 2.1 us      0.63 - 0.86 us (jv)
//
// Now, in another window (load average 2 to 3.5, two rounds as above):
//   Besk(1, z)       5.4 us  beside kv(1, z) 0.57 us
//   Besy(0, z)       4.6 us  beside yv(0, z) 1.13 - 1.14 us
//   (and Besj(1.3, z) 2.3 us, Besk(1.3, z) 3.5 us, Airy(z) 9.8 - 10.0 us,
//   Besj(50, z) 2.0 us beside jv 0.76, kv 0.68 - 0.69, airy 3.0 - 3.1 and
//   jv(50) 0.62 us.)
//
// (Earlier, with the ball arithmetic only: Besj(1.3, z) 24.7 us, Besk(1.3, z)
// 84 us, Airy(z) 25 us, Besj(50, z) 13.2 us.) Every point of the grid now
// takes a fast path for Besk(1.3, z) and Besy(0, z), and all but one for
// Besk(1, z) (that one goes to the ball arithmetic, about 100 us). Unlike
// AMOS, every result is the correctly rounded value.
#include <benchmark/benchmark.h>

#include <vector>

#include "kelrune/core/numerics/Specialfuncs.h"

namespace {

using Kelrune::TCplx;

// 30 x 30 points on [-20, 20] x [-20, 20], the grid of special_scipy.py.
std::vector<TCplx> Grid() {
    std::vector<TCplx> z;
    for (int i = 0; i < 30; ++i)
        for (int j = 0; j < 30; ++j)
            z.push_back({-20.0 + 40.0 * i / 29, -20.0 + 40.0 * j / 29});
    return z;
}

template <class F>
void Run(benchmark::State& state, F Function) {
    const auto z = Grid();
    for (auto _ : state)
        for (const TCplx& v : z)
            benchmark::DoNotOptimize(Function(v));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(z.size()));
}

void Besj(benchmark::State& state) {
    Run(state, [](const TCplx& z) { return Kelrune::Besj(1.3, z); });
}
void Besk(benchmark::State& state) {
    Run(state, [](const TCplx& z) { return Kelrune::Besk(1.3, z); });
}
void BeskOrder1(benchmark::State& state) {
    Run(state, [](const TCplx& z) { return Kelrune::Besk(1.0, z); });
}
void BesyOrder0(benchmark::State& state) {
    Run(state, [](const TCplx& z) { return Kelrune::Besy(0.0, z); });
}
void Airy(benchmark::State& state) {
    Run(state, [](const TCplx& z) { return Kelrune::Airy(z); });
}
void BesjOrder50(benchmark::State& state) {
    Run(state, [](const TCplx& z) { return Kelrune::Besj(50.0, z); });
}

BENCHMARK(Besj)->Name("Besj(1.3, z)");
BENCHMARK(Besk)->Name("Besk(1.3, z)");
BENCHMARK(BeskOrder1)->Name("Besk(1, z)");
BENCHMARK(BesyOrder0)->Name("Besy(0, z)");
BENCHMARK(Airy)->Name("Airy(z)");
BENCHMARK(BesjOrder50)->Name("Besj(50, z)");

} // namespace
