// Renders the chart module's pictures to PNG files for review: a noisy sine
// of a million samples drawn through its envelope, a matrix picture with its
// palette legend, and the shared DrawIt window for a matrix and for vectors.
// Usage: kelrune_chart_screenshots <output folder>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "kelrune/chart/KelruneTee.h"
#include "kelrune/chart/QmatGridSeries.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

using namespace Kelrune;

namespace {

QString OutDir;

bool Save(QWidget& Widget, const char* Name) {
    const QString Path = OutDir + "/" + Name;
    const bool Ok = Widget.grab().save(Path);
    std::printf("%s %s\n", Ok ? "wrote" : "FAILED", qPrintable(Path));
    return Ok;
}

void NoisySine(TVec& Y, int32_t N, double Periods) {
    std::mt19937 Gen(7);
    std::normal_distribution<double> Noise(0.0, 0.15);
    Y.Size(N, false);
    for (int32_t i = 0; i < N; ++i)
        Y.Values()[size_t(i)] = std::sin(2.0 * M_PI * Periods * i / N) + Noise(Gen);
}

// A smooth bump with a ridge: values vary across rows and columns.
void Landscape(TQmat& M, int32_t Rows, int32_t Cols) {
    M.Size(Rows, Cols, false);
    for (int32_t r = 0; r < Rows; ++r)
        for (int32_t c = 0; c < Cols; ++c)
            M.RowPtr(r)[c] = std::exp(-((r - 4.0) * (r - 4.0) + (c - 10.0) * (c - 10.0)) / 18.0) * 10.0 + 0.3 * c;
}

bool LineChart() {
    QCustomPlot Plot;
    Plot.resize(800, 400);
    auto* Line = new QCPGraph(Plot.xAxis, Plot.yAxis);
    Line->setName("noisy sine");
    TVec Y;
    NoisySine(Y, 1000000, 3.0);
    DrawValues(Y, *Line, 1.0, true);
    Plot.xAxis->setLabel("Index");
    Plot.yAxis->setLabel("Value");
    Plot.legend->setVisible(true);
    Plot.rescaleAxes();
    Plot.replot();
    return Save(Plot, "chart_line_noisy_sine.png");
}

bool GridChart() {
    QCustomPlot Plot;
    Plot.resize(700, 450);
    TQmat M;
    Landscape(M, 12, 20);
    auto* Grid = new TQmatGridSeries(Plot.xAxis, Plot.yAxis);
    DrawValues(M, *Grid);
    Plot.xAxis->setRange(-0.5, M.Cols() - 0.5);
    Plot.yAxis->setRange(-0.5, M.Rows() - 0.5);
    Plot.legend->setVisible(true);
    Plot.replot();
    return Save(Plot, "chart_grid_series.png");
}

// Runs Show (a modal DrawIt) and saves the shared window while it is open.
bool SharedWindow(const char* Name, const std::function<void()>& Show) {
    bool Ok = false;
    QTimer::singleShot(0, [&] {
        QCustomPlot* Chart = DrawItChart();
        Chart->replot();
        Ok = Save(*DrawItWindow(), Name);
        DrawItWindow()->close();
    });
    Show();
    return Ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    OutDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots");
    QDir().mkpath(OutDir);
    bool Ok = LineChart() && GridChart();
    TQmat M;
    Landscape(M, 8, 12);
    Ok = SharedWindow("chart_drawit_matrix.png", [&] { DrawIt(M, "Landscape"); }) && Ok;
    TVec A, B;
    NoisySine(A, 200000, 2.0);
    NoisySine(B, 200000, 5.0);
    B.SetCaption("five periods");
    const TVec* Vectors[] = {&A, &B};
    const std::string Captions[] = {"two periods"};
    Ok = SharedWindow("chart_drawit_vectors.png", [&] { DrawIt(Vectors, Captions, "", true); }) && Ok;
    Ok = SharedWindow("chart_drawit_vector.png", [&] { DrawIt(A, 640, 360); }) && Ok;
    return Ok ? 0 : 1;
}
