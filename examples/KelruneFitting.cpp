// A polynomial fit, a cubic spline and a quasi-Newton (BFGS) minimisation.
#include <cmath>
#include <cstdio>
#include <span>

#include "kelrune/Kelrune.h"

using namespace Kelrune;

namespace {

// Rosenbrock's valley: (1 - x)^2 + 100 (y - x^2)^2, smallest (0) at (1, 1).
// The minimisers hand the objective its variable parameters Pars, the
// constant ones Consts and the caller's pointers ObjConst; this one needs no
// constants.
double Rosenbrock(std::span<const double> Pars, std::span<const double>, std::span<void* const>) {
    const double x = Pars[0], y = Pars[1];
    return (1 - x) * (1 - x) + 100 * (y - x * x) * (y - x * x);
}

const char* StopReasonName(TOptStopReason Reason) {
    static const char* const Names[] = {"not found",  "small gradient", "singular",     "small step",
                                        "zero step", "big lambda",     "maximum iterations", "converged"};
    return Names[Reason];
}

} // namespace

int main() {
    // ---- Polynomial fit --------------------------------------------------------
    // Eleven points of 2x^2 - 3x + 1. PolyFit returns the coefficients with
    // the highest power first, so a degree-2 fit must give (2, -3, 1).
    TVec X, Y, Coeff;
    X.Size(11, false);
    X.Ramp(0.0, 1.0);
    Y.Size(X);
    for (int32_t i = 0; i < X.Length(); ++i)
        Y[i] = 2 * X[i] * X[i] - 3 * X[i] + 1;
    PolyFit(X, Y, 2, Coeff);
    const bool FitRight =
        std::fabs(Coeff[0] - 2) < 1e-10 && std::fabs(Coeff[1] + 3) < 1e-10 && std::fabs(Coeff[2] - 1) < 1e-10;
    std::printf("  fitted coefficients: %.12g, %.12g, %.12g; p(2.5) = %.12g\n", Coeff[0], Coeff[1], Coeff[2],
                PolyEval(2.5, Coeff));
    std::printf("  coefficients (2, -3, 1) within 1e-10: %s\n", FitRight ? "yes" : "no");

    // ---- Cubic spline -----------------------------------------------------------
    // A spline through (t, t^3) at t = 0 .. 5. With not-a-knot ends (the
    // default) a cubic is reproduced exactly, so between the points the spline
    // must give t^3 too. The spline is a piecewise polynomial (TPiecePoly):
    // break points and one row of coefficients per piece.
    TVec T, T3, At, Values;
    T.Size(6, false);
    T.Ramp(0.0, 1.0);
    T3.IntPower(T, 3);
    TPiecePoly Spline;
    Spline1D(T, T3, Spline);
    At.Size(3, false);
    At.Ramp(0.5, 2.0); // 0.5, 2.5, 4.5
    Spline.Evaluate(At, Values, true);
    double SplineError = 0;
    for (int32_t i = 0; i < At.Length(); ++i) {
        std::printf("  spline(%.1f) = %.15g (t^3 = %g)\n", At[i], Values[i], std::pow(At[i], 3));
        SplineError = std::fmax(SplineError, std::fabs(Values[i] - std::pow(At[i], 3)));
    }
    std::printf("  spline reproduces t^3 within 1e-12: %s\n", SplineError < 1e-12 ? "yes" : "no");

    // ---- Minimisation (BFGS) -------------------------------------------------------
    // Quasi-Newton from the classic start (-1.2, 1). The gradient comes from a
    // routine: here the library's numeric one (Richardson-extrapolated central
    // differences); an analytic one of the same shape (TGrad) is faster.
    // The minimiser raises nothing of its own: StopReason says why it stopped.
    double Pars[] = {-1.2, 1.0};
    double FMin = 0;
    TOptStopReason StopReason;
    const int32_t Iterations = BFGS(Rosenbrock, NumericGradRichardson, Pars, {}, {}, FMin, nullptr, StopReason,
                                    false, false, 1000, 1e-10, 1e-10, nullptr);
    const bool Found = std::fabs(Pars[0] - 1) < 1e-6 && std::fabs(Pars[1] - 1) < 1e-6;
    std::printf("  BFGS: minimum %.3g at (%.9f, %.9f) after %d iterations (%s)\n", FMin, Pars[0], Pars[1],
                Iterations, StopReasonName(StopReason));
    std::printf("  minimum at (1, 1) within 1e-6: %s\n", Found ? "yes" : "no");
    return FitRight && SplineError < 1e-12 && Found ? 0 : 1;
}
