// DrawIt: what the shared window shows for a vector, several vectors and a
// matrix, the envelope trace of the sized form, and the stored window place.
#include <gtest/gtest.h>

#include <QSettings>

#include "kelrune/chart/QmatGridSeries.h"
#include "kelrune/chart/detail/DrawItWindow.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/chart/ChartTestSupport.h"
#include "kelrune/tests/common/VecFill.h"

using namespace Kelrune;
using KelruneChartTest::GraphPoints;
using KelruneChartTest::TPoints;
using KelruneChartTest::WhileShown;
using KelruneTest::SetCplx;
using KelruneTest::SetReal;

namespace {

// Null when plottable i is not a QCPGraph, as with the matrix picture's grid series, so callers
// that may meet one check the result before use.
QCPGraph* GraphAt(QCustomPlot& Chart, int i) { return dynamic_cast<QCPGraph*>(Chart.plottable(i)); }

// The chart title's text, or "" without one.
QString TitleOf(QCustomPlot& Chart) {
    // elements(false) lists only the top-level layout cells, so the first text element found there
    // is taken as the title.
    for (QCPLayoutElement* E : Chart.plotLayout()->elements(false))
        if (auto* Text = dynamic_cast<QCPTextElement*>(E))
            return Text->text();
    return {};
}

// The window reads its place and size from the settings only when it is first created, so this
// test can run only while no earlier DrawIt of the process has made it. main points QSettings at a
// temporary folder, so these values never reach the user's settings.
TEST(DrawIt, WindowPlaceAndSizeComeFromTheSettingsWhenItIsCreated) {
    if (DrawItWindow())
        GTEST_SKIP() << "the shared window was created by an earlier test of this process";
    {
        // The braces end the settings object before DrawIt runs, so its writes are committed by
        // the time the window reads them.
        const auto Settings = Detail::OpenRegistrySettings();
        Settings->beginGroup("DrawIt");
        Settings->setValue("Left", 40);
        Settings->setValue("Top", 30);
        Settings->setValue("Width", 520);
        Settings->setValue("Height", 310);
    }
    TVec A;
    SetReal(A, {1, 2, 3});
    WhileShown([&] { DrawIt(A, "", false); },
               [](QCustomPlot&) {
                   EXPECT_EQ(DrawItWindow()->size(), QSize(520, 310));
                   EXPECT_EQ(DrawItWindow()->pos(), QPoint(40, 30));
               });
}

TEST(DrawIt, SizedVectorTraceSpansTheAxisOnce) {
    // Also the first DrawIt of a process: the window is created here.
    const int32_t N = 100000;
    TVec A;
    A.Size(N, false);
    // A sawtooth of 0 to 999 repeated, so every 250-sample block has a distinct low and high for
    // the envelope to keep.
    for (int32_t i = 0; i < N; ++i)
        A.Values()[size_t(i)] = i % 1000;
    WhileShown([&] { DrawIt(A, 400, 300); },
               [&](QCustomPlot& Chart) {
                   EXPECT_EQ(DrawItWindow()->windowTitle(), "Vector values");
                   EXPECT_EQ(Chart.size(), QSize(400, 300));
                   EXPECT_FALSE(Chart.legend->visible());
                   QCPGraph* Line = GraphAt(Chart, 0);
                   ASSERT_NE(Line, nullptr);
                   // b = 250 samples per pixel, two envelope values per block: step 125.
                   const TPoints Points = GraphPoints(*Line);
                   // 400 pixels of 250 samples each give 400 blocks, hence 800 points.
                   ASSERT_EQ(Points.size(), 800u);
                   EXPECT_EQ(Points[1].first, 125.0);
                   // The last point, 99875, stops short of the last sample index 99999, yet the
                   // axis below is still set to N - 1, so the range follows the sample count
                   // rather than the trace.
                   EXPECT_EQ(Points.back().first, 799 * 125.0);
                   EXPECT_LE(Points.back().first, N - 1);
                   EXPECT_EQ(Chart.xAxis->range().upper, N - 1);
               });
}

TEST(DrawIt, ComplexVectorShowsMagnitudes) {
    TVec A;
    // Magnitudes 5, 2 and 1 are expected: |3+4i| = 5, |-2i| = 2 and |1| = 1.
    SetCplx(A, {{3, 4}, {0, -2}, {1, 0}});
    WhileShown([&] { DrawIt(A, "Spectrum", false); },
               [](QCustomPlot& Chart) {
                   EXPECT_EQ(DrawItWindow()->windowTitle(), "Spectrum");
                   EXPECT_EQ(Chart.yAxis->label(), "Magnitude");
                   ASSERT_EQ(Chart.plottableCount(), 1);
                   EXPECT_EQ(GraphPoints(*GraphAt(Chart, 0)), (TPoints{{0, 5}, {1, 2}, {2, 1}}));
               });
}

TEST(DrawIt, SeveralVectorsAreTitledInTurn) {
    TVec A, B, C;
    SetReal(A, {1, 2});
    SetReal(B, {3, 4});
    SetReal(C, {5, 6});
    C.SetCaption("own");
    const TVec* Vectors[] = {&A, &B, &C};
    // Two captions for three vectors. "a" names the first, the empty one leaves B as "Series 1"
    // (its zero-based index), and C, with no caption in the array, keeps its own.
    const std::string Captions[] = {"a", ""};
    WhileShown([&] { DrawIt(Vectors, Captions, "", false); },
               [](QCustomPlot& Chart) {
                   EXPECT_EQ(DrawItWindow()->windowTitle(), "Values");
                   EXPECT_TRUE(Chart.legend->visible());
                   ASSERT_EQ(Chart.plottableCount(), 3); // the earlier call's series are gone
                   EXPECT_EQ(Chart.plottable(0)->name(), "a");
                   EXPECT_EQ(Chart.plottable(1)->name(), "Series 1");
                   EXPECT_EQ(Chart.plottable(2)->name(), "own");
                   EXPECT_EQ(GraphPoints(*GraphAt(Chart, 1)), (TPoints{{0, 3}, {1, 4}}));
               });
}

TEST(DrawIt, MatrixIsShownAsAPicture) {
    struct Case {
        bool Complex;
        const char* Title;
    } Cases[] = {{false, "Value"}, {true, "Magnitude"}};
    for (const auto& K : Cases) {
        TQmat A;
        // Two rows, three columns. The complex case stores 0 - k i, whose magnitudes are again 0
        // .. 5, so both cases must show the same real matrix and differ only in the title.
        A.Size(2, 3, K.Complex);
        for (int32_t k = 0; k < 6; ++k) {
            if (K.Complex)
                A.CValuesPtr()[k] = {0.0, -double(k)};
            else
                A.ValuesPtr()[k] = k;
        }
        WhileShown([&] { DrawIt(A, ""); },
                   [&](QCustomPlot& Chart) {
                       EXPECT_EQ(DrawItWindow()->windowTitle(), "Matrix values");
                       EXPECT_EQ(TitleOf(Chart), K.Title);
                       ASSERT_EQ(Chart.plottableCount(), 1);
                       auto* Grid = dynamic_cast<TQmatGridSeries*>(Chart.plottable(0));
                       ASSERT_NE(Grid, nullptr);
                       const TQmat& Shown = *Grid->Matrix();
                       ASSERT_FALSE(Shown.Complex());
                       ASSERT_EQ(Shown.Rows(), 2);
                       ASSERT_EQ(Shown.Cols(), 3);
                       for (int32_t k = 0; k < 6; ++k)
                           EXPECT_EQ(Shown.ValuesPtr()[k], k) << k;
                       // Columns along the top, rows down the left, palette in the legend.
                       EXPECT_TRUE(Chart.xAxis2->visible());
                       EXPECT_FALSE(Chart.xAxis->visible());
                       // Three columns run 0 .. 2 on the top axis and two rows 0 .. 1 on the left,
                       // one unit per element.
                       EXPECT_EQ(Chart.xAxis2->range(), QCPRange(0, 2));
                       EXPECT_EQ(Chart.yAxis->range(), QCPRange(0, 1));
                       EXPECT_TRUE(Chart.legend->visible());
                       // One legend item per colour of the default ten-step palette.
                       EXPECT_EQ(Chart.legend->itemCount(), 10);
                   });
        // The shown matrix may be gone now: the series no longer reads it.
        auto* Grid = dynamic_cast<TQmatGridSeries*>(DrawItChart()->plottable(0));
        // Checked for both the real and the complex case, since each iteration's A is destroyed at
        // the end of the loop body.
        EXPECT_EQ(Grid->Matrix(), nullptr);
    }
}

} // namespace
