#pragma once
// The 2-D five-point Laplacian on an m x m grid (m*m unknowns), the test
// matrix of the sparse benchmarks.
#include <cstdint>

#include "core/sparse/Sparse.h"

namespace KelruneBench {

inline void MakeLaplacian(int32_t m, Kelrune::TSparseQmat& S) {
    Kelrune::TIntArray Rows, Cols;
    Kelrune::TSampleArray Values;
    auto Add = [&](int32_t i, int32_t j, double v) {
        Rows.push_back(i);
        Cols.push_back(j);
        Values.push_back(v);
    };
    for (int32_t r = 0; r < m; ++r)
        for (int32_t c = 0; c < m; ++c) {
            const int32_t k = r * m + c;
            Add(k, k, 4);
            if (r > 0) Add(k, k - m, -1);
            if (r + 1 < m) Add(k, k + m, -1);
            if (c > 0) Add(k, k - 1, -1);
            if (c + 1 < m) Add(k, k + 1, -1);
        }
    S.TripletsToSparse(m * m, m * m, Rows, Cols, Values);
}

} // namespace KelruneBench
