// Sparse exchange: Matrix Market text (against files scipy.io.mmwrite wrote and
// files scipy.io.mmread read, see tests/data/matrixmarket/generate.py) and the
// binary sparse stream with its files.
#include <gtest/gtest.h>

#include <complex>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/FloatFormat.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/framework/Strings.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/StreamBytes.h"
#include "kelrune/tests/common/StringLists.h"
#include "kelrune/tests/common/TempDir.h"
#include "kelrune/tests/common/TextFiles.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

using TCplxD = std::complex<double>;
using TDense = std::vector<std::vector<TCplxD>>;

// Builds a dense complex copy by walking each column's range Ap[j]..Ap[j+1]. It uses +=, so two
// stored entries at one position would add up. A real matrix gives complex values with a zero
// imaginary part.
TDense DenseOf(const TSparseQmat& S) {
    TDense D(S.Rows(), std::vector<TCplxD>(S.Cols()));
    for (int32_t j = 0; j < S.Cols(); ++j)
        for (int32_t p = S.Ap()[j]; p < S.Ap()[j + 1]; ++p) {
            const TCplxD V = S.Complex() ? TCplxD(S.Values().CValuesPtr()[p].Re, S.Values().CValuesPtr()[p].Im)
                                         : TCplxD(S.Values().ValuesPtr()[p]);
            D[S.Ai()[p]][j] += V;
        }
    return D;
}

// A sparse matrix from (row, column, value) triplets, complex when Complex;
// no triplets give an empty Rows x Cols matrix.
void SetTriplets(TSparseQmat& S, int32_t Rows, int32_t Cols, bool Complex,
                 const std::vector<std::tuple<int32_t, int32_t, TCplxD>>& T) {
    // Indices are zero-based, and each call to TripletsToSparse passes 0 as the base.
    TIntArray R, C;
    TCplxArray V;
    for (const auto& [i, j, v] : T) {
        R.push_back(i);
        C.push_back(j);
        V.push_back({v.real(), v.imag()});
    }
    if (T.empty()) { // the conversion wants at least one triplet
        // Size allocates an empty matrix, and the fill sets every column start to 0, so each
        // column reads as empty.
        S.Size(Rows, Cols, 0, Complex);
        std::fill(S.Ap().begin(), S.Ap().end(), 0);
        return;
    }
    if (Complex) {
        S.TripletsToSparse(Rows, Cols, R, C, V, 0);
        return;
    }
    // The real case passes only the real parts of the triplets.
    TSampleArray X;
    for (const TCplx& Z : V)
        X.push_back(Z.Re);
    S.TripletsToSparse(Rows, Cols, R, C, X, 0);
}

// S is real Rows x Cols with exactly the column starts, rows and values given.
void ExpectSparseEntries(const TSparseQmat& S, int32_t Rows, int32_t Cols, const TIntArray& Ap, const TIntArray& Ai,
                         const std::vector<double>& Values) {
    // Compares the raw compressed-column arrays, not a dense copy, so the order of row indices
    // within a column matters too.
    EXPECT_EQ(S.Rows(), Rows);
    EXPECT_EQ(S.Cols(), Cols);
    EXPECT_FALSE(S.Complex());
    EXPECT_EQ(S.Ap(), Ap);
    EXPECT_EQ(S.Ai(), Ai);
    EXPECT_EQ(std::vector<double>(S.Values().ValuesPtr(), S.Values().ValuesPtr() + S.NonZeros()), Values);
}

// ---- Matrix Market writer --------------------------------------------------------------------

TEST(SparseMatrixMarket, CoordinateLinesOfASmallMatrix) {
    TSparseQmat S;
    SetTriplets(S, 2, 2, false, {{0, 0, 4}, {1, 0, -1.5}});
    // The list starts with a line, and the test checks that the writer appends after it and does
    // not clear the list.
    TStringList L = ListOf({"kept"});
    const char Saved = DecimalSeparator();
    // With the decimal separator set to a comma, "-1.5" on the last line shows the writer always
    // uses a point. The saved separator is restored before any assertion, so a failure cannot
    // leave a comma behind.
    SetDecimalSeparator(',');
    S.ValuesToStrings(L, spfMatrixMarket);
    SetDecimalSeparator(Saved);
    const auto Lines = LinesOf(L);
    // The seven lines are: the kept line, the banner, two comment lines, the size line "rows cols
    // entries", and one line per entry. Entries use one-based indices separated by two spaces.
    ASSERT_EQ(Lines.size(), 7u);
    EXPECT_EQ(Lines[0], "kept");
    EXPECT_EQ(Lines[1], "%%MatrixMarket matrix coordinate real general ");
    EXPECT_EQ(Lines[2], "%Created with Kelrune version 150");
    EXPECT_TRUE(Lines[3].starts_with("%Date: ")) << Lines[3];
    EXPECT_EQ(Lines[4], "2 2 2");
    EXPECT_EQ(Lines[5], "1  1  4");
    EXPECT_EQ(Lines[6], "2  1  -1.5");
}

TEST(SparseMatrixMarket, WriterStillWritesTheFilesScipyReads) {
    TSparseQmat Real, Cplx;
    // The values span 1e300 to 1e-300 and include 1/3, so the written digits must be enough to
    // read each double back.
    SetTriplets(Real, 3, 4, false, {{0, 0, 4}, {2, 0, -1.5}, {1, 1, 0.1}, {0, 3, 1e300}, {2, 3, 1.0 / 3}});
    SetTriplets(Cplx, 2, 3, true, {{0, 0, {1, 2}}, {1, 2, {-0.5, 1e-300}}, {1, 1, {0, -3}}});
    const std::pair<const TSparseQmat*, const char*> Cases[] = {{&Real, "kelrune_coordinate_real.mtx"},
                                                                {&Cplx, "kelrune_coordinate_complex.mtx"}};
    const auto Dir = std::filesystem::temp_directory_path();
    for (const auto& [S, File] : Cases) {
        const std::string Name = (Dir / ("kelrune-sparse-" + std::string(File))).string();
        S->SaveToMatrixMarketFile(Name);
        // The output is compared with the stored reference file, leaving out only the date line.
        ExpectSameButTheDate(Name, TestDataPath(std::string("matrixmarket/") + File));
        std::filesystem::remove(Name);
    }
}

TEST(SparseMatrixMarket, OnlyTheMatrixMarketFormatWrites) {
    TSparseQmat S;
    TStringList L;
    // Any format other than Matrix Market writes nothing, so the list stays empty.
    S.ValuesToStrings(L, static_cast<TSparseFormat>(1));
    EXPECT_EQ(L.Count(), 0);
    S.ValuesToStrings(L, spfMatrixMarket); // a new matrix: no column starts yet
    // A new matrix writes the size line "0 0 0".
    EXPECT_EQ(LinesOf(L).back(), "0 0 0");
}

// ---- Matrix Market reader --------------------------------------------------------------------

const std::string RealSymmetric = "%%MatrixMarket matrix coordinate real symmetric";

TEST(SparseMatrixMarket, SymmetricKindsAreMirrored) {
    TSparseQmat S;
    // Two lines give three stored entries because the off-diagonal (2,1) = -1 is mirrored to
    // (1,2).
    S.StringsToValues(ListOf({RealSymmetric, "2 2 2", "1 1 4", "2 1 -1"}), spfMatrixMarket);
    EXPECT_EQ(S.NonZeros(), 3);
    EXPECT_EQ(DenseOf(S), (TDense{{4, -1}, {-1, 0}}));
    // In a skew-symmetric file the mirror is negated: (2,1) = 3 gives (1,2) = -3.
    S.StringsToValues(ListOf({"%%MatrixMarket matrix coordinate real skew-symmetric", "2 2 1", "2 1 3"}),
                      spfMatrixMarket);
    EXPECT_EQ(DenseOf(S), (TDense{{0, -3}, {3, 0}}));
    // In a Hermitian file the mirror is conjugated: (2,1) = 1+5i gives (1,2) = 1-5i.
    S.StringsToValues(ListOf({"%%MatrixMarket matrix coordinate complex hermitian", "2 2 2", "1 1 2 0", "2 1 1 5"}),
                      spfMatrixMarket);
    EXPECT_TRUE(S.Complex());
    EXPECT_EQ(DenseOf(S), (TDense{{2, {1, -5}}, {{1, 5}, 0}}));
}

TEST(SparseMatrixMarket, PatternDuplicatesAreSummedAndArraysReadByColumns) {
    TSparseQmat S;
    // A pattern entry counts as 1, so the repeated (1,2) becomes one stored entry with the value
    // 2.
    S.StringsToValues(ListOf({"%%MatrixMarket matrix coordinate pattern general", "2 2 2", "1 2", "1 2"}),
                      spfMatrixMarket);
    EXPECT_EQ(S.NonZeros(), 1);
    EXPECT_EQ(DenseOf(S), (TDense{{0, 2}, {0, 0}}));
    // Array files list values column by column, so 1, 2 fill column 1 and 0, 4 fill column 2.
    S.StringsToValues(ListOf({"%%MatrixMarket matrix array real general", "2 2", "1", "2", "0", "4"}), spfMatrixMarket);
    EXPECT_EQ(DenseOf(S), (TDense{{1, 0}, {2, 4}}));
    EXPECT_EQ(S.NonZeros(), 3); // the zero is not stored
}

TEST(SparseMatrixMarket, CommentLinesBecomeTheCaption) {
    TSparseQmat S;
    // The comment lines after the banner become the caption, each ending in CR LF. The empty line
    // is skipped, and the banner is not part of the caption.
    S.StringsToValues(ListOf({RealSymmetric, "%first", "", "% second", "1 1 1", "1 1 7"}), spfMatrixMarket);
    EXPECT_EQ(S.Caption(), "%first\r\n% second\r\n");
    EXPECT_EQ(DenseOf(S), (TDense{{7}}));
}

TEST(SparseMatrixMarket, ComplexRoundTripKeepsTheFlagAndTheWritersComments) {
    TSparseQmat S, Back;
    SetTriplets(S, 3, 2, true, {{0, 0, {1, 0}}, {2, 1, {0.1, -1e-300}}, {1, 1, {-2.5, 3}}});
    TStringList L;
    S.ValuesToStrings(L, spfMatrixMarket);
    Back.StringsToValues(L, spfMatrixMarket);
    EXPECT_TRUE(Back.Complex());
    EXPECT_TRUE(Back.Equal(S));
    // The caption read back is the writer's two comment lines, L[1] and L[2].
    EXPECT_EQ(Back.Caption(), L[1] + "\r\n" + L[2] + "\r\n");
}

TEST(SparseMatrixMarket, RoundTripsOfEmptyAndThinMatrices) {
    const struct {
        int32_t Rows, Cols;
        bool Complex;
        std::vector<std::tuple<int32_t, int32_t, TCplxD>> T;
    } Cases[] = {
        {1, 5, false, {{0, 0, 1}, {0, 4, -2}}},
        {5, 1, true, {{4, 0, {0, 1}}}},
        {3, 2, false, {}},
        {0, 0, true, {}},
    };
    for (const auto& C : Cases) {
        TSparseQmat S, Back;
        SetTriplets(S, C.Rows, C.Cols, C.Complex, C.T);
        // Back starts with another size and kind, so a passing check shows that reading replaces
        // both.
        SetTriplets(Back, 2, 2, !C.Complex, {{1, 1, 5}});
        TStringList L;
        S.ValuesToStrings(L, spfMatrixMarket);
        Back.StringsToValues(L, spfMatrixMarket);
        EXPECT_EQ(Back.Rows(), C.Rows);
        EXPECT_EQ(Back.Cols(), C.Cols);
        EXPECT_EQ(Back.Complex(), C.Complex);
        EXPECT_TRUE(Back.Equal(S)) << C.Rows << "x" << C.Cols;
    }
}

// The files scipy.io.mmwrite wrote (precision 17) and the matrices they hold.
TEST(SparseMatrixMarket, FilesWrittenByScipyReadBackEqual) {
    const double Pi = 3.141592653589793;
    const struct {
        const char* File;
        bool Complex;
        TDense Want;
    } Cases[] = {
        {"scipy_general_real.mtx", false, {{0.1, 0, 0}, {0, 0, 1e-300}, {0, 2.5e300, 0}, {-1.0 / 3, 0, Pi}}},
        {"scipy_symmetric_real.mtx", false, {{2, -0.75, 0}, {-0.75, 0, 1.0 / 7}, {0, 1.0 / 7, 5}}},
        {"scipy_skew_real.mtx", false, {{0, -3, 0.5}, {3, 0, 0}, {-0.5, 0, 0}}},
        {"scipy_hermitian_complex.mtx", true, {{1, {2, 1.5}, 0}, {{2, -1.5}, 0, {-0.1, -0.2}}, {0, {-0.1, 0.2}, 3}}},
        {"scipy_general_complex.mtx", true, {{0, {1.0 / 3, -2}}, {{-1e-310, 0.5}, 0}}},
        {"scipy_pattern.mtx", false, {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}}},
        {"scipy_integer.mtx", false, {{7, 0, 123456789}, {0, 0, -12}}},
        {"scipy_empty.mtx", false, {{0, 0}, {0, 0}, {0, 0}}},
        {"scipy_array_real.mtx", false, {{1.5, 0, -2}, {0.1, 1e-20, 3}}},
        {"scipy_array_symmetric.mtx", false, {{4, 1, 0.5}, {1, 3, -1}, {0.5, -1, 2}}},
        {"scipy_array_hermitian.mtx", true, {{2, {1, -1}}, {{1, 1}, 3}}},
    };
    for (const auto& C : Cases) {
        TSparseQmat S;
        S.LoadFromMatrixMarketFile(TestDataPath(std::string("matrixmarket/") + C.File));
        EXPECT_EQ(S.Complex(), C.Complex) << C.File;
        EXPECT_EQ(DenseOf(S), C.Want) << C.File;
        // The one comment line in each of these files comes back as the caption "%".
        EXPECT_EQ(S.Caption(), "%\r\n") << C.File;
    }
}

const std::string General = "%%MatrixMarket matrix coordinate real general";

// A text that is wrong in one way, and the message reading it raises.
struct TBadText {
    const char* Name;
    std::vector<std::string> Lines;
    std::string Message; // whole, or its start when it ends in "..."
};

// The same list drives both the string-list test and the file test, so the two readers must raise
// the same messages.
std::vector<TBadText> BadTexts() {
    // Each entry is wrong in one way: a missing or foreign banner, a bad size line, a mismatch
    // between the announced and present entry counts, one-based indices out of range, entries that
    // break the stated symmetry, or too few numbers on a line.
    return {
        {"one line", {General}, "not (Strings.Count > 1)"},
        {"no banner", {"%%Something else", "1 1 0"}, "Strings not in MatrixMarket format!"},
        {"a vector", {"%%MatrixMarket vector coordinate real general", "1 1 0"}, "Matrix object required!"},
        {"comments only", {General, "%a", "%b"}, "Matrix Market: the size line is missing"},
        {"size line short", {General, "2 2"}, "Matrix Market: line 2: the size line must hold..."},
        {"size not integral", {General, "2.5 2 0"}, "Matrix Market: line 2: '2.5' is not an integer"},
        {"negative size", {General, "-1 2 0"}, "Matrix Market: line 2: sizes must lie..."},
        {"size past 32 bits",
         {General, "2 2147483648 1", "1 1 1"},
         "Matrix Market: line 2: sizes must lie between 0 and 2147483647"},
        {"negative entry count", {General, "1 1 -2"}, "Matrix Market: line 2: the entry count is negative"},
        {"entry count huge",
         {General, "3 3 1000000000", "1 1 1"},
         "Matrix Market: the size line announces 1000000000 entries, the text holds 1"},
        {"entries missing",
         {General, "3 3 3", "1 1 1", "2 2 2"},
         "Matrix Market: the size line announces 3 entries, the text holds 2"},
        {"entries left over", {General, "3 3 1", "1 1 1", "2 2 2"}, "Matrix Market: the size line announces 1..."},
        {"row 0", {General, "2 2 1", "0 1 1"}, "Invalid triplet!"},
        {"column past the end", {General, "2 2 1", "1 3 1"}, "Invalid triplet!"},
        {"value missing", {General, "2 2 1", "1 1"}, "Matrix Market: line 3: an entry must hold 3 numbers"},
        {"value garbage", {General, "2 2 1", "1 1 x1"}, "Matrix Market: line 3: ..."},
        {"index garbage", {General, "2 2 1", "1e0 1 1"}, "Matrix Market: line 3: '1e0' is not an integer"},
        {"upper triangle of a symmetric matrix",
         {RealSymmetric, "2 2 1", "1 2 1"},
         "Matrix Market: line 3: a symmetric..."},
        {"skew diagonal",
         {"%%MatrixMarket matrix coordinate real skew-symmetric", "2 2 1", "1 1 1"},
         "Matrix Market: line 3: a skew-symmetric..."},
        {"symmetric but not square", {RealSymmetric, "2 3 0"}, "Matrix Market: line 2: a symmetric..."},
        {"array too short",
         {"%%MatrixMarket matrix array real general", "2 2", "1", "2", "3"},
         "Matrix Market: the size line announces 4 entries, the text holds 3"},
        {"array pattern",
         {"%%MatrixMarket matrix array pattern general", "1 1", "1"},
         "Matrix Market: an array file cannot be a pattern"},
        {"complex value short",
         {"%%MatrixMarket matrix coordinate complex general", "1 1 1", "1 1 2"},
         "Matrix Market: line 3: an entry must hold 4 numbers"},
    };
}

// The matrix reading must leave alone.
void SetBefore(TSparseQmat& S) {
    // A complex 2 x 3 matrix with caption "old" makes any partial change to its kind, size,
    // pattern or caption visible after a failed read.
    SetTriplets(S, 2, 3, true, {{1, 2, {1, 1}}});
    S.SetCaption("old");
}

// Each text is wrong in one way: reading raises and leaves the matrix as it was.
TEST(SparseMatrixMarket, BadTextRaisesAndLeavesTheMatrix) {
    for (const auto& C : BadTexts()) {
        TSparseQmat S, Before;
        SetBefore(S);
        // Before is a copy of S, and S.Equal(Before) below checks that the failed read left S as
        // it was.
        Before.Assign(S);
        const std::string Message = RaisedMessage([&] { S.StringsToValues(ListOf(C.Lines), spfMatrixMarket); });
        EXPECT_TRUE(MessageMatches(Message, C.Message)) << C.Name << ": " << Message;
        EXPECT_TRUE(S.Equal(Before)) << C.Name;
        EXPECT_TRUE(S.Complex()) << C.Name;
        EXPECT_EQ(S.Caption(), "old") << C.Name;
    }
    TSparseQmat S;
    EXPECT_EQ(RaisedMessage([&] {
                  // Reading refuses a format other than the two named in the message.
                  S.StringsToValues(ListOf({General, "1 1 0"}), static_cast<TSparseFormat>(1));
              }),
              "Format must be HarwellBoeing or MatrixMarket!");
}

// Every size 32-bit indices can count is read; the conversion needs no
// memory in proportion to the rows.
TEST(SparseMatrixMarket, TallSizesLoad) {
    TSparseQmat S;
    S.StringsToValues(ListOf({General, "33554432 2 1", "33554432 2 5"}), spfMatrixMarket);
    ExpectSparseEntries(S, 33554432, 2, {0, 0, 1}, {33554431}, {5});
    // 2147483647 is the int32 maximum. The last row becomes the zero-based index 2147483646. The
    // entries are given out of row order and come back sorted within the column: rows {0,
    // 2147483646} with values {2, -1}.
    S.StringsToValues(ListOf({General, "2147483647 1 2", "2147483647 1 -1", "1 1 2"}), spfMatrixMarket);
    ExpectSparseEntries(S, 2147483647, 1, {0, 2}, {0, 2147483646}, {2, -1});
}

// Plain decimal numbers take the fast path, every other form the general
// reader; both give the double nearest the decimal value (the compiler's
// reading of the same literal).
TEST(SparseMatrixMarket, EveryNumberFormReadsAsTheGeneralReader) {
    const struct {
        const char* Text;
        double Want;
    } Forms[] = {
        {"1.5", 1.5},
        {"-0.25", -0.25},
        {".5", 0.5},
        {"2.", 2.0},
        {"0.1", 0.1},
        {"1e-3", 1e-3},
        {"-1E+2", -100},
        {"+3", 3},
        {"2,25", 2.25},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"INF", std::numeric_limits<double>::infinity()},
        {"-inf", -std::numeric_limits<double>::infinity()},
        {"1e400", std::numeric_limits<double>::infinity()},
    };
    // Each form goes in its own row of the single column, so stored entry i holds form i.
    std::vector<std::string> Lines = {General,
                                      std::to_string(std::size(Forms)) + " 1 " + std::to_string(std::size(Forms))};
    for (std::size_t i = 0; i < std::size(Forms); ++i)
        Lines.push_back(std::to_string(i + 1) + " 1 " + Forms[i].Text);
    TSparseQmat S;
    S.StringsToValues(ListOf(Lines), spfMatrixMarket);
    ASSERT_EQ(S.NonZeros(), static_cast<int32_t>(std::size(Forms)));
    for (std::size_t i = 0; i < std::size(Forms); ++i)
        EXPECT_EQ(S.Values().ValuesPtr()[i], Forms[i].Want) << Forms[i].Text;
}

// The fixture provides a temporary directory, and PathOf names files inside it.
class SparseFiles : public TTempDirTest {};

// The file is read as one text split at CR LF, LF or CR: every text reads
// from a file exactly as from the string list, faults included.
TEST_F(SparseFiles, MatrixMarketFilesReadAsTheirLinesForEveryLineEnd) {
    std::vector<TBadText> Texts = BadTexts();
    Texts.push_back({"good", {General, "%one", "", "%two", "3 2 3", "1 1 1.5", "", "3 2 -2", "1 1 0.5"}, ""});
    Texts.push_back({"good tall", {General, "33554432 2 1", "33554432 2 5"}, ""});
    for (const char* End : {"\n", "\r\n", "\r"})
        for (const auto& C : Texts)
            for (bool LastEnded : {true, false}) {
                std::string Text;
                for (std::size_t i = 0; i < C.Lines.size(); ++i)
                    Text += C.Lines[i] + (i + 1 < C.Lines.size() || LastEnded ? End : "");
                const std::string Name = PathOf("t.mtx");
                std::ofstream(Name, std::ios::binary) << Text;
                TSparseQmat FromList, FromFile;
                SetBefore(FromList);
                SetBefore(FromFile);
                const std::string ListMessage =
                    RaisedMessage([&] { FromList.StringsToValues(ListOf(C.Lines), spfMatrixMarket); });
                const std::string FileMessage = RaisedMessage([&] { FromFile.LoadFromMatrixMarketFile(Name); });
                // Only "\r\n" has a second character, so End[1] tells CR LF apart from the
                // single-character ends.
                const std::string What = std::string(C.Name) + (End[1] ? " CR LF" : End[0] == '\r' ? " CR" : " LF");
                // Both readers start from SetBefore's matrix. After each text they must agree on
                // the message, the matrix, its kind and its caption.
                EXPECT_EQ(FileMessage, ListMessage) << What;
                EXPECT_TRUE(MessageMatches(FileMessage, C.Message)) << What << ": " << FileMessage;
                EXPECT_TRUE(FromFile.Equal(FromList)) << What;
                EXPECT_EQ(FromFile.Complex(), FromList.Complex()) << What;
                EXPECT_EQ(FromFile.Caption(), FromList.Caption()) << What;
            }
}

TEST_F(SparseFiles, MatrixMarketFileRoundTripAndMissingFile) {
    TSparseQmat S, Back;
    SetTriplets(S, 2, 3, false, {{0, 2, 1.0 / 3}, {1, 0, -7}});
    const std::string Name = PathOf("s.mtx");
    S.SaveToMatrixMarketFile(Name);
    Back.LoadFromMatrixMarketFile(Name);
    EXPECT_TRUE(Back.Equal(S));
    // A missing file raises EFOpenError and leaves the loaded matrix unchanged.
    EXPECT_NE(RaisedMessage<EFOpenError>([&] { Back.LoadFromMatrixMarketFile(PathOf("none.mtx")); }), "");
    EXPECT_TRUE(Back.Equal(S));
}

TEST_F(SparseFiles, HarwellBoeingRaisesAndLeavesTheFile) {
    const std::string Name = PathOf("keep.rua");
    std::ofstream(Name) << "content";
    TSparseQmat S;
    EXPECT_EQ(RaisedMessage([&] { S.SaveToHarwellBoeingFile(Name); }), "Harwell-Boeing files are not supported");
    EXPECT_EQ(RaisedMessage([&] { S.LoadFromHarwellBoeingFile(Name); }), "Harwell-Boeing files are not supported");
    // "content" is 7 bytes, so saving raised without truncating or rewriting the existing file.
    EXPECT_EQ(std::filesystem::file_size(Name), 7u);
}

// ---- Sparse stream -------------------------------------------------------------------------------

// A real 2 x 2 matrix with the entries (0,0) = 4 and (1,0) = -1.5 and chosen
// settings, in doubles, laid out by hand from the format.
TEST(SparseStream, GoldenBytesOfASmallMatrix) {
    TSparseQmat S;
    SetTriplets(S, 2, 2, false, {{0, 0, 4}, {1, 0, -1.5}});
    S.SetBlockSize(16);
    S.SetRefinmentIters(2);
    S.SetTolerance(0.5);
    S.SetCaption("s");
    TMemoryStream M;
    S.SaveToStream(M, prDouble, rnTrunc);
    // The expected bytes are written out as hex, group by group, with the fields each group holds
    // named beside it. Any change to the field order, the word sizes or the caption encoding shows
    // up as a byte mismatch.
    const std::string Hex = "00000000"
                            "00000040"
                            "0000803f"
                            "00000040" // 0, prlBasic 2, AutoPattern 1, refinement 2
                            "00000000"
                            "00000000"
                            "00000040"
                            "00000040" // spsA, itmSGS, Cols 2, NonZeros 2
                            "00001643"
                            "00000040"
                            "00008041"
                            "00000000" // version 150, Rows 2, BlockSize 16, cvcNorm2
                            "0000003f"
                            "0000fa43"
                            "00002041" // Tolerance 0.5, MaxIters 500, VectorCount 10
                            "000000000000000000000000000000000000000000000000" // slots 15-20
                            "00000000"
                            "01000000" // Ai
                            "00000000"
                            "02000000"
                            "02000000" // Ap
                            "00000000"
                            "00000040"
                            "00000000"
                            "0000803f"
                            "00000000"
                            "00001643"
                            "00000041"
                            "00000000"
                            "00137a47"
                            "00000000"
                            "00000000"
                            "00000000" // the values' vector header, no caption
                            "0000000000001040"
                            "000000000000f8bf" // 4, -1.5
                            "01000000"
                            "73"; // caption "s"
    EXPECT_EQ(BytesOf(M), FromHex(Hex));
}

TEST(SparseStream, RoundTripsInEveryKindAndShape) {
    const struct {
        int32_t Rows, Cols;
        bool Complex;
        TPrecision Precision;
        std::vector<std::tuple<int32_t, int32_t, TCplxD>> T;
    } Cases[] = {
        {3, 4, false, prDouble, {{0, 0, 0.1}, {2, 3, -1e300}, {1, 3, 5}}},
        {2, 2, true, prDouble, {{0, 1, {1, -2}}, {1, 0, {0, 3}}}},
        {1, 5, false, prSmallInt, {{0, 4, -3}, {0, 0, 7}}},
        {5, 1, true, prSingle, {{3, 0, {0.5, -0.25}}}},
        {0, 0, false, prDouble, {}},
        {4, 3, true, prByte, {}},
    };
    for (const auto& C : Cases) {
        TSparseQmat S, Back;
        SetTriplets(S, C.Rows, C.Cols, C.Complex, C.T);
        S.SetReportLevel(prlAll);
        S.SetAutoPattern(false);
        S.SetRefinmentIters(5);
        S.SetSparseSystem(spsUT);
        S.SetIterativeMethod(itmLUOM);
        // Every setting is given a value to check that each header field is written and read back.
        S.SetBlockSize(-3);
        S.SetConvergenceCheck(cvcNorm2InvA);
        S.SetMaxIters(12345);
        S.SetVectorCount(77);
        S.SetCaption("round");
        // Back starts with the opposite kind and another size, so loading must replace both.
        SetTriplets(Back, 2, 2, !C.Complex, {{1, 1, 9}});
        TMemoryStream M;
        S.SaveToStream(M, C.Precision, rnRound);
        M.SetPosition(0);
        Back.LoadFromStream(M);
        // The reader has to consume exactly one record and no more.
        EXPECT_EQ(M.Position(), M.Size());
        EXPECT_TRUE(Back.Equal(S)) << C.Rows << "x" << C.Cols;
        EXPECT_EQ(Back.Complex(), C.Complex);
        EXPECT_EQ(Back.ReportLevel(), prlAll);
        EXPECT_FALSE(Back.AutoPattern());
        EXPECT_EQ(Back.RefinmentIters(), 5);
        EXPECT_EQ(Back.SparseSystem(), spsUT);
        EXPECT_EQ(Back.SystemText(), "U'x=b");
        EXPECT_EQ(Back.IterativeMethod(), itmLUOM);
        EXPECT_EQ(Back.BlockSize(), -3);
        EXPECT_EQ(Back.ConvergenceCheck(), cvcNorm2InvA);
        EXPECT_EQ(Back.MaxIters(), 12345);
        EXPECT_EQ(Back.VectorCount(), 77);
        // The tolerance is not set in these cases, and it comes back rounded to a float as the
        // header holds it.
        EXPECT_EQ(Back.Tolerance(), double(float(1.1102230246251565e-13)));
        EXPECT_EQ(Back.Caption(), "round");
    }
}

TEST(SparseStream, ALongCaptionIsCutAndTheStreamMovesPastIt) {
    TSparseQmat S, Back;
    SetTriplets(S, 1, 1, false, {{0, 0, 1}});
    S.SetCaption(std::string(300, 'c'));
    TMemoryStream M;
    S.SaveToStream(M, prDouble, rnTrunc);
    // The 42 written after the record must still read after loading, so the reader leaves the
    // stream right at the record's end. This holds even though only 254 of the 300 caption
    // characters come back.
    WriteLE<int32_t>(M, 42);
    M.SetPosition(0);
    Back.LoadFromStream(M);
    EXPECT_EQ(Back.Caption(), std::string(254, 'c'));
    EXPECT_EQ(ReadLE<int32_t>(M), 42);
}

TEST(SparseStream, SizesASingleCannotHoldAreRefusedOnWriting) {
    TSparseQmat S;
    // 16777217 is 2^24 + 1, the smallest positive integer a single-precision float cannot hold.
    // Rows and MaxIters in float header slots must therefore be refused.
    S.Size(16777217, 1, 0, false);
    TMemoryStream M;
    EXPECT_EQ(RaisedMessage([&] { S.SaveToStream(M, prDouble, rnTrunc); }),
              "WriteHeader: Rows 16777217 cannot be stored exactly");
    S.Size(1, 1, 0, false);
    S.SetMaxIters(16777217);
    EXPECT_EQ(RaisedMessage([&] { S.SaveToStream(M, prDouble, rnTrunc); }),
              "WriteHeader: MaxIters 16777217 cannot be stored exactly");
    // Both refusals happen before anything is written, so the stream stays empty.
    EXPECT_EQ(M.Size(), 0);
}

// The header is a row of 4-byte little-endian float slots, and Slot picks one by index.
void PutSlot(TBytes& B, int Slot, float Value) { StoreLE(B.data() + 4 * Slot, Value); }

TEST(SparseStream, CorruptOrTruncatedStreamsRaiseAndLeaveTheMatrix) {
    TSparseQmat Source;
    SetTriplets(Source, 2, 3, false, {{0, 0, 1}, {1, 2, 2}});
    Source.SetCaption("cap");
    TMemoryStream Good;
    Source.SaveToStream(Good, prDouble, rnTrunc);
    const TBytes Valid = BytesOf(Good);
    // 84 header, Ai at 84 (2 entries), Ap at 92 (4 starts), values at 108.
    ASSERT_EQ(Valid.size(), 84u + 8 + 16 + 48 + 16 + 7);
    const struct {
        const char* Name;
        std::function<void(TBytes&)> Damage;
        std::string Start;
    } Cases[] = {
        {"empty", [](TBytes& B) { B.clear(); }, "Error reading stream!"},
        {"short header", [](TBytes& B) { B.resize(83); }, "Error reading stream!"},
        {"version 149", [](TBytes& B) { PutSlot(B, 8, 149); }, "Wrong file format! Invalid version"},
        {"negative entries", [](TBytes& B) { PutSlot(B, 7, -1); }, "Wrong file format! Invalid entry count"},
        {"huge entry count", [](TBytes& B) { PutSlot(B, 7, 2e9f); }, "Error reading stream! The index arrays"},
        {"huge column count", [](TBytes& B) { PutSlot(B, 6, 1e9f); }, "Error reading stream! The index arrays"},
        {"columns beyond int32", [](TBytes& B) { PutSlot(B, 6, 3e9f); }, "Wrong file format! Invalid column count"},
        {"report level 6", [](TBytes& B) { PutSlot(B, 1, 6); }, "Wrong file format! Invalid report level"},
        {"system 10", [](TBytes& B) { PutSlot(B, 4, 10); }, "Wrong file format! Invalid system"},
        {"method NaN", [](TBytes& B) { PutSlot(B, 5, NAN); }, "Wrong file format! Invalid iterative method"},
        {"convergence 2", [](TBytes& B) { PutSlot(B, 11, 2); }, "Wrong file format! Invalid convergence"},
        {"row index past Rows", [](TBytes& B) { StoreLE<int32_t>(B.data() + 88, 2); },
         "Wrong file format! A row index"},
        {"negative row index", [](TBytes& B) { StoreLE<int32_t>(B.data() + 84, -1); },
         "Wrong file format! A row index"},
        {"starts falling", [](TBytes& B) { StoreLE<int32_t>(B.data() + 96, 2), StoreLE<int32_t>(B.data() + 100, 1); },
         "Wrong file format! The column starts fall"},
        {"last start not NonZeros", [](TBytes& B) { StoreLE<int32_t>(B.data() + 104, 1); },
         "Wrong file format! The column starts do not run"},
        {"first start not 0", [](TBytes& B) { StoreLE<int32_t>(B.data() + 92, 1); },
         "Wrong file format! The column starts do not run"},
        {"fewer rows than indices need", [](TBytes& B) { PutSlot(B, 9, 1); }, "Wrong file format! A row index"},
        {"values of another count", [](TBytes& B) { StoreLE<float>(B.data() + 112, 1.0f); },
         "Wrong file format! The values do not match NonZeros"},
        {"values' magic", [](TBytes& B) { StoreLE<float>(B.data() + 108 + 32, 1.0f); }, "Wrong file format!"},
        {"values cut", [](TBytes& B) { B.resize(84 + 24 + 48 + 8); }, "Error reading stream! The values"},
        {"caption cut", [](TBytes& B) { B.pop_back(); }, "Error reading stream! The caption"},
        {"caption count missing", [](TBytes& B) { B.resize(B.size() - 7); }, "Stream read error"},
    };
    for (const auto& C : Cases) {
        TBytes Bytes = Valid;
        C.Damage(Bytes);
        TMemoryStream M;
        Reload(M, Bytes);
        TSparseQmat S, Before;
        // S is complex with a caption and MaxIters set, unlike Source, so any field a failed load
        // touched would show.
        SetTriplets(S, 1, 2, true, {{0, 1, {5, 6}}});
        S.SetCaption("old");
        S.SetMaxIters(3);
        Before.Assign(S);
        const std::string Message = RaisedMessage([&] { S.LoadFromStream(M); });
        EXPECT_TRUE(Message.starts_with(C.Start)) << C.Name << ": " << Message;
        EXPECT_TRUE(S.Equal(Before)) << C.Name;
        EXPECT_TRUE(S.Complex()) << C.Name;
        EXPECT_EQ(S.Caption(), "old") << C.Name;
        EXPECT_EQ(S.MaxIters(), 3) << C.Name;
    }
}

TEST_F(SparseFiles, StreamFilesAppendAndLoad) {
    TSparseQmat A, B, Back;
    SetTriplets(A, 2, 2, false, {{1, 1, 3}});
    SetTriplets(B, 1, 3, true, {{0, 2, {1, -1}}});
    const std::string Name = PathOf("s.bin");
    A.SaveToFile(Name);
    // With Append true, B's record follows A's in the same file.
    B.SaveToFile(Name, true); // appends after A
    TFileStream File(Name, fmOpenRead);
    Back.LoadFromStream(File);
    EXPECT_TRUE(Back.Equal(A));
    // One file stream reads the records in order, and the second load starts where the first
    // stopped.
    Back.LoadFromStream(File);
    EXPECT_TRUE(Back.Equal(B));
    // Without Append the file is replaced, so only A's record remains.
    A.SaveToFile(Name); // without Append the file is replaced
    Back.LoadFromFile(Name);
    EXPECT_TRUE(Back.Equal(A));
    // A missing file raises EFOpenError and leaves Back unchanged.
    EXPECT_NE(RaisedMessage<EFOpenError>([&] { Back.LoadFromFile(PathOf("none.bin")); }), "");
    EXPECT_TRUE(Back.Equal(A));
}

} // namespace
