// The timing pages: repetition counts, the series they fill, the results
// left in their matrices, and the matrix cache setting restored.
#include <gtest/gtest.h>

#include <cmath>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QSlider>
#include <qcustomplot.h>

#include "DemoTestSupport.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/demo/pages/ClipboardMSOffice.h"
#include "kelrune/demo/pages/CopyCompare.h"
#include "kelrune/demo/pages/Multiply1.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/tools/components/QmatEditForm.h"

using namespace Kelrune;
using namespace Kelrune::Demo;
using KelruneTest::KeysOf;

TEST(CopyComp, RepetitionsBySize) {
    // Each pair gives a size and its expected repetition count, taken on both sides of every
    // threshold. For example, 14 gives 50000 but 15 gives 5000, so the step lies between them.
    const std::pair<int32_t, int32_t> Cases[] = {{2, 50000}, {14, 50000}, {15, 5000}, {29, 5000}, {30, 2000},
                                                 {49, 2000}, {50, 1000},  {79, 1000}, {80, 500},  {199, 500},
                                                 {200, 50},  {499, 50},   {500, 1},   {1300, 1}};
    for (const auto& [Size, Runs] : Cases)
        EXPECT_EQ(TCopyComp::Repetitions(Size), Runs) << Size;
}

TEST(CopyComp, ComparisonTimesInitialisedMatricesAndLeavesTheTranspose) {
    TCopyComp Page(nullptr);
    Page.TrackBar1->setValue(500); // one run of each
    Page.Button1->click();
    ASSERT_EQ(Page.Series1->data()->size(), 2);
    ASSERT_EQ(Page.Series2->data()->size(), 2);
    // The axis label carries the repetition count used, here 1 for size 500.
    EXPECT_EQ(Page.Chart1->yAxis->label(), "time [ms] (1 executions)");
    const TQmat& A = Page.A();
    const TQmat& B = Page.B();
    ASSERT_EQ(A.Rows(), 500);
    ASSERT_EQ(B.Rows(), 500);
    // A single pass sets both flags. Transposed compares B(j, i) with A(i, j) exactly, because a
    // transpose moves values without arithmetic.
    bool Initialised = true, Transposed = true;
    for (int32_t i = 0; i < 500; ++i)
        for (int32_t j = 0; j < 500; ++j) {
            const double a = A.RowPtr(i)[j];
            Initialised = Initialised && a >= 0.0 && a <= 1.0;
            Transposed = Transposed && B.RowPtr(j)[i] == a;
        }
    EXPECT_TRUE(Initialised);
    EXPECT_TRUE(Transposed);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(CopyComp, MatrixCacheIsRestoredWhenThePageCloses) {
    // The cache setting made before the page exists is the one the page must give back. While the
    // page is alive, capacity reads 0. The test leaves the cache at 6 and 12 afterwards.
    SetQmatCacheSize(6, 12);
    {
        TCopyComp Page(nullptr);
        EXPECT_EQ(QmatCacheCapacity(), 0);
    }
    EXPECT_EQ(QmatCacheCapacity(), 6);
    EXPECT_EQ(QmatCacheElements.load(), 12);
}

TEST(Mult1, RepetitionsByLargestSize) {
    // The counts step at 30/31 and 60/61: 1000 runs, then 100, then 1.
    const std::pair<int32_t, int32_t> Cases[] = {{1, 1000}, {30, 1000}, {31, 100}, {60, 100}, {61, 1}, {1000, 1}};
    for (const auto& [MaxDim, Runs] : Cases)
        EXPECT_EQ(TMult1::Repetitions(MaxDim), Runs) << MaxDim;
}

TEST(Mult1, SizeOneLeavesBothSeriesEmpty) {
    TMult1 Page(nullptr);
    // At size 1, no size is walked, so neither series gets a point.
    Page.TrackBar1->setValue(1);
    Page.Button4->click();
    EXPECT_EQ(Page.Series1->data()->size(), 0);
    EXPECT_EQ(Page.Series2->data()->size(), 0);
}

TEST(Mult1, ComparisonWalksTheSizesAndLeavesTheProduct) {
    TMult1 Page(nullptr);
    // At 9, the walk takes the even sizes 2 to 8 and stops below 9.
    Page.TrackBar1->setValue(9);
    Page.Button4->click();
    EXPECT_EQ(KeysOf(*Page.Series1), (std::vector<double>{2, 4, 6, 8}));
    EXPECT_EQ(KeysOf(*Page.Series2), (std::vector<double>{2, 4, 6, 8}));
    // The last product is the library's C := A * B at size 8.
    const TQmat &A = Page.A(), &B = Page.B(), &C = Page.C();
    ASSERT_EQ(C.Rows(), 8);
    for (int32_t i = 0; i < 8; ++i)
        for (int32_t j = 0; j < 8; ++j) {
            double Sum = 0;
            for (int32_t k = 0; k < 8; ++k)
                Sum += A.RowPtr(i)[k] * B.RowPtr(k)[j];
            // The tolerance grows with |Sum|, so a different summation order inside the library
            // still passes.
            EXPECT_NEAR(C.RowPtr(i)[j], Sum, 1e-12 * (1 + std::abs(Sum)));
        }
}

TEST(Mult1, SizeChoicesSetTheTrackBar) {
    TMult1 Page(nullptr);
    // Radio items 0, 1 and 2 set the track bar to 25, 60 and 400.
    const int Sizes[] = {25, 60, 400};
    for (int Item = 0; Item < 3; ++Item) {
        Page.RadioGroup1->Item(Item)->click();
        EXPECT_EQ(Page.TrackBar1->value(), Sizes[Item]);
    }
}

TEST(MSOffice, ImportOnAFreshPageShowsAnEmptyMatrix) {
    TMSOffice Page(nullptr);
    const KelruneTest::TModalWindow Import = KelruneTest::ModalWindowOf([&] { Page.Button2->click(); });
    EXPECT_EQ(Import.Title, "Importing from Word");
    ASSERT_FALSE(Import.Cells.empty());
    // The corner cell of an empty matrix reads "0x0".
    EXPECT_EQ(Import.Cells[0][0], "0x0");
    EXPECT_EQ(Page.Matrix().Rows(), 0);
}

namespace {
// What a spreadsheet would paste: the system clipboard's text, one line per
// row and a tab between the numbers.
std::vector<std::vector<double>> SystemClipboardTable() {
    std::vector<std::vector<double>> Table;
    for (const QString& Line : QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts)) {
        Table.emplace_back();
        for (const QString& Field : Line.split('\t'))
            Table.back().push_back(Field.toDouble());
    }
    return Table;
}
} // namespace

TEST(MSOffice, TheMatrixTravelsThroughTheSystemClipboard) {
    TMSOffice Page(nullptr);
    // Clearing first means text left by an earlier test cannot satisfy the checks.
    QGuiApplication::clipboard()->clear();
    // Turns a pointer to one of the editor's action members into a callback that triggers that
    // action in the modal window. The dynamic_cast to a reference throws std::bad_cast if the
    // window is not a TKelruneEditForm.
    const auto Trigger = [](QAction* TKelruneEditForm::*Action) {
        return [Action](QWidget& Window) { (dynamic_cast<TKelruneEditForm&>(Window).*Action)->trigger(); };
    };
    // Out: the export window's Copy puts the full-precision values on the
    // system clipboard, where a spreadsheet would take them.
    const KelruneTest::TModalWindow Export =
        KelruneTest::ModalWindowOf([&] { Page.Button1->click(); }, Trigger(&TKelruneEditForm::CopyAction));
    EXPECT_EQ(Export.Title, "Exporting to Excel");
    const TQmat& M = Page.Matrix();
    const auto Copied = SystemClipboardTable();
    // The clipboard holds 5 rows of 4 numbers. The export grid adds a header row and a header
    // column, giving 6 by 5.
    ASSERT_EQ(Copied.size(), 5u);
    ASSERT_EQ(Export.Cells.size(), 6u);
    ASSERT_EQ(Export.Cells[0].size(), 5u);
    for (int r = 0; r < 5; ++r) {
        ASSERT_EQ(Copied[std::size_t(r)].size(), 4u);
        for (int c = 0; c < 4; ++c) {
            const double Value = M.RowPtr(r)[c];
            // The clipboard is checked to a relative 1e-12, because it carries full precision. The
            // grid cells are checked only to the editor's resolution.
            EXPECT_NEAR(Copied[std::size_t(r)][std::size_t(c)], Value, 1e-12 * (1 + std::abs(Value)));
            EXPECT_NEAR(std::stod(Export.Cells[std::size_t(r + 1)][std::size_t(c + 1)]), Value,
                        KelruneTest::EditorResolution);
        }
    }
    // Back: the import window (showing zeros) pastes the clipboard and shows
    // the exported matrix again.
    const KelruneTest::TModalWindow Import =
        KelruneTest::ModalWindowOf([&] { Page.Button2->click(); }, Trigger(&TKelruneEditForm::PasteAction));
    EXPECT_EQ(Import.Title, "Importing from Word");
    // After the paste, the import window's grid matches the export grid cell for cell.
    EXPECT_EQ(Import.Cells, Export.Cells);
    // The viewer is not editable: the page's own matrix keeps its zeros.
    EXPECT_EQ(M.Rows(), 5);
    // Element (2, 3) is still 0, because the paste reached only the viewer.
    EXPECT_EQ(M.RowPtr(2)[3], 0.0);
}
