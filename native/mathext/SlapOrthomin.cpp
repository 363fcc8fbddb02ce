// Orthomin(k) preconditioned by ILU(0): each step takes the preconditioned
// residual as the new direction, makes its image under A orthogonal to the
// images of the k directions before it, and moves x along it so that
// ||b - A x|| is least.
#include <algorithm>

#include "kelrune/native/mathext/Slap.h"
#include "kelrune/native/mathext/detail/SlapCore.h"

namespace Kelrune::Native {

using namespace Detail;

namespace {

// More than n directions with mutually orthogonal images cannot exist.
int64_t SavedDirections(int64_t n, int64_t Nsave) { return std::min(Nsave, n); }

int64_t OrthominDoubles(int64_t n, int64_t Nsave) { return 3 * n + (2 * n + 1) * (SavedDirections(n, Nsave) + 1); }

int32_t Orthomin(TSlapArgs& Args, const TSlapMatrix& A, const TPreconditioner& M, const TStopTest& Stop,
                 double* Vectors) {
    const int32_t n = A.N;
    // Nsave earlier directions and the new one share Slots ring slots.
    const int32_t Slots = static_cast<int32_t>(SavedDirections(n, Args.Nsave)) + 1;
    double *r = Vectors, *z = r + n, *w = z + n;
    double* P = w + n;
    double* Q = P + int64_t(n) * Slots;
    double* QQ = Q + int64_t(n) * Slots;
    auto Dir = [&](int32_t Slot) { return P + int64_t(Slot) * n; };
    auto Img = [&](int32_t Slot) { return Q + int64_t(Slot) * n; };

    if (int32_t Code = FirstCheckpoint(Args, A, M, Stop, r, z); Code != GoOn)
        return Code;
    Copy(n, z, Dir(0));
    A.Multiply(Dir(0), Img(0));
    int32_t Held = 1, Newest = 0;
    for (int32_t Step = 1;; ++Step) {
        QQ[Newest] = Dot(n, Img(Newest), Img(Newest));
        if (QQ[Newest] == 0)
            return IerrMethodBreakdown;
        const double Alpha = Dot(n, r, Img(Newest)) / QQ[Newest];
        Axpy(n, Alpha, Dir(Newest), Args.X);
        Axpy(n, -Alpha, Img(Newest), r);
        M.Solve(r, z);
        if (int32_t Code = Checkpoint(Args, A, M, Stop, Step, r, z); Code != GoOn)
            return Code;
        A.Multiply(z, w);
        const int32_t Next = (Newest + 1) % Slots;
        double* p = Dir(Next);
        double* q = Img(Next);
        Copy(n, z, p);
        Copy(n, w, q);
        for (int32_t j = 0; j < Held; ++j) {
            if (j == Next)
                continue;
            const double Beta = Dot(n, q, Img(j)) / QQ[j];
            Axpy(n, -Beta, Dir(j), p);
            Axpy(n, -Beta, Img(j), q);
        }
        Held = Held < Slots ? Held + 1 : Slots;
        Newest = Next;
    }
}

} // namespace

void dsluom(KELRUNE_SLAP_NSAVE_PARAMS) {
    TSlapArgs Args = KELRUNE_SLAP_ARGS;
    Args.Nsave = nsave;
    RunDriver(Args, {TPreconditionerKind::IncompleteLU, Orthomin, OrthominDoubles});
}

} // namespace Kelrune::Native
