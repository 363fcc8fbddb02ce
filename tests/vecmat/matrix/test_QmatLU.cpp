/*
 * Checks the factorizations of TQmat against scipy and numpy values: LUD with partial pivoting,
 * Cholesky and Bunch-Kaufman, LU with the interchanges folded into L, Determinant, and the QR/LQ
 * split of LMinQR. Most tests never compare L and U element by element. They multiply the factors
 * back and compare the product with the input, after Interchanged has applied the returned pivots
 * to a copy of A. Error cases go through RaisedMessage and compare the exact message text, so any
 * change to a library message must be made here too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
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
// The imaginary unit, so complex literals read as 1.0 + 2.0 * I1.
constexpr Cplx I1{0.0, 1.0};

// A matrix whose LU factorization interchanges rows in an order that
// matters (LAPACK's pivots 4, 3, 3, 4): scipy.linalg.lu_factor and lu.
const Values A4{1, 2, 3, 4, 5, 6, 7, 8.5, 2, 9, 1, 3, 8, 1, 4, 2};
// LAPACK's 1-based pivots 4, 3, 3, 4 minus one, kept as doubles because P is a TVec.
const std::vector<double> A4Pivots{3, 2, 2, 3};
// L is unit lower triangular in row-major order. Each diagonal is exactly 1 and the multipliers
// sit below it.
const Values A4L{
    1, 0, 0, 0, 0.25, 1, 0, 0, 0.625, 0.6142857142857142, 1, 0, 0.125, 0.21428571428571427, 0.5555555555555556, 1};
// The last diagonal of U (about 0.0397) is small next to the others, which is why U is checked
// with the looser 1e-13.
const Values A4U{8, 1, 4, 2, 0, 8.75, 0, 2.5, 0, 0, 4.5, 5.714285714285714, 0, 0, 0, 0.03968253968253954};

// A with its rows interchanged by P (i with P[i], in increasing order).
const TQmat& Interchanged(const TQmat& A, const TVec& P, TQmat& B) {
    // The exchanges run in increasing i on a copy of A, the same order LAPACK applies them.
    // Applying them in another order would give a different permutation for pivots such as 3, 2,
    // 2, 3.
    B.Copy(A);
    for (int32_t i = 0; i < P.Length(); ++i)
        B.RowExchange(i, int32_t(P.ValuesPtr()[i]));
    return B;
}

// Compares L*U with Expected element by element, using the modulus of the difference so that one
// tolerance covers real and complex entries.
void ExpectProduct(const TQmat& L, const TQmat& U, const TQmat& Expected, double Tol) {
    TQmat Product;
    Product.Mul(L, U);
    for (int32_t i = 0; i < Expected.Rows(); ++i)
        for (int32_t j = 0; j < Expected.Cols(); ++j)
            EXPECT_NEAR(std::abs(ElementAt(Product, i, j) - ElementAt(Expected, i, j)), 0.0, Tol) << i << ", " << j;
}

TEST(LUD, GeneralMatchesScipyLu) {
    TQmat A, L, U, B;
    TVec P;
    SetQmat(A, 4, 4, false, A4);
    // mtGeneral is LU with partial pivoting. P receives the 0-based row interchanges, and L and U
    // receive the two triangles.
    A.LUD(P, L, U, mtGeneral);
    EXPECT_EQ(A.QmatError(), "");
    ASSERT_EQ(P.Length(), 4);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(P.ValuesPtr()[i], A4Pivots[i]);
    ExpectQmatNear(L, 4, 4, A4L, 1e-14);
    ExpectQmatNear(U, 4, 4, A4U, 1e-13);
    // A itself must come back unchanged (tolerance 0), so the factorization works on its own copy.
    ExpectQmatNear(A, 4, 4, A4, 0.0);
    ExpectProduct(L, U, Interchanged(A, P, B), 1e-13);
}

// The complex test checks only the unit diagonal of L and a zero below U's diagonal. The product
// of the factors then has to reproduce the permuted matrix.
TEST(LUD, ComplexGeneralFactorsThePermutedMatrix) {
    TQmat A, L, U, B;
    TVec P;
    SetQmat(A, 3, 3, true, {1.0 + 2.0 * I1, 2.0 - I1, 0.5, 0.3 * I1, -1.0 + I1, 2.0, 4.0, 1.0 - I1, 3.0 + 0.5 * I1});
    A.LUD(P, L, U, mtGeneral);
    EXPECT_EQ(A.QmatError(), "");
    EXPECT_EQ(ElementAt(L, 0, 0), Cplx(1.0));
    EXPECT_EQ(ElementAt(U, 1, 0), Cplx(0.0));
    ExpectProduct(L, U, Interchanged(A, P, B), 1e-14);
}

TEST(LUD, SingularGeneralStillGetsItsFactors) {
    TQmat A, L, U, B;
    TVec P;
    // After the pivot row (2, 4) moves to the top, the other row becomes (1, 2) - 0.5 * (2, 4) =
    // (0, 0). That leaves U(2,2) = 0, and Info reports the 1-based position 2.
    SetQmat(A, 2, 2, false, {1, 2, 2, 4});
    A.LUD(P, L, U, mtGeneral);
    EXPECT_EQ(A.QmatError(), "Gauss-Jordan: singular at U(2,2) = 0");
    EXPECT_EQ(A.Info(), 2);
    // A zero pivot does not stop the factorization: L*U still equals the permuted A exactly.
    ExpectProduct(L, U, Interchanged(A, P, B), 0.0);
}

TEST(LUD, CholeskyFactorInTheNamedTriangle) {
    TQmat A, L, U, B;
    TVec P;
    // scipy.linalg.cholesky(lower=True).
    SetQmat(A, 3, 3, false, {4, 1, 0.5, 1, 3, 0.2, 0.5, 0.2, 2});
    // The triangle form chooses which triangle of A is read and which factor receives the result.
    A.SetTriangleForm(tfLower);
    A.LUD(P, L, U, mtSymmPosDef);
    // The worked values are L(0,0) = sqrt(4) = 2, L(1,0) = 1 / 2 = 0.5, and L(1,1) = sqrt(3 -
    // 0.25) = sqrt(2.75), about 1.658.
    ExpectQmatNear(L, 3, 3, {2, 0, 0, 0.5, 1.6583123951777, 0, 0.25, 0.04522670168666455, 1.391206147720224}, 1e-15);
    // Cholesky performs no interchanges, and P is filled with zeros.
    EXPECT_EQ(P.ValuesPtr()[0], 0.0);
    // scipy.linalg.cholesky(lower=False) of a Hermitian matrix: A = U^H U.
    SetQmat(A, 3, 3, true, {4.0, 1.0 + I1, 0.5 - 0.2 * I1, 1.0 - I1, 3.0, 0.2 * I1, 0.5 + 0.2 * I1, -0.2 * I1, 2.0});
    A.SetTriangleForm(tfUpper);
    // With tfUpper and a Hermitian matrix the factor goes to U, so that A = U^H U. For example
    // U(0,1) = (1 + i) / 2.
    A.LUD(P, L, U, mtHermPosDef);
    ExpectQmatNear(U, 3, 3,
                   {2.0, 0.5 + 0.5 * I1, 0.25 - 0.1 * I1, 0.0, 1.5811388300841898,
                    -0.04743416490252569 + 0.23717082451262844 * I1, 0.0, 0.0, 1.3671137480107498},
                   1e-15);
}

TEST(LUD, FailedCholeskyLeavesNaN) {
    TQmat A, L, U, B;
    TVec P;
    // The factorization fails at the second step: L(0,0) = 1 and L(1,0) = 3, so the remaining
    // diagonal is 1 - 9 = -8, which is not positive. Info is therefore 2.
    SetQmat(A, 2, 2, false, {1, 3, 3, 1});
    A.SetTriangleForm(tfLower);
    A.LUD(P, L, U, mtSymmPosDef);
    EXPECT_EQ(A.QmatError(), "Cholesky: leading minor of order 2is not positive definite");
    EXPECT_EQ(A.Info(), 2);
    // On failure both L and P hold NaN, while A stays as it was given.
    EXPECT_TRUE(std::isnan(L.RowPtr(0)[0]));
    EXPECT_TRUE(std::isnan(P.ValuesPtr()[0]));
    ExpectQmatNear(A, 2, 2, {1, 3, 3, 1}, 0.0);
}

// scipy.linalg.lapack.dsytrf: IPIV - 1 and the factor array's triangle.
TEST(LUD, BunchKaufmanPivotsAndFactor) {
    // Symmetric with a zero diagonal, so Bunch-Kaufman must use 2x2 pivot blocks.
    const Values S4{0, 1, 2, 3, 1, 0, 4, 5, 2, 4, 0, 6, 3, 5, 6, 0};
    TQmat A, L, U, B;
    TVec P;
    SetQmat(A, 4, 4, false, S4);
    A.SetTriangleForm(tfUpper);
    A.LUD(P, L, U, mtSymmetric);
    // Negative entries mark 2x2 blocks, and both rows of a block carry the same value (-4, -4
    // here, and -5, -5 in the lower case).
    const std::vector<double> UpperPivots{0, 1, -4, -4};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(P.ValuesPtr()[i], UpperPivots[i]);
    ExpectQmatNear(U, 4, 4,
                   {-0.9333333333333333, 0.4, 0.5, 0.3333333333333333, 0, -6.666666666666666, 0.8333333333333333,
                    0.6666666666666666, 0, 0, 0, 6, 0, 0, 0, 0},
                   1e-14);
    // The same matrix factored from its lower triangle gives different pivots and puts the factor
    // array in L.
    A.SetTriangleForm(tfLower);
    A.LUD(P, L, U, mtSymmetric);
    const std::vector<double> LowerPivots{-5, -5, 2, 3};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(P.ValuesPtr()[i], LowerPivots[i]);
    ExpectQmatNear(L, 4, 4,
                   {0, 0, 0, 0, 3, 0, 0, 0, 2, 0.6666666666666666, -8, 0, 1.6666666666666665, 0.3333333333333333,
                    0.16666666666666663, -3.1111111111111107},
                   1e-14);
}

TEST(LUD, TriangleCopiesTheTriangle) {
    TQmat A, L, U, B;
    TVec P;
    SetQmat(A, 2, 2, false, {1, 2, 3, 4});
    A.SetTriangleForm(tfUpper);
    A.LUD(P, L, U, mtTriangle);
    // mtTriangle only copies the named triangle, zeroing the rest (3 becomes 0), and P is all
    // zeros.
    ExpectQmatNear(U, 2, 2, {1, 2, 0, 4}, 0.0);
    EXPECT_EQ(P.ValuesPtr()[0], 0.0);
    EXPECT_EQ(P.ValuesPtr()[1], 0.0);
}

TEST(LUD, ArgumentErrors) {
    TQmat A, L, U, B;
    TVec P;
    SetQmat(A, 2, 2, false, {1, 2, 2, 1});
    // Each call raises before doing any work. The cases covered are a Hermitian type on a real
    // matrix, an unsupported band type, L sharing storage with A or with U, and a non-square A.
    EXPECT_EQ(RaisedMessage([&] { A.LUD(P, L, U, mtHermitian); }), "LU: Hermitian and not complex!");
    EXPECT_EQ(RaisedMessage([&] { A.LUD(P, L, U, mtBandSymmPosDef); }), "QmatType not supported");
    EXPECT_EQ(RaisedMessage([&] { A.LUD(P, A, U, mtGeneral); }), "L = Self");
    EXPECT_EQ(RaisedMessage([&] { A.LUD(P, L, L, mtGeneral); }), "L = U");
    A.Size(2, 3, false);
    EXPECT_EQ(RaisedMessage([&] { A.LUD(P, L, U, mtGeneral); }), "Quadratic = False");
}

// The interchanges folded into L make L*U the matrix itself, whichever
// triangle TriangleForm names.
TEST(LU, GeneralFactorsMultiplyToTheMatrix) {
    // LU returns an L that is no longer triangular but includes P. U matches LUD's, and L*U equals
    // A itself with no permutation, under either triangle form.
    for (TTriangleForm Form : {tfLower, tfUpper}) {
        TQmat A, L, U;
        SetQmat(A, 4, 4, false, A4);
        A.SetTriangleForm(Form);
        A.LU(L, U, mtGeneral);
        ExpectQmatNear(U, 4, 4, A4U, 1e-13);
        ExpectProduct(L, U, A, 1e-13);
    }
}

TEST(LU, FailedFactorizationFoldsNothing) {
    TQmat A, L, U;
    SetQmat(A, 2, 2, false, {1, 3, 3, 1});
    A.SetTriangleForm(tfLower);
    // The Cholesky of {1, 3, 3, 1} fails as in FailedCholeskyLeavesNaN. L is left holding NaN,
    // with no interchanges applied to it.
    A.LU(L, U, mtSymmPosDef);
    EXPECT_NE(A.QmatError(), "");
    EXPECT_TRUE(std::isnan(L.RowPtr(1)[1]));
}

// A is N*N values in row-major order. A Tol of 0 demands exact equality, while any other Tol
// bounds the error relative to |Det|.
struct TDetCase {
    const char* Name;
    int32_t N;
    bool Complex;
    Values A;
    Cplx Det;
    double Tol;
};

class Determinant : public ::testing::TestWithParam<TDetCase> {};

// Against scipy.linalg.det.
TEST_P(Determinant, MatchesScipy) {
    const TDetCase& C = GetParam();
    TQmat A;
    SetQmat(A, C.N, C.N, C.Complex, C.A);
    Cplx Det;
    if (C.Complex) {
        TCplx Z;
        // Complex matrices go through the overload that writes a TCplx, and real ones through the
        // double-returning form.
        A.Determinant(Z);
        Det = {Z.Re, Z.Im};
    } else {
        Det = A.Determinant();
    }
    if (C.Tol == 0.0)
        EXPECT_EQ(Det, C.Det);
    else
        EXPECT_LE(std::abs(Det - C.Det), C.Tol * std::abs(C.Det));
}

// The range cases overflow or underflow if the pivots are multiplied left to right. For example
// 1e200 * 1e200 is past the double range before the factor 1e-300 brings the result back to 1e100.
// Determinant must still return the finite value.
INSTANTIATE_TEST_SUITE_P(
    Cases, Determinant,
    ::testing::Values(TDetCase{"Real", 3, false, {2, 1, -1, -3, -1, 2, -2, 1, 2}, -1.0, 1e-15},
                      TDetCase{"Complex",
                               3,
                               true,
                               {1.0 + 2.0 * I1, 2.0 - I1, 0.5, 0.3 * I1, -1.0 + I1, 2.0, 1.0, 1.0 - I1, 3.0 + 0.5 * I1},
                               {-10.45, -10.8},
                               1e-15},
                      TDetCase{"TinyDiagonal",
                               4,
                               false,
                               {1e-17, 0, 0, 0, 0, 1e-17, 0, 0, 0, 0, 1e-17, 0, 0, 0, 0, 1e-17},
                               1.0000000000000003e-68,
                               1e-15},
                      TDetCase{"ExactlySingular", 2, false, {1, 2, 2, 4}, 0.0, 0.0},
                      TDetCase{"ExactlySingular3", 3, false, {2, 4, 6, 1, 2, 3, 0, 1, 1}, 0.0, 0.0},
                      TDetCase{"ZeroFirstColumn", 2, false, {0, 1, 0, 2}, 0.0, 0.0},
                      TDetCase{"OneInterchange", 3, false, {0, 1, 0, 1, 0, 0, 0, 0, 1}, -1.0, 0.0},
                      // Partial products beyond the double range, a finite
                      // determinant (numpy.linalg.slogdet).
                      TDetCase{"OverflowingPartialProduct",
                               3,
                               false,
                               {1e200, 0, 0, 0, 1e200, 0, 0, 0, 1e-300},
                               1e100,
                               1e-14},
                      TDetCase{"UnderflowingPartialProduct",
                               3,
                               false,
                               {1e-200, 0, 0, 0, 1e-200, 0, 0, 0, 1e300},
                               1e-100,
                               1e-14},
                      TDetCase{"ComplexOverflowingPartialProduct",
                               3,
                               true,
                               {1e200 * I1, 0, 0, 0, 1e200, 0, 0, 0, -1e-300 * I1},
                               1e100,
                               1e-14},
                      TDetCase{"PermutedBeyondRange",
                               3,
                               false,
                               {0, 1e-200, 0, 1e-200, 0, 0, 0, 0, 1e300},
                               -1e-100,
                               1e-14}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DeterminantForms, EmptyRealFormAndErrors) {
    TQmat A;
    // An empty matrix has determinant 1, the empty product, in both the real and the complex form.
    EXPECT_EQ(A.Determinant(), 1.0);
    TCplx Z{0, 0};
    A.Size(0, 0, true);
    A.Determinant(Z);
    EXPECT_EQ(Z.Re, 1.0);
    EXPECT_EQ(Z.Im, 0.0);
    // The complex form of a real matrix reads it as real.
    SetQmat(A, 2, 2, false, {4, 7, 2, 6});
    A.Determinant(Z);
    // 4 * 6 - 7 * 2 = 10, and the imaginary part is exactly zero.
    EXPECT_NEAR(Z.Re, 10.0, 1e-14);
    EXPECT_EQ(Z.Im, 0.0);
    A.Size(2, 3, false);
    EXPECT_EQ(RaisedMessage([&] { A.Determinant(); }), "Quadratic = False");
    A.Size(2, 2, true);
    // The message names the condition that failed to hold: the real form requires Complex = False.
    EXPECT_EQ(RaisedMessage([&] { A.Determinant(); }), "Complex = True");
}

TEST(LMinQR, QrOfTallAndLqOfWideMatrices) {
    TQmat A, Q, R, L, Product;
    SetQmat(A, 4, 2, false, {1, 2, 3, 4, 5, 6, 7, 9});
    // For a tall 4 x 2 matrix the Q factor is 4 x 2 with orthonormal columns (Q^T Q = I), and R is
    // upper triangular. A nullptr skips the corresponding output.
    A.LMinQR(nullptr, &Q, &R);
    ASSERT_EQ(Q.Rows(), 4);
    ASSERT_EQ(Q.Cols(), 2);
    EXPECT_EQ(ElementAt(R, 1, 0), Cplx(0.0));
    ExpectProduct(Q, R, A, 1e-14);
    Product.Mul(Q, Q, opTran, opNone);
    ExpectQmatNear(Product, 2, 2, {1, 0, 0, 1}, 1e-15);
    SetQmat(A, 2, 3, true, {1.0 + I1, 2.0, 3.0, -1.0, 0.5 * I1, 4.0});
    // For a wide 2 x 3 matrix the result is the LQ form: L is 2 x 2 lower triangular and L*Q = A.
    A.LMinQR(&L, &Q, nullptr);
    ASSERT_EQ(L.Rows(), 2);
    ASSERT_EQ(L.Cols(), 2);
    EXPECT_EQ(ElementAt(L, 0, 1), Cplx(0.0));
    ExpectProduct(L, Q, A, 1e-14);
    // Passing A itself as any output raises, naming the output that aliases it.
    EXPECT_EQ(RaisedMessage([&] { A.LMinQR(&A, nullptr, nullptr); }), "L = Self");
    EXPECT_EQ(RaisedMessage([&] { A.LMinQR(nullptr, &A, nullptr); }), "Q = Self");
    EXPECT_EQ(RaisedMessage([&] { A.LMinQR(nullptr, nullptr, &A); }), "R = Self");
}

} // namespace
