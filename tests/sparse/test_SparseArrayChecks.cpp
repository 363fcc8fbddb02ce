// Column starts and row indices that a caller broke through the public
// arrays, SetRows or Size: every operation that reads them raises, naming
// the fault, before it reads or writes anything (the values live in pooled
// vector storage with room behind its end, where an overflow would go
// unseen by AddressSanitizer; so each case also checks that the targets are
// untouched). Also: Size checks all its arguments first, and NaN entries are
// never dropped as small.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/framework/Strings.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/StringLists.h"

using namespace Kelrune;
using KelruneTest::ListOf;
using KelruneTest::RaisedMessage;

namespace {

// A quiet NaN used as a matrix entry, to check that no conversion treats it as small.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// [[4, 0, 2], [-1, 4, 0], [0, 0, 4]]: Ap = [0, 2, 3, 5], Ai = [0, 1, 1, 0, 2].
void MakeSample(TSparseQmat& S) {
    // Triplets in scrambled order; sorted by column and then row, the values lie as {4, -1, 4, 2,
    // 4}.
    S.TripletsToSparse(3, 3, {0, 1, 2, 1, 0}, {0, 1, 2, 0, 2}, TSampleArray{4, 4, 4, -1, 2});
}

// Sizes V as a real vector of Length elements and writes Value into every element.
void Fill(TVec& V, int32_t Length, double Value) {
    V.Size(Length, false);
    for (int32_t i = 0; i < Length; ++i)
        V.ValuesPtr()[i] = Value;
}

// Sizes Q as a real Rows x Cols matrix and writes Value into all Rows*Cols doubles.
void Fill(TQmat& Q, int32_t Rows, int32_t Cols, double Value) {
    Q.Size(Rows, Cols, false);
    for (int32_t i = 0; i < Rows * Cols; ++i)
        Q.ValuesPtr()[i] = Value;
}

// What the operations write into; each holds 7s that a refused call must leave.
struct TTargets {
    TSparseQmat R;
    TQmat D;
    TVec y;
    TMemoryStream M;
    TStringList L;
    // R starts as a 1 x 1 sparse matrix holding 7, D as a 1 x 1 dense 7 and y as three 7s; the
    // stream and the string list start empty.
    TTargets() {
        R.TripletsToSparse(1, 1, {0}, {0}, TSampleArray{7});
        Fill(D, 1, 1, 7);
        Fill(y, 3, 7);
    }

    // Each size is asserted before its value is read, so a resized target stops this check instead
    // of reading outside its storage. What names the operation and the break in every failure.
    void ExpectUntouched(const std::string& What) {
        EXPECT_EQ(R.Rows(), 1) << What;
        ASSERT_EQ(R.NonZeros(), 1) << What;
        EXPECT_EQ(R.GetValue(0, 0), 7) << What;
        ASSERT_EQ(D.Rows() * D.Cols(), 1) << What;
        EXPECT_EQ(D.ValuesPtr()[0], 7) << What;
        ASSERT_EQ(y.Length(), 3) << What;
        EXPECT_EQ(y.ValuesPtr()[2], 7) << What;
        EXPECT_EQ(M.Size(), 0) << What;
        EXPECT_EQ(L.Count(), 0) << What;
    }
};

// One way to corrupt the sound sample, with the exact message every reader must raise for it.
struct TBreak {
    const char* Name;
    std::function<void(TSparseQmat&)> Apply;
    const char* Message;
};

// Against Ap {0,2,3,5} and Ai {0,1,1,0,2}: Ap[1] = 99 gives {0,99,3,5}, whose first drop is at
// Ap[2], and Ap[3] = 4 leaves the last start one short of five entries. Popping Ai leaves four
// rows for five entries, and popping Ap leaves three starts for three columns.
const std::vector<TBreak> Breaks = {
    {"negative row", [](TSparseQmat& S) { S.Ai()[0] = -1; }, "Sparse matrix: Ai[0] = -1 is outside the rows 0..2"},
    {"row past the end", [](TSparseQmat& S) { S.Ai()[4] = 3; }, "Sparse matrix: Ai[4] = 3 is outside the rows 0..2"},
    {"column start past the entries", [](TSparseQmat& S) { S.Ap()[1] = 99; },
     "Sparse matrix: column starts step down at Ap[2] = 3 < Ap[1] = 99"},
    {"first start not 0", [](TSparseQmat& S) { S.Ap()[0] = 1; }, "Sparse matrix: Ap[0] = 1, not 0"},
    {"last start short", [](TSparseQmat& S) { S.Ap()[3] = 4; },
     "Sparse matrix: Ap[Cols] <> NonZeros (Ap[3] = 4, NonZeros = 5)"},
    {"row indices short", [](TSparseQmat& S) { S.Ai().pop_back(); }, "Sparse matrix: 4 row indices for NonZeros = 5"},
    {"column starts short", [](TSparseQmat& S) { S.Ap().pop_back(); }, "Length(ap)-1 <> FCols"},
};

struct TOperation {
    const char* Name;
    std::function<void(TSparseQmat&, TTargets&)> Run;
};

// The operands beside the broken matrix, all sound.
struct TInputs {
    // I3 is the 3 x 3 identity, and x, X31, X13 and X33 are filled with 1s in the shapes the
    // constructor gives them.
    TSparseQmat I3;
    TVec x;
    TQmat X31, X13, X33;
    TInputs() {
        I3.TripletsToSparse(3, 3, {0, 1, 2}, {0, 1, 2}, TSampleArray{1, 1, 1});
        Fill(x, 3, 1);
        Fill(X31, 3, 1, 1);
        Fill(X13, 1, 3, 1);
        Fill(X33, 3, 3, 1);
    }
};

std::vector<TOperation> Operations() {
    // Built on the first call only. Being static, it is reachable from the capture-free lambdas
    // below and shared by every run.
    static const TInputs In;
    using S_ = TSparseQmat&;
    using T_ = TTargets&;
    return {
        {"Transp", [](S_ S, T_ T) { T.R.Transp(S); }},
        {"Transp P Q",
         [](S_ S, T_ T) {
             // P {2,1,0} reverses the row order and Q keeps the columns in order.
             T.R.Transp(S, {2, 1, 0}, {0, 1, 2});
         }},
        {"Adjung", [](S_ S, T_ T) { T.R.Adjung(S); }},
        {"SparseToDense", [](S_ S, T_ T) { S.SparseToDense(T.D); }},
        {"MulRight dense", [](S_ S, T_ T) { S.MulRight(In.X31, T.D); }},
        {"MulLeft dense", [](S_ S, T_ T) { S.MulLeft(In.X13, T.D); }},
        {"Add dense",
         [](S_ S, T_) {
             // Adds into its own local Y, so only the raise is checked here, not a target.
             TQmat Y;
             Fill(Y, 3, 3, 7);
             S.Add(Y);
         }},
        {"MulRight vector", [](S_ S, T_ T) { S.MulRight(In.x, T.y); }},
        {"MulLeft vector", [](S_ S, T_ T) { S.MulLeft(In.x, T.y); }},
        {"ResidualNorm", [](S_ S, T_) { S.ResidualNorm(In.x, In.x, false); }},
        {"ResidualNorm transposed", [](S_ S, T_) { S.ResidualNorm(In.x, In.x, true); }},
        {"Mul left operand", [](S_ S, T_ T) { T.R.Mul(S, In.I3, 1000); }},
        {"Mul right operand", [](S_ S, T_ T) { T.R.Mul(In.I3, S, 1000); }},
        {"ConjMul", [](S_ S, T_ T) { T.R.ConjMul(S, In.I3, 1000); }},
        {"Add sparse", [](S_ S, T_ T) { T.R.Add(S, In.I3, 1000); }},
        {"Sub sparse", [](S_ S, T_ T) { T.R.Sub(In.I3, S); }},
        {"SparseToTriplets arrays",
         [](S_ S, T_) {
             // Five slots each, one per entry of the sound sample, so the sound run succeeds.
             TIntArray Row(5), Column(5);
             TSampleArray Values(5);
             S.SparseToTriplets(Row, Column, Values);
         }},
        {"SparseToTriplets table", [](S_ S, T_ T) { S.SparseToTriplets(T.D); }},
        {"DiagonalsCount",
         [](S_ S, T_) {
             int32_t Super, Sub;
             S.DiagonalsCount(Super, Sub);
         }},
        {"SparseToBanded", [](S_ S, T_ T) { S.SparseToBanded(T.D); }},
        {"Diag", [](S_ S, T_ T) { S.Diag(T.y, 0); }},
        {"LowerTriangle", [](S_ S, T_ T) { T.R.LowerTriangle(S, true); }},
        {"UpperTriangle", [](S_ S, T_ T) { T.R.UpperTriangle(S, false); }},
        {"Split",
         [](S_ S, T_ T) {
             TSparseQmat Upper;
             S.Split(T.R, T.y, Upper, false);
         }},
        {"AddSplit", [](S_ S, T_ T) { T.R.AddSplit(S, In.I3); }},
        {"AddSplit with diagonal", [](S_ S, T_ T) { T.R.AddSplit(In.I3, In.x, S); }},
        {"ZeroThresh", [](S_ S, T_) { S.ZeroThresh(0); }},
        {"Equal stored only", [](S_ S, T_) { S.Equal(In.X33, 0, true); }},
        {"GetValue", [](S_ S, T_) { S.GetValue(0, 0); }},
        {"element-wise from a source", [](S_ S, T_ T) { T.R.InvElem(S, 0.1); }},
        {"element-wise of two", [](S_ S, T_ T) { T.R.MulElem(S, S); }},
        {"PixelDownSample", [](S_ S, T_ T) { S.PixelDownSample(T.D, 10, pdsPattern); }},
        {"Solve", [](S_ S, T_ T) { S.Solve(In.x, T.y); }},
        {"Solve dense", [](S_ S, T_ T) { S.Solve(In.X33, T.D); }},
        {"SolveIterative", [](S_ S, T_ T) { S.SolveIterative(In.x, T.y, false); }},
        {"SaveToStream", [](S_ S, T_ T) { S.SaveToStream(T.M, prDouble, rnTrunc); }},
        {"ValuesToStrings", [](S_ S, T_ T) { S.ValuesToStrings(T.L, spfMatrixMarket); }},
    };
}

} // namespace

TEST(SparseArrayChecks, EveryReaderRefusesBrokenArraysBeforeTouchingAnything) {
    // Each operation meets each break on a fresh sample with fresh targets.
    for (const TOperation& Op : Operations()) {
        for (const TBreak& Break : Breaks) {
            const std::string What = std::string(Op.Name) + " / " + Break.Name;
            TSparseQmat S;
            MakeSample(S);
            TTargets T;
            // Checked once while sound: the later writes must still be seen.
            Op.Run(S, T);
            // New targets, since the sound run has just written into T.
            TTargets Fresh;
            Break.Apply(S);
            EXPECT_EQ(RaisedMessage([&] { Op.Run(S, Fresh); }), Break.Message) << What;
            Fresh.ExpectUntouched(What);
        }
    }
}

TEST(SparseArrayChecks, RowsCutBelowTheEntriesAreRefusedNotDropped) {
    // The reproduction: SetRows(2) under an entry in row 2 used to let
    // Transp, SparseToDense and MulRight read and write past their arrays.
    TSparseQmat S;
    MakeSample(S);
    // Ai[4] = 2 is the entry at (2,2), which two rows cannot hold. The refusal keeps all three
    // rows and five entries.
    EXPECT_EQ(RaisedMessage([&] { S.SetRows(2); }), "SetRows: Ai[4] = 2 is outside the rows 0..1");
    EXPECT_EQ(S.Rows(), 3);
    EXPECT_EQ(S.NonZeros(), 5);

    // Size resizes the arrays for the caller to fill; until they fit the new
    // row count again, the operations refuse them.
    S.Size(2, 3, 5, false);
    TSparseQmat T;
    TQmat D;
    TVec y;
    TVec x;
    Fill(x, 3, 1);
    const std::string Message = "Sparse matrix: Ai[4] = 2 is outside the rows 0..1";
    EXPECT_EQ(RaisedMessage([&] { T.Transp(S); }), Message);
    EXPECT_EQ(RaisedMessage([&] { S.SparseToDense(D); }), Message);
    EXPECT_EQ(RaisedMessage([&] { S.MulRight(x, y); }), Message);
    // MulRight raised before it sized y, which stays empty.
    EXPECT_EQ(y.Length(), 0);

    // Nothing was lost: with the rows back, the matrix is whole.
    S.SetRows(3);
    S.SparseToDense(D);
    const std::vector<double> Expected{4, 0, 2, -1, 4, 0, 0, 0, 4};
    // D's doubles read row by row: [[4,0,2],[-1,4,0],[0,0,4]].
    EXPECT_EQ(std::vector<double>(D.ValuesPtr(), D.ValuesPtr() + 9), Expected);
    S.SetRows(5); // more rows are always fine
    EXPECT_EQ(S.Rows(), 5);
}

TEST(SparseArrayChecks, SizeChecksEveryArgumentFirst) {
    struct TCase {
        int32_t Rows, Cols, NonZeros;
        const char* Message;
    };
    // The last case pairs a changed Cols with a negative entry count: the column change must not
    // be applied before the count is checked.
    const TCase Cases[] = {
        {-1, 2, 0, "Size: Rows < 0"},
        {2, -1, 0, "Size: Cols < 0"},
        {2, 2, -1, "Size: NonZeros < 0"},
        {2, 4, -1, "Size: NonZeros < 0"},
    };
    for (const TCase& C : Cases) {
        // Each case is tried for a real and a complex request. Afterwards the sample must still be
        // real, with its original arrays and values.
        for (bool AComplex : {false, true}) {
            TSparseQmat S;
            MakeSample(S);
            const std::string What = C.Message + std::string(AComplex ? " complex" : " real");
            EXPECT_EQ(RaisedMessage([&] { S.Size(C.Rows, C.Cols, C.NonZeros, AComplex); }), C.Message) << What;
            EXPECT_EQ(S.Rows(), 3) << What;
            EXPECT_EQ(S.Cols(), 3) << What;
            EXPECT_EQ(S.NonZeros(), 5) << What;
            EXPECT_FALSE(S.Complex()) << What;
            EXPECT_EQ(S.Ap(), (TIntArray{0, 2, 3, 5})) << What;
            EXPECT_EQ(S.Ai(), (TIntArray{0, 1, 1, 0, 2})) << What;
            const std::vector<double> Values{4, -1, 4, 2, 4};
            EXPECT_EQ(std::vector<double>(S.Values().ValuesPtr(), S.Values().ValuesPtr() + 5), Values) << What;
            EXPECT_EQ(S.Values().Length(), 5) << What;
        }
    }
}

TEST(SparseArrayChecks, NaNEntriesAreKept) {
    TSparseQmat S;
    // Exact zeros go, a NaN is no small value whatever the threshold.
    S.TripletsToSparse(2, 2, {0, 1, 1}, {0, 1, 0}, TSampleArray{NaN, 0, 3}, 1);
    ASSERT_EQ(S.NonZeros(), 2);
    EXPECT_TRUE(std::isnan(S.GetValue(0, 0)));
    EXPECT_EQ(S.GetValue(1, 0), 3);

    // A complex entry whose real part is NaN is kept at threshold 0 too.
    S.TripletsToSparse(1, 1, {0}, {0}, TCplxArray{{NaN, 0}}, 0);
    ASSERT_EQ(S.NonZeros(), 1);
    EXPECT_TRUE(std::isnan(S.GetQmatCValue(0, 0).Re));

    // MatrixMarket counts from 1: "1 1 nan" is the entry at (0,0), and the explicit 0 at (1,1) is
    // dropped.
    S.StringsToValues(ListOf({"%%MatrixMarket matrix coordinate real general", "2 2 2", "1 1 nan", "2 2 0"}),
                      spfMatrixMarket);
    ASSERT_EQ(S.NonZeros(), 1);
    EXPECT_TRUE(std::isnan(S.GetValue(0, 0)));

    TQmat D;
    Fill(D, 2, 2, 0);
    // D is read row by row: index 1 is (0,1) and holds NaN, while index 3 is (1,1) and holds
    // 1e-20, which lies below the 1e-10 threshold and is dropped.
    D.ValuesPtr()[1] = NaN;
    D.ValuesPtr()[3] = 1e-20;
    S.DenseToSparse(D, 1e-10);
    ASSERT_EQ(S.NonZeros(), 1);
    EXPECT_TRUE(std::isnan(S.GetValue(0, 1)));

    TQmat Band;
    Fill(Band, 1, 2, 0); // the main diagonal of a 2 x 2 matrix
    // The second band element is the diagonal entry at (1,1); the 0 at (0,0) lies under the 0.5
    // threshold.
    Band.ValuesPtr()[1] = NaN;
    S.BandedToSparse(Band, 0.5);
    ASSERT_EQ(S.NonZeros(), 1);
    EXPECT_TRUE(std::isnan(S.GetValue(1, 1)));

    // Thresholding a matrix keeps its NaN too.
    S.TripletsToSparse(2, 2, {0, 1}, {0, 1}, TSampleArray{NaN, 0.5});
    // ZeroThresh(1) drops the 0.5 and keeps the NaN at (0,0).
    S.ZeroThresh(1);
    ASSERT_EQ(S.NonZeros(), 1);
    EXPECT_TRUE(std::isnan(S.GetValue(0, 0)));
}
