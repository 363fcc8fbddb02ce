// The matrix picture series: default palette, colours at and beyond the range
// ends and for NaN, the palette styles, the legend, clicks and painting.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kelrune/chart/QmatGridSeries.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

constexpr TColor Navy = 0x800000, White = 0xFFFFFF, Red = 0x0000FF;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A 3 x 4 matrix holding 0 .. 11 row by row, shown on axes that put every
// element on a square of 100 x 100 pixels.
class GridSeriesTest : public ::testing::Test {
protected:
    GridSeriesTest() {
        M.Size(3, 4, false);
        for (int32_t k = 0; k < 12; ++k)
            M.ValuesPtr()[k] = k;
        Plot.resize(400, 300);
        Plot.setViewport(Plot.rect()); // a hidden widget gets no resize event
        Plot.plotLayout()->clear();
        auto* Rect = new QCPAxisRect(&Plot);
        Rect->setAutoMargins(QCP::msNone);
        Rect->setMargins(QMargins(0, 0, 0, 0));
        Plot.plotLayout()->addElement(0, 0, Rect);
        Plot.legend = new QCPLegend;
        Rect->insetLayout()->addElement(Plot.legend, Qt::AlignRight | Qt::AlignTop);
        Rect->axis(QCPAxis::atBottom)->setRange(-0.5, 3.5);
        Rect->axis(QCPAxis::atLeft)->setRange(-0.5, 2.5);
        Plot.legend->setVisible(false);
        Series = new TQmatGridSeries(Rect->axis(QCPAxis::atBottom), Rect->axis(QCPAxis::atLeft));
        Series->SetMatrix(&M);
        Plot.replot();
    }
    // The widget pixel at the centre of element (R, C).
    static QPoint CentreOf(int32_t R, int32_t C) { return {100 * C + 50, 100 * R + 50}; }

    TQmat M;
    QCustomPlot Plot;
    TQmatGridSeries* Series;
};

TEST_F(GridSeriesTest, DefaultPaletteSpansTheMatrixFromNavyToWhite) {
    const TPaletteList& P = Series->Palette();
    ASSERT_EQ(P.size(), 10u);
    EXPECT_EQ(P.front().Value, 0.0);
    EXPECT_EQ(P.front().Color, Navy);
    EXPECT_DOUBLE_EQ(P.back().Value, 11.0);
    EXPECT_EQ(P.back().Color, White);
    // Entry 3 of 10: t = 1/3, red and green Round(255/3) = 85, blue 128 + Round(127/3) = 170.
    EXPECT_NEAR(P[3].Value, 11.0 / 3.0, 1e-12);
    EXPECT_EQ(P[3].Color, 0xAA5555u);
    EXPECT_EQ(Series->ValueColor(0), Navy);
    EXPECT_EQ(Series->ValueColor(11), White);
    EXPECT_EQ(Series->CountLegendItems(), 10);
    EXPECT_EQ(Series->LegendString(0), "11");
    EXPECT_EQ(Series->LegendItemColor(0), White);
    EXPECT_EQ(Series->LegendString(9), "0");
    EXPECT_EQ(Series->LegendString(10), "");
}

TEST_F(GridSeriesTest, ValuesBeyondTheRangeTakeTheColourOfTheNearerEnd) {
    // Wrapping the bytes would paint 12 close to navy and -1 close to white.
    struct Case {
        double V;
        TColor Expected;
    } Cases[] = {{-1, Navy}, {-1e300, Navy}, {-Inf, Navy}, {12, White}, {1e300, White}, {Inf, White}};
    for (const auto& C : Cases)
        EXPECT_EQ(Series->ValueColor(C.V), C.Expected) << C.V;
}

TEST_F(GridSeriesTest, NaNHasItsOwnColourUnderEveryStyle) {
    for (TGridPaletteStyle Style : {palRange, palRangeCustom, palCustom}) {
        Series->SetPaletteStyle(Style);
        Series->AddPalette(0, Red);
        Series->AddPalette(11, White);
        EXPECT_EQ(Series->ValueColor(NaN), GridNaNColor) << Style;
    }
}

TEST_F(GridSeriesTest, FewerThanTwoStepsAreRefused) {
    for (int32_t Steps : {1, 0, -3}) {
        EXPECT_EQ(RaisedMessage([&] { Series->SetPaletteSteps(Steps); }), "PaletteSteps < 2");
        EXPECT_EQ(RaisedMessage([&] { Series->CreateCustomRangePalette(Red, White, 0, 1, Steps); }), "Steps < 2");
    }
    EXPECT_EQ(Series->PaletteSteps(), 10);
    EXPECT_EQ(Series->Palette().size(), 10u);
    EXPECT_EQ(Series->MaxValue(), 11.0);
    Series->SetPaletteSteps(2);
    ASSERT_EQ(Series->Palette().size(), 2u);
    // A copy: the packed entry's Value may be misaligned, and EXPECT_EQ binds a reference.
    const double Top = Series->Palette()[1].Value;
    EXPECT_EQ(Top, 11.0);
}

TEST_F(GridSeriesTest, EndColoursRebuildTheRangePalette) {
    Series->SetTopColor(Red);
    EXPECT_EQ(Series->Palette().back().Color, Red);
    EXPECT_EQ(Series->ValueColor(11), Red);
    Series->SetBottomColor(White);
    EXPECT_EQ(Series->Palette().front().Color, White);
    EXPECT_EQ(Series->LegendItemColor(9), White);
}

TEST_F(GridSeriesTest, ConstantMatrix) {
    M.SetVal(4.0);
    Series->ClearPalette();
    Series->CreateDefaultPalette();
    EXPECT_TRUE(Series->Palette().empty()); // an empty range makes no palette
    EXPECT_EQ(Series->ValueColor(4.0), White);
    Series->SetPaletteStyle(palRangeCustom);
    EXPECT_EQ(Series->ValueColor(4.0), Navy);
}

TEST_F(GridSeriesTest, CustomStyles) {
    Series->SetPaletteStyle(palRangeCustom);
    EXPECT_TRUE(Series->Palette().empty());
    // Three entries over 0 .. 11: index Trunc(v * 3 / 11), clamped.
    Series->AddPalette(0, 0x000001);
    Series->AddPalette(5.5, 0x000002);
    Series->AddPalette(11, 0x000003);
    struct Case {
        double V;
        TColor Expected;
    } Ranged[] = {{0, 1}, {3.6, 1}, {3.7, 2}, {7.4, 3}, {11, 3}, {-5, 1}, {Inf, 3}, {-Inf, 1}};
    for (const auto& C : Ranged)
        EXPECT_EQ(Series->ValueColor(C.V), C.Expected) << C.V;
    Series->SetPaletteStyle(palCustom);
    Series->AddPalette(1, 0x000001);
    Series->AddPalette(5, 0x000002);
    Series->AddPalette(9, 0x000003);
    struct Case Custom[] = {{0, 1}, {1, 1}, {1.5, 2}, {5, 2}, {9, 3}, {10, 3}};
    for (const auto& C : Custom)
        EXPECT_EQ(Series->ValueColor(C.V), C.Expected) << C.V;
}

TEST_F(GridSeriesTest, AddPaletteKeepsTheValuesInOrder) {
    Series->ClearPalette();
    Series->AddPalette(9, White);
    Series->AddPalette(1, Navy);
    EXPECT_EQ(Series->AddPalette(5, 0x00FF00), 1);
    EXPECT_EQ(Series->AddPalette(5, Red), 2); // after the equal value
    EXPECT_EQ(Series->Palette()[2].Color, Red);
    EXPECT_EQ(Series->AddPalette(20, Red), 4);
}

TEST_F(GridSeriesTest, ClicksMapBackToTheElementIndex) {
    EXPECT_EQ(Series->Clicked(CentreOf(0, 0).x(), CentreOf(0, 0).y()), 0);
    EXPECT_EQ(Series->Clicked(CentreOf(2, 3).x(), CentreOf(2, 3).y()), 11);
    EXPECT_EQ(Series->Clicked(CentreOf(1, 2).x(), CentreOf(1, 2).y()), 6);
    // Outside the picture, also less than half a cell beyond its left or
    // bottom edge (truncating toward zero would give column 0 or row 2).
    EXPECT_EQ(Series->Clicked(-30, 50), -1);
    EXPECT_EQ(Series->Clicked(50, 330), -1);
    EXPECT_EQ(Series->Clicked(450, 50), -1);
    Series->SetMatrix(nullptr);
    EXPECT_EQ(Series->Clicked(50, 50), -1);
}

TEST_F(GridSeriesTest, PaintsEachElementOnItsSquareAndFillsTheLegend) {
    Plot.legend->setVisible(true);
    Plot.replot();
    const QImage Shot = Plot.grab().toImage();
    for (int32_t R = 0; R < 3; ++R)
        for (int32_t C = 0; C < 4; ++C) {
            if (C == 3 && R < 2)
                continue; // under the legend
            const TColor Expected = Series->ValueColor(M.RowPtr(R)[C]);
            const QColor Got = Shot.pixelColor(CentreOf(R, C));
            EXPECT_EQ(Got, QColor(Expected & 0xFF, (Expected >> 8) & 0xFF, Expected >> 16)) << R << ", " << C;
        }
    EXPECT_EQ(Plot.legend->itemCount(), 10); // one per palette colour, no series entry
}

TEST_F(GridSeriesTest, ExtentFollowsTheMatrix) {
    bool Found = false;
    const QCPRange Keys = Series->getKeyRange(Found);
    EXPECT_TRUE(Found);
    EXPECT_EQ(Keys.upper, 3.0);
    EXPECT_EQ(Series->getValueRange(Found).upper, 2.0);
    Series->SetMatrix(nullptr);
    Series->getKeyRange(Found);
    EXPECT_FALSE(Found);
}

} // namespace
