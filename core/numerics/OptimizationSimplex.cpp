// The Nelder-Mead simplex method: n + 1 vertices move by reflection,
// expansion, contraction and shrinking towards the best one until the best and
// the worst vertex agree within the tolerance.
#include <algorithm>
#include <cmath>

#include "kelrune/core/numerics/OptimizationShared.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Optimization {

namespace {

// The largest double: the minimum's record before the first iteration.
constexpr double MaxDouble = 1.797693134862315e308;

// The simplex: one vertex per row of Vertices, its value in Values.
struct TSimplex {
    TQmat& Vertices;
    TVec& Values;
    int32_t n;
    TRealFunction Fun;
    std::span<const double> Consts;
    std::span<void* const> ObjConst;

    double* Vertex(int32_t i) { return Vertices.RowPtr(i); }
    double& Value(int32_t i) { return Values.ValuesPtr()[i]; }
    double Eval(const double* Point) const {
        return Fun(std::span<const double>(Point, static_cast<std::size_t>(n)), Consts, ObjConst);
    }
    // Puts Point and its value in place of the worst vertex.
    void ReplaceWorst(int32_t Worst, const double* Point, double Value_) {
        std::copy(Point, Point + n, Vertex(Worst));
        Value(Worst) = Value_;
    }
    // Result := A*x + B*y, coordinate-wise.
    void Combine(double* Result, double A, const double* x, double B, const double* y) const {
        for (int32_t k = 0; k < n; ++k)
            Result[k] = A * x[k] + B * y[k];
    }
};

// Vertex i < n is Pars with coordinate i enlarged by 5 % (or set to 0.0025
// where it is 0, so the simplex never collapses); vertex n is Pars.
void BuildStartSimplex(TSimplex& S, std::span<const double> Pars) {
    for (int32_t i = 0; i <= S.n; ++i) {
        double* V = S.Vertex(i);
        std::copy(Pars.begin(), Pars.end(), V);
        if (i < S.n)
            V[i] = V[i] == 0 ? 0.0025 : V[i] * 1.05;
        S.Value(i) = S.Eval(V);
    }
}

// The best and the worst vertex: both start at vertex 0; a value below the
// best's makes a vertex the best, else one above the worst's the worst.
void FindBestWorst(TSimplex& S, int32_t& Best, int32_t& Worst) {
    Best = Worst = 0;
    for (int32_t i = 1; i <= S.n; ++i) {
        if (S.Value(i) < S.Value(Best))
            Best = i;
        else if (S.Value(i) > S.Value(Worst))
            Worst = i;
    }
}

void Centroid(TSimplex& S, int32_t Worst, double* c) {
    std::fill(c, c + S.n, 0.0);
    for (int32_t i = 0; i <= S.n; ++i) {
        if (i == Worst)
            continue;
        const double* V = S.Vertex(i);
        for (int32_t k = 0; k < S.n; ++k)
            c[k] += V[k];
    }
    for (int32_t k = 0; k < S.n; ++k)
        c[k] /= S.n;
}

bool AnotherVertexAbove(TSimplex& S, int32_t Worst, double f) {
    for (int32_t i = 0; i <= S.n; ++i)
        if (i != Worst && S.Value(i) > f)
            return true;
    return false;
}

// Every vertex moves halfway towards the best one and is evaluated again.
void ShrinkTowards(TSimplex& S, int32_t Best) {
    const double* B = S.Vertex(Best);
    for (int32_t i = 0; i <= S.n; ++i) {
        if (i == Best)
            continue;
        double* V = S.Vertex(i);
        S.Combine(V, 0.5, V, 0.5, B);
        S.Value(i) = S.Eval(V);
    }
}

double LargestCoordinateGap(TSimplex& S, int32_t i, int32_t j) {
    double Gap = 0;
    const double* A = S.Vertex(i);
    const double* B = S.Vertex(j);
    for (int32_t k = 0; k < S.n; ++k)
        Gap = std::max(Gap, std::fabs(A[k] - B[k]));
    return Gap;
}

} // namespace

int32_t Simplex(TRealFunction Fun, std::span<double> Pars, std::span<const double> Consts,
                std::span<void* const> ObjConst, double& FMin, TOptStopReason& StopReason, int32_t MaxIter, double Tol,
                TStrings* Verbose) {
    const auto n = static_cast<int32_t>(Pars.size());
    TQmat* Vertices;
    TCacheGuard MatGuard(Vertices);
    TVec *Values, *C, *R, *T;
    TCacheGuard VecGuard(Values, C, R, T);
    Vertices->Size(n + 1, n, false);
    SetVecSize(n + 1, false, {Values});
    SetVecSize(n, false, {C, R, T});
    double* c = C->ValuesPtr();
    double* r = R->ValuesPtr();
    double* t = T->ValuesPtr();

    TSimplex S{*Vertices, *Values, n, Fun, Consts, ObjConst};
    BuildStartSimplex(S, Pars);
    FMin = MaxDouble;
    StopReason = OptResNotFound;
    TProgressLog Log(Verbose, Tol);
    Log.Header("Simplex", FunColumns);

    int32_t Iter = 0;
    int32_t Best = 0, Worst = 0;
    while (StopReason == OptResNotFound) {
        FindBestWorst(S, Best, Worst);
        FMin = std::min(FMin, S.Value(Best));
        Log.Line(Iter + 1, FMin);

        Centroid(S, Worst, c);
        S.Combine(r, 2, c, -1, S.Vertex(Worst));
        const double fr = S.Eval(r);
        if (fr >= S.Value(Best)) {
            if (AnotherVertexAbove(S, Worst, fr)) {
                S.ReplaceWorst(Worst, r, fr);
            } else {
                if (fr <= S.Value(Worst))
                    S.ReplaceWorst(Worst, r, fr);
                S.Combine(t, 0.5, S.Vertex(Worst), 0.5, c);
                const double ft = S.Eval(t);
                if (ft > S.Value(Worst))
                    ShrinkTowards(S, Best);
                else
                    S.ReplaceWorst(Worst, t, ft);
            }
        } else {
            S.Combine(t, 3, r, -2, c);
            const double fe = S.Eval(t);
            if (fe < S.Value(Best))
                S.ReplaceWorst(Worst, t, fe);
            else
                S.ReplaceWorst(Worst, r, fr);
        }

        const double Size = LargestCoordinateGap(S, Worst, Best);
        ++Iter;
        if (Size < Tol)
            StopReason = OptResConverged;
        else if (Iter > MaxIter)
            StopReason = OptResMaxIter;
    }
    std::copy(S.Vertex(Best), S.Vertex(Best) + n, Pars.begin());
    FMin = S.Value(Best);
    if (Iter > MaxIter)
        StopReason = OptResMaxIter;
    return Iter;
}

} // namespace Optimization
} // namespace Kelrune
