// Preconditioners of the iterative drivers: the diagonal (Jacobi), the lower
// triangle (Gauss-Seidel) and the incomplete factorizations without fill,
// LDL^T (incomplete Cholesky) and LU, on the pattern of the matrix.
#include <algorithm>
#include <cmath>
#include <limits>

#include "kelrune/native/mathext/detail/SlapCore.h"

namespace Kelrune::Native::Detail {

namespace {
constexpr double Eps = std::numeric_limits<double>::epsilon();
}

TJacobiPreconditioner::TJacobiPreconditioner(const TSlapMatrix& A, double* InvDiag) : FN(A.N), FInvDiag(InvDiag) {
    for (int32_t i = 0; i < A.N; ++i)
        InvDiag[i] = 1 / A.Val[A.Diag[i]];
}

void TJacobiPreconditioner::Solve(const double* r, double* z) const {
    for (int32_t i = 0; i < FN; ++i)
        z[i] = r[i] * FInvDiag[i];
}

// Row i's unknown depends only on the unknowns before it: the solve runs in
// place.
void TGaussSeidelPreconditioner::Solve(const double* r, double* z) const {
    for (int32_t i = 0; i < FA.N; ++i) {
        double Sum = r[i];
        for (int32_t p = FA.Start[i]; p < FA.Diag[i]; ++p)
            Sum -= FA.Val[p] * z[FA.Col[p]];
        z[i] = Sum / FA.Val[FA.Diag[i]];
    }
}

TIncompleteFactor::TForm IluForm(const TSlapMatrix& A) noexcept {
    return A.LowerOnly ? TIncompleteFactor::SymmetricLU : TIncompleteFactor::LU;
}

TIncompleteFactor::TIncompleteFactor(const TSlapMatrix& A, TForm Form, double* Values, int32_t* Marker)
    : FA(A), FForm(Form), FV(Values) {
    for (int32_t i = 0; i < A.N; ++i)
        Marker[i] = -1;
    if (Form != LU) {
        FactorSymmetric(Marker);
        FMirrored = MirrorLower();
    } else {
        FactorLU(Marker);
    }
}

// The symmetric forms need L^T in its backward solve. Where the pattern holds
// the mirror image of every entry of L, L^T is written into the upper
// positions, so that the backward solve reads rows (a gather) instead of
// scattering into them.
bool TIncompleteFactor::MirrorLower() {
    const TSlapMatrix& A = FA;
    if (A.LowerOnly)
        return false;
    for (int32_t i = 0; i < A.N; ++i)
        for (int32_t p = A.Start[i]; p < A.Diag[i]; ++p) {
            const int32_t j = A.Col[p];
            const auto First = A.Col.begin() + A.Diag[j] + 1;
            const auto Last = A.Col.begin() + A.Start[j + 1];
            const auto Found = std::lower_bound(First, Last, i);
            if (Found == Last || *Found != i)
                return false;
            FV[Found - A.Col.begin()] = FV[p];
        }
    return true;
}

// Row by row: l_ik = (a_ik - sum_{j<k} l_ij d_j l_kj) / d_k for the entries of
// row i's lower pattern, then d_i = a_ii - sum_{k<i} l_ik^2 d_k. Marker maps
// the columns of row i to their positions while the row is worked on.
void TIncompleteFactor::FactorSymmetric(int32_t* Marker) {
    const TSlapMatrix& A = FA;
    for (int32_t i = 0; i < A.N; ++i) {
        const int32_t d = A.Diag[i];
        for (int32_t p = A.Start[i]; p < d; ++p)
            Marker[A.Col[p]] = p;
        double Pivot = A.Val[d];
        for (int32_t p = A.Start[i]; p < d; ++p) {
            const int32_t k = A.Col[p];
            double Sum = A.Val[p];
            for (int32_t q = A.Start[k]; q < A.Diag[k]; ++q) {
                const int32_t Pos = Marker[A.Col[q]];
                if (Pos >= 0)
                    Sum -= FV[Pos] * FV[A.Diag[A.Col[q]]] * FV[q];
            }
            FV[p] = Sum / FV[A.Diag[k]];
            Pivot -= FV[p] * FV[p] * FV[A.Diag[k]];
        }
        const double Aii = A.Val[d];
        const bool BrokeDown = FForm == Cholesky ? (Aii > 0 && Pivot <= Eps * Aii) || Pivot == 0
                                                 : std::fabs(Pivot) <= Eps * std::fabs(Aii);
        if (BrokeDown) {
            Pivot = FForm == Cholesky ? std::fabs(Aii) : Aii;
            FFudged = true;
        }
        FV[d] = Pivot;
        for (int32_t p = A.Start[i]; p < d; ++p)
            Marker[A.Col[p]] = -1;
    }
}

// The IKJ form of Gaussian elimination restricted to the pattern: row i is
// reduced by the rows k < i of its lower pattern; updates that fall outside
// the pattern are dropped.
void TIncompleteFactor::FactorLU(int32_t* Marker) {
    const TSlapMatrix& A = FA;
    for (int32_t p = 0; p < A.Nz(); ++p)
        FV[p] = A.Val[p];
    for (int32_t i = 0; i < A.N; ++i) {
        const int32_t d = A.Diag[i];
        for (int32_t p = A.Start[i]; p < A.Start[i + 1]; ++p)
            Marker[A.Col[p]] = p;
        for (int32_t p = A.Start[i]; p < d; ++p) {
            const int32_t k = A.Col[p];
            FV[p] /= FV[A.Diag[k]];
            for (int32_t q = A.Diag[k] + 1; q < A.Start[k + 1]; ++q) {
                const int32_t Pos = Marker[A.Col[q]];
                if (Pos >= 0)
                    FV[Pos] -= FV[p] * FV[q];
            }
        }
        const double Aii = A.Val[d];
        if (std::fabs(FV[d]) <= Eps * std::fabs(Aii)) {
            FV[d] = Aii;
            FFudged = true;
        }
        for (int32_t p = A.Start[i]; p < A.Start[i + 1]; ++p)
            Marker[A.Col[p]] = -1;
    }
}

void TIncompleteFactor::ForwardLower(const double* r, double* z) const {
    for (int32_t i = 0; i < FA.N; ++i) {
        double Sum = r[i];
        for (int32_t p = FA.Start[i]; p < FA.Diag[i]; ++p)
            Sum -= FV[p] * z[FA.Col[p]];
        z[i] = Sum;
    }
}

void TIncompleteFactor::BackwardLowerTransposed(double* z) const {
    for (int32_t i = FA.N - 1; i >= 0; --i) {
        const double zi = z[i];
        for (int32_t p = FA.Start[i]; p < FA.Diag[i]; ++p)
            z[FA.Col[p]] -= FV[p] * zi;
    }
}

void TIncompleteFactor::Solve(const double* r, double* z) const {
    ForwardLower(r, z);
    if (FForm != LU && !FMirrored) {
        for (int32_t i = 0; i < FA.N; ++i)
            z[i] /= FV[FA.Diag[i]];
        BackwardLowerTransposed(z);
        return;
    }
    if (FForm != LU) {
        // L^T w = D^-1 y with L^T in the upper positions.
        for (int32_t i = FA.N - 1; i >= 0; --i) {
            double Sum = z[i] / FV[FA.Diag[i]];
            for (int32_t p = FA.Diag[i] + 1; p < FA.Start[i + 1]; ++p)
                Sum -= FV[p] * z[FA.Col[p]];
            z[i] = Sum;
        }
        return;
    }
    // U z = y, row-oriented from the last row.
    for (int32_t i = FA.N - 1; i >= 0; --i) {
        double Sum = z[i];
        for (int32_t p = FA.Diag[i] + 1; p < FA.Start[i + 1]; ++p)
            Sum -= FV[p] * z[FA.Col[p]];
        z[i] = Sum / FV[FA.Diag[i]];
    }
}

void TIncompleteFactor::SolveTransposed(const double* r, double* z) const {
    if (FForm != LU) {
        Solve(r, z);
        return;
    }
    if (z != r)
        Copy(FA.N, r, z);
    // U^T w = r, column-oriented over the rows of U.
    for (int32_t i = 0; i < FA.N; ++i) {
        const double wi = z[i] / FV[FA.Diag[i]];
        z[i] = wi;
        for (int32_t p = FA.Diag[i] + 1; p < FA.Start[i + 1]; ++p)
            z[FA.Col[p]] -= FV[p] * wi;
    }
    BackwardLowerTransposed(z);
}

} // namespace Kelrune::Native::Detail
