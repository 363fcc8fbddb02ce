// What the eigenvalue, singular value and least-squares routines hand back
// when LAPACK cannot deliver a result: NaN outputs, Info and QmatError set,
// never numbers that look like a result.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/QmatValues.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

bool AllNaN(const TVec& V) {
    for (double X : V.Values())
        if (!std::isnan(X))
            return false;
    return V.Length() > 0;
}

bool AllNaN(const TQmat& Q) {
    const double* V = Q.ValuesPtr();
    for (int64_t i = 0; i < int64_t(Q.ElementCount()) * (Q.Complex() ? 2 : 1); ++i)
        if (!std::isnan(V[i]))
            return false;
    return Q.ElementCount() > 0;
}

// A 3 x 3 matrix of the given kind with one element replaced.
void SpoiledMatrix(TQmat& A, bool Complex, double Bad) {
    SetQmat(A, 3, 3, Complex, {4, 1, 0, 1, 3, 1, 0, 1, 2});
    if (Complex)
        A.CValuesPtr()[4] = {Bad, 0.0};
    else
        A.ValuesPtr()[4] = Bad;
}

class NonFiniteInput : public ::testing::TestWithParam<std::tuple<bool, double>> {};

TEST_P(NonFiniteInput, EigenvaluesAreNaNWithTheFailureRecorded) {
    const auto [Complex, Bad] = GetParam();
    for (TQmatType Kind : {mtGeneral, Complex ? mtHermitian : mtSymmetric}) {
        TQmat A;
        SpoiledMatrix(A, Complex, Bad);
        TVec D;
        A.Eig(D, Kind);
        EXPECT_NE(A.Info(), 0) << Kind;
        EXPECT_EQ(A.QmatError(), "Eig: the matrix holds NaN or INF");
        EXPECT_EQ(D.Length(), 3);
        EXPECT_TRUE(AllNaN(D)) << Kind;

        TQmat VL, VR;
        A.Eig(Kind == mtGeneral ? nullptr : &VL, D, &VR, Kind, vfEig, false);
        EXPECT_NE(A.Info(), 0);
        EXPECT_TRUE(AllNaN(D));
        EXPECT_TRUE(AllNaN(VR)) << Kind;
        EXPECT_EQ(VR.Rows(), 3);
    }
}

TEST_P(NonFiniteInput, SingularValuesAreNaNWithTheFailureRecorded) {
    const auto [Complex, Bad] = GetParam();
    TQmat A, U, V;
    SpoiledMatrix(A, Complex, Bad);
    TVec S;
    A.SVD(S);
    EXPECT_NE(A.Info(), 0);
    EXPECT_EQ(A.QmatError(), "SVD: the matrix holds NaN or INF");
    EXPECT_TRUE(AllNaN(S));

    A.SVD(&U, S, &V, false);
    EXPECT_TRUE(AllNaN(S));
    EXPECT_TRUE(AllNaN(U));
    EXPECT_TRUE(AllNaN(V));
    EXPECT_EQ(U.Rows(), 3);
    EXPECT_EQ(V.Cols(), 3);

    TVec B, X;
    SetVec(B, Complex, {1, 2, 3});
    EXPECT_EQ(A.SVDSolve(B, X, S, -1), 0);
    EXPECT_EQ(A.QmatError(), "SVDSolve: the matrix holds NaN or INF");
    EXPECT_TRUE(AllNaN(X));
}

TEST_P(NonFiniteInput, GeneralizedEigenvaluesAreNaN) {
    const auto [Complex, Bad] = GetParam();
    TQmat A, B, V;
    SetQmat(A, 3, 3, Complex, {4, 1, 0, 1, 3, 1, 0, 1, 2});
    SpoiledMatrix(B, Complex, Bad);
    TVec D;
    A.EigGen(B, D, &V, etAzBz);
    EXPECT_NE(A.Info(), 0);
    EXPECT_EQ(A.QmatError(), "EigGen: the matrix holds NaN or INF");
    EXPECT_TRUE(AllNaN(D));
    EXPECT_TRUE(AllNaN(V));
}

INSTANTIATE_TEST_SUITE_P(KindsAndValues, NonFiniteInput,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(NaN, Inf, -Inf)));

// [[1, 2], [2, 1]] has the eigenvalues 3 and -1: it is not positive
// definite, and the positive definite path cannot find them.
TEST(LapackFailures, IndefiniteMatrixDeclaredPositiveDefinite) {
    for (bool Complex : {false, true}) {
        TQmat A, V;
        SetQmat(A, 2, 2, Complex, {1, 2, 2, 1});
        TVec D;
        A.Eig(D, Complex ? mtHermPosDef : mtSymmPosDef);
        EXPECT_GT(A.Info(), 0);
        EXPECT_EQ(A.QmatError(), "Failed to find eigenvalues!");
        EXPECT_TRUE(AllNaN(D));
        A.Eig(&V, D, nullptr, Complex ? mtHermPosDef : mtSymmPosDef, vfEig, false);
        EXPECT_GT(A.Info(), 0);
        EXPECT_TRUE(AllNaN(D));
        EXPECT_TRUE(AllNaN(V));
    }
}

TEST(LapackFailures, GeneralizedProblemWithIndefiniteB) {
    TQmat A, B, V;
    SetQmat(A, 2, 2, false, {2, 0, 0, 3});
    SetQmat(B, 2, 2, false, {1, 2, 2, 1});
    TVec D;
    A.EigGen(B, D, &V, etAzBz);
    EXPECT_GT(A.Info(), 0);
    EXPECT_FALSE(A.QmatError().empty());
    EXPECT_EQ(D.Length(), 2);
    EXPECT_TRUE(AllNaN(D));
    EXPECT_TRUE(AllNaN(V));
}

// A later successful call clears what a failure left.
TEST(LapackFailures, SuccessAfterFailureClearsTheRecord) {
    TQmat A;
    SpoiledMatrix(A, false, NaN);
    TVec D;
    A.Eig(D, mtSymmetric);
    ASSERT_NE(A.Info(), 0);
    SetQmat(A, 2, 2, false, {2, 1, 1, 2});
    A.Eig(D, mtSymmetric);
    EXPECT_EQ(A.Info(), 0);
    EXPECT_EQ(A.QmatError(), "");
    EXPECT_DOUBLE_EQ(D[0] + D[1], 4.0);
    EXPECT_DOUBLE_EQ(D[0] * D[1], 3.0);
}

// [[1, 2], [2, 4], [3, 6]] has rank 1. Rounding leaves its triangular
// factor a tiny, not exactly zero, diagonal element; the least-squares solve
// must report the rank deficiency rather than a huge solution. The minimum
// norm solution (numpy.linalg.lstsq) comes from SVDSolve.
TEST(LapackFailures, NumericallyRankDeficientLeastSquares) {
    for (bool Complex : {false, true}) {
        TQmat A;
        SetQmat(A, 3, 2, Complex, {1, 2, 2, 4, 3, 6});
        TVec B, X, S;
        SetVec(B, Complex, {1, 1, 1});
        A.LQRSolve(B, X, nullptr, opNone);
        EXPECT_GT(A.Info(), 0) << Complex;
        EXPECT_TRUE(AllNaN(X)) << Complex;

        EXPECT_EQ(A.SVDSolve(B, X, S, -1), 1);
        const double Expected[] = {0.08571428571428572, 0.17142857142857143};
        for (int i = 0; i < 2; ++i) {
            const double Got = Complex ? X.CValuesPtr()[i].Re : X[i];
            EXPECT_NEAR(Got, Expected[i], 1e-14);
        }
    }
}

} // namespace
