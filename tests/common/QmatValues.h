#pragma once
// Filling matrices and vectors of either kind from std::complex values (the
// real parts only for real data), for tests that share cases between kinds.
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

} // namespace KelruneTest
