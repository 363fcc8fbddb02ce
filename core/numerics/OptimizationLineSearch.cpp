// The line search shared by the quasi-Newton and conjugate-gradient
// minimizers: extrapolation by doubling while the function keeps falling
// steeply, then sectioning of the bracket by safeguarded parabolic steps.
#include <algorithm>
#include <cmath>

#include "kelrune/core/numerics/OptimizationShared.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Optimization {

namespace {

// The objective and its slope along the line X0 + a*D.
class TLine {
public:
    TLine(TRealFunction Fun, TGrad Grad, const TVec& D, const TVec& X0, std::span<const double> Consts,
          std::span<void* const> ObjConst, TVec& Point, TVec& TrialGrad)
        : FFun(Fun), FGrad(Grad), FD(D), FX0(X0), FConsts(Consts), FObjConst(ObjConst), FPoint(Point),
          FTrialGrad(TrialGrad) {}

    // Evaluates the objective and the gradient at step a; the gradient stays
    // in the trial vector until the next evaluation.
    TLineTrial Eval(double a) {
        const int32_t n = FX0.Length();
        FPoint.Size(n, false);
        for (int32_t i = 0; i < n; ++i)
            FPoint.ValuesPtr()[i] = FX0.ValuesPtr()[i] + a * FD.ValuesPtr()[i];
        const double f = FFun(FPoint.Values(), FConsts, FObjConst);
        FTrialGrad.Size(n, false);
        FGrad(FFun, FPoint.Values(), FConsts, FObjConst, FTrialGrad);
        ++FCount;
        return {a, f, FTrialGrad.DotProd(FD)};
    }
    const TVec& TrialGrad() const { return FTrialGrad; }
    int32_t Count() const { return FCount; }

private:
    TRealFunction FFun;
    TGrad FGrad;
    const TVec& FD;
    const TVec& FX0;
    std::span<const double> FConsts;
    std::span<void* const> FObjConst;
    TVec& FPoint;
    TVec& FTrialGrad;
    int32_t FCount = 0;
};

// The next extrapolation step: double, or MaxStep when that is nearer.
double Extrapolated(double a, double MaxStep) { return MaxStep < 2.5 * a ? MaxStep : 2 * a; }

} // namespace

double QuadraticStep(const TLineTrial& Lo, const TLineTrial& Hi, int32_t n) {
    const double a = Lo.a, b = Hi.a;
    const double Delta = b - a;
    const double C = Hi.f - Lo.f - Lo.s * Delta;
    // Tested as "not >=" so that a NaN value bisects rather than spreading.
    if (!(C >= 5 * n * MachineEps * b))
        return (a + b) / 2;
    const double t = a - Lo.s * Delta * Delta / (2 * C);
    return std::clamp(t, a + 0.1 * Delta, b - 0.1 * Delta);
}

int32_t LineSearch(TRealFunction Fun, TGrad Grad, double& Alpha, bool Soft, double c1, double c2, double MaxStep,
                   int32_t MaxEval, double& F, TVec& G, const TVec& D, const TVec& X0, std::span<const double> Consts,
                   std::span<void* const> ObjConst) {
    Alpha = 0;
    const double s0 = G.DotProd(D);
    if (!(s0 < 0))
        return 0;
    TVec *Point, *TrialGrad;
    TCacheGuard Guard(Point, TrialGrad);
    TLine Line(Fun, Grad, D, X0, Consts, ObjConst, *Point, *TrialGrad);
    const int32_t n = X0.Length();
    const double f0 = F, c1s = c1 * s0, c2s = c2 * s0;
    auto Accept = [&](const TLineTrial& T) {
        Alpha = T.a;
        F = T.f;
        G.Copy(Line.TrialGrad());
    };
    auto SufficientDecrease = [&](const TLineTrial& T) { return T.f <= f0 + c1s * T.a; };

    TLineTrial Lo{0.0, f0, s0};
    TLineTrial Trial = Line.Eval(std::min(MaxStep, 1.0));
    if (Soft) {
        while (SufficientDecrease(Trial)) {
            Accept(Trial);
            Lo = Trial;
            if (!(Line.Count() < MaxEval && Trial.a < MaxStep && Trial.s < c2s))
                return Line.Count();
            Trial = Line.Eval(Extrapolated(Trial.a, MaxStep));
        }
        TLineTrial Hi = Trial;
        while (Line.Count() < MaxEval && Hi.a - Lo.a > 0 && !(Trial.s >= c2s && SufficientDecrease(Trial))) {
            Trial = Line.Eval(QuadraticStep(Lo, Hi, n));
            if (Trial.f < f0 + c1s * Trial.a) {
                Lo = Trial;
                Accept(Trial);
            } else {
                Hi = Trial;
            }
        }
        return Line.Count();
    }
    while (Trial.f < f0) {
        Accept(Trial);
        Lo = Trial;
        if (!(Line.Count() < MaxEval && Trial.a < MaxStep))
            break;
        Trial = Line.Eval(Extrapolated(Trial.a, MaxStep));
        if (Trial.s >= 0)
            break;
    }
    if (Trial.a < MaxStep || Trial.s > 0) {
        // The bracket keeps the lowest point with a falling slope at Lo. A
        // trial no lower than Lo, or rising, closes it from the right; only a
        // point lower than every accepted one is accepted, so the search
        // never hands back a point above its start.
        TLineTrial Hi = Trial;
        while (Line.Count() < MaxEval && Hi.a - Lo.a > c1) {
            const TLineTrial T = Line.Eval(QuadraticStep(Lo, Hi, n));
            if (T.f < F)
                Accept(T);
            if (T.s >= 0 || !(T.f < Lo.f))
                Hi = T;
            else
                Lo = T;
        }
    }
    return Line.Count();
}

int32_t SearchLine(TRealFunction Fun, TGrad Grad, double& Alpha, bool Soft, double& F, TVec& G, const TVec& D,
                   const TVec& X0, std::span<const double> Consts, std::span<void* const> ObjConst) {
    return LineSearch(Fun, Grad, Alpha, Soft, Soft ? 0.01 : 0.0001, Soft ? 0.99 : 0.0001, LineSearchMaxStep, 20, F, G,
                      D, X0, Consts, ObjConst);
}

TOptStopReason IterationStop(const TVec& xOld, const TVec& x, double Tol, int32_t Iter, int32_t MaxIter, const TVec& g,
                             double GradTol, bool StepTooSmall) {
    if (Converged(xOld.Values(), x.Values(), Tol))
        return OptResConverged;
    if (Iter > MaxIter)
        return OptResMaxIter;
    if (MaxAbs(g) <= GradTol)
        return OptResSmallGrad;
    return StepTooSmall ? OptResSmallStep : OptResNotFound;
}

void HandBack(const TVec& x, std::span<double> Pars, bool Failed, TOptStopReason& StopReason) {
    if (Failed)
        StopReason = OptResNotFound;
    std::copy(x.Values().begin(), x.Values().end(), Pars.begin());
}

bool IsNaNPoint(double F, const TVec& G) {
    if (std::isnan(F))
        return true;
    for (double g : G.Values())
        if (std::isnan(g))
            return true;
    return false;
}

double MaxAbs(const TVec& G) {
    double m = 0;
    for (double g : G.Values())
        m = std::max(m, std::fabs(g));
    return m;
}

} // namespace Optimization
} // namespace Kelrune
