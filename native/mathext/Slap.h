#pragma once
// Iterative solvers of sparse linear systems A x = b with the argument lists
// and error reporting of the SLAP drivers (Jacobi, Gauss-Seidel, incomplete
// Cholesky CG, incomplete LU iterative refinement, BiCG, CG on the normal
// equations, CGS, restarted GMRES and Orthomin).
//
// Common arguments:
//   n        order of A (n >= 1)
//   b, x     right-hand side; starting guess on entry, solution on return
//   nelt     number of triads; ia, ja, a: 1-based row index, 1-based column
//            index and value of each entry (triad format). Duplicates are
//            summed. The drivers read these arrays and never write them:
//            the matrix is copied into the driver's own row form.
//   isym     0: every entry of A is given; 1: A is symmetric and only its
//            lower triangle (row >= column) is given
//   nsave    (dslugm, dsluom) the number of saved direction vectors: the
//            Krylov dimension between GMRES restarts (capped at n), the
//            number of earlier directions Orthomin orthogonalizes against
//   itol     stopping test: 1  ||b - A x|| / ||b|| <= tol;
//                           2  ||M^-1 (b - A x)|| / ||M^-1 b|| <= tol, with
//                              M the driver's preconditioner;
//            dslugm also takes 0: the norm of the preconditioned residual
//            that GMRES minimizes (the same quantity as 2, without the extra
//            solve), relative to ||M^-1 b||
//   tol      tolerance; a value below 500 * 2^-53 is reset to 500 * 2^-53
//            (written back) and reported with ierr 4 when nothing worse
//            happens
//   itmax    iteration limit (>= 0); iter: iterations done; err: the value
//            of the stopping test for the returned x
//   iunit    accepted for the argument list; the drivers never print
//   rwork, lenw, iwork, leniw: real and integer work arrays and their
//            lengths. The least lengths are listed with each driver below
//            (nl, nu: the entries strictly below and above the diagonal after
//            duplicates are summed; nz = nl + n + nu, or nl + n with isym 1).
//
// ierr, every driver but dslugm:
//   0  converged: err <= tol
//   1  lenw or leniw too small
//   2  not converged in itmax iterations (or the iterate stopped being
//      finite); x is the last iterate
//   3  input error: n < 1, nelt < 1, itol, isym, itmax or nsave out of range,
//      tol NaN, an index outside 1..n, an entry above the diagonal with
//      isym 1, or a diagonal entry missing or zero
//   4  warning: tol was reset to 500 * 2^-53; the iteration converged
//   5  the preconditioner broke down: (r, z) < 0 for the symmetric methods,
//      (r~, z) = 0 for BiCG and CGS
//   6  the method broke down: (p, A p) <= 0 for CG, (p~, A p) = 0 for BiCG
//      and CGS, A p = 0 for CG on the normal equations and Orthomin
//   7  warning: a pivot of the incomplete factorization broke down and was
//      replaced by the magnitude of the matrix's diagonal entry; the
//      iteration converged
// ierr of dslugm: 0, 3, 4 and 7 as above;
//   1  lenw or leniw too small for the incomplete factorization
//   2  not converged: a restart cycle left the residual norm where it was
//      (stalled) or itmax iterations were done
//  -1  lenw too small for the Krylov vectors after the factorization
//  -2  itol outside 0..2
// A warning (4, 7) is reported only when no error applies; 4 goes before 7.
//
// A zero right-hand side gives x = 0, iter 0, err 0.
#include <cstdint>

// The parameter list of the drivers, and of dslugm and dsluom, which take
// nsave after isym.
#define KELRUNE_SLAP_HEAD                                                                                       \
    int32_t n, const double *b, double *x, int32_t nelt, const int32_t *ia, const int32_t *ja, const double *a, \
        int32_t isym
#define KELRUNE_SLAP_TAIL                                                                \
    int32_t itol, double &tol, int32_t itmax, int32_t &iter, double &err, int32_t &ierr, \
        [[maybe_unused]] int32_t iunit, double *rwork, int32_t lenw, int32_t *iwork, int32_t leniw
#define KELRUNE_SLAP_PARAMS KELRUNE_SLAP_HEAD, KELRUNE_SLAP_TAIL
#define KELRUNE_SLAP_NSAVE_PARAMS KELRUNE_SLAP_HEAD, int32_t nsave, KELRUNE_SLAP_TAIL

namespace Kelrune::Native {

// Jacobi: x += D^-1 (b - A x). lenw >= 3n, leniw >= 0.
void dsjac(KELRUNE_SLAP_PARAMS);
// Gauss-Seidel: x += (L + D)^-1 (b - A x). lenw >= 2n, leniw >= 0.
void dsgs(KELRUNE_SLAP_PARAMS);
// Incomplete LU iterative refinement: x += M^-1 (b - A x), M = ILU(0).
// lenw >= nz + 2n, leniw >= n.
void dsilur(KELRUNE_SLAP_PARAMS);
// Conjugate gradient preconditioned by incomplete Cholesky, M = L D L^T on
// the lower triangle of A (A symmetric positive definite). lenw >= nz + 4n,
// leniw >= n.
void dsiccg(KELRUNE_SLAP_PARAMS);
// Biconjugate gradient preconditioned by ILU(0). lenw >= nz + 8n, leniw >= n.
void dslubc(KELRUNE_SLAP_PARAMS);
// CG on the normal equations of the ILU(0)-preconditioned system
// (M^-1 A)^T (M^-1 A) x = (M^-1 A)^T M^-1 b. lenw >= nz + 7n, leniw >= n.
void dslucn(KELRUNE_SLAP_PARAMS);
// Conjugate gradient squared on M^-1 A x = M^-1 b, M = ILU(0).
// lenw >= nz + 8n, leniw >= n.
void dslucs(KELRUNE_SLAP_PARAMS);
// GMRES(m) on M^-1 A x = M^-1 b, M = ILU(0), m = min(nsave, n), restarted
// every m iterations; itmax counts all iterations.
// lenw >= nz + n (m + 4) + (m + 1)(m + 3), leniw >= n.
void dslugm(KELRUNE_SLAP_NSAVE_PARAMS);
// Orthomin(nsave) preconditioned by ILU(0): each step minimizes ||b - A x||
// along a direction p whose image A p is orthogonal to the images of the
// nsave previous directions (at most n of them are kept).
// lenw >= nz + 3n + (2n + 1)(min(nsave, n) + 1), leniw >= n.
void dsluom(KELRUNE_SLAP_NSAVE_PARAMS);

} // namespace Kelrune::Native
