/*
 * Tests how TVec writes its values as text into string lists and string grids, and how it reads
 * them back. The cases cover separate real and imaginary format strings, range forms that replace
 * existing lines or cells and append past the end, and header rows and columns in vertical and
 * horizontal layouts. They also cover widening a real vector when complex text or cells arrive.
 * The error tests compare the list, grid or vector with its prior contents after each raised
 * message. The fixture derives from TCacheCheckedTest and holds one vector and one list that every
 * test body reuses across its cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/StringGrid.h"
#include "kelrune/framework/Strings.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// Copies a TStrings into a std::vector so whole lists compare with a single EXPECT_EQ and print in
// full on failure.
std::vector<std::string> Lines(const TStrings& L) {
    std::vector<std::string> R;
    for (int32_t I = 0; I < L.Count(); ++I)
        R.push_back(L[I]);
    return R;
}

// Clears first, so after each call the list holds exactly Text; the case loops rely on this to
// start every case from known lines.
void SetLines(TStringList& L, const std::vector<std::string>& Text) {
    L.Clear();
    for (const std::string& S : Text)
        L.Add(S);
}

// The grid's rows, cells joined by '|'.
std::vector<std::string> Rows(const TStringGrid& G) {
    std::vector<std::string> R;
    // An empty cell contributes only its separator, so an untouched three-column row reads "||";
    // the grid error tests use this to see that nothing was written.
    for (int32_t Row = 0; Row < G.RowCount(); ++Row) {
        std::string S;
        for (int32_t Col = 0; Col < G.ColCount(); ++Col)
            S += (Col ? "|" : "") + G.Cells(Col, Row);
        R.push_back(S);
    }
    return R;
}

// V and L are reused across the cases inside one test body, so each case resets them with Set and
// SetLines before calling the method.
class VecText : public TCacheCheckedTest {
protected:
    TVec V;
    TStringList L;
};

using Strs = std::vector<std::string>;

} // namespace

// ---- String lists ------------------------------------------------------------------------------------

TEST_F(VecText, ValuesToStringsWritesFormattedLines) {
    // Each case holds the values, the vector kind, the real and imaginary formats, and the lines
    // expected after "kept". With empty formats, "3" shows a zero imaginary part is dropped and
    // 1e20 prints as "1E20". In case two the negative section of "+0.00i;-0.00i" turns -0.25 into
    // "-0.25i". In case four a real vector ignores the imaginary format and -0.125 rounds to
    // "-0.13".
    struct TCase {
        CV X;
        bool Complex;
        const char *Re, *Im;
        Strs Expected;
    } Cases[] = {
        {{C(1, 2), C(3, 0)}, true, "", "", {"1+2i", "3"}},
        {{C(0.5, -0.25), C(-2, 1)}, true, "0.00", "+0.00i;-0.00i", {"0.50-0.25i", "-2.00+1.00i"}},
        {{C(1.5, 0), C(-0.125, 0), C(1e20, 0)}, false, "", "", {"1.5", "-0.125", "1E20"}},
        {{C(1.5, 0), C(-0.125, 0)}, false, "0.00", "ignored", {"1.50", "-0.13"}},
    };
    for (const TCase& T : Cases) {
        Set(V, T.X, T.Complex);
        // Seeding one line shows the whole form appends after the existing lines rather than
        // replacing the list.
        SetLines(L, {"kept"});
        V.ValuesToStrings(L, T.Re, T.Im);
        Strs Expected{"kept"};
        Expected.insert(Expected.end(), T.Expected.begin(), T.Expected.end());
        EXPECT_EQ(Lines(L), Expected) << T.Re;
    }
}

TEST_F(VecText, RangeValuesToStringsReplacesThenAppends) {
    Set(V, {C(1, 0), C(2, 0), C(3, 0), C(4, 0)}, false);
    SetLines(L, {"a", "b", "c"});
    V.ValuesToStrings(L, 1, 1, 3, "", "");
    EXPECT_EQ(Lines(L), (Strs{"a", "2", "3", "4"}));
    // A list index past the end appends every element.
    SetLines(L, {"a"});
    V.ValuesToStrings(L, 1, 0, 2, "", "");
    EXPECT_EQ(Lines(L), (Strs{"a", "1", "2"}));
    SetLines(L, {"a"});
    // ListIndex 5 on a one-line list appends right after "a"; no blank lines fill the gap.
    V.ValuesToStrings(L, 5, 0, 1, "", "");
    EXPECT_EQ(Lines(L), (Strs{"a", "1"}));
}

// Index 1 + Len 2 = 3 exceeds the length 2. Each of the three negative arguments gets the same
// combined message.
TEST_F(VecText, RangeValuesToStringsChecksBeforeWriting) {
    Set(V, {C(1, 0), C(2, 0)}, false);
    SetLines(L, {"a"});
    EXPECT_EQ(RaisedMessage([&] { V.ValuesToStrings(L, 0, 1, 2, "", ""); }), "Index + Len > fLength");
    const char* Negative = "(Len < 0) or (Index < 0) or (ListIndex < 0)";
    EXPECT_EQ(RaisedMessage([&] { V.ValuesToStrings(L, -1, 0, 1, "", ""); }), Negative);
    EXPECT_EQ(RaisedMessage([&] { V.ValuesToStrings(L, 0, -1, 1, "", ""); }), Negative);
    EXPECT_EQ(RaisedMessage([&] { V.ValuesToStrings(L, 0, 0, -1, "", ""); }), Negative);
    // None of the four raising calls changed the list.
    EXPECT_EQ(Lines(L), (Strs{"a"}));
}

// Each case holds the lines, the starting kind, and the values and kind expected afterwards. The
// texts show several things: " 4 " with surrounding blanks parses, "-i" reads as 0-1i, and "3+0i"
// keeps a real vector real.
TEST_F(VecText, StringsToValuesKeepsOrWidensTheKind) {
    struct TCase {
        Strs Text;
        bool Complex;
        CV Expected;
        bool ExpectedComplex;
    } Cases[] = {
        {{"1", "2+i"}, false, {C(1, 0), C(2, 1)}, true},      // complex text widens a real vector
        {{"1", "-2.5"}, false, {C(1, 0), C(-2.5, 0)}, false}, // real text keeps it real
        {{"1", "-2.5"}, true, {C(1, 0), C(-2.5, 0)}, true},   // and a complex one complex
        {{"3+0i", " 4 "}, false, {C(3, 0), C(4, 0)}, false},  // zero imaginary parts are real
        {{"1e-3-2i", "-i"}, true, {C(1e-3, -2), C(0, -1)}, true},
    };
    for (const TCase& T : Cases) {
        SetLines(L, T.Text);
        // The 9+9i placeholders make any element that is not overwritten show up in the
        // comparison.
        Set(V, {C(9, 9), C(9, 9)}, T.Complex);
        V.StringsToValues(L);
        ExpectValues(V, T.Expected, T.ExpectedComplex, T.Text[1]);
    }
}

TEST_F(VecText, RangeStringsToValuesWritesOnlyItsRange) {
    SetLines(L, {"x", "5", "6+2i"});
    Set(V, {C(1, 0), C(2, 0), C(3, 0), C(4, 0)}, false);
    V.StringsToValues(L, 1, 2, 2);
    ExpectValues(V, {C(1, 0), C(2, 0), C(5, 0), C(6, 2)}, true, "widened in place");
    // Len < 0 takes the whole list.
    SetLines(L, {"7", "8"});
    Set(V, {C(1, 0), C(2, 0), C(3, 0)}, false);
    // Len -1 becomes the list count 2, so "7" and "8" land in elements 1 and 2 while element 0
    // keeps 1.
    V.StringsToValues(L, 0, 1, -1);
    ExpectValues(V, {C(1, 0), C(7, 0), C(8, 0)}, false, "Len < 0");
}

TEST_F(VecText, StringsToValuesRejectsBadRangesAndText) {
    SetLines(L, {"1", "2"});
    Set(V, {C(1, 0), C(2, 0)}, false);
    // Index 1 + Len 2 = 3 > length 2.
    EXPECT_EQ(RaisedMessage([&] { V.StringsToValues(L, 0, 1, 2); }), "(Index + Len) > fLength");
    // ListIndex 1 + Len 2 = 3 > count 2.
    EXPECT_EQ(RaisedMessage([&] { V.StringsToValues(L, 1, 0, 2); }), "ListIndex + Len > AList.Count");
    // Len -1 is taken as the full count 2, so ListIndex 1 + 2 again exceeds the count.
    EXPECT_EQ(RaisedMessage([&] { V.StringsToValues(L, 1, 0, -1); }), "ListIndex + Len > AList.Count");
    EXPECT_EQ(RaisedMessage([&] { V.StringsToValues(L, -1, 0, 1); }), "(Index < 0) or (ListIndex < 0)");
    EXPECT_EQ(RaisedMessage([&] { V.StringsToValues(L, 0, -1, 1); }), "(Index < 0) or (ListIndex < 0)");
    // Garbage raises the conversion error and leaves the vector as it was,
    // even when an earlier line was complex.
    for (const Strs& Text : {Strs{"1+i", "abc"}, Strs{"2", ""}, Strs{"2", "1\n2"}, Strs{"3", "1+2j"}}) {
        SetLines(L, Text);
        EXPECT_EQ(RaisedMessage([&] { V.StringsToValues(L, 0, 0, 2); }),
                  "'" + Text[1] + "' is not a valid floating point value")
            << Text[1];
        ExpectValues(V, {C(1, 0), C(2, 0)}, false, Text[1]);
    }
}

TEST_F(VecText, StringsRoundTripIsExact) {
    // The values are two that decimal text cannot hold exactly, two near the ends of the double
    // range, the double just above 1, and a subnormal imaginary part.
    const CV X{C(0.1, -1.0 / 3), C(-1e-300, 2.5e300), C(std::nextafter(1.0, 2.0), 0), C(0, 1e-310)};
    for (bool Complex : {false, true}) {
        Set(V, X, Complex);
        L.Clear();
        // Empty formats select general text, and the list was cleared, so it holds only the
        // vector's lines.
        V.ValuesToStrings(L, "", "");
        TVec Back;
        Back.StringsToValues(L);
        // General text has 15 digits: the round trip is close, not bit-exact.
        ExpectValues(Back, Kind(X, Complex), Complex, Complex ? "complex" : "real");
    }
}

// ---- String grids ------------------------------------------------------------------------------------

TEST_F(VecText, ValuesToGridLayouts) {
    // Cols and Rows size the grid exactly for its layout. Headers number the elements: with
    // complex values, vertical column heads read "0-Re|0-Im", while horizontal heads carry each
    // element's number, e.g. "1-Re|1-Im".
    struct TCase {
        const char* Name;
        CV X;
        bool Complex, Headers, Vertical;
        int Cols, Rows;
        Strs Expected;
    } Cases[] = {
        {"real vertical headers",
         {C(1.5, 0), C(2, 0), C(3, 0)},
         false,
         true,
         true,
         2,
         4,
         {"|0", "0|1.5", "1|2", "2|3"}},
        {"complex vertical headers",
         {C(1, 2), C(-3, 0.5)},
         true,
         true,
         true,
         3,
         3,
         {"|0-Re|0-Im", "0|1|2", "1|-3|0.5"}},
        {"complex vertical", {C(1, 2), C(-3, 0.5)}, true, false, true, 2, 2, {"1|2", "-3|0.5"}},
        {"real horizontal headers", {C(1, 0), C(2, 0)}, false, true, false, 3, 2, {"|0|1", "0|1|2"}},
        {"complex horizontal headers",
         {C(1, 2), C(3, 4)},
         true,
         true,
         false,
         5,
         2,
         {"|0-Re|0-Im|1-Re|1-Im", "0|1|2|3|4"}},
        {"real horizontal", {C(1, 0), C(2, 0)}, false, false, false, 2, 1, {"1|2"}},
    };
    for (const TCase& T : Cases) {
        Set(V, T.X, T.Complex);
        // Real vertical with headers needs one header column plus one value column, and one header
        // row plus three element rows, giving the 2 x 4 grid.
        TStringGrid G(T.Cols, T.Rows);
        // The whole form writes from row 0, column 0 with general text.
        V.ValuesToGrid(G, 0, 0, "", T.Headers, T.Vertical);
        EXPECT_EQ(Rows(G), T.Expected) << T.Name;
    }
}

// For G the arguments are DstRow 0, DstCol 1, Index 1, Len 2. Column 0 stays empty, column 1 takes
// the row header "0", and 5.125 rounds to "5.13". H receives element 2 at row 1, column 1 in
// vertical layout without headers, so only that row's middle cells are filled.
TEST_F(VecText, RangeValuesToGridAtAnOffsetWithAFormat) {
    Set(V, {C(1, 2), C(3, 4), C(5.125, -6)}, true);
    TStringGrid G(6, 2);
    // Horizontal complex headers count from the vector's element number.
    V.ValuesToGrid(G, 0, 1, 1, 2, "0.00", true, false);
    EXPECT_EQ(Rows(G), (Strs{"||1-Re|1-Im|2-Re|2-Im", "|0|3.00|4.00|5.13|-6.00"}));
    TStringGrid H(4, 4);
    V.ValuesToGrid(H, 1, 1, 2, 1, "0.0", false, true);
    EXPECT_EQ(Rows(H), (Strs{"|||", "|5.1|-6.0|", "|||", "|||"}));
}

// The first five messages are looser bounds. For example, a real vertical 9 x 2 grid with DstRow 1
// and Len 3 gives 2 + 1 < 1 + 3. The later rows pass those bounds but still lack one row or
// column: Len 3 plus a header row needs four rows, and only three exist.
TEST_F(VecText, ValuesToGridChecksBeforeWriting) {
    struct TCase {
        bool Complex, Vertical, Headers;
        int Cols, Rows, DstRow, DstCol, Index, Len;
        const char* Message;
    } Cases[] = {
        {true, true, false, 0, 9, 0, 0, 0, 1, "(Dst.ColCount) < (2+Integer(FComplex))"},
        {false, true, false, 9, 2, 1, 0, 0, 3, "(Dst.RowCount+1) < (DstRow+Len)"},
        {false, false, false, 1, 9, 0, 0, 0, 1, "(Dst.ColCount+1) < fLength"},
        {true, false, false, 9, 1, 0, 0, 0, 1, "(Dst.RowCount+1) < (2+Integer(FComplex)"},
        {false, true, false, 9, 9, 0, 0, 2, 2, "(Index+Len) > Length"},
        // The grid is one row or column short of what is written.
        {false, true, false, 9, 2, 0, 0, 0, 3, "(DstRow+Rows) > Dst.RowCount"},
        {false, true, true, 9, 3, 0, 0, 0, 3, "(DstRow+Rows) > Dst.RowCount"},
        {true, true, false, 2, 9, 0, 1, 0, 1, "(DstCol+Cols) > Dst.ColCount"},
        {false, false, true, 3, 9, 0, 0, 0, 3, "(DstCol+Cols) > Dst.ColCount"},
        {true, false, false, 5, 9, 0, 0, 0, 3, "(DstCol+Cols) > Dst.ColCount"},
        {false, false, false, 9, 9, -1, 0, 0, 1, "(Len < 0) or (Index < 0) or (DstRow < 0) or (DstCol < 0)"},
        {false, false, false, 9, 9, 0, 0, 0, -1, "(Len < 0) or (Index < 0) or (DstRow < 0) or (DstCol < 0)"},
    };
    for (const TCase& T : Cases) {
        // Three elements of the case's kind.
        Set(V, {C(1, 1), C(2, 2), C(3, 3)}, T.Complex);
        TStringGrid G(T.Cols, T.Rows);
        EXPECT_EQ(
            RaisedMessage([&] { V.ValuesToGrid(G, T.DstRow, T.DstCol, T.Index, T.Len, "", T.Headers, T.Vertical); }),
            T.Message);
        // A row made only of separators means no cell was written before the raise.
        for (const std::string& R : Rows(G))
            EXPECT_EQ(R.find_first_not_of('|'), std::string::npos) << T.Message << ": written " << R;
    }
}

TEST_F(VecText, GridRoundTrips) {
    const CV X{C(0.5, -1.25), C(-3, 4), C(1e-5, 7)};
    for (bool Complex : {false, true})
        for (bool Vertical : {false, true})
            for (bool Headers : {false, true}) {
                Set(V, X, Complex);
                // Len counts cells, so three complex elements fill six cells in a row.
                const int Len = static_cast<int>(X.size()) * (Complex ? 2 : 1);
                // The vertical width is the value columns (1 real, 2 complex) plus a header
                // column; the horizontal width is Len plus a header column.
                TStringGrid G(Vertical ? (Complex ? 2 : 1) + Headers : Len + Headers,
                              // a horizontal complex vector asks for two rows
                              Vertical ? static_cast<int>(X.size()) + Headers : 2);
                V.ValuesToGrid(G, 0, 0, "", Headers, Vertical);
                TVec Back;
                // The whole form takes the element count from the grid and needs the same kind,
                // layout and header flags that wrote it.
                Back.GridToValues(G, Complex, Vertical, Headers);
                ExpectValues(Back, Kind(X, Complex), Complex,
                             std::string(Complex ? "complex" : "real") + (Vertical ? " vertical" : " horizontal") +
                                 (Headers ? " headers" : ""));
            }
}

// The arguments are SrcRow, SrcCol, Index, Len, IsComplex, Vertical.
TEST_F(VecText, RangeGridToValuesConvertsTheKind) {
    TStringGrid G(2, 2);
    G.SetCells(0, 0, "1.5");
    G.SetCells(1, 0, "-2");
    G.SetCells(0, 1, "3");
    G.SetCells(1, 1, "4");
    // Complex data into a real vector widens it; the other elements keep their values.
    Set(V, {C(7, 0), C(8, 0), C(9, 0)}, false);
    // Vertical complex reading takes each row as a real and imaginary pair, so rows 0 and 1 become
    // elements 1 and 2, and element 0 keeps 7.
    V.GridToValues(G, 0, 0, 1, 2, true, true);
    ExpectValues(V, {C(7, 0), C(1.5, -2), C(3, 4)}, true, "complex into real");
    // Real data into a complex vector is read as (x, 0).
    Set(V, {C(7, 7), C(8, 8)}, true);
    // Horizontal real reading takes row 0, cells 0 and 1. The vector stays complex with zero
    // imaginary parts.
    V.GridToValues(G, 0, 0, 0, 2, false, false);
    ExpectValues(V, {C(1.5, 0), C(-2, 0)}, true, "real into complex");
}

TEST_F(VecText, GridToValuesRejectsBadRangesAndCells) {
    struct TCase {
        bool IsComplex, Vertical;
        int SrcRow, SrcCol, Index, Len;
        const char* Message;
    } Cases[] = {
        {false, true, 0, 0, 2, 2, "(Index + Len) > fLength"},
        {false, true, 2, 0, 0, 2, "((SrcRow + Len) > Src.RowCount) and Vertical"},
        {true, true, 0, 3, 0, 1, "(SrcCol+(Byte(IsComplex)+1)) > Src.ColCount"},
        {false, false, 3, 0, 0, 1, "(SrcRow+1) > Src.RowCount"},
        {true, false, 0, 1, 0, 2, "((SrcCol + Len) > Src.ColCount) and not Vertical"},
        {false, false, 0, 0, -1, 1, "(Len < 0) or (Index < 0) or (SrcRow < 0) or (SrcCol < 0)"},
        {false, false, 0, -1, 0, 1, "(Len < 0) or (Index < 0) or (SrcRow < 0) or (SrcCol < 0)"},
    };
    // Every cell holds "1", so only the range checks can make these calls fail.
    TStringGrid G(4, 3);
    for (int Col = 0; Col < 4; ++Col)
        for (int Row = 0; Row < 3; ++Row)
            G.SetCells(Col, Row, "1");
    // Each range message is expected with condition checks on and off alike.
    for (bool Check : {true, false})
        for (const TCase& T : Cases) {
            Set(V, {C(5, 0), C(6, 0), C(7, 0)}, false);
            V.SetConditionCheck(Check);
            EXPECT_EQ(
                RaisedMessage([&] { V.GridToValues(G, T.SrcRow, T.SrcCol, T.Index, T.Len, T.IsComplex, T.Vertical); }),
                T.Message);
            ExpectValues(V, {C(5, 0), C(6, 0), C(7, 0)}, false, T.Message);
        }
    // A cell that is no number (complex text included) leaves the vector as it was.
    G.SetCells(1, 2, "1+2i");
    Set(V, {C(5, 0), C(6, 0), C(7, 0)}, false);
    EXPECT_EQ(RaisedMessage([&] { V.GridToValues(G, 0, 1, 0, 3, true, true); }),
              "'1+2i' is not a valid floating point value");
    ExpectValues(V, {C(5, 0), C(6, 0), C(7, 0)}, false, "bad cell");
}

TEST_F(VecText, WholeGridToValuesSizesFromTheGrid) {
    TStringGrid G(5, 2);
    const char* Cells[2][5] = {{"", "0-Re", "0-Im", "1-Re", "1-Im"}, {"0", "1", "2", "3", "4"}};
    for (int Row = 0; Row < 2; ++Row)
        for (int Col = 0; Col < 5; ++Col)
            G.SetCells(Col, Row, Cells[Row][Col]);
    // Two cells per complex element: four value columns hold two elements.
    V.GridToValues(G, true, false, true);
    ExpectValues(V, {C(1, 2), C(3, 4)}, true, "complex horizontal");
    V.GridToValues(G, false, false, true);
    ExpectValues(V, {C(1, 0), C(2, 0), C(3, 0), C(4, 0)}, false, "real horizontal");
    // A grid too small for its numbering is rejected before the vector changes.
    TStringGrid Tiny(1, 0);
    EXPECT_EQ(RaisedMessage([&] { V.GridToValues(Tiny, false, true, true); }),
              "((SrcRow + Len) > Src.RowCount) and Vertical");
    // The length is still 4, from the real read above.
    EXPECT_EQ(V.Length(), 4);
}
