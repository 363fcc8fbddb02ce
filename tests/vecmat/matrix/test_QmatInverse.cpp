/*
 * Tests in-place inversion through TQmat::Inv for each matrix kind, comparing against scipy
 * references. The parameterized cases fill a 3x3 matrix. For every structured kind, the triangle
 * that Form does not name is overwritten with a junk value, so a result that reads it would not
 * match. Failure cases check that the error text and Info are set and that the matrix stays
 * bit-for-bit unchanged. Other tests cover triangular inversion, automatic type detection,
 * argument errors and a residual bound on random 60x60 matrices.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>
#include <cstdint>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/QmatValues.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::ElementAt;
using KelruneTest::ExpectQmatNear;
using KelruneTest::RaisedMessage;
using KelruneTest::SetQmat;

namespace {

using Cplx = std::complex<double>;
using Values = std::vector<Cplx>;
// Imaginary unit, so complex entries can be written as expressions like 1.0 + I1.
constexpr Cplx I1{0.0, 1.0};

// One inverse by kind against scipy.linalg.inv. Only the triangle Form
// names holds the matrix; the other holds junk the inverse must not read.
struct TInvCase {
    // Becomes the test-name suffix through the lambda passed to INSTANTIATE_TEST_SUITE_P.
    const char* Name;
    TQmatType Kind;
    // Set on the matrix before the values are loaded; for non-general kinds it also decides which
    // triangle WithJunkOutside overwrites.
    TTriangleForm Form;
    bool Complex;
    // Row-major 3x3 input holding the full matrix; the test itself replaces the unused triangle.
    Values A;
    // Full row-major 3x3 expected result, both triangles included.
    Values Inverse;
};

// Returns a copy of a 3x3 row-major matrix with every entry strictly outside the named triangle
// set to 99 - 7i. The diagonal is always kept, and the size is fixed at 3.
Values WithJunkOutside(const Values& A, TTriangleForm Form) {
    Values V = A;
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = 0; j < 3; ++j)
            if (Form == tfUpper ? j < i : j > i)
                V[size_t(i) * 3 + j] = Cplx(99.0, -7.0);
    return V;
}

// Real symmetric and indefinite. It serves both triangle forms and also the Hermitian kind on real
// data.
const Values SymA{1, 2, 3, 2, -4, 5, 3, 5, 0.5};
const Values SymInv{-0.4029850746268658, 0.208955223880597,    0.32835820895522394,
                    0.20895522388059706, -0.12686567164179105, 0.01492537313432835,
                    0.3283582089552239,  0.014925373134328368, -0.11940298507462686};
// Symmetric with a positive, strictly dominant diagonal (4 > 1 + 0.5, 3 > 1 + 0.2, 2 > 0.5 + 0.2),
// so it is positive definite, as the Cholesky-based kind needs.
const Values SpdA{4, 1, 0.5, 1, 3, 0.2, 0.5, 0.2, 2};
const Values SpdInv{0.2799436355096289,   -0.08924377642085486,  -0.06106153123532174,
                    -0.08924377642085486, 0.36402066697980273,   -0.014091122592766559,
                    -0.06106153123532174, -0.014091122592766559, 0.516674495068107};
// Hermitian: each off-diagonal pair is conjugate, for example (0,1) = 1 + i and (1,0) = 1 - i. Row
// 0 has off-diagonal moduli of about 1.414 + 0.539 < 4, so the matrix is positive definite.
const Values HpdA{4.0, 1.0 + I1, 0.5 - 0.2 * I1, 1.0 - I1, 3.0, 0.2 * I1, 0.5 + 0.2 * I1, -0.2 * I1, 2.0};
const Values HpdInv{{0.31888710540395937, 0},
                    {-0.10914927768860354, -0.11235955056179776},
                    {-0.09095773140716963, 0.0428036383092563},
                    {-0.10914927768860354, 0.11235955056179776},
                    {0.4125200642054575, 0},
                    {0.01605136436597111, -0.08025682182985555},
                    {-0.09095773140716962, -0.04280363830925629},
                    {0.01605136436597111, 0.08025682182985555},
                    {0.5350454788657036, 0}};
// Hermitian with diagonal 1, -4 and 0.5, which have mixed signs. The matrix is therefore
// indefinite and needs the non-definite Hermitian path.
const Values HermA{1.0, 2.0 + I1, 3.0 - I1, 2.0 - I1, -4.0, 0.5 * I1, 3.0 + I1, -0.5 * I1, 0.5};
const Values HermInv{{-0.07438016528925619, 0},
                     {-0.04958677685950413, -0.06611570247933884},
                     {0.3801652892561983, -0.09917355371900825},
                     {-0.049586776859504134, 0.06611570247933884},
                     {-0.3140495867768595, 0.0},
                     {0.1652892561983471, -0.18181818181818182},
                     {0.3801652892561983, 0.09917355371900825},
                     {0.16528925619834708, 0.1818181818181818},
                     {-0.29752066115702475, 0}};
// Complex symmetric: it equals its transpose but not its conjugate transpose. Used with
// mtSymmetric to show that kind means plain transpose symmetry.
const Values CSymA{1.0 + I1, 2.0, 3.0 - I1, 2.0, -4.0 * I1, 0.5, 3.0 - I1, 0.5, 2.0};
const Values CSymInv{{-0.13359410952600093, -0.17123791992636905}, {-0.06277036355269211, 0.02908421537045558},
                     {0.30170271514035896, 0.18278877128393925},   {-0.06277036355269212, 0.029084215370455593},
                     {-0.003313391624482284, 0.27132995858260467}, {0.08044178554993096, -0.14284399447768062},
                     {0.30170271514035896, 0.18278877128393925},   {0.08044178554993095, -0.14284399447768062},
                     {-0.06405890473999079, -0.08762080073630923}};
// Integer matrix whose inverse is also all integers, so the expected values are exact.
const Values GenA{2, 1, -1, -3, -1, 2, -2, 1, 2};
const Values GenInv{4, 3, -1, -2, -2, 1, 5, 4, -1};
// Non-symmetric complex matrix that uses the general path.
const Values CGenA{1.0 + 2.0 * I1, 2.0 - I1, 0.5, 0.3 * I1, -1.0 + I1, 2.0, 1.0, 1.0 - I1, 3.0 + 0.5 * I1};
const Values CGenInv{{0.03929729789565739, -0.47123548490651673},  {0.2058957016504865, -0.3563323997918904},
                     {-0.08866798764625791, 0.330872178620056},    {-0.05644420337181886, 0.14445908099671234},
                     {-0.3802428683706566, -0.22903129393271862},  {0.2766529771854279, 0.08250218625812235},
                     {-0.026677883923530783, 0.09455704749991697}, {0.14191305887952887, 0.044721431971396},
                     {0.22920840851478352, -0.08377519731671407}};

class InvByKind : public ::testing::TestWithParam<TInvCase> {};

// Reads only the named triangle for structured kinds; a correct inverse is impossible if the junk
// leaks in.
TEST_P(InvByKind, MatchesScipyFromTheNamedTriangle) {
    const TInvCase& C = GetParam();
    TQmat A;
    // The form is set before the values are loaded, so the matrix is already marked with its
    // triangle when SetQmat fills it.
    A.SetTriangleForm(C.Form);
    // The general kind reads every entry, so only structured kinds receive junk.
    const bool OneTriangle = C.Kind != mtGeneral;
    SetQmat(A, 3, 3, C.Complex, OneTriangle ? WithJunkOutside(C.A, C.Form) : C.A);
    // Replaces A by its inverse; success is shown by an empty QmatError and Info 0.
    A.Inv(C.Kind);
    EXPECT_EQ(A.QmatError(), "");
    EXPECT_EQ(A.Info(), 0);
    ExpectQmatNear(A, 3, 3, C.Inverse, 1e-13);
}

// HermitianKindOnRealData checks that a real symmetric matrix under mtHermitian gives the same
// inverse as mtSymmetric. ComplexSymmetric uses only the lower form.
INSTANTIATE_TEST_SUITE_P(Kinds, InvByKind,
                         ::testing::Values(TInvCase{"SymmetricUpper", mtSymmetric, tfUpper, false, SymA, SymInv},
                                           TInvCase{"SymmetricLower", mtSymmetric, tfLower, false, SymA, SymInv},
                                           TInvCase{"SymmPosDefUpper", mtSymmPosDef, tfUpper, false, SpdA, SpdInv},
                                           TInvCase{"SymmPosDefLower", mtSymmPosDef, tfLower, false, SpdA, SpdInv},
                                           TInvCase{"HermPosDefUpper", mtHermPosDef, tfUpper, true, HpdA, HpdInv},
                                           TInvCase{"HermPosDefLower", mtHermPosDef, tfLower, true, HpdA, HpdInv},
                                           TInvCase{"HermitianUpper", mtHermitian, tfUpper, true, HermA, HermInv},
                                           TInvCase{"HermitianLower", mtHermitian, tfLower, true, HermA, HermInv},
                                           TInvCase{"ComplexSymmetric", mtSymmetric, tfLower, true, CSymA, CSymInv},
                                           TInvCase{"HermitianKindOnRealData", mtHermitian, tfUpper, false, SymA,
                                                    SymInv},
                                           TInvCase{"General", mtGeneral, tfUpper, false, GenA, GenInv},
                                           TInvCase{"ComplexGeneral", mtGeneral, tfUpper, true, CGenA, CGenInv}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Inverts a triangular matrix in place from the triangle set by SetTriangleForm. Here the form is
// set after the values are loaded, not before.
TEST(Inv, TriangleKindInvertsTheNamedTriangle) {
    // scipy.linalg.inv of [[2, 1, 3], [0, -1, 4], [0, 0, 0.5]].
    const Values Upper{2, 1, 3, 0, -1, 4, 0, 0, 0.5};
    // The diagonal entries are reciprocals: 1/2 = 0.5, 1/-1 = -1, 1/0.5 = 2. Entry (0,1) = -1 / (2
    // * -1) = 0.5.
    const Values UpperInv{0.5, 0.5, -7, 0, -1, 8, 0, 0, 2};
    TQmat A;
    SetQmat(A, 3, 3, false, Upper);
    A.SetTriangleForm(tfUpper);
    A.Inv(mtTriangle);
    ExpectQmatNear(A, 3, 3, UpperInv, 1e-15);
    // The lower triangle of the transpose is the transposed inverse.
    SetQmat(A, 3, 3, true, {2, 0, 0, 1, -1, 0, 3, 4, 0.5});
    A.SetTriangleForm(tfLower);
    A.Inv(mtTriangle);
    ExpectQmatNear(A, 3, 3, {0.5, 0, 0, 0.5, -1, 0, -7, 8, 2}, 1e-15);
}

// With automatic typing on, an mtGeneral request on a lower-triangular matrix is detected as a
// triangle. TriangleForm becomes tfLower, and the result equals the explicit triangle case.
TEST(Inv, AutoQmatTypeDetectsTheLowerTriangle) {
    TQmat A;
    SetQmat(A, 3, 3, false, {2, 0, 0, 1, -1, 0, 3, 4, 0.5});
    A.SetAutoQmatType(true);
    A.Inv(mtGeneral);
    EXPECT_EQ(A.TriangleForm(), tfLower);
    ExpectQmatNear(A, 3, 3, {0.5, 0, 0, 0.5, -1, 0, -7, 8, 2}, 1e-15);
}

// det = 4 * 6 - 7 * 2 = 10, so the inverse is [6, -7; -2, 4] / 10 = 0.6, -0.7, -0.2, 0.4.
TEST(Inv, TwoByTwoExample) {
    TQmat A;
    SetQmat(A, 2, 2, false, {4, 7, 2, 6});
    A.Inv(mtGeneral);
    ExpectQmatNear(A, 2, 2, {0.6, -0.7, -0.2, 0.4}, 1e-15);
}

// A failed factorization reports and leaves the matrix as it was.
struct TInvFailure {
    const char* Name;
    TQmatType Kind;
    bool Complex;
    Values A;
    // Expected Info after the failure: the 1-based position where the factorization stopped.
    int32_t Info;
    // Expected exact QmatError text, compared character for character.
    const char* Error;
};

class InvFailure : public ::testing::TestWithParam<TInvFailure> {};

// A tolerance of 0.0 requires the matrix to be left exactly as loaded after a failed inversion.
TEST_P(InvFailure, ReportsAndKeepsTheMatrix) {
    const TInvFailure& C = GetParam();
    TQmat A;
    SetQmat(A, 2, 2, C.Complex, C.A);
    A.Inv(C.Kind);
    EXPECT_EQ(A.QmatError(), C.Error);
    EXPECT_EQ(A.Info(), C.Info);
    ExpectQmatNear(A, 2, 2, C.A, 0.0);
}

// Each case fails at a known step. In {1,2,2,4} row 2 is twice row 1, so U(2,2) = 0. In {1,3,3,1}
// the order-2 minor is 1 - 9 = -8. The zero matrices stop at position 1. The triangle {1,2,0,0}
// has a zero at (2,2). The complex general matrix has two equal rows.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InvFailure,
    ::testing::Values(
        TInvFailure{"SingularGeneral", mtGeneral, false, {1, 2, 2, 4}, 2, "LU factorization: U(2,2) = 0 (singular)"},
        TInvFailure{"IndefiniteAsPosDef",
                    mtSymmPosDef,
                    false,
                    {1, 3, 3, 1},
                    2,
                    "Cholesky: leading minor of order 2is not positive definite"},
        TInvFailure{"SingularSymmetric", mtSymmetric, false, {0, 0, 0, 0}, 1, "Bunch Kauffman: singular at D(1,1) = 0"},
        TInvFailure{"SingularHermitian", mtHermitian, true, {0, 0, 0, 0}, 1, "Factorization: U(1,1) = 0 (singular)"},
        TInvFailure{"SingularTriangle", mtTriangle, false, {1, 2, 0, 0}, 2, "Triangle: Erorr at inverse:2"},
        TInvFailure{"SingularComplexGeneral",
                    mtGeneral,
                    true,
                    {1.0 + I1, 2.0, 1.0 + I1, 2.0},
                    2,
                    "LU factorization: U(2,2) = 0 (singular)"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A non-square matrix raises before anything else. An unsupported kind raises for a 2x2 matrix,
// while an empty matrix returns without raising even for that kind.
TEST(Inv, ArgumentErrors) {
    TQmat A;
    A.Size(2, 3, false);
    EXPECT_EQ(RaisedMessage([&] { A.Inv(mtGeneral); }), "Quadratic = False");
    A.Size(2, 2, false);
    A.SetVal(1.0);
    EXPECT_EQ(RaisedMessage([&] { A.Inv(mtBandGeneral); }), "QmatType not supported");
    TQmat Empty;
    EXPECT_EQ(RaisedMessage([&] { Empty.Inv(mtBandGeneral); }), "");
}

// A * inv(A) = I within 30 n eps cond(A), for random systems of both kinds.
TEST(Inv, ResidualOfRandomMatrices) {
    // Runs the same check once with real storage and once with complex storage.
    for (bool Complex : {false, true}) {
        const int32_t N = 60;
        TQmat A, Inverse, Product;
        A.Size(N, N, Complex);
        A.RandGauss(11.0, 0.0, 1.0);
        // Inverts a copy so that A survives for the product A * inv(A).
        Inverse.Copy(A);
        Inverse.Inv(mtGeneral);
        ASSERT_EQ(Inverse.QmatError(), "");
        Product.Mul(A, Inverse);
        // Estimate of the condition number in the 1-norm, ||A||_1 * ||inv(A)||_1, which scales the
        // allowed error.
        const double Cond = A.Norm1() * Inverse.Norm1();
        double Worst = 0.0;
        for (int32_t i = 0; i < N; ++i)
            for (int32_t j = 0; j < N; ++j)
                Worst = std::max(Worst, std::abs(ElementAt(Product, i, j) - Cplx(i == j ? 1.0 : 0.0)));
        // With N = 60 the factor is 30 * 60 * DBL_EPSILON, about 4.0e-13, times Cond.
        EXPECT_LE(Worst, 30.0 * N * DBL_EPSILON * Cond) << "complex " << Complex;
    }
}

} // namespace
