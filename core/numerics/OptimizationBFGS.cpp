// Quasi-Newton minimization: the search direction -H*g from an estimate H
// of the inverse Hessian, refined after every step by the BFGS or the DFP
// rank-two update.
#include <algorithm>
#include <cmath>

#include "kelrune/core/numerics/OptimizationShared.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Optimization {

namespace {

constexpr double SqrtEps = 1.4901161194e-8;

// y := M*x.
void MulVec(const TQmat& M, const TVec& x, TVec& y) {
    const int32_t n = M.Rows();
    y.Size(n, false);
    for (int32_t i = 0; i < n; ++i) {
        const double* Row = M.RowPtr(i);
        double Sum = 0;
        for (int32_t j = 0; j < M.Cols(); ++j)
            Sum += Row[j] * x.ValuesPtr()[j];
        y.ValuesPtr()[i] = Sum;
    }
}

// H := H + Scale * a * b^T, the BLAS rank-one update.
void RankOne(TQmat& H, double Scale, const TVec& a, const TVec& b) {
    H.SetAlpha({Scale, 0.0});
    H.TensorProd(a, b, true, false);
}

// The update from the step s and the change of gradient y (s.y > 0); Hy is
// a work vector.
void UpdateInverseHessian(TQmat& H, const TVec& s, const TVec& y, bool DFP, TVec& Hy, TVec& u) {
    MulVec(H, y, Hy);
    const double sy = s.DotProd(y);
    const double yHy = y.DotProd(Hy);
    if (DFP) {
        RankOne(H, 1 / sy, s, s);
        RankOne(H, -1 / yHy, Hy, Hy);
        return;
    }
    u.Copy(Hy);
    u.Scale(-1 / sy);
    u.Add(s, (1 + yHy / sy) / (2 * sy));
    RankOne(H, 1, u, s);
    RankOne(H, 1, s, u);
}

} // namespace

int32_t BFGS(TRealFunction Fun, TGrad Grad, std::span<double> Pars, std::span<const double> Consts,
             std::span<void* const> ObjConst, double& FMin, TQmat* InvHess, TOptStopReason& StopReason, bool DFP,
             bool SoftSearch, int32_t MaxIter, double Tol, double GradTol, TStrings* Verbose) {
    const int32_t n = int32_t(Pars.size());
    TVec *x, *g, *xOld, *gOld;
    TCacheGuard Guard(x, g, xOld, gOld);
    TVec *d, *Dir, *s, *y;
    TCacheGuard Guard2(d, Dir, s, y);
    TVec *Hy, *u;
    TCacheGuard Guard3(Hy, u);
    TQmat* Own;
    TCacheGuard QGuard(Own);
    TQmat& H = InvHess ? *InvHess : *Own;

    TProgressLog Log(Verbose, Tol);
    Log.Header("BFGS", FunColumns);
    StopReason = OptResNotFound;
    x->SetIt(false, Pars);
    H.Eye(n, n, false);
    FMin = Fun(x->Values(), Consts, ObjConst);
    g->Size(n, false);
    Grad(Fun, x->Values(), Consts, ObjConst, *g);
    bool Failed = IsNaNPoint(FMin, *g);
    if (!Failed && MaxAbs(*g) <= GradTol)
        StopReason = OptResSmallGrad;
    double Scale = 1;
    int32_t Iter = 0;
    while (!Failed && StopReason == OptResNotFound) {
        const double PrevScale = Scale;
        xOld->Copy(*x);
        gOld->Copy(*g);
        ++Iter;
        Log.Line(Iter, FMin);
        MulVec(H, *g, *d);
        d->Sign();
        if (d->NormL2() == 0) {
            StopReason = OptResZeroStep;
            break;
        }
        const double Largest = MaxAbs(*d);
        if (Largest > 1)
            d->Scale(1 / Largest);
        Dir->Copy(*d);
        Dir->Scale(PrevScale);
        const double FOld = FMin;
        double Alpha;
        SearchLine(Fun, Grad, Alpha, SoftSearch, FMin, *g, *Dir, *xOld, Consts, ObjConst);
        if (Alpha == LineSearchMaxStep)
            Scale = 2 * Scale;
        else if (Alpha < 1)
            Scale = std::max(Scale / 4, 1.0);
        const double Step = Alpha * PrevScale;
        x->Add(*d, Step);
        if (IsNaNPoint(FMin, *g)) {
            // Hand back the last point with a value.
            x->Copy(*xOld);
            FMin = FOld;
            Failed = true;
            break;
        }
        s->Sub(*x, *xOld);
        y->Sub(*g, *gOld);
        const double ns = s->NormL2();
        if (ns == 0) {
            // No lower point along the direction: that is no convergence.
            StopReason = OptResZeroStep;
            break;
        }
        if (s->DotProd(*y) > SqrtEps * y->NormL2() * ns)
            UpdateInverseHessian(H, *s, *y, DFP, *Hy, *u);
        StopReason = IterationStop(*xOld, *x, Tol, Iter, MaxIter, *g, GradTol,
                                   (x->NormL2() + MachineEps) * MachineEps >= Step * ns);
    }
    HandBack(*x, Pars, Failed, StopReason);
    return Iter;
}

} // namespace Optimization
} // namespace Kelrune
