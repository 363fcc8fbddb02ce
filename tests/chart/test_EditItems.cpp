// The grid editor's chart items: registration at start-up, the "Chart" menu
// of an editor window, when each item is enabled and what it draws; and the
// series gallery entry of the matrix picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "kelrune/chart/QmatEditItems.h"
#include "kelrune/chart/QmatGridSeries.h"
#include "kelrune/chart/TeeGallery.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/tests/chart/ChartTestSupport.h"

using namespace Kelrune;
using KelruneChartTest::GraphPoints;
using KelruneChartTest::TPoints;
using KelruneChartTest::WhileShown;

namespace {

// A stand-in editor window: its working matrix holds 1, 2, 3, ... row by row.
class TEditorStandIn : public TQmatEditHost {
public:
    // Element k of the row-by-row storage holds k + 1, so a 2 x 3 matrix reads rows 1, 2, 3 and 4,
    // 5, 6.
    TEditorStandIn(int32_t Rows, int32_t Cols) {
        FMatrix.Size(Rows, Cols, false);
        for (int32_t k = 0; k < Rows * Cols; ++k)
            FMatrix.ValuesPtr()[k] = k + 1;
    }
    // WorkingMatrix and ChartValues both expose FMatrix, one by reference and one as a copy into
    // Target.
    const TQmat& WorkingMatrix() const override { return FMatrix; }
    void ChartValues(TQmat& Target) const override { Target.Copy(FMatrix); }
    QWidget* HostWindow() override { return &FWindow; }

    // Public so each test can hand it to FillChartMenu as the menu to fill.
    QMenu ChartMenu{"Chart"};

private:
    TQmat FMatrix;
    QWidget FWindow;
};

// Null when no action has that text; only the first match is returned.
QAction* ActionNamed(QMenu& Menu, const QString& Text) {
    for (QAction* A : Menu.actions())
        if (A->text() == Text)
            return A;
    return nullptr;
}

TEST(ChartItems, RegisteredAtStartUpAndShownInTheEditorsMenu) {
    const auto* Classes = QmatEditTeeItems();
    ASSERT_NE(Classes, nullptr);
    // Start-up registers exactly the rows and cols items in that order, which is also the order of
    // the menu entries below.
    EXPECT_EQ(*Classes, (std::vector<TQmatEditTeeItemClass>{TTeeItemDrawRows::Create, TTeeItemDrawCols::Create}));
    TEditorStandIn Editor(2, 3);
    Editor.ChartMenu.addAction("left over from an earlier show");
    // FillChartMenu clears what the menu held, so the left-over action is gone and only the two
    // items' actions remain. The returned items stay in Items while the actions are used.
    const auto Items = FillChartMenu(Editor, Editor.ChartMenu);
    ASSERT_EQ(Items.size(), 2u);
    ASSERT_EQ(Editor.ChartMenu.actions().size(), 2);
    EXPECT_EQ(Editor.ChartMenu.actions()[0]->text(), "Series in rows");
    EXPECT_EQ(Editor.ChartMenu.actions()[1]->text(), "Series in cols");
    EXPECT_TRUE(Editor.ChartMenu.menuAction()->isVisible());
}

TEST(ChartItems, EnabledByTheShapeOfTheWorkingMatrix) {
    struct Case {
        int32_t Rows, Cols;
        bool RowsOn, ColsOn;
    } Cases[] = {{1, 3, true, false}, {3, 1, false, true}, {2, 2, true, true}, {1, 1, false, false}};
    for (const auto& C : Cases) {
        TEditorStandIn Editor(C.Rows, C.Cols);
        const auto Items = FillChartMenu(Editor, Editor.ChartMenu);
        EXPECT_EQ(ActionNamed(Editor.ChartMenu, "Series in rows")->isEnabled(), C.RowsOn) << C.Rows << "x" << C.Cols;
        EXPECT_EQ(ActionNamed(Editor.ChartMenu, "Series in cols")->isEnabled(), C.ColsOn) << C.Rows << "x" << C.Cols;
    }
}

TEST(ChartItems, SeriesInColsDrawsTheTransposedMatrix) {
    TEditorStandIn Editor(2, 3);
    // Series in cols shows the transpose: rows 1 2 3 and 4 5 6 become three rows 1 4, 2 5 and 3 6,
    // which is Expected read row by row.
    const auto Items = FillChartMenu(Editor, Editor.ChartMenu);
    WhileShown([&] { ActionNamed(Editor.ChartMenu, "Series in cols")->trigger(); },
               [](QCustomPlot& Chart) {
                   auto* Grid = dynamic_cast<TQmatGridSeries*>(Chart.plottable(0));
                   ASSERT_NE(Grid, nullptr);
                   const TQmat& Shown = *Grid->Matrix();
                   ASSERT_EQ(Shown.Rows(), 3);
                   ASSERT_EQ(Shown.Cols(), 2);
                   const double Expected[] = {1, 4, 2, 5, 3, 6};
                   for (int32_t k = 0; k < 6; ++k)
                       EXPECT_EQ(Shown.ValuesPtr()[k], Expected[k]) << k;
               });
    WhileShown([&] { ActionNamed(Editor.ChartMenu, "Series in rows")->trigger(); },
               [](QCustomPlot& Chart) {
                   auto* Grid = dynamic_cast<TQmatGridSeries*>(Chart.plottable(0));
                   ASSERT_NE(Grid, nullptr);
                   EXPECT_EQ(Grid->Matrix()->Rows(), 2);
                   // Series in rows shows the matrix as it is, so row 1 starts with 4.
                   EXPECT_EQ(Grid->Matrix()->RowPtr(1)[0], 4);
               });
}

TEST(ChartItems, OneRowOrColumnIsDrawnAsALine) {
    struct Case {
        int32_t Rows, Cols;
        const char* Item;
    } Cases[] = {{1, 3, "Series in rows"}, {3, 1, "Series in cols"}};
    for (const auto& C : Cases) {
        TEditorStandIn Editor(C.Rows, C.Cols);
        const auto Items = FillChartMenu(Editor, Editor.ChartMenu);
        WhileShown([&] { ActionNamed(Editor.ChartMenu, C.Item)->trigger(); },
                   [](QCustomPlot& Chart) {
                       auto* Line = dynamic_cast<QCPGraph*>(Chart.plottable(0));
                       ASSERT_NE(Line, nullptr);
                       EXPECT_EQ(GraphPoints(*Line), (TPoints{{0, 1}, {1, 2}, {2, 3}}));
                   });
    }
}

TEST(ChartItems, RegistryAddsAndRemovesInOrder) {
    // A lambda without captures converts to the function-pointer class type, so it can be
    // registered and compared like the built-in Create functions.
    const auto Probe = [](TQmatEditHost& Form) -> TQmatEditTeeItem* { return new TTeeItemDrawRows(Form); };
    const TQmatEditTeeItemClass ProbeClass = Probe;
    RegisterQmatEditItem(ProbeClass);
    RegisterQmatEditItem(ProbeClass);
    // Registering the same class twice keeps both copies, 2 + 2 = 4. Each UnRegister removes one
    // copy, leaving the two start-up classes.
    EXPECT_EQ(QmatEditTeeItems()->size(), 4u);
    UnRegisterQmatEditItem(ProbeClass);
    EXPECT_EQ(QmatEditTeeItems()->size(), 3u);
    EXPECT_EQ(QmatEditTeeItems()->back(), ProbeClass);
    UnRegisterQmatEditItem(ProbeClass);
    EXPECT_EQ(QmatEditTeeItems()->size(), 2u);
}

TEST(ChartItems, GridSeriesIsInTheGalleryWhileTheModuleRuns) {
    EXPECT_EQ(Tee_QmatGridSeries, "Qmat Grid");
    EXPECT_EQ(Tee_OrlendtGallery, "Orlendt");
    const auto& Gallery = TeeSeriesGallery();
    ASSERT_EQ(Gallery.size(), 1u);
    EXPECT_EQ(Gallery[0].Description, "Qmat Grid");
    EXPECT_EQ(Gallery[0].GalleryPage, "Orlendt");
    QCustomPlot Plot;
    // The gallery entry's factory builds a TQmatGridSeries on the given axes, and Plot owns the
    // result.
    QCPAbstractPlottable* Made = Gallery[0].SeriesClass(Plot.xAxis, Plot.yAxis);
    EXPECT_NE(dynamic_cast<TQmatGridSeries*>(Made), nullptr);
    // A second start-up does nothing; its shutdown leaves the first in place.
    InitKelruneTee();
    DoneKelruneTee();
    EXPECT_EQ(TeeSeriesGallery().size(), 1u);
    // The editor items registered at start-up also survive the extra shutdown.
    EXPECT_EQ(QmatEditTeeItems()->size(), 2u);
}

} // namespace
