#pragma once
// Minimization of a real function of several real parameters.
//
// Conventions shared by every minimizer of this module:
// - The objective is a TRealFunction; the variable parameters, the constant
//   parameters and the caller's object pointers are handed to it unchanged.
// - Derivatives come from a TGrad / TGradHess routine: the caller's analytic
//   one or one of the numeric routines below.
// - A minimizer raises nothing of its own; why it stopped is reported through
//   TOptStopReason. Exceptions of the objective, of the derivative routine or
//   of the vector and matrix operations pass through after every temporary
//   has gone back to the object cache.
// - With a Verbose list, a minimizer appends its name, a column header and one
//   progress line per iteration: the iteration number as "0000", six blanks
//   and the value rounded to one significant digit with abs(Round(log10(Tol)))
//   decimals (values of 10 and more in exponent form, e.g. "1E1").
#include <atomic>
#include <cstdint>
#include <span>

namespace Kelrune {

class TVec;
class TQmat;
class TStrings;

inline namespace Optimization {

// The objective: Pars are the variable parameters, Consts the constant ones,
// ObjConst the caller's object pointers.
using TRealFunction = double (*)(std::span<const double> Pars, std::span<const double> Consts,
                                 std::span<void* const> ObjConst);
// Writes the gradient of Fun at Pars into Grad (sized Length(Pars), real).
using TGrad = void (*)(TRealFunction Fun, std::span<const double> Pars, std::span<const double> Consts,
                       std::span<void* const> ObjConst, TVec& Grad);
// As TGrad and, when Hess is not null, the Hessian into Hess (sized n x n,
// real).
using TGradHess = void (*)(TRealFunction Fun, std::span<const double> Pars, std::span<const double> Consts,
                           std::span<void* const> ObjConst, TVec& Grad, TQmat* Hess);

// Why a minimizer stopped (OptResNotFound: it has not).
enum TOptStopReason : int32_t {
    OptResNotFound,
    OptResSmallGrad,
    OptResSingular,
    OptResSmallStep,
    OptResZeroStep,
    OptResBigLambda,
    OptResMaxIter,
    OptResConverged
};

// The relative step of the central-difference derivatives and the tolerance
// of the Marquardt line minimization: (2^-52)^(1/7) / 4 = 0.0014511662979853012,
// which balances truncation against rounding error for the five-point
// differences. A process-wide setting; atomic because minimizers may run in a
// worker thread while the main thread changes it.
extern std::atomic<double> GradStepSize;

// Brent's one-dimensional minimizer (golden section combined with parabolic
// interpolation) of Fun(x) on [ax, bx] (either order). Fun sees Pars = (x).
// Stops when the bracket has shrunk to about Tol around x, or after MaxIter + 1
// iterations. X receives the minimizer; the result is the number of iterations
// (MaxIter + 1 when the limit stopped it).
int32_t MinBrent(double ax, double bx, TRealFunction Fun, std::span<const double> Consts,
                 std::span<void* const> ObjConst, double& X, int32_t MaxIter, double Tol, TStrings* Verbose);

// The Nelder-Mead simplex method from Pars. On return Pars holds the best
// vertex, FMin its value and StopReason OptResConverged (the best and the worst
// vertex differ by less than Tol in every coordinate) or OptResMaxIter (more
// than MaxIter iterations). The result is the number of iterations.
int32_t Simplex(TRealFunction Fun, std::span<double> Pars, std::span<const double> Consts,
                std::span<void* const> ObjConst, double& FMin, TOptStopReason& StopReason, int32_t MaxIter, double Tol,
                TStrings* Verbose);

// ---- Gradient minimizers ------------------------------------------------------
// Common to the three: Pars holds the start and receives the last point, FMin
// the objective there; the result is the number of iterations. The stop
// reasons: OptResConverged (no parameter moved by Tol relative to its value,
// absolute where it is 0), OptResSmallGrad (every |gradient| <= GradTol, also
// at the start, after no iteration), OptResSmallStep (a step below the
// rounding of the point), OptResZeroStep (no step could be taken: the search
// direction vanished or the line search found no lower point), OptResMaxIter
// (more than MaxIter iterations). A NaN objective value or gradient stops a
// minimizer with OptResNotFound: the minimum was not found.

// Quasi-Newton with the BFGS update of the inverse-Hessian estimate, or the
// DFP update. SoftSearch: the line search stops at a Wolfe point; otherwise
// it searches the minimum along the line. InvHess, when given, receives the
// final n x n inverse-Hessian estimate (it starts as the identity).
int32_t BFGS(TRealFunction Fun, TGrad Grad, std::span<double> Pars, std::span<const double> Consts,
             std::span<void* const> ObjConst, double& FMin, TQmat* InvHess, TOptStopReason& StopReason, bool DFP,
             bool SoftSearch, int32_t MaxIter, double Tol, double GradTol, TStrings* Verbose);
// Nonlinear conjugate gradients, Fletcher-Reeves or Polak-Ribiere, restarted
// along the steepest descent when the direction stops descending. A line
// search that finds no lower point stops it with OptResZeroStep.
int32_t ConjGrad(TRealFunction Fun, TGrad Grad, std::span<double> Pars, std::span<const double> Consts,
                 std::span<void* const> ObjConst, double& FMin, TOptStopReason& StopReason, bool FletcherReeves,
                 bool SoftSearch, int32_t MaxIter, double Tol, double GradTol, TStrings* Verbose);
// Levenberg-Marquardt: the damped Newton step p = -(H + lambda*diag(H))^-1 g
// from GradHess, followed by a Brent minimization along p over [0, 1].
// Lambda starts at Lambda0, falls tenfold after an accepted step and rises
// tenfold after a rejected one, and also when the damped Hessian is not
// positive definite. Further stop reasons: OptResBigLambda (lambda above
// 1000) and OptResSingular (a step beyond the range of doubles, or a damped
// Hessian that stays indefinite up to that limit). InvHess, when given and
// unless OptResSingular, receives the inverse of the last damped Hessian.
int32_t Marquardt(TRealFunction Fun, TGradHess GradHess, std::span<double> Pars, std::span<const double> Consts,
                  std::span<void* const> ObjConst, double& FMin, TQmat* InvHess, TOptStopReason& StopReason,
                  int32_t MaxIter, double Tol, double GradTol, double Lambda0, TStrings* Verbose);

// Numeric gradients (TGrad-shaped). Richardson: central differences with steps
// h, 2h and 4h, h = GradStepSize*(|x_i| + 1), extrapolated twice (6n
// evaluations, error O(h^6)). Difference: forward differences with
// h = 1.4901161194e-8*(|x_i| + 1) (n + 1 evaluations, error O(h)).
void NumericGradRichardson(TRealFunction Fun, std::span<const double> Pars, std::span<const double> Consts,
                           std::span<void* const> ObjConst, TVec& Grad);
void NumericGradDifference(TRealFunction Fun, std::span<const double> Pars, std::span<const double> Consts,
                           std::span<void* const> ObjConst, TVec& Grad);
// Central-difference gradient and, when Hess is not null, the Hessian by
// second differences with h_i = GradStepSize*(|x_i| + 1) (TGradHess-shaped).
void NumericGradHess(TRealFunction Fun, std::span<const double> Pars, std::span<const double> Consts,
                     std::span<void* const> ObjConst, TVec& Grad, TQmat* Hess);

// Module start-up (sets GradStepSize) and shutdown; counted, the work runs once.
void InitOptimization();
void DoneOptimization();

} // namespace Optimization
} // namespace Kelrune
