// DrawValues: the points a series holds afterwards, the envelope of a long
// signal, the value lists of several vectors and the argument checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "kelrune/chart/KelruneTee.h"
#include "kelrune/chart/QmatGridSeries.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/chart/ChartTestSupport.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecFill.h"

using namespace Kelrune;
using KelruneChartTest::GraphPoints;
using KelruneChartTest::TPoints;
using KelruneTest::RaisedMessage;
using KelruneTest::SetCplx;
using KelruneTest::SetReal;

namespace {

// Non-finite inputs for the cases where DrawValues must drop a point rather than plot it.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Each test gets a fresh 500 x 300 chart, whose width sets the envelope size in the long-signal
// test. Line, like every plottable made on the chart's axes, is owned by Plot.
class DrawValuesTest : public ::testing::Test {
protected:
    DrawValuesTest() {
        Plot.resize(500, 300);
        Line = new QCPGraph(Plot.xAxis, Plot.yAxis);
    }
    QCustomPlot Plot;
    QCPGraph* Line;
    TVec X, Y;
};

TEST_F(DrawValuesTest, SpacedPointsSkipValuesThatAreNotFinite) {
    SetReal(Y, {1, 2, NaN, 4, 5});
    // Spacing 0.5 gives sample i the key 0.5 * i. The NaN at index 2 is dropped, but the later
    // samples keep their own keys 1.5 and 2, so the gap is not closed up.
    DrawValues(Y, *Line, 0.5, false);
    EXPECT_EQ(GraphPoints(*Line), (TPoints{{0, 1}, {0.5, 2}, {1.5, 4}, {2, 5}}));
    SetReal(Y, {Inf, 3, -Inf});
    DrawValues(Y, *Line, 2.0, true); // few samples: drawn as they are
    // Only index 1 is finite, so it lands at key 2 * 1.
    EXPECT_EQ(GraphPoints(*Line), (TPoints{{2, 3}}));
}

TEST_F(DrawValuesTest, PairsSkipAPointWhenEitherValueIsNotFinite) {
    SetReal(X, {0, 1, NaN, 3, 4});
    SetReal(Y, {10, Inf, 12, 13, 14});
    DrawValues(X, Y, *Line, false);
    // Index 1 goes for Y's Inf and index 2 for X's NaN; the rest keep their X values as keys.
    EXPECT_EQ(GraphPoints(*Line), (TPoints{{0, 10}, {3, 13}, {4, 14}}));
}

TEST_F(DrawValuesTest, CurvesKeepTheOrderOfThePoints) {
    auto* Curve = new QCPCurve(Plot.xAxis, Plot.yAxis);
    SetReal(X, {3, 1, 2});
    SetReal(Y, {30, 10, 20});
    // A QCPGraph orders its data by key, while a QCPCurve keeps insertion order, so the curve must
    // hold 3, 1, 2 exactly as given.
    DrawValues(X, Y, *Curve, false);
    ASSERT_EQ(Curve->dataCount(), 3);
    EXPECT_EQ(Curve->data()->at(0)->key, 3);
    EXPECT_EQ(Curve->data()->at(1)->key, 1);
    EXPECT_EQ(Curve->data()->at(2)->value, 20);
}

TEST_F(DrawValuesTest, ComplexDataAndUnequalLengthsAreRefused) {
    TVec C;
    SetCplx(C, {{1, 2}, {3, 4}});
    SetReal(Y, {1, 2});
    SetReal(X, {1, 2, 3});
    TQmat M;
    M.Size(2, 2, true);
    auto& Grid = *new TQmatGridSeries(Plot.xAxis, Plot.yAxis); // the chart owns its series
    // Each refusal is told apart by its raised message: a complex vector, a complex matrix, and X
    // of three values against Y of two.
    EXPECT_EQ(RaisedMessage([&] { DrawValues(C, *Line, 1.0, false); }), "Y.Complex");
    EXPECT_EQ(RaisedMessage([&] { DrawValues(C, Y, *Line, false); }), "X.Complex or Y.Complex");
    EXPECT_EQ(RaisedMessage([&] { DrawValues(X, Y, *Line, false); }), "X.Length or Y.Length");
    EXPECT_EQ(RaisedMessage([&] { DrawValues(M, Grid); }), "A.Complex");
}

TEST_F(DrawValuesTest, LongSignalIsDrawnThroughItsEnvelope) {
    // 10^6 samples on a 500-pixel chart: envelope for 1500 pixels, b = 666.
    const int32_t N = 1000000;
    Y.Size(N, false);
    for (int32_t i = 0; i < N; ++i)
        Y.Values()[size_t(i)] = std::sin(i * 1e-4) + (i % 7 == 0 ? 0.5 : 0.0);
    DrawValues(Y, *Line, 1.0, true);
    const TPoints Points = GraphPoints(*Line);
    const int32_t B = N / 1500;
    // 1000000 / 666 = 1501 whole blocks, two points each, plus two: 3004 points.
    ASSERT_EQ(int32_t(Points.size()), 2 * (N / B) + 2);
    // The trace spans the signal once, and keeps its extremes.
    EXPECT_EQ(Points.front().first, 0.0);
    // The last key lies no more than two blocks short of N and never beyond it.
    EXPECT_NEAR(Points.back().first, N, 2.0 * B);
    EXPECT_LE(Points.back().first, N);
    const auto [Lo, Hi] = std::minmax_element(Y.Values().begin(), Y.Values().end());
    double PMin = Inf, PMax = -Inf;
    for (const auto& P : Points) {
        PMin = std::min(PMin, P.second);
        PMax = std::max(PMax, P.second);
    }
    EXPECT_EQ(PMin, *Lo);
    EXPECT_EQ(PMax, *Hi);

    // N zeros size X, then each becomes 0.001 * i, so the last is 999.999 and the keys now come
    // from X instead of the sample index.
    SetReal(X, std::vector<double>(size_t(N)));
    for (int32_t i = 0; i < N; ++i)
        X.Values()[size_t(i)] = 1e-3 * i; // positions in seconds
    DrawValues(X, Y, *Line, true);
    EXPECT_EQ(Line->dataCount(), 2 * (N / B) + 2);
    // The 1e-9 allows for rounding in the last key, and the 99 % lower bound keeps the trace
    // reaching close to the end.
    EXPECT_LE(Line->data()->at(Line->dataCount() - 1)->key, X.Values()[N - 1] + 1e-9);
    EXPECT_GT(Line->data()->at(Line->dataCount() - 1)->key, 0.99 * X.Values()[N - 1]);
}

TEST_F(DrawValuesTest, VectorsFillTheValueListsUpToTheShortest) {
    TVec A, B;
    SetReal(A, {1, 2, 3});
    SetReal(B, {10, 20});
    const TVec* Two[] = {&A, &B};
    DrawValues(Two, *Line);
    // A gives the keys and B the values. A's third value has no partner, so only two points are
    // drawn.
    EXPECT_EQ(GraphPoints(*Line), (TPoints{{1, 10}, {2, 20}}));

    const TVec* One[] = {&A};
    // A graph takes two value lists, key and value, so a single vector is refused.
    EXPECT_EQ(RaisedMessage([&] { DrawValues(One, *Line); }),
              "DrawValuesVectors array count <> Series.ValuesList.Count");

    auto* Candles = new QCPFinancial(Plot.xAxis, Plot.yAxis);
    TVec Open, High, Low, Close;
    SetReal(Open, {5, 6});
    SetReal(High, {7, 8});
    SetReal(Low, {4, 5});
    SetReal(Close, {6, 5});
    // A financial series takes five lists: key, open, high, low and close.
    const TVec* Five[] = {&A, &Open, &High, &Low, &Close};
    DrawValues(Five, *Candles);
    ASSERT_EQ(Candles->dataCount(), 2);
    const auto Second = Candles->data()->at(1);
    EXPECT_EQ(Second->key, 2);
    EXPECT_EQ(Second->open, 6);
    EXPECT_EQ(Second->high, 8);
    EXPECT_EQ(Second->low, 5);
    EXPECT_EQ(Second->close, 5);
}

TEST_F(DrawValuesTest, VectorsIntoSeriesPairByPair) {
    auto* Other = new QCPGraph(Plot.xAxis, Plot.yAxis);
    Other->setName("kept");
    TVec A, B, C;
    SetReal(A, {1, 2});
    A.SetCaption("first");
    SetReal(B, {3, NaN, 5});
    const TVec* Vectors[] = {&A, &B};
    QCPAbstractPlottable* Series[] = {Line, Other};
    // Vectors[i] goes into Series[i]. A's caption renames Line, B has none so Other keeps "kept",
    // and B's NaN at index 1 is dropped while index 2 keeps key 2.
    DrawValues(Vectors, Series, false);
    EXPECT_EQ(Line->name(), "first");
    EXPECT_EQ(Other->name(), "kept");
    EXPECT_EQ(GraphPoints(*Other), (TPoints{{0, 3}, {2, 5}}));

    QCPAbstractPlottable* OneSeries[] = {Line};
    EXPECT_EQ(RaisedMessage([&] { DrawValues(Vectors, OneSeries, false); }), "Length(Vectors) <> Length(Series)");
    SetCplx(C, {{1, 1}});
    const TVec* WithComplex[] = {&A, &C};
    // The complex C in the list is refused with the message of the per-vector check.
    EXPECT_EQ(RaisedMessage([&] { DrawValues(WithComplex, Series, false); }), "DrawValues : Y.Complex");
}

} // namespace
