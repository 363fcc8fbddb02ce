// Numeric gradients and Hessians by finite differences: stand-ins for the
// analytic derivatives the gradient minimizers ask for.
#include <algorithm>
#include <cmath>

#include "kelrune/core/numerics/OptimizationShared.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Optimization {

namespace {

// sqrt of the double epsilon: the forward-difference step that balances
// truncation against rounding error.
constexpr double SqrtEps = 1.4901161194e-8;

// The objective at a working copy of the parameters that can be moved one
// coordinate at a time. The copy is taken before the caller's Grad is sized,
// so Pars may even be Grad's own storage.
class TProbe {
public:
    TProbe(TRealFunction Fun, std::span<const double> Pars, std::span<const double> Consts,
           std::span<void* const> ObjConst, TVec& Point)
        : FFun(Fun), FConsts(Consts), FObjConst(ObjConst), FPoint(Point) {
        FPoint.Size(static_cast<int32_t>(Pars.size()), false);
        std::copy(Pars.begin(), Pars.end(), FPoint.ValuesPtr());
    }

    int32_t Count() const { return FPoint.Length(); }
    double X(int32_t i) const { return FPoint.ValuesPtr()[i]; }
    // The step for coordinate i: Rel relative to |x_i| + 1, so it stays
    // finite at x_i = 0.
    double Step(int32_t i, double Rel) const { return Rel * (std::fabs(X(i)) + 1); }

    double At() const { return FFun(FPoint.Values(), FConsts, FObjConst); }
    // f(x + s e_i)
    double At(int32_t i, double s) {
        double* x = FPoint.ValuesPtr();
        const double Saved = x[i];
        x[i] = Saved + s;
        const double f = At();
        x[i] = Saved;
        return f;
    }
    // f(x + s e_i + t e_j)
    double At(int32_t i, double s, int32_t j, double t) {
        double* x = FPoint.ValuesPtr();
        const double SavedI = x[i], SavedJ = x[j];
        x[i] = SavedI + s;
        x[j] = SavedJ + t;
        const double f = At();
        x[i] = SavedI;
        x[j] = SavedJ;
        return f;
    }
    // (f(x + s e_i) - f(x - s e_i)) / (2s)
    double Central(int32_t i, double s) { return (At(i, s) - At(i, -s)) / (2 * s); }

private:
    TRealFunction FFun;
    std::span<const double> FConsts;
    std::span<void* const> FObjConst;
    TVec& FPoint;
};

} // namespace

void NumericGradRichardson(TRealFunction Fun, std::span<const double> Pars, std::span<const double> Consts,
                           std::span<void* const> ObjConst, TVec& Grad) {
    TVec* Point;
    TCacheGuard Guard(Point);
    TProbe P(Fun, Pars, Consts, ObjConst, *Point);
    const double Rel = GradStepSize;
    Grad.Size(P.Count(), false);
    for (int32_t i = 0; i < P.Count(); ++i) {
        const double h = P.Step(i, Rel);
        const double D1 = P.Central(i, h);
        const double D2 = P.Central(i, 2 * h);
        const double D4 = P.Central(i, 4 * h);
        // Two Richardson steps: the h^2 and the h^4 error terms cancel.
        Grad.ValuesPtr()[i] = D1 + 0.4 * (D1 - D2) + ((D1 - D2) - (D2 - D4)) / 45;
    }
}

void NumericGradDifference(TRealFunction Fun, std::span<const double> Pars, std::span<const double> Consts,
                           std::span<void* const> ObjConst, TVec& Grad) {
    TVec* Point;
    TCacheGuard Guard(Point);
    TProbe P(Fun, Pars, Consts, ObjConst, *Point);
    const double f0 = P.At();
    Grad.Size(P.Count(), false);
    for (int32_t i = 0; i < P.Count(); ++i) {
        const double h = P.Step(i, SqrtEps);
        Grad.ValuesPtr()[i] = (P.At(i, h) - f0) / h;
    }
}

void NumericGradHess(TRealFunction Fun, std::span<const double> Pars, std::span<const double> Consts,
                     std::span<void* const> ObjConst, TVec& Grad, TQmat* Hess) {
    TVec *Point, *Steps, *Ahead, *Behind;
    TCacheGuard Guard(Point, Steps, Ahead, Behind);
    TProbe P(Fun, Pars, Consts, ObjConst, *Point);
    const int32_t n = P.Count();
    const double Rel = GradStepSize;
    SetVecSize(n, false, {Steps, Ahead, Behind});
    double* h = Steps->ValuesPtr();
    double* fp = Ahead->ValuesPtr();  // f(x + h_i e_i)
    double* fm = Behind->ValuesPtr(); // f(x - h_i e_i)
    Grad.Size(n, false);
    for (int32_t i = 0; i < n; ++i) {
        h[i] = P.Step(i, Rel);
        fp[i] = P.At(i, h[i]);
        fm[i] = P.At(i, -h[i]);
        Grad.ValuesPtr()[i] = (fp[i] - fm[i]) / (2 * h[i]);
    }
    if (!Hess)
        return;
    const double f0 = P.At();
    Hess->Size(n, n, false);
    for (int32_t i = 0; i < n; ++i) {
        double* Row = Hess->RowPtr(i);
        Row[i] = (fp[i] + fm[i] - 2 * f0) / (h[i] * h[i]);
        for (int32_t j = i + 1; j < n; ++j) {
            const double Hij = (P.At(i, h[i], j, h[j]) - fp[i] - fp[j] + f0) / (h[i] * h[j]);
            Row[j] = Hij;
            Hess->RowPtr(j)[i] = Hij;
        }
    }
}

} // namespace Optimization
} // namespace Kelrune
