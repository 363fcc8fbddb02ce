// The storage pages: what they write is read back equal, and the stream
// sizes follow the storage precision.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include "DemoTestSupport.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/FileHandling1.h"
#include "kelrune/demo/pages/Save_Precision.h"

using namespace Kelrune;
using namespace Kelrune::Demo;
using KelruneTest::CellValue;
using KelruneTest::ModalWindowOf;

// The first click, with CheckBox1 still unchecked, opens no modal window but leaves text in
// RichEdit2; only once the box is checked does the same button show the grid editor.
TEST(FileH1, MemoryStreamReadsBackTheMatrix) {
    TFileH1 Page(nullptr);
    EXPECT_FALSE(ModalWindowOf([&] { Page.Button1->click(); }).Seen);
    EXPECT_FALSE(Page.RichEdit2->toPlainText().isEmpty());
    Page.CheckBox1->setChecked(true);
    const KelruneTest::TModalWindow Shown = ModalWindowOf([&] { Page.Button1->click(); });
    EXPECT_EQ(Shown.Title, "Memory stream");
    // There are 11 grid rows: one header row plus the 10 matrix rows. Every matrix cell therefore
    // sits one row and one column further on, past the headers.
    ASSERT_EQ(Shown.Cells.size(), 11u);
    const TQmat& M = Page.Matrix();
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            EXPECT_NEAR(std::stod(Shown.Cells[std::size_t(r + 1)][std::size_t(c + 1)]), M.RowPtr(r)[c],
                        KelruneTest::EditorResolution);
}

TEST(FileH1, BinaryFileHoldsTheVector) {
    TFileH1 Page(nullptr);
    Page.CheckBox1->setChecked(true);
    const KelruneTest::TModalWindow Shown = ModalWindowOf([&] { Page.Button2->click(); });
    EXPECT_EQ(Shown.Title, "File Stream");
    ASSERT_EQ(Shown.Cells.size(), 101u);
    const TVec& V = Page.Vector();
    ASSERT_EQ(V.Length(), 100);
    for (int i = 0; i < 100; ++i) {
        // The generated vector values must lie in [-2, 2].
        EXPECT_GE(V.Values()[std::size_t(i)], -2.0);
        EXPECT_LE(V.Values()[std::size_t(i)], 2.0);
        EXPECT_NEAR(std::stod(Shown.Cells[std::size_t(i + 1)][1]), V.Values()[std::size_t(i)],
                    KelruneTest::EditorResolution);
    }
    // Reloading the file into a separate vector and requiring exact equality checks that the
    // binary file keeps every bit, which the rounded grid cannot show.
    TVec Again;
    Again.LoadFromFile(VectorFileName);
    ASSERT_EQ(Again.Length(), 100);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(Again.Values()[std::size_t(i)], V.Values()[std::size_t(i)]);
}

TEST(FileH1, TextFileHoldsTheComplexMatrixToThreeDecimals) {
    TFileH1 Page(nullptr);
    Page.CheckBox1->setChecked(true);
    const KelruneTest::TModalWindow Shown = ModalWindowOf([&] { Page.Button4->click(); });
    EXPECT_EQ(Shown.Title, "TEXT file");
    const TQmat& M = Page.Matrix();
    ASSERT_TRUE(M.Complex());
    // The file: 20 lines of 20 tab-separated complex numbers.
    std::ifstream File(TextFileName);
    std::string Line;
    int Lines = 0;
    while (std::getline(File, Line)) {
        // Nineteen tabs per line means 20 fields, one per complex element.
        EXPECT_EQ(std::count(Line.begin(), Line.end(), '\t'), 19) << Line;
        ++Lines;
    }
    EXPECT_EQ(Lines, 20);
    // The grid editor: re and im cells per element, after the headers.
    ASSERT_EQ(Shown.Cells.size(), 21u);
    // The 41 columns are one header column plus a real and an imaginary column for each of the 20
    // matrix columns. Element c lands in grid columns 2c+1 and 2c+2.
    ASSERT_EQ(Shown.Cells[1].size(), 41u);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) {
            const TCplx z = M.CRowPtr(r)[c];
            // A tolerance of 0.0005 is half a unit in the third decimal. The extra 1e-12 absorbs
            // the binary rounding of the parsed text.
            EXPECT_NEAR(std::stod(Shown.Cells[std::size_t(r + 1)][std::size_t(2 * c + 1)]), z.Re, 0.0005 + 1e-12);
            EXPECT_NEAR(std::stod(Shown.Cells[std::size_t(r + 1)][std::size_t(2 * c + 2)]), z.Im, 0.0005 + 1e-12);
        }
}

TEST(FileH1, BlobButtonOnlyShowsItsCode) {
    TFileH1 Page(nullptr);
    Page.CheckBox1->setChecked(true);
    EXPECT_FALSE(ModalWindowOf([&] { Page.Button3->click(); }).Seen);
    EXPECT_FALSE(Page.RichEdit2->toPlainText().isEmpty());
}

namespace {
// Picks the precision and rounding by combo index, saves, and returns the leading number of the "N
// bytes" label. If that text is not a number, toLongLong gives 0 and the comparisons in the
// callers fail.
int64_t SavedSize(TfrmSavePrec& Page, int Precision, int Rounding) {
    Page.CBPrecision->setCurrentIndex(Precision);
    Page.CBRounding->setCurrentIndex(Rounding);
    Page.Button1->click();
    const QString Text = Page.lblMemSize->text();
    EXPECT_TRUE(Text.endsWith(" bytes")) << Text.toStdString();
    return Text.section(' ', 0, 0).toLongLong();
}
} // namespace

TEST(SavePrec, DoublePrecisionShowsIdenticalGrids) {
    TfrmSavePrec Page(nullptr);
    // Before any save, the size label reads "0".
    EXPECT_EQ(Page.lblMemSize->text(), "0");
    EXPECT_EQ(Page.CBPrecision->count(), 8);
    SavedSize(Page, 0, 0);
    EXPECT_EQ(KelruneTest::CellsOf(*Page.StringGrid1), KelruneTest::CellsOf(*Page.StringGrid2));
    // A tolerance of 0.0 means that at double precision the loaded matrix must equal the source
    // exactly.
    EXPECT_TRUE(Page.Loaded().Equal(Page.Source(), 0.0));
}

TEST(SavePrec, StreamShrinksWithThePrecision) {
    TfrmSavePrec Page(nullptr);
    // Bytes per value of each offered precision.
    const int Bytes[] = {8, 4, 4, 4, 2, 2, 1, 1};
    const int64_t Doubles = SavedSize(Page, 0, 0);
    for (int p = 1; p < 8; ++p)
        EXPECT_EQ(Doubles - SavedSize(Page, p, 0), 2500 * (8 - Bytes[p])) << p;
}

TEST(SavePrec, IntegerPrecisionRoundsAsChosen) {
    TfrmSavePrec Page(nullptr);
    struct TCase {
        int Rounding;
        double (*Expected)(double);
    };
    // Rounding indices 0, 1 and 2 are truncation, floor and nearest. For -2.7 they give -2, -3 and
    // -3; for 2.5, nearbyint in the default mode gives 2.
    const TCase Cases[] = {{0, [](double x) { return std::trunc(x); }},
                           {1, [](double x) { return std::floor(x); }},
                           {2, [](double x) { return std::nearbyint(x); }}};
    for (const TCase& Case : Cases) {
        // Precision index 2 is one of the 4-byte entries, and it is stored as whole numbers.
        SavedSize(Page, 2, Case.Rounding);
        for (int r = 0; r < 50; ++r)
            for (int c = 0; c < 50; ++c)
                ASSERT_EQ(Page.Loaded().RowPtr(r)[c], Case.Expected(Page.Source().RowPtr(r)[c]))
                    << Case.Rounding << " " << r << " " << c;
        // Grid cell (1, 1), the first cell past the headers, shows the rounded source value at (0,
        // 0).
        EXPECT_EQ(CellValue(*Page.StringGrid2, 1, 1), Case.Expected(Page.Source().RowPtr(0)[0]));
    }
}
