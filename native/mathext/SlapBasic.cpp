// The stationary iterations x += M^-1 (b - A x): Jacobi (M = D), Gauss-Seidel
// (M = L + D) and incomplete LU iterative refinement (M = ILU(0)).
#include "kelrune/native/mathext/Slap.h"
#include "kelrune/native/mathext/detail/SlapCore.h"

namespace Kelrune::Native {

using namespace Detail;

namespace {

int32_t Stationary(TSlapArgs& Args, const TSlapMatrix& A, const TPreconditioner& M, const TStopTest& Stop,
                   double* Vectors) {
    double *r = Vectors, *z = r + A.N;
    int32_t Code = FirstCheckpoint(Args, A, M, Stop, r, z);
    for (int32_t Step = 1; Code == GoOn; ++Step) {
        Axpy(A.N, 1, z, Args.X);
        Residual(A, Args.B, Args.X, r);
        M.Solve(r, z);
        Code = Checkpoint(Args, A, M, Stop, Step, r, z);
    }
    return Code;
}

int64_t TwoVectors(int64_t n, int64_t) { return 2 * n; }

} // namespace

void dsjac(KELRUNE_SLAP_PARAMS) { RunDriver(KELRUNE_SLAP_ARGS, {TPreconditionerKind::Jacobi, Stationary, TwoVectors}); }

void dsgs(KELRUNE_SLAP_PARAMS) {
    RunDriver(KELRUNE_SLAP_ARGS, {TPreconditionerKind::GaussSeidel, Stationary, TwoVectors});
}

void dsilur(KELRUNE_SLAP_PARAMS) {
    RunDriver(KELRUNE_SLAP_ARGS, {TPreconditionerKind::IncompleteLU, Stationary, TwoVectors});
}

} // namespace Kelrune::Native
