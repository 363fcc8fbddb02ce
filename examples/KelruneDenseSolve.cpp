// Dense linear algebra through LAPACK: a square system solved by LU and by
// Cholesky, its residual, and a least-squares line through five points.
#include <cmath>
#include <cstdio>

#include "kelrune/Kelrune.h"

using namespace Kelrune;

int main() {
    // Matrices are row-major; SetIt sizes the matrix and copies the numbers
    // row by row. This A is symmetric positive definite, and b = A * (1, 2, 3).
    TQmat A;
    const double AValues[] = {4, -2, 1, -2, 4, -2, 1, -2, 4};
    A.SetIt(3, 3, false, AValues);
    TVec B, X, Residual;
    const double BValues[] = {3, 0, 9};
    B.SetIt(false, BValues);

    // The kind tells LUSolve which LAPACK routines to use: mtGeneral factors
    // with pivoted LU, mtSymmPosDef with Cholesky, which takes about half the
    // work but is only for symmetric positive definite matrices.
    A.LUSolve(B, X, mtGeneral, opNone);
    std::printf("  LU:       x = (%.17g, %.17g, %.17g)\n", X[0], X[1], X[2]);
    A.LUSolve(B, X, mtSymmPosDef, opNone);
    std::printf("  Cholesky: x = (%.17g, %.17g, %.17g)\n", X[0], X[1], X[2]);

    // The residual A x - b: TensorProd(A, x, kind) is the product A * x.
    Residual.TensorProd(A, X, mtGeneral);
    Residual.Sub(B);
    const double SolveResidual = Residual.NormC();
    std::printf("  largest |A x - b| = %.3g, below 1e-13: %s\n", SolveResidual, SolveResidual < 1e-13 ? "yes" : "no");

    // Least squares: the line y = c0 + c1 * t closest to five points. Each row
    // of the design matrix is (1, t). The points are the line 1 + 2t moved by
    // (0.1, -0.1, 0, -0.1, 0.1), which sums to zero and is orthogonal to t, so
    // the best line is exactly c0 = 1, c1 = 2.
    TQmat Design;
    Design.Size(5, 2, false);
    TVec Y, C;
    Y.Size(5, false);
    const double Moves[] = {0.1, -0.1, 0.0, -0.1, 0.1};
    for (int32_t t = 0; t < 5; ++t) {
        Design(t, 0) = 1.0;
        Design(t, 1) = t;
        Y[t] = 1.0 + 2.0 * t + Moves[t];
    }
    // LQRSolve solves the over-determined system in the least-squares sense
    // through a QR factorization; no normal equations are formed.
    Design.LQRSolve(Y, C, nullptr, opNone);
    const bool LineRight = std::fabs(C[0] - 1.0) < 1e-12 && std::fabs(C[1] - 2.0) < 1e-12;
    std::printf("  least-squares line: y = %.15g + %.15g t\n", C[0], C[1]);
    std::printf("  intercept 1 and slope 2 within 1e-12: %s\n", LineRight ? "yes" : "no");

    // A singular matrix cannot be solved: LUSolve raises with LAPACK's verdict.
    try {
        TQmat Singular;
        const double SingularValues[] = {1, 2, 2, 4};
        Singular.SetIt(2, 2, false, SingularValues);
        TVec Two;
        Two.SetIt(false, std::span<const double>(BValues, 2));
        Singular.LUSolve(Two, X, mtGeneral, opNone);
        std::printf("  no error raised\n");
        return 1;
    } catch (const Exception& E) {
        std::printf("  a singular matrix raised: \"%s\"\n", E.Message().c_str());
    }
    return SolveResidual < 1e-13 && LineRight ? 0 : 1;
}
