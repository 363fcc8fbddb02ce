#pragma once
// Filling matrices and vectors of either kind from std::complex values (the
// real parts only for real data), for tests that share cases between kinds.
#include <gtest/gtest.h>

#include <complex>
#include <cstdint>
#include <vector>

#include "core/vecmat/matrix/Qmat.h"
#include "core/vecmat/vector/Vec.h"

namespace KelruneTest {

inline void SetQmat(Kelrune::TQmat& M, int32_t Rows, int32_t Cols, bool Complex,
                    const std::vector<std::complex<double>>& V) {
    M.Size(Rows, Cols, Complex);
    for (int32_t K = 0; K < Rows * Cols; ++K) {
        if (Complex)
            M.CValuesPtr()[K] = {V[K].real(), V[K].imag()};
        else
            M.ValuesPtr()[K] = V[K].real();
    }
}

inline void SetVec(Kelrune::TVec& X, bool Complex, const std::vector<std::complex<double>>& V) {
    X.Size(int32_t(V.size()), Complex);
    for (size_t K = 0; K < V.size(); ++K) {
        if (Complex)
            X.CValuesPtr()[K] = {V[K].real(), V[K].imag()};
        else
            X.ValuesPtr()[K] = V[K].real();
    }
}

// Element (I, J) of a matrix of either kind.
inline std::complex<double> QmatAt(const Kelrune::TQmat& M, int32_t I, int32_t J) {
    if (M.Complex())
        return {M.CRowPtr(I)[J].Re, M.CRowPtr(I)[J].Im};
    return M.RowPtr(I)[J];
}

// M is Rows x Cols and every element lies within Tol of Expected (row by
// row; the imaginary parts of a real M count as zero).
inline void ExpectQmatNear(const Kelrune::TQmat& M, int32_t Rows, int32_t Cols,
                           const std::vector<std::complex<double>>& Expected, double Tol) {
    ASSERT_EQ(M.Rows(), Rows);
    ASSERT_EQ(M.Cols(), Cols);
    for (int32_t I = 0; I < Rows; ++I)
        for (int32_t J = 0; J < Cols; ++J)
            EXPECT_LE(std::abs(QmatAt(M, I, J) - Expected[size_t(I) * Cols + J]), Tol)
                << "element (" << I << ", " << J << ")";
}

} // namespace KelruneTest
