// The iterative drivers: each method on the systems it is meant for,
// converging to scipy.sparse.linalg.spsolve's solution under both stopping
// tests; the meaning of itol and err; every ierr path; the work lengths; the
// triads left as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kelrune/tests/mathext/SlapRun.h"

using namespace KelruneTest;

namespace {

const std::vector<double>& Rhs = GridRhs;

struct TConvergenceCase {
    TDriverId Id;
    bool Unsymmetric;
    bool LowerOnly;
};

std::string CaseName(const TConvergenceCase& C, int32_t Itol) {
    return std::string(DriverName(C.Id)) + (C.Unsymmetric ? " convection-diffusion" : " Laplacian") +
           (C.LowerOnly ? " lower triangle" : "") + " itol " + std::to_string(Itol);
}

// Jacobi, Gauss-Seidel and ICCG on the symmetric positive definite matrix;
// the ILU methods on the unsymmetric one, and on the symmetric one held as
// its lower triangle.
const TConvergenceCase ConvergenceCases[] = {
    {Jac, false, false}, {Gs, false, false},  {Iccg, false, false}, {Jac, false, true},  {Gs, false, true},
    {Iccg, false, true}, {Ilur, true, false}, {Lubc, true, false},  {Lucn, true, false}, {Lucs, true, false},
    {Lugm, true, false}, {Luom, true, false}, {Ilur, false, true},  {Lubc, false, true}, {Lucn, false, true},
    {Lucs, false, true}, {Lugm, false, true}, {Luom, false, true},
};

TEST(SlapDrivers, ConvergeToTheDirectSolutionUnderBothTests) {
    for (const TConvergenceCase& C : ConvergenceCases)
        for (int32_t Itol : {1, 2}) {
            SCOPED_TRACE(CaseName(C, Itol));
            const TTriads T = C.Unsymmetric ? ConvectionDiffusion(4) : Laplacian(4, C.LowerOnly);
            const auto& Solution = C.Unsymmetric ? ConvectionDiffusionSolution : LaplacianSolution;
            const TSlapResult R = RunSlap({C.Id, Itol, 1e-10}, T, Rhs);
            EXPECT_EQ(R.Ierr, 0);
            EXPECT_LE(R.Err, 1e-10);
            EXPECT_GT(R.Iter, 0);
            EXPECT_LE(R.Iter, 500);
            // Both tests bound the true residual within the condition number.
            EXPECT_LE(RelativeResidual(T, Rhs, R.x), 1e-10 * (Itol == 1 ? 1 : 20));
            EXPECT_LE(MaxDifference(R.x, Solution), 1e-10 * 10 * 3.1);
        }
}

// err is the value of the test that itol names, for the returned x.
TEST(SlapDrivers, ErrIsTheMeasureItolNames) {
    const TTriads T = Laplacian(4);
    const TSlapResult True = RunSlap({Jac, 1, 1e-6}, T, Rhs);
    EXPECT_EQ(True.Ierr, 0);
    EXPECT_NEAR(True.Err, RelativeResidual(T, Rhs, True.x), 1e-15);

    // Jacobi's preconditioner is the diagonal, 4: ||D^-1 r|| / ||D^-1 b|| is
    // the plain relative residual of the previous iterate's update; compute
    // it directly for the returned x.
    const TSlapResult Preconditioned = RunSlap({Jac, 2, 1e-6}, T, Rhs);
    EXPECT_EQ(Preconditioned.Ierr, 0);
    EXPECT_NEAR(Preconditioned.Err, RelativeResidual(T, Rhs, Preconditioned.x), 1e-15);

    // Gauss-Seidel's M = L + D makes the two measures differ.
    const TSlapResult GsTrue = RunSlap({Gs, 1, 1e-8}, T, Rhs);
    const TSlapResult GsPre = RunSlap({Gs, 2, 1e-8}, T, Rhs);
    EXPECT_NEAR(GsTrue.Err, RelativeResidual(T, Rhs, GsTrue.x), 1e-15);
    EXPECT_NE(GsPre.Err, RelativeResidual(T, Rhs, GsPre.x));
    EXPECT_LE(GsPre.Err, 1e-8);
}

TEST(SlapDrivers, StartingGuessAndZeroRightHandSide) {
    const TTriads T = ConvectionDiffusion(4);
    for (TDriverId Id : {Jac, Gs, Iccg, Ilur, Lubc, Lucn, Lucs, Lugm, Luom}) {
        SCOPED_TRACE(DriverName(Id));
        // A guess that already solves the system takes no iteration.
        const TSlapResult Solved = RunSlap({Id, 1, 1e-8}, T, Rhs, ConvectionDiffusionSolution);
        EXPECT_EQ(Solved.Ierr, 0);
        EXPECT_EQ(Solved.Iter, 0);
        // b = 0 gives x = 0 whatever the guess, without dividing by ||b||.
        const TSlapResult Zero = RunSlap({Id, 2, 1e-8}, T, std::vector<double>(16, 0.0), Rhs);
        EXPECT_EQ(Zero.Ierr, 0);
        EXPECT_EQ(Zero.Iter, 0);
        EXPECT_EQ(Zero.Err, 0);
        EXPECT_EQ(MaxDifference(Zero.x, std::vector<double>(16, 0.0)), 0);
    }
}

TEST(SlapDrivers, GmresRestartsEveryNsaveIterations) {
    const TTriads T = ConvectionDiffusion(6);
    const std::vector<double> b(36, 1.0);
    const TSlapResult Long = RunSlap({Lugm, 0, 1e-10, 500, 40}, T, b);
    const TSlapResult Short = RunSlap({Lugm, 0, 1e-10, 500, 2}, T, b);
    EXPECT_EQ(Long.Ierr, 0);
    EXPECT_EQ(Short.Ierr, 0);
    // Two vectors per cycle cost more iterations than an unrestarted run.
    EXPECT_GT(Short.Iter, Long.Iter);
    EXPECT_GT(Short.Iter, 2);
    EXPECT_LE(MaxDifference(Short.x, Long.x), 1e-8);
    // itol 0 measures the preconditioned residual like itol 2.
    const TSlapResult Two = RunSlap({Lugm, 2, 1e-10, 500, 2}, T, b);
    EXPECT_EQ(Two.Iter, Short.Iter);
    const TSlapResult One = RunSlap({Lugm, 1, 1e-10, 500, 2}, T, b);
    EXPECT_EQ(One.Ierr, 0);
    EXPECT_NEAR(One.Err, RelativeResidual(T, b, One.x), 1e-15);
}

TEST(SlapDrivers, TriadsAreLeftAsTheyWere) {
    const TTriads T = ConvectionDiffusion(4);
    for (TDriverId Id : {Jac, Gs, Iccg, Ilur, Lubc, Lucn, Lucs, Lugm, Luom}) {
        TTriads Copy = T;
        RunSlap({Id, 1, 1e-8}, Copy, Rhs);
        EXPECT_EQ(Copy.ia, T.ia) << DriverName(Id);
        EXPECT_EQ(Copy.ja, T.ja) << DriverName(Id);
        EXPECT_EQ(Copy.a, T.a) << DriverName(Id);
    }
}

// A diagonal matrix has as many entries as unknowns: the drivers need no
// more room in the triad arrays than the entries.
TEST(SlapDrivers, DiagonalMatrixWithTheSmallestArrays) {
    TTriads T;
    T.n = 5;
    for (int32_t i = 0; i < 5; ++i)
        T.Add(i, i, i + 1.0);
    const std::vector<double> b = {1, 2, 3, 4, 5};
    for (TDriverId Id : {Jac, Gs, Iccg, Ilur, Lubc, Lucn, Lucs, Lugm, Luom}) {
        const TSlapResult R = RunSlap({Id, 1, 1e-12}, T, b);
        EXPECT_EQ(R.Ierr, 0) << DriverName(Id);
        EXPECT_LE(MaxDifference(R.x, {1, 1, 1, 1, 1}), 1e-12) << DriverName(Id);
    }
}

// ---- ierr ----------------------------------------------------------------------

TEST(SlapErrors, WorkArraysTooShort) {
    const TTriads T = ConvectionDiffusion(4);
    for (TDriverId Id : {Jac, Gs, Iccg, Ilur, Lubc, Lucn, Lucs, Lugm, Luom}) {
        TSlapCall Call{Id, 1, 1e-8};
        Call.Lenw = 1;
        EXPECT_EQ(RunSlap(Call, T, Rhs).Ierr, 1) << DriverName(Id);
    }
    for (TDriverId Id : {Iccg, Ilur, Lubc, Lucn, Lucs, Lugm, Luom}) {
        TSlapCall Call{Id, 1, 1e-8};
        Call.Leniw = 15;
        EXPECT_EQ(RunSlap(Call, T, Rhs).Ierr, 1) << DriverName(Id);
    }
    // GMRES: room for the factorization but not for the Krylov vectors.
    TSlapCall Call{Lugm, 0, 1e-8};
    Call.Lenw = T.Nelt() + 16 * 5;
    const TSlapResult R = RunSlap(Call, T, Rhs);
    EXPECT_EQ(R.Ierr, -1);
    EXPECT_EQ(R.Iter, 0);
}

TEST(SlapErrors, NotConvergedInItmax) {
    const TTriads T = ConvectionDiffusion(4);
    for (TDriverId Id : {Jac, Gs, Ilur, Lubc, Lucn, Lucs, Lugm, Luom}) {
        const TSlapResult R = RunSlap({Id, 1, 1e-12, 2, 10}, T, Rhs);
        // GMRES keeps 2 for a stall and reports the limit apart.
        EXPECT_EQ(R.Ierr, Id == Lugm ? 8 : 2) << DriverName(Id);
        EXPECT_EQ(R.Iter, 2) << DriverName(Id);
        EXPECT_GT(R.Err, 1e-12) << DriverName(Id);
        EXPECT_NEAR(R.Err, RelativeResidual(T, Rhs, R.x), 1e-14) << DriverName(Id);
    }
    const TSlapResult Cg = RunSlap({Iccg, 1, 1e-12, 2}, Laplacian(4), Rhs);
    EXPECT_EQ(Cg.Ierr, 2);
    EXPECT_EQ(Cg.Iter, 2);
    // No iteration allowed.
    EXPECT_EQ(RunSlap({Gs, 1, 1e-12, 0}, T, Rhs).Ierr, 2);
}

TEST(SlapErrors, InputErrors) {
    const TTriads Good = Laplacian(3);
    const std::vector<double> b(9, 1.0);
    struct TCase {
        const char* What;
        void (*Spoil)(TTriads&, TSlapCall&);
    };
    const TCase Cases[] = {
        {"n = 0", [](TTriads& T, TSlapCall&) { T.n = 0; }},
        {"itol 3", [](TTriads&, TSlapCall& C) { C.Itol = 3; }},
        {"itol 0 outside GMRES", [](TTriads&, TSlapCall& C) { C.Itol = 0; }},
        {"itmax < 0", [](TTriads&, TSlapCall& C) { C.Itmax = -1; }},
        {"tol NaN", [](TTriads&, TSlapCall& C) { C.Tol = std::numeric_limits<double>::quiet_NaN(); }},
        {"nsave 0", [](TTriads&, TSlapCall& C) { C.Nsave = 0; }},
        {"row index 0", [](TTriads& T, TSlapCall&) { T.ia[3] = 0; }},
        {"column index n + 1", [](TTriads& T, TSlapCall&) { T.ja[3] = T.n + 1; }},
        {"entry above the diagonal with isym 1", [](TTriads& T, TSlapCall&) { T.LowerOnly = true; }},
        {"missing diagonal", [](TTriads& T, TSlapCall&) { T.ja[0] = 2; }},
        {"zero diagonal", [](TTriads& T, TSlapCall&) { T.a[0] = 0; }},
    };
    for (const TCase& Case : Cases)
        for (TDriverId Id : {Jac, Gs, Iccg, Ilur, Lubc, Lucn, Lucs, Lugm, Luom}) {
            TTriads T = Good;
            TSlapCall Call{Id, 2, 1e-8};
            Case.Spoil(T, Call);
            const bool NsaveDriver = Id == Lugm || Id == Luom;
            if (std::string(Case.What) == "nsave 0" && !NsaveDriver)
                continue;
            if (std::string(Case.What) == "itol 0 outside GMRES" && Id == Lugm)
                continue;
            std::vector<double> x(std::max(T.n, 1), 7.0);
            const TSlapResult R = RunSlap(Call, T, b, x);
            // GMRES reports an itol it cannot honour with its own code.
            const int32_t Expected = Id == Lugm && Call.Itol == 3 ? -2 : 3;
            EXPECT_EQ(R.Ierr, Expected) << Case.What << ", " << DriverName(Id);
            EXPECT_EQ(R.Iter, 0) << Case.What << ", " << DriverName(Id);
            EXPECT_EQ(R.x[0], 7.0) << Case.What << ", " << DriverName(Id);
        }
}

TEST(SlapErrors, ToleranceTooTightIsResetAndReported) {
    const TTriads T = ConvectionDiffusion(4);
    for (TDriverId Id : {Gs, Ilur, Lubc, Lucn, Lucs, Lugm, Luom}) {
        const TSlapResult R = RunSlap({Id, Id == Lugm ? 0 : 1, 0.0, 2000}, T, Rhs);
        EXPECT_EQ(R.Ierr, 4) << DriverName(Id);
        EXPECT_EQ(R.Tol, 500 * 0x1p-53) << DriverName(Id);
        EXPECT_LE(R.Err, R.Tol) << DriverName(Id);
        EXPECT_LE(MaxDifference(R.x, ConvectionDiffusionSolution), 1e-12) << DriverName(Id);
    }
    // A tolerance at the limit is kept as it is.
    const TSlapResult Kept = RunSlap({Iccg, 1, 500 * 0x1p-53}, Laplacian(4), Rhs);
    EXPECT_EQ(Kept.Ierr, 0);
    // A failure goes before the warning.
    EXPECT_EQ(RunSlap({Gs, 1, 1e-20, 3}, T, Rhs).Ierr, 2);
}

// [[1, 2], [2, 1]] is symmetric with a positive diagonal but indefinite: the
// incomplete Cholesky pivot 1 - 4 breaks down (fudged to 1, so M stays
// positive definite) and CG meets (p, A p) < 0.
TEST(SlapErrors, CgOnAnIndefiniteMatrix) {
    const TTriads T = FromDense({{1, 2}, {2, 1}});
    EXPECT_EQ(RunSlap({Iccg, 1, 1e-8}, T, {1, 0}).Ierr, 6);
}

// A negative diagonal entry makes M indefinite: (r, z) < 0 for this b.
TEST(SlapErrors, CgWithAnIndefinitePreconditioner) {
    const TTriads T = FromDense({{-1, 0}, {0, 1}});
    EXPECT_EQ(RunSlap({Iccg, 1, 1e-8}, T, {2, 1}).Ierr, 5);
}

// BiCG on diag(1, -1) from x = 0 with b = (1, 1): (r~, z) = 1 - 1 = 0.
TEST(SlapErrors, BiCgBreakdown) {
    const TTriads T = FromDense({{1, 0}, {0, -1}});
    EXPECT_EQ(RunSlap({Lubc, 1, 1e-8}, T, {1, 1}).Ierr, 5);
}

// [[1, 1, 0], [1, 1, 1], [0, 1, 1]]: the second ILU pivot is 1 - 1 = 0 and is
// replaced; GMRES still solves the 3 x 3 system exactly and warns.
TEST(SlapErrors, FudgedFactorizationIsAWarning) {
    const TTriads T = FromDense({{1, 1, 0}, {1, 1, 1}, {0, 1, 1}});
    // Solution (1, 2, 3): b = A x.
    const TSlapResult R = RunSlap({Lugm, 0, 1e-12}, T, {3, 6, 5});
    EXPECT_EQ(R.Ierr, 7);
    EXPECT_LE(MaxDifference(R.x, {1, 2, 3}), 1e-12);
}

// A singular system whose right-hand side lies outside the range: GMRES
// reaches the least residual and the next restart cycle cannot reduce it.
TEST(SlapErrors, GmresStalls) {
    const TTriads T = FromDense({{1, 1}, {1, 1}});
    const TSlapResult R = RunSlap({Lugm, 0, 1e-8, 100, 2}, T, {1, 0});
    EXPECT_EQ(R.Ierr, 2);
    EXPECT_LT(R.Iter, 100);
    EXPECT_GT(R.Err, 0.1);
}

} // namespace

namespace {

// The iteration counts on the 30 x 30 grids (900 unknowns, b = 1, itol 1,
// tol 1e-8), recorded beside scipy.sparse.linalg's for the same systems and
// preconditioner; only convergence is asserted.
TEST(SlapDrivers, IterationCountsOnLargerGrids) {
    const std::vector<double> b(900, 1.0);
    const TTriads Spd = Laplacian(30);
    const TTriads Unsymmetric = ConvectionDiffusion(30);
    struct TCount {
        TDriverId Id;
        const TTriads* T;
    };
    for (const TCount& C : {TCount{Jac, &Spd},
                            {Gs, &Spd},
                            {Iccg, &Spd},
                            {Ilur, &Unsymmetric},
                            {Lubc, &Unsymmetric},
                            {Lucn, &Unsymmetric},
                            {Lucs, &Unsymmetric},
                            {Lugm, &Unsymmetric},
                            {Luom, &Unsymmetric}}) {
        const TSlapResult R = RunSlap({C.Id, 1, 1e-8, 5000, 10}, *C.T, b);
        EXPECT_EQ(R.Ierr, 0) << DriverName(C.Id);
        RecordProperty(std::string(DriverName(C.Id)) + " iterations", R.Iter);
    }
}

} // namespace

namespace {

// Held as its lower triangle, [[1, 2], [2, 1]] gets the symmetric incomplete
// LU of the ILU methods: the pivot 1 - 4 = -3 is a valid LU pivot, not a
// breakdown (incomplete Cholesky would have replaced it).
TEST(SlapErrors, NegativePivotIsNoBreakdownForIlu) {
    TTriads T;
    T.n = 2;
    T.LowerOnly = true;
    T.Add(0, 0, 1);
    T.Add(1, 0, 2);
    T.Add(1, 1, 1);
    const TSlapResult R = RunSlap({Lugm, 0, 1e-12}, T, {3, 3}); // x = (1, 1)
    EXPECT_EQ(R.Ierr, 0);
    EXPECT_LE(MaxDifference(R.x, {1, 1}), 1e-12);
}

} // namespace
