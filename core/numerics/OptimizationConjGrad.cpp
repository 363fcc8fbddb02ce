// Nonlinear conjugate gradients: each direction is the negative gradient plus
// beta times the previous direction (Fletcher-Reeves or Polak-Ribiere beta),
// restarted along the steepest descent when it stops descending.
#include <algorithm>
#include <cmath>

#include "kelrune/core/numerics/OptimizationShared.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Optimization {

// Each pass rebuilds d from the current gradient and the old direction, scales it to a trial
// length, searches along it from xOld, and then tests for a stop.
int32_t ConjGrad(TRealFunction Fun, TGrad Grad, std::span<double> Pars, std::span<const double> Consts,
                 std::span<void* const> ObjConst, double& FMin, TOptStopReason& StopReason, bool FletcherReeves,
                 bool SoftSearch, int32_t MaxIter, double Tol, double GradTol, TStrings* Verbose) {
    const int32_t n = int32_t(Pars.size());
    TVec *x, *g, *xOld, *gOld;
    TCacheGuard Guard(x, g, xOld, gOld);
    TVec *d, *Dir;
    TCacheGuard Guard2(d, Dir);

    TProgressLog Log(Verbose, Tol);
    Log.Header("ConjGrad", FunColumns);
    StopReason = OptResNotFound;
    x->SetIt(false, Pars);
    FMin = Fun(x->Values(), Consts, ObjConst);
    g->Size(n, false);
    Grad(Fun, x->Values(), Consts, ObjConst, *g);
    d->Size(n, false);
    d->SetZero();
    double Beta = 0;
    bool Failed = IsNaNPoint(FMin, *g);
    if (!Failed && MaxAbs(*g) <= GradTol)
        StopReason = OptResSmallGrad;
    double Step = 1;
    int32_t Iter = 0;
    while (!Failed && StopReason == OptResNotFound) {
        xOld->Copy(*x);
        // Both norms are taken before d is rebuilt: the trial length at 702 needs the old
        // direction's length.
        const double xOldNorm = x->NormL2();
        const double dOldNorm = d->NormL2();
        const double gg = g->DotProd(*g);
        gOld->Copy(*g);
        d->Scale(Beta);
        d->Sub(*g);
        double dNorm = d->NormL2();
        // A direction with g·d no lower than -0.001 |g| |d| barely descends, or does not descend
        // at all. Such a direction is dropped for the steepest descent.
        if (g->DotProd(*d) >= -0.001 * std::sqrt(gg) * dNorm) {
            d->Copy(*g);
            d->Sign();
            dNorm = d->NormL2();
        }
        // The first trial step has length 1/32. Later ones are 0.9 of the last step taken. For
        // example, Step 0.5, |dOld| 4 and |d| 2 give t = 0.9, a trial length of 1.8.
        const double t = Iter == 0 ? 1 / (32 * dNorm) : 0.9 * Step * dOldNorm / dNorm;
        Dir->Copy(*d);
        Dir->Scale(t);
        const double FOld = FMin;
        double Alpha;
        SearchLine(Fun, Grad, Alpha, SoftSearch, FMin, *g, *Dir, *xOld, Consts, ObjConst);
        // Step is the multiple of d actually taken, applied to x at 711.
        Step = t * Alpha;
        const double NewGG = g->DotProd(*g);
        // Fletcher-Reeves uses |g_new|²/|g_old|², and Polak-Ribiere uses (|g_new|² -
        // g_old·g_new)/|g_old|². Both divide by the gg of the previous gradient.
        Beta = FletcherReeves ? NewGG / gg : (NewGG - gOld->DotProd(*g)) / gg;
        x->Add(*d, Step);
        ++Iter;
        Log.Line(Iter, FMin);
        if (IsNaNPoint(FMin, *g)) {
            x->Copy(*xOld);
            FMin = FOld;
            Failed = true;
        } else if (Alpha == 0) {
            // The line search found no lower point: no step, and no convergence.
            StopReason = OptResZeroStep;
        } else {
            StopReason = IterationStop(*xOld, *x, Tol, Iter, MaxIter, *g, GradTol,
                                       (xOldNorm + MachineEps) * MachineEps >= Step * dNorm);
        }
    }
    HandBack(*x, Pars, Failed, StopReason);
    return Iter;
}

} // namespace Optimization
} // namespace Kelrune
