#pragma once
// Shared pieces of the chart tests: the points of a series, and a modal
// DrawIt run that inspects the shared window while it is open.
#include <functional>
#include <utility>
#include <vector>

#include <QDialog>
#include <QTimer>

#include <qcustomplot.h>

#include "kelrune/chart/KelruneTee.h"

namespace KelruneChartTest {

using TPoints = std::vector<std::pair<double, double>>;

inline TPoints GraphPoints(const QCPGraph& Graph) {
    TPoints Points;
    for (auto It = Graph.data()->constBegin(); It != Graph.data()->constEnd(); ++It)
        Points.emplace_back(It->key, It->value);
    return Points;
}

// Runs Show (a DrawIt call) and, once its window is open, Inspect on the
// shared window's chart; then closes the window so Show returns.
inline void WhileShown(const std::function<void()>& Show, const std::function<void(QCustomPlot&)>& Inspect) {
    bool Inspected = false;
    QTimer::singleShot(0, [&] {
        QCustomPlot* Chart = Kelrune::DrawItChart();
        if (Chart) {
            Chart->replot();
            Inspect(*Chart);
            Inspected = true;
        }
        if (QDialog* Window = Kelrune::DrawItWindow())
            Window->close();
    });
    Show();
    if (!Inspected)
        ADD_FAILURE() << "the shared window never opened";
}

} // namespace KelruneChartTest
