#pragma once
// What the minimizers of the Optimization module share among themselves and
// do not publish: the convergence test, the restriction of an objective to a
// line, and the progress lines.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "kelrune/core/numerics/Optimization.h"

namespace Kelrune {
inline namespace Optimization {

// True when every |New[i] - Old[i]| < Tol*|Old[i]| (< Tol where Old[i] = 0).
// Tested as "not (difference >= bound)", so a NaN difference counts as
// converged and a minimizer fed NaN stops instead of running to its limit.
bool Converged(std::span<const double> Old, std::span<const double> New, double Tol);

// The objective restricted to the line X0 + a*D, a = Pars[0]: a TRealFunction
// whose last four ObjConst entries are, in order, the objective (the address
// of a TRealFunction variable), X0 (TVec), D (TVec) and a work vector W (TVec)
// that receives the point. The objective sees the same Consts and ObjConst.
double LineFunction(std::span<const double> Pars, std::span<const double> Consts, std::span<void* const> ObjConst);

// ObjConst extended by the four entries LineFunction reads. Fun must outlive
// every call of LineFunction with the result.
std::vector<void*> LineObjConst(std::span<void* const> ObjConst, const TRealFunction& Fun, const TVec& X0,
                                const TVec& D, TVec& W);

// FloatToStrF's fixed-point text with Precision significant digits and
// Digits decimals: "0.200", "-3.0"; a value with more than Precision integer
// digits comes out in the general exponent form ("1E1", "-2.5E12"); NaN and
// the infinities as "NAN", "INF", "-INF".
std::string FormatFixed(double Value, int32_t Precision, int32_t Digits);

// A point on the search line: the step a, the objective f and the slope s
// (the gradient times the direction) there.
struct TLineTrial {
    double a;
    double f;
    double s;
};

// The line search of the gradient minimizers along D from X0. On entry F is
// f(X0) and G the gradient there; on return Alpha is the accepted step (0
// when none was, e.g. D is no descent direction) and F, G hold the values at
// X0 + Alpha*D. Soft: the Wolfe conditions with c1 (sufficient decrease) and
// c2 (curvature); strict: an exact search, trials bracketed until the bracket
// is narrower than c1. Steps never exceed MaxStep; at most MaxEval
// evaluations. The result is the number of evaluations.
int32_t LineSearch(TRealFunction Fun, TGrad Grad, double& Alpha, bool Soft, double c1, double c2, double MaxStep,
                   int32_t MaxEval, double& F, TVec& G, const TVec& D, const TVec& X0, std::span<const double> Consts,
                   std::span<void* const> ObjConst);
// The safeguarded step between Lo and Hi: the minimizer of the parabola
// through f(Lo), s(Lo) and f(Hi), kept a tenth of the bracket away from its
// ends; the midpoint when the parabola is not convex enough (n parameters).
double QuadraticStep(const TLineTrial& Lo, const TLineTrial& Hi, int32_t n);

// The line search as BFGS and ConjGrad run it: steps up to 32, at most 20
// evaluations, Wolfe constants 0.01 and 0.99 (Soft) or an exact search
// closing to 0.0001.
int32_t SearchLine(TRealFunction Fun, TGrad Grad, double& Alpha, bool Soft, double& F, TVec& G, const TVec& D,
                   const TVec& X0, std::span<const double> Consts, std::span<void* const> ObjConst);
// The line search's longest step, as BFGS reads its outcome.
inline constexpr double LineSearchMaxStep = 32;
// The double epsilon of the step tests.
inline constexpr double MachineEps = 2.220446049250313e-16;

// The stop reason after an iteration of BFGS and ConjGrad, tested in this
// order: OptResConverged (x_old to x within Tol), OptResMaxIter (Iter above
// MaxIter), OptResSmallGrad (every |g[i]| <= GradTol), OptResSmallStep (when
// StepTooSmall); OptResNotFound when none holds.
TOptStopReason IterationStop(const TVec& xOld, const TVec& x, double Tol, int32_t Iter, int32_t MaxIter, const TVec& g,
                             double GradTol, bool StepTooSmall);

// The end of a gradient minimizer: Pars := x, and a run stopped by NaN
// (Failed) reports OptResNotFound.
void HandBack(const TVec& x, std::span<double> Pars, bool Failed, TOptStopReason& StopReason);

// True when the value or an element of the gradient is NaN: the minimizers
// then stop with OptResNotFound.
bool IsNaNPoint(double F, const TVec& G);
// The largest |G[i]| (0 when empty).
double MaxAbs(const TVec& G);

// The column headers under the method's name: MinBrent shows x, Marquardt
// the function value and lambda, every other minimizer the function value.
inline constexpr const char* BrentColumns = "Iteration x";
inline constexpr const char* FunColumns = "Iteration Fun";
inline constexpr const char* MarquardtColumns = "Iteration Fun                Lambda";

// The progress lines of a minimizer; every call does nothing without a list.
class TProgressLog {
public:
    // The decimals of the values are abs(Round(log10(Tol))), at most 18.
    TProgressLog(TStrings* Verbose, double Tol);
    // The method's name and its column header, one line each.
    void Header(const char* Method, const char* Columns);
    // "0000"-formatted Iteration, six blanks, Value.
    void Line(int32_t Iteration, double Value);
    // The same followed by two blanks and Second (Marquardt's lambda).
    void Line(int32_t Iteration, double Value, double Second);

    int32_t Decimals() const noexcept { return FDecimals; }

private:
    std::string Prefix(int32_t Iteration) const;

    TStrings* FVerbose;
    int32_t FDecimals;
};

} // namespace Optimization
} // namespace Kelrune
