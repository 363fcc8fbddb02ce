// ToeplitzSolve of real and complex diagonally dominant systems of growing
// order. Goal: O(n^2) time (the fitted complexity) and no growth of work
// space beyond the two work arrays; the matrix is never formed. The complex
// kernel forms its products with the library's CMul (extended precision), so
// it runs well behind the real one.
#include <benchmark/benchmark.h>

#include <cmath>

#include "kelrune/core/numerics/Toeplitz.h"
#include "kelrune/core/vecmat/vector/Vec.h"

using namespace Kelrune;

namespace {

void FillSystem(TVec& Row, TVec& Col, TVec& B, int32_t n, bool Complex) {
    Row.Size(n, Complex);
    Col.Size(n - 1, Complex);
    B.Size(n, Complex);
    auto Wave = [](int32_t k, double f) { return std::sin(f * k) / (k + 2); };
    for (int32_t k = 0; k < Row.DoubleLength(); ++k)
        Row.Values()[k] = k < (Complex ? 2 : 1) ? 4.0 : Wave(k, 1.3);
    for (int32_t k = 0; k < Col.DoubleLength(); ++k)
        Col.Values()[k] = Wave(k, 0.7);
    for (int32_t k = 0; k < B.DoubleLength(); ++k)
        B.Values()[k] = std::cos(0.3 * k);
}

void Solve(benchmark::State& State, bool Complex) {
    const auto n = static_cast<int32_t>(State.range(0));
    TVec Row, Col, B, X;
    FillSystem(Row, Col, B, n, Complex);
    for (auto _ : State) {
        ToeplitzSolve(Row, Col, B, X);
        benchmark::DoNotOptimize(X.ValuesPtr());
    }
    State.SetComplexityN(n);
}

void BM_ToeplitzSolveReal(benchmark::State& State) { Solve(State, false); }
void BM_ToeplitzSolveCplx(benchmark::State& State) { Solve(State, true); }

BENCHMARK(BM_ToeplitzSolveReal)->RangeMultiplier(4)->Range(64, 4096)->Complexity(benchmark::oNSquared);
BENCHMARK(BM_ToeplitzSolveCplx)->RangeMultiplier(4)->Range(64, 4096)->Complexity(benchmark::oNSquared);

} // namespace
