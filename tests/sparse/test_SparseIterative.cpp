// The sparse matrix's iterative solve: every method against
// scipy.sparse.linalg.spsolve's solution under both convergence checks, the
// arguments each driver receives, every error flag's text, warnings, and the
// argument errors raised before any driver runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelrune/core/math/RuraBind.h"
#include "kelrune/core/math/RuraNative.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/SparseGrids.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// TTriads hold 1-based indices. Subtracting 1 gives the 0-based rows and columns that
// TripletsToSparse takes here, and T.n serves as both dimensions, so the matrix is always square.
void SetSparse(TSparseQmat& S, const TTriads& T) {
    TIntArray Rows, Cols;
    for (std::size_t k = 0; k < T.a.size(); ++k) {
        // For example, a triad with ia = 1 and ja = 3 lands at row 0, column 2.
        Rows.push_back(T.ia[k] - 1);
        Cols.push_back(T.ja[k] - 1);
    }
    S.TripletsToSparse(T.n, T.n, Rows, Cols, T.a);
}

void SetVec(TVec& V, const std::vector<double>& X) {
    // A false second argument keeps the vector real; the copy then writes X.size() doubles through
    // ValuesPtr, so X must not be complex.
    V.Size(static_cast<int32_t>(X.size()), false);
    std::copy(X.begin(), X.end(), V.ValuesPtr());
}

// Reads Length doubles, which is only the whole vector when V is real.
std::vector<double> Get(const TVec& V) { return {V.ValuesPtr(), V.ValuesPtr() + V.Length()}; }

// Solves T's system with b (GridRhs by default) from X = 0.
std::vector<double> Solve(TSparseQmat& S, const TTriads& T, bool Symmetric, const std::vector<double>& b = GridRhs) {
    // X starts at zero on every call, so the result and the iteration count never depend on an
    // earlier solve's X, even when S is reused.
    SetSparse(S, T);
    TVec B, X;
    SetVec(B, b);
    SetVec(X, std::vector<double>(T.n, 0.0));
    S.SolveIterative(B, X, Symmetric);
    return Get(X);
}

// Indexes by the enum's value, so Names must stay in the order of TIterativeMethod's values, as
// AllMethods does.
const char* MethodName(TIterativeMethod M) {
    static const char* Names[] = {"itmSGS",   "itmICCG", "itmILUR",    "itmJAC", "itmLUBC",
                                  "itmSLUCN", "itmLUCS", "itmLUGMRES", "itmLUOM"};
    return Names[M];
}

constexpr TIterativeMethod AllMethods[] = {itmSGS,   itmICCG, itmILUR,    itmJAC, itmLUBC,
                                           itmSLUCN, itmLUCS, itmLUGMRES, itmLUOM};

bool ForSymmetricPositiveDefinite(TIterativeMethod M) { return M == itmSGS || M == itmICCG || M == itmJAC; }

TEST(SparseIterative, EveryMethodConvergesUnderBothChecks) {
    for (TIterativeMethod Method : AllMethods)
        for (TConvergenceCheck Check : {cvcNorm2, cvcNorm2InvA})
            for (bool Symmetric : {false, true}) {
                // Symmetric runs hand only the lower triangle, so they and the three methods
                // listed in ForSymmetricPositiveDefinite get the Laplacian. Every other run gets
                // convection-diffusion: itmLUBC unsymmetric solves ConvectionDiffusion(4), while
                // itmLUBC symmetric solves Laplacian(4, true).
                const bool Spd = ForSymmetricPositiveDefinite(Method) || Symmetric;
                SCOPED_TRACE(std::string(MethodName(Method)) + (Check == cvcNorm2 ? " cvcNorm2" : " cvcNorm2InvA") +
                             (Symmetric ? " symmetric" : ""));
                TSparseQmat S;
                S.SetIterativeMethod(Method);
                S.SetConvergenceCheck(Check);
                S.SetTolerance(1e-10);
                // A grid of 4 gives 16 unknowns, the length of GridRhs.
                const TTriads T = Spd ? Laplacian(4, Symmetric) : ConvectionDiffusion(4);
                const auto X = Solve(S, T, Symmetric);
                EXPECT_EQ(S.QmatError(), "");
                EXPECT_EQ(S.IterativeStatus(), 0);
                EXPECT_FALSE(S.IterativeWarning());
                EXPECT_GT(S.ActualIters(), 0);
                EXPECT_LE(S.BackError(), 1e-10);
                EXPECT_EQ(S.Tolerance(), 1e-10);
                // The bound on X is ten times looser than the one on BackError, which the
                // tolerance governs directly.
                EXPECT_LE(MaxDifference(X, Spd ? LaplacianSolution : ConvectionDiffusionSolution), 1e-9);
            }
}

TEST(SparseIterative, JacobiOnASmallDiagonallyDominantMatrix) {
    TSparseQmat S;
    S.SetIterativeMethod(itmJAC);
    // Each diagonal entry outweighs the rest of its row, the condition under which Jacobi
    // converges.
    SetSparse(S, FromDense({{4, 1, 0}, {1, 5, 2}, {0, 2, 6}}));
    TVec B, X;
    // Check: 4·1 + 1·1 = 5, 1 + 5 + 2·2 = 10 and 2·1 + 6·2 = 14.
    SetVec(B, {5, 10, 14}); // x = (1, 1, 2)
    SetVec(X, {0, 0, 0});
    S.SolveIterative(B, X, false);
    EXPECT_EQ(S.QmatError(), "");
    EXPECT_LE(S.ActualIters(), S.MaxIters());
    EXPECT_LE(MaxDifference(Get(X), {1, 1, 2}), 1e-12);
}

TEST(SparseIterative, XMayBeB) {
    TSparseQmat S;
    S.SetIterativeMethod(itmLUBC);
    SetSparse(S, ConvectionDiffusion(4));
    TVec B;
    SetVec(B, GridRhs);
    // The same vector is both right side and initial guess, and it ends up holding the solution.
    S.SolveIterative(B, B, false);
    EXPECT_EQ(S.QmatError(), "");
    EXPECT_LE(MaxDifference(Get(B), ConvectionDiffusionSolution), 1e-10);
}

// As many entries as unknowns: every method's arrays must still be long
// enough for what its driver writes.
TEST(SparseIterative, DiagonalMatrixWithEveryMethod) {
    // Diagonal entries 2, 4, 6, 8 against b = (2, 4, 6, 8) give x = (1, 1, 1, 1), with nz equal to
    // n = 4.
    TTriads T;
    T.n = 4;
    for (int32_t i = 0; i < 4; ++i)
        T.Add(i, i, 2.0 * (i + 1));
    for (TIterativeMethod Method : AllMethods) {
        TSparseQmat S;
        S.SetIterativeMethod(Method);
        SetSparse(S, T);
        TVec B, X;
        SetVec(B, {2, 4, 6, 8});
        SetVec(X, {0, 0, 0, 0});
        S.SolveIterative(B, X, false);
        EXPECT_EQ(S.QmatError(), "") << MethodName(Method);
        EXPECT_LE(MaxDifference(Get(X), {1, 1, 1, 1}), 1e-12) << MethodName(Method);
    }
}

TEST(SparseIterative, VectorCountOfOneKeepsTwoVectors) {
    for (TIterativeMethod Method : {itmLUGMRES, itmLUOM}) {
        TSparseQmat S;
        S.SetIterativeMethod(Method);
        S.SetVectorCount(1);
        // The stored count is raised to 2 at once, before any solve.
        EXPECT_EQ(S.VectorCount(), 2);
        Solve(S, ConvectionDiffusion(4), false);
        EXPECT_EQ(S.QmatError(), "") << MethodName(Method);
    }
}

// ---- Argument errors -------------------------------------------------------------

TEST(SparseIterativeArguments, RaiseBeforeAnyDriverRuns) {
    TSparseQmat S;
    SetSparse(S, Laplacian(2));
    S.SetQmatError("untouched");
    TVec B, X;
    SetVec(B, {1, 2, 3, 4});
    // Five unknowns against four: the first check hit is the length mismatch.
    SetVec(X, {0, 0, 0, 0, 0});
    EXPECT_EQ(RaisedMessage([&] { S.SolveIterative(B, X, false); }), "B.Length <> X.Length");
    // Matching lengths but a complex X exposes the next check, so the checks run in the order of
    // length, then complexity, then size against the matrix.
    X.Size(4, true);
    EXPECT_EQ(RaisedMessage([&] { S.SolveIterative(B, X, false); }), "B.Complex or X.Complex");
    SetVec(B, {1, 2, 3});
    SetVec(X, {0, 0, 0});
    // Both 3-long vectors now agree with each other but not with the 4 columns.
    EXPECT_EQ(RaisedMessage([&] { S.SolveIterative(B, X, false); }), "FCols <> B.Length");

    // Not square: 4 x 3 (rows beyond the columns).
    TSparseQmat Tall;
    Tall.TripletsToSparse(4, 3, {0, 1, 2, 3}, {0, 1, 2, 0}, TSampleArray{1, 1, 1, 1});
    Tall.SetQmatError("untouched");
    SetVec(X, {7, 7, 7});
    // B and X both match the 3 columns, so squareness alone fails.
    EXPECT_EQ(RaisedMessage([&] { Tall.SolveIterative(B, X, false); }), "not Quadratic");
    // The raise leaves X and the error text as they were.
    EXPECT_EQ(Get(X), std::vector<double>({7, 7, 7}));
    EXPECT_EQ(Tall.QmatError(), "untouched");

    TSparseQmat Complex;
    // The last entry (1, 1) makes the matrix truly complex.
    Complex.TripletsToSparse(3, 3, {0, 1, 2}, {0, 1, 2}, TCplxArray{{1, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(RaisedMessage([&] { Complex.SolveIterative(B, X, false); }), "Iterative solve: matrix must be real!");
    EXPECT_EQ(S.QmatError(), "untouched");
}

TEST(SparseIterativeArguments, SymmetricNeedsTheLowerTriangleOnly) {
    TSparseQmat S;
    // Laplacian's default pattern includes the upper triangle, which the symmetric form rejects,
    // while the same matrix solves without error as unsymmetric.
    SetSparse(S, Laplacian(4));
    TVec B, X;
    SetVec(B, GridRhs);
    SetVec(X, std::vector<double>(16, 0.0));
    EXPECT_EQ(RaisedMessage([&] { S.SolveIterative(B, X, true); }),
              "Iterative solve: Symmetric matrix must contain only lower triangle!");
    S.SolveIterative(B, X, false);
    EXPECT_EQ(S.QmatError(), "");
}

// ---- Solver failures and warnings -------------------------------------------------

TEST(SparseIterativeFailures, TooFewIterations) {
    TSparseQmat S;
    // Two iterations are too few for 16 unknowns, so the driver stops at the limit.
    S.SetMaxIters(2);
    S.SetIterativeMethod(itmLUBC);
    Solve(S, ConvectionDiffusion(4), false);
    EXPECT_EQ(S.QmatError(), "Method failed to converge in ITMAX steps");
    EXPECT_EQ(S.ActualIters(), 2);
    EXPECT_FALSE(S.IterativeWarning());
    // GMRES keeps its code 2 for a stall: reaching MaxIters is no stall and
    // no warning, since X has not converged.
    S.SetIterativeMethod(itmLUGMRES);
    Solve(S, ConvectionDiffusion(4), false);
    // GMRES reports the limit as 8 but maps it to the same text that other methods give for 2.
    EXPECT_EQ(S.IterativeStatus(), 8);
    EXPECT_EQ(S.QmatError(), "Method failed to converge in ITMAX steps");
    EXPECT_EQ(S.ActualIters(), 2);
    EXPECT_FALSE(S.IterativeWarning());
}

// A singular system with b outside the range: GMRES reaches the least
// residual and stalls well within MaxIters, a warning with the stall text.
TEST(SparseIterativeFailures, GmresStallIsTheWarningAndNotTheLimit) {
    TSparseQmat S;
    S.SetIterativeMethod(itmLUGMRES);
    // The matrix [[1,1],[1,1]] is singular with range spanned by (1,1), so b = (1, 0) has no exact
    // solution.
    S.TripletsToSparse(2, 2, {0, 0, 1, 1}, {0, 1, 0, 1}, TSampleArray{1, 1, 1, 1});
    TVec B, X;
    SetVec(B, {1, 0});
    SetVec(X, {0, 0});
    S.SolveIterative(B, X, false);
    EXPECT_EQ(S.IterativeStatus(), 2);
    // rfind at position 0 tests only the prefix of the long stall text.
    EXPECT_EQ(S.QmatError().rfind("Routine DPIGMR failed to reduce the norm", 0), 0u);
    EXPECT_TRUE(S.IterativeWarning());
    EXPECT_LT(S.ActualIters(), S.MaxIters());
}

TEST(SparseIterativeFailures, ToleranceResetIsAWarningWithItsText) {
    for (TIterativeMethod Method : {itmICCG, itmLUGMRES}) {
        TSparseQmat S;
        S.SetIterativeMethod(Method);
        // 1e-20 is below what the drivers accept, so they reset it and return 4 while still
        // iterating.
        S.SetTolerance(1e-20);
        const auto X = Solve(S, Laplacian(4), false);
        EXPECT_EQ(S.QmatError(), "User error tolerance set too tight. Reset to 500.0*D1MACH(3). Iteration proceeded.")
            << MethodName(Method);
        EXPECT_EQ(S.IterativeStatus(), 4);
        EXPECT_TRUE(S.IterativeWarning());
        // 0x1p-53 is 2^-53 ≈ 1.11e-16, so the reset tolerance is about 5.55e-14, and Tolerance()
        // reads back this value, not 1e-20.
        EXPECT_EQ(S.Tolerance(), 500 * 0x1p-53);
        EXPECT_LE(MaxDifference(X, LaplacianSolution), 1e-12);
        // The next solve starts from a clean state.
        Solve(S, Laplacian(4), false);
        EXPECT_EQ(S.QmatError(), "");
        EXPECT_FALSE(S.IterativeWarning());
    }
}

TEST(SparseIterativeFailures, MissingDiagonalIsAnInputError) {
    TSparseQmat S;
    TTriads T = Laplacian(3);
    // Row 1 (1-based) loses its diagonal, which every method rejects as input error 3.
    T.ja[0] = 2; // (0, 0) moves onto (0, 1)
    for (TIterativeMethod Method : AllMethods) {
        S.SetIterativeMethod(Method);
        // S is reused across methods, so each solve must overwrite the previous method's text.
        // Laplacian(3) has 9 unknowns, hence nine ones.
        Solve(S, T, false, std::vector<double>(9, 1.0));
        EXPECT_EQ(S.QmatError(), "Error in user input.  Check input value of N, ITOL") << MethodName(Method);
    }
}

TEST(SparseIterativeFailures, BreakdownsOfCg) {
    TSparseQmat S;
    S.SetIterativeMethod(itmICCG);
    // [[1,2],[2,1]] is symmetric but indefinite (eigenvalues 3 and −1).
    S.TripletsToSparse(2, 2, {0, 0, 1, 1}, {0, 1, 0, 1}, TSampleArray{1, 2, 2, 1});
    TVec B, X;
    SetVec(B, {1, 0});
    SetVec(X, {0, 0});
    S.SolveIterative(B, X, false);
    EXPECT_EQ(S.QmatError(), "A is not Positive Definite $(p,Ap) < 0.0$.");

    // With M = diag(−1, 1) and r = b = (2, 1), z = (−2, 1) and (r, z) = −4 + 1 = −3 < 0. The
    // misspelling "notPositive" is part of the expected text.
    S.TripletsToSparse(2, 2, {0, 1}, {0, 1}, TSampleArray{-1, 1});
    SetVec(B, {2, 1});
    SetVec(X, {0, 0});
    S.SolveIterative(B, X, false);
    EXPECT_EQ(S.QmatError(), "Preconditioning matrix, M, is notPositive Definite.  $(r,z) < 0.0$.");
}

TEST(SparseIterativeFailures, FudgedFactorizationIsAWarning) {
    TSparseQmat S;
    S.SetIterativeMethod(itmLUGMRES);
    // Tridiagonal ones: [[1,1,0],[1,1,1],[0,1,1]], nonsingular with det −1. The second pivot,
    // however, is 1 − 1·1 = 0, so the factorization must be adjusted. Check of b: 1 + 2 = 3, 1 + 2
    // + 3 = 6 and 2 + 3 = 5.
    S.TripletsToSparse(3, 3, {0, 0, 1, 1, 1, 2, 2}, {0, 1, 0, 1, 2, 1, 2}, TSampleArray{1, 1, 1, 1, 1, 1, 1});
    TVec B, X;
    SetVec(B, {3, 6, 5});
    SetVec(X, {0, 0, 0});
    S.SolveIterative(B, X, false);
    EXPECT_EQ(S.QmatError(),
              "Incomplete factorization broke down and was fudged.  Resulting preconditioning maybe less than the "
              "best.");
    EXPECT_TRUE(S.IterativeWarning());
    EXPECT_LE(MaxDifference(Get(X), {1, 2, 3}), 1e-12);
}

// A stand-in driver: records what it was handed and returns FakeIerr.
struct TReceived {
    // isym, nsave and itol start at −1 so that an argument that was never recorded differs from
    // every expected value.
    int32_t n = 0, nelt = 0, isym = -1, nsave = -1, itol = -1, lenw = 0, leniw = 0;
    std::vector<int32_t> ia, ja;
};
// Globals, because the drivers are bound as plain function pointers and cannot carry state. Each
// test case sets FakeIerr before running.
TReceived Received;
int32_t FakeIerr = 0;

// Copies nelt entries of ia and ja, since the pointers are only read during the call.
void Record(const int32_t* n, const int32_t* nelt, const int32_t* ia, const int32_t* ja, const int32_t* isym,
            const int32_t* itol, const int32_t* lenw, const int32_t* leniw) {
    Received.n = *n;
    Received.nelt = *nelt;
    Received.ia.assign(ia, ia + *nelt);
    Received.ja.assign(ja, ja + *nelt);
    Received.isym = *isym;
    Received.itol = *itol;
    Received.lenw = *lenw;
    Received.leniw = *leniw;
}

// Matches the signature of the drivers without nsave. Unnamed arguments are ignored, X is never
// written, and *iter and *ierr are set so that SolveIterative sees an outcome.
void FakeDriver(const int32_t* n, double*, double*, const int32_t* nelt, int32_t* ia, int32_t* ja, double*,
                const int32_t* isym, const int32_t* itol, double*, const int32_t*, int32_t* iter, double*,
                int32_t* ierr, const int32_t*, double*, const int32_t* lenw, int32_t*, const int32_t* leniw) {
    Record(n, nelt, ia, ja, isym, itol, lenw, leniw);
    Received.nsave = -1;
    *iter = 0;
    *ierr = FakeIerr;
}

// The same as FakeDriver but with nsave after isym, the slot the GMRES and orthomin drivers take.
void FakeSavingDriver(const int32_t* n, double*, double*, const int32_t* nelt, int32_t* ia, int32_t* ja, double*,
                      const int32_t* isym, const int32_t* nsave, const int32_t* itol, double*, const int32_t*,
                      int32_t* iter, double*, int32_t* ierr, const int32_t*, double*, const int32_t* lenw, int32_t*,
                      const int32_t* leniw) {
    Record(n, nelt, ia, ja, isym, itol, lenw, leniw);
    Received.nsave = *nsave;
    *iter = 0;
    *ierr = FakeIerr;
}

// The stand-ins replace every driver for one test; the real ones come back.
class SparseIterativeDrivers : public ::testing::Test {
protected:
    // Seven drivers share FakeDriver, and dslugm and dsluom take the nsave form. FakeIerr is reset
    // so that a case from an earlier test cannot leak in.
    void SetUp() override {
        for (auto* Routine : {&dsgs, &dsiccg, &dsilur, &dsjac, &dslubc, &dslucn, &dslucs})
            Routine->Bind(&FakeDriver);
        dslugm.Bind(&FakeSavingDriver);
        dsluom.Bind(&FakeSavingDriver);
        FakeIerr = 0;
    }
    // BindSlap rebinds the real drivers. Without it, later tests in the same binary would reach
    // the recording drivers.
    void TearDown() override { BindSlap(); }

    // Runs Method on the 3 x 3 Laplacian (21 entries: n = 9, nz = 33) with
    // VectorCount 5.
    void Run(TIterativeMethod Method, TConvergenceCheck Check = cvcNorm2, bool Symmetric = false) {
        // A 3×3 grid has 9 diagonal entries and 12 edges: 9 + 2·12 = 33 entries in full, 9 + 12 =
        // 21 in the lower triangle.
        S.SetIterativeMethod(Method);
        S.SetConvergenceCheck(Check);
        S.SetVectorCount(5);
        SetSparse(S, Laplacian(3, Symmetric));
        TVec B, X;
        SetVec(B, std::vector<double>(9, 1.0));
        SetVec(X, std::vector<double>(9, 0.0));
        // Symmetric both picks the lower-triangle pattern and tells the solve to expect it.
        S.SolveIterative(B, X, Symmetric);
    }

    TSparseQmat S;
};

TEST_F(SparseIterativeDrivers, ArgumentsAndWorkLengthsPerMethod) {
    // v equals the VectorCount that Run sets.
    const int32_t n = 9, nz = 33, v = 5;
    struct TCase {
        TIterativeMethod Method;
        int32_t Lenw, Leniw, ItolNorm2, ItolInvA;
    };
    // For example, Jacobi gets lenw 4·9 + 1 = 37 and leniw 11. GMRES gets lenw 1 + 33 + 5·8 + 9·13
    // = 191 and leniw 45 + 33 + 32 = 110. The itol columns show itmLUCS passing 2 and GMRES 0
    // under both checks.
    const TCase Cases[] = {
        {itmSGS, 3 * n + nz, nz + n + 11, 1, 2},
        {itmICCG, 5 * n + nz, nz + n + 11, 1, 2},
        {itmILUR, 5 * n + nz, nz + 5 * n + 10, 1, 2},
        {itmJAC, 4 * n + 1, 11, 1, 2},
        {itmLUBC, 9 * n + nz, 5 * n + nz + 12, 1, 2},
        {itmSLUCN, 9 * n + nz, 5 * n + nz + 12, 1, 2},
        {itmLUCS, 9 * n + nz, 5 * n + nz + 12, 2, 2},
        {itmLUGMRES, 1 + nz + v * (v + 3) + n * (v + 8), 5 * n + nz + 32, 0, 0},
        {itmLUOM, 8 * n + nz + (3 * n + 1) * v, 5 * n + nz + 12, 1, 2},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(MethodName(C.Method));
        Run(C.Method);
        EXPECT_EQ(Received.n, n);
        EXPECT_EQ(Received.nelt, nz);
        // A full pattern is always passed with isym 0.
        EXPECT_EQ(Received.isym, 0);
        EXPECT_EQ(Received.lenw, C.Lenw);
        EXPECT_EQ(Received.leniw, C.Leniw);
        EXPECT_EQ(Received.itol, C.ItolNorm2);
        EXPECT_EQ(Received.nsave, C.Method == itmLUGMRES || C.Method == itmLUOM ? v : -1);
        // S is reused, and only itol is checked under cvcNorm2InvA.
        Run(C.Method, cvcNorm2InvA);
        EXPECT_EQ(Received.itol, C.ItolInvA);
    }
    // 1-based triads; the symmetric form hands the lower triangle with isym 1.
    Run(itmJAC, cvcNorm2, true);
    EXPECT_EQ(Received.isym, 1);
    EXPECT_EQ(Received.nelt, 21);
    // Every lower-triangle triad has row ≥ column, and both lie in the 1-based range 1…9.
    for (int32_t k = 0; k < Received.nelt; ++k) {
        EXPECT_GE(Received.ia[k], Received.ja[k]);
        EXPECT_GE(Received.ja[k], 1);
        EXPECT_LE(Received.ia[k], 9);
    }
}

TEST_F(SparseIterativeDrivers, EveryErrorFlagHasItsText) {
    struct TCase {
        TIterativeMethod Method;
        int32_t Ierr;
        std::string Text;
    };
    const TCase Cases[] = {
        {itmICCG, 0, ""},
        {itmICCG, 1, "Insufficient internal storage allocated"},
        {itmICCG, 2, "Method failed to converge in ITMAX steps"},
        {itmICCG, 3, "Error in user input.  Check input value of N, ITOL"},
        {itmICCG, 4, "User error tolerance set too tight. Reset to 500.0*D1MACH(3). Iteration proceeded."},
        {itmICCG, 5, "Preconditioning matrix, M, is notPositive Definite.  $(r,z) < 0.0$."},
        {itmICCG, 6, "A is not Positive Definite $(p,Ap) < 0.0$."},
        {itmICCG, 7,
         "Incomplete factorization broke down and was fudged.  Resulting preconditioning maybe less than the best."},
        {itmICCG, -1, "Iterative solver returned the unknown error code -1."},
        {itmLUGMRES, 0, ""},
        {itmLUGMRES, 1, "Insufficient internal storage allocated."},
        {itmLUGMRES, 2,
         "Routine DPIGMR failed to reduce the norm of the current residual on its last call, and so the iteration "
         "has stalled.  In this case, X equals the last computed approximation.  The user must either increase "
         "MAXL, or choose a different initial guess."},
        {itmLUGMRES, -1, "Insufficient length for RGWK array."},
        {itmLUGMRES, -2, "Inconsistent ITOL and JPRE values."},
        {itmLUGMRES, 3, "Error in user input.  Check input value of N, ITOL"},
        {itmLUGMRES, 8, "Method failed to converge in ITMAX steps"},
        {itmLUGMRES, 99, "Iterative solver returned the unknown error code 99."},
    };
    for (const TCase& C : Cases) {
        // An old message shows that each solve overwrites QmatError, with "" for code 0. Unknown
        // codes from either method get the formatted text.
        S.SetQmatError("an old message");
        FakeIerr = C.Ierr;
        Run(C.Method);
        EXPECT_EQ(S.QmatError(), C.Text) << MethodName(C.Method) << " ierr " << C.Ierr;
        // IterativeStatus keeps the driver's raw code, including negative and unknown ones.
        EXPECT_EQ(S.IterativeStatus(), C.Ierr);
    }
}

} // namespace
