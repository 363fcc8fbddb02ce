// Conversions, transposes, structure and test matrices of the sparse matrix:
// transposes against scipy.sparse, conversions as round trips through dense
// matrices, band and triplet tables, and the generators' properties.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/sparse/SparseRef.h"
#include "kelrune/tests/sparse/data/SparseOpsReference.h"

using namespace Kelrune;
using namespace KelruneTest;
namespace R = SparseOpsReference;

namespace {

// Copies all DoubleCount doubles of D's storage, in storage order.
std::vector<double> DenseDoubles(const TQmat& D) { return {D.ValuesPtr(), D.ValuesPtr() + D.DoubleCount()}; }

// A tridiagonal 4 x 4 matrix.
void Tridiagonal(TSparseQmat& S) { FromRows(S, 4, 4, {2, -1, 0, 0, -1, 2, -1, 0, 0, -1, 2, -1, 0, 0, -1, 2}); }

} // namespace

// ---- Transposes ----------------------------------------------------------------------------

TEST(SparseConvert, TransposesMatchScipy) {
    TSparseQmat A, AZ, Result;
    // The reference data holds each input and expected layout as computed with scipy.sparse.
    Load(A, R::A);
    Load(AZ, R::AZ);
    Result.Transp(A);
    ExpectSparse(Result, R::A_T, "A'");
    Result.Transp(AZ);
    ExpectSparse(Result, R::AZ_T, "AZ'");
    Result.Adjung(AZ);
    ExpectSparse(Result, R::AZ_H, "AZ^H");
    // P lists one index for each of A's six rows.
    Result.Transp(A, TIntArray{3, 0, 5, 1, 4, 2}, TIntArray{4, 0, 3});
    ExpectSparse(Result, R::A_PQ_T, "(P A Q)'");
    // In place, twice: back to A.
    A.Transp().Transp();
    ExpectSparse(A, R::A, "A''");
    // The source may be the result itself.
    AZ.Adjung(AZ);
    ExpectSparse(AZ, R::AZ_H, "AZ := AZ^H");
}

TEST(SparseConvert, TransposeChecksItsPermutations) {
    TSparseQmat A, Result;
    Load(A, R::A);
    EXPECT_EQ(RaisedMessage([&] {
                  // A P that repeats row 4, or lists two indices for six rows, is refused. Q entry
                  // 5 lies past A's columns 0..4.
                  Result.Transp(A, TIntArray{0, 1, 2, 3, 4, 4}, {});
              }),
              "P is not a permutation of the rows");
    EXPECT_EQ(RaisedMessage([&] { Result.Transp(A, TIntArray{0, 1}, {}); }), "P is not a permutation of the rows");
    EXPECT_EQ(RaisedMessage([&] { Result.Transp(A, {}, TIntArray{5}); }), "Q[i] out of range");
}

TEST(SparseConvert, EmptyShapesTransposeAndConvert) {
    TSparseQmat S, T;
    TQmat D;
    D.Size(0, 3, false);
    S.DenseToSparse(D);
    // A 0 x 3 matrix still has Cols+1 = 4 column starts, all 0; its 3 x 0 transpose has the single
    // start {0}.
    ExpectSparse(S, TRef{0, 3, false, {0, 0, 0, 0}, {}, {}}, "0x3 from dense");
    T.Transp(S);
    ExpectSparse(T, TRef{3, 0, false, {0}, {}, {}}, "its transpose");
    T.SparseToDense(D);
    EXPECT_EQ(D.Rows(), 3);
    EXPECT_EQ(D.Cols(), 0);
}

// ---- Dense, band and triplet tables ---------------------------------------------------------

TEST(SparseConvert, DenseRoundTripOfEveryKind) {
    // Each reference goes to dense and back unchanged, and equals its dense form whether or not
    // only stored entries are compared.
    for (const TRef* Ref : {&R::A, &R::AZ, &R::B}) {
        TSparseQmat S, Back;
        Load(S, *Ref);
        TQmat D;
        S.SparseToDense(D);
        Back.DenseToSparse(D);
        ExpectSparse(Back, *Ref, "round trip");
        EXPECT_TRUE(S.Equal(D, 0, false));
        EXPECT_TRUE(S.Equal(D, 0, true));
    }
}

TEST(SparseConvert, DenseToSparseThreshold) {
    TQmat D;
    // Row-major {1, 0, 0, 1e-20}: threshold 1e-10 keeps only the 1, and threshold 0 also keeps
    // 1e-20. With zeros kept, all four elements are stored.
    D.SetIt(2, 2, false, std::vector<double>{1, 0, 0, 1e-20});
    TSparseQmat S;
    S.DenseToSparse(D, 1e-10);
    EXPECT_EQ(S.NonZeros(), 1);
    S.DenseToSparse(D, 0);
    EXPECT_EQ(S.NonZeros(), 2);
    S.SetDontStripZeros(true);
    S.DenseToSparse(D, 0);
    EXPECT_EQ(S.NonZeros(), 4);
}

TEST(SparseConvert, SparseToDenseLimit) {
    TSparseQmat S;
    // A 1000 x 1000 matrix with no entries: 1001 column starts, all 0.
    Load(S, TRef{1000, 1000, false, std::vector<int32_t>(1001, 0), {}, {}});
    TQmat D;
    // The dense form needs 1000 * 1000 = 1000000 elements, so a limit one smaller raises.
    EXPECT_EQ(RaisedMessage([&] { S.SparseToDense(D, 999999); }), "MaxElemCount reached!");
    S.SparseToDense(D, 1000000);
    EXPECT_EQ(D.Rows(), 1000);
}

TEST(SparseConvert, BandStorageOfATridiagonalMatrix) {
    TSparseQmat S, Back;
    Tridiagonal(S);
    int32_t Super = -1, Sub = -1;
    S.DiagonalsCount(Super, Sub);
    EXPECT_EQ(Super, 1);
    EXPECT_EQ(Sub, 1);
    TQmat Band;
    // Three diagonals of four columns: twelve elements, not eight.
    EXPECT_EQ(RaisedMessage([&] { S.SparseToBanded(Band, 11); }), "(SuperDiag+SubDiag)*Cols > MaxElemCount");
    S.SparseToBanded(Band, 12);
    EXPECT_EQ(Band.Rows(), 3);
    EXPECT_EQ(Band.Cols(), 4);
    // One row per diagonal, superdiagonal first. The -1s above the diagonal start at column 1, so
    // the slot in column 0 is 0, and the subdiagonal's last slot is 0.
    EXPECT_EQ(DenseDoubles(Band), (std::vector<double>{0, -1, -1, -1, 2, 2, 2, 2, -1, -1, -1, 0}));
    Back.BandedToSparse(Band, 0);
    EXPECT_TRUE(Back.Equal(S));
    // Band elements at or below the threshold are left out.
    Back.BandedToSparse(Band, 1.5);
    EXPECT_EQ(Back.NonZeros(), 4);
}

TEST(SparseConvert, TripletTables) {
    TSparseQmat A, AZ, Back;
    Load(A, R::A);
    Load(AZ, R::AZ);
    TQmat T;
    // A 3-row table with one column per entry, its row 0 holding the row indices.
    A.SparseToTriplets(T);
    EXPECT_EQ(T.Rows(), 3);
    EXPECT_EQ(T.Cols(), A.NonZeros());
    EXPECT_EQ(T.RowPtr(0)[0], R::A.Ai[0]);
    Back.TripletsToSparse(6, 5, T);
    ExpectSparse(Back, R::A, "real table");
    AZ.SparseToTriplets(T);
    ASSERT_TRUE(T.Complex());
    Back.TripletsToSparse(6, 5, T);
    ExpectSparse(Back, R::AZ, "complex table");
    // Passing true splits the complex values into two real rows, four rows in all, a table that
    // TripletsToSparse refuses.
    AZ.SparseToTriplets(T, true);
    ASSERT_FALSE(T.Complex());
    ASSERT_EQ(T.Rows(), 4);
    EXPECT_EQ(T.RowPtr(2)[1], R::AZ.X[2]);
    EXPECT_EQ(T.RowPtr(3)[1], R::AZ.X[3]);
    EXPECT_EQ(RaisedMessage([&] { Back.TripletsToSparse(6, 5, T); }), "Triplets.Rows <> 3");
    T.Size(3, 1, false);
    // A NaN row index is refused like any invalid triplet.
    T.SetIt(std::vector<double>{std::nan(""), 0, 1});
    EXPECT_EQ(RaisedMessage([&] { Back.TripletsToSparse(6, 5, T); }), "Invalid triplet!");
}

// ---- Structure -------------------------------------------------------------------------------------

TEST(SparseConvert, DiagonalsByRowMinusColumn) {
    TSparseQmat S;
    // [[1,2],[3,4]]: the index is row minus column and the vector is indexed by column. So 1 picks
    // (1,0) = 3 in column 0, and -1 picks (0,1) = 2 in column 1.
    FromRows(S, 2, 2, {1, 2, 3, 4});
    TVec V;
    S.Diag(V, 1);
    EXPECT_EQ(Doubles(V), (std::vector<double>{3, 0}));
    S.Diag(V, -1);
    EXPECT_EQ(Doubles(V), (std::vector<double>{0, 2}));
    S.Diag(V, 0);
    EXPECT_EQ(Doubles(V), (std::vector<double>{1, 4}));
    // Above the main diagonal of a wide matrix the diagonal reaches columns
    // past min(Rows, Cols): the vector holds them.
    FromRows(S, 2, 4, {1, 0, 5, 0, 0, 2, 0, 6});
    // Row minus column = -2 picks (0,2) = 5 and (1,3) = 6, placed at columns 2 and 3 of a vector
    // of Cols = 4.
    S.Diag(V, -2);
    EXPECT_EQ(Doubles(V), (std::vector<double>{0, 0, 5, 6}));
    // |-3| exceeds the 2 rows, and 5 exceeds the 4 columns.
    EXPECT_EQ(RaisedMessage([&] { S.Diag(V, -3); }), "abs(kk) > Rows");
    EXPECT_EQ(RaisedMessage([&] { S.Diag(V, 5); }), "(kk > Cols");
}

TEST(SparseConvert, SplitAndAddSplitGiveTheMatrixBack) {
    TSparseQmat S, Lower, Upper, Back;
    // The exact zero on the diagonal is stored (DontStripZeros) and dropped on the way back.
    S.SetDontStripZeros(true);
    // [[1,2,0],[3,0,4],[0,5,6]], with the zero at (1,1) stored; ZeroThresh(-1) keeps it.
    FromRows(S, 3, 3, {1, 2, 0, 3, 0, 4, 0, 5, 6});
    S.ZeroThresh(-1);
    TVec D;
    S.Split(Lower, D, Upper, false);
    EXPECT_EQ(Doubles(D), (std::vector<double>{1, 0, 6}));
    EXPECT_EQ(DenseOf(Lower), (std::vector<double>{0, 0, 0, 3, 0, 0, 0, 5, 0}));
    EXPECT_EQ(DenseOf(Upper), (std::vector<double>{0, 2, 0, 0, 0, 4, 0, 0, 0}));
    Back.AddSplit(Lower, D, Upper);
    EXPECT_EQ(DenseOf(Back), DenseOf(S));
    // The stored zero at (1,1) is the one entry AddSplit leaves out.
    EXPECT_EQ(Back.NonZeros(), S.NonZeros() - 1);
    ExpectCanonical(Back, "AddSplit");
    // With the diagonal in the lower part, the two-part join.
    S.Split(Lower, D, Upper, true);
    Back.AddSplit(Lower, Upper);
    EXPECT_TRUE(Back.Equal(S));
    // The parts may be the matrix itself.
    S.Split(S, D, Upper, true);
    EXPECT_TRUE(S.Equal(Lower));
    TSparseQmat Wide;
    FromRows(Wide, 3, 4, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0});
    // A 3 x 3 and a 3 x 4 part do not fit together, and a diagonal of 2 does not fit min(3, 3) =
    // 3.
    EXPECT_EQ(RaisedMessage([&] { Back.AddSplit(Lower, Wide); }),
              "(LowerTriang.Rows <> UpperTriang.Rows) or (LowerTriang.Cols <> UpperTriang.Cols)");
    D.Size(2, false);
    EXPECT_EQ(RaisedMessage([&] { Back.AddSplit(Lower, D, Upper); }), "Diag.Length <> Min(FCols,FRows)");
}

TEST(SparseConvert, TrianglesAndThreshold) {
    TSparseQmat A, L, U, Sum;
    Load(A, R::A_times_AT);
    // The lower triangle with the diagonal plus the upper one without it adds up to A within
    // 1e-15.
    L.LowerTriangle(A, true);
    U.UpperTriangle(A, false);
    Sum.Add(L, U, 1000);
    EXPECT_TRUE(Sum.Equal(A, 1e-15));
    A.ZeroThresh(0.5);
    // After the threshold every stored magnitude exceeds 0.5.
    for (double v : A.Values().Values())
        EXPECT_GT(std::fabs(v), 0.5);
    ExpectCanonical(A, "ZeroThresh");
}

TEST(SparseConvert, EqualWithStoredOnlyIgnoresOtherElements) {
    TSparseQmat S;
    FromRows(S, 2, 2, {1, 0, 0, 2});
    TQmat D;
    // D differs from [[1,0],[0,2]] only at (0,1), which S does not store, so it is ignored when
    // only stored entries are compared.
    D.SetIt(2, 2, false, std::vector<double>{1, 7, 0, 2});
    EXPECT_TRUE(S.Equal(D, 0, true));
    EXPECT_FALSE(S.Equal(D, 0, false));
    // 1.05 against the stored 1 fails at tolerance 0 and passes at 0.1.
    D.SetIt(2, 2, false, std::vector<double>{1.05, 0, 0, 2});
    EXPECT_FALSE(S.Equal(D, 0, true));
    EXPECT_TRUE(S.Equal(D, 0.1, true));
}

// ---- Generators ----------------------------------------------------------------------------------------

TEST(SparseConvert, RandomSparseIsADominantSystemWithItsSolution) {
    for (bool Symmetric : {false, true}) {
        TSparseQmat A, AT;
        A.Size(40, 40, 0, false);
        TVec X, B, Solution;
        // Fills the 40 x 40 matrix and returns X with B such that A X = B, as the residual check
        // below shows.
        A.RandomSparse(X, B, Symmetric, 30, 1000000);
        ASSERT_EQ(A.Rows(), 40);
        ExpectCanonical(A, "RandomSparse");
        EXPECT_GT(A.NonZeros(), 40);
        // Diagonally dominant by column.
        for (int32_t j = 0; j < 40; ++j) {
            double Off = 0, Diagonal = 0;
            for (int32_t p = A.Ap()[j]; p < A.Ap()[j + 1]; ++p)
                (A.Ai()[p] == j ? Diagonal : Off) += std::fabs(A.Values().Values()[p]);
            EXPECT_GT(Diagonal, Off) << "column " << j;
        }
        AT.Transp(A);
        // Equal row indices in A and its transpose show a symmetric pattern; the values themselves
        // are equal only when Symmetric is set.
        EXPECT_EQ(AT.Ai(), A.Ai()) << "the pattern is symmetric";
        if (Symmetric) {
            EXPECT_TRUE(AT.Equal(A));
        }
        EXPECT_LT(A.ResidualNorm(B, X, false), 1e-14);
        A.Solve(B, Solution);
        EXPECT_TRUE(Solution.Equal(X, 1e-12));
    }
}

TEST(SparseConvert, RandomSparseEdgeCases) {
    TSparseQmat A;
    TVec X, B;
    A.Size(5, 5, 0, false);
    // With 0 as the fourth argument only the diagonal is filled, each element with 1.0001.
    A.RandomSparse(X, B, false, 0, 100);
    TQmat D;
    A.SparseToDense(D);
    for (int32_t i = 0; i < 5; ++i)
        for (int32_t j = 0; j < 5; ++j)
            EXPECT_EQ(D.RowPtr(i)[j], i == j ? 1.0001 : 0.0);
    // A matrix of no columns gives an empty system, no endless doubling.
    TSparseQmat Empty;
    // Never sized, this matrix has no columns.
    Empty.RandomSparse(X, B, true, 50, 100);
    EXPECT_EQ(Empty.Rows(), 0);
    EXPECT_EQ(Empty.NonZeros(), 0);
    EXPECT_EQ(X.Length(), 0);
    // Dense draws with little room raise and leave the matrix as it was.
    TSparseQmat Big;
    Big.Size(60, 60, 0, false);
    // The limit of 64 entries is too small for this draw, and the raise leaves the shape and the
    // zero entries as they were.
    EXPECT_EQ(RaisedMessage([&] { Big.RandomSparse(X, B, false, 100, 64); }),
              "Random sparse: MaxNonZeroCount reached!");
    EXPECT_EQ(Big.Rows(), 60);
    EXPECT_EQ(Big.NonZeros(), 0);
}

TEST(SparseConvert, DmplDrawsDistinctIndexes) {
    TIntArray Indexes(11);
    // Eleven slots for N = 10 get eleven distinct values from 0 through 10, so each index appears
    // once.
    TSparseQmat::dmpl(10, Indexes);
    const std::set<int32_t> Distinct(Indexes.begin(), Indexes.end());
    EXPECT_EQ(Distinct.size(), 11u);
    EXPECT_EQ(*Distinct.begin(), 0);
    EXPECT_EQ(*Distinct.rbegin(), 10);
    TIntArray One(1), Many(12);
    // The slot count must be more than one and at most N + 1 = 11.
    EXPECT_EQ(RaisedMessage([&] { TSparseQmat::dmpl(10, One); }), "Length(indx) <= 1");
    EXPECT_EQ(RaisedMessage([&] { TSparseQmat::dmpl(10, Many); }), "Length(indx) > N+1");
}

TEST(SparseConvert, PixelDownSampleStaysInsideThePicture) {
    // 7 x 10 at width 4: scale 0.4, picture 2 x 4; row 6 maps to 2.4, which
    // truncates to the picture's row count and is kept on its last row.
    TSparseQmat S;
    Load(S, TRef{7, 10, false, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}, {0, 3, 6}, {-2, 1, 3}});
    TQmat P;
    // Scale 0.4 on both axes makes each entry cover 0.4 * 0.4 = 0.16. Pixel (0,0) gets the -2, and
    // pixel (1,3) gets both entries of column 9, rows 3 and 6. Pattern counts entries: 0.16 and
    // 0.32. Average sums magnitudes: 2 * 0.16 and (1+3) * 0.16. Peak keeps the larger: 3 * 0.16.
    S.PixelDownSample(P, 4, pdsPattern);
    ASSERT_EQ(P.Rows(), 2);
    ASSERT_EQ(P.Cols(), 4);
    EXPECT_NEAR(P.RowPtr(0)[0], 0.16, 1e-15);
    EXPECT_NEAR(P.RowPtr(1)[3], 0.32, 1e-15);
    S.PixelDownSample(P, 4, pdsAverage);
    EXPECT_NEAR(P.RowPtr(0)[0], 0.32, 1e-15);
    EXPECT_NEAR(P.RowPtr(1)[3], 0.64, 1e-15);
    S.PixelDownSample(P, 4, pdsPeak);
    EXPECT_NEAR(P.RowPtr(1)[3], 0.48, 1e-15);
    EXPECT_EQ(RaisedMessage([&] { S.PixelDownSample(P, 0, pdsPeak); }), "Width <= 0");
}
