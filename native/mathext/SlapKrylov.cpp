// The short-recurrence Krylov drivers: conjugate gradient with incomplete
// Cholesky, and with incomplete LU the biconjugate gradient, CG on the normal
// equations and conjugate gradient squared. Each is the preconditioned
// textbook recurrence; a residual updated by the recurrence is measured
// afresh from x before convergence is reported, and the iteration goes on
// from the measured residual when the two disagree.
#include <cmath>

#include "kelrune/native/mathext/Slap.h"
#include "kelrune/native/mathext/detail/SlapCore.h"

namespace Kelrune::Native {

using namespace Detail;

namespace {

// Preconditioned CG; M must be symmetric positive definite.
int32_t ConjugateGradient(TSlapArgs& Args, const TSlapMatrix& A, const TPreconditioner& M, const TStopTest& Stop,
                          double* Vectors) {
    const int32_t n = A.N;
    double *r = Vectors, *z = r + n, *p = z + n, *q = p + n;
    if (int32_t Code = FirstCheckpoint(Args, A, M, Stop, r, z); Code != GoOn)
        return Code;
    double Rho = Dot(n, r, z);
    Copy(n, z, p);
    for (int32_t Step = 1;; ++Step) {
        if (Rho < 0)
            return IerrPreconditionerBreakdown;
        A.Multiply(p, q);
        const double Sigma = Dot(n, p, q);
        if (Sigma <= 0)
            return IerrMethodBreakdown;
        const double Alpha = Rho / Sigma;
        Axpy(n, Alpha, p, Args.X);
        Axpy(n, -Alpha, q, r);
        M.Solve(r, z);
        if (int32_t Code = Checkpoint(Args, A, M, Stop, Step, r, z); Code != GoOn)
            return Code;
        const double RhoNext = Dot(n, r, z);
        const double Beta = RhoNext / Rho;
        Rho = RhoNext;
        for (int32_t i = 0; i < n; ++i)
            p[i] = z[i] + Beta * p[i];
    }
}

// Preconditioned BiCG: the shadow residual rt starts as r and follows A^T.
int32_t BiConjugateGradient(TSlapArgs& Args, const TSlapMatrix& A, const TPreconditioner& M, const TStopTest& Stop,
                            double* Work) {
    const int32_t n = A.N;
    double *r = Work, *z = r + n, *rt = z + n, *zt = rt + n, *p = zt + n, *pt = p + n, *q = pt + n, *qt = q + n;
    if (int32_t Code = FirstCheckpoint(Args, A, M, Stop, r, z); Code != GoOn)
        return Code;
    Copy(n, r, rt);
    double RhoPrevious = 1;
    for (int32_t Step = 1;; ++Step) {
        M.SolveTransposed(rt, zt);
        const double Rho = Dot(n, z, rt);
        if (Rho == 0)
            return IerrPreconditionerBreakdown;
        const double Beta = Step == 1 ? 0 : Rho / RhoPrevious;
        for (int32_t i = 0; i < n; ++i) {
            p[i] = z[i] + Beta * p[i];
            pt[i] = zt[i] + Beta * pt[i];
        }
        A.Multiply(p, q);
        A.MultiplyTransposed(pt, qt);
        const double Sigma = Dot(n, pt, q);
        if (Sigma == 0)
            return IerrMethodBreakdown;
        const double Alpha = Rho / Sigma;
        Axpy(n, Alpha, p, Args.X);
        Axpy(n, -Alpha, q, r);
        Axpy(n, -Alpha, qt, rt);
        M.Solve(r, z);
        if (int32_t Code = Checkpoint(Args, A, M, Stop, Step, r, z); Code != GoOn)
            return Code;
        RhoPrevious = Rho;
    }
}

// CG on the normal equations of the preconditioned system: minimizes
// ||M^-1 (b - A x)|| over the Krylov space of (M^-1 A)^T (M^-1 A). r is the
// residual, rh = M^-1 r, s = (M^-1 A)^T rh the residual of the normal
// equations.
int32_t NormalEquationsCG(TSlapArgs& Args, const TSlapMatrix& A, const TPreconditioner& M, const TStopTest& Stop,
                          double* Work) {
    const int32_t n = A.N;
    double *r = Work, *rh = r + n, *s = rh + n, *p = s + n, *q = p + n, *qh = q + n, *t = qh + n;
    if (int32_t Code = FirstCheckpoint(Args, A, M, Stop, r, rh); Code != GoOn)
        return Code;
    double Gamma = 0;
    for (int32_t Step = 1;; ++Step) {
        M.SolveTransposed(rh, t);
        A.MultiplyTransposed(t, s);
        const double GammaNext = Dot(n, s, s);
        if (GammaNext == 0)
            return IerrMethodBreakdown;
        const double Beta = Step == 1 ? 0 : GammaNext / Gamma;
        Gamma = GammaNext;
        for (int32_t i = 0; i < n; ++i)
            p[i] = s[i] + Beta * p[i];
        A.Multiply(p, q);
        M.Solve(q, qh);
        const double Delta = Dot(n, qh, qh);
        if (Delta == 0)
            return IerrMethodBreakdown;
        const double Alpha = Gamma / Delta;
        Axpy(n, Alpha, p, Args.X);
        Axpy(n, -Alpha, q, r);
        Axpy(n, -Alpha, qh, rh);
        if (int32_t Code = Checkpoint(Args, A, M, Stop, Step, r, rh); Code != GoOn)
            return Code;
    }
}

// CGS on M^-1 A x = M^-1 b: rh is the preconditioned residual, rt the fixed
// shadow vector; t holds the true residual.
int32_t ConjugateGradientSquared(TSlapArgs& Args, const TSlapMatrix& A, const TPreconditioner& M, const TStopTest& Stop,
                                 double* Work) {
    const int32_t n = A.N;
    double *rh = Work, *rt = rh + n, *u = rt + n, *p = u + n, *q = p + n, *v = q + n, *t = v + n;
    if (int32_t Code = FirstCheckpoint(Args, A, M, Stop, t, rh); Code != GoOn)
        return Code;
    Copy(n, rh, rt);
    double RhoPrevious = 1;
    for (int32_t Step = 1;; ++Step) {
        const double Rho = Dot(n, rt, rh);
        if (Rho == 0)
            return IerrPreconditionerBreakdown;
        const double Beta = Step == 1 ? 0 : Rho / RhoPrevious;
        for (int32_t i = 0; i < n; ++i) {
            u[i] = rh[i] + Beta * q[i];
            p[i] = u[i] + Beta * (q[i] + Beta * p[i]);
        }
        A.Multiply(p, t);
        M.Solve(t, v);
        const double Sigma = Dot(n, rt, v);
        if (Sigma == 0)
            return IerrMethodBreakdown;
        const double Alpha = Rho / Sigma;
        for (int32_t i = 0; i < n; ++i) {
            q[i] = u[i] - Alpha * v[i];
            u[i] += q[i];
        }
        Axpy(n, Alpha, u, Args.X);
        A.Multiply(u, t);
        M.Solve(t, t);
        Axpy(n, -Alpha, t, rh);
        // The true residual is needed only when the test measures it.
        if (!Stop.Preconditioned())
            Residual(A, Args.B, Args.X, t);
        if (int32_t Code = Checkpoint(Args, A, M, Stop, Step, t, rh); Code != GoOn)
            return Code;
        RhoPrevious = Rho;
    }
}

int64_t Vectors4(int64_t n, int64_t) { return 4 * n; }
int64_t Vectors7(int64_t n, int64_t) { return 7 * n; }
int64_t Vectors8(int64_t n, int64_t) { return 8 * n; }

} // namespace

void dsiccg(KELRUNE_SLAP_PARAMS) {
    RunDriver(KELRUNE_SLAP_ARGS, {TPreconditionerKind::IncompleteCholesky, ConjugateGradient, Vectors4});
}

void dslubc(KELRUNE_SLAP_PARAMS) {
    RunDriver(KELRUNE_SLAP_ARGS, {TPreconditionerKind::IncompleteLU, BiConjugateGradient, Vectors8});
}

void dslucn(KELRUNE_SLAP_PARAMS) {
    RunDriver(KELRUNE_SLAP_ARGS, {TPreconditionerKind::IncompleteLU, NormalEquationsCG, Vectors7});
}

void dslucs(KELRUNE_SLAP_PARAMS) {
    RunDriver(KELRUNE_SLAP_ARGS, {TPreconditionerKind::IncompleteLU, ConjugateGradientSquared, Vectors7});
}

} // namespace Kelrune::Native
