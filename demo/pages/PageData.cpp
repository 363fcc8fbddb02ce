#include "kelrune/demo/pages/PageData.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include <QElapsedTimer>
#include <qcustomplot.h>

#include "kelrune/chart/KelruneTee.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune::Demo {

TRandomInts TimeSeededRandom() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    return [] { return static_cast<int32_t>(std::rand()); };
}

TRandomInts RandomOrTimeSeeded(const TRandomInts& Source) { return Source ? Source : TimeSeededRandom(); }

void RandomWalk(TVec& V, const TRandomInts& Next) {
    double* Values = V.ValuesPtr();
    int32_t a = Next() % 1000;
    for (int32_t i = 0; i < V.Length(); ++i) {
        a = a + Next() % 1000 - 500;
        Values[i] = a;
    }
}

QString MillisecondsText(const QElapsedTimer& Clock) { return QString("%1 ms").arg(Clock.elapsed()); }

int32_t ChartDrawingWidth(const QCustomPlot& Chart) {
    const int Plotting = Chart.axisRect()->width();
    return std::max(1, Plotting > 0 ? Plotting : Chart.width());
}

void UntitledWithLegendOnTop(QCustomPlot& Chart) {
    QCPLayoutGrid* Layout = Chart.plotLayout();
    if (Layout->rowCount() > 1 && qobject_cast<QCPTextElement*>(Layout->element(0, 0))) {
        Layout->removeAt(Layout->rowColToIndex(0, 0));
        Layout->simplify();
    }
    Chart.legend->setVisible(true);
    Chart.axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignHCenter);
}

QCPGraph* NewLineSeries(QCustomPlot& Chart, const char* Title, const QPen& Pen) {
    QCPGraph* Line = Chart.addGraph();
    Line->setName(Title);
    Line->setPen(Pen);
    return Line;
}

QCPGraph* NewPointSeries(QCustomPlot& Chart, const char* Title, const QColor& Colour) {
    QCPGraph* Points = NewLineSeries(Chart, Title, QPen(Colour));
    Points->setLineStyle(QCPGraph::lsNone);
    Points->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, Colour, 4));
    return Points;
}

void DrawEnvelope(const TVec& Y, TVec& Envelope, QCPAbstractPlottable& Series, int32_t Width) {
    Envelope.PixelDownSample(Width, Y, nullptr, nullptr, true);
    const int32_t Points = Envelope.Length();
    const double Spacing = Points > 1 ? double(Y.Length() - 1) / (Points - 1) : 1.0;
    DrawValues(Envelope, Series, Spacing, false);
}

} // namespace Kelrune::Demo
