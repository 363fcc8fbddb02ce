// Besj, Besk and Airy per call over a grid of complex arguments. The peer is
// scipy.special (AMOS), timed on the same grid by bench/special_scipy.py; the
// figures go side by side in the closing notes, since a benchmark program
// cannot run Python.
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
