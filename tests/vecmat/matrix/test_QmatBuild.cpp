// Matrix builders and rearrangements against explicit matrices (numpy.eye,
// numpy.diag, scipy.linalg.toeplitz, numpy.vander, scipy.linalg.pascal,
// numpy.outer, numpy.vstack/hstack/block, numpy.flip/rot90/triu/tril).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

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

using Cx = std::complex<double>;
using Elements = std::vector<Cx>;

// Fixes the kind argument of SetQmat, so that a test call names only the shape and the element
// list.
void SetReal(TQmat& M, int32_t Rows, int32_t Cols, const Elements& V) { SetQmat(M, Rows, Cols, false, V); }
void SetCplx(TQmat& M, int32_t Rows, int32_t Cols, const Elements& V) { SetQmat(M, Rows, Cols, true, V); }

// Shape, kind and every element exactly (NaN equal to NaN).
::testing::AssertionResult IsMatrix(const TQmat& M, int32_t Rows, int32_t Cols, bool Complex, const Elements& V) {
    // The shape and kind are checked before any element, so the loop below only indexes V for the
    // shape that was asked for; V must hold at least Rows*Cols entries.
    if (M.Rows() != Rows || M.Cols() != Cols || M.Complex() != Complex)
        return ::testing::AssertionFailure()
               << "shape " << M.Rows() << "x" << M.Cols() << (M.Complex() ? " complex" : " real") << ", expected "
               << Rows << "x" << Cols << (Complex ? " complex" : " real");
    // Exact equality, except that two NaNs count as equal because NaN == NaN is false; infinities
    // of the same sign pass through ==, which the Kron case with Inf relies on.
    auto Same = [](double A, double B) { return A == B || (std::isnan(A) && std::isnan(B)); };
    for (int32_t i = 0; i < Rows; ++i)
        for (int32_t j = 0; j < Cols; ++j) {
            // V is read row by row: element (i, j) is V[i*Cols + j], so in a 2 x 3 matrix element
            // (1, 0) is V[3].
            const Cx Got = ElementAt(M, i, j), Want = V[size_t(i) * Cols + j];
            // Real and imaginary parts are compared separately; the first mismatch ends the check,
            // so only one position is ever reported.
            if (!Same(Got.real(), Want.real()) || !Same(Got.imag(), Want.imag()))
                return ::testing::AssertionFailure() << "(" << i << ", " << j << ") = " << Got << ", expected " << Want;
        }
    // A 0 x 0 matrix with an empty list reaches here at once.
    return ::testing::AssertionSuccess();
}
::testing::AssertionResult IsReal(const TQmat& M, int32_t Rows, int32_t Cols, const Elements& V) {
    return IsMatrix(M, Rows, Cols, false, V);
}
::testing::AssertionResult IsCplx(const TQmat& M, int32_t Rows, int32_t Cols, const Elements& V) {
    return IsMatrix(M, Rows, Cols, true, V);
}

// Lets the Kron test show that a real factor is not combined by full complex multiplication, which
// would turn 0*Inf into NaN in the real part.
const double Inf = std::numeric_limits<double>::infinity();

// ---- Builders ---------------------------------------------------------------------

TEST(QmatBuild, EyeLikeNumpy) {
    TQmat M;
    // The 5 x 5 matrix filled with 7 shows that Eye resizes and clears: Eye(2, 3) keeps ones only
    // at (0,0) and (1,1).
    M.Size(5, 5, false).SetVal(7.0); // old contents must not survive
    EXPECT_TRUE(IsReal(M.Eye(2, 3, false), 2, 3, {1, 0, 0, 0, 1, 0}));
    // A non-square identity has min(Rows, Cols) ones; here 3 x 2 has two.
    EXPECT_TRUE(IsCplx(M.Eye(3, 2, true), 3, 2, {1, 0, 0, 1, 0, 0}));
    EXPECT_TRUE(IsReal(M.Eye(0, 0, false), 0, 0, {}));
    // The message carries the "Size:" prefix, so a negative count is rejected by the sizing step.
    EXPECT_EQ(RaisedMessage([&] { M.Eye(-1, 2, false); }), "Size: Rows < 0");
}

// Diag neither resizes nor clears: the 9s around the diagonal must survive.
TEST(QmatBuild, DiagWritesOnlyTheDiagonal) {
    TQmat M;
    TVec V;
    SetVec(V, false, {1, 2});
    M.Size(3, 3, false).SetVal(9.0);
    // With k = 1, element m of the vector goes to (m, m+1): 1 to (0,1) and 2 to (1,2), which are
    // flat indices 1 and 5.
    EXPECT_TRUE(IsReal(M.Diag(V, 1), 3, 3, {9, 1, 9, 9, 9, 2, 9, 9, 9}));
    M.SetVal(9.0);
    // With k = -1 it goes to (m+1, m): flat indices 3 and 7.
    EXPECT_TRUE(IsReal(M.Diag(V, -1), 3, 3, {9, 9, 9, 1, 9, 9, 9, 2, 9}));
    TVec C;
    SetVec(C, true, {{1, 1}, {2, -1}, {0, 3}});
    M.Size(3, 4, true).SetZero();
    // In a 3 x 4 complex matrix the main diagonal is (0,0), (1,1), (2,2), which are flat indices
    // 0, 5 and 10.
    EXPECT_TRUE(IsCplx(M.Diag(C, 0), 3, 4, {{1, 1}, 0, 0, 0, 0, {2, -1}, 0, 0, 0, 0, {0, 3}, 0}));
}

TEST(QmatBuild, DiagRejectsAVectorTheDiagonalCannotHold) {
    struct Case {
        int32_t Rows, Cols, Len, k;
        bool Complex;
        const char* Message;
    };
    // Each case gives the target shape, the vector length, the offset k, the vector kind and the
    // expected message; an empty message means no raise. In the last case, two elements at k = -1
    // fit (1,0) and (2,1) of a 3 x 3 matrix.
    const Case Cases[] = {
        {3, 3, 0, 0, false, "Vec.Length = 0"},
        {3, 3, 3, 1, false, "Vec.Length + k  > Cols"},
        {2, 5, 3, 0, false, "Vec.Length + k  > Cols"}, // fits the columns, not the rows
        {3, 3, 3, -1, false, "Vec.Length - k  > Rows"},
        {5, 2, 3, -1, false, "Vec.Length - k  > Rows"}, // fits the rows, not the columns
        {3, 3, 2, 1, true, "Vec.Complex <> Complex"},
        {3, 3, 2, -1, false, ""},
    };
    for (const Case& C : Cases) {
        TQmat M;
        // The target is always real, so only the complex-vector case trips the kind check.
        M.Size(C.Rows, C.Cols, false);
        TVec V;
        // Only the vector's length and kind matter here, so every element is 1.
        SetVec(V, C.Complex, Elements(size_t(C.Len), 1.0));
        EXPECT_EQ(RaisedMessage([&] { M.Diag(V, C.k); }), C.Message) << C.Rows << "x" << C.Cols << " k=" << C.k;
    }
}

TEST(QmatBuild, ToeplitzLikeScipy) {
    TQmat M;
    TVec R, C;
    SetVec(R, false, {1, 2, 3});
    SetVec(C, false, {4, 5});
    // R gives the first row and C the first column below (0,0): Rows = 1 + len(C) = 3 and Cols =
    // len(R) = 3, and each diagonal repeats its first value, as in {1,2,3; 4,1,2; 5,4,1}.
    EXPECT_TRUE(IsReal(M.Toeplitz(R, C), 3, 3, {1, 2, 3, 4, 1, 2, 5, 4, 1}));
    // toeplitz([7, 8, 9, 10], [7, 6]): taller than wide.
    SetVec(R, false, {7, 6});
    SetVec(C, false, {8, 9, 10});
    // With a two-element R and a three-element C the result is 4 x 2.
    EXPECT_TRUE(IsReal(M.Toeplitz(R, C), 4, 2, {7, 6, 8, 7, 9, 8, 10, 9}));
    SetVec(R, true, {{1, 1}, 2, {0, 3}});
    SetVec(C, true, {{4, -1}});
    // A single complex C entry adds one row: 2 x 3, and row 1 starts with (4,-1) and then shifts
    // row 0 right.
    EXPECT_TRUE(IsCplx(M.Toeplitz(R, C), 2, 3, {{1, 1}, 2, {0, 3}, {4, -1}, {1, 1}, 2}));
    SetVec(C, false, {4});
    // R is still complex from above, so the real C breaks the kind check.
    EXPECT_EQ(RaisedMessage([&] { M.Toeplitz(R, C); }), "FirstRow.Complex <> FirstCol.Complex");
}

TEST(QmatBuild, VanderMondeLikeNumpy) {
    TQmat M;
    TVec X;
    SetVec(X, false, {2, 3});
    // Columns hold descending powers x^(N-1) .. x^0: for x = 2 and N = 3 that is 4, 2, 1.
    EXPECT_TRUE(IsReal(M.VanderMonde(3, X), 2, 3, {4, 2, 1, 9, 3, 1}));
    SetVec(X, true, {{1, 1}, {2, -1}});
    // Traced: (1+i)^2 = 2i and (1+i)^3 = -2+2i; (2-i)^2 = 3-4i and (2-i)^3 = 2-11i.
    EXPECT_TRUE(IsCplx(M.VanderMonde(4, X), 2, 4, {{-2, 2}, {0, 2}, {1, 1}, 1, {2, -11}, {3, -4}, {2, -1}, 1}));
    // N = 0 gives one empty row per point, 2 x 0, and keeps the points' kind.
    EXPECT_TRUE(IsCplx(M.VanderMonde(0, X), 2, 0, {}));
}

TEST(QmatBuild, PasclHoldsBinomialCoefficients) {
    TQmat M;
    // Element (i, j) is the binomial coefficient C(i+j, i); for example (2,3) = C(5,2) = 10.
    EXPECT_TRUE(IsReal(M.Pascl(4), 4, 4, {1, 1, 1, 1, 1, 2, 3, 4, 1, 3, 6, 10, 1, 4, 10, 20}));
    EXPECT_EQ(M.Pascl(7).RowPtr(6)[6], 924.0); // comb(12, 6)
    EXPECT_TRUE(IsReal(M.Pascl(0), 0, 0, {}));
}

// Element (i, j) is A[i]*B[j], so the result is len(A) x len(B).
TEST(QmatBuild, KronIsTheOuterProduct) {
    TQmat M;
    TVec A, B;
    SetVec(A, false, {1, 2});
    SetVec(B, false, {3, 4, 5});
    EXPECT_TRUE(IsReal(M.Kron(A, B), 2, 3, {3, 4, 5, 6, 8, 10}));
    SetVec(A, true, {{1, 2}, {0, -1}});
    SetVec(B, true, {3, {1, -1}});
    // Traced: (1+2i)(1-i) = 3+i and (-i)(1-i) = -1-i.
    EXPECT_TRUE(IsCplx(M.Kron(A, B), 2, 2, {{3, 6}, {3, 1}, {0, -3}, {-1, -1}}));
    // A real factor scales both parts: 2 * (1, INF) is (2, INF), not (NaN, INF).
    SetVec(A, false, {2});
    SetVec(B, true, {{1, Inf}});
    EXPECT_TRUE(IsCplx(M.Kron(A, B), 1, 1, {{2, Inf}}));
    SetVec(A, true, {{0, 1}});
    SetVec(B, false, {3, 4});
    // A complex first factor with a real second factor also gives a complex result.
    EXPECT_TRUE(IsCplx(M.Kron(A, B), 1, 2, {{0, 3}, {0, 4}}));
    A.Size(0, true);
    // An empty complex A gives 0 x len(B), still complex.
    EXPECT_TRUE(IsCplx(M.Kron(A, B), 0, 2, {}));
}

// ---- Joining and splitting ----------------------------------------------------------

TEST(QmatBuild, ConcatVertAndHorzLikeVstackAndHstack) {
    TQmat A, B, M;
    SetReal(A, 1, 2, {1, 2});
    SetReal(B, 2, 2, {3, 4, 5, 6});
    // Rows are stacked in list order: a 1 x 2 on a 2 x 2 gives 3 x 2.
    EXPECT_TRUE(IsReal(M.ConcatVert({&A, &B}), 3, 2, {1, 2, 3, 4, 5, 6}));
    SetReal(A, 2, 1, {1, 2});
    // The same source may appear more than once; heights must agree, widths add up to 1+2+1 = 4.
    EXPECT_TRUE(IsReal(M.ConcatHorz({&A, &B, &A}), 2, 4, {1, 3, 4, 1, 2, 5, 6, 2}));
    SetCplx(A, 1, 1, {{1, -1}});
    SetCplx(B, 1, 2, {{2, 2}, 3});
    EXPECT_TRUE(IsCplx(M.ConcatHorz({&A, &B}), 1, 3, {{1, -1}, {2, 2}, 3}));
    // Any contiguous array of pointers will do.
    std::vector<TQmat*> List{&B, &B};
    EXPECT_TRUE(IsCplx(M.ConcatVert(List), 2, 2, {{2, 2}, 3, {2, 2}, 3}));
    // An empty list gives 0 x 0; the kind the test expects is the one M already had from the
    // previous join.
    EXPECT_TRUE(IsCplx(M.ConcatVert({}), 0, 0, {}));
}

TEST(QmatBuild, ConcatMayJoinSelfWithOthers) {
    TQmat A, B;
    SetReal(A, 1, 2, {1, 2});
    SetReal(B, 1, 2, {3, 4});
    // Self among the sources is read with its values from before the join: the last row repeats
    // A's old {1, 2}.
    EXPECT_TRUE(IsReal(A.ConcatVert({&A, &B, &A}), 3, 2, {1, 2, 3, 4, 1, 2}));
    // A changed size above, so it is reset before the horizontal case.
    SetReal(A, 1, 2, {1, 2});
    EXPECT_TRUE(IsReal(A.ConcatHorz({&B, &A}), 1, 4, {3, 4, 1, 2}));
}

TEST(QmatBuild, ConcatChecksTheSources) {
    TQmat A, B, C, M;
    SetReal(A, 2, 2, {1, 2, 3, 4});
    SetReal(B, 2, 3, {0, 0, 0, 0, 0, 0});
    SetCplx(C, 2, 2, {0, 0, 0, 0});
    // Both are 2 x 2, so only the kind differs.
    EXPECT_EQ(RaisedMessage([&] { M.ConcatVert({&A, &C}); }), "Src[0].Complex <> Src[i].Complex");
    EXPECT_EQ(RaisedMessage([&] { M.ConcatVert({&A, &B}); }), "Src[0].Cols <> Src[i].Cols");
    EXPECT_EQ(RaisedMessage([&] { M.ConcatHorz({&C, &A}); }), "Src[0].Complex <> Src[i].Complex");
    // B is made three rows high, so only the row count disagrees for a horizontal join.
    B.Size(3, 2, false);
    EXPECT_EQ(RaisedMessage([&] { M.ConcatHorz({&A, &B}); }), "Src[0].Rows <> Src[i].Rows");
}

TEST(QmatBuild, ConcatIntoExistingMatrix) {
    TQmat A, B, M;
    SetReal(A, 1, 2, {1, 2});
    SetReal(B, 1, 2, {3, 4});
    M.Size(3, 4, false).SetZero();
    // The positioned form writes into M's existing storage without resizing: A goes to row 1 and B
    // to row 2, both from column 2, which are flat indices 6, 7, 10 and 11.
    EXPECT_TRUE(IsReal(M.ConcatVert(1, 2, {&A, &B}), 3, 4, {0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 3, 4}));
    M.SetZero();
    // Horizontally from (2,0): A fills columns 0..1 of row 2 and B fills columns 2..3.
    EXPECT_TRUE(IsReal(M.ConcatHorz(2, 0, {&A, &B}), 3, 4, {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4}));
    TQmat C;
    SetCplx(C, 1, 1, {{5, 6}});
    M.Size(2, 2, true).SetZero();
    EXPECT_TRUE(IsCplx(M.ConcatHorz(1, 0, {&C, &C}), 2, 2, {0, 0, {5, 6}, {5, 6}}));

    struct Case {
        bool Vertical;
        int32_t DestRow, DestCol;
        const char* Message;
    };
    // Traced against 3 x 4: column 3 plus a width of 2 exceeds 4; rows 2+1+1 = 4 exceed 3; row 3
    // plus 1 exceeds 3; columns 1+2+2 = 5 exceed 4; negative offsets are rejected by their own
    // messages.
    const Case Cases[] = {
        {true, 0, 3, "DestCol + Src[i].Cols > Cols"},
        {true, 2, 0, "Too many rows!"},
        {false, 3, 0, "DestRow + Src[i].Rows > Rows"},
        {false, 0, 1, "Too many columns!"},
        {true, -1, 0, "DestRow < 0"},
        {false, 0, -1, "DestCol < 0"},
    };
    // M is real, so the complex C below breaks the kind check against the target itself.
    M.Size(3, 4, false);
    for (const Case& K : Cases) {
        const std::string Got = RaisedMessage([&] {
            K.Vertical ? M.ConcatVert(K.DestRow, K.DestCol, {&A, &B}) : M.ConcatHorz(K.DestRow, K.DestCol, {&A, &B});
        });
        EXPECT_EQ(Got, K.Message) << K.DestRow << ", " << K.DestCol;
    }
    EXPECT_EQ(RaisedMessage([&] { M.ConcatVert(0, 0, {&A, &C}); }), "Complex <> Src[i].Complex");
    EXPECT_EQ(RaisedMessage([&] { M.ConcatHorz(0, 0, {&C}); }), "Complex <> Src[i].Complex");
}

// numpy.block([[A, B], [C, D]]) of four 2 x 2 blocks, and the way back.
TEST(QmatBuild, ConcatAndSplitBlockMatrix) {
    for (bool Complex : {false, true}) {
        SCOPED_TRACE(Complex ? "complex" : "real");
        const Cx I = Complex ? Cx(0, 1) : Cx(0, 0);
        TQmat A, B, C, D, M;
        SetQmat(A, 2, 2, Complex, {1.0 + I, 2, 5, 6});
        SetQmat(B, 2, 2, Complex, {3, 4, 7, 8.0 - I});
        SetQmat(C, 2, 2, Complex, {9, 10, 13, 14});
        SetQmat(D, 2, 2, Complex, {11, 12, 15, 16.0 + I});
        M.Concat(2, 2, {&A, &B, &C, &D});
        EXPECT_TRUE(
            IsMatrix(M, 4, 4, Complex, {1.0 + I, 2, 3, 4, 5, 6, 7, 8.0 - I, 9, 10, 11, 12, 13, 14, 15, 16.0 + I}));
        TQmat P, Q, R, S;
        // Split fills pieces that already have their sizes.
        for (TQmat* X : {&P, &Q, &R, &S})
            X->Size(2, 2, Complex);
        M.Split(2, 2, {&P, &Q, &R, &S});
        EXPECT_TRUE(IsMatrix(P, 2, 2, Complex, {1.0 + I, 2, 5, 6}));
        EXPECT_TRUE(IsMatrix(Q, 2, 2, Complex, {3, 4, 7, 8.0 - I}));
        EXPECT_TRUE(IsMatrix(R, 2, 2, Complex, {9, 10, 13, 14}));
        EXPECT_TRUE(IsMatrix(S, 2, 2, Complex, {11, 12, 15, 16.0 + I}));
    }
}

TEST(QmatBuild, SplitIntoBlocksOfTheirOwnSizes) {
    TQmat M, A, B, C, D;
    SetReal(M, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    A.Size(1, 2, false);
    B.Size(1, 1, false);
    C.Size(2, 1, false);
    D.Size(2, 2, false);
    // The first block's height, 1, and width, 2, set the cut, so B is (0,2), C is rows 1..2 of
    // column 0, and D is the remaining 2 x 2.
    M.Split(2, 2, {&A, &B, &C, &D});
    EXPECT_TRUE(IsReal(A, 1, 2, {1, 2}));
    EXPECT_TRUE(IsReal(B, 1, 1, {3}));
    EXPECT_TRUE(IsReal(C, 2, 1, {4, 7}));
    EXPECT_TRUE(IsReal(D, 2, 2, {5, 6, 8, 9}));
    // Self as a piece covers all of itself and keeps its elements.
    SetReal(M, 2, 2, {1, 2, 3, 4});
    B.Size(2, 0, false);
    // M as its own 2 x 2 piece plus a 2 x 0 piece covers the whole matrix, so nothing moves.
    M.Split(1, 2, {&M, &B});
    EXPECT_TRUE(IsReal(M, 2, 2, {1, 2, 3, 4}));
}

TEST(QmatBuild, ConcatAndSplitCheckTheBlocks) {
    TQmat A, B, M;
    SetReal(A, 2, 2, {1, 2, 3, 4});
    SetReal(B, 3, 2, {1, 2, 3, 4, 5, 6});
    // The block grid count must equal the number of pointers: 2*2 = 4 against 3, and 1*2 against
    // 1; negative counts raise the same message.
    EXPECT_EQ(RaisedMessage([&] { M.Concat(2, 2, {&A, &A, &A}); }), "(ARows*ACols) <> (High(Dst)+1)");
    EXPECT_EQ(RaisedMessage([&] { M.Split(1, 2, {&A}); }), "(ARows*ACols) <> (High(Dst)+1)");
    EXPECT_EQ(RaisedMessage([&] { M.Concat(-1, -1, {&A}); }), "(ARows*ACols) <> (High(Dst)+1)");
    // Block row 0 is two rows high, block (1, 1) three: it overruns the bottom.
    EXPECT_EQ(RaisedMessage([&] { M.Concat(2, 2, {&A, &A, &A, &B}); }), "Size mismatch: a.Rows+RowOffset > fRows");
    TQmat W;
    SetReal(W, 2, 3, {0, 0, 0, 0, 0, 0});
    // A three-column block in the second block row overruns the right edge that the first block
    // row set.
    EXPECT_EQ(RaisedMessage([&] { M.Concat(2, 2, {&A, &A, &W, &A}); }), "Size mismatch: a.Cols+ColOffset > fCols");
    SetReal(M, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Two 2 x 2 pieces stacked need four rows of the 3 x 3 source; side by side, they need four
    // columns.
    EXPECT_EQ(RaisedMessage([&] { M.Split(2, 1, {&A, &A}); }), "Size mismatch: a.Rows+RowOffset > fRows");
    EXPECT_EQ(RaisedMessage([&] { M.Split(1, 2, {&A, &A}); }), "Size mismatch: a.Cols+ColOffset > fCols");
}

TEST(QmatBuild, ConcatReinterpretsBlocksOfTheOtherKind) {
    TQmat A, B, M;
    SetCplx(A, 1, 1, {{1, 2}});
    SetReal(B, 1, 2, {3, 4}); // read as the complex element (3, 4)
    M.Concat(1, 2, {&A, &B});
    EXPECT_TRUE(IsCplx(M, 1, 2, {{1, 2}, {3, 4}}));
    // The real source itself is changed: its two doubles now count as one complex element.
    EXPECT_TRUE(B.Complex());
    EXPECT_EQ(B.Cols(), 1);
    // Split hands its kind on the same way: a real 1 x 2 piece becomes 1 x 1.
    TQmat P;
    P.Size(1, 2, false);
    A.Size(1, 2, false);
    // Real 1 x 2 targets receive complex 1 x 1 pieces the same way.
    M.Split(1, 2, {&P, &A});
    EXPECT_TRUE(IsCplx(P, 1, 1, {{1, 2}}));
    EXPECT_TRUE(IsCplx(A, 1, 1, {{3, 4}}));
}

// ---- Band storage -------------------------------------------------------------------

TEST(QmatBuild, BandStorageRoundTrip) {
    TQmat M, Band, Back;
    // Tridiagonal 4 x 4.
    SetReal(M, 4, 4, {1, 2, 0, 0, 3, 4, 5, 0, 0, 6, 7, 8, 0, 0, 9, 10});
    int32_t Super = -1, Sub = -1;
    M.DiagonalsCount(Super, Sub);
    EXPECT_EQ(Super, 1);
    EXPECT_EQ(Sub, 1);
    // The band has Super+Sub+1 rows and Cols columns; element (i,j) goes to band row Super+i-j,
    // column j. For example (0,1) = 2 goes to row 0, column 1, and (1,0) = 3 goes to row 2, column
    // 0; unused corners hold 0. The second argument is the element limit checked below.
    M.DenseToBanded(Band, 100);
    EXPECT_EQ(Band.SuperDiag(), 1);
    EXPECT_EQ(Band.SubDiag(), 1);
    EXPECT_TRUE(IsReal(Band, 3, 4, {0, 2, 5, 8, 1, 4, 7, 10, 3, 6, 9, 0}));
    EXPECT_TRUE(IsReal(Back.BandedToDense(Band), 4, 4, {1, 2, 0, 0, 3, 4, 5, 0, 0, 6, 7, 8, 0, 0, 9, 10}));

    // Complex, upper bidiagonal with one far subdiagonal element.
    SetCplx(M, 3, 3, {{1, 1}, 2, 0, 0, 3, {0, 4}, {5, -5}, 0, 6});
    M.DiagonalsCount(Super, Sub);
    EXPECT_EQ(Super, 1);
    // The lone (2,0) element makes the subdiagonal width 2, so the band has 4 rows; it lands in
    // row 1+2-0 = 3, column 0, which is flat index 9.
    EXPECT_EQ(Sub, 2);
    M.DenseToBanded(Band, 9);
    EXPECT_TRUE(IsCplx(Band, 4, 3, {0, 2, {0, 4}, {1, 1}, 3, 6, 0, 0, 0, {5, -5}, 0, 0}));

    SetReal(M, 2, 3, {0, 0, 0, 0, 0, 0});
    M.DiagonalsCount(Super, Sub);
    // An all-zero matrix has no off-diagonals at all.
    EXPECT_EQ(Super + Sub, 0);
}

TEST(QmatBuild, DiagonalsCountSeesTinyComplexElements) {
    // |z|^2 underflows to 0 for this element; it is not zero all the same.
    TQmat M, Band;
    SetCplx(M, 2, 2, {1, 0, {1e-200, 0}, 1});
    int32_t Super = 0, Sub = 0;
    M.DiagonalsCount(Super, Sub);
    EXPECT_EQ(Sub, 1);
    M.DenseToBanded(Band, 10);
    // With Super 0 and Sub 1, element (1,0) goes to band row 1, column 0, and is copied exactly.
    EXPECT_EQ(ElementAt(Band, 1, 0), Cx(1e-200, 0));
}

TEST(QmatBuild, BandStorageChecks) {
    TQmat M, Band, Dense;
    SetReal(M, 4, 4, {1, 2, 0, 0, 3, 4, 5, 0, 0, 6, 7, 8, 0, 0, 9, 10});
    // The message's formula gives (1+1)*4 = 8 for this tridiagonal 4 x 4, so a limit of 7 raises
    // and 8 passes.
    EXPECT_EQ(RaisedMessage([&] { M.DenseToBanded(Band, 7); }), "(SuperDiag+SubDiag)*Cols > MaxElemCount");
    EXPECT_EQ(RaisedMessage([&] { M.DenseToBanded(Band, 8); }), "");
    EXPECT_EQ(RaisedMessage([&] { M.DenseToBanded(M, 8); }), "Qmat = Self");
    Band.SetComplex(false);
    SetCplx(Band, 1, 2, {1, 2});
    // SetCplx leaves Band complex, and only a real band is accepted.
    EXPECT_EQ(RaisedMessage([&] { Dense.BandedToDense(Band); }), "A.Complex = True");
    SetReal(Band, 1, 2, {1, 2});
    EXPECT_EQ(RaisedMessage([&] { Band.BandedToDense(Band); }), "Qmat = Self");
}

TEST(QmatBuild, BandedToDenseReadsOnlyTheStoredRows) {
    // Band widths that promise more rows than the storage has.
    TQmat Band, Dense;
    SetReal(Band, 2, 3, {0, 1, 2, 3, 4, 5});
    Band.SetSuperDiag(1);
    Band.SetSubDiag(2);
    // Only the two stored band rows are read, the superdiagonal row and then the diagonal row; the
    // Cols of 3 fixes 3 x 3, and the subdiagonals promised by SubDiag stay zero.
    EXPECT_TRUE(IsReal(Dense.BandedToDense(Band), 3, 3, {3, 1, 0, 0, 4, 2, 0, 0, 5}));
}

// ---- Flips and rotation ------------------------------------------------------------

TEST(QmatBuild, FlipsLikeNumpyFlip) {
    TQmat M, R;
    SetReal(M, 3, 2, {1, 2, 3, 4, 5, 6});
    // FlipHor reverses the columns within each row; FlipVer reverses the order of the rows.
    EXPECT_TRUE(IsReal(R.FlipHor(M), 3, 2, {2, 1, 4, 3, 6, 5}));
    EXPECT_TRUE(IsReal(R.FlipVer(M), 3, 2, {5, 6, 3, 4, 1, 2}));
    EXPECT_TRUE(IsReal(M.FlipVer(), 3, 2, {5, 6, 3, 4, 1, 2}));
    // The in-place forms apply to M as already flipped by the line before, so together they
    // reverse the whole matrix.
    EXPECT_TRUE(IsReal(M.FlipHor(), 3, 2, {6, 5, 4, 3, 2, 1}));
    const Elements C{{1, 1}, {2, -1}, 3, {0, 4}, 5, {6, 2}};
    SetCplx(M, 2, 3, C);
    EXPECT_TRUE(IsCplx(R.FlipHor(M), 2, 3, {3, {2, -1}, {1, 1}, {6, 2}, 5, {0, 4}}));
    EXPECT_TRUE(IsCplx(R.FlipVer(M), 2, 3, {{0, 4}, 5, {6, 2}, {1, 1}, {2, -1}, 3}));
    EXPECT_TRUE(IsCplx(M.FlipVer(), 2, 3, {{0, 4}, 5, {6, 2}, {1, 1}, {2, -1}, 3}));
    EXPECT_TRUE(IsCplx(M.FlipHor(), 2, 3, {{6, 2}, 5, {0, 4}, 3, {2, -1}, {1, 1}}));
    // The source form refuses Self; the argument-less form is the in-place one.
    EXPECT_EQ(RaisedMessage([&] { M.FlipHor(M); }), "Self = SrcQmat");
    EXPECT_EQ(RaisedMessage([&] { M.FlipVer(M); }), "Self = SrcQmat");
}

TEST(QmatBuild, InPlaceRearrangementsStayInsideTheStorage) {
    // A 3 x 2 matrix over foreign storage with a sentinel on either side.
    std::vector<double> Buffer{-7, 1, 2, 3, 4, 5, 6, -7};
    TQmat M;
    M.Adopt(Buffer.data() + 1, 3, 2, false);
    // Traced: the two flips give {6,5; 4,3; 2,1}, swapping rows 0 and 2 gives {2,1; 4,3; 6,5}, and
    // swapping the columns restores {1,2; 3,4; 5,6}. An equal buffer therefore shows both the
    // values and the -7 sentinels intact.
    M.FlipVer().FlipHor().RowExchange(0, 2).ColExchange(0, 1);
    EXPECT_EQ(Buffer, (std::vector<double>{-7, 1, 2, 3, 4, 5, 6, -7}));
    // Disown is called while Buffer still lives, ending M's use of it.
    M.Disown();
}

TEST(QmatBuild, Rotate90IsClockwise) {
    TQmat M, R;
    SetReal(M, 2, 3, {1, 2, 3, 4, 5, 6});
    // Clockwise: result (i,j) is source (Rows-1-j, i), so a 2 x 3 becomes 3 x 2 and (0,0) = 4
    // comes from (1,0).
    EXPECT_TRUE(IsReal(R.Rotate90(M), 3, 2, {4, 1, 5, 2, 6, 3}));
    EXPECT_TRUE(IsReal(M.Rotate90(), 3, 2, {4, 1, 5, 2, 6, 3}));
    SetCplx(M, 2, 3, {{1, 1}, {2, -1}, 3, {0, 4}, 5, {6, 2}});
    EXPECT_TRUE(IsCplx(R.Rotate90(M), 3, 2, {{0, 4}, {1, 1}, 5, {2, -1}, {6, 2}, 3}));
    EXPECT_TRUE(IsCplx(M.Rotate90(), 3, 2, {{0, 4}, {1, 1}, 5, {2, -1}, {6, 2}, 3}));
    SetReal(M, 2, 2, {1, 2, 3, 4});
    EXPECT_TRUE(IsReal(M.Rotate90(), 2, 2, {3, 1, 4, 2}));
    // Only the argument-less form works in place.
    EXPECT_EQ(RaisedMessage([&] { M.Rotate90(M); }), "Qmat = Self");
}

TEST(QmatBuild, AdjungInPlaceConjugatesTheDiagonal) {
    TQmat M;
    SetCplx(M, 2, 2, {{1, 1}, {2, 3}, {4, -5}, {6, 7}});
    // The conjugate transpose: (0,1) takes conj(4-5i) = 4+5i, and the diagonal is conjugated too,
    // to 1-i and 6-7i.
    EXPECT_TRUE(IsCplx(M.Adjung(), 2, 2, {{1, -1}, {4, 5}, {2, -3}, {6, -7}}));
}

// ---- Triangles ------------------------------------------------------------------------

const Elements Square{1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST(QmatBuild, TrianglesLikeTriuAndTril) {
    struct Case {
        bool Upper, ZeroOther, Diagonal;
        Elements Want; // Self held 0 (.. 8 as -1 .. -9) before
    };
    // The flags are upper or lower, whether the other triangle is zeroed, and whether the diagonal
    // is included. An excluded diagonal is zeroed when ZeroOther is set and otherwise keeps the
    // target's -1, -5 and -9, as in the last case.
    const Case Cases[] = {
        {true, true, true, {1, 2, 3, 0, 5, 6, 0, 0, 9}},          // triu(A)
        {true, true, false, {0, 2, 3, 0, 0, 6, 0, 0, 0}},         // triu(A, 1)
        {true, false, true, {1, 2, 3, -4, 5, 6, -7, -8, 9}},      // lower part left alone
        {false, true, true, {1, 0, 0, 4, 5, 0, 7, 8, 9}},         // tril(A)
        {false, true, false, {0, 0, 0, 4, 0, 0, 7, 8, 0}},        // tril(A, -1)
        {false, false, true, {1, -2, -3, 4, 5, -6, 7, 8, 9}},     // upper part left alone
        {false, false, false, {-1, -2, -3, 4, -5, -6, 7, 8, -9}}, // diagonal too
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(::testing::Message() << C.Upper << C.ZeroOther << C.Diagonal);
        TQmat A, M;
        SetReal(A, 3, 3, Square);
        SetReal(M, 3, 3, {-1, -2, -3, -4, -5, -6, -7, -8, -9});
        if (C.Upper)
            M.UpperTriangle(A, C.ZeroOther, C.Diagonal);
        else
            M.LowerTriangle(A, C.ZeroOther, C.Diagonal);
        EXPECT_TRUE(IsReal(M, 3, 3, C.Want));
    }
}

TEST(QmatBuild, TrianglesOfTallAndWideMatrices) {
    // Only the rows up to the last diagonal element are written: the rows of a
    // tall matrix below it keep what the target held.
    TQmat T, W, M;
    SetReal(T, 4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    SetReal(M, 4, 3, Elements(12, -1.0));
    EXPECT_TRUE(IsReal(M.UpperTriangle(T, true, true), 4, 3, {1, 2, 3, 0, 5, 6, 0, 0, 9, -1, -1, -1}));
    SetReal(M, 4, 3, Elements(12, -1.0));
    EXPECT_TRUE(IsReal(M.LowerTriangle(T, true, true), 4, 3, {1, 0, 0, 4, 5, 0, 7, 8, 9, -1, -1, -1}));
    SetReal(W, 2, 4, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(IsReal(M.UpperTriangle(W, true, true), 2, 4, {1, 2, 3, 4, 0, 6, 7, 8}));
    // A wide source is written in full: every row reaches the diagonal.
    EXPECT_TRUE(IsReal(M.LowerTriangle(W, true, true), 2, 4, {1, 0, 0, 0, 5, 6, 0, 0}));
    SetCplx(W, 2, 2, {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    EXPECT_TRUE(IsCplx(M.UpperTriangle(W, true, true), 2, 2, {{1, 1}, {2, 2}, 0, {4, 4}}));
    // Without the diagonal, a 2 x 2 lower triangle keeps only (1,0).
    EXPECT_TRUE(IsCplx(M.LowerTriangle(W, true, false), 2, 2, {0, 0, {3, 3}, 0}));
}

TEST(QmatBuild, TriangleRangesAreColumnsOfTheWholeTriangle) {
    TQmat A, M, Whole;
    SetReal(A, 3, 3, Square);
    Whole.UpperTriangle(A, true, true);
    EXPECT_TRUE(IsReal(M.UpperTriangle(A, true, true, 0, 2), 3, 3, {1, 2, 3, 0, 5, 6, 0, 0, 9}));
    // Columns Col1..Col2 of the whole triangle give a Rows x (Col2-Col1+1) result: columns 1..2 of
    // triu(A) are {2,3; 5,6; 0,9}.
    EXPECT_TRUE(IsReal(M.UpperTriangle(A, true, true, 1, 2), 3, 2, {2, 3, 5, 6, 0, 9}));
    EXPECT_TRUE(IsReal(M.LowerTriangle(A, true, true, 0, 1), 3, 2, {1, 0, 4, 5, 7, 8}));
    // Column 2 of the strictly lower triangle is all zero.
    EXPECT_TRUE(IsReal(M.LowerTriangle(A, true, false, 2, 2), 3, 1, {0, 0, 0}));
    SetCplx(A, 2, 3, {{1, 1}, 2, 3, 4, {5, 5}, 6});
    // The lower triangle of the 2 x 3 is {1+i,0,0; 4,5+5i,0}; columns 1..2 give {0,0; 5+5i,0}.
    EXPECT_TRUE(IsCplx(M.LowerTriangle(A, true, true, 1, 2), 2, 2, {0, 0, {5, 5}, 0}));
    // The columns of an LQ factor held transposed: the first two of a 3 x 2
    // block, then cut to 2 x 2.
    SetReal(A, 3, 2, {1, 2, 3, 4, 5, 6});
    // The upper triangle of the 3 x 2 is {1,2; 0,4; 0,0}, and the 2 x 2 Resize keeps its top rows.
    M.UpperTriangle(A, true, true, 0, 1).Resize(2, 2);
    EXPECT_TRUE(IsReal(M, 2, 2, {1, 2, 0, 4}));
    // A column range of Self itself.
    SetReal(A, 3, 3, Square);
    // With a column range Self may be the source: columns 1..2 of tril(Square) are {0,0; 5,0;
    // 8,9}.
    EXPECT_TRUE(IsReal(A.LowerTriangle(A, true, true, 1, 2), 3, 2, {0, 0, 5, 0, 8, 9}));
}

TEST(QmatBuild, TriangleChecks) {
    TQmat A, M, Empty;
    SetReal(A, 3, 3, Square);
    // The full upper form rejects Self as its source.
    EXPECT_EQ(RaisedMessage([&] { A.UpperTriangle(A, true, true); }), "Qmat = Self");
    EXPECT_EQ(RaisedMessage([&] { M.LowerTriangle(Empty, true, true); }), "Qmat.Rows*Qmat.Cols = 0");
    EXPECT_EQ(RaisedMessage([&] { M.UpperTriangle(A, true, true, -1, 1); }), "Col1 < 0");
    EXPECT_EQ(RaisedMessage([&] { M.UpperTriangle(A, true, true, 2, 1); }), "Col2 < Col1");
    // The range checks: Col1 must be at least 0, Col2 at least Col1, and Col2 at most Cols-1 (2
    // here).
    EXPECT_EQ(RaisedMessage([&] { M.LowerTriangle(A, true, true, 0, 3); }), "Col2 > Cols-1");
    // An empty source leaves the upper form's target as it was.
    SetReal(M, 1, 1, {5});
    EXPECT_TRUE(IsReal(M.UpperTriangle(Empty, true, true), 1, 1, {5}));
    // The lower form works in place.
    EXPECT_TRUE(IsReal(A.LowerTriangle(A, true, true), 3, 3, {1, 0, 0, 4, 5, 0, 7, 8, 9}));
}

// ---- Row and column exchange ----------------------------------------------------------

TEST(QmatBuild, RowAndColumnExchange) {
    TQmat M;
    SetReal(M, 3, 2, {1, 2, 3, 4, 5, 6});
    // Rows 0 and 2 swap whole; the middle row stays.
    EXPECT_TRUE(IsReal(M.RowExchange(0, 2), 3, 2, {5, 6, 3, 4, 1, 2}));
    // The order of the two indices does not matter.
    EXPECT_TRUE(IsReal(M.ColExchange(1, 0), 3, 2, {6, 5, 4, 3, 2, 1}));
    SetCplx(M, 2, 2, {{1, 1}, 2, 3, {4, 4}});
    EXPECT_TRUE(IsCplx(M.RowExchange(1, 0), 2, 2, {3, {4, 4}, {1, 1}, 2}));
    EXPECT_TRUE(IsCplx(M.ColExchange(0, 1), 2, 2, {{4, 4}, 3, 2, {1, 1}}));

    // The index checks are against the current shape, 2 x 2, so 2 is past the end for either
    // index.
    EXPECT_EQ(RaisedMessage([&] { M.RowExchange(2, 0); }), "i > FRows-1");
    EXPECT_EQ(RaisedMessage([&] { M.RowExchange(0, 2); }), "j > FRows-1");
    EXPECT_EQ(RaisedMessage([&] { M.RowExchange(-1, 0); }), "i < 0");
    EXPECT_EQ(RaisedMessage([&] { M.ColExchange(2, 0); }), "i > FCols-1");
    EXPECT_EQ(RaisedMessage([&] { M.ColExchange(1, 5); }), "j > FCols-1");
    EXPECT_EQ(RaisedMessage([&] { M.ColExchange(0, -1); }), "j < 0");
    // Swapping an index with itself is accepted.
    EXPECT_EQ(RaisedMessage([&] { M.RowExchange(1, 1); }), "");
    TQmat Empty;
    // An empty matrix raises nothing, even for indices it does not have.
    EXPECT_EQ(RaisedMessage([&] { Empty.RowExchange(0, 1); }), "");
}

} // namespace
