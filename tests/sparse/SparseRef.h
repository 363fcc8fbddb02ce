#pragma once
// Sparse matrices and dense arrays given as numbers (the scipy references in
// data/SparseOpsReference.h and hand-written cases), loaded into the library's
// objects and compared with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <string>
#include <vector>

#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace KelruneTest {

// A matrix in compressed columns as scipy.sparse.csc_matrix holds it
// (canonical: sorted rows, no duplicates); complex values as (re, im) pairs.
struct TRef {
    int32_t Rows, Cols;
    bool Complex;
    std::vector<int32_t> Ap, Ai;
    std::vector<double> X;
};

// A dense array in row-major order (vectors: Cols = 1).
struct TDenseRef {
    int32_t Rows, Cols;
    bool Complex;
    std::vector<double> X;
};

inline void Load(Kelrune::TSparseQmat& S, const TRef& R) {
    S.Size(R.Rows, R.Cols, static_cast<int32_t>(R.Ai.size()), R.Complex);
    S.Ap() = R.Ap;
    S.Ai() = R.Ai;
    std::copy(R.X.begin(), R.X.end(), S.Values().ValuesPtr());
}

inline void Load(Kelrune::TQmat& M, const TDenseRef& R) {
    M.Size(R.Rows, R.Cols, R.Complex);
    std::copy(R.X.begin(), R.X.end(), M.ValuesPtr());
}

inline void Load(Kelrune::TVec& V, const TDenseRef& R) {
    V.Size(R.Rows * R.Cols, R.Complex);
    std::copy(R.X.begin(), R.X.end(), V.ValuesPtr());
}

inline std::vector<double> Doubles(const Kelrune::TVec& V) {
    auto X = V.Values();
    return {X.begin(), X.end()};
}

inline void ExpectDoubles(const std::vector<double>& Got, const std::vector<double>& Expected, double RelTol,
                          const std::string& What) {
    ASSERT_EQ(Got.size(), Expected.size()) << What;
    for (std::size_t i = 0; i < Got.size(); ++i) {
        if (std::isnan(Expected[i])) {
            EXPECT_TRUE(std::isnan(Got[i])) << What << " double " << i;
            continue;
        }
        EXPECT_NEAR(Got[i], Expected[i], RelTol * std::max(1.0, std::fabs(Expected[i]))) << What << " double " << i;
    }
}

// S holds exactly R's shape, kind and pattern, and its values to RelTol.
inline void ExpectSparse(const Kelrune::TSparseQmat& S, const TRef& R, const std::string& What, double RelTol = 1e-14) {
    EXPECT_EQ(S.Rows(), R.Rows) << What;
    EXPECT_EQ(S.Cols(), R.Cols) << What;
    ASSERT_EQ(S.Complex(), R.Complex) << What;
    EXPECT_EQ(S.Ap(), R.Ap) << What;
    EXPECT_EQ(S.Ai(), R.Ai) << What;
    EXPECT_EQ(S.NonZeros(), static_cast<int32_t>(R.Ai.size())) << What;
    ExpectDoubles(Doubles(S.Values()), R.X, RelTol, What);
}

// The row indices of every column ascend strictly, and the storage is whole.
inline void ExpectCanonical(const Kelrune::TSparseQmat& S, const std::string& What) {
    ASSERT_EQ(S.Ap().size(), static_cast<std::size_t>(S.Cols()) + 1) << What;
    EXPECT_EQ(S.Ap().back(), S.NonZeros()) << What;
    EXPECT_EQ(S.Ai().size(), static_cast<std::size_t>(S.NonZeros())) << What;
    EXPECT_EQ(S.Values().Length(), S.NonZeros()) << What;
    for (int32_t j = 0; j < S.Cols(); ++j)
        for (int32_t p = S.Ap()[j] + 1; p < S.Ap()[j + 1]; ++p)
            EXPECT_LT(S.Ai()[p - 1], S.Ai()[p]) << What << " column " << j;
}

// The matrix as a dense row-major array of doubles ((re, im) pairs when complex).
inline std::vector<double> DenseOf(const Kelrune::TSparseQmat& S) {
    Kelrune::TQmat D;
    S.SparseToDense(D);
    auto X = D.Values1D();
    return {X.begin(), X.end()};
}

// A small real matrix from dense rows (zeros not stored).
inline void FromRows(Kelrune::TSparseQmat& S, int32_t Rows, int32_t Cols, std::vector<double> X) {
    Kelrune::TQmat D;
    D.SetIt(Rows, Cols, false, X);
    S.DenseToSparse(D, 0);
}

} // namespace KelruneTest
