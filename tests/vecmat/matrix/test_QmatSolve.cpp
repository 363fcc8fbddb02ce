/*
 * Tests TQmat::LUSolve against the test's own dense reference arithmetic. Each parameterised case
 * builds a well-conditioned matrix of one kind and stores it as the solver reads it, either dense
 * or in LAPACK band layout. It then solves right-hand sides made from known solutions and checks
 * the residual, the error bounds, the condition estimate and that the matrix is unchanged. Fixed
 * small systems check the exact texts raised on singular, indefinite or misshaped input, plus the
 * empty case, the condition and refinement settings, in-place solving, bounds over several
 * right-hand sides and automatic type detection. The reference works on row-major complex vectors,
 * so real cases carry zero imaginary parts through the same code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/FPU.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

using Cx = std::complex<double>;
// A dense N x N matrix, row-major, the test's own reference.
using Dense = std::vector<Cx>;

// Scales the residual ratio, so a ratio near 1 means the residual is about what rounding alone
// would leave.
constexpr double Eps = std::numeric_limits<double>::epsilon();

// ---- The test's reference arithmetic ----------------------------------------

Cx At(const Dense& F, int n, int i, int j) { return F[size_t(i) * n + j]; }

// op(F) x, op from the operation.
std::vector<Cx> Apply(const Dense& F, int n, TQmatOperation Op, const std::vector<Cx>& x) {
    // Value-initialised to zero, so each y[i] can accumulate its sum directly.
    std::vector<Cx> y(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Both opTran and opHerm read the transposed entry, and opHerm then conjugates it. For
            // real cases the imaginary parts are zero, so opHerm gives the same result as opTran.
            Cx a = Op == opNone ? At(F, n, i, j) : At(F, n, j, i);
            if (Op == opHerm)
                a = std::conj(a);
            y[i] += a * x[j];
        }
    return y;
}

// With OneNorm the sums run down column k (the largest column sum, the 1-norm); otherwise they run
// along row k (the infinity norm). For example, [1 2; 3 4] gives max(4, 6) = 6 as its 1-norm and
// max(3, 7) = 7 as its infinity norm.
double NormOf(const Dense& F, int n, bool OneNorm) {
    double Best = 0;
    for (int k = 0; k < n; ++k) {
        double Sum = 0;
        for (int l = 0; l < n; ++l)
            Sum += std::abs(OneNorm ? At(F, n, l, k) : At(F, n, k, l));
        Best = std::max(Best, Sum);
    }
    return Best;
}

// Infinity norm of a vector; an empty vector gives 0.
double MaxAbs(const std::vector<Cx>& v) {
    double m = 0;
    for (const Cx& e : v)
        m = std::max(m, std::abs(e));
    return m;
}

// Gauss-Jordan with partial pivoting: the explicit inverse.
Dense Inverse(Dense F, int n) {
    Dense I(size_t(n) * n);
    for (int i = 0; i < n; ++i)
        I[size_t(i) * n + i] = 1;
    for (int c = 0; c < n; ++c) {
        // Partial pivoting picks the row at or below c with the largest magnitude in column c; on
        // a tie the earlier row is kept.
        int p = c;
        for (int r = c + 1; r < n; ++r)
            if (std::abs(F[size_t(r) * n + c]) > std::abs(F[size_t(p) * n + c]))
                p = r;
        for (int k = 0; k < n; ++k) {
            std::swap(F[size_t(c) * n + k], F[size_t(p) * n + k]);
            std::swap(I[size_t(c) * n + k], I[size_t(p) * n + k]);
        }
        // The divisor is copied before the loop because the loop overwrites F[c][c] with 1 at k ==
        // c. Without the copy, later entries of the row would be divided by that 1.
        const Cx d = F[size_t(c) * n + c];
        for (int k = 0; k < n; ++k) {
            F[size_t(c) * n + k] /= d;
            I[size_t(c) * n + k] /= d;
        }
        for (int r = 0; r < n; ++r)
            if (r != c) {
                // Copied first for the same reason: the k == c step zeroes F[r][c] while the row
                // is still being updated.
                const Cx f = F[size_t(r) * n + c];
                for (int k = 0; k < n; ++k) {
                    F[size_t(r) * n + k] -= f * F[size_t(c) * n + k];
                    I[size_t(r) * n + k] -= f * I[size_t(c) * n + k];
                }
            }
    }
    return I;
}

// ||F|| times ||F^-1|| in the chosen norm: the exact condition number that the solver's estimate
// is checked against.
double TrueCondition(const Dense& F, int n, bool OneNorm) {
    return NormOf(F, n, OneNorm) * NormOf(Inverse(F, n), n, OneNorm);
}

// ---- Systems of every kind -------------------------------------------------

struct TCase {
    const char* Name;
    // Selects both how MakeMatrix shapes the matrix and how Store lays it out; the same value is
    // passed to LUSolve.
    TQmatType Kind;
    bool Complex;
    // The operation that both the reference Apply and the solver apply to the matrix.
    TQmatOperation Op;
    TTriangleForm Form;
    bool Unit;
    int KL, KU; // band widths (band kinds); symmetric bands use the one of Form
};

// Only these three kinds get band masking in MakeMatrix and band storage in Store.
bool IsBand(TQmatType K) { return K == mtBandGeneral || K == mtBandSymmPosDef || K == mtBandHermPosDef; }

// A well-conditioned matrix of the case's kind: random entries, a dominant
// diagonal (alternating in sign for the indefinite symmetric kinds).
Dense MakeMatrix(const TCase& C, int n, std::mt19937& Rng) {
    std::uniform_real_distribution<double> U(-1, 1);
    auto Rand = [&] { return C.Complex ? Cx(U(Rng), U(Rng)) : Cx(U(Rng), 0); };
    Dense F(size_t(n) * n);
    // Positive definite kinds get a positive added diagonal on every row; the other kinds
    // alternate its sign.
    const bool PosDef =
        C.Kind == mtSymmPosDef || C.Kind == mtHermPosDef || C.Kind == mtBandSymmPosDef || C.Kind == mtBandHermPosDef;
    const bool Hermitian = C.Kind == mtHermitian || C.Kind == mtHermPosDef || C.Kind == mtBandHermPosDef;
    const bool Symmetric = PosDef || C.Kind == mtSymmetric || Hermitian;
    // A symmetric band kind uses its one width on both sides. For example, BandSymmPosDefUpper
    // with KU 2 gives KL = KU = 2, a pentadiagonal matrix.
    const int KL = C.Kind == mtBandGeneral ? C.KL : C.Form == tfLower ? C.KL : C.KU;
    const int KU = C.Kind == mtBandGeneral ? C.KU : KL;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Entries outside the band are left at zero.
            if (IsBand(C.Kind) && (i - j > KL || j - i > KU))
                continue;
            if (C.Kind == mtTriangle && (C.Form == tfLower ? j > i : j < i))
                continue;
            // Symmetric kinds fill only the upper triangle and mirror each entry below it,
            // conjugated for Hermitian kinds. This makes F equal its transpose or its conjugate
            // transpose.
            if (Symmetric && j < i)
                continue;
            // Diagonal entries are real, as a Hermitian matrix needs, and lie in [-0.3, 0.3).
            const Cx v = i == j ? Cx(0.3 * U(Rng), 0) : Rand();
            F[size_t(i) * n + j] = v;
            if (Symmetric)
                F[size_t(j) * n + i] = Hermitian ? std::conj(v) : v;
        }
    for (int i = 0; i < n; ++i) {
        // Each off-diagonal entry has magnitude below sqrt(2), so a row's off-diagonal sum stays
        // below sqrt(2)(n-1). With n = 9 that is about 11.3, against an added diagonal of ±18. The
        // matrix is therefore strictly diagonally dominant, and with a positive real diagonal a
        // Hermitian one is positive definite.
        const double Sign = (PosDef || i % 2 == 0) ? 1.0 : -1.0;
        F[size_t(i) * n + i] += Sign * (C.Unit ? 0.0 : 2.0 * n);
        // For unit triangles the diagonal is exactly 1, matching the diagonal the solver implies.
        if (C.Unit)
            F[size_t(i) * n + i] = 1;
    }
    return F;
}

// Real matrices are written through RowPtr as doubles, which drops the imaginary part; complex
// matrices are written through CRowPtr as Re/Im pairs.
void Put(TQmat& A, int r, int c, Cx v) {
    if (A.Complex())
        A.CRowPtr(r)[c] = {v.real(), v.imag()};
    else
        A.RowPtr(r)[c] = v.real();
}
Cx Get(const TQmat& A, int r, int c) {
    if (A.Complex())
        return {A.CRowPtr(r)[c].Re, A.CRowPtr(r)[c].Im};
    return A.RowPtr(r)[c];
}

// The matrix as the solver reads it: dense for the full kinds, LAPACK's band
// layout row by row for the band kinds, with garbage in the storage slots
// outside the band (LAPACK never reads them and the solver must not either).
void Store(const TCase& C, const Dense& F, int n, TQmat& A) {
    // Full kinds store all n x n entries, including the triangle that symmetric and triangle
    // solves ignore.
    if (!IsBand(C.Kind)) {
        A.Size(n, n, C.Complex);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                Put(A, i, j, At(F, n, i, j));
        if (C.Unit) // the unit diagonal is implied, never read
            for (int i = 0; i < n; ++i)
                Put(A, i, i, 1e6);
        A.SetTriangleForm(C.Form);
        A.SetTriangleUnit(C.Unit);
        return;
    }
    int KL = C.KL, KU = C.KU;
    // A symmetric band kind stores the diagonals of one triangle only. Lower keeps KL
    // sub-diagonals and no super-diagonals; upper does the reverse.
    if (C.Kind != mtBandGeneral) {
        KL = C.Form == tfLower ? C.KL : 0;
        KU = C.Form == tfUpper ? C.KU : 0;
    }
    A.Size(KL + KU + 1, n, C.Complex);
    for (int r = 0; r < A.Rows(); ++r)
        for (int j = 0; j < n; ++j) {
            // Storage row r of column j holds F(i, j) with i = r - KU + j, so row KU holds the
            // main diagonal. With KU 1, row 0 holds F(j-1, j); at j = 0 that gives i = -1, which
            // gets the filler.
            const int i = r - KU + j;
            Put(A, r, j, i >= 0 && i < n ? At(F, n, i, j) : Cx(1e6, 1e6));
        }
    // The widths set here must agree with the row count above: SubDiag + SuperDiag + 1 == Rows is
    // checked by the solver.
    A.SetSubDiag(C.Form == tfLower || C.Kind == mtBandGeneral ? C.KL : 0);
    A.SetSuperDiag(C.Form == tfUpper || C.Kind == mtBandGeneral ? C.KU : 0);
    A.SetTriangleForm(C.Form);
}

std::vector<Cx> RandomVector(int n, bool Complex, std::mt19937& Rng) {
    std::uniform_real_distribution<double> U(-1, 1);
    std::vector<Cx> x(n);
    for (Cx& e : x)
        e = Complex ? Cx(U(Rng), U(Rng)) : Cx(U(Rng), 0);
    return x;
}

// ||op(F) x' - b|| / (||F|| ||x'|| n eps), infinity norms.
double ResidualRatio(const Dense& F, int n, TQmatOperation Op, const std::vector<Cx>& x, const std::vector<Cx>& b) {
    // Computed from F rather than from A, so the residual is measured against the exact system
    // that b was built from.
    std::vector<Cx> r = Apply(F, n, Op, x);
    for (int i = 0; i < n; ++i)
        r[i] -= b[i];
    // Dividing by ||F|| ||x'|| makes the ratio independent of the problem's scale; the callers
    // below accept anything under 30.
    return MaxAbs(r) / (NormOf(F, n, false) * MaxAbs(x) * n * Eps);
}

// Form and Unit only affect triangle, symmetric and band symmetric kinds, and KL and KU only band
// kinds. Each Name becomes a test name, so names must be unique identifiers.
const TCase Cases[] = {
    {"GeneralReal", mtGeneral, false, opNone, tfUpper, false, 0, 0},
    {"GeneralRealTran", mtGeneral, false, opTran, tfUpper, false, 0, 0},
    {"GeneralCplx", mtGeneral, true, opNone, tfUpper, false, 0, 0},
    {"GeneralCplxHerm", mtGeneral, true, opHerm, tfUpper, false, 0, 0},
    {"GeneralCplxTran", mtGeneral, true, opTran, tfUpper, false, 0, 0},
    {"SymmetricReal", mtSymmetric, false, opNone, tfUpper, false, 0, 0},
    {"SymmetricRealLower", mtSymmetric, false, opNone, tfLower, false, 0, 0},
    {"SymmetricCplx", mtSymmetric, true, opNone, tfUpper, false, 0, 0},
    {"HermitianCplx", mtHermitian, true, opNone, tfLower, false, 0, 0},
    {"SymmPosDefReal", mtSymmPosDef, false, opNone, tfUpper, false, 0, 0},
    {"HermPosDefCplx", mtHermPosDef, true, opNone, tfUpper, false, 0, 0},
    {"HermPosDefReal", mtHermPosDef, false, opNone, tfLower, false, 0, 0},
    {"TriangleRealLower", mtTriangle, false, opNone, tfLower, false, 0, 0},
    {"TriangleRealUpperTranUnit", mtTriangle, false, opTran, tfUpper, true, 0, 0},
    {"TriangleCplxUpperHerm", mtTriangle, true, opHerm, tfUpper, false, 0, 0},
    {"BandGeneralReal", mtBandGeneral, false, opNone, tfUpper, false, 2, 1},
    {"BandGeneralRealTran", mtBandGeneral, false, opTran, tfUpper, false, 1, 3},
    {"BandGeneralCplxHerm", mtBandGeneral, true, opHerm, tfUpper, false, 2, 2},
    {"BandSymmPosDefUpper", mtBandSymmPosDef, false, opNone, tfUpper, false, 0, 2},
    {"BandSymmPosDefLower", mtBandSymmPosDef, false, opNone, tfLower, false, 2, 0},
    {"BandHermPosDefUpper", mtBandHermPosDef, true, opNone, tfUpper, false, 0, 3},
    {"BandHermPosDefLower", mtBandHermPosDef, true, opNone, tfLower, false, 1, 0},
};

// A stateless parameterised fixture; the instantiation below runs the test once for each entry of
// Cases.
class SolveKinds : public ::testing::TestWithParam<TCase> {};

// One right-hand side (vector form) and three (matrix form), refined, with
// both condition norms; the solution solves the system to a small residual
// ratio, the error bounds are those of a good solve, the condition estimate
// is near the condition number of the explicit inverse and the matrix is not
// changed.
TEST_P(SolveKinds, SolvesRefinesAndEstimates) {
    const TCase& C = GetParam();
    // Small enough for the O(n^3) reference inverse, yet large enough to give the band kinds
    // several interior rows.
    const int n = 9;
    // A fixed seed gives each case the same matrix and vectors on every run.
    std::mt19937 Rng(1234);
    const Dense F = MakeMatrix(C, n, Rng);
    TQmat A, Before;
    Store(C, F, n, A);
    // Before keeps a copy of the stored values, so the end of the test can check that neither
    // factorization nor refinement wrote into A.
    Before.Copy(A);
    // With refinement on, the solve also computes BackError and ForwError, which are checked
    // below.
    A.SetRefineSolution(true);

    // Both norms run on the same A, so the condition estimate is checked once in each.
    for (TConditionNumber Norm : {cnNorm1, cnNormInf}) {
        A.SetConditionNumber(Norm);
        // Vector form.
        const std::vector<Cx> x = RandomVector(n, C.Complex, Rng);
        // b is built from a known x through the reference, so the system's exact solution is
        // known.
        const std::vector<Cx> b = Apply(F, n, C.Op, x);
        TVec B, X;
        B.Size(n, C.Complex);
        for (int i = 0; i < n; ++i) {
            if (C.Complex)
                B.CValuesPtr()[i] = {b[i].real(), b[i].imag()};
            else
                B.ValuesPtr()[i] = b[i].real();
        }
        // C.Kind and C.Op tell the solver how to read A's storage, so they must match the layout
        // Store chose.
        A.LUSolve(B, X, C.Kind, C.Op);
        ASSERT_EQ(X.Length(), n);
        std::vector<Cx> xs(n);
        for (int i = 0; i < n; ++i)
            xs[i] = C.Complex ? Cx(X.CValuesPtr()[i].Re, X.CValuesPtr()[i].Im) : Cx(X.ValuesPtr()[i], 0);
        EXPECT_LT(ResidualRatio(F, n, C.Op, xs, b), 30.0) << C.Name;
        EXPECT_EQ(A.Info(), 0);
        EXPECT_EQ(A.QmatError(), "");
        EXPECT_LT(A.BackError(), 1e-14) << C.Name;
        EXPECT_LT(A.ForwError(), 1e-12) << C.Name;
        // The test takes ConditionNr as a reciprocal condition number and accepts an estimate
        // within a factor of 10 of the true value either way.
        const double Estimate = 1.0 / A.ConditionNr();
        const double Truth = TrueCondition(F, n, Norm == cnNorm1);
        EXPECT_GT(Estimate, Truth / 10) << C.Name << " norm " << Norm;
        EXPECT_LT(Estimate, Truth * 10) << C.Name << " norm " << Norm;

        // Matrix form, three right-hand sides.
        TQmat BM, XM;
        // One column per right-hand side; Put fills them column by column below.
        BM.Size(n, 3, C.Complex);
        std::vector<std::vector<Cx>> Bs;
        for (int k = 0; k < 3; ++k) {
            Bs.push_back(Apply(F, n, C.Op, RandomVector(n, C.Complex, Rng)));
            for (int i = 0; i < n; ++i)
                Put(BM, i, k, Bs[k][i]);
        }
        A.LUSolve(BM, XM, C.Kind, C.Op);
        ASSERT_EQ(XM.Rows(), n);
        ASSERT_EQ(XM.Cols(), 3);
        for (int k = 0; k < 3; ++k) {
            std::vector<Cx> xk(n);
            for (int i = 0; i < n; ++i)
                xk[i] = Get(XM, i, k);
            EXPECT_LT(ResidualRatio(F, n, C.Op, xk, Bs[k]), 30.0) << C.Name << " column " << k;
        }
    }
    // DoubleCount counts doubles, not elements, so a complex matrix compares two per element
    // through ValuesPtr.
    for (int64_t k = 0; k < A.DoubleCount(); ++k)
        ASSERT_EQ(A.ValuesPtr()[k], Before.ValuesPtr()[k]) << C.Name;
}

// The name generator takes TCase::Name, so the printed test names match the case table.
INSTANTIATE_TEST_SUITE_P(QmatSolve, SolveKinds, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---- Small fixed systems -----------------------------------------------------

void SetReal(TVec& V, std::initializer_list<double> v) {
    // Sizes V to the list's length as a real vector before copying into its storage.
    V.Size(int32_t(v.size()), false);
    std::copy(v.begin(), v.end(), V.ValuesPtr());
}

TQmat& Real(TQmat& A, int r, int c, std::initializer_list<double> v) {
    // Fills A row by row from the list and returns it, so a call can be used inline.
    A.SetIt(r, c, false, std::vector<double>(v));
    return A;
}

TEST(QmatSolve, SingularGeneralRaisesWithLapackText) {
    // dgetrf reports U(3,3) = 0 for this matrix.
    TQmat A;
    // Row 2 is twice row 1, so elimination leaves a zero in the last pivot.
    Real(A, 3, 3, {1, 2, 3, 2, 4, 6, 1, 1, 1});
    TVec B, X;
    B.Size(3, false);
    EXPECT_EQ(RaisedMessage([&] { A.LUSolve(B, X, mtGeneral, opNone); }),
              "LUSolve: LU factorization: U(3,3) = 0 (singular)");
    // Info keeps the LAPACK code after the raise.
    EXPECT_EQ(A.Info(), 3);
    EXPECT_EQ(A.QmatError(), "LU factorization: U(3,3) = 0 (singular)");
    // The library's control word is back after the failure.
    EXPECT_EQ(Get8087CW() & ~0x0040, Kelrune8087CW & ~0x0040);
}

TEST(QmatSolve, FactorizationFailureTexts) {
    TQmat A;
    TVec B, X;
    B.Size(3, false);
    // Indefinite: dpotrf stops at the second leading minor.
    Real(A, 3, 3, {4, 2, 0, 2, 1, 3, 0, 3, 5});
    EXPECT_EQ(RaisedMessage([&] { A.LUSolve(B, X, mtSymmPosDef, opNone); }),
              "LUSolve: Cholesky: leading minor of order 2is not positive definite");
    EXPECT_EQ(A.Info(), 2);
    // Bunch-Kaufman on the zero matrix: dsytrf reports D(2,2).
    Real(A, 2, 2, {0, 0, 0, 0});
    B.Size(2, false);
    EXPECT_EQ(RaisedMessage([&] { A.LUSolve(B, X, mtSymmetric, opNone); }),
              "LUSolve: Bunch Kauffman: singular at D(2,2) = 0");
    // A zero on the diagonal of a triangle.
    Real(A, 2, 2, {1, 0, 5, 0});
    EXPECT_EQ(RaisedMessage([&] { A.LUSolve(B, X, mtTriangle, opNone); }), "LUSolve: Triangle: Erorr at solve:2");
}

TEST(QmatSolve, ComplexKindChecks) {
    // Hermitian, not positive definite (second minor 1 - 4 < 0).
    TQmat A;
    // Interleaved re, im pairs give [1, 2i; -2i, 1], which is Hermitian. Its second minor is 1 -
    // |2i|^2 = -3.
    A.SetIt(2, 2, true, std::vector<double>{1, 0, 0, 2, 0, -2, 1, 0});
    TVec B, X;
    B.Size(2, true);
    EXPECT_EQ(RaisedMessage([&] { A.LUSolve(B, X, mtHermPosDef, opNone); }),
              "LUSolve: Cholesky: leading minor of order 2is not positive definite");
    // A general solve of the same matrix succeeds and sets Info back to 0. The next checks then
    // show that a kind rejection leaves Info untouched.
    A.LUSolve(B, X, mtGeneral, opNone); // Info back to 0
    EXPECT_EQ(RaisedMessage([&] { A.LUSolve(B, X, mtSymmPosDef, opNone); }),
              "Eig: Complex symmetric positive definite matrix type not supported. Use general!");
    EXPECT_EQ(RaisedMessage([&] { A.LUSolve(B, X, mtBandSymmPosDef, opNone); }),
              "Eig: Complex band symmetric positive definite matrix type not supported. Use general!");
    EXPECT_EQ(A.Info(), 0);

    TQmat R;
    Real(R, 2, 2, {2, 1, 1, 2});
    TVec RB, RX;
    RB.Size(2, false);
    EXPECT_EQ(RaisedMessage([&] { R.LUSolve(RB, RX, mtHermitian, opNone); }), "Hermitian solve: not complex!");
    // A type value outside the enum reaches the last branch of the kind check.
    EXPECT_EQ(RaisedMessage([&] { R.LUSolve(RB, RX, static_cast<TQmatType>(42), opNone); }), "QmatType not supported");
}

TEST(QmatSolve, ArgumentChecks) {
    TQmat A, B, X;
    Real(A, 2, 2, {2, 1, 1, 2});
    Real(B, 2, 1, {1, 1});
    // B may not be the matrix itself, nor X, nor may B and X be the same object; each alias has
    // its own text.
    EXPECT_EQ(RaisedMessage([&] { A.LUSolve(A, X, mtGeneral, opNone); }), "B = Self");
    EXPECT_EQ(RaisedMessage([&] { A.LUSolve(B, A, mtGeneral, opNone); }), "X = Self");
    EXPECT_EQ(RaisedMessage([&] { A.LUSolve(B, B, mtGeneral, opNone); }), "Qmat = Self");
    TQmat C;
    C.Size(2, 1, true);
    EXPECT_EQ(RaisedMessage([&] { A.LUSolve(C, X, mtGeneral, opNone); }), "B.Complex <> Complex");
    Real(B, 3, 1, {1, 1, 1});
    EXPECT_EQ(RaisedMessage([&] { A.LUSolve(B, X, mtGeneral, opNone); }), "B.Rows <> Rows");
    TQmat N;
    Real(N, 2, 3, {1, 2, 3, 4, 5, 6});
    Real(B, 2, 1, {1, 1});
    EXPECT_EQ(RaisedMessage([&] { N.LUSolve(B, X, mtGeneral, opNone); }), "Quadratic = False");

    // The vector form guards the shapes before LAPACK could run past them.
    TVec V, Y;
    V.Size(2, false);
    EXPECT_EQ(RaisedMessage([&] { N.LUSolve(V, Y, mtGeneral, opNone); }), "Quadratic = False");
    V.Size(3, false);
    EXPECT_EQ(RaisedMessage([&] { A.LUSolve(V, Y, mtGeneral, opNone); }), "B.Length <> Rows");
    V.Size(2, true);
    EXPECT_EQ(RaisedMessage([&] { A.LUSolve(V, Y, mtGeneral, opNone); }), "B.Complex <> Complex");

    // Band storage: 3 diagonals of a matrix of order 4.
    TQmat Band;
    // Three storage rows, but SubDiag 1 + SuperDiag 0 + 1 = 2.
    Band.Size(3, 4, false);
    Band.SetVal(1.0);
    Band.SetSubDiag(1);
    Band.SetSuperDiag(0);
    V.Size(4, false);
    EXPECT_EQ(RaisedMessage([&] { Band.LUSolve(V, Y, mtBandGeneral, opNone); }), "SubDiag+SuperDiag+1 <> Rows");
    // Now 1 + 1 + 1 = 3 matches. The matrix's order is Cols = 4, so a right-hand side of length 3
    // is refused.
    Band.SetSuperDiag(1);
    V.Size(3, false);
    EXPECT_EQ(RaisedMessage([&] { Band.LUSolve(V, Y, mtBandGeneral, opNone); }), "B.Length <> Cols");
    Real(B, 3, 1, {1, 1, 1});
    EXPECT_EQ(RaisedMessage([&] { Band.LUSolve(B, X, mtBandGeneral, opNone); }), "B.Rows <> Cols");
    // -1 + 3 + 1 still equals the row count, so only the sign check can trip.
    Band.SetSubDiag(-1);
    Band.SetSuperDiag(3);
    V.Size(4, false);
    EXPECT_EQ(RaisedMessage([&] { Band.LUSolve(V, Y, mtBandGeneral, opNone); }), "SubDiag < 0");
}

TEST(QmatSolve, EmptyMatrixReturnsAtOnce) {
    TQmat A, B, X;
    Real(B, 1, 1, {5});
    Real(X, 1, 2, {7, 8});
    // A is a default 0 x 0 matrix; the solve leaves X with its shape and values.
    A.LUSolve(B, X, mtGeneral, opNone);
    EXPECT_EQ(X.Cols(), 2);
    EXPECT_EQ(X.ValuesPtr()[0], 7);
    TVec V, Y;
    V.Size(3, false);
    A.LUSolve(V, Y, mtGeneral, opNone);
    EXPECT_EQ(Y.Length(), 0);
}

TEST(QmatSolve, ConditionOfIdentityAndNoEstimate) {
    TQmat A;
    Real(A, 3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    TVec B, X;
    B.Size(3, false);
    A.SetConditionNumber(cnNorm1);
    A.LUSolve(B, X, mtGeneral, opNone);
    // The identity has condition 1 in every norm, so the estimate is exactly 1.
    EXPECT_DOUBLE_EQ(A.ConditionNr(), 1.0);
    Real(A, 3, 3, {4, 1, 0, 1, 4, 1, 0, 1, 4});
    A.SetConditionNumber(cnNone);
    // With cnNone no estimate is made; ConditionNr still reads 1 for this tridiagonal matrix,
    // whose true condition is larger.
    A.LUSolve(B, X, mtGeneral, opNone);
    EXPECT_DOUBLE_EQ(A.ConditionNr(), 1.0);
}

TEST(QmatSolve, SettingRefinementZeroesErrorBounds) {
    TQmat A;
    Real(A, 2, 2, {3, 1, 1, 2});
    TVec B, X;
    SetReal(B, {1.0, 0.3});
    A.SetRefineSolution(true);
    A.LUSolve(B, X, mtGeneral, opNone);
    EXPECT_GT(A.ForwError(), 0.0);
    // Calling the setter, even with an unchanged value, zeroes both bounds.
    A.SetRefineSolution(true);
    EXPECT_EQ(A.ForwError(), 0.0);
    EXPECT_EQ(A.BackError(), 0.0);
}

// Solving in place with refinement: the refinement still sees the original
// right-hand side, so the answer is the exact solution (1, -2, 3).
TEST(QmatSolve, VectorFormSolvesInPlaceWithRefinement) {
    TQmat A;
    Real(A, 3, 3, {4, 1, 2, 1, 5, 1, 2, 1, 6});
    TVec B;
    // Row by row, A·(1, -2, 3): 4 - 2 + 6 = 8, 1 - 10 + 3 = -6, 2 - 2 + 18 = 18.
    SetReal(B, {4 - 2 + 6, 1 - 10 + 3, 2 - 2 + 18});
    A.SetRefineSolution(true);
    // The same vector serves as right-hand side and solution.
    A.LUSolve(B, B, mtGeneral, opNone);
    EXPECT_NEAR(B[0], 1, 1e-14);
    EXPECT_NEAR(B[1], -2, 1e-14);
    EXPECT_NEAR(B[2], 3, 1e-14);
    EXPECT_LT(A.BackError(), 1e-15);
}

// With several right-hand sides the matrix keeps the largest error bounds:
// those of the worst column solved alone. The matrix is block diagonal, a
// well-conditioned block beside a Hilbert block, and each right-hand side
// lives in one block, so the columns' bounds differ by orders of magnitude.
TEST(QmatSolve, SeveralRightHandSidesKeepLargestErrorBounds) {
    const int n = 8, Split = 3;
    TQmat A;
    A.Size(n, n, false);
    A.SetZero();
    // Rows 0 to 2 form 2I.
    for (int i = 0; i < Split; ++i)
        A.RowPtr(i)[i] = 2.0;
    for (int i = Split; i < n; ++i)
        for (int j = Split; j < n; ++j)
            A.RowPtr(i)[j] = 1.0 / (i + j - 2 * Split + 1);
    A.SetRefineSolution(true);
    TQmat B, X;
    B.Size(n, 2, false);
    B.SetZero();
    std::vector<double> Forw, Back;
    // Each column is first solved alone in vector form to record its own bounds. Column 0 is
    // nonzero only in rows 0 to 2, column 1 only in rows 3 to 7.
    for (int k = 0; k < 2; ++k) {
        TVec Bk, Xk;
        Bk.Size(n, false);
        for (int i = 0; i < n; ++i) {
            const bool InBlock = k == 0 ? i < Split : i >= Split;
            // The same value goes into the vector and the matching column of B, so the matrix-form
            // solve sees identical right-hand sides.
            Bk.ValuesPtr()[i] = B.RowPtr(i)[k] = InBlock ? std::cos(i * 1.7) : 0.0;
        }
        A.LUSolve(Bk, Xk, mtGeneral, opNone);
        Forw.push_back(A.ForwError());
        Back.push_back(A.BackError());
    }
    // Guards the test's premise that the Hilbert column's forward bound is at least 100 times the
    // other's.
    ASSERT_GT(Forw[1], 100 * Forw[0]);
    A.LUSolve(B, X, mtGeneral, opNone);
    // The matrix form's bound must lie within ±50 % of the worst column's own bound.
    EXPECT_NEAR(A.ForwError(), Forw[1], 0.5 * Forw[1]);
    EXPECT_GE(A.BackError(), 0.5 * std::max(Back[0], Back[1]));
}

TEST(QmatSolve, AutoTypeSolvesDetectedTriangle) {
    TQmat A;
    // Row by row this is a lower triangle, while the form is set to upper and automatic type
    // detection is on.
    Real(A, 3, 3, {2, 0, 0, 1, 4, 0, -1, 2, 5});
    A.SetTriangleForm(tfUpper);
    A.SetAutoQmatType(true);
    TVec B, X;
    // The right-hand side is A·(1, 2, 3): 2, then 1 + 8, then -1 + 4 + 15.
    SetReal(B, {2, 1 + 8, -1 + 4 + 15}); // x = (1, 2, 3)
    // mtGeneral is passed, yet the test expects the form to be switched to lower, that is, the
    // triangle is detected and solved as such.
    A.LUSolve(B, X, mtGeneral, opNone);
    EXPECT_EQ(A.TriangleForm(), tfLower);
    EXPECT_NEAR(X[0], 1, 1e-15);
    EXPECT_NEAR(X[1], 2, 1e-15);
    EXPECT_NEAR(X[2], 3, 1e-15);
}

} // namespace
