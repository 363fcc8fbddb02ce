// The sparse matrix: storage from triplets against scipy.sparse.csc_matrix
// layouts and dense matrices built here, element access, settings, copying
// and comparison.
#include <gtest/gtest.h>

#include <tuple>

#include <umfpack.h>

#include <vector>

#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

using TDense = std::vector<std::vector<double>>;

// The stored matrix written out densely with the sparse matrix's own layout.
TDense ToDense(const TSparseQmat& S) {
    // Builds a Rows x Cols table of zeros, then walks each column j through its entries Ap[j] up
    // to Ap[j+1]-1 and adds the real value into the row Ai[p]. Because it adds rather than
    // assigns, a row index stored twice in one column would show up summed. Only the real doubles
    // of the values vector are read.
    TDense D(S.Rows(), std::vector<double>(S.Cols(), 0.0));
    for (int32_t j = 0; j < S.Cols(); ++j)
        for (int32_t p = S.Ap()[j]; p < S.Ap()[j + 1]; ++p)
            D[S.Ai()[p]][j] += S.Values().ValuesPtr()[p];
    return D;
}

// Copies the real values into a std::vector so that EXPECT_EQ can compare them with a brace list
// of expected doubles.
std::vector<double> RealValues(const TSparseQmat& S) {
    auto V = S.Values().Values();
    return {V.begin(), V.end()};
}

// Checks the whole compressed-column layout at once: column starts, row indices and values. It
// also checks that NonZeros and the values vector's length both equal the number of row indices
// given.
void ExpectLayout(const TSparseQmat& S, const TIntArray& Ap, const TIntArray& Ai, const std::vector<double>& X) {
    EXPECT_EQ(S.Ap(), Ap);
    EXPECT_EQ(S.Ai(), Ai);
    EXPECT_EQ(RealValues(S), X);
    EXPECT_EQ(S.NonZeros(), static_cast<int32_t>(Ai.size()));
    EXPECT_EQ(S.Values().Length(), S.NonZeros());
}

// Unsorted triplets with duplicates on 4 x 5; one pair ((2,0): 4 and -4)
// sums to zero.
const TIntArray MixedRows{3, 0, 2, 3, 1, 0, 3, 2, 0, 1};
// Summed by position: column 0 gets (1,0) = 6 and (2,0) = 4 - 4 = 0, column 1 gets (0,1) = -2 +
// 0.25 = -1.75, column 2 gets (3,2) = -3, column 3 gets (1,3) = 7, and column 4 gets (0,4) = 9 and
// (3,4) = 1.5 + 2.5 = 4.
const TIntArray MixedCols{4, 1, 0, 4, 3, 1, 2, 0, 4, 0};
const TSampleArray MixedValues{1.5, -2.0, 4.0, 2.5, 7.0, 0.25, -3.0, -4.0, 9.0, 6.0};

} // namespace

// ---- Construction and settings ------------------------------------------------

TEST(SparseQmat, NewMatrixHoldsTheDeclaredDefaults) {
    // A fresh matrix has no shape and not even the leading column start: Ap is empty, not {0}.
    // Control()[0] holds 2.0 here, and the later setter and copy tests show it following the
    // report level: 5.0 for prlAll, 0.0 for prlNone.
    TSparseQmat1 S;
    EXPECT_EQ(S.Rows(), 0);
    EXPECT_EQ(S.Cols(), 0);
    EXPECT_EQ(S.NonZeros(), 0);
    EXPECT_FALSE(S.Complex());
    EXPECT_TRUE(S.Ap().empty());
    EXPECT_TRUE(S.AutoPattern());
    EXPECT_TRUE(S.AutoClearReport());
    EXPECT_FALSE(S.DontStripZeros());
    EXPECT_EQ(S.ReportLevel(), prlBasic);
    EXPECT_EQ(S.Control()[0], 2.0);
    // Read from UMFPACK's defaults routine.
    EXPECT_EQ(S.BlockSize(), UMFPACK_DEFAULT_BLOCK_SIZE);
    EXPECT_EQ(S.RefinmentIters(), UMFPACK_DEFAULT_IRSTEP);
    EXPECT_EQ(S.SparseSystem(), spsA);
    EXPECT_EQ(S.SystemText(), "Ax=b");
    EXPECT_EQ(S.VectorCount(), 10);
    // The default tolerance is 500 units of 2^-52, the gap between 1.0 and the next larger double.
    EXPECT_EQ(S.Tolerance(), 500 * 0x1p-52);
    EXPECT_EQ(S.MaxIters(), 500);
    EXPECT_EQ(S.PendingCount(), 0);
}

TEST(SparseQmat, SettersKeepControlInStep) {
    TSparseQmat S;
    // A vector count of 1 is stored as 2.
    S.SetVectorCount(1);
    EXPECT_EQ(S.VectorCount(), 2);
    // The getter reads 0 for a negative count while the raw -3 still goes into Control()[7], so
    // the two need not agree.
    S.SetRefinmentIters(-3);
    EXPECT_EQ(S.RefinmentIters(), 0);
    EXPECT_EQ(S.Control()[7], -3.0);
    // The block size is mirrored into Control()[4].
    S.SetBlockSize(16);
    EXPECT_EQ(S.Control()[4], 16.0);
    S.SetReportLevel(prlAll);
    EXPECT_EQ(S.Control()[0], 5.0);
    const std::pair<TSparseSystem, const char*> Systems[] = {
        {spsA, "Ax=b"},     {spsAT, "A'x=b"}, {spsPTL, "P'Lx=b"}, {spsLTP, "L'Px=b"}, {spsUQT, "UQ'x=b"},
        {spsQUT, "QU'x=b"}, {spsL, "Lx=b"},   {spsLT, "L'x=b"},   {spsU, "Ux=b"},     {spsUT, "U'x=b"}};
    // SystemText follows every change of the system kind, checked here for each of the ten kinds.
    for (auto [System, Text] : Systems) {
        S.SetSparseSystem(System);
        EXPECT_EQ(S.SystemText(), Text);
    }
}

TEST(SparseQmat, SizeSettersKeepEntriesThatStay) {
    TSparseQmat S;
    // Column 0 holds rows 0 and 1 and column 1 holds row 1, so Ap is {0, 2, 3} and the values lie
    // in the order 1, 2, 3.
    S.TripletsToSparse(2, 2, {0, 1, 1}, {0, 0, 1}, TSampleArray{1, 2, 3});
    S.SetNonZeros(5000); // beyond the vector's capacity: reallocates
    ASSERT_EQ(S.Ai().size(), 5000u);
    EXPECT_EQ(S.Values().ValuesPtr()[0], 1);
    EXPECT_EQ(S.Values().ValuesPtr()[2], 3);
    EXPECT_EQ(S.Ai()[2], 1);
    // Shrinking back to three entries and then adding a third column appends a column start of 0
    // rather than repeating the last start, so the arrays are left for the caller to make
    // consistent.
    S.SetNonZeros(3);
    S.SetCols(3);
    EXPECT_EQ(S.Ap(), (TIntArray{0, 2, 3, 0}));

    TSparseQmat T;
    // Size(S) takes S's shape but none of its contents: every column start is 0.
    T.Size(S);
    EXPECT_TRUE(T.IsEqualSize(S));
    EXPECT_EQ(T.Ap(), (TIntArray{0, 0, 0, 0})); // shape only, no contents
    // Four rows, one column and two entries: Ap gets Cols+1 = 2 starts and the values vector two
    // complex slots.
    T.Size(4, 1, 2, true);
    EXPECT_EQ(T.Rows(), 4);
    EXPECT_EQ(T.Ap().size(), 2u);
    EXPECT_EQ(T.Values().Length(), 2);
    EXPECT_TRUE(T.Values().Complex());
}

TEST(SparseQmat, SetComplexKeepsEveryEntry) {
    TSparseQmat S;
    S.TripletsToSparse(2, 2, {0, 1, 1}, {0, 0, 1}, TSampleArray{1, 2, 3});
    // Switching to complex keeps each stored entry at its position, with the real value as real
    // part and a zero imaginary part. Switching back keeps the real parts.
    S.SetComplex(true);
    ASSERT_EQ(S.NonZeros(), 3);
    EXPECT_EQ(S.Ai(), (TIntArray{0, 1, 1}));
    EXPECT_EQ(S.GetQmatCValue(1, 1).Re, 3);
    EXPECT_EQ(S.GetQmatCValue(1, 1).Im, 0);
    S.SetComplex(false);
    EXPECT_EQ(S.NonZeros(), 3);
    EXPECT_EQ(S.GetValue(1, 0), 2);
}

TEST(SparseQmat, ResizingTheValuesVectorResizesTheMatrix) {
    TSparseQmat S;
    S.TripletsToSparse(2, 2, {0, 1}, {0, 1}, TSampleArray{1, 2});
    // The values vector is tied to its matrix: resizing it to four complex values makes the matrix
    // complex with four entries and grows Ai to match.
    S.Values().Size(4, true);
    EXPECT_TRUE(S.Complex());
    EXPECT_EQ(S.NonZeros(), 4);
    EXPECT_EQ(S.Ai().size(), 4u);
}

// Switching the vector's kind alone reinterprets its doubles (three reals
// would become one complex value and a half): the matrix converts the
// values instead, as SetComplex does, and its structure stays valid.
TEST(SparseQmat, SwitchingTheKindOfTheValuesVectorConvertsTheValues) {
    TSparseQmat S;
    // Column 0 holds rows 0 and 2 and column 1 holds row 1, so value index 1 is the entry at
    // (2,0).
    S.TripletsToSparse(3, 2, {0, 2, 1}, {0, 0, 1}, TSampleArray{1, 2, 3});
    S.Values().SetComplex(true);
    EXPECT_TRUE(S.Complex());
    ASSERT_EQ(S.NonZeros(), 3);
    EXPECT_EQ(S.Values().Length(), 3);
    EXPECT_EQ(S.Ap(), (TIntArray{0, 2, 3}));
    EXPECT_EQ(S.Ai(), (TIntArray{0, 2, 1}));
    for (auto [Row, Col, Value] : {std::tuple{0, 0, 1.0}, {2, 0, 2.0}, {1, 1, 3.0}}) {
        EXPECT_EQ(S.GetQmatCValue(Row, Col).Re, Value);
        EXPECT_EQ(S.GetQmatCValue(Row, Col).Im, 0);
    }
    // Gives the entry at (2,0) an imaginary part of -5, which the switch back to real drops.
    S.Values().CValuesPtr()[1] = {2, -5};
    S.Values().SetComplex(false);
    EXPECT_FALSE(S.Complex());
    ASSERT_EQ(S.NonZeros(), 3);
    EXPECT_EQ(S.Values().Length(), 3);
    EXPECT_EQ(S.Ai(), (TIntArray{0, 2, 1}));
    EXPECT_EQ(S.GetValue(2, 0), 2); // the real part, as SetComplex(false) keeps
    EXPECT_EQ(S.GetValue(1, 1), 3);
}

// ---- Triplets -------------------------------------------------------------------

TEST(SparseTriplets, SumsDuplicatesAndDropsZeros) {
    TSparseQmat S;
    // The duplicates at (0,0) sum to 1 + 2 = 3, the lone 0 at (1,1) is dropped at threshold 0, and
    // 5 stays at (2,1). That leaves one entry in each column: Ap {0, 1, 2}.
    S.TripletsToSparse(3, 2, {0, 2, 0, 1}, {0, 1, 0, 1}, TSampleArray{1, 5, 2, 0}, 0);
    ExpectLayout(S, {0, 1, 2}, {0, 2}, {3, 5});
    EXPECT_EQ(S.Rows(), 3);
    EXPECT_EQ(S.Cols(), 2);

    // scipy.sparse.csc_matrix keeps explicit zeros: indptr [0,1,3], indices
    // [0,1,2], data [3,0,5].
    S.SetDontStripZeros(true);
    // The same triplets with zeros kept: column 1 now holds row 1 (the 0) before row 2 (the 5),
    // rows ascending.
    S.TripletsToSparse(3, 2, {0, 2, 0, 1}, {0, 1, 0, 1}, TSampleArray{1, 5, 2, 0}, 0);
    ExpectLayout(S, {0, 1, 3}, {0, 1, 2}, {3, 0, 5});
}

TEST(SparseTriplets, UnsortedInputMatchesScipyLayout) {
    TSparseQmat S;
    S.SetDontStripZeros(true);
    // Zeros kept and rows sorted: column 0 lists row 1 (6) before row 2 (the zero sum), giving Ap
    // {0, 2, 3, 4, 5, 7}.
    S.TripletsToSparse(4, 5, MixedRows, MixedCols, MixedValues);
    ExpectLayout(S, {0, 2, 3, 4, 5, 7}, {1, 2, 0, 3, 1, 0, 3}, {6.0, 0.0, -1.75, -3.0, 7.0, 9.0, 4.0});

    // Dense reference: every triplet added into its place.
    TDense Expected(4, std::vector<double>(5, 0.0));
    for (std::size_t k = 0; k < MixedRows.size(); ++k)
        Expected[MixedRows[k]][MixedCols[k]] += MixedValues[k];
    // ToDense reads only the layout, so matching the reference shows each value sits at its right
    // row and column.
    EXPECT_EQ(ToDense(S), Expected);

    // Stripping drops only the zero sum.
    S.SetDontStripZeros(false);
    // Only the zero in column 0 goes, so every later column start falls by one.
    S.TripletsToSparse(4, 5, MixedRows, MixedCols, MixedValues);
    ExpectLayout(S, {0, 1, 2, 3, 4, 6}, {1, 0, 3, 1, 0, 3}, {6.0, -1.75, -3.0, 7.0, 9.0, 4.0});
    EXPECT_EQ(ToDense(S), Expected);
}

TEST(SparseTriplets, ThresholdAppliesToSummedEntries) {
    TSparseQmat S;
    // 0.6 + 0.6 exceeds 1.0 and is kept; a lone 0.9 and 1.0 itself are not.
    S.TripletsToSparse(2, 2, {0, 0, 1, 1}, {0, 0, 1, 0}, TSampleArray{0.6, 0.6, 0.9, -1.0}, 1.0);
    // The one kept entry is in column 0, so column 1 is empty and its start repeats: Ap {0, 1, 1}.
    ExpectLayout(S, {0, 1, 1}, {0}, {1.2});
}

TEST(SparseTriplets, ComplexMatchesScipyLayout) {
    TSparseQmat2 S;
    const TCplxArray V{{1, 2}, {3, -1}, {-1, 0.5}, {0, 2}, {1, -1}, {-1, -2}};
    // The three triplets at (1,2) sum to (1+0-1, 2+2-2) = (0, 2). Column 2 then holds row 0 (1,-1)
    // and row 1 (0,2), after (0,0) and (2,1) in the first two columns.
    S.TripletsToSparse(3, 3, {1, 0, 2, 1, 0, 1}, {2, 0, 1, 2, 2, 2}, V);
    ASSERT_TRUE(S.Complex());
    EXPECT_EQ(S.Ap(), (TIntArray{0, 1, 2, 4}));
    EXPECT_EQ(S.Ai(), (TIntArray{0, 2, 0, 1}));
    const TCplx Expected[] = {{3, -1}, {-1, 0.5}, {1, -1}, {0, 2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(S.Values().CValuesPtr()[i].Re, Expected[i].Re);
        EXPECT_EQ(S.Values().CValuesPtr()[i].Im, Expected[i].Im);
    }
    // The complex modulus is what the threshold compares: |(0, 2)| = 2 and
    // |(3, -1)| stay, |(1, -1)| and |(-1, 0.5)| go.
    S.TripletsToSparse(3, 3, {1, 0, 2, 1, 0, 1}, {2, 0, 1, 2, 2, 2}, V, 1.9);
    // The surviving entries are row 0 in column 0 and row 1 in column 2.
    EXPECT_EQ(S.Ai(), (TIntArray{0, 1}));
}

TEST(SparseTriplets, BadInputRaisesAndLeavesTheMatrixAlone) {
    TSparseQmat S;
    S.TripletsToSparse(2, 2, {0, 1}, {0, 1}, TSampleArray{1, 2});
    struct Case {
        int32_t Rows, Cols;
        TIntArray R, C;
        TSampleArray V;
        const char* Msg;
    };
    // A row equal to Rows, a negative row and a column equal to Cols are each refused as an
    // invalid triplet. In the second length case, a values array shorter than the rows raises the
    // same row-column length message.
    const Case Cases[] = {
        {3, 2, {3}, {0}, {1}, "Invalid triplet!"},
        {3, 2, {0, -1}, {0, 0}, {1, 1}, "Invalid triplet!"},
        {3, 2, {0}, {2}, {1}, "Invalid triplet!"},
        {0, 2, {0}, {0}, {1}, "(RowCount <= 0) or (ColCount <= 0)"},
        {3, 0, {0}, {0}, {1}, "(RowCount <= 0) or (ColCount <= 0)"},
        {3, 2, {0}, {0, 1}, {1}, "(Length(Row) <> Length(Column))"},
        {3, 2, {0, 1}, {0, 1}, {1}, "(Length(Row) <> Length(Column))"},
        {3, 2, {}, {}, {}, "Length(Row) <= 0"},
    };
    for (const Case& C : Cases) {
        // After each refusal the earlier 2 x 2 diagonal must remain in full, so the checks run
        // before anything is written.
        EXPECT_EQ(RaisedMessage([&] { S.TripletsToSparse(C.Rows, C.Cols, C.R, C.C, C.V); }), C.Msg);
        EXPECT_EQ(S.Rows(), 2);
        EXPECT_EQ(S.Cols(), 2);
        ExpectLayout(S, {0, 1, 2}, {0, 1}, {1, 2});
    }
}

TEST(SparseTriplets, SparseToTripletsRoundTrips) {
    TSparseQmat S;
    S.TripletsToSparse(4, 5, MixedRows, MixedCols, MixedValues);
    TIntArray R(S.NonZeros()), C(S.NonZeros());
    TSampleArray V(S.NonZeros());
    // Triplets come out in storage order, column by column, so the columns ascend and the rows
    // equal Ai.
    S.SparseToTriplets(R, C, V);
    EXPECT_EQ(C, (TIntArray{0, 1, 2, 3, 4, 4}));
    EXPECT_EQ(R, S.Ai());
    TSparseQmat Back;
    Back.TripletsToSparse(4, 5, R, C, V);
    EXPECT_TRUE(Back.Equal(S));

    // Each output array must hold at least NonZeros elements, and a complex array for a real
    // matrix is refused.
    TIntArray Short(S.NonZeros() - 1);
    TSampleArray ShortV(S.NonZeros() - 1);
    TCplxArray CV(S.NonZeros());
    EXPECT_EQ(RaisedMessage([&] { S.SparseToTriplets(Short, C, V); }), "Length(Row) < NonZeros");
    EXPECT_EQ(RaisedMessage([&] { S.SparseToTriplets(R, Short, V); }), "Length(Column) < NonZeros");
    EXPECT_EQ(RaisedMessage([&] { S.SparseToTriplets(R, C, ShortV); }), "Length(Values) < NonZeros");
    EXPECT_EQ(RaisedMessage([&] { S.SparseToTriplets(R, C, CV); }), "Not complex!");
}

// ---- Element access ----------------------------------------------------------------

TEST(SparseElements, FlushReplacesTheMatrixByThePendingTriplets) {
    TSparseQmat S;
    S.TripletsToSparse(10, 10, {9}, {9}, TSampleArray{1});
    // SetValue only queues a triplet; reading any value while one is pending raises.
    S.SetValue(5, 1, 2.0);
    EXPECT_EQ(S.PendingCount(), 1);
    EXPECT_EQ(RaisedMessage([&] { S.GetValue(0, 0); }), "Call TripletsToSparseAndFlush first!");
    // The flush replaces the whole matrix and sizes it from the largest pending indices plus one:
    // row 5 and column 1 give 6 x 2, and the entry at (9,9) is gone.
    S.TripletsToSparseAndFlush();
    EXPECT_EQ(S.Rows(), 6);
    EXPECT_EQ(S.Cols(), 2);
    EXPECT_EQ(S.NonZeros(), 1);
    EXPECT_EQ(S.GetValue(5, 1), 2.0);
    EXPECT_EQ(S.GetValue(4, 1), 0.0);
    EXPECT_EQ(S.PendingCount(), 0);
    EXPECT_EQ(S.PendingMaxRow(), 0);
}

TEST(SparseElements, PendingDuplicatesAreSummed) {
    TSparseQmat S;
    for (int i = 0; i < 250; ++i) // past several growth steps of the buffer
        S.SetValue(i % 3, i % 2, 1.0);
    S.TripletsToSparseAndFlush();
    // The positions repeat every six calls. With 250 = 41 * 6 + 4, the first four of the cycle,
    // (0,0), (1,1), (2,0) and (0,1), get 42 and the other two, (1,0) and (2,1), get 41.
    TDense Expected(3, std::vector<double>(2, 0.0));
    for (int i = 0; i < 250; ++i)
        Expected[i % 3][i % 2] += 1.0;
    EXPECT_EQ(ToDense(S), Expected);
}

TEST(SparseElements, ComplexAccess) {
    TSparseQmat S;
    S.SetComplex(true);
    // Both values go to (1,2) and the flush sums them to (1.5, 2), sizing the matrix 2 x 3.
    S.SetQmatCValue(1, 2, {1, -1});
    S.SetQmatCValue(1, 2, {0.5, 3});
    S.TripletsToSparseAndFlush();
    EXPECT_EQ(S.GetQmatCValue(1, 2).Re, 1.5);
    EXPECT_EQ(S.GetQmatCValue(1, 2).Im, 2);
    EXPECT_EQ(S.GetQmatCValue(0, 0).Re, 0);
    // On a complex matrix the real accessors raise, just as the complex ones raise on a real
    // matrix.
    EXPECT_EQ(RaisedMessage([&] { S.SetValue(0, 0, 1); }), "Complex = True");
    EXPECT_EQ(RaisedMessage([&] { S.GetValue(0, 0); }), "Complex = True");
}

TEST(SparseElements, ChecksAndMessages) {
    TSparseQmat S;
    // Flushing with nothing queued leaves a 0 x 0 shape, which the conversion refuses.
    EXPECT_EQ(RaisedMessage([&] { S.TripletsToSparseAndFlush(); }), "(RowCount <= 0) or (ColCount <= 0)");
    EXPECT_EQ(RaisedMessage([&] { S.SetQmatCValue(0, 0, {1, 0}); }), "not Complex");
    // An index the conversion would refuse is refused at once, so it cannot
    // block later flushes.
    EXPECT_EQ(RaisedMessage([&] { S.SetValue(-1, 0, 1); }), "Invalid triplet!");
    EXPECT_EQ(S.PendingCount(), 0);
    S.SetValue(1, 1, 4);
    S.TripletsToSparseAndFlush();
    // Flushing the single (1,1) gives a 2 x 2 matrix. Indices past the end get their own messages,
    // negative ones a range check.
    EXPECT_EQ(RaisedMessage([&] { S.GetValue(0, 2); }), "ACol > (FCols-1)");
    EXPECT_EQ(RaisedMessage([&] { S.GetValue(2, 0); }), "ARow > (FRows-1)");
    EXPECT_EQ(RaisedMessage([&] { S.GetValue(-1, 0); }), "Range check error");
    EXPECT_EQ(RaisedMessage([&] { S.GetValue(0, -1); }), "Range check error");
    EXPECT_EQ(RaisedMessage([&] { S.GetQmatCValue(0, 0); }), "not Complex");
}

// ---- Copy, assignment, comparison ------------------------------------------------

TEST(SparseCompare, CopyAndAssign) {
    TSparseQmat Src;
    // Src keeps the zero sum, so it holds seven entries, and every setting below differs from its
    // default.
    Src.SetDontStripZeros(true);
    Src.TripletsToSparse(4, 5, MixedRows, MixedCols, MixedValues);
    Src.SetCaption("mixed");
    Src.SetDirty(true);
    Src.SetSparseSystem(spsUT);
    Src.SetReportLevel(prlNone);
    Src.SetTolerance(1e-6);
    Src.SetIterativeMethod(itmLUGMRES);
    Src.SetConvergenceCheck(cvcNorm2InvA);
    Src.SetMaxIters(7);
    Src.SetVectorCount(4);
    Src.SetBlockSize(8);
    Src.SetRefinmentIters(5);
    Src.SetAutoClearReport(false);
    Src.SetAutoPattern(false);

    TSparseQmat C;
    // Copy takes layout and values but leaves the caption empty.
    C.Copy(Src);
    EXPECT_TRUE(C.Equal(Src));
    EXPECT_TRUE(C.IsEqualSize(Src));
    EXPECT_EQ(ToDense(C), ToDense(Src));
    EXPECT_EQ(C.Caption(), "");

    TSparseQmat A;
    A.SetComplex(true);
    // Assign replaces A's complex kind with Src's real one and takes the caption, dirty flag and
    // each solver setting except the two marked below.
    A.Assign(Src);
    EXPECT_TRUE(A.Equal(Src));
    EXPECT_FALSE(A.Complex());
    EXPECT_EQ(A.Caption(), "mixed");
    EXPECT_TRUE(A.Dirty());
    EXPECT_EQ(A.SystemText(), "U'x=b");
    EXPECT_EQ(A.Control()[0], 0.0);
    EXPECT_EQ(A.Tolerance(), 1e-6);
    EXPECT_EQ(A.IterativeMethod(), itmLUGMRES);
    EXPECT_EQ(A.ConvergenceCheck(), cvcNorm2InvA);
    EXPECT_EQ(A.MaxIters(), 7);
    EXPECT_EQ(A.VectorCount(), 4);
    EXPECT_EQ(A.BlockSize(), 8);
    EXPECT_EQ(A.RefinmentIters(), 5);
    EXPECT_FALSE(A.AutoClearReport());
    EXPECT_TRUE(A.AutoPattern());     // not copied
    EXPECT_FALSE(A.DontStripZeros()); // not copied
}

TEST(SparseCompare, EqualLooksAtLayoutAndValues) {
    TSparseQmat A, B;
    // Two new matrices have an empty Ap, whose length minus one is -1, not 0 columns, so comparing
    // them raises.
    EXPECT_EQ(RaisedMessage([&] { A.Equal(B); }), "Length(ap)-1 <> FCols");
    A.TripletsToSparse(2, 2, {0, 1}, {0, 1}, TSampleArray{1, 2});
    // Same values, different column starts: (1, 0) instead of (0, 1).
    B.TripletsToSparse(2, 2, {0, 1}, {0, 0}, TSampleArray{1, 2});
    EXPECT_FALSE(A.Equal(B));
    // A difference of 1e-9 fails the default comparison and passes a tolerance of 1e-8.
    B.TripletsToSparse(2, 2, {0, 1}, {0, 1}, TSampleArray{1, 2 + 1e-9});
    EXPECT_FALSE(A.Equal(B));
    EXPECT_TRUE(A.Equal(B, 1e-8));
    // The same entries but three rows: unequal.
    B.TripletsToSparse(3, 2, {0, 1}, {0, 1}, TSampleArray{1, 2});
    EXPECT_FALSE(A.Equal(B));
    B.Copy(A);
    // A complex copy of A compares unequal and differs in size too, so the kind counts in both
    // checks.
    B.SetComplex(true);
    EXPECT_FALSE(A.Equal(B));
    EXPECT_FALSE(A.IsEqualSize(B));
}
