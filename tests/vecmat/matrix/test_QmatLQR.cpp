/*
 * Tests TQmat::LQR, which gives a QR factorization for tall or square matrices and LQ for wide
 * ones, in economy or full size. It also tests LQRSolve, which solves least-squares and
 * minimum-norm systems. TDense copies a TQmat into plain std::complex row-major storage, and the
 * local Mul and Norm1Diff then compute reference products and 1-norms independently of TQmat.
 * FillRandom makes reproducible matrices from a seed, and FactorRatios scales residual and
 * orthonormality errors so that each can be compared against 30. The LQRSolve tests use numpy
 * solutions for the vector and matrix forms, then check the returned triangle, rank-deficiency
 * reporting, the FPU control word and argument errors.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <complex>
#include <cstdint>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/FPU.h"
#include "kelrune/tests/common/QmatValues.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::ElementAt;
using KelruneTest::RaisedMessage;
using KelruneTest::SetQmat;
using KelruneTest::SetVec;

namespace {

using Cplx = std::complex<double>;

// A dense matrix in plain std::complex arithmetic: the test's own reference
// for products and norms.
struct TDense {
    // V is row-major with Rows * Cols entries; operator() does no bounds checking.
    int32_t Rows = 0, Cols = 0;
    std::vector<Cplx> V;
    Cplx& operator()(int32_t I, int32_t J) { return V[size_t(I) * Cols + J]; }
    Cplx operator()(int32_t I, int32_t J) const { return V[size_t(I) * Cols + J]; }
};

// Copies row by row through CRowPtr or RowPtr, depending on the storage; real entries get a zero
// imaginary part.
TDense Dense(const TQmat& M) {
    TDense D{M.Rows(), M.Cols(), std::vector<Cplx>(size_t(M.Rows()) * M.Cols())};
    for (int32_t I = 0; I < M.Rows(); ++I)
        for (int32_t J = 0; J < M.Cols(); ++J)
            D(I, J) = M.Complex() ? Cplx(M.CRowPtr(I)[J].Re, M.CRowPtr(I)[J].Im) : Cplx(M.RowPtr(I)[J]);
    return D;
}

// Deterministic entries in [-1, 1) from a linear congruential generator.
void FillRandom(TQmat& M, int32_t Rows, int32_t Cols, bool Complex, uint32_t Seed) {
    // Values are collected first and loaded in one SetQmat call, in row-major order.
    std::vector<Cplx> V(size_t(Rows) * Cols);
    auto Next = [&] {
        // Unsigned arithmetic wraps modulo 2^32. Seed is captured by reference, so each call
        // advances the parameter itself.
        Seed = Seed * 1664525u + 1013904223u;
        // Seed >> 8 keeps the top 24 bits (0 to 2^24 - 1); dividing by 2^23 gives [0, 2), and
        // subtracting 1 gives [-1, 1). For example, 2^23 maps to 0.0.
        return double(Seed >> 8) / double(1u << 23) - 1.0;
    };
    for (Cplx& Z : V) {
        // Re is drawn in its own statement because C++ leaves the order of function-argument
        // evaluation unspecified; this keeps the real part drawn before the imaginary part on
        // every compiler.
        const double Re = Next();
        Z = Complex ? Cplx(Re, Next()) : Cplx(Re);
    }
    SetQmat(M, Rows, Cols, Complex, V);
}

// Computes op(A) * op(B), where each adjoint flag means conjugate transpose. It reads A(K, I)
// conjugated instead of A(I, K). The inner sizes are not checked and must agree.
TDense Mul(const TDense& A, const TDense& B, bool AdjointA = false, bool AdjointB = false) {
    const int32_t Rows = AdjointA ? A.Cols : A.Rows;
    const int32_t Inner = AdjointA ? A.Rows : A.Cols;
    const int32_t Cols = AdjointB ? B.Rows : B.Cols;
    TDense C{Rows, Cols, std::vector<Cplx>(size_t(Rows) * Cols)};
    for (int32_t I = 0; I < Rows; ++I)
        for (int32_t J = 0; J < Cols; ++J) {
            Cplx S = 0;
            for (int32_t K = 0; K < Inner; ++K)
                S += (AdjointA ? std::conj(A(K, I)) : A(I, K)) * (AdjointB ? std::conj(B(J, K)) : B(K, J));
            C(I, J) = S;
        }
    return C;
}

// ||A - B||_1 (largest column sum of moduli).
double Norm1Diff(const TDense& A, const TDense& B) {
    double Best = 0;
    for (int32_t J = 0; J < A.Cols; ++J) {
        double Sum = 0;
        for (int32_t I = 0; I < A.Rows; ++I)
            Sum += std::abs(A(I, J) - B(I, J));
        Best = std::max(Best, Sum);
    }
    return Best;
}

TDense Identity(int32_t N) {
    TDense I{N, N, std::vector<Cplx>(size_t(N) * N)};
    for (int32_t K = 0; K < N; ++K)
        I(K, K) = 1;
    return I;
}

TDense Zero(int32_t Rows, int32_t Cols) { return {Rows, Cols, std::vector<Cplx>(size_t(Rows) * Cols)}; }

// Exact zeros on the side of the diagonal the triangle leaves empty.
void ExpectTriangular(const TDense& T, bool Upper) {
    for (int32_t I = 0; I < T.Rows; ++I)
        for (int32_t J = 0; J < T.Cols; ++J)
            if (Upper ? I > J : J > I) {
                EXPECT_EQ(T(I, J), Cplx(0)) << (Upper ? "R" : "L") << "(" << I << "," << J << ")";
            }
}

// ||A - Factor*Q-or-R|| / (||A|| n eps) and orthonormality ||Q^H Q - I|| / (n eps)
// (rows of Q for LQ), the LAPACK test ratios.
struct TRatios {
    double Residual, Orthonormality;
};

// N = max(rows, cols). For a 40x25 economy QR, Q is 40x25, G = Q^H Q is 25x25, and N = 40.
TRatios FactorRatios(const TDense& A, const TDense& Product, const TDense& Q, bool RowsOrthonormal) {
    const double N = std::max(A.Rows, A.Cols);
    // LQ has orthonormal rows, so the check uses Q Q^H; QR has orthonormal columns, so it uses Q^H
    // Q.
    const TDense G = RowsOrthonormal ? Mul(Q, Q, false, true) : Mul(Q, Q, true, false);
    return {Norm1Diff(A, Product) / (Norm1Diff(A, Zero(A.Rows, A.Cols)) * N * DBL_EPSILON),
            Norm1Diff(G, Identity(G.Rows)) / (N * DBL_EPSILON)};
}

// ---- LQR ---------------------------------------------------------------------

TEST(QmatLQR, FactorsReproduceTallWideAndSquareMatrices) {
    struct Shape {
        int32_t Rows, Cols;
    };
    // Includes single-column and single-row shapes, plus 40x25 and 25x40, so that larger sizes are
    // also exercised.
    for (const Shape S : {Shape{7, 4}, Shape{4, 7}, Shape{5, 5}, Shape{3, 2}, Shape{2, 3}, Shape{6, 1}, Shape{1, 6},
                          Shape{40, 25}, Shape{25, 40}})
        for (bool Complex : {false, true})
            for (bool Economy : {true, false}) {
                SCOPED_TRACE(testing::Message() << S.Rows << "x" << S.Cols << (Complex ? " complex" : " real")
                                                << (Economy ? " economy" : " full"));
                const int32_t M = S.Rows, N = S.Cols;
                TQmat A, L, Q, R;
                // The seed depends on the shape, for example 7x4 gives 7 * 31 + 4 = 221, so each
                // shape has its own fixed matrix.
                FillRandom(A, M, N, Complex, uint32_t(M * 31 + N));
                const TDense A0 = Dense(A);
                A.LQR(&L, &Q, &R, Economy);
                EXPECT_EQ(A.Info(), 0);
                // LQR must not modify A; the comparison is exact.
                EXPECT_EQ(Dense(A).V, A0.V) << "A changed";
                EXPECT_EQ(Q.Complex(), Complex);
                TRatios Ratios;
                // M >= N takes the QR path, and only Q and R are checked. For 7x4, economy gives Q
                // 7x4 and R 4x4, while full gives Q 7x7 and R 7x4.
                if (M >= N) {
                    EXPECT_EQ(Q.Rows(), M);
                    EXPECT_EQ(Q.Cols(), Economy ? N : M);
                    EXPECT_EQ(R.Rows(), Economy ? N : M);
                    EXPECT_EQ(R.Cols(), N);
                    ExpectTriangular(Dense(R), true);
                    Ratios = FactorRatios(A0, Mul(Dense(Q), Dense(R)), Dense(Q), false);
                } else {
                    EXPECT_EQ(L.Rows(), M);
                    EXPECT_EQ(L.Cols(), Economy ? M : N);
                    EXPECT_EQ(Q.Rows(), Economy ? M : N);
                    EXPECT_EQ(Q.Cols(), N);
                    ExpectTriangular(Dense(L), false);
                    Ratios = FactorRatios(A0, Mul(Dense(L), Dense(Q)), Dense(Q), true);
                }
                EXPECT_LT(Ratios.Residual, 30.0);
                EXPECT_LT(Ratios.Orthonormality, 30.0);
            }
}

// Leaving out Q must not change the triangle; the equality is bit-for-bit for R (6x4, QR) and for
// L (3x5, LQ).
TEST(QmatLQR, WithoutQStillDeliversTheTriangle) {
    for (bool Complex : {false, true}) {
        TQmat A, L, Q, R, T;
        FillRandom(A, 6, 4, Complex, 5);
        A.LQR(nullptr, &Q, &R, true);
        A.LQR(nullptr, nullptr, &T, true);
        EXPECT_EQ(Dense(T).V, Dense(R).V);

        FillRandom(A, 3, 5, Complex, 6);
        A.LQR(&L, &Q, nullptr, false);
        A.LQR(&T, nullptr, nullptr, false);
        EXPECT_EQ(Dense(T).V, Dense(L).V);
    }
}

// The factor that the chosen path does not produce keeps its earlier contents: L for a 4x2 QR and
// R for a 2x4 LQ.
TEST(QmatLQR, LeavesTheUnusedFactorAlone) {
    TQmat A, L, Q, R;
    L.SetIt(1, 1, false, std::vector<double>{42});
    R.SetIt(1, 1, false, std::vector<double>{43});
    FillRandom(A, 4, 2, false, 1);
    A.LQR(&L, &Q, &R, true);
    EXPECT_EQ(L.Rows(), 1);
    EXPECT_EQ(L.RowPtr(0)[0], 42.0);
    // R was overwritten by the QR call above, so it is reset before the LQ check.
    R.SetIt(1, 1, false, std::vector<double>{43});
    FillRandom(A, 2, 4, false, 2);
    A.LQR(&L, &Q, &R, true);
    EXPECT_EQ(R.Rows(), 1);
    EXPECT_EQ(R.RowPtr(0)[0], 43.0);
}

// Any factor aliasing the matrix raises. Two factors sharing one object raise only when the chosen
// path writes both of them: Q=R for a tall matrix and L=Q for a wide one.
TEST(QmatLQR, ArgumentErrors) {
    TQmat A, B, C;
    FillRandom(A, 3, 2, false, 3);
    EXPECT_EQ(RaisedMessage([&] { A.LQR(&A, &B, &C, true); }), "L=Self");
    EXPECT_EQ(RaisedMessage([&] { A.LQR(&B, &A, &C, true); }), "Q=Self");
    EXPECT_EQ(RaisedMessage([&] { A.LQR(&B, &C, &A, true); }), "R=Self");
    // One object for two factors would have LAPACK's working array resized
    // under it.
    EXPECT_EQ(RaisedMessage([&] { A.LQR(nullptr, &B, &B, false); }), "Q=R");
    EXPECT_EQ(RaisedMessage([&] { A.LQR(&B, &B, nullptr, false); }), ""); // QR never touches L
    FillRandom(A, 2, 3, false, 4);
    EXPECT_EQ(RaisedMessage([&] { A.LQR(&B, &B, nullptr, false); }), "L=Q");
    EXPECT_EQ(RaisedMessage([&] { A.LQR(nullptr, &B, &B, false); }), ""); // LQ never touches R

    // An empty matrix returns without writing the requested factor, so C keeps its 1x1 value of 7.
    TQmat Empty;
    C.SetIt(1, 1, false, std::vector<double>{7});
    Empty.LQR(nullptr, nullptr, &C, true);
    EXPECT_EQ(C.Rows(), 1);
    EXPECT_EQ(C.RowPtr(0)[0], 7.0);
}

// ---- LQRSolve ------------------------------------------------------------------

// A well-conditioned system with numpy's solutions: X of op(A) x = B for
// opNone, opTran, opHerm. Where the system is over-determined the reference
// is the normal-equation solution solve(op(A)^H op(A), op(A)^H b); where it is
// under-determined the minimum-norm op(A)^H (op(A) op(A)^H)^-1 b.
struct TCase {
    // For opNone, B has Rows entries and X has Cols entries. For opTran and opHerm, BTran has Cols
    // entries and XTran and XHerm have Rows entries. In real cases XTran equals XHerm.
    int32_t Rows, Cols;
    bool Complex;
    std::vector<Cplx> A, B, X, BTran, XTran, XHerm;
};

// RealTall: 6 x 3
const TCase RealTall = {6,
                        3,
                        false,
                        {2.25, 0.794, 0.551, -0.55, 1.6, 0.747, -0.989, 0.642, 2.594, -0.064, -0.394, -0.443, -0.49,
                         -0.11, 0.009, 0.107, 0.991, 0.585},
                        {0.244, 0.978, -0.569, -0.68, 0.225, -0.912},
                        {-0.053011597686993324, 0.44628991117975936, -0.33666731411274964},
                        {-0.929, 0.03, -0.068},
                        {-0.35625216959307676, 0.18950818742901673, -0.009805162227956854, 0.012164654105603263,
                         0.07186663585840265, 0.028904380002882486},
                        {-0.35625216959307676, 0.18950818742901673, -0.009805162227956854, 0.012164654105603263,
                         0.07186663585840265, 0.028904380002882486}};
// RealWide: 3 x 6
const TCase RealWide = {3,
                        6,
                        false,
                        {2.834, 0.258, 0.028, -0.006, -0.505, -0.976, -0.615, 2.384, -0.599, -0.261, -0.993, 0.66,
                         -0.691, -0.465, 2.761, 0.02, 0.694, 0.279},
                        {0.484, -0.817, 0.082},
                        {0.16885674938418713, -0.22967348829150425, 0.02473737341586621, 0.02632254167210168,
                         0.07532622062507455, -0.10473438774023851},
                        {0.016, 0.743, -0.277, 0.196, -0.881, -0.225},
                        {0.12425352998672448, 0.32760566044357675, -0.06000945291723359},
                        {0.12425352998672448, 0.32760566044357675, -0.06000945291723359}};
// CplxTall: 5 x 3
const TCase CplxTall = {5,
                        3,
                        true,
                        {{1.646, -0.57},
                         {-0.7, 0.344},
                         {0.633, -0.399},
                         {-0.241, 0.748},
                         {2.957, 0.324},
                         {0.18, -0.737},
                         {0.21, 0.69},
                         {0.276, 0.89},
                         {2.3529999999999998, 0.808},
                         {-0.698, 0.139},
                         {-0.119, -0.709},
                         {-0.521, -0.615},
                         {-0.195, 0.856},
                         {-0.807, 0.105},
                         {0.936, -0.639}},
                        {{0.768, -0.521}, {0.283, -0.924}, {0.139, 0.752}, {-0.247, -0.065}, {-0.178, 0.095}},
                        {{0.2881277825450549, -0.05988690906148421},
                         {0.03710337322588429, -0.25635848294502356},
                         {0.08503595318980699, 0.12050888004838176}},
                        {{-0.356, -0.256}, {0.503, -0.939}, {-0.95, -0.754}},
                        {{-0.1720807715514703, -0.12065882298042294},
                         {0.07671862003994945, -0.18208709686529048},
                         {-0.2971458330251869, -0.12583608747305525},
                         {0.18903169215705667, 0.0504553162605901},
                         {-0.0163483090674319, 0.012089097612697094}},
                        {{-0.13906042210230474, -0.049970739329138425},
                         {0.2650318042794976, -0.23551385256859303},
                         {-0.1515425335865107, -0.35682644090336807},
                         {-0.10788382595931008, 0.21950232212398696},
                         {-0.2377297600367071, 0.24568960244153248}}};
// CplxWide: 3 x 5
const TCase CplxWide = {3,
                        5,
                        true,
                        {{2.934, 0.506},
                         {0.316, 0.621},
                         {-0.144, -0.726},
                         {0.047, -0.162},
                         {0.746, 0.631},
                         {-0.312, -0.971},
                         {2.181, 0.257},
                         {0.367, 0.586},
                         {-0.289, 0.026},
                         {0.038, 0.452},
                         {0.53, -0.547},
                         {0.818, -0.603},
                         {1.302, -0.274},
                         {0.867, -0.641},
                         {-0.99, -0.308}},
                        {{0.896, -0.457}, {0.147, 0.904}, {-0.32, -0.111}},
                        {{0.1576396700184827, -0.29769778824680027},
                         {0.21666890459740468, 0.2994636358323467},
                         {0.017700545011637342, 0.06491566097199167},
                         {-0.09720632229829426, -0.19032002593640415},
                         {0.386894260373492, -0.16251537724104678}},
                        {{0.961, 0.161}, {0.031, -0.147}, {0.042, 0.756}, {0.793, -0.177}, {0.486, 0.846}},
                        {{0.3174996556055105, 0.02971043865761257},
                         {0.04506219027058642, -0.11154761142293236},
                         {0.02569098774689251, 0.17364030188304708}},
                        {{0.26815840773833977, 0.26696481222365176},
                         {-0.3893869384320663, 0.11668504462706639},
                         {0.2412145457567677, -0.3054098706825376}}};

const TCase* const Cases[] = {&RealTall, &RealWide, &CplxTall, &CplxWide};

// The length is asserted first, then each entry must lie within 1e-13 of the reference, measured
// by complex modulus.
void ExpectNear(const TVec& X, const std::vector<Cplx>& Expected, const char* What) {
    ASSERT_EQ(X.Length(), int32_t(Expected.size())) << What;
    for (int32_t K = 0; K < X.Length(); ++K)
        EXPECT_NEAR(std::abs(ElementAt(X, K) - Expected[K]), 0.0, 1e-13) << What << " element " << K;
}

// One matrix serves all three operations; opTran and opHerm share BTran. A must come out unchanged
// after all three solves.
TEST(QmatLQRSolve, VectorFormMatchesNormalEquationsAndMinimumNorm) {
    for (const TCase* C : Cases) {
        SCOPED_TRACE(testing::Message() << C->Rows << "x" << C->Cols << (C->Complex ? " complex" : " real"));
        TQmat A;
        SetQmat(A, C->Rows, C->Cols, C->Complex, C->A);
        TVec B, X;
        SetVec(B, C->Complex, C->B);
        A.LQRSolve(B, X, nullptr, opNone);
        EXPECT_EQ(A.Info(), 0);
        EXPECT_EQ(X.Complex(), C->Complex);
        ExpectNear(X, C->X, "opNone");

        SetVec(B, C->Complex, C->BTran);
        A.LQRSolve(B, X, nullptr, opTran);
        EXPECT_EQ(A.Info(), 0);
        ExpectNear(X, C->XTran, "opTran");
        A.LQRSolve(B, X, nullptr, opHerm);
        EXPECT_EQ(A.Info(), 0);
        ExpectNear(X, C->XHerm, "opHerm");
        EXPECT_EQ(Dense(A).V, std::vector<Cplx>(C->A.begin(), C->A.end())) << "A changed";
    }
}

// B's columns are b, 2b and -b, so by linearity the columns of X must be x, 2x and -x.
TEST(QmatLQRSolve, MatrixFormSolvesEveryColumn) {
    for (const TCase* C : Cases) {
        SCOPED_TRACE(testing::Message() << C->Rows << "x" << C->Cols << (C->Complex ? " complex" : " real"));
        TQmat A, B, X;
        SetQmat(A, C->Rows, C->Cols, C->Complex, C->A);
        // Columns: b, 2b, -b.
        std::vector<Cplx> Columns;
        // Values are pushed row by row, giving a Rows x 3 row-major B. For RealTall, row 0 is
        // 0.244, 0.488, -0.244.
        for (const Cplx& Z : C->B)
            for (double F : {1.0, 2.0, -1.0})
                Columns.push_back(F * Z);
        SetQmat(B, C->Rows, 3, C->Complex, Columns);
        A.LQRSolve(B, X, nullptr, opNone);
        ASSERT_EQ(X.Rows(), C->Cols);
        ASSERT_EQ(X.Cols(), 3);
        EXPECT_EQ(X.Complex(), C->Complex);
        const TDense D = Dense(X);
        for (int32_t I = 0; I < C->Cols; ++I)
            for (int32_t J = 0; J < 3; ++J)
                EXPECT_NEAR(std::abs(D(I, J) - (J == 0 ? 1.0 : J == 1 ? 2.0 : -1.0) * C->X[I]), 0.0, 1e-13);

        // For opTran, a single column of Cols rows gives an X of Rows x 1.
        SetQmat(B, C->Cols, 1, C->Complex, C->BTran);
        A.LQRSolve(B, X, nullptr, opTran);
        ASSERT_EQ(X.Rows(), C->Rows);
        ASSERT_EQ(X.Cols(), 1);
        for (int32_t I = 0; I < C->Rows; ++I)
            EXPECT_NEAR(std::abs(Dense(X)(I, 0) - C->XTran[I]), 0.0, 1e-13);
    }
}

// The triangle handed back is the factor xGELS computed: R with R^H R = A^H A
// (over-determined), L with L L^H = A A^H (under-determined).
TEST(QmatLQRSolve, HandsBackTheComputedTriangle) {
    // Whatever Op is, the returned triangle follows A's own shape. It is K x K with K = min(rows,
    // cols): upper with R^H R = A^H A when tall, lower with L L^H = A A^H when wide. For example,
    // 6x3 gives a 3x3 R.
    for (const TCase* C : Cases)
        for (TQmatOperation Op : {opNone, opTran}) {
            SCOPED_TRACE(testing::Message() << C->Rows << "x" << C->Cols << (C->Complex ? " complex" : " real")
                                            << (Op == opTran ? " opTran" : ""));
            TQmat A, R;
            SetQmat(A, C->Rows, C->Cols, C->Complex, C->A);
            TVec B, X;
            SetVec(B, C->Complex, Op == opNone ? C->B : C->BTran);
            A.LQRSolve(B, X, &R, Op);
            const int32_t K = std::min(C->Rows, C->Cols);
            ASSERT_EQ(R.Rows(), K);
            ASSERT_EQ(R.Cols(), K);
            EXPECT_EQ(R.Complex(), C->Complex);
            const TDense DA = Dense(A), DR = Dense(R);
            const bool Upper = C->Rows >= C->Cols;
            ExpectTriangular(DR, Upper);
            const TDense Gram = Upper ? Mul(DA, DA, true, false) : Mul(DA, DA, false, true);
            const TDense Product = Upper ? Mul(DR, DR, true, false) : Mul(DR, DR, false, true);
            EXPECT_LT(Norm1Diff(Gram, Product) / (Norm1Diff(Gram, Zero(K, K)) * K * DBL_EPSILON), 30.0);
        }
}

// The rows are (1, t) for t = 1 to 4 and b = 3 + 2t, so an exact fit exists and the least-squares
// solution is x = (3, 2).
TEST(QmatLQRSolve, ConsistentOverdeterminedSystemIsSolvedExactly) {
    TQmat A;
    SetQmat(A, 4, 2, false, {1, 1, 1, 2, 1, 3, 1, 4});
    TVec B, X;
    SetVec(B, false, {5, 7, 9, 11}); // 3 + 2 t
    A.LQRSolve(B, X, nullptr, opNone);
    ASSERT_EQ(X.Length(), 2);
    EXPECT_NEAR(X[0], 3.0, 1e-14);
    EXPECT_NEAR(X[1], 2.0, 1e-14);
    // X may be B itself.
    A.LQRSolve(B, B, nullptr, opNone);
    ASSERT_EQ(B.Length(), 2);
    EXPECT_NEAR(B[0], 3.0, 1e-14);
    EXPECT_NEAR(B[1], 2.0, 1e-14);
}

// The second column is all zeros, so the rank is 1. The solver sets a positive Info and leaves
// QmatError empty instead of raising.
TEST(QmatLQRSolve, RankDeficiencyIsReportedNotRaised) {
    TQmat A;
    SetQmat(A, 3, 2, false, {1, 0, 2, 0, 3, 0});
    TVec B, X;
    SetVec(B, false, {1, 2, 3});
    EXPECT_EQ(RaisedMessage([&] { A.LQRSolve(B, X, nullptr, opNone); }), "");
    EXPECT_GT(A.Info(), 0);
    EXPECT_EQ(A.QmatError(), "");
}

// Bit 6 of the x87 word is reserved and reads as 1.
uint16_t ControlWord() { return Get8087CW() & ~0x0040; }

// Loads Fortran8087CW before the solve and expects Kelrune8087CW afterwards. It then restores
// Kelrune8087CW for the tests that follow.
TEST(QmatLQRSolve, LeavesTheLibraryControlWordLoaded) {
    TQmat A;
    FillRandom(A, 5, 3, false, 9);
    TVec B, X;
    SetVec(B, false, {1, 2, 3, 4, 5});
    Set8087CW(Fortran8087CW);
    A.LQRSolve(B, X, nullptr, opNone);
    EXPECT_EQ(ControlWord(), Kelrune8087CW);
    Set8087CW(Kelrune8087CW);
}

// A is 3x2. With opNone, B must have 3 entries (Rows); with opTran or opHerm, it must have 2
// (Cols). Real and complex storage must match in both directions.
TEST(QmatLQRSolve, ArgumentErrors) {
    TQmat A, Cplx32, BM, XM;
    FillRandom(A, 3, 2, false, 1);
    FillRandom(Cplx32, 3, 2, true, 2);
    TVec B2, B3, C3, X;
    SetVec(B2, false, {1, 2});
    SetVec(B3, false, {1, 2, 3});
    SetVec(C3, true, {1, 2, 3});
    EXPECT_EQ(RaisedMessage([&] { A.LQRSolve(B2, X, nullptr, opNone); }), "fRows <> B.Length");
    EXPECT_EQ(RaisedMessage([&] { A.LQRSolve(B3, X, nullptr, opTran); }), "fCols <> B.Length");
    EXPECT_EQ(RaisedMessage([&] { A.LQRSolve(B3, X, nullptr, opHerm); }), "fCols <> B.Length");
    EXPECT_EQ(RaisedMessage([&] { A.LQRSolve(C3, X, nullptr, opNone); }), "fComplex <> B.Complex");
    EXPECT_EQ(RaisedMessage([&] { Cplx32.LQRSolve(B3, X, nullptr, opNone); }), "fComplex <> B.Complex");
    // With opTran B has Cols elements and X gets Rows.
    EXPECT_EQ(RaisedMessage([&] { A.LQRSolve(B2, X, nullptr, opTran); }), "");
    EXPECT_EQ(X.Length(), 3);

    FillRandom(BM, 3, 2, false, 3);
    // In the matrix form, neither B nor X may be the matrix itself; both aliasing directions raise
    // the same message.
    EXPECT_EQ(RaisedMessage([&] { A.LQRSolve(A, XM, nullptr, opNone); }), "B = Self or X = Self");
    EXPECT_EQ(RaisedMessage([&] { A.LQRSolve(BM, A, nullptr, opNone); }), "B = Self or X = Self");
    EXPECT_EQ(RaisedMessage([&] { A.LQRSolve(BM, XM, nullptr, opTran); }), "fCols <> B.Rows");
    FillRandom(BM, 2, 2, false, 4);
    EXPECT_EQ(RaisedMessage([&] { A.LQRSolve(BM, XM, nullptr, opNone); }), "fRows <> B.Rows");
    FillRandom(BM, 3, 2, true, 5);
    EXPECT_EQ(RaisedMessage([&] { A.LQRSolve(BM, XM, nullptr, opNone); }), "fComplex <> B.Complex");

    // An empty matrix returns at once, before any check.
    TQmat Empty;
    // B3 matches no empty shape, yet the call returns without raising, so the empty check comes
    // before every other check.
    EXPECT_EQ(RaisedMessage([&] { Empty.LQRSolve(B3, X, nullptr, opNone); }), "");
}

} // namespace
