// Ten million samples into a line graph and one replot: DrawValues through
// the pixel envelope beside handing all points to QCustomPlot (which then
// thins them itself while drawing). Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <cmath>

#include <QApplication>
#include <qcustomplot.h>

#include "kelrune/chart/KelruneTee.h"
#include "kelrune/core/vecmat/vector/Vec.h"

using namespace Kelrune;

namespace {

constexpr int32_t Samples = 10000000;

// Builds the ten-million-sample signal once in a static and reuses it for both benchmarks, so
// generating it is never timed; it is rebuilt only if its length differs from Samples.
const TVec& Signal() {
    static TVec Y;
    if (Y.Length() != Samples) {
        Y.Size(Samples, false);
        for (int32_t i = 0; i < Samples; ++i)
            Y.Values()[size_t(i)] = std::sin(i * 1e-5) + 0.1 * std::sin(i * 0.77);
    }
    return Y;
}

// A fixed 1000 by 500 plot whose viewport is set to its own rect, so replot has a drawing area
// without a shown window; the x range covers every sample index.
struct TChart {
    TChart() {
        Plot.resize(1000, 500);
        Plot.setViewport(Plot.rect());
        Line = new QCPGraph(Plot.xAxis, Plot.yAxis);
        Plot.xAxis->setRange(0, Samples);
        Plot.yAxis->setRange(-1.2, 1.2);
    }
    QCustomPlot Plot;
    QCPGraph* Line;
};

void DrawValuesEnvelope(benchmark::State& State) {
    const TVec& Y = Signal();
    TChart Chart;
    for (auto _ : State) {
        DrawValues(Y, *Chart.Line, 1.0, true);
        Chart.Plot.replot(QCustomPlot::rpImmediateRefresh);
    }
    // Reports how many points the graph holds after the last iteration, for comparison with
    // Samples.
    State.counters["points"] = Chart.Line->dataCount();
    State.SetItemsProcessed(State.iterations() * Samples);
}

void QCustomPlotAllPoints(benchmark::State& State) {
    const TVec& Y = Signal();
    TChart Chart;
    for (auto _ : State) {
        // The key and value arrays are rebuilt each iteration, so copying all samples is part of
        // the timed cost; setData is told they are already sorted.
        QVector<double> Keys(Samples), Values(Samples);
        for (int32_t i = 0; i < Samples; ++i) {
            Keys[i] = i;
            Values[i] = Y.Values()[size_t(i)];
        }
        Chart.Line->setData(Keys, Values, true);
        Chart.Plot.replot(QCustomPlot::rpImmediateRefresh);
    }
    State.counters["points"] = Chart.Line->dataCount();
    State.SetItemsProcessed(State.iterations() * Samples);
}

BENCHMARK(DrawValuesEnvelope)->Unit(benchmark::kMillisecond);
BENCHMARK(QCustomPlotAllPoints)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen is only a default: a platform the user already set is kept, and it must be in
    // place before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
