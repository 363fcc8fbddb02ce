// Direct solving through UMFPACK: solutions against scipy.sparse.linalg.spsolve
// and numpy.linalg.inv, every factor system checked against the factors
// UMFPACK itself returns (umfpack_*_get_numeric), real and complex; singular
// matrices, argument errors, status texts, the report at each level, and the
// solver's memory coming back.
#include <gtest/gtest.h>

#include <umfpack.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "kelrune/core/sparse/Ansicrtl.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/sparse/Umfsparse.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/QmatValues.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;
using KelruneTest::SetQmat;
using KelruneTest::SetVec;

namespace {

using C = std::complex<double>;
using CV = std::vector<C>;

// A square matrix in dense row-major form.
struct TDense {
    int n = 0;
    CV A;
    C& operator()(int i, int j) { return A[std::size_t(i) * n + j]; }
    C operator()(int i, int j) const { return A[std::size_t(i) * n + j]; }
};

TDense Zeros(int n) { return {n, CV(std::size_t(n) * n)}; }

// The sparse matrix of D's nonzero entries, complex or real (real parts).
void SetSparse(TSparseQmat& S, const TDense& D, bool Complex) {
    TIntArray Rows, Cols;
    TSampleArray Values;
    TCplxArray CValues;
    for (int i = 0; i < D.n; ++i)
        for (int j = 0; j < D.n; ++j)
            if (D(i, j) != C(0)) {
                Rows.push_back(i);
                Cols.push_back(j);
                Values.push_back(D(i, j).real());
                CValues.push_back({D(i, j).real(), D(i, j).imag()});
            }
    if (Complex)
        S.TripletsToSparse(D.n, D.n, Rows, Cols, CValues);
    else
        S.TripletsToSparse(D.n, D.n, Rows, Cols, Values);
}

CV Get(const TVec& V) {
    CV X(V.Length());
    for (int i = 0; i < V.Length(); ++i)
        X[i] = V.Complex() ? C(V.CValuesPtr()[i].Re, V.CValuesPtr()[i].Im) : C(V.ValuesPtr()[i]);
    return X;
}

double MaxAbs(const CV& X) {
    double M = 0;
    for (C x : X)
        M = std::max(M, std::abs(x));
    return M;
}

double MaxDiff(const CV& X, const CV& Y) {
    double M = 0;
    for (std::size_t i = 0; i < X.size(); ++i)
        M = std::max(M, std::abs(X[i] - Y[i]));
    return M;
}

// y = M x, or M' x (conjugate transpose) when Adjoint.
CV Mul(const TDense& M, const CV& X, bool Adjoint = false) {
    CV Y(M.n);
    for (int i = 0; i < M.n; ++i)
        for (int j = 0; j < M.n; ++j)
            Y[i] += (Adjoint ? std::conj(M(j, i)) : M(i, j)) * X[j];
    return Y;
}

// z[k] = v[Perm[k]] (the permutation applied: P v), and its inverse P' v.
CV Gather(const CV& V, const std::vector<int>& Perm) {
    CV Z(V.size());
    for (std::size_t k = 0; k < V.size(); ++k)
        Z[k] = V[Perm[k]];
    return Z;
}

CV Scatter(const CV& V, const std::vector<int>& Perm) {
    CV Z(V.size());
    for (std::size_t k = 0; k < V.size(); ++k)
        Z[Perm[k]] = V[k];
    return Z;
}

// The factors of P A Q = L U, as UMFPACK makes them for S with S's settings.
struct TFactors {
    TDense L, U;
    std::vector<int> P, Q;
};

TFactors UmfpackFactors(TSparseQmat& S) {
    const int n = S.Cols();
    const bool Cx = S.Complex();
    const double* Ax = S.Values().ValuesPtr();
    const double* Control = S.Control().data();
    void *Symbolic = nullptr, *Numeric = nullptr;
    int Status = Cx ? umfpack_zi_symbolic(n, n, S.Ap().data(), S.Ai().data(), Ax, nullptr, &Symbolic, Control, nullptr)
                    : umfpack_di_symbolic(n, n, S.Ap().data(), S.Ai().data(), Ax, &Symbolic, Control, nullptr);
    EXPECT_EQ(Status, UMFPACK_OK);
    Status = Cx ? umfpack_zi_numeric(S.Ap().data(), S.Ai().data(), Ax, nullptr, Symbolic, &Numeric, Control, nullptr)
                : umfpack_di_numeric(S.Ap().data(), S.Ai().data(), Ax, Symbolic, &Numeric, Control, nullptr);
    EXPECT_EQ(Status, UMFPACK_OK);
    int Lnz = 0, Unz = 0, NRow = 0, NCol = 0, NzUdiag = 0;
    (Cx ? umfpack_zi_get_lunz : umfpack_di_get_lunz)(&Lnz, &Unz, &NRow, &NCol, &NzUdiag, Numeric);
    const int W = Cx ? 2 : 1;
    std::vector<int> Lp(n + 1), Lj(Lnz), Up(n + 1), Ui(Unz);
    std::vector<double> Lx(std::size_t(Lnz) * W), Ux(std::size_t(Unz) * W);
    TFactors F{Zeros(n), Zeros(n), std::vector<int>(n), std::vector<int>(n)};
    int DoRecip = 0;
    Status = Cx ? umfpack_zi_get_numeric(Lp.data(), Lj.data(), Lx.data(), nullptr, Up.data(), Ui.data(), Ux.data(),
                                         nullptr, F.P.data(), F.Q.data(), nullptr, nullptr, &DoRecip, nullptr, Numeric)
                : umfpack_di_get_numeric(Lp.data(), Lj.data(), Lx.data(), Up.data(), Ui.data(), Ux.data(), F.P.data(),
                                         F.Q.data(), nullptr, &DoRecip, nullptr, Numeric);
    EXPECT_EQ(Status, UMFPACK_OK);
    auto Value = [&](const std::vector<double>& X, int p) { return Cx ? C(X[2 * p], X[2 * p + 1]) : C(X[p]); };
    for (int i = 0; i < n; ++i) // L by rows
        for (int p = Lp[i]; p < Lp[i + 1]; ++p)
            F.L(i, Lj[p]) = Value(Lx, p);
    for (int j = 0; j < n; ++j) // U by columns
        for (int p = Up[j]; p < Up[j + 1]; ++p)
            F.U(Ui[p], j) = Value(Ux, p);
    (Cx ? umfpack_zi_free_numeric : umfpack_di_free_numeric)(&Numeric);
    (Cx ? umfpack_zi_free_symbolic : umfpack_di_free_symbolic)(&Symbolic);
    return F;
}

// The left-hand side of the system for x: what must equal b.
CV SystemSide(TSparseSystem System, const TDense& A, const TFactors& F, const CV& X) {
    switch (System) {
        case spsA:
            return Mul(A, X);
        case spsAT:
            return Mul(A, X, true);
        case spsPTL:
            return Scatter(Mul(F.L, X), F.P);
        case spsLTP:
            return Mul(F.L, Gather(X, F.P), true);
        case spsUQT:
            return Mul(F.U, Gather(X, F.Q));
        case spsQUT:
            return Scatter(Mul(F.U, X, true), F.Q);
        case spsL:
            return Mul(F.L, X);
        case spsLT:
            return Mul(F.L, X, true);
        case spsU:
            return Mul(F.U, X);
        case spsUT:
            return Mul(F.U, X, true);
    }
    return {};
}

// ---- Test matrices ---------------------------------------------------------------

// The five-point Laplacian of an m x m grid.
TDense Laplacian2D(int m) {
    TDense D = Zeros(m * m);
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c) {
            const int k = r * m + c;
            D(k, k) = 4;
            if (r > 0)
                D(k, k - m) = -1;
            if (r + 1 < m)
                D(k, k + m) = -1;
            if (c > 0)
                D(k, k - 1) = -1;
            if (c + 1 < m)
                D(k, k + 1) = -1;
        }
    return D;
}

// A reproducible random unsymmetric matrix with about a fifth of its entries
// set (complex parts too) and a diagonal that keeps it regular.
TDense RandomUnsymmetric(int n, uint32_t Seed) {
    auto Next = [&Seed] {
        Seed = Seed * 1664525u + 1013904223u;
        return double(Seed >> 8) / double(1u << 24); // [0, 1)
    };
    TDense D = Zeros(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i == j || Next() < 0.2)
                D(i, j) = C(2 * Next() - 1, 2 * Next() - 1) + (i == j ? C(3, 0) : C(0));
    return D;
}

// D with column Col emptied: structurally singular.
TDense WithEmptyColumn(TDense D, int Col) {
    for (int i = 0; i < D.n; ++i)
        D(i, Col) = 0;
    return D;
}

TDense RealParts(TDense D) {
    for (C& x : D.A)
        x = x.real();
    return D;
}

// The 5 x 5 real and 4 x 4 complex systems solved by scipy.sparse.linalg.spsolve.
TDense Real5() { return {5, {4, -1, 0, 0, 2, 1, 5, -2, 0, 0, 0, 3, 6, 1, 0, -2, 0, 1, 7, -1, 0, 1, 0, -3, 8}}; }
const CV Real5B{1, -2, 3, 0.5, 4};
const CV Real5X{-0.05920577617328519, -0.15956678700361007, 0.5714801444043321, 0.04981949458483754,
                0.5386281588447653};

// The 5 x 5 real system, ready to solve.
void SetReal5(TSparseQmat& S, TVec& B) {
    SetSparse(S, Real5(), false);
    SetVec(B, false, Real5B);
}
TDense Complex4() {
    using namespace std::complex_literals;
    return {4, {3. + 1i, 0, 1. - 2i, 0, 0, 2. - 1i, 0, 1i, 1i, 0, 4, -1. + 1i, 2, 1. + 1i, 0, 5. - 2i}};
}
const CV Complex4B{{1, 1}, -2, {0, 0.5}, {3, -1}};

// Each test starts with an empty report and the default sizes of things.
class SparseSolve : public ::testing::Test {
protected:
    void SetUp() override { RtlStrings.Clear(); }
    void TearDown() override { RtlStrings.Clear(); }
};

} // namespace

// ---- Solutions against scipy and numpy ---------------------------------------------

TEST_F(SparseSolve, SolutionsMatchScipy) {
    struct TCase {
        bool Complex;
        TSparseSystem System;
        CV Expected;
    };
    const TCase Cases[] = {
        {false, spsA, Real5X},
        {false,
         spsAT,
         {0.4898916967509025, -0.5518652226233454, 0.28206979542719623, 0.20385078219013236, 0.40300842358604094}},
        {true,
         spsA,
         {{0.4270209401504623, 0.35694091714983944},
          {-0.6848914658105324, -0.5549858642004888},
          {0.2143130959796828, -0.06921749964061523},
          {0.4250802625904451, 0.07523120417844653}}},
        // ' is the conjugate transpose for complex matrices.
        {true,
         spsAT,
         {{-0.14763524845464562, 0.6715463127126359},
          {-0.6371651732234415, 0.7010877377928987},
          {0.37268196846997936, 0.03093104604916384},
          {0.3702141933010686, -0.3947961090612871}}},
    };
    for (const auto& Case : Cases) {
        TSparseQmat S;
        SetSparse(S, Case.Complex ? Complex4() : Real5(), Case.Complex);
        S.SetSparseSystem(Case.System);
        TVec B, X;
        SetVec(B, Case.Complex, Case.Complex ? Complex4B : Real5B);
        S.Solve(B, X);
        EXPECT_EQ(S.QmatError(), "");
        EXPECT_EQ(X.Complex(), Case.Complex);
        EXPECT_LT(MaxDiff(Get(X), Case.Expected), 1e-14) << S.SystemText() << " complex " << Case.Complex;
        EXPECT_GE(S.ActualIters(), 0);
        EXPECT_LE(S.ActualIters(), S.RefinmentIters());
        EXPECT_EQ(S.ActualIters(), int(S.Info()[80]));
        EXPECT_LT(S.BackError(), 1e-15);
    }
}

TEST_F(SparseSolve, InverseMatchesNumpy) {
    const CV RealInv{
        0.22454873646209386,  0.04500601684717208,  0.0197352587244284,   -0.02839951865222623, -0.05968712394705175,
        -0.04115523465703971, 0.15788206979542718,  0.05318892900120337,  -0.00336943441636583, 0.0098676293622142,
        0.00938628158844765,  -0.08279181708784597, 0.14283995186522264,  -0.02262334536702768, -0.00517448856799037,
        0.06714801444043321,  0.02310469314079422,  -0.01660649819494585, 0.14584837545126353,  0.00144404332129964,
        0.03032490974729242,  -0.01107099879663056, -0.01287605294825511, 0.05511432009626955,  0.1243080625752106};
    const CV CplxInv{{0.3450093440030667, -0.14049547175235994},   {0.02453399779577364, -0.01887967799127893},
                     {-0.01600460012458673, 0.20762853993962335},  {0.01605251808903157, 0.04624083568929991},
                     {-0.02415065408021468, 0.0498346830226652},   {0.35828262015429585, 0.1813215774593895},
                     {-0.01887967799127893, -0.02453399779577363}, {0.0488763237337678, -0.053236858498251},
                     {-0.06569552925391728, -0.05491398725382145}, {-0.03133834874694523, -0.03057166131582731},
                     {0.29388087594039003, -0.01911926781350327},  {0.06152666634721357, -0.03172169246250418},
                     {-0.12382002012554506, 0.00153337486223585},  {-0.0043605347644832, -0.1021131822320188},
                     {0.03018831760026834, -0.06229335377833149},  {0.15535004073026978, 0.04451578896928459}};
    for (bool Complex : {false, true}) {
        TSparseQmat S;
        SetSparse(S, Complex ? Complex4() : Real5(), Complex);
        TQmat Y;
        S.Inv(Y);
        const CV& Expected = Complex ? CplxInv : RealInv;
        ASSERT_EQ(Y.Rows(), S.Cols());
        ASSERT_EQ(Y.Cols(), S.Cols());
        EXPECT_EQ(Y.Complex(), Complex);
        for (int k = 0; k < Y.Rows() * Y.Cols(); ++k) {
            C y = Complex ? C(Y.CValuesPtr()[k].Re, Y.CValuesPtr()[k].Im) : C(Y.ValuesPtr()[k]);
            EXPECT_NEAR(std::abs(y - Expected[k]), 0, 1e-15) << k;
        }
        EXPECT_EQ(S.QmatError(), "");
    }
}

// ---- Every system against UMFPACK's own factors --------------------------------------

TEST_F(SparseSolve, EverySystemSatisfiesItsEquation) {
    const std::pair<const char*, TDense> Matrices[] = {
        {"Laplacian 5x5 grid", Laplacian2D(5)},
        {"random unsymmetric 30", RandomUnsymmetric(30, 12345)},
    };
    for (const auto& [Name, Dense] : Matrices)
        for (bool Complex : {false, true}) {
            const TDense A = Complex ? Dense : RealParts(Dense);
            TSparseQmat S;
            SetSparse(S, A, Complex);
            const TFactors F = UmfpackFactors(S);
            CV B(A.n);
            for (int i = 0; i < A.n; ++i)
                B[i] = Complex ? C(1 + i % 3, 0.5 - i % 2) : C(1 + i % 3);
            TVec Bv, X;
            SetVec(Bv, Complex, B);
            for (int System = spsA; System <= spsUT; ++System) {
                S.SetSparseSystem(TSparseSystem(System));
                S.Solve(Bv, X);
                ASSERT_EQ(S.QmatError(), "");
                EXPECT_GE(S.BackError(), 0); // no estimate is no error, never a negative one
                const CV Side = SystemSide(TSparseSystem(System), A, F, Get(X));
                EXPECT_LT(MaxDiff(Side, B), 1e-12 * MaxAbs(B))
                    << Name << (Complex ? " complex " : " real ") << S.SystemText();
            }
        }
}

TEST_F(SparseSolve, FactorsAreOfTheUnscaledMatrix) {
    // With scaling off P A Q = L U holds for A itself, which is what gives
    // the factor systems their meaning.
    const TDense A = RandomUnsymmetric(20, 777);
    TSparseQmat S;
    EXPECT_EQ(S.Control()[UmfControlScale], UMFPACK_SCALE_NONE);
    SetSparse(S, A, true);
    const TFactors F = UmfpackFactors(S);
    double Worst = 0;
    for (int k = 0; k < A.n; ++k)
        for (int l = 0; l < A.n; ++l) {
            C LU = 0;
            for (int m = 0; m < A.n; ++m)
                LU += F.L(k, m) * F.U(m, l);
            Worst = std::max(Worst, std::abs(LU - A(F.P[k], F.Q[l])));
        }
    EXPECT_LT(Worst, 1e-13);
}

TEST_F(SparseSolve, MatrixRightHandSideSolvesEachColumn) {
    for (bool Complex : {false, true}) {
        const TDense A = Complex ? RandomUnsymmetric(12, 99) : RealParts(RandomUnsymmetric(12, 99));
        TSparseQmat S;
        SetSparse(S, A, Complex);
        CV Bvals(12 * 12);
        for (std::size_t k = 0; k < Bvals.size(); ++k)
            Bvals[k] = Complex ? C(std::sin(double(k)), std::cos(3.0 * k)) : C(std::sin(double(k)));
        TQmat B, X;
        SetQmat(B, 12, 12, Complex, Bvals);
        S.Solve(B, X);
        EXPECT_EQ(S.QmatError(), "");
        for (int j = 0; j < 12; ++j) {
            CV Xj(12), Bj(12);
            for (int i = 0; i < 12; ++i) {
                Xj[i] = Complex ? C(X.CValuesPtr()[i * 12 + j].Re, X.CValuesPtr()[i * 12 + j].Im)
                                : C(X.ValuesPtr()[i * 12 + j]);
                Bj[i] = Bvals[i * 12 + j];
            }
            EXPECT_LT(MaxDiff(Mul(A, Xj), Bj), 1e-12) << j;
        }
        // B may be X itself.
        S.Solve(B, B);
        EXPECT_EQ(std::vector<double>(B.ValuesPtr(), B.ValuesPtr() + (Complex ? 288 : 144)),
                  std::vector<double>(X.ValuesPtr(), X.ValuesPtr() + (Complex ? 288 : 144)));
    }
}

TEST_F(SparseSolve, VectorMayBeSolvedInPlace) {
    TSparseQmat S;
    SetSparse(S, Real5(), false);
    TVec X;
    SetVec(X, false, Real5B);
    S.Solve(X, X);
    EXPECT_LT(MaxDiff(Get(X), Real5X), 1e-14);
}

TEST_F(SparseSolve, UnsortedColumnsWithDuplicatesAreSolved) {
    // Columns stored out of row order with a duplicate, as products leave
    // them: the solve sees the summed, sorted matrix; the storage is kept.
    TSparseQmat S;
    S.Size(3, 3, 6, false);
    S.Ap() = {0, 3, 4, 6};
    S.Ai() = {2, 0, 0, 1, 2, 0};
    const double V[] = {1, 3, 1, 4, 5, 2}; // A = [[4,0,2],[0,4,0],[1,0,5]]
    std::copy(std::begin(V), std::end(V), S.Values().ValuesPtr());
    TVec B, X;
    SetVec(B, false, {8, 8, 11});
    S.Solve(B, X);
    EXPECT_EQ(S.QmatError(), "");
    EXPECT_LT(MaxDiff(Get(X), {1, 2, 2}), 1e-15);
    EXPECT_EQ(S.Ai(), (TIntArray{2, 0, 0, 1, 2, 0}));
    EXPECT_EQ(S.NonZeros(), 6);
}

// ---- Kept analysis ---------------------------------------------------------------------

TEST_F(SparseSolve, KeptAnalysisServesNewValuesOfThePattern) {
    TSparseQmat S;
    TVec B, X;
    SetReal5(S, B);
    S.Solve(B, X);
    void* Analysis = S.Symbolic();
    ASSERT_NE(Analysis, nullptr);
    EXPECT_EQ(S.Numeric(), nullptr); // the factorization lives only within a solve
    S.SetAutoPattern(false);
    for (double& v : S.Values().Values())
        v *= 2;
    S.Solve(B, X);
    EXPECT_EQ(S.QmatError(), "");
    EXPECT_EQ(S.Symbolic(), Analysis);
    CV Half = Real5X;
    for (C& x : Half)
        x /= 2;
    EXPECT_LT(MaxDiff(Get(X), Half), 1e-14);
}

TEST_F(SparseSolve, NoAnalysisReportsInvalidSymbolicObject) {
    TSparseQmat S;
    TVec B, X;
    SetReal5(S, B);
    S.SetAutoPattern(false);
    S.Solve(B, X);
    EXPECT_EQ(S.QmatError(), "umfpack_numeric: invalid_Symbolic_object");
    EXPECT_NE(RtlStrings.DataString().find("umfpack_numeric failed!\n"), std::string::npos);
    // The solve step still runs, and fails too; the first failure is kept.
    EXPECT_NE(RtlStrings.DataString().find("umfpack_solve failed!\n"), std::string::npos);
}

TEST_F(SparseSolve, AnalysisOfTheOtherKindIsNoAnalysis) {
    TSparseQmat S;
    TVec B, X;
    SetReal5(S, B);
    S.Solve(B, X);
    S.SetAutoPattern(false);
    S.SetComplex(true);
    SetVec(B, true, Real5B);
    S.Solve(B, X);
    EXPECT_EQ(S.QmatError(), "umfpack_numeric: invalid_Symbolic_object");
}

// ---- Singular matrices -----------------------------------------------------------------

TEST_F(SparseSolve, EmptyColumnIsReportedSingular) {
    for (bool Complex : {false, true}) {
        TSparseQmat S;
        SetSparse(S, WithEmptyColumn(Laplacian2D(3), 4), Complex);
        TVec B, X;
        SetVec(B, Complex, CV(9, 1.0));
        RtlStrings.WriteString("from before\n");
        EXPECT_EQ(RaisedMessage([&] { S.Solve(B, X); }), "");
        EXPECT_EQ(S.QmatError(), "umfpack_numeric: Singular matrix!");
        const std::string Report = RtlStrings.DataString();
        EXPECT_NE(Report.find("umfpack_numeric failed!\n"), std::string::npos);
        EXPECT_EQ(Report.find("from before"), std::string::npos); // AutoClearReport
        EXPECT_EQ(S.Numeric(), nullptr);
    }
}

// ---- Argument errors raise before UMFPACK runs ---------------------------------------

TEST_F(SparseSolve, ArgumentErrorsRaiseBeforeTheSolver) {
    TSparseQmat Real, Cplx, Wide;
    SetSparse(Real, Real5(), false);
    SetSparse(Cplx, Complex4(), true);
    Wide.TripletsToSparse(3, 4, {0, 1, 2}, {0, 1, 3}, TSampleArray{1, 2, 3});
    TVec B4, B5, C5, C4;
    SetVec(B4, false, CV(4, 1.0));
    SetVec(B5, false, CV(5, 1.0));
    SetVec(C5, true, CV(5, 1.0));
    SetVec(C4, true, CV(4, 1.0));
    TVec X;
    TQmat M55, M45, Q, Y;
    M55.Size(5, 5, false);
    M45.Size(4, 5, false);
    const std::pair<std::function<void()>, const char*> Cases[] = {
        {[&] { Real.Solve(B4, X); }, "FCols <> B.Length"},
        {[&] { Real.Solve(C5, X); }, "B.Complex"},
        {[&] { Cplx.Solve(B4, X); }, "B.Complex <> Complex"},
        {[&] { Wide.Solve(B4, X); }, "not Quadratic"},
        {[&] { Real.Solve(M45, Q); }, "FCols <> B.Rows"},
        {[&] { Real.Solve(TQmat().Size(5, 4, false), Q); }, "FCols <> B.Cols"},
        {[&] { Real.Solve(TQmat().Size(0, 5, false), Q); }, "B.Rows = 0!"},
        {[&] { Real.Solve(TQmat().Size(5, 5, true), Q); }, "B.Complex"},
        {[&] { Wide.Inv(Y); }, "not Quadratic"},
    };
    for (const auto& [Action, Message] : Cases) {
        RtlStrings.WriteString("untouched");
        EXPECT_EQ(RaisedMessage(Action), Message);
        EXPECT_EQ(RtlStrings.DataString(), "untouched");
        RtlStrings.Clear();
    }
    EXPECT_EQ(Real.Symbolic(), nullptr);
    EXPECT_EQ(Wide.Symbolic(), nullptr);
}

TEST_F(SparseSolve, BrokenColumnStartsRaise) {
    TSparseQmat S;
    TVec B, X;
    SetReal5(S, B);
    S.Ap().back() = 100; // would have UMFPACK read past the entries
    EXPECT_EQ(RaisedMessage([&] { S.Solve(B, X); }),
              "Sparse matrix: Ap[Cols] <> NonZeros (Ap[5] = 100, NonZeros = 16)");
    S.Ap().pop_back();
    EXPECT_EQ(RaisedMessage([&] { S.Solve(B, X); }), "Length(ap)-1 <> FCols");
}

TEST_F(SparseSolve, NoColumnsOnlySizesX) {
    TSparseQmat S;
    TVec B, X;
    SetVec(B, true, CV(3, 1.0));
    S.Solve(B, X);
    EXPECT_EQ(X.Length(), 3);
    EXPECT_TRUE(X.Complex());
    TQmat Y;
    S.Inv(Y);
    EXPECT_EQ(Y.Rows(), 0);
    EXPECT_EQ(Y.Cols(), 0);
    EXPECT_EQ(S.Symbolic(), nullptr);
}

// ---- Status texts ------------------------------------------------------------------------

TEST_F(SparseSolve, StatusTextsFollowTheStepName) {
    const std::pair<int, const char*> Cases[] = {
        {-1, "step: Out of memory!"},
        {-2, "step: Singular matrix!"},
        {1, "step: Singular matrix!"},
        {-3, "step: invalid_Numeric_object!"},
        {-4, "step: invalid_Symbolic_object"},
        {-5, "step: argument_missing"},
        {-6, "step: n_nonpositive"},
        {-7, "step: nz_negative"},
        {-8, "step: jumbled_matrix"},
        {-9, "step: Ap0_nonzero"},
        {-10, "step: row_index_out_of_bounds"},
        {-11, "step: different_pattern"},
        {-12, "step: col_length_negative"},
        {-13, "step: invalid_system"},
        {-14, "step: invalid_triplet"},
        {-15, "step: invalid_permutation"},
        {-16, "step: problem_too_large"},
        {-911, "step: internal_error"},
        {2, "step: determinant_underflow"},
        {3, "step: determinant_overflow"},
        {-17, "step: file_IO"},
        {-18, "step: ordering_failed"},
        {-99, ""},
    };
    for (const auto& [Status, Text] : Cases) {
        TSparseQmat S;
        S.SetReportLevel(prlNone);
        RtlStrings.Clear();
        S.UmfErrorCheck(Status, "step", false, false);
        EXPECT_EQ(S.QmatError(), Text) << Status;
        EXPECT_EQ(RtlStrings.DataString(), "step failed!\n") << Status;
    }
}

TEST_F(SparseSolve, FirstFailureKeepsItsText) {
    TSparseQmat S;
    S.SetReportLevel(prlNone);
    S.UmfErrorCheck(UMFPACK_OK, "a", false, false);
    EXPECT_EQ(RtlStrings.DataString(), "");
    S.UmfErrorCheck(-4, "b", false, false);
    S.UmfErrorCheck(-3, "c", false, false);
    S.UmfErrorCheck(UMFPACK_OK, "d", true, false);
    EXPECT_EQ(S.QmatError(), "b: invalid_Symbolic_object");
    EXPECT_EQ(RtlStrings.DataString(), "b failed!\nc failed!\n");
}

// ---- The report by level ------------------------------------------------------------------

TEST_F(SparseSolve, ReportGrowsWithTheLevel) {
    struct TRun {
        std::string Good, Singular;
    };
    auto Run = [](TReportLevel Level) {
        TRun R;
        TSparseQmat S;
        S.SetReportLevel(Level);
        SetSparse(S, Laplacian2D(4), false);
        TVec B, X;
        SetVec(B, false, CV(16, 1.0));
        S.Solve(B, X);
        R.Good = RtlStrings.DataString();
        S.Ap()[6] = S.Ap()[5]; // column 5 emptied: its entries join column 6
        S.Solve(B, X);
        R.Singular = RtlStrings.DataString();
        EXPECT_EQ(S.QmatError(), "umfpack_numeric: Singular matrix!");
        return R;
    };
    const TRun None = Run(prlNone), Errors = Run(prlErrorsOnly), Basic = Run(prlBasic), Extensive = Run(prlExtensive),
               Complete = Run(prlComplete), All = Run(prlAll);
    // Nothing from UMFPACK at prlNone: only the failed steps.
    EXPECT_EQ(None.Good, "");
    EXPECT_EQ(None.Singular, "umfpack_numeric failed!\numfpack_solve failed!\n");
    // Errors only: a good solve is silent, a failure explained.
    EXPECT_EQ(Errors.Good, "");
    EXPECT_GT(Errors.Singular.size(), None.Singular.size());
    // From prlBasic on the statistics and status of every solve.
    EXPECT_NE(Basic.Good.find("OK"), std::string::npos);
    EXPECT_GT(Basic.Singular.size(), Errors.Singular.size());
    // The object reports, each after its label, from prlExtensive on.
    EXPECT_EQ(Basic.Good.find("Vector b: "), std::string::npos);
    for (const char* Label : {"Vector b: ", "Symbolic factorization: ", "Numeric factorization: ", "Vector x: "})
        EXPECT_NE(Extensive.Good.find(Label), std::string::npos) << Label;
    EXPECT_GT(Extensive.Good.size(), Basic.Good.size());
    EXPECT_GT(Complete.Good.size(), Extensive.Good.size());
    EXPECT_GT(All.Good.size(), Complete.Good.size());
}

namespace {

// A report without UMFPACK's timing lines: their seconds, and whether a
// "mflops" line appears at all, depend on the clock.
// UMFPACK prints its timings in lines marked "(sec)", "mflops" or "time";
// some of them only when the clock moved, so they come and go with the load.
std::string WithoutTimings(const std::string& Report) {
    std::istringstream In(Report);
    std::string Line, Kept;
    const auto Has = [&](const char* Word) { return Line.find(Word) != std::string::npos; };
    while (std::getline(In, Line))
        if (!Has("(sec)") && !Has("mflops") && !Has("time"))
            Kept += Line + '\n';
    return Kept;
}

} // namespace

TEST_F(SparseSolve, ReportAccumulatesWithoutAutoClear) {
    TSparseQmat S;
    TVec B, X;
    SetReal5(S, B);
    S.SetAutoClearReport(false);
    S.Solve(B, X);
    const std::string One = WithoutTimings(RtlStrings.DataString());
    ASSERT_FALSE(One.empty());
    S.Solve(B, X);
    EXPECT_EQ(WithoutTimings(RtlStrings.DataString()), One + One);
    S.SetAutoClearReport(true);
    S.Solve(B, X);
    EXPECT_EQ(WithoutTimings(RtlStrings.DataString()), One);
}

// ---- The solver's memory comes back ----------------------------------------------------

namespace {

// Counts UMFPACK's live allocations through SuiteSparse's memory routines.
std::atomic<long> LiveBlocks{0};
void* (*SavedMalloc)(size_t) = nullptr;
void* (*SavedCalloc)(size_t, size_t) = nullptr;
void* (*SavedRealloc)(void*, size_t) = nullptr;
void (*SavedFree)(void*) = nullptr;

void* CountingMalloc(size_t n) {
    void* p = std::malloc(n);
    if (p)
        ++LiveBlocks;
    return p;
}
void* CountingCalloc(size_t n, size_t s) {
    void* p = std::calloc(n, s);
    if (p)
        ++LiveBlocks;
    return p;
}
void* CountingRealloc(void* p, size_t n) {
    void* q = std::realloc(p, n);
    if (!p && q)
        ++LiveBlocks;
    return q;
}
void CountingFree(void* p) {
    if (p)
        --LiveBlocks;
    std::free(p);
}

class SolverMemory : public SparseSolve {
protected:
    void SetUp() override {
        SparseSolve::SetUp();
        SavedMalloc = SuiteSparse_config.malloc_func;
        SavedCalloc = SuiteSparse_config.calloc_func;
        SavedRealloc = SuiteSparse_config.realloc_func;
        SavedFree = SuiteSparse_config.free_func;
        SuiteSparse_config.malloc_func = CountingMalloc;
        SuiteSparse_config.calloc_func = CountingCalloc;
        SuiteSparse_config.realloc_func = CountingRealloc;
        SuiteSparse_config.free_func = CountingFree;
        LiveBlocks = 0;
    }
    void TearDown() override {
        SuiteSparse_config.malloc_func = SavedMalloc;
        SuiteSparse_config.calloc_func = SavedCalloc;
        SuiteSparse_config.realloc_func = SavedRealloc;
        SuiteSparse_config.free_func = SavedFree;
        SparseSolve::TearDown();
    }
};

} // namespace

TEST_F(SolverMemory, AnalysisIsReleasedWithTheMatrix) {
    for (bool Complex : {false, true}) {
        {
            TSparseQmat S;
            SetSparse(S, Laplacian2D(4), Complex);
            TVec B, X;
            SetVec(B, Complex, CV(16, 1.0));
            S.Solve(B, X);
            const long AfterOne = LiveBlocks;
            EXPECT_GT(AfterOne, 0); // the kept analysis
            S.Solve(B, X);
            EXPECT_EQ(LiveBlocks, AfterOne); // the earlier one was released
            TQmat Y;
            S.Inv(Y);
            EXPECT_EQ(LiveBlocks, AfterOne);
        }
        EXPECT_EQ(LiveBlocks, 0) << Complex;
    }
}

TEST_F(SolverMemory, FailedSolvesLeaveNothingBehind) {
    {
        TSparseQmat S;
        SetSparse(S, WithEmptyColumn(Laplacian2D(3), 2), false);
        TVec B, X;
        SetVec(B, false, CV(9, 1.0));
        S.Solve(B, X); // a singular factorization is made, then released
        EXPECT_EQ(S.Numeric(), nullptr);
    }
    EXPECT_EQ(LiveBlocks, 0);
}
