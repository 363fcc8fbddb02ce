// DrawIt: vectors and matrices shown at once in the shared modal chart window.
#include <cmath>

#include "kelrune/chart/KelruneTee.h"
#include "kelrune/chart/QmatGridSeries.h"
#include "kelrune/chart/detail/DrawItWindow.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace KelruneTee {

namespace {

using Detail::TDrawItWindow;

// Line colours of successive series, so several lines stay apart.
const QColor LineColors[] = {QColor(0xD0, 0x20, 0x20), QColor(0x20, 0x80, 0x20), QColor(0x20, 0x40, 0xC0),
                             QColor(0xE0, 0x90, 0x00), QColor(0x80, 0x20, 0xA0), QColor(0x00, 0x90, 0x90),
                             QColor(0x60, 0x60, 0x60)};

// Takes the one window every DrawIt call shares and resets it. It titles the window with Caption,
// or with DefaultCaption when Caption is empty. It fits the chart before returning, so each DrawIt
// starts from this same prepared state.
TDrawItWindow& PreparedWindow(const std::string& Caption, const char* DefaultCaption) {
    TDrawItWindow& Window = Detail::SharedDrawItWindow();
    Window.Reset();
    Window.setWindowTitle(QString::fromUtf8(Caption.empty() ? DefaultCaption : Caption.c_str()));
    Window.FitChart();
    return Window;
}

// Ticks at whole indexes, more apart when the labels would crowd.
void IndexTicks(QCPAxis* Axis) {
    // With ssMultiples the fixed step of 1 may grow only to whole multiples (2, 5, 10, ...) as the
    // axis gets crowded, so every tick stays on a whole index.
    auto Ticker = QSharedPointer<QCPAxisTickerFixed>::create();
    Ticker->setTickStep(1.0);
    Ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    Axis->setTicker(Ticker);
}

// The index axis of a vector: 0 .. Length - 1 below the chart.
void VectorIndexAxis(QCPAxis* Axis, int32_t Length) {
    Axis->setLabel("Index");
    IndexTicks(Axis);
    // The upper end is at least 1, so a vector of 0 or 1 elements still gets a range of nonzero
    // width (0 .. 1 instead of 0 .. 0).
    Axis->setRange(0.0, std::max(1, Length - 1));
}

QCPGraph* NewLine(QCustomPlot& Chart, int32_t Index) {
    auto* Line = new QCPGraph(Chart.xAxis, Chart.yAxis);
    Line->setPen(QPen(LineColors[Index % std::size(LineColors)], 1.0));
    return Line;
}

// The vector to draw: A itself, or its magnitudes (in Scratch) when complex.
const TVec& RealValues(const TVec& A, TVec& Scratch) {
    // Scratch is written only for complex input, and the returned reference points either to A or
    // to Scratch.
    if (!A.Complex())
        return A;
    Scratch.Mag(A);
    return Scratch;
}

} // namespace

void DrawIt(const TQmat& A, const std::string& Caption) {
    TDrawItWindow& Window = PreparedWindow(Caption, "Matrix values");
    QCustomPlot& Chart = Window.Chart();
    // The column index runs along the top, over row 0.
    Chart.xAxis->setVisible(false);
    QCPAxis* Columns = Chart.xAxis2;
    Columns->setVisible(true);
    Columns->setLabel("Index");
    IndexTicks(Columns);
    Columns->setRange(0.0, A.Cols() - 1);
    Chart.yAxis->setLabel("Index");
    IndexTicks(Chart.yAxis);
    Chart.yAxis->setRange(0.0, A.Rows() - 1);
    Window.SetLegendVisible(true);
    // The top axis is the key axis, so the columns are laid out along it. The series is created on
    // the chart's axes and belongs to the chart.
    auto* Series = new TQmatGridSeries(Columns, Chart.yAxis);
    TQmat* Magnitudes = nullptr;
    // The guard gives Magnitudes a cached matrix to use until the call returns.
    TCacheGuard Guard(Magnitudes);
    const TQmat* Shown = &A;
    if (A.Complex()) {
        Window.SetTitle("Magnitude");
        Magnitudes->Mag(A);
        Shown = Magnitudes;
    } else {
        Window.SetTitle("Value");
    }
    // DrawValues rejects complex matrices, so a complex A is passed on as its magnitudes.
    DrawValues(*Shown, *Series);
    // Blocks until the user closes the window.
    Window.exec();
    // The shown matrix may go away once the call returns.
    Series->SetMatrix(nullptr);
}

void DrawIt(const TVec& A, const std::string& Caption, bool PixelDownSample) {
    TDrawItWindow& Window = PreparedWindow(Caption, "Vector values");
    QCustomPlot& Chart = Window.Chart();
    VectorIndexAxis(Chart.xAxis, A.Length());
    Chart.yAxis->setLabel(A.Complex() ? "Magnitude" : "Value");
    QCPGraph* Line = NewLine(Chart, 0);
    TVec* Scratch = nullptr;
    TCacheGuard Guard(Scratch);
    // Spacing 1 puts sample i at key i, on the index axis set above.
    DrawValues(RealValues(A, *Scratch), *Line, 1.0, PixelDownSample);
    // Only the value axis is rescaled; VectorIndexAxis has already fixed the key range to the
    // indexes.
    Chart.yAxis->rescale();
    Window.exec();
}

void DrawIt(std::span<const TVec* const> A, std::span<const std::string> Captions, const std::string& Caption,
            bool PixelDownSample) {
    TDrawItWindow& Window = PreparedWindow(Caption, "Values");
    QCustomPlot& Chart = Window.Chart();
    Window.SetLegendVisible(true);
    Chart.xAxis->setLabel("Index");
    IndexTicks(Chart.xAxis);
    Chart.yAxis->setLabel("Value");
    TVec* Scratch = nullptr;
    TCacheGuard Guard(Scratch);
    for (size_t i = 0; i < A.size(); ++i) {
        const TVec& V = *A[i];
        QCPGraph* Line = NewLine(Chart, int32_t(i));
        // The name comes from Captions[i] when one is given and not empty. Otherwise it comes from
        // the vector's own Caption, and failing that it is "Series i".
        if (i < Captions.size() && !Captions[i].empty())
            Line->setName(QString::fromStdString(Captions[i]));
        else if (!V.Caption().empty())
            Line->setName(QString::fromStdString(V.Caption()));
        else
            Line->setName("Series " + QString::number(i));
        // Scratch is refilled for each complex vector in turn.
        DrawValues(RealValues(V, *Scratch), *Line, 1.0, PixelDownSample);
    }
    // Both axes are fitted, since no index range was set for the several lengths.
    Chart.rescaleAxes();
    Window.exec();
}

void DrawIt(const TVec& A, int32_t Width, int32_t Height) {
    TDrawItWindow& Window = PreparedWindow("", "Vector values");
    // The chart is fitted again after the resize, so the width read below is the new one.
    Window.resize(Width, Height);
    Window.FitChart();
    QCustomPlot& Chart = Window.Chart();
    VectorIndexAxis(Chart.xAxis, A.Length());
    Chart.yAxis->setLabel(A.Complex() ? "Magnitude" : "Value");
    QCPGraph* Line = NewLine(Chart, 0);
    TVec *Scratch = nullptr, *X = nullptr, *Y = nullptr;
    TCacheGuard Guard(Scratch, X, Y);
    const TVec& Values = RealValues(A, *Scratch);
    // At least 1, so the division below never divides by zero.
    const int32_t ChartWidth = std::max(1, Chart.width());
    Y->PixelDownSample(ChartWidth, Values, nullptr, nullptr, true);
    // Each envelope value stands for half a block of samples, so the trace
    // covers 0 .. Length - 1 once.
    const int32_t Block = int32_t(std::trunc(double(Values.Length()) / ChartWidth));
    // For example, 10000 samples on a 500-pixel chart give Block 20 and Step 10, so envelope value
    // i goes to key 10 * i. With Block 2 or less the step is 1.
    const double Step = Block > 2 ? Block / 2.0 : 1.0;
    X->Size(Y->Length(), false);
    for (int32_t i = 0; i < X->Length(); ++i)
        X->Values()[size_t(i)] = i * Step;
    // PixelDownSample is off here because Y already holds the envelope.
    DrawValues(*X, *Y, *Line, false);
    Chart.yAxis->rescale();
    Window.exec();
}

// Returns nil until the first DrawIt has made the window.
QDialog* DrawItWindow() { return Detail::ExistingDrawItWindow(); }

QCustomPlot* DrawItChart() {
    TDrawItWindow* Window = Detail::ExistingDrawItWindow();
    // Returns nil when no window exists yet.
    return Window ? &Window->Chart() : nullptr;
}

} // namespace KelruneTee
} // namespace Kelrune
