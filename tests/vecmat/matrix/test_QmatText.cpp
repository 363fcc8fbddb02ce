// Matrix text lines and string grids.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/framework/StringGrid.h"
#include "kelrune/framework/Strings.h"
#include "kelrune/tests/common/QmatValues.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/StringLists.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

using TCplxValues = std::vector<std::complex<double>>;

// Flattens M row by row through ElementAt, so real and complex matrices are compared as the same
// complex vector type. A 2 x 2 real matrix gives four values with zero imaginary parts, and an
// empty matrix gives an empty vector.
TCplxValues ElementsOf(const TQmat& M) {
    TCplxValues V;
    for (int32_t I = 0; I < M.Rows(); ++I)
        for (int32_t J = 0; J < M.Cols(); ++J)
            V.push_back(ElementAt(M, I, J));
    return V;
}

// ---- Text lines ---------------------------------------------------------------------------------

TEST(QmatText, WholeMatrixIsAppendedAfterThePresentLines) {
    TQmat M;
    // Builds a real 2 x 2 matrix. ValuesToStrings then adds one line per row after the existing
    // "first", joining elements with ";". With empty format strings the test expects the shortest
    // text: 1 is written as "1" and 3.5 as "3.5".
    SetQmat(M, 2, 2, false, {1, 2, 3.5, 4});
    TStringList L = ListOf({"first"});
    M.ValuesToStrings(L, ";", "", "");
    EXPECT_EQ(LinesOf(L), (std::vector<std::string>{"first", "1;2", "3.5;4"}));
    TQmat C;
    // The complex elements 1+2i and 3+0i are written as "1+2i 3", so a zero imaginary part leaves
    // no text.
    SetQmat(C, 1, 2, true, {{1, 2}, {3, 0}});
    TStringList LC;
    C.ValuesToStrings(LC, " ", "", "");
    EXPECT_EQ(LinesOf(LC), (std::vector<std::string>{"1+2i 3"}));
}

TEST(QmatText, ABlockReplacesExistingLinesAndAppendsTheRest) {
    TQmat M;
    SetQmat(M, 3, 3, false, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    TStringList L = ListOf({"a", "b"});
    // The block arguments are list index, row, column, row count and column count. Here rows 1..2
    // and columns 1..2 (5, 6 / 8, 9) are written from list index 1. That overwrites "b" and
    // appends a third line, and the "0.0" format turns 5 into "5.0".
    M.ValuesToStrings(L, 1, 1, 1, 2, 2, ",", "0.0", "");
    EXPECT_EQ(LinesOf(L), (std::vector<std::string>{"a", "5.0,6.0", "8.0,9.0"}));
    TStringList One;
    // Row 1, columns 0..2 go to an empty list at index 0, giving exactly one line.
    M.ValuesToStrings(One, 0, 1, 0, 1, 3, " ", "", "");
    EXPECT_EQ(LinesOf(One), (std::vector<std::string>{"4 5 6"})); // exactly the one row asked for
}

TEST(QmatText, WritingChecksEveryRangeBeforeALineChanges) {
    TQmat M;
    SetQmat(M, 2, 2, false, {1, 2, 3, 4});
    TStringList L = ListOf({"keep"});
    // Row 1 plus a row count of 2 is 3, which exceeds the 2 rows. Each call in this test must
    // raise with L still untouched, as checked at the end.
    EXPECT_EQ(RaisedMessage([&] { M.ValuesToStrings(L, 0, 1, 0, 2, 1, " ", "", ""); }),
              "TQmat.ValuesToStrings: (Row + RowCount) > FRows");
    // Column 1 plus a column count of 2 is 3, which exceeds the 2 columns.
    EXPECT_EQ(RaisedMessage([&] { M.ValuesToStrings(L, 0, 0, 1, 1, 2, " ", "", ""); }),
              "TQmat.ValuesToStrings: (Col + ColCount) > FCols");
    EXPECT_EQ(RaisedMessage([&] { M.ValuesToStrings(L, 0, 0, 0, 1, 0, " ", "", ""); }),
              "TQmat.ValuesToStrings: ColCount < 1");
    // A negative list index also raises; only a non-empty message is required.
    EXPECT_NE(RaisedMessage([&] { M.ValuesToStrings(L, -1, 0, 0, 1, 1, " ", "", ""); }), "");
    EXPECT_EQ(LinesOf(L), (std::vector<std::string>{"keep"}));
}

TEST(QmatText, ColumnCountCountsDelimitersButNotOneAtTheEnd) {
    // ColumnCount returns the number of delimiter finds plus one, but a delimiter that ends the
    // line adds nothing. An empty line therefore still has one column.
    TStringList L = ListOf({"1 2 3 ", "1 2 3", "", "a;;b", "1    2"});
    EXPECT_EQ(ColumnCount(L, 0, " "), 3);
    EXPECT_EQ(ColumnCount(L, 1, " "), 3);
    EXPECT_EQ(ColumnCount(L, 2, " "), 1);
    EXPECT_EQ(ColumnCount(L, 3, ";;"), 2);
    // Four spaces contain three overlapping finds of two spaces, so 3 + 1 = 4.
    EXPECT_EQ(ColumnCount(L, 4, "  "), 4); // overlapping finds count
    // The list has 5 lines, indices 0..4, so row 5 is out of range.
    EXPECT_EQ(RaisedMessage([&] { ColumnCount(L, 5, " "); }), "Row > AList.Count-1");
}

TEST(QmatText, WholeListReadsRealOrComplexMatrices) {
    TQmat M;
    // The whole-list form sizes Self from the text: one row per line, and a complex matrix when
    // the text holds complex values.
    M.StringsToValues(ListOf({"1 2", "3 4"}), " ");
    EXPECT_FALSE(M.Complex());
    EXPECT_EQ(ElementsOf(M), (TCplxValues{1, 2, 3, 4}));
    // Reading again reshapes the same object to 1 x 2 complex and drops the earlier real 2 x 2
    // contents.
    M.StringsToValues(ListOf({"1+2i 3"}), " ");
    EXPECT_TRUE(M.Complex());
    EXPECT_EQ(M.Rows(), 1);
    EXPECT_EQ(ElementsOf(M), (TCplxValues{{1, 2}, {3, 0}}));
    // An empty list leaves a 0 x 0 matrix rather than raising.
    M.StringsToValues(TStringList(), " ");
    EXPECT_EQ(M.Rows(), 0);
    EXPECT_EQ(M.Cols(), 0);
}

TEST(QmatText, ShortLinesReadZerosNotOldValues) {
    TQmat M;
    // The work matrix comes from the cache: fill one first so that stale
    // values would show.
    M.StringsToValues(ListOf({"7 7 7", "7 7 7"}), " ");
    // The lines give a 2 x 3 result here. The missing second and third fields of "4" read as 0,
    // not as the 7 from the previous fill.
    M.StringsToValues(ListOf({"1 2 3", "4"}), " ");
    EXPECT_EQ(ElementsOf(M), (TCplxValues{1, 2, 3, 4, 0, 0}));
}

TEST(QmatText, ABlockIsReadIntoItsPlaceAndSelfKeepsItsShape) {
    TQmat M;
    SetQmat(M, 3, 3, false, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The arguments are list index 1, list length 2, row 1 and column 1. "x" is skipped, and "1 2"
    // / "3 4" land at rows 1..2 and columns 1..2 of the zero matrix.
    M.StringsToValues(ListOf({"x", "1 2", "3 4"}), 1, 2, 1, 1, " ");
    EXPECT_EQ(ElementsOf(M), (TCplxValues{0, 0, 0, 0, 1, 2, 0, 3, 4}));
    // Complex text makes a real Self complex, the rest with zero imaginary parts.
    M.StringsToValues(ListOf({"1+i"}), 0, 1, 0, 0, " ");
    EXPECT_TRUE(M.Complex());
    EXPECT_EQ(ElementsOf(M), (TCplxValues{{1, 1}, 0, 0, 0, 1, 2, 0, 3, 4}));
}

TEST(QmatText, ReadingChecksTheListAndTheBlockExactly) {
    TQmat M;
    SetQmat(M, 2, 2, false, {9, 9, 9, 9});
    M.SetConditionCheck(false); // the text comes from outside: checked anyway
    const TStringList Two = ListOf({"1 2", "3 4"});
    // List index 1 with 2 lines runs past the end of the two-line list, so the read raises.
    EXPECT_EQ(RaisedMessage([&] { M.StringsToValues(Two, 1, 2, 0, 0, " "); }), "(ListIndex+ListLen-1) > Alist.Count");
    // Row 1 plus 2 lines exceeds the 2 rows of Self.
    EXPECT_EQ(RaisedMessage([&] { M.StringsToValues(Two, 0, 2, 1, 0, " "); }), "(Row + ListLen-1) > fRows");
    // Column 1 plus the 2 fields of each line exceeds the 2 columns.
    EXPECT_EQ(RaisedMessage([&] { M.StringsToValues(Two, 0, 1, 0, 1, " "); }), "(Col + ColumnCount) > fCols");
    // A second line with more fields than the first raises, even though "2 3" would fit Self's two
    // columns.
    EXPECT_EQ(RaisedMessage([&] { M.StringsToValues(ListOf({"1", "2 3"}), 0, 2, 0, 0, " "); }), "k > AQmat.Cols-1");
    // An unparsable field raises. The next line checks that Self still holds the 9s, so nothing
    // was written before the failure.
    EXPECT_NE(RaisedMessage([&] { M.StringsToValues(ListOf({"1 x"}), 0, 1, 0, 0, " "); }), "");
    EXPECT_EQ(ElementsOf(M), (TCplxValues{9, 9, 9, 9}));
    // The whole-list form also raises on bad text and keeps Self's 2-row shape.
    EXPECT_NE(RaisedMessage([&] { M.StringsToValues(ListOf({"1", "x"}), " "); }), "");
    EXPECT_EQ(M.Rows(), 2);
}

TEST(QmatText, TextRoundTripsOfEveryShapeAndKind) {
    const struct {
        int32_t Rows, Cols;
        bool Complex;
        TCplxValues Values;
    } Cases[] = {
        {1, 4, false, {1, -2.5, 1e-7, 123456789012345}},
        {4, 1, false, {0.1, 2, 3, -4}},
        {2, 2, true, {{1, 2}, {-3, -0.5}, {0, 1}, {5, -1}}},
        {1, 1, true, {{0, -2}}},
    };
    // Each case is written with tab delimiters and the empty format, then read back. EXPECT_EQ
    // demands bit-exact values, so 1e-7 and 123456789012345 must be printed with enough digits to
    // parse back unchanged.
    for (const auto& C : Cases) {
        TQmat M, Back;
        SetQmat(M, C.Rows, C.Cols, C.Complex, C.Values);
        TStringList L;
        M.ValuesToStrings(L, "\t", "", "");
        Back.StringsToValues(L, "\t");
        EXPECT_EQ(Back.Rows(), C.Rows);
        EXPECT_EQ(Back.Complex(), C.Complex);
        EXPECT_EQ(ElementsOf(Back), C.Values);
    }
}

// ---- Grids -------------------------------------------------------------------------------------------

TEST(QmatGrid, HeadersNumberTheSourceRowsAndColumns) {
    // A 1 x 2 complex matrix needs a 5 x 2 grid: one header column, two grid columns per complex
    // element, and one header row.
    TQmat M;
    SetQmat(M, 1, 2, true, {{1, 2}, {3, 4}});
    TStringGrid G(5, 2);
    // With headers on, row 0 names each source column with a "-Re" or "-Im" suffix and column 0
    // numbers the source rows. The corner cell stays empty. Cells takes the column first, then the
    // row.
    M.ValuesToGrid(G, 0, 0, "", true);
    EXPECT_EQ(G.Cells(0, 0), "");
    EXPECT_EQ(G.Cells(1, 0), "0-Re");
    EXPECT_EQ(G.Cells(2, 0), "0-Im");
    EXPECT_EQ(G.Cells(3, 0), "1-Re");
    EXPECT_EQ(G.Cells(4, 0), "1-Im");
    EXPECT_EQ(G.Cells(0, 1), "0");
    EXPECT_EQ(G.Cells(1, 1), "1");
    EXPECT_EQ(G.Cells(4, 1), "4");
}

TEST(QmatGrid, ABlockStartsAtTheFirstDataCell) {
    TQmat M;
    SetQmat(M, 2, 2, true, {{1, 1}, {2, 2}, {3, 3}, {4.5, -4}});
    TStringGrid G(2, 1);
    // The arguments are destination row and column, source row and column, row count and column
    // count. Element (1,1), 4.5-4i, fills cells (0,0) and (1,0) as two columns.
    M.ValuesToGrid(G, 0, 0, 1, 1, 1, 1, "", false);
    EXPECT_EQ(G.Cells(0, 0), "4.5");
    EXPECT_EQ(G.Cells(1, 0), "-4");
    TQmat R;
    SetQmat(R, 2, 3, false, {1, 2, 3, 4, 5, 6});
    TStringGrid H(3, 3);
    // Source row 1 and columns 1..2 (5, 6) go under headers that carry the source indices 1 / 1,
    // 2, not 0-based block positions. The "0.00" format applies to data cells only.
    R.ValuesToGrid(H, 0, 0, 1, 1, 1, 2, "0.00", true);
    EXPECT_EQ(H.Cells(0, 1), "1");
    EXPECT_EQ(H.Cells(1, 0), "1");
    EXPECT_EQ(H.Cells(2, 0), "2");
    EXPECT_EQ(H.Cells(1, 1), "5.00");
    EXPECT_EQ(H.Cells(2, 1), "6.00");
}

TEST(QmatGrid, TheGridMustHoldTheBlockAndItsHeadersExactly) {
    TQmat M;
    SetQmat(M, 2, 2, false, {1, 2, 3, 4});
    TStringGrid Fits(3, 3);
    // A 2 x 2 real matrix with headers needs exactly 3 x 3 cells, so this call succeeds.
    M.ValuesToGrid(Fits, 0, 0, "", true);
    TStringGrid Narrow(2, 3), Low(3, 2);
    Narrow.SetCells(0, 0, "untouched");
    // Narrow has 2 columns, but headers plus 2 real columns need 3. The failed call leaves the
    // marked cell unchanged.
    EXPECT_EQ(RaisedMessage([&] { M.ValuesToGrid(Narrow, 0, 0, "", true); }),
              "(Dst.ColCount+1) < (ColCount*(1+Integer(Src.Complex))+DstCol)");
    EXPECT_EQ(Narrow.Cells(0, 0), "untouched");
    EXPECT_EQ(RaisedMessage([&] { M.ValuesToGrid(Low, 0, 0, "", true); }), "(Dst.RowCount+1) < (RowCount+DstRow)");
    // Destination row 2 plus 2 rows exceeds the 3-row grid even without headers.
    EXPECT_EQ(RaisedMessage([&] { M.ValuesToGrid(Fits, 2, 0, "", false); }), "(Dst.RowCount+1) < (RowCount+DstRow)");
    // Source row 1 plus a row count of 2 exceeds the 2 source rows.
    EXPECT_EQ(RaisedMessage([&] { M.ValuesToGrid(Fits, 0, 0, 1, 0, 2, 1, "", false); }),
              "(SrcRow + RowCount) > Src.Rows");
    // Source column 1 plus a column count of 2 exceeds the 2 source columns.
    EXPECT_EQ(RaisedMessage([&] { M.ValuesToGrid(Fits, 0, 0, 0, 1, 1, 2, "", false); }),
              "(SrcCol + ColCount) > Src.Cols");
}

TEST(QmatGrid, WholeGridReadsWithAndWithoutHeaders) {
    TStringGrid G(5, 3);
    for (int32_t R = 1; R < 3; ++R)
        for (int32_t C = 1; C < 5; ++C)
            G.SetCells(C, R, std::to_string(R * 10 + C));
    TQmat M;
    // Read as complex with headers, columns 1..4 pair up into 2 complex columns, so row 1 becomes
    // 11+12i and 13+14i.
    M.GridToValues(G, true, true);
    EXPECT_TRUE(M.Complex());
    EXPECT_EQ(M.Rows(), 2);
    EXPECT_EQ(M.Cols(), 2);
    EXPECT_EQ(ElementsOf(M), (TCplxValues{{11, 12}, {13, 14}, {21, 22}, {23, 24}}));
    TStringGrid Plain(2, 1);
    Plain.SetCells(0, 0, "1.5");
    Plain.SetCells(1, 0, "-2");
    // Without headers, a 2 x 1 grid read as real gives a 1 x 2 matrix. This also turns the earlier
    // complex Self back to real.
    M.GridToValues(Plain, false, false);
    EXPECT_FALSE(M.Complex());
    EXPECT_EQ(ElementsOf(M), (TCplxValues{1.5, -2}));
}

TEST(QmatGrid, ReadingIntoABlockChecksAndKeepsSelfOnBadCells) {
    TQmat M;
    SetQmat(M, 2, 2, false, {9, 9, 9, 9});
    M.SetConditionCheck(false);
    TStringGrid G(2, 2);
    G.SetCells(0, 0, "1");
    G.SetCells(1, 0, "2");
    G.SetCells(0, 1, "3");
    G.SetCells(1, 1, "oops");
    // The arguments are grid row and column, Self row and column, row count, column count and
    // complexity. Self row 1 plus 2 rows exceeds the 2 rows.
    EXPECT_EQ(RaisedMessage([&] { M.GridToValues(G, 0, 0, 1, 0, 2, 1, false); }), "(Row + RowCount) > fRows");
    EXPECT_EQ(RaisedMessage([&] { M.GridToValues(G, 0, 0, 0, 1, 1, 2, false); }), "(Col + ColCount) > fCols");
    // Grid row 1 plus 2 rows exceeds the 2 grid rows.
    EXPECT_EQ(RaisedMessage([&] { M.GridToValues(G, 1, 0, 0, 0, 2, 1, false); }), "(SrcRow + RowCount) > Src.RowCount");
    // 2 complex columns need 4 grid columns, but the grid has 2.
    EXPECT_EQ(RaisedMessage([&] { M.GridToValues(G, 0, 0, 0, 0, 1, 2, true); }),
              "(SrcCol + ColCount*(Byte(IsComplex)+1)) > Src.ColCount)");
    // This block covers the "oops" cell, so the read raises. The whole-grid read below raises for
    // the same cell.
    EXPECT_NE(RaisedMessage([&] { M.GridToValues(G, 0, 0, 0, 0, 2, 2, false); }), "");
    EXPECT_NE(RaisedMessage([&] { M.GridToValues(G, false, false); }), "");
    EXPECT_EQ(ElementsOf(M), (TCplxValues{9, 9, 9, 9}));
    // A complex block into a real Self makes it complex.
    M.GridToValues(G, 0, 0, 1, 1, 1, 1, true);
    EXPECT_TRUE(M.Complex());
    EXPECT_EQ(ElementsOf(M), (TCplxValues{9, 9, 9, {1, 2}}));
}

TEST(QmatGrid, GridRoundTripsOfEveryShapeAndKind) {
    const struct {
        int32_t Rows, Cols;
        bool Complex;
        TCplxValues Values;
    } Cases[] = {
        {1, 3, false, {1, -2.5, 0.125}},
        {3, 1, true, {{1, 2}, {3, 4}, {5, -6}}},
        {0, 0, false, {}},
        {2, 2, true, {1, 2, 3, {4, 4}}},
    };
    // Every shape is tried with and without headers, including 0 x 0. Each grid is sized exactly:
    // columns times 2 for complex, plus one header column and one header row when headers are on.
    for (const auto& C : Cases)
        for (const bool Headers : {false, true}) {
            TQmat M, Back;
            SetQmat(M, C.Rows, C.Cols, C.Complex, C.Values);
            const int32_t H = Headers ? 1 : 0;
            TStringGrid G(C.Cols * (C.Complex ? 2 : 1) + H, C.Rows + H);
            M.ValuesToGrid(G, 0, 0, "", Headers);
            Back.GridToValues(G, C.Complex, Headers);
            EXPECT_EQ(Back.Rows(), C.Rows);
            EXPECT_EQ(Back.Cols(), C.Cols);
            EXPECT_EQ(ElementsOf(Back), C.Values);
        }
}

} // namespace
