/*
 * Tests the norms, trace and outer product of TQmat. Norm1 and NormInf are checked against numpy
 * values and against DirectNorm, which recomputes the sums over std::complex independently of the
 * library's loops. Also covered are NormFro in its real and complex forms and Trace over the
 * shorter diagonal. For TensorProd, ExpectElements compares every element with a hand-written
 * product; the tests cover creating a new outer product, accumulating with Alpha, conjugating
 * Vec1, and argument checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/QmatValues.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::ElementAt;
using KelruneTest::RaisedMessage;
using KelruneTest::SetQmat;
using KelruneTest::SetVec;

namespace {

using Cplx = std::complex<double>;

// A 3 x 4 complex matrix with numpy's norm(A, 1), norm(A, inf), trace and
// sqrt(sum(A*A)/3) (the complex form of NormFro).
const std::vector<Cplx> ComplexA = {{1, 2}, {-3, 0.5}, {0.25, -4}, {0, 2},     {-1.5, 1}, {2, -2},
                                    {3, 3}, {-0.5, 0}, {4, -1},    {0.5, 0.5}, {-2, 1},   {1, -3}};
// A 3 x 4 real matrix with numpy's norm(B, 1), norm(B, inf), norm(B, 'fro').
const std::vector<double> RealB = {1.5, -2, 3.25, 0.5, -4, 0.125, 2, -1, 3, 3, -3, 7};

// The largest column (ByColumn) or row sum of the moduli, written out over
// std::complex, independent of the library's loops.
double DirectNorm(const TQmat& M, bool ByColumn) {
    // A column norm walks the columns and sums down each one, while a row norm swaps the two
    // roles. The result is the largest such sum.
    const int32_t Lines = ByColumn ? M.Cols() : M.Rows();
    const int32_t Length = ByColumn ? M.Rows() : M.Cols();
    double Best = 0;
    for (int32_t L = 0; L < Lines; ++L) {
        double Sum = 0;
        for (int32_t K = 0; K < Length; ++K)
            Sum += std::abs(ByColumn ? ElementAt(M, K, L) : ElementAt(M, L, K));
        Best = std::max(Best, Sum);
    }
    return Best;
}
double DirectNorm1(const TQmat& M) { return DirectNorm(M, true); }
double DirectNormInf(const TQmat& M) { return DirectNorm(M, false); }

TEST(QmatNorms, SmallRealMatrix) {
    TQmat M;
    // Row-major {1, -2, 3, 4} has column sums 4 and 6, giving Norm1 = 6, and row sums 3 and 7,
    // giving NormInf = 7. The free functions must agree with the members.
    M.SetIt(2, 2, false, std::vector<double>{1, -2, 3, 4});
    EXPECT_EQ(M.Norm1(), 6.0);
    EXPECT_EQ(M.NormInf(), 7.0);
    EXPECT_EQ(Norm1(M), 6.0);
    EXPECT_EQ(NormInf(M), 7.0);
}

TEST(QmatNorms, RealMatchesNumpyAndDirectSums) {
    TQmat M;
    M.SetIt(3, 4, false, RealB);
    // The column sums are 8.5, 5.125, 8.25 and 8.5, and the row sums 7.25, 7.125 and 16.
    EXPECT_DOUBLE_EQ(M.Norm1(), 8.5);
    EXPECT_DOUBLE_EQ(M.NormInf(), 16.0);
    EXPECT_DOUBLE_EQ(M.NormFro(), 10.68073616376699);
    EXPECT_DOUBLE_EQ(M.Norm1(), DirectNorm1(M));
    EXPECT_DOUBLE_EQ(M.NormInf(), DirectNormInf(M));
    // The transpose swaps the two norms.
    TQmat T;
    T.Transp(M);
    EXPECT_DOUBLE_EQ(T.Norm1(), M.NormInf());
    EXPECT_DOUBLE_EQ(T.NormInf(), M.Norm1());
}

// Each element contributes its modulus, such as |1 + 2i| = sqrt(5), not its real part.
TEST(QmatNorms, ComplexUsesTheModulus) {
    TQmat M;
    SetQmat(M, 3, 4, true, ComplexA);
    EXPECT_NEAR(M.Norm1(), 10.486513550089425, 1e-14);
    EXPECT_NEAR(M.NormInf(), 11.285254128119249, 1e-14);
    EXPECT_NEAR(M.Norm1(), DirectNorm1(M), 1e-14);
    EXPECT_NEAR(M.NormInf(), DirectNormInf(M), 1e-14);
}

TEST(QmatNorms, EmptyMatrixHasNaNNorms) {
    for (bool Complex : {false, true}) {
        TQmat M;
        // With 0 rows there is nothing to sum, and both norms return NaN rather than 0.
        M.Size(0, 3, Complex);
        EXPECT_TRUE(std::isnan(M.Norm1()));
        EXPECT_TRUE(std::isnan(M.NormInf()));
    }
}

TEST(QmatNorms, NaNElementIsNotHidden) {
    // NaN in the first column/row, larger finite sums elsewhere: a plain max
    // would pass the NaN over.
    TQmat M;
    M.SetIt(2, 2, false, std::vector<double>{NaNValue(), 1, 5, 9});
    EXPECT_TRUE(std::isnan(M.Norm1()));
    EXPECT_TRUE(std::isnan(M.NormInf()));
}

TEST(QmatNorms, FrobeniusReal) {
    TQmat M;
    M.SetIt(2, 2, false, std::vector<double>{3, 0, 0, 4});
    // sqrt(3^2 + 4^2) = 5 exactly.
    EXPECT_EQ(M.NormFro(), 5.0);
    // Resizing to complex makes the real form invalid, and it raises.
    M.Size(2, 2, true);
    EXPECT_EQ(RaisedMessage([&] { M.NormFro(); }), "Complex = True");
}

TEST(QmatNorms, FrobeniusComplexForm) {
    TQmat M;
    SetQmat(M, 1, 1, true, {Cplx(0, 1)});
    TCplx R{9, 9};
    // For 1 x 1 {i}, i * i = -1, whose principal square root is i. The complex form therefore
    // returns 0 + 1i where a modulus-based norm would give 1.
    M.NormFro(R);
    EXPECT_NEAR(R.Re, 0.0, 1e-15);
    EXPECT_NEAR(R.Im, 1.0, 1e-15);

    SetQmat(M, 3, 4, true, ComplexA);
    M.NormFro(R);
    EXPECT_NEAR(R.Re, 1.2330419160925774, 1e-14);
    EXPECT_NEAR(R.Im, -1.5544213393332544, 1e-14);

    TQmat Real;
    Real.SetIt(1, 1, false, std::vector<double>{2});
    EXPECT_EQ(RaisedMessage([&] { Real.NormFro(R); }), "Complex = True");
}

TEST(QmatNorms, TraceSumsTheShorterDiagonal) {
    TQmat M;
    // Only min(Rows, Cols) diagonal elements count: for a 2 x 3 matrix that is 1 + 2 = 3.
    M.SetIt(2, 3, false, std::vector<double>{1, 20, 30, 40, 2, 60});
    TCplx T = M.Trace();
    EXPECT_EQ(T.Re, 3.0);
    EXPECT_EQ(T.Im, 0.0);
    M.SetIt(3, 4, false, RealB);
    // The diagonal of RealB is 1.5 + 0.125 - 3 = -1.375.
    EXPECT_EQ(Trace(M).Re, -1.375);

    SetQmat(M, 3, 4, true, ComplexA);
    T = M.Trace();
    // The diagonal of ComplexA is (1+2i) + (2-2i) + (-2+1i) = 1 + 1i.
    EXPECT_DOUBLE_EQ(T.Re, 1.0);
    EXPECT_DOUBLE_EQ(T.Im, 1.0);

    TQmat Empty;
    // A default matrix has no diagonal, and its trace is 0 + 0i.
    T = Empty.Trace();
    EXPECT_EQ(T.Re, 0.0);
    EXPECT_EQ(T.Im, 0.0);
}

// Every element of M against Expected(i, j), a product written by hand.
template <class F>
void ExpectElements(const TQmat& M, int32_t Rows, int32_t Cols, F Expected) {
    // ASSERT stops this helper on a shape mismatch before the element loop reads outside M.
    ASSERT_EQ(M.Rows(), Rows);
    ASSERT_EQ(M.Cols(), Cols);
    for (int32_t I = 0; I < Rows; ++I)
        for (int32_t J = 0; J < Cols; ++J) {
            const Cplx E = Expected(I, J);
            EXPECT_NEAR(ElementAt(M, I, J).real(), E.real(), 1e-13) << I << "," << J;
            EXPECT_NEAR(ElementAt(M, I, J).imag(), E.imag(), 1e-13) << I << "," << J;
        }
}

TEST(QmatTensorProd, RealOuterProductThenAccumulate) {
    TVec X, Y;
    SetVec(X, false, {1, 2});
    SetVec(Y, false, {3, 4, 5});
    TQmat M;
    // Without accumulation M is resized to Length(X) x Length(Y) and takes the kind of the
    // vectors.
    M.TensorProd(X, Y, false, false);
    EXPECT_FALSE(M.Complex());
    ExpectElements(M, 2, 3, [](int32_t I, int32_t J) { return Cplx((I + 1.0) * (J + 3.0)); });

    M.SetAlpha({1, 0});
    // Accumulating with Alpha 1 adds X Y^T to the existing M, doubling each element.
    M.TensorProd(X, Y, true, false);
    ExpectElements(M, 2, 3, [](int32_t I, int32_t J) { return Cplx(2 * (I + 1.0) * (J + 3.0)); });
    EXPECT_EQ(M.Alpha().Re, 1.0);
    EXPECT_EQ(M.Alpha().Im, 0.0);
    EXPECT_EQ(M.Beta().Re, 0.0);
    EXPECT_EQ(M.Beta().Im, 0.0);

    // Alpha scales the update and is reset afterwards.
    M.SetAlpha({-0.5, 7});
    M.SetBeta({3, 3});
    M.TensorProd(X, Y, true, false);
    // The real matrix ends at (2 - 0.5) times the product, so only Alpha's real part scales the
    // update and M keeps its old values. Both Alpha and Beta are back at 1 and 0 afterwards.
    ExpectElements(M, 2, 3, [](int32_t I, int32_t J) { return Cplx(1.5 * (I + 1.0) * (J + 3.0)); });
    EXPECT_EQ(M.Alpha().Re, 1.0);
    EXPECT_EQ(M.Beta().Re, 0.0);
}

// Both forms conjugate Vec1 and only Vec1, for every kind of operand.
TEST(QmatTensorProd, ComplexFormsConjugateVec1) {
    const std::vector<Cplx> U = {{1, 2}, {-3, 0.5}, {0, -1}};
    const std::vector<Cplx> V = {{2, -1}, {0.5, 4}};
    const Cplx Alpha(0.5, -2);
    struct Case {
        bool Complex1, Complex2, Conjugate;
    };
    for (const Case& C : {Case{true, true, false}, Case{true, true, true}, Case{true, false, true},
                          Case{false, true, true}, Case{false, true, false}}) {
        TVec X, Y;
        SetVec(X, C.Complex1, U);
        SetVec(Y, C.Complex2, V);
        // This is the reference for Vec1: a real vector holds only the real parts of U, and the
        // conjugate is taken only when requested.
        auto Vec1At = [&](int32_t I) {
            const Cplx Z = C.Complex1 ? U[I] : Cplx(U[I].real());
            return C.Conjugate ? std::conj(Z) : Z;
        };
        auto Vec2At = [&](int32_t J) { return C.Complex2 ? V[J] : Cplx(V[J].real()); };
        TQmat M;
        // A complex result is expected even when only one of the vectors is complex.
        M.TensorProd(X, Y, false, C.Conjugate);
        EXPECT_TRUE(M.Complex());
        ExpectElements(M, 3, 2, [&](int32_t I, int32_t J) { return Vec1At(I) * Vec2At(J); });

        if (C.Complex1 != C.Complex2)
            continue; // the update needs operands of one kind
        // The update adds Alpha times the same product.
        M.SetAlpha({Alpha.real(), Alpha.imag()});
        M.TensorProd(X, Y, true, C.Conjugate);
        // The old product plus Alpha times the new one gives (1 + Alpha) times the product.
        ExpectElements(M, 3, 2, [&](int32_t I, int32_t J) { return (1.0 + Alpha) * Vec1At(I) * Vec2At(J); });
    }
}

TEST(QmatTensorProd, HonoursVectorWindows) {
    TVec X, Y;
    SetVec(X, false, {9, 1, 2, 9});
    SetVec(Y, false, {3, 4, 5});
    // The window selects elements 1 and 2, giving {1, 2}. The 9s outside it must not appear in M.
    X.SetSubRange(1, 2);
    TQmat M;
    M.TensorProd(X, Y, false, false);
    ExpectElements(M, 2, 3, [](int32_t I, int32_t J) { return Cplx((I + 1.0) * (J + 3.0)); });
    X.SetFullRange();
}

TEST(QmatTensorProd, AccumulateChecksOperands) {
    TVec R2, R3, C2, C3;
    SetVec(R2, false, {1, 2});
    SetVec(R3, false, {1, 2, 3});
    SetVec(C2, true, {1, 2});
    SetVec(C3, true, {1, 2, 3});
    TQmat Real, Cplx23;
    Real.Size(2, 3, false);
    Cplx23.Size(2, 3, true);
    Real.SetZero();
    Cplx23.SetZero();
    // Each accumulate with mismatched operands raises; the tested conditions are the two kinds,
    // the target's kind, the length of Vec1 against the rows and the length of Vec2 against the
    // columns.
    EXPECT_EQ(RaisedMessage([&] { Real.TensorProd(R2, C3, true, false); }), "Vec1.Complex <> Vec2.Complex");
    // The target's kind must match the vectors' (a complex update of a real
    // matrix would write past its storage).
    EXPECT_EQ(RaisedMessage([&] { Real.TensorProd(C2, C3, true, false); }), "Complex <> Vec1.Complex");
    EXPECT_EQ(RaisedMessage([&] { Cplx23.TensorProd(R2, R3, true, false); }), "Complex <> Vec1.Complex");
    // R3 has length 3 but Real has 2 rows.
    EXPECT_EQ(RaisedMessage([&] { Real.TensorProd(R3, R3, true, false); }), "Vec1.Length <> FRows");
    // Vec2 = R2 has length 2 but Real has 3 columns, although the message names Vec1.
    EXPECT_EQ(RaisedMessage([&] { Real.TensorProd(R2, R2, true, false); }), "Vec1.Length <> FCols");
    // An empty message means the call raised nothing.
    EXPECT_EQ(RaisedMessage([&] { Real.TensorProd(R2, R3, true, false); }), "");
}

TEST(QmatTensorProd, EmptyVectorGivesEmptyMatrix) {
    TVec X, Y;
    SetVec(X, true, {1, 2});
    TQmat M;
    // Y is empty, so M is 2 x 0 and still complex because X is.
    M.TensorProd(X, Y, false, false);
    EXPECT_EQ(M.Rows(), 2);
    EXPECT_EQ(M.Cols(), 0);
    EXPECT_TRUE(M.Complex());
}

} // namespace
