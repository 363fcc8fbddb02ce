/*
 * Checks the transpose and conjugate transpose of TQmat against a plain element loop, in both the
 * two-operand and in-place forms, for real and complex matrices of many shapes. It also tests
 * Resize, which keeps the top-left block, zero-fills new elements and can take a transposed block
 * from another matrix. Operations that are given the matrix itself as operand must raise.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

// Distinct values so a misplaced element shows.
void FillDistinct(TQmat& M) {
    // Writes K*0.5 - 7 into each double in flat order: -7, -6.5, -6 and so on. No two values are
    // equal, so any misplaced element is caught.
    auto V = M.Values1D();
    for (size_t K = 0; K < V.size(); ++K)
        V[K] = double(K) * 0.5 - 7.0;
}

// The transpose written as the naive double loop, element by element.
void ExpectTransposeOf(const TQmat& T, const TQmat& A, bool Conjugate) {
    // The shape and complexity must match before elements are compared; the ASSERTs stop the loop
    // on a wrong shape.
    ASSERT_EQ(T.Rows(), A.Cols());
    ASSERT_EQ(T.Cols(), A.Rows());
    ASSERT_EQ(T.Complex(), A.Complex());
    for (int32_t I = 0; I < A.Rows(); ++I)
        for (int32_t J = 0; J < A.Cols(); ++J) {
            if (A.Complex()) {
                const TCplx X = A.CRowPtr(I)[J];
                const TCplx Y = T.CRowPtr(J)[I];
                ASSERT_EQ(Y.Re, X.Re) << I << "," << J;
                // With Conjugate set, the imaginary part must change sign. Real matrices compare
                // whole doubles instead.
                ASSERT_EQ(Y.Im, Conjugate ? -X.Im : X.Im) << I << "," << J;
            } else {
                ASSERT_EQ(T.RowPtr(J)[I], A.RowPtr(I)[J]) << I << "," << J;
            }
        }
}

struct Shape {
    int32_t Rows, Cols;
};
// Around the tile sizes (32 real, 16 complex) and not multiples of them.
const Shape Shapes[] = {{1, 1}, {1, 7}, {3, 5}, {16, 16}, {17, 33}, {32, 32}, {33, 33}, {65, 31}, {100, 37}};

TEST(Transpose, TranspAndAdjungMatchNaiveLoop) {
    for (bool Complex : {false, true})
        for (const Shape& S : Shapes) {
            SCOPED_TRACE(testing::Message() << S.Rows << "x" << S.Cols << (Complex ? " complex" : " real"));
            TQmat A, T, H;
            A.Size(S.Rows, S.Cols, Complex);
            FillDistinct(A);
            T.Transp(A);
            ExpectTransposeOf(T, A, false);
            H.Adjung(A);
            ExpectTransposeOf(H, A, Complex);

            // The in-place forms start from a fresh copy of A each time, so a non-square shape
            // must also change Rows and Cols.
            TQmat InPlace;
            InPlace.Copy(A);
            InPlace.Transp();
            ExpectTransposeOf(InPlace, A, false);
            InPlace.Copy(A);
            InPlace.Adjung();
            ExpectTransposeOf(InPlace, A, Complex);
        }
}

TEST(Transpose, SquareInPlaceConjugatesDiagonal) {
    TQmat A;
    // The interleaved doubles give the matrix 1+2i, 3+4i / 5+6i, 7+8i. After Adjung, (0,1) is the
    // conjugate of the old (1,0), which is 5-6i, and each diagonal element loses the sign of its
    // imaginary part.
    A.SetIt(2, 2, true, std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8});
    A.Adjung();
    EXPECT_EQ(A.CRowPtr(0)[0].Im, -2.0);
    EXPECT_EQ(A.CRowPtr(1)[1].Im, -8.0);
    EXPECT_EQ(A.CRowPtr(0)[1].Re, 5.0);
    EXPECT_EQ(A.CRowPtr(0)[1].Im, -6.0);
}

TEST(Transpose, SelfOperandRaises) {
    TQmat A;
    A.Size(2, 3, false);
    // Each two-operand form raises with its own message when given Self as source.
    EXPECT_EQ(RaisedMessage([&] { A.Transp(A); }), "Qmat = Self");
    EXPECT_EQ(RaisedMessage([&] { A.Adjung(A); }), "X = Self");
    EXPECT_EQ(RaisedMessage([&] { A.Resize(A, 1, 1, false); }), "A = Self");
}

TEST(Resize, KeepsTopLeftAndZeroesNewElements) {
    for (bool Complex : {false, true}) {
        TQmat A, Orig;
        A.Size(3, 4, Complex);
        FillDistinct(A);
        Orig.Copy(A);
        // Dirty the spare capacity so a missing zero fill shows.
        A.Resize(5, 2);
        A.Resize(5, 6);
        const int W = Complex ? 2 : 1;
        for (int32_t I = 0; I < 5; ++I)
            for (int32_t J = 0; J < 6 * W; ++J) {
                // After shrinking to 2 columns and growing to 6, only rows 0..2 and the first 2
                // columns keep data. In doubles that is the first 2*W values of each row;
                // everything else must be 0.
                const bool Kept = I < 3 && J < 2 * W;
                EXPECT_EQ(A.RowPtr(I)[J], Kept ? Orig.RowPtr(I)[J] : 0.0) << I << "," << J;
            }
    }
    TQmat A;
    // A negative row count raises.
    EXPECT_EQ(RaisedMessage([&] { A.Resize(-1, 2); }), "Resize: Rows < 0");
}

TEST(Resize, FromOtherMatrixTransposed) {
    TQmat A, B;
    A.Size(3, 4, false);
    FillDistinct(A);
    B.Resize(A, 2, 5, true); // top-left 2 x 4 of A, transposed, in a 5 x 2
    ASSERT_EQ(B.Rows(), 5);
    ASSERT_EQ(B.Cols(), 2);
    for (int32_t I = 0; I < 5; ++I)
        for (int32_t J = 0; J < 2; ++J)
            EXPECT_EQ(B(I, J), I < 4 ? A(J, I) : 0.0);
    // Asking for all 3 x 4 of A, transposed, gives exactly the 4 x 3 transpose.
    B.Resize(A, 3, 4, true);
    ExpectTransposeOf(B, A, false);
}

} // namespace
