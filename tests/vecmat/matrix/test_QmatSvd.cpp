#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/FPU.h"
#include "kelrune/tests/common/QmatValues.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using KelruneTest::ElementAt;
using KelruneTest::RaisedMessage;
using KelruneTest::SetQmat;
using KelruneTest::SetVec;

namespace {

using Cplx = std::complex<double>;

double FroNorm(const TQmat& A) {
    double Sum = 0.0;
    for (int32_t I = 0; I < A.Rows(); ++I)
        for (int32_t J = 0; J < A.Cols(); ++J)
            Sum += std::norm(ElementAt(A, I, J));
    return std::sqrt(Sum);
}

// ||A - U diag(S) V^T||_F / (||A||_F n eps), the plain transpose as the
// decomposition promises.
double ReconstructionRatio(const TQmat& A, const TQmat& U, const TVec& S, const TQmat& V) {
    double Sum = 0.0;
    for (int32_t I = 0; I < A.Rows(); ++I)
        for (int32_t J = 0; J < A.Cols(); ++J) {
            Cplx R = ElementAt(A, I, J);
            for (int32_t K = 0; K < S.Length(); ++K)
                R -= ElementAt(U, I, K) * S.ValuesPtr()[K] * ElementAt(V, J, K);
            Sum += std::norm(R);
        }
    return std::sqrt(Sum) / (FroNorm(A) * std::max(A.Rows(), A.Cols()) * DBL_EPSILON);
}

// ||Q^H Q - I||_max / (n eps) over Q's columns.
double OrthonormalityRatio(const TQmat& Q) {
    double Worst = 0.0;
    for (int32_t I = 0; I < Q.Cols(); ++I)
        for (int32_t J = 0; J < Q.Cols(); ++J) {
            Cplx Dot = 0.0;
            for (int32_t K = 0; K < Q.Rows(); ++K)
                Dot += std::conj(ElementAt(Q, K, I)) * ElementAt(Q, K, J);
            Worst = std::max(Worst, std::abs(Dot - (I == J ? 1.0 : 0.0)));
        }
    return Worst / (std::max(Q.Rows(), 1) * DBL_EPSILON);
}

void ExpectClose(const TVec& Actual, const std::vector<Cplx>& Expected, double Tol) {
    ASSERT_EQ(Actual.Length(), int32_t(Expected.size()));
    for (size_t K = 0; K < Expected.size(); ++K)
        EXPECT_NEAR(std::abs(ElementAt(Actual, int32_t(K)) - Expected[K]), 0.0, Tol) << "element " << K;
}

struct TSvdCase {
    const char* Name;
    int32_t Rows, Cols;
    bool Complex;
    std::vector<Cplx> A;
    std::vector<Cplx> S; // numpy.linalg.svd(A, compute_uv=False)
};

const Cplx I1(0.0, 1.0);

// The x87 control word without bit 6, which the FPU reports as set whatever
// was loaded.
uint16_t ControlWord() { return Get8087CW() & ~0x0040; }

std::vector<TSvdCase> SvdCases() {
    return {
        {"Tall4x3",
         4,
         3,
         false,
         {1, 2, 3, 4, 5, 6.5, 7, 8.5, 9, -1, 0.5, 2},
         {17.299331042346303, 2.3134635659228002, 0.3619831715169388}},
        {"Wide3x5",
         3,
         5,
         false,
         {2, -1, 0, 3, 1, 1, 4, -2, 0.5, 2, 0, 1, 3, -1, -2},
         {5.439188766529477, 4.185744198530744, 2.853904530030002}},
        {"Square3",
         3,
         3,
         false,
         {4, 1, -2, 1, 3, 0.5, -2, 0.5, 5},
         {6.576456854440895, 3.8393364524664815, 1.5842066930926235}},
        {"ComplexTall4x2",
         4,
         2,
         true,
         {1.0 + 2.0 * I1, 3.0 - I1, 0.5 * I1, 2, -1.0 + I1, 4.0 - 2.0 * I1, 2, -3.0 * I1},
         {7.086051873623938, 2.0094449094988125}},
        {"ComplexWide2x4",
         2,
         4,
         true,
         {1.0 + 2.0 * I1, 1.5 * I1, -1.0 + I1, 2, 3.0 - I1, 2, 4.0 - 2.0 * I1, -3.0 * I1},
         {7.21146552568593, 2.060282740752673}},
    };
}

class SvdTest : public KelruneTest::TCacheCheckedTest {};

TEST_F(SvdTest, SingularValuesMatchNumpyInBothForms) {
    for (const TSvdCase& C : SvdCases()) {
        SCOPED_TRACE(C.Name);
        TQmat A, U, V;
        TVec S1, S2;
        SetQmat(A, C.Rows, C.Cols, C.Complex, C.A);
        A.SVD(S1);
        EXPECT_EQ(A.Info(), 0);
        EXPECT_FALSE(S1.Complex());
        ExpectClose(S1, C.S, 1e-12 * C.S[0].real());
        A.SVD(&U, S2, &V, true);
        ExpectClose(S2, C.S, 1e-12 * C.S[0].real());
    }
}

TEST_F(SvdTest, DecompositionReproducesTheMatrixWithOrthonormalFactors) {
    for (const TSvdCase& C : SvdCases())
        for (bool Economy : {true, false}) {
            SCOPED_TRACE(std::string(C.Name) + (Economy ? " economy" : " full"));
            TQmat A, U, V;
            TVec S;
            SetQmat(A, C.Rows, C.Cols, C.Complex, C.A);
            A.SVD(&U, S, &V, Economy);
            const int32_t K = std::min(C.Rows, C.Cols);
            EXPECT_EQ(A.Info(), 0);
            EXPECT_EQ(U.Rows(), C.Rows);
            EXPECT_EQ(U.Cols(), Economy ? K : C.Rows);
            EXPECT_EQ(V.Rows(), C.Cols);
            EXPECT_EQ(V.Cols(), Economy ? K : C.Cols);
            EXPECT_EQ(U.Complex(), C.Complex);
            EXPECT_EQ(V.Complex(), C.Complex);
            EXPECT_LT(ReconstructionRatio(A, U, S, V), 30.0);
            EXPECT_LT(OrthonormalityRatio(U), 30.0);
            EXPECT_LT(OrthonormalityRatio(V), 30.0);
        }
}

// A tall complex matrix needs more real workspace than K(5K + 5) elements.
TEST_F(SvdTest, TallComplexMatrixWithFullFactors) {
    TQmat A, U, V;
    TVec S;
    A.Size(60, 2, true);
    for (int32_t I = 0; I < 60; ++I)
        A.CRowPtr(I)[0] = {std::cos(I * 0.3), std::sin(I * 0.7)}, A.CRowPtr(I)[1] = {0.01 * I, 1.0 - 0.02 * I};
    A.SVD(&U, S, &V, false);
    EXPECT_EQ(A.Info(), 0);
    EXPECT_EQ(U.Rows(), 60);
    EXPECT_EQ(U.Cols(), 60);
    EXPECT_LT(ReconstructionRatio(A, U, S, V), 30.0);
    EXPECT_LT(OrthonormalityRatio(U), 30.0);
}

TEST_F(SvdTest, DiagonalWithNegativeEntryGivesMagnitudesLargestFirst) {
    TQmat A, U, V;
    TVec S1, S2;
    SetQmat(A, 2, 2, false, {3, 0, 0, -4});
    A.SVD(S1);
    ExpectClose(S1, {4, 3}, 1e-14);
    A.SVD(&U, S2, &V, false);
    ExpectClose(S2, {4, 3}, 1e-14);
}

TEST_F(SvdTest, WithoutUOnlySingularValuesAndVIsComputedWhenMissing) {
    const TSvdCase C = SvdCases()[0];
    TQmat A, U;
    TVec S;
    SetQmat(A, C.Rows, C.Cols, false, C.A);
    A.SVD(nullptr, S, nullptr, true);
    ExpectClose(S, C.S, 1e-12 * C.S[0].real());
    A.SVD(&U, S, nullptr, true);
    EXPECT_EQ(U.Rows(), 4);
    EXPECT_EQ(U.Cols(), 3);
    EXPECT_LT(OrthonormalityRatio(U), 30.0);
    ExpectClose(S, C.S, 1e-12 * C.S[0].real());
}

TEST_F(SvdTest, EmptyMatrixDoesNothing) {
    TQmat A, U;
    TVec S;
    S.Size(3, false);
    A.SVD(S);
    A.SVD(&U, S, nullptr, true);
    EXPECT_EQ(S.Length(), 3);
}

TEST_F(SvdTest, ArgumentErrorsRaiseAndRestoreTheControlWord) {
    TQmat A, U, X;
    TVec S, B, XV;
    SetQmat(A, 2, 2, false, {1, 2, 3, 4});
    EXPECT_EQ(RaisedMessage([&] { A.SVD(&A, S, nullptr, true); }), "U = Self");
    EXPECT_EQ(RaisedMessage([&] { A.SVD(&U, S, &A, true); }), "V = Self");
    EXPECT_EQ(RaisedMessage([&] { A.SVD(&U, S, &U, true); }), "U = V");
    SetVec(B, false, {1, 2, 3});
    EXPECT_EQ(RaisedMessage([&] { A.SVDSolve(B, XV, S, -1.0); }), "B.Lenght <> Rows");
    TQmat BM;
    SetQmat(BM, 3, 1, false, {1, 2, 3});
    EXPECT_EQ(RaisedMessage([&] { A.SVDSolve(BM, X, S, -1.0); }), "B.Rows <> Rows");
    SetQmat(BM, 2, 1, false, {1, 2});
    EXPECT_EQ(RaisedMessage([&] { A.SVDSolve(A, X, S, -1.0); }), "(B = Self) or (X = Self)");
    EXPECT_EQ(RaisedMessage([&] { A.SVDSolve(BM, A, S, -1.0); }), "(B = Self) or (X = Self)");
    EXPECT_EQ(ControlWord(), Kelrune8087CW);
}

TEST_F(SvdTest, ControlWordIsTheLibrarysAfterEachRoutine) {
    TQmat A, U, V, X, B;
    TVec S, BV, XV;
    SetQmat(A, 2, 2, false, {1, 2, 3, 4});
    SetQmat(B, 2, 1, false, {1, 1});
    SetVec(BV, false, {1, 1});
    A.SVD(&U, S, &V, true);
    EXPECT_EQ(ControlWord(), Kelrune8087CW);
    A.SVDSolve(BV, XV, S, -1.0);
    EXPECT_EQ(ControlWord(), Kelrune8087CW);
    A.SVDSolve(B, X, S, -1.0);
    EXPECT_EQ(ControlWord(), Kelrune8087CW);
}

// ---- Solving: references from numpy.linalg.lstsq and pinv ------------------

struct TSolveCase {
    const char* Name;
    int32_t Rows, Cols;
    bool Complex;
    std::vector<Cplx> A;
    bool BComplex;
    std::vector<Cplx> B;
    double Threshold;
    int32_t Rank;
    std::vector<Cplx> X;
};

std::vector<TSolveCase> SolveCases() {
    const std::vector<Cplx> Tall = {1, 2, 3, 4, 5, 6.5, 7, 8.5, 9, -1, 0.5, 2};
    const std::vector<Cplx> CTall = {1.0 + 2.0 * I1, 3.0 - I1, 0.5 * I1, 2, -1.0 + I1, 4.0 - 2.0 * I1, 2, -3.0 * I1};
    return {
        {"RankOne3x3",
         3,
         3,
         false,
         {1, -1, 2, 2, -2, 4, 3, -3, 6},
         false,
         {1, 2, 2.5},
         1e-10,
         1,
         {0.14880952380952364, -0.1488095238095237, 0.2976190476190474}},
        {"Underdetermined2x3",
         2,
         3,
         false,
         {1, 2, 3, 4, 5, 6},
         false,
         {1, -2},
         -1.0,
         2,
         {-1.8333333333333333, -0.3333333333333327, 1.166666666666666}},
        {"Overdetermined4x3",
         4,
         3,
         false,
         Tall,
         false,
         {1, 0, -1, 2},
         -1.0,
         3,
         {-1.0941036331149494, 0.3615247170935083, 0.4002382370458604}},
        {"Complex4x2",
         4,
         2,
         true,
         CTall,
         true,
         {I1, 2, -1.0 + I1, 0.5},
         -1.0,
         2,
         {0.4734895191122071 - 0.07644882860665848 * I1, -0.04315659679408147 - 0.03390875462392105 * I1}},
        {"RealMatrixComplexRhs",
         4,
         3,
         false,
         Tall,
         true,
         {I1, 2, -1.0 + I1, 0.5},
         -1.0,
         3,
         {2.135795116140559 - 0.6748064324002396 * I1, -4.325491363907083 + 1.1810601548540813 * I1,
          2.308516974389516 - 0.47170935080405074 * I1}},
        {"ComplexMatrixRealRhs", 4, 2, true, CTall, false, {0, 2, -1, 0.5}, -1.0, 2, {}},
    };
}

TEST_F(SvdTest, VectorSolveMatchesNumpy) {
    for (const TSolveCase& C : SolveCases()) {
        if (C.X.empty())
            continue;
        SCOPED_TRACE(C.Name);
        TQmat A;
        TVec B, X, S;
        SetQmat(A, C.Rows, C.Cols, C.Complex, C.A);
        SetVec(B, C.BComplex, C.B);
        EXPECT_EQ(A.SVDSolve(B, X, S, C.Threshold), C.Rank);
        EXPECT_EQ(A.Info(), 0);
        EXPECT_EQ(S.Length(), std::min(C.Rows, C.Cols));
        EXPECT_EQ(X.Complex(), C.Complex || C.BComplex);
        ExpectClose(X, C.X, 1e-12);
    }
}

// A complex matrix with a real right-hand side solves the complex problem:
// the same as the right-hand side given as complex.
TEST_F(SvdTest, MixedKindsSolveTheComplexProblem) {
    const TSolveCase C = SolveCases().back();
    TQmat A;
    TVec B, BC, X, XC, S;
    SetQmat(A, C.Rows, C.Cols, true, C.A);
    SetVec(B, false, C.B);
    SetVec(BC, true, C.B);
    EXPECT_EQ(A.SVDSolve(B, X, S, -1.0), 2);
    A.SVDSolve(BC, XC, S, -1.0);
    ASSERT_TRUE(X.Complex());
    ExpectClose(X, {ElementAt(XC, 0), ElementAt(XC, 1)}, 1e-14);
}

TEST_F(SvdTest, MatrixSolveMatchesNumpyPerColumn) {
    struct TCase {
        const char* Name;
        int32_t Rows, Cols, NRHS;
        bool Complex;
        std::vector<Cplx> A, B;
        int32_t Rank;
        std::vector<Cplx> X;
    };
    const std::vector<TCase> Cases = {
        {"Overdetermined",
         4,
         3,
         2,
         false,
         {1, 2, 3, 4, 5, 6.5, 7, 8.5, 9, -1, 0.5, 2},
         {1, 0, 0, 1, 1, 1, 2, -1},
         3,
         {-2.0994639666468125, 1.20428826682549, 2.5783204288266792, -1.373436569386536, -0.6908874329958291,
          0.47290053603335175}},
        {"RankDeficientWide",
         3,
         4,
         2,
         false,
         {1, 2, 3, 4, 2, 4, 6, 8, 1, 0, 1, 0},
         {1, 2, 2, 0, 0, 1},
         2,
         {-0.04545454545454551, 0.5727272727272736, 0.09090909090909093, -0.1454545454545459, 0.04545454545454542,
          0.4272727272727278, 0.1818181818181818, -0.29090909090909134}},
        {"ComplexRankDeficient",
         3,
         3,
         2,
         true,
         {1.0 + I1, 2.0 - I1, 0.5, 2.0 + 2.0 * I1, 4.0 - 2.0 * I1, 1, 0, I1, -1},
         {1, 0, I1, 2, 0.5, -1},
         2,
         {Cplx(0.3575757575757579, 0.07878787878787877), Cplx(-0.23030303030303054, -0.25454545454545463),
          Cplx(0.08484848484848488, 0.003030303030303008), Cplx(0.07272727272727272, 0.2606060606060608),
          Cplx(-0.5030303030303034, 0.08484848484848491), Cplx(0.7393939393939399, 0.07272727272727271)}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TQmat A, B, X;
        TVec S;
        SetQmat(A, C.Rows, C.Cols, C.Complex, C.A);
        SetQmat(B, C.Rows, C.NRHS, C.Complex, C.B);
        EXPECT_EQ(A.SVDSolve(B, X, S, 1e-10), C.Rank);
        ASSERT_EQ(X.Rows(), C.Cols);
        ASSERT_EQ(X.Cols(), C.NRHS);
        for (int32_t I = 0; I < C.Cols; ++I)
            for (int32_t J = 0; J < C.NRHS; ++J)
                EXPECT_NEAR(std::abs(ElementAt(X, I, J) - C.X[size_t(I) * C.NRHS + J]), 0.0, 1e-12) << I << "," << J;
    }
}

TEST_F(SvdTest, SolveMayOverwriteTheRightHandSide) {
    TQmat A;
    TVec B, S;
    SetQmat(A, 2, 3, false, {1, 2, 3, 4, 5, 6});
    SetVec(B, false, {1, -2});
    A.SVDSolve(B, B, S, -1.0);
    ExpectClose(B, {-1.8333333333333333, -0.3333333333333327, 1.166666666666666}, 1e-12);
}

TEST_F(SvdTest, EmptySystemGivesRankZeroAndZeroSolution) {
    TQmat A, B, X;
    TVec BV, XV, S;
    A.Size(0, 3, false);
    BV.Size(0, false);
    EXPECT_EQ(A.SVDSolve(BV, XV, S, -1.0), 0);
    ExpectClose(XV, {0, 0, 0}, 0.0);
    EXPECT_EQ(S.Length(), 0);
    B.Size(0, 2, false);
    EXPECT_EQ(A.SVDSolve(B, X, S, -1.0), 0);
    EXPECT_EQ(X.Rows(), 3);
    EXPECT_EQ(X.Cols(), 2);
    EXPECT_EQ(FroNorm(X), 0.0);
}

} // namespace
