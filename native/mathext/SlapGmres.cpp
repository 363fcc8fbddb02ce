// Restarted GMRES on the system preconditioned from the left by ILU(0),
// M^-1 A x = M^-1 b: Arnoldi with modified Gram-Schmidt, the least-squares
// problem kept triangular by Givens rotations, whose last right-hand-side
// entry is the norm of the preconditioned residual without another product.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kelrune/native/mathext/Slap.h"
#include "kelrune/native/mathext/detail/SlapCore.h"

namespace Kelrune::Native {

using namespace Detail;

namespace {

int64_t KrylovDimension(int64_t n, int64_t Nsave) { return std::min(Nsave, n); }

int64_t GmresDoubles(int64_t n, int64_t Nsave) {
    const int64_t m = KrylovDimension(n, Nsave);
    return n * (m + 4) + (m + 1) * (m + 3);
}

// A cycle that reduces the residual norm by less than this relative amount
// has stalled: the next one would start from the same point.
constexpr double StallRatio = 1 - 1e-12;

// The least-squares problem of one cycle: the Hessenberg matrix turned upper
// triangular by the rotations (cs, sn), and its right-hand side g.
struct TLeastSquares {
    int32_t m;
    double *H, *g, *cs, *sn;
    double& h(int32_t i, int32_t j) const { return H[int64_t(j) * (m + 1) + i]; }

    // Rotates column j (entries 0..j+1) and g; returns false when the column
    // is zero below the previous rotations (the Krylov space is exhausted).
    bool Rotate(int32_t j) const {
        for (int32_t i = 0; i < j; ++i) {
            const double Upper = cs[i] * h(i, j) + sn[i] * h(i + 1, j);
            h(i + 1, j) = -sn[i] * h(i, j) + cs[i] * h(i + 1, j);
            h(i, j) = Upper;
        }
        const double Length = std::hypot(h(j, j), h(j + 1, j));
        if (Length == 0)
            return false;
        cs[j] = h(j, j) / Length;
        sn[j] = h(j + 1, j) / Length;
        h(j, j) = Length;
        h(j + 1, j) = 0;
        g[j + 1] = -sn[j] * g[j];
        g[j] *= cs[j];
        return true;
    }

    // y := R^-1 g over the first k columns.
    void Solve(int32_t k, std::vector<double>& y) const {
        y.assign(g, g + k);
        for (int32_t i = k - 1; i >= 0; --i) {
            for (int32_t j = i + 1; j < k; ++j)
                y[i] -= h(i, j) * y[j];
            y[i] /= h(i, i);
        }
    }
};

// Target := x + sum y_i v_i.
void Combine(int32_t n, const double* x, const double* Basis, const std::vector<double>& y, double* Target) {
    if (Target != x)
        Copy(n, x, Target);
    for (std::size_t i = 0; i < y.size(); ++i)
        Axpy(n, y[i], Basis + int64_t(i) * n, Target);
}

int32_t Gmres(TSlapArgs& Args, const TSlapMatrix& A, const TPreconditioner& M, const TStopTest& Stop, double* Vectors) {
    const int32_t n = A.N;
    const int32_t m = static_cast<int32_t>(KrylovDimension(n, Args.Nsave));
    double* Basis = Vectors;
    double* w = Basis + int64_t(n) * (m + 1);
    double* r = w + n;
    double* Trial = r + n;
    const TLeastSquares Ls{m, Trial + n, Trial + n + int64_t(m + 1) * m, Trial + n + int64_t(m + 1) * (m + 1),
                           Trial + n + int64_t(m + 1) * (m + 2)};
    std::vector<double> y;
    for (;;) {
        // Each cycle starts from a measured residual: convergence is only
        // reported from one.
        Residual(A, Args.B, Args.X, r);
        M.Solve(r, Basis);
        const double Beta = Norm2(n, Basis);
        Args.Err = Stop.Error(r, Basis);
        if (Stop.Met(Args.Err))
            return 0;
        if (Args.Iter >= Args.Itmax)
            return IerrGmresIterationLimit;
        if (!std::isfinite(Args.Err) || Beta == 0)
            return IerrNoConvergence;
        for (int32_t i = 0; i < n; ++i)
            Basis[i] /= Beta;
        std::fill(Ls.g, Ls.g + m + 1, 0.0);
        Ls.g[0] = Beta;
        int32_t k = 0;
        while (k < m && Args.Iter < Args.Itmax) {
            const int32_t j = k;
            const double* v = Basis + int64_t(j) * n;
            A.Multiply(v, r);
            M.Solve(r, w);
            for (int32_t i = 0; i <= j; ++i) {
                const double* vi = Basis + int64_t(i) * n;
                Ls.h(i, j) = Dot(n, w, vi);
                Axpy(n, -Ls.h(i, j), vi, w);
            }
            const double Next = Norm2(n, w);
            Ls.h(j + 1, j) = Next;
            if (!Ls.Rotate(j))
                break;
            k = j + 1;
            ++Args.Iter;
            if (Stop.Preconditioned()) {
                Args.Err = Stop.ErrorOfNorm(std::fabs(Ls.g[k]));
            } else {
                Ls.Solve(k, y);
                Combine(n, Args.X, Basis, y, Trial);
                Residual(A, Args.B, Trial, r);
                Args.Err = Stop.Error(r, nullptr);
            }
            if (Stop.Met(Args.Err) || Next == 0)
                break;
            double* vNext = Basis + int64_t(k) * n;
            for (int32_t i = 0; i < n; ++i)
                vNext[i] = w[i] / Next;
        }
        if (k == 0)
            return IerrNoConvergence;
        Ls.Solve(k, y);
        Combine(n, Args.X, Basis, y, Args.X);
        // A cycle the iteration limit cut short says nothing of a stall: the
        // next round reports the limit.
        const bool CutShort = k < m && Args.Iter >= Args.Itmax;
        if (!Stop.Met(Args.Err) && !CutShort && std::fabs(Ls.g[k]) >= StallRatio * Beta)
            return IerrNoConvergence;
    }
}

} // namespace

void dslugm(KELRUNE_SLAP_NSAVE_PARAMS) {
    TSlapArgs Args = KELRUNE_SLAP_ARGS;
    Args.Nsave = nsave;
    RunDriver(Args, {TPreconditionerKind::IncompleteLU, Gmres, GmresDoubles, true, IerrGmresKrylovStorage});
}

} // namespace Kelrune::Native
