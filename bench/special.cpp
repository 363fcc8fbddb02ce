// Besj, Besk and Airy per call over a grid of complex arguments. The peer is
// scipy.special (AMOS), timed on the same grid by bench/special_scipy.py; the
// figures go side by side here, since a benchmark program cannot run Python.
//
// Per call, this program beside special_scipy.py (scipy 1.10.1) run right
// after it on the same shared 8-core machine (ranges over three runs):
//
//                    ball arithmetic only   with the double-double series    scipy
//                    (load average 15)      (load average 5)
//   Besj(1.3, z)     24.7 us                3.2 - 3.4 us                     0.76 us (jv)
//   Besk(1.3, z)     84 us                  21 - 24 us                       0.68 us (kv)
//   Airy(z)          25 us                  11 - 12 us                       3.1 us (airy: Ai, Ai', Bi, Bi')
//   Besj(50, z)      13.2 us                2.5 - 2.7 us                     0.63 us (jv)
//
// The series serve every point of the grid for J, about three quarters for K
// (the rest, where Re z is large and K's series cancel, goes to the ball
// arithmetic at 60 us a point) and two fifths for Airy. Unlike AMOS, every
// result is the correctly rounded value.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/numerics/Specialfuncs.h"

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
void Airy(benchmark::State& state) {
    Run(state, [](const TCplx& z) { return Kelrune::Airy(z); });
}
void BesjOrder50(benchmark::State& state) {
    Run(state, [](const TCplx& z) { return Kelrune::Besj(50.0, z); });
}

BENCHMARK(Besj)->Name("Besj(1.3, z)");
BENCHMARK(Besk)->Name("Besk(1.3, z)");
BENCHMARK(Airy)->Name("Airy(z)");
BENCHMARK(BesjOrder50)->Name("Besj(50, z)");

} // namespace
