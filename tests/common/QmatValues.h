#pragma once
// Filling matrices and vectors of either kind from std::complex values (the
// real parts only for real data), and reading their elements back, for tests
// that share cases between kinds.
#include <gtest/gtest.h>

#include <complex>
#include <cstdint>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/CplxConvert.h"

namespace KelruneTest {

inline void SetQmat(Kelrune::TQmat& M, int32_t Rows, int32_t Cols, bool Complex,
                    const std::vector<std::complex<double>>& V) {
    M.Size(Rows, Cols, Complex);
    for (int32_t K = 0; K < Rows * Cols; ++K) {
        if (Complex)
            M.CValuesPtr()[K] = ToCplx(V[K]);
        else
            M.ValuesPtr()[K] = V[K].real();
    }
}

inline void SetVec(Kelrune::TVec& X, bool Complex, const std::vector<std::complex<double>>& V) {
    X.Size(int32_t(V.size()), Complex);
    for (size_t K = 0; K < V.size(); ++K) {
        if (Complex)
            X.CValuesPtr()[K] = ToCplx(V[K]);
        else
            X.ValuesPtr()[K] = V[K].real();
    }
}

// Element (I, J) of M and element K of X as std::complex; real ones as x + 0i.
inline std::complex<double> ElementAt(const Kelrune::TQmat& M, int32_t I, int32_t J) {
    return M.Complex() ? ToStd(M.CRowPtr(I)[J]) : std::complex<double>(M.RowPtr(I)[J]);
}
inline std::complex<double> ElementAt(const Kelrune::TVec& X, int32_t K) {
    return X.Complex() ? ToStd(X.CValuesPtr()[K]) : std::complex<double>(X.ValuesPtr()[K]);
}

// M is Rows x Cols and every element lies within Tol of Expected (row by
// row; the imaginary parts of a real M count as zero).
inline void ExpectQmatNear(const Kelrune::TQmat& M, int32_t Rows, int32_t Cols,
                           const std::vector<std::complex<double>>& Expected, double Tol) {
    ASSERT_EQ(M.Rows(), Rows);
    ASSERT_EQ(M.Cols(), Cols);
    for (int32_t I = 0; I < Rows; ++I)
        for (int32_t J = 0; J < Cols; ++J)
            EXPECT_LE(std::abs(ElementAt(M, I, J) - Expected[size_t(I) * Cols + J]), Tol)
                << "element (" << I << ", " << J << ")";
}

} // namespace KelruneTest
