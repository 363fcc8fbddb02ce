// Levenberg-Marquardt: the Newton step damped by lambda times the diagonal of
// the Hessian, followed by a one-dimensional minimization along it. Lambda
// shrinks after accepted steps (towards Newton's method) and grows after
// rejected ones (towards short steepest-descent steps).
#include <algorithm>
#include <cmath>

#include "kelrune/core/numerics/OptimizationShared.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Exception.h"

namespace Kelrune {
inline namespace Optimization {

namespace {

// Lambda beyond this ends the search.
constexpr double BigLambda = 1000;
// Raising a lambda of 0 tenfold would leave it 0: it starts again from here.
constexpr double SmallestRaisedLambda = 0.001;

double Raised(double Lambda) { return Lambda > 0 ? 10 * Lambda : SmallestRaisedLambda; }

bool HessianHasNaN(const TQmat& H) {
    for (double h : H.Values1D())
        if (std::isnan(h))
            return true;
    return false;
}

// p := the solution of D p = Rhs with D = H and its diagonal times 1 + Lambda.
// False when D is not positive definite (the Cholesky factorization fails).
bool SolveDamped(const TQmat& H, double Lambda, const TVec& Rhs, TQmat& D, TVec& p) {
    D.Copy(H);
    for (int32_t j = 0; j < D.Rows(); ++j)
        D.RowPtr(j)[j] *= 1 + Lambda;
    try {
        D.LUSolve(Rhs, p, mtSymmPosDef, opNone);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

// InvHess := D^-1 through the Cholesky solve against the identity.
void InvertDamped(TQmat& D, TQmat& InvHess) {
    TQmat* Identity;
    TCacheGuard Guard(Identity);
    Identity->Eye(D.Rows(), D.Cols(), false);
    D.LUSolve(*Identity, InvHess, mtSymmPosDef, opNone);
}

} // namespace

int32_t Marquardt(TRealFunction Fun, TGradHess GradHess, std::span<double> Pars, std::span<const double> Consts,
                  std::span<void* const> ObjConst, double& FMin, TQmat* InvHess, TOptStopReason& StopReason,
                  int32_t MaxIter, double Tol, double GradTol, double Lambda0, TStrings* Verbose) {
    const int32_t n = int32_t(Pars.size());
    TVec *x, *xOld, *g, *p;
    TCacheGuard Guard(x, xOld, g, p);
    TVec* Work;
    TCacheGuard Guard2(Work);
    TQmat *H, *D;
    TCacheGuard QGuard(H, D);
    const std::vector<void*> LineObjects = LineObjConst(ObjConst, Fun, *xOld, *p, *Work);

    x->SetIt(false, Pars);
    FMin = Fun(x->Values(), Consts, ObjConst);
    TProgressLog Log(Verbose, Tol);
    Log.Header("Marquardt", MarquardtColumns);
    int32_t i = 1;
    double Lambda = Lambda0;
    StopReason = OptResNotFound;
    bool Failed = std::isnan(FMin);
    bool DampedSolved = false;
    while (!Failed && StopReason == OptResNotFound) {
        Log.Line(i, FMin, Lambda);
        xOld->Copy(*x);
        g->Size(n, false);
        GradHess(Fun, x->Values(), Consts, ObjConst, *g, H);
        if (IsNaNPoint(FMin, *g) || HessianHasNaN(*H)) {
            Failed = true;
            break;
        }
        if (MaxAbs(*g) < GradTol) {
            StopReason = OptResSmallGrad;
            break;
        }
        g->Sign(); // the right-hand side of the Newton step
        double FNew = FMin;
        bool Accepted = false;
        while (StopReason == OptResNotFound && !Accepted) {
            DampedSolved = SolveDamped(*H, Lambda, *g, *D, *p);
            if (!DampedSolved) {
                // Not positive definite: more damping makes the diagonal
                // dominate, unless the Hessian itself is of no use.
                Lambda = Raised(Lambda);
                if (Lambda > BigLambda)
                    StopReason = OptResSingular;
                continue;
            }
            double a = 0;
            MinBrent(0, 1, LineFunction, Consts, LineObjects, a, 100, GradStepSize, nullptr);
            const double Point[1] = {a};
            FNew = LineFunction(Point, Consts, LineObjects);
            x->Copy(*xOld);
            x->Add(*p, a);
            if (std::isnan(FNew)) {
                x->Copy(*xOld);
                Failed = true;
                break;
            }
            if (Tol * FMin > FNew - FMin)
                Accepted = true;
            else
                Lambda = Raised(Lambda);
            const double pNorm = p->NormL2(), xNorm = x->NormL2();
            if (Converged(xOld->Values(), x->Values(), Tol))
                StopReason = OptResConverged;
            else if ((xNorm + MachineEps) * MachineEps >= pNorm)
                StopReason = OptResSmallStep;
            else if (MaxAbs(*g) < GradTol)
                StopReason = OptResSmallGrad;
            else if (xNorm / MachineEps <= pNorm)
                StopReason = OptResSingular;
            else if (Lambda > BigLambda)
                StopReason = OptResBigLambda;
        }
        if (Failed || StopReason == OptResSingular)
            break;
        FMin = FNew;
        Lambda = 0.1 * Lambda;
        ++i;
        Log.Line(i, FMin);
        if (i > MaxIter && StopReason == OptResNotFound)
            StopReason = OptResMaxIter;
    }
    HandBack(*x, Pars, Failed, StopReason);
    if (InvHess && StopReason != OptResSingular && DampedSolved)
        InvertDamped(*D, *InvHess);
    return i;
}

} // namespace Optimization
} // namespace Kelrune
