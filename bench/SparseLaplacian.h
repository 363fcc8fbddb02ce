#pragma once
// The 2-D five-point Laplacian of an m x m grid (unknown k = row * m +
// column; 4 on the diagonal, -1 to each neighbour), the test matrix of the
// sparse benchmarks, and their right-hand side of ones.
#include <cstdint>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace KelruneBench {

// The Laplacian as triplets.
struct TLaplacianGrid {
    Kelrune::TIntArray Rows, Cols;
    Kelrune::TSampleArray Values;

    explicit TLaplacianGrid(int32_t m) {
        for (int32_t r = 0; r < m; ++r)
            for (int32_t c = 0; c < m; ++c) {
                const int32_t k = r * m + c;
                Add(k, k, 4);
                if (r > 0)
                    Add(k, k - m, -1);
                if (r + 1 < m)
                    Add(k, k + m, -1);
                if (c > 0)
                    Add(k, k - 1, -1);
                if (c + 1 < m)
                    Add(k, k + 1, -1);
            }
    }

private:
    void Add(int32_t i, int32_t j, double v) {
        Rows.push_back(i);
        Cols.push_back(j);
        Values.push_back(v);
    }
};

inline void MakeLaplacian(int32_t m, Kelrune::TSparseQmat& S) {
    const TLaplacianGrid G(m);
    S.TripletsToSparse(m * m, m * m, G.Rows, G.Cols, G.Values);
}

inline void Ones(Kelrune::TVec& B, int32_t n) {
    B.Size(n, false);
    for (double& b : B.Values())
        b = 1;
}

} // namespace KelruneBench
