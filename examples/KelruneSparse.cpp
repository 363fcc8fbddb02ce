// A sparse system read from a Matrix Market file, solved directly (UMFPACK)
// and iteratively (conjugate gradients with an incomplete Cholesky
// preconditioner). Usage: KelruneSparse [file.mtx] (default grid4x4.mtx, which
// the build copies beside the program).
#include <cmath>
#include <cstdio>
#include <string>

#include "kelrune/Kelrune.h"

using namespace Kelrune;

namespace {

// The largest |x[i] - 1|: how far a solution is from the one we built in.
double DistanceFromOnes(const TVec& X) {
    double Largest = 0;
    for (int32_t i = 0; i < X.Length(); ++i)
        Largest = std::fmax(Largest, std::fabs(X[i] - 1.0));
    return Largest;
}

} // namespace

int main(int argc, char** argv) {
    const std::string FileName = argc > 1 ? argv[1] : "grid4x4.mtx";

    // The reader checks the whole file before the matrix changes and raises
    // "Matrix Market: ..." naming the line at fault. A symmetric file lists
    // one triangle; the matrix keeps both (compressed columns, 0-based).
    TSparseQmat A;
    try {
        A.LoadFromMatrixMarketFile(FileName);
    } catch (const Exception& E) {
        std::printf("  cannot read %s: %s\n", FileName.c_str(), E.Message().c_str());
        return 1;
    }
    std::printf("  %s: %d x %d, %d stored entries\n", FileName.c_str(), A.Rows(), A.Cols(), A.NonZeros());

    // A right-hand side whose solution we know: b = A * (1, 1, ..., 1).
    TVec Ones, B, X;
    Ones.Size(A.Cols(), false);
    Ones.SetVal(1.0);
    A.MulRight(Ones, B);

    // Direct solve: UMFPACK factors the matrix (P A Q = L U) and solves.
    // Solver failures do not raise; QmatError names the failed step.
    A.Solve(B, X);
    if (!A.QmatError().empty()) {
        std::printf("  direct solve failed: %s\n", A.QmatError().c_str());
        return 1;
    }
    const double DirectResidual = A.ResidualNorm(B, X, false);
    const double DirectError = DistanceFromOnes(X);
    std::printf("  direct:    largest |A x - b| = %.3g, largest |x - 1| = %.3g\n", DirectResidual, DirectError);

    // Iterative solve: X holds the starting guess (here 0). The matrix is
    // symmetric positive definite, so conjugate gradients apply. The last
    // argument says whether only the lower triangle is stored (it is not).
    A.SetIterativeMethod(itmICCG);
    A.SetTolerance(1e-12);
    X.Size(A.Cols(), false);
    X.SetZero();
    A.SolveIterative(B, X, false);
    if (A.IterativeStatus() != 0 && !A.IterativeWarning()) {
        std::printf("  iterative solve failed: %s\n", A.QmatError().c_str());
        return 1;
    }
    const double IterativeResidual = A.ResidualNorm(B, X, false);
    const double IterativeError = DistanceFromOnes(X);
    std::printf("  iterative: largest |A x - b| = %.3g, largest |x - 1| = %.3g after %d iterations\n",
                IterativeResidual, IterativeError, A.ActualIters());

    const bool Solved = DirectResidual < 1e-12 && DirectError < 1e-12 && IterativeError < 1e-9;
    std::printf("  both solutions within bounds (direct 1e-12, iterative 1e-9): %s\n", Solved ? "yes" : "no");
    return Solved ? 0 : 1;
}
