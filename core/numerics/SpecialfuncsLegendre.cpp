// Associated Legendre functions by upward recurrence in the degree, and the
// module's start-up.
#include "kelrune/core/numerics/Specialfuncs.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/ModuleCounter.h"

namespace Kelrune {
inline namespace Specialfuncs {

namespace {

TModuleCounter Counter;

// P_L^M from P_(L-1)^M and P_(L-2)^M:
// (L - M) P_L = X (2L - 1) P_(L-1) - (L + M - 1) P_(L-2).
double NextDegree(int32_t L, int32_t M, double X, double Previous, double BeforePrevious) {
    const double l = L, m = M;
    return (X * (2.0 * l - 1.0) * Previous - (l + m - 1.0) * BeforePrevious) / (l - m);
}

} // namespace

double LegendreP(int32_t N, int32_t M, double X) {
    if (M < 0 || N < M || !(std::fabs(X) <= 1.0))
        return NAN;
    // P_M^M = (-1)^M (2M - 1)!! (1 - X^2)^(M/2); (1 - X)(1 + X) keeps 1 - X^2
    // accurate near |X| = 1.
    const double s = std::sqrt((1.0 - X) * (1.0 + X));
    double diagonal = 1.0, odd = 1.0;
    for (int32_t i = 1; i <= M; ++i, odd += 2.0)
        diagonal = -diagonal * odd * s;
    if (N == M)
        return diagonal;
    double previous = X * (2.0 * M + 1.0) * diagonal, beforePrevious = diagonal;
    for (int32_t l = M + 2; l <= N; ++l) {
        const double next = NextDegree(l, M, X, previous, beforePrevious);
        beforePrevious = previous;
        previous = next;
    }
    return previous;
}

double LegendreP(int32_t N, double X) { return LegendreP(N, 0, X); }

void LegendreP(int32_t N, double X, TVec& Res) {
    Require(!Res.Complex(), LegendreComplexMsg);
    Require(N >= 0, LegendreNegativeMsg);
    // N + 1 elements: N = the largest int32 would overflow the length.
    Require(N < std::numeric_limits<int32_t>::max(), "LegendreP: n too large");
    Res.SetLength(N + 1);
    const std::span<double> p = Res.Values();
    // One pass of the recurrence gives every degree: the same operations as
    // LegendreP(i, X) for each i, so the same values.
    for (int32_t i = 0; i <= N; ++i) {
        if (!(std::fabs(X) <= 1.0))
            p[i] = NAN;
        else if (i == 0)
            p[i] = 1.0;
        else if (i == 1)
            p[i] = X * 1.0 * 1.0;
        else
            p[i] = NextDegree(i, 0, X, p[i - 1], p[i - 2]);
    }
}

void InitSpecialfuncs() { Counter.Enter(); }

void DoneSpecialfuncs() { Counter.Leave(); }

} // namespace Specialfuncs
} // namespace Kelrune
